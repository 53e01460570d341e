// Application states: State<S>, NextState<S>, OnEnter/OnExit schedules and despawn-on-exit.
#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "engine/src/app/app.hpp"

namespace dunavrel_engine {

// The current value of state S (an enum). Changed only by transitions.
template <class S>
struct State {
    S value;
    const S& get() const { return value; }
};

// A request for the next value of S, applied once a frame after PreUpdate: OnExit(old), despawn
// the `DespawnOnExit<S>{old}` entities, set, OnEnter(new). At most one transition per frame.
template <class S>
struct NextState {
    std::optional<S> pending;
    bool only_if_neq = false;

    // Always transitions, even to the current value (exit and enter run again).
    void set(S value) {
        pending = value;
        only_if_neq = false;
    }
    // Transitions only when `value` differs from the current value.
    void set_if_neq(S value) {
        pending = value;
        only_if_neq = true;
    }
    void reset() { pending.reset(); }
};

// Marks an entity to be despawned (recursively) when state S leaves `value`.
template <class S>
struct DespawnOnExit {
    S value;
};

template <class S>
uint32_t state_type_id() {
    return type_index<TypeFamily::State, S>();
}

template <class S>
ScheduleLabel on_enter(S value) {
    static_assert(std::is_enum_v<S>, "states are enums");
    return {ScheduleKind::OnEnter, state_type_id<S>(), static_cast<uint64_t>(value)};
}

template <class S>
ScheduleLabel on_exit(S value) {
    static_assert(std::is_enum_v<S>, "states are enums");
    return {ScheduleKind::OnExit, state_type_id<S>(), static_cast<uint64_t>(value)};
}

// True while State<S> exists and holds `value`.
template <class S>
Condition in_state(S value) {
    return Condition(fmt::format("in_state<{}>({})", type_name<S>(), static_cast<int64_t>(value)),
                     [value](SystemCtx& ctx) {
                         const State<S>* s = ctx.world().template get_resource<State<S>>();
                         return s && s->value == value;
                     });
}

namespace detail {
template <class S>
void despawn_on_exit(World& world, S left) {
    std::vector<Entity> doomed;
    world.query<const DespawnOnExit<S>>().each([&](Entity e, const DespawnOnExit<S>& mark) {
        if (mark.value == left) doomed.push_back(e);
    });
    // An earlier despawn may have taken later ones with it (children).
    for (const Entity e : doomed) world.despawn(e);
}

template <class S>
void enter_initial_state(App& app) {
    app.run_schedule(on_enter(app.world().resource<State<S>>().value));
}

template <class S>
void run_state_transition(App& app) {
    World& world = app.world();
    Mut<NextState<S>> next = world.resource_mut<NextState<S>>();
    if (!next.get().pending) return;
    const S target = *next.get().pending;
    const bool only_if_neq = next.get().only_if_neq;
    next->reset();
    const S old = world.resource<State<S>>().value;
    if (only_if_neq && old == target) return;
    app.run_schedule(on_exit(old));
    despawn_on_exit(world, old);
    world.resource_mut<State<S>>()->value = target;
    app.run_schedule(on_enter(target));
}
}  // namespace detail

template <class S>
App& App::init_state(S initial) {
    static_assert(std::is_enum_v<S>, "states are enums");
    for (const StateDriver& d : states_)
        if (d.state_type == state_type_id<S>()) return *this;
    world_.insert_resource(State<S>{initial});
    world_.insert_resource(NextState<S>{});
    states_.push_back(
        {state_type_id<S>(), &detail::enter_initial_state<S>, &detail::run_state_transition<S>});
    return *this;
}

}  // namespace dunavrel_engine
