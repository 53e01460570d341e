// The hand in the well's fight: the tick's hand steps and phase machine, its hits and its
// stages.
#include "core/src/campaign/chefes/mao_do_poco/fight.hpp"
#include "core/src/campaign/boss/cycle_moves.hpp"

#include <algorithm>
#include <string>
#include <variant>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/mao_do_poco/bot_support.hpp"
#include "core/src/campaign/chefes/mao_do_poco/cages.hpp"
#include "core/src/campaign/chefes/mao_do_poco/hands.hpp"
#include "core/src/campaign/chefes/mao_do_poco/planner.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_core {

namespace {

// The intro cue comes with this many intro ticks left.
constexpr uint16_t MAO_DO_POCO_INTRO_CUE_TICKS = 100;
// next_move adds one before it plans, and 255 + 1 wraps to 0 in eight bits, so the new stage
// starts at its first move.
constexpr uint8_t MAO_DO_POCO_CYCLE_BEFORE_FIRST = 255;

// The grab the eye's hand borrows: the stage's first, else the move map's first.
const file::Agarrao* eye_grab(const BossState& boss, const BossDef& def) {
    // The stage comes from the health, not from `boss.stage`, and a stage index past the end of
    // the list goes straight to the search of the whole move map.
    const size_t stage = stage_for_health(boss, def);
    if (stage < def.stages.size()) {
        for (const std::string& id : def.stages[stage].ciclo) {
            const auto it = def.moves.find(id);
            if (it == def.moves.end()) continue;
            if (const auto* g = std::get_if<file::Agarrao>(&it->second)) return g;
        }
    }
    for (const auto& [id, move] : def.moves) {
        if (const auto* g = std::get_if<file::Agarrao>(&move)) return g;
    }
    return nullptr;
}

// Takes one tick off, or returns false on the last one and leaves the count alone. A phase of 3
// ticks goes 3, 2, 1 and acts on its third call; 0 acts at once, like 1.
bool counting_down(BossPhase& phase) {
    if (phase.ticks <= 1) return false;
    --phase.ticks;
    return true;
}

// Clearing the attempt count gives the new move its full number of tries. The plan sets the next
// phase, so callers return right after this.
void next_move(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    boss.aux_e = 0;
    poco_plan_move(game, boss, def, difficulty);
}

void mao_do_poco_phase_step(GameState& game, BossState& boss, const BossDef& def,
                            uint8_t difficulty) {
    BossPhase& phase = boss.phase;
    const CellXY eye = poco_eye_cell(boss);
    switch (phase.tag) {
        case BossPhaseTag::Pausa:
            if (counting_down(phase)) return;
            // `aux_e` tells two kinds of pause apart. 0 is an ordinary pause that has run out, so
            // the cycle moves on. A count below the limit means the current move found no place
            // and is tried again; at the limit it is given up for the next one.
            if (boss.aux_e == 0 || boss.aux_e >= POCO_MOST_ATTEMPTS) {
                next_move(game, boss, def, difficulty);
            } else {
                poco_plan_move(game, boss, def, difficulty);
            }
            return;
        case BossPhaseTag::Desperta: {
            if (counting_down(phase)) return;
            const auto* eye_move = std::get_if<file::Olho>(poco_current_move(boss, def));
            // The move is looked up again on waking. When it is no longer an eye move, a pause of
            // one tick hands over to the next move, since a successful plan left `aux_e` at 0.
            if (!eye_move) {
                phase = BossPhase{BossPhaseTag::Pausa, 1};
                return;
            }
            const uint16_t open = std::max<uint16_t>(eye_move->duracao, 1);
            // The total is kept beside the ticks left because the open eye works out its elapsed
            // time from the two.
            phase = BossPhase{BossPhaseTag::Olho, open, open};
            game.events.push_back(GameEvent::unit(EventKind::BossExposed));
            push_poco_cue(game, PocoCue::EyeOpens, eye);
            return;
        }
        case BossPhaseTag::Olho: {
            const auto elapsed = static_cast<uint16_t>(phase.total - phase.ticks);
            const auto* eye_move = std::get_if<file::Olho>(poco_current_move(boss, def));
            // With a total of 100 and `agarra_em` 30, the grab comes when 70 ticks are left. The
            // equality holds on one tick only, so an opening starts at most one grab. 0 turns it
            // off, and a value at or past the total is never reached.
            if (eye_move && eye_move->agarra_em != 0 && elapsed == eye_move->agarra_em) {
                // poco_plan_hands leaves the phase alone, so the eye stays open while the hand is
                // out, and also when no block was found and the grab is dropped.
                if (const file::Agarrao* g = eye_grab(boss, def)) {
                    (void)poco_plan_hands(game, boss, g->aviso, g->descanso, g->recuo, 1);
                }
            }
            if (counting_down(boss.phase)) return;
            push_poco_cue(game, PocoCue::EyeCloses, eye);
            boss.phase = BossPhase{BossPhaseTag::Pausa, 1};
            return;
        }
        case BossPhaseTag::Troca: {
            // Mirrors the ticks left of the cage warning into the boss record on every tick of the
            // phase; plan_breakdown gave it its first value.
            boss.aux_d = phase.ticks;
            if (counting_down(phase)) return;
            boss.aux_d = 0;
            // The swap comes before the next plan, so that plan already meets the new pairs.
            poco_swap_cages(game);
            const auto eye_cage = poco_eye_cage(game_map_def(game), boss);
            push_poco_cue(game, PocoCue::CagesSwapped, eye_cage.value_or(POCO_EYE_CAGE_FALLBACK));
            next_move(game, boss, def, difficulty);
            return;
        }
        // These phases only wait. poco_hands_step moves the hands on their own countdowns, so the
        // phase may end with a hand still out; the planners check each hand's state for that
        // reason.
        case BossPhaseTag::Agarra:
        case BossPhaseTag::Varre:
            if (counting_down(phase)) return;
            next_move(game, boss, def, difficulty);
            return;
        case BossPhaseTag::Morte:
            return;
        // Any other tag becomes a short pause, which brings the boss back into its cycle.
        default:
            phase = BossPhase{BossPhaseTag::Pausa, 1};
            return;
    }
}

// The weak spot is three cells wide and one high: an eye at (7, 2) takes hits on columns 6 to 8 of
// row 2.
bool on_eye(const BossState& boss, int32_t col, int32_t row) {
    if (boss.phase.tag != BossPhaseTag::Olho) return false;
    const CellXY eye = poco_eye_cell(boss);
    return row == eye.y && col >= eye.x - 1 && col <= eye.x + 1;
}

class MaoDoPoco final : public BossBehaviour {
  public:
    void init_boss(BossState& boss, const Layout& layout) const override {
        // The same choice of homes as poco_hand_home, made from the layout because there is no
        // game state here. The two must agree, as a hand returns to the home poco_hand_home gives.
        const PocoCages cages = poco_cage_cells(layout, boss);
        if (cages.lower.empty()) {
            poco_make_hands(boss, POCO_HOME_LEFT, POCO_HOME_RIGHT);
        } else {
            poco_make_hands(boss, cages.lower.front(), cages.lower.back());
        }
        boss.heading = Direction::Down;
    }

    BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        boss.cycle = 0;
        boss.aux_e = 0;
        // The plan writes `boss.phase` itself; the return below only passes that phase on.
        poco_plan_move(game, boss, def, difficulty);
        return boss.phase;
    }

    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        // The hands step before the phase machine, so a grab planned this tick starts counting on
        // the next. The other way round, each warning would be one tick shorter.
        poco_hands_step(game, boss);
        mao_do_poco_phase_step(game, boss, def, difficulty);
    }

    void intro_tick(GameState& game, BossState& boss, const BossDef&,
                    uint16_t ticks_left) const override {
        if (ticks_left == MAO_DO_POCO_INTRO_CUE_TICKS)
            push_poco_cue(game, PocoCue::Intro, poco_eye_cell(boss));
    }

    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        return on_eye(boss, col, row);
    }

    bool hit_test(const BossState& boss, const BossDef&, int32_t col, int32_t row,
                  HitKind) const override {
        return on_eye(boss, col, row);
    }

    bool covers_cell(const BossState& boss, int32_t col, int32_t row) const override {
        return boss_body_covers(boss, col, row) || poco_hand_covers_cell(boss, col, row);
    }

    bool intercepts_hit(GameState& game, BossState& boss, int32_t col, int32_t row) const override {
        return poco_intercepts_hit(game, boss, col, row);
    }

    void on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t) const override {
        // Leaving the open phase ends the weak spot at once. The hands are not called back.
        boss.phase = BossPhase{BossPhaseTag::Pausa, 1};
        boss.aux_e = 0;
        const CellXY eye = poco_eye_cell(boss);
        push_poco_cue(game, PocoCue::Damaged, eye);
        const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
        // Within the same stage the cycle position stays, and the pause of one tick goes on to the
        // next move.
        if (stage == boss.stage) return;
        boss.stage = stage;
        boss.cycle = MAO_DO_POCO_CYCLE_BEFORE_FIRST;
        boss.stage_ticks = 0;
        game.events.push_back(GameEvent::boss_stage(stage));
        push_poco_cue(game, PocoCue::NewStage, eye);
    }

    void on_defeated(GameState& game, BossState& boss) const override {
        // The loop also covers the sweep hand, for which HAND_HOME has the same value, 0, as
        // SWEEP_IDLE.
        for (size_t h = 0; h < POCO_HAND_COUNT && h < boss.pieces.size(); ++h) {
            boss.pieces[h].c = HAND_HOME;
        }
        boss.aux_a = boss.aux_b = boss.aux_c = boss.aux_d = 0;
        boss.cells.clear();
        push_poco_cue(game, PocoCue::Defeated, poco_eye_cell(boss));
    }

    std::optional<WarningCells> warning_cells(const GameState& game,
                                              const BossState& boss) const override {
        return poco_warning_cells(game, boss);
    }

    void add_danger_cells(const GameState& game, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        poco_add_danger_cells(game, boss, out);
    }

    BotAdvice bot_hint(const GameState& game, const BossState& boss, const BossDef& def,
                       uint8_t player) const override {
        return poco_bot_hint(game, boss, def, player);
    }

    bool relaxes_floor_reach() const override { return true; }
};

}  // namespace

const BossBehaviour& mao_do_poco_behaviour() {
    // One shared object serves every fight; it has no fields, and all that changes lives in the
    // boss record.
    static const MaoDoPoco hand;
    return hand;
}

const file::MoveDef* poco_current_move(const BossState& boss, const BossDef& def) {
    return cycle_move_at(boss, def, boss.cycle);
}

const file::MoveDef* poco_next_move(const BossState& boss, const BossDef& def) {
    // The cast wraps before the cycle lookup, so position 255 is followed by 0 and not 256, just
    // as next_move steps.
    return cycle_move_at(boss, def, static_cast<uint8_t>(boss.cycle + 1));
}

}  // namespace dunavrel_core
