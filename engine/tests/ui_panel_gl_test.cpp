// The UI under a real (virtual) display: a test panel with a nine-slice frame, wrapped and
// shadowed texts in both fonts, an image, rounded borders and a scrolled list, captured as a
// screenshot and checked on a few pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/ui/ui_render.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_engine::ui {
namespace {

using render::Image;
using render::Rgba8;

// A 24 x 24 frame picture: warm border, dark fill, lighter corner studs; slices of 8 texels.
Image frame_picture() {
    // Pixels the loops leave alone keep this fill, whose alpha of 235 lets a little of the
    // background through.
    Image img = Image::filled(24, 24, {0x1c, 0x1f, 0x2b, 235});
    for (uint32_t y = 0; y < 24; ++y)
        for (uint32_t x = 0; x < 24; ++x) {
            // Rings are counted inwards from the nearest side: x=2, y=10 gives min(2, 10, 21, 13)
            // = 2, which is still border, while x=3 there is fill. The unsigned 23 - x cannot
            // wrap, because x stops at 23.
            const uint32_t edge = std::min(std::min(x, y), std::min(23 - x, 23 - y));
            if (edge < 3)
                img.set_pixel(
                    x, y, edge == 0 ? Rgba8{0x15, 0x12, 0x1a, 255} : Rgba8{0xc9, 0x8a, 0x3a, 255});
            // The corner blocks are 8 x 8 texels, the same as the slice insets given to the panel
            // below. The studs therefore stay inside the corner slices, which a nine-slice does
            // not stretch with the panel.
            const bool corner = (x < 8 || x > 15) && (y < 8 || y > 15);
            if (corner && edge >= 3 && edge < 6 && ((x + y) % 2 == 0))
                img.set_pixel(x, y, {0xe8, 0xb8, 0x3a, 255});
        }
    return img;
}

// A 16 x 16 crystal: a diamond of cyan with a bright top-left facet.
Image crystal_picture() {
    // Everything outside the diamond stays fully transparent, so the header icons show the panel
    // behind them.
    Image img = Image::filled(16, 16, {0, 0, 0, 0});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Steps along x plus steps along y from (8, 8) make the diamond. At x=3, y=6 the sum
            // is 5 + 2 = 7, the dark outline; row 0 and column 0 start at 8 and stay empty, so the
            // shape spans 1 to 15 on both axes.
            const int d = std::abs(x - 8) + std::abs(y - 8);
            if (d > 7) continue;
            Rgba8 c = d == 7 ? Rgba8{0x15, 0x12, 0x1a, 255} : Rgba8{0x4f, 0xd6, 0xe8, 255};
            // The d < 7 test keeps the outline dark. The facet makes the picture uneven from left
            // to right, without which the flipped copy in the header would look the same.
            if (d < 7 && x < 8 && y < 8) c = {0xb8, 0xf4, 0xfc, 255};
            img.set_pixel(static_cast<uint32_t>(x), static_cast<uint32_t>(y), c);
        }
    return img;
}

// Takes 0xRRGGBB. The top byte is not masked, so rgb must stay within 24 bits, and a must lie in 0
// to 1 because it is scaled and cut down to a byte: 0.9 gives 229.
LinearColor hex(uint32_t rgb, float a = 1.0f) {
    return LinearColor::srgb_u8(rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff,
                                static_cast<uint8_t>(a * 255));
}

// Builds the scene once and captures it twice, first with meshes batched and then one by one. The
// second half relies on nothing in the scene changing between the two captures.
TEST(UiPanelGl, DrawsTheTestPanel) {
    App app;
    window::WindowConfig config;
    config.width = 480;
    config.height = 320;
    config.present_mode = window::PresentMode::AutoNoVsync;
    app.insert_resource(config);
    app.add_plugins<&headless_plugins, &window::window_plugin, &render::render_plugin,
                    &text::text_plugin, &ui_plugin>();
    // This has to come after the plugins are added, since it looks for the state they leave
    // behind. The skip also returns from the test, so nothing below runs without a renderer.
    if (!app.world().contains_resource<render::RendererState>()) GTEST_SKIP() << "no GL context";
    World& w = app.world();
    // At scale 2 the 480 x 320 window is 240 x 160 UI pixels. The 220 x 144 panel placed at (10,
    // 8) ends at (230, 152) and leaves a strip of background on each side.
    w.insert_resource(UiScale{2.0f});

    render::Camera back;
    back.clear_color = hex(0x0e0d14);
    w.spawn(back, render::OrthographicProjection{});
    spawn_ui_camera(w);

    auto& images = w.resource_mut<render::Assets<Image>>().bypass();
    Image frame = frame_picture();
    // The sampler is set before the move, because the local image must not be relied on
    // afterwards. Nearest sampling keeps the texels hard-edged when the UI is scaled up.
    frame.sampler = render::Sampler::nearest();
    const auto frame_image = images.add(std::move(frame));
    Image crystal = crystal_picture();
    crystal.sampler = render::Sampler::nearest();
    const auto crystal_image = images.add(std::move(crystal));
    const text::FontHandle display = w.resource<text::BuiltinFonts>().display;

    Node panel;
    panel.position_type = PositionType::Absolute;
    panel.left = Val::px(10);
    panel.top = Val::px(8);
    panel.width = Val::px(220);
    panel.height = Val::px(144);
    panel.flex_direction = FlexDirection::Column;
    // Padding of 9 keeps the children just clear of the 8-texel frame slices and leaves 220 - 18 =
    // 202 pixels of inner width.
    panel.padding = UiRect::all(Val::px(9));
    panel.row_gap = Val::px(4);
    const Entity root = w.spawn(panel, ImageNode{frame_image, std::nullopt, LinearColor::white(),
                                                 false, false, NineSlice{{8, 8, 8, 8}, 1.0f}})
                            .id();
    const TextShadow shadow{LinearColor::srgb(0.05f, 0.04f, 0.10f, 0.92f), {0.0f, 1.1f}};
    // The lambda shares its name with the text namespace. Uses such as text::DEFAULT_FONT below
    // still compile, because a name before :: is looked up only among namespaces, types and
    // templates.
    auto text = [&](std::string s, text::FontHandle font, float size, LinearColor color) {
        Text t;
        t.text = std::move(s);
        t.font = font;
        t.size = size;
        t.color = color;
        t.shadow = shadow;
        return t;
    };

    Node header;
    header.align_items = AlignItems::Center;
    header.column_gap = Val::px(5);
    const Entity head = w.spawn(header, ChildOf{root}).id();
    Node icon;
    icon.width = Val::px(16);
    icon.height = Val::px(16);
    w.spawn(icon, ImageNode::from(crystal_image), ChildOf{head});
    w.spawn(Node{}, ChildOf{head}, text("MINA DOS CRISTAIS", display, 12, hex(0xffd866)));
    // Copying the icon keeps its 16 x 16 size. The left margin of 8 adds to the header's column
    // gap of 5, which sets this crystal 13 pixels from the title.
    Node flipped = icon;
    flipped.margin.left = Val::px(8);
    ImageNode mirrored = ImageNode::from(crystal_image);
    mirrored.flip_x = true;
    mirrored.color = hex(0xc45ad8);
    w.spawn(flipped, mirrored, ChildOf{head});

    Text body = text(
        "Cuidado: a dinamite não perdoa ninguém. Junte o ouro, fuja das chamas e "
        "volte à superfície antes que a galeria desabe!",
        text::DEFAULT_FONT, 7.5f, hex(0xf3ead8));
    // The span carries its own colour inside the same text, so it wraps on with the body rather
    // than starting a new node. Its characters take the test beyond plain ASCII.
    body.spans.push_back({" ¡Olé! ¿Pronto? 3º lugar — 1ª vez…", hex(0x4fd6e8)});
    w.spawn(Node{}, ChildOf{root}, body);

    Node row_box;
    row_box.column_gap = Val::px(6);
    // Growing takes the height left under the header and body. The zero minimum on the next line
    // lets the row be shorter than its content; otherwise the eight list items could push it past
    // the panel and the list would have nothing to scroll.
    row_box.flex_grow = 1;
    row_box.min_height = Val::px(0);
    const Entity bottom = w.spawn(row_box, ChildOf{root}).id();

    Node list_style;
    list_style.flex_direction = FlexDirection::Column;
    list_style.width = Val::px(120);
    list_style.overflow = Overflow::scroll_y();
    list_style.border = UiRect::all(Val::px(1));
    list_style.padding = UiRect::all(Val::px(2));
    list_style.row_gap = Val::px(2);
    // The offset of 9 is read back after the frames have run, so layout must leave it unchanged.
    // That needs the items to overflow the list by at least as much.
    const Entity list = w.spawn(list_style, ChildOf{bottom}, BackgroundColor{hex(0x15121a, 0.9f)},
                                BorderColor::all(hex(0x565a6b)), ScrollPosition{9})
                            .id();
    const char* names[] = {"Galeria", "Poço fundo", "Trilhos", "Cristais",
                           "Paiol",   "Forja",      "Alagada", "Coração"};
    for (int i = 0; i < 8; ++i) {
        Node item;
        item.padding = UiRect::axes(Val::px(4), Val::px(1));
        // Without this the items could be squeezed to fit the list, and the overflow check near
        // the end depends on them keeping their natural height.
        item.flex_shrink = 0;
        item.justify_content = JustifyContent::SpaceBetween;
        const Entity e = w.spawn(item, ChildOf{list},
                                 BackgroundColor{i % 2 == 0 ? hex(0x3b3f4c) : hex(0x2a2d38)},
                                 BorderRadius::all(2))
                             .id();
        w.spawn(Node{}, ChildOf{e},
                text(std::string(names[i]), text::DEFAULT_FONT, 7, hex(0xf3ead8)));
        // The numbers run from 120 to 960 and so differ in width, with SpaceBetween pushing each
        // one to the far end of its item.
        Text n = text(std::to_string((i + 1) * 120), display, 7, hex(0xe8b83a));
        w.spawn(Node{}, ChildOf{e}, n);
    }

    Node badge;
    // The badge takes the width the list leaves: 202 - 120 - 6 = 76 pixels.
    badge.flex_grow = 1;
    // Uneven border widths, two side colours and two corner radii together exercise the border
    // drawing where sides and corners differ.
    badge.border = {Val::px(3), Val::px(1), Val::px(1), Val::px(3)};
    badge.justify_content = JustifyContent::Center;
    badge.align_items = AlignItems::Center;
    BorderColor sides{hex(0xffb02e), hex(0x6b4a3a), hex(0xffb02e), hex(0x6b4a3a)};
    const Entity b = w.spawn(badge, ChildOf{bottom}, BackgroundColor{hex(0x5a3b24)}, sides,
                             BorderRadius{8, 2, 8, 2}, UiTransform{{0, 0}, -0.06f, {1, 1}})
                         .id();
    Text go = text("JOGAR", display, 10, hex(0xfff2a8));
    go.justify = text::Justify::Center;
    w.spawn(Node{}, ChildOf{b}, go);

    for (int i = 0; i < 3; ++i) app.update();
    // The build folder's copy; `make screenshots` brings it into the documentation.
    std::filesystem::create_directories(DUNAVREL_SCREENSHOT_DIR);
    const std::string path = std::string(DUNAVREL_SCREENSHOT_DIR) + "/ui-panel.png";
    // Both requests are made before a single update, so the saved file and the pixels in memory
    // come from the same frame. Neither result is read until that update has run.
    w.resource_mut<render::Screenshots>()->save_window(path);
    w.resource_mut<render::Screenshots>()->capture(render::RenderTarget::window());
    app.update();
    EXPECT_TRUE(std::filesystem::exists(path));
    const auto& shots = w.resource<render::Screenshots>().captured;
    // An assertion rather than an expectation, because shots[0] must not be read from an empty
    // list.
    ASSERT_EQ(shots.size(), 1u);
    const auto& shot = shots[0];
    auto pixel = [&](uint32_t x, uint32_t y) {
        // Pixels are four bytes each, stored row by row. In a 480-wide shot (23, 120) starts at
        // byte (120 * 480 + 23) * 4 = 230492.
        const size_t i = (size_t{y} * shot.width + x) * 4;
        return Rgba8{shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2], shot.rgba[i + 3]};
    };
    // Frame border (UI (11.5, 60) is inside its warm band), at UI scale 2.
    const Rgba8 border = pixel(23, 120);
    // Window x=23 is UI 11.5, which is 1.5 pixels into the panel and so in ring 1 of the frame.
    // Its colour has red 201 and blue 58, and the limits leave room for small differences in
    // blending.
    EXPECT_GT(border[0], 150);
    EXPECT_LT(border[2], 100);
    // Outside the panel the background shows.
    const Rgba8 outside = pixel(470, 310);
    // This point is UI (235, 155), past the panel's corner at (230, 152). The clear colour has red
    // 14.
    EXPECT_LT(outside[0], 30);
    const ComputedNode& list_node = *w.get<ComputedNode>(list);
    EXPECT_FLOAT_EQ(w.get<ScrollPosition>(list)->y, 9.0f);
    EXPECT_GT(list_node.content_size.height, list_node.size.height);

    // The meshes that follow one another with one material and one texture go in one call;
    // drawn each by itself with the one-mesh shaders, the picture is the same byte for byte.
    const render::RenderStats& stats = w.resource<render::RenderStats>();
    // The counts are copied because stats refers to the live resource, which the next frame
    // overwrites.
    const uint32_t batched_calls = stats.draw_calls;
    const uint32_t meshes = stats.meshes;
    // This must be a copy: shot refers into the captured list, and clearing that list below leaves
    // shot dangling.
    const std::vector<uint8_t> batched = shot.rgba;
    w.resource_mut<render::RenderStats>()->batch_meshes = false;
    w.resource_mut<render::Screenshots>()->captured.clear();
    w.resource_mut<render::Screenshots>()->capture(render::RenderTarget::window());
    app.update();
    ASSERT_EQ(w.resource<render::Screenshots>().captured.size(), 1u);
    // Here stats already holds the second frame's numbers. The mesh count must match the first
    // frame, while the draw calls must have gone up.
    EXPECT_EQ(stats.meshes, meshes);
    EXPECT_GT(meshes, 30u);
    EXPECT_LT(batched_calls, stats.draw_calls);
    // Compares the length and every byte, so a single channel off by one fails.
    EXPECT_TRUE(w.resource<render::Screenshots>().captured[0].rgba == batched);
}

}  // namespace
}  // namespace dunavrel_engine::ui
