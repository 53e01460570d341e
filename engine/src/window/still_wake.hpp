// When a still picture will change by itself, for the loop that rests while nothing moves.
#pragma once

#include <limits>

namespace dunavrel_engine::window {

// A resource: how soon, in seconds from this frame, something on screen will change by itself
// (an animation's next step, a caret's next blink). Once the picture has stayed the same for a
// few beats, or at once when what it last showed came when announced (`StillRest`), the loop
// rests until an input event comes, this time passes or a tenth of a second has gone by,
// whichever is first. The window sets it to "never" at the start of each frame; systems lower
// it with `wake_within`.
struct StillWake {
    float within = std::numeric_limits<float>::infinity();

    // Asks for a frame within `seconds` (a smaller ask made earlier in the frame stands).
    void wake_within(float seconds) {
        if (seconds < within) within = seconds;
    }
};

}  // namespace dunavrel_engine::window
