// Victory tapes of the catalogue's levels: recorded by the campaign bot playing the one person's
// seat, kept as `fitas/<id>.fita` beside the level files, and replayed as a person's tape.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/campaign/tape.hpp"
#include "core/src/match/tape_replay.hpp"

namespace dunavrel_tools {

// The seeds a recording tries, in order; the first win is kept.
inline constexpr uint64_t RECORD_FIRST_SEED = 1;
inline constexpr uint64_t RECORD_LAST_SEED = 64;

// Where the tapes live: `fitas` in the campaign data folder the environment names, else
// `campanha/fitas` under the working folder when there is one, else that of the source tree the
// tool was built from (so the built-in tapes are found from any folder).
[[nodiscard]] std::filesystem::path tape_folder();

struct Attempt {
    dunavrel_core::Tape tape;
    dunavrel_core::LevelOutcome outcome = dunavrel_core::LevelOutcome::None;
};

// One try: the level's solo Normal game on `seed`, slot 0 driven by the campaign bot and
// counted as a person, the byte its player stage read each step taped. None when the level
// does not start.
[[nodiscard]] std::optional<Attempt> bot_attempt(std::string_view id, uint64_t seed);

struct Recording {
    dunavrel_core::Tape tape;
    dunavrel_core::TapeReport replay;  // the tape played back as a person's
};

// The first seed whose bot game is won and whose tape replays to a win; the reason otherwise.
[[nodiscard]] std::expected<Recording, std::string> record_level(std::string_view id);

// The tape file of a level, read and checked.
[[nodiscard]] std::expected<dunavrel_core::Tape, std::string> read_tape_file(
    const std::filesystem::path& path);

// A tape replayed without a step ceiling beyond the replay's own.
[[nodiscard]] dunavrel_core::TapeReport replay_tape(const dunavrel_core::Tape& tape);

}  // namespace dunavrel_tools
