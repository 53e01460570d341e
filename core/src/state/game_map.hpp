// Which layout a game plays on, and the layout feature at a cell.
#pragma once

#include <cstdint>
#include <optional>

#include "core/src/state/hooks.hpp"
#include "core/src/state/layout.hpp"

namespace dunavrel_core {

// The level definition of a campaign game: a registered custom map's level part or the
// catalogue level; none for arena modes or when the level cannot be found (looked up in
// maps/custom/game_map.cpp, which sees the custom maps and the campaign).
[[nodiscard]] inline const CampaignLevel* game_level_def(const GameState& game) {
    return map_hooks.level(game);
}

// The layout the game plays on: a registered custom map's, a campaign level's (or its
// variant), else the built-in arena of the game's index.
[[nodiscard]] inline const Layout& game_map_def(const GameState& game) {
    return map_hooks.layout(game);
}

// The layout feature at a cell; none outside the layout, and always in battle royale.
[[nodiscard]] std::optional<LayoutFeature> map_cell_at(const GameState& game, int32_t x, int32_t y);
// The same with FeatureTag::None for none, for the queries asked for cell after cell: it comes
// back in a register where the optional went through the stack and stalled its reader.
[[nodiscard]] LayoutFeature map_feature_at(const GameState& game, int32_t x, int32_t y);

// No layout feature at the cell but water, or none at all: where players come back and dropped
// power-ups land.
[[nodiscard]] bool plain_feature_at(const GameState& game, int32_t x, int32_t y);

}  // namespace dunavrel_core
