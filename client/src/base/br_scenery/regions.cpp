// Building the battle-royale regions: the build key, the layout walls, the seed rooms grown into
// regions through value noise, and the two queries.
#include <algorithm>
#include <cmath>
#include <variant>

#include "client/src/base/br_scenery/br_scenery.hpp"
#include "client/src/base/br_scenery/seeds.hpp"
#include "core/src/maps/custom/registry.hpp"

namespace dunavrel_client::br_scenery {

namespace core = dunavrel_core;

namespace {

// Labels every cell of a battle-royale arena with one of eight themes and remembers its layout
// walls. A build first compares the stored key; on a difference it stores the new key and walls,
// and only when no custom map sets the theme does it turn the lit rooms into seeds and label the
// square cell by cell. Corners, labels and noise all come from wrapping 32-bit hashes of the first
// lit room's position, so equal input gives equal regions. The two queries at the end only read
// what the last build stored.
constexpr uint32_t K1 = 2654435761u;  // 0x9E3779B1
constexpr uint32_t K2 = 2246822519u;  // 0x85EBCA77
constexpr uint32_t K3 = 739982445u;   // 0x2C1B3C6D

uint32_t avalanche(uint32_t h) {
    h ^= h >> 15;
    h *= K3;
    return h ^ (h >> 12);
}

// Converting a float outside the int32 range is undefined, so the ends are caught first;
// 2147483520 is the largest float below 2^31. NaN gives 0.
int32_t floor_saturating(float v) {
    const float f = std::floor(v);
    if (std::isnan(f)) return 0;
    if (f >= 2147483520.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(f);
}

// The final zone when the match lists none.
constexpr ZoneRect DEFAULT_FINAL_ZONE{0, 0, core::ARENA_WIDTH, core::ARENA_HEIGHT};

std::vector<uint8_t> layout_walls(const core::GameState& game) {
    const int32_t w = game.width, h = game.height;
    std::vector<uint8_t> walls(w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0,
                               0);
    if (w <= 0 || h <= 0) return walls;
    // Throws for any other mode; build_br_regions has already checked the mode before calling.
    const auto& br = std::get<core::BattleRoyaleState>(game.mode_state);
    const ZoneRect f = br.zone_rects.empty() ? DEFAULT_FINAL_ZONE : br.zone_rects.back();
    for (int32_t row = 0; row < h; ++row)
        for (int32_t c = 0; c < w; ++c) {
            if (game.cell_at(c, row).kind() != core::CELL_WALL) continue;
            // Stays true for every wall while wall_drop is 0, and later for walls outside the
            // final zone's rows and in column 0.
            bool layout = true;
            // Once the collapse has begun its walls cannot be told from the layout's inside
            // the final zone: there only the border and the pillars count.
            if (game.wall_drop != 0 && row >= f.y && row <= f.y + f.h - 1 && c >= 1 && c <= w - 1)
                layout = row == 0 || row == h - 1 || c == w - 1 || c < f.x || c > f.x + f.w - 1 ||
                         (row % 2 == 0 && c % 2 == 0);
            walls[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(c)] =
                layout ? 1 : 0;
        }
    return walls;
}

uint8_t theme_key_of(const core::GameState& game) {
    if (game.map_choice.tag != core::MapChoiceTag::Custom) return REGIONS_APPLY;
    const core::CustomMap* map = core::played_custom_map(game, game.map_choice.custom);
    // A custom choice whose map is not found is treated like an ordinary arena, with regions.
    return map != nullptr ? map->theme : REGIONS_APPLY;
}

}  // namespace

// The order of the arguments matters: seed_rooms hashes (x, y) for the first corner and (y, x) for
// the labels, to get two different numbers from one room.
uint32_t mix(uint32_t a, uint32_t b) {
    return avalanche((a * K1) ^ (b * K2));
}

float lattice_value(uint32_t seed, int32_t a, int32_t b) {
    const uint32_t h = avalanche(((seed + static_cast<uint32_t>(a)) * K1) ^
                                 ((static_cast<uint32_t>(b) - seed) * K2));
    return static_cast<float>(h % 1000u) / 500.0f - 1.0f;
}

float value_noise(uint32_t seed, float x, float y) {
    const float gx = x / 6.0f, gy = y / 6.0f;
    const int32_t i = floor_saturating(gx), j = floor_saturating(gy);
    const float fx = gx - static_cast<float>(i), fy = gy - static_cast<float>(j);
    // Eases the fraction so the slope is zero at each lattice point and neighbouring squares join
    // smoothly: x = 9 gives gx 1.5, fx 0.5 and sx 0.5, while fx 0.25 gives about 0.16.
    const float sx = (3.0f - 2.0f * fx) * fx * fx;
    const float sy = (3.0f - 2.0f * fy) * fy * fy;
    const float v00 = lattice_value(seed, i, j), v10 = lattice_value(seed, i + 1, j);
    const float v01 = lattice_value(seed, i, j + 1), v11 = lattice_value(seed, i + 1, j + 1);
    const float top = v00 + (v10 - v00) * sx;
    const float bottom = v01 + (v11 - v01) * sx;
    return top + (bottom - top) * sy;
}

float room_distance(float px, float py, const ZoneRect& room) {
    // The last cell is x + w - 1: a room at x 4 with w 3 ends at 6, so px 9 is 3 away and px 5
    // gives 0.
    const float dx = std::max(px - static_cast<float>(room.x + room.w - 1),
                              std::max(static_cast<float>(room.x) - px, 0.0f));
    const float dy = std::max(py - static_cast<float>(room.y + room.h - 1),
                              std::max(static_cast<float>(room.y) - py, 0.0f));
    return std::hypot(dx, dy);
}

SeedRooms seed_rooms(std::span<const ZoneRect> lit, int32_t width) {
    SeedRooms s;
    s.rooms.assign(lit.begin(), lit.end());
    const size_t n = lit.size();
    if (n <= 3) {
        // The corner points lie a quarter in from each side: width 40 gives t 10 and m 29.
        const int32_t t = width / 4;
        const int32_t m = width - t - 1;
        const std::array<std::array<int32_t, 2>, 4> corners{{{t, t}, {m, t}, {t, m}, {m, m}}};
        const uint32_t start =
            n == 0 ? 0 : mix(static_cast<uint32_t>(lit[0].x), static_cast<uint32_t>(lit[0].y)) & 3u;
        // Goes once round all four corners from the hashed one, since start ^ 2 equals start + 2
        // modulo 4: start 1 tries 1, 2, 3, 0.
        for (const uint32_t k : {start, (start + 1) & 3u, start ^ 2u, (start - 1) & 3u}) {
            const auto [px, py] = corners[k];
            if (s.rooms.size() > 3) break;
            // A corner must lie more than t from every room so far, corners just added included,
            // so fewer than four rooms can result. With no rooms yet the test holds at once.
            const bool apart = std::all_of(s.rooms.begin(), s.rooms.end(), [&](const ZoneRect& r) {
                return room_distance(static_cast<float>(px), static_cast<float>(py), r) >
                       static_cast<float>(t);
            });
            if (apart) s.rooms.push_back(ZoneRect{px, py, 1, 1});
        }
    }
    const uint32_t offset =
        n > 0 ? mix(static_cast<uint32_t>(lit[0].y), static_cast<uint32_t>(lit[0].x)) : 0;
    // Steps of 3 modulo 8 give the first eight rooms different labels: offset 5 yields 5, 0, 3, 6.
    for (size_t i = 0; i < s.rooms.size(); ++i)
        s.labels.push_back(static_cast<uint8_t>((offset + 3u * static_cast<uint32_t>(i)) % 8u));
    s.seed1 =
        n > 0 ? static_cast<uint32_t>(lit[0].x) * 31u + static_cast<uint32_t>(lit[0].y) * 97u : 17u;
    s.seed2 = s.seed1 + 131u;
    return s;
}

uint8_t region_label(const SeedRooms& seeds, size_t lit_count, int32_t x, int32_t y) {
    // Relies on seed_rooms putting the lit rooms first, in their own order, so the index also
    // picks the label. Where margins overlap, the earlier room wins.
    for (size_t i = 0; i < lit_count && i < seeds.rooms.size(); ++i) {
        const ZoneRect& l = seeds.rooms[i];
        if (l.x - 1 <= x && x <= l.x + l.w && l.y - 1 <= y && y <= l.y + l.h)
            return seeds.labels[i];
    }
    if (seeds.rooms.empty()) return 0;
    if (seeds.rooms.size() == 1) return seeds.labels[0];
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Moves the cell by at most 2.4 on each axis, which makes the borders wavy; the separate seeds
    // keep the two shifts from being the same.
    const float px = fx + 2.4f * value_noise(seeds.seed1, fx, fy);
    const float py = fy + 2.4f * value_noise(seeds.seed2, fx, fy);
    size_t best = 0;
    float best_d = room_distance(px, py, seeds.rooms[0]);
    for (size_t i = 1; i < seeds.rooms.size(); ++i) {
        const float d = room_distance(px, py, seeds.rooms[i]);
        // Strictly less, so on a tie the earlier room keeps the cell.
        if (d < best_d) {
            best_d = d;
            best = i;
        }
    }
    return seeds.labels[best];
}

void build_br_regions(BrRegions& out, const core::GameState& game) {
    const auto* br = std::get_if<core::BattleRoyaleState>(&game.mode_state);
    if (br == nullptr) {
        if (out.side != 0) out = BrRegions{};
        return;
    }
    const uint8_t key = theme_key_of(game);
    // The cells and wall_drop are not part of the key: walls that fall later cause no rebuild, and
    // the stored walls stay as they were at the last build.
    if (game.width == out.side && br->regions == out.lit_rects &&
        br->zone_rects == out.zone_rects && key == out.theme_key)
        return;
    out.walls = layout_walls(game);
    out.lit_rects = br->regions;
    out.zone_rects = br->zone_rects;
    out.side = game.width;
    out.theme_key = key;
    out.regions.clear();
    if (key != REGIONS_APPLY) return;
    const SeedRooms seeds = seed_rooms(br->regions, game.width);
    const int32_t n = std::max(game.width, 0);
    out.regions.reserve(static_cast<size_t>(n) * static_cast<size_t>(n));
    // Row by row, the order theme_at indexes by. The square is width by width, whatever the
    // height.
    for (int32_t y = 0; y < n; ++y)
        for (int32_t x = 0; x < n; ++x)
            out.regions.push_back(region_label(seeds, br->regions.size(), x, y));
}

std::optional<uint8_t> theme_at(const BrRegions& r, int32_t col, int32_t row) {
    if (col < 0 || row < 0 || col >= r.side) return std::nullopt;
    if (r.theme_key == REGIONS_APPLY) {
        const size_t i =
            static_cast<size_t>(row) * static_cast<size_t>(r.side) + static_cast<size_t>(col);
        if (row >= r.side || i >= r.regions.size()) return std::nullopt;
        return r.regions[i];
    }
    if (r.theme_key == NO_THEME || row >= r.side) return std::nullopt;
    return r.theme_key;
}

bool is_layout_wall(const BrRegions& r, int32_t col, int32_t row) {
    if (col < 0 || row < 0 || col >= r.side || row >= r.side) return false;
    const size_t i =
        static_cast<size_t>(row) * static_cast<size_t>(r.side) + static_cast<size_t>(col);
    // The walls cover width by height, so in an arena lower than it is wide the rows past the
    // height end here as false.
    return i < r.walls.size() && r.walls[i] != 0;
}

}  // namespace dunavrel_client::br_scenery
