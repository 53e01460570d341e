// Keys of the match setup texts: the map section, the players, the rules page and its items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class SetupText : uint8_t {
    NewMatch = 0,
    Community,
    TapCommunity,
    EnterCommunity,
    BrCommunityMap,
    Generated,
    NewMapEveryMatch,
    MineSize,  // two numbers: the sides
    RandomLine,
    PlayerMapLine,
    MapLabel,
    RulesLabel,
    Start,
    Example,
    WhoPlays,
    You,
    OpenSlot,
    BotCount,  // one number: the bots
    AlliesHelp,
    SoloHelp,
    MatchCaption,
    ItemsCaption,
    NoClock,
    ItemOn,
    ItemOff,
    TapItem,
    ClickItem,
    LegendCarts,
    LegendCrates,
    Win,
    Wins,
    BackIn,  // one number: the seconds
    ItemsLabel,
    ItemsNone,
    ItemsFew,
    ItemsNormal,
    ItemsMany,
    Arsenal,
};

// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t SETUP_TEXT_COUNT = std::to_underlying(SetupText::Arsenal) + 1;

}  // namespace dunavrel_client::texts
