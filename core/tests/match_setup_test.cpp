// Match setup queries: item pools and limits, map choices kept or refused, themes, kits.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/src/campaign/level_start.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/modes/item_tables.hpp"
#include "core/src/modes/items.hpp"
#include "core/src/state/arena.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/setup_maps.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_core::testing::setup_maps;

// One Rules object is changed step by step, so later parts inherit earlier settings: the
// switched-off kinds are checked on top of Items::Many, and Items::None on top of those. Moving a
// block changes what it proves.
TEST(ItemPool, ScalesCountsAndSkipsSwitchedOffKinds) {
    using enum ItemKind;
    // Tallies a bag by kind. A kind gets an entry only when it occurs, so a missing key means the
    // bag holds none of it. The order of the bag is lost, which is why front and back are checked
    // separately.
    const auto counts = [](const std::vector<ItemKind>& bag) {
        std::map<ItemKind, int> n;
        for (ItemKind k : bag) ++n[k];
        return n;
    };
    Rules rules = TestMatch::default_rules();
    rules.items = Items::Few;
    // The whole map is compared, so an unexpected kind fails the test just as a wrong count does.
    const std::map<ItemKind, int> few = {{BombUp, 4}, {FireUp, 4},     {SpeedUp, 3}, {Kick, 2},
                                         {Glove, 1},  {Pierce, 1},     {Remote, 1},  {FullFire, 1},
                                         {Curse, 2},  {Pickaxe, 1},    {Helmet, 1},  {Canary, 1},
                                         {Boots, 1},  {BlackPowder, 1}};
    const std::vector<ItemKind> bag = item_pool(item_tables::COMMON, rules);
    EXPECT_EQ(counts(bag), few);
    EXPECT_EQ(bag.front(), BombUp) << "table order";
    EXPECT_EQ(bag.back(), BlackPowder);

    rules.items = Items::Many;
    const auto many = counts(item_pool(item_tables::COMMON, rules));
    // Few and Many are not a fixed factor apart: BombUp goes from 4 to 12, three times as many,
    // but SpeedUp goes from 3 to 8, not 9.
    EXPECT_EQ(many.at(BombUp), 12);
    EXPECT_EQ(many.at(SpeedUp), 8);

    // Curses have a flag of their own, while Kick is switched off by the bit of items_off at its
    // enum value.
    rules.curses = false;
    rules.items_off = 1u << static_cast<uint32_t>(Kick);
    const auto off = counts(item_pool(item_tables::COMMON, rules));
    EXPECT_FALSE(off.contains(Curse));
    EXPECT_FALSE(off.contains(Kick));
    rules.items = Items::None;
    EXPECT_TRUE(item_pool(item_tables::COMMON, rules).empty());
}

TEST(SetupQueries, ItemsForMode) {
    using enum ItemKind;
    // Order counts here, since the vectors are compared element by element.
    const std::vector<ItemKind> common = {BombUp, FireUp, FullFire, SpeedUp,    Kick,
                                          Glove,  Remote, Pierce,   Curse,      Pickaxe,
                                          Helmet, Canary, Boots,    BlackPowder};
    std::vector<ItemKind> gold = common;
    std::erase(gold, FullFire);
    std::vector<ItemKind> paint = common;
    // insert puts Roller before the iterator, so the expected order runs Curse, Roller, Pickaxe.
    // The same kinds with Roller at the end would not compare equal.
    paint.insert(std::find(paint.begin(), paint.end(), Pickaxe), Roller);
    EXPECT_EQ(items_for_mode(Mode::Classic), common);
    EXPECT_EQ(items_for_mode(Mode::BattleRoyale), common);
    EXPECT_EQ(items_for_mode(Mode::GoldRush), gold);
    EXPECT_EQ(items_for_mode(Mode::Paint), paint);
    EXPECT_TRUE(items_for_mode(Mode::Campaign).empty());
}

TEST(SetupQueries, ModeItemsState) {
    // Bits 10 to 14 of items_off, five kinds taken as one group. State 1 needs the whole group off
    // and, among the kinds the mode has, nothing else.
    constexpr uint32_t EXTRAS = 0b11111u << 10;
    struct Case {
        const char* name;
        Mode mode;
        uint32_t items_off;
        // Separate from bit 8 of items_off: clearing this flag gives 2 in classic, while setting
        // bit 8 with the flag on leaves 0.
        bool curses;
        // 0 when all that the mode offers is on, 1 when just the extras are off, 2 for other
        // mixtures. Bits the mode has no use for do not count: in gold rush, EXTRAS plus bit 2
        // comes down to EXTRAS and gives 1; in classic, bit 9 alone comes down to nothing and
        // gives 0.
        uint8_t state;
    };
    const Case cases[] = {
        {"everything on", Mode::Classic, 0, true, 0},
        {"only the extras off", Mode::Classic, EXTRAS, true, 1},
        {"the extras off, curses off", Mode::Classic, EXTRAS, false, 2},
        {"curses off alone", Mode::Classic, 0, false, 2},
        {"one extra off", Mode::Classic, 1u << 12, true, 2},
        {"extras and a common kind off", Mode::Classic, EXTRAS | 1u, true, 2},
        {"gold rush ignores its missing full fire", Mode::GoldRush, EXTRAS | 1u << 2, true, 1},
        {"a kind the mode lacks", Mode::Classic, 1u << 9, true, 0},
        {"the curse bit is not the curse switch", Mode::Classic, 1u << 8, true, 0},
        {"campaign has no items", Mode::Campaign, EXTRAS, false, 0},
    };
    for (const Case& c : cases) {
        Rules r;
        r.items_off = c.items_off;
        r.curses = c.curses;
        EXPECT_EQ(mode_items_state(r, c.mode), c.state) << c.name;
    }
}

TEST(SetupQueries, ItemLimits) {
    struct Case {
        Mode mode;
        bool arsenal;
        // Bombs, fire and speed, in that order. The same three numbers serve as the expected
        // item_limits result and as the levels the players start with.
        StartLevels levels;
    };
    for (const Case c :
         {Case{Mode::Classic, true, {8, 8, 3}}, Case{Mode::BattleRoyale, true, {8, 6, 3}},
          Case{Mode::Paint, false, {1, 2, 0}}, Case{Mode::BattleRoyale, false, {1, 2, 0}}}) {
        MatchSetup s = setup_of(c.mode, 2);
        // Has to be set before new_game, which fills in the players' levels from the rules.
        s.rules.arsenal = c.arsenal;
        const GameState g = new_game(s, 1);
        EXPECT_EQ(item_limits(g), c.levels) << int(c.mode) << c.arsenal;
        EXPECT_EQ(g.players[1].bombs, c.levels.bombs);
        EXPECT_EQ(g.players[1].fire, c.levels.fire);
        EXPECT_EQ(g.players[1].speed, c.levels.speed);
    }

    TestCampaign source;
    source.levels.push_back(plain_level());
    source.levels[0].start_kit = Kit{3, 4, 2};
    const InstalledCampaign installed(source);
    MatchSetup s = setup_of(Mode::Campaign, 1);
    // The arsenal is on to show that the level's kit takes precedence: the answer is 3, 4, 2 and
    // not the 8, 8, 3 that classic gives with this flag.
    s.rules.arsenal = true;
    const GameState g = new_game(s, 1, std::nullopt, nullptr, installed.handle());
    EXPECT_EQ(item_limits(g), (StartLevels{3, 4, 2})) << "the level's start kit";
}

TEST(SetupQueries, KeepMapChoiceIfPlayable) {
    CustomMap gold_arena = arena_map(map_id(3), 50, 255);
    // Gold rush needs this mark on the map itself. Apart from its id, this arena differs from the
    // next one only in the flag, and the table keeps one and refuses the other in that mode.
    gold_arena.gold_rush = true;
    CustomMapSet maps;
    // The references returned by add are used after further maps have been added, so CustomMapSet
    // must keep its stored maps in place as it grows.
    const CustomMap& arena = maps.add(arena_map(map_id(4), 50, 255));
    const CustomMap& gold = maps.add(gold_arena);
    const CustomMap& br = maps.add(br_map(map_id(5), 31, 8));
    CustomMap desafio_map = arena_map(map_id(6), 50, 255);
    desafio_map.kind = CustomMapKind::Desafio;
    const CustomMap& desafio = maps.add(desafio_map);
    // Serves twice: as a choice under test and as the replacement for a refused one, since the
    // function hands back a playable choice rather than an error.
    const MapChoice galeria = fixed(ArenaIndex::Galeria);
    struct Case {
        const char* name;
        MapChoice choice;
        Mode mode;
        bool kept;
    };
    const Case cases[] = {
        {"random", random_choice(), Mode::BattleRoyale, true},
        {"fixed paiol, classic", fixed(ArenaIndex::Paiol), Mode::Classic, true},
        {"fixed paiol, battle royale", fixed(ArenaIndex::Paiol), Mode::BattleRoyale, false},
        {"fixed galeria, battle royale", galeria, Mode::BattleRoyale, true},
        {"unregistered map", custom(map_id(200)), Mode::Classic, false},
        {"arena map, paint", custom(arena.id), Mode::Paint, true},
        {"arena map not for gold rush", custom(arena.id), Mode::GoldRush, false},
        {"arena map for gold rush", custom(gold.id), Mode::GoldRush, true},
        {"arena map, campaign", custom(arena.id), Mode::Campaign, false},
        {"battle-royale map, deathmatch", custom(br.id), Mode::Deathmatch, false},
        {"battle-royale map, battle royale", custom(br.id), Mode::BattleRoyale, true},
        {"desafio map", custom(desafio.id), Mode::Classic, false},
    };
    for (const Case& c : cases) {
        // find looks up the map by the choice's id. Id 200 was never added, so that choice has no
        // map behind it and turns into galeria.
        EXPECT_EQ(keep_map_choice_if_playable(c.choice, c.mode, maps.find(c.choice.custom)),
                  c.kept ? c.choice : galeria)
            << c.name;
    }
    // The table above keeps this same choice and mode when arena's own map comes with them; here
    // the map handed in has another id.
    EXPECT_EQ(keep_map_choice_if_playable(custom(arena.id), Mode::Paint, &br), galeria)
        << "the map given is another";
    // new_game applies the same rule, so both the arena and the stored choice move to galeria, and
    // a reader of map_choice sees the map really in play.
    const GameState g = new_game(setup_of(Mode::BattleRoyale, 4, 0, fixed(ArenaIndex::Paiol)), 1);
    EXPECT_EQ(g.arena, ArenaIndex::Galeria);
    EXPECT_EQ(g.map_choice, galeria);
    // The map is supplied in full, so it is refused for its mode and not because it can't be
    // found.
    const GameState d = new_game(setup_of(Mode::Deathmatch, 2, 0, custom(br.id)), 1, std::nullopt,
                                 maps.share(br.id));
    EXPECT_EQ(d.map_choice, galeria);
}

TEST(SetupQueries, CustomMapAllowsMode) {
    struct Case {
        const char* name;
        CustomMap map;
        Mode mode;
        bool allowed;
    };
    CustomMap wide = arena_map(map_id(10), 50, 255);
    wide.layout = builtin_arenas()[0].layout;
    // The cells are not rebuilt for the new width, so the size must be refused before a cell is
    // looked up as x + y * width.
    wide.layout.width = 21;
    CustomMap three_spawns = arena_map(map_id(11), 50, 255);
    three_spawns.spawn_cells.pop_back();
    CustomMap walled_room = br_map(map_id(12), 31, 8);
    walled_room.spawn_cells[3] = {1, 1};  // the room runs right from (1, 1): (4, 1) is walled
    // Cells are stored row by row, so (4, 1) on a side of 31 is index 35. The wall sits three
    // cells from the spawn cell, so looking at the spawn cell alone would not be enough.
    walled_room.layout.cells[4 + 1 * 31].kind = LayoutKind::Wall;
    CustomMap outside = br_map(map_id(13), 31, 8);
    // Columns run from 0 to 30. Without a range check, index 31 + 5 * 31 would land on column 0 of
    // the row below.
    outside.spawn_cells[0] = {31, 5};  // off the map
    CustomMap not_square = br_map(map_id(14), 31, 8);
    not_square.layout.height = 30;
    // The spawn count goes with the side: eight for 31 and sixteen for 45. A side between them,
    // 33, is refused even with eight spawns.
    const Case cases[] = {
        {"arena 15 x 13 with four spawns", arena_map(map_id(15), 50, 255), Mode::Classic, true},
        {"arena of another size", wide, Mode::Classic, false},
        {"arena with three spawns", three_spawns, Mode::Classic, false},
        {"side 31, eight spawns", br_map(map_id(16), 31, 8), Mode::BattleRoyale, true},
        {"side 31, seven spawns", br_map(map_id(17), 31, 7), Mode::BattleRoyale, false},
        {"side 45, sixteen spawns", br_map(map_id(18), 45, 16), Mode::BattleRoyale, true},
        {"side 33", br_map(map_id(19), 33, 8), Mode::BattleRoyale, false},
        {"not square", not_square, Mode::BattleRoyale, false},
        {"a room on a wall", walled_room, Mode::BattleRoyale, false},
        {"a room off the map", outside, Mode::BattleRoyale, false},
        {"battle-royale map, classic", br_map(map_id(20), 31, 8), Mode::Classic, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(custom_map_allows_mode(c.map, c.mode), c.allowed) << c.name;
    }
}

TEST(SetupQueries, BuiltinMapsByModeAndName) {
    EXPECT_EQ(builtin_maps_for_mode(Mode::BattleRoyale), std::vector{ArenaIndex::Galeria});
    const std::vector<ArenaIndex> all = builtin_maps_for_mode(Mode::GoldRush);
    // ASSERT rather than EXPECT: back() on an empty vector is undefined, so the test must stop
    // here if the size is wrong.
    ASSERT_EQ(all.size(), 9u);
    EXPECT_EQ(all.back(), ArenaIndex::Alagada);
    // In enum order, because the loop casts the index to ArenaIndex: "ramal", at index 5, must
    // give the value 5.
    const char* names[] = {"galeria", "paiol",   "cristal", "britagem", "escorada",
                           "ramal",   "gaiolas", "termal",  "alagada"};
    for (uint8_t i = 0; i < 9; ++i) {
        EXPECT_EQ(builtin_map_by_name(names[i]), static_cast<ArenaIndex>(i)) << names[i];
    }
    // Names are matched with their case, so a capital letter finds nothing.
    EXPECT_EQ(builtin_map_by_name("Galeria"), std::nullopt);
    EXPECT_EQ(builtin_map_by_name(""), std::nullopt);
}

TEST(SetupQueries, Themes) {
    const auto map = std::make_shared<const CustomMap>(arena_map(map_id(30), 50, 2));
    EXPECT_EQ(game_theme(new_game(setup_of(Mode::Classic, 2), 1)), 255) << "galeria";
    EXPECT_EQ(game_theme(new_game(setup_of(Mode::Classic, 2, 0, fixed(ArenaIndex::Paiol)), 1)), 0);
    // new_game gets the map as well as its id in the setup. The two have to match, or the choice
    // would turn into galeria and show that theme.
    const GameState c =
        new_game(setup_of(Mode::Classic, 2, 0, custom(map->id)), 1, std::nullopt, map);
    EXPECT_EQ(game_theme(c), 6) << "the custom map's own theme";
    EXPECT_EQ(level_theme(c), 255) << "arena modes have no level";

    struct Case {
        const char* name;
        // 255 means no choice in tema and base_arena alike, and is also the result when no source
        // gives a theme. The sources are tried in turn: tema, the first of truques, base_arena.
        uint8_t tema;
        std::vector<ArenaIndex> truques;
        uint8_t base_arena;
        // For the arenas used here the theme is one below the arena's number: Cristal, 2, gives 1
        // and Ramal, 5, gives 4. In the first-trick case the second trick and the base arena would
        // both give 4, so 1 can only come from the first trick.
        uint8_t theme;
    };
    const Case cases[] = {
        {"tema", 3, {ArenaIndex::Cristal}, 5, 3},
        {"first trick", 255, {ArenaIndex::Cristal, ArenaIndex::Ramal}, 5, 1},
        {"base arena", 255, {}, 5, 4},
        {"nothing", 255, {}, 255, 255},
    };
    for (const Case& k : cases) {
        TestCampaign source;
        source.levels.push_back(plain_level());
        source.levels[0].tema = k.tema;
        source.levels[0].truques = k.truques;
        source.levels[0].base_arena = k.base_arena;
        const InstalledCampaign installed(source);
        const GameState g =
            new_game(setup_of(Mode::Campaign, 1), 1, std::nullopt, nullptr, installed.handle());
        EXPECT_EQ(level_theme(g), k.theme) << k.name;
        EXPECT_EQ(game_theme(g), k.theme) << k.name;
    }
    {
        // new_game must cope with a campaign that has no levels; the theme query then answers 255.
        const TestCampaign no_levels;
        const InstalledCampaign empty(no_levels);
        EXPECT_EQ(level_theme(new_game(setup_of(Mode::Campaign, 1), 1, std::nullopt, nullptr,
                                       empty.handle())),
                  255)
            << "no level found";
    }

    // The level grid of a custom level comes from the campaign's level builder too.
    TestCampaign builder;
    const InstalledCampaign installed(builder);
    CustomMap level_map = arena_map(map_id(31), 50, 255);
    // Set on the map and not on the level it carries, so the last check shows which of the two
    // decides.
    level_map.theme = 8;
    level_map.level = plain_level();
    LevelStart start;
    start.custom_map = level_map.id;
    // Unlike the calls above, this one hands over a ready-made mode state, built from the map's
    // own level, in place of nullopt. The installed campaign can therefore be without levels.
    const GameState g =
        new_game(setup_of(Mode::Campaign, 1), 1,
                 ModeState{instantiate_arena(no_campaign(), *level_map.level, 1, 1, start)},
                 std::make_shared<const CustomMap>(level_map), installed.handle());
    EXPECT_EQ(game_theme(g), 8) << "a custom level shows its map's theme";
}

TEST(SetupQueries, LevelEndKits) {
    EXPECT_EQ(level_end_kits(new_game(setup_of(Mode::Classic, 2), 1)), std::nullopt);

    TestCampaign source;
    source.levels.push_back(plain_level());
    const Kit start_kit{2, 3, 1, 1};
    source.levels[0].start_kit = start_kit;
    const InstalledCampaign installed(source);
    GameState g =
        new_game(setup_of(Mode::Campaign, 2), 1, std::nullopt, nullptr, installed.handle());
    EXPECT_EQ(level_end_kits(g), std::nullopt) << "no outcome yet";

    // A reference into g that is used again further down, so g.mode_state must not be replaced in
    // between. std::get throws if the game holds no level state.
    auto& state = std::get<LevelState>(g.mode_state);
    state.outcome = LevelOutcome::Won;
    state.sample_taken = 1;
    state.lives = 4;
    g.tick = 777;
    // Changed after the start, so the value can only come from the live player: 6 bombs against
    // the kit's 2.
    g.players[0].bombs = 6;
    g.players[0].boots = 1;
    g.players[1].alive = false;
    const std::optional<LevelEnd> end = level_end_kits(g);
    ASSERT_TRUE(end.has_value());
    EXPECT_EQ(end->kits[0].bombs, 6);
    EXPECT_EQ(end->kits[0].boots, 1);
    EXPECT_EQ(end->kits[1], start_kit) << "a dead player hands back the start kit";
    // The setup asked for two players, so slot 3 has nobody in it, yet kits still has an entry for
    // it.
    EXPECT_EQ(end->kits[3], start_kit) << "so does a missing one";
    EXPECT_EQ(end->ticks, 777u);
    EXPECT_TRUE(end->won);
    EXPECT_EQ(end->sample_taken, 1);
    EXPECT_EQ(end->alt_exit_revealed, 0);
    EXPECT_EQ(end->lives, 4);
    // The dead player is counted too.
    EXPECT_EQ(end->level_players, 2);

    // The installed campaign reads source rather than a copy of its own, so this edit reaches the
    // game already running. It also means source must outlive installed.
    source.levels[0].start_kit.reset();
    state.outcome = LevelOutcome::Failed;
    const std::optional<LevelEnd> failed = level_end_kits(g);
    ASSERT_TRUE(failed.has_value());
    EXPECT_FALSE(failed->won);
    EXPECT_EQ(failed->kits[1], Kit{}) << "no start kit: an empty one";
}
