// Small campaign rules several callers share: the tower's ray and aim, the danger cells, the
// sapper's and the termite's tests, escape and spawn tests, cell walks, the clean-up of a cell
// turned solid, the stranded-enemy keep-test, the data files that are levels, and two orderings.
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/state/player_cells.hpp"
#include "core/src/state/saturating.hpp"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <limits>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {
namespace {

constexpr int32_t PLAY_COLUMNS = 15;
constexpr int32_t PLAY_ROWS = 13;
// A sapper reacts to a player this close, counting steps along rows and columns.
constexpr int32_t SAPPER_NOTICE_STEPS = 6;
constexpr uint16_t SAPPER_PLANT_TICKS = 24;
// The sapper's way out must take less than this, from its first step to the blast.
constexpr uint32_t SAPPER_ESCAPE_TICKS = 150;
// Ticks added to the walking time before it is compared with SAPPER_ESCAPE_TICKS.
constexpr uint32_t SAPPER_ESCAPE_SLACK = 20;
constexpr int ENEMY_STICKS_AT_ONCE = 2;
// A bot's bomb needs a way out within this many steps of its cell.
constexpr uint32_t BOMB_ESCAPE_EXPAND = 3;
constexpr uint8_t DEFAULT_BOMB_POWER = 2;
constexpr uint8_t GOLD_FULL = 9;
constexpr uint8_t MINER_DELIVERED = 2;

CellXY step(CellXY c, Direction d) {
    return {c.x + dir_dx(d), c.y + dir_dy(d)};
}

CellXY level_enemy_cell(const Enemy& e) {
    return {cell_of(e.x), cell_of(e.y)};
}

CellXY player_cell(const PlayerState& p) {
    return {cell_of(p.x), cell_of(p.y)};
}

bool level_contains(std::span<const CellXY> cells, CellXY c) {
    return std::ranges::find(cells, c) != cells.end();
}

bool walkable_kind(uint8_t k) {
    return k == CELL_FLOOR || k == CELL_ITEM || k == CELL_GOLD;
}

bool walkable_at(const GameState& game, CellXY c) {
    return game.in_grid(c.x, c.y) && walkable_kind(game.cell_at(c.x, c.y).kind());
}

// A cell past the end of the flame list counts as not burning, so the list may be shorter than the
// grid.
bool burning(const GameState& game, CellXY c) {
    if (!game.in_grid(c.x, c.y)) return false;
    const size_t i = cell_index(c.x, c.y, game.width);
    return i < game.flames.size() && game.flames[i].burn > 0;
}

// Null when the enemy's kind lies past the end of the catalogue's table, so callers have to test
// it before use.
const EnemyDef* level_def_of(const GameState& game, const Enemy& e) {
    const std::span<const EnemyDef> table = campaign_of(game).enemies();
    return e.kind < table.size() ? &table[e.kind] : nullptr;
}

// Breadth first from `start` (directions up, down, left, right); `passable` says which cells
// are entered, `expand` which dequeued cells lead on, `goal` ends the search. Gives the goal's
// distance.
template <class Passable, class Expand, class Goal>
std::optional<uint32_t> level_search(const GameState& game, CellXY start, Passable passable,
                                     Expand expand, Goal goal) {
    // Has to come before the size below, where a negative dimension would turn into a huge
    // unsigned number.
    if (game.width <= 0 || game.height <= 0) return std::nullopt;
    std::vector<uint32_t> dist(static_cast<size_t>(game.width) * static_cast<size_t>(game.height),
                               std::numeric_limits<uint32_t>::max());
    std::deque<CellXY> queue;
    const auto seen = [&](CellXY c) -> uint32_t& { return dist[cell_index(c.x, c.y, game.width)]; };
    if (!game.in_grid(start.x, start.y)) return std::nullopt;
    // The start is entered without asking `passable`, so a search can begin on a cell that could
    // not be walked into.
    seen(start) = 0;
    queue.push_back(start);
    while (!queue.empty()) {
        const CellXY c = queue.front();
        queue.pop_front();
        const uint32_t d = seen(c);
        // The start never counts as a goal. The goal is tested before `expand`, so a cell too far
        // out to lead on can still end the search.
        if (d >= 1 && goal(c)) return d;
        if (!expand(d)) continue;
        for (const Direction dir : DIRECTIONS) {
            const CellXY n = step(c, dir);
            if (!game.in_grid(n.x, n.y) || seen(n) != std::numeric_limits<uint32_t>::max()) {
                continue;
            }
            if (!passable(n)) continue;
            // Marked when queued, not when taken out, so a cell enters the queue at most once and
            // keeps its shortest distance.
            seen(n) = d + 1;
            queue.push_back(n);
        }
    }
    return std::nullopt;
}

// The nearest walkable cell to `c` (Manhattan), the first in row-major order on ties.
std::optional<CellXY> nearest_walkable(const GameState& game, CellXY c) {
    std::optional<CellXY> best;
    int32_t best_d = 0;
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            if (!walkable_kind(game.cell_at(x, y).kind())) continue;
            const int32_t d = manhattan(c, CellXY{x, y});
            if (!best || d < best_d) {
                best = CellXY{x, y};
                best_d = d;
            }
        }
    }
    return best;
}

}  // namespace

std::vector<RayPathCell> enemy_ray_path(const GameState& game, const Enemy& enemy) {
    const EnemyDef* def = level_def_of(game, enemy);
    if (!def || def->cerebro != EnemyBrain::Torre) return {};
    return trace_ray_path(game, level_enemy_cell(enemy), enemy.dir, def->alcance, !def->reto);
}

// Works in three steps: collect the target cells, trace the ray in each direction up to its first
// target, then commit to the nearest. With no target in any ray the enemy is left unchanged.
void eye_take_aim(GameState& game, Enemy& enemy, const EnemyDef& def) {
    if (enemy.timer != 0) return;
    std::vector<CellXY> targets;
    for (const PlayerState& p : game.players) {
        if (vulnerable(p) && !p.downed()) targets.push_back(player_cell(p));
    }
    if (targets.empty()) return;
    std::optional<Direction> best;
    size_t best_at = 0;
    for (const Direction d : DIRECTIONS) {
        const std::vector<RayPathCell> path =
            trace_ray_path(game, level_enemy_cell(enemy), d, def.alcance, !def.reto);
        for (size_t i = 0; i < path.size(); ++i) {
            // `i` is the place along the traced path, so on a ray bent by crystals it measures the
            // way travelled and not the straight distance.
            if (!level_contains(targets, {path[i].col, path[i].row})) continue;
            // Strictly nearer only: on a tie the earlier direction keeps it.
            if (!best || i < best_at) {
                best = d;
                best_at = i;
            }
            break;
        }
    }
    if (!best) return;
    enemy.dir = *best;
    enemy.state = static_cast<uint8_t>(EnemyState::Aim);
    // While this timer is above 0 the test at the top keeps the tower from choosing a new
    // direction, so the aim stays fixed during the warning.
    enemy.timer = def.aviso;
    const CellXY at = level_enemy_cell(enemy);
    game.events.push_back(GameEvent::at(EventKind::RayAiming, at.x, at.y));
}

// The list serves membership tests, where a cell covered by two blasts does no harm. It is built
// from the current board, so it goes stale once sticks or flames change.
std::vector<CellXY> danger_cells(const GameState& game) {
    std::vector<CellXY> out;
    for (const Dynamite& d : game.dynamite) {
        if (!is_blocking_dynamite(d)) continue;
        const BlastCells b = blast_cells(game, cell_of(d.x), cell_of(d.y), d.power, d.pierce != 0);
        out.insert(out.end(), b.cells.begin(), b.cells.end());
    }
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            if (burning(game, {x, y})) out.push_back({x, y});
        }
    }
    return out;
}

EscapeSteps enemy_escape_steps(const GameState& game, CellXY start, std::span<const CellXY> blast,
                               const EnemyEntryTest& can_enter) {
    // Computed once for the whole search. `blast` is passed separately because it belongs to a
    // stick that is not on the board yet. The path may cross `blast` but not the danger cells, so
    // the goal only has to test `blast`.
    const std::vector<CellXY> danger = danger_cells(game);
    const auto found = level_search(
        game, start, [&](CellXY c) { return can_enter(c.x, c.y) && !level_contains(danger, c); },
        [](uint32_t) { return true; }, [&](CellXY c) { return !level_contains(blast, c); });
    // A failed search also has 0 steps, so `found` must be read before `steps`.
    return found ? EscapeSteps{true, *found} : EscapeSteps{};
}

// The cheap tests come first, and the blast and the escape search run only for a spot that passes
// them all.
bool sapper_spot_safe(const GameState& game, CellXY cell, const EnemyDef& def,
                      const EnemyEntryTest& can_enter) {
    if (!game.in_grid(cell.x, cell.y)) return false;
    const uint8_t kind = game.cell_at(cell.x, cell.y).kind();
    // Narrower than walkable_kind: a cell with an item on it is refused.
    if (kind != CELL_FLOOR && kind != CELL_GOLD) return false;
    if (blocking_dynamite_at(game, cell.x, cell.y) || burning(game, cell)) return false;
    if (!special_map_cell(game, cell.x, cell.y)) return false;
    if (game.tick < mode_traits(game.mode).no_bomb_ticks) return false;
    // Counts the sticks of all enemies together, not just this one's; those with a nonzero
    // `barrel` are left out.
    const auto enemy_sticks = std::ranges::count_if(
        game.dynamite, [](const Dynamite& d) { return d.owner == ENEMY_OWNER && d.barrel == 0; });
    if (enemy_sticks >= ENEMY_STICKS_AT_ONCE) return false;

    // A `fogo` of 0 is planned as a reach of 1, so the escape is never worked out for an empty
    // reach.
    const uint8_t power = def.fogo == 0 ? 1 : def.fogo;
    const BlastCells blast = blast_cells(game, cell.x, cell.y, power, false);
    const EscapeSteps out = enemy_escape_steps(game, cell, blast.cells, can_enter);
    if (!out.found) return false;
    // The attack speed is used when the definition has one, else the normal speed. The floor of 1
    // keeps the division below from dividing by zero.
    const int64_t v = std::max<int64_t>(def.velocidade_ataque.value_or(def.speed), 1);
    // Rounded up to whole ticks: a speed that needs 2.5 ticks for a cell counts as 3.
    const int64_t ticks_per_step = (v + CELL_UNITS - 1) / v;
    // The sum must stay under 150, so walking may take at most 129 ticks. Ten steps of 12 ticks
    // give 140 and pass; ten of 13 give 150 and fail.
    return static_cast<int64_t>(out.steps) * ticks_per_step + SAPPER_ESCAPE_SLACK <
           SAPPER_ESCAPE_TICKS;
}

bool sapper_try_plant(GameState& game, Enemy& enemy, const EnemyDef& def,
                      const EnemyEntryTest& can_enter) {
    const CellXY at = level_enemy_cell(enemy);
    // The distance ignores walls, so a player on the far side of one still counts as near. Only
    // living players on the floor are considered.
    const bool near = std::ranges::any_of(game.players, [&](const PlayerState& p) {
        return p.alive && p.ground == Ground::OnFloor &&
               manhattan(player_cell(p), at) <= SAPPER_NOTICE_STEPS;
    });
    // The draw comes before the spot test, so it is spent even where planting turns out to be
    // refused. Swapping the two tests would shift every later draw from the game's generator.
    if (!near && below(game.rng, 100) >= def.pausa) return false;
    if (!sapper_spot_safe(game, at, def, can_enter)) return false;
    // Only the warning starts here; no stick is added to the board by this call.
    enemy.state = static_cast<uint8_t>(EnemyState::PlantWarn);
    enemy.timer = SAPPER_PLANT_TICKS;
    return true;
}

bool termite_can_eat(const GameState& game, CellXY cell) {
    if (!game.in_grid(cell.x, cell.y)) return false;
    const Cell c = game.cell_at(cell.x, cell.y);
    if (c.kind() == CELL_PROP) return true;
    // A crate whose parameter is not CRATE_EMPTY, such as one holding an item, is refused without
    // looking at the layout.
    if (c.kind() != CELL_CRATE || c.p0() != CRATE_EMPTY) return false;
    const Layout& layout = game_map_def(game);
    // A cell beyond the layout has no layout entry that could mark it as special, so its empty
    // crate may be eaten.
    if (cell.x >= layout.width || cell.y >= layout.height) return true;
    // instantiate_level_grid gives target and hidden exit crates the same CRATE_EMPTY byte as
    // plain ones, so only the layout can tell them apart.
    const LayoutKind k = layout.cells[cell_index(cell.x, cell.y, layout.width)].kind;
    return k != LayoutKind::AltExit && k != LayoutKind::Key && k != LayoutKind::Target;
}

bool bomb_escape_exists(bool check, const GameState& game, CellXY cell) {
    if (!check) return true;
    uint8_t power = DEFAULT_BOMB_POWER;
    bool pierce = false;
    // The level's start kit, when it has one, replaces both defaults. The bot's own current power
    // is not looked at.
    if (on_campaign_level(game)) {
        if (const CampaignLevel* level = game_level_def(game); level && level->start_kit) {
            power = level->start_kit->fire;
            pierce = level->start_kit->pierce != 0;
        }
    }
    const BlastCells blast = blast_cells(game, cell.x, cell.y, power, pierce);
    // Cells at distance 0 to 3 lead on, so cells up to distance 4 are tested as goals. Other
    // sticks block the way, but their blasts and burning cells are not considered here.
    return level_search(
               game, cell,
               [&](CellXY c) {
                   return walkable_at(game, c) && !blocking_dynamite_at(game, c.x, c.y);
               },
               [](uint32_t d) { return d <= BOMB_ESCAPE_EXPAND; },
               [&](CellXY c) { return !level_contains(blast.cells, c); })
        .has_value();
}

bool cell_empty_for_spawn(const GameState& game, CellXY cell) {
    if (!game.in_grid(cell.x, cell.y)) return false;
    const Cell c = game.cell_at(cell.x, cell.y);
    // Unlike walkable_kind this refuses items, and gold only passes below GOLD_FULL.
    const bool ground = c.kind() == CELL_FLOOR || (c.kind() == CELL_GOLD && c.p0() < GOLD_FULL);
    return ground && !blocking_dynamite_at(game, cell.x, cell.y) &&
           !living_player_at(game, cell.x, cell.y);
}

std::vector<CellXY> free_drop_cells_15x13(const GameState& game, int32_t first, int32_t end) {
    std::vector<CellXY> out;
    // The range is clipped to 0 to 194, so an oversized `end` is harmless. Number 47 is column 2
    // of row 3.
    for (int32_t n = std::max(first, 0); n < end && n < PLAY_COLUMNS * PLAY_ROWS; ++n) {
        const CellXY c{n % PLAY_COLUMNS, n / PLAY_COLUMNS};
        if (cell_empty_for_spawn(game, c)) out.push_back(c);
    }
    return out;
}

std::vector<int32_t> next_floor_cell_15x13(const GameState& game, CellXY centre,
                                           std::optional<CellXY> first,
                                           std::span<const CellXY> offsets) {
    std::vector<int32_t> out;
    const auto visit = [&](CellXY off) {
        const CellXY c{centre.x + off.x, centre.y + off.y};
        // Needed for the numbering: column 15 of row 2 would give 45, which is column 0 of row 3.
        if (c.x < 0 || c.y < 0 || c.x >= PLAY_COLUMNS || c.y >= PLAY_ROWS) return;
        if (!game.in_grid(c.x, c.y)) return;
        const uint8_t k = game.cell_at(c.x, c.y).kind();
        // Gold is not accepted here, though walkable_at accepts it.
        if (k == CELL_FLOOR || k == CELL_ITEM) out.push_back(c.y * PLAY_COLUMNS + c.x);
    };
    // Visited ahead of the offsets and not compared with them, so a cell named in both appears
    // twice in the result.
    if (first) visit(*first);
    for (const CellXY& off : offsets) visit(off);
    return out;
}

std::vector<CellXY> walkable_cells(const GameState& game, int32_t width, int32_t first,
                                   int32_t end) {
    std::vector<CellXY> out;
    // Guards the division below. `width` only sets how numbers are read and may differ from the
    // grid's; walkable_at drops the cells that fall outside.
    if (width <= 0) return out;
    for (int32_t n = std::max(first, 0); n < end; ++n) {
        const CellXY c{n % width, n / width};
        if (walkable_at(game, c)) out.push_back(c);
    }
    return out;
}

// Call this after the cell has changed kind: the refuge search would otherwise return the cell
// itself, and miners and markers would stay where they are. Outside a level it does nothing.
void remove_enemies_at(GameState& game, CellXY cell) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level) return;
    const auto gone = std::ranges::remove_if(
        level->enemies, [cell](const Enemy& e) { return level_enemy_cell(e) == cell; });
    const auto removed = static_cast<uint32_t>(std::distance(gone.begin(), gone.end()));
    level->enemies.erase(gone.begin(), gone.end());
    // The sum is formed in 32 bits and then narrowed with saturation, so the counter cannot wrap
    // round to a small number.
    level->kills = saturating_cast<uint16_t>(level->kills + removed);

    const std::optional<CellXY> refuge = nearest_walkable(game, cell);
    // With no walkable cell left, miners and markers stay put, but the enemies are already gone
    // and counted.
    if (!refuge) return;
    for (Miner& m : level->miners) {
        if (m.state == MINER_DELIVERED || CellXY{cell_of(m.x), cell_of(m.y)} != cell) continue;
        m.x = cell_centre(refuge->x);
        m.y = cell_centre(refuge->y);
    }
    for (ReviveMarker& marker : level->revive_markers) {
        if (marker.cell != cell) continue;
        marker.cell = *refuge;
        // The revival starts over at the new cell.
        marker.progress = 0;
    }
}

bool track_stranded_enemy(StrandedPass& pass, const Enemy& enemy) {
    auto counter = std::ranges::find_if(
        pass.counters, [&](const StrandedTicks& s) { return s.serial == enemy.serial; });
    // An enemy seen for the first time gets a counter at 0. push_back may move the vector's
    // storage, so the iterator is taken again.
    if (counter == pass.counters.end()) {
        pass.counters.push_back({enemy.serial, 0});
        counter = pass.counters.end() - 1;
    }
    bool hidden = passive_enemy_state(enemy.state);
    // Once the collapse is full, enemies with the brain `Nada` count as hidden even in a visible
    // state, so they run into the limit too.
    if (!hidden && pass.collapse_full && enemy.kind < pass.catalogue.size()) {
        hidden = pass.catalogue[enemy.kind].cerebro == EnemyBrain::Nada;
    }
    // Only an unbroken run counts: at the 1200th hidden call in a row the limit is reached, while
    // one visible call sets it back to 0.
    counter->ticks = hidden ? saturating_cast<uint16_t>(counter->ticks + 1u) : 0;

    const CellXY at = level_enemy_cell(enemy);
    bool off_reach = false;
    if (pass.reachable) {
        // The column must be tested here, since one past the width would index into the next row.
        // A row too far down is caught by the size test below.
        const bool inside = at.x >= 0 && at.y >= 0 && at.x < pass.width && pass.width > 0;
        const size_t i = inside ? cell_index(at.x, at.y, pass.width) : 0;
        off_reach = !inside || i >= pass.reachable->size() || !(*pass.reachable)[i];
    }
    // The enemy is only recorded here; the false result tells the caller to drop it.
    if (off_reach || counter->ticks >= STRANDED_LIMIT_TICKS) {
        pass.removed.push_back({at, enemy.kind});
        return false;
    }
    return true;
}

uint8_t leading_number(std::string_view id) {
    if (id.starts_with('+')) id.remove_prefix(1);
    uint32_t n = 0;
    for (const char ch : id) {
        if (ch < '0' || ch > '9') break;
        n = n * 10 + static_cast<uint32_t>(ch - '0');
        // Checked after each digit, so `n` cannot overflow on a long number: "255" gives 255,
        // "256" gives 0, and "12b" stops at 12.
        if (n > UINT8_MAX) return 0;
    }
    return static_cast<uint8_t>(n);
}

uint8_t leading_number(const Depth& depth) {
    return leading_number(depth.id);
}

std::string level_file_id(std::string_view path) {
    const size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = last.rfind('.');
    // A dot in first place is no extension, so ".cfg" stays whole, while "fases/2a.v1.txt" gives
    // "2a.v1".
    if (dot != std::string_view::npos && dot > 0) last = last.substr(0, dot);
    return std::string(last);
}

std::vector<LevelFileRef> level_and_boss_files(std::span<const CampaignFile> files) {
    std::vector<LevelFileRef> out;
    for (const CampaignFile& f : files) {
        if (f.name.starts_with("fases/") || f.name.starts_with("chefes/")) {
            // Only the id is an owned string. The path and text are views, so the data behind them
            // must outlive the returned list.
            out.push_back({level_file_id(f.name), f.name, f.text.view()});
        }
    }
    return out;
}

bool cleared_node_order(std::span<const Depth> depths, const Node& a, const Node& b) {
    const auto depth_of = [&](const Node& n) {
        return std::ranges::find_if(depths, [&](const Depth& d) { return d.id == n.profundidade; });
    };
    const auto da = depth_of(a);
    const auto db = depth_of(b);
    // A missing depth gets 0, like an id without digits, so its nodes sort ahead of all numbered
    // depths. Being last in the list only matters among nodes whose number is also 0.
    const uint32_t na = da == depths.end() ? 0 : leading_number(da->id);
    const uint32_t nb = db == depths.end() ? 0 : leading_number(db->id);
    if (na != nb) return na < nb;
    // A depth missing from the list comes last.
    const auto pa = static_cast<size_t>(da - depths.begin());
    const auto pb = static_cast<size_t>(db - depths.begin());
    // Separates depths that share a number: with "2a" listed before "2b", both give 2 and the
    // nodes of "2a" come first.
    if (pa != pb) return pa < pb;
    if (a.em.y != b.em.y) return a.em.y < b.em.y;
    return a.em.x < b.em.x;
}

bool keep_then_belt_order(const GameState& game, std::optional<std::span<const CellXY>> keep,
                          bool belts, CellXY a, CellXY b) {
    if (keep) {
        const bool ka = level_contains(*keep, a);
        const bool kb = level_contains(*keep, b);
        // Membership in `keep` outranks belts: a kept cell off the belts comes before an unkept
        // cell on one.
        if (ka != kb) return ka;
    }
    if (belts) {
        const bool ba = belt_direction_at(game, a.x, a.y, false) != Direction::None;
        const bool bb = belt_direction_at(game, b.x, b.y, false) != Direction::None;
        if (ba != bb) return ba;
    }
    // Equal cells compare false both ways, as a sort needs; only a stable sort keeps them in their
    // given order.
    return false;
}

}  // namespace dunavrel_core
