// Switches, door links, doors and the alternative exit under a door.
#include "core/src/campaign/switches_doors.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "core/src/campaign/level.hpp"
#include "core/src/modes/paint.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {
namespace {

// Lights switches, ties each one to a door at its first lighting, and runs the countdowns that put
// switches out and open doors. light_switch changes the cell in any mode, but records and links
// live in LevelState, so the rest happens only on a level. The step function handles the switches
// before the links, so the events of switches going out come before those of doors. Links refer to
// doors by cell coordinates.
constexpr uint16_t RETURN_SECS_CAP = 1093;  // from this many seconds on, 65535 ticks

uint16_t return_ticks_of(const GameState& game) {
    const CampaignLevel* def = game_level_def(game);
    if (!def) return 0;
    const auto* obj = std::get_if<ObjInterruptores>(&def->objective);
    if (!obj) return 0;
    // The cap keeps the product below within 16 bits; it depends on TICKS_PER_SECOND and must
    // change with it.
    if (obj->segundos >= RETURN_SECS_CAP) return std::numeric_limits<uint16_t>::max();
    return static_cast<uint16_t>(obj->segundos * TICKS_PER_SECOND);
}

// A door that already has a link is skipped, so two pending links never share a door. With no free
// door left nothing is added, and the switch does not try again, because its `ever_lit` is already
// set.
void link_to_door(GameState& game, LevelState& level, int32_t sx, int32_t sy) {
    std::optional<CellXY> best;
    int32_t best_d = std::numeric_limits<int32_t>::max();
    // Row-major with a strict comparison: the upper, then the left door wins a tie.
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            if (game.cell_at(x, y).kind() != CELL_DOOR) continue;
            const bool linked = std::ranges::any_of(level.door_links, [&](const DoorLink& l) {
                return l.door_x == x && l.door_y == y;
            });
            if (linked) continue;
            const int32_t d = manhattan(CellXY{x, y}, CellXY{sx, sy});
            if (d < best_d) {
                best_d = d;
                best = CellXY{x, y};
            }
        }
    }
    if (!best) return;
    // The wait grows with distance: a door 4 cells away gets 3 * 4 + 10 = 22 ticks, one 12 cells
    // away would get 46 and is held to 45.
    const auto delay = static_cast<uint16_t>(std::min<int32_t>(3 * best_d + 10, DOOR_DELAY_MAX));
    level.door_links.push_back({best->x, best->y, sx, sy, delay, 0});
}

}  // namespace

void light_switch(GameState& game, int32_t x, int32_t y) {
    const uint16_t return_time = return_ticks_of(game);
    bool was_lit = false;
    if (game.in_grid(x, y)) {
        Cell& c = game.cells[cell_index(x, y, game.width)];
        // The old state must be read before the write. The comparison looks at the low 16 bits
        // only, while the write replaces the whole value and so clears any higher bits.
        was_lit = (c.bits & 0xFFFFu) == SWITCH_LIT_BITS;
        c.bits = SWITCH_LIT_BITS;
    }
    auto* level = std::get_if<LevelState>(&game.mode_state);
    SwitchRecord* record = nullptr;
    if (level) {
        const auto it = std::ranges::find_if(
            level->switches, [&](const SwitchRecord& s) { return s.x == x && s.y == y; });
        if (it != level->switches.end()) record = &*it;
    }
    if (!record) {
        if (!was_lit) game.events.push_back(GameEvent::switch_hit(x, y, true));
        return;
    }
    // A flame on a switch that is still lit restarts its countdown, but gives no flash and no
    // event.
    if (record->returns != 0) record->return_ticks = return_time;
    if (!was_lit) {
        record->flash = SWITCH_FLASH_TICKS;
        game.events.push_back(GameEvent::switch_hit(x, y, true));
    }
    const bool ever = record->ever_lit != 0;
    record->ever_lit = 1;
    // A returning switch that went out and is lit again does not claim a second door.
    if (!ever) link_to_door(game, *level, x, y);
}

void switches_and_doors_step(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    const auto down = [](uint16_t& v) {
        if (v > 0) --v;
    };
    // With the exit open the counters still run down, but reaching 0 no longer puts a switch out.
    if (level->exit_open == 1) {
        for (SwitchRecord& s : level->switches) {
            down(s.flash);
            down(s.return_ticks);
        }
    } else {
        std::vector<CellXY> out;
        for (SwitchRecord& s : level->switches) {
            down(s.flash);
            // Here 0 means no countdown is running, so such a switch stays lit; only the step from
            // 1 to 0 puts one out.
            if (s.return_ticks == 0) continue;
            --s.return_ticks;
            if (s.return_ticks == 0) {
                out.push_back({s.x, s.y});
                s.flash = SWITCH_FLASH_TICKS;
            }
        }
        for (const CellXY& c : out) {
            if (game.in_grid(c.x, c.y)) {
                game.cells[cell_index(c.x, c.y, game.width)] = Cell::switch_cell(0);
            }
            game.events.push_back(GameEvent::switch_hit(c.x, c.y, false));
        }
    }

    std::vector<CellXY> powered;
    std::vector<CellXY> opened;
    std::vector<DoorLink> kept;
    kept.reserve(level->door_links.size());
    for (DoorLink l : level->door_links) {
        l.elapsed = saturating_inc(l.elapsed);
        // The equality announces power just once. With a delay of 22, power comes on the 22nd step
        // and the door opens on the 52nd, 30 steps later.
        if (l.elapsed == l.delay) powered.push_back({l.door_x, l.door_y});
        if (l.elapsed >= l.delay + DOOR_OPEN_AFTER_POWER) {
            opened.push_back({l.door_x, l.door_y});
        } else {
            kept.push_back(l);
        }
    }
    level->door_links = std::move(kept);
    for (const CellXY& d : powered) {
        game.events.push_back(GameEvent::at(EventKind::DoorPowered, d.x, d.y));
    }
    for (const CellXY& d : opened) {
        // The floor is written before cell_cleared runs, so that anything the call puts on the
        // cell is not overwritten.
        if (game.in_grid(d.x, d.y)) game.cells[cell_index(d.x, d.y, game.width)] = Cell::floor();
        game.events.push_back(GameEvent::at(EventKind::DoorOpened, d.x, d.y));
        // The same reveal as a crate cleared over the alternative exit.
        cell_cleared(game, d.x, d.y);
    }
}

}  // namespace dunavrel_core
