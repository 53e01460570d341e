// Bookkeeping of fingers by id.
#include "engine/src/input/touch.hpp"

#include <algorithm>

namespace dunavrel_engine::input {
namespace {

// Events go through `process`, which looks a finger up by id in the pressed list and updates, adds
// or moves it out to the released or cancelled list. The queries only search these lists, so they
// must run before `clear` empties the per-frame ones. A tap that starts and ends between two
// clears shows as just pressed and just released, but not as pressed.
template <typename List>
auto find_id(List& list, std::uint64_t id) {
    return std::ranges::find(list, id, &Touch::id);
}

}  // namespace

void Touches::process(const TouchInput& event) {
    const auto held = find_id(pressed_, event.id);
    switch (event.phase) {
        case TouchPhase::Started: {
            const Touch touch{event.id, event.position, event.position, event.position};
            // A platform that reuses an id without ending it first: the new finger replaces it.
            if (held != pressed_.end()) {
                *held = touch;
            } else {
                pressed_.push_back(touch);
            }
            // This entry is a copy: later moves change only the one in `pressed_`.
            if (const auto began = find_id(just_pressed_, event.id); began != just_pressed_.end()) {
                *began = touch;
            } else {
                just_pressed_.push_back(touch);
            }
            break;
        }
        case TouchPhase::Moved:
            // A move for an id that is not down is dropped.
            if (held != pressed_.end()) held->position = event.position;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: {
            if (held == pressed_.end()) break;
            // Copied first, since the erase invalidates `held`. The start and previous positions
            // survive: previous (10, 10) ended at (14, 10) still gives a delta of (4, 0).
            Touch touch = *held;
            touch.position = event.position;
            pressed_.erase(held);
            auto& list = event.phase == TouchPhase::Ended ? just_released_ : just_cancelled_;
            list.push_back(touch);
            break;
        }
    }
}

void Touches::clear() {
    just_pressed_.clear();
    just_released_.clear();
    just_cancelled_.clear();
    for (Touch& touch : pressed_) touch.previous_position = touch.position;
}

const Touch* Touches::get_pressed(std::uint64_t id) const {
    const auto it = find_id(pressed_, id);
    // The pointer goes into the vector, so a later `process` can invalidate it.
    return it == pressed_.end() ? nullptr : &*it;
}

bool Touches::just_pressed(std::uint64_t id) const {
    return find_id(just_pressed_, id) != just_pressed_.end();
}

bool Touches::just_released(std::uint64_t id) const {
    return find_id(just_released_, id) != just_released_.end();
}

bool Touches::just_cancelled(std::uint64_t id) const {
    return find_id(just_cancelled_, id) != just_cancelled_.end();
}

}  // namespace dunavrel_engine::input
