// The loaded faces of the font assets and their glyph atlases, one per font and pixel size.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/text/font.hpp"

namespace dunavrel_engine::text {

// Where a rasterised glyph sits in its atlas image, and its bearing in pixels (left edge from
// the pen, top edge above the baseline). An empty rectangle for glyphs that draw nothing.
struct AtlasGlyph {
    render::URect rect;
    float left = 0.0f;
    float top = 0.0f;
};

// Glyphs of one face at one pixel size, packed in rows into a runtime image (white with the
// coverage in alpha) that grows downward as it fills.
class GlyphAtlas {
  public:
    GlyphAtlas(render::Assets<render::Image>& images, uint32_t pixel_size);

    // Rasterises the glyph on first use (which marks the image for upload).
    const AtlasGlyph& glyph(const FontFace& face, uint32_t glyph,
                            render::Assets<render::Image>& images);
    render::Handle<render::Image> image() const { return image_; }
    uint32_t pixel_size() const { return pixel_size_; }

  private:
    render::Handle<render::Image> image_;
    uint32_t pixel_size_;
    uint32_t width_ = 512;
    uint32_t height_ = 128;
    uint32_t shelf_x_ = 1;
    uint32_t shelf_y_ = 1;
    uint32_t shelf_height_ = 0;
    std::map<uint32_t, AtlasGlyph> glyphs_;
};

// A resource: faces by font asset (reloaded when the asset changes) and atlases by font and
// pixel size.
class FontLibrary {
  public:
    // Null when the font is missing or its data do not load.
    const FontFace* face(const render::Assets<Font>& fonts, FontHandle font);
    GlyphAtlas& atlas(FontHandle font, uint32_t pixel_size, render::Assets<render::Image>& images);

  private:
    struct Loaded {
        uint64_t version = 0;
        std::shared_ptr<FontFace> face;
    };
    std::map<std::pair<uint32_t, uint32_t>, Loaded> faces_;  // by (index, generation)
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, std::shared_ptr<GlyphAtlas>> atlases_;
};

}  // namespace dunavrel_engine::text
