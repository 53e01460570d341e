// The map scene in a windowless app: the build when the run page opens, the chunks streamed
// around the view, the plates and signs, the teardown when the page is left and the reset when
// the campaign map state is.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/tests/campaign/campaign_map/map_rig.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"
#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using testing::MapRig;

TEST(MapChunks, CellsFallInTheChunkBelowAndLeft) {
    struct Case {
        GridPoint cell, chunk;
    };
    for (const Case& c : {Case{{-1, -4}, {-1, -1}}, Case{{-5, 0}, {-2, 0}}, Case{{3, 4}, {0, 1}},
                          Case{{-4, -5}, {-1, -2}}, Case{{0, 0}, {0, 0}}})
        EXPECT_EQ(chunk_of(c.cell), c.chunk) << c.cell.x << ", " << c.cell.y;
}

TEST(MapChunks, TheViewRectangleKeepsOneChunkOfMargin) {
    // 480 x 270 from the origin: cells 0-30 across, rows 0-16 down.
    EXPECT_EQ(chunk_rect_of_view({480, 270}, {0.0f, 0.0f}), (ChunkRect{-1, -1, 8, 5}));
    // A corner left of and below the origin reads floor rounding: cell -1 is chunk -1.
    EXPECT_EQ(chunk_rect_of_view({64, 64}, {-16.0f, -80.0f}), (ChunkRect{-2, 0, 1, 3}));
}

TEST(MapScene, BuildsWhenTheRunPageOpensAndLoadsTheChunksInView) {
    MapRig rig;
    rig.app.update();
    EXPECT_FALSE(rig.scene().built);
    EXPECT_TRUE(rig.with<Piece>().empty());
    rig.open_run_page();
    const MapScene& s = rig.scene();
    ASSERT_TRUE(s.built);
    EXPECT_EQ(s.node_looks.size(), s.layout.nodes.size());
    EXPECT_EQ(s.sign_looks.size(), s.layout.signs.size());
    EXPECT_EQ(s.miner_node, "1-1");
    ASSERT_TRUE(s.last_chunk_rect.has_value());
    // Exactly the chunks with pieces inside the rectangle are loaded, each with one entity a
    // piece, two for an overlaid floor, a sign or a marker with its plate.
    std::size_t inside = 0;
    for (const auto& [chunk, pieces] : s.chunk_index) {
        const ChunkRect& r = *s.last_chunk_rect;
        if (chunk.x < r.min_x || chunk.x > r.max_x || chunk.y < r.min_y || chunk.y > r.max_y)
            continue;
        ++inside;
        std::size_t expected = 0;
        for (const ChunkEntry e : pieces) {
            const bool overlaid =
                e.kind == PieceKind::Ground && s.layout.ground[e.index].overlay.has_value();
            expected +=
                (overlaid || e.kind == PieceKind::Sign || e.kind == PieceKind::NodeMarker) ? 2 : 1;
        }
        ASSERT_TRUE(s.loaded_chunks.contains(chunk));
        EXPECT_EQ(s.loaded_chunks.at(chunk).size(), expected);
    }
    EXPECT_EQ(s.loaded_chunks.size(), inside);
    // Two bats, four miners and their shadows, the cursor, the UI root and the start marker.
    EXPECT_EQ(rig.with<Piece>().size(), 13u);
}

TEST(MapScene, NoRunBuildsNothing) {
    MapRig rig;
    rig.campaign().selected_slot.reset();
    rig.open_run_page();
    EXPECT_FALSE(rig.scene().built);
    EXPECT_TRUE(rig.with<Piece>().empty());
}

TEST(MapScene, AChunkOfScrollSwapsOneColumnOfChunks) {
    MapRig rig;
    rig.open_run_page();
    const auto [x, y] = rig.scene().miner_pos;
    rig.look_at(x - 240.0f, y + 135.0f);
    const ChunkRect before = *rig.scene().last_chunk_rect;
    std::map<GridPoint, std::vector<engine::Entity>> old(rig.scene().loaded_chunks.begin(),
                                                         rig.scene().loaded_chunks.end());
    rig.look_at(x - 240.0f + 64.0f, y + 135.0f);
    const ChunkRect after = *rig.scene().last_chunk_rect;
    EXPECT_EQ(after, (ChunkRect{before.min_x + 1, before.min_y, before.max_x + 1, before.max_y}));
    for (const auto& [chunk, entities] : old)
        for (const engine::Entity e : entities)
            EXPECT_EQ(rig.world().alive(e), chunk.x != before.min_x) << chunk.x << "," << chunk.y;
    for (const auto& [chunk, entities] : rig.scene().loaded_chunks)
        if (chunk.x != after.max_x) {
            EXPECT_EQ(entities, old.at(chunk));
        }
    // Moving within the rectangle spawns and despawns nothing.
    const auto pieces = rig.with<ChunkPiece>();
    rig.look_at(x - 240.0f + 70.0f, y + 133.0f);
    EXPECT_EQ(rig.with<ChunkPiece>(), pieces);
}

TEST(MapScene, ANewSelectionKeepsTheSceneAndLeavingThePageDropsIt) {
    MapRig rig;
    rig.open_run_page();
    const auto pieces = rig.with<ChunkPiece>();
    const auto fixed = rig.with<Piece>();
    ASSERT_FALSE(pieces.empty());
    rig.view_mut()->node = "1-2";
    rig.app.update();
    EXPECT_EQ(rig.with<ChunkPiece>(), pieces);
    EXPECT_EQ(rig.with<Piece>(), fixed);

    rig.view_mut()->page = campaign_menu::MenuPage::saved_games();
    rig.app.update();
    EXPECT_FALSE(rig.scene().built);
    EXPECT_TRUE(rig.scene().loaded_chunks.empty());
    EXPECT_FALSE(rig.scene().last_chunk_rect.has_value());
    EXPECT_TRUE(rig.with<ChunkPiece>().empty());
    EXPECT_TRUE(rig.with<Piece>().empty());

    rig.campaign().saves.slots[0]->cleared.insert("1-1");
    rig.open_run_page();
    EXPECT_TRUE(rig.scene().built);
    EXPECT_FALSE(rig.with<ChunkPiece>().empty());
    const auto& looks = rig.scene().node_looks;
    EXPECT_TRUE(looks.front().medals == (std::array<bool, 3>{}));
    EXPECT_EQ(looks.front().sprite, assets::MAP_NODE_MARKERS[2]) << "cleared since the build";
}

TEST(MapScene, LeavingTheStateForgetsTheSceneAndPutsTheViewBack) {
    MapRig rig;
    rig.open_run_page();
    rig.world().resource_mut<camera::View>()->scroll = {300.0f, 200.0f};
    rig.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
    rig.app.update();
    EXPECT_FALSE(rig.scene().built);
    EXPECT_TRUE(rig.scene().loaded_chunks.empty());
    EXPECT_EQ(rig.world().resource<camera::View>().scroll, (std::array<float, 2>{0.0f, 0.0f}));
    EXPECT_TRUE(rig.with<ChunkPiece>().empty());
    // Coming back builds again and loads the view whole.
    rig.enter_campaign();
    rig.open_run_page();
    EXPECT_TRUE(rig.scene().built);
    EXPECT_FALSE(rig.scene().loaded_chunks.empty());
}

TEST(MapScene, PlatesTakeTheirSizesAndAPressPicksTheNode) {
    MapRig rig;
    rig.open_run_page();
    // The whole mine, so that bosses, required depths and signs all stand.
    rig.look_at(-4000.0f, 4000.0f);
    rig.world().resource_mut<camera::RenderTargets>()->canvas = {8000, 8000};
    rig.app.update();
    const MapScene& s = rig.scene();
    std::map<std::string, std::size_t> piece_of;
    for (std::size_t i = 0; i < s.layout.nodes.size(); ++i) piece_of[s.layout.nodes[i].node_id] = i;
    std::set<std::pair<float, float>> sizes;
    std::optional<engine::Entity> level_plate;
    std::string level_id;
    rig.world().query<const Plate, const ui::Node>().each(
        [&](engine::Entity e, const Plate&, const ui::Node& node) {
            sizes.insert({node.width.value, node.height.value});
            (void)e;
        });
    std::size_t plates = 0;
    rig.world().query<const Plate, const ui::Node, const engine::ChildOf>().each(
        [&](engine::Entity e, const Plate&, const ui::Node& node, const engine::ChildOf& parent) {
            ++plates;
            EXPECT_EQ(parent.parent, *s.ui_root);
            (void)node;
            if (!level_plate) level_plate = e;
        });
    EXPECT_EQ(plates, s.layout.nodes.size());
    EXPECT_TRUE(sizes.contains({32.0f, 42.0f}));
    EXPECT_TRUE(sizes.contains({48.0f, 52.0f}));
    EXPECT_TRUE(sizes.contains({32.0f, 51.0f}) || sizes.contains({48.0f, 61.0f}))
        << "a node with requirement icons is 9 pixels taller";
    for (const auto& [w, h] : sizes)
        EXPECT_TRUE((w == 32.0f && (h == 42.0f || h == 51.0f)) ||
                    (w == 48.0f && (h == 52.0f || h == 61.0f)))
            << w << " x " << h;

    // Signs: unlit or lit by whether an entry of their depth is open.
    ASSERT_FALSE(s.layout.signs.empty());
    std::size_t signs = 0;
    rig.world().query<const SignLabel>().each([&](engine::Entity, const SignLabel&) { ++signs; });
    EXPECT_EQ(signs, s.layout.signs.size());

    // A press selects the node; a second press on the selected node goes down to it.
    ASSERT_TRUE(level_plate.has_value());
    std::string picked;
    rig.world().query<const Plate>().each([&](engine::Entity e, const Plate&) {
        if (e != *level_plate) return;
        rig.world().query<const PlateBack, const engine::ChildOf>().each(
            [&](engine::Entity, const PlateBack& back, const engine::ChildOf& parent) {
                if (parent.parent == e) picked = back.node_id;
            });
    });
    ASSERT_FALSE(picked.empty());
    rig.view_mut()->node = "";
    rig.world().trigger(*level_plate, ui::Activate{});
    rig.world().flush();
    EXPECT_EQ(rig.view().node, picked);
}

}  // namespace
}  // namespace dunavrel_client::campaign_map
