// The built-in sprite atlas tables: which page and rectangle every sprite index shows, and the
// pages themselves. The definitions, the counts and the names of the pages and sprite ranges are
// written by tools/atlas at build time.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::assets {

// One sprite index: its page and its entry in that page's rectangle list.
struct SpriteEntry {
    uint8_t page;
    uint8_t reserved;  // always 0
    uint16_t sub;
};
static_assert(sizeof(SpriteEntry) == 4);

// A rectangle of a page image, in pixels from its top-left corner.
struct SpriteRect {
    uint16_t x, y, width, height;
    friend constexpr bool operator==(const SpriteRect&, const SpriteRect&) = default;
};
static_assert(sizeof(SpriteRect) == 8);

struct AtlasSheet {
    std::string_view name;
    uint32_t width;
    uint32_t height;
    float scale;  // 1, or 0.5 for pages drawn at twice the pixel density
};

extern const std::array<SpriteEntry, SPRITE_COUNT> SPRITE_TABLE;
extern const std::array<SpriteRect, SPRITE_COUNT> SPRITE_RECTS;
extern const std::array<AtlasSheet, PAGE_COUNT> ATLAS_SHEETS;
// Per page, in page order: its rectangle list (the entry of `SPRITE_TABLE` indexes it).
extern const std::array<std::span<const SpriteRect>, PAGE_COUNT> SHEET_RECTS;

}  // namespace dunavrel_client::assets
