// Asset stores: handles, stale handles after removal, and versions that track writes.
#include <gtest/gtest.h>

#include "engine/src/render/assets.hpp"

namespace dunavrel_engine::render {
namespace {

// Pins down what a store promises about its handles: a handle pairs a slot index with a
// generation, and it finds its value until that value is removed. Handles come from add, or from
// reserve followed by insert_at, and comparing two results of version tells whether a tracked
// write came between them. Each test builds its own store of ints, so no test depends on another.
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
    // Version 0 stands for no value, so a stored value has to start from another number.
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
    // Still the number add gave: a write through get_mut_untracked changes the value without a
    // trace in the version.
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

TEST(RenderAssets, ReservedHandlesNameNothingUntilFilled) {
    Assets<int> store;
    const Handle<int> before = store.add(1);
    const Handle<int> reserved = store.reserve();
    // The provider draws on the same slot numbers as the store, so its handle must clash with
    // neither reserve nor a later add.
    const Handle<int> provided = store.provider().reserve();
    const Handle<int> after = store.add(2);
    // Reserved slots are never given to a later add.
    EXPECT_NE(after.index, reserved.index);
    EXPECT_NE(after.index, provided.index);
    EXPECT_NE(reserved.index, provided.index);
    EXPECT_EQ(store.get(reserved), nullptr);
    EXPECT_EQ(store.get(provided), nullptr);
    EXPECT_EQ(store.size(), 2u);

    // Filled in the opposite order to the reserving, since a slot waits for its own handle and not
    // for its turn.
    ASSERT_TRUE(store.insert_at(provided, 5).has_value());
    ASSERT_TRUE(store.insert_at(reserved, 4).has_value());
    EXPECT_EQ(*store.get(provided), 5);
    EXPECT_EQ(*store.get(reserved), 4);
    EXPECT_EQ(store.size(), 4u);
    // Filling again replaces the value and marks it changed.
    const uint64_t first = store.version(reserved);
    ASSERT_TRUE(store.insert_at(reserved, 6).has_value());
    EXPECT_EQ(*store.get(reserved), 6);
    EXPECT_GT(store.version(reserved), first);
    EXPECT_EQ(store.size(), 4u);
    EXPECT_EQ(*store.get(before), 1);
}

TEST(RenderAssets, InsertAtRefusesHandlesTheStoreDoesNotHold) {
    Assets<int> store;
    const Handle<int> gone = store.add(1);
    ASSERT_TRUE(store.remove(gone));
    const struct {
        const char* what;
        Handle<int> handle;
    } cases[] = {
        {"removed", gone},
        {"never handed out", Handle<int>{40, 0}},
        {"null", Handle<int>{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto stored = store.insert_at(c.handle, 9);
        ASSERT_FALSE(stored.has_value());
        EXPECT_FALSE(stored.error().empty());
    }
    // A refused insert leaves no value behind.
    EXPECT_EQ(store.size(), 0u);
}

TEST(RenderAssets, ACopyHandsOutItsOwnSlots) {
    Assets<int> store;
    (void)store.add(1);
    Assets<int> copy = store;
    const Handle<int> a = store.reserve();
    const Handle<int> b = copy.reserve();
    // Both stores go on from the same single filled slot, so they give out equal indices; filling
    // that slot in the copy must not show in the store.
    EXPECT_EQ(a.index, b.index);
    ASSERT_TRUE(copy.insert_at(b, 3).has_value());
    EXPECT_EQ(store.get(a), nullptr);
}

}  // namespace
}  // namespace dunavrel_engine::render
