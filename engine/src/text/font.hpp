// Fonts: TrueType data as assets and the FreeType faces that measure their glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/src/render/assets.hpp"

namespace dunavrel_engine::text {

// A font asset: the bytes of a TrueType file.
struct Font {
    std::shared_ptr<const std::vector<uint8_t>> data;

    static Font from_bytes(std::span<const uint8_t> bytes) {
        return {std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end())};
    }
};

using FontHandle = render::Handle<Font>;

// The handle of the default font: the first font the text plugin adds. Replacing the asset
// behind it (`Assets<Font>::get_mut`) changes every text that uses the default.
inline constexpr FontHandle DEFAULT_FONT{0, 0};

// One loaded face. Sizes are in the caller's units (UI logical pixels): metrics come from the
// unhinted outlines scaled linearly, so layout does not depend on the size glyphs are drawn at.
class FontFace {
  public:
    // Null when FreeType cannot read the data.
    static std::unique_ptr<FontFace> load(std::shared_ptr<const std::vector<uint8_t>> data);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // 0 (the missing glyph) when the font has no glyph for `c`.
    uint32_t glyph_index(char32_t c) const;
    float advance(uint32_t glyph, float size) const;
    float kerning(uint32_t left, uint32_t right, float size) const;
    float ascent(float size) const;
    float descent(float size) const;  // positive, below the baseline
    float line_height(float size) const;

    // The FreeType face (an FT_Face), for the glyph atlas.
    void* native() const { return face_; }

  private:
    FontFace() = default;
    std::shared_ptr<const std::vector<uint8_t>> data_;
    void* library_ = nullptr;
    void* face_ = nullptr;
    float units_per_em_ = 1000.0f;
    float ascender_ = 0.0f;
    float descender_ = 0.0f;
    float height_ = 0.0f;
    bool has_kerning_ = false;
    mutable std::vector<int32_t> advances_;  // font units by glyph, -1 until read
};

}  // namespace dunavrel_engine::text
