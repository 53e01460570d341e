// The painters of the atlas pictures, one family per file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tools/atlas/canvas.hpp"
#include "tools/atlas/catalogue.hpp"

namespace dunavrel_tools::atlas {

// Draws the picture of sprite index `index` (of kind `pic`) filling the canvas.
void paint_picture(Canvas& c, Picture pic, uint32_t index);

// Families.
bool paint_cells(Canvas& c, Picture pic, uint32_t index);
bool paint_world(Canvas& c, Picture pic, uint32_t index);
bool paint_people(Canvas& c, Picture pic, uint32_t index);
bool paint_creatures(Canvas& c, Picture pic, uint32_t index);
// The enemy cast and the trapped miners; false for an index outside their runs.
bool paint_cast(Canvas& c, uint32_t index);
// The bosses drawn as their own creatures; false for an index outside their art.
bool paint_bosses(Canvas& c, uint32_t index);
// The Cupim-Rei, Maria-Fumaça, Mão do Poço, Salamandra and Bagre, wherever their pictures live,
// and the four pulsing arrows.
bool paint_bosses_2(Canvas& c, uint32_t index);
bool paint_ui(Canvas& c, Picture pic, uint32_t index);
// The stories' pictures, the credits' picture and the speakers' portraits; false elsewhere.
bool paint_story(Canvas& c, uint32_t index);
bool paint_effects(Canvas& c, Picture pic, uint32_t index);
bool paint_markers(Canvas& c, Picture pic, uint32_t index);
bool paint_emotes(Canvas& c, Picture pic, uint32_t index);
bool paint_stage(Canvas& c, Picture pic, uint32_t index);
bool paint_setup(Canvas& c, Picture pic, uint32_t index);
bool paint_home(Canvas& c, Picture pic, uint32_t index);
// The nine card frames a player wears; false outside their run.
bool paint_worn(Canvas& c, uint32_t index);
bool paint_touch(Canvas& c, Picture pic, uint32_t index);
// The campaign's effects, markers and warnings; false for an index outside their runs.
bool paint_campaign_fx(Canvas& c, uint32_t index);
// The campaign world map's region tiles, rails, markers, signs, icons and cursor.
bool paint_map(Canvas& c, Picture pic, uint32_t index);
// The census family of a map picture: its region's tiles, the boss gates, the badges, the rest.
std::string map_family(uint32_t index);
// The campaign menu's pictures: the save slots' mine entrances, the card and Start button
// frames, the switch and the Start icon; false for any other index.
bool paint_campaign_menu(Canvas& c, uint32_t index);
// The campaign HUD's and level results' icons.
bool paint_hud(Canvas& c, Picture pic, uint32_t index);
// The run page's closed-node padlock and the crew's card portraits.
bool paint_run_page(Canvas& c, Picture pic, uint32_t index);
// The reward crates by tier and stage, and the locked reward's padlock.
bool paint_crates(Canvas& c, uint32_t index);
// The first index of the named run of `KIND_RUNS`; UINT32_MAX for a name it lacks.
uint32_t first_of(std::string_view name);
// The trick arenas' moving scenery: the trolley, the cage doors and the splash; false elsewhere.
bool paint_scenery(Canvas& c, Picture pic, uint32_t index);
// The census family of the scenery's pictures, its lamps, steam and dust included; empty else.
std::string scenery_family(uint32_t index);
// The opaque backdrop behind the main menu's stage, at either aspect.
void paint_lobby(Canvas& c, uint32_t seed);

// Shared pieces.
// The canvas filled by a panel with corners of radius `r` and a border `border_px` wide.
void rounded_panel(Canvas& c, int r, Rgba fill, Rgba border, int border_px);
void draw_flame_blob(Canvas& c, int cx, int cy, int rx, int ry, uint32_t seed, int stage);
void draw_dynamite(Canvas& c, int cx, int base_y, int scale, uint32_t frame);
// The bundle that sprite index `index` shows: the kinds of dynamite and the worn looks.
void draw_dynamite_look(Canvas& c, int cx, int base_y, int scale, uint32_t index);
void draw_item_symbol(Canvas& c, uint32_t item, int cx, int cy, int s);
void draw_crystal(Canvas& c, int cx, int base_y, int h, Rgba col);

// The menus' symbols, in the order the icon run shows them.
enum class MenuSymbol : uint32_t {
    Gear,
    Rules,
    Trophy,
    Map,
    Play,
    Friends,
    Shop,
    Crate,
    Diamond,
    Coin,
    Lock,
    ClanCrest,
    Back,
    Account,
    Power,
    Star,
    Heart,
    Key,
    Pickaxe,
    Dynamite,
    Hourglass,
    Flag,
    Skull,
    Helmet,
    Chat,
    Help,
    Check,
    Close,
    Plus,
    Speaker,
    Music,
    Gamepad,
    Globe,
    Medal,
    Calendar,
    Eye,
    Pencil,
    Magnifier,
    Bell,
    Gift,
    Lightning,
    Shield,
    Crown,
    Cart,
    Lantern,
    Count
};
inline constexpr uint32_t MENU_SYMBOL_COUNT = static_cast<uint32_t>(MenuSymbol::Count);
// One symbol filling a canvas of about 64 x 64, outlined.
void draw_menu_symbol(Canvas& c, uint32_t symbol);
// The home screen's icon of the run named `name` ("HOME_SHOP").
void draw_home_icon(Canvas& c, std::string_view name);
// The interface's own diamond and back arrow, as menu symbols.
void draw_ui_symbol(Canvas& c, uint32_t symbol);

struct MinerLook {
    uint32_t race = 0;  // 0 humano, 1 goblin, 2 anão, 3 esqueleto
    Rgba outfit{0xd8, 0xd8, 0xd8, 255};
    Rgba hat{0xe8, 0xb8, 0x3a, 255};
    uint32_t hat_style = 0;  // 0 helmet with lamp, 1 cap, 2 wide hat, 3 bandana
    uint32_t mood = 0;  // 0 neutral, 1 worried, 2 pleased, 3 hurt, 4 dizzy, 5 cheering, 6 talking
    bool hat_raised = false;  // cheering: the hat pops up off the head
};
enum MinerLayer : uint32_t {
    LAYER_BACK = 1,
    LAYER_BODY = 2,
    LAYER_OUTFIT = 4,
    LAYER_FACE = 8,
    LAYER_HAT = 16,
    LAYER_ALL = 31,
};
// One frame (0..67) of a miner in a canvas of about 64 x 96, feet at the bottom: idle and
// walking facing down (0-15), up (16-31) and sideways (32-47), downed (48-53), cheering (54-59)
// and going down (60-67). `scale` draws every pixel as a square of that many.
void draw_miner(Canvas& c, const MinerLook& look, uint32_t frame, uint32_t layers, int scale = 1);
// The top of the head of race `race`'s miner in a canvas `h` pixels high, without a hat.
int miner_head_top(uint32_t race, int h);

}  // namespace dunavrel_tools::atlas
