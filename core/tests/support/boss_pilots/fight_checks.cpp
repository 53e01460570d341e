// A boss fight's tape replayed step by step, and the bots that must keep moving.
#include "core/tests/support/boss_pilots/fight_checks.hpp"

#include <algorithm>
#include <array>

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/tape_replay.hpp"
#include "core/src/tick.hpp"

namespace dunavrel_core::testing {

std::vector<BossPhaseTag> BossReplay::tags() const {
    std::vector<BossPhaseTag> out;
    for (const BossPhase& p : phases) out.push_back(p.tag);
    return out;
}

BossReplay replay_boss_tape(const Tape& tape) {
    BossReplay r;
    r.end = *tape_game(tape);
    GameState& g = r.end;
    std::optional<BossPhaseTag> last;
    const auto step = [&](const std::array<uint8_t, 4>& inputs) {
        for (size_t i = 0; i < g.players.size() && i < 4; ++i) g.players[i].input = inputs[i];
        step_match(g);
        if (const auto boss = level_boss(g)) {
            if (last != boss->record->phase.tag) r.phases.push_back(boss->record->phase);
            last = boss->record->phase.tag;
            for (const GameEvent& e : g.events) {
                if (e.kind != EventKind::BossStage) continue;
                r.health_at_stage.push_back(static_cast<uint8_t>(
                    boss->record->health * 100 / std::max<uint8_t>(boss->record->max_health, 1)));
            }
        }
        r.events.insert(r.events.end(), g.events.begin(), g.events.end());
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

std::vector<std::string> bots_standing_still(const std::string& level, uint64_t seed,
                                             uint32_t ticks) {
    std::vector<std::string> still;
    CampaignRun run = new_campaign_run(Difficulty::Normal, false, 1);
    std::optional<GameState> started = start_campaign_level(run, level, 1, 3, seed);
    if (!started) return {"no game for " + level};
    GameState& g = *started;
    g.players[0].bot_memory.goal.kind = GOAL_NONE;  // the person's seat played by a bot too
    std::get<LevelState>(g.mode_state).any_player_counts = 1;
    constexpr uint32_t WINDOW = 600;
    std::vector<std::vector<CellXY>> seen(g.players.size());
    for (uint32_t t = 1; t <= ticks && g.phase.tag != MatchPhaseTag::MatchOver; ++t) {
        step_match(g);
        g.events.clear();
        for (size_t i = 0; i < g.players.size(); ++i) {
            seen[i].push_back({cell_of(g.players[i].x), cell_of(g.players[i].y)});
        }
        if (t % WINDOW != 0 || g.phase.tag != MatchPhaseTag::Playing) continue;
        for (size_t i = 0; i < g.players.size(); ++i) {
            const bool moved =
                std::ranges::any_of(seen[i], [&](CellXY c) { return c != seen[i][0]; });
            if (g.players[i].alive && !moved) {
                still.push_back("bot " + std::to_string(i) + " by tick " + std::to_string(t));
            }
            seen[i].clear();
        }
    }
    return still;
}

}  // namespace dunavrel_core::testing
