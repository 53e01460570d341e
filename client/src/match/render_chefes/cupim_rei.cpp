// Cupim-Rei: the termite king as a mound moving under the floor, a bulge and the cracked square
// where it will rise, the burst as it comes up, walking, gnawing a prop, crushed by the ceiling,
// six frames of dying; and the marks of the props about to fall.
#include "core/src/campaign/chefes/cupim_rei/cupim_rei.hpp"
#include "client/src/match/render_chefes/looks.hpp"
#include "core/src/maps/arena_tricks.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace cupim_rei_look {
namespace {

// Four walking pictures to a facing and two gnawing ones, with the side strip mirrored for left.
// FIRST_WALK is the strip for facing 1.
constexpr std::array<uint64_t, 4> WALK = {4191, 4187, 4195, 4195};
constexpr std::array<uint64_t, 4> GNAW = {4213, 4211, 4215, 4215};
// The tunnelling cycle takes four pictures from 4199, so its last two are the MOUND pair; changing
// either strip alters both looks.
constexpr uint64_t FIRST_WALK = 4187, TUNNEL = 4199, MOUND = 4201, RISING = 4203, SETTLING = 4207;
constexpr uint64_t CRUSHED = 4217, STRUGGLING = 4220, DYING = 4222, BULGE = 4228, BURST = 4230;
constexpr uint64_t FALLING_PROP = 4235;
// The slots are packed without gaps: nine cells take 3 to 11 and four marks take 12 to 15. Raising
// either count makes one group overwrite the other.
constexpr size_t SHADOW_SLOT = 0, BODY = 1, GROUND = 2, CELLS = 3, MARKS = 12;

// The bands narrow as the fall nears: 30 to 21 ticks left, 20 to 11, 10 to 3, then the final
// picture.
uint64_t mark_frame(int32_t left) {
    if (left >= 21) return FALLING_PROP;
    if (left >= 11) return FALLING_PROP + 1;
    if (left >= 3) return FALLING_PROP + 2;
    return FALLING_PROP + 3;
}

class CupimRei final : public BossVisual {
  public:
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        const Point b = snapped(ctx.pos, 0.0f, -20.0f);
        // The ground anchor for the mound, 16 above the body's. It reuses the body's snapped x so
        // that mound and body line up when one replaces the other.
        const Point g{b[0], snap(ctx.pos[1] - 4.0f)};
        const float z = z_of(b[1]) + 0.0002f;
        const size_t d = facing_of(boss);
        const bool left = d == 2;
        const int32_t e = elapsed(ctx);
        const float jitter = even(now) ? 1.0f : 0.0f;
        const auto shadow = [&] { standing_shadow(slots, {b[0], b[1] + 16.0f}); };
        const auto body = [&](uint64_t frame, float jx = 0.0f, bool flip = false) {
            put(slots, BODY, frame, {b[0] + jx, b[1]}, body_colour(ctx), z, flip);
        };
        // Goes to its own slot at a fixed depth, unlike the body, whose depth follows its row.
        const auto mound = [&](uint64_t frame, float jx) {
            put(slots, GROUND, frame, {g[0] + jx, g[1]}, WHITE, 2.58f);
        };
        switch (tag(ctx)) {
            case Tag::Entrada: {
                const int32_t u = intro_ticks(ctx);
                // Mound for 36 ticks, then four rising pictures of 4 ticks each, then the walk,
                // trembling until tick 96. The bound of 51 needs no cap, as (51 - 36) / 4 is 3; a
                // later bound would run into the SETTLING strip.
                if (u < 36) {
                    mound(MOUND + (now / 3) % 2, jitter);
                } else if (u <= 51) {
                    shadow();
                    body(RISING + static_cast<uint64_t>((u - 36) / 4));
                } else {
                    shadow();
                    body(FIRST_WALK + (now >> 3) % 4, u < 96 ? jitter : 0.0f);
                }
                break;
            }
            case Tag::Cava:
                mound(TUNNEL + (now / 7) % 4, 0.0f);
                break;
            case Tag::Bote: {
                float jx = 0.0f;
                // The last 20 ticks tremble on every other tick; the 30 before them only twitch
                // one pixel left on every third.
                if (ticks(ctx) < 21)
                    jx = jitter;
                else if (ticks(ctx) < 51 && now % 3 == 0)
                    jx = -1.0f;
                mound(MOUND + (now >> 2) % 2, jx);
                // The cracks change at half time: in a phase of 60 ticks BULGE shows down to 30
                // left and the second picture from 29.
                const uint64_t frame = 2 * ticks(ctx) >= total(ctx) ? BULGE : BULGE + 1;
                // The limit of nine keeps these slots below MARKS, whatever the number of cells.
                for (size_t i = 0; i < boss.cells.size() && i < 9; ++i) {
                    const core::CellXY c = boss.cells[i];
                    put(slots, CELLS + i, frame, cell_point(c.x, c.y), WHITE, 2.56f);
                }
                break;
            }
            case Tag::Sobe:
                shadow();
                // A long phase opens with 16 ticks of bursting out; one of 40 ticks or fewer goes
                // straight to the walk. Either way the last 16 ticks settle back down, a picture
                // every 4 ticks.
                if (total(ctx) > 40 && e < 16) {
                    body(RISING + static_cast<uint64_t>(e / 4));
                    const core::CellXY cc = centre_cell_of(boss);
                    // The burst covers the 3 by 3 square around the centre cell, row by row, and
                    // so fills slots 3 to 11 exactly. Each piece takes its depth from its own row.
                    size_t k = CELLS;
                    for (int32_t r = cc.y - 1; r <= cc.y + 1; ++r)
                        for (int32_t c = cc.x - 1; c <= cc.x + 1; ++c) {
                            const Point at = cell_point(c, r);
                            put(slots, k++, e < 6 ? BURST : BURST + 1, at, WHITE,
                                z_of(at[1]) + 0.0004f);
                        }
                } else if (ticks(ctx) > 16) {
                    body(WALK[d] + (now / 10) % 4, 0.0f, left);
                } else {
                    body(SETTLING + static_cast<uint64_t>((16 - ticks(ctx)) / 4));
                }
                break;
            case Tag::Esmagado:
                shadow();
                // The state comes in two kinds, told apart only by the phase length. At
                // KING_HIT_PHASE_TICKS the king struggles for 22 ticks and then lies crushed; any
                // other length plays the slower sequence below, with no struggle.
                if (total(ctx) == core::KING_HIT_PHASE_TICKS) {
                    if (e < 22)
                        body(STRUGGLING + (now / 5) % 2, jitter);
                    else
                        body(CRUSHED + 2);
                } else {
                    uint64_t frame = CRUSHED;
                    // The first picture holds through tick 23. With a length of 100 the second
                    // then shows from 76 ticks left down to 28, and the third from 27 to the end.
                    if (e > 23) frame = ticks(ctx) < 28 ? CRUSHED + 2 : CRUSHED + 1;
                    body(frame);
                }
                break;
            case Tag::Come: {
                // Near the end the gnawing stutters: for four ticks out of every eight the first
                // picture is forced, which warns that the meal is almost over.
                const bool still = ticks(ctx) < 40 && (now & 4u) == 0;
                body(GNAW[d] + (still ? 0 : (now / 9) % 2), 0.0f, left);
                shadow();
                break;
            }
            case Tag::Morte: {
                const int32_t u = dying_ticks(ctx);
                if (u < 108) shadow();
                body(DYING + dying_step(u), u < 42 ? jitter : 0.0f);
                break;
            }
            // Other states draw no body, but the marks below are still drawn, since each case
            // leaves by break and not by return.
            default:
                break;
        }
        draw_falling_props(ctx, slots);
    }

    // The props about to fall, the first four within 30 ticks of it, one cell below their own.
    static void draw_falling_props(const BossDrawCtx& ctx, BossSlots& slots) {
        const auto* props = core::trick_slot<core::PropsState>(ctx.game);
        // An arena whose trick is not the props one has no such record, and then there is nothing
        // to mark.
        if (props == nullptr) return;
        size_t k = MARKS;
        for (const core::HitProp& h : props->hit) {
            // Only props that pass the tick test use up a slot, so the marks stay packed from slot
            // 12, and one may change slot when an earlier prop drops out of the list.
            if (k >= MARKS + 4) break;
            if (h.fall_ticks >= 31) continue;
            // The lower edge of the row under the prop: a prop in row 3 gives -80, the bottom of
            // row 4. The depth is taken from the same line.
            const float y = -16.0f * static_cast<float>(h.y + 2);
            put(slots, k++, mark_frame(h.fall_ticks), {16.0f * static_cast<float>(h.x) + 8.0f, y},
                WHITE, z_of(y) + 0.0006f);
        }
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4239; }
    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        const SlotColour dust = srgb(0.78f, 0.6f, 0.4f);
        const auto dirt = [&](float speed, uint64_t count) {
            return sparks(3085, dust, speed, count);
        };
        const std::optional<CueFlash> f = ROUND_FLASH;
        // Indexed by cue code, like the other tables of this kind, so the order of the rows is
        // part of the meaning. The fifth row throws grey sparks with a picture of their own
        // instead of the brown dirt.
        const std::array<BossCueLook, 9> table = {
            BossCueLook{std::nullopt, std::nullopt, 0.0f, 110},
            BossCueLook{f, std::nullopt, 0.1f, 110},
            BossCueLook{f, dirt(70, 10), 0.5f, 111},
            BossCueLook{f, std::nullopt, 0.15f, 110},
            BossCueLook{f, sparks(2649, srgb(0.62f, 0.6f, 0.6f), 90, 10), 0.5f, 127},
            BossCueLook{f, dirt(70, 8), 0.2f, 88},
            BossCueLook{f, dirt(100, 10), 0.5f, 66},
            BossCueLook{f, dirt(70, 12), 0.5f, 111},
            BossCueLook{std::nullopt, dirt(100, 12), 0.5f, 70},
        };
        return cue_of(table, code);
    }
};

}  // namespace
}  // namespace cupim_rei_look

const BossVisual& cupim_rei() {
    static const cupim_rei_look::CupimRei look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
