// Mandíbula: a crusher's jaw of two halves, teeth and a warning lamp; it gapes, holds a
// swallowed stick between its teeth, chews, and drops rocks on the cells it bit, first as marks
// on the floor. Its throat glows while it gapes and stands open.
#include "core/src/campaign/chefes/mandibula/mandibula.hpp"
#include "client/src/match/render_chefes/looks.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace mandibula_look {
namespace {

// LOWER + 3 is 4161, the same frame as LOWER_WIDE, so stepping up from LOWER ends on the widest
// jaw.
constexpr uint64_t UPPER = 4156, LOWER = 4158, LOWER_WIDE = 4161, LAMP = 4162, TEETH = 4164;
constexpr uint64_t CHEW = 4167, HURT = 4170, DYING = 4172, ROCK_MARK = 4178, ROCK = 4179;

// The steps begin at 18, 42, 72, 108 and 140 ticks, the same as those of dying_step in looks.hpp.
uint64_t dying_frame(int32_t v) {
    if (v > 139) return DYING + 5;
    if (v > 107) return DYING + 4;
    if (v > 71) return DYING + 3;
    if (v > 41) return DYING + 2;
    if (v > 17) return DYING + 1;
    return DYING;
}

// The teeth coming down, `s` ticks into the bite, the last picture after `late`.
uint64_t teeth_frame(int32_t s, int32_t late) {
    // With late = 13 the first picture lasts ticks 0 to 5, the second 6 to 13, and the third shows
    // from 14 on.
    if (s < 6) return TEETH;
    return s > late ? TEETH + 2 : TEETH + 1;
}

// The jaw's parts this frame; a part of frame 0 is not drawn.
struct Jaw {
    // The defaults are a shut jaw with no lamp and no teeth, so a phase sets only the parts that
    // differ.
    uint64_t lamp = 0;
    uint64_t lower = LOWER;
    uint64_t upper = UPPER;
    uint64_t teeth = 0;
    // Height of the teeth above the jaw's anchor; chewing lowers it to 0.
    float teeth_rise = 6.0f;
    float jitter = 0.0f;
};

// Holds no state of its own. Each phase fills in a Jaw, and one shared tail writes it: lamp, lower
// half, upper half and teeth in slots 0 to 3, the hurt overlay in 4, rocks or their marks in 5 to
// 12. Dying skips that tail and uses slot 4 for a single whole picture.
class Mandibula final : public BossVisual {
  public:
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        const Point l = snapped(ctx.pos, 0.0f, -36.0f);
        const float z0 = z_of(ctx.pos[1] - 24.0f);
        const bool new_stage = boss.stage != 0 && boss.stage_ticks < 60;
        // The upper half swaps pictures every 12 ticks, except in stage 0 once 60 ticks of it have
        // gone by, when it rests on UPPER.
        const uint64_t upper = boss.stage != 0 || boss.stage_ticks <= 59
                                   ? alternate(UPPER + 1, UPPER, now, 12)
                                   : UPPER;
        const uint64_t lamp = alternate(LAMP, LAMP + 1, now, 8);
        const int32_t left = ticks(ctx);
        Jaw jaw;
        jaw.upper = upper;
        switch (tag(ctx)) {
            case Tag::Entrada: {
                const int32_t v = elapsed(core::BOSS_INTRO_TICKS, left);
                if (v <= 93) {
                    jaw.jitter = v <= 69 && even(now) ? 1.0f : 0.0f;
                } else if (v < 124) {
                    jaw.jitter = now % 3 == 0 ? 1.0f : 0.0f;
                    // One step every 5 ticks from 94: at 104 the jaw is at LOWER + 2 and the lamp
                    // comes on, and from 109 the cap holds it at its widest.
                    jaw.lower = LOWER + std::min((v - 94) / 5, 3);
                    jaw.upper = UPPER + 1;
                    if (v > 103) jaw.lamp = lamp;
                } else {
                    jaw.upper = UPPER + 1;
                    // The teeth follow the timing of teeth_frame with 124 as the start of the
                    // bite: six ticks, eight ticks, then the last picture.
                    jaw.teeth = v < 130 ? TEETH : v > 137 ? TEETH + 2 : TEETH + 1;
                }
                // Undoes the swapping upper half chosen before the switch, so the jaw stays shut
                // until the gape begins.
                if (v <= 93) jaw.upper = UPPER;
                break;
            }
            case Tag::Morte: {
                const int32_t v = elapsed(180, left);
                const float j = v <= 41 && even(now) ? 1.0f : 0.0f;
                put(slots, 4, dying_frame(v), {l[0] + j, l[1]}, WHITE, z0 + 0.0002f);
                draw_rocks(boss, slots);
                // Leaves before the shared tail, which would draw the jaw's parts and could
                // overwrite slot 4. The rocks are drawn first so that they outlast the jaw.
                return;
            }
            case Tag::Abre: {
                // Quarters of the phase: with a total of 80 the jaw widens at 20, 40 and 60 ticks
                // and the lamp lights at 40. The finished phase gives 4, which also shows
                // LOWER_WIDE.
                const int32_t g = 4 * elapsed(ctx) / std::max(total(ctx), 1);
                jaw.jitter = left <= 19 || now % 3 == 0 ? 1.0f : 0.0f;
                jaw.lower = g < 3 ? LOWER + g : LOWER_WIDE;
                jaw.upper = UPPER + 1;
                if (g >= 2) jaw.lamp = lamp;
                break;
            }
            case Tag::Aberta:
                jaw.upper = UPPER + 1;
                if (const core::BossPiece* stick = core::boss_piece(boss, 0)) {
                    // Ticks since the stick was swallowed, as its b counts down. The chewing
                    // pictures change at 6 and 22.
                    const int32_t s = std::max(core::SWALLOW_TICKS - stick->b, 0);
                    jaw.jitter = even(now) ? 1.0f : 0.0f;
                    jaw.teeth = s < 6 ? CHEW : s > 21 ? CHEW + 2 : CHEW + 1;
                    jaw.teeth_rise = 0.0f;
                } else {
                    // The lamp is steady while 40 or more ticks are left, then goes four on, four
                    // off.
                    if ((now & 4u) != 0 || left > 39) jaw.lamp = alternate(LAMP, LAMP + 1, now, 10);
                    jaw.lower = LOWER_WIDE;
                }
                break;
            default: {
                jaw.jitter = new_stage && even(now) ? 1.0f : 0.0f;
                const int32_t b = boss.aux_b;  // the closing bite's ticks left
                // The countdown is turned into ticks since the bite began; at 0 there is no bite
                // and the teeth stay hidden.
                if (b != 0) jaw.teeth = teeth_frame(std::max(core::JAW_CLOSING_TICKS - b, 0), 13);
                break;
            }
        }
        const SlotColour body = body_colour(ctx);
        const Point at{l[0] + jaw.jitter, l[1]};
        // Depth grows by 0.0002 from part to part, so the lamp lies behind both halves and the
        // teeth in front of them.
        if (jaw.lamp != 0) put(slots, 0, jaw.lamp, {at[0], at[1] + 8.0f}, body, z0);
        put(slots, 1, jaw.lower, at, body, z0 + 0.0002f);
        put(slots, 2, jaw.upper, {at[0], at[1] + 26.0f}, body, z0 + 0.0004f);
        if (jaw.teeth != 0)
            put(slots, 3, jaw.teeth, {at[0], at[1] + jaw.teeth_rise}, body, z0 + 0.0006f);
        // Placed at l without the jitter, so it keeps still while the jaw shakes, for ticks 0 to
        // 21 after a hit.
        if (hurt_within(boss, 21))
            put(slots, 4, alternate(HURT, HURT + 1, now, 5), l, body, z0 + 0.0008f);
        draw_rocks(boss, slots);
    }

    // The bitten cells: marks on the floor while the bite is pending, then the rocks that fell,
    // blinking out in their last ticks.
    static void draw_rocks(const core::BossState& boss, BossSlots& slots) {
        const bool pending = core::jaw_bite_ticks(boss) != 0;
        const uint16_t t = boss.aux_d;  // ticks the bite's marks stay
        // A pending bite is drawn whatever t says. Otherwise the rocks blink below 12 in pairs of
        // ticks: 11 and 10 show, 9 and 8 do not, and 1 ends hidden.
        if (!pending && (t == 0 || (t < 12 && (t & 2u) == 0))) return;
        // Eight cells at most, in slots 5 to 12.
        for (size_t i = 0; i < boss.cells.size() && i < 8; ++i) {
            const Point at = cell_point(boss.cells[i].x, boss.cells[i].y);
            // Marks lie flat at a fixed floor depth, far behind anything placed by z_of, which
            // starts at about 10. Fallen rocks stand up and are sorted by their cell's lower edge.
            if (pending)
                put(slots, 5 + i, ROCK_MARK, at, WHITE, 2.57f);
            else
                put(slots, 5 + i, t >= 43 ? ROCK : ROCK + 1, at, WHITE, z_of(at[1]));
        }
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4185; }

    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        using core::JawCue;
        const SlotColour gold = srgb(1.0f, 0.8f, 0.4f), stone = srgb(0.62f, 0.68f, 0.8f);
        const auto look = [](bool flash, std::optional<CueSparks> s, float shake, uint8_t sound) {
            return BossCueLook{flash ? std::optional<CueFlash>(ROUND_FLASH) : std::nullopt, s,
                               shake, sound};
        };
        switch (static_cast<JawCue>(code)) {
            case JawCue::Opening:
                return look(false, std::nullopt, 0.1f, SILENT);
            case JawCue::Open:
                return look(true, std::nullopt, 0.2f, SILENT);
            case JawCue::Swallowed:
                return look(false, sparks(2657, gold, 60, 6), 0.25f, 121);
            case JawCue::Closes:
                return look(true, sparks(2649, stone, 80, 6), 0.45f, 122);
            case JawCue::BiteFirst:
                return look(true, std::nullopt, 0.2f, 122);
            case JawCue::BiteMore:
                // Keeps the flash of BiteFirst without its shake and sound, so a bite sent as one
                // BiteFirst and several BiteMore is heard once.
                return look(true, std::nullopt, 0.0f, SILENT);
            case JawCue::Levers:
                return look(false, std::nullopt, 0.0f, 105);
            case JawCue::NewStage:
                return look(true, sparks(2649, stone, 100, 10), 0.5f, 122);
            case JawCue::Intro:
                return look(true, sparks(2649, stone, 80, 8), 0.5f, 66);
            case JawCue::Defeated:
                return look(false, sparks(2649, stone, 100, 12), 0.5f, 70);
        }
        return {};
    }

    [[nodiscard]] std::optional<LightSpec> boss_light(const core::GameState&,
                                                      const core::BossState& boss) const override {
        float k = 0.0f;
        // Grows with the gape and stays full while the jaw stands open and empty. Any piece in the
        // list, such as a swallowed stick, puts it out.
        if (boss.phase.tag == Tag::Abre)
            k = share_gone(boss.phase);
        else if (boss.phase.tag == Tag::Aberta && boss.pieces.empty())
            k = 1.0f;
        else
            return std::nullopt;
        // Halfway through the gape the radius is 22 and the intensity 0.45.
        return bottom_light(boss, k, 18.0f, 44.0f, 0.9f, {1.0f, 0.5f, 0.15f});
    }
};

}  // namespace
}  // namespace mandibula_look

const BossVisual& mandibula() {
    static const mandibula_look::Mandibula look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
