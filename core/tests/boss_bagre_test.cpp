// The Bagre: its lake, its hearing, its leaps, strandings, waves and the risen water; what it
// tells the bots; and its fight from its level by the pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/bagre/bagre.hpp"
#include "core/src/campaign/chefes/bagre/lake.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/bagre_pilot.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

const BossBehaviour& fish() {
    return bagre_behaviour();
}

// The Bagre's level in play past its countdown and its intro, the fish swimming in the middle
// of the lake and able to hear; the players off the lake, far from it.
struct LakeScene : testing::BossScene {
    // The phase, the counters, the goal and the pieces are all overwritten, so that each test
    // starts from the same state whatever the level's opening left behind. Tests then set the
    // counters they need through the bagre_ accessors. The players line up on row 11 from column
    // 1.
    explicit LakeScene(uint8_t people = 1, uint8_t bots = 0)
        : BossScene("bagre", {.people = people, .bots = bots}) {
        BossState& b = boss();
        b.phase = BossPhase{BossPhaseTag::Nada};
        b.hidden = true;
        b.aux_a = b.aux_b = b.aux_c = b.aux_d = b.aux_e = b.aux_f = 0;
        b.point.reset();
        b.pieces.assign(BAGRE_PIECES, BossPiece{});
        for (size_t i = 0; i < game.players.size(); ++i) put(i, 1 + static_cast<int32_t>(i), 11);
    }
    // This runs the boss's behaviour alone, not a match step. Fuses, flames, shields and the
    // players stand still between calls, so a test that needs those to move has to call step_match
    // instead.
    void tick() { fish().tick_boss(game, boss(), def(), 1); }
    // The blast is reported straight to the fish: no stick is laid and no cell burns.
    void hear(int32_t col, int32_t row, uint8_t owner = 0) {
        fish().on_explosion(boss(), def(), col, row, owner);
    }
    // Ticks until the phase changes or `limit` ticks have passed; the ticks taken.
    int run_phase(int limit = 2000) {
        // Phases are told apart by tag, so one that starts again under the same tag is not
        // noticed. Reaching the limit returns the limit itself, which is why callers compare with
        // an exact length or check the tag afterwards.
        const BossPhaseTag from = boss().phase.tag;
        for (int i = 1; i <= limit; ++i) {
            tick();
            if (boss().phase.tag != from) return i;
        }
        return limit;
    }
};

size_t count_kind(const GameState& game, uint8_t kind) {
    return static_cast<size_t>(
        std::ranges::count_if(game.cells, [&](const Cell& c) { return c.kind() == kind; }));
}

TEST(Bagre, TheShippedLake) {
    LakeScene s;
    EXPECT_EQ(built_in_boss_behaviour(BossKind::Bagre), &bagre_behaviour());
    EXPECT_EQ(s.game.width, 15);
    EXPECT_EQ(s.game.height, 13);
    EXPECT_EQ(s.boss().width, 4);
    EXPECT_EQ(s.boss().height, 3);
    EXPECT_EQ(s.boss().health, 7);
    EXPECT_EQ(s.boss().pieces.size(), 3u);
    EXPECT_EQ(count_kind(s.game, CELL_CRATE), 0u);
    // Water cells come in reading order, top row first, which is why the first is in row 4 and the
    // last in row 8. Ties in the searches over water depend on the smaller row winning as well.
    const std::vector<CellXY> lake = water_cells(s.game);
    EXPECT_EQ(lake.size(), 21u);
    EXPECT_EQ(lake.front(), (CellXY{6, 4}));
    EXPECT_EQ(lake.back(), (CellXY{8, 8}));
    const Layout& base = game_map_def(s.game);
    EXPECT_EQ(base.spawns, (std::array<CellXY, 4>{CellXY{6, 10}, {7, 10}, {6, 11}, {7, 11}}));
    EXPECT_EQ(bagre_flood_cells(s.game).size(), 30u);
    s.game.layout_variant = 1;
    // The second layout holds the old lake plus the flooded cells: 21 + 30 = 51. The spawns have
    // to be the same in both, since the layout changes in the middle of a fight.
    EXPECT_EQ(water_cells(s.game).size(), 51u);
    EXPECT_EQ(game_map_def(s.game).spawns, base.spawns);
    EXPECT_TRUE(bagre_flood_cells(s.game).size() == 30u) << "read from the level, not the layout";
    EXPECT_FALSE(fish().contact_kills(s.boss()));
}

// The base time is changed by difficulty and then the 32 ticks of the dive are added. The lowest
// level adds a quarter, 45 of 180. The highest takes off 15 percent, rounded down: 27 of 180, and
// 22 of 150 where the exact share is 22.5.
TEST(Bagre, DeafTimeByDifficulty) {
    EXPECT_EQ(bagre_deaf_ticks(180, 0), 180 + 45 + 32);
    EXPECT_EQ(bagre_deaf_ticks(180, 1), 180 + 32);
    EXPECT_EQ(bagre_deaf_ticks(180, 2), 180 - 27 + 32);
    EXPECT_EQ(bagre_deaf_ticks(150, 2), 150 - 22 + 32);
}

// Distance matters only within a group: a player on land is chosen over a nearer one in the water.
// In the tie, (3, 6) and (7, 2) are both 4 steps from (7, 6), and row 2 comes before row 6. A
// shielded player is no target, so a lone one leaves the result empty.
TEST(Bagre, TheWaveGoesForPlayersOnLandFirst) {
    struct Case {
        const char* name;
        std::vector<CellXY> players;
        std::optional<CellXY> target;
    };
    const Case cases[] = {
        {"one in the water beside it, one far on land", {{7, 7}, {13, 11}}, CellXY{13, 11}},
        {"all in the water: the nearest", {{5, 5}, {8, 6}}, CellXY{8, 6}},
        {"a tie: the smaller row", {{3, 6}, {7, 2}}, CellXY{7, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LakeScene s(2);
        for (size_t i = 0; i < c.players.size(); ++i) s.put(i, c.players[i].x, c.players[i].y);
        EXPECT_EQ(nearest_player_on_land(s.game, {7, 6}), c.target);
    }
    LakeScene s;
    s.game.players[0].shield_ticks = 10;
    EXPECT_FALSE(nearest_player_on_land(s.game, {7, 6}).has_value()) << "a shielded player";
}

// Hearing needs a deaf counter of 0 and one of two phases. A heard blast is stored in the noise
// piece as column, row, a flag of 1 and the owner's slot, and it sets the silence counter back to
// 0. An unheard blast leaves that counter at its 77.
TEST(Bagre, ABlastIsHeardOnlyWhenNotDeafAndSwimmingOrListening) {
    struct Case {
        BossPhaseTag phase;
        uint16_t deaf;
        bool heard;
    };
    const Case cases[] = {
        {BossPhaseTag::Nada, 0, true},     {BossPhaseTag::Escuta, 0, true},
        {BossPhaseTag::Nada, 1, false},    {BossPhaseTag::Escuta, 5, false},
        {BossPhaseTag::Emerge, 0, false},  {BossPhaseTag::Pulo, 0, false},
        {BossPhaseTag::Encalha, 0, false}, {BossPhaseTag::Mergulha, 0, false},
        {BossPhaseTag::Onda, 0, false},    {BossPhaseTag::Enche, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(boss_phase_name(c.phase));
        SCOPED_TRACE(c.deaf);
        LakeScene s;
        s.boss().phase = {c.phase, 10, 10};
        bagre_deaf(s.boss()) = c.deaf;
        bagre_silence(s.boss()) = 77;
        s.hear(3, 2, 2);
        const BossPiece& noise = s.boss().pieces[BAGRE_NOISE];
        EXPECT_EQ(noise.c == 1, c.heard);
        EXPECT_EQ(bagre_silence(s.boss()), c.heard ? 0 : 77);
        if (c.heard) {
            EXPECT_EQ(noise, (BossPiece{3, 2, 1, 2}));
        }
    }
}

// Water needs no leap, so the fish listens for 30 ticks, goes under and swims there. It starts at
// (7, 6), and the way to (8, 5) is two cells of 256 units each at 11 units a tick, well inside the
// 200 ticks allowed.
TEST(Bagre, ABlastOnWaterIsListenedToAndSwumToWithoutAJump) {
    LakeScene s;
    s.hear(8, 5);
    s.tick();
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Escuta, 30, 30}));
    EXPECT_FALSE(s.boss().hidden);
    EXPECT_EQ(s.boss().point, (CellXY{8, 5}));
    EXPECT_EQ(bagre_intent(s.boss()), INTENT_SWIM);
    EXPECT_EQ(s.boss().facing, Direction::Right) << "dx 1 against dy -1: horizontal";
    EXPECT_EQ(s.boss_cues(), std::vector{GameEvent::boss_cue(BossKind::Bagre, CUE_HEARD, 7, 6)});
    EXPECT_EQ(s.run_phase(), 30);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Nada);
    EXPECT_TRUE(s.boss().hidden);
    // At the leap's speed, over the water: first up to (7, 5), whose neighbour is the goal.
    const int32_t y0 = s.boss().y;
    s.tick();
    EXPECT_EQ(s.boss().y, y0 - 11);
    for (int i = 0; i < 200 && s.boss().point; ++i) s.tick();
    EXPECT_EQ(s.boss().x, cell_centre(8));
    EXPECT_EQ(s.boss().y, cell_centre(5));
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Nada);
    EXPECT_EQ(bagre_intent(s.boss()), INTENT_NONE);
    EXPECT_EQ(bagre_idle(s.boss()), 50);
    EXPECT_TRUE(s.boss().cells.empty()) << "no landing zone was marked";
}

// The phases of a fight as they follow each other, with the length each one started with.
struct PhaseRun {
    BossPhaseTag tag;
    uint16_t total;
    friend bool operator==(const PhaseRun&, const PhaseRun&) = default;
};

// The list begins with the phase the scene is already in and ends with the first one tagged
// `last`. If that is not reached within the limit, the list comes back without it, and the
// comparison in the caller fails instead of the loop running on.
std::vector<PhaseRun> phases_until(LakeScene& s, BossPhaseTag last, int limit = 3000) {
    std::vector<PhaseRun> out{{s.boss().phase.tag, s.boss().phase.total}};
    for (int i = 0; i < limit && out.back().tag != last; ++i) {
        s.tick();
        if (s.boss().phase.tag != out.back().tag) {
            out.push_back({s.boss().phase.tag, s.boss().phase.total});
        }
    }
    return out;
}

// The zone is stored by its top left cell: (2, 1) covers columns 2 to 5 and rows 1 to 3, with the
// blast at (3, 2) inside. The swim has length 0 because it ends on arrival, not by a timer. Emerge
// and Pulo together give the 64 + 26 = 90 ticks of warning.
TEST(Bagre, ABlastOnLandBringsAJumpAStrandingAndADive) {
    LakeScene s;
    s.hear(3, 2);
    s.tick();
    EXPECT_EQ(bagre_intent(s.boss()), INTENT_JUMP);
    EXPECT_EQ(s.boss().pieces[BAGRE_LANDING], (BossPiece{2, 1, 1, 0}));
    EXPECT_EQ(bagre_jumps_left(s.boss()), 1);
    const std::vector<PhaseRun> seen = phases_until(s, BossPhaseTag::Mergulha);
    const std::vector<PhaseRun> expected = {
        {BossPhaseTag::Escuta, 30}, {BossPhaseTag::Nada, 0},      {BossPhaseTag::Emerge, 64},
        {BossPhaseTag::Pulo, 26},   {BossPhaseTag::Encalha, 300}, {BossPhaseTag::Mergulha, 32}};
    EXPECT_EQ(seen, expected);
    // It dived back into the water nearest to where it lay.
    ASSERT_TRUE(s.boss().point.has_value());
    EXPECT_TRUE(is_water_cell(s.game, *s.boss().point));
    EXPECT_EQ(bagre_deaf(s.boss()), 180 + 32);
}

TEST(Bagre, ALandBlastWithNoFairZoneOnlySendsItToTheNearestWater) {
    LakeScene s;
    // The definition is changed in a copy, so the two behaviour calls are made directly with it;
    // the scene's own helpers would pass the unchanged one. From (3, 2) both tied water cells are
    // 5 steps away.
    BossDef def = s.def();
    std::get<file::Pulo>(def.moves.at("bagre_pulo")).aviso = 60;  // 30 ticks to walk off: too few
    fish().on_explosion(s.boss(), def, 3, 2, 0);
    fish().tick_boss(s.game, s.boss(), def, 1);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Escuta);
    EXPECT_EQ(bagre_intent(s.boss()), INTENT_SWIM);
    EXPECT_EQ(s.boss().point, (CellXY{6, 4})) << "(6, 4) and (5, 5) tie; the smaller row wins";
    EXPECT_EQ(s.boss().pieces[BAGRE_LANDING].c, 0);
}

// The chosen zone is checked again on arrival, since a crate may have appeared during the swim. If
// another zone fits, the leap goes ahead and the failure count returns to 0. If not, the fish
// drops its goal and its leap, waits 40 ticks and counts one failure, with the sixth wrapping from
// 5 to 0.
TEST(Bagre, AZoneSpoiledOnTheWayIsPlannedAgainOrGivenUp) {
    struct Case {
        const char* name;
        std::vector<CellXY> crates;
        uint16_t failed_before;
        bool jumps;
        uint16_t failed_after;
    };
    const Case cases[] = {
        {"a crate in it: the next zone around its centre", {{2, 1}}, 3, true, 0},
        {"no zone left around it",
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}},
         3,
         false,
         4},
        {"the sixth failure counts from 0 again",
         {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}},
         5,
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LakeScene s;
        for (const CellXY k : c.crates) {
            s.game.cells[cell_index(k.x, k.y, s.game.width)] = Cell::empty_crate();
        }
        s.boss().pieces[BAGRE_LANDING] = {2, 1, 1, 0};
        // The goal is the cell the fish is in, so the next tick takes the arrival branch at once.
        s.boss().point = CellXY{7, 6};  // arrived
        bagre_intent(s.boss()) = INTENT_JUMP;
        bagre_jumps_left(s.boss()) = 1;
        bagre_failed_jumps(s.boss()) = c.failed_before;
        s.tick();
        EXPECT_EQ(s.boss().phase.tag == BossPhaseTag::Emerge, c.jumps);
        EXPECT_EQ(bagre_failed_jumps(s.boss()), c.failed_after);
        if (!c.jumps) {
            EXPECT_EQ(bagre_idle(s.boss()), 40);
            EXPECT_FALSE(s.boss().point.has_value());
            EXPECT_EQ(bagre_jumps_left(s.boss()), 0);
        }
    }
}

TEST(Bagre, TheLandingSpotSort) {
    struct Case {
        const char* name;
        CellXY over;
        std::vector<CellXY> crates;
        std::optional<CellXY> spot;
    };
    // Each spot is the top left cell of a zone 4 wide and 3 high that covers the cell asked for.
    // For (7, 10) the zones from columns 5 and 6 have centres equally near, and column 5 wins.
    const Case cases[] = {
        {"a corner: the nearest centre leaves no way out in time, the next does",
         {2, 2},
         {},
         CellXY{2, 1}},
        {"above the lake: no water before a nearer centre", {7, 3}, {}, CellXY{5, 1}},
        {"a crate in the best zone; the next leaves (7, 1) 3 steps from a way out",
         {7, 3},
         {{5, 1}},
         CellXY{7, 1}},
        {"beside the spawns: dry rows 9-11, the tie to the smaller column",
         {7, 10},
         {},
         CellXY{5, 9}},
        {"walled in by crates: nothing",
         {2, 2},
         {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 1}, {5, 2}, {5, 3}},
         std::nullopt},
    };
    // In the last case the crates close off columns 1 to 4, rows 1 to 3, exactly one zone. A
    // player inside could not get out, and a zone moved to one side would hold a crate, so there
    // is no result. The 90 passed in is the warning time a player has for leaving.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LakeScene s;
        for (const CellXY k : c.crates) {
            s.game.cells[cell_index(k.x, k.y, s.game.width)] = Cell::empty_crate();
        }
        EXPECT_EQ(bagre_landing_spot(s.game, c.over, 90), c.spot);
    }
}

// With two leaps left, the landing goes straight to the dive and no exposed event is sent, so the
// players get no chance to hit. The counter drops to 1, and the dive's end plans the next leap
// around slot 0, the owner kept in the noise piece's d.
TEST(Bagre, ASeriesLandsWithoutStrandingAndStaysDeafForTheNextLeap) {
    LakeScene s;
    s.boss().health = 2;
    s.boss().stage = 2;
    s.boss().pieces[BAGRE_LANDING] = {5, 1, 1, 0};
    s.boss().pieces[BAGRE_ORIGIN] = {s.boss().x, s.boss().y, 0, 0};
    s.boss().pieces[BAGRE_NOISE].d = 0;
    bagre_jumps_left(s.boss()) = 2;
    // At this stage a dive over the first layout would lead into Enche, and the second leap would
    // not follow it directly.
    s.game.layout_variant = 1;  // the water has risen already
    s.boss().phase = {BossPhaseTag::Pulo, 1, 26};
    s.tick();
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Mergulha);
    EXPECT_EQ(bagre_deaf(s.boss()), 632);
    EXPECT_EQ(bagre_jumps_left(s.boss()), 1);
    EXPECT_EQ(std::ranges::count(s.game.events, GameEvent::unit(EventKind::BossExposed)), 0);
    // At the dive's end the second leap goes for the player whose stick was heard.
    s.put(0, 12, 2);
    EXPECT_EQ(s.run_phase(), 32);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Nada);
    EXPECT_EQ(bagre_intent(s.boss()), INTENT_JUMP);
    const BossPiece& l = s.boss().pieces[BAGRE_LANDING];
    EXPECT_TRUE(l.a <= 12 && 12 <= l.a + 3 && l.b <= 2 && 2 <= l.b + 2);
}

// The band starts in the fish's column or row and runs to the arena's edge. Downwards from (7, 6)
// that is rows 6 to 11 in two lanes, 12 cells; to the right it is columns 7 to 13 in two lanes, 14
// cells. A width of 0 still gives one lane.
TEST(Bagre, TheWaveBand) {
    struct Case {
        const char* name;
        CellXY from, target;
        uint8_t largura;
        std::vector<CellXY> crates;
        Direction dir;
        size_t cells;
        CellXY first;
    };
    const Case cases[] = {
        {"down: its lane and the one to the right",
         {7, 6},
         {7, 10},
         2,
         {},
         Direction::Down,
         12,
         {7, 6}},
        {"on the fish itself: right", {7, 6}, {7, 6}, 2, {}, Direction::Right, 14, {7, 6}},
        {"one lane", {7, 6}, {12, 7}, 0, {}, Direction::Right, 7, {7, 7}},
        {"its lanes 0 and 1 leave no way out in time: -1 and 0",
         {7, 6},
         {13, 9},
         2,
         {{7, 11}, {8, 11}, {9, 11}, {10, 11}, {11, 11}, {12, 11}, {13, 11}},
         Direction::Right,
         14,
         {7, 8}},
    };
    // The lanes are placed around the target, not the fish. In the last case the target is in row
    // 9: rows 9 and 10 are tried first, but the crates in row 11 shut off the way out below, so
    // rows 8 and 9 are used. Whatever the shift, the target's cell has to stay in the band.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LakeScene s;
        for (const CellXY k : c.crates) {
            s.game.cells[cell_index(k.x, k.y, s.game.width)] = Cell::empty_crate();
        }
        const auto band = bagre_plan_move(s.game, c.from, c.target, c.largura, 75);
        ASSERT_TRUE(band.has_value());
        EXPECT_EQ(band->dir, c.dir);
        EXPECT_EQ(band->cells.size(), c.cells);
        EXPECT_EQ(band->cells.front(), c.first);
        EXPECT_NE(std::ranges::find(band->cells, c.target), band->cells.end());
    }
}

TEST(Bagre, AWaveThatCannotReachItsTargetIsNotRolled) {
    // The crates fill column 10 from top to bottom, between the fish and its target, so no lane
    // can get through.
    LakeScene s;
    for (int32_t row = 1; row <= 11; ++row) {
        s.game.cells[cell_index(10, row, s.game.width)] = Cell::empty_crate();
    }
    EXPECT_FALSE(bagre_plan_move(s.game, {7, 6}, {12, 7}, 2, 75).has_value());
    // Arrived to roll it: it waits 40 ticks, 40 short of its silence.
    s.put(0, 12, 7);
    s.boss().x = cell_centre(9);
    s.boss().y = cell_centre(7);
    s.boss().point = CellXY{9, 7};
    bagre_intent(s.boss()) = INTENT_WAVE;
    s.tick();
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Nada);
    EXPECT_TRUE(s.boss().cells.empty());
    EXPECT_EQ(bagre_silence(s.boss()), 360 - 40);
    EXPECT_EQ(bagre_idle(s.boss()), 40);
}

// The silence counter starts the wave when it reaches 360, so 359 and one tick are enough. The
// fish first swims to (7, 8), the water nearest the player. The 99 ticks of the phase are 75 of
// warning and 24 of rolling.
TEST(Bagre, AWaveComesAfterItsSilenceAndRollsFor24Ticks) {
    LakeScene s;
    s.put(0, 7, 11);
    bagre_silence(s.boss()) = 359;
    s.tick();
    EXPECT_EQ(bagre_intent(s.boss()), INTENT_WAVE);
    EXPECT_EQ(s.boss().point, (CellXY{7, 8}));
    for (int i = 0; i < 300 && s.boss().phase.tag == BossPhaseTag::Nada; ++i) s.tick();
    ASSERT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Onda, 99, 99}));
    EXPECT_EQ(s.boss().facing, Direction::Down);
    s.game.events.clear();
    int struck = 0;
    for (int i = 0; i < 200 && s.boss().phase.tag == BossPhaseTag::Onda; ++i) {
        const bool before = s.game.players[0].standing();
        // The shield left by one strike would hide the next ones. Taking it away and giving a new
        // helmet before each tick keeps the player standing and makes every strike show as a lost
        // helmet.
        s.game.players[0].shield_ticks = 0;
        s.game.players[0].helmet = 1;  // each strike breaks one
        s.tick();
        if (before && s.game.players[0].helmet == 0) ++struck;
    }
    EXPECT_EQ(struck, 24);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Nada);
    EXPECT_EQ(bagre_idle(s.boss()), 50);
}

TEST(Bagre, TheLandingStrikesAndSetsOffTheSticksUnderIt) {
    struct Case {
        const char* name;
        bool helmet;
    };
    for (const Case c : {Case{"a helmet is lost instead", true}, Case{"no helmet", false}}) {
        SCOPED_TRACE(c.name);
        LakeScene s;
        // The zone at (1, 1) reaches to column 4 and row 3, so the player at (2, 2) and the stick
        // at (4, 3) are both under it. The stick has 100 ticks of fuse left, and its explosion in
        // this tick is due to the landing.
        s.boss().pieces[BAGRE_LANDING] = {1, 1, 1, 0};
        bagre_jumps_left(s.boss()) = 1;
        s.boss().phase = {BossPhaseTag::Pulo, 1, 26};
        s.put(0, 2, 2);
        s.game.players[0].helmet = c.helmet ? 1 : 0;
        Dynamite stick = new_stick(s.game, 4, 3);
        stick.owner = 0;
        stick.fuse = 100;
        stick.power = 1;
        s.game.dynamite.push_back(stick);
        s.tick();
        EXPECT_TRUE(s.game.dynamite.empty()) << "the stick went off at the landing";
        EXPECT_NE(
            std::ranges::find_if(s.game.events,
                                 [](const GameEvent& e) { return e.kind == EventKind::Explosion; }),
            s.game.events.end());
        const PlayerState& p = s.game.players[0];
        if (c.helmet) {
            EXPECT_TRUE(p.standing());
            EXPECT_EQ(p.helmet, 0);
            EXPECT_EQ(p.shield_ticks, 120);
        } else {
            EXPECT_FALSE(p.standing());
        }
        // The full 300 ticks also show that the stick set off by the landing did not hurt the
        // fish, since a hit would have sent it into Mergulha. The position is the body's centre:
        // half of 4 cells is 512 units, half of 3 is 384.
        EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Encalha, 300, 300}));
        EXPECT_EQ(s.boss().x, 1 * 256 + 512);
        EXPECT_EQ(s.boss().y, 1 * 256 + 384);
        EXPECT_EQ(boss_body_cells(s.boss()), bagre_footprint(1, 1));
    }
}

// Every point is worked out from the origin, so rounding does not build up. The whole way is -128
// across and -1024 down the axis. After 1 of 26 ticks that is -4.9 and -39.4, cut to -4 and -39,
// which gives (1916, 1625). The last tick lands exactly on the zone's centre.
TEST(Bagre, ThePounceFlight) {
    LakeScene s;
    s.boss().pieces[BAGRE_LANDING] = {5, 1, 1, 0};
    s.boss().pieces[BAGRE_ORIGIN] = {cell_centre(7), cell_centre(6), 0, 0};
    s.boss().phase = {BossPhaseTag::Pulo, 26, 26};
    std::vector<std::pair<int32_t, int32_t>> path;
    for (int i = 0; i < 26; ++i) {
        s.tick();
        path.emplace_back(s.boss().x, s.boss().y);
    }
    // From (1920, 1664) to the zone's centre (1792, 640), truncated towards zero each tick.
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {1916, 1625}, {1911, 1586}, {1906, 1546}, {1901, 1507}, {1896, 1468}, {1891, 1428},
        {1886, 1389}, {1881, 1349}, {1876, 1310}, {1871, 1271}, {1866, 1231}, {1861, 1192},
        {1856, 1152}, {1852, 1113}, {1847, 1074}, {1842, 1034}, {1837, 995},  {1832, 956},
        {1827, 916},  {1822, 877},  {1817, 837},  {1812, 798},  {1807, 759},  {1802, 719},
        {1797, 680},  {1792, 640}};
    EXPECT_EQ(path, expected);
    EXPECT_EQ(bagre_glide(0, 100, 0, 0), 200) << "a phase past its end overshoots, no crash";
}

// Stranded on the bank below the lake, where blasts can reach it.
void strand(LakeScene& s) {
    // This is the centre of the zone at (5, 9), so the body covers columns 5 to 8 and rows 9 to
    // 11. The tests strike it at (6, 10). Any invulnerable time is cleared as well, or the strike
    // might not count.
    s.boss().x = 5 * 256 + 512;
    s.boss().y = 9 * 256 + 384;
    s.boss().hidden = false;
    s.boss().phase = {BossPhaseTag::Encalha, 200, 300};
    s.boss().invulnerable = 0;
}

// Out of 7 health, stage 0 lasts down to 5, stage 1 covers 4 and 3, and stage 2 covers 2 and 1.
// The water does not rise at the hit itself: the dive runs its 32 ticks first, then Enche takes
// 120, and the layout changes at its end.
TEST(Bagre, StagesByHealthAndTheWaterRisesOnce) {
    struct Case {
        uint8_t health;
        uint8_t stage;
    };
    const Case cases[] = {{6, 0}, {5, 0}, {4, 1}, {3, 1}, {2, 2}, {1, 2}};
    for (const Case c : cases) {
        SCOPED_TRACE(int{c.health});
        LakeScene s;
        strand(s);
        s.boss().health = static_cast<uint8_t>(c.health + 1);
        // The stage is set to fit the health before the hit, so that the strike crosses at most
        // one threshold.
        s.boss().stage = static_cast<uint8_t>(c.health + 1 >= 5 ? 0 : c.health + 1 >= 3 ? 1 : 2);
        damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 6, 10, 0, HIT_BLAST);
        EXPECT_EQ(s.boss().health, c.health);
        EXPECT_EQ(s.boss().stage, c.stage);
        EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Mergulha) << "a hit sends it back";
    }
    // From 5 to 4: stage 1, and the dive that follows raises the water.
    LakeScene s;
    strand(s);
    s.boss().health = 5;
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 6, 10, 0, HIT_BLAST);
    EXPECT_NE(std::ranges::find(s.game.events, GameEvent::boss_stage(1)), s.game.events.end());
    EXPECT_EQ(s.run_phase(), 32);
    ASSERT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Enche, 120, 120}));
    EXPECT_EQ(s.boss().cells, bagre_flood_cells(s.game));
    EXPECT_EQ(s.boss().facing, Direction::Down);
    std::vector<DangerWindow> danger;
    fish().add_danger_cells(s.game, s.boss(), danger);
    EXPECT_TRUE(danger.empty()) << "rising water hurts nobody";
    EXPECT_EQ(s.run_phase(), 120);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Nada);
    EXPECT_EQ(s.game.layout_variant, 1);
    EXPECT_EQ(water_cells(s.game).size(), 51u);
    // The next stranding and dive leave the lake as it is.
    strand(s);
    // One tick of stranding is left, so the next tick starts the dive. With layout_variant already
    // 1 the dive leads back to swimming; a second Enche would show here as a different tag.
    s.boss().x = 1 * 256 + 512;
    s.boss().y = 1 * 256 + 384;
    s.boss().phase = {BossPhaseTag::Encalha, 1, 300};
    s.tick();
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Mergulha);
    EXPECT_EQ(s.run_phase(), 32);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Nada);
}

// The behaviour indexes its three pieces, so with fewer it must do nothing at all. The whole state
// is compared, which would also catch a counter that went on running. For the bots, kind 255 means
// no advice.
TEST(Bagre, WithoutThreePiecesItKeepsStillAndAnswersNothing) {
    LakeScene s;
    s.boss().pieces.pop_back();
    s.hear(3, 2);
    const BossState before = s.boss();
    for (int i = 0; i < 100; ++i) s.tick();
    EXPECT_EQ(s.boss(), before);
    s.boss().phase = {BossPhaseTag::Encalha, 200, 300};
    EXPECT_FALSE(fish().hit_test(s.boss(), s.def(), 7, 6, HIT_BLAST));
    EXPECT_FALSE(fish().warning_cells(s.game, s.boss()).has_value());
    EXPECT_EQ(fish().bot_hint(s.game, s.boss(), s.def(), 0).kind, 255);
}

// Body, place and visibility are the same in each case, so the phase alone decides. A blast on the
// body outside Encalha costs no health and is answered with an immune event at the struck cell.
TEST(BagreQueries, ItIsHurtOnlyWhileStranded) {
    struct Case {
        BossPhaseTag phase;
        bool hurt;
    };
    const Case cases[] = {{BossPhaseTag::Nada, false},
                          {BossPhaseTag::Mergulha, false},
                          {BossPhaseTag::Pulo, false},
                          {BossPhaseTag::Emerge, false},
                          {BossPhaseTag::Encalha, true}};
    for (const Case c : cases) {
        SCOPED_TRACE(boss_phase_name(c.phase));
        LakeScene s;
        strand(s);
        s.boss().phase = {c.phase, 200, 300};
        EXPECT_EQ(fish().covers_cell(s.boss(), 6, 10), c.hurt);
        damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 6, 10, 0, HIT_BLAST);
        EXPECT_EQ(s.boss().health, c.hurt ? 6 : 7);
        const bool immune =
            std::ranges::find(s.game.events, GameEvent::at(EventKind::BossImmune, 6, 10)) !=
            s.game.events.end();
        EXPECT_EQ(immune, !c.hurt);
    }
}

// While the fish rises, the warning counts the rest of Emerge plus the whole flight: 64 + 26 = 90.
// In the air it is the flight's own 26, but the total stays 90, so the countdown runs on without a
// jump. The danger window opens at the landing and stays open 10 ticks longer.
TEST(BagreQueries, TheLeapsWarningAndDanger) {
    LakeScene s;
    s.hear(3, 2);
    for (int i = 0; i < 400 && s.boss().phase.tag != BossPhaseTag::Emerge; ++i) s.tick();
    ASSERT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Emerge, 64, 64}));
    auto w = fish().warning_cells(s.game, s.boss());
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->ticks, 90);
    EXPECT_EQ(w->total, 90);
    EXPECT_EQ(w->cells, bagre_footprint(2, 1));
    std::vector<DangerWindow> danger;
    fish().add_danger_cells(s.game, s.boss(), danger);
    ASSERT_EQ(danger.size(), 12u);
    EXPECT_EQ(danger[0].first, 90);
    EXPECT_EQ(danger[0].last, 100);
    s.tick();
    EXPECT_EQ(fish().warning_cells(s.game, s.boss())->ticks, 89);
    while (s.boss().phase.tag == BossPhaseTag::Emerge) s.tick();
    w = fish().warning_cells(s.game, s.boss());
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->ticks, 26) << "in the air: the phase's own ticks";
    EXPECT_EQ(w->total, 90);
    // A wave: warned until it rolls, then ticks stay at 1.
    s.boss().phase = {BossPhaseTag::Onda, 99, 99};
    // The wave rolls in the last 24 of its 99 ticks, so 99 - 24 = 75 are warning. With 10 ticks
    // left that sum would be negative, and the result is held at 1 while the wave is rolling.
    s.boss().cells = {{7, 9}};
    w = fish().warning_cells(s.game, s.boss());
    EXPECT_EQ(w->ticks, 75);
    EXPECT_EQ(w->total, 75);
    danger.clear();
    fish().add_danger_cells(s.game, s.boss(), danger);
    EXPECT_EQ(danger.front().first, 75);
    EXPECT_EQ(danger.front().last, 99);
    s.boss().phase.ticks = 10;
    EXPECT_EQ(fish().warning_cells(s.game, s.boss())->ticks, 1);
}

// Four seats, the person's and three bots, in the scene's arrangement.
struct BotLake : LakeScene {
    BotLake() : LakeScene(1, 3) {}
};

// One bot does the luring. If it dies, the task moves to the next living bot by slot, and the
// others get kind 255.
TEST(BagreQueries, OnlyTheFirstLivingBotIsAdvised) {
    BotLake s;
    ASSERT_EQ(s.game.players.size(), 4u);
    ASSERT_TRUE(s.game.players[0].is_human());
    EXPECT_EQ(fish().bot_hint(s.game, s.boss(), s.def(), 0).kind, 255) << "never a person";
    EXPECT_NE(fish().bot_hint(s.game, s.boss(), s.def(), 1).kind, 255);
    EXPECT_EQ(fish().bot_hint(s.game, s.boss(), s.def(), 2).kind, 255);
    s.game.players[1].alive = false;
    EXPECT_NE(fish().bot_hint(s.game, s.boss(), s.def(), 2).kind, 255);
    EXPECT_EQ(fish().bot_hint(s.game, s.boss(), s.def(), 3).kind, 255);
}

// The bot advised is slot 1. On the bait the advice changes between 139 and 138 deaf ticks, from
// kind 0 to kind 1. Away from it the kind is 0 in both cases, and the cell named tells waiting
// from going: 600 deaf ticks point elsewhere, 100 point to the bait.
TEST(BagreQueries, TheBait) {
    struct Case {
        const char* name;
        uint16_t deaf;
        bool on_bait;
        uint8_t kind;
        bool at_bait;
    };
    const Case cases[] = {
        {"on the bait, about to hear", 138, true, 1, true},
        {"on the bait, still deaf", 139, true, 0, true},
        {"far, deaf for long: wait aside", 600, false, 0, false},
        {"far, hearing soon: go", 100, false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotLake s;
        const auto bait = bagre_bait_cell(s.game, 0, 0);
        ASSERT_TRUE(bait.has_value());
        if (c.on_bait) s.put(1, bait->x, bait->y);
        bagre_deaf(s.boss()) = c.deaf;
        const BotAdvice a = fish().bot_hint(s.game, s.boss(), s.def(), 1);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ((CellXY{a.col, a.row} == *bait), c.at_bait);
    }
    // The bait moves on with each hit and each stage.
    BotLake s;
    EXPECT_NE(bagre_bait_cell(s.game, 1, 0), bagre_bait_cell(s.game, 0, 0));
    EXPECT_NE(bagre_bait_cell(s.game, 0, 1), bagre_bait_cell(s.game, 0, 0));
}

// The cell to attack from is found in both cases; the time left decides whether the bot is sent.
// From (2, 9), two steps from (4, 9), 300 ticks are enough and 200 are not, so the second check
// expects no advice.
TEST(BagreQueries, AttackTheStrandedBodyOnlyWithTimeToSpare) {
    struct Case {
        uint16_t ticks;
        uint8_t kind;
    };
    for (const Case c : {Case{200, 255}, Case{300, 0}}) {
        SCOPED_TRACE(c.ticks);
        BotLake s;
        strand(s);
        s.boss().phase.ticks = c.ticks;
        // The body covers columns 5-8, rows 9-11; (4, 9) is the dry cell nearest (2, 9).
        s.put(1, 2, 9);
        const auto a = bagre_attack_cell(s.game, s.boss(), {2, 9});
        ASSERT_TRUE(a.has_value());
        EXPECT_EQ(a->cell, (CellXY{4, 9}));
        EXPECT_FALSE(a->water);
        const BotAdvice advice = fish().bot_hint(s.game, s.boss(), s.def(), 1);
        EXPECT_EQ(advice.kind, c.kind);
        if (c.kind == 0) {
            EXPECT_EQ((CellXY{advice.col, advice.row}), (CellXY{4, 9}));
        }
    }
}

// The recording has to use the seed of the committed tape, or the two would differ from the start.
constexpr uint64_t BAGRE_PILOT_SEED = 11;

TEST(BagreFight, ThePilotsTapeIsTheOneCommitted) {
    testing::expect_pilot_records_committed_tape("bagre", testing::bagre_pilot(), BAGRE_PILOT_SEED);
}

TEST(BagreFight, TheTapeBeatsTheBagre) {
    const auto replay = testing::replay_committed_boss_tape("bagre");
    ASSERT_TRUE(replay.has_value());
    const testing::BossReplay& r = *replay;
    const std::vector<BossPhaseTag> phases = r.tags();
    // The intro, the sinking where it starts, then its first leap from a blast on the bank.
    const std::vector<BossPhaseTag> opening = {
        BossPhaseTag::Entrada, BossPhaseTag::Mergulha, BossPhaseTag::Nada, BossPhaseTag::Escuta,
        BossPhaseTag::Nada,    BossPhaseTag::Emerge,   BossPhaseTag::Pulo, BossPhaseTag::Encalha};
    // The comparison below takes the first 8 phases, so a shorter replay has to stop here.
    ASSERT_GE(phases.size(), opening.size());
    EXPECT_EQ(std::vector<BossPhaseTag>(phases.begin(), phases.begin() + 8), opening);
    EXPECT_NE(std::ranges::find(phases, BossPhaseTag::Enche), phases.end());
    EXPECT_EQ(r.end.layout_variant, 1);
    // The intro's stage 0, then stage 1 at 4 of 7 and stage 2 at 2 of 7.
    EXPECT_EQ(r.health_at_stage, (std::vector<uint8_t>{100, 57, 28}));
    // The two hashes pin the final state and the events of the whole fight. A change to the rules
    // that alters either one shows here, even if the phases and the outcome stay the same.
    EXPECT_EQ(testing::state_hash(r.end), 0xcb4f755846622c64u);
    EXPECT_EQ(testing::events_hash(r.events), 0x095b8c205df41abbu);
}

TEST(BagreFight, FourIdlePlayersOnHardLose) {
    // Idle players lay no sticks, so the fish has no blast of theirs to hear and its silence runs
    // on into waves.
    EXPECT_EQ(testing::idle_fight_outcome("bagre", Difficulty::Hard, 4, 3, 60'000),
              LevelOutcome::Failed);
}

TEST(BagreFight, FourBotsKeepMoving) {
    const testing::BotFight run = testing::watch_bots("bagre", 5, testing::bot_watch_ticks(), 600);
    // Comparing with an empty list, rather than testing for emptiness, prints the stalls found
    // when this fails.
    EXPECT_EQ(run.stalls, std::vector<std::string>{});
    EXPECT_NE(std::ranges::find(run.events, GameEvent::unit(EventKind::BossExposed)),
              run.events.end())
        << "the bots lured it onto the bank";
}

TEST(BagreFight, TheAdvisedBotLaysItsStickOnTheBait) {
    BotLake s;
    // The fight is entered two ticks before a dive ends. From here real match steps run, with the
    // bots making their own moves.
    s.boss().phase = {BossPhaseTag::Mergulha, 2, 32};
    bool baited = false;
    std::optional<CellXY> bait;
    for (int t = 0; t < 60 * 60 && !baited; ++t) {
        const BossState& b = s.boss();
        // The bait depends on the hits taken and the stage, so it is looked up again before every
        // step. The stick counts only if it belongs to slot 1, the advised bot.
        bait = bagre_bait_cell(s.game, b.hits_taken, b.stage);
        step_match(s.game);
        s.game.events.clear();
        // The stick takes the bait cell off the list: the cell is the one before the step.
        baited = bait && std::ranges::any_of(s.game.dynamite, [&](const Dynamite& d) {
                     return d.owner == 1 && CellXY{cell_of(d.x), cell_of(d.y)} == *bait;
                 });
    }
    EXPECT_TRUE(baited);
}

}  // namespace
}  // namespace dunavrel_core
