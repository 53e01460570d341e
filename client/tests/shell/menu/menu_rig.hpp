// A world with every resource the menu's actions and input systems read, a recording seam and
// the sounds sent, for the menu's tests. The bodies are in menu_rig.cpp, compiled once.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::menu::testing {

namespace engine = dunavrel_engine;

struct MenuRig {
    MenuRig();

    MenuState& state();
    settings::Settings& settings();
    session::MatchSetup& setup();
    Net& net();
    OnlineUi& online();

    void on(ScreenKind kind, std::vector<uint64_t> below = {});
    // A room of `members` with the local player at `you` and the host at `host`.
    void in_room(uint8_t you, uint8_t host,
                 dunavrel_core::Mode mode = dunavrel_core::Mode::Classic);
    void at_time(double secs);

    std::vector<uint8_t> sounds() const;
    void forget_sounds();

    // What the menu sent: with the link down, it waits on the link's queue.
    std::vector<ClientMsg>& sent();

    engine::World world;
    std::vector<std::string> calls;
    // The worker's end of the phone-pad link the last relay start made.
    std::shared_ptr<remote_pad::PadChannels> pad_relay;
};

}  // namespace dunavrel_client::menu::testing
