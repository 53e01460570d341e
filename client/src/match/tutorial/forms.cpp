// The one-line forms of the help pages and their topics.
#include <array>
#include <cstdint>
#include <string_view>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial {

using debug_text::put_name;
using debug_text::put_variant;
using debug_text::Record;

// Appends short readable forms of the tutorial's enumerations and pages to a string. Each
// enumeration indexes a table of names by its number, so a table must keep the order of its
// enumerators. A page is decoded from its kind byte first, which decides how its value byte is
// read.
void debug_text(const TutorialTopic& v, std::string& out) {
    static constexpr std::array<std::string_view, 8> names{"Classic", "Deathmatch", "Gold", "Paint",
                                                           "Royale",  "Controls",   "Goal", "Team"};
    put_name(out, names, static_cast<uint64_t>(v));
}

// The names stand in the order of the input kind numbers: keyboard 0, pad 1, touch 2.
void debug_text(const ControlsKind& v, std::string& out) {
    static constexpr std::array<std::string_view, 3> names{"Keys", "Pad", "Touch"};
    put_name(out, names, static_cast<uint64_t>(v));
}

void debug_text(const GoalKind& v, std::string& out) {
    static constexpr std::array<std::string_view, 9> names{
        "Hunt", "Keys", "Switches", "Rescue", "Survive", "Demolition", "Gold", "Escape", "Boss"};
    put_name(out, names, static_cast<uint64_t>(v));
}

// The value byte means a controls kind, a goal or an arena, depending on the kind byte.
void debug_text(const TutorialPage& v, std::string& out) {
    // The cast comes before any range check, but the result is printed only once the kind is known
    // to be a topic.
    const auto topic = static_cast<TutorialTopic>(v.kind);
    if (topic == TutorialTopic::Controls) {
        out += "Scene(";
        put_variant(out, "Controls", static_cast<ControlsKind>(v.value));
        out += ')';
    } else if (topic == TutorialTopic::Goal) {
        out += "Scene(";
        put_variant(out, "Goal", static_cast<GoalKind>(v.value));
        // The remaining topics use no value, so a nonzero one falls through to the raw form at the
        // end, which shows both bytes.
        out += ')';
    } else if (v.kind < PAGE_ITEMS && v.value == 0) {
        put_variant(out, "Scene", topic);
    } else if (v.kind == PAGE_ITEMS && v.value == 0) {
        out += "Items";
    } else if (v.kind == PAGE_MAP) {
        put_variant(out, "Map", static_cast<dunavrel_core::ArenaIndex>(v.value));
    } else {
        // A page no screen makes (the empty slot, a stray value byte) by its two bytes.
        Record(out, "TutorialPage").field("kind", v.kind).field("value", v.value).end();
    }
}

}  // namespace dunavrel_client::tutorial
