// The pump over a fake worker and a test clock: the ping, the endings by link state and close
// code, the resume schedule, resumed and lost seats, and the keeper's quiet errors.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "client/tests/link/net/pump_support.hpp"
#include "client/tests/support/log_capture.hpp"

namespace dunavrel_client::net {
namespace {

using dunavrel_protocol::CloseCode;
using dunavrel_protocol::DisconnectKind;
using dunavrel_protocol::ServerError;
using dunavrel_protocol::ServerErrorKind;
using testing::FakeWorker;
using testing::open_session;
using testing::pump_at;

// Drives the pump with no socket and no real time. A `FakeWorker` holds the far ends of the link's
// two channels, so a test queues worker events, and the next `pump_at` handles them in order at
// whatever `now` it is given. The tests then compare three things: the events the pump returned,
// the fields left in `net`, and the frames read back with `sent()`. Nothing happens between pumps,
// so a test that forgets to pump sees the old state.
NetEvent ended(DisconnectReason reason) {
    return NetEvent{NetEvent::Ended{reason}};
}

// The stamp is back-dated so that a pump at the same `now` measures `rtt_ms`: at 20.0 s with 120
// ms it is 20000 - 120 = 19880. The subtraction is unsigned, so `rtt_ms` must not exceed `now` in
// milliseconds.
ServerMsg pong(double now, uint32_t rtt_ms) {
    return ServerMsg{ServerMsg::Pong{static_cast<uint64_t>(now * 1000.0) - rtt_ms}};
}

// The steps build on one another in the same `net`. After the third, nine samples have come in
// (120, 80 and seven of 200): 120 has fallen out and 80 is the oldest of the eight left. One more
// 200 pushes the 80 out, and the ping jumps to 200.
TEST(Pump, ThePingIsTheSmallestOfTheLastEightRoundTrips) {
    Net net;
    FakeWorker worker = open_session(net, 10.0, false);
    const struct {
        std::vector<uint32_t> rtts;
        uint32_t ping;
    } steps[] = {
        {{120}, 120},
        {{80}, 80},
        {{200, 200, 200, 200, 200, 200, 200}, 80},  // 80 still among the last eight
        {{200}, 200},
    };
    double now = 20.0;
    for (const auto& s : steps) {
        for (const uint32_t rtt : s.rtts) worker.frame(pong(now, rtt));
        // A pong only feeds the samples; the game gets no event for it.
        EXPECT_TRUE(pump_at(net, now).empty());
        EXPECT_EQ(ping_ms(net), s.ping);
        now += 1.0;
    }
    // Ten pongs went in, so the window really drops old samples instead of growing.
    EXPECT_EQ(ping_samples(net).size(), 8u);
}

TEST(Pump, KeepAlivesGoOutOnceASecondWhileTheSessionIsOpen) {
    Net net;
    FakeWorker worker = open_session(net, 10.0, false);
    std::vector<uint64_t> sent_ms;
    // `open_session` has already read the frames sent at 10.0, so the list starts with the next
    // keep-alive. Quarter seconds are exact in a double, so the clock lands on 11.0 and 12.0
    // precisely; the last pass is at 12.75, short of a third one.
    for (double now = 10.25; now < 13.0; now += 0.25) {
        (void)pump_at(net, now);
        for (const ClientMsg& m : worker.sent())
            if (const auto* k = std::get_if<ClientMsg::KeepAlive>(&m.value))
                sent_ms.push_back(k->ms);
    }
    EXPECT_EQ(sent_ms, (std::vector<uint64_t>{11000, 12000}));
}

TEST(Pump, TheEndOfALinkByItsStateAndCloseCode) {
    const struct {
        std::string name;
        uint8_t state;  // 1 connecting, 2 open
        bool in_room;
        // The code of a Closing frame sent ahead of the end; empty means the link just drops.
        std::optional<uint8_t> close;
        std::vector<NetEvent> events;
        uint8_t state_after;
        // Bounds on `retry_at`, a range since the delay is not one fixed value: 53 to 57 is a wait
        // of 3 to 7 s after the loss, 80 to 84 one of 30 to 34 s. Rows that end in the resuming
        // state leave them at 0, because those check `next_attempt_at` instead.
        double retry_from, retry_below;  // after the loss at 50 s
        bool no_auto_reconnect;
    } cases[] = {
        {"connecting", 1, false, {}, {ended({DisconnectKind::Unreachable})}, 0, 80, 84, false},
        {"open, no room", 2, false, {}, {ended({DisconnectKind::Lost})}, 0, 53, 57, false},
        {"open in a room", 2, true, {}, {NetEvent{NetEvent::Reconnecting{}}}, 3, 0, 0, false},
        {"code 3 in a room",
         2,
         true,
         3,
         {ended({DisconnectKind::Closed, {}, CloseCode{3}})},
         0,
         80,
         84,
         true},
        {"code 4 in a room", 2, true, 4, {NetEvent{NetEvent::Reconnecting{}}}, 3, 0, 0, false},
        {"code 1, no room",
         2,
         false,
         1,
         {ended({DisconnectKind::Closed, {}, CloseCode{1}})},
         0,
         53,
         57,
         false},
        {"code 2 in a room",
         2,
         true,
         2,
         {ended({DisconnectKind::Closed, {}, CloseCode{2}})},
         0,
         80,
         84,
         false},
    };
    for (const auto& c : cases) {
        Net net;
        // A connecting row gets a bare link that was never welcomed; an open row goes through the
        // whole welcome, and gets a room if it asks for one.
        FakeWorker worker = c.state == LINK_OPEN ? open_session(net, 40.0, c.in_room)
                                                 : testing::attach_fake_worker(net, c.state);
        // The code has to be queued before the end. With no code known when the link closes, the
        // same loss is reported as `Lost`, as in the "open, no room" row.
        if (c.close) worker.frame(ServerMsg{ServerMsg::Closing{CloseCode{*c.close}}});
        worker.closed();
        EXPECT_EQ(pump_at(net, 50.0), c.events) << c.name;
        EXPECT_FALSE(net.link) << c.name;
        EXPECT_FALSE(net.link_up) << c.name;
        EXPECT_EQ(net.link_state, c.state_after) << c.name;
        EXPECT_EQ(net.no_auto_reconnect, c.no_auto_reconnect) << c.name;
        // While resuming, the session is not over: the room is kept, no error is set, and the
        // first attempt is due half a second after the loss, 50.0 + 0.5.
        if (c.state_after == LINK_RESUMING) {
            EXPECT_TRUE(room(net)) << c.name;
            EXPECT_EQ(net.lost_at, 50.0) << c.name;
            EXPECT_EQ(net.next_attempt_at, 50.5) << c.name;
            EXPECT_FALSE(net.last_error) << c.name;
        } else {
            EXPECT_GE(net.retry_at, c.retry_from) << c.name;
            EXPECT_LT(net.retry_at, c.retry_below) << c.name;
            EXPECT_FALSE(room(net)) << c.name;
            // `back()` on an empty list is undefined, so a row that ends the session must list at
            // least one event, the last of them `Ended`.
            ASSERT_FALSE(c.events.empty());
            EXPECT_EQ(net.last_error, std::get<NetEvent::Ended>(c.events.back().value).reason)
                << c.name;
        }
    }
}

// A server that welcomes and drops at once may have both reach the game in one frame: the
// game must end up where the same two in two frames leave it.
TEST(Pump, AWelcomeAndTheEndInOneFrameLeaveWhatTheyLeaveInTwo) {
    const struct {
        std::string name;
        // Sets `keep_open`. A keeper that loses its link outside a room gets no `Ended` event and
        // no error, while a player's link gets both; in a room the two behave alike and resume.
        bool keeper;
        bool in_room;
        std::vector<NetEvent> events;
        uint8_t state_after;
        // True when the link ends idle and `retry_at` holds the next try; false when the seat is
        // being resumed and `next_attempt_at` does.
        bool short_retry;
    } cases[] = {
        {"keeper, no room", true, false, {NetEvent{NetEvent::Welcome{}}}, LINK_IDLE, true},
        {"player, no room",
         false,
         false,
         {NetEvent{NetEvent::Welcome{}}, ended({DisconnectKind::Lost})},
         LINK_IDLE,
         true},
        {"keeper in a room",
         true,
         true,
         {NetEvent{NetEvent::Welcome{}}, NetEvent{NetEvent::RoomUpdate{}},
          NetEvent{NetEvent::Reconnecting{}}},
         LINK_RESUMING,
         false},
    };
    for (const auto& c : cases) {
        for (const bool one_frame : {true, false}) {
            const std::string name = c.name + (one_frame ? ", one frame" : ", two frames");
            Net net;
            net.keep_open = c.keeper;
            net.rules.config.name = "Ana";
            FakeWorker worker = testing::attach_fake_worker(net, LINK_CONNECTING);
            // The connection is pumped on its own at 49.9, so the two runs differ only in whether
            // the welcome and the end share a pump.
            worker.connected();
            (void)pump_at(net, 49.9);
            worker.frame(testing::welcome());
            if (c.in_room) worker.frame(testing::room_message());
            std::vector<NetEvent> events;
            if (!one_frame) {
                // Pumping here puts the welcome in a frame of its own, 20 ms before the end.
                // `welcome_text` is then set, and the drop must clear it again, which the
                // short-retry branch checks for both runs.
                events = pump_at(net, 49.98);
                EXPECT_EQ(net.welcome_text, std::optional<std::string>("Ana")) << name;
            }
            worker.closed();
            // Appended to what the first pump returned, so both runs are held against one list.
            for (NetEvent& e : pump_at(net, 50.0)) events.push_back(std::move(e));
            // The room's own contents are not what this compares.
            for (NetEvent& e : events)
                if (auto* update = std::get_if<NetEvent::RoomUpdate>(&e.value)) *update = {};
            EXPECT_EQ(events, c.events) << name;
            EXPECT_FALSE(net.link) << name;
            EXPECT_FALSE(net.link_up) << name;
            EXPECT_EQ(net.link_state, c.state_after) << name;
            EXPECT_EQ(net.rules.account, (std::pair<int64_t, std::string>{5, "Ana"}))
                << name << ": the account the server named stays";
            if (c.short_retry) {
                EXPECT_GE(net.retry_at, 53.0) << name;
                EXPECT_LT(net.retry_at, 57.0) << name;
                EXPECT_FALSE(net.welcome_text) << name;
            } else {
                EXPECT_EQ(net.next_attempt_at, 50.5) << name;
            }
            // Neither keeper row leaves an error, for different reasons: without a room the drop
            // is silent, and in a room the session is still being resumed.
            EXPECT_EQ(net.last_error.has_value(), !c.keeper) << name;
        }
    }
}

// The loss is at 100.0 and the attempts at 100.5, 103.25, 104.25 and so on, one a second up to
// 159.25. The next falls due at 160.25, which is 60.25 s after the loss, so the pump gives up
// instead of trying.
TEST(Pump, ADropInARoomIsResumedOnScheduleUntilItGivesUp) {
    dunavrel_client::testing::LogCapture log("dunavrel_client::net");
    Net net;
    FakeWorker worker = open_session(net, 90.0, true);
    net.server_url = "no address";  // every attempt fails to start
    worker.closed();
    ASSERT_EQ(pump_at(net, 100.0), (std::vector<NetEvent>{NetEvent{NetEvent::Reconnecting{}}}));

    std::vector<double> attempts;
    double gave_up_at = 0.0;
    std::vector<NetEvent> events;
    // Lives outside the loop so that the worker attached at 101.5 still holds its channel ends
    // when it is closed at 103.25.
    std::optional<FakeWorker> attempt;
    // Runs to 162.0 at the latest, past the expected end at 160.25, so a schedule that never gives
    // up fails the checks instead of hanging.
    for (int quarter = 1; quarter <= 4 * 62; ++quarter) {
        const double now = 100.0 + 0.25 * quarter;
        // One attempt at 101.5 stands in for a worker that ends only at 103.25.
        if (now == 101.5) attempt = testing::attach_fake_worker(net, LINK_RESUMING);
        if (now == 103.25) attempt->closed();
        // No attempt gets far enough to leave a worker to look at, so a start is recognised by the
        // pump moving `next_attempt_at`. At 101.5 the attached link is in the way, the time stays
        // put, and no attempt is counted until that worker ends.
        const double due = net.next_attempt_at;
        auto got = pump_at(net, now);
        events.insert(events.end(), got.begin(), got.end());
        if (net.next_attempt_at != due) attempts.push_back(now);
        if (net.link_state != LINK_RESUMING) {
            gave_up_at = now;
            break;
        }
    }
    // Guards the indexing below.
    ASSERT_GE(attempts.size(), 4u);
    EXPECT_EQ(attempts[0], 100.5);
    EXPECT_EQ(attempts[1], 103.25);  // the held worker ended; over 1 s since the last start
    EXPECT_EQ(attempts[2], 104.25);
    EXPECT_EQ(attempts.back(), 159.25);
    EXPECT_EQ(gave_up_at, 160.25);  // the first attempt due more than 60 s after the loss
    // The failed attempts add no events of their own; the only one after `Reconnecting` is the
    // final `Lost`.
    EXPECT_EQ(events, (std::vector<NetEvent>{ended({DisconnectKind::Lost})}));
    EXPECT_EQ(net.link_state, LINK_IDLE);
    EXPECT_FALSE(room(net));
    EXPECT_EQ(net.last_error, (DisconnectReason{DisconnectKind::Lost}));
}

// Back in after a drop: the Hello asks for the session, the welcome answers with the seat.
struct Resume {
    Net net;
    FakeWorker attempt;
    std::vector<ClientMsg> hello;

    // Opens a session in a room at 10.0, loses it at 20.0 and attaches the worker of a resume
    // attempt. `Connected` is queued but not pumped, so the caller adds the welcome it wants and
    // one pump handles both.
    static Resume after_drop() {
        Net net;
        FakeWorker worker = open_session(net, 10.0, true);
        worker.closed();
        (void)pump_at(net, 20.0);
        // Sent while down: kept in order, the input and the keep-alive dropped.
        send_to_server(net, ClientMsg{ClientMsg::SetReady{true}});
        send_to_server(net, ClientMsg{ClientMsg::Input{1, 5}});
        send_to_server(net, ClientMsg{ClientMsg::KeepAlive{9}});
        send_to_server(net, ClientMsg{ClientMsg::LeaveRoom{}});
        FakeWorker attempt = testing::attach_fake_worker(net, LINK_RESUMING);
        attempt.connected();
        return Resume{std::move(net), std::move(attempt), {}};
    }
};

TEST(Pump, AResumedWelcomeKeepsTheSeatAndSendsWhatWaited) {
    Resume r = Resume::after_drop();
    r.attempt.frame(testing::welcome(true));
    EXPECT_EQ(pump_at(r.net, 20.6), (std::vector<NetEvent>{NetEvent{NetEvent::Resumed{}}}));
    const auto sent = r.attempt.sent();
    // The order matters: the Hello must come first to claim the session, then the two messages
    // that waited, oldest first, then a fresh keep-alive. The one queued while down, stamped 9, is
    // not among the waiting messages.
    ASSERT_EQ(sent.size(), 4u);
    const auto& hello = std::get<ClientMsg::Hello>(sent[0].value);
    // The key from the first welcome is what identifies the seat to the server.
    EXPECT_EQ(hello.resume, testing::SESSION_KEY);
    EXPECT_EQ(hello.name, "Ana");
    EXPECT_EQ(sent[1], (ClientMsg{ClientMsg::SetReady{true}}));
    EXPECT_EQ(sent[2], (ClientMsg{ClientMsg::LeaveRoom{}}));
    EXPECT_TRUE(std::holds_alternative<ClientMsg::KeepAlive>(sent[3].value));
    EXPECT_EQ(r.net.link_state, LINK_OPEN);
    EXPECT_TRUE(r.net.link_up);
    // Sending the waiting `LeaveRoom` does not clear the room on the client.
    EXPECT_TRUE(room(r.net));
    EXPECT_TRUE(pending(r.net).empty());
}

// The server answered with a new session, so the room is gone and `SeatLost` is the only event,
// with no `Welcome` beside it. The link itself is good and stays open and up.
TEST(Pump, AWelcomeThatDidNotResumeLosesTheSeat) {
    Resume r = Resume::after_drop();
    r.attempt.frame(testing::welcome(false));
    EXPECT_EQ(pump_at(r.net, 20.6), (std::vector<NetEvent>{ended({DisconnectKind::SeatLost})}));
    EXPECT_FALSE(room(r.net));
    EXPECT_FALSE(in_match(r.net));
    EXPECT_EQ(r.net.last_error, (DisconnectReason{DisconnectKind::SeatLost}));
    EXPECT_EQ(r.net.link_state, LINK_OPEN);
    EXPECT_TRUE(r.net.link_up);
}

TEST(Pump, ServerErrorsEndTheSessionExceptTheKeepersUnavailable) {
    const ServerError unavailable{ServerErrorKind::Unavailable};
    const ServerError full{ServerErrorKind::RoomFull};
    // An error is swallowed only when all three conditions hold: a keeper, no room, and
    // `Unavailable`. Each later row breaks one of them and must end the session.
    const struct {
        std::string name;
        bool keeper;
        bool in_room;
        ServerError error;
        bool ends;
    } cases[] = {
        {"keeper, no room, unavailable", true, false, unavailable, false},
        {"keeper in a room, unavailable", true, true, unavailable, true},
        {"player's link, unavailable", false, false, unavailable, true},
        {"keeper, no room, room full", true, false, full, true},
    };
    for (const auto& c : cases) {
        Net net;
        FakeWorker worker = open_session(net, 1.0, c.in_room);
        net.keep_open = c.keeper;
        worker.frame(ServerMsg{ServerMsg::Error{c.error}});
        const auto events = pump_at(net, 1.5);
        const DisconnectReason reason{DisconnectKind::Server, c.error};
        if (c.ends) {
            EXPECT_EQ(events, (std::vector<NetEvent>{ended(reason)})) << c.name;
            EXPECT_EQ(net.last_error, reason) << c.name;
        } else {
            EXPECT_TRUE(events.empty()) << c.name;
            EXPECT_FALSE(net.last_error) << c.name;
        }
        // Even an error that ends the session leaves the link state open; the pump does not take
        // the link down for it.
        EXPECT_EQ(net.link_state, LINK_OPEN) << c.name;
    }
}

TEST(Pump, WithoutALinkThePumpDoesNothing) {
    Net net;
    // An open state with no link behind it shows that the pump goes by the link, not by
    // `link_state`. It returns before storing the time, so `net.now` stays 0.0 though 5.0 was
    // passed.
    net.link_state = LINK_OPEN;
    std::vector<NetEvent> events;
    EXPECT_FALSE(pump_server_messages(net, 5.0, events));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(net.now, 0.0);
}

// The first number tells the reason, and for server errors the kind of error. The second carries a
// detail where there is one, such as the 30 s of the cooldown or close code 3, and is 0 otherwise.
TEST(StatusCode, EachReasonHasItsCode) {
    ServerError cooldown{ServerErrorKind::QueueCooldown};
    cooldown.secs = 30;
    const struct {
        DisconnectReason reason;
        StatusCode code;
    } cases[] = {
        {{DisconnectKind::Server, {ServerErrorKind::RoomFull}}, {4, 0}},
        {{DisconnectKind::Server, cooldown}, {16, 30}},
        {{DisconnectKind::Unreachable}, {27, 0}},
        {{DisconnectKind::Lost}, {28, 0}},
        {{DisconnectKind::Closed, {}, CloseCode{3}}, {30, 3}},
        {{DisconnectKind::SeatLost}, {31, 0}},
        {{DisconnectKind::MapRejected}, {32, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(status_code(c.reason), c.code);
}

}  // namespace
}  // namespace dunavrel_client::net
