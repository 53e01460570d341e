// The picture comparison and the film sheet.
#include "tools/shots/shots.hpp"

#include <algorithm>
#include <cstdlib>

namespace dunavrel_shots {

// Measures how far two RGBA pictures differ, judges that measure, and lays frames out on one
// sheet. compare_pictures applies the per-channel step while counting, and within_tolerance
// applies the two overall limits to the result, so a caller with its own Tolerance must pass the
// same one to both. frame_sheet is independent of them.
PictureDifference compare_pictures(const Image& a, const Image& b, const Tolerance& tolerance) {
    PictureDifference out;
    // The buffer must also hold four bytes a pixel, since the loop indexes both by a's length.
    // Widening to size_t keeps the product from wrapping at 32 bits.
    out.same_size = a.width == b.width && a.height == b.height && a.data.size() == b.data.size() &&
                    a.data.size() == size_t{a.width} * a.height * 4;
    // Two empty pictures stop here with same_size true and zero differences, which avoids dividing
    // by zero pixels.
    if (!out.same_size || a.data.empty()) return out;
    std::uint64_t total = 0;
    std::uint64_t changed = 0;
    for (size_t i = 0; i < a.data.size(); i += 4) {
        bool pixel_changed = false;
        // Alpha is skipped. With a step of 24, a channel off by 23 still adds to the mean but does
        // not mark its pixel as changed.
        for (size_t k = 0; k < 3; ++k) {
            const int d = std::abs(int{a.data[i + k]} - int{b.data[i + k]});
            total += static_cast<std::uint64_t>(d);
            if (d >= tolerance.step) pixel_changed = true;
        }
        changed += pixel_changed ? 1 : 0;
    }
    const double pixels = static_cast<double>(a.data.size() / 4);
    out.mean_delta = static_cast<double>(total) / (pixels * 3.0);
    out.changed_share = static_cast<double>(changed) / pixels;
    return out;
}

bool within_tolerance(const PictureDifference& difference, const Tolerance& tolerance) {
    return difference.same_size && difference.changed_share <= tolerance.max_changed_share &&
           difference.mean_delta <= tolerance.max_mean_delta;
}

Image frame_sheet(std::span<const Image> frames, std::uint32_t columns, std::uint32_t scale) {
    Image sheet;
    if (frames.empty() || columns == 0 || scale == 0) return sheet;
    const Image& first = frames.front();
    // Division drops the remainder: a width of 10 at scale 4 gives 2, leaving the last two columns
    // out and every read inside the frame.
    const std::uint32_t w = first.width / scale;
    const std::uint32_t h = first.height / scale;
    constexpr std::uint32_t GAP = 4;
    std::vector<const Image*> kept;
    for (const Image& f : frames)
        if (f.width == first.width && f.height == first.height) kept.push_back(&f);
    // The first frame matches itself, so count and cols are at least 1 and the divisions below are
    // valid.
    const auto count = static_cast<std::uint32_t>(kept.size());
    const std::uint32_t cols = std::min(columns, count);
    // Rounds up: 5 frames in 2 columns take (5 + 1) / 2 = 3 rows.
    const std::uint32_t rows = (count + cols - 1) / cols;
    sheet = Image::filled(GAP + cols * (w + GAP), GAP + rows * (h + GAP), {24, 22, 28, 255});
    for (std::uint32_t n = 0; n < count; ++n) {
        const Image& f = *kept[n];
        const std::uint32_t ox = GAP + (n % cols) * (w + GAP);
        const std::uint32_t oy = GAP + (n / cols) * (h + GAP);
        for (std::uint32_t y = 0; y < h; ++y) {
            for (std::uint32_t x = 0; x < w; ++x) {
                std::uint32_t sum[4] = {0, 0, 0, 0};
                for (std::uint32_t dy = 0; dy < scale; ++dy)
                    for (std::uint32_t dx = 0; dx < scale; ++dx) {
                        const auto p = f.pixel(x * scale + dx, y * scale + dy);
                        for (int k = 0; k < 4; ++k) sum[k] += p[k];
                    }
                const std::uint32_t area = scale * scale;
                sheet.set_pixel(ox + x, oy + y,
                                {static_cast<std::uint8_t>(sum[0] / area),
                                 static_cast<std::uint8_t>(sum[1] / area),
                                 static_cast<std::uint8_t>(sum[2] / area), 255});
            }
        }
    }
    return sheet;
}

}  // namespace dunavrel_shots
