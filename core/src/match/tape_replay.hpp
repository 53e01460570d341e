// Replaying a tape: its game started again and stepped over its recorded inputs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/src/campaign/tape.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

// The replay's cap on the steps of a tape's runs, whatever ceiling the caller gives.
inline constexpr uint32_t TAPE_REPLAY_MAX_STEPS = 144'000;
// Steps the game goes on for after the runs, so that a level ending on its last input plays out.
inline constexpr uint32_t TAPE_REPLAY_TAIL_STEPS = 151;
// The stop question is asked whenever the step counter reaches a multiple of this.
inline constexpr uint64_t TAPE_WATCH_STEPS = 1'000;

// The caller's view of a replay in progress.
struct ReplayWatch {
    uint64_t steps = 0;                 // every replayed step adds one, pauses included
    std::function<bool()> should_stop;  // true stops the replay; none never stops
    bool stopped = false;               // set when should_stop said so
};

struct TapeReport {
    bool no_game = false;  // the tape's level or map could not be started
    bool stopped = false;
    LevelOutcome outcome = LevelOutcome::None;
    bool ceiling_reached = false;  // the runs were cut at the ceiling
    bool content_changed = false;  // the tape's `conteudo` is not the level's key
    uint32_t game_steps = 0;       // the game's step count at the end
    uint32_t tick = 0;             // the game's tick at the end
    friend bool operator==(const TapeReport&, const TapeReport&) = default;
};

// Starts the tape's game and steps it over the runs (at most min(ceiling, 144,000) steps; a
// run of 0 is one step with a pause), then at most 151 further steps while the match is not
// over. A challenge tape plays `custom`, the map its `mapa` names.
[[nodiscard]] TapeReport run_tape(const CampaignHandle& campaign, const Tape& tape,
                                  uint32_t ceiling, ReplayWatch& watch,
                                  std::shared_ptr<const CustomMap> custom = nullptr);

}  // namespace dunavrel_core
