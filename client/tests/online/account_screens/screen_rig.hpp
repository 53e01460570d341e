// The account screens' test rig: a world to build a screen into, the records it reads, its
// context, and the lookups of the built parts. The bodies are in screen_rig.cpp, compiled once.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/online/account_screens/account_screens.hpp"
#include "client/tests/support/same_colour.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::account_screens::testing {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using R = AccountRole;
using I = AccountItem;
using online_ui::LoginStep;

MenuRow entry(I item);

// A world to build into, the records the screen reads and its context.
struct Screen {
    engine::World world;
    online_ui::OnlineUi online;
    settings::Settings settings;
    std::vector<MenuRow> rows;
    std::string typed;
    AccountScreenContext ctx;

    Screen();
    // The page's rows as the menu makes them, the focus on `focused`.
    void page(LoginStep step, uint64_t focused = 0);
    void type(uint8_t kind, std::string text);
    template <class Build>
    void build(Build spawn) {
        ctx.focus_rows = rows;
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](ChildCommands& parent) { spawn(parent); });
        world.flush();
    }
    // The content rectangle of a UI `ui_width` wide.
    void lay_out(uint32_t ui_width);
    void build_screen(uint32_t ui_width);

    std::vector<engine::Entity> parts(R role);
    engine::Entity one(R role);
    const AccountPart& part(engine::Entity e);
    std::vector<engine::Entity> children(engine::Entity e);
    std::vector<std::string> texts_under(engine::Entity e);
    // The frame drawn behind a node's content: its first child's picture.
    const ui::ImageNode& frame_of(engine::Entity e);
    float scale_of(engine::Entity e);
    // The texts under every part of the role, in order.
    std::vector<std::string> texts_of(R role);
    const ui::Text* text(const std::string& wanted);
    bool shows(const std::string& wanted);
};

using dunavrel_client::testing::same_colour;
std::optional<engine::render::TextureAtlas> sprite(uint64_t index);
inline const LinearColor GOLD = ui_kit::kit_gold();
inline const LinearColor GREEN = LinearColor::srgb(0.32f, 0.88f, 0.52f);
inline const LinearColor RED = LinearColor::srgb(1.0f, 0.48f, 0.42f);

}  // namespace dunavrel_client::account_screens::testing
