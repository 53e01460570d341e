// The online HUD's pictures in the game's own window: the ping readout with a dropped and a
// returning member's notices, the reconnect banner over the match, and a portrait touch layout
// with the readout and the list placed against the arena.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/src/input/input.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online/online.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::online_hud {
namespace {

using testing::MatchDriver;

TEST(OnlineHudShots, TheOnlineHudPictures) {
    const char* dir = std::getenv("DUNAVREL_ONLINE_HUD_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ONLINE_HUD_SHOTS is not set";
    const std::filesystem::path out(dir);
    const auto shoot = [&](const char* window, bool touch, bool reconnecting, const char* name) {
        std::map<std::string, std::string> env{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", window}};
        if (touch) env["KOVARN_TOUCH"] = "1";
        MatchDriver driver({env, true, std::nullopt});
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        dunavrel_core::MatchSetup setup;
        setup.players = 4;
        setup.bots = 0;
        session::Match match{dunavrel_core::new_game(setup, 42), {0}};
        session::OnlineSeat seat;
        seat.names = {"Tavi", "Zé \"Pavio\" Araújo", "Nia", "Brosk"};
        match.online = seat;
        driver.world().insert_resource(std::move(match));
        driver.start_match();
        driver.frames(60);
        auto net = driver.world().resource_mut<net::Net>();
        net->rules.ping_samples = {48, 41, 44};
        net->link_state = reconnecting ? net::LINK_RESUMING : net::LINK_OPEN;
        const float now = static_cast<float>(
            driver.world().resource<dunavrel_engine::RealTime>().elapsed_secs_f64());
        driver.world().resource_mut<online::OnlineNotices>()->notices = {
            {online::NoticeKind::Dropped, "Zé \"Pavio\" Araújo", now},
            {online::NoticeKind::Back, "Nia", now},
        };
        driver.frames(2);
        driver.save_window(out / name);
        driver.frames(2);
    };
    shoot("1440x810", false, false, "online-hud.png");
    shoot("1440x810", false, true, "online-reconnect.png");
    shoot("720x1280", true, false, "online-hud-touch.png");
    for (const char* name : {"online-hud.png", "online-reconnect.png", "online-hud-touch.png"})
        EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
}

}  // namespace
}  // namespace dunavrel_client::online_hud
