// Tests of the competitive rows: the sign-up's birth year, the ranked modes, the boards' and
// seasons' cycles, the page bounds, a friend asked twice, and the friend list's age.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/tests/online/online_menu/account_rig.hpp"

namespace dunavrel_client::online_menu {
namespace {

using menu::ScreenKind;
using menu::TextFieldKind;
using testing::AccountRig;

TEST(CompMenuAction, TheSignUpTakesABirthYearOfDigitsWithOnePlus) {
    struct Case {
        const char* typed;
        bool sent;
    };
    // One leading plus is accepted and dropped; a minus, a second plus, a letter or no digits at
    // all is refused. 70000 is all digits and refused too, so the value has an upper bound as
    // well.
    const Case cases[] = {{"+1990", true}, {"1990", true},   {"+", false},     {"", false},
                          {"19a0", false}, {"70000", false}, {"-1990", false}, {"++1990", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new rig for each case, as recorded calls add up and a request still in flight would
        // make the next one be dropped.
        AccountRig rig;
        rig.online().login.ticket = "bilhete";
        rig.online().login.nick = "Nova Mineira";
        rig.online().login.birth = c.typed;
        // After the world come the row's code, an index within the row, the step of -1 or 1, and
        // whether the row was activated. The result says whether the code was handled, so it is
        // true for a refused year as well.
        EXPECT_TRUE(comp_menu_action(rig.world(), 7, 0, 0, true));
        if (c.sent) {
            ASSERT_EQ(rig.targets(), std::vector<std::string>{"/api/auth/signup"});
            EXPECT_NE(rig.calls->front().body.find("\"birth_year\":1990"), std::string::npos)
                << rig.calls->front().body;
            EXPECT_FALSE(rig.menu().text_edit);
        } else {
            EXPECT_TRUE(rig.calls->empty());
            // A refused year sends nothing and opens its own field for editing again.
            ASSERT_TRUE(rig.menu().text_edit);
            EXPECT_EQ(rig.menu().text_edit->kind, TextFieldKind::BirthYear);
        }
    }
}

TEST(CompMenuAction, TheSignInCodeGoesToTheTrimmedAddressOrTheFieldOpensAgain) {
    AccountRig rig;
    rig.online().login.email = "  ana@mina.test ";
    EXPECT_TRUE(comp_menu_action(rig.world(), 1, 0, 0, true));
    ASSERT_EQ(rig.targets(), std::vector<std::string>{"/api/auth/code"});
    EXPECT_NE(rig.calls->front().body.find("\"email\":\"ana@mina.test\""), std::string::npos);
    EXPECT_EQ(testing::notice_text(rig.online()), "Sending…");
    // One request at a time: a second is dropped while the first is in flight.
    EXPECT_TRUE(comp_menu_action(rig.world(), 3, 0, 0, true));
    EXPECT_EQ(rig.calls->size(), 1u);

    // Needs its own rig: on the first one a request is in flight, and an empty call list would
    // prove nothing about the address.
    AccountRig bad;
    bad.online().login.email = "ana@";
    EXPECT_TRUE(comp_menu_action(bad.world(), 1, 0, 0, true));
    EXPECT_TRUE(bad.calls->empty());
    ASSERT_TRUE(bad.menu().text_edit);
    EXPECT_EQ(bad.menu().text_edit->kind, TextFieldKind::Email);
}

TEST(CompMenuAction, RankedModesAndTheSearch) {
    AccountRig rig;
    // Choosing a single mode leaves any false and only the third of the four flags set. A step on
    // the same row then switches it off, which leaves no mode to search with.
    EXPECT_TRUE(comp_menu_action(rig.world(), 8, 2, 0, true));
    EXPECT_FALSE(rig.online().ranked_choice.any);
    EXPECT_EQ(rig.online().ranked_choice.modes, (std::array<bool, 4>{false, false, true, false}));
    EXPECT_TRUE(comp_menu_action(rig.world(), 8, 2, 1, false));
    EXPECT_EQ(rig.online().ranked_choice.modes, (std::array<bool, 4>{}));
    // This rig is a guest throughout, and yet the warning comes here and not the sign-in: the
    // modes are checked before the account.
    EXPECT_TRUE(comp_menu_action(rig.world(), 10, 0, 0, true));
    ASSERT_TRUE(rig.online().notice);
    EXPECT_EQ(rig.online().notice->text, "Pick at least one mode");
    EXPECT_EQ(rig.online().notice->kind, online_ui::NOTICE_WARNING);
    EXPECT_FALSE(rig.online().ranked_search);
    // With a mode but no account the sign-in comes first.
    EXPECT_TRUE(comp_menu_action(rig.world(), 8, 0, 0, true));
    EXPECT_TRUE(comp_menu_action(rig.world(), 10, 0, 0, true));
    EXPECT_EQ(rig.screen(), menu::screen_number(ScreenKind::SignInScreen));
    // Activation-only codes ignore steps; leaving is the menu's.
    EXPECT_FALSE(comp_menu_action(rig.world(), 10, 0, 1, false));
    EXPECT_FALSE(comp_menu_action(rig.world(), 12, 0, 0, true));
}

TEST(CompMenuAction, BoardsAndSeasonsWrapAndPagesStayInBounds) {
    AccountRig rig;
    auto& board = rig.online().board;
    // One step back from the starting board gives 4 and one step forward returns to BOARD_TOTAL,
    // so the cycle closes in both directions.
    EXPECT_TRUE(comp_menu_action(rig.world(), 13, 0, -1, false));
    EXPECT_EQ(board.board, 4);
    EXPECT_TRUE(comp_menu_action(rig.world(), 13, 0, 1, false));
    EXPECT_EQ(board.board, online_ui::BOARD_TOTAL);
    // The second request goes out although the first has had no reply, unlike the sign-in's. The
    // board then holds the newer request's number.
    EXPECT_EQ(rig.targets(),
              (std::vector<std::string>{"/api/leaderboard?board=battle_royale&page=1",
                                        "/api/leaderboard?board=total&page=1"}));
    EXPECT_EQ(board.req, rig.last_number());
    EXPECT_TRUE(board.loading);

    // Fewer than two seasons: nothing; three: from the first one step back is the last.
    EXPECT_TRUE(comp_menu_action(rig.world(), 14, 0, -1, false));
    EXPECT_EQ(rig.calls->size(), 2u);
    board.seasons = {api::SeasonInfo{3, "c", 0, {}}, api::SeasonInfo{2, "b", 0, {}},
                     api::SeasonInfo{1, "a", 0, {}}};
    EXPECT_TRUE(comp_menu_action(rig.world(), 14, 0, -1, false));
    // The season field is an index into the list and the address carries the season's own number:
    // index 2 is the entry numbered 1, hence season=1.
    EXPECT_EQ(board.season, 2u);
    EXPECT_EQ(rig.targets().back(), "/api/leaderboard?board=total&page=1&season=1");

    // No page loaded: page 1 is the last, and no request goes.
    const size_t before = rig.calls->size();
    EXPECT_TRUE(comp_menu_action(rig.world(), 18, 0, 1, false));
    EXPECT_EQ(rig.calls->size(), before);
    api::LeaderboardPage page;
    page.page = 1;
    page.pages = 3;
    // With three pages known, the same step that did nothing before moves from page 1 to 2 and
    // sends one request.
    board.data = page;
    EXPECT_TRUE(comp_menu_action(rig.world(), 18, 0, 1, false));
    EXPECT_EQ(board.page, 2u);
    EXPECT_EQ(rig.calls->size(), before + 1);
}

TEST(CompMenuAction, TheViewedPlayerIsAskedOnceAndNotWhenAlreadyAFriend) {
    AccountRig rig;
    rig.sign_in_as();
    api::FriendsView view;
    view.friends.push_back(api::Friend{});
    view.friends.back().nick = "Bruno";
    rig.online().social.friends = view;
    // Nicknames are compared without regard to case, so BRUNO is the friend Bruno. The action then
    // returns false and sends nothing.
    rig.online().profile.nick = "BRUNO";
    EXPECT_FALSE(comp_menu_action(rig.world(), 30, 0, 0, true));
    EXPECT_TRUE(rig.calls->empty());
    rig.online().profile.nick = "Carla";
    EXPECT_TRUE(comp_menu_action(rig.world(), 30, 0, 0, true));
    EXPECT_EQ(rig.targets(), std::vector<std::string>{"/api/friends"});
    EXPECT_EQ(rig.online().social.friend_request_nick, "Carla");
}

TEST(RequestFriends, AFreshListIsNotAskedForAgain) {
    AccountRig rig;
    request_friends(rig.world(), 15.0f);
    EXPECT_TRUE(rig.calls->empty()) << "a guest has no friend list";
    rig.sign_in_as();
    rig.set_frame_secs(100.0);
    request_friends(rig.world(), 15.0f);
    // The list asked for at 100 s is 10 s old here, under the 15 s allowed. No reply has come in
    // this test, so the age runs from the asking.
    rig.set_frame_secs(110.0);
    request_friends(rig.world(), 15.0f);
    EXPECT_EQ(rig.calls->size(), 1u);
    // An allowed age of zero asks again at once, even with the earlier request unanswered, and the
    // stored request becomes the newer one.
    request_friends(rig.world(), 0.0f);
    EXPECT_EQ(rig.calls->size(), 2u);
    EXPECT_EQ(rig.online().social.friends_request->handle, rig.last_number());
}

TEST(OpenPlayerProfile, TheNicknameTravelsEncoded) {
    AccountRig rig;
    // The space becomes %20, the accented letter its two UTF-8 bytes, and the slash %2F, so that
    // the nickname stays one segment of the path. The rig is not signed in: a guest can open a
    // profile.
    open_player_profile(rig.world(), "Carla Pá/x");
    EXPECT_EQ(rig.targets(), std::vector<std::string>{"/api/profile/Carla%20P%C3%A1%2Fx"});
    EXPECT_EQ(rig.screen(), menu::screen_number(ScreenKind::ProfileScreen));
    EXPECT_TRUE(rig.online().profile.loading);
    EXPECT_EQ(rig.online().profile.req, rig.last_number());
}

}  // namespace
}  // namespace dunavrel_client::online_menu
