// The scenery's tests through a headless app: the arena renderer and the scenery plugins, the
// game's atlas, a match played in it and left again.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "client/src/match/session/session.hpp"
#include "core/tests/support/trick_arena.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_maps::test_support {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace er = dunavrel_engine::render;
using common::AppState;
using core::testing::DrawnArena;
using engine::transform::Transform;
using engine::transform::Visibility;
using Trick = std::remove_cvref_t<decltype(core::GameState::module)>;

// Relies on the arena indices and the trick type using the same numbers. Trick is taken from
// GameState::module, so it follows that field if its type changes.
constexpr Trick trick(core::ArenaIndex arena) {
    return static_cast<Trick>(static_cast<uint8_t>(arena));
}
constexpr Trick NO_TRICK = static_cast<Trick>(0);

// Five crystals (one on the top row), three stations on a rail, two water cells, a geyser
// blowing up, a pair of cages, and two props whose blocks share a column, with a wall in one.
constexpr std::string_view SCENERY = R"(#######/#######
#1_/_\___/_\_2#
#_#_#_#_#_#_#_#
#_____________#
#_@====@====@_#
#_____________#
#_~~_n_A___A__#
#_____________#
#__E_E________#
#_#___________#
#_____________#
#3___________4#
###############)";

// Each test gets its own app, already through one frame in the menu. A test then calls play(),
// changes the match through game(), runs app.update() and looks at the pieces.
struct SceneryApp : ::testing::Test {
    SceneryApp() {
        app.add_plugins<&engine::headless_plugins, &render::plugin, &plugin>();
        app.init_state(AppState::Menu);
        engine::World& w = app.world();
        // Both stores are created before start_game_assets() runs, and the resources a match would
        // normally bring are inserted before the first update, so the systems find them there.
        w.init_resource<er::Assets<er::Image>>();
        w.init_resource<er::Assets<er::AtlasLayout>>();
        assets::start_game_assets(w);
        w.insert_resource(camera::View{});
        w.insert_resource(camera::Lighting{});
        w.insert_resource(session::FrameEvents{});
        w.insert_resource(session::Interp{});
        w.insert_resource(settings::Settings{});
        app.update();
    }
    engine::World& world() { return app.world(); }
    // The match holds a copy: later changes go through game() and leave the caller's arena as it
    // was drawn, ready to be played again. The new state is only requested here and takes effect
    // in the update.
    void play(const core::GameState& game) {
        world().insert_resource(session::Match{game, {0}});
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        app.update();
    }
    // Back to the menu, the match gone with it.
    void leave() {
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
        world().remove_resource<session::Match>();
        app.update();
    }
    // Good only between play() and leave(), since the match does not exist outside them.
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
    core::Flame& flame(int32_t c, int32_t r) {
        return game().flames[core::cell_index(c, r, game().width)];
    }
    // Counts just the entities that also carry MapPiece, so count<MapPiece>() gives the whole
    // scenery.
    template <class C>
    size_t count() {
        size_t n = 0;
        world().query<const C>().template with<MapPiece>().each([&](const C&) { ++n; });
        return n;
    }
    // The supports: the pieces without a visibility, by cell.
    std::vector<engine::Entity> supports() {
        std::vector<engine::Entity> out;
        world().query<const MapPiece>().each([&](engine::Entity e, const MapPiece&) {
            if (world().get<Visibility>(e) == nullptr) out.push_back(e);
        });
        return out;
    }
    // The entities' bits rather than their number, so that a rebuild to the same size can still be
    // told from no rebuild.
    std::set<uint64_t> pieces() {
        std::set<uint64_t> out;
        world().query<const MapPiece>().each(
            [&](engine::Entity e, const MapPiece&) { out.insert(e.to_bits()); });
        return out;
    }
    // Sides 0 to 3 are the arms up, down, left and right, and CRYSTAL_ITSELF is the crystal. If no
    // piece fits, the result is a default Entity.
    engine::Entity crystal_piece(int32_t c, int32_t r, uint8_t side) {
        engine::Entity found{};
        world().query<const CrystalFlame>().each([&](engine::Entity e, const CrystalFlame& f) {
            if (f.col == c && f.row == r && f.side == side) found = e;
        });
        return found;
    }
    // Looks at the piece's own Visibility and needs it to have one. The supports have none, for
    // which get() returns null, so they must not be passed here.
    bool shown(engine::Entity e) { return *world().get<Visibility>(e) == Visibility::Inherited; }
    // Turns the game's picture number into the index a sprite carries, by building a sprite from
    // the loaded assets.
    size_t atlas_cell(uint64_t index) {
        return assets::atlas_sprite(world().resource<assets::GameAssets>(), index).atlas->index;
    }
    const sprites::Sprite& sprite(engine::Entity e) { return *world().get<sprites::Sprite>(e); }
    // The pieces take on the new level in the next update.
    void set_effects(settings::EffectsLevel level) {
        world().resource_mut<settings::Settings>()->effects = level;
    }
    engine::App app;
};

}  // namespace dunavrel_client::render_maps::test_support
