// Writing the HUD's widgets only where a value changes: texts, pictures and display.
#pragma once

#include <string>
#include <utility>

#include "client/src/campaign/campaign_hud/inputs.hpp"
#include "engine/src/ecs/mut.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::campaign_hud::widgets {

namespace ui = dunavrel_engine::ui;

// The text of the first entity with `Marker`, replaced when it differs.
template <class Marker>
void set_text(dunavrel_engine::World& world, std::string value) {
    if (auto found = world.query<const Marker, ui::Text>().single()) {
        dunavrel_engine::Mut<ui::Text>& text = std::get<2>(*found);
        if (text.get().text != value) text->text = std::move(value);
    }
}

inline void point_image(const assets::GameAssets& pages, dunavrel_engine::Mut<ui::ImageNode>& image,
                        uint64_t sprite) {
    if (assets::atlas_image_stale(pages, image.get(), sprite))
        assets::set_atlas_image(pages, *image, sprite);
}

inline void show(dunavrel_engine::Mut<ui::Node>& node, bool shown) {
    node.set_if_neq(&ui::Node::display, shown ? ui::Display::Flex : ui::Display::None);
}

}  // namespace dunavrel_client::campaign_hud::widgets
