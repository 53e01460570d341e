// A host game and a pad game on the stand-in's relay over loopback: the pad joins by the code
// the host shows, and its arrow keys become the host's second player's input.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/pad_host/pad_host.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/match_driver.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::pad_host {
namespace {

namespace engine = dunavrel_engine;
using testing::DriverOptions;
using testing::MatchDriver;

// Steps both games until `done` holds, at most ten seconds of wall time.
bool run_until(MatchDriver& host, MatchDriver& pad, const std::function<bool()>& done) {
    // A steady clock keeps the limit right when the system time is adjusted. The deadline is
    // looked at between rounds, so a slow frame can overrun it a little.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        // Both games step before the check, so a condition may compare state on either side. The
        // check may also have side effects: the first wait below copies the join code out of the
        // host's status.
        host.frame();
        pad.frame();
        if (done()) return true;
        // Wait for the relay rather than spin: a link's next event, briefly.
        if (const auto& link = host.world().resource<remote_pad::RemotePads>().link)
            (void)link->wait(std::chrono::milliseconds(5));
    }
    return false;
}

// Sends a press and a release per character, all queued at once, for the next frame to read in
// order. The character travels in the logical key, not in the key code.
void type(MatchDriver& driver, const std::string& text) {
    for (const char c : text) {
        engine::input::KeyboardInput event;
        event.key_code = engine::input::KeyCode::F9;  // bound to nothing
        event.logical_key = engine::input::LogicalKey::character(std::string(1, c));
        driver.world().send(event);
        // The same event goes out again as the release, its logical key emptied so that the
        // character is carried by the press alone.
        event.state = engine::input::ButtonState::Released;
        event.logical_key = {};
        driver.world().send(event);
    }
}

TEST(PadHostEndToEnd, APadJoinsByCodeAndSteersTheSecondPlayer) {
    dunavrel_stand_in::PadRelayOptions relay_options;
    // The relay hands out slot 1 first, hence slots[1] and players[1] in the checks below.
    relay_options.first_slot = 1;
    auto relay = std::make_shared<dunavrel_stand_in::PadRelay>(relay_options);
    dunavrel_stand_in::Options stand_in_options;
    stand_in_options.pad_relay = relay;
    dunavrel_stand_in::StandIn stand_in(stand_in_options);
    const std::string server = "ws://127.0.0.1:" + std::to_string(stand_in.port()) + "/ws";

    // One human and no bots, so the second player of the match can come only from the pad joining:
    // slot 1 needs two humans.
    session::MatchSetup setup;
    setup.humans = 1;
    setup.bots = 0;
    MatchDriver host(DriverOptions{{}, false, setup});
    host.app.add_plugins<&plugin>();
    MatchDriver pad(DriverOptions{});
    pad.app.add_plugins<&plugin>();
    host.frame();
    pad.frame();

    EXPECT_EQ(menu::open_phone_pads(host.world(), server), 1);
    std::string code;
    ASSERT_TRUE(run_until(host, pad, [&] {
        const auto* hosted = std::get_if<remote_pad::StatusHosted>(
            &host.world().resource<remote_pad::RemotePads>().status);
        // The code is known only once the relay has answered, so it is captured in the same frame
        // that ends the wait.
        if (hosted != nullptr) code = hosted->code;
        return hosted != nullptr;
    }));

    // The pad game has settings of its own and must be pointed at the host's relay before its
    // controller starts.
    pad.world().resource_mut<settings::Settings>()->server_url = server;
    start_local_controller(pad.world());
    // Typed after the controller has started: keys sent while it is off are not read later.
    type(pad, code);
    // Waits for both ends, since the pad and the host learn of the join through separate messages
    // and perhaps in different frames.
    ASSERT_TRUE(run_until(host, pad, [&] {
        return std::holds_alternative<remote_pad::ControllerJoined>(
                   pad.world().resource<remote_pad::LocalController>().status) &&
               host.world().resource<remote_pad::RemotePads>().slots[1].connected;
    }));
    EXPECT_EQ(host.world().resource<session::MatchSetup>().humans, 2) << "room for the phone";
    // The pairing modal closes; the joined pad stays.
    remote_pad::stop_accepting_pads(*host.world().resource_mut<remote_pad::RemotePads>());

    // Must follow the end of the pairing: while the modal is open the published ui is "menu", and
    // the wait below for "match" would time out.
    host.start_match();
    ASSERT_TRUE(run_until(host, pad, [&] {
        const auto& status = pad.world().resource<remote_pad::LocalController>().status;
        const auto* joined = std::get_if<remote_pad::ControllerJoined>(&status);
        return joined != nullptr && joined->ui == "match" && joined->active;
    })) << "the host publishes its match";
    ASSERT_NE(host.match(), nullptr);
    ASSERT_GE(host.match()->game.players.size(), 2u);
    // A reference, so the last check reads current positions, while the two pairs below are copies
    // taken before a key is pressed.
    const auto& players = host.match()->game.players;
    const auto start = std::pair{players[1].x, players[1].y};
    const auto first = std::pair{players[0].x, players[0].y};
    // Player 2 starts in the far corner, walled to its right and below: up and to the left.
    pad.press(engine::input::KeyCode::ArrowLeft);
    pad.press(engine::input::KeyCode::ArrowUp);
    EXPECT_TRUE(run_until(host, pad, [&] {
        // 5 is binary 0101: one direction bit for each of the two arrows.
        return host.world().resource<remote_pad::RemotePads>().slots[1].held == 5;
    })) << "the pad's arrows reach the host's slot 1";
    const auto inputs = input::pack_local_inputs(host.world(), 2);
    ASSERT_EQ(inputs.size(), 2u);
    // The mask keeps the four direction bits, so a button held in a higher bit could not disturb
    // the comparison.
    EXPECT_EQ(inputs[1] & 15, 5) << "and player 2's input byte";
    EXPECT_EQ(inputs[0] & 15, 0);
    EXPECT_TRUE(run_until(host, pad, [&] {
        const auto& p = host.match()->game.players[1];
        return std::pair{p.x, p.y} != start;
    })) << "player 2 walks once the countdown is over";
    // Parentheses rather than braces: the preprocessor would split the macro's arguments at a
    // comma inside braces.
    EXPECT_EQ(std::pair(players[0].x, players[0].y), first) << "player 1 stays where it stood";
}

}  // namespace
}  // namespace dunavrel_client::pad_host
