// What the campaign's effects and lights ask of a boss's look: until the looks are drawn, every
// cue is an empty look and no boss casts a light of its own.
#include "client/src/render_campaign/boss_looks.hpp"

namespace dunavrel_client::render_campaign {

float spawn_boss_cue(const launch::Spawner&, uint8_t, uint8_t, draw::Point, draw::Point, bool) {
    return 0.0f;
}

void append_boss_lights(const dunavrel_core::GameState&, const dunavrel_core::BossState&,
                        std::vector<camera::Light>&) {}

}  // namespace dunavrel_client::render_campaign
