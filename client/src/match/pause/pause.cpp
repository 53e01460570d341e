// The pause plugin and its systems: showing the overlay, the navigation, the focus highlight
// and the local pause press.
#include "client/src/match/pause/pause.hpp"

#include "client/src/match/pause/inputs.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::pause {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::SystemCtx;

// Where the focus lands on the way back from the settings page and from the leave confirmation.
// They must match the row numbers that `build_pause_overlay` gives to the options and quit rows.
constexpr uint64_t MAIN_SETTINGS_ROW = 2;
constexpr uint64_t MAIN_LEAVE_ROW = 3;

std::size_t local_count(const session::Match& match) {
    return match.local_players.size();
}

// Before the input module reads this frame's navigation.
void write_pause_open(SystemCtx& ctx) {
    // Only the menu over a running match is reported here; a paused game leaves `open` false.
    inputs::write_pause_open(ctx.world(), ctx.world().resource<PauseState>().open);
}

}  // namespace

// Compares the overlay that should show with the one that exists, then leaves it, removes it or
// builds it anew. The tree is never edited in place: a changed page or setting replaces it as a
// whole.
void show_pause_overlay(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const session::Match& match = world.resource<session::Match>();
    const core::GameState& game = match.game;
    auto state = world.resource_mut<PauseState>();
    // A real pause or the end of the match closes the menu over the running match. When the game
    // is paused the overlay stays, now as the pause page.
    if (state.get().open && (game.phase.tag == core::MatchPhaseTag::MatchOver || game.paused))
        state->open = false;
    const bool menu = state.get().open;

    // Doubles as the decision whether to show anything: empty means no overlay. A pause goes
    // before the open menu, so the one who paused is named even if the menu was open.
    std::optional<uint64_t> player;
    if (game.paused)
        player = game.paused_by;
    else if (menu && match.online)
        player = match.online->seat;
    else if (menu && !match.local_players.empty())
        player = 0;

    std::optional<dunavrel_engine::Entity> root;
    std::string built_key;
    world.query<const PauseOverlay>().each([&](dunavrel_engine::Entity e, const PauseOverlay& o) {
        if (root) return;
        root = e;
        built_key = o.key;
    });

    if (!player) {
        if (root) {
            ctx.commands().entity(*root).despawn();
            // The press handlers test `in_settings` without asking whether an overlay shows. Left
            // set here, it would make the next pause press close a page nobody sees instead of
            // pausing.
            state.set_if_neq(&PauseState::in_settings, false);
        }
        return;
    }
    const settings::Settings& s = world.resource<settings::Settings>();
    if (!root) {
        // A newly opened overlay starts on the main page with the first row focused, whatever was
        // left from last time.
        state.set_if_neq(PauseState{0, false, menu, false});
    } else if (overlay_key(state.get(), s) == built_key) {
        return;
    } else {
        ctx.commands().entity(*root).despawn();
    }
    OverlayView view;
    view.match = &match;
    view.settings = &s;
    view.player = *player;
    view.face = inputs::portrait(world, *player);
    view.state = state.get();
    // Taken after the reset above, so the key stored on the root matches the state and the next
    // frame does not rebuild.
    view.key = overlay_key(view.state, s);
    view.test_run_origin = inputs::test_run_origin(world);
    dunavrel_engine::Commands commands = ctx.commands();
    build_pause_overlay(commands, ui_kit::kit_of(world), view);
}

void read_pause_input(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    if (inputs::pad_screens_hold_nav(world)) return;
    const session::Match& match = world.resource<session::Match>();
    if (!match.game.paused && !world.resource<PauseState>().open) return;
    // A frame with a pause press belongs to the press handlers; without this, one press could both
    // pause or resume and act on a row.
    if (!inputs::pause_presses(world, local_count(match)).empty()) return;
    const auto actions = inputs::menu_nav(world);
    if (actions.empty()) return;
    auto state = world.resource_mut<PauseState>();
    for (const input::NavAction action : actions) {
        // Read again for each action, because an earlier one in the same list may have changed the
        // page and with it the number of rows.
        const uint64_t n = page_rows(state.get());
        const uint64_t selected = state.get().selected;
        switch (action) {
            case input::NavAction::Up:
                // Adding `n` before subtracting keeps the unsigned value from going below zero:
                // from row 0 of 6 it gives (0 + 6 - 1) % 6 = 5, the last row.
                state->selected = (selected + n - 1) % n;
                break;
            case input::NavAction::Down:
                state->selected = (selected + 1) % n;
                break;
            case input::NavAction::Left:
            case input::NavAction::Right: {
                if (!state.get().in_settings) break;
                const uint8_t step = action == input::NavAction::Left ? STEP_DOWN : STEP_UP;
                // The row is captured by value, so the queued command still steps the row focused
                // now if a later action moves the focus.
                ctx.commands().add([selected, step](dunavrel_engine::World& w) {
                    apply_pause_setting_command(w, selected, step);
                });
                break;
            }
            case input::NavAction::Confirm:
                ctx.commands().add(
                    [selected](dunavrel_engine::World& w) { pause_action_command(w, selected); });
                break;
            case input::NavAction::Back:
                // Goes back one page at a time and focuses the row that led there. On the main
                // page it does nothing, so it does not resume the match.
                if (state.get().in_settings) {
                    state->in_settings = false;
                    state->selected = MAIN_SETTINGS_ROW;
                } else if (state.get().confirm_leave) {
                    state->confirm_leave = false;
                    state->selected = MAIN_LEAVE_ROW;
                }
                break;
        }
    }
}

// Any local player may resume, not just the one who paused. When several press in the same frame,
// the first in the list counts as the one pausing.
void handle_pause_press_local(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto pressed =
        inputs::pause_presses(world, local_count(world.resource<session::Match>()));
    if (pressed.empty()) return;
    // In the settings the press only goes back to the main page; the match stays paused.
    if (world.resource<PauseState>().in_settings) {
        auto state = world.resource_mut<PauseState>();
        state->in_settings = false;
        state->selected = MAIN_SETTINGS_ROW;
        return;
    }
    core::GameState& game = world.resource_mut<session::Match>()->game;
    if (game.paused)
        (void)core::resume_match(game);
    else
        (void)core::pause_match(game, pressed.front());
}

void handle_pause_press_online(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    if (inputs::pause_presses(world, 1).empty()) return;
    const auto& match = world.resource<session::Match>();
    if (match.game.phase.tag == core::MatchPhaseTag::MatchOver) return;
    if (world.resource<PauseState>().in_settings) {
        auto state = world.resource_mut<PauseState>();
        state->in_settings = false;
        state->selected = MAIN_SETTINGS_ROW;
        return;
    }
    // Here the client just sends a request and leaves `paused` untouched, so the overlay follows
    // the match state and not the press.
    if (match.online && match.online->server_pause) {
        if (match.game.paused)
            inputs::send_to_server(world, {dunavrel_protocol::ClientMsg::Resume{}});
        else
            inputs::send_to_server(world, {dunavrel_protocol::ClientMsg::Pause{}});
        return;
    }
    auto state = world.resource_mut<PauseState>();
    // Toggles the menu alone; the game is not touched and runs on.
    state->open = !state->open;
}

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    using engine::system;
    app.insert_resource(PauseState{});
    common::declare_seam<PadScreensHoldNav>(app, "pause");
    common::declare_seam<TestRun>(app, "pause");
    common::declare_seam<BackToEditor>(app, "pause");
    common::declare_seam<LeaveOnlineMatch>(app, "pause");
    common::declare_seam<SendResumeRequest>(app, "pause");
    inputs::insert_pause_open(app);
    // The navigation reads `PauseOpen`, so it has to be written first. It carries the value left
    // by the previous frame's `Update`.
    app.add_systems(engine::PreUpdate,
                    system<&write_pause_open>().before<&input::update_menu_nav>());
    app.add_message<audio::PlaySfx>();
    // The order matters: the input acts on the state that the overlay step has just settled, and
    // the highlight comes last to see the focus moved this frame. The tutorial condition holds
    // back only the input, so an overlay still shows and closes.
    app.add_systems(
        engine::Update,
        engine::chain(system<&show_pause_overlay>(),
                      system<&read_pause_input>().run_if(&session::tutorial_allows_pause),
                      system<&highlight_option_frames<PauseFrame, PauseState>>())
            .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                   &session::match_exists)));
    app.add_systems(engine::Update,
                    system<&handle_pause_press_local>().run_if(engine::all_of(
                        &session::local_match_running, &session::tutorial_allows_pause)));
}

}  // namespace dunavrel_client::pause
