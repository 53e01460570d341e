// update_player_moods: the moods' timers from the frame's events, the walk cycle and velocity,
// and each miner's face.
#include "client/src/match/render/moods.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/inputs.hpp"
#include "client/src/match/render/poses.hpp"
#include "client/src/match/render/render.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

namespace {

// Larger of the two; a NaN old value gives way.
float later(float old, float v) {
    // std::max would keep a NaN old value, as comparing with NaN is false. Keeping the larger time
    // means a 0.7 second reaction cannot cut short a running 1.5 second one.
    return std::isnan(old) ? v : std::max(old, v);
}

// The effects generator: 32-bit xorshift, u in [0, 1).
struct EffectRng {
    // Must not start at zero: the shifts would keep it zero and each draw would be 0.
    uint32_t x;
    float next() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // The low 24 bits fit a float exactly, so the largest result is 16777215 / 16777216, still
        // below 1.
        return static_cast<float>(x & 0xFFFFFFu) / 16777216.0f;
    }
};

bool level_won(const core::GameState& game) {
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    return level != nullptr && level->outcome == core::LevelOutcome::Won;
}

// Online only the player's own seat counts; offline the local players fill the first slots.
bool local_viewer(const session::Match& match, size_t player) {
    if (match.online) return match.online->seat == player;
    return player < match.local_players.size();
}

// Turns one event into timestamps and "until" times, which update_player_moods compares with the
// same clock `t`. Slots at or past PLAYER_SLOTS are skipped, because the mood arrays end there.
void apply_event(PlayerMoods& m, const core::GameState& game, const core::GameEvent& e, float t) {
    switch (e.kind) {
        case core::EventKind::BombPlaced:
            // The owner is found by looking for the dynamite on the event's cell. The first match
            // ends the search, and if none is there nobody reacts.
            for (const core::Dynamite& d : game.dynamite) {
                if (core::cell_of(d.x) != e.x || core::cell_of(d.y) != e.y) continue;
                if (d.owner < PLAYER_SLOTS) {
                    m.placed_at[d.owner] = t;
                    if (d.remote != 0)
                        m.pleased_until[d.owner] = later(m.pleased_until[d.owner], t + 0.7f);
                }
                return;
            }
            return;
        case core::EventKind::BombKicked:
            for (size_t k = 0; k < game.players.size(); ++k) {
                const core::PlayerState& p = game.players[k];
                if (!p.alive) continue;
                const int32_t dist =
                    std::abs(core::cell_of(p.x) - e.x) + std::abs(core::cell_of(p.y) - e.y);
                // The kicker is taken to be the first living player on the event's cell or one of
                // its four neighbours; a diagonal neighbour has distance 2 and is passed over.
                // With two candidates the lower index gets the reaction.
                if (dist >= 2) continue;
                if (k < PLAYER_SLOTS) {
                    m.kicked_at[k] = t;
                    m.pleased_until[k] = later(m.pleased_until[k], t + 0.7f);
                }
                return;
            }
            return;
        case core::EventKind::BombThrown:
            if (const uint8_t p = e.player(); p < PLAYER_SLOTS) {
                m.thrown_at[p] = t;
                m.pleased_until[p] = later(m.pleased_until[p], t + 0.7f);
            }
            return;
        case core::EventKind::HelmetBroken:
            if (const uint8_t p = e.player(); p < PLAYER_SLOTS) {
                m.hit_at[p] = t;
                m.hurt_until[p] = later(m.hurt_until[p], t + 1.5f);
            }
            return;
        case core::EventKind::PlayerDied: {
            const core::DeathCause cause = e.cause();
            if (cause.kind != core::DeathCauseKind::Flame &&
                cause.kind != core::DeathCauseKind::Collapse)
                return;
            // The owner of the blast or collapse is pleased, but not about its own death.
            if (cause.owner != e.player() && cause.owner < PLAYER_SLOTS)
                m.pleased_until[cause.owner] = later(m.pleased_until[cause.owner], t + 1.5f);
            return;
        }
        case core::EventKind::PlayerRevived:
            if (const uint8_t p = e.player(); p < PLAYER_SLOTS) {
                m.revived_at[p] = t;
                // Assigned directly, not through later(), so that a hurt time from before the
                // death cannot carry over.
                m.hurt_until[p] = NEVER;
            }
            return;
        default:
            return;
    }
}

// The effects module spawns the puff as one of its particles.
void emit_footstep_puff(engine::SystemCtx& ctx, const FootstepPuff& puff) {
    ctx.send(puff);
}

}  // namespace

// Looks two cells each way along the row and column of a dynamite that is not remote and has at
// most 48 left on its fuse. One at (5, 5) endangers (5, 7), but not (5, 8) or (6, 6). Walls are
// not considered. In gold rush, a cell marked for the coming drop counts as well, however far off
// the drop is.
bool in_danger(const core::GameState& game, const core::PlayerState& p) {
    const int32_t c = core::cell_of(p.x), r = core::cell_of(p.y);
    for (const core::Dynamite& d : game.dynamite) {
        if (d.remote != 0 || d.fuse > 48) continue;
        const int32_t dc = core::cell_of(d.x), dr = core::cell_of(d.y);
        if ((dc == c && std::abs(dr - r) < 3) || (dr == r && std::abs(dc - c) < 3)) return true;
    }
    if (const auto* gold = std::get_if<core::GoldRushState>(&game.mode_state))
        for (const core::CellXY& cell : gold->cave_in_targets)
            if (cell.x == c && cell.y == r) return true;
    return false;
}

// The puff depends on the arguments alone: the same step, player and position give the same puff,
// and no generator state is kept between calls.
FootstepPuff footstep_puff(uint32_t tick, size_t player, float x, float y, uint8_t facing) {
    const uint32_t l = static_cast<uint32_t>(player);
    // The final "| 1" keeps the seed from being zero, and the added 7919 lets player 0 change the
    // seed too.
    EffectRng rng{((tick * 2654435761u) ^ (l * 7919u + 7919u)) | 1u};
    float u[7];
    // All seven numbers are drawn up front, so each index keeps its meaning whatever the order of
    // use below.
    for (float& v : u) v = rng.next();
    const float lean = facing == 2 ? -1.0f : facing == 3 ? 1.0f : 0.0f;
    // Takes off the 4 that update_player_moods adds to the drawn y, then snaps.
    const float xs = round4(x), ys = round4(y - 4.0f);
    FootstepPuff puff;
    // Subtracting the lean puts the puff behind a miner walking sideways. Facing right, it starts
    // 1.5 to 4 units to the left, give or take 1.5; facing up or down, only the random spread
    // remains.
    puff.pos = {xs + (3.0f * u[1] - 1.5f) - lean * (1.5f + 2.5f * u[0]), ys + 0.5f + 1.5f * u[2]};
    puff.vel = {8.0f * u[4] - 4.0f - lean * (6.0f + 8.0f * u[3]), 4.0f + 7.0f * u[5]};
    puff.life = 0.18f + 0.1f * u[6];
    return puff;
}

// Applies the frame's events first, so a reaction shows on the face in the same frame, then
// updates each player's velocity, walk cycle and mood in that order. Velocity is measured against
// the positions in Interp, so this must run while they still hold the ones before the move.
// Without a running match, clock, Interp or PlayerMoods nothing changes.
void update_player_moods(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const auto* clock = world.get_resource<engine::RealTime>();
    const auto* interp = world.get_resource<session::Interp>();
    if (match == nullptr || clock == nullptr || interp == nullptr ||
        !world.contains_resource<PlayerMoods>())
        return;
    const core::GameState& game = match->game;
    const float t = engine::secs_f32(clock->elapsed);
    // The cap keeps a long frame from skipping far through the walk cycle.
    const float dt = std::min(clock->delta_secs(), 0.05f);
    const uint8_t effects = inputs::effects(world);
    PlayerMoods& m = *world.resource_mut<PlayerMoods>();

    for (const core::GameEvent& e : inputs::frame_events(world)) apply_event(m, game, e, t);

    const std::optional<size_t> winner = phase_winner(game);
    const bool won = level_won(game);
    // With full effects and at most 8 players everyone raises footstep puffs; otherwise only the
    // local viewers do, and nobody at effects 0.
    const bool lively = effects == 2 && game.players.size() <= 8;
    // The exponential makes the smoothing independent of the frame rate: at 1/60 second about 77 %
    // of the old velocity stays.
    const float decay = std::exp(-16.0f * dt);

    const size_t n = std::min(game.players.size(), PLAYER_SLOTS);
    for (size_t l = 0; l < n; ++l) {
        const core::PlayerState& p = game.players[l];
        std::array<float, 2> v{0.0f, 0.0f};
        if (p.alive && p.moved && l < interp->players.size()) {
            const auto& prev = interp->players[l];
            const int64_t dx = static_cast<int64_t>(p.x) - prev[0];
            const int64_t dy = static_cast<int64_t>(p.y) - prev[1];
            // A larger jump counts as a relocation, not a walk, and leaves the target velocity at
            // zero. The limit is just under 16 units, the width of a cell.
            if (std::llabs(dx) <= 255 && std::llabs(dy) <= 255)
                v = {static_cast<float>(dx) / 16.0f * 60.0f,
                     static_cast<float>(-dy) / 16.0f * 60.0f};
        }
        for (size_t a = 0; a < 2; ++a)
            m.velocity[l][a] = m.velocity[l][a] * decay + v[a] * (1.0f - decay);

        if (!p.alive) {
            // Clearing this makes the first move after a revival start a fresh walk cycle.
            m.moving[l] = false;
            m.mood[l] = 3;
            continue;
        }
        const auto facing = static_cast<uint8_t>(p.facing);
        // Only a direct flip between left and right is timed; going through up or down is not.
        if ((m.last_facing[l] == 3 && facing == 2) || (m.last_facing[l] == 2 && facing == 3))
            m.turned_at[l] = t;
        m.last_facing[l] = facing;

        const bool hopping = motion_kind(p) == 1;
        if (p.moved) {
            if (!m.moving[l]) {
                m.moved_at[l] = t;
                m.walk_phase[l] = 0.0f;
                // Starting as true while the phase starts at 0 makes the first frame look like a
                // change of step, so a walk begins with a puff.
                m.step[l] = true;
            }
            m.moving[l] = true;
            // A miner who is downed, stunned or hopping keeps its phase and goes on from there.
            if (!p.downed() && p.stun_ticks == 0 && !hopping) {
                const float speed = std::hypot(m.velocity[l][0], m.velocity[l][1]);
                // At 60 units a second the rate is 14.5, so the cycle of 8 lasts about 0.55
                // seconds. The limits take hold below about 18 and above about 107 units a second.
                const float rate = std::clamp(speed * 0.095f + 8.8f, 10.5f, 19.0f);
                float phase = std::fmod(m.walk_phase[l] + rate * dt, 8.0f);
                if (phase < 0.0f) phase += 8.0f;
                m.walk_phase[l] = phase;
                // The two halves of the cycle are the two steps, so a full cycle gives two changes
                // and up to two puffs.
                const bool s = phase >= 4.0f;
                if (s != m.step[l]) {
                    m.step[l] = s;
                    const bool riding_still = motion_kind(p) == 0 && motion_word(p) == 0;
                    if (effects != 0 && (lively || local_viewer(*match, l)) && p.x != OFF_BOARD &&
                        !riding_still) {
                        const DrawPosition at = player_draw_position(*interp, l, p);
                        // The drawn position before snapping: the puff snaps it itself.
                        emit_footstep_puff(ctx,
                                           footstep_puff(game.steps, l, at.x, at.y + 4.0f, facing));
                    }
                }
            }
        } else {
            // Stamped only on the frame the walk ends, so the time since stopping can grow.
            if (m.moving[l]) m.stopped_at[l] = t;
            m.moving[l] = false;
        }

        const bool stunned = p.stun_ticks != 0 || p.curse != core::CurseKind::None;
        uint8_t mood = 0;
        // The first match wins. A winner's face beats even being downed, and danger beats
        // pleasure: a miner pleased by its throw but beside a dynamite about to blow gets 1, then
        // 2 if the danger passes before its time runs out.
        if ((winner && *winner == l) || won)
            mood = 5;
        else if (p.downed())
            mood = 3;
        else if (stunned)
            mood = 4;
        else if (t < m.hurt_until[l])
            mood = 3;
        else if (hopping || in_danger(game, p))
            mood = 1;
        else if (t < m.pleased_until[l])
            mood = 2;
        m.mood[l] = mood;
    }
}

}  // namespace dunavrel_client::render
