// Sprite instance geometry and the frame's z-sorted batches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/draw_list.hpp"
#include "engine/src/render/render_plugin.hpp"

namespace dunavrel_engine::render {
namespace {

// Checks how sprites become instances and batches, first through sprite_instance alone, then
// through a DrawList filled from a running app. The tests on the fixture share one path: spawn or
// edit sprites, run app.update(), let extract read the world into the list, then ask the list for
// batches, changes or covers. What the list answers is the state at its last extract, so an edit
// shows after another update and extract. Many tests give each sprite its own z and read it back
// from origin[2] to tell which sprites were drawn and in what order.
struct Corners {
    Vec2 bottom_left;
    Vec2 top_right;
};

// The origin is the quad's bottom-left corner and the two axes carry its full width and height, so
// adding both gives the opposite corner. A 64 x 32 sprite centred on (100, 50) has its origin at
// (68, 34) and reaches (132, 66).
Corners corners(const SpriteInstance& s) {
    return {{s.origin[0], s.origin[1]},
            {s.origin[0] + s.axis_x[0] + s.axis_y[0], s.origin[1] + s.axis_x[1] + s.axis_y[1]}};
}

TEST(RenderSpriteInstance, SizeAnchorTilingAndFrames) {
    const Image image = Image::filled(64, 32, {255, 255, 255, 255});
    AtlasLayout layout;
    layout.add({0, 0, 16, 16});
    // The second frame is 32 x 16 texels from (16, 8). In the 64 x 32 image that is the window
    // 0.25, 0.25 to 0.75, 0.75, and at a texel scale of 0.25 it draws 8 x 4 units.
    layout.add({16, 8, 32, 16});
    const GlobalTransform at = GlobalTransform::from(Transform::from_xyz(100, 50, 2));

    struct Case {
        const char* name;
        Sprite sprite;
        Corners expected;
        float uv[4];
        float tiles[2];
    };
    Sprite frame;
    frame.atlas = TextureAtlas{{}, 1};
    frame.texel_scale = 0.25f;
    Sprite bottom = frame;
    bottom.anchor = anchor::BOTTOM_CENTER;
    Sprite tiled;
    tiled.texel_scale = 0.25f;
    tiled.tiled = true;
    // The tile counts come from this size over the size of one drawn image: 64 x 32 texels at 0.25
    // make 16 x 8 units, so 40 x 24 holds 2.5 tiles across and 3 up. The stretched twin covers the
    // same quad with tile counts of 0.
    tiled.custom_size = Vec2{40, 24};
    Sprite stretched = tiled;
    stretched.tiled = false;
    const Case cases[] = {
        {"whole image", Sprite{}, {{68, 34}, {132, 66}}, {0, 0, 1, 1}, {0, 0}},
        {"frame at texel scale",
         frame,
         {{96, 48}, {104, 52}},
         {0.25f, 0.25f, 0.75f, 0.75f},
         {0, 0}},
        {"bottom anchor", bottom, {{96, 50}, {104, 54}}, {0.25f, 0.25f, 0.75f, 0.75f}, {0, 0}},
        {"tiled custom size", tiled, {{80, 38}, {120, 62}}, {0, 0, 1, 1}, {2.5f, 3.0f}},
        {"stretched custom size", stretched, {{80, 38}, {120, 62}}, {0, 0, 1, 1}, {0, 0}},
    };
    for (const Case& c : cases) {
        SpriteInstance s;
        ASSERT_TRUE(sprite_instance(c.sprite, at, image, &layout, s)) << c.name;
        const Corners got = corners(s);
        EXPECT_FLOAT_EQ(got.bottom_left.x, c.expected.bottom_left.x) << c.name;
        EXPECT_FLOAT_EQ(got.bottom_left.y, c.expected.bottom_left.y) << c.name;
        EXPECT_FLOAT_EQ(got.top_right.x, c.expected.top_right.x) << c.name;
        EXPECT_FLOAT_EQ(got.top_right.y, c.expected.top_right.y) << c.name;
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(s.uv_rect[i], c.uv[i]) << c.name;
        EXPECT_FLOAT_EQ(s.tiles[0], c.tiles[0]) << c.name;
        EXPECT_FLOAT_EQ(s.tiles[1], c.tiles[1]) << c.name;
        EXPECT_FLOAT_EQ(s.origin[2], 2.0f) << c.name;
    }

    // Flips, and a tint above 1 that is passed on unclamped.
    Sprite flipped;
    flipped.flip_x = true;
    flipped.color = {2.5f, 1, 0.5f, 1};
    SpriteInstance s;
    ASSERT_TRUE(sprite_instance(flipped, at, image, nullptr, s));
    // The last two entries of tiles hold the flips, across and then up; the first two hold the
    // tile counts.
    EXPECT_EQ(s.tiles[2], 1.0f);
    EXPECT_EQ(s.tiles[3], 0.0f);
    EXPECT_EQ(s.color[0], 2.5f);

    // A frame index past the layout, or no layout, draws the whole image.
    Sprite missing = frame;
    // The layout holds frames 0 and 1, so 2 is the first index past its end.
    missing.atlas->index = 2;
    for (const AtlasLayout* l :
         {static_cast<const AtlasLayout*>(&layout), static_cast<const AtlasLayout*>(nullptr)}) {
        // With the layout the sprite with the bad index is used; without one, the sprite whose
        // index would have been fine, so each cause is tried on its own.
        ASSERT_TRUE(sprite_instance(l ? missing : frame, at, image, l, s));
        EXPECT_EQ(s.uv_rect[0], 0.0f);
        EXPECT_EQ(s.uv_rect[2], 1.0f);
        EXPECT_EQ(s.uv_rect[3], 1.0f);
    }
}

// Gives each test a headless app with two opaque 8 x 8 pages and an empty list. The plugins go in
// first, because the pages are added to the image store that is then taken from the world.
struct DrawListApp : ::testing::Test {
    DrawListApp() {
        app.add_plugins<&headless_plugins, &render_plugin>();
        auto images = app.world().resource_mut<Assets<Image>>();
        page_a = images->add(Image::filled(8, 8, {255, 0, 0, 255}));
        page_b = images->add(Image::filled(8, 8, {0, 255, 0, 255}));
    }
    // Places the sprite at x 0, y 0, so sprites made here overlap unless a test moves them.
    // Without layers the entity gets no RenderLayers at all, which is the case the default query
    // has to find.
    Entity sprite(Handle<Image> page, float z, std::optional<RenderLayers> layers = {}) {
        Sprite s;
        s.image = page;
        auto e = app.world().spawn(s, Transform::from_xyz(0, 0, z));
        if (layers) e.insert(*layers);
        return e.id();
    }
    // Extracts afresh on each call, so app.update() must have run after the last edit. The
    // instances are dropped and neither a view nor image opacity is passed; tests that need those
    // call the list themselves.
    std::vector<DrawBatch> batches(RenderLayers layers = {}) {
        list.extract(app.world());
        std::vector<SpriteInstance> instances;
        std::vector<DrawBatch> out;
        list.batches_for(layers, instances, out);
        return out;
    }
    App app;
    Handle<Image> page_a;
    Handle<Image> page_b;
    DrawList list;
};

TEST_F(DrawListApp, SortsBackToFrontAndSharesTextureSlotsWithinABatch) {
    sprite(page_a, 5);
    sprite(page_b, 1);
    sprite(page_a, 1);
    sprite(page_b, 1);
    sprite(page_a, 3);
    app.update();
    list.extract(app.world());
    std::vector<SpriteInstance> instances;
    std::vector<DrawBatch> out;
    list.batches_for({}, instances, out);
    // Equal depths are grouped by page; two pages fit one batch in any depth order.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].count, 5u);
    ASSERT_EQ(out[0].image_count, 2u);
    EXPECT_EQ(out[0].images[0], page_a);
    EXPECT_EQ(out[0].images[1], page_b);
    const float z[] = {1, 1, 1, 3, 5};
    // Page a comes first at depth 1 although a sprite of page b was spawned before it, so a takes
    // slot 0 and b slot 1. The sprites at 3 and 5 go back to slot 0 instead of taking a new one.
    const float slot[] = {0, 1, 1, 0, 0};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(instances[i].origin[2], z[i]) << i;
        EXPECT_EQ(instances[i].slot, slot[i]) << i;
    }
}

TEST_F(DrawListApp, ANinthPageOrAMeshStartsANewBatch) {
    std::vector<Handle<Image>> pages;
    for (int i = 0; i < 9; ++i)
        pages.push_back(app.world().resource_mut<Assets<Image>>()->add(
            Image::filled(4, 4, {255, 255, 255, 255})));
    for (int i = 0; i < 9; ++i) sprite(pages[i], static_cast<float>(i));
    app.update();
    const auto got = batches();
    // A batch holds eight pages. The sprites cover 16 square units each, far too little for the
    // limit on area to split them, so the page count alone forces the second batch. That batch
    // starts at instance 8 and numbers its own pages from 0 again.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].count, 8u);
    EXPECT_EQ(got[0].image_count, 8u);
    EXPECT_EQ(got[1].first, 8u);
    EXPECT_EQ(got[1].images[0], pages[8]);
}

// Sharing a batch between pages is limited by area, while sprites of one page are not. Sixteen
// squares of side 8 cover 16 x 64 = 1024 square units and still share a batch of two pages; the
// seventeenth would make it 1088 and starts a new one. A single square of side 64 covers 4096, so
// it shares with its own page but with no other, whichever of the two comes first.
TEST_F(DrawListApp, ABatchTakesMorePagesOnlyWhileWhatItCoversStaysSmall) {
    struct Piece {
        bool page_b;
        float side;  // square, world units
    };
    struct Case {
        const char* what;
        std::vector<Piece> pieces;  // back to front
        std::vector<uint32_t> counts;
    };
    // Seventeen sprites of 8 x 8 square units: of one page they all share a batch; taking turns
    // between two pages, the batch's area beyond its first page reaches 1024 at the sixteenth.
    const auto seventeen = [](bool alternate) {
        std::vector<Piece> out;
        for (int i = 0; i < 17; ++i) out.push_back({alternate && i % 2 == 1, 8});
        return out;
    };
    const std::vector<Case> cases = {
        {"small sprites of two pages share a batch", {{false, 8}, {true, 8}, {false, 8}}, {3}},
        {"a large sprite draws alone before another page", {{false, 64}, {true, 8}}, {1, 1}},
        {"and after one", {{true, 8}, {false, 64}}, {1, 1}},
        {"a large sprite keeps the sprites of its own page", {{false, 64}, {false, 8}}, {2}},
        {"many small sprites of one page", seventeen(false), {17}},
        {"many small sprites of two pages", seventeen(true), {16, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Entity> spawned;
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const Entity e = sprite(c.pieces[i].page_b ? page_b : page_a, static_cast<float>(i));
            // The size is set by hand since a page would otherwise draw at its own 8 x 8; the
            // depth, taken from the index, keeps the pieces in the order listed.
            app.world().get_mut<Sprite>(e)->custom_size = Vec2{c.pieces[i].side, c.pieces[i].side};
            spawned.push_back(e);
        }
        app.update();
        std::vector<uint32_t> counts;
        for (const DrawBatch& b : batches()) counts.push_back(b.count);
        EXPECT_EQ(counts, c.counts);
        // The world is shared by all cases, so each one has to clear its sprites or the next would
        // count them too.
        for (const Entity e : spawned) app.world().despawn(e);
        app.update();
    }
}

TEST_F(DrawListApp, TiledSpritesBatchApartFromPlainOnes) {
    sprite(page_a, 1);
    const Entity tiled = sprite(page_a, 2);
    app.world().get_mut<Sprite>(tiled)->tiled = true;
    app.world().get_mut<Sprite>(tiled)->custom_size = Vec2{32, 8};
    sprite(page_b, 3);
    app.update();
    const auto got = batches();
    // The two plain sprites cannot share a batch although they are alike in kind: the tiled one
    // lies between them in depth, and joining them would draw one of them out of order.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0].tiled);
    EXPECT_TRUE(got[1].tiled);
    EXPECT_FALSE(got[2].tiled);
    EXPECT_EQ(got[2].first, 2u);
}

TEST_F(DrawListApp, ChangesListTheEntriesOfARunThatDrawDifferently) {
    // Runs: z 1 page a (three sprites), z 1 page b, z 4 page a.
    const Entity first = sprite(page_a, 1);
    const Entity second = sprite(page_a, 1);
    const Entity third = sprite(page_a, 1);
    const Entity other = sprite(page_b, 1);
    const Entity back = sprite(page_a, 4);
    app.update();
    // A second list holds what the last frame showed; changes_since compares the current list
    // against it.
    DrawList shown;
    shown.extract(app.world());
    struct Case {
        const char* what;
        std::function<void()> change;
        size_t new_entries;  // of this frame's list
        size_t old_entries;  // of the shown list
    };
    World& world = app.world();
    // The cases build on one another and the world is not reset between them, so their order
    // matters. The sprite added at depth 4 finds that depth empty because an earlier case moved
    // the sprite there to 6, and the last case needs the hidden middle sprite to have been shown
    // again.
    const std::vector<Case> cases = {
        {"nothing", [] {}, 0, 0},
        {"one sprite of a run of three recoloured",
         [&] { world.get_mut<Sprite>(second)->color.g = 0.5f; }, 1, 1},
        {"two sprites of a run exchanging their looks",
         [&] {
             // Held as a copy, since the next statement overwrites the sprite it came from. The
             // run then goes from plain, tinted, plain to plain, plain, tinted. Entries are
             // matched in order and not place by place, so two of the three still pair up and one
             // new and one old entry are left, not two of each.
             const Sprite a = *world.get<Sprite>(second);
             *world.get_mut<Sprite>(second) = *world.get<Sprite>(third);
             *world.get_mut<Sprite>(third) = a;
         },
         1, 1},
        {"a sprite moved to another depth",
         [&] { world.get_mut<Transform>(back)->translation.z = 6; }, 1, 1},
        {"a sprite gone", [&] { world.despawn(other); }, 0, 1},
        {"a sprite added at a new depth", [&] { sprite(page_a, 4); }, 1, 0},
        {"the middle sprite of a run hidden", [&] { world.insert(second, Visibility::Hidden); }, 0,
         1},
        {"the middle sprite shown again", [&] { world.insert(second, Visibility::Inherited); }, 1,
         0},
        {"the first sprite of a run hidden, the last recoloured",
         [&] {
             world.insert(first, Visibility::Hidden);
             world.get_mut<Sprite>(third)->color.r = 0.25f;
         },
         1, 2},
    };
    std::vector<ChangedEntry> changed;
    for (const Case& c : cases) {
        c.change();
        app.update();
        list.extract(world);
        list.changes_since(shown, changed);
        const auto count = [&](bool old) {
            // Entries marked old belong to the shown list and the others to the current one, so a
            // sprite that is gone counts as old alone and an added one as new alone.
            return static_cast<size_t>(std::ranges::count(changed, old, &ChangedEntry::old));
        };
        EXPECT_EQ(count(false), c.new_entries) << c.what;
        EXPECT_EQ(count(true), c.old_entries) << c.what;
        // This frame's list becomes the shown one for the next case; the list swapped out is
        // filled again by the next extract.
        std::swap(list, shown);
    }
}

TEST_F(DrawListApp, SpritesUnderAnOpaqueSpriteAreLeftOut) {
    World& world = app.world();
    const Handle<Image> glass =
        world.resource_mut<Assets<Image>>()->add(Image::filled(8, 8, {0, 0, 255, 128}));
    const auto sized = [&](Handle<Image> page, float x, float z, float side) {
        const Entity e = sprite(page, z);
        world.get_mut<Transform>(e)->translation.x = x;
        world.get_mut<Sprite>(e)->custom_size = Vec2{side, side};
        return e;
    };
    sized(page_a, 0, 5, 100);  // the opaque cover
    sized(page_b, 10, 1, 20);  // under it: left out
    sized(page_b, 45, 2, 20);  // half outside it: drawn
    sized(page_b, 0, 7, 20);   // in front of it: drawn
    sized(glass, 0, 8, 60);    // see-through: hides nothing
    sized(page_b, 0, 3, 10);   // under the cover and the glass: left out
    const Entity faded = sized(page_a, 0, 9, 200);
    world.get_mut<Sprite>(faded)->color.a = 0.5f;  // not at full alpha: hides nothing
    // An alpha above one blends in what lies below it, negated, in a half-float target.
    const Entity over_bright = sized(page_a, 0, 9.5f, 200);
    world.get_mut<Sprite>(over_bright)->color.a = 1.5f;
    app.update();
    // Hiding needs to know which pages are opaque. This object is handed to extract for that;
    // without it the list cannot count a page as opaque.
    OpaqueImages opaque;
    list.extract(world, &opaque);
    std::vector<SpriteInstance> instances;
    std::vector<DrawBatch> out;
    list.batches_for({}, instances, out);
    std::vector<float> drawn;
    for (const SpriteInstance& i : instances) drawn.push_back(i.origin[2]);
    // Depths 1 and 3 are missing, as both lie within the cover's -50 to 50. The sprite at depth 2
    // spans x 35 to 55, so part of it shows past the cover's edge and it stays.
    EXPECT_EQ(drawn, (std::vector<float>{2, 5, 7, 8, 9, 9.5f}));
    // Within a view that cuts off its outside half, the sprite half outside goes too.
    const std::array<float, 4> view{-50, -50, 50, 50};
    list.batches_for({}, instances, out, &view);
    // Cut to the view, the sprite at depth 2 keeps only x 35 to 50, which the cover hides in full,
    // so five of the six remain.
    EXPECT_EQ(instances.size(), 5u);
    // The area asked about may equal the cover exactly; one unit more to the right is already too
    // much, and a layer without sprites covers nothing.
    EXPECT_TRUE(list.covered({}, -50, -50, 50, 50));
    EXPECT_FALSE(list.covered({}, -50, -50, 51, 50));
    EXPECT_FALSE(list.covered(RenderLayers::layer(3), -10, -10, 10, 10));
}

TEST_F(DrawListApp, OpaqueFramesOnThePixelGridJoinIntoCoverRectangles) {
    World& world = app.world();
    // The left half of the page opaque, the right half see-through.
    Image page = Image::filled(8, 4, {90, 90, 90, 255});
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 4; x < 8; ++x) page.set_pixel(x, y, {90, 90, 90, 0});
    const Handle<Image> handle = world.resource_mut<Assets<Image>>()->add(page);
    // Draws one 4 x 4 texel frame of the page on 4 x 4 units, a texel to a unit. The centre is
    // moved by 2, so the tile spans x0 to x0 + 4 and y 0 to 4, with its edges on whole units where
    // x0 is whole.
    const auto tile = [&](float x0, float z, float frame_x) {
        Sprite s;
        s.image = handle;
        s.rect = TexelRect{{frame_x, 0}, {frame_x + 4, 4}};
        s.custom_size = Vec2{4, 4};
        world.spawn(s, Transform::from_xyz(x0 + 2, 2, z));
    };
    tile(0, 1, 0);      // first in the order
    tile(4, 2, 0);      // nearer, between its two neighbours
    tile(8, 1, 0);      // joins the row
    tile(12, 1, 4);     // the see-through frame: no cover
    tile(20.5f, 1, 0);  // off the pixel grid: no cover
    app.update();
    OpaqueImages opaque;
    list.extract(world, &opaque);
    std::vector<CoverRect> rects;
    // The last two numbers of the grid are pixels per unit, so at 1 a texel falls on exactly one
    // pixel and an opaque frame is opaque to its very edge.
    list.cover_rects({}, PixelGrid{-16, 8, 1, 1}, rects);
    ASSERT_EQ(rects.size(), 1u);
    // The tiles at 0, 4 and 8 join into x 0 to 12 although the middle one lies nearer. The joined
    // rectangle has to take the earliest place in the order among its parts: with the later one it
    // would hide sprites that lie above the two farther tiles.
    EXPECT_EQ((std::array{rects[0].x0, rects[0].y0, rects[0].x1, rects[0].y1}),
              (std::array{0.0f, 0.0f, 12.0f, 4.0f}));
    EXPECT_EQ(rects[0].first_entry, 0u) << "the joined rectangle hides only what comes first";
    // Texels drawn smaller or larger than pixels: filtering mixes in the see-through texels.
    for (const float per_unit : {0.5f, 2.0f}) {
        list.cover_rects({}, PixelGrid{-16, 8, per_unit, per_unit}, rects);
        EXPECT_TRUE(rects.empty()) << per_unit << " pixels a unit";
    }
}

// A batch may be called solid when each sprite in it is known to be opaque and has an alpha of
// exactly 1. One sprite that fails this spoils its own batch and no other, as the row with the
// tiled glass shows: the tiled sprite gets a batch to itself and the plain ones around it stay
// solid.
TEST_F(DrawListApp, ABatchIsSolidOnlyWhenEverySpriteOfItDrawsAnAlphaOfOne) {
    World& world = app.world();
    const Handle<Image> glass =
        world.resource_mut<Assets<Image>>()->add(Image::filled(8, 8, {0, 0, 255, 128}));
    // A picture a camera draws, whose pixels the list cannot see.
    const Handle<Image> picture =
        world.resource_mut<Assets<Image>>()->add(Image::target(8, 8, ImageFormat::Rgba16Float));
    // Each sprite: its page, its alpha, whether it is tiled, whether it says it is opaque. The
    // sprites lie side by side, so that none hides another.
    struct Drawn {
        Handle<Image> page;
        float alpha;
        bool tiled;
        bool says_opaque = false;
    };
    struct Case {
        const char* name;
        std::vector<Drawn> sprites;
        bool know_opaque;
        std::vector<bool> solid;  // by batch
    };
    const Case cases[] = {
        {"opaque pages at full alpha", {{page_a, 1, false}, {page_b, 1, false}}, true, {true}},
        {"a see-through page joins", {{page_a, 1, false}, {glass, 1, false}}, true, {false}},
        {"a faded sprite joins", {{page_a, 1, false}, {page_b, 0.5f, false}}, true, {false}},
        {"a tint above one is no alpha of one", {{page_a, 1.5f, false}}, true, {false}},
        {"the pages' opacity not worked out", {{page_a, 1, false}}, false, {false}},
        {"each batch on its own",
         {{page_a, 1, false}, {glass, 1, true}, {page_b, 1, false}},
         true,
         {true, false, true}},
        {"a picture of a camera", {{picture, 1, false}}, true, {false}},
        {"a picture said to be opaque, alone between two pages",
         {{page_a, 1, false}, {picture, 1, false, true}, {page_b, 1, false}},
         true,
         {true, true, true}},
        {"a see-through page said to be opaque", {{glass, 1, false, true}}, true, {true}},
    };
    for (const Case& c : cases) {
        std::vector<Entity> spawned;
        float x = 0;
        for (const Drawn& d : c.sprites) {
            const Entity e = sprite(d.page, x);
            // The same number sets x and depth. Steps of 20 keep even the 16 wide tiled sprite,
            // which reaches 8 to each side, clear of its neighbours, which reach 4, so no sprite
            // is dropped as hidden and each batch keeps its sprites.
            world.get_mut<Transform>(e)->translation.x = x;
            auto s = world.get_mut<Sprite>(e);
            s->color.a = d.alpha;
            s->opaque = d.says_opaque;
            if (d.tiled) {
                s->tiled = true;
                s->custom_size = Vec2{16, 8};
            }
            spawned.push_back(e);
            x += 20;
        }
        app.update();
        OpaqueImages opaque;
        // Passing null leaves the pages' opacity unknown, and a plain opaque page must then not
        // make its batch solid.
        list.extract(world, c.know_opaque ? &opaque : nullptr);
        std::vector<SpriteInstance> instances;
        std::vector<DrawBatch> out;
        list.batches_for({}, instances, out);
        std::vector<bool> solid;
        for (const DrawBatch& b : out) solid.push_back(b.solid);
        EXPECT_EQ(solid, c.solid) << c.name;
        // Only a picture of a camera said to be opaque is kept alone, to be copied.
        for (const DrawBatch& b : out)
            EXPECT_EQ(b.alone, b.images[0] == picture && b.solid) << c.name;
        for (const Entity e : spawned) world.despawn(e);
    }
}

// A sprite has to reach past the view's edge to be drawn; touching it is not enough. With side 10,
// a centre at x -5 ends exactly at 0 and is left out, while -4.99 reaches 0.01 inside. For turned
// sprites the corners count: at -6 a corner 7.07 away reaches 1.07 into the view, though the
// unturned square would end at -1, and at -8 it stops at -0.93.
TEST_F(DrawListApp, OnlySpritesReachingIntoTheViewAreDrawnInTheirOrder) {
    World& world = app.world();
    struct Piece {
        const char* what;
        float x, y, side;
        float turn;  // radians
        bool page_b;
        bool drawn;
    };
    // The view is (0, 0)..(100, 50); sprites are squares centred on (x, y), drawn back to front
    // in the table's order, of two pages taking turns so that a left-out sprite between two of
    // one page could wrongly merge them past one of the other.
    const Piece pieces[] = {
        {"inside", 50, 25, 10, 0, false, true},
        {"past the left edge", -6, 25, 10, 0, true, false},
        {"touching the left edge", -5, 25, 10, 0, false, false},
        {"a hair into the left edge", -4.99f, 25, 10, 0, true, true},
        {"past the right edge", 106, 25, 10, 0, false, false},
        {"touching the top edge", 50, 55, 10, 0, true, false},
        {"past the bottom edge", 50, -20, 10, 0, false, false},
        {"straddling a corner", 100, 50, 10, 0, true, true},
        {"larger than the view", 50, 25, 400, 0, false, true},
        // Turned by 45 degrees: its box reaches 7.07 from its centre, its square 5 along x.
        {"turned, its corner into the view", -6, 25, 10, 0.785398f, true, true},
        {"turned, all outside", -8, 25, 10, 0.785398f, false, false},
        {"inside again", 20, 20, 10, 0, true, true},
    };
    std::vector<Entity> spawned;
    for (size_t i = 0; i < std::size(pieces); ++i) {
        const Piece& p = pieces[i];
        const Entity e = sprite(p.page_b ? page_b : page_a, static_cast<float>(i));
        Transform t = Transform::from_xyz(p.x, p.y, static_cast<float>(i));
        t.rotation = p.turn;
        *world.get_mut<Transform>(e) = t;
        world.get_mut<Sprite>(e)->custom_size = Vec2{p.side, p.side};
        spawned.push_back(e);
    }
    app.update();
    // No image opacity is passed, so the sprite larger than the view hides none of those beneath
    // it and the view alone decides what is drawn.
    list.extract(world);
    std::vector<SpriteInstance> instances;
    std::vector<DrawBatch> out;
    const std::array<float, 4> view{0, 0, 100, 50};
    list.batches_for({}, instances, out, &view);
    std::vector<float> expected;
    for (size_t i = 0; i < std::size(pieces); ++i)
        if (pieces[i].drawn) expected.push_back(static_cast<float>(i));
    std::vector<float> drawn;
    for (const SpriteInstance& s : instances) drawn.push_back(s.origin[2]);
    EXPECT_EQ(drawn, expected);
    // Each instance names its own page within its batch, so the order holds across pages.
    size_t k = 0;
    for (const DrawBatch& b : out)
        for (uint32_t n = 0; n < b.count; ++n, ++k) {
            // Each piece was given its index as depth, so the depth of an instance leads back to
            // its row in the table.
            const size_t piece = static_cast<size_t>(instances[b.first + n].origin[2]);
            const auto slot = static_cast<size_t>(instances[b.first + n].slot);
            ASSERT_LT(slot, b.image_count);
            EXPECT_EQ(b.images[slot], pieces[piece].page_b ? page_b : page_a) << pieces[piece].what;
        }
    // The batches together hold each drawn instance once; a gap would leave this count short.
    EXPECT_EQ(k, expected.size());
    // Without a view, every sprite is drawn.
    list.batches_for({}, instances, out);
    EXPECT_EQ(instances.size(), std::size(pieces));
}

// Empty texels round what a frame draws are cut off the quad, keeping a border of 16 texels
// because filtering mixes in neighbours. The quad and its texture window must shrink together, or
// the picture would shift or stretch. Frames that draw nothing vanish, while opaque pages, small
// frames and sprites drawn at less than half a pixel a texel keep their whole quad.
TEST_F(DrawListApp, SpritesAreCutToWhatTheirFrameDrawsWhereFilteringReachesNoFurther) {
    World& world = app.world();
    // A 128 x 64 page of two 64 x 64 frames: the left one draws only in texels x 30..34,
    // y 8..12, the right one nothing; a page that is opaque and one too small to cut.
    Image page = Image::filled(128, 64, {0, 0, 0, 0});
    for (uint32_t y = 8; y < 12; ++y)
        for (uint32_t x = 30; x < 34; ++x) page.set_pixel(x, y, {200, 100, 50, 255});
    const Handle<Image> blob = world.resource_mut<Assets<Image>>()->add(page);
    Image small = Image::filled(16, 16, {0, 0, 0, 0});
    small.set_pixel(8, 8, {255, 255, 255, 255});
    const Handle<Image> tiny = world.resource_mut<Assets<Image>>()->add(small);
    // The drawn texels and 16 round them, in the frame: x 14..50, y 0..28 of 64.
    const float u0 = 14.0f / 64, u1 = 50.0f / 64, v1 = 28.0f / 64;
    struct Case {
        const char* what;
        Handle<Image> image;
        bool right_frame = false;
        float px_per_unit = 1.0f;  // the camera's; the sprite is 64 units, a texel each
        bool flip_x = false, flip_y = false;
        bool drawn = true;
        // Expected quad corners in world units (the sprite centred on 0, 0) and frame window,
        // or the whole quad when not cut.
        std::array<float, 4> box{-32, -32, 32, 32};
        // The whole left frame, which is half of the page's width; this is also why the cut values
        // of u are halved in the rows below.
        std::array<float, 4> uv{0, 0, 0.5f, 1};
    };
    // Mirroring across leaves the box as it was, since 14 to 50 lies evenly about the middle of
    // 64. Mirroring up moves the box to the lower side, -32 to -4. The texture window is the same
    // in both, because the flip is carried by the instance's flags and not by swapped coordinates.
    const Case cases[] = {
        {"cut", blob, false, 1.0f, false, false, true, {-18, 4, 18, 32}, {u0 / 2, 0, u1 / 2, v1}},
        {"cut, mirrored across",
         blob,
         false,
         1.0f,
         true,
         false,
         true,
         {-18, 4, 18, 32},
         {u0 / 2, 0, u1 / 2, v1}},
        {"cut, mirrored up",
         blob,
         false,
         1.0f,
         false,
         true,
         true,
         {-18, -32, 18, -4},
         {u0 / 2, 0, u1 / 2, v1}},
        {"down to half a pixel a texel",
         blob,
         false,
         0.5f,
         false,
         false,
         true,
         {-18, 4, 18, 32},
         {u0 / 2, 0, u1 / 2, v1}},
        {"smaller: drawn whole", blob, false, 0.45f},
        {"no camera density: drawn whole", blob, false, 0.0f},
        {"a frame that draws nothing is left out", blob, true, 1.0f, false, false, false},
        {"an opaque page: drawn whole",
         page_a,
         false,
         1.0f,
         false,
         false,
         true,
         {-32, -32, 32, 32},
         {0, 0, 1, 1}},
        {"a small frame: drawn whole",
         tiny,
         false,
         1.0f,
         false,
         false,
         true,
         {-32, -32, 32, 32},
         {0, 0, 1, 1}},
    };
    // Kept across the cases, while the list is extracted anew for each of them.
    OpaqueImages opaque;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sprite s;
        s.image = c.image;
        // The other two images are drawn as a whole, so no frame is picked from them.
        if (c.image == blob) {
            const float left = c.right_frame ? 64.0f : 0.0f;
            s.rect = TexelRect{{left, 0}, {left + 64, 64}};
        }
        s.custom_size = Vec2{64, 64};
        s.flip_x = c.flip_x;
        s.flip_y = c.flip_y;
        const Entity e = world.spawn(s, Transform::from_xyz(0, 0, 0)).id();
        app.update();
        list.extract(world, &opaque);
        std::vector<SpriteInstance> instances;
        std::vector<DrawBatch> out;
        list.batches_for({}, instances, out, nullptr, c.px_per_unit);
        // Stops the test here on a wrong count, before the first instance is read from what may be
        // an empty vector.
        ASSERT_EQ(instances.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            const Corners got = corners(instances[0]);
            EXPECT_NEAR(got.bottom_left.x, c.box[0], 1e-4f);
            EXPECT_NEAR(got.bottom_left.y, c.box[1], 1e-4f);
            EXPECT_NEAR(got.top_right.x, c.box[2], 1e-4f);
            EXPECT_NEAR(got.top_right.y, c.box[3], 1e-4f);
            for (int i = 0; i < 4; ++i) EXPECT_NEAR(instances[0].uv_rect[i], c.uv[i], 1e-6f) << i;
            EXPECT_EQ(instances[0].tiles[2], c.flip_x ? 1.0f : 0.0f);
        }
        world.despawn(e);
    }
}

// Three sprites, each found by a different rule: the plain one by the default query, the one on
// layer 2 by asking for that layer, and the hidden one by neither. A layer that holds no sprites
// gives no batches at all, not an empty one.
TEST_F(DrawListApp, HiddenSpritesAndOtherLayersAreLeftOut) {
    sprite(page_a, 0);
    sprite(page_a, 1, RenderLayers::layer(2));
    const Entity hidden = sprite(page_b, 2);
    app.world().insert(hidden, Visibility::Hidden);
    app.update();
    ASSERT_EQ(batches().size(), 1u);
    EXPECT_EQ(batches()[0].count, 1u);
    const auto layer2 = batches(RenderLayers::layer(2));
    ASSERT_EQ(layer2.size(), 1u);
    EXPECT_EQ(layer2[0].count, 1u);
    EXPECT_TRUE(batches(RenderLayers::layer(1)).empty());
}

TEST_F(DrawListApp, SpritesOfAMissingImageAreSkipped) {
    sprite(Handle<Image>{}, 0);
    sprite(page_a, 0);
    app.update();
    list.extract(app.world());
    // The sprite with a null image handle is dropped during extract, before any batches are asked
    // for, so it does not count here.
    EXPECT_EQ(list.sprite_count(), 1u);
}

}  // namespace
}  // namespace dunavrel_engine::render
