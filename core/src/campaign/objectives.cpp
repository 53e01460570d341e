// The objectives of a campaign level: completion tests, the escape gas and the cart.
#include "core/src/campaign/objectives.hpp"

#include <algorithm>
#include <variant>

#include "core/src/campaign/escape_gas.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Compared with >=, so the survival objective passes on the tick the count reaches 300 and also on
// later ticks while the elevator stays active.
constexpr uint16_t ELEVATOR_WAIT_TICKS = 300;

// The bounds test must come before the cell is read. A recorded switch whose cell lies outside the
// grid, or no longer holds a switch, counts as unlit and keeps the whole objective unmet.
bool lit_switch_at(const GameState& game, int32_t x, int32_t y) {
    if (!game.in_grid(x, y)) return false;
    const Cell c = game.cell_at(x, y);
    return c.kind() == CELL_SWITCH && c.p0() == 1;
}

}  // namespace

// Picks the test by the type held in `def.objective`; std::visit needs an overload in Test for
// each objective type, so a new one does not compile until it has its test here. The tests only
// read the game. Outside a campaign level there is no LevelState and the answer is false.
bool objective_met(const GameState& game, const CampaignLevel& def) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return false;
    struct Test {
        const GameState& game;
        const LevelState& level;
        bool operator()(const ObjCacada&) const { return level.enemies.empty(); }
        bool operator()(const ObjChaves&) const { return level.keys_found >= level.keys_total; }
        bool operator()(const ObjInterruptores&) const {
            return std::ranges::all_of(level.switches, [&](const SwitchRecord& s) {
                return lit_switch_at(game, s.x, s.y);
            });
        }
        // A boss level cannot complete through this test.
        bool operator()(const ObjChefe&) const { return false; }
        bool operator()(const ObjResgate&) const {
            // Without the emptiness check a level with no miners would pass at once, as 0 >= 0.
            return !level.miners.empty() && level.miners_delivered >= level.miners.size();
        }
        bool operator()(const ObjSobreviver&) const {
            return level.elevator.active == 1 && level.elevator.ticks >= ELEVATOR_WAIT_TICKS;
        }
        bool operator()(const ObjDemolicao&) const {
            // The total guards against a level that had no targets, where zero remaining cells
            // would otherwise count as a win.
            return level.targets_total > 0 && target_cells(game) == 0;
        }
        bool operator()(const ObjOuro& o) const { return level.nuggets_banked >= o.meta; }
        // Met from the first tick, so the test adds no condition of its own to an escape level.
        bool operator()(const ObjFuga&) const { return true; }
    };
    return std::visit(Test{game, *level}, def.objective);
}

void escape_gas_step(GameState& game) {
    if (!on_campaign_level(game)) return;
    const std::optional<EscapeFront> front = escape_front(game);
    if (!front) return;
    const CampaignLevel* def = game_level_def(game);
    // Relies on a front existing only when the level definition exists and its objective is
    // ObjFuga: the pointer is not tested, and std::get throws on another type.
    const auto& fuga = std::get<ObjFuga>(def->objective);
    // Equality, not >=, so the event goes out on a single tick: with `atraso` 5, on tick 5 *
    // TICKS_PER_SECOND.
    if (game.tick == uint32_t{fuga.atraso} * TICKS_PER_SECOND) {
        game.events.push_back(GameEvent::unit(EventKind::GasAdvancing));
    }
    for (size_t i = 0; i < game.players.size(); ++i) {
        PlayerState& p = game.players[i];
        if (!p.alive) continue;
        if (column_in_gas(*front, cell_of(p.x), game.width)) {
            // `zone_ticks` counts consecutive ticks out of the gas, so one tick inside restarts
            // the wait for breath.
            p.zone_ticks = 0;
            // The old value is kept because breath is unsigned: it is compared before subtracting
            // to avoid a wrap, and again below. From 21 breath falls to 1 and the player goes on;
            // from 20 it reaches 0 and he is downed or killed on the same tick.
            const uint16_t before = p.breath;
            p.breath = before > GAS_BREATH_PER_TICK
                           ? static_cast<uint16_t>(before - GAS_BREATH_PER_TICK)
                           : 0;
            if (before <= GAS_BREATH_PER_TICK) {
                down_or_kill_player(game, p.slot, DeathCauseKind::Gas, 0);
            }
            continue;
        }
        p.zone_ticks = saturating_inc(p.zone_ticks);
        // The comparison is strict, so breath first returns on the 61st clean tick, then by 30 on
        // each further one. The sum is taken in 32 bits, so it cannot wrap before it is capped at
        // BREATH_FULL.
        if (p.zone_ticks > GAS_CLEAN_TICKS) {
            p.breath = static_cast<uint16_t>(
                std::min<uint32_t>(uint32_t{p.breath} + GAS_BREATH_REGAIN, BREATH_FULL));
        }
    }
}

// Each player has a timer towards his next nugget and a run counting the nuggets of the current
// deposit. Both live in LevelState between ticks, so this must run once per tick for BANK_TICKS to
// hold.
void bank_at_cart(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    const CampaignLevel* def = game_level_def(game);
    if (!def || !std::holds_alternative<ObjOuro>(def->objective)) return;
    const std::vector<CellXY> bank = cart_cells(game);
    for (const PlayerState& p : game.players) {
        const uint8_t slot = p.slot;
        if (slot >= level->nuggets_carried.size()) continue;
        const CellXY at{cell_of(p.x), cell_of(p.y)};
        const bool banking = p.alive && !bank.empty() &&
                             std::ranges::find(bank, at) != bank.end() &&
                             level->nuggets_carried[slot] > 0;
        // Counts up from 0 and banks on the eighth tick, so three nuggets take 24 ticks. The
        // decrement cannot go below zero, since `banking` requires a carried nugget.
        if (banking) {
            level->bank_timer[slot] = static_cast<uint8_t>(level->bank_timer[slot] + 1);
            if (level->bank_timer[slot] >= BANK_TICKS) {
                level->bank_timer[slot] = 0;
                --level->nuggets_carried[slot];
                level->nuggets_banked = saturating_inc(level->nuggets_banked);
                level->bank_run[slot] = saturating_inc(level->bank_run[slot]);
                game.events.push_back(GameEvent::gold_banked(slot, level->bank_run[slot]));
            }
            continue;
        }
        // Reached on leaving, on dying and also with nothing left to carry, so a deposit ends by
        // itself on the tick after its last nugget. Partial progress is lost: seven ticks at the
        // cart bank nothing.
        level->bank_timer[slot] = 0;
        if (level->bank_run[slot] > 0) {
            game.events.push_back(GameEvent::deposit_done(slot, level->bank_run[slot]));
        }
        // Cleared after the event has read it, which also keeps DepositDone from being sent again
        // on the next tick.
        level->bank_run[slot] = 0;
    }
}

}  // namespace dunavrel_core
