// The program's start: the switches it reads, the app it builds and the order of the modules.
#include "client/src/program/app/app.hpp"

#include <malloc.h>

#include <array>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/src/automation/bench/bench.hpp"
#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/campaign/boss_card/boss_card.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_hud/campaign_hud.hpp"
#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/campaign/campaign_story/campaign_story.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/maps/room_maps/room_maps.hpp"
#include "client/src/maps/testrun/testrun.hpp"
#include "client/src/match/arena_picture/arena_picture.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/br_hud/br_hud.hpp"
#include "client/src/match/br_world/br_world.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/emote/emote.hpp"
#include "client/src/match/feed/feed.hpp"
#include "client/src/match/fx/fx.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/minimap/minimap.hpp"
#include "client/src/match/mobile/mobile.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/render_campaign/render_campaign.hpp"
#include "client/src/match/render_chefes/render_chefes.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tombstone/tombstone.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/online/board_screen/board_screen.hpp"
#include "client/src/online/campaign_online/campaign_online.hpp"
#include "client/src/online/clan_menu/clan_menu.hpp"
#include "client/src/online/clan_screen/clan_screen.hpp"
#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/online/online_hud/online_hud.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/online/pad_host/pad_host.hpp"
#include "client/src/online/rank_panel/rank_panel.hpp"
#include "client/src/online/remote_pad_ui/remote_pad_ui.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"
#include "client/src/online/trophy_road/trophy_road.hpp"
#include "client/src/screens/home_screen/home_screen.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_hub/menu_hub.hpp"
#include "client/src/shell/menu_scene/menu_scene.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/plugins/default_plugins.hpp"
#include "engine/src/ui/ui_render.hpp"
#include "engine/src/window/gl_driver.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::app {
namespace {

constexpr std::string_view WINDOW_SWITCH = "KOVARN_WINDOW";
constexpr std::string_view FILM_SWITCH = "KOVARN_AUTOSHOT_FILM";
constexpr WindowSize DEFAULT_WINDOW{1440, 810};

// Later modules read what earlier ones inserted while they build.
constexpr std::array<ModulePlugin, 73> MODULE_PLUGINS = {{
    {"settings", &settings::plugin},
    {"assets", &assets::plugin},
    {"audio", &audio::plugin},
    {"camera", &camera::plugin},
    {"input", &input::plugin},
    {"session", &session::plugin},
    {"custom_meta", &custom_meta::plugin},
    {"pause", &pause::plugin},
    {"map_thumb", &map_thumb::plugin},
    {"menu", &menu::plugin},
    {"menu_scene", &menu_scene::plugin},
    {"looks", &looks::plugin},
    {"text_input", &text_input::plugin},
    {"menu_hub", &menu_hub::plugin},
    {"options_screen", &options_screen::plugin},
    {"pad_host", &pad_host::plugin},
    {"remote_pad_ui", &remote_pad_ui::plugin},
    {"crate_open", &crate_open::plugin},
    {"menu_screen", &menu_screen::plugin},
    {"home_screen", &home_screen::plugin},
    {"account_screens", &account_screens::plugin},
    {"match_screen", &match_screen::plugin},
    {"board_screen", &board_screen::plugin},
    {"online_screen", &online_screen::plugin},
    {"lobby_screen", &lobby_screen::plugin},
    {"social_screen", &social_screen::plugin},
    {"mobile", &mobile::plugin},
    {"touch", &touch::plugin},
    {"arena_picture", &arena_picture::plugin},
    {"tutorial", &tutorial::plugin},
    {"render", &render::plugin},
    {"render_maps", &render_maps::plugin},
    {"fx", &fx::plugin},
    {"render_campaign", &render_campaign::plugin},
    {"render_chefes", &render_chefes::plugin},
    {"hud", &hud::plugin},
    {"feed", &feed::plugin},
    {"br_world", &br_world::plugin},
    {"br_hud", &br_hud::plugin},
    {"minimap", &minimap::plugin},
    {"net", &net::plugin},
    {"maps_cache", &maps_cache::plugin},
    {"api", &api::plugin},
    {"online_menu", &online_menu::plugin},
    {"friends_menu", &friends_menu::plugin},
    {"clan_menu", &clan_menu::plugin},
    {"clan_screen", &clan_screen::plugin},
    {"results", &results::plugin},
    {"rank_panel", &rank_panel::plugin},
    {"community", &community::plugin},
    {"rate", &rate::plugin},
    {"trophy_road", &trophy_road::plugin},
    {"campaign", &campaign::plugin},
    {"shop", &shop::plugin},
    {"shop_screen", &shop_screen::plugin},
    {"campaign_hud", &campaign_hud::plugin},
    {"editor", &editor::plugin},
    {"testrun", &testrun::plugin},
    {"room_maps", &room_maps::plugin},
    {"boss_card", &boss_card::plugin},
    {"campaign_menu", &campaign_menu::plugin},
    {"campaign_map", &campaign_map::plugin},
    {"campaign_story", &campaign_story::plugin},
    {"online", &online::plugin},
    {"online_hud", &online_hud::plugin},
    {"campaign_online", &campaign_online::plugin},
    {"invite_toast", &invite_toast::plugin},
    {"sprites", &sprites::plugin},
    {"wide_kit", &wide_kit::plugin},
    {"bench", &bench::plugin},
    {"emote", &emote::plugin},
    {"tombstone", &tombstone::plugin},
    {"autoshot", &autoshot::plugin},
}};

}  // namespace

std::span<const ModulePlugin> module_plugins() {
    return MODULE_PLUGINS;
}

void add_module_plugins(dunavrel_engine::App& app) {
    for (const ModulePlugin& m : MODULE_PLUGINS) app.add_plugin(m.plugin, m.module);
    // The menu rows open their text fields through the text-input module above the menu.
    app.world().resource_mut<menu::Neighbours>()->open_text_input = &text_input::open_text_input;
    // The menu navigation walks the online screen's entries by that screen's own rules.
    {
        auto nav = app.world().resource_mut<options_screen::Neighbours>();
        nav->online_focus_step = &online_screen::online_focus_step;
    }
}

void spawn_window_ui_camera(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    bool found = false;
    world.query<const dunavrel_engine::ui::UiCamera>().each(
        [&](const dunavrel_engine::ui::UiCamera&) { found = true; });
    if (!found) dunavrel_engine::ui::spawn_ui_camera(world);
}

std::optional<WindowSize> parse_window_size(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = common::env::parse_u32(text.substr(0, x));
    const auto height = common::env::parse_u32(text.substr(x + 1));
    // A side of zero would open a window of SDL's 1x1 minimum, which nobody asks for.
    if (!width || !height || *width == 0 || *height == 0) return std::nullopt;
    return WindowSize{*width, *height};
}

dunavrel_engine::window::WindowConfig window_config(const dunavrel_core::env::Environment& env) {
    using dunavrel_engine::window::PresentMode;
    dunavrel_engine::window::WindowConfig config;
    config.title = "Dunavrel";
    config.app_id = "org.dunavrel.Dunavrel";
    // The shared reader tries the DUNAVREL_ name first; a present but malformed one is not
    // replaced by the KOVARN_ one, it just gives the default window.
    const auto requested = dunavrel_core::env::read_env_var(env, WINDOW_SWITCH);
    const auto size = requested ? parse_window_size(*requested) : std::nullopt;
    if (requested && !size) {
        // Named as the player wrote it: the reader took the DUNAVREL_ name when it was there.
        const bool new_name =
            dunavrel_core::env::read_env_direct(env, "DUNAVREL_WINDOW").has_value();
        dunavrel_engine::logger("dunavrel_client::app")
            ->warn(
                "{}=\"{}\" is not a window size (WxH, both sides at least 1, such as "
                "1280x720); using the resizable {}x{} window",
                new_name ? "DUNAVREL_WINDOW" : WINDOW_SWITCH, *requested, DEFAULT_WINDOW.width,
                DEFAULT_WINDOW.height);
    }
    config.width = size ? size->width : DEFAULT_WINDOW.width;
    config.height = size ? size->height : DEFAULT_WINDOW.height;
    config.resizable = !size.has_value();
    config.present_mode = dunavrel_core::env::read_env_var(env, FILM_SWITCH)
                              ? PresentMode::AutoNoVsync
                              : PresentMode::Fifo;
    config.min_width = 1;
    config.min_height = 1;
    return config;
}

void build_app(dunavrel_engine::App& app, const dunavrel_core::env::Environment& env) {
    app.insert_resource(window_config(env));
    app.add_plugins<&dunavrel_engine::default_plugins>();
    // The window layer has logged why and asked the app to end: building the modules would
    // only load assets nobody sees.
    if (!app.world().contains_resource<dunavrel_engine::window::WindowPlatform>()) return;
    app.insert_resource(dunavrel_engine::window::ClearColor{0.0f, 0.0f, 0.0f, 1.0f});
    app.world().resource_mut<dunavrel_engine::FixedTime>()->timestep =
        dunavrel_engine::FIXED_TIMESTEP;
    app.init_state(common::AppState::Menu);

    // Every module reads its switches and data folders from the same environment.
    app.insert_resource(common::env::SharedEnv{env});
    app.insert_resource(common::env::tutorial_switches(env));

    add_module_plugins(app);

    // The overlays (the pause menu) are drawn over the picture by the window's UI camera.
    app.add_systems(dunavrel_engine::Startup, dunavrel_engine::system<&spawn_window_ui_camera>());
}

int run() {
    // Pictures, sounds and buffers of a megabyte or more get mappings of their own, handed back
    // to the system when freed: the allocator would otherwise raise that bound after the first
    // atlas page is freed and keep the later ones in its heap, where freed space lingers.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The GL driver loads, the start screen's pictures decode and the editor's icons are drawn
    // on worker threads while the window opens.
    dunavrel_engine::window::begin_loading_gl_driver();
    assets::begin_decoding();
    editor::icons::begin_drawing_icons();
    dunavrel_engine::App app;
    build_app(app, dunavrel_core::env::Environment::process());
    // Closing the window ends the loop with success; a window that could not open, with an
    // error the window layer has already logged.
    const int status = app.run();
    // The last line of a run that opened its window, so a player reading the log sees the
    // game ended and how (a window that never opened has said why already).
    if (app.world().contains_resource<dunavrel_engine::window::WindowPlatform>())
        dunavrel_engine::logger("dunavrel_client::app")->info("fim do jogo (estado {})", status);
    return status;
}

}  // namespace dunavrel_client::app
