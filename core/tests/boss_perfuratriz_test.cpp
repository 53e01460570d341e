// The Drill, played from its data: its charge aim, lanes, rain, rocks and summons, and its fight
// from its level by the scripted pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/perfuratriz/perfuratriz.hpp"
#include "core/src/campaign/chefes/perfuratriz/rain.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/spawn_enemy.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_pilots/perfuratriz_pilot.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

// The Drill's level in play past its countdown, the boss's intro over (its first move not yet
// started), the floor emptied of the arena's random crates.
struct DrillScene : testing::BossScene {
    explicit DrillScene(uint8_t people = 1)
        : BossScene("perfuratriz", {.people = people, .clear_crates = true}) {
        // A pause of 100 ticks keeps the first move from starting by itself. Tests that need a
        // move set its phase directly.
        boss().phase = {BossPhaseTag::Pausa, 100};
    }
    void tick() {
        built_in_boss_behaviour(BossKind::Perfuratriz)->tick_boss(game, boss(), def(), 1);
    }
};

TEST(Drill, ItsDataAndTable) {
    DrillScene s;
    EXPECT_EQ(built_in_boss_behaviour(BossKind::Perfuratriz), &perfuratriz_behaviour());
    EXPECT_EQ(s.game.width, 15);
    EXPECT_EQ(s.game.height, 13);
    EXPECT_EQ(s.boss().width, 3);
    EXPECT_EQ(s.boss().health, 4) << "life 4, one player, Normal";
    const BossBehaviour& drill = perfuratriz_behaviour();
    // The hit kinds are numbered from 0, and all four cost the same single point. Where a hit may
    // land is decided elsewhere, as the rear check further down shows.
    for (HitKind k = 0; k < 4; ++k) EXPECT_EQ(drill.damage_of(s.boss(), k), 1) << int{k};
    EXPECT_TRUE(drill.contact_kills(s.boss()));
}

TEST(Drill, ChargeDirection) {
    struct Case {
        const char* name;
        CellXY boss, player;
        Direction dir;
    };
    // With the player one column off, the boss's own place decides and not the player's side. At
    // column 7 a player to the left still draws a charge to the right, and at column 8 the charge
    // goes left.
    const Case cases[] = {
        {"a player far below", {7, 3}, {7, 9}, Direction::Down},
        {"one row below, the boss in the upper half", {7, 3}, {7, 4}, Direction::Down},
        {"one row above, the boss in the lower half", {7, 8}, {7, 7}, Direction::Up},
        {"far above", {7, 8}, {7, 2}, Direction::Up},
        {"far right", {7, 3}, {12, 3}, Direction::Right},
        {"one column left, the boss left of the middle", {7, 3}, {6, 3}, Direction::Right},
        {"one column left, the boss right of the middle", {8, 3}, {7, 3}, Direction::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrillScene s;
        s.put_boss(c.boss.x, c.boss.y);
        s.boss().x += 5;  // off the cell's centre: the warning snaps it back
        s.put(0, c.player.x, c.player.y);
        // One tick of aiming is left, so this tick ends it and the direction is chosen from where
        // the two stand now, with no time to line up first.
        BossPhase aim{BossPhaseTag::Mira, 1};
        aim.target = 0;
        s.boss().phase = aim;
        s.tick();
        EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Aviso);
        EXPECT_EQ(s.boss().phase.dir, c.dir);
        EXPECT_EQ(s.boss().phase.ticks, 105);
        EXPECT_EQ(s.boss().phase.speed, 32);
        EXPECT_EQ(s.boss().facing, c.dir);
        EXPECT_EQ(s.boss().x, cell_centre(c.boss.x));
        EXPECT_EQ(s.game.events, std::vector<GameEvent>{GameEvent::unit(EventKind::BossWarning)});
    }
}

TEST(Drill, AnArenaTooNarrowToClampAimsAtItsCentre) {
    DrillScene s;
    s.put_boss(7, 3);
    s.boss().width = 13;  // no column lets a 13-wide body charge across 15 columns
    // The player is six columns to the side and one row down. Judged by that alone the charge
    // would be horizontal, so a vertical one shows that the centre was used as the aim.
    s.put(0, 13, 4);
    BossPhase aim{BossPhaseTag::Mira, 1};
    aim.target = 0;
    s.boss().phase = aim;
    s.tick();
    // Aimed at (7, 6), straight below: a vertical charge, though the player stands to the side.
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Aviso);
    EXPECT_EQ(s.boss().phase.dir, Direction::Down);
}

TEST(Drill, AimAlignsThenWarnsAndChargesTheLane) {
    DrillScene s;
    s.put_boss(7, 3);
    s.put(0, 10, 9);
    BossPhase aim{BossPhaseTag::Mira, 240};
    aim.target = 0;
    s.boss().phase = aim;
    // Vertical charge: the body steps right 9 units a tick until it is over column 10.
    s.tick();
    // Column 10 is 768 units away. At 9 a tick that takes 85 full steps and a last one of 3, 86
    // ticks in all, well inside the 240 allowed. The last step is cut short so that the body stops
    // exactly on the centre.
    EXPECT_EQ(s.boss().x, cell_centre(7) + 9);
    EXPECT_EQ(s.boss().facing, Direction::Right);
    EXPECT_EQ(s.boss().phase.ticks, 239);
    for (int i = 0; i < 200 && s.boss().phase.tag == BossPhaseTag::Mira; ++i) s.tick();
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Aviso);
    EXPECT_EQ(s.boss().x, cell_centre(10));
    EXPECT_EQ(s.boss().phase.dir, Direction::Down);
    const auto warned = perfuratriz_behaviour().warning_cells(s.game, s.boss());
    ASSERT_TRUE(warned.has_value());
    // The warning must show the same cells that the charge will sweep, so both are taken from one
    // function and compared whole.
    EXPECT_EQ(warned->cells, boss_attack_cells(s.boss(), s.game, Direction::Down));
    EXPECT_EQ(warned->cells.size(), 3u * 7u) << "the full lanes, rows 5-11 of columns 9-11";
    // The warning lasts 105 ticks: it still stands after 104, and the next one starts the charge.
    for (int i = 0; i < 104; ++i) s.tick();
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Aviso);
    s.tick();
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Investida);
    EXPECT_FALSE(perfuratriz_behaviour().warning_cells(s.game, s.boss()).has_value());
}

TEST(Drill, RainCells) {
    DrillScene s;
    s.put_boss(7, 3);
    s.put(0, 4, 8);
    const uint64_t before = s.game.rng;
    choose_rain_cells(s.game, s.boss(), 6);
    // Floor cells off the border and the body: 13 x 11 - 9.
    EXPECT_EQ(draws_between(before, s.game.rng), 13u * 11u - 9u - 1u);
    ASSERT_EQ(s.boss().cells.size(), 6u);
    EXPECT_EQ(s.boss().cells[0], (CellXY{4, 8})) << "a player's cell first";
    // A cell walled in on three sides keeps its way out: its last open neighbour is never rained.
    DrillScene t;
    t.put_boss(7, 3);
    for (const CellXY w : {CellXY{2, 9}, CellXY{1, 8}}) {
        // The border closes the cell (1, 9) on the left, and these two walls close it on the right
        // and above. What is left is (1, 10) below.
        t.game.cells[cell_index(w.x, w.y, t.game.width)] = Cell::wall();
    }
    // The choice is random and the random state carries on from run to run, so twenty runs try
    // different shuffles. Asking for 60 cells makes it likely that one of the pair comes up.
    for (int run = 0; run < 20; ++run) {
        choose_rain_cells(t.game, t.boss(), 60);
        const auto& c = t.boss().cells;
        const bool corner = std::ranges::find(c, CellXY{1, 9}) != c.end();
        const bool exit = std::ranges::find(c, CellXY{1, 10}) != c.end();
        EXPECT_FALSE(corner && exit) << "the corner (1, 9) keeps (1, 10) as its way out";
    }
}

TEST(Drill, RocksLand) {
    struct Case {
        const char* name;
        CellXY cell;
        int crates;  // already on the grid
        bool player_there;
        bool rock;
        bool struck;
    };
    const Case cases[] = {
        {"open floor", {4, 8}, 0, false, true, false},
        {"beside the border wall", {1, 8}, 0, false, false, false},
        {"an occupied cell strikes without a rock", {4, 8}, 0, true, false, true},
        {"13 crates: one more", {4, 8}, 13, false, true, false},
        {"14 crates: the cap", {4, 8}, 14, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrillScene s;
        s.put_boss(7, 3);
        s.put(0, c.player_there ? c.cell.x : 10, c.player_there ? c.cell.y : 10);
        for (int i = 0; i < c.crates; ++i) {
            // Fills row 1 from the left, 13 to a row, and goes on in row 2. The fourteenth crate
            // lands on (1, 2), clear of the body and of the cell under test.
            s.game.cells[cell_index(1 + i % 13, 1 + i / 13, s.game.width)] = Cell::empty_crate();
        }
        // Sets the target directly and skips the random choice, so that the landing rules are
        // tested on one known cell.
        s.boss().cells = {c.cell};
        land_rocks(s.game, s.boss());
        EXPECT_TRUE(s.boss().cells.empty());
        EXPECT_EQ(s.game.cell_at(c.cell.x, c.cell.y) == Cell::empty_crate(), c.rock);
        // The event comes first and is raised even where no crate is left behind, so the fall is
        // reported in all five cases.
        EXPECT_EQ(s.game.events.front(), GameEvent::at(EventKind::BossRock, c.cell.x, c.cell.y));
        EXPECT_EQ(!s.game.players[0].standing(), c.struck);
    }
}

TEST(Drill, SummonTopsUpTheMoles) {
    struct Case {
        int alive;
        size_t after;
    };
    // Two moles is the full number. The summon adds just what is missing, so with two alive it
    // makes none and draws nothing from the random stream.
    for (const Case c : {Case{2, 2}, Case{1, 2}, Case{0, 2}}) {
        SCOPED_TRACE(c.alive);
        DrillScene s;
        s.put_boss(7, 3);
        s.put(0, 7, 10);
        s.boss().stage = 1;
        s.boss().health = 2;
        s.boss().cycle = 5;  // invocar_toupeiras
        const uint8_t mole = s.def().summons.at("invocar_toupeiras");
        for (int i = 0; i < c.alive; ++i) {
            ASSERT_TRUE(spawn_enemy(s.game, mole, 2 + i, 2, Direction::Up, std::nullopt));
        }
        // Placing the first moles may raise events too. They are cleared so that the count below
        // covers the summoned ones alone.
        s.game.events.clear();
        const uint64_t before = s.game.rng;
        summon_minions(s.game, s.boss(), s.def());
        EXPECT_EQ(s.level().enemies.size(), c.after);
        const size_t made = c.after - static_cast<size_t>(c.alive);
        EXPECT_EQ(draws_between(before, s.game.rng), 2 * made) << "a cell and a facing each";
        EXPECT_EQ(s.game.events.size(), made);
        for (size_t i = static_cast<size_t>(c.alive); i < s.level().enemies.size(); ++i) {
            const Enemy& e = s.level().enemies[i];
            // Summoned moles keep at least four steps from the player at (7, 10), so none appears
            // right on top of them.
            EXPECT_GE(manhattan(CellXY{cell_of(e.x), cell_of(e.y)}, CellXY{7, 10}), 4);
        }
    }
}

TEST(Drill, HitsCostOneAndStageOneStartsAtHalf) {
    DrillScene s;
    s.put_boss(7, 9);
    BossState& b = s.boss();
    b.phase = {BossPhaseTag::Atordoada, 200, 240};
    // The body is 3 x 3 round (7, 9), so with its rear facing up the cells that can be hurt are
    // (6, 8), (7, 8) and (8, 8).
    b.phase.rear = Direction::Up;
    b.health = b.max_health = 4;
    damage_boss_at_cell(s.game, b, s.def(), 1, 7, 8, 0, HIT_LOCATED);
    EXPECT_EQ(b.health, 3);
    // Cleared by hand because no ticks pass between the hits. If it were not, the refusal below
    // could come from this protection and not from the cell.
    b.invulnerable = 0;
    damage_boss_at_cell(s.game, b, s.def(), 1, 7, 9, 0, HIT_BLAST);
    EXPECT_EQ(b.health, 3) << "the middle of the body is not its rear";
    damage_boss_at_cell(s.game, b, s.def(), 1, 8, 8, 0, HIT_CHARGE);
    EXPECT_EQ(b.health, 2);
    // 50 %: the next move is the second stage's first, a charge.
    b.phase = {BossPhaseTag::Pausa, 1};
    s.game.events.clear();
    s.tick();
    EXPECT_EQ(b.stage, 1);
    EXPECT_EQ(b.phase.tag, BossPhaseTag::Mira);
    // The new stage is announced before anything its first move raises, so whoever reads the
    // events in order learns of the stage first.
    EXPECT_EQ(s.game.events.front(), GameEvent::boss_stage(1));
}

TEST(Drill, DangerForTheBotsAndTheBonus) {
    DrillScene s;
    s.put_boss(7, 3);
    const BossBehaviour& drill = perfuratriz_behaviour();
    std::vector<DangerWindow> out;
    s.boss().phase = {BossPhaseTag::Mira, 100};
    drill.add_danger_cells(s.game, s.boss(), out);
    // While it aims, the direction is still open, so more than one side is reported: the longest
    // single charge, downwards, would cover just 21 cells.
    EXPECT_EQ(out.size(), 36u);
    EXPECT_EQ(out[0].col, 6);
    EXPECT_EQ(out[0].row, 1);
    EXPECT_EQ(out[0].last, 30);
    out.clear();
    BossPhase warn{BossPhaseTag::Aviso, 40, 105};
    warn.dir = Direction::Down;
    warn.speed = 32;
    s.boss().phase = warn;
    drill.add_danger_cells(s.game, s.boss(), out);
    ASSERT_EQ(out.size(), 21u);
    // (6, 5): |1536 - 1920| + |1280 - 896| = 768 units, 24 ticks at 32.
    EXPECT_EQ(out[0].col, 6);
    EXPECT_EQ(out[0].row, 5);
    // The warning has 40 ticks left and the way takes 24, so the body is due at 64. The window
    // opens 12 before that, at 52, and closes 60 after it, at 124.
    EXPECT_EQ(out[0].first, 40 + 12);
    EXPECT_EQ(out[0].last, 40 + 60 + 24);
    // A stick on the rear edge early in a rest is worth 150 to a bot.
    BossPhase rest{BossPhaseTag::Atordoada, 151, 240};
    rest.rear = Direction::Up;
    s.boss().phase = rest;
    const std::vector<CellXY> on_rear{{7, 2}};
    const std::vector<CellXY> in_middle{{7, 3}};
    EXPECT_EQ(drill.bot_attack_bonus(s.game, s.boss(), s.def(), on_rear), 150);
    EXPECT_EQ(drill.bot_attack_bonus(s.game, s.boss(), s.def(), in_middle), 0);
    // The bonus needs more than 150 ticks of rest to remain: 151 pays and 150 does not. A stick
    // laid later may go off after the boss is moving again.
    s.boss().phase.ticks = 150;
    EXPECT_EQ(drill.bot_attack_bonus(s.game, s.boss(), s.def(), on_rear), 0);
}

constexpr uint64_t PERFURATRIZ_PILOT_SEED = 11;

TEST(DrillFight, ThePilotsTapeIsTheOneCommitted) {
    testing::expect_pilot_records_committed_tape("perfuratriz", testing::perfuratriz_pilot(),
                                                 PERFURATRIZ_PILOT_SEED);
}

TEST(DrillFight, TheTapeBeatsTheDrill) {
    const auto replay = testing::replay_committed_boss_tape("perfuratriz");
    ASSERT_TRUE(replay.has_value());
    const testing::BossReplay& r = *replay;
    // Stage 0's cycle as the fight shows it, after the intro.
    const std::vector<BossPhaseTag> first_cycle = {
        BossPhaseTag::Entrada,   BossPhaseTag::Mira,  BossPhaseTag::Aviso, BossPhaseTag::Investida,
        BossPhaseTag::Atordoada, BossPhaseTag::Pausa, BossPhaseTag::Chuva, BossPhaseTag::Pausa};
    const std::vector<BossPhaseTag> tags = r.tags();
    ASSERT_GE(tags.size(), first_cycle.size());
    // Only the opening eight phases are compared, since what comes later depends on when the
    // pilot's hits land.
    EXPECT_EQ(std::vector<BossPhaseTag>(tags.begin(), tags.begin() + 8), first_cycle);
    // The intro's BossStage 0, then stage 1 at half health.
    EXPECT_EQ(r.health_at_stage, (std::vector<uint8_t>{100, 50}));
    // Pins the whole end state and, on the next line, the event list. A change that alters the
    // random draws or the order of events fails here even if the fight is still won.
    EXPECT_EQ(testing::state_hash(r.end), 0xad4dcf220d72adeeu);
    EXPECT_EQ(testing::events_hash(r.events), 0xf4ceb78f3d477b73u);
}

TEST(DrillFight, FourIdlePlayersOnHardLose) {
    CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Hard, false, 4);
    std::optional<GameState> g =
        start_campaign_level(program_campaign(), run, "perfuratriz", 4, 0, 3);
    ASSERT_TRUE(g.has_value());
    // Difficulty and player count both raise the health: 9 here, against 4 for one player on
    // Normal.
    EXPECT_EQ(std::get<LevelState>(g->mode_state).boss->health, 9);
    // This plays a fight of its own from the same settings. The state started above serves for the
    // health check and is not stepped.
    EXPECT_EQ(testing::idle_fight_outcome("perfuratriz", Difficulty::Hard, 4, 3, 60'000),
              LevelOutcome::Failed);
}

TEST(DrillFight, FourBotsKeepMoving) {
    const testing::BotFight run =
        testing::watch_bots("perfuratriz", 5, testing::bot_watch_ticks(), 600);
    // Comparing with an empty list makes a failure print where the bots got stuck.
    EXPECT_EQ(run.stalls, std::vector<std::string>{});
}

}  // namespace
}  // namespace dunavrel_core
