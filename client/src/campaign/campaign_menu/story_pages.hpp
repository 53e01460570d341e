// The story page and the credits page, and the measures they are laid out by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/src/campaign/campaign_menu/parts.hpp"
#include "core/src/campaign/files/campaign_map.hpp"

namespace dunavrel_client::campaign_menu {

void build_story_page(ChildCommands& root, const ScreenContext& ctx);
void build_credits_page(ChildCommands& root, const ScreenContext& ctx);

// The story picture's frame for a layout of `width` x `height`: 200 : 112, at least 120 wide.
struct PictureSize {
    float width = 0.0f;
    float height = 0.0f;
};
[[nodiscard]] PictureSize story_picture_size(float width, float height, bool touch);

// Whether the speaker stands on the left at each position of `order` up to `cursor`: the side
// flips whenever the speaking race changes, counted from the story's first frame.
[[nodiscard]] std::vector<bool> speaker_sides(const dunavrel_core::Story& story,
                                              const std::vector<std::size_t>& order,
                                              std::size_t cursor);

// The picture of a frame's `tela`, if it has one.
[[nodiscard]] std::optional<uint64_t> story_picture(std::string_view tela);

// The line of the credits: its text, size and colour.
struct CreditLine {
    std::string text;
    float size = 8.0f;
    LinearColor colour;
};
[[nodiscard]] std::vector<CreditLine> credit_lines(uint8_t lang, uint8_t ending);
// A line's height: its size plus 4, at least 13.
[[nodiscard]] float credit_line_height(float size);

// The credits picture covering a layout of `width` x `height`: its scale and its top-left.
struct Cover {
    float scale = 1.0f;
    float x = 0.0f;
    float y = 0.0f;
};
[[nodiscard]] Cover credits_cover(float width, float height);

}  // namespace dunavrel_client::campaign_menu
