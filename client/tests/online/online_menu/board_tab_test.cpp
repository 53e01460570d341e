// The leaderboard's tab command on the online menu's own world: the focus moves to the tabs, and
// another tab than the board shown moves the board by the tabs' distance (asking for its first
// page, with sound 17), while the tab already shown only takes the focus.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "client/src/match/audio/audio.hpp"
#include "client/src/online/board_screen/board_screen.hpp"
#include "client/tests/online/online_menu/account_rig.hpp"

namespace dunavrel_client::online_menu {
namespace {

uint64_t tab_sounds(const dunavrel_engine::World& world) {
    const auto* store = world.message_store<audio::PlaySfx>();
    uint64_t n = 0;
    for (uint64_t id = store->oldest(); id < store->count(); ++id)
        if (static_cast<int>(store->at(id).sound) == 17) ++n;
    return n;
}

TEST(BoardTabCommand, AnotherTabMovesTheBoardByTheTabsDistance) {
    const struct {
        const char* what;
        uint8_t board;  // shown before
        int32_t tab;    // pressed
        uint8_t after;
        const char* asked;  // the page asked for, none when the board stays
    } cases[] = {
        {"tab 5 from tab 1: four on", 0, 5, 4, "/api/leaderboard?board=battle_royale&page=1"},
        {"tab 0 from tab 3: three back", 2, 0, online_ui::BOARD_TOTAL,
         "/api/leaderboard?board=total&page=1"},
        {"the tab shown", 3, 4, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::AccountRig rig;
        rig.online().board.board = c.board;
        rig.online().board.page = 3;
        rig.menu().focus = 7;
        board_screen::board_tab_command(rig.world(), 0, c.tab);
        EXPECT_EQ(rig.menu().focus, 0u);
        EXPECT_EQ(rig.online().board.board, c.after);
        const auto targets = rig.targets();
        if (c.asked == nullptr) {
            EXPECT_TRUE(targets.empty());
            EXPECT_EQ(rig.online().board.page, 3u);
            EXPECT_EQ(tab_sounds(rig.world()), 0u);
        } else {
            EXPECT_EQ(targets, std::vector<std::string>{c.asked});
            EXPECT_EQ(rig.online().board.page, 1u);
            EXPECT_EQ(tab_sounds(rig.world()), 1u);
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::online_menu
