// What goes back to the phones: the state document of the four slots as the match and menus
// stand, sent when it changes, and the haptics of the frame's events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/online/pad_host/pad_host.hpp"

namespace dunavrel_client::pad_host {
namespace {

using namespace remote_pad;
using dunavrel_core::EventKind;
using dunavrel_core::GameEvent;

struct Hosted {
    RemotePads pads;
    std::shared_ptr<PadChannels> end;
    Hosted() {
        auto [link, e] = PadLink::make();
        pads.link = std::move(link);
        end = std::move(e);
        // Publishing needs this status as well as the link; with any other, such as connecting,
        // nothing would be sent.
        pads.status = StatusHosted{"ABCD", "http://x/c/ABCD"};
        // Haptics skip slots without a pad, so all four are connected and a test takes one away
        // where it matters.
        for (auto& s : pads.slots) s.connected = true;
        // Before time zero, so the first haptic at 1.0 is not held back by the gap between two of
        // a slot.
        pads.last_haptic.fill(-1.0);
    }
    // Empties the queue, so the next call shows new messages alone.
    std::vector<std::string> sent() {
        std::vector<std::string> out(end->out.begin(), end->out.end());
        end->out.clear();
        return out;
    }
};

// Players who are all alive, in a match neither paused nor over; each test changes just what it is
// about.
MatchView local_match(size_t players) {
    MatchView m;
    m.local_players = players;
    for (size_t i = 0; i < players; ++i)
        m.players.push_back(PlayerView{true, false, false, false, static_cast<uint8_t>(i)});
    return m;
}

TEST(PadState, ColourTexts) {
    EXPECT_EQ(player_colour(0), "#d64040");
    EXPECT_EQ(player_colour(1), "#3d78db");
    EXPECT_EQ(player_colour(2), "#45ab4f");
    EXPECT_EQ(player_colour(3), "#a854c7");
    EXPECT_EQ(team_colour(4), "#f48e24");
    EXPECT_EQ(team_colour(5), "#24bcc6");
    EXPECT_EQ(team_colour(6), "#f480ba");
    EXPECT_EQ(team_colour(7), "#e4e6ee");
    // A team past the last colour wraps round: 9 gives the same colour as player 1.
    EXPECT_EQ(team_colour(9), "#3d78db");
    // Channels are clamped to 0 to 1 and then rounded: -1 gives 00, 2 gives ff, and 0.5 * 255 =
    // 127.5 gives 128, which is 80.
    EXPECT_EQ(colour_text(-1.0f, 2.0f, 0.5f), "#00ff80");
}

TEST(PadState, TheMenuDocumentIsSentOnce) {
    Hosted h;
    const PadScene menu{};
    publish_state(h.pads, menu);
    // The same scene makes the same document, which is held against the last one sent and goes no
    // further.
    publish_state(h.pads, menu);
    const auto sent = h.sent();
    ASSERT_EQ(sent.size(), 1u);
    // Read back with the reader for the relay's messages, so the checks are on values and not on
    // the order of keys.
    const auto state = read_pad_server_msg(sent[0]);
    ASSERT_TRUE(state);
    const auto& s = std::get<pad_msg::State>(*state).state;
    EXPECT_EQ(s.ui, "menu");
    EXPECT_FALSE(s.br);
    ASSERT_EQ(s.slots.size(), 4u);
    const char* colours[] = {"#d64040", "#3d78db", "#45ab4f", "#a854c7"};
    for (size_t i = 0; i < 4; ++i) {
        // In the menus the first flag is set for slot 0 alone, the slot whose navigation the host
        // listens to.
        EXPECT_EQ(s.slots[i], (SlotMeta{i == 0, colours[i], false, true, false, false, {}})) << i;
    }
    // A new link sends it again.
    h.pads.last_state.reset();
    publish_state(h.pads, menu);
    EXPECT_EQ(h.sent().size(), 1u);
}

TEST(PadState, NothingWithoutAHostedLink) {
    Hosted h;
    h.pads.status = StatusConnecting{};
    publish_state(h.pads, PadScene{});
    EXPECT_TRUE(h.sent().empty());
    // Left empty, so the document still counts as new once the session is hosted.
    EXPECT_FALSE(h.pads.last_state);
}

TEST(PadState, DocumentsOfAMatch) {
    struct Case {
        const char* name;
        MatchView match;
        PadScene scene;
        std::string ui;
        std::vector<SlotMeta> slots;  // the slots checked, from 0
    };
    // What a player gets when the match view has no emotes for it. Below, the view called two
    // names emotes for the first player alone, so slot 1 falls back to these.
    const std::vector<std::string> defaults = {"emote_oi", "emote_boa", "emote_ops", "emote_gg"};
    MatchView two = local_match(2);
    two.emotes = {{"emote_x"}};
    MatchView dead = local_match(2);
    // A dead player keeps its slot's first flag but loses the emotes.
    dead.players[1].alive = false;
    MatchView paused = local_match(2);
    paused.paused = true;
    MatchView over = local_match(2);
    // The ui falls back to "menu" once the match is over, yet slot 0 keeps its emotes.
    over.over = true;
    over.emotes = {{"emote_x"}};
    MatchView br = local_match(2);
    br.battle_royale = true;
    br.team_size = 2;
    br.players[0].team = 5;
    MatchView online = local_match(3);
    // Slot 0 plays seat 2 here, so it shows that seat's colour, while its emotes still come from
    // the first list. The other slots have no player of their own online.
    online.online_seat = 2;
    online.emotes = {{"emote_y", "emote_z"}};
    PadScene modal;
    // An open modal wins over a running match: the pads get "menu" and no emotes. A device that is
    // itself a pad is treated the same way.
    modal.modal_open = true;
    PadScene as_pad;
    as_pad.controller_on = true;
    const std::vector<Case> cases = {
        {"two local players",
         two,
         {},
         "match",
         {{true, "#d64040", false, true, false, true, {"emote_x"}},
          {true, "#3d78db", false, true, false, true, defaults},
          {false, "#45ab4f", false, true, false, false, {}}}},
        {"a dead player",
         dead,
         {},
         "match",
         {{true, "#d64040", false, true, false, true, defaults},
          {true, "#3d78db", false, false, false, false, {}}}},
        {"paused: only slot 0",
         paused,
         {},
         "pause",
         {{true, "#d64040", false, true, false, false, {}},
          {false, "#3d78db", false, true, false, false, {}}}},
        {"match over",
         over,
         {},
         "menu",
         {{true, "#d64040", false, true, false, true, {"emote_x"}},
          {false, "#3d78db", false, true, false, false, {}}}},
        {"battle royale teams",
         br,
         {},
         "match",
         {{true, "#24bcc6", false, true, false, true, defaults}}},
        {"online: slot 0 is the local player",
         online,
         {},
         "match",
         {{true, "#45ab4f", false, true, false, true, {"emote_y", "emote_z"}},
          {false, "#3d78db", false, true, false, false, {}}}},
        {"the pairing modal open",
         two,
         modal,
         "menu",
         {{true, "#d64040", false, true, false, false, {}},
          {false, "#3d78db", false, true, false, false, {}}}},
        {"this device a pad",
         two,
         as_pad,
         "menu",
         {{true, "#d64040", false, true, false, false, {}}}},
    };
    for (const Case& c : cases) {
        PadScene scene = c.scene;
        scene.in_match_state = true;
        // Points into the table, which outlives the state made from it.
        scene.match = &c.match;
        const LocalHostState state = pad_state(scene);
        EXPECT_EQ(state.ui, c.ui) << c.name;
        // Four slots even with two players, and a guard for the indexing below.
        ASSERT_EQ(state.slots.size(), 4u) << c.name;
        for (size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_EQ(state.slots[i], c.slots[i]) << c.name << " " << i;
    }
}

TEST(PadEvents, OneHapticOfAKindASlotAFrame) {
    Hosted h;
    MatchView m = local_match(2);
    // Each bomb is a cell and its owner. The event's cell leads to the owner's slot, and cell 9, 9
    // below has no bomb in the view. The first two bombs share owner 0, so they give one haptic
    // between them.
    m.bombs = {{3, 4, 0}, {5, 4, 0}};
    const std::vector<GameEvent> frame = {
        GameEvent{EventKind::BombPlaced, 0, 0, 0, 3, 4},
        GameEvent{EventKind::BombPlaced, 0, 0, 0, 5, 4},
        GameEvent{EventKind::BombPlaced, 0, 0, 0, 9, 9},
        GameEvent{EventKind::PlayerDied, 1},
    };
    forward_events(h.pads, m, frame, 1.0);
    EXPECT_EQ(h.sent(), (std::vector<std::string>{R"({"kind":"bomb","slot":0,"t":"haptic"})",
                                                  R"({"kind":"death","slot":1,"t":"haptic"})"}));
    forward_events(h.pads, m, {GameEvent{EventKind::PlayerDied, 1}}, 1.1);
    EXPECT_TRUE(h.sent().empty()) << "0.15 s between two of a slot";
    // 0.2 s after the haptic sent at 1.0. The one held back at 1.1 did not restart the gap, or
    // this one, just 0.1 s later, would be held back too.
    forward_events(h.pads, m, {GameEvent{EventKind::PlayerDied, 1}}, 1.2);
    EXPECT_EQ(h.sent().size(), 1u);
}

TEST(PadEvents, AWinReachesTheWinnersTeam) {
    Hosted h;
    MatchView m = local_match(3);
    m.players[0].team = 1;
    m.players[1].team = 1;
    m.players[2].team = 2;
    // The event names a player, not a team: player 1 is in team 1, so slots 0 and 1 both feel the
    // win and slot 2 does not.
    forward_events(h.pads, m, {GameEvent{EventKind::MatchOver, 1}}, 1.0);
    EXPECT_EQ(h.sent(), (std::vector<std::string>{R"({"kind":"win","slot":0,"t":"haptic"})",
                                                  R"({"kind":"win","slot":1,"t":"haptic"})"}));
    h.pads.slots[0].connected = false;
    // Player 0 won but has no pad now; the teammate in slot 1 is still told. A round gives the
    // same "win" as a match.
    forward_events(h.pads, m, {GameEvent{EventKind::RoundOver, 0}}, 2.0);
    EXPECT_EQ(h.sent(), (std::vector<std::string>{R"({"kind":"win","slot":1,"t":"haptic"})"}));
}

}  // namespace
}  // namespace dunavrel_client::pad_host
