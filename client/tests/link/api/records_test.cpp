// The account, standing and social records: every golden body reads, its array form gives the
// same record (which pins the declaration order), and the records' own rules hold.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "client/src/link/api/api.hpp"
#include "client/tests/link/api/api_support.hpp"

using namespace dunavrel_client::api;
using dunavrel_client::api::testing::golden_body;
using dunavrel_client::api::testing::outcome;

namespace {

// The object form and the array form of one golden record read to the same value.
template <class T>
void expect_forms_agree(const char* name) {
    SCOPED_TRACE(name);
    const std::string object = golden_body(std::string(name) + ".json");
    const std::string array = golden_body(std::string(name) + ".array.json");
    ASSERT_FALSE(object.empty());
    const auto a = read_body<T>(object);
    const auto b = read_body<T>(array);
    ASSERT_TRUE(a.has_value()) << a.error();
    ASSERT_TRUE(b.has_value()) << b.error();
    EXPECT_EQ(*a, *b);
}

TEST(ApiRecords, GoldenBodiesReadAlikeInBothForms) {
    expect_forms_agree<Account>("account");
    expect_forms_agree<AuthResponse>("auth_response");
    expect_forms_agree<VerifyResponse>("verify_logged_in");
    expect_forms_agree<VerifyResponse>("verify_need_nick");
    expect_forms_agree<LeaderboardPage>("leaderboard_page");
    expect_forms_agree<Profile>("profile");
    expect_forms_agree<FriendsView>("friends_view");
    expect_forms_agree<FriendAdded>("friend_added");
    expect_forms_agree<ClanView>("clan_view");
}

TEST(ApiRecords, GoldenAccountHoldsEveryField) {
    const auto a = read_body<Account>(golden_body("account.json"));
    ASSERT_TRUE(a.has_value()) << a.error();
    EXPECT_EQ(a->id, 4815162342);
    EXPECT_EQ(a->nick, "Bia \"Pá\"");
    EXPECT_EQ(a->season.ends_at, 1767600000);
    ASSERT_EQ(a->modes.size(), 2u);
    EXPECT_EQ(a->modes[1].points, -40);
    EXPECT_FALSE(a->modes[1].position.has_value());
    EXPECT_EQ(a->total_position, 31u);
    EXPECT_EQ(a->diamonds, -5);
    EXPECT_FALSE(a->celebration.has_value());
    EXPECT_EQ(a->tombstone, "lapide_cruz");
    EXPECT_EQ(a->emotes, (std::vector<std::string>{"oi", "gg", "uau"}));
    EXPECT_EQ(a->birth_year, 2001);
    EXPECT_EQ(a->race, Race::Anao);
    EXPECT_EQ(a->races_unlocked, (std::vector<Race>{Race::Humano, Race::Anao, Race::Goblin}));
    EXPECT_EQ(a->clan, (ClanEmblem{12, 255}));
    EXPECT_EQ(a->pending_crates, 2u);
}

// The six required keys of an account, before the closing brace.
constexpr std::string_view ACCOUNT_HEAD =
    R"({"id":1,"nick":"n","email":"e","season":[1,"s",0,null],"modes":[],"total":0)";

std::string account_with(std::string_view members) {
    return std::string(ACCOUNT_HEAD) + std::string(members) + "}";
}

TEST(ApiRecords, AccountDefaultsAndRanges) {
    const auto bare = read_body<Account>(account_with(""));
    ASSERT_TRUE(bare.has_value()) << bare.error();
    Account expected;
    expected.id = 1;
    expected.nick = "n";
    expected.email = "e";
    expected.season = {1, "s", 0, std::nullopt};
    EXPECT_EQ(*bare, expected);

    const std::vector<std::pair<std::string, bool>> cases = {
        {R"(,"birth_year":null,"clan":null,"skin":null,"total_position":null)", true},
        {R"(,"coins":null)", false},
        {R"(,"race":null)", false},
        {R"(,"emotes":null)", false},
        {R"(,"coins":-1)", false},
        {R"(,"pending_crates":4294967296)", false},
        {R"(,"diamonds":-5)", true},
        {R"(,"birth_year":65535)", true},
        {R"(,"birth_year":65536)", false},
        {R"(,"clan":[])", false},
        {R"(,"clan":{"icon":256,"color":0})", false},
        {R"(,"races_unlocked":["humano","orc"])", false},
        {R"(,"Nick":"other")", true},
    };
    for (const auto& [members, reads] : cases) {
        EXPECT_EQ(outcome<Account>(account_with(members)) == "read", reads) << members;
    }
    EXPECT_NE(outcome<Account>(R"({"id":1.0,"nick":"n"})").find("floating point `1.0`"),
              std::string::npos);
    EXPECT_NE(
        outcome<Account>(
            R"({"id":1,"nick":"n","email":"e","season":[1,"s",0,null],"modes":[],"total":2147483648})")
            .find("invalid value: integer `2147483648`, expected i32"),
        std::string::npos);
    EXPECT_EQ(
        outcome<Account>(R"({"id":1,"nick":"n","email":"e","season":[1,"s",0,null],"modes":[]})"),
        "missing field `total` at line 1 column 66");
    EXPECT_EQ(outcome<Account>(R"({"nick":"n"})"), "missing field `id` at line 1 column 12");
}

TEST(ApiRecords, AccountArrayLengths) {
    const std::string eight = R"([1,"n","e",[1,"s",0,null],[],0,null,null)";
    const auto read8 = read_body<Account>(eight + "]");
    ASSERT_TRUE(read8.has_value()) << read8.error();
    EXPECT_EQ(read8->race, Race::Humano);
    EXPECT_EQ(read8->coins, 0u);
    EXPECT_EQ(outcome<Account>(R"([1,"n","e",[1,"s",0,null],[],0,null])"),
              "invalid length 7, expected struct Account with 22 elements at line 1 column 36");
    const std::string full =
        eight + R"(,0,null,0,null,null,null,null,[],null,"humano",0,[],null,0)";
    EXPECT_EQ(outcome<Account>(full + "]"), "read");
    EXPECT_EQ(outcome<Account>(full + ",0]").substr(0, 19), "trailing characters");
}

TEST(ApiRecords, VerifyResponseTagAnywhere) {
    const auto need = [](std::string_view body) {
        const auto v = read_body<VerifyResponse>(body);
        return v && std::holds_alternative<VerifyResponse::NeedNick>(v->status)
                   ? std::get<VerifyResponse::NeedNick>(v->status).ticket
                   : std::string("-");
    };
    EXPECT_EQ(need(R"({"status":"need_nick","ticket":"t1"})"), "t1");
    EXPECT_EQ(need(R"({"ticket":"t2","status":"need_nick"})"), "t2");
    EXPECT_EQ(need(R"({"ticket":"t3","later":{"a":1},"status":"need_nick"})"), "t3");
    EXPECT_EQ(need(R"(["need_nick","t4"])"), "t4");

    const auto logged = read_body<VerifyResponse>(golden_body("verify_logged_in.json"));
    ASSERT_TRUE(logged.has_value()) << logged.error();
    const auto& in = std::get<VerifyResponse::LoggedIn>(logged->status);
    EXPECT_EQ(in.token, "tok-verify-0002");
    EXPECT_EQ(in.account.race, Race::Goblin);

    const std::vector<std::pair<std::string, std::string>> failures = {
        {R"({"status":"LoggedIn","token":"t"})",
         "unknown variant `LoggedIn`, expected `logged_in` or `need_nick` at line 1 column 20"},
        {R"({"status":"need_nick","status":"need_nick","ticket":"t"})",
         "duplicate field `status` at line 1 column 30"},
        {R"({"ticket":"t"})", "missing field `status` at line 1 column 14"},
        {R"({"status":"need_nick"})", "missing field `ticket` at line 1 column 22"},
        {R"({"status":"need_nick","ticket":"a","ticket":"b"})",
         "duplicate field `ticket` at line 1 column 43"},
        {R"({"status":"need_nick","ticket":5})",
         "invalid type: integer `5`, expected a string at line 1 column 32"},
        {R"({"status":3,"ticket":"t"})",
         "invalid type: integer `3`, expected variant identifier at line 1 column 11"},
        {R"([])", "missing field `status` at line 1 column 2"},
        {R"(["need_nick"])",
         "invalid length 0, expected struct variant VerifyResponse::NeedNick with 1 element at "
         "line 1 column 13"},
        {R"(["need_nick","a","b"])",
         "invalid length 2, expected 1 element in sequence at line 1 column 21"},
        {R"("need_nick")",
         "invalid type: string, expected internally tagged enum VerifyResponse at line 1 column "
         "11"},
        {R"({"status":"logged_in","token":"t","account":{"id":1,"nick":"n"}})",
         "missing field `email` at line 1 column 63"},
    };
    for (const auto& [body, text] : failures)
        EXPECT_EQ(outcome<VerifyResponse>(body), text) << body;
}

TEST(ApiRecords, PresenceVariants) {
    const std::vector<std::pair<std::string, Presence>> reads = {
        {R"({"state":"offline"})", {Presence::Offline{}}},
        {R"({"state":"online","code":"X","members":900})", {Presence::Online{}}},
        {R"(["online"])", {Presence::Online{}}},
        {R"({"state":"lobby","code":"AB","mode":"Paint","members":255,"capacity":8})",
         {Presence::Lobby{"AB", Mode::Paint, 255, 8}}},
        {R"({"capacity":8,"members":1,"mode":{"Paint":{}},"code":"AB","x":1,"state":"lobby"})",
         {Presence::Lobby{"AB", Mode::Paint, 1, 8}}},
        {R"(["lobby","AB","Classic",1,2])", {Presence::Lobby{"AB", Mode::Classic, 1, 2}}},
        {R"({"mode":"Campaign","state":"playing"})", {Presence::Playing{Mode::Campaign}}},
        {R"({"state":"playing","mode":{"Deathmatch":null}})",
         {Presence::Playing{Mode::Deathmatch}}},
    };
    for (const auto& [body, expected] : reads) {
        const auto p = read_body<Presence>(body);
        ASSERT_TRUE(p.has_value()) << body << ": " << p.error();
        EXPECT_EQ(*p, expected) << body;
    }
    const std::string lobby = R"({"state":"lobby","code":"AB","mode":"Paint","capacity":8,)";
    const std::vector<std::pair<std::string, std::string>> failures = {
        {R"({"state":"Online"})",
         "unknown variant `Online`, expected one of `offline`, `online`, `lobby`, `playing` at "
         "line 1 column 17"},
        {R"({"state":"away"})",
         "unknown variant `away`, expected one of `offline`, `online`, "
         "`lobby`, `playing` at line 1 column 15"},
        {R"({"code":"AB"})", "missing field `state` at line 1 column 13"},
        {R"(["offline",1])",
         "invalid length 1, expected 0 elements in sequence at line 1 column 13"},
        {lobby + R"("members":256})",
         "invalid value: integer `256`, expected u8 at line 1 column 70"},
        {lobby + R"("members":-1})",
         "invalid value: integer `-1`, expected u8 at line 1 column 69"},
        {lobby + R"("members":2.5})",
         "invalid type: floating point `2.5`, expected u8 at line 1 column 70"},
        {R"({"state":"lobby","code":"AB","mode":"Paint","members":1})",
         "missing field `capacity` at line 1 column 56"},
        {R"(["lobby","AB","Paint",1])",
         "invalid length 3, expected struct variant Presence::Lobby with 4 elements at line 1 "
         "column 24"},
        {R"({"state":"playing","mode":3})",
         "invalid type: integer `3`, expected string or map at line 1 column 27"},
        {R"({"state":"playing","mode":null})",
         "invalid type: null, expected string or map at line 1 column 30"},
        {R"({"state":"playing","mode":{}})",
         "invalid value: map, expected map with a single key at line 1 column 27"},
        {R"({"state":"playing","mode":{"Paint":null,"Classic":null}})",
         "invalid value: map, expected map with a single key at line 1 column 27"},
        {R"({"state":"playing","mode":"Gold"})",
         "unknown variant `Gold`, expected one of `Classic`, `Deathmatch`, `GoldRush`, `Paint`, "
         "`BattleRoyale`, `Campaign` at line 1 column 32"},
        {R"({"state":"playing"})", "missing field `mode` at line 1 column 19"},
    };
    for (const auto& [body, text] : failures) EXPECT_EQ(outcome<Presence>(body), text) << body;
}

TEST(ApiRecords, SocialAndStandingRules) {
    const std::vector<std::pair<std::string, std::string>> friends = {
        {R"({"id":1,"nick":"a","presence":["offline"],"gift_ok":null})",
         "invalid type: null, expected a boolean at line 1 column 56"},
        {R"([1,"a",["offline"],true,5])", "trailing characters at line 1 column 25"},
    };
    for (const auto& [body, text] : friends) EXPECT_EQ(outcome<Friend>(body), text) << body;
    EXPECT_EQ(read_body<Friend>(R"([1,"a",["offline"]])").value().gift_ok, false);
    EXPECT_EQ(outcome<FriendsView>(R"({"friends":[]})"),
              "missing field `incoming` at line 1 column 14");
    const std::string clan =
        R"({"id":1,"name":"c","icon":0,"color":0,"open":true,"owner":1,"members":[],"wins":0,)"
        R"("week_ends_at":0)";
    EXPECT_EQ(read_body<ClanView>(clan + R"(,"tiers":[]})").value().requests.size(), 0u);
    EXPECT_NE(outcome<ClanView>(clan + R"(,"tiers":[],"requests":null})"), "read");
    EXPECT_EQ(outcome<ClanView>(clan + "}"), "missing field `tiers` at line 1 column 99");
    const auto row = read_body<BoardRow>(R"([3,"Zé",-40])");
    ASSERT_TRUE(row.has_value()) << row.error();
    EXPECT_FALSE(row->clan.has_value());
    const auto profile =
        read_body<Profile>(R"({"nick":"a","season":[1,"s",0,null],"modes":[],"total":0,"past":[],)"
                           R"("stats":[0,0,0,0]})");
    ASSERT_TRUE(profile.has_value()) << profile.error();
    EXPECT_EQ(profile->race, Race::Humano);
    EXPECT_FALSE(profile->clan.has_value());
    EXPECT_NE(outcome<Profile>(R"({"nick":"a","season":[1,"s",0,null],"modes":[],"total":0,)"
                               R"("past":[],"stats":null})"),
              "read");
    EXPECT_NE(outcome<ModeRating>(R"({"mode":"x","points":1,"peak_points":1,"shield":0,)"
                                  R"("games":0,"wins":0})"),
              "read");
    const auto seasons = read_body<std::vector<SeasonInfo>>(golden_body("season_list.json"));
    ASSERT_TRUE(seasons.has_value()) << seasons.error();
    EXPECT_EQ(seasons->size(), 3u);
}

}  // namespace
