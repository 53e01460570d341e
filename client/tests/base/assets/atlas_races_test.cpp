// The four races in the painted atlas pages: each race's bare body and its first character look
// show the mark of that race (green goblin skin, the dwarf's beard, the skeleton's pale bone)
// and no other race's, and a race's head keeps its place over the walking and idle frames, so
// that the face and hat layers fit every body frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "client/src/base/assets/atlas_tables.hpp"
#include "client/tests/base/assets/atlas_pages.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::assets {
namespace {

namespace render = dunavrel_engine::render;
using Pixel = render::Rgba8;

// Visits the opaque pixels of a sprite's picture, at (x, y) within its rectangle.
void for_each_opaque(uint32_t index, const std::function<void(uint32_t, uint32_t, Pixel)>& f) {
    const render::Image& page = atlas_page_image(SPRITE_TABLE[index].page);
    const SpriteRect r = SPRITE_RECTS[index];
    ASSERT_LE(uint32_t{r.y} + r.height, page.height);
    for (uint32_t y = 0; y < r.height; ++y)
        for (uint32_t x = 0; x < r.width; ++x) {
            const Pixel p = page.pixel(r.x + x, r.y + y);
            if (p[3] >= 128) f(x, y, p);
        }
}

bool green_skin(Pixel p) {
    return p[1] > p[0] + 25 && p[1] > p[2] + 25;
}
bool beard(Pixel p) {
    return p[0] > 120 && p[0] > p[1] + 75 && p[1] > p[2] + 10;
}
bool pale_bone(Pixel p) {
    const auto [lo, hi] = std::minmax({p[0], p[1], p[2]});
    return lo > 170 && hi - lo < 40;
}

struct Mark {
    const char* name;
    bool (*test)(Pixel);
    uint32_t race;  // the race it belongs to
};

constexpr std::array<Mark, 3> MARKS = {{
    {"green skin", green_skin, 1},
    {"beard", beard, 2},
    {"pale bone", pale_bone, 3},
}};

size_t count(uint32_t index, bool (*test)(Pixel)) {
    size_t n = 0;
    for_each_opaque(index, [&](uint32_t, uint32_t, Pixel p) { n += test(p) ? 1 : 0; });
    return n;
}

std::optional<uint32_t> first_look_of(uint32_t race) {
    for (uint32_t s = 0; s < SKIN_SHEETS; ++s)
        if (SKIN_RACES[s] == race) return s;
    return std::nullopt;
}

TEST(AtlasRaces, EveryRaceWearsSomeLooks) {
    std::array<uint32_t, MINER_RACES> looks{};
    for (const uint8_t race : SKIN_RACES) {
        ASSERT_LT(race, MINER_RACES);
        ++looks[race];
    }
    for (uint32_t r = 0; r < MINER_RACES; ++r) EXPECT_GE(looks[r], 5u) << "race " << r;
}

TEST(AtlasRaces, BodiesAndFirstLooksShowTheirRace) {
    for (uint32_t r = 0; r < MINER_RACES; ++r) {
        SCOPED_TRACE(r);
        const std::optional<uint32_t> look = first_look_of(r);
        ASSERT_TRUE(look.has_value());
        const uint32_t body = RACE_BODIES[r][0], dressed = SKINS[SKIN_FRAMES * *look];
        for (const Mark& mark : MARKS) {
            SCOPED_TRACE(mark.name);
            if (mark.race == r) {
                EXPECT_GE(count(body, mark.test), 40u);
                EXPECT_GE(count(dressed, mark.test), 20u) << "look " << *look;
            } else {
                // The bare bodies wear nothing that could carry another race's colours.
                EXPECT_EQ(count(body, mark.test), 0u);
            }
        }
    }
}

// The topmost opaque row of a picture, or its height when it is empty.
uint32_t top_row(uint32_t index) {
    uint32_t top = SPRITE_RECTS[index].height;
    for_each_opaque(index, [&](uint32_t, uint32_t y, Pixel) { top = std::min(top, y); });
    return top;
}

TEST(AtlasRaces, HeadsStayPutWhileIdlingAndWalking) {
    constexpr uint32_t FACING_FRAMES = 16;  // eight idle, then eight walking frames
    for (uint32_t r = 0; r < MINER_RACES; ++r)
        for (uint32_t facing = 0; facing < 3; ++facing) {
            SCOPED_TRACE(::testing::Message() << "race " << r << ", facing " << facing);
            const uint32_t first = RACE_BODIES[r][FACING_FRAMES * facing];
            const uint32_t top = top_row(first);
            ASSERT_LT(top, SPRITE_RECTS[first].height) << "an empty body";
            for (uint32_t k = 1; k < FACING_FRAMES; ++k)
                EXPECT_EQ(top_row(RACE_BODIES[r][FACING_FRAMES * facing + k]), top) << k;
            // The hat of the facing sits above that head.
            EXPECT_LT(top_row(RACE_HATS[r][facing]), top);
        }
}

}  // namespace
}  // namespace dunavrel_client::assets
