// A world holding what the panel builders read, and lookups over the tree they spawn. The bodies
// are in panel_rig.cpp, compiled once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::editor::testing {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

struct PanelRig {
    PanelRig();

    panels::PanelContext context() const;
    EditorDocument& doc() { return *editor.doc; }

    // Runs `build` under a fresh root and applies its commands.
    engine::Entity build(
        const std::function<void(engine::ChildCommands&, const panels::PanelContext&)>& build);
    engine::Entity build_main();

    std::vector<engine::Entity> children(engine::Entity e) const;
    // Every entity under `e`, depth first in child order.
    std::vector<engine::Entity> under(engine::Entity e) const;
    std::vector<std::string> texts_under(engine::Entity e) const;
    const ui::Text* text_named(engine::Entity e, std::string_view content) const;
    // The controls under `e` that carry that action.
    std::vector<engine::Entity> with_action(engine::Entity e, const EditorAction& action) const;
    size_t count_nav(engine::Entity e) const;
    // The editor icon images under `e`, with their tints.
    struct Shown {
        uint8_t kind;
        engine::render::LinearColor tint;
        float side;
    };
    std::vector<Shown> icons_under(engine::Entity e) const;
    // Which frame a palette or choice tile shows: 0 normal, 1 selected, 2 inert, -1 none of them.
    int tile_frame(engine::Entity tile) const;

    engine::World world;
    icons::Icons icons;
    view::Frame frame;
    Editor editor;
    texts::Language lang = texts::Language::En;
    bool large_text = false;
    std::optional<menu::TextEdit> text_edit;
    panels::PanelParts parts;
    std::optional<engine::Entity> root;
};

}  // namespace dunavrel_client::editor::testing
