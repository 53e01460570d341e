#include "client/tests/support/scene_window.hpp"

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::testing {

bool open_scene_window(dunavrel_engine::App& app) {
    dunavrel_engine::window::WindowConfig config;
    config.width = 1920;
    config.height = 1080;
    config.resizable = false;
    config.present_mode = dunavrel_engine::window::PresentMode::AutoNoVsync;
    app.insert_resource(config);
    app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_engine::window::window_plugin,
                    &dunavrel_engine::render::render_plugin>();
    if (!app.world().contains_resource<dunavrel_engine::render::RendererState>()) return false;
    app.init_state(common::AppState::Menu);
    app.insert_resource(common::FixedQuality{});
    assets::start_game_assets(app.world());
    assets::finish_page_loading(app.world());
    return true;
}

}  // namespace dunavrel_client::testing
