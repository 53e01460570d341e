// The level checker's play stage on one-player games of small levels.
#include <gtest/gtest.h>

#include <string>

#include "core/src/campaign/check/check_play.hpp"
#include "core/tests/support/check_scene.hpp"
#include "core/tests/support/fake_boss.hpp"

namespace dunavrel_core {
namespace {

using namespace testing;

// Builds small levels around one rule, runs check_level_play on them and compares the issues it
// appends with expected ones made by play_issue. A test edits a level or the fixture's campaign,
// the fixture's play builds a PlayScene from both and returns the issues, and with_code or a
// prefix filter narrows them to the rule under test. Some tests keep the scene and overwrite cells
// of its built game between runs, so their edits add up. Two tests pass a null game instead and
// compare the whole list, order included.
LevelIssue play_issue(std::string_view code, std::string message,
                      std::optional<CellXY> cell = std::nullopt) {
    return {std::move(message), code, cell, IssueStage::Play};
}

// Closes off columns 5 to 7 of row 9. Nothing is placed above or below (6, 9): the pocket holds
// there because the base layout is already solid at (6, 8) and (6, 10), so a change to that layout
// can open it. The crates on either side of (10, 9) show that a crate does not cut floor off.
Layout pocket_layout() {
    return edited_15({{4, 9, '#'},
                      {8, 9, '#'},
                      {5, 8, '#'},
                      {7, 8, '#'},
                      {5, 10, '#'},
                      {7, 10, '#'},
                      {9, 9, 'b'},
                      {11, 9, 'b'}});
}

class CheckLevelPlay : public ::testing::Test {
  protected:
    // Builds the scene from the level and the campaign as they stand at the call, so a test makes
    // its changes first. To alter cells of the built game, a test keeps its own PlayScene and
    // calls the other overload.
    std::vector<LevelIssue> play(const CampaignLevel& level) {
        PlayScene scene(level, campaign);
        return play(scene);
    }
    static std::vector<LevelIssue> play(const PlayScene& scene) {
        std::vector<LevelIssue> issues;
        // A scene without a game is passed on as a null pointer, which the checker answers with
        // fase_nao_monta.
        check_level_play(scene.source(), scene.level(), scene.game ? &*scene.game : nullptr,
                         issues);
        return issues;
    }
    CheckCampaign campaign;
};

TEST_F(CheckLevelPlay, TheCleanFixtureHasNoIssue) {
    EXPECT_EQ(play(clean_level()), std::vector<LevelIssue>{});
}

TEST_F(CheckLevelPlay, AWalledPocketGivesOneIssuePerCellInCellOrder) {
    // Row 9 columns 5-7 walled in; (10, 9) behind two crates stays reachable.
    EXPECT_EQ(with_code(play(clean_level(pocket_layout())), "chao_inalcancavel"),
              (std::vector<LevelIssue>{
                  play_issue("chao_inalcancavel", "chão inalcançável", CellXY{5, 9}),
                  play_issue("chao_inalcancavel", "chão inalcançável", CellXY{6, 9}),
                  play_issue("chao_inalcancavel", "chão inalcançável", CellXY{7, 9})}));
}

TEST_F(CheckLevelPlay, OnlyABossThatRelaxesTheRuleSparesItsCutOffFloor) {
    CampaignLevel level = clean_level(pocket_layout());
    level.objective = ObjChefe{};
    BossDef boss;
    boss.kind = BossKind::MaoDoPoco;
    boss.start = {7, 5};
    level.boss = boss;

    // relaxes_floor_reach is the one answer that varies between the two runs. The other overrides
    // do nothing or return an empty or unchanged value, so they cannot cause the difference.
    struct Relaxing final : BossBehaviour {
        bool answer = true;
        bool relaxes_floor_reach() const override { return answer; }
        BossPhase begin_fight(GameState&, BossState& b, const BossDef&, uint8_t) const override {
            return b.phase;
        }
        void tick_boss(GameState&, BossState&, const BossDef&, uint8_t) const override {}
        bool weak_spot_at(const BossState&, const BossDef&, int32_t, int32_t) const override {
            return false;
        }
        std::optional<WarningCells> warning_cells(const GameState&,
                                                  const BossState&) const override {
            return std::nullopt;
        }
        void add_danger_cells(const GameState&, const BossState&,
                              std::vector<DangerWindow>&) const override {}
    };
    // Declared before `installed`, so it is destroyed after it and outlives its own installation.
    Relaxing fake;
    const InstalledBoss installed(campaign.bosses, BossKind::MaoDoPoco, &fake);
    EXPECT_TRUE(with_code(play(level), "chao_inalcancavel").empty());
    // `installed` was given the address of `fake`, so the next run sees the new answer without a
    // second installation.
    fake.answer = false;
    EXPECT_EQ(with_code(play(level), "chao_inalcancavel").size(), 3U);
}

TEST_F(CheckLevelPlay, EnemiesCloserThanFiveCellsToAStart) {
    struct Case {
        CellXY cell;
        bool nest;
        std::vector<LevelIssue> expected;
    };
    // The cases come in pairs on either side of the limit. From the start at (1, 1), (5, 1) is 5 -
    // 1 = 4 cells away and is reported; (6, 1) is 5 away and is not, so the minimum itself is
    // allowed. (1, 6) is also 11 - 6 = 5 cells from the start at (1, 11), so one row lower it
    // would be too close to that one.
    const Case cases[] = {
        {{5, 1},
         false,
         {play_issue("inimigo_perto_da_largada", "inimigo a 4 células da largada (mínimo 5)",
                     CellXY{5, 1})}},
        {{6, 1}, false, {}},
        {{1, 5},
         true,
         {play_issue("inimigo_perto_da_largada", "inimigo a 4 células da largada (mínimo 5)",
                     CellXY{1, 5})}},
        {{1, 6}, true, {}},
    };
    for (const Case& c : cases) {
        CampaignLevel level = clean_level();
        // A nest is a cell of the layout while a rat is an entry in the actor list; the distance
        // rule has to measure both.
        if (c.nest) {
            level.layout = edited_15({{c.cell.x, c.cell.y, 'N'}});
        } else {
            level.atores.push_back({c.cell, Rato, 1, 0});
        }
        EXPECT_EQ(with_code(play(level), "inimigo_perto_da_largada"), c.expected)
            << c.cell.x << "," << c.cell.y;
    }
}

TEST_F(CheckLevelPlay, EnemyKindsAndTheirNeeds) {
    struct Case {
        const char* name;
        Layout layout;
        std::vector<Actor> extra;
        std::vector<LevelIssue> expected;  // every issue of rule 3
    };
    // A missing need is reported once per level: two guards without track give one issue, at the
    // first guard's cell. An eel without any water is reported for that alone, not also for
    // standing outside it. For a pool, one plain floor neighbour is enough, as with (9, 10) in the
    // case of three walls, while barrels and props do not count as a bank.
    const Case cases[] = {
        {"a walled-in tower",
         edited_15({{7, 9, '#'}, {7, 11, '#'}}),
         {{{7, 10}, Torre, 1, 0}},
         {play_issue("inimigo_inalcancavel", "torre que nenhuma explosão alcança", CellXY{7, 10})}},
        {"a nest with one floor neighbour",
         edited_15({{9, 9, 'N'}, {8, 9, '#'}, {10, 9, '#'}, {9, 8, '#'}}),
         {},
         {}},
        {"two rail guards without track",
         test_layout(fixture_layout_15()),
         {{{9, 5}, Guarda, 1, 0}, {{11, 5}, Guarda, 1, 0}},
         {play_issue("guarda_freio_sem_trilho", "Guarda-Freio numa fase sem trilho (`=`)",
                     CellXY{9, 5})}},
        {"an eel with no water",
         test_layout(fixture_layout_15()),
         {{{9, 5}, Enguia, 1, 0}},
         {play_issue("enguia_sem_agua", "Enguia numa fase sem água (`~`)", CellXY{9, 5})}},
        {"an eel beside its pool",
         edited_15({{9, 9, '~'}}),
         {{{9, 5}, Enguia, 1, 0}},
         {play_issue("enguia_fora_dagua", "Enguia fora d'água: ela só anda em `~`", CellXY{9, 5})}},
        {"a one-cell pool in walls",
         edited_15({{9, 9, '~'}, {8, 9, '#'}, {10, 9, '#'}, {9, 8, '#'}, {9, 10, '#'}}),
         {{{9, 9}, Enguia, 1, 0}},
         {play_issue("enguia_sem_margem",
                     "Enguia que nenhuma explosão alcança: a água dela não tem margem",
                     CellXY{9, 9})}},
        {"a pool with one plain bank",
         edited_15({{9, 9, '~'}, {8, 9, '#'}, {10, 9, '#'}, {9, 8, '#'}}),
         {{{9, 9}, Enguia, 1, 0}},
         {}},
        {"a pool banked by barrels and props only",
         edited_15(
             {{9, 9, '~'}, {10, 9, '~'}, {8, 9, 'o'}, {11, 9, 'E'}, {9, 8, 'o'}, {9, 10, 'E'}}),
         {{{9, 9}, Enguia, 1, 0}},
         {play_issue("enguia_sem_margem",
                     "Enguia que nenhuma explosão alcança: a água dela não tem margem",
                     CellXY{9, 9})}},
    };
    for (const Case& c : cases) {
        CampaignLevel level = clean_level(c.layout);
        level.truques = {};
        for (const Actor& a : c.extra) level.atores.push_back(a);
        std::vector<LevelIssue> found;
        for (const LevelIssue& i : play(level)) {
            // The prefix `inimigo_inalc` keeps out inimigo_perto_da_largada, which belongs to the
            // distance rule. Matching by prefix also catches an issue of the same family that a
            // case does not expect.
            if (i.code.starts_with("inimigo_inalc") || i.code.starts_with("guarda") ||
                i.code.starts_with("enguia") || i.code.starts_with("gera")) {
                found.push_back(i);
            }
        }
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

TEST_F(CheckLevelPlay, SpawnListsNameEnemiesThatExistAndMove) {
    // `ninho` exists but stays put, `fantasma` does not exist, and `rato` exists and moves, so it
    // appears in neither expected list. These issues concern the catalogue and carry no cell.
    campaign.table[Gerador].gera = {"ninho", "fantasma", "rato"};
    campaign.table[Ninho].gera = {};
    CampaignLevel level = clean_level(edited_15({{9, 9, 'N'}}));
    // This actor brings in Gerador's list; the `N` cell above brings in Ninho's.
    level.atores.push_back({{11, 5}, Gerador, 1, 0});
    EXPECT_EQ(with_code(play(level), "gera_parado"),
              std::vector<LevelIssue>{
                  play_issue("gera_parado", "gerador: `gera` cita ninho, que fica parado")});
    EXPECT_EQ(with_code(play(level), "gera_inexistente"),
              std::vector<LevelIssue>{
                  play_issue("gera_inexistente", "gerador: `gera` cita fantasma, que não existe")});
    EXPECT_EQ(
        with_code(play(level), "gera_vazia"),
        std::vector<LevelIssue>{play_issue("gera_vazia", "ninho: a lista `gera` está vazia")});

    // Without a spawner or a nest the lists are not looked at.
    EXPECT_TRUE(with_code(play(clean_level()), "gera_vazia").empty());
    // Without the catalogue the enemy rules are skipped.
    campaign.load_ok = false;
    // The level and its faulty lists are the same as before, so load_ok alone empties the result.
    EXPECT_TRUE(with_code(play(level), "gera_vazia").empty());
}

TEST_F(CheckLevelPlay, AWalledInCartHasNoSideToBankAt) {
    CampaignLevel level = clean_level(edited_15(
        {{9, 9, 'C'}, {8, 9, '#'}, {10, 9, '#'}, {9, 8, '#'}, {9, 10, '#'}, {3, 5, 'G'}}));
    level.objective = ObjOuro{1};
    EXPECT_EQ(with_code(play(level), "vagonete_sem_lado"),
              std::vector<LevelIssue>{play_issue(
                  "vagonete_sem_lado",
                  "o vagonete não tem nenhuma célula livre ao lado para guardar o ouro")});
}

// An escape level with the gas from the left after 10 s at 60 ticks a column: it reaches the
// exit in column 13 after 600 + 13 x 60 = 1380 ticks.
TEST_F(CheckLevelPlay, TheGasAtTheExitAgainstTheBestPathWithThePilotsSlack) {
    struct Case {
        int32_t exit_row;  // the corridor below takes 30 steps to row 3, 31 to row 2
        std::vector<LevelIssue> expected;
    };
    // Rows 3 and 2 sit on either side of the limit: 10 steps down, 12 across and 8 or 9 up, so 30
    // pass and 31 fail. The message prints whole seconds and reads 23 s on both sides, so the
    // margin cannot be judged from it.
    const Case cases[] = {
        {3, {}},
        {2,
         {play_issue("gas_na_saida",
                     "o gás chega à saída em 23 s, mas o melhor caminho leva 12 s (pede 23 s com a "
                     "folga do piloto)",
                     CellXY{13, 2})}},
    };
    for (const Case& c : cases) {
        // The `.` removes the exit that the base layout has at (7, 7), leaving the one in column
        // 13.
        CampaignLevel level = clean_level(edited_15({{7, 7, '.'}, {13, c.exit_row, 'X'}}));
        level.objective = ObjFuga{0, 10, 60};
        PlayScene scene(level, campaign);
        ASSERT_TRUE(scene.game);
        // One corridor: down column 1, along row 11, up column 13 to the exit.
        for (Cell& cell : scene.game->cells) cell = Cell::wall();
        for (int32_t y = 1; y <= 11; ++y) scene.set(1, y, Cell::floor());
        for (int32_t x = 1; x <= 13; ++x) scene.set(x, 11, Cell::floor());
        for (int32_t y = c.exit_row; y <= 11; ++y) scene.set(13, y, Cell::floor());
        EXPECT_EQ(with_code(play(scene), "gas_na_saida"), c.expected) << c.exit_row;
    }
}

TEST_F(CheckLevelPlay, TheBestPathPaysForTheCratesItClears) {
    PlayScene scene(clean_level(), campaign);
    ASSERT_TRUE(scene.game);
    EXPECT_EQ(cheapest_walk_ticks(*scene.game, {1, 1}, {5, 1}), 4U * CHECK_STEP_TICKS);
    // The detour is 2 steps down, 4 along and 2 up. It stays the cheapest only while
    // CHECK_CRATE_TICKS is at least 4 * CHECK_STEP_TICKS; with a lower crate cost the straight way
    // would win.
    scene.set(3, 1, Cell::empty_crate());
    // Round the crate is 8 steps through row 3, cheaper than 4 steps and one clearing.
    EXPECT_EQ(cheapest_walk_ticks(*scene.game, {1, 1}, {5, 1}), 8U * CHECK_STEP_TICKS);
    scene.set(3, 3, Cell::empty_crate());
    // Shuts the way down from the start, so the crate at (3, 1) has to be cleared.
    scene.set(1, 3, Cell::wall());
    EXPECT_EQ(cheapest_walk_ticks(*scene.game, {1, 1}, {5, 1}),
              4U * CHECK_STEP_TICKS + CHECK_CRATE_TICKS);
    // A wall cannot be cleared as a crate can, so the start is now sealed in and the result is
    // nullopt, not a large cost.
    scene.set(3, 1, Cell::wall());
    scene.set(5, 3, Cell::wall());
    EXPECT_EQ(cheapest_walk_ticks(*scene.game, {1, 1}, {5, 1}), std::nullopt);
}

TEST_F(CheckLevelPlay, StartsTheGasReachesWithinTenSeconds) {
    const auto at = [](int n, CellXY cell) {
        return play_issue("gas_na_largada",
                          "o gás alcança a largada " + std::to_string(n) + " em menos de 10 s",
                          cell);
    };
    // 300 ticks of delay and 30 a column: column 9 is gassed at 570, column 10 at 600.
    const std::pair<int32_t, std::vector<LevelIssue>> cases[] = {
        {9, {at(1, {1, 1}), at(2, {9, 1}), at(3, {1, 11})}},
        {10, {at(1, {1, 1}), at(3, {1, 11})}},
    };
    for (const auto& [column, expected] : cases) {
        // Moves the second start from column 13 to the tested column. Starts 1 and 3 stay in
        // column 1, gassed at 300 + 30 = 330 ticks, and are reported both times. Exactly 600 ticks
        // is not less than 10 s, so column 10 passes.
        CampaignLevel level = clean_level(edited_15({{13, 1, '.'}, {column, 1, '2'}}));
        level.objective = ObjFuga{0, 5, 30};
        EXPECT_EQ(with_code(play(level), "gas_na_largada"), expected) << column;
    }
}

TEST_F(CheckLevelPlay, AStartBoxedInByCratesHasNoEscapeEvenWithFireOne) {
    CampaignLevel level = clean_level();
    level.piso.fogo = 1;
    PlayScene scene(level, campaign);
    ASSERT_TRUE(scene.game);
    EXPECT_TRUE(with_code(play(scene), "largada_sem_fuga").empty());
    // The run above shows that fire 1 alone raises no issue, so these two crates, on the open
    // neighbours of start 1, are what takes the escape away.
    scene.set(2, 1, Cell::empty_crate());
    scene.set(1, 2, Cell::empty_crate());
    EXPECT_EQ(with_code(play(scene), "largada_sem_fuga"),
              std::vector<LevelIssue>{play_issue(
                  "largada_sem_fuga", "largada 1 sem rota de fuga com fogo 1", CellXY{1, 1})});
}

TEST_F(CheckLevelPlay, WithoutAGameOnlyTheFirstRulesRunAndTheLevelDoesNotBuild) {
    CampaignLevel level = clean_level();
    level.atores.push_back({{2, 1}, Rato, 1, 0});
    std::vector<LevelIssue> issues;
    // Called directly because the fixture's play would build a scene first. The rat is 2 - 1 = 1
    // cell from the start. Comparing the whole list shows that the distance rule still runs on the
    // level alone and that the build issue comes last.
    check_level_play(campaign, level, nullptr, issues);
    EXPECT_EQ(issues, (std::vector<LevelIssue>{
                          play_issue("inimigo_perto_da_largada",
                                     "inimigo a 1 células da largada (mínimo 5)", CellXY{2, 1}),
                          play_issue("fase_nao_monta", "não deu para montar a fase")}));
}

TEST_F(CheckLevelPlay, ALevelWithoutStartsGetsOneIssueAndSkipsTheStartRules) {
    CampaignLevel level = clean_level();
    // Replaces each start by a Random cell, so the layout keeps its size but has no start. The
    // missing start is reported ahead of the build issue.
    for (LayoutCell& c : level.layout.cells) {
        if (c.kind == LayoutKind::Spawn) c = {LayoutKind::Random, 0};
    }
    std::vector<LevelIssue> issues;
    check_level_play(campaign, level, nullptr, issues);
    EXPECT_EQ(issues, (std::vector<LevelIssue>{
                          play_issue("sem_largada", "a fase não tem largada"),
                          play_issue("fase_nao_monta", "não deu para montar a fase")}));
}

TEST_F(CheckLevelPlay, TheRouteMustReachTheExitAndEveryObjective) {
    CampaignLevel level = clean_level(edited_15({{9, 9, 'K'}}));
    level.objective = ObjChaves{};
    PlayScene scene(level, campaign);
    ASSERT_TRUE(scene.game);
    EXPECT_TRUE(with_code(play(scene), "corredor_sem_saida").empty());
    EXPECT_TRUE(with_code(play(scene), "corredor_sem_objetivo").empty());
    // Wall in the key, then the exit.
    for (const CellXY c : {CellXY{9, 8}, CellXY{8, 9}, CellXY{10, 9}, CellXY{9, 10}}) {
        // The key's own cell is left alone, so the objective still exists and is merely cut off.
        scene.set(c.x, c.y, Cell::wall());
    }
    EXPECT_EQ(with_code(play(scene), "corredor_sem_objetivo"),
              std::vector<LevelIssue>{
                  play_issue("corredor_sem_objetivo",
                             "o corredor da reta final não chega neste objetivo", CellXY{9, 9})});
    for (const CellXY c : {CellXY{7, 6}, CellXY{6, 7}, CellXY{8, 7}, CellXY{7, 8}}) {
        // The walls round the key are still in place, so the result is narrowed to the exit's
        // code.
        scene.set(c.x, c.y, Cell::wall());
    }
    EXPECT_EQ(
        with_code(play(scene), "corredor_sem_saida"),
        std::vector<LevelIssue>{play_issue(
            "corredor_sem_saida", "o corredor da reta final não chega na saída", CellXY{7, 7})});
}

}  // namespace
}  // namespace dunavrel_core
