// The editor's icon images: their bytes, the edge ramp, a few shapes whose pixels are fixed, the
// resource drawn into the image store and the lookups by number.
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "client/src/base/editor_icons/editor_icons.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor::icons {
namespace {

namespace render = dunavrel_engine::render;

uint8_t alpha_at(const std::vector<uint8_t>& bytes, uint32_t col, uint32_t row) {
    return bytes[(size_t{row} * ICON_SIDE + col) * 4 + 3];
}

TEST(EditorIcons, EveryImageIsWhiteCoverageOverClearPixels) {
    std::set<std::vector<uint8_t>> distinct;
    for (uint8_t kind = 0; kind < ICON_COUNT; ++kind) {
        SCOPED_TRACE(::testing::Message() << "icon " << int{kind} << " " << ICON_USES[kind]);
        const std::vector<uint8_t> bytes = rasterise_icon(kind);
        ASSERT_EQ(bytes.size(), ICON_BYTES);
        size_t covered = 0;
        bool border_clear = true;
        for (uint32_t row = 0; row < ICON_SIDE; ++row)
            for (uint32_t col = 0; col < ICON_SIDE; ++col) {
                const size_t at = (size_t{row} * ICON_SIDE + col) * 4;
                const uint8_t a = bytes[at + 3];
                const uint8_t rgb = a == 0 ? 0 : 255;
                EXPECT_EQ(bytes[at], rgb);
                EXPECT_EQ(bytes[at + 1], rgb);
                EXPECT_EQ(bytes[at + 2], rgb);
                if (a > 127) ++covered;
                if ((row == 0 || col == 0 || row == ICON_SIDE - 1 || col == ICON_SIDE - 1) &&
                    a != 0)
                    border_clear = false;
            }
        // A shape that reads at 9 px: neither a speck nor a filled square, and inside its frame.
        const double share = static_cast<double>(covered) / (ICON_SIDE * ICON_SIDE);
        EXPECT_GT(share, 0.06);
        EXPECT_LT(share, 0.75);
        EXPECT_TRUE(border_clear);
        distinct.insert(bytes);
    }
    EXPECT_EQ(distinct.size(), ICON_COUNT);
}

TEST(EditorIcons, EdgeRampAroundTheOutline) {
    struct Case {
        float d;
        uint8_t alpha;
    };
    const Case cases[] = {
        {0.0f, 128}, {-0.0229167f, 255}, {-0.5f, 255},     {0.0229167f, 0},
        {0.7f, 0},   {-0.0114583f, 191}, {0.0114583f, 64},
    };
    for (const Case& c : cases) EXPECT_EQ(icon_alpha(c.d), c.alpha) << c.d;
}

TEST(EditorIcons, MinusFillsTheCentreAndLeavesTheCorners) {
    const std::vector<uint8_t> minus = rasterise_icon(28);
    for (uint32_t row : {23u, 24u})
        for (uint32_t col : {23u, 24u}) EXPECT_EQ(alpha_at(minus, col, row), 255);
    for (uint32_t row : {0u, 47u})
        for (uint32_t col : {0u, 47u}) {
            const size_t at = (size_t{row} * ICON_SIDE + col) * 4;
            for (size_t k = 0; k < 4; ++k) EXPECT_EQ(minus[at + k], 0);
        }
}

TEST(EditorIcons, ProblemsTriangleHasItsMarkCutOut) {
    const std::vector<uint8_t> problems = rasterise_icon(24);
    // Pixel centres: x = (col + 0.5) / 24 - 1.
    EXPECT_EQ(alpha_at(problems, 23, 34), 0);    // the dot, near (0, 0.44)
    EXPECT_EQ(alpha_at(problems, 24, 22), 0);    // the bar, near (0, -0.06)
    EXPECT_EQ(alpha_at(problems, 15, 36), 255);  // the triangle beside the dot
    EXPECT_EQ(alpha_at(problems, 24, 8), 255);   // the triangle's top
}

TEST(EditorIcons, MirroredPairsAreMirrorImages) {
    struct Pair {
        uint8_t a;
        uint8_t b;
        bool transposed;  // else mirrored left-right
    };
    const Pair pairs[] = {{14, 15, false}, {9, 10, true}, {21, 22, true}};
    for (const Pair& pair : pairs) {
        const auto a = rasterise_icon(pair.a);
        const auto b = rasterise_icon(pair.b);
        for (uint32_t row = 0; row < ICON_SIDE; ++row)
            for (uint32_t col = 0; col < ICON_SIDE; ++col) {
                const uint8_t other =
                    pair.transposed ? alpha_at(b, row, col) : alpha_at(b, ICON_SIDE - 1 - col, row);
                ASSERT_NEAR(alpha_at(a, col, row), other, 1)
                    << int{pair.a} << " " << col << "," << row;
            }
    }
}

TEST(EditorIcons, StarPointsUpFromBelowTheCentre) {
    EXPECT_LT(star_distance(0.0f, 0.06f, 0.84f, 0.36f), -0.3f);
    EXPECT_NEAR(star_distance(0.0f, 0.06f - 0.84f, 0.84f, 0.36f), 0.0f, 1e-5f);
    EXPECT_GT(star_distance(0.0f, 0.06f + 0.5f, 0.84f, 0.36f), 0.0f);  // between the lower points
    EXPECT_EQ(draw_editor_icons(ICON_COUNT, 0.0f, 0.0f), 1.0f);
}

// Drawn where the store is filled, or ahead on the worker (taken by the first build only; a
// second build draws its own).
TEST(EditorIcons, BuiltIntoTheImageStoreWhetherDrawnAheadOrNot) {
    for (const bool ahead : {false, true, false}) {
        SCOPED_TRACE(ahead ? "drawn ahead" : "drawn here");
        if (ahead) begin_drawing_icons();
        dunavrel_engine::World world;
        world.insert_resource(render::Assets<render::Image>{});
        const Icons icons = build_editor_icons(world);
        ASSERT_EQ(icons.images.size(), ICON_COUNT);
        const auto& store = world.resource<render::Assets<render::Image>>();
        for (const auto& [kind, handle] : icons.images) {
            const render::Image* image = store.get(handle);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->width, ICON_SIDE);
            EXPECT_EQ(image->height, ICON_SIDE);
            EXPECT_EQ(image->format, render::ImageFormat::Rgba8Srgb);
            EXPECT_EQ(image->sampler, render::Sampler::linear());
            EXPECT_EQ(image->data, rasterise_icon(kind));
        }
    }
}

// A screen asks for an icon by number before the icons are drawn, or for one they do not hold:
// it gets none (or the default image), never another icon's.
TEST(EditorIcons, LookupsFallBackWithoutTheTableOrTheIcon) {
    dunavrel_engine::World world;
    world.insert_resource(render::Assets<render::Image>{});
    Icons icons = build_editor_icons(world);
    const auto held = icons.images.at(3);
    icons.images.erase(4);
    const auto found = find_icon(&icons, 3);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, dunavrel_engine::ui::ImageNode::from(held));
    EXPECT_EQ(icon_handle(&icons, 3), held);
    const Icons* const tables[] = {nullptr, &icons};
    for (const Icons* table : tables) {
        SCOPED_TRACE(table == nullptr ? "no table" : "no icon 4");
        EXPECT_EQ(find_icon(table, 4), std::nullopt);
        EXPECT_EQ(icon_handle(table, 4), render::Handle<render::Image>{});
    }
    EXPECT_EQ(&icons_or_empty(&icons), &icons);
    EXPECT_TRUE(icons_or_empty(nullptr).images.empty());
    EXPECT_EQ(&icons_or_empty(nullptr), &icons_or_empty(nullptr)) << "one shared empty table";
}

}  // namespace
}  // namespace dunavrel_client::editor::icons
