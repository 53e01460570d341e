// A headless world for the map rating: the settings (signed in on a loopback server), the map
// cache with one community map, the API with the calls it makes kept, the frame clock set by
// hand, a finished match in the match state, and the rating's plugin.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/rate/rate.hpp"
#include "client/src/results/results.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "core/src/game.hpp"
#include "core/src/map_id_text.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::rate::testing {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

// The custom map the rig's matches play.
inline core::MapId test_map_id() {
    core::MapId id{};
    for (size_t i = 0; i < id.bytes.size(); ++i) id.bytes[i] = static_cast<uint8_t>(0xA0 + i);
    return id;
}

inline menu::MapCacheEntry cached_map(std::string code = "QX7K2M") {
    menu::MapCacheEntry e;
    e.key = core::custom_map_id_hex(test_map_id());
    e.code = std::move(code);
    e.name = "Poço Fundo";
    e.kind = "arena";
    return e;
}

struct RateRig {
    RateRig() {
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(common::AppState::InMatch);
        engine::World& w = app.world();
        settings::Settings s;
        s.server_url = "ws://127.0.0.1:9";
        s.account_token = "tok";
        s.lang = texts::Language::En;
        w.insert_resource(std::move(s));
        menu::MapCache cache;
        cache.entries.push_back(cached_map());
        w.insert_resource(std::move(cache));
        w.insert_resource(api::make_api([log = calls](api::HttpRequest request, api::FetchDone) {
            log->push_back(std::move(request));
        }));
        w.insert_resource(input::InputMode::KeyboardMouse);
        app.add_plugin(&plugin, "rate");
    }
    engine::World& world() { return app.world(); }
    menu::MapCache& cache() { return *world().resource_mut<menu::MapCache>(); }
    std::optional<RateQuestion>& question() { return world().resource_mut<Rate>()->question; }
    void set_clock(double secs) {
        world().resource_mut<engine::FrameTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
    }
    // A finished local match on the test map: the mode, its ticks and its winner (none: a draw).
    void end_match(core::Mode mode, uint32_t ticks, std::optional<uint8_t> winner) {
        session::Match match;
        match.game.mode = mode;
        match.game.tick = ticks;
        match.game.map_choice.tag = core::MapChoiceTag::Custom;
        match.game.map_choice.custom = test_map_id();
        match.game.phase.tag = core::MatchPhaseTag::MatchOver;
        if (winner) match.game.phase.winner = core::OptSlot::some(*winner);
        match.local_players = {0};
        world().insert_resource(std::move(match));
    }
    // An open question of the test map, `secs` after it opened.
    RateQuestion& open(uint8_t context, std::string kind = "arena", double secs = 5.0) {
        RateQuestion q;
        q.code = "QX7K2M";
        q.name = "Poço Fundo";
        q.kind = std::move(kind);
        q.context = context;
        q.opened_at = 0.0f;
        set_clock(secs);
        question() = std::move(q);
        return *question();
    }
    void answer(RateAction action, uint8_t value = 0) {
        send_map_rating(world(), std::to_underlying(action), value);
    }
    // The path of each call, and its body.
    std::vector<std::pair<std::string, std::string>> sent() const {
        std::vector<std::pair<std::string, std::string>> out;
        for (const api::HttpRequest& r : *calls) {
            const auto at = r.url.find('/', r.url.find("://") + 3);
            out.emplace_back(at == std::string::npos ? "/" : r.url.substr(at), r.body);
        }
        return out;
    }

    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    engine::App app;
};

}  // namespace dunavrel_client::rate::testing
