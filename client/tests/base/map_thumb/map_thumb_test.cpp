// The maps' thumbnails: the colours of the cells by theme, the question mark, the lookups by map
// (custom maps before and after they are known) and the framed node.
#include <gtest/gtest.h>

#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/map_thumb/palette.hpp"
#include "client/src/match/arena_picture/arena_picture.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/tests/support/setup_maps.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::map_thumb {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using core::LayoutKind;

const core::CustomMapSet NO_MAPS;

Rgb pixel(const std::vector<uint8_t>& pixels, uint32_t width, uint32_t x, uint32_t y) {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    EXPECT_EQ(pixels[i + 3], 255);
    return {pixels[i], pixels[i + 1], pixels[i + 2]};
}

constexpr Rgb hex(uint32_t c) {
    return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)};
}

core::MapId id_of(uint8_t first) {
    core::MapId id;
    id.bytes.fill(0x3C);
    id.bytes[0] = first;
    return id;
}

core::MapChoice custom(const core::MapId& id) {
    core::MapChoice c;
    c.tag = core::MapChoiceTag::Custom;
    c.custom = id;
    return c;
}

TEST(MapThumbPixels, QuestionMark) {
    const std::vector<uint8_t> q = question_mark_pixels();
    ASSERT_EQ(q.size(), size_t{THUMB_WIDTH} * THUMB_HEIGHT * 4);
    const struct {
        uint32_t x, y, colour;
        const char* what;
    } cases[] = {
        {19, 10, 0xFFD650, "first glyph row, second dot"},
        {15, 9, 0x3E3650, "the first dot of that row is empty"},
        {1, 1, 0x9690AA, "border"},
        {43, 37, 0x9690AA, "far border"},
        {22, 27, 0xFFD650, "the dot under the curl"},
        {22, 24, 0x3E3650, "the gap above it"},
        {15, 12, 0xFFD650, "second row, left dot"},
        {29, 12, 0xFFD650, "second row, right dot"},
        {30, 12, 0x3E3650, "right of the glyph"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pixel(q, THUMB_WIDTH, c.x, c.y), hex(c.colour));
    }
}

TEST(MapThumbPixels, CellColoursByKindAndTheme) {
    // One row of cells of every kind that has a colour of its own.
    core::Layout layout;
    const std::vector<core::LayoutCell> row = {
        {LayoutKind::Wall, 0},   {LayoutKind::Random, 0}, {LayoutKind::Free, 0},
        {LayoutKind::Crate, 0},  {LayoutKind::Spawn, 1},  {LayoutKind::Spawn, 5},
        {LayoutKind::Barrel, 0}, {LayoutKind::Cage, 0},   {LayoutKind::Door, 0},
        {LayoutKind::Cart, 0},
    };
    layout.width = static_cast<int32_t>(row.size());
    layout.height = 1;
    layout.cells = row;
    const struct {
        uint8_t theme;
        std::vector<uint32_t> colours;
    } cases[] = {
        {255,
         {0x9690AA, 0x705034, 0x3E3650, 0xB87E42, 0x3D78DB, 0xA854C7, 0xE87028, 0xC48CF0, 0x3E3650,
          0x3E3650}},
        {2,
         {0x8F94A8, 0x7D4A30, 0x383B45, 0xC87549, 0x3D78DB, 0xA854C7, 0xE87028, 0xC48CF0, 0x383B45,
          0x383B45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.theme));
        const std::vector<uint8_t> pixels = map_thumb_pixels(layout, c.theme);
        const uint32_t width = layout.width * THUMB_CELL_PX;
        ASSERT_EQ(pixels.size(), size_t{width} * THUMB_CELL_PX * 4);
        for (size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE(i);
            // Every pixel of the 3 x 3 block shows the cell.
            for (uint32_t dy = 0; dy < THUMB_CELL_PX; ++dy)
                for (uint32_t dx = 0; dx < THUMB_CELL_PX; ++dx)
                    EXPECT_EQ(pixel(pixels, width, static_cast<uint32_t>(i) * 3 + dx, dy),
                              hex(c.colours[i]));
        }
    }
}

TEST(MapThumbPixels, SizeFollowsTheLayout) {
    const core::Layout square = core::testing::setup_maps::square_layout(20);
    const render::Image image = paint_thumb_job({{}, &square, 4});
    EXPECT_EQ(image.width, 60u);
    EXPECT_EQ(image.height, 60u);
    // Palette row 5: the border wall and a random cell inside.
    EXPECT_EQ(pixel(image.data, 60, 0, 0), hex(0x99919B));
    EXPECT_EQ(pixel(image.data, 60, 30, 30), hex(0x5D5450));
    core::Layout broken = square;
    broken.width = -3;
    EXPECT_TRUE(map_thumb_pixels(broken, 4).empty());
}

// The thumbnails of an app with both picture modules, as the program builds them.
struct ThumbApp {
    engine::App app;
    ThumbApp() {
        app.add_plugins<&engine::headless_plugins, &plugin, &arena_picture::plugin>();
        app.update();
    }
    const MapThumbs& thumbs() { return app.world().resource<MapThumbs>(); }
    const render::Image* image(ImageHandle h) {
        return app.world().resource<render::Assets<render::Image>>().get(h);
    }
};

TEST(MapThumbImage, BuiltInPicturesAreStoredByTheFirstFrame) {
    ThumbApp t;
    const auto& arenas = core::builtin_arenas();
    for (uint8_t i = 0; i < arenas.size(); ++i) {
        SCOPED_TRACE(static_cast<int>(i));
        core::MapChoice key;
        key.builtin = static_cast<core::ArenaIndex>(i);
        const ImageHandle h = map_thumb_image(t.thumbs(), key, NO_MAPS);
        const render::Image* image = t.image(h);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, THUMB_WIDTH);
        EXPECT_EQ(image->height, THUMB_HEIGHT);
        EXPECT_EQ(image->data, map_thumb_pixels(arenas[i].layout, static_cast<uint8_t>(i - 1)));
        EXPECT_EQ(builtin_map_thumb(&t.thumbs(), key.builtin), h);
        EXPECT_EQ(builtin_map_thumb(nullptr, key.builtin), std::nullopt);
    }
    // The first arena wears the default look; the fourth palette row 3.
    core::MapChoice first;
    EXPECT_EQ(pixel(t.image(map_thumb_image(t.thumbs(), first, NO_MAPS))->data, THUMB_WIDTH, 0, 0),
              hex(0x9690AA));
    core::MapChoice random{core::MapChoiceTag::Random, {}, {}};
    const ImageHandle q = map_thumb_image(t.thumbs(), random, NO_MAPS);
    EXPECT_EQ(t.image(q)->data, question_mark_pixels());
    // An index past the nine shows the question mark.
    core::MapChoice past;
    past.builtin = static_cast<core::ArenaIndex>(9);
    EXPECT_EQ(map_thumb_image(t.thumbs(), past, NO_MAPS), q);
    EXPECT_EQ(builtin_map_thumb(&t.thumbs(), past.builtin), q);
}

TEST(MapThumbImage, ACustomMapIsPaintedOnceItIsKnown) {
    ThumbApp t;
    const core::MapId id = id_of(0x91);
    const core::MapChoice key = custom(id);
    const ImageHandle q = t.thumbs().random;
    // Unknown: the question mark, and nothing kept.
    EXPECT_EQ(map_thumb_image(t.thumbs(), key, NO_MAPS), q);
    EXPECT_TRUE(t.thumbs().custom->handles.empty());

    core::CustomMapSet known;
    core::CustomMap map = core::testing::setup_maps::br_map(id, 20, 2);
    map.theme = 4;
    (void)known.add(std::move(map));
    const ImageHandle own = map_thumb_image(t.thumbs(), key, known);
    EXPECT_NE(own, q);
    // Painted once, it stays the map's picture.
    EXPECT_EQ(map_thumb_image(t.thumbs(), key, known), own);
    EXPECT_EQ(map_thumb_image(t.thumbs(), key, NO_MAPS), own);
    EXPECT_EQ(t.thumbs().custom->handles.size(), 1u);
    EXPECT_EQ(t.image(own), nullptr);  // shows nothing until the frame stores it
    t.app.update();
    const render::Image* image = t.image(own);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 60u);
    EXPECT_EQ(pixel(image->data, 60, 0, 0), hex(0x99919B));
}

TEST(MapThumbNode, AFramedPictureOfTheArenaSize) {
    ThumbApp t;
    engine::World& world = t.app.world();
    const assets::GameAssets none;
    core::MapChoice key;
    key.builtin = core::ArenaIndex::Cristal;
    auto commands = world.commands();
    auto root = commands.spawn(engine::ui::Node{});
    engine::Entity holder{};
    root.with_children([&](engine::ChildCommands& c) {
        holder = spawn_map_thumb_node(c, none, t.thumbs(), key, NO_MAPS).id();
    });
    world.flush();
    const auto* node = world.get<engine::ui::Node>(holder);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->padding.left, engine::ui::Val::px(4.0f));
    const auto* children = world.get<engine::Children>(holder);
    ASSERT_NE(children, nullptr);
    ASSERT_EQ(children->entities.size(), 2u);
    const auto* frame = world.get<engine::ui::ImageNode>(children->entities[0]);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->atlas.has_value());
    EXPECT_EQ(frame->atlas->index, assets::sprite_entry(137).sub);
    const auto* picture = world.get<engine::ui::ImageNode>(children->entities[1]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->image, map_thumb_image(t.thumbs(), key, NO_MAPS));
    const auto* size = world.get<engine::ui::Node>(children->entities[1]);
    EXPECT_EQ(size->width, engine::ui::Val::px(45.0f));
    EXPECT_EQ(size->height, engine::ui::Val::px(39.0f));
}

}  // namespace
}  // namespace dunavrel_client::map_thumb
