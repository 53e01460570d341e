// Looking up the embedded atlas pages by name.
#include "client/src/base/assets/atlas_embed.hpp"

namespace dunavrel_client::assets::atlas_embed {

std::optional<std::span<const uint8_t>> page_webp(std::string_view name) {
    for (const EmbeddedPage& page : embedded_pages())
        if (page.name == name) return page.webp;
    return std::nullopt;
}

}  // namespace dunavrel_client::assets::atlas_embed
