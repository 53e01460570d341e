// The reply reader's rules, shared by every record: the body's bounds, the object and array
// forms, defaults and options, exact integers, name-only enumerations, nesting, and the failure
// texts with their positions.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "client/src/link/api/api.hpp"
#include "client/tests/link/api/api_support.hpp"
#include "client/tests/support/log_capture.hpp"

using namespace dunavrel_client::api;
using dunavrel_client::api::testing::outcome;

namespace {

// A season with every field: the small record the table below reads in many shapes.
constexpr std::string_view SEASON = R"({"id":7,"name":"Inverno","starts_at":100,"ends_at":200})";

struct Case {
    const char* name;
    std::string body;
    std::string expected;  // "read", or the whole failure text
};

TEST(ApiReader, BodyBoundsAndSyntax) {
    const std::string s(SEASON);
    const std::vector<Case> cases = {
        {"empty", "", "EOF while parsing a value at line 1 column 0"},
        {"blank", "  ", "EOF while parsing a value at line 1 column 2"},
        {"line feed after", s + "\n", "read"},
        {"spaces around", " \t\r\n" + s + "  ", "read"},
        {"letter after", s + "x", "trailing characters at line 1 column 56"},
        {"second value", s + " {}", "trailing characters at line 1 column 57"},
        {"on a later line", "\n\n  {\"id\": 7,,", "key must be a string at line 3 column 12"},
        {"raw control", "{\"name\": \"a\tb\"}",
         "control character (\\u0000-\\u001F) found while "
         "parsing a string at line 1 column 12"},
        {"bad escape", R"({"name": "a\qb"})", "invalid escape at line 1 column 13"},
        {"bad hex escape", R"({"name": "\u12x4"})", "invalid escape at line 1 column 15"},
        {"lone surrogate", R"({"name": "\udc00"})",
         "invalid unicode code point at line 1 column 16"},
        {"broken utf-8", "{\"name\": \"\xC3(\"}", "invalid unicode code point at line 1 column 11"},
        {"open string", R"({"name": "abc)", "EOF while parsing a string at line 1 column 13"},
        {"open object", R"({"id": 7)", "EOF while parsing an object at line 1 column 8"},
        {"no colon", R"({"id" 7})", "expected `:` at line 1 column 7"},
        {"no comma", R"({"id": 7 "name": "x"})", "expected `,` or `}` at line 1 column 10"},
        {"trailing comma", R"({"id": 7,})", "trailing comma at line 1 column 10"},
        {"misspelt literal", R"({"ends_at": nul})", "expected ident at line 1 column 16"},
        {"no value", R"({"id": })", "expected value at line 1 column 8"},
        {"leading zero", R"({"id": 07})", "invalid number at line 1 column 9"},
        {"bare minus", R"({"id": -})", "invalid number at line 1 column 9"},
        {"huge float", R"({"id": 1e400})", "number out of range at line 1 column 12"},
        {"huge float skipped", R"({"x": 1e400, "id":1,"name":"a","starts_at":1})", "read"},
        {"tiny float is a float", R"({"id": 1e-400})",
         "invalid type: floating point `1e-400`, expected i32 at line 1 column 13"},
        {"string where a record is", R"("Inverno")",
         "invalid type: string, expected struct SeasonInfo at line 1 column 9"},
        {"null where a record is", "null",
         "invalid type: null, expected struct SeasonInfo at "
         "line 1 column 4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outcome<SeasonInfo>(c.body), c.expected) << c.name;
    }
}

TEST(ApiReader, RecordForms) {
    const std::vector<Case> cases = {
        {"object", std::string(SEASON), "read"},
        {"keys in any order", R"({"ends_at":null,"starts_at":1,"name":"a","id":1})", "read"},
        {"extra key with nested values",
         R"({"id":1,"future":{"a":[1,{"b":null}],"c":"d"},"name":"a","starts_at":1})", "read"},
        {"key twice", R"({"id":1,"name":"a","id":1,"starts_at":1})",
         "duplicate field `id` at line 1 column 23"},
        {"key with another case", R"({"Id":1,"name":"a","starts_at":1})",
         "missing field `id` at line 1 column 33"},
        {"first missing named", R"({"ends_at":3})", "missing field `id` at line 1 column 13"},
        {"required null", R"({"id":null,"name":"a","starts_at":1})",
         "invalid type: null, expected i32 at line 1 column 10"},
        {"optional null", R"({"id":1,"name":"a","starts_at":1,"ends_at":null})", "read"},
        {"optional missing in an object", R"({"id":1,"name":"a","starts_at":1})", "read"},
        {"array", R"([1,"a",1,null])", "read"},
        {"array leaving the optional off", R"([1,"a",1])",
         "invalid length 3, expected struct SeasonInfo with 4 elements at line 1 column 9"},
        {"array too long", R"([1,"a",1,null,5])", "trailing characters at line 1 column 15"},
        {"escaped key", R"({"\u0069d":1,"name":"a","starts_at":1})", "read"},
        {"number key", R"({1:2})", "key must be a string at line 1 column 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outcome<SeasonInfo>(c.body), c.expected) << c.name;
    }
}

TEST(ApiReader, IntegersKeepTheirKindAndRange) {
    // `wins` of ClanMember is a u32; `id` an i64.
    const auto member = [](std::string_view wins) {
        return outcome<ClanMember>(R"({"id":1,"nick":"a","wins":)" + std::string(wins) + "}");
    };
    EXPECT_EQ(member("3"), "read");
    EXPECT_EQ(member("4294967295"), "read");
    EXPECT_EQ(member("3.0"),
              "invalid type: floating point `3.0`, expected u32 at line 1 column 29");
    EXPECT_EQ(member("1e2"),
              "invalid type: floating point `1e2`, expected u32 at line 1 column 29");
    EXPECT_EQ(member("\"3\""), "invalid type: string, expected u32 at line 1 column 29");
    EXPECT_EQ(member("-3"), "invalid value: integer `-3`, expected u32 at line 1 column 28");
    EXPECT_EQ(member("4294967296"),
              "invalid value: integer `4294967296`, expected u32 at line 1 column 36");
    EXPECT_EQ(member("true"), "invalid type: boolean `true`, expected u32 at line 1 column 30");
    EXPECT_EQ(member("[]"), "invalid type: sequence, expected u32 at line 1 column 27");
    EXPECT_EQ(outcome<FriendRequest>(R"({"id":-9223372036854775808,"nick":"a"})"), "read");
    EXPECT_EQ(outcome<FriendRequest>(R"({"id":9223372036854775808,"nick":"a"})"),
              "invalid value: integer `9223372036854775808`, expected i64 at line 1 column 25");
    EXPECT_EQ(outcome<FriendRequest>(R"({"id":-0,"nick":"a"})"),
              "invalid type: floating point `-0`, expected i64 at line 1 column 8");
    // Beyond 64 bits an integer reads as floating point; its text is cut in the message.
    const std::string digits(300, '7');
    EXPECT_EQ(outcome<FriendRequest>(R"({"id":)" + digits + "}"),
              "invalid type: floating point `" + digits.substr(0, 64) +
                  "`, expected i64 at line 1 column 306");
    EXPECT_EQ(outcome<FriendRequest>(R"({"id":18446744073709551616,"nick":"a"})"),
              "invalid type: floating point `18446744073709551616`, expected i64 at line 1 "
              "column 26");
}

TEST(ApiReader, NameOnlyEnumerations) {
    EXPECT_EQ(read_body<CrateTier>(R"("gold")").value(), CrateTier::Gold);
    EXPECT_EQ(read_body<CrateTier>(R"({"gold": null})").value(), CrateTier::Gold);
    EXPECT_EQ(read_body<CrateTier>(R"( { "gold" : null } )").value(), CrateTier::Gold);
    EXPECT_EQ(read_body<ApiErrorCode>(R"("race_locked")").value(), ApiErrorCode::RaceLocked);
    EXPECT_EQ(static_cast<int>(ApiErrorCode::RaceLocked), 42);
    EXPECT_EQ(read_body<ApiErrorCode>(R"("nick_taken")").value(), ApiErrorCode::NickTaken);
    EXPECT_EQ(read_body<Mode>(R"("BattleRoyale")").value(), Mode::BattleRoyale);
    EXPECT_EQ(read_body<Race>(R"("esqueleto")").value(), Race::Esqueleto);
    const std::vector<Case> tiers = {
        {"capital", R"("Gold")",
         "unknown variant `Gold`, expected one of `wood`, `iron`, `gold`, `kovarn` at line 1 "
         "column 6"},
        {"payload", R"({"gold": 0})",
         "invalid type: integer `0`, expected unit at line 1 column 10"},
        {"two keys", R"({"gold": null, "iron": null})", "expected value at line 1 column 14"},
        {"empty object", "{}", "expected value at line 1 column 2"},
        {"number", "2", "expected value at line 1 column 1"},
        {"null", "null", "expected value at line 1 column 1"},
        {"open object", R"({"gold": null)", "EOF while parsing an object at line 1 column 13"},
    };
    for (const Case& c : tiers) EXPECT_EQ(outcome<CrateTier>(c.body), c.expected) << c.name;
    EXPECT_EQ(outcome<Race>(R"("elfo")"),
              "unknown variant `elfo`, expected one of `humano`, `goblin`, `anao`, `esqueleto` "
              "at line 1 column 6");
    EXPECT_EQ(outcome<Currency>(R"("gems")"),
              "unknown variant `gems`, expected `coins` or `diamonds` at line 1 column 6");
    const std::string code = outcome<ApiErrorCode>(R"("teapot")");
    EXPECT_TRUE(code.starts_with("unknown variant `teapot`, expected one of `nick_taken`, "))
        << code;
    EXPECT_NE(code.find(", `milestone_not_reached`, `race_locked` at line 1 column 8"),
              std::string::npos)
        << code;
}

TEST(ApiReader, EchoedNamesAreCutAndEscaped) {
    const std::string long_name(100, 'x');
    const std::string text = outcome<Currency>("\"" + long_name + "\"");
    EXPECT_EQ(text, "unknown variant `" + std::string(64, 'x') +
                        "`, expected `coins` or `diamonds` at line 1 column 102");
    // A name cut inside a character keeps the whole character out; controls are escaped.
    const std::string accented = "\"" + std::string(63, 'a') + "é\"";
    EXPECT_TRUE(outcome<Currency>(accented).starts_with("unknown variant `" + std::string(63, 'a') +
                                                        "`, expected"));
    EXPECT_TRUE(outcome<Currency>(R"("a\u0001b")").starts_with("unknown variant `a\\u0001b`, "));
}

TEST(ApiReader, Lists) {
    // The crate list: an array of crates, and nothing else.
    EXPECT_EQ(read_body<std::vector<CrateView>>("[]").value().size(), 0u);
    EXPECT_EQ(read_body<std::vector<CrateView>>(" [ ] ").value().size(), 0u);
    EXPECT_EQ(outcome<std::vector<CrateView>>("{}"),
              "invalid type: map, expected a sequence at line 1 column 1");
    EXPECT_EQ(outcome<std::vector<CrateView>>("null"),
              "invalid type: null, expected a sequence at line 1 column 4");
    const auto two =
        read_body<std::vector<SeasonInfo>>("[" + std::string(SEASON) + R"(, [8, "b", 1, null]])");
    ASSERT_TRUE(two.has_value()) << two.error();
    ASSERT_EQ(two->size(), 2u);
    EXPECT_EQ((*two)[0].ends_at, 200);
    EXPECT_EQ((*two)[1].name, "b");
    EXPECT_EQ(outcome<std::vector<SeasonInfo>>("{}"),
              "invalid type: map, expected a sequence at line 1 column 1");
    EXPECT_EQ(outcome<std::vector<SeasonInfo>>("null"),
              "invalid type: null, expected a sequence at line 1 column 4");
    EXPECT_EQ(outcome<std::vector<SeasonInfo>>("[" + std::string(SEASON) + ",]"),
              "trailing comma at line 1 column 58");
    EXPECT_EQ(outcome<std::vector<SeasonInfo>>("[" + std::string(SEASON) + " 1]"),
              "expected `,` or `]` at line 1 column 58");
    EXPECT_EQ(outcome<std::vector<SeasonInfo>>("[" + std::string(SEASON)),
              "EOF while parsing a list at line 1 column 56");
    // One bad element fails the list.
    EXPECT_EQ(outcome<std::vector<SeasonInfo>>("[" + std::string(SEASON) + ",[1]]"),
              "invalid length 1, expected struct SeasonInfo with 4 elements at line 1 column 60");
}

TEST(ApiReader, NestingIsLimitedOnlyWhereValuesAreRead) {
    const auto nested = [](int levels) {
        return std::string(levels, '[') + std::string(levels, ']');
    };
    // Members a tagged record sets aside are read into values: the presence is level 1, so a
    // member may open 126 more levels, not 127.
    const auto code = [&](int levels) {
        return outcome<Presence>(R"({"state":"lobby","code":)" + nested(levels) + "}");
    };
    EXPECT_EQ(code(126).substr(0, 44), "invalid type: sequence, expected a string at");
    EXPECT_EQ(code(127), "recursion limit exceeded at line 1 column 151");
    EXPECT_EQ(code(128), "recursion limit exceeded at line 1 column 151");
    // A skipped value is passed over at any depth.
    EXPECT_EQ(
        outcome<SeasonInfo>(R"({"id":1,"x":)" + nested(200) + R"(,"name":"a","starts_at":1})"),
        "read");
    EXPECT_EQ(
        outcome<SeasonInfo>(R"({"id":1,"x":)" + nested(100000) + R"(,"name":"a","starts_at":1})"),
        "read");
    EXPECT_EQ(outcome<SeasonInfo>(R"({"id":1,"x":[[{"a":1}],[})"),
              "expected value at line 1 column 25");
}

TEST(ApiReader, OptionalDefaultedAndRequiredFields) {
    // `skin` of ClanMember is optional with the default none, `race` defaulted, `nick` required.
    const std::string head = R"({"id":1,"wins":2)";
    const std::vector<Case> cases = {
        {"all three", head + R"(,"nick":"a","race":"anao","skin":"k"})", "read"},
        {"optional null", head + R"(,"nick":"a","skin":null})", "read"},
        {"defaulted missing", head + R"(,"nick":"a"})", "read"},
        {"defaulted null", head + R"(,"nick":"a","race":null})",
         "expected value at line 1 column 36"},
        {"required missing", head + "}", "missing field `nick` at line 1 column 17"},
        {"required null", head + R"(,"nick":null})",
         "invalid type: null, expected a string at line 1 column 28"},
        {"array to the required", R"([1,"a",2])", "read"},
        {"array short of the required", R"([1,"a"])",
         "invalid length 2, expected struct ClanMember with 5 elements at line 1 column 7"},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome<ClanMember>(c.body), c.expected) << c.name;
    const auto bare = read_body<ClanMember>(R"([1,"a",2])").value();
    EXPECT_EQ(bare.race, Race::Humano);
    EXPECT_FALSE(bare.skin.has_value());
}

TEST(ApiReader, AFailureIsLoggedOnceWithoutTheStringsItRead) {
    dunavrel_client::testing::LogCapture log{std::string(API_LOGGER)};
    const auto read = read_reply_body<AuthResponse>(R"({"token": 12, "account": "segredo"})");
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().status, 200);
    EXPECT_EQ(read.error().message,
              "invalid type: integer `12`, expected a string at line 1 "
              "column 12");
    EXPECT_EQ(log.text(),
              "info resposta da API inválida: invalid type: integer `12`, expected a "
              "string at line 1 column 12\n");
    const auto secret = read_reply_body<AuthResponse>(R"({"token": "segredo-1", "account": 5})");
    ASSERT_FALSE(secret.has_value());
    EXPECT_EQ(secret.error().message.find("segredo"), std::string::npos);
    const auto kept = read_reply_body<AuthResponse>(R"({"account": "segredo-2", "token": "t"})");
    ASSERT_FALSE(kept.has_value());
    EXPECT_EQ(log.text().find("segredo"), std::string::npos);
    // A body that reads logs nothing more.
    const std::string before = log.text();
    EXPECT_TRUE(read_reply_body<FriendAdded>(R"({"accepted": true})").has_value());
    EXPECT_EQ(log.text(), before);
}

}  // namespace
