// The battle-royale HUD's texts and small writes to its widgets: the one entity of a marker, a
// child by its place, and texts, colours, display modes and offsets written only when they
// change.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::br_hud::widgets {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// A text of the HUD in the default font: on one line unless it `wraps`, with the black shadow
// one pixel down and right when asked.
inline ui::Text text(std::string value, float size, const engine::render::LinearColor& colour,
                     bool shadow, bool wraps = false) {
    ui::Text t;
    t.text = std::move(value);
    t.size = size;
    t.color = colour;
    if (shadow) t.shadow = ui::TextShadow{engine::render::LinearColor::black(), {1.0f, 1.0f}};
    t.linebreak = wraps ? engine::text::LineBreak::WordBoundary : engine::text::LineBreak::NoWrap;
    return t;
}

// The entity carrying `Marker` (and none of `Without`) when it is the only one.
template <class Marker, class... Without>
std::optional<engine::Entity> single(engine::World& world) {
    auto query = world.query<const Marker>();
    (query.template without<Without>(), ...);
    std::optional<engine::Entity> found;
    std::size_t count = 0;
    query.each([&](engine::Entity e, const Marker&) {
        found = e;
        ++count;
    });
    return count == 1 ? found : std::nullopt;
}

// Every entity carrying `Marker`, in query order.
template <class Marker>
std::vector<engine::Entity> all(engine::World& world) {
    std::vector<engine::Entity> out;
    world.query<const Marker>().each([&](engine::Entity e, const Marker&) { out.push_back(e); });
    return out;
}

inline std::optional<engine::Entity> child(const engine::World& world, engine::Entity e,
                                           std::size_t k) {
    const auto* children = world.get<engine::Children>(e);
    if (children == nullptr || k >= children->size()) return std::nullopt;
    return (*children)[k];
}

inline void set_text(engine::World& world, engine::Entity e, const std::string& value) {
    if (auto t = world.get_mut<ui::Text>(e)) t.set_if_neq(&ui::Text::text, value);
}
inline void set_text_colour(engine::World& world, engine::Entity e,
                            const engine::render::LinearColor& colour) {
    if (auto t = world.get_mut<ui::Text>(e)) t.set_if_neq(&ui::Text::color, colour);
}
inline void set_background(engine::World& world, engine::Entity e,
                           const engine::render::LinearColor& colour) {
    if (auto b = world.get_mut<ui::BackgroundColor>(e))
        b.set_if_neq(&ui::BackgroundColor::color, colour);
}
inline void set_shown(engine::World& world, engine::Entity e, bool shown) {
    if (auto n = world.get_mut<ui::Node>(e))
        n.set_if_neq(&ui::Node::display, shown ? ui::Display::Flex : ui::Display::None);
}
inline void set_width(engine::World& world, engine::Entity e, ui::Val width) {
    if (auto n = world.get_mut<ui::Node>(e)) n.set_if_neq(&ui::Node::width, width);
}
// The node's left and top offsets.
inline void set_place(engine::World& world, engine::Entity e, float left, float top) {
    if (auto n = world.get_mut<ui::Node>(e)) {
        n.set_if_neq(&ui::Node::left, ui::Val::px(left));
        n.set_if_neq(&ui::Node::top, ui::Val::px(top));
    }
}

}  // namespace dunavrel_client::br_hud::widgets
