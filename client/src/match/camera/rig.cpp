// The camera rig: images, materials, cameras, quads and backdrop sprites, built once.
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/camera/inputs.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"

namespace dunavrel_client::camera {
namespace {

using dunavrel_engine::Commands;
using render::Assets;
using render::Camera;
using render::Image;
using render::ImageFormat;
using render::LinearColor;
using render::OrthographicProjection;
using render::RenderLayers;
using render::RenderTarget;
using render::Transform;

// Builds the chain that draws the picture: a world camera renders the sprites into a scene image,
// a light camera renders one quad into a light map, and a screen camera shows one quad whose
// material samples both. Orders -2 and -1 keep the two image passes in sequence, and layers 2 and
// 1 keep each quad out of the other cameras' view. `setup_cameras` makes the images first because
// the screen material and both cameras hold their handles. It ends by publishing the handles in
// `RenderTargets`, through which the view systems find the rig.
Image target_image(uint32_t w, uint32_t h, ImageFormat format) {
    Image image = Image::target(w, h, format);
    image.sampler = render::Sampler::linear();
    return image;
}

// Tiling lets `update_letterbox` give each bar its own size without stretching the cave image; the
// 256-unit square is only a starting size.
render::Sprite backdrop_sprite(render::Handle<Image> cave, LinearColor color) {
    render::Sprite s;
    s.image = cave;
    s.texel_scale = 0.25f;
    s.custom_size = render::Vec2{256.0f, 256.0f};
    s.tiled = true;
    s.color = color;
    return s;
}

// A block that can be drawn before any lighting is known: white ambient light, and an arena of
// 4096 that covers the 480 x 270 canvas.
Params initial_params() {
    Params p{};
    p.canvas = {480.0f, 270.0f, 0.0f, 0.0f};
    p.ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    p.arena = {0.0f, 0.0f, 4096.0f, 4096.0f};
    p.effects = {0.0f, 0.0f, 0.0f, 1.0f};
    return p;
}

}  // namespace

bool touch_mode(const dunavrel_core::env::Environment& env) {
    return inputs::touch_switch(env);
}

void setup_cameras(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    auto images = world.get_resource_mut<Assets<Image>>();
    auto meshes = world.get_resource_mut<Assets<render::Mesh>>();
    auto lits = world.get_resource_mut<Assets<LitMaterial>>();
    auto screens = world.get_resource_mut<Assets<ScreenMaterial>>();
    // Leaves before anything is added or spawned, so a missing store gives no rig at all rather
    // than half of one.
    if (!images || !meshes || !lits || !screens) return;

    // One flag decides both the scene's format and the `Hdr` marker below, so the two agree: half
    // floats hold values above 1, sRGB bytes cannot.
    const bool touch = touch_mode(inputs::environment(world));
    const auto scene = images->add(
        target_image(1920, 1080, touch ? ImageFormat::Rgba8Srgb : ImageFormat::Rgba16Float));
    // The light map holds light / 2 and the glow in plain bytes: a software rasteriser filters
    // such texels in integers, where it decodes half floats or sRGB bytes texel by texel and
    // filters in floats. Light / 2 changes smoothly, so a byte's step is within a step of the
    // window's bytes wherever the light is not almost black.
    const auto light_map = images->add(target_image(480, 270, ImageFormat::Rgba8Unorm));
    const auto lit = lits->add(LitMaterial{initial_params()});
    // Starts at rest: the quad is 480 / 270 = 1.78 canvas heights wide, with no shake and a
    // magnification of 1.
    const auto screen = screens->add(ScreenMaterial{{{480.0f / 270.0f, 1.0f, 0.0f, 0.0f},
                                                     {0.22f, 1.0f, 0.05f, 0.0f},
                                                     {},
                                                     {1.0f, 0.78f, 0.48f, 1.0f}},
                                                    scene,
                                                    light_map});
    const auto cave = inputs::cave_texture(world);

    Commands commands = ctx.commands();
    commands.spawn(CaveBackground{}, backdrop_sprite(cave, LinearColor::white()),
                   Transform::from_xyz(0, 0, -10), render::Visibility::Inherited);
    // Indices 0 to 3 are the sides `letterbox_rect` tells apart; the bars stay hidden until
    // `update_letterbox` sees an exact fit.
    for (uint64_t i = 0; i < 4; ++i)
        commands.spawn(Letterbox{i}, backdrop_sprite(cave, LinearColor::srgb(0.76f, 0.78f, 0.85f)),
                       Transform::from_xyz(0, 0, 50), render::Visibility::Hidden);

    Camera world_camera;
    world_camera.order = -2;
    world_camera.target = RenderTarget::to_image(scene);
    world_camera.clear_color = LinearColor::srgb_u8(22, 28, 46);
    // At 0.25 units a pixel the 1920 x 1080 scene shows 480 x 270 units, the same area as the
    // light map at 1 unit a texel.
    auto world_cam =
        commands.spawn(WorldCamera{}, world_camera, OrthographicProjection{0.25f}, Transform{});
    if (!touch) world_cam.insert(render::Hdr{});

    Camera light_camera;
    light_camera.order = -1;
    light_camera.target = RenderTarget::to_image(light_map);
    commands.spawn(light_camera, OrthographicProjection{1.0f}, RenderLayers::layer(2), Transform{});

    // Both quads share this unit mesh, so their size comes from their `Transform` alone.
    const auto unit = meshes->add(render::Mesh::rectangle(1.0f, 1.0f));
    Transform lit_scale;
    lit_scale.scale = {480.0f, 270.0f, 1.0f};
    commands.spawn(LitQuad{}, render::Mesh2d{unit}, render::MeshMaterial2d<LitMaterial>{lit},
                   lit_scale, RenderLayers::layer(2));

    render::Bloom bloom;
    bloom.intensity = 0.07f;
    bloom.low_frequency_boost = 0.6f;
    bloom.low_frequency_boost_curvature = 0.95f;
    bloom.high_pass_frequency = 1.0f;
    bloom.prefilter_threshold = 0.95f;
    bloom.threshold_softness = 0.35f;
    bloom.composite = render::BloomComposite::Additive;
    bloom.max_mip_dimension = 512;
    Camera screen_camera;
    commands.spawn(ScreenCamera{}, screen_camera, OrthographicProjection{1.0f},
                   RenderLayers::layer(1), bloom, Transform{});
    commands.spawn(ScreenQuad{}, render::Mesh2d{unit},
                   render::MeshMaterial2d<ScreenMaterial>{screen}, Transform{},
                   RenderLayers::layer(1));

    commands.insert_resource(RenderTargets{scene, light_map, lit, screen});
}

}  // namespace dunavrel_client::camera
