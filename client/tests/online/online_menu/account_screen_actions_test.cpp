// The account and profile screens' actions through the online menu: one deletion code asked
// however often pressed and none without an account, signing out of all devices kept back by an
// error, cancel sending nothing, and a profile reply to an earlier lookup changing nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/tests/online/online_menu/account_rig.hpp"

namespace dunavrel_client::online_menu {
namespace {

using menu::ScreenKind;
using testing::AccountRig;
using R = api::ApiRequest;
using Result = api::ApiResult;

// Presses the account and profile screens' actions by number and checks the calls kept by the rig
// together with the state left in OnlineUi and Settings. Replies are handed back by request
// number, which ties an answer to its question, so a test reads last_number() right after the
// press or lookup it wants answered. The numbers below are plain copies of the menu's action ids
// and must change with them.
constexpr uint64_t SIGN_OUT_ALL = 25;
constexpr uint64_t DELETE_ACCOUNT = 26;
constexpr uint64_t CANCEL_CONFIRM = 28;

TEST(AccountScreenActions, DeleteAsksOneCodeAndNothingWithoutAnAccount) {
    AccountRig rig;
    rig.sign_in_as();
    rig.open(ScreenKind::AccountScreen);
    EXPECT_TRUE(comp_menu_action(rig.world(), DELETE_ACCOUNT, 0, 0, true));
    // Pressed while the first request is still unanswered: the action returns true again but adds
    // no second call.
    EXPECT_TRUE(comp_menu_action(rig.world(), DELETE_ACCOUNT, 0, 0, true));
    ASSERT_EQ(rig.targets(), std::vector<std::string>{"/api/auth/code"});
    EXPECT_NE(rig.calls->front().body.find("\"email\":\"ana@mina.test\""), std::string::npos);

    AccountRig none;
    // Only the token is set, without an account, so there is no address to send a code to.
    none.settings().account_token = "tok";
    EXPECT_TRUE(comp_menu_action(none.world(), DELETE_ACCOUNT, 0, 0, true));
    EXPECT_TRUE(none.calls->empty());
}

TEST(AccountScreenActions, SigningOutOfAllDevicesStaysSignedInOnAnError) {
    AccountRig rig;
    rig.sign_in_as();
    rig.open(ScreenKind::AccountScreen);
    EXPECT_TRUE(comp_menu_action(rig.world(), SIGN_OUT_ALL, 0, 0, true));
    ASSERT_EQ(rig.targets(), std::vector<std::string>{"/api/logout"});
    EXPECT_NE(rig.calls->front().body.find("\"all_devices\":true"), std::string::npos);
    // Asking for all devices must wait for the server's word, so a failed call keeps the token and
    // the account.
    rig.fail(R::SignOut{true}, api::ApiFailure{api::ApiFailure::Transport{}}, rig.last_number());
    EXPECT_EQ(rig.settings().account_token, "tok");
    EXPECT_TRUE(rig.online().account);
    EXPECT_EQ(testing::notice_text(rig.online()), "Cannot reach the server");
    EXPECT_FALSE(rig.online().pending_request);
}

TEST(AccountScreenActions, CancelLeavesTheCodeWithoutARequest) {
    AccountRig rig;
    rig.sign_in_as();
    rig.open(ScreenKind::AccountScreen);
    rig.online().account_ui.flow = online_ui::AccountDeleteCode{};
    // No call was made under 7; it gives the cancel a waiting request to clear.
    rig.online().pending_request = 7;
    rig.online().notice = online_ui::Notice{"We sent a code", online_ui::NOTICE_WARNING};
    EXPECT_TRUE(comp_menu_action(rig.world(), CANCEL_CONFIRM, 0, 0, true));
    EXPECT_TRUE(rig.calls->empty());
    EXPECT_EQ(rig.online().account_ui.flow, online_ui::AccountFlow{online_ui::AccountIdle{}});
    EXPECT_FALSE(rig.online().pending_request);
    EXPECT_FALSE(rig.online().notice);
}

TEST(AccountScreenActions, OnlyTheReplyToTheLatestProfileLookupIsTaken) {
    AccountRig rig;
    open_player_profile(rig.world(), "Ana");
    const uint64_t first = rig.last_number();
    open_player_profile(rig.world(), "Bia");
    const uint64_t second = rig.last_number();
    api::Profile ana;
    ana.nick = "Ana";
    // Arrives after the lookup of Bia was sent, so its number is no longer the awaited one and the
    // screen goes on loading.
    rig.reply(R::GetProfile{"Ana"}, Result{Result::ProfileReply{ana}}, first);
    EXPECT_FALSE(rig.online().profile.data);
    EXPECT_TRUE(rig.online().profile.loading);
    EXPECT_EQ(rig.online().profile.nick, "Bia");

    // A failure of the latest lookup leaves nothing to show.
    rig.fail(R::GetProfile{"Bia"}, api::ApiFailure{api::ApiFailure::Transport{}}, second);
    EXPECT_FALSE(rig.online().profile.data);
    EXPECT_FALSE(rig.online().profile.loading);

    // The failure ended the second lookup, so a new one is sent to get a number that can be
    // answered.
    open_player_profile(rig.world(), "Bia");
    api::Profile bia;
    bia.nick = "Bia";
    rig.reply(R::GetProfile{"Bia"}, Result{Result::ProfileReply{bia}}, rig.last_number());
    ASSERT_TRUE(rig.online().profile.data);
    EXPECT_EQ(rig.online().profile.data->nick, "Bia");
}

}  // namespace
}  // namespace dunavrel_client::online_menu
