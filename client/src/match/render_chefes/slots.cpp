// Step 8 of the campaign chain: the boss posed by its look into 32 slots, then the slot sprites
// brought to the pose, each part written only when it differs.
#include <cstdlib>

#include "client/src/match/render_chefes/inputs.hpp"
#include "client/src/match/render_chefes/looks.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_chefes {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::transform::Transform;
using engine::transform::Visibility;
using sprites::Sprite;

// Works from its arguments alone and returns the slots by value. Outside a campaign level, or in
// one without a boss, all 32 come back empty, which makes the caller hide every boss sprite.
BossSlots pose_boss(const core::GameState& game,
                    const std::optional<std::array<int32_t, 2>>& before, float alpha,
                    bool hit_glow) {
    BossSlots slots{};
    const auto* level = std::get_if<core::LevelState>(&game.mode_state);
    if (level == nullptr || !level->boss) return slots;
    const core::BossState& boss = *level->boss;
    // A step of a cell or more (a jump, a teleport) is drawn at once, not slid across.
    float px = static_cast<float>(boss.x), py = static_cast<float>(boss.y);
    // Positions are in sixteenths of a world unit, 256 to a cell. The difference is widened to 64
    // bits so that distant coordinates can't overflow it.
    if (before && std::abs(int64_t{(*before)[0]} - boss.x) <= 255 &&
        std::abs(int64_t{(*before)[1]} - boss.y) <= 255) {
        // `alpha` weighs the new position: from 1000 to 1100 with alpha 0.25 the boss is drawn at
        // 1025.
        px = px * alpha + static_cast<float>((*before)[0]) * (1.0f - alpha);
        py = py * alpha + static_cast<float>((*before)[1]) * (1.0f - alpha);
    }
    // Divides down to world units and flips y, which grows downwards in the match. The context
    // holds references to the match and the boss, so a look must not keep it beyond the call.
    const BossDrawCtx ctx{game, boss, BossLook{hit_glow}, {px / 16.0f, -py / 16.0f}};
    boss_visual(static_cast<uint8_t>(boss.kind)).draw_boss(ctx, slots);
    return slots;
}

namespace {

// Converts sRGB colours and passes any other space through unchanged, including components above
// 1, which give the glow. Empty slots don't get here, since the caller returns on them first.
engine::render::LinearColor linear_of(const SlotColour& c) {
    if (c.space == SPACE_SRGB) return engine::render::LinearColor::srgb(c.r, c.g, c.b, c.a);
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

// Runs once the match has been stepped, as it blends from the centre recorded before that step.
void update_boss_slots(engine::SystemCtx& ctx,
                       const std::optional<std::array<int32_t, 2>>& before) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const BossSlots slots =
        pose_boss(match->game, before, inputs::alpha(world), inputs::hit_glow(world));
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    world.query<const BossSlot, Sprite, Transform, Visibility>().each(
        [&](const BossSlot& marker, engine::Mut<Sprite> sprite, engine::Mut<Transform> t,
            engine::Mut<Visibility> v) {
            // The range test must come first, because it guards the array lookup beside it. A
            // hidden sprite keeps its old picture and position, and both are brought up to date
            // before it is shown again.
            if (marker.slot >= BOSS_SLOTS || slots[marker.slot].empty()) {
                v.set_if_neq(Visibility::Hidden);
                return;
            }
            const BossSprite& s = slots[marker.slot];
            sprites::set_sprite_frame(game_assets, sprite, s.frame);
            sprite.set_if_neq(&Sprite::flip_x, s.flip != 0);
            t.set_if_neq(&Transform::translation, engine::transform::Vec3{s.x, s.y, s.z});
            t.set_if_neq(&Transform::scale, engine::transform::Vec3{s.sx, s.sy, 1.0f});
            sprite.set_if_neq(&Sprite::color, linear_of(s.colour));
            // Inherited and not forced visible, so a hidden parent still hides the sprite.
            v.set_if_neq(Visibility::Inherited);
        });
}

}  // namespace dunavrel_client::render_chefes
