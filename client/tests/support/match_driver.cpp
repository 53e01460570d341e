#include "client/tests/support/match_driver.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <utility>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/src/program/app/app.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/key_event.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/window/window.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::testing {
namespace {

// The pointer a test moves over its window, in place of the display's own. That one stands
// still, but the windows that other tests on the same display open over this one and close
// again carry it out of this window and back in: each crossing would drop the cursor or put it
// where that pointer stands, in whatever frame the display's event comes.
struct HeldPointer {
    std::optional<dunavrel_engine::input::Vec2> at;
};

// PreUpdate, after the window's events and before the UI picks: the cursor is the test's.
void hold_pointer(dunavrel_engine::SystemCtx& ctx) {
    const auto& held = ctx.resource<HeldPointer>();
    if (!held.at) return;
    ctx.resource_mut<dunavrel_engine::window::Window>().set_if_neq(
        &dunavrel_engine::window::Window::cursor_position, held.at);
}

}  // namespace

MatchDriver::MatchDriver(DriverOptions options) {
    namespace engine = dunavrel_engine;
    config_ = std::filesystem::path(::testing::TempDir()) /
              ("dunavrel-driver-" + std::to_string(::getpid()) + "-" +
               std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::remove_all(config_);
    std::filesystem::create_directories(config_);
    options.env.try_emplace("XDG_CONFIG_HOME", config_.string());
    options.env.try_emplace("HOME", config_.string());
    const auto env = app_env(options.env);
    // Nothing a test plays is saved.
    app.insert_resource(common::NoSave{});
    if (options.window) {
        app.add_plugins<&engine::manual_time_plugin>();
        app::build_app(app, env);
        app.insert_resource(HeldPointer{});
        app.add_systems(engine::PreUpdate, engine::system<&hold_pointer>()
                                               .after<engine::window::WindowEvents>()
                                               .before<engine::ui::UiPickingSystems>());
        // Software GL under a virtual display must not lower the picture mid-test.
        app.insert_resource(common::FixedQuality{});
    } else {
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
        app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
        app.init_state(common::AppState::Menu);
        app.insert_resource(common::env::SharedEnv{env});
        app.insert_resource(common::env::tutorial_switches(env));
        app.add_plugins<&settings::plugin, &input::plugin, &session::plugin, &tutorial::plugin,
                        &pause::plugin>();
    }
    if (options.setup) app.insert_resource(*options.setup);
}

MatchDriver::~MatchDriver() {
    std::error_code ec;
    std::filesystem::remove_all(config_, ec);
}

void MatchDriver::touch(dunavrel_engine::input::TouchPhase phase, uint64_t id, float x, float y) {
    world().send(dunavrel_engine::input::TouchInput{phase, {x, y}, id});
}

void MatchDriver::cursor(float x, float y) {
    world().resource_mut<HeldPointer>()->at = dunavrel_engine::input::Vec2{x, y};
    world().resource_mut<dunavrel_engine::window::Window>()->cursor_position =
        dunavrel_engine::input::Vec2{x, y};
}

void MatchDriver::mouse(bool down) {
    world().send(dunavrel_engine::input::MouseButtonInput{
        dunavrel_engine::input::MouseButton::Left,
        down ? dunavrel_engine::input::ButtonState::Pressed
             : dunavrel_engine::input::ButtonState::Released});
}

void MatchDriver::start_match() {
    // The first frame enters the first state and makes no transition.
    if (!started_) frame();
    world().resource_mut<dunavrel_engine::NextState<common::AppState>>()->set(
        common::AppState::InMatch);
    frame();
}

void MatchDriver::drawing(bool on) {
    namespace render = dunavrel_engine::render;
    if (!on) {
        if (const auto* r = world().get_resource<render::RendererState>()) {
            renderer_ = std::make_unique<render::RendererState>(*r);
            world().remove_resource<render::RendererState>();
        }
    } else if (renderer_ && !world().get_resource<render::RendererState>()) {
        world().insert_resource(*renderer_);
    }
}

dunavrel_engine::render::CapturedImage MatchDriver::capture_window() {
    auto shots = world().resource_mut<dunavrel_engine::render::Screenshots>();
    shots->captured.clear();
    shots->capture(dunavrel_engine::render::RenderTarget::window());
    frame();
    auto& captured = world().resource_mut<dunavrel_engine::render::Screenshots>()->captured;
    EXPECT_EQ(captured.size(), 1u);
    return captured.empty() ? dunavrel_engine::render::CapturedImage{} : captured.back();
}

void MatchDriver::save_window(const std::filesystem::path& path) {
    world().resource_mut<dunavrel_engine::render::Screenshots>()->save_window(path.string());
    frame();
}

void MatchDriver::send_key(dunavrel_engine::input::KeyCode key, bool down) {
    world().send(key_event(key, down));
}

}  // namespace dunavrel_client::testing
