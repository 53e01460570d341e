// The demo scenes of the help pages: the draw items one instant of a looping scripted cartoon
// on the 7 x 3 scene arena shows, and the loop lengths. A scene is a pure function of its kind,
// variant, control labels and time; nothing of a running match is read.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial {

// The scene image in scene pixels (origin top-left, y down): 7 columns and 3 rows of 16-pixel
// cells below a 20-pixel wall strip.
inline constexpr float SCENE_WIDTH = 112.0f;
inline constexpr float SCENE_HEIGHT = 68.0f;

// A colour of a scene item: sRGB unless tagged linear (the whites).
struct Colour {
    enum class Space : uint8_t { Srgb = 0, Linear = 1 };
    Space space = Space::Linear;
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Colour&, const Colour&) = default;
};
[[nodiscard]] constexpr Colour srgb(float r, float g, float b, float a = 1.0f) {
    return {Colour::Space::Srgb, r, g, b, a};
}
[[nodiscard]] constexpr Colour white(float a = 1.0f) {
    return {Colour::Space::Linear, 1.0f, 1.0f, 1.0f, a};
}

// An atlas sprite drawn at its natural size times `scale`, top-left at (x, y) (whole pixels).
struct SpriteItem {
    bool flip_x = false;
    float scale = 1.0f;
    Colour colour{};
    uint64_t sprite = 0;
    float x = 0.0f, y = 0.0f;
    friend bool operator==(const SpriteItem&, const SpriteItem&) = default;
};
// A solid rectangle, top-left at (x, y).
struct RectItem {
    float x = 0.0f, y = 0.0f;
    float w = 0.0f, h = 0.0f;
    Colour colour{};
    friend bool operator==(const RectItem&, const RectItem&) = default;
};
// A key cap floating above an actor; (x, y) is its anchor point.
struct BalloonItem {
    bool pressed = false;
    float x = 0.0f, y = 0.0f;
    ControlLabel label{};
    friend bool operator==(const BalloonItem&, const BalloonItem&) = default;
};
// A short floating text ("+1", "x3"); (x, y) is its anchor point. The text is a constant.
struct TextItem {
    Colour colour{};
    float x = 0.0f, y = 0.0f;
    std::string_view text;
    friend bool operator==(const TextItem&, const TextItem&) = default;
};

// One draw command; the variant's index is its kind.
enum class SceneItemKind : uint8_t { Sprite = 0, Rect = 1, Balloon = 2, Text = 3 };
using SceneItem = std::variant<SpriteItem, RectItem, BalloonItem, TextItem>;
[[nodiscard]] inline SceneItemKind scene_item_kind(const SceneItem& item) {
    return static_cast<SceneItemKind>(item.index());
}

// The draw items of scene `kind` (a `TutorialTopic` number; `variant` the goal of a goal scene,
// ignored by the others) at `t` seconds, wrapped into the loop, in drawing order (a later item
// over an earlier one). A kind above 7 or a goal above 8 gives an empty list; a time that is
// not finite reads as 0.
[[nodiscard]] std::vector<SceneItem> build_tutorial_scene(uint8_t kind, uint8_t variant,
                                                          const ControlLabels& labels, float t);

// The loop length of a scene in seconds, never 0 (9.5 for kinds and goals past the tables).
[[nodiscard]] float scene_loop_seconds(uint8_t kind, uint8_t variant);

// The natural size of an atlas sprite in scene pixels: its entry's size times its page's scale
// times 0.25; 16 x 16 past the atlas table.
[[nodiscard]] std::pair<float, float> scene_sprite_size(uint64_t sprite);

}  // namespace dunavrel_client::tutorial
