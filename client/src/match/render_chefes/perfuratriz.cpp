// The Drill: a body and a drill bit by facing, shaking before a charge, the bit spinning fast in
// a charge and still while stunned, lowered from above in the intro and fading as it dies.
// Silent and unlit: its cues are the framework's own.
#include "client/src/match/render_chefes/looks.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace perfuratriz_look {
namespace {

// By facing: up, down, left (the right picture mirrored), right.
constexpr std::array<uint64_t, 4> BODY = {2704, 2710, 2716, 2716};
constexpr std::array<uint64_t, 4> STUNNED_BODY = {2706, 2712, 2718, 2718};
constexpr std::array<uint64_t, 4> DRILL = {2707, 2713, 2719, 2719};
constexpr uint64_t SHADOW = 18;

class Perfuratriz final : public BossVisual {
  public:
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const size_t f = static_cast<uint8_t>(ctx.boss.facing) & 3u;
        const bool flip = f == 2;
        const Tag t = tag(ctx);
        const uint32_t now = tick(ctx);
        const bool dying = t == Tag::Morte;
        const float jx = (t == Tag::Aviso || dying) && even(now) ? 1.0f : 0.0f;
        const float ly = t == Tag::Entrada ? 1.2f * static_cast<float>(ticks(ctx)) : 0.0f;
        if (!dying)
            put(slots, 0, SHADOW, {ctx.pos[0], ctx.pos[1] - 22.0f}, WHITE, 2.5f, false, 3.2f, 2.2f);
        const Point base = snapped(ctx.pos, 0.0f, -24.0f);
        const Point at{base[0] + jx, base[1] + ly};
        const bool fast = t == Tag::Aviso || t == Tag::Investida;
        uint64_t body = BODY[f];
        if (t == Tag::Mira || t == Tag::Investida) body += (now >> 2) & 1u;
        if (t == Tag::Atordoada) body = STUNNED_BODY[f];
        const uint64_t n = t == Tag::Atordoada ? 0 : fast ? (now >> 1) % 3 : (now >> 3) % 3;
        SlotColour colour = body_colour(ctx);
        if (dying && !glowing(ctx))
            colour =
                srgb(0.75f, 0.6f, 0.6f, std::min(static_cast<float>(ticks(ctx)) / 60.0f, 1.0f));
        const float z = z_of(at[1]);
        put(slots, 1, body, at, colour, z, flip);
        put(slots, 2, DRILL[f] + n, at, colour, z + 0.0002f, flip);
    }
    [[nodiscard]] uint64_t portrait_sprite() const override { return 2710; }
    [[nodiscard]] uint64_t portrait_count() const override { return 1; }
};

}  // namespace
}  // namespace perfuratriz_look

const BossVisual& perfuratriz() {
    static const perfuratriz_look::Perfuratriz look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
