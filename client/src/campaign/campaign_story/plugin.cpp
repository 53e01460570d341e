// The story module's plugin: the story operations in the campaign menu's seams, the panels,
// the crew line's expiry and the credits while in the campaign map, the music cleared on
// leaving it.
#include "client/src/campaign/campaign_story/campaign_story.hpp"
#include "client/src/campaign/campaign_story/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"

namespace dunavrel_client::campaign_story {
namespace {

namespace engine = dunavrel_engine;
using campaign_menu::StoryKey;

// The menu names the beaten boss by its node.
std::optional<campaign_menu::CrewLine> post_boss_line_of_node(engine::World&, std::string_view node,
                                                              float secs) {
    const dunavrel_core::MineMap* map = inputs::campaign_map();
    const dunavrel_core::Node* record = nullptr;
    if (map != nullptr)
        for (const dunavrel_core::Node& n : map->no)
            if (n.id == node) record = &n;
    return post_boss_line(record != nullptr && record->chefe ? *record->chefe : node, secs);
}

void run_story_key(engine::World& world, StoryKey key) {
    switch (key) {
        case StoryKey::Next:
            return story_next_command(world);
        case StoryKey::Back:
            return story_back_command(world);
        case StoryKey::Skip:
            return story_skip_command(world);
        case StoryKey::EndCredits:
            return end_credits_command(world);
        case StoryKey::DismissLine:
            return dismiss_story_line_command(world);
    }
}

}  // namespace

void plugin(engine::App& app) {
    using engine::system;
    inputs::add_sound_messages(app);
    common::declare_seam<SendStoryStep>(app, "campaign_story");
    app.insert_resource(campaign_menu::AdvanceStory{&advance_campaign_story});
    app.insert_resource(campaign_menu::ShowCrewLine{&show_story_page});
    app.insert_resource(campaign_menu::PostBossLine{&post_boss_line_of_node});
    app.insert_resource(campaign_menu::StoryCommand{&run_story_key});
    const auto in_map = engine::in_state(common::AppState::CampaignMap);
    // After the rebuild, so that a page built this frame is already animated.
    app.add_systems(
        engine::Update,
        system<&update_story_panels>().after<&campaign_menu::rebuild_campaign_menu>().run_if(
            in_map));
    app.add_systems(
        engine::Update,
        system<&expire_story_line>().after<&campaign_menu::rebuild_campaign_menu>().run_if(in_map));
    app.add_systems(
        engine::Update,
        system<&scroll_credits>().after<&campaign_menu::rebuild_campaign_menu>().run_if(in_map));
    app.add_systems(engine::on_exit(common::AppState::CampaignMap),
                    system<&clear_music_override>());
}

}  // namespace dunavrel_client::campaign_story
