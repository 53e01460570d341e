// What the boss looks share: snapping to quarter units, depths, the body colour of a fresh hit,
// the counters of the phase, the slot writers, and the eleven looks of the table.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "client/src/match/render_chefes/render_chefes.hpp"
#include "core/src/campaign/boss/body.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace core = dunavrel_core;
using Point = std::array<float, 2>;
using Tag = core::BossPhaseTag;

// Quarter world units, halves away from zero.
inline float snap(float v) {
    return std::round(4.0f * v) / 4.0f;
}
inline Point snapped(Point p, float dx, float dy) {
    return {snap(p[0] + dx), snap(p[1] + dy)};
}
// The depth of a standing layer whose feet are at `y`: lower on screen is nearer.
inline float z_of(float y) {
    return 10.0f - y / 8192.0f;
}
// The lower edge's middle of cell (c, r), where floor pictures stand.
inline Point cell_point(int32_t c, int32_t r) {
    return {16.0f * static_cast<float>(c) + 8.0f, -16.0f * static_cast<float>(r + 1)};
}
// A fixed-point position of the core in world units.
inline Point world_of(int32_t x, int32_t y) {
    return {static_cast<float>(x) / 16.0f, -static_cast<float>(y) / 16.0f};
}

// The body's colour: the white flash during the first 10 ticks after a hit when the look allows
// it, else plain white.
inline bool glowing(const BossDrawCtx& ctx) {
    return ctx.look.hit_glow && ctx.boss.invulnerable > 80;
}
inline SlotColour body_colour(const BossDrawCtx& ctx) {
    return glowing(ctx) ? GLOW : WHITE;
}

// Ticks since the last hit (90 when the invulnerability has run out), and whether the boss has
// been hit at all.
inline int32_t since_hit(const core::BossState& boss) {
    return std::max(90 - int32_t{boss.invulnerable}, 0);
}
inline bool hurt_within(const core::BossState& boss, int32_t ticks) {
    return boss.hits_taken > 0 && since_hit(boss) <= ticks;
}

inline uint32_t tick(const BossDrawCtx& ctx) {
    return ctx.game.tick;
}
inline Tag tag(const BossDrawCtx& ctx) {
    return ctx.boss.phase.tag;
}
inline int32_t ticks(const BossDrawCtx& ctx) {
    return ctx.boss.phase.ticks;
}
inline int32_t total(const BossDrawCtx& ctx) {
    return ctx.boss.phase.total;
}
// Ticks since a phase of `length` ticks began, 0 while its counter is above the length.
inline int32_t elapsed(int32_t length, int32_t ticks_left) {
    return std::max(length - ticks_left, 0);
}
// The phase's own elapsed ticks, from its total.
inline int32_t elapsed(const BossDrawCtx& ctx) {
    return elapsed(total(ctx), ticks(ctx));
}
// The share of the phase gone by, 0 to 1 (a phase of no length counts as one tick long).
inline float progress(const BossDrawCtx& ctx) {
    return static_cast<float>(elapsed(ctx)) / static_cast<float>(std::max(total(ctx), 1));
}
inline bool even(uint32_t t) {
    return (t & 1u) == 0;
}
// Ticks into the intro (150 long) or the dying (180 long), counted up from 0.
inline int32_t intro_ticks(const BossDrawCtx& ctx) {
    return elapsed(core::BOSS_INTRO_TICKS, ticks(ctx));
}
inline int32_t dying_ticks(const BossDrawCtx& ctx) {
    return elapsed(180, ticks(ctx));
}
// The dying pictures' step, 0 to 5: one more at 18, 42, 72, 108 and 140 ticks into the dying.
inline uint64_t dying_step(int32_t u) {
    uint64_t k = 0;
    for (const int32_t at : {18, 42, 72, 108, 140})
        if (u >= at) ++k;
    return k;
}
// The facing as a table column: 0 up, 1 down, 2 left, 3 right.
inline size_t facing_of(const core::BossState& boss) {
    return static_cast<size_t>(boss.facing) % 4;
}
// The boss centre's cell.
inline core::CellXY centre_cell_of(const core::BossState& boss) {
    return {core::cell_of(boss.x), core::cell_of(boss.y)};
}

// Writes a slot with every field.
inline void put(BossSlots& slots, size_t k, uint64_t frame, Point at, SlotColour colour, float z,
                bool flip = false, float sx = 1.0f, float sy = 1.0f) {
    slots[k] = BossSprite{frame, at[0], at[1], sx, sy, colour, z, static_cast<uint8_t>(flip)};
}

// The ground shadow of a standing boss, in slot 0, its size a share `k` of the full one.
inline void standing_shadow(BossSlots& slots, Point at, float k = 1.0f) {
    put(slots, 0, 18, at, WHITE, 2.5f, false, 3.6f * k, 3.0f * k);
}

// Cue looks shared by several bosses: the round flash and the sparks of three frames.
inline constexpr CueFlash ROUND_FLASH{2652, 3, 0.35f, 0.0f};
inline CueSparks sparks(uint64_t sprite, SlotColour colour, float speed, uint64_t count) {
    return CueSparks{sprite, 3, colour, speed, count};
}

// A cue table by code: codes past its end are the empty look.
template <size_t N>
BossCueLook cue_of(const std::array<BossCueLook, N>& table, uint8_t code) {
    return code < N ? table[code] : BossCueLook{};
}

// Which of two pictures shows, turn about every `k` of `t`.
inline uint64_t alternate(uint64_t first, uint64_t second, uint32_t t, uint32_t k) {
    return (t / k) % 2 == 0 ? first : second;
}

// The share `k` (0 to 1) of a light under the middle of the body's bottom row, `below` units
// under that row's top: its radius `radius` at full strength, never under 0.4 of it.
inline std::optional<LightSpec> bottom_light(const core::BossState& boss, float k, float below,
                                             float radius, float intensity,
                                             std::array<float, 3> rgb) {
    const std::vector<core::CellXY> cells = core::boss_body_cells(boss);
    if (cells.empty()) return std::nullopt;
    int32_t lo = cells[0].x, hi = cells[0].x, bottom = cells[0].y;
    for (const core::CellXY c : cells) {
        lo = std::min(lo, c.x);
        hi = std::max(hi, c.x);
        bottom = std::max(bottom, c.y);
    }
    const float shown = k > 0.4f ? k : 0.4f;
    return LightSpec{8.0f * static_cast<float>((lo + hi) | 1),
                     -static_cast<float>(16 * bottom) - below,
                     radius * shown,
                     intensity * k,
                     rgb[0],
                     rgb[1],
                     rgb[2]};
}
// The share of a counted-down phase gone by, for the lights: 1 − ticks / total.
inline float share_gone(const core::BossPhase& phase) {
    return 1.0f -
           static_cast<float>(phase.ticks) / static_cast<float>(std::max<int32_t>(phase.total, 1));
}

// A look whose pose, cues and lights are the defaults: only its portraits.
class PortraitLook : public BossVisual {
  public:
    constexpr PortraitLook(uint64_t first, uint64_t count) : first_(first), count_(count) {}
    [[nodiscard]] uint64_t portrait_sprite() const override { return first_; }
    [[nodiscard]] uint64_t portrait_count() const override { return count_; }

  private:
    uint64_t first_;
    uint64_t count_;
};

// The six looks drawn as their own creatures, one file each.
const BossVisual& perfuratriz();
const BossVisual& estopim();
const BossVisual& drusa();
const BossVisual& mandibula();
const BossVisual& falso_coracao();
const BossVisual& mae_kovarna();
const BossVisual& cupim_rei();
const BossVisual& maria_fumaca();
const BossVisual& mao_do_poco();
const BossVisual& salamandra();
const BossVisual& bagre();

}  // namespace dunavrel_client::render_chefes::looks
