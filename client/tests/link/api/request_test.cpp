// The request record of each kind: method, path and query, headers and their order, bodies,
// and the token rule; the percent encoding and the community-map query.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "client/src/link/api/request.hpp"
#include "client/tests/link/api/api_rig.hpp"

namespace dunavrel_client::api {
namespace {

using R = ApiRequest;
using testing::header_of;
// It has no trailing slash, because the paths appended to it start with one.
constexpr std::string_view BASE = "https://mina.test:8443";

// The checks pin the numbering together: 0 to 53 is 54 numbers, the gaps 34, 36 and 37 take away
// three, and 51 distinct values with 53 as the largest must fill all the rest. Two kinds sharing a
// number would shrink the set and fail here.
TEST(ApiRequest, FiftyOneKindsNumberedAsTheServerNumbersThem) {
    const auto all = testing::every_kind();
    ASSERT_EQ(all.size(), API_KIND_COUNT);
    EXPECT_EQ(API_KIND_COUNT, 51u);
    std::set<uint8_t> numbers;
    for (const ApiRequest& r : all) {
        numbers.insert(static_cast<uint8_t>(r.kind()));
        EXPECT_FALSE(kind_name(r.kind()).empty());
    }
    EXPECT_EQ(numbers.size(), 51u);
    // The cast to int is for the failure message, since a uint8_t would be streamed as a
    // character.
    for (const uint8_t unused : {34, 36, 37}) EXPECT_FALSE(numbers.contains(unused)) << int(unused);
    EXPECT_EQ(*numbers.rbegin(), 53);
}

// Each kind is built with a token and without one, which sorts it into one of three rules: the
// token is never sent, sent when there is one, or required, in which case no request is built
// without it.
TEST(BuildApiRequest, TheTokenGoesByEachKindsRule) {
    const std::optional<std::string> token = "tok";
    for (const ApiRequest& r : testing::every_kind()) {
        const auto kind = static_cast<int>(r.kind());
        const auto with = build_api_request(BASE, token, r);
        const auto without = build_api_request(BASE, std::nullopt, r);
        ASSERT_TRUE(with) << kind;
        // The groups are listed by wire number, so a new kind lands in the default branch and is
        // expected to need an account until its number is added to one of the lists above it.
        switch (kind) {
            // These go out without the header even when a token is at hand.
            case 0:
            case 1:
            case 2:
            case 9:
            case 12:
            case 13:
                EXPECT_FALSE(header_of(*with, "Authorization")) << kind;
                ASSERT_TRUE(without) << kind;
                break;
            // Here the token is optional: it is sent if present, and its absence still gives a
            // request.
            case 11:
            case 45:
            case 46:
                EXPECT_EQ(header_of(*with, "Authorization"), "Bearer tok") << kind;
                ASSERT_TRUE(without) << kind;
                EXPECT_FALSE(header_of(*without, "Authorization")) << kind;
                break;
            default:
                EXPECT_EQ(header_of(*with, "Authorization"), "Bearer tok") << kind;
                EXPECT_FALSE(without) << kind << ": needs an account";
        }
        // "Accept" first; "Content-Type" exactly when there is a body.
        EXPECT_EQ(with->headers.front().first, "Accept");
        EXPECT_EQ(with->headers.front().second, "application/json");
        // Comparing the two booleans checks both directions: a body without the header fails, and
        // so does the header on a request with an empty body.
        EXPECT_EQ(header_of(*with, "Content-Type").has_value(), !with->body.empty()) << kind;
        if (!with->body.empty()) {
            EXPECT_EQ(header_of(*with, "Content-Type"), "application/json");
        }
        EXPECT_EQ(with->timeout, std::chrono::seconds(30));
        // The prefix is tested first because substr throws when its start lies past the end, which
        // a URL shorter than the base would cause.
        EXPECT_TRUE(with->url.starts_with(BASE) &&
                    std::string_view(with->url).substr(BASE.size()).starts_with("/api/"))
            << with->url;
    }
}

// An optional holding an empty string differs from std::nullopt: GetAccount is refused without a
// token, yet is built here with "Bearer " and nothing after the space. Comparing the whole vector
// also fixes the order of the headers and rules out extra ones.
TEST(BuildApiRequest, AnEmptyTokenIsATokenAndGoesAsBearerAlone) {
    const auto r = build_api_request(BASE, std::string(), R::GetAccount{});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->headers, (std::vector<std::pair<std::string, std::string>>{
                              {"Accept", "application/json"}, {"Authorization", "Bearer "}}));
}

// Only the name is set; the UpdateLevel case below expects the other changes to be written as
// null, not left out.
LevelChanges renamed(std::string name) {
    LevelChanges c;
    c.nome = std::move(name);
    return c;
}

// A query with the fields `fill` sets.
template <class F>
LevelQuery query(F fill) {
    LevelQuery q;
    fill(q);
    return q;
}

TEST(BuildApiRequest, MethodsPathsAndBodies) {
    const struct {
        ApiRequest request;
        HttpMethod method;
        std::string path;
        // Empty means no body, which also holds for some POST requests, such as BuyPass and
        // OpenCrate.
        std::string body;
    } cases[] = {
        {R::RequestSignInCode{"ana@mina.test", Language::En}, HttpMethod::Post, "/api/auth/code",
         R"({"email":"ana@mina.test","lang":"en"})"},
        {R::ResendSignInCode{"ana@mina.test", Language::Es}, HttpMethod::Post, "/api/auth/code",
         R"({"email":"ana@mina.test","lang":"es"})"},
        {R::SignUp{"bilhete", "Nova", 2001}, HttpMethod::Post, "/api/auth/signup",
         R"({"ticket":"bilhete","nick":"Nova","birth_year":2001})"},
        {R::ChangeNick{"a\"b\n\x01\xC3\xA9"}, HttpMethod::Patch, "/api/me",
         "{\"nick\":\"a\\\"b\\n\\u0001\xC3\xA9\"}"},
        {R::SignOut{true}, HttpMethod::Post, "/api/logout", R"({"all_devices":true})"},
        {R::GetLeaderboard{}, HttpMethod::Get, "/api/leaderboard?board=total&page=1", ""},
        {R::GetLeaderboard{Mode::GoldRush, 3, -2}, HttpMethod::Get,
         "/api/leaderboard?board=gold&page=3&season=-2", ""},
        {R::GetLeaderboard{Mode::BattleRoyale, 0, {}}, HttpMethod::Get,
         "/api/leaderboard?board=battle_royale&page=1", ""},
        {R::GetProfile{"Zé Mina"}, HttpMethod::Get, "/api/profile/Z%C3%A9%20Mina", ""},
        {R::RemoveFriend{-5}, HttpMethod::Delete, "/api/friends/-5", ""},
        {R::AcceptFriend{INT64_MIN}, HttpMethod::Post, "/api/friends/-9223372036854775808/accept",
         ""},
        {R::BuyItem{"capacete", 300, Currency::Coins}, HttpMethod::Post, "/api/shop/buy",
         R"({"skin":"capacete","currency":"coins","price":300})"},
        {R::EquipItem{}, HttpMethod::Post, "/api/shop/equip", R"({"skin":null,"kind":"skin"})"},
        {R::EquipItem{"lanterna", ItemKind::Dynamite, Race::Anao}, HttpMethod::Post,
         "/api/shop/equip", R"({"skin":"lanterna","kind":"dynamite","race":"anao"})"},
        {R::SearchClans{"a b&c"}, HttpMethod::Get, "/api/clan/search?q=a%20b%26c", ""},
        {R::CancelClanRequest{7}, HttpMethod::Delete, "/api/clan/requests/7", ""},
        {R::SetClanOpen{}, HttpMethod::Patch, "/api/clan", R"({"open":null,"owner":null})"},
        {R::SetClanOpen{true}, HttpMethod::Patch, "/api/clan", R"({"open":true,"owner":null})"},
        {R::ClaimTrophyMilestone{120, true}, HttpMethod::Post, "/api/trophy-road/claim",
         R"({"trophies":120,"scope":"seasonal"})"},
        {R::ClaimCampaignRewards{{{{"n1", true}}, {dunavrel_core::Ending::Verdadeiro}}},
         HttpMethod::Post, "/api/campaign/claim",
         R"({"nodes":[{"node":"n1","sample":true}],"endings":["verdadeiro"]})"},
        {R::ClaimCampaignRewards{}, HttpMethod::Post, "/api/campaign/claim",
         R"({"nodes":[],"endings":[]})"},
        {R::BuyPass{}, HttpMethod::Post, "/api/pass/buy", ""},
        {R::OpenCrate{55}, HttpMethod::Post, "/api/crates/55/open", ""},
        {R::ListLevels{}, HttpMethod::Get, "/api/levels", ""},
        {R::GetLevel{"a/b?"}, HttpMethod::Get, "/api/levels/a%2Fb%3F", ""},
        {R::PublishLevel{{"corpo", "nome", "d", {}, {"x"}, {}, "K1"}}, HttpMethod::Post,
         "/api/levels",
         R"({"corpo":"corpo","nome":"nome","descricao":"d","dificuldade":null,"etiquetas":["x"],"fita":null,"baseado_em":"K1"})"},
        {R::UpdateLevel{"K7", renamed("novo")}, HttpMethod::Put, "/api/levels/K7",
         R"({"corpo":null,"nome":"novo","descricao":null,"dificuldade":null,"etiquetas":null,"fita":null})"},
        {R::RecordLevelPlay{"K7", {"vitoria", 42}}, HttpMethod::Post, "/api/levels/K7/play",
         R"({"resultado":"vitoria","segundos":42})"},
        {R::VoteLevel{"K7", {4, {}, {}}}, HttpMethod::Post, "/api/levels/K7/vote",
         R"({"estrelas":4,"dificuldade":null,"etiquetas":[]})"},
        {R::ReportLevel{"K7", "feio"}, HttpMethod::Post, "/api/levels/K7/report",
         R"({"motivo":"feio"})"},
        {R::DeleteLevel{"K7"}, HttpMethod::Delete, "/api/levels/K7", ""},
    };
    for (const auto& c : cases) {
        // A token is passed for every case because most kinds here are not built without one; the
        // headers are not looked at in this test.
        const auto built = build_api_request(BASE, std::string("t"), c.request);
        ASSERT_TRUE(built) << c.path;
        EXPECT_EQ(built->method, c.method) << c.path;
        EXPECT_EQ(built->url, std::string(BASE) + c.path);
        EXPECT_EQ(built->body, c.body) << c.path;
    }
}

// Escaping works byte by byte with uppercase hex, so é, two bytes in UTF-8, becomes %C3%A9. A
// space becomes %20 and not a plus sign, and a real plus is escaped as %2B.
TEST(PercentEncode, KeepsTheUnreservedBytesAndEscapesEveryOther) {
    const struct {
        // The case with raw bytes gives its length explicitly, since a view made from the bare
        // literal would end at its leading zero byte and be empty.
        std::string_view text;
        std::string_view encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&é", "a%20b%26%C3%A9"},
        {"+=/?#%,", "%2B%3D%2F%3F%23%25%2C"},
        {std::string_view("\x00\x0f\x7f\xff", 4), "%00%0F%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(percent_encode(c.text), c.encoded) << c.encoded;
}

// Keys come out alphabetically whatever order the fields were set in, so estrelas precedes
// etiquetas although the tags were assigned first. The question mark belongs to the result, and a
// query with nothing set gives an empty string, not a lone "?".
TEST(BuildLevelQuery, PresentFieldsOnlyByKeyOrderEncoded) {
    const struct {
        const char* name;
        // The "every field" case fills this by position, so its values depend on the declaration
        // order of LevelQuery's fields.
        LevelQuery query;
        std::string_view expected;
    } cases[] = {
        {"nothing", {}, ""},
        {"a page", query([](LevelQuery& q) { q.page = 2; }), "?pagina=2"},
        {"order, page and a search", query([](LevelQuery& q) {
             q.order = "top";
             q.search = "a b&é";
             q.page = 2;
         }),
         "?ordem=top&pagina=2&q=a%20b%26%C3%A9"},
        {"stars before tags", query([](LevelQuery& q) {
             q.tags = "a,b";
             q.stars = -1;
         }),
         "?estrelas=-1&etiquetas=a%2Cb"},
        {"a false flag goes, an empty text too", query([](LevelQuery& q) {
             q.symmetric = false;
             q.search = "";
         }),
         "?q=&simetrico=false"},
        {"every field",
         {"o", "p", "t", "m", "d", "e", "tr", true, 4, 5, true, "q", 1},
         "?dificuldade=d&estrelas=5&etiquetas=e&modo=m&nao_joguei=true&ordem=o&pagina=1&"
         "periodo=p&q=q&simetrico=true&tipo=t&truques=tr&vagas=4"},
    };
    for (const auto& c : cases) EXPECT_EQ(build_level_query(c.query), c.expected) << c.name;
    // The index picks the "order, page and a search" case, so a case inserted before it would
    // change what is compared. The built URL must carry the query unchanged, without being encoded
    // a second time.
    const auto listed = build_api_request(BASE, std::nullopt, R::ListLevels{cases[2].query});
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->url, std::string(BASE) + "/api/levels?ordem=top&pagina=2&q=a%20b%26%C3%A9");
}

}  // namespace
}  // namespace dunavrel_client::api
