// What the tests of the link keeper and the start-up joins share: the online menu's logger, a
// bounded frame loop, and a headless world with the records the keeper and the joins read and a
// menu whose room entry records what it was asked. The bodies are in start_up_rig.cpp.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::online_menu::testing {

namespace engine = dunavrel_engine;

// The online menu's logger, whose lines the tests read.
inline constexpr const char* LOGGER = "dunavrel_client::online_menu";

using Vars = std::map<std::string, std::string>;

// What a wait on a loopback link lasts at most, in wall time.
inline constexpr auto LINK_DEADLINE = std::chrono::seconds(20);

// Frames of every app until `done` holds, at most the deadline; whether it held.
bool frames_until(const std::vector<engine::App*>& apps, const std::function<bool()>& done);

// The room entries the menu was asked for ("enter_room 0" creates, "enter_room 1" joins).
struct Entries {
    std::vector<std::string> calls;
};

struct WorldRig {
    explicit WorldRig(std::map<std::string, std::string> vars = {});
    engine::World& world() { return app.world(); }
    net::Net& net();
    settings::Settings& settings();
    const std::vector<std::string>& entries();
    uint64_t screen();
    void set_state(common::AppState state);

    engine::App app;
};

}  // namespace dunavrel_client::online_menu::testing
