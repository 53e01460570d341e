/*
 * Turns character drawings into matches that are already in play, and gives tests small tools to
 * add sticks, step and inspect the result. Both `playing_on` overloads go through one template,
 * which starts an ordinary match, runs out its countdown and only then swaps in the drawn grid.
 * Cells and flames are parallel row-by-row lists indexed by x + y * width, so they must be
 * replaced together with the width and height. After that a test usually alternates `step_events`
 * with checks on the returned events or on `flame_at`.
 */
#include "core/tests/support/tick_builders.hpp"
#include "core/src/state/units.hpp"

#include <utility>

namespace dunavrel_core::testing {

namespace {

// A template so that rows may be string views or strings; each is read as a string_view.
template <class Rows>
GameState playing_on_rows(const Rows& rows, TestMatch m) {
    GameState g = make_match(m);
    finish_countdown(g);
    // Drops what the start and the countdown reported, so a test sees just the events of its own
    // steps.
    g.events.clear();
    g.height = static_cast<int32_t>(rows.size());
    // The first row sets the width, so there must be at least one row and all rows must be equally
    // long; otherwise the later cells land at the wrong index.
    g.width = static_cast<int32_t>(std::string_view(*rows.begin()).size());
    g.cells.clear();
    int32_t y = 0;
    for (const std::string_view row : rows) {
        for (int32_t x = 0; x < static_cast<int32_t>(row.size()); ++x) {
            const char c = row[static_cast<size_t>(x)];
            g.cells.push_back(drawn_cell(c));
            // A digit without a matching player is plain floor: '3' in a two-player match moves
            // nobody. If a digit is drawn twice, the later cell wins.
            if (c >= '0' && c <= '9' && static_cast<size_t>(c - '0') < g.players.size()) {
                PlayerState& p = g.players[static_cast<size_t>(c - '0')];
                p.x = cell_centre(x);
                p.y = cell_centre(y);
            }
        }
        ++y;
    }
    // Sized from the finished cell list, giving one blank flame per cell.
    g.flames.assign(g.cells.size(), Flame{});
    g.dynamite.clear();
    return g;
}

}  // namespace

// Any character not listed becomes floor, digits and '.' included, so a mistyped one passes
// silently.
Cell drawn_cell(char c) {
    switch (c) {
        case '#':
            return Cell::wall();
        case 'b':
            return Cell::empty_crate();
        case 'B':
            return Cell::crate_with_item(ItemKind::BombUp);
        case 'i':
            return Cell::item(ItemKind::BombUp);
        case 'k':
            return Cell::item(ItemKind::Key);
        case 's':
            return Cell::item(ItemKind::Sample);
        case 'g':
            return Cell::gold(1);
        case 'o':
            return Cell::barrel();
        case '/':
            return Cell::crystal(CrystalSlant::Rising);
        case '\\':
            return Cell::crystal(CrystalSlant::Falling);
        case 'L':
            return Cell::lever();
        case 'S':
            return Cell::switch_cell(0);
        case 'P':
            return Cell::prop();
        case 'C':
            return Cell::cart();
        case 'D':
            return Cell::door();
        default:
            return Cell::floor();
    }
}

GameState playing_on(std::initializer_list<std::string_view> rows, TestMatch m) {
    return playing_on_rows(rows, m);
}
GameState playing_on(const std::vector<std::string>& rows, TestMatch m) {
    return playing_on_rows(rows, m);
}

int32_t add_stick(GameState& g, int32_t x, int32_t y, uint8_t owner, uint8_t power, uint16_t fuse) {
    Dynamite d;
    d.kind = DynamiteKind::AtRest;
    // Takes the id from the match's own counter and advances it, so sticks added later get fresh
    // ids.
    d.id = static_cast<int32_t>(g.next_dynamite_id++);
    d.x = cell_centre(x);
    d.y = cell_centre(y);
    d.fuse = fuse;
    d.owner = owner;
    d.power = power;
    g.dynamite.push_back(d);
    return d.id;
}

std::vector<GameEvent> step_events(GameState& g) {
    step_match(g);
    std::vector<GameEvent> out = std::move(g.events);
    // A moved-from vector has unspecified contents, so it is cleared explicitly before the next
    // step.
    g.events.clear();
    return out;
}

int count_events(const std::vector<GameEvent>& events, EventKind kind) {
    int n = 0;
    for (const GameEvent& e : events) n += e.kind == kind ? 1 : 0;
    return n;
}

// On a 15-wide grid, (3, 2) reads index 33. The coordinates aren't range-checked.
Flame flame_at(const GameState& g, int32_t x, int32_t y) {
    return g.flames[static_cast<size_t>(x + y * g.width)];
}

}  // namespace dunavrel_core::testing
