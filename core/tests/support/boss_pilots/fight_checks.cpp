// Whole-match runs of a boss level for its tests.
#include "core/tests/support/boss_pilots/fight_checks.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/tape_replay.hpp"
#include "core/src/tick.hpp"

namespace dunavrel_core::testing {

BossReplay replay_boss_tape(const Tape& tape) {
    BossReplay r;
    r.end = *tape_game(tape);
    GameState& g = r.end;
    std::optional<BossPhaseTag> last;
    const auto step = [&](const std::array<uint8_t, 4>& inputs) {
        for (size_t i = 0; i < g.players.size() && i < 4; ++i) g.players[i].input = inputs[i];
        step_match(g);
        if (const auto boss = level_boss(g)) {
            if (last != boss->record->phase.tag) {
                r.phases.push_back(boss->record->phase);
                r.phase_ticks.push_back(g.tick);
            }
            last = boss->record->phase.tag;
        }
        r.events.insert(r.events.end(), g.events.begin(), g.events.end());
        r.event_ticks.insert(r.event_ticks.end(), g.events.size(), g.tick);
        g.events.clear();
    };
    std::array<uint8_t, 4> held{};
    for (const TapeRun& run : tape.botoes) {
        for (uint32_t i = 0; i < run.count; ++i) step(run.inputs);
        held = run.inputs;
    }
    for (uint32_t s = 0; s < TAPE_REPLAY_TAIL_STEPS && g.phase.tag != MatchPhaseTag::MatchOver;
         ++s) {
        step(held);
    }
    return r;
}

IdleRun idle_players(const std::string& level, uint32_t max_steps) {
    IdleRun r;
    CampaignRun run = new_campaign_run(Difficulty::Hard, false, 4);
    std::optional<GameState> g = start_campaign_level(run, level, 4, 0, 3);
    if (!g) return r;
    for (uint32_t s = 0; s < max_steps && g->phase.tag != MatchPhaseTag::MatchOver; ++s) {
        step_match(*g);
        r.events.insert(r.events.end(), g->events.begin(), g->events.end());
        g->events.clear();
    }
    r.outcome = std::get<LevelState>(g->mode_state).outcome;
    return r;
}

std::vector<std::string> bots_standing_still(const std::string& level, uint32_t ticks,
                                             uint32_t window) {
    std::vector<std::string> out;
    CampaignRun run = new_campaign_run(Difficulty::Normal, false, 1);
    std::optional<GameState> started = start_campaign_level(run, level, 1, 3, 5);
    if (!started) return {"no game"};
    GameState& g = *started;
    g.players[0].bot_memory.goal.kind = GOAL_NONE;  // the person's seat played by a bot too
    std::get<LevelState>(g.mode_state).any_player_counts = 1;
    std::vector<std::vector<CellXY>> seen(g.players.size());
    for (uint32_t t = 1; t <= ticks && g.phase.tag != MatchPhaseTag::MatchOver; ++t) {
        step_match(g);
        g.events.clear();
        for (size_t i = 0; i < g.players.size(); ++i) {
            seen[i].push_back({cell_of(g.players[i].x), cell_of(g.players[i].y)});
        }
        if (t % window != 0 || g.phase.tag != MatchPhaseTag::Playing) continue;
        for (size_t i = 0; i < g.players.size(); ++i) {
            const bool moved =
                std::ranges::any_of(seen[i], [&](CellXY c) { return c != seen[i][0]; });
            if (g.players[i].alive && !moved) {
                out.push_back("bot " + std::to_string(i) + " by tick " + std::to_string(t));
            }
            seen[i].clear();
        }
    }
    return out;
}

}  // namespace dunavrel_core::testing
