// Enemies against flames and players: hurts and deaths in flames, splits into children, touches
// and shots that hit players; and the upkeep of the level's slow cells.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

inline constexpr uint16_t ENEMY_HURT_TICKS = 40;
inline constexpr uint16_t ENEMY_DAZE_TICKS = 30;
inline constexpr uint16_t SLOW_TICKS = 60;
inline constexpr int32_t ENEMY_TOUCH_UNITS = 128;  // less than half a cell on both axes

// Stage 12: live flames hurt and kill enemies (the killer credited, children placed), then the
// enemies' touches and shots hit the players. Skipped when the catalogue failed to load.
void enemy_pass(GameState& game);

// Stage 7, after the stranded enemies: slow cells age out or burn away; a player on one is
// slowed for another 60 ticks.
void slow_cells_upkeep(GameState& game);

}  // namespace dunavrel_core
