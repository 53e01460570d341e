// The campaign plugin: the resource loaded from campaign.json, the systems of the level road and
// the tapes, and the seams of the session, the results, the HUD and the looks that it fills.
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign/inputs.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/game_map.hpp"
#include "engine/src/app/condition.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using engine::World;

const Campaign& campaign_read(const World& world) {
    return world.resource<Campaign>();
}

results::CampaignView campaign_view(const World& world) {
    const Campaign& c = campaign_read(world);
    results::CampaignView view;
    view.coop_link = c.online.has_value();
    view.rush = c.rush.has_value();
    view.level_booked = c.level_booked;
    view.story_run = active_campaign_run(c).has_value();
    view.gold_ending = campaign_gold_ending_earned(c);
    if (c.rush) {
        view.rush_beaten = c.rush->next;
        view.rush_bosses = c.rush->bosses.size();
        view.rush_ticks = c.rush->ticks;
        view.rush_choices = campaign_result_choices(c, (c.rush_last_won & 1) != 0);
    }
    if (const std::optional<RushSummary>& r = c.rush_summary)
        view.rush_summary = results::RushSummaryView{r->had_record, r->previous.ticks, r->ticks,
                                                     r->continues,  r->new_record,     r->bosses};
    return view;
}

void install_result_operations(World& world) {
    auto seam = world.get_resource_mut<results::Neighbours>();
    if (!seam) return;
    results::Neighbours& n = *seam;
    n.campaign = &campaign_view;
    n.apply_campaign_result_choice = &apply_campaign_result_choice;
}

void install_session_hooks(engine::App& app) {
    app.insert_resource(session::CampaignStart{&start_from_switches});
    app.insert_resource(session::ContinueCampaignAfterResult{[](World& w) {
        continue_campaign_after_result(w);
        return true;
    }});
    app.insert_resource(
        session::RecordInputs{[](World& w, const std::vector<uint8_t>& bytes, bool paused) {
            if (auto recorder = w.get_resource_mut<Recorder>())
                record_step_inputs(*recorder, bytes, paused);
        }});
}

// What the HUD's level title was last formatted for: the level (the catalogue keeps every
// level it ever loaded, so its address names it), the language and whether the gold ending
// was earned; none off a level.
struct TitleFormattedFor {
    const core::CampaignLevel* def = nullptr;
    uint8_t language = 0;
    bool gold_ending = false;
    friend bool operator==(const TitleFormattedFor&, const TitleFormattedFor&) = default;
};

// Update: the HUD's level title and the looks' crew, from the level played and the run. The
// title is formatted again only when what it is formatted from changes.
void keep_campaign_seams(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const Campaign& c = campaign_read(world);
    const session::Match* match = inputs::match(world);
    const bool on_level = match != nullptr && core::on_campaign_level(match->game);
    TitleFormattedFor now;
    if (on_level) {
        if (const core::CampaignLevel* def = core::game_level_def(match->game))
            now = {def, inputs::language(world), campaign_gold_ending_earned(c)};
    }
    TitleFormattedFor& formatted = ctx.local<TitleFormattedFor>();
    if (now != formatted) {
        std::optional<std::string> title;
        if (now.def != nullptr)
            title = format_campaign_level_title(now.language, *now.def, now.gold_ending);
        world.resource_mut<hud::CampaignLevelTitle>().set_if_neq(&hud::CampaignLevelTitle::title,
                                                                 std::move(title));
        formatted = now;
    }
    std::optional<looks::Crew> crew;
    if (on_level && active_campaign_run(c)) {
        uint8_t chosen = 0;
        if (!c.online && c.selected_slot) chosen = c.saves.party_race[*c.selected_slot];
        crew = looks::Crew{campaign_playable_races(c), chosen};
    }
    const std::optional<looks::Crew>& worn = world.resource<looks::CampaignCrew>().crew;
    const auto same = [](const looks::Crew& a, const looks::Crew& b) {
        return a.races == b.races && a.chosen == b.chosen;
    };
    if (worn.has_value() != crew.has_value() || (crew && !same(*worn, *crew)))
        world.resource_mut<looks::CampaignCrew>()->crew = std::move(crew);
}

bool in_match_with_match(engine::SystemCtx& ctx) {
    return inputs::in_state(ctx.world(), common::AppState::InMatch) &&
           inputs::match(ctx.world()) != nullptr;
}

}  // namespace

void plugin(engine::App& app) {
    using engine::system;
    World& world = app.world();
    const core::env::Environment env = inputs::environment(world);
    if (!world.contains_resource<Campaign>()) world.insert_resource(load_campaign_file(env));
    install_session_hooks(app);
    install_result_operations(world);
    app.insert_resource(hud::CampaignLevelTitle{});
    // The tutorial's goal pages name the stage as the level's own title, the final boss kept
    // under its disguise.
    app.insert_resource(tutorial::LevelTitle{[](uint8_t lang, const core::CampaignLevel& level) {
        return format_campaign_level_title(lang, level, false);
    }});
    app.insert_resource(looks::CampaignCrew{});

    app.add_systems(engine::Update,
                    engine::chain(system<&autosave_campaign>(), system<&finish_campaign_level>())
                        .run_if(&in_match_with_match));
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&flush_campaign_tape>());
    // The data folder is a start-up switch: read once, its catalogue loaded now, and F5 reloads
    // from it.
    if (const std::optional<std::string> folder = core::env::campaign_dir_switch(env)) {
        const core::CampaignCatalog& catalog = core::reload_program_campaign(folder);
        inputs::log()->info("campanha lida de {}", catalog.source);
        app.add_systems(engine::Update, system<&reload_campaign_on_f5>());
    }
    app.add_systems(engine::Update, system<&keep_campaign_seams>());
    // The automated runs take their own road into the match.
    const bool autoshot = core::env::read_env_direct(env, "KOVARN_AUTOSHOT").has_value();
    if (core::env::read_env_var(env, "KOVARN_CAMPAIGN") && !autoshot)
        app.add_systems(engine::Update, system<&enter_match_once>());
}

}  // namespace dunavrel_client::campaign
