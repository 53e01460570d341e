// What the king answers the hit pipeline, the prop rebuilds, the warnings and the bots.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/chefes/cupim_rei/cupim_rei.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Bots go for the body only while this much of a crushed or eating phase is left.
constexpr uint16_t ATTACK_TICKS_LEFT = 165;
// The body and prop bonuses come from separate branches of cupim_rei_bot_attack_bonus, so one call
// returns one of them or 0, never their sum.
constexpr int32_t BODY_BONUS = 240;
constexpr int32_t PROP_BONUS = 260;
// How far ahead the bots guess where the king comes up.
constexpr uint32_t FORESIGHT_TICKS = 150;

// Both conditions count: a king in Esmagado or Come that is still flagged hidden is not open.
bool open_above_ground(const BossState& boss) {
    const BossPhaseTag tag = boss.phase.tag;
    return !boss.hidden && (tag == BossPhaseTag::Esmagado || tag == BossPhaseTag::Come);
}

// Stricter than being open, because a bomb needs time to pay off: with 166 ticks left the body is
// a target, with 165 it no longer is.
bool attackable(const BossState& boss) {
    return open_above_ground(boss) && boss.phase.ticks > ATTACK_TICKS_LEFT;
}

// Where the king's prediction digs to: its meal's centre, else the nearest standing player,
// else where it is.
std::pair<int32_t, int32_t> predicted_goal(const GameState& game, const BossState& boss) {
    // A meal without a point falls through to the player search, so the optional is never read
    // while empty.
    if (king_meal(boss) == KING_MEAL && boss.point) {
        return {cell_centre(boss.point->x), cell_centre(boss.point->y)};
    }
    const PlayerState* best = nullptr;
    int64_t best_d = 0;
    for (const PlayerState& p : game.players) {
        if (!p.standing()) continue;
        // Widened to 64 bits before subtracting, so the differences and their sum cannot overflow
        // 32 bits.
        const int64_t d = std::abs(static_cast<int64_t>(p.x) - boss.x) +
                          std::abs(static_cast<int64_t>(p.y) - boss.y);
        // The strict comparison keeps the first player in list order when two are equally far.
        if (!best || d < best_d) {
            best = &p;
            best_d = d;
        }
    }
    if (best) return {best->x, best->y};
    return {boss.x, boss.y};
}

}  // namespace

bool cupim_rei_weak_spot_at(const BossState& boss, int32_t col, int32_t row) {
    return open_above_ground(boss) && boss_body_covers(boss, col, row);
}

bool cupim_rei_hit_test(const BossState& boss, int32_t col, int32_t row, HitKind kind) {
    // Other kinds of hit need the open body at that cell. A located hit ignores col, row and the
    // hidden flag and goes by phase alone, so it is refused in Esmagado, where the body itself can
    // be hit.
    if (kind != HIT_LOCATED) return cupim_rei_weak_spot_at(boss, col, row);
    const BossPhaseTag tag = boss.phase.tag;
    return tag != BossPhaseTag::Entrada && tag != BossPhaseTag::Morte &&
           tag != BossPhaseTag::Esmagado;
}

std::optional<CellXY> cupim_rei_blast_hit_cell(const BossState& boss,
                                               std::span<const CellXY> cells) {
    const BossPhaseTag tag = boss.phase.tag;
    if (tag == BossPhaseTag::Entrada || tag == BossPhaseTag::Morte) return std::nullopt;
    // The answer follows the order of the body's cells, not the order of the blast's, so the same
    // set of flames gives the same cell however it is listed.
    for (const CellXY c : boss_body_cells(boss)) {
        if (std::ranges::find(cells, c) != cells.end()) return c;
    }
    return std::nullopt;
}

bool cupim_rei_blocks_cell(const BossState& boss, int32_t col, int32_t row) {
    // A hidden king blocks nothing, except in Bote, when the cells around its centre are already
    // closed.
    if (boss.hidden && boss.phase.tag != BossPhaseTag::Bote) return false;
    return ring_distance({col, row}, king_centre_cell(boss)) < 2;
}

std::optional<WarningCells> cupim_rei_warning_cells(const BossState& boss) {
    if (boss.phase.tag != BossPhaseTag::Bote) return std::nullopt;
    return WarningCells{boss.cells, boss.phase.ticks, boss.phase.total};
}

void cupim_rei_add_danger_cells(const BossState& boss, std::vector<DangerWindow>& out) {
    if (boss.phase.tag != BossPhaseTag::Bote) return;
    // The remaining ticks of Bote are the delay until the cells turn dangerous: with 30 left, the
    // window opens at 30 and closes KING_DANGER_TAIL_TICKS later.
    const int32_t from = boss.phase.ticks;
    for (const CellXY c : boss.cells)
        out.push_back({c.x, c.y, from, from + KING_DANGER_TAIL_TICKS});
}

void cupim_rei_add_attack_cells(const BossState& boss, std::vector<CellXY>& out) {
    if (!attackable(boss)) return;
    const std::vector<CellXY> body = boss_body_cells(boss);
    out.insert(out.end(), body.begin(), body.end());
}

int32_t cupim_rei_bot_attack_bonus(const GameState& game, const BossState& boss, const BossDef& def,
                                   std::span<const CellXY> bomb_cells) {
    if (open_above_ground(boss)) {
        // An open king near the end of its phase gives 0 at once. The prop prediction below is
        // reached only while it is not open.
        if (!attackable(boss)) return 0;
        const bool on_body = std::ranges::any_of(
            bomb_cells, [&](CellXY c) { return boss_body_covers(boss, c.x, c.y); });
        return on_body ? BODY_BONUS : 0;
    }
    const BossPhaseTag tag = boss.phase.tag;
    if (tag != BossPhaseTag::Cava && tag != BossPhaseTag::Bote && tag != BossPhaseTag::Sobe) {
        return 0;
    }
    const file::Bote* strike = king_strike(boss, def);
    // Ticks before the king is digging again. Cava leaves this at 0, Sobe has its own remainder,
    // and Bote adds the strike's subida: 40 ticks left and a subida of 20 give 60.
    uint32_t until_under = 0;
    if (tag == BossPhaseTag::Sobe) {
        until_under = boss.phase.ticks;
    } else if (tag == BossPhaseTag::Bote) {
        until_under = boss.phase.ticks + (strike ? strike->subida : 0u);
    }
    int32_t speed = KING_DEFAULT_SPEED;
    // The meal takes precedence over the strike. If the king is on a meal but no meal move is
    // found, the default speed stays, even when a strike exists.
    if (king_meal(boss) == KING_MEAL) {
        if (const file::Comer* meal = king_meal_move(boss, def)) speed = meal->velocidade;
    } else if (strike) {
        speed = strike->velocidade;
    }
    int32_t x = boss.x;
    int32_t y = boss.y;
    if (until_under < FORESIGHT_TICKS) {
        const auto [gx, gy] = predicted_goal(game, boss);
        // Only the part of the foresight spent digging is simulated: with until_under at 60, 90 of
        // the 150 steps run. The steps move the local x and y, so the king itself stays put.
        for (uint32_t i = until_under; i < FORESIGHT_TICKS; ++i) {
            const int32_t before_x = x;
            const int32_t before_y = y;
            king_dig_step(game, x, y, gx, gy, speed);
            // Goal and speed are fixed during the loop, so a step that changes nothing would only
            // repeat itself.
            if (x == before_x && y == before_y) break;
        }
    }
    // The wider reach of 2 applies when the king will not be digging within the foresight, since
    // no movement was predicted for it. At exactly 150 no step is simulated either, but the reach
    // is still 1.
    const int32_t reach = tag == BossPhaseTag::Cava || until_under <= FORESIGHT_TICKS ? 1 : 2;
    const CellXY centre{cell_of(x), cell_of(y)};
    const bool prop_near = std::ranges::any_of(bomb_cells, [&](CellXY c) {
        // A prop that is already pending for the king earns nothing.
        return game.cell_at(c.x, c.y).kind() == CELL_PROP && !king_prop_pending(game, c) &&
               ring_distance(c, centre) <= reach;
    });
    return prop_near ? PROP_BONUS : 0;
}

}  // namespace dunavrel_core
