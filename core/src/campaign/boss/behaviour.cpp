// The defaults of the boss interface.
#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

// Turns a boss's centre and size into an inclusive cell rectangle, and builds on it the answers a
// boss gives where it overrides nothing. The hooks that could change the game do nothing, and most
// questions get no, zero or an empty result. The defaults with a rule of their own are the hit
// test, the damage, the body cover and the consent to be hurt by a blast source. No state is kept
// here: results come from the arguments alone.
BodyRange boss_body_range(const BossState& boss) {
    return boss_body_bounds(boss.x, boss.y, boss.width, boss.height);
}

bool boss_body_covers(const BossState& boss, int32_t col, int32_t row) {
    const BodyRange r = boss_body_range(boss);
    return col >= r.col_min && col <= r.col_max && row >= r.row_min && row <= r.row_max;
}

bool boss_body_covers_unless_hidden(const BossState& boss, int32_t col, int32_t row) {
    return !boss.hidden && boss_body_covers(boss, col, row);
}

void BossBehaviour::init_boss(BossState&, const Layout&) const {}
void BossBehaviour::intro_tick(GameState&, BossState&, const BossDef&, uint16_t) const {}
void BossBehaviour::on_explosion(BossState&, const BossDef&, int32_t, int32_t, BlastSource) const {}

// Phase and place decide; the hit's kind is ignored. The body test is called directly, so neither
// an override of covers_cell nor the hidden flag changes this answer.
bool BossBehaviour::hit_test(const BossState& boss, const BossDef& def, int32_t col, int32_t row,
                             HitKind) const {
    if (boss.phase.tag != BossPhaseTag::Atordoada) return false;
    if (!boss_body_covers(boss, col, row)) return false;
    if (def.weak_point == WeakPoint::Corpo) return true;
    // The cell is known to lie in the body by now, so one coordinate settles the edge. With
    // columns 4 to 6, rows 2 to 4 and rear Left, (4, 3) counts and (5, 3) does not.
    const BodyRange r = boss_body_range(boss);
    // The vulnerable side is the one stored in the phase, not worked out from the current heading.
    switch (boss.phase.rear) {
        case Direction::Up:
            return row == r.row_min;
        case Direction::Down:
            return row == r.row_max;
        case Direction::Left:
            return col == r.col_min;
        case Direction::Right:
            return col == r.col_max;
        default:
            // Without a direction there is no rear edge, so no cell counts.
            return false;
    }
}

std::optional<CellXY> BossBehaviour::blast_hit_cell(const BossState&,
                                                    std::span<const CellXY>) const {
    return std::nullopt;
}
bool BossBehaviour::records_blasts() const {
    return false;
}
bool BossBehaviour::blocks_cell(const BossState&, int32_t, int32_t) const {
    return false;
}
bool BossBehaviour::hurt_by_source(BlastSource) const {
    return true;
}
uint8_t BossBehaviour::damage_of(const BossState&, HitKind kind) const {
    return (kind == HIT_CHARGE || kind == HIT_LOCATED) ? 2 : 1;
}
void BossBehaviour::on_hit(GameState&, BossState&, int32_t, int32_t) const {}
void BossBehaviour::on_damaged(GameState&, BossState&, const BossDef&, uint8_t) const {}
void BossBehaviour::on_defeated(GameState&, BossState&) const {}
bool BossBehaviour::special_blast_at(const GameState&, const BossState&, const Dynamite&) const {
    return false;
}
bool BossBehaviour::covers_cell(const BossState& boss, int32_t col, int32_t row) const {
    return boss_body_covers(boss, col, row);
}
bool BossBehaviour::intercepts_hit(GameState&, BossState&, int32_t, int32_t) const {
    return false;
}
bool BossBehaviour::contact_kills(const BossState&) const {
    return false;
}
void BossBehaviour::add_attack_cells(const GameState&, const BossState&,
                                     std::vector<CellXY>&) const {}
int32_t BossBehaviour::bot_attack_bonus(const GameState&, const BossState&, const BossDef&,
                                        std::span<const CellXY>) const {
    return 0;
}
int32_t BossBehaviour::bot_cell_score(const GameState&, const BossState&, const BossDef&, int32_t,
                                      int32_t) const {
    return 0;
}
int32_t BossBehaviour::threatens_cell(const GameState&, const BossState&, const BossDef&, int32_t,
                                      int32_t, int32_t) const {
    return 0;
}
void BossBehaviour::add_goal_cells(const GameState&, const BossState&, std::vector<CellXY>&) const {
}
BotAdvice BossBehaviour::bot_hint(const GameState&, const BossState&, const BossDef&,
                                  uint8_t) const {
    // The default kind is ADVICE_NONE, so the direction Up and cell (0, 0) that come with it are
    // only filler.
    return {};
}
bool BossBehaviour::relaxes_floor_reach() const {
    return false;
}
std::optional<SpawnCycle> BossBehaviour::boss_spawn_cycle(const BossState&, const BossDef&) const {
    return std::nullopt;
}
bool BossBehaviour::spare_flag() const {
    return false;
}

}  // namespace dunavrel_core
