// Reading one reply by its kind, and the records the reply parser reads itself.
#include "client/src/link/api/parse.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client/tests/support/log_capture.hpp"

namespace dunavrel_client::api {
namespace {

using dunavrel_client::testing::LogCapture;

// The failure's kind index and status, for comparing outcomes in a table.
struct Outcome {
    std::string what;  // "Done", "Reply", "HttpStatus", "Rejected", "MapProblems", "Transport"
    // Stays 0 for outcomes without a status of their own: Done, Reply and Transport.
    uint16_t status = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};
// Lets a failing comparison print as, for example, "Rejected 409" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << o.what << " " << o.status;
}
// Done is asked for first because it has no failure either and would otherwise be taken for a
// Reply. "Reply" does not say which record was read; tests that care use as<> for that.
Outcome outcome(const ApiResult& r) {
    if (r.as<ApiResult::Done>()) return {"Done", 0};
    const ApiFailure* f = r.failure();
    if (f == nullptr) return {"Reply", 0};
    return std::visit(
        [](const auto& k) -> Outcome {
            using K = std::decay_t<decltype(k)>;
            // The last branch takes whatever is left, today only MapProblems. A new failure kind
            // with a status would compile and be reported under that name, which the count of four
            // at the end of the file guards against.
            if constexpr (std::is_same_v<K, ApiFailure::Transport>)
                return {"Transport", 0};
            else if constexpr (std::is_same_v<K, ApiFailure::HttpStatus>)
                return {"HttpStatus", k.status};
            else if constexpr (std::is_same_v<K, ApiFailure::Rejected>)
                return {"Rejected", k.status};
            else
                return {"MapProblems", k.status};
        },
        f->kind);
}

// Enough for a shop to read; the other keys fall back to their defaults.
constexpr std::string_view SHOP_MINIMAL = R"({"coins":5,"owned":[],"disabled":[]})";

TEST(ParseApiResponse, StatusKindAndBodyDecideTheResult) {
    // Statuses 200 to 299 are successes, read as the kind's record; others are read as a refusal.
    // A success whose body does not read is logged and becomes HttpStatus 200, as with the 204 of
    // the empty account. An unreadable refusal keeps its own status and is not logged. Kinds that
    // send or judge a level look for "problemas" before "error", so UpdateLevel with both gives
    // MapProblems, while DeleteLevel does not know the list and ends as HttpStatus 422.
    const struct {
        const char* name;
        ApiKind kind;
        uint16_t status;
        std::string_view body;
        Outcome expected;
        bool logged;
    } cases[] = {
        {"a done kind skips its body", ApiKind::SignOut, 204, "", {"Done", 0}, false},
        {"any body", ApiKind::SignOut, 200, "not json", {"Done", 0}, false},
        {"an empty account is unreadable, as 200",
         ApiKind::GetAccount,
         204,
         "",
         {"HttpStatus", 200},
         true},
        {"299 is a success", ApiKind::GetShop, 299, SHOP_MINIMAL, {"Reply", 0}, false},
        {"300 is not",
         ApiKind::GetShop,
         300,
         R"({"error":"rate_limited"})",
         {"Rejected", 300},
         false},
        {"199 is not", ApiKind::GetShop, 199, SHOP_MINIMAL, {"HttpStatus", 199}, false},
        {"a shop without coins",
         ApiKind::GetShop,
         200,
         R"({"owned":[],"disabled":[]})",
         {"HttpStatus", 200},
         true},
        {"an HTML page of a 500",
         ApiKind::GetClan,
         500,
         "<html><body>oops</body></html>",
         {"HttpStatus", 500},
         false},
        {"a refusal with an extra key",
         ApiKind::JoinClan,
         409,
         R"({"error":"clan_full","extra":[1,{"a":2}]})",
         {"Rejected", 409},
         false},
        {"an unknown code",
         ApiKind::JoinClan,
         409,
         R"({"error":"clan_gone"})",
         {"HttpStatus", 409},
         false},
        {"a refusal then a second value",
         ApiKind::JoinClan,
         409,
         R"({"error":"clan_full"} {"error":"clan_full"})",
         {"HttpStatus", 409},
         false},
        {"an empty refusal", ApiKind::GetFriends, 401, "", {"HttpStatus", 401}, false},
        {"a redirect", ApiKind::GetAccount, 302, "", {"HttpStatus", 302}, false},
        {"no problems is a problem list",
         ApiKind::PublishLevel,
         422,
         R"({"problemas":[]})",
         {"MapProblems", 422},
         false},
        {"a map kind refused by code",
         ApiKind::PublishLevel,
         422,
         R"({"error":"bad_request"})",
         {"Rejected", 422},
         false},
        {"problems win over a code",
         ApiKind::UpdateLevel,
         400,
         R"({"problemas":[],"error":"bad_request"})",
         {"MapProblems", 400},
         false},
        {"a play record's problems",
         ApiKind::RecordLevelPlay,
         400,
         R"({"problemas":[]})",
         {"MapProblems", 400},
         false},
        {"a vote's problems",
         ApiKind::VoteLevel,
         400,
         R"({"problemas":[]})",
         {"MapProblems", 400},
         false},
        {"a report refused as already made",
         ApiKind::ReportLevel,
         422,
         R"({"problemas":[{"codigo":"ja_denunciou","em":null,"aviso":false}]})",
         {"MapProblems", 422},
         false},
        {"deleting has no problem list",
         ApiKind::DeleteLevel,
         422,
         R"({"problemas":[]})",
         {"HttpStatus", 422},
         false},
        {"an object where the crate list goes",
         ApiKind::GetCrates,
         200,
         "{}",
         {"HttpStatus", 200},
         true},
        {"an empty crate list", ApiKind::GetCrates, 200, " [] \r\n", {"Reply", 0}, false},
        {"clans found",
         ApiKind::SearchClans,
         200,
         R"([{"id":7,"name":"P","icon":4,"color":9,"open":false,"members":2}])",
         {"Reply", 0},
         false},
        {"trailing characters",
         ApiKind::GetShop,
         200,
         std::string(SHOP_MINIMAL) + "x",
         {"HttpStatus", 200},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One capture per case, in place before the parse, so a line from one case cannot count
        // for the next.
        LogCapture log("dunavrel_client::api");
        const ApiResult r = parse_api_response(c.kind, c.status, c.body);
        EXPECT_EQ(outcome(r), c.expected);
        const std::string text = log.text();
        if (c.logged) {
            EXPECT_TRUE(text.starts_with("info resposta da API inválida: ")) << text;
            // An unreadable body is reported in one line, however much is wrong with it.
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        } else {
            EXPECT_EQ(text, "");
        }
    }
}

TEST(ParseApiResponse, ARefusalCarriesItsRecordAndAMissingKeyIsNamed) {
    const ApiResult r = parse_api_response(
        ApiKind::VerifySignInCode, 429,
        R"({"error":"rate_limited","retry_after":30,"attempts_left":2,"until":-5})");
    ASSERT_TRUE(r.failure());
    // The numbers follow the record's order: retry_after 30, attempts_left 2, until -5. The
    // negative time is passed on as it came, neither refused nor raised to zero.
    EXPECT_EQ(r.failure()->kind,
              (ApiFailure{ApiFailure::Rejected{429, ApiError{ApiErrorCode::RateLimited, 30, 2, -5}}}
                   .kind));
    // Only the second parse is captured. Its shop lacks coins, and the log must name that key in
    // backticks.
    LogCapture log("dunavrel_client::api");
    (void)parse_api_response(ApiKind::GetShop, 200, R"({"owned":[],"disabled":[]})");
    EXPECT_NE(log.text().find("`coins`"), std::string::npos) << log.text();
}

ShopView shop_or_fail(std::string_view body) {
    const ApiResult r = parse_api_response(ApiKind::GetShop, 200, body);
    const auto* shop = r.as<ApiResult::ShopReply>();
    ShopView none;
    // Marks a shop that did not read. No body in these tests has this many coins, so the
    // comparison in the caller fails instead of passing on an empty record.
    none.coins = 999999;
    return shop != nullptr ? shop->value : none;
}
bool shop_reads(std::string body) {
    // Goes through BuyItem, which is answered with the same shop record as GetShop, so the table
    // below covers that kind too.
    return parse_api_response(ApiKind::BuyItem, 200, body).as<ApiResult::ShopReply>() != nullptr;
}

TEST(ShopView, ReadsItsDefaultsRangesAndRaces) {
    const ShopView minimal = shop_or_fail(SHOP_MINIMAL);
    // Starts from the record's own defaults and changes just the coins, so the comparison also
    // proves that missing keys leave each default as it is.
    ShopView expected;
    expected.coins = 5;
    EXPECT_EQ(minimal, expected);
    const ShopView full = shop_or_fail(
        R"({"coins":1,"diamonds":-5,"owned":["a"],"equipped":null,"dynamite":"d","disabled":["x"],)"
        R"("offers":[{"key":"k","currency":"diamonds","price":40,"full":60}],"gifts_left":255,)"
        R"("race":"anao","races_unlocked":["humano","esqueleto"],"prices_change_at":-1})");
    // Diamonds may be negative, while coins may not, as the -1 in the table below shows.
    EXPECT_EQ(full.diamonds, -5);
    // A null for equipped reads as not set; a null for owned, in the table, fails the whole shop.
    EXPECT_FALSE(full.equipped);
    EXPECT_EQ(full.dynamite, "d");
    ASSERT_EQ(full.offers.size(), 1u);
    EXPECT_EQ(full.offers[0].key, "k");
    // 255 is the highest value that reads; 256 in the table below is refused, not wrapped to 0.
    EXPECT_EQ(full.gifts_left, 255);
    EXPECT_EQ(full.race, Race::Anao);
    EXPECT_EQ(full.races_unlocked, (std::vector<Race>{Race::Humano, Race::Esqueleto}));
    EXPECT_EQ(full.prices_change_at, -1);

    // One bad field fails the whole record. 4294967296 is one more than 32 unsigned bits hold, and
    // an unknown race is an error even inside a list. A repeated key is refused only if the record
    // knows it: coins twice fails, x twice is skipped. A record may also come as an array read by
    // position. It may end early once the required fields are there: three elements stop before
    // disabled and fail, ten reach it and read.
    const struct {
        const char* name;
        std::string body;
        bool reads;
    } cases[] = {
        {"without disabled", R"({"coins":1,"owned":[],"diamonds":0,"emotes":[],"offers":[]})",
         false},
        {"coins -1", R"({"coins":-1,"owned":[],"disabled":[]})", false},
        {"coins 2^32", R"({"coins":4294967296,"owned":[],"disabled":[]})", false},
        {"coins 10.5", R"({"coins":10.5,"owned":[],"disabled":[]})", false},
        {"owned null", R"({"coins":1,"owned":null,"disabled":[]})", false},
        {"a race outside the four", R"({"coins":1,"owned":[],"disabled":[],"race":"elfo"})", false},
        {"an unlocked race outside the four",
         R"({"coins":1,"owned":[],"disabled":[],"races_unlocked":["humano","elfo"]})", false},
        {"gifts_left 256", R"({"coins":1,"owned":[],"disabled":[],"gifts_left":256})", false},
        {"coins twice", R"({"coins":1,"coins":2,"owned":[],"disabled":[]})", false},
        {"an unknown key twice", R"({"coins":1,"x":1,"x":2,"owned":[],"disabled":[]})", true},
        {"the array form, ending early", R"([7,0,["a"]])", false},
        {"the array form up to disabled", R"([7,0,["a"],null,null,null,null,null,[],[]])", true},
    };
    for (const auto& c : cases) EXPECT_EQ(shop_reads(c.body), c.reads) << c.name;
}

// An empty MyClan is also a valid answer, so the value alone cannot tell a failed read from a
// player without a clan; the flag does that.
MyClan clan_of(std::string_view body, bool& read) {
    const ApiResult r = parse_api_response(ApiKind::GetClan, 200, body);
    const auto* clan = r.as<ApiResult::ClanReply>();
    read = clan != nullptr;
    return read ? clan->value : MyClan{};
}

TEST(MyClan, ReadsItsDefaultsAndItsJoinRequests) {
    bool read = false;
    // Each call sets the flag anew, so it is checked right after the call it belongs to.
    EXPECT_EQ(clan_of("{}", read), MyClan{});
    EXPECT_TRUE(read);
    EXPECT_EQ(clan_of(R"({"clan":null})", read), MyClan{});
    EXPECT_TRUE(read);
    (void)clan_of(R"({"requests":null})", read);
    // The list of requests may be missing but not null, unlike clan, where null means the same as
    // leaving it out.
    EXPECT_FALSE(read);

    // Both forms of a record may stand in one list: the first request is an object, whose unknown
    // x is skipped with its nested value, and the second an array read by position. 255 and
    // 4294967295 are the highest icon and member count that fit their fields.
    const MyClan asked = clan_of(
        R"({"requests":[{"id":8,"name":"B","icon":1,"color":2,"open":true,"members":5,"x":{}},)"
        R"([7,"A",255,0,false,4294967295]],"wait_until":99})",
        read);
    ASSERT_TRUE(read);
    EXPECT_EQ(asked.requests, (std::vector<ClanBrief>{{8, "B", 1, 2, true, 5},
                                                      {7, "A", 255, 0, false, 4294967295u}}));
    EXPECT_EQ(asked.wait_until, 99);
}

TEST(ClanBrief, AListReadsInOrderAndEveryMemberIsRequired) {
    // Tells only whether the list was read; one bad entry makes the whole search unreadable.
    const auto found = [](std::string_view body) {
        return parse_api_response(ApiKind::SearchClans, 200, body)
                   .as<ApiResult::ClanSearchReply>() != nullptr;
    };
    const std::string good = R"({"id":7,"name":"P","icon":4,"color":9,"open":false,"members":2})";
    // Built around six required keys. A seventh is skipped, but nothing is converted or filled in:
    // open must be a boolean and not 1, a name may not be null, and an array of five values fails
    // because members is missing.
    const struct {
        const char* name;
        std::string body;
        bool reads;
    } cases[] = {
        {"empty", "[]", true},
        {"null", "null", false},
        {"an object", "{}", false},
        {"a seventh key",
         R"([{"id":7,"name":"P","icon":4,"color":9,"open":false,"members":2,"x":1}])", true},
        {"without members", R"([{"id":7,"name":"P","icon":4,"color":9,"open":false}])", false},
        {"icon 256", R"([{"id":7,"name":"P","icon":256,"color":9,"open":false,"members":2}])",
         false},
        {"open as 1", R"([{"id":7,"name":"P","icon":4,"color":9,"open":1,"members":2}])", false},
        {"a null member", R"([{"id":7,"name":null,"icon":4,"color":9,"open":false,"members":2}])",
         false},
        {"a short array", R"([[7,"P",4,9,false]])", false},
        {"two", "[" + good + "," + good + "]", true},
    };
    for (const auto& c : cases) EXPECT_EQ(found(c.body), c.reads) << c.name;
    // Set up after the table, so the text searched below comes from the one body without members.
    LogCapture log("dunavrel_client::api");
    (void)found(R"([{"id":7,"name":"P","icon":4,"color":9,"open":false}])");
    EXPECT_NE(log.text().find("`members`"), std::string::npos) << log.text();
}

TEST(ApiError, TheCodeIsRequiredAndTheRestTravelsAsGiven) {
    // nullopt stands for a body that was not read as a refusal, in which case the result is
    // another kind of failure.
    const auto rejected = [](std::string_view body) -> std::optional<ApiError> {
        const ApiResult r = parse_api_response(ApiKind::GetShop, 403, body);
        const auto* f =
            r.failure() ? std::get_if<ApiFailure::Rejected>(&r.failure()->kind) : nullptr;
        if (f == nullptr) return std::nullopt;
        return f->error;
    };
    // Keys the body leaves out stay unset instead of becoming 0, so a caller can tell no wait from
    // a wait of zero.
    EXPECT_EQ(rejected(R"({"error":"banned","until":1766000000})"),
              (ApiError{ApiErrorCode::Banned, {}, {}, 1766000000}));
    EXPECT_EQ(rejected(R"({"error":"race_locked"})"),
              (ApiError{ApiErrorCode::RaceLocked, {}, {}, {}}));
    // Without a code the rest is worth nothing, even a valid retry_after.
    EXPECT_EQ(rejected(R"({"retry_after":5})"), std::nullopt);
    // An optional field out of range is not dropped on its own; it makes the whole refusal
    // unreadable, though its code is a known one.
    EXPECT_EQ(rejected(R"({"error":"banned","attempts_left":256})"), std::nullopt);
    // The array form goes by position: the code, null for retry_after, 3 for attempts_left. until
    // is missing at the end and stays unset, which is allowed because only the code is required.
    EXPECT_EQ(rejected(R"(["code_invalid",null,3])"),
              (ApiError{ApiErrorCode::CodeInvalid, {}, 3, {}}));
}

TEST(LevelProblems, TheListComesWithItsStatusAndExtraKeysAreSkipped) {
    // The unknown "outro" comes before the list, so skipping must work ahead of the key that
    // decides the result as well as after it.
    const ApiResult r = parse_api_response(
        ApiKind::PublishLevel, 422,
        R"({"outro":1,"problemas":[{"codigo":"sem_saida","em":[3,4],"aviso":false}]})");
    ASSERT_TRUE(r.failure());
    const auto* problems = std::get_if<ApiFailure::MapProblems>(&r.failure()->kind);
    // Checked before use, since a 422 could also end as a Rejected or an HttpStatus, and the
    // pointer would then be null.
    ASSERT_TRUE(problems);
    EXPECT_EQ(problems->status, 422);
    ASSERT_EQ(problems->problems.size(), 1u);
    EXPECT_EQ(problems->problems[0].codigo, "sem_saida");
}

TEST(ApiResult, TwentySixVariantsAndFourFailures) {
    // Fixed numbers on purpose: adding or removing a variant fails here and points to the places
    // that tell them apart, such as outcome() above.
    EXPECT_EQ(API_RESULT_VARIANTS, 26u);
    EXPECT_EQ(std::variant_size_v<decltype(ApiFailure::kind)>, 4u);
}

}  // namespace
}  // namespace dunavrel_client::api
