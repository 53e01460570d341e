// What the lobby's builders share: the palette, the text sizes, texts with either shadow, frames,
// pictures, placed nodes, the row buttons with their observers and the rows' texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/src/screens/lobby_screen/inputs.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"

namespace dunavrel_client::lobby_screen::parts {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::EntityCommands;

using ui_kit::palette::gold;
using ui_kit::palette::green;
using ui_kit::palette::pale;
using ui_kit::palette::sky;
using ui_kit::palette::steel;
using ui_kit::palette::white;

inline LinearColor grey(float a = 1.0f) {
    return LinearColor::srgb(0.55f, 0.52f, 0.62f, a);
}
inline LinearColor title_gold(float a = 1.0f) {
    return LinearColor::srgb(0.95f, 0.8f, 0.45f, a);
}
inline LinearColor warm_help() {
    return LinearColor::srgb(0.98f, 0.9f, 0.82f);
}
using ui_kit::with_alpha;

// The text size rule, and the (normal, large) pairs.
inline float sized(const LobbyInputs& in, float size) {
    return ui_kit::scaled_text_size(size, in.large());
}
inline float pair(const LobbyInputs& in, float normal, float large) {
    return in.large() ? large : normal;
}

// A one-line text with the standard shadow or the heavy shadow of the big texts.
EntityCommands text(ChildCommands& parent, std::string content, const LinearColor& colour,
                    float size);
EntityCommands heavy_text(ChildCommands& parent, std::string content, const LinearColor& colour,
                          float size);

void frame(ChildCommands& parent, const LobbyInputs& in, uint64_t sprite, const LinearColor& tint,
           float scale);
EntityCommands picture(ChildCommands& parent, const LobbyInputs& in, uint64_t sprite, float width,
                       float height, const LinearColor& tint);
EntityCommands icon(ChildCommands& parent, const LobbyInputs& in, uint8_t kind, float side,
                    const LinearColor& tint);

// The kit's view of the lobby's inputs.
inline ui_kit::Kit kit_of(const LobbyInputs& in) {
    return ui_kit::Kit{in.screen->touch_layout, in.screen->assets};
}

// A node placed absolutely at the box.
ui::Node placed(const Box& box);
// The standard button body placed absolutely at the box.
ui::Node placed_button(const Box& box);
// The standard button body: padding 5 / 5 / 0 / 2, gap 4, a row with its items centred.
ui::Node button_node();

// A button that activates on press, scaled when focused.
EntityCommands spawn_button(ChildCommands& parent, const ui::Node& node, bool focused,
                            float scale = 1.03f);
void observe_hover(EntityCommands& node, uint64_t index);
void observe_press(EntityCommands& node, const menu::MenuRow& row, uint64_t index);
// Both: the standard row-button behaviour.
void observe_row(EntityCommands& node, const menu::MenuRow& row, uint64_t index);

// The row's texts as the menu gives them; empty when the dispatcher has none for it.
menu::RowTexts row_texts(const LobbyInputs& in, uint64_t index);

}  // namespace dunavrel_client::lobby_screen::parts
