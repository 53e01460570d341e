// The room map picker: the entries of a room's mode, stepping and confirming them, what goes to
// the server and what is only remembered, the drafts it refuses, the rooms it leaves alone, and
// the community maps sent to a room or kept for one.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "client/tests/maps/room_maps/rig.hpp"

namespace dunavrel_client::room_maps {
namespace {

using testing::arena_text;
using testing::br_text;
using testing::ClientMsg;
using testing::map_id_of;
using testing::Rig;
namespace core = dunavrel_core;
using core::MapChoice;
using core::MapChoiceTag;
using core::Mode;
using online_ui::RoomMapCommunity;
using online_ui::RoomMapDraft;
using online_ui::RoomMapPick;

// Only the index is set; the tag stays at MapChoice's default, which stands for a built-in arena
// here.
MapChoice fixed(uint8_t arena) {
    MapChoice choice;
    choice.builtin = static_cast<core::ArenaIndex>(arena);
    return choice;
}
// A custom choice names a map by its identity alone; the text of the map is not part of the
// choice.
MapChoice custom(const core::MapId& id) {
    MapChoice choice;
    choice.tag = MapChoiceTag::Custom;
    choice.custom = id;
    return choice;
}
// The unused fields are left empty because choices are compared whole, so a stray index or
// identity would make two random choices differ.
const MapChoice RANDOM{MapChoiceTag::Random, {}, {}};
// The index counts from zero in the draft list, not among the picker's entries: the first draft is
// 0 although eleven entries stand before it outside battle royale.
RoomMapDraft draft_pick(std::string name, uint64_t index, bool battle_royale = false) {
    return RoomMapDraft{std::move(name), index, battle_royale};
}

// Returns a copy, so the result does not follow later changes to the room.
dunavrel_protocol::RoomSettings room_settings(Rig& rig) {
    return rig.net().rules.room->settings;
}

// Arenas 0 to 8 come first and Random last, ten choices in all. Battle royale gets an empty list
// here; its single arena entry appears only in room_map_entries.
TEST(MapChoicesForMode, EveryArenaThenRandomOutsideBattleRoyale) {
    std::vector<MapChoice> nine;
    for (uint8_t i = 0; i < 9; ++i) nine.push_back(fixed(i));
    nine.push_back(RANDOM);
    for (const Mode mode : {Mode::Classic, Mode::Deathmatch, Mode::GoldRush, Mode::Paint}) {
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(map_choices_for_mode(mode), nine);
    }
    EXPECT_TRUE(map_choices_for_mode(Mode::BattleRoyale).empty());
}

TEST(RoomMapEntries, TheModesChoicesTheCommunityAndTheDrafts) {
    struct Case {
        Mode mode;
        size_t drafts;
        size_t count;
        RoomMapEntry last;
    };
    // Outside battle royale the count is 9 arenas, Random and the community entry, 11 in all, plus
    // one per draft: three drafts give 14, and the last is draft 2. Battle royale stays at arena 0
    // and the community, whatever the number of drafts.
    const Case cases[] = {
        {Mode::Classic, 0, 11, CommunityEntry{}},     {Mode::Paint, 0, 11, CommunityEntry{}},
        {Mode::Deathmatch, 3, 14, DraftEntry{2}},     {Mode::BattleRoyale, 0, 2, CommunityEntry{}},
        {Mode::BattleRoyale, 5, 2, CommunityEntry{}},  // no drafts in battle royale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        const auto entries = room_map_entries(c.mode, c.drafts);
        // This has to stop the test on a mismatch, because the checks after it index into the list
        // and would read past the end of a shorter one.
        ASSERT_EQ(entries.size(), c.count);
        EXPECT_EQ(entries.back(), c.last);
        EXPECT_EQ(entries[0], RoomMapEntry{ChoiceEntry{fixed(0)}});
        // Index 9 comes right after arenas 0 to 8. A battle royale list has two entries, so it
        // must not be indexed there.
        if (c.mode != Mode::BattleRoyale) {
            EXPECT_EQ(entries[9], RoomMapEntry{ChoiceEntry{RANDOM}});
        }
    }
}

// The room's Random map is not among the two battle royale entries, so the picker starts from
// entry 0. Stepping by 1 gives entry 1, the community; the next step wraps to entry 0, arena 0;
// the third gives the community again. The draft is there to show that it is passed over.
TEST(RoomMapPicker, ABattleRoyaleRoomAlternatesArenaZeroAndTheCommunity) {
    Rig rig;
    rig.draft("Meu", arena_text());
    rig.room(Mode::BattleRoyale, RANDOM);
    apply_room_map_choice(rig.world(), 1, false);
    EXPECT_EQ(rig.online().room_map_pick, RoomMapPick{RoomMapCommunity{}});
    EXPECT_TRUE(rig.sent().empty()) << "the community entry is only remembered";

    apply_room_map_choice(rig.world(), 1, false);
    // Landing on a built-in entry clears the remembered pick, because the room's own settings now
    // say where the picker stands.
    EXPECT_EQ(rig.online().room_map_pick, RoomMapPick{});
    ASSERT_EQ(rig.sent().size(), 1u);
    const auto* update = std::get_if<ClientMsg::UpdateRoom>(&rig.sent()[0].value);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->settings.map, fixed(0));

    apply_room_map_choice(rig.world(), 1, false);
    EXPECT_EQ(rig.online().room_map_pick, RoomMapPick{RoomMapCommunity{}});
    // The queue is not emptied between steps, so a size still at 1 means the third step added
    // nothing.
    EXPECT_EQ(rig.sent().size(), 1u);
}

TEST(RoomMapPicker, StepBackFromTheFirstEntryLandsOnTheLastEntry) {
    struct Case {
        size_t drafts;
        RoomMapPick pick;
    };
    // Entry 0 stepped by -1 wraps to the end. Without drafts that is entry 10 of 11, the
    // community; with two drafts it is entry 12 of 13, the draft of index 1.
    const Case cases[] = {
        {0, RoomMapCommunity{}},
        {2, draft_pick("draft 1", 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drafts);
        Rig rig;
        for (size_t i = 0; i < c.drafts; ++i) rig.draft("draft " + std::to_string(i), arena_text());
        rig.room(Mode::Classic, fixed(0));
        apply_room_map_choice(rig.world(), -1, false);
        EXPECT_EQ(rig.online().room_map_pick, c.pick);
        EXPECT_TRUE(rig.sent().empty());
    }
}

// Stepping onto a draft only remembers its name and index. Confirming reads the stored text,
// writes it out anew and sends that, so the player's own notes do not reach the room.
TEST(RoomMapPicker, ADraftIsRememberedThenSentInItsCanonicalForm) {
    Rig rig;
    const std::string stored = "# the player's own notes\n" + arena_text();
    const std::string canonical = core::write_custom_map(*core::read_custom_map(stored));
    // If the two texts were equal, the test could not tell the canonical form from the stored one.
    ASSERT_NE(stored, canonical);
    rig.draft("Poço", stored);
    rig.room(Mode::Classic, fixed(0));
    // An error left from before, which a pick that is sent must clear.
    rig.net().last_error = dunavrel_protocol::DisconnectReason{};

    apply_room_map_choice(rig.world(), -1, false);
    EXPECT_EQ(rig.online().room_map_pick, RoomMapPick{draft_pick("Poço", 0, false)});
    EXPECT_TRUE(rig.sent().empty());

    // The step of 1 is ignored here: the picker stands on a remembered draft, so confirming sends
    // it instead of moving on.
    apply_room_map_choice(rig.world(), 1, true);
    EXPECT_EQ(rig.sent(), std::vector<ClientMsg>{ClientMsg{ClientMsg::RoomMapPick{canonical}}});
    EXPECT_FALSE(rig.net().last_error.has_value());
    // The pick outlives the send. It is not reset here because no answer from the server has come
    // to make the draft the room's map.
    EXPECT_EQ(rig.online().room_map_pick, RoomMapPick{draft_pick("Poço", 0, false)});
}

// The check is made locally before anything is queued, and the refusal is stored as a server
// error, so it takes the same form as an answer from the server.
TEST(RoomMapPicker, ADraftThatCannotGoToTheRoomIsRefusedAsTheServerWould) {
    struct Case {
        const char* what;
        std::string body;
        bool battle_royale;
        dunavrel_protocol::ServerErrorKind error;
    };
    // The battle royale flag is worked out when the draft is stepped onto. A text that cannot be
    // read leaves it false, and the confirm then gives BadMap; a readable battle royale map is
    // refused with MapNotAllowed in a Classic room.
    const Case cases[] = {
        {"unreadable", "isto não é um mapa", false, dunavrel_protocol::ServerErrorKind::BadMap},
        {"battle royale", br_text(), true, dunavrel_protocol::ServerErrorKind::MapNotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.draft("Ruim", c.body);
        rig.room(Mode::Classic, fixed(0));
        apply_room_map_choice(rig.world(), -1, false);
        // A draft that will be refused can still be stepped onto; the refusal waits for the
        // confirm.
        EXPECT_EQ(rig.online().room_map_pick, RoomMapPick{draft_pick("Ruim", 0, c.battle_royale)});
        apply_room_map_choice(rig.world(), 1, true);
        EXPECT_TRUE(rig.sent().empty());
        ASSERT_TRUE(rig.net().last_error.has_value());
        EXPECT_EQ(rig.net().last_error->kind, dunavrel_protocol::DisconnectKind::Server);
        EXPECT_EQ(rig.net().last_error->error.kind, c.error);
    }
}

// With no remembered pick, the position comes from the room's map. Its identity matches draft B,
// entry 12 after nine arenas, Random, the community and A, so the step leads to entry 13, draft C.
// Confirming acts only on a remembered pick, and here it merely steps.
TEST(RoomMapPicker, TheRoomsCustomMapStandsOnItsDraftButConfirmOnlySteps) {
    Rig rig;
    // Different crate chances give different identities, which is how the drafts are told apart.
    rig.draft("A", arena_text(45));
    rig.draft("B", arena_text(47));
    rig.draft("C", arena_text(49));
    rig.room(Mode::Classic, custom(map_id_of(arena_text(47))));
    apply_room_map_choice(rig.world(), 1, true);
    EXPECT_EQ(rig.online().room_map_pick, RoomMapPick{draft_pick("C", 2)});
    EXPECT_TRUE(rig.sent().empty()) << "the draft found by its identity is not sent again";

    // A custom map of none of the drafts stands on the community entry: the next is draft 0.
    rig.online().room_map_pick = {};
    // The identity for 51 crates belongs to none of the drafts, so the picker stands on entry 10,
    // and one step leads to entry 11, draft A.
    rig.room(Mode::Classic, custom(map_id_of(arena_text(51))));
    apply_room_map_choice(rig.world(), 1, false);
    EXPECT_EQ(rig.online().room_map_pick, RoomMapPick{draft_pick("A", 0)});
}

TEST(RoomMapPicker, ABuiltInChoiceIsKeptForTheModeAndSentEvenWhenAlreadyKept) {
    struct Case {
        std::optional<MapChoice> kept;
    };
    // Nothing kept, the very arena about to be chosen, and another one. The middle case matters
    // most: the kept choice does not change, yet the room must still be told.
    for (const Case& c : {Case{std::nullopt}, Case{fixed(3)}, Case{fixed(7)}}) {
        SCOPED_TRACE(c.kept ? static_cast<int>(c.kept->builtin) : -1);
        Rig rig;
        if (c.kept) rig.setup().maps[Mode::Deathmatch] = *c.kept;
        // The step starts from the room's map, arena 2, and not from the kept choice, so the
        // result is arena 3 in all three cases.
        rig.room(Mode::Deathmatch, fixed(2));
        apply_room_map_choice(rig.world(), 1, false);
        EXPECT_EQ(rig.setup().maps.at(Mode::Deathmatch), fixed(3));
        ASSERT_EQ(rig.sent().size(), 1u);
        EXPECT_EQ(std::get<ClientMsg::UpdateRoom>(rig.sent()[0].value).settings.map, fixed(3));
        // The local copy of the room changes at once, with no answer from a server, so a further
        // step would start from arena 3.
        EXPECT_EQ(room_settings(rig).map, fixed(3));
    }
}

// Each case breaks one condition and leaves the others met. In the last one `you` equals `host`,
// but seat 5 does not exist in a room of two, so equal seats alone do not make a host.
TEST(RoomMapPicker, OnlyTheHostOfAnOpenRoomThatIsNoCampaignPicks) {
    struct Case {
        const char* what;
        Mode mode;
        size_t members;
        uint8_t you;
        uint8_t host;
        bool locked;
        bool in_room;
    };
    const Case cases[] = {
        {"no room", Mode::Classic, 2, 0, 0, false, false},
        {"campaign", Mode::Campaign, 2, 0, 0, false, true},
        {"locked", Mode::Classic, 2, 0, 0, true, true},
        {"not host", Mode::Classic, 2, 1, 0, false, true},
        {"host past the members", Mode::Classic, 2, 5, 5, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool confirm : {false, true}) {
            Rig rig;
            rig.draft("A", arena_text());
            if (c.in_room) {
                rig.room(c.mode, fixed(0), c.members, c.you, c.host);
                // Any room whose status is Playing counts as locked for the picker.
                if (c.locked) rig.net().rules.room->status = dunavrel_protocol::RoomStatus::Playing;
            }
            // The community entry is the most telling start: if the guard let a confirm through,
            // it would open the browser and so change both the picking flag and the next state.
            rig.online().room_map_pick = RoomMapCommunity{};
            // A copy taken beforehand, to show that no choice was kept for the mode either.
            const session::MatchSetup setup = rig.setup();
            apply_room_map_choice(rig.world(), 1, confirm);
            apply_room_map_choice(rig.world(), -1, confirm);
            EXPECT_EQ(rig.online().room_map_pick, RoomMapPick{RoomMapCommunity{}});
            EXPECT_FALSE(rig.online().picking_room_map);
            EXPECT_TRUE(rig.sent().empty());
            EXPECT_EQ(rig.setup(), setup);
            EXPECT_FALSE(rig.next_state().has_value());
        }
    }
}

// Unlike the picker, this command works while the room is playing. Only being the host decides
// whether the text is sent, but picking ends and the menu returns in every case.
TEST(RoomCustomMap, SentOnlyByTheHostAndTheMenuComesBackEitherWay) {
    struct Case {
        const char* what;
        bool in_room;
        uint8_t you;
        bool sent;
    };
    const Case cases[] = {
        {"host", true, 0, true},
        {"guest", true, 1, false},
        {"no room", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        if (c.in_room) {
            rig.room(Mode::Classic, fixed(0), 2, c.you, 0);
            rig.net().rules.room->status = dunavrel_protocol::RoomStatus::Playing;  // not asked
        }
        // Only a send clears the old error; for a guest, or without a room, it stays as it was.
        rig.net().last_error = dunavrel_protocol::DisconnectReason{};
        rig.online().picking_room_map = true;
        // The text is not a readable map and still goes out unchanged, since this path does not
        // parse what it is given.
        send_room_custom_map(rig.world(), "mapa");
        EXPECT_EQ(rig.sent().size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(rig.sent()[0], ClientMsg{ClientMsg::RoomMap{"mapa"}});
        }
        EXPECT_EQ(rig.net().last_error.has_value(), !c.sent);
        EXPECT_FALSE(rig.online().picking_room_map);
        EXPECT_EQ(rig.next_state(), common::AppState::Menu);
    }
}

// The new text replaces the one already waiting, so at most one map is pending. Nothing is sent at
// this point, even with a room.
TEST(RoomCustomMap, APickedMapWaitsForARoomToBeMadeOrForTheRoomItIsIn) {
    for (const bool in_room : {false, true}) {
        SCOPED_TRACE(in_room);
        Rig rig;
        // The player is a guest here, so keeping the map does not depend on being the host.
        if (in_room) rig.room(Mode::Classic, fixed(0), 2, 1, 0);
        rig.online().picking_room_map = true;
        rig.online().pending_room_map = "antigo";
        // A menu state with a history and a moved focus, so that any reset would show in the
        // comparison.
        menu::MenuState deep;
        deep.screen.kind = menu::screen_number(menu::ScreenKind::RoomLobbyScreen);
        deep.history = {menu::ScreenMark{}, menu::ScreenMark{{3, 0}, 1}};
        deep.focus = 4;
        rig.world().insert_resource(deep);

        pick_room_custom_map(rig.world(), "novo");
        EXPECT_EQ(rig.online().pending_room_map, std::optional<std::string>("novo"));
        EXPECT_EQ(rig.online().create_room_for_map, !in_room);
        EXPECT_FALSE(rig.online().picking_room_map);
        EXPECT_TRUE(rig.sent().empty());
        EXPECT_EQ(rig.next_state(), common::AppState::Menu);
        const auto& menu = rig.world().resource<menu::MenuState>();
        if (in_room) {
            EXPECT_EQ(menu, deep) << "a room keeps the menu where it is";
        } else {
            // Without a room the menu is rebuilt on the play-with-friends screen with a single
            // step of history; the old history and focus are gone.
            menu::MenuState social;
            social.screen.kind = menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen);
            social.history = {menu::ScreenMark{}};
            EXPECT_EQ(menu, social);
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::room_maps
