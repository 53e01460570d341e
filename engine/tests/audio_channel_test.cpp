// The single-producer single-consumer channel between the game and the audio thread.
#include "engine/src/audio/channel.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace dunavrel_engine::audio {
namespace {

// Checks on one thread that the channel hands values out in the order they went in, reusing its
// three slots over four rounds, and that a refused push leaves the value with the caller.
TEST(SpscChannel, KeepsOrderAcrossWrapAndRefusesWhenFull) {
    SpscChannel<int> ch(3);
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 3; ++i) {
            int v = round * 10 + i;
            ASSERT_TRUE(ch.try_push(v));
        }
        int extra = 99;
        EXPECT_FALSE(ch.try_push(extra));
        EXPECT_EQ(extra, 99);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(ch.try_pop(), round * 10 + i);
        EXPECT_FALSE(ch.try_pop().has_value());
    }
}

TEST(SpscChannel, MovesOwnershipThroughAndKeepsItOnAFullChannel) {
    SpscChannel<std::unique_ptr<int>> ch(1);
    auto a = std::make_unique<int>(1);
    auto b = std::make_unique<int>(2);
    ASSERT_TRUE(ch.try_push(a));
    EXPECT_EQ(a, nullptr);
    // The first pointer still fills the only slot. A push takes its argument by reference and
    // empties it on success only, so the caller can try again.
    EXPECT_FALSE(ch.try_push(b));
    ASSERT_NE(b, nullptr);
    auto out = ch.try_pop();
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(**out, 1);
}

}  // namespace
}  // namespace dunavrel_engine::audio
