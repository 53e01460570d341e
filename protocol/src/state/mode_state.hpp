// The per-mode state on the wire: six variants indexed like the mode, onto the core's own
// mode states (the campaign's onto the level state).
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <span>

#include "core/src/state/level_state.hpp"
#include "core/src/state/mode_state.hpp"
#include "protocol/src/records/wire_table.hpp"

namespace dunavrel_protocol {

inline constexpr uint32_t WIRE_MODES = 6;
inline constexpr uint32_t WIRE_ARENAS = 9;

// The campaign variant's 44 values, read into `level`; `layout_variant` (value 42) is the match
// state's, kept beside the level state while it is read.
struct CampaignWire {
    dunavrel_core::LevelState& level;
    uint8_t layout_variant = 0;
};

// Where each of the campaign's 44 values begins in an encoded match state, and (last) where the
// campaign state ends.
using CampaignOffsets = std::array<size_t, 45>;

// A campaign state read before: the bytes of its match state and where its values began.
struct CampaignBase {
    std::span<const uint8_t> bytes;
    const CampaignOffsets* offsets = nullptr;
};

[[nodiscard]] std::span<const WireRow<dunavrel_core::GoldRushState>> gold_rush_wire_rows();
[[nodiscard]] std::span<const WireRow<dunavrel_core::PaintState>> paint_wire_rows();
[[nodiscard]] std::span<const WireRow<dunavrel_core::BattleRoyaleState>> battle_royale_wire_rows();
[[nodiscard]] std::span<const WireRow<CampaignWire>> campaign_wire_rows();
[[nodiscard]] std::span<const WireRow<dunavrel_core::Enemy>> enemy_wire_rows();
[[nodiscard]] std::span<const WireRow<dunavrel_core::Kit>> kit_wire_rows();

// One kit: three levels, then nine flags (the campaign's player record and the run's kit).
[[nodiscard]] dunavrel_core::Kit read_kit(WireReader& r);

// The variant index, then its fields. `layout_variant` receives campaign value 42 (0 for the
// other modes).
[[nodiscard]] dunavrel_core::ModeState read_mode_state(WireReader& r, uint8_t& layout_variant);

[[nodiscard]] std::expected<dunavrel_core::ModeState, DecodeError> decode_mode_state(WireReader& r);

// `read_mode_state` into `state`, noting in `offsets` where each campaign value begins. With a
// base whose level state `state` holds, a campaign value whose bytes are the base's own is left
// as it is and only the others are read again, into the storage they had.
void read_mode_state_over(WireReader& r, dunavrel_core::ModeState& state, uint8_t& layout_variant,
                          CampaignOffsets& offsets, const CampaignBase* base);

}  // namespace dunavrel_protocol
