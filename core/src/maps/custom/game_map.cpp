// Layout lookup of a game with its fallbacks: the bodies of the map hooks, here where both the
// custom maps and the campaign's levels are seen.
#include "core/src/state/game_map.hpp"

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"

namespace dunavrel_core {

namespace {

// Finds the layout and the level a game state plays on, and offers these lookups to other code
// through the function table at the end. The layout lookup tries the campaign level, then the
// chosen custom map, and falls back to a built-in arena, so it has a reference to return in each
// case. The level lookup has no fallback and gives nullptr instead, which the layout lookup tests
// before it picks a variant.
const Layout& builtin_layout(const GameState& game) {
    const auto index = static_cast<size_t>(game.arena);
    return builtin_arenas()[index < ARENA_COUNT ? index : 0].layout;
}

const Layout& level_layout(const CampaignLevel& level, uint8_t variant) {
    // Variants count from 1: with two of them, 1 reads variants[0], 2 reads variants[1], and 0 or
    // 3 gives the base layout.
    if (variant >= 1 && variant <= level.variants.size()) return level.variants[variant - 1];
    return level.layout;
}

const CampaignLevel* level_def(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return nullptr;
    if (level->is_custom_level) {
        const CustomMap* map = played_custom_map(game, level->custom_map_id);
        return map && map->level ? &*map->level : nullptr;
    }
    return campaign_of(game).level(level->level_index);
}

const Layout& layout_def(const GameState& game) {
    if (on_campaign_level(game)) {
        const CampaignLevel* level = level_def(game);
        return level ? level_layout(*level, game.layout_variant) : builtin_layout(game);
    }
    if (game.map_choice.tag == MapChoiceTag::Custom) {
        if (const CustomMap* map = played_custom_map(game, game.map_choice.custom))
            return map->layout;
    }
    return builtin_layout(game);
}

const CampaignLevel* custom_level(const CustomMap& map, const MapId& id) {
    return map.id == id && map.level ? &*map.level : nullptr;
}

}  // namespace

constinit const MapHooks map_hooks{
    .layout = &layout_def,
    .level = &level_def,
    .custom_level = &custom_level,
};

}  // namespace dunavrel_core
