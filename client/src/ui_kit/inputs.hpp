// What the UI kit reads of other modules, in one place: the game assets and their display font.
#pragma once

#include "client/src/assets/assets.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/text/font.hpp"

namespace dunavrel_client::ui_kit::inputs {

// None until the assets module has built them.
inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

// Russo One once the assets are built; Barlow Bold, the default font, before.
inline dunavrel_engine::text::FontHandle display_font(const assets::GameAssets* assets) {
    return assets != nullptr ? assets->display_font : dunavrel_engine::text::DEFAULT_FONT;
}

}  // namespace dunavrel_client::ui_kit::inputs
