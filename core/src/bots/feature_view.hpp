// The layout features of a game's map, found once and then read cell after cell: what
// map_feature_at answers, without looking the map up again for every cell of a search.
#pragma once

#include <cstdint>

#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

class FeatureView {
  public:
    explicit FeatureView(const GameState& game)
        : layout_(mode_traits(game.mode).layout_features ? &game_map_def(game) : nullptr) {}

    // FeatureTag::None outside the layout and where the mode has no features.
    [[nodiscard]] LayoutFeature at(int32_t x, int32_t y) const {
        if (!layout_ || x < 0 || y < 0 || x >= layout_->width || y >= layout_->height) return {};
        const LayoutFeature& f = layout_->features[cell_index(x, y, layout_->width)];
        return {f.tag, f.a, f.b};
    }

    // belt_direction_at's answer.
    [[nodiscard]] Direction belt_at(const GameState& game, int32_t x, int32_t y,
                                    bool reversed) const {
        const LayoutFeature f = at(x, y);
        if (f.tag != FeatureTag::Belt || game.cell_at(x, y).kind() == CELL_WALL)
            return Direction::None;
        return static_cast<Direction>(reversed ? f.b : f.a);
    }

  private:
    const Layout* layout_;
};

}  // namespace dunavrel_core
