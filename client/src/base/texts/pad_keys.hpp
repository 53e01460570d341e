// Keys of the phone-pad screens' texts: the pairing modal of the host and the screen of this
// device used as another game's pad.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class PadText : uint8_t {
    ModalTitle = 0,
    QrConnecting,  // the placeholder where the QR code stands
    LinkTooLong,   // the placeholder when the link has no QR code
    OpeningSession,
    ScanOrType,
    Reconnecting,
    ErrorWord,
    FirstSlotLabel,  // "J1 ({})", filled with MenuWord
    SlotConnected,
    SlotOpen,
    Kick,
    UseThisDevice,
    DisconnectAll,
    Close,
    PadTitle,
    EnterCodePrompt,
    Back,
    ConnectingTo,
    Cancel,
    HostReconnecting,
    WaitingLocalMatch,
    MatchActive,
    Paused,
    MenuWord,
    ControlHint,
    Disconnect,
};

// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t PAD_TEXT_COUNT = std::to_underlying(PadText::Disconnect) + 1;

}  // namespace dunavrel_client::texts
