// The arena picture painter: builds the match start of a key, lists what it shows in drawing
// order (floors, exits, the propped mine's shade, wall shadows, the miners' and carts' shadows,
// then the cells, miners, carts and cages by depth) with the lights, and paints it.
#include "client/src/match/arena_picture/painter.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "client/src/match/arena_picture/inputs.hpp"
#include "client/src/match/arena_picture/tables.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/maps/cage_queries.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::arena_picture {

namespace core = dunavrel_core;
namespace er = dunavrel_engine::render;
namespace arena = dunavrel_client::render;  // the arena renderer's cell pictures and tile sets
using arena::ThemeTileSet;

namespace {

// Turns a picture key into pixels in two stages. Planning starts a match from the key with a fixed
// seed, chooses the 17 x 15 cell window and lists sprite stamps and lights in world pixels;
// painting lays the cave texture, draws the stamps in list order, lights the canvas and halves it.
// The order of the stamp list is therefore the drawing order: flat things are appended directly,
// while standing things pass through a depth list that is sorted before it is appended. Planning
// touches no page pixels, so the pages a picture needs can be listed without painting it.
constexpr uint64_t PICTURE_SEED = 7;
constexpr int32_t CELL = 16;                     // world pixels a cell
constexpr uint32_t QUESTION_CRATE = 0x00010205;  // a gold-vein crate holding one nugget
// Compared with the low 16 bits of a cell, so the question mark's crates match as well: 0x00010205
// & 0xFFFF is 0x0205.
constexpr uint32_t GLOWING_CRATE = 0x0205;       // the low bytes of the crates that glow
// Replaces any theme number past the tables; the cave then keeps its default tint and the tiles
// come from set 0.
constexpr uint8_t NO_THEME = 255;

// Rounds down where C++ division rounds towards zero: -3 / 2 gives -2, not -1. Arenas narrower
// than the window need this.
int32_t floor_div(int32_t a, int32_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// Positions hold 16 units a world pixel. `lift` is added before rounding and moves the result down
// the screen: 384 with a lift of 4 gives 28.
int32_t picture_px(int32_t fixed, double lift = 0.0) {
    return static_cast<int32_t>(std::round(static_cast<double>(fixed) / 16.0 + lift));
}

bool royale_of(const core::GameState& game) {
    return std::holds_alternative<core::BattleRoyaleState>(game.mode_state);
}

// The map's own state is looked at first, then the module's; null when neither holds this kind.
// The pointer leads into `game` and is good only as long as that lives.
template <class Trick>
const Trick* trick_of(const core::GameState& game) {
    if (const auto* t = std::get_if<Trick>(&game.map)) return t;
    if (game.module_map) return std::get_if<Trick>(&*game.module_map);
    return nullptr;
}

const ThemeTileSet& tile_set_of(uint8_t theme) {
    return theme < arena::THEME_COUNT ? arena::theme_tile_set(theme) : arena::THEME_TILE_SETS[0];
}

// The anchor is the middle of the cell's lower edge, (40, 64) for column 2, row 3, so a sprite
// taller than a cell rises over the row above.
SpriteStamp at_cell_bottom(uint64_t sprite, int32_t col, int32_t row) {
    SpriteStamp s;
    s.sprite = sprite;
    s.anchor_x = CELL * col + CELL / 2;
    s.anchor_y = CELL * row + CELL;
    return s;
}

SpriteStamp centred(uint64_t sprite, int32_t x, int32_t y, Tint tint = {}) {
    SpriteStamp s;
    s.sprite = sprite;
    s.anchor_x = x;
    s.anchor_y = y;
    s.centre_y = true;
    s.tint = tint;
    return s;
}

// The exit a campaign level shows on a cell at its start; none where there is none.
std::optional<uint64_t> exit_picture(const core::GameState& game, int32_t col, int32_t row) {
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    if (level == nullptr || game.mode == core::Mode::BattleRoyale) return std::nullopt;
    const auto feature = core::map_cell_at(game, col, row);
    if (!feature || feature->tag != core::FeatureTag::Exit) return std::nullopt;
    // Steps through three frames, ten ticks each: tick 25 gives frame 2.
    const uint32_t anim = game.tick / 10 % 3;
    // The lowest bit of `a` marks the alternative exit, which shows nothing until it is revealed.
    if ((feature->a & 1) != 0) {
        if (level->alt_exit_revealed == 0) return std::nullopt;
        return level->exit_open != 0 ? inputs::ALT_EXIT + anim : inputs::ALT_EXIT;
    }
    const core::CampaignLevel* def = core::game_level_def(game);
    // Levels with this objective show a lift in place of the hatch.
    if (def != nullptr && std::holds_alternative<core::ObjSobreviver>(def->objective)) {
        const uint16_t n = level->elevator.ticks;
        if (level->elevator.active != 1) return inputs::LIFT_WAITING;
        // One picture per 50 ticks: 120 ticks give the third, and 299 the sixth, right before the
        // pictures of the lift that has arrived.
        return n < 300 ? inputs::LIFT_COMING + n / 50 : inputs::LIFT_HERE + anim;
    }
    return level->exit_open != 0 ? inputs::HATCH_OPEN + anim : inputs::HATCH_SHUT;
}

// The first frame of a worn skin's sheet.
uint64_t skin_sheet(uint64_t cosmetic) {
    // Numbers above 105 wear the first sheet. This also bounds the table index below, which runs
    // from 0 to 44.
    if (cosmetic > 105) return inputs::SKIN_SHEETS;
    // Up to 60 the cosmetic is its own sheet number; from 61 the table names the sheet. Cosmetic 2
    // starts at 4963 + 2 * 68 = 5099.
    const uint64_t set = cosmetic <= 60 ? cosmetic : LATER_BODY_SETS[cosmetic - 61];
    return inputs::SKIN_SHEETS + inputs::SHEET_FRAMES * std::min<uint64_t>(set, 67);
}

// The colour row of the player at `index`: its slot's, in battle royale its team's.
Rgb player_colour(const core::GameState& game, size_t index, uint8_t team_size) {
    // Outside battle royale, slots past the fourth share its colour. In battle royale the team or
    // slot number wraps at eight, so slot 9 takes row 1.
    const size_t row = !royale_of(game) ? std::min<size_t>(index, 3)
                       : team_size > 1  ? game.players[index].team & 7u
                                        : index & 7u;
    const auto& c = arena::PLAYER_COLOURS[row];
    return {c[0], c[1], c[2]};
}

// A miner without a skin is drawn as the arena draws it, layer by layer: the race's back piece,
// body, outfit in the player's colour, face and hat (the back in front when facing up). The
// picture's miners take the four races in slot order.
void push_race_layers(std::vector<DepthEntry>& depth, const SpriteStamp& at, size_t race,
                      core::Direction facing, Rgb colour) {
    const bool up = facing == core::Direction::Up;
    const bool side = facing == core::Direction::Left || facing == core::Direction::Right;
    // The mask keeps the index within the four facings.
    const auto frame = static_cast<uint32_t>(FACING_FRAMES[static_cast<uint8_t>(facing) & 3u]);
    // Picks the back and hat pictures: 0 facing down, 1 up, 2 to either side. Left and right share
    // one picture, and the caller's flip tells them apart.
    const uint32_t offset = up ? 1 : side ? 2 : 0;
    // All layers of a miner get the same depth and layer number, so only their push order, kept by
    // the stable sort, puts the body under the outfit and the hat on top.
    const auto push = [&](uint64_t sprite, Tint tint = {}) {
        SpriteStamp s = at;
        s.sprite = sprite;
        s.tint = tint;
        depth.push_back({at.anchor_y, 1, s});
    };
    if (!up) push(inputs::RACE_BACKS[race][offset]);
    push(inputs::RACE_BODIES[race][frame]);
    push(inputs::RACE_OUTFITS[race][frame], Tint::srgb(colour.r, colour.g, colour.b));
    if (!up) push(inputs::RACE_FACES[race][side ? 1 : 0]);
    if (up) push(inputs::RACE_BACKS[race][offset]);
    push(inputs::RACE_HATS[race][offset]);
}

// The colour is decoded from sRGB, while the opacity of 0.85 is used as it is.
Tint ring_tint(const core::GameState& game, size_t index, uint8_t team_size) {
    const Rgb c = player_colour(game, index, team_size);
    return Tint::srgb(c.r, c.g, c.b, 0.85f);
}

}  // namespace

core::GameState picture_match(const ArenaPictureKey& key,
                              std::shared_ptr<const core::CustomMap> custom) {
    // A mode byte past the known modes is played as Classic.
    const core::Mode mode =
        key.mode < core::MODE_COUNT ? static_cast<core::Mode>(key.mode) : core::Mode::Classic;
    const bool random = key.map.tag == core::MapChoiceTag::Random;
    core::MatchSetup setup;
    setup.mode = mode;
    // A key without humans and bots still gets one player.
    setup.players = std::max<uint8_t>(static_cast<uint8_t>(key.humans + key.bots), 1);
    setup.bots = std::min(key.bots, setup.players);
    setup.rules = inputs::default_rules(mode);
    // Only here does the key's team size reach the rules; the other modes keep their defaults.
    if (mode == core::Mode::BattleRoyale) {
        setup.rules.slots = setup.players;
        setup.rules.team_size = key.team_size;
    }
    // The random choice starts on the default map, whose inner cells are cleared further down.
    setup.map_choice = random ? core::MapChoice{} : key.map;
    // A custom map handed in with a key that names another kind of map is dropped.
    if (key.map.tag != core::MapChoiceTag::Custom) custom = nullptr;
    core::GameState game = core::new_game(setup, PICTURE_SEED, std::nullopt, std::move(custom));
    if (!random) return game;
    // A random map is a question mark of crates on an empty arena.
    for (int32_t r = 1; r <= game.height - 2; ++r)
        for (int32_t c = 1; c <= game.width - 2; ++c)
            game.cells[core::cell_index(c, r, game.width)] = core::Cell::floor();
    // No miners stand in a random picture, so the window, the shadows and the player lights must
    // all cope with an empty list.
    game.players.clear();
    // Centres a glyph of 5 x 7 cells. In a 17 x 15 arena it starts at (6, 4), so its top bar
    // covers columns 7 to 9 and its dot lands on (8, 10).
    const int32_t u = (game.width - 5) / 2, v = (game.height - 7) / 2;
    const std::array<core::CellXY, 9> glyph = {{{u + 1, v},
                                                {u + 2, v},
                                                {u + 3, v},
                                                {u, v + 1},
                                                {u + 4, v + 1},
                                                {u + 4, v + 2},
                                                {u + 3, v + 3},
                                                {u + 2, v + 4},
                                                {u + 2, v + 6}}};
    for (const core::CellXY cell : glyph)
        if (game.in_grid(cell.x, cell.y))
            game.cells[core::cell_index(cell.x, cell.y, game.width)] = core::Cell{QUESTION_CRATE};
    return game;
}

// Entries whose foot is higher on the screen come first and are covered by later ones. At equal
// depth the layer decides: 0 for cells and carts, 1 miners, 2 cages, 3 lamps. The sort must stay
// stable, as a miner's parts tie on both.
void sort_depth(std::vector<DepthEntry>& entries) {
    std::ranges::stable_sort(entries, [](const DepthEntry& a, const DepthEntry& b) {
        return std::pair{a.sort_y, a.layer} < std::pair{b.sort_y, b.layer};
    });
}

// Gives the window's top-left cell, which may be negative. Outside battle royale the arena is
// centred: 21 columns give 2, 14 give -2.
Window picture_window(const core::GameState& game) {
    if (!royale_of(game)) return {floor_div(game.width - 17, 2), floor_div(game.height - 15, 2)};
    // The arena's middle serves when there is no player to centre on.
    int32_t cx = game.width / 2, cy = game.height / 2;
    if (!game.players.empty()) {
        cx = core::cell_of(game.players[0].x);
        cy = core::cell_of(game.players[0].y);
    }
    // The first player sits in the middle column unless that would show more than one column past
    // the arena's edge. With 40 columns and the player in column 38, 30 is cut to 24, and the
    // window shows columns 24 to 40.
    const int32_t ox = cx < 7 ? -1 : std::min(cx - 8, std::max(game.width - 16, -1));
    const int32_t oy = cy < 6 ? -1 : std::min(cy - 7, std::max(game.height - 14, -1));
    return {ox, oy};
}

// The match lives only during this call; whatever the painter needs later is copied into the plan
// as sprite numbers, positions and colours.
PicturePlan plan_arena_picture(const ArenaPictureKey& key,
                               std::shared_ptr<const core::CustomMap> custom) {
    const core::GameState game = picture_match(key, std::move(custom));
    const bool random = key.map.tag == core::MapChoiceTag::Random;
    const bool royale = royale_of(game);
    const Window window = picture_window(game);
    PicturePlan plan;
    plan.origin_x = CELL * window.x;
    plan.origin_y = CELL * window.y;
    plan.preset = lighting_preset(key.lighting, random);
    plan.arena_w = static_cast<float>(CELL * game.width);
    plan.arena_h = static_cast<float>(CELL * game.height);
    const float k = plan.preset.light_scale;

    uint8_t theme = core::game_theme(game);
    // Must come before the tint table is indexed.
    if (theme >= arena::THEME_COUNT) theme = NO_THEME;
    if (theme != NO_THEME) {
        const Rgb t = CAVE_TINTS[theme];
        plan.cave_tint = {srgb_to_linear(t.r), srgb_to_linear(t.g), srgb_to_linear(t.b)};
    }

    // The window's cells and a margin: one column on either side, one row above and two below,
    // since sprites stand on their cell's lower edge and reach upwards into view. Cells outside
    // the grid are left out here, so the loops over this list need no check of their own.
    std::vector<core::CellXY> visible;
    for (int32_t r = window.y - 1; r <= window.y + 16; ++r)
        for (int32_t c = window.x - 1; c <= window.x + 17; ++c)
            if (game.in_grid(c, r)) visible.push_back({c, r});

    br_scenery::BrRegions regions;
    br_scenery::build_br_regions(regions, game);
    // Holds pointers to two locals, so it must not outlive this call; only battle royale passes it
    // on.
    const arena::inputs::Regions region_view{&game, &regions};
    const ThemeTileSet& match_set = tile_set_of(theme);
    // One tile set serves the whole match except in battle royale, where each cell follows its
    // region's theme and falls back to set 0 without one.
    const auto set_at = [&](int32_t c, int32_t r) -> const ThemeTileSet& {
        if (!royale) return match_set;
        const auto region_theme = br_scenery::theme_at(regions, c, r);
        return region_theme ? tile_set_of(*region_theme) : arena::THEME_TILE_SETS[0];
    };
    const auto* br = std::get_if<core::BattleRoyaleState>(&game.mode_state);
    // Reads `br` unchecked, so callers must first make sure that this is battle royale. Bounds are
    // inclusive: x 4 with w 3 covers columns 4 to 6.
    const auto in_room = [&](int32_t c, int32_t r) {
        for (const core::ZoneRect& z : br->regions)
            if (c >= z.x && c <= z.x + z.w - 1 && r >= z.y && r <= z.y + z.h - 1) return true;
        return false;
    };

    std::vector<SpriteStamp>& stamps = plan.stamps;
    // Floors and the exits on them.
    for (const core::CellXY cell : visible) {
        const ThemeTileSet& set = set_at(cell.x, cell.y);
        SpriteStamp floor = at_cell_bottom(0, cell.x, cell.y);
        if (const auto f = arena::floor_tile_variant(game, cell.x, cell.y, set.themed != 0,
                                                     set.special_floor)) {
            floor.sprite = f->index;
            floor.flip_x = f->flip_x;
            floor.flip_y = f->flip_y;
        } else {
            floor.sprite = arena::tile_variant_at(game, cell.x, cell.y, set);
        }
        // A checkerboard: every other cell is 7 % darker in sRGB.
        const float b = (cell.x + cell.y) % 2 == 0 ? 0.93f : 1.0f;
        // The null test has to stay in front of `in_room`. Lit floors get tints above 1, which
        // brighten the sprite; the float canvas keeps the excess until the output.
        const bool lit = br != nullptr && !br->regions.empty() && !arena::is_plain_set(set) &&
                         in_room(cell.x, cell.y);
        floor.tint = lit ? Tint::srgb(1.24f * b, 1.2f * b, 1.12f * b) : Tint::srgb(b, b, b);
        // Goes in before the exit, which is drawn over it.
        stamps.push_back(floor);
        if (const auto exit = exit_picture(game, cell.x, cell.y))
            stamps.push_back(at_cell_bottom(*exit, cell.x, cell.y));
    }

    // The propped mine's timber over the cells around each prop.
    const core::Layout& layout = core::game_map_def(game);
    if (!royale &&
        (game.arena == core::ArenaIndex::Escorada || game.module == core::ArenaIndex::Escorada)) {
        // Cells near two props would otherwise be shaded twice over.
        std::set<std::pair<int32_t, int32_t>> shaded;
        for (const core::CellXY prop : core::prop_cells(layout))
            for (const core::CellXY cell : core::non_wall_cells(layout, prop.x, prop.y)) {
                if (!shaded.insert({cell.x, cell.y}).second) continue;
                SpriteStamp s = at_cell_bottom(inputs::SUPPORT, cell.x, cell.y);
                // The flips come from the cell's position, not from a random draw; swapping the
                // arguments gives the second flip a hash of its own.
                s.flip_x = arena::cell_hash(cell.x, cell.y) % 2 == 0;
                s.flip_y = arena::cell_hash(cell.y, cell.x) % 3 == 0;
                // Stamped twice to deepen the shade: a texel of opacity 0.5 covers 0.75 after
                // both.
                stamps.push_back(s);
                stamps.push_back(s);
            }
    }

    // A loop of its own, after all floors and timber, so that no neighbouring floor is drawn over
    // a shadow.
    for (const core::CellXY cell : visible)
        if (const auto shadow = arena::wall_neighbour_at(game, cell.x, cell.y))
            stamps.push_back(at_cell_bottom(*shadow, cell.x, cell.y));

    // The miners standing at the start, with their shadows and the dressed one's ring.
    struct Standing {
        // The player's slot. Dead players are skipped, so the place in this list can differ from
        // it.
        size_t index;
        int32_t px, py;
    };
    std::vector<Standing> standing;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const core::PlayerState& p = game.players[i];
        if (!p.alive) continue;
        // The feet are 4 pixels below the position. In the middle of row 1 that is 24 + 4 = 28,
        // between the lower edges of row 0 (16) and row 1 (32), so the miner is drawn over the
        // blocks above and behind those of its own row.
        standing.push_back({i, picture_px(p.x), picture_px(p.y, 4.0)});
    }
    const uint8_t team_size = br != nullptr ? br->br_team_size : 1;
    // Shadows and ring go straight into the stamps, ahead of the depth list, and so lie under
    // everything that stands.
    for (const Standing& s : standing) {
        stamps.push_back(centred(inputs::SHADOW, s.px, s.py - 1));
        if (s.index == 0 && key.cosmetic)
            stamps.push_back(centred(inputs::RING, s.px, s.py - 1, ring_tint(game, 0, team_size)));
    }
    const auto* trolleys = trick_of<core::TrolleysState>(game);
    if (trolleys != nullptr)
        for (const core::Trolley& t : trolleys->trolleys)
            stamps.push_back(centred(inputs::SHADOW, picture_px(t.x), picture_px(t.y, 4.0) - 1));

    // Everything that stands, by depth.
    std::vector<DepthEntry> depth;
    for (const core::CellXY cell : visible) {
        const core::Cell grid = game.cell_at(cell.x, cell.y);
        // Cells for which this returns nothing add no standing sprite and show just their floor.
        const auto frame = arena::arena_tile_frame(game, royale ? &region_view : nullptr, grid,
                                                   cell.x, cell.y, set_at(cell.x, cell.y));
        if (!frame) continue;
        SpriteStamp s = at_cell_bottom(*frame, cell.x, cell.y);
        // Moves the drawing up one pixel; the depth below still uses the cell's lower edge.
        if (grid.kind() == core::CELL_GOLD) s.anchor_y -= 1;
        depth.push_back({CELL * cell.y + CELL, 0, s});
    }
    for (const Standing& s : standing) {
        const core::PlayerState& p = game.players[s.index];
        SpriteStamp body;
        body.anchor_x = s.px;
        body.anchor_y = s.py;
        // Only left is mirrored, so the side pictures serve as they are for facing right.
        body.flip_x = p.facing == core::Direction::Left;
        // Only the first player can wear the key's cosmetic, drawn as one whole frame; all others
        // are built from race layers.
        if (s.index == 0 && key.cosmetic) {
            body.sprite =
                skin_sheet(*key.cosmetic) + FACING_FRAMES[static_cast<uint8_t>(p.facing) & 3u];
            depth.push_back({s.py, 1, body});
        } else {
            push_race_layers(depth, body, s.index % inputs::RACES, p.facing,
                             player_colour(game, s.index, team_size));
        }
    }
    if (trolleys != nullptr)
        for (const core::Trolley& t : trolleys->trolleys) {
            // Carts sort by their feet as miners do, but on layer 0, so a miner at the same height
            // is drawn over the cart.
            SpriteStamp cart;
            cart.sprite = inputs::CART;
            cart.anchor_x = picture_px(t.x);
            cart.anchor_y = picture_px(t.y, 4.0);
            cart.flip_x = t.dir == core::Direction::Left;
            depth.push_back({cart.anchor_y, 0, cart});
        }
    const auto* cages = trick_of<core::CagesState>(game);
    if (cages != nullptr)
        for (int32_t r = 0; r < layout.height; ++r)
            for (int32_t c = 0; c < layout.width; ++c) {
                // Cages are read from the map's layout, not from the match's cells. The index is
                // checked in case the layout holds fewer cells than its size implies, and a cage
                // whose cell is now a wall is left out.
                const auto index = static_cast<size_t>(r * layout.width + c);
                if (index >= layout.cells.size() ||
                    layout.cells[index].kind != core::LayoutKind::Cage || !game.in_grid(c, r) ||
                    game.cell_at(c, r).kind() == core::CELL_WALL)
                    continue;
                // Layer 2 draws the cage over a block of its own cell, which has the same depth;
                // the lamp on layer 3 comes over both.
                depth.push_back({CELL * r + CELL, 2, at_cell_bottom(inputs::CAGE, c, r)});
                // A lamp lights an empty cage that is ready to be entered.
                if (core::piece_state_at(*cages, c, r).code == 0)
                    depth.push_back({CELL * r + CELL, 3,
                                     centred(inputs::CAGE_LAMP, CELL * c + CELL / 2, CELL * r - 2,
                                             Tint::srgb(0.55f, 1.0f, 0.6f))});
            }
    // Nothing may join the depth list after this, since the next line copies it into the stamps.
    sort_depth(depth);
    for (const DepthEntry& d : depth) stamps.push_back(d.stamp);

    // The lights.
    std::vector<PictureLight>& lights = plan.lights;
    // The question mark glows at 0.9 whatever the lighting setting. Other maps scale with it:
    // preset 2 gives 0.15 * 0.8 = 0.12, and preset 0 gives 0 and no crate lights.
    const float crate_glow = random ? 0.9f : 0.15f * k;
    if (crate_glow > 0.0f)
        for (int32_t r = 0; r < game.height; ++r)
            for (int32_t c = 0; c < game.width; ++c)
                if ((game.cell_at(c, r).bits & 0xFFFFu) == GLOWING_CRATE)
                    lights.push_back({static_cast<float>(CELL * c + 8),
                                      static_cast<float>(CELL * r + 8), random ? 24.0f : 16.0f,
                                      crate_glow, 1.0f, 0.8f, 0.3f});
    if (!royale) {
        const auto [cr, cg, cb] = arena::theme_light_colour(theme);
        const Rgb corner{cr, cg, cb};
        const float right = static_cast<float>(CELL * game.width + 24);
        // One light 24 pixels outside either side wall at height `y`; with a radius of 88 it
        // reaches 64 pixels into the arena.
        const auto corners = [&](float y, float intensity) {
            if (!(intensity > 0.0f)) return;
            for (const float x : {-24.0f, right})
                lights.push_back({x, y, 88.0f, intensity, corner.r, corner.g, corner.b});
        };
        corners(24.0f, 0.36f * k);
        corners(plan.arena_h - 24.0f, 0.32f * k);
        // Lights each layout cell of one kind, whatever has become of it in the match. `lift`
        // counts down from the cell's upper edge, so the cages' -2 puts the light at the height of
        // their lamp.
        const auto layout_lights = [&](core::LayoutKind kind, float lift, float radius,
                                       float intensity, Rgb colour) {
            if (!(intensity > 0.0f)) return;
            for (int32_t r = 0; r < layout.height; ++r)
                for (int32_t c = 0; c < layout.width; ++c) {
                    const auto index = static_cast<size_t>(r * layout.width + c);
                    if (index < layout.cells.size() && layout.cells[index].kind == kind)
                        lights.push_back({static_cast<float>(CELL * c + 8),
                                          static_cast<float>(CELL * r) + lift, radius, intensity,
                                          colour.r, colour.g, colour.b});
                }
        };
        layout_lights(core::LayoutKind::Crystal, 2.0f, 26.0f, 0.22f * k, {0.5f, 0.9f, 1.0f});
        if (cages != nullptr)
            layout_lights(core::LayoutKind::Cage, -2.0f, 22.0f, 0.45f * k, {0.55f, 1.0f, 0.6f});
    }
    // Only preset 2 has a player light. It sits 10 pixels above the feet.
    if (plan.preset.player_light > 0.0f)
        for (const Standing& s : standing)
            lights.push_back({static_cast<float>(s.px), static_cast<float>(s.py - 10), 36.0f,
                              plan.preset.player_light, 1.0f, 0.86f, 0.62f});
    return plan;
}

er::Image paint_picture_plan(const PicturePlan& plan, PageSource& pages, const PageImage& cave) {
    PictureCanvas canvas(pages, plan.origin_x, plan.origin_y);
    // An empty texture leaves the background black; without this test the wrap would divide by
    // zero.
    if (cave.width > 0 && cave.height > 0) {
        // Keeps the remainder positive for windows that start left of or above the arena: -4 in a
        // texture of 256 becomes 252.
        const auto wrap = [](int64_t v, int64_t n) { return ((v % n) + n) % n; };
        for (int32_t py = 0; py < CANVAS_HEIGHT; ++py) {
            // Four texels a world pixel, the scale of sprites on full-scale pages. The texture is
            // tied to world positions and repeats past its edge.
            const int64_t ty = wrap(4 * (static_cast<int64_t>(plan.origin_y) + py), cave.height);
            for (int32_t px = 0; px < CANVAS_WIDTH; ++px) {
                const int64_t tx = wrap(4 * (static_cast<int64_t>(plan.origin_x) + px), cave.width);
                const uint8_t* texel =
                    &cave.rgba[(static_cast<size_t>(ty) * cave.width + static_cast<size_t>(tx)) *
                               4];
                float* dst = canvas.at(px, py);
                // Overwrites the pixel and ignores the texture's alpha, so the stamps start from
                // an opaque ground.
                dst[0] = canvas.linear[texel[0]] * plan.cave_tint.r;
                dst[1] = canvas.linear[texel[1]] * plan.cave_tint.g;
                dst[2] = canvas.linear[texel[2]] * plan.cave_tint.b;
            }
        }
    }
    for (const SpriteStamp& stamp : plan.stamps) stamp_picture_sprite(canvas, stamp);
    // Has to follow every stamp, as it scales the finished colours in place.
    light_picture(canvas, plan.preset, plan.lights, plan.arena_w, plan.arena_h);
    return picture_output(canvas);
}

// Leaves out the sprite numbers that stamping would skip. The set removes duplicates and sorts the
// pages ascending. Stamps in the margin count too, so a listed page may add no visible pixel.
std::vector<uint32_t> plan_pages(const PicturePlan& plan) {
    std::set<uint32_t> pages;
    for (const SpriteStamp& s : plan.stamps)
        if (inputs::sprite_stampable(s.sprite)) pages.insert(inputs::sprite_place(s.sprite).page);
    return {pages.begin(), pages.end()};
}

// Builds the whole plan, match start included, and keeps only the pages; painting the same key
// afterwards plans it again.
std::vector<uint32_t> arena_picture_pages(const ArenaPictureKey& key,
                                          std::shared_ptr<const core::CustomMap> custom) {
    return plan_pages(plan_arena_picture(key, std::move(custom)));
}

er::Image paint_arena_picture(PageSource& pages, const PageImage& cave, const ArenaPictureKey& key,
                              std::shared_ptr<const core::CustomMap> custom) {
    return paint_picture_plan(plan_arena_picture(key, std::move(custom)), pages, cave);
}

}  // namespace dunavrel_client::arena_picture
