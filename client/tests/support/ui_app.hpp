// A headless app with the UI layer for the widget tests: layout on a fixed surface, a parent
// built by commands as a screen builds, the pointer pressed by hand, and stand-in game assets
// whose every page has handles of its own, so that a test can tell which picture a node shows.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "client/src/base/assets/assets.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::test_support {

// Every page with an image and layout handle of its own (nothing decoded).
assets::GameAssets standin_assets();

struct UiApp {
    dunavrel_engine::App app;
    // With `drawn`, the UI's meshes are built too, as the game draws them.
    explicit UiApp(dunavrel_engine::ui::Size surface = {320.0f, 200.0f}, bool drawn = false);
    dunavrel_engine::World& world() { return app.world(); }

    // Runs `build` under a new root node (spawned by commands, as a screen builder would) and
    // lays the frame out.
    template <class F>
    dunavrel_engine::Entity build(dunavrel_engine::ui::Node root, F&& build) {
        auto commands = world().commands();
        auto parent = commands.spawn(root);
        parent.with_children([&](dunavrel_engine::ChildCommands& c) { build(c); });
        world().flush();
        app.update();
        return parent.id();
    }
    std::vector<dunavrel_engine::Entity> children(dunavrel_engine::Entity e) {
        const auto* kids = world().get<dunavrel_engine::Children>(e);
        return kids != nullptr ? kids->entities : std::vector<dunavrel_engine::Entity>{};
    }
    dunavrel_engine::Entity child(dunavrel_engine::Entity e, size_t i) { return children(e).at(i); }
    template <class T>
    const T& get(dunavrel_engine::Entity e) {
        const T* value = world().get<T>(e);
        EXPECT_NE(value, nullptr);
        return *value;
    }
    // True when the image node shows exactly sprite `index`.
    bool shows(dunavrel_engine::Entity e, uint64_t index);
    // A press and release at the middle of the node, one frame each.
    void click(dunavrel_engine::Entity e);
};

}  // namespace dunavrel_client::test_support
