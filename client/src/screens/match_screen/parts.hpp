// The pieces the setup's blocks share inside the module: the page colours, the text of a given
// size and colour with the setup pages' shadow, the filling of "{}" patterns, and the hover and
// press observers that queue the menu's row commands.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/screens/match_screen/match_screen.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::match_screen {

namespace colours {
inline LinearColor white(float a = 1.0f) {
    return LinearColor{1.0f, 1.0f, 1.0f, a};
}
inline LinearColor light() {
    return LinearColor::srgb(0.92549f, 0.94902f, 0.988235f);
}
inline LinearColor gold(float a = 1.0f) {
    return LinearColor::srgb(1.0f, 0.831373f, 0.298039f, a);
}
inline LinearColor muted() {
    return LinearColor::srgb(0.658824f, 0.713726f, 0.823529f);
}
inline LinearColor grey(float a = 1.0f) {
    return LinearColor::srgb(0.55f, 0.52f, 0.62f, a);
}
inline LinearColor focused_help() {
    return LinearColor::srgb(0.98f, 0.9f, 0.82f);
}
// The panels behind the tiles and the slots.
inline LinearColor panel(float a) {
    return LinearColor::srgb(0.0470588f, 0.0627451f, 0.109804f, a);
}
// The sRGB channels of `c` taken at alpha `a`.
inline LinearColor with_alpha(LinearColor c, float a) {
    c.a = a;
    return c;
}
}  // namespace colours

// The pattern with each "{}" replaced by the next value.
[[nodiscard]] std::string fill_numbers(std::string_view pattern,
                                       std::initializer_list<int64_t> values);

// A two-line description shown on one line: its newline as a space.
[[nodiscard]] std::string spaced(std::string_view two_lines);
// The tile icon of an item kind.
[[nodiscard]] uint64_t item_icon(uint8_t kind);

// A text node child: the size (the large size with the touch layout), colour, wrapping, an
// optional maximum width and the justification; it ignores the pointer.
struct TextLook {
    float size = 7.0f;
    float large = 8.5f;
    LinearColor colour;
    bool wrap = false;
    std::optional<float> max_width;
    bool centred = false;
    TextLook(float size_, float large_, LinearColor colour_, bool wrap_ = false,
             std::optional<float> max_width_ = std::nullopt, bool centred_ = false)
        : size(size_),
          large(large_),
          colour(colour_),
          wrap(wrap_),
          max_width(max_width_),
          centred(centred_) {}
};
dunavrel_engine::EntityCommands spawn_setup_text(ChildCommands& parent, bool touch,
                                                 std::string text, const TextLook& look);
// The size with the UI-wide large-text rule.
[[nodiscard]] float large_rule(float size, bool touch);

// Observers that queue the menu's row commands.
void observe_hover(dunavrel_engine::EntityCommands& node, uint64_t index);
void observe_press(dunavrel_engine::EntityCommands& node, const MenuRow& row, uint64_t index);

// Degrees as the UI transform's radians.
[[nodiscard]] inline float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
// A node absolutely placed over the rectangle.
[[nodiscard]] dunavrel_engine::ui::Node placed(const Rect& rect);

// A box of that size that never shrinks, with a 1-pixel border, its content centred.
[[nodiscard]] dunavrel_engine::ui::Node framed_box(float width, float height);

// The kit's nine-slice frame behind a node's content.
void spawn_plate(ChildCommands& parent, const assets::GameAssets* assets, uint64_t sprite,
                 const LinearColor& tint, float border);
// An atlas image node of the given size.
dunavrel_engine::EntityCommands spawn_picture(ChildCommands& parent,
                                              const assets::GameAssets* assets, uint64_t sprite,
                                              float width, float height,
                                              const LinearColor& tint = colours::white());

// The option rows and group panels of both pages.
dunavrel_engine::EntityCommands spawn_setup_group_panel(ChildCommands& parent,
                                                        std::optional<Rect> rect,
                                                        bool focus_inside);
void spawn_match_option_row(ChildCommands& parent, const SetupPageContext& ctx, const MenuRow& row,
                            std::optional<std::string_view> help, float width, float min_height);
// The hint bar closing both pages.
void spawn_setup_hint_bar(ChildCommands& parent, const SetupPageContext& ctx, float left,
                          float width);

// The blocks of the picker.
void spawn_map_section(ChildCommands& root, const SetupPageContext& ctx, const PickerLayout& l);
void spawn_players_section(ChildCommands& root, const SetupPageContext& ctx, const PickerLayout& l);
struct MapPreview {
    std::string title;
    bool title_focused = false;
    std::vector<PreviewLine> lines;
    bool show_legend = false;
    menu::MapListEntry choice;
};
void spawn_map_preview_panel(ChildCommands& parent, const SetupPageContext& ctx,
                             const MapPreview& preview, bool centred, float width);

}  // namespace dunavrel_client::match_screen
