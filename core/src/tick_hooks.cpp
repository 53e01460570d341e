// The hooks of rules not written yet: each leaves the state as it is.
#include "core/src/tick_hooks.hpp"

namespace dunavrel_core {

void pickaxe_step(GameState&, size_t) {}
void player_trick_step(GameState&, size_t) {}
void paint_at_player(GameState&, size_t) {}
void pick_up_at_player(GameState&, size_t) {}
void gold_rush_stun_spill(GameState&, size_t) {}

void bomb_trick_effects(GameState&, int32_t) {}
bool slide_stops_at_centre(GameState&, int32_t) {
    return false;
}
void move_carried_dynamite(GameState&, int32_t) {}

void blast_hits_special_cell(GameState&, int32_t, int32_t, uint8_t) {}
void hit_enemy_at(GameState&, int32_t, int32_t, uint8_t, uint8_t) {}
void paint_blast_cell(GameState&, int32_t, int32_t, uint8_t) {}
void paint_crate_pending(GameState&, int32_t, int32_t, uint8_t) {}
void cell_cleared(GameState&, int32_t, int32_t) {}

void gold_rush_death_spill(GameState&, uint8_t) {}
void paint_kill_splash(GameState&, uint8_t, uint8_t) {}
void campaign_death(GameState&, uint8_t) {}

}  // namespace dunavrel_core
