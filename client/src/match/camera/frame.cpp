// The camera's PostUpdate chain: fitting the canvas to the window, placing the world camera
// with the shake and the cave backdrop, and uploading the lighting, bloom and fade.
#include <algorithm>
#include <cmath>
#include <string>

#include "client/src/match/camera/camera.hpp"
#include "client/src/match/camera/inputs.hpp"
#include "client/src/match/camera/params.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::camera {
namespace {

using dunavrel_engine::Mut;
using dunavrel_engine::SystemCtx;
using render::Transform;

// Writes the image's new size so that the renderer re-creates its texture; false when the
// handle names no image, so that the caller keeps the old size and tries again next frame.
bool resize_image(SystemCtx& ctx, render::Handle<render::Image> h, std::array<uint32_t, 2> size) {
    auto images = ctx.world().get_resource_mut<render::Assets<render::Image>>();
    if (!images) return false;
    render::Image* image = images.bypass().get_mut(h);
    if (image == nullptr) return false;
    image->resize(size[0], size[1]);
    return true;
}

// Sets the image's sampler when it differs, which makes the renderer apply it to its texture.
void set_sampler(SystemCtx& ctx, render::Handle<render::Image> h, const render::Sampler& sampler) {
    auto images = ctx.world().get_resource_mut<render::Assets<render::Image>>();
    if (!images) return;
    const render::Image* image = images.get().get(h);
    if (image == nullptr || image->sampler == sampler) return;
    images.bypass().get_mut(h)->sampler = sampler;
}

// A float as a debug listing writes it: always with a fraction ("3.0", "779.5").
std::string debug_float(float v) {
    std::string text = fmt::format("{}", v);
    if (text.find_first_of(".eEn") == std::string::npos) text += ".0";
    return text;
}

// Logs the new UI scale when KOVARN_DEBUG_UI, else DUNAVREL_DEBUG_UI, is set to anything.
void log_ui_scale(const dunavrel_engine::World& world, float scale, std::array<float, 2> logical,
                  uint32_t w, uint32_t h, float sf, const CanvasFit& fit) {
    const auto env = inputs::environment(world);
    if (!dunavrel_core::env::read_env_direct(env, "KOVARN_DEBUG_UI") &&
        !dunavrel_core::env::read_env_direct(env, "DUNAVREL_DEBUG_UI"))
        return;
    dunavrel_engine::logger("dunavrel_client::camera")
        ->info(
            "ui scale {} logical Vec2({}, {}) physical {}x{} sf {} canvas UVec2({}, {}) world "
            "UVec2({}, {})",
            scale, debug_float(logical[0]), debug_float(logical[1]), w, h, sf, fit.canvas[0],
            fit.canvas[1], fit.scene[0], fit.scene[1]);
}

void set_scale(Mut<Transform> t, float x, float y) {
    t.set_if_neq(&Transform::scale, render::Vec3{x, y, 1.0f});
}

}  // namespace

void fit_camera_to_window(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto* window = world.get_resource<dunavrel_engine::window::Window>();
    auto targets = world.get_resource_mut<RenderTargets>();
    if (window == nullptr || !targets) return;
    auto camera = ctx.single<const WorldCamera, render::OrthographicProjection>();
    auto screen_quad = world.query<const ScreenQuad, Transform>()
                           .without<CaveBackground>()
                           .without<LitQuad>()
                           .single();
    auto lit_quad = world.query<const LitQuad, Transform>().without<CaveBackground>().single();
    if (!camera || !screen_quad || !lit_quad) return;
    const uint32_t w = window->physical_width;
    const uint32_t h = window->physical_height;
    if (w == 0 || h == 0) return;

    const View& view = world.resource<View>();
    const CanvasFit fit =
        fit_canvas(w, h, inputs::touch_input(world), inputs::in_match_state(world), view,
                   world.resource<WorldRenderScale>().level, inputs::resolution(world));
    const float sf = window->scale_factor > 0.0f ? window->scale_factor : 1.0f;
    const std::array<float, 2> logical{static_cast<float>(w) / sf, static_cast<float>(h) / sf};
    const auto quad = screen_quad_size(logical[0], logical[1], fit.canvas);
    const bool covers = std::abs(quad[0] * sf - static_cast<float>(w)) < 1.0f &&
                        std::abs(quad[1] * sf - static_cast<float>(h)) < 1.0f;
    // Only a match shakes; a picture that does not fill the window keeps its bars clear.
    const uint32_t margin = inputs::in_match_state(world) && covers ? picture_margin(fit) : 0;
    const auto scene_margin =
        static_cast<uint32_t>(std::lround(static_cast<float>(margin) * fit.scale));
    const std::array<uint32_t, 2> scene_size{fit.scene[0] + 2 * scene_margin,
                                             fit.scene[1] + 2 * scene_margin};
    const std::array<uint32_t, 2> light_size{fit.canvas[0] + 2 * margin,
                                             fit.canvas[1] + 2 * margin};
    auto frame = world.resource_mut<PictureFrame>();
    if (frame.get().light_size != light_size &&
        resize_image(ctx, targets.get().light_map, light_size)) {
        frame->light_size = light_size;
        set_scale(std::get<2>(*lit_quad), static_cast<float>(light_size[0]),
                  static_cast<float>(light_size[1]));
    }
    // The canvas follows the light map, which covers it.
    if (frame.get().light_size == light_size) {
        targets.set_if_neq(&RenderTargets::canvas, fit.canvas);
        frame.set_if_neq(&PictureFrame::margin, margin);
    }
    if (targets.get().scene_size != scene_size &&
        resize_image(ctx, targets.get().scene, scene_size))
        targets->scene_size = scene_size;

    // The punch dies away in real time, as the shake does: every frame it lasts moves the
    // picture.
    auto punch = world.resource_mut<CameraPunch>();
    if (punch.get().value > 0.0f) {
        const float dt = world.resource<dunavrel_engine::RealTime>().delta_secs();
        punch->value = std::max(punch.get().value - 0.28f * dt, 0.0f);
    }
    // The world camera stays at rest: the punch magnifies the picture as it is composited.
    Mut<render::OrthographicProjection> projection = std::get<2>(*camera);
    const float rest = 1.0f / fit.scale;
    targets.set_if_neq(&RenderTargets::world_rest_scale, rest);
    projection.set_if_neq(&render::OrthographicProjection::scale, rest);

    // The quad reaches past the window by the margin, where the composite reads what a shake
    // brings in.
    const auto shown = targets.get().canvas;
    const auto drawn = frame.get().light_size;
    const float grow_x = static_cast<float>(drawn[0]) / static_cast<float>(shown[0]);
    const float grow_y = static_cast<float>(drawn[1]) / static_cast<float>(shown[1]);
    set_scale(std::get<2>(*screen_quad), quad[0] * grow_x, quad[1] * grow_y);
    // A scene as large as the window, under a quad that covers the window, is read at the
    // centre of one texel for each pixel of the composite: the nearest texel is then what
    // filtering gives, and a software rasteriser reads one texel instead of four. A shake
    // moves the picture by whole scene pixels, which keeps it so.
    const bool texel_for_pixel = targets.get().scene_size == scene_size && fit.scene[0] == w &&
                                 fit.scene[1] == h &&
                                 std::abs(quad[0] * sf - static_cast<float>(w)) < 0.01f &&
                                 std::abs(quad[1] * sf - static_cast<float>(h)) < 0.01f;
    set_sampler(ctx, targets.get().scene,
                texel_for_pixel ? render::Sampler::nearest() : render::Sampler::linear());

    // Logical window pixels per canvas unit: the UI is laid out on the canvas's scale.
    const float ui_scale = quad[1] / static_cast<float>(fit.canvas[1]);
    if (auto ui = world.get_resource_mut<dunavrel_engine::ui::UiScale>()) {
        if (ui.set_if_neq(&dunavrel_engine::ui::UiScale::factor, ui_scale))
            log_ui_scale(world, ui_scale, logical, w, h, sf, fit);
    }
}

void update_cave_background(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    auto targets = world.get_resource_mut<RenderTargets>();
    if (!targets) return;
    auto camera = world.query<const WorldCamera, Transform>().without<CaveBackground>().single();
    auto backdrop = ctx.single<const CaveBackground, Transform, render::Sprite>();
    if (!camera || !backdrop) return;

    const View& view = world.resource<View>();
    const auto canvas = targets.get().canvas;
    const bool in_match = inputs::in_match_state(world);
    auto frame = world.resource_mut<PictureFrame>();
    const auto m = static_cast<float>(frame.get().margin);
    // The corner of the scene and the light map, the margin beyond the canvas included.
    auto origin = canvas_origin(view, canvas, in_match, inputs::touch_input(world));
    origin = {origin[0] - m, origin[1] + m};

    // The shake moves the picture as it is composited, by whole scene pixels and within the
    // margin drawn for it; the world camera and the light map stay where they rest.
    std::array<float, 2> moved{0.0f, 0.0f};
    auto shake = world.resource_mut<ScreenShake>();
    if (shake.get().trauma > 0.0f) {
        const auto& real = world.resource<dunavrel_engine::RealTime>();
        const float elapsed = static_cast<float>(real.elapsed_secs_f64());
        moved = shake_offset(shake.get().trauma, shake.get().strength, elapsed,
                             targets.get().world_rest_scale);
        if (m > 0.0f)
            for (float& v : moved) v = std::clamp(v, -m, m);
        shake->trauma = std::max(shake.get().trauma - 1.6f * real.delta_secs(), 0.0f);
    }
    frame.set_if_neq(&PictureFrame::shake, moved);
    targets.set_if_neq(&RenderTargets::light_origin, origin);

    const auto drawn = frame.get().light_size;
    const float cw = static_cast<float>(drawn[0]);
    const float ch = static_cast<float>(drawn[1]);
    Mut<Transform> cam = std::get<2>(*camera);
    cam.set_if_neq(
        &Transform::translation,
        render::Vec3{origin[0] + cw / 2.0f, origin[1] - ch / 2.0f, cam.get().translation.z});

    const BackdropGeometry geometry = backdrop_geometry(origin, drawn);
    Mut<Transform> back = std::get<2>(*backdrop);
    const render::Vec3 at{geometry.translation[0], geometry.translation[1],
                          geometry.translation[2]};
    back.set_if_neq(&Transform::translation, at);
    Mut<render::Sprite> sprite = std::get<3>(*backdrop);
    sprite.set_if_neq(&render::Sprite::custom_size, geometry.size);

    render::LinearColor tint = render::LinearColor::white();
    if (in_match && inputs::match_running(world)) {
        if (const auto rgb = theme_tint(inputs::match_theme(world)))
            tint = render::LinearColor::srgb((*rgb)[0], (*rgb)[1], (*rgb)[2]);
    }
    sprite.set_if_neq(&render::Sprite::color, tint);
}

void update_bloom(SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto* window = world.get_resource<dunavrel_engine::window::Window>();
    const RenderTargets* targets = world.get_resource<RenderTargets>();
    const Lighting* lighting = world.get_resource<Lighting>();
    if (window == nullptr || targets == nullptr || lighting == nullptr) return;
    auto camera = ctx.single<const ScreenCamera, render::Bloom>();
    if (!camera) return;
    const dunavrel_engine::Entity screen_camera = std::get<0>(*camera);

    const settings::EffectsLevel effects = inputs::effects(world);
    const float intensity = bloom_intensity(effects, inputs::touch_input(world));
    Mut<render::Bloom> bloom = std::get<2>(*camera);
    bloom.set_if_neq(&render::Bloom::intensity, intensity);
    const bool has_hdr = world.has<render::Hdr>(screen_camera);
    if ((intensity > 0.0f) != has_hdr) {
        if (intensity > 0.0f)
            ctx.commands().entity(screen_camera).insert(render::Hdr{});
        else
            ctx.commands().entity(screen_camera).remove<render::Hdr>();
    }

    const float fade = fade_value(world.resource<FadeClock>(), effects);
    const PictureFrame& frame = world.resource<PictureFrame>();
    const float punch = world.resource<CameraPunch>().value;
    const ScreenParams screen = build_screen_params(*lighting, targets->canvas, frame, punch, fade);
    if (auto screens = world.get_resource_mut<render::Assets<ScreenMaterial>>()) {
        const ScreenMaterial* current = screens.get().get(targets->screen_material);
        // A moved picture is written every frame, which composites the window whole: what
        // changed in the scene shows elsewhere than where the resting picture has it.
        if (current != nullptr && (!(current->params == screen) || frame.moved(punch)))
            screens.bypass().get_mut(targets->screen_material)->params = screen;
    }

    // Built in place: the block is large and this runs every frame.
    Params& params = ctx.local<Params>();
    const View* match_view = inputs::match_running(world) ? &world.resource<View>() : nullptr;
    build_params(*lighting, frame.light_size, targets->light_origin,
                 arena_rect(match_view, frame.light_size, targets->light_origin), fade, params);
    if (auto lits = world.get_resource_mut<render::Assets<LitMaterial>>()) {
        const LitMaterial* current = lits.get().get(targets->lit_material);
        if (current != nullptr && !(current->params == params))
            lits.bypass().get_mut(targets->lit_material)->params = params;
    }
}

}  // namespace dunavrel_client::camera
