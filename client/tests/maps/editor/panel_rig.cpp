/*
 * Spawns editor panels into a bare ECS world and reads the resulting tree back, so a test can
 * check texts, actions, icons and tile frames. The constructor leaves the editor in editing mode
 * with a blank document; a test changes the public fields and then builds, because the context is
 * taken anew at each build. A build replaces the root of the one before, so entities kept from an
 * earlier build must not be used again. The searches through a subtree share one depth-first walk
 * and so report in tree order.
 */
#include "client/tests/maps/editor/panel_rig.hpp"
#include "client/src/base/assets/assets.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/panels/panels.hpp"

namespace dunavrel_client::editor::testing {

PanelRig::PanelRig() {
    // Each icon gets a made-up image handle numbered 1000 plus its kind, so kind 7 becomes 1007
    // and icons_under can work the kind out again.
    for (uint8_t kind = 0; kind < icons::ICON_COUNT; ++kind)
        icons.images[kind] = {uint32_t{kind} + 1000u, 1u};
    editor.editing = true;
    editor.doc = blank_doc();
}

panels::PanelContext PanelRig::context() const {
    panels::PanelContext ctx;
    // The context points into this rig, so it must not outlive it, and the text_edit pointer goes
    // stale once that optional is reset.
    ctx.icons = &icons;
    ctx.frame = &frame;
    ctx.editor = &editor;
    ctx.lang = lang;
    ctx.large_text = large_text;
    ctx.text_edit = text_edit ? &*text_edit : nullptr;
    ctx.parts = &parts;
    return ctx;
}

engine::Entity PanelRig::build(
    const std::function<void(engine::ChildCommands&, const panels::PanelContext&)>& build) {
    if (root.has_value()) world.despawn(*root);
    root = world.spawn().id();
    engine::ChildCommands parent(world.commands(), *root);
    build(parent, context());
    // The lookups read the world directly, so the queued spawns have to be applied before the root
    // is handed out.
    world.flush();
    return *root;
}

engine::Entity PanelRig::build_main() {
    return build([](engine::ChildCommands& parent, const panels::PanelContext& ctx) {
        panels::build_editor_main_panel(parent, ctx, 0.0f);
    });
}

std::vector<engine::Entity> PanelRig::children(engine::Entity e) const {
    const auto* list = world.get<engine::Children>(e);
    return list != nullptr ? list->entities : std::vector<engine::Entity>{};
}

std::vector<engine::Entity> PanelRig::under(engine::Entity e) const {
    std::vector<engine::Entity> out;
    // The starting entity is left out: a root with children A and B, where A holds C, gives A, C,
    // B.
    for (const engine::Entity child : children(e)) {
        out.push_back(child);
        const auto deeper = under(child);
        out.insert(out.end(), deeper.begin(), deeper.end());
    }
    return out;
}

std::vector<std::string> PanelRig::texts_under(engine::Entity e) const {
    std::vector<std::string> out;
    for (const engine::Entity x : under(e))
        if (const auto* text = world.get<ui::Text>(x)) out.push_back(text->text);
    return out;
}

const ui::Text* PanelRig::text_named(engine::Entity e, std::string_view content) const {
    for (const engine::Entity x : under(e))
        if (const auto* text = world.get<ui::Text>(x); text && text->text == content) return text;
    return nullptr;
}

std::vector<engine::Entity> PanelRig::with_action(engine::Entity e,
                                                  const EditorAction& action) const {
    std::vector<engine::Entity> out;
    for (const engine::Entity x : under(e))
        if (const auto* nav = world.get<hub_nav::Nav>(x); nav && nav->action == action)
            out.push_back(x);
    return out;
}

size_t PanelRig::count_nav(engine::Entity e) const {
    size_t n = 0;
    for (const engine::Entity x : under(e)) n += world.has<hub_nav::Nav>(x) ? 1 : 0;
    return n;
}

std::vector<PanelRig::Shown> PanelRig::icons_under(engine::Entity e) const {
    std::vector<Shown> out;
    for (const engine::Entity x : under(e)) {
        const auto* image = world.get<ui::ImageNode>(x);
        // Accepts 1000 to 1044, the constructor's numbering written out by hand, so it has to keep
        // in step with it: 1012 gives kind 12, 1045 is passed over.
        if (image == nullptr || image->image.index < 1000 || image->image.index >= 1045) continue;
        const auto* node = world.get<ui::Node>(x);
        out.push_back({static_cast<uint8_t>(image->image.index - 1000), image->color,
                       node != nullptr ? node->width.value : 0.0f});
    }
    return out;
}

int PanelRig::tile_frame(engine::Entity tile) const {
    const auto kids = children(tile);
    if (kids.empty()) return -1;
    const auto* image = world.get<ui::ImageNode>(kids.front());
    if (image == nullptr) return -1;
    const auto& none = assets::game_or_empty(nullptr);
    // The position in this list is the returned value, so the order matters: a match with 139
    // returns 1.
    const uint64_t frames[] = {138, 139, 2467};
    for (int i = 0; i < 3; ++i)
        if (assets::atlas_icon_node(none, frames[i], engine::render::LinearColor::white(), 4.0f)
                .image == *image)
            return i;
    return -1;
}

}  // namespace dunavrel_client::editor::testing
