// The hub's map pictures and registrations: sizes and scales, the layout previews and their
// limits, one image per distinct text, the least recently used dropped past the limit, the
// registrations within the count of the maps from the server, the thumbnails' setups.
#include <gtest/gtest.h>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"

namespace dunavrel_client::editor::hub_art {
namespace {

namespace render = dunavrel_engine::render;
using dunavrel_core::CustomMapKind;

// Serialises an empty map of the given kind and size. Two calls that differ only in `theme` give
// different texts for maps of equal size, which the caching tests rely on.
std::string blank_text(CustomMapKind kind, int32_t w, int32_t h, uint8_t theme = 255) {
    dunavrel_core::CustomMapDoc doc = dunavrel_core::new_blank_custom_map(kind, w, h);
    doc.tema = theme;
    return dunavrel_core::write_custom_map(doc);
}

// `scale` is the expected number of pixels along one side of a cell, so the picture must measure
// `w * scale` by `h * scale`.
struct SizeCase {
    const char* name;
    CustomMapKind kind;
    int32_t w;
    int32_t h;
    uint32_t scale;
};

class MapArtSize : public ::testing::TestWithParam<SizeCase> {};

// Paints one blank map and checks that the record and the stored image agree. For the 15 by 13
// arena at scale 3 that means 45 by 39 pixels.
TEST_P(MapArtSize, SmallMapsAreThreePixelsACell) {
    const SizeCase& c = GetParam();
    render::Assets<render::Image> images;
    Thumbs thumbs;
    const auto art = map_art_from_text(images, thumbs, blank_text(c.kind, c.w, c.h, 2));
    ASSERT_TRUE(art);
    EXPECT_EQ(art->scale, c.scale);
    EXPECT_EQ(art->width, static_cast<uint32_t>(c.w) * c.scale);
    EXPECT_EQ(art->height, static_cast<uint32_t>(c.h) * c.scale);
    // The style is the theme written in the map text, here 2, so it must survive both the writing
    // and the reading of that text.
    EXPECT_EQ(art->style, 2);
    const render::Image* image = images.get(art->image);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, art->width);
    // Four bytes a pixel: 45 * 39 * 4 = 7020 for the arena. Widening the first factor to `size_t`
    // keeps the product out of 32-bit arithmetic.
    EXPECT_EQ(image->data.size(), size_t{art->width} * art->height * 4);
}

// The last two rows pin the edge: 21 by 21 still gets three pixels a cell, while a width of 22
// drops to one even though the height is only 13.
INSTANTIATE_TEST_SUITE_P(Table, MapArtSize,
                         ::testing::Values(SizeCase{"Arena", CustomMapKind::Arena, 15, 13, 3},
                                           SizeCase{"BattleRoyale", CustomMapKind::Br, 31, 31, 1},
                                           SizeCase{"Just21", CustomMapKind::Arena, 21, 21, 3},
                                           SizeCase{"Wide22", CustomMapKind::Arena, 22, 13, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed read must leave both stores untouched. An entry kept for it would take a place within
// the picture limit without having anything to show.
TEST(MapArt, ATextThatDoesNotReadGivesNothingAndIsNotKept) {
    render::Assets<render::Image> images;
    Thumbs thumbs;
    EXPECT_FALSE(map_art_from_text(images, thumbs, "not a map"));
    EXPECT_FALSE(map_art_from_text(images, thumbs, ""));
    EXPECT_TRUE(thumbs.pictures.empty());
    EXPECT_EQ(images.size(), 0u);
}

TEST(MapArt, TheSameTextTwiceIsOneImageAndDifferentTextsNeverShareOne) {
    render::Assets<render::Image> images;
    Thumbs thumbs;
    const std::string a = blank_text(CustomMapKind::Arena, 15, 13);
    // Same kind and size as `a`, with only the theme changed, so a cache that looked at dimensions
    // instead of the whole text would wrongly return the first picture.
    const std::string b = blank_text(CustomMapKind::Arena, 15, 13, 3);
    const auto first = map_art_from_text(images, thumbs, a);
    const auto again = map_art_from_text(images, thumbs, a);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(first->image, again->image);
    EXPECT_EQ(images.size(), 1u);
    const auto other = map_art_from_text(images, thumbs, b);
    ASSERT_TRUE(other);
    EXPECT_NE(other->image, first->image);
    // A layout preview is kept apart from a map text even when the texts match.
    api::LevelCard card;
    // The map text is placed in the preview field while the card's own map text stays empty, so
    // the layout path paints it. The result carries style 255 because a layout has no theme.
    card.preview = a;
    const auto as_preview = map_art_of_card(images, thumbs, card);
    ASSERT_TRUE(as_preview);
    EXPECT_NE(as_preview->image, first->image);
    EXPECT_EQ(as_preview->style, 255);
    // One image each for `a`, `b` and the preview; the repeated request for `a` added none.
    EXPECT_EQ(images.size(), 3u);
}

// Fills the cache exactly, refreshes its oldest entry, then adds one more and checks which entry
// made room. The order of the calls is the test: each request, hit or miss, decides what is least
// recently used.
TEST(MapArt, PastTheLimitTheLeastRecentlyUsedPictureGoesWithItsImage) {
    render::Assets<render::Image> images;
    Thumbs thumbs;
    api::LevelCard card;
    // The number makes each layout distinct, as in "#..7" above "....". With one wall in eight
    // cells for single digits, none is refused for being mostly walls.
    const auto preview_of = [](size_t i) { return "#.." + std::to_string(i) + "\n...."; };
    card.preview = preview_of(0);
    const auto oldest = map_art_of_card(images, thumbs, card);
    card.preview = preview_of(1);
    const auto second = map_art_of_card(images, thumbs, card);
    ASSERT_TRUE(oldest && second);
    // With 0 and 1 already painted, this brings the total to exactly `PICTURE_LIMIT`, so nothing
    // has been dropped yet.
    for (size_t i = 2; i < PICTURE_LIMIT; ++i) {
        card.preview = preview_of(i);
        ASSERT_TRUE(map_art_of_card(images, thumbs, card));
    }
    // Using the oldest again makes the second the least recently used.
    card.preview = preview_of(0);
    // A hit returns the same record, image handle included.
    EXPECT_EQ(map_art_of_card(images, thumbs, card), oldest);
    // Indexes start at 0, so this is the distinct text number `PICTURE_LIMIT + 1` and the first to
    // force a drop.
    card.preview = preview_of(PICTURE_LIMIT);
    ASSERT_TRUE(map_art_of_card(images, thumbs, card));
    EXPECT_EQ(thumbs.pictures.size(), PICTURE_LIMIT);
    // The image store must shrink along with the cache. If a dropped picture left its image
    // behind, this count would be one higher and would keep growing as the player browses.
    EXPECT_EQ(images.size(), PICTURE_LIMIT);
    EXPECT_TRUE(images.contains(oldest->image));
    EXPECT_FALSE(images.contains(second->image));
    card.preview = preview_of(1);
    const auto painted_again = map_art_of_card(images, thumbs, card);
    ASSERT_TRUE(painted_again);
    // The text is painted afresh under a new handle, so a handle still held from before the drop
    // does not come to mean the new image.
    EXPECT_NE(painted_again->image, second->image);
}

// An empty `size` means that `preview_rows` must refuse the text.
struct PreviewCase {
    const char* name;
    std::string text;
    std::optional<std::pair<size_t, size_t>> size;  // width, height
};

class Preview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(Preview, LinesAreCappedPaddedAndMostlyWallsGiveNothing) {
    const PreviewCase& c = GetParam();
    const auto rows = preview_rows(c.text);
    // This has to stop the test on a mismatch: past it, a value in `rows` guarantees one in
    // `c.size`, which is dereferenced below.
    ASSERT_EQ(rows.has_value(), c.size.has_value());
    if (!rows) return;
    EXPECT_EQ(rows->size(), c.size->second);
    // Each row must have the full width. Rows hold 32-bit characters, so their size counts
    // characters and not UTF-8 bytes.
    for (const std::u32string& row : *rows) EXPECT_EQ(row.size(), c.size->first);
}

// The last line ends with a break too, so `count` lines must not be read as `count + 1` rows.
std::string lines_of(size_t count, const std::string& line) {
    std::string out;
    for (size_t i = 0; i < count; ++i) out += line + "\n";
    return out;
}

// Both sides are capped at 64: 70 lines keep 64 rows and 100 characters keep 64 columns. Nine
// walls in ten cells are refused, eight are kept. In the ragged text the blank line still counts,
// giving four rows as wide as the longest line, 7. The last text is five bytes but three
// characters, hence three columns.
INSTANTIATE_TEST_SUITE_P(
    Table, Preview,
    ::testing::Values(
        PreviewCase{"SeventyLines", lines_of(70, "#...#"), std::pair<size_t, size_t>{5, 64}},
        PreviewCase{"LongLine", std::string(100, '.'), std::pair<size_t, size_t>{64, 1}},
        PreviewCase{"CarriageReturns", "#..#\r\n#..#\r\n", std::pair<size_t, size_t>{4, 2}},
        PreviewCase{"NineWallsOfTen", "#########.", std::nullopt},
        PreviewCase{"EightWallsOfTen", "########..", std::pair<size_t, size_t>{10, 1}},
        PreviewCase{"Empty", "", std::nullopt}, PreviewCase{"OnlyBreaks", "\n\n", std::nullopt},
        PreviewCase{"Ragged", "#...\n#.\n\n#......", std::pair<size_t, size_t>{7, 4}},
        PreviewCase{"ManyBytesOneChar", "\xc3\xa9\xc3\xa9.", std::pair<size_t, size_t>{3, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest line has 6 characters, so "#." gains four walls and "#..." gains two. Padding with
// floor would draw openings that the layout does not have.
TEST(MapArt, RaggedPreviewLinesArePaddedWithWalls) {
    const auto rows = preview_rows("#...\n#.\n#.....");
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[1], U"#.####");
    EXPECT_EQ((*rows)[0], U"#...##");
}

// One card is filled step by step: with neither text it has no picture, then the preview is
// painted, then the map text takes over although the preview is still set.
TEST(MapArt, ACardPaintsItsMapTextElseItsPreviewInPlainColours) {
    render::Assets<render::Image> images;
    Thumbs thumbs;
    api::LevelCard card;
    EXPECT_FALSE(map_art_of_card(images, thumbs, card));
    card.preview = "#..#\n#..#";
    const auto preview = map_art_of_card(images, thumbs, card);
    ASSERT_TRUE(preview);
    // One pixel a cell, so four columns and two rows give a 4 by 2 picture.
    EXPECT_EQ(*preview, (MapArt{preview->image, 4, 2, 1, 255}));
    card.corpo = blank_text(CustomMapKind::Arena, 15, 13, 4);
    const auto body = map_art_of_card(images, thumbs, card);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->style, 4);
    EXPECT_EQ(body->scale, 3u);
    // A map text that does not read shows no picture, even with a preview beside it.
    card.corpo = "{";
    EXPECT_FALSE(map_art_of_card(images, thumbs, card));
}

// Success and failure are both cached by text. The second call must return the same pointer
// without raising the count of registered maps, and a broken text must not be compiled again each
// time it is asked for.
TEST(HubRegistration, ATextIsCompiledOnceAndAFailureIsRemembered) {
    dunavrel_engine::World world;
    world.insert_resource(net::Net{});
    Thumbs thumbs;
    dunavrel_core::CustomMapDoc doc =
        dunavrel_core::new_custom_map_template(CustomMapKind::Arena, 15, 13);
    doc.tema = 1;
    const std::string text = dunavrel_core::write_custom_map(doc);
    const dunavrel_core::CustomMap* map = registered_map_for_text(world, thumbs, text);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->layout.width, 15);
    // Read after the first registration, so the comparison below measures the second call alone.
    const size_t counted = world.resource<net::Net>().server_maps.registered;
    EXPECT_EQ(registered_map_for_text(world, thumbs, text), map);
    EXPECT_EQ(world.resource<net::Net>().server_maps.registered, counted);
    EXPECT_EQ(thumbs.registrations.size(), 1u);

    EXPECT_EQ(registered_map_for_text(world, thumbs, "{ broken"), nullptr);
    // The failure takes an entry of its own beside the successful map. The repeat finds that
    // entry, so the size stays at 2.
    ASSERT_EQ(thumbs.registrations.size(), 2u);
    EXPECT_EQ(registered_map_for_text(world, thumbs, "{ broken"), nullptr);
    EXPECT_EQ(thumbs.registrations.size(), 2u);
}

// The text itself is a valid template, so the null result comes from the full count. The count
// must also stay where it was, as a refused map takes no place.
TEST(HubRegistration, NoMapIsRegisteredPastTheCountOfTheMapsFromTheServer) {
    dunavrel_engine::World world;
    net::Net full;
    // The count is filled by hand before `Net` moves into the world, which avoids registering that
    // many real maps.
    full.server_maps.registered = dunavrel_protocol::SERVER_MAPS_MAX;
    world.insert_resource(std::move(full));
    Thumbs thumbs;
    dunavrel_core::CustomMapDoc doc =
        dunavrel_core::new_custom_map_template(CustomMapKind::Arena, 15, 13);
    doc.tema = 5;
    EXPECT_EQ(registered_map_for_text(world, thumbs, dunavrel_core::write_custom_map(doc)),
              nullptr);
    EXPECT_EQ(world.resource<net::Net>().server_maps.registered,
              dunavrel_protocol::SERVER_MAPS_MAX);
}

// For battle royale only the listed widths bring bots: 31 gives 7, 45 gives 15, 55 gives 23 and 63
// gives 31, while 40 gives 0. The arena and the challenge ask for 3 and use mode 0 instead of 4.
TEST(HubThumbnail, BattleRoyaleMapsAreAskedWithBotsByTheirWidth) {
    struct Case {
        CustomMapKind kind;
        int32_t width;
        uint8_t mode;
        uint8_t bots;
    };
    const Case cases[] = {{CustomMapKind::Br, 31, 4, 7},     {CustomMapKind::Br, 45, 4, 15},
                          {CustomMapKind::Br, 55, 4, 23},    {CustomMapKind::Br, 63, 4, 31},
                          {CustomMapKind::Br, 40, 4, 0},     {CustomMapKind::Arena, 15, 0, 3},
                          {CustomMapKind::Desafio, 21, 0, 3}};
    for (const Case& c : cases) {
        dunavrel_core::CustomMap map;
        map.kind = c.kind;
        map.layout.width = c.width;
        // A non-zero byte makes the id differ from a default one, so the comparison proves that
        // the setup carries this map's id.
        map.id.bytes[0] = 9;
        const ThumbSetup setup = custom_thumb_setup(6, map);
        EXPECT_EQ(setup, (ThumbSetup{map.id, 6, c.mode, 1, c.bots, 1})) << c.width;
    }
}

}  // namespace
}  // namespace dunavrel_client::editor::hub_art
