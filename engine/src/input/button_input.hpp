// Held, just-pressed and just-released sets of buttons (keys, mouse and gamepad buttons).
#pragma once

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

namespace dunavrel_engine::input {

// The state of one kind of button. The platform presses and releases buttons from device
// events, and so may any system (synthetic input for scripted runs). The just-pressed and
// just-released sets hold the edges since the last `clear`, which the input systems call once
// a frame before they apply that frame's events; so code that presses buttons itself does it
// after `InputSystems` in PreUpdate, where the edge lasts until the next frame's clear. Sets
// keep the order buttons arrived in.
template <typename T>
class ButtonInput {
  public:
    // Holds `button`; it counts as just pressed only when it was not held already.
    void press(const T& button) {
        if (contains(held_, button)) return;
        held_.push_back(button);
        if (!contains(just_pressed_, button)) just_pressed_.push_back(button);
    }

    // Lets go of `button`; it counts as just released only when it was held.
    void release(const T& button) {
        if (!erase(held_, button)) return;
        if (!contains(just_released_, button)) just_released_.push_back(button);
    }

    // Releases every held button, each one just released.
    void release_all() {
        for (const T& button : held_) {
            if (!contains(just_released_, button)) just_released_.push_back(button);
        }
        held_.clear();
    }

    bool pressed(const T& button) const { return contains(held_, button); }
    bool just_pressed(const T& button) const { return contains(just_pressed_, button); }
    bool just_released(const T& button) const { return contains(just_released_, button); }

    bool any_pressed(std::initializer_list<T> buttons) const {
        return std::ranges::any_of(buttons, [&](const T& b) { return pressed(b); });
    }
    bool any_just_pressed(std::initializer_list<T> buttons) const {
        return std::ranges::any_of(buttons, [&](const T& b) { return just_pressed(b); });
    }
    bool all_pressed(std::initializer_list<T> buttons) const {
        return std::ranges::all_of(buttons, [&](const T& b) { return pressed(b); });
    }

    // Drops one edge so that later readers of this frame no longer see it; true when it was there.
    bool clear_just_pressed(const T& button) { return erase(just_pressed_, button); }
    bool clear_just_released(const T& button) { return erase(just_released_, button); }

    std::span<const T> get_pressed() const { return held_; }
    std::span<const T> get_just_pressed() const { return just_pressed_; }
    std::span<const T> get_just_released() const { return just_released_; }

    // Forgets this frame's edges; held buttons stay held.
    void clear() {
        just_pressed_.clear();
        just_released_.clear();
    }

    // Forgets everything, held buttons included, without producing releases.
    void reset_all() {
        held_.clear();
        clear();
    }

  private:
    static bool contains(const std::vector<T>& set, const T& button) {
        return std::ranges::find(set, button) != set.end();
    }
    static bool erase(std::vector<T>& set, const T& button) {
        const auto it = std::ranges::find(set, button);
        if (it == set.end()) return false;
        set.erase(it);
        return true;
    }

    std::vector<T> held_;
    std::vector<T> just_pressed_;
    std::vector<T> just_released_;
};

}  // namespace dunavrel_engine::input
