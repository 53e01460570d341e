// Asset stores: values of one type addressed by generation-checked handles, with a version
// that changes whenever the value is taken for writing (the renderer re-uploads on change).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

// A resource holding every asset of type T. Removing an asset makes its handles stale; a later
// asset in the same slot gets a new generation.
template <class T>
class Assets {
  public:
    Handle<T> add(T value) {
        uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.value.emplace(std::move(value));
        slot.version = next_version_++;
        ++count_;
        return {index, slot.generation};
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

    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    uint64_t next_version_ = 1;
    size_t count_ = 0;
};

}  // namespace dunavrel_engine::render
