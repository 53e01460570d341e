// The miner, dynamite, marker and light systems of the arena chain through a headless app, over
// a match record the tests place: moods from events, sheets and layers, dynamite sprites, rings,
// celebrations, bags, roller icons and the light list.
#include <gtest/gtest.h>

#include <variant>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/match/render/render_app.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/transform/transform.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::render {
namespace {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using common::AppState;
using engine::transform::Transform;
using engine::transform::Visibility;
using sprites::Sprite;

// The id has to be in the catalogue, because the lookup's result is dereferenced without a check.
uint16_t row_of(std::string_view id) {
    return static_cast<uint16_t>(*dunavrel_protocol::cosmetic_index(id));
}

// The chain's app with the light list and the High effects level; `start` stands the miners
// still on cells of their own, drawn where they stand.
struct MinersApp : test_support::ChainApp {
    // Both resources go in here because start() already runs an update, and the systems of that
    // first match frame may read them.
    MinersApp() {
        world().insert_resource(camera::Lighting{});
        settings::Settings s;
        s.effects = settings::EffectsLevel::High;
        world().insert_resource(s);
    }
    // Builds a real match and then overwrites whatever would make the pictures vary: phase,
    // dynamite, positions, shields, movement and facing. Tests rely on the resulting layout,
    // player i on column 1 + i of row 1 for the first 13, and on the entities existing on return.
    void start(core::Mode mode, uint8_t players = 4) {
        core::MatchSetup setup;
        setup.mode = mode;
        setup.players = players;
        core::GameState game = core::new_game(setup, 5);
        game.phase = core::MatchPhase::playing();
        game.dynamite.clear();
        for (size_t i = 0; i < game.players.size(); ++i) {
            core::PlayerState& p = game.players[i];
            // A cell is 256 units wide and 128 is its middle. Player 2 gets 3 * 256 + 128 = 896,
            // drawn at x = 56; player 13 would start row 2 at column 1.
            p.x = static_cast<int32_t>(1 + i % 13) * 256 + 128;
            p.y = static_cast<int32_t>(1 + i / 13) * 256 + 128;
            p.ground = core::Ground::OnFloor;
            p.shield_ticks = 0;
            p.moved = false;
            p.facing = core::Direction::Down;
        }
        // The drawn positions are filled in player order with the current ones, so the first frame
        // has no movement left to smooth.
        session::Interp interp;
        for (const core::PlayerState& p : game.players) interp.players.push_back({p.x, p.y});
        world().insert_resource(interp);
        world().insert_resource(session::Match{game, {0}});
        // This only requests the state. The update that follows makes the change, so the match and
        // the positions must be inserted before it.
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        app.update();
    }
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
    // Keeps the drawn positions on the current ones.
    void settle() {
        auto& interp = world().resource_mut<session::Interp>().bypass();
        // Both lists are rebuilt from empty, so a stick taken out of the match leaves no drawn
        // position behind. Sticks are keyed by id, so two with the same id would share one entry.
        interp.players.clear();
        for (const core::PlayerState& p : game().players) interp.players.push_back({p.x, p.y});
        interp.entities.clear();
        for (const core::Dynamite& d : game().dynamite) interp.entities[d.id] = {d.x, d.y};
    }
    // Runs one rendered frame without stepping the rules: ticks, fuses and counters stay as the
    // test set them. Positions are settled first, so edits made since the last frame are drawn
    // where they now stand. The event list is replaced, so an event lasts for a single frame
    // unless it is passed again.
    void frame(std::vector<core::GameEvent> events = {}) {
        settle();
        world().resource_mut<session::FrameEvents>().bypass().events = std::move(events);
        app.update();
    }
    // Read after frame(), this is the clock of the frame that has just run, the time its mood
    // stamps should carry.
    float now() { return engine::secs_f32(world().resource<engine::RealTime>().elapsed); }
    const PlayerMoods& moods() { return world().resource<PlayerMoods>(); }

    template <class Marker>
    engine::Entity of(size_t player) {
        return layer<Marker>(player);
    }
    bool shown(engine::Entity e) { return *world().get<Visibility>(e) == Visibility::Inherited; }
    // Whether the sprite shows picture `index` of the atlas table.
    bool shows(engine::Entity e, uint64_t index) {
        // An index alone is not enough, since two sheets can both have a picture at that position,
        // so the image must match too. The atlas is tested first because a plain sprite has none
        // to dereference.
        const Sprite& s = *world().get<Sprite>(e);
        const Sprite want = assets::atlas_sprite(world().resource<assets::GameAssets>(), index);
        return s.atlas && s.image == want.image && s.atlas->index == want.atlas->index;
    }
    const Transform& at(engine::Entity e) { return *world().get<Transform>(e); }
};

TEST_F(MinersApp, EventsSetTheMoods) {
    start(core::Mode::Classic);
    core::Dynamite remote;
    remote.id = 3;
    remote.owner = 0;
    remote.remote = 1;
    remote.x = game().players[0].x;
    remote.y = game().players[0].y;
    remote.fuse = 150;
    game().dynamite = {remote};
    // The event names a cell and no player. Player 0 both owns the stick and stands on (1, 1), so
    // the mood has to land on index 0.
    frame({core::GameEvent::at(core::EventKind::BombPlaced, 1, 1)});
    // Kept in a variable because the expiry below is measured from this frame, 0.7 s after the
    // placing.
    const float placed = now();
    EXPECT_FLOAT_EQ(moods().placed_at[0], placed);
    EXPECT_FLOAT_EQ(moods().pleased_until[0], placed + 0.7f);
    EXPECT_EQ(moods().mood[0], 2);
    game().dynamite.clear();

    // A kill by player 2's flame pleases player 2 for 1.5 s; a self-kill pleases nobody.
    frame({core::GameEvent::player_died(1, core::DeathCause{core::DeathCauseKind::Flame, 2}),
           core::GameEvent::player_died(3, core::DeathCause{core::DeathCauseKind::Flame, 3})});
    EXPECT_FLOAT_EQ(moods().pleased_until[2], now() + 1.5f);
    // Player 3 is both victim and killer here, so its stamp must still be the untouched NEVER.
    EXPECT_EQ(moods().pleased_until[3], NEVER);

    // A broken hard hat hurts; a revive forgets it.
    frame({core::GameEvent::of_player(core::EventKind::HelmetBroken, 3)});
    EXPECT_EQ(moods().mood[3], 3);
    frame({core::GameEvent::player_revived(3, 0)});
    // The hat broke only one frame earlier, so the hurt would still be running. The revive has to
    // reset it, not wait for it to expire.
    EXPECT_EQ(moods().hurt_until[3], NEVER);
    EXPECT_FLOAT_EQ(moods().revived_at[3], now());
    EXPECT_EQ(moods().mood[3], 0);

    // A kick where nobody stands near changes nothing.
    const PlayerMoods before = moods();
    frame({core::GameEvent::at(core::EventKind::BombKicked, 9, 9)});
    // The earlier moods were copied by value; a reference would follow the live resource and
    // compare it with itself.
    EXPECT_EQ(moods().kicked_at, before.kicked_at);
    // Next to player 1 it is player 1's kick.
    frame({core::GameEvent::at(core::EventKind::BombKicked, 3, 1)});
    EXPECT_FLOAT_EQ(moods().kicked_at[1], now());
}

TEST_F(MinersApp, TurningAndWalking) {
    start(core::Mode::Classic);
    game().players[0].facing = core::Direction::Left;
    // This frame records Left as the facing to compare with. Without it the next one would see a
    // change from Down to Right.
    frame();
    game().players[0].facing = core::Direction::Right;
    frame();
    EXPECT_FLOAT_EQ(moods().turned_at[0], now());
    game().players[1].facing = core::Direction::Up;
    frame();
    game().players[1].facing = core::Direction::Right;
    frame();
    // Down to Up to Right never swaps left for right, so it does not count as a turn.
    EXPECT_EQ(moods().turned_at[1], NEVER);

    // A long frame counts as 0.05 s.
    game().players[2].moved = true;
    frame();
    EXPECT_FLOAT_EQ(moods().moved_at[2], now());
    const float phase = moods().walk_phase[2];
    // The manual step stays at 200 ms for the rest of the test.
    world().resource_mut<engine::TimeSource>()->manual_delta =
        engine::Duration(std::chrono::milliseconds(200));
    frame();
    // The phase advances by 10.5 a second, so the capped step adds 0.525. The full 200 ms would
    // have added 2.1.
    EXPECT_NEAR(moods().walk_phase[2] - phase, 10.5f * 0.05f, 1e-4f);
    game().players[2].moved = false;
    frame();
    EXPECT_FLOAT_EQ(moods().stopped_at[2], now());
    EXPECT_FALSE(moods().moving[2]);
}

TEST_F(MinersApp, SheetsBySkinAndRace) {
    start(core::Mode::Classic, 4);
    ASSERT_EQ(game().players.size(), 4u);
    // The lists are shorter than the four players on purpose. Player 2 has an empty outfit entry
    // and player 3 has none at all, and both must fall back to a race body.
    world().resource_mut<looks::Outfits>()->by_player = {200, row_of("viking"), std::nullopt};
    world().resource_mut<looks::Races>()->by_player = {0, 0, 3};
    frame();
    const core::GameState& g = game();
    const PlayerMoods& m = moods();
    // Outfit row 200 is expected to draw from the sheet at the base index, 4963, with no offset
    // added.
    EXPECT_TRUE(shows(of<PlayerSprite>(0), 4963 + player_body_frame(g, m, 0, g.players[0])));
    // The viking sheet begins 68 * 61 = 4148 pictures past the base, at 9111, and the body frame
    // is counted from there.
    EXPECT_TRUE(
        shows(of<PlayerSprite>(1), 4963 + 68 * 61 + player_body_frame(g, m, 1, g.players[1])));
    EXPECT_TRUE(shows(of<PlayerSprite>(2),
                      assets::RACE_BODIES[3][player_body_frame(g, m, 2, g.players[2])]));
    // No race entry: the index mod 4.
    EXPECT_TRUE(shows(of<PlayerSprite>(3),
                      assets::RACE_BODIES[3][player_body_frame(g, m, 3, g.players[3])]));
    // Players past the list hide body and shadow.
    EXPECT_FALSE(shown(of<PlayerSprite>(4)));
    EXPECT_FALSE(shown(of<PlayerShadow>(4)));
    // The shadow of a standing miner: a unit above its drawn row, at 2.5, full size.
    const Transform& shadow = at(of<PlayerShadow>(3));
    // The middle of row 1 is 24 down and a miner is drawn 4 lower still. One unit above that gives
    // -27.
    EXPECT_FLOAT_EQ(shadow.translation.y, -(16.0f + 8.0f) - 3.0f);
    EXPECT_FLOAT_EQ(shadow.translation.z, 2.5f);
    EXPECT_FLOAT_EQ(shadow.scale.x, 1.0f);
    EXPECT_TRUE(shown(of<PlayerShadow>(3)));
}

TEST_F(MinersApp, AMinerWalkingLeftIsMirroredUnlessDead) {
    start(core::Mode::Classic);
    game().players[0].facing = core::Direction::Left;
    frame();
    EXPECT_TRUE(world().get<Sprite>(of<PlayerSprite>(0))->flip_x);
    EXPECT_TRUE(world().get<Sprite>(of<RaceOutfit>(0))->flip_x);
    // The facing is still Left, so it is death alone that must undo the mirroring.
    game().players[0].alive = false;
    frame();
    EXPECT_FALSE(world().get<Sprite>(of<PlayerSprite>(0))->flip_x);
    EXPECT_FALSE(shown(of<PlayerShadow>(0)));
}

TEST_F(MinersApp, LayersOfADyingMinerByDeathTick) {
    start(core::Mode::Classic);
    game().players[0].alive = false;
    // The ticks sit on both sides of each change: the face goes at 18, the back piece and hat at
    // 30, the outfit and body at 60.
    struct Case {
        uint16_t dead;
        bool back, outfit, face, hat, body;
    } cases[] = {
        {0, true, true, true, true, true},       {17, true, true, true, true, true},
        {18, true, true, false, true, true},     {29, true, true, false, true, true},
        {30, false, true, false, false, true},   {59, false, true, false, false, true},
        {60, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dead);
        game().players[0].dead_ticks = c.dead;
        frame();
        EXPECT_EQ(shown(of<RaceBack>(0)), c.back);
        EXPECT_EQ(shown(of<RaceOutfit>(0)), c.outfit);
        EXPECT_EQ(shown(of<RaceFace>(0)), c.face);
        EXPECT_EQ(shown(of<RaceHat>(0)), c.hat);
        EXPECT_EQ(shown(of<PlayerSprite>(0)), c.body);
        if (c.back) {
            EXPECT_TRUE(shows(of<RaceBack>(0), assets::RACE_BACKS[0][0]));
        }
        if (c.hat) {
            EXPECT_TRUE(shows(of<RaceHat>(0), assets::RACE_HATS[0][0]));
        }
        if (c.outfit) {
            // The dying outfit starts at picture 60 and advances every 6 ticks, up to the eighth.
            // Tick 17 gives 60 + 2 = 62; tick 59 would give 9, is held at 7 and shows 67.
            EXPECT_TRUE(
                shows(of<RaceOutfit>(0), assets::RACE_OUTFITS[0][60 + std::min(c.dead / 6, 7)]));
        }
    }
}

TEST_F(MinersApp, LayerPicturesAndDepths) {
    start(core::Mode::Classic);
    // Player 0 keeps the race layers and player 1 wears a skin. Both have race 2, so the skin is
    // the only reason for player 1's layers to hide.
    world().resource_mut<looks::Outfits>()->by_player = {std::nullopt, row_of("capivara")};
    world().resource_mut<looks::Races>()->by_player = {2, 2};
    game().players[0].facing = core::Direction::Up;
    frame();
    // Facing up: no face, the back piece in front of body and outfit but behind the hat.
    EXPECT_FALSE(shown(of<RaceFace>(0)));
    // The layers are checked relative to the body's own depth. The order from back to front is
    // body, outfit at 0.0001, back piece at 0.00025, hat at 0.0003.
    const float body = at(of<PlayerSprite>(0)).translation.z;
    EXPECT_FLOAT_EQ(at(of<RaceBack>(0)).translation.z, body + 0.00025f);
    EXPECT_FLOAT_EQ(at(of<RaceOutfit>(0)).translation.z, body + 0.0001f);
    EXPECT_FLOAT_EQ(at(of<RaceHat>(0)).translation.z, body + 0.0003f);
    EXPECT_TRUE(shows(of<RaceBack>(0), assets::RACE_BACKS[2][1]));
    EXPECT_TRUE(shows(of<RaceHat>(0), assets::RACE_HATS[2][1]));
    // A skinned miner hides all four layers.
    for (engine::Entity e : {of<RaceBack>(1), of<RaceOutfit>(1), of<RaceFace>(1), of<RaceHat>(1)})
        EXPECT_FALSE(shown(e));
    // Sideways faces show the mood's side picture; a cheering miner raises its hat.
    game().players[0].facing = core::Direction::Right;
    // Player 0 wins the round, which is what brings on the cheering mood 5 checked below.
    game().phase = core::MatchPhase::round_over(100, core::OptSlot::some(0));
    frame();
    EXPECT_EQ(moods().mood[0], 5);
    // Faces come in pairs for each mood, with the side view second, so mood 5 seen from the side
    // is 2 * 5 + 1 = 11.
    EXPECT_TRUE(shows(of<RaceFace>(0), assets::RACE_FACES[2][2 * 5 + 1]));
    EXPECT_TRUE(shows(of<RaceHat>(0), assets::RACE_HATS[2][3]));
}

TEST_F(MinersApp, OutfitColourRows) {
    struct Case {
        const char* name;
        core::Mode mode;
        uint8_t team_size;
        size_t player;
        uint8_t team;
        // In the first case team 3 is set but a team size of 1 makes it irrelevant, so the row is
        // the index, 6. In the last case the team size is 2 and team 2 wins over index 5.
        size_t row;
    } cases[] = {
        {"free-for-all battle royale", core::Mode::BattleRoyale, 1, 6, 3, 6},
        {"classic from index 3 on", core::Mode::Classic, 0, 3, 0, 3},
        {"classic player 1", core::Mode::Classic, 0, 1, 0, 1},
        {"team battle royale", core::Mode::BattleRoyale, 2, 5, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MinersApp* self = this;
        // The menu is entered first so that every case goes into the match anew. Otherwise the
        // state would already be InMatch from the case before.
        self->world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
        self->app.update();
        start(c.mode, 8);
        ASSERT_LT(c.player, game().players.size());
        // Only the battle royale modes hold this state; for the classic cases the pointer is null
        // and the team size is left unused.
        if (auto* br = std::get_if<core::BattleRoyaleState>(&game().mode_state))
            br->br_team_size = c.team_size;
        game().players[c.player].team = c.team;
        frame();
        // The colours are written out here and not taken from the shared table, so a change to
        // that table shows up as a failure.
        const std::array<std::array<float, 3>, 8> rows = {{
            {0.84f, 0.25f, 0.25f},
            {0.24f, 0.47f, 0.86f},
            {0.27f, 0.67f, 0.31f},
            {0.66f, 0.33f, 0.78f},
            {244 / 255.0f, 142 / 255.0f, 36 / 255.0f},
            {36 / 255.0f, 188 / 255.0f, 198 / 255.0f},
            {244 / 255.0f, 128 / 255.0f, 186 / 255.0f},
            {228 / 255.0f, 230 / 255.0f, 238 / 255.0f},
        }};
        const er::LinearColor want =
            er::LinearColor::srgb(rows[c.row][0], rows[c.row][1], rows[c.row][2]);
        const er::LinearColor got = world().get<Sprite>(of<RaceOutfit>(c.player))->color;
        EXPECT_NEAR(got.r, want.r, 1e-5f);
        EXPECT_NEAR(got.g, want.g, 1e-5f);
        EXPECT_NEAR(got.b, want.b, 1e-5f);
    }
}

TEST_F(MinersApp, DynamiteSpritesComeAndGo) {
    start(core::Mode::Classic);
    // The inner list goes by player, so its first entry is what player 0, the owner of the stick
    // below, wears.
    world().resource_mut<looks::Worn>()->kinds = {{1, {row_of("dinamite_realeza")}}};
    core::Dynamite d;
    d.id = 1;
    d.owner = 0;
    d.x = 4 * 256 + 128;
    d.y = 3 * 256 + 128;
    d.fuse = 100;
    d.age = 0;
    game().dynamite = {d};
    frame();
    const auto& map = world().resource<BombSprites>().sprites;
    ASSERT_EQ(map.size(), 1u);
    // The map is keyed by the stick's id, not by its place in the list. The entity is copied out
    // so that it can still be checked once the entry is gone.
    const engine::Entity e = map.at(1);
    // Its first frame: 51, white, scale 1.
    EXPECT_TRUE(shows(e, 51));
    EXPECT_EQ(world().get<Sprite>(e)->color, er::LinearColor::white());
    EXPECT_FLOAT_EQ(at(e).scale.x, 1.0f);
    size_t shadows = 0;
    world().query<const BombShadow>().each([&](const BombShadow&) { ++shadows; });
    EXPECT_EQ(shadows, 1u);
    // From the next frame its own picture and swell.
    game().tick = 0;
    frame();
    EXPECT_TRUE(shows(e, 9737));
    EXPECT_GT(at(e).scale.x, 1.0f);
    // Gone from the list: the sprite and its shadow go.
    game().dynamite.clear();
    frame();
    // The map lets go of the sprite in the same frame as the stick disappears. The entity itself
    // is checked only after one more frame.
    EXPECT_TRUE(world().resource<BombSprites>().sprites.empty());
    frame();
    EXPECT_FALSE(world().alive(e));
    shadows = 0;
    world().query<const BombShadow>().each([&](const BombShadow&) { ++shadows; });
    EXPECT_EQ(shadows, 0u);
    // Leaving the match empties the map.
    game().dynamite = {d};
    frame();
    // The stick is still in the match here, so the map can only be emptied by leaving the state.
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
    app.update();
    EXPECT_TRUE(world().resource<BombSprites>().sprites.empty());
}

TEST_F(MinersApp, RingsFollowSkinnedMiners) {
    start(core::Mode::Classic);
    world().resource_mut<looks::Outfits>()->by_player = {row_of("ninja"), std::nullopt};
    frame();
    const engine::Entity ring = of<PlayerRing>(0);
    EXPECT_TRUE(shown(ring));
    EXPECT_FALSE(shown(of<PlayerRing>(1)));
    EXPECT_FLOAT_EQ(at(ring).translation.x, 24.0f);
    EXPECT_FLOAT_EQ(at(ring).translation.y, -24.0f - 4.0f + 1.0f);
    // The ring shares the shadow's height on screen, -27, and lies just in front of it, 2.55
    // against 2.5.
    EXPECT_FLOAT_EQ(at(ring).translation.z, 2.55f);
    EXPECT_FLOAT_EQ(world().get<Sprite>(ring)->color.a, 0.85f);
    game().players[0].ground = core::Ground::Launched;
    frame();
    EXPECT_FALSE(shown(ring));
    // Back on the floor first, so that the cause of the downing is the only thing left to hide the
    // ring.
    game().players[0].ground = core::Ground::OnFloor;
    game().players[0].down_cause = core::DeathCauseKind::Flame;
    frame();
    EXPECT_FALSE(shown(ring));
}

TEST_F(MinersApp, TheWinnersCelebration) {
    start(core::Mode::Classic);
    engine::Entity c{};
    // The celebration does not belong to a player index, so its entity is found by query.
    world().query<const Celebration>().each([&](engine::Entity e, const Celebration&) { c = e; });
    game().phase = core::MatchPhase::round_over(100, core::OptSlot::some(2));
    frame();
    EXPECT_FALSE(shown(c));  // nothing worn
    // The two empty entries put the celebration at index 2, the winner's.
    world().resource_mut<looks::Worn>()->kinds = {
        {2, {std::nullopt, std::nullopt, row_of("comemoracao_fogos")}}};
    std::vector<uint64_t> seen;
    for (int k = 0; k < 16; ++k) {
        frame();
        ASSERT_TRUE(shown(c));
        // A picture is recorded only when it differs from the last one seen, so the list holds the
        // order of pictures and not one entry per frame.
        for (uint64_t f = 9767; f <= 9772; ++f)
            if (shows(c, f) && (seen.empty() || seen.back() != f)) seen.push_back(f);
    }
    EXPECT_EQ(seen.front(), 9767u);
    EXPECT_GE(seen.size(), 2u);  // 16 frames at 60 a second: two or three pictures
    EXPECT_FLOAT_EQ(at(c).translation.x, 3.0f * 16.0f + 8.0f);
    // A draw shows none; a flying winner none until it lands.
    game().phase = core::MatchPhase::round_over(100, core::OptSlot::none());
    frame();
    EXPECT_FALSE(shown(c));
    // The winner is restored after the draw, so being in the air is the only reason left for
    // hiding the celebration.
    game().phase = core::MatchPhase::round_over(100, core::OptSlot::some(2));
    game().players[2].ground = core::Ground::Launched;
    frame();
    EXPECT_FALSE(shown(c));
}

TEST_F(MinersApp, GoldRushBags) {
    start(core::Mode::GoldRush);
    auto& bags = std::get<core::GoldRushState>(game().mode_state).bag;
    // 4 and 5 lie on either side of the change from the small picture to the middle one, 10
    // already shows the full one, and an empty bag shows nothing.
    bags = {4, 5, 10, 0};
    game().players[2].facing = core::Direction::Right;
    game().tick = 0;
    frame();
    EXPECT_TRUE(shows(of<BagSprite>(0), 91));
    EXPECT_TRUE(shows(of<BagSprite>(1), 92));
    EXPECT_TRUE(shows(of<BagSprite>(2), 93));
    EXPECT_FALSE(shown(of<BagSprite>(3)));
    const Sprite& full = *world().get<Sprite>(of<BagSprite>(2));
    EXPECT_TRUE(full.flip_x);
    // Channels above 1 brighten the full bag beyond its own picture. The tint is there at tick 0
    // and gone at tick 8, so the bag pulses.
    EXPECT_EQ(full.color, er::LinearColor::srgb(1.4f, 1.25f, 0.8f));
    // A miner facing right carries the bag 5 units to the left of its middle, 56 - 5 = 51.
    EXPECT_FLOAT_EQ(at(of<BagSprite>(2)).translation.x, 3.0f * 16.0f + 8.0f - 5.0f);
    game().tick = 8;
    frame();
    EXPECT_EQ(world().get<Sprite>(of<BagSprite>(2))->color, er::LinearColor::white());
    // Player 4 and above never carry a bag.
    EXPECT_FALSE(shown(of<BagSprite>(4)));
}

TEST_F(MinersApp, BagsOnlyInTheGoldRush) {
    start(core::Mode::Classic);
    frame();
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(shown(of<BagSprite>(i)));
}

TEST_F(MinersApp, TheRollerIconBlinksAtTheEnd) {
    start(core::Mode::Classic);
    game().players[0].roller_ticks = 480;
    frame();
    const engine::Entity icon = of<RollerIcon>(0);
    EXPECT_TRUE(shown(icon));
    // The icon floats 25 units above the drawn row, which is itself 4 below the middle of the
    // cell: -28 + 25 = -3.
    EXPECT_FLOAT_EQ(at(icon).translation.y, -24.0f - 4.0f + 25.0f);
    // 119 ticks left is already within the blinking stretch, where the match tick decides: tick 6
    // shows the icon and tick 12 hides it.
    game().players[0].roller_ticks = 119;
    game().tick = 6;
    frame();
    EXPECT_TRUE(shown(icon));
    game().tick = 12;
    frame();
    EXPECT_FALSE(shown(icon));
    EXPECT_FALSE(shown(of<RollerIcon>(1)));
}

TEST_F(MinersApp, TheLightsReachTheLighting) {
    start(core::Mode::Classic);
    // Emptied first, so that the lights read below can only come from the frame that follows.
    world().resource_mut<camera::Lighting>()->lights.clear();
    frame();
    const camera::Lighting& l = world().resource<camera::Lighting>();
    // Four arena lights first, then a lamp for each of the four players.
    ASSERT_GE(l.lights.size(), 8u);
    EXPECT_FLOAT_EQ(l.lights[0].x, -24.0f);
    // Index 4 is player 0's lamp, the first after the arena lights. The size check above stops the
    // test before an index could run past the list.
    EXPECT_FLOAT_EQ(l.lights[4].radius, 36.0f);
    EXPECT_FLOAT_EQ(l.vignette, 0.28f);
}

}  // namespace
}  // namespace dunavrel_client::render
