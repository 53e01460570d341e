// The account screens against the stand-in's API on 127.0.0.1 over https with its own
// certificate: a sign-in by the code the stand-in mailed, a sign-up, a friend request, the own
// profile, an e-mail change, the deletion by code and the sign-out; a wrong code, a server error, a
// closed port and a reply too slow, each with its line and nothing left waiting. Every wait is
// bounded.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/online/trophy_road/trophy_road.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/tests/online/online_menu/account_rig.hpp"
#include "client/tests/online/online_menu/stand_in_rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::online_menu {
namespace {

using dunavrel_stand_in::StandIn;
using dunavrel_stand_in::api::ApiStandIn;
using dunavrel_stand_in::api::Reply;
using menu::ScreenKind;
using testing::AccountRig;

struct Online : testing::StandInOnline {
    using StandInOnline::StandInOnline;
    // From the sign-in screen: the code asked for the typed address, then the code the stand-in
    // mailed typed in; whether both calls came back.
    bool sign_in_by_code(const std::string& typed, const std::string& address) {
        // The form is filled only after the sign-in screen has been required, and action 1 then
        // asks for a code for whatever address login.email holds.
        require_sign_in(rig.world(), std::nullopt);
        rig.online().login.email = typed;
        EXPECT_TRUE(comp_menu_action(rig.world(), 1, 0, 0, true));
        // Leaving here when the first call never came back keeps the steps below from judging a
        // form whose reply is still out. The callers assert on the result, so their test stops
        // too.
        if (!settle()) return false;
        EXPECT_EQ(rig.online().login.step, online_ui::LoginStep::Code);
        const auto code = api->code_mailed(address);
        EXPECT_TRUE(code);
        // The address comes from the form as the first call left it, not from `typed`. EXPECT_TRUE
        // above doesn't stop the helper, so value_or keeps a missing code from being read out of
        // an empty optional.
        send_menu_request(rig.world(), api::ApiRequest::VerifySignInCode{rig.online().login.email,
                                                                         code.value_or("")});
        return settle();
    }
};

TEST(StandInAccount, SignInByTheMailedCodeThenAFriendRequestAndTheSignOut) {
    Online online;
    AccountRig& rig = online.rig;
    // The game's own saver writes the record to a folder of the test's.
    const dunavrel_client::testing::TempDir config;
    // The environment has to be in place before the sign-in, since the token stored by the sign-in
    // is what makes the saver write. Without it the settings would not land in the temporary
    // folder read below.
    rig.world().insert_resource(common::env::SharedEnv{dunavrel_core::env::Environment::from_table(
        {{"XDG_CONFIG_HOME", config.path().string()}})});
    // The saver is added by this test alone. The file is read right after sign_in_by_code with no
    // frame in between, so the save must happen within the frames that settle ran.
    rig.app.add_systems(dunavrel_engine::Last,
                        dunavrel_engine::system<&settings::save_settings_when_changed>());
    ASSERT_TRUE(online.sign_in_by_code(" ana@mina.test", "ana@mina.test"));
    EXPECT_EQ(rig.settings().account_token, online.api->token_of(0));
    {
        const auto file = config.path() / "dunavrel" / "settings.json";
        struct stat info{};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << "settings.json was not written";
        // The mask drops the file type bits and keeps the permissions: a regular file with mode
        // 0100600 gives 0600, which is read and write for the owner and nothing for group and
        // others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "the token is for the player's eyes only";
        const std::string saved = common::files::read_file(file).value_or("");
        // The token is searched for with its quotes, so it must stand in the JSON as a whole
        // string. A longer value that merely contains it would not match.
        EXPECT_NE(saved.find('"' + online.api->token_of(0) + '"'), std::string::npos) << saved;
    }
    ASSERT_TRUE(rig.online().account);
    EXPECT_EQ(testing::notice_text(rig.online()), "Welcome, Ana Mineira!");
    EXPECT_NE(rig.screen(), menu::screen_number(ScreenKind::SignInScreen));
    ASSERT_TRUE(rig.online().social.friends) << "the friend list came with the sign-in";
    EXPECT_EQ(rig.world().resource<menu_screen::FriendRequests>().count, 1u)
        << "the home counts the request waiting";

    send_friend_request(rig.world(), "Carla");
    ASSERT_TRUE(online.settle());
    // rfind with position 0 can match only at the start, so each half is a starts-with test. Two
    // openings are accepted: a request that was sent, or a line about the player and Carla
    // together.
    EXPECT_EQ(testing::notice_text(rig.online()).rfind("Request sent to Carla", 0) == 0 ||
                  testing::notice_text(rig.online()).rfind("You and Carla", 0) == 0,
              true)
        << testing::notice_text(rig.online());

    // The e-mail change: the new address gets a code, and the code typed confirms it.
    rig.open(ScreenKind::AccountScreen);
    send_menu_request(rig.world(), api::ApiRequest::ChangeEmail{"ana.nova@mina.test"});
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(testing::notice_text(rig.online()),
              "We sent a code to ana.nova@mina.test: type it to confirm the new email");
    // Typing this code finishes the change begun by ChangeEmail. The flow has to be back at
    // AccountIdle afterwards, or the account screen would go on waiting for a code.
    verify_email_change(rig.world(), "123456");
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(testing::notice_text(rig.online()), "Email changed");
    EXPECT_TRUE(std::holds_alternative<online_ui::AccountIdle>(rig.online().account_ui.flow));

    // Action 24 is the sign-out. Its effects are checked after settle: the stored token is gone,
    // the notice is shown and the screen is the home.
    EXPECT_TRUE(comp_menu_action(rig.world(), 24, 0, 0, true));
    ASSERT_TRUE(online.settle());
    EXPECT_FALSE(rig.settings().account_token);
    EXPECT_EQ(testing::notice_text(rig.online()), "You signed out");
    EXPECT_EQ(rig.screen(), menu::screen_number(ScreenKind::HomeScreen));
    // The token never went into a line the player sees.
    EXPECT_EQ(testing::notice_text(rig.online()).find(online.api->token_of(0)), std::string::npos);
}

// The play-with-friends screen lists the friends and where they are: each time it opens it asks
// for the list again, so a request that came meanwhile shows.
TEST(StandInAccount, ThePlayWithFriendsScreenAsksForTheFriendsAgainEachTimeItOpens) {
    Online online;
    AccountRig& rig = online.rig;
    // Putting the token straight into the settings skips the sign-in by code. The list requests
    // counted below then come from opening the screen, which is what makes the exact counts 1 and
    // 2 meaningful.
    rig.settings().account_token = online.api->token_of(0);
    // Both method and target must match. Dora's request further down goes to the same path with
    // POST, so the path alone would not tell a list request from a friend request.
    const auto asked = [&] {
        size_t n = 0;
        for (const dunavrel_stand_in::api::Call& c : online.api->calls())
            n += c.method == "GET" && c.target == "/api/friends" ? 1 : 0;
        return n;
    };
    // This is also false when no list has been loaded. The test therefore asserts that the list is
    // there before it relies on Dora being absent from it.
    const auto asks_from = [&](int64_t id) {
        const auto& view = rig.online().social.friends;
        return view &&
               std::ranges::any_of(view->incoming, [&](const auto& r) { return r.id == id; });
    };
    // The id Dora's entry carries in Ana's incoming list once her request has been made.
    constexpr int64_t DORA = 105;
    // With a token already stored this goes straight to the friends screen, with no sign-in
    // between, and sends one list request.
    request_account(rig.world());
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(rig.screen(), menu::screen_number(ScreenKind::PlayWithFriendsScreen));
    ASSERT_TRUE(rig.online().social.friends) << "the screen asked for the list";
    EXPECT_EQ(asked(), 1u);
    ASSERT_FALSE(asks_from(DORA));

    // Dora asks Ana to be her friend while Ana is on another screen.
    menu::leave_menu_screen(rig.world());
    dunavrel_stand_in::api::Call call;
    call.method = "POST";
    call.target = "/api/friends";
    call.headers = {{"Authorization", "Bearer " + online.api->token_of(2)},
                    {"Content-Type", "application/json"}};
    call.body = R"({"nick":"Ana Mineira"})";
    ASSERT_EQ(online.api->answer(call).status, 200);

    request_account(rig.world());
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(asked(), 2u) << "opened again, the screen asked again";
    EXPECT_TRUE(asks_from(DORA)) << "and shows the request that came meanwhile";
}

TEST(StandInAccount, TheOwnProfileTheEmailChangeAndTheDeletionByCode) {
    Online online;
    AccountRig& rig = online.rig;
    ASSERT_TRUE(online.sign_in_by_code("ana@mina.test", "ana@mina.test"));
    ASSERT_TRUE(rig.online().account);

    // The profile link opens the player's own profile.
    rig.open(ScreenKind::AccountScreen);
    // Action 22 switches the screen at once, before the reply. The profile's data is there only
    // after settle, and `loading` must have been cleared by then.
    EXPECT_TRUE(comp_menu_action(rig.world(), 22, 0, 0, true));
    EXPECT_EQ(rig.screen(), menu::screen_number(ScreenKind::ProfileScreen));
    ASSERT_TRUE(online.settle());
    ASSERT_TRUE(rig.online().profile.data);
    EXPECT_EQ(rig.online().profile.data->nick, "Ana Mineira");
    EXPECT_FALSE(rig.online().profile.loading);

    rig.open(ScreenKind::AccountScreen);
    send_menu_request(rig.world(), api::ApiRequest::ChangeEmail{"ana.nova@mina.test"});
    ASSERT_TRUE(online.settle());
    // Once the address is accepted the flow holds the code step. verify_email_change belongs to
    // that step, so the test stops here if it was not reached.
    ASSERT_TRUE(std::holds_alternative<online_ui::AccountEmailCode>(rig.online().account_ui.flow));
    verify_email_change(rig.world(), "123456");
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(testing::notice_text(rig.online()), "Email changed");

    // The deletion: a code to the account's address, then the code typed signs the player out.
    EXPECT_TRUE(comp_menu_action(rig.world(), 26, 0, 0, true));
    ASSERT_TRUE(online.settle());
    ASSERT_TRUE(std::holds_alternative<online_ui::AccountDeleteCode>(rig.online().account_ui.flow));
    // The address is read from the client's own account after the change was applied, not written
    // out here. The code is thus looked up under the address the client now holds for the player.
    const auto code = online.api->code_mailed(rig.online().account->email);
    ASSERT_TRUE(code);
    // The code is taken out of its optional only after the assertion above. The reply to this call
    // must clear the token, the account and the flow together, or the client would be left half
    // signed in.
    send_menu_request(rig.world(), api::ApiRequest::DeleteAccount{*code});
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(testing::notice_text(rig.online()), "Account deleted");
    EXPECT_FALSE(rig.settings().account_token);
    EXPECT_FALSE(rig.online().account);
    EXPECT_TRUE(std::holds_alternative<online_ui::AccountIdle>(rig.online().account_ui.flow));
}

TEST(StandInAccount, ANewPlayerSignsUpWithTheTicketANicknameAndABirthYear) {
    Online online;
    AccountRig& rig = online.rig;
    ASSERT_TRUE(online.sign_in_by_code("nova@mina.test", "nova@mina.test"));
    ASSERT_EQ(rig.online().login.step, online_ui::LoginStep::Nick);
    rig.online().login.nick = "Nova Mineira";
    rig.online().login.birth = "2004";
    // Action 7 sends the sign-up from the form: the ticket kept since the code was verified, plus
    // the nickname and the birth year, which the form holds as text.
    EXPECT_TRUE(comp_menu_action(rig.world(), 7, 0, 0, true));
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(testing::notice_text(rig.online()), "Welcome, Nova Mineira!");
    EXPECT_TRUE(rig.settings().account_token);
}

TEST(StandInAccount, ARefusedTicketGoesBackToTheEmailPageWithTheAddressKept) {
    Online online;
    AccountRig& rig = online.rig;
    ASSERT_TRUE(online.sign_in_by_code("nova@mina.test", "nova@mina.test"));
    ASSERT_EQ(rig.online().login.step, online_ui::LoginStep::Nick);
    // The ticket is overwritten only after the nickname step is reached, so the sign-up goes out
    // with a valid nickname and year and is refused for the ticket alone.
    rig.online().login.ticket = "bilhete-velho";
    rig.online().login.nick = "Nova Mineira";
    rig.online().login.birth = "2004";
    EXPECT_TRUE(comp_menu_action(rig.world(), 7, 0, 0, true));
    ASSERT_TRUE(online.settle());
    // The whole form is compared, so a ticket, nickname or year left over would fail as surely as
    // a lost address. Only the address survives, which spares the player typing it again.
    EXPECT_EQ(rig.online().login,
              (online_ui::Login{online_ui::LoginStep::Email, "nova@mina.test", "", "", {}}));
    ASSERT_TRUE(rig.online().notice);
    EXPECT_EQ(rig.online().notice->kind, online_ui::NOTICE_WARNING);
    EXPECT_FALSE(rig.settings().account_token);
}

TEST(StandInAccount, TheTokenAndTheCodeShowInNoLogLineNoticeOrForm) {
    // The captures are made before the world and, being declared first, are destroyed after it.
    // Lines logged while the rig is built or torn down therefore fall within their lifetime.
    std::vector<std::unique_ptr<dunavrel_client::testing::LogCapture>> logs;
    for (const char* name :
         {"dunavrel_client::api", "dunavrel_client::online_menu", "dunavrel_client::settings",
          "dunavrel_client::net", "dunavrel_client::menu"})
        logs.push_back(std::make_unique<dunavrel_client::testing::LogCapture>(name));
    Online online;
    AccountRig& rig = online.rig;
    // A wrong code first, then the right one: both travel, neither stays.
    require_sign_in(rig.world(), std::nullopt);
    rig.online().login.email = "ana@mina.test";
    EXPECT_TRUE(comp_menu_action(rig.world(), 1, 0, 0, true));
    ASSERT_TRUE(online.settle());
    const std::string code = online.api->code_mailed("ana@mina.test").value_or("");
    // The length is checked before the code is used as a search text. An empty one would be found
    // at position 0 of any text and make the searches below fail for the wrong reason.
    ASSERT_EQ(code.size(), 6u);
    std::string form;
    // The form is written out here while the sign-in waits for its code, and again after the
    // sign-in, since its contents differ between the two moments.
    online_ui::debug_text(rig.online().login, form);
    send_menu_request(rig.world(), api::ApiRequest::VerifySignInCode{"ana@mina.test", code});
    ASSERT_TRUE(online.settle());
    const std::string token = online.api->token_of(0);
    // This ties the searches below to the token the client really stores. Looking for some other
    // token would find nothing and prove nothing.
    ASSERT_EQ(rig.settings().account_token, token);

    online_ui::debug_text(rig.online().login, form);
    online_ui::debug_text(rig.online().account_ui, form);
    for (const auto& log : logs) {
        EXPECT_EQ(log->text().find(token), std::string::npos) << log->text();
        EXPECT_EQ(log->text().find(code), std::string::npos) << log->text();
    }
    EXPECT_EQ(form.find(code), std::string::npos) << form;
    EXPECT_EQ(form.find(token), std::string::npos) << form;
    EXPECT_EQ(testing::notice_text(rig.online()).find(token), std::string::npos);
}

TEST(StandInAccount, EveryFailureShowsItsLineAndLeavesNothingWaiting) {
    struct Case {
        const char* name;
        bool closed_port;
        std::optional<Reply> forced;
        std::chrono::milliseconds timeout;
        std::string expected;
    };
    // The slow reply waits 1500 ms against a timeout of 300 ms, so the client gives up first and
    // shows the same line as for the closed port. The "<html>" reply has a good status but an
    // unreadable body, so its line names 200.
    const Case cases[] = {
        {"a wrong code", false, std::nullopt, std::chrono::seconds(5),
         "Wrong code. Attempts left: 2"},
        {"a server error", false, Reply{500, "oops", {}, {}}, std::chrono::seconds(5),
         "Unexpected server response (500)"},
        {"a reply that does not read", false, Reply{200, "<html>", {}, {}}, std::chrono::seconds(5),
         "Unexpected server response (200)"},
        {"a closed port", true, std::nullopt, std::chrono::seconds(5), "Cannot reach the server"},
        {"a reply too slow", false, Reply{200, "{}", {}, std::chrono::milliseconds(1500)},
         std::chrono::milliseconds(300), "Cannot reach the server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Online online(c.closed_port);
        AccountRig& rig = online.rig;
        // This must follow the constructor, which sets five seconds itself, and come before the
        // call goes out.
        rig.world().resource_mut<api::Api>()->timeout = c.timeout;
        if (c.forced) online.api->override_reply("POST", "/api/auth/verify", *c.forced);
        require_sign_in(rig.world(), std::nullopt);
        send_menu_request(rig.world(),
                          api::ApiRequest::VerifySignInCode{"ana@mina.test", "000000"});
        // settle waits up to ten seconds by default, longer than the longest timeout here. A call
        // that runs into its timeout still comes back as a failure before settle gives up.
        ASSERT_TRUE(online.settle());
        EXPECT_EQ(testing::notice_text(rig.online()), c.expected);
        EXPECT_EQ(rig.online().notice->kind, online_ui::NOTICE_WARNING);
        EXPECT_FALSE(rig.online().pending_request) << "the next request may go";
        EXPECT_FALSE(rig.settings().account_token);
    }
}

// The crates against the stand-in: the home's crate button asks for the crate list, then shows
// the first crate, three taps open it and its reward shows with one crate left; the next one,
// skipped open, shows its duplicate and none left, and continue closes. Then a trophy-road
// claim is out ("..." on its threshold) until its reply shows the crate it made, which opens
// on a new race.
TEST(StandInAccount, CratesOpenOneByOneAndARoadClaimShowsTheCrateItMade) {
    Online online;
    AccountRig& rig = online.rig;
    rig.app.add_plugin(&crate_open::plugin, "crate_open");
    rig.app.add_plugin(&trophy_road::plugin, "trophy_road");
    ASSERT_TRUE(online.sign_in_by_code("ana@mina.test", "ana@mina.test"));
    // The explicit return type makes this a reference into the resource, looked up anew at each
    // call. The get_if pointers below point into that resource, so they are used only until the
    // next command changes the phase.
    const auto phase = [&]() -> const crate_open::CratePhase& {
        return rig.world().resource<crate_open::CrateOpenState>().phase;
    };
    // The first press finds no crates loaded and asks for them; the next shows the first.
    rig.online().crates.clear();
    crate_open::open_crate_screen(rig.world());
    EXPECT_TRUE(std::holds_alternative<crate_open::Closed>(phase()));
    ASSERT_TRUE(online.settle());
    ASSERT_EQ(rig.online().crates.size(), 2u);
    crate_open::open_crate_screen(rig.world());
    ASSERT_TRUE(std::holds_alternative<crate_open::Presented>(phase()));
    for (int tap = 0; tap < 3; ++tap) crate_open::tap_command(rig.world());
    // The third tap sends the opening and leaves the phase at Opening. The reward appears only
    // when the reply is applied, so it is looked for after settle.
    ASSERT_TRUE(std::holds_alternative<crate_open::Opening>(phase()));
    ASSERT_TRUE(online.settle());
    {
        const auto* shown = std::get_if<crate_open::Revealed>(&phase());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->crate.id, 55);
        EXPECT_EQ(shown->result.total_coins, 20u);
        // An opened crate leaves the list when its reward shows, so two become one here and none
        // after the next crate. next_command depends on this to choose between presenting another
        // crate and closing.
        EXPECT_EQ(rig.online().crates.size(), 1u) << "the next crate's button counts one";
    }
    crate_open::next_command(rig.world());
    ASSERT_TRUE(std::holds_alternative<crate_open::Presented>(phase()));
    EXPECT_EQ(std::get<crate_open::Presented>(phase()).crate.id, 56);
    crate_open::skip_command(rig.world());
    ASSERT_TRUE(online.settle());
    {
        const auto* shown = std::get_if<crate_open::Revealed>(&phase());
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->result.duplicate_converted);
        EXPECT_EQ(shown->result.total_coins, 400u);
        EXPECT_TRUE(rig.online().crates.empty()) << "the button reads continue";
    }
    crate_open::next_command(rig.world());
    EXPECT_TRUE(std::holds_alternative<crate_open::Closed>(phase()));

    // The claim marks itself pending with its threshold, 300, before any reply. The reply clears
    // the mark and presents crate 57 at once, without a press on the crate button.
    EXPECT_TRUE(trophy_road::claim_trophy_milestone(rig.world(), 300, api::TrophyScope::Permanent));
    EXPECT_TRUE(rig.online().trophy_claim_pending);
    EXPECT_EQ(rig.online().trophy_claim_milestone, 300u);
    ASSERT_TRUE(online.settle());
    EXPECT_FALSE(rig.online().trophy_claim_pending);
    ASSERT_TRUE(std::holds_alternative<crate_open::Presented>(phase()));
    EXPECT_EQ(std::get<crate_open::Presented>(phase()).crate.id, 57);
    crate_open::skip_command(rig.world());
    ASSERT_TRUE(online.settle());
    const auto* shown = std::get_if<crate_open::Revealed>(&phase());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->result.race, api::Race::Esqueleto);
}

}  // namespace
}  // namespace dunavrel_client::online_menu
