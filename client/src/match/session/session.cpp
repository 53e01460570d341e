// The session plugin, its run conditions and the per-frame systems of a local match.
#include "client/src/match/session/session.hpp"

#include "client/src/match/session/inputs.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::session {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::SystemCtx;

// Runs a local match from frame to frame and links it to the settings, camera and input modules.
// write_match_halted and update_interp_alpha run in PreUpdate; step_local_match runs in
// FixedUpdate, where it takes the inputs, saves the positions before the step, steps the game and
// moves its events to FrameEvents. Readers see those events through frame_events until
// clear_frame_events empties the list in Last. MatchSetup starts from the settings, and
// store_match_setup writes later changes back.
MatchSetup setup_from_settings(const settings::Settings* s) {
    MatchSetup setup;
    if (s == nullptr) return setup;
    setup.rules = s->rules;
    setup.maps = s->maps;
    setup.humans = s->humans;
    setup.bots = s->bots;
    setup.mode = s->mode;
    return setup;
}

// Compares the same five fields that setup_from_settings and store_match_setup copy; a new choice
// has to be added in all three places.
bool same_choices(const MatchSetup& setup, const settings::Settings& s) {
    return setup.humans == s.humans && setup.bots == s.bots && setup.mode == s.mode &&
           setup.rules == s.rules && setup.maps == s.maps;
}

}  // namespace

// The special members are defined here, so files that include the header don't each generate them
// for the whole game state.
Match::Match() = default;
Match::Match(dunavrel_core::GameState state, std::vector<uint8_t> players,
             std::optional<OnlineSeat> seat)
    : game(std::move(state)), local_players(std::move(players)), online(std::move(seat)) {}
Match::Match(const Match& other) = default;
Match::Match(Match&& other) noexcept = default;
Match& Match::operator=(const Match& other) = default;
Match& Match::operator=(Match&& other) noexcept = default;
Match::~Match() = default;

bool match_exists(SystemCtx& ctx) {
    return ctx.world().contains_resource<Match>();
}

bool local_match_running(SystemCtx& ctx) {
    const Match* match = ctx.world().get_resource<Match>();
    return match != nullptr && !match->online;
}

bool tutorial_allows_pause(SystemCtx& ctx) {
    return inputs::tutorial_idle(ctx.world());
}

// Needs a Match, which local_match_running has checked before the system runs. The order matters:
// inputs are recorded before they are applied, and positions are saved before the step changes
// them.
void step_local_match(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const std::size_t local = world.resource<Match>().local_players.size();
    std::vector<uint8_t> bytes = inputs::local_inputs(world, local);
    auto match = world.resource_mut<Match>();
    core::GameState& game = match->game;
    // A test run holds player 1 to the right, and still through the countdown.
    if (!bytes.empty() && world.resource<MatchSwitches>().hold_right)
        bytes[0] = game.phase.tag == core::MatchPhaseTag::Countdown ? 0 : core::INPUT_RIGHT;
    // Recorded after the test run's override, so the recorder gets the bytes the step will use,
    // together with the pause flag.
    inputs::record_inputs(world, bytes, game.paused);
    // There can be more bytes than players, and a slot may belong to a bot; neither case may
    // overwrite an input.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (i < game.players.size() && game.players[i].is_human()) game.players[i].input = bytes[i];

    Interp& interp = world.resource_mut<Interp>().bypass();
    // Players are stored by index and dynamite by id, because dynamite comes and goes and its
    // place in the list can't identify it. Both are cleared first so nothing lingers from an
    // earlier step.
    interp.players.clear();
    for (const core::PlayerState& p : game.players) interp.players.push_back({p.x, p.y});
    interp.entities.clear();
    for (const core::Dynamite& d : game.dynamite) interp.entities[d.id] = {d.x, d.y};

    core::step_match(game);

    auto frame = world.resource_mut<FrameEvents>();
    // Appended rather than assigned, since one frame can run several fixed steps and the events of
    // the earlier ones must survive. The game's own list is then emptied so that they aren't added
    // twice.
    frame->events.insert(frame->events.end(), game.events.begin(), game.events.end());
    game.events.clear();
}

void update_interp_alpha(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const Match* match = world.get_resource<Match>();
    // For an online match the value is left alone here.
    if (match != nullptr && match->online) return;
    // Stays 1 with no match, in a paused one, or while the tutorial's gate isn't closed.
    float alpha = 1.0f;
    if (match != nullptr && !match->game.paused && inputs::tutorial_closed(world)) {
        const auto& fixed = world.resource<dunavrel_engine::FixedTime>();
        // The share of the next fixed step already elapsed: 4 ms left over from a 16 ms step gives
        // 0.25.
        alpha =
            dunavrel_engine::secs_f32(fixed.overstep) / dunavrel_engine::secs_f32(fixed.timestep);
    }
    world.resource_mut<Interp>().set_if_neq(&Interp::alpha, alpha);
}

void store_match_setup(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const MatchSetup& setup = world.resource<MatchSetup>();
    auto s = world.get_resource_mut<settings::Settings>();
    // Equal choices leave the settings untouched, so a change that ends where it began causes no
    // write.
    if (!s || same_choices(setup, s.get())) return;
    s->humans = setup.humans;
    s->bots = setup.bots;
    s->mode = setup.mode;
    s->rules = setup.rules;
    s->maps = setup.maps;
}

void clear_frame_events(SystemCtx& ctx) {
    auto frame = ctx.world().resource_mut<FrameEvents>();
    if (!frame.get().events.empty()) frame->events.clear();
}

// Lives as long as the program, so known_maps can return a reference even when no maps are known.
const dunavrel_core::CustomMapSet NO_KNOWN_MAPS;

const dunavrel_core::CustomMapSet& known_maps(const dunavrel_engine::World& world) {
    const auto* known = world.get_resource<net::KnownMaps>();
    return known != nullptr && known->maps ? *known->maps : NO_KNOWN_MAPS;
}

camera::MatchView read_running_match(const dunavrel_engine::World& world) {
    const Match* match = world.get_resource<Match>();
    if (match == nullptr) return {};
    // The pointer leads into the Match resource and holds just until that is replaced or removed.
    // The flag tells whether anyone plays locally.
    return {&match->game, !match->local_players.empty()};
}

namespace {

// PreUpdate, before the input module reads this frame's navigation.
void write_match_halted(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const Match* match = world.get_resource<Match>();
    const bool over =
        match != nullptr && match->game.phase.tag == dunavrel_core::MatchPhaseTag::MatchOver;
    // With no match the flag is false, so menus outside a match don't count as halted. Online
    // matches are covered as well.
    inputs::write_match_halted(world, match != nullptr && (match->game.paused || over));
}

}  // namespace

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    using engine::system;
    inputs::insert_match_seams(app, &read_running_match);
    // The switch counts as on when the variable is present, whatever its text says.
    app.insert_resource(MatchSwitches{
        core::env::read_env_var(inputs::environment(app.world()), "KOVARN_TESTRUN_RIGHT")
            .has_value()});
    common::declare_seam<CampaignStart>(app, "session");
    common::declare_seam<ContinueCampaignAfterResult>(app, "session");
    common::declare_seam<TestRunConfig>(app, "session");
    common::declare_seam<RestartTestRun>(app, "session");
    common::declare_seam<RecordInputs>(app, "session");
    common::declare_seam<TutorialClosed>(app, "session");
    common::declare_seam<TutorialIdle>(app, "session");
    // Halted is written before update_menu_nav, so navigation goes by this frame's state and not
    // the last one's.
    app.add_systems(engine::PreUpdate,
                    system<&write_match_halted>().before<&input::update_menu_nav>());
    // Read once while the plugin is built: settings inserted later aren't picked up, and without
    // them the setup keeps its defaults.
    app.insert_resource(setup_from_settings(inputs::settings_of(app.world())));
    app.add_systems(engine::Update,
                    system<&store_match_setup>().run_if(engine::resource_changed<MatchSetup>()));
    app.init_resource<FrameEvents>();
    app.init_resource<Interp>();
    app.add_systems(engine::PreUpdate, system<&update_interp_alpha>());
    app.add_systems(engine::Last, system<&clear_frame_events>());
    app.add_systems(engine::on_enter(common::AppState::InMatch), system<&create_local_match>());
    // Removes the Match whether it is local or online; the removal is queued as a command.
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&end_local_match>());
    app.add_systems(engine::FixedUpdate, system<&step_local_match>().run_if(engine::all_of(
                                             &local_match_running, &tutorial_allows_pause)));
}

// The match's readers are made here once: inline in the header, every file that includes it
// made the world's look-ups of the two resources again.
const OnlineSeat* online_seat(const dunavrel_engine::World& world) {
    const auto* match = world.get_resource<Match>();
    // Null for a local match as well as for none. The pointer is into the resource and must not be
    // kept past its removal.
    return match != nullptr && match->online ? &*match->online : nullptr;
}

std::optional<std::span<const std::optional<std::string>>> seat_names_of(const Match& match) {
    if (!match.online) return std::nullopt;
    // A view of the names held in the match, which has to outlive it; no value means a local
    // match, unlike an empty list.
    return std::span<const std::optional<std::string>>(match.online->names);
}

std::span<const dunavrel_core::GameEvent> frame_events(const dunavrel_engine::World& world) {
    // The span views the live list, so it must not be held across a step or the clearing in Last.
    const auto* frame = world.get_resource<FrameEvents>();
    return frame != nullptr ? std::span<const dunavrel_core::GameEvent>(frame->events)
                            : std::span<const dunavrel_core::GameEvent>{};
}

}  // namespace dunavrel_client::session
