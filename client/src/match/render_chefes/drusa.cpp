// Drusa: a crystal golem drawn in layers (legs, torso, head, arms) from the front, the back and
// the side; a spinning crystal while it turns or spins, falling as one in its intro; the floor
// crystals it raises, blinking out in their last ticks; a pink glow on its back.
#include "core/src/campaign/chefes/drusa/drusa.hpp"
#include "client/src/match/render_chefes/looks.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace drusa_look {
namespace {

// CRYSTAL_FORM spins through four pictures, and the three hurt heads follow right after it at
// 4138, so the spin must stay within its remainder of 4.
constexpr uint64_t SHADOW = 18, CRYSTAL_FORM = 4134, DYING = 4141, SPARKS = 4147;
constexpr uint64_t SHARD = 4150, FLOOR_CRYSTAL = 4152, STAR = 2655;

// A standing pose of the golem: walk frame, breathing, head offset, view (0 side, 1 side
// mirrored, 2 front, 3 back), stance (0 idle, 1 raised, 2 slamming) and the hurt head.
struct Stance {
    // The steps are added to the layer's first picture without a check: walk must stay below 4,
    // breath below 2, head and stance below 3, or the layer shows a picture from another strip.
    // Walk 1 is the pose for standing still.
    uint32_t walk = 1;
    uint32_t breath = 0;
    uint32_t head = 1;
    uint32_t view = 2;
    uint32_t stance = 0;
    bool hurt = false;
};

// The layers' first pictures by view: front (2), back (3), side (0 and 1).
struct Layers {
    // The three tables below fill these by position, so the order of the fields must not change.
    uint64_t legs, torso, arms, head, hurt_head;
};
constexpr Layers FRONT{4104, 4098, 4116, 4125, 4138};
constexpr Layers BACK{4108, 4100, 4119, 4128, 4139};
constexpr Layers SIDE{4112, 4102, 4122, 4131, 4140};

void drusa_body(BossSlots& slots, const Stance& p, SlotColour colour, float x, float y, float j) {
    const float z0 = z_of(y);
    // Both side views fall through to the SIDE pictures; view 1 only adds the mirroring.
    const uint32_t g = p.view & 3u;
    const Layers& l = g == 2 ? FRONT : g == 3 ? BACK : SIDE;
    const bool mirrored = g == 1;
    // Mirroring flips a picture about its own centre, not its place on the body, so the sideways
    // offsets change sign too: the head goes from 11 left to 11 right and the arm from 14 right to
    // 14 left.
    const float m = mirrored ? -1.0f : 1.0f;
    const float xs = x + j;
    // A hurt head is a single picture to a view, so the head offset is ignored while it shows.
    const uint64_t head = p.hurt ? l.hurt_head : l.head + p.head;
    put(slots, 1, l.legs + p.walk, {xs, y}, colour, z0 + (g == 3 ? 0.0006f : 0.0002f));
    // The layers share one base depth and are ordered by these small steps. From the front they
    // run legs, head, torso, arms; from the back the arms come first, then legs, torso, head; from
    // the side legs, torso, head, arm.
    const float torso_z = g == 2 ? 0.0006f : g == 3 ? 0.0008f : 0.0004f;
    put(slots, 3, l.torso + p.breath, {xs, y + 14.0f}, colour, z0 + torso_z);
    if (g == 2)
        put(slots, 2, head, {xs, y + 46.0f}, colour, z0 + 0.0004f);
    else if (g == 3)
        put(slots, 2, head, {xs, y + 20.0f}, colour, z0 + 0.001f);
    else
        put(slots, 2, head, {xs - 11.0f * m, y + 25.0f}, colour, z0 + 0.0006f, mirrored);
    const uint64_t arm = l.arms + p.stance;
    // From the side only one arm is drawn and slot 5 is left alone; front and back use slots 4 and
    // 5, the second arm mirrored.
    if (g < 2) {
        put(slots, 4, arm, {xs + 14.0f * m, y + 4.0f}, colour, z0 + 0.0008f, mirrored);
        return;
    }
    const float near = g == 2 ? 0.0008f : 0.0002f;
    put(slots, 4, arm, {xs + 13.0f, y + 4.0f}, colour, z0 + near);
    put(slots, 5, arm, {xs - 13.0f, y + 4.0f}, colour, z0 + near + 0.0002f, true);
}

// Pictures change at ticks 18, 42, 72, 108 and 140 of the death, and the last one holds to the
// end.
uint64_t dying_frame(int32_t v) {
    if (v > 139) return DYING + 5;
    if (v > 107) return DYING + 4;
    if (v > 71) return DYING + 3;
    if (v > 41) return DYING + 2;
    if (v >= 18) return DYING + 1;
    return DYING;
}

// What the record keeps: the turn timer (the golem is a spinning crystal while it turns), the
// step under way and the crystals' hold after they strike.
bool crystal_form(const core::BossState& boss) {
    return boss.phase.tag == Tag::Gira || boss.aux_a != 0;
}
bool moving(const core::BossState& boss) {
    return boss.aux_d != 0;
}
uint16_t crystal_hold(const core::BossState& boss) {
    return boss.aux_f;
}

class Drusa final : public BossVisual {
  public:
    // Slot 0 is the shadow, 1 to 5 the layers, 6 a whole-body picture (crystal or dying), 7 to 14
    // the floor crystals and 15 the star.
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        const Point l = snapped(ctx.pos, 0.0f, -20.0f);
        const float z0 = z_of(l[1]);
        const SlotColour body = body_colour(ctx);
        const auto shadow = [&](float k) {
            put(slots, 0, SHADOW, {l[0], l[1] + 16.0f}, WHITE, 2.5f, false, 3.6f * k, 3.0f * k);
        };
        Stance p;
        p.walk = moving(boss) ? (now / 6) % 4 : 1;
        p.breath = (now / 48) % 2;
        // Turns facing into view by flipping both bits: up (0) becomes the back (3), down (1) the
        // front (2), left (2) the mirrored side (1) and right (3) the side (0).
        p.view = (static_cast<uint8_t>(boss.facing) & 3u) ^ 3u;
        p.hurt = hurt_within(boss, 21);
        // Holds p by reference, so changes made to p after this line still reach the drawing, as
        // the intro does with view and hurt.
        const auto golem = [&](uint32_t stance, uint32_t head, float j) {
            shadow(1.0f);
            p.stance = stance;
            p.head = head;
            drusa_body(slots, p, body, l[0], l[1], j);
        };
        const int32_t left = ticks(ctx);
        switch (tag(ctx)) {
            case Tag::Entrada: {
                const int32_t v = elapsed(core::BOSS_INTRO_TICKS, left);
                if (v < 80) {
                    // The height falls with the square of f: 150 at the start, 37.5 at tick 40, 0
                    // at tick 80, quick at first and gentle at the floor. Meanwhile the shadow
                    // grows from 0.4 of its size to full, 0.7 at tick 40.
                    const float f = 1.0f - static_cast<float>(v) / 80.0f;
                    shadow(0.4f + 0.6f * (1.0f - f));
                    put(slots, 6, CRYSTAL_FORM + (now / 3) % 4, snapped(l, 0.0f, 150.0f * f * f),
                        WHITE, z0 + 0.001f);
                    break;
                }
                // The landed golem faces front whatever the record says. It keeps its arms raised
                // up to tick 117, shaking until tick 96, and then stands idle.
                p.view = 2;
                p.hurt = false;
                golem(v < 118 ? 1 : 0, v < 118 ? 2 : 1, v < 96 && even(now) ? 1.0f : 0.0f);
                break;
            }
            case Tag::Morte: {
                const int32_t v = elapsed(180, left);
                // The shadow ends at the same tick at which dying_frame moves to its fifth
                // picture.
                if (v <= 107) shadow(1.0f);
                const float j = v <= 41 && even(now) ? 1.0f : 0.0f;
                put(slots, 6, dying_frame(v), {l[0] + j, l[1]}, WHITE, z0 + 0.001f);
                break;
            }
            default:
                // Tested before the standing poses, so a turn in progress overrides whatever the
                // phase would show. The phase Gira spins faster, 2 ticks to a picture against 3.
                if (crystal_form(boss)) {
                    shadow(1.0f);
                    const uint32_t n = tag(ctx) == Tag::Gira ? (now >> 1) % 4 : (now / 3) % 4;
                    put(slots, 6, CRYSTAL_FORM + n, l, body, z0 + 0.001f);
                    break;
                }
                // Passes p along with golem, which refers to that same object; taking p by value
                // in draw_standing would lose the hurt flicker set there.
                draw_standing(ctx, slots, p, golem, l, z0);
        }
        draw_crystals(ctx, slots);
    }

    // A template because golem is a lambda, whose type has no name to write in the signature.
    template <class Golem>
    static void draw_standing(const BossDrawCtx& ctx, BossSlots& slots, Stance& p,
                              const Golem& golem, Point l, float z0) {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        const int32_t left = ticks(ctx);
        switch (tag(ctx)) {
            case Tag::Garra: {
                float j = left < 18 ? 1.0f : now % 3 == 0 ? 1.0f : 0.0f;
                // Comes last so that it wins over the shake in a short phase. With a length of 60
                // the golem is still from 60 to 54 ticks left, twitches on every third tick, and
                // leans one pixel from 17 on.
                if (left >= total(ctx) - 6) j = 0.0f;
                golem(1, 1, j);
                return;
            }
            case Tag::Golpe:
                golem(2, 1, 0.0f);
                return;
            case Tag::Janela: {
                // The head stays in its third picture until 23 ticks remain, then alternates with
                // the second every 4 ticks as the window closes.
                golem(0, left > 23 || (now & 4u) != 0 ? 2 : 1, 0.0f);
                // The star hops between three places across, every 5 ticks, and three heights from
                // 28 to 36, every 7 ticks; the unequal periods make its path repeat only after 105
                // ticks.
                const float dx = (static_cast<float>((now / 5) % 3) - 1.0f) * 6.0f;
                const float dy = static_cast<float>((now / 7) % 3) * 4.0f + 28.0f;
                put(slots, 15, (now / 6) % 2 == 0 ? STAR : STAR + 1, snapped(l, dx, dy), WHITE,
                    z0 + 0.01f);
                return;
            }
            case Tag::Giro:
                golem(1, 1, left < 70 && even(now) ? 1.0f : 0.0f);
                return;
            default:
                break;
        }
        // Reached only in phases with no pose of their own above. For the first 60 ticks of a
        // later stage the hurt head shows in ticks 0 to 7, not in 8 to 15, and so on; a real
        // recent hit keeps it on throughout.
        if (boss.stage != 0 && boss.stage_ticks < 60) {
            // Just past a new stage: raised, the hurt head flickering.
            p.hurt = p.hurt || (boss.stage_ticks & 8u) == 0;
            golem(1, 2, 0.0f);
            return;
        }
        golem(0, 1, 0.0f);
    }

    static void draw_crystals(const BossDrawCtx& ctx, BossSlots& slots) {
        const core::BossState& boss = ctx.boss;
        const bool shards = tag(ctx) == Tag::Cristais;
        const uint16_t t = crystal_hold(boss);
        // Outside Cristais the hold timer decides. At zero nothing is drawn, and below 12 the
        // crystals show only when bit 2 is set: at 11 and 10, not at 9 and 8, again at 7 and 6.
        if (!shards && (t == 0 || (t < 12 && (t & 2u) == 0))) return;
        // The limit of eight stops at slot 14 and leaves 15 to the star.
        for (size_t i = 0; i < boss.cells.size() && i < 8; ++i) {
            const Point at = cell_point(boss.cells[i].x, boss.cells[i].y);
            if (shards)
                put(slots, 7 + i, total(ctx) >= 2 * ticks(ctx) ? SHARD + 1 : SHARD, at, WHITE,
                    2.56f);
            else
                put(slots, 7 + i, t >= 45 ? FLOOR_CRYSTAL : FLOOR_CRYSTAL + 1, at, WHITE,
                    z_of(at[1]));
        }
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4154; }

    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        const SlotColour ice = srgb(0.75f, 0.92f, 1.0f);
        // A count of zero leaves the sparks out altogether, and the speed is then ignored.
        const auto with = [&](bool flash, float speed, uint64_t count, float shake, uint8_t sound) {
            BossCueLook look;
            if (flash) look.flash = ROUND_FLASH;
            if (count > 0) look.sparks = sparks(SPARKS, ice, speed, count);
            look.shake = shake;
            look.sound = sound;
            return look;
        };
        switch (code) {
            case core::DRUSA_CUE_TURN:
                return with(false, 0, 0, 0.0f, 113);
            case core::DRUSA_CUE_CLAW:
                return with(true, 0, 0, 0.3f, 66);
            case core::DRUSA_CUE_FIRST_CRYSTAL:
                return with(true, 70, 5, 0.2f, 39);
            case core::DRUSA_CUE_CRYSTAL:
                return with(true, 49, 3, 0.0f, SILENT);
            case core::DRUSA_CUE_SPIN:
                return with(true, 0, 0, 0.25f, 113);
            case core::DRUSA_CUE_STAGE:
                return with(false, 90, 10, 0.4f, 114);
            case core::DRUSA_CUE_INTRO:
                return with(true, 80, 8, 0.5f, 66);
            case core::DRUSA_CUE_SPIN_END:
                return with(true, 0, 0, 0.0f, SILENT);
            case core::DRUSA_CUE_DEFEATED:
                return with(false, 100, 12, 0.5f, 114);
            default:
                return {};
        }
    }

    [[nodiscard]] std::optional<LightSpec> boss_light(const core::GameState&,
                                                      const core::BossState& boss) const override {
        const Tag t = boss.phase.tag;
        if (t == Tag::Entrada || t == Tag::Morte || crystal_form(boss)) return std::nullopt;
        Point at = world_of(boss.x, boss.y);
        // Moves the light 14 to the side opposite the facing, onto the back. For facing up it goes
        // down 14, and the 6 added to the height below leaves it 8 under the centre.
        switch (static_cast<uint8_t>(boss.facing) & 3u) {
            case 0:
                at[1] -= 14.0f;
                break;
            case 1:
                at[1] += 14.0f;
                break;
            case 2:
                at[0] += 14.0f;
                break;
            default:
                at[0] -= 14.0f;
                break;
        }
        // The glow is much wider and stronger during Janela, which sets that phase apart from the
        // others.
        const bool resting = t == Tag::Janela;
        return LightSpec{at[0], at[1] + 6.0f, resting ? 48.0f : 28.0f, resting ? 0.9f : 0.3f, 1.0f,
                         0.45f, 0.9f};
    }
};

}  // namespace
}  // namespace drusa_look

const BossVisual& drusa() {
    static const drusa_look::Drusa look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
