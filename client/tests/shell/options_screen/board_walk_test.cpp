// The leaderboard walked with a gamepad's d-pad on the online menu's own world: a board page the
// API answered is applied by the online menu, its rows listed by the menu, and each press goes
// through the menu's navigation reading, on a narrow and a wide view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/tests/online/online_menu/account_rig.hpp"
#include "engine/src/input/gamepad.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
using engine::input::GamepadButton;
using menu::ScreenKind;
using D = GamepadButton;

struct BoardWalk {
    explicit BoardWalk(float width) {
        engine::World& w = rig.world();
        w.init_resource<menu::MenuView>();
        w.insert_resource(MenuInputLocal{});
        w.insert_resource(engine::ui::UiSurface{{width, 600.0f}});
        Neighbours n;
        n.online_focus_step = &online_screen::online_focus_step;
        w.insert_resource(n);
        engine::input::Gamepads pads;
        pad = pads.connect(1, "pad");
        w.insert_resource(std::move(pads));

        // Signed in, the board open, its first page answered: six rows, the player's own row
        // further down.
        rig.sign_in_as();
        rig.open(ScreenKind::LeaderboardScreen);
        api::LeaderboardPage page;
        page.page = 1;
        page.pages = 3;
        for (uint32_t i = 1; i <= 6; ++i)
            page.rows.push_back(api::BoardRow{i, "mineiro" + std::to_string(i), 0, std::nullopt});
        page.me = api::BoardRow{40, "Ana", 0, std::nullopt};
        rig.online().board.req = 1;
        rig.reply(api::ApiRequest::GetLeaderboard{},
                  api::ApiResult{api::ApiResult::LeaderboardReply{page}}, 1);
    }
    // One frame with `button` pressed on the pad; the focus after it.
    uint64_t press(GamepadButton button) {
        engine::World& w = rig.world();
        w.resource_mut<engine::input::Gamepads>()->get_mut(pad)->buttons.press(button);
        EXPECT_TRUE(w.run_system_cached<&run_options_input>().has_value());
        w.flush();
        auto& buttons = w.resource_mut<engine::input::Gamepads>()->get_mut(pad)->buttons;
        buttons.release(button);
        buttons.clear();
        return rig.menu().focus;
    }

    online_menu::testing::AccountRig rig;
    engine::input::GamepadId pad = 0;
};

TEST(BoardWalk, TheDPadFollowsTheBoardAsDrawnOnBothWidths) {
    // The rows: 0 head, 1 season, 2-4 the podium (first, second, third), 5-7 the list, 8 the
    // own row, 9 the pages. The podium's order along the screen is second, first, third.
    struct Step {
        GamepadButton button;
        uint64_t focus;
    };
    struct Case {
        float width;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases = {
        {1440.0f,
         {{D::DPadDown, 5},
          {D::DPadDown, 6},
          {D::DPadDown, 7},
          {D::DPadDown, 8},
          {D::DPadDown, 9},
          {D::DPadDown, 9},
          {D::DPadUp, 8},
          {D::DPadLeft, 4},
          {D::DPadRight, 5},
          {D::DPadLeft, 4},
          {D::DPadLeft, 2},
          {D::DPadLeft, 3},
          {D::DPadLeft, 3},
          {D::DPadUp, 1},
          {D::DPadUp, 0}}},
        {399.0f,
         {{D::DPadDown, 1},
          {D::DPadDown, 2},
          {D::DPadDown, 5},
          {D::DPadLeft, 5},
          {D::DPadUp, 2},
          {D::DPadRight, 4},
          {D::DPadRight, 4},
          {D::DPadDown, 5},
          {D::DPadDown, 6},
          {D::DPadDown, 7},
          {D::DPadDown, 8},
          {D::DPadUp, 7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        BoardWalk walk(c.width);
        ASSERT_EQ(walk.rig.menu().screen.kind, menu::screen_number(ScreenKind::LeaderboardScreen));
        ASSERT_EQ(walk.rig.online().board.data->rows.size(), 6u);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(walk.press(c.steps[i].button), c.steps[i].focus);
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::options_screen
