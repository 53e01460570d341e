// How the arena's moving figures are drawn, as pure functions of the match record: the miner's
// body frame and pose (position, depth, squash and stretch, tilt, tint), the drawn position and
// hop lift every layer that follows a miner shares, and the pose of a stick of dynamite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::session {
struct Interp;
}

namespace dunavrel_client::render {

struct PlayerMoods;

// The player record's motion, as the renderer reads it: kind 0 riding a cage, 1 a hop over
// cells, 2 on foot; the 16-bit motion word is the cage ride counter.
[[nodiscard]] uint8_t motion_kind(const dunavrel_core::PlayerState& p);
[[nodiscard]] uint16_t motion_word(const dunavrel_core::PlayerState& p);
// Shown: any motion but a cage ride whose counter is 0 (the cage hides its rider).
[[nodiscard]] bool motion_shown(const dunavrel_core::PlayerState& p);
// x of a player who has no place on the board.
inline constexpr int32_t OFF_BOARD = -1000000;

// Where a player is drawn before any rise, in world units (y up), snapped to quarter units;
// `lag` is (1 - alpha) times the step's distance when the position was blended, else 0.
struct DrawPosition {
    float x = 0.0f;
    float y = 0.0f;
    float lag = 0.0f;
};
[[nodiscard]] DrawPosition player_draw_position(const session::Interp& interp, size_t player,
                                                const dunavrel_core::PlayerState& p);
// The rise of a hopping player (units, whole); 0 for any other motion.
[[nodiscard]] float hop_lift(const dunavrel_core::PlayerState& p, float lag);

// A frame of the body sheets: 0-47 idle and walk by facing, 48-53 downed, 54-59 cheering or
// hopping, 60-67 going down.
[[nodiscard]] uint32_t player_body_frame(const dunavrel_core::GameState& game,
                                         const PlayerMoods& moods, size_t player,
                                         const dunavrel_core::PlayerState& p);

struct BodyPose {
    dunavrel_engine::render::LinearColor color = dunavrel_engine::render::LinearColor::white();
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float scale_x = 1.0f, scale_y = 1.0f;
    float angle = 0.0f;  // radians, counter-clockwise
    bool visible = false;
    float bob = 0.0f;  // how far the walk has pressed the body down; shrinks the shadow
};
// `effects` 0 minimal, 1 low, 2 high; `now` real-clock seconds.
[[nodiscard]] BodyPose player_body_pose(const dunavrel_core::GameState& game, uint8_t effects,
                                        const session::Interp& interp, const PlayerMoods& moods,
                                        size_t player, float now,
                                        const dunavrel_core::PlayerState& p);

struct DynamitePose {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float scale_x = 1.0f, scale_y = 1.0f;
};
[[nodiscard]] DynamitePose dynamite_pose(uint32_t tick, const session::Interp& interp,
                                         const dunavrel_core::Dynamite& d);

// The row of `PLAYER_COLOURS` a player wears: in battle royale its team's (the low three bits
// of the team byte) when teams have more than one member, else its index mod 8; in the other
// modes its index, the fourth colour from index 3 on.
[[nodiscard]] size_t player_colour_row(const dunavrel_core::GameState& game, size_t player);

// The winner of the finished round (phase 5) or match (phase 6), when the phase names one.
[[nodiscard]] std::optional<size_t> phase_winner(const dunavrel_core::GameState& game);

}  // namespace dunavrel_client::render
