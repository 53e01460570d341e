// The campaign renderer: what a campaign level draws over the arena while it is played, its
// enemies with their shadows and stun stars, the trapped miners and the rail riders, from fixed
// pools of sprites that one chain of twenty-four systems fills every frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "client/src/match/render_chefes/render_chefes.hpp"
#include "core/src/campaign/files/enemy_file.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/level_state.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::render_campaign {

// Whether the sprite pools exist for this stay in the match.
struct Scene {
    bool pools_spawned = false;
};

// A fixed-point position (256 units a cell).
using FixedXY = std::array<int32_t, 2>;

// Where the moving things of a campaign level stood before the latest fixed step: enemies by
// serial, miners by their index in the miner list, the boss centre. Written before every local
// step, and by online play's smoothing from its own copy of the match.
struct Track {
    std::unordered_map<uint16_t, FixedXY> enemies;
    std::unordered_map<size_t, FixedXY> miners;
    std::optional<FixedXY> boss;
};

// Refills `track` from a match: the enemies in list order (a later enemy of a repeated serial
// wins), the miners by index, the boss centre or none. Leaves it alone without a campaign part.
void rebuild_entity_index(const dunavrel_core::GameState& game, Track& track);

// The picture of an enemy this frame: a sprite index and whether it is mirrored.
struct ActorFrame {
    uint16_t sprite = 0;
    bool flip = false;
    friend bool operator==(const ActorFrame&, const ActorFrame&) = default;
};

// The one place an enemy's picture is chosen, from its kind id (empty without a definition),
// its record, whether it is hurt and its definition. Pure and allocation-free.
[[nodiscard]] ActorFrame campaign_sprite_frame(std::string_view kind_id,
                                               const dunavrel_core::Enemy& enemy, bool hurt,
                                               const dunavrel_core::file::EnemyDef* def);

// The picture of a disguised fake crate on cell (col, row) of a level of scenery theme `theme`
// (255 the default look): the theme's crate, or its variant on one cell in four.
[[nodiscard]] uint16_t fake_crate_picture(int32_t col, int32_t row, uint8_t theme);

// The pools' markers: each holds its slot index; a star also its number, 0 or 1.
struct EnemyBody {
    size_t slot = 0;
};
struct EnemyShade {
    size_t slot = 0;
};
struct EnemyStar {
    size_t slot = 0;
    size_t star = 0;
};
struct MinerBody {
    size_t slot = 0;
};
struct MinerShade {
    size_t slot = 0;
};
struct MinerBubble {
    size_t slot = 0;
};
struct MinerStar {
    size_t slot = 0;
    size_t star = 0;
};
struct DownedSos {
    size_t slot = 0;
};
struct WaveMark {
    size_t slot = 0;
};
struct DoorSpark {
    size_t slot = 0;
};
struct WarnTile {
    size_t slot = 0;
};
struct RayTile {
    size_t slot = 0;
};
struct GreaseTile {
    size_t slot = 0;
};
struct SlideMark {
    size_t slot = 0;
};
struct SpiderMark {
    size_t slot = 0;
};
struct FoeMark {
    size_t slot = 0;
};
struct Rider {
    size_t slot = 0;
};
struct Rock {
    size_t slot = 0;
};
struct Mark {
    size_t slot = 0;
};
struct ExitHatch {
    size_t slot = 0;
};
struct ExitArrow {
    size_t slot = 0;
};

// A run of frames played once over a bit's life: `count` atlas indices from `first`.
struct BitMotion {
    uint64_t first = 0;
    uint64_t count = 0;
    friend bool operator==(const BitMotion&, const BitMotion&) = default;
};

// A short-lived free sprite (a chip, a spark, a bubble, an afterimage): it flies with its
// velocity (world units a second, y up), gravity pulling vy down, plays its frames, fades
// quadratically from `alpha` and is gone when its life is over. Times on the real clock.
struct Bit {
    std::optional<BitMotion> frames;
    float vx = 0.0f;
    float vy = 0.0f;
    float born = 0.0f;
    float life = 0.0f;
    float gravity = 0.0f;
    float alpha = 1.0f;
};

// A dust puff standing on the floor for 0.3 s, three frames; its birth on the real clock.
struct Poof {
    float born = 0.0f;
};

// At most this many bits, and this many puffs, are alive at once; the oldest go first.
inline constexpr size_t MAX_BITS = 512;
inline constexpr size_t MAX_POOFS = 512;

// The pool sizes.
inline constexpr size_t ENEMY_SLOTS = 24;
inline constexpr size_t MINER_SLOTS = 8;
inline constexpr size_t RIDER_SLOTS = 4;
inline constexpr size_t POOL_ENTITIES = 524;

// Run condition: a match stepped by this client (no online part).
bool local_match_condition(dunavrel_engine::SystemCtx& ctx);

// FixedPreUpdate, local matches: `Track` from the match before its step.
void record_campaign_track(dunavrel_engine::SystemCtx& ctx);
// On leaving the match: the pools flag down and `Track` emptied.
void reset_campaign_render(dunavrel_engine::SystemCtx& ctx);

// The chain, in its order.
void spawn_campaign_sprite_pools(dunavrel_engine::SystemCtx& ctx);
void update_enemy_sprites(dunavrel_engine::SystemCtx& ctx);
void update_campaign_miners(dunavrel_engine::SystemCtx& ctx);
void update_downed_sos(dunavrel_engine::SystemCtx& ctx);
void update_wave_marks(dunavrel_engine::SystemCtx& ctx);
void update_enemy_stars(dunavrel_engine::SystemCtx& ctx);
void spawn_enemy_afterimages(dunavrel_engine::SystemCtx& ctx);
void update_boss_slots(dunavrel_engine::SystemCtx& ctx);
void update_warn_tiles(dunavrel_engine::SystemCtx& ctx);
void update_ray_tiles(dunavrel_engine::SystemCtx& ctx);
void update_grease_marks(dunavrel_engine::SystemCtx& ctx);
void update_spider_marks(dunavrel_engine::SystemCtx& ctx);
void update_foe_marks(dunavrel_engine::SystemCtx& ctx);
void update_riders(dunavrel_engine::SystemCtx& ctx);
void spawn_enemy_front_debris(dunavrel_engine::SystemCtx& ctx);
void update_campaign_rocks(dunavrel_engine::SystemCtx& ctx);
void update_campaign_marks(dunavrel_engine::SystemCtx& ctx);
void update_exit_hatch(dunavrel_engine::SystemCtx& ctx);
void update_campaign_exit_arrow(dunavrel_engine::SystemCtx& ctx);
void update_door_sparks(dunavrel_engine::SystemCtx& ctx);
void spawn_campaign_event_effects(dunavrel_engine::SystemCtx& ctx);
void update_campaign_poofs(dunavrel_engine::SystemCtx& ctx);
void update_campaign_bits(dunavrel_engine::SystemCtx& ctx);
void feed_campaign_lights(dunavrel_engine::SystemCtx& ctx);

// Inserts `Scene` and `Track` and registers the recorder, the reset and the chain (in the arena
// renderer's set, after the camera's follow, in a match that exists).
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::render_campaign
