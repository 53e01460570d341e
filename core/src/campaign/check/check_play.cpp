// The play checks: reachable floor, enemies near the starts and out of reach, the needs of
// rail guards, eels and spawners, carts, the escape gas, a way out of the first blast, and the
// route to the exits and objectives.
#include "core/src/campaign/check/check_play.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <tuple>

#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/check/route.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core {

namespace {

using std::to_string;

// Runs the level's rules through PlayChecker, whose `run` fixes their order. A fill over the
// layout from the first start writes `reached`, and the floor, tower, nest and eel rules read it,
// so the fill has to come first. Those rules work from the layout, the actors and the campaign's
// enemy table; the gold, gas, blast and route rules need the built game and are left out when it
// is null. Findings go through `add` into the caller's list. `cheapest_walk_ticks` is a separate
// search over the game grid that supplies the gas rule with its walking time.
constexpr int32_t MIN_START_DISTANCE = 5;
constexpr uint32_t PILOT_SLACK_TICKS = 300;
// The message of `gas_na_largada` spells out "10 s" as text, so the two have to change together.
constexpr uint32_t MIN_GAS_AT_START_TICKS = 10 * TICKS_PER_SECOND;
// Looked up by name in the enemy table, because nests are layout cells and carry no enemy kind of
// their own.
constexpr std::string_view CHECK_NEST_ENEMY = "ninho";

// Everything not listed counts as floor, including water, doors, barrels and props, so the fill
// passes through them; a newly added kind is floor until it is excluded here.
bool layout_floor(LayoutKind k) {
    return k != LayoutKind::Wall && k != LayoutKind::Crystal && k != LayoutKind::Lever &&
           k != LayoutKind::Switch && k != LayoutKind::Cart;
}

// Narrower than layout_floor: a cell holding a barrel, prop, door or nugget does not count as a
// bank even when the fill reached it.
bool bank_kind(LayoutKind k) {
    return layout_floor(k) && k != LayoutKind::Barrel && k != LayoutKind::Prop &&
           k != LayoutKind::Door && k != LayoutKind::Nugget;
}

struct PlayChecker {
    const CampaignSource& campaign;
    const CampaignLevel& level;
    const GameState* game;
    std::vector<LevelIssue>& issues;
    // The three fields below are initialised from earlier ones, so the declaration order matters:
    // `level`, then `layout`, then the cell lists.
    const Layout& layout = level.layout;
    std::vector<CellXY> starts = layout_start_cells(layout);
    std::vector<CellXY> nests = cells_of_kind(layout, LayoutKind::Nest);
    // Empty until `run` sizes it, through fill_reach or directly; reached_at must not be called
    // before that.
    std::vector<uint8_t> reached{};  // per layout cell: the fill from the first start got there

    void add(std::string_view code, std::string message,
             std::optional<CellXY> cell = std::nullopt) const {
        push_issue(issues, std::move(message), code, cell, IssueStage::Play);
    }
    [[nodiscard]] std::optional<LayoutCell> at(CellXY c) const {
        return layout_cell_at(layout, c.x, c.y);
    }
    [[nodiscard]] bool floor_at(CellXY c) const {
        const auto cell = at(c);
        return cell && layout_floor(cell->kind);
    }
    // The bounds test comes first and short-circuits, so a cell outside the layout is never used
    // as an index.
    [[nodiscard]] bool reached_at(CellXY c) const {
        return at(c) && reached[cell_index(c.x, c.y, layout.width)] != 0;
    }
    // The cell itself is not tested, only its neighbours: a blast has to come from a reached floor
    // cell beside it.
    [[nodiscard]] bool reachable_neighbour(CellXY c) const {
        return std::ranges::any_of(DIRECTIONS, [&](Direction d) {
            const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
            return floor_at(n) && reached_at(n);
        });
    }

    // Breadth-first fill, with `queue` doubling as the visit list. Needs at least one start; with
    // several, only the first seeds it, so floor that only another start can reach stays unmarked.
    void fill_reach() {
        reached.assign(layout.cells.size(), 0);
        std::vector<CellXY> queue{starts.front()};
        if (!at(starts.front())) return;
        reached[cell_index(starts.front().x, starts.front().y, layout.width)] = 1;
        // Indexed rather than iterated, since push_back may reallocate the queue during the loop.
        for (size_t head = 0; head < queue.size(); ++head) {
            for (const Direction d : DIRECTIONS) {
                const CellXY n{queue[head].x + dir_dx(d), queue[head].y + dir_dy(d)};
                if (!floor_at(n)) continue;
                uint8_t& mark = reached[cell_index(n.x, n.y, layout.width)];
                if (mark != 0) continue;
                // Marked when queued, not when visited, so a cell enters the queue at most once.
                mark = 1;
                queue.push_back(n);
            }
        }
    }

    // Rule 1.
    void floor_reach() const {
        if (level.boss) {
            // Some bosses waive this rule; a boss whose behaviour is not found does not.
            const BossBehaviour* boss = campaign.boss_behaviour(level.boss->kind);
            if (boss && boss->relaxes_floor_reach()) return;
        }
        for (int32_t y = 0; y < layout.height; ++y) {
            for (int32_t x = 0; x < layout.width; ++x) {
                if (floor_at({x, y}) && !reached_at({x, y})) {
                    add("chao_inalcancavel", "chão inalcançável", CellXY{x, y});
                }
            }
        }
    }

    // Rule 2.
    void enemies_near_starts() const {
        // Distance to the nearest start in columns plus rows, ignoring walls. With a start at
        // (1,1), an enemy at (3,2) is 2 + 1 = 3 away and is reported, while one at (4,3) is 3 + 2
        // = 5 away and passes.
        const auto check = [&](CellXY c) {
            int32_t d = std::numeric_limits<int32_t>::max();
            for (const CellXY& s : starts)
                d = std::min(d, std::abs(c.x - s.x) + std::abs(c.y - s.y));
            if (d < MIN_START_DISTANCE) {
                add("inimigo_perto_da_largada",
                    "inimigo a " + to_string(d) + " células da largada (mínimo " +
                        to_string(MIN_START_DISTANCE) + ")",
                    c);
            }
        };
        for (const Actor& a : level.atores) check(a.cell);
        for (const CellXY& n : nests) check(n);
    }

    // Rule 3.
    void enemy_kinds(bool with_start) const {
        const CampaignSource& source = campaign;
        // Without a loaded enemy table no brain can be looked up, so all the enemy rules are
        // skipped without a finding.
        if (!source.loaded()) return;
        const std::span<const EnemyDef> table = source.enemies();
        // A kind beyond the table gives nullopt, which equals no brain; such an actor therefore
        // drops out of each rule below.
        const auto brain_of = [&](const Actor& a) -> std::optional<EnemyBrain> {
            if (a.kind >= table.size()) return std::nullopt;
            return table[a.kind].cerebro;
        };

        // These tests read `reached`, which is all zero without a start and would flag every tower
        // and nest.
        if (with_start) {
            for (const Actor& a : level.atores) {
                const auto brain = brain_of(a);
                if (brain != EnemyBrain::Torre && brain != EnemyBrain::Gera) continue;
                if (reachable_neighbour(a.cell)) continue;
                add("inimigo_inalcancavel",
                    std::string(brain == EnemyBrain::Torre ? "torre" : "ninho") +
                        " que nenhuma explosão alcança",
                    a.cell);
            }
            for (const CellXY& n : nests) {
                if (!reachable_neighbour(n)) {
                    add("inimigo_inalcancavel", "ninho que nenhuma explosão alcança", n);
                }
            }
        }

        const bool track = !cells_of_kind(layout, LayoutKind::Rail).empty() ||
                           !cells_of_kind(layout, LayoutKind::Station).empty();
        // One finding for the whole level, placed at the first guard, however many there are.
        if (!track) {
            const auto guard = std::ranges::find_if(level.atores, [&](const Actor& a) {
                return brain_of(a) == EnemyBrain::AndaNoTrilho;
            });
            if (guard != level.atores.end()) {
                add("guarda_freio_sem_trilho", "Guarda-Freio numa fase sem trilho (`=`)",
                    guard->cell);
            }
        }

        const bool water = !cells_of_kind(layout, LayoutKind::Water).empty();
        // Each eel gets at most one finding, the first that applies: no water in the level, eel
        // off the water, then no bank.
        for (const Actor& a : level.atores) {
            if (brain_of(a) != EnemyBrain::Nada) continue;
            const auto cell = at(a.cell);
            if (!water) {
                add("enguia_sem_agua", "Enguia numa fase sem água (`~`)", a.cell);
            } else if (!cell || cell->kind != LayoutKind::Water) {
                add("enguia_fora_dagua", "Enguia fora d'água: ela só anda em `~`", a.cell);
            } else if (with_start && !pool_has_bank(a.cell)) {
                add("enguia_sem_margem",
                    "Enguia que nenhuma explosão alcança: a água dela não tem margem", a.cell);
            }
        }

        spawners(table);
    }

    // Fills the eel's connected water and stops at the first adjoining bank cell the start fill
    // reached. The eel must stand inside the layout, since its cell is indexed unchecked; the
    // caller has already established that it is on water.
    [[nodiscard]] bool pool_has_bank(CellXY eel) const {
        std::vector<uint8_t> mark(layout.cells.size(), 0);
        std::vector<CellXY> pool{eel};
        mark[cell_index(eel.x, eel.y, layout.width)] = 1;
        for (size_t head = 0; head < pool.size(); ++head) {
            for (const Direction d : DIRECTIONS) {
                const CellXY n{pool[head].x + dir_dx(d), pool[head].y + dir_dy(d)};
                const auto cell = at(n);
                if (!cell) continue;
                // Non-water cells are tested as bank but never queued, which keeps the fill inside
                // this one pool.
                if (cell->kind != LayoutKind::Water) {
                    if (bank_kind(cell->kind) && reached_at(n)) return true;
                    continue;
                }
                uint8_t& m = mark[cell_index(n.x, n.y, layout.width)];
                if (m != 0) continue;
                m = 1;
                pool.push_back(n);
            }
        }
        return false;
    }

    // Checks what spawners produce: the list must not be empty, and each name in it must exist in
    // the table and belong to an enemy that is neither a tower nor a spawner. The collected
    // pointers refer into `table`.
    void spawners(std::span<const EnemyDef> table) const {
        std::vector<const EnemyDef*> list;
        for (const Actor& a : level.atores) {
            if (a.kind < table.size() && table[a.kind].cerebro == EnemyBrain::Gera) {
                list.push_back(&table[a.kind]);
            }
        }
        if (list.empty() && nests.empty()) return;
        const auto nest = std::ranges::find(table, CHECK_NEST_ENEMY, &EnemyDef::name);
        if (nest != table.end()) list.push_back(&*nest);
        for (const EnemyDef* spawner : list) {
            if (spawner->gera.empty()) {
                add("gera_vazia", spawner->name + ": a lista `gera` está vazia");
                continue;
            }
            for (const std::string& id : spawner->gera) {
                const auto made = std::ranges::find(table, id, &EnemyDef::name);
                if (made == table.end()) {
                    add("gera_inexistente",
                        spawner->name + ": `gera` cita " + id + ", que não existe");
                } else if (made->cerebro == EnemyBrain::Torre ||
                           made->cerebro == EnemyBrain::Gera) {
                    add("gera_parado", spawner->name + ": `gera` cita " + id + ", que fica parado");
                }
            }
        }
    }

    // Rule 6.
    void escape(const ObjFuga& gas) const {
        const std::vector<CellXY> exits = cells_of_kind(layout, LayoutKind::Exit);
        if (exits.empty()) return;
        const CellXY exit = exits.front();
        // Ticks until the gas enters a cell's column: the delay in seconds turned into ticks, plus
        // a fixed time per column from the side it starts on. In a layout 15 wide, x = 12 is
        // column 12 for `lado` 0 and column 2 otherwise. The 64-bit casts keep the products from
        // overflowing.
        const auto gas_ticks = [&](CellXY c) {
            const int32_t column = gas.lado == 0 ? c.x : layout.width - 1 - c.x;
            return static_cast<int64_t>(gas.atraso) * TICKS_PER_SECOND +
                   static_cast<int64_t>(column) * gas.passos_por_coluna;
        };
        const std::optional<uint32_t> best = cheapest_walk_ticks(*game, starts.front(), exit);
        if (!best) {
            add("saida_sem_caminho", "a saída não tem caminho a partir da largada", exit);
            return;
        }
        // Half as much again as the best walk, plus the slack. Ten plain steps cost 240 ticks, so
        // the gas may not reach the exit before 240 * 3 / 2 + 300 = 660. Multiplying first keeps
        // the half that integer division would drop.
        const int64_t required = static_cast<int64_t>(*best) * 3 / 2 + PILOT_SLACK_TICKS;
        const int64_t at_exit = gas_ticks(exit);
        if (at_exit < required) {
            add("gas_na_saida",
                "o gás chega à saída em " + to_string(at_exit / TICKS_PER_SECOND) +
                    " s, mas o melhor caminho leva " + to_string(*best / TICKS_PER_SECOND) +
                    " s (pede " + to_string(required / TICKS_PER_SECOND) +
                    " s com a folga do piloto)",
                exit);
        }
        for (size_t i = 0; i < starts.size(); ++i) {
            if (gas_ticks(starts[i]) < MIN_GAS_AT_START_TICKS) {
                add("gas_na_largada",
                    "o gás alcança a largada " + to_string(i + 1) + " em menos de 10 s", starts[i]);
            }
        }
    }

    // Rule 7.
    void first_blast() const {
        // Each start is tried by itself: a blast centred on it with the level's starting fire and
        // drill, then a walk looking for any cell outside that blast. Only the existence of such a
        // cell counts, not the time needed to get there.
        for (size_t i = 0; i < starts.size(); ++i) {
            const CellXY s = starts[i];
            if (!game->in_grid(s.x, s.y)) continue;
            const BlastCells blast =
                blast_cells(*game, s.x, s.y, level.piso.fogo, level.piso.broca);
            const auto in_blast = [&](CellXY c) {
                return std::ranges::find(blast.cells, c) != blast.cells.end();
            };
            std::vector<uint8_t> mark(game->cells.size(), 0);
            std::vector<CellXY> queue{s};
            mark[cell_index(s.x, s.y, game->width)] = 1;
            bool escape = !in_blast(s);
            for (size_t head = 0; head < queue.size() && !escape; ++head) {
                for (const Direction d : DIRECTIONS) {
                    const CellXY n{queue[head].x + dir_dx(d), queue[head].y + dir_dy(d)};
                    if (!game->in_grid(n.x, n.y)) continue;
                    const uint8_t k = game->cell_at(n.x, n.y).kind();
                    // Crates and gold block this walk, though cheapest_walk_ticks passes through
                    // both.
                    if (k != CELL_FLOOR && k != CELL_ITEM) continue;
                    uint8_t& m = mark[cell_index(n.x, n.y, game->width)];
                    if (m != 0) continue;
                    m = 1;
                    if (!in_blast(n)) escape = true;
                    queue.push_back(n);
                }
            }
            if (!escape) {
                add("largada_sem_fuga",
                    "largada " + to_string(i + 1) + " sem rota de fuga com fogo " +
                        to_string(level.piso.fogo),
                    s);
            }
        }
    }

    // Rule 8.
    void route() const {
        const std::vector<CellXY> r = route_cells(*game);
        // binary_search relies on route_cells returning its cells in CellXY order.
        const auto holds = [&](CellXY c) { return std::ranges::binary_search(r, c); };
        for (const CellXY& e : cells_of_kind(layout, LayoutKind::Exit)) {
            if (!holds(e))
                add("corredor_sem_saida", "o corredor da reta final não chega na saída", e);
        }
        // Unlike an exit, a target need not be on the route itself; it is enough that
        // route_reaches accepts it from some route cell.
        for (const CellXY& t : route_targets(*game)) {
            const bool reached =
                std::ranges::any_of(r, [&](CellXY c) { return route_reaches(*game, c, t); });
            if (!reached) {
                add("corredor_sem_objetivo", "o corredor da reta final não chega neste objetivo",
                    t);
            }
        }
    }

    void run() {
        const bool with_start = !starts.empty();
        if (with_start) {
            fill_reach();
            floor_reach();
            enemies_near_starts();
        } else {
            // Sized even without a start, so that reached_at stays within bounds.
            reached.assign(layout.cells.size(), 0);
            add("sem_largada", "a fase não tem largada");
        }
        enemy_kinds(with_start);
        // The rules above need no built game; everything below dereferences it.
        if (!game) {
            add("fase_nao_monta", "não deu para montar a fase");
            return;
        }
        if (std::holds_alternative<ObjOuro>(level.objective) && cart_cells(*game).empty()) {
            add("vagonete_sem_lado",
                "o vagonete não tem nenhuma célula livre ao lado para guardar o ouro");
        }
        if (!with_start) return;
        if (const auto* gas = std::get_if<ObjFuga>(&level.objective)) escape(*gas);
        first_blast();
        if (!level.boss) route();
    }
};

}  // namespace

// Dijkstra's search. `to` is not checked against the grid: a cell outside it, or one of a blocking
// kind, is simply never reached and gives nullopt, unless it equals `from`.
std::optional<uint32_t> cheapest_walk_ticks(const GameState& game, CellXY from, CellXY to) {
    if (!game.in_grid(from.x, from.y)) return std::nullopt;
    std::vector<uint32_t> cost(game.cells.size(), std::numeric_limits<uint32_t>::max());
    using Entry = std::tuple<uint32_t, int32_t, int32_t>;  // cost, column, row
    // std::greater turns the heap into a min-heap, so the cheapest entry comes out first.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> heap;
    cost[cell_index(from.x, from.y, game.width)] = 0;
    heap.emplace(0, from.x, from.y);
    while (!heap.empty()) {
        const auto [c, x, y] = heap.top();
        heap.pop();
        // A cell is pushed again when a cheaper way is found; the older, dearer entry is discarded
        // here.
        if (c != cost[cell_index(x, y, game.width)]) continue;
        // Every step has a positive cost, so the first valid pop of the target is already its
        // lowest cost.
        if (x == to.x && y == to.y) return c;
        for (const Direction d : DIRECTIONS) {
            const int32_t nx = x + dir_dx(d);
            const int32_t ny = y + dir_dy(d);
            if (!game.in_grid(nx, ny)) continue;
            const uint8_t k = game.cell_at(nx, ny).kind();
            if (k != CELL_FLOOR && k != CELL_CRATE && k != CELL_ITEM && k != CELL_GOLD) continue;
            // Going straight through one crate to the cell behind it costs 2 * 24 + 150 = 198, so
            // a clear detour of 8 steps (192) wins and one of 10 (240) loses.
            const uint32_t next = c + CHECK_STEP_TICKS + (k == CELL_CRATE ? CHECK_CRATE_TICKS : 0);
            uint32_t& best = cost[cell_index(nx, ny, game.width)];
            if (next >= best) continue;
            best = next;
            heap.emplace(next, nx, ny);
        }
    }
    return std::nullopt;
}

void check_level_play(const CampaignSource& campaign, const CampaignLevel& level,
                      const GameState* game, std::vector<LevelIssue>& issues) {
    // The temporary checker holds references to the arguments and lives only for this call; its
    // remaining fields come from their default initialisers.
    PlayChecker{campaign, level, game, issues}.run();
}

}  // namespace dunavrel_core
