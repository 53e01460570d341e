// The question's keyboard, gamepad and phone-pad input in the match and editor states, the facts
// an after-play question holds back, the vote's replies, and the plugin.
#include <algorithm>
#include <utility>

#include "client/src/maps/rate/inputs.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::rate {
namespace {

namespace engine = dunavrel_engine;
using engine::World;
using input::NavAction;

// An empty row gives 0; subtracting from an unsigned 0 would give a huge index. The stars row
// gives 4.
uint64_t last_choice(const RateQuestion& q, uint64_t row) {
    const uint64_t n = row_choices(static_cast<RateRow>(row), q.kind);
    return n == 0 ? 0 : n - 1;
}

// What a confirm on the focused choice answers; none on a tags row without tags.
std::optional<std::pair<RateAction, uint8_t>> confirmed(const RateQuestion& q) {
    // Choices count from 0 and answers from 1, so choice 2 answers 3. The cap comes before the
    // cast, where 256 would turn into 0.
    const auto value = static_cast<uint8_t>(std::min<uint64_t>(q.choice + 1, 255));
    switch (static_cast<RateRow>(q.row)) {
        case RateRow::Stars:
            return std::pair{RateAction::Stars, value};
        case RateRow::Difficulty:
            return std::pair{RateAction::Difficulty, value};
        case RateRow::Tags: {
            const std::vector<uint8_t> keys = rating_tag_keys(q.kind);
            if (keys.empty()) return std::nullopt;
            // A choice past the end of the list falls back to the kind's first tag.
            return std::pair{RateAction::Tag, q.choice < keys.size() ? keys[q.choice] : keys[0]};
        }
        case RateRow::Buttons:
            return std::pair{q.choice == 0 ? RateAction::Send : RateAction::Dismiss, uint8_t{0}};
    }
    return std::nullopt;
}

// Queued so that the redraw follows handle_rate_input's final write and shows the moved focus.
void queue_refresh(engine::Commands& commands) {
    commands.add([](World& world) { inputs::refresh_community_view(world); });
}

// Copies the vote events into a single command, which applies them in the order they were read.
void vote_replies(engine::SystemCtx& ctx) {
    std::vector<api::ApiEvent> votes;
    for (const api::ApiEvent& event : ctx.read<api::ApiEvent>())
        if (event.request.kind() == api::ApiKind::VoteLevel) votes.push_back(event);
    if (votes.empty()) return;
    ctx.commands().add([votes = std::move(votes)](World& world) {
        for (const api::ApiEvent& event : votes) apply_vote_reply(world, event);
    });
}

}  // namespace

// Moves the focus on a copy of the question and queues the answers. The actions are taken in
// order, so Right followed by Confirm in the same frame answers the newly focused choice.
void handle_rate_input(World& world, engine::Commands commands, uint8_t context) {
    const Rate& rate = world.resource<Rate>();
    if (!rate.question || rate.question->context != context) return;
    if (in_first_second(world, *rate.question)) return;
    const std::vector<NavAction> actions = inputs::menu_nav(world);
    if (actions.empty()) return;
    RateQuestion q = *rate.question;
    for (const NavAction action : actions) {
        switch (action) {
            case NavAction::Up:
            case NavAction::Down:
                // The row stops at 0 and 3 instead of wrapping round.
                q.row = action == NavAction::Up ? (q.row == 0 ? 0 : q.row - 1)
                                                : std::min<uint64_t>(q.row + 1, 3);
                // Rows differ in length, so the choice is pulled in: going from the fifth star,
                // choice 4, to the difficulties gives 3.
                q.choice = std::min(q.choice, last_choice(q, q.row));
                break;
            case NavAction::Left:
                q.choice = q.choice == 0 ? 0 : std::min(q.choice - 1, last_choice(q, q.row));
                break;
            case NavAction::Right:
                q.choice = std::min(q.choice + 1, last_choice(q, q.row));
                break;
            case NavAction::Confirm:
                if (const auto answer = confirmed(q))
                    queue_rate_answer(commands, std::to_underlying(answer->first), answer->second);
                // Skips the redraw below, since send_map_rating asks for one itself when it
                // accepts an answer.
                continue;
            case NavAction::Back:
                queue_rate_dismiss(commands);
                continue;
        }
        if (context == CONTEXT_COMMUNITY) queue_refresh(commands);
    }
    // Stores only the moved focus. Answers applied inside the loop would be overwritten here by
    // the older copy, which is why they are queued.
    world.resource_mut<Rate>().set_if_neq(Rate{std::move(q)});
}

void rate_input_after_play(engine::SystemCtx& ctx) {
    if (inputs::pads_hold_input(ctx.world())) return;
    handle_rate_input(ctx.world(), ctx.commands(), CONTEXT_AFTER_PLAY);
}

// Also holds back while a text field has the focus, so that typing does not move through the
// question.
void rate_input_in_editor(engine::SystemCtx& ctx) {
    if (inputs::pads_hold_input(ctx.world()) || inputs::text_field_focused(ctx.world())) return;
    handle_rate_input(ctx.world(), ctx.commands(), CONTEXT_COMMUNITY);
}

// An after-play question outside the match state does not count as shown, so menu navigation is
// not held back for it there.
void publish_rate_facts(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const Rate& rate = world.resource<Rate>();
    const auto* state = world.get_resource<engine::State<common::AppState>>();
    const bool shown = rate.question && rate.question->context == CONTEXT_AFTER_PLAY &&
                       state != nullptr && state->value == common::AppState::InMatch;
    inputs::write_rate_facts(world, shown);
}

void plugin(engine::App& app) {
    app.insert_resource(Rate{});
    common::declare_seam<RefreshCommunityView>(app, "rate");
    common::declare_seam<CommunityOffline>(app, "rate");
    inputs::insert_rate_facts(app.world());
    inputs::install_results_operations(app, &after_online_map_match, &after_local_map_match);
    app.add_message<api::ApiEvent>();
    // The facts must be current before the menu navigation is updated, or it would work from the
    // previous frame's state.
    app.add_systems(engine::PreUpdate,
                    engine::system<&publish_rate_facts>().before<&input::update_menu_nav>());
    // Input is chained before the dialog so that a moved focus is drawn in the same frame. The
    // vote replies run in every state, because an answer can arrive after the match or the editor
    // was left.
    app.add_systems(
        engine::Update,
        engine::chain(engine::system<&rate_input_after_play>(), engine::system<&show_rate_dialog>())
            .run_if(engine::in_state(common::AppState::InMatch)),
        engine::system<&rate_input_in_editor>().run_if(engine::in_state(common::AppState::Editor)),
        engine::system<&vote_replies>());
}

}  // namespace dunavrel_client::rate
