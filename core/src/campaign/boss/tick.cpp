// The boss in the match step: its phase each tick and the touch of its body.
#include "core/src/campaign/boss/tick.hpp"

#include <variant>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

// Plays one tick of the level's boss and, in a separate call, strikes the players its body covers.
// boss_phase_step moves the record into a local, lets the phase tag choose between intro, dying
// countdown and fight, and stores the local back at the end. The kind's behaviour makes the
// fighting decisions, and contact_kills tells boss_contact whether touch counts at all.
void boss_phase_step(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || !level->boss) return;
    const BossDef* def = level_boss_def(game);
    if (!def) return;
    // A boss kind without an implementation stands still.
    const BossBehaviour* behaviour = boss_behaviour(game, def->kind);
    if (!behaviour) return;
    BossState boss = std::move(*level->boss);
    level->boss.reset();
    // Stops at 0, since an unsigned 16-bit count would otherwise wrap to 65535.
    boss.invulnerable = boss.invulnerable > 0 ? static_cast<uint16_t>(boss.invulnerable - 1) : 0;
    boss.stage_ticks = saturating_inc(boss.stage_ticks);
    // Copied before the behaviour runs: its calls receive the whole game, so the level is looked
    // up afresh afterwards.
    const uint8_t difficulty = level->difficulty;
    if (boss.phase.tag == BossPhaseTag::Entrada) {
        const uint16_t left = boss.phase.ticks;
        // An intro starting at 3 calls intro_tick with 3 and then 2; the third tick begins the
        // fight. A count of 0 begins it at once.
        if (left >= 2) {
            behaviour->intro_tick(game, boss, *def, left);
            // The intro runs its full length whatever intro_tick did to the phase.
            boss.phase = BossPhase{BossPhaseTag::Entrada, static_cast<uint16_t>(left - 1)};
        } else {
            game.events.push_back(GameEvent::boss_stage(0));
            boss.phase = behaviour->begin_fight(game, boss, *def, difficulty);
        }
    } else if (boss.phase.tag == BossPhaseTag::Morte) {
        // From 3 the count goes to 2, then 1, and the third tick wins the level.
        if (boss.phase.ticks >= 2) {
            --boss.phase.ticks;
        } else {
            boss.phase.ticks = 0;
            auto* now = std::get_if<LevelState>(&game.mode_state);
            // Later ticks come back here with the count at 0, and an outcome already decided must
            // stand.
            if (now && now->outcome == LevelOutcome::None) {
                now->sample_taken = 1;
                now->outcome = LevelOutcome::Won;
            }
        }
    } else {
        behaviour->tick_boss(game, boss, *def, difficulty);
    }
    // Whatever the operations left in the level's boss slot meanwhile is replaced.
    if (auto* now = std::get_if<LevelState>(&game.mode_state)) now->boss = std::move(boss);
}

void boss_contact(GameState& game) {
    const std::optional<LevelBoss> boss = level_boss(game);
    if (!boss || !boss->active() || !boss->behaviour) return;
    const BossState& b = *boss->record;
    if (!boss->behaviour->contact_kills(b)) return;
    const int32_t half_w = (b.width * CELL_UNITS) / 2;
    const int32_t half_h = (b.height * CELL_UNITS) / 2;
    const int32_t bx = b.x;
    const int32_t by = b.y;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.standing() || !boss_touchable(p)) continue;
        // Half-open on both axes: with bx 500 and half_w 100, x from 400 to 599 is hit and 600 is
        // not.
        if (bx - half_w <= p.x && p.x < bx + half_w && by - half_h <= p.y && p.y < by + half_h) {
            strike_player(game, i);
        }
    }
}

}  // namespace dunavrel_core
