// A small RGBA canvas for drawing one picture: shapes, shading, noise and the dark outline.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dunavrel_tools::atlas {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

// The shared palette of the pages.
namespace pal {
inline constexpr Rgba OUTLINE{0x15, 0x12, 0x1a, 255};
inline constexpr Rgba STONE0{0x3b, 0x3f, 0x4c, 255};
inline constexpr Rgba STONE1{0x56, 0x5a, 0x6b, 255};
inline constexpr Rgba STONE2{0x7a, 0x7f, 0x92, 255};
inline constexpr Rgba STONE3{0xa3, 0xa8, 0xb8, 255};
inline constexpr Rgba WOOD0{0x5a, 0x3b, 0x24, 255};
inline constexpr Rgba WOOD1{0x8a, 0x5a, 0x34, 255};
inline constexpr Rgba WOOD2{0xb9, 0x8a, 0x52, 255};
inline constexpr Rgba IRON{0x6b, 0x4a, 0x3a, 255};
inline constexpr Rgba RUST{0xa0, 0x64, 0x3c, 255};
inline constexpr Rgba GOLD0{0xe8, 0xb8, 0x3a, 255};
inline constexpr Rgba GOLD1{0xff, 0xd8, 0x66, 255};
inline constexpr Rgba CYAN{0x4f, 0xd6, 0xe8, 255};
inline constexpr Rgba VIOLET{0xc4, 0x5a, 0xd8, 255};
inline constexpr Rgba FIRE0{0xff, 0x6a, 0x1a, 255};
inline constexpr Rgba FIRE1{0xff, 0xb0, 0x2e, 255};
inline constexpr Rgba FIRE2{0xff, 0xf2, 0xa8, 255};
inline constexpr Rgba PANEL{0x1c, 0x1f, 0x2b, 255};
inline constexpr Rgba BORDER{0xc9, 0x8a, 0x3a, 255};
inline constexpr Rgba TEXT{0xf3, 0xea, 0xd8, 255};
inline constexpr Rgba RED{0xc8, 0x3a, 0x32, 255};
inline constexpr Rgba DYNAMITE{0xd0, 0x40, 0x38, 255};
}  // namespace pal

// Scales the colour's brightness by num/den (alpha kept).
Rgba shade(Rgba c, int num, int den = 16);
Rgba mix(Rgba a, Rgba b, int t, int den = 16);
Rgba with_alpha(Rgba c, uint8_t a);

// A deterministic hash of integers, for noise and variation.
uint32_t hash3(uint32_t a, uint32_t b, uint32_t c);

class Canvas {
  public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, Rgba{0, 0, 0, 0}) {}
    int width() const { return w_; }
    int height() const { return h_; }

    Rgba get(int x, int y) const { return inside(x, y) ? px_[idx(x, y)] : Rgba{0, 0, 0, 0}; }
    void set(int x, int y, Rgba c) {
        if (inside(x, y)) px_[idx(x, y)] = c;
    }
    // Source-over blending.
    void blend(int x, int y, Rgba c);

    void rect(int x, int y, int w, int h, Rgba c);
    void frame(int x, int y, int w, int h, Rgba c);  // 1-pixel border
    void ellipse(int cx, int cy, int rx, int ry, Rgba c);
    void ellipse_blend(int cx, int cy, int rx, int ry, Rgba c);
    void line(int x0, int y0, int x1, int y1, Rgba c);
    void triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c);
    // Lightens the top-left and darkens the bottom-right edge of every opaque region.
    void bevel(int amount);
    // Draws the dark outline around every opaque region (inside the canvas).
    void outline(Rgba c = pal::OUTLINE);
    // Multiplies every opaque texel by a little noise.
    void grain(uint32_t seed, int strength);

    const std::vector<Rgba>& pixels() const { return px_; }

  private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }
    size_t idx(int x, int y) const { return static_cast<size_t>(y) * w_ + x; }
    int w_, h_;
    std::vector<Rgba> px_;
};

}  // namespace dunavrel_tools::atlas
