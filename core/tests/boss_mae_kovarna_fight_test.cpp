// The mother of the mine, second half: its tick, its hits, molts and defeat, its advice to the
// bots, and its whole fight from its level by the pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "core/src/campaign/chefes/mae_kovarna/modules.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/campaign/level_state.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/campaign/tape_replay.hpp"
#include "core/tests/support/boss_pilots/fight_runs.hpp"
#include "core/tests/support/boss_pilots/mae_kovarna_pilot.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

using namespace kovarna_phase;

constexpr uint64_t PILOT_SEED = 11;
constexpr uint32_t PILOT_MAX_STEPS = 40'000;

TEST(KovarnaFight, Explore) {
    const testing::PilotRun run = testing::fly_pilot(testing::mae_kovarna_pilot_tape(PILOT_SEED),
                                                     testing::mae_kovarna_pilot(), PILOT_MAX_STEPS);
    std::printf("outcome %d tick %u\n", int(std::get<LevelState>(run.end.mode_state).outcome),
                run.end.tick);
    for (const GameEvent& e : run.events) {
        if (e.kind == EventKind::BossHit || e.kind == EventKind::BossStage ||
            e.kind == EventKind::BossDied || e.kind == EventKind::BossImmune ||
            e.kind == EventKind::PlayerDied || e.kind == EventKind::HelmetBroken)
            std::printf("event %d %d %d\n", int(e.kind), e.x, e.y);
    }
    const BossState* b = std::get<LevelState>(run.end.mode_state).boss ? &*std::get<LevelState>(run.end.mode_state).boss : nullptr;
    if (b) std::printf("health %d/%d stage %d phase %d\n", b->health, b->max_health, b->stage, int(b->phase.tag));
    (void)testing::new_pilot_tape_note("mae-kovarna", run.tape, "/tmp/i54/");
    (void)testing::replay_tape_fight(run.tape, [](const GameState& g) {
        if (!((g.tick >= 3130 && g.tick <= 3215) || (g.tick >= 3480 && g.tick <= 3565)|| (g.tick >= 3820 && g.tick <= 3885))) return;
        const auto& lv = std::get<LevelState>(g.mode_state);
        if (!lv.boss) return;
        const BossState& b = *lv.boss;
        std::string cells;
        for (CellXY c : b.cells) cells += std::to_string(c.x) + "," + std::to_string(c.y) + " ";
        std::string sticks;
        for (const Dynamite& d : g.dynamite) sticks += std::to_string(cell_of(d.x)) + "," + std::to_string(cell_of(d.y)) + " f" + std::to_string(d.fuse) + " ";
        std::printf("t%u %s %d aux_e %d player %d,%d (%d,%d) in %d | %s| sticks %s\n", g.tick, std::string(boss_phase_name(b.phase.tag)).c_str(), b.phase.ticks, b.aux_e,
                    cell_of(g.players[0].x), cell_of(g.players[0].y), g.players[0].x, g.players[0].y, g.players[0].input, cells.c_str(), sticks.c_str());
    });
    const testing::BossReplay r = testing::replay_boss_tape(run.tape);
    size_t pi = 0;
    for (size_t i = 0; i < r.events.size(); ++i) {
        while (pi < r.phases.size() && r.phase_ticks[pi] <= r.event_ticks[i]) {
            std::printf("  %u phase %s %d/%d\n", r.phase_ticks[pi], std::string(boss_phase_name(r.phases[pi].tag)).c_str(), r.phases[pi].ticks, r.phases[pi].total);
            ++pi;
        }
        const GameEvent& e = r.events[i];
        if (e.kind == EventKind::BossHit || e.kind == EventKind::BossStage || e.kind == EventKind::PlayerDied || e.kind == EventKind::HelmetBroken || e.kind == EventKind::PlayerDowned || e.kind == EventKind::BossImmune)
            std::printf("%u %s\n", r.event_ticks[i], event_text(e).c_str());
    }
}

}  // namespace
}  // namespace dunavrel_core
