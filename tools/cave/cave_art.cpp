// Rocks from a wrapped Voronoi pattern with cracks between them, bevels lit from the top left,
// grain from periodic value noise, pebbles and a few crystal clusters; every pixel snapped to
// the stone palette through an ordered dither.
#include "tools/cave/cave_art.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace dunavrel_tools::cave {
namespace {

struct Rgb {
    uint8_t r, g, b;
};

// Stone greys with a blue-violet cast, darkest (the outline colour) to lightest.
constexpr std::array<Rgb, 9> STONE{{
    {0x15, 0x12, 0x1a},
    {0x26, 0x28, 0x33},
    {0x3b, 0x3f, 0x4c},
    {0x4a, 0x4e, 0x5d},
    {0x56, 0x5a, 0x6b},
    {0x68, 0x6c, 0x7e},
    {0x7a, 0x7f, 0x92},
    {0x8e, 0x93, 0xa5},
    {0xa3, 0xa8, 0xb8},
}};
// Crystal ramps: dark, base, light.
constexpr std::array<std::array<Rgb, 3>, 2> CRYSTAL{{
    {{{0x1f, 0x6e, 0x82}, {0x4f, 0xd6, 0xe8}, {0xc8, 0xf6, 0xfa}}},
    {{{0x6a, 0x2a, 0x78}, {0xc4, 0x5a, 0xd8}, {0xee, 0xc2, 0xf4}}},
}};

constexpr std::array<int, 16> BAYER{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double unit(uint64_t h) {
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

uint64_t hash3(uint64_t seed, int64_t a, int64_t b, uint64_t salt) {
    return mix(seed ^ mix(static_cast<uint64_t>(a) * 0x9E3779B97F4A7C15ull ^
                          mix(static_cast<uint64_t>(b) + salt * 0xD1B54A32D192ED03ull)));
}

int wrap(int64_t v, int n) {
    return static_cast<int>(((v % n) + n) % n);
}

// A jittered point per grid cell; the grid wraps, so the pattern tiles.
struct Cells {
    int cells;    // per side
    double size;  // pixels per cell
    uint64_t salt;
    uint64_t seed;

    void point(int cx, int cy, double& px, double& py) const {
        const uint64_t h = hash3(seed, wrap(cx, cells), wrap(cy, cells), salt);
        px = (cx + 0.15 + 0.7 * unit(h)) * size;
        py = (cy + 0.15 + 0.7 * unit(mix(h))) * size;
    }

    // Nearest and second-nearest points, the nearest one's cell.
    void nearest(double x, double y, double& d1, double& d2, int& nx, int& ny, double& vx,
                 double& vy) const {
        const int gx = static_cast<int>(std::floor(x / size));
        const int gy = static_cast<int>(std::floor(y / size));
        d1 = d2 = 1e30;
        for (int j = -2; j <= 2; ++j)
            for (int i = -2; i <= 2; ++i) {
                double px = 0;
                double py = 0;
                point(gx + i, gy + j, px, py);
                const double dx = x - px;
                const double dy = y - py;
                const double d = std::sqrt(dx * dx + dy * dy);
                if (d < d1) {
                    d2 = d1;
                    d1 = d;
                    nx = wrap(gx + i, cells);
                    ny = wrap(gy + j, cells);
                    vx = dx;
                    vy = dy;
                } else if (d < d2) {
                    d2 = d;
                }
            }
    }
};

// Smooth value noise on a lattice of `period` cells per side, so it wraps with the texture.
double value_noise(double x, double y, int period, double side, uint64_t seed, uint64_t salt) {
    const double fx = x / side * period;
    const double fy = y / side * period;
    const int x0 = static_cast<int>(std::floor(fx));
    const int y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0;
    const double ty = fy - y0;
    const auto corner = [&](int i, int j) {
        return unit(hash3(seed, wrap(x0 + i, period), wrap(y0 + j, period), salt));
    };
    const double sx = tx * tx * (3 - 2 * tx);
    const double sy = ty * ty * (3 - 2 * ty);
    const double top = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * sx;
    const double bottom = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

// A palette position (fractional) to a stone index through the dither.
int dithered(double level, int x, int y) {
    const double threshold = (BAYER[(y & 3) * 4 + (x & 3)] + 0.5) / 16.0;
    const int base = static_cast<int>(std::floor(level));
    const int index = level - base > threshold ? base + 1 : base;
    return std::clamp(index, 0, static_cast<int>(STONE.size()) - 1);
}

}  // namespace

std::vector<uint8_t> paint_cave(uint32_t side, uint64_t seed) {
    const int n = static_cast<int>(side);
    const double s = side;
    // Rocks of two to four arena cells (64 texels each); pebbles in the cracks.
    const Cells rocks{8, s / 8, 1, seed};
    const Cells pebbles{32, s / 32, 2, seed};
    const Cells crystals{4, s / 4, 3, seed};
    const double lx = -std::sqrt(0.5);
    const double ly = -std::sqrt(0.5);
    std::vector<uint8_t> out(size_t{side} * side * 4, 255);

    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Warped coordinates make the cracks wander instead of running straight.
            const double wx = (value_noise(x + 0.5, y + 0.5, 16, s, seed, 31) - 0.5) * 22.0 +
                              (value_noise(x + 0.5, y + 0.5, 64, s, seed, 33) - 0.5) * 5.0;
            const double wy = (value_noise(x + 0.5, y + 0.5, 16, s, seed, 32) - 0.5) * 22.0 +
                              (value_noise(x + 0.5, y + 0.5, 64, s, seed, 34) - 0.5) * 5.0;
            const double px = std::fmod(x + 0.5 + wx + s, s);
            const double py = std::fmod(y + 0.5 + wy + s, s);
            double d1 = 0, d2 = 0, vx = 0, vy = 0;
            int rx = 0, ry = 0;
            rocks.nearest(px, py, d1, d2, rx, ry, vx, vy);
            const double edge = d2 - d1;
            const uint64_t rock = hash3(seed, rx, ry, 11);

            const double grain = value_noise(px, py, 64, s, seed, 21) * 0.6 +
                                 value_noise(px, py, 16, s, seed, 22) * 0.4;
            // Each rock has its own tone and is rounded like a boulder lit from the top left:
            // bright toward its upper-left rim, dark toward its lower-right one.
            double level = 3.7 + 1.4 * unit(rock) + (grain - 0.5) * 1.4;
            const double len = std::max(d1, 1e-6);
            const double facing = -(vx * lx + vy * ly) / len;
            const double reach = std::clamp(d1 / (d1 + edge * 0.5), 0.0, 1.0);
            level -= facing * std::pow(reach, 1.6) * 2.4;
            const double rim = std::clamp(1.0 - (edge - 2.0) / 10.0, 0.0, 1.0);
            level -= facing * rim * 0.8;
            // Hairline fractures inside some rocks.
            if ((rock >> 20) % 3 == 0) {
                const double f = value_noise(px, py, 32, s, seed, 41);
                if (std::abs(f - 0.5) < 0.012) level = std::min(level, 1.6);
            }

            int index = dithered(level, x, y);
            const double width = 1.6 + 1.6 * value_noise(px, py, 8, s, seed, 35);
            if (edge < width) {
                index = 0;
            } else if (edge < width + 2.0) {
                index = std::min(index, 1);
            } else if (edge < 6.0 && facing < 0.0) {
                index = std::min(index, 2);
            }

            // Pebbles lodged in and beside the cracks.
            double pd1 = 0, pd2 = 0, pvx = 0, pvy = 0;
            int pcx = 0, pcy = 0;
            pebbles.nearest(px, py, pd1, pd2, pcx, pcy, pvx, pvy);
            const uint64_t pebble = hash3(seed, pcx, pcy, 12);
            const double radius = 2.5 + 3.5 * unit(pebble);
            if (unit(mix(pebble)) < 0.45 && pd1 < radius && edge < 14.0) {
                const double lit = -(pvx * lx + pvy * ly) / std::max(pd1, 1e-6);
                if (pd1 > radius - 1.0) {
                    index = 0;
                } else {
                    const double p_level =
                        4.0 + 2.0 * unit(mix(pebble + 1)) + lit * 1.5 * (pd1 / radius);
                    index = dithered(p_level, x, y);
                }
            }

            Rgb color = STONE[index];
            // A few crystal clusters, one at most per quarter of the texture.
            double cd1 = 0, cd2 = 0, cvx = 0, cvy = 0;
            int ccx = 0, ccy = 0;
            crystals.nearest(px, py, cd1, cd2, ccx, ccy, cvx, cvy);
            const uint64_t cluster = hash3(seed, ccx, ccy, 13);
            if (unit(cluster) < 0.55 && cd1 < 26.0) {
                const auto& ramp = CRYSTAL[(cluster >> 40) & 1];
                for (int k = 0; k < 5; ++k) {
                    const uint64_t shard = mix(cluster + static_cast<uint64_t>(k) * 977);
                    const double angle = -1.57 + (unit(shard) - 0.5) * 1.9;
                    const double length = 9.0 + 12.0 * unit(mix(shard));
                    const double width = 2.5 + 2.0 * unit(mix(shard + 5));
                    // Shard axis from the cluster's foot, upward and fanning out.
                    const double ax = std::cos(angle);
                    const double ay = std::sin(angle);
                    const double foot_x = -cvx + (unit(mix(shard + 9)) - 0.5) * 8.0;
                    const double foot_y = -cvy + 6.0;
                    const double along = -(foot_x * ax + foot_y * ay);
                    const double across = -(foot_x * -ay + foot_y * ax);
                    if (along < 0.0 || along > length) continue;
                    const double half = width * (1.0 - along / length) + 0.6;
                    if (std::abs(across) > half + 1.0) continue;
                    if (std::abs(across) > half) {
                        color = STONE[0];
                    } else if (across < -half * 0.35) {
                        color = ramp[2];
                    } else if (across > half * 0.4) {
                        color = ramp[0];
                    } else {
                        color = ramp[1];
                    }
                }
            }

            uint8_t* p = &out[(size_t{static_cast<uint32_t>(y)} * side + x) * 4];
            p[0] = color.r;
            p[1] = color.g;
            p[2] = color.b;
        }
    }
    return out;
}

}  // namespace dunavrel_tools::cave
