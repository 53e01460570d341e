// The menu stage: the backdrop, the title logo and the player's hero on its pedestal behind the
// menu panels, the lighting of the stage, and the sparks and embers that fly about it.
#pragma once

#include <cstdint>

#include "client/src/base/assets/assets.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"

namespace dunavrel_client::menu_scene {

// Markers of the six stage entities; in a running menu exactly one entity carries each.
struct MenuStageBackdrop {};
struct Logo {};
struct PedestalShadow {};
struct HeroPedestal {};
struct HeroShadow {};
struct HeroFigure {};

// A resource: seconds of cheering left for the hero. The menu hub sets it to 1.05 to make the
// hero cheer; `dress_menu_hero` counts it down.
struct HeroCheer {
    float seconds = 0.0f;
};

// Spawns one spark of the stage at (x, y), world units, its randomness drawn from `seed`;
// despawned when the menu state is left.
void spawn_menu_spark(dunavrel_engine::Commands& commands, const assets::GameAssets& assets,
                      uint32_t seed, float x, float y);

// On entering `AppState::Menu`: queues the six stage entities.
void spawn_menu_scene(dunavrel_engine::SystemCtx& ctx);
// The Update chain in `AppState::Menu`, in this order: the lighting, backdrop and logo; the hero
// on its pedestal; the sparks and embers.
void animate_menu_backdrop(dunavrel_engine::SystemCtx& ctx);
void dress_menu_hero(dunavrel_engine::SystemCtx& ctx);
void spawn_menu_particles(dunavrel_engine::SystemCtx& ctx);

// Inserts `HeroCheer`, spawns the stage on entering the menu and adds the chain.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::menu_scene
