// The link's status line by screen kind, link state, keeper, room and language.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/src/link/net/net.hpp"

namespace dunavrel_client::net {
namespace {

using texts::Language;

// Checks `online_status_text` as a table: each case sets up a fresh `Net`, wraps it in a
// `StatusView` with the menu's line, the room flag and the error text, and names the line expected
// for one language and screen kind. Most of the rows are about which line wins when several could
// show. This helper makes the two-member room of the squad rows, where member 0 is the host and
// `you` picks the side the client sees it from.
RoomView squad_room(bool host, bool ready) {
    RoomView room;
    room.code = "ABCD";
    room.settings.mode = dunavrel_core::Mode::BattleRoyale;
    // The source of the "up to 4" in the host's hint; the room itself has only two members.
    room.settings.rules.team_size = 4;
    room.members.resize(2);
    for (auto& m : room.members) m.ready = ready;
    room.host = 0;
    room.you = host ? 0 : 1;
    return room;
}

TEST(OnlineStatusText, ByScreenLinkAndRoom) {
    struct Case {
        std::string name;
        std::function<void(Net&)> setup;
        Language lang;
        uint64_t kind;
        // Lets a screen show the room's state where its kind alone would not: the search appears
        // on kind 2 with this set, and nothing does without it.
        bool room_screen;
        // The wording of the error comes from here, already translated; `last_error` in `net`
        // holds just the reason.
        std::optional<std::string> error_text;
        // The menu's own line. The last three rows give the same error and menu line to different
        // kinds: kind 0 shows the menu's line, kind 11 puts the error before it, and kind 4
        // ignores it and shows the error.
        std::optional<StatusLine> pending;
        // Empty when no line at all is to be shown.
        std::optional<StatusLine> line;
    };
    const auto hint = [](std::string t) { return StatusLine{std::move(t), StatusStyle::Hint}; };
    const auto progress = [](std::string t) {
        return StatusLine{std::move(t), StatusStyle::Progress};
    };
    const auto error = [](std::string t) { return StatusLine{std::move(t), StatusStyle::Error}; };
    const auto searching = [](Net& n) {
        n.link_state = LINK_OPEN;
        RoomView room;
        room.searching = true;
        n.rules.room = room;
        // 75 s of waiting reads as 1:15 in the search line, one minute and 15 seconds.
        n.rules.queue = QueueStatus{{}, 75, 3};
    };
    const auto lost = [](Net& n) { n.last_error = DisconnectReason{}; };
    const std::vector<Case> cases = {
        {"the ping on a screen without the room",
         [](Net& n) {
             n.link_state = LINK_OPEN;
             // The smaller of the samples, 42, is the ping shown.
             n.rules.ping_samples = {50, 42};
         },
         Language::Pt,
         2,
         false,
         {},
         {},
         hint("Ping: 42 ms")},
        {"nothing without a ping", [](Net&) {}, Language::Pt, 0, false, {}, {}, {}},
        {"an English search at 75 s",
         searching,
         Language::En,
         4,
         false,
         {},
         {},
         progress("Looking for opponents: 1:15")},
        {"the search shows on the room's rules",
         searching,
         Language::Es,
         2,
         true,
         {},
         {},
         progress("Buscando rivales: 1:15")},
        {"not on the rules without the room flag", searching, Language::Es, 2, false, {}, {}, {}},
        {"reconnecting, pt",
         [](Net& n) { n.link_state = LINK_RESUMING; },
         Language::Pt,
         0,
         false,
         {},
         {},
         progress("Reconectando…")},
        {"reconnecting, en",
         [](Net& n) { n.link_state = LINK_RESUMING; },
         Language::En,
         0,
         false,
         {},
         {},
         progress("Reconnecting…")},
        {"reconnecting, es",
         [](Net& n) { n.link_state = LINK_RESUMING; },
         Language::Es,
         0,
         false,
         {},
         {},
         progress("Reconectando…")},
        {"keeper connecting without a room: the error",
         [&](Net& n) {
             // With `keep_open` set and no room, connecting is not announced, so the earlier error
             // stays on screen instead of giving way to a progress line.
             lost(n);
             n.keep_open = true;
             n.link_state = LINK_CONNECTING;
         },
         Language::En,
         0,
         false,
         "Connection lost",
         {},
         error("Connection lost")},
        {"keeper connecting without a room or error",
         [](Net& n) {
             // The same quiet attempt with no error behind it leaves the line empty.
             n.keep_open = true;
             n.link_state = LINK_CONNECTING;
         },
         Language::En,
         0,
         false,
         {},
         {},
         {}},
        {"the player's link connecting",
         [&](Net& n) {
             // Without `keep_open` the connection is the player's own, so its progress replaces
             // the old error, here "x".
             lost(n);
             n.link_state = LINK_CONNECTING;
         },
         Language::Es,
         0,
         false,
         "x",
         {},
         progress("Conectando…")},
        {"keeper open without a room: nothing, even with a ping",
         [](Net& n) {
             // The sample would give "Ping: 42 ms" on a link without `keep_open`; a keeper's link
             // outside a room stays hidden even when open.
             n.keep_open = true;
             n.link_state = LINK_OPEN;
             n.rules.ping_samples = {42};
         },
         Language::En,
         0,
         false,
         {},
         {},
         {}},
        {"the squad host's hint",
         [](Net& n) {
             n.link_state = LINK_OPEN;
             // The hint shows although neither member is ready, as it tells the host what a search
             // still needs.
             n.rules.room = squad_room(true, false);
         },
         Language::En,
         4,
         false,
         {},
         {},
         hint("To search: everyone signed in and ready, up to 4")},
        {"no hint for a guest of the squad",
         [](Net& n) {
             n.link_state = LINK_OPEN;
             // The same room seen by member 1: only the host gets the hint.
             n.rules.room = squad_room(false, false);
         },
         Language::En,
         4,
         false,
         {},
         {},
         {}},
        {"a playing room",
         [](Net& n) {
             n.link_state = LINK_OPEN;
             RoomView room;
             // A match under way has its own progress line, with no search or squad mode set in
             // the room.
             room.status = dunavrel_protocol::RoomStatus::Playing;
             n.rules.room = room;
         },
         Language::Pt,
         4,
         false,
         {},
         {},
         progress("Partida em andamento…")},
        {"the menu's own line first", lost, Language::En, 0, false, "Connection lost",
         progress("Signing in…"), progress("Signing in…")},
        {"kind 11: the error before the menu's line", lost, Language::En, 11, false,
         "Connection lost", progress("Signing in…"), error("Connection lost")},
        {"kind 4 has no menu line", lost, Language::En, 4, false, "Connection lost",
         progress("Signing in…"), error("Connection lost")},
    };
    for (const Case& c : cases) {
        // A new `Net` for each case, so that no state set by one row reaches the next.
        Net net;
        c.setup(net);
        const StatusView view{net, c.pending, c.room_screen, c.error_text};
        EXPECT_EQ(online_status_text(c.lang, view, c.kind), c.line) << c.name;
    }
}

}  // namespace
}  // namespace dunavrel_client::net
