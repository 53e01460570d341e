// The living map in a windowless app over the committed campaign: the crew walking to a new
// selection and gathering, the pointer's messages moving the pan, the camera writing the view,
// the lights of the frame by effects level, the plates, cursor and bats placed each frame.
#include <gtest/gtest.h>

#include <cmath>

#include "client/src/base/settings/settings.hpp"
#include "client/tests/campaign/campaign_map/map_rig.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace input = dunavrel_engine::input;
namespace ui = dunavrel_engine::ui;
using engine::render::Transform;
using engine::render::Visibility;
using Pair = std::array<float, 2>;

// The id must name a node of the committed map, as the lookup's pointer is followed without a
// check.
const core::Node& node(std::string_view id) {
    return *core::node_by_id(*core::campaign_catalog().map, id);
}
// A cell is 16 world pixels wide, and world y points up while rows count down, so the row is
// negated: cell (2, 3) has its centre at (40, -56).
Pair centre(std::string_view id) {
    const core::Node& n = node(id);
    return {16.0f * static_cast<float>(n.em.x) + 8.0f, -16.0f * static_cast<float>(n.em.y) - 8.0f};
}

// The map rig with 1-1 cleared, so that 1-2, three cells below it, is open, and the crew's
// size and the lighting at hand.
class LivingRig : public testing::MapRig {
  public:
    // The cleared nodes, the crew's size and the selected node are written before the run page
    // opens, because opening it runs an update that already reads them. With `everything` each
    // node of the map is cleared, so a test can pick distant nodes.
    explicit LivingRig(uint8_t people = 1, uint8_t bots = 0, bool everything = false) {
        app.insert_resource(camera::Lighting{});
        core::CampaignRun& run = *campaign().saves.slots[0];
        run.cleared.insert("1-1");
        if (everything)
            for (const core::Node& n : core::campaign_catalog().map->no) run.cleared.insert(n.id);
        campaign().people = people;
        campaign().bots = bots;
        view_mut()->node = "1-1";
        open_run_page();
    }
    // Writes the selection alone; the scene takes it up in the next step.
    void select(std::string id) { view_mut()->node = std::move(id); }
    // Advances the app by a given time rather than by the clock, so distances walked are the same
    // on every machine.
    void step(std::chrono::milliseconds dt = std::chrono::milliseconds(16)) {
        engine::update_by(app, dt);
    }
    struct MinerView {
        Pair at;
        bool shown = false;
        bool mirrored = false;
    };
    // Entries are placed by the miner's slot, not by query order. A slot with no entity keeps the
    // default and counts as not shown, while any visibility but Hidden counts as shown.
    std::array<MinerView, 4> miners() {
        std::array<MinerView, 4> out{};
        world()
            .query<const Miner, const Transform, const Visibility, const engine::render::Sprite>()
            .each([&](const Miner& m, const Transform& t, const Visibility& v,
                      const engine::render::Sprite& s) {
                out[m.slot] = {
                    {t.translation.x, t.translation.y}, v != Visibility::Hidden, s.flip_x};
            });
        return out;
    }
    std::size_t shadows_shown() {
        std::size_t n = 0;
        world().query<const MinerShadow, const Visibility>().each(
            [&](const MinerShadow&, const Visibility& v) { n += v != Visibility::Hidden; });
        return n;
    }
};

TEST(MapCrew, WalksToTheSelectionInALineAndGathersInARow) {
    LivingRig rig(2);
    EXPECT_EQ(rig.scene().miner_node, "1-1");
    rig.step();
    EXPECT_EQ(rig.miners()[0].shown + rig.miners()[1].shown + rig.miners()[2].shown +
                  rig.miners()[3].shown,
              2);
    EXPECT_EQ(rig.shadows_shown(), 2u);

    rig.select("1-2");
    rig.step();
    // A reference to the live resource, so the loop below sees each frame's new path and position.
    const MapScene& s = rig.scene();
    EXPECT_EQ(s.miner_node, "1-2");
    EXPECT_TRUE(s.miner_walking);
    EXPECT_FLOAT_EQ(s.miner_speed, 110.0f) << "a short route";
    const Pair goal = centre("1-2");
    bool mirrored_only_left = true;
    // The bound of 600 frames, 9.6 seconds of game time, ends the loop if the crew never arrives;
    // the assertion on the empty path then fails.
    for (int frame = 0; frame < 600 && !s.miner_path.empty(); ++frame) {
        rig.step();
        const bool left = s.miner_walking && s.miner_facing == 2;
        // Checked in every frame of the walk, since a sprite wrongly flipped on one stretch could
        // look right again on arrival. Hidden miners are passed over.
        for (const auto& m : rig.miners())
            if (m.shown && m.mirrored != left) mirrored_only_left = false;
    }
    EXPECT_TRUE(mirrored_only_left);
    ASSERT_TRUE(s.miner_path.empty());
    EXPECT_LT(std::hypot(s.miner_pos[0] - goal[0], s.miner_pos[1] - goal[1]), 0.5f);
    // Standing: a row centred on the node, 10 pixels apart, 4 pixels below its centre.
    for (int frame = 0; frame < 120; ++frame) rig.step();
    EXPECT_FALSE(s.miner_walking);
    const auto m = rig.miners();
    // Two miners 10 pixels apart around the centre stand at -5 and +5.
    EXPECT_NEAR(m[0].at[0], goal[0] - 5.0f, 0.25f);
    EXPECT_NEAR(m[1].at[0], goal[0] + 5.0f, 0.25f);
    EXPECT_NEAR(m[0].at[1], goal[1] - 4.0f, 0.25f);
    EXPECT_FALSE(m[0].mirrored || m[1].mirrored);
    EXPECT_FALSE(m[2].shown || m[3].shown);
}

TEST(MapCrew, ALockedNodeOrOneOffThePathsLeavesTheCrewWhereItStands) {
    LivingRig rig;
    rig.step();
    const Pair before = rig.scene().miner_pos;
    rig.select("1-3");  // closed until 1-2 is cleared
    rig.step();
    // The refused selection leaves the crew's node as it was, unlike the case below, where the
    // node changes and the position does not.
    EXPECT_EQ(rig.scene().miner_node, "1-1");
    EXPECT_EQ(rig.scene().miner_pos, before);
    // No tunnel reaches the open node: it becomes the crew's node, and the crew stays.
    rig.world().resource_mut<MapScene>()->layout.path_cells.clear();
    // The run still has 1-2 open and just the scene's tunnel cells are gone, so this reaches the
    // case of an allowed node without a route.
    rig.select("1-2");
    rig.step();
    EXPECT_EQ(rig.scene().miner_node, "1-2");
    EXPECT_TRUE(rig.scene().miner_path.empty());
    EXPECT_EQ(rig.scene().miner_pos, before);
}

TEST(MapCrew, AMapWithoutNodesShowsNoCrew) {
    LivingRig rig(4);
    rig.step();
    EXPECT_EQ(rig.shadows_shown(), 4u);
    // The nodes are taken away after the crew has been shown, so the miners and shadows must be
    // hidden again, not merely left unshown.
    rig.world().resource_mut<MapScene>()->node_cells.clear();
    rig.step();
    for (const auto& m : rig.miners()) EXPECT_FALSE(m.shown);
    EXPECT_EQ(rig.shadows_shown(), 0u);
}

TEST(MapCrew, ALongFrameWalksNoFurtherThanAFiftiethOfASecondTimesSpeed) {
    LivingRig rig(1, 0, true);
    rig.step();
    rig.select("1-8");
    // A step of no time takes up the selection and sets route and speed without moving the crew,
    // so the position read next is the start of the walk.
    rig.step(std::chrono::milliseconds(0));
    const MapScene& s = rig.scene();
    // Eleven cells already give 16 x 11 / 1.4, about 126, above the 110 of a short route, so the
    // speed below must come from the route's length.
    ASSERT_GT(s.miner_path.size(), 10u);
    EXPECT_FLOAT_EQ(s.miner_speed, 16.0f * static_cast<float>(s.miner_path.size()) / 1.4f);
    const Pair before = s.miner_pos;
    rig.step(std::chrono::milliseconds(200));
    // Across plus down counts the way round a corner in full, where the straight distance would
    // come out shorter.
    const float moved = std::abs(s.miner_pos[0] - before[0]) + std::abs(s.miner_pos[1] - before[1]);
    EXPECT_GT(moved, 0.0f);
    // The 200 ms frame may count for 0.05 s at most: at a speed of 126 that is about 6.3 pixels
    // instead of 25.
    EXPECT_LE(moved, s.miner_speed * 0.05f + 1e-3f);
}

TEST(MapPointer, MessagesDragAndScrollTheMapAndTheCameraFollows) {
    LivingRig rig(1, 0, true);
    rig.select("2b-5");
    engine::window::Window tall;
    // The view is 270 world pixels high, so a window of 810 shows each at three logical pixels,
    // and a drag of 30 is 10 in the world.
    tall.physical_height = 810;
    rig.world().insert_resource(tall);
    for (int i = 0; i < 60; ++i) rig.step();
    const Pair pan0 = rig.scene().pan;

    // The mine is narrower than the view, so it stays centred across; a mouse drag of 30
    // logical pixels down moves the pan 10 world pixels up.
    rig.world().send(
        input::MouseButtonInput{input::MouseButton::Left, input::ButtonState::Pressed});
    // The press gets its own frame, so the motion that follows is read with the button already
    // down.
    rig.step();
    rig.world().send(input::MouseMotion{{30.0f, 30.0f}});
    rig.step();
    EXPECT_TRUE(rig.scene().dragging);
    EXPECT_FLOAT_EQ(rig.scene().pan[0], pan0[0]);
    EXPECT_NEAR(rig.scene().pan[1], pan0[1] + 10.0f, 1e-3f);
    // While dragging the view sits on the goal at once.
    const Pair focus = rig.scene().camera_focus;
    const auto& view = rig.world().resource<camera::View>();
    // The scroll is the view's corner, half a view from the focus: 8 pixels for each column or
    // row, so 30 columns take off 240. It counts downwards, hence the focus's y is subtracted.
    EXPECT_EQ(view.scroll,
              (Pair{std::round(focus[0] - 8.0f * static_cast<float>(view.cols)),
                    std::round(36.0f - 8.0f * static_cast<float>(view.rows) - focus[1])}));
    rig.world().send(
        input::MouseButtonInput{input::MouseButton::Left, input::ButtonState::Released});
    rig.step();
    EXPECT_FALSE(rig.scene().dragging);

    // A touchpad's 48 pixels are three lines.
    const float y0 = rig.scene().pan[1];
    rig.world().send(input::MouseWheel{input::MouseScrollUnit::Pixel, 0.0f, 48.0f});
    rig.step();
    // Three lines at 28 world pixels each make 84.
    EXPECT_NEAR(rig.scene().pan[1], y0 - 84.0f, 1e-3f);

    // A new selection drops the pan.
    rig.select("2b-6");
    rig.step();
    EXPECT_EQ(rig.scene().focus_key, "2b-6");
    EXPECT_EQ(rig.scene().pan[1], 0.0f);
}

TEST(MapLights, TheFramesLightsByEffectsAndPage) {
    LivingRig rig(1, 0, true);
    // Empties the list before the step, so that what is read was added by that one frame. The
    // result is a copy, which later calls leave unchanged.
    const auto lights = [&](settings::EffectsLevel effects) {
        rig.world().resource_mut<settings::Settings>()->effects = effects;
        rig.world().resource_mut<camera::Lighting>()->lights.clear();
        rig.step();
        return rig.world().resource<camera::Lighting>();
    };
    const camera::Lighting minimal = lights(settings::EffectsLevel::Minimal);
    EXPECT_TRUE(minimal.lights.empty());
    EXPECT_EQ(minimal.ambient, (std::array<float, 4>{0.9f, 0.88f, 1.0f, 1.0f}));
    EXPECT_EQ(minimal.vignette, 0.0f);

    const camera::Lighting low = lights(settings::EffectsLevel::Low);
    ASSERT_FALSE(low.lights.empty());
    // Relies on the crew's light being added after those of the lamps and markers.
    const camera::Light& crew = low.lights.back();
    EXPECT_EQ(crew.x, rig.scene().miner_pos[0]);
    EXPECT_EQ(crew.y, rig.scene().miner_pos[1] + 6.0f);
    EXPECT_EQ(crew.radius, 44.0f);
    EXPECT_EQ(crew.intensity, 0.45f);
    for (const camera::Light& l : low.lights) EXPECT_EQ(l.flatten, 1.0f);
    EXPECT_GT(low.lights.size(), 1u) << "the lit lamps and markers in view";

    // A lit lamp 70 pixels left of the view gives light, one 71 pixels left none, nor an unlit
    // one inside.
    const Pair corner = rig.world().resource<camera::RenderTargets>().light_origin;
    // Reads the live lighting, not a copy, and compares x exactly: the callers repeat the very
    // expression the lamp was spawned with.
    const auto count_at = [&](float x) {
        std::size_t n = 0;
        for (const camera::Light& l : rig.world().resource<camera::Lighting>().lights)
            n += l.x == x;
        return n;
    };
    // A y 108 below the corner is well inside the view's height, so x alone decides whether these
    // lamps count.
    rig.world().spawn(Lamp{{1.0f, 0.5f, 0.2f}, true},
                      Transform::from_xyz(corner[0] - 70.0f, corner[1] - 108.0f, 0.0f));
    rig.world().spawn(Lamp{{1.0f, 0.5f, 0.2f}, true},
                      Transform::from_xyz(corner[0] - 71.0f, corner[1] - 108.0f, 0.0f));
    rig.world().spawn(Lamp{{1.0f, 0.5f, 0.2f}, false},
                      Transform::from_xyz(corner[0] + 3.5f, corner[1] - 108.0f, 0.0f));
    (void)lights(settings::EffectsLevel::High);
    EXPECT_EQ(count_at(corner[0] - 70.0f), 1u);
    EXPECT_EQ(count_at(corner[0] - 71.0f), 0u);
    EXPECT_EQ(count_at(corner[0] + 3.5f), 0u);

    // Off the map page: the two warm side lights alone.
    rig.view_mut()->page = campaign_menu::MenuPage::of(campaign_menu::PageTag::Journal);
    const camera::Lighting journal = lights(settings::EffectsLevel::High);
    // The effects level is the same as in the call before, so the page alone takes away the crew's
    // light and the lamps'.
    ASSERT_EQ(journal.lights.size(), 2u);
    EXPECT_EQ(journal.lights[0].radius, 150.0f);
    EXPECT_FLOAT_EQ(journal.lights[0].intensity, 0.64f);
}

TEST(MapPlates, HangUnderTheirPointsWithTheSelectionGoldUnderTheCursor) {
    LivingRig rig;
    rig.select("1-2");
    rig.step();
    const MapScene& s = rig.scene();
    const Pair corner = rig.world().resource<camera::RenderTargets>().light_origin;
    std::size_t plates = 0;
    rig.world().query<const Plate, const ui::Node>().each([&](const Plate& p, const ui::Node& n) {
        ++plates;
        // Screen y grows downwards from the view's corner. With the corner at (0, 0), an anchor at
        // (100, -50) and a plate of 40 by 10, left is 80 and top is 50 - 10 + 32 = 72.
        EXPECT_EQ(n.left, ui::Val::px(std::round(p.anchor[0] - corner[0] - n.width.value / 2.0f)));
        EXPECT_EQ(n.top, ui::Val::px(std::round(corner[1] - p.anchor[1] - n.height.value + 32.0f)));
    });
    // Without this the checks inside the query would pass on a map with no plates.
    EXPECT_GT(plates, 0u);
    const auto gold = engine::render::LinearColor::srgb(0.62f, 0.42f, 0.06f, 0.95f);
    rig.world().query<const PlateBack, const ui::BackgroundColor>().each(
        [&](const PlateBack& back, const ui::BackgroundColor& c) {
            // Comparing the two truths checks both ways at once: the selected plate is gold and no
            // other is.
            EXPECT_EQ(c.color == gold, back.node_id == "1-2") << back.node_id;
        });

    const auto cursor = [&] {
        std::optional<std::pair<Pair, Visibility>> out;
        rig.world().query<const Cursor, const Transform, const Visibility>().each(
            [&](const Cursor&, const Transform& t, const Visibility& v) {
                out = {{t.translation.x, t.translation.y}, v};
            });
        return *out;
    };
    const GridPoint cell = node("1-2").em;
    const auto [at, shown] = cursor();
    EXPECT_EQ(shown, Visibility::Inherited);
    EXPECT_EQ(at[0], 16.0f * static_cast<float>(cell.x) + 8.0f);
    // The middle height is 34 pixels above the cell's centre, and the cursor may stand up to 2
    // pixels to either side of it.
    EXPECT_LE(std::abs(at[1] - (26.0f - 16.0f * static_cast<float>(cell.y))), 2.0f);
    rig.select("nowhere");
    rig.step();
    EXPECT_EQ(cursor().second, Visibility::Hidden);

    // The bats fly inside the view.
    std::size_t bats = 0;
    rig.world().query<const FarBat, const Transform>().each([&](const FarBat&, const Transform& t) {
        ++bats;
        // The view spans 480 by 270 world pixels, to the right of and down from its corner.
        EXPECT_GE(t.translation.x, corner[0]);
        EXPECT_LE(t.translation.x, corner[0] + 480.0f);
        EXPECT_LE(t.translation.y, corner[1]);
        EXPECT_GE(t.translation.y, corner[1] - 270.0f);
    });
    EXPECT_EQ(bats, 2u);
    (void)s;
}

TEST(MapScene, TheStartFlagStandsClearOfTheWalls) {
    LivingRig rig;
    const MapScene& s = rig.scene();
    const GridPoint start = node("1-1").em;
    const GridPoint flag = start_flag_cell(s.layout, start);
    for (const auto& wall : s.layout.walls) EXPECT_NE(wall.cell, flag);
    EXPECT_LE(std::abs(flag.x - start.x), 1);
    EXPECT_LE(std::abs(flag.y - start.y), 1);
    // Having no wall is not enough, as bare rock further out has none either; the flag must stand
    // on a tunnel cell.
    EXPECT_TRUE(s.layout.path_cells.contains(flag));
    // Where no wall stands, two right of and one above the start.
    campaign_layout::CampaignLayout bare;
    EXPECT_EQ(start_flag_cell(bare, {4, 4}), (GridPoint{6, 3}));
}

}  // namespace
}  // namespace dunavrel_client::campaign_map
