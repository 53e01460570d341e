// The threat-map printer of the golden dumps.
#include "core/tests/support/threat_text.hpp"

#include <sstream>
#include <string>

namespace dunavrel_core::testing {

namespace {

// The two sentinel values are printed as words, so a dump doesn't show them as if they were
// ordinary ticks.
void put_until(std::ostringstream& out, uint32_t until) {
    if (until == THREAT_FOR_GOOD) {
        out << "good";
    } else if (until == THREAT_NONE) {
        out << "unset";
    } else {
        out << until;
    }
}

}  // namespace

// Walks the window twice, row by row from its top left corner: once for the picture, once for the
// list. Coordinates in the list are the arena's, not offsets into the window.
std::string threat_map_text(const GameState& game, const ThreatMap& map) {
    const ThreatWindow& w = map.window;
    std::ostringstream out;
    out << "window " << w.x << ' ' << w.y << ' ' << w.w << ' ' << w.h << '\n';
    for (int32_t y = w.y; y < w.y + w.h; ++y) {
        for (int32_t x = w.x; x < w.x + w.w; ++x) {
            const size_t i = *map.index_of({x, y});
            char c = '.';
            // The first match wins, so one character can hide other facts. A barred cell deadly
            // from 0 is drawn 'x', and a wall under threat shows '!' or '*' instead of '#'. The
            // list below still gives both the danger and the bar.
            if (map.blocked[i] != 0) {
                c = 'x';
            } else if (map.danger_from[i] == 0) {
                c = '!';
            } else if (map.danger_from[i] != THREAT_NONE) {
                c = '*';
            } else if (game.cell_at(x, y).kind() == CELL_WALL) {
                c = '#';
            }
            out << c;
        }
        out << '\n';
    }
    for (int32_t y = w.y; y < w.y + w.h; ++y) {
        for (int32_t x = w.x; x < w.x + w.w; ++x) {
            const size_t i = *map.index_of({x, y});
            const bool threat = map.danger_from[i] != THREAT_NONE;
            // Cells with neither danger nor a bar are left out. One at (3, 4) that is deadly from
            // 0 until 12 and also barred gives "3,4 0-12 barred".
            if (!threat && map.blocked[i] == 0) continue;
            out << x << ',' << y;
            if (threat) {
                out << ' ' << map.danger_from[i] << '-';
                put_until(out, map.danger_until[i]);
            }
            if (map.blocked[i] != 0) out << " barred";
            out << '\n';
        }
    }
    return out.str();
}

// Returns early on THREAT_NONE, before the index is dereferenced, so the end of the window is read
// only for a cell that has a start.
std::string threat_window_text(const ThreatMap& map, CellXY c) {
    const uint32_t from = danger_from_at(map, c);
    if (from == THREAT_NONE) return "none";
    const uint32_t until = map.danger_until[*map.index_of(c)];
    return std::to_string(from) + "-" +
           (until == THREAT_FOR_GOOD ? std::string("good") : std::to_string(until));
}

}  // namespace dunavrel_core::testing
