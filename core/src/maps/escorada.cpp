// "escorada": a prop hit by a blast brings down the 3 x 3 ceiling around it 66 ticks later.
#include <algorithm>
#include <vector>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/boss_questions.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/player_cells.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

// Takes a prop from blast to collapse to rebuild. prop_hit queues a countdown, props_stage runs it
// down, and collapse_stage removes the entries at zero and hands them to collapse, which hits
// players, sets off dynamite and covers the area with crates. Hits, rebuild timers and rubble
// marks share the PropsState slot, and without it the three entry points do nothing. A prop comes
// back only after its timer has run out and rebuild_allowed finds floor or an empty crate with no
// flames, blocking dynamite, living player or boss on it.
bool rebuild_allowed(const GameState& game, int32_t x, int32_t y) {
    const Cell c = game.cell_at(x, y);
    const bool open = c.kind() == CELL_FLOOR || c == Cell::empty_crate();
    if (!open || blocking_dynamite_at(game, x, y) || living_player_at(game, x, y)) return false;
    if (game.flames[cell_index(x, y, game.width)].burn > 0) return false;
    return !living_boss_covers(game, x, y) && !boss_blocks_cell(game, x, y);
}

// Holds only on a level with teams of two or more and friendly fire off. The owner's own slot is
// never spared, so players can still be caught by a collapse they caused.
bool spared_as_team_mate(const GameState& game, const PlayerState& p, uint8_t owner) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || game.rules.team_size < 2 || level->friendly_fire != 0) return false;
    return owner != p.slot && game.has_slot(owner) && game.players[owner].team == p.team;
}

bool in_area(const std::vector<CellXY>& area, int32_t x, int32_t y) {
    return std::find(area.begin(), area.end(), CellXY{x, y}) != area.end();
}

// The order matters: players, boss and dynamite are dealt with while the area is still open, and
// crates come last. The prop's own cell becomes floor first, so that the last loop can cover it
// like its neighbours.
void collapse(GameState& game, const HitProp& prop) {
    const bool campaign = on_campaign_level(game);
    game.cells[cell_index(prop.x, prop.y, game.width)] = Cell::floor();
    const std::vector<CellXY> area = collapse_area(game, prop.x, prop.y);
    game.events.push_back(GameEvent::at(EventKind::Collapse, prop.x, prop.y));

    // Cells that must not be filled with a crate: those of shielded or unhittable players, and on
    // a campaign level those of every living player in the area, even one who then goes down.
    std::vector<CellXY> kept_clear;
    uint8_t rivals_killed = 0;
    for (size_t i = 0; i < game.players.size(); ++i) {
        PlayerState& p = game.players[i];
        const CellXY at{cell_of(p.x), cell_of(p.y)};
        if (!p.alive || !in_area(area, at.x, at.y)) continue;
        if (p.shield_ticks != 0 || !hittable(p)) {
            kept_clear.push_back(at);
            continue;
        }
        if (campaign) {
            kept_clear.push_back(at);
            // Asked before the helmet, so that a spared mate's helmet is not called on.
            if (spared_as_team_mate(game, p, prop.owner)) continue;
            if (helmet_takes_hit(game, i)) continue;
        } else if (p.slot != prop.owner) {
            rivals_killed = saturating_inc(rivals_killed);
        }
        down_or_kill_player(game, p.slot, DeathCauseKind::Collapse, prop.owner);
    }
    // Two rivals caught give one event with a count of 2; one rival together with the owner gives
    // none, as the owner is not counted.
    if (!campaign && rivals_killed >= 2) {
        game.events.push_back(GameEvent::multi_kill(prop.owner, rivals_killed));
    }

    // The collapse area is the blast the boss is told of; the cell it names takes the hit the
    // prop's owner dealt.
    if (const auto hit = campaign ? boss_hit_cell_in(game, area) : std::nullopt) {
        campaign_hooks.creature_hit(game, hit->x, hit->y, prop.owner, HIT_LOCATED);
    }

    std::vector<int32_t> buried;
    for (const Dynamite& d : game.dynamite) {
        if (is_blocking_dynamite(d) && in_area(area, cell_of(d.x), cell_of(d.y))) {
            buried.push_back(d.id);
        }
    }
    // One chain, handed over in list order as the fuse stage hands its sticks.
    if (!buried.empty()) resolve_blasts(game, std::move(buried));

    auto* props = trick_slot<PropsState>(game);
    for (const CellXY c : area) {
        if (in_area(kept_clear, c.x, c.y) || blocking_dynamite_at(game, c.x, c.y)) continue;
        if (campaign && (living_boss_covers(game, c.x, c.y) || sleeping_mimic_at(game, c.x, c.y))) {
            continue;
        }
        const auto index = cell_index(c.x, c.y, game.width);
        Cell& cell = game.cells[index];
        // An item is lost under its crate, while gold keeps its p0 inside the new one. Any other
        // kind of cell stays as it is, with its flame and rubble mark untouched.
        if (cell.kind() == CELL_FLOOR || cell.kind() == CELL_ITEM) {
            cell = Cell::empty_crate();
        } else if (cell.kind() == CELL_GOLD) {
            cell = Cell::crate_with_gold(cell.p0());
        } else {
            continue;
        }
        game.flames[index] = Flame{};
        if (props) props->set_rubble(index, true);
    }

    if (!props) return;
    // The mode's own rebuild rule wins over the boss one. When neither holds, no timer is queued
    // and the prop stays down.
    if (mode_traits(game.mode).props_rebuild) {
        props->rebuild.push_back({prop.x, prop.y, PROP_REBUILD_TICKS});
    } else if (campaign && boss_records_blasts(game)) {
        props->rebuild.push_back({prop.x, prop.y, PROP_BOSS_REBUILD_TICKS});
    }
}

}  // namespace

std::vector<CellXY> collapse_area(const GameState& game, int32_t x, int32_t y) {
    // The map definition gives the cells that began as something other than wall; the live board
    // then drops those that are wall by now.
    std::vector<CellXY> area = non_wall_cells(game_map_def(game), x, y);
    std::erase_if(area, [&](CellXY c) { return game.cell_at(c.x, c.y).kind() == CELL_WALL; });
    return area;
}

void prop_hit(GameState& game, int32_t x, int32_t y, uint8_t owner) {
    auto* props = trick_slot<PropsState>(game);
    if (!props) return;
    // A prop already counting down keeps its first owner and its first countdown; a second blast
    // neither restarts nor reassigns it.
    const bool known = std::any_of(props->hit.begin(), props->hit.end(),
                                   [&](const HitProp& h) { return h.x == x && h.y == y; });
    if (known) return;
    props->hit.push_back({x, y, PROP_FALL_TICKS, owner});
    game.events.push_back(GameEvent::at(EventKind::PropHit, x, y));
}

void props_stage(GameState& game) {
    auto* props = trick_slot<PropsState>(game);
    if (!props) return;
    for (HitProp& h : props->hit) {
        // Stops at 0 and leaves the entry in place, since collapse_stage picks up exactly the
        // entries that read 0.
        if (h.fall_ticks > 0) --h.fall_ticks;
    }
    const int32_t marked = std::min(game.width * game.height, static_cast<int32_t>(RUBBLE_CELLS));
    for (size_t i = 0; i < static_cast<size_t>(std::max(marked, 0)); ++i) {
        if (!props->rubble_at(i)) continue;
        const Cell c = game.cells[i];
        // A rubble mark lasts as long as its crate, including while the crate is breaking.
        if (c.kind() != CELL_CRATE && !is_breaking_crate(c)) props->set_rubble(i, false);
    }
    for (size_t i = 0; i < props->rebuild.size();) {
        PropRebuild& r = props->rebuild[i];
        const int32_t before = r.ticks;
        r.ticks = std::max(r.ticks - 1, 0);
        // A timer at 2 drops to 1 and waits; at 1 it drops to 0 and the prop returns in this same
        // pass if the cell allows. A blocked one stays at 0 and is tried again on every later
        // pass.
        if (before > 1 || !rebuild_allowed(game, r.x, r.y)) {
            ++i;
            continue;
        }
        // Copied out because the erase below ends the life of what r refers to. The index then
        // stays put, as the next entry has slid into its place.
        const CellXY c{r.x, r.y};
        game.cells[cell_index(c.x, c.y, game.width)] = Cell::prop();
        props->set_rubble(cell_index(c.x, c.y, game.width), false);
        props->rebuild.erase(props->rebuild.begin() + static_cast<std::ptrdiff_t>(i));
        game.events.push_back(GameEvent::at(EventKind::PropRebuilt, c.x, c.y));
    }
}

void collapse_stage(GameState& game) {
    auto* props = trick_slot<PropsState>(game);
    if (!props) return;
    std::vector<HitProp> falling;
    for (const HitProp& h : props->hit) {
        if (h.fall_ticks == 0) falling.push_back(h);
    }
    std::erase_if(props->hit, [](const HitProp& h) { return h.fall_ticks == 0; });
    for (const HitProp& h : falling) {
        // The list may have moved: a collapse's chain can hit other props.
        if (game.cell_at(h.x, h.y).kind() == CELL_PROP) collapse(game, h);
    }
}

}  // namespace dunavrel_core
