// Observers: order, lifecycle events, per-entity observers, bubbling, their commands.
#include "engine/src/ecs/world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tests/support/note_log.hpp"

namespace dunavrel_engine {
namespace {

using test_support::Log;
using test_support::note;

// Observers write lines into a Log resource while the tests trigger events or change entities;
// comparing the full list of lines checks the order of calls and also that nothing else ran.
// Events reach global observers, and with a target also those of that entity, which run first.
// Lifecycle observers look at the entity while they run, so their lines show whether the change
// has already happened.
struct ObservedPing {
    int n = 0;
};
// The flag makes the event climb from its target through ChildOf. ObservedPing has no such flag
// and stays at its target.
struct Click {
    static constexpr bool bubbles = true;
};
struct Hp {
    int value = 0;
};
// A component in the lifecycle test, but a resource in the bubbling test, where its presence tells
// the panel to stop the event.
struct Tag {};

TEST(EcsObserver, EntityObserversThenGlobalOnesInRegistrationOrder) {
    World w;
    w.init_resource<Log>();
    w.add_observer(
        [](Trigger<ObservedPing>& t, SystemCtx& c) { note(c, fmt::format("g1 {}", t.event().n)); });
    w.add_observer([](Trigger<ObservedPing>&, SystemCtx& c) { note(c, "g2"); });
    const Entity e = w.spawn().id();
    w.observe(e, [](Trigger<ObservedPing>& t, SystemCtx& c) {
        note(c, fmt::format("e1 target={}", t.target() == t.original_target()));
    });
    w.observe(e, [](Trigger<ObservedPing>&, SystemCtx& c) { note(c, "e2"); });
    w.add_observer([](Trigger<ObservedPing>&, SystemCtx& c) { note(c, "g3"); });

    // Triggered without a target, so e1 and e2 stay silent.
    w.trigger(ObservedPing{4});
    EXPECT_EQ(w.resource<Log>().lines, (std::vector<std::string>{"g1 4", "g2", "g3"}));
    w.resource_mut<Log>()->lines.clear();
    // With a target the entity's own observers run first, although g1 and g2 were registered
    // before them.
    w.trigger(e, ObservedPing{5});
    EXPECT_EQ(w.resource<Log>().lines,
              (std::vector<std::string>{"e1 target=true", "e2", "g1 5", "g2", "g3"}));
}

TEST(EcsObserver, LifecycleEventsFireAroundTheChange) {
    World w;
    w.init_resource<Log>();
    // Reads the value at the moment the observer runs: "add 1" means the component was already in
    // place, and "remove 2" means it was still there.
    const auto hp = [](SystemCtx& c, Entity e) {
        const Hp* h = c.world().get<Hp>(e);
        return h ? std::to_string(h->value) : std::string("none");
    };
    w.add_observer(
        [&](Trigger<OnAdd<Hp>>& t, SystemCtx& c) { note(c, "add " + hp(c, t.target())); });
    w.add_observer(
        [&](Trigger<OnInsert<Hp>>& t, SystemCtx& c) { note(c, "insert " + hp(c, t.target())); });
    w.add_observer(
        [&](Trigger<OnRemove<Hp>>& t, SystemCtx& c) { note(c, "remove " + hp(c, t.target())); });
    w.add_observer([&](Trigger<OnRemove<Tag>>&, SystemCtx& c) { note(c, "remove tag"); });
    w.add_observer(
        [&](Trigger<OnDespawn>& t, SystemCtx& c) { note(c, "despawn " + hp(c, t.target())); });

    const Entity e = w.spawn(Hp{1}).id();
    // Hp is already present, so this replaces it: only the insert event fires, and it sees the new
    // value 2.
    w.insert(e, Hp{2});
    w.remove<Hp>(e);
    w.remove<Hp>(e);  // absent: nothing fires
    w.insert(e, Hp{3});
    w.insert(e, Tag{});
    // The despawn event comes before the removals, and Hp still reads 3 in both.
    w.despawn(e);
    EXPECT_EQ(w.resource<Log>().lines,
              (std::vector<std::string>{"add 1", "insert 1", "insert 2", "remove 2", "add 3",
                                        "insert 3", "despawn 3", "remove 3", "remove tag"}));
}

// Component type ids follow first use in the process; the pairs below get opposite id orders,
// which must not show in the order of removal observers on despawn.
struct Lamp1 {};
struct Rope1 {};
// A second pair of types is needed because a type keeps its id for the whole process, so one pair
// can show only one id order.
struct Lamp2 {};
struct Rope2 {};

struct RemovalCase {
    const char* name;
    bool lamp_observer_first;  // the global OnRemove<Lamp> is registered before OnRemove<Rope>
    bool lamp_inserted_first;
    // Makes the lamp observer remove the rope while the despawn is still calling observers.
    bool lamp_observer_removes_rope;
    // Expected lines: who ran, then which of the two components the entity still had at that
    // moment.
    std::vector<std::string> want;
};

// Plays one case in a new world and returns its log. The component types are parameters so that
// the same case can run with both id orders.
template <class Lamp, class Rope>
std::vector<std::string> removal_order(const RemovalCase& rc) {
    World w;
    w.init_resource<Log>();
    const auto seen = [](SystemCtx& c, Entity e, const char* who) {
        const bool lamp = c.world().has<Lamp>(e);
        const bool rope = c.world().has<Rope>(e);
        note(c, fmt::format("{}{}{}", who, lamp ? " lamp" : "", rope ? " rope" : ""));
    };
    const auto on_lamp = [&](Trigger<OnRemove<Lamp>>& t, SystemCtx& c) {
        // Removing before noting matters for the fourth case. The entity's own rope observer has
        // already run; this call runs the global rope observer while both components are still
        // there ("rope: lamp rope"), and then the line below finds only the lamp ("lamp: lamp").
        if (rc.lamp_observer_removes_rope) c.world().remove<Rope>(t.target());
        seen(c, t.target(), "lamp:");
    };
    const auto on_rope = [&](Trigger<OnRemove<Rope>>& t, SystemCtx& c) {
        seen(c, t.target(), "rope:");
    };
    if (rc.lamp_observer_first) {
        w.add_observer(on_lamp);
        w.add_observer(on_rope);
    } else {
        w.add_observer(on_rope);
        w.add_observer(on_lamp);
    }
    const Entity e =
        rc.lamp_inserted_first ? w.spawn(Lamp{}, Rope{}).id() : w.spawn(Rope{}, Lamp{}).id();
    // The entity's own observer was registered last, yet runs before the global ones.
    w.observe(e, [&](Trigger<OnRemove<Rope>>& t, SystemCtx& c) { seen(c, t.target(), "own:"); });
    w.despawn(e);
    return w.resource<Log>().lines;
}

TEST(EcsObserver, RemovalObserversOnDespawnRunInRegistrationOrderWhateverTheTypeIds) {
    (void)component_id<Lamp1>();
    (void)component_id<Rope1>();
    (void)component_id<Rope2>();
    (void)component_id<Lamp2>();
    // Stops the test if the ids do not have opposite orders, since the cases would then prove
    // nothing about them. The calls above fix the order by using the types in that sequence, which
    // works only if nothing used them earlier.
    ASSERT_LT(component_id<Lamp1>(), component_id<Rope1>());
    ASSERT_GT(component_id<Lamp2>(), component_id<Rope2>());
    using Lines = std::vector<std::string>;
    const RemovalCase cases[] = {
        {"lamp observer first", true, true, false,
         Lines{"own: lamp rope", "lamp: lamp rope", "rope: lamp rope"}},
        {"rope observer first", false, true, false,
         Lines{"own: lamp rope", "rope: lamp rope", "lamp: lamp rope"}},
        {"insertion order does not count", false, false, false,
         Lines{"own: lamp rope", "rope: lamp rope", "lamp: lamp rope"}},
        // Removing the rope runs its observers not run yet at once, and none twice.
        {"an observer removes another component", true, false, true,
         Lines{"own: lamp rope", "rope: lamp rope", "lamp: lamp"}},
    };
    for (const RemovalCase& rc : cases) {
        // The extra parentheses keep the macro from splitting its arguments at the comma between
        // the template arguments.
        EXPECT_EQ((removal_order<Lamp1, Rope1>(rc)), rc.want) << rc.name;
        EXPECT_EQ((removal_order<Lamp2, Rope2>(rc)), rc.want) << rc.name;
    }
}

TEST(EcsObserver, EntityObserversDieWithTheirEntity) {
    World w;
    w.init_resource<Log>();
    const Entity e = w.spawn().id();
    w.observe(e, [](Trigger<ObservedPing>&, SystemCtx& c) { note(c, "old"); });
    w.observe(e, [](Trigger<OnDespawn>&, SystemCtx& c) { note(c, "dying"); });
    w.despawn(e);
    const Entity reused = w.spawn().id();
    // The test needs the new entity to take over the old index; otherwise observers left behind
    // under that index would go unnoticed.
    ASSERT_EQ(reused.index, e.index);
    w.trigger(reused, ObservedPing{});
    // The old handle shares its index with a living entity, yet an event sent to it must reach no
    // observer either.
    w.trigger(e, ObservedPing{});
    EXPECT_EQ(w.resource<Log>().lines, (std::vector<std::string>{"dying"}));
}

TEST(EcsObserver, BubblingEventsClimbTheParentsUntilStopped) {
    World w;
    w.init_resource<Log>();
    const Entity root = w.spawn().id();
    const Entity panel = w.spawn(ChildOf{root}).id();
    const Entity button = w.spawn(ChildOf{panel}).id();
    const auto named = [&](Entity e) {
        return e == root ? "root" : e == panel ? "panel" : e == button ? "button" : "?";
    };
    for (const Entity e : {root, panel, button}) {
        // The entity is captured by value because the observer outlives this turn of the loop; the
        // name lookup is captured by reference and lives until the end of the test.
        w.observe(e, [&, e](Trigger<Click>& t, SystemCtx& c) {
            note(c, fmt::format("{} from {}", named(e), named(t.original_target())));
            // The panel notes its line before it stops the event, so it still appears in the log
            // and only the root is missed.
            if (e == panel && c.world().contains_resource<Tag>()) t.propagate(false);
        });
        w.observe(e, [&, e](Trigger<ObservedPing>&, SystemCtx& c) { note(c, named(e)); });
    }

    w.trigger(button, Click{});
    EXPECT_EQ(
        w.resource<Log>().lines,
        (std::vector<std::string>{"button from button", "panel from button", "root from button"}));
    w.resource_mut<Log>()->lines.clear();
    w.insert_resource(Tag{});
    w.trigger(button, Click{});
    w.trigger(button, ObservedPing{});  // does not bubble
    EXPECT_EQ(w.resource<Log>().lines,
              (std::vector<std::string>{"button from button", "panel from button", "button"}));
}

// The button pattern: an entity observer queues a command that runs a one-shot system; that
// system's own commands apply before the command returns.
void open_menu(SystemCtx& ctx) {
    // The count belongs to the registered system and goes on across runs, so the Hp value tells
    // how often it has run.
    ++ctx.local<int>();
    ctx.commands().insert_resource(Hp{ctx.local<int>()});
}

TEST(EcsObserver, CommandsOfObserversAndOneShotSystemsApplyBeforeReturning) {
    World w;
    w.init_resource<Log>();
    const SystemId open = w.register_system<&open_menu>();
    const Entity button = w.spawn().id();
    w.observe(button, [open](Trigger<Click>&, SystemCtx& c) {
        // The command reads Hp straight after run_system. That works only if the insert_resource
        // queued inside open_menu was applied before run_system returned.
        c.commands().add([open](World& world) {
            (void)world.run_system(open);
            world.resource_mut<Log>()->lines.push_back(
                fmt::format("after run: hp {}", world.resource<Hp>().value));
        });
    });
    w.trigger(button, Click{});
    w.trigger(button, Click{});
    // The one-shot system's local count persisted between the two runs.
    EXPECT_EQ(w.resource<Log>().lines,
              (std::vector<std::string>{"after run: hp 1", "after run: hp 2"}));
    // No system was registered under this id, so the run reports false.
    EXPECT_FALSE(w.run_system(SystemId{99}));
}

}  // namespace
}  // namespace dunavrel_engine
