// The arena renderer: the resources the arena renderers share, the pooled sprites of the
// arena's tile layers, paint and gas, the frames of the arena's cells, the theme tile sets and
// floor variants, and the chain of twenty per-frame systems that map the pools onto the running
// match.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "client/src/match/looks/looks.hpp"
#include "client/src/match/render/frames.hpp"
#include "client/src/match/render/lights.hpp"
#include "client/src/match/render/player_colours.hpp"
#include "client/src/match/render/poses.hpp"
#include "client/src/match/render/tile_sets.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/entity.hpp"

namespace dunavrel_client::render {

inline constexpr float NEVER = -std::numeric_limits<float>::infinity();
inline constexpr size_t PLAYER_SLOTS = 32;

// The system set of the arena chain; the effects, tombstones and other arena renderers order
// themselves after it.
struct RenderSet {};

// A footstep puff a walking miner kicks up, sent by the moods as a message: the effects module
// spawns it as one of its dust particles. Drawn from the effects generator seeded by tick and
// player.
struct FootstepPuff {
    std::array<float, 2> pos{0.0f, 0.0f};  // world units, y up
    std::array<float, 2> vel{0.0f, 0.0f};  // units per second
    float life = 0.0f;                     // seconds
};

// The sprite entity that draws each dynamite of the match state, by the dynamite's id.
struct BombSprites {
    std::unordered_map<uint32_t, dunavrel_engine::Entity> sprites;
};
// Marks the shadow child of a dynamite sprite.
struct BombShadow {};

struct CellKey {
    int32_t col = 0;
    int32_t row = 0;
    friend bool operator==(const CellKey&, const CellKey&) = default;
};
struct CellKeyHash {
    size_t operator()(const CellKey& k) const {
        return std::hash<uint64_t>{}(static_cast<uint64_t>(static_cast<uint32_t>(k.col)) << 32 |
                                     static_cast<uint32_t>(k.row));
    }
};

// Per-cell animation bookkeeping of the tile layers, real-clock seconds by cell: when an item
// was first drawn on a cell, and when a wall dropped onto one (kept 0.22 s). Order never shows.
struct CellAnims {
    std::unordered_map<CellKey, float, CellKeyHash> item_appearances;
    std::unordered_map<CellKey, float, CellKeyHash> wall_drops;
};

// Per-player animation and expression state, by player index; times in real-clock seconds,
// NEVER for an event that never happened.
struct PlayerMoods {
    std::array<bool, PLAYER_SLOTS> moving{};
    std::array<uint8_t, PLAYER_SLOTS> last_facing = filled<uint8_t>(1);
    std::array<uint8_t, PLAYER_SLOTS> mood{};  // 0 neutral, 1 worried, 2 pleased, 3 hurt, ...
    std::array<float, PLAYER_SLOTS> pleased_until = filled(NEVER);
    std::array<float, PLAYER_SLOTS> hurt_until = filled(NEVER);
    std::array<float, PLAYER_SLOTS> placed_at = filled(NEVER);
    std::array<float, PLAYER_SLOTS> revived_at = filled(NEVER);
    std::array<float, PLAYER_SLOTS> kicked_at = filled(NEVER);
    std::array<float, PLAYER_SLOTS> thrown_at = filled(NEVER);
    std::array<float, PLAYER_SLOTS> hit_at = filled(NEVER);
    std::array<float, PLAYER_SLOTS> walk_phase{};  // 0 up to 8
    std::array<float, PLAYER_SLOTS> moved_at = filled(NEVER);
    std::array<float, PLAYER_SLOTS> stopped_at = filled(NEVER);
    std::array<float, PLAYER_SLOTS> turned_at = filled(NEVER);
    std::array<std::array<float, 2>, PLAYER_SLOTS> velocity{};  // world units per second, y up
    std::array<bool, PLAYER_SLOTS> step{};

    template <class T>
    static constexpr std::array<T, PLAYER_SLOTS> filled(T v) {
        std::array<T, PLAYER_SLOTS> a{};
        a.fill(v);
        return a;
    }
};

// The view pool: a slot is a cell offset from the view's top-left cell, 32 x 25 of them.
inline constexpr int32_t POOL_COLS = 32;
inline constexpr int32_t POOL_ROWS = 25;
struct Slot {
    int32_t dx = 0;
    int32_t dy = 0;
};
struct FloorTile {};
struct ShadowTile {};
struct OverlayTile {};
struct BlobTile {};
struct FlameTile {};
struct GasTile {};
struct GasPuffTile {};
struct WarnTile {};

// One per cell of the 15 x 13 paint grid.
inline constexpr int32_t PAINT_COLS = 15;
inline constexpr int32_t PAINT_ROWS = 13;
struct PaintTile {
    int32_t col = 0;
    int32_t row = 0;
    float changed_at = NEVER;  // real-clock seconds of the last change of owner
    bool painted = false;
    uint8_t team = 0;  // meaningful only while painted
};

// The per-player layers, by player index.
struct PlayerSprite {
    size_t player = 0;
};
struct PlayerShadow {
    size_t player = 0;
};
struct PlayerRing {
    size_t player = 0;
};
struct RaceBack {
    size_t player = 0;
};
struct RaceOutfit {
    size_t player = 0;
};
struct RaceFace {
    size_t player = 0;
};
struct RaceHat {
    size_t player = 0;
};
struct RollerIcon {
    size_t player = 0;
};
struct RespawnMarker {
    size_t player = 0;
};
struct BagSprite {
    size_t player = 0;
};
struct CrackSprite {
    size_t player = 0;
};
struct DustSprite {
    size_t number = 0;
};
struct Celebration {};

// An item or gold flying to its cell; the tile layers keep the cell's picture hidden meanwhile.
struct DropFlight {
    std::array<float, 2> from{0.0f, 0.0f};  // world units, y up
    std::array<int32_t, 2> to{0, 0};        // target cell
    float start = 0.0f;
    float duration = 0.3f;
    uint8_t gold = 0;
    uint8_t banked = 0;
};

// The team paint colours, sRGB; team 3 and above share the last.
inline constexpr std::array<std::array<float, 3>, 4> TEAM_PAINT = {{
    {0.95f, 0.08f, 0.14f},
    {0.02f, 0.56f, 1.0f},
    {0.04f, 0.80f, 0.32f},
    {0.76f, 0.12f, 0.96f},
}};
inline constexpr float PAINT_ALPHA = 0.82f;

// The paint tile's scale `seconds` after its last change: 1.28 easing out to 1 over 0.14 s.
float paint_pop_scale(float seconds);
// An item's pop scale and hop (units) `seconds` after it first shows.
float item_pop_scale(float seconds);
float item_hop(float seconds);
// How far above its cell a dropped wall is drawn `seconds` after the drop.
float wall_drop_lift(float seconds);

// On entering a match: the pools of the view (800 slots x 8 layers), the paint grid (195 tiles
// with a child each), the players (32 x 11 layers), the celebration and four dust sprites.
void spawn_arena_sprites(dunavrel_engine::SystemCtx& ctx);
// On leaving a match: empties the sprite map, the cell animations and the moods.
void reset_render_state(dunavrel_engine::SystemCtx& ctx);

// The chain, in order.
void init_br_regions(dunavrel_engine::SystemCtx& ctx);
void update_player_moods(dunavrel_engine::SystemCtx& ctx);
void spawn_drop_flights(dunavrel_engine::SystemCtx& ctx);
void animate_drop_flights(dunavrel_engine::SystemCtx& ctx);
void sync_arena_tiles(dunavrel_engine::SystemCtx& ctx);
void sync_gas_tiles(dunavrel_engine::SystemCtx& ctx);
void sync_warn_tiles(dunavrel_engine::SystemCtx& ctx);
void sync_cracks(dunavrel_engine::SystemCtx& ctx);
void sync_paint_tiles(dunavrel_engine::SystemCtx& ctx);
void sync_bomb_sprites(dunavrel_engine::SystemCtx& ctx);
void sync_player_sprites(dunavrel_engine::SystemCtx& ctx);
void sync_player_outfits(dunavrel_engine::SystemCtx& ctx);
void sync_player_rings(dunavrel_engine::SystemCtx& ctx);
void sync_celebrations(dunavrel_engine::SystemCtx& ctx);
void sync_bag_sprites(dunavrel_engine::SystemCtx& ctx);
void sync_roller_icons(dunavrel_engine::SystemCtx& ctx);
void sync_respawn_markers(dunavrel_engine::SystemCtx& ctx);
void sync_dust(dunavrel_engine::SystemCtx& ctx);
void feed_arena_lights(dunavrel_engine::SystemCtx& ctx);
void feed_dynamic_lights(dunavrel_engine::SystemCtx& ctx);

// The module: inserts the shared resources and the looks (each only when absent), the spawn and
// reset on entering and leaving a match, and the chain in `RenderSet` after the camera's follow,
// run only in a match while its record exists.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::render
