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

// A window of a texture in texels: min corner and max corner.
struct TexelRect {
    Vec2 min;
    Vec2 max;
    friend bool operator==(const TexelRect&, const TexelRect&) = default;
};

// A sprite component. Its texture window is the atlas frame (or the whole image), narrowed to
// `rect` when given (relative to the frame's top-left corner, absolute without a frame). Its
// size is `custom_size`, else the window's texel size times `texel_scale` (world units per
// texel; zero, negative or NaN counts as 1). With `crop_to_size` a custom size shows a window of
// that size at the sprite's own density, grown or shrunk from its top-left corner, instead of
// stretching. A tiled sprite repeats its frame at texel scale across the size instead of
// stretching it. `color` is a linear tint multiplied into the texels; it may exceed 1 to
// brighten. Drawn in the order of the transform's z.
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
    std::optional<TexelRect> rect;
    bool crop_to_size = false;
    // Every texel it shows has an alpha of one though its image cannot say so: a render target
    // whose camera clears it to an opaque colour and blends over that. It then hides what lies
    // below it and is drawn without blending, like a sprite of an opaque picture.
    bool opaque = false;
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

// What a sprite hands to the renderer: its texture window in texels (x0 and x1 exchanged when
// mirrored), the drawn size in world units and the offset of the quad's centre from the
// entity's origin (minus anchor times size).
struct SpriteWindow {
    float x0 = 0.0f, y0 = 0.0f, x1 = 1.0f, y1 = 1.0f;
    Vec2 size;
    Vec2 offset;
    friend bool operator==(const SpriteWindow&, const SpriteWindow&) = default;
};

// The window of a sprite over an image of that many texels (0 x 0 for an image not loaded,
// which counts as 1 x 1). A missing layout or a frame past it shows `rect` or the whole image.
SpriteWindow sprite_window(const Sprite& sprite, uint32_t image_width, uint32_t image_height,
                           const AtlasLayout* layout);

}  // namespace dunavrel_engine::render
