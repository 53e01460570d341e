// The arena and the apply loop of the command queue.
#include "engine/src/ecs/command_queue.hpp"

#include <algorithm>

namespace dunavrel_engine {

namespace {
constexpr size_t BLOCK_BYTES = 16 * 1024;
constexpr size_t ALIGN = alignof(std::max_align_t);
// Keeps every offset in a block a multiple of ALIGN: if that is 16, 20 bytes become 32.
constexpr size_t round_up(size_t n) {
    return (n + ALIGN - 1) / ALIGN * ALIGN;
}
}  // namespace

CommandQueue::~CommandQueue() {
    // Commands never applied are destroyed without running; freeing the byte blocks alone would
    // skip their destructors.
    for (const Entry& e : entries_) e.destroy(e.object);
}

void* CommandQueue::allocate(size_t bytes) {
    bytes = round_up(std::max<size_t>(bytes, 1));
    while (block_ < blocks_.size()) {
        Block& b = blocks_[block_];
        if (used_ + bytes <= b.size) {
            void* p = b.bytes.get() + used_;
            used_ += bytes;
            return p;
        }
        ++block_;
        used_ = 0;
    }
    const size_t size = std::max(BLOCK_BYTES, bytes);
    // Growing blocks_ moves only the owning pointers, so commands already placed keep their
    // addresses.
    blocks_.push_back({std::make_unique<std::byte[]>(size), size});
    block_ = blocks_.size() - 1;
    used_ = bytes;
    return blocks_.back().bytes.get();
}

void CommandQueue::reset() {
    // Blocks stay allocated; their objects must already be destroyed.
    entries_.clear();
    block_ = 0;
    used_ = 0;
}

void CommandQueue::apply(World& world) {
    if (applying_ || entries_.empty()) return;
    applying_ = true;
    // Index loop: commands may push more commands, which may grow `entries_`.
    for (size_t i = 0; i < entries_.size(); ++i) {
        // Copied because run may push and reallocate entries_, leaving a reference dangling before
        // destroy.
        const Entry e = entries_[i];
        e.run(e.object, world);
        e.destroy(e.object);
    }
    reset();
    applying_ = false;
}

}  // namespace dunavrel_engine
