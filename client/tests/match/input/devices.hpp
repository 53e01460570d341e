// A headless app with the input module and device state that the tests press directly.
#pragma once

#include <map>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/src/match/input/input.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_client::input::testing {

namespace engine = dunavrel_engine;
using engine::input::GamepadButton;
using engine::input::Gamepads;
using engine::input::MouseButton;
using engine::input::Touches;

// Device resources without the platform: nothing clears them but `frame`.
struct InputRig {
    // `vars` becomes the environment that the input module sees, so a test can set variables
    // without touching those of the process.
    explicit InputRig(std::map<std::string, std::string> vars = {}) {
        app.add_plugins<&engine::headless_plugins>();
        app.insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(std::move(vars))});
        // The framework's input plugin is not added here, so the rig inserts the device resources
        // itself, before the input module is added.
        app.insert_resource(ButtonInput<KeyCode>{});
        app.insert_resource(ButtonInput<MouseButton>{});
        app.insert_resource(Touches{});
        app.insert_resource(Gamepads{});
        app.add_plugins<&plugin>();
    }
    engine::World& world() { return app.world(); }
    ButtonInput<KeyCode>& keys() { return world().resource_mut<ButtonInput<KeyCode>>().bypass(); }
    Gamepads& pads() { return world().resource_mut<Gamepads>().bypass(); }
    // The id must be that of a connected pad, as returned by `connect`: the result is dereferenced
    // without a check.
    Gamepad& pad(engine::input::GamepadId id) { return *pads().get_mut(id); }
    engine::input::GamepadId connect(int32_t native) {
        return pads().connect(native, "pad " + std::to_string(native));
    }
    void touch_start() {
        world().resource_mut<Touches>().bypass().process(
            {engine::input::TouchPhase::Started, {10.0f, 10.0f}, 1});
    }
    // A press without a release. The button stays down after `frame`, which removes just the edge.
    void click() {
        world().resource_mut<ButtonInput<MouseButton>>().bypass().press(MouseButton::Left);
    }
    // One frame of `secs` seconds, then this frame's edges are gone.
    void frame(double secs = 1.0 / 60.0) {
        engine::update_by(
            app, std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs)));
        // The edges go after the update, so a press made before `frame` is new in exactly one
        // update. Held keys and buttons stay held until the test releases them.
        keys().clear();
        world().resource_mut<ButtonInput<MouseButton>>().bypass().clear();
        world().resource_mut<Touches>().bypass().clear();
        pads().clear_edges();
    }
    InputMode mode() { return world().resource<InputMode>(); }
    engine::App app;
};

}  // namespace dunavrel_client::input::testing
