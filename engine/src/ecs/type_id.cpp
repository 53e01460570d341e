// The per-family type counters.
#include "engine/src/ecs/type_id.hpp"

#include <array>
#include <atomic>
#include <cstddef>

namespace dunavrel_engine::detail {

// Numbers the types of each family from 0 upward, using one atomic counter per family.
uint32_t next_type_index(TypeFamily family) {
    static std::array<std::atomic<uint32_t>, static_cast<size_t>(TypeFamily::Count)> counters{};
    // Relaxed order is enough: concurrent callers need distinct numbers, and the counter publishes
    // no other data.
    return counters[static_cast<size_t>(family)].fetch_add(1, std::memory_order_relaxed);
}

}  // namespace dunavrel_engine::detail
