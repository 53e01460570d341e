// The leaderboard in the game's own window against the stand-in's API on 127.0.0.1 over https,
// signed in with a seeded account: with DUNAVREL_BOARD_SHOTS naming a folder, the pictures of
// docs/screenshots of the overall board (leaderboard-total.png), the paint board's page 2
// (leaderboard-paint-page2.png) and the overall board in a portrait touch window
// (leaderboard-narrow.png). Every wait is a bounded count of frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "client/src/api/api.hpp"
#include "client/src/board_screen/board_screen.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/signed_in_window.hpp"

namespace dunavrel_client::board_screen {
namespace {

// The game's window signed in, with the board's own waits.
struct BoardRun : testing::SignedInWindow {
    using SignedInWindow::SignedInWindow;
    // Frames until the page asked for has come and nothing waits.
    bool page_loaded() {
        return frames_until([&] {
            return online().board.data && !online().board.loading && !online().pending_request;
        });
    }
    void open_board() {
        online_menu::request_account(world());
        ASSERT_TRUE(frames_until([&] { return online().account.has_value(); }))
            << "the account never came";
        online_menu::open_menu_screen(world(),
                                      menu::screen_number(menu::ScreenKind::LeaderboardScreen), 0);
        ASSERT_TRUE(page_loaded()) << "the board never came";
        ASSERT_TRUE(frames_until([&] { return online().board.seasons.size() == 2; }));
    }
};

TEST(BoardShots, TheOverallBoardPaintsPageTwoAndAPortraitTouchBoard) {
    const char* dir = std::getenv("DUNAVREL_BOARD_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_BOARD_SHOTS is not set";
    const std::filesystem::path folder(dir);
    {
        BoardRun run("1440x810", false);
        ASSERT_NO_FATAL_FAILURE(run.open_board());
        run.save(folder / "leaderboard-total.png");

        board_tab_command(run.world(), 0, 4);
        ASSERT_TRUE(run.page_loaded());
        ASSERT_TRUE(online_menu::comp_menu_action(run.world(), 18, 0, 1, false));
        ASSERT_TRUE(run.frames_until([&] {
            const auto& data = run.online().board.data;
            return data && data->board == "paint" && data->page == 2 && !run.online().board.loading;
        })) << "paint's page 2 never came";
        run.save(folder / "leaderboard-paint-page2.png");
    }
    {
        BoardRun run("720x1280", true);
        ASSERT_NO_FATAL_FAILURE(run.open_board());
        run.save(folder / "leaderboard-narrow.png");
    }
    for (const char* name :
         {"leaderboard-total.png", "leaderboard-paint-page2.png", "leaderboard-narrow.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

}  // namespace
}  // namespace dunavrel_client::board_screen
