// SystemCtx: what a running system, condition or observer sees of the world.
#pragma once

#include <optional>
#include <utility>

#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine {

class SystemCtx {
  public:
    SystemCtx(World& world, SystemState& state, Tick this_run)
        : world_(&world), state_(&state), this_run_(this_run) {}

    World& world() { return *world_; }
    // This run's queue; applied right after the system returns.
    Commands commands();
    // Per-system state of type T, default-constructed on first use, kept between runs.
    template <class T>
    T& local() {
        return state_->locals.get<T>();
    }

    // Messages of type M that this system has not read before (each reader has its own cursor).
    template <class M>
    MessageRange<M> read() {
        const MessageStore<M>* store = world_->message_store<M>();
        DUNAVREL_ENGINE_CHECK(store != nullptr, "message {} was never added (add_message)",
                              type_name<M>());
        uint64_t& cursor = state_->cursor(message_id<M>());
        const uint64_t first = cursor < store->oldest() ? store->oldest() : cursor;
        cursor = store->count();
        return MessageRange<M>(store, first, store->count());
    }
    template <class M>
    void send(M message) {
        world_->send(std::move(message));
    }

    template <class... Ts>
    Query<Ts...> query() {
        return world_->query<Ts...>();
    }
    // The only entity matching `query<Ts...>()`; empty when none or several match. Binds:
    // `auto [a, b] = ctx.single<const A, B>();`.
    template <class... Ts>
    auto single() {
        return world_->query<Ts...>().single();
    }

    template <class T>
    const T& resource() const {
        return world_->resource<T>();
    }
    template <class T>
    const T* get_resource() const {
        return world_->get_resource<T>();
    }
    template <class T>
    Mut<T> resource_mut() {
        return world_->resource_mut<T>();
    }
    template <class T>
    Mut<T> get_resource_mut() {
        return world_->get_resource_mut<T>();
    }
    // True when the resource was inserted (not replaced) since this system's last run.
    template <class T>
    bool resource_added() const {
        const ComponentTicks* t = world_->resource_ticks<T>();
        return t != nullptr && t->added > state_->last_run;
    }
    // True when the resource was inserted or changed since this system's last run.
    template <class T>
    bool resource_changed() const {
        const ComponentTicks* t = world_->resource_ticks<T>();
        return t != nullptr && t->changed > state_->last_run;
    }

    std::string_view name() const { return state_->name; }
    Tick last_run() const { return state_->last_run; }
    Tick this_run() const { return this_run_; }

  private:
    World* world_;
    SystemState* state_;
    Tick this_run_;
};

}  // namespace dunavrel_engine
