// The one white texel the marks' plain rectangles tint: a sprite without a picture draws nothing.
#pragma once

#include "engine/src/ecs/world.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::br_world {

struct WhiteTexel {
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> image;
};

// Made on first use; none without the image assets.
inline dunavrel_engine::render::Handle<dunavrel_engine::render::Image> white_texel(
    dunavrel_engine::World& world) {
    namespace render = dunavrel_engine::render;
    if (const auto* made = world.get_resource<WhiteTexel>()) return made->image;
    if (!world.contains_resource<render::Assets<render::Image>>()) return {};
    const render::Handle<render::Image> image =
        world.resource_mut<render::Assets<render::Image>>()->add(
            render::Image::filled(1, 1, {255, 255, 255, 255}));
    world.insert_resource(WhiteTexel{image});
    return image;
}

}  // namespace dunavrel_client::br_world
