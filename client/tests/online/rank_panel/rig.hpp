// Builds the rank panel under a root in a bare world and reads what it spawned, in tree order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/src/online/rank_panel/rank_panel.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::rank_panel::testing {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// A Gold I player who stays in the division, 2nd of 4, without coins, guard or pass.
inline RankedResult plain_result() {
    RankedResult r;
    r.points_before = 1210;
    r.points_after = 1250;
    r.place = 2;
    r.players = 4;
    return r;
}

inline void set_result(net::Net& net, const std::optional<RankedResult>& r) {
    if (r)
        net.rules.ranked_result = ranked_message_of(*r);
    else
        net.rules.ranked_result.reset();
}

// Calls `f` on every entity below `root`, parents before children, in spawn order.
inline void walk(const engine::World& world, engine::Entity root,
                 const std::function<void(engine::Entity)>& f) {
    if (const auto* kids = world.get<engine::Children>(root))
        for (const engine::Entity e : *kids) {
            f(e);
            walk(world, e, f);
        }
}

struct Built {
    engine::World world;
    engine::Entity root;
    assets::GameAssets game = dunavrel_client::test_support::standin_assets();

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        walk(world, root, [&](engine::Entity e) {
            if (const auto* t = world.get<ui::Text>(e)) out.push_back(t->text);
        });
        return out;
    }
    bool shows(const std::string& text) const {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    const ui::Text* text(const std::string& content) const {
        const ui::Text* found = nullptr;
        walk(world, root, [&](engine::Entity e) {
            if (const auto* t = world.get<ui::Text>(e); t != nullptr && t->text == content)
                found = t;
        });
        return found;
    }
    template <class C>
    size_t count() const {
        size_t n = 0;
        walk(world, root, [&](engine::Entity e) { n += world.has<C>(e) ? 1 : 0; });
        return n;
    }
    // Images that show the sprite.
    size_t pictures(uint64_t sprite) const {
        size_t n = 0;
        walk(world, root, [&](engine::Entity e) {
            if (const auto* image = world.get<ui::ImageNode>(e))
                n += assets::atlas_image_stale(game, *image, sprite) ? 0 : 1;
        });
        return n;
    }
    // The widths (percent) of the fills inside bars `width` px wide, in spawn order.
    std::vector<float> fills(float width) const {
        std::vector<float> out;
        walk(world, root, [&](engine::Entity e) {
            const auto* node = world.get<ui::Node>(e);
            if (node == nullptr || node->width != ui::Val::px(width) ||
                node->height != ui::Val::px(4.0f))
                return;
            for (const engine::Entity f : *world.get<engine::Children>(e))
                out.push_back(world.get<ui::Node>(f)->width.value);
        });
        return out;
    }
};

inline std::unique_ptr<Built> build(const std::optional<RankedResult>& result,
                                    texts::Language lang = texts::Language::En,
                                    settings::EffectsLevel effects = settings::EffectsLevel::Low,
                                    bool overdue = false) {
    auto b = std::make_unique<Built>();
    net::Net net;
    set_result(net, result);
    // Read back from the link's form, as the panel's upkeep reads it.
    const std::optional<RankedResult> read = last_ranked_result(net);
    PanelInputs in;
    in.result = read ? &*read : nullptr;
    in.overdue = overdue;
    in.lang = lang;
    in.effects = effects;
    in.kit.assets = &b->game;
    in.now = 3.0f;
    auto commands = b->world.commands();
    auto root = commands.spawn(ui::Node{});
    root.with_children([&](engine::ChildCommands& c) { build_ranked_result_panel(c, in); });
    b->root = root.id();
    b->world.flush();
    return b;
}

}  // namespace dunavrel_client::rank_panel::testing
