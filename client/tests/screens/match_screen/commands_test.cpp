// The setup's button commands: what a dot, the card, a step button and the phone-pads button do,
// and that none of them acts while a text field or a binding capture is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/tests/shell/menu/menu_rig.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace core = dunavrel_core;
using menu::testing::MenuRig;

constexpr uint64_t MAP_ROW = 1;

std::size_t chosen(MenuRig& rig) {
    const menu::MapList list = menu::map_choice_list(rig.setup().mode, {});
    return menu::chosen_map_index(rig.setup(), list, session::known_maps(rig.world));
}

TEST(SetupCommands, DotsStepsTheCardAndThePads) {
    {
        MenuRig rig;
        press_map_dot(rig.world, MAP_ROW, 2);
        EXPECT_EQ(rig.state().focus, MAP_ROW);
        EXPECT_EQ(chosen(rig), 2u);
        EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});
    }
    {
        MenuRig rig;
        press_map_step(rig.world, MAP_ROW, 1);
        EXPECT_EQ(rig.state().focus, MAP_ROW);
        EXPECT_EQ(chosen(rig), 1u);
        press_map_step(rig.world, MAP_ROW, -1);
        press_map_step(rig.world, MAP_ROW, -1);
        // Stepping back from the first entry wraps round to the community entry.
        EXPECT_TRUE(rig.setup().community_chosen);
    }
    {
        // The card confirms the map row without stepping it: a map stays chosen.
        MenuRig rig;
        press_map_dot(rig.world, MAP_ROW, 1);
        press_map_card(rig.world, MAP_ROW, 0);
        EXPECT_EQ(chosen(rig), 1u);
        EXPECT_FALSE(rig.setup().community_chosen);
    }
    {
        MenuRig rig;
        rig.settings().server_url = "wss://mina.example.org/jogo";
        open_setup_phone_pads(rig.world);
        EXPECT_EQ(rig.calls,
                  std::vector<std::string>{"start_pad_relay wss://mina.example.org/ws/pad"});
    }
}

TEST(SetupCommands, NothingWhileATextFieldOrACaptureIsOpen) {
    const std::vector<std::pair<std::string, std::function<void(MenuRig&)>>> blockers = {
        {"text field", [](MenuRig& rig) { rig.state().text_edit = menu::TextEdit{}; }},
        {"capture", [](MenuRig& rig) { rig.state().capture = menu::BindingCapture{}; }},
    };
    for (const auto& [name, block] : blockers) {
        SCOPED_TRACE(name);
        MenuRig rig;
        rig.state().focus = 4;
        block(rig);
        const session::MatchSetup before = rig.setup();
        press_map_dot(rig.world, MAP_ROW, 2);
        press_map_step(rig.world, MAP_ROW, 1);
        press_map_card(rig.world, MAP_ROW, 0);
        open_setup_phone_pads(rig.world);
        EXPECT_EQ(rig.state().focus, 4u);
        EXPECT_EQ(rig.setup(), before);
        EXPECT_TRUE(rig.sounds().empty());
        EXPECT_TRUE(rig.calls.empty());
    }
}

}  // namespace
}  // namespace dunavrel_client::match_screen
