// The leaderboard's colours, texts and pictures, shared by its builders.
#pragma once

#include <string>

#include "client/src/online/board_screen/inputs.hpp"

namespace dunavrel_client::board_screen::look {

using ui_kit::LinearColor;

// The kit's gold and muted text; the unfocused labels' light.
inline LinearColor gold(float alpha = 1.0f) {
    return ui_kit::kit_gold(alpha);
}
inline LinearColor muted() {
    return ui_kit::muted_text();
}
inline LinearColor light() {
    return LinearColor::srgb(0.92549f, 0.94902f, 0.988235f);
}
inline LinearColor white() {
    return LinearColor::white();
}

inline ui_kit::Kit kit(const BoardInputs& in) {
    return ui_kit::Kit{in.geometry.touch, in.assets};
}
// A one-line text with the menu's shadow, `size` raised by the large-text rule.
inline dunavrel_engine::ui::Text text(const BoardInputs& in, std::string content,
                                      const LinearColor& colour, float size) {
    return ui_kit::line_text(std::move(content), colour,
                             ui_kit::scaled_text_size(size, in.geometry.touch));
}
// A nine-slice frame filling its parent.
inline void spawn_frame(ChildCommands& parent, const BoardInputs& in, uint64_t sprite,
                        const LinearColor& tint, float border) {
    assets::AtlasIconNode f = inputs::atlas_icon_node(in.assets, sprite, tint, border);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

// The menu's row observers on a control of entry `index`: pointing at it focuses the entry,
// pressing it runs `row`.
inline void observe_entry(dunavrel_engine::EntityCommands& button, const menu::MenuRow& row,
                          uint64_t index) {
    menu::observe_row_pointer(button, row, index);
}

}  // namespace dunavrel_client::board_screen::look
