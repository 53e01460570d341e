// What Drusa tells the rest of the game: the cells it warns of, the danger they mean for the
// bots, and its back edge while it stands exposed.
#include <algorithm>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/drusa/drusa.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core {
namespace {

// How long after its warning each strike stays deadly, in ticks.
constexpr int32_t CLAW_TAIL = 16;
constexpr int32_t CRYSTAL_TAIL = 12;
// Stands in for the first spin timing when drusa_spin_timings has none for the stage.
constexpr int32_t REPORTED_DEFAULT_SPIN = 120;

// Gives an empty strip when the boss's cycle holds no Garra move, so a caller that only loops over
// the cells then adds nothing.
std::vector<CellXY> claw_strip(const GameState& game, const BossState& boss, const BossDef& def) {
    const auto* claw = first_cycle_move<file::Garra>(boss, def);
    if (!claw) return {};
    return drusa_claw_cells(game, boss, claw->largura, claw->alcance);
}

// Standing exposed with its back edge still: when the bots are sent at it.
bool open_to_bots(const BossState& boss) {
    const BossPhaseTag t = boss.phase.tag;
    const bool window =
        t == BossPhaseTag::Garra || t == BossPhaseTag::Golpe || t == BossPhaseTag::Janela;
    return window && boss.invulnerable == 0 && !boss.hidden && boss.aux_a == 0;
}

}  // namespace

std::optional<WarningCells> drusa_warning_cells(const GameState& game, const BossState& boss) {
    const BossDef* def = level_boss_def(game);
    if (!def) return std::nullopt;
    const BossPhase& p = boss.phase;
    switch (p.tag) {
        case BossPhaseTag::Garra: {
            // Checked here as well as in claw_strip, so that a cycle without the move gives no
            // warning at all instead of a warning with no cells.
            if (!first_cycle_move<file::Garra>(boss, *def)) return std::nullopt;
            return WarningCells{claw_strip(game, boss, *def), p.ticks, p.total};
        }
        case BossPhaseTag::Cristais:
            return WarningCells{boss.cells, p.ticks, p.total};
        case BossPhaseTag::Giro:
            return WarningCells{drusa_ring_cells(game, boss), p.ticks, p.total};
        case BossPhaseTag::Gira:
            // The strike is already running, so the ticks left serve as the total too: with 40
            // ticks left this reads 40 of 40, and a tick later 39 of 39.
            return WarningCells{drusa_ring_cells(game, boss), p.ticks, p.ticks};
        default:
            return std::nullopt;
    }
}

void drusa_danger_cells(const GameState& game, const BossState& boss,
                        std::vector<DangerWindow>& out) {
    const BossDef* def = level_boss_def(game);
    if (!def) return;
    const int32_t t = boss.phase.ticks;
    // Appends one window per cell and leaves what out already holds. first and last are counted in
    // ticks from now.
    const auto add = [&](const std::vector<CellXY>& cells, int32_t first, int32_t last) {
        for (const CellXY c : cells) out.push_back({c.x, c.y, first, last});
    };
    switch (boss.phase.tag) {
        case BossPhaseTag::Garra:
            // The strike comes when the warning runs out: with 10 ticks left the strip is deadly
            // from 10 to 26.
            add(claw_strip(game, boss, *def), t, t + CLAW_TAIL);
            return;
        case BossPhaseTag::Golpe:
            // The claw is already down, so its window opens at once and closes with the phase.
            add(claw_strip(game, boss, *def), 0, t);
            return;
        case BossPhaseTag::Cristais:
            add(boss.cells, t, t + CRYSTAL_TAIL);
            return;
        case BossPhaseTag::Giro: {
            // The first timing is added to the warning's remaining ticks to close the window.
            // Without timings and with 20 ticks left, the ring is marked from 20 to 140.
            const auto timings = drusa_spin_timings(*def, stage_for_health(boss, *def));
            add(drusa_ring_cells(game, boss), t,
                t + (timings ? timings->first : REPORTED_DEFAULT_SPIN));
            return;
        }
        case BossPhaseTag::Gira:
            add(drusa_ring_cells(game, boss), 0, t);
            return;
        default:
            return;
    }
}

void drusa_attack_cells(const BossState& boss, std::vector<CellXY>& out) {
    if (!open_to_bots(boss)) return;
    const std::vector<CellXY> back = boss_back_cells(boss);
    out.insert(out.end(), back.begin(), back.end());
}

int32_t drusa_attack_bonus(const BossState& boss, std::span<const CellXY> bomb_cells) {
    if (!open_to_bots(boss)) return 0;
    const std::vector<CellXY> back = boss_back_cells(boss);
    // One bomb cell on the back edge is enough. The bonus is flat, so covering more of the edge
    // earns no more.
    const bool on_back = std::ranges::any_of(
        bomb_cells, [&](CellXY c) { return std::ranges::find(back, c) != back.end(); });
    return on_back ? DRUSA_BACK_BONUS : 0;
}

}  // namespace dunavrel_core
