// The vocabulary the demo scene scripts are written in: the canvas of one call with its four
// layers, walks along waypoints, and the emitters that draw the arena, miners, dynamite,
// blasts, pick-ups, exits, rats, gas and marks at the canvas's time.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "client/src/match/tutorial/scene.hpp"

namespace dunavrel_client::tutorial {

[[nodiscard]] inline int64_t floor_int(float v) {
    return static_cast<int64_t>(std::floor(v));
}
[[nodiscard]] inline float clamp_unit(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
// Frame floor(v) of a run from `first`, held on frame `last` (and on 0 below it).
[[nodiscard]] inline uint64_t run_frame(uint64_t first, float v, int64_t last) {
    return first + static_cast<uint64_t>(std::clamp<int64_t>(floor_int(v), 0, last));
}

// A position in cells (fractions pass between cells; 7.5 or -1 lie outside the image).
struct CellPoint {
    float x = 0.0f, y = 0.0f;
    friend bool operator==(const CellPoint&, const CellPoint&) = default;
};

// One leg of a walk: from `start` seconds along `points` (never empty). A walk is its legs in
// start order; a later started leg replaces the earlier ones.
struct PathLeg {
    float start = 0.0f;
    std::span<const CellPoint> points;
};
using Walk = std::span<const PathLeg>;

enum class Facing : uint8_t { Up = 0, Down = 1, Left = 2, Right = 3 };

struct WalkState {
    float x = 0.0f, y = 0.0f;  // cells
    Facing facing = Facing::Down;
    bool moving = false;
    friend bool operator==(const WalkState&, const WalkState&) = default;
};

// The miners' walking speed in cells per second.
inline constexpr float WALK_SPEED = 2.8f;

// Where a walker stands at `u`: the last started leg walked at `speed` cells per second;
// before the first leg, at its first waypoint facing `facing0`.
[[nodiscard]] WalkState walk_path(Walk legs, Facing facing0, float u, float speed = WALK_SPEED);

// The cells a blast at column `x` of the middle row reaches: the column's three cells, then
// two to the left and two to the right.
[[nodiscard]] std::array<CellPoint, 7> cross_cells(float x);

// An actor with its sort key (its foot line; 52.5 or 68.1 draw after every actor of a row).
struct KeyedItem {
    float key = 0.0f;
    SceneItem item;
};

// The state of one scene call: the layers in drawing order and what the emitters consult.
struct SceneCanvas {
    std::vector<SceneItem> floor_layer;    // floor, shadows, marks, paint, exits
    std::vector<SceneItem> effect_layer;   // flames, gas, the zone line
    std::vector<KeyedItem> actor_layer;    // what stands on the floor, sorted by key
    std::vector<SceneItem> overlay_layer;  // smoke, sparkles, balloons, texts, icons
    const ControlLabels& labels;
    float u = 0.0f;  // the wrapped time, seconds

    SceneCanvas(const ControlLabels& labels, float u);
    // The layers in one list: floor, effects, the actors stably sorted by key, overlay.
    [[nodiscard]] std::vector<SceneItem> finish();
};

// Sprites placed by the three anchors; corners are rounded to whole pixels, halves away from
// zero. `at` is the top-left corner.
[[nodiscard]] SpriteItem sprite_at(uint64_t sprite, float x, float y, Colour colour = white(),
                                   bool flip = false);
[[nodiscard]] SpriteItem sprite_bottom_centre(uint64_t sprite, float x, float y,
                                              Colour colour = white(), bool flip = false);
[[nodiscard]] SpriteItem sprite_centred(uint64_t sprite, float x, float y, Colour colour = white(),
                                        bool flip = false);

// The foot point of a cell position: the bottom centre of the cell.
[[nodiscard]] constexpr CellPoint foot_of(float x, float y) {
    return {16.0f * x + 8.0f, 16.0f * y + 36.0f};
}
[[nodiscard]] constexpr float foot_line(float y) {
    return 16.0f * y + 36.0f;
}

// The miners: character 0 the player, 1 the rival or teammate, 2 a third miner, each drawn
// from a whole miner's sheet of 68 frames (0-7 standing down, 8-15 walking down, 16-23
// standing up, 24-31 walking up, 32-39 standing sideways, 40-47 walking sideways, 48-53
// downed, 54-59 cheering (54 also falling), 60-67 knocked out).
inline constexpr uint64_t FRAME_DOWNED = 48;
inline constexpr uint64_t FRAME_FALLING = 54;
[[nodiscard]] uint64_t miner_sprite(uint8_t character, uint64_t frame);
// The walking or standing frame of a walker at `u`.
[[nodiscard]] uint64_t walk_frame(const WalkState& w, float u);
[[nodiscard]] uint64_t cheer_frame(float u);
// A frame of the standing loop (7.5 frames a second), from 0 to 7.
[[nodiscard]] uint64_t stand_step(float u);

// The arms of a blast: cells reached up, down, left and right.
struct Arms {
    uint8_t up = 0, down = 0, left = 0, right = 0;
};

// The emitters. Times are values of the canvas's u; (x, y) are cell positions.
void emit_arena(SceneCanvas& c);
void emit_arena_with_pillars(SceneCanvas& c);
void emit_actor(SceneCanvas& c, float key, SpriteItem sprite);
void emit_miner(SceneCanvas& c, uint8_t character, uint64_t frame, bool flip, Colour colour,
                float x, float y);
// A walker drawn with its walk frames (mirrored when it faces left).
void emit_walker(SceneCanvas& c, uint8_t character, const WalkState& w, Colour colour = white());
void emit_knockout(SceneCanvas& c, uint8_t character, float x, float y, float t);
void emit_dynamite(SceneCanvas& c, uint64_t base, float x, float y, float t0, float t1);
void emit_blast(SceneCanvas& c, Arms arms, float x, float y, float t);
// A miner's lit dynamite at (x, y) from `lit` until it blows at `blast`, with the dynamite
// control shown over it from `key_from` to `key_to`.
void emit_laid_dynamite(SceneCanvas& c, float x, float y, float key_from, float key_to, float lit,
                        float blast, Arms arms);
void emit_crate(SceneCanvas& c, float x, float y, float t);
void emit_pickup(SceneCanvas& c, uint64_t sprite, float x, float y, float t0, float t1);
void emit_sparkle(SceneCanvas& c, float x, float y, float t);
void emit_exit(SceneCanvas& c, float row, float t);
// `label` indexes the control labels: 0-3 move up, down, left, right; 4 dynamite; 5 detonate.
void emit_key_balloon(SceneCanvas& c, uint8_t label, float x, float y, float t0, float t1);
void emit_bar(SceneCanvas& c, Colour colour, float x, float y, float v);
void emit_breath_bar(SceneCanvas& c, float x, float y, float v);
void emit_gas_band(SceneCanvas& c, bool front, float extent);
void emit_rat(SceneCanvas& c, Walk legs, bool dies, float speed, float t);
// Whether the miner has landed; the caller draws it from then on.
bool emit_drop_in(SceneCanvas& c, uint8_t character, float x, float y, float t);
void emit_miner_to_exit(SceneCanvas& c, const WalkState& w, float t);
// A score rising for 1 s from `t` above the point (x, foot line).
void emit_score(SceneCanvas& c, std::string_view text, Colour colour, float x, float foot, float t);
void emit_crown(SceneCanvas& c, const WalkState& w);
// A thing carried or just taken, over a walker: the nugget, the roller, an item icon.
void emit_over_head(SceneCanvas& c, uint64_t sprite, float x, float y);

// The score colours.
inline constexpr Colour GOLD_TEXT = srgb(1.0f, 212.0f / 255.0f, 76.0f / 255.0f);
inline constexpr Colour PENALTY_TEXT = srgb(1.0f, 0.45f, 0.4f);

// The scripts: the mode, controls and team scenes, and the goal scenes by goal.
void script_classic(SceneCanvas& c);
void script_deathmatch(SceneCanvas& c);
void script_gold(SceneCanvas& c);
void script_paint(SceneCanvas& c);
void script_royale(SceneCanvas& c);
void script_controls(SceneCanvas& c);
void script_team(SceneCanvas& c);
void script_goal(SceneCanvas& c, uint8_t goal);

}  // namespace dunavrel_client::tutorial
