// Pointing sprites at atlas pictures, and the children-shown switch.
#include "client/src/base/sprites/sprites.hpp"

#include <cmath>

#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::sprites {

namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;

// Compares each field before writing it and gathers the outcome in `changed`, so callers can
// repeat the call every frame and still learn whether the picture really moved. The table entry
// supplies the page and the frame within it; the page supplies the image, the layout and the
// scale.
bool set_sprite_frame(const assets::GameAssets& assets, Sprite& sprite, uint64_t index) {
    const assets::SpriteEntry e = assets::sprite_entry(index);
    bool changed = false;
    // Also the guard for the page lookup below. While no pages are loaded, every entry ends here.
    if (e.page >= assets.pages.size()) {
        // No page record for the picture: only the frame of an atlas sprite moves.
        if (sprite.atlas && sprite.atlas->index != e.sub) {
            sprite.atlas->index = e.sub;
            changed = true;
        }
        return changed;
    }
    const assets::AtlasPage& page = assets.pages[e.page];
    if (sprite.image != page.image) {
        sprite.image = page.image;
        changed = true;
    }
    // Scales are floats, so a tiny difference counts as equal: 0.000005 is ignored and 0.001 is
    // written. An exact comparison could report changes that nobody can see.
    if (std::fabs(sprite.texel_scale - page.world_scale) > 0.00001f) {
        sprite.texel_scale = page.world_scale;
        changed = true;
    }
    if (!sprite.atlas) {
        // A sprite that showed a plain image gets layout and frame together, which is a change
        // whatever the fields above did, so the result is true at once.
        sprite.atlas = render::TextureAtlas{page.layout, e.sub};
        return true;
    }
    // From here on the sprite has an atlas, and layout and frame are compared separately: another
    // picture of the same page usually moves only the frame.
    if (sprite.atlas->layout != page.layout) {
        sprite.atlas->layout = page.layout;
        changed = true;
    }
    if (sprite.atlas->index != e.sub) {
        sprite.atlas->index = e.sub;
        changed = true;
    }
    return changed;
}

void set_sprite_frame(const assets::GameAssets& assets, engine::Mut<Sprite>& sprite,
                      uint64_t index) {
    // `bypass` gives access without marking the component, and the mark is set only when the inner
    // call reports a change. Plain mutable access would flag the sprite on every call, and systems
    // that watch for changes would run for nothing.
    if (set_sprite_frame(assets, sprite.bypass(), index)) sprite.mark_changed();
}

void set_children_shown(engine::World& world, engine::Entity entity, bool shown) {
    // Checked before the component lookup, so an entity despawned since the caller stored it is
    // ignored.
    if (!world.alive(entity)) return;
    const engine::Children* children = world.get<engine::Children>(entity);
    if (children == nullptr) return;
    // Inherited rather than forced visible, so a shown child still disappears when its parent is
    // hidden.
    const auto want =
        shown ? engine::transform::Visibility::Inherited : engine::transform::Visibility::Hidden;
    for (const engine::Entity child : *children) {
        engine::Mut<engine::transform::Visibility> v =
            world.get_mut<engine::transform::Visibility>(child);
        if (v) {
            // Writes only on a difference, so repeating the call with the same `shown` does not
            // mark the children as changed.
            v.set_if_neq(want);
        } else if (!shown) {
            // A child without a visibility component has nothing that hides it, so showing needs
            // no work. Hiding has to add the component first.
            world.insert(child, want);
        }
    }
}

void plugin(engine::App&) {}

}  // namespace dunavrel_client::sprites
