// Sprites: a whole image or one frame of an atlas layout, drawn as a quad.
#pragma once

#include <optional>
#include <vector>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_engine::render {

// Rectangles of an atlas page, in texels of the page image.
struct AtlasLayout {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<URect> rects;

    // Index of the added rectangle.
    uint32_t add(URect r) {
        rects.push_back(r);
        return static_cast<uint32_t>(rects.size() - 1);
    }
};

struct TextureAtlas {
    Handle<AtlasLayout> layout;
    uint32_t index = 0;
    friend bool operator==(const TextureAtlas&, const TextureAtlas&) = default;
};

// Anchor points: the quad's point placed at the transform, (-0.5, -0.5) bottom left to
// (0.5, 0.5) top right.
namespace anchor {
inline constexpr Vec2 CENTER{0.0f, 0.0f};
inline constexpr Vec2 BOTTOM_CENTER{0.0f, -0.5f};
inline constexpr Vec2 TOP_LEFT{-0.5f, 0.5f};
}  // namespace anchor

// A sprite component. Its size is `custom_size`, else the frame's texel size times
// `texel_scale` (world units per texel). A tiled sprite repeats its frame at texel scale across
// the size instead of stretching it. `color` is a linear tint multiplied into the texels; it
// may exceed 1 to brighten. Drawn in the order of the transform's z.
struct Sprite {
    Handle<Image> image;
    std::optional<TextureAtlas> atlas;
    LinearColor color = LinearColor::white();
    bool flip_x = false;
    bool flip_y = false;
    std::optional<Vec2> custom_size;
    Vec2 anchor = anchor::CENTER;
    bool tiled = false;
    float texel_scale = 1.0f;
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

}  // namespace dunavrel_engine::render
