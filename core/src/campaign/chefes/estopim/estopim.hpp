// Estopim, the powder store's boss: a one-cell runner that plants dynamite where it catches the
// nearest miner (only with a way out for itself), laughs once safe, keeps its distance, vanishes
// in smoke from its second stage on, and brings the spent barrels back.
#pragma once

#include <cstdint>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for Estopim's kind.
[[nodiscard]] const BossBehaviour& estopim_behaviour();

// Cues Estopim gives the client (BossCue's `cue`).
inline constexpr uint8_t ESTOPIM_CUE_LAUGH = 0;
inline constexpr uint8_t ESTOPIM_CUE_VANISH = 1;
inline constexpr uint8_t ESTOPIM_CUE_RETURN = 2;
inline constexpr uint8_t ESTOPIM_CUE_RETURN_SHOWN = 3;
inline constexpr uint8_t ESTOPIM_CUE_BARREL = 4;

// Its dynamite's owner byte.
inline constexpr uint8_t ESTOPIM_OWNER = 31;
// The stand-still before a plant, and how long a plant is telegraphed.
inline constexpr uint16_t ESTOPIM_PLANT_TICKS = 24;

// The moves the stage in force switches on: the first of each kind in its cycle, null when it
// has none.
struct EstopimMoves {
    const file::Plantar* plant = nullptr;
    const file::Sumir* vanish = nullptr;
    const file::Barris* barrels = nullptr;
};
[[nodiscard]] EstopimMoves estopim_moves(const BossState& boss, const BossDef& def);

// The ticks between plants at the difficulty.
[[nodiscard]] uint16_t estopim_plant_interval(const file::Plantar& plant, uint8_t difficulty);

// Warnings and what the bots are told (reports.cpp).
[[nodiscard]] std::optional<WarningCells> estopim_warning_cells(const GameState& game,
                                                                const BossState& boss);
void estopim_danger_cells(const GameState& game, const BossState& boss,
                          std::vector<DangerWindow>& out);
void estopim_attack_cells(const BossState& boss, std::vector<CellXY>& out);
// A bot stick that would set off a barrel whose blast reaches the boss: 260, else 0.
[[nodiscard]] int32_t estopim_attack_bonus(const GameState& game, const BossState& boss,
                                           std::span<const CellXY> bomb_cells);
inline constexpr int32_t ESTOPIM_CHAIN_BONUS = 260;

}  // namespace dunavrel_core
