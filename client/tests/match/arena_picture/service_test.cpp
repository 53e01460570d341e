// The picture service: handles at once, one painting per key, the pictures stored in the frames
// after, and a store that refuses a picture.
#include <gtest/gtest.h>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/match/arena_picture/arena_picture.hpp"
#include "engine/src/app/plugins.hpp"

namespace dunavrel_client::arena_picture {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

struct PictureApp {
    engine::App app;
    PictureApp() {
        app.add_plugins<&engine::headless_plugins, &map_thumb::plugin, &plugin>();
        app.update();
    }
    const ArenaPictures& pictures() { return app.world().resource<ArenaPictures>(); }
    const render::Image* image(ImageHandle h) {
        return app.world().resource<render::Assets<render::Image>>().get(h);
    }
};

ArenaPictureKey key_of(core::ArenaIndex arena, uint8_t lighting) {
    ArenaPictureKey key;
    key.map.builtin = arena;
    key.lighting = lighting;
    key.humans = 2;
    return key;
}

TEST(RequestArenaPicture, EqualKeysShareOneHandleAndOnePainting) {
    PictureApp t;
    const ArenaPictureKey a = key_of(core::ArenaIndex::Termal, 1);
    const ImageHandle first = request_arena_picture(t.pictures(), a);
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(request_arena_picture(t.pictures(), a), first);
    // A custom map's key is told apart by its id, a random one by nothing else.
    ArenaPictureKey other_index = a;
    other_index.map.custom.bytes[0] = 9;  // not read for a built-in map
    EXPECT_EQ(request_arena_picture(t.pictures(), other_index), first);
    EXPECT_EQ(t.image(first), nullptr);  // nothing to show before it is painted

    const ImageHandle second =
        request_arena_picture(t.pictures(), key_of(core::ArenaIndex::Termal, 2));
    EXPECT_NE(second, first);
    finish_arena_pictures(t.app.world());
    EXPECT_EQ(pictures_painted(t.pictures()), 2u);
    for (const ImageHandle h : {first, second}) {
        const render::Image* image = t.image(h);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, PICTURE_WIDTH);
        EXPECT_EQ(image->height, PICTURE_HEIGHT);
    }
    EXPECT_NE(t.image(first)->data, t.image(second)->data);
    // Asked again later: the same handle, nothing painted anew.
    EXPECT_EQ(request_arena_picture(t.pictures(), a), first);
    finish_arena_pictures(t.app.world());
    EXPECT_EQ(pictures_painted(t.pictures()), 2u);
}

TEST(RequestArenaPicture, ARefusedStoreLetsTheKeyBePaintedAnew) {
    // Handles from another store: this one never handed them out.
    render::Assets<render::Image> elsewhere;
    render::Assets<render::Image> images;
    ArenaPictures pictures;
    pictures.handles = elsewhere.provider();
    const ArenaPictureKey key = key_of(core::ArenaIndex::Paiol, 0);
    const ImageHandle lost = request_arena_picture(pictures, key);
    store_arena_picture(pictures, images, key, lost, render::Image::filled(1, 1, {0, 0, 0, 255}));
    EXPECT_EQ(images.size(), 0u);
    const ImageHandle again = request_arena_picture(pictures, key);
    EXPECT_NE(again, lost);
    EXPECT_EQ(pictures.book->queue.size(), 2u);
}

TEST(UpdateArenaPictures, AFrameHandsTheRequestsToThePainter) {
    PictureApp t;
    ArenaPictureKey random;
    random.map.tag = core::MapChoiceTag::Random;
    const ImageHandle h = request_arena_picture(t.pictures(), random);
    EXPECT_EQ(t.pictures().book->queue.size(), 1u);
    t.app.update();
    EXPECT_TRUE(t.pictures().book->queue.empty());
    finish_arena_pictures(t.app.world());
    ASSERT_NE(t.image(h), nullptr);
    EXPECT_EQ(pictures_painted(t.pictures()), 1u);
}

TEST(PageCache, HoldsAtMostItsCapDroppingTheOldestFirst) {
    // Three of the smallest pages: the last skins page and two boss pages.
    constexpr uint32_t A = 13, B = 22, C = 23;
    PageCache pages(2);
    const PageImage* a = pages.page(A);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, assets::ATLAS_SHEETS[A].width);
    EXPECT_EQ(a->height, assets::ATLAS_SHEETS[A].height);
    ASSERT_NE(pages.page(B), nullptr);
    ASSERT_NE(pages.page(A), nullptr);  // held: no decoding
    EXPECT_EQ(pages.decodes(), 2u);
    ASSERT_NE(pages.page(C), nullptr);  // B was used longest ago and goes
    ASSERT_NE(pages.page(A), nullptr);
    EXPECT_EQ(pages.decodes(), 3u);
    ASSERT_NE(pages.page(B), nullptr);
    EXPECT_EQ(pages.decodes(), 4u);
    EXPECT_EQ(pages.peak(), 2u);
    // A page past the table is none, asked for once.
    EXPECT_EQ(pages.page(assets::PAGE_COUNT), nullptr);
    EXPECT_EQ(pages.page(assets::PAGE_COUNT), nullptr);
    EXPECT_EQ(pages.decodes(), 5u);
}

}  // namespace
}  // namespace dunavrel_client::arena_picture
