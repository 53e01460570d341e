// The UI plugin: resources, the observers that keep layout honest, and system order.
#include "engine/src/ui/ui_plugin.hpp"

#include "engine/src/input/input_plugin.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/ui_layout.hpp"
#include "engine/src/ui/ui_render.hpp"

namespace dunavrel_engine::ui {
namespace {

template <class T>
void dirty_on_remove(App& app) {
    app.add_observer([](Trigger<OnRemove<T>>&, SystemCtx& ctx) {
        if (Mut<UiLayoutState> s = ctx.get_resource_mut<UiLayoutState>()) s.bypass().dirty = true;
    });
}

}  // namespace

void ui_plugin(App& app) {
    app.init_resource<UiScale>();
    app.init_resource<UiSurface>();
    app.init_resource<UiPointer>();
    app.init_resource<UiFocus>();
    app.init_resource<UiHovered>();
    app.init_resource<UiLayoutState>();
    app.add_observer([](Trigger<OnAdd<Node>>& t, SystemCtx& ctx) {
        if (!ctx.world().has<ComputedNode>(t.target()))
            ctx.commands().entity(t.target()).insert(ComputedNode{});
    });
    // Removals leave no trace for change detection, so they mark layout as due.
    dirty_on_remove<Node>(app);
    dirty_on_remove<Text>(app);
    dirty_on_remove<ChildOf>(app);
    dirty_on_remove<ScrollPosition>(app);
    dirty_on_remove<ZIndex>(app);
    dirty_on_remove<GlobalZIndex>(app);
    dirty_on_remove<transform::Visibility>(app);
    app.add_observer([](Trigger<OnInsert<ChildOf>>&, SystemCtx& ctx) {
        if (Mut<UiLayoutState> s = ctx.get_resource_mut<UiLayoutState>()) s.bypass().dirty = true;
    });

    app.add_systems(PreUpdate, chain(system<&read_pointer>(), system<&ui_picking>())
                                   .after<input::InputSystems>()
                                   .in_set<UiPickingSystems>());
    app.add_systems(PostUpdate, chain(system<&sync_ui_surface>(), system<&ui_layout>())
                                    .in_set<UiLayoutSystems>()
                                    .before<transform::TransformSystems>());
    ui_render_setup(app);
}

}  // namespace dunavrel_engine::ui
