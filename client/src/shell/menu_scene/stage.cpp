// The stage's six entities, the spark they share, and the lighting, backdrop and logo system.
#include <cmath>

#include "client/src/shell/menu_scene/inputs.hpp"
#include "client/src/shell/menu_scene/layout.hpp"
#include "client/src/shell/menu_scene/menu_scene.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/transform.hpp"

namespace dunavrel_client::menu_scene {

namespace render = dunavrel_engine::render;
using dunavrel_engine::Mut;
using render::LinearColor;
using render::Transform;
using render::Visibility;

namespace {

// Builds the menu stage once on entry and then brings its backdrop, logo and lights up to date on
// every run of the Update chain. The entities are spawned with provisional places;
// `animate_menu_backdrop` finds the backdrop and logo by their markers and fits them to the
// current canvas. It reads the inputs, passes them through the layout functions and writes the
// results to the sprites, transforms and the shared `camera::Lighting`. What is spawned here
// carries the tag from `in_menu`, which ties its life to the menu state.
dunavrel_engine::DespawnOnExit<common::AppState> in_menu() {
    return {common::AppState::Menu};
}

// Anchored at the bottom centre, so a translation names the point the picture stands on and
// scaling leaves that point in place.
render::Sprite standing(const assets::GameAssets& assets, uint64_t index) {
    render::Sprite s = assets::atlas_sprite(assets, index);
    s.anchor = render::anchor::BOTTOM_CENTER;
    return s;
}

// Black with a given opacity: the pedestal and the hero share one soft picture and differ in alpha
// alone.
render::Sprite shadow(const assets::GameAssets& assets, float alpha) {
    render::Sprite s = assets::atlas_sprite(assets, inputs::SOFT_SHADOW);
    s.color = LinearColor::srgb(0.0f, 0.0f, 0.0f, alpha);
    return s;
}

Transform scaled(float sx, float sy) {
    Transform t;
    t.scale = {sx, sy, 1.0f};
    return t;
}

camera::Light stage_light(float x, float y, float radius, float intensity,
                          std::array<float, 3> colour) {
    return {x, y, radius, intensity, colour, 1.0f};
}

}  // namespace

// The particle starts from the exact point while the transform gets the quarter-unit one. Drawn
// speeds are 10 to 50 units a second upwards against a pull of 160 down, so sparks soon arc over;
// they fade out within 0.2 to 0.45 seconds. Depth 26 lies between the embers' 10 and the logo's
// 30.
void spawn_menu_spark(dunavrel_engine::Commands& commands, const assets::GameAssets& assets,
                      uint32_t seed, float x, float y) {
    const SparkDraw d = spark_draw(seed);
    const LinearColor hot{3.2f, 2.2f, 1.0f, 1.0f};
    render::Sprite sprite = assets::atlas_sprite(assets, d.sprite);
    sprite.color = hot;
    fx::Particle p;
    p.pos = {x, y};
    p.vel = {d.velocity[0], d.velocity[1]};
    p.accel = {0.0f, -160.0f};
    p.color_from = hot;
    p.color_to = {1.0f, 0.3f, 0.05f, 0.0f};
    p.drag = 2.0f;
    p.life = d.life;
    p.step_rate = inputs::STEPS_PER_SEC;
    commands.spawn(sprite, Transform::from_xyz(snap_quarter(x), snap_quarter(y), 26.0f), p,
                   in_menu());
}

void spawn_menu_scene(dunavrel_engine::SystemCtx& ctx) {
    const auto* assets = ctx.world().get_resource<assets::GameAssets>();
    // Without the loaded assets nothing is queued, and this system does not try again until the
    // menu is entered anew.
    if (assets == nullptr) return;
    dunavrel_engine::Commands commands = ctx.commands();
    render::Sprite backdrop;
    backdrop.image = assets->lobby_background;
    // The size of the default `StageCanvas`; `animate_menu_backdrop` replaces it with the cover
    // fit.
    backdrop.custom_size = render::Vec2{480.0f, 270.0f};
    commands.spawn(MenuStageBackdrop{}, backdrop, Transform::from_xyz(0.0f, 0.0f, -5.0f),
                   Visibility::Inherited, in_menu());
    commands.spawn(Logo{}, standing(*assets, inputs::LOGO), Transform{}, Visibility::Inherited,
                   in_menu());
    commands.spawn(PedestalShadow{}, shadow(*assets, 0.78f), Transform{}, Visibility::Inherited,
                   in_menu());
    // The pedestal gets its stretch here at the spawn: wider by 1.36 and flattened to 0.78.
    commands.spawn(HeroPedestal{}, standing(*assets, inputs::PEDESTAL), scaled(1.36f, 0.78f),
                   Visibility::Inherited, in_menu());
    commands.spawn(HeroShadow{}, shadow(*assets, 0.68f), Transform{}, Visibility::Inherited,
                   in_menu());
    commands.spawn(HeroFigure{}, standing(*assets, inputs::HERO_FIRST), Transform{},
                   Visibility::Inherited, in_menu());
}

// Needs both the assets and the lighting resource, else it leaves the stage as it was. Settings,
// screen and theme are read once at the top, so the backdrop, logo and lights of one run agree
// with each other.
void animate_menu_backdrop(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto* assets = world.get_resource<assets::GameAssets>();
    auto lighting = world.get_resource_mut<camera::Lighting>();
    if (assets == nullptr || !lighting) return;
    const StageCanvas c = inputs::canvas(world);
    const float t = inputs::elapsed_secs(world);
    const bool home = inputs::home(world);
    const uint8_t effects = inputs::effects(world);
    const std::optional<uint8_t> theme = inputs::stage_theme(world);

    // Applied before the early return further down, so that effects level 0 still gets its full
    // ambient brightness and has its haze and vignette cleared.
    const StageLevels levels = stage_levels(effects, home);
    lighting.set_if_neq(&camera::Lighting::ambient, stage_ambient(levels.brightness));
    lighting.set_if_neq(&camera::Lighting::vignette, levels.vignette);
    lighting.set_if_neq(&camera::Lighting::light_steps, 0.0f);
    lighting.set_if_neq(&camera::Lighting::haze, levels.haze);

    // In the result, `Transform` is at index 2 and `Sprite` at 3, in the order of the query's
    // types; reordering the types means changing the `std::get` calls as well.
    if (auto backdrop = world.query<const MenuStageBackdrop, Transform, render::Sprite>()
                            .without<Logo>()
                            .single()) {
        const BackdropFit fit = backdrop_fit(c);
        Mut<render::Sprite> sprite = std::get<3>(*backdrop);
        // The picture and its size come from the same fit, so a canvas turned upright changes both
        // in one run and the picture is not stretched to the other aspect.
        sprite.set_if_neq(&render::Sprite::image, fit.portrait ? assets->lobby_background_mobile
                                                               : assets->lobby_background);
        sprite.set_if_neq(&render::Sprite::custom_size,
                          std::optional<render::Vec2>(render::Vec2{fit.size[0], fit.size[1]}));
        const std::array<float, 3> tint = dimmed_tint(theme);
        // White leaves the picture its own colours at home. Elsewhere it is darkened: to 0.44,
        // 0.46 and 0.54 without a theme, or to about 0.48, 0.43 and 0.45 for theme 0.
        sprite.set_if_neq(
            &render::Sprite::color,
            home ? LinearColor::white() : LinearColor::srgb(tint[0], tint[1], tint[2], 1.0f));
        Mut<Transform> transform = std::get<2>(*backdrop);
        transform.set_if_neq(
            &Transform::translation,
            render::Vec3{fit.translation[0], fit.translation[1], fit.translation[2]});
        // The whole size is in `custom_size`, so a scale other than 1 would enlarge the picture a
        // second time.
        transform.set_if_neq(&Transform::scale, render::Vec3{1.0f, 1.0f, 1.0f});
    }

    // The logo bobs in the pulse's steps, as the torches flicker.
    const float step = inputs::step_time(t);
    // The home stage moves on at the pulse's next step (the logo, the torches, the sparks and
    // the hero): until then a picture that is otherwise still may rest.
    if (home) menu_ui::wake_within(world, menu_ui::secs_to_next_step(t, inputs::STEPS_PER_SEC));
    // Taken at the step's time, not at `t`, as `spawn_menu_particles` does too: the logo, its
    // light and its new sparks then share one position within a step.
    const LogoPlace logo_at = logo_place(c, step);
    if (auto logo = world.query<const Logo, Transform, Visibility>()
                        .without<MenuStageBackdrop>()
                        .single()) {
        Mut<Transform> transform = std::get<2>(*logo);
        transform.set_if_neq(&Transform::translation,
                             render::Vec3{logo_at.anchor_x, logo_at.anchor_y, 30.0f});
        transform.set_if_neq(&Transform::scale, render::Vec3{logo_at.scale, logo_at.scale, 1.0f});
        // Off the home screen the logo is hidden but still placed, so it is already right when the
        // home screen returns.
        std::get<3>(*logo).set_if_neq(home ? Visibility::Inherited : Visibility::Hidden);
    }

    // Effects level 0 has no light level and ends here, with the backdrop and logo already up to
    // date.
    if (!(levels.light > 0.0f)) return;
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    const float l = levels.light;
    // The torches flicker slowly, in steps of their own at half the pulse's rate: between them
    // the light map and everything lit by it stay as they are. Each step moves the torchlight by
    // a few levels in 255 at most, which at the pulse's rate would relight both torches' circles
    // in every step.
    constexpr float FLICKER_STEPS = inputs::STEPS_PER_SEC / 2.0f;
    // Swings between 0.88 and 1 around 0.94, which must equal `TorchLights::MEAN` for the steady
    // light to be the true mean. The floor holds the value through a whole step.
    const float flicker =
        0.94f + 0.06f * std::sin(4.5f * std::floor(t * FLICKER_STEPS) / FLICKER_STEPS);
    // Lights are appended and not replaced, so the list has to arrive emptied for the frame.
    std::vector<camera::Light>& lights = lighting->lights;
    if (home) {
        const std::array<float, 3> warm{1.0f, 0.72f, 0.36f};
        // Two mirrored torches, each as two lights at one point; on the default canvas they are at
        // x -172.8 and 172.8, y 21.6. The flicker light's intensity is negative below the mean, so
        // it takes light away there.
        for (const float x : {0.14f, 0.86f}) {
            const TorchLights torch = torch_lights(0.72f * l, flicker);
            const float tx = c.left + x * w;
            const float ty = c.top - 0.42f * h;
            lights.push_back(stage_light(tx, ty, 125.0f, torch.steady, warm));
            lights.push_back(stage_light(tx, ty, TorchLights::FLICKER_RADIUS, torch.flicker, warm));
        }
        // Cooler lights nearer the edges and lower than the torches, at y -43.2 on the default
        // canvas. They do not flicker.
        lights.push_back(stage_light(c.left + 0.07f * w, c.top - 0.66f * h, 95.0f, 0.45f * l,
                                     {0.28f, 0.88f, 1.0f}));
        lights.push_back(stage_light(c.left + 0.93f * w, c.top - 0.66f * h, 95.0f, 0.45f * l,
                                     {0.76f, 0.48f, 1.0f}));
        // Follows the bob through `logo_at`. On the default canvas it is near (46.3, 94.9) when
        // the bob is 0.
        const std::array<float, 2> spark = logo_at.spark_point();
        lights.push_back(stage_light(spark[0], spark[1], 42.0f, 0.85f * l, {1.0f, 0.65f, 0.30f}));
    } else {
        // The dimmed stage behind the other screens keeps its torches at the flicker's mean:
        // there the flicker would move no pixel by more than about one level in 255, yet
        // relight most of the window eight times a second.
        const std::array<float, 3> colour = theme_colours(theme).light;
        // About 0.29 at high effects and 0.16 at low. The colour is the theme's, so the lights
        // match the tinted backdrop.
        const float steady = 0.38f * TorchLights::MEAN * l;
        lights.push_back(stage_light(c.left + 0.12f * w, c.top - 0.4f * h, 130.0f, steady, colour));
        lights.push_back(stage_light(c.left + 0.88f * w, c.top - 0.4f * h, 130.0f, steady, colour));
    }
}

}  // namespace dunavrel_client::menu_scene
