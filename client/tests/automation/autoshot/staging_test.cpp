// The staging of match shots: the fast-forward to the target tick and the moments, each just
// inside and just outside its window on a hand-built state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/tests/support/playing_game.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/enemy_scene.hpp"
#include "core/tests/support/trick_arena.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::autoshot {
namespace {

namespace core = dunavrel_core;
using core::BossPhaseTag;
using core::EnemyState;

// A classic match in play under the mode's own rules (a round long enough to reach the shot).
core::GameState classic_in_play() {
    // The fixture supplies the players and grid; its rules are then replaced by those a default
    // setup gives the mode, and its events are dropped, so that an event seen later can only come
    // from the staging under test.
    core::GameState game = testing::playing_game(core::Mode::Classic);
    game.rules = session::rules_for_mode(session::MatchSetup{}, core::Mode::Classic);
    game.events.clear();
    return game;
}

// The target tick is 400 less the 60 left to the shot, so 340. Eight frames of 40 reach 320, the
// ninth runs only the 20 still missing, and the last three find nothing to do, which shows that
// the fast-forward neither overshoots nor starts again.
TEST(AutoshotStaging, StepsToTick340AtFortyAFrameWithoutAMoment) {
    core::GameState game = classic_in_play();
    Autoshot shot;  // tick 400, seat state 2: the shot's own frames take the last 60 ticks
    std::vector<std::uint32_t> ticks;
    for (int frame = 0; frame < 12; ++frame) {
        stage_match(shot, {}, game);
        ticks.push_back(game.tick);
        // The 40 ticks run inside one call must leave no events behind in the match, so this is
        // checked after each frame and not just at the end.
        EXPECT_TRUE(game.events.empty());
    }
    EXPECT_EQ(ticks, (std::vector<std::uint32_t>{40, 80, 120, 160, 200, 240, 280, 320, 340, 340,
                                                 340, 340}));
    // The countdown and a real-time run are left to run at their own pace.
    for (const bool countdown : {true, false}) {
        // The two passes test one switch each: first the countdown alone, then real time alone.
        // Either must be enough by itself to keep the tick at 0.
        core::GameState g = classic_in_play();
        Autoshot s;
        s.countdown = countdown;
        ShotSwitches realtime;
        realtime.realtime = !countdown;
        stage_match(s, realtime, g);
        EXPECT_EQ(g.tick, 0u) << countdown;
    }
}

TEST(AutoshotStaging, TimeupAimsAtTheRoundsEnd) {
    core::GameState game = testing::playing_game(core::Mode::Classic);
    // The round runs at 60 ticks a second, so 90 seconds end at tick 90 * 60 = 5400. With the flag
    // off again the same match aims at the shot's own tick, 400, and the round's length plays no
    // part.
    game.rules.time_secs = 90;
    Autoshot shot;
    shot.timeup = true;
    EXPECT_EQ(staging_target(shot, game), 5400u);
    shot.timeup = false;
    EXPECT_EQ(staging_target(shot, game), 400u);
}

// The state going from 0 to 1 is what makes the touch-up happen once: 0 means still to do, and the
// call itself marks it done.
TEST(AutoshotStaging, TheOneTimeTouchUpOpensItemCratesAndGivesTheLoadout) {
    core::GameState game = testing::playing_game(core::Mode::Classic);
    // The item's kind has to survive the opening: a crate holding kind 2 becomes a loose item cell
    // of value 2. The empty crate beside it is the counterexample, since it has nothing to show
    // and must stay closed.
    const auto item = core::Cell::crate_with_item(core::ItemKind{2});
    game.cells[core::cell_index(1, 1, game.width)] = item;
    game.cells[core::cell_index(2, 1, game.width)] = core::Cell::empty_crate();
    Autoshot shot;
    shot.items_state = 0;
    // With no ticks run, the cells and the players' values compared below are exactly what the
    // touch-up wrote, not what play made of them.
    shot.countdown = true;  // no stepping
    stage_match(shot, {}, game);
    EXPECT_EQ(shot.items_state, 1);
    EXPECT_EQ(game.cell_at(1, 1), core::Cell::make(core::CELL_ITEM, 2));
    EXPECT_EQ(game.cell_at(2, 1), core::Cell::empty_crate());
    // The loadout goes to the whole table, not just to the player the picture is centred on.
    for (const core::PlayerState& p : game.players) {
        EXPECT_EQ(p.kick, 1);
        EXPECT_EQ(p.bombs, 3);
        EXPECT_EQ(p.fire, 3);
        EXPECT_EQ(p.boots, 1);
    }
}

// The results of a ranked-result shot show the rank panel only for a ranked room's match: the
// match fast-forwarded to its end is seated as one, and a match still in play is left local.
TEST(AutoshotStaging, AMatchStagedToItsEndIsSeatedAsTheShotsRoom) {
    // Seat state 1 gives a ranked room and 0 one paused by the server, both only once the match is
    // over. State 2 stays local even at the end, and the last row shows that state 1 alone does
    // not seat a match still in play.
    const struct {
        std::uint8_t seat_state;
        bool over;
        bool seated;
    } cases[] = {{1, true, true}, {0, true, true}, {2, true, false}, {1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "seat state " << int{c.seat_state} << " over " << c.over);
        // A fresh world for each case keeps a seat given in one case from being found in the next.
        dunavrel_engine::World world;
        Autoshot shot;
        shot.results = true;
        shot.seat_state = c.seat_state;
        world.insert_resource(shot);
        core::GameState game = classic_in_play();
        // The end is written straight into the phase, so the case does not depend on how a round
        // would be won or how long it takes.
        if (c.over) game.phase.tag = core::MatchPhaseTag::MatchOver;
        // The match goes in with no online part, so one found afterwards was put there by the
        // system.
        world.insert_resource(session::Match{game, {0}, std::nullopt});
        // This asserts that the system ran at all; otherwise the cases that expect no seat would
        // pass without testing anything.
        ASSERT_TRUE(world.run_system_cached<&stage_match_shot>().has_value());
        const auto& online = world.resource<session::Match>().online;
        ASSERT_EQ(online.has_value(), c.seated);
        // The absence has just been asserted, and the checks below read through the optional,
        // which must not be done when it is empty.
        if (!c.seated) continue;
        // Both flags are compared with the seat state in both seated cases, so setting the two
        // together, or swapping them, fails.
        EXPECT_EQ(online->ranked, c.seat_state == 1);
        EXPECT_EQ(online->server_pause, c.seat_state == 0);
        EXPECT_FALSE(online->found_from_room);
        EXPECT_EQ(online->seat, 0);
        EXPECT_EQ(online->names,
                  (std::vector<std::optional<std::string>>{"Ivo", "Tito", "Nara", "Visitante"}));
        ASSERT_EQ(online->looks.size(), 4u);
        // A set keeps one copy of each value, so four entries mean that no two seats share a
        // celebration. A missing one counts as the empty text, so two missing ones would fail as
        // well.
        std::set<std::string> celebrations;
        for (const auto& looks : online->looks) celebrations.insert(looks.celebration.value_or(""));
        EXPECT_EQ(celebrations.size(), 4u);
        EXPECT_EQ(online->looks[0].skin, "caramelo");
        EXPECT_EQ(online->looks[2].skin, "saci");
        ASSERT_EQ(online->ranks.size(), 4u);
        // The three seats checked cover the forms a badge takes: a rating with its second value, a
        // rating without one, and no badge at all for the fourth seat.
        EXPECT_EQ(online->ranks[0], (dunavrel_protocol::RankBadge{1874, 3}));
        EXPECT_EQ(online->ranks[2], (dunavrel_protocol::RankBadge{130, std::nullopt}));
        EXPECT_FALSE(online->ranks[3]);
    }
    // One seat a player, whatever the match's size.
    EXPECT_EQ(shot_seat(1, 2)->names.size(), 2u);
    // The lists follow the player count even past the four named seats: with six players the sixth
    // still has a look, but its name is left empty.
    EXPECT_EQ(shot_seat(1, 6)->looks.size(), 6u);
    EXPECT_FALSE(shot_seat(1, 6)->names[5]);
}

// The requested point, column 3 and row -2, lies above the grid on purpose: the search has to
// start from outside and still end on a floor cell inside.
TEST(AutoshotStaging, TheAtMomentFindsTheNearestFreeCellInsideTheGrid) {
    core::GameState game = testing::playing_game(core::Mode::Classic);
    Autoshot shot;
    shot.moment = parse_shot_moment("at:3,-2");
    // A target tick of 0 leaves nothing to fast-forward, so a single call is enough to carry out
    // the moment.
    shot.tick = 0;
    ASSERT_TRUE(stage_match(shot, {}, game));
    const core::PlayerState& p = game.players[0];
    // Positions are in 256ths of a cell. The player must stand in the middle of the chosen one:
    // column 3, for example, gives 3 * 256 + 128 = 896.
    const int x = core::cell_of(p.x), y = core::cell_of(p.y);
    ASSERT_TRUE(game.in_grid(x, y));
    EXPECT_EQ(game.cell_at(x, y).kind(), core::CELL_FLOOR);
    EXPECT_EQ(p.x, x * 256 + 128);
    // Distance is counted in square rings around the requested point, the larger of the two
    // offsets: cell (4, 1) is max(1, 3) = 3 away, the same as (3, 1).
    const auto ring = [](int cx, int cy) { return std::max(std::abs(cx - 3), std::abs(cy + 2)); };
    // The whole grid is searched for a nearer floor cell. Ties are allowed, so the test does not
    // fix which cell of the nearest ring is picked.
    for (int cy = 0; cy < game.height; ++cy) {
        for (int cx = 0; cx < game.width; ++cx) {
            if (game.cell_at(cx, cy).kind() == core::CELL_FLOOR) {
                EXPECT_GE(ring(cx, cy), ring(x, y)) << cx << "," << cy;
            }
        }
    }
}

TEST(AutoshotStaging, AVentShotKeepsSteppingWhileEveryGeyserIsFarFromErupting) {
    core::GameState game = core::testing::cleared_arena(core::ArenaIndex::Termal);
    Autoshot shot;
    shot.moment = parse_shot_moment("vent");
    shot.tick = 0;
    const auto vents = core::vent_cells(core::game_map_def(game));
    // With no vents the loops over them would do nothing and the test would check no geyser.
    ASSERT_FALSE(vents.empty());
    const ShotMoment jet = parse_shot_moment("jet");
    int stops = 0, jets = 0;
    // The expected answers are worked out afresh from the vents' countdowns on each tick, before
    // the match steps, so the starting state is checked too and both edges of a window are met as
    // the countdowns pass them.
    for (int i = 0; i < 1200; ++i) {
        // The largest value stands for no eruption in sight: it stays when no vent reports a
        // countdown, and then neither the stop nor the moment may be reported.
        std::uint32_t soonest = UINT32_MAX;
        for (const core::CellXY v : vents)
            if (const auto c = core::vent_countdown(game, v)) soonest = std::min(soonest, *c);
        // The fast-forward stops earlier than the picture is due: at a countdown of 60 it halts,
        // but the moment waits until 22. The ticks between are left to the shot's own frames.
        EXPECT_EQ(staging_stops(shot, game), soonest <= 60) << "tick " << game.tick;
        stops += soonest <= 60;
        // The moment itself: the next eruption under 23 ticks away; a jet just after one.
        EXPECT_EQ(shot_moment_reached(shot.moment, game), soonest < 23) << "tick " << game.tick;
        bool just_erupted = false;
        for (const core::CellXY v : vents) {
            const auto c = core::vent_countdown(game, v);
            // A vent that has just erupted is known by its high, restarted countdown. The window
            // is the five values 473 to 477, both ends included, and one such vent is enough.
            just_erupted = just_erupted || (c && *c >= 473 && *c <= 477);
        }
        jets += just_erupted;
        EXPECT_EQ(shot_moment_reached(jet, game), just_erupted) << "tick " << game.tick;
        // Stepping adds events that nobody reads here, so they are cleared each time to keep the
        // list from growing over 1200 ticks.
        core::step_match(game);
        game.events.clear();
        // The countdowns are followed only while the match is in play; an earlier end cuts the run
        // short.
        if (game.phase.tag != core::MatchPhaseTag::Playing) break;
    }
    // The comparisons in the loop would also hold if both sides were false throughout. These
    // counts prove that a stop and a jet were really met.
    EXPECT_GT(stops, 0);
    EXPECT_GT(jets, 0);
}

// The fast-forward of a crystal shot stops at the first flame on a crystal, however low, so that
// the picture can wait out the frames until the blast is fully lit.
TEST(AutoshotStaging, ACrystalShotStopsOnceAnyFlameTouchesACrystal) {
    core::GameState game = classic_in_play();
    Autoshot shot;
    shot.moment = parse_shot_moment("crystal");
    shot.tick = 30;
    const std::size_t at = core::cell_index(5, 5, game.width);
    game.cells[at] = core::Cell::crystal(core::CrystalSlant::Rising);
    // The neighbouring index is the cell to the right, (6, 5). Even a full flame there must not
    // stop the stepping, since it does not touch the crystal.
    game.flames[at + 1].burn = core::FLAME_TICKS;  // beside it only
    EXPECT_FALSE(staging_stops(shot, game));
    game.flames[at].burn = 1;
    EXPECT_TRUE(staging_stops(shot, game));
    // The same flame that stops the stepping is too low for the picture: the moment needs at least
    // 21 ticks of burn on the crystal, and this one has 1.
    EXPECT_FALSE(shot_moment_reached(shot.moment, game));
}

TEST(AutoshotMoments, ATargetBurnsWhileItsCellBreaksUp) {
    std::string text = "###############\n#1___________3#\n";
    // The drawing is 15 columns by 13 rows, and row 5 carries the target at column 6, the cell
    // indexed below. Moving the letter means changing that index as well.
    for (int r = 2; r < 11; ++r) text += r == 5 ? "#_____T_______#\n" : "#_____________#\n";
    text += "#4___________2#\n###############\n";
    core::testing::DrawnArena arena(text, core::NO_TRICK);
    const ShotMoment burn = parse_shot_moment("target-burn");
    const std::size_t at = core::cell_index(6, 5, arena.game.width);
    // The window runs from 14 to 27 ticks with both ends in; 13 and 28 are the nearest values
    // outside it.
    for (const auto& [ticks, burning] :
         {std::pair{13, false}, {14, true}, {27, true}, {28, false}}) {
        arena.game.cells[at] = core::Cell::breaking_crate(0, 0, static_cast<std::uint8_t>(ticks));
        EXPECT_EQ(shot_moment_reached(burn, arena.game), burning) << ticks;
    }
    // A breaking crate that is not on a target.
    arena.game.cells[at] = core::Cell::floor();
    // The 20 ticks are well inside the window, so only the place, one column right of the target,
    // can make this fail.
    arena.game.cells[core::cell_index(7, 5, arena.game.width)] =
        core::Cell::breaking_crate(0, 0, 20);
    EXPECT_FALSE(shot_moment_reached(burn, arena.game));
}

// A campaign level of hand-made enemies over the fixture table.
struct Level {
    std::shared_ptr<core::testing::FixtureCampaign> source =
        std::make_shared<core::testing::FixtureCampaign>();
    // The level starts as an ordinary arena and becomes a campaign one when it receives the enemy
    // table and a level state. Without that state the accessor below would throw.
    core::GameState game = testing::playing_game(core::Mode::Classic);
    Level() {
        for (const char* id : {"rato", "morcego", "lasca", "lasquinha", "eco", "cao"}) {
            core::EnemyDef def;
            def.name = id;
            source->enemy_table.push_back(def);
        }
        game.campaign = source;
        game.mode_state = core::LevelState{};
    }
    core::LevelState& level() { return std::get<core::LevelState>(game.mode_state); }
    // An enemy's kind is its index in the table, so it is looked up by name; a name not listed
    // keeps the default kind. The returned reference points into the vector and holds only until
    // the next enemy is added.
    core::Enemy& enemy(std::string_view id, EnemyState state, std::uint16_t timer = 0) {
        core::Enemy e;
        for (std::size_t i = 0; i < source->enemy_table.size(); ++i)
            if (source->enemy_table[i].name == id) e.kind = static_cast<std::uint8_t>(i);
        e.state = static_cast<std::uint8_t>(state);
        e.timer = timer;
        // The centre of cell (5, 5), 5 * 256 + 128 = 1408 on both axes. The cases that need a
        // crate under an enemy, or dynamite near one, count on this place.
        e.x = 5 * 256 + 128;
        e.y = 5 * 256 + 128;
        level().enemies.push_back(e);
        return level().enemies.back();
    }
    core::BossState& boss(BossPhaseTag tag, std::uint16_t spent, std::uint8_t stage = 0) {
        core::BossState b;
        b.phase.tag = tag;
        b.phase.total = 300;
        // The phase stores the ticks left, while the cases speak of ticks spent: 59 spent of 300
        // leaves 241. A case may not spend more than 300, or the value would wrap. Stages count
        // from 0, so stage 1 is the second.
        b.phase.ticks = static_cast<std::uint16_t>(300 - spent);
        b.stage = stage;
        level().boss = b;
        return *level().boss;
    }
};

using Build = std::function<void(Level&)>;

TEST(AutoshotMoments, EachMomentJustInsideAndJustOutsideItsWindow) {
    // The pointer leads into the match's own list, so a case can set one more field, but only
    // before another dynamite is added. The fixed id 77 is what the wet cases list in the water
    // state.
    const auto dynamite = [](core::GameState& g, core::DynamiteKind kind, std::uint16_t fuse) {
        core::Dynamite d;
        d.kind = kind;
        d.fuse = fuse;
        d.id = 77;
        g.dynamite.push_back(d);
        return &g.dynamite.back();
    };
    const struct {
        const char* word;
        Build inside, outside;
    } cases[] = {
        {"collapse",
         [](Level& l) { l.game.map = core::PropsState{{core::HitProp{1, 1, 28, 0}}, {}, {}}; },
         [](Level& l) { l.game.map = core::PropsState{{core::HitProp{1, 1, 29, 0}}, {}, {}}; }},
        {"barrel", [&](Level& l) { dynamite(l.game, core::DynamiteKind::FlyLeft, 12)->barrel = 1; },
         [&](Level& l) { dynamite(l.game, core::DynamiteKind::FlyLeft, 13)->barrel = 1; }},
        // A flame on a crystal with 21 ticks left; one with 20, beside a fresh flame on floor.
        {"crystal",
         [](Level& l) {
             const std::size_t at = core::cell_index(5, 5, l.game.width);
             l.game.cells[at] = core::Cell::crystal(core::CrystalSlant::Rising);
             l.game.flames[at].burn = 21;
         },
         [](Level& l) {
             const std::size_t at = core::cell_index(5, 5, l.game.width);
             l.game.cells[at] = core::Cell::crystal(core::CrystalSlant::Falling);
             l.game.flames[at].burn = 20;
             l.game.flames[at + 1].burn = core::FLAME_TICKS;
         }},
        {"reversed", [](Level& l) { l.game.map = core::BeltsState{39, 1}; },
         [](Level& l) { l.game.map = core::BeltsState{40, 1}; }},
        {"trolley",
         [](Level& l) {
             core::TrolleysState t;
             t.trolleys.push_back({0, 0, 39});
             l.game.map = t;
         },
         [](Level& l) {
             core::TrolleysState t;
             t.trolleys.push_back({0, 0, 40});
             l.game.map = t;
         }},
        {"ride", [&](Level& l) { dynamite(l.game, core::DynamiteKind::OnTrolley, 50); },
         [&](Level& l) { dynamite(l.game, core::DynamiteKind::AtRest, 50); }},
        {"wet",
         [&](Level& l) {
             // Both wet cases list the dynamite in the water; only its age decides, 21 being in
             // and 20 out.
             dynamite(l.game, core::DynamiteKind::AtRest, 50)->age = 21;
             l.game.map = core::WaterState{{77}};
         },
         [&](Level& l) {
             dynamite(l.game, core::DynamiteKind::AtRest, 50)->age = 20;
             l.game.map = core::WaterState{{77}};
         }},
        {"downed", [](Level& l) { l.game.players[0].down_cause = core::DeathCauseKind::Flame; },
         [](Level& l) { l.game.players[1].down_cause = core::DeathCauseKind::Flame; }},
        {"rescue", [](Level& l) { l.game.players[1].down_cause = core::DeathCauseKind::Flame; },
         [](Level& l) { l.game.players[0].down_cause = core::DeathCauseKind::Flame; }},
        {"boss-warn", [](Level& l) { l.boss(BossPhaseTag::Aviso, 59); },
         [](Level& l) { l.boss(BossPhaseTag::Aviso, 60); }},
        {"boss-open", [](Level& l) { l.boss(BossPhaseTag::Atordoada, 199); },
         [](Level& l) { l.boss(BossPhaseTag::Atordoada, 200); }},
        {"boss-phase2", [](Level& l) { l.boss(BossPhaseTag::Aviso, 59, 1); },
         [](Level& l) { l.boss(BossPhaseTag::Aviso, 59, 0); }},
        {"exit-open", [](Level& l) { l.level().exit_open = 1; },
         [](Level& l) { l.level().exit_opened_at = 10; }},
        {"cart-fill", [](Level& l) { l.level().nuggets_banked = 3; },
         [](Level& l) { l.level().nuggets_banked = 2; }},
        {"grease", [](Level& l) { l.level().slow_cells.resize(4); },
         [](Level& l) { l.level().slow_cells.resize(3); }},
        {"cage",
         [](Level& l) {
             l.game.players[1].ground = core::Ground::InCage;
             l.game.players[1].ride.ride_a = 4;
         },
         [](Level& l) {
             l.game.players[1].ground = core::Ground::InCage;
             l.game.players[1].ride.ride_a = 9;
         }},
        {"launch",
         [](Level& l) {
             // Flight progress decides here: 1 flown of a length of 4 is in, while 3 flown with a
             // progress of 255, at the very end of the flight, is out.
             l.game.players[2].ground = core::Ground::Launched;
             l.game.players[2].ride.fly_len = 4;
             l.game.players[2].ride.flown = 1;
         },
         [](Level& l) {
             l.game.players[2].ground = core::Ground::Launched;
             l.game.players[2].ride.fly_len = 4;
             l.game.players[2].ride.flown = 3;
             l.game.players[2].ride.progress = 255;
         }},
        {"rat-charge", [](Level& l) { l.enemy("rato", EnemyState::Charge, 999); },
         [](Level& l) { l.enemy("morcego", EnemyState::Charge); }},
        {"rat-charge-up",
         [](Level& l) { l.enemy("rato", EnemyState::Charge).dir = core::Direction::Up; },
         [](Level& l) { l.enemy("rato", EnemyState::Charge).dir = core::Direction::Down; }},
        {"rat-charge-down",
         [](Level& l) { l.enemy("rato", EnemyState::Charge).dir = core::Direction::Down; },
         [](Level& l) { l.enemy("rato", EnemyState::ChargeWarn).dir = core::Direction::Down; }},
        {"rat-warn", [](Level& l) { l.enemy("rato", EnemyState::ChargeWarn); },
         [](Level& l) { l.enemy("rato", EnemyState::Charge); }},
        {"rat-dizzy", [](Level& l) { l.enemy("rato", EnemyState::Stunned); },
         [](Level& l) { l.enemy("rato", EnemyState::Rest); }},
        {"bat-over-crate",
         [](Level& l) {
             l.enemy("morcego", EnemyState::Roam);
             l.game.cells[core::cell_index(5, 5, l.game.width)] = core::Cell::empty_crate();
         },
         [](Level& l) {
             // The floor is written explicitly, so the case does not depend on what the arena had
             // laid in that cell.
             l.enemy("morcego", EnemyState::Roam);
             l.game.cells[core::cell_index(5, 5, l.game.width)] = core::Cell::floor();
         }},
        {"miner-follow",
         [](Level& l) {
             l.level().miners = {core::Miner{.age = 121, .state = 1},
                                 core::Miner{.age = 200, .state = 1}};
         },
         [](Level& l) {
             // One miner at 121 is not enough when another is still at 120: the second one holds
             // the moment back.
             l.level().miners = {core::Miner{.age = 121, .state = 1},
                                 core::Miner{.age = 120, .state = 1}};
         }},
        {"miner-free", [](Level& l) { l.level().miners = {core::Miner{.age = 6, .state = 1}}; },
         [](Level& l) { l.level().miners = {core::Miner{.age = 5, .state = 1}}; }},
        {"miner-free", [](Level& l) { l.level().miners = {core::Miner{.age = 17, .state = 1}}; },
         [](Level& l) {
             // Three near misses at once: the first is one tick past the window of 6 to 17, and
             // the other two have a fitting age but are ruled out by the stun and by state 0.
             // Accepting any one of them fails the case.
             l.level().miners = {core::Miner{.age = 18, .state = 1},
                                 core::Miner{.stun = 1, .age = 10, .state = 1},
                                 core::Miner{.age = 10, .state = 0}};
         }},
        {"spark",
         [](Level& l) { l.level().door_links = {core::DoorLink{.delay = 40, .elapsed = 20}}; },
         [](Level& l) { l.level().door_links = {core::DoorLink{.delay = 40, .elapsed = 19}}; }},
        {"spark",
         [](Level& l) { l.level().door_links = {core::DoorLink{.delay = 40, .elapsed = 39}}; },
         [](Level& l) { l.level().door_links = {core::DoorLink{.delay = 40, .elapsed = 40}}; }},
        {"miner-stun", [](Level& l) { l.level().miners = {core::Miner{.stun = 81, .state = 1}}; },
         [](Level& l) { l.level().miners = {core::Miner{.stun = 80, .state = 1}}; }},
        {"wave-warn", [](Level& l) { l.level().pending_waves = {core::PendingWave{{}, 21, 43}}; },
         [](Level& l) { l.level().pending_waves = {core::PendingWave{{}, 21, 42}}; }},
        {"elevator", [](Level& l) { l.level().elevator = {1, 169}; },
         [](Level& l) { l.level().elevator = {1, 170}; }},
        {"slow", [](Level& l) { l.level().slow_timers[0] = 21; },
         [](Level& l) { l.level().slow_timers[0] = 20; }},
        {"foe:rato:charge", [](Level& l) { l.enemy("rato", EnemyState::Charge, 0); },
         [](Level& l) { l.enemy("rato", EnemyState::ChargeWarn, 0); }},
        {"foe:eco:walk", [](Level& l) { l.enemy("eco", EnemyState::Roam).age = 125; },
         [](Level& l) { l.enemy("eco", EnemyState::Roam).age = 124; }},
        {"foe:cao:eat", [](Level& l) { l.enemy("cao", EnemyState::Eating, 69); },
         [](Level& l) { l.enemy("cao", EnemyState::Eating, 70); }},
        {"foe:rato:vanish", [](Level& l) { l.enemy("rato", EnemyState::Vanished, 149); },
         [](Level& l) { l.enemy("rato", EnemyState::Vanished, 150); }},
        {"foe:rato:falling", [](Level& l) { l.enemy("rato", EnemyState::Falling, 4); },
         [](Level& l) { l.enemy("rato", EnemyState::Falling, 3); }},
        {"split", [](Level& l) { l.enemy("lasquinha", EnemyState::Roam).age = 7; },
         [](Level& l) { l.enemy("lasquinha", EnemyState::Roam).age = 8; }},
        {"split",
         [&](Level& l) {
             l.enemy("lasca", EnemyState::Roam);
             // Distance is counted along the grid, columns plus rows: cell (8, 5) is 3 + 0 = 3
             // from the enemy and counts as near.
             dynamite(l.game, core::DynamiteKind::AtRest, 50)->x = 8 * 256;  // 3 cells away
             l.game.dynamite.back().y = 5 * 256;
         },
         [&](Level& l) {
             l.enemy("lasca", EnemyState::Roam);
             // Cell (7, 7) is closer on each single axis than 3, yet 2 + 2 = 4 puts it out, which
             // tells this sum apart from a count in square rings.
             dynamite(l.game, core::DynamiteKind::AtRest, 50)->x = 7 * 256;  // 2 + 2 cells
             l.game.dynamite.back().y = 7 * 256;
         }},
        {"boss:morte:2", [](Level& l) { l.boss(BossPhaseTag::Morte, 101, 1); },
         [](Level& l) { l.boss(BossPhaseTag::Morte, 101, 0); }},
        {"boss:morte", [](Level& l) { l.boss(BossPhaseTag::Morte, 101); },
         [](Level& l) { l.boss(BossPhaseTag::Morte, 100); }},
        {"boss:entrada", [](Level& l) { l.boss(BossPhaseTag::Entrada, 109); },
         [](Level& l) { l.boss(BossPhaseTag::Entrada, 110); }},
        {"boss:mira", [](Level& l) { l.boss(BossPhaseTag::Mira, 0); },
         [](Level& l) { l.boss(BossPhaseTag::Aviso, 0); }},
    };
    for (const auto& c : cases) {
        const ShotMoment moment = parse_shot_moment(c.word);
        // A word the parser does not know would give an unset moment, and the outside half could
        // then pass for the wrong reason.
        ASSERT_TRUE(moment.set()) << c.word;
        // Each half gets its own new level, so nothing set up for one can help or spoil the other.
        Level inside, outside;
        c.inside(inside);
        c.outside(outside);
        EXPECT_TRUE(shot_moment_reached(moment, inside.game)) << c.word << " inside";
        EXPECT_FALSE(shot_moment_reached(moment, outside.game)) << c.word << " outside";
    }
    // The moments of a campaign level are never reached outside one.
    core::GameState arena = testing::playing_game(core::Mode::Classic);
    // This match has no level state, so these words must answer no without expecting one to be
    // there.
    for (const char* word : {"rat-charge", "exit-open", "split", "boss:mira", "foe:rato:charge"})
        EXPECT_FALSE(shot_moment_reached(parse_shot_moment(word), arena)) << word;
    // A word that needs no campaign is reached on the same match, so the refusals above come from
    // the missing level and not from a match in which nothing can be reached.
    EXPECT_TRUE(shot_moment_reached(parse_shot_moment("away"), arena));
}

}  // namespace
}  // namespace dunavrel_client::autoshot
