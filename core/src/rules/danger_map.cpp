// The danger map: resting, sliding and belt-carried sticks, with chain reactions.
#include "core/src/rules/danger_map.hpp"

#include <algorithm>

#include "core/src/rules/blasts.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

struct Pending {
    CellXY cell;
    uint16_t time = 0;
    std::vector<CellXY> blast;
};

bool on_the_ground(DynamiteKind kind) {
    return kind == DynamiteKind::AtRest || kind == DynamiteKind::Sliding ||
           kind == DynamiteKind::OnBelt;
}

}  // namespace

std::vector<uint16_t> danger_map(const GameState& game) {
    std::vector<uint16_t> out(game.cells.size(), DANGER_NONE);
    std::vector<Pending> sticks;
    sticks.reserve(game.dynamite.size());
    for (const Dynamite& d : game.dynamite) {
        if (!on_the_ground(d.kind)) continue;
        Pending p;
        p.cell = {cell_of(d.x), cell_of(d.y)};
        p.time = d.remote != 0 ? DANGER_REMOTE : d.fuse;
        p.blast = blast_cells(game, p.cell.x, p.cell.y, d.power, d.pierce != 0).cells;
        sticks.push_back(std::move(p));
    }
    if (sticks.empty()) return out;

    // Lowering is visible within the pass, and passes repeat until nothing lowers, so a
    // chain settles to its earliest time whatever the list order.
    bool lowered = true;
    while (lowered) {
        lowered = false;
        for (size_t g = 0; g < sticks.size(); ++g) {
            for (size_t j = 0; j < sticks.size(); ++j) {
                if (j == g || sticks[j].time <= sticks[g].time) continue;
                if (std::ranges::find(sticks[g].blast, sticks[j].cell) == sticks[g].blast.end())
                    continue;
                sticks[j].time = sticks[g].time;
                lowered = true;
            }
        }
    }

    for (const Pending& p : sticks) {
        for (const CellXY c : p.blast) {
            if (!game.in_grid(c.x, c.y)) continue;
            uint16_t& v = out[cell_index(c.x, c.y, game.width)];
            v = std::min(v, p.time);
        }
    }
    return out;
}

}  // namespace dunavrel_core
