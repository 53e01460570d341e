// Events delivered to observers: the trigger handed to an observer and the lifecycle events.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/src/ecs/entity.hpp"
#include "engine/src/ecs/format.hpp"
#include "engine/src/ecs/system_state.hpp"

namespace dunavrel_engine {

// Lifecycle events, targeted at the entity concerned. OnAdd and OnInsert fire after the change
// (OnAdd only when the component was absent, OnInsert on every insert); OnRemove and OnDespawn
// fire before it, while the data can still be read.
template <class T>
struct OnAdd {};
template <class T>
struct OnInsert {};
template <class T>
struct OnRemove {};
struct OnDespawn {};

// An event type bubbles along the ChildOf chain when it declares
// `static constexpr bool bubbles = true;`.
template <class E>
constexpr bool event_bubbles() {
    if constexpr (requires { E::bubbles; })
        return E::bubbles;
    else
        return false;
}

struct TriggerData {
    void* event = nullptr;
    Entity target;    // entity whose observers run now; null for an untargeted trigger
    Entity original;  // entity the event was triggered on
    bool propagate = false;
};

// What an observer receives: the event and, for a targeted trigger, the entity.
template <class E>
class Trigger : public TriggerData {
  public:
    const E& event() const { return *static_cast<const E*>(TriggerData::event); }
    E& event_mut() { return *static_cast<E*>(TriggerData::event); }
    Entity target() const { return TriggerData::target; }
    Entity original_target() const { return TriggerData::original; }
    // For bubbling events: false stops the event before the parent of the current target.
    void propagate(bool on) { TriggerData::propagate = on; }
};

struct Observer {
    Observer(uint32_t event, std::string name) : event(event), state(std::move(name)) {}
    uint32_t event;
    uint64_t order = 0;  // registration number, unique in its world
    std::function<void(TriggerData&, SystemCtx&)> run;
    SystemState state;
};

namespace detail {
template <class F>
struct ObserverTraits : ObserverTraits<decltype(&std::decay_t<F>::operator())> {};
template <class E>
struct ObserverTraits<void (*)(Trigger<E>&, SystemCtx&)> {
    using Event = E;
};
template <class C, class E>
struct ObserverTraits<void (C::*)(Trigger<E>&, SystemCtx&) const> {
    using Event = E;
};
template <class C, class E>
struct ObserverTraits<void (C::*)(Trigger<E>&, SystemCtx&)> {
    using Event = E;
};

// Observers are written `void(Trigger<E>&, SystemCtx&)`: functions or lambdas with captures.
template <class F>
std::shared_ptr<Observer> make_observer(F&& fn) {
    using E = typename ObserverTraits<std::decay_t<F>>::Event;
    auto obs =
        std::make_shared<Observer>(event_id<E>(), fmt::format("observer of {}", type_name<E>()));
    obs->run = [f = std::forward<F>(fn)](TriggerData& t, SystemCtx& ctx) mutable {
        f(static_cast<Trigger<E>&>(t), ctx);
    };
    return obs;
}
}  // namespace detail

}  // namespace dunavrel_engine
