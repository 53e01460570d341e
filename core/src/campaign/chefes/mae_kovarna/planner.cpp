// The mother of the mine's move planner.
#include "core/src/campaign/chefes/mae_kovarna/planner.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>
#include <variant>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/campaign/enemy_queries.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

namespace {

// Places the mother's attacks. Each picker starts from a list of cells, blocks, lines or lanes,
// shuffles it with game.rng, usually brings those at or near vulnerable players to the front, and
// takes entries greedily under its own spacing rule. The resulting cells then go through
// kovarna_plan_move; a pick that is empty or cannot be escaped gives way to another attempt or the
// next lane, and std::nullopt means that none passed. The pickers change nothing in the game but
// its random state, which moves on even when they fail, so adding or reordering a draw changes
// later random results.
constexpr std::array<CellXY, 4> NEIGHBOURS = {CellXY{0, -1}, CellXY{0, 1}, CellXY{-1, 0},
                                              CellXY{1, 0}};

// The grid test must come first: each_keeps_a_way_off probes neighbours without checking bounds,
// and the && keeps cell_at from being asked about a cell outside.
bool mae_kovarna_walkable(const GameState& game, int32_t col, int32_t row) {
    return game.in_grid(col, row) && is_open_ground(game.cell_at(col, row));
}

bool mae_kovarna_contains(std::span<const CellXY> cells, CellXY c) {
    return std::ranges::find(cells, c) != cells.end();
}

// Whether every picked cell still has a way off that is not itself picked.
bool each_keeps_a_way_off(const GameState& game, const BossState& boss,
                          std::span<const CellXY> picked) {
    // Rechecks the whole pick, not just the newest cell, because a new cell can take the last exit
    // of an earlier one. If (4, 4) is picked and (4, 5) is its one usable neighbour, adding (4, 5)
    // must fail. Diagonal cells do not count as exits.
    return std::ranges::all_of(picked, [&](CellXY c) {
        return std::ranges::any_of(NEIGHBOURS, [&](CellXY d) {
            const CellXY n{c.x + d.x, c.y + d.y};
            return kovarna_cell_usable(game, boss, n.x, n.y) && !mae_kovarna_contains(picked, n);
        });
    });
}

bool belt_cell(const GameState& game, CellXY c) {
    return belt_direction_at(game, c.x, c.y, false) != Direction::None;
}

// With no targets this is the int32_t maximum for any cell, which would make all blocks tie;
// pick_hand_blocks skips its sort in that case.
int32_t nearest_distance(CellXY from, std::span<const CellXY> targets) {
    int32_t best = std::numeric_limits<int32_t>::max();
    for (const CellXY t : targets) best = std::min(best, manhattan(from, t));
    return best;
}

// The last gate of the pickers that work in attempts. The empty test turns "nothing could be
// picked" into a failure, so callers never receive a move without cells.
std::optional<std::vector<CellXY>> accepted(const GameState& game, const BossState& boss,
                                            std::vector<CellXY> cells, uint16_t aviso) {
    if (cells.empty() || !kovarna_plan_move(game, boss, cells, aviso)) return std::nullopt;
    return cells;
}

}  // namespace

// Two boss records can matter here: the one passed in, whose body and hands are tested first, and
// the level's own boss, which answers through its behaviour. A dying level boss no longer blocks
// through the second test, but the body test on the passed record has no such exception. Outside a
// LevelState only the first two tests apply.
bool kovarna_cell_blocked(const GameState& game, const BossState& boss, int32_t col, int32_t row) {
    if (boss_body_covers(boss, col, row)) return true;
    if (kovarna_hand_covers(boss, col, row)) return true;
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return false;
    if (level->boss && level->boss->phase.tag != kovarna_phase::Dying) {
        const BossBehaviour* b = boss_behaviour(game, level->boss->kind);
        if (b && b->covers_cell(*level->boss, col, row)) return true;
    }
    return enemy_kind27_at(game, col, row);
}

bool kovarna_cell_usable(const GameState& game, const BossState& boss, int32_t col, int32_t row) {
    return mae_kovarna_walkable(game, col, row) && !kovarna_cell_blocked(game, boss, col, row);
}

// Two players in one cell give that cell twice, so kovarna_pick_lane counts both of them.
std::vector<CellXY> vulnerable_player_cells(const GameState& game) {
    std::vector<CellXY> out;
    for (const PlayerState& p : game.players) {
        if (p.standing() && p.shield_ticks == 0) out.push_back({cell_of(p.x), cell_of(p.y)});
    }
    return out;
}

// The escape check gets the same blocked test that picking uses, so a cell the planner refuses to
// warn is also reported to it as blocked.
bool kovarna_plan_move(const GameState& game, const BossState& boss, std::span<const CellXY> cells,
                       uint16_t aviso) {
    const BlockedCell blocked = [&](int32_t col, int32_t row) {
        return kovarna_cell_blocked(game, boss, col, row);
    };
    return boss_move_escape_check(game, {cells, aviso}, blocked);
}

std::vector<CellXY> kovarna_base_candidates(const GameState& game, const BossState& boss) {
    std::vector<CellXY> out;
    // Running from 1 to size - 2 leaves out the outer ring: a height of 13 gives rows 1 to 11. A
    // grid narrower or lower than three cells gives an empty list.
    for (int32_t row = 1; row <= game.height - 2; ++row) {
        for (int32_t col = 1; col <= game.width - 2; ++col) {
            if (game.cell_at(col, row).kind() != CELL_FLOOR) continue;
            if (kovarna_cell_blocked(game, boss, col, row)) continue;
            if (entity_at_cell(game, col, row)) continue;
            out.push_back({col, row});
        }
    }
    return out;
}

std::optional<std::vector<CellXY>> scatter_cells(GameState& game, const BossState& boss,
                                                 std::vector<CellXY> candidates, int count,
                                                 uint16_t aviso, bool belt_preference) {
    const std::vector<CellXY> targets = vulnerable_player_cells(game);
    for (int attempt = 0; attempt < KOVARNA_PLAN_ATTEMPTS; ++attempt) {
        shuffle(game.rng, std::span<CellXY>(candidates));
        const bool aimed = attempt < KOVARNA_AIMED_ATTEMPTS;
        // Lower keys first: off a player's cell counts 2, off a belt 1.
        const auto key = [&](CellXY c) {
            int k = 0;
            if (aimed && !mae_kovarna_contains(targets, c)) k += 2;
            if (belt_preference && !belt_cell(game, c)) k += 1;
            return k;
        };
        // Being stable, the sort keeps the shuffled order among equal keys, so the choice within a
        // group stays random. With both preferences on, a player's cell on a belt gets 0, one off
        // a belt 1, another belt cell 2 and the rest 3. Later attempts drop the aim, which gives a
        // pick that failed around the players a chance elsewhere.
        if (aimed || belt_preference) std::ranges::stable_sort(candidates, {}, key);
        std::vector<CellXY> picked;
        for (const CellXY c : candidates) {
            // Compares by value across signedness, so a zero or negative count stops at once
            // instead of turning into a huge unsigned number.
            if (std::cmp_greater_equal(picked.size(), count)) break;
            // The cell is added before the test because it may itself be a neighbour's exit. One
            // that fails is taken back and the search goes on, so the pick can end below count.
            picked.push_back(c);
            if (!each_keeps_a_way_off(game, boss, picked)) picked.pop_back();
        }
        if (auto plan = accepted(game, boss, std::move(picked), aviso)) return plan;
    }
    return std::nullopt;
}

std::optional<std::vector<CellXY>> pick_hand_blocks(GameState& game, const BossState& boss,
                                                    int hands, uint16_t aviso) {
    const auto block_of = [](CellXY b) {
        return std::array<CellXY, 4>{b, CellXY{b.x + 1, b.y}, CellXY{b.x, b.y + 1},
                                     CellXY{b.x + 1, b.y + 1}};
    };
    std::vector<CellXY> blocks;
    // The top-left corner stops at size - 3 so that the block's second row and column still fall
    // inside the ring: with a width of 15, c ends at 12 and the block covers 12 and 13.
    for (int32_t r = 1; r <= game.height - 3; ++r) {
        for (int32_t c = 1; c <= game.width - 3; ++c) {
            if (std::ranges::all_of(block_of({c, r}), [&](CellXY x) {
                    return kovarna_cell_usable(game, boss, x.x, x.y);
                })) {
                blocks.push_back({c, r});
            }
        }
    }
    const std::vector<CellXY> targets = vulnerable_player_cells(game);
    for (int attempt = 0; attempt < KOVARNA_PLAN_ATTEMPTS; ++attempt) {
        shuffle(game.rng, std::span<CellXY>(blocks));
        if (!targets.empty()) {
            // Distance is measured from the block's top-left cell. This sort runs in every
            // attempt, so while there are targets the shuffle only decides between blocks at equal
            // distance.
            std::ranges::stable_sort(blocks, {},
                                     [&](CellXY b) { return nearest_distance(b, targets); });
        }
        std::vector<CellXY> taken;
        for (const CellXY b : blocks) {
            if (std::cmp_greater_equal(taken.size(), hands)) break;
            const bool touches = std::ranges::any_of(taken, [&](CellXY t) {
                // An offset of 2 on one axis means side by side: blocks at 3 and 5 cover 3-4 and
                // 5-6. From 3 on, a free column or row lies between them. This also rules out
                // overlaps and corner contact, so no cell is listed twice.
                return std::abs(t.x - b.x) <= 2 && std::abs(t.y - b.y) <= 2;
            });
            if (!touches) taken.push_back(b);
        }
        std::vector<CellXY> cells;
        for (const CellXY b : taken) {
            for (const CellXY c : block_of(b)) cells.push_back(c);
        }
        if (auto plan = accepted(game, boss, std::move(cells), aviso)) return plan;
    }
    return std::nullopt;
}

std::optional<std::vector<CellXY>> pick_lines(GameState& game, const BossState& boss,
                                              LineOrientation orientation, int count,
                                              uint16_t aviso) {
    const std::vector<CellXY> targets = vulnerable_player_cells(game);
    for (int attempt = 0; attempt < KOVARNA_PLAN_ATTEMPTS; ++attempt) {
        bool columns = true;
        // Only Drawn consumes this draw, once per attempt and before the shuffle; Columns leaves
        // the random state alone here.
        if (orientation == LineOrientation::Drawn) columns = next_u64(game.rng) % 2 == 0;
        std::vector<int32_t> lines;
        const int32_t last = columns ? game.width - 2 : game.height - 2;
        for (int32_t i = 1; i <= last; ++i) lines.push_back(i);
        shuffle(game.rng, std::span<int32_t>(lines));
        if (attempt < KOVARNA_AIMED_ATTEMPTS) {
            // Lines through a vulnerable player come first, and the stable partition keeps the
            // shuffled order within both groups.
            std::ranges::stable_partition(lines, [&](int32_t i) {
                return std::ranges::any_of(targets,
                                           [&](CellXY t) { return (columns ? t.x : t.y) == i; });
            });
        }
        std::vector<int32_t> taken;
        for (const int32_t i : lines) {
            if (std::cmp_greater_equal(taken.size(), count)) break;
            // Taken lines differ by at least 2, so 3 and 5 may go together but 3 and 4 may not; an
            // untaken line always lies between two taken ones.
            if (std::ranges::none_of(taken, [&](int32_t t) { return std::abs(t - i) < 2; })) {
                taken.push_back(i);
            }
        }
        std::vector<CellXY> cells;
        const auto usable = [&](int32_t col, int32_t row) {
            return kovarna_cell_usable(game, boss, col, row);
        };
        // The order of the list differs by orientation: Columns lists one whole line after another
        // in the order taken, Drawn goes row by row over the interior even when it drew columns.
        // Unusable cells are skipped, so a line may have gaps.
        if (orientation == LineOrientation::Columns) {
            for (const int32_t col : taken) {
                for (int32_t row = 1; row <= game.height - 2; ++row) {
                    if (usable(col, row)) cells.push_back({col, row});
                }
            }
        } else {
            for (int32_t row = 1; row <= game.height - 2; ++row) {
                for (int32_t col = 1; col <= game.width - 2; ++col) {
                    const int32_t line = columns ? col : row;
                    if (std::ranges::find(taken, line) != taken.end() && usable(col, row)) {
                        cells.push_back({col, row});
                    }
                }
            }
        }
        if (auto plan = accepted(game, boss, std::move(cells), aviso)) return plan;
    }
    return std::nullopt;
}

std::optional<Lane> kovarna_pick_lane(GameState& game, const BossState& boss, uint16_t aviso) {
    struct Candidate {
        bool vertical;
        int32_t index;
    };
    std::vector<Candidate> lanes;
    // The index is the first of two columns or rows, so it ends at size - 3 to keep the second
    // inside the ring.
    for (int32_t i = 1; i <= game.width - 3; ++i) lanes.push_back({true, i});
    for (int32_t i = KOVARNA_FIRST_LANE_ROW; i <= game.height - 3; ++i) lanes.push_back({false, i});
    shuffle(game.rng, std::span<Candidate>(lanes));
    const std::vector<CellXY> targets = vulnerable_player_cells(game);
    const auto players_in = [&](const Candidate& l) {
        return std::ranges::count_if(targets, [&](CellXY t) {
            if (!l.vertical) return t.y == l.index || t.y == l.index + 1;
            // A column lane warns nothing above KOVARNA_FIRST_LANE_ROW, so a player higher up in
            // the same columns must not count towards it.
            return (t.x == l.index || t.x == l.index + 1) && t.y >= KOVARNA_FIRST_LANE_ROW;
        });
    };
    // Fullest lanes first, with ties left in shuffled order. A lane with nobody in it can still be
    // chosen once the fuller ones fail.
    std::ranges::stable_sort(lanes, std::greater<>{}, players_in);
    int examined = 0;
    for (const Candidate& l : lanes) {
        // Rejected lanes count too, which bounds the number of escape checks. There is no second
        // shuffle: when these lanes fail, the whole choice fails.
        if (examined >= KOVARNA_MOST_LANES) break;
        ++examined;
        std::vector<CellXY> cells;
        const auto add = [&](int32_t col, int32_t row) {
            if (kovarna_cell_usable(game, boss, col, row)) cells.push_back({col, row});
        };
        // A height of 8 is the smallest that leaves a column lane a row to cover, since height - 2
        // is then 6, the first lane row.
        if (l.vertical && game.height >= 8) {
            for (int32_t row = KOVARNA_FIRST_LANE_ROW; row <= game.height - 2; ++row) {
                add(l.index, row);
                add(l.index + 1, row);
            }
        } else if (!l.vertical && game.width >= 3) {
            for (int32_t col = 1; col <= game.width - 2; ++col) {
                add(col, l.index);
                add(col, l.index + 1);
            }
        }
        if (!cells.empty() && kovarna_plan_move(game, boss, cells, aviso)) {
            return Lane{l.vertical, l.index, std::move(cells)};
        }
    }
    return std::nullopt;
}

}  // namespace dunavrel_core
