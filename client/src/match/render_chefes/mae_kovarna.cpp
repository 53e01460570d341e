// Mãe-Kovarna: the mother of the mine in three forms, rising from the floor in its intro, its
// core shown when it opens, its arm sweeping, hands grabbing and resting, danger marks where the
// tentacles rise, ten frames of dying; a warm light from the core that fades as it dies.
#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "client/src/match/render_chefes/looks.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace mae_kovarna_look {
namespace {

// The runs lie close together, so an index past its end shows another part's picture: ARM has six
// frames, CORE four, MOLT two sets of four, DYING ten and DANGER four.
constexpr uint64_t ARM = 4495, CORE = 4508, MOLT = 4515, DYING = 4523, DANGER = 4533;
// The mine's hands it borrows: grabbing, and resting on the floor.
constexpr uint64_t GRAB_HAND = 4299, RESTING_HAND = 4301, HAND_SETTLING = 4314;

// The form by stage: its first crack frame and its hurt overlay.
struct Form {
    // The three crack frames start here, and the four idle frames are the ones just before it, so
    // a new form needs its pictures laid out in that order.
    uint64_t base;
    uint64_t hurt;
};
// Any stage from 2 up uses the third form.
Form form_of(uint8_t stage) {
    if (stage == 0) return {4485, 4512};
    if (stage == 1) return {4492, 4513};
    return {4505, 4514};
}

uint64_t dying_frame(int32_t v) {
    // Falling limits, the first one passed wins: v = 200 passes 189 at i = 4 and gives DYING + 5.
    // Nine limits make ten frames, the last from 326 on.
    constexpr std::array<int32_t, 9> after = {325, 291, 257, 223, 189, 155, 119, 79, 39};
    for (size_t i = 0; i < after.size(); ++i)
        if (v > after[i]) return DYING + 9 - i;
    return DYING;
}

// What the record keeps: the arm's wind-up (no arm drawn while it runs) and the countdown of the
// tentacles inside the open core.
uint16_t arm_lock(const core::BossState& boss) {
    return boss.aux_b;
}
uint16_t tentacle_countdown(const core::BossState& boss) {
    return boss.aux_e;
}

// Stateless; everything comes from the boss record and the tick. draw_boss settles the body first
// and then calls the arm, hands and danger helpers, which share out the slots: 0 body, 1 core, 2
// hurt overlay, 3 arm, 4 to 7 hands, 8 to 23 danger marks. A helper that overran its range would
// overwrite another's pictures.
class MaeKovarna final : public BossVisual {
  public:
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        const Point l = snapped(ctx.pos, 0.0f, -36.0f);
        const float z0 = z_of(ctx.pos[1] - 40.0f);
        const Form form = form_of(boss.stage);
        // Fourteen ticks a picture, 56 for the round. At tick 30 the step is 2, which gives
        // form.base - 2.
        const uint64_t idle = form.base - 4 + (now / 14) % 4;
        SlotColour colour = body_colour(ctx);
        uint64_t frame = idle;
        float j = 0.0f, sy = 1.0f;
        const Tag t = tag(ctx);
        switch (t) {
            case Tag::Entrada: {
                // Rises from 0 to 1 over the first 90 ticks and then stays at 1. At 45 ticks r is
                // 0.5, so the body stands at 0.65 of its height with a brightness of 0.675.
                const float r = std::min(
                    static_cast<float>(elapsed(core::BOSS_INTRO_TICKS, ticks(ctx))) / 90.0f, 1.0f);
                j = even(now) ? 1.0f : 0.0f;
                sy = 0.3f + 0.7f * r;
                const float v = 0.35f + 0.65f * r;
                // Replaces the colour from body_colour, so no white flash shows during the intro.
                colour = srgb(v, v, v);
                break;
            }
            case Tag::Morte: {
                const int32_t v = elapsed(core::KOVARNA_DYING_TICKS, ticks(ctx));
                frame = dying_frame(v);
                // The tremble ends at 223, the limit after which dying_frame shows DYING + 6.
                if (v <= 223 && even(now)) j = 1.0f;
                break;
            }
            case Tag::Modulo:
                if ((now & 3u) == 0) j = 1.0f;
                break;
            case Tag::Transforma: {
                // Quarters of the phase. At its very end m is 4, and the cap at 3 keeps the frame
                // inside its own set of four.
                const int32_t m = 4 * elapsed(ctx) / std::max(total(ctx), 1);
                frame = MOLT + std::min(m, 3) + (boss.stage >= 2 ? 4 : 0);
                // Shakes one tick in three during the first half and every second tick after it.
                if (now % (m < 2 ? 3u : 2u) == 0) j = 1.0f;
                break;
            }
            case Tag::Fenda: {
                // Thirds of the phase, capped because a finished phase gives 3, and form.base + 3
                // is no longer a crack frame.
                const int32_t m = 3 * elapsed(ctx) / std::max(total(ctx), 1);
                frame = form.base + std::min(m, 2);
                if (now % 3 == 0) j = 1.0f;
                break;
            }
            case Tag::Nucleo:
                // Holds the last crack picture, so the body does not change when Fenda gives way
                // to Nucleo.
                frame = form.base + 2;
                // The core is steady while 60 or more ticks remain, then blinks four ticks on and
                // four off. Its small depth step puts it before the body but behind the hurt
                // overlay.
                if ((now & 4u) != 0 || ticks(ctx) >= 60)
                    put(slots, 1, CORE + (now >> 3) % 4, {l[0], l[1] + 30.0f}, body_colour(ctx),
                        z0 + 0.0002f);
                break;
            default:
                break;
        }
        // Only the body takes the shift j and the intro's stretch; the core and the hurt overlay
        // stay at the unshaken point l.
        put(slots, 0, frame, {l[0] + j, l[1]}, colour, z0, false, 1.0f, sy);
        // Shown for ticks 0 to 21 after a hit. The dying and molting frames are left without it,
        // since the overlay belongs to a form's standing pose.
        if (t != Tag::Morte && t != Tag::Transforma && boss.hits_taken > 0 && since_hit(boss) < 22)
            put(slots, 2, form.hurt, l, WHITE, z0 + 0.0004f);
        draw_arm(ctx, slots, z0);
        draw_hands(ctx, slots);
        draw_danger(ctx, slots);
    }

    static void draw_arm(const BossDrawCtx& ctx, BossSlots& slots, float z0) {
        // A wind-up still running hides the arm even if its tip piece is already in the list.
        if (arm_lock(ctx.boss) != 0) return;
        for (const core::BossPiece& p : ctx.boss.pieces) {
            if (!core::piece_is(p, core::KovarnaPieceKind::ArmTip)) continue;
            const uint32_t d = p.c % 4;  // the sweep's direction
            // For an arm tip a and b are fixed-point positions, sixteen to a world unit; for a
            // Hand piece the same two fields are cell numbers.
            const Point at = world_of(p.a, p.b);
            const uint64_t frame = ARM + (tick(ctx) / 5) % 3 + (d == 1 ? 3 : 0);
            // Direction 1 has its own three frames, is widened, and takes its depth from where the
            // tip stands. The other directions are lengthened instead and drawn just before the
            // body, with 2 mirrored.
            if (d == 1)
                put(slots, 3, frame, {at[0], at[1] - 16.0f}, body_colour(ctx),
                    z_of(at[1] - 16.0f) + 0.001f, false, 1.3f, 1.0f);
            else
                put(slots, 3, frame, {at[0], at[1] - 12.0f}, body_colour(ctx), z0 + 0.001f, d == 2,
                    1.0f, 1.3f);
            // There is one arm slot, so the first tip found is the one drawn.
            return;
        }
    }

    // The grabbing hands sinking onto every fourth cell of the grab, then the hands that rest on
    // the floor, up to slot 7.
    static void draw_hands(const BossDrawCtx& ctx, BossSlots& slots) {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        // Both loops count on with this index: grabbing hands take their slots first and resting
        // hands get what is left.
        size_t k = 4;
        if (tag(ctx) == Tag::Agarra && ticks(ctx) > 26) {
            // The height above the landing place falls from 44 to 0 when 26 ticks are left. With a
            // total of 66 and 46 ticks left it is 44 * 20 / 40 = 22.
            const float h = snap(44.0f * static_cast<float>(ticks(ctx) - 26) /
                                 static_cast<float>(std::max(total(ctx) - 26, 1)));
            // Looks at cells 0, 4, 8 and 12 at most, so no more than four hands are made and k
            // ends at 8 or less.
            for (size_t i = 0; i < boss.cells.size() && i <= 12; i += 4) {
                const core::CellXY c = boss.cells[i];
                // One row under the cell's own lower edge. With the 16 units added to x, the hand
                // stands at the middle of the lower edge of a two by two block whose upper left
                // cell is c.
                const float y = -16.0f * static_cast<float>(c.y + 1) - 16.0f;
                // The depth comes from the landing place y, not from y + h, so a hand still high
                // up is sorted as if already down, and before a hand resting on the same spot.
                put(slots, k++, alternate(GRAB_HAND, GRAB_HAND + 1, now, 10),
                    {16.0f * static_cast<float>(c.x) + 16.0f, y + h}, WHITE, z_of(y) + 0.002f);
            }
        }
        for (const core::BossPiece& p : boss.pieces) {
            // Slot 8 is where the danger marks begin, so further hands are dropped.
            if (k > 7) break;
            if (!core::piece_is(p, core::KovarnaPieceKind::Hand)) continue;
            const float y = -16.0f * static_cast<float>(p.b + 1) - 16.0f;
            const uint64_t frame =
                p.c < 16 ? HAND_SETTLING : alternate(RESTING_HAND, RESTING_HAND + 1, now, 20);
            put(slots, k++, frame, {16.0f * static_cast<float>(p.a) + 16.0f, y}, WHITE, z_of(y));
        }
    }

    // Where the tentacles will rise: marks that grow, then blink in turn.
    static void draw_danger(const BossDrawCtx& ctx, BossSlots& slots) {
        const core::BossState& boss = ctx.boss;
        // Age of the marks in ticks; -1 means there are none to draw.
        int32_t e = -1;
        // The marks appear for the last 50 ticks: with 47 left, e is 3.
        if (tag(ctx) == Tag::Tentaculos && ticks(ctx) <= 50) e = 50 - ticks(ctx);
        const uint16_t n = tentacle_countdown(boss);
        // A countdown of 0 means no tentacles are due, so it must not be read as marks at full
        // age.
        if (tag(ctx) == Tag::Nucleo && n >= 1 && n <= core::KOVARNA_DAMAGE_TICKS)
            e = core::KOVARNA_DAMAGE_TICKS - n;
        if (e < 0) return;
        // Sixteen marks at most, filling slots 8 to 23.
        for (size_t i = 0; i < boss.cells.size() && i < 16; ++i) {
            const Point at = cell_point(boss.cells[i].x, boss.cells[i].y);
            uint64_t frame = e <= 3 ? DANGER : DANGER + 1;
            // Adding i puts neighbours in the list on opposite pictures: at tick 12 mark 0 shows
            // DANGER + 2 and mark 1 shows DANGER + 3, and they swap every 6 ticks.
            if (e >= 8) frame = DANGER + 2 + (tick(ctx) / 6 + i) % 2;
            put(slots, 8 + i, frame, at, WHITE, z_of(at[1]));
        }
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4540; }
    [[nodiscard]] uint64_t portrait_count() const override { return 3; }
    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        return kovarna_cue_look(code);
    }

    // Full in Nucleo, growing through Fenda, and in Morte falling from 0.7 to nothing. Other
    // phases give no light.
    [[nodiscard]] std::optional<LightSpec> boss_light(const core::GameState&,
                                                      const core::BossState& boss) const override {
        float a = 0.0f;
        if (boss.phase.tag == Tag::Nucleo)
            a = 1.0f;
        else if (boss.phase.tag == Tag::Fenda)
            a = share_gone(boss.phase);
        else if (boss.phase.tag == Tag::Morte)
            a = 0.7f * static_cast<float>(boss.phase.ticks) /
                static_cast<float>(core::KOVARNA_DYING_TICKS);
        else
            return std::nullopt;
        // Found from the centre cell and half the height, not from the body's cells as
        // bottom_light does, so it does not depend on that list having entries.
        const int32_t col = core::cell_of(boss.x), row = core::cell_of(boss.y);
        // Halfway through the dying a is 0.35: the radius stays at its floor of 24 while the
        // intensity goes on falling, here to 0.3325.
        const float shown = a > 0.4f ? a : 0.4f;
        return LightSpec{16.0f * static_cast<float>(col) + 8.0f,
                         -16.0f * static_cast<float>(row + boss.height / 2) - 20.0f,
                         60.0f * shown,
                         0.95f * a,
                         1.0f,
                         0.72f,
                         0.28f};
    }
};

}  // namespace
}  // namespace mae_kovarna_look

const BossVisual& mae_kovarna() {
    static const mae_kovarna_look::MaeKovarna look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks

namespace dunavrel_client::render_chefes {

// Turns a cue code into its flash, sparks, shake and sound. The class above hands its codes
// straight to this function.
BossCueLook kovarna_cue_look(uint8_t code) {
    namespace core = dunavrel_core;
    using looks::ROUND_FLASH;
    using looks::sparks;
    // The flag must be taken off before the range check below, or a flagged cue could be thrown
    // out as unknown. The inner call has the bit cleared, so it goes one level deep; flash and
    // sparks are kept, sound and shake are not.
    if ((code & core::KOVARNA_OTHER_CELLS_CUE) != 0) {
        BossCueLook look = kovarna_cue_look(code & ~core::KOVARNA_OTHER_CELLS_CUE);
        look.sound = SILENT;
        look.shake = 0.0f;
        return look;
    }
    using core::KovarnaCue;
    const SlotColour gold = srgb(0.92f, 0.78f, 0.3f), amber = srgb(1.0f, 0.82f, 0.3f);
    const std::optional<CueFlash> a = ROUND_FLASH;
    const std::optional<CueFlash> none;
    const auto s = [&](float speed, uint64_t count) { return sparks(2649, gold, speed, count); };
    const auto look = [](std::optional<CueFlash> flash, std::optional<CueSparks> sp, float shake,
                         uint8_t sound) { return BossCueLook{flash, sp, shake, sound}; };
    // HandLifts serves as the highest known code. A cue added with a higher value gets the empty
    // look until this bound moves with it.
    if (code > static_cast<uint8_t>(KovarnaCue::HandLifts)) return {};
    switch (static_cast<KovarnaCue>(code)) {
        case KovarnaCue::Intro:
            return look(none, s(90, 8), 0.5f, 119);
        case KovarnaCue::SwapBegins:
            return look(none, std::nullopt, 0.15f, SILENT);
        case KovarnaCue::ModuleInstalled:
            return look(a, std::nullopt, 0.25f, SILENT);
        case KovarnaCue::CoreWarned:
            return look(none, std::nullopt, 0.1f, SILENT);
        case KovarnaCue::CoreOpens:
            return look(none, sparks(2657, amber, 70, 8), 0.2f, 119);
        case KovarnaCue::CoreCloses:
            return look(a, std::nullopt, 0.1f, SILENT);
        case KovarnaCue::Damaged:
            return look(a, s(90, 12), 0.5f, 68);
        case KovarnaCue::FormChanges:
            return look(a, s(110, 16), 0.7f, 118);
        case KovarnaCue::Defeated:
            return look(a, s(120, 20), 0.9f, 120);
        case KovarnaCue::KegsLand:
            return look(a, std::nullopt, 0.1f, 71);
        case KovarnaCue::ShardsBurst:
            return look(CueFlash{4150, 4, 0.6f, 0.0f}, std::nullopt, 0.0f, SILENT);
        case KovarnaCue::Bites:
            return look(CueFlash{4178, 3, 0.45f, 0.0f}, std::nullopt, 0.0f, 122);
        case KovarnaCue::HandsSlam:
            return look(a, std::nullopt, 0.3f, 123);
        case KovarnaCue::JetsBlow:
            return look(CueFlash{4401, 3, 0.4f, 0.0f}, std::nullopt, 0.0f, 95);
        case KovarnaCue::WaveBreaks:
            return look(CueFlash{4443, 3, 0.5f, 0.0f}, std::nullopt, 0.0f, 24);
        case KovarnaCue::TentaclesRise:
            return look(a, std::nullopt, 0.0f, 71);
        case KovarnaCue::ShotsFly:
            return look(none, std::nullopt, 0.15f, 66);
        case KovarnaCue::ArmSweeps:
            return look(a, std::nullopt, 0.3f, 124);
        case KovarnaCue::HandLifts:
            return look(a, std::nullopt, 0.0f, SILENT);
    }
    return {};
}

}  // namespace dunavrel_client::render_chefes
