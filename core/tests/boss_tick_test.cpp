// The boss in the match step, stepped headless with a scripted boss: the intro, the first move,
// the dying countdown and the won level, the body's touch, and prop collapses on a boss level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/tick.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/tests/support/campaign_scene.hpp"
#include "core/tests/support/stub_boss.hpp"

namespace dunavrel_core {
namespace {

using testing::StubBossScene;
using testing::ticks_of;

TEST(BossTick, IntroFightDyingAndTheWin) {
    StubBossScene s;
    s.scene.put_player(0, 1, 1);
    const uint32_t start = s.scene.game.tick;
    const auto intro = s.scene.ticks(150);
    std::vector<uint16_t> seen;
    // The stub is called 149 times, with 150 down to 2. The tick on which the counter shows 1
    // starts the fight instead of calling the intro again.
    for (uint16_t t = 150; t >= 2; --t) seen.push_back(t);
    EXPECT_EQ(s.stub.intro_ticks, seen) << "intro_tick sees 150 ... 2";
    // Ticks are numbered from 1 here, so the stage event comes on the last of the 150 and not one
    // tick after it.
    EXPECT_EQ(ticks_of(intro, EventKind::BossStage), std::vector<int>{150});
    ASSERT_EQ(s.stub.fight_began_at, std::vector<uint32_t>{start + 150})
        << "the fight begins on the tick the counter shows 1";
    EXPECT_EQ(s.boss().phase, s.stub.first_phase);
    EXPECT_EQ(s.boss().stage_ticks, 150);

    // One hit of the last health: dying for 180 ticks, then the level is won.
    s.boss().health = 1;
    // The hit takes the last point of health but does not win the level: it only starts the
    // 180-tick countdown.
    damage_boss_at_cell(s.scene.game, s.boss(), *s.scene.def().boss, 1, 7, 5, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Morte, 180}));
    // One tick short of the countdown the outcome must still be open; the next tick settles it and
    // takes the sample.
    s.scene.ticks(179);
    EXPECT_EQ(s.scene.level().outcome, LevelOutcome::None);
    s.scene.ticks(1);
    EXPECT_EQ(s.scene.level().outcome, LevelOutcome::Won);
    EXPECT_EQ(s.scene.level().sample_taken, 1);
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Morte, 0}));
}

TEST(BossTick, TouchStrikesOnlyDuringTheFight) {
    struct Case {
        const char* name;
        BossPhase phase;
        bool kills_by_touch;
        uint8_t helmet;
        int32_t col, row;  // where the player stands
        bool struck;
    };
    // The stub's body is 3x3 around (7, 5), columns 6 to 8 and rows 4 to 6. So (6, 4) and (8, 6)
    // are its corners, while (5, 4) is one column outside.
    const Case cases[] = {
        {"intro", {BossPhaseTag::Entrada, 100}, true, 0, 7, 5, false},
        {"dying", {BossPhaseTag::Morte, 100}, true, 0, 7, 5, false},
        {"fight, on the body", {BossPhaseTag::Pausa, 100}, true, 0, 6, 4, true},
        {"fight, beside the body", {BossPhaseTag::Pausa, 100}, true, 0, 5, 4, false},
        {"fight, a body that does not kill", {BossPhaseTag::Pausa, 100}, false, 0, 7, 5, false},
        {"fight, a helmet takes it", {BossPhaseTag::Pausa, 100}, true, 1, 8, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StubBossScene s;
        s.stub.kills_by_touch = c.kills_by_touch;
        s.boss().phase = c.phase;
        s.scene.put_player(0, c.col, c.row);
        s.scene.game.players[0].helmet = c.helmet;
        // The contact step is called alone, so nothing else in a match tick can strike the player
        // or add events.
        boss_contact(s.scene.game);
        const PlayerState& p = s.scene.game.players[0];
        if (!c.struck) {
            EXPECT_TRUE(p.standing());
            EXPECT_TRUE(s.scene.game.events.empty());
        } else if (c.helmet) {
            EXPECT_TRUE(p.standing());
            EXPECT_EQ(p.helmet, 0);
            // The broken helmet leaves a shield of 120 ticks. A shield stops the touch, so a
            // player still on the body is not killed by the next contact.
            EXPECT_EQ(p.shield_ticks, 120);
            // The size is asserted first because the next line reads the first event.
            ASSERT_EQ(s.scene.game.events.size(), 1u);
            EXPECT_EQ(s.scene.game.events[0].kind, EventKind::HelmetBroken);
        } else {
            EXPECT_FALSE(p.standing());
            EXPECT_EQ(p.death_cause.kind, DeathCauseKind::BossMove);
        }
    }
}

TEST(BossTick, AShieldedOrFlyingPlayerIsNotTouched) {
    StubBossScene s;
    s.stub.kills_by_touch = true;
    s.boss().phase = {BossPhaseTag::Pausa, 100};
    s.scene.put_player(0, 7, 5);
    s.scene.game.players[0].shield_ticks = 3;
    boss_contact(s.scene.game);
    EXPECT_TRUE(s.scene.game.players[0].standing());
    // The shield is taken away before the second case, so only being launched can explain why the
    // player is spared.
    s.scene.game.players[0].shield_ticks = 0;
    s.scene.game.players[0].ground = Ground::Launched;
    boss_contact(s.scene.game);
    EXPECT_TRUE(s.scene.game.players[0].standing());
    // In a cage lift whose ride has started the touch reaches him.
    s.scene.game.players[0].ground = Ground::InCage;
    // The ride has to be under way for this case, so its counter is set along with the cage state.
    s.scene.game.players[0].ride.ride_a = 4;
    boss_contact(s.scene.game);
    EXPECT_FALSE(s.scene.game.players[0].standing());
}

// A campaign level of the prop trick with the stub as its boss; the prop stands at (7, 6).
struct PropBossScene {
    // The E is at index 7 of the row, which gives the prop its column.
    PropBossScene() : scene(testing::layout_with_row("#______E______#"), ArenaIndex::Escorada) {
        scene.give_level_a_boss(BossKind::Perfuratriz);
        BossDef& def = *scene.campaign.levels[0].boss;
        // The size is given twice, in the definition here and in the state below, and the two have
        // to agree.
        def.body = {3, 3};
        LevelState level;
        BossState boss;
        boss.phase = {BossPhaseTag::Pausa, 1000};
        // The body covers cells 2 to 4 both ways, clear of the collapse around (7, 6), so a hit
        // comes from the cell the stub names and not from an overlap.
        boss.x = cell_centre(3);
        boss.y = cell_centre(3);
        boss.width = 3;
        boss.height = 3;
        boss.health = 4;
        boss.max_health = 4;
        level.boss = boss;
        scene.play_level(level);
    }
    GameState& game() { return scene.arena.game; }
    void collapse_now() {
        // The hit only marks the prop to fall later. Clearing `fall_ticks` makes the fall due, so
        // the stage call after it brings the prop down at once.
        prop_hit(game(), 7, 6, 1);
        for (HitProp& h : std::get<PropsState>(game().map).hit) h.fall_ticks = 0;
        collapse_stage(game());
    }
    testing::StubBoss stub;
    testing::CampaignScene scene;
    // Declared after `stub` and `scene` because it uses both: members are built in this order and
    // destroyed in reverse. It is also in place before the constructor's body starts the level.
    testing::InstalledBoss installed{scene.campaign.bosses, BossKind::Perfuratriz, &stub};
};

TEST(BossTick, APropCollapseHitsTheNamedCellAndReturnsOnlyWhenTheBossKeepsIt) {
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "the boss keeps its props" : "it does not");
        PropBossScene s;
        s.stub.located = CellXY{3, 3};
        s.stub.keeps_props = keeps;
        s.stub.hit = true;
        // Moves the players to (1, 1), away from the falling prop.
        for (PlayerState& p : s.game().players) p.x = cell_centre(1), p.y = cell_centre(1);
        s.collapse_now();
        ASSERT_EQ(s.stub.collapses.size(), 1u) << "told of the collapse area";
        // The area is the 3x3 around the prop at (7, 6), listed from its top left cell (6, 5).
        EXPECT_EQ(s.stub.collapses[0].size(), 9u);
        EXPECT_EQ(s.stub.collapses[0][0], (CellXY{6, 5}));
        const BossState& boss = *std::get<LevelState>(s.game().mode_state).boss;
        // Health goes from 4 to 2, so the boss lives and its 90 ticks of invulnerability can be
        // checked.
        EXPECT_EQ(boss.health, 2) << "a located hit costs 2";
        EXPECT_EQ(boss.invulnerable, 90);
        const auto& props = std::get<PropsState>(s.game().map);
        if (!keeps) {
            EXPECT_TRUE(props.rebuild.empty());
            // Nothing is queued to return in this case, and the checks below read the first queue
            // entry.
            continue;
        }
        ASSERT_EQ(props.rebuild.size(), 1u);
        EXPECT_EQ(props.rebuild[0].ticks, 1800);
        // The prop's cell is rubble now, which a prop may return to, unless the boss blocks it.
        EXPECT_EQ(s.game().cell_at(7, 6), Cell::empty_crate());
        s.stub.blocked = CellXY{7, 6};
        // Brings the wait of 1800 ticks down to its last, so the next stage call is the one that
        // tries to rebuild.
        std::get<PropsState>(s.game().map).rebuild[0].ticks = 1;
        props_stage(s.game());
        EXPECT_EQ(s.game().cell_at(7, 6), Cell::empty_crate()) << "the boss blocks the rebuild";
        s.stub.blocked.reset();
        // The countdown is not set again: a blocked rebuild stays in the queue and succeeds on the
        // first call after the cell is free.
        props_stage(s.game());
        EXPECT_EQ(s.game().cell_at(7, 6).kind(), CELL_PROP);
    }
}

TEST(BossTick, ACollapseTheBossNamesNoCellForHitsNothing) {
    PropBossScene s;
    for (PlayerState& p : s.game().players) p.x = cell_centre(1), p.y = cell_centre(1);
    // `located` is left unset, so the stub is told of the collapse but names no cell, and health
    // stays at 4.
    s.collapse_now();
    ASSERT_EQ(s.stub.collapses.size(), 1u);
    EXPECT_EQ(std::get<LevelState>(s.game().mode_state).boss->health, 4);
}

}  // namespace
}  // namespace dunavrel_core
