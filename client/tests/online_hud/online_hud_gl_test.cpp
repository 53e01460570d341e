// The online HUD's pictures in the game's own window, over a match played against the loopback
// stand-in: the measured ping with a dropped and a returning member's notices, the reconnect
// banner once the stand-in drops the link, and a portrait touch layout with the readout and the
// list placed against the arena. Real sockets; every wait is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/net/net.hpp"
#include "client/src/online/online.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/state.hpp"
#include "protocol/tests/support/sync_scenes.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::online_hud {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;
using dunavrel_stand_in::GameRoom;
using dunavrel_stand_in::Step;
using testing::MatchDriver;

constexpr auto DEADLINE = std::chrono::seconds(20);
const std::string PAVIO = "Zé \"Pavio\" Araújo";

// A classic match of four people, of three minutes, eight seconds into play.
core::GameState classic_match() {
    core::MatchSetup setup;
    setup.players = 4;
    setup.bots = 0;
    setup.rules.time_secs = 180;
    core::GameState game = core::new_game(setup, 42);
    game.phase = core::MatchPhase::playing();
    dunavrel_protocol::testing::step_for(game, 60 * 8);
    return game;
}

// The room plays; Nia drops, and after the client's first emote Zé drops and Nia comes back;
// after its second the link drops when `drop_link`.
std::vector<Step> script(bool drop_link) {
    GameRoom room("SALA");
    room.seat("Tavi", 0).seat(PAVIO, 1).seat("Nia", 2).seat("Brosk", 3).you("Tavi");
    ServerMsg::Welcome welcome;
    welcome.id = 1;
    welcome.key.fill(7);
    std::vector<Step> steps = {dunavrel_stand_in::wait_for<ClientMsg::Hello>(),
                               dunavrel_stand_in::server_message(ServerMsg{welcome}),
                               dunavrel_stand_in::wait_for<ClientMsg::JoinRoom>(),
                               room.step(),
                               dunavrel_stand_in::match_started(0),
                               room.playing(true).step()};
    for (Step& s : dunavrel_stand_in::full_then_deltas(classic_match(), 600, 3, 2))
        steps.push_back(std::move(s));
    steps.push_back(room.drop("Nia").step());
    steps.push_back(dunavrel_stand_in::wait_for<ClientMsg::Emote>());
    steps.push_back(room.drop(PAVIO).back("Nia").step());
    steps.push_back(dunavrel_stand_in::wait_for<ClientMsg::Emote>());
    if (drop_link) steps.emplace_back(Step::Kind::Drop);
    return steps;
}

struct OnlineRun {
    OnlineRun(const char* window, bool touch, bool drop_link)
        : stand_in(options(drop_link)), driver({environment(window, touch), true, std::nullopt}) {
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        auto net = driver.world().resource_mut<net::Net>();
        net->server_url = stand_in.game_address();
        net->rules.config.name = "Tavi";
        net::start_server_link(*net, net::LINK_CONNECTING);
        send({ClientMsg::JoinRoom{"SALA"}});
    }
    ~OnlineRun() { net::close_server_link(*driver.world().resource_mut<net::Net>()); }
    static dunavrel_stand_in::Options options(bool drop_link) {
        dunavrel_stand_in::Options o;
        o.script = script(drop_link);
        o.answer_keep_alives = true;
        o.deadline = DEADLINE;
        // A dropped link stays down: its resumes are refused.
        o.max_connections = 1;
        return o;
    }
    static std::map<std::string, std::string> environment(const char* window, bool touch) {
        std::map<std::string, std::string> env{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", window}};
        if (touch) env["KOVARN_TOUCH"] = "1";
        return env;
    }
    void send(ClientMsg msg) {
        net::send_to_server(*driver.world().resource_mut<net::Net>(), std::move(msg));
    }
    // Frames until `done` holds, at most the deadline; whether it held.
    bool frames_until(const std::function<bool(engine::World&)>& done) {
        const auto until = std::chrono::steady_clock::now() + DEADLINE;
        while (std::chrono::steady_clock::now() < until) {
            driver.frame();
            if (done(driver.world())) return true;
        }
        return false;
    }
    std::vector<online::RoomNotice> notices() {
        return driver.world().resource<online::OnlineNotices>().notices;
    }
    // The match on screen, the ping measured and Nia's drop over, then Zé's drop and Nia's
    // return on screen.
    void play_to_the_notices() {
        driver.drawing(false);
        ASSERT_TRUE(frames_until([](engine::World& w) {
            return w.resource<engine::State<common::AppState>>().get() ==
                       common::AppState::InMatch &&
                   session::online_seat(w) != nullptr &&
                   !w.resource<online::OnlineNotices>().notices.empty();
        })) << "the match and the first notice";
        ASSERT_TRUE(frames_until([](engine::World& w) {
            return w.resource<online::OnlineNotices>().notices.empty() &&
                   net::ping_ms(w.resource<net::Net>()).has_value();
        })) << "the first notice gone and a ping measured";
        send({ClientMsg::Emote{"aceno"}});
        ASSERT_TRUE(frames_until([](engine::World& w) {
            return w.resource<online::OnlineNotices>().notices.size() == 2;
        })) << "the drop and the return";
        driver.drawing(true);
        driver.frames(2);
    }
    dunavrel_stand_in::StandIn stand_in;
    MatchDriver driver;
};

TEST(OnlineHudShots, TheOnlineHudPictures) {
    const char* dir = std::getenv("DUNAVREL_ONLINE_HUD_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ONLINE_HUD_SHOTS is not set";
    const std::filesystem::path out(dir);
    {
        OnlineRun run("1440x810", false, true);
        ASSERT_NO_FATAL_FAILURE(run.play_to_the_notices());
        const auto shown = run.notices();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].kind, online::NoticeKind::Dropped);
        EXPECT_EQ(shown[0].name, PAVIO);
        EXPECT_EQ(shown[1].kind, online::NoticeKind::Back);
        run.driver.save_window(out / "online-hud.png");

        run.driver.drawing(false);
        run.send({ClientMsg::Emote{"aceno"}});
        ASSERT_TRUE(run.frames_until([](engine::World& w) {
            return w.resource<net::Net>().link_state == net::LINK_RESUMING;
        })) << "the link dropped";
        run.driver.drawing(true);
        run.driver.frames(2);
        run.driver.save_window(out / "online-reconnect.png");
    }
    {
        OnlineRun run("720x1280", true, false);
        ASSERT_NO_FATAL_FAILURE(run.play_to_the_notices());
        run.driver.save_window(out / "online-hud-touch.png");
    }
    for (const char* name : {"online-hud.png", "online-reconnect.png", "online-hud-touch.png"})
        EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
}

}  // namespace
}  // namespace dunavrel_client::online_hud
