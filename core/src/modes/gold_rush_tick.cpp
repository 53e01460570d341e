// Gold rush in the tick: picking nuggets up, banking at the cart, cave-ins and spilled gold.
#include "core/src/modes/gold_rush_tick.hpp"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "core/src/modes/gold_rush.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/player_cells.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

// Moves gold between cells, bags and the bank during play. pick_up_gold takes it from a cell into
// a bag, gold_rush banks it and drops cave-in nuggets, and the two spill functions return part of
// a bag to the grid through add_gold_pile. They share the per-slot counters in GoldRushState, the
// gold cells of the grid and the event list. Target and spill choices draw from the game's rng, so
// the order of cell scans and shuffles affects the outcome of a round.
uint8_t nuggets_on(const GameState& game, CellXY c) {
    const Cell cell = game.cell_at(c.x, c.y);
    return cell.kind() == CELL_GOLD ? cell.p0() : 0;
}

// The free-for-gold cells of the 15 x 13 play area, row-major.
std::vector<CellXY> free_gold_cells(const GameState& game) {
    std::vector<CellXY> cells;
    for (int32_t y = 0; y < ARENA_HEIGHT; ++y) {
        for (int32_t x = 0; x < ARENA_WIDTH; ++x) {
            if (cell_free_for_gold(game, x, y)) cells.push_back({x, y});
        }
    }
    return cells;
}

// A nugget is banked after 8 ticks in a row on a bank cell. With 2 in the bag they go in on ticks
// 8 and 16; on tick 17 the bag is empty, so the other branch reports the deposit with a run of 2.
void bank_step(GameState& game, GoldRushState& gold) {
    for (const PlayerState& p : game.players) {
        const uint8_t s = p.slot;
        if (s >= gold.bag.size()) continue;
        if (p.alive && is_bank_cell(cell_of(p.x), cell_of(p.y)) && gold.bag[s] != 0) {
            if (++gold.bank_ticks[s] >= BANK_TICKS_PER_NUGGET) {
                gold.bank_ticks[s] = 0;
                --gold.bag[s];
                ++gold.banked[s];
                gold.bank_run[s] = saturating_inc(gold.bank_run[s]);
                game.events.push_back(GameEvent::gold_banked(s, gold.bank_run[s]));
            }
            continue;
        }
        // Reached when the player is dead, off the bank or out of nuggets. Progress towards the
        // next nugget is lost, and a run is reported once because it is zeroed right after.
        gold.bank_ticks[s] = 0;
        if (gold.bank_run[s] != 0) {
            game.events.push_back(GameEvent::deposit_done(s, gold.bank_run[s]));
        }
        gold.bank_run[s] = 0;
    }
}

// Works in two stages: targets are fixed up to 60 ticks ahead, then the gold lands. A cave-in due
// at 1200 picks its cells at 1140. The mode state must be gold rush, which the caller has checked,
// as the pointer is used without a test.
void cave_in_step(GameState& game) {
    const uint32_t limit = game.time_limit_ticks();
    const uint32_t rush_start = rush_start_tick(limit);
    const bool overtime = game.phase.tag == MatchPhaseTag::Overtime;
    auto* gold = std::get_if<GoldRushState>(&game.mode_state);
    // The flag makes the choice happen once per cave-in; without it each tick of the warning would
    // draw new targets from the rng.
    if (game.tick + CAVE_IN_WARNING_TICKS >= gold->next_cave_in && gold->cave_in_warned == 0) {
        // A cave-in due at or past the time limit gets no targets unless overtime is running, and
        // draws nothing.
        if (gold->next_cave_in >= limit && !overtime) {
            gold->cave_in_targets.clear();
        } else {
            const size_t count = gold->next_cave_in >= rush_start ? 3 : 2;
            std::vector<CellXY> targets = cave_in_cells(game, count);
            gold = std::get_if<GoldRushState>(&game.mode_state);
            gold->cave_in_targets = std::move(targets);
        }
        gold->cave_in_warned = 1;
    }
    if (game.tick < gold->next_cave_in) return;
    const std::vector<CellXY> targets = std::move(gold->cave_in_targets);
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    gold->cave_in_targets.clear();
    for (const CellXY& t : targets) {
        if (!game.in_grid(t.x, t.y)) continue;
        Cell& c = game.cells[cell_index(t.x, t.y, game.width)];
        // The cell may have changed since the warning. Floor becomes a single nugget and a pile
        // below 9 grows by one; anything else swallows the cave-in without an event. Players are
        // not looked at here, so gold can land under one.
        if (c.kind() == CELL_FLOOR) {
            c = Cell::gold(1);
        } else if (c.kind() == CELL_GOLD && c.p0() < PILE_CAPACITY) {
            c = Cell::gold(static_cast<uint8_t>(c.p0() + 1));
        } else {
            continue;
        }
        game.events.push_back(GameEvent::at(EventKind::CaveIn, t.x, t.y));
    }
    gold->cave_in_warned = 0;
    // The result is later than the current tick, so the same cave-in cannot fire again on the next
    // one.
    gold->next_cave_in = next_cave_in_after(game.tick, rush_start);
}

}  // namespace

bool is_bank_cell(int32_t x, int32_t y) {
    for (const CellXY& b : BANK_CELLS) {
        if (b.x == x && b.y == y) return true;
    }
    return false;
}

bool cell_free_for_gold(const GameState& game, int32_t x, int32_t y) {
    // Spills ask about the neighbours of a player's cell, which can lie outside the grid, so this
    // test comes before the cell is read.
    if (!game.in_grid(x, y)) return false;
    const Cell c = game.cell_at(x, y);
    const bool open = c.kind() == CELL_FLOOR || (c.kind() == CELL_GOLD && c.p0() < PILE_CAPACITY);
    return open && !blocking_dynamite_at(game, x, y) && !living_player_at(game, x, y);
}

// Overwrites the cell whatever its kind, so callers must pass floor or gold. The sum is taken as
// int before the cap: 7 nuggets plus 4 leave 9, while the event still reports 4.
void add_gold_pile(GameState& game, int32_t x, int32_t y, uint8_t amount, int32_t from_x,
                   int32_t from_y) {
    if (game.in_grid(x, y)) {
        const uint8_t existing = nuggets_on(game, {x, y});
        const auto total = static_cast<uint8_t>(std::min<int>(existing + amount, PILE_CAPACITY));
        game.cells[cell_index(x, y, game.width)] = Cell::gold(total);
    }
    game.events.push_back(GameEvent::gold_dropped(x, y, from_x, from_y, amount));
}

void pick_up_gold(GameState& game, size_t player) {
    if (player >= game.players.size()) return;
    const PlayerState& p = game.players[player];
    if (!p.standing_on_floor()) return;
    // Gold rush fills its bag; a campaign level of the gold objective its own, uncounted.
    uint8_t* bag = nullptr;
    uint16_t* picked = nullptr;
    if (auto* gold = std::get_if<GoldRushState>(&game.mode_state)) {
        if (p.slot >= gold->bag.size()) return;
        bag = &gold->bag[p.slot];
        picked = &gold->picked[p.slot];
    } else if (auto* level = std::get_if<LevelState>(&game.mode_state)) {
        if (!level_hooks.gold_objective(game)) return;
        if (p.slot >= level->nuggets_carried.size()) return;
        bag = &level->nuggets_carried[p.slot];
    } else {
        return;
    }
    const int32_t x = cell_of(p.x);
    const int32_t y = cell_of(p.y);
    if (!game.in_grid(x, y)) return;
    Cell& c = game.cells[cell_index(x, y, game.width)];
    if (c.kind() != CELL_GOLD) return;
    const uint8_t n = c.p0();
    // A full bag gives 0 space here, as the subtraction would wrap in the cast if the bag were
    // ever above capacity.
    const uint8_t space = *bag >= BAG_CAPACITY ? 0 : static_cast<uint8_t>(BAG_CAPACITY - *bag);
    const uint8_t take = std::min(n, space);
    if (take == 0) return;
    *bag = static_cast<uint8_t>(*bag + take);
    if (picked) *picked = saturating_add(*picked, uint16_t{take});
    // With 8 in the bag and a pile of 5, space and take are 2, the bag reaches 10 and the cell
    // keeps 3. Floor returns only when the whole pile fits.
    c = n <= space ? Cell::floor() : Cell::gold(static_cast<uint8_t>(n - take));
    game.events.push_back(GameEvent::gold_picked(p.slot, take, *bag));
}

// Existing gold piles are not candidates, unlike for spills. With nobody alive every free cell
// counts as far, and with too few free cells the result is shorter than count.
std::vector<CellXY> cave_in_cells(GameState& game, size_t count) {
    std::vector<CellXY> living;
    for (const PlayerState& p : game.players) {
        if (p.alive) living.push_back({cell_of(p.x), cell_of(p.y)});
    }
    std::vector<CellXY> far;
    std::vector<CellXY> near;
    for (int32_t y = 0; y < ARENA_HEIGHT; ++y) {
        for (int32_t x = 0; x < ARENA_WIDTH; ++x) {
            if (!game.in_grid(x, y) || game.cell_at(x, y).kind() != CELL_FLOOR) continue;
            if (blocking_dynamite_at(game, x, y) || living_player_at(game, x, y)) continue;
            bool is_far = true;
            for (const CellXY& l : living) is_far = is_far && manhattan(l, {x, y}) >= 3;
            (is_far ? far : near).push_back({x, y});
        }
    }
    // Both groups are shuffled in full before the cut, so the draws do not depend on count.
    shuffle(game.rng, std::span<CellXY>(far));
    shuffle(game.rng, std::span<CellXY>(near));
    far.insert(far.end(), near.begin(), near.end());
    if (far.size() > count) far.resize(count);
    return far;
}

// Steps to the next multiple of 1200, but never past the rush start, from which steps of 600 are
// counted. With the rush at 9000, tick 1200 gives 2400, 8400 gives 9000 instead of 9600, and 9000
// gives 9600.
uint32_t next_cave_in_after(uint32_t tick, uint32_t rush_start) {
    const uint32_t n = (tick / CAVE_IN_PERIOD + 1) * CAVE_IN_PERIOD;
    if (n < rush_start) return n;
    if (tick < rush_start) return rush_start;
    return rush_start + ((tick - rush_start) / RUSH_CAVE_IN_PERIOD + 1) * RUSH_CAVE_IN_PERIOD;
}

uint32_t gold_rush_deposit_total(const GameState& game) {
    const auto* gold = std::get_if<GoldRushState>(&game.mode_state);
    if (!gold) return 0;
    uint32_t total = 0;
    const size_t n = std::min<size_t>(game.player_count, gold->banked.size());
    for (size_t s = 0; s < n; ++s) total += static_cast<uint32_t>(gold->banked[s]);
    return total;
}

void gold_rush(GameState& game) {
    auto* gold = std::get_if<GoldRushState>(&game.mode_state);
    if (!gold) return;
    bank_step(game, *gold);
    const uint32_t rush_start = rush_start_tick(game.time_limit_ticks());
    // A round no longer than the rush has a rush start of 0; the maximum moves its announcement to
    // tick 1. Comparing for equality keeps it to a single tick.
    if (game.tick == std::max<uint32_t>(rush_start, 1) &&
        game.phase.tag == MatchPhaseTag::Playing) {
        game.events.push_back(GameEvent::unit(EventKind::GoldRushStarted));
    }
    cave_in_step(game);
}

void gold_rush_stun_spill(GameState& game, size_t player) {
    auto* gold = std::get_if<GoldRushState>(&game.mode_state);
    if (!gold || player >= game.players.size()) return;
    const PlayerState& p = game.players[player];
    if (p.slot >= gold->bag.size() || gold->bag[p.slot] == 0) return;
    const int32_t x = cell_of(p.x);
    const int32_t y = cell_of(p.y);
    std::vector<CellXY> candidates;
    for (const Direction d : DIRECTIONS) {
        if (cell_free_for_gold(game, x + dir_dx(d), y + dir_dy(d))) {
            candidates.push_back({x + dir_dx(d), y + dir_dy(d)});
        }
    }
    // With no free neighbour the nugget stays in the bag and the rng is not touched; below is thus
    // never asked to pick from nothing.
    if (candidates.empty()) return;
    const CellXY to = candidates[static_cast<size_t>(below(game.rng, candidates.size()))];
    --gold->bag[p.slot];
    gold->spilled[p.slot] = saturating_inc(gold->spilled[p.slot]);
    add_gold_pile(game, to.x, to.y, 1, x, y);
}

void gold_rush_death_spill(GameState& game, uint8_t slot) {
    auto* gold = std::get_if<GoldRushState>(&game.mode_state);
    if (!gold || !game.has_slot(slot) || slot >= gold->bag.size()) return;
    const uint8_t bag = gold->bag[slot];
    // The odd nugget is spilled: a bag of 7 loses 4 and keeps 3, a bag of 1 loses it. Bag and
    // counter change before any cell is found for the gold.
    const auto spill = static_cast<uint8_t>(bag - bag / 2);
    gold->bag[slot] = static_cast<uint8_t>(bag / 2);
    gold->spilled[slot] = saturating_add(gold->spilled[slot], uint16_t{spill});
    if (spill == 0) return;

    const PlayerState& p = game.players[slot];
    const CellXY victim{cell_of(p.x), cell_of(p.y)};
    std::vector<CellXY> cells = free_gold_cells(game);
    // Shuffling before the distance filter gives the near list its random order too, and ties in
    // the later sort keep it.
    shuffle(game.rng, std::span<CellXY>(cells));
    std::vector<CellXY> near;
    for (const CellXY& c : cells) {
        if (manhattan(c, victim) <= SPILL_REACH) near.push_back(c);
    }

    // What each cell receives, in the order the cells first receive something.
    std::vector<CellXY> order;
    std::vector<uint8_t> given;
    auto give = [&](CellXY c, uint8_t n) {
        for (size_t k = 0; k < order.size(); ++k) {
            if (order[k] == c) {
                given[k] = static_cast<uint8_t>(given[k] + n);
                return;
            }
        }
        order.push_back(c);
        given.push_back(n);
    };
    auto given_to = [&](CellXY c) -> int {
        for (size_t k = 0; k < order.size(); ++k) {
            if (order[k] == c) return given[k];
        }
        return 0;
    };

    int remaining = spill;
    // First pass: one nugget to each empty floor cell in reach, in shuffled order, so the gold
    // spreads out before it piles up.
    for (const CellXY& c : near) {
        if (remaining == 0) break;
        if (game.cell_at(c.x, c.y).kind() != CELL_FLOOR) continue;
        give(c, 1);
        --remaining;
    }
    // Cells beyond the reach are used only when there is no free cell within it.
    std::vector<CellXY>& list = near.empty() ? cells : near;
    if (list.size() >= 2) {
        std::stable_sort(list.begin(), list.end(), [&](CellXY a, CellXY b) {
            return manhattan(a, victim) < manhattan(b, victim);
        });
    }
    // Second pass: the rest fills cells from the nearest outwards. If 5 spill and 3 floor cells
    // are near, each gets 1, and the nearest takes the other 2 and ends with 3.
    for (const CellXY& c : list) {
        if (remaining == 0) break;
        // The grid is not written until the end, so nuggets already promised to a cell must be
        // subtracted as well to stay within 9.
        const int room = PILE_CAPACITY - nuggets_on(game, c) - given_to(c);
        if (room <= 0) continue;
        const int take = std::min(room, remaining);
        give(c, static_cast<uint8_t>(take));
        remaining -= take;
    }
    // Writing after both passes gives each receiving cell a single event with its full amount.
    for (size_t k = 0; k < order.size(); ++k) {
        add_gold_pile(game, order[k].x, order[k].y, given[k], victim.x, victim.y);
    }
}

// The lambda only fits the spill to the hook's signature and ignores the last argument. Banking
// and cave-ins are not hooked here; they run through gold_rush.
constinit const ModeHooks gold_rush_hooks{
    .player_stunned = &gold_rush_stun_spill,
    .player_died = [](GameState& game, uint8_t slot,
                      uint8_t) { gold_rush_death_spill(game, slot); },
};

}  // namespace dunavrel_core
