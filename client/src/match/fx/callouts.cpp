// Callouts over notable moments (one a frame, by priority, spaced 0.35 s apart), the explosion
// chain, the screen flash, the arena events' bursts, and the callouts' pop, rise and fade.
#include <algorithm>
#include <cmath>
#include <optional>

#include "client/src/match/fx/bursts.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::fx {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using core::EventKind;
using engine::Mut;
using engine::transform::Transform;

namespace {

// Seconds between two callouts; one with a priority above 4, or a chain of four or more, ignores
// it.
constexpr float SPACING = 0.35f;
// Seconds a chain stays open after the latest frame with an explosion.
constexpr float CHAIN_WINDOW = 0.45f;
constexpr float CALLOUT_Z = 26.5f;

// The badges by meaning.
constexpr uint64_t DAZED = assets::CALLOUTS[0];
constexpr uint64_t LONE_BLAST = assets::CALLOUTS[1];
constexpr uint64_t RAMPAGE = assets::CALLOUTS[2];  // a multi-kill, or a chain of four or more
constexpr uint64_t CHAIN_OF_2 = assets::CALLOUTS[3];
constexpr uint64_t CHAIN_OF_3 = assets::CALLOUTS[4];
constexpr uint64_t REVIVED = assets::CALLOUTS[5];
constexpr uint64_t KNOCKED_OUT = assets::CALLOUTS[6];
constexpr uint64_t KICK = assets::CALLOUTS[7];

// The one callout the frame may show. Priorities in use: 1 kick or lone blast, 2 dazed, 3 knocked
// out or chain of two, 4 revived or chain of three, 5 longer chain, 6 multi-kill.
struct Candidate {
    uint64_t sprite = 0;
    Vec2 at;
    int priority = 0;
};

// An offer replaces the held candidate unless that one's priority is k or more.
void offer(std::optional<Candidate>& held, Candidate c) {
    if (held && held->priority >= c.priority) return;
    held = c;
}

// Copies the shake and punch into the run, where the effects change them; a missing resource
// leaves its value at 0. The generator is seeded from the game tick and the caller's constant, so
// the two event systems can draw differently on the same tick.
EventRun start_run(engine::SystemCtx& ctx, engine::Commands& commands, const assets::GameAssets& a,
                   const core::GameState& game, uint32_t seed) {
    engine::World& world = ctx.world();
    const uint8_t e = inputs::effects(world);
    EventRun run{SpawnContext{commands, a, particle_room(e, live_particles(world)),
                              fx_seed(game.tick, seed)},
                 game, inputs::view_window(world), e, count_scale(e)};
    if (const auto* shake = world.get_resource<camera::ScreenShake>()) run.trauma = shake->trauma;
    if (const auto* punch = world.get_resource<camera::CameraPunch>()) run.punch = punch->value;
    return run;
}

// The counterpart of start_run: changes to trauma and punch stay in the run until this call, so it
// must come after the last of them. Unchanged values are not written.
void finish_run(engine::World& world, const EventRun& run) {
    if (auto shake = world.get_resource_mut<camera::ScreenShake>())
        if (shake.get().trauma != run.trauma) shake->trauma = run.trauma;
    if (auto punch = world.get_resource_mut<camera::CameraPunch>())
        if (punch.get().value != run.punch) punch->value = run.punch;
}

}  // namespace

// Takes the share of life passed, not seconds. The size starts at 0.2, overshoots to about 1.17 at
// t = 0.11 and settles at 1 from t = 0.22.
float callout_pop(float t) {
    if (t >= 0.22f) return 1.0f;
    const float u = t / 0.22f - 1.0f;
    return 0.2f + 0.8f * (1.0f + 2.7225282f * u * u + 3.7225282f * u * u * u);
}

// Goes through the events once to spawn their bursts and pick a single candidate, then lets the
// explosion chain compete with it, and last applies the spacing rule. The flash and the shake are
// handled even when no callout is shown.
void spawn_callouts(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const assets::GameAssets* found = inputs::game_assets(world);
    const assets::GameAssets& a = assets::game_or_empty(found);
    engine::Commands commands = ctx.commands();
    EventRun run = start_run(ctx, commands, a, match->game, CALLOUT_SEED);
    const uint8_t e = run.effects;
    const auto& time = world.resource<engine::RealTime>();
    const float now = engine::secs_f32(time.elapsed);
    FlashLevel flash = world.resource<FlashLevel>();

    std::optional<Candidate> held;
    uint32_t explosions = 0;
    Vec2 last_blast;
    for (const core::GameEvent& event : inputs::frame_events(world)) {
        const CoreEventResult r = core_event_effects(run, event);
        if (r.explosion) {
            ++explosions;
            last_blast = r.at;
        }
        if (r.flash_level >= 0.0f) flash.level = std::max(flash.level, r.flash_level);
        // Bursts, the explosion count and the flash are dealt with above this line, so level 0
        // skips only the callouts.
        if (e == 0) continue;
        const auto over_player = [&](float dy) -> std::optional<Vec2> {
            // Must stay ahead of the indexing below, as this is also the check that the slot
            // exists.
            if (!player_on_screen(run, event.player())) return std::nullopt;
            const Vec2 p = player_point(match->game.players[event.player()]);
            return Vec2{p.x, p.y + dy};
        };
        switch (event.kind) {
            case EventKind::BombKicked:
                // A kick only fills an empty frame.
                if (e == 2 && !held && cell_on_screen(run.view, event.x, event.y)) {
                    const Vec2 c = cell_centre(event.x, event.y);
                    // Holds the lowest priority, so any later offer in the same frame replaces it.
                    held = Candidate{KICK, {c.x, c.y + 10.0f}, 1};
                }
                break;
            case EventKind::PlayerStunned:
                if (e == 2)
                    if (const auto at = over_player(22.0f)) offer(held, {DAZED, *at, 2});
                break;
            case EventKind::HelmetBroken:
                if (e == 2)
                    if (const auto at = over_player(26.0f)) offer(held, {DAZED, *at, 2});
                break;
            case EventKind::PlayerDied:
                // Has no test for level 2, unlike the two dazed cases, so it also shows at level
                // 1.
                if (const auto at = over_player(22.0f)) offer(held, {KNOCKED_OUT, *at, 3});
                break;
            case EventKind::PlayerRevived:
                if (const auto at = over_player(22.0f)) offer(held, {REVIVED, *at, 4});
                break;
            case EventKind::MultiKill:
                if (const auto at = over_player(24.0f)) offer(held, {RAMPAGE, *at, 6});
                break;
            default:
                break;
        }
    }

    bool at_once = false;
    if (explosions >= 1) {
        // One explosion adds 0.19 and four add 0.34; from five on the cap of 0.35 holds.
        run.add_trauma(std::min(0.05f * static_cast<float>(explosions) + 0.14f, 0.35f));
        auto track = world.resource_mut<CalloutTrack>();
        CalloutTrack& t = *track;
        // Two explosions in one frame and one more within 0.45 s make a chain of 3; after a longer
        // gap the count restarts with this frame's explosions. Each such frame also renews the
        // deadline.
        t.chain = now <= t.chain_until ? t.chain + explosions : explosions;
        t.chain_until = now + CHAIN_WINDOW;
        if (e >= 1 && t.chain > 1) {
            // A chain of 2 asks for 0.030, of 3 for 0.038, and longer ones meet the cap of 0.04.
            // The punch is raised to that value and not increased by it.
            const float want = std::min(
                0.022f + 0.008f * static_cast<float>(std::min<uint32_t>(t.chain - 1, 3)), 0.04f);
            run.punch = std::min(std::max(run.punch, want), 0.06f);
        }
        const Vec2 above{last_blast.x, last_blast.y + 14.0f};
        if (e >= 1 && t.chain >= 4) {
            // Only a multi-kill outranks this. `at_once` is set either way, so the spacing cannot
            // hold the callout back.
            if (!held || held->priority < 5) held = Candidate{RAMPAGE, above, 5};
            at_once = true;
        } else if (e >= 1 && t.chain == 3) {
            if (!held || held->priority < 4) held = Candidate{CHAIN_OF_3, above, 4};
        } else if (e >= 1 && t.chain == 2) {
            // Equal priority does not replace, so a knock-out held from this frame's events stays.
            if (!held || held->priority < 3) held = Candidate{CHAIN_OF_2, above, 3};
        } else if (e == 2 && !held && now - t.last_shown > 0.85f) {
            // Reached only with no other candidate and after 0.85 s without a callout, so single
            // blasts do not fill the screen with badges.
            held = Candidate{LONE_BLAST, {last_blast.x, last_blast.y + 12.0f}, 1};
        }
    }

    if (e != 0 && held) {
        auto track = world.resource_mut<CalloutTrack>();
        const bool spaced = now - track.get().last_shown >= SPACING;
        // A candidate turned down here is dropped, not kept for a later frame, and leaves
        // last_shown as it was.
        if (held->priority > 4 || at_once || spaced) {
            track->last_shown = now;
            // The tilt takes one more draw of the frame's generator.
            const float tilt = unit_draw(run.spawn.rng) * 0.28f - 0.14f;
            Sprite s = assets::atlas_sprite(a, held->sprite);
            s.color = Color::white();
            Transform t = Transform::from_xyz(held->at.x, held->at.y, CALLOUT_Z);
            t.rotation = tilt;
            // Matches callout_pop(0), so the first animated frame grows from this size without a
            // jump.
            t.scale = {0.2f, 0.2f, 1.0f};
            commands.spawn(s, t, Callout{held->at.x, held->at.y, tilt, 0.0f, 0.68f},
                           engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
        }
    }
    finish_run(world, run);

    // The flash shows at "High" with flashes on, and fades by 1.6 a second whatever shows.
    if (auto lighting = world.get_resource_mut<camera::Lighting>()) {
        const float alpha = inputs::flashes(world) && e == 2 ? flash.level : 0.0f;
        const std::array<float, 4> want{1.0f, 0.92f, 0.8f, alpha};
        if (lighting.get().flash != want) lighting->flash = want;
    }
    // Lowered after the lighting is set, so a new flash is shown once at its full level. It sinks
    // even while flashes are off: a level of 0.8 is gone after half a second.
    flash.level = std::max(flash.level - 1.6f * time.delta_secs(), 0.0f);
    world.resource_mut<FlashLevel>().set_if_neq(flash);
}

// Reads the same frame events as spawn_callouts but runs them through the arena table with its own
// seed, and picks no callout.
void spawn_event_effects(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const assets::GameAssets* found = inputs::game_assets(world);
    const assets::GameAssets& a = assets::game_or_empty(found);
    engine::Commands commands = ctx.commands();
    EventRun run = start_run(ctx, commands, a, match->game, EVENT_SEED);
    for (const core::GameEvent& event : inputs::frame_events(world))
        arena_event_effects(run, event);
    finish_run(world, run);
}

void animate_callouts(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // Capped so that one long frame cannot skip the pop or a large part of the 0.68 s life.
    const float dt = std::min(world.resource<engine::RealTime>().delta_secs(), 0.05f);
    engine::Commands commands = ctx.commands();
    world.query<Callout, Sprite, Transform>().each(
        [&](engine::Entity e, Mut<Callout> callout, Mut<Sprite> sprite, Mut<Transform> tf) {
            Callout& c = *callout;
            c.age += dt;
            if (c.age >= c.life) {
                commands.entity(e).despawn();
                return;
            }
            const float t = std::clamp(c.age / c.life, 0.0f, 1.0f);
            const float m = callout_pop(t);
            // Opaque for the first 65% of the life, then a straight fade: t = 0.825 gives 0.5.
            const float alpha = t <= 0.65f ? 1.0f : 1.0f - (t - 0.65f) / 0.35f;
            sprite->color = Color{1.0f, 1.0f, 1.0f, alpha};
            // Computed from the stored start point, with the rise slowing towards the end: at t =
            // 0.5 the badge is already 7.5 of its 10 units up.
            tf->translation = {c.x, c.y + 10.0f * (1.0f - (1.0f - t) * (1.0f - t)), CALLOUT_Z};
            tf->scale = {m, m, 1.0f};
            // The tilt eases to 60% of its starting angle by the end.
            tf->rotation = (1.0f - 0.4f * t) * c.tilt;
        });
}

}  // namespace dunavrel_client::fx
