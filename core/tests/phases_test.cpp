// The phase machine: countdown, settling, round over, overtime, ending, pause and quitting.
#include <gtest/gtest.h>

#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"

using namespace dunavrel_core;
using dunavrel_core::testing::finish_countdown;
using dunavrel_core::testing::make_match;
using dunavrel_core::testing::TestMatch;

namespace {

// Steps once and gives the step's events (taking them out, as a caller does).
std::vector<GameEvent> step(GameState& g) {
    step_match(g);
    std::vector<GameEvent> out = std::move(g.events);
    // A vector that has been moved from holds unspecified contents, so it is cleared before the
    // match goes on.
    g.events.clear();
    return out;
}

// Steps n times; gives every event.
std::vector<GameEvent> step_n(GameState& g, int n) {
    std::vector<GameEvent> all;
    for (int i = 0; i < n; ++i) {
        auto ev = step(g);
        all.insert(all.end(), ev.begin(), ev.end());
    }
    return all;
}

int count_kind(const std::vector<GameEvent>& evs, EventKind k) {
    int n = 0;
    for (const auto& e : evs) n += e.kind == k ? 1 : 0;
    return n;
}

// Kills between steps, so the phase machine notices only on the next step. The events are dropped
// so that later checks see just what stepping produces.
void kill(GameState& g, uint8_t slot) {
    kill_player(g, slot, DeathCause{DeathCauseKind::Wall, 0});
    g.events.clear();
}

// Gives a match already in play. The round start event is thrown away, so a test that expects an
// empty list is not upset by it.
GameState playing_match(TestMatch m) {
    GameState g = make_match(m);
    finish_countdown(g);
    g.events.clear();
    return g;
}

}  // namespace

// A countdown of 180 means 179 silent steps and then the one that starts play. That last step is
// not a tick of play yet: steps reads 180 while tick is still 0.
TEST(MatchPhases, FreshMatchStartsPlayOnThe180thStep) {
    GameState g = make_match({});
    ASSERT_EQ(g.phase, MatchPhase::countdown(180));
    ASSERT_EQ(g.round, 1);
    for (int i = 1; i < 180; ++i) {
        EXPECT_TRUE(step(g).empty()) << "step " << i;
        EXPECT_EQ(g.phase.tag, MatchPhaseTag::Countdown);
    }
    const auto ev = step(g);
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0], GameEvent::round_start(1));
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing);
    EXPECT_EQ(g.tick, 0u);
    EXPECT_EQ(g.steps, 180u);
    step(g);
    EXPECT_EQ(g.tick, 1u);
}

// Without the copy, a key held down through the countdown would look like a fresh press on the
// first tick of play.
TEST(MatchPhases, CountdownCopiesInputs) {
    GameState g = make_match({});
    g.players[0].input = INPUT_LEFT | INPUT_ACTION;
    step(g);
    EXPECT_EQ(g.players[0].prev_input, INPUT_LEFT | INPUT_ACTION);
}

TEST(MatchPhases, ClassicSurvivorWinsAfterSettlingThenNextRound) {
    TestMatch m;
    m.rules.wins_to_match = 2;
    GameState g = playing_match(m);
    kill(g, 1);
    // This step notices the death and begins the settling time. No event marks it.
    auto ev = step(g);
    EXPECT_TRUE(ev.empty());
    ASSERT_EQ(g.phase, MatchPhase::settling(120));
    const uint32_t tick_at_settle = g.tick;

    // Settling lasts 120 steps: 119 pass in silence and the next one names the winner.
    ev = step_n(g, 119);
    EXPECT_TRUE(ev.empty());
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Settling);
    ev = step(g);
    EXPECT_EQ(g.tick, tick_at_settle + 120) << "every settling step is a tick of play";
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0], GameEvent::round_over(OptSlot::some(0)));
    EXPECT_EQ(g.phase, MatchPhase::round_over(180, OptSlot::some(0)));
    EXPECT_EQ(g.players[0].wins, 1);

    ev = step_n(g, 179);
    EXPECT_TRUE(ev.empty());
    // The 1 is the step that noticed the death. Together with the 120 of settling and 179 of the
    // round over, the count stands at 300.
    EXPECT_EQ(g.players[1].dead_ticks, 1 + 120 + 179) << "every tick of play and of the round over";
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::RoundOver);
    // The 180th step of the round over starts round 2 at once: the dead return and tick goes back
    // to 0.
    step(g);
    EXPECT_EQ(g.round, 2);
    EXPECT_EQ(g.phase, MatchPhase::countdown(180));
    EXPECT_TRUE(g.players[1].alive);
    EXPECT_EQ(g.players[0].wins, 1) << "wins survive the round start";
    EXPECT_EQ(g.tick, 0u);

    // Second win takes the match.
    finish_countdown(g);
    g.events.clear();
    kill(g, 1);
    // One step to notice the death, 120 to settle and 180 of round over. With two wins reached,
    // the match ends where the next countdown would have begun, so the last win still gets its
    // full round over.
    ev = step_n(g, 1 + 120 + 180);
    EXPECT_EQ(g.phase, MatchPhase::match_over(OptSlot::some(0)));
    EXPECT_EQ(count_kind(ev, EventKind::MatchOver), 1);
    EXPECT_EQ(ev.back(), GameEvent::match_over(OptSlot::some(0)));
}

TEST(MatchPhases, ClassicLateDeathDuringSettlingIsADraw) {
    GameState g = playing_match({});
    kill(g, 1);
    step(g);
    step_n(g, 50);
    // Fifty settling steps are gone and 70 remain. The second death does not restart the count,
    // and the result is taken from who is alive when it runs out.
    kill(g, 0);
    const auto ev = step_n(g, 70);
    EXPECT_EQ(g.phase, MatchPhase::round_over(180, OptSlot::none()));
    EXPECT_EQ(ev.back(), GameEvent::round_over(OptSlot::none()));
    EXPECT_EQ(g.players[0].wins, 0);
    EXPECT_EQ(g.players[1].wins, 0);
}

// Reaching the limit ends a classic round as a draw with no settling time, unless sudden death is
// on, in which case play goes on.
TEST(MatchPhases, ClassicTimeLimit) {
    struct Case {
        const char* name;
        uint8_t players;
        bool sudden_death;
        bool round_ends;
    };
    for (const Case c : {Case{"two alive, no sudden death", 2, false, true},
                         Case{"one slot, no sudden death", 1, false, true},
                         Case{"two alive, sudden death on", 2, true, false}}) {
        TestMatch m;
        m.players = c.players;
        m.rules.sudden_death = c.sudden_death;
        GameState g = playing_match(m);
        // Away from the border, where sudden death's first walls fall.
        for (PlayerState& p : g.players) {
            p.x = cell_centre(7);
            p.y = cell_centre(static_cast<int32_t>(5 + p.slot));
        }
        const uint32_t limit = g.time_limit_ticks();
        // The first step brings the clock to limit - 1, where play must continue; the second
        // reaches the limit itself. This pins the end to the exact tick.
        g.tick = limit - 2;
        EXPECT_TRUE(step(g).empty()) << c.name;
        EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing) << c.name;
        const auto ev = step(g);
        if (c.round_ends) {
            EXPECT_EQ(g.phase, MatchPhase::round_over(180, OptSlot::none())) << c.name;
            ASSERT_EQ(ev.size(), 1u) << c.name;
            EXPECT_EQ(ev[0], GameEvent::round_over(OptSlot::none())) << c.name;
            // A draw has no winner but still leads to the next round after the usual 180 steps.
            step_n(g, 180);
            EXPECT_EQ(g.round, 2) << c.name;
            EXPECT_EQ(g.phase.tag, MatchPhaseTag::Countdown) << c.name;
        } else {
            EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing) << c.name;
            // Well past the limit, a match with sudden death must still not end by time.
            step_n(g, 300);
            EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing) << c.name;
        }
    }
}

// With a single player, one alive is the normal state and must not count as a last survivor. Only
// when nobody is left does the round settle.
TEST(MatchPhases, OneSlotClassicDoesNotEndWhileAlive) {
    TestMatch m;
    m.players = 1;
    GameState g = playing_match(m);
    step_n(g, 1000);
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing);
    kill(g, 0);
    step(g);
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Settling) << "nobody alive settles";
}

TEST(MatchPhases, DeathmatchOvertimeAndTimeUp) {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    m.players = 3;
    GameState g = playing_match(m);
    const uint32_t limit = g.time_limit_ticks();
    // A reference into g, so the change to points[1] further down acts on the running match.
    auto& points = std::get<DeathmatchState>(g.mode_state).points;
    points = {2, 2, 1, 0};

    // The next step reaches the limit. Slots 0 and 1 share the lead with 2 points each, so it
    // brings overtime instead of an end.
    g.tick = limit - 1;
    auto ev = step(g);
    ASSERT_EQ(g.phase, MatchPhase::overtime());
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].kind, EventKind::Overtime);

    step_n(g, 100);
    EXPECT_EQ(g.phase, MatchPhase::overtime()) << "a tie plays on";
    // Breaking the tie ends overtime on the very next step, and slot 1 is kept as the winner
    // through the Ending phase.
    points[1] = 3;
    ev = step(g);
    EXPECT_EQ(g.phase, MatchPhase::ending(150, OptSlot::some(1)));
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].kind, EventKind::TimeUp);

    ev = step_n(g, 149);
    EXPECT_TRUE(ev.empty());
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Ending);
    ev = step(g);
    EXPECT_EQ(g.phase, MatchPhase::match_over(OptSlot::some(1)));
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0], GameEvent::match_over(OptSlot::some(1)));
    const GameState frozen = g;
    EXPECT_TRUE(step_n(g, 10).empty());
    // The step count still runs after the match is over, so it is made equal before the whole
    // states are compared.
    g.steps = frozen.steps;
    EXPECT_EQ(g, frozen) << "MatchOver changes nothing but the step count";
}

// Nobody scores, so the tie lasts. Overtime is bounded at 3,600 ticks past the limit, after which
// the match ends with no winner.
TEST(MatchPhases, DeathmatchTieEndsWithoutWinnerAtTheOvertimeBound) {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    GameState g = playing_match(m);
    const uint32_t limit = g.time_limit_ticks();
    g.tick = limit - 1;
    step(g);
    ASSERT_EQ(g.phase.tag, MatchPhaseTag::Overtime);
    // One step gives limit + 3599, still overtime; the next gives limit + 3600 and ends it.
    g.tick = limit + 3598;
    step(g);
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Overtime);
    const auto ev = step(g);
    EXPECT_EQ(g.tick, limit + 3600);
    EXPECT_EQ(g.phase, MatchPhase::ending(150, OptSlot::none()));
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].kind, EventKind::TimeUp);
}

TEST(MatchPhases, SingleLeaderAtTheLimitTakesTimeUpDirectly) {
    TestMatch m;
    m.mode = Mode::GoldRush;
    GameState g = playing_match(m);
    // Only one entry holds the top value, so the limit leads straight to the Ending phase without
    // overtime.
    std::get<GoldRushState>(g.mode_state).banked = {0, 7, 0, 0};
    g.tick = g.time_limit_ticks() - 1;
    step(g);
    EXPECT_EQ(g.phase, MatchPhase::ending(150, OptSlot::some(1)));
}

TEST(MatchPhases, PaintTimeUpWithOrWithoutWinner) {
    struct Case {
        std::array<uint16_t, 4> counts;
        OptSlot winner;
    };
    for (const Case c :
         {Case{{10, 10, 0, 0}, OptSlot::none()}, Case{{3, 9, 0, 0}, OptSlot::some(1)}}) {
        TestMatch m;
        m.mode = Mode::Paint;
        GameState g = playing_match(m);
        // Only the counts are set, with no cell painted to match, because the result at time up is
        // read from the counts.
        std::get<PaintState>(g.mode_state).painted_count = c.counts;
        g.tick = g.time_limit_ticks() - 1;
        const auto ev = step(g);
        EXPECT_EQ(g.phase, MatchPhase::ending(150, c.winner));
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].kind, EventKind::TimeUp) << "paint has no overtime";
    }
}

TEST(MatchPhases, BattleRoyaleTeammatesLastStandingSettleAndNameTheAliveFirst) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 4;
    m.rules.team_size = 2;
    GameState g = playing_match(m);
    auto& br = std::get<BattleRoyaleState>(g.mode_state);
    // Team 0 (slots 0-1) is wiped out; team 1 has both members alive.
    kill(g, 0);
    kill(g, 1);
    // The elimination records are written by hand to fix the order in which team 0 went out: slot
    // 0 at tick 10, slot 1 at tick 20.
    br.eliminations[0] = {1, 10};
    br.eliminations[1] = {1, 20};
    g.players[2].kills = 0;
    g.players[3].kills = 2;
    // Two players are alive but on one team, which is enough to settle: battle royale counts teams
    // still in, not players.
    step(g);
    ASSERT_EQ(g.phase, MatchPhase::settling(120));
    kill(g, 3);  // a teammate falls during settling
    br.eliminations[3] = {1, g.tick};
    // When settling ends, battle royale goes straight to match over, with no round over and no
    // second round.
    const auto ev = step_n(g, 120);
    // Team 1 still has slot 2 in, so it places first; slot 3 has more kills and sorts first,
    // but the winner is the first first-placed player who is alive.
    EXPECT_EQ(g.phase, MatchPhase::match_over(OptSlot::some(2)));
    EXPECT_EQ(ev.back(), GameEvent::match_over(OptSlot::some(2)));
}

// Passing the round time means nothing in this mode; what ends play is having a single side left.
TEST(MatchPhases, BattleRoyaleRoundTimeDoesNotEndTheRound) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 3;
    GameState g = playing_match(m);
    g.tick = g.time_limit_ticks() + 10;
    step_n(g, 10);
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing);
    kill(g, 0);
    step(g);
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing) << "two players still in";
    kill(g, 1);
    step(g);
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::Settling);
}

// The step that finds an outcome in the level state ends play: a win names slot 0 as the winner, a
// failure names nobody.
TEST(MatchPhases, CampaignOutcomeEndsTheLevel) {
    struct Case {
        LevelOutcome outcome;
        EventKind event;
        OptSlot winner;
    };
    for (const Case c : {Case{LevelOutcome::Won, EventKind::LevelCleared, OptSlot::some(0)},
                         Case{LevelOutcome::Failed, EventKind::LevelFailed, OptSlot::none()}}) {
        TestMatch m;
        m.mode = Mode::Campaign;
        m.players = 2;
        GameState g = playing_match(m);
        g.players[0].moved = true;
        step_n(g, 30);
        EXPECT_EQ(g.phase.tag, MatchPhaseTag::Playing);
        std::get<LevelState>(g.mode_state).outcome = c.outcome;
        // Raised just before the deciding step, which must leave the flag down for both players as
        // the Ending phase begins.
        g.players[1].moved = true;
        auto ev = step(g);
        EXPECT_EQ(g.phase, MatchPhase::ending(150, c.winner));
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0].kind, c.event);
        EXPECT_FALSE(g.players[0].moved);
        EXPECT_FALSE(g.players[1].moved);
        // The winner set at the start of the Ending phase is carried unchanged into match over,
        // 150 steps later.
        ev = step_n(g, 150);
        EXPECT_EQ(g.phase, MatchPhase::match_over(c.winner));
        EXPECT_EQ(ev.back(), GameEvent::match_over(c.winner));
    }
}

// A pause is taken only while play is running or about to, and only when the match is not paused
// yet. A refusal must leave the state as it was.
TEST(MatchPause, AllowedOnlyInPlayPhasesAndOnce) {
    struct Case {
        const char* name;
        MatchPhase phase;
        bool allowed;
    };
    const Case cases[] = {
        {"countdown", MatchPhase::countdown(50), true},
        {"playing", MatchPhase::playing(), true},
        {"overtime", MatchPhase::overtime(), true},
        {"settling", MatchPhase::settling(40), true},
        {"ending", MatchPhase::ending(100, OptSlot::none()), false},
        {"round over", MatchPhase::round_over(100, OptSlot::none()), false},
        {"match over", MatchPhase::match_over(OptSlot::none()), false},
    };
    for (const Case& c : cases) {
        GameState g = make_match({});
        g.phase = c.phase;
        // A copy of the full state, so a refused pause is shown to change nothing, the event list
        // included.
        const GameState before = g;
        EXPECT_EQ(pause_match(g, 1), c.allowed) << c.name;
        if (c.allowed) {
            EXPECT_TRUE(g.paused) << c.name;
            EXPECT_EQ(g.paused_by, 1) << c.name;
            ASSERT_EQ(g.events.size(), 1u) << c.name;
            EXPECT_EQ(g.events[0], GameEvent::of_player(EventKind::Paused, 1)) << c.name;
            // The other player cannot pause a match that is already paused, and no second event is
            // queued.
            EXPECT_FALSE(pause_match(g, 0)) << c.name << ": second pause";
            EXPECT_EQ(g.events.size(), 1u) << c.name;
        } else {
            EXPECT_EQ(g, before) << c.name;
        }
    }
    GameState g = make_match({});
    EXPECT_FALSE(pause_match(g, 2)) << "a slot that does not exist";
    EXPECT_FALSE(g.paused);
}

TEST(MatchPause, ResumeAndPausedSteps) {
    GameState g = playing_match({});
    // Resuming a match that is not paused gives no slot and queues no event.
    EXPECT_EQ(resume_match(g), std::nullopt);
    EXPECT_TRUE(g.events.empty());

    ASSERT_TRUE(pause_match(g, 1));
    g.events.clear();
    const uint32_t steps = g.steps;
    const uint32_t tick = g.tick;
    g.players[0].input = INPUT_UP;
    // A paused step still copies the input but moves neither steps nor tick. A key pressed during
    // the pause is then not taken for a new press afterwards.
    step(g);
    EXPECT_EQ(g.players[0].prev_input, INPUT_UP) << "no input edge is lost while paused";
    EXPECT_EQ(g.steps, steps);
    EXPECT_EQ(g.tick, tick);

    // Gives back the slot of the player who paused, not of whoever resumes.
    EXPECT_EQ(resume_match(g), std::optional<uint8_t>(1));
    ASSERT_EQ(g.events.size(), 1u);
    EXPECT_EQ(g.events[0], GameEvent::of_player(EventKind::Resumed, 1));
    EXPECT_FALSE(g.paused);
}

// Quitting takes effect at once, without a step: the player is dead and not merely downed, so
// there is nobody left to revive.
TEST(MatchQuit, KillsWithQuitOnlyInPlayPhases) {
    GameState g = playing_match({});
    player_quits(g, 1);
    EXPECT_FALSE(g.players[1].alive);
    EXPECT_FALSE(g.players[1].downed());
    ASSERT_EQ(g.events.size(), 1u);
    EXPECT_EQ(g.events[0], GameEvent::player_died(1, DeathCause{DeathCauseKind::Quit, 0}));

    g.events.clear();
    // Taken after the first quit, so the two calls that follow have to be without effect on the
    // state, events included.
    const GameState before = g;
    player_quits(g, 1);  // already dead
    player_quits(g, 7);  // no such slot
    EXPECT_EQ(g, before);

    GameState r = playing_match({});
    // A quit between rounds kills nobody, since play is not running.
    r.phase = MatchPhase::round_over(10, OptSlot::none());
    const GameState r_before = r;
    player_quits(r, 0);
    EXPECT_EQ(r, r_before);
}

TEST(MatchSuddenDeath, StartsAtTheLimitWhereTheModeHasIt) {
    struct Case {
        const char* name;
        Mode mode;
        bool rule;
        bool started;
    };
    for (const Case c : {Case{"classic", Mode::Classic, true, true},
                         Case{"classic rule off", Mode::Classic, false, false},
                         Case{"deathmatch", Mode::Deathmatch, true, false},
                         Case{"paint", Mode::Paint, true, false},
                         Case{"gold rush", Mode::GoldRush, true, false}}) {
        TestMatch m;
        m.mode = c.mode;
        m.rules.sudden_death = c.rule;
        GameState g = make_match(m);
        // The clock is set directly and no step is run: sudden_death_started works from the state
        // it is given. One tick before the limit it must say no in each mode, and at the limit
        // only classic with the rule on says yes.
        g.tick = g.time_limit_ticks() - 1;
        EXPECT_FALSE(sudden_death_started(g)) << c.name;
        g.tick += 1;
        EXPECT_EQ(sudden_death_started(g), c.started) << c.name;
    }
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.rules.sudden_death = true;
    GameState g = make_match(m);
    auto& br = std::get<BattleRoyaleState>(g.mode_state);
    // An empty list brings out the fixed start at tick 3,000, which needs no zone phase.
    br.zone_phases.clear();
    g.tick = 2999;
    EXPECT_FALSE(sudden_death_started(g));
    g.tick = 3000;
    EXPECT_TRUE(sudden_death_started(g)) << "no zone phase: 3,000 ticks";
    // Once a phase is listed, the start depends on the zone and the fixed 3,000 no longer holds:
    // the same tick now gives false, and 8,000 gives true.
    br.zone_phases.push_back(ZonePhase{0, 100, 200, 5000, 600, 10});
    EXPECT_FALSE(sudden_death_started(g));
    g.tick = 8000;
    EXPECT_TRUE(sudden_death_started(g));
}
