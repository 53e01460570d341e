// The friends screen with 200 friends, run through the menu: the wheel, a finger and the focus
// carry its list to the end and back, and after every frame each friend row in view is there,
// every row there stands where the whole list places it, and the scroll range is the whole
// list's. The whole list is the one a window tall enough for every row builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::social_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::input::MouseScrollUnit;
using engine::input::MouseWheel;
using engine::input::TouchInput;
using engine::input::TouchPhase;

constexpr int FRIENDS = 200;
constexpr int LONGEST = 600;  // frames any one walk may take
constexpr float TALL = 9000.0f;

std::string nick_of(int i) {
    return "F" + std::to_string(100 + i);
}

struct FriendsRig {
    engine::App app;
    float width, height;
    // The content top of each friend's name in the whole list, and that list's content height.
    std::map<std::string, float> whole;
    float whole_height = 0.0f;

    FriendsRig(float w, float h, bool touch) : width(w), height(h) {
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin,
                        &engine::text::text_plugin, &engine::ui::ui_plugin>();
        app.init_state(common::AppState::Menu);
        engine::World& world = app.world();
        world.insert_resource(ui::UiSurface{{w, TALL}, 1.0f});
        world.insert_resource(common::NoSave{});
        world.insert_resource(test_support::standin_assets());
        settings::Settings s;
        s.lang = settings::Language::En;
        s.account_token = "tok";
        world.insert_resource(s);
        world.insert_resource(session::MatchSetup{});
        if (touch) world.insert_resource(input::InputMode::Touch);
        app.add_plugins<&menu::plugin, &menu_screen::plugin, &touch::plugin, &friends_menu::plugin,
                        &plugin>();
        app.update();
        {
            auto online = world.resource_mut<online_ui::OnlineUi>();
            api::FriendsView view;
            for (int i = 0; i < FRIENDS; ++i) {
                api::Friend f;
                f.id = 1000 + i;
                f.nick = nick_of(i);
                if (i % 5 == 0) f.presence.state = api::Presence::Online{};
                view.friends.push_back(std::move(f));
            }
            view.incoming = {{5000, "Pedro"}, {5001, "Paula"}};
            online->social.friends = std::move(view);
            // Asked a moment ago: the open screen asks again only after its wait.
            online->social.friends_request = online_ui::FriendsAsk{1.0e9f, 1};
        }
        menu::push_menu_screen(*world.resource_mut<menu::MenuState>().operator->(),
                               menu::screen_number(menu::ScreenKind::FriendsScreen), 0);
        frames(30);
        whole = names();
        whole_height = area().content_size.height;
        world.insert_resource(ui::UiSurface{{w, h}, 1.0f});
        frames(3);
    }
    engine::World& world() { return app.world(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app.update();
    }

    engine::Entity area_entity() {
        std::vector<engine::Entity> found;
        world().query<const touch::DragScroll>().each(
            [&](engine::Entity e, const touch::DragScroll&) { found.push_back(e); });
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? engine::Entity{} : found.front();
    }
    const ui::ComputedNode& area() { return *world().get<ui::ComputedNode>(area_entity()); }
    float scroll() {
        const engine::Entity e = area_entity();
        const auto* at = world().get<ui::ScrollPosition>(e);
        return std::min(at != nullptr ? at->y : 0.0f, area().max_scroll_y());
    }
    float max_scroll() { return area().max_scroll_y(); }
    // Each friend's name on screen, by its top in the list's scrolled content.
    std::map<std::string, float> names() {
        const ui::ComputedNode& a = area();
        const float top = a.position.y - scroll();
        std::map<std::string, float> out;
        world().query<const ui::Text, const ui::ComputedNode>().each(
            [&](engine::Entity, const ui::Text& t, const ui::ComputedNode& c) {
                if (t.text.size() == 4 && t.text[0] == 'F') out[t.text] = c.position.y - top;
            });
        return out;
    }
    // What is wrong with the list as it stands; empty when nothing is.
    std::string fault() {
        const auto shown = names();
        if (shown.size() >= static_cast<std::size_t>(FRIENDS))
            return "all " + std::to_string(shown.size()) + " rows spawned";
        for (const auto& [nick, y] : shown) {
            const auto it = whole.find(nick);
            if (it == whole.end()) return nick + " is not in the whole list";
            if (std::abs(it->second - y) > 0.01f)
                return nick + " at " + std::to_string(y) + ", not " + std::to_string(it->second);
        }
        const float from = scroll();
        const float to = from + area().size.height;
        for (const auto& [nick, y] : whole)
            if (y >= from && y < to && !shown.contains(nick))
                return nick + " at " + std::to_string(y) + " is in view but missing";
        if (area().content_size.height != whole_height)
            return "content " + std::to_string(area().content_size.height) + ", not " +
                   std::to_string(whole_height);
        return {};
    }

    // The wheel by `lines` a frame until the scroll stops, checked after every frame.
    void wheel_until_still(float amount, MouseScrollUnit unit, const std::string& what) {
        float last = -1.0f;
        for (int i = 0; i < LONGEST && scroll() != last; ++i) {
            last = scroll();
            world().send(MouseWheel{unit, 0.0f, amount});
            app.update();
            ASSERT_EQ(fault(), "") << what << ", frame " << i;
        }
    }
    // A finger dragged `step` px a frame, lifted once the scroll stops and left to coast.
    void drag_until_still(float step, const std::string& what) {
        const float x = width / 2.0f;
        float y = height / 2.0f;
        world().send(TouchInput{TouchPhase::Started, {x, y}, 7});
        app.update();
        float last = -1.0f;
        for (int i = 0; i < LONGEST && scroll() != last; ++i) {
            last = scroll();
            y = std::clamp(y + step, 40.0f, height - 40.0f);
            if (y == 40.0f || y == height - 40.0f) {
                // At the window's edge the finger lifts and lands again where it started.
                world().send(TouchInput{TouchPhase::Ended, {x, y}, 7});
                app.update();
                y = height / 2.0f;
                world().send(TouchInput{TouchPhase::Started, {x, y}, 7});
                last = -1.0f;
            } else {
                world().send(TouchInput{TouchPhase::Moved, {x, y}, 7});
            }
            app.update();
            ASSERT_EQ(fault(), "") << what << ", frame " << i;
        }
        world().send(TouchInput{TouchPhase::Ended, {x, y}, 7});
        for (int i = 0; i < 120; ++i) {
            app.update();
            ASSERT_EQ(fault(), "") << what << " coasting, frame " << i;
        }
    }
    // The focus moved to menu row `row` as the menu's keys move it (with `into_view`) or as a
    // pointer moves it (without).
    void focus(uint64_t row, bool into_view) {
        world().resource_mut<menu::MenuState>()->focus = row;
        world().resource_mut<menu::MenuView>()->signature.reset();
        world().resource_mut<touch::ScrollDrag>()->request = into_view;
        frames(2);
    }
    // The top of the focused friend row's Remove button, which only the focused row shows.
    std::optional<float> remove_top() {
        std::optional<float> out;
        world().query<const ui::Text, const ui::ComputedNode>().each(
            [&](engine::Entity, const ui::Text& t, const ui::ComputedNode& n) {
                if (t.text == "Remove") out = n.position.y;
            });
        return out;
    }
    // The menu rows of the first and the last friend in the list's order.
    std::pair<uint64_t, uint64_t> friend_rows() {
        const auto& online = world().resource<online_ui::OnlineUi>();
        const auto rows =
            friends_menu::friends_menu_rows(online.social.friends, online.social.invites);
        std::vector<uint64_t> at;
        for (uint64_t i = 0; i < rows.size(); ++i)
            if (social_item_kind(rows[i]) == ItemKind::Friend) at.push_back(i);
        return {at.front(), at.back()};
    }
};

TEST(FriendsScrollWindow, RowsFollowTheWheelTheFingerAndTheFocus) {
    struct Case {
        const char* name;
        float width, height;
        bool touch;
    };
    const Case cases[] = {
        {"wide", 1440.0f, 810.0f, false},
        {"wide and low", 480.0f, 270.0f, false},
        {"narrow touch", 390.0f, 700.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FriendsRig rig(c.width, c.height, c.touch);
        ASSERT_EQ(rig.whole.size(), static_cast<std::size_t>(FRIENDS));
        ASSERT_GT(rig.max_scroll(), 1000.0f);
        ASSERT_EQ(rig.fault(), "");

        // Down to the end by small notches, back up by long jumps.
        ASSERT_NO_FATAL_FAILURE(rig.wheel_until_still(-3.0f, MouseScrollUnit::Line, "wheel down"));
        EXPECT_EQ(rig.scroll(), rig.max_scroll());
        ASSERT_NO_FATAL_FAILURE(rig.wheel_until_still(900.0f, MouseScrollUnit::Pixel, "wheel up"));
        EXPECT_EQ(rig.scroll(), 0.0f);

        // A finger pushing the list up to its end, then pulling it back.
        ASSERT_NO_FATAL_FAILURE(rig.drag_until_still(-60.0f, "drag down the list"));
        EXPECT_EQ(rig.scroll(), rig.max_scroll());
        ASSERT_NO_FATAL_FAILURE(rig.drag_until_still(60.0f, "drag back up"));
        EXPECT_EQ(rig.scroll(), 0.0f);

        // The focus on the last friend and back on the first: each row spawned and in view.
        const auto [first, last] = rig.friend_rows();
        for (const uint64_t row : {last, first}) {
            rig.focus(row, true);
            ASSERT_EQ(rig.fault(), "") << "focus on row " << row;
            const auto top = rig.remove_top();
            ASSERT_TRUE(top) << "focus on row " << row;
            EXPECT_GE(*top, rig.area().position.y) << "focus on row " << row;
            EXPECT_LT(*top, rig.area().position.y + rig.area().size.height) << "row " << row;
        }
        // A focus that does not scroll: the far row is spawned all the same, in its place.
        const float before = rig.scroll();
        rig.focus(last, false);
        EXPECT_EQ(rig.scroll(), before);
        EXPECT_EQ(rig.fault(), "");
        const auto top = rig.remove_top();
        ASSERT_TRUE(top);
        EXPECT_GT(*top, rig.area().position.y + rig.area().size.height);
    }
}

}  // namespace
}  // namespace dunavrel_client::social_screen
