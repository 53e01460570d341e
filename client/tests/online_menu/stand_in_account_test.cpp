// The account screens against the stand-in's API on 127.0.0.1 over https with its own
// certificate: a sign-in by the code the stand-in mailed, a sign-up, a friend request, an e-mail
// change and the sign-out; a wrong code, a server error, a closed port and a reply too slow, each
// with its line and nothing left waiting. Every wait is bounded.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "client/src/common/common.hpp"
#include "client/src/menu_screen/menu_screen.hpp"
#include "client/tests/online_menu/account_rig.hpp"
#include "client/tests/online_menu/stand_in_rig.hpp"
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
        require_sign_in(rig.world(), std::nullopt);
        rig.online().login.email = typed;
        EXPECT_TRUE(comp_menu_action(rig.world(), 1, 0, 0, true));
        if (!settle()) return false;
        EXPECT_EQ(rig.online().login.step, online_ui::LoginStep::Code);
        const auto code = api->code_mailed(address);
        EXPECT_TRUE(code);
        // A missing code has already failed the expectation above, which does not stop the test,
        // so an empty string goes out instead of reading an empty optional.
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
    rig.world().insert_resource(common::env::SharedEnv{dunavrel_core::env::Environment::from_table(
        {{"XDG_CONFIG_HOME", config.path().string()}})});
    // settle() runs two frames after the replies are in, so this system gets its turn before the
    // test reads the file.
    rig.app.add_systems(dunavrel_engine::Last,
                        dunavrel_engine::system<&settings::save_settings_when_changed>());
    ASSERT_TRUE(online.sign_in_by_code(" ana@mina.test", "ana@mina.test"));
    EXPECT_EQ(rig.settings().account_token, online.api->token_of(0));
    {
        const auto file = config.path() / "dunavrel" / "settings.json";
        struct stat info{};
        ASSERT_EQ(::stat(file.c_str(), &info), 0) << "settings.json was not written";
        // The mask drops the file type bits: a regular file's 0100600 becomes 0600, read and write
        // for the owner and nothing for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << "the token is for the player's eyes only";
        const std::string saved = common::files::read_file(file).value_or("");
        // The quotes make this match the token as a whole JSON string, not as a piece of a longer
        // one.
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
    // rfind with position 0 can match only at the start, so it gives 0 for a line with this prefix
    // and npos otherwise. Either opening passes, and what follows the name is left free.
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
    verify_email_change(rig.world(), "123456");
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(testing::notice_text(rig.online()), "Email changed");
    EXPECT_TRUE(std::holds_alternative<online_ui::AccountIdle>(rig.online().account_ui.flow));

    EXPECT_TRUE(comp_menu_action(rig.world(), 24, 0, 0, true));
    ASSERT_TRUE(online.settle());
    EXPECT_FALSE(rig.settings().account_token);
    EXPECT_EQ(testing::notice_text(rig.online()), "You signed out");
    EXPECT_EQ(rig.screen(), menu::screen_number(ScreenKind::HomeScreen));
    // The token never went into a line the player sees.
    EXPECT_EQ(testing::notice_text(rig.online()).find(online.api->token_of(0)), std::string::npos);
}

TEST(StandInAccount, ANewPlayerSignsUpWithTheTicketANicknameAndABirthYear) {
    Online online;
    AccountRig& rig = online.rig;
    ASSERT_TRUE(online.sign_in_by_code("nova@mina.test", "nova@mina.test"));
    // A right code for an address without an account leads to the Nick step instead of a signed-in
    // account, and the fields filled in below belong to that step.
    ASSERT_EQ(rig.online().login.step, online_ui::LoginStep::Nick);
    rig.online().login.nick = "Nova Mineira";
    rig.online().login.birth = "2004";
    EXPECT_TRUE(comp_menu_action(rig.world(), 7, 0, 0, true));
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(testing::notice_text(rig.online()), "Welcome, Nova Mineira!");
    EXPECT_TRUE(rig.settings().account_token);
}

TEST(StandInAccount, EveryFailureShowsItsLineAndLeavesNothingWaiting) {
    struct Case {
        const char* name;
        bool closed_port;
        std::optional<Reply> forced;
        std::chrono::milliseconds timeout;
        std::string expected;
    };
    // The slow reply is held for 1500 ms against a timeout of 300 ms, so the client gives up first
    // and shows the same line as for a closed port.
    const Case cases[] = {
        {"a wrong code", false, std::nullopt, std::chrono::seconds(5),
         "Wrong code. Attempts left: 2"},
        {"a server error", false, Reply{500, "oops", {}, {}}, std::chrono::seconds(5),
         "Unexpected server response (500)"},
        {"a closed port", true, std::nullopt, std::chrono::seconds(5), "Cannot reach the server"},
        {"a reply too slow", false, Reply{200, "{}", {}, std::chrono::milliseconds(1500)},
         std::chrono::milliseconds(300), "Cannot reach the server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Online online(c.closed_port);
        AccountRig& rig = online.rig;
        // Set after the constructor, which puts 5 seconds there, and before the request that has
        // to run under it.
        rig.world().resource_mut<api::Api>()->timeout = c.timeout;
        if (c.forced) online.api->override_reply("POST", "/api/auth/verify", *c.forced);
        require_sign_in(rig.world(), std::nullopt);
        send_menu_request(rig.world(),
                          api::ApiRequest::VerifySignInCode{"ana@mina.test", "000000"});
        // A failed or timed-out call counts as finished too, because the counting wrapper counts
        // each result whatever it holds.
        ASSERT_TRUE(online.settle());
        EXPECT_EQ(testing::notice_text(rig.online()), c.expected);
        EXPECT_EQ(rig.online().notice->kind, online_ui::NOTICE_WARNING);
        EXPECT_FALSE(rig.online().pending_request) << "the next request may go";
        EXPECT_FALSE(rig.settings().account_token);
    }
}

}  // namespace
}  // namespace dunavrel_client::online_menu
