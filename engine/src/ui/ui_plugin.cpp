// The UI plugin: resources, the computed box that goes with every node, and system order.
#include "engine/src/ui/ui_plugin.hpp"

#include "engine/src/input/input_plugin.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/ui_layout.hpp"
#include "engine/src/ui/ui_render.hpp"

namespace dunavrel_engine::ui {

void ui_plugin(App& app) {
    // `ui_draw` takes `UiSurface` and `UiLayoutState` without testing for their absence, so they
    // are set up here, before the systems are added.
    app.init_resource<UiScale>();
    app.init_resource<UiSurface>();
    app.init_resource<UiPointer>();
    app.init_resource<UiFocus>();
    app.init_resource<UiHovered>();
    app.init_resource<UiLayoutState>();
    app.world().add_companion<Node, ComputedNode>();

    // The chain keeps the pointer's reading ahead of picking within the frame, and both wait for
    // the input systems.
    app.add_systems(PreUpdate, chain(system<&read_pointer>(), system<&ui_picking>())
                                   .after<input::InputSystems>()
                                   .in_set<UiPickingSystems>());
    // The surface is synced first, so that a resized window or changed scale reaches layout in the
    // same frame.
    app.add_systems(PostUpdate, chain(system<&sync_ui_surface>(), system<&ui_layout>())
                                    .in_set<UiLayoutSystems>()
                                    .before<transform::TransformSystems>());
    ui_render_setup(app);
}

}  // namespace dunavrel_engine::ui
