// What the menu animations read of other modules: the game assets whose pages they show.
#pragma once

#include "client/src/base/assets/assets.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::menu_ui::inputs {

// None until the assets module has built them.
inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

}  // namespace dunavrel_client::menu_ui::inputs
