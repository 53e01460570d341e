// The check before toml++: texts that reached faults inside the library are refused as read
// errors, and every valid text still parses as before.
#include "core/src/data/toml_guard.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/src/data/builtin_campaign.hpp"
#include "core/src/data/toml_value.hpp"
#include "core/src/maps/custom/read.hpp"

namespace dunavrel_core::data {
namespace {

TEST(TomlGuard, RefusesWhatTakesTheLibraryIntoItsUncheckedBranches) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
        uint32_t line;
        uint32_t column;
    };
    // Blanks, line breaks and comments before the offending character still count towards its
    // place. In `[ \t\r\n` the bracket, the space and the tab fill columns 1 to 3, so the empty
    // header is reported at the carriage return, column 4. In the array with a comment, the brace
    // is the second character of the third line.
    const Case cases[] = {
        // An assertion inside toml++ 3.3, undefined behaviour in a release build.
        {"header cut by its line", "[\n", "table header without a key", 1, 2},
        {"array header cut", "[[\n", "table header without a key", 1, 3},
        {"header of blanks", "a = 1\n[ \t\r\n", "table header without a key", 2, 4},
        {"header of a sign", "[=]\n", "table header without a key", 1, 2},
        {"brace as an array value", "a = [1,\n # c\n }]", "expected a value, saw `}`", 3, 2},
        {"brace in a nested array", "a = {b = [[}]]}", "expected a value, saw `}`", 1, 12},
        // A date-like value and a one-digit time: the parser scans on from a terminator.
        {"date and a lone digit", "v-es = 7-------es 9 65\nlayou",
         "a date followed by a time of one digit", 1, 19},
        {"date with a sign and a lone digit", "alvo = 45-------= 9\n",
         "a date followed by a time of one digit", 1, 19},
        {"underscores are not kept", "a = 1_979-05-27 7,", "a date followed by a time of one digit",
         1, 17},
        // A value that starts as a date and goes on in no date-time shape: the parser assumes
        // a digit after the date's separator.
        {"a date, a t and a sign", "s = 1979-05-27t-t0:", "malformed date-time", 1, 5},
        {"a date cut after its T", "d = 1979-05-27T", "malformed date-time", 1, 5},
        {"a date glued to a letter", "d = 1979-05-27x\n", "malformed date-time", 1, 5},
        {"a short month", "d = [1979-5-27]", "malformed date-time", 1, 6},
        {"a time without minutes", "d = 1979-05-27 07\n", "malformed date-time", 1, 5},
        {"an offset without minutes", "d = 1979-05-27T07:32:00+07", "malformed date-time", 1, 5},
        {"a fraction without digits", "d = 1979-05-27T07:32:00.Z", "malformed date-time", 1, 5},
        // Non-ASCII characters the parser tests for white space through an unreachable branch.
        {"letter alone", "\xC3\xA9", "non-ASCII character outside a string or comment", 1, 1},
        {"letter after a value", "a = 1\xC3\xA9", "non-ASCII character outside a string or comment",
         1, 6},
        {"bare key", "chave\xC3\xA9 = 1", "non-ASCII character outside a string or comment", 1, 6},
        {"no-break space after a string", "a = \"x\"\xC2\xA0",
         "non-ASCII character outside a string or comment", 1, 8},
        {"string glued to a number", "a = 1\"\xC3\xA9\"",
         "non-ASCII character outside a string or comment", 1, 7},
        {"after an escaping backslash", "a = \"\"\"x\\\xC3\xA9\"\"\"",
         "non-ASCII character after a backslash in a string", 1, 10},
        {"after a line-ending backslash", "a = \"\"\"x\\  \n\n   \xC3\xA9\"\"\"",
         "non-ASCII character after a line-ending backslash", 3, 4},
    };
    for (const Case& c : cases) {
        const auto doc = Document::parse(c.text);
        // An error can be read only from a result without a value, so a text that parses has to
        // end the test here; the rows after it then do not run.
        ASSERT_FALSE(doc.has_value()) << c.name;
        EXPECT_EQ(doc.error().message, c.message) << c.name;
        // The place is optional, and the two lines below dereference it.
        ASSERT_TRUE(doc.error().place.has_value()) << c.name;
        EXPECT_EQ(doc.error().place->line, c.line) << c.name;
        EXPECT_EQ(doc.error().place->column, c.column) << c.name;
    }
}

// The counterpart of the refusals: the same bytes inside strings, quoted keys and comments must
// come through unchanged, and a date at the end of a line must not upset what follows it.
TEST(TomlGuard, KeepsNonAsciiWhereTomlAllowsIt) {
    struct Case {
        const char* name;
        std::string text;
        std::string key;
        std::string value;
    };
    // Two rows need tracing. In the multi-line basic string the newline after the opening quotes
    // is dropped, and the backslash swallows the line break and two spaces, which leaves
    // "\xC3\xA9x\xC3\xA9". In the multi-line literal, five quotes end the text: the last three
    // close it and the first two belong to the value. When adding rows, keep hex digits from
    // directly following a \x escape, since C++ would read them as part of it.
    const Case cases[] = {
        {"basic string", "nome = \"M\xC3\xA3o do Po\xC3\xA7o\"", "nome",
         "M\xC3\xA3o do Po\xC3\xA7o"},
        {"literal string", "nome = 'a\xC3\xA9'", "nome", "a\xC3\xA9"},
        {"quoted key", "\"ch\xC3\xA1\" = 'x'", "ch\xC3\xA1", "x"},
        {"comment", "# c\xC3\xA9u\nnome = 'x' # \xC3\xA9\n", "nome", "x"},
        {"multi-line basic", "nome = \"\"\"\n\xC3\xA9\\\n  x\xC3\xA9\"\"\"", "nome",
         "\xC3\xA9x\xC3\xA9"},
        {"multi-line literal with quotes", "nome = '''\xC3\xA9'''''", "nome", "\xC3\xA9''"},
        {"after a byte-order mark", "\xEF\xBB\xBFnome = '\xC3\xA9'", "nome", "\xC3\xA9"},
        {"after a date and time", "d = 1979-05-27 07:32:00Z\nnome = '\xC3\xA9'", "nome",
         "\xC3\xA9"},
        {"after a date and a space", "d = 1979-05-27 \nnome = '\xC3\xA9'", "nome", "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        const auto doc = Document::parse(c.text);
        // The streamed message is evaluated only on failure, so error() is not touched when the
        // text parsed.
        ASSERT_TRUE(doc.has_value()) << c.name << ": " << doc.error().message;
        const auto v = doc->root().find(c.key);
        ASSERT_TRUE(v.has_value()) << c.name;
        EXPECT_EQ(v->string(), c.value) << c.name;
    }
    // Every date-time shape still reaches the parser.
    for (const char* text :
         {"d = 1979-05-27", "d = 1979-05-27T07:32:00", "d = 1979-05-27t07:32:00.999999z",
          "d = 1979-05-27 07:32:00-07:00", "d = [1979-05-27T07:32:00+01:30, 1979-05-27 ]",
          "d = { a = 1979-05-27T00:00:00Z }", "t = 07:32:00", "n = 1979"})
        EXPECT_TRUE(Document::parse(text).has_value()) << text;
    // Inside tables, arrays and inline tables, and in quoted parts of keys and headers.
    const std::string nested =
        "[\"t\xC3\xA1\"]\na.\"b\xC3\xA9\" = { c = ['\xC3\xA9', # \xC3\xA9\n]}\n[[x.'\xC3\xA9']]\n";
    // This asks the check alone, without the parser behind it.
    EXPECT_TRUE(check_toml_text(nested).has_value());
    EXPECT_TRUE(Document::parse("a = [\n  '\xC3\xA9', # \xC3\xA9\n  \"x\",\n]").has_value());
}

// A built-in file that the check refused could no longer be read, so a stricter rule in the check
// has to pass here first. The file name in the output tells which text tripped it.
TEST(TomlGuard, PassesEveryBuiltInCampaignFile) {
    for (const BuiltinFile& f : builtin_campaign_files()) {
        const auto checked = check_toml_text(f.text);
        EXPECT_TRUE(checked.has_value()) << f.name << ": " << checked.error().message;
    }
}

// The same refusals seen from the map reader: they arrive as its own error kind, with the text
// rendered around the place.
TEST(TomlGuard, AMapTextThatWouldFaultIsAnInvalidFile) {
    const auto doc = read_custom_map("versao = 1\n[\n");
    ASSERT_FALSE(doc.has_value());
    EXPECT_EQ(doc.error().kind, MapIssueKind::ArquivoInvalido);
    // The caret stands under column 2, one past the bracket, because that is where a key was
    // expected.
    EXPECT_EQ(doc.error().message,
              "TOML parse error at line 2, column 2\n"
              "  |\n"
              "2 | [\n"
              "  |  ^\n"
              "table header without a key");
    const auto letter = read_custom_map("\xC3\xA9");
    ASSERT_FALSE(letter.has_value());
    // Only the reason is searched for, so the rendering around it is left to the full comparison
    // above.
    EXPECT_NE(letter.error().message.find("non-ASCII character outside a string or comment"),
              std::string::npos);
    // A map sent from elsewhere whose date-time took toml++ into its assertion.
    const auto date = read_custom_map("s = 1979-05-27t-t0:");
    ASSERT_FALSE(date.has_value());
    EXPECT_EQ(date.error().kind, MapIssueKind::ArquivoInvalido);
    EXPECT_NE(date.error().message.find("malformed date-time"), std::string::npos);
}

}  // namespace
}  // namespace dunavrel_core::data
