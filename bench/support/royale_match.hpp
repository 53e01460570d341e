// The battle royale the overlay benchmarks draw: the headless world the HUD, marks and minimap
// run in, and a 32-player match in teams of four with the viewed player's teammates about it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_bench {

// What the overlays read besides the match: the image stores, the game's assets, the default
// settings, an empty frame of events and a spectate record that follows nobody. The app starts in
// the menu; the caller adds its plugins.
inline void prepare_royale_world(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    namespace client = dunavrel_client;
    app.init_state(client::common::AppState::Menu);
    engine::World& w = app.world();
    w.init_resource<engine::render::Assets<engine::render::Image>>();
    w.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    client::assets::start_game_assets(w);
    w.insert_resource(client::settings::default_settings());
    w.insert_resource(client::session::FrameEvents{});
    w.insert_resource(client::camera::Spectate{});
}

// A playing 32-player battle royale in teams of four, seed 42. Player 0's three teammates stand
// one beside it, one near it (downed by a flame) and one far away.
struct RoyaleMatch {
    dunavrel_core::GameState game;
    std::optional<std::size_t> downed;  // the downed teammate
};
inline RoyaleMatch royale_match() {
    namespace core = dunavrel_core;
    core::MatchSetup setup;
    setup.mode = core::Mode::BattleRoyale;
    setup.players = 32;
    setup.bots = 31;
    setup.rules.team_size = 4;
    RoyaleMatch out{core::new_game(setup, 42), std::nullopt};
    core::GameState& game = out.game;
    game.phase = core::MatchPhase::playing();
    const auto& me = game.players[0];
    std::vector<std::size_t> mates;
    for (std::size_t i = 1; i < game.players.size(); ++i)
        if (game.players[i].team == me.team) mates.push_back(i);
    const int32_t offsets[][2] = {{2, 1}, {-3, 2}, {40, -3}};
    for (std::size_t k = 0; k < mates.size() && k < 3; ++k) {
        game.players[mates[k]].x = me.x + offsets[k][0] * 256;
        game.players[mates[k]].y = me.y + offsets[k][1] * 256;
    }
    if (mates.size() > 1) {
        out.downed = mates[1];
        game.players[mates[1]].down_cause = core::DeathCauseKind::Flame;
    }
    return out;
}

}  // namespace dunavrel_bench
