// Keys of the results texts: the mode names, the headlines of a won match and the singular
// units of the screens that follow a match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class ResultsText : uint8_t {
    ModeClassic = 0,  // the mode names, in mode byte order
    ModeDeathmatch,
    ModeGoldRush,
    ModePaint,
    ModeBattleRoyale,
    ModeCampaign,
    YouWin,
    YourTeamWins,
    Win,  // the singular units of the counting scores
    Nugget,
    Point,
};

// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t RESULTS_TEXT_COUNT = std::to_underlying(ResultsText::Point) + 1;

}  // namespace dunavrel_client::texts
