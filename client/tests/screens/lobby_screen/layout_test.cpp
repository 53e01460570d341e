// The lobby's rules without nodes: the layout of every size, the footer's rectangles, the wait
// text, the header's measures and picture requests, the places with their order, avatars and
// texts, the countdown and the spaced room code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"
#include "protocol/src/rooms/rules.hpp"

namespace dunavrel_client::lobby_screen {
namespace {

using dunavrel_core::MapChoiceTag;
using dunavrel_core::Mode;
using dunavrel_protocol::RankBadge;

// Members start connected, because a disconnected one is shown as dropped whatever its ready flag
// says. No team is the default; battle royale sorts such members first.
MemberView member(std::string name, bool ready = false, std::optional<uint8_t> team = {}) {
    MemberView m;
    m.name = std::move(name);
    m.ready = ready;
    m.connected = true;
    m.team = team;
    return m;
}

// Leaves the host and "you" at their defaults, which the tests rely on as member 0. Slots matter
// for battle royale, where they set how many bots fill up the room.
RoomView room_of(Mode mode, std::vector<MemberView> members, bool bots = false, uint8_t slots = 0) {
    RoomView r;
    r.code = "ABCDE";
    r.settings.mode = mode;
    r.settings.bots = bots;
    r.settings.rules.slots = slots;
    r.members = std::move(members);
    return r;
}

// The wide numbers build on each other. Centring gives (1440 - 560) / 2 = 440, and the side column
// takes 224 of the 560. The strip gets 560 - 224 - 4 = 332, ending at 772, and the right column
// starts at 776. The same gap of 4 separates strip, body and footer.
TEST(LobbyLayout, WideNarrowAndShortWindows) {
    const LobbyLayout wide = lobby_layout(1440, 810, false);
    EXPECT_FALSE(wide.narrow);
    EXPECT_EQ(wide.cw, 560);
    EXPECT_EQ(wide.cx, 440);
    EXPECT_EQ(wide.side, 224);
    EXPECT_EQ(wide.content, (Box{440, 286, 1000, 522}));
    EXPECT_EQ(wide.strip, (Box{440, 286, 772, 324}));
    EXPECT_EQ(wide.left_body, (Box{440, 328, 772, 494}));
    EXPECT_EQ(wide.right_column, (Box{776, 286, 1000, 494}));
    EXPECT_EQ(wide.footer, (Box{440, 498, 1000, 522}));
    EXPECT_EQ(wide.rh, 15);

    struct Case {
        float w;
        bool narrow;
        float cw;
    };
    // The switch lies between 399 and 400, and the margins change with it: 399 - 10 = 389 when
    // narrow, 400 - 12 = 388 when not. A little more window therefore gives slightly less content.
    // Very wide windows stop at 560.
    for (const Case& c : {Case{399, true, 389}, Case{400, false, 388}, Case{2000, false, 560}}) {
        SCOPED_TRACE(c.w);
        const LobbyLayout l = lobby_layout(c.w, 600, false);
        EXPECT_EQ(l.narrow, c.narrow);
        EXPECT_EQ(l.cw, c.cw);
        EXPECT_LE(l.cw, 560);
    }
    // Narrow: one column from the 31-pixel band down to the footer.
    const LobbyLayout narrow = lobby_layout(399, 700, true);
    EXPECT_EQ(narrow.content.y0, 31);
    EXPECT_EQ(narrow.strip, narrow.right_column);
    EXPECT_EQ(narrow.footer, (Box{5, 657, 394, 685}));
    // When narrow the content ends 4 above the footer, 657 - 4 = 653; in the wide layout it
    // reaches down to the footer's lower edge. The third argument, on here, goes with the taller
    // rows of 22.
    EXPECT_EQ(narrow.content.y1, narrow.footer.y0 - 4);
    EXPECT_EQ(narrow.rh, 22);
    // A short window shrinks the content to what is left: H - B - 42.
    const LobbyLayout short_one = lobby_layout(800, 200, false);
    // Worked out, 200 - 21 - 42 = 137, starting at the same 31 as the narrow band.
    EXPECT_EQ(short_one.content.height(), 200 - 21 - 42);
    EXPECT_EQ(short_one.content.y0, 31);
}

// The three flags after the room stand for leave, search and action. In a wide window the action
// has the width of the right column, 776 to 1000, while leave and search share the strip's width
// with 4 between them.
TEST(LobbyFooter, LeaveSearchAndActionShareTheFooter) {
    const RoomView room = room_of(Mode::Classic, {member("a")});
    const LobbyLayout wide = lobby_layout(1440, 810, false);
    const FooterPlan all = footer_plan(wide, room, true, true, true, "Leave room", false);
    EXPECT_EQ(all.leave, (Box{440, 498, 528, 522}));
    EXPECT_EQ(all.search, (Box{532, 498, 772, 522}));
    EXPECT_EQ(all.action, (Box{776, 498, 1000, 522}));
    // Alone, the search takes the action's place; a missing row draws nothing.
    const FooterPlan search = footer_plan(wide, room, false, true, false, "", false);
    EXPECT_FALSE(search.leave);
    EXPECT_EQ(search.search, (Box{776, 498, 1000, 522}));
    EXPECT_FALSE(search.action);

    // A ranked room sizes Leave by its label: 28 characters at 7 give 131.
    RoomView ranked = room;
    ranked.ranked = true;
    // The sum is characters * text size * 0.55 + 24, rounded down: 28 * 7 * 0.55 + 24 = 131.8. The
    // last argument raises the text size to 8.5.
    EXPECT_EQ(footer_plan(wide, ranked, true, false, false, "Leave (counts as abandoning)", false)
                  .leave->width(),
              131);
    EXPECT_EQ(footer_plan(wide, ranked, true, false, false, "Sair (conta como abandono)", true)
                  .leave->width(),
              std::floor(26 * 8.5f * 0.55f + 24));

    // Narrow with both: Leave 28 %, the other two share the rest, 4 pixels apart.
    const LobbyLayout narrow = lobby_layout(399, 700, false);
    const FooterPlan n = footer_plan(narrow, room, true, true, true, "Leave room", false);
    // Rounded down from 108.92. Without a search button Leave may take 34 % instead, 132.26
    // rounded down to 132.
    EXPECT_EQ(n.leave->width(), std::floor(389 * 0.28f));
    EXPECT_EQ(n.search->x0, n.leave->x1 + 4);
    EXPECT_EQ(n.search->width(), n.action->width());
    EXPECT_EQ(n.action->x1, narrow.footer.x1);
    EXPECT_EQ(footer_plan(narrow, room, true, false, true, "Leave room", false).leave->width(),
              std::floor(389 * 0.34f));
}

TEST(LobbyStart, WaitTextsAndTheHostsOwnFlag) {
    struct Case {
        std::vector<MemberView> members;
        // An index into the members, not always 0: the third case puts the host in the middle, so
        // both a and c are counted.
        uint8_t host;
        const char* text;
    };
    // The text counts guests who are not ready. When that count is zero, also in an empty room or
    // when only the host is unready, it speaks of a missing player instead.
    const Case cases[] = {
        {{}, 0, "Someone is missing: call a friend or turn bots on"},
        {{member("host", false)}, 0, "Someone is missing: call a friend or turn bots on"},
        // The host's own flag never counts, ready or not.
        {{member("host", true), member("b", false)}, 0, "Waiting for 1 player to get ready"},
        {{member("a", false), member("host", false), member("c", false)},
         1,
         "Waiting for 2 players to get ready"},
        {{member("host", false), member("b", true)},
         0,
         "Someone is missing: call a friend or turn bots on"},
    };
    for (const Case& c : cases) {
        RoomView r = room_of(Mode::Classic, c.members);
        r.host = c.host;
        EXPECT_EQ(lobby_waiting_text(Lang::En, r), c.text);
    }
    // A full room with bots on names what really holds it: its match still running, its search.
    RoomView full = room_of(Mode::Classic, {member("host", true), member("b", true)});
    full.settings.bots = true;
    full.status = dunavrel_protocol::RoomStatus::Playing;
    // The protocol's own start rule is checked beside the text, so that the reason shown and the
    // rule that holds the start cannot drift apart.
    EXPECT_FALSE(dunavrel_protocol::room_can_start(full));
    EXPECT_EQ(lobby_waiting_text(Lang::En, full), "Match in progress…");
    full.status = dunavrel_protocol::RoomStatus::Lobby;
    full.searching = true;
    EXPECT_EQ(lobby_waiting_text(Lang::En, full), "Looking for opponents");
    full.searching = false;
    EXPECT_TRUE(dunavrel_protocol::room_can_start(full)) << "back in the lobby it starts";
    // Three members, none ready: the host at 0 is left out, so two remain.
    RoomView r = room_of(Mode::Classic, {member("host"), member("b"), member("c")});
    EXPECT_EQ(lobby_waiting_text(Lang::Pt, r), "Esperando 2 ficarem prontos");
    EXPECT_EQ(lobby_waiting_text(Lang::Es, r), "Esperando a que 2 estén listos");
}

TEST(LobbyHeader, MeasuresAndPictureFrames) {
    const dunavrel_core::CustomMapSet none;
    const RoomView classic = room_of(Mode::Classic, {member("a")});
    const HeaderMeasures m =
        header_measures(classic, Box{776, 286, 1000, 494}, 560, 15, false, none);
    // The box is 224 wide and loses 10 for the inner width. The picture gets the height the option
    // rows leave: going from two rows to three takes 15 + 3 = 18, from 122 to 104.
    EXPECT_EQ(m.inner_width, 214);
    EXPECT_EQ(m.picture_height, 122);
    EXPECT_EQ(m.option_rows, 2u);
    // The first flag costs the map card 28 of its width, 214 to 186.
    EXPECT_EQ(map_card_width(m.inner_width, true, false), 186);
    EXPECT_EQ(map_card_width(m.inner_width, false, false), 214);
    // Battle royale counts three option rows; in flow the card is always 100 high.
    const RoomView br = room_of(Mode::BattleRoyale, {member("a")}, false, 16);
    EXPECT_EQ(header_measures(br, Box{776, 286, 1000, 494}, 560, 15, false, none).picture_height,
              104);
    // Without a box the panel stands in the flow and the column width is used instead: 389 - 10 =
    // 379. The picture height no longer depends on the option rows.
    EXPECT_EQ(header_measures(br, std::nullopt, 389, 22, true, none).picture_height, 100);
    EXPECT_EQ(header_measures(br, std::nullopt, 389, 22, true, none).inner_width, 379);

    struct Frame {
        float pw, ph;
        PictureFrame frame;
    };
    // The second pair is always 2 less than the first. In the first two cases the height sets the
    // size, 100 - 13 = 87 and 126 - 13 = 113; in the third the width is the tighter limit, 100 - 2
    // = 98.
    const Frame frames[] = {{160, 100, {98, 87, 96, 85}},
                            {300, 126, {127, 113, 125, 111}},
                            {100, 126, {98, 86, 96, 84}}};
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.pw);
        EXPECT_EQ(picture_frame(f.pw, f.ph), f.frame);
    }
    // The rule text keeps six characters however narrow the panel.
    EXPECT_EQ(rule_text_chars(214, false), 50u);
    // The floor of six also holds for a negative width, which must not wrap round in the unsigned
    // result.
    EXPECT_EQ(rule_text_chars(214, true), 40u);
    EXPECT_EQ(rule_text_chars(40, false), 6u);
    EXPECT_EQ(rule_text_chars(-100, true), 6u);
}

TEST(LobbyHeader, PictureRequestsCountPlayersAndBots) {
    std::vector<MemberView> four(4, member("m"));
    struct Case {
        const char* name;
        RoomView room;
        uint8_t humans, bots, team_size;
        bool example;
    };
    RoomView squads =
        room_of(Mode::BattleRoyale, {member("a"), member("b"), member("c")}, false, 32);
    squads.settings.rules.team_size = 4;
    // Arena 3 is chosen because it differs from the default choice; otherwise the later check
    // could not tell a replaced map from one passed through.
    squads.settings.map = {MapChoiceTag::Fixed, dunavrel_core::ArenaIndex{3}, {}};
    // Bots fill classic and paint rooms up to four, and only when switched on: 4 - 1 = 3. Battle
    // royale fills up to its slots even with the bots flag off: 32 - 3 = 29. An empty room is
    // pictured with one person, so the bots stay at 3.
    const Case cases[] = {
        {"four members, bots on", room_of(Mode::Classic, four, true), 4, 0, 1, false},
        {"one member, bots on", room_of(Mode::Classic, {member("a")}, true), 1, 3, 1, false},
        {"bots off", room_of(Mode::Classic, {member("a")}, false), 1, 0, 1, false},
        {"nobody counts as one", room_of(Mode::Paint, {}, true), 1, 3, 1, false},
        {"battle royale 3 of 32", squads, 3, 29, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LobbyPicture p = lobby_picture(c.room);
        EXPECT_EQ(p.humans, c.humans);
        EXPECT_EQ(p.bots, c.bots);
        EXPECT_EQ(p.team_size, c.team_size);
        EXPECT_EQ(p.example, c.example);
    }
    // Battle royale on a built-in map pictures arena 0; a random map asks for no players.
    EXPECT_EQ(lobby_picture(squads).map, dunavrel_core::MapChoice{});
    RoomView random = room_of(Mode::Classic, {member("a")}, true);
    // The map tag alone makes the difference: this room has a member and bots on, yet both counts
    // come out as 0.
    random.settings.map.tag = MapChoiceTag::Random;
    EXPECT_EQ(lobby_picture(random), (LobbyPicture{random.settings.map, 0, 0, 0, 1, false}));
}

TEST(LobbyPlaces, ClassicRoomsShowFourPlaces) {
    const RoomView bots = room_of(Mode::Classic, {member("host"), member("guest", true)}, true);
    const std::vector<RoomSlotView> with_bots = room_places(bots);
    // Stops the test before the fixed indices below could read past the end.
    ASSERT_EQ(with_bots.size(), 4u);
    EXPECT_EQ(with_bots[0].status, SlotStatus::Host);
    EXPECT_EQ(with_bots[1].status, SlotStatus::Ready);
    EXPECT_EQ(with_bots[2].status, SlotStatus::Bot);
    EXPECT_EQ(with_bots[3].status, SlotStatus::Bot);
    EXPECT_EQ(with_bots[3].avatar, 3);
    EXPECT_TRUE(with_bots[0].is_you);
    // Only the difference is checked, so the palette itself may change.
    EXPECT_NE(with_bots[0].colour, with_bots[1].colour);
    // The same room with bots off: its free places turn from bots into open ones, and their number
    // stays the same.
    RoomView open = bots;
    open.settings.bots = false;
    EXPECT_EQ(room_places(open)[2].status, SlotStatus::Open);
    EXPECT_EQ(slot_status_label(Lang::En, SlotStatus::Open).text, "open");
    // Members past the fourth are not shown.
    EXPECT_EQ(room_places(room_of(Mode::Classic, std::vector<MemberView>(6, member("m")))).size(),
              4u);
}

// Members without a team come first, then teams in rising order, and within a team the joining
// order is kept: i0 stays before i3. Unlike classic, free slots get no place here, so 16 slots
// still give four entries.
TEST(LobbyPlaces, BattleRoyaleOrdersByTeam) {
    const RoomView r = room_of(
        Mode::BattleRoyale,
        {member("i0", false, 2), member("i1"), member("i2", false, 1), member("i3", false, 2)},
        false, 16);
    const std::vector<RoomSlotView> places = room_places(r);
    ASSERT_EQ(places.size(), 4u);
    std::vector<std::string> order;
    for (const RoomSlotView& v : places) order.push_back(v.name);
    EXPECT_EQ(order, (std::vector<std::string>{"i1", "i2", "i0", "i3"}));
    // The second of the team-2 run gets avatar 2 + 8; the teamless one its index.
    EXPECT_EQ(places[3].avatar, 10);
    EXPECT_EQ(places[2].avatar, 2);
    EXPECT_EQ(places[0].avatar, 1);
    // Team mates share a colour, even though their avatars differ.
    EXPECT_EQ(places[3].colour, places[2].colour);
    // Battle royale writes out people and bots, 16 - 3 = 13, with its own singular form; classic
    // shows members out of four.
    EXPECT_EQ(head_count(Lang::En, room_of(Mode::BattleRoyale,
                                           {member("a"), member("b"), member("c")}, false, 16)),
              "3 people + 13 bots");
    EXPECT_EQ(head_count(Lang::Pt, room_of(Mode::BattleRoyale, {member("a")}, false, 8)),
              "1 pessoa + 7 bots");
    EXPECT_EQ(head_count(Lang::En, room_of(Mode::Classic, {member("a"), member("b")})), "2/4");
    EXPECT_EQ(chip_columns(239), 2u);
    EXPECT_EQ(chip_columns(240), 3u);
}

// The statuses have an order of precedence. The host is unready but shows as host, and the third
// member is ready but shows as dropped because the connection is gone. In a ranked room both rules
// give way and all three read as ready.
TEST(LobbyPlaces, StatusLooksAndCardHeights) {
    RoomView r = room_of(Mode::Classic, {member("host"), member("w"), member("gone", true)});
    r.members[2].connected = false;
    r.you = 1;
    EXPECT_EQ(room_slot_view(r, 0, 0, {}).status, SlotStatus::Host);
    EXPECT_EQ(room_slot_view(r, 1, 0, {}).status, SlotStatus::Waiting);
    EXPECT_EQ(room_slot_view(r, 2, 0, {}).status, SlotStatus::Dropped);
    EXPECT_TRUE(room_slot_view(r, 1, 0, {}).is_you);
    // A ranked room shows everyone ready, the host included.
    r.ranked = true;
    for (uint64_t i = 0; i < 3; ++i)
        EXPECT_EQ(room_slot_view(r, i, 0, {}).status, SlotStatus::Ready);
    // An index past the members matches nobody.
    r.you = 9;
    EXPECT_FALSE(room_slot_view(r, 1, 0, {}).is_you);

    struct Height {
        std::optional<float> body;
        uint32_t rows;
        bool ranks;
        float height;
    };
    // Showing ranks takes 14 from each card for the same body, 79 to 65. Zero rows must not end in
    // a division by zero; that case gives 80. Without a body height the card has a fixed 60.
    const Height heights[] = {{166, 2, false, 79},
                              {166, 2, true, 65},
                              {60, 2, false, 30},
                              {400, 0, false, 80},
                              {std::nullopt, 2, true, 60}};
    for (const Height& h : heights)
        EXPECT_EQ(place_card_height(h.body, 15, h.rows, h.ranks), h.height);
}

TEST(LobbyPlaces, WornLooksPickAvatarAndFrame) {
    std::optional<std::string> skin, frame, late_frame;
    uint16_t skin_slot = 0, frame_slot = 0;
    // Ids are picked from the catalogue at run time, so the test survives new or reordered
    // cosmetics. The first skin and the first frame are kept with their slot; the slot is counted
    // by kind_slot and is not the row number.
    for (std::size_t row = 0; row < dunavrel_protocol::COSMETICS.size(); ++row) {
        const auto kind = dunavrel_protocol::COSMETICS[row].kind;
        const std::string id(dunavrel_protocol::COSMETICS[row].id);
        const uint16_t slot = dunavrel_protocol::kind_slot(row);
        if (kind == dunavrel_protocol::SKIN && !skin) skin = id, skin_slot = slot;
        if (kind == dunavrel_protocol::FRAME && !frame) frame = id, frame_slot = slot;
        if (kind == dunavrel_protocol::FRAME && slot > 8) late_frame = id;
    }
    // Both are dereferenced or compared below, so a catalogue without either ends the test here.
    ASSERT_TRUE(skin && frame);
    RoomView r = room_of(Mode::Classic, {member("a")});
    r.members[0].looks.skin = skin;
    r.members[0].looks.frame = frame;
    const RoomSlotView v = room_slot_view(r, 0, 3, {});
    // Skin avatars begin at 32 and the slot is held to 67, so the highest is 99.
    EXPECT_EQ(v.avatar, 32 + std::min<uint16_t>(skin_slot, 67));
    EXPECT_EQ(v.frame, 9740 + frame_slot);
    // A frame as a skin, an unknown id or a frame past the nine fall back.
    r.members[0].looks.skin = frame;
    r.members[0].looks.frame = std::string("no-such-frame");
    EXPECT_EQ(room_slot_view(r, 0, 3, {}).avatar, 3);
    EXPECT_FALSE(room_slot_view(r, 0, 3, {}).frame);
    // Checked only if the catalogue has a frame with a slot above 8.
    if (late_frame) {
        r.members[0].looks.frame = late_frame;
        EXPECT_FALSE(room_slot_view(r, 0, 3, {}).frame);
    }
}

TEST(LobbyPlaces, RankLinesAndNameBudgets) {
    struct Rank {
        int32_t points;
        std::optional<uint32_t> position;
        RankLine line;
    };
    // Below 1800 the league and division (V/III for 1750; 0/I for a negative rating), from 1800
    // the position behind "#", or nothing without one.
    const Rank ranks[] = {{1750, std::nullopt, {5, texts::league_name(Lang::Pt, 5, 3)}},
                          {1799, 3, {5, texts::league_name(Lang::Pt, 5, 3)}},
                          {1800, 12, {6, "#12"}},
                          {1800, std::nullopt, {6, ""}},
                          {-40, std::nullopt, {0, texts::league_name(Lang::Pt, 0, 1)}}};
    for (const Rank& r : ranks) {
        SCOPED_TRACE(r.points);
        EXPECT_EQ(rank_line(Lang::Pt, RankBadge{r.points, r.position}), r.line);
    }
    // A card 78 wide: 20 characters at 6.5, 16 at the large 8; never fewer than 4.
    EXPECT_EQ(name_chars(72, 6.5f), 20u);
    EXPECT_EQ(name_chars(72, 8.0f), 16u);
    EXPECT_EQ(name_chars(5, 6.5f), 4u);
    EXPECT_EQ(name_chars(-30, 6.5f), 4u);
}

TEST(LobbySearch, OnlyAFullyRankedReadySquadRoomMaySearch) {
    // The host is left unready on purpose: the room may search all the same, so only guests have
    // to be ready.
    RoomView r = room_of(Mode::BattleRoyale, {member("host"), member("b", true)}, false, 16);
    r.settings.rules.team_size = 4;
    for (MemberView& m : r.members) m.rank = RankBadge{100, {}};
    EXPECT_TRUE(room_can_search(r));
    struct Case {
        const char* name;
        void (*change)(RoomView&);
    };
    // Each change breaks a single condition of a room that passes, so a failure names the rule
    // that was lost. The five members are copies of the ready, ranked guest, which leaves their
    // number as the only fault.
    const Case cases[] = {
        {"ranked", [](RoomView& v) { v.ranked = true; }},
        {"playing", [](RoomView& v) { v.status = dunavrel_protocol::RoomStatus::Playing; }},
        {"duos", [](RoomView& v) { v.settings.rules.team_size = 2; }},
        {"classic", [](RoomView& v) { v.settings.mode = Mode::Classic; }},
        {"unranked member", [](RoomView& v) { v.members[1].rank.reset(); }},
        {"guest not ready", [](RoomView& v) { v.members[1].ready = false; }},
        {"five members", [](RoomView& v) { v.members.resize(5, v.members[1]); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case keeps one change from hiding the next.
        RoomView changed = r;
        c.change(changed);
        EXPECT_FALSE(room_can_search(changed));
    }
}

TEST(LobbyStrip, CountdownCodeAndTeamSwatch) {
    struct Count {
        uint8_t mode;
        double elapsed;
        uint32_t secs;
    };
    // For mode 4 the count starts at 3 and falls with each full second: 2.5 seconds in, 1 is left.
    // It stays at 0 afterwards. A clock behind the start, here by 5 seconds, must not show more
    // than 3, and mode 255 has no countdown.
    const Count counts[] = {{4, 0.2, 3}, {4, 1.0, 2},  {4, 2.5, 1},  {4, 3.0, 0},
                            {4, 9.0, 0}, {4, -5.0, 3}, {255, 0.2, 0}};
    for (const Count& c : counts) {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(countdown_seconds(c.mode, 100.0, 100.0 + c.elapsed), c.secs);
    }
    // Spaces go between characters only, so five letters give 5 + 4 = 9 bytes with none at the
    // end.
    EXPECT_EQ(spaced_code("ABCDE"), "A B C D E");
    EXPECT_EQ(spaced_code("ABCDE").size(), 9u);
    EXPECT_EQ(spaced_code(""), "");
    // The letter takes two bytes in UTF-8; splitting by bytes would tear it apart.
    EXPECT_EQ(spaced_code("ÁB"), "Á B");

    // A team number from 1 to 255, with or without a plus, maps to (n - 1) mod 8: 9 gives 0 and
    // 255 gives 254 mod 8 = 6. Zero, 256, an empty value, a lone plus and trailing letters all
    // fall back to 0.
    const std::pair<const char*, uint32_t> swatches[] = {{"1", 0}, {"2", 1},   {"+3", 2},  {"0", 0},
                                                         {"9", 0}, {"255", 6}, {"256", 0}, {"x", 0},
                                                         {"", 0},  {"+", 0},   {"1a", 0}};
    for (const auto& [value, entry] : swatches) EXPECT_EQ(team_swatch(value), entry) << value;
}

}  // namespace
}  // namespace dunavrel_client::lobby_screen
