// The sign-in screen in the game's own window against the stand-in's API on 127.0.0.1 over
// https: with DUNAVREL_SIGN_IN_SHOTS naming a folder, the pictures of docs/screenshots of the
// address page (sign-in-email.png), the code page after a code was asked for
// (online-sign-in.png), after a wrong code (online-api-error.png), and a new player's nickname
// page (sign-in-nick.png). Every wait is a bounded count of frames.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "client/tests/support/match_driver.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::online_menu {
namespace {

using online_ui::LoginStep;
using testing::MatchDriver;

// Frames until `done` holds, at most `limit` of wall time (the stand-in answers from its own
// threads, later on a loaded machine); whether it came.
template <typename Done>
bool frames_until(MatchDriver& driver, Done done,
                  std::chrono::steady_clock::duration limit = std::chrono::seconds(20)) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < until) driver.frame();
    return done();
}

TEST(SignInShots, TheCodeStepAndAWrongCode) {
    const char* dir = std::getenv("DUNAVREL_SIGN_IN_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_SIGN_IN_SHOTS is not set";
    const std::filesystem::path folder(dir);
    const dunavrel_client::testing::TlsApiStandIn server;
    const dunavrel_stand_in::StandIn& stand_in = server.stand_in;

    MatchDriver driver({{}, true, std::nullopt});
    driver.frame();
    dunavrel_engine::World& world = driver.world();
    {
        auto settings = world.resource_mut<settings::Settings>();
        settings->lang = settings::Language::En;
        settings->server_url = stand_in.game_address("127.0.0.1");
    }
    world.resource_mut<api::Api>()->fetch = dunavrel_client::testing::trusted_fetch(stand_in);
    driver.frames(20);
    const auto online = [&]() -> const OnlineUi& { return world.resource<OnlineUi>(); };
    const auto settled_on = [&](LoginStep step) {
        return frames_until(
            driver, [&] { return online().login.step == step && !online().pending_request; });
    };
    const auto shoot = [&](const char* name) {
        driver.frames(30);
        driver.save_window(folder / name);
        driver.frames(2);
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    };

    require_sign_in(world, std::nullopt);
    world.resource_mut<OnlineUi>()->login.email = "ana@mina.test";
    shoot("sign-in-email.png");

    ASSERT_TRUE(comp_menu_action(world, 1, 0, 0, true));
    ASSERT_TRUE(settled_on(LoginStep::Code)) << "the code was never asked for";
    shoot("online-sign-in.png");

    send_menu_request(world, api::ApiRequest::VerifySignInCode{"ana@mina.test", "000000"});
    const auto notice = [&] { return online().notice ? online().notice->text : std::string(); };
    ASSERT_TRUE(frames_until(driver, [&] { return notice() == "Wrong code. Attempts left: 2"; }))
        << notice();
    shoot("online-api-error.png");

    // A new player: another address, its mailed code, then the nickname page.
    ASSERT_TRUE(comp_menu_action(world, 4, 0, 0, true));
    world.resource_mut<OnlineUi>()->login.email = "nova@mina.test";
    ASSERT_TRUE(comp_menu_action(world, 1, 0, 0, true));
    ASSERT_TRUE(settled_on(LoginStep::Code));
    const auto code = server.api->code_mailed("nova@mina.test");
    ASSERT_TRUE(code);
    send_menu_request(world, api::ApiRequest::VerifySignInCode{"nova@mina.test", *code});
    ASSERT_TRUE(settled_on(LoginStep::Nick));
    world.resource_mut<OnlineUi>()->login.nick = "Nova Mineira";
    shoot("sign-in-nick.png");
}

}  // namespace
}  // namespace dunavrel_client::online_menu
