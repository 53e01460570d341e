// The fake account, clan, friends and boards of an automated run, where the run puts them, and
// the responder that keeps its requests on this machine.
#include "client/src/automation/autoshot/fake/fake.hpp"
#include "client/src/automation/autoshot/fake/rank.hpp"
#include "client/src/automation/autoshot/fake/rooms.hpp"
#include "client/src/automation/autoshot/fake/shop.hpp"
#include "client/src/automation/autoshot/shots/shots.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/src/automation/autoshot/fake_maps/fake_maps.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/tests/support/nowhere.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"
#include "protocol/src/catalogue/season.hpp"

namespace dunavrel_client::autoshot::fake {
namespace {

using Vars = std::map<std::string, std::string>;
using api::ApiRequest;
using api::ApiResult;

// What a test looks at after staging, taken out of the world because that world ends when stage()
// returns. The settings are filled directly by build_fake_data; the other two members are copied
// from resources.
struct Staged {
    online_ui::OnlineUi online;
    settings::Settings settings;
    api::FakeResponder responder = nullptr;
};

// A world with the online menu and an API client whose network fails the test when used.
Staged stage(const Vars& vars, const std::string& screen, bool account) {
    dunavrel_engine::World world;
    world.insert_resource(online_ui::OnlineUi{});
    world.insert_resource(api::make_api([](api::HttpRequest request, api::FetchDone done) {
        ADD_FAILURE() << "a request reached the network: " << request.url;
        // The failure is already recorded, but the fetch is still completed with an error, so
        // whatever sent the request gets its reply and is not left waiting.
        done(std::unexpected(std::string("no network here")));
    }));
    // The switches come only from the table a test passes, so variables set on the machine running
    // the tests have no effect on them.
    const auto env = dunavrel_core::env::Environment::from_table(vars);
    Staged out;
    // The time is fixed, so whatever depends on the clock comes out the same on each run. It falls
    // in shop week 2966, as the test of the shop weeks checks. The environment is passed by
    // address and must live until the call returns.
    build_fake_data(world, out.settings, FakeDataInput{&env, screen, account, 1794700800});
    out.online = world.resource<online_ui::OnlineUi>();
    out.responder = world.resource<api::Api>().fake_responder;
    return out;
}

// The words are matched exactly: "member" makes somebody else the owner and "none" leaves the
// clan, while "Member" and the unknown "nada" fall back to the default, a clan owned by player 1.
// Without a clan there is one open request to join instead; the owner column is not read for that
// row.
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
        // Stops the test on a mismatch, since the lines below dereference the clan in the rows
        // that expect one.
        ASSERT_EQ(mine.clan.has_value(), c.in_clan);
        if (!c.in_clan) {
            ASSERT_EQ(mine.requests.size(), 1U);
            EXPECT_EQ(mine.requests[0].name, "Picaretas de Ouro");
            EXPECT_EQ(mine.requests[0].members, 18U);
            continue;
        }
        EXPECT_TRUE(mine.requests.empty());
        EXPECT_EQ(mine.clan->owner, c.owner);
        ASSERT_EQ(mine.clan->members.size(), 4U);
        EXPECT_EQ(mine.clan->members[0].nick, OWN_NICK);
        EXPECT_EQ(mine.clan->members[0].race, api::Race::Goblin);
        EXPECT_EQ(mine.clan->members[0].skin, "caramelo");
        for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(mine.clan->members[i].skin.has_value());
    }
}

// The word "many" gives a long list to fill the screen, "empty" gives none at all, and an absent
// or unknown word such as "Many" gives the usual six.
TEST(FakeData, FriendsByWord) {
    const api::FriendsView many = fake_friends("many");
    ASSERT_EQ(many.friends.size(), 40U);
    for (std::size_t i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        const api::Friend& pal = many.friends[i];
        EXPECT_EQ(pal.id, 100 + static_cast<std::int64_t>(i));
        // Every third id refuses gifts: index 2 has id 102, which divides by 3, while index 1 has
        // 101, which does not. The test of the gift's receiver relies on the first two friends
        // accepting one.
        EXPECT_EQ(pal.gift_ok, pal.id % 3 != 0);  // 102, 105, 108, ... cannot take a gift
        // The sixteen names repeat, and the index appended to each keeps the nicks apart: friend 1
        // and friend 17 share a name but end in "1" and "17".
        EXPECT_EQ(pal.nick, std::string(fake_names()[i % 16]) + std::to_string(i));
    }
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

// An invitation needs two things: the online or friends screen, and a friends word other than
// "empty". The shop with "many" friends has none, and neither has the online screen without
// friends. The account, its token and the friends request are staged in all these cases.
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
        // The variable is entered only when the case has a word, so the other cases test a truly
        // absent switch and not one set to nothing.
        if (c.friends) vars["KOVARN_AUTOSHOT_FRIENDS"] = *c.friends;
        const Staged staged = stage(vars, c.screen, true);
        EXPECT_EQ(staged.online.social.invites.size(), c.kept ? 1U : 0U);
        EXPECT_TRUE(staged.online.account.has_value());
        EXPECT_EQ(staged.settings.account_token, "ficha");
        EXPECT_TRUE(staged.online.social.friends_request.has_value());
    }
}

// The friends switch is set here on purpose: without an account it must have no effect. The board
// is still filled, since it can be read signed out, but it has no row of the player's own.
TEST(FakeData, WithoutAnAccountTheOnlineRecordsStayAlone) {
    const Staged staged = stage({{"KOVARN_AUTOSHOT_FRIENDS", "many"}}, "leaderboard", false);
    EXPECT_FALSE(staged.online.account.has_value());
    EXPECT_FALSE(staged.online.my_clan.has_value());
    EXPECT_FALSE(staged.online.social.friends.has_value());
    EXPECT_TRUE(staged.online.social.invites.empty());
    EXPECT_FALSE(staged.settings.account_token.has_value());
    ASSERT_TRUE(staged.online.board.data.has_value());
    EXPECT_FALSE(staged.online.board.data->me.has_value());
}

// The list is split at commas, spaces around a piece are dropped, and empty or unknown pieces are
// skipped without spoiling the rest. Each known piece goes to the slot of its own kind, so
// "capivara" becomes the skin and "dinamite_melancia" the dynamite, whatever their order.
TEST(FakeData, WearsTheKnownPiecesOnly) {
    const Staged staged = stage(
        {{"KOVARN_AUTOSHOT_WEAR", " capivara ,,dinamite_melancia, nada_disso ,"}}, "home", false);
    EXPECT_EQ(staged.settings.looks.skin, "capivara");
    EXPECT_EQ(staged.settings.looks.dynamite, "dinamite_melancia");
    EXPECT_FALSE(staged.settings.looks.celebration.has_value());

    const Staged skin = stage({{"KOVARN_AUTOSHOT_SKIN", ""}}, "home", false);
    EXPECT_EQ(skin.settings.looks.skin, "");
}

// Pages are held within 1 to 7: "0" and "-2" become 1 and "9" becomes 7. A sign is accepted, as in
// "+3", and a word that is no number gives page 1.
TEST(FakeData, BoardPageNumbers) {
    const struct {
        std::optional<std::string> word;
        std::uint32_t page;
    } cases[] = {{std::nullopt, 1}, {"0", 1},   {"1", 1}, {"+3", 3}, {"7", 7},
                 {"9", 7},          {"abc", 1}, {"", 1},  {"-2", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(board_page_of_word(c.word), c.page) << c.word.value_or("(absent)");
    // Board words are exact. "total" has the mark 255, apart from the mode numbers, and
    // "campaign", which has no board here, falls to board 0 just like the misspelt "Total".
    EXPECT_EQ(board_of_word("total"), 255);
    EXPECT_EQ(board_of_word("gold"), 2);
    EXPECT_EQ(board_of_word("battle_royale"), 4);
    EXPECT_EQ(board_of_word("campaign"), 0);
    EXPECT_EQ(board_of_word("Total"), 0);
    EXPECT_EQ(board_of_word(std::nullopt), 0);
}

// The page is built around the player's own row, which takes its points from the account: 4281
// puts it at position 4 of the total board. Neighbours differ by a fixed step, so the first row,
// three places up, has 4281 + 3 * 210 = 4911.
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
    EXPECT_EQ(total.rows[0].points, 4281 + 3 * 210);
    ASSERT_TRUE(total.rows[4].clan.has_value());
    EXPECT_EQ(total.rows[4].clan->icon, 5);
    EXPECT_EQ(total.rows[4].clan->color, 5);
    ASSERT_TRUE(total.me.has_value());
    EXPECT_EQ(total.me->position, 4U);
    EXPECT_EQ(total.pages, 7U);

    const api::LeaderboardPage last = fake_board_page(account, 255, 7);
    // Ten rows a page put position 61 at the top of page 7. So far below the player's row the
    // points have run out, and they stop at 0 instead of going negative.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(last.rows[i].position, 61 + i);
        EXPECT_EQ(last.rows[i].points, 0);
        EXPECT_NE(last.rows[i].nick, OWN_NICK);
    }

    // The account has no ranking in this mode, so no row may carry the player's nick and the page
    // has no own row to point at.
    const api::LeaderboardPage gold = fake_board_page(account, 2, 1);
    EXPECT_EQ(gold.board, "gold");
    EXPECT_FALSE(gold.me.has_value());
    for (const api::BoardRow& row : gold.rows) EXPECT_NE(row.nick, OWN_NICK);
    // Unranked, the rows count from position 1 at 1500 points.
    EXPECT_EQ(gold.rows[0].points, 1500);
    EXPECT_EQ(gold.rows[1].points, 1500 - 41);

    const api::LeaderboardPage deathmatch = fake_board_page(account, 1, 1);
    EXPECT_EQ(deathmatch.rows[2].nick, OWN_NICK);
    EXPECT_EQ(deathmatch.rows[2].points, 1874);
}

// Only the exact word "none" removes the birth year; "None" keeps it.
TEST(FakeData, BirthYearAndProfile) {
    EXPECT_FALSE(fake_account("none").birth_year.has_value());
    EXPECT_EQ(fake_account("None").birth_year, 1998);
    EXPECT_EQ(fake_account(std::nullopt).birth_year, 1998);

    // The nick asked for and the nick inside the loaded profile must change together. If they
    // differed, the screen would hold the data of somebody other than the player it names.
    for (const auto& [word, nick] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {std::nullopt, "Ivo"}, {"", "Ivo"}, {"Rui", "Rui"}}) {
        Vars vars;
        if (word) vars["KOVARN_AUTOSHOT_PROFILE"] = *word;
        const Staged staged = stage(vars, "profile", true);
        EXPECT_EQ(staged.online.profile.nick, nick);
        ASSERT_TRUE(staged.online.profile.data.has_value());
        EXPECT_EQ(staged.online.profile.data->nick, nick);
        ASSERT_EQ(staged.online.profile.data->past.size(), 2U);
        EXPECT_EQ(staged.online.profile.data->past[0].season.id, 2);
        EXPECT_EQ(staged.online.profile.data->past[0].boards[1].peak_points, 1850);
    }
}

// Each known word gives its own kind of notice; any other text, including "Gift" with a capital,
// gives the invitation.
TEST(FakeData, ToastsByWord) {
    using Notice = invite_toast::Notice;
    EXPECT_EQ(fake_toast("gift"), (Notice{Notice::Gift{"Tom", "lobisomem"}}));
    EXPECT_EQ(fake_toast("coins"), (Notice{Notice::Coins{50}}));
    EXPECT_TRUE(std::holds_alternative<Notice::Request>(fake_toast("request").value));
    EXPECT_TRUE(std::holds_alternative<Notice::Accepted>(fake_toast("accepted").value));
    for (const char* word : {"", "invite", "Gift"}) {
        const invite_toast::Notice toast = fake_toast(word);
        const auto* invite = toast.invite();
        ASSERT_NE(invite, nullptr) << word;
        EXPECT_EQ(invite->code, "K7MP");
    }
    dunavrel_engine::World world;
    world.insert_resource(invite_toast::Toasts{});
    // A notice made by fake_toast is only a value. Pushing it is what numbers an invitation, and
    // the number must equal the queue's own counter and differ from 0, so that the invitation
    // shown can be recognised as the current one.
    inputs::push_toast(world, fake_toast(""));
    const auto& toasts = world.resource<invite_toast::Toasts>();
    ASSERT_EQ(toasts.queue.size(), 1U);
    EXPECT_EQ(toasts.queue[0].invite()->serial, toasts.invite_serial);
    EXPECT_NE(toasts.invite_serial, 0U);
}

TEST(FakeData, TrophyRoad) {
    const Staged staged = stage({}, "trophyroad", true);
    ASSERT_TRUE(staged.online.trophy_road.has_value());
    const auto& road = *staged.online.trophy_road;
    ASSERT_EQ(road.milestones.size(), 11U);
    // Eleven milestones in three groups: 0 and 1 are claimed, 2 to 4 are reached but still to be
    // claimed, and the rest are out of reach. A claimed milestone is thus a reached one as well,
    // and one picture shows each state.
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(road.milestones[i].reached, i < 5) << i;
        EXPECT_EQ(road.milestones[i].claimed, i < 2) << i;
    }
    EXPECT_EQ(road.season_peak, 640);
}

// The login word picks the step, and an unknown word stays at the first one, the address. The
// address is filled in at each step, the nick only at the step that asks for it.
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
        EXPECT_EQ(staged.online.login.email, FAKE_EMAIL);
        EXPECT_EQ(staged.online.login.nick, c.nick);
    }
    EXPECT_EQ(FAKE_EMAIL.size(), 21U);
    EXPECT_EQ(FAKE_NEW_EMAIL.size(), 20U);

    // Changing the address waits for a code sent to the new address, so both the flow and the
    // notice must name that one, and the notice is plain information.
    const Staged email = stage({{"KOVARN_AUTOSHOT_FLOW", "email"}}, "account", true);
    const auto* code = std::get_if<online_ui::AccountEmailCode>(&email.online.account_ui.flow);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->email, FAKE_NEW_EMAIL);
    ASSERT_TRUE(email.online.notice.has_value());
    EXPECT_NE(email.online.notice->text.find(FAKE_NEW_EMAIL), std::string::npos);
    EXPECT_EQ(email.online.notice->kind, online_ui::NOTICE_INFO);

    // Removing the account is confirmed through the current address, not the new one, and the
    // notice is a warning.
    const Staged removal = stage({{"KOVARN_AUTOSHOT_FLOW", "delete"}}, "account", true);
    EXPECT_TRUE(
        std::holds_alternative<online_ui::AccountDeleteCode>(removal.online.account_ui.flow));
    ASSERT_TRUE(removal.online.notice.has_value());
    EXPECT_NE(removal.online.notice->text.find(FAKE_EMAIL), std::string::npos);
    EXPECT_EQ(removal.online.notice->kind, online_ui::NOTICE_WARNING);

    // The flow words are exact too: "Email" with a capital starts nothing and leaves no notice.
    const Staged idle = stage({{"KOVARN_AUTOSHOT_FLOW", "Email"}}, "account", true);
    EXPECT_TRUE(std::holds_alternative<online_ui::AccountIdle>(idle.online.account_ui.flow));
    EXPECT_FALSE(idle.online.notice.has_value());
}

// Whatever the screen, the staged responder must answer each request itself. Most answers are
// failures, which still count as answers: an empty one would let the request go on to the network.
TEST(FakeData, EveryScreenKeepsItsRequestsOnThisMachine) {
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
        // Both editor screens show the community, so they alone get a real list of maps. The other
        // requests, publishing and deleting included, fail there as well.
        const bool maps = std::string_view(screen).starts_with("editor");
        for (const ApiRequest& request : requests) {
            const auto answer = staged.responder(request);
            ASSERT_TRUE(answer.has_value()) << api::kind_name(request.kind());
            const bool listed = request.kind() == api::ApiKind::ListLevels && maps;
            EXPECT_EQ(answer->failure() == nullptr, listed) << api::kind_name(request.kind());
        }
        // Through the API's own send: the network is never asked.
        dunavrel_engine::World world;
        // The variable takes the name of the namespace. Calls such as api::send_api_request still
        // work, because a name in front of "::" is looked up among namespaces and types only.
        auto api = api::make_api([](api::HttpRequest, api::FetchDone done) {
            ADD_FAILURE() << "a request reached the network";
            done(std::unexpected(std::string("no network here")));
        });
        api.fake_responder = staged.responder;
        for (const ApiRequest& request : requests)
            (void)api::send_api_request(api, staged.settings, request);
        // One reply for each request, and all of them are there as soon as the sends return, so no
        // frame has to pass and none was dropped.
        EXPECT_EQ(api.reply_receiver.take_all().size(), requests.size());
    }
}

// Here a null responder means that requests really go out. It is returned only when the host is
// this machine; for any other address a responder is set that fails each request, so a live run
// cannot publish to a real server.
TEST(FakeData, LiveRunsTalkOnlyToALoopbackServer) {
    const struct {
        const char* address;
        bool sent;
    } cases[] = {
        {"ws://127.0.0.1:7400", true},
        {"ws://LOCALHOST:8080/api", true},
        {"http://localhost:8080/api", false},  // an address the link refuses talks to no one
        {"ws://[::1]:9000", true},
        {"wss://jogo.exemplo.org", false},
        {"ws://192.168.0.10:7400", false},
        {"ws://127.0.0.1.exemplo.org:80", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // The host is compared as a whole and without regard to case: "LOCALHOST" passes, while
        // "127.0.0.1.exemplo.org" does not, although it begins like the loopback address.
        const api::FakeResponder responder = live_responder(c.address);
        EXPECT_EQ(responder == nullptr, c.sent);
        if (responder != nullptr) {
            const auto answer = responder(ApiRequest{ApiRequest::PublishLevel{}});
            ASSERT_TRUE(answer.has_value());
            EXPECT_NE(answer->failure(), nullptr);
        }
    }
    // The host is what remains without scheme, port and path. The brackets of an IPv6 address are
    // removed too, so its inner colons are not taken for the start of a port.
    EXPECT_EQ(server_host("ws://[::1]:9000"), "::1");
    EXPECT_EQ(server_host("ws://127.0.0.1:7400/sala"), "127.0.0.1");
}

// The switch is looked at before the screen. When absent, the screen decides: the shop and the
// leaderboard get an account, home and the editor do not. When present, "0" turns the account off
// and any other value turns it on, so "no" still means yes.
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

// ---- The shop and the pass ----------------------------------------------------------------

TEST(FakeShop, WeeksBeginOnMondayAtThreeAndEndAWeekLater) {
    const struct {
        std::int64_t now;
        std::int64_t week;
    } cases[] = {{356400, 0},          {356399, -1},       {356400 + 604799, 0},
                 {356400 + 604800, 1}, {1794700800, 2966}, {1792740800, 2963}};
    for (const auto& c : cases) {
        EXPECT_EQ(shop_week(c.now), c.week) << c.now;
        // Week 0 ends at 356400 + 604800 = 961200, and each later week 604800 after the one before
        // it.
        EXPECT_EQ(shop_week_end(c.week), c.week * 604800 + 961200);
        // With the next check this makes a week include its first second and exclude its end, so
        // no moment belongs to two weeks or to none.
        EXPECT_LT(c.now, shop_week_end(shop_week(c.now)));
        EXPECT_GE(c.now, shop_week_end(shop_week(c.now)) - 604800);
    }
}

// Works the offers out again from the catalogue and compares. Three moments are tried because the
// featured rows change with the week, and a single week might have no discounted item.
TEST(FakeShop, FeaturedDiamondRowsAreDiscountedForTheWeek) {
    namespace protocol = dunavrel_protocol;
    for (const std::int64_t now : {1790000000LL, 1794700800LL, 1800000000LL}) {
        SCOPED_TRACE(now);
        const api::ShopView view = fake_shop_view(now);
        const auto featured = protocol::shop_catalogue(shop_week(now));
        ASSERT_FALSE(view.offers.empty());
        EXPECT_EQ(view.offers[0].key, "caramelo");
        EXPECT_EQ(view.offers[0].price, 500U);
        bool any = false;
        // Offer 0 was checked above and row 0 is not visited by the loop, so the count starts at
        // 1. Rows that are not for sale take no place in the offers, and the offer index therefore
        // falls behind the row index.
        std::size_t listed = 1;
        for (std::size_t row = 1; row < protocol::COSMETIC_COUNT; ++row) {
            const protocol::CosmeticDef& item = protocol::COSMETICS[row];
            if (item.for_sale == 0) continue;
            ASSERT_LT(listed, view.offers.size());
            const api::Offer& offer = view.offers[listed++];
            EXPECT_EQ(offer.key, item.id);
            // Being featured is not enough: only items priced in diamonds are cut. Another
            // currency keeps its full price even in a featured row.
            const bool cut = item.currency == protocol::DIAMONDS &&
                             std::ranges::find(featured, row) != featured.end();
            any = any || cut;
            // Multiplies before dividing, since 70 / 100 alone would be 0 in whole numbers. A
            // price of 500 becomes 350, and any fraction is dropped. The full price is given only
            // beside a cut one, so its presence marks the discount.
            EXPECT_EQ(offer.price, cut ? item.price * 70 / 100 : item.price) << item.id;
            EXPECT_EQ(offer.full, cut ? std::optional<std::uint32_t>(item.price) : std::nullopt);
        }
        // Each offer has been matched with a row, so nothing extra stands at the end of the list.
        EXPECT_EQ(listed, view.offers.size());
        // The closing time belongs to the discounts: it is absent in a week without any, and
        // otherwise it is the end of that shop week.
        EXPECT_EQ(view.offers_end_at.has_value(), any);
        if (any) {
            EXPECT_EQ(*view.offers_end_at, shop_week_end(shop_week(now)));
        }
    }
}

// The balance is read as a whole signed number. Text after the digits, as in "12x", or a sign
// alone makes it unreadable, and 340 is used. The shop and the account each hold a balance, and
// both must show the same one.
TEST(FakeShop, DiamondsPacksAndShortfallSwitches) {
    const struct {
        const char* diamonds;
        std::int32_t balance;
    } balances[] = {{"+25", 25}, {"-3", -3}, {"12x", 340}, {"+", 340}, {"-", 340}, {"0", 0}};
    for (const auto& c : balances) {
        const Staged staged = stage({{"KOVARN_AUTOSHOT_DIAMONDS", c.diamonds}}, "shop", true);
        ASSERT_TRUE(staged.online.shop_view.has_value());
        EXPECT_EQ(staged.online.shop_view->diamonds, c.balance) << c.diamonds;
        EXPECT_EQ(staged.online.account->diamonds, c.balance) << c.diamonds;
    }
    const struct {
        std::optional<std::string> word;
        bool present;
        bool enabled;
        bool test;
        // "off" and "none" differ: the first gives a view that says buying is switched off and
        // lists no packs, the second gives no view at all. With the switch absent the packs are
        // there and marked as a test, which "on" does not do.
        std::size_t packs;
    } packs[] = {{std::nullopt, true, true, true, 6},
                 {"on", true, true, false, 6},
                 {"off", true, false, false, 0},
                 {"none", false, false, false, 0}};
    for (const auto& c : packs) {
        const auto view = fake_packs(c.word, false);
        ASSERT_EQ(view.has_value(), c.present) << c.word.value_or("-");
        if (!view) continue;
        EXPECT_EQ(view->enabled, c.enabled);
        EXPECT_EQ(view->test, c.test);
        EXPECT_EQ(view->packs.size(), c.packs);
        EXPECT_FALSE(view->limit.has_value());
    }
    // The second argument adds the spending limit, which was absent for each word above.
    const auto minor = fake_packs(std::nullopt, true);
    ASSERT_TRUE(minor && minor->limit);
    EXPECT_EQ(minor->limit->left, 4010U);
    EXPECT_EQ(minor->packs[0].bonus, 40U);

    // Without an account there is no shop view: an item shortfall finds no offer.
    const Staged signed_out = stage({{"KOVARN_AUTOSHOT_SHORT", "capivara"}}, "shop", false);
    EXPECT_FALSE(signed_out.online.shop_view.has_value());
    EXPECT_FALSE(signed_out.online.shop.shortfall.has_value());
    EXPECT_EQ(signed_out.settings.looks.skin, "caramelo");
    // The shortfall for the paid track does not search the offers, so it can be staged without an
    // account, unlike the one for an item.
    const Staged pass_short = stage({{"KOVARN_AUTOSHOT_SHORT", "pass"}}, "shop", false);
    ASSERT_TRUE(pass_short.online.shop.shortfall.has_value());
    EXPECT_EQ(pass_short.online.shop.shortfall->kind, online_ui::TopUpKind::PaidTrack);
    const Staged item_short = stage({{"KOVARN_AUTOSHOT_SHORT", "capivara"}}, "shop", true);
    ASSERT_TRUE(item_short.online.shop.shortfall.has_value());
    EXPECT_EQ(item_short.online.shop.shortfall->item, 1U);
    EXPECT_EQ(item_short.online.shop.shortfall->price, 500U);
}

TEST(FakeShop, TheShopShowsEveryRowAndTheShortfallLiesOverItsItem) {
    const Staged plain = stage({}, "shop", true);
    EXPECT_TRUE(plain.online.shop.show_all_rows);
    EXPECT_EQ(plain.online.shop.saved_focus, 0U);

    // The item's entry is the one the listing shows as chosen under the dialog.
    const Staged item_short = stage({{"KOVARN_AUTOSHOT_SHORT", "capivara"}}, "shop", true);
    // The listing is built again from the staged state, with the same filters the screen would
    // use. The saved focus is an index into that listing, so it can only be checked against it and
    // not against the catalogue row.
    const auto listing = shop::shop_listing(shop::listing_inputs(item_short.online, true, false));
    ASSERT_LT(item_short.online.shop.saved_focus, listing.size());
    EXPECT_EQ(listing[item_short.online.shop.saved_focus].kind, shop::EntryKind::Item);
    EXPECT_EQ(listing[item_short.online.shop.saved_focus].payload, 1U);
    // On a tab that does not list it the dialog lies over the first row.
    const Staged elsewhere =
        stage({{"KOVARN_AUTOSHOT_SHORT", "capivara"}, {"KOVARN_AUTOSHOT_PART", "diamonds"}}, "shop",
              true);
    ASSERT_TRUE(elsewhere.online.shop.shortfall.has_value());
    EXPECT_EQ(elsewhere.online.shop.saved_focus, 0U);
}

// Buying the paid track late also hands over the rewards of the levels already passed, and the
// notice adds them up. The opening words are fixed, while the amounts are only looked for within
// the text, so the names between them may change.
TEST(FakeShop, TheBoughtPaidTrackTellsWhatItGaveUpToLevelEleven) {
    const Staged bought =
        stage({{"KOVARN_AUTOSHOT_PART", "pass"}, {"KOVARN_AUTOSHOT_PASS", "bought"}}, "shop", true);
    ASSERT_TRUE(bought.online.shop.pass.view.has_value());
    EXPECT_TRUE(bought.online.shop.pass.view->premium);
    ASSERT_TRUE(bought.online.shop.notice.has_value());
    EXPECT_EQ(bought.online.shop.notice->kind, online_ui::SHOP_SUCCESS);
    const std::string& text = bought.online.shop.notice->text;
    EXPECT_TRUE(text.starts_with("Paid track unlocked! Received: ")) << text;
    EXPECT_NE(text.find("750"), std::string::npos) << text;
    EXPECT_NE(text.find("25"), std::string::npos) << text;
    EXPECT_NE(text.find(" and "), std::string::npos) << text;
    // Only the bought state leaves a notice; without the pass part nothing of the pass is staged.
    EXPECT_FALSE(
        stage({{"KOVARN_AUTOSHOT_PART", "pass"}, {"KOVARN_AUTOSHOT_PASS", "paid"}}, "shop", true)
            .online.shop.notice.has_value());
    EXPECT_FALSE(
        stage({{"KOVARN_AUTOSHOT_PASS", "bought"}}, "shop", true).online.shop.notice.has_value());
}

// The offers left are kept in an optional, so "done" stores a present 0, which is not the same as
// no number at all. "ready" differs from the usual offer only in its state, and the amount of 50
// is the same for each word.
TEST(FakeShop, RewardedAdvertByWord) {
    const struct {
        const char* word;
        std::uint8_t left;
        std::uint8_t state;
    } cases[] = {{"done", 0, 0}, {"ready", 2, 2}, {"offer", 2, 0}, {"", 2, 0}};
    for (const auto& c : cases) {
        online_ui::RewardedAd ad;
        stage_rewarded_ad(ad, c.word);
        EXPECT_EQ(ad.value, 50U) << c.word;
        EXPECT_EQ(ad.byte, 1) << c.word;
        EXPECT_EQ(ad.choice, std::optional<std::uint8_t>(c.left)) << c.word;
        EXPECT_EQ(ad.state, c.state) << c.word;
    }
}

// Each word stands for one ending of a ranked match, and an unknown word gives the plain gain from
// 742 to 776. The three pass words reuse that same gain, so they differ from it only in the pass
// part.
TEST(FakeRank, PresetsShowTheSituationTheirWordNames) {
    using rank_panel::FallGuard;
    const struct {
        const char* word;
        std::int32_t before;
        std::int32_t after;
        FallGuard guard;
        bool abandoned;
        bool ranked;
        bool pass;
    } cases[] = {
        {"", 742, 776, FallGuard::None, false, false, false},
        {"nada", 742, 776, FallGuard::None, false, false, false},
        {"up", 995, 1036, FallGuard::None, false, false, false},
        {"down", 805, 779, FallGuard::None, false, false, false},
        {"gate", 612, 600, FallGuard::Gate, false, false, false},
        {"shield", 1210, 1204, FallGuard::Shield, false, false, false},
        {"abandon", 700, 676, FallGuard::None, true, false, false},
        {"black", 1790, 1832, FallGuard::None, false, true, false},
        {"pass", 742, 776, FallGuard::None, false, false, true},
        {"passup", 742, 776, FallGuard::None, false, false, true},
        {"passcap", 742, 776, FallGuard::None, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const rank_panel::RankedResult r = fake_ranked_result(c.word);
        EXPECT_EQ(r.points_before, c.before);
        EXPECT_EQ(r.points_after, c.after);
        EXPECT_EQ(r.fall_guard, c.guard);
        EXPECT_EQ(r.abandoned, c.abandoned);
        EXPECT_EQ(r.has_rank, c.ranked);
        EXPECT_EQ(r.pass.has_value(), c.pass);
        // A place beyond the number of players would be a result no match can give.
        EXPECT_LE(r.place, r.players);
        // The link carries the preset as the panel reads it back.
        dunavrel_engine::World world;
        world.insert_resource(net::Net{});
        // Stages the result in the link and reads it back through the panel's own function. The
        // whole value must survive, so a field lost on the way fails here and not only in a
        // picture.
        stage_ranked_result(world, std::string(c.word));
        EXPECT_EQ(rank_panel::last_ranked_result(world.resource<net::Net>()), r);
    }
    // The points of "up" and "down" have to move the rank, or the pictures would show a mere
    // change of points: 995 to 1036 counts as a rise, 805 to 779 as a drop.
    EXPECT_EQ(rank_panel::rank_move(995, 1036), rank_panel::RankMove::Rise);
    EXPECT_EQ(rank_panel::rank_move(805, 779), rank_panel::RankMove::Drop);
    // The pass parts: within the level, a level gained with a mission, the day's XP spent.
    const auto plain = fake_pass_progress("pass");
    const auto up = fake_pass_progress("passup");
    const auto cap = fake_pass_progress("passcap");
    ASSERT_TRUE(plain && up && cap);
    EXPECT_EQ(plain->tier_after, plain->tier_before);
    EXPECT_GT(plain->match_xp, 0U);
    EXPECT_EQ(up->tier_after, up->tier_before + 1);
    EXPECT_EQ(up->missions_done.size(), 1U);
    // After a new level the bar begins at 0 and fills to 0.04. It must not continue from where the
    // old level's bar stood.
    EXPECT_EQ(rank_panel::pass_bar(*up), (rank_panel::PassBar{0.0f, 0.04f}));
    EXPECT_TRUE(cap->xp_capped);
    // With the day's allowance used up, neither the match nor a mission adds anything, and the
    // flag tells the panel why.
    EXPECT_EQ(cap->match_xp + cap->mission_xp, 0U);
    // The word "up" concerns the rank only, so it brings no pass progress.
    EXPECT_FALSE(fake_pass_progress("up").has_value());
    // "waiting" leaves the result out, so the panel waits for it.
    dunavrel_engine::World world;
    world.insert_resource(net::Net{});
    stage_ranked_result(world, std::string("waiting"));
    EXPECT_FALSE(rank_panel::last_ranked_result(world.resource<net::Net>()).has_value());
}

// The words are exact, so "Max" gives the ordinary free pass. "capped" differs from that one only
// in the day's XP, and "paid" only in the paid track.
TEST(FakeShop, PassStates) {
    const struct {
        const char* state;
        bool premium;
        std::uint8_t level;
        std::uint32_t xp;
        std::uint32_t day_xp;
    } cases[] = {{"new", false, 0, 0, 0},
                 {"max", true, 50, 51200, 1000},
                 {"capped", false, 11, 11340, 1000},
                 {"paid", true, 11, 11340, 400},
                 {"", false, 11, 11340, 400},
                 {"Max", false, 11, 11340, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const api::PassView pass = fake_pass(c.state);
        EXPECT_EQ(pass.premium, c.premium);
        EXPECT_EQ(pass.level, c.level);
        EXPECT_EQ(pass.xp, c.xp);
        EXPECT_EQ(pass.day_xp, c.day_xp);
        ASSERT_EQ(pass.missions.size(), 6U);
        EXPECT_TRUE(pass.missions[2].done);
        // A finished mission must stand exactly at its goal, whatever goal the draw gave it; its
        // number is not fixed here.
        EXPECT_EQ(pass.missions[2].progress, pass.missions[2].goal);
        EXPECT_FALSE(pass.missions[0].done);
    }
    // Some mission names a mode: either the draw gave one, or the third daily one plays paint.
    const auto daily = dunavrel_protocol::season_shuffle("d:2026-11-10");
    const auto weekly = dunavrel_protocol::season_shuffle("w:2026-W46");
    const bool drawn = std::ranges::any_of(daily, [](auto k) { return k < 6; }) ||
                       std::ranges::any_of(weekly, [](auto k) { return k < 6; });
    const api::PassView pass = fake_pass("free");
    // The replacement is expected only when neither draw names a mode. A drawn mission that names
    // one is left in place, and then nothing can be said here about the third.
    if (!drawn) {
        EXPECT_EQ(pass.missions[2].mission.tag, dunavrel_protocol::MissionKindWireTag::PlayMode);
        EXPECT_EQ(pass.missions[2].mission.mode, dunavrel_core::Mode::Paint);
        EXPECT_EQ(pass.missions[2].goal, 2);
    }

    const Staged max =
        stage({{"KOVARN_AUTOSHOT_PART", "pass"}, {"KOVARN_AUTOSHOT_PASS", "max"}}, "shop", true);
    ASSERT_TRUE(max.online.shop.pass.view.has_value());
    EXPECT_EQ(max.online.shop.pass.view->level, 50);
    EXPECT_TRUE(max.online.shop.pass.view->premium);
    EXPECT_EQ(max.online.shop.tab, online_ui::TAB_PASS);
    // Without the pass part the shop stays on its looks, and the pass word loads no view. "none"
    // is the exception just below: its mark is set even without that part.
    const Staged looks = stage({{"KOVARN_AUTOSHOT_PASS", "max"}}, "shop", true);
    EXPECT_FALSE(looks.online.shop.pass.view.has_value());
    const Staged none = stage({{"KOVARN_AUTOSHOT_PASS", "none"}}, "shop", true);
    EXPECT_TRUE(none.online.shop.pass.unavailable);
    // Asking for the purchase needs a balance beside the question, so this word sets the diamonds
    // to 600 as well as opening the confirmation.
    const Staged ask =
        stage({{"KOVARN_AUTOSHOT_PART", "pass"}, {"KOVARN_AUTOSHOT_PASS", "ask"}}, "shop", true);
    EXPECT_EQ(ask.online.shop_view->diamonds, 600);
    EXPECT_TRUE(ask.online.shop.pass.confirm.has_value());
}

// Takes the second friend who may receive a gift, not simply the second friend. With "many", 100
// and 101 both accept, so it is 101; with no friends there is no receiver, which must come back as
// nullopt. An unknown word gives the usual six friends and the same receiver as no word.
TEST(FakeShop, TheGiftGoesToTheSecondFriendWhoMayTakeOne) {
    const struct {
        std::optional<std::string> word;
        std::optional<std::int64_t> receiver;
    } cases[] = {{std::nullopt, 11}, {"many", 101}, {"empty", std::nullopt}, {"x", 11}};
    for (const auto& c : cases)
        EXPECT_EQ(gift_receiver(fake_friends(c.word)), c.receiver) << c.word.value_or("-");
}

// ---- The rooms and the queue --------------------------------------------------------------

std::vector<std::optional<std::uint8_t>> teams_of(const dunavrel_protocol::RoomView& room) {
    // The teams stay optional, so a member without a team is not mistaken for one in team 0.
    std::vector<std::optional<std::uint8_t>> out;
    for (const auto& m : room.members) out.push_back(m.team);
    return out;
}

// The switches are filled by position: the variant, the search, the map, the guest's view and the
// guest's readiness. A field inserted in the middle would silently shift the values in these
// tests.
TEST(FakeRooms, RoomVariants) {
    using Teams = std::vector<std::optional<std::uint8_t>>;
    const RoomSwitches plain;
    const auto lobby = fake_room(false, plain);
    EXPECT_EQ(lobby.code, "K7MP");
    EXPECT_FALSE(lobby.ranked);
    EXPECT_EQ(lobby.members.size(), 4U);
    EXPECT_EQ(lobby.members[0].name, OWN_NICK);
    EXPECT_EQ(lobby.settings.mode, dunavrel_core::Mode::Deathmatch);
    const auto ranked = fake_room(true, plain);
    EXPECT_EQ(ranked.code, "");
    EXPECT_TRUE(ranked.ranked);

    const auto squads = fake_room(false, RoomSwitches{"squads", "yes", {}, {}, {}});
    EXPECT_EQ(squads.settings.mode, dunavrel_core::Mode::BattleRoyale);
    EXPECT_TRUE(squads.searching);
    // Four people do not fill two squads evenly: three stand in the first and one in the second,
    // whereas duos give two and two.
    EXPECT_EQ(teams_of(squads), (Teams{0, 0, 0, 1}));
    const auto duos = fake_room(false, RoomSwitches{"duos", "", {}, {}, {}});
    EXPECT_FALSE(duos.searching);
    EXPECT_EQ(teams_of(duos), (Teams{0, 0, 1, 1}));

    // The crowd ignores the search switch that started a search for squads.
    const auto crowd = fake_room(false, RoomSwitches{"crowd", "yes", {}, {}, {}});
    EXPECT_FALSE(crowd.searching);
    ASSERT_EQ(crowd.members.size(), 12U);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(crowd.members[i].slot, i);
        EXPECT_FALSE(crowd.members[i].team.has_value());
        if (i >= 4) {
            // From slot 4 on, every third member is not ready: slots 4, 7 and 10. The first four
            // slots are left out because this pattern does not cover them.
            EXPECT_EQ(crowd.members[i].ready, (i - 4) % 3 != 0) << i;
        }
    }

    const auto drop = fake_room(false, RoomSwitches{"drop", {}, {}, {}, {}});
    EXPECT_FALSE(drop.members[3].connected);
    const auto two = fake_room(false, RoomSwitches{"two", {}, {}, {}, {}});
    ASSERT_EQ(two.members.size(), 2U);
    EXPECT_FALSE(two.members[1].ready);
    EXPECT_TRUE(two.settings.bots);
    // Seen as a guest, the player sits in slot 1 and not in slot 0. Only "1" makes that member
    // ready; "yes", two lines below, does not.
    const auto guest = fake_room(false, RoomSwitches{"two", {}, {}, "x", "1"});
    EXPECT_EQ(guest.you, 1);
    EXPECT_TRUE(guest.members[1].ready);
    const auto guest_unready = fake_room(false, RoomSwitches{{}, {}, {}, "x", "yes"});
    EXPECT_FALSE(guest_unready.members[1].ready);
}

// The map word is trimmed and its case ignored. An unknown word gives nothing, which the caller
// can tell from "random", a choice of its own.
TEST(FakeRooms, RoomMapWords) {
    const auto paiol = parse_room_map(" Paiol ");
    ASSERT_TRUE(paiol.has_value());
    EXPECT_EQ(paiol->builtin, dunavrel_core::ArenaIndex::Paiol);
    EXPECT_EQ(parse_room_map("random")->tag, dunavrel_core::MapChoiceTag::Random);
    EXPECT_FALSE(parse_room_map("xyz").has_value());
    EXPECT_EQ(fake_room(false, RoomSwitches{{}, {}, "paiol", {}, {}}).settings.map.builtin,
              dunavrel_core::ArenaIndex::Paiol);
    // Battle royale plays the first arena only.
    EXPECT_EQ(fake_room(false, RoomSwitches{"br", {}, "paiol", {}, {}}).settings.map.builtin,
              dunavrel_core::ArenaIndex::Galeria);
}

// Unknown and empty entries are dropped from the list, and a repeated mode stays repeated. When
// nothing usable is left, the result is the default pair, so a misspelt list still gives a queue
// to show.
TEST(FakeRooms, QueueModesAndTheRankedChoice) {
    using dunavrel_core::Mode;
    const struct {
        std::optional<std::string> list;
        std::vector<Mode> modes;
    } cases[] = {
        {std::nullopt, {Mode::Classic, Mode::Deathmatch}},
        {"paint, battle_royale,voo", {Mode::Paint, Mode::BattleRoyale}},
        {"voo,,", {Mode::Classic, Mode::Deathmatch}},
        {"gold,gold", {Mode::GoldRush, Mode::GoldRush}},
    };
    for (const auto& c : cases) EXPECT_EQ(listed_modes(c.list), c.modes) << c.list.value_or("-");

    online_ui::RankedChoice choice;
    // Marks one flag for each of the four ranked modes, with paint as the last. Battle royale has
    // no flag and is passed over like an unknown word. There is no default here: a list without
    // any ranked mode leaves all four flags off, and "any mode" is off in both cases.
    choose_ranked_modes(choice, "paint, battle_royale,voo");
    EXPECT_FALSE(choice.any);
    EXPECT_EQ(choice.modes, (std::array<bool, 4>{false, false, false, true}));
    online_ui::RankedChoice none;
    choose_ranked_modes(none, "voo");
    EXPECT_FALSE(none.any);
    EXPECT_EQ(none.modes, (std::array<bool, 4>{}));

    // The found match's mark is 1 whatever modes are queued.
    const struct {
        std::optional<std::string> list;
        bool found;
        std::vector<std::uint8_t> queued;
        std::uint8_t matched;
    } queues[] = {
        {std::nullopt, false, {0, 1}, 255},
        {std::nullopt, true, {0, 1}, 1},
        {"classic,paint", true, {0, 3}, 1},
        {"gold", true, {2}, 1},
    };
    for (const auto& q : queues) {
        SCOPED_TRACE(q.list.value_or("-"));
        online_ui::OnlineUi online;
        net::Net link;
        fake_ranked_queue(online, link, listed_modes(q.list), q.found);
        ASSERT_TRUE(link.rules.queue.has_value());
        EXPECT_EQ(link.rules.queue->waited_secs, 45U);
        EXPECT_EQ(online.queued_modes, q.queued);
        EXPECT_EQ(link.matched_mode, q.matched);
        // Puts the next attempt to connect further off than any clock value a run can reach, which
        // is what keeps the account's link keeper waiting in the test below.
        EXPECT_GT(link.next_attempt_at, 1e300);
    }
}

// A signed-in run's account link keeper would open a link at once, and the opening clears the
// queue and the found match: the staged queue keeps the keeper waiting for good.
TEST(FakeRooms, TheStagedQueueKeepsTheAccountLinkKeeperAway) {
    online_ui::OnlineUi online;
    net::Net link;
    link.server_url = std::string(dunavrel_client::testing::NOWHERE_SERVER);
    fake_ranked_queue(online, link, listed_modes(std::nullopt), true);
    const std::optional<std::string> token = "fake-token";
    // The account is given the link's own server address, so the keeper's decision to stay cannot
    // come from the two being different.
    const online_menu::KeeperAccount account{link.server_url, token};
    // The first moment, the next second and a whole year later: the wait must not simply run out
    // during a long run.
    for (const double now : {0.0, 1.0, 86400.0 * 365.0})
        EXPECT_EQ(online_menu::keeper_step(link, account, now), online_menu::KeeperStep::Stay)
            << "at " << now;
    // The queue and the found match are looked at after the keeper has run, since these are what
    // an opened link would have cleared.
    EXPECT_TRUE(link.rules.queue.has_value());
    EXPECT_EQ(link.matched_mode, 1);
}

// The ranked screens over the fake account, as a signed-in run stages them: the account's link
// keeper would try the run's server, which is no server of the fake account's, and the ranked
// screen reads the account again as it opens; a failed link or read would show its error over
// the fake ratings.
TEST(FakeRooms, TheRankedScreensShowTheFakeAccountWithoutAServer) {
    for (const char* screen : {"ranked", "searching"}) {
        SCOPED_TRACE(screen);
        dunavrel_engine::World world;
        world.insert_resource(online_ui::OnlineUi{});
        world.insert_resource(api::make_api([](api::HttpRequest request, api::FetchDone done) {
            ADD_FAILURE() << "a request reached the network: " << request.url;
            done(std::unexpected(std::string("no network here")));
        }));
        // stage() puts no link into its world, so this test builds its own. The link has to be
        // there before build_fake_data runs, because holding its keeper back is part of what that
        // call does.
        net::Net fresh;
        fresh.server_url = std::string(dunavrel_client::testing::NOWHERE_SERVER);
        world.insert_resource(std::move(fresh));
        const auto env = dunavrel_core::env::Environment::from_table(Vars{});
        settings::Settings settings;
        build_fake_data(world, settings, FakeDataInput{&env, screen, true, 1794700800});
        const net::Net& link = world.resource<net::Net>();
        ASSERT_TRUE(settings.account_token.has_value());
        const online_menu::KeeperAccount account{link.server_url, settings.account_token};
        for (const double now : {0.0, 1.0, 86400.0 * 365.0})
            EXPECT_EQ(online_menu::keeper_step(link, account, now), online_menu::KeeperStep::Stay)
                << "at " << now;
        // Only the searching screen has a queue. The plain ranked screen must hold the keeper back
        // all the same, so the waiting cannot depend on a queue being there.
        EXPECT_EQ(link.rules.queue.has_value(), std::string_view(screen) == "searching");

        const api::FakeResponder responder = world.resource<api::Api>().fake_responder;
        ASSERT_NE(responder, nullptr);
        const auto read = responder(ApiRequest::GetAccount{});
        ASSERT_TRUE(read.has_value());
        // The ranked screen replaces its account with what this read returns. The reply therefore
        // has to carry the same ratings as the staged account, or they would change shortly after
        // the screen opens. On the searching screen the read fails like other requests.
        if (std::string_view(screen) == "ranked") {
            const auto* reply = read->as<ApiResult::AccountReply>();
            ASSERT_NE(reply, nullptr);
            EXPECT_EQ(reply->value.nick, OWN_NICK);
            EXPECT_EQ(reply->value.modes, world.resource<online_ui::OnlineUi>().account->modes);
        } else {
            EXPECT_NE(read->failure(), nullptr);
        }
        const auto shop = responder(ApiRequest::GetShop{});
        ASSERT_TRUE(shop.has_value());
        EXPECT_NE(shop->failure(), nullptr);
    }
}

// ---- The set-up steps ---------------------------------------------------------------------

TEST(ShotSteps, ShopFilterWords) {
    const struct {
        const char* word;
        std::optional<std::uint8_t> filter;
    } cases[] = {{"common", 0},          {"rare", 1},       {"epic", 2}, {"legendary", 3},
                 {"Rare", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(shots::shop_filter_of_word(c.word), c.filter) << c.word;
}

// Text put in by a run must obey the same rules as typed text: a room code is raised to capitals
// and a line break is dropped from a friend's name. Otherwise a picture could show text that no
// player can enter.
TEST(ShotSteps, TypedTextGoesThroughTheFieldsFilter) {
    EXPECT_EQ(shots::filtered_text("k7mp", menu::TextFieldKind::RoomCode), "K7MP");
    const std::string typed = shots::filtered_text("ab\ncd", menu::TextFieldKind::FriendName);
    EXPECT_EQ(typed.find('\n'), std::string::npos);
    EXPECT_NE(typed.find("ab"), std::string::npos);
}

// Variant 1 joins and variant 0 creates. A valid code replaces the stored one in capitals; a
// missing or invalid code leaves "OLD1" and the room is still entered. When a map is to be picked,
// the room is not entered at this step, so the list of entries stays empty.
TEST(ShotSteps, RoomEntryJoinsCreatesOrPicksTheMap) {
    const struct {
        const char* what;
        std::uint8_t variant;
        std::optional<std::string> code;
        std::optional<std::string> map;
        std::vector<std::uint8_t> entered;
        std::string stored;
    } cases[] = {
        {"join, lower case", 1, "k7mp", std::nullopt, {1}, "K7MP"},
        {"join, no code", 1, std::nullopt, std::nullopt, {1}, "OLD1"},
        {"join, not a code", 1, "!!", std::nullopt, {1}, "OLD1"},
        {"create", 0, std::nullopt, std::nullopt, {0}, "OLD1"},
        {"create with a map", 0, std::nullopt, "mapa.json", {}, "OLD1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dunavrel_engine::World world;
        online_ui::OnlineUi online;
        online.room_code = "OLD1";
        world.insert_resource(std::move(online));
        // The callback moves into the world while the test still has to read what it recorded, so
        // the two share the vector. Capturing the pointer by value keeps it valid for as long as
        // either needs it.
        auto entered = std::make_shared<std::vector<std::uint8_t>>();
        menu::Neighbours neighbours;
        neighbours.enter_room = [entered](dunavrel_engine::World&, std::uint8_t join) {
            entered->push_back(join);
        };
        world.insert_resource(std::move(neighbours));
        shots::ShotSteps steps;
        steps.room_code = c.code;
        steps.autojoin_map = c.map;
        world.insert_resource(std::move(steps));
        shots::join_shot_room(world, c.variant);
        EXPECT_EQ(*entered, c.entered);
        EXPECT_EQ(world.resource<online_ui::OnlineUi>().room_code, c.stored);
    }
}

// An app with the shot steps over the menu, the online menu and the settings.
struct StepsApp {
    // Inserts what the shot steps read and change before any system runs. The two accessors below
    // dereference these resources without a check and depend on that.
    explicit StepsApp(shots::ShotSteps steps) {
        app.add_plugins<&dunavrel_engine::headless_plugins>();
        app.insert_resource(std::move(steps));
        app.insert_resource(menu::MenuState{});
        app.insert_resource(online_ui::OnlineUi{});
        settings::Settings record;
        record.account_token = "ficha";
        app.insert_resource(std::move(record));
    }
    dunavrel_engine::App app;
    menu::MenuState& menu() { return *app.world().resource_mut<menu::MenuState>(); }
    online_ui::OnlineUi& online() { return *app.world().resource_mut<online_ui::OnlineUi>(); }
};

// The row under the focus decides what is captured: row 0 is the gamepad and starts nothing, rows
// 1 to 8 are key bindings 0 to 7, and the pad bindings begin at row 9. Focus 8 for player 2 thus
// gives key 7, and focus 9 for player 3 gives pad binding 0.
TEST(ShotSteps, ThePlayerScreensFocusedRowStartsItsCaptureOnTheThirdFrame) {
    const struct {
        const char* what;
        std::uint64_t screen;
        std::uint64_t player;
        std::uint64_t focus;
        std::optional<menu::BindingCapture> capture;  // its start time left out
    } cases[] = {
        {"the gamepad row (kind 71)", 17, 1, 0, std::nullopt},
        {"the first key binding", 17, 1, 1, menu::BindingCapture{0, 0, 1, 0.0f, 0}},
        {"the last key binding", 17, 2, 8, menu::BindingCapture{0, 7, 2, 0.0f, 0}},
        {"the first pad binding", 17, 3, 9, menu::BindingCapture{1, 0, 3, 0.0f, 0}},
        {"past the rows", 17, 0, 13, std::nullopt},
        {"another screen", 16, 0, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StepsApp steps{shots::ShotSteps{}};
        steps.app.add_systems(dunavrel_engine::Update,
                              dunavrel_engine::system<&shots::open_shot_player_row>());
        steps.menu().screen = menu::MenuScreen{c.screen, c.player};
        steps.menu().focus = c.focus;
        // The first two frames must pass without a capture. One that started earlier would go
        // unnoticed if only the third frame were looked at.
        for (int frame = 1; frame <= 2; ++frame) {
            steps.app.update();
            EXPECT_FALSE(steps.menu().capture.has_value()) << frame;
        }
        steps.app.update();
        std::optional<menu::BindingCapture> got = steps.menu().capture;
        // The start time comes from the app's clock and differs between runs, so it is cleared
        // before the whole value is compared.
        if (got) got->started = 0.0f;
        EXPECT_EQ(got, c.capture);
        // Once only: a capture that ends is not started again.
        steps.menu().capture.reset();
        steps.app.update();
        EXPECT_FALSE(steps.menu().capture.has_value());
    }
}

TEST(ShotSteps, TheShopItemIsFocusedOnItsTabAndAnOpenDialogKeepsItsPack) {
    namespace protocol = dunavrel_protocol;
    const std::uint64_t look = *protocol::cosmetic_index("capivara");
    // Takes the first dynamite on sale from the catalogue, so the test does not depend on one
    // particular item. With the look it covers two different tabs.
    std::optional<std::uint64_t> other;
    for (std::uint64_t row = 0; row < protocol::COSMETIC_COUNT && !other; ++row)
        if (protocol::COSMETICS[row].kind == protocol::DYNAMITE &&
            protocol::COSMETICS[row].for_sale)
            other = row;
    ASSERT_TRUE(other.has_value());
    for (const std::uint64_t row : {look, *other}) {
        shots::ShotSteps steps;
        steps.shop_item = row;
        StepsApp shot{std::move(steps)};
        shot.app.add_systems(dunavrel_engine::Startup,
                             dunavrel_engine::system<&shots::select_shot_shop_item>());
        // This filter lets neither item through, since one is a look and the other a dynamite. The
        // step has to replace it, or the item would be missing from the listing checked below.
        shot.online().shop.kind_filter = protocol::TOMBSTONE;
        shot.app.update();
        const online_ui::OnlineUi& online = shot.online();
        EXPECT_EQ(online.shop.tab, row == look ? online_ui::TAB_LOOKS : online_ui::TAB_SHOWCASE);
        const auto listing = shop::shop_listing(shop::listing_inputs(online, true, false));
        ASSERT_LT(shot.menu().focus, listing.size()) << row;
        EXPECT_EQ(listing[shot.menu().focus].payload, row);
        EXPECT_EQ(listing[shot.menu().focus].kind, shop::EntryKind::Item);
    }
    // A rarity filter that leaves the look out selects nothing.
    shots::ShotSteps filtered;
    filtered.shop_item = look;
    // Picks a rarity other than the look's own: the next one, with tier 3 going round to 0.
    filtered.shop_filter = static_cast<std::uint8_t>((protocol::COSMETICS[look].tier + 1) % 4);
    StepsApp shot{std::move(filtered)};
    // The filter has to be set before the item is looked for. The other way round, the item would
    // be found in the unfiltered listing and the focus would move.
    shot.app.add_systems(dunavrel_engine::Startup,
                         dunavrel_engine::system<&shots::set_shot_shop_filter>(),
                         dunavrel_engine::system<&shots::select_shot_shop_item>()
                             .after<&shots::set_shot_shop_filter>());
    // A value the step would not choose by chance, so an unchanged 4 shows that nothing was
    // selected. The 9 in the dialog test below serves the same purpose.
    shot.menu().focus = 4;
    shot.app.update();
    EXPECT_EQ(shot.menu().focus, 4U);

    // The dialog for a missing amount: the pack that covers it, 100 + 100 for 150 missing;
    // without a dialog the focus stays.
    for (const bool open : {true, false}) {
        StepsApp dialog{shots::ShotSteps{}};
        dialog.app.add_systems(dunavrel_engine::Startup,
                               dunavrel_engine::system<&shots::select_needed_diamond_pack>());
        dialog.online().shop_view = fake_shop_view(1794700800);
        // With 50 diamonds and a price of 200, 150 are missing. This balance replaces the one from
        // the staged shop, and the expected pack depends on it.
        dialog.online().shop_view->diamonds = 50;
        dialog.online().diamond_packs = fake_packs(std::string("on"), false);
        if (open)
            dialog.online().shop.shortfall =
                online_ui::TopUpTarget{online_ui::TopUpKind::Item, api::Currency::Diamonds, 200, 1};
        dialog.menu().focus = 9;
        dialog.app.update();
        EXPECT_EQ(dialog.menu().focus, open ? 1U : 9U) << open;
    }
}

// The text of the first example arena.
std::string arena_text() {
    // Builds the rows in table order and writes out the first arena, so the file tests use a map
    // that is known to be valid. If the table had none, the failure is reported here and not later
    // as an unreadable file.
    for (const fake_maps::FakeMapRow& row : fake_maps::fake_map_rows()) {
        const dunavrel_core::CustomMapDoc doc = row.build();
        if (doc.kind == dunavrel_core::CustomMapKind::Arena)
            return dunavrel_core::write_custom_map(doc);
    }
    ADD_FAILURE() << "no example arena";
    return {};
}

// Staging a rated map does four things: it names the map, caches it, chooses it for the mode and
// gives the run a token. An unreadable or missing file must do none of them, or the run would be
// half prepared.
TEST(ShotSteps, TheRatedMapIsNamedCachedChosenAndSignsTheRunIn) {
    const dunavrel_client::testing::TempDir scratch;
    const std::filesystem::path& folder = scratch.path();
    // The stream is a temporary that closes at the end of its statement, so the text is fully on
    // disk before the path is handed back.
    const auto write = [&](const char* name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return (folder / name).string();
    };
    const std::string good = write("encruzilhada.toml", arena_text());
    const std::string bad = write("quebrado.toml", "isto nao e um mapa");
    // Being staged and being chosen are separate. An arena cannot be played in battle royale, so
    // there it is still named and cached, and the run still signed in, but the match keeps its
    // usual map. A token that is already present is left alone.
    const struct {
        const char* what;
        std::string path;
        dunavrel_core::Mode mode;
        std::optional<std::string> token;
        bool staged;
        bool chosen;
        std::optional<std::string> token_after;
    } cases[] = {
        {"an arena in classic", good, dunavrel_core::Mode::Classic, std::nullopt, true, true,
         "picareta"},
        {"a token kept", good, dunavrel_core::Mode::Classic, "minha", true, true, "minha"},
        {"not playable in battle royale", good, dunavrel_core::Mode::BattleRoyale, std::nullopt,
         true, false, "picareta"},
        {"no map", bad, dunavrel_core::Mode::Classic, std::nullopt, false, false, std::nullopt},
        {"no file", (folder / "falta.toml").string(), dunavrel_core::Mode::Classic, std::nullopt,
         false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dunavrel_engine::World world;
        world.insert_resource(net::Net{});
        world.insert_resource(maps_cache::MapCache{});
        world.insert_resource(custom_meta::CustomMeta{});
        session::MatchSetup setup;
        setup.mode = c.mode;
        settings::Settings record;
        record.account_token = c.token;
        shots::stage_rated_map(world, shots::RatedMap{c.path, "QX7K2M"}, setup, record);
        EXPECT_EQ(record.account_token, c.token_after);
        const auto& cache = world.resource<maps_cache::MapCache>();
        const auto& names = world.resource<custom_meta::CustomMeta>().names;
        // Checks that a failed read left no trace; the case ends here because there is no entry to
        // look at.
        if (!c.staged) {
            EXPECT_TRUE(cache.entries.empty());
            EXPECT_TRUE(names.empty());
            EXPECT_TRUE(setup.maps.empty());
            continue;
        }
        ASSERT_EQ(cache.entries.size(), 1U);
        const maps_cache::Entry& entry = cache.entries.front();
        EXPECT_EQ(entry.code, "QX7K2M");
        EXPECT_EQ(entry.name, "Encruzilhada");
        EXPECT_EQ(entry.author, "Autor1");
        EXPECT_EQ(entry.kind, "arena");
        EXPECT_EQ(entry.key.size(), 32U);
        ASSERT_EQ(names.size(), 1U);
        EXPECT_EQ(names.begin()->second, "Encruzilhada");
        // The table of names is keyed by the map's identity and the cache by the same identity
        // written as text. Both must belong to one map, or the name would not be found for the
        // cached entry.
        EXPECT_EQ(dunavrel_core::custom_map_id_hex(names.begin()->first), entry.key);
        // The mode needs an entry even when the map was not chosen: at() throws if it is missing.
        // The tag then tells the usual fixed map from the custom one.
        const dunavrel_core::MapChoice choice = setup.maps.at(c.mode);
        EXPECT_EQ(choice.tag, c.chosen ? dunavrel_core::MapChoiceTag::Custom
                                       : dunavrel_core::MapChoiceTag::Fixed);
        if (c.chosen) {
            EXPECT_EQ(choice.custom, names.begin()->first);
        }
    }
}

// The run is partly played: it stands at "1-5", which is already cleared, while "1-4" is not. The
// medals differ between nodes, so a picture shows both won and missing ones.
TEST(ShotSteps, TheStagedCampaignRun) {
    const dunavrel_core::CampaignRun run = shots::staged_campaign_run();
    EXPECT_EQ(run.node, "1-5");
    EXPECT_EQ(run.ticks_played, 75600U);
    EXPECT_EQ(run.cleared, (std::set<std::string>{"1-1", "1-2", "1-3", "1-5"}));
    EXPECT_EQ(run.medals.at("1-2"), (dunavrel_core::Medals{true, false, false}));
    EXPECT_EQ(run.medals.at("1-5"), (dunavrel_core::Medals{true, false, true}));
    EXPECT_EQ(run.people, 1);

    // Keeping the save with none saved still stages the run; a kept save stays.
    dunavrel_engine::World world;
    world.insert_resource(campaign::Campaign{});
    // The first flag keeps a saved run and the second selects the slot. Keeping has nothing to
    // keep in an empty slot, so the run is written; with a save present the other run is ignored.
    inputs::stage_campaign(world, true, true, run);
    const auto& staged = world.resource<campaign::Campaign>();
    EXPECT_EQ(staged.saves.slots[0], run);
    EXPECT_EQ(staged.selected_slot, 0);
    dunavrel_core::CampaignRun other = run;
    other.node = "1-1";
    // Not selecting also clears the earlier selection; it does not leave slot 0 selected from the
    // call before.
    inputs::stage_campaign(world, true, false, other);
    EXPECT_EQ(world.resource<campaign::Campaign>().saves.slots[0], run);
    EXPECT_FALSE(world.resource<campaign::Campaign>().selected_slot.has_value());
    // Without the keep flag the saved run is overwritten.
    inputs::stage_campaign(world, false, true, other);
    EXPECT_EQ(world.resource<campaign::Campaign>().saves.slots[0], other);
}

}  // namespace
}  // namespace dunavrel_client::autoshot::fake
