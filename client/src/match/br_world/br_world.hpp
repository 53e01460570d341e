// The battle-royale marks drawn in the arena's world over the miners: team diamonds over the
// viewed player's teammates, the "you" marker over the local player, breath, bleed-out and rescue
// bars; the dashed outline of the next safe zone and the blinking arrows at the view's edge
// toward dynamite sliding or flying in from beyond it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/ecs/entity.hpp"

namespace dunavrel_client::br_world {

// The marks of one player slot, each on an entity of its own.
struct BreathBack {
    uint64_t player = 0;
};
struct BreathFill {
    uint64_t player = 0;
};
struct AllyBack {
    uint64_t player = 0;
};
struct AllyMark {
    uint64_t player = 0;
};
struct BleedBack {
    uint64_t player = 0;
};
struct BleedFill {
    uint64_t player = 0;
};
struct RescueBack {
    uint64_t player = 0;
};
struct RescueFill {
    uint64_t player = 0;
};
struct YouMarker {};
// One dash of the next zone's outline, and one edge arrow: pooled, never despawned in a match.
struct ZoneDash {};
struct EdgeArrow {};

// The slots with marks, and the entities spawned on entering a match (eight per slot and the
// "you" marker).
inline constexpr uint64_t MARKED_SLOTS = 32;
inline constexpr uint64_t MARKER_ENTITIES = 8 * MARKED_SLOTS + 1;

// The two overlays' pools, in the order their entities are used.
struct DashPool {
    std::vector<dunavrel_engine::Entity> entities;
};
struct ArrowPool {
    std::vector<dunavrel_engine::Entity> entities;
};

// On entering `AppState::InMatch`: the 257 marks, hidden, in every mode.
void spawn_br_world_markers(dunavrel_engine::SystemCtx& ctx);
// Update, after the camera's follow, while a match runs in `AppState::InMatch`; unordered.
void update_breath_bars(dunavrel_engine::SystemCtx& ctx);
void update_br_you_marker(dunavrel_engine::SystemCtx& ctx);
void update_ally_marks(dunavrel_engine::SystemCtx& ctx);
void update_bleed_rescue_bars(dunavrel_engine::SystemCtx& ctx);
void update_zone_dashes(dunavrel_engine::SystemCtx& ctx);
void update_edge_arrows(dunavrel_engine::SystemCtx& ctx);

// Inserts the two pools and registers the spawn and the six systems.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::br_world
