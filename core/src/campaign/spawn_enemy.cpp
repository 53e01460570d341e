// Bringing a campaign enemy into play, within the level's limit of enemies.
#include "core/src/campaign/spawn_enemy.hpp"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// The standing player nearest the cell; the lower index wins a tie.
std::optional<uint8_t> nearest_standing_player(const GameState& game, int32_t x, int32_t y) {
    // Distance is columns plus rows, in whole cells. The strict comparison keeps the earlier
    // player on a tie, and the result stays empty when nobody stands.
    std::optional<uint8_t> best;
    int32_t best_distance = 0;
    for (const PlayerState& p : game.players) {
        if (!p.standing()) continue;
        const int32_t d = std::abs(cell_of(p.x) - x) + std::abs(cell_of(p.y) - y);
        if (!best || d < best_distance) {
            best = p.slot;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace

// All refusals come before the first write, so a false return leaves the level untouched and uses
// up no serial.
bool spawn_enemy(GameState& game, uint8_t kind, int32_t x, int32_t y, Direction facing,
                 std::optional<uint16_t> parent) {
    const CampaignSource& source = campaign_of(game);
    const std::span<const EnemyDef> table = source.enemies();
    // `kind` indexes the table below, so the bound must be checked first.
    if (!source.loaded() || kind >= table.size()) return false;
    const std::optional<uint8_t> nearest = nearest_standing_player(game, x, y);

    auto* level = std::get_if<LevelState>(&game.mode_state);
    // Held enemies take up room in the limit as well, so a spawn can be refused while fewer than
    // MAX_ENEMIES are in play.
    if (!level || level->enemies.size() + level->enemies_held >= MAX_ENEMIES) return false;

    const EnemyDef& def = table[kind];
    const uint16_t serial = level->enemy_serial;
    // The cast makes the serial wrap from 65535 to 0.
    level->enemy_serial = static_cast<uint16_t>(serial + 1);
    // Staggers the enemies of one kind so they do not all act on the same tick.
    const uint32_t s = serial % 4;

    Enemy e;
    // `origin` 1 goes together with a set `parent`; without a parent both keep their defaults.
    if (parent) {
        e.origin = 1;
        e.parent = *parent;
    }
    e.x = cell_centre(x);
    e.y = cell_centre(y);
    e.serial = serial;
    e.dir = facing;
    e.kind = kind;
    e.health = def.vida;
    // Behaviour timers are u16 and saturate rather than wrap.
    switch (def.cerebro) {
        case EnemyBrain::Sobrevoa:
            // With `recarga` 100 and serial 6, s is 2 and the timer starts at 50 + 40 = 90.
            // Without `escalda` it starts at 0, unstaggered.
            e.timer = def.escalda > 0 ? saturating_cast<uint16_t>(def.recarga / 2 + 20 * s) : 0;
            break;
        case EnemyBrain::Bombardeia:
            e.timer = saturating_cast<uint16_t>(def.recarga / 2);
            break;
        case EnemyBrain::CaiDoTeto:
            e.timer = saturating_cast<uint16_t>(def.recarga + 20 * s);
            e.state = ENEMY_STATE_HARMLESS;
            break;
        case EnemyBrain::Atravessa:
            e.timer = saturating_cast<uint16_t>(def.recarga + 30 * s);
            break;
        case EnemyBrain::Nada:
            // The first wait ignores the definition: 30, 45, 60 or 75 ticks by serial.
            e.timer = saturating_cast<uint16_t>(30 + 15 * s);
            e.state = 22;
            break;
        case EnemyBrain::Salta:
            e.timer = saturating_cast<uint16_t>(def.pausa_passos + 10 * s);
            break;
        case EnemyBrain::Imita:
            // No timer is set, so a mimic starts with the default one.
            e.state = ENEMY_STATE_SLEEPING_MIMIC;
            break;
        case EnemyBrain::Copia:
            e.state = 29;
            // With nobody standing, the target keeps its default.
            if (nearest) e.target = *nearest;
            break;
        case EnemyBrain::Gera:
            // Taken without a stagger, so enemies of this brain with equal `recarga` start with
            // equal timers.
            e.timer = def.recarga;
            break;
        default:
            break;
    }
    level->enemies.push_back(e);
    return true;
}

}  // namespace dunavrel_core
