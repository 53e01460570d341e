/*
 * Wires a HubContext to the rig's own members, builds the map browser through the world's command
 * queue, and reads the result back with queries over the spawned entities. The context holds the
 * addresses of those members, so a test sets their fields first and then builds, and a Hub must
 * stay where it was constructed. Nothing clears the world between builds: a second one adds its
 * nodes beside the first one's, and the readers see both.
 */
#include "client/tests/maps/editor/hub_rig.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"

namespace dunavrel_client::editor::hub::testing {

api::LevelCard card_of(std::string name, std::string tipo) {
    api::LevelCard c;
    // Every card gets this same code, so a test that looks maps up by code can tell only one of
    // them apart.
    c.codigo = "ABC234";
    c.nome = std::move(name);
    c.autor = "ana";
    c.tipo = std::move(tipo);
    return c;
}

Hub::Hub(float w, float h, bool touch) {
    ctx.editor = &editor;
    ctx.community = &state;
    ctx.drafts = &drafts;
    ctx.thumbs = &thumbs;
    ctx.assets = &game;
    ctx.lang = texts::Language::En;
    // Worked out once from the constructor's size, which is not kept; a test of another layout
    // makes another Hub.
    ctx.grid = hub_grid_metrics(w, h, touch);
}

void Hub::browser() {
    build([&](engine::ChildCommands& p) { build_map_browser(p, ctx); });
}

std::vector<std::string> Hub::texts() {
    std::vector<std::string> out;
    world.query<const ui::Text>().each(
        [&](engine::Entity, const ui::Text& t) { out.push_back(t.text); });
    return out;
}

std::vector<std::string> Hub::scope_texts() {
    std::vector<std::string> out;
    world.query<const ui::Text>().each([&](engine::Entity e, const ui::Text& t) {
        // Climbs through the parents and stops at the first scope, so a text inside nested scopes
        // is listed once. A node without ChildOf ends the climb.
        for (const auto* up = world.get<engine::ChildOf>(e); up != nullptr;
             up = world.get<engine::ChildOf>(up->parent))
            if (world.get<hub_nav::NavScope>(up->parent) != nullptr) {
                out.push_back(t.text);
                return;
            }
    });
    return out;
}

bool Hub::has_text(const std::string& text) {
    const auto all = texts();
    return std::find(all.begin(), all.end(), text) != all.end();
}

std::vector<EditorAction> Hub::actions() {
    std::vector<EditorAction> out;
    world.query<const hub_nav::Nav>().each(
        [&](engine::Entity, const hub_nav::Nav& n) { out.push_back(n.action); });
    return out;
}

bool Hub::has_action(const EditorAction& a) {
    const auto all = actions();
    return std::find(all.begin(), all.end(), a) != all.end();
}

std::optional<EditorAction> Hub::action_of(const std::string& text) {
    std::optional<EditorAction> out;
    world.query<const ui::Text>().each([&](engine::Entity e, const ui::Text& t) {
        // A match whose parent has no Nav leaves out empty, so the search goes on past it. The
        // matching text must have a parent, since its ChildOf is read without a check.
        if (out || t.text != text) return;
        if (const auto* nav = world.get<hub_nav::Nav>(world.get<engine::ChildOf>(e)->parent))
            out = nav->action;
    });
    return out;
}

float Hub::size_of(const std::string& text) {
    float out = 0.0f;
    world.query<const ui::Text>().each([&](engine::Entity, const ui::Text& t) {
        // The last match in query order wins, so the answer is clear only for a label shown once
        // or in one size.
        if (t.text == text) out = t.size;
    });
    return out;
}

std::optional<engine::Entity> Hub::control_of(const std::string& text) {
    std::optional<engine::Entity> out;
    world.query<const ui::Text>().each([&](engine::Entity e, const ui::Text& t) {
        if (t.text == text) out = world.get<engine::ChildOf>(e)->parent;
    });
    return out;
}

EditorAction community(community::CommunityCommand tag, uint64_t n, uint8_t v) {
    return community_act(tag, n, v);
}

}  // namespace dunavrel_client::editor::hub::testing
