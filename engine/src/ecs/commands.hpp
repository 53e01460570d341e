// Commands: structural changes and world operations queued by a system, applied after it returns.
#pragma once

#include <string_view>
#include <utility>

#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine {

template <class S>
struct NextState;
class EntityCommands;
class ChildCommands;

namespace detail {
void log_dead_target(std::string_view what, Entity e);
}

// A handle on a queue. The queue of a system, condition or observer is applied right after it
// returns; the world's own queue (`World::commands()`) by `World::flush()`. Commands run in the
// order they were queued; one aimed at an entity that is gone by then is skipped (debug log).
class Commands {
  public:
    Commands(World& world, CommandQueue& queue) : world_(&world), queue_(&queue) {}

    // The id is reserved at once and alive; the components arrive when the queue applies.
    EntityCommands spawn();
    template <class... Cs>
    EntityCommands spawn(Cs&&... components);
    EntityCommands entity(Entity e);

    template <class T>
    void insert_resource(T value) {
        add([v = std::move(value)](World& w) mutable { w.insert_resource(std::move(v)); });
    }
    template <class T>
    void init_resource() {
        add([](World& w) { w.init_resource<T>(); });
    }
    template <class T>
    void remove_resource() {
        add([](World& w) { w.remove_resource<T>(); });
    }
    template <class M>
    void send(M message) {
        add([m = std::move(message)](World& w) mutable { w.send(std::move(m)); });
    }
    template <class E>
    void trigger(E event) {
        add([ev = std::move(event)](World& w) mutable { w.trigger(std::move(ev)); });
    }
    template <class E>
    void trigger(Entity target, E event) {
        add([target, ev = std::move(event)](World& w) mutable {
            w.trigger(target, std::move(ev));
        });
    }
    // Runs the one-shot system (which applies its own queue before the next command).
    void run_system(SystemId id) {
        add([id](World& w) { (void)w.run_system(id); });
    }
    template <auto F>
    void run_system_cached() {
        add([](World& w) { (void)w.run_system_cached<F>(); });
    }
    // Requests a transition of state S (`NextState<S>::set`).
    template <class S>
    void set_state(S value) {
        add([value](World& w) { w.resource_mut<NextState<S>>()->set(value); });
    }
    // Any operation on the world: `fn(World&)`.
    template <class F>
    void add(F&& fn) {
        queue_->push(std::forward<F>(fn));
    }

    World& world() { return *world_; }

  private:
    World* world_;
    CommandQueue* queue_;
};

class EntityCommands {
  public:
    EntityCommands(Commands commands, Entity e) : commands_(commands), entity_(e) {}

    Entity id() const { return entity_; }

    template <class T>
    EntityCommands& insert(T value) {
        commands_.add([e = entity_, v = std::move(value)](World& w) mutable {
            if (!w.alive(e)) return detail::log_dead_target("insert", e);
            w.insert(e, std::move(v));
        });
        return *this;
    }
    // The values one after the other, as `insert` each would, in one command.
    template <class... Ts>
    EntityCommands& insert_each(Ts&&... values) {
        commands_.add([e = entity_, ... vs = std::forward<Ts>(values)](World& w) mutable {
            ((w.alive(e) ? w.insert(e, std::move(vs)) : detail::log_dead_target("insert", e)), ...);
        });
        return *this;
    }
    template <class T>
    EntityCommands& remove() {
        commands_.add([e = entity_](World& w) { w.remove<T>(e); });
        return *this;
    }
    // Recursive, like World::despawn.
    EntityCommands& despawn() {
        commands_.add([e = entity_](World& w) { w.despawn(e); });
        return *this;
    }
    template <class F>
    EntityCommands& observe(F&& observer) {
        commands_.add([e = entity_, f = std::forward<F>(observer)](World& w) mutable {
            if (!w.alive(e)) return detail::log_dead_target("observe", e);
            w.observe(e, std::move(f));
        });
        return *this;
    }
    // `fn(ChildCommands&)`: every entity it spawns becomes a child of this one, in spawn order.
    template <class F>
    EntityCommands& with_children(F&& fn);

    Commands& commands() { return commands_; }

  private:
    Commands commands_;
    Entity entity_;
};

class ChildCommands {
  public:
    ChildCommands(Commands commands, Entity parent) : commands_(commands), parent_(parent) {}
    template <class... Cs>
    EntityCommands spawn(Cs&&... components) {
        EntityCommands child = commands_.spawn();
        child.insert_each(ChildOf{parent_}, std::forward<Cs>(components)...);
        return child;
    }
    Entity parent() const { return parent_; }

  private:
    Commands commands_;
    Entity parent_;
};

inline EntityCommands Commands::spawn() {
    return EntityCommands(*this, world_->reserve_entity());
}

template <class... Cs>
EntityCommands Commands::spawn(Cs&&... components) {
    EntityCommands e = spawn();
    if constexpr (sizeof...(Cs) != 0) e.insert_each(std::forward<Cs>(components)...);
    return e;
}

inline EntityCommands Commands::entity(Entity e) {
    return EntityCommands(*this, e);
}

template <class F>
EntityCommands& EntityCommands::with_children(F&& fn) {
    ChildCommands children(commands_, entity_);
    fn(children);
    return *this;
}

}  // namespace dunavrel_engine
