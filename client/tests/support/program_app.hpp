// The whole program without a window, for the tests that follow a player through several
// screens: every module plugin in the program's order over the headless clocks (one fixed step a
// frame) and input, empty image stores, `AppState` starting at the menu, a private data folder
// and the switches a test names; with no server named, a loopback address nothing answers. Its
// saves are written into that folder unless the test asks for `common::NoSave`. A test that works
// the screens by their controls asks for the UI layer too: texts and layout, over a window of the
// size it names.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "client/src/app/app.hpp"
#include "client/src/common/common.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/key_event.hpp"
#include "client/tests/support/nowhere.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::testing {

// A window's logical size, for a program laid out on it (one physical pixel a logical one).
struct LaidOut {
    uint32_t width = 1200;
    uint32_t height = 750;
};

struct ProgramApp {
    // `vars` are the run's switches; the data folder's come first unless `vars` names them.
    explicit ProgramApp(std::map<std::string, std::string> vars = {}, bool no_save = false,
                        std::optional<LaidOut> laid_out = std::nullopt) {
        namespace engine = dunavrel_engine;
        vars.try_emplace("XDG_CONFIG_HOME", folder.path().string());
        vars.try_emplace("HOME", folder.path().string());
        // A run that names no server of its own reaches for none beyond this machine.
        vars.try_emplace("KOVARN_SERVER", std::string(NOWHERE_SERVER));
        const auto env = app_env(std::move(vars));
        if (no_save) app.insert_resource(common::NoSave{});
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
        if (laid_out) {
            app.add_plugins<&engine::text::text_plugin, &engine::ui::ui_plugin>();
            engine::window::Window window;
            window.width = window.physical_width = laid_out->width;
            window.height = window.physical_height = laid_out->height;
            window.focused = true;
            app.insert_resource(std::move(window));
        }
        app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
        app.world().init_resource<engine::render::Assets<engine::render::Image>>();
        app.world().init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
        app.init_state(common::AppState::Menu);
        app.insert_resource(common::env::SharedEnv{env});
        app.insert_resource(common::env::tutorial_switches(env));
        app::add_module_plugins(app);
    }

    dunavrel_engine::World& world() { return app.world(); }
    // The folder the program keeps its files in.
    [[nodiscard]] const std::filesystem::path& home() const { return folder.path(); }
    [[nodiscard]] common::AppState state() {
        return world().resource<dunavrel_engine::State<common::AppState>>().value;
    }
    // One frame of one fixed step.
    void frame() { app.update(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until `done` holds: at most `limit` frames and at most `deadline` of wall time (for
    // what other threads bring: a worker's answer, a reply over a socket); whether it came.
    template <typename Done>
    bool frames_until(Done done, int limit = 20000,
                      std::chrono::milliseconds deadline = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (int i = 0; i < limit && !done() && std::chrono::steady_clock::now() < end; ++i)
            frame();
        return done();
    }
    // A key held from the next frame on, or let go, as the window would deliver it.
    void key(dunavrel_engine::input::KeyCode code, bool down) {
        world().send(key_event(code, down));
    }

    TempDir folder;  // declared first, so the app is dropped before it
    dunavrel_engine::App app;
};

}  // namespace dunavrel_client::testing
