// Falso-Coração: a gilded heart that floats and beats every 48 ticks, contracts as its rings
// strike, opens its ventricle, and crumbles when it dies. It glows while the ventricle opens.
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "client/src/match/render_chefes/looks.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace falso_coracao_look {
namespace {

// Each base is the first frame of a run. The opening's last step, OPENING + 2, is 4459, the same
// frame as OPEN, so the change to Ventriculo does not jump.
constexpr uint64_t HEART = 4453, OPENING = 4457, OPEN = 4459, VENTRICLE = 4460, HURT = 4462;
constexpr uint64_t DYING = 4464;

// The beat: rest, swell, squeeze, release.
uint64_t heartbeat(uint32_t now) {
    // The rest spans the wrap: 44 to 47 and then 0 to 29 make 34 still ticks between two beats.
    const uint32_t b = now % 48;
    if (b < 30) return HEART;
    if (b < 34) return HEART + 1;
    if (b < 40) return HEART + 2;
    if (b < 44) return HEART + 3;
    return HEART;
}

uint64_t dying_frame(int32_t v) {
    // The limits must stay in falling order, because the first one passed decides. At v = 100 the
    // third limit, 99, matches with i = 2 and gives DYING + 5; up to 13 none matches.
    constexpr std::array<int32_t, 7> after = {151, 127, 99, 73, 49, 29, 13};
    for (size_t i = 0; i < after.size(); ++i)
        if (v > after[i]) return DYING + 7 - i;
    return DYING;
}

// Keeps no state: each draw is worked out from the boss record and the game tick. The phase picks
// the body's frame and sideways shift, then the body goes to slot 0, the ventricle to slot 1 and
// the hurt overlay to slot 2.
class FalsoCoracao final : public BossVisual {
  public:
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        const Point l = snapped(ctx.pos, 0.0f, -28.0f);
        const float z0 = z_of(ctx.pos[1] - 32.0f);
        const bool dying = tag(ctx) == Tag::Morte;
        // Covers the 24 ticks from 0 to 23 after a hit. Dying is left out so that the overlay does
        // not cover the crumbling frames.
        const bool hurt = !dying && hurt_within(boss, 23);
        const float shake = even(now) ? 1.0f : 0.0f;
        uint64_t frame = heartbeat(now);
        float j = 0.0f;
        switch (tag(ctx)) {
            case Tag::Entrada: {
                const int32_t v = elapsed(core::BOSS_INTRO_TICKS, ticks(ctx));
                // Swollen up to 39, then the ordinary beat, broken by two trembling squeezes of
                // nine ticks each.
                if (v <= 39)
                    frame = HEART + 1;
                else if ((v >= 64 && v <= 72) || (v >= 100 && v <= 108)) {
                    frame = HEART + 2;
                    j = shake;
                }
                break;
            }
            case Tag::Morte: {
                const int32_t v = elapsed(180, ticks(ctx));
                frame = dying_frame(v);
                // The tremble stops as dying_frame passes its limit of 73 and moves on to DYING +
                // 4.
                if (v <= 73) j = shake;
                break;
            }
            case Tag::Abrindo:
                // Splits the phase in thirds: with a total of 60 the steps fall at 20 and 40
                // ticks. At 60 the quotient is 3, which without the cap would show VENTRICLE as
                // the body.
                frame = OPENING + std::min(3 * elapsed(ctx) / std::max(total(ctx), 1), 2);
                j = now % 3 == 0 ? 1.0f : 0.0f;
                break;
            case Tag::Ventriculo:
                frame = OPEN;
                // Steady while 60 or more ticks remain, then four ticks on and four off as a sign
                // that the phase is ending.
                if ((now & 4u) != 0 || ticks(ctx) >= 60)
                    put(slots, 1, alternate(VENTRICLE, VENTRICLE + 1, now, 10),
                        {l[0], l[1] + 18.0f}, WHITE, z0 + 0.0002f);
                break;
            default:
                // Just after a ring struck, the heart holds its squeeze and trembles.
                if (boss.aux_d < 8 && !hurt) {
                    // A fresh hit goes first: while the hurt overlay shows, the body keeps its
                    // plain beat.
                    frame = HEART + 2;
                    j = shake;
                }
                break;
        }
        put(slots, 0, frame, {l[0] + j, l[1]}, body_colour(ctx), z0);
        // The overlay ignores the shift j and stays still over a trembling body. Its first picture
        // lasts ticks 0 to 9, the same ten as the white flash of body_colour.
        if (hurt) put(slots, 2, since_hit(boss) > 9 ? HURT + 1 : HURT, l, WHITE, z0 + 0.0004f);
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4480; }
    [[nodiscard]] uint64_t portrait_count() const override { return 1; }

    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        using core::HeartCue;
        const SlotColour gold = srgb(1.0f, 0.85f, 0.35f), ember = srgb(0.95f, 0.78f, 0.3f);
        const auto look = [](bool flash, std::optional<CueSparks> s, float shake, uint8_t sound) {
            return BossCueLook{flash ? std::optional<CueFlash>(ROUND_FLASH) : std::nullopt, s,
                               shake, sound};
        };
        // A code that matches no case leaves the switch and gets the empty look.
        switch (static_cast<HeartCue>(code)) {
            case HeartCue::Beat:
                return look(false, sparks(2657, gold, 50, 4), 0.15f, 108);
            case HeartCue::RingStrikes:
                return look(false, sparks(2657, gold, 40, 3), 0.12f, SILENT);
            case HeartCue::Opening:
                return look(false, std::nullopt, 0.1f, SILENT);
            case HeartCue::Open:
                return look(false, sparks(2657, gold, 70, 8), 0.2f, SILENT);
            case HeartCue::Closes:
                return look(true, std::nullopt, 0.1f, SILENT);
            case HeartCue::Hurt:
                return look(true, sparks(2649, ember, 80, 10), 0.4f, 68);
            case HeartCue::NewStage:
                return look(true, sparks(2649, ember, 100, 12), 0.5f, 109);
            case HeartCue::Heartbeat:
                return look(false, sparks(2657, gold, 60, 6), 0.35f, 108);
            case HeartCue::Defeated:
                return look(true, sparks(2649, ember, 110, 16), 0.6f, 109);
            case HeartCue::CrateCalled:
                return look(true, std::nullopt, 0.0f, SILENT);
        }
        return {};
    }

    [[nodiscard]] std::optional<LightSpec> boss_light(const core::GameState&,
                                                      const core::BossState& boss) const override {
        float k = 0.0f;
        if (boss.phase.tag == Tag::Ventriculo)
            k = 1.0f;
        else if (boss.phase.tag == Tag::Abrindo)
            k = share_gone(boss.phase);
        else
            return std::nullopt;
        // At k = 0.25 the radius is held at 0.4 of 52, which is 20.8, while the intensity is a
        // true quarter, 0.2375.
        return bottom_light(boss, k, 20.0f, 52.0f, 0.95f, {1.0f, 0.8f, 0.3f});
    }
};

}  // namespace
}  // namespace falso_coracao_look

const BossVisual& falso_coracao() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const falso_coracao_look::FalsoCoracao look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
