// The effects module: particles and their life model, the particle recipes other modules share,
// scorch marks, callouts, the stars over stunned miners, and the shake scale from the settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/match/fx/recipes.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::fx {

// One byte per arena cell, row by row: 1 where the cell burned when `spawn_particles` last
// looked at it. Emptied when a match is left; resized to the arena by its reader.
struct LastFlames {
    std::vector<uint8_t> cells;
};

// The explosion chain and the spacing of callouts, in real-clock seconds.
struct CalloutTrack {
    uint32_t chain = 0;        // explosions in the current chain
    float chain_until = 0.0f;  // a further explosion before this time extends the chain
    float last_shown = 0.0f;   // when the last callout was spawned
    friend bool operator==(const CalloutTrack&, const CalloutTrack&) = default;
};

// The strength of the screen flash that knock-outs raise; kept from frame to frame by
// `spawn_callouts` and set back to 0 when a match is left, so that a knock-out at the end of one
// match never flashes over the first frames of the next.
struct FlashLevel {
    float level = 0.0f;
    friend bool operator==(const FlashLevel&, const FlashLevel&) = default;
};

// A scorch mark on the floor; fades over `SCORCH_SECONDS` from `born` (real-clock seconds).
struct Scorch {
    float born = 0.0f;
};
inline constexpr float SCORCH_SECONDS = 9.0f;

// A floating picture over a notable moment; world units, y up; seconds.
struct Callout {
    float x = 0.0f;
    float y = 0.0f;
    float tilt = 0.0f;  // radians at spawn
    float age = 0.0f;
    float life = 0.68f;
};

// One of the three stars that circle a stunned player.
struct StunStar {
    size_t player = 0;  // slot 0..31
    size_t star = 0;    // 0, 1 or 2
};
inline constexpr size_t STAR_SLOTS = 32;

// The alpha of a scorch mark `age` seconds old (negative: gone).
float scorch_alpha(float age);
// The pop scale of a callout at `t` (0..1 of its life).
float callout_pop(float t);

// The systems, in the order the plugin gives them.
void update_particles(dunavrel_engine::SystemCtx& ctx);
void sync_shake_scale(dunavrel_engine::SystemCtx& ctx);
void spawn_callouts(dunavrel_engine::SystemCtx& ctx);
void spawn_event_effects(dunavrel_engine::SystemCtx& ctx);
void spawn_particles(dunavrel_engine::SystemCtx& ctx);
void spawn_player_trails(dunavrel_engine::SystemCtx& ctx);
// The footstep puffs the miners' moods sent this frame, as dust particles within the room left.
void spawn_footstep_puffs(dunavrel_engine::SystemCtx& ctx);
void spawn_arena_effects(dunavrel_engine::SystemCtx& ctx);
void sync_stun_stars(dunavrel_engine::SystemCtx& ctx);
void sync_scorch_marks(dunavrel_engine::SystemCtx& ctx);
void animate_callouts(dunavrel_engine::SystemCtx& ctx);
// On entering a match: the 96 hidden stars. On leaving: empties `LastFlames`, zeroes the track
// and the flash.
void spawn_stun_stars(dunavrel_engine::SystemCtx& ctx);
void reset_fx_state(dunavrel_engine::SystemCtx& ctx);

// The module: inserts `LastFlames`, `CalloutTrack` and `FlashLevel` when absent; the stars on
// entering a match and the reset on leaving it; in `RenderSet`, after the render chain, the eight
// chained effect systems (in a match while its record exists) and, in every state,
// `update_particles` and `sync_shake_scale`.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::fx
