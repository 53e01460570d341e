// The floor picture: under a view that shows the whole arena, the floor tiles and the cave
// backdrop are drawn into an image of the scene's size by a camera of their own, and the world
// camera shows that image under everything else. A software rasteriser then fills the floor
// with one texel read a pixel instead of the tiles' and the backdrop's filtered ones; the image
// is drawn again only where a floor tile changes, or whole when the camera moves or its resting
// zoom changes.
#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/inputs.hpp"
#include "client/src/match/render/player_pools.hpp"
#include "client/src/match/render/render.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"

namespace dunavrel_client::render {
namespace {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
using engine::Mut;
using engine::SystemCtx;
using engine::transform::Transform;
using engine::transform::Visibility;

// The layer the floor camera sees.
constexpr uint32_t FLOOR_LAYER = 3;
// Below every other sprite of the match.
constexpr float FLOOR_DEPTH = -100.0f;

struct FloorPicture {
    er::Handle<er::Image> image;
    std::array<uint32_t, 2> size{0, 0};
};
struct FloorCamera {};
struct FloorQuad {};

void spawn_floor_picture(SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* targets = world.get_resource<camera::RenderTargets>();
    auto images = world.get_resource_mut<er::Assets<er::Image>>();
    if (targets == nullptr || !images) return;
    const er::Image* scene = images.get().get(targets->scene);
    if (scene == nullptr) return;
    // The scene's own format: the floor keeps every value the scene would hold.
    er::Image image =
        er::Image::target(targets->scene_size[0], targets->scene_size[1], scene->format);
    // Shown texel for pixel, on the scene's own grid.
    image.sampler = er::Sampler::nearest();
    const auto handle = images->add(std::move(image));
    world.insert_resource(FloorPicture{handle, targets->scene_size});

    er::Camera floor_camera;
    floor_camera.order = -3;
    floor_camera.target = er::RenderTarget::to_image(handle);
    floor_camera.is_active = false;
    engine::Commands commands = ctx.commands();
    commands.spawn(FloorCamera{}, floor_camera, er::OrthographicProjection{},
                   er::RenderLayers::layer(FLOOR_LAYER), Transform{}, MATCH_SCOPED);
    er::Sprite quad;
    quad.image = handle;
    quad.custom_size = er::Vec2{1.0f, 1.0f};
    // The floor camera clears to the scene's opaque colour: the picture hides the clear below.
    quad.opaque = true;
    commands.spawn(FloorQuad{}, quad, Transform::from_xyz(0.0f, 0.0f, FLOOR_DEPTH),
                   Visibility::Hidden, MATCH_SCOPED);
}

void remove_floor_picture(SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const FloorPicture* picture = world.get_resource<FloorPicture>();
    if (picture == nullptr) return;
    if (auto images = world.get_resource_mut<er::Assets<er::Image>>())
        images->remove(picture->image);
    world.remove_resource<FloorPicture>();
    // The backdrop goes back to the world camera.
    world.query<const camera::CaveBackground, er::RenderLayers>().each(
        [](const camera::CaveBackground&, Mut<er::RenderLayers> layers) {
            layers.set_if_neq(er::RenderLayers{});
        });
}

void sync_floor_picture(SystemCtx& ctx) {
    engine::World& world = ctx.world();
    auto picture = world.get_resource_mut<FloorPicture>();
    const auto* targets = world.get_resource<camera::RenderTargets>();
    const auto* view = world.get_resource<camera::View>();
    if (!picture || targets == nullptr) return;
    auto world_camera = world
                            .query<const camera::WorldCamera, const er::Camera, const Transform,
                                   const er::OrthographicProjection>()
                            .single();
    if (!world_camera) return;
    auto& [marker, main, main_at, projection] = world_camera;
    // A view that scrolls would draw the picture whole every frame, and then it saves nothing.
    const bool cached = view != nullptr && !view->fit_exact;

    if (picture.get().size != targets->scene_size) {
        auto images = world.get_resource_mut<er::Assets<er::Image>>();
        er::Image* image = images ? images.bypass().get_mut(picture.get().image) : nullptr;
        if (image == nullptr) return;
        image->resize(targets->scene_size[0], targets->scene_size[1]);
        picture->size = targets->scene_size;
    }
    const er::Vec3 at = main_at.translation;
    // The world camera stays at rest through a shake and a punch (the composite moves and
    // magnifies the picture), so the picture is drawn whole again only when the view itself
    // moves or is resized.
    const er::OrthographicProjection& proj = projection;
    world.query<const FloorCamera, er::Camera, Transform, er::OrthographicProjection>().each(
        [&](const FloorCamera&, Mut<er::Camera> cam, Mut<Transform> t,
            Mut<er::OrthographicProjection> p) {
            cam.set_if_neq(&er::Camera::is_active, cached);
            cam.set_if_neq(&er::Camera::clear_color, main.clear_color);
            t.set_if_neq(&Transform::translation, at);
            p.set_if_neq(proj);
        });
    // Over the world camera's whole view at rest, one texel a scene pixel.
    const float vw = static_cast<float>(targets->scene_size[0]) * proj.scale;
    const float vh = static_cast<float>(targets->scene_size[1]) * proj.scale;
    const er::Vec3 centre{at.x + (0.5f - proj.viewport_origin.x) * vw,
                          at.y + (0.5f - proj.viewport_origin.y) * vh, FLOOR_DEPTH};
    world.query<const FloorQuad, er::Sprite, Transform, Visibility>().each(
        [&](const FloorQuad&, Mut<er::Sprite> s, Mut<Transform> t, Mut<Visibility> v) {
            show(v, cached);
            t.set_if_neq(&Transform::translation, centre);
            s.set_if_neq(&er::Sprite::custom_size, std::optional<er::Vec2>{er::Vec2{vw, vh}});
        });
    const er::RenderLayers layers =
        cached ? er::RenderLayers::layer(FLOOR_LAYER) : er::RenderLayers{};
    world.query<er::RenderLayers>().with<FloorTile>().each(
        [&](Mut<er::RenderLayers> l) { l.set_if_neq(layers); });
    world.query<const camera::CaveBackground, er::RenderLayers>().each(
        [&](const camera::CaveBackground&, Mut<er::RenderLayers> l) { l.set_if_neq(layers); });
    // The backdrop has no layers of its own until the first match.
    engine::Commands commands = ctx.commands();
    world.query<const camera::CaveBackground>().without<er::RenderLayers>().each(
        [&](engine::Entity e, const camera::CaveBackground&) {
            commands.entity(e).insert(layers);
        });
}

}  // namespace

void add_floor_picture(engine::App& app) {
    app.add_systems(engine::on_enter(common::AppState::InMatch),
                    engine::system<&spawn_floor_picture>());
    app.add_systems(engine::on_exit(common::AppState::InMatch),
                    engine::system<&remove_floor_picture>());
    app.add_systems(engine::PostUpdate, engine::system<&sync_floor_picture>()
                                            .after<&camera::update_bloom>()
                                            .before<er::TransformSystems>());
}

}  // namespace dunavrel_client::render
