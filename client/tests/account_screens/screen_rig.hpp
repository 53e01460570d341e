// The account screens' test rig: a world to build a screen into, the records it reads, its
// context, and the lookups of the built parts.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "client/src/account_screens/account_screens.hpp"
#include "client/src/assets/assets.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::account_screens::testing {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using R = AccountRole;
using I = AccountItem;
using online_ui::LoginStep;

// The item's own number goes in as the row's last value, with 0 before it.
inline MenuRow entry(I item) {
    return menu::row_of(menu::MenuRowKind::OnlineOption, 0, static_cast<uint64_t>(item));
}

// A world to build into, the records the screen reads and its context.
struct Screen {
    engine::World world;
    online_ui::OnlineUi online;
    settings::Settings settings;
    std::vector<MenuRow> rows;
    std::string typed;
    AccountScreenContext ctx;

    Screen() {
        ctx.left = 6;
        ctx.top = 35;
        ctx.bottom = 250;
        ctx.width = 500;
        // The context points at this object's own records, so a test can change `online` or
        // `settings` after construction; a copy of the rig would still point at the first one's
        // members.
        ctx.settings = &settings;
        ctx.online = &online;
    }
    // The page's rows as the menu makes them, the focus on `focused`.
    void page(LoginStep step, uint64_t focused = 0) {
        // Old rows are dropped, so each call stands for a whole new page. `focused` is not checked
        // against the rows, and the page must be set before `build`, which hands the rows to the
        // context.
        online.login.step = step;
        rows.clear();
        for (const I item : account::sign_in_items(step)) rows.push_back(entry(item));
        ctx.focused = focused;
    }
    void type(uint8_t kind, std::string text) {
        // The text is kept in the rig first, so the open field is made from a string that outlives
        // this call.
        typed = std::move(text);
        ctx.field = account::OpenField{kind, typed};
        ctx.text_entry = true;
    }
    template <class Build>
    void build(Build spawn) {
        // Taken at build time, so rows a test edits by hand after `page` count too.
        ctx.focus_rows = rows;
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](ChildCommands& parent) { spawn(parent); });
        // Applies the queued spawns; the lookups below query the world and need them in place.
        // Nothing removes an earlier root, so a second build in the same rig adds its parts to the
        // first's.
        world.flush();
    }
    // The content rectangle of a UI `ui_width` wide.
    void lay_out(uint32_t ui_width) {
        // Narrow begins below 400: a UI 399 wide is narrow and leaves 389 for the content, while
        // one 400 wide is not and leaves 388.
        ctx.narrow = ui_width < 400;
        ctx.width = ui_width - (ctx.narrow ? 10.0f : 12.0f);
    }
    void build_screen(uint32_t ui_width) {
        lay_out(ui_width);
        build([&](ChildCommands& p) { build_sign_in_screen(p, ctx); });
    }

    std::vector<engine::Entity> parts(R role) {
        std::vector<engine::Entity> out;
        world.query<const AccountPart>().each([&](engine::Entity e, const AccountPart& p) {
            if (p.role == role) out.push_back(e);
        });
        return out;
    }
    // A count other than one fails the test but does not stop it: the caller then gets the first
    // part found, or a default entity when there is none.
    engine::Entity one(R role) {
        const auto found = parts(role);
        EXPECT_EQ(found.size(), 1u) << "role " << static_cast<int>(role);
        return found.empty() ? engine::Entity{} : found.front();
    }
    // The entity must carry an `AccountPart`; the pointer is not checked.
    const AccountPart& part(engine::Entity e) { return *world.get<AccountPart>(e); }
    std::vector<engine::Entity> children(engine::Entity e) {
        const auto* kids = world.get<engine::Children>(e);
        return kids != nullptr ? std::vector<engine::Entity>(kids->begin(), kids->end())
                               : std::vector<engine::Entity>{};
    }
    // Depth first: a node's own text comes before its children's, and each child's whole subtree
    // before the next child.
    std::vector<std::string> texts_under(engine::Entity e) {
        std::vector<std::string> out;
        if (const auto* t = world.get<ui::Text>(e)) out.push_back(t->text);
        for (const engine::Entity k : children(e))
            for (std::string& s : texts_under(k)) out.push_back(std::move(s));
        return out;
    }
    // The frame drawn behind a node's content: its first child's picture.
    const ui::ImageNode& frame_of(engine::Entity e) {
        // Needs at least one child, and an image on the first.
        return *world.get<ui::ImageNode>(children(e).front());
    }
    float scale_of(engine::Entity e) { return world.get<ui::UiTransform>(e)->scale.x; }
    // The texts under every part of the role, in order.
    std::vector<std::string> texts_of(R role) {
        std::vector<std::string> out;
        // A part nested in another of the same role has its texts listed twice, once under each.
        for (const engine::Entity e : parts(role))
            for (std::string& t : texts_under(e)) out.push_back(std::move(t));
        return out;
    }
    const ui::Text* text(const std::string& wanted) {
        const ui::Text* found = nullptr;
        world.query<const ui::Text>().each([&](engine::Entity, const ui::Text& t) {
            // The whole text must match; when several nodes show it, the last one visited wins.
            if (t.text == wanted) found = &t;
        });
        return found;
    }
    bool shows(const std::string& wanted) { return text(wanted) != nullptr; }
};

inline bool same_colour(const LinearColor& a, const LinearColor& b) {
    // Each channel, alpha included, may differ by less than 0.0001, which absorbs float rounding:
    // 0.5 matches 0.50005 but not 0.5002.
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f &&
           std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}
inline std::optional<engine::render::TextureAtlas> sprite(uint64_t index) {
    return assets::atlas_image(assets::GameAssets{}, index).atlas;
}
// Gold follows the kit, while the green and red below are written out and have to be changed by
// hand.
inline const LinearColor GOLD = ui_kit::kit_gold();
inline const LinearColor GREEN = LinearColor::srgb(0.32f, 0.88f, 0.52f);
inline const LinearColor RED = LinearColor::srgb(1.0f, 0.48f, 0.42f);

}  // namespace dunavrel_client::account_screens::testing
