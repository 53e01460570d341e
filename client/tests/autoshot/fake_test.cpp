// The fake account, clan, friends and boards of an automated run, where the run puts them, and
// the responder that keeps its requests on this machine.
#include "client/src/autoshot/fake/fake.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/src/autoshot/autoshot.hpp"
#include "client/src/common/common.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::autoshot::fake {
namespace {

using Vars = std::map<std::string, std::string>;
using api::ApiRequest;
using api::ApiResult;

// What stage() brings back from one run of build_fake_data. The online menu and the responder are
// copied out of the world because that world is local to stage() and ends with it; the settings
// are filled in directly.
struct Staged {
    online_ui::OnlineUi online;
    settings::Settings settings;
    // Null means that no responder was installed. The tests call it after stage() has returned, so
    // it must not depend on the world or the variable table used there.
    api::FakeResponder responder = nullptr;
};

// A world with the online menu and an API client whose network fails the test when used.
Staged stage(const Vars& vars, const std::string& screen, bool account) {
    // Both resources go in before build_fake_data runs, and what it leaves in them is read back
    // afterwards. Swapping the steps would leave it without the menu and the API client that the
    // tests inspect.
    dunavrel_engine::World world;
    world.insert_resource(online_ui::OnlineUi{});
    world.insert_resource(api::make_api([](api::HttpRequest request, api::FetchDone done) {
        // ADD_FAILURE marks the test as failed but lets it run on, so the callback still has to be
        // given a result; the error below ends the request.
        ADD_FAILURE() << "a request reached the network: " << request.url;
        done(std::unexpected(std::string("no network here")));
    }));
    // The variables come from the test's own table, so a case sees just the words it lists,
    // whatever the shell that started the tests has set.
    const auto env = dunavrel_core::env::Environment::from_table(vars);
    Staged out;
    build_fake_data(world, out.settings, FakeDataInput{&env, screen, account});
    out.online = world.resource<online_ui::OnlineUi>();
    out.responder = world.resource<api::Api>().fake_responder;
    return out;
}

// The word is matched exactly: "member" gives a clan owned by id 2 and "none" gives no clan, while
// "Member" and "nada" fall back to the default clan owned by id 1.
TEST(FakeData, ClanByWord) {
    const struct {
        std::optional<std::string> word;
        bool in_clan;
        std::int64_t owner;
    } cases[] = {
        {std::nullopt, true, 1}, {"", true, 1},      {"member", true, 2},
        {"Member", true, 1},     {"none", false, 0}, {"nada", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.value_or("(absent)"));
        const api::MyClan mine = fake_clan(c.word);
        ASSERT_EQ(mine.clan.has_value(), c.in_clan);
        if (!c.in_clan) {
            // Without a clan there is a single pending request instead. The size is asserted first
            // because the next lines index into the list.
            ASSERT_EQ(mine.requests.size(), 1U);
            EXPECT_EQ(mine.requests[0].name, "Picaretas de Ouro");
            EXPECT_EQ(mine.requests[0].members, 18U);
            // The checks below dereference mine.clan, which holds nothing in this case.
            continue;
        }
        EXPECT_TRUE(mine.requests.empty());
        EXPECT_EQ(mine.clan->owner, c.owner);
        ASSERT_EQ(mine.clan->members.size(), 4U);
        EXPECT_EQ(mine.clan->members[0].nick, OWN_NICK);
        EXPECT_EQ(mine.clan->members[0].race, api::Race::Goblin);
        EXPECT_EQ(mine.clan->members[0].skin, "caramelo");
        // The run's own miner, in place 0, is the one member with a skin; the other three leave it
        // unset.
        for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(mine.clan->members[i].skin.has_value());
    }
}

// "many" gives forty friends and "empty" clears all three lists, while an absent or differently
// cased word gives the short list of six.
TEST(FakeData, FriendsByWord) {
    const api::FriendsView many = fake_friends("many");
    ASSERT_EQ(many.friends.size(), 40U);
    for (std::size_t i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const api::Friend& pal = many.friends[i];
        EXPECT_EQ(pal.id, 100 + static_cast<std::int64_t>(i));
        EXPECT_EQ(pal.gift_ok, pal.id % 3 != 0);  // 102, 105, 108, ... cannot take a gift
        // Sixteen names are reused in turn and the index is appended to tell them apart: friend 17
        // takes name 1 again, but ends in "17" where friend 1 ends in "1".
        EXPECT_EQ(pal.nick, std::string(fake_names()[i % 16]) + std::to_string(i));
    }
    // Fixed examples beside the formula in the loop: place 2 has id 102, which is 3 * 34, so no
    // gift; place 1 has id 101, which leaves 2.
    EXPECT_FALSE(many.friends[2].gift_ok);
    EXPECT_TRUE(many.friends[1].gift_ok);
    EXPECT_TRUE(std::holds_alternative<api::Presence::Lobby>(many.friends[5].presence.state));
    EXPECT_TRUE(std::holds_alternative<api::Presence::Offline>(many.friends[4].presence.state));
    EXPECT_EQ(many.incoming.size(), 2U);
    EXPECT_EQ(many.outgoing.size(), 1U);

    const api::FriendsView empty = fake_friends("empty");
    EXPECT_TRUE(empty.friends.empty() && empty.incoming.empty() && empty.outgoing.empty());
    for (const auto& word : {std::optional<std::string>{}, std::optional<std::string>{"Many"}}) {
        const api::FriendsView six = fake_friends(word);
        ASSERT_EQ(six.friends.size(), 6U);
        EXPECT_EQ(six.friends[1].id, 11);
        EXPECT_FALSE(six.friends[2].gift_ok);
        EXPECT_FALSE(six.friends[5].gift_ok);
        EXPECT_EQ(six.incoming.size(), 2U);
    }
}

// An invitation needs two things at once: the online or friends screen, and a friends word other
// than "empty". The table breaks one condition at a time, as with "clan" without a word or "shop"
// with "many".
TEST(FakeData, KeptInvitationOnlyOnTheOnlineAndFriendsScreens) {
    const struct {
        const char* screen;
        std::optional<std::string> friends;
        bool kept;
    } cases[] = {
        {"online", std::nullopt, true}, {"friends", "many", true},     {"friends", "empty", false},
        {"online", "empty", false},     {"clan", std::nullopt, false}, {"shop", "many", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.friends.value_or("-"));
        Vars vars;
        // An absent word leaves the variable out of the table altogether, which is a different
        // input from a variable set to some text.
        if (c.friends) vars["KOVARN_AUTOSHOT_FRIENDS"] = *c.friends;
        const Staged staged = stage(vars, c.screen, true);
        EXPECT_EQ(staged.online.social.invites.size(), c.kept ? 1U : 0U);
        // The account and its token are there in every case, so a missing invitation is due to the
        // screen or the friends word and not to being signed out.
        EXPECT_TRUE(staged.online.account.has_value());
        EXPECT_EQ(staged.settings.account_token, "ficha");
    }
}

// The missing account outweighs the friends word: "many" is set, yet no friends are filled in. The
// board is still built, but has no own row to point at.
TEST(FakeData, WithoutAnAccountTheOnlineRecordsStayAlone) {
    const Staged staged = stage({{"KOVARN_AUTOSHOT_FRIENDS", "many"}}, "leaderboard", false);
    EXPECT_FALSE(staged.online.account.has_value());
    EXPECT_FALSE(staged.online.my_clan.has_value());
    EXPECT_FALSE(staged.online.social.friends.has_value());
    EXPECT_TRUE(staged.online.social.invites.empty());
    EXPECT_FALSE(staged.settings.account_token.has_value());
    // Asserted rather than expected, because the next line reads through the optional.
    ASSERT_TRUE(staged.online.board.data.has_value());
    EXPECT_FALSE(staged.online.board.data->me.has_value());
}

// The list is split at commas, blanks around a name are dropped and gaps between commas are
// skipped. Here "capivara" lands in the skin and "dinamite_melancia" in the dynamite, while the
// unknown "nada_disso" changes nothing, so the celebration stays unset.
TEST(FakeData, WearsTheKnownPiecesOnly) {
    const Staged staged = stage(
        {{"KOVARN_AUTOSHOT_WEAR", " capivara ,,dinamite_melancia, nada_disso ,"}}, "home", false);
    EXPECT_EQ(staged.settings.looks.skin, "capivara");
    EXPECT_EQ(staged.settings.looks.dynamite, "dinamite_melancia");
    EXPECT_FALSE(staged.settings.looks.celebration.has_value());

    const Staged skin = stage({{"KOVARN_AUTOSHOT_SKIN", ""}}, "home", false);
    EXPECT_EQ(skin.settings.looks.skin, "");
}

// Page words are held to 1 through 7: "0" rises to 1 and "9" drops to 7. A leading plus is
// accepted, while "-2" and "abc" give page 1.
TEST(FakeData, BoardPageNumbers) {
    const struct {
        std::optional<std::string> word;
        std::uint32_t page;
    } cases[] = {{std::nullopt, 1}, {"0", 1},   {"1", 1}, {"+3", 3}, {"7", 7},
                 {"9", 7},          {"abc", 1}, {"", 1},  {"-2", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(board_page_of_word(c.word), c.page) << c.word.value_or("(absent)");
    // Board words are case-sensitive, and an unknown or absent one gives 0, the same number as
    // "campaign". "Total" is therefore 0 and not 255.
    EXPECT_EQ(board_of_word("total"), 255);
    EXPECT_EQ(board_of_word("gold"), 2);
    EXPECT_EQ(board_of_word("battle_royale"), 4);
    EXPECT_EQ(board_of_word("campaign"), 0);
    EXPECT_EQ(board_of_word("Total"), 0);
    EXPECT_EQ(board_of_word(std::nullopt), 0);
}

// The own row is fixed by the account's points and a place on the board, and the other rows are
// spaced around it. A board without an own place uses a fixed starting score instead.
TEST(FakeData, BoardsAroundTheOwnRow) {
    const api::Account account = fake_account(std::nullopt);
    EXPECT_EQ(account.total, 4281);

    const api::LeaderboardPage total = fake_board_page(account, 255, 1);
    EXPECT_EQ(total.board, "total");
    ASSERT_EQ(total.rows.size(), 10U);
    EXPECT_EQ(total.rows[3].position, 4U);
    EXPECT_EQ(total.rows[3].nick, OWN_NICK);
    EXPECT_EQ(total.rows[3].points, 4281);
    EXPECT_FALSE(total.rows[3].clan.has_value());
    // Row 0 stands three places above the own row at 210 points a place: 4281 + 630 = 4911.
    EXPECT_EQ(total.rows[0].points, 4281 + 3 * 210);
    ASSERT_TRUE(total.rows[4].clan.has_value());
    EXPECT_EQ(total.rows[4].clan->icon, 5);
    EXPECT_EQ(total.rows[4].clan->color, 5);
    ASSERT_TRUE(total.me.has_value());
    EXPECT_EQ(total.me->position, 4U);
    EXPECT_EQ(total.pages, 7U);

    // Page 7 of ten rows starts at position 6 * 10 + 1 = 61. Steps of 210 carried down that far
    // would give 4281 - 57 * 210 = -7689, but the points stop at 0.
    const api::LeaderboardPage last = fake_board_page(account, 255, 7);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(last.rows[i].position, 61 + i);
        EXPECT_EQ(last.rows[i].points, 0);
        EXPECT_NE(last.rows[i].nick, OWN_NICK);
    }

    // The account has no place on this board, so `me` is unset and its nick must not turn up among
    // the rows either.
    const api::LeaderboardPage gold = fake_board_page(account, 2, 1);
    EXPECT_EQ(gold.board, "gold");
    EXPECT_FALSE(gold.me.has_value());
    for (const api::BoardRow& row : gold.rows) EXPECT_NE(row.nick, OWN_NICK);
    // Unranked, the rows count from position 1 at 1500 points.
    EXPECT_EQ(gold.rows[0].points, 1500);
    // The step differs between boards: 41 points a place here, so the second row has 1459, against
    // 210 on the total board.
    EXPECT_EQ(gold.rows[1].points, 1500 - 41);

    // The own place also depends on the board: third here with 1874 points, fourth on the total
    // board.
    const api::LeaderboardPage deathmatch = fake_board_page(account, 1, 1);
    EXPECT_EQ(deathmatch.rows[2].nick, OWN_NICK);
    EXPECT_EQ(deathmatch.rows[2].points, 1874);
}

// Just the exact word "none" removes the birth year; "None" keeps 1998, as does an absent word.
TEST(FakeData, BirthYearAndProfile) {
    EXPECT_FALSE(fake_account("none").birth_year.has_value());
    EXPECT_EQ(fake_account("None").birth_year, 1998);
    EXPECT_EQ(fake_account(std::nullopt).birth_year, 1998);

    for (const auto& [word, nick] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {std::nullopt, "Ivo"}, {"", "Ivo"}, {"Rui", "Rui"}}) {
        Vars vars;
        if (word) vars["KOVARN_AUTOSHOT_PROFILE"] = *word;
        const Staged staged = stage(vars, "profile", true);
        // The nick is kept twice, in the profile view and in the data loaded for it, and both must
        // name the same player.
        EXPECT_EQ(staged.online.profile.nick, nick);
        ASSERT_TRUE(staged.online.profile.data.has_value());
        EXPECT_EQ(staged.online.profile.data->nick, nick);
        ASSERT_EQ(staged.online.profile.data->past.size(), 2U);
        EXPECT_EQ(staged.online.profile.data->past[0].season.id, 2);
        EXPECT_EQ(staged.online.profile.data->past[0].boards[1].peak_points, 1850);
    }
}

// The login word picks the step of the form and the flow word picks the state of the account
// screen. Unknown words leave each at its start: the email step and the idle flow.
TEST(FakeData, SignInAndAccountFlows) {
    const struct {
        const char* word;
        online_ui::LoginStep step;
        const char* nick;
    } steps[] = {{"code", online_ui::LoginStep::Code, ""},
                 {"nick", online_ui::LoginStep::Nick, "Ivo"},
                 {"other", online_ui::LoginStep::Email, ""}};
    for (const auto& c : steps) {
        const Staged staged = stage({{"KOVARN_AUTOSHOT_LOGIN", c.word}}, "login", false);
        EXPECT_EQ(staged.online.login.step, c.step) << c.word;
        // The address is filled in at every step, the nick at the nick step alone.
        EXPECT_EQ(staged.online.login.email, FAKE_EMAIL);
        EXPECT_EQ(staged.online.login.nick, c.nick);
    }
    // The lengths are pinned, so replacing either address with a longer or shorter one fails here.
    EXPECT_EQ(FAKE_EMAIL.size(), 21U);
    EXPECT_EQ(FAKE_NEW_EMAIL.size(), 20U);

    const Staged email = stage({{"KOVARN_AUTOSHOT_FLOW", "email"}}, "account", true);
    // get_if gives null when the flow holds another alternative, so the assert below must come
    // before the address is read.
    const auto* code = std::get_if<online_ui::AccountEmailCode>(&email.online.account_ui.flow);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->email, FAKE_NEW_EMAIL);
    ASSERT_TRUE(email.online.notice.has_value());
    // Changing the address names the new one in its notice, whereas deletion below names the
    // current one and is shown as a warning.
    EXPECT_NE(email.online.notice->text.find(FAKE_NEW_EMAIL), std::string::npos);
    EXPECT_EQ(email.online.notice->kind, online_ui::NOTICE_INFO);

    const Staged removal = stage({{"KOVARN_AUTOSHOT_FLOW", "delete"}}, "account", true);
    EXPECT_TRUE(
        std::holds_alternative<online_ui::AccountDeleteCode>(removal.online.account_ui.flow));
    ASSERT_TRUE(removal.online.notice.has_value());
    EXPECT_NE(removal.online.notice->text.find(FAKE_EMAIL), std::string::npos);
    EXPECT_EQ(removal.online.notice->kind, online_ui::NOTICE_WARNING);

    // The flow word is case-sensitive too: "Email" starts no flow and leaves no notice.
    const Staged idle = stage({{"KOVARN_AUTOSHOT_FLOW", "Email"}}, "account", true);
    EXPECT_TRUE(std::holds_alternative<online_ui::AccountIdle>(idle.online.account_ui.flow));
    EXPECT_FALSE(idle.online.notice.has_value());
}

TEST(FakeData, EveryScreenKeepsItsRequestsOnThisMachine) {
    // Reads and writes are mixed on purpose of coverage: publishing, updating and deleting a level
    // must be answered locally just as the lookups are.
    const std::vector<ApiRequest> requests = {
        ApiRequest::GetAccount{},
        ApiRequest::GetShop{},
        ApiRequest::GetFriends{},
        ApiRequest::PublishLevel{},
        ApiRequest::UpdateLevel{"KR7PZD", {}},
        ApiRequest::DeleteLevel{"KR7PZD"},
        ApiRequest::ListLevels{},
    };
    for (const char* screen : {"home", "shop", "clan", "friends", "online", "login", "account",
                               "profile", "leaderboard", "trophyroad", "editor", "editor-hub"}) {
        SCOPED_TRACE(screen);
        const Staged staged = stage({}, screen, true);
        ASSERT_NE(staged.responder, nullptr);
        // The prefix matches both "editor" and "editor-hub", the two screens whose level list is
        // answered with success.
        const bool maps = std::string_view(screen).starts_with("editor");
        for (const ApiRequest& request : requests) {
            const auto answer = staged.responder(request);
            // Two separate results are checked. A value means the responder took the request, so
            // it goes no further; failure() then tells whether the reply is an error. On "shop"
            // all seven replies are failures, on "editor" six are and ListLevels succeeds.
            ASSERT_TRUE(answer.has_value()) << api::kind_name(request.kind());
            const bool listed = request.kind() == api::ApiKind::ListLevels && maps;
            EXPECT_EQ(answer->failure() == nullptr, listed) << api::kind_name(request.kind());
        }
        // Through the API's own send: the network is never asked.
        dunavrel_engine::World world;
        // A second client with its own failing network, so that the real send path is tried with
        // the staged responder and not just the responder by itself.
        auto api = api::make_api([](api::HttpRequest, api::FetchDone done) {
            ADD_FAILURE() << "a request reached the network";
            done(std::unexpected(std::string("no network here")));
        });
        api.fake_responder = staged.responder;
        for (const ApiRequest& request : requests)
            (void)api::send_api_request(api, staged.settings, request);
        // The replies are collected straight after the sends, with no waiting, and there must be
        // one for each request, failures included.
        EXPECT_EQ(api.reply_receiver.take_all().size(), requests.size());
    }
}

// A null responder lets requests go out to the server; any other address gets a responder that
// turns them down. The whole host has to match: a name that merely begins with the loopback digits
// is refused, and so is a machine on the local network.
TEST(FakeData, LiveRunsTalkOnlyToALoopbackServer) {
    const struct {
        const char* address;
        bool sent;
    } cases[] = {
        {"ws://127.0.0.1:7400", true},
        {"http://localhost:8080/api", true},
        {"ws://[::1]:9000", true},
        {"wss://jogo.exemplo.org", false},
        {"ws://192.168.0.10:7400", false},
        {"ws://127.0.0.1.exemplo.org:80", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const api::FakeResponder responder = live_responder(c.address);
        EXPECT_EQ(responder == nullptr, c.sent);
        if (responder != nullptr) {
            const auto answer = responder(ApiRequest{ApiRequest::PublishLevel{}});
            ASSERT_TRUE(answer.has_value());
            // The refusal comes back as an ordinary failed reply, so the caller still gets an
            // answer.
            EXPECT_NE(answer->failure(), nullptr);
        }
    }
    // The host is cut out of the address without scheme, port or path, and an IPv6 host also loses
    // its brackets.
    EXPECT_EQ(server_host("ws://[::1]:9000"), "::1");
    EXPECT_EQ(server_host("ws://127.0.0.1:7400/sala"), "127.0.0.1");
}

// The switch wins over the screen: "0" turns the account off even on "shop", and other text, even
// "no", turns it on. With no switch the screen decides, so "shop" and "leaderboard" get an account
// while "home" and "editor" do not.
TEST(FakeData, AccountFlagBySwitchAndScreen) {
    const struct {
        std::optional<std::string_view> account;
        std::string_view screen;
        bool flag;
    } cases[] = {
        {std::nullopt, "shop", true},
        {std::nullopt, "leaderboard", true},
        {std::nullopt, "home", false},
        {std::nullopt, "editor", false},
        {"0", "shop", false},
        {"no", "shop", true},
        {"", "home", true},
        {"1", "editor-hub", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(account_flag(c.account, c.screen), c.flag)
            << c.account.value_or("(absent)") << " " << c.screen;
}

}  // namespace
}  // namespace dunavrel_client::autoshot::fake
