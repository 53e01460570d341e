// This device as another game's pad on a test clock: the code typed, the join, the round trip,
// the input bits and navigation events it sends, and the ways back to code entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/online/pad_host/pad_host.hpp"

namespace dunavrel_client::pad_host {
namespace {

using namespace remote_pad;
using engine_key = dunavrel_engine::input::KeyCode;
using dunavrel_engine::input::GamepadButton;
using dunavrel_engine::input::KeyboardInput;
using dunavrel_engine::input::LogicalKey;

KeyboardInput typed(const std::string& ch) {
    KeyboardInput e;
    e.logical_key = LogicalKey::character(ch);
    return e;
}
KeyboardInput named(const std::string& name) {
    KeyboardInput e;
    e.logical_key = LogicalKey::named(name);
    return e;
}

// A controller with the test in the role of the relay. start hands the controller one side of each
// new link and keeps the other in ends. It captures this, so a Pad must not be copied or moved.
// relay() and sent() work on the newest link and need one to have been started.
struct Pad {
    LocalController c;
    std::vector<std::shared_ptr<PadChannels>> ends;
    std::vector<std::string> urls;
    bool refuse = false;
    StartLink start = [this](const std::string& url) -> std::expected<PadLink, std::string> {
        urls.push_back(url);
        if (refuse) return std::unexpected(std::string("sem thread"));
        auto [link, end] = PadLink::make();
        ends.push_back(std::move(end));
        return link;
    };

    Pad() {
        c.server_address = "localhost:7000";
        c.status = ControllerEnterCode{};
    }
    void step(double now, const PadKeys& keys = {}) { pad_session_step(c, keys, now, start); }
    void type(std::vector<KeyboardInput> events, double now = 0.0) {
        PadKeys keys;
        keys.typed = std::move(events);
        step(now, keys);
    }
    // The event is only queued; the controller takes it up at the next step.
    void relay(PadLinkEvent::Kind kind, std::string text = {}) {
        std::lock_guard lock(ends.back()->mutex);
        ends.back()->in.push_back(PadLinkEvent{kind, std::move(text)});
    }
    // Empties the queue, so each call gives what was sent since the one before.
    std::vector<std::string> sent() {
        std::lock_guard lock(ends.back()->mutex);
        std::vector<std::string> out(ends.back()->out.begin(), ends.back()->out.end());
        ends.back()->out.clear();
        return out;
    }
    // Joined on slot `slot` with the host showing `ui`.
    void join(uint64_t slot, const std::string& ui, double now = 1.0) {
        // The fourth letter submits the code and starts the link that relay() needs. Both events
        // then wait for the one step at now, and what was sent up to there is thrown away, so a
        // test sees just its own messages.
        type({typed("W"), typed("X"), typed("Y"), typed("Z")});
        relay(PadLinkEvent::Kind::Connected);
        relay(PadLinkEvent::Kind::Text, R"({"t":"joined","slot":)" + std::to_string(slot) +
                                            R"(,"token":"pt","state":{"ui":")" + ui + R"("}})");
        step(now);
        (void)sent();
    }
};

// All keys of a case arrive in one step. The fourth accepted letter submits at once, so the fifth
// is not added: a to e gives ABCD.
TEST(PadController, TypingACode) {
    const struct {
        const char* name;
        std::vector<KeyboardInput> keys;
        ControllerStatus want;
    } cases[] = {
        {"letters raised, the digit one left out",
         {typed("a"), typed("b"), typed("1"), typed("c")},
         ControllerEnterCode{"ABC", std::nullopt}},
        {"backspace",
         {typed("a"), typed("b"), named("Backspace")},
         ControllerEnterCode{"A", std::nullopt}},
        {"a fourth symbol submits",
         {typed("a"), typed("b"), typed("c"), typed("d"), typed("e")},
         ControllerConnecting{"ABCD"}},
        {"escape leaves", {typed("a"), named("Escape")}, ControllerOff{}},
    };
    for (const auto& c : cases) {
        Pad p;
        p.type(c.keys);
        EXPECT_EQ(p.c.status, c.want) << c.name;
    }
}

// Messages are compared as text, so the order of their keys is checked too. The token is null as
// no place was given yet. When the link cannot be started, the typed code stays and the error's
// text is set beside it.
TEST(PadController, SubmittingStartsTheRelayOfTheServer) {
    Pad p;
    p.type({typed("a"), typed("b"), typed("c"), typed("d")});
    EXPECT_EQ(p.urls, std::vector<std::string>{"ws://localhost:7000/ws/pad"});
    p.relay(PadLinkEvent::Kind::Connected);
    p.step(0.5);
    EXPECT_EQ(p.sent(), std::vector<std::string>{R"({"code":"ABCD","t":"pad_join","token":null})"});

    Pad refused;
    refused.refuse = true;
    refused.type({typed("a"), typed("b"), typed("c"), typed("d")});
    EXPECT_EQ(refused.c.status, ControllerStatus(ControllerEnterCode{"ABCD", "sem thread"}));
}

TEST(PadController, JoinedTheRoundTripWaitsForAPong) {
    Pad p;
    p.join(1, "menu", 1.0);
    ASSERT_TRUE(std::holds_alternative<ControllerJoined>(p.c.status));
    const auto& j = std::get<ControllerJoined>(p.c.status);
    EXPECT_EQ(j.rtt, 0u);
    EXPECT_EQ(j.slot, 1u);
    EXPECT_TRUE(j.active) << "no slot list: active";
    EXPECT_EQ(p.c.token, "pt");
    // n is a clock reading in milliseconds: 1000 stands for the join at 1.0, so a pong read at
    // 1.043 gives 43. The later 99999 lies ahead of 1.05 and gives 0, not a wrapped unsigned
    // number.
    p.relay(PadLinkEvent::Kind::Text, R"({"t":"pong","n":1000})");
    p.step(1.043);
    EXPECT_EQ(std::get<ControllerJoined>(p.c.status).rtt, 43u);
    p.relay(PadLinkEvent::Kind::Text, R"({"t":"pong","n":99999})");
    p.step(1.05);
    EXPECT_EQ(std::get<ControllerJoined>(p.c.status).rtt, 0u) << "a pong from the future";
}

// The bits add up: up is 1 and down 2, so both arrows give 3; W, set as the up key, and Tab give 1
// + 64 = 65. A message goes out only when the bits change, and each takes the next number.
TEST(PadController, InputsInAMatchCarryGrowingSequenceNumbers) {
    Pad p;
    p.join(0, "match");
    PadKeys keys;
    keys.up = engine_key::KeyW;
    keys.pressed = {engine_key::ArrowUp, engine_key::ArrowDown};
    p.step(1.1, keys);
    EXPECT_EQ(p.sent(), std::vector<std::string>{R"({"b":3,"s":1,"t":"in"})"});
    p.step(1.2, keys);
    EXPECT_TRUE(p.sent().empty()) << "unchanged bits send nothing";
    keys.pressed = {engine_key::KeyW, engine_key::Tab};
    p.step(1.3, keys);
    EXPECT_EQ(p.sent(), std::vector<std::string>{R"({"b":65,"s":2,"t":"in"})"});
    // The host leaves the match page: everything released once.
    p.relay(PadLinkEvent::Kind::Text, R"({"t":"state","ui":"pause"})");
    // The same keys are still held, so the 0 comes from the page change alone.
    p.step(1.4, keys);
    EXPECT_EQ(p.sent(), std::vector<std::string>{R"({"b":0,"s":3,"t":"in"})"});
    p.step(1.5, keys);
    EXPECT_TRUE(p.sent().empty());
}

TEST(PadController, TheGamepadsDPadWinsOverItsStick) {
    Pad p;
    p.join(0, "match");
    PadKeys keys;
    keys.assigned_pad = 0;
    PadKeys::Pad pad;
    pad.pressed = {GamepadButton::DPadRight, GamepadButton::South};
    pad.stick_x = -1.0f;
    keys.pads.push_back(pad);
    // Set as if the stick had been held before; the D-pad must clear it. Right and South give 8 +
    // 16 = 24, with nothing added for the stick pulled left.
    p.c.stick_bits = 4;
    p.step(1.1, keys);
    EXPECT_EQ(p.sent(), std::vector<std::string>{R"({"b":24,"s":1,"t":"in"})"});
    EXPECT_EQ(p.c.stick_bits, 0);
    keys.pads[0].pressed.clear();
    keys.pads[0].stick_x = 0.0f;
    keys.pads[0].stick_y = 0.9f;  // up
    p.step(1.2, keys);
    EXPECT_EQ(p.sent(), std::vector<std::string>{R"({"b":1,"s":2,"t":"in"})"});
}

// Slot 1 presses the same Escape and sends nothing. From slot 0 Escape and Backspace both send
// back, and E sends tab_next.
TEST(PadController, NavigationOnlyFromSlotZero) {
    PadKeys keys;
    keys.just_pressed = {engine_key::Escape};
    for (uint64_t slot : {0u, 1u}) {
        Pad p;
        p.join(slot, "menu");
        p.step(1.1, keys);
        const auto want = slot == 0 ? std::vector<std::string>{R"({"ev":"back","t":"ev"})"}
                                    : std::vector<std::string>{};
        EXPECT_EQ(p.sent(), want) << slot;
    }
    Pad p;
    p.join(0, "menu");
    keys.just_pressed = {engine_key::Backspace, engine_key::KeyE};
    p.step(1.1, keys);
    EXPECT_EQ(p.sent(), (std::vector<std::string>{R"({"ev":"back","t":"ev"})",
                                                  R"({"ev":"tab_next","t":"ev"})"}));
}

// The two seconds run from the join at 1.0: at 2.9 nothing is due, at exactly 3.0 the ping goes
// out with the clock in milliseconds.
TEST(PadController, KeepAliveEveryTwoSeconds) {
    Pad p;
    p.join(0, "menu", 1.0);
    p.step(2.9);
    EXPECT_TRUE(p.sent().empty());
    p.step(3.0);
    EXPECT_EQ(p.sent(), std::vector<std::string>{R"({"n":3000,"t":"ping"})"});
}

// Both ways back keep the code in the entry field and put a reason beside it: lost for a closed
// link, the relay's own error code for a refusal. The refused pad never joined, so it has no
// token.
TEST(PadController, BackToCodeEntry) {
    {
        Pad p;
        p.join(0, "menu");
        p.relay(PadLinkEvent::Kind::Closed);
        p.step(2.0);
        EXPECT_EQ(p.c.status, ControllerStatus(ControllerEnterCode{"WXYZ", "lost"}));
        EXPECT_EQ(p.c.token, "pt") << "kept to take the same place back";
        EXPECT_FALSE(p.c.link);
    }
    {
        Pad p;
        p.type({typed("a"), typed("b"), typed("c"), typed("d")});
        p.relay(PadLinkEvent::Kind::Text, R"({"t":"err","code":"not_found"})");
        p.step(0.5);
        EXPECT_EQ(p.c.status, ControllerStatus(ControllerEnterCode{"ABCD", "not_found"}));
        EXPECT_FALSE(p.c.token);
    }
}

TEST(PadController, LeavingSaysSo) {
    Pad p;
    p.join(0, "menu");
    auto end = p.ends.back();
    leave_pad_host(p.c);
    EXPECT_EQ(std::vector<std::string>(end->out.begin(), end->out.end()),
              std::vector<std::string>{R"({"t":"leave"})"});
    EXPECT_TRUE(end->game_gone);
    EXPECT_EQ(p.c.status, ControllerStatus(ControllerOff{}));
    // No input was sent from the menu, so the next number is still 1, the one a first input
    // carries.
    EXPECT_EQ(p.c.seq, 1u);
}

}  // namespace
}  // namespace dunavrel_client::pad_host
