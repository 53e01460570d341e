// Freed miners: walking, stunning and freeing.
#include "core/src/campaign/miners.hpp"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

#include "core/src/campaign/level.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/src/campaign/level_tick.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Takes each miner from trapped to following to delivered. Freeing gives him a chain number and,
// if nobody is following yet, makes his rescuer the leader. On each tick the followers walk in
// chain order, each after the one ahead, until the leader is next to the exit and they all head
// for it. Flames only pause a follower. The miners, the leader and the freed and delivered counts
// live in the LevelState, so the functions share no other state.
constexpr uint8_t TRAPPED = 0;
constexpr uint8_t FOLLOWING = 1;
constexpr uint8_t DELIVERED = 2;

CellXY miner_cell(const Miner& m) {
    return {cell_of(m.x), cell_of(m.y)};
}

CellXY miner_player_cell(const PlayerState& p) {
    return {cell_of(p.x), cell_of(p.y)};
}

// The path search and the walk share this test, so both agree on what blocks a miner.
bool miner_enterable(const GameState& game, CellXY c) {
    return cell_free_no_flame(game, c.x, c.y);
}

Direction reverse(Direction d) {
    switch (d) {
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
        case Direction::Left:
            return Direction::Right;
        default:
            return Direction::Left;
    }
}

// The direction of the first step of a shortest path from `from` to `goal`; none without one.
std::optional<Direction> first_step(const GameState& game, CellXY from, CellXY goal) {
    // Only the goal must be enterable; the start is not tested, so a miner whose own cell has
    // become blocked can still leave it.
    if (!game.in_grid(from.x, from.y) || !miner_enterable(game, goal)) return std::nullopt;
    const size_t cells = static_cast<size_t>(game.width) * static_cast<size_t>(game.height);
    // The first step that reached each cell; None for cells not reached yet.
    std::vector<Direction> via(cells, Direction::None);
    std::vector<bool> seen(cells, false);
    std::deque<CellXY> queue;
    seen[cell_index(from.x, from.y, game.width)] = true;
    queue.push_back(from);
    while (!queue.empty()) {
        const CellXY c = queue.front();
        queue.pop_front();
        // Only the start cell has None here, so its neighbours record their own direction and
        // later cells inherit it. A path going right, then up, then up reports Right.
        const Direction reached_by = via[cell_index(c.x, c.y, game.width)];
        for (const Direction d : DIRECTIONS) {
            const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
            if (!game.in_grid(n.x, n.y)) continue;
            const size_t i = cell_index(n.x, n.y, game.width);
            if (seen[i] || !miner_enterable(game, n)) continue;
            // Cells are marked when queued, not when taken out, so none is queued twice.
            seen[i] = true;
            via[i] = reached_by == Direction::None ? d : reached_by;
            // Cells are reached in order of distance, so the first arrival is a shortest path;
            // between equal paths the order of DIRECTIONS decides.
            if (n == goal) return via[i];
            queue.push_back(n);
        }
    }
    return std::nullopt;
}

// One follower's walk for the tick. Gives whether it was delivered.
bool miner_walk(const GameState& game, Miner& m, std::optional<CellXY> target, bool homing,
                CellXY exit) {
    int32_t budget = MINER_STEP_UNITS;
    while (budget > 0) {
        const CellXY at = miner_cell(m);
        const int32_t cx = cell_centre(at.x);
        const int32_t cy = cell_centre(at.y);
        // A new heading is chosen only exactly on a cell centre; between centres the miner keeps
        // the one he has.
        if (m.x == cx && m.y == cy) {
            CellXY goal{};
            if (homing) {
                if (at == exit) {
                    m.state = DELIVERED;
                    m.age = 0;
                    return true;
                }
                goal = exit;
            } else {
                // A follower stops on or next to his target, which keeps the chain one cell apart.
                if (!target || manhattan(at, *target) < 2) return false;
                goal = *target;
            }
            if (at == goal) return false;
            const std::optional<Direction> d = first_step(game, at, goal);
            if (!d) return false;
            m.heading = *d;
        }
        const int32_t dx = dir_dx(m.heading);
        const int32_t dy = dir_dy(m.heading);
        // Short of its own centre in the heading's direction: that centre comes first.
        const int32_t ahead = dx != 0 ? (cx - m.x) * dx : (cy - m.y) * dy;
        int32_t sx = cx;
        int32_t sy = cy;
        if (ahead <= 0) {
            const CellXY next{at.x + dx, at.y + dy};
            if (miner_enterable(game, next)) {
                sx = cell_centre(next.x);
                sy = cell_centre(next.y);
            } else {
                // The way ahead has closed, by a flame for instance, so he turns and walks back to
                // the centre of his own cell, where a new path is sought.
                m.heading = reverse(m.heading);
            }
        }
        const int32_t dist = std::abs(sx - m.x) + std::abs(sy - m.y);
        // Units left over carry into the next leg: 5 units from a centre, a budget of 12 leaves 7
        // to walk on with. At least 1 is spent even when the distance is 0, so the loop ends.
        const int32_t spend = std::min(budget, std::max(dist, 1));
        const int32_t moved = std::min(spend, dist);
        m.x += sx > m.x ? moved : sx < m.x ? -moved : 0;
        m.y += sy > m.y ? moved : sy < m.y ? -moved : 0;
        budget -= spend;
    }
    return false;
}

}  // namespace

void miners_walk(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || level->miners.empty()) return;
    const std::optional<CellXY> exit = exit_cells(game);

    std::vector<size_t> followers;
    for (size_t i = 0; i < level->miners.size(); ++i) {
        if (level->miners[i].state == FOLLOWING) followers.push_back(i);
    }
    // Lower chain numbers walk first; equal ones keep their list order.
    std::ranges::stable_sort(followers, {}, [&](size_t i) { return level->miners[i].chain; });

    const auto stands = [&](size_t i) {
        return i < game.players.size() && game.players[i].standing();
    };
    // The leader is replaced only while there are followers and he is no longer standing.
    if (!followers.empty() && !stands(level->miner_leader)) {
        const CellXY first = miner_cell(level->miners[followers.front()]);
        std::optional<size_t> best;
        const auto key = [&](size_t i) {
            const PlayerState& p = game.players[i];
            // Compared in this order: level players first, then the nearest to the first follower,
            // then the lowest index. A level player 9 cells away beats another player 1 cell away.
            return std::tuple{is_level_player(*level, p, i) ? 0 : 1,
                              manhattan(miner_player_cell(p), first), i};
        };
        for (size_t i = 0; i < game.players.size(); ++i) {
            if (!game.players[i].standing()) continue;
            if (!best || key(i) < key(*best)) best = i;
        }
        // With nobody standing the old leader is kept, and no target is set below.
        if (best) level->miner_leader = static_cast<uint8_t>(*best);
    }

    std::optional<CellXY> target;
    bool homing = false;
    if (stands(level->miner_leader)) {
        const CellXY lc = miner_player_cell(game.players[level->miner_leader]);
        target = lc;
        // Once the leader is on or next to the exit, the followers walk to the exit itself instead
        // of after one another.
        homing = exit && manhattan(lc, *exit) < 2;
    }

    uint32_t delivered = 0;
    for (const size_t i : followers) {
        Miner& m = level->miners[i];
        m.age = saturating_inc(m.age);
        // A stun of 120 holds the miner for 120 walks. His cell becomes the target, so those
        // behind queue up at him rather than pass on to the leader.
        if (m.stun > 0) {
            --m.stun;
            target = miner_cell(m);
            continue;
        }
        if (!target || !exit) {
            target.reset();
            continue;
        }
        if (miner_walk(game, m, target, homing, *exit)) {
            ++delivered;
        } else {
            target = miner_cell(m);
        }
    }
    // The miners that were not following when the walk began count their age here.
    for (size_t i = 0; i < level->miners.size(); ++i) {
        // The list taken at the start is used, not the present state: a miner delivered in this
        // walk had his age set to 0 and must not be aged to 1 at once.
        if (std::ranges::find(followers, i) == followers.end()) {
            level->miners[i].age = saturating_inc(level->miners[i].age);
        }
    }
    level->miners_delivered = saturating_cast<uint8_t>(level->miners_delivered + delivered);
    for (uint32_t k = 0; k < delivered; ++k) {
        // Reading the exit is sound here, since a miner is delivered only when there is one.
        game.events.push_back(GameEvent::at(EventKind::MinerDelivered, exit->x, exit->y));
    }
}

void miners_stunned(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    std::vector<size_t> hit;
    for (size_t i = 0; i < level->miners.size(); ++i) {
        const Miner& m = level->miners[i];
        // A stunned miner is passed over, so a flame that keeps burning does not restart the stun;
        // it can stun him again once the stun has run out.
        if (m.state != FOLLOWING || m.stun != 0) continue;
        const CellXY c = miner_cell(m);
        if (!game.in_grid(c.x, c.y)) continue;
        if (game.flames[cell_index(c.x, c.y, game.width)].burn > 0) hit.push_back(i);
    }
    for (const size_t i : hit) {
        Miner& m = level->miners[i];
        m.stun = MINER_STUN_TICKS;
        const CellXY c = miner_cell(m);
        game.events.push_back(GameEvent::at(EventKind::MinerStunned, c.x, c.y));
    }
}

void free_miners(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || level->miners.empty()) return;
    const CampaignLevel* def = game_level_def(game);
    if (!def || !std::holds_alternative<ObjResgate>(def->objective)) return;
    struct Freed {
        size_t miner;
        uint8_t player;
    };
    std::vector<Freed> freed;
    for (size_t i = 0; i < level->miners.size(); ++i) {
        const Miner& m = level->miners[i];
        if (m.state != TRAPPED) continue;
        // One rescuer per miner: the first standing player in player order on his cell.
        for (const PlayerState& p : game.players) {
            if (p.standing() && miner_player_cell(p) == miner_cell(m)) {
                freed.push_back({i, p.slot});
                break;
            }
        }
    }
    for (const Freed& f : freed) {
        level->miners_freed = saturating_inc(level->miners_freed);
        // Tested before this miner starts to follow. If players 1 and 3 free two miners in one
        // tick with nobody following, the first miner makes player 1 the leader and the second
        // finds a follower already there.
        const bool none_following = std::ranges::none_of(
            level->miners, [](const Miner& m) { return m.state == FOLLOWING; });
        if (none_following) level->miner_leader = f.player;
        Miner& m = level->miners[f.miner];
        m.state = FOLLOWING;
        // The running count of freed miners is the place in the chain: the third one freed walks
        // behind the first two.
        m.chain = level->miners_freed;
        m.age = 0;
        const CellXY c = miner_cell(m);
        game.events.push_back(GameEvent::at(EventKind::MinerFreed, c.x, c.y));
    }
}

}  // namespace dunavrel_core
