// The eight player colour rows of the miners' outfits and markers (sRGB), and the row a player
// wears. Data and one rule.
#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "core/src/game.hpp"

namespace dunavrel_client::render {

inline constexpr std::array<std::array<float, 3>, 8> PLAYER_COLOURS = {{
    {0.84f, 0.25f, 0.25f},
    {0.24f, 0.47f, 0.86f},
    {0.27f, 0.67f, 0.31f},
    {0.66f, 0.33f, 0.78f},
    {244.0f / 255.0f, 142.0f / 255.0f, 36.0f / 255.0f},
    {36.0f / 255.0f, 188.0f / 255.0f, 198.0f / 255.0f},
    {244.0f / 255.0f, 128.0f / 255.0f, 186.0f / 255.0f},
    {228.0f / 255.0f, 230.0f / 255.0f, 238.0f / 255.0f},
}};

// The colour row of player `i`: in battle royale its team's row when teams play, else i mod 8;
// in other modes slots 3 and above share row 3.
[[nodiscard]] inline size_t player_colour_row(const dunavrel_core::GameState& game, size_t i) {
    if (std::holds_alternative<dunavrel_core::BattleRoyaleState>(game.mode_state)) {
        if (i < game.players.size() && game.rules.team_size > 1) return game.players[i].team & 7u;
        return i % 8;
    }
    return i < 3 ? i : 3;
}

}  // namespace dunavrel_client::render
