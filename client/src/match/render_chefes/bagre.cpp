// Bagre: the blind catfish as a ripple while it swims under the lake, its head up listening,
// surfacing, pouncing onto the bank in an arc, stranded there, diving back, the rings of the
// wave it sends, six frames of dying; a cold light off the water while it is up.
#include <map>

#include "client/src/match/render_chefes/looks.hpp"
#include "core/src/campaign/chefes/bagre/bagre.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace bagre_look {
namespace {

// Indexed by facing, three pictures to a facing. Left and right share the strip at 4420, and the
// draw mirrors it for facing 2.
constexpr std::array<uint64_t, 4> POUNCE = {4417, 4414, 4420, 4420};
constexpr std::array<uint64_t, 4> BEACHED = {4425, 4423, 4427, 4427};
// The strips stand next to each other, so a step past the end of one shows another pose: the fifth
// picture after SURFACING would be 4414, a pounce. That is why the steps below are capped. SWELL
// doubles as the last surfacing picture.
constexpr uint64_t RIPPLE = 4406, SURFACING = 4410, SWELL = 4413, DIVE = 4429, HEAD_UP = 4433;
constexpr uint64_t HURT = 4435, DYING = 4437, RING = 4443;
constexpr float SURFACE_Z = 2.5802f;
constexpr SlotColour RING_GLOW{SPACE_LINEAR, 2.2f, 2.2f, 2.2f, 1.0f};

// Holds no fields of its own: the look is worked out anew from the context on each draw. Slot 0
// carries the body in whatever state it is in, and slots 1 to 10 belong to the rings.
class Bagre final : public BossVisual {
  public:
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        // Two anchors: b, 4 below the position, serves the poses in the water, and a, 20 below,
        // serves the beached and dying pictures. World y grows upwards here, so a negative offset
        // moves a picture down.
        const Point b = snapped(ctx.pos, 0.0f, -4.0f);
        const Point a = snapped(ctx.pos, 0.0f, -20.0f);
        const float za = z_of(a[1]) + 0.0002f;
        const size_t d = facing_of(boss);
        const float jitter = even(now) ? 1.0f : 0.0f;
        // Progress through the phase, from 0 to 1, since ticks counts down: 30 left of 40 gives
        // 0.25. The max keeps a phase of length zero from dividing by zero.
        const float p =
            1.0f - static_cast<float>(ticks(ctx)) / static_cast<float>(std::max(total(ctx), 1));
        const auto surface = [&](uint64_t frame, float jx = 0.0f) {
            put(slots, 0, frame, {b[0] + jx, b[1]}, WHITE, SURFACE_Z);
        };
        // Six ticks to a picture, so the ripple repeats every 24 ticks.
        const auto ripple = [&] { put(slots, 0, RIPPLE + (now / 6) % 4, b, WHITE, 2.58f); };
        switch (tag(ctx)) {
            case Tag::Entrada: {
                const int32_t u = intro_ticks(ctx);
                // Ripple up to tick 39, then a surfacing picture every 12 ticks, then the head,
                // trembling until tick 120. The cap matters at ticks 88 and 89, where (88 - 40) /
                // 12 is already 4.
                if (u < 40)
                    ripple();
                else if (u < 90)
                    surface(SURFACING + static_cast<uint64_t>(std::min((u - 40) / 12, 3)));
                else
                    surface(HEAD_UP + (now / 10) % 2, u < 120 ? jitter : 0.0f);
                break;
            }
            case Tag::Escuta:
                surface(HEAD_UP + (now >> 3) % 2, now % 3 == 0 ? 1.0f : 0.0f);
                break;
            case Tag::Emerge: {
                float jx = 0.0f;
                // The shake builds as the phase runs out: still while more than 40 ticks remain,
                // trembling from 40 to 21, then held one pixel aside for the last 20.
                if (ticks(ctx) < 21)
                    jx = 1.0f;
                else if (ticks(ctx) <= 40)
                    jx = jitter;
                // A new picture every 11 ticks; the last one is reached at tick 33 and held
                // however long the phase lasts.
                surface(SURFACING + static_cast<uint64_t>(std::min(elapsed(ctx) / 11, 3)), jx);
                break;
            }
            case Tag::Pulo: {
                // The ground point q moves with p, and the arc is added to the drawn height alone:
                // 0 at both ends, 46 at the middle of the leap. The depth is taken from q without
                // the arc, so rising does not change how the body sorts.
                const Point q = sunk_snap(ctx.pos[0], ctx.pos[1], p);
                // One picture for each third of the leap. The clamp holds the last at p = 1, where
                // 3p would step into the next facing's strip.
                put(slots, 0, POUNCE[d] + static_cast<uint64_t>(std::clamp(3.0f * p, 0.0f, 2.0f)),
                    {q[0], q[1] + 46.0f * std::sin(std::numbers::pi_v<float> * p)},
                    body_colour(ctx), 10.0f - (q[1] - 80.0f) / 8192.0f, d == 2);
                break;
            }
            case Tag::Encalha: {
                // Counted from the end of the phase: with fewer than 45 ticks left the body
                // trembles and changes picture every 4 ticks instead of every 36.
                const bool fresh = ticks(ctx) < 45;
                const uint32_t k = fresh ? now >> 2 : now / 36;
                // The side pictures sit 6 higher than the front and back ones.
                put(slots, 0, BEACHED[d] + k % 2,
                    {a[0] + (fresh ? jitter : 0.0f), a[1] + (d >= 2 ? 6.0f : 0.0f)},
                    body_colour(ctx), za, d == 2);
                break;
            }
            case Tag::Mergulha: {
                const core::BossPiece* origin = core::boss_piece(boss, core::BAGRE_ORIGIN);
                // The low byte of the origin piece's a decides whether the dive slides along with
                // p. With no such piece, or a nonzero byte, the dive plays in place at b.
                const bool sinks = origin != nullptr && (origin->a & 0xff) == 0;
                const Point q = sinks ? sunk_snap(ctx.pos[0], ctx.pos[1], p) : b;
                // The hurt pictures replace the dive only when it slides, a hit has been taken and
                // at least 69 ticks of invulnerability remain. They swap every 8 ticks: 90 to 83
                // shows the first, 82 to 75 the second, 74 to 69 the first again.
                if (sinks && boss.hits_taken != 0 && boss.invulnerable >= 69) {
                    put(slots, 0, HURT + static_cast<uint64_t>((90 - boss.invulnerable) / 8 % 2),
                        {q[0] + jitter, q[1]}, WHITE, za);
                } else {
                    put(slots, 0, DIVE + static_cast<uint64_t>(std::clamp(4.0f * p, 0.0f, 3.0f)), q,
                        body_colour(ctx), SURFACE_Z);
                }
                break;
            }
            case Tag::Onda:
                surface(SWELL, ticks(ctx) < total(ctx) ? jitter : 0.0f);
                // The rings belong to the last 24 ticks of the phase; draw_rings counts its own
                // clock from the same 24, so the two numbers must change together.
                if (ticks(ctx) <= 24) draw_rings(ctx, slots, d);
                break;
            case Tag::Enche:
                surface(HEAD_UP + (now / 6) % 2, jitter);
                break;
            case Tag::Morte: {
                const int32_t u = dying_ticks(ctx);
                put(slots, 0, DYING + dying_step(u), {a[0] + (u < 42 ? jitter : 0.0f), a[1]}, WHITE,
                    za, d == 2);
                break;
            }
            // A state without a case of its own shows as the ripple, so the boss does not vanish
            // from the lake.
            default:
                ripple();
                break;
        }
    }

    // The wave's rings, line by line across its direction from the boss outwards: each lives
    // 14 ticks, the next starting 3 ticks after.
    static void draw_rings(const BossDrawCtx& ctx, BossSlots& slots, size_t d) {
        // A wave going up or down is grouped by row, one going sideways by column. The map creates
        // each entry zeroed and keeps the keys in ascending order, which the reversal below relies
        // on.
        std::map<int32_t, std::pair<Point, int32_t>> lines;  // key: summed centres and count
        for (const core::CellXY c : ctx.boss.cells) {
            auto& [sum, n] = lines[d < 2 ? c.y : c.x];
            // Cell centres in world pixels, 16 to a cell, with y negated. Cells (3,5), (4,5) and
            // (5,5) average to (72, -88).
            sum[0] += 16.0f * static_cast<float>(c.x) + 8.0f;
            sum[1] += -static_cast<float>(16 * c.y + 8);
            ++n;
        }
        std::vector<Point> centres;
        for (const auto& [key, line] : lines)
            centres.push_back({line.first[0] / static_cast<float>(line.second),
                               line.first[1] / static_cast<float>(line.second)});
        // Ascending keys run down and to the right, which is already outwards for those facings;
        // up and left need the opposite order.
        if (d == 0 || d == 2) std::reverse(centres.begin(), centres.end());
        const int32_t v = 24 - ticks(ctx);
        for (size_t j = 0; j < centres.size() && j < 10; ++j) {
            // With 10 ticks left v is 14: the first ring, at age 14, has ended, the second is at
            // age 11 on its last picture, the fifth is at age 2, and the sixth has not begun.
            const int32_t age = v - 3 * static_cast<int32_t>(j);
            if (age < 0 || age >= 14) continue;
            put(slots, j + 1, RING + static_cast<uint64_t>(std::min(4 * age / 14, 3)),
                {centres[j][0], centres[j][1] - 24.0f}, RING_GLOW, 2.57f);
        }
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4451; }

    [[nodiscard]] std::optional<LightSpec> boss_light(const core::GameState&,
                                                      const core::BossState& boss) const override {
        // Reads the boss record directly, so the light follows the simulated position rather than
        // the drawn one, and the arc of the pounce does not lift it.
        const Tag t = boss.phase.tag;
        if (boss.hidden || t == Tag::Entrada || t == Tag::Morte) return std::nullopt;
        float radius = 32.0f, intensity = 0.3f;
        if (t == Tag::Encalha) {
            radius = 40.0f;
            intensity = 0.35f;
        } else if (t == Tag::Onda || t == Tag::Enche) {
            radius = 46.0f;
            intensity = 0.5f;
        }
        const Point at = world_of(boss.x, boss.y);
        return LightSpec{at[0], at[1], radius, intensity, 0.45f, 0.8f, 1.0f};
    }

    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        const std::optional<CueFlash> none, splash = CueFlash{2463, 2, 0.5f, 4.0f}, f = ROUND_FLASH;
        const auto s = [](float speed, uint64_t count) {
            return std::optional<CueSparks>{sparks(2657, srgb(0.62f, 0.84f, 1.0f), speed, count)};
        };
        const std::optional<CueSparks> no_sparks;
        // The row number is the cue code, so rows must keep their order and a new cue goes at the
        // end, with the array size raised.
        const std::array<BossCueLook, 12> table = {
            BossCueLook{},
            BossCueLook{splash, no_sparks, 0.1f, 106},
            BossCueLook{splash, s(80, 10), 0.1f, 24},
            BossCueLook{f, s(100, 12), 0.6f, 66},
            BossCueLook{splash, s(70, 8), 0.1f, 107},
            BossCueLook{splash, s(110, 12), 0.35f, 98},
            BossCueLook{none, no_sparks, 0.1f, 104},
            BossCueLook{splash, s(90, 10), 0.3f, 24},
            BossCueLook{none, s(80, 10), 0.2f, SILENT},
            BossCueLook{splash, s(100, 12), 0.5f, 66},
            BossCueLook{f, s(100, 14), 0.5f, 70},
            BossCueLook{splash, s(90, 10), 0.4f, 106},
        };
        return cue_of(table, code);
    }
};

}  // namespace
}  // namespace bagre_look

const BossVisual& bagre() {
    // One shared instance, built on the first call and kept until the program ends; callers may
    // hold the reference.
    static const bagre_look::Bagre look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
