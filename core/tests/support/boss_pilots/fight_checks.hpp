// What every boss's fight from its level is checked against: its pilot's tape replayed step by
// step, and bots that must keep moving through the fight.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/src/campaign/boss/state.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/events.hpp"
#include "core/src/game.hpp"

namespace dunavrel_core::testing {

struct BossReplay {
    GameState end;
    std::vector<GameEvent> events;
    std::vector<BossPhase> phases;         // the boss's phase each time its tag changes
    std::vector<uint8_t> health_at_stage;  // health percentage when each BossStage came
    [[nodiscard]] std::vector<BossPhaseTag> tags() const;
};

// Replays the tape as the game does, its last inputs held after the end, until the match is
// over or the replay's tail has run.
[[nodiscard]] BossReplay replay_boss_tape(const Tape& tape);

// Plays the level on Normal for `ticks` with every seat, the person's too, held by a bot, and
// names each living bot that stood on one cell for a whole 10-second window ("bot 2 by tick
// 1200").
[[nodiscard]] std::vector<std::string> bots_standing_still(const std::string& level, uint64_t seed,
                                                           uint32_t ticks);

}  // namespace dunavrel_core::testing
