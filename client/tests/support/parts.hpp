// The lookups of a built screen's parts: the entities a screen tagged with a part component of a
// role (and of a value, when one is given), and the one such entity. A part component is a
// record with a `role` and, for the lookups by value, a `value`.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::testing {

// The entities tagged `role` (and `value`), in the world's query order.
template <class Part>
std::vector<dunavrel_engine::Entity> parts_of(dunavrel_engine::World& world,
                                              decltype(Part::role) role,
                                              std::optional<uint64_t> value = std::nullopt) {
    std::vector<dunavrel_engine::Entity> out;
    world.query<const Part>().each([&](dunavrel_engine::Entity e, const Part& p) {
        if (p.role != role) return;
        if constexpr (requires { p.value; }) {
            if (value && p.value != *value) return;
        }
        out.push_back(e);
    });
    return out;
}

// The one entity tagged `role` (and `value`); a failure of the test, and a null entity, when
// there is not exactly one.
template <class Part>
dunavrel_engine::Entity one_part_of(dunavrel_engine::World& world, decltype(Part::role) role,
                                    std::optional<uint64_t> value = std::nullopt) {
    const auto found = parts_of<Part>(world, role, value);
    EXPECT_EQ(found.size(), 1u) << "role " << static_cast<int>(role);
    return found.empty() ? dunavrel_engine::Entity{} : found.front();
}

}  // namespace dunavrel_client::testing
