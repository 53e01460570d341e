// The commands the menu screens queue: each runs one action of the online menu with the world
// to itself, then applies the commands the action queued.
#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"

namespace dunavrel_client::online_menu {

namespace {

template <void (*Action)(dunavrel_engine::World&)>
void queue_action(dunavrel_engine::Commands commands) {
    commands.add([](dunavrel_engine::World& world) {
        Action(world);
        world.flush();
    });
}

void sign_in_to_buy(dunavrel_engine::World& world) {
    require_sign_in(world, std::nullopt);
}

void disarm_row(dunavrel_engine::World& world) {
    (void)disarm_menu_row(world);
}

}  // namespace

void open_trophy_road(dunavrel_engine::World& world) {
    inputs::play_synth(world, audio::SynthClip::MenuHero);
    open_menu_screen(world, menu::screen_number(menu::ScreenKind::TrophyRoadScreen), 0);
}

void queue_sign_in_to_buy(dunavrel_engine::Commands commands) {
    queue_action<&sign_in_to_buy>(commands);
}
void queue_open_trophy_road(dunavrel_engine::Commands commands) {
    queue_action<&open_trophy_road>(commands);
}
void queue_copy_room_link(dunavrel_engine::Commands commands) {
    queue_action<&copy_room_link>(commands);
}
void queue_disarm_menu_row(dunavrel_engine::Commands commands) {
    queue_action<&disarm_row>(commands);
}

}  // namespace dunavrel_client::online_menu
