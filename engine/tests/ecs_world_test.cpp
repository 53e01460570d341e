// Entities, components, resources, commands and the hierarchy of the world.
#include "engine/src/ecs/world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace dunavrel_engine {
namespace {

struct WorldPos {
    int x = 0;
};
struct Name {
    std::string text;
};
struct WorldScore {
    int points = 0;
};

TEST(EcsEntities, StaleHandlesStayDeadAfterTheIndexIsReused) {
    World w;
    const Entity a = w.spawn().id();
    ASSERT_TRUE(w.despawn(a));
    const Entity b = w.spawn().id();
    EXPECT_EQ(b.index, a.index);
    EXPECT_NE(b.generation, a.generation);
    EXPECT_FALSE(w.alive(a));
    EXPECT_TRUE(w.alive(b));
    EXPECT_FALSE(w.despawn(a));
    EXPECT_FALSE(w.alive(Entity::null()));
    EXPECT_EQ(w.entity_count(), 1u);
}

TEST(EcsComponents, InsertReplaceRemoveAndSwapRemoval) {
    World w;
    const Entity a = w.spawn(WorldPos{1}, Name{"a"}).id();
    const Entity b = w.spawn(WorldPos{2}).id();
    const Entity c = w.spawn(WorldPos{3}).id();
    w.insert(a, WorldPos{10});
    EXPECT_EQ(w.get<WorldPos>(a)->x, 10);
    EXPECT_TRUE(w.remove<WorldPos>(a));
    EXPECT_FALSE(w.remove<WorldPos>(a));
    EXPECT_FALSE(w.has<WorldPos>(a));
    EXPECT_EQ(w.get<Name>(a)->text, "a");
    // The last slot moved into the hole: the other values must still be found.
    EXPECT_EQ(w.get<WorldPos>(b)->x, 2);
    EXPECT_EQ(w.get<WorldPos>(c)->x, 3);
    EXPECT_EQ(w.get<WorldScore>(a), nullptr);
    EXPECT_FALSE(w.get_mut<WorldScore>(a));
    // Components of a despawned entity are gone, even once its index is reused.
    w.despawn(b);
    const Entity d = w.spawn().id();
    EXPECT_EQ(d.index, b.index);
    EXPECT_FALSE(w.has<WorldPos>(d));
    EXPECT_EQ(w.get<WorldPos>(b), nullptr);
}

// A companion arrives with its component's addition, before that addition's observers run,
// and leaves a value the entity already holds alone.
TEST(EcsComponents, CompanionsComeAtOnceAndKeepAHeldOne) {
    World w;
    w.add_companion<WorldPos, WorldScore>();
    std::vector<int> seen;  // the score each WorldPos addition's observer found
    w.add_observer([&](Trigger<OnAdd<WorldPos>>& t, SystemCtx& c) {
        const WorldScore* score = c.world().get<WorldScore>(t.target());
        seen.push_back(score != nullptr ? score->points : -1);
    });
    const Entity a = w.spawn(WorldPos{1}).id();
    const Entity b = w.spawn(WorldScore{5}, WorldPos{2}).id();
    ASSERT_TRUE(w.has<WorldScore>(a));
    EXPECT_EQ(w.get<WorldScore>(a)->points, 0);
    EXPECT_EQ(w.get<WorldScore>(b)->points, 5);
    // Replacing is no addition: a removed companion stays away.
    w.remove<WorldScore>(a);
    w.insert(a, WorldPos{3});
    EXPECT_FALSE(w.has<WorldScore>(a));
    EXPECT_EQ(seen, (std::vector<int>{0, 5}));
}

template <int N>
struct Many {
    int value = N;
};

// An entity holding more component types than one word of the world's record counts: a
// despawn removes every one of them, counted as removals, and the reused index holds none.
TEST(EcsComponents, DespawnTakesEveryComponentTypeAndCountsTheRemovals) {
    World w;
    const auto insert_all = [&]<int... I>(Entity e, std::integer_sequence<int, I...>) {
        (w.insert(e, Many<I>{}), ...);
    };
    const auto held = [&]<int... I>(Entity e, std::integer_sequence<int, I...>) {
        return (int{w.has<Many<I>>(e)} + ...);
    };
    const auto removals = [&]<int... I>(std::integer_sequence<int, I...>) {
        return w.removals<Many<I>...>();
    };
    constexpr auto kinds = std::make_integer_sequence<int, 140>{};
    const Entity keep = w.spawn(Many<139>{}).id();
    const Entity e = w.spawn(WorldPos{1}).id();
    insert_all(e, kinds);
    ASSERT_EQ(held(e, kinds), 140);
    EXPECT_TRUE(w.remove<Many<70>>(e));
    EXPECT_EQ(removals(kinds), 1u);
    w.despawn(e);
    EXPECT_EQ(removals(kinds), 140u);
    EXPECT_EQ((w.removals<WorldPos, Name>()), 1u);
    const Entity reused = w.spawn().id();
    ASSERT_EQ(reused.index, e.index);
    EXPECT_EQ(held(reused, kinds), 0);
    EXPECT_FALSE(w.has<WorldPos>(reused));
    EXPECT_EQ(w.get<Many<139>>(keep)->value, 139);
}

TEST(EcsResources, InsertReplacesInitOnlyWhenAbsent) {
    World w;
    EXPECT_FALSE(w.contains_resource<WorldScore>());
    EXPECT_EQ(w.get_resource<WorldScore>(), nullptr);
    w.init_resource<WorldScore>();
    EXPECT_EQ(w.resource<WorldScore>().points, 0);
    w.resource_mut<WorldScore>()->points = 5;
    w.init_resource<WorldScore>();
    EXPECT_EQ(w.resource<WorldScore>().points, 5);
    w.insert_resource(WorldScore{7});
    EXPECT_EQ(w.resource<WorldScore>().points, 7);
    EXPECT_TRUE(w.remove_resource<WorldScore>());
    EXPECT_FALSE(w.remove_resource<WorldScore>());
    EXPECT_FALSE(w.get_resource_mut<WorldScore>());
}

TEST(EcsResourcesDeathTest, MissingResourceAbortsWithItsName) {
    World w;
    EXPECT_DEATH((void)w.resource<WorldScore>(), "resource .*Score is missing");
}

TEST(EcsCommands, ApplyInOrderOnFlushAndReserveIdsAtOnce) {
    World w;
    const Entity target = w.spawn(WorldPos{1}).id();
    Commands cmd = w.commands();
    const Entity made = cmd.spawn(WorldPos{5}, Name{"made"}).id();
    EXPECT_TRUE(w.alive(made));
    EXPECT_FALSE(w.has<WorldPos>(made));
    cmd.entity(target).insert(WorldPos{2}).insert(WorldPos{3});
    cmd.insert_resource(WorldScore{1});
    cmd.add([](World& world) { world.resource_mut<WorldScore>()->points += 10; });
    cmd.entity(target).despawn();
    cmd.entity(target).insert(Name{"too late"});  // skipped: the target is gone
    w.flush();
    EXPECT_EQ(w.get<WorldPos>(made)->x, 5);
    EXPECT_EQ(w.get<Name>(made)->text, "made");
    EXPECT_EQ(w.resource<WorldScore>().points, 11);
    EXPECT_FALSE(w.alive(target));
}

// The components of one spawn arrive one after the other: an observer of the first that
// despawns the entity leaves the rest unplaced, in the world's queue as in a child spawn.
TEST(EcsCommands, ASpawnWhoseEntityGoesMidwaySkipsTheRestOfItsComponents) {
    World w;
    w.add_observer([](Trigger<OnAdd<WorldPos>>& t, SystemCtx& ctx) {
        ctx.commands().entity(t.target()).despawn();
    });
    const Entity parent = w.spawn().id();
    Commands cmd = w.commands();
    const Entity lone = cmd.spawn(WorldPos{1}, Name{"lone"}, WorldScore{1}).id();
    Entity child;
    cmd.entity(parent).with_children(
        [&](ChildCommands& c) { child = c.spawn(Name{"child"}, WorldPos{2}, WorldScore{2}).id(); });
    w.flush();
    EXPECT_FALSE(w.alive(lone));
    EXPECT_FALSE(w.alive(child));
    EXPECT_EQ(w.storage<Name>()->size(), 0u);
    EXPECT_EQ(w.storage<WorldScore>(), nullptr);
    EXPECT_FALSE(w.has<Children>(parent));
}

TEST(EcsQueryDeathTest, StructuralChangeWhileIteratingAborts) {
    World w;
    const Entity e = w.spawn(WorldPos{1}).id();
    EXPECT_DEATH(w.query<const WorldPos>().each([&](const WorldPos&) { w.insert(e, Name{}); }),
                 "insert while a query iterates");
    EXPECT_DEATH(
        {
            for (auto [entity, pos] : w.query<const WorldPos>()) w.despawn(entity);
        },
        "despawn while a query iterates");
}

// One-shot systems keep their locals between runs; one cannot run inside its own run.
void count_runs(SystemCtx& ctx) {
    const int n = ++ctx.local<int>();
    ctx.commands().insert_resource(WorldScore{n});
    if (n == 2) {
        EXPECT_EQ(ctx.world().run_system_cached<&count_runs>().error(),
                  RunSystemError::AlreadyRunning);
    }
}

TEST(EcsOneShot, CachedSystemsKeepStateAndRefuseReentry) {
    World w;
    ASSERT_TRUE(w.run_system_cached<&count_runs>());
    EXPECT_EQ(w.resource<WorldScore>().points, 1);  // its commands applied before returning
    w.commands().run_system_cached<&count_runs>();
    w.flush();
    EXPECT_EQ(w.resource<WorldScore>().points, 2);
    const SystemId fresh = w.register_system<&count_runs>();  // a new registration: new state
    ASSERT_TRUE(w.run_system(fresh));
    EXPECT_EQ(w.resource<WorldScore>().points, 1);
}

std::vector<Entity> children_of(World& w, Entity e) {
    const Children* c = w.get<Children>(e);
    return c ? c->entities : std::vector<Entity>{};
}

TEST(EcsHierarchy, ChildrenFollowChildOf) {
    World w;
    const Entity p = w.spawn().id();
    const Entity q = w.spawn().id();
    Entity a, b, c;
    w.entity(p).with_children([&](ChildSpawner& s) {
        a = s.spawn(WorldPos{1}).id();
        b = s.spawn().id();
        c = s.spawn().id();
    });
    EXPECT_EQ(children_of(w, p), (std::vector<Entity>{a, b, c}));
    EXPECT_EQ(w.get<ChildOf>(a)->parent, p);

    w.insert(b, ChildOf{q});  // re-parenting moves it
    EXPECT_EQ(children_of(w, p), (std::vector<Entity>{a, c}));
    EXPECT_EQ(children_of(w, q), (std::vector<Entity>{b}));
    w.insert(a, ChildOf{p});  // the same parent again keeps its place
    EXPECT_EQ(children_of(w, p), (std::vector<Entity>{a, c}));

    w.remove<ChildOf>(b);
    EXPECT_FALSE(w.has<Children>(q));  // the last child left
    w.despawn(c);
    EXPECT_EQ(children_of(w, p), (std::vector<Entity>{a}));

    // Refused links: a dead parent, and a parent that is a descendant.
    w.insert(q, ChildOf{c});
    EXPECT_FALSE(w.has<ChildOf>(q));
    w.insert(p, ChildOf{a});
    EXPECT_FALSE(w.has<ChildOf>(p));
}

TEST(EcsHierarchy, DespawnIsRecursiveAndLeavesTheGrandparentConsistent) {
    World w;
    const Entity root = w.spawn().id();
    const Entity mid = w.spawn(ChildOf{root}).id();
    const Entity sibling = w.spawn(ChildOf{root}).id();
    const Entity leaf = w.spawn(ChildOf{mid}).id();
    const Entity leaf2 = w.spawn(ChildOf{leaf}).id();
    w.despawn(mid);
    EXPECT_FALSE(w.alive(mid));
    EXPECT_FALSE(w.alive(leaf));
    EXPECT_FALSE(w.alive(leaf2));
    EXPECT_TRUE(w.alive(sibling));
    EXPECT_EQ(children_of(w, root), (std::vector<Entity>{sibling}));
    EXPECT_EQ(w.entity_count(), 2u);
}

// What a despawn leaves that later frames can see: each storage's order (which queries follow),
// the lists of the parents that stay, the removal counts and the ids that new entities get.
struct Aftermath {
    std::vector<Entity> positions, names, links, lists;
    std::vector<std::vector<Entity>> children;
    uint64_t removals = 0;
    std::vector<Entity> spawned;
    friend bool operator==(const Aftermath&, const Aftermath&) = default;
};

// A forest of two trees, four deep, with components mixed between the levels and one entity
// observer; `despawn` takes one entity of it, heard (an observer of despawns, so that every
// entity goes one at a time) or not.
Aftermath despawn_in_forest(size_t victim, bool heard) {
    World w;
    if (heard) w.add_observer([](Trigger<OnDespawn>&, SystemCtx&) {});
    std::vector<Entity> all;
    const auto add = [&](Entity e) {
        all.push_back(e);
        return e;
    };
    const Entity root = add(w.spawn(WorldPos{0}).id());
    const Entity other = add(w.spawn(Name{"other"}).id());
    const Entity a = add(w.spawn(ChildOf{root}, Name{"a"}).id());
    const Entity only = add(w.spawn(ChildOf{other}, WorldPos{9}).id());
    const Entity b = add(w.spawn(ChildOf{root}, WorldPos{2}, WorldScore{2}).id());
    add(w.spawn(ChildOf{a}, WorldPos{3}).id());
    const Entity a2 = add(w.spawn(ChildOf{a}, Name{"a2"}, WorldScore{4}).id());
    add(w.spawn(ChildOf{b}).id());
    add(w.spawn(ChildOf{a2}, WorldPos{5}, Name{"deep"}).id());
    add(w.spawn(ChildOf{only}, WorldScore{6}).id());
    const Entity last = add(w.spawn(ChildOf{root}, WorldPos{7}).id());
    const Entity tail = add(w.spawn(ChildOf{last}, Name{"tail"}).id());
    add(w.spawn(ChildOf{tail}, WorldPos{8}).id());
    w.observe(a, [](Trigger<WorldScore>&, SystemCtx&) {});
    EXPECT_TRUE(w.despawn(all[victim]));
    Aftermath after;
    const auto order = [&](std::vector<Entity>& out, const auto* storage) {
        if (storage != nullptr) out.assign(storage->entities().begin(), storage->entities().end());
    };
    order(after.positions, w.storage<WorldPos>());
    order(after.names, w.storage<Name>());
    order(after.links, w.storage<ChildOf>());
    order(after.lists, w.storage<Children>());
    for (const Entity e : all)
        after.children.push_back(w.alive(e) ? children_of(w, e) : std::vector<Entity>{});
    after.removals = w.removals<WorldPos, Name, WorldScore, ChildOf, Children>();
    for (int i = 0; i < 12; ++i) after.spawned.push_back(w.spawn().id());
    return after;
}

TEST(EcsHierarchy, ADespawnNobodyHearsLeavesWhatOneAtATimeLeaves) {
    // Every entity of the forest in turn: roots, a middle node, an only child whose parent
    // loses its list, leaves with and without siblings.
    for (size_t victim = 0; victim < 13; ++victim) {
        SCOPED_TRACE(victim);
        const Aftermath one_at_a_time = despawn_in_forest(victim, true);
        EXPECT_EQ(despawn_in_forest(victim, false), one_at_a_time);
    }
}

TEST(EcsHierarchy, CommandsBuildChildren) {
    World w;
    const Entity parent = w.spawn().id();
    Entity kid;
    w.commands().entity(parent).with_children(
        [&](ChildCommands& c) { kid = c.spawn(Name{"kid"}).id(); });
    w.flush();
    EXPECT_EQ(children_of(w, parent), (std::vector<Entity>{kid}));
    w.commands().entity(parent).despawn();
    w.flush();
    EXPECT_FALSE(w.alive(kid));
}

}  // namespace
}  // namespace dunavrel_engine
