// What the kill feed reads of other modules: the running match and the frame's events, the view,
// the language, the worn outfits, the atlas, the frame clock, the HUD frame it hangs under and
// the large-text flag; the texts.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/feed/feed.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::feed::inputs {

using HudFrame = hud::HudFrame;

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline std::vector<dunavrel_core::GameEvent> frame_events(const dunavrel_engine::World& world) {
    const auto* f = world.get_resource<session::FrameEvents>();
    return f != nullptr ? f->events : std::vector<dunavrel_core::GameEvent>{};
}

// The view's top-left corner (arena pixels, y down) and its size in cells.
inline ViewArea view(const dunavrel_engine::World& world) {
    const auto* v = world.get_resource<camera::View>();
    if (v == nullptr) return {};
    return {v->scroll[0], v->scroll[1], static_cast<int32_t>(v->cols),
            static_cast<int32_t>(v->rows)};
}

inline uint8_t language(const dunavrel_engine::World& world) {
    return static_cast<uint8_t>(settings::language(world));
}

// The worn outfits by player slot (catalogue rows).
inline std::vector<std::optional<uint16_t>> outfits(const dunavrel_engine::World& world) {
    const auto* o = world.get_resource<looks::Outfits>();
    return o != nullptr ? o->by_player : std::vector<std::optional<uint16_t>>{};
}

inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

inline float frame_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::FrameTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

inline bool large_text(const dunavrel_engine::World& world) {
    return ui_kit::kit_of(world).touch;
}

inline float scaled_size(float size, bool large) {
    return ui_kit::scaled_text_size(size, large);
}

}  // namespace dunavrel_client::feed::inputs
