// The pick-up of items, their effects, the curse timers and touch passing, and the pickaxe.
#include "core/src/modes/pick_up.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/modes/paint.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

// Turns what lies on a player's cell into changes of that player, and runs the timers that follow
// from it. pick_up_at_player empties the cell, reports the item and hands it to apply_item, which
// passes campaign items on to the level state. The dig keeps its progress in the player and opens
// the crate through the same cell_cleared step that releases waiting paint. items_and_curses runs
// pick-ups first, then curse timers, touch passing and roller timers, and that order decides how
// long a new curse lasts.
constexpr uint16_t REMOTE_RELIGHT_FUSE = 150;
constexpr uint16_t PICKAXE_HIT_EVERY = 15;
constexpr uint8_t DIRECTION_BITS = INPUT_UP | INPUT_DOWN | INPUT_LEFT | INPUT_RIGHT;
constexpr uint32_t PICK_UP_CLOCK_SECS = 30;

// Dynamite waiting for the remote gets an ordinary fuse, because its owner has just lost the
// remote and it would otherwise lie there unlit.
void relight_remote_dynamite(GameState& game, uint8_t slot) {
    for (Dynamite& d : game.dynamite) {
        if (d.owner == slot && d.remote != 0) {
            d.remote = 0;
            d.fuse = REMOTE_RELIGHT_FUSE;
        }
    }
}

void campaign_item(GameState& game, ItemKind item) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    switch (item) {
        case ItemKind::Life: {
            // The cap is 9 lives for one player and 2 more for each further one: 11 for two, 15
            // for four. The max treats a player count of 0 as 1.
            const int cap = 2 * (std::max<int>(level->level_players, 1) - 1) + 9;
            if (level->lives < cap) ++level->lives;
            break;
        }
        case ItemKind::Clock:
            // The sum is made in 32 bits and then clamped, so a time near the 16-bit limit stops
            // there instead of wrapping to a short one.
            game.rules.time_secs =
                saturating_cast<uint16_t>(game.rules.time_secs + PICK_UP_CLOCK_SECS);
            break;
        case ItemKind::Sample:
            level->sample_taken = 1;
            break;
        case ItemKind::Key:
            level->keys_found = saturating_inc(level->keys_found);
            break;
        default:
            break;
    }
}

void clear_dig(PlayerState& p) {
    p.dig_cell.reset();
    p.dig_ticks = 0;
}

// The crate opens at once into what it held, without a blast's breaking delay.
void pickaxe_break(GameState& game, size_t player, int32_t x, int32_t y) {
    PlayerState& p = game.players[player];
    clear_dig(p);
    const uint8_t slot = p.slot;
    const size_t i = cell_index(x, y, game.width);
    const Cell c = game.cells[i];
    if (c.crate_tag() == CRATE_EMPTY) {
        game.cells[i] = Cell::floor();
    } else if (c.crate_tag() == CRATE_ITEM) {
        game.cells[i] = Cell::item(static_cast<ItemKind>(c.crate_value()));
    } else {
        game.cells[i] = Cell::gold(c.crate_value());
    }
    // The cell already shows its contents when these two calls run. The second claims paint
    // waiting here or reveals a campaign exit.
    crate_destroyed(game, x, y, slot);
    cell_cleared(game, x, y);
    game.events.push_back(GameEvent::pickaxe_hit(slot, x, y, true));
}

}  // namespace

void curse_player(GameState& game, size_t player, CurseKind curse) {
    if (player >= game.players.size()) return;
    PlayerState& p = game.players[player];
    p.curse = curse;
    p.curse_ticks = CURSE_TICKS;
    game.events.push_back(GameEvent::cursed(p.slot, curse));
}

void apply_item(GameState& game, size_t player, ItemKind item) {
    PlayerState& p = game.players[player];
    switch (item) {
        case ItemKind::BombUp:
            // At the cap the sum is cut back, so a further item is used up without effect.
            p.bombs = std::min<uint8_t>(static_cast<uint8_t>(p.bombs + 1), BOMBS_CAP);
            break;
        case ItemKind::FireUp:
            p.fire = std::min<uint8_t>(static_cast<uint8_t>(p.fire + 1),
                                       mode_traits(game.mode).fire_cap);
            break;
        case ItemKind::FullFire:
            p.fire = mode_traits(game.mode).fire_cap;
            break;
        case ItemKind::SpeedUp:
            p.speed = std::min<uint8_t>(static_cast<uint8_t>(p.speed + 1), SPEED_CAP);
            break;
        case ItemKind::Kick:
            p.kick = 1;
            break;
        case ItemKind::Glove:
            p.glove = 1;
            break;
        case ItemKind::Remote:
            p.remote = 1;
            // Remote, pierce and powder exclude each other: taking one clears the other two. Those
            // that take the remote away also relight the dynamite it controlled.
            p.pierce = 0;
            p.powder = 0;
            break;
        case ItemKind::Pierce:
            p.pierce = 1;
            p.remote = 0;
            p.powder = 0;
            relight_remote_dynamite(game, p.slot);
            break;
        case ItemKind::BlackPowder:
            p.powder = 1;
            p.remote = 0;
            p.pierce = 0;
            relight_remote_dynamite(game, p.slot);
            break;
        case ItemKind::Curse: {
            // The draw is made even when the curse is refused: replays count on it.
            const auto curse = static_cast<CurseKind>(next_u64(game.rng) % 7);
            const PlayerState& q = game.players[player];
            if (q.shield_ticks == 0 && hittable(q)) curse_player(game, player, curse);
            break;
        }
        case ItemKind::Roller:
            p.roller_ticks = ROLLER_TICKS;
            // The roller otherwise paints on a change of cell, so the cell underfoot is claimed
            // here. The ticks must be set first, as paint_at_player does nothing while they are 0.
            paint_at_player(game, player);
            break;
        case ItemKind::Pickaxe:
            p.pickaxe = 1;
            break;
        case ItemKind::Helmet:
            p.helmet = 1;
            break;
        case ItemKind::Canary:
            p.canary = 1;
            break;
        case ItemKind::Boots:
            p.boots = 1;
            break;
        case ItemKind::Life:
        case ItemKind::Clock:
        case ItemKind::Sample:
        case ItemKind::Key:
            campaign_item(game, item);
            break;
    }
}

void pick_up_at_player(GameState& game, size_t player) {
    if (player >= game.players.size()) return;
    if (!game.players[player].standing_on_floor()) return;
    pick_up_gold(game, player);
    const PlayerState& q = game.players[player];
    const int32_t x = cell_of(q.x);
    const int32_t y = cell_of(q.y);
    if (!game.in_grid(x, y)) return;
    Cell& c = game.cells[cell_index(x, y, game.width)];
    if (c.kind() != CELL_ITEM) return;
    const ItemKind item = c.item_kind();
    // The item is copied and the cell emptied before the effect, so a second player on the same
    // cell finds nothing. The pick-up event also comes before any curse event it causes.
    c = Cell::floor();
    game.events.push_back(GameEvent::item_picked(q.slot, item));
    apply_item(game, player, item);
}

void pickaxe_step(GameState& game, size_t player) {
    if (player >= game.players.size()) return;
    PlayerState& p = game.players[player];
    const bool held = (p.input & DIRECTION_BITS) != 0;
    // Movement along the facing axis in this step counts as walking and stops the dig; a sideways
    // shift does not.
    const bool advanced = p.moved && p.last_move_step == game.steps &&
                          is_vertical(p.last_move_dir) == is_vertical(p.facing);
    const int32_t x = cell_of(p.x) + dir_dx(p.facing);
    const int32_t y = cell_of(p.y) + dir_dy(p.facing);
    // Facing None is ruled out before the grid is read, since there is then no cell ahead.
    const bool crate_ahead = p.facing != Direction::None && game.in_grid(x, y) &&
                             game.cell_at(x, y).kind() == CELL_CRATE;
    // One failed condition drops all progress, so the ticks have to be consecutive.
    if (!held || p.downed() || p.pickaxe == 0 || advanced || !crate_ahead) {
        clear_dig(p);
        return;
    }
    if (p.dig_cell && p.dig_cell->x == x && p.dig_cell->y == y) {
        const uint16_t before = p.dig_ticks;
        p.dig_ticks = saturating_inc(before);
        // The first tick stores 1, so before is 44 on the 45th tick in a row, and the crate
        // breaks. On the way, hits are reported on ticks 1, 16 and 31.
        if (before >= PICKAXE_BREAK_TICKS - 1) {
            pickaxe_break(game, player, x, y);
        } else if (before % PICKAXE_HIT_EVERY == 0) {
            game.events.push_back(GameEvent::pickaxe_hit(p.slot, x, y, false));
        }
        return;
    }
    // Turning to another crate starts again at 1; progress on the previous one is lost.
    p.dig_cell = CellXY{x, y};
    p.dig_ticks = 1;
    game.events.push_back(GameEvent::pickaxe_hit(p.slot, x, y, false));
}

void items_and_curses(GameState& game) {
    for (size_t i = 0; i < game.players.size(); ++i) pick_up_at_player(game, i);

    for (PlayerState& p : game.players) {
        if (p.curse == CurseKind::None) continue;
        const uint16_t before = p.curse_ticks;
        if (p.curse_ticks > 0) --p.curse_ticks;
        // A timer at 1 ends in this pass, and death ends the curse whatever is left. A curse
        // picked up in the loop above already drops from 600 to 599 here.
        if (before <= 1 || !p.alive) {
            p.curse = CurseKind::None;
            p.curse_ticks = 0;
        }
    }

    // A player cursed here passes it on when its own turn comes later in the same pass.
    for (size_t a = 0; a < game.players.size(); ++a) {
        // A curse given to a lower index waits for the next tick: if player 2 curses player 0,
        // player 0's turn has already gone.
        if (game.players[a].curse == CurseKind::None) continue;
        for (size_t b = 0; b < game.players.size(); ++b) {
            if (b == a) continue;
            const PlayerState& pa = game.players[a];
            const PlayerState& pb = game.players[b];
            // Someone already cursed is skipped, so two cursed players in contact cannot keep
            // renewing each other's timers.
            if (!vulnerable(pb) || pb.curse != CurseKind::None) {
                continue;
            }
            if (std::abs(pa.x - pb.x) < CURSE_TOUCH_UNITS &&
                std::abs(pa.y - pb.y) < CURSE_TOUCH_UNITS) {
                // The giver keeps its curse and remaining time, while the receiver starts with the
                // full 600 ticks.
                curse_player(game, b, pa.curse);
            }
        }
    }

    for (PlayerState& p : game.players) {
        // The roller's time stands still while its holder is dead.
        if (p.alive && p.roller_ticks > 0) --p.roller_ticks;
    }
}

constinit const ItemHooks item_hooks{.dig = &pickaxe_step, .pick_up = &pick_up_at_player};

}  // namespace dunavrel_core
