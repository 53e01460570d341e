// The rules and map choice of each mode: rule steps, mode defaults, the map-choice list, the
// chosen entry, the map row's steps and its community entry, and the battle-royale count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/row_texts.hpp"
#include "client/src/shell/menu/rules.hpp"
#include "client/tests/support/known_maps.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/setup_maps.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using core::MapChoice;
using core::MapChoiceTag;
using core::Mode;
using K = MenuRowKind;

// cycle_room_rule takes the row kind as a plain byte, so the enum is cast here once.
uint8_t k(K kind) {
    return static_cast<uint8_t>(kind);
}

// Leaves the rest of the setup at its defaults, with no stored rules and no chosen map, so what a
// test reads next comes from the defaults of the mode.
session::MatchSetup setup_in(Mode mode) {
    session::MatchSetup setup;
    setup.mode = mode;
    return setup;
}

TEST(RoomRules, AModesFirstRulesAreItsDefaults) {
    struct Case {
        Mode mode;
        uint16_t time;
        bool hide_score;
        core::BotLevel bots;
    };
    for (const Case& c : {Case{Mode::Classic, 90, false, core::BotLevel::Normal},
                          Case{Mode::Campaign, 90, false, core::BotLevel::Normal},
                          Case{Mode::Deathmatch, 180, false, core::BotLevel::Normal},
                          Case{Mode::GoldRush, 180, false, core::BotLevel::Normal},
                          Case{Mode::Paint, 120, true, core::BotLevel::Normal},
                          Case{Mode::BattleRoyale, 90, false, core::BotLevel::Easy}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        session::MatchSetup setup = setup_in(c.mode);
        // Play is not a rule row, so nothing is stepped; the call serves to fetch the mode's
        // rules, which it puts into the setup when they are missing.
        const core::Rules& rules = cycle_room_rule(k(K::Play), 0, 1, setup);
        EXPECT_EQ(rules.time_secs, c.time);
        EXPECT_EQ(rules.hide_score_at_end, c.hide_score);
        EXPECT_EQ(rules.bot_level, c.bots);
        EXPECT_EQ(rules.items, core::Items::Normal);
        EXPECT_EQ(rules.slots, 32);
        EXPECT_TRUE(setup.rules.contains(c.mode));  // the defaults are stored on first use
    }
}

TEST(RoomRules, EachRuleRowSteps) {
    struct Case {
        std::string name;
        K kind;
        uint8_t item;
        int8_t step;
        void (*before)(core::Rules&);
        void (*check)(const core::Rules&);
    };
    // Steps go round a fixed list of values. A value that is not in the list goes to the first
    // entry whichever way it is stepped, so 100 seconds becomes 60 both up and down, and a respawn
    // of 4 becomes 2. A value in the list moves to its neighbour, with the ends joined: 300 up
    // gives 60 and 60 down gives 300.
    const std::vector<Case> cases = {
        {"300 + 1 wraps to 60", K::RoundTime, 0, 1, [](core::Rules& r) { r.time_secs = 300; },
         [](const core::Rules& r) { EXPECT_EQ(r.time_secs, 60); }},
        {"60 - 1 wraps to 300", K::RoundTime, 0, -1, [](core::Rules& r) { r.time_secs = 60; },
         [](const core::Rules& r) { EXPECT_EQ(r.time_secs, 300); }},
        {"100 up snaps to 60", K::RoundTime, 0, 1, [](core::Rules& r) { r.time_secs = 100; },
         [](const core::Rules& r) { EXPECT_EQ(r.time_secs, 60); }},
        {"100 down snaps to 60", K::RoundTime, 0, -1, [](core::Rules& r) { r.time_secs = 100; },
         [](const core::Rules& r) { EXPECT_EQ(r.time_secs, 60); }},
        {"respawn 5 wraps to 2", K::Respawn, 0, 1, [](core::Rules& r) { r.respawn_secs = 5; },
         [](const core::Rules& r) { EXPECT_EQ(r.respawn_secs, 2); }},
        {"respawn 4 snaps to 2", K::Respawn, 0, 1, [](core::Rules& r) { r.respawn_secs = 4; },
         [](const core::Rules& r) { EXPECT_EQ(r.respawn_secs, 2); }},
        {"wins 5 wraps to 1", K::WinsToMatch, 0, 1, [](core::Rules& r) { r.wins_to_match = 5; },
         [](const core::Rules& r) { EXPECT_EQ(r.wins_to_match, 1); }},
        {"bots Rookie down wraps to Hard", K::BotLevel, 0, -1,
         [](core::Rules& r) { r.bot_level = core::BotLevel::Rookie; },
         [](const core::Rules& r) { EXPECT_EQ(r.bot_level, core::BotLevel::Hard); }},
        {"items Many up wraps to None", K::ItemAmount, 0, 1,
         [](core::Rules& r) { r.items = core::Items::Many; },
         [](const core::Rules& r) { EXPECT_EQ(r.items, core::Items::None); }},
        {"all items on: the preset turns the extras off", K::ItemPreset, 0, 1, [](core::Rules&) {},
         [](const core::Rules& r) {
             // A set bit means an item switched off, so 0 is everything on; 0x7C00 sets bits 10 to
             // 14, the five extras. Stepping from either preset gives the other.
             EXPECT_EQ(r.items_off, 0x7C00u);
             EXPECT_TRUE(r.curses);
         }},
        {"the classic preset: back to all on", K::ItemPreset, 0, -1,
         [](core::Rules& r) { r.items_off = 0x7C00; },
         [](const core::Rules& r) { EXPECT_EQ(r.items_off, 0u); }},
        {"a hand-made choice: all on, curses on", K::ItemPreset, 0, 1,
         [](core::Rules& r) {
             // Bit 4 off and no curses fits neither preset, so the row goes to everything on
             // whatever was chosen, and has to put curses back as well.
             r.items_off = 0x10;
             r.curses = false;
         },
         [](const core::Rules& r) {
             EXPECT_EQ(r.items_off, 0u);
             EXPECT_TRUE(r.curses);
         }},
        {"item 8 is curses, bit 8 untouched", K::Item, 8, 1, [](core::Rules&) {},
         [](const core::Rules& r) {
             // Item 8 lives in the curses flag, not in items_off. Were its bit set too, the mask
             // would no longer be 0 and the two could disagree.
             EXPECT_FALSE(r.curses);
             EXPECT_EQ(r.items_off, 0u);
         }},
        {"item 3 toggles its bit", K::Item, 3, -1, [](core::Rules&) {},
         [](const core::Rules& r) { EXPECT_EQ(r.items_off, 0x8u); }},
        {"sudden death ignores the step", K::SuddenDeath, 0, -1, [](core::Rules&) {},
         [](const core::Rules& r) { EXPECT_FALSE(r.sudden_death); }},
        {"another row changes nothing", K::Quit, 0, 1, [](core::Rules& r) { r.time_secs = 77; },
         [](const core::Rules& r) { EXPECT_EQ(r.time_secs, 77); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session::MatchSetup setup = setup_in(Mode::Classic);
        // The rules have to be stored before they are changed: rules_for_mode_mut gives the ones
        // in the setup, so the step below starts from the values the case wrote.
        c.before(session::rules_for_mode_mut(setup));
        c.check(cycle_room_rule(k(c.kind), c.item, c.step, setup));
    }
}

// Arena maps of their own, each playable in the arena modes.
core::CustomMap arena_map(uint32_t salt) {
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    // The salt is written into the document so that two salts give two maps with different ids; a
    // test that needs distinct maps must pass distinct salts.
    doc.caixotes = salt;
    auto map = core::build_custom_map(doc, core::EnemyTable{});
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function must give
    // one. On failure an empty map goes back and the test runs on.
    EXPECT_TRUE(map.has_value());
    return map ? std::move(*map) : core::CustomMap{};
}
// A battle-royale map of that side, `spawns` start points on row 5.
core::CustomMap royale_map(int32_t side, std::size_t spawns, uint8_t salt) {
    return core::testing::setup_maps::br_map(core::MapId{{0xB4, 0x7A, salt}}, side, spawns);
}
// A challenge map: a level of one mode.
core::CustomMap challenge_map(uint8_t salt) {
    // Put together by hand with just an id and a kind. Nothing else is filled in, so it is good
    // for asking what a choice plays as, not for playing.
    core::CustomMap map;
    map.id.bytes = {0xDE, 0x5A, salt};
    map.kind = core::CustomMapKind::Desafio;
    return map;
}

MapChoice custom(const core::MapId& id) {
    MapChoice choice;
    choice.tag = MapChoiceTag::Custom;
    choice.custom = id;
    return choice;
}
// The tag stays at its default, which stands for a built-in arena; that is why a bare MapChoice{}
// is used below for the first built-in, and for battle royale's generated arena.
MapChoice fixed(core::ArenaIndex arena) {
    MapChoice choice;
    choice.builtin = arena;
    return choice;
}

TEST(MapChoiceList, BuiltInsThenTheFiveLatestPlayedThenTheCommunity) {
    core::CustomMapSet known;
    std::vector<core::MapId> ids;
    std::vector<MapCacheEntry> cache;
    // Eight maps with times 100 to 107, three more than the list of recent maps takes, so ids 0 to
    // 2 must fall out.
    for (uint32_t i = 0; i < 8; ++i) {
        ids.push_back(known.add(arena_map(61 + i)).id);
        cache.push_back({core::custom_map_id_hex(ids.back()), 100 + i});  // later = more recent
    }
    // This is the highest time in the cache, so the entry would come first if text that does not
    // parse as an id were not dropped.
    cache.push_back({"not an id", 999});
    cache.push_back({core::custom_map_id_hex(known.add(arena_map(70)).id), 0});  // never played
    // Played, but a map of another table: the program does not know it.
    cache.push_back({core::custom_map_id_hex(arena_map(71).id), 500});
    // Newest first, cut to five: 107 down to 103. The 999, 500 and 0 entries are gone, though two
    // of them have later times.
    const auto recent = recent_maps_for_mode(cache, Mode::Classic, known);
    EXPECT_EQ(recent, (std::vector<core::MapId>{ids[7], ids[6], ids[5], ids[4], ids[3]}));
    EXPECT_TRUE(recent_maps_for_mode(cache, Mode::Classic, core::CustomMapSet{}).empty());

    const MapList list = map_choice_list(Mode::Classic, recent);
    const auto builtins = core::builtin_maps_for_mode(Mode::Classic);
    // Built-ins, then one Random entry, five recent maps and one community entry. ASSERT stops the
    // test on a wrong size, since the indices below could otherwise run past the list.
    ASSERT_EQ(list.size(), builtins.size() + 1 + 5 + 1);
    EXPECT_EQ(list[0], (MapListEntry{fixed(builtins[0]), false}));
    EXPECT_EQ(list[builtins.size()].choice.tag, MapChoiceTag::Random);
    EXPECT_EQ(list[builtins.size() + 1], (MapListEntry{custom(ids[7]), false}));
    EXPECT_TRUE(list.back().community);

    // Battle royale with no recent maps: the generated arena and the community entry.
    const MapList royale = map_choice_list(Mode::BattleRoyale, {});
    ASSERT_EQ(royale.size(), 2u);
    EXPECT_EQ(royale[0], (MapListEntry{MapChoice{}, false}));
    EXPECT_TRUE(royale[1].community);
}

TEST(MapChoiceList, TheChosenEntryIsFoundAfterThePlayableTest) {
    const MapList classic = map_choice_list(Mode::Classic, {});
    session::MatchSetup setup = setup_in(Mode::Classic);
    const core::CustomMapSet none;
    setup.maps[Mode::Classic] = fixed(core::ArenaIndex::Britagem);
    EXPECT_EQ(chosen_map_index(setup, classic, none), 3u);
    setup.maps[Mode::Classic] = custom(core::MapId{{1, 2, 3}});  // not known: arena 0
    EXPECT_EQ(chosen_map_index(setup, classic, none), 0u);
    // The community flag goes before the stored map, which is left as it was; the community entry
    // is the last in the list.
    setup.community_chosen = true;
    EXPECT_EQ(chosen_map_index(setup, classic, none), classic.size() - 1);

    session::MatchSetup royale = setup_in(Mode::BattleRoyale);
    royale.maps[Mode::BattleRoyale] = fixed(core::ArenaIndex::Britagem);  // arena 3 reads as 0
    EXPECT_EQ(chosen_map_index(royale, map_choice_list(Mode::BattleRoyale, {}), none), 0u);

    // A known custom map is found among the recent ones.
    core::CustomMapSet known;
    const core::MapId mine = known.add(arena_map(72)).id;
    session::MatchSetup chosen = setup_in(Mode::Classic);
    chosen.maps[Mode::Classic] = custom(mine);
    const MapList listed = map_choice_list(Mode::Classic, {mine});
    // The list ends with the one recent map and the community entry, so the map is at size - 2.
    // Against the empty table it is not playable and the choice reads as the first entry, even
    // though the list holds the map.
    EXPECT_EQ(chosen_map_index(chosen, listed, known), listed.size() - 2);
    EXPECT_EQ(chosen_map_index(chosen, listed, none), 0u);
}

// What each map choice plays as, by the table of maps the program knows.
TEST(PlayableChoice, ACustomMapPlaysOnlyWhenTheTableGivenKnowsIt) {
    core::CustomMapSet known;
    const MapChoice arena = custom(known.add(arena_map(81)).id);
    const MapChoice royale = custom(known.add(royale_map(45, 16, 2)).id);
    const MapChoice challenge = custom(known.add(challenge_map(1)).id);
    const core::CustomMapSet none;
    struct Case {
        const char* name;
        MapChoice choice;
        Mode mode;
        const core::CustomMapSet& maps;
        MapChoice playable;
        bool is_challenge;
    };
    const MapChoice random{MapChoiceTag::Random, {}, {}};
    // What cannot be played reads as MapChoice{} and not as an error. The two questions are
    // separate: a known challenge falls back to MapChoice{} just as an unknown map does, and
    // is_challenge_choice is what tells them apart.
    const Case cases[] = {
        {"a known arena map", arena, Mode::Classic, known, arena, false},
        {"the same map, unknown", arena, Mode::Classic, none, MapChoice{}, false},
        {"an arena map in battle royale", arena, Mode::BattleRoyale, known, MapChoice{}, false},
        {"a known battle-royale map", royale, Mode::BattleRoyale, known, royale, false},
        {"a battle-royale map in classic", royale, Mode::Classic, known, MapChoice{}, false},
        {"a known challenge, played in rooms only", challenge, Mode::Campaign, known, MapChoice{},
         true},
        {"the challenge, unknown", challenge, Mode::Campaign, none, MapChoice{}, false},
        {"arena 3 in classic", fixed(core::ArenaIndex::Britagem), Mode::Classic, none,
         fixed(core::ArenaIndex::Britagem), false},
        {"arena 3 in battle royale", fixed(core::ArenaIndex::Britagem), Mode::BattleRoyale, known,
         MapChoice{}, false},
        {"the random choice", random, Mode::Paint, none, random, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(playable_choice(c.choice, c.mode, c.maps), c.playable);
        EXPECT_EQ(is_challenge_choice(c.choice, c.maps), c.is_challenge);
        // The map row shows what plays.
        session::MatchSetup setup = setup_in(c.mode);
        setup.maps[c.mode] = c.choice;
        if (c.mode != Mode::BattleRoyale) {
            EXPECT_EQ(row_map_choice(K::Map, setup, Net{}, c.maps), c.playable);
        }
    }
}

// A world for the map row: the setup, an empty cache, the settings and a recording seam.
struct MapRig {
    MapRig() {
        world.insert_resource(setup_in(Mode::Paint));
        world.insert_resource(MapCache{});
        world.insert_resource(settings::Settings{});
        OnlineUi online;
        online.picking_room_map = true;
        world.insert_resource(online);
        Neighbours seam;
        // The callbacks capture this, so a MapRig must stay where it was built: a copy or a move
        // would leave them writing to the old object.
        seam.enter_editor = [this](engine::World&) { calls.push_back("enter_editor"); };
        seam.refresh_community_tab = [this](engine::World&) { calls.push_back("refresh"); };
        seam.install_community_preset = [this](engine::World&, const settings::MapsView& v) {
            calls.push_back("preset");
            preset = v;
        };
        world.insert_resource(std::move(seam));
    }
    const session::MatchSetup& setup() { return world.resource<session::MatchSetup>(); }
    engine::World world;
    // Names in the order of the calls; the map row must enter the editor before it installs the
    // preset, and refresh after that.
    std::vector<std::string> calls;
    std::optional<settings::MapsView> preset;
};

TEST(MapRow, SteppingLeftFromTheFirstLandsOnTheCommunityWhichOpensTheBrowser) {
    MapRig rig;
    // Step -1 from the first entry wraps to the last, the community one. The third argument says
    // whether the row was activated; with false the flag is set and no callback runs.
    apply_map_choice_action(rig.world, -1, false);
    EXPECT_TRUE(rig.setup().community_chosen);
    EXPECT_FALSE(rig.setup().maps.contains(Mode::Paint));  // the stored choice stays
    EXPECT_TRUE(rig.calls.empty());

    // Activated on the community entry, the step of 1 is not taken: the entry stays chosen and the
    // browser opens.
    apply_map_choice_action(rig.world, 1, true);
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"enter_editor", "preset", "refresh"}));
    EXPECT_TRUE(rig.setup().community_chosen);
    EXPECT_FALSE(rig.world.resource<OnlineUi>().picking_room_map);
    ASSERT_TRUE(rig.preset.has_value());
    EXPECT_EQ(rig.preset->kind, "arena");
    EXPECT_EQ(rig.preset->mode, "paint");

    // From the community entry a step right wraps to the first built-in.
    apply_map_choice_action(rig.world, 1, false);
    // Moving off the community entry clears the flag and now stores a map for paint, which the
    // first step left unset.
    EXPECT_FALSE(rig.setup().community_chosen);
    EXPECT_EQ(rig.setup().maps.at(Mode::Paint), MapChoice{});
    pick_map_choice(rig.world, 99);  // past the end: nothing
    EXPECT_EQ(rig.setup().maps.at(Mode::Paint), MapChoice{});
}

TEST(MapRow, TheCommunityFilterOfBattleRoyaleAsksForItsKind) {
    settings::MapsView saved;
    saved.order = "novos";
    saved.tags = {"x"};
    saved.stars = 3;
    // The order carries over from the saved view; tags and stars are dropped. Battle royale is
    // asked for by kind br, so mode stays empty, while paint above asked for kind arena and mode
    // paint.
    const settings::MapsView filter = community_filter(saved, Mode::BattleRoyale);
    EXPECT_EQ(filter.order, "novos");
    EXPECT_EQ(filter.kind, "br");
    EXPECT_FALSE(filter.mode.has_value());
    EXPECT_TRUE(filter.tags.empty());
    EXPECT_FALSE(filter.stars.has_value());
}

TEST(ModeSlots, TheRulesSlotsUnlessABattleRoyaleMapSetsThem) {
    core::CustomMapSet known;
    session::MatchSetup setup = setup_in(Mode::BattleRoyale);
    EXPECT_EQ(mode_slots(setup, known), 32);  // nothing stored, nothing inserted
    EXPECT_TRUE(setup.rules.empty());
    session::rules_for_mode_mut(setup).slots = 16;
    EXPECT_EQ(mode_slots(setup, known), 16);
    // An arena map is known but not playable in battle royale, so it has no say in the slots and
    // the choice reads as MapChoice{}.
    setup.maps[Mode::BattleRoyale] = custom(known.add(arena_map(77)).id);  // no capacity
    EXPECT_EQ(mode_slots(setup, known), 16);
    EXPECT_EQ(br_custom_map_choice(setup.maps, known), MapChoice{});

    const MapChoice royale = custom(known.add(royale_map(45, 16, 1)).id);
    setup.maps[Mode::BattleRoyale] = royale;
    // With 8 in the rules and 16 from the map, each check below shows which of the two was used.
    session::rules_for_mode_mut(setup).slots = 8;
    EXPECT_EQ(mode_slots(setup, known), 16);  // side 45 holds 16, whatever the rules say
    EXPECT_EQ(br_custom_map_choice(setup.maps, known), royale);
    // A table without the map: the rules' slots and the generated mine.
    EXPECT_EQ(mode_slots(setup, core::CustomMapSet{}), 8);
    EXPECT_EQ(br_custom_map_choice(setup.maps, core::CustomMapSet{}), MapChoice{});
}

// The map row reads the maps its world knows: a recent map joins the list only once known.
TEST(MapRow, TheListHoldsTheRecentMapsTheWorldKnows) {
    MapRig rig;
    const core::CustomMap mine = arena_map(90);
    rig.world.resource_mut<MapCache>()->entries.push_back({core::custom_map_id_hex(mine.id), 100});
    // Unknown: one step right from the first built-in is the second.
    apply_map_choice_action(rig.world, 1, false);
    EXPECT_EQ(rig.setup().maps.at(Mode::Paint), fixed(core::builtin_maps_for_mode(Mode::Paint)[1]));
    // Known: one step left from the first built-in, past the community entry, is the map.
    dunavrel_client::testing::know_maps(rig.world, {mine});
    // Back to the first built-in, because the step above left the second one chosen.
    pick_map_choice(rig.world, 0);
    // Steps larger than one are counted through the wrap: -1 is the community entry, -2 the recent
    // map before it.
    apply_map_choice_action(rig.world, -2, false);
    EXPECT_EQ(rig.setup().maps.at(Mode::Paint), custom(mine.id));
    EXPECT_FALSE(rig.setup().community_chosen);
}

}  // namespace
}  // namespace dunavrel_client::menu
