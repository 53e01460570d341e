// The room actions against a link whose client messages are recorded: what each action sends,
// and what it changes in the room, the setup and the online menu's record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "client/tests/online/online_menu/rig.hpp"
#include "core/src/maps/custom/registry.hpp"

namespace dunavrel_client::online_menu {
namespace {

using dunavrel_core::ArenaIndex;
using dunavrel_core::MapChoice;
using dunavrel_core::MapChoiceTag;
using dunavrel_core::Mode;
using dunavrel_protocol::ClientMsg;
using testing::last_of;
using testing::Rig;

// Looks at the last message alone: null means that nothing was sent or that something else
// followed the update. The pointer leads into the pending messages, so read it before the next
// send or clear.
const dunavrel_protocol::RoomSettings* sent_settings(Rig& rig) {
    const auto* update = last_of<ClientMsg::UpdateRoom>(rig.sent());
    return update != nullptr ? &update->settings : nullptr;
}

MapChoice fixed(ArenaIndex arena) {
    return MapChoice{MapChoiceTag::Fixed, arena, {}};
}

// A known custom map that allows no mode.
MapChoice barring_custom_map(Rig& rig) {
    // The set must hold the map under the same id as the returned choice, or the choice would name
    // an unknown map and test a different case.
    auto maps = std::make_shared<dunavrel_core::CustomMapSet>();
    dunavrel_core::CustomMap map;
    map.id.bytes[15] = 7;
    maps->add(map);
    rig.world().insert_resource(net::KnownMaps{maps});
    return MapChoice{MapChoiceTag::Custom, ArenaIndex::Galeria, map.id};
}

// One row of the table: `setup` edits a fresh room, `action` runs on the world, and `check` looks
// at the messages and the state left behind.
struct HostCase {
    const char* name;
    std::function<void(Rig&)> setup;
    std::function<void(dunavrel_engine::World&)> action;
    std::function<void(Rig&)> check;
};

TEST(RoomActions, HostSettingsStepThroughTheirChoices) {
    // Checks the message and the client's own room, since the action changes the room at once
    // without waiting for a server.
    const auto mode_is = [](Mode mode) {
        return [mode](Rig& rig) {
            ASSERT_NE(sent_settings(rig), nullptr);
            EXPECT_EQ(sent_settings(rig)->mode, mode);
            EXPECT_EQ(rig.current_room().settings.mode, mode);
        };
    };
    // The new slots must also be kept in the local setup, under the mode the room is in.
    const auto slots_are = [](uint8_t slots) {
        return [slots](Rig& rig) {
            ASSERT_NE(sent_settings(rig), nullptr);
            EXPECT_EQ(sent_settings(rig)->rules.slots, slots);
            EXPECT_EQ(rig.choices().rules.at(rig.current_room().settings.mode).slots, slots);
        };
    };
    const auto nothing_sent = [](Rig& rig) { EXPECT_TRUE(rig.sent().empty()); };
    // The player hosts the room unless a setup says otherwise. The first two rows go round the
    // ends of the mode cycle: one back from Classic is BattleRoyale, and one on from BattleRoyale
    // is Classic. A Campaign room does not step at all.
    const HostCase cases[] = {
        {"mode -1 from classic", [](Rig&) {}, [](auto& w) { change_room_mode(w, -1); },
         mode_is(Mode::BattleRoyale)},
        {"mode +1 from battle royale",
         [](Rig& r) { r.current_room().settings.mode = Mode::BattleRoyale; },
         [](auto& w) { change_room_mode(w, 1); }, mode_is(Mode::Classic)},
        {"campaign room", [](Rig& r) { r.current_room().settings.mode = Mode::Campaign; },
         [](auto& w) { change_room_mode(w, 1); }, nothing_sent},
        {"custom map barring the mode",
         [](Rig& r) { r.choices().maps[Mode::Deathmatch] = barring_custom_map(r); },
         [](auto& w) { change_room_mode(w, 1); },
         [](Rig& r) {
             // One step on from Classic is Deathmatch, whose remembered map is the custom one. As
             // that map does not allow the mode, the update carries a fixed Galeria instead.
             ASSERT_NE(sent_settings(r), nullptr);
             EXPECT_EQ(sent_settings(r)->map, fixed(ArenaIndex::Galeria));
         }},
        {"arena 3 kept for deathmatch",
         [](Rig& r) { r.choices().maps[Mode::Deathmatch] = fixed(ArenaIndex::Britagem); },
         [](auto& w) { change_room_mode(w, 1); },
         [](Rig& r) {
             // The map sent is the one remembered for the mode being entered, not the one the room
             // had.
             ASSERT_NE(sent_settings(r), nullptr);
             EXPECT_EQ(sent_settings(r)->map, fixed(ArenaIndex::Britagem));
         }},
        {"arena 3 is 0 for battle royale",
         [](Rig& r) { r.choices().maps[Mode::BattleRoyale] = fixed(ArenaIndex::Britagem); },
         [](auto& w) { change_room_mode(w, -1); },
         [](Rig& r) {
             // The same remembered arena is not kept here: stepping back into BattleRoyale
             // replaces Britagem with Galeria.
             ASSERT_NE(sent_settings(r), nullptr);
             EXPECT_EQ(sent_settings(r)->map, fixed(ArenaIndex::Galeria));
         }},
        {"12 members, slots 32, +1", [](Rig& r) { r.current_room().members.resize(12); },
         [](auto& w) { change_room_slots(w, 1); }, slots_are(16)},
        {"slots 20, +1, 12 members",
         [](Rig& r) {
             // From 20 the step gives 16 both ways, up in this row and down in the next; 16 still
             // has a place for each of the 12 members.
             r.current_room().settings.rules.slots = 20;
             r.current_room().members.resize(12);
         },
         [](auto& w) { change_room_slots(w, 1); }, slots_are(16)},
        {"slots 20, -1, 12 members",
         [](Rig& r) {
             r.current_room().settings.rules.slots = 20;
             r.current_room().members.resize(12);
         },
         [](auto& w) { change_room_slots(w, -1); }, slots_are(16)},
        {"custom map fixes the slots",
         [](Rig& r) { r.current_room().settings.map.tag = MapChoiceTag::Custom; },
         [](auto& w) { change_room_slots(w, 1); }, nothing_sent},
        {"over 32 members", [](Rig& r) { r.current_room().members.resize(33); },
         [](auto& w) { change_room_slots(w, 1); }, nothing_sent},
        {"not the host", [](Rig& r) { r.current_room().host = 1; },
         [](auto& w) { change_room_slots(w, 1); }, nothing_sent},
        {"teams of 3, +1", [](Rig& r) { r.current_room().settings.rules.team_size = 3; },
         [](auto& w) { change_room_teams(w, 1); },
         [](Rig& r) { EXPECT_EQ(r.current_room().settings.rules.team_size, 4); }},
        {"teams of 4, +1", [](Rig& r) { r.current_room().settings.rules.team_size = 4; },
         [](auto& w) { change_room_teams(w, 1); },
         [](Rig& r) {
             // Team size wraps from 4 to 1, and the setup remembers it under Classic, the room's
             // mode.
             EXPECT_EQ(r.current_room().settings.rules.team_size, 1);
             EXPECT_EQ(r.choices().rules.at(Mode::Classic).team_size, 1);
         }},
        {"settings as the room's", [](Rig& r) { r.current_room().settings.rules.team_size = 1; },
         [](auto& w) {
             // Sends the room its own settings, which must produce no message. `template` is
             // needed because `w` is a generic parameter, so the compiler cannot know that
             // `resource` is a template.
             send_room_settings(w, w.template resource<net::Net>().rules.room->settings);
         },
         nothing_sent},
    };
    // Each row gets its own rig, so no message or remembered map leaks into the next. A failed
    // ASSERT inside a check leaves just that lambda, and the loop goes on; the trace names the
    // row.
    for (const HostCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        // The room must exist before `setup`, which edits it in place. The player is member 0 and
        // the host.
        rig.room(3);
        c.setup(rig);
        c.action(rig.world());
        c.check(rig);
    }
}

TEST(RoomActions, ChangedSettingsClearTheOthersReadyFlagsAndAnEqualOneLeavesThem) {
    Rig rig;
    // Player and host are both member 1, so the flag that survives is told apart from one kept
    // merely for being first.
    auto& room = rig.room(3, 1, 1);
    for (auto& m : room.members) m.ready = true;
    toggle_room_flag(rig.world());
    ASSERT_NE(sent_settings(rig), nullptr);
    EXPECT_TRUE(sent_settings(rig)->bots);
    const auto& after = rig.current_room().members;
    EXPECT_FALSE(after[0].ready);
    EXPECT_TRUE(after[1].ready) << "the host keeps its flag";
    EXPECT_FALSE(after[2].ready);

    // Emptied so that the check below sees the second send alone.
    rig.sent().clear();
    // The first change cleared two flags; they are set again to show that equal settings leave
    // them.
    for (auto& m : rig.current_room().members) m.ready = true;
    send_room_settings(rig.world(), rig.current_room().settings);
    EXPECT_TRUE(rig.sent().empty());
    EXPECT_TRUE(rig.current_room().members[0].ready);
}

TEST(RoomActions, TheSquadSearchStartsOnlyForAFullySignedInReadySquadOfFour) {
    const auto squad = [](Rig& rig) -> dunavrel_protocol::RoomView& {
        // Three members are enough: the four in a squad of four is the team size, not a head
        // count.
        auto& room = rig.room(3);
        room.settings.mode = Mode::BattleRoyale;
        room.settings.rules.team_size = 4;
        for (auto& m : room.members) {
            // Having a rank badge, even a default one, is what counts as signed in; the guest case
            // below takes it away.
            m.rank = dunavrel_protocol::RankBadge{};
            m.ready = true;
        }
        room.members[0].ready = false;  // the host need not be ready
        return room;
    };
    {
        Rig rig;
        squad(rig);
        toggle_room_search(rig.world());
        EXPECT_NE(last_of<ClientMsg::StartSearch>(rig.sent()), nullptr);
    }
    // Each entry spoils one condition of a squad that could otherwise search. The fifth member is
    // filled in from member 1, ranked and ready, so that the head count is the one thing wrong.
    const std::pair<const char*, std::function<void(dunavrel_protocol::RoomView&)>> refused[] = {
        {"a guest", [](auto& room) { room.members[2].rank.reset(); }},
        {"5 members", [](auto& room) { room.members.resize(5, room.members[1]); }},
        {"teams of 2", [](auto& room) { room.settings.rules.team_size = 2; }},
        {"a member not ready", [](auto& room) { room.members[1].ready = false; }},
    };
    for (const auto& [name, spoil] : refused) {
        SCOPED_TRACE(name);
        Rig rig;
        spoil(squad(rig));
        toggle_room_search(rig.world());
        EXPECT_TRUE(rig.sent().empty());
        // Set by hand, as no server reports the search. Stopping must work even though the squad
        // still fails the conditions for starting.
        rig.current_room().searching = true;
        toggle_room_search(rig.world());
        EXPECT_NE(last_of<ClientMsg::StopSearch>(rig.sent()), nullptr) << "a running one stops";
    }
}

TEST(RoomActions, TheTeamChoiceCyclesOverTheTeamsThatMembersCanFill) {
    Rig rig;
    auto& room = rig.room(3, 2, 0);
    room.settings.mode = Mode::BattleRoyale;
    // 32 slots in teams of 4 would make 8 teams, but three members can fill at most three, so the
    // choice runs over 0, 1 and 2.
    room.settings.rules.slots = 32;
    room.settings.rules.team_size = 4;
    std::vector<uint8_t> seen;
    for (int i = 0; i < 4; ++i) {
        cycle_slot_choice(rig.world(), 1);
        const auto* choice = last_of<ClientMsg::SetSlotChoice>(rig.sent());
        ASSERT_NE(choice, nullptr);
        seen.push_back(choice->choice);
    }
    // From slot 0, four steps give 1, 2, back to 0, then 1 again.
    EXPECT_EQ(seen, (std::vector<uint8_t>{1, 2, 0, 1}));
    // The last choice is also written to the player's own member, ahead of any reply.
    EXPECT_EQ(rig.current_room().members[2].slot, 1);

    Rig alone;
    // A lone member has one team to choose, so stepping back from 0 stays at 0.
    alone.room(1);
    cycle_slot_choice(alone.world(), -1);
    EXPECT_EQ(alone.current_room().members[0].slot, 0);
}

TEST(RoomActions, ReadyStartAndLeaveSendTheirMessages) {
    Rig rig;
    // The player is member 1 and member 0 hosts, so the first attempt to start must send nothing.
    rig.room(2, 1, 0);
    toggle_ready(rig.world());
    ASSERT_NE(last_of<ClientMsg::SetReady>(rig.sent()), nullptr);
    EXPECT_TRUE(last_of<ClientMsg::SetReady>(rig.sent())->ready);
    EXPECT_TRUE(rig.current_room().members[1].ready);
    start_room_match(rig.world());
    // The last message is still the SetReady from above, hence the null.
    EXPECT_EQ(last_of<ClientMsg::StartMatch>(rig.sent()), nullptr) << "only the host starts";
    rig.current_room().host = 1;
    start_room_match(rig.world());
    EXPECT_NE(last_of<ClientMsg::StartMatch>(rig.sent()), nullptr);
    leave_room(rig.world());
    EXPECT_NE(last_of<ClientMsg::LeaveRoom>(rig.sent()), nullptr);
    // Leaving drops the room at once, so the check goes through `net()`; `current_room()` would
    // have nothing to refer to.
    EXPECT_FALSE(rig.net().rules.room.has_value());
    EXPECT_TRUE(rig.online().left_room);
}

TEST(RoomActions, TheDefaultRulesComeBackForTheRoomFromItsRulesPage) {
    Rig rig;
    auto& room = rig.room(2);
    room.settings.mode = Mode::Paint;
    room.settings.rules = session::default_rules_for(Mode::Paint);
    // The rules must differ from the defaults, or resetting them would change nothing and send
    // nothing.
    room.settings.rules.slots = 8;
    rig.choices().rules[Mode::Paint] = room.settings.rules;
    // The lobby beneath the rules screen in the history marks this as the room's rules page.
    rig.menu().history.push_back(menu::ScreenMark{
        menu::MenuScreen{menu::screen_number(menu::ScreenKind::RoomLobbyScreen), 0}, 0});
    rig.menu().screen = menu::MenuScreen{menu::screen_number(menu::ScreenKind::RulesScreen), 0};
    online_menu_action(rig.world());
    ASSERT_NE(sent_settings(rig), nullptr);
    EXPECT_EQ(sent_settings(rig)->rules, session::default_rules_for(Mode::Paint));
    EXPECT_EQ(rig.choices().rules.at(Mode::Paint), session::default_rules_for(Mode::Paint));

    // Without a room the action works on the local setup: the entry for the mode is removed,
    // whereas the room's reset above stores the defaults in it.
    Rig local;
    local.choices().mode = Mode::Paint;
    local.choices().rules[Mode::Paint].slots = 8;
    online_menu_action(local.world());
    EXPECT_FALSE(local.choices().rules.contains(Mode::Paint));
}

}  // namespace
}  // namespace dunavrel_client::online_menu
