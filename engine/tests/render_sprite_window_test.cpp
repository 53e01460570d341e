// What a sprite hands to the renderer: its texture window, drawn size and offset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/draw_list.hpp"
#include "engine/src/render/render_plugin.hpp"

namespace dunavrel_engine::render {
namespace {

// Checks how a sprite's settings become a texture window, a drawn size and an offset, then which
// sprites reach the draw list. The table cases start from one atlas cell and change a setting or
// two each, and they share a layout and a 256 x 128 image. The last test runs a small app, because
// hiding through a parent needs entities and an update before extraction.
TEST(RenderSpriteWindow, WindowSizeAndOffsetByCase) {
    AtlasLayout layout;
    layout.add({0, 0, 16, 16});
    // Given as position and size, so the cell spans 64 to 128 across and 32 to 96 down; at scale
    // 0.25 it draws 16 x 16.
    layout.add({64, 32, 64, 64});
    Sprite cell;
    cell.atlas = TextureAtlas{{}, 1};
    cell.texel_scale = 0.25f;
    Sprite rect_in_cell = cell;
    // Relative to the cell's corner: 64 + 8 = 72 and 32 + 4 = 36.
    rect_in_cell.rect = TexelRect{{8, 4}, {24, 20}};
    Sprite flipped = rect_in_cell;
    flipped.flip_x = true;
    Sprite stretched = cell;
    stretched.custom_size = Vec2{32, 8};
    Sprite cropped = stretched;
    // The size is divided by the scale, 32 / 0.25 = 128 texels, so the window may run past the
    // cell's right edge at 128.
    cropped.crop_to_size = true;
    Sprite zero_scale = cell;
    zero_scale.texel_scale = 0.0f;
    Sprite nan_scale = cell;
    nan_scale.texel_scale = std::numeric_limits<float>::quiet_NaN();
    Sprite past_layout = cell;
    // The layout holds frames 0 and 1, so 2 is the first index outside it.
    past_layout.atlas->index = 2;
    Sprite anchored = cell;
    // Half the drawn height, 16 / 2 = 8, moves the quad's centre up.
    anchored.anchor = anchor::BOTTOM_CENTER;
    Sprite bare_rect;
    bare_rect.rect = TexelRect{{2, 2}, {6, 10}};

    struct Case {
        const char* name;
        Sprite sprite;
        SpriteWindow want;
    };
    const Case cases[] = {
        {"a cell at its own size", cell, {64, 32, 128, 96, {16, 16}, {0, 0}}},
        {"a rect within the cell", rect_in_cell, {72, 36, 88, 52, {4, 4}, {0, 0}}},
        {"flip swaps x0 and x1", flipped, {88, 36, 72, 52, {4, 4}, {0, 0}}},
        {"custom size stretches the whole cell", stretched, {64, 32, 128, 96, {32, 8}, {0, 0}}},
        {"crop shows 128 x 32 texels at the cell's density",
         cropped,
         {64, 32, 192, 64, {32, 8}, {0, 0}}},
        {"scale 0 counts as 1", zero_scale, {64, 32, 128, 96, {64, 64}, {0, 0}}},
        {"scale NaN counts as 1", nan_scale, {64, 32, 128, 96, {64, 64}, {0, 0}}},
        {"a frame past the layout shows the whole image",
         past_layout,
         {0, 0, 256, 128, {64, 32}, {0, 0}}},
        {"the bottom anchor lifts the quad", anchored, {64, 32, 128, 96, {16, 16}, {0, 8}}},
        {"a rect without a frame is absolute", bare_rect, {2, 2, 6, 10, {4, 8}, {0, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sprite_window(c.sprite, 256, 128, &layout), c.want) << c.name;
    // An image not loaded counts as one texel.
    EXPECT_EQ(sprite_window(Sprite{}, 0, 0, nullptr), (SpriteWindow{0, 0, 1, 1, {1, 1}, {0, 0}}));
}

TEST(RenderSpriteWindow, AHiddenParentHandsOverNothing) {
    App app;
    app.add_plugins<&headless_plugins, &transform::transform_plugin>();
    World& world = app.world();
    // The image store must exist before an image can be added to it.
    world.init_resource<Assets<Image>>();
    const Handle<Image> image =
        world.resource_mut<Assets<Image>>()->add(Image::filled(4, 4, {255, 255, 255, 255}));
    Sprite sprite;
    sprite.image = image;
    const Entity parent = world.spawn(Transform{}, Visibility::Hidden).id();
    // The child sets no visibility itself, so what hides it comes from the parent.
    world.spawn(sprite, Transform{}, ChildOf{parent});
    // The visible sprite is the control: a count of 0 would mean that extraction found nothing, 2
    // that the hidden child got through.
    world.spawn(sprite, Transform::from_xyz(5, 0, 0));
    app.update();
    DrawList list;
    list.extract(world);
    EXPECT_EQ(list.sprite_count(), 1u);
}

}  // namespace
}  // namespace dunavrel_engine::render
