// Deaths: downing and rescue in team play, team wipe-out, the kill and its power-up drop.
#include "core/src/rules/teams.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/player_cells.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

constexpr uint16_t DOWNED_GAS_DRAIN_DEFAULT = 40;  // after the last zone phase
constexpr uint16_t ESCAPE_GAS_DRAIN = 20;
constexpr uint32_t BREATH_TICKS_WHEN_DOWNED = 180;
constexpr uint16_t CAMPAIGN_DOWNED_SHIELD = 60;
constexpr int32_t TEAM_DROP_REACH = 3;

// Decides in one place whether a cause credits a slot; downing, killing and the mode scores all
// ask it, so they agree on who is credited.
bool owner_counts(DeathCauseKind kind) {
    return kind == DeathCauseKind::Flame || kind == DeathCauseKind::Collapse;
}

// Compares grid cells rather than exact positions, so a rescuer may stand anywhere within the
// downed player's cell.
bool same_cell(const PlayerState& a, const PlayerState& b) {
    return cell_of(a.x) == cell_of(b.x) && cell_of(a.y) == cell_of(b.y);
}

bool has_standing_mate(const GameState& g, const PlayerState& p) {
    return std::any_of(g.players.begin(), g.players.end(), [&](const PlayerState& o) {
        return o.slot != p.slot && o.team == p.team && o.standing();
    });
}

// Breath a player downed by gas gets back: 180 ticks at the drain that downed him.
uint16_t downed_gas_drain(const GameState& g) {
    if (const auto* br = std::get_if<BattleRoyaleState>(&g.mode_state)) {
        for (const ZonePhase& phase : br->zone_phases) {
            // The first phase that has not ended supplies the drain, so the phases are expected in
            // time order. A phase whose end equals the current tick is already over.
            if (phase.end > g.tick) return phase.gas_drain;
        }
        return DOWNED_GAS_DRAIN_DEFAULT;
    }
    if (on_campaign_level(g)) {
        return level_hooks.escape_objective(g) ? ESCAPE_GAS_DRAIN : 0;
    }
    return 0;
}

// Leaves `alive` set: a downed player still counts as living and stays in play until rescue_step
// or another hit settles his fate.
void down_player(GameState& g, uint8_t slot, DeathCauseKind kind, uint8_t owner) {
    drop_carried_item(g, slot);
    for (Dynamite& d : g.dynamite) {
        // Clears the remote flag on every dynamite the downed player owns, wherever it lies.
        if (d.owner == slot) d.remote = 0;
    }
    const uint16_t drain = downed_gas_drain(g);
    PlayerState& p = g.players[slot];
    const int32_t cx = cell_of(p.x);
    const int32_t cy = cell_of(p.y);
    uint16_t flame = 0;
    // Gas is no flame hit, so it earns no burn-time shield. The grid check has to come before the
    // flame table is indexed.
    if (kind != DeathCauseKind::Gas && g.in_grid(cx, cy)) {
        flame = g.flames[cell_index(cx, cy, g.width)].burn;
    }
    // Protected while the flame that downed him still burns.
    p.shield_ticks = std::max(p.shield_ticks, flame);
    if (on_campaign_level(g)) {
        p.shield_ticks = std::max(p.shield_ticks, CAMPAIGN_DOWNED_SHIELD);
    }
    p.down_cause = kind;
    // Only an owned cause has someone to credit.
    p.down_by = owner_counts(kind) ? owner : NO_KILLER;
    // rescue_step kills once this falls below 2, so from 901 it takes 900 steps down to 1 and the
    // next step is fatal.
    p.bleed_ticks = BLEED_TICKS;
    p.rescue_ticks = 0;
    p.moved = false;
    p.dig_cell.reset();
    p.dig_ticks = 0;
    if (kind == DeathCauseKind::Gas) {
        // The product is saturated before it is capped: a drain of 40 gives 40 * 180 = 7200, while
        // 400 would give 72000 and is held at 65535 rather than wrapping to a small breath.
        const uint16_t breath = saturating_cast<uint16_t>(drain * BREATH_TICKS_WHEN_DOWNED);
        p.breath = std::min(breath, BREATH_FULL);
    }
    g.events.push_back(GameEvent::player_downed(
        slot, owner_counts(kind) ? OptSlot::some(owner) : OptSlot::none()));
}

// The power-ups a victim leaves behind, in drop order, at most DROP_MAX_ITEMS.
std::vector<ItemKind> dropped_items(const GameState& g, const PlayerState& p) {
    // The order of the additions is the priority, because the cut at the end removes from the
    // back. Single power-ups come first and speed levels are lost first.
    std::vector<ItemKind> items;
    const auto add = [&](bool has, ItemKind k) {
        if (has) items.push_back(k);
    };
    add(p.kick != 0, ItemKind::Kick);
    add(p.glove != 0, ItemKind::Glove);
    // At most one of these three is dropped, with remote ahead of pierce and pierce ahead of
    // powder, even if several are set.
    if (p.remote != 0) {
        items.push_back(ItemKind::Remote);
    } else if (p.pierce != 0) {
        items.push_back(ItemKind::Pierce);
    } else if (p.powder != 0) {
        items.push_back(ItemKind::BlackPowder);
    }
    add(p.pickaxe != 0, ItemKind::Pickaxe);
    add(p.boots != 0, ItemKind::Boots);
    add(p.helmet != 0, ItemKind::Helmet);
    add(p.canary != 0, ItemKind::Canary);
    const StartLevels base = item_limits(g);
    const uint8_t fire_cap = mode_traits(g.mode).fire_cap;
    const auto repeat = [&](int n, ItemKind k) {
        for (int i = 0; i < n; ++i) items.push_back(k);
    };
    // Fire at the mode's cap drops as one FullFire instead of a row of FireUps. Below the cap,
    // fire 5 over a base of 2 drops three FireUps.
    if (p.fire >= fire_cap && fire_cap > base.fire) {
        items.push_back(ItemKind::FullFire);
    } else {
        repeat(p.fire - base.fire, ItemKind::FireUp);
    }
    // A level at or below the base gives a count of zero or less, and the loop in `repeat` then
    // adds nothing.
    repeat(p.bombs - base.bombs, ItemKind::BombUp);
    repeat(p.speed - base.speed, ItemKind::SpeedUp);
    // The single power-ups can fill seven of the eight places, which leaves room for just one
    // fire, bomb or speed item.
    if (items.size() > DROP_MAX_ITEMS) items.resize(DROP_MAX_ITEMS);
    return items;
}

// Only bare floor qualifies, so a drop never overwrites an item, gold or a crate. The grid test
// must stay first because the flame lookup indexes by cell.
bool drop_cell(const GameState& g, int32_t x, int32_t y) {
    if (!g.in_grid(x, y)) return false;
    if (g.cell_at(x, y).kind() != CELL_FLOOR) return false;
    if (!plain_feature_at(g, x, y)) return false;
    if (g.flames[cell_index(x, y, g.width)].burn > 0) return false;
    return !blocking_dynamite_at(g, x, y) && !living_player_at(g, x, y);
}

void drop_power_ups(GameState& g, const PlayerState& victim) {
    const std::vector<ItemKind> items = dropped_items(g, victim);
    // Returning before the shuffle means a victim with nothing to drop uses no random draws.
    if (items.empty()) return;
    const int32_t vx = cell_of(victim.x);
    const int32_t vy = cell_of(victim.y);
    std::vector<CellXY> cells;
    for (int32_t dy = -TEAM_DROP_REACH; dy <= TEAM_DROP_REACH; ++dy) {
        for (int32_t dx = -TEAM_DROP_REACH; dx <= TEAM_DROP_REACH; ++dx) {
            // Keeps the cells within three steps counted along the axes, a diamond of up to 25
            // cells including the victim's own.
            if (std::abs(dx) + std::abs(dy) > TEAM_DROP_REACH) continue;
            if (drop_cell(g, vx + dx, vy + dy)) cells.push_back({vx + dx, vy + dy});
        }
    }
    // The cells are collected row by row, so the same state and rng give the same drop. Changing
    // the scan order or the cell test changes the outcome, and the number of draws depends on how
    // many cells qualify.
    shuffle(g.rng, std::span<CellXY>(cells));
    // With fewer free cells than items, the items at the back of the list are lost.
    const size_t n = std::min(items.size(), cells.size());
    for (size_t i = 0; i < n; ++i) {
        const CellXY c = cells[i];
        g.cells[cell_index(c.x, c.y, g.width)] = Cell::item(items[i]);
        g.cell_holds.push_back({c.x, c.y, g.tick + DROP_HOLD_TICKS});
        g.events.push_back(GameEvent::item_dropped(c.x, c.y, vx, vy, items[i]));
    }
}

void mode_consequence(GameState& g, uint8_t slot, DeathCauseKind kind, uint8_t killer) {
    if (auto* dm = std::get_if<DeathmatchState>(&g.mode_state)) {
        if (!owner_counts(kind) || !g.has_slot(killer) || killer >= dm->points.size()) return;
        // A player killed by his own blast loses a point; any other credited kill earns the killer
        // one.
        const int32_t change = killer == slot ? -1 : 1;
        // A score saturates rather than wraps.
        int32_t& points = dm->points[killer];
        points = static_cast<int32_t>(std::clamp<int64_t>(int64_t{points} + change,
                                                          std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
        g.events.push_back(GameEvent::scored(killer, change));
    } else if (std::holds_alternative<GoldRushState>(g.mode_state)) {
        // Gold rush hears of every death, with `killer` as NO_KILLER when nobody is credited,
        // whereas paint below hears only of kills by another existing slot.
        gold_rush_hooks.player_died(g, slot, killer);
    } else if (std::holds_alternative<PaintState>(g.mode_state)) {
        if (owner_counts(kind) && killer != slot && g.has_slot(killer)) {
            paint_hooks.player_died(g, slot, killer);
        }
    } else if (auto* br = std::get_if<BattleRoyaleState>(&g.mode_state)) {
        // Only the first elimination is recorded. Its tick is what team placement compares, so it
        // must not move later.
        if (slot < br->eliminations.size() && br->eliminations[slot].out == 0) {
            br->eliminations[slot] = {1, g.tick};
        }
    } else if (on_campaign_level(g)) {
        campaign_hooks.player_died(g, slot, killer);
    }
}

}  // namespace

bool team_play(const GameState& game) {
    return mode_traits(game.mode).team_play && game.rules.team_size > 1;
}

void down_or_kill_player(GameState& game, uint8_t slot, DeathCauseKind kind, uint8_t owner) {
    if (!game.has_slot(slot) || !game.players[slot].alive) return;
    const PlayerState& p = game.players[slot];
    // A hit on a downed player always kills. If slot 2's flame downed him and slot 3's finishes
    // him, slot 2 gets the kill; if gas downed him, the new cause and owner stand.
    if (p.downed()) {
        // Whoever downed him keeps the credit.
        if (owner_counts(p.down_cause)) {
            kind = p.down_cause;
            // This must follow the test of `down_cause`, and both values are copied here because
            // kill_player clears them on the player.
            owner = p.down_by;
        }
    } else if (team_play(game) && has_standing_mate(game, p)) {
        down_player(game, slot, kind, owner);
        return;
    }
    kill_player(game, slot, DeathCause{kind, owner});
}

// Spends the helmet and sets the shield to its full 120 ticks, replacing whatever was left. True
// tells the caller that the hit is used up.
bool helmet_takes_hit(GameState& game, size_t player) {
    PlayerState& p = game.players[player];
    if (p.helmet == 0) return false;
    p.helmet = 0;
    p.shield_ticks = HELMET_SHIELD_TICKS;
    game.events.push_back(GameEvent::of_player(EventKind::HelmetBroken, p.slot));
    return true;
}

void rescue_step(GameState& game) {
    if (!team_play(game)) return;
    for (size_t i = 0; i < game.players.size(); ++i) {
        PlayerState& p = game.players[i];
        if (!p.alive || !p.downed()) continue;
        // Bleeding out is tested before rescue, so a rescuer on the cell does not help once the
        // count has reached 1.
        if (p.bleed_ticks < 2) {
            down_or_kill_player(game, p.slot, p.down_cause, p.down_by);
            continue;
        }
        const PlayerState* rescuer = nullptr;
        // The first standing mate in player order is named as the rescuer; a second one on the
        // cell does not speed things up.
        for (const PlayerState& o : game.players) {
            if (o.slot != p.slot && o.team == p.team && o.standing() && same_cell(o, p)) {
                rescuer = &o;
                break;
            }
        }
        if (!rescuer) {
            // Progress is lost as soon as no mate is on the cell, so the 120 ticks must be
            // unbroken.
            p.rescue_ticks = 0;
            --p.bleed_ticks;
            continue;
        }
        p.rescue_ticks = saturating_inc(p.rescue_ticks);
        if (p.rescue_ticks >= RESCUE_TICKS) {
            // Standing again: nothing of the downed state stays behind.
            p.down_cause = DeathCauseKind::None;
            p.down_by = 0;
            p.bleed_ticks = 0;
            p.rescue_ticks = 0;
            p.shield_ticks = RESCUE_SHIELD_TICKS;
            // Makes the previous and current input equal, so comparing the two shows no new press
            // from buttons held while he was down.
            p.prev_input = p.input;
            game.events.push_back(GameEvent::player_rescued(p.slot, rescuer->slot));
        } else {
            // Bleeding goes on during a rescue. A mate who arrives with 121 ticks left just makes
            // it, as the 120th step sees 2; with 120 left that step sees 1 and kills.
            --p.bleed_ticks;
        }
    }
    if (!mode_traits(game.mode).downed_teams_out) return;

    // A team whose living members are all downed is out, in team order.
    std::array<bool, 256> present{};
    for (const PlayerState& p : game.players) present[p.team] = true;
    for (size_t team = 0; team < present.size(); ++team) {
        if (!present[team]) continue;
        bool any_living = false;
        bool any_standing = false;
        for (const PlayerState& p : game.players) {
            if (p.team != team || !p.alive) continue;
            any_living = true;
            any_standing = any_standing || !p.downed();
        }
        // Skips teams already dead and teams that can still rescue. What remains is typically a
        // team whose last standing member was killed outright, having no standing mate, while
        // others lay downed.
        if (!any_living || any_standing) continue;
        for (size_t i = 0; i < game.players.size(); ++i) {
            const PlayerState& p = game.players[i];
            if (p.team == team && p.alive && p.downed()) {
                // Each death keeps the credit of whoever downed that player.
                kill_player(game, p.slot, DeathCause{p.down_cause, p.down_by});
            }
        }
    }
}

void kill_player(GameState& game, uint8_t slot, DeathCause cause) {
    // Together with clearing `alive` below, this makes a second call in the same tick do nothing,
    // so a death is counted and dropped once.
    if (!game.has_slot(slot) || !game.players[slot].alive) return;
    // The carried item is put down while the player is still alive and his state is untouched.
    drop_carried_item(game, slot);
    const bool owned = owner_counts(cause.kind);
    const uint8_t killer = owned ? cause.owner : NO_KILLER;

    PlayerState& p = game.players[slot];
    p.alive = false;
    p.ground = Ground::OnFloor;
    p.ride = {};
    p.curse = CurseKind::None;
    p.curse_ticks = 0;
    p.stun_ticks = 0;
    p.moved = false;
    p.dead_ticks = 0;
    p.shield_ticks = 0;
    p.down_cause = DeathCauseKind::None;
    p.down_by = 0;
    p.bleed_ticks = 0;
    p.rescue_ticks = 0;
    // Set after the downed fields are cleared, with the owner already replaced by NO_KILLER for
    // causes that credit nobody.
    p.death_cause = DeathCause{cause.kind, killer};
    if (mode_traits(game.mode).respawns) {
        p.respawn_ticks = static_cast<uint16_t>(game.rules.respawn_secs * TICKS_PER_SECOND);
        p.respawn_cell.reset();
    }
    // The death is queued ahead of the item and score events that follow from it, so readers of
    // the queue meet the cause first.
    game.events.push_back(GameEvent::player_died(slot, p.death_cause));

    p.deaths = saturating_inc(p.deaths);
    p.streak = 0;
    if (owned) {
        // A self-kill adds to deaths and self-kills but not to kills, and the victim's streak has
        // already been reset. His best streak is kept.
        if (killer == slot) {
            p.self_kills = saturating_inc(p.self_kills);
        } else if (game.has_slot(killer)) {
            PlayerState& k = game.players[killer];
            k.kills = saturating_inc(k.kills);
            k.streak = saturating_inc(k.streak);
            k.best_streak = std::max(k.best_streak, k.streak);
        }
    }
    // The drop reads the victim's power-ups and levels, which is why nothing above clears them.
    if (mode_traits(game.mode).drops_power_ups) drop_power_ups(game, game.players[slot]);
    // Runs last, so the mode hooks see the counters already updated and the power-ups already on
    // the grid.
    mode_consequence(game, slot, cause.kind, killer);
}

}  // namespace dunavrel_core
