/*
 * Assembles apps that open a real window, in two variants: one with texts, UI and menu plugins,
 * and one with only the renderer and the game's assets. Both put the window's configuration in the
 * world first, because the window plugin opens the window from it when added. Both end with the
 * atlas pages loaded, unless the scene variant finds no renderer and stops early.
 */
#include "client/tests/support/scene_window.hpp"

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::testing {

void insert_fixed_window(dunavrel_engine::App& app, uint32_t width, uint32_t height) {
    dunavrel_engine::window::WindowConfig config;
    config.width = width;
    config.height = height;
    config.resizable = false;
    config.present_mode = dunavrel_engine::window::PresentMode::AutoNoVsync;
    app.insert_resource(config);
}

void open_ui_window(dunavrel_engine::App& app, uint32_t width, uint32_t height) {
    insert_fixed_window(app, width, height);
    app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_engine::window::window_plugin,
                    &dunavrel_engine::render::render_plugin, &dunavrel_engine::text::text_plugin,
                    &dunavrel_engine::ui::ui_plugin, &assets::plugin>();
    // The state is set up before the menu plugins are added.
    app.init_state(common::AppState::Menu);
    app.add_plugins<&menu_ui::plugin, &wide_kit::plugin>();
    assets::finish_page_loading(app.world());
}

bool open_scene_window(dunavrel_engine::App& app) {
    insert_fixed_window(app, 1920, 1080);
    app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_engine::window::window_plugin,
                    &dunavrel_engine::render::render_plugin>();
    // RendererState is the sign that a window and its GL context opened. On false the app has no
    // state and no assets, so the caller must not go on to use it as a scene.
    if (!app.world().contains_resource<dunavrel_engine::render::RendererState>()) return false;
    app.init_state(common::AppState::Menu);
    app.insert_resource(common::FixedQuality{});
    // The assets plugin is not added here, so loading is started by hand and then finished.
    assets::start_game_assets(app.world());
    assets::finish_page_loading(app.world());
    return true;
}

}  // namespace dunavrel_client::testing
