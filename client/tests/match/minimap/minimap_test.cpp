// The minimap in a headless app with a HUD root of its own: the nodes of a 31-cell battle
// royale, the hint by language and text size, none in a classic match, the large view while Tab
// is held (never at the match's end), the picture painted in place and uploaded again only when
// it changes, and a new match that starts the fog and the pings again.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "client/src/base/br_scenery/br_scenery.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/minimap/logic.hpp"
#include "client/src/match/minimap/minimap.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/royale_game.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::minimap {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using common::AppState;
using core::GameState;
using engine::Entity;
using engine::input::ButtonInput;
using engine::input::KeyCode;
using testing::at;
using testing::royale;

// Runs the minimap plugin in a headless app, 100 ms a frame, and reads the outcome back from the
// world: the map's nodes, the MiniMap and Noise resources and the image asset the map points to.
// Harness sets up the resources, start puts in a match with a HUD root and runs the first frame,
// and step runs one more with the events given. Between frames the tests change the match, the
// keys or the view directly. Many checks wait for a second frame after a start or a change.
GameState square_royale(int32_t side, uint8_t team_size = 1) {
    // One fighter stands at 20, 20, so side has to be above 20 for all three to be inside the
    // arena.
    GameState g = royale({at(5, 5, 0), at(7, 5, 0), at(20, 20, 1)}, team_size);
    g.width = side;
    g.height = side;
    // Cells are stored row by row and their count must follow the new width and height: 961 for a
    // side of 31.
    g.cells.assign(static_cast<std::size_t>(side * side), core::Cell::floor());
    // std::get throws if mode_state holds another mode's state, so this needs the battle royale
    // that royale() built.
    std::get<core::BattleRoyaleState>(g.mode_state).zone_rects = {{0, 0, side, side}};
    return g;
}

struct Harness {
    Harness() {
        app.add_plugins<&engine::headless_plugins>();
        // The app begins in Menu, so the first start is a real transition into InMatch.
        app.init_state(AppState::Menu);
        engine::World& w = world();
        w.init_resource<engine::render::Assets<engine::render::Image>>();
        w.insert_resource(settings::default_settings());
        w.resource_mut<settings::Settings>()->lang = texts::Language::En;
        w.insert_resource(session::FrameEvents{});
        w.insert_resource(camera::Spectate{});
        w.insert_resource(camera::View{});
        w.insert_resource(br_scenery::BrRegions{});
        w.insert_resource(ButtonInput<KeyCode>{});
        app.add_plugins<&plugin>();
        app.update();
    }
    engine::World& world() { return app.world(); }
    // The match, the state request and the HUD root are all in place before the one step, so the
    // frame that enters the match finds them together. It overwrites root without despawning the
    // old one; a test that starts twice removes the first root itself.
    void start(GameState game) {
        world().insert_resource(session::Match{std::move(game), {0}});
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        root = world().spawn(ui::Node{}, hud::HudFrame{}).id();
        step();
    }
    // Replaces the whole event list, so events given to one step are gone in the next, and a step
    // without arguments is a quiet frame.
    void step(std::vector<core::GameEvent> events = {}) {
        world().resource_mut<session::FrameEvents>()->events = std::move(events);
        engine::update_by(app, std::chrono::milliseconds(100));
    }
    GameState& game() { return world().resource_mut<session::Match>()->game; }
    // Entities come in the query's order. Tests take entry 1 for the hint, so they depend on that
    // order as well.
    std::vector<Entity> roots() {
        std::vector<Entity> out;
        world().query<const MapRoot>().each([&](Entity e, const MapRoot&) { out.push_back(e); });
        return out;
    }
    // Gives a default Entity when no panel matches, so it is for use once the map's nodes exist.
    Entity panel(bool large) {
        Entity found{};
        world().query<const MapPanel>().each([&](Entity e, const MapPanel& p) {
            if (p.large == large) found = e;
        });
        return found;
    }
    const ui::Node& node(Entity e) { return *world().get<ui::Node>(e); }
    Entity parent(Entity e) { return world().get<engine::ChildOf>(e)->parent; }
    Entity child(Entity e, std::size_t k) {
        return world().get<engine::Children>(e)->entities.at(k);
    }
    // The large panel stays spawned while it is closed; what opens and closes is the display of
    // its parent node.
    bool band_open() { return node(parent(panel(true))).display != ui::Display::None; }
    engine::App app;
    Entity root{};
};
struct MinimapApp : Harness, ::testing::Test {};

TEST_F(MinimapApp, ThePanelsOfA31CellArena) {
    world().resource_mut<camera::View>()->cols = 30;
    world().resource_mut<camera::View>()->rows = 15;
    start(square_royale(31));
    step();
    ASSERT_EQ(roots().size(), 3u);
    ASSERT_NE(world().get_resource<MiniMap>(), nullptr);
    const Entity small = panel(false);
    // 31 cells of 2 px make 62 px, and the frame around them is 2 px wider.
    EXPECT_EQ(node(small).width, ui::Val::px(62.0f));
    const ui::Node& frame = node(parent(small));
    EXPECT_EQ(frame.width, ui::Val::px(64.0f));
    EXPECT_EQ(frame.right, ui::Val::px(3.0f));
    EXPECT_EQ(frame.top, ui::Val::px(27.0f));
    EXPECT_EQ(parent(parent(small)), root);
    const Entity hint = roots()[1];
    // With the frame as high as it is wide, it ends at 27 + 64 = 91 and the hint begins 1 px
    // below.
    EXPECT_EQ(node(hint).top, ui::Val::px(92.0f));
    EXPECT_EQ(world().get<ui::Text>(child(hint, 0))->text, "Tab: map");
    // The large view gives each cell 7 px: 31 * 7 = 217.
    EXPECT_EQ(node(panel(true)).width, ui::Val::px(217.0f));
    // The picture was painted: the ring's cells are no longer the fog.
    const MiniMap& map = world().resource<MiniMap>();
    const auto* image =
        world().resource<engine::render::Assets<engine::render::Image>>().get(map.image);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 31u);
    // The picture has one pixel per cell and is stretched to the panel, so nearest sampling keeps
    // the cell edges sharp.
    EXPECT_EQ(image->sampler, engine::render::Sampler::nearest());
    EXPECT_NE(image->pixel(0, 10), (engine::render::Rgba8{22, 18, 28, 235}));
}

TEST_F(MinimapApp, ThePictureIsUploadedAgainOnlyWhenItsPixelsChange) {
    world().resource_mut<camera::View>()->cols = 10;
    world().resource_mut<camera::View>()->rows = 8;
    start(square_royale(31));
    step();
    const auto image = [&]() -> const engine::render::Image& {
        return *world().resource<engine::render::Assets<engine::render::Image>>().get(
            world().resource<MiniMap>().image);
    };
    const auto version = [&] {
        return world().resource<engine::render::Assets<engine::render::Image>>().version(
            world().resource<MiniMap>().image);
    };
    // Taken after two frames in the match, so the first painting is already counted.
    const uint64_t painted = version();
    step();
    step();
    EXPECT_EQ(version(), painted) << "nothing moved: the shown picture is kept";
    // The view moves on: its outline and the cells it uncovers change the picture, which then
    // holds what painting it whole gives.
    world().resource_mut<camera::View>()->scroll = {16.0f * 12, 16.0f * 9};
    step();
    EXPECT_NE(version(), painted);
    const MiniMap& map = world().resource<MiniMap>();
    std::vector<uint8_t> whole(image().data.size(), 0);
    // Painted from the same map, match and view the last frame left behind, so a cell the plugin
    // failed to refresh shows up as a differing byte.
    paint_picture(whole, map, world().resource<session::Match>().game,
                  world().resource<br_scenery::BrRegions>(), *camera::view_rect(world()));
    EXPECT_EQ(image().data, whole);
}

TEST_F(MinimapApp, TheHintByLanguageAndNoMinimapInAClassicMatch) {
    world().resource_mut<settings::Settings>()->lang = texts::Language::Es;
    start(square_royale(31));
    EXPECT_EQ(world().get<ui::Text>(child(roots()[1], 0))->text, "Tab: mapa");
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
    world().despawn(root);  // the HUD goes with the match, its minimap nodes with it
    step();
    EXPECT_EQ(world().get_resource<MiniMap>(), nullptr) << "gone with the match";
    GameState classic = square_royale(31);
    // The mode and its state change together, since mode_state must hold the type that belongs to
    // the mode.
    classic.mode = core::Mode::Classic;
    classic.mode_state = core::ClassicState{};
    start(classic);
    step();
    EXPECT_EQ(world().get_resource<MiniMap>(), nullptr);
    EXPECT_TRUE(roots().empty());
}

TEST_F(MinimapApp, TabHeldOpensTheLargeViewButNotAtTheMatchsEnd) {
    start(square_royale(31, 2));
    step();
    EXPECT_FALSE(band_open());
    // The key stays pressed until the release further down, through the match's end as well.
    world().resource_mut<ButtonInput<KeyCode>>()->press(KeyCode::Tab);
    step();
    EXPECT_TRUE(band_open());
    step();  // the label nodes spawned last frame get their text
    const MapPanel& large = *world().get<MapPanel>(panel(true));
    EXPECT_EQ(large.markers.size(), 3u) << "an enemy, the teammate and the viewed player";
    ASSERT_EQ(large.labels.size(), 1u) << "one teammate";
    EXPECT_EQ(world().get<ui::Text>(large.labels[0])->text.empty(), false);
    EXPECT_EQ(large.markers.size(), 3u) << "an enemy, the teammate and the viewed player";
    // Tab is still held here, so the view closes because of the phase alone.
    game().phase = core::MatchPhase::match_over(core::OptSlot{});
    step();
    EXPECT_FALSE(band_open());
    game().phase = core::MatchPhase::playing();
    world().resource_mut<ButtonInput<KeyCode>>()->release(KeyCode::Tab);
    step();
    EXPECT_FALSE(band_open());
    world().insert_resource(AutoshotMapMarker{});
    step();
    EXPECT_TRUE(band_open()) << "the automation's marker";
}

TEST_F(MinimapApp, ANewMatchStartsTheFogAndThePingsAgain) {
    start(square_royale(31));
    // A high step count, so that the 3 set later is a step backwards.
    game().steps = 500;
    core::GameEvent blast;
    blast.kind = core::EventKind::Explosion;
    blast.x = 6;
    blast.y = 6;
    step({blast});
    step();
    EXPECT_EQ(world().resource<Noise>().pings.size(), 1u);
    // Index x + y * width is the cell at 5, 5, where the first fighter stands; 1 means uncovered.
    EXPECT_EQ(world().resource<MiniMap>().cells[5 + 5 * 31], 1);
    // The app state stays InMatch, so the falling counter is the sign of a new match.
    game().steps = 3;  // a restart: the step counter starts again
    step();
    step();
    EXPECT_TRUE(world().resource<Noise>().pings.empty());
    const MiniMap& map = world().resource<MiniMap>();
    EXPECT_EQ(map.match_step, 3u);
    EXPECT_EQ(roots().size(), 3u) << "the old nodes went";
    // A wider arena rebuilds the picture at its size.
    GameState wide = square_royale(45);
    // 4 is above the last step of 3, so the counter does not look like a restart and the new size
    // has to cause the rebuild.
    wide.steps = 4;
    game() = wide;
    step();
    step();
    EXPECT_EQ(world().resource<MiniMap>().width, 45);
    EXPECT_EQ(world().resource<MiniMap>().cells.size(), 45u * 45u);
    EXPECT_EQ(world().resource<engine::render::Assets<engine::render::Image>>().size(), 1u)
        << "the old pictures are gone";
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
    step();
    // The HUD root is still there, so the picture is released by leaving the match and not by the
    // despawning of its nodes.
    EXPECT_EQ(world().resource<engine::render::Assets<engine::render::Image>>().size(), 0u);
}

}  // namespace
}  // namespace dunavrel_client::minimap
