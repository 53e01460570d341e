// The phase machine of a match: countdown, play, overtime, settling, round over and the end.
#include "core/src/match/step.hpp"

#include <algorithm>
#include <array>

#include "core/src/match/round_start.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/results.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

// Run on steps without play, so that a button held all through a countdown or a pause shows no
// change between `prev_input` and `input` when play begins.
void copy_inputs(GameState& game) {
    for (PlayerState& p : game.players) p.prev_input = p.input;
}

// Shared by pausing and quitting. Ending, RoundOver and MatchOver are left out: by then the result
// is already held in the phase.
bool pausable(MatchPhaseTag tag) {
    return tag == MatchPhaseTag::Countdown || tag == MatchPhaseTag::Playing ||
           tag == MatchPhaseTag::Overtime || tag == MatchPhaseTag::Settling;
}

// The mode state says which mode's end check runs: it reads that state.
EndResult end_check(const GameState& game) {
    return mode_traits(mode_of(game.mode_state)).end_check(game);
}

void apply_end(GameState& game, EndResult r) {
    switch (r.check) {
        case EndCheck::GoOn:
            return;
        case EndCheck::Settle:
            // No winner is named yet. Play goes on through the settling ticks, and the last one
            // standing may still die before `decide_settled` counts.
            game.phase = MatchPhase::settling(SETTLING_TICKS);
            return;
        case EndCheck::RoundOverNoWinner:
            // Skips settling and credits no win; with no winner in the phase, `step_match` starts
            // another round once the ticks run out.
            game.phase = MatchPhase::round_over(ROUND_OVER_TICKS, OptSlot::none());
            game.events.push_back(GameEvent::round_over(OptSlot::none()));
            return;
        case EndCheck::Overtime:
            // Overtime has no tick count of its own. It lasts until a later end check gives
            // something other than GoOn.
            game.phase = MatchPhase::overtime();
            game.events.push_back(GameEvent::unit(EventKind::Overtime));
            return;
        case EndCheck::TimeUp:
            // The winner travels inside the phase and is handed to MatchOver when the ending ticks
            // run out.
            game.phase = MatchPhase::ending(ENDING_TICKS, r.winner);
            game.events.push_back(GameEvent::unit(EventKind::TimeUp));
            return;
        case EndCheck::LevelEnded: {
            // The Ending phase no longer runs the tick of play, so a `moved` flag left set here
            // would stay set throughout it.
            for (PlayerState& p : game.players) p.moved = false;
            const auto& level = std::get<LevelState>(game.mode_state);
            const bool won = level.outcome == LevelOutcome::Won;
            // A won level is credited to slot 0 whoever finished it; a lost one has no winner.
            game.phase = MatchPhase::ending(ENDING_TICKS, won ? OptSlot::some(0) : OptSlot::none());
            game.events.push_back(
                GameEvent::unit(won ? EventKind::LevelCleared : EventKind::LevelFailed));
            return;
        }
    }
}

// The end of the settling ticks: who won the round, or the match.
void decide_settled(GameState& game) {
    if (mode_traits(game.mode).wins_rounds) {
        OptSlot winner = OptSlot::none();
        // If the last two both die while settling, nobody is alive and the round has no winner. A
        // match of one player cannot win a round this way.
        if (count_alive(game) == 1 && game.players.size() > 1) {
            for (PlayerState& p : game.players) {
                if (p.alive) {
                    p.wins = saturating_inc(p.wins);
                    winner = OptSlot::some(p.slot);
                }
            }
        }
        game.phase = MatchPhase::round_over(ROUND_OVER_TICKS, winner);
        game.events.push_back(GameEvent::round_over(winner));
        return;
    }

    const std::vector<RoundResult> results = round_results(game);
    OptSlot winner = OptSlot::none();
    // Holds pointers into `results`, which must stay alive and unchanged while they are used.
    std::vector<const RoundResult*> first;
    for (const RoundResult& r : results) {
        if (r.placement == 1) first.push_back(&r);
    }
    if (!first.empty()) {
        // Several players may share first place. Slots 1 and 3 on the same team still give a
        // winner, but on different teams the match ends without one.
        const uint8_t team = game.players[first[0]->slot].team;
        bool one_team = true;
        for (const RoundResult* r : first)
            one_team = one_team && game.players[r->slot].team == team;
        if (one_team) {
            winner = OptSlot::some(first[0]->slot);
            // A living player is preferred as the named winner: with slots 1 and 3 first and slot
            // 1 dead, slot 3 is named. If all are dead, the first listed stays.
            for (const RoundResult* r : first) {
                if (game.players[r->slot].alive) {
                    winner = OptSlot::some(r->slot);
                    break;
                }
            }
        }
    }
    game.phase = MatchPhase::match_over(winner);
    game.events.push_back(GameEvent::match_over(winner));
}

}  // namespace

void step_match(GameState& game) {
    // A paused match keeps its phase, its tick and its step count; just the inputs are carried
    // over.
    if (game.paused) {
        copy_inputs(game);
        return;
    }
    game.steps += 1;

    MatchPhase& phase = game.phase;
    switch (phase.tag) {
        case MatchPhaseTag::Countdown:
            copy_inputs(game);
            // From 180, the first 179 steps count down to 1 and the 180th switches to play, which
            // runs its first tick on the step after.
            if (phase.ticks > 1) {
                phase.ticks -= 1;
            } else {
                phase = MatchPhase::playing();
                game.events.push_back(GameEvent::round_start(game.round));
            }
            return;
        case MatchPhaseTag::Ending:
            count_dead_ticks(game);
            if (phase.ticks < 2) {
                const OptSlot winner = phase.winner;
                phase = MatchPhase::match_over(winner);
                game.events.push_back(GameEvent::match_over(winner));
            } else {
                phase.ticks -= 1;
            }
            return;
        case MatchPhaseTag::Settling:
            // Play runs whole ticks here, but no end check follows, so a settling match cannot be
            // sent back into settling.
            step_game(game);
            if (game.phase.ticks > 1) {
                game.phase.ticks -= 1;
            } else {
                decide_settled(game);
            }
            return;
        case MatchPhaseTag::RoundOver: {
            count_dead_ticks(game);
            if (phase.ticks >= 2) {
                phase.ticks -= 1;
                return;
            }
            const OptSlot winner = phase.winner;
            // With three wins needed, a round winner on two starts another round and one on three
            // ends the match. The slot is tested before it indexes `players`.
            if (!winner.has_value() || !game.has_slot(winner.slot) ||
                game.players[winner.slot].wins < game.rules.wins_to_match) {
                start_round(game);
            } else {
                phase = MatchPhase::match_over(winner);
                game.events.push_back(GameEvent::match_over(winner));
            }
            return;
        }
        case MatchPhaseTag::MatchOver:
            return;
        case MatchPhaseTag::Playing:
        case MatchPhaseTag::Overtime:
            // The end check must see the finished tick, deaths included, so it runs after it.
            step_game(game);
            apply_end(game, end_check(game));
            return;
    }
}

bool pause_match(GameState& game, uint8_t slot) {
    if (!pausable(game.phase.tag) || game.paused || !game.has_slot(slot)) return false;
    game.paused = true;
    game.paused_by = slot;
    game.events.push_back(GameEvent::of_player(EventKind::Paused, slot));
    return true;
}

std::optional<uint8_t> resume_match(GameState& game) {
    if (!game.paused) return std::nullopt;
    // A running match keeps no pauser, so the state says nothing it does not mean.
    const uint8_t by = game.paused_by;
    game.paused = false;
    game.paused_by = 0;
    game.events.push_back(GameEvent::of_player(EventKind::Resumed, by));
    return by;
}

void player_quits(GameState& game, uint8_t slot) {
    // The pause itself is not tested, so a player can also quit while the match is paused; the end
    // check then waits until it is resumed.
    if (!pausable(game.phase.tag) || !game.has_slot(slot) || !game.players[slot].alive) return;
    kill_player(game, slot, DeathCause{DeathCauseKind::Quit, 0});
}

bool sudden_death_started(const GameState& game) {
    // Both the mode and the match's rules must allow it; the start tick itself already counts as
    // sudden death.
    if (!mode_traits(game.mode).sudden_death || !game.rules.sudden_death) return false;
    return game.tick >= sudden_death_start(game);
}

}  // namespace dunavrel_core
