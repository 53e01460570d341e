// The headless app the battle-royale overlays are tested in: the image stores and the game's
// assets, the default settings in English, the session's frame events, and the camera's view and
// spectate records standing in for the camera. A test adds its module's plugin, then enters
// matches and steps frames.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/src/state/game.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/query.hpp"

namespace dunavrel_client::testing {

struct RoyaleApp {
    RoyaleApp();
    dunavrel_engine::World& world() { return app.world(); }
    // Enters the match state with `game`, steered here by the players `local`; the next frame
    // runs the state's entry.
    void enter_match(dunavrel_core::GameState game, std::vector<uint8_t> local = {0});
    // One frame of `dt` that sees `events` as the match's events, emptied after it.
    void frame(std::chrono::nanoseconds dt, std::vector<dunavrel_core::GameEvent> events = {});
    dunavrel_core::GameState& game();
    template <class Marker>
    std::vector<dunavrel_engine::Entity> all() {
        std::vector<dunavrel_engine::Entity> out;
        world().query<const Marker>().each(
            [&](dunavrel_engine::Entity e, const Marker&) { out.push_back(e); });
        return out;
    }
    dunavrel_engine::App app;
};

}  // namespace dunavrel_client::testing
