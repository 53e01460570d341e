// Trails of two enemy deeds, launched once a match tick: a charging enemy leaves bluish
// afterimages of itself and kicks dust backwards, an eating enemy throws crumbs up out of the
// cell ahead.
#include "client/src/match/render_campaign/launch.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using S = core::EnemyState;

namespace {

// First atlas index of each run; both are played as three frames.
constexpr uint64_t DUST = 2652, CRUMBS = 3085;

// The tick guard: once per match tick, never at the Minimal effects level (which leaves the
// guard as it was); the tick to launch on, or none.
std::optional<uint32_t> launch_tick(const engine::World& world, std::optional<uint32_t>& last) {
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr || inputs::level(world) == nullptr) return std::nullopt;
    const uint32_t t = match->game.tick;
    // Each caller passes its own remembered tick, so the afterimages and the debris do not block
    // each other. An empty one matches no tick, which lets tick 0 launch as well.
    if ((last && *last == t) || inputs::effects(world) == 0) return std::nullopt;
    // The tick is used up here even if no enemy turns out to have anything to launch.
    last = t;
    return t;
}

// World units a second, with y up.
struct Throw {
    float vx, vy;
};
// The sideways part is opposite to the charge: a charge to the left throws dust at +14. The
// default case serves Right. Except for Up, which throws down the screen, each direction also has
// an upward part.
Throw thrown_back(core::Direction d) {
    switch (d) {
        case core::Direction::Up:
            return {0.0f, -8.0f};
        case core::Direction::Down:
            return {0.0f, 20.0f};
        case core::Direction::Left:
            return {14.0f, 6.0f};
        default:
            return {-14.0f, 6.0f};
    }
}

}  // namespace

void spawn_enemy_afterimages(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const std::optional<uint32_t> t =
        launch_tick(world, world.resource_mut<LaunchTicks>().bypass().afterimages);
    if (!t) return;
    const std::span<const core::file::EnemyDef> table = inputs::enemy_table();
    engine::Commands commands = ctx.commands();
    const launch::Spawner spawn{commands, inputs::game_assets(world), inputs::real_seconds(world)};
    for (const core::Enemy& e : inputs::level(world)->enemies) {
        if (!core::enemy_in(e.state, S::Charge)) continue;
        // A kind outside the table gives no definition and an empty id, which
        // campaign_sprite_frame takes as an enemy without a definition.
        const core::file::EnemyDef* def = e.kind < table.size() ? &table[e.kind] : nullptr;
        const std::string_view id = def != nullptr ? std::string_view(def->id) : std::string_view{};
        // This is the position after the latest step, not the blended one.
        const draw::Point p = draw::base_point(draw::world_point(FixedXY{e.x, e.y}));
        // Ghosts fall on multiples of three and dust on multiples of five, so tick 15 launches
        // both.
        if (*t % 3 == 0) {
            const ActorFrame pic = campaign_sprite_frame(id, e, false, def);
            launch::BitSpec ghost;
            ghost.picture = pic.sprite;
            ghost.colour = er::LinearColor::srgb(0.75f, 0.72f, 1.0f, 0.5f);
            ghost.anchor = er::anchor::BOTTOM_CENTER;
            // The same depth slope as the standing sprites, 10 - y/8192, less 0.001, which puts
            // the ghost just behind a sprite on the same foot line. It gets no velocity and so
            // stays where it was left.
            ghost.at = {p[0], p[1], 10.0f - p[1] / 8192.0f - 0.001f};
            ghost.life = 0.18f;
            ghost.alpha = 0.5f;
            ghost.flip = pic.flip;
            spawn.bit(ghost);
        }
        if (*t % 5 == 0) {
            const Throw v = thrown_back(e.dir);
            launch::BitSpec dust;
            dust.picture = DUST;
            dust.frames = BitMotion{DUST, 3};
            dust.anchor = er::anchor::BOTTOM_CENTER;
            // A depth of 2.6 keeps the dust near the floor marks, far below the ghosts at about
            // 10.
            dust.at = {p[0], p[1] + 1.0f, 2.6f};
            dust.vx = v.vx;
            dust.vy = v.vy;
            dust.life = 0.35f;
            dust.alpha = 0.9f;
            spawn.bit(dust);
        }
    }
}

void spawn_enemy_front_debris(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const std::optional<uint32_t> t =
        launch_tick(world, world.resource_mut<LaunchTicks>().bypass().debris);
    if (!t) return;
    engine::Commands commands = ctx.commands();
    const launch::Spawner spawn{commands, inputs::game_assets(world), inputs::real_seconds(world)};
    for (const core::Enemy& e : inputs::level(world)->enemies) {
        // Adding the age spreads the throws among enemies: at tick 10 an enemy of age 5 throws,
        // since 15 divides by five, while one of age 3 does not.
        if (!core::enemy_in(e.state, S::Eating) || (*t + e.age) % 5 != 0) continue;
        const int32_t col = core::cell_of(e.x) + core::dir_dx(e.dir);
        const int32_t row = core::cell_of(e.y) + core::dir_dy(e.dir);
        // Centre of the cell ahead in fixed units, 256 to a cell. Dividing by 16 gives world
        // units, and y is negated because rows count downwards: column 3, row 2 gives 896 and 640,
        // so x 56 and y -40 before the 2 units of drop.
        const float cx = static_cast<float>(col * 256 + 128),
                    cy = static_cast<float>(row * 256 + 128);
        launch::BitSpec crumbs;
        crumbs.picture = CRUMBS;
        crumbs.frames = BitMotion{CRUMBS, 3};
        crumbs.anchor = er::anchor::BOTTOM_CENTER;
        crumbs.at = {cx / 16.0f, -cy / 16.0f - 2.0f, 21.95f};
        // Sideways speed from -10 to 10 in steps of 5: age 8 gives (3 - 2) * 5 = 5. The cast to a
        // signed type comes before the subtraction so that the result can go below zero.
        crumbs.vx = static_cast<float>((static_cast<int32_t>(e.age % 5) - 2) * 5);
        crumbs.vy = 12.0f;
        crumbs.life = 0.45f;
        // With 12 upwards and 40 of pull the crumbs rise for 0.3 s and fall for the rest of their
        // 0.45 s.
        crumbs.gravity = 40.0f;
        crumbs.alpha = 0.95f;
        spawn.bit(crumbs);
    }
}

}  // namespace dunavrel_client::render_campaign
