// Pieces the kit's widgets share: frames behind a node's children and the press wiring.
#pragma once

#include <cstdint>

#include "client/src/base/ui_kit/inputs.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"

namespace dunavrel_client::ui_kit::detail {

// The text field's frame (2470), for the field boxes and the editable list rows.
inline constexpr uint64_t FIELD_FRAME = assets::UI_FRAMES_2[5];

// The nine-slice frame of sprite `index` filling the parent, behind its other children.
void spawn_frame(ChildCommands& parent, const Kit& kit, uint64_t index, const LinearColor& colour,
                 float border);
// Makes the node a button that activates on press and queues `command` each time.
void queue_on_activate(dunavrel_engine::EntityCommands& button, PressCommand command);
// Makes the node a button that activates on press and runs `action` each time.
void run_on_activate(dunavrel_engine::EntityCommands& button, PressAction action);

}  // namespace dunavrel_client::ui_kit::detail
