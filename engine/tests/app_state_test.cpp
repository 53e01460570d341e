// States: the initial enter, transition order, despawn-on-exit, set versus set_if_neq.
#include "engine/src/app/state.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/tests/support/note_log.hpp"

namespace dunavrel_engine {
namespace {

// Small apps step through three screens while their systems write to the shared `Log`, and each
// test compares the lines frame by frame. The enter and exit systems also record how many
// `MenuRoot` entities exist at that moment, which reveals when the despawn happens relative to
// them. A change of state is requested in one place and carried out later, between `PreUpdate` and
// `PostTransition`, so the tests separate the frame that asks from the frame that changes.
enum class Screen { Menu, Match, Editor };

using test_support::Log;
using test_support::note;

struct MenuRoot {};
struct MatchRoot {};

size_t count_menu(SystemCtx& ctx) {
    return ctx.query<const MenuRoot>().count();
}

void pre_startup(SystemCtx& c) {
    note(c, "pre_startup");
}
void startup(SystemCtx& c) {
    note(c, "startup");
}
void pre_update(SystemCtx& c) {
    note(c, "pre_update");
}
void update(SystemCtx& c) {
    note(c, "update");
}
void in_menu(SystemCtx& c) {
    note(c, "in menu");
}
// Only the parent carries `DespawnOnExit`, but both entities have `MenuRoot`, so the count is 2
// while the menu is open and falls to 0 only if the child goes with its parent.
void enter_menu(SystemCtx& c) {
    note(c, "enter menu");
    c.commands()
        .spawn(MenuRoot{}, DespawnOnExit<Screen>{Screen::Menu})
        .with_children([](ChildCommands& kids) { kids.spawn(MenuRoot{}); });
}
// Seeing 2 here shows that exit systems run before the state's entities are despawned.
void exit_menu(SystemCtx& c) {
    note(c, fmt::format("exit menu, {} menu roots", count_menu(c)));
}
// Seeing 0 here shows that the despawn is finished before the next state's enter systems run.
void enter_match(SystemCtx& c) {
    note(c, fmt::format("enter match, {} menu roots", count_menu(c)));
}
void exit_match(SystemCtx& c) {
    note(c, "exit match");
}
void enter_editor(SystemCtx& c) {
    note(c, "enter editor");
}
// Asks for the match once, on the second counted call. The log size is tested first, so a call
// made with 20 or more lines would not advance the counter.
void start_match(SystemCtx& c) {
    if (c.world().resource<Log>().lines.size() < 20 && ++c.local<int>() == 2)
        c.commands().set_state(Screen::Match);
}
// Asks for another state from inside an OnEnter: it waits for the next frame.
void chain_to_editor(SystemCtx& c) {
    c.world().resource_mut<NextState<Screen>>()->set(Screen::Editor);
}

void setup(App& app) {
    app.init_resource<Log>();
    app.init_state(Screen::Menu);
    app.add_systems(PreStartup, system<&pre_startup>());
    app.add_systems(Startup, system<&startup>());
    app.add_systems(PreUpdate, system<&pre_update>());
    // None of the three is ordered explicitly, so they run as added, and "update" comes before "in
    // menu" in the expected lines.
    app.add_systems(Update, system<&update>(), system<&start_match>(),
                    system<&in_menu>().run_if(in_state(Screen::Menu)));
    app.add_systems(on_enter(Screen::Menu), system<&enter_menu>());
    app.add_systems(on_exit(Screen::Menu), system<&exit_menu>());
    app.add_systems(on_enter(Screen::Match), system<&enter_match>());
    app.add_systems(on_exit(Screen::Match), system<&exit_match>());
    app.add_systems(on_enter(Screen::Editor), system<&enter_editor>());
}

// Clearing the log first makes the result cover this one frame.
std::vector<std::string> frame(App& app) {
    app.world().resource_mut<Log>()->lines.clear();
    app.update();
    return app.world().resource<Log>().lines;
}
using Lines = std::vector<std::string>;

TEST(AppState, InitialEnterThenExitDespawnSetEnter) {
    App app;
    setup(app);
    // The initial enter comes even before `PreStartup`, so start-up systems already find the
    // state's entities in place.
    EXPECT_EQ(frame(app),
              (Lines{"enter menu", "pre_startup", "startup", "pre_update", "update", "in menu"}));
    EXPECT_EQ(app.world().query<const MenuRoot>().count(), 2u);
    // start_match requests the change in Update; it happens after PreUpdate of the next frame.
    EXPECT_EQ(frame(app), (Lines{"pre_update", "update", "in menu"}));
    // Third frame: by the time `Update` runs the state is `Match`, so "in menu" is missing.
    EXPECT_EQ(frame(app), (Lines{"pre_update", "exit menu, 2 menu roots",
                                 "enter match, 0 menu roots", "update"}));
    EXPECT_EQ(app.world().resource<State<Screen>>().value, Screen::Match);
    EXPECT_EQ(app.world().entity_count(), 0u);  // the marked root took its child with it
}

void post_transition_in_match(SystemCtx& c) {
    note(c, "post transition in match");
}
void fixed_step_in_state(SystemCtx& c) {
    note(c, "fixed step");
}

// A state entered this frame is seen after the transitions, before the frame's first fixed step.
TEST(AppState, PostTransitionSeesTheStateEnteredBeforeTheFixedStep) {
    App app;
    app.add_plugins<&headless_plugins>();
    app.init_resource<Log>().init_state(Screen::Menu);
    app.add_systems(PostTransition,
                    system<&post_transition_in_match>().run_if(in_state(Screen::Match)));
    app.add_systems(FixedUpdate, system<&fixed_step_in_state>());
    app.add_systems(on_enter(Screen::Match), system<&enter_match>());
    // This frame uses up the initial enter. Without it the request for `Match` would compete with
    // it for the one transition a frame allows.
    update_by(app, Duration{0});
    app.world().resource_mut<NextState<Screen>>()->set(Screen::Match);
    app.world().resource_mut<Log>()->lines.clear();
    // Exactly one timestep gives exactly one fixed step, whose line must come after those of the
    // transition.
    update_by(app, FIXED_TIMESTEP);
    EXPECT_EQ(app.world().resource<Log>().lines,
              (Lines{"enter match, 0 menu roots", "post transition in match", "fixed step"}));
}

TEST(AppState, SetAlwaysTransitionsSetIfNeqSkipsTheSameState) {
    struct Case {
        const char* name;
        void (*request)(NextState<Screen>&);
        Lines want;
    };
    // Each `want` describes the frame after the request. A plain `set` to the current state leaves
    // and enters it again, which replaces the two menu entities, while `set_if_neq` leaves them
    // alone.
    const Case cases[] = {
        {"set to the same state",
         [](NextState<Screen>& n) { n.set(Screen::Menu); },
         {"pre_update", "exit menu, 2 menu roots", "enter menu", "update", "in menu"}},
        {"set_if_neq to the same state",
         [](NextState<Screen>& n) { n.set_if_neq(Screen::Menu); },
         {"pre_update", "update", "in menu"}},
        {"set_if_neq to another state",
         [](NextState<Screen>& n) { n.set_if_neq(Screen::Editor); },
         {"pre_update", "exit menu, 2 menu roots", "enter editor", "update"}},
        {"request reset",
         [](NextState<Screen>& n) {
             // The reset withdraws a request that has not been carried out yet, so the frame looks
             // as if nothing had been asked.
             n.set(Screen::Editor);
             n.reset();
         },
         {"pre_update", "update", "in menu"}},
    };
    for (const Case& c : cases) {
        // A new app for each case, so neither entities nor a pending request carry over.
        App app;
        app.init_resource<Log>().init_state(Screen::Menu);
        app.add_systems(PreUpdate, system<&pre_update>());
        app.add_systems(Update, system<&update>(),
                        system<&in_menu>().run_if(in_state(Screen::Menu)));
        app.add_systems(on_enter(Screen::Menu), system<&enter_menu>());
        app.add_systems(on_exit(Screen::Menu), system<&exit_menu>());
        app.add_systems(on_enter(Screen::Editor), system<&enter_editor>());
        // Enters the menu first, so that its two entities exist for the exit system to count.
        app.update();
        c.request(app.world().resource_mut<NextState<Screen>>().bypass());
        EXPECT_EQ(frame(app), c.want) << c.name;
    }
}

// The initial enter counts as the first frame's transition.
TEST(AppState, AtMostOneTransitionPerFrame) {
    App app;
    app.init_resource<Log>().init_state(Screen::Match);
    // The first frame enters `Match` and asks for `Editor` from inside that enter. Were the
    // request followed at once, "exit match" and "enter editor" would appear in the first frame's
    // lines.
    app.add_systems(on_enter(Screen::Match), system<&enter_match>(), system<&chain_to_editor>());
    app.add_systems(on_exit(Screen::Match), system<&exit_match>());
    app.add_systems(on_enter(Screen::Editor), system<&enter_editor>());
    EXPECT_EQ(frame(app), (Lines{"enter match, 0 menu roots"}));
    EXPECT_EQ(frame(app), (Lines{"exit match", "enter editor"}));
    // The request is spent once carried out, so a third frame has no transition and nothing to
    // log.
    EXPECT_EQ(frame(app), (Lines{}));
}

}  // namespace
}  // namespace dunavrel_engine
