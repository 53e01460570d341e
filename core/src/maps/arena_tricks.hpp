// The arena tricks' stages of the tick and the rules each arena adds to them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/src/state/game.hpp"
#include "core/src/state/trick_slots.hpp"

namespace dunavrel_core {

// Stage 6: lever lock, belts, props, trolleys, cage lifts and vents.
void arena_tricks(GameState& game);

// Stage 11: the props' collapse, then the trolley collisions.
void tricks_after_blasts(GameState& game);

// The arena's effect on a player after moving, or while stunned: belts, cage-lift entry.
void player_trick_step(GameState& game, size_t player);

// Runs whenever a stick comes to rest: laid, landed, stopped after sliding, put down.
void bomb_trick_effects(GameState& game, int32_t dynamite_id);
// A sliding stick that reaches a cell centre: whether the arena stops it there.
[[nodiscard]] bool slide_stops_at_centre(GameState& game, int32_t dynamite_id);
// Dynamite carried by a belt, a trolley or a cage lift moves with its carrier.
void move_carried_dynamite(GameState& game, int32_t dynamite_id);

// A blast reaching a barrel, lever, prop or switch, by the blast's owner.
void blast_hits_special_cell(GameState& game, int32_t x, int32_t y, uint8_t owner);

// "paiol": a blast lights a barrel, which becomes a short-fused stick of the blast's owner.
inline constexpr uint16_t BARREL_FUSE_TICKS = 20;
inline constexpr uint8_t BARREL_POWER = 3;
void barrel_hit(GameState& game, int32_t x, int32_t y, uint8_t owner);

// "britagem": levers flip the belts; belts carry sticks and push players.
inline constexpr uint16_t LEVER_LOCK_TICKS = 60;
inline constexpr int32_t BELT_SPEED = 8;  // fixed-point units per tick
void lever_hit(GameState& game, int32_t x, int32_t y);
void belts_stage(GameState& game);
void belt_takes_stick(GameState& game, size_t index);
void belt_carry_stick(GameState& game, int32_t id);
void belt_push_player(GameState& game, size_t player);

// "escorada": props hit by blasts bring the ceiling down and may come back.
inline constexpr uint16_t PROP_FALL_TICKS = 66;
inline constexpr int32_t PROP_REBUILD_TICKS = 2700;
// On a campaign level whose boss keeps its fallen props, they return sooner.
inline constexpr int32_t PROP_BOSS_REBUILD_TICKS = 1800;
void prop_hit(GameState& game, int32_t x, int32_t y, uint8_t owner);
// The cells a collapsing prop at (x, y) brings the ceiling down on.
[[nodiscard]] std::vector<CellXY> collapse_area(const GameState& game, int32_t x, int32_t y);
void props_stage(GameState& game);
void collapse_stage(GameState& game);

// "ramal": trolleys run the rails, pick sticks up and run players over.
inline constexpr int32_t TROLLEY_SPEED = 16;
inline constexpr uint16_t DEPARTURE_WARNING_TICKS = 60;
void trolleys_stage(GameState& game);
void trolley_collisions(GameState& game);
void follow_trolley(GameState& game, int32_t id);

// "gaiolas": cage lifts carry a player or a stick between their two ends.
inline constexpr uint16_t RIDE_CLOSE_TICKS = 15;
inline constexpr uint16_t RIDE_TRAVEL_TICKS = 45;
inline constexpr uint16_t LIFT_COOLDOWN_TICKS = 120;
inline constexpr int32_t LIFT_ENTRY_REACH = 63;  // fixed-point units off the end's centre
void lift_player_entry(GameState& game, size_t player);
void lift_takes_stick(GameState& game, size_t index);
[[nodiscard]] bool lift_stops_slide(const GameState& game, const Dynamite& d);
void lifts_stage(GameState& game);

// "termal": vents erupt on a cycle and throw players and sticks.
inline constexpr uint16_t VENT_WARNING_TICKS = 60;
inline constexpr uint8_t VENT_PLAYER_CELLS = 3;
inline constexpr uint8_t VENT_STICK_CELLS = 4;
void vents_stage(GameState& game);
struct VentCycle;
// Ticks before a vent of `phase` next erupts, at `tick`; 0 in the tick it erupts.
[[nodiscard]] uint32_t ticks_to_eruption(const VentCycle& cycle, uint8_t phase, uint32_t tick);

// "alagada": water soaks a stick that comes to rest in it, once.
void soak_stick(GameState& game, size_t index);
[[nodiscard]] bool water_stops_slide(const GameState& game, const Dynamite& d);

}  // namespace dunavrel_core
