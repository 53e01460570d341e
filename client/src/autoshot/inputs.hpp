// What the automated runs read of other modules: the running match and the records' text forms.
#pragma once

#include "client/src/debug_text/debug_text.hpp"
#include "client/src/session/session.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::autoshot::inputs {

// The game of the running match; none outside a match.
inline const dunavrel_core::GameState* running_game(const dunavrel_engine::World& world) {
    const auto* match = world.get_resource<session::Match>();
    return match != nullptr ? &match->game : nullptr;
}

}  // namespace dunavrel_client::autoshot::inputs
