// Mão do Poço: the thing in the well, its body across the top of the shaft with the eye in its
// middle, the two hands that come up through the cages, grab and slam and sink back, the hand
// that sweeps the arena, the cages glowing as they swap, the arrow to the cage that leads under
// the eye; the eye's glare and the cages' glow.
#include "client/src/match/render_chefes/looks.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/mao_do_poco/cages.hpp"
#include "core/src/campaign/chefes/mao_do_poco/hands.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace mao_do_poco_look {
namespace {

// Picture numbers are bases that the draw code adds an animation step to, so runs of them must
// stay contiguous: RESTING + 3 is REACHING, RESTING - 1 and - 2 are used while a hand is down, and
// MARK + 3 is the same picture as SWEEP_MARK.
constexpr uint64_t GRABBING = 4299, RESTING = 4303, REACHING = 4306, SINKING = 4307;
constexpr uint64_t GRIP = 4311, RETURNED = 4316, SHAKEN = 4317, MARK = 4318, SWEEP_MARK = 4321;
constexpr uint64_t BODY = 4322, EYE = 4326, WINCE = 4329, DYING = 4331, CAGE_GLOW = 4337;
constexpr uint64_t LEFT_ARROW = 2698;
// Slot numbers must not overlap. Body, eye and wince use 0 to 2, the hands 3 and 4, their marks 5
// and 6, the sweep 7 and 8, the cages 9 to 12 and the arrow 13. A further cage glow would land on
// the arrow.
constexpr size_t HANDS = 3, HAND_MARKS = 5, SWEEP = 7, CAGES = 9, ARROW = 13;
constexpr float AMBER_R = 1.0f, AMBER_G = 0.72f, AMBER_B = 0.25f;

// The body's row and its outer columns.
struct Body {
    int32_t lo = 0, hi = 0, row = 0;
};
// Takes the row from the first cell and widens the columns over the rest, so the cells are treated
// as a single row. A boss with no body cells gives all zeros, which callers use without a check.
Body body_of(const core::BossState& boss) {
    const std::vector<core::CellXY> cells = core::boss_body_cells(boss);
    if (cells.empty()) return {};
    Body b{cells[0].x, cells[0].x, cells[0].y};
    for (const core::CellXY c : cells) {
        b.lo = std::min(b.lo, c.x);
        b.hi = std::max(b.hi, c.x);
    }
    return b;
}

// How long a grab's warning lasts on this level: the hand's countdown from it.
uint16_t grab_warning(const core::GameState& game) {
    const core::BossDef* def = core::level_boss_def(game);
    // The floor of 1 matters because draw_hand divides by this value. Without a boss definition
    // the warning counts as 75 ticks.
    return std::max<uint16_t>(def != nullptr ? core::poco_grab_warning(*def) : 75, 1);
}

// The eye's cage and the cage it is paired with, when the arena has both.
struct CagePair {
    std::optional<core::CellXY> eye;
    std::optional<core::CellXY> other;
};
CagePair cage_pair(const core::GameState& game, const core::BossState& boss) {
    CagePair p;
    p.eye = core::poco_eye_cage(core::game_map_def(game), boss);
    // The partner is looked up only once the eye's cage is found, so `other` being set means `eye`
    // is set too, while `eye` may stand alone.
    if (p.eye) p.other = core::poco_cage_partner(game, *p.eye);
    return p;
}

// Holds no state: each picture is worked out from the boss record and the game tick, so the same
// state and tick give the same frame. draw_boss fills the slots and hands over to the static
// helpers, which each write to their own slot range; boss_lights and cue_for are separate entry
// points that do not depend on a draw having happened.
class MaoDoPoco final : public BossVisual {
  public:
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        const Body body = body_of(boss);
        // The | 1 makes the sum odd, so the body is centred on a cell. Columns 3 to 7 give 11 * 8
        // = 88, the middle of column 5; columns 3 to 6 give 9 * 8 = 72, the middle of column 4.
        // For columns from zero up, boss_lights reaches the same x by halving the sum.
        Point b{8.0f * static_cast<float>((body.lo + body.hi) | 1),
                -33.0f - static_cast<float>(16 * body.row + 8)};
        // One base depth for the whole face; the small steps added to it below keep the eye over
        // the body and the wince over the eye.
        const float z0 = 10.0f + 16.0f * static_cast<float>(body.row + 2) / 8192.0f;
        const float jitter = even(now) ? 1.0f : 0.0f;
        uint64_t h = 0;
        float jx = 0.0f;
        switch (tag(ctx)) {
            case Tag::Entrada: {
                const int32_t u = intro_ticks(ctx);
                // The body starts 14 pixels low and rises for 60 ticks, so at tick 30 it is 7
                // pixels short. The eye is placed from the same point and rises with it.
                b[1] -= 14.0f * (1.0f - std::min(static_cast<float>(u) / 60.0f, 1.0f));
                if (u < 40) {
                    jx = jitter;
                } else if (u < 70) {
                    // h is the step added to EYE. In the intro it goes to 1 at tick 40, to 2 at
                    // 70, back to 1 at 110 and to 0 from 130, and the shaking stops at 70.
                    h = 1;
                    jx = jitter;
                } else if (u < 110) {
                    h = 2;
                } else if (u < 130) {
                    h = 1;
                }
                break;
            }
            case Tag::Desperta:
                h = progress(ctx) > 0.15f ? 1 : 0;
                jx = ticks(ctx) > 24 && now % 3 != 0 ? 0.0f : 1.0f;
                break;
            case Tag::Olho:
                // Phase ticks count down: the eye holds its last picture while more than 49
                // remain, then switches between pictures 1 and 2 every 4 ticks as the phase runs
                // out.
                h = (now & 4u) != 0 || ticks(ctx) > 49 ? 2 : 1;
                break;
            case Tag::Morte: {
                const int32_t u = dying_ticks(ctx);
                // Death replaces everything with a single picture. Returning here leaves out the
                // eye, hands, sweep, cages and arrow, and the shake lasts for the first 42 ticks.
                put(slots, 0, DYING + dying_step(u), {b[0] + (u < 42 ? jitter : 0.0f), b[1]}, WHITE,
                    z0);
                return;
            }
            default:
                // A stage after the first shakes the body while stage_ticks is under 60, but only
                // in phases without a case of their own above.
                if (boss.stage != 0 && boss.stage_ticks < 60) jx = jitter;
                break;
        }
        const SlotColour colour = body_colour(ctx);
        put(slots, 0, BODY + (now / 22) % 4, {b[0] + jx, b[1]}, colour, z0);
        // Both tests are needed: invulnerability alone, before a hit has been counted, shows no
        // wince. The wince goes over the eye's first picture, whatever h was chosen above.
        if (boss.invulnerable > 68 && boss.hits_taken != 0) {
            put(slots, 1, EYE, {b[0], b[1] + 26.0f}, colour, z0 + 0.0002f);
            put(slots, 2, WINCE + (now / 5) % 2, b, colour, z0 + 0.0004f);
        } else {
            put(slots, 1, EYE + h, {b[0] + jx, b[1] + 26.0f}, colour, z0 + 0.0002f);
        }
        // The piece index doubles as the hand number, so pieces 0 and 1 must be the two grabbing
        // hands. The size test covers a record that holds fewer.
        for (size_t k = 0; k < 2 && k < boss.pieces.size(); ++k) draw_hand(ctx, slots, k);
        draw_sweep(ctx, slots);
        // The arrow gives way to the glow during a swap, so the two are not shown together.
        if (tag(ctx) == Tag::Troca)
            draw_cages(ctx, slots);
        else
            draw_arrow(ctx, slots);
    }

    // Draws one hand at one of two places: p, the spot it strikes, and hp, its home cage. The
    // state in hand.c picks the place, and the countdown picks the picture within that state.
    static void draw_hand(const BossDrawCtx& ctx, BossSlots& slots, size_t k) {
        const core::BossState& boss = ctx.boss;
        const core::BossPiece& hand = boss.pieces[k];
        const uint32_t now = tick(ctx);
        const int32_t t = core::poco_hand_countdown(boss, k);
        const size_t sk = HANDS + k, tk = HAND_MARKS + k;
        // The second hand is the first one's pictures mirrored.
        const bool flip = k == 1;
        // Piece positions are sixteenths of a pixel with y growing downwards, while the drawn
        // world has y growing upwards, hence the division and the minus sign.
        const Point p{static_cast<float>(hand.a) / 16.0f,
                      -static_cast<float>(hand.b) / 16.0f - 14.0f};
        const float zp = z_of(p[1]);
        const core::CellXY home = core::poco_hand_home(ctx.game, boss, k);
        const Point hp{16.0f * static_cast<float>(home.x) + 8.0f,
                       -16.0f * static_cast<float>(home.y + 1) + 2.0f};
        const float zh = 10.0f + 16.0f * static_cast<float>(home.y + 1) / 8192.0f + 0.0005f;
        const auto at_p = [&](size_t slot, uint64_t frame, float dx = 0.0f) {
            put(slots, slot, frame, {p[0] + dx, p[1]}, WHITE, zp, flip);
        };
        const auto at_home = [&](size_t slot, uint64_t frame, float dx = 0.0f) {
            put(slots, slot, frame, {hp[0] + dx, hp[1]}, WHITE, zh, flip);
        };
        const float jitter = even(now) ? 1.0f : 0.0f;
        switch (hand.c) {
            case core::HAND_HOME:
                // Each hand sinks out of sight for 40 ticks in 200, the two 40 ticks apart.
                if ((k + now / 40) % 5 != 0) at_home(sk, RESTING);
                break;
            case core::HAND_SHADOW: {
                const int32_t n = grab_warning(ctx.game);
                // Ticks since the warning began, held at zero if the countdown is longer than the
                // warning length.
                const int32_t gone = std::max(n - t, 0);
                // The mark on the ground steps through four pictures over the warning. With 75
                // ticks it changes at 19, 38 and 57 ticks gone; at 75 the division gives 4, which
                // the cap brings back to 3.
                put(slots, tk, MARK + static_cast<uint64_t>(std::min(4 * gone / n, 3)), p, WHITE,
                    2.56f, flip);
                if (t < 33) {
                    // The last 32 ticks are the flight from cage to target: t = 32 gives a = 0, t
                    // = 16 gives 0.5 and t = 0 gives 1. s eases the travel at both ends. The arc
                    // is zero at both ends and 22.5 pixels high halfway, so the hand leaves from
                    // hp and lands exactly on p.
                    const float a = 1.0f - static_cast<float>(t) / 32.0f;
                    const float s = (3.0f - 2.0f * a) * a * a;
                    const float arc =
                        30.0f * std::sin(std::numbers::pi_v<float> * a) * (1.0f - a / 2.0f);
                    // With t = 5, a is about 0.84 and the hand still reaches; from t = 4 it is
                    // 0.875 and the grabbing pictures take over.
                    const uint64_t frame = a < 0.85f ? REACHING : GRABBING + (now / 6) % 2;
                    // Depth comes from the target, not from the moving point, so it stays constant
                    // through the flight.
                    put(slots, sk, frame,
                        {hp[0] * (1.0f - s) + p[0] * s, hp[1] * (1.0f - s) + p[1] * s + arc}, WHITE,
                        10.0f - (p[1] - 32.0f) / 8192.0f, flip);
                } else if (gone <= 21) {
                    // Before the flight the hand rises in its cage: pictures change at 6, 11 and
                    // 17 ticks gone, the last being REACHING, which then shakes in place until the
                    // flight starts.
                    at_home(sk, RESTING + static_cast<uint64_t>(gone > 16 ? 3 : 2 * gone / 11));
                } else {
                    at_home(sk, REACHING, jitter);
                }
                break;
            }
            case core::HAND_DOWN: {
                // hand.d is the countdown the hand came down with, so v is the time since landing.
                // Three grip pictures play over the first 22 ticks, then two others alternate
                // every 16.
                const int32_t v = std::max(int32_t{hand.d} - t, 0);
                uint64_t frame = (now & 16u) != 0 ? RESTING - 1 : RESTING - 2;
                if (v < 5)
                    frame = GRIP;
                else if (v < 12)
                    frame = GRIP + 1;
                else if (v < 22)
                    frame = GRIP + 2;
                at_p(sk, frame);
                break;
            }
            case core::HAND_LIFTING:
                // With 20 ticks left this is the first sinking picture, and the next ones come at
                // 15, 10 and 5. At 0 the sum is 260 / 64 = 4, so the cap keeps it inside the four
                // pictures.
                at_p(sk,
                     SINKING + static_cast<uint64_t>(std::min(13 * std::max(20 - t, 0) / 64, 3)));
                break;
            case core::HAND_RECOILING: {
                // The recoil's length, the hand's countdown when the blast struck it.
                const int32_t w = std::max(int32_t{boss.aux_f} - t, 0);
                if (w <= 7)
                    at_p(sk, RETURNED);
                else if (w <= 25)
                    at_p(sk, SHAKEN, jitter);
                else if (w <= 41)
                    at_p(sk, SINKING + static_cast<uint64_t>((w - 26) / 4));
                // The hand reappears at home in the last ticks. It borrows the mark's slot, free
                // in this state, so it can overlap with the hand still sinking at the struck spot.
                if (t <= 39) at_home(tk, RESTING);
                break;
            }
            default:
                break;
        }
    }

    // The sweeping hand is found by its own kind rather than by index, and nothing is drawn when
    // the record has none.
    static void draw_sweep(const BossDrawCtx& ctx, BossSlots& slots) {
        const core::BossPiece* hand = core::boss_piece(ctx.boss, core::POCO_SWEEP_HAND);
        if (hand == nullptr) return;
        const Point a{static_cast<float>(hand->a) / 16.0f,
                      -static_cast<float>(hand->b) / 16.0f - 14.0f};
        const float z = 10.0f - (a[1] - 16.0f) / 8192.0f;
        // The lowest bit of d decides whether the hand is mirrored.
        const bool flip = (hand->d & 1) != 0;
        if (hand->c == core::SWEEP_WARNING) {
            const int32_t t3 = ctx.boss.aux_c;
            if (t3 <= 44)
                put(slots, SWEEP, RESTING + static_cast<uint64_t>(std::min((180 - 4 * t3) / 45, 3)),
                    a, WHITE, z, flip);
        } else if (hand->c == core::SWEEP_MOVING) {
            put(slots, SWEEP, GRABBING + (tick(ctx) / 6) % 2, {a[0], a[1] + 6.0f}, WHITE, z, flip);
            put(slots, SWEEP + 1, SWEEP_MARK, {a[0], a[1] - 2.0f}, WHITE, 2.57f, flip);
        }
    }

    // The cages glow while they swap, the first four in reading order.
    static void draw_cages(const BossDrawCtx& ctx, BossSlots& slots) {
        const core::Layout& layout = core::game_map_def(ctx.game);
        size_t k = CAGES;
        // The bound on k stops the glows at slot 12, just below the arrow's.
        for (size_t i = 0; i < layout.cells.size() && k < CAGES + 4; ++i) {
            if (layout.cells[i].kind != core::LayoutKind::Cage) continue;
            // Cells are stored row after row: with a width of 20, index 47 is column 7, row 2.
            const auto c = static_cast<int32_t>(i % static_cast<size_t>(layout.width));
            const auto r = static_cast<int32_t>(i / static_cast<size_t>(layout.width));
            const Point at = cell_point(c, r);
            put(slots, k++, CAGE_GLOW + (tick(ctx) / 5) % 3, at, WHITE, z_of(at[1]) + 0.0015f);
        }
    }

    // The arrow beside the cage that leads up under the eye, pointing at it from the boss's side.
    static void draw_arrow(const BossDrawCtx& ctx, BossSlots& slots) {
        const CagePair pair = cage_pair(ctx.game, ctx.boss);
        if (!pair.other) return;
        const core::CellXY o = *pair.other;
        const uint32_t now = tick(ctx);
        // A boss level with the cage's column counts as coming from the left, so the arrow has a
        // side even then.
        const bool from_left = core::cell_of(ctx.boss.x) <= o.x;
        const float q = tag(ctx) == Tag::Desperta || tag(ctx) == Tag::Olho ? 0.3f : 0.12f;
        // A sway of 0 to 3 pixels towards the cage. The faster rate, about 21 ticks a cycle
        // instead of 52, goes with the eye's two phases.
        const float w = 1.5f * (std::sin(q * static_cast<float>(now)) + 1.0f);
        // The arrow is centred one column beside the cage. For a cage in column 10 it moves
        // between 152 and 155 from the left, or between 184 and 181 from the right.
        const float x = from_left ? 16.0f * static_cast<float>(o.x - 1) + 8.0f + w
                                  : 16.0f * static_cast<float>(o.x + 1) + 8.0f - w;
        put(slots, ARROW, LEFT_ARROW + (now / 10) % 2 + (from_left ? 2 : 0),
            {x, -16.0f * static_cast<float>(o.y + 1)}, {SPACE_LINEAR, 0.45f, 1.7f, 0.55f, 1.0f},
            2.58f);
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4340; }

    // Works from the game state alone, without a draw context, so positions are worked out again
    // here instead of being shared with draw_boss.
    [[nodiscard]] std::vector<LightSpec> boss_lights(const core::GameState& game,
                                                     const core::BossState& boss) const override {
        std::vector<LightSpec> lights;
        const Body body = body_of(boss);
        const float ex = 16.0f * static_cast<float>((body.lo + body.hi) / 2) + 8.0f;
        const float ey = -static_cast<float>(16 * body.row + 8);
        if (boss.phase.tag == Tag::Desperta) {
            // f runs from 0 to 1 as the eye wakes, so the glare grows steadily; halfway the last
            // two factors are 39 and 0.575. The floor of 1 avoids dividing by zero when the phase
            // has no length.
            const float f = static_cast<float>(elapsed(boss.phase.total, boss.phase.ticks)) /
                            static_cast<float>(std::max<int32_t>(boss.phase.total, 1));
            lights.push_back(
                {ex, ey, 30.0f + 18.0f * f, 0.35f + 0.45f * f, AMBER_R, AMBER_G, AMBER_B});
        } else if (boss.phase.tag == Tag::Olho) {
            lights.push_back({ex, ey, 62.0f, 0.95f, AMBER_R, AMBER_G, AMBER_B});
        }
        for (size_t k = 0; k < 2 && k < boss.pieces.size(); ++k) {
            const core::BossPiece& hand = boss.pieces[k];
            // Only a hand still in its warning is lit, at the spot it is about to strike.
            if (hand.c != core::HAND_SHADOW) continue;
            const Point at = world_of(hand.a, hand.b);
            lights.push_back({at[0], at[1], 34.0f, 0.4f, 1.0f, 0.42f, 0.14f});
        }
        const CagePair pair = cage_pair(game, boss);
        if (pair.other) {
            // Swings between 0.6 and 1.0, so the partner cage pulses while the eye's own cage
            // below keeps a steady light.
            const float pulse = 0.8f + 0.2f * std::sin(0.12f * static_cast<float>(game.tick));
            lights.push_back({16.0f * static_cast<float>(pair.other->x) + 8.0f,
                              -16.0f * static_cast<float>(pair.other->y), 28.0f, 0.6f * pulse,
                              AMBER_R, AMBER_G, AMBER_B});
        }
        if (pair.eye)
            lights.push_back({16.0f * static_cast<float>(pair.eye->x) + 8.0f,
                              -16.0f * static_cast<float>(pair.eye->y) - 4.0f, 22.0f, 0.5f, AMBER_R,
                              AMBER_G, AMBER_B});
        return lights;
    }

    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        const SlotColour stone = srgb(0.58f, 0.54f, 0.74f), gold = srgb(1.0f, 0.82f, 0.4f);
        const std::optional<CueFlash> none, f = ROUND_FLASH;
        const std::optional<CueSparks> no_sparks;
        // Rows are found by position, so their order must follow the cue codes: inserting a row in
        // the middle would shift the look of every later cue.
        const std::array<BossCueLook, 16> table = {
            BossCueLook{none, no_sparks, 0.1f, SILENT},
            BossCueLook{f, no_sparks, 0.18f, SILENT},
            BossCueLook{none, no_sparks, 0.1f, SILENT},
            BossCueLook{f, no_sparks, 0.0f, 124},
            BossCueLook{f, sparks(2649, stone, 80, 6), 0.4f, 123},
            BossCueLook{f, no_sparks, 0.0f, SILENT},
            BossCueLook{none, sparks(2657, gold, 60, 6), 0.2f, 69},
            BossCueLook{f, no_sparks, 0.0f, SILENT},
            BossCueLook{none, no_sparks, 0.0f, 117},
            BossCueLook{none, sparks(2657, srgb(0.65f, 0.88f, 1.0f), 50, 8), 0.15f, SILENT},
            BossCueLook{f, no_sparks, 0.0f, 124},
            BossCueLook{f, no_sparks, 0.3f, 123},
            BossCueLook{f, sparks(2649, stone, 100, 10), 0.5f, 66},
            BossCueLook{f, sparks(2649, stone, 80, 8), 0.5f, 66},
            BossCueLook{none, sparks(2649, stone, 100, 12), 0.5f, 70},
            BossCueLook{none, sparks(2657, gold, 70, 8), 0.2f, SILENT},
        };
        return cue_of(table, code);
    }
};

}  // namespace
}  // namespace mao_do_poco_look

// The single instance is built on the first call and lives until the program ends, so the
// reference can be kept. Sharing it works because the class has no fields.
const BossVisual& mao_do_poco() {
    static const mao_do_poco_look::MaoDoPoco look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
