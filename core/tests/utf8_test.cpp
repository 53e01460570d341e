// UTF-8 text under the one policy for bad bytes: each malformed sequence is one U+FFFD over its
// longest valid prefix.
#include "core/src/state/utf8.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dunavrel_core {
namespace {

// Runs tables of byte strings through the UTF-8 helpers and compares the results with scalars
// written out by hand. The first test puts each string through decoding, counting, validation,
// splitting, prefix lengths and lossy conversion, so those functions must agree with one another
// on where a sequence ends. The others cover reading at a position, encoding, trimming, and the
// escaped forms for logs and character literals. The tests share nothing but this constant.
constexpr char32_t FFFD = REPLACEMENT_CHARACTER;

TEST(Utf8, DecodesEachMalformedSequenceAsOneReplacement) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> scalars;
        // Kept apart from the scalars because a correctly written U+FFFD decodes to the same value
        // as a malformed sequence.
        bool valid;
    };
    // How many replacements come out depends on how far a sequence could still have become valid.
    // E2 82 is a proper start, so the two bytes give one. E0 cannot be followed by 80, so E0 80 AF
    // breaks off after the first byte, and the two continuation bytes left over count one each.
    const Case cases[] = {
        {"ascii", "ab", {U'a', U'b'}, true},
        {"two to four bytes",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xA3",
         {0xE9, 0x20AC, 0x1F4A3},
         true},
        {"a written U+FFFD", "\xEF\xBF\xBD", {FFFD}, true},
        {"lone continuation",
         "\x80"
         "a",
         {FFFD, U'a'},
         false},
        {"truncated three-byte",
         "\xE2\x82"
         "a",
         {FFFD, U'a'},
         false},
        {"truncated at the end", "a\xF0\x9F\x92", {U'a', FFFD}, false},
        {"overlong two-byte", "\xC0\xAF", {FFFD, FFFD}, false},
        {"overlong three-byte", "\xE0\x80\xAF", {FFFD, FFFD, FFFD}, false},
        {"encoded surrogate", "\xED\xA0\x80", {FFFD, FFFD, FFFD}, false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", {FFFD, FFFD, FFFD, FFFD}, false},
        {"invalid lead bytes", "\xFF\xFE", {FFFD, FFFD}, false},
        {"bad byte ends the prefix", "\xE2\x28\xA1", {FFFD, U'(', FFFD}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decode_utf8_text(c.bytes), c.scalars) << c.name;
        EXPECT_EQ(utf8_scalar_count(c.bytes), c.scalars.size()) << c.name;
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.name;
        // The pieces are the scalars' bytes, one a scalar, and put back together give the text.
        const std::vector<std::string_view> pieces = utf8_pieces(c.bytes);
        // Fatal on a mismatch, because the loop indexes `scalars` by piece.
        ASSERT_EQ(pieces.size(), c.scalars.size()) << c.name;
        std::string joined;
        for (size_t k = 0; k < pieces.size(); ++k) {
            EXPECT_EQ(decode_utf8_text(pieces[k]), std::vector<char32_t>{c.scalars[k]}) << c.name;
            joined += pieces[k];
            // The first k + 1 scalars take exactly the bytes joined so far, malformed ones
            // included.
            EXPECT_EQ(utf8_prefix_bytes(c.bytes, k + 1), joined.size()) << c.name;
        }
        EXPECT_EQ(joined, c.bytes) << c.name;
        EXPECT_EQ(utf8_prefix_bytes(c.bytes, 0), 0u) << c.name;
        // Asking for more scalars than there are gives the whole length.
        EXPECT_EQ(utf8_prefix_bytes(c.bytes, pieces.size() + 5), c.bytes.size()) << c.name;
        // Lossy text keeps what is valid and reads back as the same scalars.
        const std::string lossy = lossy_utf8(c.bytes);
        EXPECT_TRUE(is_valid_utf8(lossy)) << c.name;
        EXPECT_EQ(decode_utf8_text(lossy), c.scalars) << c.name;
        // Only valid text keeps its bytes. A malformed sequence may change length: the lone 80
        // becomes the three bytes of U+FFFD.
        if (c.valid) {
            EXPECT_EQ(lossy, c.bytes) << c.name;
        }
    }
}

TEST(Utf8, DecodeAtMovesPastTheLongestValidPrefix) {
    // The literal is split because a hex escape takes in every hex digit after it, and `a` is one.
    const std::string text =
        "\xE2\x82"
        "a\xF0\x9F\x92\xA3";
    // `i` is read and moved on by each call: two bytes for the broken sequence, one for the
    // letter, four for the last scalar, 7 in all.
    size_t i = 0;
    EXPECT_EQ(decode_utf8_at(text, i), FFFD);
    EXPECT_EQ(i, 2u);
    EXPECT_EQ(decode_utf8_at(text, i), U'a');
    EXPECT_EQ(i, 3u);
    EXPECT_EQ(decode_utf8_at(text, i), 0x1F4A3);
    EXPECT_EQ(i, text.size());
}

TEST(Utf8, AppendWritesScalarsAndReplacesTheRest) {
    struct Case {
        char32_t c;
        std::string bytes;
    };
    // The pairs sit on either side of each change in encoded length, such as 0x7F in one byte and
    // 0x80 in two. A surrogate and a value past 0x10FFFF come out as U+FFFD.
    const Case cases[] = {
        {U'a', "a"},
        {0x7F, "\x7F"},
        {0x80, "\xC2\x80"},
        {0x7FF, "\xDF\xBF"},
        {0x800, "\xE0\xA0\x80"},
        {0xFFFF, "\xEF\xBF\xBF"},
        {0x10000, "\xF0\x90\x80\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0xD800, "\xEF\xBF\xBD"},
        {0x110000, "\xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        // Starts with a letter to show that the text already there is kept.
        std::string out = "x";
        append_utf8(out, c.c);
        EXPECT_EQ(out, "x" + c.bytes) << static_cast<uint32_t>(c.c);
    }
}

TEST(Utf8, WhiteSpaceAndTrimming) {
    for (const char32_t c : {0x09, 0x0A, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x200A, 0x2028,
                             0x2029, 0x202F, 0x205F, 0x3000}) {
        EXPECT_TRUE(is_unicode_space(c)) << static_cast<uint32_t>(c);
    }
    // 0x08, 0x0E and 0x200B lie just outside ranges of white space. 0xFEFF and 0x180E show nothing
    // on screen but do not count as space.
    for (const char32_t c : {0x08, 0x0E, 0x1F, 0x200B, 0xFEFF, 0x180E, 0x61}) {
        EXPECT_FALSE(is_unicode_space(c)) << static_cast<uint32_t>(c);
    }
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"", ""},
        {" \t\n", ""},
        {"  Ana  ", "Ana"},
        {"\xE3\x80\x80"
         "Ana"
         "\xC2\xA0",
         "Ana"},  // U+3000 and U+00A0
        {"a b", "a b"},
        {" \xE2\x82 ", "\xE2\x82"},  // a malformed sequence is not space
    };
    for (const Case& c : cases) EXPECT_EQ(trim_unicode_space(c.text), c.want) << c.text;
}

TEST(Utf8, LogTextEscapesWhatCouldForgeALineAndCutsLongTexts) {
    struct Case {
        std::string text;
        std::string want;
    };
    // Escapes are written byte by byte, so U+0085 gives two of them, while printable letters
    // beyond ASCII pass unchanged. The text with a zero byte needs its length given, or it would
    // end at that byte.
    const Case cases[] = {
        {"ws://jogo.example:9001/ws", "ws://jogo.example:9001/ws"},
        {"Jogador Ação", "Jogador Ação"},
        {"a\nb\r\tc", "a\\x0ab\\x0d\\x09c"},
        {"\x1b]0;t\x07\x1b[31m", "\\x1b]0;t\\x07\\x1b[31m"},
        {"\x7f", "\\x7f"},
        {"\xC2\x85 \xC2\x9B", "\\xc2\\x85 \\xc2\\x9b"},  // C1 controls
        {"\xE2\x80\xA8\xE2\x80\xAE",
         "\\xe2\\x80\\xa8\\xe2\\x80\\xae"},   // a line break, an override
        {"a\\x0ab", "a\\x5cx0ab"},            // a backslash cannot pass for an escape
        {"\xFF\xE2\x82", "\\xff\\xe2\\x82"},  // not UTF-8
        {std::string("a\0b", 3), "a\\x00b"},
    };
    for (const Case& c : cases) EXPECT_EQ(log_text(c.text), c.want) << c.text;

    const std::string shown = log_text(std::string(200'000, 'x'));
    // The number is the size of the whole text, not of the part left out.
    EXPECT_EQ(shown, std::string(LOG_TEXT_BYTES, 'x') + "… (200000 bytes)");
    // A cut inside a character leaves the whole character out.
    EXPECT_EQ(log_text("aé", 2), "a… (3 bytes)");
}

TEST(Utf8, CharLiteralEscapesWhatWouldNotPrint) {
    struct Case {
        char32_t c;
        const char* want;
    };
    // U+0301 is a combining accent that would join the quote before it, so it is escaped. The hex
    // digits are lower case and not padded, as in 1 and a0.
    const Case cases[] = {
        {U'a', "'a'"},
        {U'\'', "'\\''"},
        {U'\\', "'\\\\'"},
        {U'\t', "'\\t'"},
        {U'\n', "'\\n'"},
        {U'\r', "'\\r'"},
        {0, "'\\0'"},
        {0x01, "'\\u{1}'"},
        {0xA0, "'\\u{a0}'"},
        {0x301, "'\\u{301}'"},
        {0xE9, "'\xC3\xA9'"},
        {0xFFFE, "'\\u{fffe}'"},
        {FFFD, "'\xEF\xBF\xBD'"},
    };
    for (const Case& c : cases) EXPECT_EQ(char_literal(c.c), c.want) << static_cast<uint32_t>(c.c);
}

}  // namespace
}  // namespace dunavrel_core
