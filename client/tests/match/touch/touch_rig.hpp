// A headless app for the touch tests: the engine's input (so that scripted touches go through
// the same touch state the window fills), the settings, input, session, pause and touch modules,
// a canvas and a UI scale as the camera would leave them, and one frame per fixed step.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/tests/support/app_env.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::touch::testing {

namespace engine = dunavrel_engine;
using engine::input::TouchPhase;

struct TouchRig {
    explicit TouchRig(std::array<uint32_t, 2> canvas = {480, 270}, float ui_scale = 1.0f,
                      std::optional<session::MatchSetup> setup = std::nullopt) {
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
        app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
        app.init_state(common::AppState::Menu);
        const auto env = dunavrel_client::testing::app_env(
            {{"KOVARN_TOUCH", "1"}, {"KOVARN_SETTINGS_RESET", "1"}});
        app.insert_resource(common::env::SharedEnv{env});
        app.insert_resource(common::env::tutorial_switches(env));
        app.insert_resource(common::NoSave{});
        app.add_plugins<&settings::plugin, &input::plugin, &session::plugin, &pause::plugin,
                        &plugin>();
        camera::RenderTargets targets;
        targets.canvas = canvas;
        app.insert_resource(targets);
        app.insert_resource(camera::View{});
        app.insert_resource(engine::ui::UiScale{ui_scale});
        if (setup) app.insert_resource(*setup);
    }
    engine::World& world() { return app.world(); }
    void frame() { app.update(); }

    // Enters the match state; the session builds the match in that frame.
    void start_match() {
        frame();
        world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
        frame();
        ASSERT_NE(match(), nullptr);
    }
    void leave_match() {
        world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
        frame();
    }
    session::Match* match() {
        auto m = world().get_resource_mut<session::Match>();
        return m ? &m.bypass() : nullptr;
    }
    dunavrel_core::PlayerState& player() { return match()->game.players.at(0); }

    // A finger event for the next frame, as the window would deliver it (logical px).
    void touch(TouchPhase phase, uint64_t id, float x, float y) {
        world().send(engine::input::TouchInput{phase, {x, y}, id});
    }
    void down(uint64_t id, float x, float y) { touch(TouchPhase::Started, id, x, y); }
    void move(uint64_t id, float x, float y) { touch(TouchPhase::Moved, id, x, y); }
    void up(uint64_t id, float x, float y) { touch(TouchPhase::Ended, id, x, y); }

    const Fingers& fingers() { return world().resource<Fingers>(); }
    const input::TouchPad& pad() { return world().resource<input::TouchPad>(); }

    engine::App app;
};

}  // namespace dunavrel_client::touch::testing
