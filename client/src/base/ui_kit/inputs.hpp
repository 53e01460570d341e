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

// Russo One once the assets are built; Barlow Bold, the default font, before.
inline dunavrel_engine::text::FontHandle display_font(const assets::GameAssets* assets) {
    return assets != nullptr ? assets->display_font : dunavrel_engine::text::DEFAULT_FONT;
}

// A UI image of the sprite; before the assets are built it names the picture's entry only.
inline dunavrel_engine::ui::ImageNode picture(const assets::GameAssets* game, uint64_t index) {
    return assets::atlas_image(assets::game_or_empty(game), index);
}

// A nine-slice frame of the sprite filling its parent behind its siblings.
inline assets::AtlasIconNode frame(const assets::GameAssets* game, uint64_t index,
                                   const dunavrel_engine::render::LinearColor& colour,
                                   float border) {
    return assets::atlas_icon_node(assets::game_or_empty(game), index, colour, border);
}

// The editor's icon `key`; the default (empty) image when the icons hold none.
inline dunavrel_engine::render::Handle<dunavrel_engine::render::Image> editor_icon(
    const editor::icons::Icons& icons, uint8_t key) {
    const auto found = icons.images.find(key);
    return found != icons.images.end()
               ? found->second
               : dunavrel_engine::render::Handle<dunavrel_engine::render::Image>{};
}

// The frame-by-frame animation of an atlas picture: `frames` sprites from `first`, `fps` a second.
inline menu_ui::UiAnim picture_animation(uint64_t first, uint32_t frames, float fps) {
    return menu_ui::UiAnim{static_cast<uint32_t>(first), frames, fps};
}

// The twinkle of a sparkle with that phase.
inline wide_kit::Twinkle twinkle(float phase) {
    return wide_kit::Twinkle{phase};
}

}  // namespace dunavrel_client::ui_kit::inputs
