// A queue of type-erased deferred operations on the world, kept in reusable memory blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace dunavrel_engine {

class World;

// Each command is a callable `void(World&)` moved into a bump arena whose blocks never move
// (so non-relocatable captures such as std::string stay valid). Applying runs the commands in
// the order they were pushed, including those pushed while applying, then reuses the memory.
class CommandQueue {
  public:
    CommandQueue() = default;
    ~CommandQueue();
    CommandQueue(const CommandQueue&) = delete;
    CommandQueue& operator=(const CommandQueue&) = delete;

    template <class F>
    void push(F&& fn) {
        using Fn = std::decay_t<F>;
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "over-aligned command");
        void* memory = allocate(sizeof(Fn));
        new (memory) Fn(std::forward<F>(fn));
        entries_.push_back({memory, [](void* p, World& w) { (*static_cast<Fn*>(p))(w); },
                            [](void* p) { static_cast<Fn*>(p)->~Fn(); }});
    }

    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // Runs every queued command in order. A nested call while applying returns at once: the
    // outer call picks up what was pushed.
    void apply(World& world);

  private:
    struct Entry {
        void* object;
        void (*run)(void*, World&);
        void (*destroy)(void*);
    };
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        size_t size;
    };

    void* allocate(size_t bytes);
    void reset();

    std::vector<Entry> entries_;
    std::vector<Block> blocks_;
    size_t block_ = 0;  // block being filled
    size_t used_ = 0;   // bytes used in it
    bool applying_ = false;
};

}  // namespace dunavrel_engine
