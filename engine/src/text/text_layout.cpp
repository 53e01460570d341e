// Greedy word wrap over the scalars of a text's spans.
#include "engine/src/text/text_layout.hpp"

#include <unicode/utf8.h>

#include <cmath>

namespace dunavrel_engine::text {
namespace {

struct Scalar {
    char32_t c;
    uint32_t span;
};

std::vector<Scalar> decode(std::span<const std::string_view> spans) {
    std::vector<Scalar> out;
    for (uint32_t s = 0; s < spans.size(); ++s) {
        const std::string_view t = spans[s];
        const auto n = static_cast<int32_t>(t.size());
        int32_t i = 0;
        while (i < n) {
            UChar32 c = 0;
            U8_NEXT(reinterpret_cast<const uint8_t*>(t.data()), i, n, c);
            out.push_back({c < 0 ? char32_t{0xFFFD} : static_cast<char32_t>(c), s});
        }
    }
    return out;
}

bool is_space(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0;
}

}  // namespace

TextLayout layout_text(const FontFace& face, std::span<const std::string_view> spans, float size,
                       LineBreak linebreak, std::optional<float> max_width) {
    TextLayout out;
    out.line_height = face.line_height(size);
    const float ascent = face.ascent(size);
    const std::vector<Scalar> scalars = decode(spans);
    const uint32_t fallback = face.glyph_index(U'?');
    const bool wrap = linebreak == LineBreak::WordBoundary && max_width.has_value();
    // A hair of slack so that a text measured at its own width never wraps on rounding.
    const float limit = wrap ? *max_width + 0.001f : 0.0f;

    out.lines.push_back({});
    float pen = 0.0f;
    uint32_t previous = 0;
    uint32_t line = 0;
    // The first glyph of the current word and the pen where that word starts.
    size_t word_start = 0;
    float word_pen = 0.0f;
    bool word_open = false;

    auto new_line = [&]() {
        out.lines.push_back({});
        ++line;
        pen = 0.0f;
        previous = 0;
    };

    for (const Scalar& s : scalars) {
        if (s.c == U'\n') {
            new_line();
            word_open = false;
            continue;
        }
        if (s.c == U'\r') continue;
        uint32_t glyph = face.glyph_index(s.c);
        if (glyph == 0 && !is_space(s.c)) glyph = fallback;
        const float kern = face.kerning(previous, glyph, size);
        const float advance = face.advance(glyph, size);
        if (is_space(s.c)) {
            word_open = false;
        } else if (!word_open) {
            word_open = true;
            word_start = out.glyphs.size();
            word_pen = pen + kern;
        }
        float x = pen + kern;
        if (wrap && !is_space(s.c) && x + advance > limit && word_pen > 0.0f) {
            // Move the word so far to a new line; a word wider than the line stays whole.
            const float shift = word_pen;
            new_line();
            for (size_t g = word_start; g < out.glyphs.size(); ++g) {
                out.glyphs[g].x -= shift;
                out.glyphs[g].line = line;
            }
            pen = x - shift;
            x = pen;
            word_pen = 0.0f;
            if (word_start < out.glyphs.size()) previous = out.glyphs.back().glyph;
        }
        out.glyphs.push_back({glyph, x, 0.0f, line, s.span, s.c});
        pen = x + advance;
        previous = glyph;
        if (!is_space(s.c)) out.lines[line].width = pen;
    }
    // Widths of earlier lines: the end of their last non-space glyph.
    for (auto& l : out.lines) l.width = 0.0f;
    for (const PositionedGlyph& g : out.glyphs) {
        if (is_space(g.scalar)) continue;
        const float right = g.x + face.advance(g.glyph, size);
        if (right > out.lines[g.line].width) out.lines[g.line].width = right;
    }
    for (PositionedGlyph& g : out.glyphs)
        g.baseline = ascent + static_cast<float>(g.line) * out.line_height;
    for (const TextLine& l : out.lines) out.width = std::max(out.width, l.width);
    out.height = out.line_height * static_cast<float>(out.lines.size());
    return out;
}

}  // namespace dunavrel_engine::text
