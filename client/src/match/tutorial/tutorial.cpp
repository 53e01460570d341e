// The tutorial's plugin and its small systems: the closed flag's clearing, the opening at match
// start, the input that turns and closes the pages, the reset on leaving the match, and the
// seams it writes.
#include <algorithm>
#include <string>
#include <vector>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace engine = dunavrel_engine;

// Whether the pages opened at this match's start already: forced pages would otherwise open
// again every frame until the match steps, and it cannot step while they show.
struct StartPagesShown {
    // Set when pages open at the start, and cleared once the match has stepped or is left.
    bool shown = false;
};

bool closed_now(const engine::World& world) {
    return tutorial_closed(world.get_resource<Tutorial>());
}
bool idle_now(const engine::World& world) {
    return tutorial_idle(world.get_resource<Tutorial>());
}

// PreUpdate, before the input module reads this frame's navigation.
void write_tutorial_page_showing(engine::SystemCtx& ctx) {
    inputs::write_page_showing(ctx.world(), !closed_now(ctx.world()));
}

// The systems gated by this fetch the match without checking for it, so the state alone is not
// enough of a condition.
bool match_exists(engine::SystemCtx& ctx) {
    return ctx.world().contains_resource<session::Match>();
}

}  // namespace

void clear_tutorial_closed_flag(engine::SystemCtx& ctx) {
    auto tutorial = ctx.world().resource_mut<Tutorial>();
    tutorial.set_if_neq(&Tutorial::closed_this_frame, false);
}

void open_tutorial_at_match_start(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match& match = world.resource<session::Match>();
    // Once the match has stepped its start is over. Clearing the flag here lets a later match open
    // its pages even if the InMatch state was never left in between.
    if (match.game.steps != 0) {
        world.resource_mut<StartPagesShown>().set_if_neq(&StartPagesShown::shown, false);
        return;
    }
    if (world.resource<Tutorial>().open || match.online || match.local_players.empty() ||
        world.resource<StartPagesShown>().shown)
        return;
    const common::env::TutorialSwitches switches = inputs::switches(world);
    if (!switches.enabled) return;
    std::vector<TutorialPage> pages = help_topics_for_match(match.game, inputs::input_kind(world));
    // Forced pages skip the filter and show even if they were seen before. Otherwise each page
    // whose key is stored in the settings is dropped: of three pages with one seen, two open.
    if (!switches.forced) {
        const std::vector<std::string>& seen = world.resource<settings::Settings>().tutorials_seen;
        std::erase_if(pages, [&](TutorialPage page) {
            return std::find(seen.begin(), seen.end(), tutorial_page_key(page)) != seen.end();
        });
    }
    if (pages.empty()) return;
    // Set only when there is something to open, and needed most for forced pages, which the seen
    // list does not hold back.
    world.resource_mut<StartPagesShown>()->shown = true;
    const float now = inputs::real_secs(world);
    (void)open_tutorial(*world.resource_mut<Tutorial>(), std::move(pages), false, now,
                        inputs::environment(world));
}

void drive_tutorial(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const Tutorial& t = world.resource<Tutorial>();
    if (!t.open || inputs::pads_hold_input(world)) return;
    // The first run after opening only clears this flag and reads no input, so a press from the
    // moment of opening cannot also turn or close a page.
    if (t.just_opened) {
        world.resource_mut<Tutorial>()->just_opened = false;
        return;
    }
    const session::Match& match = world.resource<session::Match>();
    // Asks for at least one player's pause press, even with no local players, and for no more than
    // four.
    const std::size_t players = std::clamp<std::size_t>(match.local_players.size(), 1, 4);
    // Pause is checked first and ends the run, so a page is not turned in the same frame that
    // closes the tutorial.
    if (!inputs::pause_presses(world, players).empty()) {
        ctx.commands().add(&close_tutorial);
        return;
    }
    // Each action queues its own command, so two in one frame turn two pages.
    for (const input::NavAction action : inputs::menu_nav(world)) {
        switch (action) {
            case input::NavAction::Left:
                ctx.commands().add(&previous_tutorial_page);
                break;
            case input::NavAction::Right:
            // Confirm does the same as Right, and both queue the command that the bar's primary
            // button runs.
            case input::NavAction::Confirm:
                ctx.commands().add(&next_tutorial_page);
                break;
            case input::NavAction::Back:
                ctx.commands().add(&close_tutorial);
                break;
            default:
                break;
        }
    }
}

// Puts both resources back to their defaults, so that neither an open page nor the shown flag
// carries over into the next match.
void reset_tutorial(engine::SystemCtx& ctx) {
    ctx.world().resource_mut<Tutorial>().set_if_neq(Tutorial{});
    ctx.world().resource_mut<StartPagesShown>().set_if_neq(&StartPagesShown::shown, false);
}

void plugin(engine::App& app) {
    using engine::system;
    app.insert_resource(Tutorial{});
    app.insert_resource(StartPagesShown{});
    app.add_message<audio::PlaySfx>();
    common::declare_seam<LevelTitle>(app, "tutorial");
    inputs::insert_gate_seams(app, &closed_now, &idle_now);
    app.add_systems(engine::First, system<&clear_tutorial_closed_flag>());
    // Must run before the menu navigation is updated, which would otherwise work from the previous
    // frame's answer.
    app.add_systems(engine::PreUpdate,
                    system<&write_tutorial_page_showing>().before<&input::update_menu_nav>());
    const auto in_match =
        engine::all_of(engine::in_state(common::AppState::InMatch), &match_exists);
    app.add_systems(engine::PostTransition,
                    system<&open_tutorial_at_match_start>().run_if(in_match));
    // Chained so that input comes first: the overlay, the vignette, the step lights and the icons
    // then follow in a fixed order, all of them only during a match.
    app.add_systems(engine::Update,
                    engine::chain(system<&drive_tutorial>(), system<&show_tutorial_overlay>(),
                                  system<&update_tutorial_vignette>(),
                                  system<&animate_step_lights>(), system<&bob_tutorial_icons>())
                        .run_if(in_match));
    // Registered on the exit itself, without the match condition, so it does not depend on the
    // match resource still being there.
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_tutorial>());
}

}  // namespace dunavrel_client::tutorial
