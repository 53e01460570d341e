// The demo scenes of the five match modes, the controls page and team play: fixed lists of
// emitter calls at the wrapped time, walks at 2.8 cells a second unless a script says otherwise.
#include <algorithm>
#include <cmath>

#include "client/src/match/tutorial/scene_engine.hpp"
#include "client/src/match/tutorial/scene_sprites.hpp"

namespace dunavrel_client::tutorial {
namespace {

using namespace pictures;

// Builds seven scenes, each a function that reads the canvas time and emits what is visible at
// that moment. No state survives a call, so positions come fresh from walk_path, and comparisons
// of u with fixed moments decide whether a miner walks, cheers, lies knocked out or is gone.
// Blasts, pick-ups and knockouts carry their own times, which have to agree with the walk tables
// above them. Sprites go to the canvas's layers, where actors with equal keys keep the order of
// the calls.
constexpr uint8_t PLAYER = 0;
constexpr uint8_t RIVAL = 1;
constexpr uint8_t THIRD = 2;
// This and DETONATE_KEY are label indices for emit_key_balloon; 0-3 belong to the four directions.
constexpr uint8_t DYNAMITE_KEY = 4;
constexpr uint8_t DETONATE_KEY = 5;

// Takes the top-left corner in pixels, with the sort key last. The callers here pass y + 20 as the
// key, which is the foot line of the row: 16 gives 36 for row 0, and 48 gives 68 for row 2.
void actor_at(SceneCanvas& c, uint64_t sprite, float x, float y, float key) {
    emit_actor(c, key, sprite_at(sprite, x, y));
}

// A miner drawn cheering where it stands.
void emit_cheer(SceneCanvas& c, uint8_t character, const WalkState& w) {
    // Never mirrored, whatever way the walker faces.
    emit_miner(c, character, cheer_frame(c.u), false, white(), w.x, w.y);
}

// A miner sinking for 0.5 s from `t` into the exit at the top right.
void emit_sink_top_exit(SceneCanvas& c, uint8_t character, float t) {
    // Progress through the half second; outside 0 to 1 nothing is drawn, so callers may keep
    // calling after the end. A quarter second in, p is 0.5: the miner is 3 pixels lower and half
    // faded.
    const float p = 2.0f * (c.u - t);
    if (p < 0.0f || p >= 1.0f) return;
    emit_actor(c, 36.0f,
               sprite_at(miner_sprite(character, 0), 96.0f, 12.0f + 6.0f * p, white(1.0f - p)));
}

namespace classic {
constexpr CellPoint P0[] = {{1, 1}, {3, 1}};
constexpr CellPoint P1[] = {{3, 1}, {2, 1}, {2, 0}};
constexpr CellPoint P2[] = {{2, 0}, {2, 1}, {4, 1}};
constexpr CellPoint P3[] = {{4, 1}, {3, 1}, {3, 0}};
// Legs join end to end, and each starts after the one before is done, or the player would jump. P2
// covers 3 cells from 3.75 and arrives at 4.82, just after the pick-up on (4,1) is taken at 4.75.
constexpr PathLeg PLAYER_WALK[] = {{0.4f, P0}, {1.35f, P1}, {3.75f, P2}, {6.25f, P3}};
constexpr CellPoint R0[] = {{7.5f, 1}, {6, 1}};
constexpr PathLeg RIVAL_WALK[] = {{5.0f, R0}};
}  // namespace classic

namespace deathmatch {
constexpr CellPoint P0[] = {{1, 1}, {3, 1}};
constexpr CellPoint P1[] = {{3, 1}, {2, 1}, {2, 0}};
constexpr CellPoint P2[] = {{2, 0}, {2, 1}, {3, 1}};
constexpr CellPoint P3[] = {{3, 1}, {4, 1}};
constexpr PathLeg PLAYER_WALK[] = {{0.3f, P0}, {1.2f, P1}, {4.2f, P2}, {5.1f, P3}};
constexpr CellPoint R_BACK[] = {{6, 0}, {6, 1}};
// Starts 0.5 s after the rival reappears at 8.4; until then walk_path keeps it standing on (6,0).
// PLAYER_RETURN leaves the same pause after 8.8.
constexpr PathLeg RIVAL_RETURN[] = {{8.9f, R_BACK}};
constexpr CellPoint P_BACK[] = {{0, 0}, {0, 1}, {1, 1}};
constexpr PathLeg PLAYER_RETURN[] = {{9.3f, P_BACK}};
}  // namespace deathmatch

namespace gold {
constexpr CellPoint P0[] = {{0, 1}, {3, 1}};
constexpr CellPoint P1[] = {{3, 1}, {2, 1}, {2, 0}};
constexpr CellPoint P2[] = {{2, 0}, {3, 0}};
constexpr CellPoint P3[] = {{3, 0}, {3, 1}, {5, 1}};
constexpr PathLeg PLAYER_WALK[] = {{0.3f, P0}, {1.5f, P1}, {3.55f, P2}, {4.4f, P3}};
}  // namespace gold

namespace paint {
constexpr CellPoint P0[] = {{0, 1}, {2, 1}};
constexpr CellPoint P1[] = {{2, 1}, {1, 1}, {1, 0}};
constexpr CellPoint P2[] = {{1, 0}, {0, 0}, {0, 1}, {0, 2}};
constexpr PathLeg PLAYER_WALK[] = {{0.3f, P0}, {1.15f, P1}, {6.6f, P2}};
constexpr CellPoint P_ROLL[] = {{0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
// Starts on (0,2), where PLAYER_WALK ends at 7.67, so the switch between the two walks does not
// show.
constexpr PathLeg PLAYER_ROLLING[] = {{7.75f, P_ROLL}};
constexpr float ROLLING_FROM = 7.75f;
constexpr CellPoint R0[] = {{6, 0}, {6, 1}, {4, 1}};
constexpr CellPoint R1[] = {{4, 1}, {5, 1}, {5, 0}};
constexpr PathLeg RIVAL_WALK[] = {{3.4f, R0}, {4.6f, R1}};

constexpr Colour RED = srgb(0.95f, 0.08f, 0.14f);
constexpr Colour BLUE = srgb(0.02f, 0.56f, 1.0f);
struct PaintEvent {
    CellPoint cell;
    float time;
    // Walking from (0,2) at 7.75, the player is half a cell on at 7.75 + 0.5 / 2.8 = 7.928571, and
    // each further cell adds 1 / 2.8 s. These times must follow PLAYER_ROLLING.
    Colour colour;
};
// The cells the roller paints, at the moments the player's walk reaches half of each.
constexpr PaintEvent ROLLED[] = {{{0, 1}, 7.928571f, RED},
                                 {{0, 0}, 8.285714f, RED},
                                 {{1, 0}, 8.642858f, RED},
                                 {{2, 0}, 9.0f, RED},
                                 {{3, 0}, 9.357143f, RED}};
// The events below touch 14 different cells: 7 from the first cross, 4 more from the second and 3
// more from the roller.
constexpr size_t MAX_CELLS = 21;

// The painted cells at u: one entry per cell in first-painted order, the latest paint wins.
void emit_paint(SceneCanvas& c) {
    std::array<PaintEvent, MAX_CELLS> cells{};
    size_t count = 0;
    auto apply = [&](const PaintEvent& e) {
        // Paint whose time has not come is skipped; the list is rebuilt on every call, so a
        // restart of the time clears the floor by itself.
        if (e.time > c.u) return;
        for (size_t i = 0; i < count; ++i)
            if (cells[i].cell == e.cell) {
                // A repainted cell keeps its place in the list and changes only its colour. With
                // equal times the later call wins.
                if (e.time >= cells[i].time) {
                    cells[i].time = e.time;
                    cells[i].colour = e.colour;
                }
                return;
            }
        // A new cell beyond the capacity is dropped rather than written past the end.
        if (count < cells.size()) cells[count++] = e;
    };
    // Must match the player's blast in script_paint, column 2 at 2.4, as the next line must match
    // the rival's, column 4 at 5.9. The crosses share (2,1), (3,1) and (4,1), which turn from red
    // to blue.
    for (const CellPoint cell : cross_cells(2)) apply({cell, 2.4f, RED});
    for (const CellPoint cell : cross_cells(4)) apply({cell, 5.9f, BLUE});
    for (const PaintEvent& e : ROLLED) apply(e);
    for (size_t i = 0; i < count; ++i) {
        const auto col = static_cast<int64_t>(cells[i].cell.x);
        const auto row = static_cast<int64_t>(cells[i].cell.y);
        // Picks one of three splashes from the cell alone, so a splash keeps its shape from frame
        // to frame and when its colour changes. Cell (2,1) gives 11 + 14 = 25, so variant 1. The
        // added 3 keeps the result from being negative.
        const auto v = static_cast<uint64_t>(((11 * row + 7 * col) % 3 + 3) % 3);
        // Mirrors by the parity of the same cell: for (2,1), 3 * 2 + 1 = 7 is odd, so it is
        // flipped.
        const bool flip = (3 * col + row) % 2 != 0;
        const CellPoint foot = foot_of(cells[i].cell.x, cells[i].cell.y);
        Colour colour = cells[i].colour;
        colour.a = 0.82f;
        c.floor_layer.emplace_back(sprite_bottom_centre(PAINT + v, foot.x, foot.y, colour, flip));
        // Uses the same variant and flip as the paint beneath it and is added right after it, so
        // it lies on top of its own splash.
        c.floor_layer.emplace_back(
            sprite_bottom_centre(PAINT_SHINE + v, foot.x, foot.y, white(0.45f), flip));
    }
}
}  // namespace paint

namespace royale {
constexpr CellPoint P0[] = {{1, 1}, {4, 1}};
constexpr CellPoint P1[] = {{4, 1}, {4, 0}};
constexpr CellPoint P2[] = {{4, 0}, {3, 0}};
constexpr PathLeg PLAYER_WALK[] = {{4.0f, P0}, {6.3f, P1}, {7.25f, P2}};
constexpr CellPoint R0[] = {{6, 1}, {5, 1}};
constexpr PathLeg RIVAL_WALK[] = {{6.0f, R0}};
constexpr Colour ZONE = srgb(1.0f, 0.85f, 0.35f, 0.85f);
}  // namespace royale

namespace controls {
constexpr CellPoint P0[] = {{2, 1}, {3, 1}};
constexpr CellPoint P1[] = {{3, 1}, {3, 0}};
constexpr CellPoint P2[] = {{3, 0}, {2, 0}};
constexpr CellPoint P3[] = {{2, 0}, {2, 1}};
constexpr CellPoint P4[] = {{2, 1}, {4, 1}};
constexpr CellPoint P5[] = {{4, 1}, {3, 1}, {3, 0}};
constexpr CellPoint P6[] = {{3, 0}, {4, 0}};
constexpr CellPoint P7[] = {{4, 0}, {3, 0}, {3, 1}};
// The first four legs go right, up, left and down round a square, showing each direction once
// before any dynamite is laid.
constexpr PathLeg PLAYER_WALK[] = {{0.3f, P0}, {0.85f, P1}, {1.4f, P2}, {1.95f, P3},
                                   {3.0f, P4}, {4.2f, P5},  {6.1f, P6}, {7.15f, P7}};
// The stick knob's top-left corner by the facing it is pushed to: up, down, left, right.
constexpr CellPoint KNOB_PUSHED[] = {{11, 44}, {11, 56}, {5, 50}, {17, 50}};
}  // namespace controls

namespace team {
constexpr CellPoint RAT0[] = {{7.5f, 1}, {4.6f, 1}};
constexpr CellPoint RAT1[] = {{4.6f, 1}, {7.5f, 1}};
constexpr PathLeg RAT_WALK[] = {{0.6f, RAT0}, {2.0f, RAT1}};
constexpr CellPoint P0[] = {{1, 1}, {3.6f, 1}};
constexpr CellPoint P1[] = {{3.6f, 1}, {4, 1}, {4, 0}, {6, 0}};
constexpr PathLeg PLAYER_WALK[] = {{2.6f, P0}, {6.2f, P1}};
constexpr CellPoint R0[] = {{4, 1}, {6, 1}, {6, 0}};
constexpr PathLeg RIVAL_WALK[] = {{7.0f, R0}};
constexpr float RIVAL_DOWN = 1.6f;
constexpr float RIVAL_UP = 5.7f;
// RIVAL_WALK covers 3 cells from 7.0, so 7.0 + 3 / 2.8 = 8.071428.
constexpr float RIVAL_EXITS = 8.071428f;
// The player is 2.4 cells into P1 here, on (5,0): 6.2 + 2.4 / 2.8. RIVAL_TAKES is likewise one
// cell into R0, on (5,1).
constexpr float PLAYER_TAKES = 7.057143f;
constexpr float RIVAL_TAKES = 7.357143f;
// The whole of P1 is 0.4 + 1 + 2 = 3.4 cells, so the exit is reached at 6.2 + 3.4 / 2.8.
constexpr float PLAYER_EXITS = 7.414286f;
// The moment the player arrives at 3.6, beside the downed rival: 2.6 + 2.6 / 2.8.
constexpr float REVIVE_FROM = 3.528571f;
// Together with REVIVE_FROM this makes 5.7, so the bar is full just as RIVAL_UP comes; the three
// have to change together.
constexpr float REVIVE_SECONDS = 2.171428f;
constexpr Colour DOWNED = srgb(0.62f, 0.6f, 0.7f);
constexpr Colour REVIVE = srgb(0.5f, 0.95f, 0.55f);
}  // namespace team

}  // namespace

void script_classic(SceneCanvas& c) {
    using namespace classic;
    const float u = c.u;
    emit_arena_with_pillars(c);
    actor_at(c, CRATE, 80, 16, 36);
    actor_at(c, BLOCK, 0, 48, 68);
    const WalkState p = walk_path(PLAYER_WALK, Facing::Down, u);
    emit_laid_dynamite(c, 3, 1, 1.0f, 1.4f, 1.15f, 3.0f, {1, 0, 2, 0});
    emit_crate(c, 4, 1, 3.0f);
    emit_pickup(c, FIRST_PICKUP, 4, 1, 3.5f, 4.75f);
    emit_score(c, "+1", GOLD_TEXT, 72, 52, 4.75f);
    // The right arm reaches (6,1), where the rival has stood since 5.54. The player is on (3,0) by
    // 6.96, off the cross, whose left arm stops at (3,1).
    emit_laid_dynamite(c, 4, 1, 5.9f, 6.3f, 6.05f, 7.9f, {1, 1, 1, 2});
    if (u < 7.9f) {
        // The rival's first waypoint is outside the image, so it is left out until its walk
        // begins.
        if (u >= 5.0f) emit_walker(c, RIVAL, walk_path(RIVAL_WALK, Facing::Left, u));
    } else {
        emit_knockout(c, RIVAL, 6, 1, 7.9f);
    }
    if (u < 8.6f)
        emit_walker(c, PLAYER, p);
    else
        emit_cheer(c, PLAYER, p);
    if (u >= 8.8f) emit_crown(c, p);
}

void script_deathmatch(SceneCanvas& c) {
    using namespace deathmatch;
    const float u = c.u;
    emit_arena_with_pillars(c);
    const WalkState p = walk_path(PLAYER_WALK, Facing::Down, u);
    emit_laid_dynamite(c, 3, 1, 0.9f, 1.3f, 1.05f, 2.8f, {1, 0, 2, 2});
    if (u < 2.8f)
        emit_miner(c, RIVAL, 32 + stand_step(u), true, white(), 5, 1);
    else
        emit_knockout(c, RIVAL, 5, 1, 2.8f);
    emit_score(c, "+1", GOLD_TEXT, 40, 36, 2.95f);
    // This second dynamite catches its owner: the player stops on (4,1) at 5.46, within the right
    // arm, and the knockout below uses the same 6.5.
    emit_laid_dynamite(c, 3, 1, 4.8f, 5.2f, 4.95f, 6.5f, {1, 0, 2, 2});
    if (u < 6.5f)
        emit_walker(c, PLAYER, p);
    else
        emit_knockout(c, PLAYER, 4, 1, 6.5f);
    emit_score(c, "-1", PENALTY_TEXT, 72, 52, 6.6f);
    // The respawn marks alternate every 0.1 s.
    const uint64_t mark = RESPAWN_MARK + static_cast<uint64_t>(floor_int(10.0f * u) % 2);
    // The mark sits on the foot point of (6,0), where RIVAL_RETURN begins, and ends as the rival
    // appears at 8.4. The next line does the same for the player on (0,0).
    if (u >= 7.6f && u < 8.4f) c.floor_layer.emplace_back(sprite_bottom_centre(mark, 104, 36));
    if (u >= 8.0f && u < 8.8f) c.floor_layer.emplace_back(sprite_bottom_centre(mark, 8, 36));
    // A miner that comes back blinks for 2 s: faint for four frames, whole for four.
    auto respawned = [&](uint8_t character, Walk walk, float t) {
        if (u < t) return;
        // Counts frames at 60 a second and tests bit 4, so frames 0-3 are faint and 4-7 whole. At
        // 0.05 s the count is 3, faint; at 0.1 s it is 6, whole.
        const bool faint = u - t < 2.0f && (floor_int(60.0f * (u - t)) & 4) == 0;
        emit_walker(c, character, walk_path(walk, Facing::Down, u),
                    faint ? srgb(1, 1, 1, 0.3f) : white());
    };
    respawned(RIVAL, RIVAL_RETURN, 8.4f);
    respawned(PLAYER, PLAYER_RETURN, 8.8f);
}

void script_gold(SceneCanvas& c) {
    using namespace gold;
    const float u = c.u;
    emit_arena_with_pillars(c);
    const WalkState p = walk_path(PLAYER_WALK, Facing::Down, u);
    emit_laid_dynamite(c, 3, 1, 1.25f, 1.65f, 1.4f, 3.0f, {0, 0, 2, 2});
    // The rock fills cell (3,0) until the blast, breaks in three frames, and is gone at 3.3 when
    // the nugget appears in the same place.
    if (u < 3.0f)
        emit_actor(c, 36,
                   sprite_bottom_centre(VEIN_ROCK + static_cast<uint64_t>(floor_int(2.0f * u) % 2),
                                        56, 36));
    else if (u < 3.3f)
        emit_actor(c, 36, sprite_bottom_centre(run_frame(BREAKING, (u - 3.0f) / 0.1f, 2), 56, 36));
    emit_pickup(c, NUGGET, 3, 0, 3.3f, 3.9f);
    emit_score(c, "+3", GOLD_TEXT, 56, 36, 3.9f);
    // The player arrives next to the cart at 5.47. Filling starts at 5.5, which is also when the
    // nugget over the head disappears; the last frame holds from 5.9.
    const uint64_t cart = u < 5.5f ? CART : run_frame(CART_FILLING, (u - 5.5f) / 0.2f, 2);
    emit_actor(c, 52, sprite_bottom_centre(cart, 104, 52));
    emit_score(c, "+3", GOLD_TEXT, 104, 52, 5.55f);
    emit_walker(c, PLAYER, p);
    if (u >= 3.9f && u < 5.5f) emit_over_head(c, NUGGET_OVER_HEAD, p.x, p.y);
}

void script_paint(SceneCanvas& c) {
    using namespace paint;
    const float u = c.u;
    emit_arena_with_pillars(c);
    emit_paint(c);
    const WalkState p = u < ROLLING_FROM ? walk_path(PLAYER_WALK, Facing::Down, u)
                                         : walk_path(PLAYER_ROLLING, Facing::Down, u);
    emit_laid_dynamite(c, 2, 1, 0.9f, 1.3f, 1.05f, 2.4f, {1, 1, 2, 2});
    const WalkState r = walk_path(RIVAL_WALK, Facing::Down, u);
    // Dynamite and blast are emitted separately here, so no control balloon appears for the rival.
    emit_dynamite(c, LIT_DYNAMITE, 4, 1, 4.5f, 5.9f);
    emit_blast(c, {1, 1, 2, 2}, 4, 1, 5.9f);
    // Stops showing at 7.65, just before the walk ends on (0,2) at 7.67; from the same moment the
    // roller is drawn over the player.
    emit_pickup(c, ROLLER, 0, 2, 0.0f, 7.65f);
    emit_walker(c, PLAYER, p);
    emit_walker(c, RIVAL, r);
    if (u >= 7.65f) emit_over_head(c, ROLLER_OVER_HEAD, p.x, p.y);
}

void script_royale(SceneCanvas& c) {
    using namespace royale;
    const float u = c.u;
    emit_arena(c);
    actor_at(c, CRATE, 80, 48, 68);
    actor_at(c, PILLAR, 48, 48, 68);
    actor_at(c, BLOCK, 96, 16, 36);
    // The zone line blinks until the gas starts to close in.
    if (u >= 1.0f && (u >= 2.4f || floor_int(4.0f * u) % 2 == 0))
        for (int k = 0; k < 8; ++k)
            c.effect_layer.emplace_back(RectItem{47, 20.0f + 6.0f * k, 2, 3, ZONE});
    // Waits until 2.4, then grows by 1 / 1.1 a second and stays at 2.9 from about 5.6.
    emit_gas_band(c, false, u < 2.4f ? 0.0f : std::min((u - 2.4f) / 1.1f, 2.9f));
    const WalkState p = walk_path(PLAYER_WALK, Facing::Down, u);
    // The call itself draws the fall, so it has to run on every frame; the walker is added only
    // once it reports the landing.
    if (emit_drop_in(c, PLAYER, 1, 1, 0.3f)) {
        if (u < 9.0f)
            emit_walker(c, PLAYER, p);
        else
            emit_cheer(c, PLAYER, p);
    }
    // Breath falls from 1.0 to 0.25 between 3.5 and 4.9 and is full again at 6.0.
    if (u >= 3.4f && u < 6.2f)
        emit_breath_bar(
            c, p.x, p.y,
            1.0f - 0.75f * clamp_unit((u - 3.5f) / 1.4f) + 0.75f * clamp_unit(u - 5.0f));
    if (emit_drop_in(c, THIRD, 0, 2, 0.55f)) {
        if (u < 5.6f) {
            emit_miner(c, THIRD, stand_step(u), false, white(), 0, 2);
            // Runs empty in 3.1 s from 2.5, reaching zero at 5.6, the moment of the knockout.
            if (u >= 2.5f) emit_breath_bar(c, 0, 2, 1.0f - clamp_unit((u - 2.5f) / 3.1f));
        } else {
            emit_knockout(c, THIRD, 0, 2, 5.6f);
        }
    }
    if (emit_drop_in(c, RIVAL, 6, 1, 0.8f)) {
        if (u < 8.4f)
            emit_walker(c, RIVAL, walk_path(RIVAL_WALK, Facing::Left, u));
        else
            emit_knockout(c, RIVAL, 5, 1, 8.4f);
    }
    // The right arm reaches (5,1), where the rival has stopped since 6.36, and the blast time
    // equals its knockout at 8.4. The player waits on (3,0), off the cross.
    emit_laid_dynamite(c, 4, 1, 6.05f, 6.45f, 6.2f, 8.4f, {1, 1, 1, 2});
    if (u >= 9.2f) emit_crown(c, p);
}

void script_controls(SceneCanvas& c) {
    using namespace controls;
    const float u = c.u;
    emit_arena_with_pillars(c);
    const WalkState p = walk_path(PLAYER_WALK, Facing::Down, u);
    // The move control shows pressed and fully risen for as long as the player walks.
    if (p.moving) emit_key_balloon(c, static_cast<uint8_t>(p.facing), p.x, p.y, u - 0.2f, u + 1.0f);
    emit_crate(c, 4, 0, 5.5f);
    emit_laid_dynamite(c, 4, 1, 3.8f, 4.25f, 3.95f, 5.5f, {0, 1, 2, 2});
    emit_pickup(c, DETONATOR, 4, 0, 6.0f, 6.5f);
    // Remote dynamite has its own times: the detonate control shows from 8.15 and the blast
    // follows at 8.55. The player reaches (3,1) at 7.86, a cell none of the arms cover.
    emit_dynamite(c, REMOTE_DYNAMITE, 4, 0, 6.95f, 8.55f);
    emit_key_balloon(c, DYNAMITE_KEY, 4, 0, 6.8f, 7.2f);
    emit_key_balloon(c, DETONATE_KEY, 3, 1, 8.15f, 8.65f);
    emit_blast(c, {0, 2, 2, 2}, 4, 0, 8.55f);
    emit_walker(c, PLAYER, p);
    // Everything below belongs to the touch controls alone; whatever other input kinds should show
    // must be emitted before this return.
    if (c.labels.input_kind != static_cast<uint8_t>(ControlsKind::Touch)) return;
    auto touch = [&](uint64_t sprite, float x, float y) {
        SpriteItem item = sprite_at(sprite, x, y);
        // The touch controls are drawn at half size.
        item.scale = 0.5f;
        c.overlay_layer.emplace_back(item);
    };
    touch(STICK_BASE, 7, 46);
    const CellPoint knob =
        p.moving ? KNOB_PUSHED[static_cast<size_t>(p.facing)] : CellPoint{11, 50};
    touch(STICK_KNOB, knob.x, knob.y);
    // These two spans repeat those of the dynamite balloons above, so button and balloon act
    // together.
    const bool dropping = (u >= 3.8f && u < 4.25f) || (u >= 6.8f && u < 7.2f);
    touch(DYNAMITE_BUTTON + (dropping ? 1 : 0), 92, 49);
    // The detonate button appears once the detonator is taken at 6.5, and its pressed picture
    // follows the detonate balloon.
    if (u >= 6.5f) touch(DETONATE_BUTTON + (u >= 8.15f && u < 8.65f ? 1 : 0), 74, 43);
}

void script_team(SceneCanvas& c) {
    using namespace team;
    const float u = c.u;
    emit_arena_with_pillars(c);
    emit_exit(c, 0, 6.0f);
    // Lifts the icon by 0 to 2 pixels on a sine; from 2.4 on it rests at 2.
    const float bob = u < 2.4f ? 1.0f + std::sin(6.0f * u) : 0.0f;
    c.overlay_layer.emplace_back(sprite_at(LIVES, 2, 2.0f - bob));
    c.overlay_layer.emplace_back(TextItem{GOLD_TEXT, 25, 11, "x3"});
    // At 3 cells a second the rat gets to 4.6 at 1.57, right before the rival goes down at 1.6,
    // and heads back out from 2.0. It is not killed in this scene.
    emit_rat(c, RAT_WALK, false, 3.0f, 0.0f);
    const WalkState p = walk_path(PLAYER_WALK, Facing::Down, u);
    const WalkState r = walk_path(RIVAL_WALK, Facing::Down, u);
    if (u < RIVAL_DOWN) {
        emit_miner(c, RIVAL, 32 + stand_step(u), false, white(), 4, 1);
    } else if (u < RIVAL_UP) {
        c.floor_layer.emplace_back(sprite_at(WALKER_SHADOW, 66, 48));
        // Loops the six downed frames, 48 to 53, at six a second.
        const uint64_t frame = FRAME_DOWNED + static_cast<uint64_t>(floor_int(6.0f * u) % 6);
        emit_actor(c, 52.5f, sprite_bottom_centre(miner_sprite(RIVAL, frame), 72, 52, DOWNED));
        if (u >= REVIVE_FROM)
            emit_bar(c, REVIVE, 4, 1, clamp_unit((u - REVIVE_FROM) / REVIVE_SECONDS));
    } else if (u < RIVAL_EXITS) {
        // Up from 5.7, the rival stands on (4,1) until RIVAL_WALK starts at 7.0.
        emit_walker(c, RIVAL, r);
    } else {
        emit_sink_top_exit(c, RIVAL, RIVAL_EXITS);
    }
    emit_sparkle(c, 4, 1, RIVAL_UP);
    emit_pickup(c, TEAM_PICKUPS[0], 5, 0, 0.0f, PLAYER_TAKES);
    emit_pickup(c, TEAM_PICKUPS[1], 5, 1, 0.0f, RIVAL_TAKES);
    if (u < PLAYER_EXITS)
        emit_walker(c, PLAYER, p);
    else
        emit_sink_top_exit(c, PLAYER, PLAYER_EXITS);
    // Each icon stays until 0.3 s after its miner starts to sink: 7.414286 + 0.3 for the player
    // and 8.071428 + 0.3 for the rival.
    if (u >= PLAYER_TAKES && u < 7.714286f) emit_over_head(c, STAT_ICON_1, p.x, p.y);
    if (u >= RIVAL_TAKES && u < 8.371428f) emit_over_head(c, STAT_ICON_2, r.x, r.y);
}

}  // namespace dunavrel_client::tutorial
