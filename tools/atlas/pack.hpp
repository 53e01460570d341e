// Packing one atlas page: rectangles on shelves, a 1-pixel gap between neighbours and a
// 1-pixel margin at the top and left, around the rectangles whose places are fixed.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace dunavrel_tools::atlas {

struct Rect {
    uint16_t x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct PackItem {
    uint16_t w = 0, h = 0;
    std::optional<Rect> fixed;  // a place that must be kept
};

// One rectangle per item, in item order, inside a page of `width` x `height` pixels.
[[nodiscard]] std::expected<std::vector<Rect>, std::string> pack_page(
    uint32_t width, uint32_t height, const std::vector<PackItem>& items);

// True when the two rectangles keep at least one pixel between them.
bool apart(const Rect& a, const Rect& b);

}  // namespace dunavrel_tools::atlas
