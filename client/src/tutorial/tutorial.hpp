// The tutorial's record: the help pages shown over a match and the flags that hold the match
// while they show (header only until the tutorial module is built).
#pragma once

#include <cstdint>
#include <vector>

namespace dunavrel_client::tutorial {

// One help page: a topic kind and, for the kinds that need one, a value.
struct HelpTopic {
    uint8_t kind = 0;
    uint8_t value = 0;
    friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

// A resource while the tutorial runs.
struct Tutorial {
    std::vector<HelpTopic> topics;  // the pages to show, in order
    uint64_t page = 0;              // index into `topics`
    float opened_at = 0.0f;         // real-time seconds when the pages opened
    bool open = false;              // the pages show over the match (the match step waits)
    bool just_closed = false;       // closed this frame; the tutorial's own system clears it
    uint8_t origin = 0;             // 1: opened from the pause menu
    bool rebuild = false;           // the pages must be built anew
    friend bool operator==(const Tutorial&, const Tutorial&) = default;
};

}  // namespace dunavrel_client::tutorial
