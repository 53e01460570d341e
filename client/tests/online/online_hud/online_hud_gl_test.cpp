// The online HUD over a match played against the loopback stand-in's scripted room, in the game's
// own window: the notices of a member who drops and one who comes back, then the link dropped
// and being resumed. Real sockets; every wait is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/app/state.hpp"
#include "protocol/src/names/names.hpp"
#include "tools/online_stand_in/notices_room.hpp"

namespace dunavrel_client::online_hud {
namespace {

namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using testing::MatchDriver;

constexpr auto DEADLINE = std::chrono::seconds(20);

struct OnlineRun {
    OnlineRun()
        : stand_in(options()),
          driver({{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "1440x810"}}, true, std::nullopt}) {
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        auto net = driver.world().resource_mut<net::Net>();
        net->server_url = stand_in.game_address();
        net->rules.config.name = "Tavi";
        net::start_server_link(*net, net::LINK_CONNECTING);
        send({ClientMsg::JoinRoom{std::string(dunavrel_stand_in::NOTICES_ROOM_CODE)}});
    }
    ~OnlineRun() { net::close_server_link(*driver.world().resource_mut<net::Net>()); }
    static dunavrel_stand_in::Options options() {
        dunavrel_stand_in::Options o;
        dunavrel_stand_in::use_notices_room(o, true);
        o.deadline = DEADLINE;
        return o;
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
    // The match under way, the ping measured and Nia's drop over, then Zé's drop and Nia's
    // return noticed.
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
    }
    dunavrel_stand_in::StandIn stand_in;
    MatchDriver driver;
};

TEST(OnlineHudLive, ADropAndAReturnAreNoticedThenTheDroppedLinkIsResumed) {
    OnlineRun run;
    ASSERT_NO_FATAL_FAILURE(run.play_to_the_notices());
    const auto shown = run.notices();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, online::NoticeKind::Dropped);
    // Held to the names' rule as every name a server sends: the stand-in's quotes go.
    EXPECT_EQ(shown[0].name,
              dunavrel_protocol::held_server_name(dunavrel_stand_in::notices_room_dropper()));
    EXPECT_EQ(shown[1].kind, online::NoticeKind::Back);
    EXPECT_EQ(shown[1].name, "Nia");

    run.send({ClientMsg::Emote{"aceno"}});
    EXPECT_TRUE(run.frames_until([](engine::World& w) {
        return w.resource<net::Net>().link_state == net::LINK_RESUMING;
    })) << "the link dropped";
}

}  // namespace
}  // namespace dunavrel_client::online_hud
