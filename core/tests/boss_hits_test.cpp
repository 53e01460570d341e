// The boss hit pipeline, the stage in force and the move cycle of the data-driven moves, the aim
// of a charge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/stub_boss.hpp"

namespace dunavrel_core {
namespace {

using testing::StubBossScene;

// The cases fix the order of the checks. The hit test comes before the unhurtable time, since a
// miss in that time still reports immune, while a true hit in that time passes silently. Only
// after both does damage apply.
TEST(BossHits, ThePipeline) {
    struct Case {
        const char* name;
        bool hit;              // the boss's hit test
        bool hurt_by_unowned;  // hurt_by_source for source 31
        uint8_t source;
        HitKind kind;
        uint8_t health;
        uint16_t invulnerable;
        std::vector<GameEvent> events;
        uint8_t health_after;
        uint16_t invulnerable_after;
        bool dying;
    };
    using E = GameEvent;
    // Events carry the cell that was struck, (7, 5), the same one passed to the call below.
    const E immune = E::at(EventKind::BossImmune, 7, 5);
    const E died = E::unit(EventKind::BossDied);
    const Case cases[] = {
        {"a miss", false, true, 0, HIT_BLAST, 4, 0, {immune}, 4, 0, false},
        {"a miss while unhurtable still says immune",
         false,
         true,
         0,
         HIT_BLAST,
         4,
         30,
         {immune},
         4,
         30,
         false},
        {"a hit while unhurtable changes nothing",
         true,
         true,
         0,
         HIT_BLAST,
         4,
         30,
         {},
         4,
         30,
         false},
        {"a blast costs 1", true, true, 0, HIT_BLAST, 4, 0, {E::boss_hit(3, 7, 5)}, 3, 90, false},
        {"a barrel's charge costs 2",
         true,
         true,
         0,
         HIT_CHARGE,
         4,
         0,
         {E::boss_hit(2, 7, 5)},
         2,
         90,
         false},
        {"a located hit costs 2",
         true,
         true,
         2,
         HIT_LOCATED,
         4,
         0,
         {E::boss_hit(2, 7, 5)},
         2,
         90,
         false},
        {"a marked blast costs 1",
         true,
         true,
         0,
         HIT_SPECIAL,
         4,
         0,
         {E::boss_hit(3, 7, 5)},
         3,
         90,
         false},
        {"2 damage on 1 health kills, no BossHit",
         true,
         true,
         0,
         HIT_LOCATED,
         1,
         0,
         {died},
         0,
         90,
         true},
        {"exactly the health left kills", true, true, 0, HIT_BLAST, 1, 0, {died}, 0, 90, true},
        {"a dead boss takes nothing", true, true, 0, HIT_BLAST, 0, 0, {}, 0, 0, false},
        {"an unowned blast it is not hurt by",
         true,
         false,
         ENEMY_OWNER,
         HIT_BLAST,
         4,
         0,
         {},
         4,
         0,
         false},
        {"an unowned blast hurts the others",
         true,
         true,
         ENEMY_OWNER,
         HIT_BLAST,
         4,
         0,
         {E::boss_hit(3, 7, 5)},
         3,
         90,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StubBossScene s;
        // The stub's answers are set by hand, so the pipeline is tested apart from the rules of a
        // real boss.
        s.stub.hit = c.hit;
        s.stub.hurt_by_unowned = c.hurt_by_unowned;
        BossState& b = s.boss();
        b.phase = {BossPhaseTag::Pausa, 40};
        b.health = c.health;
        b.invulnerable = c.invulnerable;
        // Leftovers of a move in progress: warned cells, hiding and a marked point. Death has to
        // clear all three, while a hit that does not kill must leave the boss hidden.
        b.cells = {{1, 1}};
        b.hidden = true;
        b.point = CellXY{2, 2};
        damage_boss_at_cell(s.scene.game, b, *s.scene.def().boss, 1, 7, 5, c.source, c.kind);
        // The whole list is compared, so an extra event fails a case just as a missing one does.
        // The killing cases rely on this to show that BossDied replaces BossHit.
        EXPECT_EQ(s.scene.game.events, c.events);
        // Health stops at 0: two points against one health must not wrap the unsigned byte round
        // to 255.
        EXPECT_EQ(b.health, c.health_after);
        EXPECT_EQ(b.invulnerable, c.invulnerable_after);
        const bool damaged = c.health_after != c.health;
        // Counts hits, not points. A charge that takes the health from 4 to 2 still adds one.
        EXPECT_EQ(b.hits_taken, damaged ? 1 : 0);
        // The two hooks exclude each other: a hit that kills calls the defeat hook and not the
        // damage hook, so a boss cannot start a reaction to a hit that ended it.
        EXPECT_EQ(s.stub.damaged, damaged && !c.dying ? 1 : 0);
        EXPECT_EQ(s.stub.defeated, c.dying ? 1 : 0);
        if (c.dying) {
            EXPECT_EQ(b.phase, (BossPhase{BossPhaseTag::Morte, 180}));
            EXPECT_TRUE(b.cells.empty());
            EXPECT_FALSE(b.hidden);
            EXPECT_FALSE(b.point.has_value());
        } else {
            EXPECT_EQ(b.phase.tag, BossPhaseTag::Pausa);
            EXPECT_TRUE(b.hidden);
        }
    }
}

TEST(BossHits, TheDefaultHitTestAndDamage) {
    // The default behaviour: hurt only while stunned, on the rear edge unless the weak point is
    // the whole body; kinds 1 and 2 cost 2.
    const testing::FakeBoss defaults;
    // A body of 3 by 3 around (7, 3) covers columns 6 to 8 and rows 2 to 4. The cases read from
    // that: row 2 is the rear edge for Up, row 4 for Down, column 6 for Left.
    BossState b;
    b.x = cell_centre(7);
    b.y = cell_centre(3);
    b.width = 3;
    b.height = 3;
    b.phase.tag = BossPhaseTag::Atordoada;
    b.phase.rear = Direction::Up;
    BossDef rear;
    // Left as built, which gives the rear-edge rule; the other definition differs in its weak
    // point alone.
    BossDef whole;
    whole.weak_point = WeakPoint::Corpo;
    struct Case {
        const char* name;
        BossPhaseTag tag;
        Direction rear;
        const BossDef* def;
        CellXY cell;
        bool hit;
    };
    const Case cases[] = {
        {"rear Up: the top row", BossPhaseTag::Atordoada, Direction::Up, &rear, {6, 2}, true},
        {"rear Up: the middle", BossPhaseTag::Atordoada, Direction::Up, &rear, {7, 3}, false},
        {"rear Down: the bottom row",
         BossPhaseTag::Atordoada,
         Direction::Down,
         &rear,
         {8, 4},
         true},
        {"rear Left: the left column",
         BossPhaseTag::Atordoada,
         Direction::Left,
         &rear,
         {6, 4},
         true},
        {"rear Right: the left column",
         BossPhaseTag::Atordoada,
         Direction::Right,
         &rear,
         {6, 4},
         false},
        {"the whole body", BossPhaseTag::Atordoada, Direction::Up, &whole, {7, 3}, true},
        {"beside the body", BossPhaseTag::Atordoada, Direction::Up, &whole, {5, 2}, false},
        {"not stunned", BossPhaseTag::Pausa, Direction::Up, &whole, {7, 3}, false},
    };
    for (const Case& c : cases) {
        b.phase.tag = c.tag;
        b.phase.rear = c.rear;
        // The qualified name skips virtual dispatch, so the base class's own hit test runs even if
        // the fake boss overrides it.
        EXPECT_EQ(defaults.BossBehaviour::hit_test(b, *c.def, c.cell.x, c.cell.y, HIT_BLAST), c.hit)
            << c.name;
    }
    const uint8_t costs[] = {1, 2, 2, 1};
    for (HitKind k = 0; k < 4; ++k) EXPECT_EQ(defaults.damage_of(b, k), costs[k]) << int{k};
}

// A boss of two stages: 100 % {pausa, atordoada, chuva, invocar, a missing id, a move of another
// boss} and 50 % {investida}.
BossDef cycle_def() {
    BossDef def;
    // Two entries are traps: "nada" has no move in the table below, and "plantar" has one that
    // this boss cannot play. Both must end in a short pause instead of stopping the cycle.
    def.stages = {StageDef{100, {"pausa", "atordoada", "chuva", "invocar", "nada", "plantar"}},
                  StageDef{50, {"investida"}}};
    def.moves = {{"pausa", file::Pausa{60}},    {"atordoada", file::Atordoada{240}},
                 {"chuva", file::Chuva{6, 60}}, {"invocar", file::Invocar{"toupeira", 2, 45}},
                 {"plantar", file::Plantar{}},  {"investida", file::Investida{105, 32}}};
    return def;
}

TEST(BossMoves, TheCycleThroughTheFiveKinds) {
    StubBossScene s(2);
    const BossDef def = cycle_def();
    BossState& b = s.boss();
    // With a maximum of 100, health reads directly as a percentage against the stage limits of 100
    // and 50.
    b.health = b.max_health = 100;
    b.facing = Direction::Left;
    s.scene.put_player(0, 1, 1);
    s.scene.put_player(1, 7, 9);
    GameState& g = s.scene.game;
    struct Step {
        const char* name;
        bool restart;
        uint8_t cycle;
        BossPhase phase;
        std::vector<EventKind> events;
    };
    BossPhase stunned{BossPhaseTag::Atordoada, 240, 240};
    // The boss faces left, so its exposed rear is on the right.
    stunned.rear = Direction::Right;
    const Step steps[] = {
        {"the first move", true, 0, {BossPhaseTag::Pausa, 60}, {}},
        {"stunned, rear opposite the facing", false, 1, stunned, {EventKind::BossExposed}},
        {"rain", false, 2, {BossPhaseTag::Chuva, 60, 60}, {EventKind::BossAlert}},
        {"summon", false, 3, {BossPhaseTag::Invocar, 45, 45}, {EventKind::BossAlert}},
        {"a missing move", false, 4, {BossPhaseTag::Pausa, 30}, {}},
        {"a move of another boss", false, 5, {BossPhaseTag::Pausa, 30}, {}},
        {"round again", false, 6, {BossPhaseTag::Pausa, 60}, {}},
    };
    // The steps share one boss and build on each other: each call without a restart moves the
    // cycle on by one, so they cannot be reordered.
    for (const Step& st : steps) {
        SCOPED_TRACE(st.name);
        g.events.clear();
        EXPECT_EQ(start_next_boss_move(g, b, def, 1, st.restart), st.phase);
        // The index keeps counting instead of going back to 0. "Round again" is cycle 6, and 6 mod
        // 6 picks the first move.
        EXPECT_EQ(b.cycle, st.cycle);
        std::vector<EventKind> kinds;
        for (const GameEvent& e : g.events) kinds.push_back(e.kind);
        EXPECT_EQ(kinds, st.events);
        // Six cells are marked because the rain was defined as Chuva{6, 60}; its second number is
        // the length of the phase.
        if (st.phase.tag == BossPhaseTag::Chuva) {
            EXPECT_EQ(b.cells.size(), 6u);
        }
    }
    // 51 % keeps the stage; 50 % starts the next one at its first move, aimed at the nearest.
    b.health = 51;
    // Any value but 0 would do; it makes the reset at the stage change visible further down.
    b.stage_ticks = 700;
    (void)start_next_boss_move(g, b, def, 1, false);
    EXPECT_EQ(b.stage, 0);
    b.health = 50;
    g.events.clear();
    BossPhase aim{BossPhaseTag::Mira, 240};
    aim.target = 1;
    // No restart is asked for, yet the cycle goes back to 0: a stage change begins the new list by
    // itself. The charge opens with its aiming phase, and the target is the index of the nearest
    // player.
    EXPECT_EQ(start_next_boss_move(g, b, def, 1, false), aim);
    EXPECT_EQ(g.events, std::vector<GameEvent>{GameEvent::boss_stage(1)});
    EXPECT_EQ(b.stage, 1);
    EXPECT_EQ(b.cycle, 0);
    EXPECT_EQ(b.stage_ticks, 0);
}

TEST(BossMoves, PausesByDifficultyAndTheCycleWraps) {
    StubBossScene s;
    const BossDef def = cycle_def();
    BossState& b = s.boss();
    // The 60 ticks in the table stand for the middle difficulty. Easier play stretches them by a
    // quarter to 75, and Hard keeps 85 percent, which is 51.
    const uint16_t lengths[] = {75, 60, 51};
    for (uint8_t d = 0; d < 3; ++d) {
        b.cycle = 0;
        EXPECT_EQ(start_next_boss_move(s.scene.game, b, def, d, true),
                  (BossPhase{BossPhaseTag::Pausa, lengths[d]}))
            << int{d};
    }
    // 255 wraps to 0, and 0 mod 6 is the pause again.
    b.cycle = 255;
    EXPECT_EQ(start_next_boss_move(s.scene.game, b, def, 1, false),
              (BossPhase{BossPhaseTag::Pausa, 60}));
    EXPECT_EQ(b.cycle, 0);
    // A pause of 1 tick stays 1 on Hard.
    BossDef short_pause = def;
    // 85 percent of 1 is less than a whole tick. The result must not fall to 0, or the pause would
    // have no tick to run.
    short_pause.moves["pausa"] = file::Pausa{1};
    EXPECT_EQ(start_next_boss_move(s.scene.game, b, short_pause, 2, true),
              (BossPhase{BossPhaseTag::Pausa, 1}));
}

TEST(BossMoves, NearestPlayer) {
    StubBossScene s(3);
    GameState& g = s.scene.game;
    // Seen from (7, 5), players 1 and 2 are both two columns away and player 0 is far off, so the
    // first answer rests on the tie rule alone.
    s.scene.put_player(0, 1, 1);
    s.scene.put_player(1, 9, 5);
    s.scene.put_player(2, 5, 5);
    const int32_t x = cell_centre(7);
    const int32_t y = cell_centre(5);
    EXPECT_EQ(nearest_player(g, x, y), 1) << "ties go to the first";
    g.players[1].shield_ticks = 10;
    EXPECT_EQ(nearest_player(g, x, y), 2) << "a shielded player is not aimed at";
    g.players[2].alive = false;
    // Each player is now ruled out in a different way: 0 is down, 1 is still shielded and 2 is not
    // alive. The result falls back to index 0, so callers always get an index and cannot tell from
    // it that nobody is left.
    g.players[0].down_cause = DeathCauseKind::Wall;
    EXPECT_EQ(nearest_player(g, x, y), 0) << "nobody left";
}

}  // namespace
}  // namespace dunavrel_core
