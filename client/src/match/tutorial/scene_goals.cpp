// The demo scenes of the nine campaign goals: each ends with the player leaving by the exit or
// lift at cell (6,1), except the boss fight.
#include <algorithm>
#include <cmath>

#include "client/src/match/tutorial/scene_engine.hpp"
#include "client/src/match/tutorial/scene_sprites.hpp"

namespace dunavrel_client::tutorial {
namespace {

using namespace pictures;

// Draws each goal scene as a function of the canvas time: script_goal picks an arena, then one
// goal function turns c.u into sprites through the shared emitters. No state is kept between
// calls, so any moment can be drawn on its own. The namespaces pair waypoints with start times,
// while the goal functions give blasts, pick-ups and props their own literal times, so a changed
// walk has to be matched there by hand. Eight scenes end by passing a GoalScript to leave; the
// boss scene draws its walker directly.
constexpr Colour BOSS_HIT = srgb(1.0f, 0.55f, 0.5f);

// A goal scene's common frame: the arena, the exit at (6,1), and the player's walk that ends
// in it.
struct GoalScript {
    // A span that owns nothing: the leg and waypoint arrays behind it must outlive the script, as
    // the namespace constants here do.
    Walk walk;
    // The scenes that draw an exit pass this to emit_exit; escape gives 0, so its exit opens at
    // the very start.
    float exit_opens;
    // Worked out by hand as the start of the last leg plus its length over 2.8 cells a second. In
    // hunt that leg starts at 5.0 and covers 1 + 5 cells, so 5.0 + 6 / 2.8 = 7.142857. Moving a
    // waypoint or a start time means working it out again.
    float leaves;  // the moment the walk reaches (6,1)
};

// The player's walk drawn up to the exit, then sinking into it.
void leave(SceneCanvas& c, const GoalScript& s) {
    // Facing::Down counts only before the first leg starts, while walk_path holds the player on
    // the first waypoint.
    emit_miner_to_exit(c, walk_path(s.walk, Facing::Down, c.u), s.leaves);
}

namespace hunt {
constexpr CellPoint P0[] = {{1, 0}, {2, 0}, {2, 1}};
constexpr CellPoint P1[] = {{2, 1}, {1, 1}, {1, 0}};
constexpr CellPoint P2[] = {{1, 0}, {1, 1}, {6, 1}};
constexpr PathLeg WALK[] = {{0.4f, P0}, {1.55f, P1}, {5.0f, P2}};
constexpr CellPoint RAT0[] = {{5, 1}, {3.4f, 1}};
constexpr CellPoint RAT1[] = {{3.4f, 1}, {5, 1}};
constexpr CellPoint RAT2[] = {{5, 1}, {3.5f, 1}};
// At the 1.9 cells a second goal_hunt passes, the last leg ends at 2.1 + 1.5 / 1.9 = 2.89. The rat
// then waits at column 3.5, within the two cells the blast reaches to the right of column 2 at
// 3.2.
constexpr PathLeg RAT[] = {{0.0f, RAT0}, {1.0f, RAT1}, {2.1f, RAT2}};
constexpr GoalScript SCRIPT{WALK, 4.6f, 7.142857f};
}  // namespace hunt

namespace keys {
constexpr CellPoint P0[] = {{0, 1}, {2, 1}};
constexpr CellPoint P1[] = {{2, 1}, {1, 1}, {1, 0}};
constexpr CellPoint P2[] = {{1, 0}, {1, 1}, {3, 1}};
constexpr CellPoint P3[] = {{3, 1}, {6, 1}};
constexpr PathLeg WALK[] = {{0.3f, P0}, {1.4f, P1}, {3.65f, P2}, {5.0f, P3}};
constexpr GoalScript SCRIPT{WALK, 4.8f, 6.071428f};
}  // namespace keys

namespace switches {
constexpr CellPoint P0[] = {{1, 1}, {4, 1}};
constexpr CellPoint P1[] = {{4, 1}, {3, 1}, {3, 0}};
constexpr CellPoint P2[] = {{3, 0}, {3, 1}, {6, 1}};
constexpr PathLeg WALK[] = {{0.3f, P0}, {1.75f, P1}, {5.4f, P2}};
constexpr GoalScript SCRIPT{WALK, 5.0f, 6.828571f};
}  // namespace switches

namespace rescue {
constexpr CellPoint P0[] = {{0, 1}, {2.7f, 1}};
constexpr CellPoint P1[] = {{2.7f, 1}, {4, 1}, {4, 0}, {6, 0}};
constexpr CellPoint P2[] = {{6, 0}, {6, 1}};
constexpr PathLeg WALK[] = {{0.3f, P0}, {2.3f, P1}, {6.0f, P2}};
constexpr CellPoint F0[] = {{3, 1}, {4, 1}, {4, 0}, {5, 0}, {5, 1}, {6, 1}};
constexpr PathLeg FREED[] = {{2.65f, F0}};
// FREED covers 5 cells from 2.65, so 2.65 + 5 / 2.8 = 4.435714; it has to follow any change to
// that walk.
constexpr float FREED_ARRIVES = 4.435714f;
constexpr GoalScript SCRIPT{WALK, 5.6f, 6.357143f};
}  // namespace rescue

namespace survive {
constexpr CellPoint P0[] = {{3, 1}, {4, 1}, {4, 0}};
constexpr CellPoint P1[] = {{4, 0}, {4, 1}, {3, 1}};
constexpr CellPoint P2[] = {{3, 1}, {4, 1}, {4, 0}};
constexpr CellPoint P3[] = {{4, 0}, {4, 1}, {6, 1}};
constexpr PathLeg WALK[] = {{1.1f, P0}, {3.2f, P1}, {4.15f, P2}, {7.0f, P3}};
constexpr CellPoint RAT_IN[] = {{-1, 1}, {2, 1}};
constexpr PathLeg RAT_A[] = {{0.5f, RAT_IN}};
constexpr PathLeg RAT_B[] = {{3.4f, RAT_IN}};
// Three cells take 1.875 s at this speed, so the rats reach column 2 at 2.375 and 5.275. The
// second has only 0.025 s to spare before its blast at 5.3.
constexpr float RAT_SPEED = 1.6f;
constexpr GoalScript SCRIPT{WALK, 5.6f, 8.071428f};
}  // namespace survive

namespace demolition {
constexpr CellPoint P0[] = {{0, 1}, {2, 1}};
constexpr CellPoint P1[] = {{2, 1}, {1, 1}, {1, 0}};
constexpr CellPoint P2[] = {{1, 0}, {1, 1}, {6, 1}};
constexpr PathLeg WALK[] = {{0.3f, P0}, {1.4f, P1}, {4.6f, P2}};
constexpr GoalScript SCRIPT{WALK, 4.4f, 6.742857f};
}  // namespace demolition

namespace gold_goal {
constexpr CellPoint P0[] = {{0, 1}, {2, 1}};
constexpr CellPoint P1[] = {{2, 1}, {1, 1}, {1, 0}};
constexpr CellPoint P2[] = {{1, 0}, {2, 0}};
constexpr CellPoint P3[] = {{2, 0}, {4, 0}};
constexpr CellPoint P4[] = {{4, 0}, {4, 1}, {6, 1}};
constexpr PathLeg WALK[] = {{0.3f, P0}, {1.4f, P1}, {3.4f, P2}, {4.15f, P3}, {6.6f, P4}};
constexpr GoalScript SCRIPT{WALK, 6.4f, 7.671429f};
}  // namespace gold_goal

namespace escape {
// The route climbs to row 0 between columns 3 and 5 to pass the crate that goal_escape stands on
// (4,1).
constexpr CellPoint P0[] = {{2, 1}, {3, 1}, {3, 0}, {5, 0}, {5, 1}, {6, 1}};
constexpr PathLeg WALK[] = {{2.2f, P0}};
constexpr GoalScript SCRIPT{WALK, 0.0f, 4.342857f};
}  // namespace escape

namespace boss {
constexpr CellPoint P0[] = {{1, 1}, {0, 1}, {0, 2}};
constexpr CellPoint P1[] = {{0, 2}, {0, 1}, {3, 1}};
constexpr CellPoint P2[] = {{3, 1}, {3, 0}, {2, 0}};
constexpr PathLeg WALK[] = {{1.0f, P0}, {3.9f, P1}, {5.55f, P2}};
// The cells the rocks fall on, in falling order.
constexpr CellPoint ROCK_CELLS[] = {{1, 1}, {2, 1}, {1, 0}};
// The blast, the emptied pip and the boss's flash all read this one moment.
constexpr float HIT = 7.0f;
}  // namespace boss

void goal_hunt(SceneCanvas& c) {
    using namespace hunt;
    emit_exit(c, 1, SCRIPT.exit_opens);
    emit_rat(c, RAT, true, 1.9f, 3.2f);
    // The player reaches (2,1) at 1.11, before the dynamite is lit at 1.35, and is at (1,0) by
    // 2.26. That cell is off the cross, so the blast at 3.2 misses it.
    emit_laid_dynamite(c, 2, 1, 1.2f, 1.6f, 1.35f, 3.2f, {1, 1, 2, 2});
    leave(c, SCRIPT);
}

void goal_keys(SceneCanvas& c) {
    using namespace keys;
    emit_exit(c, 1, SCRIPT.exit_opens);
    emit_laid_dynamite(c, 2, 1, 1.05f, 1.45f, 1.2f, 3.0f, {1, 1, 2, 0});
    // Breaks at the same 3.0 as the blast beside it, whose right arm is 0 because the crate fills
    // that cell; the two times must move together.
    emit_crate(c, 3, 1, 3.0f);
    // Taken at 4.6, when the player has covered 0.95 * 2.8 = 2.66 cells of P2 and stands at column
    // 2.66, just short of the key.
    emit_pickup(c, KEY, 3, 1, 3.5f, 4.6f);
    leave(c, SCRIPT);
}

void goal_switches(SceneCanvas& c) {
    using namespace switches;
    emit_exit(c, 1, SCRIPT.exit_opens);
    emit_laid_dynamite(c, 4, 1, 1.45f, 1.85f, 1.6f, 3.3f, {0, 1, 1, 2});
    // The switch lights up stage by stage once the fire reaches it, then stays lit.
    const uint64_t sprite = c.u < 3.3f ? SWITCH : run_frame(SWITCH, (c.u - 3.3f) / 0.1f, 4);
    // (72, 36) is the foot point of cell (4,0), right above the dynamite. At 3.55 the stage is
    // floor(2.5) = 2, and stage 4 holds from 3.7 on.
    emit_actor(c, 36, sprite_bottom_centre(sprite, 72, 36));
    leave(c, SCRIPT);
}

void goal_rescue(SceneCanvas& c) {
    using namespace rescue;
    const float u = c.u;
    emit_exit(c, 1, SCRIPT.exit_opens);
    // The phases exclude one another: caged, opening from 1.4, free from 1.9, sinking for half a
    // second from FREED_ARRIVES, and after that nothing is drawn.
    if (u < 1.4f) {
        emit_actor(
            c, 52.5f,
            sprite_bottom_centre(CAGED + static_cast<uint64_t>(floor_int(4.0f * u) % 4), 56, 52));
        if (u >= 0.4f)
            c.overlay_layer.emplace_back(sprite_centred(
                CALL_FOR_HELP + static_cast<uint64_t>(floor_int(3.0f * u) % 2), 56, 21));
    } else if (u < 1.9f) {
        emit_actor(c, 52.5f,
                   sprite_bottom_centre(run_frame(CAGE_OPENING, 8.0f * (u - 1.4f), 3), 56, 52));
    } else if (u < FREED_ARRIVES) {
        // FREED starts at 2.65, so from 1.9 until then walk_path returns its first waypoint and
        // the figure stands on the cage's foot point, (56, 52).
        const WalkState w = walk_path(FREED, Facing::Down, u);
        c.floor_layer.emplace_back(
            sprite_at(WALKER_SHADOW, 16.0f * w.x + 2.25f, 16.0f * w.y + 31.5f));
        // Left and right share one run of frames; the sprite is mirrored below for left.
        const uint64_t base = w.facing == Facing::Up     ? FREED_UP
                              : w.facing == Facing::Down ? FREED_DOWN
                                                         : FREED_SIDEWAYS;
        // Steps 0-1 are the standing loop and 2-5 the walking one. Walking at u = 3.07 gives 2 +
        // 30 % 4 = 4.
        const auto step = w.moving ? 2 + floor_int(10.0f * u) % 4 : floor_int(2.0f * u) % 2;
        const CellPoint foot = foot_of(w.x, w.y);
        emit_actor(c, foot.y,
                   sprite_bottom_centre(base + static_cast<uint64_t>(step), foot.x, foot.y, white(),
                                        w.facing == Facing::Left));
    } else if (u < FREED_ARRIVES + 0.5f) {
        emit_sparkle(c, 6, 1, FREED_ARRIVES);
        // Runs from 0 to 1 over the half second, so the figure drops 6 pixels while it fades out.
        const float p = 2.0f * (u - FREED_ARRIVES);
        emit_actor(c, 52, sprite_at(FREED_SINKING, 96, 28.0f + 6.0f * p, white(1.0f - p)));
    }
    leave(c, SCRIPT);
}

void goal_survive(SceneCanvas& c) {
    using namespace survive;
    const float u = c.u;
    // One resting frame until 5.6, six opening frames spread over one second, then a loop of
    // three. At 6.0 the middle case gives floor(2.4) = 2, hence LIFT + 3.
    const uint64_t lift = u < 5.6f   ? LIFT
                          : u < 6.6f ? run_frame(LIFT + 1, 6.0f * (u - 5.6f), 5)
                                     : LIFT + 7 + static_cast<uint64_t>(floor_int(6.0f * u) % 3);
    c.floor_layer.emplace_back(sprite_bottom_centre(lift, 104, 52));
    emit_rat(c, RAT_A, true, RAT_SPEED, 2.8f);
    emit_rat(c, RAT_B, true, RAT_SPEED, 5.3f);
    emit_laid_dynamite(c, 3, 1, 0.8f, 1.2f, 0.95f, 2.8f, {1, 0, 2, 2});
    // The player is back on (3,1) by 3.91 to lay this one and on (4,0) by 4.86, a cell the cross
    // does not reach.
    emit_laid_dynamite(c, 3, 1, 3.85f, 4.25f, 4.0f, 5.3f, {1, 0, 2, 2});
    leave(c, SCRIPT);
}

void goal_demolition(SceneCanvas& c) {
    using namespace demolition;
    const float u = c.u;
    emit_exit(c, 1, SCRIPT.exit_opens);
    emit_laid_dynamite(c, 2, 1, 1.05f, 1.45f, 1.2f, 3.0f, {1, 1, 2, 0});
    // Four breaking frames of 0.15 s fill the time from the blast to 3.6; past that the target is
    // no longer drawn.
    if (u < 3.0f)
        emit_actor(
            c, 52,
            sprite_bottom_centre(TARGET + static_cast<uint64_t>(floor_int(3.0f * u) % 2), 56, 52));
    else if (u < 3.6f)
        emit_actor(c, 52,
                   sprite_bottom_centre(run_frame(TARGET_BREAKING, (u - 3.0f) / 0.15f, 3), 56, 52));
    leave(c, SCRIPT);
}

void goal_gold(SceneCanvas& c) {
    using namespace gold_goal;
    const float u = c.u;
    emit_exit(c, 1, SCRIPT.exit_opens);
    emit_laid_dynamite(c, 2, 1, 1.05f, 1.45f, 1.2f, 3.0f, {0, 1, 2, 2});
    if (u < 3.0f)
        emit_actor(c, 36,
                   sprite_bottom_centre(VEIN_ROCK + static_cast<uint64_t>(floor_int(2.0f * u) % 2),
                                        40, 36));
    else if (u < 3.3f)
        emit_actor(c, 36, sprite_bottom_centre(run_frame(BREAKING, (u - 3.0f) / 0.1f, 2), 40, 36));
    emit_pickup(c, NUGGET, 2, 0, 3.3f, 3.75f);
    // Both branches put the cart on cell (5,0). It starts to fill at 4.9, just after the player
    // arrives beside it at 4.86.
    if (u < 4.9f)
        emit_actor(c, 36, sprite_at(CART, 80, 16));
    else
        emit_actor(c, 36,
                   sprite_bottom_centre(run_frame(CART_FILLING, 4.0f * (u - 4.9f), 2), 88, 36));
    const WalkState p = walk_path(WALK, Facing::Down, u);
    // The bounds repeat the end of the pick-up and the start of the filling, so the nugget is
    // never shown in two places.
    if (u >= 3.75f && u < 4.9f) emit_over_head(c, NUGGET_OVER_HEAD, p.x, p.y);
    emit_score(c, "+3", GOLD_TEXT, 88, 36, 4.95f);
    leave(c, SCRIPT);
}

void goal_escape(SceneCanvas& c) {
    using namespace escape;
    const float u = c.u;
    emit_actor(c, 52, sprite_at(CRATE, 64, 32));
    emit_exit(c, 1, SCRIPT.exit_opens);
    // Grows by 1.25 a second from 0.3 and stops at 5.6, which it reaches at 4.78.
    emit_gas_band(c, true, u < 0.3f ? 0.0f : std::min((u - 0.3f) / 0.8f, 5.6f));
    // Breath falls from 1.0 to 0.6 between 1.9 and 2.6, holds, then climbs back to 1.0 from 3.0 to
    // 4.2. Each clamp freezes its own term outside its span.
    if (u >= 1.9f && u < 4.4f) {
        const WalkState p = walk_path(WALK, Facing::Down, u);
        emit_breath_bar(
            c, p.x, p.y,
            1.0f - 0.4f * clamp_unit((u - 1.9f) / 0.7f) + 0.4f * clamp_unit((u - 3.0f) / 1.2f));
    }
    leave(c, SCRIPT);
}

void goal_boss(SceneCanvas& c) {
    using namespace boss;
    const float u = c.u;
    for (const float x : {16.0f, 48.0f}) emit_actor(c, 68, sprite_at(PILLAR, x, 48));
    for (const float x : {4.0f, 13.0f, 22.0f})
        c.overlay_layer.emplace_back(sprite_at(PIP_FULL, x, 1));
    c.overlay_layer.emplace_back(sprite_bottom_centre(u < HIT ? PIP_FULL : PIP_EMPTY, 35, 9));
    if (u >= 0.3f && u < 2.4f && floor_int(6.0f * u) % 2 == 0)
        for (const CellPoint cell : ROCK_CELLS)
            c.floor_layer.emplace_back(
                sprite_at(WARNING_MARK, 16.0f * cell.x, 16.0f * cell.y + 20.0f, white(0.9f)));
    for (size_t k = 0; k < std::size(ROCK_CELLS); ++k) {
        const CellPoint cell = ROCK_CELLS[k];
        const CellPoint foot = foot_of(cell.x, cell.y);
        // The rocks land one after another, at 2.4, 2.48 and 2.56.
        const float lands = 2.4f + 0.08f * static_cast<float>(k);
        // The shadow passes through three frames between 1.6 and the landing, so a rock that lands
        // later also changes frame more slowly.
        if (u >= 1.6f && u < lands)
            c.floor_layer.emplace_back(sprite_bottom_centre(
                run_frame(ROCK_SHADOW, 3.0f * clamp_unit((u - 1.6f) / (lands - 1.6f)), 2), foot.x,
                foot.y));
        // The rock drops 40 pixels at an even pace in its last 0.3 s; halfway, it is 20 pixels
        // above its resting place.
        if (u >= lands - 0.3f && u < lands)
            emit_actor(c, foot.y,
                       sprite_at(ROCK, 16.0f * cell.x + 2.0f,
                                 16.0f * cell.y + 27.0f - 40.0f * (lands - u) / 0.3f));
        if (u >= lands && u < lands + 0.3f)
            c.overlay_layer.emplace_back(
                sprite_bottom_centre(run_frame(DUST, (u - lands) / 0.1f, 2), foot.x, foot.y));
    }
    emit_laid_dynamite(c, 3, 1, 5.25f, 5.65f, 5.4f, HIT, {1, 0, 2, 0});
    emit_walker(c, 0, walk_path(WALK, Facing::Down, u));
    const bool flashing = u >= HIT && u < HIT + 0.6f && floor_int(12.0f * u) % 2 == 0;
    const Colour colour = flashing ? BOSS_HIT : white();
    emit_actor(c, 68,
               sprite_bottom_centre(BOSS_BODY + static_cast<uint64_t>(floor_int(8.0f * u) % 2), 88,
                                    68, colour, true));
    // Shares the body's colour so both parts flash together, and its slightly higher key keeps it
    // in front of the body.
    emit_actor(c, 68.1f,
               sprite_bottom_centre(BOSS_TOP + static_cast<uint64_t>(floor_int(10.0f * u) % 3), 88,
                                    68, colour, true));
}

}  // namespace

void script_goal(SceneCanvas& c, uint8_t goal) {
    using Script = void (*)(SceneCanvas&);
    // The position in this table is the goal number. goal_boss has to sit at the value of
    // GoalKind::Boss, since the arena is chosen by that value.
    static constexpr Script GOALS[] = {goal_hunt,   goal_keys,    goal_switches,
                                       goal_rescue, goal_survive, goal_demolition,
                                       goal_gold,   goal_escape,  goal_boss};
    // An unknown goal leaves the canvas untouched, without even an arena.
    if (goal >= std::size(GOALS)) return;
    if (goal == static_cast<uint8_t>(GoalKind::Boss))
        emit_arena(c);
    else
        emit_arena_with_pillars(c);
    // Comes after the arena so that the scene's own floor marks lie above the arena's floor in the
    // shared layer.
    GOALS[goal](c);
}

}  // namespace dunavrel_client::tutorial
