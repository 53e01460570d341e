// The objectives of a campaign level: their completion tests, the escape gas of `fuga` and the
// banking of nuggets at the cart in `ouro`.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;
struct CampaignLevel;

inline constexpr uint16_t GAS_BREATH_PER_TICK = 20;
inline constexpr uint16_t GAS_BREATH_REGAIN = 30;
inline constexpr uint16_t GAS_CLEAN_TICKS = 60;  // breath comes back after this many clean ticks
inline constexpr uint8_t BANK_TICKS = 8;         // at the cart, a nugget every this many ticks

// Whether the level's objective is met now (asked until it passes once).
[[nodiscard]] bool objective_met(const GameState& game, const CampaignLevel& level);

// `fuga`: GasAdvancing when the gas starts; every living player in the gas loses breath and is
// downed or killed once it is gone; out of it he gets it back after a clean second.
void escape_gas_step(GameState& game);

// `ouro`: a living player beside a cart banks a carried nugget every 8 ticks; leaving ends his
// deposit with DepositDone.
void bank_at_cart(GameState& game);

}  // namespace dunavrel_core
