// The atlas page images compiled into the program, looked up by page name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace dunavrel_client::assets::atlas_embed {

// The WebP file of the page called `name`; none for a name that has no embedded page.
std::optional<std::span<const uint8_t>> page_webp(std::string_view name);

}  // namespace dunavrel_client::assets::atlas_embed

namespace dunavrel_client::assets::atlas_embed {

struct EmbeddedPage {
    std::string_view name;
    std::span<const uint8_t> webp;
};

// Every embedded page, in page order (written by tools/atlas at build time).
std::span<const EmbeddedPage> embedded_pages();

// The lobby backgrounds, opaque WebP files: 1280 x 720 and, for portrait screens, 720 x 1280.
std::span<const uint8_t> lobby_background_webp();
std::span<const uint8_t> lobby_background_mobile_webp();

}  // namespace dunavrel_client::assets::atlas_embed
