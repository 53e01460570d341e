// The online sync against a headless world: state messages into the sync state, the requests a
// lost delta base sends, room views into notices and seats, the shown match's view and flags,
// the co-op campaign's members, and leaving.
#include <gtest/gtest.h>

#include "client/src/online/online/sync.hpp"
#include "client/tests/online/online/rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/playing_game.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "protocol/src/sync/snapshot_store.hpp"
#include "protocol/src/sync/state_patch.hpp"
#include "protocol/tests/support/patch_writer.hpp"
#include "protocol/tests/support/sync_scenes.hpp"

namespace dunavrel_client::online {
namespace {

namespace core = dunavrel_core;
using common::AppState;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::MemberView;
using dunavrel_protocol::RankBadge;
using dunavrel_protocol::RoomStatus;
using testing::Rig;

// A slot of nullopt makes a member who is in the room without a seat.
MemberView member(std::string name, std::optional<uint8_t> slot, bool connected = true) {
    MemberView m;
    m.name = std::move(name);
    m.slot = slot;
    m.connected = connected;
    return m;
}

// Defaults to a room in play, since lobby views neither make notices nor refresh the seats. Views
// are compared only within one code, so tests that need two different rooms pass their own.
RoomView room_of(std::vector<MemberView> members, RoomStatus status = RoomStatus::Playing,
                 std::string code = "ABCD") {
    RoomView r;
    r.code = std::move(code);
    r.status = status;
    r.members = std::move(members);
    return r;
}

ServerMsg::FullState full_of(const core::GameState& game, uint32_t tick) {
    return {tick, 0, {}, dunavrel_protocol::testing::state_bytes(game)};
}

// The hash covers the complete bytes of the target state, not the patch, so the receiver can check
// the result of applying it. Nothing here ties `from` to base_tick: the caller can build a delta
// whose base the client does not have, and the tests use that.
ServerMsg::Delta delta_of(const core::GameState& from, const core::GameState& to,
                          uint32_t base_tick, uint32_t tick) {
    const auto base = dunavrel_protocol::testing::state_bytes(from);
    const auto bytes = dunavrel_protocol::testing::state_bytes(to);
    return {tick,
            0,
            {},
            base_tick,
            dunavrel_protocol::fnv1a_32(bytes),
            dunavrel_protocol::testing::write_state_patch(base, bytes)};
}

// The search restarts one character after each hit, so overlapping matches count: "aa" is found
// twice in "aaa". An empty part would be found at each position and at the end, giving the text's
// length plus one.
size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Follows one request through its cycle: a delta that cannot be applied asks once and warns once,
// further ones stay quiet, and a full state makes the next failure ask again. Without the quiet
// stretch, each delta that arrived before the reply would send another request.
TEST(OnlineSync, ALostDeltaBaseAsksForTheWholeStateOnce) {
    Rig rig;
    const dunavrel_protocol::testing::CampaignRoom room(5);
    core::GameState first = room.game();
    core::GameState second = first;
    dunavrel_protocol::testing::step_for(second, 1);
    dunavrel_client::testing::LogCapture log("dunavrel_client::online");

    // Creates the OnlineSync resource, which the next line needs. The start gives only the
    // client's seat, so the level's campaign is handed to the sync state directly.
    sync_match_started(rig.world(), 1);
    rig.world().resource_mut<OnlineSync>()->state.campaign = first.campaign;
    const auto asked = [&] { return rig.sent_count<ClientMsg::RequestFullState>(); };
    const std::string warning = dunavrel_protocol::DELTA_MISMATCH_LOG;

    sync_delta_state(rig.world(), delta_of(first, second, 10, 11));
    EXPECT_EQ(asked(), 1u) << "a delta before any full state";
    EXPECT_EQ(count_of(log.text(), warning), 1u);
    sync_delta_state(rig.world(), delta_of(first, second, 10, 11));
    EXPECT_EQ(asked(), 1u) << "a second one before the full state sends nothing";
    EXPECT_EQ(count_of(log.text(), warning), 1u);

    // Does two things for the lines below: it gives the deltas their base at tick 10 and ends the
    // quiet stretch, so the count can reach 2 later.
    sync_full_state(rig.world(), full_of(first, 10));
    sync_delta_state(rig.world(), delta_of(first, second, 10, 11));
    EXPECT_EQ(asked(), 1u) << "a delta that fits the base";
    EXPECT_EQ(rig.world().resource<OnlineSync>().state.snapshots.back().tick, 11u);
    // The sync already stands at tick 11, so a patch made from tick 10 no longer fits, although
    // the same base was good one message earlier.
    sync_delta_state(rig.world(), delta_of(first, second, 10, 12));
    EXPECT_EQ(asked(), 2u) << "after a full state, a bad delta asks again";
    EXPECT_EQ(count_of(log.text(), warning), 2u);
}

// Covers two ways to lose a state message. Before a match start there is no sync state, and
// messages are dropped without a log or a request. After it, a full state that cannot be decoded
// is logged and leaves nothing behind.
TEST(OnlineSync, StateMessagesWithoutSyncStateAndBadFullStates) {
    Rig rig;
    dunavrel_client::testing::LogCapture log("dunavrel_client::online");
    const core::GameState game = dunavrel_client::testing::playing_game(core::Mode::Classic, 2);
    sync_full_state(rig.world(), full_of(game, 3));
    sync_delta_state(rig.world(), delta_of(game, game, 3, 4));
    EXPECT_FALSE(rig.world().contains_resource<OnlineSync>());
    EXPECT_TRUE(rig.sent().empty()) << "dropped silently";
    EXPECT_EQ(log.text(), "");

    sync_match_started(rig.world(), 0);
    // Two bytes that do not decode to a state. The ring stays empty and no Match is inserted, so a
    // bad message cannot put a half-read game on screen.
    sync_full_state(rig.world(), {3, 0, {}, {0xFF, 0x01}});
    EXPECT_NE(log.text().find("warning snapshot inválido: "), std::string::npos) << log.text();
    EXPECT_TRUE(rig.world().resource<OnlineSync>().state.snapshots.empty());
    EXPECT_FALSE(rig.world().contains_resource<session::Match>());

    // Uses the same tick as the bad message, which must not count as already received. The first
    // good full state also inserts the Match and requests the match state.
    sync_full_state(rig.world(), full_of(game, 3));
    ASSERT_TRUE(rig.world().contains_resource<session::Match>()) << "the next one is tried";
    EXPECT_EQ(rig.requested(), AppState::InMatch);
}

// The expected notices are a list and not a set, so their order is part of each case.
struct NoticeCase {
    const char* name;
    std::optional<RoomView> old;
    RoomView now;
    std::vector<std::pair<NoticeKind, std::string>> notices;
};

TEST(OnlineNotices, TwoViewsOfOneRoomInPlay) {
    const auto playing = [](std::vector<MemberView> m) { return room_of(std::move(m)); };
    // Members are matched by slot and not by name: "ana" and "ana." on slot 0 are one player, and
    // the notice takes the newer spelling. A member who left has only the old name to give. If two
    // new members share a slot, the first speaks for it, so bia's lost connection is reported
    // although caio on slot 2 is connected. The last case lists slots 1, 0, 3 to show that the old
    // view's order holds, with no sorting by slot or by kind.
    const std::vector<NoticeCase> cases = {
        {"no view before", std::nullopt, playing({member("ana", 0)}), {}},
        {"a member missing from the second",
         playing({member("ana", 0), member("bia", 1)}),
         playing({member("ana", 0)}),
         {{NoticeKind::Left, "bia"}}},
        {"connected true then false",
         playing({member("ana", 0)}),
         playing({member("ana.", 0, false)}),
         {{NoticeKind::Dropped, "ana."}}},
        {"connected false then true",
         playing({member("ana", 0, false)}),
         playing({member("ana", 0, true)}),
         {{NoticeKind::Back, "ana"}}},
        {"slotless members never",
         playing({member("ana", std::nullopt), member("bia", std::nullopt, false)}),
         playing({member("bia", std::nullopt, true)}),
         {}},
        {"another code",
         playing({member("ana", 0)}),
         room_of({member("ana", 0, false)}, RoomStatus::Playing, "WXYZ"),
         {}},
        {"the old view in the lobby",
         room_of({member("ana", 0)}, RoomStatus::Lobby),
         playing({member("ana", 0, false)}),
         {}},
        {"two on one slot: the first wins",
         playing({member("ana", 2)}),
         playing({member("bia", 2, false), member("caio", 2, true)}),
         {{NoticeKind::Dropped, "bia"}}},
        {"several at once, in the old view's order",
         playing({member("ana", 1), member("bia", 0, false), member("caio", 3)}),
         playing({member("bia", 0, true), member("caio", 3, false)}),
         {{NoticeKind::Left, "ana"}, {NoticeKind::Back, "bia"}, {NoticeKind::Dropped, "caio"}}},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<NoticeKind, std::string>> got;
        // The time is passed in by the caller and copied to each notice; 7.5 is exact in a float,
        // so plain equality works.
        for (const RoomNotice& n : room_notices(c.old, c.now, 7.5f)) {
            got.emplace_back(n.kind, n.name);
            EXPECT_EQ(n.at, 7.5f) << "one time for every notice of a view";
        }
        EXPECT_EQ(got, c.notices);
    }
}

// Sends four views in a row through one world, each compared with the one before: two in the
// lobby, then two in play. The order matters, because the third view makes no notices only because
// the second was a lobby.
TEST(OnlineNotices, RoomViewsKeepTheLastRoomAndRefreshTheSeats) {
    Rig rig;
    const RoomView lobby = room_of({member("ana", 0)}, RoomStatus::Lobby);
    sync_room_update(rig.world(), lobby);
    EXPECT_EQ(rig.world().resource<LastRoom>().room, lobby);
    EXPECT_TRUE(rig.world().resource<OnlineNotices>().notices.empty());

    // The three lists have different lengths on purpose: three names, one rank, four looks. The
    // number of names is the number of seats, and a refresh brings the other two lists to it.
    session::OnlineSeat seats;
    seats.names = {std::string("s0"), std::nullopt, std::string("s2")};
    seats.ranks = {std::nullopt};
    seats.looks = {{}, {}, {}, {}};
    rig.world().insert_resource(session::Match{{}, {0}, seats});
    sync_room_update(rig.world(), lobby);
    EXPECT_EQ(rig.world().resource<session::Match>().online, seats) << "a lobby view leaves them";

    MemberView ranked = member("bia", 1);
    ranked.rank = RankBadge{1234, 7};
    ranked.looks.emotes = {"aceno"};
    // Claims the seat that bia holds and comes after her in the list, so none of its values may
    // show up in the seats.
    MemberView second_on_one = member("caio", 1);
    second_on_one.rank = RankBadge{1, 1};
    second_on_one.looks.emotes = {"riso"};
    sync_room_update(rig.world(), room_of({ranked, second_on_one, member("ana", 0)}));
    const session::OnlineSeat& now = *rig.world().resource<session::Match>().online;
    // Seats 0 and 1 take the names from the view. Nobody in it holds slot 2, so "s2" stays: a
    // refresh overwrites names but does not clear them.
    EXPECT_EQ(now.names, (std::vector<std::optional<std::string>>{"ana", "bia", "s2"}));
    // Grown from one entry to three; ana has no badge, so seat 0 is empty.
    ASSERT_EQ(now.ranks.size(), 3u);
    EXPECT_EQ(now.ranks[1], (RankBadge{1234, 7}));
    EXPECT_FALSE(now.ranks[0]);
    ASSERT_EQ(now.looks.size(), 3u) << "cut to the seats";
    EXPECT_EQ(now.looks[1].emotes, std::vector<std::string>{"aceno"});
    EXPECT_TRUE(rig.world().resource<OnlineNotices>().notices.empty())
        << "the old view was a lobby";

    // Bia and caio are gone and ana has lost her connection. Both of them shared slot 1 and each
    // still gets a notice: the rule that the first one wins applies to the new view, while the old
    // view is walked member by member.
    sync_room_update(rig.world(), room_of({member("ana", 0, false)}));
    std::vector<std::pair<NoticeKind, std::string>> got;
    for (const RoomNotice& n : rig.world().resource<OnlineNotices>().notices)
        got.emplace_back(n.kind, n.name);
    EXPECT_EQ(got, (std::vector<std::pair<NoticeKind, std::string>>{{NoticeKind::Left, "bia"},
                                                                    {NoticeKind::Left, "caio"},
                                                                    {NoticeKind::Dropped, "ana"}}))
        << "every seated member of the old view, in its order";
}

TEST(OnlineSeats, NamesAndLooksBySeat) {
    MemberView a = member("ana", 2);
    a.looks.skin = "mineira";
    // With four seats, slot 9 is out of range and the slotless member has no place, so both are
    // ignored. Ana and bia both claim slot 2 and the first one listed gets it, which leaves seats
    // 1 and 3 empty.
    const RoomView room = room_of({member("sem vaga", std::nullopt), a, member("bia", 2),
                                   member("caio", 0), member("longe", 9)});
    EXPECT_EQ(seat_names(room, 4),
              (std::vector<std::optional<std::string>>{"caio", std::nullopt, "ana", std::nullopt}));
    const auto looks = seat_looks(room, 3);
    ASSERT_EQ(looks.size(), 3u);
    EXPECT_FALSE(looks[1]);
    ASSERT_TRUE(looks[2]);
    EXPECT_EQ(looks[2]->skin, "mineira");
    // The result's length comes from the seat count and not from the room: zero seats give an
    // empty list, and a missing room gives that many empty entries.
    EXPECT_TRUE(seat_names(room, 0).empty());
    EXPECT_EQ(seat_names(std::nullopt, 2), (std::vector<std::optional<std::string>>(2)));
    EXPECT_EQ(seat_looks(std::nullopt, 1).size(), 1u);
}

// Width and height are the game's size, while cols and rows are the part of it the camera should
// show; `wide` is the expected fit_exact.
struct ViewCase {
    const char* name;
    core::Mode mode;
    int32_t width;
    int32_t height;
    std::optional<bool> room_ranked;  // none: no room
    uint32_t cols;
    uint32_t rows;
    bool wide;
    bool server_pause;
};

TEST(OnlineMatchView, ViewAndPauseBySeatMode) {
    // Battle royale gets a window of 30 by 15 on its larger field. The other modes show the
    // level's own size, but with at least 15 columns: a width of 14 becomes 15, and 20 stays 20.
    // Eleven rows are kept as they are. The server pause is expected for the campaign alone.
    const std::vector<ViewCase> cases = {
        {"battle royale", core::Mode::BattleRoyale, 63, 45, false, 30, 15, true, false},
        {"campaign 14 wide", core::Mode::Campaign, 14, 13, false, 15, 13, false, true},
        {"campaign 20 by 11", core::Mode::Campaign, 20, 11, false, 20, 11, false, true},
        {"classic, ranked", core::Mode::Classic, 15, 13, true, 15, 13, false, false},
        {"classic, no room", core::Mode::Classic, 15, 13, std::nullopt, 15, 13, false, false},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // A leftover from an earlier match; the check at the end of the loop shows that starting a
        // view empties the list.
        rig.world().resource_mut<OnlineNotices>()->notices.push_back({});
        if (c.room_ranked) {
            RoomView room = room_of({member("ana", 0), member("bia", 1)});
            room.ranked = *c.room_ranked;
            rig.net().rules.room = room;
        }
        sync_match_started(rig.world(), 1);
        core::GameState game = dunavrel_client::testing::playing_game(c.mode, 2);
        game.width = c.width;
        game.height = c.height;
        // Puts a state straight into the ring, without encoding and decoding it, so that the view
        // has a newest state to start from.
        rig.world().resource_mut<OnlineSync>()->state.snapshots.push_back({game, {}, 5, true});
        start_online_match_view(rig.world());

        const auto& view = rig.world().resource<camera::View>();
        EXPECT_EQ(view.cols, c.cols);
        EXPECT_EQ(view.rows, c.rows);
        EXPECT_EQ(view.fit_exact, c.wide);
        // The seat given at the match start reaches three places that must agree: the camera's own
        // player, the online seat and the only local player.
        EXPECT_EQ(rig.world().resource<camera::Spectate>().own, 1u);
        const session::Match& match = rig.world().resource<session::Match>();
        ASSERT_TRUE(match.online);
        EXPECT_EQ(match.online->seat, 1);
        EXPECT_EQ(match.online->server_pause, c.server_pause);
        // Without a room there is nothing to say that the match is ranked, so it counts as
        // unranked.
        EXPECT_EQ(match.online->ranked, c.room_ranked.value_or(false));
        EXPECT_EQ(match.local_players, std::vector<uint8_t>{1});
        EXPECT_EQ(match.online->names.size(), 2u);
        EXPECT_EQ(match.online->looks.size(), 2u) << "empty looks where nobody sits";
        if (c.room_ranked) {
            EXPECT_EQ(match.online->names[1], "bia");
        }
        EXPECT_TRUE(rig.world().resource<OnlineNotices>().notices.empty());
        EXPECT_EQ(rig.requested(), AppState::InMatch);
    }
}

TEST(OnlineMatchView, AlreadyInTheMatchStateCancelsTheRequest) {
    Rig rig;
    rig.set_state(AppState::InMatch);
    // A change to the menu is already waiting when the match starts. Leaving it in place would
    // take the client out of the match it has just entered, so being in the right state must clear
    // the request and not merely skip making a new one.
    rig.world().resource_mut<dunavrel_engine::NextState<AppState>>()->set(AppState::Menu);
    sync_match_started(rig.world(), 0);
    rig.world().resource_mut<OnlineSync>()->state.snapshots.push_back(
        {dunavrel_client::testing::playing_game(core::Mode::Classic, 2), {}, 5, true});
    start_online_match_view(rig.world());
    EXPECT_EQ(rig.requested(), std::nullopt);
}

// `shown_over` is about the game in the Match resource and `newest_over` about the last state in
// the ring; the two can differ, which is what these cases turn on.
struct NeedsCase {
    const char* name;
    bool match;
    bool online;
    bool campaign;
    bool shown_over;
    std::optional<bool> newest_over;  // none: empty ring
    bool needs;
};

TEST(OnlineMatchView, WhenTheNewestStateIsShownAgain) {
    // A view is needed when no online match is shown. Once one is, only a finished campaign level
    // with a newer state still in play needs another, since the server has gone on to a further
    // level. The third case has the same finished and running pair outside the campaign and needs
    // none.
    const std::vector<NeedsCase> cases = {
        {"no match", false, false, false, false, std::nullopt, true},
        {"a local match", true, false, false, false, std::nullopt, true},
        {"an online match, not a campaign level", true, true, false, true, false, false},
        {"a campaign level in play", true, true, true, false, false, false},
        {"finished, the ring empty", true, true, true, true, std::nullopt, false},
        {"finished, the server's newest finished too", true, true, true, true, true, false},
        {"finished, the server moved on", true, true, true, true, false, true},
    };
    const dunavrel_protocol::testing::CampaignRoom room(2);
    for (const NeedsCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        sync_match_started(rig.world(), 0);
        // Takes the game by value, so the shared base keeps its phase and can be used for both the
        // shown and the newest state.
        const auto over = [](core::GameState g, bool finished) {
            if (finished) g.phase = core::MatchPhase{core::MatchPhaseTag::MatchOver};
            return g;
        };
        const core::GameState base =
            c.campaign ? room.game() : dunavrel_client::testing::playing_game(core::Mode::Classic);
        if (c.match) {
            std::optional<session::OnlineSeat> online;
            if (c.online) online.emplace();
            rig.world().insert_resource(session::Match{over(base, c.shown_over), {0}, online});
        }
        if (c.newest_over)
            rig.world().resource_mut<OnlineSync>()->state.snapshots.push_back(
                {over(base, *c.newest_over), {}, 1, true});
        EXPECT_EQ(needs_match_view(rig.world()), c.needs);
    }
}

// A fake co-op records what reaches it, so the counts below show which events were passed on and
// which were held back.
TEST(OnlineCoop, CampaignEventsGoToTheCoopUnlessTheRoomIsBeingLeft) {
    RoomView room = room_of({member("ana", 0), member("bia", 1)}, RoomStatus::Lobby, "CAMP");
    room.settings.mode = core::Mode::Campaign;
    RoomView classic = room_of({member("ana", 0)}, RoomStatus::Lobby, "CLAS");
    ServerMsg::CampaignState state;
    state.counter = 7;

    Rig rig;
    testing::install_coop(rig.world());
    rig.world().resource_mut<online_ui::OnlineUi>()->awaiting_room = true;
    sync_room_update(rig.world(), room);
    sync_room_update(rig.world(), classic);
    sync_campaign_state(rig.world(), state);
    sync_campaign_node(rig.world(), ServerMsg::StatusNote{"1-1", true, false, false});
    {
        const testing::FakeCoop& coop = rig.world().resource<testing::FakeCoop>();
        // The classic room was sent after the campaign one and does not appear here; the filter is
        // the mode in the room's settings.
        EXPECT_EQ(coop.rooms, std::vector<std::string>{"CAMP"}) << "only campaign rooms";
        EXPECT_EQ(coop.states, std::vector<uint32_t>{7});
        EXPECT_EQ(coop.medals, std::vector<std::string>{"1-1"});
    }
    EXPECT_FALSE(rig.world().resource<online_ui::OnlineUi>().awaiting_room);

    // While the room is being left neither views nor states reach the co-op.
    rig.world().resource_mut<online_ui::OnlineUi>()->left_room = true;
    // Set again because the first room view cleared it. It must survive this time: a view of a
    // room being left is not the room the player is waiting for.
    rig.world().resource_mut<online_ui::OnlineUi>()->awaiting_room = true;
    sync_room_update(rig.world(), room);
    sync_campaign_state(rig.world(), state);
    const testing::FakeCoop& coop = rig.world().resource<testing::FakeCoop>();
    EXPECT_EQ(coop.rooms.size(), 1u);
    EXPECT_EQ(coop.states.size(), 1u);
    EXPECT_TRUE(rig.world().resource<online_ui::OnlineUi>().awaiting_room);
    // The last view kept before this was the classic room, so finding the campaign room here shows
    // that the view is still stored although the co-op did not get it.
    EXPECT_EQ(rig.world().resource<LastRoom>().room, room);

    // Leaving ends the flag and tells the co-op.
    sync_room_left(rig.world());
    EXPECT_FALSE(rig.world().resource<online_ui::OnlineUi>().left_room);
    EXPECT_EQ(rig.world().resource<testing::FakeCoop>().left, 1);
}

TEST(OnlineLeave, OutsideAndInsideTheCoopCampaign) {
    {
        // Outside the co-op, leaving does the whole job itself: it sends one LeaveRoom, drops the
        // sync state, requests the menu and makes no sound.
        Rig rig;
        rig.set_state(AppState::InMatch);
        rig.net().rules.room = room_of({member("ana", 0)});
        sync_match_started(rig.world(), 0);
        leave_online_match(rig.world());
        EXPECT_EQ(rig.requested(), AppState::Menu);
        EXPECT_EQ(rig.sent_count<ClientMsg::LeaveRoom>(), 1u);
        EXPECT_FALSE(rig.world().contains_resource<OnlineSync>());
        EXPECT_TRUE(rig.sounds().empty());
    }
    {
        Rig rig;
        testing::install_coop(rig.world());
        rig.world().insert_resource(campaign::Campaign{});
        // The online part of the campaign is what marks a co-op run. With it present, leaving
        // tells the co-op that the match ended and plays the menu sound, and it requests no state
        // of its own, which could override the campaign's choice.
        rig.world().resource_mut<campaign::Campaign>()->online.emplace();
        sync_match_started(rig.world(), 0);
        leave_online_match(rig.world());
        EXPECT_EQ(rig.requested(), std::nullopt) << "the campaign's end chooses the state";
        EXPECT_EQ(rig.world().resource<testing::FakeCoop>().ended, 1);
        EXPECT_EQ(rig.sounds(), std::vector<audio::Sfx>{audio::Sfx::MenuBack});
        EXPECT_FALSE(rig.world().contains_resource<OnlineSync>());
    }
}

// Tells apart a link that is gone from a server that merely refused something. The first ends the
// match; the second must leave it running.
TEST(OnlineEnded, LinkEndsAndRefusals) {
    using dunavrel_protocol::DisconnectKind;
    using dunavrel_protocol::ServerErrorKind;
    const auto server = [](ServerErrorKind kind) {
        dunavrel_protocol::DisconnectReason r{DisconnectKind::Server};
        r.error.kind = kind;
        return r;
    };
    {
        Rig rig;
        rig.set_state(AppState::InMatch);
        testing::install_coop(rig.world());
        sync_match_started(rig.world(), 0);
        rig.world().insert_resource(session::Match{{}, {0}, session::OnlineSeat{}});
        // A lost link reaches the co-op once as a link error, removes the sync state and sends the
        // client from the match to the menu.
        sync_ended(rig.world(), {DisconnectKind::Lost});
        EXPECT_EQ(rig.world().resource<testing::FakeCoop>().link_errors, 1);
        EXPECT_FALSE(rig.world().contains_resource<OnlineSync>());
        EXPECT_EQ(rig.requested(), AppState::Menu);
    }
    {
        Rig rig;
        testing::install_coop(rig.world());
        sync_match_started(rig.world(), 0);
        // Four endings in a row on one world. Only the two campaign refusals are passed to the
        // co-op, as codes 22 and 23 in the order sent; a full room and a rejected map are not its
        // concern.
        sync_ended(rig.world(), server(ServerErrorKind::CampaignOff));
        sync_ended(rig.world(), server(ServerErrorKind::BadCampaign));
        sync_ended(rig.world(), server(ServerErrorKind::RoomFull));
        sync_ended(rig.world(), {DisconnectKind::MapRejected});
        EXPECT_EQ(rig.world().resource<testing::FakeCoop>().server_errors,
                  (std::vector<uint16_t>{22, 23}));
        EXPECT_TRUE(rig.world().contains_resource<OnlineSync>()) << "the match goes on";
        EXPECT_EQ(rig.requested(), std::nullopt);
    }
}

// A move is a leave followed by a join, with the menu in between. The sync state of the old match
// has to go, or it would still be there when the new room starts its own.
TEST(OnlineMoveToRoom, GoesToTheMenuAndJoinsTheRoom) {
    Rig rig;
    rig.net().rules.room = room_of({member("ana", 0)});
    // Set beforehand so that the check below can show the move clearing it.
    rig.world().resource_mut<online_ui::OnlineUi>()->found_from_room = true;
    sync_match_started(rig.world(), 0);
    sync_move_to_room(rig.world(), "NOVA");
    EXPECT_FALSE(rig.world().contains_resource<OnlineSync>());
    EXPECT_FALSE(rig.world().resource<online_ui::OnlineUi>().found_from_room);
    EXPECT_EQ(rig.requested(), AppState::Menu);
    const auto& sent = rig.sent();
    // Fatal, because the lines below index both messages. Their order is part of the rule: the old
    // room is left before the new one is joined.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<ClientMsg::LeaveRoom>(sent[0].value));
    ASSERT_TRUE(std::holds_alternative<ClientMsg::JoinRoom>(sent[1].value));
    EXPECT_EQ(std::get<ClientMsg::JoinRoom>(sent[1].value).code, "NOVA");
}

}  // namespace
}  // namespace dunavrel_client::online
