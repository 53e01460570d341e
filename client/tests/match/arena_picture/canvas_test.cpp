// The picture canvas: where a stamp lands and how it blends, the sprites that cannot be drawn,
// the lighting outside the arena and the halving into the picture.
#include <gtest/gtest.h>

#include <cmath>

#include "client/src/match/arena_picture/canvas.hpp"
#include "client/src/match/arena_picture/worker.hpp"

namespace dunavrel_client::arena_picture {
namespace {

// Every page as the table sizes it, each pixel opaque; `paint` decides a pixel's red.
class FakePages : public PageSource {
  public:
    // The buffer starts at 255 throughout, so alpha stays opaque without being written. Green is
    // 255 on each pixel too, which lets a test see coverage where `paint` makes red 0.
    template <class Paint>
    FakePages(uint32_t page, uint32_t width, uint32_t height, Paint paint)
        : index_(page), pixels_(static_cast<size_t>(width) * height * 4, 255) {
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x) {
                // Four bytes a pixel, row after row: at width 64, pixel (3, 2) starts at (2 * 64 +
                // 3) * 4 = 524. The cast widens the product before it can overflow 32 bits.
                uint8_t* p = &pixels_[(static_cast<size_t>(y) * width + x) * 4];
                p[0] = paint(x, y);
                p[1] = 255;
                p[2] = 255;
            }
        page_ = {pixels_, width, height};
    }
    // An index other than the constructor's gives null, which is how a test gets a source that
    // lacks the sprite's page.
    const PageImage* page(uint32_t index) override { return index == index_ ? &page_ : nullptr; }

  private:
    uint32_t index_;
    std::vector<uint8_t> pixels_;
    PageImage page_;
};

// The page takes its size from the atlas table, so the sprite's rectangle lies at its real place
// on it. The return builds the object in place, with no copy of the pixels.
FakePages white_page_of(uint64_t sprite) {
    const auto place = inputs::sprite_place(sprite);
    const auto& sheet = assets::ATLAS_SHEETS[place.page];
    return FakePages(place.page, sheet.width, sheet.height, [](uint32_t, uint32_t) { return 255; });
}

// The canvas rows and columns a stamp changed, as [first, last] pairs; none: {0, -1}.
struct Covered {
    int32_t first_col = 0, last_col = -1, first_row = 0, last_row = -1;
    friend bool operator==(const Covered&, const Covered&) = default;
};
// The bounding box of the pixels whose green is not 0. It relies on a canvas that starts at 0 and
// on fake pages with full green; a hole inside the box does not show.
Covered covered(const PictureCanvas& canvas) {
    // The bounds start inverted, so the first pixel hit sets all four of them through min and max.
    Covered c{CANVAS_WIDTH, -1, CANVAS_HEIGHT, -1};
    for (int32_t row = 0; row < CANVAS_HEIGHT; ++row)
        for (int32_t col = 0; col < CANVAS_WIDTH; ++col)
            if (canvas.at(col, row)[1] != 0.0f) {
                c.first_col = std::min(c.first_col, col);
                c.last_col = std::max(c.last_col, col);
                c.first_row = std::min(c.first_row, row);
                c.last_row = std::max(c.last_row, row);
            }
    // With no pixel hit the bounds are still inverted, with CANVAS_WIDTH in first_col; the default
    // value goes out instead, so that it equals the `{}` the tests expect.
    if (c.last_col < 0) return {};
    return c;
}

constexpr uint64_t FLOOR = 0;  // 64 x 64 page pixels on a page of scale 1

TEST(StampPictureSprite, PlacesTheSpriteByItsAnchor) {
    // The boxes below hold only for this art: 64 page pixels at scale 1 become 64 / 4 = 16 canvas
    // pixels. Other art stops the test here.
    ASSERT_EQ(assets::SPRITE_RECTS[FLOOR].width, 64);
    ASSERT_EQ(assets::ATLAS_SHEETS[inputs::sprite_place(FLOOR).page].scale, 1.0f);
    FakePages pages = white_page_of(FLOOR);
    // Centred on x = 8, the 16 columns run from 8 - 8 = 0 to 15. Standing on y = 16, the rows end
    // just above it, at 15. An origin of -16 moves both by +16, to 16 to 31. At x = 0 the columns
    // would be -8 to 7, and the canvas keeps 0 to 7.
    const struct {
        const char* what;
        int32_t x, y, origin_x, origin_y;
        bool centre_y;
        Covered expected;
    } cases[] = {
        {"centred on (8, 8)", 8, 8, 0, 0, true, {0, 15, 0, 15}},
        {"standing on (8, 16)", 8, 16, 0, 0, false, {0, 15, 0, 15}},
        {"canvas origin moved", 8, 16, -16, -16, false, {16, 31, 16, 31}},
        {"half off the left edge", 0, 16, 0, 0, false, {0, 7, 0, 15}},
        {"off the canvas", 400, 16, 0, 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own canvas, as `covered` would join the stamps of two cases into one
        // box.
        PictureCanvas canvas(pages, c.origin_x, c.origin_y);
        SpriteStamp stamp;
        stamp.sprite = FLOOR;
        stamp.anchor_x = c.x;
        stamp.anchor_y = c.y;
        stamp.centre_y = c.centre_y;
        stamp_picture_sprite(canvas, stamp);
        EXPECT_EQ(covered(canvas), c.expected);
    }
}

TEST(StampPictureSprite, HalfScalePagesDrawAtHalfTheSize) {
    // The first sprite of a page drawn at twice the density.
    uint64_t sprite = assets::SPRITE_COUNT;
    // SPRITE_COUNT doubles as "not found yet" and ends the search at the first match. The assert
    // below keeps it from being used as an index when no page has scale 0.5.
    for (uint64_t i = 0; i < assets::SPRITE_COUNT && sprite == assets::SPRITE_COUNT; ++i)
        if (assets::ATLAS_SHEETS[assets::SPRITE_TABLE[i].page].scale == 0.5f) sprite = i;
    ASSERT_LT(sprite, assets::SPRITE_COUNT);
    const assets::SpriteRect rect = assets::SPRITE_RECTS[sprite];
    FakePages pages = white_page_of(sprite);
    PictureCanvas canvas(pages, 0, 0);
    SpriteStamp stamp;
    stamp.sprite = sprite;
    stamp.anchor_x = 100;
    stamp.anchor_y = 100;
    stamp_picture_sprite(canvas, stamp);
    const Covered c = covered(canvas);
    // Scale 0.5 doubles the page pixels per canvas pixel from 4 to 8, so a sprite 128 wide covers
    // 16 columns. Only the size is checked, whatever the anchor does to the position.
    EXPECT_EQ(c.last_col - c.first_col + 1, std::lround(rect.width / 8.0));
    EXPECT_EQ(c.last_row - c.first_row + 1, std::lround(rect.height / 8.0));
}

// `paint` sees page coordinates, so the colour changes at rect.x + 32, which falls on canvas
// column 8 once the sprite covers columns 0 to 15.
TEST(StampPictureSprite, BlendsByAlphaAndMirrors) {
    const assets::SpriteRect rect = assets::SPRITE_RECTS[FLOOR];
    const auto place = inputs::sprite_place(FLOOR);
    const auto& sheet = assets::ATLAS_SHEETS[place.page];
    // Red only on the sprite's left half.
    FakePages pages(place.page, sheet.width, sheet.height,
                    [&](uint32_t x, uint32_t) { return x < rect.x + rect.width / 2u ? 255 : 0; });
    // Row 8 runs through the middle of the stamp. The columns read, 2 and 13, are mirror images
    // (15 - 2 = 13) and keep clear of the colour change at column 8.
    const auto red_at = [](const PictureCanvas& canvas, int32_t col) {
        return canvas.at(col, 8)[0];
    };
    SpriteStamp stamp;
    stamp.sprite = FLOOR;
    stamp.anchor_x = 8;
    stamp.anchor_y = 16;

    PictureCanvas plain(pages, 0, 0);
    stamp_picture_sprite(plain, stamp);
    EXPECT_EQ(red_at(plain, 2), 1.0f);
    EXPECT_EQ(red_at(plain, 13), 0.0f);

    PictureCanvas mirrored(pages, 0, 0);
    SpriteStamp flipped = stamp;
    flipped.flip_x = true;
    stamp_picture_sprite(mirrored, flipped);
    EXPECT_EQ(red_at(mirrored, 2), 0.0f);
    EXPECT_EQ(red_at(mirrored, 13), 1.0f);

    // A tint multiplies the colour; its alpha the opacity; alpha 0 leaves the canvas alone.
    PictureCanvas tinted(pages, 0, 0);
    // A grey ground makes the blend measurable; on black, the part the canvas itself contributes
    // would be 0.
    for (float& v : tinted.pixels) v = 0.5f;
    SpriteStamp half = stamp;
    half.tint = {1.0f, 0.5f, 1.0f, 0.5f};
    stamp_picture_sprite(tinted, half);
    // Red: 1 * 0.5 from the sprite plus 0.5 * 0.5 from the canvas is 0.75. Green is first tinted
    // to 0.5, so 0.25 + 0.25 leaves 0.5; without the tint it would be 0.75 as well.
    EXPECT_FLOAT_EQ(tinted.at(2, 8)[0], 0.75f);
    EXPECT_FLOAT_EQ(tinted.at(2, 8)[1], 0.5f);
    PictureCanvas untouched(pages, 0, 0);
    for (float& v : untouched.pixels) v = 0.5f;
    SpriteStamp clear = stamp;
    clear.tint.a = 0.0f;
    stamp_picture_sprite(untouched, clear);
    for (const float v : untouched.pixels) ASSERT_EQ(v, 0.5f);
}

TEST(StampPictureSprite, SpritesItCannotDrawLeaveTheCanvasAlone) {
    const auto place = inputs::sprite_place(FLOOR);
    const assets::SpriteRect rect = assets::SPRITE_RECTS[FLOOR];
    // A page too small for the sprite's rectangle, and a source without the page.
    FakePages small(place.page, rect.x + rect.width - 1, rect.y + rect.height,
                    [](uint32_t, uint32_t) { return 255; });
    // This source holds only the page after the sprite's, so asking for the sprite's own page
    // returns null.
    FakePages elsewhere(place.page + 1, 8, 8, [](uint32_t, uint32_t) { return 255; });
    for (PageSource* pages :
         {static_cast<PageSource*>(&small), static_cast<PageSource*>(&elsewhere)}) {
        // SPRITE_COUNT is the first number past the sprite tables. Both sprites go to both
        // sources, four stamps in all.
        for (const uint64_t sprite : {FLOOR, uint64_t{assets::SPRITE_COUNT}}) {
            PictureCanvas canvas(*pages, 0, 0);
            SpriteStamp stamp;
            stamp.sprite = sprite;
            stamp.anchor_x = 8;
            stamp.anchor_y = 16;
            stamp_picture_sprite(canvas, stamp);
            EXPECT_EQ(covered(canvas), Covered{});
        }
    }
}

TEST(SpritesOutsidePages, FindsRectanglesPastTheirPage) {
    // The real tables must pass first: a rectangle past its page would make a sprite that cannot
    // be drawn.
    EXPECT_TRUE(
        sprites_outside_pages(assets::SPRITE_TABLE, assets::SPRITE_RECTS, assets::ATLAS_SHEETS)
            .empty());
    // On this 100 x 50 page a rectangle may end at the edge but not beyond it: 0 + 100 fits, 90 +
    // 11 = 101 and 45 + 6 = 51 do not.
    const std::array<assets::AtlasSheet, 1> sheets = {{{"p", 100, 50, 1.0f}}};
    const std::array<assets::SpriteEntry, 5> table = {
        {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {1, 0, 0}, {0, 0, 4}}};
    const std::array<assets::SpriteRect, 5> rects = {{
        {0, 0, 100, 50},  // the whole page
        {90, 0, 11, 10},  // one pixel past the right edge
        {0, 45, 10, 6},   // one past the bottom
        {0, 0, 1, 1},     // on a page the table lacks
        {5, 5, 0, 3},     // empty
    }};
    EXPECT_EQ(sprites_outside_pages(table, rects, sheets), (std::vector<uint64_t>{1, 2, 3, 4}));
}

TEST(LightPicture, MinimalPresetLightsOnlyOutsideTheArena) {
    FakePages none(99, 1, 1, [](uint32_t, uint32_t) { return 0; });
    // This origin puts arena point (0, 0) at canvas pixel (16, 16), so column 15 is x = -1, column
    // 5 is x = -11 and row 12 is y = -4. No sprite is stamped, so the page source is never needed
    // for pixels.
    PictureCanvas canvas(none, -16, -16);
    for (float& v : canvas.pixels) v = 0.5f;
    const LightingPreset preset = lighting_preset(0, false);
    light_picture(canvas, preset, {}, 240.0f, 208.0f);
    // Inside the arena rectangle (y from -4) nothing changes.
    for (int32_t row = 12; row < 16 + 208; ++row)
        for (int32_t col = 16; col < 16 + 240; ++col) ASSERT_EQ(canvas.at(col, row)[0], 0.5f);
    // Just outside, a dark seam; a cell out, the light is back; far out it fades to 42 %.
    const float seam = canvas.at(15, 100)[0];
    const float cell_out = canvas.at(5, 100)[0];
    EXPECT_LT(seam, 0.5f * 0.8f * 0.5f);
    EXPECT_GT(cell_out, 0.5f * 0.6f);
    PictureCanvas wide(none, -200, 0);
    for (float& v : wide.pixels) v = 1.0f;
    light_picture(wide, preset, {}, 240.0f, 208.0f);
    // Column 0 is x = -200, level with the arena and far to its left. On a canvas of 1.0 the
    // result is the factor itself: 0.8 * 0.42 = 0.336.
    EXPECT_NEAR(wide.at(0, 100)[0], 0.8f * 0.42f, 1e-4f);
}

TEST(LightPicture, LightsAddLightAndGlowWithinTheirRadius) {
    FakePages none(99, 1, 1, [](uint32_t, uint32_t) { return 0; });
    PictureCanvas canvas(none, 0, 0);
    for (float& v : canvas.pixels) v = 0.5f;
    LightingPreset preset = lighting_preset(2, false);
    // Without the vignette the expected values below need only the ambient light, the lamp and the
    // glow.
    preset.vignette = 0.0f;
    // Pixel (100, 100) has its centre at (100.5, 100.5), so the light sits exactly on it and the
    // falloff there is 1.
    const PictureLight light{100.5f, 100.5f, 10.0f, 1.0f, 1.0f, 0.0f, 0.0f};
    light_picture(canvas, preset, std::span(&light, 1), 272.0f, 240.0f);
    // At the light's centre f = 1: red gains the intensity and the glow.
    EXPECT_FLOAT_EQ(canvas.at(100, 100)[0], 0.5f * (preset.ambient.r + 1.0f) + preset.glow_gain);
    EXPECT_FLOAT_EQ(canvas.at(100, 100)[1], 0.5f * preset.ambient.g);
    // Column 120 is 20 pixels from the light, twice its radius, so only the ambient light is left.
    EXPECT_FLOAT_EQ(canvas.at(120, 100)[0], 0.5f * preset.ambient.r);
}

TEST(LightingPreset, RandomMapsAreDim) {
    for (const uint8_t lighting : {0, 1, 2, 9}) {
        // The cast prints a number; a uint8_t would be streamed as a character.
        SCOPED_TRACE(static_cast<int>(lighting));
        const LightingPreset lit = lighting_preset(lighting, false);
        const LightingPreset dim = lighting_preset(lighting, true);
        EXPECT_FLOAT_EQ(dim.ambient.r, lit.ambient.r * 0.45f);
        EXPECT_FLOAT_EQ(dim.ambient.b, lit.ambient.b * 0.45f);
        EXPECT_EQ(dim.vignette, lit.vignette);
    }
    EXPECT_EQ(lighting_preset(9, false).light_scale, 0.0f);
}

TEST(PictureOutput, HalvesAndEncodesAsSrgb) {
    FakePages none(99, 1, 1, [](uint32_t, uint32_t) { return 0; });
    PictureCanvas canvas(none, 0, 0);
    // Top-left output pixel: two canvas pixels white, two black; next: overbright; next: 0.
    for (const auto& [col, row] : {std::pair{0, 0}, std::pair{1, 1}}) {
        float* p = canvas.at(col, row);
        p[0] = p[1] = p[2] = 1.0f;
    }
    // Red 7.0 is far above white and must come out as 255, not wrap round in the byte.
    for (int32_t col = 2; col < 4; ++col)
        for (int32_t row = 0; row < 2; ++row) canvas.at(col, row)[0] = 7.0f;
    const dunavrel_engine::render::Image image = picture_output(canvas);
    ASSERT_EQ(image.width, PICTURE_WIDTH);
    ASSERT_EQ(image.height, PICTURE_HEIGHT);
    ASSERT_EQ(image.data.size(), size_t{PICTURE_WIDTH} * PICTURE_HEIGHT * 4);
    // The mean is taken in linear light: (1 + 0 + 0 + 1) / 4 = 0.5, which sRGB encodes as about
    // 0.735, or 188. Averaging the encoded values would give 128.
    EXPECT_EQ(image.pixel(0, 0), (dunavrel_engine::render::Rgba8{188, 188, 188, 255}));
    EXPECT_EQ(image.pixel(1, 0), (dunavrel_engine::render::Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.pixel(2, 0), (dunavrel_engine::render::Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace dunavrel_client::arena_picture
