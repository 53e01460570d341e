// What the tests of the link keeper and the start-up joins share: the online menu's logger, a
// bounded frame loop, and a headless world with the records the keeper and the joins read and a
// menu whose room entry records what it was asked.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/src/common/common.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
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
inline bool frames_until(const std::vector<engine::App*>& apps, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + LINK_DEADLINE;
    while (std::chrono::steady_clock::now() < until) {
        for (engine::App* app : apps) app->update();
        if (done()) return true;
    }
    return false;
}

// The room entries the menu was asked for ("enter_room 0" creates, "enter_room 1" joins).
struct Entries {
    std::vector<std::string> calls;
};

struct WorldRig {
    explicit WorldRig(std::map<std::string, std::string> vars = {}) {
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(common::AppState::Menu);
        app.add_message<net::NetEvent>();
        engine::World& w = app.world();
        w.insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(std::move(vars))});
        w.init_resource<settings::Settings>();
        w.init_resource<net::Net>();
        w.init_resource<menu::MenuState>();
        w.init_resource<online_ui::OnlineUi>();
        w.init_resource<session::MatchSetup>();
        w.init_resource<Entries>();
        menu::Neighbours neighbours;
        neighbours.enter_room = [](engine::World& world, uint8_t join) {
            world.resource_mut<Entries>()->calls.push_back("enter_room " + std::to_string(join));
        };
        w.insert_resource(std::move(neighbours));
    }
    engine::World& world() { return app.world(); }
    net::Net& net() { return *world().resource_mut<net::Net>(); }
    settings::Settings& settings() { return *world().resource_mut<settings::Settings>(); }
    const std::vector<std::string>& entries() { return world().resource<Entries>().calls; }
    uint64_t screen() { return world().resource<menu::MenuState>().screen.kind; }
    void set_state(common::AppState state) {
        world().resource_mut<engine::State<common::AppState>>()->value = state;
    }

    engine::App app;
};

}  // namespace dunavrel_client::online_menu::testing
