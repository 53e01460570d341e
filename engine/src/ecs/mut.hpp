// Change ticks and `Mut<T>`, the write handle that records when a value changed.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace dunavrel_engine {

// The world's change counter: it advances before every system, condition and observer run.
// 64 bits, so it never wraps in practice.
using Tick = uint64_t;

// When a component or resource was added and when it last changed (insertion counts as both).
struct ComponentTicks {
    Tick added = 0;
    Tick changed = 0;
};

// Write access to a component or resource. Non-const access (`->`, `*`) marks the value changed;
// `get()` reads without marking; `set_if_neq` writes the value (or one member) and marks only on
// a real change; `bypass()` writes without marking. An empty `Mut` (from `get_mut` on a missing
// component) tests false. Valid until the next structural change of the world.
template <class T>
class Mut {
  public:
    Mut() = default;
    Mut(T* value, Tick* changed, Tick now) : value_(value), changed_(changed), now_(now) {}

    explicit operator bool() const { return value_ != nullptr; }

    T* operator->() {
        mark_changed();
        return value_;
    }
    T& operator*() {
        mark_changed();
        return *value_;
    }
    const T& get() const { return *value_; }

    // Writes `v` and marks the value changed only when it differs from the stored one.
    // Returns whether it wrote.
    bool set_if_neq(T v) {
        if (*value_ == v) return false;
        *value_ = std::move(v);
        mark_changed();
        return true;
    }
    // The same for one member, `sprite.set_if_neq(&Sprite::color, tint)`: the rest of the value
    // is left alone, and an equal member leaves the whole value unmarked.
    // (A template over the class, so that `Mut` of an enum or a scalar still compiles.)
    template <class M, class C, class V = M>
        requires std::is_object_v<M> && std::is_base_of_v<C, T>
    bool set_if_neq(M C::* member, V&& v) {
        M& field = value_->*member;
        if (field == v) return false;
        field = std::forward<V>(v);
        mark_changed();
        return true;
    }

    T& bypass() { return *value_; }
    void mark_changed() { *changed_ = now_; }

  private:
    T* value_ = nullptr;
    Tick* changed_ = nullptr;
    Tick now_ = 0;
};

}  // namespace dunavrel_engine
