// Rules of items, arena tricks, paint, gold rush and the campaign that the tick reaches from
// players, dynamite, blasts and deaths; each does nothing until its rule is written.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dunavrel_core {

struct GameState;

// --- Players (by index) ---

// The pickaxe's dig into the crate ahead, after the player's movement.
void pickaxe_step(GameState& game, size_t player);
// The arena's effect on a player after moving, or while stunned: belts, cage-lift entry.
void player_trick_step(GameState& game, size_t player);
// The paint roller's claim of the player's cell, run when the player changed cell.
void paint_at_player(GameState& game, size_t player);
// Collects what lies on the player's cell.
void pick_up_at_player(GameState& game, size_t player);
// What a stun adds in gold rush: a nugget spilled from the bag.
void gold_rush_stun_spill(GameState& game, size_t player);

// --- Dynamite (by id) ---

// Runs whenever a stick comes to rest: laid, landed, stopped after sliding, put down.
void bomb_trick_effects(GameState& game, int32_t dynamite_id);
// A sliding stick that reaches a cell centre: whether the arena stops it there.
[[nodiscard]] bool slide_stops_at_centre(GameState& game, int32_t dynamite_id);
// Dynamite carried by a belt, a trolley or a cage lift moves with its carrier.
void move_carried_dynamite(GameState& game, int32_t dynamite_id);

// --- Blasts ---

// A blast reaching a barrel, lever, prop or switch, by the blast's owner.
void blast_hits_special_cell(GameState& game, int32_t x, int32_t y, uint8_t owner);
// A blast reaching a campaign enemy or the boss. `source`: 0 dynamite, 1 a barrel's, 3 a blast
// the boss claims.
void hit_enemy_at(GameState& game, int32_t x, int32_t y, uint8_t owner, uint8_t source);
// Paint mode: a cell a blast flames is claimed for the owner.
void paint_blast_cell(GameState& game, int32_t x, int32_t y, uint8_t owner);
// Paint mode: a crate that starts breaking keeps the paint it will show when it opens.
void paint_crate_pending(GameState& game, int32_t x, int32_t y, uint8_t owner);
// A breaking crate has opened: its pending paint, a revealed alternative exit.
void cell_cleared(GameState& game, int32_t x, int32_t y);

// --- Deaths (by slot) ---

// Gold rush: the larger half of the victim's bag spills around his cell.
void gold_rush_death_spill(GameState& game, uint8_t slot);
// Paint: a kill by a rival's blast or collapse splashes the killer's colour.
void paint_kill_splash(GameState& game, uint8_t slot, uint8_t killer);
// Campaign level: dropped nuggets, the level's death count, lives and revive markers.
void campaign_death(GameState& game, uint8_t slot);

}  // namespace dunavrel_core
