// The centre message: which call the round shows, in which colour, the revive call's memory and
// the pop-in of a new text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::hud {

// What the system remembers between frames (all zero at start).
struct CenterMemory {
    uint8_t fallen_bits = 0;
    bool revive_armed = false;
    uint32_t armed_at = 0;
    float changed_at = 0.0f;
};

// What the message reads besides the match.
struct CenterInputs {
    uint8_t lang = 1;
    std::optional<uint8_t> viewer;  // the local player's slot, when there is one
    // The winner's display name, for the round-won call.
    std::string winner_name;
};

struct CenterView {
    std::string text;
    dunavrel_engine::render::LinearColor colour;
    friend bool operator==(const CenterView&, const CenterView&) = default;
};

// Updates the revive call's memory for this frame and returns the message.
[[nodiscard]] CenterView center_view(const dunavrel_core::GameState& game, const CenterInputs& in,
                                     CenterMemory& memory);

// The viewer of the message: the online seat, else slot 0 when local humans play.
[[nodiscard]] std::optional<uint8_t> center_viewer(std::optional<uint8_t> online_seat,
                                                   bool local_humans);

// A slot's colour mixed 30 % towards white (slot 3 and above share the last).
[[nodiscard]] dunavrel_engine::render::LinearColor winner_colour(uint8_t slot);

// The placing line: "You placed 3rd of 8".
[[nodiscard]] std::string placing_line(uint8_t lang, uint8_t place, std::size_t total);

// The pop-in scale `secs` after the text changed: 1.8 at once, 1.0 from 0.35 s on.
[[nodiscard]] float pop_in_scale(float secs);

}  // namespace dunavrel_client::hud
