// The enemies of a campaign level: one body and one shadow per enemy of the list, posed by its
// state (shaking, squashing, tilting, lifted, flashing), and two stars over each dazed one.
#include <algorithm>
#include <cmath>

#include "client/src/match/render_campaign/draw.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using draw::Point;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

using S = core::EnemyState;
// The state is stored as a plain byte, so it is compared with the enum's value.
constexpr bool in(uint8_t state, S s) {
    return state == static_cast<uint8_t>(s);
}

// These kinds bob above the floor, have a slightly smaller shadow and are drawn in front of
// walking bodies.
bool flyer(std::string_view kind) {
    return kind == "alma" || kind == "nuvem" || kind == "morcego" || kind == "vagalume";
}

// The states in which the body is not drawn: on the ceiling, its shadow on the floor, riding
// or about to jump off a trolley (the riders draw it), the echo waiting.
bool body_hidden_state(uint8_t state) {
    return in(state, S::Ceiling) || in(state, S::Shadow) || in(state, S::Riding) ||
           in(state, S::JumpWarn) || in(state, S::EchoWait);
}

// A vanished soul shows only over the first and the last 18 ticks of its absence.
bool soul_away(const core::Enemy& e, const core::file::EnemyDef* def) {
    if (!in(e.state, S::Vanished)) return false;
    // 180 ticks stand in when the kind has no definition.
    const int32_t absence = def != nullptr ? def->ausencia : 180;
    const int32_t r = e.timer;
    // With an absence of 180 the soul shows at timers 163 to 180 and 1 to 18. At 100 it is away,
    // and at 0 too.
    return (r == 0 || r > 18) && std::max(absence - r, 0) > 17;
}

// Used twice: draw_body shakes these states sideways and body_pose makes them throb. A stunned
// "rato" is left out of both.
bool winding_up(const core::Enemy& e, std::string_view kind) {
    return in(e.state, S::ChargeWarn) || in(e.state, S::Aim) || in(e.state, S::Eating) ||
           in(e.state, S::Whistle) || in(e.state, S::ScaldWarn) || in(e.state, S::Surfaced) ||
           in(e.state, S::Crouch) || in(e.state, S::Growl) ||
           (in(e.state, S::Stunned) && kind != "rato");
}

// -0.07-style tilts: the given amount towards the facing side, none facing up or down.
float toward(core::Direction d, float right) {
    if (d == core::Direction::Left) return -right;
    if (d == core::Direction::Right) return right;
    return 0.0f;
}

// How far a leaping toad is through its leap, 0 to 1, by the timer and `salto`.
float leap_share(const core::Enemy& e, const core::file::EnemyDef* def) {
    // The floor of 1 keeps a `salto` of 0 from dividing by zero. With 32, a timer of 8 gives a
    // share of 0.75.
    const float salto = static_cast<float>(std::max<uint16_t>(def != nullptr ? def->salto : 32, 1));
    return 1.0f - static_cast<float>(e.timer) / salto;
}

// One enemy as the body and shadow passes see it this frame.
struct Seen {
    // In a Seen returned by Frame::seen this is never null; `def` is null for a kind outside the
    // table.
    const core::Enemy* e = nullptr;
    const core::file::EnemyDef* def = nullptr;
    std::string_view kind;
    Point p{};     // drawn point
    Point base{};  // feet
    bool moved = false;
};

// What all sprites of one pass share. It holds references into the world, so it must not be kept
// beyond the system's run.
struct Frame {
    const core::GameState& game;
    const core::LevelState& level;
    const Track& track;
    std::span<const core::file::EnemyDef> table;
    float alpha = 1.0f;

    [[nodiscard]] std::optional<Seen> seen(size_t k) const {
        // A pooled sprite whose slot has no enemy gets nothing here, and its caller hides it.
        if (k >= level.enemies.size()) return std::nullopt;
        Seen s;
        s.e = &level.enemies[k];
        // An enemy of unknown kind is still drawn: its empty id matches none of the special kinds,
        // so it gets the general poses and colour.
        s.def = s.e->kind < table.size() ? &table[s.e->kind] : nullptr;
        s.kind = s.def != nullptr ? std::string_view(s.def->id) : std::string_view{};
        const FixedXY now{s.e->x, s.e->y};
        // Looked up by serial and not by list place, so the blend follows the enemy itself.
        const auto before = draw::recorded(track.enemies, s.e->serial);
        s.p = draw::blended_point(before, now, alpha);
        s.base = draw::base_point(s.p);
        // Compares the raw positions of the last two steps. A newcomer with nothing recorded
        // counts as standing still.
        s.moved = before && *before != now;
        return s;
    }
};

// Nothing comes back without a running match or a level, and the systems below then leave their
// sprites untouched.
std::optional<Frame> frame_of(const engine::World& world) {
    const session::Match* match = inputs::running_match(world);
    const core::LevelState* level = inputs::level(world);
    if (match == nullptr || level == nullptr) return std::nullopt;
    return Frame{match->game, *level, world.resource<Track>(), inputs::enemy_table(),
                 inputs::alpha(world)};
}

// The lift over the floor: flyers bob, a falling spider drops, a toad arcs.
float lift_of(const Seen& s) {
    const core::Enemy& e = *s.e;
    const float age = static_cast<float>(e.age);
    if (flyer(s.kind)) {
        // With the swing of 2 either way, "alma" floats 5 to 9 units up, "nuvem" 11 to 15 and the
        // rest 9 to 13.
        const float base = s.kind == "alma" ? 7.0f : s.kind == "nuvem" ? 13.0f : 11.0f;
        return base + 2.0f * std::sin(0.12f * age);
    }
    // The height follows the timer: 16 ticks give 60 units, and 0 is the floor.
    if (in(e.state, S::Falling)) return 3.75f * static_cast<float>(e.timer);
    // Half a sine wave: on the floor at both ends of the leap and 22 units up halfway.
    if (in(e.state, S::Leap)) return 22.0f * std::sin(leap_share(e, s.def) * draw::PI);
    return 0.0f;
}

// Scale on each axis, rotation, and a small extra height in world units. The defaults leave the
// picture as it is.
struct BodyPose {
    float sx = 1.0f, sy = 1.0f, rho = 0.0f, hop = 0.0f;
};

// The first match wins, so the order is a priority: a fresh hit beats a wind-up, then come charge,
// leap, flight, the special kinds, walking and rest.
BodyPose body_pose(const Seen& s, bool disguised, uint8_t effects) {
    BodyPose b;
    // A disguised enemy must stay as still as a crate, so it gets the neutral pose, as do all
    // enemies when effects are 0.
    if (effects == 0 || disguised) return b;
    const core::Enemy& e = *s.e;
    const float age = static_cast<float>(e.age);
    // Just after a hit the body is squashed, wider and lower, until the counter falls to 30.
    if (e.hurt > 30) return {1.16f, 0.85f, 0.0f, 0.0f};
    if (winding_up(e, s.kind)) {
        const float u = std::sin(0.52f * age);
        return {1.0f + 0.06f * u, 1.0f - 0.06f * u, 0.045f * std::sin(0.62f * age), 0.0f};
    }
    if (in(e.state, S::Charge)) return {1.1f, 0.92f, toward(e.dir, 0.07f), 0.0f};
    if (in(e.state, S::Leap)) {
        // `c` runs from 1 to -1 and `w` from 0 to 1 and back. The toad takes off stretched (0.94
        // by 1.08) and leaning back, is 1.02 both ways and upright at the top, and lands stretched
        // and leaning forward.
        const float q = std::clamp(leap_share(e, s.def), 0.0f, 1.0f);
        const float c = std::cos(q * draw::PI), w = 1.0f - std::abs(c);
        return {0.94f + 0.08f * w, 1.08f - 0.06f * w, toward(e.dir, -0.1f * c), 0.0f};
    }
    if (flyer(s.kind)) {
        const float u = std::sin(0.24f * age);
        return {1.0f + 0.03f * u, 1.0f - 0.025f * u, toward(e.dir, 0.07f), 0.0f};
    }
    // Health below the kind's full value, which is not the short `e.hurt` counter tested above.
    // Here it only makes a "roda" shake faster.
    const bool hurt = s.def != nullptr && e.health < s.def->vida;
    if (s.kind == "roda") {
        const float u = 0.025f * std::sin(age * (hurt ? 0.72f : 0.42f));
        return {1.0f + u, 1.0f - u, 0.0f, 0.0f};
    }
    if (s.kind == "lesma") {
        const float u = std::sin(0.28f * age);
        return {1.0f + 0.045f * u, 1.0f - 0.035f * u, 0.0f, 0.0f};
    }
    if (s.moved) {
        // Fleeing and chasing bodies swing faster, bounce higher and lean the way they face.
        const bool fast = in(e.state, S::Flee) || in(e.state, S::Chase);
        const float u = std::sin(age * (fast ? 0.44f : 0.34f));
        // The absolute value gives two bounces per swing and never sinks the feet below the floor.
        return {1.0f + 0.04f * u, 1.0f - 0.04f * u,
                0.038f * u + (fast ? toward(e.dir, 0.05f) : 0.0f),
                std::abs(u) * (fast ? 0.85f : 0.5f)};
    }
    // The serial shifts the phase, so enemies of the same age do not breathe in step.
    const float u = std::sin(static_cast<float>(e.serial) + 0.09f * age);
    return {1.0f - 0.022f * u, 1.0f + 0.026f * u, 0.0f, 0.0f};
}

er::LinearColor body_colour(const Seen& s, bool disguised, uint8_t effects) {
    const core::Enemy& e = *s.e;
    er::LinearColor c = er::LinearColor::white();
    if (s.kind == "eco")
        c = er::LinearColor::srgb(0.78f, 0.9f, 1.0f, 0.72f);
    else if (s.kind == "enguia" && in(e.state, S::Submerged))
        c = er::LinearColor::srgb(0.7f, 0.88f, 1.0f, 0.78f);
    else if (s.kind == "alma")
        c = er::LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.86f);
    else if (s.kind == "salamandrinha" && e.hot != 0 &&
             (in(e.state, S::ChargeWarn) || in(e.state, S::Charge)))
        c = er::LinearColor::srgb(1.3f, 0.95f, 0.75f, 1.0f);
    // Replaces any colour chosen above with a slow glow, in which red rises by up to 0.16 and
    // green by up to 0.09.
    if (disguised) {
        const float v = 0.5f + 0.5f * std::sin(0.06f * static_cast<float>(e.age));
        c = er::LinearColor::srgb(1.0f + 0.16f * v, 1.0f + 0.09f * v, 1.0f, 1.0f);
    }
    // Comes last so that it covers every other tint. It needs effects at 2, and ends sooner than
    // the squash: at a counter of 31 or 32 the body is still squashed but no longer white.
    if (effects == 2 && e.hurt >= 33) c = er::LinearColor{1.6f, 1.6f, 1.6f, 1.0f};
    return c;
}

void draw_body(const Seen& s, const assets::GameAssets& game_assets, uint8_t effects, uint8_t theme,
               Mut<Sprite>& sprite, Mut<Transform>& t) {
    const core::Enemy& e = *s.e;
    const bool hurt = s.def != nullptr && e.health < s.def->vida;
    ActorFrame pic = campaign_sprite_frame(s.kind, e, hurt, s.def);
    const bool disguised = s.kind == "falso" && in(e.state, S::Disguised);
    // The crate's picture depends on the cell and the theme, and has to replace the kind's own
    // before the sprite is painted.
    if (disguised) pic.sprite = fake_crate_picture(core::cell_of(e.x), core::cell_of(e.y), theme);
    // One unit to the right on even ages and none on odd ones, whatever the effects setting.
    const float jx = winding_up(e, s.kind) && e.age % 2 == 0 ? 1.0f : 0.0f;
    const float lift = lift_of(s);
    const BodyPose b = body_pose(s, disguised, effects);
    const bool up_front = flyer(s.kind) || in(e.state, S::Falling) || in(e.state, S::Leap);
    // Airborne bodies go to a fixed 22, ahead of stars and bits. The others sort by their feet, so
    // one standing lower on the screen is drawn in front of one standing higher.
    const float z = up_front ? 22.0f : 10.0f - s.base[1] / 8192.0f;
    draw::paint(game_assets, sprite, pic.sprite, pic.flip, body_colour(s, disguised, effects));
    // Snapping comes after the lift and hop are added, so the final position is on quarter units:
    // -20 plus 7.1 becomes -13.
    draw::place(
        t,
        {{draw::snap(s.base[0] + jx), draw::snap(s.base[1] + lift + b.hop), z}, b.rho, b.sx, b.sy});
}

// The floor kinds enemies walk on, where a shadow lies flat.
bool walk_floor(const core::GameState& game, int32_t col, int32_t row) {
    // The grid test must come first, as the cell is read right after it.
    if (!game.in_grid(col, row)) return false;
    const uint8_t k = game.cell_at(col, row).kind();
    return k == core::CELL_FLOOR || k == core::CELL_ITEM || k == core::CELL_GOLD;
}

bool shadow_hidden(const Seen& s) {
    // Submerged and disguised enemies keep their body but lose their shadow.
    const uint8_t state = s.e->state;
    return body_hidden_state(state) || in(state, S::Submerged) || in(state, S::Disguised) ||
           soul_away(*s.e, s.def);
}

void draw_shadow(const Frame& f, const Seen& s, Mut<Transform>& t) {
    const core::Enemy& e = *s.e;
    float m = 0.0f;
    if (flyer(s.kind))
        m = 0.14f;
    else if (in(e.state, S::Leap))
        m = 0.28f * std::sin(leap_share(e, s.def) * draw::PI);
    // A flyer's shadow is 0.86 of full size; a toad's shrinks to 0.72 at the top of its leap.
    const float scale = std::max(1.0f - m, 0.68f);
    // Differences up to 0.005 are skipped, so the smallest steps of a leap do not rewrite the
    // scale.
    if (std::abs(t.get().scale.x - scale) > 0.005f)
        t.set_if_neq(&Transform::scale, engine::transform::Vec3{scale, scale, 1.0f});
    // Placed from the feet without the lift, so it stays down while the body rises. Off walkable
    // floor it moves up 9 units and takes a body-like depth instead of lying flat at 2.5.
    const engine::transform::Vec3 at =
        walk_floor(f.game, core::cell_of(e.x), core::cell_of(e.y))
            ? engine::transform::Vec3{s.base[0], s.base[1] + 1.0f, 2.5f}
            : engine::transform::Vec3{s.base[0], s.base[1] + 9.0f, 10.01f - s.base[1] / 8192.0f};
    draw::move_to(t, at);
}

}  // namespace

void update_enemy_sprites(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const std::optional<Frame> f = frame_of(world);
    if (!f) return;
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    const uint8_t effects = inputs::effects(world);
    // The scenery theme matters only to a disguised fake crate.
    std::optional<uint8_t> theme;
    world.query<const EnemyBody, Sprite, Transform, Visibility>().without<EnemyShade>().each(
        [&](const EnemyBody& body, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const std::optional<Seen> s = f->seen(body.slot);
            // Hidden bodies return before any picture or placement is written.
            if (!s || body_hidden_state(s->e->state) || soul_away(*s->e, s->def))
                return draw::show(v, false);
            // Looked up at most once a run, at the first visible "falso".
            if (!theme && s->kind == "falso") theme = core::level_theme(f->game);
            // The 255 is passed only while no "falso" has been met, and draw_body reads the theme
            // for that kind alone.
            draw_body(*s, game_assets, effects, theme.value_or(255), sprite, t);
            draw::show(v, true);
        });
    // The shadows are a second pass with their own hiding rule, so one can vanish while its body
    // stays.
    world.query<const EnemyShade, Transform, Visibility>().without<EnemyBody>().each(
        [&](const EnemyShade& shade, Mut<Transform> t, Mut<Visibility> v) {
            const std::optional<Seen> s = f->seen(shade.slot);
            if (!s || shadow_hidden(*s)) return draw::show(v, false);
            draw_shadow(*f, *s, t);
            draw::show(v, true);
        });
}

void update_enemy_stars(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const std::optional<Frame> f = frame_of(world);
    if (!f) return;
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    const float seconds = inputs::real_seconds(world);
    // Worked out once, so all stars swap pictures together.
    const uint64_t picture = draw::star_picture(seconds);
    world.query<const EnemyStar, Sprite, Transform, Visibility>().each(
        [&](const EnemyStar& star, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const std::optional<Seen> s = f->seen(star.slot);
            // Only the stunned state shows stars, so they go as soon as the state changes.
            if (!s || !in(s->e->state, S::Stunned)) return draw::show(v, false);
            sprites::set_sprite_frame(game_assets, sprite, picture);
            // Circles the blended point, not the snapped feet. At second 0, star 0 is 6 units
            // right of it and star 1 is 6 units left, both 8 above.
            draw::move_to(t, draw::star_point(s->p, 8.0f, star.star, seconds));
            draw::show(v, true);
        });
}

}  // namespace dunavrel_client::render_campaign
