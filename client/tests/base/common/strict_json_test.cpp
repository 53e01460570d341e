// Strict JSON documents: duplicates kept, integers apart from floats, positions, and errors
// that never echo what the text held.
#include "client/src/base/common/strict_json.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace dunavrel_client::common::json;

TEST(StrictJson, KeepsDuplicateKeysInDocumentOrder) {
    // The second "a" opens at offset 17, so its key_end is 20. Each member keeps its own slot, and
    // the later value 3 does not overwrite the earlier 1.
    const std::string text = R"({"a": 1, "b": 2, "a": 3})";
    const auto doc = parse(text);
    ASSERT_TRUE(doc.has_value()) << doc.error().message;
    ASSERT_EQ(doc->members.size(), 3u);
    EXPECT_EQ(doc->members[0].key, "a");
    EXPECT_EQ(doc->members[2].key, "a");
    EXPECT_EQ(doc->members[2].value.unsigned_value, 3u);
    // Just past the closing quote of the second "a".
    EXPECT_EQ(doc->members[2].key_end, text.rfind("\"a\"") + 3);
}

TEST(StrictJson, TellsNumberKindsApart) {
    struct Case {
        const char* name;
        const char* text;
        Kind kind;
    };
    // The kind follows the spelling and the range: 1e2 is a Float though its value is whole, and
    // one past the largest 64-bit unsigned number turns into a Float instead of failing. Minus
    // zero counts as Unsigned, so Negative is left for values below zero.
    const Case cases[] = {
        {"zero", "0", Kind::Unsigned},
        {"negative", "-5", Kind::Negative},
        {"minus_zero", "-0", Kind::Unsigned},
        {"decimal_point", "6.0", Kind::Float},
        {"exponent", "1e2", Kind::Float},
        {"beyond_u64", "18446744073709551616", Kind::Float},
        {"largest_u64", "18446744073709551615", Kind::Unsigned},
    };
    for (const Case& c : cases) {
        const auto doc = parse(c.text);
        ASSERT_TRUE(doc.has_value()) << c.name;
        EXPECT_EQ(doc->kind, c.kind) << c.name;
    }
    // The number's source text is kept, so 6.0 can be told from 6 after parsing.
    EXPECT_EQ(parse("6.0")->text, "6.0");
}

TEST(StrictJson, ValueEndsPointPastTheValue) {
    // Offsets count from 0 and each end is exclusive: "12" fills offsets 1 and 2, so its end is 3.
    const std::string text = "[12, \"ab\", true, {}]";
    const auto doc = parse(text);
    ASSERT_TRUE(doc.has_value());
    EXPECT_EQ(doc->items[0].end, 3u);   // past "12", not past the comma
    EXPECT_EQ(doc->items[1].end, 9u);   // past the closing quote
    EXPECT_EQ(doc->items[2].end, 15u);  // past "true"
    EXPECT_EQ(doc->items[3].end, 19u);  // past "}"
    EXPECT_EQ(doc->end, text.size());
}

TEST(StrictJson, RefusesMalformedText) {
    struct Case {
        const char* name;
        std::string text;
        // Lines and columns count from 1, and the column is that of the character where reading
        // stopped: in "{} {}" the second brace is character 4. Text that runs out reports its last
        // character, as in column 8 of the unterminated object, and empty text gives column 0.
        std::size_t line;
        std::size_t column;
    };
    const Case cases[] = {
        {"trailing_content", "{} {}", 1, 4}, {"unterminated_object", "{\n  \"a\": 1", 2, 8},
        {"bare_word", "[pt]", 1, 2},         {"single_quotes", "{'a': 1}", 1, 2},
        {"trailing_comma", "[1, ]", 1, 5},   {"empty_text", "", 1, 0},
        {"float_overflow", "1e400", 1, 5},
    };
    for (const Case& c : cases) {
        const auto doc = parse(c.text);
        ASSERT_FALSE(doc.has_value()) << c.name;
        // The error is paired with the very text that was parsed; another text would give a line
        // and column that mean nothing.
        const dunavrel_client::common::json::ReadError e = to_read_error(c.text, doc.error());
        EXPECT_FALSE(e.message.empty()) << c.name;
        EXPECT_EQ(e.position.line, c.line) << c.name << ": " << e.text();
        EXPECT_EQ(e.position.column, c.column) << c.name << ": " << e.text();
        EXPECT_TRUE(e.text().ends_with(" at line " + std::to_string(c.line) + " column " +
                                       std::to_string(c.column)))
            << e.text();
    }
}

TEST(StrictJson, ErrorTextNeverQuotesTheTextRead) {
    // A raw line break inside a string stops the parser in the middle of a secret.
    const std::string text = "{\"account_token\": \"abc-SECRET-123\n\"}";
    const auto doc = parse(text);
    ASSERT_FALSE(doc.has_value());
    EXPECT_EQ(doc.error().message.find("SECRET"), std::string::npos) << doc.error().message;
    EXPECT_EQ(doc.error().message.find("json.exception"), std::string::npos);
}

TEST(StrictJson, RefusesNestingBeyondTheLimit) {
    // The brackets are balanced, so depth is the one reason left for a refusal.
    const std::string deep(MAX_DEPTH + 1, '[');
    const auto doc = parse(deep + std::string(MAX_DEPTH + 1, ']'));
    ASSERT_FALSE(doc.has_value());
    EXPECT_EQ(doc.error().message, "recursion limit exceeded");

    // Exactly MAX_DEPTH levels still parse, which pins the limit as inclusive.
    const std::string fits(MAX_DEPTH, '[');
    EXPECT_TRUE(parse(fits + std::string(MAX_DEPTH, ']')).has_value());
}
