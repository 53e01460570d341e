// World operations that need no type: despawn, hierarchy upkeep, observers, one-shot systems.
#include "engine/src/ecs/world.hpp"

#include <algorithm>
#include <bit>

#include "engine/src/ecs/log.hpp"

namespace dunavrel_engine {

namespace {
const std::shared_ptr<spdlog::logger>& log() {
    static const auto logger_ = logger("dunavrel_engine::ecs");
    return logger_;
}
// Lifecycle events carry no data; their triggers point here.
struct NoData {};
NoData no_data;
}  // namespace

World::World() : entity_observers_(UINT32_MAX, "entity observers") {}

World::~World() = default;

EntityWorldMut World::spawn() {
    check_not_iterating("spawn");
    return EntityWorldMut(*this, entities_.allocate());
}

EntityWorldMut World::entity(Entity e) {
    DUNAVREL_ENGINE_CHECK(alive(e), "entity {} is not alive", e);
    return EntityWorldMut(*this, e);
}

void World::install_storage(uint32_t id, std::unique_ptr<StorageBase> storage) {
    if (id >= storages_.size()) storages_.resize(id + 1);
    storages_[id] = std::move(storage);
    storages_[id]->keep_masks(&masks_);
}

// The OnRemove observers of a despawned entity's components run while every component is still
// there: its own observers first, then the global ones, each in registration order, whatever
// the component types (their ids depend on which was used first in the process). An observer
// that removes one of those components delivers that component's remaining observers at once;
// components that the observers insert get a round of their own.
struct World::RemovalRound {
    struct Due {
        std::shared_ptr<Observer> observer;
        const StorageBase* storage;
        bool global;
        bool ran;
    };
    Entity entity;
    std::vector<const StorageBase*> storages;  // every one whose removal this despawn delivers
    std::vector<Due> due;                      // this round's observers, in running order
    bool covers(const StorageBase* s) const {
        return std::find(storages.begin(), storages.end(), s) != storages.end();
    }
};

bool World::despawn(Entity e) {
    if (!alive(e)) return false;
    check_not_iterating("despawn");
    // Nothing hears it go (no despawn observer, none of the removal of anything the tree holds,
    // none of a parent's losing its children): the tree goes in one walk.
    if (!has_observers(event_id<OnDespawn>()) && !children_removal_heard() && !removal_heard(e)) {
        despawn_unheard(e, true);
        return true;
    }
    fire(event_id<OnDespawn>(), e);
    if (!alive(e)) return true;  // an observer despawned it already
    if (const Children* children = get<Children>(e)) {
        // A copy: each child's despawn takes it out of the list. Index loop: the children's own
        // despawns use the list beyond this range.
        const size_t first = despawning_.size();
        despawning_.insert(despawning_.end(), children->entities.begin(), children->entities.end());
        const size_t last = despawning_.size();
        for (size_t i = first; i < last; ++i) despawn(despawning_[i]);
        despawning_.resize(first);
    }
    if (!alive(e)) return true;  // a child's observer despawned it
    // The storages holding `e` are looked up once; only a component added meanwhile (by an
    // observer or a hook, on any entity) sends the search round again.
    const size_t start = held_.size();
    uint64_t seen = additions_;
    const bool observed = gather_held(e, start);
    const auto done = [&] {
        held_.resize(start);
        return true;
    };
    if (observed) run_removal_observers(e, start);
    if (!alive(e)) return done();
    if (additions_ != seen) {
        seen = additions_;
        gather_held(e, start);
    }
    // Hooks first, so that what they trigger (a parent's Children going) still sees `e` whole.
    // Index loops: a nested despawn uses the list beyond this range.
    for (size_t i = start; i < held_.size(); ++i) {
        StorageBase& s = *held_[i];
        if (s.before_remove_hook && s.contains(e)) s.before_remove_hook(*this, e);
    }
    if (!alive(e)) return done();
    if (additions_ != seen) gather_held(e, start);
    for (size_t i = start; i < held_.size(); ++i)
        if (held_[i]->contains(e)) held_[i]->erase(e);
    free_entity(e);
    return done();
}

void World::free_entity(Entity e) {
    if (entity_observers_.contains(e)) {
        for (const auto& o : entity_observers_.value_at(entity_observers_.slot_of(e.index)).list)
            --observer_counts_[o->event];
        entity_observers_.erase(e);
    }
    entities_.free(e);
}

void World::remove_component(StorageBase& s, Entity e) {
    if (removal_round_ != nullptr && removal_round_->entity == e && removal_round_->covers(&s))
        deliver_removal(*removal_round_, &s);
    else
        fire(s.on_remove_event, e);
    // The observers may have removed it themselves.
    if (!alive(e) || !s.contains(e)) return;
    if (s.before_remove_hook) s.before_remove_hook(*this, e);
    s.erase(e);
}

// Puts the storages holding `e` after `start` in `held_`, in storage order; true when the
// removal of one of them is observed.
namespace {

// Calls `f` with each storage that holds the entity at `index`, by component id.
template <class F>
void each_held(const ComponentMasks& masks,
               const std::vector<std::unique_ptr<StorageBase>>& storages, uint32_t index, F f) {
    for (size_t w = 0; w < masks.words(); ++w)
        for (uint64_t bits = masks.word(w, index); bits != 0; bits &= bits - 1)
            f(storages[w * 64 + static_cast<size_t>(std::countr_zero(bits))].get());
}

}  // namespace

bool World::children_removal_heard() const {
    const ComponentStorage<Children>* s = storage<Children>();
    return s != nullptr && has_observers(s->on_remove_event);
}

bool World::removal_heard(Entity e) const {
    bool heard = false;
    each_held(masks_, storages_, e.index,
              [&](const StorageBase* s) { heard = heard || has_observers(s->on_remove_event); });
    if (heard) return true;
    if (const Children* children = get<Children>(e))
        for (const Entity child : *children)
            if (alive(child) && removal_heard(child)) return true;
    return false;
}

// What the despawn above does when nobody hears it, in the same order, so that every storage
// ends in the same order: the children first, each whole, then the entity's components by id.
// Only the root leaves a parent that stays, so only its link is undone. A parent's Children
// goes first: one child at a time, the last child's leaving took it before anything else of its
// parent went.
void World::despawn_unheard(Entity e, bool root) {
    if (const Children* children = get<Children>(e)) {
        // A copy: erasing the children's own lists moves the values of that storage.
        const size_t first = despawning_.size();
        despawning_.insert(despawning_.end(), children->entities.begin(), children->entities.end());
        const size_t last = despawning_.size();
        for (size_t i = first; i < last; ++i)
            if (alive(despawning_[i])) despawn_unheard(despawning_[i], false);
        despawning_.resize(first);
        storage<Children>()->erase(e);
    }
    if (root)
        if (ComponentStorage<ChildOf>* links = storage<ChildOf>(); links && links->contains(e))
            links->before_remove_hook(*this, e);
    each_held(masks_, storages_, e.index, [&](StorageBase* s) { s->erase(e); });
    free_entity(e);
}

bool World::gather_held(Entity e, size_t start) {
    held_.resize(start);
    bool observed = false;
    each_held(masks_, storages_, e.index, [&](StorageBase* s) {
        held_.push_back(s);
        observed = observed || has_observers(s->on_remove_event);
    });
    return observed;
}

// `held_` from `start` lists the storages holding `e` now.
void World::run_removal_observers(Entity e, size_t start) {
    RemovalRound round{e, {}, {}};
    RemovalRound* const outer = removal_round_;
    removal_round_ = &round;
    const auto consider = [&](const StorageBase* s) {
        if (!s->contains(e) || round.covers(s)) return;
        round.storages.push_back(s);
        const uint32_t event = s->on_remove_event;
        if (!has_observers(event)) return;
        if (entity_observers_.contains(e)) {
            const uint32_t slot = entity_observers_.slot_of(e.index);
            for (const auto& o : entity_observers_.value_at(slot).list)
                if (o->event == event) round.due.push_back({o, s, false, false});
        }
        if (event < global_observers_.size())
            for (const auto& o : global_observers_[event]) round.due.push_back({o, s, true, false});
    };
    for (bool first = true;; first = false) {
        round.due.clear();
        const uint64_t scanned = additions_;
        if (first)
            for (size_t i = start; i < held_.size(); ++i) consider(held_[i]);
        else
            // What the observers added: every storage holding `e` now, by component id.
            each_held(masks_, storages_, e.index, consider);
        if (round.due.empty()) break;
        std::sort(round.due.begin(), round.due.end(), [](const auto& a, const auto& b) {
            if (a.global != b.global) return b.global;
            return a.observer->order < b.observer->order;
        });
        deliver_removal(round, nullptr);
        // With nothing added anywhere, no storage can hold `e` that this round did not cover.
        if (additions_ == scanned || !alive(e)) break;
    }
    removal_round_ = outer;
}

// Runs the observers of the round not run yet (of one storage, or of all when `only` is null).
void World::deliver_removal(RemovalRound& round, const StorageBase* only) {
    // Index loop: a nested delivery marks entries as it goes; the list itself does not grow.
    for (size_t i = 0; i < round.due.size(); ++i) {
        RemovalRound::Due& d = round.due[i];
        if (d.ran || (only != nullptr && d.storage != only)) continue;
        d.ran = true;
        if (!alive(round.entity) || !d.storage->contains(round.entity)) continue;
        TriggerData t{&no_data, round.entity, round.entity, false};
        const std::shared_ptr<Observer> o = d.observer;
        run_as(o->state, [&](SystemCtx& ctx) { o->run(t, ctx); });
    }
}

bool World::accept_parent(Entity child, Entity parent) const {
    if (!alive(parent)) {
        log()->warn("ChildOf on {}: parent {} is not alive; not attached", child, parent);
        return false;
    }
    // Nothing hangs under a child without children, so it is no ancestor of anything.
    if (child != parent && !has<Children>(child)) return true;
    for (Entity up = parent;;) {
        if (up == child) {
            log()->warn("ChildOf on {}: {} is its own descendant; not attached", child, parent);
            return false;
        }
        const ChildOf* link = get<ChildOf>(up);
        if (!link) return true;
        up = link->parent;
    }
}

void World::attach_to_parent(World& world, Entity child) {
    const Entity parent = world.get<ChildOf>(child)->parent;
    if (Mut<Children> children = world.get_mut<Children>(parent)) {
        children->entities.push_back(child);
        return;
    }
    world.insert(parent, Children{{child}});
}

void World::detach_from_parent(World& world, Entity child) {
    const Entity parent = world.get<ChildOf>(child)->parent;
    Mut<Children> children = world.get_mut<Children>(parent);
    if (!children) return;
    // A child is listed once; a despawning parent loses its children from the front.
    auto& list = children->entities;
    const auto at = std::find(list.begin(), list.end(), child);
    if (at != list.end()) list.erase(at);
    if (list.empty()) world.remove<Children>(parent);
}

void World::fire(uint32_t event, Entity target) {
    if (!has_observers(event)) return;
    TriggerData t{&no_data, target, target, false};
    run_observers(event, t);
}

void World::run_observers(uint32_t event, TriggerData& trigger) {
    if (!trigger.target.is_null() && entity_observers_.contains(trigger.target)) {
        // A snapshot: an observer may despawn its own entity or add observers to it.
        std::vector<std::shared_ptr<Observer>> matching;
        const uint32_t slot = entity_observers_.slot_of(trigger.target.index);
        for (const auto& o : entity_observers_.value_at(slot).list)
            if (o->event == event) matching.push_back(o);
        for (const auto& o : matching)
            run_as(o->state, [&](SystemCtx& ctx) { o->run(trigger, ctx); });
    }
    if (event >= global_observers_.size()) return;
    // Observers added while these run wait for the next trigger.
    const size_t n = global_observers_[event].size();
    for (size_t i = 0; i < n; ++i) {
        const std::shared_ptr<Observer> o = global_observers_[event][i];
        run_as(o->state, [&](SystemCtx& ctx) { o->run(trigger, ctx); });
    }
}

void World::add_global_observer(std::shared_ptr<Observer> observer) {
    const uint32_t event = observer->event;
    if (event >= global_observers_.size()) global_observers_.resize(event + 1);
    if (event >= observer_counts_.size()) observer_counts_.resize(event + 1, 0);
    observer->order = observers_added_++;
    global_observers_[event].push_back(std::move(observer));
    ++observer_counts_[event];
}

void World::add_entity_observer(Entity e, std::shared_ptr<Observer> observer) {
    const uint32_t event = observer->event;
    if (event >= observer_counts_.size()) observer_counts_.resize(event + 1, 0);
    ++observer_counts_[event];
    observer->order = observers_added_++;
    if (!entity_observers_.contains(e)) entity_observers_.put(e, EntityObservers{}, 0);
    entity_observers_.value_at(entity_observers_.slot_of(e.index))
        .list.push_back(std::move(observer));
}

void World::update_messages() {
    for (MessageStoreBase* store : message_order_) store->update();
}

SystemId World::register_system(SystemFn fn, std::string_view name) {
    systems_.push_back(std::make_unique<RegisteredSystem>(fn, std::string(name)));
    return SystemId{static_cast<uint32_t>(systems_.size() - 1)};
}

SystemId World::cached_system(SystemFn fn, std::string_view name) {
    for (const auto& [f, id] : cached_)
        if (f == fn) return id;
    const SystemId id = register_system(fn, name);
    cached_.emplace_back(fn, id);
    return id;
}

std::expected<void, RunSystemError> World::run_system(SystemId id) {
    if (id.index >= systems_.size()) return std::unexpected(RunSystemError::NotFound);
    RegisteredSystem& s = *systems_[id.index];
    if (s.state.running) {
        log()->warn("one-shot system {} asked to run inside its own run; skipped", s.state.name);
        return std::unexpected(RunSystemError::AlreadyRunning);
    }
    s.state.running = true;
    run_as(s.state, [&](SystemCtx& ctx) { s.fn(ctx); });
    s.state.running = false;
    return {};
}

Commands World::commands() {
    return Commands(*this, queue_);
}

Commands SystemCtx::commands() {
    return Commands(*world_, state_->commands);
}

void World::flush() {
    apply_commands(queue_);
}

void World::apply_commands(CommandQueue& queue) {
    if (queue.empty()) return;
    const RunFrame saved = frame_;
    const Tick now = tick_++;
    frame_ = {now, now, true};
    queue.apply(*this);
    frame_ = saved;
}

namespace detail {
void log_dead_target(std::string_view what, Entity e) {
    log()->debug("command {} skipped: entity {} is not alive", what, e);
}
}  // namespace detail

}  // namespace dunavrel_engine
