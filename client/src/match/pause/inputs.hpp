// What the pause menu reads and writes of other modules, in one place: the match, the settings
// and texts, the assets, the local pause presses and menu navigation, the sounds, the tutorial,
// the application state, the looks worn, and the seams of `pause.hpp` for the modules above
// (the phone-pad screens, test runs, online play).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::pause::inputs {

inline texts::Language language(const dunavrel_engine::World& world) {
    return settings::language(world);
}

// The local players (of the first `count`) whose pause control was pressed this frame.
inline std::vector<uint8_t> pause_presses(const dunavrel_engine::World& world, std::size_t count) {
    return input::pause_pressed_players(world, count);
}
inline void send_to_server(dunavrel_engine::World& world, dunavrel_protocol::ClientMsg msg) {
    if (auto net = world.get_resource_mut<net::Net>()) net::send_to_server(*net, std::move(msg));
}
inline std::vector<input::NavAction> menu_nav(const dunavrel_engine::World& world) {
    return input::read_menu_nav(world);
}
// The input module's `PauseOpen`, which the pause menu writes before the navigation is read.
inline void insert_pause_open(dunavrel_engine::App& app) {
    app.insert_resource(input::PauseOpen{});
}
inline void write_pause_open(dunavrel_engine::World& world, bool open) {
    if (auto pause = world.get_resource_mut<input::PauseOpen>())
        pause.set_if_neq(&input::PauseOpen::on, open);
}

inline void play_sfx(dunavrel_engine::World& world, audio::Sfx sound) {
    world.send(audio::PlaySfx{sound});
}

// The how-to-play row: every page of the match, over the pause menu.
inline void open_help_pages(dunavrel_engine::World& world) {
    tutorial::open_tutorial_from_pause(world);
}

inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}

// The head of a player's miner, as its HUD card and the results draw it.
inline uint64_t portrait(const dunavrel_engine::World& world, uint64_t player) {
    return looks::drawn_look(world, player).portrait;
}
// The seams of `pause.hpp`.
inline bool pad_screens_hold_nav(const dunavrel_engine::World& world) {
    return common::seam_value<PadScreensHoldNav>(world).on;
}
inline bool test_run_active(const dunavrel_engine::World& world) {
    return common::seam_value<TestRun>(world).active;
}
inline uint8_t test_run_origin(const dunavrel_engine::World& world) {
    return common::seam_value<TestRun>(world).origin;
}
inline void back_to_editor(dunavrel_engine::World& world) {
    common::run_seam<BackToEditor>(world);
}
inline void leave_online_match(dunavrel_engine::World& world) {
    common::run_seam<LeaveOnlineMatch>(world);
}
inline void send_resume_request(dunavrel_engine::World& world) {
    common::run_seam<SendResumeRequest>(world);
}

}  // namespace dunavrel_client::pause::inputs
