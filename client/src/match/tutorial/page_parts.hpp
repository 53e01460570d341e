// What the page builder's files share: the named colours, the text sizes of the two layouts,
// and the node, text, picture and frame builders of a page.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::tutorial::parts {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;

inline LinearColor gold() {
    return LinearColor::srgb(1.0f, 0.831f, 0.298f);
}
inline LinearColor pale_blue_grey() {
    return LinearColor::srgb(0.659f, 0.714f, 0.824f);
}
inline LinearColor dim_lilac() {
    return LinearColor::srgb(0.60f, 0.57f, 0.68f);
}
inline LinearColor badge_shade() {
    return LinearColor::srgb(0.02f, 0.01f, 0.04f, 0.5f);
}

// A text size of the normal layout and its size under large text (each 1.5 larger).
inline float text_size(bool large, float normal) {
    return large ? normal + 1.5f : normal;
}

// A row with children centred vertically; a column.
ui::Node row(float column_gap);
ui::Node column(float row_gap);
// The node with its content centred on both axes.
ui::Node centring(ui::Node node);
// The node free to shrink below its content in a row, so that the texts in it wrap.
ui::Node shrinking(ui::Node node);

// A wrapping text, with the standard shadow when `shadow`.
ui::Text text(std::string words, const LinearColor& colour, float size, bool shadow);
dunavrel_engine::Entity spawn_text(ChildCommands& parent, std::string words,
                                   const LinearColor& colour, float size, bool shadow);
// A frame picture filling the parent behind its content; returns its node.
dunavrel_engine::Entity spawn_frame(ChildCommands& parent, const assets::GameAssets* assets,
                                    uint64_t sprite, const LinearColor& tint, float scale);
void spawn_picture(ChildCommands& parent, const assets::GameAssets* assets, uint64_t sprite,
                   float w, float h);
// A `side`-square box in the badge shade framed by the icon frame, holding `icon` centred; the
// icon hops when given a `Bob`.
void spawn_icon_box(ChildCommands& parent, const assets::GameAssets* assets, float side,
                    uint64_t icon, float icon_side, std::optional<Bob> bob);

using Action = std::function<void(dunavrel_engine::World&)>;
// Makes the node a button that activates on press and queues `action` each time.
void queue_on_activate(dunavrel_engine::EntityCommands& button, Action action);

// The input kind whose controls a page explains: a controls page's own, else the device in hand.
uint8_t page_input_kind(TutorialPage page, uint8_t input_kind);

// The bodies of the items and map pages.
void spawn_items_body(ChildCommands& panel, const ScreenInputs& in, bool portrait);
void spawn_map_body(ChildCommands& panel, const ScreenInputs& in, uint8_t arena, bool portrait);
// The map page's sentence: the description with its first letter in capitals and a full stop.
std::string arena_sentence(texts::Language lang, uint8_t arena);

}  // namespace dunavrel_client::tutorial::parts
