// The painted atlas pages as pictures, for the tests that look at what the atlas tool drew.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <utility>

#include "client/src/assets/atlas_embed.hpp"
#include "client/src/assets/atlas_tables.hpp"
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

}  // namespace dunavrel_client::assets
