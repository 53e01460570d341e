// The automation switches and the plugin that turns them into the `Autoshot` resource.
#include "client/src/autoshot/autoshot.hpp"

#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::autoshot {
namespace {

// An absent switch and one whose text does not parse both end in `fallback`; a parsed 0 is kept as
// 0.
std::uint32_t u32_or(const dunavrel_core::env::Environment& env, std::string_view name,
                     std::uint32_t fallback) {
    const auto text = dunavrel_core::env::read_env_direct(env, name);
    const auto value = text ? common::env::parse_u32(*text) : std::nullopt;
    return value.value_or(fallback);
}

// Only presence counts, not the value: KOVARN_AUTOSHOT_MENU=0 still asks for a menu shot.
bool present(const dunavrel_core::env::Environment& env, std::string_view name) {
    return dunavrel_core::env::read_env_direct(env, name).has_value();
}

}  // namespace

std::optional<Autoshot> read_autoshot(const dunavrel_core::env::Environment& env) {
    const auto path = dunavrel_core::env::read_env_direct(env, "KOVARN_AUTOSHOT");
    if (!path) return std::nullopt;
    Autoshot shot;
    shot.output_path = *path;
    shot.menu_shot = present(env, "KOVARN_AUTOSHOT_MENU");
    // The field's own initial value serves as the fallback, so the defaults live only in the
    // struct: with neither number set, the capture comes 5 frames after the start mark and the end
    // 90 frames later, at mark + 95.
    shot.delay = u32_or(env, "KOVARN_AUTOSHOT_DELAY", shot.delay);
    shot.linger = u32_or(env, "KOVARN_AUTOSHOT_LINGER", shot.linger);
    shot.editor_start = present(env, "KOVARN_EDITOR_START") || present(env, "KOVARN_MAP_PLAY");
    if (present(env, "KOVARN_AUTOSHOT_FILM")) {
        dunavrel_engine::logger("dunavrel_client::autoshot")
            ->warn("KOVARN_AUTOSHOT_FILM: films are not made yet; one screenshot is taken");
    }
    return shot;
}

void plugin(dunavrel_engine::App& app) {
    // The shared environment has to be inserted before this plugin builds; otherwise the switches
    // come from the process environment.
    const auto* shared = app.world().get_resource<common::env::SharedEnv>();
    auto shot =
        read_autoshot(shared != nullptr ? shared->env : dunavrel_core::env::Environment::process());
    if (!shot) return;
    app.insert_resource(std::move(*shot));
    app.insert_resource(common::NoSave{});
    // A slow renderer (software GL under a virtual display) must not lower the picture mid-run.
    app.insert_resource(common::FixedQuality{});
    // Added only past the early return, so the timeline never runs in an app built without
    // `Autoshot`.
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&run_autoshot_timeline>());
}

}  // namespace dunavrel_client::autoshot
