// The account link keeper on a link without a worker: the fake open and close stand for the
// net module's, and the test's clock stands for the link's.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/src/online/online_menu/online_menu.hpp"
#include "client/tests/link/net/pump_support.hpp"
#include "client/tests/online/online_menu/start_up_rig.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::online_menu {
namespace {

// Both addresses are only compared and recorded in the rig's tests, since the fake start opens no
// socket. They differ in the port alone, which has to be enough for the keeper to see another
// server.
constexpr const char* SERVER = "ws://127.0.0.1:7777/ws";
constexpr const char* OTHER_SERVER = "ws://127.0.0.1:7778/ws";

// What the fake link was asked, and the world it lives in: the settings' address and token and
// the clock.
struct KeeperRig {
    // The record the keeper works on, kept from frame to frame: `retry_at`, `keep_open` and the
    // link state left by one step decide the next one.
    net::Net net;
    std::string server = SERVER;
    std::optional<std::string> token = "tok-1";
    // Test time in seconds. It moves only when a test or `frames_until` moves it, so half a minute
    // of waiting costs no wall time.
    double now = 100.0;
    // Openings, with their address, and closings in the order they happened. Tests compare the
    // whole list where order matters and use `opens()` where only the number does.
    std::vector<std::string> calls;

    // The returned callbacks hold `this`, so they may be used only while the rig lives and stays
    // in place.
    LinkOps ops() {
        LinkOps fake;
        fake.start = [this](net::Net& n, uint8_t state) {
            calls.push_back("open " + n.server_url);
            n.link_state = state;
            // The link gets one end of each channel and the other ends go away with the
            // temporaries. The record then holds a link, as after a real start, but no worker
            // serves it.
            n.link.emplace(net::ServerLink{net::make_channel<net::Frame>().first,
                                           net::make_channel<net::WorkerEvent>().second, 255});
        };
        fake.close = [this](net::Net& n) {
            // Closing an idle link leaves no entry, so "close" in the list means that a link was
            // really taken down. The real close runs either way and brings the record back to
            // idle.
            if (n.link_state != net::LINK_IDLE) calls.push_back("close");
            net::close_server_link(n);
        };
        return fake;
    }
    // One frame of the keeper at `now`.
    KeeperStep frame() {
        // The account is built anew each frame, so a test signs out or changes server just by
        // writing to `token` or `server`. The step is decided first and applied at the same `now`.
        const KeeperAccount account{server, token};
        const KeeperStep step = keeper_step(net, account, now);
        apply_keeper_step(net, step, account, "Zé", now, ops());
        return step;
    }
    // Moves the clock before each frame, so no frame runs at the starting time and the last one
    // lands at `until` or less than one step past it. From 100.0 to 102.0 at 0.5 that is four
    // frames: 100.5, 101.0, 101.5 and 102.0.
    void frames_until(double until, double step = 0.5) {
        while (now < until) {
            now += step;
            (void)frame();
        }
    }
    // The server welcomed the player by name.
    void welcome() {
        // Writes a welcome's result straight into the record, with no message or pump. Call it
        // after a frame has opened the link, or there is no link behind the open state.
        net.link_state = net::LINK_OPEN;
        net.link_up = true;
        net.welcome_text = "Zé";
    }
    void enter_room() {
        net.rules.room.emplace();
        net.rules.room->code = "ABCD";
    }
    int opens() const {
        int n = 0;
        for (const auto& c : calls) n += c.starts_with("open") ? 1 : 0;
        return n;
    }
};

// With no token the keeper must stay idle however long it runs: 300 seconds at half a second a
// frame is 600 chances to open.
TEST(KeeperTest, AGuestNeverGetsALink) {
    KeeperRig rig;
    rig.token.reset();
    rig.frames_until(400.0);
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_EQ(rig.net.link_state, net::LINK_IDLE);
}

TEST(KeeperTest, SigningInOpensTheLinkThatFrameAndSigningOutClosesItTheNext) {
    KeeperRig rig;
    EXPECT_EQ(rig.frame(), KeeperStep::Open);
    ASSERT_EQ(rig.calls, std::vector<std::string>{std::string("open ") + SERVER});
    EXPECT_TRUE(rig.net.keep_open);
    // The retry time is set at the opening, not at a loss, so it also spaces openings whose link
    // never comes up.
    EXPECT_EQ(rig.net.retry_at, rig.now + KEEPER_WAIT_SECS);
    EXPECT_EQ(rig.net.rules.config.token, rig.token);
    EXPECT_EQ(rig.net.rules.config.name, "Zé");
    EXPECT_EQ(rig.net.link_state, net::LINK_CONNECTING);
    rig.welcome();
    rig.frames_until(rig.now + 5.0);
    EXPECT_EQ(rig.calls.size(), 1u);

    rig.token.reset();
    // One sixtieth of a second is far less than the wait between openings, so this shows that a
    // close does not wait for `retry_at`.
    rig.now += 1.0 / 60.0;
    EXPECT_EQ(rig.frame(), KeeperStep::Close);
    EXPECT_EQ(rig.calls.back(), "close");
    EXPECT_EQ(rig.net.link_state, net::LINK_IDLE);
    rig.frames_until(rig.now + 100.0);
    EXPECT_EQ(rig.opens(), 1);
}

// The keeper over the real pump, a frame every 1/60 s: a server that welcomes and drops at once
// may have both reach the game in one frame, and the link still waits its short retry.
TEST(KeeperTest, ALinkLostRightAfterItsWelcomeOpensAgainOnlyAfterItsShortRetry) {
    constexpr double FRAME = 1.0 / 60.0;
    // The first pass pumps the welcome and the close together, the second gives each its own
    // frame. Both must end in the same state with the same events.
    for (const bool one_frame : {true, false}) {
        SCOPED_TRACE(one_frame ? "one frame" : "two frames");
        net::Net net;
        std::optional<net::testing::FakeWorker> worker;
        int opens = 0;
        LinkOps ops;
        ops.start = [&](net::Net& n, uint8_t state) {
            ++opens;
            // Each opening replaces the fake worker, so `worker` speaks for the newest link. It is
            // empty until the first frame has opened one.
            worker.emplace(net::testing::attach_fake_worker(n, state));
            // The address the real start would record, so that the Hello may carry the token.
            if (auto parsed = dunavrel_protocol::parse_address(n.server_url))
                n.rules.target = *parsed;
        };
        const std::optional<std::string> token = "tok-1";
        const KeeperAccount account{SERVER, token};
        double now = 100.0;
        std::vector<net::NetEvent> told;
        const auto frame = [&] {
            // The order within a frame matters: the clock moves, the pump takes in what the worker
            // sent, then the keeper decides on the state the pump left. A loss is thus seen by the
            // keeper in its own frame.
            now += FRAME;
            for (net::NetEvent& e : net::testing::pump_at(net, now)) told.push_back(std::move(e));
            apply_keeper_step(net, keeper_step(net, account, now), account, "Zé", now, ops);
        };
        frame();
        ASSERT_EQ(opens, 1);
        worker->connected();
        frame();
        worker->frame(net::testing::welcome());
        if (!one_frame) frame();
        worker->closed();
        frame();
        // The close is pumped in the frame just run, so `now` is the very time from which the
        // short retry counts.
        const double lost = now;
        EXPECT_EQ(told, std::vector<net::NetEvent>{net::NetEvent{net::NetEvent::Welcome{}}})
            << "the menus hear the welcome and nothing of the keeper's loss";
        EXPECT_EQ(net.link_state, net::LINK_IDLE);
        EXPECT_FALSE(net.last_error);
        const double retry = net.retry_at;
        // Only the window is checked, at least 3 and under 7 seconds after the loss. The exact
        // time is read from the record and used below.
        EXPECT_GE(retry, lost + 3.0);
        EXPECT_LT(retry, lost + 7.0);
        while (now + FRAME < retry) frame();
        EXPECT_EQ(opens, 1) << "no opening before the retry time";
        // The loop stopped because one more frame would reach `retry`, so this is the first frame
        // at or past it.
        frame();
        EXPECT_EQ(opens, 2) << "the first frame at the retry time opens again";
        EXPECT_EQ(net.link_state, net::LINK_CONNECTING);
    }
}

TEST(KeeperTest, AWorkerThatDoesNotStartLeavesTheLinkDown) {
    KeeperRig rig;
    LinkOps ops = rig.ops();
    // A start that does nothing stands for a worker that could not be started: the record must not
    // be left as connecting.
    ops.start = [](net::Net&, uint8_t state) { (void)state; };
    const KeeperAccount account{rig.server, rig.token};
    apply_keeper_step(rig.net, KeeperStep::Open, account, "Zé", rig.now, ops);
    EXPECT_EQ(rig.net.link_state, net::LINK_IDLE);
    // The failed opening still set the retry time, so the keeper does not try again every frame.
    // It stays at 101.0 and opens at exactly the retry time, which counts as passed.
    EXPECT_EQ(keeper_step(rig.net, account, rig.now + 1.0), KeeperStep::Stay);
    EXPECT_EQ(keeper_step(rig.net, account, rig.now + KEEPER_WAIT_SECS), KeeperStep::Open);
}

TEST(KeeperTest, ANewAddressOrAccountClosesAtOnceAndReopensThirtySecondsAfterTheLastOpening) {
    struct Case {
        const char* name;
        void (*change)(KeeperRig&);
    };
    const Case cases[] = {
        {"address", [](KeeperRig& r) { r.server = OTHER_SERVER; }},
        {"account", [](KeeperRig& r) { r.token = "tok-2"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeeperRig rig;
        (void)rig.frame();
        // The wait runs from this opening at 100.0, not from the close at 110.0: the new link is
        // due at 130.0.
        const double opened = rig.now;
        rig.welcome();
        rig.now += 10.0;
        c.change(rig);
        EXPECT_EQ(rig.frame(), KeeperStep::Close);
        EXPECT_EQ(rig.net.link_state, net::LINK_IDLE);
        // Steps of 0.1 gather rounding error, so the limits keep clear of the 30 seconds: the last
        // frame here stays short of 130.0, and the next call runs on to at least 130.05.
        rig.frames_until(opened + 29.9, 0.1);
        EXPECT_EQ(rig.opens(), 1);
        rig.frames_until(opened + 30.05, 0.1);
        ASSERT_EQ(rig.opens(), 2);
        EXPECT_EQ(rig.calls.back(), "open " + rig.server);
        EXPECT_EQ(rig.net.rules.config.token, rig.token);
    }
}

TEST(KeeperTest, ALinkUpWithoutTheServersWelcomeIsClosedAndReopenedAtThirtySeconds) {
    KeeperRig rig;
    (void)rig.frame();
    const double opened = rig.now;
    rig.net.link_state = net::LINK_OPEN;  // up, but the server has not named the player
    rig.frames_until(opened + 29.5);
    EXPECT_EQ(rig.opens(), 1);
    // Just one frame runs here, at 130.0, and it has to bring the second opening. The list then
    // shows that the old link was closed before the new one was opened.
    rig.frames_until(opened + 30.0);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{std::string("open ") + SERVER, "close",
                                                   std::string("open ") + SERVER}));
    EXPECT_EQ(rig.net.retry_at, opened + 30.0 + KEEPER_WAIT_SECS);
}

TEST(KeeperTest, ALinkClosedBecauseTheSessionOpenedElsewhereStaysClosedUntilThePlayerGoesOnline) {
    KeeperRig rig;
    (void)rig.frame();
    rig.welcome();
    std::vector<net::NetEvent> events;
    // `lose_server_link` is given no time, so the record's own clock is first brought to the
    // rig's.
    rig.net.now = rig.now;
    net::lose_server_link(
        rig.net, {dunavrel_protocol::DisconnectKind::Closed, {}, dunavrel_protocol::CloseCode{3}},
        events);
    EXPECT_TRUE(rig.net.no_auto_reconnect);
    EXPECT_TRUE(events.empty()) << "a keeper link's loss outside rooms is not reported";
    // Five minutes is far beyond the retry times checked in the other tests, so it is the flag and
    // not the clock that holds the link closed.
    rig.frames_until(rig.now + 300.0);
    EXPECT_EQ(rig.opens(), 1);
    // Going online clears both flags; the link that opens then is the player's, not the keeper's.
    rig.net.no_auto_reconnect = false;
    rig.net.keep_open = false;
    rig.now += 1.0;
    EXPECT_EQ(rig.frame(), KeeperStep::Open);
}

TEST(KeeperTest, ALostLinkIsReopenedOnceItsRetryTimeHasPassed) {
    KeeperRig rig;
    (void)rig.frame();
    rig.welcome();
    // The loss comes at 140.0, after the retry time set at the opening has passed. The loss must
    // set a new one, or the next frame would open at once.
    rig.now += 40.0;
    rig.net.now = rig.now;
    std::vector<net::NetEvent> events;
    net::lose_server_link(rig.net, {dunavrel_protocol::DisconnectKind::Lost}, events);
    const double retry = rig.net.retry_at;
    EXPECT_GE(retry, rig.now + 30.0);
    EXPECT_LT(retry, rig.now + 34.0);
    rig.frames_until(retry - 0.2, 0.1);
    EXPECT_EQ(rig.opens(), 1);
    rig.frames_until(retry + 0.1, 0.1);
    EXPECT_EQ(rig.opens(), 2);
}

TEST(KeeperTest, InARoomNothingIsOpenedClosedOrReopenedWhoeverOpenedTheLink) {
    for (const bool keeper_link : {true, false}) {
        SCOPED_TRACE(keeper_link);
        KeeperRig rig;
        // The rig is signed in and has no link, which outside a room would open one on the first
        // frame.
        rig.enter_room();
        rig.frames_until(rig.now + 60.0);
        EXPECT_TRUE(rig.calls.empty()) << "no link opens for a player in a room";
        rig.net.link_state = net::LINK_OPEN;
        rig.net.keep_open = keeper_link;
        // Each of these three changes closes a keeper link outside a room. Together they show that
        // being in a room comes before all of them.
        rig.token.reset();             // signed out,
        rig.server = OTHER_SERVER;     // another server,
        rig.net.welcome_text.reset();  // never named
        rig.frames_until(rig.now + 60.0);
        EXPECT_TRUE(rig.calls.empty());
        EXPECT_EQ(rig.net.link_state, net::LINK_OPEN);
    }
}

TEST(KeeperTest, ARoomsLinkIsLeftAloneAfterTheRoomIsLeft) {
    KeeperRig rig;
    // The player went online for a room: that link is not the keeper's.
    rig.net.link_state = net::LINK_OPEN;
    rig.net.keep_open = false;
    rig.net.server_url = OTHER_SERVER;
    // Address and token both differ from the rig's account, so once the room is gone only
    // `keep_open` being false protects this link from the keeper.
    rig.net.rules.config.token = "tok-other";
    rig.enter_room();
    rig.frames_until(rig.now + 5.0);
    rig.net.rules.room.reset();
    rig.frames_until(rig.now + 120.0);
    EXPECT_TRUE(rig.calls.empty());
    EXPECT_EQ(rig.net.link_state, net::LINK_OPEN);
}

TEST(KeeperTest, EveryApplicationStateKeepsTheLinkAsTheMenuDoes) {
    using common::AppState;
    for (const AppState state :
         {AppState::Menu, AppState::InMatch, AppState::CampaignMap, AppState::Editor}) {
        SCOPED_TRACE(static_cast<int>(state));
        testing::WorldRig rig;
        rig.set_state(state);
        // Nothing listens there: the worker starts and fails on its own thread later.
        rig.settings().server_url =
            "127.0.0.1:" + std::to_string(dunavrel_stand_in::refusing_port());
        rig.settings().account_token = "tok-1";
        // Runs the real system once, as a single frame would, with the net module's own start and
        // close in place of the fakes.
        rig.world().run_system_cached<&keep_server_link>();
        const net::Net& net = rig.world().resource<net::Net>();
        EXPECT_TRUE(net.keep_open);
        EXPECT_EQ(net.link_state, net::LINK_CONNECTING);
        EXPECT_TRUE(net.link.has_value());
        // The setting holds a bare host and port; the link records the full form, with scheme and
        // path.
        EXPECT_EQ(net.server_url, "ws://" + rig.settings().server_url + "/ws");
        EXPECT_EQ(net.rules.config.name, "Jogador") << "no account loaded, no welcome";

        rig.settings().account_token.reset();
        rig.world().run_system_cached<&keep_server_link>();
        EXPECT_EQ(rig.world().resource<net::Net>().link_state, net::LINK_IDLE);
        EXPECT_FALSE(rig.world().resource<net::Net>().link.has_value());
    }
}

}  // namespace
}  // namespace dunavrel_client::online_menu
