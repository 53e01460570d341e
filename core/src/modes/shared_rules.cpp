// Respawning: the safety test, the choice of the cell, the reservation and the return; and the
// per-mode HUD counter and bot threshold.
#include "core/src/modes/shared_rules.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "core/src/rules/blasts.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/rules/results.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Brings dead players back: a timer runs down, a cell is reserved shortly before it ends, and that
// cell is tested again at the moment of return. respawn_cell_is_safe is the common filter.
// Campaign levels then look for a cell near a teammate, while other modes look for one far from
// living players. The random draw for a cell changes the game's generator, so the order in which
// players are handled is part of the result. Also here are the end rule for scored modes, an
// inward spiral of cells, and small per-mode values.
constexpr int32_t ENEMY_NEAR_UNITS = 4 * CELL_UNITS;  // Manhattan, in fixed point
constexpr int32_t BOSS_NEAR_CELLS = 3;

bool open_ground(const GameState& game, int32_t x, int32_t y) {
    return game.in_grid(x, y) && is_open_ground(game.cell_at(x, y));
}

bool in_some_blast(const GameState& game, int32_t x, int32_t y) {
    for (const Dynamite& d : game.dynamite) {
        // Dynamite that does not block its cell is left out of the danger test.
        if (!is_blocking_dynamite(d)) continue;
        const BlastCells b = blast_cells(game, cell_of(d.x), cell_of(d.y), d.power, d.pierce != 0);
        if (std::find(b.cells.begin(), b.cells.end(), CellXY{x, y}) != b.cells.end()) return true;
    }
    return false;
}

bool is_spawn(const GameState& game, CellXY c) {
    return std::find(game.spawns.begin(), game.spawns.end(), c) != game.spawns.end();
}

bool enemy_near(const GameState& game, CellXY c) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return false;
    for (const Enemy& e : level->enemies) {
        if (e.state == ENEMY_STATE_HARMLESS) continue;
        // Measured from the middle of the cell, with the two axes added. An enemy exactly 4 cells
        // away does not count as near.
        const int32_t d = std::abs(e.x - cell_centre(c.x)) + std::abs(e.y - cell_centre(c.y));
        if (d < ENEMY_NEAR_UNITS) return true;
    }
    return false;
}

bool boss_near(const GameState& game, CellXY c) {
    for (int32_t dy = -BOSS_NEAR_CELLS; dy <= BOSS_NEAR_CELLS; ++dy) {
        for (int32_t dx = -BOSS_NEAR_CELLS; dx <= BOSS_NEAR_CELLS; ++dx) {
            // Trims the 7 x 7 square to a diamond of 25 cells; a distance of exactly 3 still
            // counts.
            if (std::abs(dx) + std::abs(dy) > BOSS_NEAR_CELLS) continue;
            if (living_boss_covers(game, c.x + dx, c.y + dy)) return true;
        }
    }
    return false;
}

void come_back(GameState& game, size_t player, CellXY c) {
    PlayerState& p = game.players[player];
    fresh_life(p, c, item_limits(game));
    // Set after fresh_life, which prepares the new life and could otherwise overwrite it. The
    // level hook comes last and sees the finished player.
    p.shield_ticks = RESPAWN_SHIELD_TICKS;
    game.events.push_back(GameEvent::of_player(EventKind::PlayerRespawned, p.slot));
    level_hooks.player_set_up(game, static_cast<uint8_t>(player));
}

}  // namespace

bool respawn_cell_is_safe(const GameState& game, size_t player, int32_t x, int32_t y) {
    // open_ground also checks the bounds, so it must precede the direct read of flames below.
    if (!open_ground(game, x, y) || blocking_dynamite_at(game, x, y)) return false;
    if (!plain_feature_at(game, x, y)) return false;
    if (game.flames[cell_index(x, y, game.width)].burn != 0) return false;
    if (on_campaign_level(game) && sleeping_mimic_at(game, x, y)) {
        return false;
    }
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& o = game.players[i];
        if (o.alive && cell_of(o.x) == x && cell_of(o.y) == y) return false;
        // Another dead player's reservation blocks the cell, but the player's own does not;
        // otherwise its reserved cell would fail the second test on return.
        if (i != player && !o.alive && o.respawn_cell && *o.respawn_cell == CellXY{x, y}) {
            return false;
        }
    }
    int open = 0;
    for (const Direction d : DIRECTIONS) {
        const int32_t nx = x + dir_dx(d);
        const int32_t ny = y + dir_dy(d);
        if (open_ground(game, nx, ny) && !blocking_dynamite_at(game, nx, ny)) ++open;
    }
    // A cell with a single way out is refused. The blast search runs last, once the simpler tests
    // have passed.
    return open >= 2 && !in_some_blast(game, x, y);
}

std::optional<CellXY> campaign_respawn_cell(const GameState& game, size_t player, CellXY anchor,
                                            bool strict) {
    std::optional<CellXY> best[3];
    int32_t best_m[3] = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(),
                         std::numeric_limits<int32_t>::max()};
    const auto keep = [&](int tier, CellXY c, int32_t m) {
        // Equal distances keep the earlier cell, so ties go to the topmost row and then the
        // leftmost column, without a random draw.
        if (m < best_m[tier]) {
            best_m[tier] = m;
            best[tier] = c;
        }
    };
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            if (!respawn_cell_is_safe(game, player, x, y)) continue;
            const CellXY c{x, y};
            if (!level_hooks.bomb_escape_exists(strict, game, c)) continue;
            const int32_t m = manhattan(c, anchor);
            // Cells in the gas go to the last tier. Tier 1 holds those outside it, and tier 0
            // those also clear of enemies and bosses.
            if (level_hooks.in_escape_gas(game, x)) {
                keep(2, c, m);
                continue;
            }
            keep(1, c, m);
            if (!enemy_near(game, c) && !boss_near(game, c)) keep(0, c, m);
        }
    }
    // The tier outranks the distance: a tier 0 cell 9 steps from the anchor beats a tier 1 cell 2
    // steps away.
    for (const std::optional<CellXY>& c : best) {
        if (c) return c;
    }
    return std::nullopt;
}

std::optional<CellXY> choose_respawn_cell(GameState& game, size_t player) {
    if (player >= game.players.size()) return std::nullopt;
    if (on_campaign_level(game)) {
        const uint8_t slot = game.players[player].slot;
        // The anchor is the first other player standing, else the player's own start, else (1, 1).
        CellXY anchor = slot < game.spawns.size() ? game.spawns[slot] : CellXY{1, 1};
        for (size_t i = 0; i < game.players.size(); ++i) {
            const PlayerState& o = game.players[i];
            if (i != player && o.standing()) {
                anchor = {cell_of(o.x), cell_of(o.y)};
                break;
            }
        }
        const std::optional<CellXY> strict = campaign_respawn_cell(game, player, anchor, true);
        // The looser escape test is tried when the strict one leaves no cell at all.
        return strict ? strict : campaign_respawn_cell(game, player, anchor, false);
    }

    std::vector<CellXY> others;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& o = game.players[i];
        if (i != player && o.alive) others.push_back({cell_of(o.x), cell_of(o.y)});
    }
    std::vector<CellXY> candidates;
    int32_t best = -1;
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            if (!respawn_cell_is_safe(game, player, x, y)) continue;
            // With nobody else alive there is no distance to compare, so every safe cell stays a
            // candidate.
            if (others.empty()) {
                candidates.push_back({x, y});
                continue;
            }
            int32_t nearest = std::numeric_limits<int32_t>::max();
            for (const CellXY& o : others) nearest = std::min(nearest, manhattan(o, {x, y}));
            // A cell is rated by its closest living player, and the highest rating wins. Distances
            // 3 and 9 rate 3, so a cell with 5 and 6 is better. A new best drops the candidates
            // gathered so far.
            if (nearest > best) {
                best = nearest;
                candidates.clear();
            }
            if (nearest == best) candidates.push_back({x, y});
        }
    }
    std::vector<CellXY> starts;
    for (const CellXY& c : candidates) {
        if (is_spawn(game, c)) starts.push_back(c);
    }
    // Start cells are preferred among the tied best, so a start with a lower rating is not
    // considered.
    if (!starts.empty()) candidates = std::move(starts);
    if (candidates.empty()) return std::nullopt;
    // A single candidate is taken without a draw.
    if (candidates.size() == 1) return candidates[0];
    return candidates[static_cast<size_t>(below(game.rng, candidates.size()))];
}

EndResult leader_end_check(const GameState& game, std::span<const int32_t> scores) {
    const uint32_t limit = game.time_limit_ticks();
    if (game.tick < limit) return {};
    // Only the slots in play lead: an empty slot's 0 would tie a negative score.
    const std::vector<size_t> leaders =
        top_indices(scores.first(std::min<size_t>(game.player_count, scores.size())));
    // Tested before the phase, so in overtime the first tick with a sole leader ends the round.
    if (leaders.size() == 1) {
        return {EndCheck::TimeUp, OptSlot::some(static_cast<uint8_t>(leaders[0]))};
    }
    // A tie at the limit asks for overtime while the phase is still Playing. In a later phase a
    // tie runs on until the overtime maximum, then ends without a winner.
    if (game.phase.tag == MatchPhaseTag::Playing) return {EndCheck::Overtime, {}};
    if (game.tick >= limit + OVERTIME_MAX_TICKS) return {EndCheck::TimeUp, OptSlot::none()};
    return {};
}

void respawns(GameState& game) {
    // Holds that end on this tick are removed before any cell is chosen.
    std::erase_if(game.cell_holds, [&](const CellHold& h) { return h.until <= game.tick; });
    for (size_t i = 0; i < game.players.size(); ++i) {
        PlayerState& p = game.players[i];
        // A dead player whose timer is 0 is not waiting to return and stays out.
        if (p.alive || p.respawn_ticks == 0) continue;
        const uint16_t t = p.respawn_ticks;
        p.respawn_ticks = static_cast<uint16_t>(t - 1);
        // t is the value before the decrement, so the search runs while 1 to RESPAWN_RESERVE_TICKS
        // ticks remain and no cell is reserved. If it fails, the wait grows by the retry time.
        if (t <= RESPAWN_RESERVE_TICKS + 1 && t - 1 > 0 && !p.respawn_cell) {
            const std::optional<CellXY> c = choose_respawn_cell(game, i);
            PlayerState& q = game.players[i];
            if (c) {
                q.respawn_cell = c;
            } else {
                q.respawn_ticks = static_cast<uint16_t>(q.respawn_ticks + RESPAWN_RETRY_TICKS);
            }
        }
        if (game.players[i].respawn_ticks != 0) continue;
        const std::optional<CellXY> held = game.players[i].respawn_cell;
        // The arena may have changed since the reservation, so a cell that is no longer safe is
        // replaced by a fresh choice.
        if (held && respawn_cell_is_safe(game, i, held->x, held->y)) {
            come_back(game, i, *held);
            continue;
        }
        const std::optional<CellXY> c = choose_respawn_cell(game, i);
        if (c) {
            come_back(game, i, *c);
        } else {
            game.players[i].respawn_cell.reset();
            // A nonzero timer keeps the player in the queue; left at 0 it would be skipped from
            // then on.
            game.players[i].respawn_ticks = RESPAWN_RETRY_TICKS;
        }
    }
}

std::vector<CellXY> spiral_cells(int32_t x, int32_t y, int32_t w, int32_t h) {
    std::vector<CellXY> cells;
    if (w < 1 || h < 1) return cells;
    int32_t x0 = x;
    int32_t y0 = y;
    int32_t x1 = x + w - 1;
    int32_t y1 = y + h - 1;
    while (x0 <= x1 && y0 <= y1) {
        // Each ring runs clockwise from its top left corner. A 3 x 3 block at (0, 0) gives the top
        // row, (2, 1), (2, 2), (1, 2), (0, 2), (0, 1) and then the centre.
        for (int32_t c = x0; c <= x1; ++c) cells.push_back({c, y0});
        for (int32_t r = y0 + 1; r <= y1; ++r) cells.push_back({x1, r});
        // A ring one row high has no separate bottom edge; without this test its cells would be
        // listed twice. The test on the columns does the same for a ring one column wide.
        if (y0 < y1) {
            for (int32_t c = x1 - 1; c >= x0; --c) cells.push_back({c, y1});
        }
        if (x0 < x1) {
            for (int32_t r = y1 - 1; r >= y0 + 1; --r) cells.push_back({x0, r});
        }
        ++x0;
        --x1;
        ++y0;
        --y1;
    }
    return cells;
}

int32_t player_mode_counter(const GameState& game, uint8_t slot) {
    if (slot >= 4 || slot >= game.players.size()) return 0;
    return mode_score(game, game.players[slot]);
}

uint8_t bot_spot_threshold(const GameState& game) {
    switch (game.mode) {
        case Mode::Classic:
        case Mode::BattleRoyale:
            return 35;
        case Mode::Paint: {
            const uint32_t limit = game.time_limit_ticks();
            // Past the limit the unsigned difference would wrap to a huge value, so it is held at
            // 0.
            const uint32_t left = limit > game.tick ? limit - game.tick : 0;
            // The threshold drops from 20 to 12 once the remaining time, rounded up, is 15 seconds
            // or less.
            return ceil_seconds(left) < 16 ? 12 : 20;
        }
        default:
            return 25;
    }
}

}  // namespace dunavrel_core
