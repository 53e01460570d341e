// Face loading and glyph rasterisation into shelf-packed atlas images.
#include "engine/src/text/font_library.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <tuple>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine::text {

// Rasterises glyphs on first request and packs them into a white image whose alpha holds the
// coverage, one atlas for each font and pixel size. The library hands out faces and atlases keyed
// by the font's index and generation. Only the face lookup compares asset versions and drops
// outdated atlases, so after a font's data changes it has to run before an atlas is asked for.
GlyphAtlas::GlyphAtlas(render::Assets<render::Image>& images, uint32_t pixel_size)
    : pixel_size_(pixel_size) {
    render::Image image =
        render::Image::filled(width_, height_, {255, 255, 255, 0}, render::ImageFormat::Rgba8Unorm);
    image_ = images.add(std::move(image));
}

const AtlasGlyph& GlyphAtlas::glyph(const FontFace& face, uint32_t glyph,
                                    render::Assets<render::Image>& images) {
    if (auto it = glyphs_.find(glyph); it != glyphs_.end()) return it->second;
    AtlasGlyph out;
    FT_Face ft = static_cast<FT_Face>(face.native());
    // Set before each load, because atlases of different pixel sizes can share one face. A width
    // of 0 means the same as the height.
    FT_Set_Pixel_Sizes(ft, 0, pixel_size_);
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_Bitmap& bm = ft->glyph->bitmap;
        out.left = static_cast<float>(ft->glyph->bitmap_left);
        out.top = static_cast<float>(ft->glyph->bitmap_top);
        if (bm.width > 0 && bm.rows > 0) {
            // One empty texel around each glyph keeps linear sampling from bleeding.
            if (shelf_x_ + bm.width + 1 > width_) {
                // Starts a new shelf below the tallest glyph of the current one: with y 1 and a
                // height of 20, the next shelf starts at 22 and row 21 stays empty.
                shelf_x_ = 1;
                shelf_y_ += shelf_height_ + 1;
                shelf_height_ = 0;
            }
            render::Image* image = images.get_mut(image_);
            if (image != nullptr) {
                // Only the height grows, by doubling, so the shelves keep their width.
                while (shelf_y_ + bm.rows + 1 > height_ && height_ < render::MAX_IMAGE_SIDE) {
                    height_ *= 2;
                    image->resize(width_, height_);
                    // Makes transparent texels white again, as in the constructor, so that linear
                    // sampling at glyph edges blends alpha alone and does not darken the colour.
                    for (size_t i = 0; i < image->data.size(); i += 4)
                        if (image->data[i + 3] == 0)
                            image->data[i] = image->data[i + 1] = image->data[i + 2] = 255;
                }
                // A glyph that still does not fit keeps its default rectangle. The 2 counts the
                // empty column on either side.
                if (shelf_y_ + bm.rows + 1 <= height_ && bm.width + 2 <= width_) {
                    for (uint32_t y = 0; y < bm.rows; ++y)
                        for (uint32_t x = 0; x < bm.width; ++x) {
                            // Rows are stepped by pitch, since FreeType may pad them beyond the
                            // glyph's width.
                            const uint8_t a =
                                bm.buffer[static_cast<size_t>(y) * static_cast<size_t>(bm.pitch) +
                                          x];
                            image->set_pixel(shelf_x_ + x, shelf_y_ + y, {255, 255, 255, a});
                        }
                    out.rect = {shelf_x_, shelf_y_, bm.width, bm.rows};
                    // A glyph 10 wide at x 1 covers columns 1 to 10, and the next one starts at
                    // 12.
                    shelf_x_ += bm.width + 1;
                    shelf_height_ = std::max(shelf_height_, bm.rows);
                }
            }
        }
    }
    // Blank glyphs and failed loads are stored too, so they are not rasterised again.
    return glyphs_.emplace(glyph, out).first->second;
}

const FontFace* FontLibrary::face(const render::Assets<Font>& fonts, FontHandle font) {
    const Font* asset = fonts.get(font);
    if (asset == nullptr) return nullptr;
    Loaded& loaded = faces_[{font.index, font.generation}];
    const uint64_t version = fonts.version(font);
    if (loaded.version != version) {
        // Recorded before loading, so data that fails is tried and logged once per version, and
        // null is returned until the asset changes.
        loaded.version = version;
        loaded.face = FontFace::load(asset->data);
        if (!loaded.face)
            logger("dunavrel_engine::text")->error("font {} does not load", font.index);
        // Atlases of the old data no longer match its glyph numbers.
        std::erase_if(atlases_, [&](const auto& entry) {
            return std::get<0>(entry.first) == font.index &&
                   std::get<1>(entry.first) == font.generation;
        });
    }
    // Do not keep this pointer across a change of the asset, as a reload replaces the face.
    return loaded.face.get();
}

GlyphAtlas& FontLibrary::atlas(FontHandle font, uint32_t pixel_size,
                               render::Assets<render::Image>& images) {
    auto& slot = atlases_[{font.index, font.generation, pixel_size}];
    // The first request for a font and size adds a new image to the assets; later ones reuse it.
    if (!slot) slot = std::make_shared<GlyphAtlas>(images, pixel_size);
    return *slot;
}

}  // namespace dunavrel_engine::text
