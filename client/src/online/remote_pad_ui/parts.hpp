// Node pieces both phone-pad screens build with: texts in the UI font with their shadow, frames
// behind a node, and the framed buttons.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/src/online/remote_pad_ui/inputs.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::remote_pad_ui::parts {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;

LinearColor gold();
LinearColor pale();   // near-white
LinearColor muted();  // grey-blue
LinearColor rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

// A text in the UI font at its size under the large-text rule (unless `scaled` is false), with
// the display shadow or the standard one; wrapped and centred lines when `max_width` is given.
void spawn_label(ChildCommands& parent, const ui_kit::Kit& kit, std::string text, float size,
                 const LinearColor& colour, bool display_shadow = false, bool scaled = true,
                 std::optional<float> max_width = std::nullopt);

// A node over the whole screen centring what it holds.
ui::Node full_screen_root();

// The frame picture `sprite` behind the node's children, `scale` its corner size.
void spawn_backdrop(ChildCommands& parent, const ui_kit::Kit& kit, uint64_t sprite, float scale);

// A button that activates on press and queues `command`; centred content in a row, padding 8
// across, 1 above and 3 below; `sprite` behind the label.
struct ButtonSpec {
    ui::Val width;
    float height = 20.0f;
    uint64_t sprite = 0;
    std::string label;
    float label_size = 6.2f;
    LinearColor label_colour;
};
void spawn_button(ChildCommands& parent, const ui_kit::Kit& kit, const ButtonSpec& spec,
                  std::function<void(dunavrel_engine::World&)> command);

}  // namespace dunavrel_client::remote_pad_ui::parts
