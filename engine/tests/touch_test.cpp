// Fingers by id across frames: began, moved, ended and cancelled.
#include "engine/src/input/touch.hpp"

#include <gtest/gtest.h>

namespace dunavrel_engine::input {
namespace {

// Drives Touches with hand-made finger messages and checks what it reports within a frame and
// across frames. process takes the messages of a frame, and clear starts the next one: it forgets
// what just happened but keeps the fingers that are still down.
TouchInput finger(TouchPhase phase, std::uint64_t id, float x, float y) {
    return {phase, {x, y}, id};
}

TEST(Touches, FingerLifecycleAcrossFrames) {
    Touches touches;
    touches.process(finger(TouchPhase::Started, 4, 10, 20));
    touches.process(finger(TouchPhase::Started, 9, 50, 60));
    EXPECT_TRUE(touches.just_pressed(4));
    EXPECT_TRUE(touches.any_just_pressed());
    ASSERT_NE(touches.get_pressed(9), nullptr);
    EXPECT_EQ(touches.iter().size(), 2u);

    touches.clear();
    touches.process(finger(TouchPhase::Moved, 4, 15, 18));
    // clear dropped the press flag, while finger 4 is still found as pressed.
    EXPECT_FALSE(touches.just_pressed(4));
    const Touch* moved = touches.get_pressed(4);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->position, (Vec2{15, 18}));
    // delta counts from the start of the frame and distance from where the finger landed. They
    // agree here because this is the first move: (15 - 10, 18 - 20).
    EXPECT_EQ(moved->delta(), (Vec2{5, -2}));
    EXPECT_EQ(moved->distance(), (Vec2{5, -2}));

    touches.clear();
    // With no move since clear, the position has become the new reference and delta is zero.
    EXPECT_EQ(touches.get_pressed(4)->delta(), (Vec2{0, 0}));
    touches.process(finger(TouchPhase::Ended, 4, 16, 18));
    touches.process(finger(TouchPhase::Cancelled, 9, 50, 60));
    EXPECT_EQ(touches.get_pressed(4), nullptr);
    EXPECT_TRUE(touches.just_released(4));
    EXPECT_FALSE(touches.just_cancelled(4));
    EXPECT_TRUE(touches.just_cancelled(9));
    ASSERT_EQ(touches.iter_just_released().size(), 1u);
    // The end message brings the last position, and the start is kept from the first frame.
    EXPECT_EQ(touches.iter_just_released()[0].position, (Vec2{16, 18}));
    EXPECT_EQ(touches.iter_just_released()[0].start_position, (Vec2{10, 20}));
    EXPECT_TRUE(touches.iter().empty());

    touches.clear();
    EXPECT_TRUE(touches.iter_just_released().empty());
    EXPECT_TRUE(touches.iter_just_cancelled().empty());
}

TEST(Touches, TapWithinOneFrameBeginsAndEnds) {
    Touches touches;
    touches.process(finger(TouchPhase::Started, 1, 5, 5));
    touches.process(finger(TouchPhase::Ended, 1, 5, 5));
    // Both flags must survive in one frame, or a quick tap would be lost to code that reads once
    // per frame.
    EXPECT_TRUE(touches.just_pressed(1));
    EXPECT_TRUE(touches.just_released(1));
    EXPECT_EQ(touches.get_pressed(1), nullptr);
}

TEST(Touches, EventsForFingersNotDownAreIgnored) {
    Touches touches;
    // Finger 3 never started, so a move must not create it and an end or cancel must not report
    // it.
    touches.process(finger(TouchPhase::Moved, 3, 1, 1));
    touches.process(finger(TouchPhase::Ended, 3, 1, 1));
    touches.process(finger(TouchPhase::Cancelled, 3, 1, 1));
    EXPECT_TRUE(touches.iter().empty());
    EXPECT_TRUE(touches.iter_just_released().empty());
    EXPECT_TRUE(touches.iter_just_cancelled().empty());
}

}  // namespace
}  // namespace dunavrel_engine::input
