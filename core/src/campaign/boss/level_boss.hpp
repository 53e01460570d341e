// The level's boss as every question about it reaches it: its record, the behaviour of its kind
// and, looked up only when asked for, the level's boss definition.
#pragma once

#include <optional>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

struct GameState;

// The level's boss definition: none outside the campaign, or when the level cannot be found or
// has no boss part.
[[nodiscard]] const BossDef* level_boss_def(const GameState& game);

template <class Record>
struct BasicLevelBoss {
    const GameState* game = nullptr;
    Record* record = nullptr;                  // never null in a value the accessors give
    const BossBehaviour* behaviour = nullptr;  // null for a kind the table does not hold

    // Looked up on each call: the lookup goes through the campaign source.
    [[nodiscard]] const BossDef* def() const { return level_boss_def(*game); }
    // Neither in its intro nor dying: when bots and blasts get answers from it.
    [[nodiscard]] bool active() const {
        return record->phase.tag != BossPhaseTag::Entrada &&
               record->phase.tag != BossPhaseTag::Morte;
    }
    [[nodiscard]] bool dying() const { return record->phase.tag == BossPhaseTag::Morte; }
};
using LevelBoss = BasicLevelBoss<const BossState>;
using LevelBossMut = BasicLevelBoss<BossState>;

// The boss of a campaign game that holds a boss record; none otherwise. The behaviour is the
// one of the record's kind.
[[nodiscard]] std::optional<LevelBoss> level_boss(const GameState& game);
[[nodiscard]] std::optional<LevelBossMut> level_boss_mut(GameState& game);

}  // namespace dunavrel_core
