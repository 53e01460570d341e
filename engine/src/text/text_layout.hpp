// Laying out a text: spans of one font and size, word wrap at a width or none, justification.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/src/text/font.hpp"

namespace dunavrel_engine::text {

enum class LineBreak : uint8_t { WordBoundary, NoWrap };
enum class Justify : uint8_t { Left, Center };

// One glyph: `x` from the line's left edge, `baseline` from the text's top.
struct PositionedGlyph {
    uint32_t glyph = 0;
    float x = 0.0f;
    float baseline = 0.0f;
    uint32_t line = 0;
    uint32_t span = 0;
    char32_t scalar = 0;
};

struct TextLine {
    float width = 0.0f;  // without trailing spaces
};

// What a text takes: its glyphs, lines and the size of the box around them (the widest line,
// and the line height times the line count).
struct TextLayout {
    std::vector<PositionedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
    float line_height = 0.0f;

    // The x offset of `line` in a box `box_width` wide.
    float line_offset(uint32_t line, Justify justify, float box_width) const {
        if (justify == Justify::Left || line >= lines.size()) return 0.0f;
        return (box_width - lines[line].width) / 2;
    }
};

// Lays out the spans (UTF-8; malformed bytes show as U+FFFD) at `size`. With `max_width` and
// word-boundary breaking, lines break at spaces so that no line is wider than `max_width`
// unless a single word is; "\n" always breaks. Characters the font lacks fall back to "?".
TextLayout layout_text(const FontFace& face, std::span<const std::string_view> spans, float size,
                       LineBreak linebreak, std::optional<float> max_width);

}  // namespace dunavrel_engine::text
