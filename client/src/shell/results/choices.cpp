// Taking a results option: what each option does by the kind of match, the guard second of the
// pointer, the keys and pads over the options, and the calls into the operations other modules
// install.
#include <array>
#include <string_view>
#include <utility>

#include "client/src/shell/results/inputs.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/src/shell/results/seam.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/ecs/check.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using engine::World;

// Routes a chosen option index to the operations held in the Neighbours resource. Pointer presses
// come through results_press_command, keys and pads through navigate_results_options; both wait
// out the same guard time and end in apply_results_choice. That function tests the kind of match
// in a fixed order, campaign level, then online, then local, and leaves the level and ranked cases
// to level_choice and ranked_choice. The short queries near the end read the same table and give a
// neutral value where an operation is not installed.
constexpr uint8_t COOP_AGAIN = 3, COOP_ON = 4;
const std::vector<uint8_t> DEFAULT_RANKED_MODES = {0, 1, 2, 3};

// A missing table fails the check, whereas call and ask put up with an empty member inside it.
const Neighbours& seam(const World& world) {
    const Neighbours* n = world.get_resource<Neighbours>();
    DUNAVREL_ENGINE_CHECK(n != nullptr, "the resource results::Neighbours is missing");
    return *n;
}

// The installed operation, run; nothing in an app that leaves its module out (the program
// installs every one, which the seam test checks).
template <class F, class... Args>
void call(World& world, F Neighbours::* member, Args&&... args) {
    // Copied rather than held by reference, so the operation stays alive even if it changes or
    // replaces the table while it runs.
    const F fn = seam(world).*member;
    if (fn) fn(world, std::forward<Args>(args)...);
}

// The question form of call: it reads a const world and returns neutral when the operation is
// empty.
template <class R, class F>
R ask(const World& world, F Neighbours::* member, R neutral) {
    const F& fn = seam(world).*member;
    return fn ? fn(world) : neutral;
}

void request(World& world, common::AppState state) {
    inputs::request_state(world, state);
}

// An online ranked match: queue again (option 0), the advert (option 2), else leave.
void ranked_choice(World& world, uint64_t index, bool group) {
    if (index == 2) return call(world, &Neighbours::request_advert);
    if (index != 0) return call(world, &Neighbours::leave_online_match);
    if (group) return call(world, &Neighbours::back_to_group);
    // Read before leave_room, so nothing that call changes can affect the list. An empty answer
    // falls back to the default modes.
    std::vector<uint8_t> modes = ask(world, &Neighbours::ranked_modes, std::vector<uint8_t>{});
    if (modes.empty()) modes = DEFAULT_RANKED_MODES;
    call(world, &Neighbours::leave_room);
    call(world, &Neighbours::join_ranked_queue, modes);
    call(world, &Neighbours::drop_online_sync);
    request(world, common::AppState::Menu);
}

void level_choice(World& world, uint64_t index, bool online) {
    const core::GameState& game = world.resource<session::Match>().game;
    const std::optional<core::LevelEnd> end = core::level_end_kits(game);
    const bool won = end && end->won;
    // Option 0 means playing again only after a level that was not won. Lost with index 0 gives
    // false, won with index 0 gives true, and other indices give true either way. Without an end
    // result the level counts as not won.
    const bool leave = index != 0 || won;
    const CampaignView campaign = ask(world, &Neighbours::campaign, CampaignView{});
    // Tested before the campaign cases, and only offline, so a map being played goes back to the
    // editor or starts again without reaching the campaign's operations.
    if (!online && ask(world, &Neighbours::map_play, false)) {
        if (leave) return call(world, &Neighbours::back_to_editor);
        return call(world, &Neighbours::start_map_match);
    }
    if (campaign.coop_link)
        return call(world, &Neighbours::send_campaign_online_msg, leave ? COOP_ON : COOP_AGAIN);
    // A story level or a boss rush: the campaign knows its options.
    call(world, &Neighbours::apply_campaign_result_choice, index);
}

}  // namespace

// Moves the focus one step and wraps at both ends: with three options, Up from 0 gives (0 + 3 - 1)
// % 3 = 2. Adding n before taking 1 keeps the unsigned value from going below zero, and raising n
// to at least 1 avoids a division by zero. Other actions return selected untouched, even when it
// is out of range.
uint64_t navigate_focus(uint64_t selected, uint64_t n, input::NavAction action) {
    n = std::max<uint64_t>(n, 1);
    switch (action) {
        case input::NavAction::Up:
        case input::NavAction::Left:
            return (selected % n + n - 1) % n;
        case input::NavAction::Down:
        case input::NavAction::Right:
            return (selected % n + 1) % n;
        default:
            return selected;
    }
}

// Gives 0 for offline, 1 for online unranked, 2 for ranked alone and 3 for ranked in a group;
// group is ignored in an unranked match.
uint8_t results_context(bool online, const OnlineView& view) {
    if (!online) return 0;
    if (!view.ranked) return 1;
    return view.group ? 3 : 2;
}

void apply_results_choice(World& world, uint64_t index) {
    const session::Match* match = world.get_resource<session::Match>();
    if (match == nullptr) return;
    const bool online = match->online.has_value();
    const bool level = core::on_campaign_level(match->game);
    const CampaignView campaign = ask(world, &Neighbours::campaign, CampaignView{});
    // An online level without the co-op link is not taken here and goes on to the online cases
    // below.
    if (level && (!online || campaign.coop_link)) return level_choice(world, index, online);
    if (online) {
        const OnlineView view = ask(world, &Neighbours::online, OnlineView{});
        if (view.ranked) return ranked_choice(world, index, view.group);
        if (index == 0) return request(world, common::AppState::Menu);
        return call(world, &Neighbours::leave_online_match);
    }
    if (index == 0) return call(world, &Neighbours::restart_match);
    // Any option but the first ends a test run in the editor instead of the menu.
    if (ask(world, &Neighbours::test_run, false)) return call(world, &Neighbours::back_to_editor);
    request(world, common::AppState::Menu);
}

// A press inside the guard time is dropped, not kept for later. The guard sits here because
// apply_results_choice has none of its own.
void results_press_command(World& world, uint64_t index) {
    const float since = inputs::real_secs(world) - world.resource<ResultsState>().opened_at;
    if (since < CHOICE_GUARD_SECS) return;
    apply_results_choice(world, index);
}

void navigate_results_options(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const session::Match& match = world.resource<session::Match>();
    if (match.game.phase.tag != core::MatchPhaseTag::MatchOver) return;
    const float since = inputs::real_secs(world) - world.resource<ResultsState>().opened_at;
    if (since < CHOICE_GUARD_SECS) return;
    // While one of these is up or active, the options behind it must not react to the same keys.
    if (inputs::rating_question_up(world) || inputs::crate_overlay_open(world) ||
        inputs::pad_pairing_open(world) || inputs::serving_as_pad(world))
        return;
    const std::vector<input::NavAction> actions = inputs::menu_nav(world);
    if (actions.empty()) return;
    // Counted from the options present now, so that the focus wraps at the real end of the list.
    uint64_t n = 0;
    world.query<const ResultsOption>().each([&](const ResultsOption&) { ++n; });
    auto state = world.resource_mut<ResultsState>();
    for (const input::NavAction action : actions) {
        if (action == input::NavAction::Confirm) {
            // Taken by value at this point in the batch: a move before Confirm counts, a move
            // after it does not. The choice is queued as a command because it needs the whole
            // world, while state still refers to a resource in it.
            const uint64_t focused = state.get().selected;
            ctx.commands().add([focused](World& w) { apply_results_choice(w, focused); });
        } else if (action == input::NavAction::Back) {
            // Back takes option 1 wherever the focus stands.
            ctx.commands().add([](World& w) { apply_results_choice(w, 1); });
        } else {
            state.set_if_neq(&ResultsState::selected,
                             navigate_focus(state.get().selected, n, action));
        }
    }
}

// True only for a boss rush whose level is not yet booked; in other campaigns there is nothing to
// wait for.
bool rush_waits_for_booking(const World& world) {
    const CampaignView campaign = ask(world, &Neighbours::campaign, CampaignView{});
    return campaign.rush && !campaign.level_booked;
}
CampaignView campaign_view(const World& world) {
    return ask(world, &Neighbours::campaign, CampaignView{});
}
OnlineView online_view(const World& world) {
    return ask(world, &Neighbours::online, OnlineView{});
}
uint8_t map_play_origin(const World& world) {
    return ask(world, &Neighbours::map_play_origin, uint8_t{0});
}
void rate_after_match(World& world, bool online) {
    const Neighbours& n = seam(world);
    const auto online_op = n.rate_after_online_match;
    const auto local_op = n.rate_after_local_match;
    if (online && online_op) online_op(world);
    if (local_op) local_op(world);
}

}  // namespace dunavrel_client::results
