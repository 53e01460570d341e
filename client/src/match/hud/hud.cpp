// The HUD plugin: the builder on entering a match and the group of eight update systems; the
// players' names as the HUD shows them.
#include "client/src/match/hud/hud.hpp"

#include <string>

#include "client/src/match/hud/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"

namespace dunavrel_client::hud {

// Connects the HUD to the app and resolves player names for it. Entering a match runs the builder
// once, and the update systems then keep the spawned nodes in step with the match. Names come from
// the match and its online seat names on every call, so nothing is cached here.
std::string display_name(const dunavrel_engine::World& world, const dunavrel_core::GameState& game,
                         texts::Language lang, std::size_t slot) {
    return texts::player_display_name(texts::match_names(game, inputs::seat_names(world)), lang,
                                      static_cast<uint32_t>(slot));
}

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    using engine::system;
    common::declare_seam<CampaignLevelTitle>(app, "hud");
    app.add_systems(engine::on_enter(common::AppState::InMatch), system<&build_hud>());
    // One condition covers the whole group. The state alone would not do, because the HUD can be
    // built before a match exists; the systems wait until the resource is there.
    app.add_systems(engine::Update,
                    engine::group(system<&layout_hud_cards>(), system<&update_touch_powers>(),
                                  system<&update_player_cards>(), system<&update_card_badges>(),
                                  system<&update_hud_clock>(), system<&update_center_message>(),
                                  system<&update_map_banner>(), system<&update_paint_bar>())
                        .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                               engine::resource_exists<session::Match>())));
}

}  // namespace dunavrel_client::hud
