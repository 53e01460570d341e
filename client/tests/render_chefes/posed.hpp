// A boss level in play posed for the looks' tests: the boss put in a phase at a game tick, its
// pose and lights read back.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "client/src/render_chefes/render_chefes.hpp"
#include "core/tests/support/boss_scene.hpp"

namespace dunavrel_client::render_chefes::testing {

inline float snap(float v) {
    return std::round(4.0f * v) / 4.0f;
}

// A boss level with the boss in `tag`, `ticks` of `total` left, at game tick `tick`.
struct Posed {
    explicit Posed(std::string_view level) : scene(level) {}
    dunavrel_core::BossState& boss() { return scene.boss(); }
    void phase(dunavrel_core::BossPhaseTag tag, uint16_t ticks, uint16_t total = 0) {
        boss().phase = dunavrel_core::BossPhase{};
        boss().phase.tag = tag;
        boss().phase.ticks = ticks;
        boss().phase.total = total;
    }
    BossSlots pose(uint32_t tick, bool glow = false) {
        scene.game.tick = tick;
        return pose_boss(scene.game, std::nullopt, 1.0f, glow);
    }
    std::vector<LightSpec> lights() {
        return boss_visual(static_cast<uint8_t>(boss().kind)).boss_lights(scene.game, boss());
    }
    float x() { return static_cast<float>(boss().x) / 16.0f; }
    float y() { return -static_cast<float>(boss().y) / 16.0f; }
    dunavrel_core::testing::BossScene scene;
};

// The slots a pose fills, in order.
inline std::vector<size_t> filled(const BossSlots& slots) {
    std::vector<size_t> out;
    for (size_t k = 0; k < slots.size(); ++k)
        if (!slots[k].empty()) out.push_back(k);
    return out;
}

}  // namespace dunavrel_client::render_chefes::testing
