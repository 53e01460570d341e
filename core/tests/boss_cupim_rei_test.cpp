// The termite king, played from its data: its strike, its meal and the crates it brings down,
// the falling ceiling that crushes it even underground, its answers to the hits and the bots,
// and its fight from its level by the pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/cupim_rei/cupim_rei.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/cupim_rei_pilot.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_pilots/fight_runs.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

// The tests call the behaviour through this one reference; the first test checks that the lookup
// by boss kind returns the same object.
const BossBehaviour& king() {
    return cupim_rei_behaviour();
}

using Ph = BossPhaseTag;

// The king's level in play past its countdown, the player on its spawn, the king buried at
// its start without rest or retreat, in the stage of its full health.
struct KingScene : testing::BossScene {
    // The burial runs after the base scene is built, so a test starts with the king under (7, 6),
    // its body over columns 6 to 8 and rows 5 to 7, unless it moves it.
    explicit KingScene(uint8_t people = 1) : BossScene("cupim-rei", {.people = people}) {
        bury(7, 6);
    }
    // Returns the ceiling state held in the game itself, so a prop pushed into its hit list takes
    // effect in the scene. It relies on the level having that state.
    PropsState& props() { return *trick_slot<PropsState>(game); }
    // Resets the timers and turns the plan back to a strike, but leaves the cycle, point, pieces,
    // stage and health as they were. A test that buries the king in the middle of a meal must
    // therefore set the meal again.
    void bury(int32_t col, int32_t row) {
        BossState& b = boss();
        b.x = cell_centre(col);
        b.y = cell_centre(row);
        b.phase = BossPhase{Ph::Cava};
        b.hidden = true;
        king_rest(b) = 0;
        king_retreat(b) = 0;
        king_meal(b) = KING_STRIKE;
        king_buried_ticks(b) = 0;
    }
    // The king at `health`, in the stage it gives.
    void at_health(uint8_t health) {
        // Health and stage are written directly, so no stage event or cue is made, and the cycle
        // is not restarted as it is when damage brings a new stage.
        boss().health = health;
        boss().stage = static_cast<uint8_t>(stage_for_health(boss(), def()));
    }
    // Runs the king's own tick and nothing else of the game: a ceiling waiting in the hit list
    // does not count down, and events pile up until a test clears them.
    void tick() { king().tick_boss(game, boss(), def(), 1); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    using BossScene::set;
    // The using line above keeps the base scene's set overloads visible; without it this
    // declaration would hide them.
    void set(CellXY c, Cell cell) { game.cells[cell_index(c.x, c.y, game.width)] = cell; }
    uint8_t kind(CellXY c) const { return game.cell_at(c.x, c.y).kind(); }
    bool has(const GameEvent& e) const {
        // Compares whole events, so a cue of the right kind at another cell does not match.
        return std::ranges::find(game.events, e) != game.events.end();
    }
    GameEvent cue(KingCue c, int32_t x, int32_t y) const {
        return GameEvent::boss_cue(BossKind::CupimRei, static_cast<uint8_t>(c), x, y);
    }
    // The ceiling around the prop comes down now, brought by the player in slot 0.
    void drop_ceiling(CellXY prop) {
        // The third value is the wait before the fall: 0 brings the ceiling down in the collapse
        // stage that follows, while the tests that want a fall still pending use 30, 40 or 50.
        props().hit.push_back({prop.x, prop.y, 0, 0});
        collapse_stage(game);
    }
};

// Starting the fight gives a 16-tick showing on the surface, then the first dig. The last argument
// of begin_fight sets the rest before a strike: 75 for 0, 60 for 1 and 51 for 2.
TEST(King, TheArenaAndTheFirstRise) {
    KingScene s;
    EXPECT_EQ(built_in_boss_behaviour(BossKind::CupimRei), &king());
    EXPECT_TRUE(king().records_blasts());
    EXPECT_TRUE(king().spare_flag());
    EXPECT_FALSE(king().contact_kills(s.boss()));
    EXPECT_EQ(s.kind({7, 4}), CELL_PROP);
    EXPECT_EQ(s.boss().width, 3);
    BossState& b = s.boss();
    const BossPhase first = king().begin_fight(s.game, b, s.def(), 1);
    EXPECT_EQ(first, (BossPhase{Ph::Sobe, 16, 16}));
    EXPECT_EQ(king_rest(b), 60);
    EXPECT_EQ(king_retreat(b), 420);
    // The plan steps the cycle on before it reads it, so 255 makes the next plan land on entry 0,
    // as the end of this test shows.
    EXPECT_EQ(b.cycle, 255);
    EXPECT_EQ(king().begin_fight(s.game, b, s.def(), 0), (BossPhase{Ph::Sobe, 16, 16}));
    EXPECT_EQ(king_rest(b), 75);
    (void)king().begin_fight(s.game, b, s.def(), 2);
    EXPECT_EQ(king_rest(b), 51);
    // Out of the surface it goes under, to strike in stage 0.
    b.phase = {Ph::Sobe, 17, 16};
    s.tick();
    EXPECT_EQ(s.count(EventKind::BossCue), 0u);
    s.tick();
    EXPECT_TRUE(s.has(s.cue(KingCue::GoesUnder, 7, 6)));
    b.phase = {Ph::Sobe, 1, 16};
    s.tick();
    EXPECT_EQ(b.phase, (BossPhase{Ph::Cava}));
    EXPECT_TRUE(b.hidden);
    EXPECT_EQ(b.cycle, 0);
    EXPECT_EQ(king_meal(b), KING_STRIKE);
    // Hidden, it covers nothing.
    EXPECT_FALSE(king().covers_cell(b, 7, 6));
}

// The warned square is the 3 x 3 around the king's centre, so a player one cell off, even
// diagonally, sets it off, and one two columns away does not.
TEST(King, APlayerOneCellFromTheCentreIsStruckAfterTheWarning) {
    struct Case {
        const char* what;
        CellXY player;
        bool warned;
    };
    const Case cases[] = {
        {"beside the centre", {8, 7}, true},
        {"diagonal to it", {8, 8}, true},
        {"two cells off", {9, 7}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KingScene s;
        s.bury(7, 7);
        s.put(0, c.player.x, c.player.y);
        s.tick();
        EXPECT_EQ(s.boss().phase.tag, c.warned ? Ph::Bote : Ph::Cava);
        EXPECT_EQ(s.count(EventKind::BossWarning), c.warned ? 1u : 0u);
        if (!c.warned) continue;
        EXPECT_EQ(s.boss().phase, (BossPhase{Ph::Bote, 80, 80}));
        EXPECT_TRUE(s.has(s.cue(KingCue::Warned, 7, 7)));
        const auto warned = king().warning_cells(s.game, s.boss());
        ASSERT_TRUE(warned.has_value());
        EXPECT_EQ(warned->cells.size(), 9u);
        EXPECT_EQ(warned->ticks, 80);
        std::vector<DangerWindow> danger;
        king().add_danger_cells(s.game, s.boss(), danger);
        ASSERT_EQ(danger.size(), 9u);
        // The danger window opens on tick 80, when the warning runs out, and closes at 92, so bots
        // treat the square as deadly for a little while after the rise as well.
        EXPECT_EQ(danger[0].first, 80);
        EXPECT_EQ(danger[0].last, 92);
        // The blow falls on the 80th tick after the warning, not the 79th. The same tick brings
        // the king up for 120 ticks and makes its body cover the square.
        s.ticks(79);
        EXPECT_TRUE(s.game.players[0].standing());
        s.tick();
        EXPECT_FALSE(s.game.players[0].standing());
        EXPECT_EQ(s.boss().phase, (BossPhase{Ph::Sobe, 120, 120}));
        EXPECT_FALSE(s.boss().hidden);
        EXPECT_TRUE(s.has(s.cue(KingCue::Rises, 7, 7)));
        EXPECT_TRUE(king().covers_cell(s.boss(), 8, 8));
    }
}

// The rise takes the helmet and leaves the player 120 ticks of shield. One HelmetBroken event and
// a player still standing show that the same rise does not strike a second time.
TEST(King, AHelmetBreaksInsteadAndTheRiseStrikesOnce) {
    KingScene s;
    s.bury(7, 7);
    s.put(0, 8, 7);
    s.game.players[0].helmet = 1;
    s.tick();
    ASSERT_EQ(s.boss().phase.tag, Ph::Bote);
    s.ticks(80);
    EXPECT_TRUE(s.game.players[0].standing());
    EXPECT_EQ(s.game.players[0].helmet, 0);
    EXPECT_EQ(s.game.players[0].shield_ticks, 120);
    EXPECT_EQ(s.count(EventKind::HelmetBroken), 1u);
}

// The player stands beside the king in all these cases, so it would be warned at once if the one
// condition under test did not hold it back.
TEST(King, NoStrikeWhileRestingRetreatingOrNearAFallingCeiling) {
    for (const int which : {0, 1, 2}) {
        SCOPED_TRACE(which == 0 ? "resting" : which == 1 ? "retreating" : "a collapse coming");
        KingScene s;
        s.bury(5, 7);
        s.put(0, 6, 7);
        if (which == 0) king_rest(s.boss()) = 2;
        if (which == 1) king_retreat(s.boss()) = 5;
        // The prop is 2 columns and 2 rows from the king. On such a tie the king digs along the x
        // axis, away from the prop, 4 units in the tick.
        if (which == 2) s.props().hit.push_back({3, 9, 30, 0});
        const int32_t x = s.boss().x;
        s.tick();
        EXPECT_EQ(s.boss().phase.tag, Ph::Cava);
        if (which == 2) {
            EXPECT_EQ(s.boss().x, x + 4) << "away along the axis it is farther on";
        }
    }
    KingScene s;
    s.bury(5, 7);
    s.put(0, 6, 7);
    // A rest of 2 above still held the king for this tick and 1 does not, so the tick that uses up
    // the rest can already strike.
    king_rest(s.boss()) = 1;
    s.tick();
    EXPECT_EQ(s.boss().phase.tag, Ph::Bote) << "a rest of 1 lets it strike";
}

TEST(King, ASquareHoldingAPropIsNeverWarned) {
    KingScene s;
    s.bury(7, 5);  // the square reaches the prop at (7, 4)
    s.put(0, 8, 5);
    // The square around (7, 5) covers rows 4 to 6 and so the prop at (7, 4); the plan refuses it
    // although a player is in reach. The ticks below check that the king's own digging keeps to
    // the same rule.
    EXPECT_FALSE(king_plan_rise(s.game, s.boss(), {7, 5}, 80, false));
    for (int i = 0; i < 40; ++i) {
        s.tick();
        EXPECT_NE(s.boss().phase.tag, Ph::Bote);
        // Leaves the loop after the first failure, so that one wrong warning does not repeat the
        // message for the ticks left.
        if (s.boss().phase.tag == Ph::Bote) break;
    }
    EXPECT_EQ(s.count(EventKind::BossWarning), 0u);
}

// The goal (12, 4) is 5 columns and 3 rows from (7, 7), and the king takes the longer way first: 4
// units right, facing Right.
TEST(King, RetreatDigsAwayFromThePlayers) {
    KingScene s;
    s.bury(7, 7);
    s.put(0, 6, 10);
    king_retreat(s.boss()) = KING_RETREAT_TICKS;
    // The farthest centre from the player that keeps a cell off every prop is (12, 4).
    const int32_t x = s.boss().x;
    s.tick();
    EXPECT_EQ(s.boss().x, x + 4);
    EXPECT_EQ(king_retreat(s.boss()), KING_RETREAT_TICKS - 1);
    EXPECT_EQ(s.boss().facing, Direction::Right);
    // The first tick of digging makes the sound at once and loads the counter. The next 83 ticks
    // are silent and the 84th sounds again.
    EXPECT_TRUE(s.has(s.cue(KingCue::Digging, 7, 7)));
    EXPECT_EQ(king_dig_cue(s.boss()), KING_DIG_CUE_TICKS);
    s.game.events.clear();
    s.ticks(KING_DIG_CUE_TICKS - 1);
    EXPECT_EQ(s.count(EventKind::BossCue), 0u);
    s.tick();
    EXPECT_EQ(s.count(EventKind::BossCue), 1u) << "the digging sound every 84 ticks";
}

// Stage 1's cycle is a strike, then the meal.
constexpr uint8_t MEAL_ENTRY = 1;

// Follows one meal from its plan to its end: choosing the prop, digging to a point near it, the
// warning, the bite with the crates it brings down, and the return under the floor.
TEST(King, TheMealEatsThePropAndBringsCratesDown) {
    KingScene s;
    s.at_health(3);
    ASSERT_EQ(s.boss().stage, 1);
    s.bury(7, 7);
    s.put(0, 2, 10);
    s.boss().cycle = MEAL_ENTRY - 1;
    king_plan_next_move(s.game, s.boss(), s.def());
    EXPECT_EQ(s.boss().cycle, MEAL_ENTRY);
    EXPECT_EQ(king_meal(s.boss()), KING_MEAL);
    ASSERT_TRUE(s.boss().point.has_value());
    // From (7, 6) the rising square covers rows 5 to 7. It lies right against the prop in row 4
    // without holding it, which a warned square must never do.
    EXPECT_EQ(*s.boss().point, (CellXY{7, 6})) << "two below the prop at (7, 4), the nearest";
    ASSERT_EQ(s.boss().pieces.size(), 1u);
    // The first two values of the piece are the prop's column and row: this is how the king
    // remembers what it came to eat.
    EXPECT_EQ(s.boss().pieces[0], (BossPiece{7, 4, 0, 0}));
    s.bury(7, 8);
    // Burying set the plan back to a strike, but the point and the piece are still there, so
    // restoring the meal is enough for the king to go on with it.
    king_meal(s.boss()) = KING_MEAL;
    // The limit ends the loop if the king never reaches its point; the check after it then fails
    // instead of the test hanging.
    int guard = 0;
    while (s.boss().phase.tag == Ph::Cava && guard++ < 200) s.tick();
    ASSERT_EQ(s.boss().phase, (BossPhase{Ph::Bote, 80, 80}));
    EXPECT_EQ(s.boss().y, cell_centre(6));
    s.put(0, 8, 2);  // a player beside where crates would fall
    s.game.events.clear();
    s.ticks(80);
    EXPECT_EQ(s.boss().phase, (BossPhase{Ph::Come, 240, 240}));
    // The bite removes the prop, clears the point and sets the retreat in the same tick. The king
    // is exposed once, for the 240 ticks of eating.
    EXPECT_EQ(s.kind({7, 4}), CELL_FLOOR);
    EXPECT_TRUE(s.has(s.cue(KingCue::Ate, 7, 4)));
    EXPECT_EQ(s.count(EventKind::BossExposed), 1u);
    EXPECT_FALSE(s.boss().point.has_value());
    EXPECT_EQ(king_retreat(s.boss()), KING_RETREAT_TICKS);
    int crates = 0;
    // Scans the whole grid, since the landing cells are chosen by the game. The checks hold the
    // rules for them: at most 3 columns and rows from the eaten prop, never next to a player,
    // never on the king, and one to three in all.
    for (int32_t r = 0; r < s.game.height; ++r) {
        for (int32_t c = 0; c < s.game.width; ++c) {
            if (s.kind({c, r}) != CELL_CRATE) continue;
            ++crates;
            EXPECT_LE(std::abs(c - 7), 3);
            EXPECT_LE(std::abs(r - 4), 3);
            EXPECT_FALSE(std::abs(c - 8) <= 1 && std::abs(r - 2) <= 1) << "beside the player";
            EXPECT_FALSE(king().covers_cell(s.boss(), c, r));
        }
    }
    EXPECT_GE(crates, 1);
    EXPECT_LE(crates, 3);
    // Eating, it can be hit; the phase ends on the surface.
    EXPECT_TRUE(king().weak_spot_at(s.boss(), s.def(), 7, 6));
    // Jumps to the last tick of eating. The king then stays 16 ticks on the surface, the same
    // short phase that opens the fight.
    s.boss().phase = {Ph::Come, 1, 240};
    s.tick();
    EXPECT_EQ(s.boss().phase, (BossPhase{Ph::Sobe, 16, 16}));
}

// With twelve crates already standing the meal still eats its prop, but the count must stay at
// twelve.
TEST(King, NoCratesFallWhenTwelveStand) {
    KingScene s;
    s.at_health(3);
    int placed = 0;
    for (int32_t c = 1; c <= 12 && placed < 12; ++c) {
        s.set({c, 11}, Cell::empty_crate());
        ++placed;
    }
    s.put(0, 13, 1);
    s.boss().x = cell_centre(7);
    s.boss().y = cell_centre(6);
    // The meal is set up by hand, without a plan: the piece names the prop and the point is the
    // centre below it. One tick of warning is left, so the next tick bites.
    s.boss().pieces = {BossPiece{7, 4, 0, 0}};
    s.boss().point = CellXY{7, 6};
    s.boss().cells = {};
    king_meal(s.boss()) = KING_MEAL;
    s.boss().phase = {Ph::Bote, 1, 80};
    s.tick();
    EXPECT_EQ(s.boss().phase.tag, Ph::Come);
    EXPECT_EQ(s.kind({7, 4}), CELL_FLOOR);
    int crates = 0;
    for (const Cell c : s.game.cells) crates += c.kind() == CELL_CRATE;
    EXPECT_EQ(crates, 12);
}

// Three runs of one meal: 0 with the prop taken away, and 899 and 900 with the prop in place but
// the king long under the floor.
TEST(King, AMealWhosePropIsGoneOrThatTakesTooLongReplans) {
    for (const uint16_t buried : {uint16_t{0}, uint16_t{899}, uint16_t{900}}) {
        SCOPED_TRACE(buried);
        KingScene s;
        s.at_health(3);
        s.bury(7, 9);
        s.put(0, 2, 10);
        s.boss().cycle = MEAL_ENTRY - 1;
        king_plan_next_move(s.game, s.boss(), s.def());
        ASSERT_EQ(king_meal(s.boss()), KING_MEAL);
        const CellXY prop{s.boss().pieces[0].a, s.boss().pieces[0].b};
        if (buried == 0) s.set(prop, Cell::floor());
        king_buried_ticks(s.boss()) = buried;
        s.tick();
        // The limit is passed, not reached: a king buried for 899 ticks uses its 900th here and
        // keeps the meal, and one that starts at 900 gives it up.
        if (buried == 899) {
            EXPECT_EQ(king_meal(s.boss()), KING_MEAL) << "900 ticks under the floor are allowed";
            continue;
        }
        EXPECT_EQ(king_meal(s.boss()), KING_STRIKE) << "the cycle moved on, to a strike";
        // Dropping the meal steps the cycle from entry 1 to entry 2, a strike, and clears the
        // point and the piece, so nothing of the old meal is left for the next one.
        EXPECT_EQ(s.boss().cycle, MEAL_ENTRY + 1);
        EXPECT_FALSE(s.boss().point.has_value());
        EXPECT_TRUE(s.boss().pieces.empty());
    }
}

// Two ways to leave no meal: each prop is already waiting to fall, or no centre has a square free
// of props.
TEST(King, WithNoPropToEatTheKingStrikes) {
    for (const bool pending : {true, false}) {
        SCOPED_TRACE(pending ? "every prop about to fall" : "every centre next to a prop");
        KingScene s;
        s.at_health(3);
        for (int32_t r = 0; r < s.game.height; ++r) {
            for (int32_t c = 0; c < s.game.width; ++c) {
                if (s.kind({c, r}) != CELL_PROP) continue;
                if (pending) {
                    s.props().hit.push_back({c, r, 50, 0});
                }
            }
        }
        if (!pending) {
            // Every 3 x 3 square holds a cell of even column and row: a prop on each of them.
            for (int32_t r = 2; r < s.game.height - 1; r += 2) {
                for (int32_t c = 2; c < s.game.width - 1; c += 2) s.set({c, r}, Cell::prop());
            }
        }
        s.boss().cycle = MEAL_ENTRY - 1;
        king_plan_next_move(s.game, s.boss(), s.def());
        EXPECT_EQ(king_meal(s.boss()), KING_STRIKE);
        EXPECT_EQ(s.boss().phase, (BossPhase{Ph::Cava}));
        // From entry 0 the plan steps to 1, finds nothing to eat and goes on to 2. An odd entry
        // here would mean it stopped on a meal it cannot have.
        EXPECT_EQ(s.boss().cycle % 2, 0) << "tried the meal, then the strike after it";
    }
}

// Being underground does not protect the king from the ceiling: it loses 2 health, is thrown up
// where it lay and stays crushed for 240 ticks.
TEST(King, AFallingCeilingCrushesTheBuriedKing) {
    KingScene s;
    s.bury(3, 8);  // under the floor beside a prop at (3, 9)
    s.set({3, 9}, Cell::prop());
    s.put(0, 12, 2);
    s.set({2, 7}, Cell::empty_crate());
    const uint8_t health = s.boss().health;
    s.drop_ceiling({3, 9});
    EXPECT_EQ(s.boss().health, health - 2);
    EXPECT_EQ(s.boss().phase, (BossPhase{Ph::Esmagado, 240, 240}));
    EXPECT_FALSE(s.boss().hidden);
    EXPECT_EQ(s.boss().x, cell_centre(3));
    EXPECT_EQ(s.boss().y, cell_centre(8));
    EXPECT_EQ(king_retreat(s.boss()), KING_RETREAT_TICKS);
    EXPECT_TRUE(s.has(s.cue(KingCue::Crushed, 3, 8)));
    // The crate at (2, 7) is under the top left corner of the body that comes up, so it has to
    // break.
    EXPECT_TRUE(s.has(GameEvent::at(EventKind::BlockDestroyed, 2, 7)));
    EXPECT_EQ(s.count(EventKind::BossExposed), 1u);
    EXPECT_EQ(s.boss().facing, Direction::Right);
    // A second ceiling while crushed does not count.
    s.boss().invulnerable = 0;
    // The first fall took the prop away, so it is put back for another ceiling to come down around
    // it.
    s.set({3, 9}, Cell::prop());
    s.game.events.clear();
    s.drop_ceiling({3, 9});
    EXPECT_EQ(s.boss().health, health - 2);
    EXPECT_EQ(s.count(EventKind::BossImmune), 1u);
    // Fire on its body does, and leaves it 40 ticks of the crush.
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 3, 8, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().health, health - 3);
    EXPECT_EQ(s.boss().phase, (BossPhase{Ph::Esmagado, 40, 40}));
}

TEST(King, TheCrushClampsTheBodyAndBreaksWhatLiesUnder) {
    KingScene s;
    s.boss().x = 640;  // the border margin: its centre cell is (2, 2)
    s.boss().y = 600;
    s.boss().hidden = true;
    s.set({3, 3}, Cell::prop());
    // Calls the answer to the damage directly, without taking health. y = 600 lies in row 2 and
    // moves to that row's centre, 2 * 256 + 128 = 640. The body then covers columns and rows 1 to
    // 3, just inside the border.
    king().on_damaged(s.game, s.boss(), s.def(), 1);
    EXPECT_EQ(s.boss().x, cell_centre(2));
    EXPECT_EQ(s.boss().y, cell_centre(2));
    EXPECT_EQ(s.kind({3, 3}), CELL_FLOOR);
    EXPECT_EQ(s.kind({3, 2}), CELL_FLOOR) << "the prop at (3, 2) was under the body too";
}

// A ceiling during the meal takes its 2 health, from 3 to 1, but does not start a crush: the king
// gets 40 ticks on the surface in place of the 200 it had left to eat.
TEST(King, ACeilingWhileItEatsCounts) {
    KingScene s;
    s.at_health(3);
    s.boss().x = cell_centre(3);
    s.boss().y = cell_centre(7);
    s.boss().hidden = false;
    s.boss().phase = {Ph::Come, 200, 240};
    s.set({3, 9}, Cell::prop());
    s.drop_ceiling({3, 9});
    EXPECT_EQ(s.boss().health, 1);
    EXPECT_EQ(s.boss().stage, 2);
    // The new stage has its own cycle, and 255 makes the next plan begin it at entry 0.
    EXPECT_EQ(s.boss().cycle, 255);
    EXPECT_NE(std::ranges::find(s.game.events, GameEvent::boss_stage(2)), s.game.events.end());
    EXPECT_TRUE(s.has(s.cue(KingCue::NewStage, 3, 7)));
    EXPECT_EQ(s.boss().phase, (BossPhase{Ph::Sobe, 40, 40}));
}

TEST(King, ItsIntroAndItsEndAreCued) {
    KingScene s;
    // The cue belongs to one exact tick of the intro, so 115 must pass in silence.
    king().intro_tick(s.game, s.boss(), s.def(), 115);
    EXPECT_TRUE(s.game.events.empty());
    king().intro_tick(s.game, s.boss(), s.def(), KING_INTRO_CUE_TICKS);
    EXPECT_TRUE(s.has(s.cue(KingCue::Intro, 7, 6)));
    // The last ceiling: the king dies where it lay, centred, and says so.
    s.boss().x += 100;
    // Exactly what one ceiling takes, so this fall is the last.
    s.boss().health = 2;
    s.drop_ceiling({7, 4});
    EXPECT_EQ(s.boss().phase.tag, Ph::Morte);
    EXPECT_FALSE(s.boss().hidden);
    EXPECT_EQ(s.boss().x, cell_centre(7));
    EXPECT_TRUE(s.boss().pieces.empty());
    EXPECT_TRUE(s.has(s.cue(KingCue::Defeated, 7, 6)));
    EXPECT_TRUE(s.has(GameEvent::unit(EventKind::BossDied)));
}

// Blasts hurt while the king eats or lies crushed. Ceilings hurt it buried, warning or on the
// surface, but not while it is already crushed and not in the intro.
TEST(King, WhatHurtsItWhere) {
    struct Case {
        const char* what;
        BossPhaseTag tag;
        bool hidden;
        HitKind kind;
        bool hurts;
    };
    const Case cases[] = {
        {"a blast on the buried king", Ph::Cava, true, HIT_BLAST, false},
        {"a ceiling on the buried king", Ph::Cava, true, HIT_LOCATED, true},
        {"a ceiling on the warned square", Ph::Bote, true, HIT_LOCATED, true},
        {"a blast on the surfaced king", Ph::Sobe, false, HIT_BLAST, false},
        {"a ceiling on the surfaced king", Ph::Sobe, false, HIT_LOCATED, true},
        {"a blast on the eating king", Ph::Come, false, HIT_BLAST, true},
        {"a blast on the crushed king", Ph::Esmagado, false, HIT_BLAST, true},
        {"a ceiling on the crushed king", Ph::Esmagado, false, HIT_LOCATED, false},
        {"a ceiling in the intro", Ph::Entrada, false, HIT_LOCATED, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KingScene s;
        s.boss().phase = {c.tag, 100, 240};
        s.boss().hidden = c.hidden;
        // (8, 7) is the bottom right cell of the body, so the phase and the kind of hit decide the
        // answer, not the place.
        EXPECT_EQ(king().hit_test(s.boss(), s.def(), 8, 7, c.kind), c.hurts);
    }
    KingScene s;
    s.boss().phase = {Ph::Esmagado, 100, 240};
    s.boss().hidden = false;
    EXPECT_FALSE(king().hit_test(s.boss(), s.def(), 9, 6, HIT_BLAST)) << "off the body";
}

// This asks where a blast touches the body, not whether it hurts: the buried king gives a cell
// too, though a blast does it no harm there. In the intro and in death there is no cell to hit.
TEST(King, TheBlastCellIsTheFirstBodyCellItTouches) {
    KingScene s;
    s.boss().phase = {Ph::Cava};
    const std::vector<CellXY> bottom_right = {{8, 7}, {9, 7}, {8, 8}};
    EXPECT_EQ(king().blast_hit_cell(s.boss(), bottom_right), (CellXY{8, 7}));
    // (8, 7) comes first in the list, yet (6, 6) is the answer, so the result does not depend on
    // the order in which the blast lists its cells.
    const std::vector<CellXY> two = {{8, 7}, {6, 6}, {7, 8}};
    EXPECT_EQ(king().blast_hit_cell(s.boss(), two), (CellXY{6, 6})) << "the left before";
    const std::vector<CellXY> miss = {{9, 6}, {7, 8}};
    EXPECT_EQ(king().blast_hit_cell(s.boss(), miss), std::nullopt);
    s.boss().phase = {Ph::Entrada, 100};
    EXPECT_EQ(king().blast_hit_cell(s.boss(), bottom_right), std::nullopt);
    s.boss().phase = {Ph::Morte, 100};
    EXPECT_EQ(king().blast_hit_cell(s.boss(), bottom_right), std::nullopt);
}

// Players can walk over the buried king. From the warning on its square blocks them, although the
// king is still marked hidden then, so blocking cannot be read from the hidden flag.
TEST(King, TheBuriedKingBlocksOnlyItsBulgingSquare) {
    KingScene s;
    EXPECT_FALSE(king().blocks_cell(s.boss(), 8, 6)) << "beside the buried king";
    EXPECT_FALSE(king().blocks_cell(s.boss(), 7, 6));
    s.boss().phase = {Ph::Bote, 50, 80};
    EXPECT_TRUE(king().blocks_cell(s.boss(), 8, 6)) << "beside the bulging square";
    EXPECT_TRUE(king().blocks_cell(s.boss(), 6, 5));
    EXPECT_FALSE(king().blocks_cell(s.boss(), 9, 6));
    s.boss().phase = {Ph::Sobe, 50, 120};
    s.boss().hidden = false;
    EXPECT_TRUE(king().blocks_cell(s.boss(), 8, 7));
    EXPECT_FALSE(king().blocks_cell(s.boss(), 7, 8 + 1));
}

TEST(King, BotsAimAtTheBodyOnlyWhileItLastsAndAtPropsAheadOfIt) {
    KingScene s;
    s.boss().hidden = false;
    const std::vector<CellXY> on_body = {{8, 6}, {9, 6}};
    // Bots are sent to the body while more than 165 ticks of the opening are left: 166 gives the
    // nine body cells and the bonus, 165 gives nothing.
    for (const uint16_t left : {uint16_t{166}, uint16_t{165}}) {
        for (const BossPhaseTag tag : {Ph::Esmagado, Ph::Come}) {
            s.boss().phase = {tag, left, 240};
            std::vector<CellXY> cells;
            king().add_attack_cells(s.game, s.boss(), cells);
            EXPECT_EQ(cells.size(), left > 165 ? 9u : 0u);
            EXPECT_EQ(king().bot_attack_bonus(s.game, s.boss(), s.def(), on_body),
                      left > 165 ? 240 : 0);
        }
    }
    // Digging towards the player beside the prop at (7, 4): a blast on that prop scores.
    s.bury(7, 7);
    // The player draws the king up towards the prop, which makes a blast on it worth 260 even
    // though the king is not there yet. The prop at (11, 9) is off its way and scores nothing.
    s.put(0, 6, 4);
    const std::vector<CellXY> prop = {{7, 4}, {7, 5}};
    EXPECT_EQ(king().bot_attack_bonus(s.game, s.boss(), s.def(), prop), 260);
    const std::vector<CellXY> far_prop = {{11, 9}};
    EXPECT_EQ(king().bot_attack_bonus(s.game, s.boss(), s.def(), far_prop), 0);
    s.props().hit.push_back({7, 4, 40, 0});
    EXPECT_EQ(king().bot_attack_bonus(s.game, s.boss(), s.def(), prop), 0) << "already falling";
    s.props().hit.clear();
    // Long on the surface, its reach is two cells but it stays where it is.
    s.boss().hidden = false;
    s.boss().y = cell_centre(6);
    // On the surface the king no longer digs towards the player, so distance decides: from row 6
    // the prop in row 4 is two cells away and scores, from row 7 it is three away and does not.
    s.boss().phase = {Ph::Sobe, 160, 160};
    EXPECT_EQ(king().bot_attack_bonus(s.game, s.boss(), s.def(), prop), 260);
    s.boss().y = cell_centre(7);
    EXPECT_EQ(king().bot_attack_bonus(s.game, s.boss(), s.def(), prop), 0);
    s.boss().phase = {Ph::Esmagado, 100, 240};
    EXPECT_EQ(king().bot_attack_bonus(s.game, s.boss(), s.def(), prop), 0);
}

// The pilot's seed and the most steps it gets to win.
constexpr uint64_t CUPIM_REI_PILOT_SEED = 11;

// Plays the pilot again with the fixed seed and compares its inputs with the stored tape, so a
// change in the pilot or the rules that alters them fails here.
TEST(KingFight, ThePilotsTapeIsTheOneCommitted) {
    testing::expect_pilot_records_committed_tape("cupim-rei", testing::cupim_rei_pilot(),
                                                 CUPIM_REI_PILOT_SEED);
}

TEST(KingFight, TheTapeBeatsTheKing) {
    const auto replay = testing::replay_committed_boss_tape("cupim-rei");
    ASSERT_TRUE(replay.has_value());
    const testing::BossReplay& r = *replay;
    // Out of the intro it shows itself 16 ticks, then digs, then warns its first strike.
    ASSERT_GE(r.phases.size(), 4u);
    EXPECT_EQ(r.phases[1], (BossPhase{Ph::Sobe, 16, 16}));
    EXPECT_EQ(r.phases[2], (BossPhase{Ph::Cava}));
    EXPECT_EQ(r.phases[3], (BossPhase{Ph::Bote, 80, 80}));
    EXPECT_EQ(r.health_at_stage, (std::vector<uint8_t>{100, 50, 16}));
    // A prop the pilot brought down crushed it.
    EXPECT_GE(std::ranges::count(r.phases, BossPhase{Ph::Esmagado, 240, 240}), 1);
    // The king strikes in stage 0 and also eats from stage 1.
    bool struck_in_stage_0 = false;
    bool ate = false;
    uint8_t stage = 0;
    // The events are read in order and the stage is carried along, so a warning counts for stage 0
    // if it comes before the first change of stage.
    for (const GameEvent& e : r.events) {
        if (e.kind == EventKind::BossStage) stage = e.stage();
        if (e == GameEvent::unit(EventKind::BossWarning) && stage == 0) struck_in_stage_0 = true;
        // The cue's number has a meaning only for its own boss, so the boss is checked before the
        // number is compared.
        if (e.kind == EventKind::BossCue && e.brain() == BossKind::CupimRei &&
            e.cue() == static_cast<uint8_t>(KingCue::Ate)) {
            ate = true;
            EXPECT_GE(stage, 1);
        }
    }
    EXPECT_TRUE(struck_in_stage_0);
    EXPECT_TRUE(ate);
    // The two hashes pin the end state and the full run of events, so a change in the rules that
    // moves either one shows up here even if the king still loses.
    EXPECT_EQ(testing::state_hash(r.end), 0xc977c5e4bc02a222u);
    EXPECT_EQ(testing::events_hash(r.events), 0x077f278f88960321u);
}

// No prop stands by the bottom corners the respawned players gather in, so the king can warn a
// square over wherever they come back: idle players are struck by it alone until they lose.
TEST(KingFight, FourIdlePlayersOnHardAreStruckWhereverTheyComeBack) {
    const testing::IdleRun run = testing::idle_fight("cupim-rei", Difficulty::Hard, 4, 3, 60'000);
    EXPECT_EQ(run.outcome, LevelOutcome::Failed);
    std::vector<DeathCauseKind> causes;
    for (const GameEvent& e : run.events) {
        if (e.kind == EventKind::PlayerDied) causes.push_back(e.cause().kind);
    }
    // At least four deaths are required, since the comparison below would also hold for an empty
    // list.
    EXPECT_GE(causes.size(), 4u);
    EXPECT_EQ(std::ranges::count(causes, DeathCauseKind::BossMove),
              static_cast<std::ptrdiff_t>(causes.size()));
}

TEST(KingFight, FourBotsKeepMoving) {
    const testing::BotFight run =
        testing::watch_bots("cupim-rei", 5, testing::bot_watch_ticks(), 600);
    // Comparing with an empty list, and not just its size, prints the stalls themselves when the
    // test fails.
    EXPECT_EQ(run.stalls, std::vector<std::string>{});
}

}  // namespace
}  // namespace dunavrel_core
