// Setting up UI drawing: the UI material, the drawing and camera systems, and the UI camera.
#include "engine/src/ui/ui_render.hpp"

#include "engine/src/render/camera.hpp"
#include "engine/src/render/mesh.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/ui_layout.hpp"
#include "engine/src/ui/ui_material.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_engine::ui {
namespace {

using render::Mesh;

// Copies each marked camera's projection and replaces only its scale, so the origin chosen in
// `spawn_ui_camera` survives a change of `UiScale`.
void sync_ui_camera(SystemCtx& ctx) {
    const float scale = ctx.resource<UiScale>().factor;
    ctx.query<const UiCamera, render::OrthographicProjection>().each(
        [&](const UiCamera&, Mut<render::OrthographicProjection> p) {
            render::OrthographicProjection v = p.get();
            // The inverse, since a larger factor must show less of the world: 2 gives 0.5. A
            // factor of zero or less gives 1, which also avoids dividing by zero.
            v.scale = scale > 0 ? 1.0f / scale : 1.0f;
            p.set_if_neq(v);
        });
}

}  // namespace

Entity spawn_ui_camera(World& world, int32_t order) {
    render::Camera camera;
    camera.order = order;
    camera.clear_color = std::nullopt;
    render::OrthographicProjection projection;
    projection.viewport_origin = {0.0f, 1.0f};
    const UiScale* scale = world.get_resource<UiScale>();
    // Must match the rule in `sync_ui_camera`, which would otherwise overwrite this value on its
    // next run; a world without `UiScale` gets 1.
    projection.scale = scale != nullptr && scale->factor > 0 ? 1.0f / scale->factor : 1.0f;
    return world
        .spawn(camera, projection, render::RenderLayers::layer(UI_RENDER_LAYER), UiCamera{},
               transform::Transform{})
        .id();
}

void ui_render_setup(App& app) {
    // Leaves before anything is registered, `UiDrawState` included, so the mesh assets must exist
    // before this call.
    if (!app.world().contains_resource<render::Assets<Mesh>>()) return;
    render::material2d_plugin<UiBoxMaterial>(app);
    render::material2d_plugin<UiImageMaterial>(app);
    render::material2d_plugin<UiGlyphMaterial>(app);
    render::material2d_plugin<UiPictureMaterial>(app);
    app.init_resource<UiDrawState>();
    // Drawing needs the finished layout, and transforms written here must precede the transform
    // systems to count this frame.
    app.add_systems(PostUpdate, chain(system<&ui_draw>(), system<&sync_ui_camera>())
                                    .after<UiLayoutSystems>()
                                    .before<transform::TransformSystems>());
}

}  // namespace dunavrel_engine::ui
