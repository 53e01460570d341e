// Entity handles (index + generation) and the allocator that recycles indices.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/src/ecs/format.hpp"

namespace dunavrel_engine {

// A handle to an entity. A recycled index carries a newer generation, so stale handles are
// never alive again. The default value is the null entity.
struct Entity {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;

    static constexpr Entity null() { return {}; }
    constexpr bool is_null() const { return index == UINT32_MAX; }
    // Generation in the high half: a total order usable for sorting and as a map key.
    constexpr uint64_t to_bits() const { return (uint64_t{generation} << 32) | index; }

    friend constexpr bool operator==(const Entity&, const Entity&) = default;
    friend constexpr auto operator<=>(const Entity& a, const Entity& b) {
        return a.to_bits() <=> b.to_bits();
    }
};

// Hands out entity indices; freed indices are reused last-freed first with a bumped generation.
class Entities {
  public:
    Entity allocate() {
        if (!free_.empty()) {
            const uint32_t index = free_.back();
            free_.pop_back();
            alive_[index] = 1;
            ++alive_count_;
            return {index, generations_[index]};
        }
        const auto index = static_cast<uint32_t>(generations_.size());
        generations_.push_back(0);
        alive_.push_back(1);
        ++alive_count_;
        return {index, 0};
    }

    // False when `e` was not alive.
    bool free(Entity e) {
        if (!alive(e)) return false;
        alive_[e.index] = 0;
        ++generations_[e.index];
        free_.push_back(e.index);
        --alive_count_;
        return true;
    }

    bool alive(Entity e) const {
        return e.index < generations_.size() && alive_[e.index] != 0 &&
               generations_[e.index] == e.generation;
    }

    uint32_t alive_count() const { return alive_count_; }

  private:
    std::vector<uint32_t> generations_;
    std::vector<uint8_t> alive_;
    std::vector<uint32_t> free_;
    uint32_t alive_count_ = 0;
};

}  // namespace dunavrel_engine

// Formats as "12v3" (index 12, generation 3), or "null".
template <>
struct fmt::formatter<dunavrel_engine::Entity> : fmt::formatter<std::string_view> {
    template <class Ctx>
    auto format(const dunavrel_engine::Entity& e, Ctx& ctx) const {
        if (e.is_null()) return fmt::format_to(ctx.out(), "null");
        return fmt::format_to(ctx.out(), "{}v{}", e.index, e.generation);
    }
};
