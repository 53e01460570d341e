// The crate opening's state and world actions, the commands of its buttons and keys, and the
// plugin.
#include <algorithm>

#include "client/src/shell/crate_open/crate_open.hpp"
#include "client/src/shell/crate_open/inputs.hpp"

namespace dunavrel_client::crate_open {
namespace {

namespace engine = dunavrel_engine;
using audio::SynthClip;
using engine::World;

// Moves the crate opening through its phases: present_crate, two taps that only count, a third
// that sends the open call, then apply_open_crate_result with the rewards and show_next_crate,
// which presents another crate or closes. Changes go through set_phase, or close_crate_overlay for
// closing, and both set `changed` for the overlay's rebuild. An id stays in in_flight from the
// request until its reply or failure, and next_pending passes it over. With the overlay closed
// during a match, crates and results wait in the state until release_waiting_crate hands them on.
CrateOpenState& state_of(World& world) {
    return *world.resource_mut<CrateOpenState>();
}

// Also used when only the tap count changes: the new `since` starts that tap's animation from age
// 0.
void set_phase(World& world, CratePhase phase) {
    const float now = inputs::frame_secs(world);
    CrateOpenState& state = state_of(world);
    state.phase = std::move(phase);
    state.since = now;
    state.changed = true;
}

bool in_flight(const CrateOpenState& state, int64_t id) {
    return std::ranges::find(state.in_flight, id) != state.in_flight.end();
}

// The first pending crate whose open call is not out.
std::optional<api::CrateView> next_pending(const World& world) {
    const CrateOpenState& state = world.resource<CrateOpenState>();
    for (const api::CrateView& crate : inputs::pending_crates(world))
        if (!in_flight(state, crate.id)) return crate;
    return std::nullopt;
}

// Does nothing for an id that is not listed, so a result held back during a match can be applied a
// second time.
void forget_in_flight(CrateOpenState& state, int64_t id) {
    std::erase(state.in_flight, id);
}

}  // namespace

bool overlay_shown(const CrateOpenState& state) {
    return !std::holds_alternative<Closed>(state.phase);
}

// With 2 crates in the list, 5 on the account and 3 on the road the count is 5, not their sum.
uint32_t unopened_crate_count(const online_ui::OnlineUi& online) {
    auto n = static_cast<uint32_t>(online.crates.size());
    if (online.account) n = std::max(n, online.account->pending_crates);
    if (online.trophy_road) n = std::max(n, online.trophy_road->pending_crates);
    return n;
}

void present_crate(World& world, api::CrateView crate) {
    // A crate offered while a match is being played waits for the match's end.
    if (!overlay_shown(world.resource<CrateOpenState>()) && inputs::match_being_played(world)) {
        // There is one slot: a later offer replaces the crate already waiting. An overlay that is
        // already up takes the new crate even during a match.
        state_of(world).waiting_crate = std::move(crate);
        return;
    }
    set_phase(world, Presented{std::move(crate), 0});
    inputs::play_synth(world, SynthClip::CratePresented);
}

// Leaves in_flight alone: closing during Opening does not call off the request, and its reply
// brings the overlay up again with the rewards.
void close_crate_overlay(World& world) {
    CrateOpenState& state = state_of(world);
    state.phase = Closed{};
    state.changed = true;
}

void open_crate_screen(World& world) {
    if (!inputs::pending_crates(world).empty()) {
        // Crates whose open call is out are not shown again; the reply will show them.
        if (std::optional<api::CrateView> crate = next_pending(world))
            present_crate(world, std::move(*crate));
        // Returns even when every listed crate is in flight, so the list is fetched only when it
        // is empty.
        return;
    }
    if (!inputs::settings_of(world).account_token) return;
    inputs::send_request(world, api::ApiRequest::GetCrates{});
}

void show_next_crate(World& world) {
    std::optional<api::CrateView> crate = next_pending(world);
    if (!crate) return close_crate_overlay(world);
    present_crate(world, std::move(*crate));
}

void request_crate_open(World& world, api::CrateView crate) {
    // Taken before the crate is moved into the phase.
    const int64_t id = crate.id;
    // Set even if the call is already out: the overlay then waits in Opening for the reply to that
    // earlier call.
    set_phase(world, Opening{std::move(crate)});
    CrateOpenState& state = state_of(world);
    if (in_flight(state, id)) return;  // its call is already out
    state.in_flight.push_back(id);
    inputs::send_request(world, api::ApiRequest::OpenCrate{id});
}

void apply_open_crate_result(World& world, api::OpenCrateResult result) {
    forget_in_flight(state_of(world), result.id);
    const CrateOpenState& state = world.resource<CrateOpenState>();
    if (!overlay_shown(state) && inputs::match_being_played(world)) {
        state_of(world).waiting_result = std::move(result);
        return;
    }
    const api::CrateView* shown = nullptr;
    if (const auto* p = std::get_if<Presented>(&state.phase)) shown = &p->crate;
    if (const auto* o = std::get_if<Opening>(&state.phase)) shown = &o->crate;
    api::CrateView crate;
    // `shown` points into the phase that set_phase is about to replace, so the crate is copied
    // here. A reply for a crate not on screen, such as one whose overlay was closed, builds its
    // view from the result instead.
    if (shown != nullptr && shown->id == result.id) {
        crate = *shown;
    } else {
        crate.id = result.id;
        crate.tier = result.tier;
        crate.coins = result.coins;
        crate.item_key = result.item_key;
        crate.race = result.race;
    }
    // Kept aside because `result` is moved into the phase before the voice is played.
    const std::optional<api::Race> race = result.race;
    set_phase(world, Revealed{std::move(crate), std::move(result)});
    inputs::play_synth(world, SynthClip::CrateResult);
    if (race) inputs::play_race_voice(world, *race);
}

// Without an id there is no telling which call failed, so every crate becomes available again.
void crate_open_failed(World& world, std::optional<int64_t> id) {
    if (id)
        forget_in_flight(state_of(world), *id);
    else
        state_of(world).in_flight.clear();
    close_crate_overlay(world);
}

void tap_command(World& world) {
    // A copy, because set_phase overwrites the variant that `presented` would otherwise point
    // into.
    const CratePhase phase = world.resource<CrateOpenState>().phase;
    if (const auto* presented = std::get_if<Presented>(&phase)) {
        // Taps go 0 to 1 with the low step sound and 1 to 2 with the high one; the third press
        // finds 2 and requests the opening.
        if (presented->taps >= 2) return request_crate_open(world, presented->crate);
        const auto taps = static_cast<uint8_t>(presented->taps + 1);
        set_phase(world, Presented{presented->crate, taps});
        inputs::play_synth(world, taps == 1 ? SynthClip::CrateStep : SynthClip::CrateStepHigh);
    } else if (std::holds_alternative<Revealed>(phase)) {
        show_next_crate(world);
    }
}

// From Presented it opens the crate at once, whatever the tap count; from Revealed it goes on to
// the next. In Opening it only closes the overlay.
void skip_command(World& world) {
    const CratePhase phase = world.resource<CrateOpenState>().phase;
    if (const auto* presented = std::get_if<Presented>(&phase))
        request_crate_open(world, presented->crate);
    else if (std::holds_alternative<Revealed>(phase))
        show_next_crate(world);
    else
        close_crate_overlay(world);
}

void next_command(World& world) {
    show_next_crate(world);
}

void release_waiting_crate(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const CrateOpenState& state = world.resource<CrateOpenState>();
    if (!state.waiting_result && !state.waiting_crate) return;
    if (inputs::match_being_played(world)) return;
    ctx.commands().add([](World& w) {
        CrateOpenState& s = state_of(w);
        // Both slots are emptied before either is handed on, since the calls below may fill them
        // again if a match is being played by then.
        std::optional<api::CrateView> crate = std::exchange(s.waiting_crate, std::nullopt);
        std::optional<api::OpenCrateResult> result = std::exchange(s.waiting_result, std::nullopt);
        if (crate) present_crate(w, std::move(*crate));
        // Goes second, so when both waited the rewards end up on screen and are not covered by the
        // presented crate.
        if (result) apply_open_crate_result(w, std::move(*result));
    });
}

void publish_crate_opening(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    inputs::write_crate_facts(world, overlay_shown(world.resource<CrateOpenState>()));
}

void plugin(engine::App& app) {
    // Inserted before the systems are registered, since they read it without checking that it
    // exists.
    app.world().insert_resource(CrateOpenState{});
    app.add_message<audio::PlaySynth>();
    app.add_message<audio::PlayVoice>();
    inputs::insert_crate_facts(app.world(), &open_crate_screen);
    // Runs ahead of the menu navigation so that it works with this frame's fact, not the last
    // one's.
    app.add_systems(engine::PreUpdate,
                    engine::system<&publish_crate_opening>().before<&input::update_menu_nav>());
    app.add_systems(engine::Update, engine::system<&release_waiting_crate>(),
                    engine::system<&update_crate_overlay>(), engine::system<&animate_crate_hero>(),
                    engine::system<&crate_overlay_input>());
}

}  // namespace dunavrel_client::crate_open
