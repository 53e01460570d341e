// Small campaign levels for tests of the run: a plain level, a level of some objective, a boss
// arena.
#pragma once

#include <cstdint>
#include <utility>

#include "core/src/campaign/level.hpp"
#include "core/src/maps/builtin.hpp"

namespace dunavrel_core::testing {

inline CampaignLevel run_level(uint16_t tempo = 150, Objective objective = ObjCacada{}) {
    CampaignLevel level;
    level.layout = builtin_arenas()[0].layout;
    level.tempo = tempo;
    level.alvo = 60;
    level.objective = std::move(objective);
    return level;
}

inline CampaignLevel run_boss_level(BossKind kind) {
    CampaignLevel level = run_level(150, ObjChefe{});
    BossDef boss;
    boss.kind = kind;
    boss.life = 4;
    boss.start = {7, 6};
    level.boss = boss;
    return level;
}

}  // namespace dunavrel_core::testing
