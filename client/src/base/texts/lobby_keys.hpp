// Keys of the room lobby's own texts. A key's comment names what its "{}" takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class LobbyText : uint8_t {
    StartsIn = 0,     // over the found match's countdown
    TheMatch,         // the heading of the room's settings
    OnlyHostChanges,  // beside that heading, for a guest
    WaitingOne,       // the Start button while one member is not ready
    WaitingMany,      // the number of members not ready
    SomeoneMissing,   // the Start button of a host alone without bots
    SlotDropped,      // a member whose link dropped
    OpensCommunityMaps,
    ImReady,
    NotReadyHint,  // under the focused Ready
    WaitingForHost,
    InTheRoom,  // the heading of the members' list
};
inline constexpr std::size_t LOBBY_TEXT_COUNT = std::to_underlying(LobbyText::InTheRoom) + 1;

}  // namespace dunavrel_client::texts
