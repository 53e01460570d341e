// The world: entities, component storages, resources, messages, observers and one-shot systems.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/src/ecs/check.hpp"
#include "engine/src/ecs/command_queue.hpp"
#include "engine/src/ecs/entity.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/messages.hpp"
#include "engine/src/ecs/mut.hpp"
#include "engine/src/ecs/observer.hpp"
#include "engine/src/ecs/resources.hpp"
#include "engine/src/ecs/sparse_set.hpp"
#include "engine/src/ecs/system_state.hpp"
#include "engine/src/ecs/type_id.hpp"

namespace dunavrel_engine {

template <class... Ts>
class Query;
class Commands;
class EntityWorldMut;

// A one-shot system registered with the world; it keeps its state between runs.
struct SystemId {
    uint32_t index = UINT32_MAX;
    friend bool operator==(const SystemId&, const SystemId&) = default;
};

enum class RunSystemError { NotFound, AlreadyRunning };

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // ---- Entities. Structural changes (spawn with components, insert, remove, despawn) are
    // refused while a query iterates: queue them through commands instead.

    EntityWorldMut spawn();
    template <class... Cs>
    EntityWorldMut spawn(Cs&&... components);
    // A builder for an existing, alive entity.
    EntityWorldMut entity(Entity e);
    // A new entity without components; allowed at any time (commands reserve ids this way).
    Entity reserve_entity() { return entities_.allocate(); }
    // Despawns `e` and, recursively, its children. False when `e` was not alive.
    bool despawn(Entity e);
    bool alive(Entity e) const { return entities_.alive(e); }
    uint32_t entity_count() const { return entities_.alive_count(); }

    // Adds or replaces the component. `e` must be alive.
    template <class T>
    void insert(Entity e, T value);
    // False when `e` had no such component (or was not alive).
    template <class T>
    bool remove(Entity e);
    template <class T>
    bool has(Entity e) const;
    // Null when absent.
    template <class T>
    const T* get(Entity e) const;
    // Empty when absent.
    template <class T>
    Mut<T> get_mut(Entity e);

    template <class... Ts>
    Query<Ts...> query();

    // From now on an entity given a T also gets a default-made R, unless it holds one already:
    // at once, before the observers of T's addition run.
    template <class T, class R>
    void add_companion();

    // How many components of these types have gone so far (removed or despawned with their
    // entity): a change of it tells of removals that change detection cannot see.
    template <class... Ts>
    uint64_t removals() const {
        return (removals_in(storage<Ts>()) + ... + uint64_t{0});
    }
    // Whether any went since `seen` was taken from removals<Ts...>(); `seen` moves on to now.
    template <class... Ts>
    bool removed_since(uint64_t& seen) const {
        const uint64_t now = removals<Ts...>();
        const bool removed = now != seen;
        seen = now;
        return removed;
    }

    // Null until the first component of type T is inserted.
    template <class T>
    ComponentStorage<T>* storage();
    template <class T>
    const ComponentStorage<T>* storage() const;

    // ---- Resources: one value per type.

    // Inserts or replaces (a replacement marks it changed, not added).
    template <class T>
    void insert_resource(T value);
    // Inserts a default-constructed T only when absent.
    template <class T>
    void init_resource();
    // Asserts presence.
    template <class T>
    const T& resource() const;
    template <class T>
    const T* get_resource() const;
    // Asserts presence.
    template <class T>
    Mut<T> resource_mut();
    // Empty when absent.
    template <class T>
    Mut<T> get_resource_mut();
    template <class T>
    bool remove_resource();
    template <class T>
    bool contains_resource() const {
        return resource_slot<T>() != nullptr;
    }
    // Null when absent.
    template <class T>
    const ComponentTicks* resource_ticks() const;

    // ---- Messages.

    // Registers message type M; again: no effect (the one queue and its messages stay).
    template <class M>
    void add_message();
    template <class M>
    bool has_message_type() const {
        return message_store<M>() != nullptr;
    }
    // M must be registered.
    template <class M>
    void send(M message);
    // Swaps every message type's buffers; the app does it once a frame at the start of First.
    void update_messages();
    template <class M>
    const MessageStore<M>* message_store() const;

    // ---- Observers. An observer is `void(Trigger<E>&, SystemCtx&)`, a function or a lambda.

    template <class F>
    void add_observer(F&& observer);
    // Observers of one entity; they are dropped when it despawns.
    template <class F>
    void observe(Entity e, F&& observer);
    // Runs the global observers of E, in registration order, before returning.
    template <class E>
    void trigger(E event);
    // Runs the observers of `target`, then the global ones; a bubbling event then goes on to the
    // parent, and so on up the ChildOf chain, until an observer stops it.
    template <class E>
    void trigger(Entity target, E event);

    // ---- One-shot systems.

    SystemId register_system(SystemFn fn, std::string_view name = "one-shot system");
    template <auto F>
    SystemId register_system() {
        return register_system(F, value_name<F>());
    }
    // Runs the system now and applies its commands before returning.
    std::expected<void, RunSystemError> run_system(SystemId id);
    // Registers F on first use, then runs it like `run_system`.
    template <auto F>
    std::expected<void, RunSystemError> run_system_cached() {
        return run_system(cached_system(F, value_name<F>()));
    }

    // ---- Deferred work.

    // A queue of the world itself, applied by `flush()`.
    Commands commands();
    void flush();

    // ---- Ticks and system runs.

    // The tick that writes are stamped with now.
    Tick change_tick() const { return frame_.inside ? frame_.this_run : tick_; }
    // Last run of the system, condition or observer running now (0 outside any run).
    Tick last_run() const { return frame_.inside ? frame_.last_run : 0; }

    // Runs `body(SystemCtx&)` as one run of whatever owns `state`: advances the tick, sets the
    // change-detection window to "since this state's last run", then applies the queue.
    template <class F>
    void run_as(SystemState& state, F&& body);
    // Applies a queue at a fresh tick (so its effects count as later than the run that queued).
    void apply_commands(CommandQueue& queue);

  private:
    template <class... Ts>
    friend class Query;
    friend class EntityWorldMut;

    struct RunFrame {
        Tick last_run = 0;
        Tick this_run = 0;
        bool inside = false;
    };
    struct EntityObservers {
        std::vector<std::shared_ptr<Observer>> list;
    };
    struct RegisteredSystem {
        RegisteredSystem(SystemFn fn, std::string name) : fn(fn), state(std::move(name)) {}
        SystemFn fn;
        SystemState state;
    };

    static uint64_t removals_in(const StorageBase* s) { return s != nullptr ? s->removals() : 0; }
    template <class T>
    ComponentStorage<T>& storage_or_create();
    void install_storage(uint32_t id, std::unique_ptr<StorageBase> storage);
    template <class T>
    ResourceSlot<T>* resource_slot() const;
    template <class M>
    MessageStore<M>* message_store_mut();

    void check_not_iterating(const char* what) const {
        DUNAVREL_ENGINE_CHECK(iterating_ == 0, "{} while a query iterates: use commands", what);
    }
    bool has_observers(uint32_t event) const {
        return event < observer_counts_.size() && observer_counts_[event] != 0;
    }
    void run_observers(uint32_t event, TriggerData& trigger);
    void fire(uint32_t event, Entity target);
    void add_global_observer(std::shared_ptr<Observer> observer);
    void add_entity_observer(Entity e, std::shared_ptr<Observer> observer);
    void remove_component(StorageBase& storage, Entity e);
    // A despawn that no observer hears: the whole tree goes in one walk, as the despawn one
    // entity at a time would leave it (see world.cpp).
    bool children_removal_heard() const;
    bool removal_heard(Entity e) const;
    void despawn_unheard(Entity e, bool root);
    // The last of a despawn: the entity's own observers go, its index is freed.
    void free_entity(Entity e);
    struct RemovalRound;
    bool gather_held(Entity e, size_t start);
    void run_removal_observers(Entity e, size_t start);
    void deliver_removal(RemovalRound& round, const StorageBase* only);
    bool accept_parent(Entity child, Entity parent) const;
    SystemId cached_system(SystemFn fn, std::string_view name);

    static void attach_to_parent(World& world, Entity child);
    static void detach_from_parent(World& world, Entity child);

    template <class R>
    static void insert_companion(World& world, Entity e);

    Entities entities_;
    ComponentMasks masks_;                                // which storages hold each entity index
    std::vector<std::unique_ptr<StorageBase>> storages_;  // by component id; null if unused
    std::vector<std::unique_ptr<ResourceSlotBase>> resources_;              // by resource id
    std::vector<std::unique_ptr<MessageStoreBase>> messages_;               // by message id
    std::vector<MessageStoreBase*> message_order_;                          // in registration order
    std::vector<std::vector<std::shared_ptr<Observer>>> global_observers_;  // by event id
    std::vector<uint32_t> observer_counts_;  // global + per entity, by event id
    uint64_t observers_added_ = 0;
    RemovalRound* removal_round_ = nullptr;  // the despawn delivering OnRemove now, if any
    // Components added so far: a despawn looks for an entity's components again only when it grew.
    uint64_t additions_ = 0;
    // The storages holding the entities being despawned, a range per despawn under way.
    std::vector<StorageBase*> held_;
    // The children of the entities being despawned, a range per despawn under way.
    std::vector<Entity> despawning_;
    ComponentStorage<EntityObservers> entity_observers_;
    std::vector<std::unique_ptr<RegisteredSystem>> systems_;
    std::vector<std::pair<SystemFn, SystemId>> cached_;
    CommandQueue queue_;
    Tick tick_ = 1;
    RunFrame frame_;
    uint32_t iterating_ = 0;
};

// Builder returned by `spawn()` and `entity(e)`; each call applies at once.
class EntityWorldMut {
  public:
    EntityWorldMut(World& world, Entity e) : world_(&world), entity_(e) {}

    Entity id() const { return entity_; }
    World& world() { return *world_; }

    template <class T>
    EntityWorldMut& insert(T value) {
        world_->insert(entity_, std::move(value));
        return *this;
    }
    template <class T>
    EntityWorldMut& remove() {
        world_->remove<T>(entity_);
        return *this;
    }
    template <class F>
    EntityWorldMut& observe(F&& observer) {
        world_->observe(entity_, std::forward<F>(observer));
        return *this;
    }
    // `fn(ChildSpawner&)`: every entity it spawns is a child of this one, in spawn order.
    template <class F>
    EntityWorldMut& with_children(F&& fn);
    void despawn() { world_->despawn(entity_); }

  private:
    World* world_;
    Entity entity_;
};

class ChildSpawner {
  public:
    ChildSpawner(World& world, Entity parent) : world_(&world), parent_(parent) {}
    // ChildOf goes in first, so observers of the other components already see the parent.
    template <class... Cs>
    EntityWorldMut spawn(Cs&&... components) {
        EntityWorldMut child = world_->spawn();
        child.insert(ChildOf{parent_});
        (child.insert(std::forward<Cs>(components)), ...);
        return child;
    }
    Entity parent() const { return parent_; }

  private:
    World* world_;
    Entity parent_;
};

}  // namespace dunavrel_engine

#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world_impl.hpp"
