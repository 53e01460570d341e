// The flame and crystal pictures as the scenery cuts them over a crystal: each arm shows one
// half of a flame frame, so the frame's half toward the arm must hold the flame from the cell's
// centre to its edge when the flame runs on (a middle piece), and end in a tip inside the half
// when it stops there (an end piece); and the lit crystals are the unlit ones brightened.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "client/src/base/assets/atlas_tables.hpp"
#include "client/tests/base/assets/atlas_pages.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::assets {
namespace atlas_flames {

namespace render = dunavrel_engine::render;

uint8_t alpha_at(uint32_t index, uint32_t x, uint32_t y) {
    const render::Image& page = atlas_page_image(SPRITE_TABLE[index].page);
    const SpriteRect r = SPRITE_RECTS[index];
    return page.pixel(r.x + x, r.y + y)[3];
}

TEST(AtlasFlames, EachArmsHalfRunsOnOrEndsAsItsPieceSays) {
    // Per arm (up, down, left, right): its end piece, its middle piece, and the step from the
    // frame's centre toward the arm's edge.
    constexpr struct {
        uint32_t end, middle;
        int dx, dy;
    } ARMS[] = {{3, 2, 0, -1}, {4, 2, 0, 1}, {5, 1, -1, 0}, {6, 1, 1, 0}};
    for (uint32_t stage = 0; stage < 4; ++stage)
        for (size_t side = 0; side < 4; ++side)
            for (const bool joins : {false, true}) {
                const auto& arm = ARMS[side];
                const uint32_t index = FLAMES[7 * stage + (joins ? arm.middle : arm.end)];
                SCOPED_TRACE(::testing::Message() << "stage " << stage << " side " << side
                                                  << (joins ? " middle " : " end ") << index);
                const SpriteRect r = SPRITE_RECTS[index];
                ASSERT_EQ(r.width, r.height);
                const int half = r.width / 2;
                const auto at = [&](int k) {
                    return alpha_at(index, static_cast<uint32_t>(half + arm.dx * k - (arm.dx < 0)),
                                    static_cast<uint32_t>(half + arm.dy * k - (arm.dy < 0)));
                };
                EXPECT_EQ(at(0), 255) << "the flame burns at the cell's centre";
                if (joins)
                    EXPECT_EQ(at(half - 1), 255) << "the flame runs on into the next cell";
                else
                    EXPECT_EQ(at(half - 1), 0) << "the arm ends in a tip inside its half";
            }
}

TEST(AtlasFlames, LitCrystalsAreTheUnlitOnesBrightened) {
    for (uint32_t slant = 0; slant < 2; ++slant) {
        const uint32_t unlit = CRYSTAL_CELLS[slant], lit = CRYSTAL_CELLS[2 + slant];
        SCOPED_TRACE(lit);
        ASSERT_EQ(SPRITE_RECTS[lit].width, SPRITE_RECTS[unlit].width);
        ASSERT_EQ(SPRITE_RECTS[lit].height, SPRITE_RECTS[unlit].height);
        const auto light = [](uint32_t index) {
            const render::Image& page = atlas_page_image(SPRITE_TABLE[index].page);
            const SpriteRect r = SPRITE_RECTS[index];
            uint64_t sum = 0, opaque = 0;
            for (uint32_t y = 0; y < r.height; ++y)
                for (uint32_t x = 0; x < r.width; ++x) {
                    const auto p = page.pixel(r.x + x, r.y + y);
                    if (p[3] < 128) continue;
                    sum += p[0] + p[1] + p[2];
                    ++opaque;
                }
            return std::array<uint64_t, 2>{sum / (opaque == 0 ? 1 : opaque), opaque};
        };
        const auto [lit_light, lit_opaque] = light(lit);
        const auto [unlit_light, unlit_opaque] = light(unlit);
        EXPECT_GT(unlit_opaque, 0u);
        EXPECT_GT(lit_light, unlit_light + 30);
        EXPECT_GE(lit_opaque, unlit_opaque);
    }
}

}  // namespace atlas_flames
}  // namespace dunavrel_client::assets
