// The game's world sprite: the engine's sprite component, the operation that points it at one
// of the atlas table's pictures, and the children-shown switch of menu decorations.
#pragma once

#include <cstdint>

#include "client/src/base/assets/assets.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/render/sprite.hpp"

namespace dunavrel_client::sprites {

// One component for every world picture: the engine's sprite (`texel_scale` is the world units
// per texel, `rect` and `crop_to_size` narrow its window). The engine's extraction hands it to
// the renderer every frame.
using Sprite = dunavrel_engine::render::Sprite;

// Points the sprite at a picture of the atlas table (an index past the table shows page 0,
// frame 0), writing only the fields that change: the page image and layout when they name
// other assets, the texel scale when it differs by more than 0.00001, the frame. With the
// picture's page not loaded (no pages at all) only the frame is written, and only when the
// sprite already shows an atlas frame. Gives whether anything changed.
bool set_sprite_frame(const assets::GameAssets& assets, Sprite& sprite, uint64_t index);
// The same on a component, marking it changed only on a real change.
void set_sprite_frame(const assets::GameAssets& assets, dunavrel_engine::Mut<Sprite>& sprite,
                      uint64_t index);

// Shows (inherited visibility) or hides every direct child of `entity`, writing only the
// children whose visibility differs. An entity without children, or one that is gone, is left
// alone.
void set_children_shown(dunavrel_engine::World& world, dunavrel_engine::Entity entity, bool shown);

// The module. The hand-over to the renderer is the engine's own sprite extraction, so the
// plugin registers nothing; it is here so that the application adds the module at its place.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::sprites
