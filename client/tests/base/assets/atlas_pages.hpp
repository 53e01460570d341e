// The painted atlas pages as pictures, for the tests that look at what the atlas tool drew.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <utility>

#include "client/src/base/assets/atlas_embed.hpp"
#include "client/src/base/assets/atlas_tables.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::assets {

// Decoding a page takes a moment: each page is decoded once for the whole test binary.
inline const dunavrel_engine::render::Image& atlas_page_image(uint8_t page) {
    namespace render = dunavrel_engine::render;
    static std::map<uint8_t, render::Image> pages;
    auto found = pages.find(page);
    if (found == pages.end()) {
        const auto webp = atlas_embed::page_webp(ATLAS_SHEETS[page].name);
        EXPECT_TRUE(webp.has_value());
        auto image = render::decode_webp(webp.value_or(std::span<const uint8_t>{}));
        EXPECT_TRUE(image.has_value());
        found = pages.emplace(page, image ? std::move(*image) : render::Image{}).first;
    }
    return found->second;
}

// The picture of a sprite index, by its pixels.
inline uint64_t picture_hash(uint32_t index) {
    const auto& page = atlas_page_image(SPRITE_TABLE[index].page);
    const SpriteRect r = SPRITE_RECTS[index];
    uint64_t h = 1469598103934665603ull;
    for (uint32_t y = 0; y < r.height; ++y)
        for (uint32_t x = 0; x < r.width; ++x)
            for (const uint8_t b : page.pixel(r.x + x, r.y + y)) {
                h ^= b;
                h *= 1099511628211ull;
            }
    return h;
}

// How many texels of a sprite index's picture are not fully transparent.
inline uint32_t opaque_texels(uint32_t index) {
    const auto& page = atlas_page_image(SPRITE_TABLE[index].page);
    const SpriteRect r = SPRITE_RECTS[index];
    uint32_t n = 0;
    for (uint32_t y = 0; y < r.height; ++y)
        for (uint32_t x = 0; x < r.width; ++x) n += page.pixel(r.x + x, r.y + y)[3] > 0;
    return n;
}

}  // namespace dunavrel_client::assets
