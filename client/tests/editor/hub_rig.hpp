// The editor hub built alone from its context: an editor, the community's state, drafts and
// pictures held here, in English on a window of the given size; what was built is read back by
// its texts and by the actions its controls carry.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/editor/editor.hpp"
#include "client/src/editor/hub/look.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor::hub::testing {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

inline api::LevelCard card_of(std::string name, std::string tipo = "arena") {
    api::LevelCard c;
    c.codigo = "ABC234";
    c.nome = std::move(name);
    c.autor = "ana";
    c.tipo = std::move(tipo);
    return c;
}

struct Hub {
    engine::World world;
    Editor editor;
    community::CommunityState state;
    Drafts drafts;
    hub_art::Thumbs thumbs;
    assets::GameAssets game = test_support::standin_assets();
    HubContext ctx;

    explicit Hub(float w = 480.0f, float h = 270.0f, bool touch = false) {
        ctx.editor = &editor;
        ctx.community = &state;
        ctx.drafts = &drafts;
        ctx.thumbs = &thumbs;
        ctx.assets = &game;
        ctx.lang = texts::Language::En;
        ctx.grid = hub_grid_metrics(w, h, touch);
    }
    template <class F>
    void build(F&& builder) {
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](engine::ChildCommands& parent) { builder(parent); });
        world.flush();
    }
    void browser() {
        build([&](engine::ChildCommands& p) { build_map_browser(p, ctx); });
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        world.query<const ui::Text>().each(
            [&](engine::Entity, const ui::Text& t) { out.push_back(t.text); });
        return out;
    }
    // The texts under a navigation scope: a dialog's, or the map page's.
    std::vector<std::string> scope_texts() {
        std::vector<std::string> out;
        world.query<const ui::Text>().each([&](engine::Entity e, const ui::Text& t) {
            for (const auto* up = world.get<engine::ChildOf>(e); up != nullptr;
                 up = world.get<engine::ChildOf>(up->parent))
                if (world.get<hub_nav::NavScope>(up->parent) != nullptr) {
                    out.push_back(t.text);
                    return;
                }
        });
        return out;
    }
    bool has_text(const std::string& text) {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::vector<EditorAction> actions() {
        std::vector<EditorAction> out;
        world.query<const hub_nav::Nav>().each(
            [&](engine::Entity, const hub_nav::Nav& n) { out.push_back(n.action); });
        return out;
    }
    bool has_action(const EditorAction& a) {
        const auto all = actions();
        return std::find(all.begin(), all.end(), a) != all.end();
    }
    // The action the control labelled by the text carries; none for an inert one or no label.
    // Of several labels alike, the first that is a control's.
    std::optional<EditorAction> action_of(const std::string& text) {
        std::optional<EditorAction> out;
        world.query<const ui::Text>().each([&](engine::Entity e, const ui::Text& t) {
            if (out || t.text != text) return;
            if (const auto* nav = world.get<hub_nav::Nav>(world.get<engine::ChildOf>(e)->parent))
                out = nav->action;
        });
        return out;
    }
    // The size of the text node showing the text (0 when none does).
    float size_of(const std::string& text) {
        float out = 0.0f;
        world.query<const ui::Text>().each([&](engine::Entity, const ui::Text& t) {
            if (t.text == text) out = t.size;
        });
        return out;
    }
    // The control whose label is the text: the parent of the text node.
    std::optional<engine::Entity> control_of(const std::string& text) {
        std::optional<engine::Entity> out;
        world.query<const ui::Text>().each([&](engine::Entity e, const ui::Text& t) {
            if (t.text == text) out = world.get<engine::ChildOf>(e)->parent;
        });
        return out;
    }
};

// The action a control of the community's command carries.
inline EditorAction community(community::CommunityCommand tag, uint64_t n = 0, uint8_t v = 0) {
    return community_act(tag, n, v);
}

}  // namespace dunavrel_client::editor::hub::testing
