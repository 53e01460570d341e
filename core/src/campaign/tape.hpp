// Replay tapes: the record of one played campaign level or challenge (the game, the setup it
// started with and the inputs of the four player slots, run-length), its text form, recording,
// and the game a tape belongs to.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/kit.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

// A tape text longer than this is refused before it is read.
inline constexpr size_t TAPE_TEXT_MAX_BYTES = size_t{1} << 20;
inline constexpr uint32_t TAPE_FORMAT_VERSION = 1;

// Consecutive steps with the same input byte in each of the four slots; a count of 0 is a step
// in which the client held the match (a pause).
struct TapeRun {
    uint32_t count = 0;
    std::array<uint8_t, 4> inputs{};  // slots 1 to 4
    friend bool operator==(const TapeRun&, const TapeRun&) = default;
};

// Fields in the order of the text form. Exactly one of `mapa` and a non-empty `fase` is present
// in a valid tape.
struct Tape {
    std::optional<MapId> mapa;  // the challenge map played
    std::string fase;           // the campaign level played
    uint64_t conteudo = 0;      // the level key when the tape was recorded
    uint64_t semente = 0;
    uint8_t pessoas = 1;
    uint8_t bots = 0;
    uint8_t dificuldade = 1;  // 0 facil, 1 normal, 2 dificil
    uint8_t fogo_amigo = 0;
    uint8_t vidas = 3;
    std::array<Kit, 4> kits{};
    // Depth number (decimal text) to the branch depth chosen there, in byte order of the keys.
    std::map<std::string, std::string> rota;
    std::vector<TapeRun> botoes;
    friend bool operator==(const Tape&, const Tape&) = default;
};

// Records one step: the last run grows when it has the same inputs, else a run of 1 is added.
void push_tape_input(Tape& tape, const std::array<uint8_t, 4>& inputs);

// The text form: one line per item, each ended by a line feed.
[[nodiscard]] std::string tape_text(const Tape& tape);
// A "kit" line after "kit ": the three levels and nine switch digits.
[[nodiscard]] std::string kit_text(const Kit& kit);

// Reads a text form back; the first fault's message otherwise. Texts over TAPE_TEXT_MAX_BYTES
// are refused unread.
[[nodiscard]] std::expected<Tape, std::string> check_tape(std::string_view text);

// The leading decimal digits of a text.
[[nodiscard]] std::string parse_tape_digits(std::string_view text);
// A decimal number of at most 255 after an optional "+"; none otherwise.
[[nodiscard]] std::optional<uint8_t> split_next_u8(std::string_view piece);

// The tape of a campaign level about to be played, before any input: the level, its key (0
// when it does not build), the seed, the seats and the run's setup.
[[nodiscard]] Tape new_attempt(const CampaignSource& campaign, std::string_view level_id,
                               const CampaignRun& run, uint8_t people, uint8_t bots, uint64_t seed);

// The run a tape's game starts from: a new run of its difficulty, friendly fire and people,
// with its lives, kits and branches.
[[nodiscard]] CampaignRun tape_campaign_run(const CampaignSource& campaign, const Tape& tape);

// The game the tape was played in, started again; none when its level or map cannot be found
// or built, or no campaign is given. A challenge tape plays `custom`, which must be the map its
// `mapa` names.
[[nodiscard]] std::optional<GameState> tape_game(const CampaignHandle& campaign, const Tape& tape,
                                                 std::shared_ptr<const CustomMap> custom = nullptr);

}  // namespace dunavrel_core
