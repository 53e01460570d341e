// The hero on its pedestal: the cheer's count-down, the places of the pedestal, the shadows and
// the figure, its breathing and cheering frames, its two lights and the cheer's sparks.
#include <algorithm>
#include <cmath>
#include <optional>

#include "client/src/shell/menu_scene/inputs.hpp"
#include "client/src/shell/menu_scene/layout.hpp"
#include "client/src/shell/menu_scene/menu_scene.hpp"
#include "engine/src/render/transform.hpp"

namespace dunavrel_client::menu_scene {

namespace render = dunavrel_engine::render;
using dunavrel_engine::Mut;
using render::Transform;
using render::Visibility;

namespace {

// The longest frame step of the cheer and of the idle loop.
constexpr float MAX_STEP = 0.05f;

// Kept for the program's life, across visits to the menu.
struct HeroDressState {
    uint8_t last_race = 0;
    // Unset before the first frame; then the look seen last (none when no look was worn).
    std::optional<std::optional<uint16_t>> last_look;
    float idle_time = 0.0f;
    // The pulse step the shown idle pose was read in, and the idle time it was read at.
    float idle_step = -1.0f;
    float idle_shown = 0.0f;
};

void place(Mut<Transform>& t, float x, float y, float z, float sx, float sy) {
    t.set_if_neq(&Transform::translation, render::Vec3{x, y, z});
    t.set_if_neq(&Transform::scale, render::Vec3{sx, sy, 1.0f});
}

}  // namespace

void dress_menu_hero(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto* assets = world.get_resource<assets::GameAssets>();
    auto cheer = world.get_resource_mut<HeroCheer>();
    auto lighting = world.get_resource_mut<camera::Lighting>();
    if (assets == nullptr || !cheer || !lighting) return;
    const float dt = std::min(inputs::delta_secs(world), MAX_STEP);
    const float t = inputs::elapsed_secs(world);

    const float c0 = cheer.get().seconds;
    if (c0 > 0.0f) cheer->seconds = std::max(c0 - dt, 0.0f);
    const bool cheering = c0 > 0.0f;

    const StageCanvas c = inputs::canvas(world);
    const bool portrait = portrait_touch(c);
    const bool home = inputs::home(world);
    const Visibility shown = home ? Visibility::Inherited : Visibility::Hidden;
    const StageLine line = stage_line(c);
    const float x = line.anchor_x;

    if (auto s = world.query<const PedestalShadow, Transform, Visibility>()
                     .without<HeroPedestal>()
                     .without<HeroShadow>()
                     .without<HeroFigure>()
                     .single()) {
        Mut<Transform> tr = std::get<2>(*s);
        place(tr, x, snap_quarter(line.stage_y + 5.5f), 25.5f, portrait ? 7.4f : 7.0f,
              portrait ? 3.6f : 3.4f);
        std::get<3>(*s).set_if_neq(shown);
    }
    if (auto s = world.query<const HeroPedestal, Transform, Visibility>()
                     .without<PedestalShadow>()
                     .without<HeroShadow>()
                     .without<HeroFigure>()
                     .single()) {
        Mut<Transform> tr = std::get<2>(*s);
        place(tr, x, line.stage_y, 26.0f, portrait ? 1.44f : 1.36f, portrait ? 0.80f : 0.76f);
        std::get<3>(*s).set_if_neq(shown);
    }

    const std::optional<inputs::WornLook> worn = inputs::worn_look(world);
    const std::optional<uint16_t> look = worn ? std::optional<uint16_t>(worn->row) : std::nullopt;
    const uint8_t race = inputs::saved_race(world);
    HeroDressState& state = ctx.local<HeroDressState>();
    if (!home || !state.last_look || race != state.last_race || look != *state.last_look ||
        cheering)
        state.idle_time = 0.0f;
    else
        state.idle_time += dt;
    state.last_race = race;
    state.last_look = look;

    // The idle loop is read once a step of the menus' pulse (and at its start), so its frames
    // and breaths change on the frames the pulse draws anew, not between them.
    const float step = inputs::step_time(t);
    if (state.idle_time == 0.0f || step != state.idle_step) {
        state.idle_step = step;
        state.idle_shown = state.idle_time;
    }
    const HeroPose pose = cheering ? cheer_pose(c0) : idle_pose(state.idle_shown);
    const std::optional<uint16_t> slot = worn ? std::optional<uint16_t>(worn->slot) : std::nullopt;
    const uint32_t frame = hero_frame(slot, race, pose);
    const float s = worn ? (portrait ? 2.05f : 2.1f) : (portrait ? 0.96f : 0.92f);
    const float d = worn ? -15.0f : 6.5f;

    if (auto h = world.query<const HeroShadow, Transform, Visibility>()
                     .without<PedestalShadow>()
                     .without<HeroPedestal>()
                     .without<HeroFigure>()
                     .single()) {
        const float shrink = std::clamp(1.0f - 0.04f * pose.hop, 0.7f, 1.0f);
        Mut<Transform> tr = std::get<2>(*h);
        place(tr, x, snap_quarter(line.stage_y + 9.2f), 26.5f, (portrait ? 3.0f : 2.8f) * shrink,
              1.35f * shrink);
        std::get<3>(*h).set_if_neq(shown);
    }
    auto hero = world.query<const HeroFigure, render::Sprite, Transform, Visibility>()
                    .without<PedestalShadow>()
                    .without<HeroPedestal>()
                    .without<HeroShadow>()
                    .single();
    if (!hero) return;
    std::get<4>(*hero).set_if_neq(shown);
    if (!home) return;
    Mut<render::Sprite> sprite = std::get<2>(*hero);
    sprites::set_sprite_frame(*assets, sprite, frame);
    Mut<Transform> tr = std::get<3>(*hero);
    // The breath moves in steps of 1/128: a step a few times a second rather than a new
    // picture every frame, which the renderer would have to draw again.
    const float breath = std::round(pose.breath * 128.0f) / 128.0f;
    place(tr, x, snap_quarter(line.stage_y + d + pose.hop), 27.0f, s / std::sqrt(breath),
          s * breath);

    if (inputs::effects(world) == 0) return;
    lighting->lights.push_back(
        {x, line.stage_y + 44.0f, 110.0f, 0.95f, {1.0f, 0.88f, 0.66f}, 1.0f});
    lighting->lights.push_back({x, line.stage_y + 12.0f, 65.0f, 0.55f, {0.45f, 0.88f, 1.0f}, 1.0f});
    if (cheering && to_u32(t * 60.0f) % 3 == 0) {
        dunavrel_engine::Commands commands = ctx.commands();
        spawn_menu_spark(commands, *assets, to_u32(t * 997.0f), x, line.stage_y + 52.0f);
    }
}

}  // namespace dunavrel_client::menu_scene
