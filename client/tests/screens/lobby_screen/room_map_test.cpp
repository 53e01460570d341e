// The lobby's room-map commands, an entry pressed and a map arrow: the focus moves to the row and
// the row is performed, but not while a text field is open.
#include <gtest/gtest.h>

#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/tests/shell/menu/menu_rig.hpp"

namespace dunavrel_client::lobby_screen {
namespace {

using menu::testing::MenuRig;

TEST(RoomMapEntry, FocusesTheRowUnlessATextFieldIsOpen) {
    {
        MenuRig rig;
        press_room_map_entry(rig.world, 3, 1);
        EXPECT_EQ(rig.state().focus, 3u);
    }
    {
        MenuRig rig;
        rig.state().text_edit = menu::TextEdit{};
        press_room_map_entry(rig.world, 3, 1);
        EXPECT_EQ(rig.state().focus, 0u);
        EXPECT_TRUE(rig.sounds().empty());
    }
}

TEST(LobbyMapStep, FocusesTheMapRowUnlessATextFieldIsOpen) {
    for (const int8_t step : {int8_t{-1}, int8_t{1}}) {
        SCOPED_TRACE(int{step});
        MenuRig rig;
        lobby_map_step(rig.world, 2, step);
        EXPECT_EQ(rig.state().focus, 2u);
    }
    MenuRig rig;
    rig.state().text_edit = menu::TextEdit{};
    lobby_map_step(rig.world, 2, 1);
    EXPECT_EQ(rig.state().focus, 0u);
    EXPECT_TRUE(rig.sounds().empty());
}

}  // namespace
}  // namespace dunavrel_client::lobby_screen
