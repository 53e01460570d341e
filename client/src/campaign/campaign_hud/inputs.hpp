// What the campaign HUD reads of other modules, in one place: the running match, the settings'
// language, the campaign (its rush and the gold ending), the camera's view and canvas, the
// input mode and the touch layout's large texts, the atlas pictures and the bosses' portraits.
#pragma once

#include <array>
#include <cstdint>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/render_chefes/render_chefes.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/results/results.hpp"
#include "engine/src/ecs/world.hpp"
#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::campaign_hud::inputs {

inline constexpr uint64_t LIVES_ICON = assets::CAMPAIGN_ITEM_ICONS[0];  // the extra life
inline constexpr uint64_t SAMPLE_ICON = assets::MEDAL_ICONS[2];
inline constexpr uint64_t FULL_BLOCK = assets::BOSS_BLOCKS[0];
inline constexpr uint64_t EMPTY_BLOCK = assets::BOSS_BLOCKS[1];
// By objective kind: hunt (the campaign's emblem), keys, switches, boss, rescue, survival,
// demolition, gold, escape.
inline constexpr std::array<uint64_t, 9> OBJECTIVE_ICONS = {
    assets::CAMPAIGN_MODE_ICON[0], assets::OBJECTIVE_ICONS[0],   assets::OBJECTIVE_ICONS[1],
    assets::OBJECTIVE_ICONS[2],    assets::OBJECTIVE_ICONS_2[0], assets::OBJECTIVE_ICONS_2[1],
    assets::OBJECTIVE_ICONS_2[2],  assets::OBJECTIVE_ICONS_2[3], assets::OBJECTIVE_ICONS_2[4]};

// The rush clock as the results write it: "59:59", then "1:00:00" from the hour on.
inline std::string rush_time(uint64_t ticks) {
    return results::rush_time(ticks);
}

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline uint8_t language(const dunavrel_engine::World& world) {
    return static_cast<uint8_t>(settings::language(world));
}

inline std::string_view campaign_text(uint8_t lang, uint8_t index) {
    return texts::campaign_text(static_cast<texts::Language>(lang), index);
}
inline std::string_view golden_heart_name(uint8_t lang) {
    return texts::golden_heart_name(static_cast<texts::Language>(lang));
}

inline const campaign::Campaign* campaign_of(const dunavrel_engine::World& world) {
    return world.get_resource<campaign::Campaign>();
}
inline bool gold_ending_earned(const campaign::Campaign* c) {
    return c != nullptr && campaign::campaign_gold_ending_earned(*c);
}

inline bool touch_mode(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr && *mode == input::InputMode::Touch;
}
inline bool large_text(const dunavrel_engine::World& world) {
    const auto* layout = world.get_resource<ui_kit::TouchLayout>();
    return layout != nullptr && layout->on;
}

inline const camera::View* view(const dunavrel_engine::World& world) {
    return world.get_resource<camera::View>();
}
// The virtual screen the arena is fitted into, in UI units.
inline std::array<uint32_t, 2> canvas(const dunavrel_engine::World& world) {
    const auto* targets = world.get_resource<camera::RenderTargets>();
    return targets != nullptr ? targets->canvas : std::array<uint32_t, 2>{480, 270};
}

inline const assets::GameAssets& pages(const dunavrel_engine::World& world) {
    return assets::game_or_empty(world.get_resource<assets::GameAssets>());
}

// The campaign level's own state in a match; null outside a level.
inline const dunavrel_core::LevelState* level_of(const dunavrel_core::GameState& game) {
    return std::get_if<dunavrel_core::LevelState>(&game.mode_state);
}

// The boss's portrait `variant` (0 the first); past its last, the last.
inline uint64_t portrait(uint8_t boss, uint64_t variant) {
    return render_chefes::portrait_picture(boss, variant);
}

}  // namespace dunavrel_client::campaign_hud::inputs
