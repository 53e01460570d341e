// The jaw's fight: its cycle of pauses, bites and open windows, the swallowed stick, the levers
// it works and its hits and stages.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>

#include "core/src/campaign/boss/cycle_moves.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/mandibula/mandibula.hpp"
#include "core/src/campaign/chefes/mandibula/planner.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Runs the jaw's fight as a cycle of entries, each a pause, a bite or an open window, with
// boss.cycle naming the current one. mandibula_tick drives it: the swallowed stick burns down
// first, then the bite and lever countdowns move, and phase_step last decides what follows from
// them. Bites and levers have their own timers in the boss record, so they can run while the mouth
// is open. Most endings go through a one-tick Pausa with no failed moves, which makes the next
// phase step advance the cycle.
constexpr uint16_t INTRO_CUE_TICKS = 56;
// Adding 1 in uint8_t wraps this to 0, so the next advance lands on the cycle's first entry.
constexpr uint8_t MANDIBULA_CYCLE_BEFORE_FIRST = 255;
constexpr uint8_t MANDIBULA_EASY = 0;
constexpr uint8_t MANDIBULA_HARD = 2;

// Integer arithmetic rounds the change down: 30 ticks become 37 on easy (30 + 7) and 26 on hard
// (30 - 4), and other difficulties keep 30. The floor of 1 keeps a zero duration from giving an
// empty phase. In the cycle only pauses are scaled; warnings and windows keep their own lengths.
uint16_t scaled(uint8_t difficulty, uint16_t d) {
    uint16_t t = d;
    if (difficulty == MANDIBULA_EASY) t = static_cast<uint16_t>(d + d / 4);
    if (difficulty == MANDIBULA_HARD) t = static_cast<uint16_t>(d - (d * 15) / 100);
    return std::max<uint16_t>(t, 1);
}

// The cycle's entry at `cycle` as the jaw's phase; false when it cannot start now.
bool begin_entry(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    // On false the phase is left untouched, and start_move must replace it.
    const file::MoveDef* move = cycle_move_at(boss, def, boss.cycle);
    if (move && std::holds_alternative<file::Pausa>(*move)) {
        boss.phase = BossPhase{BossPhaseTag::Pausa,
                               scaled(difficulty, std::get<file::Pausa>(*move).duracao)};
    } else if (move && std::holds_alternative<file::Abrir>(*move)) {
        const file::Abrir* open = first_cycle_move<file::Abrir>(boss, def);
        const auto* belts = trick_slot<BeltsState>(game);
        // The window opens only with the levers at rest and the belts running normally, as the
        // window may reverse them itself through inverte_em.
        if (jaw_lever_ticks(boss) != 0 || (belts && belts->reversed != 0)) return false;
        boss.phase = BossPhase{BossPhaseTag::Abre, open->aviso, open->aviso};
        game.events.push_back(GameEvent::unit(EventKind::BossWarning));
        push_jaw_cue(game, JawCue::Opening, jaw_mouth(boss).point());
    } else if (move && std::holds_alternative<file::Mordida>(*move)) {
        const file::Mordida* bite = first_cycle_move<file::Mordida>(boss, def);
        // The plan comes before the phase change, so a bite that cannot be placed leaves no
        // warning phase behind.
        if (!mandibula_plan_move(game, boss, *bite)) return false;
        boss.phase = BossPhase{BossPhaseTag::Mordida, bite->aviso, bite->aviso};
    } else {
        // Reached when the cycle has no entry here or one of a kind the jaw does not play; the
        // pause keeps the fight moving.
        boss.phase = BossPhase{BossPhaseTag::Pausa, JAW_NO_MOVE_TICKS};
    }
    return true;
}

// A move that cannot start is tried again after a short pause.
void start_move(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    if (begin_entry(game, boss, def, difficulty)) {
        jaw_failed_moves(boss) = 0;
        return;
    }
    boss.phase = BossPhase{BossPhaseTag::Pausa, JAW_RETRY_TICKS};
    // boss.cycle stays where it is, and a nonzero count tells the Pausa case of phase_step to
    // retry this entry instead of advancing.
    jaw_failed_moves(boss) = saturating_inc(jaw_failed_moves(boss));
}

void next_entry(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    jaw_failed_moves(boss) = 0;
    start_move(game, boss, def, difficulty);
}

// Closing the mouth sets the belts back the way they ran before the window.
void close_mouth(GameState& game, BossState& boss) {
    jaw_closing(boss) = JAW_CLOSING_TICKS;
    push_jaw_cue(game, JawCue::Closes, jaw_mouth(boss).point());
    // Set even while a lever is moving, because lever_step reads the target only on arrival. A
    // reversal cut short by the closing mouth therefore arrives wanting normal belts, finds them
    // so and changes nothing.
    jaw_lever_target(boss) = LEVERS_NORMAL;
    const auto* belts = trick_slot<BeltsState>(game);
    if (jaw_lever_ticks(boss) == 0 && belts && belts->reversed != 0) {
        mandibula_move_lever(game, boss, LEVERS_NORMAL);
    }
}

void swallowed_stick_step(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) {
    // The due piece is copied and the hit dealt after the loop and the erase, because on_damaged
    // clears boss.pieces. A piece holds the column in a, the ticks left in b, the owner in c and
    // the row in d. With b at 3 the hit comes on the third step.
    std::optional<BossPiece> due;
    for (BossPiece& p : boss.pieces) {
        if (p.b < 2) due = p;
        p.b = std::max(p.b - 1, 0);
    }
    std::erase_if(boss.pieces, [](const BossPiece& p) { return p.b == 0; });
    if (due) damage_boss_at_cell(game, boss, def, difficulty, due->a, due->d, due->c, HIT_BLAST);
}

void bite_step(GameState& game, BossState& boss) {
    // The old value decides the clearing below: with marks at 3, two steps keep the cells and the
    // third, which sees 1, clears them together with the countdown reaching 0.
    const uint16_t marks_before = jaw_marks_ticks(boss);
    jaw_marks_ticks(boss) = marks_before > 0 ? static_cast<uint16_t>(marks_before - 1) : 0;
    uint16_t& bite = jaw_bite_ticks(boss);
    if (bite == 0) {
        if (marks_before < 2) boss.cells.clear();
        return;
    }
    --bite;
    if (bite != 0) return;
    // Positions are read at the moment of impact, so a player who left the warned cells during the
    // countdown is not struck.
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.standing() || !boss_touchable(p)) continue;
        const CellXY at{cell_of(p.x), cell_of(p.y)};
        if (std::ranges::find(boss.cells, at) != boss.cells.end()) strike_player(game, i);
    }
    for (size_t i = 0; i < boss.cells.size(); ++i) {
        push_jaw_cue(game, i == 0 ? JawCue::BiteFirst : JawCue::BiteMore, boss.cells[i]);
    }
    // boss.cells stays filled after the impact for this long, and maw_step plans no new bite until
    // the marks are gone.
    jaw_marks_ticks(boss) = BITE_MARKS_TICKS;
}

// The belts change only when the countdown reaches 0; until then a new target can still redirect
// the move.
void lever_step(GameState& game, BossState& boss) {
    uint16_t& ticks = jaw_lever_ticks(boss);
    if (ticks == 0) return;
    --ticks;
    if (ticks != 0) return;
    auto* belts = trick_slot<BeltsState>(game);
    if (!belts) return;
    const uint8_t wanted = jaw_lever_target(boss) == LEVERS_REVERSED ? 1 : 0;
    if ((belts->reversed != 0 ? 1 : 0) == wanted) return;
    if (belts->lock != 0) {
        // Locked belts cannot turn yet. Going back to 1 makes the next step try again, and the
        // nonzero value meanwhile keeps begin_entry from opening the mouth and maw_step from
        // planning a bite.
        ticks = 1;
        return;
    }
    const std::optional<CellXY> lever = jaw_first_lever(game);
    if (!lever) return;
    belts->reversed = wanted;
    belts->lock = LEVER_MOVE_TICKS;
    game.events.push_back(GameEvent::at(EventKind::BeltsReversed, lever->x, lever->y));
}

// A stick lying exactly on the centre of a throat cell goes in.
bool swallow(GameState& game, BossState& boss, const JawMouth& m) {
    for (size_t i = 0; i < game.dynamite.size(); ++i) {
        const Dynamite& d = game.dynamite[i];
        if (!is_blocking_dynamite(d) || d.barrel != 0) continue;
        const int32_t col = cell_of(d.x);
        // The stick must lie in the row just below the body's bottom row, at the exact centre on
        // both axes, so one still sliding through goes in only on a tick when it is centred.
        if (!m.throat(col, cell_of(d.y)) || d.x != cell_centre(col) ||
            d.y != cell_centre(m.row + 1)) {
            continue;
        }
        // The stored row is the mouth's, not the stick's, so the later hit is dealt on the body.
        // Everything needed from d is read before the erase, which ends its lifetime; returning at
        // once also ends the loop over the changed list.
        boss.pieces = {BossPiece{col, SWALLOW_TICKS, d.owner, static_cast<uint8_t>(m.row)}};
        game.dynamite.erase(game.dynamite.begin() + static_cast<std::ptrdiff_t>(i));
        push_jaw_cue(game, JawCue::Swallowed, {col, m.row});
        return true;
    }
    return false;
}

void maw_step(GameState& game, BossState& boss, const BossDef& def) {
    // A stick inside the mouth freezes the window: ticks stands still until swallowed_stick_step
    // removes the piece, so the mouth cannot close on a burning stick.
    if (!boss.pieces.empty()) return;
    const JawMouth m = jaw_mouth(boss);
    if (boss.invulnerable == 0 && swallow(game, boss, m)) return;
    // Runs from 0 up to the window's length less 1. In a window of 100 ticks with inverte_em at
    // 40, the lever starts when 60 ticks are left. The early returns above also leave ticks alone,
    // so swallowing a stick does not skip that moment.
    const auto elapsed = static_cast<uint16_t>(boss.phase.total - boss.phase.ticks);
    if (const file::Abrir* open = first_cycle_move<file::Abrir>(boss, def)) {
        if (open->inverte_em != 0 && elapsed == open->inverte_em) {
            mandibula_move_lever(game, boss, LEVERS_REVERSED);
        }
        // A range rather than a single tick, because the plan may fail or a lever may still be
        // moving; each tick in it tries again. With morde_em at 0 the window has no bite.
        const bool biting_time = open->morde_em != 0 && elapsed >= open->morde_em &&
                                 elapsed < open->morde_em + JAW_RETRY_TICKS;
        if (biting_time && jaw_bite_ticks(boss) == 0 && jaw_marks_ticks(boss) == 0 &&
            jaw_lever_ticks(boss) == 0) {
            if (const file::Mordida* bite = first_cycle_move<file::Mordida>(boss, def)) {
                (void)mandibula_plan_move(game, boss, *bite);
            }
        }
    }
    if (boss.phase.ticks >= 2) {
        --boss.phase.ticks;
        return;
    }
    close_mouth(game, boss);
    boss.phase = BossPhase{BossPhaseTag::Pausa, 1};
}

void phase_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    BossPhase& phase = boss.phase;
    switch (phase.tag) {
        case BossPhaseTag::Pausa:
            // Acting at 1 instead of 0 makes a pause of 3 last two counting steps and act on the
            // third, and a pause of 1 act on the very next step.
            if (phase.ticks >= 2) {
                --phase.ticks;
                return;
            }
            if (jaw_failed_moves(boss) == 0) {
                boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
            } else if (jaw_failed_moves(boss) >= JAW_MOST_FAILURES) {
                boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
                jaw_failed_moves(boss) = 0;
            }
            start_move(game, boss, def, difficulty);
            return;
        case BossPhaseTag::Abre: {
            if (phase.ticks >= 2) {
                --phase.ticks;
                return;
            }
            const file::Abrir* open = first_cycle_move<file::Abrir>(boss, def);
            if (!open) {
                phase = BossPhase{BossPhaseTag::Pausa, 1};
                return;
            }
            phase = BossPhase{BossPhaseTag::Aberta, open->duracao, open->duracao};
            game.events.push_back(GameEvent::unit(EventKind::BossExposed));
            push_jaw_cue(game, JawCue::Open, jaw_mouth(boss).point());
            return;
        }
        case BossPhaseTag::Aberta:
            maw_step(game, boss, def);
            return;
        case BossPhaseTag::Mordida:
            // bite_step has already run this tick, so the next entry begins on the tick of the
            // impact. Until then the phase mirrors the bite's countdown, which is the real clock.
            if (jaw_bite_ticks(boss) == 0) {
                next_entry(game, boss, def, difficulty);
            } else {
                phase.ticks = jaw_bite_ticks(boss);
            }
            return;
        case BossPhaseTag::Morte:
            return;
        default:
            phase = BossPhase{BossPhaseTag::Pausa, 1};
            return;
    }
}

// Holds no data of its own: what changes during a fight lives in GameState and BossState, which is
// why one shared const instance can serve all of them.
class Mandibula final : public BossBehaviour {
  public:
    BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        boss.cycle = 0;
        start_move(game, boss, def, difficulty);
        return boss.phase;
    }

    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        mandibula_tick(game, boss, def, difficulty);
    }

    void intro_tick(GameState& game, BossState& boss, const BossDef&,
                    uint16_t ticks_left) const override {
        // Testing for equality makes the cue sound once in a countdown that passes this value.
        if (ticks_left == INTRO_CUE_TICKS)
            push_jaw_cue(game, JawCue::Intro, jaw_mouth(boss).point());
    }

    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        return mandibula_weak_spot_at(boss, col, row);
    }

    bool hit_test(const BossState& boss, const BossDef& def, int32_t col, int32_t row,
                  HitKind) const override {
        return weak_spot_at(boss, def, col, row);
    }

    // A hit ends the window early. close_mouth sends the belts back, and the one-tick pause with
    // no failures advances to the next entry. If the health now belongs to another stage, the
    // cycle is set to 255 so that the same advance starts the new stage at entry 0.
    void on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t) const override {
        boss.pieces.clear();
        close_mouth(game, boss);
        boss.phase = BossPhase{BossPhaseTag::Pausa, 1};
        jaw_failed_moves(boss) = 0;
        const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
        if (stage == boss.stage) return;
        boss.stage = stage;
        boss.cycle = MANDIBULA_CYCLE_BEFORE_FIRST;
        boss.stage_ticks = 0;
        game.events.push_back(GameEvent::boss_stage(stage));
        push_jaw_cue(game, JawCue::NewStage, jaw_mouth(boss).point());
    }

    // Zeroing both countdowns drops a pending bite and lever move, so neither can take effect
    // after the defeat.
    void on_defeated(GameState& game, BossState& boss) const override {
        boss.pieces.clear();
        jaw_lever_ticks(boss) = 0;
        jaw_bite_ticks(boss) = 0;
        push_jaw_cue(game, JawCue::Defeated, jaw_mouth(boss).point());
    }

    std::optional<WarningCells> warning_cells(const GameState& game,
                                              const BossState& boss) const override {
        return mandibula_warning_cells(game, boss);
    }
    void add_danger_cells(const GameState&, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        mandibula_add_danger_cells(boss, out);
    }
    int32_t bot_cell_score(const GameState& game, const BossState& boss, const BossDef& def,
                           int32_t col, int32_t row) const override {
        return mandibula_bot_cell_score(game, boss, def, col, row);
    }
};

}  // namespace

const BossBehaviour& mandibula_behaviour() {
    static const Mandibula jaw;
    return jaw;
}

void mandibula_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    jaw_closing(boss) = jaw_closing(boss) > 0 ? static_cast<uint16_t>(jaw_closing(boss) - 1) : 0;
    swallowed_stick_step(game, boss, def, difficulty);
    // Checked after the swallowed stick because its blast may be the hit that ends the fight; a
    // dying jaw neither bites, works levers nor changes phase.
    if (boss.phase.tag == BossPhaseTag::Morte) return;
    bite_step(game, boss);
    lever_step(game, boss);
    phase_step(game, boss, def, difficulty);
}

// Only starts the countdown; lever_step turns the belts when it ends. Calling it again restarts
// the time and replaces the target. On a map without a lever the countdown still runs, but no cue
// is sent.
void mandibula_move_lever(GameState& game, BossState& boss, uint16_t target) {
    jaw_lever_ticks(boss) = LEVER_MOVE_TICKS;
    jaw_lever_target(boss) = target;
    if (const auto lever = jaw_first_lever(game)) push_jaw_cue(game, JawCue::Levers, *lever);
}

void push_jaw_cue(GameState& game, JawCue cue, CellXY at) {
    game.events.push_back(
        GameEvent::boss_cue(BossKind::Mandibula, static_cast<uint8_t>(cue), at.x, at.y));
}

JawMouth jaw_mouth(const BossState& boss) {
    const BodyRange r = boss_body_range(boss);
    // Integer division picks the left of two middle columns: a body over columns 5 to 8 has its
    // mouth at 6.
    return {(r.col_min + r.col_max) / 2, r.row_max};
}

std::optional<CellXY> jaw_first_lever(const GameState& game) {
    const Layout& layout = game_map_def(game);
    for (size_t i = 0; i < layout.cells.size(); ++i) {
        // Cells are stored row by row, so with a width of 15, index 47 is column 2, row 3. The
        // width test guards the division below.
        if (layout.cells[i].kind != LayoutKind::Lever || layout.width <= 0) continue;
        const auto idx = static_cast<int32_t>(i);
        return CellXY{idx % layout.width, idx / layout.width};
    }
    return std::nullopt;
}

const file::MoveDef* mandibula_next_move(const BossState& boss, const BossDef& def) {
    // The cast wraps like the one in phase_step, so right after a stage change, with the cycle at
    // 255, this looks at entry 0.
    return cycle_move_at(boss, def, static_cast<uint8_t>(boss.cycle + 1));
}

}  // namespace dunavrel_core
