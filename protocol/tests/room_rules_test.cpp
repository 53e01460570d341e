// Room readiness and start, slot order, settings normalising, and campaign runs taken from the
// server into the saves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/known_maps.hpp"
#include "core/src/maps/custom/new.hpp"
#include "protocol/src/rooms/rules.hpp"

using namespace dunavrel_core;
using namespace dunavrel_protocol;

namespace {

// A guest is marked by an empty rank, while other members carry a badge of 100. Leaving `guest`
// out gives a ranked member.
MemberView member(bool ready, bool guest = false) {
    MemberView m;
    m.name = "m";
    m.ready = ready;
    if (!guest) m.rank = RankBadge{100, std::nullopt};
    return m;
}

// A battle-royale squad lobby of three: two ready, the local one (index 0) not.
RoomView squad() {
    // This room must pass room_all_ready as it stands. The cases below change one thing each, so a
    // base that already failed would let the refusals pass for the wrong reason.
    RoomView room;
    room.code = "K7M2";
    room.settings.mode = Mode::BattleRoyale;
    room.settings.rules.team_size = 4;
    room.settings.rules.slots = 32;
    room.members = {member(false), member(true), member(true)};
    room.you = 0;
    room.host = 0;
    return room;
}

// The local member stays unready in the base, so the first case shows that the search waits for
// the others and not for the one who asks.
TEST(RoomRules, AllReadyForASquadSearch) {
    struct Case {
        std::string name;
        void (*change)(RoomView&);
        bool want;
    };
    // The team size of 4 is tried from both sides: a fourth member passes and a resize to 5 fails.
    // The three members have indexes 0 to 2, so `you` at 3 is the first value out of range. A
    // guest fails the search whether it is another member or the local one.
    const std::vector<Case> cases = {
        {"all ready but the local one", [](RoomView&) {}, true},
        {"a fifth member", [](RoomView& r) { r.members.resize(5, member(true)); }, false},
        {"a fourth member", [](RoomView& r) { r.members.push_back(member(true)); }, true},
        {"a guest", [](RoomView& r) { r.members[1] = member(true, true); }, false},
        {"the local one a guest", [](RoomView& r) { r.members[0] = member(false, true); }, false},
        {"another not ready", [](RoomView& r) { r.members[2].ready = false; }, false},
        {"ranked", [](RoomView& r) { r.ranked = true; }, false},
        {"playing", [](RoomView& r) { r.status = RoomStatus::Playing; }, false},
        {"team size 2", [](RoomView& r) { r.settings.rules.team_size = 2; }, false},
        {"classic", [](RoomView& r) { r.settings.mode = Mode::Classic; }, false},
        {"you out of range", [](RoomView& r) { r.you = 3; }, false},
        {"host out of range", [](RoomView& r) { r.host = 200; }, false},
    };
    for (const Case& c : cases) {
        RoomView room = squad();
        c.change(room);
        EXPECT_EQ(room_all_ready(room), c.want) << c.name;
    }
}

TEST(RoomRules, CanStart) {
    // `members` must be at least 1, because the first member is written to right after the fill.
    auto lobby = [](Mode mode, bool bots, size_t members) {
        RoomView room;
        room.settings.mode = mode;
        room.settings.bots = bots;
        room.settings.rules.slots = 1;
        room.members.assign(members, member(true));
        room.members[0].ready = false;  // the local member's own flag does not count
        return room;
    };
    struct Case {
        std::string name;
        RoomView room;
        bool want;
    };
    RoomView searching = lobby(Mode::Classic, true, 2);
    searching.searching = true;
    RoomView other_not_ready = lobby(Mode::Classic, false, 3);
    other_not_ready.members[2].ready = false;
    // Built with one member and emptied afterwards, since the helper cannot make an empty room.
    RoomView no_members = lobby(Mode::Classic, true, 1);
    no_members.members.clear();
    RoomView bad_you = lobby(Mode::Classic, true, 2);
    bad_you.you = 2;
    // Bots make up for a second member in classic; without them two members are needed. Campaign
    // is refused even with three members and bots.
    const std::vector<Case> cases = {
        {"one member with bots in classic", lobby(Mode::Classic, true, 1), true},
        {"one member without bots", lobby(Mode::Classic, false, 1), false},
        {"two members without bots", lobby(Mode::Paint, false, 2), true},
        {"campaign", lobby(Mode::Campaign, true, 3), false},
        {"battle royale with bots and 1 slot", lobby(Mode::BattleRoyale, true, 1), false},
        {"searching", searching, false},
        {"another member not ready", other_not_ready, false},
        {"no members at all", no_members, false},
        {"you out of range", bad_you, false},
    };
    for (const Case& c : cases) EXPECT_EQ(room_can_start(c.room), c.want) << c.name;
}

// The result holds a slot per member, in member order. Team t owns the slots starting at t times
// the team size. Members whose team exists and has room are placed before the rest, who then fill
// the free slots.
TEST(RoomRules, SlotOrder) {
    using Teams = std::vector<std::optional<uint8_t>>;
    // Teams of 2 put team 1 on slots 2 and 3, which members 0 and 2 take. Member 3 also asks for
    // team 1 but finds it full, so it shares the free slots with member 1: member 1 gets 0 and
    // member 3 gets 1.
    EXPECT_EQ(team_slot_order(Teams{1, std::nullopt, 1, 1}, 2, 8),
              (std::vector<uint8_t>{2, 0, 3, 1}));
    // Member 1 gets slot 0 for its valid team 0 before member 0 is placed, although member 0 comes
    // first in the list.
    EXPECT_EQ(team_slot_order(Teams{9, 0}, 0, 2), (std::vector<uint8_t>{1, 0}))
        << "team size 0 is 1; team 9 does not exist";
    // The fallback position 2 lies past the last slot, 1, so a caller cannot take the results as
    // bounded by the slot count.
    EXPECT_EQ(team_slot_order(Teams{0, 0, 0}, 2, 2), (std::vector<uint8_t>{0, 1, 2}))
        << "no team has room for the third: its own position";
    EXPECT_EQ(team_slot_order(Teams{std::nullopt}, 4, 2), (std::vector<uint8_t>{0}))
        << "no team at all";

    RoomSettings royale;
    royale.mode = Mode::BattleRoyale;
    royale.rules.team_size = 2;
    royale.rules.slots = 8;
    // The room form reads team size and slots from the rules and gives the order of the direct
    // call above. In classic the team choices are ignored and members keep their positions.
    EXPECT_EQ(room_slot_order(royale, Teams{1, std::nullopt, 1, 1}, 4),
              (std::vector<uint8_t>{2, 0, 3, 1}));
    RoomSettings classic = royale;
    classic.mode = Mode::Classic;
    EXPECT_EQ(room_slot_order(classic, Teams{1, 1, 1}, 3), (std::vector<uint8_t>{0, 1, 2}));
}

TEST(RoomRules, SanitizingSettings) {
    // A team size of 3 comes down to 2, and 5 slots then go up to 6 so that the teams are whole.
    // The three rules this test leaves untouched come back as 1.
    RoomSettings s;
    s.mode = Mode::Classic;
    s.rules.team_size = 3;
    s.rules.slots = 5;
    RoomSettings got = sanitize_room_settings(s);
    EXPECT_EQ(got.rules.team_size, 2);
    EXPECT_EQ(got.rules.slots, 6);
    EXPECT_EQ(got.rules.wins_to_match, 1);
    EXPECT_EQ(got.rules.time_secs, 1);
    EXPECT_EQ(got.rules.respawn_secs, 1);

    s.rules.team_size = 4;
    s.rules.slots = 40;
    EXPECT_EQ(sanitize_room_settings(s).rules.slots, 32);
    // Rounding 33 up for teams of 2 would give 34, so the cap of 32 must hold after the rounding
    // too.
    s.rules.team_size = 2;
    s.rules.slots = 33;
    EXPECT_EQ(sanitize_room_settings(s).rules.slots, 32);
    s.rules.team_size = 0;
    s.rules.slots = 0;
    EXPECT_EQ(sanitize_room_settings(s).rules.team_size, 1);
    EXPECT_EQ(sanitize_room_settings(s).rules.slots, 2);

    // Classic keeps the chosen arena but drops the run, which belongs to campaign mode. The same
    // settings in battle royale lose Britagem for Galeria and come back with bots and sudden death
    // on.
    RoomSettings fixed3;
    fixed3.map = MapChoice{MapChoiceTag::Fixed, ArenaIndex::Britagem, {}};
    fixed3.mode = Mode::Classic;
    fixed3.campaign = CampaignRun{};
    got = sanitize_room_settings(fixed3);
    EXPECT_EQ(got.map.builtin, ArenaIndex::Britagem);
    EXPECT_FALSE(got.campaign.has_value());
    fixed3.mode = Mode::BattleRoyale;
    got = sanitize_room_settings(fixed3);
    EXPECT_EQ(got.map.builtin, ArenaIndex::Galeria);
    EXPECT_TRUE(got.bots && got.rules.sudden_death);

    // No map is registered under this id here, so the choice falls back to the fixed Galeria.
    // Comparing the whole MapChoice shows that the id is cleared as well.
    RoomSettings custom;
    custom.mode = Mode::Classic;
    custom.map = MapChoice{MapChoiceTag::Custom, ArenaIndex::Galeria, MapId{{7, 7, 7}}};
    EXPECT_EQ(sanitize_room_settings(custom).map,
              (MapChoice{MapChoiceTag::Fixed, ArenaIndex::Galeria, {}}));
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Arena, 15, 13);
    doc.caixotes = 61;
    auto built = build_custom_map(doc, campaign_catalog().enemies);
    ASSERT_TRUE(built);
    // `built` is moved from here and must not be read afterwards; the settings need just the id
    // that registration returns.
    custom.map.custom = register_custom_map(std::move(*built)).id;
    EXPECT_EQ(sanitize_room_settings(custom).map, custom.map) << "registered, playable in classic";
    custom.mode = Mode::BattleRoyale;
    EXPECT_EQ(sanitize_room_settings(custom).map.tag, MapChoiceTag::Fixed)
        << "no arena map in battle royale";

    RoomSettings random;
    random.mode = Mode::BattleRoyale;
    random.map.tag = MapChoiceTag::Random;
    EXPECT_EQ(sanitize_room_settings(random).map.tag, MapChoiceTag::Random);
}

TEST(RoomRules, CampaignSettingsAreAlwaysTheSame) {
    // Time, wins, slots, team size, banned items and map start away from their fixed values, so
    // one that passed through unchanged would fail its check: 500 seconds must become 90, and 9
    // wins must become 3. The run is the exception and must come back as given.
    RoomSettings s;
    s.mode = Mode::Campaign;
    s.rules.time_secs = 500;
    s.rules.wins_to_match = 9;
    s.rules.slots = 2;
    s.rules.team_size = 4;
    s.rules.items_off = 0xFF;
    s.bots = true;
    s.map = MapChoice{MapChoiceTag::Random, ArenaIndex::Galeria, {}};
    s.campaign = CampaignRun{};
    s.campaign->node = "2-1";
    const RoomSettings got = sanitize_room_settings(s);
    EXPECT_EQ(got.rules.time_secs, 90);
    EXPECT_EQ(got.rules.wins_to_match, 3);
    EXPECT_EQ(got.rules.respawn_secs, 3);
    EXPECT_EQ(got.rules.slots, 32);
    EXPECT_EQ(got.rules.team_size, 1);
    EXPECT_EQ(got.rules.items_off, 0u);
    EXPECT_EQ(got.rules.items, Items::Normal);
    EXPECT_EQ(got.rules.bot_level, BotLevel::Normal);
    EXPECT_TRUE(got.rules.sudden_death && got.rules.curses);
    EXPECT_FALSE(got.rules.arsenal || got.rules.hide_score_at_end);
    EXPECT_TRUE(got.bots);
    EXPECT_EQ(got.map, (MapChoice{MapChoiceTag::Fixed, ArenaIndex::Galeria, {}}));
    EXPECT_EQ(got.campaign, s.campaign);
}

// The return value tells whether the saves changed. A missing slot and slot 3 are refused, as the
// saves have indexes 0 to 2. A false flag beside the slot does not stop an adoption, unlike in
// merge_campaign_run.
TEST(RoomRules, AdoptingARunReplacesTheCurrentSlotOnlyWhenItDiffers) {
    CampaignRun run;
    run.node = "1-3";
    run.lives = 4;
    CampaignSaves saves{};
    EXPECT_FALSE(adopt_campaign_run({std::nullopt, true}, run, saves));
    EXPECT_FALSE(adopt_campaign_run({3, true}, run, saves));
    EXPECT_TRUE(adopt_campaign_run({1, false}, run, saves));
    EXPECT_EQ(saves[1], run);
    EXPECT_FALSE(adopt_campaign_run({1, false}, run, saves)) << "equal in every field";
    // A difference in the tick count alone is enough for the run to be replaced.
    run.ticks_played = 1;
    EXPECT_TRUE(adopt_campaign_run({1, false}, run, saves));
    EXPECT_EQ(saves[1]->ticks_played, 1u);
    EXPECT_FALSE(saves[0] || saves[2]);
}

TEST(RoomRules, MergingMedalsStartsARunWhenTheSlotIsEmpty) {
    CampaignSaves saves{};
    const Medals cleared{true, false, false};
    EXPECT_FALSE(merge_campaign_run({0, false}, "1-1", cleared, Difficulty::Hard, true, saves))
        << "not online";
    EXPECT_FALSE(
        merge_campaign_run({std::nullopt, true}, "1-1", cleared, Difficulty::Hard, true, saves));
    EXPECT_FALSE(merge_campaign_run({3, true}, "1-1", cleared, Difficulty::Hard, true, saves));
    EXPECT_FALSE(saves[0].has_value());

    // The slot is empty, so a run is started with the difficulty and friendly fire of the call
    // before the medals are stored. Later calls pass Easy and false, and the run keeps Hard.
    EXPECT_TRUE(merge_campaign_run({2, true}, "1-1", cleared, Difficulty::Hard, true, saves));
    ASSERT_TRUE(saves[2].has_value());
    EXPECT_EQ(saves[2]->difficulty, Difficulty::Hard);
    EXPECT_TRUE(saves[2]->friendly_fire);
    EXPECT_EQ(saves[2]->people, 1);
    EXPECT_EQ(saves[2]->lives, 2);
    EXPECT_EQ(saves[2]->node, "1-1") << "the built-in start node";
    EXPECT_EQ(saves[2]->medals.at("1-1"), cleared);

    EXPECT_FALSE(merge_campaign_run({2, true}, "1-1", cleared, Difficulty::Easy, false, saves))
        << "the same medals";
    EXPECT_TRUE(merge_campaign_run({2, true}, "1-1", Medals{true, true, false}, Difficulty::Easy,
                                   false, saves));
    EXPECT_EQ(saves[2]->difficulty, Difficulty::Hard) << "the run stays";
    // Adding an entry for a new node counts as a change even when the medals are the default ones.
    EXPECT_TRUE(merge_campaign_run({2, true}, "1-2", Medals{}, Difficulty::Easy, false, saves))
        << "a node without medals before";
}

}  // namespace
