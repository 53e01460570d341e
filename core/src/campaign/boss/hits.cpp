// The boss hit pipeline, the stage and move cycle, the aim of a charge and the boss's strike.
#include "core/src/campaign/boss/hits.hpp"

#include <cstdlib>
#include <variant>

#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/perfuratriz/rain.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {
namespace {

// The two difficulty values that change a pause; any other leaves it as the data gives it.
constexpr uint8_t HITS_EASY = 0;
constexpr uint8_t HITS_HARD = 2;

// Easy adds a quarter and hard takes off 15 percent, both in whole numbers: 30 ticks become 30 + 7
// = 37 or 30 - 4 = 26. The sum is done in 32 bits and then saturated, so a long easy pause cannot
// wrap round to a short one, and a pause of 0 becomes 1.
uint16_t pause_for(uint8_t difficulty, uint16_t d) {
    uint32_t t = d;
    if (difficulty == HITS_EASY) {
        t = d + d / 4u;
    } else if (difficulty == HITS_HARD) {
        t = d - d * 15u / 100u;
    }
    return saturating_cast<uint16_t>(std::max<uint32_t>(t, 1));
}

BossPhase timed(BossPhaseTag tag, uint16_t ticks) {
    BossPhase p;
    p.tag = tag;
    p.ticks = ticks;
    p.total = ticks;
    return p;
}

}  // namespace

void damage_boss_at_cell(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty,
                         int32_t col, int32_t row, BlastSource source, HitKind kind) {
    const BossBehaviour* behaviour = boss_behaviour(game, def.kind);
    if (!behaviour || !behaviour->hurt_by_source(source)) return;
    // An intercepted hit ends here, before the hit test, so it costs no health and gives no
    // BossImmune event.
    if (behaviour->intercepts_hit(game, boss, col, row)) return;
    if (!behaviour->hit_test(boss, def, col, row, kind)) {
        game.events.push_back(GameEvent::at(EventKind::BossImmune, col, row));
        return;
    }
    // This comes after the hit test, so misses are still announced. The health test keeps a dying
    // boss from being defeated a second time.
    if (boss.invulnerable > 0 || boss.health == 0) return;
    behaviour->on_hit(game, boss, col, row);
    // Read after `on_hit`, so any change that hook makes to the health is taken into account.
    const uint8_t before = boss.health;
    const uint8_t damage = behaviour->damage_of(boss, kind);
    boss.hits_taken = saturating_inc(boss.hits_taken);
    // Compared before subtracting, because the unsigned health would wrap: 3 damage on 2 health
    // gives 0, not 255.
    boss.health = damage < before ? static_cast<uint8_t>(before - damage) : 0;
    boss.invulnerable = BOSS_INVULNERABLE_TICKS;
    // Damage of 0 also takes this branch: it counts as a hit taken, starts the unhurtable time and
    // sends the hit event.
    if (damage < before) {
        game.events.push_back(GameEvent::boss_hit(boss.health, col, row));
        behaviour->on_damaged(game, boss, def, difficulty);
    } else {
        // The record is put into its dying state before `on_defeated` runs, so that hook already
        // sees the final phase and no leftover cells or point.
        boss.phase = BossPhase{BossPhaseTag::Morte, BOSS_DYING_TICKS};
        boss.cells.clear();
        boss.hidden = false;
        boss.point.reset();
        game.events.push_back(GameEvent::unit(EventKind::BossDied));
        behaviour->on_defeated(game, boss);
    }
}

bool enter_boss_stage(GameState& game, BossState& boss, uint8_t stage) {
    if (stage == boss.stage) return false;
    boss.stage = stage;
    boss.cycle = 0;
    boss.stage_ticks = 0;
    game.events.push_back(GameEvent::boss_stage(stage));
    return true;
}

BossPhase start_next_boss_move(GameState& game, BossState& boss, const BossDef& def,
                               uint8_t difficulty, bool restart) {
    const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
    // The stage call stands first because it must run even on a restart. A new stage has just set
    // the cycle to 0, so adding one then would skip its first move.
    if (!enter_boss_stage(game, boss, stage) && !restart) {
        boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    }
    const file::MoveDef* move = nullptr;
    // The size test is needed because an empty stage list also gives stage 0, and the empty test
    // keeps the remainder below from dividing by zero.
    if (stage < def.stages.size() && !def.stages[stage].ciclo.empty()) {
        const std::vector<std::string>& ciclo = def.stages[stage].ciclo;
        // The cycle count wraps over the list: with 3 entries, a count of 4 picks entry 1. A name
        // missing from the moves leaves `move` null and ends in the fallback pause.
        const auto it = def.moves.find(ciclo[boss.cycle % ciclo.size()]);
        if (it != def.moves.end()) move = &it->second;
    }
    const BossPhase fallback{BossPhaseTag::Pausa, BOSS_FALLBACK_PAUSE_TICKS};
    if (!move) return fallback;
    if (std::holds_alternative<file::Investida>(*move)) {
        BossPhase p{BossPhaseTag::Mira, BOSS_AIM_TICKS};
        p.target = nearest_player(game, boss.x, boss.y);
        return p;
    }
    if (const auto* a = std::get_if<file::Atordoada>(move)) {
        game.events.push_back(GameEvent::unit(EventKind::BossExposed));
        BossPhase p = timed(BossPhaseTag::Atordoada, a->duracao);
        p.rear = opposite(boss.facing);
        return p;
    }
    if (const auto* c = std::get_if<file::Chuva>(move)) {
        choose_rain_cells(game, boss, c->sombras);
        game.events.push_back(GameEvent::unit(EventKind::BossAlert));
        return timed(BossPhaseTag::Chuva, c->aviso);
    }
    if (const auto* s = std::get_if<file::Invocar>(move)) {
        game.events.push_back(GameEvent::unit(EventKind::BossAlert));
        return timed(BossPhaseTag::Invocar, s->aviso);
    }
    if (const auto* p = std::get_if<file::Pausa>(move)) {
        // Of the moves started here, only this one has its length scaled by difficulty; warnings,
        // stuns and the fallback pause keep theirs.
        return BossPhase{BossPhaseTag::Pausa, pause_for(difficulty, p->duracao)};
    }
    return fallback;
}

uint8_t nearest_player(const GameState& game, int32_t x, int32_t y) {
    uint8_t best = 0;
    // -1 means no candidate yet. Distances are 64-bit because the difference of two 32-bit
    // positions can overflow 32 bits.
    int64_t best_d = -1;
    for (const PlayerState& p : game.players) {
        if (!p.standing() || p.shield_ticks != 0) continue;
        const int64_t d =
            std::abs(static_cast<int64_t>(p.x) - x) + std::abs(static_cast<int64_t>(p.y) - y);
        if (best_d < 0 || d < best_d) {
            best = p.slot;
            best_d = d;
        }
    }
    return best;
}

bool boss_touchable(const PlayerState& p) {
    return vulnerable(p);
}

void strike_player(GameState& game, size_t index) {
    if (index >= game.players.size()) return;
    // The helmet is asked first, and a hit it takes goes no further. `index` is a position in the
    // player list, while the call below wants the player's slot.
    if (helmet_takes_hit(game, index)) return;
    down_or_kill_player(game, game.players[index].slot, DeathCauseKind::BossMove, NO_KILLER);
}

}  // namespace dunavrel_core
