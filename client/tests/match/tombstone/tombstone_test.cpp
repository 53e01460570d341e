// The tombstones: which stone shows where, and the pool through a headless app.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tombstone/stones.hpp"
#include "client/src/match/tombstone/tombstone.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::tombstone {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using common::AppState;
using engine::transform::Transform;
using engine::transform::Visibility;

// Row 90 maps to TOMBSTONES[3] and row 87 to TOMBSTONES[0], so the cases below expect a stone's
// index to be its row minus 87.
constexpr uint16_t FANTASMA = 90;  // "lapide_fantasma"

// Builds a four-player game in which slot 1 alone has died, by flame, at the centre of column 3,
// row 5. The other slots stay as new_game made them, so slot 0 serves as the living player.
core::GameState fallen(core::Mode mode) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = 4;
    core::GameState game = core::new_game(setup, 5);
    game.players[1].alive = false;
    game.players[1].death_cause = {core::DeathCauseKind::Flame, 0};
    // Positions count 256 to a tile, and 128 is half a tile: x is 896 and y is 1408. On 16-unit
    // tiles the stone's expected x is 3 * 16 + 8 = 56, and its y is -(5 + 1) * 16 = -96, the
    // bottom edge of row 5 with y pointing up.
    game.players[1].x = 3 * 256 + 128;
    game.players[1].y = 5 * 256 + 128;
    return game;
}

// Each case starts from fallen(), applies one change and asks stone_for about one slot. Either no
// stone is expected or its sprite, place and opacity are all compared.
TEST(Tombstones, ShowForFallenWearersOnly) {
    struct Case {
        std::string name;
        core::Mode mode;
        std::function<void(core::GameState&)> change;
        // Indexed by slot, and it may be shorter than the player list: the case with an empty list
        // asks for slot 1 and expects no stone. The case for slot 32 passes 33 entries, so the
        // list does cover that slot and the refusal has to come from the players.
        std::vector<std::optional<uint16_t>> worn;
        size_t slot;
        std::optional<StoneLook> look;
    };
    // Slot 0 wears nothing and slot 1 wears the ghost stone, matching the slot that fallen()
    // kills.
    const std::vector<std::optional<uint16_t>> fantasma = {std::nullopt, FANTASMA};
    const std::vector<Case> cases = {
        {"a fallen wearer of the ghost stone", core::Mode::Classic, [](auto&) {}, fantasma, 1,
         StoneLook{assets::TOMBSTONES[3], 56.0f, -96.0f, 1.0f}},
        {"at half opacity in paint", core::Mode::Paint, [](auto&) {}, fantasma, 1,
         StoneLook{assets::TOMBSTONES[3], 56.0f, -96.0f, 0.5f}},
        {"the helmet stone",
         core::Mode::Deathmatch,
         [](auto&) {},
         {std::nullopt, uint16_t{87}},
         1,
         StoneLook{assets::TOMBSTONES[0], 56.0f, -96.0f, 1.0f}},
        {"a row past the catalogue shows the first stone",
         core::Mode::Classic,
         [](auto&) {},
         {std::nullopt, uint16_t{200}},
         1,
         StoneLook{assets::TOMBSTONES[0], 56.0f, -96.0f, 1.0f}},
        {"just left of column 0", core::Mode::Classic,
         [](core::GameState& g) {
             // One unit left of the board must round down to column -1, giving x = -16 + 8 = -8.
             // Rounding towards zero would give column 0 and x = 8. The y of 300 lies in row 1, so
             // the stone stands at -(1 + 1) * 16 = -32.
             g.players[1].x = -1;
             g.players[1].y = 300;
         },
         fantasma, 1, StoneLook{assets::TOMBSTONES[3], -8.0f, -32.0f, 1.0f}},
        {"no stone for a quitter", core::Mode::Classic,
         [](core::GameState& g) { g.players[1].death_cause = {core::DeathCauseKind::Quit, 0}; },
         fantasma, 1, std::nullopt},
        {"none off the board", core::Mode::Classic,
         [](core::GameState& g) { g.players[1].x = -1'000'000; }, fantasma, 1, std::nullopt},
        {"none while alive", core::Mode::Classic, [](auto&) {}, {FANTASMA}, 0, std::nullopt},
        {"none without a worn stone", core::Mode::Classic, [](auto&) {}, {}, 1, std::nullopt},
        {"none for a slot past the players", core::Mode::Classic, [](auto&) {},
         std::vector<std::optional<uint16_t>>(33, FANTASMA), 32, std::nullopt},
        {"none in a campaign level", core::Mode::Classic,
         [](core::GameState& g) { g.mode_state = core::LevelState{}; }, fantasma, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case keeps one case's change out of the next. The change runs after
        // fallen(), so it can overwrite the death cause or the position set there.
        core::GameState game = fallen(c.mode);
        c.change(game);
        const auto look = stone_for(game, c.worn, c.slot);
        // A mismatch here ends the whole test, since going on would read an empty optional; the
        // cases after it then do not run. The trace above names the case that failed.
        ASSERT_EQ(look.has_value(), c.look.has_value());
        if (!look) continue;
        EXPECT_EQ(look->sprite, c.look->sprite);
        EXPECT_EQ(look->x, c.look->x);
        EXPECT_EQ(look->y, c.look->y);
        EXPECT_EQ(look->alpha, c.look->alpha);
    }
}

// Runs the module in an app without a window, starting in the menu. Tests change the settings
// first if they need to, then call enter(), because the match's looks come from the saved
// settings.
struct TombstoneApp : ::testing::Test {
    TombstoneApp() {
        app.add_plugins<&engine::headless_plugins, &plugin, &looks::plugin>();
        app.init_state(AppState::Menu);
        engine::World& w = world();
        // The image and atlas stores have to exist before start_game_assets runs on this world.
        w.init_resource<engine::render::Assets<engine::render::Image>>();
        w.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
        assets::start_game_assets(w);
        w.insert_resource(settings::default_settings());
        // Runs one frame in the menu, so that enter() is a real change from Menu to InMatch.
        app.update();
    }
    engine::World& world() { return app.world(); }
    void enter() {
        // The person at slot 0 wears the saved looks (the looks module's rule) and fell.
        core::GameState game = fallen(core::Mode::Deathmatch);
        // fallen() kills slot 1, but the local person sits at slot 0. Swapping the two puts the
        // dead player, with position and death cause, in slot 0.
        std::swap(game.players[0], game.players[1]);
        world().insert_resource(session::Match{game, {0}});
        // Setting the next state only requests the change; the update that follows carries it out.
        // The match is inserted before that, so it is there when the state is entered.
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        app.update();
    }
    void leave() {
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
        app.update();
    }
    // Lists the player slot and transform of each stone that is not hidden. The pool's stones
    // exist whether or not they show, so counting entities alone would not tell which ones a
    // player sees.
    std::vector<std::pair<size_t, Transform>> shown() {
        std::vector<std::pair<size_t, Transform>> all;
        world().query<const TombstoneSprite, const Transform, const Visibility>().each(
            [&](const TombstoneSprite& s, const Transform& t, const Visibility& v) {
                if (v != Visibility::Hidden) all.emplace_back(s.player, t);
            });
        return all;
    }
    engine::App app;
};

TEST_F(TombstoneApp, ThePoolHoldsThirtyTwoStonesOncePerMatch) {
    enter();
    EXPECT_EQ(world().query<const TombstoneSprite>().count(), 32u);
    EXPECT_TRUE(shown().empty());  // the local player wears no stone
    leave();
    // The second match must again find 32 stones and not 64, which would happen if entering added
    // a pool while the first one was still there.
    enter();
    EXPECT_EQ(world().query<const TombstoneSprite>().count(), 32u);
}

TEST_F(TombstoneApp, TheLocalPlayersStoneStandsWhereTheyFell) {
    // Set before enter(), so the match starts with the stone already in the saved looks.
    world().resource_mut<settings::Settings>()->looks.tombstone = "lapide_fantasma";
    enter();
    app.update();
    const auto stones = shown();
    ASSERT_EQ(stones.size(), 1u);
    // The first of the pair is the player slot, 0 here because enter() swapped the fallen player
    // there.
    EXPECT_EQ(stones[0].first, 0u);
    EXPECT_EQ(stones[0].second.translation.x, 56.0f);
    EXPECT_EQ(stones[0].second.translation.y, -96.0f);
    EXPECT_EQ(stones[0].second.translation.z, 1.6f);
    // Back on their feet: gone in that frame.
    world().resource_mut<session::Match>()->game.players[0].alive = true;
    // One update only: the stone must hide in the same frame that sees the player alive, not one
    // frame later.
    app.update();
    EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace dunavrel_client::tombstone
