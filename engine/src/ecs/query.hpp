// Queries: iteration over the entities that hold a set of components, with filters.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine {

namespace detail {
// `const T` in a query gives `const T&`; `T` gives `Mut<T>`.
template <class T>
struct Fetch {
    using Value = std::remove_const_t<T>;
    using Storage = ComponentStorage<Value>;
    using Item = std::conditional_t<std::is_const_v<T>, const Value&, Mut<Value>>;
};

// A few storages that a filter names; queries never need many.
struct FilterList {
    std::array<const StorageBase*, 6> items{};
    uint8_t count = 0;
    void add(const StorageBase* s) {
        DUNAVREL_ENGINE_CHECK(count < items.size(), "too many filters of one kind on a query");
        items[count++] = s;
    }
};
}  // namespace detail

// What `single()` found: it tests false when no entity or several matched. `*found` is the
// whole item, entity first (`std::get<1>(*found)` is the first component); structured bindings
// give the components alone:
//     auto [camera, projection] = ctx.single<const Camera, Projection>();
// Binding an empty result aborts, so test it first wherever a miss is possible.
template <class... Ts>
class Single {
  public:
    using Item = std::tuple<Entity, typename detail::Fetch<Ts>::Item...>;

    Single() = default;
    explicit Single(Item item) : item_(std::move(item)) {}

    explicit operator bool() const { return item_.has_value(); }
    bool has_value() const { return item_.has_value(); }
    Item& operator*() { return *item_; }
    const Item& operator*() const { return *item_; }
    Item* operator->() { return &*item_; }
    const Item* operator->() const { return &*item_; }
    Entity entity() const { return std::get<0>(checked()); }

    // The tuple protocol behind structured bindings: element I is the component I.
    template <size_t I>
    std::tuple_element_t<I + 1, Item>& get() & {
        return std::get<I + 1>(checked());
    }
    template <size_t I>
    const std::tuple_element_t<I + 1, Item>& get() const& {
        return std::get<I + 1>(checked());
    }
    template <size_t I>
    std::tuple_element_t<I + 1, Item> get() && {
        return std::get<I + 1>(std::move(checked()));
    }

  private:
    Item& checked() {
        DUNAVREL_ENGINE_CHECK(item_.has_value(), "single: no entity or several match the query");
        return *item_;
    }
    const Item& checked() const {
        DUNAVREL_ENGINE_CHECK(item_.has_value(), "single: no entity or several match the query");
        return *item_;
    }

    std::optional<Item> item_;
};

// Entities holding every T, in the dense order of the smallest set the query requires (its
// components and its with/added/changed filters). That order is deterministic for a given
// history of the world but carries no meaning: sort where order shows. `added<T>()` and
// `changed<T>()` compare with the last run of the running system (0 outside systems).
// While it iterates, components may be written through `Mut`, but nothing may be spawned,
// inserted, removed or despawned except through commands.
template <class... Ts>
class Query {
    // Declared first: the iterator below holds slots by value.
    using Index = std::index_sequence_for<Ts...>;
    using Slots = std::array<uint32_t, sizeof...(Ts)>;

  public:
    using Item = std::tuple<Entity, typename detail::Fetch<Ts>::Item...>;

    explicit Query(World& world)
        : world_(&world),
          storages_(world.storage<std::remove_const_t<Ts>>()...),
          last_run_(world.last_run()),
          now_(world.change_tick()) {
        missing_ = std::apply([](auto*... s) { return ((s == nullptr) || ...); }, storages_);
    }

    template <class T>
    Query& with() & {
        require(with_, world_->storage<T>());
        return *this;
    }
    template <class T>
    Query with() && {
        require(with_, world_->storage<T>());
        return std::move(*this);
    }
    template <class T>
    Query& without() & {
        if (const StorageBase* s = world_->storage<T>()) without_.add(s);
        return *this;
    }
    template <class T>
    Query without() && {
        if (const StorageBase* s = world_->storage<T>()) without_.add(s);
        return std::move(*this);
    }
    template <class T>
    Query& added() & {
        require(added_, world_->storage<T>());
        return *this;
    }
    template <class T>
    Query added() && {
        require(added_, world_->storage<T>());
        return std::move(*this);
    }
    template <class T>
    Query& changed() & {
        require(changed_, world_->storage<T>());
        return *this;
    }
    template <class T>
    Query changed() && {
        require(changed_, world_->storage<T>());
        return std::move(*this);
    }

    // Calls fn(Entity, items...) or fn(items...) for every match.
    template <class F>
    void each(F&& fn) {
        if (missing_) return;
        Guard guard(world_);
        const StorageBase* driver = pick_driver();
        if (!has_filters()) {
            // The usual case gets a loop in which the driving component is known at compile time.
            const size_t index = component_index(driver);
            if (index < sizeof...(Ts)) return each_driven<0>(index, fn);
        }
        const auto entities = driver->entities();
        const size_t n = entities.size();
        Slots slots;
        for (size_t d = 0; d < n; ++d) {
            const Entity e = entities[d];
            if (!resolve(e, static_cast<uint32_t>(d), driver, slots)) continue;
            call(fn, e, slots, Index{});
        }
    }

    class Sentinel {};
    // Move-only: it holds the world's iteration guard until the loop ends.
    class Iterator {
      public:
        Iterator(Query* q, const StorageBase* driver) : q_(q), driver_(driver) {
            if (!driver_) return;
            Query::enter(q_->world_);
            entities_ = driver_->entities();
            n_ = entities_.size();
            if (!q_->has_filters()) direct_ = q_->component_index(driver_);
            settle();
        }
        Iterator(Iterator&& o) noexcept
            : q_(o.q_),
              driver_(o.driver_),
              entities_(o.entities_),
              d_(o.d_),
              n_(o.n_),
              direct_(o.direct_),
              slots_(o.slots_) {
            o.driver_ = nullptr;
        }
        Iterator(const Iterator&) = delete;
        Iterator& operator=(const Iterator&) = delete;
        ~Iterator() {
            if (driver_) Query::leave(q_->world_);
        }
        Item operator*() const { return q_->item(entities_[d_], slots_, Index{}); }
        Iterator& operator++() {
            ++d_;
            settle();
            return *this;
        }
        friend bool operator==(const Iterator& it, Sentinel) {
            return !it.driver_ || it.d_ >= it.n_;
        }

      private:
        void settle() {
            if (direct_ < sizeof...(Ts)) {
                while (d_ < n_ && !q_->resolve_components(entities_[d_], static_cast<uint32_t>(d_),
                                                          direct_, slots_, Index{}))
                    ++d_;
                return;
            }
            while (d_ < n_ &&
                   !q_->resolve(entities_[d_], static_cast<uint32_t>(d_), driver_, slots_))
                ++d_;
        }
        Query* q_;
        const StorageBase* driver_;
        std::span<const Entity> entities_;
        size_t d_ = 0;
        size_t n_ = 0;
        size_t direct_ = sizeof...(Ts);  // the driver's index among Ts, when no filter is set
        Slots slots_{};
    };

    Iterator begin() { return Iterator(this, missing_ ? nullptr : pick_driver()); }
    Sentinel end() { return {}; }

    // The one match; empty when none or several match.
    Single<Ts...> single() {
        std::optional<Item> found;
        bool several = false;
        each_entity([&](Entity e, const Slots& slots) {
            if (found) several = true;
            if (!found) found.emplace(item(e, slots, Index{}));
        });
        if (several || !found) return {};
        return Single<Ts...>(std::move(*found));
    }

    // The items of `e` when it matches.
    std::optional<Item> get(Entity e) {
        if (missing_ || !world_->alive(e)) return std::nullopt;
        Slots slots;
        if (!resolve(e, NO_SLOT, nullptr, slots)) return std::nullopt;
        return item(e, slots, Index{});
    }
    bool contains(Entity e) { return get(e).has_value(); }

    size_t count() {
        size_t n = 0;
        each_entity([&](Entity, const Slots&) { ++n; });
        return n;
    }
    bool empty() { return count() == 0; }

  private:
    static void enter(World* w) { ++w->iterating_; }
    static void leave(World* w) { --w->iterating_; }
    struct Guard {
        explicit Guard(World* w) : world(w) { enter(w); }
        ~Guard() { leave(world); }
        World* world;
    };

    void require(detail::FilterList& list, const StorageBase* s) {
        if (!s)
            missing_ = true;
        else
            list.add(s);
    }

    const StorageBase* pick_driver() const {
        const StorageBase* best = nullptr;
        const auto consider = [&](const StorageBase* s) {
            if (!best || s->size() < best->size()) best = s;
        };
        std::apply([&](auto*... s) { (consider(s), ...); }, storages_);
        for (uint8_t i = 0; i < with_.count; ++i) consider(with_.items[i]);
        for (uint8_t i = 0; i < added_.count; ++i) consider(added_.items[i]);
        for (uint8_t i = 0; i < changed_.count; ++i) consider(changed_.items[i]);
        return best;
    }

    // Index of `s` among the component storages; sizeof...(Ts) when it is a filter's.
    size_t component_index(const StorageBase* s) const {
        size_t index = 0;
        const bool found = std::apply(
            [&](auto*... c) { return ((c == s || (++index, false)) || ...); }, storages_);
        return found ? index : sizeof...(Ts);
    }

    template <size_t... I>
    bool resolve_components(Entity e, uint32_t d, size_t driver, Slots& slots,
                            std::index_sequence<I...>) const {
        return (
            ((slots[I] = I == driver ? d : std::get<I>(storages_)->slot_of(e.index)) != NO_SLOT) &&
            ...);
    }

    bool has_filters() const {
        return (with_.count | without_.count | added_.count | changed_.count) != 0;
    }

    template <size_t D, class F>
    void each_driven(size_t driver, F& fn) {
        if constexpr (D + 1 < sizeof...(Ts)) {
            if (driver != D) return each_driven<D + 1>(driver, fn);
        }
        const auto entities = std::get<D>(storages_)->entities();
        const size_t n = entities.size();
        for (size_t d = 0; d < n; ++d) {
            const Entity e = entities[d];
            Slots slots;
            if (find_slots<D>(e, static_cast<uint32_t>(d), slots, Index{}))
                call(fn, e, slots, Index{});
        }
    }

    template <size_t D, size_t... I>
    bool find_slots(Entity e, uint32_t d, Slots& slots, std::index_sequence<I...>) const {
        const auto one = [&]<size_t J>(std::integral_constant<size_t, J>) {
            if constexpr (J == D) {
                slots[J] = d;
                return true;
            } else {
                slots[J] = std::get<J>(storages_)->slot_of(e.index);
                return slots[J] != NO_SLOT;
            }
        };
        return (one(std::integral_constant<size_t, I>{}) && ...);
    }

    template <class F>
    void each_entity(F&& fn) {
        if (missing_) return;
        Guard guard(world_);
        const StorageBase* driver = pick_driver();
        const auto entities = driver->entities();
        Slots slots;
        for (size_t d = 0; d < entities.size(); ++d)
            if (resolve(entities[d], static_cast<uint32_t>(d), driver, slots))
                fn(entities[d], slots);
    }

    // Finds e's slot in every component storage and applies the filters. `driver_slot` is e's
    // slot in `driver`, which then needs no lookup.
    bool resolve(Entity e, uint32_t driver_slot, const StorageBase* driver, Slots& slots) const {
        bool ok = true;
        size_t i = 0;
        const auto find = [&](const StorageBase* s) {
            uint32_t slot = s == driver ? driver_slot : s->slot_of(e.index);
            if (slot == NO_SLOT || (driver == nullptr && s->entities()[slot] != e)) ok = false;
            slots[i++] = slot;
        };
        std::apply([&](auto*... s) { ((ok ? find(s) : void()), ...); }, storages_);
        if (!ok) return false;
        if (!has_filters()) return true;
        for (uint8_t k = 0; k < with_.count; ++k)
            if (with_.items[k]->slot_of(e.index) == NO_SLOT) return false;
        for (uint8_t k = 0; k < without_.count; ++k)
            if (without_.items[k]->slot_of(e.index) != NO_SLOT) return false;
        for (uint8_t k = 0; k < added_.count; ++k) {
            const uint32_t slot = added_.items[k]->slot_of(e.index);
            if (slot == NO_SLOT || added_.items[k]->ticks_at(slot).added <= last_run_) return false;
        }
        for (uint8_t k = 0; k < changed_.count; ++k) {
            const uint32_t slot = changed_.items[k]->slot_of(e.index);
            if (slot == NO_SLOT || changed_.items[k]->ticks_at(slot).changed <= last_run_)
                return false;
        }
        return true;
    }

    template <size_t I>
    auto fetch(const Slots& slots) const -> std::tuple_element_t<I + 1, Item> {
        using T = std::tuple_element_t<I, std::tuple<Ts...>>;
        auto* s = std::get<I>(storages_);
        if constexpr (std::is_const_v<T>) {
            return s->value_at(slots[I]);
        } else {
            return Mut<std::remove_const_t<T>>(&s->value_at(slots[I]),
                                               &s->ticks_at(slots[I]).changed, now_);
        }
    }

    template <size_t... I>
    Item item(Entity e, const Slots& slots, std::index_sequence<I...>) const {
        return Item(e, fetch<I>(slots)...);
    }

    template <class F, size_t... I>
    void call(F& fn, Entity e, const Slots& slots, std::index_sequence<I...>) const {
        if constexpr (std::is_invocable_v<F&, Entity, typename detail::Fetch<Ts>::Item...>)
            fn(e, fetch<I>(slots)...);
        else
            fn(fetch<I>(slots)...);
    }

    World* world_;
    std::tuple<typename detail::Fetch<Ts>::Storage*...> storages_;
    detail::FilterList with_;
    detail::FilterList without_;
    detail::FilterList added_;
    detail::FilterList changed_;
    Tick last_run_;
    Tick now_;
    bool missing_ = false;
};

template <class... Ts>
Query<Ts...> World::query() {
    static_assert(sizeof...(Ts) > 0, "a query names at least one component");
    return Query<Ts...>(*this);
}

}  // namespace dunavrel_engine

// Structured bindings over `Single`.
namespace std {
template <class... Ts>
struct tuple_size<dunavrel_engine::Single<Ts...>> : integral_constant<size_t, sizeof...(Ts)> {};
template <size_t I, class... Ts>
struct tuple_element<I, dunavrel_engine::Single<Ts...>> {
    using type = tuple_element_t<I + 1, typename dunavrel_engine::Single<Ts...>::Item>;
};
}  // namespace std
