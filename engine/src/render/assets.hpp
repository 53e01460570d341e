// Asset stores: values of one type addressed by generation-checked handles, with a version
// that changes whenever the value is taken for writing (the renderer re-uploads on change).
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dunavrel_engine::render {

template <class T>
struct Handle {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;

    constexpr bool is_null() const { return index == UINT32_MAX; }
    friend constexpr bool operator==(const Handle&, const Handle&) = default;
};

// The fresh slot numbers of one store, shared with its handle providers.
struct SlotCounter {
    std::mutex mutex;
    uint32_t next = 0;
    uint32_t take() {
        const std::lock_guard lock(mutex);
        return next++;
    }
    uint32_t peek() {
        const std::lock_guard lock(mutex);
        return next;
    }
};

// Hands out handles of a store from any thread without touching it: each handle is valid at once
// and names nothing until the store's `insert_at` fills it.
template <class T>
class HandleProvider {
  public:
    explicit HandleProvider(std::shared_ptr<SlotCounter> counter) : counter_(std::move(counter)) {}
    Handle<T> reserve() const { return {counter_->take(), 0}; }

  private:
    std::shared_ptr<SlotCounter> counter_;
};

// A resource holding every asset of type T. Removing an asset makes its handles stale; a later
// asset in the same slot gets a new generation.
template <class T>
class Assets {
  public:
    Assets() = default;
    // A copy hands out its own slot numbers from where the original stood.
    Assets(const Assets& other)
        : slots_(other.slots_),
          free_(other.free_),
          next_version_(other.next_version_),
          count_(other.count_) {
        counter_->next = other.counter_->peek();
    }
    Assets& operator=(const Assets& other) {
        if (this != &other) *this = Assets(other);
        return *this;
    }
    // A store moved from starts over with slot numbers of its own.
    Assets(Assets&& other)
        : counter_(std::exchange(other.counter_, std::make_shared<SlotCounter>())),
          slots_(std::move(other.slots_)),
          free_(std::move(other.free_)),
          next_version_(other.next_version_),
          count_(other.count_) {}
    Assets& operator=(Assets&& other) {
        counter_ = std::exchange(other.counter_, std::make_shared<SlotCounter>());
        slots_ = std::move(other.slots_);
        free_ = std::move(other.free_);
        next_version_ = other.next_version_;
        count_ = other.count_;
        return *this;
    }

    Handle<T> add(T value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = counter_->take();
            grow_to(index);
        }
        Slot& slot = slots_[index];
        slot.value.emplace(std::move(value));
        slot.version = next_version_++;
        ++count_;
        return {index, slot.generation};
    }

    // A handle valid at once that names nothing until `insert_at` fills it.
    Handle<T> reserve() { return provider().reserve(); }
    // Reserves handles of this store from anywhere, even while the store itself is busy.
    HandleProvider<T> provider() const { return HandleProvider<T>(counter_); }

    // Stores the value under a reserved (or live) handle, replacing what it held. Refused with a
    // reason when the store never handed the handle out or its slot has moved on since.
    std::expected<void, std::string> insert_at(Handle<T> h, T value) {
        if (h.is_null() || h.index >= counter_->peek())
            return std::unexpected("handle " + std::to_string(h.index) + " was never handed out");
        grow_to(h.index);
        Slot& slot = slots_[h.index];
        if (slot.generation != h.generation)
            return std::unexpected("handle " + std::to_string(h.index) + " of generation " +
                                   std::to_string(h.generation) + " is stale (the slot is at " +
                                   std::to_string(slot.generation) + ")");
        if (!slot.value) ++count_;
        slot.value.emplace(std::move(value));
        slot.version = next_version_++;
        return {};
    }

    const T* get(Handle<T> h) const {
        const Slot* s = find(h);
        return s != nullptr ? &*s->value : nullptr;
    }
    // Write access; marks the asset modified (null when the handle is stale).
    T* get_mut(Handle<T> h) {
        Slot* s = find_mut(h);
        if (s == nullptr) return nullptr;
        s->version = next_version_++;
        return &*s->value;
    }
    // Write access that does not mark the asset modified.
    T* get_mut_untracked(Handle<T> h) {
        Slot* s = find_mut(h);
        return s != nullptr ? &*s->value : nullptr;
    }
    bool contains(Handle<T> h) const { return find(h) != nullptr; }

    bool remove(Handle<T> h) {
        Slot* s = find_mut(h);
        if (s == nullptr) return false;
        s->value.reset();
        ++s->generation;
        ++next_version_;
        free_.push_back(h.index);
        --count_;
        return true;
    }

    // Changes whenever the asset is added or taken by `get_mut`; 0 for a stale handle.
    uint64_t version(Handle<T> h) const {
        const Slot* s = find(h);
        return s != nullptr ? s->version : 0;
    }

    // Grows with every add, `get_mut` and removal: an equal count means an unchanged store.
    uint64_t changes() const { return next_version_; }

    size_t size() const { return count_; }
    // Slot count, for walking every asset with `handle_at`.
    size_t capacity() const { return slots_.size(); }
    // The live asset in slot `index`, or a null handle.
    Handle<T> handle_at(size_t index) const {
        const Slot& s = slots_[index];
        if (!s.value) return {};
        return {static_cast<uint32_t>(index), s.generation};
    }

  private:
    void grow_to(uint32_t index) {
        if (index >= slots_.size()) slots_.resize(static_cast<size_t>(index) + 1);
    }

    struct Slot {
        std::optional<T> value;
        uint32_t generation = 0;
        uint64_t version = 0;
    };

    const Slot* find(Handle<T> h) const {
        if (h.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[h.index];
        return s.value && s.generation == h.generation ? &s : nullptr;
    }
    Slot* find_mut(Handle<T> h) {
        return const_cast<Slot*>(static_cast<const Assets*>(this)->find(h));
    }

    std::shared_ptr<SlotCounter> counter_ = std::make_shared<SlotCounter>();
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    uint64_t next_version_ = 1;
    size_t count_ = 0;
};

}  // namespace dunavrel_engine::render
