// The camera plugin, its resources and the small per-frame and per-state systems.
#include "client/src/match/camera/camera.hpp"

#include "client/src/base/common/common.hpp"
#include "client/src/match/camera/inputs.hpp"
#include "client/src/match/camera/params.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::camera {
namespace {

using common::AppState;
using dunavrel_engine::App;
using dunavrel_engine::chain;
using dunavrel_engine::system;
using dunavrel_engine::SystemCtx;

// Moves just the current time; the fade's age is this minus the start, which start_fade sets. Real
// time keeps a fade running whatever the match clock does.
void tick_fade_clock(SystemCtx& ctx) {
    const float now = dunavrel_engine::secs_f32(ctx.resource<dunavrel_engine::RealTime>().elapsed);
    auto clock = ctx.resource_mut<FadeClock>();
    clock.set_if_neq(&FadeClock::now, now);
}

// Keeps the list's storage: feeders refill it every frame.
void clear_lights(SystemCtx& ctx) {
    auto lighting = ctx.resource_mut<Lighting>();
    // Tests through a plain read first, so a frame that has no lights to drop does not write to
    // the resource. Flash, ambient and the other settings stay as they are.
    if (!lighting.get().lights.empty()) lighting->lights.clear();
}

// Returns to the 15 by 13 cell view at the origin with nobody followed, so the scroll of a large
// arena does not carry over into the menu or the campaign map.
void reset_view(SystemCtx& ctx) {
    ctx.resource_mut<View>().set_if_neq(View{});
}

// Clears what a match may leave behind mid-effect. The shake's strength is kept, because it is a
// setting and not part of the effect.
void reset_match_effects(SystemCtx& ctx) {
    *ctx.resource_mut<Lighting>() = Lighting{};
    ctx.resource_mut<ScreenShake>()->trauma = 0.0f;
    ctx.resource_mut<CameraPunch>()->value = 0.0f;
}

}  // namespace

// Reads the real clock directly and not the fade clock's own current time, so the start does not
// depend on when that was last ticked.
void start_fade(SystemCtx& ctx) {
    ctx.resource_mut<FadeClock>()->start =
        dunavrel_engine::secs_f32(ctx.resource<dunavrel_engine::RealTime>().elapsed);
}

void plugin(App& app) {
    namespace engine = dunavrel_engine;
    // The shaders are compiled into the program (camera_shaders.cpp, made by the build).
    app.require_plugins<&render::render_plugin>();
    app.add_plugins<&render::material2d_plugin<LitMaterial>,
                    &render::material2d_plugin<ScreenMaterial>>();

    app.init_resource<View>();
    app.init_resource<Spectate>();
    app.init_resource<Lighting>();
    app.init_resource<WorldRenderScale>();
    app.init_resource<CameraPunch>();
    app.insert_resource(ScreenShake{0.0f, 1.0f});
    // Starts with a fade already 10 seconds old, until a state's entry calls start_fade.
    app.insert_resource(FadeClock{-10.0f, 0.0f});
    app.init_resource<PictureFrame>();

    common::declare_seam<RunningMatch>(app, "camera");
    app.add_systems(engine::on_enter(AppState::Menu), system<&start_fade>());
    app.add_systems(engine::on_enter(AppState::CampaignMap), system<&start_fade>());
    app.add_systems(engine::on_enter(AppState::CampaignMap), system<&reset_view>());
    app.add_systems(engine::on_enter(AppState::InMatch), system<&start_fade>());
    // Must follow the time update, or the fade would run on the previous frame's time.
    app.add_systems(engine::First, system<&tick_fade_clock>().after<&engine::update_time>());
    app.add_systems(engine::Startup, system<&setup_cameras>());
    // Empties the lights ahead of Update, where the feeders push this frame's; clearing any later
    // could drop lights just added.
    app.add_systems(engine::First, system<&clear_lights>());
    app.add_systems(engine::on_enter(AppState::Menu), system<&reset_view>());
    app.add_systems(engine::on_exit(AppState::InMatch), system<&reset_match_effects>());
    // The order carries data: the watched player is chosen first, then the number of visible
    // cells, and the scroll is worked out last from both.
    app.add_systems(
        engine::Update,
        chain(system<&cycle_spectate_target>(), system<&choose_view_area>(),
              system<&follow_camera_target>())
            .run_if(engine::all_of(engine::in_state(AppState::InMatch), &inputs::match_exists)));
    // Comes before the transform systems so that what the fit changes on the rig is taken up in
    // the same frame.
    app.add_systems(engine::PostUpdate,
                    chain(system<&fit_camera_to_window>(), system<&update_cave_background>(),
                          system<&update_letterbox>(), system<&update_bloom>())
                        .before<render::TransformSystems>()
                        // The UI's scale comes from the fit: laid out after it, the first
                        // frame drawn is already the settled layout.
                        .before<dunavrel_engine::ui::UiLayoutSystems>());
}

}  // namespace dunavrel_client::camera
