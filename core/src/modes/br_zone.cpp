// Battle-royale zone: the schedule of phases, the zone chain builders and their queries.
#include "core/src/modes/br_zone.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/src/state/game.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

namespace {

// Computes where the battle-royale zone is at a tick and builds the rectangles and phases behind
// it. A chain runs from the whole map to a final arena-sized window, and phase i moves the zone
// from rectangle i to i + 1, so a full schedule has one phase fewer than rectangles.
// outward_zone_chain picks nested squares first and the final window last; inward_zone_chain
// starts from a final window and grows back to the map. The queries only read the stored chain and
// phases, and return fallback values when there are none.
constexpr int64_t FINAL_ZONE_MIN_OPEN = ARENA_CELLS * 60 / 100;  // of the final zone's window
constexpr int FINAL_ZONE_TRIES = 24;

std::span<const ZoneRect> rects_of(const GameState& game) {
    if (const auto* br = std::get_if<BattleRoyaleState>(&game.mode_state)) return br->zone_rects;
    return {};
}

std::span<const ZonePhase> phases_of(const GameState& game) {
    if (const auto* br = std::get_if<BattleRoyaleState>(&game.mode_state)) {
        return br->zone_phases;
    }
    return {};
}

// Index of the first phase not yet over at the tick, or the phase count.
size_t current_phase(std::span<const ZonePhase> phases, uint32_t tick) {
    size_t i = 0;
    while (i < phases.size() && !(tick < phases[i].end)) ++i;
    return i;
}

// Edges step up to the next cell as early as possible, so the product rounds up.
int32_t moved_edge(int32_t from, int32_t to, int64_t t, int64_t d) {
    // Example: from 0 to 10 over 100 ticks, t = 1 gives (10 + 99) / 100 = 1, so the first cell is
    // crossed on the first tick. At t = 0 the edge has not moved, and at t = d it is exactly at
    // its goal.
    const int64_t delta = int64_t{to} - from;
    const int64_t step = (std::llabs(delta) * t + d - 1) / d;
    return static_cast<int32_t>(from + (delta < 0 ? -step : step));
}

// Needs a non-empty list, since size() - 1 would wrap around on an empty one; zone_rect_in returns
// before calling it in that case.
const ZoneRect& rect_or_last(std::span<const ZoneRect> rects, size_t i) {
    return rects[std::min(i, rects.size() - 1)];
}

bool passable(LayoutKind kind) {
    switch (kind) {
        case LayoutKind::Wall:
        case LayoutKind::Crystal:
        case LayoutKind::Lever:
        case LayoutKind::Switch:
        case LayoutKind::Cart:
            return false;
        default:
            return true;
    }
}

// Too small an extent gives offset 0 but still goes through the generator, and the test keeps a
// zero or negative span from being cast to unsigned. For extent 21 the span is 7, so offsets 0 to
// 6 fit a 15-wide window.
int64_t final_draw(uint64_t& rng, int32_t extent, int32_t min_extent, int32_t span) {
    return static_cast<int64_t>(below(rng, extent >= min_extent ? static_cast<uint64_t>(span) : 1));
}

}  // namespace

ZoneRect zone_rect_in(std::span<const ZoneRect> rects, std::span<const ZonePhase> phases,
                      uint32_t tick) {
    if (rects.empty()) return {0, 0, ARENA_WIDTH, ARENA_HEIGHT};
    const size_t i = current_phase(phases, tick);
    if (i == phases.size()) return rects.back();
    const ZonePhase& phase = phases[i];
    const ZoneRect& a = rect_or_last(rects, i);
    if (tick < phase.shrink_start) return a;
    const ZoneRect& b = rect_or_last(rects, i + 1);
    const int64_t t = tick - phase.shrink_start;
    // At least 1, so a phase that ends when its shrink starts does not divide by zero.
    const int64_t d = std::max<int64_t>(int64_t{phase.end} - phase.shrink_start, 1);
    // Each edge moves on its own and the size is the difference. Going from x 0, width 31 to x 4,
    // width 21 in 1200 ticks, tick 600 has left 2 and right 28, so the width is 26.
    const int32_t left = moved_edge(a.x, b.x, t, d);
    const int32_t top = moved_edge(a.y, b.y, t, d);
    const int32_t right = moved_edge(a.x + a.w, b.x + b.w, t, d);
    const int32_t bottom = moved_edge(a.y + a.h, b.y + b.h, t, d);
    return {left, top, right - left, bottom - top};
}

uint16_t gas_drain_in(std::span<const ZonePhase> phases, uint32_t tick) {
    const size_t i = current_phase(phases, tick);
    return i < phases.size() ? phases[i].gas_drain : GAS_DRAIN_AFTER_PHASES;
}

ZoneRect zone_rect_at(const GameState& game, uint32_t tick) {
    return zone_rect_in(rects_of(game), phases_of(game), tick);
}

std::optional<ZoneRect> next_zone_rect(const GameState& game, uint32_t tick) {
    const std::span<const ZoneRect> rects = rects_of(game);
    const std::span<const ZonePhase> phases = phases_of(game);
    const size_t i = current_phase(phases, tick);
    // Nothing is returned before the reveal tick, after the last phase, or when the chain has no
    // further rectangle.
    if (i == phases.size() || tick < phases[i].reveal || i + 1 >= rects.size()) {
        return std::nullopt;
    }
    return rects[i + 1];
}

std::optional<uint32_t> next_phase_event_tick(const GameState& game, uint32_t tick) {
    for (const ZonePhase& phase : phases_of(game)) {
        if (phase.end <= tick) continue;
        const uint64_t p = std::max<uint32_t>(phase.radar_period, 1);
        // The first multiple of the period after the phase start that lies strictly later than the
        // tick. With start 0, end 8400 and period 2400, tick 2400 gives 4800; tick 7200 gives
        // 9600, which is past the end, so the loop goes on to the next phase. The phase start
        // itself is not an event.
        const uint64_t candidate =
            tick < phase.start ? phase.start + p : phase.start + p * ((tick - phase.start) / p + 1);
        if (candidate < phase.end) return static_cast<uint32_t>(candidate);
    }
    return std::nullopt;
}

uint16_t gas_drain_at(const GameState& game, uint32_t tick) {
    return gas_drain_in(phases_of(game), tick);
}

std::vector<int32_t> zone_sizes(int32_t width) {
    std::vector<int32_t> sizes{width};
    int32_t s = width;
    while (s > 21) {
        // The odd number nearest to 7s/10, compared exactly in tenths; ties go to the smaller.
        const int64_t target = int64_t{7} * s;
        int64_t low = target / 10;
        if (low % 2 == 0) --low;
        const int64_t high = low + 2;
        s = static_cast<int32_t>(
            std::llabs(10 * high - target) < std::llabs(10 * low - target) ? high : low);
        sizes.push_back(s);
    }
    return sizes;
}

std::vector<ZonePhase> build_zone_phases(size_t rect_count) {
    std::vector<ZonePhase> phases;
    if (rect_count < 2) return phases;
    const size_t n = rect_count - 1;
    phases.push_back({0, 3600, 7200, 8400, 2400, 15});
    // Two moves get their own shorter second phase, which is also the last. With three or more, a
    // longer second phase follows and later ones take 3600 ticks each, so three moves end at 13200
    // + 3600 = 16800.
    if (n == 2) {
        phases.push_back({8400, 8400, 10800, 12000, 600, 30});
        return phases;
    }
    if (n >= 3) phases.push_back({8400, 8400, 12000, 13200, 1800, 20});
    for (size_t k = 2; k < n; ++k) {
        const uint32_t s = phases.back().end;
        const bool last = k == n - 1;
        phases.push_back(
            {s, s, s + 2400, s + 3600, last ? 600u : 1200u, static_cast<uint16_t>(last ? 30 : 24)});
    }
    return phases;
}

std::vector<ZoneRect> outward_zone_chain(uint64_t& rng, int32_t side, std::span<const Cell> cells) {
    std::vector<ZoneRect> chain{{0, 0, side, side}};
    const std::vector<int32_t> sizes = zone_sizes(side);
    for (size_t i = 1; i < sizes.size(); ++i) {
        const ZoneRect p = chain.back();
        const int32_t s = sizes[i];
        // Offsets from 0 to p.w - s keep the new square inside the previous one. The two draws are
        // separate statements so that their order is fixed.
        const auto dx =
            static_cast<int32_t>(below(rng, p.w - s >= 1 ? static_cast<uint64_t>(p.w - s + 1) : 1));
        const auto dy =
            static_cast<int32_t>(below(rng, p.h - s >= 1 ? static_cast<uint64_t>(p.h - s + 1) : 1));
        chain.push_back({p.x + dx, p.y + dy, s, s});
    }
    const ZoneRect q = chain.back();
    const auto open_cells = [&](int64_t fx, int64_t fy) {
        int64_t open = 0;
        for (int64_t y = fy; y < fy + ARENA_HEIGHT; ++y) {
            for (int64_t x = fx; x < fx + ARENA_WIDTH; ++x) {
                // Cells off the map or beyond the end of the span count as not open, so they only
                // lower the total.
                const bool inside = x >= 0 && y >= 0 && x < side && y < side &&
                                    cell_index(x, y, side) < cells.size();
                if (inside && cells[cell_index(x, y, side)].kind() != CELL_WALL) ++open;
            }
        }
        return open;
    };
    int64_t fx = 0;
    int64_t fy = 0;
    for (int tries = 0; tries <= FINAL_ZONE_TRIES; ++tries) {
        fx = q.x + final_draw(rng, q.w, 16, q.w - 14);
        fy = q.y + final_draw(rng, q.h, 14, q.h - 12);
        // The draw after the last failed window is taken untested.
        if (tries == FINAL_ZONE_TRIES || open_cells(fx, fy) >= FINAL_ZONE_MIN_OPEN) break;
    }
    chain.push_back(
        {static_cast<int32_t>(fx), static_cast<int32_t>(fy), ARENA_WIDTH, ARENA_HEIGHT});
    return chain;
}

// Floods outward from all spawns over passable cells, then lists each arena-sized window with
// enough reached cells. Open areas that no spawn can reach do not count. The list is in row order,
// which matters because inward_zone_chain picks from it by a drawn index. A map smaller than the
// window, or with too few cells, gives an empty list.
std::vector<ZoneRect> final_zone_candidates(const Layout& layout, std::span<const CellXY> spawns) {
    const int32_t w = layout.width;
    const int32_t h = layout.height;
    std::vector<ZoneRect> out;
    if (w < ARENA_WIDTH || h < ARENA_HEIGHT ||
        layout.cells.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
        return out;
    }
    const auto index = [w](int32_t x, int32_t y) { return cell_index(x, y, w); };
    std::vector<uint8_t> marked(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    std::vector<CellXY> stack;
    for (const CellXY& s : spawns) {
        if (s.x < 0 || s.y < 0 || s.x >= w || s.y >= h) continue;
        if (!passable(layout.cells[index(s.x, s.y)].kind) || marked[index(s.x, s.y)]) continue;
        // Marked when pushed, not when popped, so a cell enters the stack once at most, even with
        // duplicate spawns.
        marked[index(s.x, s.y)] = 1;
        stack.push_back(s);
    }
    while (!stack.empty()) {
        const CellXY c = stack.back();
        stack.pop_back();
        for (const Direction d : DIRECTIONS) {
            const int32_t nx = c.x + dir_dx(d);
            const int32_t ny = c.y + dir_dy(d);
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            if (marked[index(nx, ny)] || !passable(layout.cells[index(nx, ny)].kind)) continue;
            marked[index(nx, ny)] = 1;
            stack.push_back({nx, ny});
        }
    }
    // The table has an extra row and column of zeros, so sums along the top and left edges need no
    // special case.
    const size_t stride = static_cast<size_t>(w) + 1;
    std::vector<int64_t> sums(stride * (static_cast<size_t>(h) + 1), 0);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const size_t at = static_cast<size_t>(y + 1) * stride + static_cast<size_t>(x + 1);
            sums[at] =
                marked[index(x, y)] + sums[at - 1] + sums[at - stride] - sums[at - stride - 1];
        }
    }
    const auto sum_at = [&](int32_t x, int32_t y) {
        return sums[static_cast<size_t>(y) * stride + static_cast<size_t>(x)];
    };
    for (int32_t y = 0; y + ARENA_HEIGHT <= h; ++y) {
        for (int32_t x = 0; x + ARENA_WIDTH <= w; ++x) {
            // The sum up to the lower right corner, minus the part to the left and the part above,
            // plus their overlap, which was subtracted twice. This makes the count constant time
            // for each window.
            const int64_t count = sum_at(x + ARENA_WIDTH, y + ARENA_HEIGHT) -
                                  sum_at(x, y + ARENA_HEIGHT) - sum_at(x + ARENA_WIDTH, y) +
                                  sum_at(x, y);
            if (count * 100 >= FINAL_ZONE_MIN_OPEN * 100)
                out.push_back({x, y, ARENA_WIDTH, ARENA_HEIGHT});
        }
    }
    return out;
}

std::vector<ZoneRect> inward_zone_chain(uint64_t& rng, const Layout& layout,
                                        std::span<const CellXY> spawns) {
    const int32_t w = layout.width;
    const int32_t h = layout.height;
    std::vector<ZoneRect> chain;
    const std::vector<ZoneRect> candidates = final_zone_candidates(layout, spawns);
    if (!candidates.empty()) {
        chain.push_back(candidates[static_cast<size_t>(below(rng, candidates.size()))]);
    } else {
        // No window qualified, so the final one is placed anywhere it fits, without a test for
        // open cells.
        const auto fx = static_cast<int32_t>(final_draw(rng, w, 16, w - 14));
        const auto fy = static_cast<int32_t>(final_draw(rng, h, 14, h - 12));
        chain.push_back({fx, fy, ARENA_WIDTH, ARENA_HEIGHT});
    }
    const std::vector<int32_t> sizes = zone_sizes(w);
    // Runs from the smallest size up and leaves out sizes[0], the full width. The whole map is
    // added after the loop as w x h, since it need not be square.
    for (size_t i = sizes.size(); i-- > 1;) {
        const ZoneRect p = chain.back();
        const int32_t s = sizes[i];
        // Each square holds the previous rectangle wherever the map lets it, inside the map
        // where it fits.
        const int32_t lo_x = std::max(p.x + p.w - s, 0);
        const int32_t hi_x = std::max(lo_x, std::min(p.x, w - s));
        const int32_t lo_y = std::max(p.y + p.h - s, 0);
        const int32_t hi_y = std::max(lo_y, std::min(p.y, h - s));
        const auto nx =
            lo_x + static_cast<int32_t>(below(rng, static_cast<uint64_t>(hi_x - lo_x + 1)));
        const auto ny =
            lo_y + static_cast<int32_t>(below(rng, static_cast<uint64_t>(hi_y - lo_y + 1)));
        chain.push_back({nx, ny, s, s});
    }
    chain.push_back({0, 0, w, h});
    // Built from the last zone outward, while the queries expect the whole map first.
    std::reverse(chain.begin(), chain.end());
    return chain;
}

}  // namespace dunavrel_core
