// The online menu's plugin: its record at start.
#include <gtest/gtest.h>

#include "client/src/online/online_menu/online_menu.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::online_menu {
namespace {

// Adds the plugin to two apps: an empty one, which must get a record with the default values, and
// one that already holds a record, which must keep it.
TEST(OnlineMenuPlugin, InsertsTheDefaultRecordAndKeepsOneThatExists) {
    dunavrel_engine::App fresh;
    fresh.add_plugin(&plugin, "online_menu");
    const auto& made = *fresh.world().get_resource<OnlineUi>();
    EXPECT_EQ(made.toast, online_ui::NO_TOAST);
    EXPECT_EQ(made.board.board, online_ui::BOARD_TOTAL);
    EXPECT_EQ(made.board.page, 1u);
    EXPECT_TRUE(made.ranked_choice.any);
    EXPECT_FALSE(made.pending_request.has_value());

    dunavrel_engine::App kept;
    OnlineUi before;
    // A room code that differs from the default makes an overwritten record show.
    before.room_code = "ABCD";
    kept.insert_resource(before);
    kept.add_plugin(&plugin, "online_menu");
    EXPECT_EQ(kept.world().get_resource<OnlineUi>()->room_code, "ABCD");
}

}  // namespace
}  // namespace dunavrel_client::online_menu
