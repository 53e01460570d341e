// The editor hub built alone from its context: an editor, the community's state, drafts and
// pictures held here, in English on a window of the given size; what was built is read back by
// its texts and by the actions its controls carry. The bodies are in hub_rig.cpp, compiled once.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/look.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor::hub::testing {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

api::LevelCard card_of(std::string name, std::string tipo = "arena");

struct Hub {
    engine::World world;
    Editor editor;
    community::CommunityState state;
    Drafts drafts;
    hub_art::Thumbs thumbs;
    assets::GameAssets game = test_support::standin_assets();
    HubContext ctx;

    explicit Hub(float w = 480.0f, float h = 270.0f, bool touch = false);
    template <class F>
    void build(F&& builder) {
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](engine::ChildCommands& parent) { builder(parent); });
        world.flush();
    }
    void browser();
    std::vector<std::string> texts();
    // The texts under a navigation scope: a dialog's, or the map page's.
    std::vector<std::string> scope_texts();
    bool has_text(const std::string& text);
    std::vector<EditorAction> actions();
    bool has_action(const EditorAction& a);
    // The action the control labelled by the text carries; none for an inert one or no label.
    // Of several labels alike, the first that is a control's.
    std::optional<EditorAction> action_of(const std::string& text);
    // The size of the text node showing the text (0 when none does).
    float size_of(const std::string& text);
    // The control whose label is the text: the parent of the text node.
    std::optional<engine::Entity> control_of(const std::string& text);
};

// The action a control of the community's command carries.
EditorAction community(community::CommunityCommand tag, uint64_t n = 0, uint8_t v = 0);

}  // namespace dunavrel_client::editor::hub::testing
