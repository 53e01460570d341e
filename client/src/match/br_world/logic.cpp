// The world marks' rules: the bars, the ally marks and the "you" marker's owner, the next zone's
// dashes and the edge arrows toward incoming dynamite.
#include "client/src/match/br_world/logic.hpp"
#include "core/src/state/units.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <variant>

namespace dunavrel_client::br_world {

namespace core = dunavrel_core;
using core::GameState;

namespace {

// Decides from the game state, the view and a clock value which world marks are shown, and with
// what size, place and colour; it touches no entities. The shown tests for bars and ally marks go
// through `standing_player`, which rejects bad slots, the dead and players off the board before
// anything else is read. World points are in pixels, 16 to a cell, with y negated because the
// board's rows count downward. Dashes and edge arrows are further limited by what the view covers.
struct Srgb {
    float r, g, b;
};
// Blends the sRGB components before the colour is built: f = 0 gives `a`, f = 1 gives `b`. It does
// not clamp f.
LinearColor mix(Srgb a, Srgb b, float f) {
    const auto m = [f](float x, float y) { return x * (1.0f - f) + y * f; };
    return LinearColor::srgb(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b));
}

bool valid(const GameState& game, uint64_t slot) {
    return slot < game.players.size();
}

// A float to a 32-bit integer, saturating at the limits (not a number gives 0).
int32_t saturate(float v) {
    // Must come first: not-a-number fails both comparisons below, and casting it to an integer is
    // undefined.
    if (std::isnan(v)) return 0;
    // As a float this limit is 2147483648, the first value that no longer fits, so equality has to
    // saturate too.
    if (v >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// The first and last cell wholly in view along one axis.
std::pair<int32_t, int32_t> axis_cells(float origin, int32_t count) {
    const float cells = origin / 16.0f;
    const int64_t first = saturate(std::ceil(cells));
    // Summed in 64 bits because `first` may already sit at the 32-bit limit.
    int64_t last = first + count - 1;
    // An origin off the grid cuts a cell at both ends. Origin 24 with 20 cells covers 24 to 344:
    // first is 2, and last drops from 21 to 20, which ends at 336.
    if (cells != std::floor(cells)) --last;
    const auto clamp32 = [](int64_t v) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
    };
    return {clamp32(first), clamp32(last)};
}

}  // namespace

const core::BattleRoyaleState* royale_of(const GameState& game) {
    return std::get_if<core::BattleRoyaleState>(&game.mode_state);
}

// Downed players count as standing here; only death, a missing slot or the off-board x gives none.
// A position of (800, 320) becomes the point (50, -20).
std::optional<WorldPoint> standing_player(const GameState& game, uint64_t slot) {
    if (!valid(game, slot)) return std::nullopt;
    const core::PlayerState& p = game.players[slot];
    if (!p.alive || p.x == inputs::OFF_BOARD_X) return std::nullopt;
    return WorldPoint{static_cast<float>(p.x) / 16.0f, -static_cast<float>(p.y) / 16.0f};
}

// Steps 0 to 19 give 0, steps 20 to 39 give 1, and so on.
float bob(uint32_t steps) {
    return (steps / 20) % 2 == 1 ? 1.0f : 0.0f;
}

float mark_lift(const core::PlayerState& p) {
    return p.downed() ? DOWNED_MARK_LIFT : MARK_LIFT;
}

// Half of `BREATH_FULL` gives a width of 5 and the colour midway. The minimum of 1 keeps a sliver
// visible at zero breath.
Fill breath_fill(uint16_t breath) {
    const float f = static_cast<float>(breath) / static_cast<float>(BREATH_FULL);
    return {std::max(10.0f * f, 1.0f), mix({1.0f, 0.25f, 0.2f}, {0.45f, 0.85f, 1.0f}, f)};
}

// 900 ticks or more fill the bar; 450 give a width of 5.
Fill bleed_fill(uint16_t bleed_ticks) {
    const float f = std::min(1.0f, static_cast<float>(bleed_ticks) / 900.0f);
    return {std::max(10.0f * f, 1.0f), mix({0.85f, 0.12f, 0.12f}, {1.0f, 0.55f, 0.3f}, f)};
}

// 30 ticks give 2.5, and 120 or more the full 10.
float rescue_width(uint16_t rescue_ticks) {
    const float f = std::min(1.0f, static_cast<float>(rescue_ticks) / 120.0f);
    return std::max(10.0f * f, 1.0f);
}

bool breath_bars_on(const GameState& game) {
    return royale_of(game) != nullptr || inputs::has_escape_front(game);
}

bool breath_shown(const GameState& game, uint64_t slot, bool bars_on) {
    // `standing_player` has to stay ahead of the read of `breath`, as it also checks the slot's
    // range.
    return bars_on && standing_player(game, slot) && game.players[slot].breath < BREATH_FULL;
}

bool bleed_shown(const GameState& game, uint64_t slot) {
    return standing_player(game, slot) && game.players[slot].downed();
}

bool rescue_shown(const GameState& game, uint64_t slot) {
    // Requires the downed state as well, so rescue ticks alone never bring the bar up.
    return bleed_shown(game, slot) && game.players[slot].rescue_ticks > 0;
}

// The campaign counts too, but only when its mode state is the battle-royale one. The viewed
// player need not be alive, so marks stay for someone watching after death.
bool ally_shown(const GameState& game, uint64_t slot, uint64_t viewed) {
    const bool team_mode =
        (game.mode == core::Mode::BattleRoyale || game.mode == core::Mode::Campaign) &&
        game.rules.team_size >= 2;
    return royale_of(game) != nullptr && team_mode && standing_player(game, slot) &&
           valid(game, viewed) && viewed != slot &&
           game.players[slot].team == game.players[viewed].team;
}

LinearColor team_colour(uint8_t team) {
    const auto& c = inputs::TEAM_COLOURS[team % 8u];
    return LinearColor::srgb(c[0], c[1], c[2]);
}

// A seat takes precedence over any local players; offline, slot 0 stands for the device.
std::optional<uint64_t> local_player(const session::Match& match) {
    if (match.online) return match.online->seat;
    if (!match.local_players.empty()) return 0;
    return std::nullopt;
}

// Cells partly in view count, unlike in `visible_cells`. The comparisons are strict, so a cell
// that merely touches the edge does not: with x0 = 16, column 0 ends at 16 and is out.
bool cell_in_view(int32_t col, int32_t row, const ViewRect& view) {
    const float x = 16.0f * static_cast<float>(col), y = 16.0f * static_cast<float>(row);
    return x + 16.0f > view.x0 && y + 16.0f > view.y0 &&
           view.x0 + 16.0f * static_cast<float>(view.cols) > x &&
           view.y0 + 16.0f * static_cast<float>(view.rows) > y;
}

// Draws one dash per border cell, 8 long and 2 thick, centred on the cell's side and lying just
// inside the zone. A width or height below 1 skips the sides that run along it.
std::vector<Dash> zone_dashes(const core::ZoneRect& z, const ViewRect& view) {
    std::vector<Dash> out;
    const auto fx = [](int64_t v) { return static_cast<float>(v); };
    if (z.w >= 1)
        for (int64_t c = z.x; c <= int64_t{z.x} + z.w - 1; ++c) {
            const auto col = static_cast<int32_t>(c);
            // For column 5 and a top row of 3 the centre is (88, -49), so the dash spans y -48 to
            // -50, directly below the zone's top edge.
            if (cell_in_view(col, z.y, view))
                out.push_back({16.0f * fx(c) + 8.0f, -16.0f * fx(z.y) - 1.0f, 8.0f, 2.0f});
            if (cell_in_view(col, z.y + z.h - 1, view))
                out.push_back(
                    {16.0f * fx(c) + 8.0f, 1.0f - 16.0f * fx(int64_t{z.y} + z.h), 8.0f, 2.0f});
        }
    if (z.h >= 1)
        for (int64_t r = z.y; r <= int64_t{z.y} + z.h - 1; ++r) {
            const auto row = static_cast<int32_t>(r);
            if (cell_in_view(z.x, row, view))
                out.push_back({16.0f * fx(z.x) + 1.0f, -16.0f * fx(r) - 8.0f, 2.0f, 8.0f});
            if (cell_in_view(z.x + z.w - 1, row, view))
                out.push_back(
                    {16.0f * fx(int64_t{z.x} + z.w) - 1.0f, -16.0f * fx(r) - 8.0f, 2.0f, 8.0f});
        }
    return out;
}

std::vector<Dash> next_zone_dashes(const GameState& game, const ViewRect& view) {
    if (royale_of(game) == nullptr) return {};
    const std::optional<core::ZoneRect> next = core::next_zone_rect(game, game.tick);
    if (!next) return {};
    return zone_dashes(*next, view);
}

// Swings between 0.55 and 0.9; the absolute value makes it repeat about every 1.05 seconds.
float dash_alpha(float secs) {
    return 0.55f + 0.35f * std::abs(std::sin(3.0f * secs));
}

VisibleCells visible_cells(const ViewRect& view) {
    const auto [xmin, xmax] = axis_cells(view.x0, view.cols);
    const auto [ymin, ymax] = axis_cells(view.y0, view.rows);
    return {xmin, xmax, ymin, ymax};
}

std::optional<uint8_t> dynamite_heading(const core::Dynamite& d) {
    switch (d.kind) {
        case core::DynamiteKind::FlyUp:
        case core::DynamiteKind::FlyDown:
        case core::DynamiteKind::FlyLeft:
        case core::DynamiteKind::FlyRight:
            // The flying kinds' enum values serve as headings, so they must stay 0 up, 1 down, 2
            // left, 3 right, as `edge_arrows` and `heading_rotation` read them.
            return static_cast<uint8_t>(d.kind);
        case core::DynamiteKind::Sliding: {
            // Only the low byte holds the direction: 0x0102 gives 2, left. A value of 4 or more
            // yields no heading.
            const auto dir = static_cast<uint8_t>(d.variant & 0xff);
            return dir < 4 ? std::optional<uint8_t>(dir) : std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// An arrow needs dynamite heading inward from one to six cells beyond the edge, in a column or row
// wholly in view, with the viewed player's cell further along that direction. The player need not
// share its column or row.
std::vector<ArrowAt> edge_arrows(const GameState& game, uint64_t viewed, const ViewRect& view) {
    if (royale_of(game) == nullptr) return {};
    int64_t px = 0, py = 0;
    if (valid(game, viewed)) {
        px = core::cell_of(game.players[viewed].x);
        py = core::cell_of(game.players[viewed].y);
    }
    const VisibleCells v = visible_cells(view);
    std::vector<ArrowAt> out;
    for (const core::Dynamite& d : game.dynamite) {
        const std::optional<uint8_t> heading = dynamite_heading(d);
        if (!heading) continue;
        const int64_t cx = core::cell_of(d.x), cy = core::cell_of(d.y);
        const auto beyond = [](int64_t n) { return n >= 1 && n <= 6; };
        const bool along_x = v.xmin <= cx && cx <= v.xmax;
        const bool along_y = v.ymin <= cy && cy <= v.ymax;
        const auto c32 = static_cast<int32_t>(cx), r32 = static_cast<int32_t>(cy);
        switch (*heading) {
            case 0:
                // With ymax 12, dynamite in row 15 flying up is 3 beyond; a player in row 9 gets
                // an arrow at row 12 in the dynamite's column. Row 19 would be 7 beyond and gives
                // none.
                if (beyond(cy - v.ymax) && along_x && py < cy) out.push_back({c32, v.ymax, 0});
                break;
            case 1:
                if (beyond(v.ymin - cy) && along_x && py > cy) out.push_back({c32, v.ymin, 1});
                break;
            case 2:
                if (beyond(cx - v.xmax) && along_y && px < cx) out.push_back({v.xmax, r32, 2});
                break;
            default:
                if (beyond(v.xmin - cx) && along_y && px > cx) out.push_back({v.xmin, r32, 3});
                break;
        }
    }
    return out;
}

bool arrows_lit(uint32_t steps) {
    // Lit for steps 0 to 5, dark for 6 to 11, then again.
    return (steps / 6) % 2 == 0;
}

// The picture points toward +x, so heading 3 needs no turn. World y runs up, which makes up a
// positive quarter turn.
float heading_rotation(uint8_t heading) {
    constexpr float QUARTER = std::numbers::pi_v<float> / 2.0f;
    switch (heading) {
        case 0:
            return QUARTER;
        case 1:
            return -QUARTER;
        case 2:
            return 2.0f * QUARTER;
        default:
            return 0.0f;
    }
}

}  // namespace dunavrel_client::br_world
