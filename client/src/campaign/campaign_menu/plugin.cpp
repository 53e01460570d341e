// The campaign menu's plugin: the view, the notices on entering the campaign map, the input and
// rebuild pair while in it, and the seams it reads.
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/campaign/campaign_menu/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"

namespace dunavrel_client::campaign_menu {

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    using engine::system;
    if (!app.world().contains_resource<MenuView>()) app.insert_resource(MenuView{});
    inputs::add_sound_messages(app);
    common::declare_seam<AdvanceStory>(app, "campaign_menu");
    common::declare_seam<ShowCrewLine>(app, "campaign_menu");
    common::declare_seam<PostBossLine>(app, "campaign_menu");
    common::declare_seam<StoryCommand>(app, "campaign_menu");
    common::declare_seam<MapThumbnails>(app, "campaign_menu");
    common::declare_seam<LinkState>(app, "campaign_menu");
    common::declare_seam<CoopActions>(app, "campaign_menu");
    common::declare_seam<EnterEditor>(app, "campaign_menu");
    inputs::tell_menu_campaign_is_here(app);
    app.add_systems(engine::on_enter(common::AppState::CampaignMap),
                    system<&campaign_menu_notices>());
    app.add_systems(engine::Update,
                    engine::chain(system<&campaign_menu_input>(), system<&rebuild_campaign_menu>())
                        .run_if(engine::in_state(common::AppState::CampaignMap)));
}

}  // namespace dunavrel_client::campaign_menu
