// The grid and map queries: cells, free tests, tricks' cells, belts and speeds, layout scans.
#include "core/src/state/grid_queries.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/trick_slots.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Answers questions about the live grid, the layout beneath it and the tricks' state, and holds
// two functions that change a cell. The free tests combine ground, resting dynamite, bosses and
// sleeping mimics; the speed functions combine a player's own speed with water, belts and slow
// cells. Functions ending in _next are resumable scans: the caller keeps the index, which moves
// past a cell before that cell is tested, and calls again until nothing comes back. Indexes into
// game cells use the game's width, indexes into a layout use the layout's. The two writers also
// update the props' state where there is one.
int32_t two_thirds(int32_t speed) {
    // Fixed-point multiply by 43692/65536, a hair over two thirds so that multiples of 3 come out
    // exact: 12 gives 8, 11 gives 7. The floor of 5 is the speed of a downed or slow-cursed
    // player, so slowdowns that stack cannot go below it.
    return std::max<int32_t>((speed * 43692) >> 16, 5);
}

// A lift is found by either of its two ends, so both cells lead to the same record.
bool lift_has_end(const CageLift& lift, int32_t x, int32_t y) {
    return (lift.ends[0].x == x && lift.ends[0].y == y) ||
           (lift.ends[1].x == x && lift.ends[1].y == y);
}

}  // namespace

Cell game_cell(const GameState& game, int32_t x, int32_t y) {
    return game.cell_at(x, y);
}

bool is_blocking_dynamite(const Dynamite& d) {
    // Flying, held, trolley-borne and caged sticks do not block the cell they are over.
    return d.kind == DynamiteKind::AtRest || d.kind == DynamiteKind::Sliding ||
           d.kind == DynamiteKind::OnBelt;
}

bool blocking_dynamite_at(const GameState& game, int32_t x, int32_t y) {
    // Positions are fixed point, so a sliding stick blocks just the cell its position falls in.
    for (const Dynamite& d : game.dynamite) {
        if (is_blocking_dynamite(d) && cell_of(d.x) == x && cell_of(d.y) == y) return true;
    }
    return false;
}

bool sleeping_mimic_at(const GameState& game, int32_t x, int32_t y) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    // Enemies live in the level state, so outside a campaign level there is no mimic to find.
    if (!level) return false;
    for (const Enemy& e : level->enemies) {
        if (e.state == ENEMY_STATE_SLEEPING_MIMIC && cell_of(e.x) == x && cell_of(e.y) == y)
            return true;
    }
    return false;
}

// Flames and players are not looked at: a burning cell can still be free. Use free_floor_cell_next
// where fire matters.
bool cell_is_free(const GameState& game, int32_t x, int32_t y) {
    if (!game.in_grid(x, y) || !is_open_ground(game.cell_at(x, y))) return false;
    if (blocking_dynamite_at(game, x, y)) return false;
    return !living_boss_covers(game, x, y) && !sleeping_mimic_at(game, x, y);
}

bool on_outer_ring(const GameState& game, int32_t x, int32_t y) {
    return x == 0 || y == 0 || x == game.width - 1 || y == game.height - 1;
}

// Moves the cell to the opposite edge only when a step in this direction would leave the grid: on
// a grid 15 wide, x 0 going left becomes 14. Otherwise the cell is left untouched and false tells
// the caller that the ordinary step is still to be made.
bool wrap_at_edge(const GameState& game, CellXY& c, Direction dir) {
    if (dir == Direction::Up && c.y == 0) {
        c.y = game.height - 1;
    } else if (dir == Direction::Down && c.y == game.height - 1) {
        c.y = 0;
    } else if (dir == Direction::Left && c.x == 0) {
        c.x = game.width - 1;
    } else if (dir == Direction::Right && c.x == game.width - 1) {
        c.x = 0;
    } else {
        return false;
    }
    return true;
}

// Scans the whole grid by Manhattan distance. With no free cell the given position comes back
// unchanged, so the result is not proof that the cell is free.
CellXY nearest_free_cell(const GameState& game, int32_t x, int32_t y) {
    CellXY best{x, y};
    int32_t best_d = -1;
    for (int32_t cy = 0; cy < game.height; ++cy) {
        for (int32_t cx = 0; cx < game.width; ++cx) {
            if (!cell_is_free(game, cx, cy)) continue;
            const int32_t d = manhattan({cx, cy}, {x, y});
            // The strict comparison keeps the first of equally near cells in row-major order,
            // which makes the result repeatable.
            if (best_d < 0 || d < best_d) {
                best = {cx, cy};
                best_d = d;
            }
        }
    }
    return best;
}

// Stricter than cell_is_free: the cell must be plain floor and must not be burning.
std::optional<CellXY> free_floor_cell_next(const GameState& game, int32_t& index) {
    const int32_t count = game.width * game.height;
    while (index >= 0 && index < count) {
        // Stepping the index before the tests lets a rejected cell be passed by continue and a
        // returned cell be skipped on the next call.
        const int32_t i = index++;
        const auto [x, y] = cell_at_index(static_cast<size_t>(i), game.width);
        if (game.cells[static_cast<size_t>(i)].kind() != CELL_FLOOR) continue;
        if (blocking_dynamite_at(game, x, y)) continue;
        if (game.flames[static_cast<size_t>(i)].burn > 0) continue;
        if (living_boss_covers(game, x, y) || sleeping_mimic_at(game, x, y)) continue;
        return CellXY{x, y};
    }
    return std::nullopt;
}

// The index counts within the rectangle, not the grid: with w 3, index 4 is column 1 of row 1, so
// x0 + 1, y0 + 1.
std::optional<CellXY> cell_rect_next(const GameState& game, int32_t x0, int32_t y0, int32_t w,
                                     int32_t h, int32_t& index) {
    // The width test comes first, as the index is split into column and row by w.
    while (w > 0 && index >= 0 && index < w * h) {
        const CellXY at = cell_at_index(static_cast<size_t>(index++), w);
        const CellXY c{x0 + at.x, y0 + at.y};
        // Parts of the rectangle outside the grid read as walls and are passed over.
        if (game.cell_at(c.x, c.y).kind() == CELL_FLOOR) return c;
    }
    return std::nullopt;
}

// Finds barrels between index and end, both grid indexes with end exclusive. Passing y * width and
// (y + 1) * width scans one row.
std::optional<CellXY> grid_line_next(const GameState& game, int32_t& index, int32_t end) {
    const int32_t count = game.width * game.height;
    // Capped to the grid so that the direct read of cells stays in range.
    end = std::min(end, count);
    while (index >= 0 && index < end) {
        const int32_t i = index++;
        if (game.cells[static_cast<size_t>(i)].kind() == CELL_BARREL) {
            return cell_at_index(static_cast<size_t>(i), game.width);
        }
    }
    return std::nullopt;
}

std::optional<CellXY> row_range_cells_next(int32_t cx, int32_t cy, int32_t& index,
                                           const std::function<bool(int32_t, int32_t)>& test) {
    // Walks the 5 by 5 square around the centre: index 0 is two up and two left, 12 the centre, 24
    // two down and two right.
    while (index >= 0 && index < 25) {
        const int32_t i = index++;
        const int32_t x = cx - 2 + i % 5;
        const int32_t y = cy - 2 + i / 5;
        // Coordinates are not clipped to a grid, so the test must cope with cells outside it.
        if (test(x, y)) return CellXY{x, y};
    }
    return std::nullopt;
}

// False only for an end of a cage lift while the Gaiolas trick runs; other cells, and games
// without that trick or its state, give true.
bool special_map_cell(const GameState& game, int32_t x, int32_t y) {
    if (!mode_traits(game.mode).layout_features || !runs_trick(game, ArenaIndex::Gaiolas)) {
        return true;
    }
    const auto* cages = trick_slot<CagesState>(game);
    if (!cages) return true;
    for (const CageLift& lift : cages->lifts) {
        if (lift_has_end(lift, x, y)) return false;
    }
    return true;
}

LiftReady cage_lift_ready(const GameState& game, int32_t x, int32_t y) {
    if (!mode_traits(game.mode).layout_features) return {};
    const auto feature = map_cell_at(game, x, y);
    if (!feature || feature->tag != FeatureTag::Cage) return {};
    const auto* cages = trick_slot<CagesState>(game);
    if (!cages) return {};
    for (size_t i = 0; i < cages->lifts.size(); ++i) {
        const CageLift& lift = cages->lifts[i];
        if (!lift_has_end(lift, x, y)) continue;
        const bool ready = lift.state == CageLoad::Idle && lift.cooldown == 0 && !lift.broken;
        // The index is given even when the lift is not ready, so the caller can tell which lift it
        // is.
        return {ready, i};
    }
    return {};
}

std::optional<LiftView> lift_state_at(const GameState& game, int32_t x, int32_t y) {
    const auto* cages = trick_slot<CagesState>(game);
    if (!cages) return std::nullopt;
    for (const CageLift& lift : cages->lifts) {
        if (!lift_has_end(lift, x, y)) continue;
        // View codes: 0 idle, 1 first ride timer running at the origin end, 2 otherwise in use, 3
        // cooling down, 4 broken. Codes 1 and 3 carry the ticks. Broken is tested first and so
        // hides a cooldown or a ride.
        if (lift.broken) return LiftView{4, 0};
        if (lift.state == CageLoad::Idle) {
            return lift.cooldown > 0 ? LiftView{3, lift.cooldown} : LiftView{0, 0};
        }
        // Only the end the ride started from shows the timer; the other end shows 2 during the
        // same ride.
        if (lift.origin.x == x && lift.origin.y == y && lift.ride_a > 0) {
            return LiftView{1, lift.ride_a};
        }
        return LiftView{2, 0};
    }
    return std::nullopt;
}

bool soaked_list_contains(const GameState& game, int32_t dynamite_id) {
    auto has = [&](const TrickState& t) {
        const auto* w = std::get_if<WaterState>(&t);
        return w && std::find(w->soaked.begin(), w->soaked.end(), dynamite_id) != w->soaked.end();
    };
    // The arena's own trick and an added module each keep their own water state, so both lists are
    // searched.
    return has(game.map) || (game.module_map && has(*game.module_map));
}

Direction belt_direction_at(const GameState& game, int32_t x, int32_t y, bool reversed) {
    const LayoutFeature feature = map_feature_at(game, x, y);
    if (feature.tag != FeatureTag::Belt) return Direction::None;
    // A wall standing on a belt cell stops it from counting as a belt.
    if (game.cell_at(x, y).kind() == CELL_WALL) return Direction::None;
    // The layout stores both directions per belt cell, so reversing picks the other field instead
    // of turning the direction round.
    return static_cast<Direction>(reversed ? feature.b : feature.a);
}

bool belts_reversed(const GameState& game) {
    const auto* belts = trick_slot<BeltsState>(game);
    return belts && belts->reversed;
}

// A step crosses two half cells, so the belt under the start and the one under the target each
// count for their half.
int32_t move_step_ticks(const GameState& game, int32_t x, int32_t y, Direction dir,
                        int32_t ticks_per_cell) {
    const bool reversed = belts_reversed(game);
    const Direction here = belt_direction_at(game, x, y, reversed);
    const Direction next = belt_direction_at(game, x + dir_dx(dir), y + dir_dy(dir), reversed);
    return belt_step_ticks(here, next, dir, ticks_per_cell);
}

int32_t belt_step_ticks(Direction here, Direction next, Direction dir, int32_t ticks_per_cell) {
    // At least 1, since the rate below is divided by it.
    const int32_t b = std::max<int32_t>(ticks_per_cell, 1);
    // Without belts the exact tick count is returned; going through the rounded rate could change
    // it.
    if (here == Direction::None && next == Direction::None) return b;
    // Units per tick, rounded to nearest by adding half the divisor.
    const int32_t q = (CELL_UNITS + b / 2) / b;
    auto half = [&](Direction belt) {
        int32_t rate = q;
        // A belt along the move adds 8 to the rate, one against it takes 8 away, and a crossing
        // belt changes nothing: a rate of 20 becomes 28, 12 or stays 20.
        if (belt != Direction::None) {
            if (belt == dir)
                rate += 8;
            else if (belt == opposite(dir))
                rate -= 8;
        }
        // A belt as fast as the player or faster would give a zero or negative rate, so that half
        // takes a fixed 120 ticks instead of dividing by it.
        if (rate <= 0) return 120;
        // Rounded up, so the half cell is fully crossed when the ticks have run out.
        return (HALF_CELL + rate - 1) / rate;
    };
    return half(here) + half(next);
}

int32_t player_base_speed(const PlayerState& p) {
    // Order matters: being downed beats either curse, and a curse replaces the speed pickups
    // rather than adding to them. Uncursed, a speed of 3 gives 17.
    if (p.downed()) return 5;
    if (p.curse == CurseKind::Slow) return 5;
    if (p.curse == CurseKind::Fast) return 32;
    return 11 + 2 * p.speed;
}

int32_t player_speed_at(const GameState& game, const PlayerState& p) {
    int32_t speed = player_base_speed(p);
    const int32_t cx = cell_of(p.x);
    const int32_t cy = cell_of(p.y);
    if (map_feature_at(game, cx, cy).tag == FeatureTag::Water) {
        if (static_cast<uint8_t>(game.arena) == static_cast<uint8_t>(ArenaIndex::Alagada)) {
            speed = two_thirds(speed);
        }
        // The arena and the module slow separately, so water with both set to Alagada slows twice:
        // 17 becomes 11, then 7.
        if (game.module == ArenaIndex::Alagada) speed = two_thirds(speed);
    }
    if (const auto* level = std::get_if<LevelState>(&game.mode_state)) {
        // The timer list may be shorter than the slots, so the slot is checked before indexing.
        bool slow = p.slot < level->slow_timers.size() && level->slow_timers[p.slot] > 0;
        for (const SlowCell& s : level->slow_cells) {
            slow = slow || (s.x == cx && s.y == cy && s.ticks_left > 0);
        }
        // A running timer and a slow cell together still slow only once.
        if (slow) speed = two_thirds(speed);
    }
    return speed;
}

std::vector<VentCell> active_vents(const GameState& game) {
    std::vector<VentCell> out;
    if (!mode_traits(game.mode).layout_features) return out;
    const Layout& layout = game_map_def(game);
    // The tags are read in place, one byte each: a copy of the whole three-byte record per cell
    // stalled on its own store.
    const LayoutFeature* f = layout.features.data();
    for (int32_t y = 0; y < layout.height; ++y) {
        // The pointer moves in the loop header so that continue keeps it in step with x and y.
        for (int32_t x = 0; x < layout.width; ++x, ++f) {
            if (f->tag != FeatureTag::Vent || game.cell_at(x, y).kind() == CELL_WALL) continue;
            out.push_back({{x, y}, static_cast<Direction>(f->b), f->a});
        }
    }
    return out;
}

// The whole layout cell must match, its value as well as its kind.
std::optional<CellXY> equal_cells_next(const Layout& layout, LayoutCell cell, int32_t& index) {
    const int32_t count = layout.width * layout.height;
    while (index >= 0 && index < count) {
        const int32_t i = index++;
        if (layout.cells[static_cast<size_t>(i)] == cell) {
            return cell_at_index(static_cast<size_t>(i), layout.width);
        }
    }
    return std::nullopt;
}

std::vector<CellXY> cells_equal_to(const Layout& layout, LayoutCell cell) {
    std::vector<CellXY> out;
    int32_t index = 0;
    while (const auto c = equal_cells_next(layout, cell, index)) out.push_back(*c);
    return out;
}

// Collects the 3 by 3 block with its centre, clipped to the layout. It reads the layout, so walls
// placed during the round are not noticed.
std::vector<CellXY> non_wall_cells(const Layout& layout, int32_t x, int32_t y) {
    std::vector<CellXY> out;
    for (int32_t cy = y - 1; cy <= y + 1; ++cy) {
        for (int32_t cx = x - 1; cx <= x + 1; ++cx) {
            if (cx < 0 || cy < 0 || cx >= layout.width || cy >= layout.height) continue;
            if (layout.cells[cell_index(cx, cy, layout.width)].kind != LayoutKind::Wall) {
                out.push_back({cx, cy});
            }
        }
    }
    return out;
}

std::vector<CellXY> prop_cells(const Layout& layout) {
    return cells_equal_to(layout, LayoutCell{LayoutKind::Prop, 0});
}

std::vector<CellXY> vent_cells(const Layout& layout) {
    std::vector<CellXY> out;
    for (int32_t i = 0; i < layout.width * layout.height; ++i) {
        // Only the kind is compared, unlike prop_cells, so vents are found whatever value they
        // carry.
        if (layout.cells[static_cast<size_t>(i)].kind == LayoutKind::Vent) {
            out.push_back(cell_at_index(static_cast<size_t>(i), layout.width));
        }
    }
    return out;
}

int target_cells(const GameState& game) {
    int n = 0;
    for (const CellXY c : cells_equal_to(game_map_def(game), LayoutCell{LayoutKind::Target, 0})) {
        // Targets come from the layout but crates from the live grid, so the count follows crates
        // as they move or break.
        n += game.cell_at(c.x, c.y).kind() == CELL_CRATE ? 1 : 0;
    }
    return n;
}

std::optional<CellXY> layout_cart_cells(const GameState& game) {
    if (!on_campaign_level(game)) return std::nullopt;
    int32_t index = 0;
    // The index is local and starts at 0, so this gives the first cart in row-major order.
    return equal_cells_next(game_map_def(game), LayoutCell{LayoutKind::Cart, 0}, index);
}

int open_cell_count(const Layout& layout) {
    int n = 0;
    for (const LayoutCell c : layout.cells) {
        n += (c.kind != LayoutKind::Wall && c.kind != LayoutKind::Crystal &&
              c.kind != LayoutKind::Lever)
                 ? 1
                 : 0;
    }
    return n;
}

std::optional<CellXY> next_spawn_char_cell(std::span<const std::u32string> rows,
                                           std::span<const CellXY> cells,
                                           std::span<const CellXY> taken, size_t& index) {
    while (index < cells.size()) {
        const CellXY c = cells[index++];
        // Rows may differ in length, so x is checked against its own row, and only after y is
        // known to name one.
        if (c.y < 0 || static_cast<size_t>(c.y) >= rows.size() || c.x < 0 ||
            static_cast<size_t>(c.x) >= rows[static_cast<size_t>(c.y)].size()) {
            continue;
        }
        const char32_t ch = rows[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)];
        // Only the characters 1 to 4 mark a spawn.
        if (ch < U'1' || ch > U'4') continue;
        if (std::find(taken.begin(), taken.end(), c) != taken.end()) continue;
        return c;
    }
    return std::nullopt;
}

// Turns plain floor into an empty crate and marks it as rubble for the props trick; other cells
// are left alone.
void fill_cell(GameState& game, int32_t x, int32_t y) {
    if (!game.in_grid(x, y) || game.cell_at(x, y).kind() != CELL_FLOOR) return;
    const size_t i = cell_index(x, y, game.width);
    game.cells[i] = Cell::empty_crate();
    if (auto* props = trick_slot<PropsState>(game)) props->set_rubble(i, true);
}

void clear_cell_kind13(GameState& game, int32_t x, int32_t y) {
    if (!game.in_grid(x, y) || game.cell_at(x, y).kind() != CELL_PROP) return;
    const size_t i = cell_index(x, y, game.width);
    game.cells[i] = Cell::floor();
    if (auto* props = trick_slot<PropsState>(game)) {
        // A hit record left behind would make bot_cell_hazards ignore a prop that later stands
        // here again.
        std::erase_if(props->hit, [&](const HitProp& h) { return h.x == x && h.y == y; });
        props->set_rubble(i, false);
        props->rebuild.push_back({x, y, 1800});
    }
}

std::optional<CellHazard> bot_cell_hazards(const GameState& game, int32_t x, int32_t y,
                                           uint32_t c) {
    if (!game.in_grid(x, y)) return std::nullopt;
    const uint8_t kind = game.cell_at(x, y).kind();
    // A barrel endangers its own cell at a single moment: c of 10 gives 31 for both ends.
    if (kind == CELL_BARREL) return CellHazard{{{x, y}}, true, c + 21, c + 21};
    if (kind == CELL_PROP) {
        const auto* props = trick_slot<PropsState>(game);
        if (!props) return std::nullopt;
        for (const HitProp& h : props->hit) {
            // A prop already hit is not reported again.
            if (h.x == x && h.y == y) return std::nullopt;
        }
        // An unhit prop endangers the non-wall cells around it over a span: c of 10 gives 76 to
        // 80.
        return CellHazard{non_wall_cells(game_map_def(game), x, y), false, c + 66, c + 70};
    }
    return std::nullopt;
}

std::optional<StampPiece> stamp_placements(std::span<const StampPiece> candidates, CellXY target,
                                           std::span<const CellXY> excluded,
                                           const std::function<bool(int32_t, int32_t)>& test) {
    auto ok_cell = [&](CellXY c) {
        // Both cells of a piece must pass the test and stay clear of the excluded list.
        return test(c.x, c.y) && std::find(excluded.begin(), excluded.end(), c) == excluded.end();
    };
    // Distance is measured from the first cell only, so the second has no say in the choice.
    auto dist = [&](const StampPiece& p) { return manhattan(p.a, target); };
    std::optional<StampPiece> chosen;
    for (const StampPiece& p : candidates) {
        if (!ok_cell(p.a) || !ok_cell(p.b)) continue;
        if (!chosen) {
            if (p.param != 255) chosen = p;
            continue;
        }
        // The strict comparison lets the earlier candidate win a tie, so candidate order matters.
        if (dist(p) < dist(*chosen)) chosen = p;
    }
    if (!chosen || chosen->param == 255) return std::nullopt;
    return chosen;
}

}  // namespace dunavrel_core
