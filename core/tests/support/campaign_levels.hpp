// Small campaign levels for tests of the run: a plain level, a level of some objective, a boss
// arena; and a campaign map node.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/src/campaign/files/campaign_map.hpp"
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

// A map node of the given depth; a boss node fights the boss of its own id.
inline Node map_node(std::string id, std::string depth, bool boss, CellXY em = {}) {
    Node n;
    n.id = std::move(id);
    (boss ? n.chefe : n.fase) = n.id;
    n.profundidade = std::move(depth);
    n.em = em;
    return n;
}

}  // namespace dunavrel_core::testing
