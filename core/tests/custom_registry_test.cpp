// The custom-map registry across threads, its per-thread slots, and a custom map in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <thread>

#include "core/src/game.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/maps/game_map.hpp"
#include "core/src/match/step.hpp"
#include "core/src/new_game.hpp"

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

TEST(CustomMapRegistry, TwoThreadsRegisteringOneIdStoreOneRecord) {
    const CustomMap map = arena_map(11);
    ASSERT_EQ(find_custom_map(map.id), nullptr);
    constexpr int THREADS = 4;
    std::barrier start(THREADS);
    std::array<const CustomMap*, THREADS> got{};
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i) {
        threads.emplace_back([&, i] {
            CustomMap copy = map;
            start.arrive_and_wait();
            got[static_cast<size_t>(i)] = &register_custom_map(std::move(copy));
        });
    }
    for (std::thread& t : threads) t.join();
    for (const CustomMap* p : got) EXPECT_EQ(p, got[0]);
    EXPECT_EQ(find_custom_map(map.id), got[0]);
    EXPECT_EQ(got[0]->doc, map.doc);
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

    const CustomMap& stored = register_custom_map(*first);
    testing::internal::CaptureStderr();
    const CustomMap& again = register_custom_map(*second);
    const CustomMap& same = register_custom_map(*first);
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(&again, &stored);
    EXPECT_EQ(&same, &stored);
    EXPECT_EQ(stored.doc, doc);
    EXPECT_EQ(warnings, "aviso: dois corpos diferentes com a chave " +
                            custom_map_id_hex(first->id) + "; fica o primeiro\n");
}

TEST(CustomMapRegistry, PendingMapIsFoundOnItsThreadOnly) {
    const CustomMap outer = arena_map(13);
    const CustomMap inner = arena_map(14);
    EXPECT_EQ(pending_custom_map(), nullptr);
    {
        const PendingCustomMap a(&outer);
        EXPECT_EQ(find_custom_map(outer.id), &outer);
        {
            const PendingCustomMap b(&inner);
            EXPECT_EQ(find_custom_map(inner.id), &inner);
            EXPECT_EQ(find_custom_map(outer.id), nullptr);
        }
        EXPECT_EQ(pending_custom_map(), &outer);
        const CustomMap* elsewhere = &outer;
        std::thread([&] { elsewhere = find_custom_map(outer.id); }).join();
        EXPECT_EQ(elsewhere, nullptr);
    }
    EXPECT_EQ(pending_custom_map(), nullptr);
    EXPECT_EQ(find_custom_map(outer.id), nullptr);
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
    const CustomMap& map = register_custom_map(std::move(*built));

    MatchSetup setup;
    setup.rules.time_secs = 3;
    setup.rules.wins_to_match = 3;
    setup.rules.team_size = 1;
    setup.map_choice.tag = MapChoiceTag::Custom;
    setup.map_choice.custom = map.id;
    setup.mode = Mode::Classic;
    setup.players = 2;
    ASSERT_TRUE(custom_map_allows_mode(map, Mode::Classic));
    GameState game = new_game(setup, 99);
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
    EXPECT_FALSE(custom_map_allows_mode(register_custom_map(std::move(*level)), Mode::Classic));
}

}  // namespace
}  // namespace dunavrel_core
