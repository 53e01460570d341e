// Online play against the loopback stand-in: a client app joins a room, the server starts the
// match and sends a full state and deltas of a campaign level the core steps, a member drops,
// and the server moves the client to another room. Real sockets; every wait is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "client/src/link/net/net.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::online {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using common::AppState;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;
using dunavrel_stand_in::GameRoom;
using dunavrel_stand_in::Step;

// Bounds each wait separately and in real time, not the test as a whole: a test with three waits
// may take up to three times this before it fails.
constexpr auto DEADLINE = std::chrono::seconds(10);

// A campaign level of two players from the program's own catalogue, past its countdown.
core::GameState campaign_level() {
    // Walks the catalogue in its own order and takes the first entry that has a level and starts
    // for two players. Entries that yield no game are passed over, so the tests depend on no
    // particular level. The phase is then set to playing by hand, which spares the tests from
    // stepping through the countdown.
    const auto campaign = core::program_campaign();
    const core::CampaignRun run =
        core::new_campaign_run(*campaign, core::Difficulty::Normal, false, 2);
    for (const auto& entry : core::campaign_catalog().levels) {
        if (!entry.level()) continue;
        if (auto game = core::start_campaign_level(campaign, run, entry.id(), 2, 0, 7)) {
            game->phase = core::MatchPhase::playing();
            return *game;
        }
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and a default state goes back to the caller.
    ADD_FAILURE() << "no campaign level starts";
    return {};
}

// The client: the link, its pump and online play over a headless app with a manual clock.
struct Client {
    // The message type and the UI resource are registered before the two plugins, and one frame
    // runs before the link is configured. The address and the name must be set before
    // start_server_link. The local variable may share its name with the namespace because C++
    // ignores variables when it looks up a name before "::".
    explicit Client(const std::string& address) {
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(AppState::Menu);
        app.add_message<audio::PlaySfx>();
        app.world().init_resource<online_ui::OnlineUi>();
        app.add_plugin(&net::plugin, "net");
        app.add_plugin(&plugin, "online");
        app.update();
        auto net = app.world().resource_mut<net::Net>();
        net->server_url = address;
        net->rules.config.name = "ana";
        net::start_server_link(*net, net::LINK_CONNECTING);
    }
    ~Client() { net::close_server_link(*app.world().resource_mut<net::Net>()); }
    // Frames until `done` holds, at most the deadline; whether it held.
    bool frames_until(const std::function<bool(engine::World&)>& done) {
        // A frame runs before each check, so a condition that already holds still costs one
        // update. The clock is read only between frames: the deadline does not cut short an update
        // that blocks.
        const auto until = std::chrono::steady_clock::now() + DEADLINE;
        while (std::chrono::steady_clock::now() < until) {
            app.update();
            if (done(app.world())) return true;
        }
        return false;
    }
    void send(ClientMsg msg) {
        net::send_to_server(*app.world().resource_mut<net::Net>(), std::move(msg));
    }
    engine::App app;
};

// Compares the code and not just the message type, because the first test's client joins two rooms
// and the join of SALA is already among the records when NOVA is looked for. Records without a
// decoded message are skipped.
bool sent_join(const std::vector<dunavrel_stand_in::Record>& records, const std::string& code) {
    for (const auto& r : records)
        if (r.msg)
            if (const auto* join = std::get_if<ClientMsg::JoinRoom>(&r.msg->value))
                if (join->code == code) return true;
    return false;
}

TEST(OnlineStandIn, JoinPlayADropAndAMoveToAnotherRoom) {
    GameRoom room("SALA");
    room.seat("ana", 0).seat("bia", 1).you("ana");
    ServerMsg::Welcome welcome;
    welcome.id = 1;
    // The room is sent twice, first in the lobby and then in play. The second view matters later:
    // a member's drop makes a notice only if the view before it was already in play.
    std::vector<Step> script = {dunavrel_stand_in::wait_for<ClientMsg::Hello>(),
                                dunavrel_stand_in::server_message(ServerMsg{welcome}),
                                dunavrel_stand_in::wait_for<ClientMsg::JoinRoom>(),
                                room.step(),
                                dunavrel_stand_in::match_started(0),
                                room.playing(true).step()};
    // The base tick is 100 and the last delta lands on 100 + 3 * 2 = 106, the tick the first wait
    // below looks for. Changing these arguments means changing that number too.
    for (Step& s : dunavrel_stand_in::full_then_deltas(campaign_level(), 100, 3, 2))
        script.push_back(std::move(s));
    // The Emote is a cue from the test. It holds back the drop until the match is on screen;
    // starting the match view empties the notices, so a drop that came earlier could be lost.
    script.push_back(dunavrel_stand_in::wait_for<ClientMsg::Emote>());
    // Changes the same room object as the steps above. A step holds the bytes of the view at the
    // time of the call, so the earlier ones still show bia connected.
    script.push_back(room.drop("bia").step());
    script.push_back(dunavrel_stand_in::wait_for<ClientMsg::Emote>());
    script.push_back(dunavrel_stand_in::move_to_room("NOVA"));
    dunavrel_stand_in::Options options;
    options.script = std::move(script);
    dunavrel_stand_in::StandIn stand_in(options);

    Client client(stand_in.game_address());
    client.send({ClientMsg::JoinRoom{"SALA"}});
    // The sync state may be absent and its ring empty on early frames, so both are checked before
    // back() is read. Waiting for tick 106 means that the full state and the deltas after it have
    // been taken in.
    ASSERT_TRUE(client.frames_until([](engine::World& w) {
        const auto* sync = w.get_resource<OnlineSync>();
        return w.resource<engine::State<AppState>>().get() == AppState::InMatch &&
               session::online_seat(w) != nullptr && sync != nullptr &&
               !sync->state.snapshots.empty() && sync->state.snapshots.back().tick == 106;
    })) << "the match on screen with the last delta";
    const engine::World& world = client.app.world();
    EXPECT_EQ(session::online_seat(world)->names,
              (std::vector<std::optional<std::string>>{"ana", "bia"}));
    EXPECT_TRUE(net::pending(*client.app.world().resource_mut<net::Net>()).empty());
    // A delta that does not fit its base makes the client ask for a full state, so the absence of
    // that request shows that tick 106 was reached by the deltas alone.
    for (const auto& r : stand_in.records()) {
        if (r.msg) {
            EXPECT_FALSE(std::holds_alternative<ClientMsg::RequestFullState>(r.msg->value));
        }
    }

    client.send({ClientMsg::Emote{"aceno"}});
    ASSERT_TRUE(client.frames_until(
        [](engine::World& w) { return !w.resource<OnlineNotices>().notices.empty(); }));
    const RoomNotice dropped = client.app.world().resource<OnlineNotices>().notices.front();
    EXPECT_EQ(dropped.kind, NoticeKind::Dropped);
    EXPECT_EQ(dropped.name, "bia");

    // The second cue lets the script go on to the move to NOVA, which takes the client out of the
    // match and back to the menu.
    client.send({ClientMsg::Emote{"aceno"}});
    ASSERT_TRUE(client.frames_until([](engine::World& w) {
        return w.resource<engine::State<AppState>>().get() == AppState::Menu;
    }));
    EXPECT_FALSE(client.app.world().contains_resource<OnlineSync>());
    // The join crosses a real socket and may be recorded after the client is back in the menu, so
    // the records are waited on and not just read once.
    EXPECT_TRUE(stand_in.wait_for([](const auto& records) { return sent_join(records, "NOVA"); }));
}

// A stand-in that answers keep-alives gives the client a ping; one that does not, none.
TEST(OnlineStandIn, AnsweredKeepAlivesGiveThePing) {
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "answered" : "unanswered");
        ServerMsg::Welcome welcome;
        welcome.id = 1;
        dunavrel_stand_in::Options options;
        // The last step waits for an Emote that the test sends only at the end, so the script does
        // not run out while the keep-alives are being counted.
        options.script = {dunavrel_stand_in::wait_for<ClientMsg::Hello>(),
                          dunavrel_stand_in::server_message(ServerMsg{welcome}),
                          dunavrel_stand_in::wait_for<ClientMsg::Emote>()};
        options.answer_keep_alives = answers;
        dunavrel_stand_in::StandIn stand_in(options);
        Client client(stand_in.game_address());
        // Three keep-alives go out, one a second of the client's clock.
        ASSERT_TRUE(client.frames_until([&](engine::World&) {
            // Both cases wait for three keep-alives to arrive, so the unanswered one has had the
            // same chances to get a ping.
            return std::ranges::count_if(
                       stand_in.records(), [](const dunavrel_stand_in::Record& r) {
                           return r.msg &&
                                  std::holds_alternative<ClientMsg::KeepAlive>(r.msg->value);
                       }) >= 3;
        }));
        if (answers) {
            EXPECT_TRUE(client.frames_until(
                [](engine::World& w) { return net::ping_ms(w.resource<net::Net>()).has_value(); }));
        } else {
            // An absence cannot be waited for, so a fixed 30 more frames run and the ping must
            // still be missing after them.
            for (int i = 0; i < 30; ++i) client.app.update();
            EXPECT_FALSE(net::ping_ms(client.app.world().resource<net::Net>()).has_value());
        }
        client.send({ClientMsg::Emote{"aceno"}});
    }
}

}  // namespace
}  // namespace dunavrel_client::online
