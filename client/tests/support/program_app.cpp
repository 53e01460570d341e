/*
 * Assembles the program for headless tests in one constructor, where the order matters: switches
 * are completed first, then the engine layers, the optional window, the stores and the state go
 * in, and the module plugins come last. After that a test drives it by sending keys and running
 * frames.
 */
#include "client/tests/support/program_app.hpp"

#include <utility>

#include "client/src/program/app/app.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/key_event.hpp"
#include "client/tests/support/nowhere.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::testing {

ProgramApp::ProgramApp(std::map<std::string, std::string> vars, bool no_save,
                       std::optional<LaidOut> laid_out) {
    namespace engine = dunavrel_engine;
    // try_emplace leaves a value the test gave untouched, so a test can point a run at a folder of
    // its own choosing.
    vars.try_emplace("XDG_CONFIG_HOME", folder.path().string());
    vars.try_emplace("HOME", folder.path().string());
    // A run that names no server of its own reaches for none beyond this machine.
    vars.try_emplace("KOVARN_SERVER", std::string(NOWHERE_SERVER));
    const auto env = app_env(std::move(vars));
    if (no_save) app.insert_resource(common::NoSave{});
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
    // Without a laid-out size, neither the text and UI layers nor a window resource is added here.
    if (laid_out) {
        app.add_plugins<&engine::text::text_plugin, &engine::ui::ui_plugin>();
        engine::window::Window window;
        // Logical and physical sizes get the same number, so layout coordinates need no scaling.
        window.width = window.physical_width = laid_out->width;
        window.height = window.physical_height = laid_out->height;
        window.focused = true;
        app.insert_resource(std::move(window));
    }
    app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
    // No render plugin is added here, so the image and atlas stores are created by hand.
    app.world().init_resource<engine::render::Assets<engine::render::Image>>();
    app.world().init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    app.init_state(common::AppState::Menu);
    app.insert_resource(common::env::SharedEnv{env});
    app.insert_resource(common::env::tutorial_switches(env));
    // Last, so the modules find the environment, the starting state and the stores in place while
    // they are being added.
    app::add_module_plugins(app);
}

// Sends a single event; a pressed key needs a second call with `down` false to be let go.
void ProgramApp::key(dunavrel_engine::input::KeyCode code, bool down) {
    world().send(key_event(code, down));
}

}  // namespace dunavrel_client::testing
