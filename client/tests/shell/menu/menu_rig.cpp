/*
 * Builds an engine world with the menu's resources and messages, plus a Neighbours seam whose
 * hooks stand in for the rest of the client, most of them by adding a line to `calls`. A test sets
 * the scene through the accessors, `on`, `in_room` and `at_time`, runs menu code on `world`, then
 * reads `calls`, `sounds` and `sent`. Most hooks capture `this`, so the rig has to stay at the
 * address it was built at while its world is in use.
 */
#include "client/tests/shell/menu/menu_rig.hpp"

namespace dunavrel_client::menu::testing {

MenuRig::MenuRig() {
    world.insert_resource(MenuState{});
    world.insert_resource(MenuView{});
    world.insert_resource(HoverGate{1});
    world.insert_resource(settings::Settings{});
    world.insert_resource(session::MatchSetup{});
    world.insert_resource(Net{});
    world.insert_resource(OnlineUi{});
    world.insert_resource(MapCache{});
    world.insert_resource(remote_pad::RemotePads{});
    world.insert_resource(audio::MusicOverride{});
    world.insert_resource(input::InputMode::KeyboardMouse);
    world.insert_resource(engine::RealTime{});
    world.insert_resource(engine::NextState<common::AppState>{});
    world.add_message<audio::PlaySfx>();
    world.add_message<engine::AppExit>();
    world.add_message<NetEvent>();
    Neighbours seam;
    seam.enter_room = [this](engine::World&, uint8_t join) {
        calls.push_back("enter_room " + std::to_string(join));
    };
    seam.load_screen_data = [this](engine::World&, uint64_t kind) {
        calls.push_back("load_screen_data " + std::to_string(kind));
    };
    // Makes a real link pair: the menu's end goes into RemotePads and the worker's end stays in
    // `pad_relay`, where a test can play the worker. It returns true and leaves the error string
    // alone, so a start succeeds here.
    seam.start_pad_relay = [this](engine::World& w, const std::string& url, std::string&) {
        calls.push_back("start_pad_relay " + url);
        auto [link, end] = remote_pad::PadLink::make();
        w.resource_mut<remote_pad::RemotePads>()->link = std::move(link);
        pad_relay = std::move(end);
        return true;
    };
    seam.cheer_menu_hero = [this](engine::World&) { calls.push_back("cheer"); };
    seam.leave_room = [this](engine::World&) { calls.push_back("leave_room"); };
    seam.clear_online_errors = [this](engine::World&) { calls.push_back("clear_online_errors"); };
    // The settings handed over go out as the update the online menu would send.
    seam.send_room_settings = [](engine::World& w, const RoomSettings& settings) {
        // Leaves no line in `calls`; look for it in `sent()`.
        send_to_server(w, ClientMsg{ClientMsg::UpdateRoom{settings}});
    };
    seam.step_menu_hero = [this](engine::World&, int32_t step) {
        calls.push_back("step_hero " + std::to_string(step));
    };
    world.insert_resource(std::move(seam));
}

MenuState& MenuRig::state() {
    return *world.resource_mut<MenuState>();
}
settings::Settings& MenuRig::settings() {
    return *world.resource_mut<settings::Settings>();
}
session::MatchSetup& MenuRig::setup() {
    return *world.resource_mut<session::MatchSetup>();
}
Net& MenuRig::net() {
    return *world.resource_mut<Net>();
}
OnlineUi& MenuRig::online() {
    return *world.resource_mut<OnlineUi>();
}

// Replaces the whole history. `below` is pushed in order, so its last kind ends at the back; an
// empty list leaves no history.
void MenuRig::on(ScreenKind kind, std::vector<uint64_t> below) {
    MenuState& s = state();
    s.screen = MenuScreen{screen_number(kind), 0};
    s.history.clear();
    for (const uint64_t k : below) s.history.push_back(ScreenMark{MenuScreen{k, 0}, 0});
}

// The room has two members, so only 0 and 1 point at one of them. Any earlier room is replaced.
void MenuRig::in_room(uint8_t you, uint8_t host, dunavrel_core::Mode mode) {
    dunavrel_protocol::RoomView room;
    room.code = "ABCD";
    room.members.resize(2);
    room.you = you;
    room.host = host;
    room.settings.mode = mode;
    net().rules.room = room;
}

void MenuRig::at_time(double secs) {
    world.resource_mut<engine::RealTime>()->elapsed =
        std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
}

// Reading consumes nothing: a second call gives the same sounds again, oldest first.
std::vector<uint8_t> MenuRig::sounds() const {
    std::vector<uint8_t> out;
    const auto* store = world.message_store<audio::PlaySfx>();
    for (uint64_t i = store->oldest(); i < store->count(); ++i)
        out.push_back(static_cast<uint8_t>(store->at(i).sound));
    return out;
}

// Updates the messages of the whole world, so read other messages first.
void MenuRig::forget_sounds() {
    world.update_messages();
    world.update_messages();
}

// The queue itself, so a test may clear it between steps.
std::vector<ClientMsg>& MenuRig::sent() {
    return net::pending(net());
}

}  // namespace dunavrel_client::menu::testing
