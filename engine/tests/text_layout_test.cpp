// Text layout with the built-in fonts: coverage, measurement and word wrap.
#include <gtest/gtest.h>

#include <string>

#include "engine/src/text/embedded_fonts.hpp"
#include "engine/src/text/font.hpp"
#include "engine/src/text/text_layout.hpp"

namespace dunavrel_engine::text {
namespace {

// Loads the built-in fonts from memory and checks which characters they cover, then lays out short
// texts at size 10 and compares the result with the face's own metrics. The layout tests share one
// path: load a face, pass layout_text a list of spans with a break mode and an optional width,
// then read the lines and positioned glyphs. Expected sizes come from the face's advances, ascent
// and line height, so they hold no fixed pixel numbers for a font.
std::unique_ptr<FontFace> load(std::span<const uint8_t> bytes) {
    return FontFace::load(Font::from_bytes(bytes).data);
}

TEST(TextFonts, TheFontsCoverLatin1AndTheExtraMarks) {
    const auto barlow = load(barlow_bold_ttf());
    const auto medium = load(barlow_medium_ttf());
    const auto russo = load(russo_one_ttf());
    ASSERT_TRUE(barlow && medium && russo);
    std::vector<char32_t> wanted;
    // Printable ASCII from "!" to "~"; the space is left out.
    for (char32_t c = 0x21; c < 0x7F; ++c) wanted.push_back(c);
    for (char32_t c = 0xA1; c <= 0xFF; ++c)
        if (c != 0xAD) wanted.push_back(c);  // the soft hyphen draws nothing
    // The ellipsis and the long dash lie outside the range above; the others are in it and are
    // looked up twice.
    for (char32_t c : {U'…', U'¡', U'¿', U'·', U'º', U'ª', U'—'}) wanted.push_back(c);
    for (char32_t c : wanted) {
        EXPECT_NE(barlow->glyph_index(c), 0u) << "Barlow lacks U+" << std::hex << uint32_t(c);
        EXPECT_NE(medium->glyph_index(c), 0u)
            << "Barlow Medium lacks U+" << std::hex << uint32_t(c);
        EXPECT_NE(russo->glyph_index(c), 0u) << "Russo One lacks U+" << std::hex << uint32_t(c);
    }
}

TEST(TextLayout, MeasuresOneLineAsTheSumOfAdvances) {
    const auto face = load(barlow_bold_ttf());
    const std::string_view spans[] = {"Ouro"};
    const TextLayout l = layout_text(*face, spans, 10.0f, LineBreak::NoWrap, std::nullopt);
    float sum = 0.0f;
    for (char32_t c : {U'O', U'u', U'r', U'o'}) sum += face->advance(face->glyph_index(c), 10.0f);
    EXPECT_NEAR(l.width, sum, 0.5f);  // kerning may move it a little
    EXPECT_EQ(l.lines.size(), 1u);
    EXPECT_FLOAT_EQ(l.height, face->line_height(10.0f));
    // Doubling the size doubles the width: layout never depends on hinting.
    const TextLayout big = layout_text(*face, spans, 20.0f, LineBreak::NoWrap, std::nullopt);
    EXPECT_NEAR(big.width, 2 * l.width, 1e-3f);
}

TEST(TextLayout, WrapsAPortugueseSentenceAtWordsWithinTheWidth) {
    const auto face = load(barlow_bold_ttf());
    const std::string sentence = "A mineração é perigosa, mas o ouro não espera por ninguém.";
    const std::string_view spans[] = {sentence};
    const float width = 90.0f;
    const TextLayout one = layout_text(*face, spans, 10.0f, LineBreak::NoWrap, std::nullopt);
    const TextLayout wrapped = layout_text(*face, spans, 10.0f, LineBreak::WordBoundary, width);
    // Without this the wrapping checks would prove nothing: the sentence has to be too long for
    // one line of 90.
    ASSERT_GT(one.width, width);
    EXPECT_EQ(one.lines.size(), 1u);
    EXPECT_GE(wrapped.lines.size(), 3u);
    EXPECT_LE(wrapped.width, width);
    EXPECT_FLOAT_EQ(wrapped.height, wrapped.line_height * wrapped.lines.size());

    // Lines break only at spaces, every scalar is kept, and accented letters have glyphs.
    std::u32string text;
    uint32_t line = 0;
    for (const PositionedGlyph& g : wrapped.glyphs) {
        // The glyphs are read in text order, so when the line number changes, the last scalar
        // collected is the one that ended the line before. The check has to come before push_back
        // adds the new line's first scalar.
        if (g.line != line) {
            EXPECT_EQ(text.back(), U' ') << "line " << line << " does not end at a space";
            line = g.line;
        }
        text.push_back(g.scalar);
        EXPECT_NE(g.glyph, 0u);
        // Only a space that ends a line may hang past its edge.
        if (g.scalar != U' ') {
            EXPECT_LE(g.x + face->advance(g.glyph, 10.0f), width + 0.01f);
        }
    }
    // The spaces at the breaks are still among the glyphs, so the sentence comes back whole.
    EXPECT_EQ(text, U"A mineração é perigosa, mas o ouro não espera por ninguém.");
    // Each line's words start at its left edge, and lines follow at the line height.
    for (uint32_t l = 0; l < wrapped.lines.size(); ++l) {
        // The break below stops at the first glyph of line l, the one that shows where the line
        // starts.
        for (const PositionedGlyph& g : wrapped.glyphs)
            if (g.line == l) {
                EXPECT_LT(g.x, 1.0f);
                EXPECT_FLOAT_EQ(g.baseline, face->ascent(10.0f) + l * wrapped.line_height);
                break;
            }
    }
}

TEST(TextLayout, KeepsAWordWiderThanTheLineWholeAndBreaksAtNewlines) {
    const auto face = load(russo_one_ttf());
    const std::string_view spans[] = {"Desmoronamento\nfim"};
    const TextLayout l = layout_text(*face, spans, 10.0f, LineBreak::WordBoundary, 20.0f);
    ASSERT_EQ(l.lines.size(), 2u);
    // The word stays on one line although it passes the limit of 20, so the newline alone makes
    // the second line.
    EXPECT_GT(l.lines[0].width, 20.0f);
    EXPECT_EQ(l.glyphs.back().line, 1u);
}

TEST(TextLayout, CentresEachLineInItsBox) {
    const auto face = load(barlow_bold_ttf());
    const std::string_view spans[] = {"ab", " cde"};
    const TextLayout l = layout_text(*face, spans, 10.0f, LineBreak::NoWrap, std::nullopt);
    EXPECT_EQ(l.glyphs[0].span, 0u);
    EXPECT_EQ(l.glyphs.back().span, 1u);
    // Half of the 10 units to spare goes on the left when centred, none when left-aligned.
    EXPECT_FLOAT_EQ(l.line_offset(0, Justify::Center, l.width + 10), 5.0f);
    EXPECT_FLOAT_EQ(l.line_offset(0, Justify::Left, l.width + 10), 0.0f);
}

}  // namespace
}  // namespace dunavrel_engine::text
