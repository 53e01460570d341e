// The kit's widgets: buttons, key caps, icons and captions; the top bar and the player chip;
// framed panels, status banners, centre messages and twinkles. Exported by ui_kit.hpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/observer.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::editor::icons {
struct Icons;
}

namespace dunavrel_client::ui_kit {

struct Kit;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;

// The world command a widget's press queues: the calling screen's own (the menu's row step with
// its row, focus index and step; the campaign story's continue), so the kit knows no screen.
using PressCommand = std::function<void(dunavrel_engine::World&)>;
// An observer of the calling screen, run when its button activates (the top bar's back, the
// home screen's player card); it queues what it does on the command queue it is given.
using PressAction = std::function<void(dunavrel_engine::Trigger<dunavrel_engine::ui::Activate>&,
                                       dunavrel_engine::Commands&)>;

// The kit's gold, its muted text colour and the warm caption colour (all sRGB).
LinearColor kit_gold(float alpha = 1.0f);
LinearColor muted_text();
LinearColor caption_colour(float alpha = 1.0f);

// ---- Buttons, icons and labels.

// The left (`step` < 0) or right stepper arrow of an option row, 9 x 9 (26 x 24 touch); bright
// when `highlighted`. Activates on press and queues `on_press`.
void spawn_arrow_button(ChildCommands& parent, const Kit& kit, int8_t step, bool highlighted,
                        PressCommand on_press);
// The story screen's framed text button, 66 x 20 (26 high touch); activates on press and queues
// `on_press`.
void spawn_icon_text(ChildCommands& parent, const Kit& kit, std::string label,
                     PressCommand on_press);
// The diamond, `size` square, tinted by `color`: the light blue of positive amounts shows it in
// its own colours, the red of negative amounts a softer red; any other colour tints it as is.
void spawn_tinted_icon(ChildCommands& parent, const Kit& kit, const LinearColor& color, float size);
// A clan emblem `size` square: the plate of `color` and the symbol of `icon` (each capped at 7).
void spawn_clan_emblem(ChildCommands& parent, const Kit& kit, uint8_t icon, uint8_t color,
                       float size);
// A section caption `width` wide: an optional icon, the label and a rule to the line's end.
void spawn_icon_caption(ChildCommands& parent, const Kit& kit, std::optional<uint64_t> icon,
                        std::string_view label, float width);

// The tint `spawn_tinted_icon` gives the diamond for a colour.
LinearColor diamond_tint(const LinearColor& color);
// The side of an emblem's symbol: 0.64 of the emblem, rounded half away from zero.
float emblem_symbol_side(float size);

// ---- Tag icons and label chips (the map rating's, the map browser's and the editor's).

// The framed backdrop of a small icon button, filling `node`: icon 0, 1 and 2 the unlit, lit and
// plain frames (at corner scale 4), 3 the field frame (at 3); with no press, the muted frame.
// With a press it is a button that queues it. Returns the node, for the caller's content.
dunavrel_engine::EntityCommands spawn_tag_icon(ChildCommands& parent, const Kit& kit,
                                               const dunavrel_engine::ui::Node& node, uint8_t icon,
                                               PressCommand on_press);

// What a label chip shows. A chip that takes no press (`active` false) is drawn dimmed.
struct LabelChip {
    std::string text;
    float size = 6.0f;     // text size before the kit's rule
    float height = 15.0f;  // the chip's height, and its least width
    bool selected = false;
    bool focused = false;  // a gold border
    bool active = true;
};
// The chip: its frame, lit when selected, behind the centred text. It takes no press of its
// own; the caller attaches its action with `queue_press`. Returns the chip.
dunavrel_engine::EntityCommands spawn_label_chip(ChildCommands& parent, const Kit& kit,
                                                 const LabelChip& chip);
// Makes the node a button that queues `on_press` on each press.
void queue_press(dunavrel_engine::EntityCommands& button, PressCommand on_press);

// ---- Top bar and player chip.

// A clan's emblem as the player records carry it.
struct ClanEmblem {
    uint8_t icon = 0;
    uint8_t color = 0;
    friend bool operator==(const ClanEmblem&, const ClanEmblem&) = default;
};

// The ranked leagues, lowest first; each has its picture on the chip.
enum class League : uint8_t { Gravel = 0, Copper, Iron, Silver, Gold, Diamond, BlackDiamond };

// What a player chip shows, filled by the calling screen.
struct Chip {
    uint64_t face = 0;             // sprite index of the face
    std::string name;              // shortened by the caller where needed
    std::string line;              // rank, status or invitation
    std::optional<League> league;  // none draws no league picture
    bool invite = false;           // the second line in gold
    std::optional<uint32_t> coins;
    std::optional<int32_t> diamonds;  // negative amounts in red
    std::optional<uint64_t> frame;    // sprite index of the chip's frame; the default when absent
    std::optional<ClanEmblem> clan;
    int32_t trophies = 0;  // carried along; the chip does not draw it
};

// What a top bar shows.
struct TopBar {
    std::optional<uint64_t> icon;  // sprite index of the screen's icon
    std::string_view heading;
    std::span<const std::string> crumbs;  // outermost first
    std::string_view back_key;            // the key that goes back, on the back button's cap
    const Chip* chip = nullptr;           // the player chip at the right, when given
};

// The top bar's height, in layout units.
inline constexpr float TOP_BAR_HEIGHT = 28.0f;
// The top bar's backing, a dark blue that lets a little of the scene through (sRGB, alpha).
inline constexpr std::array<float, 4> TOP_BAR_BACKING = {14.0f / 255.0f, 19.0f / 255.0f,
                                                         32.0f / 255.0f, 218.0f / 255.0f};

// The bar across the parent's top: the back button (running `back_action` on press), the
// screen's icon, the crumbs and heading, and the chip. The touch layout has a larger back button
// and no key cap, crumbs or chip.
void spawn_top_bar(ChildCommands& parent, const Kit& kit, const TopBar& bar,
                   PressAction back_action);
// The player chip; with a press action it is a button that runs it on press.
void spawn_player_chip(ChildCommands& parent, const Kit& kit, const Chip& chip,
                       std::optional<PressAction> press_action);

// ---- Panels, banners, centre messages and twinkles.

// Where a banner or centre message stands: from `x`, `width` wide, its bottom edge 11 pixels
// below the line `y` of a parent `height` high (more lines grow it upwards).
struct MessageRect {
    float x = 0.0f;
    float width = 0.0f;
    float y = 0.0f;
    float height = 0.0f;
};

// An overlay over the whole screen that centres what it holds, and the dim it lays over a held
// match (the pause menu's and the tutorial's).
[[nodiscard]] dunavrel_engine::ui::Node screen_overlay_node();
[[nodiscard]] LinearColor held_match_dim();

// A panel's place: its minimum and maximum corners.
struct PanelRect {
    float min_x = 0.0f, min_y = 0.0f, max_x = 0.0f, max_y = 0.0f;
};

// The bordered panel of the lists: at `rect`, or across the parent's width in the flow. Returns
// the panel, for the caller's rows.
dunavrel_engine::EntityCommands spawn_frame_panel(ChildCommands& parent,
                                                  std::optional<PanelRect> rect, bool highlighted,
                                                  bool column);
// A problem of the online link, in `colour`, with the editor's icon 24 (the default image while
// the icons hold none).
void spawn_status_banner(ChildCommands& parent, const Kit& kit, const editor::icons::Icons& icons,
                         const MessageRect& rect, std::string text, const LinearColor& colour);
// A notice in `colour`; on a dark plate when it does not fit on one line.
void spawn_center_message(ChildCommands& parent, const Kit& kit, const MessageRect& rect,
                          std::string text, const LinearColor& colour);
// Gold sparkles, a 3 x 3 plus sign at each position, blinking out of step.
void spawn_twinkles(ChildCommands& parent, std::span<const std::pair<float, float>> positions);

// Whether a centre message of `text` fits on one line of `width` at the text size of the kit.
bool center_message_fits(const Kit& kit, std::string_view text, float width);
// The height a status banner (or else a centre message) of `text` takes across `width` once its
// text wraps at spaces: its lines, padding and border, and its least height.
[[nodiscard]] float notice_height(const Kit& kit, std::string_view text, float width, bool banner);

// ---- The social screens' and the room lobby's widgets.

// The atlas sprite of an avatar code: a colour portrait below 32, a skin portrait from 32 on
// (codes above 98 as 99).
[[nodiscard]] uint64_t avatar_sprite(uint8_t code);
// The avatar code of a worn skin by its slot (slots above 66 as 67).
[[nodiscard]] uint8_t skin_avatar_code(uint16_t slot);
// The first frame of an avatar code's standing miner: a miner's run below 32, a skin's from 32
// on (codes above 98 as 99).
[[nodiscard]] uint64_t avatar_figure_sprite(uint8_t code);
// A player's avatar, tinted: a 32 x 32 portrait below size 44; from 44 on the same portrait
// drawn 48 x 48, standing on a soft shadow bar.
void spawn_player_avatar(ChildCommands& parent, const Kit& kit, uint8_t code,
                         const LinearColor& tint, float size);
// The same with the portrait's sprite given.
void spawn_avatar_picture(ChildCommands& parent, const Kit& kit, uint64_t sprite,
                          const LinearColor& tint, float size);

// A field-like row: a fixed width, or growing to fill its parent without one.
struct ListRowSpec {
    std::optional<float> width;
    float height = 12.0f;
    std::string text;
    std::string placeholder;
    float font_size = 7.0f;  // before the text size rule
    bool editing = false;    // its text field is being typed into
};
// The text in white (with a caret while editing), or the placeholder dimmed; a gold frame while
// editing. Takes no pointer.
void spawn_list_row(ChildCommands& parent, const Kit& kit, const ListRowSpec& spec);

// A link status the menu has to report: its text and kind (0 progress, 1 error, other a note).
struct LinkStatus {
    std::string text;
    uint8_t kind = 0;
};
// A menu screen's bottom line over the content column from `x`, `width` wide.
struct StatusLine {
    std::optional<LinkStatus> link;
    std::optional<std::string> help;  // the focused row's help text
    float x = 0.0f, width = 0.0f, viewport_height = 0.0f;
};
// Without a link status the help text (nothing without one); a progress status in light blue; an
// error as a red status banner; any other status yields to the help text when there is one.
void spawn_screen_status_line(ChildCommands& parent, const Kit& kit,
                              const editor::icons::Icons& icons, const StatusLine& line);

}  // namespace dunavrel_client::ui_kit
