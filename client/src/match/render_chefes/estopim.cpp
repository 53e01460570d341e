// Estopim: a one-cell runner that walks by facing, holds its lit charge while it carries one,
// crouches to plant, laughs, reels when dizzy under two circling stars, and goes up in a puff to
// come back in another over the cell it returns to.
#include "core/src/campaign/chefes/estopim/estopim.hpp"
#include "client/src/match/render_chefes/looks.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace estopim_look {
namespace {

// By facing: up, down, left (the right picture mirrored), right.
constexpr std::array<uint64_t, 4> WALK = {4051, 4047, 4055, 4055};
// Four pictures to a facing when carrying and two when planting, in the same facing order as WALK.
constexpr std::array<uint64_t, 4> CARRY = {4063, 4059, 4067, 4067};
constexpr std::array<uint64_t, 4> PLANT = {4073, 4071, 4075, 4075};
constexpr uint64_t LAUGH = 4077, HIT = 4081, DIZZY = 4083, DYING = 4085, PUFF = 4091;
constexpr uint64_t SHADOW = 19, STAR = 2655;

// The steps lengthen as the death goes on: 16 ticks for the first picture, then 18, 26, 30 and 40,
// with the last held to the end.
uint64_t dying_frame(int32_t v) {
    if (v >= 130) return DYING + 5;
    if (v >= 90) return DYING + 4;
    if (v >= 60) return DYING + 3;
    if (v >= 34) return DYING + 2;
    if (v >= 16) return DYING + 1;
    return DYING;
}

// The arrival puff over the intro's first 36 ticks.
uint64_t intro_puff(int32_t v, int32_t ticks_left) {
    if (v < 6) return PUFF;
    if (v < 12) return PUFF + 1;
    // Ticks still to go before the puff ends: 36 when 150 are left, 1 when 115 are left. The
    // closing pictures are timed from this end and the opening ones from v.
    const int32_t u = ticks_left - 114;
    if (u < 6) return PUFF + 4;
    if (u < 16) return PUFF + 3;
    // The multiply and shift divide v by 10: 19 gives 1 and 20 gives 2. Odd tens show the fourth
    // picture and even tens the third.
    return ((205 * v) >> 11) % 2 == 0 ? PUFF + 2 : PUFF + 3;
}

class Estopim final : public BossVisual {
  public:
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const Point l = snapped(ctx.pos, 0.0f, -4.0f);
        const float z0 = z_of(l[1]);
        // Masked to two bits so that it is always a valid index into the four-entry tables.
        const size_t e = static_cast<uint8_t>(boss.facing) & 3u;
        const bool side_left = e == 2;
        const uint32_t now = tick(ctx);
        const SlotColour body = body_colour(ctx);
        const auto shadow = [&] { put(slots, 0, SHADOW, {l[0], l[1] + 1.0f}, WHITE, 2.5f); };
        switch (tag(ctx)) {
            case Tag::Entrada: {
                const int32_t v = elapsed(core::BOSS_INTRO_TICKS, ticks(ctx));
                // Keeps intro_puff inside the 36 ticks it is written for; outside them its
                // countdown would be out of range.
                if (ticks(ctx) >= 115 && ticks(ctx) <= 150)
                    put(slots, 2, intro_puff(v, ticks(ctx)), {l[0], l[1] + 2.0f}, WHITE,
                        z0 + 0.001f);
                // For the first ten ticks only the puff is there. The body then appears under it,
                // laughing until tick 100, and after that stands in the first walking picture for
                // facing down.
                if (v < 10) return;
                shadow();
                put(slots, 1, v >= 100 ? WALK[1] : LAUGH + (now / 6) % 4, l, body, z0);
                return;
            }
            case Tag::Morte: {
                const int32_t v = elapsed(180, ticks(ctx));
                // The shadow goes at tick 90, together with the change to the fifth dying picture.
                if (v < 90) shadow();
                const float jx = v < 30 && even(now) ? 1.0f : 0.0f;
                put(slots, 1, dying_frame(v), {l[0] + jx, l[1]}, body, z0, side_left);
                return;
            }
            case Tag::Planta:
                shadow();
                put(slots, 1, PLANT[e] + (now / 6) % 2, l, body, z0, side_left);
                return;
            case Tag::Ri:
                shadow();
                put(slots, 1, LAUGH + (now / 6) % 4, l, body, z0);
                return;
            case Tag::Tonto: {
                shadow();
                const int32_t s = since_hit(boss);
                // A fresh hit comes before the dizziness: two pictures of 7 ticks each, trembling,
                // without stars.
                if (s < 14) {
                    const float jx = even(now) ? 1.0f : 0.0f;
                    put(slots, 1, s < 7 ? HIT : HIT + 1, {l[0] + jx, l[1]}, body, z0, side_left);
                    return;
                }
                put(slots, 1, alternate(DIZZY, DIZZY + 1, now, 10), l, body, z0);
                // At 0.12 radians a tick a star goes round in about 52 ticks. The two are half a
                // turn apart, on a flat ellipse 6 wide and 2 high to each side, centred 23 above
                // the feet.
                const float a = 0.12f * static_cast<float>(now);
                for (size_t k = 0; k < 2; ++k) {
                    const float phi = a + static_cast<float>(k) * 3.14159265f;
                    put(slots, 4 + k, alternate(STAR, STAR + 1, now, 6),
                        snapped(l, 6.0f * std::cos(phi), 2.0f * std::sin(phi) + 23.0f), WHITE,
                        z0 + 0.0005f);
                }
                return;
            }
            case Tag::Sumido:
                draw_vanish(ctx, slots, l, z0);
                return;
            default: {
                shadow();
                // The low 8 bits are the position within a cell, with 128 the centre: x = 896 is
                // the centre of cell 3. Off centre on either axis counts as walking.
                const bool standing = (boss.x & 255) == 128 && (boss.y & 255) == 128;
                const uint32_t w = standing ? 0 : (now / 6) % 4;
                const bool carrying = boss.aux_d != 0;  // planted, not yet laughed off
                // The carrying pictures run even when it stands still, so the lit charge keeps
                // moving; without it the first walking picture is held.
                put(slots, 1, carrying ? CARRY[e] + (now >> 2) % 4 : WALK[e] + w, l, body, z0,
                    side_left);
                return;
            }
        }
    }

    // Gone in a puff; once the return cell is shown, a second puff gathers over it.
    static void draw_vanish(const BossDrawCtx& ctx, BossSlots& slots, Point l, float z0) {
        const core::BossState& boss = ctx.boss;
        const int32_t u = elapsed(ctx);
        const bool shown = boss.point.has_value();
        const int32_t c = boss.aux_f;  // ticks since the return cell was shown
        // The first puff lasts until 14 ticks after the return cell is shown, so for a while both
        // puffs are on screen, in slots 2 and 3.
        if (!(shown && c >= 14)) {
            uint64_t k = u < 6 ? 0 : u < 12 ? 1 : 0;
            // From tick 12 the puff alternates for as long as no cell is shown. Once one is, it
            // holds the fourth picture up to c = 8 and ends on the fifth from 9 to 13.
            if (u >= 12) k = shown ? (14 - c < 6 ? 4 : 3) : alternate(3, 2, u, 10);
            put(slots, 2, PUFF + k, {l[0], l[1] + 2.0f}, WHITE, z0 + 0.001f);
        }
        // Must come before boss.point is read below, since it is empty until the cell is shown.
        if (!shown) return;
        uint64_t m = 0;
        // The last 16 ticks come first in the choice, so the quick flicker announces the return
        // even if the cell was shown only a moment ago.
        if (ticks(ctx) < 16)
            m = alternate(2, 1, tick(ctx), 3);
        else if (c < 6)
            m = 0;
        else if (c < 12)
            m = 1;
        else
            m = alternate(3, 2, c, 10);
        const Point at = cell_point(boss.point->x, boss.point->y);
        const float y = at[1] + 3.0f;
        // Swells by 6 per cent for four ticks out of every eight, which draws the eye to the cell.
        const float s = (tick(ctx) & 4u) != 0 ? 1.06f : 1.0f;
        put(slots, 3, PUFF + m, {at[0], y}, srgb(1.0f, 0.92f, 0.85f, 0.95f), z_of(y) + 0.001f,
            false, s, s);
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4096; }

    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        // Vanishing and returning share this flash, which runs over the same five pictures as the
        // puffs drawn above; the return adds a light shake.
        const CueFlash puff{PUFF, 5, 0.45f, 2.0f};
        switch (code) {
            case core::ESTOPIM_CUE_LAUGH:
                return {std::nullopt, std::nullopt, 0.0f, 115};
            case core::ESTOPIM_CUE_VANISH:
                return {puff, std::nullopt, 0.0f, 116};
            case core::ESTOPIM_CUE_RETURN:
                return {puff, std::nullopt, 0.2f, 116};
            case core::ESTOPIM_CUE_RETURN_SHOWN:
                return {std::nullopt, std::nullopt, 0.0f, 14};
            case core::ESTOPIM_CUE_BARREL:
                return {CueFlash{2652, 3, 0.3f, 0.0f}, std::nullopt, 0.0f, 43};
            default:
                return {};
        }
    }
};

}  // namespace
}  // namespace estopim_look

const BossVisual& estopim() {
    static const estopim_look::Estopim look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
