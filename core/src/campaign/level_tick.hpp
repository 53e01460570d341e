// A campaign level in the tick: the campaign stages of step_game, who counts as a level player,
// the boss's phase and contact, revive markers, the exits, the win and the failure check.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dunavrel_core {

struct GameState;
struct LevelState;
struct PlayerState;

inline constexpr uint16_t EXIT_COUNTDOWN_TICKS = 600;
inline constexpr uint16_t REVIVE_TICKS = 240;
inline constexpr uint16_t NO_STAND_FAIL_TICKS = 1200;
inline constexpr uint16_t REVIVE_SHIELD_TICKS = 120;

// A player whose index is below the level's player count and who is a person, or anyone when
// the level lets every player count.
[[nodiscard]] bool is_level_player(const LevelState& level, const PlayerState& p, size_t index);

// Stage 7: the enemy step, the stranded enemies, the slow cells, the boss's phase, the miners.
void campaign_creatures_stage(GameState& game);
// Stage 12: flames and enemies, the boss's touch, miners stunned by flames.
void campaign_flames_stage(GameState& game);
// Stage 15, after the rescue: revive markers, the escape gas, banking at the cart, freeing
// miners.
void campaign_objectives_stage(GameState& game);
// Stage 20: waves and the elevator, the objective and the exits, the win, the failure check.
void level_end_stage(GameState& game);

// The parts of those stages that tests drive one at a time (the boss's are in boss/tick.hpp).
void revive_markers_step(GameState& game);
void open_exits_when_done(GameState& game);
void exit_countdown_step(GameState& game);
void failure_check(GameState& game);

// A level player's death on a campaign level: dropped nuggets, the level's death count, a life
// spent, or a revive marker once no life is left.
void book_level_death(GameState& game, uint8_t slot);

}  // namespace dunavrel_core
