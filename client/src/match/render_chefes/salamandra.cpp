// Salamandra: the steam salamander dropping in white-hot, walking its post and glowing when it
// heats, crouching, leaping to its next post over the landing mark, landing, cooling with its
// tail and back open, breathing its band of fire, dropping steam balls that leave clouds behind,
// wincing when hit; a warm light that moves behind it as it cools.
#include "core/src/campaign/chefes/salamandra/salamandra.hpp"
#include "client/src/match/render_chefes/looks.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace salamandra_look {
namespace {

// The numbers are first pictures of runs laid end to end, and the pose code adds an offset to
// them. WALK and HOT_WALK hold 3 rows of 4 pictures, COLD 3 rows of 2 and SECOND 3 rows of 3. LEAP
// is used with offsets 0 to 3, so its last two pictures are the two of FALLING.
constexpr uint64_t WALK = 4342, HOT_WALK = 4354, CROUCH = 4366, LEAP = 4368, FALLING = 4370;
constexpr uint64_t LANDED = 4372, COLD = 4374, SECOND = 4380, WINCE = 4389, DYING = 4391;
constexpr uint64_t LANDING_MARK = 4397, STEAM_BALL = 4401, CLOUD = 3430, FIRE = 61;
// The ranges must not overlap and must end below 32: six balls take slots 4 to 9, six clouds 10 to
// 15 and fifteen fire cells 16 to 30. The loops that fill them are capped at the same counts.
constexpr size_t SHADOW_SLOT = 0, BODY = 1, SECOND_SLOT = 2, MARK = 3, BALLS = 4, CLOUDS = 10;
constexpr size_t BAND = 16;

// How the pose sees the facing: its picture row (0 facing the viewer, 1 away, 2 sideways) and
// whether the side picture is mirrored.
struct View {
    size_t d = 1;
    uint64_t row = 0;
    bool flip = false;
};
// Facing 0 gives row 1 and facing 1 gives row 0. Facings 2 and 3 share the side row, mirrored for
// 2.
View view_of(const core::BossState& boss) {
    const size_t d = facing_of(boss);
    return {d, d < 2 ? 1 - d : 2, d == 2};
}

// Where the second piece (the tail and back plates) sits on the body, by view.
struct Piece {
    Point offset;
    float dz;
};
// The offset is in world units from the body's point, and `dz` is a tiny depth step that puts the
// piece on the other side of the body when the boss faces the viewer. Sideways, x changes sign
// with the mirroring, so the piece stays at the same end of the animal.
Piece second_piece(const View& v, bool cold) {
    if (v.row == 0) return {cold ? Point{12, 12} : Point{12, 22}, -0.0002f};
    if (v.row == 1) return {cold ? Point{0, -2} : Point{0, 0}, 0.0002f};
    const float x = cold ? 36.0f : 32.0f, y = cold ? 2.0f : 8.0f;
    return {{v.d == 2 ? x : -x, y}, 0.0002f};
}

// The fire's length of the breath being played, when the level's boss and its move are known.
std::optional<int32_t> fire_length(const core::GameState& game, const core::BossState& boss) {
    const core::BossDef* def = core::level_boss_def(game);
    if (def == nullptr) return std::nullopt;
    const core::file::MoveDef* move = core::salamandra_current_variant(boss, *def, 0);
    const auto* sopro = move != nullptr ? std::get_if<core::file::Sopro>(move) : nullptr;
    if (sopro == nullptr) return std::nullopt;
    return sopro->sopro;
}

// One stateless object serves every frame: the pose comes from the phase tag, the ticks left in
// the phase and the running tick. Balls, clouds and fire cells all read the same `boss.cells`,
// whose meaning changes with the phase, so those drawings exclude one another.
class Salamandra final : public BossVisual {
  public:
    // Steam is drawn before the switch because clouds outlive the phase that dropped them. The
    // switch then fills shadow, body, second piece and mark, and the fire band follows for the
    // breath. A slot that a phase doesn't fill stays empty, which is how the second piece
    // disappears while leaping or crouching.
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        const Point b = snapped(ctx.pos, 0.0f, -20.0f);
        const float z0 = z_of(b[1]);
        const View v = view_of(boss);
        // A sideways shake of one unit on every other tick; the cases below choose when to apply
        // it.
        const float jitter = even(now) ? 1.0f : 0.0f;
        const SlotColour colour = body_colour(ctx);
        draw_steam(ctx, slots);
        const auto shadow = [&](float k = 1.0f) {
            standing_shadow(slots, {b[0], b[1] + 16.0f}, k);
        };
        const auto body = [&](uint64_t frame, float jx = 0.0f, bool flip = false) {
            put(slots, BODY, frame, {b[0] + jx, b[1]}, colour, z0, flip);
        };
        // The upright pose in three slots. The second piece gets the same `jx` as the body,
        // otherwise the two would come apart while shaking.
        const auto standing = [&](uint64_t frame, float jx, bool second = true) {
            shadow();
            body(frame, jx, v.flip);
            if (!second) return;
            const Piece piece = second_piece(v, false);
            put(slots, SECOND_SLOT, SECOND + 3 * v.row,
                {b[0] + jx + piece.offset[0], b[1] + piece.offset[1]}, colour, z0 + piece.dz,
                v.flip);
        };
        // The cool walk changes picture every 16 ticks and the hot one every 6. At tick 50 that
        // gives walk picture 3 and hot picture 0.
        const uint64_t walk = (now >> 4) % 4, hot = (now / 6) % 4;
        switch (tag(ctx)) {
            case Tag::Entrada: {
                const int32_t u = intro_ticks(ctx);
                if (u < 80) {
                    // The drop height is 150 * (1 - q)², so the fall slows towards the floor: 150
                    // units at tick 0, 37.5 at tick 40 and none at tick 80. The shadow grows from
                    // 0.4 to full size meanwhile, and the mark gains a picture every 20 ticks.
                    const float q = static_cast<float>(u) / 80.0f;
                    put(slots, MARK, LANDING_MARK + std::min<uint64_t>(u / 20, 3),
                        {ctx.pos[0], ctx.pos[1] - 24.0f}, WHITE, 2.57f);
                    shadow(0.4f + 0.6f * q);
                    put(slots, BODY, u < 61 ? FALLING : FALLING + 1,
                        {b[0], b[1] + 150.0f * (1.0f - q) * (1.0f - q)}, WHITE, z0 + 0.003f);
                } else if (u < 100) {
                    shadow();
                    body(LANDED, jitter);
                } else {
                    standing(WALK + 4 * v.row + walk, 0.0f);
                }
                break;
            }
            case Tag::Morte: {
                // The body shakes for the first 42 ticks and loses its shadow from tick 108, while
                // `dying_step` picks the picture.
                const int32_t u = dying_ticks(ctx);
                if (u < 108) shadow();
                put(slots, BODY, DYING + dying_step(u), {b[0] + (u < 42 ? jitter : 0.0f), b[1]},
                    WHITE, z0);
                break;
            }
            case Tag::Agacha: {
                // Phase ticks count down. In the last 30 the body is held one unit aside. Before
                // that it is nudged on every third tick, except at the very start: with a total of
                // 60 it stands still from 60 to 50 and is nudged from 49 to 30.
                float jx = 1.0f;
                if (ticks(ctx) >= 30)
                    jx = now % 3 == 0 && ticks(ctx) < total(ctx) - 10 ? 1.0f : 0.0f;
                shadow();
                body(CROUCH + (now >> 3) % 2, jx);
                draw_landing_mark(ctx, slots);
                break;
            }
            case Tag::Salto: {
                // Progress from 0 at take-off to 1 at landing, taken from ticks that count down.
                // The floor of 1 on the total prevents a division by zero.
                const float p = 1.0f - static_cast<float>(ticks(ctx)) /
                                           static_cast<float>(std::max(total(ctx), 1));
                const core::CellXY c = boss.point.value_or(core::CellXY{0, 0});
                // Centre of the target cell, with y negated because rows grow downwards and world
                // y grows upwards, then lowered by the same 20 units as the body's own point. Cell
                // (7, 3) gives (120, -76).
                const Point t{snap(16.0f * static_cast<float>(c.x) + 8.0f),
                              snap(-static_cast<float>(16 * c.y + 8) - 20.0f)};
                // Smoothstep easing: slow at both ends and fastest in the middle. At p = 0.25 only
                // about 0.16 of the way is covered, at p = 0.5 exactly half.
                const float s = (3.0f - 2.0f * p) * p * p;
                const Point at{b[0] * (1.0f - s) + t[0] * s, b[1] * (1.0f - s) + t[1] * s};
                const float arc = std::sin(std::numbers::pi_v<float> * p);
                // The arc raises just the body, by up to 72 units at mid-leap; the shadow stays on
                // the ground point and shrinks to 0.55. Depth uses the lower of the start and
                // target heights, so it doesn't depend on how far the leap has got.
                put(slots, BODY, LEAP + static_cast<uint64_t>(std::clamp(4.0f * p, 0.0f, 3.0f)),
                    {at[0], at[1] + 72.0f * arc}, colour,
                    10.0f - (std::min(b[1], t[1]) - 96.0f) / 8192.0f);
                standing_shadow(slots, {at[0], at[1] + 16.0f}, 1.0f - 0.45f * arc);
                draw_landing_mark(ctx, slots);
                break;
            }
            case Tag::Pousa:
                shadow();
                // The second landing picture shows for the last 12 ticks of the phase.
                body(ticks(ctx) >= 13 ? LANDED : LANDED + 1);
                break;
            case Tag::Fria: {
                shadow();
                body(COLD + 2 * v.row + (now / 40) % 2, 0.0f, v.flip);
                // Offset 0 is the piece of the upright pose, 1 and 2 the open ones. In the last 40
                // ticks the piece flickers between them in runs of 4 ticks, announcing that the
                // back is about to close.
                const uint64_t k = ticks(ctx) < 40 && (now & 4u) == 0 ? 0 : 1 + (now / 80) % 2;
                const Piece piece = second_piece(v, true);
                put(slots, SECOND_SLOT, SECOND + 3 * v.row + k,
                    {b[0] + piece.offset[0], b[1] + piece.offset[1]}, colour, z0 + piece.dz,
                    v.flip);
                break;
            }
            case Tag::Sopro:
            case Tag::Bolas: {
                // The shake quickens from one tick in four to every other tick once fewer than 60
                // ticks are left.
                const bool shakes = ticks(ctx) > 59 ? (now & 3u) == 0 : even(now);
                standing(HOT_WALK + 4 * v.row + hot, shakes ? 1.0f : 0.0f);
                break;
            }
            case Tag::Esquenta:
                // The wince lasts while the invulnerability counter is above 68, and needs a hit
                // already taken so that invulnerability from another cause doesn't show it. Just
                // the view facing the viewer has wince pictures, which are drawn without the
                // second piece; the other views shake instead.
                if (boss.invulnerable > 68 && boss.hits_taken != 0) {
                    if (v.d == 1) {
                        shadow();
                        put(slots, BODY, WINCE + (now / 5) % 2, b, WHITE, z0);
                    } else {
                        standing(HOT_WALK + 4 * v.row + hot, jitter);
                    }
                } else {
                    standing(HOT_WALK + 4 * v.row + hot, 0.0f);
                }
                break;
            default: {
                // A boss past its first stage shakes for the first 60 ticks of the stage.
                const bool shakes = boss.stage != 0 && boss.stage_ticks < 60;
                standing((boss.flag_a != 0 ? HOT_WALK : WALK) + 4 * v.row + walk,
                         shakes ? jitter : 0.0f);
                break;
            }
        }
        if (tag(ctx) == Tag::Sopro) draw_fire_band(ctx, slots, v);
    }

    // Where the leap lands, filling in as its warning runs out.
    static void draw_landing_mark(const BossDrawCtx& ctx, BossSlots& slots) {
        float f = 0.0f;
        if (const core::BossBehaviour* b = core::boss_behaviour(ctx.game, ctx.boss.kind)) {
            if (const auto w = b->warning_cells(ctx.game, ctx.boss))
                f = std::clamp(1.0f - static_cast<float>(w->ticks) /
                                          static_cast<float>(std::max<uint16_t>(w->total, 1)),
                               0.0f, 1.0f);
        }
        const core::CellXY c = ctx.boss.point.value_or(core::CellXY{0, 0});
        put(slots, MARK, LANDING_MARK + static_cast<uint64_t>(std::min(4.0f * f, 3.0f)),
            {16.0f * static_cast<float>(c.x) + 8.0f, -static_cast<float>(16 * c.y + 8) - 24.0f},
            WHITE, 2.57f);
    }

    // The falling steam balls, and the clouds they leave, blinking out in their last 10 ticks.
    static void draw_steam(const BossDrawCtx& ctx, BossSlots& slots) {
        const core::BossState& boss = ctx.boss;
        const uint32_t now = tick(ctx);
        const int32_t v = boss.aux_d;  // the clouds' ticks left
        const bool balls = tag(ctx) == Tag::Bolas;
        // Clouds are left out of the breath because its cells are the fire's. Below 10 ticks, bit
        // 1 of the counter makes the blink: shown at 7, 6, 3 and 2, hidden at 9, 8, 5, 4 and 1.
        const bool clouds = !balls && tag(ctx) != Tag::Sopro && v != 0 && (v > 9 || (v & 2) != 0);
        for (size_t k = 0; k < boss.cells.size() && k < 6; ++k) {
            const Point at = cell_point(boss.cells[k].x, boss.cells[k].y);
            if (balls) {
                // The fraction of the fall still to go. Squaring it makes the ball land gently: 72
                // units up at the start, 19.5 halfway and 2 at the end.
                const float h =
                    static_cast<float>(ticks(ctx)) / static_cast<float>(std::max(total(ctx), 1));
                put(slots, BALLS + k, STEAM_BALL + (now / 5) % 3,
                    {at[0], at[1] + 70.0f * h * h + 2.0f}, WHITE,
                    10.0f - (at[1] - 96.0f) / 8192.0f);
            } else if (clouds) {
                // Multiplying by 43 and dividing by 512 is close to dividing by 12, so the cloud
                // changes picture about every 12 ticks: the first down to 25 ticks left, the
                // second from 24, the third from 12. The clamp at 0 stops a longer-lived cloud
                // from indexing before the first picture.
                put(slots, CLOUDS + k,
                    CLOUD + static_cast<uint64_t>(43 * std::max(36 - v, 0) / 512), at, WHITE,
                    z_of(at[1]) + 0.0003f);
            }
        }
    }

    // The band of fire, one row of three cells more every 3 ticks of the breath.
    static void draw_fire_band(const BossDrawCtx& ctx, BossSlots& slots, const View& v) {
        const std::optional<int32_t> length = fire_length(ctx.game, ctx.boss);
        // While more ticks are left than the fire lasts, the breath is still winding up. Returning
        // here also keeps the subtraction below from going negative before it becomes unsigned.
        if (!length || *length < ticks(ctx)) return;
        // With a length of 45, the first row appears at 45 ticks left and four rows, 12 cells, at
        // 36. The cells must therefore be ordered from the mouth outwards, three to a row.
        const size_t rows = static_cast<size_t>((*length - ticks(ctx)) / 3 + 1);
        const uint32_t now = tick(ctx);
        for (size_t k = 0; k < ctx.boss.cells.size() && k < 15 && k / 3 < rows; ++k) {
            const Point at = cell_point(ctx.boss.cells[k].x, ctx.boss.cells[k].y);
            // The four animation pictures lie 7 apart, and adding `k` puts neighbouring cells out
            // of step. Facing up or down uses the picture next to the sideways one.
            put(slots, BAND + k, FIRE + 7 * ((now / 3 + k) % 4) + (v.d < 2 ? 1 : 0), at, WHITE,
                z_of(at[1]) + 0.0004f);
        }
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4404; }

    // Overrides the list and not `boss_light`, so asking this boss for its single light still
    // gives the default empty answer. The position comes from the boss record itself, without the
    // blending between steps that the pose has.
    [[nodiscard]] std::vector<LightSpec> boss_lights(const core::GameState&,
                                                     const core::BossState& boss) const override {
        const Point at = world_of(boss.x, boss.y);
        switch (boss.phase.tag) {
            case Tag::Entrada:
            case Tag::Morte:
            case Tag::Salto:
                return {};
            case Tag::Sopro:
            case Tag::Bolas:
            case Tag::Esquenta:
                return {{at[0], at[1], 50.0f, 0.6f, 1.0f, 0.5f, 0.16f}};
            case Tag::Fria: {
                // Behind it, where its open back glows.
                constexpr std::array<Point, 4> BEHIND = {Point{0, -20}, Point{0, 20}, Point{20, 0},
                                                         Point{-20, 0}};
                const Point o = BEHIND[facing_of(boss)];
                // The same 4-tick flicker as the open back, but counted from the phase's ticks,
                // where the picture uses the running tick.
                const bool dim = boss.phase.ticks < 40 && (boss.phase.ticks & 4u) == 0;
                return {
                    {at[0] + o[0], at[1] + o[1], 46.0f, dim ? 0.34f : 0.85f, 1.0f, 0.72f, 0.28f}};
            }
            default:
                return {{at[0], at[1], 34.0f, 0.22f, 1.0f, 0.5f, 0.16f}};
        }
    }

    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        const std::optional<CueFlash> none, steam = CueFlash{2460, 3, 0.7f, 10.0f}, f = ROUND_FLASH;
        const std::optional<CueSparks> no_sparks;
        const auto s = [](float speed, uint64_t count) {
            return std::optional<CueSparks>{sparks(2657, srgb(1.0f, 0.62f, 0.22f), speed, count)};
        };
        // Indexed by cue code, 0 to 10, so the order of the rows matters. Code 1, for example, is
        // a round flash with 8 sparks at speed 70, a shake of 0.5 and sound 66.
        const std::array<BossCueLook, 11> table = {
            BossCueLook{steam, no_sparks, 0.1f, 126},    BossCueLook{f, s(70, 8), 0.5f, 66},
            BossCueLook{steam, no_sparks, 0.1f, 125},    BossCueLook{steam, no_sparks, 0.0f, 94},
            BossCueLook{none, s(90, 10), 0.2f, 65},      BossCueLook{steam, no_sparks, 0.1f, 95},
            BossCueLook{steam, no_sparks, 0.0f, SILENT}, BossCueLook{none, s(80, 10), 0.2f, SILENT},
            BossCueLook{steam, s(100, 12), 0.5f, 66},    BossCueLook{steam, s(100, 14), 0.5f, 70},
            BossCueLook{f, s(70, 10), 0.5f, 66},
        };
        return cue_of(table, code);
    }
};

}  // namespace
}  // namespace salamandra_look

// Built on the first call and kept until the program ends, so the table of looks can hold its
// address.
const BossVisual& salamandra() {
    static const salamandra_look::Salamandra look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
