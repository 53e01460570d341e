// The results plugin and the overlay's life: built in the first frame that sees the match over,
// left alone while it stands, removed when a restart leaves that phase.
#include "client/src/shell/results/inputs.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/src/shell/results/seam.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

// The result borrows the match and the look resources by pointer, so it must not be kept past the
// build. Whatever has to run later, such as an observer or a queued command, has to copy the
// values it needs.
Build gather(const engine::World& world, const session::Match& match) {
    Build b;
    b.match = &match;
    b.lang = inputs::language(world);
    b.kit = ui_kit::kit_of(world);
    // These three lookups may give null when the resource is absent, and code that reads them has
    // to allow for it, as the podium does by taking an empty Worn.
    b.outfits = world.get_resource<looks::Outfits>();
    b.races = world.get_resource<looks::Races>();
    b.worn = world.get_resource<looks::Worn>();
    b.own_emotes = inputs::own_emotes(world);
    b.online = online_view(world);
    b.campaign = campaign_view(world);
    b.map_play_origin = map_play_origin(world);
    // The mode state is a variant, and in an arena mode it holds something other than a level, so
    // the pointer is tested before the flag. For a built-in level the name stays empty.
    if (const auto* level = std::get_if<core::LevelState>(&match.game.mode_state);
        level != nullptr && level->is_custom_level != 0)
        b.custom_level_name =
            inputs::custom_map_name(inputs::map_names(world), level->custom_map_id);
    b.landscape = inputs::landscape(world);
    return b;
}

// Each operation of `Neighbours` is a seam of its own: its module installs it.
void declare_neighbour_seams(engine::App& app) {
    // The operations are declared one by one by member pointer, so a new member of Neighbours
    // needs its own line here to be declared as a seam.
    common::declare_seam_operation<&Neighbours::online>(app, "results");
    common::declare_seam_operation<&Neighbours::campaign>(app, "results");
    common::declare_seam_operation<&Neighbours::test_run>(app, "results");
    common::declare_seam_operation<&Neighbours::map_play>(app, "results");
    common::declare_seam_operation<&Neighbours::map_play_origin>(app, "results");
    common::declare_seam_operation<&Neighbours::ranked_modes>(app, "results");
    common::declare_seam_operation<&Neighbours::restart_match>(app, "results");
    common::declare_seam_operation<&Neighbours::leave_online_match>(app, "results");
    common::declare_seam_operation<&Neighbours::back_to_group>(app, "results");
    common::declare_seam_operation<&Neighbours::leave_room>(app, "results");
    common::declare_seam_operation<&Neighbours::join_ranked_queue>(app, "results");
    common::declare_seam_operation<&Neighbours::drop_online_sync>(app, "results");
    common::declare_seam_operation<&Neighbours::back_to_editor>(app, "results");
    common::declare_seam_operation<&Neighbours::start_map_match>(app, "results");
    common::declare_seam_operation<&Neighbours::send_campaign_online_msg>(app, "results");
    common::declare_seam_operation<&Neighbours::apply_campaign_result_choice>(app, "results");
    common::declare_seam_operation<&Neighbours::request_advert>(app, "results");
    common::declare_seam_operation<&Neighbours::rate_after_online_match>(app, "results");
    common::declare_seam_operation<&Neighbours::rate_after_local_match>(app, "results");
}

}  // namespace

// There is no separate flag for an open overlay: the ResultsOverlay root is the record. Its count
// is taken first because both decisions below, to remove and to build, depend on it.
void show_results_overlay(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    std::size_t roots = 0;
    engine::Entity root{};
    world.query<const ResultsOverlay>().each([&](engine::Entity e, const ResultsOverlay&) {
        ++roots;
        root = e;
    });
    const session::Match& match = world.resource<session::Match>();
    if (match.game.phase.tag != core::MatchPhaseTag::MatchOver) {
        // Once the root is gone the next finished match finds none and builds afresh.
        if (roots == 1) ctx.commands().entity(root).despawn();
        return;
    }
    // While the booking is awaited nothing is built or stamped, so the check simply repeats on the
    // next run. The campaign's choices are then gathered after the booking.
    if (roots == 1 || rush_waits_for_booking(world)) return;
    // The focus returns to option 0 and the guard second starts here. Opened at 42.0 s, the
    // options can be taken from 43.0 s on.
    world.resource_mut<ResultsState>().set_if_neq(ResultsState{0, inputs::real_secs(world)});

    const Build b = gather(world, match);
    engine::Commands commands = ctx.commands();
    // The campaign test comes before the mode test, so a campaign level gets the level panel
    // whatever its mode says. Modes without a panel of their own fall through to the podium.
    if (core::on_campaign_level(match.game))
        build_level_results(commands, b);
    else if (match.game.mode == core::Mode::BattleRoyale)
        build_match_results(commands, b);
    else
        build_podium_results(commands, b);
    const bool online = match.online.has_value();
    // Queued behind the builder's commands, so the rating step runs after them. It captures a
    // plain bool, because the match may have changed by the time the command runs.
    commands.add([online](engine::World& w) { rate_after_match(w, online); });
}

void plugin(engine::App& app) {
    using engine::system;
    app.insert_resource(ResultsState{});
    common::declare_seam<RatingQuestionUp>(app, "results");
    // The online menu's plugin, added before this one, may have put its operations in already.
    app.world().init_resource<Neighbours>();
    // An operation that is already there is kept, so one installed before this plugin, such as a
    // test's fake, is not overwritten.
    if (auto seam = app.world().resource_mut<Neighbours>(); !seam->restart_match)
        seam->restart_match = &inputs::restart_match;
    declare_neighbour_seams(app);
    // The order lets one frame do the whole path: build the overlay, move the focus, highlight the
    // focused frame, then pose the figures. The match_exists condition is needed because
    // show_results_overlay reads the match resource without testing for it.
    app.add_systems(
        engine::Update,
        engine::chain(system<&show_results_overlay>(), system<&navigate_results_options>(),
                      system<&pause::highlight_option_frames<OptionFrame, ResultsState>>(),
                      system<&animate_results_podium>())
            .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                   &session::match_exists)));
    // The offers hang on the options box, so these systems rest until a panel has spawned one.
    app.add_systems(
        engine::Update,
        engine::group(system<&update_crate_option>(), system<&update_ad_option>())
            .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                   &session::match_exists, engine::any_with<OptionsBox>())));
}

}  // namespace dunavrel_client::results
