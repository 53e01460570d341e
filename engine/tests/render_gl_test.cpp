// The renderer under a real (virtual) display: cameras into images and the window, sprites,
// materials, bloom and screenshots, checked on captured pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>
#include <unistd.h>

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/bloom.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/material.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/renderer.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_engine::render {
namespace {

// Tints its texture by a colour from the uniform block.
struct TintMaterial {
    static constexpr std::string_view LABEL = "TintMaterial";
    static std::string_view fragment_shader() {
        return R"(#version 330 core
in vec2 uv;
layout(std140) uniform Material { vec4 tint; };
uniform sampler2D tex;
out vec4 frag_color;
void main() { frag_color = texture(tex, uv) * tint; }
)";
    }
    std::array<float, 4> tint{1, 1, 1, 1};
    Handle<Image> texture;

    std::span<const std::byte> uniform_bytes() const { return std::as_bytes(std::span(tint)); }
    MaterialTextures textures() const {
        MaterialTextures t;
        t.items[0] = {"tex", texture};
        t.count = 1;
        return t;
    }
};

// The same, also drawn many meshes to a call: the tint reaches the shader as a flat input.
struct BatchedTintMaterial : TintMaterial {
    static constexpr std::string_view LABEL = "BatchedTintMaterial";
    static std::string_view batched_fragment_shader() {
        return R"(#version 330 core
in vec2 uv;
flat in vec4 material_0;
#define tint material_0
uniform sampler2D tex;
out vec4 frag_color;
void main() { frag_color = texture(tex, uv) * tint; }
)";
    }
    static constexpr bool BLEND = true;
};

// The same tint as a function of the texture coordinate, so that a window camera's picture of
// it may be worked out as the frame is presented.
struct WindowTintMaterial : TintMaterial {
    static constexpr std::string_view LABEL = "WindowTintMaterial";
    static std::string_view window_function() {
        return R"(layout(std140) uniform Material { vec4 tint; };
uniform sampler2D tex;
vec4 material_color(vec2 uv) { return texture(tex, uv) * tint; }
)";
    }
};

// A picture that is its texture times one smooth term plus another, which the renderer may work
// out at a lower resolution with the bloom. The terms hold only while the tint's alpha is 1:
// otherwise the present works the whole function out, as for `WindowTintMaterial`.
struct WindowTermsMaterial : TintMaterial {
    static constexpr std::string_view LABEL = "WindowTermsMaterial";
    static std::string_view window_function() {
        return R"(layout(std140) uniform Material { vec4 tint; };
uniform sampler2D tex;
vec3 window_base(vec2 uv) { return texture(tex, uv).rgb; }
void window_terms(vec2 uv, out vec3 times, out vec3 plus) {
    times = tint.rgb * (0.5 + 0.3 * uv.x + 0.2 * uv.y);
    plus = vec3(0.04 * uv.y, 0.02, 0.03 * (1.0 - uv.x));
}
vec4 material_color(vec2 uv) {
    vec3 times;
    vec3 plus;
    window_terms(uv, times, plus);
    return vec4(window_base(uv) * times + plus, 1.0);
}
)";
    }
    static bool window_terms_hold(std::span<const std::byte> block) {
        std::array<float, 4> tint{};
        if (block.size() != sizeof(tint)) return false;
        std::memcpy(tint.data(), block.data(), sizeof(tint));
        return tint[3] == 1.0f;
    }
};

// A tint that fills every pixel it draws, blended like the UI's pictures: in an overlay over a
// blooming camera it alone shows where it lies.
struct OpaqueTintMaterial : TintMaterial {
    static constexpr std::string_view LABEL = "OpaqueTintMaterial";
    static constexpr bool BLEND = true;
    static constexpr bool OPAQUE = true;
};

uint8_t srgb_byte(float linear) {
    return static_cast<uint8_t>(std::lround(linear_to_srgb(std::clamp(linear, 0.0f, 1.0f)) * 255));
}

struct RenderGl : ::testing::Test {
    RenderGl() {
        window::WindowConfig config;
        config.width = 64;
        config.height = 48;
        config.present_mode = window::PresentMode::AutoNoVsync;
        app.insert_resource(config);
        app.add_plugins<&headless_plugins, &window::window_plugin, &render_plugin,
                        &material2d_plugin<TintMaterial>, &material2d_plugin<BatchedTintMaterial>,
                        &material2d_plugin<WindowTintMaterial>,
                        &material2d_plugin<WindowTermsMaterial>,
                        &material2d_plugin<OpaqueTintMaterial>>();
    }
    bool ready() { return app.world().contains_resource<RendererState>(); }
    Assets<Image>& images() { return app.world().resource_mut<Assets<Image>>().bypass(); }
    const RenderStats& stats() { return app.world().resource<RenderStats>(); }

    Handle<Image> target(uint32_t w, uint32_t h, ImageFormat format) {
        return images().add(Image::target(w, h, format));
    }
    Entity camera_into(Handle<Image> image, LinearColor clear) {
        Camera camera;
        camera.target = RenderTarget::to_image(image);
        camera.clear_color = clear;
        return app.world().spawn(camera, OrthographicProjection{}).id();
    }
    // A camera drawing what layer `layer` holds into `image`, before the window's cameras.
    Entity layer_camera_into(Handle<Image> image, LinearColor clear, uint8_t layer) {
        Camera camera;
        camera.order = -1;
        camera.target = RenderTarget::to_image(image);
        camera.clear_color = clear;
        return app.world()
            .spawn(camera, OrthographicProjection{}, RenderLayers::layer(layer), Transform{})
            .id();
    }
    Entity sprite(Handle<Image> image, Vec2 size, float x, float y, float z, LinearColor tint) {
        Sprite s;
        s.image = image;
        s.custom_size = size;
        s.color = tint;
        return app.world().spawn(s, Transform::from_xyz(x, y, z)).id();
    }
    // A scene of the window's size, drawn before the window's cameras from layer 2 with
    // `clear` under it, for a window camera's mesh to sample.
    Handle<Image> scene_below(LinearColor clear) {
        const Handle<Image> scene = target(64, 48, ImageFormat::Rgba16Float);
        const Entity into_scene = camera_into(scene, clear);
        app.world().get_mut<Camera>(into_scene)->order = -1;
        app.world().insert(into_scene, RenderLayers::layer(2));
        return scene;
    }
    // A window camera over the others without a clear colour, seeing layer 3, like the UI's.
    void camera_over() {
        Camera above;
        above.order = 5;
        above.clear_color = std::nullopt;
        app.world().spawn(above, OrthographicProjection{}, RenderLayers::layer(3));
    }
    // The window's cameras: one with a clear colour and `camera_over` above it.
    void window_cameras() {
        Camera below;
        below.clear_color = LinearColor{0.05f, 0.1f, 0.2f, 1};
        app.world().spawn(below, OrthographicProjection{});
        camera_over();
    }
    // A blooming window camera (a spot of layer 2 blooms at 0.15) whose one mesh samples
    // `scene` through `WindowTermsMaterial`, and `camera_over` above it.
    Handle<WindowTermsMaterial> terms_picture(Handle<Image> scene, std::array<float, 4> tint) {
        World& world = app.world();
        Bloom bloom;
        bloom.intensity = 0.15f;
        bloom.prefilter_threshold = 0.5f;
        world.spawn(Camera{}, OrthographicProjection{}, Hdr{}, bloom, RenderLayers::layer(1));
        camera_over();
        const Handle<Mesh> quad = world.resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(64, 48));
        const auto material =
            world.resource_mut<Assets<WindowTermsMaterial>>()->add({{tint, scene}});
        world.spawn(Mesh2d{quad}, MeshMaterial2d<WindowTermsMaterial>{material},
                    Transform::from_xyz(0, 0, 0), RenderLayers::layer(1));
        return material;
    }
    // A picture worked out from its terms against the whole function: within `worst` levels,
    // and half a level on average.
    static void expect_near_whole(const CapturedImage& from_terms, const CapturedImage& whole,
                                  int worst, const char* name) {
        EXPECT_LE(worst_difference(from_terms, whole), worst) << name;
        int64_t sum = 0;
        for (size_t i = 0; i < whole.rgba.size(); ++i)
            sum += std::abs(from_terms.rgba[i] - whole.rgba[i]);
        EXPECT_LE(static_cast<double>(sum) / static_cast<double>(whole.rgba.size()), 0.5) << name;
    }
    CapturedImage capture(RenderTarget source) {
        app.world().resource_mut<Screenshots>()->capture(source);
        app.update();
        auto shots = app.world().resource_mut<Screenshots>();
        EXPECT_EQ(shots->captured.size(), 1u);
        CapturedImage shot = shots->captured.empty() ? CapturedImage{} : shots->captured.back();
        shots->captured.clear();
        return shot;
    }
    // The window as shown: its front buffer.
    static CapturedImage shown_window(uint32_t width, uint32_t height) {
        CapturedImage shot;
        shot.width = width;
        shot.height = height;
        shot.rgba.resize(size_t{width} * height * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadBuffer(GL_FRONT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA,
                     GL_UNSIGNED_BYTE, shot.rgba.data());
        return shot;
    }
    // The window as the display shows it, rows from the top as the renderer captures them;
    // empty when the display cannot be read (not X11, or pixels not 32-bit RGB).
    static CapturedImage on_display(SDL_Window* window, uint32_t width, uint32_t height) {
        CapturedImage shot;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
            return shot;
        // The display's library as SDL loaded it.
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
        if (x11 == nullptr) return shot;
        using GetImage =
            XImage* (*)(Display*, ::Window, int, int, unsigned, unsigned, unsigned long, int);
        const auto get_image = reinterpret_cast<GetImage>(dlsym(x11, "XGetImage"));
        XImage* image = get_image == nullptr
                            ? nullptr
                            : get_image(info.info.x11.display, info.info.x11.window, 0, 0, width,
                                        height, ~0ul, ZPixmap);
        if (image != nullptr && image->bits_per_pixel == 32 && image->red_mask == 0xff0000 &&
            image->blue_mask == 0xff) {
            shot.width = width;
            shot.height = height;
            shot.rgba.resize(size_t{width} * height * 4);
            for (uint32_t y = 0; y < height; ++y)
                for (uint32_t x = 0; x < width; ++x) {
                    const char* p = image->data +
                                    size_t{y} * static_cast<size_t>(image->bytes_per_line) +
                                    size_t{x} * 4;
                    uint8_t* out = &shot.rgba[(size_t{y} * width + x) * 4];
                    out[0] = static_cast<uint8_t>(p[2]);
                    out[1] = static_cast<uint8_t>(p[1]);
                    out[2] = static_cast<uint8_t>(p[0]);
                    out[3] = 255;
                }
        }
        if (image != nullptr) image->f.destroy_image(image);
        dlclose(x11);
        return shot;
    }
    // The window pixels presented by the frame of `change(1)`, after a frame of `change(0)` (the
    // frame after a swap is shown whole); both tried again while another window's going away
    // has a frame drawn whole. None when the window is not shown in part.
    std::optional<uint64_t> presented_by(const std::function<void(int)>& change) {
        uint64_t before = 0;
        for (int attempt = 0; attempt < 4; ++attempt) {
            const uint64_t redraws = stats().redraw_requests;
            change(0);
            app.update();
            before = stats().presented_pixels;
            change(1);
            app.update();
            if (stats().redraw_requests == redraws) break;
        }
        if (!app.world().resource<window::WindowPlatform>().sdl->presents_part())
            return std::nullopt;
        return stats().presented_pixels - before;
    }
    static Rgba8 at(const CapturedImage& shot, uint32_t x, uint32_t y) {
        const size_t i = (size_t{y} * shot.width + x) * 4;
        return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2], shot.rgba[i + 3]};
    }
    // The largest difference of one byte between two captures of the same size.
    static int worst_difference(const CapturedImage& a, const CapturedImage& b) {
        EXPECT_EQ(a.rgba.size(), b.rgba.size());
        int worst = 0;
        for (size_t i = 0; i < std::min(a.rgba.size(), b.rgba.size()); ++i)
            worst = std::max(worst, std::abs(a.rgba[i] - b.rgba[i]));
        return worst;
    }
    static void expect_near(Rgba8 got, Rgba8 want, int tolerance, const char* what) {
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], want[c], tolerance) << what << " channel " << c;
    }

    App app;
};

TEST_F(RenderGl, ImageTargetsAreClearedAndDrawnInLinearLight) {
    ASSERT_TRUE(ready());
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    const Handle<Image> grey =
        images().add(Image::filled(2, 2, {64, 64, 64, 255}, ImageFormat::Rgba8Unorm));
    struct Case {
        const char* name;
        ImageFormat format;
        Handle<Image> image;
        LinearColor tint;
        Rgba8 centre;
    };
    const Case cases[] = {
        {"srgb target",
         ImageFormat::Rgba8Srgb,
         white,
         {0.5f, 0.25f, 1, 1},
         {srgb_byte(0.5f), srgb_byte(0.25f), 255, 255}},
        {"tint above 1 in half floats",
         ImageFormat::Rgba16Float,
         grey,
         {3, 3, 3, 1},
         {srgb_byte(0.75f), srgb_byte(0.75f), srgb_byte(0.75f), 255}},
        {"tint above 1 clipped in 8 bits",
         ImageFormat::Rgba8Srgb,
         grey,
         {8, 8, 8, 1},
         {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        const Handle<Image> t = target(16, 16, c.format);
        const Entity cam = camera_into(t, {0.2f, 0.4f, 0.6f, 1});
        const Entity s = sprite(c.image, {8, 8}, 0, 0, 0, c.tint);
        const CapturedImage shot = capture(RenderTarget::to_image(t));
        ASSERT_EQ(shot.width, 16u) << c.name;
        expect_near(at(shot, 1, 1), {srgb_byte(0.2f), srgb_byte(0.4f), srgb_byte(0.6f), 255}, 1,
                    c.name);
        expect_near(at(shot, 8, 8), c.centre, 1, c.name);
        app.world().despawn(cam);
        app.world().despawn(s);
    }
}

TEST_F(RenderGl, DepthOrdersSpritesWhateverTheSpawnOrder) {
    ASSERT_TRUE(ready());
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    const Handle<Image> t = target(8, 8, ImageFormat::Rgba8Srgb);
    camera_into(t, LinearColor::black());
    sprite(white, {8, 8}, 0, 0, 5, {1, 0, 0, 1});
    sprite(white, {8, 8}, 0, 0, -1, {0, 1, 0, 1});
    sprite(white, {4, 4}, 0, 0, 6, {0, 0, 1, 1});
    const CapturedImage shot = capture(RenderTarget::to_image(t));
    expect_near(at(shot, 0, 0), {255, 0, 0, 255}, 0, "red over green");
    expect_near(at(shot, 4, 4), {0, 0, 255, 255}, 0, "blue in front");
}

// Frames of a page that is not opaque whole, drawn a texel to a pixel on the pixel grid, hide
// what is drawn before them, which is then drawn only around them. Each scene is drawn whole and
// again in part after a sprite under the frames moved, and compared byte for byte with the same
// scene whose plain white sprites below share the frames' draw (so nothing is left out below
// them): wherever a frame lets anything through, and wherever a blended sprite is drawn around
// a frame, both must show the same.
TEST_F(RenderGl, OpaqueFramesHideWhatLiesBelowOnlyWhereNothingShowsThrough) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    // Two 3 x 3 frames with a see-through column between them.
    Image page = Image::filled(7, 3, {220, 80, 40, 255});
    for (uint32_t y = 0; y < 3; ++y) {
        page.set_pixel(3, y, {0, 0, 0, 0});
        for (uint32_t x = 4; x < 7; ++x) page.set_pixel(x, y, {40, 160, 220, 255});
    }
    Image holed = page;
    holed.set_pixel(5, 1, {40, 160, 220, 0});
    const Handle<Image> whole_page = images().add(page);
    const Handle<Image> holed_page = images().add(holed);
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    struct Case {
        const char* what;
        bool holed = false;
        float shift = 0.0f;  // world units, one a pixel
        float alpha = 1.0f;
        bool in_front = false;
        bool hides = true;  // whether the frames hide what lies below somewhere
    };
    const Case cases[] = {
        {"two frames side by side on the grid"},
        {"a frame with a see-through texel", true, 0.0f, 1.0f, false, true},
        {"frames half a pixel off the grid", false, 0.5f, 1.0f, false, false},
        {"frames tinted see-through", false, 0.0f, 0.6f, false, false},
        {"a blended sprite in front of the frames", false, 0.0f, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        // Repeated, the white sprites below draw apart from the frames, which then may hide
        // them; a white page repeated shows the same white.
        const auto draw = [&](bool apart) {
            std::vector<Entity> made;
            const Handle<Image> t = target(16, 8, ImageFormat::Rgba16Float);
            made.push_back(camera_into(t, {0.05f, 0.05f, 0.05f, 1}));
            // A blended backdrop over everything: drawn twice anywhere, it would show.
            made.push_back(sprite(white, {16, 8}, 0, 0, -10, {0.3f, 0.3f, 0.9f, 0.5f}));
            const Entity mover = sprite(white, {4, 2}, -5, 0, -5, {0.9f, 0.9f, 0.2f, 0.5f});
            made.push_back(mover);
            for (const Entity e : {made[1], mover}) world.get_mut<Sprite>(e)->tiled = apart;
            for (int k = 0; k < 2; ++k) {
                Sprite frame;
                frame.image = c.holed ? holed_page : whole_page;
                frame.rect = TexelRect{{4.0f * k, 0}, {4.0f * k + 3, 3}};
                frame.custom_size = Vec2{3, 3};
                frame.color = {1, 1, 1, c.alpha};
                made.push_back(
                    world.spawn(frame, Transform::from_xyz(3.0f * k - 1.5f + c.shift, 0.5f, 0))
                        .id());
            }
            if (c.in_front)
                made.push_back(sprite(white, {4, 4}, 2, 0, 5, {0.2f, 0.9f, 0.2f, 0.6f}));
            std::vector<CapturedImage> shots;
            shots.push_back(capture(RenderTarget::to_image(t)));
            const uint32_t calls = stats().draw_calls;
            const uint64_t partial = stats().partial_frames;
            world.get_mut<Transform>(mover)->translation = {1, 1.5f, -5};
            shots.push_back(capture(RenderTarget::to_image(t)));
            EXPECT_EQ(stats().partial_frames, partial + 1) << c.what << ": drawn in part";
            for (const Entity e : made) world.despawn(e);
            return std::pair{shots, calls};
        };
        const auto [apart, apart_calls] = draw(true);
        const auto [together, together_calls] = draw(false);
        for (size_t k = 0; k < apart.size(); ++k)
            EXPECT_EQ(apart[k].rgba, together[k].rgba)
                << c.what << (k == 0 ? ": whole" : ": in part");
        // The sprites below and the frames are two draws; hidden in part, the sprites below are
        // drawn in parts around the frames.
        EXPECT_EQ(apart_calls > 2, c.hides) << c.what << ": " << apart_calls << " draws";
    }
}

TEST_F(RenderGl, TiledSpritesRepeatTheirFrameAndFlipsMirrorIt) {
    ASSERT_TRUE(ready());
    Image stripes = Image::filled(2, 1, {0, 0, 0, 255});
    stripes.set_pixel(1, 0, {255, 255, 255, 255});
    stripes.sampler = Sampler::nearest();
    const Handle<Image> image = images().add(stripes);
    const Handle<Image> t = target(8, 2, ImageFormat::Rgba8Srgb);
    camera_into(t, {0, 0, 1, 1});
    Sprite s;
    s.image = image;
    s.tiled = true;
    s.custom_size = Vec2{8, 2};
    const Entity e = app.world().spawn(s, Transform{}).id();
    CapturedImage shot = capture(RenderTarget::to_image(t));
    for (uint32_t x = 0; x < 8; ++x)
        EXPECT_EQ(at(shot, x, 0)[0], x % 2 == 0 ? 0 : 255) << "x " << x;
    app.world().get_mut<Sprite>(e)->flip_x = true;
    shot = capture(RenderTarget::to_image(t));
    for (uint32_t x = 0; x < 8; ++x)
        EXPECT_EQ(at(shot, x, 1)[0], x % 2 == 0 ? 255 : 0) << "flipped x " << x;
}

TEST_F(RenderGl, SpritesCutToWhatTheirFramesDrawShowTheWholeQuadsPicture) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    // Two 96 x 96 frames side by side, mostly see-through: a shaded blob inside the left one,
    // and a bar at the right frame's left edge, which filtering carries into the left frame's
    // right edge.
    Image page = Image::filled(192, 96, {0, 0, 0, 0});
    for (uint32_t y = 24; y < 76; ++y)
        for (uint32_t x = 36; x < 62; ++x)
            page.set_pixel(x, y,
                           {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 3), 200,
                            static_cast<uint8_t>(100 + y * 2)});
    for (uint32_t y = 8; y < 88; ++y)
        for (uint32_t x = 96; x < 100; ++x) page.set_pixel(x, y, {250, 220, 60, 255});
    page.sampler.mipmaps = true;
    const Handle<Image> frames = images().add(page);
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    const Handle<Image> t = target(128, 96, ImageFormat::Rgba16Float);
    camera_into(t, {0.05f, 0.08f, 0.1f, 1});
    struct Piece {
        bool right_frame;
        float side;  // world units, a pixel each
        float x, y;
        float turn;
        bool flip_x, flip_y;
        float alpha;
    };
    // Back to front, overlapping: magnified, texel for pixel, shown smaller down to half a
    // pixel a texel and below it (left whole), mirrored and turned, with a sprite of another
    // page between them.
    const Piece pieces[] = {
        {false, 96, -16, 0, 0, false, false, 1},       {true, 80, 28, 8, 0, true, false, 1},
        {false, 60, 16, -12, 0, false, true, 0.7f},    {false, 140, 8, 4, 0.5f, false, false, 1},
        {true, 110, -28, -6, 0, false, false, 1},      {false, 40, -40, 20, 0, true, true, 1},
        {false, 72, 40, -24, 2.2f, true, false, 0.8f},
    };
    float z = 0;
    for (const Piece& p : pieces) {
        Sprite s;
        s.image = frames;
        const float left = p.right_frame ? 96.0f : 0.0f;
        s.rect = TexelRect{{left, 0}, {left + 96, 96}};
        s.custom_size = Vec2{p.side, p.side};
        s.flip_x = p.flip_x;
        s.flip_y = p.flip_y;
        s.color = {1, 0.9f, 1, p.alpha};
        Transform at = Transform::from_xyz(p.x, p.y, z);
        at.rotation = p.turn;
        world.spawn(s, at);
        z += 1;
        if (z == 3) sprite(white, {20, 60}, 0, 0, 2.5f, {0.9f, 0.3f, 0.3f, 0.5f});
    }
    const CapturedImage cut = capture(RenderTarget::to_image(t));
    world.resource_mut<RenderStats>()->cut_sprites = false;
    images().add(Image::filled(1, 1, {0, 0, 0, 255}));  // draws the frame whole again
    const CapturedImage whole = capture(RenderTarget::to_image(t));
    world.resource_mut<RenderStats>()->cut_sprites = true;
    EXPECT_EQ(stats().sprites, 8u);
    // Within a byte where the rounding of the cut quad's texture coordinates moves a filter
    // weight, in a few pixels; a texel left out would show in full.
    EXPECT_LE(worst_difference(cut, whole), 1);
    size_t moved = 0;
    for (size_t i = 0; i < std::min(cut.rgba.size(), whole.rgba.size()); ++i)
        moved += cut.rgba[i] != whole.rgba[i] ? 1 : 0;
    EXPECT_LE(moved, cut.rgba.size() / 1000) << moved << " bytes moved";
    // Something was drawn: the blob's colour reaches the middle.
    EXPECT_NE(at(cut, 64, 48), at(cut, 0, 0));
}

TEST_F(RenderGl, MaterialsWaitForTheirTexturesAndUploadOnlyOnChange) {
    ASSERT_TRUE(ready());
    const Handle<Image> t = target(16, 16, ImageFormat::Rgba8Srgb);
    camera_into(t, LinearColor::black());
    const Handle<Mesh> mesh =
        app.world().resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(16, 16));
    const Handle<TintMaterial> material =
        app.world().resource_mut<Assets<TintMaterial>>()->add({{0.5f, 1, 1, 1}, {}});
    app.world().spawn(Mesh2d{mesh}, MeshMaterial2d<TintMaterial>{material}, Transform{});

    app.update();
    EXPECT_EQ(stats().meshes_not_ready, 1u);
    EXPECT_EQ(stats().material_uploads, 0u);

    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    app.world().resource_mut<Assets<TintMaterial>>()->get_mut(material)->texture = white;
    const CapturedImage shot = capture(RenderTarget::to_image(t));
    EXPECT_EQ(stats().meshes, 1u);
    EXPECT_EQ(stats().material_uploads, 1u);
    expect_near(at(shot, 8, 8), {srgb_byte(0.5f), 255, 255, 255}, 1, "tinted");

    app.update();
    EXPECT_EQ(stats().material_uploads, 1u);
    app.world().resource_mut<Assets<TintMaterial>>()->get_mut(material)->tint[0] = 1.0f;
    app.update();
    EXPECT_EQ(stats().material_uploads, 2u);
}

// One picture changed in every way its texture can follow: new pixels in the same shape, a new
// size, mip levels made ahead or by the driver, mip levels dropped and taken up again. Drawn
// small, the sprite shows its mip levels; a level left out or a texture left in its old shape
// would show black or the old colour.
TEST_F(RenderGl, AnImageChangedInPlaceShowsItsNewPixelsAtEveryLevel) {
    ASSERT_TRUE(ready());
    const Handle<Image> t = target(16, 16, ImageFormat::Rgba8Srgb);
    camera_into(t, LinearColor::black());
    Image first = Image::filled(16, 16, {255, 0, 0, 255});
    first.sampler.mipmaps = true;
    const Handle<Image> picture = images().add(std::move(first));
    sprite(picture, {4, 4}, 0, 0, 0, LinearColor::white());
    struct Step {
        const char* name;
        uint32_t size;
        Rgba8 color;
        bool mips;
        bool levels_ahead;
    };
    const Step steps[] = {
        {"new, levels by the driver", 16, {255, 0, 0, 255}, true, false},
        {"new pixels, levels made ahead", 16, {0, 255, 0, 255}, true, true},
        {"new pixels, same shape", 16, {0, 0, 255, 255}, true, true},
        {"grown", 64, {255, 255, 0, 255}, true, true},
        {"shrunk, levels by the driver", 8, {0, 255, 255, 255}, true, false},
        {"mip levels dropped", 8, {255, 0, 255, 255}, false, false},
        {"mip levels taken up again", 8, {255, 255, 255, 255}, true, true},
    };
    for (const Step& step : steps) {
        if (step.size != 16 || step.color != Rgba8{255, 0, 0, 255}) {
            Image changed = Image::filled(step.size, step.size, step.color);
            changed.sampler.mipmaps = step.mips;
            if (step.levels_ahead) build_mips(changed);
            *images().get_mut(picture) = std::move(changed);
        }
        const CapturedImage shot = capture(RenderTarget::to_image(t));
        expect_near(at(shot, 8, 8), step.color, 1, step.name);
    }
}

// A camera leaves its clear out only where a mesh drawn without blending is sure to cover every
// pixel; elsewhere the last frame's picture must not show through.
TEST_F(RenderGl, AMeshReplacesTheClearOnlyWhereItDrawsEveryPixel) {
    ASSERT_TRUE(ready());
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    const Handle<Image> red = images().add(Image::filled(2, 2, {255, 0, 0, 255}));
    const Handle<Mesh> whole =
        app.world().resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(16, 16));
    const Handle<Mesh> narrow =
        app.world().resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(15, 16));
    const Rgba8 clear{srgb_byte(0.2f), srgb_byte(0.4f), srgb_byte(0.6f), 255};
    const Rgba8 tinted{srgb_byte(0.5f), 255, 255, 255};
    struct Case {
        const char* name;
        Handle<Mesh> mesh;
        float x;
        bool texture_ready;
        bool blends;
        Rgba8 corner;  // the pixel at the right edge
    };
    const Case cases[] = {
        {"over the whole view", whole, 0.0f, true, false, tinted},
        {"a column short", narrow, -0.5f, true, false, clear},
        {"waiting for its texture", whole, 0.0f, false, false, clear},
        {"blending over the clear",
         whole,
         0.0f,
         true,
         true,
         {srgb_byte(0.35f), srgb_byte(0.7f), srgb_byte(0.8f), 255}},
    };
    for (const Case& c : cases) {
        const Handle<Image> t = target(16, 16, ImageFormat::Rgba8Srgb);
        const Entity cam = camera_into(t, {0.2f, 0.4f, 0.6f, 1});
        // A picture the next frame must not keep.
        const Entity stale = sprite(red, {16, 16}, 0, 0, 0, {1, 1, 1, 1});
        capture(RenderTarget::to_image(t));
        app.world().despawn(stale);
        const Handle<Image> texture = c.texture_ready ? white : Handle<Image>{};
        Entity mesh;
        if (c.blends) {
            const auto m = app.world().resource_mut<Assets<BatchedTintMaterial>>()->add(
                {{{0.5f, 1, 1, 0.5f}, texture}});
            mesh = app.world()
                       .spawn(Mesh2d{c.mesh}, MeshMaterial2d<BatchedTintMaterial>{m},
                              Transform::from_xyz(c.x, 0, 0))
                       .id();
        } else {
            const auto m =
                app.world().resource_mut<Assets<TintMaterial>>()->add({{0.5f, 1, 1, 1}, texture});
            mesh = app.world()
                       .spawn(Mesh2d{c.mesh}, MeshMaterial2d<TintMaterial>{m},
                              Transform::from_xyz(c.x, 0, 0))
                       .id();
        }
        const CapturedImage shot = capture(RenderTarget::to_image(t));
        expect_near(at(shot, 15, 8), c.corner, 1, c.name);
        expect_near(at(shot, 0, 8), c.texture_ready ? c.blends ? c.corner : tinted : clear, 1,
                    c.name);
        app.world().despawn(mesh);
        app.world().despawn(cam);
    }
}

TEST_F(RenderGl, MeshesOfOneMaterialDrawInOneCallInTheirOrder) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    const Handle<Image> red = images().add(Image::filled(2, 2, {255, 60, 40, 255}));
    const Handle<Image> t = target(32, 32, ImageFormat::Rgba8Srgb);
    camera_into(t, LinearColor{0.1f, 0.1f, 0.2f, 1});
    auto& materials = world.resource_mut<Assets<BatchedTintMaterial>>().bypass();
    auto& meshes = world.resource_mut<Assets<Mesh>>().bypass();
    // Overlapping quads in depth order; a quad of another texture and a sprite between them
    // end a run, so four calls draw them: two quads, the red quad, the sprite, two quads.
    struct Quad {
        float x, y, z;
        Handle<Image> image;
        std::array<float, 4> tint;
    };
    const Quad quads[] = {{-6, -6, 1, white, {1, 0.2f, 0.2f, 0.8f}},
                          {-3, -2, 2, white, {0.2f, 1, 0.2f, 0.6f}},
                          {0, 0, 3, red, {1, 1, 1, 0.7f}},
                          {3, 2, 4, white, {0.2f, 0.2f, 1, 0.5f}},
                          {6, 6, 5, white, {1, 1, 0.2f, 0.9f}}};
    std::vector<Entity> spawned;
    for (const Quad& q : quads) {
        BatchedTintMaterial m;
        m.tint = q.tint;
        m.texture = q.image;
        spawned.push_back(world
                              .spawn(Mesh2d{meshes.add(Mesh::rectangle(12, 12))},
                                     MeshMaterial2d<BatchedTintMaterial>{materials.add(m)},
                                     Transform::from_xyz(q.x, q.y, q.z))
                              .id());
    }
    sprite(white, {10, 4}, 2, -4, 3.5f, {0.5f, 1, 1, 0.5f});
    const CapturedImage batched = capture(RenderTarget::to_image(t));
    EXPECT_EQ(stats().meshes, 5u);
    EXPECT_EQ(stats().draw_calls, 4u);
    // The picture is the one-mesh shaders' byte for byte, and a frame drawn in part after one
    // quad of a run moved is the whole frame's.
    world.resource_mut<RenderStats>()->batch_meshes = false;
    images().add(Image::filled(1, 1, {0, 0, 0, 255}));
    const CapturedImage one_by_one = capture(RenderTarget::to_image(t));
    EXPECT_EQ(stats().draw_calls, 6u);
    EXPECT_EQ(batched.rgba, one_by_one.rgba);
    world.resource_mut<RenderStats>()->batch_meshes = true;
    app.update();
    world.get_mut<Transform>(spawned[3])->translation.x = 5;
    const uint64_t partial = stats().partial_frames;
    const CapturedImage part = capture(RenderTarget::to_image(t));
    EXPECT_EQ(stats().partial_frames, partial + 1);
    images().add(Image::filled(1, 1, {0, 0, 0, 255}));
    const CapturedImage whole = capture(RenderTarget::to_image(t));
    EXPECT_EQ(part.rgba, whole.rgba);
    EXPECT_NE(part.rgba, batched.rgba);
}

TEST_F(RenderGl, WindowScreenshotsAreSavedAsPng) {
    ASSERT_TRUE(ready());
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    Camera camera;
    camera.clear_color = LinearColor{0.1f, 0.2f, 0.3f, 1};
    app.world().spawn(camera);
    sprite(white, {16, 16}, 0, 0, 0, {1, 0.5f, 0, 1});
    const auto path = std::filesystem::temp_directory_path() /
                      ("dunavrel_shot_" + std::to_string(::getpid()) + ".png");
    app.world().resource_mut<Screenshots>()->save_window(path.string());
    app.update();
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(path);
    const auto png = decode_png(bytes);
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->width, 64u);
    ASSERT_EQ(png->height, 48u);
    expect_near(png->pixel(2, 2), {srgb_byte(0.1f), srgb_byte(0.2f), srgb_byte(0.3f), 255}, 1,
                "background");
    expect_near(png->pixel(32, 24), {255, srgb_byte(0.5f), 0, 255}, 1, "sprite");
    // Each save is reported after the frame, the one that could not be written with its reason.
    {
        const auto& saved = app.world().resource<Screenshots>().saved;
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].path, path.string());
        EXPECT_TRUE(saved[0].ok);
    }
    const std::string nowhere = (path.parent_path() / "no-such-folder" / "x" / "shot.png").string();
    app.world().resource_mut<Screenshots>()->save_window(nowhere);
    app.update();
    {
        const auto& saved = app.world().resource<Screenshots>().saved;
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0].path, nowhere);
        EXPECT_FALSE(saved[0].ok);
        EXPECT_FALSE(saved[0].error.empty());
    }
    // The window's top row is the picture's top row.
    const Entity top = sprite(white, {64, 4}, 0, 22, 1, {0, 1, 0, 1});
    const CapturedImage shot = capture(RenderTarget::window());
    expect_near(at(shot, 10, 0), {0, 255, 0, 255}, 0, "top band");
    app.world().despawn(top);
}

TEST_F(RenderGl, BloomSpreadsBrightLightOnlyOnHdrCamerasWithIntensity) {
    ASSERT_TRUE(ready());
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    const Entity cam = app.world().spawn(Camera{}).id();
    sprite(white, {4, 4}, 0, 0, 0, {16, 16, 16, 1});
    const uint8_t plain = at(capture(RenderTarget::window()), 32 + 8, 24)[0];
    EXPECT_EQ(plain, 0);

    Bloom bloom;
    bloom.intensity = 0.3f;
    app.world().insert(cam, bloom);
    EXPECT_EQ(at(capture(RenderTarget::window()), 32 + 8, 24)[0], 0) << "no HDR, no bloom";
    app.world().insert(cam, Hdr{});
    const CapturedImage glow = capture(RenderTarget::window());
    EXPECT_GT(at(glow, 32 + 8, 24)[0], 10);
    EXPECT_GT(at(glow, 32 + 8, 24)[0], at(glow, 32 + 20, 24)[0]);

    app.world().get_mut<Bloom>(cam)->intensity = 0.0f;
    EXPECT_EQ(at(capture(RenderTarget::window()), 32 + 8, 24)[0], 0);
}

TEST_F(RenderGl, ResizedTargetsAreRecreatedAtTheirNewSize) {
    ASSERT_TRUE(ready());
    const Handle<Image> t = target(16, 8, ImageFormat::Rgba8Srgb);
    camera_into(t, {1, 1, 1, 1});
    app.update();
    const uint64_t created = stats().target_creations;
    app.update();
    EXPECT_EQ(stats().target_creations, created);
    images().get_mut(t)->resize(24, 12);
    const CapturedImage shot = capture(RenderTarget::to_image(t));
    EXPECT_EQ(stats().target_creations, created + 1);
    EXPECT_EQ(shot.width, 24u);
    EXPECT_EQ(shot.height, 12u);
    expect_near(at(shot, 23, 11), {255, 255, 255, 255}, 0, "cleared");
}

// A still picture is drawn once; any change to what it shows draws it again.
TEST_F(RenderGl, AFrameThatWouldDrawTheSamePictureIsNotDrawnAgain) {
    ASSERT_TRUE(ready());
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    const Handle<Image> t = target(16, 16, ImageFormat::Rgba8Srgb);
    camera_into(t, LinearColor::black());
    const Handle<Mesh> mesh =
        app.world().resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(16, 16));
    const Handle<TintMaterial> material =
        app.world().resource_mut<Assets<TintMaterial>>()->add({{1, 1, 1, 1}, white});
    // Off to the side, so that the window's sprite stays in view.
    app.world().spawn(Mesh2d{mesh}, MeshMaterial2d<TintMaterial>{material},
                      Transform::from_xyz(-24, 16, 0));
    const Entity cam = app.world().spawn(Camera{}).id();
    const Entity block = sprite(white, {16, 16}, 0, 0, 0, {1, 0.5f, 0, 1});
    app.update();
    app.update();
    ASSERT_EQ(stats().unchanged_frames, 1u);

    Handle<Image> spare;
    struct Case {
        const char* what;
        std::function<void()> change;
        // The desktop answers a new window size a frame later, with a drawable of that size.
        int frames = 1;
    };
    const std::vector<Case> cases = {
        {"a sprite's colour", [&] { app.world().get_mut<Sprite>(block)->color.g = 1.0f; }},
        {"a sprite moved", [&] { app.world().get_mut<Transform>(block)->translation.x = 3; }},
        {"a new sprite", [&] { sprite(white, {4, 4}, 9, 9, 1, {0, 1, 0, 1}); }},
        {"the camera moved", [&] { app.world().insert(cam, Transform::from_xyz(1, 0, 0)); }},
        {"the camera's clear colour",
         [&] { app.world().get_mut<Camera>(cam)->clear_color = LinearColor{0, 0, 1, 1}; }},
        {"bloom on the camera", [&] { app.world().insert(cam, Bloom{}); }},
        {"an image added", [&] { spare = images().add(Image::filled(2, 2, {9, 9, 9, 255})); }},
        {"an image changed", [&] { images().get_mut(spare)->set_pixel(0, 0, {0, 0, 0, 255}); }},
        {"a material changed",
         [&] { app.world().resource_mut<Assets<TintMaterial>>()->get_mut(material)->tint[1] = 0; }},
        {"a mesh changed",
         [&] { *app.world().resource_mut<Assets<Mesh>>()->get_mut(mesh) = Mesh::rectangle(8, 8); }},
        {"the window resized", [&] { app.world().resource_mut<window::Window>()->width = 80; }, 2},
        {"the desktop showed the window again",
         [&] {
             SDL_Event exposed{};
             exposed.type = SDL_WINDOWEVENT;
             exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
             exposed.window.windowID = SDL_GetWindowID(
                 app.world().resource<window::WindowPlatform>().sdl->native_window());
             SDL_PushEvent(&exposed);
         }},
        {"a screenshot asked for",
         [&] { app.world().resource_mut<Screenshots>()->capture(RenderTarget::window()); }},
    };
    const uint64_t redraws = stats().redraw_requests;
    for (const Case& c : cases) {
        const uint64_t before = stats().frames;
        c.change();
        for (int i = 0; i < c.frames; ++i) app.update();
        EXPECT_GE(stats().frames, before + 1) << c.what;
        EXPECT_LE(stats().frames, before + c.frames) << c.what;
        // On a busy machine the desktop may answer the window a frame late (a resize, an
        // expose), which rightly draws once more: the picture must settle within a few frames.
        uint64_t drawn = stats().frames;
        for (int late = 0; late < 4; ++late) {
            app.update();
            if (stats().frames == drawn) break;
            drawn = stats().frames;
        }
        // Then nothing; a frame that another window's going away had drawn again is left out.
        for (int attempt = 0;; ++attempt) {
            const uint64_t asked = stats().redraw_requests;
            const uint64_t unchanged = stats().unchanged_frames;
            drawn = stats().frames;
            app.update();
            if (stats().redraw_requests != asked && attempt < 3) continue;
            EXPECT_EQ(stats().frames, drawn) << c.what << ", then nothing";
            EXPECT_EQ(stats().unchanged_frames, unchanged + 1) << c.what << ", then nothing";
            break;
        }
    }
    // The desktop's showing the window again was counted (other windows may add to it).
    EXPECT_GT(stats().redraw_requests, redraws);
    // The frame that served the screenshot drew the picture the window shows.
    const auto& shots = app.world().resource<Screenshots>().captured;
    ASSERT_EQ(shots.size(), 1u);
    expect_near(at(shots[0], 40, 24), {255, 255, 0, 255}, 1, "the changed sprite");
}

TEST_F(RenderGl, AFrameDrawnInPartShowsWhatTheWholeFrameWould) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    // Three pages, so that batches of one, two and three pages draw.
    const Handle<Image> red = images().add(Image::filled(2, 2, {255, 40, 40, 255}));
    const Handle<Image> green = images().add(Image::filled(2, 2, {40, 255, 40, 200}));
    const Handle<Image> blue = images().add(Image::filled(2, 2, {40, 40, 255, 160}));
    // A picture drawn into an image and shown on the window through a tinted quad.
    const Handle<Image> picture = target(32, 32, ImageFormat::Rgba8Srgb);
    const Entity picture_camera = layer_camera_into(picture, LinearColor{0.1f, 0.1f, 0.1f, 1}, 2);
    const auto on = [&](Entity e, uint8_t layer) {
        world.insert(e, RenderLayers::layer(layer));
        return e;
    };
    const Entity inner = on(sprite(green, {10, 10}, -4, 3, 1, {1, 1, 1, 1}), 2);
    on(sprite(red, {12, 6}, 5, -6, 2, {1, 1, 1, 1}), 2);
    const Handle<Mesh> quad = world.resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(24, 24));
    const Handle<TintMaterial> tint =
        world.resource_mut<Assets<TintMaterial>>()->add({{1, 0.9f, 0.8f, 1}, picture});
    world.spawn(Mesh2d{quad}, MeshMaterial2d<TintMaterial>{tint}, Transform::from_xyz(-16, 4, 0));
    // The picture shown by window sprites too: mirrored both ways, and its lower right quarter
    // magnified; a change inside the picture draws each again where it shows the change.
    Sprite mirrored;
    mirrored.image = picture;
    mirrored.custom_size = Vec2{12, 12};
    mirrored.flip_x = mirrored.flip_y = true;
    world.spawn(mirrored, Transform::from_xyz(22, 16, 0.2f));
    Sprite quarter;
    quarter.image = picture;
    quarter.custom_size = Vec2{10, 10};
    quarter.rect = TexelRect{{16, 16}, {32, 32}};
    world.spawn(quarter, Transform::from_xyz(-26, -18, 0.2f));
    window_cameras();
    const Entity mover = sprite(red, {6, 6}, 10, 10, 1, {1, 1, 1, 1});
    const Entity gone = sprite(blue, {8, 4}, 14, -12, 3, {1, 1, 1, 1});
    sprite(green, {20, 3}, 8, 0, 2, {1, 1, 1, 1});
    sprite(blue, {5, 20}, 12, 2, 2, {1, 1, 1, 1});
    // A run of one depth and one page, overlapping one another.
    const Entity run_first = sprite(green, {9, 9}, -12, -8, 2.5f, {1, 1, 1, 1});
    sprite(green, {9, 9}, -8, -10, 2.5f, {0.5f, 1, 1, 1});
    const Entity run_last = sprite(green, {9, 9}, -4, -6, 2.5f, {1, 0.5f, 1, 1});
    const Entity top = on(sprite(blue, {8, 8}, -20, -14, 1, {1, 1, 1, 1}), 3);
    const Entity far_top = on(sprite(green, {4, 4}, 26, 18, 1, {1, 1, 1, 1}), 3);
    // Pages painted again in place, as a glyph atlas is: one drawn only into the picture, one
    // sampled by a small quad of the window.
    const Handle<Image> inside = images().add(Image::filled(2, 2, {200, 120, 40, 255}));
    on(sprite(inside, {5, 5}, 8, 8, 1.5f, {1, 1, 1, 1}), 2);
    const Handle<Image> decal = images().add(Image::filled(2, 2, {90, 200, 220, 255}));
    const Handle<TintMaterial> decal_tint =
        world.resource_mut<Assets<TintMaterial>>()->add({{1, 1, 1, 1}, decal});
    world.spawn(Mesh2d{world.resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(6, 6))},
                MeshMaterial2d<TintMaterial>{decal_tint}, Transform::from_xyz(20, -16, 0.5f));
    // A page still empty when its sprites are drawn, filled in place later, as a page read off
    // the drawing thread arrives.
    const Handle<Image> late = images().add(Image{});
    on(sprite(late, {7, 5}, -6, 12, 1.2f, {1, 1, 1, 1}), 2);
    sprite(late, {5, 9}, 18, 6, 1.2f, {1, 1, 1, 1});
    app.update();

    struct Case {
        const char* what;
        std::function<void()> change;
        // Targets whose picture is moved along with their camera, not drawn whole.
        uint64_t scrolled = 0;
    };
    const std::vector<Case> cases = {
        {"a sprite moved", [&] { world.get_mut<Transform>(mover)->translation.x = -2; }},
        {"a sprite's colour", [&] { world.get_mut<Sprite>(mover)->color.b = 0.2f; }},
        {"a sprite gone", [&] { world.despawn(gone); }},
        {"a new sprite between two others",
         [&] { sprite(blue, {7, 7}, 4, -4, 1.5f, {1, 0.5f, 1, 1}); }},
        {"in a run, the first sprite recoloured and the last gone",
         [&] {
             world.get_mut<Sprite>(run_first)->color.g = 0.3f;
             world.despawn(run_last);
         }},
        {"a cross of two sprites appearing over others",
         [&] {
             sprite(red, {30, 4}, 6, 2, 2.2f, {1, 1, 0.5f, 0.7f});
             sprite(blue, {4, 30}, 8, 0, 2.3f, {0.5f, 1, 1, 0.7f});
         }},
        {"twenty sprites appearing, more than the changes keep apart",
         [&] {
             for (int k = 0; k < 20; ++k)
                 sprite(k % 2 == 0 ? red : blue, {3, 3}, -28.0f + 3.0f * k, (k % 3 - 1) * 9.0f,
                        2.1f, {1, 1, 1, 0.8f});
         }},
        {"a sprite inside the picture on the quad",
         [&] { world.get_mut<Transform>(inner)->translation.y = -5; }},
        {"the quad's material",
         [&] {
             world.resource_mut<Assets<TintMaterial>>()->get_mut(tint)->tint = {0.6f, 1, 1, 1};
         }},
        {"the quad's mesh",
         [&] { *world.resource_mut<Assets<Mesh>>()->get_mut(quad) = Mesh::rectangle(20, 28); }},
        {"a page of both window cameras painted again",
         [&] { images().get_mut(blue)->set_pixel(1, 0, {250, 250, 40, 255}); }},
        {"a page drawn only into the picture painted again",
         [&] { images().get_mut(inside)->set_pixel(0, 1, {40, 40, 40, 120}); }},
        {"a texture of a window quad painted again",
         [&] { images().get_mut(decal)->set_pixel(0, 0, {255, 0, 128, 255}); }},
        {"an empty page filled in place",
         [&] { *images().get_mut(late) = Image::filled(2, 2, {230, 90, 200, 255}); }},
        {"a page grown, as an atlas grows",
         [&] {
             Image& page = *images().get_mut(green);
             page.resize(2, 4);
             for (uint32_t y = 2; y < 4; ++y)
                 for (uint32_t x = 0; x < 2; ++x) page.set_pixel(x, y, {40, 255, 40, 200});
         }},
        {"sprites of both window cameras, far apart",
         [&] {
             world.get_mut<Transform>(top)->translation.y = -10;
             world.get_mut<Transform>(far_top)->translation.x = 24;
             world.get_mut<Sprite>(mover)->color.r = 0.5f;
         }},
        {"the picture's camera moved",
         [&] { world.get_mut<Transform>(picture_camera)->translation.x = 3; }, 1},
        {"the picture's camera moved and a window sprite with it",
         [&] {
             world.get_mut<Transform>(picture_camera)->translation.y = -2;
             world.get_mut<Transform>(mover)->translation.y = 4;
         },
         1},
        {"the picture's camera zoomed",
         [&] { world.get_mut<OrthographicProjection>(picture_camera)->scale = 0.75f; }},
        // Three quarters of a unit a pixel from here on.
        {"the zoomed picture's camera moved by two pixels and a sprite in it",
         [&] {
             world.get_mut<Transform>(picture_camera)->translation.x += 1.5f;
             world.get_mut<Transform>(inner)->translation.x = 1;
         },
         1},
        {"the picture's camera moved up and left by whole pixels",
         [&] {
             Transform& t = *world.get_mut<Transform>(picture_camera);
             t.translation.x -= 3 * 0.75f;
             t.translation.y += 5 * 0.75f;
         },
         1},
        {"the picture's camera moved by part of a pixel",
         [&] { world.get_mut<Transform>(picture_camera)->translation.x += 0.3f; }},
        {"the picture's camera moved past all it showed",
         [&] { world.get_mut<Transform>(picture_camera)->translation.y -= 30; }},
        {"the picture's camera back",
         [&] { world.get_mut<Transform>(picture_camera)->translation.y += 30; }},
    };
    // The change drawn in part, then the same frame drawn whole, byte for byte alike.
    // Another window going away on the shared display may have the frame drawn whole, rightly:
    // then only the pictures are compared.
    const auto expect_part_as_whole = [&](const Case& c) {
        c.change();
        const uint64_t partial = stats().partial_frames;
        const uint64_t scrolled = stats().scrolled_targets;
        const uint64_t redraws = stats().redraw_requests;
        const CapturedImage part = capture(RenderTarget::window());
        const uint64_t after_part = stats().partial_frames;
        if (stats().redraw_requests == redraws) {
            EXPECT_EQ(after_part, partial + 1) << c.what << ": drawn in part";
            EXPECT_EQ(stats().scrolled_targets, scrolled + c.scrolled) << c.what << ": moved along";
        }
        // A new image draws the next frame whole, though it shows nothing new; the picture
        // taken through the store gets its sampler again, so that a kept picture sampled
        // otherwise than it asks shows.
        images().add(Image::filled(1, 1, {0, 0, 0, 255}));
        images().get_mut(picture);
        const CapturedImage whole = capture(RenderTarget::window());
        EXPECT_EQ(stats().partial_frames, after_part) << c.what << ": drawn whole";
        ASSERT_EQ(part.rgba.size(), whole.rgba.size()) << c.what;
        size_t differ = 0;
        for (size_t i = 0; i < part.rgba.size(); ++i) differ += part.rgba[i] != whole.rgba[i];
        EXPECT_EQ(differ, 0u) << c.what;
    };
    for (const Case& c : cases) expect_part_as_whole(c);

    // The picture's camera moving draws the picture whole, but the window only where the quad
    // shows it.
    const auto moved = presented_by([&](int k) {
        world.get_mut<Transform>(picture_camera)->translation.x = k == 0 ? 1.0f : -1.0f;
    });
    if (moved) {
        EXPECT_LT(*moved, 64u * 48u / 2) << "a moved camera's picture is shown where the quad is";
    }

    // With bloom on, the bloom and the camera drawing over it are put together as the frame is
    // presented, so the window is still drawn in part: below the bloomed camera, in it and
    // over it. An overlay camera that clears draws the window whole.
    std::vector<Entity> window_cameras;
    Entity over = Entity{};
    world.query<const Camera>().each([&](Entity e, const Camera& cam) {
        if (cam.order == 0) window_cameras.push_back(e);
        if (cam.order == 5) over = e;
    });
    ASSERT_EQ(window_cameras.size(), 1u);
    world.insert(window_cameras[0], Hdr{});
    Bloom strong;
    strong.intensity = 0.6f;
    strong.prefilter_threshold = 0.0f;
    world.insert(window_cameras[0], strong);
    Camera overlay = *world.get<Camera>(over);
    overlay.clear_color = std::nullopt;
    world.insert(over, overlay);
    world.insert(window_cameras[0], Transform{});
    world.insert(over, Transform{});
    app.update();
    const std::vector<Case> bloomed = {
        {"bloom: a sprite moved", [&] { world.get_mut<Transform>(mover)->translation.x = 6; }},
        {"bloom: a sprite inside the picture on the quad",
         [&] { world.get_mut<Transform>(inner)->translation.x = 2; }},
        {"bloom: a sprite over the bloomed camera",
         [&] { world.get_mut<Transform>(top)->translation.x = -6; }},
        {"bloom: the bloomed camera moved",
         [&] { world.get_mut<Transform>(window_cameras[0])->translation.x = 2; }},
        {"bloom: the camera over it moved",
         [&] { world.get_mut<Transform>(over)->translation.y = 3; }},
        {"bloom: a sprite moved into the window's corner",
         [&] { world.get_mut<Transform>(mover)->translation = {-30, -22, 1}; }},
    };
    for (const Case& c : bloomed) expect_part_as_whole(c);
    // A bloom with a threshold and taps further apart.
    strong.scale = {2.0f, 1.5f};
    strong.prefilter_threshold = 0.3f;
    strong.threshold_softness = 0.5f;
    world.insert(window_cameras[0], strong);
    app.update();
    expect_part_as_whole({"bloom with a threshold and wider taps: a sprite moved",
                          [&] { world.get_mut<Transform>(mover)->translation = {4, 12, 1}; }});
    overlay.clear_color = LinearColor{0, 0, 0, 0.5f};
    world.insert(over, overlay);
    app.update();
    const uint64_t partial = stats().partial_frames;
    world.get_mut<Transform>(mover)->translation.x = 2;
    const CapturedImage part = capture(RenderTarget::window());
    EXPECT_EQ(stats().partial_frames, partial) << "bloom under a clearing camera: drawn whole";
    images().add(Image::filled(1, 1, {0, 0, 0, 255}));
    const CapturedImage whole = capture(RenderTarget::window());
    EXPECT_EQ(part.rgba, whole.rgba) << "bloom under a clearing camera";
}

// A picture of the window's size drawn by a camera of its own and shown texel for pixel by an
// opaque window sprite, as a floor under the world is: a small change in the picture is shown
// again where it is, not over the whole sprite, and the window shows what drawing it whole would.
TEST_F(RenderGl, ASpriteShowingAChangedPictureIsDrawnAgainWhereItChanged) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> picture = target(64, 48, ImageFormat::Rgba8Srgb);
    images().get_mut(picture)->sampler = Sampler::nearest();
    layer_camera_into(picture, LinearColor{0.2f, 0.3f, 0.1f, 1}, 2);
    const Handle<Image> tile = images().add(Image::filled(2, 2, {220, 200, 60, 255}));
    const Entity inside = sprite(tile, {4, 4}, -20, 10, 1, {1, 1, 1, 1});
    world.insert(inside, RenderLayers::layer(2));
    Sprite floor;
    floor.image = picture;
    floor.custom_size = Vec2{64, 48};
    floor.opaque = true;
    world.spawn(floor, Transform::from_xyz(0, 0, -5));
    window_cameras();
    sprite(tile, {6, 6}, 18, -12, 1, {0.4f, 0.6f, 1, 1});
    app.update();
    app.update();
    const auto shown =
        presented_by([&](int) { world.get_mut<Transform>(inside)->translation.x += 1; });
    if (shown) {
        EXPECT_LT(*shown, 64u * 48u / 8) << "the change is shown where it is";
    }
    const uint64_t partial = stats().partial_frames;
    world.get_mut<Transform>(inside)->translation.y -= 2;
    const CapturedImage part = capture(RenderTarget::window());
    EXPECT_EQ(stats().partial_frames, partial + 1);
    images().add(Image::filled(1, 1, {0, 0, 0, 255}));
    const CapturedImage whole = capture(RenderTarget::window());
    EXPECT_EQ(part.rgba, whole.rgba);
}

// A camera that moves by whole pixels with a frame of opaque bars moving along with it, as a
// following view's letterbox does, keeps its bars where they stand and moves only the picture
// inside them: at every step the picture and the window show, byte for byte, what drawing them
// whole would, whether the frame is held (bars alone at the edges) or refused (something drawn
// over a bar, a bar changed, a move by part of a pixel), whatever moves under them.
TEST_F(RenderGl, APictureMovedAlongInsideItsBarsShowsWhatDrawingItWholeWould) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> red = images().add(Image::filled(2, 2, {255, 40, 40, 255}));
    const Handle<Image> glass = images().add(Image::filled(2, 2, {40, 200, 255, 150}));
    // An opaque page of four texels, tiled across the bars: a bar moved by a pixel shows.
    Image checker = Image::filled(2, 2, {200, 180, 60, 255});
    checker.set_pixel(1, 0, {30, 60, 90, 255});
    checker.set_pixel(0, 1, {90, 30, 140, 255});
    checker.sampler = Sampler::nearest();
    const Handle<Image> bar_page = images().add(checker);
    const Handle<Image> picture = target(48, 32, ImageFormat::Rgba16Float);
    const Entity picture_camera = layer_camera_into(picture, LinearColor{0.1f, 0.1f, 0.15f, 1}, 2);
    const auto in_picture = [&](Handle<Image> image, Vec2 size, float x, float y, float z) {
        const Entity e = sprite(image, size, x, y, z, {1, 1, 1, 1});
        world.insert(e, RenderLayers::layer(2));
        return e;
    };
    // The bars as (x0, x1, y0, y1) about the camera, reaching past the picture's edges: left
    // and right over the whole height, above and below between them.
    struct Bar {
        float x0, x1, y0, y1;
    };
    const Bar bars[] = {
        {-30, -20, -20, 20}, {20, 30, -20, 20}, {-20, 20, 11, 20}, {-20, 20, -20, -12}};
    std::vector<Entity> bar_sprites;
    for (const Bar& b : bars) {
        Sprite s;
        s.image = bar_page;
        s.tiled = true;
        s.custom_size = Vec2{b.x1 - b.x0, b.y1 - b.y0};
        bar_sprites.push_back(
            world.spawn(s, Transform::from_xyz(0, 0, 50), RenderLayers::layer(2)).id());
    }
    const auto follow = [&](float x, float y) {
        world.get_mut<Transform>(picture_camera)->translation = {x, y, 0};
        for (size_t i = 0; i < bar_sprites.size(); ++i) {
            const Bar& b = bars[i];
            world.get_mut<Transform>(bar_sprites[i])->translation = {x + (b.x0 + b.x1) / 2,
                                                                     y + (b.y0 + b.y1) / 2, 50};
        }
    };
    // The world: sprites that the bars cover in part, one that moves, one that blends.
    for (int k = 0; k < 9; ++k)
        in_picture(k % 2 == 0 ? red : glass, {7, 5}, -40.0f + 11.0f * k, (k % 3 - 1) * 13.0f,
                   1.0f + 0.1f * static_cast<float>(k));
    const Entity mover = in_picture(red, {6, 6}, 0, 0, 2);
    const Entity drifter = in_picture(glass, {6, 6}, 10, -5, 3);
    const Handle<Mesh> quad = world.resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(48, 32));
    const Handle<TintMaterial> tint =
        world.resource_mut<Assets<TintMaterial>>()->add({{1, 0.9f, 0.8f, 1}, picture});
    world.spawn(Mesh2d{quad}, MeshMaterial2d<TintMaterial>{tint}, Transform::from_xyz(-4, 2, 0));
    window_cameras();
    follow(0, 0);
    app.update();

    const auto shots = [&] {
        {
            auto s = world.resource_mut<Screenshots>();
            s->capture(RenderTarget::to_image(picture));
            s->capture(RenderTarget::window());
        }
        app.update();
        auto s = world.resource_mut<Screenshots>();
        EXPECT_EQ(s->captured.size(), 2u);
        std::vector<CapturedImage> out = std::move(s->captured);
        s->captured.clear();
        return out;
    };
    Entity over = Entity{};
    struct Step {
        const char* what;
        float x, y;  // where the camera goes
        std::function<void()> change;
        bool held;  // the bars stay where they stand, not moved or drawn again
    };
    const std::vector<Step> steps = {
        {"right", 3, 0, [] {}, true},
        {"down and left, a sprite moving under the top bar", -2, -4,
         [&] { world.get_mut<Transform>(mover)->translation = {-2, 12, 2}; }, true},
        {"up by more than a bar is tall", -2, 9,
         [&] { world.get_mut<Transform>(mover)->translation = {-28, 2, 2}; }, true},
        {"a sprite appearing over a bar", 1, 9,
         [&] { over = in_picture(glass, {5, 5}, -2, 25, 60); }, false},
        {"the sprite over the bar moving with it", 4, 7,
         [&] { world.get_mut<Transform>(over)->translation = {1, 23, 60}; }, false},
        {"the sprite over the bar gone", 6, 7, [&] { world.despawn(over); }, false},
        // Drawn again, it reaches the bands of the bars beside it.
        {"a bar recoloured", 6, 5,
         [&] { world.get_mut<Sprite>(bar_sprites[2])->color = {0.6f, 1, 1, 1}; }, false},
        {"by part of a pixel", 6.5f, 5, [] {}, false},
        {"back on the pixels, diagonally", 2, 2, [] {}, false},
        {"diagonally again", 5, -1,
         [&] { world.get_mut<Transform>(mover)->translation = {27, -17, 2}; }, true},
        // Where it was and where it is join into one box, whose pixels it blends over once.
        {"a blending sprite drifting by a pixel", 3, -2,
         [&] { world.get_mut<Transform>(drifter)->translation = {11, -4, 3}; }, true},
        // Two frames moved along in a row, as a following view moves: the second finds the
        // bars where the first left them.
        {"left, a frame after another move", -1, -1,
         [&] {
             follow(2, -1);
             app.update();
         },
         true},
        {"up, a frame after another move with a sprite under a bar", -1, 5,
         [&] {
             follow(-1, 2);
             world.get_mut<Transform>(mover)->translation = {-1, -18, 2};
             app.update();
         },
         true},
    };
    int held = 0;
    for (const Step& step : steps) {
        step.change();
        follow(step.x, step.y);
        const uint64_t framed = stats().framed_scrolls;
        const uint64_t partial = stats().partial_frames;
        const uint64_t redraws = stats().redraw_requests;
        const std::vector<CapturedImage> part = shots();
        if (stats().redraw_requests == redraws && stats().partial_frames == partial + 1) {
            EXPECT_EQ(stats().framed_scrolls, framed + (step.held ? 1 : 0)) << step.what;
            held += step.held ? 1 : 0;
        }
        // The same frame drawn whole: a new image draws the next frame whole.
        images().add(Image::filled(1, 1, {0, 0, 0, 255}));
        const std::vector<CapturedImage> whole = shots();
        ASSERT_EQ(part.size(), 2u);
        ASSERT_EQ(whole.size(), 2u);
        EXPECT_EQ(worst_difference(part[0], whole[0]), 0) << step.what << ": the picture";
        EXPECT_EQ(worst_difference(part[1], whole[1]), 0) << step.what << ": the window";
    }
    EXPECT_GE(held, 3) << "frames held";
}

// A picture drawn into an image and shown a texel on each pixel of a target of its format, as
// the arenas show their floor, is copied there instead of drawn: whole and in part, wherever on
// the pixel grid it lies, the target shows what drawing it would; off the grid, tinted or
// scaled it is drawn.
TEST_F(RenderGl, APictureShownATexelOnEachPixelIsCopiedAsDrawingItWould) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    Image floor_image = Image::target(16, 12, ImageFormat::Rgba16Float);
    floor_image.sampler = Sampler::nearest();
    const Handle<Image> picture = images().add(floor_image);
    Camera into;
    into.order = -2;
    into.target = RenderTarget::to_image(picture);
    into.clear_color = LinearColor{0.1f, 0.2f, 0.3f, 1};
    world.spawn(into, OrthographicProjection{}, RenderLayers::layer(2), Transform{});
    // Off centre, so that a copy turned over or moved along shows; one brighter than white.
    for (const Entity e : {sprite(white, {5, 3}, -3, 2, 0, {3, 0.5f, 0.2f, 0.6f}),
                           sprite(white, {4, 6}, 4, -2, 1, {0.2f, 0.9f, 0.4f, 1})})
        world.insert(e, RenderLayers::layer(2));
    const Handle<Image> scene = target(16, 12, ImageFormat::Rgba16Float);
    Camera shown;
    shown.order = -1;
    shown.target = RenderTarget::to_image(scene);
    shown.clear_color = LinearColor{0.6f, 0.1f, 0.1f, 1};
    world.spawn(shown, OrthographicProjection{}, Transform{});
    Sprite quad;
    quad.image = picture;
    quad.opaque = true;
    const Entity shown_picture = world.spawn(quad, Transform{}).id();
    const Entity mover = sprite(white, {3, 3}, 2, 2, 1, {0.1f, 0.3f, 1, 0.5f});

    struct Case {
        const char* what;
        Vec2 at;
        Vec2 size;
        float tint;
        bool copied;
    };
    const Case cases[] = {
        {"over the whole target", {0, 0}, {16, 12}, 1, true},
        {"moved by whole pixels", {3, -2}, {16, 12}, 1, true},
        {"off the pixel grid", {0.5f, 0}, {16, 12}, 1, false},
        {"tinted", {0, 0}, {16, 12}, 0.8f, false},
        {"scaled", {0, 0}, {8, 6}, 1, false},
    };
    float mover_x = 2;
    for (const Case& c : cases) {
        auto s = world.get_mut<Sprite>(shown_picture);
        s->custom_size = c.size;
        s->color = LinearColor{c.tint, c.tint, c.tint, 1};
        world.get_mut<Transform>(shown_picture)->translation = {c.at.x, c.at.y, 0};
        app.update();
        EXPECT_EQ(stats().copied_sprites, c.copied ? 1u : 0u) << c.what;
        // A sprite over the picture moved: the picture is shown again where it was and is.
        mover_x = -mover_x;
        world.get_mut<Transform>(mover)->translation.x = mover_x;
        const uint64_t partial = stats().partial_frames;
        const CapturedImage part = capture(RenderTarget::to_image(scene));
        EXPECT_EQ(stats().partial_frames, partial + 1) << c.what << ": drawn in part";
        EXPECT_EQ(stats().copied_sprites, c.copied ? 1u : 0u) << c.what << ", in part";
        world.resource_mut<RenderStats>()->copy_texels = false;
        const CapturedImage drawn = capture(RenderTarget::to_image(scene));
        world.resource_mut<RenderStats>()->copy_texels = true;
        EXPECT_EQ(stats().copied_sprites, 0u) << c.what;
        EXPECT_LE(worst_difference(part, drawn), 1) << c.what;
    }
}

TEST_F(RenderGl, FramesShownInPartKeepTheRestOfTheWindow) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> red = images().add(Image::filled(2, 2, {255, 40, 40, 255}));
    const Handle<Image> blue = images().add(Image::filled(2, 2, {40, 40, 255, 160}));
    window_cameras();
    const Entity mover = sprite(red, {6, 6}, 10, 10, 1, {1, 1, 1, 1});
    sprite(blue, {20, 8}, -12, -6, 0.5f, {1, 1, 1, 1});
    const Entity badge = sprite(blue, {5, 5}, -24, 16, 1, {1, 1, 1, 1});
    world.insert(badge, RenderLayers::layer(3));
    // Two bars across each other, 20 by 4 and 4 by 16.
    const Entity bars[2] = {sprite(red, {20, 4}, 16, -14, 1, {1, 1, 1, 1}),
                            sprite(red, {4, 16}, 16, -14, 1, {1, 1, 1, 1})};
    app.update();
    const bool in_part = world.resource<window::WindowPlatform>().sdl->presents_part();
    const std::shared_ptr<Renderer> renderer = world.resource<RendererState>().renderer;

    // Several frames in a row each change a little; the last is captured as drawn, then drawn
    // whole: the back buffer outside each frame's parts must still hold the frames before it.
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"the sprite moved left", [&] { world.get_mut<Transform>(mover)->translation.x = -20; }},
        {"the sprite recoloured", [&] { world.get_mut<Sprite>(mover)->color.g = 0.2f; }},
        {"the upper camera's sprite moved",
         [&] { world.get_mut<Transform>(badge)->translation.y = 8; }},
        {"the crossed bars recoloured",
         [&] {
             for (const Entity bar : bars) world.get_mut<Sprite>(bar)->color.b = 0.3f;
         }},
        {"both moved", [&] {
             world.get_mut<Transform>(mover)->translation.x = 18;
             world.get_mut<Transform>(badge)->translation.x = -10;
         }}};
    // Where the driver cannot show parts, every frame is shown whole.
    const uint64_t window_pixels = 64u * 48u;
    CapturedImage part;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const uint64_t shown = stats().presented_pixels;
        s.change();
        if (i + 1 < steps.size())
            app.update();
        else
            part = capture(RenderTarget::window());
        const uint64_t area = stats().presented_pixels - shown;
        if (!in_part) {
            EXPECT_EQ(area, window_pixels) << s.what;
            continue;
        }
        const auto part_shown = renderer->presented_part();
        ASSERT_TRUE(part_shown.has_value()) << s.what << ": copied, not swapped";
        if (i == 0) {
            // The frame before was swapped, which leaves the back buffer undefined.
            EXPECT_EQ(area, window_pixels) << s.what << ": the first copy is whole";
            continue;
        }
        EXPECT_GT(area, 0u) << s.what;
        EXPECT_LT(area, window_pixels / 3) << s.what << ": only around the changes";
        // Changes across each other are shown over their cross, not the box round it.
        if (i == 3) {
            EXPECT_LT(area, 20u * 16u) << s.what;
        }
        for (const Renderer::PixelRect& r : *part_shown) {
            EXPECT_FALSE(r.empty()) << s.what;
            EXPECT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= 64 && r.y1 <= 48) << s.what;
        }
    }
    images().add(Image::filled(1, 1, {0, 0, 0, 255}));
    const uint64_t shown = stats().presented_pixels;
    const CapturedImage whole = capture(RenderTarget::window());
    EXPECT_EQ(stats().presented_pixels, shown + window_pixels) << "drawn whole";
    EXPECT_FALSE(renderer->presented_part().has_value()) << "a frame drawn whole is swapped";
    EXPECT_EQ(part.rgba, whole.rgba);
}

TEST_F(RenderGl, BloomAddedAtPresentShowsWhatBloomAddedIntoTheWindowWould) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> bright = images().add(Image::filled(2, 2, {255, 230, 120, 255}));
    const Handle<Image> veil = images().add(Image::filled(2, 2, {40, 120, 255, 140}));
    Camera below;
    below.clear_color = LinearColor{0.02f, 0.03f, 0.05f, 1};
    Bloom bloom;
    bloom.intensity = 0.5f;
    bloom.prefilter_threshold = 0.2f;
    const Entity lit = world.spawn(below, OrthographicProjection{}, Hdr{}, bloom).id();
    camera_over();
    sprite(bright, {10, 8}, -6, 2, 1, {1, 1, 1, 1});
    const Entity pane = sprite(veil, {30, 12}, 4, -4, 1, {1, 1, 1, 1});
    world.insert(pane, RenderLayers::layer(3));
    // A second pane beside the first, over some of its rows: the picture is presented in runs
    // of rows and columns around both.
    const Entity side = sprite(veil, {8, 14}, -20, 0, 1, {1, 1, 1, 1});
    world.insert(side, RenderLayers::layer(3));
    const CapturedImage at_present = capture(RenderTarget::window());
    // A material that does not blend, drawn by the camera over the bloom far out of view, makes
    // the renderer add the bloom into the window before that camera draws, as it is drawn.
    const Handle<Mesh> quad = world.resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(4, 4));
    const Handle<TintMaterial> tint =
        world.resource_mut<Assets<TintMaterial>>()->add({{1, 1, 1, 1}, bright});
    world.spawn(Mesh2d{quad}, MeshMaterial2d<TintMaterial>{tint}, Transform::from_xyz(500, 500, 0),
                RenderLayers::layer(3));
    const CapturedImage into_window = capture(RenderTarget::window());
    // The half-float rounding of the sum may move a byte by one.
    EXPECT_LE(worst_difference(at_present, into_window), 1);
    // And the bloom shows: without it the picture is darker around the bright sprite.
    world.get_mut<Bloom>(lit)->intensity = 0.0f;
    const CapturedImage plain = capture(RenderTarget::window());
    int gain = 0;
    for (size_t i = 0; i < plain.rgba.size(); ++i)
        gain = std::max(gain, at_present.rgba[i] - plain.rgba[i]);
    EXPECT_GT(gain, 8);
}

TEST_F(RenderGl, ANewBloomIsPresentedWhereItShowsAndTheWindowStaysWithinAByteOfIt) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    Camera below;
    below.clear_color = LinearColor{0.02f, 0.03f, 0.05f, 1};
    Bloom bloom;
    bloom.intensity = 0.05f;
    bloom.prefilter_threshold = 0.95f;
    bloom.threshold_softness = 0.35f;
    bloom.composite = BloomComposite::Additive;
    world.spawn(below, OrthographicProjection{}, Hdr{}, bloom);
    camera_over();
    // A steady glow on the left, and a small spark that flies about the right-hand corner.
    sprite(white, {6, 6}, -20, 4, 0, {3, 2.4f, 1.5f, 1});
    const Entity spark = sprite(white, {1, 1}, 24, -16, 1, {1, 1, 1, 1});
    const uint64_t window_pixels = 64u * 48u;
    window::SdlPlatform& sdl = *world.resource<window::WindowPlatform>().sdl;
    const auto shown = [&] {
        sdl.show_queued();
        return shown_window(64, 48);
    };
    // A faint spark, whose glow far off is a sliver of a byte, and a hot one, whose glow shows
    // well around it.
    for (const float heat : {1.15f, 4.0f}) {
        world.get_mut<Sprite>(spark)->color = {heat, 0.8f * heat, 0.5f * heat, 1};
        world.get_mut<Sprite>(spark)->custom_size = heat < 2.0f ? Vec2{1, 1} : Vec2{6, 6};
        images().add(Image::filled(1, 1, {0, 0, 0, 255}));
        app.update();
        const bool in_part = world.resource<window::WindowPlatform>().sdl->presents_part();
        uint64_t most = 0;
        bool redrawn = false;
        // The first moves show the whole window: the bloom the first frame goes without, after
        // a frame swapped whole, then while nothing of the bloom shown is known.
        for (int step = 0; step < 10; ++step) {
            const uint64_t before = stats().presented_pixels;
            const uint64_t redraws = stats().redraw_requests;
            world.get_mut<Transform>(spark)->translation =
                Vec3{12.0f + static_cast<float>(step % 4) * 5.0f,
                     -12.0f - static_cast<float>(step % 3) * 5.0f, 1};
            app.update();
            redrawn = redrawn || stats().redraw_requests != redraws;
            if (step >= 3) most = std::max(most, stats().presented_pixels - before);
        }
        if (!in_part || redrawn) continue;
        // The spark's changes and where its glow shows are presented, the rest keeps its
        // pixels: the faint spark's glow is presented around it, the hot one's shows over most
        // of this small window and is presented there, and the window stays within a byte of
        // the frame drawn whole.
        if (heat < 2.0f) {
            EXPECT_LT(most, window_pixels / 2) << "presented around the spark";
        } else {
            EXPECT_GT(most, window_pixels / 2) << "presented where the glow shows";
        }
        const CapturedImage part = shown();
        EXPECT_LE(worst_difference(part, capture(RenderTarget::window())), 1) << heat;
    }
}

TEST_F(RenderGl, AFrameLeftToTheDriverIsShownAsDrawnAtTheStartOfTheNextFrame) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    window::SdlPlatform& sdl = *world.resource<window::WindowPlatform>().sdl;
    ASSERT_TRUE(sdl.self_paced());
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    Camera below;
    below.clear_color = LinearColor{0.02f, 0.03f, 0.05f, 1};
    world.spawn(below, OrthographicProjection{}, Hdr{});
    camera_over();
    sprite(white, {10, 8}, -20, 4, 0, {0.8f, 0.4f, 0.1f, 1});
    const Entity moving = sprite(white, {6, 6}, 0, 0, 1, {0.1f, 0.9f, 0.3f, 1});
    // Each frame is drawn and left to the driver; the window still shows the one before until
    // the next frame starts, then exactly what was drawn, whether swapped whole or copied out
    // in part.
    SDL_Window* window = sdl.native_window();
    if (on_display(window, 64, 48).rgba.empty()) GTEST_SKIP() << "the display cannot be read";
    int queued = 0;
    for (int step = 0; step < 8; ++step) {
        world.get_mut<Transform>(moving)->translation =
            Vec3{-24.0f + static_cast<float>(step) * 6.0f, static_cast<float>(step % 3) * 5.0f, 1};
        const CapturedImage drawn = capture(RenderTarget::window());
        if (!sdl.has_queued()) continue;
        ++queued;
        EXPECT_GT(worst_difference(on_display(window, 64, 48), drawn), 8)
            << step << ": not shown yet";
        sdl.show_queued();
        EXPECT_FALSE(sdl.has_queued());
        EXPECT_LE(worst_difference(on_display(window, 64, 48), drawn), 1) << step;
    }
    EXPECT_GE(queued, 6);
    // The last frame drawn is shown by the loop after it, which draws nothing new.
    world.get_mut<Transform>(moving)->translation = Vec3{20, -10, 1};
    const CapturedImage last = capture(RenderTarget::window());
    app.update();
    EXPECT_FALSE(sdl.has_queued());
    EXPECT_LE(worst_difference(on_display(window, 64, 48), last), 1);
}

TEST_F(RenderGl, TheFourTapTentBloomsAsTheNineTapOne) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    Bloom bloom;
    bloom.intensity = 0.6f;
    bloom.prefilter_threshold = 0.3f;
    const Entity cam = world.spawn(Camera{}, OrthographicProjection{}, Hdr{}, bloom).id();
    // Bright spots of a few sizes, one at the window's edge, so that the tent is checked on
    // odd mip sizes and where it is clamped.
    sprite(white, {3, 3}, -20, 10, 0, {9, 6, 3, 1});
    sprite(white, {9, 5}, 12, -6, 0, {2, 4, 8, 1});
    sprite(white, {6, 6}, -32, -24, 0, {7, 7, 7, 1});
    // Taps one texel apart take the four-tap form; a scale a hair off one the nine taps.
    const CapturedImage four = capture(RenderTarget::window());
    world.get_mut<Bloom>(cam)->scale = Vec2{1.0f, 1.000001f};
    const CapturedImage nine = capture(RenderTarget::window());
    EXPECT_LE(worst_difference(four, nine), 1);
    // The bloom shows, wide of the spots.
    world.get_mut<Bloom>(cam)->intensity = 0.0f;
    const CapturedImage plain = capture(RenderTarget::window());
    EXPECT_GT(at(four, 32 - 20 + 6, 24 - 10)[0], at(plain, 32 - 20 + 6, 24 - 10)[0] + 4);
}

TEST_F(RenderGl, ABloomWorkedOutInPartIsTheWholeBloomOfThePicture) {
    ASSERT_TRUE(ready());
    // A picture with bright spots, one of them at its corner, and the same picture with a
    // rectangle of it changed: the bloom worked out from the change alone, over the chain's
    // kept finest level, is the one worked out whole from the new picture.
    constexpr uint32_t W = 160;
    constexpr uint32_t H = 90;
    using Rect = BloomTexels;
    const auto paint = [](std::vector<float>& rgba, const Rect& r, float level) {
        for (uint32_t y = r.y0; y < r.y1; ++y)
            for (uint32_t x = r.x0; x < r.x1; ++x)
                for (uint32_t c = 0; c < 3; ++c)
                    rgba[(size_t{y} * W + x) * 4 + c] = level * (1.0f + 0.3f * c);
    };
    std::vector<float> first(size_t{W} * H * 4, 0.05f);
    paint(first, {0, 0, 3, 3}, 4.0f);
    paint(first, {60, 30, 66, 34}, 6.0f);
    paint(first, {150, 70, 152, 80}, 3.0f);
    GpuTexture picture;
    picture.ensure_target(W, H, ImageFormat::Rgba16Float, Sampler::linear());
    const auto upload = [&](const std::vector<float>& rgba) {
        glBindTexture(GL_TEXTURE_2D, picture.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, W, H, GL_RGBA, GL_FLOAT, rgba.data());
    };
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    Bloom bloom;
    bloom.intensity = 0.5f;
    bloom.prefilter_threshold = 0.3f;
    BloomPass kept;
    BloomPass whole;
    ASSERT_TRUE(kept.init(vao) && whole.init(vao));
    const auto read = [](const BloomPass& pass) {
        const BloomResult* r = pass.result();
        std::vector<float> rgb(r == nullptr ? 0 : size_t{r->width()} * r->height() * 3);
        EXPECT_TRUE(pass.read_result(rgb));
        return rgb;
    };
    const auto worst = [](const std::vector<float>& a, const std::vector<float>& b) {
        float most = a.size() == b.size() ? 0.0f : INFINITY;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            most = std::max(most, std::abs(a[i] - b[i]) / std::max(1.0f, std::abs(b[i])));
        return most;
    };
    struct Case {
        const char* what;
        std::vector<Rect> changed;
    };
    const std::vector<Case> cases = {
        {"the top-left corner", {{0, 0, 5, 4}}},
        {"the bottom-right corner", {{151, 83, 160, 90}}},
        {"a strip along the right edge", {{157, 10, 160, 60}}},
        {"a strip along the top edge", {{40, 0, 120, 2}}},
        {"one pixel in the middle", {{80, 45, 81, 46}}},
        {"a spot removed and one lit far from it", {{58, 28, 68, 36}, {10, 70, 16, 76}}},
        {"the whole picture", {{0, 0, W, H}}},
    };
    for (const Case& c : cases) {
        upload(first);
        ASSERT_TRUE(kept.run(picture, bloom));
        const std::vector<float> before = read(kept);
        std::vector<float> next = first;
        for (const Rect& r : c.changed)
            paint(next, r, next[(size_t{r.y0} * W + r.x0) * 4] > 1.0f ? 0.05f : 5.0f);
        upload(next);
        ASSERT_TRUE(kept.run(picture, bloom, c.changed));
        ASSERT_TRUE(whole.run(picture, bloom));
        const std::vector<float> made = read(kept);
        // Half floats round each level to about a thousandth.
        EXPECT_LE(worst(made, read(whole)), 2e-3f) << c.what;
        EXPECT_GT(worst(made, before), 1e-2f) << c.what << ": the change shows";
    }
    // A change left out of the rectangles is not seen: the rest of the finest level is kept.
    upload(first);
    ASSERT_TRUE(kept.run(picture, bloom));
    const std::vector<float> before = read(kept);
    std::vector<float> next = first;
    paint(next, {100, 40, 106, 46}, 6.0f);
    upload(next);
    ASSERT_TRUE(kept.run(picture, bloom, std::vector<Rect>{{0, 80, 4, 90}}));
    EXPECT_LE(worst(read(kept), before), 2e-3f);
    // Another size, or a bloom that takes its light otherwise, is worked out whole.
    bloom.prefilter_threshold = 0.6f;
    ASSERT_TRUE(kept.run(picture, bloom, std::vector<Rect>{}));
    ASSERT_TRUE(whole.run(picture, bloom));
    EXPECT_LE(worst(read(kept), read(whole)), 2e-3f);
    picture.release();
    glDeleteVertexArrays(1, &vao);
}

// A half-float picture for the bloom chain: a dim floor with bright spots, one at its corner, a
// thin one at its right edge; `spot` lights another and `upload` puts the picture in `texture`.
struct SpottedPicture {
    uint32_t width;
    uint32_t height;
    std::vector<float> rgba;
    GpuTexture texture;
    SpottedPicture(uint32_t w, uint32_t h) : width(w), height(h), rgba(size_t{w} * h * 4, 0.04f) {
        spot(0, 0, 5, 4, 5.0f);
        spot(w / 3, h / 2, 9, 7, 8.0f);
        spot(w - 3, h - 12, 3, 12, 3.0f);
        texture.ensure_target(w, h, ImageFormat::Rgba16Float, Sampler::linear());
        upload();
    }
    ~SpottedPicture() { texture.release(); }
    SpottedPicture(const SpottedPicture&) = delete;
    SpottedPicture& operator=(const SpottedPicture&) = delete;
    void spot(uint32_t x0, uint32_t y0, uint32_t w, uint32_t h, float level) {
        for (uint32_t y = y0; y < std::min(y0 + h, height); ++y)
            for (uint32_t x = x0; x < std::min(x0 + w, width); ++x)
                for (uint32_t k = 0; k < 3; ++k)
                    rgba[(size_t{y} * width + x) * 4 + k] = level * (1.0f + 0.4f * k);
    }
    void upload() const {
        glBindTexture(GL_TEXTURE_2D, texture.texture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(width),
                        static_cast<GLsizei>(height), GL_RGBA, GL_FLOAT, rgba.data());
    }
};

// The game's bloom: faint, added, lit only by what is brighter than white.
Bloom faint_added_bloom() {
    Bloom bloom;
    bloom.intensity = 0.07f;
    bloom.low_frequency_boost = 0.6f;
    bloom.prefilter_threshold = 0.95f;
    bloom.threshold_softness = 0.35f;
    bloom.composite = BloomComposite::Additive;
    return bloom;
}

TEST_F(RenderGl, TheChainsCoarseLevelsWorkedOutOnTheCpuBloomAsDrawnOnes) {
    ASSERT_TRUE(ready());
    // Taps one texel apart work the chain's small levels out on the CPU; a scale a hair off one
    // draws every level. Pictures whose chains are worked out from their finest level, from the
    // second (the finest level then reads the sum softened, in one tap) and from the third (the
    // game's window: the second reads it so), with odd level sizes among them.
    struct Case {
        uint32_t width;
        uint32_t height;
    };
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    for (const Case& c : {Case{160, 90}, Case{640, 360}, Case{1440, 810}, Case{1000, 700},
                          Case{333, 97}, Case{164, 48}}) {
        const SpottedPicture picture(c.width, c.height);
        Bloom bloom = faint_added_bloom();
        const auto bloomed = [&](Vec2 scale) {
            BloomPass pass;
            EXPECT_TRUE(pass.init(vao));
            bloom.scale = scale;
            EXPECT_TRUE(pass.run(picture.texture, bloom));
            const BloomResult* r = pass.result();
            std::vector<float> rgb(r == nullptr ? 0 : size_t{r->width()} * r->height() * 3);
            EXPECT_TRUE(pass.read_result(rgb));
            return rgb;
        };
        const std::vector<float> worked = bloomed({1.0f, 1.0f});
        const std::vector<float> drawn = bloomed({1.0f, 1.000001f});
        ASSERT_EQ(worked.size(), drawn.size());
        float most = 0;
        float worst = 0;
        for (size_t i = 0; i < worked.size(); ++i) {
            most = std::max(most, drawn[i]);
            // Half floats round each drawn level to about a thousandth of itself, and the drawn
            // chain adds up as many of them.
            worst = std::max(worst, std::abs(worked[i] - drawn[i]) / (drawn[i] + 1e-4f));
        }
        EXPECT_GT(most, 0.05f) << c.width << "x" << c.height << ": the bloom shows";
        EXPECT_LE(worst, 6e-3f) << c.width << "x" << c.height;
    }
    glDeleteVertexArrays(1, &vao);
}

TEST_F(RenderGl, AChainWithATextureForEachLevelBloomsAsOneInASingleTexture) {
    ASSERT_TRUE(ready());
    // The same pictures through a chain whose levels lie in one texture and through one with a
    // texture for each: whole, with its coarse levels worked out on the CPU or drawn, and again
    // after a change drawn in part.
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    struct Case {
        uint32_t width;
        uint32_t height;
        Vec2 scale;
    };
    for (const Case& c :
         {Case{160, 90, {1.0f, 1.0f}}, Case{1440, 810, {1.0f, 1.0f}}, Case{333, 97, {1.0f, 1.0f}},
          Case{640, 360, {1.0f, 1.000001f}}, Case{1440, 810, {1.5f, 1.5f}}}) {
        SpottedPicture picture(c.width, c.height);
        Bloom bloom = faint_added_bloom();
        bloom.scale = c.scale;
        BloomPass one;
        BloomPass each;
        ASSERT_TRUE(one.init(vao, BloomLayout::OneTexture) &&
                    each.init(vao, BloomLayout::TexturePerLevel));
        const auto read = [](const BloomPass& pass) {
            const BloomResult* r = pass.result();
            std::vector<float> rgb(r == nullptr ? 0 : size_t{r->width()} * r->height() * 3);
            EXPECT_TRUE(pass.read_result(rgb));
            return rgb;
        };
        const auto compare = [&](const char* what) {
            const std::vector<float> a = read(one);
            const std::vector<float> b = read(each);
            ASSERT_EQ(a.size(), b.size());
            float most = 0;
            float worst = 0;
            for (size_t i = 0; i < a.size(); ++i) {
                most = std::max(most, b[i]);
                worst = std::max(worst, std::abs(a[i] - b[i]) / (b[i] + 1e-4f));
            }
            EXPECT_GT(most, 0.05f) << c.width << "x" << c.height << " " << what;
            // The filter's weights fall a little differently in a larger texture: within the
            // half floats' rounding of a few levels.
            EXPECT_LE(worst, 4e-3f) << c.width << "x" << c.height << " " << what;
        };
        ASSERT_TRUE(one.run(picture.texture, bloom) && each.run(picture.texture, bloom));
        compare("whole");
        // Added over a picture, read pixel by pixel by the shaders: a texture of the result's own
        // is read without the clamp to the result's edges that the one texture needs, and adds
        // the same light up to the picture's edges and corners.
        const auto added = [&](BloomPass& pass) {
            GpuTexture target;
            target.ensure_target(c.width, c.height, ImageFormat::Rgba16Float, Sampler::linear());
            glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            pass.apply(picture.texture, target.fbo, bloom);
            std::vector<float> rgba(size_t{c.width} * c.height * 4);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, target.fbo);
            glReadPixels(0, 0, static_cast<GLsizei>(c.width), static_cast<GLsizei>(c.height),
                         GL_RGBA, GL_FLOAT, rgba.data());
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            target.release();
            return rgba;
        };
        const std::vector<float> one_added = added(one);
        const std::vector<float> each_added = added(each);
        float worst_added = 0;
        for (size_t i = 0; i < one_added.size(); ++i)
            worst_added = std::max(
                worst_added, std::abs(one_added[i] - each_added[i]) / (each_added[i] + 1e-4f));
        EXPECT_LE(worst_added, 4e-3f) << c.width << "x" << c.height << " added";
        picture.spot(c.width / 2, c.height / 4, 6, 6, 9.0f);
        picture.upload();
        const std::vector<BloomTexels> changed{
            {c.width / 2, c.height / 4, c.width / 2 + 6, c.height / 4 + 6}};
        ASSERT_TRUE(one.run(picture.texture, bloom, changed) &&
                    each.run(picture.texture, bloom, changed));
        compare("after a change drawn in part");
    }
    glDeleteVertexArrays(1, &vao);
}

TEST_F(RenderGl, AWindowPictureWorkedOutAsItIsPresentedShowsWhatDrawingItWould) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    const Handle<Image> veil = images().add(Image::filled(2, 2, {40, 120, 255, 140}));
    // A scene drawn into an image, a blooming window camera whose one mesh over the window
    // samples it, and a camera over that drawing a pane.
    const Handle<Image> scene = scene_below({0.05f, 0.04f, 0.1f, 1});
    const Entity spot = sprite(white, {6, 4}, -10, 6, 0, {4, 3, 2, 1});
    world.insert(spot, RenderLayers::layer(2));
    Bloom bloom;
    bloom.intensity = 0.4f;
    bloom.prefilter_threshold = 0.5f;
    world.spawn(Camera{}, OrthographicProjection{}, Hdr{}, bloom, RenderLayers::layer(1));
    Camera above;
    above.order = 5;
    above.clear_color = std::nullopt;
    world.spawn(above, OrthographicProjection{}, RenderLayers::layer(3));
    const Entity pane = sprite(veil, {30, 12}, 4, -4, 1, {1, 1, 1, 1});
    world.insert(pane, RenderLayers::layer(3));
    const Handle<Mesh> quad = world.resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(64, 48));
    const std::array<float, 4> tint{0.9f, 1.0f, 0.8f, 1.0f};
    const auto worked = world.resource_mut<Assets<WindowTintMaterial>>()->add({{tint, scene}});
    const auto drawn = world.resource_mut<Assets<TintMaterial>>()->add({tint, scene});
    const Entity mesh = world
                            .spawn(Mesh2d{quad}, MeshMaterial2d<WindowTintMaterial>{worked},
                                   Transform::from_xyz(0, 0, 0), RenderLayers::layer(1))
                            .id();
    // Each change is shown as the renderer chooses (worked out when much of the window
    // changes), then with the material that can only be drawn; the mesh then goes back to the
    // first material, and a frame settles that.
    struct Step {
        const char* name;
        std::function<void()> change;
        bool worked_out;
        bool blooms;  // the bloom is worked out again
    };
    // Each step follows a frame worked out, after which the window buffer does not hold the
    // picture: small changes are worked out too, rather than drawing the buffer whole again.
    // What changes only over the bloomed picture keeps its bloom.
    const std::vector<Step> steps = {
        {"the first frame", [] {}, true, true},
        {"the bright spot moved a little",
         [&] { world.get_mut<Transform>(spot)->translation.x = -7; }, true, true},
        {"the pane moved", [&] { world.get_mut<Transform>(pane)->translation.y = -2; }, true,
         false},
        {"the tint changed",
         [&] {
             world.resource_mut<Assets<WindowTintMaterial>>()->get_mut(worked)->tint = {1.0f, 0.7f,
                                                                                        0.9f, 1.0f};
         },
         true, true},
        {"the bright spot moved back", [&] { world.get_mut<Transform>(spot)->translation.x = -10; },
         true, true},
    };
    world.resource_mut<RenderStats>()->time_passes = true;
    const auto bloom_runs = [&] {
        for (const PassTime& pass : stats().passes)
            if (pass.name == "bloom") return pass.runs;
        return uint64_t{0};
    };
    CapturedImage last;
    for (const Step& step : steps) {
        step.change();
        const uint64_t before = stats().worked_out_frames;
        const uint64_t blooms = bloom_runs();
        const CapturedImage shown = capture(RenderTarget::window());
        last = shown;
        EXPECT_EQ(stats().worked_out_frames, before + (step.worked_out ? 1 : 0)) << step.name;
        EXPECT_EQ(bloom_runs(), blooms + (step.blooms ? 1 : 0)) << step.name;
        world.remove<MeshMaterial2d<WindowTintMaterial>>(mesh);
        world.resource_mut<Assets<TintMaterial>>()->get_mut(drawn)->tint =
            world.resource<Assets<WindowTintMaterial>>().get(worked)->tint;
        world.insert(mesh, MeshMaterial2d<TintMaterial>{drawn});
        const uint64_t drawing = stats().worked_out_frames;
        const CapturedImage into_window = capture(RenderTarget::window());
        EXPECT_EQ(stats().worked_out_frames, drawing) << step.name;
        // The window buffer's half floats and the bloom's reading of them may move a byte by one.
        EXPECT_LE(worst_difference(shown, into_window), 1) << step.name;
        world.remove<MeshMaterial2d<TintMaterial>>(mesh);
        world.insert(mesh, MeshMaterial2d<WindowTintMaterial>{worked});
        capture(RenderTarget::window());
    }
    // A second mesh under the window camera keeps the picture from being worked out: the buffer
    // is drawn whole and holds the picture again, and a small change after that (the mesh gone)
    // is drawn into it within the change.
    const Handle<Mesh> patch = world.resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(4, 4));
    const Entity extra = world
                             .spawn(Mesh2d{patch}, MeshMaterial2d<TintMaterial>{drawn},
                                    Transform::from_xyz(20, 15, 1), RenderLayers::layer(1))
                             .id();
    capture(RenderTarget::window());
    world.despawn(extra);
    const uint64_t before = stats().worked_out_frames;
    const uint64_t partial = stats().partial_frames;
    const uint64_t redraws = stats().redraw_requests;
    const CapturedImage again = capture(RenderTarget::window());
    EXPECT_EQ(stats().worked_out_frames, before) << "a small change into the buffer";
    if (stats().redraw_requests == redraws) {
        EXPECT_EQ(stats().partial_frames, partial + 1) << "drawn in part";
    }
    EXPECT_LE(worst_difference(again, last), 1);
}

TEST_F(RenderGl, APictureWorkedOutFromItsTermsShowsWhatTheWholeFunctionWould) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    const Handle<Image> veil = images().add(Image::filled(2, 2, {40, 120, 255, 140}));
    // A scene with a bright spot, a blooming window camera whose one mesh samples it, and a
    // pane over that: the terms are presented with and without the overlay.
    const Handle<Image> scene = scene_below({0.3f, 0.2f, 0.25f, 1});
    const Entity spot = sprite(white, {6, 4}, -10, 6, 0, {0.4f, 0.3f, 0.2f, 1});
    world.insert(spot, RenderLayers::layer(2));
    const Entity stripe = sprite(white, {2, 40}, 12, 0, 0, {0.1f, 0.8f, 0.4f, 1});
    world.insert(stripe, RenderLayers::layer(2));
    const auto material = terms_picture(scene, {0.9f, 1.0f, 0.7f, 1.0f});
    const Entity pane = sprite(veil, {30, 12}, 4, -4, 1, {1, 1, 1, 1});
    world.insert(pane, RenderLayers::layer(3));
    world.resource_mut<RenderStats>()->time_passes = true;
    const auto terms_runs = [&] {
        for (const PassTime& pass : stats().passes)
            if (pass.name == "terms") return pass.runs;
        return uint64_t{0};
    };
    const auto hold = [&](bool terms) {
        world.resource_mut<Assets<WindowTermsMaterial>>()->get_mut(material)->tint[3] =
            terms ? 1.0f : 0.5f;
    };
    // Without light above the bloom's threshold the linear terms come back within the two levels
    // of their bytes, but within a pixel and a half of the window's edge. A bright spot's bloom,
    // held at a third of the window's size and magnified again, bends less sharply than the
    // bloom read at each pixel: up to 20 levels beside a small spot blooming at 0.15, the game's
    // blooms at 0.07 being wider and fainter.
    struct Step {
        const char* name;
        std::function<void()> change;
        int worst;
    };
    const std::vector<Step> steps = {
        {"the first frame, nothing bright", [] {}, 2},
        {"the spot made bright", [&] { world.get_mut<Sprite>(spot)->color = {4, 3, 2, 1}; }, 20},
        {"the bright spot moved", [&] { world.get_mut<Transform>(spot)->translation.x = 8; }, 20},
        {"the pane moved", [&] { world.get_mut<Transform>(pane)->translation.y = 6; }, 20},
    };
    for (const Step& step : steps) {
        step.change();
        hold(true);
        const uint64_t runs = terms_runs();
        const uint64_t worked = stats().worked_out_frames;
        const CapturedImage from_terms = capture(RenderTarget::window());
        EXPECT_EQ(terms_runs(), runs + 1) << step.name;
        hold(false);
        const CapturedImage whole = capture(RenderTarget::window());
        EXPECT_EQ(terms_runs(), runs + 1) << step.name;
        EXPECT_EQ(stats().worked_out_frames, worked + 2) << step.name;
        expect_near_whole(from_terms, whole, step.worst, step.name);
    }
}

TEST_F(RenderGl, APictureWorkedOutFromItsTermsAroundAnOpaqueOverlayShowsTheWholeFunction) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    // Under an opaque pane of the overlay the picture's terms are not read: they are left as
    // they were, and where the pane moves off, or the picture changes round it, the terms read
    // there (and the texels their filtering reaches) are worked out again.
    const Handle<Image> scene = scene_below({0.3f, 0.2f, 0.25f, 1});
    const Entity spot = sprite(white, {6, 4}, -10, 6, 0, {2.0f, 1.5f, 1.0f, 1});
    world.insert(spot, RenderLayers::layer(2));
    const auto material = terms_picture(scene, {0.9f, 1.0f, 0.7f, 1.0f});
    const Handle<Mesh> pane_quad = world.resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(24, 14));
    const auto pane_material =
        world.resource_mut<Assets<OpaqueTintMaterial>>()->add({{{0.2f, 0.5f, 0.8f, 1.0f}, white}});
    const Entity pane =
        world
            .spawn(Mesh2d{pane_quad}, MeshMaterial2d<OpaqueTintMaterial>{pane_material},
                   Transform::from_xyz(-8, 4, 1), RenderLayers::layer(3))
            .id();
    const auto hold = [&](bool terms) {
        world.resource_mut<Assets<WindowTermsMaterial>>()->get_mut(material)->tint[3] =
            terms ? 1.0f : 0.5f;
    };
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"the first frame", [] {}},
        {"the pane moved off the spot",
         [&] { world.get_mut<Transform>(pane)->translation.x = 14; }},
        {"the picture's tint changed under it",
         [&] {
             world.resource_mut<Assets<WindowTermsMaterial>>()->get_mut(material)->tint[0] = 0.6f;
         }},
        {"the pane moved back over the spot, a pixel off the grid",
         [&] { world.get_mut<Transform>(pane)->translation = {-7.5f, 2, 1}; }},
        {"the spot moved beside the pane",
         [&] { world.get_mut<Transform>(spot)->translation.x = 10; }},
    };
    // Each change comes a frame after the terms came back, so that it alone is presented.
    for (const Step& step : steps) {
        hold(true);
        app.update();
        step.change();
        const CapturedImage from_terms = capture(RenderTarget::window());
        hold(false);
        const CapturedImage whole = capture(RenderTarget::window());
        // As the terms test above: a bloom held at a third of the window's size bends less
        // sharply beside a small bright spot.
        expect_near_whole(from_terms, whole, 20, step.name);
    }
}

TEST_F(RenderGl, ABloomPresentedInPartStaysWithinALevelOfTheWholeWindowStepAfterStep) {
    ASSERT_TRUE(ready());
    World& world = app.world();
    const Handle<Image> white = images().add(Image::filled(2, 2, {255, 255, 255, 255}));
    // A dark scene, where a bloom's far reach shows most, under a blooming window camera whose
    // one mesh is worked out from its terms, and a UI camera over it: the bloom read at a third
    // of the window's size, magnified as the game's composite is.
    const Handle<Image> scene = scene_below({0.004f, 0.006f, 0.01f, 1});
    const Entity glow = sprite(white, {5, 5}, -18, 8, 0, {3, 2.4f, 1.5f, 1});
    world.insert(glow, RenderLayers::layer(2));
    const Entity spark = sprite(white, {2, 2}, 10, -10, 1, {0.1f, 0.1f, 0.1f, 1});
    world.insert(spark, RenderLayers::layer(2));
    Bloom bloom;
    bloom.intensity = 0.07f;
    bloom.prefilter_threshold = 0.95f;
    bloom.threshold_softness = 0.35f;
    bloom.composite = BloomComposite::Additive;
    world.spawn(Camera{}, OrthographicProjection{}, Hdr{}, bloom, RenderLayers::layer(1));
    camera_over();
    const Handle<Mesh> quad = world.resource_mut<Assets<Mesh>>()->add(Mesh::rectangle(64, 48));
    const auto material =
        world.resource_mut<Assets<WindowTermsMaterial>>()->add({{{1.0f, 1.0f, 1.0f, 1.0f}, scene}});
    world.spawn(Mesh2d{quad}, MeshMaterial2d<WindowTermsMaterial>{material},
                Transform::from_xyz(0, 0, 0), RenderLayers::layer(1));
    window::SdlPlatform& sdl = *world.resource<window::WindowPlatform>().sdl;
    const uint64_t window_pixels = 64u * 48u;
    // Each run moves and pulses the spark over several frames presented in part; a bloom shown
    // where it changes by a visible amount, and what stays under that amount not piling up from
    // frame to frame (a glow that brightens a little each frame, one that brightens and dims
    // back, one that flies about), leaves the window within a level of the frame drawn whole.
    struct Run {
        const char* name;
        std::function<void(int)> step;
    };
    const auto heat = [&](float h, float size) {
        world.get_mut<Sprite>(spark)->color = {h, 0.8f * h, 0.5f * h, 1};
        world.get_mut<Sprite>(spark)->custom_size = Vec2{size, size};
    };
    const std::vector<Run> runs = {
        {"brightening a little each frame", [&](int i) { heat(1.0f + 0.08f * i, 8); }},
        {"brightening and dimming back",
         [&](int i) { heat(i % 2 == 0 ? 1.3f + 0.05f * i : 1.0f, 3); }},
        {"a spark flying about",
         [&](int i) {
             heat(1.6f, 2);
             world.get_mut<Transform>(spark)->translation =
                 Vec3{8.0f + static_cast<float>(i % 4) * 5.0f,
                      -14.0f + static_cast<float>(i % 3) * 6.0f, 1};
         }},
        {"a blast's glow growing and fading",
         [&](int i) { heat(i < 6 ? 1.0f + 1.5f * i : 10.0f - 1.2f * i, 6); }},
    };
    for (const Run& run : runs) {
        // A frame drawn whole starts each run.
        capture(RenderTarget::window());
        uint64_t least = window_pixels;
        bool redrawn = false;
        for (int i = 0; i < 12; ++i) {
            run.step(i);
            const uint64_t before = stats().presented_pixels;
            const uint64_t redraws = stats().redraw_requests;
            app.update();
            redrawn = redrawn || stats().redraw_requests != redraws;
            least = std::min(least, stats().presented_pixels - before);
        }
        if (!sdl.presents_part() || redrawn) continue;
        EXPECT_LT(least, window_pixels) << run.name << ": some frames presented in part";
        sdl.show_queued();
        const CapturedImage part = shown_window(64, 48);
        EXPECT_LE(worst_difference(part, capture(RenderTarget::window())), 1) << run.name;
    }
}

}  // namespace
}  // namespace dunavrel_engine::render
