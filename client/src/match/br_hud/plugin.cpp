// The battle-royale HUD's plugin: its two state resources and the chain of nine after the
// camera's follow.
#include "client/src/match/br_hud/br_hud.hpp"
#include "client/src/match/br_hud/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"

namespace dunavrel_client::br_hud {

// Puts the two caches in place, then registers the spawn and the eight updates as one Update
// chain, so they run one after another and the spawn comes before the updates that look up its
// widgets. The two conditions keep the chain idle outside a match.
void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    using engine::system;
    app.insert_resource(ItemsRowCache{});
    // The spectate update reads this without testing for it, so it must exist before the chain
    // runs.
    app.insert_resource(SpectateShown{});
    app.add_systems(
        engine::Update,
        engine::chain(system<&spawn_br_hud>(), system<&update_br_status_texts>(),
                      system<&update_items_and_breath>(), system<&update_br_death_feed>(),
                      system<&update_br_spectate_text>(), system<&update_br_downed_text>(),
                      system<&update_ally_arrows>(), system<&update_br_team_rows>(),
                      system<&update_ally_tags>())
            .after<&camera::follow_camera_target>()
            .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                   engine::resource_exists<session::Match>())));
}

}  // namespace dunavrel_client::br_hud
