// Two signed-in clients find a ranked match through the online menu's own actions against the
// loopback stand-in's queue: both pick Paint on the online screen and press find, the queue
// screen counts up with the stand-in's count, the match is found, both stand in the ranked room
// whose lobby counts down, and both show the match. The stand-in's clock is the test's; every wait
// is bounded by wall time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/online_harness.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::online_screen {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using menu::ScreenKind;

struct Ranked {
    Ranked(const std::string& address, const std::string& name) {
        env = dunavrel_client::testing::app_env({});
        dunavrel_client::testing::add_online_client_plugins(app, env);
        // The address, name and token are set before the menu plugin is added and the first frame
        // runs, so no frame sees a client without them.
        auto s = app.world().resource_mut<settings::Settings>();
        s->server_url = address;
        s->player_name = name;
        s->account_token = name + "-token";
        app.world().init_resource<menu::MenuState>();
        app.world().init_resource<menu::Neighbours>();
        app.world().resource_mut<menu::Neighbours>()->open_text_input =
            &text_input::open_text_input;
        app.add_plugin(&online_menu::plugin, "online_menu");
        app.update();
        // The screen is set after the first update, so start-up has already run and cannot replace
        // it before pick_and_find presses its items.
        app.world().resource_mut<menu::MenuState>()->screen =
            menu::MenuScreen{menu::screen_number(ScreenKind::RankedScreen), 0};
    }
    ~Ranked() { net::close_server_link(*app.world().resource_mut<net::Net>()); }
    engine::World& world() { return app.world(); }
    const net::Net& link() { return world().resource<net::Net>(); }
    const online_ui::OnlineUi& online() { return world().resource<online_ui::OnlineUi>(); }
    uint64_t screen() { return world().resource<menu::MenuState>().screen.kind; }
    common::AppState state() { return world().resource<engine::State<common::AppState>>().get(); }
    // The card of mode `mode` pressed, then find.
    void pick_and_find(uint8_t mode) {
        ASSERT_TRUE(online_menu::comp_menu_action(world(), ITEM_CARD, mode, 0, true));
        ASSERT_TRUE(online_menu::comp_menu_action(world(), ITEM_FIND, 0, 0, true));
    }
    // What the queue screen's timer shows now.
    uint32_t timer() {
        const auto& search = online().ranked_search;
        const auto queue = net::queue(link());
        return queue_seconds(
            search ? std::optional<float>(search->started_at) : std::nullopt,
            static_cast<float>(world().resource<engine::RealTime>().elapsed_secs_f64()),
            queue ? std::optional<uint32_t>(queue->waited_secs) : std::nullopt);
    }
    core::env::Environment env = core::env::Environment::from_table({});
    engine::App app;
};

// Every player gets a frame before `done` is asked, so a condition on both clients sees them
// equally far along. With the default advance of 0 the clients' clocks stand still and only
// messages move things on; the ten seconds are wall time and bound the loop even then.
bool frames_until(const std::vector<Ranked*>& players, const std::function<bool()>& done,
                  int64_t advance_ns = 0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        for (Ranked* p : players) engine::update_by(p->app, engine::Duration(advance_ns));
        if (done()) return true;
    }
    return false;
}

TEST(RankedStandIn, TwoClientsPickPaintQueueAndPlay) {
    auto options = dunavrel_stand_in::live_match(core::Mode::Paint, 2, 0, 21, 1, {"Ana", "Bia"});
    // The match must not begin when a client says hello: it goes through the queue and then the
    // room. Its start wait of 120 ticks is what the 121 ticks at the end step over.
    options.start_on_hello = false;
    options.ranked_queue = true;
    options.ranked_start_ticks = 120;
    auto match = std::make_shared<dunavrel_stand_in::LiveMatch>(options);
    dunavrel_stand_in::Options stand_in_options;
    stand_in_options.live = match;
    stand_in_options.max_connections = 2;
    dunavrel_stand_in::StandIn stand_in(stand_in_options);

    Ranked ana(stand_in.game_address(), "Ana");
    ana.pick_and_find(3);
    EXPECT_EQ(ana.online().ranked_search->modes, std::vector<uint8_t>{3}) << "Paint alone";
    EXPECT_EQ(ana.screen(), menu::screen_number(ScreenKind::RankedQueueScreen));
    // Ana queues alone first, so the count must be 1 and the text takes its singular form.
    ASSERT_TRUE(frames_until({&ana}, [&] { return net::queue(ana.link()).has_value(); }));
    EXPECT_EQ(net::queue(ana.link())->in_queue, 1u);
    EXPECT_EQ(queue_count_text(settings::Language::En, net::queue(ana.link())->in_queue),
              "1 person in the queue");

    // Three seconds of the stand-in's clock and of the client's: the timer counts up.
    const uint32_t before = ana.timer();
    (void)match->run_ticks(185);
    ASSERT_TRUE(frames_until(
        {&ana}, [&] { return net::queue(ana.link()) && net::queue(ana.link())->waited_secs == 3; },
        engine::FIXED_TIMESTEP.count()));
    EXPECT_GE(ana.timer(), before + 3);

    // Bia joins only now, which gives the queue its second player; until then Ana had to stay
    // unmatched.
    Ranked bia(stand_in.game_address(), "Bia");
    bia.pick_and_find(3);
    ASSERT_TRUE(frames_until({&ana, &bia}, [&] {
        return ana.link().matched_mode == 3 && bia.link().matched_mode == 3;
    })) << "the match is found in Paint";
    // The room may be missing on either client for some frames, so each is tested for presence
    // before its ranked flag is read.
    ASSERT_TRUE(frames_until({&ana, &bia}, [&] {
        return net::room(ana.link()) && net::room(ana.link())->ranked && net::room(bia.link()) &&
               net::room(bia.link())->ranked;
    })) << "both are in the ranked room";
    for (Ranked* p : {&ana, &bia}) {
        EXPECT_GT(lobby_screen::countdown_seconds(
                      p->link().matched_mode, p->link().matched_at,
                      p->world().resource<engine::RealTime>().elapsed_secs_f64()),
                  0u)
            << "the lobby counts down";
        EXPECT_FALSE(match->started());
    }

    (void)match->run_ticks(121);  // the room's wait, then the first state
    EXPECT_TRUE(match->started());
    // A started match is not yet a shown one: the clients need frames to receive the first state
    // and switch to InMatch.
    ASSERT_TRUE(frames_until({&ana, &bia}, [&] {
        return ana.state() == common::AppState::InMatch && bia.state() == common::AppState::InMatch;
    })) << "both show the match";
}

}  // namespace
}  // namespace dunavrel_client::online_screen
