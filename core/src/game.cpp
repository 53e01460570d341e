// The phase machine of a match: countdown, play, overtime, settling, round over and the end.
#include "core/src/game.hpp"

#include <algorithm>
#include <array>

#include "core/src/results.hpp"
#include "core/src/round_start.hpp"
#include "core/src/teams.hpp"
#include "core/src/tick.hpp"

namespace dunavrel_core {

namespace {

enum class EndCheck { GoOn, Settle, RoundOverNoWinner, Overtime, TimeUp, LevelEnded };

struct EndResult {
    EndCheck check = EndCheck::GoOn;
    OptSlot winner{};  // for TimeUp
};

void copy_inputs(GameState& game) {
    for (PlayerState& p : game.players) p.prev_input = p.input;
}

void count_dead_ticks(GameState& game) {
    for (PlayerState& p : game.players) {
        if (!p.alive) p.dead_ticks = saturating_inc(p.dead_ticks);
    }
}

int count_alive(const GameState& game) {
    int n = 0;
    for (const PlayerState& p : game.players) n += p.alive ? 1 : 0;
    return n;
}

bool pausable(MatchPhaseTag tag) {
    return tag == MatchPhaseTag::Countdown || tag == MatchPhaseTag::Playing ||
           tag == MatchPhaseTag::Overtime || tag == MatchPhaseTag::Settling;
}

// Deathmatch and gold rush: one leader at the limit wins; a tie goes to overtime, which ends
// without a winner 3,600 ticks past the limit.
EndResult leader_end_check(const GameState& game, std::span<const int32_t> scores) {
    const uint32_t limit = game.time_limit_ticks();
    if (game.tick < limit) return {};
    // Only the slots in play lead: an empty slot's 0 would tie a negative score.
    const std::vector<size_t> leaders =
        top_indices(scores.first(std::min<size_t>(game.player_count, scores.size())));
    if (leaders.size() == 1) {
        return {EndCheck::TimeUp, OptSlot::some(static_cast<uint8_t>(leaders[0]))};
    }
    if (game.phase.tag == MatchPhaseTag::Playing) return {EndCheck::Overtime, {}};
    if (game.tick >= limit + OVERTIME_MAX_TICKS) return {EndCheck::TimeUp, OptSlot::none()};
    return {};
}

EndResult end_check(const GameState& game) {
    const uint32_t limit = game.time_limit_ticks();
    return std::visit(
        [&](const auto& m) -> EndResult {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, DeathmatchState>) {
                return leader_end_check(game, m.points);
            } else if constexpr (std::is_same_v<M, GoldRushState>) {
                return leader_end_check(game, m.banked);
            } else if constexpr (std::is_same_v<M, PaintState>) {
                if (game.tick < limit) return {};
                std::array<int32_t, 4> counts{};
                for (size_t i = 0; i < 4; ++i) counts[i] = m.painted_count[i];
                const std::vector<size_t> top = top_indices(
                    std::span<const int32_t>(counts).first(std::min<size_t>(game.player_count, 4)));
                if (top.size() == 1) {
                    return {EndCheck::TimeUp, OptSlot::some(static_cast<uint8_t>(top[0]))};
                }
                return {EndCheck::TimeUp, OptSlot::none()};
            } else if constexpr (std::is_same_v<M, BattleRoyaleState>) {
                const int team_size = m.br_team_size;
                int left = 0;
                int total = 0;
                if (team_size > 1) {
                    left = count_alive_teams(game);
                    total = (game.player_count + team_size - 1) / team_size;
                } else {
                    left = count_alive(game);
                    total = game.player_count;
                }
                if (left <= 1 && total > 1) return {EndCheck::Settle, {}};
                return {};
            } else if constexpr (std::is_same_v<M, LevelState>) {
                if (m.outcome != LevelOutcome::None) return {EndCheck::LevelEnded, {}};
                return {};
            } else {
                const int alive = count_alive(game);
                if (alive == 0 || (alive == 1 && game.players.size() > 1)) {
                    return {EndCheck::Settle, {}};
                }
                if (!game.rules.sudden_death && game.tick >= limit) {
                    return {EndCheck::RoundOverNoWinner, {}};
                }
                return {};
            }
        },
        game.mode_state);
}

void apply_end(GameState& game, EndResult r) {
    switch (r.check) {
        case EndCheck::GoOn:
            return;
        case EndCheck::Settle:
            game.phase = MatchPhase::settling(SETTLING_TICKS);
            return;
        case EndCheck::RoundOverNoWinner:
            game.phase = MatchPhase::round_over(ROUND_OVER_TICKS, OptSlot::none());
            game.events.push_back(GameEvent::round_over(OptSlot::none()));
            return;
        case EndCheck::Overtime:
            game.phase = MatchPhase::overtime();
            game.events.push_back(GameEvent::unit(EventKind::Overtime));
            return;
        case EndCheck::TimeUp:
            game.phase = MatchPhase::ending(ENDING_TICKS, r.winner);
            game.events.push_back(GameEvent::unit(EventKind::TimeUp));
            return;
        case EndCheck::LevelEnded: {
            for (PlayerState& p : game.players) p.moved = false;
            const auto& level = std::get<LevelState>(game.mode_state);
            const bool won = level.outcome == LevelOutcome::Won;
            game.phase = MatchPhase::ending(ENDING_TICKS, won ? OptSlot::some(0) : OptSlot::none());
            game.events.push_back(
                GameEvent::unit(won ? EventKind::LevelCleared : EventKind::LevelFailed));
            return;
        }
    }
}

// The end of the settling ticks: who won the round, or the match.
void decide_settled(GameState& game) {
    if (game.mode == Mode::Classic) {
        OptSlot winner = OptSlot::none();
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
    std::vector<const RoundResult*> first;
    for (const RoundResult& r : results) {
        if (r.placement == 1) first.push_back(&r);
    }
    if (!first.empty()) {
        const uint8_t team = game.players[first[0]->slot].team;
        bool one_team = true;
        for (const RoundResult* r : first)
            one_team = one_team && game.players[r->slot].team == team;
        if (one_team) {
            winner = OptSlot::some(first[0]->slot);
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
    if (game.paused) {
        copy_inputs(game);
        return;
    }
    game.steps += 1;

    MatchPhase& phase = game.phase;
    switch (phase.tag) {
        case MatchPhaseTag::Countdown:
            copy_inputs(game);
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
    game.paused = false;
    game.events.push_back(GameEvent::of_player(EventKind::Resumed, game.paused_by));
    return game.paused_by;
}

void player_quits(GameState& game, uint8_t slot) {
    if (!pausable(game.phase.tag) || !game.has_slot(slot) || !game.players[slot].alive) return;
    kill_player(game, slot, DeathCause{DeathCauseKind::Quit, 0});
}

bool sudden_death_started(const GameState& game) {
    if (game.mode == Mode::Deathmatch || game.mode == Mode::GoldRush || game.mode == Mode::Paint) {
        return false;
    }
    if (!game.rules.sudden_death) return false;
    if (const auto* br = std::get_if<BattleRoyaleState>(&game.mode_state)) {
        const uint32_t end = br->zone_phases.empty() ? 0 : br->zone_phases.back().end;
        return game.tick >= end + 3000;
    }
    return game.tick >= game.time_limit_ticks();
}

}  // namespace dunavrel_core
