// Asset stores: handles, stale handles after removal, and versions that track writes.
#include <gtest/gtest.h>

#include "engine/src/render/assets.hpp"

namespace dunavrel_engine::render {
namespace {

TEST(RenderAssets, HandlesFindTheirValueUntilRemoved) {
    Assets<int> store;
    const Handle<int> a = store.add(1);
    const Handle<int> b = store.add(2);
    ASSERT_NE(store.get(a), nullptr);
    EXPECT_EQ(*store.get(a), 1);
    EXPECT_EQ(*store.get(b), 2);
    EXPECT_EQ(store.size(), 2u);

    EXPECT_TRUE(store.remove(a));
    EXPECT_FALSE(store.remove(a));
    EXPECT_EQ(store.get(a), nullptr);
    EXPECT_EQ(store.version(a), 0u);

    // The freed slot is reused with a new generation: the old handle stays stale.
    const Handle<int> c = store.add(3);
    EXPECT_EQ(c.index, a.index);
    EXPECT_NE(c.generation, a.generation);
    EXPECT_EQ(store.get(a), nullptr);
    EXPECT_EQ(*store.get(c), 3);
    EXPECT_EQ(store.get(Handle<int>{}), nullptr);
}

TEST(RenderAssets, OnlyWriteAccessChangesTheVersion) {
    Assets<int> store;
    const Handle<int> h = store.add(7);
    const uint64_t added = store.version(h);
    EXPECT_NE(added, 0u);
    (void)store.get(h);
    *store.get_mut_untracked(h) = 8;
    EXPECT_EQ(store.version(h), added);
    *store.get_mut(h) = 9;
    const uint64_t written = store.version(h);
    EXPECT_GT(written, added);
    EXPECT_EQ(*store.get(h), 9);

    // A value re-added in the same slot never repeats an earlier version.
    store.remove(h);
    const Handle<int> again = store.add(9);
    EXPECT_GT(store.version(again), written);
}

}  // namespace
}  // namespace dunavrel_engine::render
