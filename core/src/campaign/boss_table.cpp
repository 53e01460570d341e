// The table of boss implementations.
#include "core/src/campaign/boss_table.hpp"

namespace dunavrel_core {

const BossBehaviour* boss_behaviour(BossKind) {
    return nullptr;
}

}  // namespace dunavrel_core
