// Template definitions of World: components, resources, messages and observers.
#pragma once

#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine {

// Maps a C++ type to a small integer id, uses the id to index a vector of type-erased slots and
// casts the slot back to its real type; an id past the end or an empty slot reads as absent.
// Component writes go through insert, which stores the value, keeps parent links in step through
// hooks and then fires observers. Writes are stamped with change_tick(), which run_as pins for the
// length of one run. Observers, hooks and companions can call back into the world, so insert and
// trigger check again that the entity is alive after running them.
template <class T>
ComponentStorage<T>* World::storage() {
    const uint32_t id = component_id<T>();
    return id < storages_.size() ? static_cast<ComponentStorage<T>*>(storages_[id].get()) : nullptr;
}

template <class T>
const ComponentStorage<T>* World::storage() const {
    const uint32_t id = component_id<T>();
    return id < storages_.size() ? static_cast<const ComponentStorage<T>*>(storages_[id].get())
                                 : nullptr;
}

template <class T>
ComponentStorage<T>& World::storage_or_create() {
    if (ComponentStorage<T>* s = storage<T>()) return *s;
    auto made = std::make_unique<ComponentStorage<T>>(component_id<T>(), type_name<T>());
    made->on_add_event = event_id<OnAdd<T>>();
    made->on_insert_event = event_id<OnInsert<T>>();
    made->on_remove_event = event_id<OnRemove<T>>();
    // The hooks are set before the storage is installed, so the first ChildOf ever inserted is
    // linked to its parent like later ones.
    if constexpr (std::is_same_v<T, ChildOf>) {
        made->after_insert_hook = &World::attach_to_parent;
        made->before_remove_hook = &World::detach_from_parent;
    }
    // Moving the unique_ptr leaves the storage at the same address, so this reference stays valid
    // after the move.
    ComponentStorage<T>& ref = *made;
    install_storage(component_id<T>(), std::move(made));
    return ref;
}

// Creates T's storage even when no T exists yet, because the list of companions lives there.
// Entities that already hold a T are not revisited.
template <class T, class R>
void World::add_companion() {
    static_assert(!std::is_same_v<T, R>);
    storage_or_create<T>().companions.push_back(&World::insert_companion<R>);
}

// The has check also ends cycles: if T and R name each other, inserting T adds R, and R's
// companion then finds T already stored and stops.
template <class R>
void World::insert_companion(World& world, Entity e) {
    if (!world.has<R>(e)) world.insert(e, R{});
}

// Inserts from left to right, and each insert runs its observers before the next begins, so an
// observer of the first component does not see the later ones.
template <class... Cs>
EntityWorldMut World::spawn(Cs&&... components) {
    EntityWorldMut builder = spawn();
    (builder.insert(std::forward<Cs>(components)), ...);
    return builder;
}

template <class T>
void World::insert(Entity e, T value) {
    static_assert(!std::is_const_v<T> && !std::is_reference_v<T>);
    DUNAVREL_ENGINE_CHECK(alive(e), "insert of {} on entity {}, which is not alive", type_name<T>(),
                          e);
    check_not_iterating("insert");
    // Hooks keep Children in step; the same parent again keeps the child's place in the list.
    bool rehook = true;
    if constexpr (std::is_same_v<T, ChildOf>) {
        // A refused parent makes the insert return quietly: the old ChildOf, if any, stays and no
        // event fires.
        if (!accept_parent(e, value.parent)) return;
        const ChildOf* old = get<ChildOf>(e);
        rehook = !old || old->parent != value.parent;
    }
    ComponentStorage<T>& s = storage_or_create<T>();
    // Only a replacement gets here with a slot. The hook receives just the child, so it must run
    // while the old value is still stored.
    if (rehook && s.before_remove_hook && s.slot_of(e.index) != NO_SLOT)
        s.before_remove_hook(*this, e);
    const bool added = s.put(e, std::move(value), change_tick());
    if (added) ++additions_;
    if (rehook && s.after_insert_hook) s.after_insert_hook(*this, e);
    // Companions come before OnAdd, so its observers can rely on them. A replacement skips this
    // block and fires OnInsert alone.
    if (added) {
        // Index loop and a fresh look at the storage: a companion may create storages.
        for (size_t i = 0; i < s.companions.size() && alive(e); ++i) s.companions[i](*this, e);
        if (!alive(e)) return;
        fire(s.on_add_event, e);
    }
    if (alive(e)) fire(s.on_insert_event, e);  // an OnAdd observer may have despawned it
}

template <class T>
bool World::remove(Entity e) {
    // Absence is tested before the iteration check, so removing a component that is not there
    // returns false even while a query iterates.
    ComponentStorage<T>* s = storage<T>();
    if (!s || !alive(e) || s->slot_of(e.index) == NO_SLOT) return false;
    check_not_iterating("remove");
    remove_component(*s, e);
    return true;
}

template <class T>
bool World::has(Entity e) const {
    const ComponentStorage<T>* s = storage<T>();
    return s && s->contains(e);
}

template <class T>
const T* World::get(Entity e) const {
    const ComponentStorage<T>* s = storage<T>();
    if (!s) return nullptr;
    const uint32_t slot = s->slot_of(e.index);
    // Slots are found by index alone, and an index can be reused. Comparing the whole entity keeps
    // an old handle from reading the component of the newcomer.
    if (slot == NO_SLOT || s->entities()[slot] != e) return nullptr;
    return &s->value_at(slot);
}

template <class T>
Mut<T> World::get_mut(Entity e) {
    ComponentStorage<T>* s = storage<T>();
    if (!s) return {};
    const uint32_t slot = s->slot_of(e.index);
    if (slot == NO_SLOT || s->entities()[slot] != e) return {};
    // The tick is taken now, not when the value is written through the Mut.
    return Mut<T>(&s->value_at(slot), &s->ticks_at(slot).changed, change_tick());
}

// Const, yet it returns a mutable slot, since constness does not pass through unique_ptr; the
// const and the mutable accessors share it.
template <class T>
ResourceSlot<T>* World::resource_slot() const {
    const uint32_t id = resource_id<T>();
    return id < resources_.size() ? static_cast<ResourceSlot<T>*>(resources_[id].get()) : nullptr;
}

template <class T>
void World::insert_resource(T value) {
    if (ResourceSlot<T>* slot = resource_slot<T>()) {
        // Assigns into the existing slot, so pointers to the resource stay valid and its added
        // tick is kept.
        slot->value = std::move(value);
        slot->ticks.changed = change_tick();
        return;
    }
    const uint32_t id = resource_id<T>();
    // Ids can arrive in any order: id 5 with two slots grows the vector to six and leaves slots 2
    // to 4 null.
    if (id >= resources_.size()) resources_.resize(id + 1);
    resources_[id] = std::make_unique<ResourceSlot<T>>(type_name<T>(), std::move(value));
    resources_[id]->ticks = {change_tick(), change_tick()};
}

template <class T>
void World::init_resource() {
    if (!contains_resource<T>()) insert_resource<T>(T{});
}

template <class T>
const T& World::resource() const {
    const ResourceSlot<T>* slot = resource_slot<T>();
    DUNAVREL_ENGINE_CHECK(slot != nullptr, "resource {} is missing", type_name<T>());
    return slot->value;
}

template <class T>
const T* World::get_resource() const {
    const ResourceSlot<T>* slot = resource_slot<T>();
    return slot ? &slot->value : nullptr;
}

template <class T>
Mut<T> World::resource_mut() {
    ResourceSlot<T>* slot = resource_slot<T>();
    DUNAVREL_ENGINE_CHECK(slot != nullptr, "resource {} is missing", type_name<T>());
    return Mut<T>(&slot->value, &slot->ticks.changed, change_tick());
}

template <class T>
Mut<T> World::get_resource_mut() {
    ResourceSlot<T>* slot = resource_slot<T>();
    if (!slot) return {};
    return Mut<T>(&slot->value, &slot->ticks.changed, change_tick());
}

template <class T>
bool World::remove_resource() {
    const uint32_t id = resource_id<T>();
    if (id >= resources_.size() || !resources_[id]) return false;
    resources_[id].reset();
    return true;
}

template <class T>
const ComponentTicks* World::resource_ticks() const {
    const ResourceSlot<T>* slot = resource_slot<T>();
    return slot ? &slot->ticks : nullptr;
}

template <class M>
void World::add_message() {
    const uint32_t id = message_id<M>();
    if (id >= messages_.size()) messages_.resize(id + 1);
    if (messages_[id]) return;
    messages_[id] = std::make_unique<MessageStore<M>>(type_name<M>());
    // The order list borrows the pointer; messages_ owns the store, and growing that vector does
    // not move the store itself.
    message_order_.push_back(messages_[id].get());
}

template <class M>
MessageStore<M>* World::message_store_mut() {
    const uint32_t id = message_id<M>();
    return id < messages_.size() ? static_cast<MessageStore<M>*>(messages_[id].get()) : nullptr;
}

template <class M>
const MessageStore<M>* World::message_store() const {
    const uint32_t id = message_id<M>();
    return id < messages_.size() ? static_cast<const MessageStore<M>*>(messages_[id].get())
                                 : nullptr;
}

template <class M>
void World::send(M message) {
    MessageStore<M>* store = message_store_mut<M>();
    DUNAVREL_ENGINE_CHECK(store != nullptr, "message {} was never added (add_message)",
                          type_name<M>());
    store->send(std::move(message));
}

template <class F>
void World::add_observer(F&& observer) {
    add_global_observer(detail::make_observer(std::forward<F>(observer)));
}

template <class F>
void World::observe(Entity e, F&& observer) {
    DUNAVREL_ENGINE_CHECK(alive(e), "observer on entity {}, which is not alive", e);
    add_entity_observer(e, detail::make_observer(std::forward<F>(observer)));
}

template <class E>
void World::trigger(E event) {
    const uint32_t id = event_id<E>();
    if (!has_observers(id)) return;
    // The observers share one event object through this pointer, so a change made by one is seen
    // by the next.
    TriggerData t{&event, Entity::null(), Entity::null(), false};
    run_observers(id, t);
}

// Climbs from the target while each entity is alive; a dead target runs nothing. For a bubbling
// event on C, child of B, child of A, t.target is C, then B, then A.
template <class E>
void World::trigger(Entity target, E event) {
    const uint32_t id = event_id<E>();
    TriggerData t{&event, target, target, event_bubbles<E>()};
    Entity current = target;
    while (alive(current)) {
        t.target = current;
        if (has_observers(id)) run_observers(id, t);
        if (!event_bubbles<E>() || !t.propagate) break;
        // Looked up after the observers ran: if they despawned this entity or took away its
        // ChildOf, the climb ends here.
        const ChildOf* up = get<ChildOf>(current);
        if (!up) break;
        current = up->parent;
    }
}

template <class F>
void World::run_as(SystemState& state, F&& body) {
    // Runs can nest, so the outer frame is kept and put back. If the outer run has tick 7, a run
    // inside it takes 8, and afterwards the outer writes are stamped 7 again.
    const RunFrame saved = frame_;
    const Tick now = tick_++;
    frame_ = {state.last_run, now, true};
    {
        SystemCtx ctx(*this, state, now);
        body(ctx);
    }
    state.last_run = now;
    frame_ = saved;
    // Comes after the frame is restored and last_run is set, so what the commands write is later
    // than last_run and this state sees it as changed on its next run.
    apply_commands(state.commands);
}

// The spawner lives on this stack frame, so `fn` must not keep a reference to it after returning.
template <class F>
EntityWorldMut& EntityWorldMut::with_children(F&& fn) {
    ChildSpawner spawner(*world_, entity_);
    fn(spawner);
    return *this;
}

}  // namespace dunavrel_engine
