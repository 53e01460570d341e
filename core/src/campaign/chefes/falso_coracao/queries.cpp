// What the heart answers the rest of the game: its open ventricle, the rings it warns of, and
// where the bots should stand and lay their sticks.
#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Answers for the heart from the boss state that the fight writes, without a copy of its own. The
// beat's queries compare the ticks gone by with each ring's strike tick d, so they have to agree
// with the fight on when a ring is due and how long it strikes. The ventricle's queries go by the
// phase tag: hits count while it is open, and the bots' attack queries also ask whether enough of
// the window is left. Being hurt ends the running phase and hands control back to the tick through
// a pause of one tick.
constexpr uint16_t FIRST_HEARTBEAT = 100;
constexpr uint16_t SECOND_HEARTBEAT = 64;
constexpr int32_t VENTRICLE_BONUS = 240;
// A stick laid now goes off and its blast clears before fewer window ticks than this remain.
constexpr uint16_t LONG_WINDOW_TICKS = 165;
// Compared with what is left of the opening's warning, so bots hold back their sticks in the early
// part of a long one.
constexpr uint16_t OPENING_SOON_TICKS = 150;

// The same reckoning as in the ring strikes; the two must stay alike or warnings and strikes drift
// apart.
int32_t elapsed(const BossState& boss) {
    return std::max(boss.phase.total - boss.phase.ticks, 0);
}

// False in every phase but the open one, so a blast during the opening's warning does not touch
// the heart.
bool on_ventricle(const BossState& boss, int32_t col, int32_t row) {
    if (boss.phase.tag != BossPhaseTag::Ventriculo) return false;
    const std::vector<CellXY> v = heart_ventricle_cells(boss);
    return std::ranges::find(v, CellXY{col, row}) != v.end();
}

std::optional<WarningCells> rings_warned(const GameState& game, const BossState& boss) {
    if (boss.phase.tag != BossPhaseTag::Bate || boss.pieces.empty()) return std::nullopt;
    const int32_t e = elapsed(boss);
    std::vector<const BossPiece*> live;
    for (const BossPiece& r : boss.pieces) {
        // A ring is live while its strike is pending and until its strike ticks are over.
        if (r.c == 1 || e < r.d + RING_STRIKE_TICKS) live.push_back(&r);
    }
    if (live.empty()) return std::nullopt;
    WarningCells w;
    for (const CellXY c : boss.cells) {
        const bool on_live = std::ranges::any_of(
            live, [&](const BossPiece* r) { return on_shock_ring(boss, c.x, c.y, r->a); });
        if (on_live) w.cells.push_back(c);
    }
    std::optional<int32_t> soonest;
    for (const BossPiece& r : boss.pieces) {
        // Rings that already strike are left out of the countdown. With rings at 60 and 80 and e =
        // 50 this gives 10; once the first has struck, at e = 65, it gives 15.
        if (r.c != 1) continue;
        const int32_t left = std::max(r.d - e, 0);
        soonest = soonest ? std::min(*soonest, left) : left;
    }
    // Zero when the last ring is striking and no other is pending.
    w.ticks = static_cast<uint16_t>(soonest.value_or(0));
    w.total = boss.phase.total;
    // The beat's own warning time replaces the phase length, which also spans the strikes; the
    // phase length stays if the definition or the beat is not found.
    if (const BossDef* def = level_boss_def(game)) {
        if (const auto p = falso_stage_beat(*def, stage_for_health(boss, *def))) w.total = p->aviso;
    }
    return w;
}

class FalsoCoracao final : public BossBehaviour {
  public:
    void init_boss(BossState& boss, const Layout&) const override {
        // Moves the heart down by half a cell from where it was placed, so code that turns y into
        // a cell works from the shifted value.
        boss.y += CELL_UNITS / 2;
        boss.facing = Direction::Down;
    }

    BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        boss.cycle = 0;
        boss.aux_a = boss.aux_b = boss.aux_c = boss.aux_d = boss.aux_e = boss.aux_f = 0;
        // Started directly rather than by advancing, since advancing would skip entry 0 of the
        // list. The start writes the phase into the boss, and that phase is returned.
        falso_coracao_start_move(game, boss, def, difficulty);
        return boss.phase;
    }

    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        falso_coracao_tick(game, boss, def, difficulty);
    }

    void intro_tick(GameState& game, BossState& boss, const BossDef&,
                    uint16_t ticks_left) const override {
        // An exact match gives one beat at 100 ticks left and one at 64; an intro that starts
        // below 100 misses the first.
        if (ticks_left == FIRST_HEARTBEAT || ticks_left == SECOND_HEARTBEAT) {
            heart_cue(game, boss, HeartCue::Heartbeat);
        }
    }

    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        return on_ventricle(boss, col, row);
    }

    bool hit_test(const BossState& boss, const BossDef&, int32_t col, int32_t row,
                  HitKind) const override {
        return on_ventricle(boss, col, row);
    }

    // A hit drops the planned rings and the waves still owed, and closes the ventricle at once, so
    // one opening gives at most one hit. With the refusals at 0, the next tick advances: to the
    // following entry if the stage is the same, or to entry 0 of a new stage.
    void on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t) const override {
        boss.pieces.clear();
        boss.cells.clear();
        boss.aux_a = boss.aux_b = boss.aux_d = 0;
        heart_cue(game, boss, HeartCue::Hurt);
        boss.phase = BossPhase{BossPhaseTag::Pausa, 1, 1};
        const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
        if (stage == boss.stage) return;
        boss.stage = stage;
        boss.cycle = 255;  // the next advance wraps to the stage's first move
        boss.stage_ticks = 0;
        game.events.push_back(GameEvent::boss_stage(stage));
        heart_cue(game, boss, HeartCue::NewStage);
    }

    // Emptying both lists leaves no ring for the warnings or the danger windows to report.
    void on_defeated(GameState& game, BossState& boss) const override {
        boss.pieces.clear();
        boss.cells.clear();
        boss.aux_b = 0;
        heart_cue(game, boss, HeartCue::Defeated);
    }

    std::optional<WarningCells> warning_cells(const GameState& game,
                                              const BossState& boss) const override {
        return rings_warned(game, boss);
    }

    void add_danger_cells(const GameState&, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        if (boss.phase.tag != BossPhaseTag::Bate) return;
        const int32_t e = elapsed(boss);
        for (const BossPiece& r : boss.pieces) {
            // Finished rings are skipped, so the window's end below stays above 0.
            if (e >= r.d + RING_STRIKE_TICKS) continue;
            for (const CellXY c : boss.cells) {
                if (!on_shock_ring(boss, c.x, c.y, r.a)) continue;
                // For d = 80 and e = 50 the window opens in 30 ticks; once the ring strikes, the
                // start is held at 0 while the end goes on shrinking.
                out.push_back({c.x, c.y, std::max(r.d - e, 0), r.d - e + RING_STRIKE_TICKS});
            }
        }
    }

    void add_attack_cells(const GameState& game, const BossState& boss,
                          std::vector<CellXY>& out) const override {
        if (boss.invulnerable != 0 || !falso_window_long(game, boss)) return;
        for (const CellXY c : heart_ventricle_cells(boss)) out.push_back(c);
    }

    // The bonus is flat: reaching one ventricle cell is worth as much as reaching them all.
    int32_t bot_attack_bonus(const GameState& game, const BossState& boss, const BossDef&,
                             std::span<const CellXY> bomb_cells) const override {
        if (boss.invulnerable != 0 || !falso_window_long(game, boss)) return 0;
        const std::vector<CellXY> v = heart_ventricle_cells(boss);
        const bool reaches = std::ranges::any_of(
            bomb_cells, [&](CellXY c) { return std::ranges::find(v, c) != v.end(); });
        return reaches ? VENTRICLE_BONUS : 0;
    }

    void add_goal_cells(const GameState& game, const BossState& boss,
                        std::vector<CellXY>& out) const override {
        const BossDef* def = level_boss_def(game);
        if (!def || boss.invulnerable != 0) return;
        const BossPhaseTag tag = boss.phase.tag;
        bool next_opens = false;
        const size_t stage = stage_for_health(boss, *def);
        if (stage < def->stages.size() && !def->stages[stage].ciclo.empty()) {
            const std::vector<std::string>& ciclo = def->stages[stage].ciclo;
            const auto it = def->moves.find(ciclo[(size_t{boss.cycle} + 1) % ciclo.size()]);
            next_opens =
                it != def->moves.end() && std::holds_alternative<file::Ventriculo>(it->second);
        }
        // Bots gather below the ventricle during the warning, the open window and a pause that
        // comes before an opening. Unlike the attack queries, this does not ask how long the
        // window will last.
        if (tag == BossPhaseTag::Abrindo || tag == BossPhaseTag::Ventriculo ||
            (tag == BossPhaseTag::Pausa && next_opens)) {
            for (const CellXY c : heart_below_ventricle(boss)) out.push_back(c);
        }
    }
};

}  // namespace

// One instance serves every fight. The class adds no fields and its methods are const, so what
// changes during a fight has to live in BossState.
const BossBehaviour& falso_coracao_behaviour() {
    static const FalsoCoracao heart;
    return heart;
}

bool falso_window_long(const GameState& game, const BossState& boss) {
    const BossDef* def = level_boss_def(game);
    if (!def) return false;
    const BossPhase& p = boss.phase;
    // During the warning the whole window still lies ahead, so both times are added: 100 ticks of
    // warning and a duracao of 200 give 300, which passes. A stage with no ventricle adds 0, and
    // at most 150 cannot exceed 165, so the answer is false.
    if (p.tag == BossPhaseTag::Abrindo) {
        const auto v = falso_stage_ventricle(*def, stage_for_health(boss, *def));
        return p.ticks <= OPENING_SOON_TICKS && p.ticks + (v ? v->duracao : 0) > LONG_WINDOW_TICKS;
    }
    return p.tag == BossPhaseTag::Ventriculo && p.ticks > LONG_WINDOW_TICKS;
}

}  // namespace dunavrel_core
