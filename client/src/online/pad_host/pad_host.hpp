// The phone pads' systems over the match and the menus: the host session on the relay
// (`run_pad_relay`), this device as another game's pad (`run_local_controller`), the state
// documents and game events sent to the phones (`publish_pad_state`, `forward_pad_events`).
// The records, messages and link are remote_pad's; this module reads the match, the menus and
// the settings, and fills their pad seams.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/link/remote_pad/remote_pad.hpp"
#include "core/src/state/events.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/input/keyboard.hpp"

namespace dunavrel_client::session {
struct MatchSetup;
}

namespace dunavrel_client::pad_host {

// Starts a relay link (the real one is `remote_pad::start_pad_relay`; the tests put in theirs).
using StartLink =
    std::function<std::expected<remote_pad::PadLink, std::string>(const std::string&)>;

// The phone link for a pairing code: the server's web base, with a loopback host replaced by
// `public_url` (trimmed, trailing "/" removed) or else by this machine's LAN address; empty for
// an address the relay refuses.
[[nodiscard]] std::string pad_join_link(std::string_view server_address, std::string_view code,
                                        const std::optional<std::string>& public_url,
                                        remote_pad::LanAddress& lan);

// A phone on `slot` makes the next local match have a human there (bots give way, two players
// at least); untouched in battle royale.
void adjust_setup_for_pad(session::MatchSetup& setup, uint64_t slot);

// What one run of the host session reads besides its record.
struct HostFrame {
    double now = 0.0;  // real elapsed seconds
    session::MatchSetup* setup = nullptr;
    bool in_online_room = false;
    std::optional<std::string> public_url;  // KOVARN_PUBLIC_URL
    remote_pad::LanAddress* lan = nullptr;
    StartLink start;
};
// One frame of the host session: the link's events, the keep-alive and the reconnection.
void pad_relay_step(remote_pad::RemotePads& pads, const HostFrame& frame);
// Whether a frame of the host session would do nothing: no link, no reconnection due and no
// request of the last frame left to clear.
[[nodiscard]] bool pad_relay_idle(const remote_pad::RemotePads& pads);

// What the pad role reads of the keyboard and the pads in one frame.
struct PadKeys {
    std::vector<dunavrel_engine::input::KeyboardInput> typed;  // this frame's key events
    std::set<dunavrel_engine::input::KeyCode> pressed;
    std::set<dunavrel_engine::input::KeyCode> just_pressed;
    struct Pad {
        std::set<dunavrel_engine::input::GamepadButton> pressed;
        std::set<dunavrel_engine::input::GamepadButton> just_pressed;
        float stick_x = 0.0f;  // -1..1
        float stick_y = 0.0f;  // -1..1, up positive
    };
    std::vector<Pad> pads;  // the connected gamepads in their order
    // The first player's bindings.
    std::optional<dunavrel_engine::input::KeyCode> up, down, left, right, bomb, detonate, pause;
    dunavrel_engine::input::GamepadButton pad_bomb = dunavrel_engine::input::GamepadButton::South;
    dunavrel_engine::input::GamepadButton pad_detonate =
        dunavrel_engine::input::GamepadButton::East;
    dunavrel_engine::input::GamepadButton pad_pause = dunavrel_engine::input::GamepadButton::Start;
    std::optional<size_t> assigned_pad;
};
// One frame of the pad role at `now` seconds.
void pad_session_step(remote_pad::LocalController& controller, const PadKeys& keys, double now,
                      const StartLink& start);

// The pad role from the menus: the host stops taking pads, code entry opens.
void start_local_controller(dunavrel_engine::World& world);

// The relay's time stamp: whole milliseconds of `secs`, 0 below zero, saturating.
[[nodiscard]] uint64_t whole_ms(double secs);

// The state document's colour text of sRGB channels: "#rrggbb".
[[nodiscard]] std::string colour_text(float r, float g, float b);
// The player colours (by slot) and the battle-royale team colours.
[[nodiscard]] std::string player_colour(size_t index);
[[nodiscard]] std::string team_colour(size_t index);

// ---- The state document and the events as functions of what they read of the match, so that
// the tests and benchmarks build the match they need without a world.
struct PlayerView {
    bool alive = true;
    bool holding = false;
    bool detonator = false;       // holds the detonator power
    bool detonator_used = false;  // its second flag
    uint8_t team = 0;
};

struct MatchView {
    std::vector<PlayerView> players;
    size_t local_players = 0;
    std::optional<uint8_t> online_seat;  // an online match: the local player
    bool battle_royale = false;
    uint8_t team_size = 1;
    bool paused = false;
    bool over = false;  // the match-over phase
    // The emotes the pad of each slot may offer (the worn ones; empty: the defaults).
    std::vector<std::vector<std::string>> emotes;
    struct Bomb {
        int32_t x = 0;  // whole cells
        int32_t y = 0;
        uint8_t owner = 0;
    };
    std::vector<Bomb> bombs;
    [[nodiscard]] std::optional<uint8_t> bomb_owner_at(int32_t x, int32_t y) const {
        for (const Bomb& b : bombs)
            if (b.x == x && b.y == y) return b.owner;
        return std::nullopt;
    }
};

// What the document reads besides the match.
struct PadScene {
    bool in_match_state = false;
    const MatchView* match = nullptr;
    bool modal_open = false;
    bool controller_on = false;  // this device acts as another game's pad
    bool tutorial_open = false;
    bool pause_menu_open = false;
};

// The slot's player: local slot s is player s; online only slot 0, the local player.
[[nodiscard]] std::optional<uint8_t> slot_player(const MatchView& match, size_t slot);
[[nodiscard]] remote_pad::LocalHostState pad_state(const PadScene& scene);
// Sends the document when its text differs from the last one sent (hosted with a link only).
void publish_state(remote_pad::RemotePads& pads, const PadScene& scene);
// The frame's bombs, deaths and wins as haptics of the connected slots.
void forward_events(remote_pad::RemotePads& pads, const MatchView& match,
                    const std::vector<dunavrel_core::GameEvent>& events, double now);

// Sends one "haptic" to a connected slot, at most one per slot every 0.15 s and once per kind
// and slot in a run (`sent` holds the run's pairs).
void send_pad_haptic(remote_pad::RemotePads& pads, std::set<std::pair<size_t, std::string>>& sent,
                     double now, size_t slot, const std::string& kind);

// The systems: the two sessions in PreUpdate before the input module's navigation and press
// latching, the state and events in PostUpdate.
void run_pad_relay(dunavrel_engine::SystemCtx& ctx);
void run_local_controller(dunavrel_engine::SystemCtx& ctx);
void publish_pad_state(dunavrel_engine::SystemCtx& ctx);
void forward_pad_events(dunavrel_engine::SystemCtx& ctx);

// Inserts the two records, registers the four systems and fills the menus' pad seams.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::pad_host
