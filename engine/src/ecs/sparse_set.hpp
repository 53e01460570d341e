// Component storage: one sparse set per component type (paged sparse array -> dense slots).
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/src/ecs/entity.hpp"
#include "engine/src/ecs/mut.hpp"

namespace dunavrel_engine {

class World;

inline constexpr uint32_t NO_SLOT = UINT32_MAX;

// Entity index -> dense slot, in pages of 4096 allocated on first use.
class SparseIndex {
  public:
    uint32_t find(uint32_t index) const {
        const uint32_t page = index >> PAGE_BITS;
        if (page >= pages_.size() || !pages_[page]) return NO_SLOT;
        return pages_[page][index & PAGE_MASK];
    }

    void set(uint32_t index, uint32_t slot) {
        const uint32_t page = index >> PAGE_BITS;
        if (page >= pages_.size()) pages_.resize(page + 1);
        if (!pages_[page]) {
            pages_[page] = std::make_unique<uint32_t[]>(PAGE_SIZE);
            std::fill_n(pages_[page].get(), PAGE_SIZE, NO_SLOT);
        }
        pages_[page][index & PAGE_MASK] = slot;
    }

    void clear(uint32_t index) { pages_[index >> PAGE_BITS][index & PAGE_MASK] = NO_SLOT; }

  private:
    static constexpr uint32_t PAGE_BITS = 12;
    static constexpr uint32_t PAGE_SIZE = 1u << PAGE_BITS;
    static constexpr uint32_t PAGE_MASK = PAGE_SIZE - 1;
    std::vector<std::unique_ptr<uint32_t[]>> pages_;
};

// Which components each entity index holds: one bit a component id, in words of 64 ids, each
// word a list by entity index. A despawn reads an entity's few words instead of asking every
// storage in turn.
class ComponentMasks {
  public:
    void set(uint32_t component, uint32_t index) {
        const uint32_t w = component >> 6;
        if (w >= words_.size()) words_.resize(w + 1);
        std::vector<uint64_t>& list = words_[w];
        if (index >= list.size()) list.resize(std::max<size_t>(index + 1, 2 * list.size()), 0);
        list[index] |= uint64_t{1} << (component & 63);
    }
    void clear(uint32_t component, uint32_t index) {
        words_[component >> 6][index] &= ~(uint64_t{1} << (component & 63));
    }
    size_t words() const { return words_.size(); }
    // The bits of components 64·w … 64·w+63 that `index` holds.
    uint64_t word(size_t w, uint32_t index) const {
        const std::vector<uint64_t>& list = words_[w];
        return index < list.size() ? list[index] : 0;
    }

  private:
    std::vector<std::vector<uint64_t>> words_;
};

// The untyped part of a storage: membership, dense entities and ticks. Values live in the typed
// subclass. Removal swaps the last slot into the hole, so dense order is insertion order only
// until the first removal.
class StorageBase {
  public:
    StorageBase(uint32_t component, std::string_view name) : component_(component), name_(name) {}
    virtual ~StorageBase() = default;
    StorageBase(const StorageBase&) = delete;
    StorageBase& operator=(const StorageBase&) = delete;

    uint32_t slot_of(uint32_t index) const { return sparse_.find(index); }
    bool contains(Entity e) const {
        const uint32_t slot = sparse_.find(e.index);
        return slot != NO_SLOT && entities_[slot] == e;
    }
    size_t size() const { return entities_.size(); }
    // How many components this storage has lost so far: a change of it tells a system that
    // something went away without observing each removal.
    uint64_t removals() const { return removals_; }
    std::span<const Entity> entities() const { return entities_; }
    const ComponentTicks& ticks_at(uint32_t slot) const { return ticks_[slot]; }
    ComponentTicks& ticks_at(uint32_t slot) { return ticks_[slot]; }

    uint32_t component() const { return component_; }
    std::string_view name() const { return name_; }

    // Swap-and-pop; `e` must be present.
    virtual void erase(Entity e) = 0;

    // Event ids of OnAdd<T>, OnInsert<T>, OnRemove<T>, and the world's built-in hooks (ChildOf).
    uint32_t on_add_event = 0;
    uint32_t on_insert_event = 0;
    uint32_t on_remove_event = 0;
    void (*after_insert_hook)(World&, Entity) = nullptr;
    void (*before_remove_hook)(World&, Entity) = nullptr;
    // Filled in after a new entry's add: the components that go with this one (defaults,
    // inserted only when absent), in the order they were asked for.
    std::vector<void (*)(World&, Entity)> companions;

    // The world's record of who holds what, kept in step with this storage from now on.
    void keep_masks(ComponentMasks* masks) {
        masks_ = masks;
        for (const Entity e : entities_) masks_->set(component_, e.index);
    }

  protected:
    uint32_t push_slot(Entity e, Tick now) {
        const auto slot = static_cast<uint32_t>(entities_.size());
        entities_.push_back(e);
        ticks_.push_back({now, now});
        sparse_.set(e.index, slot);
        if (masks_ != nullptr) masks_->set(component_, e.index);
        return slot;
    }
    // Moves the bookkeeping of the last slot into `slot`; returns the last slot.
    uint32_t pop_slot(uint32_t slot) {
        const auto last = static_cast<uint32_t>(entities_.size() - 1);
        const uint32_t index = entities_[slot].index;
        if (slot != last) {
            entities_[slot] = entities_[last];
            ticks_[slot] = ticks_[last];
            sparse_.set(entities_[slot].index, slot);
        }
        entities_.pop_back();
        ticks_.pop_back();
        sparse_.clear(index);
        if (masks_ != nullptr) masks_->clear(component_, index);
        ++removals_;
        return last;
    }

  private:
    SparseIndex sparse_;
    std::vector<Entity> entities_;
    std::vector<ComponentTicks> ticks_;
    uint32_t component_;
    std::string_view name_;
    uint64_t removals_ = 0;
    ComponentMasks* masks_ = nullptr;
};

template <class T>
class ComponentStorage final : public StorageBase {
  public:
    using StorageBase::StorageBase;

    T& value_at(uint32_t slot) { return values_[slot]; }
    const T& value_at(uint32_t slot) const { return values_[slot]; }

    // Adds or replaces; replacing keeps the added tick. Returns true when it added.
    bool put(Entity e, T&& value, Tick now) {
        const uint32_t slot = slot_of(e.index);
        if (slot != NO_SLOT) {
            values_[slot] = std::move(value);
            ticks_at(slot).changed = now;
            return false;
        }
        push_slot(e, now);
        values_.push_back(std::move(value));
        return true;
    }

    void erase(Entity e) override {
        const uint32_t slot = slot_of(e.index);
        const uint32_t last = pop_slot(slot);
        if (slot != last) values_[slot] = std::move(values_[last]);
        values_.pop_back();
    }

  private:
    std::vector<T> values_;
};

}  // namespace dunavrel_engine
