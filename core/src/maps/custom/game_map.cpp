// Layout lookup of a game with its fallbacks.
#include "core/src/maps/game_map.hpp"

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/game.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/mode_traits.hpp"

namespace dunavrel_core {

namespace {

const Layout& builtin_layout(const GameState& game) {
    const auto index = static_cast<size_t>(game.arena);
    return builtin_arenas()[index < ARENA_COUNT ? index : 0].layout;
}

const Layout& level_layout(const CampaignLevel& level, uint8_t variant) {
    if (variant >= 1 && variant <= level.variants.size()) return level.variants[variant - 1];
    return level.layout;
}

}  // namespace

const CampaignLevel* game_level_def(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return nullptr;
    if (level->is_custom_level) {
        const CustomMap* map = played_custom_map(game, level->custom_map_id);
        return map && map->level ? &*map->level : nullptr;
    }
    return campaign_of(game).level(level->level_index);
}

const Layout& game_map_def(const GameState& game) {
    if (on_campaign_level(game)) {
        const CampaignLevel* level = game_level_def(game);
        return level ? level_layout(*level, game.layout_variant) : builtin_layout(game);
    }
    if (game.map_choice.tag == MapChoiceTag::Custom) {
        if (const CustomMap* map = played_custom_map(game, game.map_choice.custom))
            return map->layout;
    }
    return builtin_layout(game);
}

std::optional<LayoutFeature> map_cell_at(const GameState& game, int32_t x, int32_t y) {
    if (!mode_traits(game.mode).layout_features) return std::nullopt;
    const Layout& layout = game_map_def(game);
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.height) return std::nullopt;
    return layout.features[cell_index(x, y, layout.width)];
}

LayoutFeature map_feature_at(const GameState& game, int32_t x, int32_t y) {
    if (!mode_traits(game.mode).layout_features) return {};
    const Layout& layout = game_map_def(game);
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.height) return {};
    const LayoutFeature& f = layout.features[cell_index(x, y, layout.width)];
    return {f.tag, f.a, f.b};
}

bool plain_feature_at(const GameState& game, int32_t x, int32_t y) {
    const auto feature = map_cell_at(game, x, y);
    return !feature || feature->tag == FeatureTag::None || feature->tag == FeatureTag::Water;
}

}  // namespace dunavrel_core
