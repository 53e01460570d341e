// The heart's fight: its moves, the beat's rings striking in turn, the summons, the opening and
// the open ventricle.
#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/timed_phase.hpp"
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/campaign/chefes/perfuratriz/perfuratriz.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Steps the heart once per tick: the tick function looks at the phase tag, counts the phase down
// and picks what follows when it runs out. The cycle index chooses the move from the list of the
// stage that the current health gives, and advancing it starts the next move. Two counters outlive
// a phase: aux_a holds how often the beat was refused, aux_b how many waves are still to come. The
// timers act on the tick that finds them at 1 or less, so a phase of 1 ends on the next tick.
constexpr uint16_t NO_MOVE_TICKS = 60;
constexpr uint16_t FALSO_CORACAO_RETRY_TICKS = 30;
// The count has to pass 7, so the same beat is tried eight times with a 30-tick pause after each
// refusal: 240 ticks before the cycle moves on.
constexpr uint16_t MOST_REFUSALS = 7;

// Null when the health gives no stage, the stage's list is empty or its name is not among the
// moves; the caller turns that into a pause. The modulo loops the list: cycle 5 in a list of 3
// gives index 2.
const file::MoveDef* current_move(const BossState& boss, const BossDef& def) {
    const size_t stage = stage_for_health(boss, def);
    if (stage >= def.stages.size() || def.stages[stage].ciclo.empty()) return nullptr;
    const std::vector<std::string>& ciclo = def.stages[stage].ciclo;
    const auto it = def.moves.find(ciclo[boss.cycle % ciclo.size()]);
    return it != def.moves.end() ? &it->second : nullptr;
}

// The cycle is eight bits wide, so 255 goes to 0; the damage handler counts on this. The refusals
// must be cleared before the start, which may itself count a new one.
void advance(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    boss.aux_a = 0;
    falso_coracao_start_move(game, boss, def, difficulty);
}

void summon_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    if (boss.phase.ticks > 1) {
        --boss.phase.ticks;
        return;
    }
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    const size_t before = level ? level->enemies.size() : 0;
    summon_minions(game, boss, def);
    // Looked up afresh, since the summons was free to change the game state.
    level = std::get_if<LevelState>(&game.mode_state);
    // If the list did not grow there is no cue, and the cycle moves on all the same. Several
    // arrivals in one summons give one cue, at the last of them.
    if (level && level->enemies.size() > before) {
        const Enemy& last = level->enemies.back();
        game.events.push_back(GameEvent::boss_cue(BossKind::FalsoCoracao,
                                                  static_cast<uint8_t>(HeartCue::CrateCalled),
                                                  cell_of(last.x), cell_of(last.y)));
    }
    advance(game, boss, def, difficulty);
}

void ring_strikes(GameState& game, BossState& boss) {
    // Ticks since the beat began, 0 on its first step. A ring with d = 20 strikes from e = 20 up
    // to, but not including, 20 + RING_STRIKE_TICKS.
    const int32_t e = std::max(boss.phase.total - boss.phase.ticks, 0);
    for (BossPiece& ring : boss.pieces) {
        if (e < ring.d || e >= ring.d + RING_STRIKE_TICKS) continue;
        std::vector<CellXY> cells;
        for (const CellXY c : boss.cells) {
            if (on_shock_ring(boss, c.x, c.y, ring.a)) cells.push_back(c);
        }
        // The first strike tick drops the pending mark c, which the warnings read, and restarts
        // aux_d, so that field counts the ticks since the latest ring struck.
        if (e == ring.d) {
            ring.c = 0;
            boss.aux_d = 0;
            if (!cells.empty()) {
                game.events.push_back(GameEvent::boss_cue(
                    BossKind::FalsoCoracao, static_cast<uint8_t>(HeartCue::RingStrikes),
                    cells.front().x, cells.front().y));
            }
        }
        // Repeated on each tick of the strike, so a player who steps onto the ring late is struck
        // as well.
        for (size_t i = 0; i < game.players.size(); ++i) {
            const PlayerState& p = game.players[i];
            if (!p.standing() || !boss_touchable(p)) continue;
            if (std::ranges::find(cells, CellXY{cell_of(p.x), cell_of(p.y)}) != cells.end()) {
                strike_player(game, i);
            }
        }
    }
}

void beat_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty,
               size_t stage) {
    // Must come before the countdown, so that e runs from 0 to total - 1 and the final tick can
    // still strike.
    ring_strikes(game, boss);
    if (boss.phase.ticks > 1) {
        --boss.phase.ticks;
        return;
    }
    boss.pieces.clear();
    boss.cells.clear();
    if (boss.aux_b != 0) {
        // aux_b is lowered before planning. If the next wave cannot be planned, the waves left are
        // dropped and the cycle advances; the refusal count is for the first wave alone.
        if (const auto p = falso_stage_beat(def, stage)) {
            --boss.aux_b;
            if (falso_coracao_plan_move(game, boss, *p)) return;
        }
    }
    boss.aux_b = 0;
    advance(game, boss, def, difficulty);
}

}  // namespace

// Does not call advance, so a missing or unknown move costs a pause instead of recursing through
// the list.
void falso_coracao_start_move(GameState& game, BossState& boss, const BossDef& def,
                              uint8_t difficulty) {
    const file::MoveDef* move = current_move(boss, def);
    if (!move) {
        boss.phase = timed_boss_phase(BossPhaseTag::Pausa, NO_MOVE_TICKS);
        boss.aux_a = 0;
        return;
    }
    if (const auto* s = std::get_if<file::Invocar>(move)) {
        boss.phase = timed_boss_phase(BossPhaseTag::Invocar, s->aviso);
        game.events.push_back(GameEvent::unit(EventKind::BossAlert));
        boss.aux_a = 0;
        return;
    }
    if (const auto* p = std::get_if<file::Pausa>(move)) {
        boss.phase =
            timed_boss_phase(BossPhaseTag::Pausa, scaled_boss_pause(difficulty, p->duracao));
        boss.aux_a = 0;
        return;
    }
    if (std::holds_alternative<file::Batida>(*move)) {
        const auto p = falso_stage_beat(def, stage_for_health(boss, def));
        if (p) {
            // The wave planned here is already taken off: 3 ondas leave 2 to follow.
            boss.aux_b = static_cast<uint16_t>(p->ondas - 1);
            if (falso_coracao_plan_move(game, boss, *p)) {
                boss.aux_a = 0;
                return;
            }
        }
        // No beat for the stage counts as a refusal, just like a plan that fails.
        boss.phase = timed_boss_phase(BossPhaseTag::Pausa, FALSO_CORACAO_RETRY_TICKS);
        boss.aux_a = saturating_inc(boss.aux_a);
        return;
    }
    if (const auto* v = std::get_if<file::Ventriculo>(move)) {
        boss.phase = timed_boss_phase(BossPhaseTag::Abrindo, v->aviso);
        game.events.push_back(GameEvent::unit(EventKind::BossWarning));
        heart_cue(game, boss, HeartCue::Opening);
        boss.aux_a = 0;
        return;
    }
    boss.phase = timed_boss_phase(BossPhaseTag::Pausa, NO_MOVE_TICKS);
    boss.aux_a = 0;
}

void falso_coracao_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    // Counted before the check for death, so it keeps running after the defeat.
    boss.aux_d = saturating_inc(boss.aux_d);
    if (boss.phase.tag == BossPhaseTag::Morte) return;
    const size_t stage = stage_for_health(boss, def);
    BossPhase& phase = boss.phase;
    switch (phase.tag) {
        case BossPhaseTag::Invocar:
            summon_step(game, boss, def, difficulty);
            return;
        case BossPhaseTag::Pausa:
            if (phase.ticks > 1) {
                --phase.ticks;
            } else if (boss.aux_a == 0 || boss.aux_a > MOST_REFUSALS) {
                // Zero refusals means an ordinary pause has ended; more than seven means the beat
                // is given up.
                advance(game, boss, def, difficulty);
            } else {
                // Leaves the cycle alone, so the refused entry is tried again, or its counterpart
                // if the stage has changed.
                falso_coracao_start_move(game, boss, def, difficulty);
            }
            return;
        case BossPhaseTag::Bate:
            beat_step(game, boss, def, difficulty, stage);
            return;
        case BossPhaseTag::Abrindo: {
            if (phase.ticks > 1) {
                --phase.ticks;
                return;
            }
            const auto v = falso_stage_ventricle(def, stage);
            if (!v) {
                // With aux_a at 0, a pause of 1 makes the next tick advance the cycle.
                phase = timed_boss_phase(BossPhaseTag::Pausa, 1);
                return;
            }
            phase = timed_boss_phase(BossPhaseTag::Ventriculo, v->duracao);
            game.events.push_back(GameEvent::unit(EventKind::BossExposed));
            heart_cue(game, boss, HeartCue::Open);
            return;
        }
        case BossPhaseTag::Ventriculo:
            if (phase.ticks > 1) {
                --phase.ticks;
                return;
            }
            heart_cue(game, boss, HeartCue::Closes);
            phase = timed_boss_phase(BossPhaseTag::Pausa, 1);
            return;
        default:
            phase = timed_boss_phase(BossPhaseTag::Pausa, 1);
            return;
    }
}

}  // namespace dunavrel_core
