// Nodes drawn into a picture of their own under a real (virtual) display: a clipped box whose
// stage of tiles, a see-through glow and a small figure shakes, shown through the picture and
// drawn node by node, frame for frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picture.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/ui/ui_render.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_engine::ui {
namespace {

using render::Image;
using render::Rgba8;

// A 16 x 16 opaque floor tile: a stone checker with a dark seam, `shade` apart from its twin.
Image tile_picture(uint8_t shade) {
    Image img = Image::filled(16, 16, {0, 0, 0, 255});
    for (uint32_t y = 0; y < 16; ++y)
        for (uint32_t x = 0; x < 16; ++x) {
            const bool seam = x == 0 || y == 0;
            const auto v = static_cast<uint8_t>(seam ? 40 : shade + ((x / 4 + y / 4) % 2) * 30);
            img.set_pixel(x, y,
                          {v, static_cast<uint8_t>(v + 10), static_cast<uint8_t>(v + 25), 255});
        }
    return img;
}

// A 16 x 16 figure on a see-through ground: a warm diamond.
Image figure_picture() {
    Image img = Image::filled(16, 16, {0, 0, 0, 0});
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (std::abs(x - 8) + std::abs(y - 8) <= 6)
                img.set_pixel(static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                              {0xf0, 0xa0, 0x30, static_cast<uint8_t>(x < 8 ? 255 : 160)});
    return img;
}

Node placed(float left, float top, float width, float height) {
    Node n;
    n.position_type = PositionType::Absolute;
    n.left = Val::px(left);
    n.top = Val::px(top);
    n.width = Val::px(width);
    n.height = Val::px(height);
    return n;
}

struct Step {
    Vec2 shake;
    float glow;  // the glow's alpha
};

// The shake's moves and the glow's fading, as a blast would play them, back to rest; each
// move is whole pixels at both scales of the test.
constexpr Step STEPS[] = {{{0, 0}, 0.0f},   {{2, -2}, 0.3f}, {{-4, 2}, 0.3f}, {{2, 4}, 0.2f},
                          {{-2, -4}, 0.1f}, {{4, 0}, 0.1f},  {{0, 0}, 0.0f}};

struct Film {
    std::vector<render::CapturedImage> frames;
    std::vector<uint64_t> nodes_built;  // by each frame after the first
    uint64_t partial_frames = 0;
    uint32_t meshes_cut = 0;  // on the frames after the first, in all
};

// Plays the steps over a scene at `scale` UI scale, with the stage drawn as a picture or node
// by node, and captures the window at each. With `bloom` the camera under the UI blooms, so
// the UI is drawn into an overlay put over the bloomed picture as the frame is presented.
Film film(float scale, bool picture, bool bloom) {
    Film out;
    App app;
    window::WindowConfig config;
    config.width = 480;
    config.height = 320;
    config.present_mode = window::PresentMode::AutoNoVsync;
    app.insert_resource(config);
    app.add_plugins<&headless_plugins, &window::window_plugin, &render::render_plugin,
                    &text::text_plugin, &ui_plugin>();
    if (!app.world().contains_resource<render::RendererState>()) return out;
    World& w = app.world();
    w.insert_resource(UiScale{scale});
    render::Camera back;
    back.clear_color = LinearColor::srgb(0.05f, 0.05f, 0.08f);
    const Entity under = w.spawn(back, render::OrthographicProjection{}).id();
    if (bloom) {
        w.insert(under, render::Hdr{});
        w.insert(under, render::Bloom{});
    }
    spawn_ui_camera(w);

    auto& images = w.resource_mut<render::Assets<Image>>().bypass();
    Image light = tile_picture(90);
    light.sampler = render::Sampler::nearest();
    const auto light_tile = images.add(std::move(light));
    const auto dark_tile = images.add(tile_picture(60));  // sampled between texels
    Image figure = figure_picture();
    figure.sampler = render::Sampler::nearest();
    const auto figure_image = images.add(std::move(figure));

    // A card under the box, the box clipping its stage, a caption and a flash over the stage.
    w.spawn(placed(6.5f, 9, 180, 90), BackgroundColor{LinearColor::srgb(0.2f, 0.15f, 0.1f, 0.9f)},
            BorderRadius::all(6));
    Node box = placed(13.3f, 21.7f, 150, 50);
    box.border = UiRect::all(Val::px(1));
    box.overflow = Overflow::clip();
    const Entity holder =
        w.spawn(box, BackgroundColor{LinearColor::srgb(0.16f, 0.13f, 0.13f, 0.84f)},
                BorderColor::all(LinearColor::srgb(1.0f, 0.6f, 0.25f, 0.5f)))
            .id();
    const Entity stage = w.spawn(placed(0, 0, 148, 48), UiTransform{}, ChildOf{holder}).id();
    if (picture) w.insert(stage, UiPicture{{4.0f, 0.0f}});
    for (int k = -1; k <= 10; ++k)
        for (int row = 0; row < 3; ++row)
            w.spawn(placed(-6.0f + 16.0f * static_cast<float>(k), 16.0f * static_cast<float>(row),
                           16, 16),
                    ImageNode::from((k + row) % 2 == 0 ? light_tile : dark_tile), ChildOf{stage});
    // The figure stands in the picture, the glow fades over it.
    w.spawn(placed(61.5f, 14, 16, 16), ImageNode::from(figure_image), ChildOf{stage});
    const Entity glow =
        w.spawn(placed(40, 10, 60, 26), BackgroundColor{}, UiOverPicture{}, ChildOf{stage}).id();
    Node cover;
    cover.position_type = PositionType::Absolute;
    cover.left = cover.right = cover.top = cover.bottom = Val::px(0.0f);
    const Entity flash = w.spawn(cover, BackgroundColor{}, ChildOf{holder}).id();
    Text caption;
    caption.text = "Preview";
    caption.size = 5.0f;
    caption.color = LinearColor::srgb(1.0f, 0.85f, 0.6f, 0.8f);
    w.spawn(placed(3, 2, 40, 8), caption, ChildOf{holder});

    for (int i = 0; i < 3; ++i) app.update();
    for (size_t i = 0; i < std::size(STEPS); ++i) {
        const Step& step = STEPS[i];
        w.get_mut<UiTransform>(stage).set_if_neq(&UiTransform::translation, step.shake);
        w.get_mut<BackgroundColor>(glow).set_if_neq(&BackgroundColor::color,
                                                    LinearColor::srgb(1.0f, 0.6f, 0.2f, step.glow));
        w.get_mut<BackgroundColor>(flash).set_if_neq(
            &BackgroundColor::color, LinearColor::srgb(1.0f, 0.97f, 0.9f, step.glow * 0.5f));
        const uint64_t built = w.resource<UiDrawState>().nodes_built;
        const uint64_t partial = w.resource<render::RenderStats>().partial_frames;
        w.resource_mut<render::Screenshots>()->capture(render::RenderTarget::window());
        app.update();
        auto& shots = w.resource_mut<render::Screenshots>()->captured;
        EXPECT_EQ(shots.size(), 1u);
        if (shots.empty()) return out;
        out.frames.push_back(shots.back());
        shots.clear();
        if (i == 0) continue;
        out.nodes_built.push_back(w.resource<UiDrawState>().nodes_built - built);
        out.partial_frames += w.resource<render::RenderStats>().partial_frames - partial;
        out.meshes_cut += w.resource<render::RenderStats>().meshes_cut;
    }
    return out;
}

// How far two captures differ: the largest difference of a byte, and the pixels whose bytes
// differ by more than one.
struct Difference {
    int largest = 0;
    size_t pixels = 0;
};
Difference difference(const render::CapturedImage& a, const render::CapturedImage& b) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size())
        return {256, SIZE_MAX};
    Difference d;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        int most = 0;
        for (size_t k = i; k < i + 4; ++k)
            most = std::max(most, std::abs(int{a.rgba[k]} - int{b.rgba[k]}));
        d.largest = std::max(d.largest, most);
        d.pixels += most > 1 ? 1 : 0;
    }
    return d;
}

TEST(UiPictureGl, AShakenPictureShowsWhatItsNodesDrawnOneByOneWould) {
    // At two physical pixels a UI pixel every move is an even number of pixels, and the
    // picture shows what the nodes drew within a byte. At one and a half, a move of an odd
    // number shifts the rasteriser's squares of four pixels against the nodes, and the edge of
    // a see-through box, worked out across such a square, may come out a few levels apart on a
    // few pixels.
    // Over a blooming camera the picture's opaque pixels are presented from the overlay
    // alone, the rest with the bloom under it.
    struct Case {
        float scale;
        bool bloom;
        size_t pixels_off;  // pixels more than a byte off, at most, in a frame
        int largest;
    };
    for (const Case& c : {Case{2.0f, false, 0, 1}, Case{1.5f, false, 8, 12}, Case{2.0f, true, 0, 1},
                          Case{1.5f, true, 8, 12}}) {
        SCOPED_TRACE(testing::Message() << c.scale << (c.bloom ? " over bloom" : ""));
        const Film drawn = film(c.scale, false, c.bloom);
        if (drawn.frames.empty()) GTEST_SKIP() << "no GL context";
        const Film shown = film(c.scale, true, c.bloom);
        ASSERT_EQ(shown.frames.size(), drawn.frames.size());
        for (size_t i = 0; i < drawn.frames.size(); ++i) {
            const Difference d = difference(shown.frames[i], drawn.frames[i]);
            EXPECT_LE(d.pixels, c.pixels_off) << "step " << i;
            EXPECT_LE(d.largest, c.largest) << "step " << i;
        }
        // Every move but the first was drawn in part, in both.
        EXPECT_GE(drawn.partial_frames, std::size(STEPS) - 2);
        EXPECT_GE(shown.partial_frames, std::size(STEPS) - 2);
        // Drawn one by one, a move builds the stage's every node again; as a picture only the
        // stage's own, the glow over it and the flash, and the card and the box under the
        // picture are drawn only round it.
        for (size_t i = 0; i < drawn.nodes_built.size(); ++i) {
            EXPECT_GT(drawn.nodes_built[i], 30u) << "step " << i + 1;
            EXPECT_LE(shown.nodes_built[i], 3u) << "step " << i + 1;
        }
        EXPECT_EQ(drawn.meshes_cut, 0u);
        EXPECT_GT(shown.meshes_cut, 0u);
    }
}

}  // namespace
}  // namespace dunavrel_engine::ui
