// The jaw's bite planning.
#include "core/src/campaign/chefes/mandibula/planner.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/mandibula/mandibula.hpp"
#include "core/src/state/arena.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Each attempt reshuffles the candidates, so a plan that fails on one order may pass on the next.
constexpr int MOST_ATTEMPTS = 8;
// A plan below this size is thrown away, so a move whose celulas is under 3 never gets set up.
constexpr size_t FEWEST_CELLS = 3;
// Sort keys for the candidates: the lowest is picked first.
constexpr uint8_t KEY_PLAYER = 0;
constexpr uint8_t KEY_BELT = 1;
constexpr uint8_t KEY_OTHER = 2;

// Items and gold count as a way out here, although a bite can only mark bare floor.
bool mandibula_walkable(const GameState& game, int32_t col, int32_t row) {
    if (!game.in_grid(col, row)) return false;
    const uint8_t k = game.cell_at(col, row).kind();
    return k == CELL_FLOOR || k == CELL_ITEM || k == CELL_GOLD;
}

bool dynamite_on(const GameState& game, CellXY c) {
    return std::ranges::any_of(game.dynamite, [&](const Dynamite& d) {
        return is_blocking_dynamite(d) && cell_of(d.x) == c.x && cell_of(d.y) == c.y;
    });
}

// The cells a bite may mark: bare floor inside the outer ring, off the jaw's body, with no flame
// burning and no blocking dynamite on them.
std::vector<CellXY> candidates(const GameState& game, const BossState& boss) {
    std::vector<CellXY> out;
    for (int32_t r = 1; r <= game.height - 2; ++r) {
        for (int32_t c = 1; c <= game.width - 2; ++c) {
            if (game.cell_at(c, r).kind() != CELL_FLOOR || boss_body_covers(boss, c, r)) continue;
            if (game.flames[cell_index(c, r, game.width)].burn != 0) continue;
            if (dynamite_on(game, {c, r})) continue;
            out.push_back({c, r});
        }
    }
    return out;
}

// Whether the cell still has a way out once the picked cells are struck.
bool has_free_neighbour(const GameState& game, const BossState& boss, CellXY c,
                        const std::vector<CellXY>& picked) {
    constexpr std::array<CellXY, 4> steps{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    return std::ranges::any_of(steps, [&](CellXY s) {
        const CellXY n{c.x + s.x, c.y + s.y};
        return mandibula_walkable(game, n.x, n.y) && !boss_body_covers(boss, n.x, n.y) &&
               std::ranges::find(picked, n) == picked.end();
    });
}

// Picks greedily from the sorted candidates and may return fewer than celulas, even none; the
// caller judges whether that is enough.
std::vector<CellXY> pick_cells(GameState& game, const BossState& boss, const file::Mordida& bite) {
    std::vector<CellXY> cells = candidates(game, boss);
    // The shuffle must come before the stable sort: the sort then groups by key and keeps the
    // random order inside each group.
    shuffle(game.rng, std::span<CellXY>(cells));
    std::vector<CellXY> targets;
    for (const PlayerState& p : game.players) {
        if (p.standing() && boss_touchable(p)) targets.push_back({cell_of(p.x), cell_of(p.y)});
    }
    // The player test comes first, so a player's cell on a belt still sorts as KEY_PLAYER. The
    // belt test only asks whether there is a belt at all, whichever way it runs.
    const auto key = [&](CellXY c) {
        if (std::ranges::find(targets, c) != targets.end()) return KEY_PLAYER;
        if (bite.esteiras && belt_direction_at(game, c.x, c.y, false) != Direction::None) {
            return KEY_BELT;
        }
        return KEY_OTHER;
    };
    std::ranges::stable_sort(cells, {}, key);
    std::vector<CellXY> picked;
    for (const CellXY c : cells) {
        if (picked.size() >= bite.celulas) break;
        picked.push_back(c);
        // All picks are checked again, not just the new one, because a new cell can take the last
        // way out of an earlier one. In a dead-end corridor A-B-C-D with A marked, B is refused
        // since it is A's only neighbour, while C passes: A and C both still have B.
        const bool fair = std::ranges::all_of(
            picked, [&](CellXY p) { return has_free_neighbour(game, boss, p, picked); });
        if (!fair) picked.pop_back();
    }
    return picked;
}

}  // namespace

bool mandibula_plan_move(GameState& game, BossState& boss, const file::Mordida& bite) {
    // The levers and a bite exclude each other here; the refusal comes before the shuffle, so it
    // uses no random numbers.
    if (jaw_lever_ticks(boss) != 0) return false;
    const BlockedCell body = [&boss](int32_t col, int32_t row) {
        return boss_body_covers(boss, col, row);
    };
    for (int attempt = 0; attempt < MOST_ATTEMPTS; ++attempt) {
        std::vector<CellXY> picked = pick_cells(game, boss, bite);
        if (picked.size() < FEWEST_CELLS) continue;
        if (!boss_move_escape_check(game, {picked, bite.aviso}, body)) continue;
        // The record changes only once the escape check has passed; a failed plan leaves the boss
        // as it was, though game.rng has moved on.
        boss.cells = std::move(picked);
        jaw_bite_ticks(boss) = bite.aviso;
        // The countdown of an earlier bite's marks is dropped because boss.cells now holds the new
        // bite's cells.
        jaw_marks_ticks(boss) = 0;
        game.events.push_back(GameEvent::unit(EventKind::BossAlert));
        return true;
    }
    return false;
}

}  // namespace dunavrel_core
