// What a compiled layout offers (tricks, the gold-rush centre, vent countdowns) and the issue
// record's codes and play acceptance.
#include <gtest/gtest.h>

#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/modes/gold_rush.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_core {
namespace {

// Compiles small edits of the galeria template and checks what the rest of the game reads from the
// result: the set of tricks, whether the gold-rush centre and vein fit, and how long until a vent
// acts. The vent test goes further and starts a match on the compiled map, then moves the tick, a
// cell and the mode by hand to see the answer change. The last test leaves maps aside and checks
// how issue codes are formed and which issues stop a map from being played.
const ChallengeEnemies TRICK_ENEMIES = EnemyTable{};

Layout compiled(const CustomMapDoc& doc) {
    auto map = build_custom_map(doc, TRICK_ENEMIES);
    EXPECT_TRUE(map) << (map ? "" : map.error().front().message);
    // A failed build is recorded as a test failure and yields an empty layout, so the remaining
    // cases still run.
    return map ? map->layout : Layout{};
}

CustomMapDoc galeria_with(std::initializer_list<std::pair<CellXY, char32_t>> cells) {
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Arena, 15, 13);
    // The row stride is fixed at 15, the template's width, so cells must lie inside 15 by 13.
    for (const auto& [c, ch] : cells) doc.cells[static_cast<size_t>(c.y * 15 + c.x)] = ch;
    return doc;
}

TEST(CustomMapTricks, TrickSetOfALayout) {
    EXPECT_TRUE(map_tricks(compiled(galeria_with({{{3, 3}, U'b'}, {{5, 5}, U'_'}}))).empty());
    // Three symbols give two tricks: the lever adds none of its own beside the belt.
    EXPECT_EQ(map_tricks(compiled(galeria_with({{{5, 3}, U'>'}, {{3, 3}, U'o'}, {{3, 5}, U'L'}}))),
              (std::vector{ArenaIndex::Paiol, ArenaIndex::Britagem}));
    // The result keeps a fixed trick order, not grid order: `~` comes first in the grid, yet
    // Alagada is last. `=` and `@` together count as one Ramal.
    EXPECT_EQ(map_tricks(compiled(galeria_with({{{3, 3}, U'~'},
                                                {{5, 3}, U'n'},
                                                {{7, 3}, U'A'},
                                                {{9, 3}, U'E'},
                                                {{3, 5}, U'/'},
                                                {{5, 5}, U'='},
                                                {{7, 5}, U'@'}}))),
              (std::vector{ArenaIndex::Cristal, ArenaIndex::Escorada, ArenaIndex::Ramal,
                           ArenaIndex::Gaiolas, ArenaIndex::Termal, ArenaIndex::Alagada}));
}

TEST(CustomMapTricks, GoldRushCentre) {
    struct Case {
        const char* name;
        Layout layout;
        // The first member is the first cell that spoils the 3 by 3 block, or nothing when the
        // block is fine; the second tells whether the vein has a place.
        GoldRushCentre expected;
    };
    // The block spans x 6 to 8 and y 5 to 7. With a wall at (7, 5) and a barrel at (8, 7), the
    // wall is reported because it comes first row by row.
    const Case cases[] = {
        {"galeria", compiled(galeria_with({})), {std::nullopt, true}},
        {"a crate and free floor in the block",
         compiled(galeria_with({{{7, 5}, U'b'}, {{7, 7}, U'_'}})),
         {std::nullopt, true}},
        {"a random cell on a pillar",
         compiled(galeria_with({{{6, 6}, U'.'}})),
         {CellXY{6, 6}, true}},
        {"a barrel in the block",
         compiled(galeria_with({{{8, 7}, U'o'}, {{7, 5}, U'#'}})),
         {CellXY{7, 5}, true}},
        {"another size",
         compiled(new_custom_map_template(CustomMapKind::Desafio, 21, 13)),
         {CellXY{6, 5}, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(gold_rush_centre(c.layout), c.expected) << c.name;

    // No place for the vein: the quarter around the spawns holds no random cells.
    CustomMapDoc bare = galeria_with({});
    for (char32_t& ch : bare.cells) {
        if (ch == U'.') ch = U'_';
    }
    EXPECT_EQ(gold_rush_centre(compiled(bare)), (GoldRushCentre{std::nullopt, false}));
    const auto map = build_custom_map(bare, TRICK_ENEMIES);
    ASSERT_TRUE(map);
    // The centre is fine here, so the missing vein place alone is enough to turn gold rush off.
    EXPECT_FALSE(map->gold_rush);
}

TEST(CustomMapTricks, VentCountdown) {
    // (3, 3) is a vent of group 0, (3, 4) of group 1.
    CustomMapDoc doc = galeria_with({{{3, 3}, U'n'}, {{3, 4}, U'e'}});
    auto built = build_custom_map(doc, TRICK_ENEMIES);
    ASSERT_TRUE(built);
    const auto given = std::make_shared<const CustomMap>(std::move(*built));
    const CustomMap& map = *given;
    MatchSetup setup;
    setup.rules.time_secs = 60;
    setup.rules.team_size = 1;
    setup.map_choice.tag = MapChoiceTag::Custom;
    setup.map_choice.custom = map.id;
    setup.players = 2;
    // The match needs the map handle itself, not just its id; the check after this proves the
    // custom map was taken before any countdown is read.
    GameState game = new_game(setup, 5, std::nullopt, given);
    ASSERT_EQ(game.map_choice, setup.map_choice);

    struct Case {
        uint32_t tick;
        CellXY cell;
        std::optional<uint32_t> ticks;
    };
    // Group 0 acts at tick 240 and then 480 ticks later, group 1 half a cycle after it. At tick
    // 240 the count is already back to 480, not 0. Column -1 must be refused before indexing, as 3
    // * 15 - 1 = 44 would name (14, 2).
    const Case cases[] = {
        {0, {3, 3}, 240},   {0, {3, 4}, 480},          {1, {3, 4}, 479},           {239, {3, 3}, 1},
        {240, {3, 3}, 480}, {0, {5, 3}, std::nullopt}, {0, {-1, 3}, std::nullopt},
    };
    for (const Case& c : cases) {
        game.tick = c.tick;
        EXPECT_EQ(vent_countdown(game, c.cell), c.ticks)
            << c.tick << " " << c.cell.x << "," << c.cell.y;
    }
    game.tick = 0;
    // The live grid counts, not just the map's layout: once the vent cell is a wall, its countdown
    // is gone.
    game.cells[static_cast<size_t>(3 * 15 + 3)] = Cell::wall();
    EXPECT_EQ(vent_countdown(game, {3, 3}), std::nullopt);
    game.mode = Mode::BattleRoyale;
    // (3, 4) is still a vent, so it is the mode that removes the answer here.
    EXPECT_EQ(vent_countdown(game, {3, 4}), std::nullopt);
}

TEST(MapIssues, CodesAndPlayAcceptance) {
    using enum MapIssueKind;
    EXPECT_EQ(MapIssue::error(ArquivoInvalido, "x").code(), "arquivo_invalido");
    EXPECT_EQ(MapIssue::error(TesteDemorado, "x").code(), "teste_demorado");
    EXPECT_EQ(map_issue_kind_code(TesteTravou), "teste_travou");
    const MapIssue own = MapIssue::coded("inimigo_desconhecido", "inimigo desconhecido: x");
    EXPECT_EQ(own.kind, OwnCode);
    EXPECT_EQ(own.code(), "inimigo_desconhecido");
    // Issues with their own code carry it as text, so the shared kind has an empty code of its
    // own.
    EXPECT_EQ(map_issue_kind_code(OwnCode), "");

    MapIssue warning = MapIssue::error(LargadasPerto, "perto");
    warning.warning = true;
    struct Case {
        const char* name;
        std::vector<MapIssue> issues;
        bool plays;
    };
    // Copies pass without the warning flag, and other kinds pass when flagged as warnings. One
    // unflagged issue of another kind blocks play, wherever it stands in the list.
    const Case cases[] = {
        {"none", {}, true},
        {"copies and warnings only",
         {MapIssue::error(Copia, "c"), warning, MapIssue::error(Copia, "d")},
         true},
        {"an error", {warning, MapIssue::error(BordaAberta, "b")}, false},
        {"an own-code error", {own}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(issues_allow_play(c.issues), c.plays) << c.name;
    EXPECT_EQ(missing_semente_error(), MapIssue::error(ArquivoInvalido, "falta `semente`"));
}

}  // namespace
}  // namespace dunavrel_core
