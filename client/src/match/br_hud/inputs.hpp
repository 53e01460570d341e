// What the battle-royale HUD reads of other modules, in one place: the running match and the
// frame's events, whom the view shows and where it stands, the language, the large-text flag,
// the assets, the real-time clock, the HUD root it hangs under, the players' names as the match
// HUD's cards make them, the players' colours and the sprite names; the texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/br_hud/br_hud.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::br_hud::inputs {

using HudFrame = hud::HudFrame;
using Spectate = camera::Spectate;
using texts::Language;

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

// The game events of this frame's steps, in step order.
inline std::span<const dunavrel_core::GameEvent> frame_events(const dunavrel_engine::World& world) {
    return session::frame_events(world);
}

inline Spectate spectate(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<Spectate>();
    return s != nullptr ? *s : Spectate{};
}

// The player the view shows, by the camera's own rule.
inline uint64_t viewed_player(const dunavrel_core::GameState& game, const Spectate& spectate) {
    return camera::viewed_player(game, spectate);
}

// The view's corner and size in cells, by the camera (the default view without one).
using camera::ViewRect;
inline ViewRect view(const dunavrel_engine::World& world) {
    return camera::view_rect(world).value_or(ViewRect{});
}

inline Language language(const dunavrel_engine::World& world) {
    return settings::language(world);
}

// The UI-wide large-text flag of the touch layout, and the size a text takes under it.
inline bool large_text(const dunavrel_engine::World& world) {
    return ui_kit::kit_of(world).touch;
}
inline float scaled_size(float size, bool large) {
    return ui_kit::scaled_text_size(size, large);
}

inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

// Seconds of the real-time clock, which runs on while the match is paused.
inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

// A player's name as the match HUD's cards show it: the seat's name online, else the default.
inline std::string display_name(const dunavrel_engine::World& world,
                                const dunavrel_core::GameState& game, Language lang,
                                uint64_t slot) {
    return hud::display_name(world, game, lang, static_cast<std::size_t>(slot));
}

// The players' colours (sRGB): the four slots, then the further battle-royale teams.
inline constexpr const std::array<std::array<float, 3>, 8>& PLAYER_COLOURS = render::PLAYER_COLOURS;

// The x of a player without a place on the board.
inline constexpr int32_t OFF_BOARD_X = render::OFF_BOARD;

// Sprite names.
inline constexpr uint64_t BAR_FRAME = assets::UI_FRAMES[0];   // 136
inline constexpr uint64_t STAT_ICONS = assets::UI_FRAMES[6];  // 142, 143, 144

// The icon of an item kind: kinds 0-9 on the first item run, 10-14 on the mine items', 15-18 on
// the campaign items'.
inline uint64_t item_icon(dunavrel_core::ItemKind kind) {
    const auto k = static_cast<uint32_t>(kind);
    if (k < 10) return assets::ITEM_ICONS[k];
    if (k < 15) return assets::MINE_ITEM_ICONS[k - 10];
    return assets::CAMPAIGN_ITEM_ICONS[k - 15];
}

}  // namespace dunavrel_client::br_hud::inputs
