// The boss record on the wire: the optional `BossState` of a campaign match and its phase.
#pragma once

#include <array>
#include <expected>
#include <optional>
#include <span>

#include "core/src/state/boss_state.hpp"
#include "protocol/src/records/wire_table.hpp"

namespace dunavrel_protocol {

// The payload a phase carries, in wire order.
enum class PhasePayload : uint8_t {
    None,                // the index alone
    Ticks,               // ticks
    TicksTotal,          // ticks, total
    TicksTarget,         // ticks, target
    TicksTotalDirSpeed,  // ticks, total, dir, speed
    DirSpeed,            // dir, speed
    TicksTotalRear,      // ticks, total, rear
};

// Indexed by the phase number.
[[nodiscard]] std::span<const PhasePayload> boss_phase_payloads();

[[nodiscard]] std::span<const WireRow<dunavrel_core::BossState>> boss_wire_rows();

// One phase: the index, then its payload.
[[nodiscard]] std::expected<dunavrel_core::BossPhase, DecodeError> decode_boss_phase(WireReader& r);

// Whether a boss of `kind` may have `count` pieces: the Bagre has 3, the Maria-Fumaca 5 or 6
// (engine and cars), the Mao do Poco at least 3; the others any number. The match state
// refuses another count (the boss record alone does not).
[[nodiscard]] bool boss_pieces_fit(dunavrel_core::BossKind kind, uint64_t count);

// The presence tag, then the 22 fields when it is 1; nothing is read after the last field.
[[nodiscard]] std::expected<std::optional<dunavrel_core::BossState>, DecodeError> decode_boss_state(
    WireReader& r);

}  // namespace dunavrel_protocol
