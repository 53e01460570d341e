// Keys of the match's own texts: the centre messages the base table does not hold, the kill
// feed's multi-kill labels, and the sentences with places ("{}") for names and numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class MatchText : uint8_t {
    RoundWord = 0,
    LevelCleared,
    OutOfLives,
    EscapeGas,
    RunForExit,
    TakeToExit,
    Elevator,
    Wave,
    ExitOpen,
    MineClosing,
    Revive,
    DoubleKill,
    TripleKill,
    Rampage,
};
// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t MATCH_TEXT_COUNT = std::to_underlying(MatchText::Rampage) + 1;

// Sentences formatted with fmt: each "{}" takes what the key's comment says, in that order.
enum class FormatText : uint8_t {
    RoundWon = 0,    // the winner's name
    YouPlaced,       // the place, already worded ("3º" or "3rd"), and the number of players
    WinsTheMatch,    // the winner's name
    TeamWins,        // the name of the winning team's first player
    YourTeamPlaced,  // the place and the number of teams
    ModeLine,        // the mode's name and the end word
    PaintShare,      // after the painted share: the painted tiles and the tiles word
    Ping,            // the game-server link's round trip in ms
};
inline constexpr std::size_t FORMAT_TEXT_COUNT = std::to_underlying(FormatText::Ping) + 1;

}  // namespace dunavrel_client::texts
