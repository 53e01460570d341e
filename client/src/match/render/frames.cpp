// The frames of the arena's cells.
#include "client/src/match/render/frames.hpp"

#include <algorithm>
#include <variant>

#include "core/src/campaign/enemy_queries.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_client::render {

namespace core = dunavrel_core;
namespace a = assets;

namespace {

// Searches the falling props in list order, so the first entry wins if a cell is listed twice.
// Null means either that no props record exists or that the cell is not in it. The pointer aims
// into the record's own list, so use it before that list changes.
const core::HitProp* marked_cell(const core::GameState& game, int32_t col, int32_t row) {
    const core::PropsState* props = props_of(game);
    if (props == nullptr) return nullptr;
    for (const core::HitProp& h : props->hit)
        if (h.x == col && h.y == row) return &h;
    return nullptr;
}

// The grid test has to come before the index is built: a negative column would otherwise turn into
// a huge or wrong position. The bits run row by row in the match's width, so column 3 of row 2 in
// a 15-wide arena is bit 33.
bool marked_bit(const core::GameState& game, int32_t col, int32_t row) {
    const core::PropsState* props = props_of(game);
    if (props == nullptr || !game.in_grid(col, row)) return false;
    return props->rubble_at(static_cast<size_t>(col + row * game.width));
}

// Looks in the match's own map state first and then in its module's, the same order as props_of.
// Zero also stands for an arena without belts, so callers need no separate test.
uint8_t belts_reversed_byte(const core::GameState& game) {
    if (const auto* b = std::get_if<core::BeltsState>(&game.map)) return b->reversed;
    if (game.module_map)
        if (const auto* b = std::get_if<core::BeltsState>(&*game.module_map)) return b->reversed;
    return 0;
}

// Indexes by the layout's own width, not the match's. The second size test covers a cell list
// shorter than width times height, so a caller gets nothing instead of a read past the end.
std::optional<core::LayoutCell> layout_cell(const core::Layout& layout, int32_t col, int32_t row) {
    if (col < 0 || row < 0 || col >= layout.width || row >= layout.height) return std::nullopt;
    const size_t i = static_cast<size_t>(col + row * layout.width);
    if (i >= layout.cells.size()) return std::nullopt;
    return layout.cells[i];
}

// Both horizontal neighbours exist in the layout and are not walls.
bool open_sideways(const core::Layout& layout, int32_t col, int32_t row) {
    const auto l = layout_cell(layout, col - 1, row);
    const auto r = layout_cell(layout, col + 1, row);
    return l && r && l->kind != core::LayoutKind::Wall && r->kind != core::LayoutKind::Wall;
}

// The boss whose fight a campaign level plays decides the look of some of its cells.
std::optional<core::BossKind> level_arena(const core::GameState& game) {
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    if (level == nullptr || !level->boss) return std::nullopt;
    return level->boss->kind;
}

// The Mandíbula moves the levers itself while its lever countdown runs.
bool jaw_moving_levers(const core::GameState& game) {
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    return level != nullptr && level->boss && level->boss->kind == core::BossKind::Mandibula &&
           level->boss->aux_a != 0;
}

// A switch's picture from dark (0) to lit (4): it fades in over its 16-tick flash, and a lit
// switch about to go out blinks while the level's objective is still open.
uint64_t switch_frame(const core::LevelState& level, core::Cell cell, int32_t col, int32_t row,
                      uint32_t tick) {
    const bool lit = (cell.switch_state() & 1) != 0;
    for (const core::SwitchRecord& s : level.switches) {
        if (s.x != col || s.y != row) continue;
        // The fade runs in steps of four ticks: flash 16 or more gives 0 and flash 0 gives 4. A
        // lit switch takes the step as it is and a dark one takes it mirrored, so flash 10 gives
        // picture 1 when lit and 3 when dark.
        uint32_t d = (s.flash < 16 ? 16u - s.flash : 0u) / 4;
        if (!lit) return a::SWITCH_CELLS[4 - d];
        // The blink replaces the fade step with picture 3 for eight ticks out of every sixteen. A
        // return count of 0 or of 180 and more does not blink.
        if (s.return_ticks >= 1 && s.return_ticks <= 179 && level.exit_open == 0 && (tick & 8) == 0)
            d = 3;
        return a::SWITCH_CELLS[d];
    }
    // Without a record for the cell there is no flash to read, so the cell's own state picks one
    // of the two end pictures.
    return lit ? a::SWITCH_CELLS[4] : a::SWITCH_CELLS[0];
}

// A door opens in six steps over the ticks after its switch powers it.
uint64_t door_frame(const core::LevelState& level, const core::Layout& layout, int32_t col,
                    int32_t row) {
    uint32_t d = 0;
    for (const core::DoorLink& link : level.door_links) {
        if (link.door_x != col || link.door_y != row) continue;
        // The comparison keeps the unsigned subtraction from wrapping while the delay still runs.
        // With delay 10 and elapsed 27, 17 ticks have passed and the door is at step 2; from 30
        // ticks on it stays at step 5.
        const uint32_t past = link.elapsed > link.delay ? link.elapsed - link.delay : 0u;
        d = std::min(past / 6, 5u);
        break;
    }
    // The table holds two runs of six steps, the second for doors with open cells on both sides.
    // Entries 5 and 11 are the fully open ones that arena_tile_frame leaves on the floor.
    return a::CAMPAIGN_DOORS[(open_sideways(layout, col, row) ? 6 : 0) + d];
}

// The hash depends only on the cell, so a wall keeps the same variant from frame to frame.
uint64_t hashed_wall(const ThemeTileSet& set, uint32_t h) {
    return h % 5 == 0 ? set.wall_alt : set.wall;
}

// Cells outside the grid count as solid, which lets callers ask about neighbours without a bounds
// test. A kind not listed here is solid too, so a new walkable kind must be added or it will cast
// shadows and receive none.
bool solid(const core::GameState& game, int32_t col, int32_t row) {
    if (!game.in_grid(col, row)) return true;
    switch (game.cell_at(col, row).kind()) {
        case core::CELL_FLOOR:
        case core::CELL_ITEM:
        case core::CELL_GOLD:
            return false;
        default:
            return true;
    }
}

bool casts_shadow(const core::GameState& game, int32_t col, int32_t row) {
    return solid(game, col, row) || core::enemy_kind27_at(game, col, row);
}

}  // namespace

// Each table starts again at zero, hence the subtraction: item 12 is entry 2 of the mine's icons
// and item 18 is entry 3 of the campaign's.
uint64_t item_picture(uint32_t item) {
    if (item < 10) return a::ITEM_ICONS[item];
    if (item < 15) return a::MINE_ITEM_ICONS[item - 10];
    if (item < 19) return a::CAMPAIGN_ITEM_ICONS[item - 15];
    return a::ITEM_ICONS[0];  // no item kind past 18
}

// Amounts 0 and 1 share the smallest pile, 2 to 4 take the middle one, and 5 upward the largest.
uint64_t gold_picture(uint32_t amount) {
    return a::GOLD_PILES[amount < 2 ? 0 : amount < 5 ? 1 : 2];
}

// The pointer refers to state inside the match, so it must not be kept once the map or module
// state may have been replaced.
const core::PropsState* props_of(const core::GameState& game) {
    if (const auto* p = std::get_if<core::PropsState>(&game.map)) return p;
    if (game.module_map) return std::get_if<core::PropsState>(&*game.module_map);
    return nullptr;
}

// The tests run from the narrowest case to the widest: the final fight's blinking, then marked
// crates, then the cell kind. An empty result is not an error; it tells arena_tile_frame to go on
// to the ordinary pictures.
std::optional<uint64_t> tile_special_frame(const core::GameState& game, core::Cell cell,
                                           int32_t col, int32_t row) {
    const uint8_t k = cell.kind();
    const uint32_t p = cell.p0();
    const uint32_t tick = game.tick;
    const std::optional<core::BossKind> arena = level_arena(game);
    // In the final fight every barrel and prop that no blast has marked blinks.
    if (arena == core::BossKind::MaeKovarna && (k == core::CELL_BARREL || k == core::CELL_PROP) &&
        marked_cell(game, col, row) == nullptr) {
        // Bit 4 of the tick flips every 16 ticks, so ticks 0 to 15 show the first picture and 16
        // to 31 the second. All blinking cells change together.
        const uint32_t blink = (tick >> 4) & 1;
        return k == core::CELL_BARREL ? a::BLINK_BARRELS[blink] : a::BLINK_PROPS[blink];
    }
    if (core::is_breaking_crate(cell) || k == core::CELL_CRATE || k == 6) {
        // An unmarked crate gives up here so that the caller can draw the theme's crate or its
        // damage stage. A marked crate keeps its marked picture even while it breaks.
        if (!marked_bit(game, col, row)) return std::nullopt;
        // marked_bit has already refused cells outside the grid, so the column is not negative and
        // the remainder is a valid index.
        if (arena == core::BossKind::CupimRei) return a::GNAWED_CRATES[col % 3];
        return a::MARKED_CRATE[0];
    }
    switch (k) {
        case core::CELL_BARREL:
            return a::BARRELS[0];
        case core::CELL_CRYSTAL: {
            // A crystal counts as lit while a flame burns on its own cell; the grid test guards
            // the flame lookup. The low bit of the parameter picks the variant, so a burning
            // crystal with parameter 1 shows entry 3.
            const uint32_t lit =
                game.in_grid(col, row) &&
                        game.flames[core::cell_index(col, row, game.width)].burn != 0
                    ? 1
                    : 0;
            return a::CRYSTAL_CELLS[2 * lit + (p & 1)];
        }
        case core::CELL_LEVER:
            // This comes before the belt direction because the levers run through four pictures,
            // six ticks each, while the boss works them.
            if (jaw_moving_levers(game)) return a::JAW_LEVERS[(tick / 6) % 4];
            return a::LEVERS[belts_reversed_byte(game) != 0 ? 1 : 0];
        case core::CELL_PROP: {
            const core::HitProp* hit = marked_cell(game, col, row);
            if (hit == nullptr || hit->fall_ticks <= 30) return a::PROPS[0];
            // Above 30 ticks left, the prop steps through entries 1 to 3: 66 ticks left gives
            // entry 1, 54 gives entry 2, and 42 down to 31 gives entry 3. At 30 or fewer it is
            // back to the resting picture.
            const uint32_t stage = static_cast<uint16_t>(66 - hit->fall_ticks) / 12;
            return a::PROPS[1 + (stage < 2 ? stage : 2)];
        }
        default:
            return std::nullopt;
    }
}

// The first answer wins: special frames, then campaign cells, then breaking crates, then the plain
// kinds. Moving a step changes which look covers which, for example a marked crate standing on a
// target.
std::optional<uint64_t> arena_tile_frame(const core::GameState& game,
                                         const inputs::Regions* regions, core::Cell cell,
                                         int32_t col, int32_t row, const ThemeTileSet& set) {
    if (const auto special = tile_special_frame(game, cell, col, row)) return special;
    const uint8_t k = cell.kind();
    const uint32_t h = cell_hash(col, row);
    if (const auto* level = std::get_if<core::LevelState>(&game.mode_state)) {
        const core::Layout& layout = core::game_map_def(game);
        const auto here = layout_cell(layout, col, row);
        const bool target = here && here->kind == core::LayoutKind::Target;
        // An opened door leaves its last, open frame on the floor.
        if (k == core::CELL_FLOOR && here && here->kind == core::LayoutKind::Door)
            return open_sideways(layout, col, row) ? a::CAMPAIGN_DOORS[11] : a::CAMPAIGN_DOORS[5];
        if (k == core::CELL_CRATE && target) return a::TARGET_CELLS[(game.tick / 40) % 2];
        // Entries 0 and 1 are the whole crate's two pictures, so the damage stages start at 2.
        // With 18 ticks left the stage is 2 and the entry is 4.
        if ((core::is_breaking_crate(cell) || k == 6) && target)
            return a::TARGET_CELLS[2 + damage_stage(cell.breaking_ticks())];
        if (k == core::CELL_SWITCH) return switch_frame(*level, cell, col, row, game.tick);
        if (k == core::CELL_DOOR) return door_frame(*level, layout, col, row);
    }
    // Breaking crates are settled before the switch on kind, so the crate case below draws whole
    // crates only. The set must hold its four cracked pictures in a row.
    if (core::is_breaking_crate(cell) || k == 6)
        return set.cracked + damage_stage(cell.breaking_ticks());
    switch (k) {
        case core::CELL_FLOOR:
            return std::nullopt;
        case core::CELL_WALL: {
            // The outer ring uses three consecutive pictures and never reaches the layout or
            // collapse tests below.
            if (col == 0 || row == 0 || col == game.width - 1 || row == game.height - 1)
                return set.border_wall + h % 3;
            if (std::holds_alternative<core::BattleRoyaleState>(game.mode_state)) {
                // The battle royale's walls come from its regions' wall grid, not a layout.
                if (regions != nullptr)
                    return regions->is_layout_wall(col, row) ? hashed_wall(set, h)
                                                             : a::OPEN_WALL[0];
                // Without the regions' record, an inner wall on an odd column or row is taken as
                // fallen once the wall drop has begun: (4, 7) gets the open wall while (4, 6)
                // keeps its variant.
                if (game.wall_drop != 0)
                    return (col % 2 != 0 || row % 2 != 0) ? a::OPEN_WALL[0] : hashed_wall(set, h);
                return hashed_wall(set, h);
            }
            if (col % 2 == 0 && row % 2 == 0) return hashed_wall(set, h);
            // A wall standing where the layout has something else was not there at the start, so
            // it gets the open-wall picture. Cells with even column and row skip this lookup.
            const auto here = layout_cell(core::game_map_def(game), col, row);
            if (here && here->kind != core::LayoutKind::Wall) return a::OPEN_WALL[0];
            return hashed_wall(set, h);
        }
        case core::CELL_CRATE:
            if (cell.p0() == core::CRATE_VEIN_GOLD) return a::VEIN_CRATES[(game.tick / 24) % 2];
            return h % 4 == 0 ? set.crate_alt : set.crate;
        case core::CELL_ITEM:
            return item_picture(cell.p0());
        case core::CELL_GOLD:
            return gold_picture(cell.gold_amount());
        case core::CELL_CART: {
            if (const auto* level = std::get_if<core::LevelState>(&game.mode_state)) {
                const core::CampaignLevel* def = core::game_level_def(game);
                const auto* ouro =
                    def != nullptr ? std::get_if<core::ObjOuro>(&def->objective) : nullptr;
                // The pile shows progress towards the objective's amount. For 10 nuggets, 1 to 4
                // banked show the second picture, 5 to 9 the third and 10 the last. A level with
                // another objective falls through to the gold rush total.
                if (ouro != nullptr) {
                    const uint32_t c = level->nuggets_banked;
                    const uint32_t t = ouro->meta;
                    if (c == 0) return a::DEPOSITS[0];
                    if (2 * c < (t > 1 ? t : 1)) return a::DEPOSITS[1];
                    return a::DEPOSITS[c < t ? 2 : 3];
                }
            }
            const uint32_t total = core::gold_rush_deposit_total(game);
            return a::DEPOSITS[total == 0 ? 0 : total < 10 ? 1 : total < 25 ? 2 : 3];
        }
        default:
            return std::nullopt;
    }
}

// With a tile set, the offsets from its base are fixed: track pieces take 0 to 23, the special
// track piece 24 to 27 and vents 28 to 43, each in four variants chosen by the low hash bits.
// Belts, water and cages ignore the set.
std::optional<FloorFrame> floor_tile_variant(const core::GameState& game, int32_t col, int32_t row,
                                             bool use_set, uint64_t set_base) {
    if (!game.in_grid(col, row) || std::holds_alternative<core::BattleRoyaleState>(game.mode_state))
        return std::nullopt;
    const auto feature = core::map_cell_at(game, col, row);
    if (!feature) return std::nullopt;
    const uint32_t h = cell_hash(col, row);
    switch (feature->tag) {
        case core::FeatureTag::Belt: {
            const core::Direction d =
                core::belt_direction_at(game, col, row, belts_reversed_byte(game) != 0);
            // The belt moves one picture every 8 ticks and repeats after 32. Up and left reuse the
            // down and right pictures through the mirror flags.
            const uint32_t phase = (game.tick >> 3) & 3;
            switch (d) {
                case core::Direction::Up:
                    return FloorFrame{a::BELTS[4 + phase], false, true};
                case core::Direction::Down:
                    return FloorFrame{a::BELTS[4 + phase], false, false};
                case core::Direction::Left:
                    return FloorFrame{a::BELTS[phase], true, false};
                case core::Direction::Right:
                    return FloorFrame{a::BELTS[phase], false, false};
                default:
                    return std::nullopt;
            }
        }
        case core::FeatureTag::Track: {
            if (feature->b != 0)
                return FloorFrame{use_set ? set_base + (h & 3) + 24 : a::TRACKS[6]};
            // The layout's mask is up 1, down 2, left 4, right 8; the pieces count left 1,
            // right 2, up 4, down 8.
            const uint8_t m = feature->a;
            // Rearranges the mask's bits to the order the table is indexed by. A track open up and
            // right has mask 9, which becomes 2 + 4 = 6.
            const uint32_t v = ((m & 4) != 0 ? 1u : 0u) | ((m & 8) != 0 ? 2u : 0u) |
                               ((m & 1) != 0 ? 4u : 0u) | ((m & 2) != 0 ? 8u : 0u);
            static constexpr uint8_t PIECE[16] = {1, 1, 1, 1, 0, 3, 5, 1, 0, 2, 4, 1, 0, 0, 0, 0};
            const uint32_t q = PIECE[v];
            return FloorFrame{use_set ? set_base + (h & 3) + 4 * q : a::TRACKS[q]};
        }
        case core::FeatureTag::Water:
            // The hash shifts each cell by 0 to 63 ticks, so neighbouring water need not change at
            // once. A cell with shift 10 first changes at tick 38, then every 48 ticks.
            return FloorFrame{a::WATER[(((h & 63) + game.tick) / 48) % 2]};
        case core::FeatureTag::Vent: {
            const uint32_t d = feature->b & 3;
            return FloorFrame{use_set ? set_base + (h & 3) + 4 * d + 28 : a::VENTS[d]};
        }
        case core::FeatureTag::Cage:
            return FloorFrame{a::CAGE_FLOORS[0]};
        default:
            return std::nullopt;
    }
}

std::optional<uint64_t> wall_neighbour_at(const core::GameState& game, int32_t col, int32_t row) {
    if (!game.in_grid(col, row) || solid(game, col, row) || core::enemy_kind27_at(game, col, row))
        return std::nullopt;
    // Left adds 1, above 2 and the diagonal 4. The table has no entry for an empty mask, hence the
    // minus one: left and above together give 3, entry 2. Neighbours off the grid count as walls.
    uint32_t mask = 0;
    if (casts_shadow(game, col - 1, row)) mask |= 1;
    if (casts_shadow(game, col, row - 1)) mask |= 2;
    if (casts_shadow(game, col - 1, row - 1)) mask |= 4;
    if (mask == 0) return std::nullopt;
    return a::WALL_SHADOWS[mask - 1];
}

// Piece 0 covers the 16 bit and every mix of arms other than the two straight pairs, 4 with 8 and
// 1 with 2, which give pieces 1 and 2. Single bits 2, 1, 8 and 4 give 3, 4, 5 and 6, and an empty
// mask also gives 6. Mask 9, for instance, gives 0.
uint32_t flame_piece(uint8_t m) {
    const bool has1 = (m & 1) != 0, has2 = (m & 2) != 0, has4 = (m & 4) != 0;
    const bool has8 = (m & 8) != 0, has16 = (m & 16) != 0;
    if (has4 && has1) return 0;
    if (has4) {
        if (!has2 && !has8 && !has16) return 6;
        if (has2 || has16) return 0;
        return 1;
    }
    if (has1) {
        if (has8 || has16) return 0;
        return has2 ? 2 : 4;
    }
    if (has16 || (has2 && has8)) return 0;
    if (has2) return 3;
    if (has8) return 5;
    return 6;
}

// Stage 3 is the last 8 ticks, and stages 1 and 2 alternate before that: timer 12 gives 1 and 15
// gives 2. The upper bound leaves the timer's top three values, 65533 to 65535, out of stage 0, so
// they alternate as well.
uint32_t flame_stage(uint16_t t, bool long_flame) {
    if (!long_flame) {
        if (t >= 29 && t <= 65532) return 0;
        return t < 9 ? 3 : 1 + (t / 3) % 2;
    }
    if (t >= 77 && t <= 65532) return 0;
    if (t < 9) return 3;
    // A long flame flickers every 3 ticks from 76 down to 48, then at half that pace until the
    // final stage.
    if (t >= 48 && t <= 76) return 1 + (t / 3) % 2;
    return 1 + (t / 6) % 2;
}

}  // namespace dunavrel_client::render
