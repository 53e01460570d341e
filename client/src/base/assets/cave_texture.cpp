// Decoding the embedded cave texture.
#include "client/src/base/assets/cave_texture.hpp"

#include <string>

#include "client/src/base/assets/page_stream.hpp"
#include "engine/src/ecs/check.hpp"

namespace dunavrel_client::assets::cave_texture {

namespace render = dunavrel_engine::render;

// Decodes the embedded file through the replaceable `decode_embedded`, sets the sampler to repeat
// on both axes and moves the image into the caller's store.
render::Handle<render::Image> load(render::Assets<render::Image>& images) {
    auto decoded = decode_embedded(webp_bytes());
    // `error()` may be read only when no value is held, hence the empty string on success.
    DUNAVREL_ENGINE_CHECK(decoded.has_value(), "textura da caverna WebP embutida é válida: {}",
                          decoded ? std::string() : decoded.error().message);
    decoded->sampler.address_u = render::AddressMode::Repeat;
    decoded->sampler.address_v = render::AddressMode::Repeat;
    return images.add(std::move(*decoded));
}

}  // namespace dunavrel_client::assets::cave_texture
