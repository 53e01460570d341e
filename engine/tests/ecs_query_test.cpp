// Queries: filters, iteration order, single/get, Mut, and change detection per system.
#include "engine/src/ecs/query.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/src/app/app.hpp"

namespace dunavrel_engine {
namespace {

// Spawns small sets of entities and checks which ones a query returns, in which order, and how it
// hands out their components. The change detection tests then run systems over several frames of
// an App; these count what is added or changed since their own last run and write the counts as
// short strings into Seen. Because state carries over from one frame to the next, the order of
// writes and updates in those tests is part of what they check.
struct Id {
    int n = 0;
};
struct A {};
struct B {};
struct C {};
struct Pos {
    int x = 0;
    friend bool operator==(const Pos&, const Pos&) = default;
};

// Collects the numbers in iteration order. The trailing auto&&... takes further components, so a
// query for Id and B works too, as long as Id comes first.
template <class Q>
std::vector<int> ids(Q&& q) {
    std::vector<int> out;
    q.each([&](const Id& id, auto&&...) { out.push_back(id.n); });
    return out;
}

TEST(EcsQuery, FiltersSelectTheRightEntities) {
    World w;
    w.spawn(Id{1}, A{});
    w.spawn(Id{2}, A{}, B{});
    w.spawn(Id{3}, B{});
    w.spawn(Id{4}, A{}, B{}, C{});
    struct Case {
        const char* name;
        std::vector<int> got;
        std::vector<int> want;
    };
    // The queries run while this array is built, all on the same unchanged world. No entity here
    // has a Pos, so requiring it matches nothing and excluding it matches all four.
    const Case cases[] = {
        {"all", ids(w.query<const Id>()), {1, 2, 3, 4}},
        {"with A", ids(w.query<const Id>().with<A>()), {1, 2, 4}},
        {"without A", ids(w.query<const Id>().without<A>()), {3}},
        {"with A without C", ids(w.query<const Id>().with<A>().without<C>()), {1, 2}},
        {"with two", ids(w.query<const Id>().with<A>().with<C>()), {4}},
        {"component B", ids(w.query<const Id, const B>()), {2, 3, 4}},
        {"with a type never inserted", ids(w.query<const Id>().with<Pos>()), {}},
        {"without a type never inserted", ids(w.query<const Id>().without<Pos>()), {1, 2, 3, 4}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST(EcsQuery, IteratesInTheDenseOrderOfTheSmallestRequiredSet) {
    World w;
    std::vector<Entity> e;
    for (int i = 0; i < 5; ++i) e.push_back(w.spawn(Id{i}).id());
    // Swap-and-pop: removing 1 moves the last (4) into its slot.
    w.remove<Id>(e[1]);
    EXPECT_EQ(ids(w.query<const Id>()), (std::vector<int>{0, 4, 2, 3}));
    // A is the smaller set, so A's order (3 then 0) drives the query.
    w.insert(e[3], A{});
    w.insert(e[0], A{});
    // In Id's own order 0 comes before 3, so this result can only come from A's set.
    EXPECT_EQ(ids(w.query<const Id, const A>()), (std::vector<int>{3, 0}));
    // The range form visits the same entities in the same order.
    std::vector<int> seen;
    for (auto [entity, id, a] : w.query<const Id, const A>()) seen.push_back(id.n);
    EXPECT_EQ(seen, (std::vector<int>{3, 0}));
}

TEST(EcsQuery, SingleAndGet) {
    World w;
    // An empty world gives an empty result, just as several matches do below.
    EXPECT_FALSE(w.query<const Id>().single());
    const Entity one = w.spawn(Id{1}, A{}).id();
    const Entity two = w.spawn(Id{2}).id();
    auto found = w.query<const Id>().with<A>().single();
    ASSERT_TRUE(found);
    EXPECT_EQ(std::get<0>(*found), one);
    EXPECT_FALSE(w.query<const Id>().single());  // two match
    EXPECT_TRUE(w.query<const Id>().get(two));
    // The entity is alive and has an Id, but get applies the filters too, and it has no A.
    EXPECT_FALSE(w.query<const Id>().with<A>().get(two));
    w.despawn(one);
    // The handle of a despawned entity finds nothing.
    EXPECT_FALSE(w.query<const Id>().get(one));
    EXPECT_EQ(w.query<const Id>().count(), 1u);
}

TEST(EcsQuery, SingleBindsItsComponents) {
    World w;
    const Entity one = w.spawn(Id{1}, Pos{2}, A{}).id();
    w.spawn(Id{5}, Pos{6});
    // Binding the result gives the components only, without the entity that the range loop puts
    // first. A non-const component comes as a Mut, hence the arrow below.
    auto [id, pos] = w.query<const Id, Pos>().with<A>().single();
    EXPECT_EQ(id.n, 1);
    pos->x = 20;
    EXPECT_EQ(w.get<Pos>(one)->x, 20);
    const auto found = w.query<const Pos>().with<A>().single();
    ASSERT_TRUE(found);
    EXPECT_EQ(found.entity(), one);
    auto& [same] = found;
    EXPECT_EQ(same.x, 20);
}

TEST(EcsQueryDeathTest, BindingAnEmptySingleAborts) {
    World w;
    w.spawn(Id{1});
    w.spawn(Id{2});
    // The block runs in a child process, so the abort does not end the test run. Two entities
    // match here; the message covers the empty case as well.
    EXPECT_DEATH(
        {
            auto [id] = w.query<const Id>().single();
            (void)id;
        },
        "single: no entity or several match");
}

TEST(EcsQuery, WritesThroughMutAreAllowedWhileIterating) {
    World w;
    for (int i = 0; i < 3; ++i) w.spawn(Pos{i});
    // The Mut is passed by value but refers to the stored component. The values 0, 1, 2 become 0,
    // 10, 20 here and 1, 11, 21 in the loop below.
    w.query<Pos>().each([](Mut<Pos> p) { p->x *= 10; });
    for (auto [e, p] : w.query<Pos>()) p->x += 1;
    std::vector<int> xs;
    w.query<const Pos>().each([&](const Pos& p) { xs.push_back(p.x); });
    EXPECT_EQ(xs, (std::vector<int>{1, 11, 21}));
}

// ---- Change detection through systems.

struct Seen {
    std::vector<std::string> log;
};
struct Plan {
    int write_value = -1;  // the writer sets entity 0's Pos to this when >= 0
};
// Global because the writer is a plain function; the test must set it before the first update.
Entity first_entity;

// The queries go through the caller's context, so the counts are relative to the last run of the
// system that called this. One changed and no added Pos gives "reader c1 a0".
void report(SystemCtx& ctx, const char* who) {
    const size_t changed = ctx.query<const Pos>().changed<Pos>().count();
    const size_t added = ctx.query<const Pos>().added<Pos>().count();
    ctx.resource_mut<Seen>()->log.push_back(fmt::format("{} c{} a{}", who, changed, added));
}
void reader(SystemCtx& ctx) {
    report(ctx, "reader");
}
// Does the same as reader, but as a system of its own it has its own last run, which lies two
// frames back when it skips one.
void slow_reader(SystemCtx& ctx) {
    report(ctx, "slow");
}
// A negative value means no write. Otherwise set_if_neq marks the component only when the value
// differs from the stored one.
void writer(SystemCtx& ctx) {
    const int v = ctx.resource<Plan>().write_value;
    if (v >= 0) ctx.world().get_mut<Pos>(first_entity).set_if_neq(Pos{v});
}
// True on calls 1, 3, 5 and so on, so the slow reader runs in the odd frames of the test.
bool odd_query_frames(SystemCtx& ctx) {
    return ++ctx.local<int>() % 2 == 1;
}

// Runs one frame and returns only the lines written in it, since the log is emptied first.
std::vector<std::string> query_frame(App& app) {
    app.world().resource_mut<Seen>()->log.clear();
    app.update();
    return app.world().resource<Seen>().log;
}
using Log = std::vector<std::string>;

TEST(EcsChangeDetection, RelativeToEachSystemsLastRun) {
    App app;
    app.init_resource<Seen>().init_resource<Plan>();
    first_entity = app.world().spawn(Pos{0}).id();
    app.world().spawn(Pos{1});
    app.world().spawn(Pos{2});
    app.add_systems(Update, chain(system<&reader>(), system<&writer>()),
                    system<&slow_reader>().run_if(&odd_query_frames).after<&writer>());

    // A first run sees everything as added and changed.
    EXPECT_EQ(query_frame(app), (Log{"reader c3 a3", "slow c3 a3"}));
    EXPECT_EQ(query_frame(app), (Log{"reader c0 a0"}));

    // Writing an equal value marks nothing; plain access through Mut does.
    app.world().get_mut<Pos>(first_entity).set_if_neq(Pos{0});
    EXPECT_EQ(query_frame(app), (Log{"reader c0 a0", "slow c0 a0"}));
    app.world().get_mut<Pos>(first_entity).bypass().x = 5;
    // The value did change, from 0 to 5, but a write through bypass leaves no mark.
    EXPECT_EQ(query_frame(app), (Log{"reader c0 a0"}));
    (void)app.world().get_mut<Pos>(first_entity)->x;
    // Going through the arrow marks the component although x is only read, so merely looking at a
    // value this way counts as a change.
    EXPECT_EQ(query_frame(app), (Log{"reader c1 a0", "slow c1 a0"}));

    // The writer runs after the reader: the reader sees the write on its next run; the slow
    // reader, which skipped a frame, still sees it on its next run.
    app.world().resource_mut<Plan>()->write_value = 7;
    // In this frame the reader runs before the write of 7 and the slow reader is skipped, so
    // neither reports it yet.
    EXPECT_EQ(query_frame(app), (Log{"reader c0 a0"}));
    app.world().resource_mut<Plan>()->write_value = -1;
    EXPECT_EQ(query_frame(app), (Log{"reader c1 a0", "slow c1 a0"}));
    EXPECT_EQ(query_frame(app), (Log{"reader c0 a0"}));

    // A removed and re-inserted component counts as added again.
    app.world().remove<Pos>(first_entity);
    app.world().insert(first_entity, Pos{9});
    // The slow reader last ran two frames ago, before the re-insertion, so both systems count it
    // as added and as changed.
    EXPECT_EQ(query_frame(app), (Log{"reader c1 a1", "slow c1 a1"}));
}

// set_if_neq on one member, read by a changed<> query in a system.
struct Look {
    int color = 0;
    std::vector<int> marks;
    std::string label = "lamp";
};
void count_changed_looks(SystemCtx& ctx) {
    const size_t n = ctx.query<const Look>().changed<Look>().count();
    ctx.resource_mut<Seen>()->log.push_back(fmt::format("c{}", n));
}

TEST(EcsChangeDetection, SetIfNeqOnAMemberMarksOnlyARealChange) {
    App app;
    app.init_resource<Seen>();
    const Entity e = app.world().spawn(Look{}).id();
    app.add_systems(Update, system<&count_changed_looks>());
    // Empties the log, runs one frame and returns its line. Each call also moves the system's last
    // run forward, so a write is counted once.
    const auto look_frame = [&] {
        app.world().resource_mut<Seen>()->log.clear();
        app.update();
        return app.world().resource<Seen>().log;
    };
    ASSERT_EQ(look_frame(), (Log{"c1"}));  // a first run sees everything changed
    const std::vector<int> marks{1, 2};
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture anything; the vector is passed
        // in as an argument instead.
        bool (*write)(Mut<Look>, const std::vector<int>&);
        bool wrote;
    };
    // The cases share one entity and build on each other: the braced list {1, 2} is equal only
    // because the case before it stored those marks. Their order must stay as it is.
    const Case cases[] = {
        {"equal int", [](Mut<Look> m, const auto&) { return m.set_if_neq(&Look::color, 0); },
         false},
        {"new int", [](Mut<Look> m, const auto&) { return m.set_if_neq(&Look::color, 3); }, true},
        {"new vector from an lvalue",
         [](Mut<Look> m, const auto& v) { return m.set_if_neq(&Look::marks, v); }, true},
        {"equal vector from a braced list",
         [](Mut<Look> m, const auto&) { return m.set_if_neq(&Look::marks, {1, 2}); }, false},
        {"equal string from a literal",
         [](Mut<Look> m, const auto&) { return m.set_if_neq(&Look::label, "lamp"); }, false},
        {"new string from a literal",
         [](Mut<Look> m, const auto&) { return m.set_if_neq(&Look::label, "rope"); }, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.write(app.world().get_mut<Look>(e), marks), c.wrote) << c.name;
        // Checks the mark apart from the returned bool: the next frame must count one changed Look
        // after a real write and none after an equal one.
        EXPECT_EQ(look_frame(), (Log{c.wrote ? "c1" : "c0"})) << c.name;
    }
    const Look& now = *app.world().get<Look>(e);
    EXPECT_EQ(now.color, 3);
    EXPECT_EQ(now.marks, marks);
    EXPECT_EQ(now.label, "rope");
}

}  // namespace
}  // namespace dunavrel_engine
