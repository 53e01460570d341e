// Touches by finger id: began, held, ended and cancelled, in logical window pixels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/src/input/vec2.hpp"

namespace dunavrel_engine::input {

enum class TouchPhase : std::uint8_t { Started, Moved, Ended, Cancelled };

// One finger event, in the order the platform delivered them.
struct TouchInput {
    TouchPhase phase = TouchPhase::Started;
    Vec2 position;  // logical window pixels, origin top left
    std::uint64_t id = 0;
};

// One finger on the screen.
struct Touch {
    std::uint64_t id = 0;
    Vec2 start_position;
    Vec2 previous_position;  // where it was at the end of the previous frame
    Vec2 position;

    Vec2 delta() const { return position - previous_position; }
    Vec2 distance() const { return position - start_position; }
};

// The fingers down now and the touches that began, ended or were cancelled since the last
// `clear`. Lists keep the order the touches arrived in.
class Touches {
  public:
    void process(const TouchInput& event);

    // Forgets this frame's began/ended/cancelled lists and makes positions the new "previous".
    void clear();

    // The finger `id` while it is down.
    const Touch* get_pressed(std::uint64_t id) const;
    bool just_pressed(std::uint64_t id) const;
    bool just_released(std::uint64_t id) const;
    bool just_cancelled(std::uint64_t id) const;
    bool any_just_pressed() const { return !just_pressed_.empty(); }

    std::span<const Touch> iter() const { return pressed_; }
    std::span<const Touch> iter_just_pressed() const { return just_pressed_; }
    std::span<const Touch> iter_just_released() const { return just_released_; }
    std::span<const Touch> iter_just_cancelled() const { return just_cancelled_; }

  private:
    std::vector<Touch> pressed_;
    std::vector<Touch> just_pressed_;
    std::vector<Touch> just_released_;
    std::vector<Touch> just_cancelled_;
};

}  // namespace dunavrel_engine::input
