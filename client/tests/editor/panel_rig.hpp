// A world holding what the panel builders read, and lookups over the tree they spawn.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/src/editor/editor.hpp"
#include "client/tests/editor/doc_rig.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::editor::testing {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// A test sets the fields, calls `build` or `build_main`, then searches below the root it returns.
// A field changed later shows only after another build. The contexts point into the rig, so it has
// to stay in place while one is in use.
struct PanelRig {
    PanelRig() {
        // Each icon gets a made-up image index of 1000 plus its kind, with no picture loaded.
        // `icons_under` takes the 1000 off again: index 1007 is kind 7.
        for (uint8_t kind = 0; kind < icons::ICON_COUNT; ++kind)
            icons.images[kind] = {uint32_t{kind} + 1000u, 1u};
        editor.editing = true;
        editor.doc = blank_doc();
    }

    // The icons, frame, editor, text edit and parts are pointed to, while the language and text
    // size are copied, so a context made before those two change keeps the old values. `text_edit`
    // is null when no text is being edited.
    panels::PanelContext context() const {
        panels::PanelContext ctx;
        ctx.icons = &icons;
        ctx.frame = &frame;
        ctx.editor = &editor;
        ctx.lang = lang;
        ctx.large_text = large_text;
        ctx.text_edit = text_edit ? &*text_edit : nullptr;
        ctx.parts = &parts;
        return ctx;
    }
    // Needs a document in the editor; the constructor puts a blank one there.
    EditorDocument& doc() { return *editor.doc; }

    // Runs `build` under a fresh root and applies its commands.
    engine::Entity build(
        const std::function<void(engine::ChildCommands&, const panels::PanelContext&)>& build) {
        // One tree at a time: entities and text pointers from an earlier build are no longer valid
        // after this.
        if (root.has_value()) world.despawn(*root);
        root = world.spawn().id();
        engine::ChildCommands parent(world.commands(), *root);
        build(parent, context());
        // Until the flush the spawned nodes are only queued, and the lookups would find an empty
        // root.
        world.flush();
        return *root;
    }
    engine::Entity build_main() {
        return build([](engine::ChildCommands& parent, const panels::PanelContext& ctx) {
            panels::build_editor_main_panel(parent, ctx, 0.0f);
        });
    }

    // An entity with no Children component gives an empty list, which is what ends the recursion
    // in `under`.
    std::vector<engine::Entity> children(engine::Entity e) const {
        const auto* list = world.get<engine::Children>(e);
        return list != nullptr ? list->entities : std::vector<engine::Entity>{};
    }
    // Every entity under `e`, depth first in child order.
    std::vector<engine::Entity> under(engine::Entity e) const {
        // `e` itself is left out. If it has children a and c, and a has a child b, the result is
        // a, b, c.
        std::vector<engine::Entity> out;
        for (const engine::Entity child : children(e)) {
            out.push_back(child);
            const auto deeper = under(child);
            out.insert(out.end(), deeper.begin(), deeper.end());
        }
        return out;
    }
    std::vector<std::string> texts_under(engine::Entity e) const {
        std::vector<std::string> out;
        for (const engine::Entity x : under(e))
            if (const auto* text = world.get<ui::Text>(x)) out.push_back(text->text);
        return out;
    }
    // The first exact match in depth-first order, or null. The pointer leads into the world's own
    // storage, so use it before the next build.
    const ui::Text* text_named(engine::Entity e, std::string_view content) const {
        for (const engine::Entity x : under(e))
            if (const auto* text = world.get<ui::Text>(x); text && text->text == content)
                return text;
        return nullptr;
    }
    // The controls under `e` that carry that action.
    std::vector<engine::Entity> with_action(engine::Entity e, const EditorAction& action) const {
        std::vector<engine::Entity> out;
        for (const engine::Entity x : under(e))
            if (const auto* nav = world.get<hub_nav::Nav>(x); nav && nav->action == action)
                out.push_back(x);
        return out;
    }
    size_t count_nav(engine::Entity e) const {
        size_t n = 0;
        for (const engine::Entity x : under(e)) n += world.has<hub_nav::Nav>(x) ? 1 : 0;
        return n;
    }
    // The editor icon images under `e`, with their tints.
    struct Shown {
        uint8_t kind;
        engine::render::LinearColor tint;
        float side;
    };
    std::vector<Shown> icons_under(engine::Entity e) const {
        std::vector<Shown> out;
        for (const engine::Entity x : under(e)) {
            const auto* image = world.get<ui::ImageNode>(x);
            // Takes kinds 0 to 44 and passes over images that aren't icons of the rig. The upper
            // bound has to keep up with ICON_COUNT, or icons from 45 on would be left out.
            if (image == nullptr || image->image.index < 1000 || image->image.index >= 1045)
                continue;
            const auto* node = world.get<ui::Node>(x);
            // The width's bare number, whatever its unit, and 0 for an image without a Node.
            out.push_back({static_cast<uint8_t>(image->image.index - 1000), image->color,
                           node != nullptr ? node->width.value : 0.0f});
        }
        return out;
    }

    engine::World world;
    icons::Icons icons;
    view::Frame frame;
    Editor editor;
    texts::Language lang = texts::Language::En;
    bool large_text = false;
    std::optional<menu::TextEdit> text_edit;
    panels::PanelParts parts;
    // Empty until the first build.
    std::optional<engine::Entity> root;
};

}  // namespace dunavrel_client::editor::testing
