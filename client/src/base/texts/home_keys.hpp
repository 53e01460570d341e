// Keys of the home screen's own texts: the campaign card, the ranked card's action, the short
// labels of the shortcut bar and the hero's race names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class HomeText : uint8_t {
    Campaign = 0,
    CampaignCardSubtitle,
    EnterArena,
    SignInToPlayAction,
    ShortcutRoad,
    ShortcutRanks,
    ShortcutRank,  // the narrow portrait bar's
    ShortcutMaps,
    RaceSapper,
    RaceGoblin,
    RaceDwarf,
    RaceSkeleton,
    PlayCardAction,  // the play button of each mode card, with its marks
};

// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t HOME_TEXT_COUNT = std::to_underlying(HomeText::PlayCardAction) + 1;

}  // namespace dunavrel_client::texts
