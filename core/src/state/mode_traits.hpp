// The mode traits: what each mode answers to the questions several rules ask, one row a mode.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;

// How the round stands after a tick of play.
enum class EndCheck : uint8_t { GoOn, Settle, RoundOverNoWinner, Overtime, TimeUp, LevelEnded };

struct EndResult {
    EndCheck check = EndCheck::GoOn;
    OptSlot winner{};  // for TimeUp
};

struct ModeTraits {
    bool timed = false;               // scored and run to the time limit, then overtime
    bool respawns = false;            // the dead come back after the rules' respawn time
    bool drops_power_ups = false;     // a killed player's power-ups scatter around his cell
    bool sudden_death = false;        // walls may start to fall once time runs out
    bool props_rebuild = false;       // "escorada": a prop that brought the ceiling down returns
    bool flights_wrap = false;        // a flight over an edge goes on from the opposite edge
    bool layout_features = false;     // the layout's belts, rails, water, vents and lifts act
    bool team_play = false;           // in teams of two or more, players are downed first
    bool downed_teams_out = false;    // a team whose living players are all downed is out
    bool flames_spare_mates = false;  // a team-mate's flame never hurts
    bool wins_rounds = false;         // round wins take the match; the others end in one round
    uint8_t fire_cap = 0;             // the highest fire level
    uint32_t no_bomb_ticks = 0;       // dynamite may be laid from this tick of the round on
    // Whether the round ends after this tick of play; run only on the mode's own state.
    EndResult (*end_check)(const GameState& game) = nullptr;
};

// Indexed by Mode; the rows are in mode_table.cpp.
extern const std::array<ModeTraits, MODE_COUNT> MODE_TRAITS;

[[nodiscard]] inline const ModeTraits& mode_traits(Mode mode) {
    return MODE_TRAITS[static_cast<size_t>(mode)];
}

// Each mode's end check, in the mode's own file.
[[nodiscard]] EndResult classic_end_check(const GameState& game);
[[nodiscard]] EndResult deathmatch_end_check(const GameState& game);
[[nodiscard]] EndResult gold_rush_end_check(const GameState& game);
[[nodiscard]] EndResult paint_end_check(const GameState& game);
[[nodiscard]] EndResult battle_royale_end_check(const GameState& game);
[[nodiscard]] EndResult campaign_end_check(const GameState& game);

}  // namespace dunavrel_core
