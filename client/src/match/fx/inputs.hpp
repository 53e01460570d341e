// What the effects read of other modules, in one place: the application state, the atlas, the
// settings, the running match and its events, the view, and the render set they order after.
#pragma once

#include <cstdint>
#include <span>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::fx {

using sprites::Sprite;

namespace inputs {

inline const session::Match* running_match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

// The effects level 0 minimal, 1 low, 2 high; low (the settings' default) without settings.
inline uint8_t effects(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return static_cast<uint8_t>(s != nullptr ? s->effects : settings::EffectsLevel::Low);
}
inline uint8_t shake_setting(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->shake : settings::Settings{}.shake;
}
inline bool flashes(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr && s->flashes;
}

inline std::span<const dunavrel_core::GameEvent> frame_events(const dunavrel_engine::World& world) {
    return session::frame_events(world);
}

// The view as the effects test it: top-left in arena pixels (y down) and its size in cells.
struct ViewWindow {
    float left = 0.0f;
    float top = 0.0f;
    uint32_t cols = 15;
    uint32_t rows = 13;
};
inline ViewWindow view_window(const dunavrel_engine::World& world) {
    const auto* view = world.get_resource<camera::View>();
    if (view == nullptr) return {};
    return {view->scroll[0], view->scroll[1], view->cols, view->rows};
}

// The atlas; none in windowless tests that leave the assets out.
inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

}  // namespace inputs
}  // namespace dunavrel_client::fx
