// The minimap's rules: the fog of war, the panels' scales, the picture's colours and outlines,
// the noise pings and the markers and labels over the panels.
#include "client/src/match/minimap/logic.hpp"
#include "core/src/state/units.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <variant>

namespace dunavrel_client::minimap {

namespace core = dunavrel_core;
using core::GameState;

namespace {

using Rgb = std::array<uint8_t, 3>;

// Each cast keeps the low eight bits of the shifted value: 0x382E35 gives 56, 46, 53.
constexpr Rgb rgb(uint32_t hex) {
    return {static_cast<uint8_t>(hex >> 16), static_cast<uint8_t>(hex >> 8),
            static_cast<uint8_t>(hex)};
}

// A theme's edge, wall, object and floor colours.
struct ThemeColours {
    Rgb edge, wall, object, floor;
};
// Indexed by the theme byte from theme_at, so the order of the rows is part of the data and must
// follow the scenery's theme numbers.
constexpr std::array<ThemeColours, 9> THEMES = {{
    {rgb(0x382E35), rgb(0x4A4552), rgb(0x9B6660), rgb(0x5A463F)},  // paiol
    {rgb(0x322C50), rgb(0x484360), rgb(0x69749E), rgb(0x4E4179)},  // cristal
    {rgb(0x2F3239), rgb(0x444853), rgb(0xAC6440), rgb(0x494B4E)},  // britagem
    {rgb(0x3A2F2A), rgb(0x4B4749), rgb(0x926F4A), rgb(0x56483B)},  // escorada
    {rgb(0x343033), rgb(0x4A464C), rgb(0x7E726D), rgb(0x544844)},  // ramal
    {rgb(0x2C3146), rgb(0x41475E), rgb(0x85754E), rgb(0x474A5E)},  // gaiolas
    {rgb(0x372C41), rgb(0x543D66), rgb(0xA46742), rgb(0x584259)},  // termal
    {rgb(0x27353A), rgb(0x3B4C55), rgb(0x87744D), rgb(0x3C5155)},  // alagada
    {rgb(0x3C2C50), rgb(0x544268), rgb(0xA88650), rgb(0x4E3C64)},  // coracao
}};
// This and the other plain colours below stand in for cells without a known theme; FOG and GAS are
// also mixed into themed ones.
constexpr Rgb EDGE{48, 48, 62};
constexpr Rgb WALL{70, 70, 88};
constexpr Rgb FOG{22, 18, 28};
constexpr Rgb LIT{138, 124, 100};
constexpr Rgb FLOOR{92, 70, 56};
constexpr Rgb OBJECT{156, 108, 62};
constexpr Rgb GAS{150, 190, 40};
// Added to a theme's floor colour to brighten it inside a lit region.
constexpr std::array<Rgb, 3> LIT_LIFT{{{52, 48, 42}}};
// Unlike the colours above, the lines are packed as red, green, blue, alpha from the high byte
// down.
constexpr uint32_t ZONE_LINE = 0xF0F0ECFF;
constexpr uint32_t NEXT_ZONE_LINE = 0xFFDA5AFF;
constexpr uint32_t VIEW_LINE = 0xBEC8DCFF;

// Two fifths of `a` and three of `b`, per channel.
Rgb two_to_three(Rgb a, Rgb b) {
    // 13108 / 65536 is a hair over one fifth, so the multiplication and shift divide by five in
    // whole numbers, rounding down. For a floor red of 90 under a fog red of 22 the sum is 246 and
    // the result 49. The largest sum, 1275, gives 255 and still fits the byte.
    Rgb out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = static_cast<uint8_t>(((2u * a[i] + 3u * b[i]) * 13108u) >> 16);
    return out;
}

// A plain cast of NaN or of a value outside the integer's range is undefined, so those cases are
// settled first. The upper bound is written as 2147483647 but as a float it is 2147483648, hence
// the test includes equality.
int32_t saturate(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// The far edge is exclusive: x = 4 with w = 3 covers columns 4, 5 and 6, and a width of zero
// covers none. The sums are made in 64 bits so that a rectangle near the integer limit does not
// overflow.
bool inside(const core::ZoneRect& r, int64_t c, int64_t row) {
    return c >= r.x && c <= int64_t{r.x} + r.w - 1 && row >= r.y && row <= int64_t{r.y} + r.h - 1;
}

// The viewed player can be a number with no seat behind it, so this is checked before indexing the
// players.
bool valid(const GameState& game, uint64_t p) {
    return p < game.players.size();
}

std::array<int32_t, 2> cell_of_player(const core::PlayerState& p) {
    return {core::cell_of(p.x), core::cell_of(p.y)};
}

LinearColor srgb(const std::array<float, 3>& c, float alpha = 1.0f) {
    return LinearColor::srgb(c[0], c[1], c[2], alpha);
}

// The colour of one cell of the picture, before the gas tint.
Rgb cell_colour(const MiniMap& map, const GameState& game, const inputs::BrRegions& regions,
                std::span<const core::ZoneRect> lit, int32_t c, int32_t r) {
    // The first match wins: border, then wall, then what was seen. Border and walls therefore show
    // through the fog, which only dims the floor and holds back objects.
    const std::optional<uint8_t> theme = inputs::theme_at(regions, c, r);
    // A theme number past the table counts as no theme.
    const ThemeColours* t = theme && *theme < THEMES.size() ? &THEMES[*theme] : nullptr;
    if (r == 0 || c == 0 || r == game.height - 1 || c == game.width - 1)
        return t != nullptr ? t->edge : EDGE;
    // With a generated layout its own walls decide, whatever the cell holds now. Without one the
    // live cell is asked, and only while wall_drop is 0.
    const bool wall = regions.side > 0
                          ? inputs::is_layout_wall(regions, c, r)
                          : game.cell_at(c, r).kind() == core::CELL_WALL && game.wall_drop == 0;
    if (wall) return t != nullptr ? t->wall : WALL;
    const bool in_lit =
        std::ranges::any_of(lit, [&](const core::ZoneRect& z) { return inside(z, c, r); });
    const auto state = static_cast<CellSeen>(
        map.cells[static_cast<std::size_t>(c) +
                  static_cast<std::size_t>(r) * static_cast<std::size_t>(map.width)]);
    // The sum is made in int and capped at 224 before it is narrowed, so a bright floor cannot
    // wrap round to dark. The first theme's floor 90, 70, 63 becomes 142, 118, 105.
    const auto lit_colour = [&] {
        if (t == nullptr) return LIT;
        Rgb out{};
        for (std::size_t i = 0; i < 3; ++i)
            out[i] = static_cast<uint8_t>(std::min(224, t->floor[i] + LIT_LIFT[0][i]));
        return out;
    };
    switch (state) {
        case CellSeen::Unseen:
            // A lit region looks like open floor before anyone has been there; an object in it
            // appears only once its cell has been in view.
            if (in_lit) return lit_colour();
            return t != nullptr ? two_to_three(t->floor, FOG) : FOG;
        case CellSeen::Floor:
            if (in_lit) return lit_colour();
            return t != nullptr ? t->floor : FLOOR;
        case CellSeen::Object:
            return t != nullptr ? t->object : OBJECT;
        default:
            return t != nullptr ? t->wall : WALL;
    }
}

// The dead and the viewed player are never enemies. When nobody valid is viewed there is no team
// to compare with, and every living player counts as one.
bool is_enemy(const GameState& game, uint64_t i, uint64_t viewed) {
    if (!valid(game, i) || !game.players[i].alive || i == viewed) return false;
    return !valid(game, viewed) || game.players[i].team != game.players[viewed].team;
}

}  // namespace

// Null when the mode state holds another kind. The pointer leads into `game` and must not outlive
// that state.
const core::BattleRoyaleState* royale_of(const GameState& game) {
    return std::get_if<core::BattleRoyaleState>(&game.mode_state);
}

// A kind not listed falls to Object, so a new cell kind that should look like floor or wall has to
// be added here.
CellSeen seen_state(uint8_t kind) {
    switch (kind) {
        case 3:
        case 7:
        case 8:
            return CellSeen::Floor;
        case 4:
        case 9:
        case 11:
        case 12:
        case 14:
        case 15:
            return CellSeen::Solid;
        default:
            return CellSeen::Object;
    }
}

// Fits the longer side into 64 pixels: 15 cells give 4 and a panel of 60. Above 64 cells the
// division gives 0, so the scale stays at 1 and the panel grows past 64.
int32_t small_scale(int32_t width, int32_t height) {
    const int32_t side = std::max({width, height, 1});
    return std::max(1, 64 / side);
}

// Takes the view's size in pixels less a margin and fits the arena's longer side into the tighter
// direction. A view of 25 by 15 cells leaves 376 and 224; for 31 cells the scale is 224 / 31 = 7.
// A view smaller than the margins still gets 1.
int32_t large_scale(int32_t width, int32_t height, const ViewRect& view) {
    const float a = 16.0f * static_cast<float>(view.cols) - 24.0f;
    const float b = 16.0f * static_cast<float>(view.rows) - 16.0f;
    const float q = std::isnan(b) ? a : std::min(a, b);
    const int32_t side = std::max({width, height, 1});
    return std::max(1, saturate(q) / side);
}

// One sixteenth turns pixels into cells. The floor matters left of and above the arena: -8 gives
// cell -1, where truncation would give 0.
std::array<int32_t, 2> view_cell(const ViewRect& view) {
    return {saturate(std::floor(view.x0 * 0.0625f)), saturate(std::floor(view.y0 * 0.0625f))};
}

// Cells in view are overwritten with what they hold now, and the others keep what was last seen
// there. A crate destroyed out of sight thus stays on the map until the view returns to it.
void mark_visible_cells(MiniMap& map, const GameState& game, const ViewRect& view) {
    // A lower counter is a new match: it is left for the panel to see and rebuild.
    if (game.steps < map.match_step) return;
    // spawn_minimap_panel compares this step with the game's to recognise a new match.
    map.match_step = game.steps;
    const auto [x0, y0] = view_cell(view);
    const float right = view.x0 + 16.0f * static_cast<float>(view.cols);
    const float bottom = view.y0 + 16.0f * static_cast<float>(view.rows);
    const int64_t w = std::min(game.width, map.width), h = std::min(game.height, map.height);
    if (map.cells.size() < static_cast<std::size_t>(std::max<int64_t>(map.width, 0)) *
                               static_cast<std::size_t>(std::max<int64_t>(map.height, 0)))
        return;
    const int64_t r_first = std::max<int64_t>(y0, 0), c_first = std::max<int64_t>(x0, 0);
    // The range takes one cell more than the view's size, because a view that is not aligned to
    // the grid touches an extra one. With 10 columns from pixel 8 the right edge is 168 and column
    // 10, starting at 160, is partly visible; from pixel 0 the edge is 160 and the test below
    // drops it.
    const int64_t r_last = std::min<int64_t>(int64_t{y0} + view.rows, h - 1);
    const int64_t c_last = std::min<int64_t>(int64_t{x0} + view.cols, w - 1);
    for (int64_t r = r_first; r <= r_last; ++r)
        for (int64_t c = c_first; c <= c_last; ++c) {
            const float px = 16.0f * static_cast<float>(c), py = 16.0f * static_cast<float>(r);
            if (!(px + 16.0f > view.x0 && px < right && py + 16.0f > view.y0 && py < bottom))
                continue;
            const auto col = static_cast<int32_t>(c), row = static_cast<int32_t>(r);
            map.cells[static_cast<std::size_t>(c + r * map.width)] =
                static_cast<uint8_t>(seen_state(game.cell_at(col, row).kind()));
        }
}

// Walks the outline clockwise from the top left corner, one pixel a cell, and leaves the pixels
// untouched if the buffer is too short for the size.
void draw_minimap_rect(std::span<uint8_t> pixels, int32_t width, int32_t height,
                       const core::ZoneRect& rect, uint32_t rgba, bool dashed) {
    if (width <= 0 || height <= 0 ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    const std::array<uint8_t, 4> bytes{static_cast<uint8_t>(rgba >> 24),
                                       static_cast<uint8_t>(rgba >> 16),
                                       static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)};
    uint64_t step = 0;
    const auto visit = [&](int64_t c, int64_t r) {
        // Two cells on, two off. The counter runs on over all four sides and also counts cells
        // outside the picture, so clipping does not shift the dashes. Each corner is visited by
        // both of its sides and takes two steps.
        const bool on = !dashed || step % 4 < 2;
        ++step;
        if (!on || c < 0 || r < 0 || c >= width || r >= height) return;
        const std::size_t at = static_cast<std::size_t>(c + r * width) * 4;
        std::copy(bytes.begin(), bytes.end(), pixels.begin() + static_cast<std::ptrdiff_t>(at));
    };
    const int64_t x = rect.x, y = rect.y, x1 = x + rect.w - 1, y1 = y + rect.h - 1;
    for (int64_t c = x; c <= x1; ++c) visit(c, y);
    for (int64_t r = y; r <= y1; ++r) visit(x1, r);
    for (int64_t c = x1; c >= x; --c) visit(c, y1);
    for (int64_t r = y1; r >= y; --r) visit(x, r);
}

// Repaints every cell and then lays the lines over them. Where lines cross the later one wins: the
// zone, the next zone, the view.
void paint_picture(std::span<uint8_t> pixels, const MiniMap& map, const GameState& game,
                   const inputs::BrRegions& regions, const ViewRect& view) {
    const core::BattleRoyaleState* br = royale_of(game);
    if (br == nullptr || map.width <= 0 || map.height <= 0) return;
    const auto cells = static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
    if (pixels.size() < cells * 4 || map.cells.size() < cells) return;
    const core::ZoneRect zone = core::zone_rect_at(game, game.tick);
    for (int32_t r = 0; r < map.height; ++r)
        for (int32_t c = 0; c < map.width; ++c) {
            Rgb colour = cell_colour(map, game, regions, br->regions, c, r);
            // The tint comes after the cell's colour is chosen, so the gas shows over walls and
            // unseen cells too.
            if (!inside(zone, c, r)) colour = two_to_three(colour, GAS);
            const std::size_t at =
                (static_cast<std::size_t>(c) +
                 static_cast<std::size_t>(r) * static_cast<std::size_t>(map.width)) *
                4;
            pixels[at] = colour[0];
            pixels[at + 1] = colour[1];
            pixels[at + 2] = colour[2];
            pixels[at + 3] = CELL_ALPHA;
        }
    draw_minimap_rect(pixels, map.width, map.height, zone, ZONE_LINE, false);
    if (const auto next = core::next_zone_rect(game, game.tick))
        draw_minimap_rect(pixels, map.width, map.height, *next, NEXT_ZONE_LINE, true);
    const auto [vx, vy] = view_cell(view);
    draw_minimap_rect(pixels, map.width, map.height, {vx, vy, view.cols, view.rows}, VIEW_LINE,
                      true);
}

// Old pings are dropped before the viewed player is checked, so they run out even when nobody
// valid is viewed.
void record_noise(std::vector<NoisePing>& pings, const GameState& game, uint64_t viewed,
                  std::span<const core::GameEvent> events, float now) {
    std::erase_if(pings, [&](const NoisePing& p) { return now - p.time >= PING_LIFE; });
    if (!valid(game, viewed)) return;
    const auto [pc, pr] = cell_of_player(game.players[viewed]);
    for (const core::GameEvent& e : events) {
        if (e.kind != core::EventKind::Explosion) continue;
        // The larger of the two distances counts, so the hearing range is a square around the
        // player, not a circle.
        if (std::max(std::abs(int64_t{e.x} - pc), std::abs(int64_t{e.y} - pr)) > HEARING) continue;
        // Pings added earlier in this loop are compared too, so a chain of blasts in one frame
        // makes one ping. A merged blast does not renew the time: after a ping at 10.0, one beside
        // it at 10.3 is swallowed and one at 10.6 makes a new ping.
        const bool merged = std::ranges::any_of(pings, [&](const NoisePing& p) {
            return now - p.time < 0.5f && std::abs(int64_t{p.x} - e.x) <= 3 &&
                   std::abs(int64_t{p.y} - e.y) <= 3;
        });
        if (!merged) pings.push_back({e.x, e.y, now});
    }
}

LinearColor player_colour(const GameState& game, uint64_t player) {
    // Outside battle royale the colour goes by slot, and slots past the fourth share the last of
    // the four.
    if (game.mode != core::Mode::BattleRoyale)
        return srgb(inputs::TEAM_COLOURS[std::min<uint64_t>(player, 3)]);
    // Teams share a colour only from a team size of 2; otherwise the slot picks it, so slot 9 has
    // colour 1.
    const uint64_t t =
        valid(game, player) && game.rules.team_size >= 2 ? game.players[player].team : player;
    return srgb(inputs::TEAM_COLOURS[t % 8]);
}

// Positions are cells; marker_box turns them into pixels for a panel's scale. Pings come first in
// the list, then enemies, then teammates, and the viewed player last. Teammates have shape 1, by
// which label_places finds them.
std::vector<MinimapMarker> minimap_markers(const GameState& game, uint64_t viewed,
                                           std::span<const NoisePing> pings, float scale,
                                           float now) {
    const core::BattleRoyaleState* br = royale_of(game);
    if (br == nullptr) return {};
    std::vector<MinimapMarker> out;
    // Scale 1 gives 2, scale 2 gives 4, and from 3 on it stays at 6.
    const float m = std::clamp(2.0f * scale, 2.0f, 6.0f);
    for (const NoisePing& p : pings) {
        const float age = now - p.time;
        // The fill is fully transparent, so only the outline shows, growing as it fades. At scale
        // 2 a ping one second old has size 10 and alpha 0.5.
        out.push_back({0, 0, p.x, p.y, LinearColor{0.0f, 0.0f, 0.0f, 0.0f},
                       LinearColor::srgb(1.0f, 0.6f, 0.2f, 1.0f - age / 2.0f),
                       (m + 2.0f) + 2.0f * age * std::min(scale, 2.0f)});
    }
    const bool teams = game.rules.team_size >= 2 &&
                       (game.mode == core::Mode::BattleRoyale || game.mode == core::Mode::Campaign);
    const auto enemy_colour = [&](uint64_t i, float alpha) {
        LinearColor c = !teams ? LinearColor::srgb(1.0f, 0.25f, 0.2f)
                        : game.mode == core::Mode::BattleRoyale
                            ? player_colour(game, i)
                            : srgb(inputs::TEAM_COLOURS[std::min<uint64_t>(i, 3)]);
        c.a = alpha;
        return c;
    };
    // From the end of the last phase, or when there are no phases, enemies are shown where they
    // stand now. Before that only the radar's snapshot gives them away.
    const bool final_zone = br->zone_phases.empty() || game.tick >= br->zone_phases.back().end;
    if (final_zone) {
        for (uint64_t i = 0; i < game.players.size(); ++i)
            if (is_enemy(game, i, viewed)) {
                const auto [c, r] = cell_of_player(game.players[i]);
                out.push_back({0, i, c, r, enemy_colour(i, 1.0f), std::nullopt, m});
            }
    } else if (br->radar) {
        const uint32_t snap = br->radar->tick;
        // The marks fade evenly from the snapshot to the next phase event after it, or over 600
        // ticks if there is none: taken at 1000, they are at half strength at 1300. The lower
        // bounds below keep the fade from exceeding 1 and the divisor from being 0.
        const uint64_t end = core::next_phase_event_tick(game, snap).value_or(uint64_t{snap} + 600);
        const float fade =
            1.0f - static_cast<float>(std::max<int64_t>(int64_t{game.tick} - snap, 0)) /
                       static_cast<float>(std::max<int64_t>(static_cast<int64_t>(end) - snap, 1));
        if (fade > 0.0f)
            for (const core::RadarMark& mark : br->radar->marks)
                if (is_enemy(game, mark.slot, viewed))
                    out.push_back({0, mark.slot, mark.col, mark.row, enemy_colour(mark.slot, fade),
                                   std::nullopt, m});
    }
    if (valid(game, viewed)) {
        const core::PlayerState& v = game.players[viewed];
        // Flips every 15 steps and follows the step counter, so the blinking stops when the steps
        // do.
        const bool blink_even = (game.steps / 15) % 2 == 0;
        for (uint64_t i = 0; i < game.players.size(); ++i) {
            const core::PlayerState& p = game.players[i];
            if (i == viewed || !p.alive || p.team != v.team) continue;
            const auto [c, r] = cell_of_player(p);
            const LinearColor fill = p.downed() && blink_even ? LinearColor::srgb(1.0f, 0.3f, 0.25f)
                                                              : player_colour(game, i);
            out.push_back(
                {1, i, c, r, fill, LinearColor::srgb(0.05f, 0.03f, 0.08f, 0.95f), m + 2.0f});
        }
        // A dead viewed player has no marker, while living teammates above are still listed.
        if (v.alive) {
            const auto [c, r] = cell_of_player(v);
            out.push_back({0, viewed, c, r,
                           blink_even ? LinearColor::white() : LinearColor::srgb(1.0f, 0.85f, 0.3f),
                           LinearColor::black(), m + 3.0f});
        }
    }
    return out;
}

// Centred on the middle of the cell, then rounded to whole pixels. Column 10 at scale 4 has its
// centre at 42; a marker of size 9 starts at 37.5, rounded to 38.
MarkerBox marker_box(const MinimapMarker& m, float scale) {
    const float cx = (static_cast<float>(m.x) + 0.5f) * scale;
    const float cy = (static_cast<float>(m.y) + 0.5f) * scale;
    return {std::round(cx - m.size / 2.0f), std::round(cy - m.size / 2.0f), std::round(m.size)};
}

std::vector<LabelAt> label_places(std::span<const MinimapMarker> markers, float scale) {
    std::vector<LabelAt> out;
    for (const MinimapMarker& m : markers) {
        if (m.shape != 1) continue;
        // To the right of the marker and level with it: column 10 at scale 4 with size 8 puts the
        // label at 42 + 6 + 2 = 50.
        LabelAt l{m.player, (static_cast<float>(m.x) + 0.5f) * scale + 0.75f * m.size + 2.0f,
                  (static_cast<float>(m.y) + 0.5f) * scale - 5.0f};
        // Reads the label by reference, so each pass of the loop below tests the moved position.
        // Labels only move down, by exactly the height tested here, so two teammates in one cell
        // get labels 8 pixels apart and the earlier one keeps its place.
        const auto overlaps = [&] {
            return std::ranges::any_of(out, [&](const LabelAt& b) {
                return std::abs(b.x - l.x) < 28.0f && std::abs(b.y - l.y) < 8.0f;
            });
        };
        while (overlaps()) l.y += 8.0f;
        out.push_back(l);
    }
    return out;
}

}  // namespace dunavrel_client::minimap
