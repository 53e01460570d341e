// Schedules: ordering, cycles, commands between systems, conditions, plugins.
#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/src/ecs/log.hpp"
#include "engine/tests/support/note_log.hpp"

namespace dunavrel_engine {
namespace {

using test_support::Log;
using test_support::note;

// These tests build small apps out of systems that write a line into the shared `Log` resource,
// run them for a frame or more, and compare the lines, counters or built order with what is
// expected. The four one-letter systems do nothing but leave their own name, so a log or a
// schedule's order can be read directly as a sequence. The later tests add conditions that count
// their evaluations, systems that count their runs per case, and plugins that count how often they
// are called. The plugin counters are globals shared between tests, so each test that reads one
// sets it to zero first.
void a(SystemCtx& c) {
    note(c, "a");
}
void b(SystemCtx& c) {
    note(c, "b");
}
void c(SystemCtx& c) {
    note(c, "c");
}
void d(SystemCtx& c) {
    note(c, "d");
}
struct Early {};
struct Late {};
struct Inner {};

// Keeps what follows the last `::` of each system's name, so the cases need not spell the
// namespaces. It relies on every name being qualified.
std::vector<std::string> short_names(const Schedule& s) {
    std::vector<std::string> out;
    for (std::string_view n : s.order()) out.emplace_back(n.substr(n.rfind("::") + 2));
    return out;
}

// `configure` is a plain function pointer, so the lambdas in the table must not capture anything.
// `name` is printed when a case fails.
struct OrderCase {
    const char* name;
    void (*configure)(App&);
    std::vector<std::string> want;
};

const OrderCase ORDER_CASES[] = {
    {"insertion order breaks ties",
     [](App& app) { app.add_systems(Update, system<&c>(), system<&a>(), system<&b>()); },
     {"c", "a", "b"}},
    {"after and before",
     [](App& app) {
         // Although `a` is added first, it waits for `c`, `c` waits for `b` and `b` waits for `d`,
         // which leaves a single possible order. The constraints also name systems that are only
         // added by later calls.
         app.add_systems(Update, system<&a>().after<&c>());
         app.add_systems(Update, system<&b>(), system<&c>().after<&b>());
         app.add_systems(Update, system<&d>().before<&b>());
     },
     {"d", "b", "c", "a"}},
    {"chain",
     [](App& app) {
         // `d` has no constraint and was added first, so it runs first; the chain then overrides
         // nothing but fixes its own three in the order written.
         app.add_systems(Update, system<&d>());
         app.add_systems(Update, chain(system<&c>(), system<&b>(), system<&a>()));
     },
     {"d", "c", "b", "a"}},
    {"a chain of groups orders every member",
     [](App& app) {
         // The group does not order `c` and `d` between themselves, yet `a` waits for both. `c` is
         // held back by `b`, so `d`, the earliest added of those ready, goes first, then `b`, `c`
         // and `a`.
         app.add_systems(Update, chain(group(system<&c>(), system<&d>()), system<&a>()));
         app.add_systems(Update, system<&b>().before<&c>());
     },
     {"d", "b", "c", "a"}},
    {"sets ordered by configure_set, including nested sets",
     [](App& app) {
         // `c` never names `Early`; it belongs to it through `Inner` and so must precede `a` in
         // `Late`. `b` is free and was added before `c`, so it leads, and `d` waits for the whole
         // of `Late`.
         app.configure_set<Late>(Update).after<Early>();
         app.configure_set<Inner>(Update).in_set<Early>();
         app.add_systems(Update, system<&a>().in_set<Late>());
         app.add_systems(Update, system<&b>());
         app.add_systems(Update, system<&c>().in_set<Inner>());
         app.add_systems(Update, system<&d>().after<Late>());
     },
     {"b", "c", "a", "d"}},
};

TEST(AppSchedule, StableTopologicalOrder) {
    for (const OrderCase& oc : ORDER_CASES) {
        App app;
        oc.configure(app);
        // The order is only worth reading after a successful build, so a failure here ends the
        // test instead of going on to the comparison.
        ASSERT_TRUE(app.schedule(Update).build()) << oc.name;
        EXPECT_EQ(short_names(app.schedule(Update)), oc.want) << oc.name;
    }
}

TEST(AppSchedule, CycleIsReportedWithItsSystems) {
    App app;
    app.add_systems(Update, system<&d>());
    app.add_systems(Update, chain(system<&a>(), system<&b>(), system<&c>().in_set<Late>()));
    // The chain gives a → b → c. Because `c` is in `Late`, putting the set before `a` adds c → a
    // and closes the loop, which shows that edges made through sets are followed as well.
    app.configure_set<Late>(Update).before<&a>();
    const auto built = app.schedule(Update).build();
    ASSERT_FALSE(built);
    // A copy, since the namespace spellings are cut out of it below.
    std::string m = built.error().message;
    // Compilers spell the unnamed namespace differently: GCC "{anonymous}", clang "(anonymous
    // namespace)".
    for (const std::string_view spelling : {"{anonymous}::", "(anonymous namespace)::"})
        for (size_t at; (at = m.find(spelling)) != std::string::npos;) m.erase(at, spelling.size());
    // In run order, from the system added first; d is not part of it.
    EXPECT_EQ(m, "ordering cycle in Update: a → b → c → a");
}

TEST(AppScheduleDeathTest, CycleAbortsAtStartUp) {
    App app;
    app.init_resource<Log>();
    app.add_systems(Update, system<&a>().after<&b>(), system<&b>().after<&a>());
    // The update runs in a child process, so the abort does not end the test program. Each `.*::`
    // skips whatever the compiler puts in front of the system's name.
    EXPECT_DEATH(app.update(), "ordering cycle in Update: .*::a → .*::b → .*::a");
}

// The schedule's number is the index into `NAMES`, so the strings must stay in the order of the
// `ScheduleKind` values; otherwise a schedule would be noted under another's name.
template <ScheduleKind K>
void mark(SystemCtx& ctx) {
    static constexpr const char* NAMES[] = {"PreStartup",     "Startup",     "PostStartup",
                                            "First",          "PreUpdate",   "PostTransition",
                                            "FixedPreUpdate", "FixedUpdate", "FixedPostUpdate",
                                            "Update",         "PostUpdate",  "Last"};
    note(ctx, NAMES[static_cast<int>(K)]);
}
// Expands to one `add_systems` call per kind, each with its own instance of `mark`, in the order
// the kinds are given.
template <ScheduleKind... Ks>
void mark_all(App& app) {
    (app.add_systems(ScheduleLabel{Ks}, system<&mark<Ks>>()), ...);
}

TEST(AppSchedule, FrameRunsTheSchedulesInOrder) {
    using K = ScheduleKind;
    App app;
    app.add_plugins<&headless_plugins>();
    app.init_resource<Log>();
    // Added out of order on purpose: the frame decides the order, not registration.
    mark_all<K::Last, K::Update, K::FixedUpdate, K::PostUpdate, K::FixedPostUpdate, K::First,
             K::FixedPreUpdate, K::PostTransition, K::PreUpdate, K::PostStartup, K::Startup,
             K::PreStartup>(app);
    // Two timesteps' worth of time makes the three fixed schedules run twice as a group, all
    // before `Update`, which still runs once.
    update_by(app, FIXED_TIMESTEP * 2);
    EXPECT_EQ(app.world().resource<Log>().lines,
              (std::vector<std::string>{
                  "PreStartup", "Startup", "PostStartup", "First", "PreUpdate", "PostTransition",
                  "FixedPreUpdate", "FixedUpdate", "FixedPostUpdate", "FixedPreUpdate",
                  "FixedUpdate", "FixedPostUpdate", "Update", "PostUpdate", "Last"}));
    app.world().resource_mut<Log>()->lines.clear();
    // With no time passed there is no fixed step, and the start-up schedules do not come back on a
    // second frame.
    update_by(app, Duration{0});
    EXPECT_EQ(app.world().resource<Log>().lines,
              (std::vector<std::string>{"First", "PreUpdate", "PostTransition", "Update",
                                        "PostUpdate", "Last"}));
}

struct Marker {};
void spawn_marker(SystemCtx& ctx) {
    ctx.commands().spawn(Marker{});
}
void count_markers(SystemCtx& ctx) {
    note(ctx, fmt::format("{} markers", ctx.query<const Marker>().count()));
}

TEST(AppSchedule, CommandsOfASystemApplyBeforeTheNextOneRuns) {
    App app;
    app.init_resource<Log>();
    // The spawn is only queued as a command. The count would be 0 and then 1 if commands waited
    // for the end of the schedule; it is 1 and then 2 because they are applied between the two
    // systems and the first marker lives on.
    app.add_systems(Update, chain(system<&spawn_marker>(), system<&count_markers>()));
    app.update();
    app.update();
    EXPECT_EQ(app.world().resource<Log>().lines,
              (std::vector<std::string>{"1 markers", "2 markers"}));
}

// A condition on a group or a set is evaluated once per run of the schedule, even if a system
// of the group changes what it reads.
struct Gate {
    bool open = true;
    int checks = 0;
};
// Counts every evaluation, so the test can tell one check per group from one check per system.
bool gate_open(SystemCtx& ctx) {
    ++ctx.world().resource_mut<Gate>()->checks;
    return ctx.world().resource<Gate>().open;
}
void close_gate(SystemCtx& ctx) {
    ctx.world().resource_mut<Gate>()->open = false;
    note(ctx, "close");
}

TEST(AppSchedule, GroupAndSetConditionsAreEvaluatedOnce) {
    App app;
    app.init_resource<Log>().init_resource<Gate>();
    // The first system closes the gate that let the group in. If the condition were asked again
    // for each system, `a` and `b` would be missing from the log.
    app.add_systems(Update,
                    chain(system<&close_gate>(), system<&a>(), system<&b>()).run_if(&gate_open));
    // Placed after `b` so that the set's condition is asked once the gate is closed, which keeps
    // `c` and `d` out.
    app.configure_set<Late>(Update).run_if(&gate_open).after<&b>();
    app.add_systems(Update, system<&c>().in_set<Late>(), system<&d>().in_set<Late>());
    app.update();
    EXPECT_EQ(app.world().resource<Log>().lines, (std::vector<std::string>{"close", "a", "b"}));
    // One check for the group and one for the set, though they guard five systems between them.
    EXPECT_EQ(app.world().resource<Gate>().checks, 2);
    app.update();
    EXPECT_EQ(app.world().resource<Gate>().checks, 4);
    // The gate is still closed in the second frame, so both conditions are asked again but no line
    // is added to the three.
    EXPECT_EQ(app.world().resource<Log>().lines.size(), 3u);
}

struct Score {
    int points = 0;
};
struct Ping {};
struct Counts {
    std::vector<int> runs;  // per condition case
};

// Resizing fills the gap with zeros, so cases whose condition was false still show up as 0.
template <int I>
void bump(SystemCtx& ctx) {
    Mut<Counts> counts = ctx.world().resource_mut<Counts>();
    if (counts.get().runs.size() <= I) counts->runs.resize(I + 1);
    ++counts->runs[I];
}

// Each case's index is its place in the expected lists. Case 8 has no condition and runs every
// frame, which makes the list nine long from the first frame on and serves as a frame counter.
TEST(AppSchedule, BuiltInConditionsFollowTheirChangeWindows) {
    App app;
    app.init_resource<Counts>().add_message<Ping>();
    app.add_systems(Update, system<&bump<0>>().run_if(resource_exists<Score>()),
                    system<&bump<1>>().run_if(resource_added<Score>()),
                    system<&bump<2>>().run_if(resource_changed<Score>()),
                    system<&bump<3>>().run_if(any_with<Marker>()),
                    system<&bump<4>>().run_if(on_message<Ping>()),
                    system<&bump<5>>().run_if(not_(resource_exists<Score>())),
                    system<&bump<6>>().run_if(all_of(resource_exists<Score>(), any_with<Marker>())),
                    system<&bump<7>>().run_if(any_of(resource_exists<Score>(), any_with<Marker>())),
                    system<&bump<8>>());
    const auto frame = [&] {
        app.update();
        return app.world().resource<Counts>().runs;
    };
    using Runs = std::vector<int>;
    EXPECT_EQ(frame(), (Runs{0, 0, 0, 0, 0, 1, 0, 0, 1}));
    app.insert_resource(Score{});
    // Inserting the resource sets off exists, added, changed and the any-of case, while the
    // negated case 5 stops at 1.
    EXPECT_EQ(frame(), (Runs{1, 1, 1, 0, 0, 1, 0, 1, 2}));
    app.world().spawn(Marker{});
    app.world().send(Ping{});
    // The marker and the ping set off cases 3, 4 and 6. Added and changed stay at 1, as the score
    // was not touched since the last frame.
    EXPECT_EQ(frame(), (Runs{2, 1, 1, 1, 1, 1, 1, 2, 3}));
    app.world().resource_mut<Score>()->points = 1;
    // Writing through the mutable access counts as a change but not as an addition. The ping of
    // the frame before is not seen a second time, so case 4 stays at 1.
    EXPECT_EQ(frame(), (Runs{3, 1, 2, 2, 1, 1, 2, 3, 4}));
}

// The context's own resource_changed and resource_added: since the asking system's last run.
void watch_score(SystemCtx& ctx) {
    note(ctx, fmt::format("every c{} a{}", ctx.resource_changed<Score>() ? 1 : 0,
                          ctx.resource_added<Score>() ? 1 : 0));
}
void watch_score_slowly(SystemCtx& ctx) {
    note(ctx, fmt::format("odd c{}", ctx.resource_changed<Score>() ? 1 : 0));
}
// The counter is local to this condition and goes up at each evaluation, so it lets the first,
// third and fifth frames through.
bool odd_frames(SystemCtx& ctx) {
    return ++ctx.local<int>() % 2 == 1;
}

TEST(AppSchedule, ResourceChangedOnTheContextIsSinceTheSystemsLastRun) {
    App app;
    app.init_resource<Log>();
    // The slow watcher runs every other frame, so its window covers two frames where the first
    // watcher's covers one. A change in an even frame must therefore reach it one frame later.
    app.add_systems(
        Update, chain(system<&watch_score>(), system<&watch_score_slowly>().run_if(&odd_frames)));
    using Lines = std::vector<std::string>;
    const auto frame = [&] {
        app.world().resource_mut<Log>()->lines.clear();
        app.update();
        return app.world().resource<Log>().lines;
    };
    EXPECT_EQ(frame(), (Lines{"every c0 a0", "odd c0"}));  // no resource yet
    app.insert_resource(Score{});
    EXPECT_EQ(frame(), (Lines{"every c1 a1"}));
    EXPECT_EQ(frame(), (Lines{"every c0 a0", "odd c1"}));  // the insert of a skipped frame
    // The points are already 0, so nothing is written and neither watcher may report a change.
    app.world().resource_mut<Score>().set_if_neq(&Score::points, 0);
    EXPECT_EQ(frame(), (Lines{"every c0 a0"}));
    app.world().resource_mut<Score>().set_if_neq(&Score::points, 2);
    // Fifth frame: the value went from 0 to 2, and since this is an odd frame both watchers see it
    // at once.
    EXPECT_EQ(frame(), (Lines{"every c1 a0", "odd c1"}));
    app.insert_resource(Score{3});  // a replacement changes, it does not add
    EXPECT_EQ(frame(), (Lines{"every c1 a0"}));
    EXPECT_EQ(frame(), (Lines{"every c0 a0", "odd c1"}));
    EXPECT_EQ(frame(), (Lines{"every c0 a0"}));
    // Ninth frame: the replacement was already reported to the slow watcher in the seventh, so it
    // is not reported again.
    EXPECT_EQ(frame(), (Lines{"every c0 a0", "odd c0"}));
}

// Plugins are plain functions and cannot carry a counter of their own, hence a global.
int plugin_runs = 0;
void counting_plugin(App& app) {
    ++plugin_runs;
    app.init_resource<Score>();
}
void parent_plugin(App& app) {
    app.add_plugins<&counting_plugin>();
}

TEST(AppPlugins, EachPluginIsAddedOnce) {
    plugin_runs = 0;
    App app;
    // The plugin is asked for directly, through its parent and once more below, and must still run
    // only once.
    app.add_plugins<&counting_plugin, &parent_plugin>();
    app.add_plugins<&counting_plugin>();
    EXPECT_EQ(plugin_runs, 1);
    EXPECT_TRUE(app.has_plugin(&parent_plugin));
}

int other_runs = 0;
void other_plugin(App&) {
    ++other_runs;
}

TEST(AppPlugins, RequirePluginsAddsWhatIsMissingWithoutAWord) {
    plugin_runs = 0;
    other_runs = 0;
    const auto log = logger("dunavrel_engine::app");
    // Holds up to 8 messages, well above the one expected, so its size is an exact count here.
    const auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
    log->sinks().push_back(sink);
    App app;
    app.add_plugins<&counting_plugin>();
    app.require_plugins<&counting_plugin, &other_plugin>();
    app.require_plugins<&other_plugin>();
    // Read before the `add_plugins` call below, so it covers the two `require_plugins` calls, both
    // of which meet a plugin that is already there.
    const size_t quiet = sink->last_raw().size();
    app.add_plugins<&other_plugin>();  // add_plugins does say it refused
    const size_t loud = sink->last_raw().size();
    // The sink sits on a logger obtained by name, not on this test's app, so it is taken off
    // before the checks. It must still be the last one in the list.
    log->sinks().pop_back();
    EXPECT_EQ(plugin_runs, 1);
    EXPECT_EQ(other_runs, 1);
    EXPECT_TRUE(app.has_plugin(&other_plugin));
    EXPECT_EQ(quiet, 0u);
    EXPECT_EQ(loud, 1u);
}

// Comparing with exactly 3 sends a single exit message, in the third frame.
void request_exit(SystemCtx& ctx) {
    if (++ctx.local<int>() == 3) ctx.send(AppExit::error(4));
}

TEST(AppRun, RunsUntilAnExitMessage) {
    App app;
    app.add_systems(Update, system<&request_exit>());
    // The exit code comes back from `run`, and the request can still be read from the app
    // afterwards.
    EXPECT_EQ(app.run(), 4);
    EXPECT_FALSE(app.exit_requested()->is_success());
}

}  // namespace
}  // namespace dunavrel_engine
