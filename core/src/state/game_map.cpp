// The layout feature at a cell of the layout a game plays on.
#include "core/src/state/game_map.hpp"

#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

// Reads the layout feature under a cell, checking the mode first and then the layout's own bounds,
// not the grid's. plain_feature_at builds on the optional form, map_feature_at repeats the lookup.
std::optional<LayoutFeature> map_cell_at(const GameState& game, int32_t x, int32_t y) {
    if (!mode_traits(game.mode).layout_features) return std::nullopt;
    const Layout& layout = game_map_def(game);
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.height) return std::nullopt;
    return layout.features[cell_index(x, y, layout.width)];
}

LayoutFeature map_feature_at(const GameState& game, int32_t x, int32_t y) {
    // An empty record stands for no feature, so callers need only compare the tag.
    if (!mode_traits(game.mode).layout_features) return {};
    const Layout& layout = game_map_def(game);
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.height) return {};
    const LayoutFeature& f = layout.features[cell_index(x, y, layout.width)];
    return {f.tag, f.a, f.b};
}

bool plain_feature_at(const GameState& game, int32_t x, int32_t y) {
    const auto feature = map_cell_at(game, x, y);
    // No feature counts as plain, so a cell outside the layout passes.
    return !feature || feature->tag == FeatureTag::None || feature->tag == FeatureTag::Water;
}

}  // namespace dunavrel_core
