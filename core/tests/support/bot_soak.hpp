// Matches played by bots alone, watched for bots that stand still while their goal is in
// reach.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/bots/bot_profile.hpp"
#include "core/src/bots/bot_route.hpp"
#include "core/src/bots/cell_tests.hpp"
#include "core/src/bots/dynamite_forecast.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/src/bots/threat_sources.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core::testing {

// Four seconds on one cell while free to think, with the goal elsewhere and reachable.
inline constexpr uint32_t STUCK_TICKS = 240;

// The short rules of the soak: 60 s rounds, two wins to the match, all bots of one level.
// Sudden death ends a classic round that the time limit would leave drawn.
inline TestMatch bot_match(Mode mode, ArenaIndex arena, BotLevel level, uint64_t seed) {
    TestMatch m;
    m.mode = mode;
    m.arena = arena;
    m.players = 4;
    m.bots = 4;
    m.seed = seed;
    m.rules.time_secs = 60;
    m.rules.wins_to_match = 2;
    m.rules.bot_level = level;
    m.rules.sudden_death = true;
    return m;
}

struct SoakReport {
    uint32_t steps = 0;
    bool match_over = false;
    bool winner = false;
    int rounds = 0;
    bool overtime = false;  // some round went to overtime
    int bombs = 0;
    std::string stuck;  // the first stuck bot, described; empty when none
};

// Watches every bot from tick to tick.
class StuckWatch {
  public:
    explicit StuckWatch(size_t players) : cell_(players), ticks_(players, 0) {}

    // After a step: gives a description of the first bot stuck for STUCK_TICKS, else "".
    std::string check(const GameState& g) {
        // What threatens every bot alike and the dynamite's forecast are built once a step, for
        // the first bot that needs them.
        std::optional<Senses> shared;
        for (size_t i = 0; i < g.players.size(); ++i) {
            const PlayerState& p = g.players[i];
            const CellXY own{cell_of(p.x), cell_of(p.y)};
            // Only a bot that has not left its cell needs its route looked at.
            if (own != cell_[i] || !watched(g, i, own, shared)) {
                ticks_[i] = 0;
                cell_[i] = own;
                continue;
            }
            if (++ticks_[i] >= STUCK_TICKS) {
                return "slot " + std::to_string(i) + " on (" + std::to_string(own.x) + ", " +
                       std::to_string(own.y) + ") goal kind " +
                       std::to_string(p.bot_memory.goal.kind) + " at (" +
                       std::to_string(p.bot_memory.goal.col) + ", " +
                       std::to_string(p.bot_memory.goal.row) + ") tick " + std::to_string(g.tick);
            }
        }
        return {};
    }

  private:
    struct Senses {
        explicit Senses(const GameState& g) : threats(bot_independent_threats(g)), forecast(g) {}
        std::vector<CellThreat> threats;
        DynamiteForecast forecast;
    };

    static bool watched(const GameState& g, size_t i, CellXY own, std::optional<Senses>& shared) {
        const PlayerState& p = g.players[i];
        if (!p.alive || p.is_human() || p.stun_ticks != 0 || p.holding.tag != 0 ||
            p.ground != Ground::OnFloor || p.disconnected != 0)
            return false;
        if (g.phase.tag != MatchPhaseTag::Playing && g.phase.tag != MatchPhaseTag::Overtime)
            return false;
        const BotGoal& goal = p.bot_memory.goal;
        if (goal.kind == GOAL_NONE || CellXY{goal.col, goal.row} == own) return false;
        const ThreatWindow window = bot_window(g, own);
        if (!shared) shared.emplace(g);
        const ThreatMap threats = build_threat_map(g, i, std::nullopt, window, bot_profile(g, i),
                                                   shared->threats, &shared->forecast);
        return bot_route_reaches(g, i, {p.x, p.y, player_speed_at(g, p)}, threats, true,
                                 {goal.col, goal.row});
    }

    std::vector<CellXY> cell_;
    std::vector<uint32_t> ticks_;
};

// Steps the match to its end (or `cap` steps), watching for stuck bots.
inline SoakReport play_bots(GameState g, uint32_t cap) {
    SoakReport r;
    StuckWatch watch(g.players.size());
    while (r.steps < cap && g.phase.tag != MatchPhaseTag::MatchOver) {
        const MatchPhaseTag before = g.phase.tag;
        step_match(g);
        ++r.steps;
        r.overtime = r.overtime || g.phase.tag == MatchPhaseTag::Overtime;
        for (const GameEvent& e : g.events) r.bombs += e.kind == EventKind::BombPlaced;
        g.events.clear();
        if (g.phase.tag == MatchPhaseTag::RoundOver && before != MatchPhaseTag::RoundOver)
            ++r.rounds;
        if (r.stuck.empty()) r.stuck = watch.check(g);
    }
    r.match_over = g.phase.tag == MatchPhaseTag::MatchOver;
    r.winner = r.match_over && g.phase.winner.has_value();
    return r;
}

}  // namespace dunavrel_core::testing

namespace dunavrel_core::testing {

// Thirty-two bots on a generated battle-royale arena, in teams of `team_size`, for one round.
inline TestMatch br_bot_match(uint8_t team_size, uint64_t seed) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 32;
    m.bots = 32;
    m.seed = seed;
    m.rules.team_size = team_size;
    m.rules.slots = 32;
    m.rules.wins_to_match = 1;  // one round is the match
    return m;
}

}  // namespace dunavrel_core::testing
