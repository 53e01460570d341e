// Data only: the traits of every mode, in mode order.
#include "core/src/modes/mode_traits.hpp"

namespace dunavrel_core {

namespace {

// Sets out the switches, limits and end rule of each mode as one constant row, so shared rules can
// look a trait up instead of branching on the mode. The deathmatch, gold rush and paint rows
// differ in their end check alone. Each end check takes the game and reports whether the round is
// over and who won.
constexpr uint8_t FIRE_CAP = 8;
// apply_item clamps fire to the mode's cap: at fire 6, a FireUp here leaves 6, while a cap of 8
// lets it reach 7.
constexpr uint8_t FIRE_CAP_BATTLE_ROYALE = 6;

}  // namespace

// A row belongs to its mode by position, so a new mode's row must go at the place of its enum
// value. Within a row the names must follow the order in which ModeTraits declares them, and a
// field left out takes its default without an error.
const std::array<ModeTraits, MODE_COUNT> MODE_TRAITS = {{
    // Classic
    {.respawns = false,
     .drops_power_ups = false,
     .sudden_death = true,
     .props_rebuild = false,
     .flights_wrap = true,
     .layout_features = true,
     .team_play = false,
     .downed_teams_out = false,
     .flames_spare_mates = false,
     .wins_rounds = true,
     .fire_cap = FIRE_CAP,
     .no_bomb_ticks = 0,
     .end_check = classic_end_check},
    // Deathmatch
    {.respawns = true,
     .drops_power_ups = true,
     .sudden_death = false,
     .props_rebuild = true,
     .flights_wrap = true,
     .layout_features = true,
     .team_play = false,
     .downed_teams_out = false,
     .flames_spare_mates = false,
     .wins_rounds = false,
     .fire_cap = FIRE_CAP,
     .no_bomb_ticks = 0,
     .end_check = deathmatch_end_check},
    // GoldRush
    {.respawns = true,
     .drops_power_ups = true,
     .sudden_death = false,
     .props_rebuild = true,
     .flights_wrap = true,
     .layout_features = true,
     .team_play = false,
     .downed_teams_out = false,
     .flames_spare_mates = false,
     .wins_rounds = false,
     .fire_cap = FIRE_CAP,
     .no_bomb_ticks = 0,
     .end_check = gold_rush_end_check},
    // Paint
    {.respawns = true,
     .drops_power_ups = true,
     .sudden_death = false,
     .props_rebuild = true,
     .flights_wrap = true,
     .layout_features = true,
     .team_play = false,
     .downed_teams_out = false,
     .flames_spare_mates = false,
     .wins_rounds = false,
     .fire_cap = FIRE_CAP,
     .no_bomb_ticks = 0,
     .end_check = paint_end_check},
    // BattleRoyale: a generated arena without the layout's tricks, no wrap-around.
    {.respawns = false,
     .drops_power_ups = true,
     .sudden_death = true,
     .props_rebuild = false,
     .flights_wrap = false,
     .layout_features = false,
     .team_play = true,
     .downed_teams_out = true,
     .flames_spare_mates = true,
     .wins_rounds = false,
     .fire_cap = FIRE_CAP_BATTLE_ROYALE,
     .no_bomb_ticks = 300,
     .end_check = battle_royale_end_check},
    // Campaign: a boss is never asked about rebuilding props, so on its levels they stay down.
    {.respawns = true,
     .drops_power_ups = true,
     .sudden_death = true,
     .props_rebuild = false,
     .flights_wrap = false,
     .layout_features = true,
     .team_play = true,
     .downed_teams_out = false,
     .flames_spare_mates = false,
     .wins_rounds = false,
     .fire_cap = FIRE_CAP,
     .no_bomb_ticks = 0,
     .end_check = campaign_end_check},
}};

}  // namespace dunavrel_core
