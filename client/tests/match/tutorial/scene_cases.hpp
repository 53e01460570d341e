// The eighteen demo scenes the tests walk (the controls scene under each input kind), the
// control labels they are shown with, and small readers of an item list.
#pragma once

#include <string>
#include <vector>

#include "client/src/match/tutorial/scene.hpp"

namespace dunavrel_client::tutorial::scene_cases {

// The order is up, down, left, right and then two action keys, read off by comparing with the
// arrows in pad_labels at the same places. Tests index into it: label 4 is "Space". The closing 0
// is the input kind.
inline ControlLabels keyboard_labels() {
    return {{std::string("W"), std::string("S"), std::string("A"), std::string("D"),
             std::string("Space"), std::string("E")},
            0};
}
// The arrow angles run clockwise from up, so 90 points right. The kind is a parameter because
// touch_labels reuses the same six labels under kind 2.
inline ControlLabels pad_labels(uint8_t kind = 1) {
    return {{ArrowLabel{0}, ArrowLabel{180}, ArrowLabel{270}, ArrowLabel{90}, std::string("A"),
             std::string("B")},
            kind};
}
// Touch carries a full set of labels though no balloon should show them; TouchPlayShowsNoKeyCaps
// relies on kind 2 alone to keep them off.
inline ControlLabels touch_labels() {
    return pad_labels(2);
}

// The name serves both as the golden file's name and as the key for scene_named, so it must be
// unique and fit for a file name.
struct SceneCase {
    std::string name;
    uint8_t kind;
    // For the goal topic this is the GoalKind; the three controls scenes pass the same number as
    // their labels' kind.
    uint8_t variant;
    ControlLabels labels;
    std::vector<float> instants;  // the moments worth pinning, besides the loop's last frame
};

// Keep "classic" first, since the blast test takes it by index 0.
inline std::vector<SceneCase> all_scenes() {
    using T = TutorialTopic;
    auto k = [](T t) { return static_cast<uint8_t>(t); };
    auto goal = [](GoalKind g) { return static_cast<uint8_t>(g); };
    return {
        {"classic", k(T::Classic), 0, keyboard_labels(), {4.9f}},
        {"deathmatch", k(T::Deathmatch), 0, keyboard_labels(), {8.0f}},
        {"gold", k(T::Gold), 0, keyboard_labels(), {4.5f}},
        {"paint", k(T::Paint), 0, keyboard_labels(), {6.0f}},
        {"royale", k(T::Royale), 0, keyboard_labels(), {5.0f}},
        {"controls-keys", k(T::Controls), 0, keyboard_labels(), {0.5f, 4.0f}},
        {"controls-pad", k(T::Controls), 1, pad_labels(), {0.5f, 4.0f}},
        {"controls-touch", k(T::Controls), 2, touch_labels(), {0.5f, 4.0f, 8.3f}},
        {"team", k(T::Team), 0, keyboard_labels(), {8.0f}},
        {"goal-hunt", k(T::Goal), goal(GoalKind::Hunt), keyboard_labels(), {3.4f, 3.6f}},
        {"goal-keys", k(T::Goal), goal(GoalKind::Keys), keyboard_labels(), {4.0f}},
        {"goal-switches", k(T::Goal), goal(GoalKind::Switches), keyboard_labels(), {5.0f}},
        {"goal-rescue", k(T::Goal), goal(GoalKind::Rescue), keyboard_labels(), {4.6f}},
        {"goal-survive", k(T::Goal), goal(GoalKind::Survive), keyboard_labels(), {6.0f}},
        {"goal-demolition", k(T::Goal), goal(GoalKind::Demolition), keyboard_labels(), {3.2f}},
        {"goal-gold", k(T::Goal), goal(GoalKind::Gold), keyboard_labels(), {4.2f}},
        {"goal-escape", k(T::Goal), goal(GoalKind::Escape), keyboard_labels(), {0.0f}},
        {"goal-boss", k(T::Goal), goal(GoalKind::Boss), keyboard_labels(), {2.45f}},
    };
}

inline std::vector<SceneItem> scene_at(const SceneCase& s, float t) {
    return build_tutorial_scene(s.kind, s.variant, s.labels, t);
}

// Copies the sprites in drawing order, so the result outlives a temporary item list passed in.
inline std::vector<SpriteItem> sprites_of(const std::vector<SceneItem>& items) {
    std::vector<SpriteItem> out;
    for (const SceneItem& item : items)
        if (const auto* sprite = std::get_if<SpriteItem>(&item)) out.push_back(*sprite);
    return out;
}
// Both ends count: passing the same index twice picks out a single sprite.
inline std::vector<SpriteItem> sprites_in(const std::vector<SceneItem>& items, uint64_t first,
                                          uint64_t last) {
    std::vector<SpriteItem> out;
    for (const SpriteItem& s : sprites_of(items))
        if (s.sprite >= first && s.sprite <= last) out.push_back(s);
    return out;
}
template <typename Item>
size_t count_of(const std::vector<SceneItem>& items) {
    size_t n = 0;
    for (const SceneItem& item : items) n += std::holds_alternative<Item>(item) ? 1 : 0;
    return n;
}

}  // namespace dunavrel_client::tutorial::scene_cases
