// The demo scene's pooled nodes: how many of each a scene needs (its largest count of each kind
// of draw item over one loop, sampled 30 times a second), spawning them hidden, and drawing one
// instant's items on them.
#pragma once

#include <cstdint>
#include <span>

#include "client/src/match/tutorial/scene.hpp"
#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial {

struct ScenePoolSizes {
    std::size_t sprites = 0;   // sprites and rectangles
    std::size_t balloons = 0;  // key balloons
    std::size_t texts = 0;     // floating texts
    friend bool operator==(const ScenePoolSizes&, const ScenePoolSizes&) = default;
};
// The time between two samples of a scene when its pools are sized.
inline constexpr float POOL_SAMPLE_STEP = 0.033333335f;

[[nodiscard]] ScenePoolSizes scene_pool_sizes(uint8_t kind, uint8_t variant,
                                              const ControlLabels& labels);
// The pools under `clipping`, in pool order, hidden at its top-left corner; the returned record
// holds them (the caller fills in the scene, its labels and the scale).
[[nodiscard]] Vignette spawn_scene_pools(dunavrel_engine::EntityCommands& clipping,
                                         const assets::GameAssets* assets, bool large,
                                         const ScenePoolSizes& sizes);
// Draws `items` on the vignette's pools: each item takes the next node of its pool (an item past
// its pool's end is skipped), and the nodes left over are hidden. Writes only what differs.
void draw_scene_items(dunavrel_engine::World& world, const Vignette& vignette,
                      std::span<const SceneItem> items);

}  // namespace dunavrel_client::tutorial
