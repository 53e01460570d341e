// The edited map's scene: the pools and their sizes, the near and far layers, the far picture
// and its signature, the dimmed tiles, and the overlay of a challenge's creatures and items.
#include <gtest/gtest.h>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/look.hpp"
#include "client/src/match/input/input.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace tf = dunavrel_engine::transform;
using engine::render::Image;
using sprites::Sprite;

// Checks how the edited map is turned into sprites, by running the two sync systems by hand on a
// bare world without app or window. The first frame of a SceneRig only spawns fixed pools of
// hidden sprites, and later frames place, show and hide them. From zoom 12 up, the map is drawn
// tile by tile, and below that as a single picture with one pixel per cell. OverlayRig adds a
// challenge and runs that first frame itself, so its tests need one frame per change.
struct SlotCase {
    const char* name;
    ScreenRect canvas;
    int32_t cols;
    int32_t rows;
};

class SlotCount : public ::testing::TestWithParam<SlotCase> {};

// Each side is the canvas length over the near zoom of 12, rounded up, plus 2, and kept within 1
// to 65. For 300 by 200 that is 25 + 2 = 27 and 17 + 2 = 19. An inverted side of -40 gives -3 + 2
// = -1 and is raised to 1, 1920 is cut to 65, and an undefined length counts as 0 and gives 2.
TEST_P(SlotCount, CoversTheCanvasAtTheNearZoom) {
    EXPECT_EQ(scene_slot_count(GetParam().canvas),
              (std::array<int32_t, 2>{GetParam().cols, GetParam().rows}));
}

INSTANTIATE_TEST_SUITE_P(Table, SlotCount,
                         ::testing::Values(SlotCase{"Small", {0, 0, 300, 200}, 27, 19},
                                           SlotCase{"ZeroSize", {50, 50, 50, 50}, 2, 2},
                                           SlotCase{"Inverted", {100, 100, 88, 60}, 1, 1},
                                           SlotCase{"Large", {0, 0, 1000, 700}, 65, 61},
                                           SlotCase{"WholeScreen", {0, 0, 1920, 1080}, 65, 65},
                                           SlotCase{"Undefined", {0, 0, NAN, 24}, 2, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FarPicture, SignatureOfEachThemeAndCrateDraw) {
    const std::array<uint8_t, 10> themes = {255, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    const std::array<uint64_t, 10> expected = {942, 688, 971, 1091, 1082, 680, 953, 831, 916, 945};
    for (size_t i = 0; i < themes.size(); ++i)
        EXPECT_EQ(far_picture_signature(themes[i], std::nullopt), expected[i]) << i;
    // The crate draw adds (draw + 1) * 1000003 to the theme's number. The + 1 keeps draw 0 apart
    // from no draw at all, which adds nothing. The themes' own numbers stay far below that step,
    // so the two parts do not mix.
    EXPECT_EQ(far_picture_signature(255, 0), 942u + 1000003u);
    EXPECT_EQ(far_picture_signature(0, 4), 688u + 5u * 1000003u);
}

TEST(ThemeRow, GaleriaAndTheThemedRows) {
    // Theme 255 has no themed floor and theme 8 has one, so code that reads a row must allow for
    // the empty case.
    const ThemeSprites galeria = theme_tile_row(255);
    EXPECT_FALSE(galeria.themed_floor);
    EXPECT_EQ(galeria.border_wall, 25u);
    EXPECT_EQ(galeria.crate_alt, 29u);
    const ThemeSprites coracao = theme_tile_row(8);
    EXPECT_EQ(coracao.themed_floor, 4915u);
    EXPECT_EQ(coracao.floor, 3826u);
    EXPECT_EQ(coracao.wall, 3833u);
    EXPECT_EQ(coracao.crate_alt, 3836u);
}

// A 15 by 13 map centred on a 300 by 200 canvas at 16 pixels per cell. It is 240 by 208 pixels, so
// the top and bottom rows are cut by 4 pixels each but still count as visible.
struct SceneRig {
    SceneRig() {
        world.insert_resource(view::SceneState{});
        world.insert_resource(view::Frame{.top_left = {0, 0}, .canvas = {0, 0, 300, 200}});
        world.insert_resource(dunavrel_client::input::InputMode::KeyboardMouse);
        world.insert_resource(assets::GameAssets{});
        world.insert_resource(engine::render::Assets<Image>{});
        Editor editor;
        editor.editing = true;
        editor.doc = testing::blank_doc(15, 13);
        editor.doc->view_centre = {7.5f, 6.5f};
        editor.doc->zoom = 16.0f;
        world.insert_resource(std::move(editor));
    }
    void frame() {
        world.run_system_cached<&sync_editor_view>().value();
        world.run_system_cached<&sync_editor_overlay>().value();
    }
    EditorDocument& doc() { return *world.resource_mut<Editor>()->doc; }
    template <class Marker>
    size_t count() {
        // Counts hidden sprites too, so it gives the size of a pool. shown() leaves the hidden
        // ones out and gives what is drawn.
        size_t n = 0;
        world.query<const Marker>().each([&](const Marker&) { ++n; });
        return n;
    }
    template <class Marker>
    size_t shown() {
        size_t n = 0;
        world.query<const Marker, const tf::Visibility>().each(
            [&](const Marker&, const tf::Visibility& v) { n += v != tf::Visibility::Hidden; });
        return n;
    }
    const Image* picture() {
        // Looks the picture up through the scene's handle on every call, so it follows a change of
        // handle. A pointer from an earlier call must not be kept across a frame that may remake
        // the picture.
        return world.resource<engine::render::Assets<Image>>().get(
            world.resource<view::SceneState>().picture);
    }
    engine::World world;
};

TEST(EditorScene, TheFirstFrameSpawnsThePoolsAndDrawsNothing) {
    SceneRig rig;
    rig.frame();
    // One far sprite, two near layers of 27 by 19, the 160 mark rectangles, the 48 creature
    // sprites and 24 more: 1259 in all.
    EXPECT_EQ(rig.count<view::SceneEntity>(), 1u + 2u * 27u * 19u + 160u + 48u + 24u);
    EXPECT_EQ(rig.shown<view::SceneEntity>(), 0u);
    EXPECT_EQ(rig.world.resource<view::SceneState>().cols, 27);
    // An empty key means that no near view has been drawn yet, which makes the next frame draw
    // one.
    EXPECT_FALSE(rig.world.resource<view::SceneState>().key);
    rig.frame();
    EXPECT_TRUE(rig.world.resource<view::SceneState>().key);
    EXPECT_EQ(rig.shown<view::NearFloor>(), 15u * 13u);
    EXPECT_EQ(rig.shown<view::Far>(), 0u);
    ASSERT_NE(rig.picture(), nullptr);
    EXPECT_EQ(rig.picture()->width, 15u);
    EXPECT_EQ(rig.picture()->sampler, engine::render::Sampler::nearest());
}

TEST(EditorScene, AStillFrameMarksNothingChanged) {
    SceneRig rig;
    rig.frame();
    rig.frame();
    rig.frame();
    // The world notes a tick when a resource is changed. Equal ticks after another frame show that
    // the sync compares first and does not touch its resources when the view is the same, so
    // systems that wait for changes stay idle.
    const auto scene = rig.world.resource_ticks<view::SceneState>()->changed;
    const auto editor = rig.world.resource_ticks<Editor>()->changed;
    rig.frame();
    EXPECT_EQ(rig.world.resource_ticks<view::SceneState>()->changed, scene);
    EXPECT_EQ(rig.world.resource_ticks<Editor>()->changed, editor);
    // A pan of a fraction of a cell is a new key.
    rig.doc().view_centre[0] += 0.25f;
    // Only the scene's tick is compared from here on, because rig.doc() has itself taken the
    // editor for writing.
    rig.frame();
    EXPECT_NE(rig.world.resource_ticks<view::SceneState>()->changed, scene);
}

TEST(EditorScene, ZoomTwelveIsNearAndJustBelowIsFar) {
    SceneRig rig;
    rig.doc().zoom = 12.0f;
    rig.frame();
    rig.frame();
    EXPECT_GT(rig.shown<view::NearFloor>(), 0u);
    EXPECT_EQ(rig.shown<view::Far>(), 0u);
    // Just under the limit, and one frame is enough since the pools exist by now. The near key is
    // dropped as well, so coming back to the near view draws it anew instead of trusting an old
    // key.
    rig.doc().zoom = 11.99f;
    rig.frame();
    EXPECT_EQ(rig.shown<view::NearFloor>(), 0u);
    EXPECT_EQ(rig.shown<view::NearOver>(), 0u);
    EXPECT_EQ(rig.shown<view::Far>(), 1u);
    EXPECT_FALSE(rig.world.resource<view::SceneState>().key);
}

TEST(EditorScene, TheFarSpriteCoversTheMapAtZoomEleven) {
    SceneRig rig;
    rig.doc().zoom = 11.0f;
    rig.frame();
    rig.frame();
    rig.world.query<const view::Far, const Sprite, const tf::Transform>().each(
        [&](const view::Far&, const Sprite& s, const tf::Transform& t) {
            ASSERT_TRUE(s.custom_size);
            EXPECT_EQ(s.custom_size->x, 165.0f);
            EXPECT_EQ(s.custom_size->y, 143.0f);
            ASSERT_TRUE(s.rect);
            EXPECT_EQ(s.rect->max.x, 15.0f);
            EXPECT_EQ(s.image, rig.world.resource<view::SceneState>().picture);
            // Corners (67.5, 28.5) and (232.5, 171.5) rounded away from zero.
            EXPECT_EQ(t.translation.x, 150.5f);
            // The rounded corners are y 29 and 172, with their middle at 100.5. The sign turns
            // because canvas y grows downwards and world y upwards.
            EXPECT_EQ(t.translation.y, -100.5f);
        });
    // Panned right off the canvas: hidden.
    rig.doc().view_centre = {100.0f, 6.5f};
    // The map's right edge is now at 150 + (15 - 100) * 11 = -785, left of the canvas.
    rig.frame();
    EXPECT_EQ(rig.shown<view::Far>(), 0u);
}

TEST(EditorScene, OnePaintedCellZoomedOutChangesOnePixel) {
    SceneRig rig;
    rig.doc().zoom = 8.0f;
    rig.frame();
    rig.frame();
    const auto handle = rig.world.resource<view::SceneState>().picture;
    // A copy, since the picture is changed in place and a reference would show the new bytes on
    // both sides of the comparison.
    const std::vector<uint8_t> before = rig.picture()->data;
    EditorDocument& doc = rig.doc();
    doc.map.cells[3 + 15 * 2] = U'#';
    // Writing to the map directly leaves no trace for the scene, so the cell has to be listed here
    // for its pixel to be redrawn. The sync empties the list once it has used it.
    doc.dirty_cells.push_back({3, 2});
    doc.dirty_cells.push_back({40, 2});  // outside: skipped
    // If the cell (40, 2) were not skipped, its index 2 * 15 + 40 = 70 would fall inside the
    // picture, on the pixel of (10, 4), and two pixels could differ below.
    rig.frame();
    EXPECT_EQ(rig.world.resource<view::SceneState>().picture, handle);
    EXPECT_TRUE(rig.world.resource<Editor>().doc->dirty_cells.empty());
    const std::vector<uint8_t>& after = rig.picture()->data;
    size_t differing = 0;
    // Steps by four bytes, one pixel, so a pixel counts once however many of its channels differ.
    for (size_t i = 0; i < after.size(); i += 4)
        differing += !std::equal(after.begin() + i, after.begin() + i + 4, before.begin() + i);
    EXPECT_EQ(differing, 1u);
    const uint32_t wall = map_char_color(U'#', 255);
    // Pixel (3, 2) begins at byte (2 * 15 + 3) * 4 = 132. Its first byte is the lowest byte of the
    // packed colour.
    const size_t at = (2 * 15 + 3) * 4;
    EXPECT_EQ(after[at], static_cast<uint8_t>(wall));
}

TEST(EditorScene, ANewThemeRemakesThePicture) {
    SceneRig rig;
    rig.frame();
    rig.frame();
    EXPECT_EQ(rig.world.resource<view::SceneState>().picture_signature, 942u);
    const auto old = rig.world.resource<view::SceneState>().picture;
    // The theme colours every cell, so the picture is made again under a new handle instead of
    // being patched. The old image must leave the assets, or each change of theme would leave one
    // behind.
    rig.doc().map.tema = 0;
    rig.frame();
    EXPECT_EQ(rig.world.resource<view::SceneState>().picture_signature, 688u);
    EXPECT_NE(rig.world.resource<view::SceneState>().picture, old);
    EXPECT_FALSE(rig.world.resource<engine::render::Assets<Image>>().contains(old));
    const char32_t corner = editor_tile_at(*rig.world.resource<Editor>().doc, 0, 0);
    EXPECT_EQ(rig.picture()->data[0], static_cast<uint8_t>(map_char_color(corner, 0)));
    // Makes sure that the two themes give this corner different colours, so that it is a cell on
    // which the change can be seen.
    EXPECT_NE(map_char_color(corner, 0), map_char_color(corner, 255));
}

TEST(EditorScene, TheCreatureLayerDimsTheTilesOfAChallengeOnly) {
    for (const auto kind : {core::CustomMapKind::Desafio, core::CustomMapKind::Arena}) {
        SceneRig rig;
        rig.doc() = testing::blank_doc(15, 13, kind);
        // The assignment above replaced the whole document, including the view the rig had set, so
        // the centre is set again.
        rig.doc().view_centre = {7.5f, 6.5f};
        rig.doc().actor_layer = true;
        rig.frame();
        rig.frame();
        // A challenge with its creature layer open dims the tiles to 0.42. An arena ignores the
        // same flag and keeps full colour.
        const float factor = kind == core::CustomMapKind::Desafio ? 0.42f : 1.0f;
        rig.world.query<const view::NearFloor, const Sprite, const tf::Visibility>().each(
            [&](const view::NearFloor& slot, const Sprite& s, const tf::Visibility& v) {
                if (v == tf::Visibility::Hidden || slot.col != 5 || slot.row != 5) return;
                const CellLook look =
                    editor_cell_look(*rig.world.resource<Editor>().doc, 15, 13, slot.col + 0,
                                     slot.row + 0, theme_tile_row(255));
                (void)look;
                // An upper limit, not an exact value, as the tile's own colour may be darker than
                // white. The alpha stays 1 in both cases: dimming darkens a tile without making it
                // transparent.
                EXPECT_LT(s.color.r, 1.0f * factor + 1e-5f);
                EXPECT_FLOAT_EQ(s.color.a, 1.0f);
            });
    }
    // Red, green and blue are multiplied by 0.42, as in 0.5 * 0.42 = 0.21, and the alpha of 0.7
    // passes through.
    EXPECT_EQ(dim_color({0.5f, 1.0f, 0.25f, 0.7f}, true),
              (engine::render::LinearColor{0.21f, 0.42f, 0.105f, 0.7f}));
    EXPECT_EQ(dim_color({0.5f, 1.0f, 0.25f, 0.7f}, false),
              (engine::render::LinearColor{0.5f, 1.0f, 0.25f, 0.7f}));
}

TEST(EditorScene, TheHubTearsTheSceneDown) {
    SceneRig rig;
    rig.frame();
    rig.frame();
    rig.world.resource_mut<Editor>()->editing = false;
    // Leaving the canvas for the hub removes the sprites instead of hiding them, sets the pool
    // size back to 0 and gives up the picture.
    rig.frame();
    EXPECT_EQ(rig.count<view::SceneEntity>(), 0u);
    EXPECT_EQ(rig.world.resource<view::SceneState>().cols, 0);
    EXPECT_TRUE(rig.world.resource<view::SceneState>().picture.is_null());
}

TEST(EditorScene, AResizedCanvasRebuildsThePools) {
    SceneRig rig;
    rig.frame();
    rig.world.resource_mut<view::Frame>()->canvas = {0, 0, 120, 120};
    rig.frame();
    // 120 / 12 + 2 = 12 slots each way. The exact count also shows that the old 27 by 19 pool is
    // gone, not merely added to. The mark rectangles keep their number whatever the canvas size.
    EXPECT_EQ(rig.count<view::NearFloor>(), 12u * 12u);
    EXPECT_EQ(rig.count<view::MarkRect>(), 160u);
}

// ---- The overlay.

core::DocActor actor(std::string kind, int32_t x, int32_t y) {
    return {std::move(kind), x, y, false, 1};
}

// With the view centred on (0, 0), the map's corner lies at the middle of the canvas, (100, 50),
// and the centre of cell (0, 0) at (108, 58). part() needs the document to hold a challenge part,
// which this kind of map has.
struct OverlayRig : SceneRig {
    OverlayRig() {
        doc() = testing::blank_doc(15, 13, core::CustomMapKind::Desafio);
        doc().view_centre = {0.0f, 0.0f};
        doc().zoom = 16.0f;
        world.resource_mut<view::Frame>()->canvas = {0, 0, 200, 100};
        frame();
    }
    core::DesafioPart& part() { return *doc().map.desafio; }
};

TEST(EditorOverlay, ShowsTheListedCreaturesAndItems) {
    OverlayRig rig;
    // The kind "xyz" is unknown but is still shown, so that a creature in the document never goes
    // unseen. Items differ: an unknown name hides them.
    rig.part().atores = {actor("rato", 1, 1), actor("sapo", 2, 1), actor("xyz", 3, 3)};
    rig.part().itens_fixos = {{"vida", {0, 0}}, {"botas", {4, 4}}};
    rig.frame();
    EXPECT_EQ(rig.shown<overlay::ActorSprite>(), 3u);
    EXPECT_EQ(rig.shown<overlay::ItemSprite>(), 2u);
    rig.world.query<const overlay::ItemSprite, const Sprite, const tf::Transform>().each(
        [&](const overlay::ItemSprite& item, const Sprite& s, const tf::Transform& t) {
            if (item.index != 0) return;
            // The x is the centre of cell (0, 0), 100 + 8. The y lies 7 pixels below that centre,
            // 50 + 8 + 7 = 65, negated for the world.
            EXPECT_EQ(t.translation.x, 108.0f);
            EXPECT_EQ(t.translation.y, -65.0f);
            EXPECT_FLOAT_EQ(t.translation.z, 14.0f);
            EXPECT_FLOAT_EQ(s.color.a, 1.0f);  // the tile layer is edited: items opaque
        });
    rig.world.query<const overlay::ActorSprite, const Sprite>().each(
        [&](const overlay::ActorSprite& a, const Sprite& s) {
            if (a.index == 0) {
                EXPECT_FLOAT_EQ(s.color.a, 0.42f);
            }
        });
    // The creature layer makes the creatures opaque and the items faint.
    rig.doc().actor_layer = true;
    // The opposite of the frame before: the layer being edited is opaque and the other has an
    // alpha of 0.42.
    rig.frame();
    rig.world.query<const overlay::ItemSprite, const Sprite>().each(
        [&](const overlay::ItemSprite& i, const Sprite& s) {
            if (i.index == 0) {
                EXPECT_FLOAT_EQ(s.color.a, 0.42f);
            }
        });
}

TEST(EditorOverlay, FortyEightCreaturesAtMost) {
    OverlayRig rig;
    // All 50 lie inside the grid, the last at (4, 3), so only the size of the pool can leave two
    // out. Being off the canvas hides none of them: column 14 is centred at x 332 on a canvas 200
    // wide.
    for (int32_t i = 0; i < 50; ++i) rig.part().atores.push_back(actor("rato", i % 15, i / 15));
    rig.frame();
    EXPECT_EQ(rig.shown<overlay::ActorSprite>(), 48u);
}

TEST(EditorOverlay, HidesWhatItCannotPlace) {
    OverlayRig rig;
    rig.part().atores = {actor("rato", 20, 1)};  // outside the grid
    // Two items on one cell, of which only the second has a known name. The sprite count of 1
    // shows that the unknown one is skipped without stopping the rest.
    rig.part().itens_fixos = {{"vidda", {1, 1}}, {"relogio", {1, 1}}};
    rig.frame();
    EXPECT_EQ(rig.shown<overlay::ActorSprite>(), 0u);
    EXPECT_EQ(rig.shown<overlay::ItemSprite>(), 1u);
    // An arena map hides every pooled sprite.
    rig.part().atores = {actor("rato", 1, 1)};
    // The challenge part stays filled in, so it is the kind of the map that decides and not the
    // data left in it.
    rig.doc().map.kind = core::CustomMapKind::Arena;
    rig.frame();
    EXPECT_EQ(rig.shown<overlay::ActorSprite>(), 0u);
    EXPECT_EQ(rig.shown<overlay::ItemSprite>(), 0u);
}

TEST(EditorOverlay, HalfPixelsRoundAwayFromZero) {
    OverlayRig rig;
    // Canvas centre (100, 50), zoom 16: column 0 at view x 0.65625 lands on 10.5 + ... → 11.
    rig.doc().view_centre = {(0.5f * 16.0f + 100.0f - 10.5f) / 16.0f, 0.0f};
    rig.part().itens_fixos = {{"bomba", {0, 0}}};
    rig.frame();
    rig.world.query<const overlay::ItemSprite, const tf::Transform>().each(
        [&](const overlay::ItemSprite& i, const tf::Transform& t) {
            if (i.index == 0) {
                EXPECT_EQ(t.translation.x, 11.0f);
            }
        });
    // The centre is now 118.5 / 16 = 7.40625, so the item lands on 100 + (0.5 - 7.40625) * 16 =
    // -10.5. Rounding a half upwards would give -10, and only rounding away from zero gives -11.
    // The sixteenths are exact in a float, so the half is met exactly.
    rig.doc().view_centre = {(0.5f * 16.0f + 100.0f + 10.5f) / 16.0f, 0.0f};
    rig.frame();
    rig.world.query<const overlay::ItemSprite, const tf::Transform>().each(
        [&](const overlay::ItemSprite& i, const tf::Transform& t) {
            if (i.index == 0) {
                EXPECT_EQ(t.translation.x, -11.0f);
            }
        });
}

struct ItemCase {
    const char* name;
    std::string_view item;
    std::optional<uint32_t> sprite;
};

TEST(EditorOverlay, ItemPictures) {
    // Names must match exactly: "vida" has a picture and "Vida" has none. An empty result is what
    // the overlay takes as a reason to hide the item.
    const ItemCase cases[] = {{"bomba", "bomba", 41},         {"maldicao", "maldicao", 49},
                              {"picareta", "picareta", 2406}, {"vida", "vida", 2660},
                              {"relogio", "relogio", 2661},   {"misspelt", "Vida", std::nullopt},
                              {"empty", "", std::nullopt}};
    for (const ItemCase& c : cases) EXPECT_EQ(item_sprite_index(c.item), c.sprite) << c.name;
}

}  // namespace
}  // namespace dunavrel_client::editor
