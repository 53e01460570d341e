// Items picked up: caps and exclusions, curses and their passing by touch, the pickaxe's dig.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/src/modes/pick_up.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// A 7 by 4 field with player 0 at (1, 1) and player 1 at (5, 1). They start four cells apart, so
// no curse passes between them until a test moves one.
GameState open_field(Mode mode = Mode::Classic) {
    TestMatch m;
    m.mode = mode;
    return playing_on({"#######", "#0...1#", "#.....#", "#######"}, m);
}

// Overwrites whatever the cell held and does not check the coordinates, so they must lie inside
// the grid. Tests put the item under player 0 at (1, 1), where pick_up_at_player looks.
void put_item(GameState& g, int32_t x, int32_t y, ItemKind item) {
    g.cells[static_cast<size_t>(x + y * g.width)] = Cell::item(item);
}

TEST(ItemEffects, CapsAndExclusions) {
    struct Case {
        std::string name;
        Mode mode;
        ItemKind item;
        std::function<void(PlayerState&)> before;
        std::function<void(const PlayerState&)> check;
    };
    // Remote, pierce and powder exclude one another: taking one sets it and clears the other two.
    // The caps are 8 bombs, speed 6, and fire 8, or 6 in battle royale, where full fire also stops
    // at 6.
    const Case cases[] = {
        {"bomb up stops at 8", Mode::Classic, ItemKind::BombUp, [](PlayerState& p) { p.bombs = 8; },
         [](const PlayerState& p) { EXPECT_EQ(p.bombs, 8); }},
        {"bomb up adds one", Mode::Classic, ItemKind::BombUp, [](PlayerState& p) { p.bombs = 3; },
         [](const PlayerState& p) { EXPECT_EQ(p.bombs, 4); }},
        {"fire up stops at 8", Mode::Classic, ItemKind::FireUp, [](PlayerState& p) { p.fire = 8; },
         [](const PlayerState& p) { EXPECT_EQ(p.fire, 8); }},
        {"fire up stops at 6 in battle royale", Mode::BattleRoyale, ItemKind::FireUp,
         [](PlayerState& p) { p.fire = 6; }, [](const PlayerState& p) { EXPECT_EQ(p.fire, 6); }},
        {"full fire gives 8", Mode::Classic, ItemKind::FullFire, [](PlayerState& p) { p.fire = 2; },
         [](const PlayerState& p) { EXPECT_EQ(p.fire, 8); }},
        {"full fire gives 6 in battle royale", Mode::BattleRoyale, ItemKind::FullFire,
         [](PlayerState& p) { p.fire = 2; }, [](const PlayerState& p) { EXPECT_EQ(p.fire, 6); }},
        {"speed up stops at 6", Mode::Classic, ItemKind::SpeedUp,
         [](PlayerState& p) { p.speed = 6; }, [](const PlayerState& p) { EXPECT_EQ(p.speed, 6); }},
        {"remote clears pierce and powder", Mode::Classic, ItemKind::Remote,
         [](PlayerState& p) { p.pierce = p.powder = 1; },
         [](const PlayerState& p) {
             EXPECT_EQ(p.remote, 1);
             EXPECT_EQ(p.pierce + p.powder, 0);
         }},
        {"pierce clears remote and powder", Mode::Classic, ItemKind::Pierce,
         [](PlayerState& p) { p.remote = p.powder = 1; },
         [](const PlayerState& p) {
             EXPECT_EQ(p.pierce, 1);
             EXPECT_EQ(p.remote + p.powder, 0);
         }},
        {"powder clears remote and pierce", Mode::Classic, ItemKind::BlackPowder,
         [](PlayerState& p) { p.remote = p.pierce = 1; },
         [](const PlayerState& p) {
             EXPECT_EQ(p.powder, 1);
             EXPECT_EQ(p.remote + p.pierce, 0);
         }},
        {"flags", Mode::Classic, ItemKind::Helmet, [](PlayerState&) {},
         [](const PlayerState& p) { EXPECT_EQ(p.helmet, 1); }},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps the flags and events of one item from reaching the next.
        GameState g = open_field(c.mode);
        c.before(g.players[0]);
        put_item(g, 1, 1, c.item);
        pick_up_at_player(g, 0);
        c.check(g.players[0]);
        // These checks run for the capped cases too: an item that adds nothing is still used up,
        // leaves floor behind and logs its one event.
        EXPECT_EQ(g.cell_at(1, 1).kind(), CELL_FLOOR) << c.name;
        // The count is asserted before the first event is read, as indexing an empty list is
        // undefined.
        ASSERT_EQ(g.events.size(), 1u) << c.name;
        EXPECT_EQ(g.events[0], GameEvent::item_picked(0, c.item)) << c.name;
    }
}

TEST(ItemEffects, PierceRelightsTheOwnersRemoteSticks) {
    GameState g = open_field();
    for (int i = 0; i < 3; ++i) {
        // Sticks go to (2, 2), (3, 2) and (4, 2). The first two belong to player 0 and the last to
        // player 1, and all three are then made remote.
        add_stick(g, 2 + i, 2, i < 2 ? 0 : 1, 2, 0);
        g.dynamite.back().remote = 1;
    }
    put_item(g, 1, 1, ItemKind::Pierce);
    pick_up_at_player(g, 0);
    for (int i = 0; i < 2; ++i) {
        // Taking pierce also clears the player's remote flag, so sticks already laid are turned
        // back into timed ones, with a fuse of 150.
        EXPECT_EQ(g.dynamite[i].remote, 0);
        EXPECT_EQ(g.dynamite[i].fuse, 150);
    }
    EXPECT_EQ(g.dynamite[2].remote, 1) << "the rival's stick stays remote";
}

TEST(ItemEffects, CampaignItemsDoNothingOutsideALevel) {
    GameState g = open_field();
    // The copy is taken before the item is placed. Only the rules and player 0 are compared, so
    // nothing is claimed here about what becomes of the item's cell.
    const GameState before = g;
    put_item(g, 1, 1, ItemKind::Clock);
    pick_up_at_player(g, 0);
    EXPECT_EQ(g.rules, before.rules);
    EXPECT_EQ(g.players[0], before.players[0]);
}

TEST(ItemEffects, OnlyAStandingPlayerOnTheGroundPicksUp) {
    GameState g = open_field();
    put_item(g, 1, 1, ItemKind::BombUp);
    g.players[0].ground = Ground::InCage;
    pick_up_at_player(g, 0);
    // The ground is put back to OnFloor first, so the second call is refused for the dead player
    // alone and not for the cage.
    g.players[0].ground = Ground::OnFloor;
    g.players[0].alive = false;
    pick_up_at_player(g, 0);
    // One check covers both calls, since either pick-up would have emptied the cell and logged an
    // event.
    EXPECT_EQ(g.cell_at(1, 1).kind(), CELL_ITEM);
    EXPECT_TRUE(g.events.empty());
}

TEST(Curses, AlwaysDrawOnceEvenWhenRefused) {
    for (const bool shielded : {false, true}) {
        GameState g = open_field();
        g.players[0].shield_ticks = shielded ? 5 : 0;
        put_item(g, 1, 1, ItemKind::Curse);
        // next_u64 advances the state it is given, so the prediction runs on a copy and the game's
        // own state stays where it was.
        uint64_t expected_rng = g.rng;
        // The remainder, 0 to 6, is cast straight to the enum: a draw of 16 gives value 2.
        // Reordering CurseKind therefore changes which curse a given seed yields.
        const auto kind = static_cast<CurseKind>(next_u64(expected_rng) % 7);
        const uint64_t before = g.rng;
        pick_up_at_player(g, 0);
        // The draw is made even when the shield refuses the curse. Otherwise a shield would shift
        // every later random result of the match.
        EXPECT_EQ(draws_between(before, g.rng), 1u);
        // A refused curse still uses up the item.
        EXPECT_EQ(g.cell_at(1, 1).kind(), CELL_FLOOR);
        if (shielded) {
            EXPECT_EQ(g.players[0].curse, CurseKind::None);
            EXPECT_EQ(count_events(g.events, EventKind::Cursed), 0);
        } else {
            EXPECT_EQ(g.players[0].curse, kind);
            EXPECT_EQ(g.players[0].curse_ticks, 600);
            // The Cursed event is the last one logged, after anything the pick-up itself reports.
            EXPECT_EQ(g.events.back(), GameEvent::cursed(0, kind));
        }
    }
}

TEST(Curses, LastSixHundredTicksAndEndOnDeath) {
    GameState g = open_field();
    curse_player(g, 0, CurseKind::Slow);
    // The curse starts at 600 and each call takes one off, so it is still there after 599 calls
    // and gone after the next.
    for (int t = 0; t < 599; ++t) items_and_curses(g);
    EXPECT_EQ(g.players[0].curse, CurseKind::Slow);
    items_and_curses(g);
    EXPECT_EQ(g.players[0].curse, CurseKind::None);

    curse_player(g, 0, CurseKind::Fast);
    // Death ends a curse at the next call, however many ticks are left, and the counter goes to 0
    // with it.
    g.players[0].alive = false;
    items_and_curses(g);
    EXPECT_EQ(g.players[0].curse, CurseKind::None);
    EXPECT_EQ(g.players[0].curse_ticks, 0);
}

TEST(Curses, PassByTouchCloserThanHalfACell) {
    struct Case {
        const char* name;
        int32_t dx;
        int32_t dy;
        bool passes;
    };
    // Each axis is compared on its own and must be under 128. That is why 127 on both axes passes,
    // although the straight distance is about 180.
    for (const Case c :
         {Case{"127 apart on x", 127, 0, true}, Case{"128 apart on x", 128, 0, false},
          Case{"127 on both", 127, 127, true}, Case{"128 apart on y", 0, 128, false}}) {
        GameState g = open_field();
        g.players[1].x = g.players[0].x + c.dx;
        g.players[1].y = g.players[0].y + c.dy;
        curse_player(g, 0, CurseKind::Reverse);
        // Cursing the giver can log an event of its own; clearing the list lets the exact
        // comparison below see only what the pass adds.
        g.events.clear();
        items_and_curses(g);
        if (c.passes) {
            EXPECT_EQ(g.players[1].curse, CurseKind::Reverse) << c.name;
            // The taker gets the full 600 ticks, as from an item.
            EXPECT_EQ(g.players[1].curse_ticks, 600) << c.name;
            EXPECT_EQ(g.events, std::vector{GameEvent::cursed(1, CurseKind::Reverse)}) << c.name;
            EXPECT_EQ(g.players[0].curse, CurseKind::Reverse) << c.name << ": the giver keeps it";
        } else {
            EXPECT_EQ(g.players[1].curse, CurseKind::None) << c.name;
        }
    }
}

TEST(Curses, ACurseCaughtInThePassGoesOnInTheSamePass) {
    TestMatch m;
    m.players = 3;
    GameState g = playing_on({"#######", "#0...1#", "#.....#", "#######"}, m);
    // The players stand at offsets 0, 100 and 200. Slots 0 and 2 are 200 apart, too far to touch,
    // so slot 2 can only catch the curse from slot 1.
    g.players[1].x = g.players[0].x + 100;
    g.players[1].y = g.players[0].y;
    g.players[2].x = g.players[0].x + 200;
    g.players[2].y = g.players[0].y;
    curse_player(g, 0, CurseKind::AutoBomb);
    // The pass has to read curses as it changes them. Working from a snapshot taken at the start
    // would leave slot 2 clean until the next call.
    items_and_curses(g);
    EXPECT_EQ(g.players[1].curse, CurseKind::AutoBomb);
    EXPECT_EQ(g.players[2].curse, CurseKind::AutoBomb) << "from slot 1, 100 units away";
}

TEST(Curses, ShieldedPlayersAreNotTouched) {
    GameState g = open_field();
    g.players[1].x = g.players[0].x;
    g.players[1].y = g.players[0].y;
    // One tick is the shortest shield there is, and it still holds for this pass although the
    // players share a position.
    g.players[1].shield_ticks = 1;
    curse_player(g, 0, CurseKind::NoBombs);
    items_and_curses(g);
    EXPECT_EQ(g.players[1].curse, CurseKind::None);
}

// Player 0 at (1, 1) facing right into the crate at (2, 1), pushing right every tick.
GameState digger() {
    GameState g = playing_on({"#####", "#0b.#", "#...#", "#####"});
    g.players[0].pickaxe = 1;
    g.players[0].facing = Direction::Right;
    g.players[0].input = INPUT_RIGHT;
    // The plain crate from the drawing is replaced by one with a known item, so a test can tell
    // what is left when it opens.
    g.cells[static_cast<size_t>(2 + 1 * g.width)] = Cell::crate_with_item(ItemKind::Kick);
    return g;
}

TEST(Pickaxe, HitsOnTheFirstSixteenthAndThirtyFirstTickAndOpensOnTheFortyFifth) {
    GameState g = digger();
    std::vector<int> hit_ticks;
    for (int t = 1; t <= 45; ++t) {
        // Clearing before each step leaves only the events of tick 45 in the list once the loop
        // ends.
        g.events.clear();
        pickaxe_step(g, 0);
        for (const GameEvent& e : g.events) {
            if (e.kind == EventKind::PickaxeHit) hit_ticks.push_back(t);
        }
    }
    // The hits are 15 ticks apart until the last, which comes after 14 because it is the opening
    // itself and not a fourth regular hit.
    EXPECT_EQ(hit_ticks, (std::vector<int>{1, 16, 31, 45}));
    // The order matters: the destroyed block is reported before the hit, and the hit's last
    // argument is true only when it opens the crate.
    EXPECT_EQ(g.events, (std::vector{GameEvent::at(EventKind::BlockDestroyed, 2, 1),
                                     GameEvent::pickaxe_hit(0, 2, 1, true)}));
    EXPECT_EQ(g.cell_at(2, 1), Cell::item(ItemKind::Kick));
    // Progress is wiped on opening, so the next crate starts from tick 1.
    EXPECT_FALSE(g.players[0].dig_cell.has_value());
    EXPECT_EQ(g.players[0].dig_ticks, 0);
}

TEST(Pickaxe, LettingGoStartsAgain) {
    GameState g = digger();
    for (int t = 0; t < 30; ++t) pickaxe_step(g, 0);
    g.players[0].input = 0;
    // A single step without the push is enough to drop the progress.
    pickaxe_step(g, 0);
    EXPECT_FALSE(g.players[0].dig_cell.has_value());
    g.players[0].input = INPUT_RIGHT;
    g.events.clear();
    pickaxe_step(g, 0);
    // This check tells a restart from a pause. Had the 30 ticks been kept, this step would be the
    // 31st, which also gives a hit, so the event below could not show the difference.
    EXPECT_EQ(g.players[0].dig_ticks, 1);
    EXPECT_EQ(g.events, std::vector{GameEvent::pickaxe_hit(0, 2, 1, false)});
}

TEST(Pickaxe, DigsThroughTheTickWhenPushingIntoACrate) {
    GameState g = digger();
    std::vector<uint32_t> hits;
    for (int t = 0; t < 50; ++t) {
        // The input is set again before every tick, so the result does not depend on whether a
        // tick keeps it.
        g.players[0].input = INPUT_RIGHT;
        for (const GameEvent& e : step_events(g)) {
            if (e.kind == EventKind::PickaxeHit) hits.push_back(g.tick);
        }
    }
    ASSERT_EQ(hits.size(), 4u);
    // First and last hit are 44 apart, from dig tick 1 to dig tick 45. Only the gap is compared,
    // so the tick on which digging starts does not matter.
    EXPECT_EQ(hits[3] - hits[0], 44u);
    // Only the crate's absence is checked: the player goes on pushing right after it opens and may
    // have reached the cell.
    EXPECT_NE(g.cell_at(2, 1).kind(), CELL_CRATE);
}

}  // namespace
