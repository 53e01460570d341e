// The commands the setup's own buttons queue: a map dot, the map card, the step buttons and the
// phone pads. Like the menu's row commands they do nothing while a text field or a binding
// capture is open.
#include <utility>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"

namespace dunavrel_client::match_screen {
namespace {

menu::MenuRow map_row(uint8_t arg = 0) {
    return menu::row_of(menu::MenuRowKind::Map, arg);
}

}  // namespace

void press_map_dot(dunavrel_engine::World& world, uint64_t row_index, std::size_t map_index) {
    if (inputs::setup_guarded(world)) return;
    inputs::set_focus(world, row_index);
    menu::pick_map_choice(world, map_index);
    inputs::play_sfx(world, audio::MENU_MOVE);
}

void press_map_card(dunavrel_engine::World& world, uint64_t row_index, uint8_t arg) {
    if (inputs::setup_guarded(world)) return;
    inputs::set_focus(world, row_index);
    menu::apply_menu_action(world, map_row(arg), 0, true);
}

void press_map_step(dunavrel_engine::World& world, uint64_t row_index, int8_t step) {
    if (inputs::setup_guarded(world)) return;
    inputs::set_focus(world, row_index);
    menu::apply_menu_action(world, map_row(), step, false);
}

void open_setup_phone_pads(dunavrel_engine::World& world) {
    if (inputs::setup_guarded(world)) return;
    const std::string server =
        menu::read_required<settings::Settings>(world, "Settings").server_url;
    menu::open_phone_pads(world, server);
}

}  // namespace dunavrel_client::match_screen
