// Keys of the online HUD's texts: the ping readout, the reconnect banner and the room notices,
// formatted with fmt where the key's comment names what its "{}" takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class OnlineHudText : uint8_t {
    Ping = 0,      // the round trip in ms
    Reconnecting,  // no place
    Dropped,       // the member's name
    Back,          // the member's name
    Left,          // the member's name
};
inline constexpr std::size_t ONLINE_HUD_TEXT_COUNT = std::to_underlying(OnlineHudText::Left) + 1;

}  // namespace dunavrel_client::texts
