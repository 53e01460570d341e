// The heart's beat: its rings, their corridors, and where a beat can be placed fairly. The ring
// test is exact in integers and the corridors use a sine of our own, so that every machine draws
// the same cells.
#include <algorithm>
#include <array>
#include <variant>

#include "core/src/campaign/boss/cycle_moves.hpp"
#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/timed_phase.hpp"
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/campaign/enemy_queries.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

constexpr std::array<int32_t, 3> FIRST_RADII = {28, 38, 48};  // tenths of a cell
constexpr int ATTEMPTS = 10;
// Added after the last planned strike, so the phase outlasts it.
constexpr uint16_t BEAT_TAIL_TICKS = 36;
// Corridor half-width, in cells.
constexpr double CORRIDOR_HALF_WIDTH = 1.3;
constexpr double PI = 3.14159265358979323846;
constexpr int SINE_TERMS = 30;
// Distances in 1/2560 of a cell: a tenth of a cell's radius and the fixed point both fit.
constexpr int64_t TENTH_UNITS = 256;
constexpr int64_t FIXED_SCALE = 10;
constexpr int64_t HALF_CELL_UNITS = 1280;

}  // namespace

// Zero gaps or waves in the file become 1 here, so later code can divide by the gaps.
std::optional<BeatParams> falso_stage_beat(const BossDef& def, size_t stage) {
    const auto* b = first_cycle_move<file::Batida>(def, stage);
    if (!b) return std::nullopt;
    return BeatParams{b->aviso,
                      b->passo,
                      b->aneis,
                      b->espaco,
                      std::max<uint8_t>(b->brechas, 1),
                      std::max<uint8_t>(b->ondas, 1)};
}

std::optional<VentricleTimes> falso_stage_ventricle(const BossDef& def, size_t stage) {
    const auto* v = first_cycle_move<file::Ventriculo>(def, stage);
    if (!v) return std::nullopt;
    return VentricleTimes{v->aviso, v->duracao};
}

// Brings the angle into [-180, 180) and sums a fixed number of Taylor terms, each made from the
// one before. For example, 270 becomes -90 and gives about -1. The loops take one turn off at a
// time, which suits the small angles used here.
double heart_sin_deg(double degrees) {
    while (degrees >= 180.0) degrees -= 360.0;
    while (degrees < -180.0) degrees += 360.0;
    const double x = degrees * (PI / 180.0);
    double term = x;
    double sum = x;
    for (int n = 1; n < SINE_TERMS; ++n) {
        term = -term * x * x / static_cast<double>((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

double heart_cos_deg(double degrees) {
    return heart_sin_deg(degrees + 90.0);
}

// Works on squared distances, so no root or rounding is involved. With radius 28 the band runs
// from 5888 to 8448 units: a cell 3 columns from the centre is at 7680 and on the ring, one 2
// columns away is at 5120 and off it.
bool on_shock_ring(const BossState& boss, int32_t col, int32_t row, int32_t radius) {
    const int64_t dx = FIXED_SCALE * (int64_t{col} * CELL_UNITS + CELL_UNITS / 2 - boss.x);
    const int64_t dy = FIXED_SCALE * (int64_t{row} * CELL_UNITS + CELL_UNITS / 2 - boss.y);
    const int64_t d2 = dx * dx + dy * dy;
    const int64_t r = int64_t{radius} * TENTH_UNITS;
    const int64_t hi = r + HALF_CELL_UNITS;
    const int64_t lo = r - HALF_CELL_UNITS;
    // Both edges belong to the ring. An inner edge at or below zero means the band covers the
    // centre, and squaring it would wrongly cut cells out.
    return d2 <= hi * hi && (lo <= 0 || d2 >= lo * lo);
}

bool in_heart_corridor(const BossState& boss, int32_t col, int32_t row, int32_t offset,
                       uint8_t gaps) {
    const uint8_t n = std::max<uint8_t>(gaps, 1);
    const double dx = static_cast<double>(col * CELL_UNITS + CELL_UNITS / 2 - boss.x) / CELL_UNITS;
    const double dy = static_cast<double>(row * CELL_UNITS + CELL_UNITS / 2 - boss.y) / CELL_UNITS;
    for (uint8_t k = 0; k < n; ++k) {
        // Spreads the corridors evenly over the circle: 3 gaps with offset 40 lie at 40, 160 and
        // 280 degrees.
        const double a = static_cast<double>(k) * 360.0 / n + offset;
        const double s = heart_sin_deg(a);
        const double c = heart_cos_deg(a);
        // Splits the cell's offset from the centre into a part along the corridor and a part
        // across it.
        const double along = dy * s + dx * c;
        const double across = s * dx - c * dy;
        // Requiring a positive `along` makes the corridor run one way from the heart; without it
        // the opposite side would open as well. A corridor straight along a row or column through
        // cell centres is three cells wide.
        if (along > 0 && (across < 0 ? -across : across) <= CORRIDOR_HALF_WIDTH) return true;
    }
    return false;
}

std::vector<CellXY> falso_ring_cells(const GameState& game, const BossState& boss, int32_t radius,
                                     int32_t offset, uint8_t gaps) {
    std::vector<CellXY> out;
    // The outer border is left out, so a grid narrower or lower than 3 cells gives no ring.
    for (int32_t row = 1; row <= game.height - 2; ++row) {
        for (int32_t col = 1; col <= game.width - 2; ++col) {
            const uint8_t k = game.cell_at(col, row).kind();
            if (k != CELL_FLOOR && k != CELL_ITEM && k != CELL_GOLD) continue;
            if (boss_body_covers(boss, col, row) || !on_shock_ring(boss, col, row, radius))
                continue;
            if (in_heart_corridor(boss, col, row, offset, gaps)) continue;
            out.push_back({col, row});
        }
    }
    return out;
}

bool cell_free_of_boss(const GameState& game, const BossState& boss, int32_t col, int32_t row) {
    if (!game.in_grid(col, row)) return false;
    const uint8_t k = game.cell_at(col, row).kind();
    if (k != CELL_FLOOR && k != CELL_ITEM && k != CELL_GOLD) return false;
    if (boss_body_covers(boss, col, row)) return false;
    // Also checks the level's own boss through its behaviour, since its cover may differ from the
    // body passed in. A dying one no longer blocks.
    if (const auto level = level_boss(game);
        level && !level->dying() && level->behaviour &&
        level->behaviour->covers_cell(*level->record, col, row)) {
        return false;
    }
    return !enemy_kind27_at(game, col, row);
}

bool falso_coracao_plan_move(GameState& game, BossState& boss, const BeatParams& p) {
    // The corridors repeat after this many degrees, so the offset is drawn below it: 3 gaps give
    // 120 and offsets from 0 to 119.
    const uint16_t spacing = static_cast<uint16_t>(360 / std::max<uint8_t>(p.brechas, 1));
    const BlockedCell blocked = [&](int32_t col, int32_t row) {
        return !cell_free_of_boss(game, boss, col, row);
    };
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
        // Each attempt draws the radius first and then the offset. Swapping or skipping a draw
        // would change the beats that a given random state produces.
        const int32_t r0 = FIRST_RADII[next_u64(game.rng) % FIRST_RADII.size()];
        const auto offset =
            static_cast<int32_t>(next_u64(game.rng) % std::max<uint16_t>(spacing, 1));
        std::vector<BossPiece> rings;
        std::vector<CellXY> cells;
        for (int32_t k = 0; k < p.aneis; ++k) {
            // `espaco` is in whole cells and radii in tenths: from 28 with a spacing of 3 the
            // rings lie at 28, 58 and 88.
            const int32_t radius = r0 + k * p.espaco * 10;
            const std::vector<CellXY> ring =
                falso_ring_cells(game, boss, radius, offset, p.brechas);
            if (ring.size() < RING_LEAST_CELLS) continue;
            cells.insert(cells.end(), ring.begin(), ring.end());
            // Counts the rings kept so far and not k, so a dropped ring leaves no pause. With a
            // warning of 60 and a step of 20, losing the second of three rings gives strikes at 60
            // and 80.
            const auto strike = static_cast<uint8_t>(p.aviso + rings.size() * p.passo);
            rings.push_back(BossPiece{radius, 0, 1, strike});
        }
        if (rings.empty()) continue;
        // The check gets the cells of all rings together with the first ring's warning, so the
        // whole beat is judged as one move.
        if (!boss_move_escape_check(game, PlannedMove{cells, p.aviso}, blocked)) continue;
        // The boss is changed only after the check has passed; a failed plan leaves it as it was,
        // with only the random state moved on.
        boss.pieces = std::move(rings);
        boss.cells = std::move(cells);
        boss.aux_c = static_cast<uint16_t>(offset);
        // Uses the planned number of rings, so the phase keeps its length when some were dropped:
        // 60 + 2 * 20 + 36 = 136 ticks for three.
        const uint32_t steps = p.aneis > 0 ? p.aneis - 1u : 0u;
        boss.phase =
            timed_boss_phase(BossPhaseTag::Bate, p.aviso + steps * p.passo + BEAT_TAIL_TICKS);
        game.events.push_back(GameEvent::unit(EventKind::BossWarning));
        heart_cue(game, boss, HeartCue::Beat);
        return true;
    }
    return false;
}

RingAtCell shock_ring_at_cell(const BossState& boss, int32_t col, int32_t row) {
    if (boss.phase.tag != BossPhaseTag::Bate) return {};
    // The phase counts down, so the time since the beat began is the total less what remains. Ring
    // strikes are stored on that same clock.
    const int32_t e = std::max(boss.phase.total - boss.phase.ticks, 0);
    for (const BossPiece& ring : boss.pieces) {
        if (!on_shock_ring(boss, col, row, ring.a)) continue;
        // For a strike at 80, 50 elapsed ticks give state 0 with 30 to go, and 85 give state 1
        // with 5 gone. The first matching ring decides.
        if (e < ring.d) return {0, static_cast<uint16_t>(ring.d - e)};
        return {1, static_cast<uint16_t>(e - ring.d)};
    }
    return {};
}

void heart_cue(GameState& game, const BossState& boss, HeartCue c) {
    const std::vector<CellXY> below = heart_below_ventricle(boss);
    // Falls back to the cell of the body's centre when the body range is empty and there is no
    // ventricle.
    const CellXY at = below.size() == 3 ? below[1] : CellXY{cell_of(boss.x), cell_of(boss.y)};
    game.events.push_back(
        GameEvent::boss_cue(BossKind::FalsoCoracao, static_cast<uint8_t>(c), at.x, at.y));
}

std::vector<CellXY> heart_ventricle_cells(const BossState& boss) {
    const BodyRange r = boss_body_range(boss);
    if (r.col_max < r.col_min || r.row_max < r.row_min) return {};
    // The halving rounds down, so for columns 4 to 8 the ventricle takes 5, 6 and 7.
    const int32_t mid = (r.col_min + r.col_max) / 2;
    return {{mid - 1, r.row_max}, {mid, r.row_max}, {mid + 1, r.row_max}};
}

// The cells are shifted down without a bounds check, so callers that read the grid must test them
// first.
std::vector<CellXY> heart_below_ventricle(const BossState& boss) {
    std::vector<CellXY> out = heart_ventricle_cells(boss);
    for (CellXY& c : out) ++c.y;
    return out;
}

}  // namespace dunavrel_core
