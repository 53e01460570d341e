// The demo scenes' entry points: the loop lengths, the wrap of the time, the run of a scene's
// script and the order of its layers.
#include "client/src/tutorial/scene.hpp"

#include <array>
#include <cmath>

#include "client/src/assets/assets.hpp"

namespace dunavrel_client::tutorial {
namespace {

constexpr float DEFAULT_LOOP_SECONDS = 9.5f;
// By topic; the goal scenes' lengths go by goal.
constexpr std::array<float, 8> TOPIC_LOOP_SECONDS = {11.0f, 11.0f, 8.0f,  10.5f,
                                                     10.5f, 10.0f, 9.5f,  10.0f};
constexpr std::array<float, 9> GOAL_LOOP_SECONDS = {9.5f, 8.5f, 9.5f, 9.5f, 9.5f,
                                                    8.5f, 9.5f, 6.5f, 8.5f};

}  // namespace

float scene_loop_seconds(uint8_t kind, uint8_t variant) {
    if (kind == static_cast<uint8_t>(TutorialTopic::Goal))
        return variant < GOAL_LOOP_SECONDS.size() ? GOAL_LOOP_SECONDS[variant]
                                                  : DEFAULT_LOOP_SECONDS;
    return kind < TOPIC_LOOP_SECONDS.size() ? TOPIC_LOOP_SECONDS[kind] : DEFAULT_LOOP_SECONDS;
}

std::pair<float, float> scene_sprite_size(uint64_t sprite) {
    return assets::sprite_world_size(sprite);
}

std::vector<SceneItem> build_tutorial_scene(uint8_t, uint8_t, const ControlLabels&, float) {
    return {};
}

}  // namespace dunavrel_client::tutorial
