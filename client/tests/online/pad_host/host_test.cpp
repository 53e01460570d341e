// The host session on a test clock, its link driven by hand: the relay's messages into the
// slots, the join link, the setup's humans, the keep-alive and the reconnection after a loss.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/pad_host/pad_host.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_client::pad_host {
namespace {

using namespace remote_pad;

// A host session whose links are made here, their worker ends kept.
struct Host {
    RemotePads pads;
    // One end for each link made, oldest first. The last belongs to the newest link, and the
    // helpers below talk to that one.
    std::vector<std::shared_ptr<PadChannels>> ends;
    std::vector<std::string> started;  // the URLs asked for
    // The probe answers a fixed address, and the remembered result starts empty.
    LanAddress lan{[] { return std::optional<std::string>("192.168.1.7"); }, std::nullopt};
    double now = 0.0;

    // Starts where a session has been asked for but the relay has said nothing: a link is there,
    // the status is connecting, and there is no code or token yet.
    Host() {
        pads.server_address = "ws://127.0.0.1:8080/ws";
        pads.accepting = true;
        give_link();
        pads.status = StatusConnecting{};
    }
    void give_link() {
        auto [link, end] = PadLink::make();
        pads.link = std::move(link);
        ends.push_back(std::move(end));
    }
    // Once a step has started a new link, this is the new link's end; whatever was queued on the
    // old one stays behind.
    PadChannels& end() { return *ends.back(); }
    // Only queues the event; nothing reaches the slots until the next step. Several calls before
    // one step therefore arrive in the same frame, in the order of the calls.
    void relay(PadLinkEvent::Kind kind, std::string text = {}) {
        std::lock_guard lock(end().mutex);
        end().in.push_back(PadLinkEvent{kind, std::move(text)});
    }
    void says(std::string text) { relay(PadLinkEvent::Kind::Text, std::move(text)); }
    // Runs one frame at the given time in seconds. The frame carries no match setup, so tests
    // about the setup build their own frame and call pad_relay_step directly.
    void step(double at) {
        now = at;
        HostFrame frame;
        frame.now = now;
        frame.lan = &lan;
        // Stands in for opening a connection: it notes the URL and succeeds at once, leaving the
        // test to decide whether the new link connects or closes.
        frame.start = [this](const std::string& url) -> std::expected<PadLink, std::string> {
            started.push_back(url);
            auto [link, end] = PadLink::make();
            ends.push_back(std::move(end));
            return link;
        };
        pad_relay_step(pads, frame);
    }
    // Takes the texts out as it returns them, so each call shows what was sent since the one
    // before.
    std::vector<std::string> sent() {
        std::lock_guard lock(end().mutex);
        std::vector<std::string> out(end().out.begin(), end().out.end());
        end().out.clear();
        return out;
    }
    // Brings the session to hosted with code ABCD and token tk, then throws away the host_open it
    // caused, so a test's first sent() starts from nothing.
    void host(double at = 0.0) {
        relay(PadLinkEvent::Kind::Connected);
        says(R"({"t":"hosted","code":"ABCD","token":"tk","slots":[]})");
        step(at);
        (void)sent();
    }
};

TEST(PadHost, OpensAndHostsTheSession) {
    Host h;
    h.relay(PadLinkEvent::Kind::Connected);
    h.step(0.1);
    // Compared as text, so the keys must come out in alphabetical order. The token is null because
    // no session exists yet to be reopened.
    EXPECT_EQ(h.sent(),
              std::vector<std::string>{R"({"accepting":true,"t":"host_open","token":null})"});
    // The slot list may name slots the host does not have: 9 must be passed over while 2 is still
    // taken.
    h.says(
        R"({"t":"hosted","code":"WXYZ","token":"tk","slots":[{"slot":2,"connected":true,"reserved":false},{"slot":9,"connected":true,"reserved":true}]})");
    h.step(0.2);
    ASSERT_TRUE(std::holds_alternative<StatusHosted>(h.pads.status));
    // A phone cannot reach the host's loopback address, so the link takes the probed one: ws
    // becomes http, port 8080 stays, and /ws gives way to /c/ and the code.
    EXPECT_EQ(std::get<StatusHosted>(h.pads.status),
              (StatusHosted{"WXYZ", "http://192.168.1.7:8080/c/WXYZ"}));
    EXPECT_EQ(h.pads.token, "tk");
    EXPECT_TRUE(h.pads.slots[2].connected);
    EXPECT_TRUE(h.pads.changed);
}

TEST(PadHost, AHostedThatCannotBeShownIsAnError) {
    // One byte over the limit, the smallest length that is refused.
    const std::string long_token(MAX_TOKEN_BYTES + 1, 'k');
    for (const std::string& text :
         {std::string(R"({"t":"hosted","code":"ABC","token":"k","slots":[]})"),
          std::string(R"({"t":"hosted","code":"ABC1","token":"k","slots":[]})"),
          R"({"t":"hosted","code":"ABCD","token":")" + long_token + R"(","slots":[]})"}) {
        Host h;
        h.says(text);
        h.step(0.1);
        EXPECT_TRUE(std::holds_alternative<StatusError>(h.pads.status)) << text;
        // The link and the token go as well as the status, so nothing remains from which the
        // refused session could be reopened.
        EXPECT_FALSE(h.pads.link) << text;
        EXPECT_FALSE(h.pads.token) << text;
    }
}

TEST(PadHost, InputsAndEventsOfThePads) {
    struct Case {
        const char* name;
        std::vector<std::string> texts;  // each in a frame of its own
        size_t slot;
        // Filled by position: navigation, last s, emote flag and index, connected, reserved, map
        // button, pause, and three bit sets, of which the first is what is held and the last what
        // was pressed in this frame.
        PadSlot want;
        bool menu_input = false;
    };
    const std::string join1 = R"({"t":"pad_joined","slot":1})";
    const std::string join0 = R"({"t":"pad_joined","slot":0})";
    const std::string join3 = R"({"t":"pad_joined","slot":3})";
    // An input applies only when its s is above the slot's last one. In the first case s 1 presses
    // 16; s 2 carries the same bit, so 16 stays held but the frame's presses are 0. An input
    // without s releases what is held and leaves the last s at 5. Of b, 64 goes to the map flag
    // and 128 is dropped, so 129 counts as 1. Menu navigation is taken from slot 0 alone, while
    // pause and emotes are taken from slot 3 too.
    const Case cases[] = {
        {"bomb held twice is pressed once",
         {join1, R"({"t":"in","slot":1,"b":16,"s":1})", R"({"t":"in","slot":1,"b":16,"s":2})"},
         1,
         PadSlot{{}, 2, false, 0, true, false, false, false, 16, 16, 0}},
        {"the same s changes nothing",
         {join1, R"({"t":"in","slot":1,"b":1,"s":5})", R"({"t":"in","slot":1,"b":2,"s":5})"},
         1,
         PadSlot{{}, 5, false, 0, true, false, false, false, 1, 1, 0}},
        {"a lower s is dropped",
         {join1, R"({"t":"in","slot":1,"b":1,"s":5})", R"({"t":"in","slot":1,"b":2,"s":4})"},
         1,
         PadSlot{{}, 5, false, 0, true, false, false, false, 1, 1, 0}},
        {"no s releases everything",
         {join1, R"({"t":"in","slot":1,"b":65,"s":5})", R"({"t":"in","slot":1,"b":2})"},
         1,
         PadSlot{{}, 5, false, 0, true, false, false, false, 0, 1, 0}},
        {"b 64 is the map button only",
         {join1, R"({"t":"in","slot":1,"b":64,"s":1})"},
         1,
         PadSlot{{}, 1, false, 0, true, false, true, false, 0, 0, 0}},
        {"bit 7 is ignored",
         {join1, R"({"t":"in","slot":1,"b":129,"s":1})"},
         1,
         PadSlot{{}, 1, false, 0, true, false, false, false, 1, 1, 1}},
        {"up from slot 1 is ignored",
         {join1, R"({"t":"ev","slot":1,"ev":"up"})"},
         1,
         PadSlot{{}, 0, false, 0, true, false, false, false, 0, 0, 0}},
        {"up from slot 0 is navigation",
         {join0, R"({"t":"ev","slot":0,"ev":"tab_next"})"},
         0,
         PadSlot{{7}, 0, false, 0, true, false, false, false, 0, 0, 0},
         true},
        {"pause from slot 3 is taken",
         {join3, R"({"t":"ev","slot":3,"ev":"pause"})"},
         3,
         PadSlot{{}, 0, false, 0, true, false, false, true, 0, 0, 0}},
        {"an emote 0-3 is taken",
         {join3, R"({"t":"ev","slot":3,"ev":"emote","arg":2})"},
         3,
         PadSlot{{}, 0, true, 2, true, false, false, false, 0, 0, 0}},
        {"an emote 4 is not",
         {join3, R"({"t":"ev","slot":3,"ev":"emote","arg":4})"},
         3,
         PadSlot{{}, 0, false, 0, true, false, false, false, 0, 0, 0}},
        {"a timeout reserves the slot",
         {join1, R"({"t":"in","slot":1,"b":1,"s":1})",
          R"({"t":"pad_left","slot":1,"reason":"timeout"})"},
         1,
         PadSlot{{}, 1, false, 0, false, true, false, false, 0, 1, 0}},
        {"joining again clears the reservation",
         {R"({"t":"pad_left","slot":1,"reason":"timeout"})", join1},
         1,
         PadSlot{{}, 0, false, 0, true, false, false, false, 0, 0, 0}},
        {"slots past 3 touch nothing",
         {R"({"t":"pad_joined","slot":4})", R"({"t":"in","slot":4,"b":1,"s":1})"},
         3,
         PadSlot{}},
    };
    for (const Case& c : cases) {
        Host h;
        h.host();
        double at = 1.0;
        for (const auto& text : c.texts) {
            h.says(text);
            // With one text a frame, the slot is compared as the last text left it: a press from
            // an earlier text has been cleared by then.
            h.step(at += 0.1);
        }
        EXPECT_EQ(h.pads.slots[c.slot], c.want) << c.name;
        EXPECT_EQ(h.pads.menu_pad_input, c.menu_input) << c.name;
    }
}

TEST(PadHost, KeepAliveAfterThreeSilentSeconds) {
    Host h;
    h.host(0.0);
    // Pins the last send, so the silence is counted from 0 whatever the opening sent.
    h.pads.last_send = 0.0;
    h.step(2.9);
    EXPECT_TRUE(h.sent().empty());
    // 3.25 s is past the limit. The ping's n is the clock in milliseconds: 3.25 * 1000 = 3250.
    h.step(3.25);
    EXPECT_EQ(h.sent(), std::vector<std::string>{R"({"n":3250,"t":"ping"})"});
    // The ping counts as a send itself: at 4.0 the link has been silent for just 0.75 s.
    h.step(4.0);
    EXPECT_TRUE(h.sent().empty());
}

TEST(PadHost, ALostLinkIsRetriedThenGivenUp) {
    Host h;
    h.host(0.0);
    // A joined pad, to see below that giving up clears its slot.
    h.pads.slots[1].connected = true;
    h.relay(PadLinkEvent::Kind::Closed);
    h.step(10.0);
    ASSERT_TRUE(std::holds_alternative<StatusReconnecting>(h.pads.status));
    EXPECT_FALSE(h.pads.link);
    // The link is lost at 10.0. 10.3 is too soon for the first attempt, which comes at 10.4; 11.0
    // is too soon after that one, and 11.4 and 12.4 each follow the attempt before by a second.
    const std::vector<double> frames = {10.3, 10.4, 11.0, 11.4, 12.4};
    for (double t : frames) {
        h.step(t);
        // Each attempt's link closes before the relay answers.
        if (h.pads.link) {
            // While reconnecting, a link that closes unanswered is just a failed attempt: the
            // status stays and the next try follows. Before a first hosted the same event ends in
            // an error.
            h.relay(PadLinkEvent::Kind::Closed);
            // Steps again at the same time, so the close is handled without bringing the next
            // attempt nearer.
            h.step(t);
        }
    }
    EXPECT_EQ(h.started.size(), 3u) << "at 10.4, 11.4 and 12.4";
    // The pad relay's address is the server address with /pad added.
    EXPECT_EQ(h.started.front(), "ws://127.0.0.1:8080/ws/pad");
    // Goes on failing once a second until 24.4, which is 14.4 s after the loss and still inside
    // the limit.
    for (double t = 13.4; t <= 25.0; t += 1.0) {
        h.step(t);
        if (h.pads.link) {
            h.relay(PadLinkEvent::Kind::Closed);
            h.step(t);
        }
    }
    ASSERT_TRUE(std::holds_alternative<StatusReconnecting>(h.pads.status))
        << "within 15 s of the loss";
    // 16 s after the loss. Giving up also drops the token, which was kept through the attempts so
    // that they could reopen the session, and empties the slots.
    h.step(26.0);
    EXPECT_EQ(h.pads.status, PadStatus(StatusError{"lost"}));
    EXPECT_FALSE(h.pads.token);
    EXPECT_FALSE(h.pads.slots[1].connected);
}

TEST(PadHost, AReconnectionReopensTheSessionByItsToken) {
    Host h;
    h.host(0.0);
    h.relay(PadLinkEvent::Kind::Closed);
    h.step(1.0);
    // 0.4 s after the loss the first attempt is due. The step makes a new link, so the Connected
    // below goes to that link and not to the lost one.
    h.step(1.4);
    ASSERT_TRUE(h.pads.link);
    h.relay(PadLinkEvent::Kind::Connected);
    h.step(1.5);
    // The same message as a first opening, but with the token in place of null: this is what names
    // the old session to the relay.
    EXPECT_EQ(h.sent(),
              std::vector<std::string>{R"({"accepting":true,"t":"host_open","token":"tk"})"});
}

TEST(PadHost, ClosedBeforeHostedIsUnreachable) {
    Host h;
    h.relay(PadLinkEvent::Kind::Connected);
    // Both events fall in one frame. The session was never hosted, so there is no token to come
    // back with, and the close ends it at once instead of starting the attempts.
    h.relay(PadLinkEvent::Kind::Closed);
    h.step(0.5);
    EXPECT_EQ(h.pads.status, PadStatus(StatusError{"unreachable"}));
    EXPECT_FALSE(h.pads.link);
}

TEST(PadHost, AnErrorEndsTheSessionAndTheRestOfTheFrameIsDropped) {
    Host h;
    h.host();
    h.says(R"({"t":"err","code":"gone"})");
    // Queued behind the error in the same frame. It must not be applied, or a slot would show as
    // connected in a session that has ended.
    h.says(R"({"t":"pad_joined","slot":0})");
    h.step(1.0);
    EXPECT_EQ(h.pads.status, PadStatus(StatusError{"gone"}));
    EXPECT_FALSE(h.pads.slots[0].connected);
}

TEST(PadHost, AFrameTakesAtMost256Texts) {
    Host h;
    h.host();
    // Rising s values make the last one applied show how many texts were read.
    for (uint32_t s = 1; s <= 300; ++s)
        h.says(R"({"t":"in","slot":0,"b":1,"s":)" + std::to_string(s) + "}");
    h.step(1.0);
    EXPECT_EQ(h.pads.slots[0].last_seq, 256u);
    // The 44 texts left over are kept, not lost: 256 + 44 = 300.
    h.step(1.1);
    EXPECT_EQ(h.pads.slots[0].last_seq, 300u);
}

TEST(PadHost, JoinLinks) {
    // The public address replaces a loopback server only, is trimmed of spaces and end slashes,
    // and counts as absent when blank. Next comes the probed address with the server's port, and
    // without one the loopback host stays. A wss server gives https; ws or no scheme gives http. A
    // server that is not loopback keeps its own host even when a public address is set. An empty
    // code gives /c with no slash after it.
    const struct {
        const char* server;
        std::optional<std::string> public_url;
        std::optional<std::string> lan;
        const char* code;
        const char* want;
    } cases[] = {
        {"LOCALHOST:8080", "https://p/", "10.0.0.5", "CODE", "https://p/c/CODE"},
        {"ws://LocalHost:8080/ws", "  https://pads.example//  ", std::nullopt, "ABCD",
         "https://pads.example/c/ABCD"},
        {"LOCALHOST:8080", std::nullopt, "10.0.0.5", "CODE", "http://10.0.0.5:8080/c/CODE"},
        {"LOCALHOST:8080", "   ", "10.0.0.5", "CODE", "http://10.0.0.5:8080/c/CODE"},
        {"wss://[::1]:9443/ws", std::nullopt, "10.0.0.5", "CODE", "https://10.0.0.5:9443/c/CODE"},
        {"127.0.0.1", std::nullopt, std::nullopt, "CODE", "http://127.0.0.1/c/CODE"},
        {"wss://jogo.example/ws", "https://p/", "10.0.0.5", "CODE", "https://jogo.example/c/CODE"},
        {"wss://jogo.example/ws", std::nullopt, std::nullopt, "", "https://jogo.example/c"},
    };
    for (const auto& c : cases) {
        int probes = 0;
        // A new address per case, shared by the case's two calls, so the second call must use what
        // the first one found.
        LanAddress lan{[&] {
                           ++probes;
                           return c.lan;
                       },
                       std::nullopt};
        EXPECT_EQ(pad_join_link(c.server, c.code, c.public_url, lan), c.want) << c.server;
        (void)pad_join_link(c.server, c.code, c.public_url, lan);
        EXPECT_LE(probes, 1) << "the address is probed once";
    }
}

TEST(PadHost, APhoneMakesRoomForAHuman) {
    // Slot n needs n + 1 humans, and humans and bots together stay within four. Slot 3 with 2
    // humans and 3 bots gives 4 humans and no room for bots; slot 2 with 1 and 3 gives 3 and 1.
    // Slot 0 is the human already there, so nothing changes, and a battle royale setup is left
    // alone.
    const struct {
        uint8_t humans, bots;
        dunavrel_core::Mode mode;
        uint64_t slot;
        uint8_t want_humans, want_bots;
    } cases[] = {
        {1, 3, dunavrel_core::Mode::Classic, 2, 3, 1},
        {2, 3, dunavrel_core::Mode::Classic, 3, 4, 0},
        {1, 3, dunavrel_core::Mode::Classic, 0, 1, 3},
        {1, 0, dunavrel_core::Mode::Classic, 0, 1, 0},
        {1, 0, dunavrel_core::Mode::Classic, 1, 2, 0},
        {1, 3, dunavrel_core::Mode::BattleRoyale, 2, 1, 3},
    };
    for (const auto& c : cases) {
        session::MatchSetup setup;
        setup.humans = c.humans;
        setup.bots = c.bots;
        setup.mode = c.mode;
        adjust_setup_for_pad(setup, c.slot);
        // The cast makes the message print a number: a uint8_t would be written as a character.
        EXPECT_EQ(setup.humans, c.want_humans) << int(c.humans) << " slot " << c.slot;
        EXPECT_EQ(setup.bots, c.want_bots) << int(c.humans) << " slot " << c.slot;
    }
}

TEST(PadHost, APhoneJoiningInAnOnlineRoomLeavesTheSetup) {
    Host h;
    h.host();
    session::MatchSetup setup;
    HostFrame frame;
    frame.now = 1.0;
    frame.setup = &setup;
    frame.in_online_room = true;
    h.says(R"({"t":"pad_joined","slot":2})");
    // Steps with its own frame, since the setup and the room flag are what is tested here.
    pad_relay_step(h.pads, frame);
    EXPECT_TRUE(h.pads.slots[2].connected);
    EXPECT_EQ(setup.humans, 1);
    frame.in_online_room = false;
    // The slot is connected already, yet a repeated join still adjusts the setup: slot 2 asks for
    // three humans, which leaves room for one bot.
    h.says(R"({"t":"pad_joined","slot":2})");
    pad_relay_step(h.pads, frame);
    EXPECT_EQ(setup.humans, 3);
    EXPECT_EQ(setup.bots, 1);
}

TEST(PadHost, StopAcceptingAndKick) {
    Host h;
    h.host();
    h.pads.modal_open = true;
    // Each field gets a value that stands out, so the comparison below shows which of them a kick
    // clears.
    h.pads.slots[2] = PadSlot{{1}, 4, true, 3, true, true, true, true, 5, 5, 5};
    // Sends are stamped with the clock of the last step; no step has run at 7, so it is set by
    // hand.
    h.pads.clock = 7.0;
    stop_accepting_pads(h.pads);
    // The second call sends nothing, as the host has already stopped accepting.
    stop_accepting_pads(h.pads);
    kick_pad(h.pads, 2);
    // Slot 4 is past the last one, so there is no message and no slot is touched.
    kick_pad(h.pads, 4);
    EXPECT_EQ(h.sent(), (std::vector<std::string>{R"({"open":false,"t":"host_accept"})",
                                                  R"({"slot":2,"t":"kick"})"}));
    EXPECT_FALSE(h.pads.modal_open);
    EXPECT_FALSE(h.pads.accepting);
    PadSlot kicked;
    // The index survives because it means something only while the emote flag is set, and the flag
    // is cleared. The last s is reset as well, so a new pad that counts from the start is not
    // dropped as old.
    kicked.emote_index = 3;
    EXPECT_EQ(h.pads.slots[2], kicked);
    EXPECT_EQ(h.pads.last_send, 7.0);
}

TEST(PadHost, SendingWithoutALinkLeavesTheClock) {
    RemotePads pads;
    pads.clock = 5.0;
    send_pad_json(pads, JsonObject{{"t", "ping"}});
    // Without a link nothing went out, so the keep-alive must not take this for a send.
    EXPECT_EQ(pads.last_send, 0.0);
    auto [link, end] = PadLink::make();
    pads.link = link;
    end->end();  // the worker has ended
    send_pad_json(pads, JsonObject{{"t", "ping"}});
    // Having a link is what counts, not delivery: the clock moves even though the worker is gone.
    EXPECT_EQ(pads.last_send, 5.0);
}

TEST(PadHost, IdleOnlyWithNothingLeftToDo) {
    const struct {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so the table can hold them.
        void (*set)(RemotePads&);
        bool idle;
    } cases[] = {
        {"off", [](RemotePads&) {}, true},
        {"an error shown", [](RemotePads& p) { p.status = StatusError{"lost"}; }, true},
        {"a link", [](RemotePads& p) { p.link = PadLink::make().first; }, false},
        {"a reconnection due",
         [](RemotePads& p) { p.status = StatusReconnecting{"ABCD", "http://x/p/ABCD"}; }, false},
        {"a menu press to clear", [](RemotePads& p) { p.menu_pad_input = true; }, false},
        {"a slot's navigation to clear", [](RemotePads& p) { p.slots[0].nav = {2}; }, false},
        {"a slot's press to clear", [](RemotePads& p) { p.slots[1].pressed_now = 1; }, false},
        {"a slot's pause to clear", [](RemotePads& p) { p.slots[3].pause_requested = true; },
         false},
    };
    // What lasts a single frame, such as presses, navigation or a pause, makes the session busy:
    // one more step has to clear it, or the host would go on seeing it.
    for (const auto& c : cases) {
        RemotePads pads;
        c.set(pads);
        EXPECT_EQ(pad_relay_idle(pads), c.idle) << c.name;
    }
}

// Both pad systems over a world with the pads off: repeated frames mark none of what they hold,
// and a key typed while off is not read once the controller starts.
TEST(PadSystems, WhileOffTheyMarkNothing) {
    namespace engine = dunavrel_engine;
    engine::World world;
    world.insert_resource(RemotePads{});
    world.insert_resource(LocalController{});
    world.insert_resource(LanAddress{});
    world.insert_resource(session::MatchSetup{});
    world.insert_resource(options_screen::UsedAsController{});
    world.insert_resource(input::LocalControllerActive{});
    world.add_message<engine::input::KeyboardInput>();
    const auto frame = [&] {
        world.run_system_cached<&run_pad_relay>();
        world.run_system_cached<&run_local_controller>();
    };
    // One frame before the ticks are noted, so that anything a system does on its first run is not
    // counted.
    frame();
    // A resource's changed tick moves when it is marked as changed, so equal ticks show that the
    // idle frames marked none of these four, even with an unchanged value.
    const auto ticks = [&] {
        return std::vector<uint64_t>{world.resource_ticks<RemotePads>()->changed,
                                     world.resource_ticks<LocalController>()->changed,
                                     world.resource_ticks<session::MatchSetup>()->changed,
                                     world.resource_ticks<LanAddress>()->changed};
    };
    const auto before = ticks();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(ticks(), before);

    engine::input::KeyboardInput key;
    key.logical_key = engine::input::LogicalKey::character("q");
    world.send(key);
    // The controller is still off, but this frame has to move its reader past the key; otherwise
    // the frame after the start would take "q" as the first letter of the code.
    frame();
    world.resource_mut<LocalController>()->status = ControllerEnterCode{};
    frame();
    // Equal to a fresh status, so no letter has been entered.
    EXPECT_EQ(world.resource<LocalController>().status, (ControllerStatus{ControllerEnterCode{}}));
    EXPECT_TRUE(world.resource<input::LocalControllerActive>().on);
}

}  // namespace
}  // namespace dunavrel_client::pad_host
