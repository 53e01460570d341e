// The per-mode state on the wire: six variants indexed like the mode, onto the core's own
// mode states (the campaign's onto the level state).
#pragma once

#include <expected>
#include <span>

#include "core/src/level_state.hpp"
#include "core/src/mode_state.hpp"
#include "protocol/src/records/wire_table.hpp"

namespace dunavrel_protocol {

inline constexpr uint32_t WIRE_MODES = 6;
inline constexpr uint32_t WIRE_ARENAS = 9;

// The campaign variant's 44 values; `layout_variant` (value 42) is the match state's, kept
// beside the level state while it is read.
struct CampaignWire {
    dunavrel_core::LevelState level;
    uint8_t layout_variant = 0;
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

}  // namespace dunavrel_protocol
