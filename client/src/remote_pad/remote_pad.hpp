// The phone-pad host session as the input and camera code read it: the session record with its
// four pad slots, and the conversion of an analogue vector into direction bits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::remote_pad {

// Where the session stands.
struct StatusOff {
    friend bool operator==(const StatusOff&, const StatusOff&) = default;
};
struct StatusConnecting {
    friend bool operator==(const StatusConnecting&, const StatusConnecting&) = default;
};
struct StatusHosted {
    std::string code;
    std::string join_url;
    friend bool operator==(const StatusHosted&, const StatusHosted&) = default;
};
struct StatusReconnecting {
    std::string code;
    std::string join_url;
    friend bool operator==(const StatusReconnecting&, const StatusReconnecting&) = default;
};
struct StatusError {
    std::string text;
    friend bool operator==(const StatusError&, const StatusError&) = default;
};
using PadStatus =
    std::variant<StatusOff, StatusConnecting, StatusHosted, StatusReconnecting, StatusError>;

// One pad slot; slot k belongs to local player k. Input bits are those of the input byte
// (0 up, 1 down, 2 left, 3 right, 4 bomb, 5 detonate).
struct PadSlot {
    std::vector<uint8_t> nav;  // navigation codes of this frame (0-5 the menu actions, 6 and 7
                               // the tab steps); only slot 0 gets any
    uint32_t last_seq = 0;
    bool emote_requested = false;
    uint8_t emote_index = 0;  // 0-3, one of the player's quick emotes
    bool connected = false;
    bool reserved = false;
    bool map_button = false;
    bool pause_requested = false;
    uint8_t held = 0;         // bits 0-5 held now
    uint8_t pressed = 0;      // bits pressed since the input module last took them
    uint8_t pressed_now = 0;  // bits pressed during this frame
    friend bool operator==(const PadSlot&, const PadSlot&) = default;
};

inline constexpr std::size_t PAD_SLOTS = 4;

// The phone-pad host session, a resource. The relay link joins it with the relay worker.
struct RemotePads {
    PadStatus status = StatusOff{};
    std::array<PadSlot, PAD_SLOTS> slots{};
    std::string server_address;
    // The join link last drawn as a QR picture, and that picture.
    std::optional<
        std::pair<std::string, dunavrel_engine::render::Handle<dunavrel_engine::render::Image>>>
        qr_cache;
    std::optional<std::string> token;
    std::optional<std::string> last_state;
    uint64_t modal_focus = 0;
    std::array<double, PAD_SLOTS> last_haptic{};  // seconds of `clock`
    double last_send = 0.0;
    double lost_at = 0.0;
    double next_retry = 0.0;
    double clock = 0.0;
    bool accepting = false;
    bool modal_open = false;
    bool changed = false;
    bool menu_pad_input = false;  // slot 0 sent navigation or held input this frame
    friend bool operator==(const RemotePads&, const RemotePads&) = default;
};

// Direction bits (1 up, 2 down, 4 left, 8 right) of the vector (x, y), y growing downwards,
// given the bits reported last time: a new direction needs `start` and a share above 0.643 of
// the unit vector; a held one stays from `keep` with a share above 0.53, and only from `full`
// may others join it.
struct StickRadii {
    float start = 0.0f;
    float keep = 0.0f;
    float full = 0.0f;
};
[[nodiscard]] uint8_t stick_to_directions(uint8_t held, StickRadii radii, float x, float y);

}  // namespace dunavrel_client::remote_pad
