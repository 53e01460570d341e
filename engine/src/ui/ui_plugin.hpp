// The UI plugin: layout, picking, focus and drawing of UI nodes.
#pragma once

#include "engine/src/app/app.hpp"

namespace dunavrel_engine::ui {

// The PostUpdate set of the layout system; systems that read `ComputedNode` for this frame
// order after it.
struct UiLayoutSystems {};

// The PreUpdate set of the pointer and picking systems; systems that must see the pointer's
// input before hovers are picked order before it.
struct UiPickingSystems {};

// Registers the UI resources (`UiScale`, `UiSurface`, `UiPointer`, `UiFocus`, `UiHovered`,
// `UiLayoutState`), gives every `Node` a `ComputedNode`, and adds the pointer and picking
// systems (PreUpdate), layout (PostUpdate) and, with the render plugin, the UI drawing. Needs
// the text plugin for texts; works without a window.
void ui_plugin(App& app);

}  // namespace dunavrel_engine::ui
