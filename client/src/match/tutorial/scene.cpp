// The demo scenes' entry points: the loop lengths, the wrap of the time, the run of a scene's
// script and the order of its layers.
#include "client/src/match/tutorial/scene.hpp"

#include <array>
#include <cmath>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/scene_engine.hpp"

namespace dunavrel_client::tutorial {
namespace {

constexpr float DEFAULT_LOOP_SECONDS = 9.5f;
// By topic; the goal scenes' lengths go by goal.
constexpr std::array<float, 8> TOPIC_LOOP_SECONDS = {11.0f, 11.0f, 8.0f, 10.5f,
                                                     10.5f, 10.0f, 9.5f, 10.0f};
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

std::vector<SceneItem> build_tutorial_scene(uint8_t kind, uint8_t variant,
                                            const ControlLabels& labels, float t) {
    const auto topic = static_cast<TutorialTopic>(kind);
    if (kind >= TOPIC_LOOP_SECONDS.size()) return {};
    if (topic == TutorialTopic::Goal && variant >= GOAL_LOOP_SECONDS.size()) return {};
    const float loop = scene_loop_seconds(kind, variant);
    float u = std::isfinite(t) ? std::fmod(t, loop) : 0.0f;
    if (u < 0.0f) u += loop;
    // A time a hair before a whole loop rounds up to the loop's end, which is its start.
    if (u >= loop) u = 0.0f;
    SceneCanvas canvas(labels, u);
    switch (topic) {
        case TutorialTopic::Classic:
            script_classic(canvas);
            break;
        case TutorialTopic::Deathmatch:
            script_deathmatch(canvas);
            break;
        case TutorialTopic::Gold:
            script_gold(canvas);
            break;
        case TutorialTopic::Paint:
            script_paint(canvas);
            break;
        case TutorialTopic::Royale:
            script_royale(canvas);
            break;
        case TutorialTopic::Controls:
            script_controls(canvas);
            break;
        case TutorialTopic::Goal:
            script_goal(canvas, variant);
            break;
        case TutorialTopic::Team:
            script_team(canvas);
            break;
    }
    return canvas.finish();
}

}  // namespace dunavrel_client::tutorial
