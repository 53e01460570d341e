// What Estopim tells the rest of the game: the blasts it telegraphs, the danger they mean for
// the bots, where to aim at it, and the barrels worth setting off beside it.
#include <algorithm>

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/estopim/estopim.hpp"
#include "core/src/campaign/chefes/estopim/searches.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Bots treat a warned cell as deadly this long after its blast comes.
constexpr int32_t DANGER_TAIL_TICKS = 32;
// The barrel powers: a barrel's own blast, and the reach at which a walking boss is still hit.
constexpr uint8_t FUSE_BARREL_POWER = 3;
constexpr uint8_t WALKING_REACH = 2;

// True when a blast of this power from the first cell covers the other, on the map as it stands
// now.
bool reaches(const GameState& game, CellXY from, uint8_t power, CellXY c) {
    const std::vector<CellXY> cells = blast_cells(game, from.x, from.y, power, false).cells;
    return std::ranges::find(cells, c) != cells.end();
}

}  // namespace

std::optional<WarningCells> estopim_warning_cells(const GameState& game, const BossState& boss) {
    const BossDef* def = level_boss_def(game);
    if (!def) return std::nullopt;
    const EstopimMoves moves = estopim_moves(boss, *def);
    const BossPhase& p = boss.phase;
    // During the stand-still the warning covers both the wait and the fuse to come. With a fuse of
    // 100 it starts at 124 of 124, and with 10 ticks of standing left it shows 110.
    if (p.tag == BossPhaseTag::Planta && moves.plant) {
        const file::Plantar& plant = *moves.plant;
        WarningCells w;
        w.cells = blast_cells(game, cell_of(boss.x), cell_of(boss.y), plant.fogo, false).cells;
        w.ticks = static_cast<uint16_t>(p.ticks + plant.vesko);
        w.total = static_cast<uint16_t>(plant.vesko + ESTOPIM_PLANT_TICKS);
        return w;
    }
    if (p.tag == BossPhaseTag::Sumido && moves.vanish) {
        const file::Sumir& vanish = *moves.vanish;
        // Until the ticks left come down to the warning's length, nothing is told of the return.
        if (p.ticks > vanish.aviso) return std::nullopt;
        auto cells = return_blast_cells(game, boss, vanish.fogo);
        if (!cells) return std::nullopt;
        // The fuse starts only when the boss is back, so it is added to both numbers. With a
        // warning of 60 and a fuse of 90, it goes from 150 of 150 down to 91 on the last hidden
        // tick.
        return WarningCells{std::move(*cells), static_cast<uint16_t>(p.ticks + vanish.vesko),
                            static_cast<uint16_t>(vanish.aviso + vanish.vesko)};
    }
    return std::nullopt;
}

void estopim_danger_cells(const GameState& game, const BossState& boss,
                          std::vector<DangerWindow>& out) {
    // Built from the same warning the players get, so bots know neither more cells nor an earlier
    // moment. Once the stick is laid, this adds nothing more for it.
    const auto w = estopim_warning_cells(game, boss);
    if (!w) return;
    // A warning with 110 ticks left marks its cells as deadly from 110 to 142.
    for (const CellXY c : w->cells)
        out.push_back({c.x, c.y, w->ticks, w->ticks + DANGER_TAIL_TICKS});
}

void estopim_attack_cells(const BossState& boss, std::vector<CellXY>& out) {
    if (boss.hidden || boss.invulnerable != 0 || boss.phase.tag == BossPhaseTag::Tonto) return;
    out.push_back({cell_of(boss.x), cell_of(boss.y)});
}

int32_t estopim_attack_bonus(const GameState& game, const BossState& boss,
                             std::span<const CellXY> bomb_cells) {
    const BossPhaseTag tag = boss.phase.tag;
    // The bonus is for setting off a barrel beside the boss, so nothing is given while it is
    // hidden, invulnerable, dizzy or in any other phase than the three tested next.
    if (boss.hidden || boss.invulnerable != 0) return 0;
    if (tag != BossPhaseTag::Anda && tag != BossPhaseTag::Planta && tag != BossPhaseTag::Ri) {
        return 0;
    }
    const CellXY s{cell_of(boss.x), cell_of(boss.y)};
    // A stick that already reaches the boss directly earns nothing here; the bonus is only for a
    // hit that needs the barrel.
    if (std::ranges::find(bomb_cells, s) != bomb_cells.end()) return 0;
    std::vector<CellXY> barrels;
    for (const CellXY c : bomb_cells) {
        if (game.in_grid(c.x, c.y) && game.cell_at(c.x, c.y).kind() == CELL_BARREL) {
            barrels.push_back(c);
        }
    }
    // Only barrels inside the stick's own blast count, and at least one of them must reach the
    // boss at full barrel power.
    const bool chain = std::ranges::any_of(
        barrels, [&](CellXY b) { return reaches(game, b, FUSE_BARREL_POWER, s); });
    if (!chain) return 0;
    // A boss counts as standing while it plants, laughs, or waits out its idle pause on a cell
    // centre.
    const bool standing = tag == BossPhaseTag::Planta || tag == BossPhaseTag::Ri ||
                          (on_centre_line(boss.x) && on_centre_line(boss.y) && boss.aux_e > 0);
    // A walking boss may have moved on before the barrel blows, so the shorter reach must cover it
    // too. A barrel that reaches it only at power 3 scores 260 against a standing boss and 0
    // against a walking one.
    const bool near = standing || std::ranges::any_of(barrels, [&](CellXY b) {
                          return reaches(game, b, WALKING_REACH, s);
                      });
    return near ? ESTOPIM_CHAIN_BONUS : 0;
}

}  // namespace dunavrel_core
