// The route search: breadth-first legs over the game grid, up, down, left, right.
#include "core/src/campaign/check/route.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/src/campaign/level.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Builds the set of cells a player would walk to finish a campaign game from its present state.
// The objective cells are collected first; then repeated breadth-first legs go to the nearest one
// left, each leg starting where the last one ended. The exits are searched from the final standing
// cell. Nothing here changes the game, and the walking order is lost at the end because the cells
// are sorted to remove repeats.
constexpr auto KEY = static_cast<uint8_t>(ItemKind::Key);

// Crates are not in this list, so a leg passes straight through them as if they were already open.
bool blocks_route(Cell c) {
    const uint8_t k = c.kind();
    return k == CELL_WALL || k == CELL_CART || k == CELL_CRYSTAL || k == CELL_LEVER ||
           k == CELL_SWITCH;
}

// The grid test comes first so that cell_at is asked only about cells inside the grid.
bool solid_target(const GameState& game, CellXY t) {
    return !game.in_grid(t.x, t.y) || blocks_route(game.cell_at(t.x, t.y));
}

// A key counts in three forms: as an item cell, as the parameter of a kind 0 cell, and as the
// content of a crate.
bool holds_key(Cell c) {
    return (c.kind() == CELL_ITEM && c.p0() == KEY) || (c.kind() == 0 && c.p0() == KEY) ||
           (c.kind() == CELL_CRATE && c.crate_tag() == CRATE_ITEM && c.crate_value() == KEY);
}

// One breadth-first search from `from`, ending at the first dequeued cell that `goal` accepts;
// gives the path from `from` to it, both ends included, or none when the queue runs dry.
template <class Goal>
std::optional<std::vector<CellXY>> check_search(const GameState& game, CellXY from, Goal goal) {
    const size_t n = game.cells.size();
    std::vector<uint8_t> seen(n, 0);
    std::vector<int32_t> before(n, -1);
    std::vector<CellXY> queue;
    queue.reserve(n);
    queue.push_back(from);
    // Cells are marked when queued, not when taken out, so none enters the queue twice and the
    // reserved size is enough. The start must lie in the grid; its own kind is not tested.
    seen[cell_index(from.x, from.y, game.width)] = 1;
    for (size_t head = 0; head < queue.size(); ++head) {
        const CellXY c = queue[head];
        // The start is tested too, so a goal already met gives a path of one cell. Cells leave the
        // queue in order of distance, which makes the first accepted one a nearest one.
        if (goal(c)) {
            std::vector<CellXY> path{c};
            // Only the start still has -1 here, which ends the walk back. With a width of 10,
            // index 23 is cell (3, 2).
            for (int32_t i = before[cell_index(c.x, c.y, game.width)]; i >= 0;
                 i = before[static_cast<size_t>(i)]) {
                path.push_back({i % game.width, i / game.width});
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (const Direction d : DIRECTIONS) {
            const CellXY next{c.x + dir_dx(d), c.y + dir_dy(d)};
            if (!game.in_grid(next.x, next.y)) continue;
            const size_t i = cell_index(next.x, next.y, game.width);
            if (seen[i] != 0 || blocks_route(game.cells[i])) continue;
            seen[i] = 1;
            before[i] = static_cast<int32_t>(cell_index(c.x, c.y, game.width));
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

void add_gold_targets(const GameState& game, std::vector<CellXY>& out) {
    const CampaignLevel* level = game_level_def(game);
    if (!level) return;
    const auto* gold = std::get_if<ObjOuro>(&level->objective);
    if (!gold) return;
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            if (game.cell_at(x, y).kind() == CELL_GOLD) out.push_back({x, y});
        }
    }
    // std::get throws when the mode state is another type; route_targets has already ruled that
    // out before calling. Gold piles are listed even once the quota is met, the carts only below
    // it.
    const auto& state = std::get<LevelState>(game.mode_state);
    if (state.nuggets_banked >= gold->meta) return;
    const Layout& layout = game_map_def(game);
    for (size_t i = 0; i < layout.cells.size(); ++i) {
        if (layout.cells[i].kind != LayoutKind::Cart) continue;
        out.push_back({static_cast<int32_t>(i % static_cast<size_t>(layout.width)),
                       static_cast<int32_t>(i / static_cast<size_t>(layout.width))});
    }
}

}  // namespace

bool route_reaches(const GameState& game, CellXY from, CellXY target) {
    if (!solid_target(game, target)) return from == target;
    // Exactly one step along one axis: a diagonal neighbour is at distance 2 and does not reach
    // the target.
    return std::abs(from.x - target.x) + std::abs(from.y - target.y) == 1;
}

std::vector<CellXY> route_targets(const GameState& game) {
    std::vector<CellXY> out;
    const auto* state = std::get_if<LevelState>(&game.mode_state);
    if (!state) return out;
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            if (holds_key(game.cell_at(x, y))) out.push_back({x, y});
        }
    }
    for (const SwitchRecord& s : state->switches) out.push_back({s.x, s.y});
    for (const Miner& m : state->miners) {
        if (m.state == 0) out.push_back({cell_of(m.x), cell_of(m.y)});
    }
    if (state->targets_total > 0) {
        const Layout& layout = game_map_def(game);
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            if (layout.cells[i].kind != LayoutKind::Target) continue;
            const CellXY c{static_cast<int32_t>(i % static_cast<size_t>(layout.width)),
                           static_cast<int32_t>(i / static_cast<size_t>(layout.width))};
            // A target cell whose crate is gone is already done, so it is left out.
            if (game.in_grid(c.x, c.y) && game.cell_at(c.x, c.y).kind() == CELL_CRATE) {
                out.push_back(c);
            }
        }
    }
    add_gold_targets(game, out);
    return out;
}

std::vector<CellXY> route_cells(const GameState& game) {
    if (game.spawns.empty() || !game.in_grid(game.spawns.front().x, game.spawns.front().y)) {
        return {};
    }
    const CellXY start = game.spawns.front();
    std::vector<CellXY> remaining = route_targets(game);
    std::vector<CellXY> last;  // carts and switches, which the legs only stand beside
    // Copied now because the loop below erases targets from the list as they are reached, and no
    // leg would put these blocking cells on the route.
    for (const CellXY& t : remaining) {
        if (!game.in_grid(t.x, t.y)) continue;
        const uint8_t k = game.cell_at(t.x, t.y).kind();
        if (k == CELL_CART || k == CELL_SWITCH) last.push_back(t);
    }

    std::vector<CellXY> route{start};
    CellXY at = start;
    // Each leg ends on a cell that reaches at least one target, so the list shrinks every round
    // and the loop ends. On open ground from (2, 2), a cart at (2, 4) goes before a key at (5, 2):
    // standing beside the cart takes 1 step, the key 3. When no target left can be reached, the
    // rest are dropped.
    while (!remaining.empty()) {
        const auto reaches_any = [&](CellXY c) {
            return std::ranges::any_of(remaining,
                                       [&](CellXY t) { return route_reaches(game, c, t); });
        };
        const std::optional<std::vector<CellXY>> leg = check_search(game, at, reaches_any);
        if (!leg) break;
        route.insert(route.end(), leg->begin(), leg->end());
        at = leg->back();
        std::erase_if(remaining, [&](CellXY t) { return route_reaches(game, at, t); });
    }

    if (game.mode != Mode::BattleRoyale) {
        const Layout& layout = game_map_def(game);
        const auto* state = std::get_if<LevelState>(&game.mode_state);
        const bool alt_open = state && state->alt_exit_revealed != 0;
        for (size_t i = 0; i < layout.cells.size() && i < layout.features.size(); ++i) {
            const LayoutKind k = layout.cells[i].kind;
            if (k != LayoutKind::Exit && k != LayoutKind::AltExit) continue;
            const LayoutFeature f = layout.features[i];
            // An exit with the lowest bit of its parameter set counts only once the alternative
            // exit is revealed.
            if (f.tag != FeatureTag::Exit || ((f.a & 1) != 0 && !alt_open)) continue;
            const CellXY exit{static_cast<int32_t>(i % static_cast<size_t>(layout.width)),
                              static_cast<int32_t>(i / static_cast<size_t>(layout.width))};
            // Every exit is searched from the same cell, since `at` does not move here; an exit
            // with no way to it adds nothing.
            const auto path = check_search(game, at, [&](CellXY c) { return c == exit; });
            if (path) route.insert(route.end(), path->begin(), path->end());
        }
    }

    route.insert(route.end(), last.begin(), last.end());
    // Consecutive legs repeat the cell where they meet and may cross, and unique removes only
    // adjacent repeats, so the sort must come first.
    std::stable_sort(route.begin(), route.end());  // by column, then row
    route.erase(std::unique(route.begin(), route.end()), route.end());
    return route;
}

}  // namespace dunavrel_core
