// The checks of the retaken pictures: what counts as the same picture, and the film sheet.
#include <gtest/gtest.h>

#include <vector>

#include "tools/shots/shots.hpp"

namespace dunavrel_shots {
namespace {

Image plain(std::uint32_t w, std::uint32_t h, std::uint8_t v) {
    return Image::filled(w, h, {v, v, v, 255});
}

TEST(PictureCheck, RoundingPassesAndRealChangesFail) {
    const Image base = plain(100, 100, 100);
    Image rounded = base;
    for (std::uint32_t y = 0; y < 100; ++y) rounded.set_pixel(3, y, {110, 100, 100, 255});
    Image spot = base;  // 2% of the pixels changed a lot
    for (std::uint32_t y = 0; y < 20; ++y)
        for (std::uint32_t x = 0; x < 10; ++x) spot.set_pixel(x, y, {255, 0, 0, 255});
    Image speck = base;  // 0.5% changed: a blinking spark
    for (std::uint32_t x = 0; x < 50; ++x) speck.set_pixel(x, 50, {200, 200, 200, 255});
    const struct {
        const char* name;
        Image other;
        bool same;
    } cases[] = {
        {"the same", base, true},
        {"rounding", rounded, true},
        {"a speck", speck, true},
        {"a changed spot", spot, false},
        {"a darker picture", plain(100, 100, 90), false},
        {"another size", plain(100, 99, 100), false},
    };
    for (const auto& c : cases) {
        const PictureDifference d = compare_pictures(base, c.other);
        EXPECT_EQ(within_tolerance(d), c.same)
            << c.name << ": " << d.changed_share << " " << d.mean_delta;
    }
}

TEST(PictureCheck, TheFilmSheetLaysShrunkFramesOutInRows) {
    std::vector<Image> frames;
    for (std::uint8_t v : {10, 20, 30, 40, 50}) frames.push_back(plain(40, 20, v));
    frames.push_back(plain(10, 10, 99));  // another size: left out
    Image odd = plain(40, 20, 0);
    odd.set_pixel(0, 0, {255, 255, 255, 255});
    odd.set_pixel(1, 0, {255, 255, 255, 255});
    frames.push_back(odd);
    const Image sheet = frame_sheet(frames, 4, 2);
    // Six frames of 20 x 10, four a row, 4 pixels apart and around.
    EXPECT_EQ(sheet.width, 4u + 4 * 24);
    EXPECT_EQ(sheet.height, 4u + 2 * 14);
    EXPECT_EQ(sheet.pixel(4, 4)[0], 10);
    EXPECT_EQ(sheet.pixel(4 + 3 * 24, 4)[0], 40);
    EXPECT_EQ(sheet.pixel(4, 4 + 14)[0], 50);
    // The box average of the corner: two white pixels of four.
    EXPECT_EQ(sheet.pixel(4 + 24, 4 + 14)[0], 127);
    EXPECT_EQ(frame_sheet({}, 4, 2).width, 0u);
}

}  // namespace
}  // namespace dunavrel_shots
