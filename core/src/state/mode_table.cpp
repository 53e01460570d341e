// Data only: the traits of every mode, in mode order; a trait not named is false or zero.
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

namespace {

constexpr uint8_t FIRE_CAP = 8;
constexpr uint8_t FIRE_CAP_BATTLE_ROYALE = 6;
constexpr uint32_t BATTLE_ROYALE_NO_BOMB_TICKS = 300;

// Deathmatch, gold rush and paint: the dead come back and the round runs to its time limit.
constexpr ModeTraits scoring_mode(EndResult (*end_check)(const GameState&)) {
    return {.timed = true,
            .respawns = true,
            .drops_power_ups = true,
            .props_rebuild = true,
            .flights_wrap = true,
            .layout_features = true,
            .fire_cap = FIRE_CAP,
            .end_check = end_check};
}

}  // namespace

const std::array<ModeTraits, MODE_COUNT> MODE_TRAITS = {{
    // Classic
    {.sudden_death = true,
     .flights_wrap = true,
     .layout_features = true,
     .wins_rounds = true,
     .fire_cap = FIRE_CAP,
     .end_check = classic_end_check},
    scoring_mode(deathmatch_end_check),
    scoring_mode(gold_rush_end_check),
    scoring_mode(paint_end_check),
    // Battle royale: a generated arena without the layout's tricks and without wrap-around.
    {.drops_power_ups = true,
     .sudden_death = true,
     .team_play = true,
     .downed_teams_out = true,
     .flames_spare_mates = true,
     .fire_cap = FIRE_CAP_BATTLE_ROYALE,
     .no_bomb_ticks = BATTLE_ROYALE_NO_BOMB_TICKS,
     .end_check = battle_royale_end_check},
    // Campaign: fallen props come back only on a boss level whose boss keeps them.
    {.respawns = true,
     .drops_power_ups = true,
     .sudden_death = true,
     .layout_features = true,
     .team_play = true,
     .fire_cap = FIRE_CAP,
     .end_check = campaign_end_check},
}};

}  // namespace dunavrel_core
