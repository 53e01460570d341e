// The coarse end of the bloom chain, worked out on the CPU. Below a few thousand texels a level
// costs a pass of its own mostly in waiting: each reads what the one before it drew, so the
// rasteriser finishes all work in flight first. From a small level on, the chain's levels
// and their sum are worked out from that level read back, texel for texel as the chain's
// shaders would, and the sum is drawn back for the finer levels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace dunavrel_engine::render {

struct BloomLevelSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

class BloomTail {
  public:
    // The chain's sum from its level `sizes[0]` (`rgb`, linear RGB row by row) down to its
    // coarsest: each level the four-tap box of the one before it, clamped at its edges, then
    // from the coarsest up `level[i] * weights[i] + tent(sum[i + 1])`. Empty when `rgb` is not
    // the first level's size or the sizes and weights differ in number.
    std::span<const float> sum(std::span<const float> rgb, std::span<const BloomLevelSize> sizes,
                               std::span<const float> weights);

    // The last sum (`width` x `height` texels) softened by a (1, 2, 1) / 4 tent along each axis,
    // with a border texel all round that repeats the sum's edge: (width + 2) x (height + 2)
    // texels, so that one bilinear read of it at a point of the sum is the chain's tent
    // up-sample there, edges included. Empty before a sum.
    std::span<const float> softened();

  private:
    std::vector<std::vector<float>> levels_;
    BloomLevelSize first_;
    std::vector<float> softened_;
    std::vector<float> across_;
    std::vector<float> up_;
};

}  // namespace dunavrel_engine::render
