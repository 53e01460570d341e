// The marks the story page and the credits page put on their nodes for the story module to
// animate (the picture, the speaker's portrait, the typed text, the rising credits), the
// speakers' portraits by character id, the ending kinds and where the credits column stands.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dunavrel_client::campaign_menu {

// Ending kinds: the credits page's `ending` and what a story's first page announces.
inline constexpr uint8_t GOLD_ENDING = 0;
inline constexpr uint8_t TRUE_ENDING = 1;
inline constexpr uint8_t NO_ENDING = 2;

// On the story picture: it shakes when the page opens.
struct StoryImage {
    bool shake = false;
    friend bool operator==(const StoryImage&, const StoryImage&) = default;
};
// On the speaker's portrait image: the sprite at rest and the talking one.
struct StoryPortrait {
    uint64_t first = 0;
    uint64_t second = 0;
    friend bool operator==(const StoryPortrait&, const StoryPortrait&) = default;
};
// On the story text: the whole text, its length and how much of it shows, in characters
// (Unicode scalar values).
struct StoryText {
    std::string full;
    uint64_t total = 0;
    uint64_t shown = 0;
    friend bool operator==(const StoryText&, const StoryText&) = default;
};
// On the credits column: its height in UI pixels.
struct CreditsScroll {
    float height = 0.0f;
    friend bool operator==(const CreditsScroll&, const CreditsScroll&) = default;
};

inline constexpr uint8_t NO_SPEAKER_RACE = 255;
// The race (0 miner, 1 goblin, 2 dwarf, 3 skeleton) of a portrait id such as "goblin-1",
// matched exactly; 255 for any other id.
[[nodiscard]] uint8_t race_of_character_id(std::string_view id);
// The portrait's sprites at rest and talking; none for an id without a portrait.
[[nodiscard]] std::optional<std::pair<uint64_t, uint64_t>> race_portrait_frames(
    std::string_view id);

// The credits column rises this many UI pixels a second from this far above the bottom edge
// (more with the touch layout), and has run out once its top is this far above its height.
inline constexpr float CREDITS_RISE_PER_SEC = 24.0f;
inline constexpr float CREDITS_MARGIN = 14.0f;
inline constexpr float CREDITS_TOUCH_MARGIN = 38.0f;
inline constexpr float CREDITS_EXIT_MARGIN = 12.0f;

// The top of the credits column `secs` after they started, in a layout `height` pixels tall;
// a start still to come holds the column at its first place.
// The band at the bottom of the credits page that the lines rise from, where the key hints stand.
[[nodiscard]] inline float credits_margin(bool touch) {
    return touch ? CREDITS_TOUCH_MARGIN : CREDITS_MARGIN;
}
[[nodiscard]] inline float credits_top(float height, bool touch, float secs) {
    return height - credits_margin(touch) - CREDITS_RISE_PER_SEC * std::max(secs, 0.0f);
}
[[nodiscard]] inline bool credits_ran_out(float top, float column_height) {
    return top < -CREDITS_EXIT_MARGIN - column_height;
}

}  // namespace dunavrel_client::campaign_menu
