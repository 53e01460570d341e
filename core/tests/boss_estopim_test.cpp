// Estopim: its plant check and searches, the barrels it brings back, its reports to the bots,
// and its fight from its level by the pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/estopim/estopim.hpp"
#include "core/src/campaign/chefes/estopim/searches.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/estopim_pilot.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

// Estopim's level in play past its countdown and the intro, the boss standing on (7, 3) in
// Roam with its countdowns at 0, the player at (7, 10).
struct FuseScene : testing::BossScene {
    explicit FuseScene(Difficulty difficulty = Difficulty::Normal)
        : BossScene("estopim", {.difficulty = difficulty, .clear_crates = true}) {
        boss().phase = {BossPhaseTag::Anda};
        boss().aux_a = boss().aux_b = boss().aux_c = boss().aux_d = boss().aux_e = 0;
        put_boss(7, 3);
        put(0, 7, 10);
    }
    const BossBehaviour& fuse() { return estopim_behaviour(); }
    void wall(int32_t col, int32_t row) {
        game.cells[cell_index(col, row, game.width)] = Cell::wall();
    }
    // A stick of the player's on a cell.
    void stick(int32_t col, int32_t row, uint16_t fuse, uint8_t owner = 0) {
        Dynamite d = new_stick(game, col, row);
        d.fuse = fuse;
        d.power = 2;
        d.owner = owner;
        game.dynamite.push_back(d);
    }
    void tick() { fuse().tick_boss(game, boss(), def(), 1); }
    size_t boss_sticks() {
        return static_cast<size_t>(std::ranges::count_if(
            game.dynamite, [](const Dynamite& d) { return d.owner == ESTOPIM_OWNER; }));
    }
};

const file::Plantar& plant_move(FuseScene& s) {
    return *estopim_moves(s.boss(), s.def()).plant;
}

TEST(Fuse, ItsDataAndTable) {
    FuseScene s;
    EXPECT_EQ(built_in_boss_behaviour(BossKind::Estopim), &estopim_behaviour());
    EXPECT_EQ(s.boss().width, 1);
    const EstopimMoves stage0 = estopim_moves(s.boss(), s.def());
    ASSERT_NE(stage0.plant, nullptr);
    EXPECT_EQ(stage0.vanish, nullptr) << "stage 0 does not vanish";
    ASSERT_NE(stage0.barrels, nullptr) << "both stages bring barrels back";
    s.boss().health = s.boss().max_health / 2;
    EXPECT_NE(estopim_moves(s.boss(), s.def()).vanish, nullptr);
    EXPECT_TRUE(s.fuse().spare_flag());
}

TEST(Fuse, PlantIntervalsAndTheFirstPlant) {
    struct Case {
        Difficulty difficulty;
        uint16_t interval;
    };
    for (const Case c : {Case{Difficulty::Easy, 300}, Case{Difficulty::Normal, 240},
                         Case{Difficulty::Hard, 204}}) {
        SCOPED_TRACE(c.interval);
        FuseScene s(c.difficulty);
        const auto d = static_cast<uint8_t>(c.difficulty);
        EXPECT_EQ(estopim_plant_interval(plant_move(s), d), c.interval);
        const BossPhase p = s.fuse().begin_fight(s.game, s.boss(), s.def(), d);
        EXPECT_EQ(p.tag, BossPhaseTag::Anda);
        EXPECT_EQ(s.boss().aux_a, 150);
        EXPECT_EQ(s.boss().aux_c, 240) << "the barrel countdown";
    }
}

// Row 1 walled off below is a corridor from (1, 1) to (13, 1).
void corridor(FuseScene& s) {
    for (int32_t col = 1; col <= 13; ++col) s.wall(col, 2);
}

TEST(Fuse, EscapeRoutesAgainstTheFuse) {
    struct Case {
        const char* name;
        int32_t speed;
        uint16_t fuse;
        int32_t blast_cells;  // (1, 1) onwards along the corridor
        bool in_time;
    };
    const Case cases[] = {
        {"5 cells at speed 12 and fuse 150: 130", 12, 150, 5, true},
        {"6 cells: 152", 12, 150, 6, false},
        {"the return: 2 cells at speed 11 and fuse 90: 68", 11, 90, 2, true},
        {"the return: 3 cells, 92", 11, 90, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FuseScene s;
        corridor(s);
        const DangerView view = build_danger_view(s.game, c.speed);
        std::vector<CellXY> blast;
        for (int32_t col = 1; col <= c.blast_cells; ++col) blast.push_back({col, 1});
        const auto route = escape_route_from(view, {1, 1}, blast, c.fuse);
        EXPECT_EQ(route_in_time(view, route, c.fuse), c.in_time);
        if (route) {
            EXPECT_EQ(route->first, static_cast<uint8_t>(Direction::Right));
        }
    }
    // The plant check itself: a blast of 4 along the corridor leaves 5 cells to run, of 5 six.
    FuseScene s;
    corridor(s);
    const DangerView view = build_danger_view(s.game, 12);
    EXPECT_TRUE(plan_dynamite_at(view, {1, 1}, 4, 150).has_value());
    EXPECT_FALSE(plan_dynamite_at(view, {1, 1}, 5, 150).has_value());
}

TEST(Fuse, PlantRefusals) {
    struct Case {
        const char* name;
        uint16_t pending;  // fuse of a player's stick on (9, 5), 0 for none
        bool barrel;       // a barrel two cells right of the plant cell
        bool plants;
    };
    const Case cases[] = {
        {"open floor", 0, false, true},
        {"a pending blast 200 ticks away against a fuse of 150", 200, false, false},
        {"exactly 90 apart", 240, false, true},
        {"a blast that reaches a barrel", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FuseScene s;
        if (c.pending != 0) s.stick(9, 5, c.pending);
        if (c.barrel) s.game.cells[cell_index(9, 5, s.game.width)] = Cell::barrel();
        const DangerView view = build_danger_view(s.game, 12);
        // The plan's blast of 3 from (7, 5) runs right to (9, 5): onto the stick's own blast, or
        // into the barrel.
        EXPECT_EQ(plan_dynamite_at(view, {7, 5}, 3, 150).has_value(), c.plants);
    }
}

// A blast beside the miner catches him on Easy and Normal; on Hard only a blast on his cell does,
// so that a miner who never moves is not grazed for ever.
TEST(Fuse, OnHardOnlyABlastOnTheMinerCatchesHim) {
    struct Case {
        const char* name;
        std::vector<CellXY> blast;
        bool beside;
        bool onto;
    };
    const Case cases[] = {
        {"on his cell", {{7, 8}, {7, 9}, {7, 10}}, true, true},
        {"beside him", {{6, 8}, {6, 9}, {6, 10}}, true, false},
        {"two cells off", {{5, 10}, {7, 12}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(blast_catches({7, 10}, c.blast, CatchReach::Beside), c.beside);
        EXPECT_EQ(blast_catches({7, 10}, c.blast, CatchReach::Onto), c.onto);
    }
    EXPECT_EQ(catch_reach(0), CatchReach::Beside);
    EXPECT_EQ(catch_reach(1), CatchReach::Beside);
    EXPECT_EQ(catch_reach(2), CatchReach::Onto);
    // Standing on (6, 7), four cells from the miner on (7, 10): its own cell's blast runs down
    // to (6, 10), beside him. Below Hard it plants there; on Hard it does not.
    for (const Difficulty d : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        SCOPED_TRACE(static_cast<int>(d));
        FuseScene s(d);
        s.put_boss(6, 7);
        s.fuse().tick_boss(s.game, s.boss(), s.def(), static_cast<uint8_t>(d));
        EXPECT_EQ(s.boss().phase.tag == BossPhaseTag::Planta, d != Difficulty::Hard);
    }
}

TEST(Fuse, DangerViewCorrections) {
    FuseScene s;
    s.stick(4, 8, 100);
    s.game.dynamite.back().remote = 1;
    s.game.flames[cell_index(10, 8, s.game.width)].burn = 5;
    const DangerView view = build_danger_view(s.game, 12);
    EXPECT_EQ(view.at({4, 8}), ESTOPIM_UNTIMED_BLAST) << "a detonator's stick counts as 90";
    EXPECT_EQ(view.at({10, 8}), 0) << "a burning cell blasts now";
    EXPECT_EQ(view.at({-1, 3}), 0);
    EXPECT_EQ(view.ticks_per_cell, 22);
    EXPECT_EQ(build_danger_view(s.game, 11).ticks_per_cell, 24);
    // A player within one cell of a cell's centre blocks it, even halfway through a step.
    s.game.players[0].x = cell_centre(3) + 100;
    s.game.players[0].y = cell_centre(5);
    const DangerView blocked = build_danger_view(s.game, 12);
    EXPECT_FALSE(walkable_for_estopim(blocked, {4, 5}));
    EXPECT_FALSE(walkable_for_estopim(blocked, {3, 5}));
    EXPECT_TRUE(walkable_for_estopim(blocked, {5, 5}));
}

TEST(Fuse, PlantsOnlyWithFewerThanTwoLive) {
    for (const size_t live : {size_t{0}, size_t{1}, size_t{2}}) {
        SCOPED_TRACE(live);
        FuseScene s;
        s.put_boss(7, 2);
        s.put(0, 7, 6);  // four below: the blast of 3 reaches the cell above it
        for (size_t i = 0; i < live; ++i)
            s.stick(1 + static_cast<int32_t>(i) * 12, 11, 400, ESTOPIM_OWNER);
        s.tick();
        EXPECT_EQ(s.boss().phase.tag == BossPhaseTag::Planta, live < 2);
    }
    // The plant goes down 24 ticks later.
    FuseScene s;
    s.put_boss(7, 2);
    s.put(0, 7, 6);
    s.tick();
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Planta);
    const auto warned = s.fuse().warning_cells(s.game, s.boss());
    ASSERT_TRUE(warned.has_value());
    EXPECT_EQ(warned->ticks, 24 + 150);
    EXPECT_EQ(warned->total, 150 + 24);
    for (int i = 0; i < 23; ++i) s.tick();
    EXPECT_EQ(s.boss_sticks(), 0u);
    s.tick();
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Anda);
    ASSERT_EQ(s.boss_sticks(), 1u);
    EXPECT_EQ(s.game.dynamite.back().fuse, 150);
    EXPECT_EQ(s.game.dynamite.back().power, 3);
    EXPECT_EQ(s.boss().aux_a, 240);
    EXPECT_EQ(s.boss().aux_d, 1) << "a laugh pending";
    EXPECT_EQ(s.game.events.back(), GameEvent::at(EventKind::EnemyPlanted, 7, 2));
}

TEST(Fuse, FleesABlastOnlyWhenItMustAndNeverLaughsInOne) {
    struct Case {
        uint16_t fuse;  // of a stick two cells below, whose blast covers the boss
        bool steps;
    };
    // One step gets it out: it leaves once (1 + 1) * 22 + 20 = 64 ticks or fewer are left.
    for (const Case c : {Case{64, true}, Case{65, false}, Case{40, true}}) {
        SCOPED_TRACE(c.fuse);
        FuseScene s;
        s.boss().aux_d = 1;    // a laugh pending
        s.boss().aux_a = 500;  // no plant
        s.boss().aux_e = 500;  // no loitering
        s.stick(7, 5, c.fuse);
        s.tick();
        EXPECT_NE(s.boss().phase.tag, BossPhaseTag::Ri);
        EXPECT_EQ(s.boss().aux_d, 1);
        EXPECT_EQ(s.boss().x != cell_centre(7) || s.boss().y != cell_centre(3), c.steps);
    }
}

TEST(Fuse, ItsOwnDynamiteNeverHurtsItAndDefeatClearsIt) {
    FuseScene s;
    EXPECT_FALSE(s.fuse().hurt_by_source(ESTOPIM_OWNER));
    EXPECT_TRUE(s.fuse().hurt_by_source(0));
    const uint8_t health = s.boss().health;
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 3, ESTOPIM_OWNER, HIT_BLAST);
    EXPECT_EQ(s.boss().health, health);
    s.stick(2, 2, 100, ESTOPIM_OWNER);
    s.stick(3, 9, 100, 0);
    s.stick(12, 2, 100, ESTOPIM_OWNER);
    s.boss().health = 1;
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 3, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Morte);
    ASSERT_EQ(s.game.dynamite.size(), 1u) << "the player's stick stays";
    EXPECT_EQ(s.game.dynamite[0].owner, 0);
}

TEST(Fuse, AHitMakesItDizzyAndTheSecondStageVanishesAtOnce) {
    FuseScene s;
    s.boss().health = s.boss().max_health = 4;
    s.boss().aux_b = 200;
    s.boss().aux_d = 1;
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 3, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Tonto);
    EXPECT_EQ(s.boss().phase.ticks, 90);
    EXPECT_EQ(s.boss().aux_d, 0) << "the pending laugh is dropped";
    EXPECT_EQ(s.boss().aux_b, 200) << "no stage change at 75 %";
    s.boss().invulnerable = 0;
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 3, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().stage, 1);
    EXPECT_EQ(s.boss().aux_b, 0);
    EXPECT_TRUE(std::ranges::find(s.game.events, GameEvent::boss_stage(1)) != s.game.events.end());
    std::vector<CellXY> attack;
    s.fuse().add_attack_cells(s.game, s.boss(), attack);
    EXPECT_TRUE(attack.empty()) << "no attack cell while dizzy";
    EXPECT_FALSE(s.fuse().warning_cells(s.game, s.boss()).has_value());
    s.boss().phase = {BossPhaseTag::Anda};
    s.game.events.clear();
    s.tick();
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Sumido);
    EXPECT_TRUE(s.boss().hidden);
    EXPECT_EQ(s.game.events.back(), GameEvent::boss_cue(BossKind::Estopim, 1, 7, 3));
}

TEST(Fuse, TheVanishShowsItsReturnThenComesBackWithTwoSticks) {
    FuseScene s;
    s.boss().health = 2;
    s.boss().phase = {BossPhaseTag::Sumido, 120, 120};
    s.boss().hidden = true;
    std::vector<uint8_t> cues;
    uint32_t shown_at = 0;
    for (uint32_t t = 1; t <= 120 && s.boss().hidden; ++t) {
        EXPECT_FALSE(s.fuse().hit_test(s.boss(), s.def(), 7, 3, HIT_BLAST));
        EXPECT_FALSE(s.fuse().covers_cell(s.boss(), 7, 3));
        if (s.boss().phase.ticks > 60) {
            EXPECT_FALSE(s.fuse().warning_cells(s.game, s.boss()).has_value());
        }
        const uint64_t before = s.game.rng;
        s.tick();
        for (const GameEvent& e : s.game.events) {
            if (e.kind == EventKind::BossCue) cues.push_back(e.cue());
            if (e.kind == EventKind::BossCue && e.cue() == 3) {
                shown_at = t;
                EXPECT_EQ(draws_between(before, s.game.rng), 1u) << "one draw for the choice";
            }
        }
        s.game.events.clear();
    }
    EXPECT_EQ(shown_at, 61u) << "shown with 60 ticks left";
    EXPECT_EQ(cues, (std::vector<uint8_t>{3, 2}));
    EXPECT_FALSE(s.boss().hidden);
    EXPECT_EQ(s.boss_sticks(), 2u);
    const CellXY back{cell_of(s.boss().x), cell_of(s.boss().y)};
    EXPECT_GE(manhattan(back, CellXY{7, 10}), 2);
    EXPECT_LE(manhattan(back, CellXY{7, 10}), 5);
    EXPECT_EQ(s.boss().aux_b, 300);
    EXPECT_EQ(s.boss().aux_a, 120);
    EXPECT_EQ(s.boss().aux_d, 1);
    EXPECT_FALSE(s.boss().point.has_value());
}

TEST(Fuse, WithNobodyToAimAtItReturnsWhereItVanished) {
    FuseScene s;
    s.boss().health = 2;
    s.game.players[0].shield_ticks = 500;
    s.boss().phase = {BossPhaseTag::Sumido, 61, 120};
    s.boss().hidden = true;
    const uint64_t before = s.game.rng;
    for (int i = 0; i < 61; ++i) s.tick();
    EXPECT_EQ(draws_between(before, s.game.rng), 0u);
    EXPECT_EQ(s.boss().x, cell_centre(7));
    EXPECT_EQ(s.boss().y, cell_centre(3));
    EXPECT_EQ(s.boss_sticks(), 0u) << "no return cell chosen, no dynamite";
}

TEST(Fuse, BarrelReturn) {
    struct Case {
        const char* name;
        CellXY gone;  // a barrel of the drawing blown away
        CellXY player;
        bool returns;
    };
    const Case cases[] = {
        {"nothing gone", {0, 0}, {7, 10}, false},
        {"one gone", {3, 3}, {7, 10}, true},
        {"one gone beside the player", {3, 3}, {3, 2}, false},
        {"one gone beside the boss", {10, 3}, {7, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FuseScene s;
        if (c.gone.x != 0)
            s.game.cells[cell_index(c.gone.x, c.gone.y, s.game.width)] = Cell::floor();
        if (c.gone.x == 10) s.put_boss(9, 3);
        s.put(0, c.player.x, c.player.y);
        s.boss().aux_c = 1;
        s.boss().aux_e = 500;  // no loitering
        s.boss().aux_a = 500;  // no planting
        const uint64_t before = s.game.rng;
        s.tick();
        const bool back = c.gone.x != 0 && s.game.cell_at(c.gone.x, c.gone.y).kind() == CELL_BARREL;
        EXPECT_EQ(back, c.returns);
        EXPECT_EQ(s.boss().aux_c, c.returns ? 240 : 60);
        // One draw for each decision, one more for a barrel.
        EXPECT_EQ(draws_between(before, s.game.rng), c.returns ? 2u : 1u);
        if (c.returns) {
            EXPECT_EQ(s.game.events.front(), GameEvent::boss_cue(BossKind::Estopim, 4, 3, 3));
        }
    }
}

TEST(Fuse, ReportsToTheBots) {
    FuseScene s;
    // A barrel at (5, 5): two cells left of a boss on (7, 5), then three.
    for (const int32_t col : {7, 8}) {
        SCOPED_TRACE(col);
        for (const bool standing : {false, true}) {
            FuseScene t;
            t.game.cells[cell_index(5, 5, t.game.width)] = Cell::barrel();
            t.put_boss(col, 5);
            t.boss().aux_e = standing ? 40 : 0;
            const std::vector<CellXY> bomb{{3, 5}, {4, 5}, {5, 5}};
            const int32_t want = (col == 7 || standing) ? ESTOPIM_CHAIN_BONUS : 0;
            EXPECT_EQ(t.fuse().bot_attack_bonus(t.game, t.boss(), t.def(), bomb), want) << standing;
            const std::vector<CellXY> direct{{5, 5}, {6, 5}, {col, 5}};
            EXPECT_EQ(t.fuse().bot_attack_bonus(t.game, t.boss(), t.def(), direct), 0);
            t.boss().hidden = true;
            EXPECT_EQ(t.fuse().bot_attack_bonus(t.game, t.boss(), t.def(), bomb), 0);
        }
    }
    std::vector<CellXY> attack;
    s.fuse().add_attack_cells(s.game, s.boss(), attack);
    EXPECT_EQ(attack, (std::vector<CellXY>{{7, 3}}));
    // A plant's blast is danger from when it goes off, for 32 ticks.
    s.boss().phase = {BossPhaseTag::Planta, 10};
    std::vector<DangerWindow> danger;
    s.fuse().add_danger_cells(s.game, s.boss(), danger);
    ASSERT_FALSE(danger.empty());
    EXPECT_EQ(danger[0].col, 7);
    EXPECT_EQ(danger[0].row, 3);
    EXPECT_EQ(danger[0].first, 160);
    EXPECT_EQ(danger[0].last, 192);
}

constexpr uint64_t ESTOPIM_PILOT_SEED = 11;

TEST(FuseFight, ThePilotsTapeIsTheOneCommitted) {
    testing::expect_pilot_records_committed_tape("estopim", testing::estopim_pilot(),
                                                 ESTOPIM_PILOT_SEED);
}

TEST(FuseFight, TheTapeBeatsEstopim) {
    const auto replay = testing::replay_committed_boss_tape("estopim");
    ASSERT_TRUE(replay.has_value());
    const testing::BossReplay& r = *replay;
    // Stage 0 roams, plants and laughs.
    const auto first_stage_end = std::ranges::find(r.events, GameEvent::boss_stage(1));
    ASSERT_NE(first_stage_end, r.events.end());
    const uint32_t stage1_at =
        r.event_ticks[static_cast<size_t>(first_stage_end - r.events.begin())];
    std::vector<BossPhaseTag> seen;
    for (size_t i = 0; i < r.phases.size() && r.phase_ticks[i] < stage1_at; ++i) {
        seen.push_back(r.phases[i].tag);
    }
    for (const BossPhaseTag t : {BossPhaseTag::Anda, BossPhaseTag::Planta, BossPhaseTag::Ri}) {
        EXPECT_NE(std::ranges::find(seen, t), seen.end()) << boss_phase_name(t);
    }
    // Stage 1 vanishes: cues 1, 3 and 2 in that order, the 3 when 60 of its 120 ticks are left.
    std::vector<uint8_t> cues;
    std::vector<uint32_t> at;
    for (size_t i = static_cast<size_t>(first_stage_end - r.events.begin()); i < r.events.size();
         ++i) {
        const GameEvent& e = r.events[i];
        if (e.kind != EventKind::BossCue || e.cue() < 1 || e.cue() > 3) continue;
        cues.push_back(e.cue());
        at.push_back(r.event_ticks[i]);
    }
    ASSERT_GE(cues.size(), 3u);
    EXPECT_EQ(std::vector<uint8_t>(cues.begin(), cues.begin() + 3),
              (std::vector<uint8_t>{1, 3, 2}));
    // Shown on the 61st tick of 120, so it stands 60 ticks counting the return's own.
    EXPECT_EQ(at[1] - at[0], 61u);
    EXPECT_GE(at[2] - at[1], 59u);
    EXPECT_EQ(testing::state_hash(r.end), 0x0b6bf36d61ede67bu);
    EXPECT_EQ(testing::events_hash(r.events), 0xde87ca1b5404c076u);
}

// Below Hard Estopim plants where its blast reaches the nearest miner or a cell beside him, from
// 3 to 6 cells off: a miner who never moves is grazed, never caught, and the fight goes on.
TEST(FuseFight, FourIdlePlayersOnNormalAreGrazedNotCaught) {
    const testing::IdleRun r = testing::idle_fight("estopim", Difficulty::Normal, 4, 3, 20'000);
    EXPECT_EQ(r.outcome, LevelOutcome::None);
    const auto planted = std::ranges::count_if(
        r.events, [](const GameEvent& e) { return e.kind == EventKind::EnemyPlanted; });
    EXPECT_GT(planted, 50);
    EXPECT_EQ(std::ranges::count_if(
                  r.events, [](const GameEvent& e) { return e.kind == EventKind::PlayerDied; }),
              0);
}

TEST(FuseFight, FourBotsKeepMoving) {
    EXPECT_EQ(testing::watch_bots("estopim", 5, testing::bot_watch_ticks(), 600).stalls,
              std::vector<std::string>{});
}

}  // namespace
}  // namespace dunavrel_core
