// A headless app with the UI layer for the widget tests: layout on a fixed surface, a parent
// built by commands as a screen builds, the pointer pressed by hand, and stand-in game assets
// whose every page has handles of its own, so that a test can tell which picture a node shows.
#pragma once

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "client/src/assets/assets.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::test_support {

// Every page with an image and layout handle of its own (nothing decoded).
inline assets::GameAssets standin_assets() {
    assets::GameAssets game;
    for (uint32_t p = 0; p < assets::PAGE_COUNT; ++p)
        game.pages.push_back(
            {{p, 1}, {p, 1}, 0.25f * assets::ATLAS_SHEETS[p].scale, assets::ATLAS_SHEETS[p].scale});
    return game;
}

struct UiApp {
    dunavrel_engine::App app;
    explicit UiApp(dunavrel_engine::ui::Size surface = {320.0f, 200.0f}) {
        namespace engine = dunavrel_engine;
        app.add_plugins<&engine::headless_plugins, &engine::text::text_plugin,
                        &engine::ui::ui_plugin>();
        app.world().insert_resource(engine::ui::UiSurface{surface, 1.0f});
        app.world().insert_resource(standin_assets());
    }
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
    bool shows(dunavrel_engine::Entity e, uint64_t index) {
        const auto* image = world().get<dunavrel_engine::ui::ImageNode>(e);
        return image != nullptr &&
               !assets::atlas_image_stale(world().resource<assets::GameAssets>(), *image, index);
    }
    // A press and release at the middle of the node, one frame each.
    void click(dunavrel_engine::Entity e) {
        const auto& c = get<dunavrel_engine::ui::ComputedNode>(e);
        const dunavrel_engine::render::Vec2 at{c.position.x + c.size.width / 2,
                                               c.position.y + c.size.height / 2};
        for (const bool pressed : {true, false}) {
            world().insert_resource(dunavrel_engine::ui::UiPointer{at, pressed});
            app.update();
        }
    }
};

}  // namespace dunavrel_client::test_support
