// A campaign enemy drawn for real (virtual display): its body lands on its own cell, where the
// picture's opaque texels fall to within a scene pixel, and the hit flash's linear tint of 1.6
// brightens the body by that factor instead of clamping it to white.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "client/tests/match/render_campaign/scene_gl.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;

using EnemySceneGl = test_support::CampaignSceneGl;
using test_support::Box;

core::Enemy mole_at(int32_t c, int32_t r) {
    const auto& table = *core::campaign_catalog().enemies;
    core::Enemy e;
    e.kind = static_cast<uint8_t>(core::enemy_index(table, "toupeira").value_or(0));
    e.health = table[e.kind].vida;
    e.x = core::cell_centre(c);
    e.y = core::cell_centre(r);
    e.serial = 1;
    return e;
}

TEST_F(EnemySceneGl, TheBodyLandsOnItsCellAndTheFlashBrightensWithoutClamping) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    start();
    set_effects(settings::EffectsLevel::Minimal);
    pass(240);
    const er::CapturedImage empty = scene(0);
    level().enemies = {mole_at(5, 5)};
    const er::CapturedImage with = scene(1);
    ASSERT_EQ(empty.width, with.width);

    // Where the body's picture goes: its opaque texels from the feet point up.
    const auto picture = opaque_texels(assets::MOLE_WALK[0]);
    const float feet_x = 16.0f * 5 + 8, feet_y = -(16.0f * 5 + 8) - 4.0f;
    const auto [from, to] = drawn_box(picture, feet_x, feet_y);
    // What changed around the cell (two cells each way; the rest of the level goes on moving).
    const auto around0 = pixel_of(feet_x - 40.0f, feet_y + 48.0f);
    const auto around1 = pixel_of(feet_x + 40.0f, feet_y - 28.0f);
    const Box changed = changed_box(with, empty, around0, around1);
    // The shadow lies under the body's feet; the body's own box bounds the rest.
    EXPECT_NEAR(changed.x0, from[0], 1 + 8);
    EXPECT_NEAR(changed.y0, from[1], 1);
    EXPECT_NEAR(changed.x1, to[0] - 1, 1 + 8);
    EXPECT_LE(changed.y1, to[1] + 8);

    // Hit, on Low and on High: the same squash, the flash only on High.
    level().enemies[0].hurt = 40;
    set_effects(settings::EffectsLevel::Low);
    scene(2);
    const er::CapturedImage plain = scene(1);
    level().enemies[0].hurt = 40;
    set_effects(settings::EffectsLevel::High);
    const er::CapturedImage flashed = scene(1);
    size_t brighter = 0, compared = 0, scaled = 0;
    for (int64_t y = changed.y0; y <= changed.y1; ++y)
        for (int64_t x = changed.x0; x <= changed.x1; ++x) {
            const auto p = rgb(plain, x, y), f = rgb(flashed, x, y);
            if (!far(p, rgb(empty, x, y))) continue;
            const int v = std::max({p[0], p[1], p[2]});
            if (v < 40 || v > 140) continue;  // mid tones, which 1.6 takes nowhere near white
            ++compared;
            const int fv = std::max({f[0], f[1], f[2]});
            brighter += fv > v;
            const float ratio = er::srgb_to_linear(static_cast<float>(fv) / 255.0f) /
                                er::srgb_to_linear(static_cast<float>(v) / 255.0f);
            scaled += std::abs(ratio - 1.6f) < 0.25f && fv < 250;
        }
    ASSERT_GT(compared, 50u);
    EXPECT_GT(brighter, compared * 9 / 10);
    EXPECT_GT(scaled, compared * 3 / 4);
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
