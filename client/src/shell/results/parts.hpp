// The small builders the results panels share: sizes by layout, one-line texts, pictures of the
// atlas, frames filling their node, and the colours of the player slots and teams.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "client/src/shell/results/inputs.hpp"
#include "client/src/shell/results/results.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::results::parts {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;

// The desktop size, or the touch size under the touch layout.
inline float sized(const Build& b, float desktop, float touch) {
    return b.kit.touch ? touch : desktop;
}

inline const assets::GameAssets& pages(const Build& b) {
    return assets::game_or_empty(b.kit.assets);
}

inline LinearColor white() {
    return LinearColor::white();
}
inline LinearColor gold() {
    return LinearColor::srgb(1.0f, 0.8392f, 0.3216f);
}
inline LinearColor lavender() {
    return LinearColor::srgb(0.7686f, 0.7294f, 0.8235f);
}

// An option button's size, on the desktop layout and under the touch layout.
inline constexpr float OPTION_WIDTH = 118.0f;
inline constexpr float OPTION_HEIGHT = 18.0f;
inline constexpr float TOUCH_OPTION_WIDTH = 108.0f;
inline constexpr float TOUCH_OPTION_HEIGHT = 28.0f;

// An option button of that size on the build's layout, as the rows of options lay them out.
inline dunavrel_engine::Entity spawn_option(ChildCommands& parent, const Build& b, uint64_t index,
                                            std::string label) {
    return spawn_results_option(parent, b, index, std::move(label),
                                sized(b, OPTION_WIDTH, TOUCH_OPTION_WIDTH),
                                sized(b, OPTION_HEIGHT, TOUCH_OPTION_HEIGHT));
}

// The slot colours of the arena modes, then the four more of the battle-royale teams (sRGB): the
// arena's own player colours.
inline constexpr const std::array<std::array<float, 3>, 8>& TEAM_COLOURS = inputs::PLAYER_COLOURS;
inline LinearColor srgb(const std::array<float, 3>& c) {
    return LinearColor::srgb(c[0], c[1], c[2]);
}
inline const std::array<float, 3>& slot_colour(uint64_t slot) {
    return TEAM_COLOURS[std::min<uint64_t>(slot, 3)];
}

// A one-line text with the standard shadow, ignoring the pointer.
inline void label(ChildCommands& parent, std::string text, LinearColor colour, float size,
                  ui::Node node = {}) {
    parent.spawn(node, ui_kit::line_text(std::move(text), colour, size), ui::Pickable::ignore());
}

// An atlas picture of `w` x `h` px.
inline void picture(ChildCommands& parent, const Build& b, uint64_t sprite, float w, float h) {
    parent.spawn(ui_kit::sized_node(w, h), assets::atlas_image(pages(b), sprite),
                 ui::Pickable::ignore());
}

// A frame picture drawn nine-sliced over its whole parent, behind the parent's other children.
inline void frame(ChildCommands& parent, const Build& b, uint64_t sprite, LinearColor tint,
                  float scale) {
    assets::AtlasIconNode f = assets::atlas_icon_node(pages(b), sprite, tint, scale);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

// The catalogue row's position among its kind: the look index of outfits, emotes, celebrations.
inline std::optional<uint16_t> look_index(std::optional<looks::CosmeticRow> row) {
    if (!row || *row >= dunavrel_protocol::COSMETIC_COUNT) return std::nullopt;
    return dunavrel_protocol::kind_slot(*row);
}

// The look a slot's miner is drawn with, as in the arena and on its HUD card, with face `mood`.
inline looks::DrawnLook drawn_look(const Build& b, std::size_t slot, uint8_t mood = 0) {
    return looks::drawn_look(b.outfits, b.races, slot, mood);
}

// The name the HUD gives the slot: an online match names its seats after their accounts.
inline std::string display_name(const Build& b, uint32_t slot) {
    return texts::player_display_name(
        texts::match_names(b.match->game, session::seat_names_of(*b.match)), b.lang, slot);
}

}  // namespace dunavrel_client::results::parts
