// Keys of the clan texts: the clan rows of the menu list and the clan screen's card and member
// list. The templates among them hold one or two "{}", filled in order by `fill_text`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class ClanText : uint8_t {
    Loading = 0,
    Cooldown,
    NameField,
    Emblem,
    Colour,
    Create,
    SearchField,
    JoinOpen,
    JoinClosed,
    CancelRequest,
    StateOpen,
    StateClosed,
    WeeklyGoal,
    WeeklyGoalValue,
    TierLabel,
    ClanFrame,
    TierReceived,
    TierReached,
    TierToGo,
    Joining,
    JoiningOpen,
    JoiningClosed,
    JoinRequestHint,
    RemoveQuestion,
    Wins,
    Owner,
    LeaveConfirm,
    Leave,
    WeeklyTitle,
    OpenCrate,
    Members,
    Accept,
    You,
};

// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t CLAN_TEXT_COUNT = std::to_underlying(ClanText::You) + 1;

// The clan's eight emblems and colours, and its three weekly tiers.
inline constexpr std::size_t CLAN_EMBLEM_COUNT = 8;
inline constexpr std::size_t CLAN_COLOUR_COUNT = 8;
inline constexpr std::size_t CLAN_TIER_COUNT = 3;

}  // namespace dunavrel_client::texts
