// What the effects plugin reads of the rest of the game, for a headless test app: the game's
// pictures, the default settings, the camera's view, shake, punch and lighting, and an empty
// frame of events.
#pragma once

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::fx::testing {

inline void add_effects_inputs(dunavrel_engine::World& w) {
    namespace render = dunavrel_engine::render;
    w.init_resource<render::Assets<render::Image>>();
    w.init_resource<render::Assets<render::AtlasLayout>>();
    assets::start_game_assets(w);
    w.insert_resource(settings::default_settings());
    w.insert_resource(camera::View{});
    w.insert_resource(camera::ScreenShake{0.0f, 1.0f});
    w.insert_resource(camera::CameraPunch{});
    w.insert_resource(camera::Lighting{});
    w.insert_resource(session::FrameEvents{});
}

}  // namespace dunavrel_client::fx::testing
