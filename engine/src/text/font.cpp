// FreeType faces and their linear metrics.
#include "engine/src/text/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace dunavrel_engine::text {

// Opens a FreeType face over font bytes in memory and measures glyphs with it. Loading reads the
// face-wide metrics once in font units, and later calls scale them by size / units_per_em_: 500
// units at size 20 with 1000 units per em give 10. Each handle is stored in the object as soon as
// it exists, so an early null return still releases it through the destructor.
std::unique_ptr<FontFace> FontFace::load(std::shared_ptr<const std::vector<uint8_t>> data) {
    if (!data || data->empty()) return nullptr;
    std::unique_ptr<FontFace> f(new FontFace());
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    f->library_ = library;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, data->data(), static_cast<FT_Long>(data->size()), 0, &face) !=
        0)
        return nullptr;
    f->face_ = face;
    // FreeType reads from these bytes for as long as the face lives and makes no copy, so the face
    // shares their ownership.
    f->data_ = std::move(data);
    // A face without scalable outlines may report 0 here; the fallback keeps the later divisions
    // defined.
    f->units_per_em_ = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
    f->ascender_ = static_cast<float>(face->ascender);
    f->descender_ = static_cast<float>(-face->descender);
    f->height_ = static_cast<float>(face->height);
    f->has_kerning_ = FT_HAS_KERNING(face);
    f->advances_.assign(static_cast<size_t>(face->num_glyphs), -1);
    return f;
}

FontFace::~FontFace() {
    // The face goes first, because closing the library also destroys the faces opened from it.
    if (face_ != nullptr) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

uint32_t FontFace::glyph_index(char32_t c) const {
    return FT_Get_Char_Index(static_cast<FT_Face>(face_), static_cast<FT_ULong>(c));
}

float FontFace::advance(uint32_t glyph, float size) const {
    if (glyph >= advances_.size()) return 0.0f;
    int32_t& units = advances_[glyph];
    // Read on first request, then kept. A failed load stores 0 and is not tried again. The load
    // also overwrites the face's single glyph slot.
    if (units < 0) {
        FT_Face face = static_cast<FT_Face>(face_);
        units = FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0
                    ? static_cast<int32_t>(face->glyph->advance.x)
                    : 0;
    }
    return static_cast<float>(units) * size / units_per_em_;
}

float FontFace::kerning(uint32_t left, uint32_t right, float size) const {
    if (!has_kerning_ || left == 0 || right == 0) return 0.0f;
    FT_Vector k{};
    // Unscaled kerning is in font units, so the pixel size that an atlas last set on the face has
    // no effect.
    if (FT_Get_Kerning(static_cast<FT_Face>(face_), left, right, FT_KERNING_UNSCALED, &k) != 0)
        return 0.0f;
    return static_cast<float>(k.x) * size / units_per_em_;
}

float FontFace::ascent(float size) const {
    return ascender_ * size / units_per_em_;
}
float FontFace::descent(float size) const {
    return descender_ * size / units_per_em_;
}
float FontFace::line_height(float size) const {
    return height_ * size / units_per_em_;
}

}  // namespace dunavrel_engine::text
