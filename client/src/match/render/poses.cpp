// The body frame, the body and dynamite poses, and the drawn position every miner layer shares.
#include "client/src/match/render/poses.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <variant>

#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/inputs.hpp"
#include "client/src/match/render/render.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_client::render {

namespace core = dunavrel_core;
namespace er = dunavrel_engine::render;

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// The previous position when the step moved less than a cell on both axes; a longer jump (a
// respawn, a teleport) is drawn at once.
struct Blend {
    float x = 0.0f, y = 0.0f;  // fixed point
    float lag = 0.0f;          // (1 - alpha) x the larger axis distance, when blended
};
// Mixes the previous and current positions by alpha. From x 1000 to 1064 at alpha 0.25 the result
// is 1016, with a lag of 0.75 * 64 = 48, the distance the drawing still trails the game.
Blend blend(const std::array<int32_t, 2>* prev, int32_t cx, int32_t cy, float alpha) {
    if (prev != nullptr) {
        // Widened to 64 bits so that the difference of two far apart positions cannot overflow.
        const int64_t dx = static_cast<int64_t>(cx) - (*prev)[0];
        const int64_t dy = static_cast<int64_t>(cy) - (*prev)[1];
        // A cell is 256 in fixed point, so a move of 255 is blended and one of 256 is a jump.
        if (std::llabs(dx) <= 255 && std::llabs(dy) <= 255) {
            const float d = static_cast<float>(std::max(std::llabs(dx), std::llabs(dy)));
            return {
                static_cast<float>((*prev)[0]) * (1.0f - alpha) + static_cast<float>(cx) * alpha,
                static_cast<float>((*prev)[1]) * (1.0f - alpha) + static_cast<float>(cy) * alpha,
                (1.0f - alpha) * d};
        }
    }
    // A jump, or a missing previous position, is drawn at the current place with no lag.
    return {static_cast<float>(cx), static_cast<float>(cy), 0.0f};
}

// The hop arc over `cells` cells: the rise in units before rounding.
float arc(uint8_t cells, uint8_t left, int32_t progress, float lag) {
    // The cells already crossed plus the progress in this one, less the drawing's lag, give the
    // share of the flight. With 3 cells, 2 left, progress 128 and no lag, that is 384 / 768 = 0.5,
    // the peak, where the rise is 9 * 3 + 6 = 33. The maximum in the divisor guards a flight of
    // zero cells.
    const int32_t done = std::max(static_cast<int32_t>(cells) - left, 0);
    const float p = (static_cast<float>(done * 256 + progress) - lag) /
                    static_cast<float>(std::max(cells * 256, 1));
    return std::sin(std::clamp(p, 0.0f, 1.0f) * PI) * static_cast<float>(9 * cells + 6);
}

// True from the event's own moment up to but not including `w` seconds later. `delta` is written
// even when the answer is false, so it may be used just after a true result.
bool within(float now, float at, float w, float& delta) {
    delta = now - at;
    return delta >= 0.0f && delta < w;
}

// The sign for tilts to the side; facing up or down gives 0, which cancels the tilt.
float lean_of(uint8_t facing) {
    return facing == static_cast<uint8_t>(core::Direction::Right)  ? 1.0f
           : facing == static_cast<uint8_t>(core::Direction::Left) ? -1.0f
                                                                   : 0.0f;
}

bool holds_dynamite(const core::GameState& game, size_t player) {
    // For a held dynamite `variant` is the index of the player holding it; in flight the same
    // field is the progress within the cell, so the kind has to be tested first.
    for (const core::Dynamite& d : game.dynamite)
        if (d.kind == core::DynamiteKind::Held && d.variant == static_cast<int32_t>(player))
            return true;
    return false;
}

uint32_t cheer_frame(uint32_t t, size_t p) {
    // Six frames of 6 ticks each, shifted by 7 ticks per player so that a group does not cheer in
    // step: tick 20 for player 1 gives 27 / 6 = 4, frame 58.
    return 54 + static_cast<uint32_t>(((t + 7 * p) / 6) % 6);
}
uint32_t falling_frame(const core::PlayerState& pl) {
    // Steps through frames 60 to 67 and holds the last from the 42nd dead tick on.
    return 60 + std::min<uint32_t>(pl.dead_ticks / 6u, 7u);
}

}  // namespace

uint8_t motion_kind(const core::PlayerState& p) {
    return static_cast<uint8_t>(p.ground);
}

uint16_t motion_word(const core::PlayerState& p) {
    return p.ride.ride_a;
}

// Both words at zero means that a living miner is not drawn; player_body_pose and the shadow use
// the same test.
bool motion_shown(const core::PlayerState& p) {
    return motion_kind(p) != 0 || motion_word(p) != 0;
}

// Sixteen fixed point steps make a unit, and y turns over because the world's y grows upwards. The
// lag is passed on so that hop_lift can match the height to the drawn place and not to the game's
// own.
DrawPosition player_draw_position(const session::Interp& interp, size_t player,
                                  const core::PlayerState& p) {
    const std::array<int32_t, 2>* prev =
        player < interp.players.size() ? &interp.players[player] : nullptr;
    const Blend b = blend(prev, p.x, p.y, interp.alpha);
    return {round4(b.x / 16.0f), round4(-b.y / 16.0f - 4.0f), b.lag};
}

// Kind 1 is a hop; for other kinds the ride fields are not read.
float hop_lift(const core::PlayerState& p, float lag) {
    if (motion_kind(p) != 1) return 0.0f;
    return std::round(arc(p.ride.fly_len, p.ride.fly_left, p.ride.progress, lag));
}

// Outside battle royale the row is capped at 3. In battle royale it is the team's when teams have
// more than one member, otherwise the player's own, both wrapped to eight rows: player 9 gets row
// 1.
size_t player_colour_row(const core::GameState& game, size_t player) {
    const auto* royale = std::get_if<core::BattleRoyaleState>(&game.mode_state);
    if (royale == nullptr) return std::min<size_t>(player, 3);
    if (player < game.players.size() && royale->br_team_size > 1)
        return game.players[player].team & 7u;
    return player % 8;
}

// Empty while play goes on or when a finished round has no winner, so comparing the result with a
// player index is then false.
std::optional<size_t> phase_winner(const core::GameState& game) {
    const core::MatchPhase& ph = game.phase;
    if ((ph.tag == core::MatchPhaseTag::RoundOver || ph.tag == core::MatchPhaseTag::MatchOver) &&
        ph.winner.has_value())
        return ph.winner.slot;
    return std::nullopt;
}

// The first state that applies decides: winning, a finished level, death, downed, stunned,
// hopping, then standing or walking.
uint32_t player_body_frame(const core::GameState& game, const PlayerMoods& moods, size_t player,
                           const core::PlayerState& p) {
    const uint32_t t = game.tick;
    if (phase_winner(game) == player) return p.alive ? cheer_frame(t, player) : falling_frame(p);
    // Once a level has an outcome the dead still fall and, if it was won, the living cheer. After
    // any other outcome the living go on to the ordinary frames below.
    if (const auto* level = std::get_if<core::LevelState>(&game.mode_state);
        level != nullptr && level->outcome != core::LevelOutcome::None) {
        if (!p.alive) return falling_frame(p);
        if (level->outcome == core::LevelOutcome::Won) return cheer_frame(t, player);
    } else if (!p.alive) {
        return falling_frame(p);
    }
    if (p.downed()) return 48 + (t / 12) % 6;
    // Stunned and downed miners share frames 48 to 53; stunned ones run through them faster, at 5
    // ticks a frame against 12.
    if (p.stun_ticks != 0) return 48 + (t / 5) % 6;
    if (motion_kind(p) == 1) return 54 + (t / 4) % 6;
    const auto facing = p.facing;
    const bool up = facing == core::Direction::Up;
    const bool down = facing == core::Direction::Down;
    if (!p.moved) {
        // Eight frames each for standing and walking: down at 0 and 8, up at 16 and 24, sideways
        // at 32 and 40. Left and right share a set, the sprite being mirrored for left.
        const uint32_t base = up ? 16 : down ? 0 : 32;
        return base + static_cast<uint32_t>(((t + 19 * player) >> 3) & 7);
    }
    const uint32_t base = up ? 24 : down ? 8 : 40;
    const float phase = player < PLAYER_SLOTS ? moods.walk_phase[player] : 0.0f;
    // Keeps the conversion defined for NaN, negative and huge phases. As a float the upper bound
    // rounds to 2^32, the first value that would not fit.
    const uint32_t step = std::isnan(phase) || phase <= 0.0f ? 0u
                          : phase >= 4294967295.0f           ? 4294967295u
                                                             : static_cast<uint32_t>(phase);
    // Whole steps of the phase pick the frame: walking sideways, a phase of 13.7 gives 13 & 7 = 5,
    // frame 45.
    return base + (step & 7);
}

// Builds the pose all layers of a miner share, in order: tint, visibility, position, depth, and
// last the deformation, which multiplies the hop's size and may still raise y.
BodyPose player_body_pose(const core::GameState& game, uint8_t effects,
                          const session::Interp& interp, const PlayerMoods& moods, size_t player,
                          float now, const core::PlayerState& p) {
    const uint32_t t = game.tick;
    const float tf = static_cast<float>(t);
    BodyPose pose;
    // With a shield the miner blinks four ticks on and four off.
    const bool blinking = p.alive && p.shield_ticks != 0 && (t & 4) == 0;

    // 1. Tint.
    if (!p.alive && effects == 2 && p.dead_ticks < 6) {
        // Channels above 1 brighten the picture into a flash for the first 6 dead ticks.
        pose.color = er::LinearColor{1.6f, 1.6f, 1.6f, 1.0f};
    } else if (p.downed()) {
        // Under 300 bleed ticks the red shows for 10 ticks out of 20, with the downed colour
        // between.
        const bool bleeding = p.bleed_ticks < 300 && (t / 10) % 2 == 0;
        const float a = blinking ? 0.35f : 1.0f;
        pose.color = bleeding ? er::LinearColor::srgb(1.0f, 0.45f, 0.4f, a)
                     : core::on_campaign_level(game)
                         ? er::LinearColor::srgb(0.45f, 0.43f, 0.48f, a)
                         : er::LinearColor::srgb(0.62f, 0.68f, 0.88f, a);
    } else if (p.curse != core::CurseKind::None && (t / 6) % 2 == 0) {
        // In the off half of the curse's cycle the chain goes on, so a stun tint or the shield's
        // blinking can show through. While the curse or stun tint is on, the blink is not applied.
        pose.color = er::LinearColor::srgb(0.85f, 0.45f, 1.0f);
    } else if (p.stun_ticks != 0 && (t & 4) == 0) {
        pose.color = er::LinearColor::srgb(1.0f, 0.95f, 0.55f);
    } else {
        pose.color = blinking ? er::LinearColor{1.0f, 1.0f, 1.0f, 0.3f} : er::LinearColor::white();
    }

    // 2. Visibility.
    pose.visible = p.x != OFF_BOARD && (p.alive ? motion_shown(p) : p.dead_ticks < 60);

    // 3. Position.
    const DrawPosition at = player_draw_position(interp, player, p);
    pose.x = at.x;
    pose.y = at.y;

    // 4. Depth and size.
    const bool hopping = motion_kind(p) == 1;
    float m = 1.0f;
    if (hopping) {
        const float height = hop_lift(p, at.lag);
        pose.y += height;
        // The miner grows with height as if nearer to the viewer: a lift of 24 gives a size of
        // 1.3. The depth is fixed while in the air, so the row no longer matters.
        m = 1.0f + height / 80.0f;
        pose.z = 23.5f;
    } else {
        // Miners lower on the screen are drawn in front. One row of 16 units is worth 0.00195,
        // more than the 0.0003 the layers span, so the layers of two miners a row apart do not
        // mix. The last term puts a miner in front of a dynamite resting at the same height.
        pose.z = 10.0f - pose.y / 8192.0f + 0.0005f;
    }

    // 5. Squash, stretch and tilt.
    const float lean = lean_of(static_cast<uint8_t>(p.facing));
    const bool slot = player < PLAYER_SLOTS;
    // A player without a slot reads NEVER, so the timed effects need no bounds test of their own.
    const auto at_slot = [&](const std::array<float, PLAYER_SLOTS>& a) {
        return slot ? a[player] : NEVER;
    };
    float sx = m, sy = m, angle = 0.0f, d = 0.0f;
    if (!p.alive) {
        // m, m, upright.
    } else if (p.downed()) {
        const float h = std::sin(0.42f * tf);
        sx = (1.0f + 0.055f * h) * m;
        sy = (1.0f - 0.045f * h) * m;
        angle = 0.08f * h;
    } else {
        // Both windows are tested ahead of the chain because its branch needs the two deltas. In
        // the chain the first effect that applies wins, so a hit hides a kick, and a kick hides
        // the walk.
        const float kicked = at_slot(moods.kicked_at), thrown = at_slot(moods.thrown_at);
        float dk = 0.0f, dt = 0.0f;
        const bool kick_in = within(now, kicked, 0.16f, dk),
                   throw_in = within(now, thrown, 0.16f, dt);
        // The digging pickaxe shakes the body.
        const uint16_t wobble = p.dig_ticks;
        if (within(now, at_slot(moods.revived_at), 0.34f, d)) {
            // A half sine, zero at both ends of the window and 1 in the middle, so the stretch
            // starts and ends without a jump; several effects below use the same shape.
            const float s = std::sin((1.0f - d / 0.34f) * PI);
            sx = (1.0f - 0.14f * s) * m;
            sy = (1.0f + 0.24f * s) * m;
        } else if (within(now, at_slot(moods.hit_at), 0.16f, d)) {
            // Strongest at the moment of the hit and fading evenly to nothing, while the tilt
            // shakes quickly under it.
            const float k = 1.0f - d / 0.16f;
            sx = (1.0f + 0.16f * k) * m;
            sy = (1.0f - 0.14f * k) * m;
            angle = 0.14f * k * std::sin(95.0f * d);
        } else if (within(now, at_slot(moods.placed_at), 0.14f, d)) {
            const float u = d / 0.14f;
            // The first 45 percent presses the miner down, to 1.16 wide and 0.84 tall at the
            // deepest; the rest is a weaker bounce the other way, up to 0.944 wide and 1.056 tall.
            const float e = u < 0.45f ? std::sin(-u / 0.45f * PI / 2.0f)
                                      : 0.35f * std::sin((u - 0.45f) / 0.55f * PI);
            const float q = 0.16f * e;
            sx = (1.0f - q) * m;
            sy = (1.0f + q) * m;
        } else if (kick_in || throw_in) {
            // The more recent of the two.
            const float delta = kick_in && throw_in ? std::min(dk, dt) : kick_in ? dk : dt;
            const float s = std::sin((1.0f - delta / 0.16f) * PI);
            sx = (1.0f - 0.08f * s) * m;
            sy = (1.0f + 0.11f * s) * m;
            angle = -0.14f * lean * s;
        } else if (wobble != 0) {
            const float s = std::sin(0.55f * static_cast<float>(wobble));
            sx = (1.0f + 0.05f * s) * m;
            sy = (1.0f - 0.05f * s) * m;
            angle = -0.1f * lean * s;
        } else if (slot && moods.mood[player] == 5) {
            // Runs on the same clock as cheer_frame, so the stretch peaks on the fourth of the six
            // cheering frames.
            const float s = std::sin(PI * static_cast<float>(((t + 7 * player) / 6) % 6) / 6.0f);
            sx = (1.0f - 0.05f * s) * m;
            sy = (1.0f + 0.06f * s) * m;
        } else if (p.moved) {
            const float y = slot ? moods.walk_phase[player] : 0.0f;
            // Squash repeats every four frames of the walk, twice per eight-frame cycle, while the
            // sway below takes the full eight. The lean against the velocity is capped at 0.085.
            const float z = std::sin(PI / 2.0f * y);
            const float vx = slot ? moods.velocity[player][0] : 0.0f;
            angle = 0.025f * std::sin(PI / 4.0f * y) + std::clamp(vx / -95.0f, -0.085f, 0.085f);
            sx = (1.0f + 0.036f * z) * m;
            sy = (1.0f - 0.038f * z) * m;
            if (!hopping) {
                // Just the negative half of the wave lifts the body. The bob is handed out in the
                // pose because the shadow shrinks with it. A hop has its own height, so neither is
                // added then.
                const float b = std::max(-z, 0.0f);
                pose.y += round4(0.85f * b);
                pose.bob = 0.55f * b;
            }
            if (within(now, at_slot(moods.moved_at), 0.09f, d))
                angle += -0.08f * lean * (1.0f - d / 0.09f);
        } else {
            // Slow breathing with a period of about 64 ticks, shifted per player so that idle
            // miners do not move together.
            const float y = std::sin(0.098f * static_cast<float>(19 * player + t));
            sx = (1.0f - 0.014f * y) * m;
            sy = (1.0f + 0.018f * y) * m;
            // Stopping adds a short squash on top of the breathing, so it multiplies and does not
            // replace it.
            if (within(now, at_slot(moods.stopped_at), 0.12f, d)) {
                const float z = std::sin((1.0f - d / 0.12f) * PI);
                sx *= 1.0f + 0.075f * z;
                sy *= 1.0f - 0.07f * z;
            }
        }
        // The turn, and the dynamite below, multiply whatever the chain chose, so they combine
        // with any living miner's pose.
        if (within(now, at_slot(moods.turned_at), 0.075f, d)) {
            const float w = std::sin((1.0f - d / 0.075f) * PI);
            sx *= 1.0f - 0.14f * w;
            sy *= 1.0f + 0.07f * w;
        }
        if (holds_dynamite(game, player)) {
            sx *= 1.04f;
            sy *= 0.96f;
        }
    }
    pose.scale_x = sx;
    pose.scale_y = sy;
    pose.angle = angle;
    return pose;
}

// Blends like a miner, by the dynamite's id. One that had no position in the previous step is
// drawn where it is now.
DynamitePose dynamite_pose(uint32_t tick, const session::Interp& interp, const core::Dynamite& d) {
    const auto found = interp.entities.find(d.id);
    const Blend b =
        blend(found != interp.entities.end() ? &found->second : nullptr, d.x, d.y, interp.alpha);
    DynamitePose pose;
    pose.x = round4(b.x / 16.0f);
    pose.y = round4(-b.y / 16.0f - 4.0f);
    const float t = static_cast<float>(tick);
    switch (d.kind) {
        case core::DynamiteKind::AtRest:
        case core::DynamiteKind::Sliding:
        case core::DynamiteKind::OnBelt:
        case core::DynamiteKind::OnTrolley:
        case core::DynamiteKind::InCage: {
            // The pulse runs twice as fast under a fuse of 50; a remote dynamite keeps the slow
            // one.
            const float u =
                0.06f * (d.fuse < 50 && d.remote == 0 ? std::sin(t / 2.5f) : std::sin(t / 5.0f));
            // A new dynamite starts 1.35 wide and settles over 8 ticks: at age 4 it is 1.175. The
            // height takes the inverse square root, so it begins flatter, at about 0.86.
            const float w =
                1.0f + 0.35f * (1.0f - 0.125f * static_cast<float>(std::min<uint16_t>(d.age, 8)));
            pose.scale_x = (1.0f - u) * w;
            pose.scale_y = std::sqrt(1.0f / w) * (1.0f + u);
            if (d.barrel != 0) {
                constexpr float SHAKE[4] = {-1.0f, 0.0f, 1.0f, 0.0f};
                // The barrel steps left, centre, right, centre, two ticks each.
                pose.x += SHAKE[(tick & 6) / 2];
            }
            pose.z = 10.0f - pose.y / 8192.0f;
            if (d.kind == core::DynamiteKind::OnTrolley) {
                // The depth was taken before the raise, so it still follows the trolley's place on
                // the ground; the small step back puts it just behind others at that spot.
                pose.y += 11.0f;
                pose.z -= 0.0002f;
            }
            return pose;
        }
        case core::DynamiteKind::Held:
            pose.y += 20.0f;
            // Raising y by 20 would push the dynamite back by 0.0024; the added 0.002 returns most
            // of that.
            pose.z = 10.0f - pose.y / 8192.0f + 0.002f;
            return pose;
        default: {
            // In flight: the same arc as a hopping player, its lag included, so that the
            // drawing moves smoothly between steps.
            const float height = arc(d.fly_len, d.fly_left, d.variant, b.lag);
            pose.y += round4(height);
            // Grows with height at the hopping miner's rate, and the fixed depth of 24 keeps it in
            // front of hopping miners at 23.5.
            pose.scale_x = pose.scale_y = 1.0f + height / 80.0f;
            pose.z = 24.0f;
            return pose;
        }
    }
}

}  // namespace dunavrel_client::render
