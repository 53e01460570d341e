// The enumerations that travel as variant indexes, their variant counts, and the readers of
// the small composites that several records share.
#pragma once

#include <cstdint>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"
#include "protocol/src/wire/reader.hpp"

namespace dunavrel_protocol {

inline constexpr uint32_t WIRE_DIRECTIONS = 4;
inline constexpr uint32_t WIRE_ITEM_KINDS = 19;
inline constexpr uint32_t WIRE_CURSE_KINDS = 7;
inline constexpr uint32_t WIRE_BOSS_KINDS = 11;
inline constexpr uint32_t WIRE_DEATH_CAUSES = 8;
inline constexpr uint32_t WIRE_EVENT_KINDS = 115;
inline constexpr uint32_t WIRE_ENTITY_KINDS = 7;
inline constexpr uint32_t WIRE_BOSS_PHASES = 66;

static_assert(WIRE_ITEM_KINDS == dunavrel_core::ITEM_KIND_COUNT);
static_assert(WIRE_BOSS_KINDS == dunavrel_core::BOSS_KIND_COUNT);

[[nodiscard]] inline dunavrel_core::Direction read_direction(WireReader& r) {
    return static_cast<dunavrel_core::Direction>(r.read_index(WIRE_DIRECTIONS));
}

// Only these two causes carry their owner's byte.
[[nodiscard]] constexpr bool cause_has_owner(dunavrel_core::DeathCauseKind kind) {
    return kind == dunavrel_core::DeathCauseKind::Flame ||
           kind == dunavrel_core::DeathCauseKind::Collapse;
}

// A `DeathCause`: the index, then the owner byte for Flame and Collapse; the other causes get
// `no_owner`, the value the reading record keeps for a cause without owner.
[[nodiscard]] inline dunavrel_core::DeathCause read_death_cause(WireReader& r, uint8_t no_owner) {
    const auto kind = static_cast<dunavrel_core::DeathCauseKind>(r.read_index(WIRE_DEATH_CAUSES));
    const uint8_t owner = cause_has_owner(kind) ? r.read_u8() : no_owner;
    return {kind, owner};
}

// A pair: x, then y.
[[nodiscard]] inline dunavrel_core::CellXY read_pair(WireReader& r) {
    const int32_t x = r.read_i32();
    const int32_t y = r.read_i32();
    return {x, y};
}

}  // namespace dunavrel_protocol
