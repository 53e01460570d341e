// The campaign services the bots read: where enemies may step, the boss's advice, the escape
// gas front, the level's exit and cart cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/enemies/enemy_rules.hpp"
#include "core/src/campaign/escape_gas.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/tests/support/campaign_scene.hpp"
#include "core/tests/support/fake_boss.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// A 15 x 13 level, open but for its walls, row 6 as given.
struct ServiceScene {
    // `row6` has to be a full row of 15 characters with its border walls, as in "#_____________#".
    // The scene is made without a trick, and no level is in play until a test calls `play_level`.
    explicit ServiceScene(std::string_view row6) : s(layout_with_row(row6), NO_TRICK) {}
    // Hands out the scene's own state by reference, so a test can change cells, width or tick and
    // the service it then calls sees the change.
    GameState& game() { return s.arena.game; }
    CampaignScene s;
};

TEST(EnemyRules, WhoMayStepWhere) {
    struct Case {
        const char* name;
        Cell cell;
        bool stick;
        uint8_t cls;
        // The caller's choice of whether objects stop an enemy that could otherwise pass. The
        // flyer with dynamite in its way is the case that sets it.
        bool objects_block;
        bool enters;
    };
    const Case cases[] = {
        {"a walker on floor", Cell::floor(), false, 0, false, true},
        {"a walker into a crate", Cell::empty_crate(), false, 0, false, false},
        {"a flyer over a crate", Cell::empty_crate(), false, ENEMY_CLASS_FLYER, false, true},
        {"a ghost over a breaking crate", Cell::breaking_crate(1, 2, 10), false, ENEMY_CLASS_GHOST,
         false, true},
        {"nobody into a wall", Cell::wall(), false, ENEMY_CLASS_FLYER, false, false},
        {"nobody into a barrel", Cell::barrel(), false, ENEMY_CLASS_GHOST, false, false},
        {"a walker onto dynamite", Cell::floor(), true, 0, false, false},
        {"a ghost through dynamite", Cell::floor(), true, ENEMY_CLASS_GHOST, false, true},
        {"a careful bat stopped by dynamite", Cell::floor(), true, ENEMY_CLASS_FLYER, true, false},
        {"an eel out of water", Cell::floor(), false, ENEMY_CLASS_SWIMMER, false, false},
    };
    // Each case has its own scene, so a cell or a stick left by one cannot decide the next.
    for (const Case& c : cases) {
        ServiceScene scene("#_____________#");
        scene.s.play_level(LevelState{});
        GameState& g = scene.game();
        g.cells[cell_index(5, 6, g.width)] = c.cell;
        // Dynamite is an object lying on the cell and not a kind of cell, so it is added apart
        // from the cell, which stays floor.
        if (c.stick) add_stick(g, 5, 6, 0);
        EXPECT_EQ(enemy_can_enter_cell(g, c.objects_block, c.cls, 5, 6), c.enters) << c.name;
    }
}

TEST(EnemyRules, OutsideTheGridNothingEnters) {
    ServiceScene scene("#_____________#");
    scene.s.play_level(LevelState{});
    // Just past the left, right and bottom edges: on a 15 x 13 grid the last column is 14 and the
    // last row 12. A flyer is used because crates do not stop it, so the refusal comes from the
    // bounds.
    for (const CellXY c : {CellXY{-1, 3}, CellXY{15, 3}, CellXY{3, 13}})
        EXPECT_FALSE(enemy_can_enter_cell(scene.game(), false, ENEMY_CLASS_FLYER, c.x, c.y));
}

// A boss that advises every bot to step left, its column the bot's slot.
class AdvisingBoss final : public FakeBoss {
  public:
    BotAdvice bot_hint(const GameState&, const BossState&, const BossDef&,
                       uint8_t player) const override {
        // The slot comes back as the column, which lets the test see that the player it asked for
        // reached the boss.
        return {2, Direction::Left, player, 0};
    }
};

TEST(EnemyRules, TheBossAdvisesOnlyOnceItsFightIsOn) {
    struct Case {
        const char* name;
        BossPhaseTag phase;
        bool level_names_boss;
        // 255 is the kind of an answer without advice; 2 is what AdvisingBoss returns.
        uint8_t kind;
    };
    const Case cases[] = {
        {"during the intro", BossPhaseTag::Entrada, true, 255},
        {"while dying", BossPhaseTag::Morte, true, 255},
        {"in the fight", BossPhaseTag::Mira, true, 2},
        {"a level without a boss", BossPhaseTag::Mira, false, 255},
    };
    const AdvisingBoss boss;
    for (const Case& c : cases) {
        ServiceScene scene("#_____________#");
        // Declared after the scene, whose boss table it is given, so it is destroyed before that
        // table is.
        const InstalledBoss installed(scene.s.campaign.bosses, BossKind::Drusa, &boss);
        // The level's definition and the match state are set apart. In the last case the state
        // holds a boss in a fighting phase but the level names none, and that alone must silence
        // the advice.
        if (c.level_names_boss) scene.s.give_level_a_boss(BossKind::Drusa);
        LevelState level;
        level.boss = BossState{};
        level.boss->kind = BossKind::Drusa;
        level.boss->phase.tag = c.phase;
        scene.s.play_level(level);
        // Asks for slot 1, so the column checked below must be 1.
        const BotAdvice a = boss_bot_hint(scene.game(), 1);
        EXPECT_EQ(a.kind, c.kind) << c.name;
        if (c.kind == 2) {
            EXPECT_EQ(a.dir, Direction::Left);
            EXPECT_EQ(a.col, 1);
        }
    }
}

// Gas from the left after 10 s, one more column every 50 ticks, on a 21-wide grid.
TEST(EscapeGas, FrontGrowsAColumnAtATime) {
    // At 60 ticks a second the gas starts at tick 600. From then the columns are (tick - 600) /
    // steps + 1, up to the width: tick 649 gives 1, 650 gives 2, 1600 gives 1000 / 50 + 1 = 21,
    // and 5000 stays at 21. A step of 0 counts as 1, so tick 605 gives 5 + 1 = 6.
    struct Case {
        uint32_t tick;
        uint16_t steps;
        int32_t columns;
    };
    const Case cases[] = {{599, 50, 0},   {600, 50, 1},   {649, 50, 1}, {650, 50, 2},
                          {1600, 50, 21}, {5000, 50, 21}, {605, 0, 6}};
    for (const Case& c : cases) {
        ServiceScene scene("#_____________#");
        scene.s.campaign.levels[0].objective = ObjFuga{0, 10, c.steps};
        scene.s.play_level(LevelState{});
        GameState& g = scene.game();
        // The scene's own grid is 15 wide; the width is raised so that the cap shows at 21.
        g.width = 21;
        g.tick = c.tick;
        const auto front = escape_front(g);
        ASSERT_TRUE(front.has_value());
        EXPECT_EQ(*front, (EscapeFront{0, c.columns})) << c.tick << " / " << c.steps;
    }
}

TEST(EscapeGas, NoFrontOutsideAnEscapeLevel) {
    ServiceScene other("#_____________#");
    other.s.play_level(LevelState{});
    EXPECT_FALSE(escape_front(other.game()).has_value()) << "another objective";
    // This scene does not call `play_level`, so its state is not that of a campaign level.
    ServiceScene arena("#_____________#");
    EXPECT_FALSE(escape_front(arena.game()).has_value()) << "not a campaign level";
}

TEST(LevelQueries, ExitIsTheFirstPlainExitInRowOrder) {
    struct Case {
        const char* name;
        std::string_view row6;
        std::optional<CellXY> exit;
    };
    // `X` is the plain exit and `Y` the alternative one, which this query leaves out even if the
    // level has no other. With exits at columns 3 and 10 the leftmost is the answer.
    const Case cases[] = {
        {"two exits", "#__X______X___#", CellXY{3, 6}},
        {"alternative exits only", "#__Y______Y___#", std::nullopt},
        {"no exit", "#_____________#", std::nullopt},
    };
    for (const Case& c : cases) {
        ServiceScene scene(c.row6);
        scene.s.play_level(LevelState{});
        EXPECT_EQ(exit_cells(scene.game()), c.exit) << c.name;
    }
}

TEST(LevelQueries, CartCellsAreTheOpenCellsBesideTheCartsEachOnce) {
    ServiceScene scene("#__C_C_______C#");
    scene.s.play_level(LevelState{});
    GameState& g = scene.game();
    // Carts stand at columns 3, 5 and 13 of row 6. The wall put above the first must be left out,
    // and the key put below the second must still count as open.
    for (const int32_t x : {3, 5, 13}) g.cells[cell_index(x, 6, g.width)] = Cell::cart();
    g.cells[cell_index(3, 5, g.width)] = Cell::wall();
    g.cells[cell_index(5, 7, g.width)] = Cell::item(ItemKind::Key);
    // Carts are taken from left to right and their neighbours as up, down, left, right. The first
    // gives no cell above because of the wall. Cell (4, 6) lies between two carts and is listed
    // for the first only. The third has the border wall on its right, so its list ends with (12,
    // 6).
    const std::vector<CellXY> want = {{3, 7}, {2, 6},  {4, 6},  {5, 5}, {5, 7},
                                      {6, 6}, {13, 5}, {13, 7}, {12, 6}};
    EXPECT_EQ(cart_cells(g), want);
}

}  // namespace
