// The scripted driver: KOVARN_DRIVE plays the program from a comma-separated script of key taps,
// holds and releases, waits, fast-forwards of the local match, menu focus, pointer moves and
// clicks, screenshots, the first player's leaving and the end of the program. Its keys act through
// the ordinary keyboard state, exactly as if typed: an open text field gets what they type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::autoshot::drive {

// The drive state, inserted only when KOVARN_DRIVE is set.
struct Roteiro {
    std::vector<std::string> steps;
    std::uint64_t next = 0;                                      // the step to carry out next
    std::optional<dunavrel_engine::input::KeyCode> pending_tap;  // released at the next frame
    bool pending_click = false;      // the left mouse button, released at the next frame
    std::uint32_t wait = 0;          // frames still to skip
    std::uint32_t fast_forward = 0;  // extra match steps a frame
    friend bool operator==(const Roteiro&, const Roteiro&) = default;
};

// A key a script may name, by its stored name in the settings, and the character it types
// (empty: a named key that types nothing, such as Enter); none for a name the script lacks.
struct DriveKey {
    std::string_view name;
    std::string_view typed;
};
[[nodiscard]] const DriveKey* drive_key(std::string_view name);
// The text without the ASCII blanks at either end.
[[nodiscard]] std::string_view trim_blanks(std::string_view text);

// The steps of a script: split at every ",", each piece trimmed, the empty ones dropped.
[[nodiscard]] std::vector<std::string> parse_script(std::string_view script);
// A key name of the script ("KeyW", "Enter", "ArrowUp", "F5", ...); none for anything else.
[[nodiscard]] std::optional<dunavrel_engine::input::KeyCode> drive_key_code(std::string_view name);
// The pointer position an "m" step names: the first two pieces between ":" that read as
// decimal numbers; none without two.
[[nodiscard]] std::optional<std::pair<float, float>> pointer_of(std::string_view argument);

// PreUpdate, after the engine's input: one frame of the script.
void drive_match_script(dunavrel_engine::SystemCtx& ctx);

// Reads KOVARN_DRIVE (under that name only); without it registers nothing.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::autoshot::drive
