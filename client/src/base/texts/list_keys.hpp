// Keys of the menu lists' own texts (the rows' words, help lines and notes the other tables do
// not hold), of the key names that read differently in each language, and of why an online
// session failed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class ListText : uint8_t {
    TrophyRoad = 0,
    PhonePads,
    UseAsPad,
    HintBots,
    HintSlots,
    HintPhonePads,
    HintUseAsPad,
    ItemsAll,  // the item presets: all, classic, custom
    ItemsClassic,
    ItemsCustom,
    LanguageName,  // each language's name in itself
    RankedSignedOut,
    Coins,           // after an amount
    Diamonds,        // after an amount
    LevelRoomFirst,  // the two lines of a level room's note
    LevelRoomSecond,
};
// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t LIST_TEXT_COUNT = std::to_underlying(ListText::LevelRoomSecond) + 1;

// The keys whose names are worded in each language; the others show the key table's label.
enum class KeyNameText : uint8_t {
    AltLeft = 0,
    AltRight,
    ControlLeft,
    ControlRight,
    ShiftLeft,
    ShiftRight,
    Space,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
};
inline constexpr std::size_t KEY_NAME_TEXT_COUNT = std::to_underlying(KeyNameText::ArrowUp) + 1;

// Why the game-server link went down, when the server said nothing more.
enum class LinkText : uint8_t {
    Unreachable = 0,
    Lost,
    SeatLost,
    MapRejected,
};
inline constexpr std::size_t LINK_TEXT_COUNT = std::to_underlying(LinkText::MapRejected) + 1;

inline constexpr uint8_t CLOSE_REASON_COUNT = 6;
inline constexpr uint8_t SERVER_ERROR_COUNT = 27;
// The sound test's entries: the 27 music tracks, then the 133 sounds by sound id.
inline constexpr uint64_t SOUND_TEST_NAME_COUNT = 160;

}  // namespace dunavrel_client::texts
