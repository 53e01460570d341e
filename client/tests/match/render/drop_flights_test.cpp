// Drop flights: the pictures, the arc, the bank cells, the landing, and the tile layers that
// keep a flying item or pile hidden at its target.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "client/src/match/render/markers.hpp"
#include "client/tests/match/render/render_app.hpp"

namespace dunavrel_client::render {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::transform::Transform;
using test_support::ChainApp;

// Runs drop events through a test match and reads back the flights they leave in the world. A test
// starts a mode and passes game events to frame(); flights() then collects the entities that carry
// a DropFlight with a copy of each one, so a list taken earlier does not follow later frames. What
// is on screen is checked through the entity's Transform and atlas cell, and through the tile
// layers at the target. The first two tests need no world: they call the picture and path
// functions directly.
struct Flights : ChainApp {
    std::vector<std::pair<engine::Entity, DropFlight>> flights() {
        std::vector<std::pair<engine::Entity, DropFlight>> out;
        world().query<const DropFlight>().each(
            [&](engine::Entity e, const DropFlight& f) { out.emplace_back(e, f); });
        return out;
    }
};

TEST(FlightPictures, ItemsAndGold) {
    struct Case {
        std::string name;
        uint64_t got, want;
    };
    // The item rows fit three runs: 41 + kind, then 2406 from kind 10, then 2660 from kind 15.
    // Kind 12 is 2406 + 2 and kind 18 is 2660 + 3.
    for (const Case& c : std::vector<Case>{
             {"gold 0", gold_picture(0), 88},
             {"gold 1", gold_picture(1), 88},
             {"gold 3", gold_picture(3), 89},
             {"gold 4", gold_picture(4), 89},
             {"gold 7", gold_picture(7), 90},
             {"bomba", item_picture(0), 41},
             {"kind 9", item_picture(9), 50},
             {"picareta", item_picture(10), 2406},
             {"canario", item_picture(12), 2408},
             {"vida", item_picture(15), 2660},
             {"kind 18", item_picture(18), 2663},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(FlightArc, MidpointStartAndLanding) {
    // Cells are 16 units wide and rows go down into negative y, so cell (5, 2) is centred at 5 *
    // 16 + 8 = 88 and -(2 * 16 + 8) = -40.
    const DropFlight f{{40.0f, -24.0f}, {5, 2}, 10.0f, 0.3f, 0, 0};
    // The target's centre is (88, -40).
    const auto start = flight_point(f, 10.0f);
    ASSERT_TRUE(start);
    EXPECT_EQ(*start, (std::array<float, 3>{40.0f, -24.0f, 25.0f}));
    const auto mid = flight_point(f, 10.15f);
    ASSERT_TRUE(mid);
    EXPECT_NEAR((*mid)[0], 64.0f, 0.25f);
    // Halfway from -24 to -40 is -32, and the arc adds 14 units of height there. The tolerance
    // leaves room for the snap to quarter units.
    EXPECT_NEAR((*mid)[1], -32.0f + 14.0f, 0.25f);
    EXPECT_EQ((*mid)[2], 25.0f);
    // Quarter units.
    EXPECT_EQ(std::round(4.0f * (*mid)[0]), 4.0f * (*mid)[0]);
    // The end time is excluded: at 10 + 0.3 there is already no point to draw.
    EXPECT_FALSE(flight_point(f, 10.3f));
    EXPECT_FALSE(flight_point(f, 11.0f));
}

TEST_F(Flights, ScatteredItemsAndGoldFlyFromTheirCells) {
    start(core::Mode::Classic);
    // The target cell comes first and the source cell second; source (1, 1) has its centre at (24,
    // -24).
    frame({core::GameEvent::item_dropped(5, 3, 1, 1, core::ItemKind{12}),
           core::GameEvent::gold_dropped(7, 5, 1, 1, 3)});
    const auto fs = flights();
    ASSERT_EQ(fs.size(), 2u);
    // The order of the query is not relied on: a gold count of 0 tells the item from the nuggets.
    for (const auto& [e, f] : fs) {
        EXPECT_EQ(f.from, (std::array<float, 2>{24.0f, -24.0f}));
        EXPECT_FLOAT_EQ(f.duration, 0.3f);
        EXPECT_EQ(f.banked, 0);
        EXPECT_EQ(world().get<Transform>(e)->translation.z, 25.0f);
        EXPECT_TRUE(world().has<engine::DespawnOnExit<common::AppState>>(e));
        if (f.gold == 0) {
            EXPECT_EQ(f.to, (std::array<int32_t, 2>{5, 3}));
            EXPECT_EQ(shown_cell(e), atlas_cell(2408));
        } else {
            EXPECT_EQ(f.gold, 3);
            EXPECT_EQ(f.to, (std::array<int32_t, 2>{7, 5}));
            EXPECT_EQ(shown_cell(e), atlas_cell(89));
        }
    }
}

TEST_F(Flights, BankedGoldFliesToTheBankOfTheMode) {
    struct Case {
        std::string name;
        core::Mode mode;
        std::optional<std::array<int32_t, 2>> bank;
    };
    for (const Case& c : std::vector<Case>{{"gold rush", core::Mode::GoldRush, std::array{7, 6}},
                                           {"deathmatch", core::Mode::Deathmatch, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        start(c.mode);
        // Player positions count 16 to a world unit: 1000 / 16 = 62.5 and 600 / 16 = 37.5, with y
        // negated.
        game().players[1].x = 1000;
        game().players[1].y = 600;
        // The first argument picks the player. The event for 9 adds no flight, so two events give
        // one.
        frame({core::GameEvent::gold_banked(1, 1), core::GameEvent::gold_banked(9, 1)});
        const auto fs = flights();
        ASSERT_EQ(fs.size(), c.bank ? 1u : 0u);
        if (c.bank) {
            const DropFlight& f = fs[0].second;
            EXPECT_EQ(f.to, *c.bank);
            EXPECT_EQ(f.from, (std::array<float, 2>{62.5f, -37.5f}));
            EXPECT_FLOAT_EQ(f.duration, 0.25f);
            EXPECT_EQ(f.gold, 1);
            EXPECT_EQ(f.banked, 1);
            EXPECT_EQ(shown_cell(fs[0].first), atlas_cell(88));
        }
        // Leaving the match state removes flights still in the air, which also clears the world
        // for the next case.
        world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
        app.update();
        EXPECT_TRUE(flights().empty());
    }
}

TEST_F(Flights, AFlightMovesEachFrameUntilItsTimeIsUp) {
    start(core::Mode::Classic);
    frame({core::GameEvent::item_dropped(5, 1, 1, 1, core::ItemKind{0})});
    ASSERT_EQ(flights().size(), 1u);
    const engine::Entity e = flights()[0].first;
    // The frame it started in drew it at its start.
    EXPECT_EQ(world().get<Transform>(e)->translation.x, 24.0f);
    float x = 24.0f;
    int frames = 0;
    while (!flights().empty()) {
        const float before = x;
        // Read before frame(), because the frame that ends the flight removes the entity.
        x = world().get<Transform>(e)->translation.x;
        EXPECT_GE(x, before);
        EXPECT_LE(x, 88.0f);  // never past its target's centre
        EXPECT_EQ(world().get<Transform>(e)->translation.z, 25.0f);
        frame();
        ++frames;
    }
    EXPECT_GE(frames, 18);  // 0.3 s at 60 frames a second
    // One more frame is allowed, since 18 summed frame times may fall just short of 0.3.
    EXPECT_LE(frames, 19);
}

TEST_F(Flights, TheTileLayersHideWhatIsStillFlying) {
    start(core::Mode::Classic);
    game().cells[core::cell_index(3, 1, game().width)] = core::Cell::gold(5);
    struct Case {
        std::string name;
        uint8_t amount;
        bool pile_shown;
    };
    for (const Case& c : std::vector<Case>{{"3 of 5 nuggets", 3, true}, {"5 of 5", 5, false}}) {
        SCOPED_TRACE(c.name);
        // The cell holds all 5 nuggets before the flight lands. With 3 in the air, 2 are lying
        // there and the pile stays visible; with 5 in the air nothing lies there yet.
        frame({core::GameEvent::gold_dropped(3, 1, 1, 1, c.amount)});
        EXPECT_EQ(shown(at<OverlayTile>(3, 1)), c.pile_shown);
        while (!flights().empty()) frame();
        EXPECT_TRUE(shown(at<OverlayTile>(3, 1)));
    }
    // An item: hidden while it flies, its blob at once; the pop starts after landing.
    game().cells[core::cell_index(5, 1, game().width)] = core::Cell::item(core::ItemKind{2});
    frame({core::GameEvent::item_dropped(5, 1, 1, 1, core::ItemKind{2})});
    EXPECT_FALSE(shown(at<OverlayTile>(5, 1)));
    EXPECT_TRUE(shown(at<BlobTile>(5, 1)));
    while (!flights().empty()) frame();
    EXPECT_TRUE(shown(at<OverlayTile>(5, 1)));
    // 0.05 is the pop's scale at time 0. Had its clock run from the drop, the 0.3 s flight would
    // have used up the pop and the scale would be 1.
    EXPECT_NEAR(world().get<Transform>(at<OverlayTile>(5, 1))->scale.x, 0.05f, 1e-6f);
}

}  // namespace
}  // namespace dunavrel_client::render
