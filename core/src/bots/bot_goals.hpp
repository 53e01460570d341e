// The goal choice of a bot: bank, help a team-mate, the level's goal, the best spot around it,
// stalking a rival, or wandering.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/src/bots/cell_tests.hpp"

namespace dunavrel_core {

struct GameState;

// What the tick hands the goal choice for one bot.
struct GoalInputs {
    const BotRoute& route;
    const ThreatMap& threats;
    uint8_t power = 0;  // the reach its stick would have now
    bool can_bomb = false;
    std::span<const CellXY> hostiles;
    uint32_t ticks_per_cell = 1;
    ZoneView zone{};
    std::span<const CellThreat> shared;    // this tick's bot_independent_threats, when built
    DynamiteForecast* forecast = nullptr;  // this tick's dynamite forecast, when built
};

// Fills `goal` (the bot's previous goal on entry): col, row, deadline and kind together, or
// only kind 255 when nothing applies; the spare byte is the caller's. Reads the state only.
void update_bots(const GameState& game, size_t slot, const GoalInputs& in, BotGoal& goal);

// How much a bot wants an item of each kind, and on a cell a dead player's power-ups went to.
struct ItemWorth {
    int32_t plain = 0;
    int32_t held = 0;
};

}  // namespace dunavrel_core
