// A headless world for the map rating: the settings (signed in on a loopback server), the map
// cache with one community map, the API with the calls it makes kept, the frame clock set by
// hand, a finished match in the match state, and the rating's plugin. The bodies are in rig.cpp.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/map_id_text.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::rate::testing {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

// The custom map the rig's matches play.
core::MapId test_map_id();

menu::MapCacheEntry cached_map(std::string code = "QX7K2M");

struct RateRig {
    RateRig();
    engine::World& world() { return app.world(); }
    menu::MapCache& cache();
    std::optional<RateQuestion>& question();
    void set_clock(double secs);
    // A finished local match on the test map: the mode, its ticks and its winner (none: a draw).
    void end_match(core::Mode mode, uint32_t ticks, std::optional<uint8_t> winner);
    // An open question of the test map, `secs` after it opened.
    RateQuestion& open(uint8_t context, std::string kind = "arena", double secs = 5.0);
    void answer(RateAction action, uint8_t value = 0);
    // The path of each call, and its body.
    std::vector<std::pair<std::string, std::string>> sent() const;

    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    engine::App app;
};

}  // namespace dunavrel_client::rate::testing
