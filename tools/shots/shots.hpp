// The pictures of docs/screenshots as the checks read them: how far a retaken picture is from
// the committed one, and a sheet of a film's frames.
#pragma once

#include <cstdint>
#include <span>

#include "engine/src/render/image.hpp"

namespace dunavrel_shots {

using dunavrel_engine::render::Image;

// How two pictures of one name differ.
struct PictureDifference {
    bool same_size = false;
    double mean_delta = 0.0;     // the mean of every colour channel's absolute difference, 0-255
    double changed_share = 0.0;  // the share of pixels with a channel differing by `step` or more
    friend bool operator==(const PictureDifference&, const PictureDifference&) = default;
};

// What a retaken picture may differ by and still count as the same: software GL and the fonts'
// rasteriser round a little differently from one machine to the next.
struct Tolerance {
    std::uint8_t step = 24;           // a channel changed by less than this is rounding
    double max_changed_share = 0.01;  // at most 1% of the pixels changed beyond rounding
    double max_mean_delta = 2.0;      // and a small mean difference overall
};

[[nodiscard]] PictureDifference compare_pictures(const Image& a, const Image& b,
                                                 const Tolerance& tolerance = {});
[[nodiscard]] bool within_tolerance(const PictureDifference& difference,
                                    const Tolerance& tolerance = {});

// The frames side by side, `columns` a row, each shrunk by `scale` (a box average), on a dark
// ground with a 4-pixel gap; empty for no frame. Frames of other sizes than the first are left out.
[[nodiscard]] Image frame_sheet(std::span<const Image> frames, std::uint32_t columns,
                                std::uint32_t scale);

}  // namespace dunavrel_shots
