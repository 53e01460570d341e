// What the UI kit reads of other modules, in one place: the game assets, their display font and
// their pictures; the editor's icon images; the pictures' frame animation; the sparkles' twinkle.
#pragma once

#include <cstdint>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/text/font.hpp"

namespace dunavrel_client::ui_kit::inputs {

// None until the assets module has built them.
inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

// The display font, the sprites' UI images and nine-slice frames, before the assets are built
// too; the editor's icon images by number.
using assets::atlas_icon_node;
using assets::atlas_image;
using assets::display_font;
using editor::icons::icon_handle;

// The frame-by-frame animation of an atlas picture: `frames` sprites from `first`, `fps` a second.
inline menu_ui::UiAnim picture_animation(uint64_t first, uint32_t frames, float fps) {
    return menu_ui::UiAnim{static_cast<uint32_t>(first), frames, fps};
}

// The twinkle of a sparkle with that phase.
inline wide_kit::Twinkle twinkle(float phase) {
    return wide_kit::Twinkle{phase};
}

}  // namespace dunavrel_client::ui_kit::inputs
