// The owned table of custom maps, the map a state carries, and a custom map in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/known_maps.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

const ChallengeEnemies ENEMIES = EnemyTable{{"morcego"}, {"rato"}};

// A compiled arena of its own: `salt` picks the crate chance, so each test has its own id.
CustomMap arena_map(uint32_t salt) {
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Arena, 15, 13);
    doc.caixotes = salt;
    auto map = build_custom_map(doc, ENEMIES);
    EXPECT_TRUE(map);
    return std::move(*map);
}

TEST(CustomMapSet, HoldsOneRecordAnIdAndItsHandlesOutliveTheSet) {
    const CustomMap map = arena_map(11);
    std::shared_ptr<const CustomMap> kept;
    {
        CustomMapSet maps;
        EXPECT_EQ(maps.find(map.id), nullptr);
        EXPECT_EQ(maps.share(map.id), nullptr);
        const CustomMap& first = maps.add(map);
        EXPECT_EQ(&maps.add(map), &first);
        EXPECT_EQ(maps.size(), 1U);
        EXPECT_EQ(maps.find(map.id), &first);
        kept = maps.share(map.id);
        EXPECT_EQ(kept.get(), &first);
        EXPECT_EQ(maps.find(arena_map(12).id), nullptr);
    }
    // A state that carries the map keeps it after the table that gave it is gone.
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->doc, map.doc);
}

TEST(CustomMapRegistry, AnotherBodyUnderTheSameIdKeepsTheFirst) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
    doc.caixotes = 12;
    doc.desafio->atores = {{"rato", 2, 2, false, 1}, {"morcego", 5, 5, false, 1}};
    CustomMapDoc reordered = doc;
    std::swap(reordered.desafio->atores[0], reordered.desafio->atores[1]);
    auto first = build_custom_map(doc, ENEMIES);
    auto second = build_custom_map(reordered, ENEMIES);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->id, second->id);

    CustomMapSet maps;
    const CustomMap& stored = maps.add(*first);
    ::testing::internal::CaptureStderr();
    const CustomMap& again = maps.add(*second);
    const CustomMap& same = maps.add(*first);
    const std::string warnings = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(&again, &stored);
    EXPECT_EQ(&same, &stored);
    EXPECT_EQ(stored.doc, doc);
    EXPECT_EQ(warnings, "aviso: dois corpos diferentes com a chave " +
                            custom_map_id_hex(first->id) + "; fica o primeiro\n");
}

// The step reads the map the state carries and no table: a known map the state was not given
// does not play, and the handle is no part of the state's value.
TEST(CustomMapRegistry, AStateCarriesItsMapOutsideItsValue) {
    CustomMap map = arena_map(13);
    map.crate_percent = 0;
    const MapId id = map.id;
    (void)register_custom_map(map);
    const auto given = std::make_shared<const CustomMap>(std::move(map));

    MatchSetup setup;
    setup.map_choice.tag = MapChoiceTag::Custom;
    setup.map_choice.custom = id;
    setup.players = 2;
    const GameState without = new_game(setup, 5);
    EXPECT_EQ(without.map_choice.tag, MapChoiceTag::Fixed) << "an unknown map plays Galeria";
    EXPECT_EQ(without.custom_map, nullptr);

    GameState with = new_game(setup, 5, std::nullopt, given);
    EXPECT_EQ(with.map_choice, setup.map_choice);
    EXPECT_EQ(with.custom_map, given);
    EXPECT_EQ(&game_map_def(with), &given->layout);

    // Another map under the wrong identity is not taken.
    EXPECT_EQ(new_game(setup, 5, std::nullopt, std::make_shared<const CustomMap>(arena_map(14)))
                  .custom_map,
              nullptr);

    GameState bare = with;
    bare.custom_map.reset();
    EXPECT_EQ(bare, with);
    EXPECT_EQ(testing::state_hash(bare), testing::state_hash(with));
    GameState copy = with;
    for (int i = 0; i < 30; ++i) {
        step_match(with);
        step_match(copy);
    }
    EXPECT_EQ(copy.custom_map, given);
    EXPECT_EQ(testing::state_hash(copy), testing::state_hash(with));
}

TEST(CustomMapRegistry, ACustomMapPlaysARound) {
    const auto doc = read_custom_map(
        "versao = 1\ntipo = \"arena\"\ncaixotes = 0\nlayout = '''\n"
        "###############\n"
        "#1_...b....._3#\n"
        "#_#.#.#.#.#.#_#\n"
        "#.............#\n"
        "#.#.#.#.#.#.#.#\n"
        "#.............#\n"
        "#.#.#.#.#.#.#.#\n"
        "#.............#\n"
        "#.#.#.#.#.#.#.#\n"
        "#.............#\n"
        "#_#.#.#.#.#.#_#\n"
        "#4_........._2#\n"
        "###############\n"
        "'''\n");
    ASSERT_TRUE(doc) << doc.error().message;
    auto built = build_custom_map(*doc, ENEMIES);
    ASSERT_TRUE(built) << built.error().front().message;
    const auto map_handle = std::make_shared<const CustomMap>(std::move(*built));
    const CustomMap& map = *map_handle;

    MatchSetup setup;
    setup.rules.time_secs = 3;
    setup.rules.wins_to_match = 3;
    setup.rules.team_size = 1;
    setup.map_choice.tag = MapChoiceTag::Custom;
    setup.map_choice.custom = map.id;
    setup.mode = Mode::Classic;
    setup.players = 2;
    ASSERT_TRUE(custom_map_allows_mode(map, Mode::Classic));
    GameState game = new_game(setup, 99, std::nullopt, map_handle);
    EXPECT_EQ(game.map_choice, setup.map_choice);
    EXPECT_EQ(&game_map_def(game), &map.layout);
    // No crate chance: the grid is the map's own, its fixed crate included.
    EXPECT_EQ(game.cell_at(6, 1).bits & 0xFF, CELL_CRATE);
    EXPECT_EQ(game.cell_at(3, 1).bits & 0xFF, CELL_FLOOR);
    EXPECT_EQ(game.cell_at(2, 2).bits & 0xFF, CELL_WALL);
    for (const CellXY& s : game.spawns) {
        EXPECT_NE(std::find(map.spawn_cells.begin(), map.spawn_cells.end(), s),
                  map.spawn_cells.end());
    }

    int steps = 0;
    while (game.phase.tag != MatchPhaseTag::RoundOver && steps < 1000) {
        step_match(game);
        ++steps;
    }
    EXPECT_EQ(game.phase.tag, MatchPhaseTag::RoundOver);

    // A challenge map does not play in the arena modes.
    CustomMapDoc challenge = new_custom_map_template(CustomMapKind::Desafio, 15, 13);
    auto level = build_custom_map(challenge, ENEMIES);
    ASSERT_TRUE(level);
    EXPECT_FALSE(custom_map_allows_mode(*level, Mode::Classic));
}

}  // namespace
}  // namespace dunavrel_core
