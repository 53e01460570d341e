// A level's floor given on respawn and revival, the respawn's escape test, the level's pick-ups
// on a real level, the kits the campaign collects, and the story iterator.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/src/campaign/level_setup.hpp"
#include "core/src/campaign/stories.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/teams.hpp"
#include "core/tests/support/level_tapes.hpp"

namespace dunavrel_core {
namespace {

using testing::LevelScene;

TEST(LevelSetup, PickUpsOnARealLevel) {
    const struct {
        const char* name;
        CellXY cell;
        ItemKind item;
        std::function<void(LevelScene&)> check;
    } cases[] = {
        {"a life", {3, 1}, ItemKind::Life, [](LevelScene& s) { EXPECT_EQ(s.level().lives, 4); }},
        {"a clock",
         {5, 1},
         ItemKind::Clock,
         [](LevelScene& s) { EXPECT_EQ(s.game.rules.time_secs, 130); }},
        {"the sample",
         {7, 1},
         ItemKind::Sample,
         [](LevelScene& s) { EXPECT_EQ(s.level().sample_taken, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene s("itens.toml", 1, 3);
        const Cell crate = s.game.cell_at(c.cell.x, c.cell.y);
        ASSERT_EQ(crate.kind(), CELL_CRATE);
        ASSERT_EQ(crate.crate_value(), static_cast<uint8_t>(c.item));
        // Opened as a blast would open it, then walked on.
        s.set_cell(c.cell.x, c.cell.y, Cell::item(c.item));
        s.put_player(0, c.cell.x, c.cell.y);
        s.ticks(1);
        EXPECT_EQ(s.game.cell_at(c.cell.x, c.cell.y).kind(), CELL_FLOOR);
        c.check(s);
    }
    // Lives stop at 9 for one level player.
    LevelScene full("itens.toml", 1, 9);
    full.set_cell(3, 1, Cell::item(ItemKind::Life));
    full.put_player(0, 3, 1);
    full.ticks(1);
    EXPECT_EQ(full.level().lives, 9);
}

TEST(LevelSetup, FloorOnRespawnAndRevival) {
    // The floor: kick, fire 3, the detonator (which rules out the drill).
    const auto floor_given = [](const PlayerState& p) {
        EXPECT_EQ(p.kick, 1);
        EXPECT_EQ(p.fire, 3);
        EXPECT_EQ(p.remote, 1);
        EXPECT_EQ(p.pierce, 0);
        EXPECT_EQ(p.powder, 0);
        EXPECT_EQ(p.glove, 0);
    };
    LevelScene r("itens.toml", 1, 3);
    kill_player(r.game, 0, {DeathCauseKind::Wall, NO_KILLER});
    bool back = false;
    for (int i = 0; i < 200 && !back; ++i) {
        r.ticks(1);
        back = r.game.players[0].alive;
    }
    ASSERT_TRUE(back);
    floor_given(r.game.players[0]);

    LevelScene v("itens.toml", 2, 0);
    v.put_player(1, 6, 6);
    kill_player(v.game, 1, {DeathCauseKind::Wall, NO_KILLER});
    v.put_player(0, 6, 6);
    v.ticks(240);
    ASSERT_TRUE(v.game.players[1].alive);
    floor_given(v.game.players[1]);
}

TEST(LevelSetup, RespawnNeedsAWayOutOfItsOwnBlast) {
    // A pocket of three cells: its middle is safe to stand on, but a stick there would trap.
    LevelScene s("itens.toml", 1, 3);
    for (const CellXY c : {CellXY{8, 9}, CellXY{12, 9}, CellXY{9, 8}, CellXY{10, 8}, CellXY{11, 8},
                           CellXY{9, 10}, CellXY{10, 10}, CellXY{11, 10}}) {
        s.set_cell(c.x, c.y, Cell::wall());
    }
    kill_player(s.game, 0, {DeathCauseKind::Wall, NO_KILLER});
    EXPECT_EQ(campaign_respawn_cell(s.game, 0, {10, 9}, false), (CellXY{10, 9}));
    EXPECT_EQ(campaign_respawn_cell(s.game, 0, {10, 9}, true), (CellXY{10, 7}));
}

TEST(LevelSetup, RunKits) {
    LevelScene s("itens.toml", 2, 3);
    Kit rich;
    rich.bombs = 4;
    rich.fire = 5;
    rich.kick = 1;
    rich.pierce = 1;
    rich.helmet = 1;
    RunKits kits;
    kits.start = {rich, rich, std::nullopt, std::nullopt};
    kits.lives_start = 5;
    // Player 0 alive with the floor's kick and detonator, fire 3; player 1 dead: the floor.
    PlayerState& p = s.game.players[0];
    p.bombs = 2;
    p.fire = 3;
    p.kick = 1;
    p.remote = 1;
    p.pierce = 0;
    p.helmet = 0;
    kill_player(s.game, 1, {DeathCauseKind::Wall, NO_KILLER});
    s.level().alt_exit_revealed = 1;
    EXPECT_TRUE(collect_run_kits(kits, s.game));
    ASSERT_TRUE(kits.now[0] && kits.now[1]);
    EXPECT_FALSE(kits.now[2]);
    EXPECT_EQ(kits.now[0]->bombs, 2);
    EXPECT_EQ(kits.now[0]->fire, 3);
    EXPECT_EQ(kits.now[0]->kick, 1);
    EXPECT_EQ(kits.now[0]->pierce, 1);  // the detonator keeps the drill it came with
    EXPECT_EQ(kits.now[0]->helmet, 0);
    EXPECT_EQ(kits.now[1]->bombs, 1);  // the floor's
    EXPECT_EQ(kits.now[1]->helmet, 0);
    EXPECT_EQ(kits.lives_now, 2);  // the death spent one of the level's three
    EXPECT_EQ(kits.alt_exit, 1);
    EXPECT_FALSE(collect_run_kits(kits, s.game));
}

TEST(LevelSetup, MatchingStoriesNext) {
    std::vector<Story> stories(5);
    stories[0].quando = "vencer:a";
    stories[1].quando = "vencer-profundidade:2";
    stories[2].quando = "vencer:";
    stories[3].quando = "vencer:a";
    stories[4].quando = "novo-jogo";
    const struct {
        const char* name;
        StoryTrigger wanted;
        std::vector<size_t> found;
    } cases[] = {
        {"a node by its text", Vencer{"a"}, {0, 3}},
        {"another node", Vencer{"b"}, {}},
        {"a depth by its number", VencerProfundidade{2}, {1}},
        {"no payload", NovoJogo{}, {4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<size_t> found;
        size_t at = 0;
        while (const Story* st = matching_stories_next(stories, c.wanted, at)) {
            found.push_back(static_cast<size_t>(st - stories.data()));
        }
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(at, stories.size());
    }
}

}  // namespace
}  // namespace dunavrel_core
