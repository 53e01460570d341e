// Whole boss fights played from a level for the tests.
#include "core/tests/support/boss_pilots/fight_runs.hpp"
#include "core/src/state/units.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <stdexcept>
#include <variant>

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tape_replay.hpp"
#include "core/src/match/tick.hpp"
#include "core/tests/support/boss_pilots/pilot.hpp"

namespace dunavrel_core::testing {

// The comparison is made on the text form of both tapes, so any difference in that text counts as
// a change of play. A committed tape that cannot be opened reads as empty text, which makes a
// first recording differ and be written out too. The path is plain concatenation: folder "/tmp/"
// and name "x" give "/tmp/x.tape".
std::string new_pilot_tape_note(const std::string& name, const Tape& flown,
                                const std::string& folder) {
    const std::string text = tape_text(flown);
    if (text == boss_tape_text(name)) return "";
    const std::string path = folder + name + ".tape";
    std::ofstream(path, std::ios::binary) << text;
    return "the pilot plays differently now; its new tape is in " + path +
           ", for core/tests/data/bosses/ once it wins";
}

PilotRun fly_boss_pilot(std::string_view level, const PilotBrain& pilot, uint64_t seed,
                        uint32_t max_steps) {
    return fly_pilot(boss_pilot_tape(level, seed), pilot, max_steps);
}

// Throws when no game can be started from the tape. The state stepped is the one inside the
// result, so the caller gets the game exactly as the last step left it.
TapeFight replay_tape_fight(const Tape& tape,
                            const std::function<void(const GameState&)>& after_step) {
    std::optional<GameState> started = tape_game(program_campaign(), tape);
    if (!started) throw std::runtime_error("no game for " + tape.fase);
    TapeFight r{std::move(*started), {}};
    GameState& g = r.end;
    // The order matters: `after_step` must run before the events are moved out, since it reads
    // this step's events from the game. Clearing them afterwards keeps a later step from
    // collecting the same events again.
    const auto step = [&](const std::array<uint8_t, 4>& inputs) {
        // A tape run holds four inputs, so seats past the fourth are left alone, and with fewer
        // players the spare inputs go unused.
        for (size_t i = 0; i < g.players.size() && i < 4; ++i) g.players[i].input = inputs[i];
        step_match(g);
        after_step(g);
        r.events.insert(r.events.end(), g.events.begin(), g.events.end());
        g.events.clear();
    };
    std::array<uint8_t, 4> held{};
    // Each run is one set of inputs repeated `count` times: runs of 3 and 2 make five steps, and
    // the second run's inputs are then held. This part plays to the tape's end even if the match
    // is over sooner. An empty tape holds zeros.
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

std::vector<BossPhaseTag> BossReplay::tags() const {
    std::vector<BossPhaseTag> out;
    for (const BossPhase& p : phases) out.push_back(p.tag);
    return out;
}

// Works through the callback of replay_tape_fight, which fills the lists here while the game runs;
// the final state and the events are moved in once it is done.
BossReplay replay_boss_tape(const Tape& tape) {
    BossReplay r;
    std::optional<BossPhaseTag> last;
    TapeFight fight = replay_tape_fight(tape, [&](const GameState& g) {
        const auto boss = level_boss(g);
        // One tick is added per event, before the check for a boss, so `event_ticks` stays index
        // for index with `events` even in steps where no boss is found.
        r.event_ticks.insert(r.event_ticks.end(), g.events.size(), g.tick);
        if (!boss) return;
        // `last` starts empty, which differs from any tag, so the first phase seen is recorded
        // too. Tags A, A, B, A over four steps give the phases A, B, A.
        if (last != boss->record->phase.tag) {
            r.phases.push_back(boss->record->phase);
            r.phase_ticks.push_back(g.tick);
        }
        last = boss->record->phase.tag;
        for (const GameEvent& e : g.events) {
            if (e.kind != EventKind::BossStage) continue;
            // Whole-number division rounds down: 7 health of 12 gives 700 / 12 = 58. The floor of
            // 1 avoids dividing by zero. The health is that at the end of the step, so two stage
            // events in one step record the same figure.
            r.health_at_stage.push_back(static_cast<uint8_t>(
                boss->record->health * 100 / std::max<uint8_t>(boss->record->max_health, 1)));
        }
    });
    r.end = std::move(fight.end);
    r.events = std::move(fight.events);
    return r;
}

IdleRun idle_fight(std::string_view level, Difficulty difficulty, uint8_t people, uint64_t seed,
                   uint32_t max_steps) {
    CampaignRun run = new_campaign_run(*program_campaign(), difficulty, false, people);
    std::optional<GameState> g =
        start_campaign_level(program_campaign(), run, level, people, 0, seed);
    if (!g) throw std::runtime_error("no game for " + std::string(level));
    IdleRun r;
    for (uint32_t s = 0; s < max_steps && g->phase.tag != MatchPhaseTag::MatchOver; ++s) {
        step_match(*g);
        r.events.insert(r.events.end(), g->events.begin(), g->events.end());
        g->events.clear();
    }
    // Read once the loop stops, whether by the match ending or by `max_steps`; a fight cut short
    // reports the outcome as it stood then. A game whose mode is not a level makes std::get throw.
    r.outcome = std::get<LevelState>(g->mode_state).outcome;
    return r;
}

LevelOutcome idle_fight_outcome(std::string_view level, Difficulty difficulty, uint8_t people,
                                uint64_t seed, uint32_t max_steps) {
    return idle_fight(level, difficulty, people, seed, max_steps).outcome;
}

BotFight watch_bots(std::string_view level, uint64_t seed, uint32_t ticks, uint32_t window) {
    CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 1);
    std::optional<GameState> started =
        start_campaign_level(program_campaign(), run, level, 1, 3, seed);
    if (!started) throw std::runtime_error("no game for " + std::string(level));
    GameState& g = *started;
    g.players[0].bot_memory.goal.kind = GOAL_NONE;  // the person's seat played by a bot too
    std::get<LevelState>(g.mode_state).any_player_counts = 1;
    BotFight out;
    // For each player, the cell stood on after each step since the last check that was made.
    std::vector<std::vector<CellXY>> seen(g.players.size());
    for (uint32_t t = 1; t <= ticks && g.phase.tag != MatchPhaseTag::MatchOver; ++t) {
        step_match(g);
        out.events.insert(out.events.end(), g.events.begin(), g.events.end());
        g.events.clear();
        for (size_t i = 0; i < g.players.size(); ++i) {
            seen[i].push_back({cell_of(g.players[i].x), cell_of(g.players[i].y)});
        }
        // `window` must not be zero, as it divides here. A check that falls outside play is
        // skipped without clearing the lists, so the next one covers a longer stretch: with a
        // window of 600 and no play at tick 600, the check at 1200 looks at 1200 cells.
        if (t % window != 0 || g.phase.tag != MatchPhaseTag::Playing) continue;
        for (size_t i = 0; i < g.players.size(); ++i) {
            // Each cell is compared with the first of the stretch, so a bot that left and came
            // back still counts as having moved.
            const bool moved =
                std::ranges::any_of(seen[i], [&](CellXY c) { return c != seen[i][0]; });
            if (g.players[i].alive && !moved) {
                out.stalls.push_back("bot " + std::to_string(i) + " by tick " + std::to_string(t));
            }
            seen[i].clear();
        }
    }
    return out;
}

}  // namespace dunavrel_core::testing
