// What the salamander answers the rest of the game: its weak rear edge while cold, the cells it
// covers and warns of, the bots' dangers, and the advice that walks one bot through the vent
// trick.
#include <algorithm>
#include <cstdlib>
#include <variant>

#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/salamandra/salamandra.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Answers questions about the salamander by reading its phase, its cycle position and its post
// index, then working out times in ticks from now. Warnings and bot dangers share the landing and
// breath timing, so the two agree on when a hit starts. For bots, a forecast walks the cycle to
// the next cold spell, a timer check fits a stick's throw and blast to it, and the advice turns
// that into going, waiting or dropping. The behaviour class at the centre passes these answers on
// and leaves planning and ticking to functions declared elsewhere.
constexpr uint16_t SALAMANDRA_INTRO_CUE_TICKS = 70;
// The landing block stays dangerous a little after the touchdown.
constexpr int32_t LANDING_TAIL = 8;
// Added after the Bolas phase runs out, so bots keep off those cells for 10 more ticks.
constexpr int32_t SALAMANDRA_STEAM_TAIL = 10;
// Bounds the forecast walk, which would otherwise go round for ever in a cycle with no cold entry.
constexpr size_t MOST_FORECAST_ENTRIES = 12;
constexpr int32_t UNKNOWN_MOVE_TICKS = 60;
// Added to a Bolas entry's warning time when the forecast sums up the cycle.
constexpr int32_t STEAM_EXTRA_TICKS = 2;
// A stick on the vent is thrown between these ticks after it is laid, and goes off within
// this window after that; the cold window's first ticks are kept clear.
constexpr int32_t THROW_FIRST = 80;
constexpr int32_t THROW_LAST = 142;
// Counted from the laying of the stick, like the throw ticks, and not from the throw itself.
constexpr int32_t BLAST_FIRST = 194;
constexpr int32_t BLAST_LAST = 202;
constexpr int32_t COLD_MARGIN = 8;
// How many ticks ahead a drop is looked for.
constexpr int32_t SCAN_LAST = 55;
// Distance from the vent to each waiting cell beside it.
constexpr int32_t SIDE_STEP = 2;

bool airborne_or_crouching(const BossState& boss) {
    return boss.phase.tag == BossPhaseTag::Agacha || boss.phase.tag == BossPhaseTag::Salto;
}

// True only in the cold phase with flag_a at 0, and only on the body's row or column opposite the
// facing, corners included. Facing Down, that is row_min, the top row.
bool rear_edge_at(const BossState& boss, int32_t col, int32_t row) {
    if (boss.phase.tag != BossPhaseTag::Fria || boss.flag_a != 0) return false;
    const BodyRange r = boss_body_range(boss);
    if (col < r.col_min || col > r.col_max || row < r.row_min || row > r.row_max) return false;
    switch (boss.facing) {
        case Direction::Down:
            return row == r.row_min;
        case Direction::Up:
            return row == r.row_max;
        case Direction::Left:
            return col == r.col_max;
        case Direction::Right:
            return col == r.col_min;
        case Direction::None:
            return false;
    }
    return false;
}

// The landing block of the leap under way, with its warning's ticks left and full length.
std::optional<WarningCells> landing_warning(const GameState& game, const BossState& boss,
                                            const BossDef& def) {
    const std::vector<SalamandraPost> posts = salamandra_posts(game_map_def(game), def);
    if (posts.empty()) return std::nullopt;
    // aux_a still names the post being left during the crouch and the flight, so the landing is at
    // the one after it. The modulo needs the empty check above.
    const size_t next = salamandra_next_post(boss.aux_a % posts.size(), posts.size());
    const BossPhase& p = boss.phase;
    const bool crouching = p.tag == BossPhaseTag::Agacha;
    WarningCells w{salamandra_landing_cells(game, posts[next]), p.ticks, p.total};
    if (const auto* s = std::get_if<file::Salto>(salamandra_current_variant(boss, def, 0))) {
        // While crouching, the whole flight is still to come, so it is added. With aviso 30 and
        // voo 40, 10 ticks left of the crouch show as 50 of 70; 15 ticks left in the air show as
        // 15 of 70.
        w.ticks = static_cast<uint16_t>(crouching ? p.ticks + s->voo : p.ticks);
        w.total = static_cast<uint16_t>(s->aviso + s->voo);
    } else if (crouching) {
        // With no leap entry to read, the flight is taken to last as long as the full crouch.
        w.ticks = static_cast<uint16_t>(p.ticks + p.total);
    }
    return w;
}

// Gives 0 when the current entry is not a breath, and callers then treat the whole phase as
// warning.
uint16_t fire_ticks(const BossState& boss, const BossDef& def) {
    const auto* s = std::get_if<file::Sopro>(salamandra_current_variant(boss, def, 0));
    return s ? s->sopro : 0;
}

std::optional<WarningCells> warning_of(const GameState& game, const BossState& boss) {
    const BossDef* def = level_boss_def(game);
    if (!def) return std::nullopt;
    const BossPhase& p = boss.phase;
    if (airborne_or_crouching(boss)) return landing_warning(game, boss, *def);
    if (p.tag == BossPhaseTag::Sopro) {
        const uint16_t fire = fire_ticks(boss, *def);
        // One phase holds the warning and then the fire. With a total of 60 and 40 ticks of fire,
        // 45 ticks left means 5 of 20 warning ticks remain; from 40 left on, the fire is burning
        // and there is no warning.
        if (p.ticks <= fire) return std::nullopt;
        return WarningCells{boss.cells, static_cast<uint16_t>(p.ticks - fire),
                            static_cast<uint16_t>(p.total - fire)};
    }
    if (p.tag == BossPhaseTag::Bolas) return WarningCells{boss.cells, p.ticks, p.total};
    return std::nullopt;
}

// Adds windows of ticks from now. Unlike the warning, a breath stays listed while it burns, since
// bots must still keep out of it.
void danger_of(const GameState& game, const BossState& boss, std::vector<DangerWindow>& out) {
    const BossDef* def = level_boss_def(game);
    if (!def) return;
    const BossPhase& p = boss.phase;
    if (airborne_or_crouching(boss)) {
        if (const auto w = landing_warning(game, boss, *def)) {
            for (const CellXY c : w->cells)
                out.push_back({c.x, c.y, w->ticks, w->ticks + LANDING_TAIL});
        }
        return;
    }
    if (p.tag == BossPhaseTag::Sopro) {
        // Clamped at 0 once the fire has begun. With 40 ticks of fire, 45 left gives the window 5
        // to 45, and 20 left gives 0 to 20.
        const int32_t from = std::max<int32_t>(p.ticks - fire_ticks(boss, *def), 0);
        for (const CellXY c : boss.cells) out.push_back({c.x, c.y, from, p.ticks});
        return;
    }
    if (p.tag == BossPhaseTag::Bolas) {
        for (const CellXY c : boss.cells)
            out.push_back({c.x, c.y, p.ticks, p.ticks + SALAMANDRA_STEAM_TAIL});
    }
}

// The ticks a cycle entry takes, and whether it moves the salamander to the next post.
int32_t entry_ticks(const file::MoveDef* move, bool& leaps) {
    // Reset on each call, so a caller that reuses the flag does not count an earlier leap again.
    leaps = false;
    if (!move) return UNKNOWN_MOVE_TICKS;
    if (const auto* p = std::get_if<file::Pausa>(move)) return p->duracao;
    if (const auto* s = std::get_if<file::Salto>(move)) {
        leaps = true;
        // The crouch, the flight and the touchdown all belong to one entry, so the next entry
        // starts only after their sum.
        return s->aviso + s->voo + s->pouso;
    }
    if (const auto* b = std::get_if<file::Sopro>(move)) return b->aviso + b->sopro;
    if (const auto* b = std::get_if<file::Bolas>(move)) return b->aviso + STEAM_EXTRA_TICKS;
    return UNKNOWN_MOVE_TICKS;
}

// The index wraps, so a forecast can run past the end of the cycle. The cycle must not be empty,
// or the modulo divides by zero.
const file::MoveDef* entry_move(const BossDef& def, const std::vector<std::string>& ciclo,
                                size_t i) {
    const auto it = def.moves.find(ciclo[i % ciclo.size()]);
    return it != def.moves.end() ? &it->second : nullptr;
}

bool is_cold(const file::MoveDef* move) {
    return move && std::holds_alternative<file::Esfria>(*move);
}

CellXY salamandra_player_cell(const GameState& game, size_t i) {
    return {cell_of(game.players[i].x), cell_of(game.players[i].y)};
}

BotAdvice salamandra_go(CellXY c) {
    BotAdvice a;
    a.kind = ADVICE_GO;
    a.col = c.x;
    a.row = c.y;
    return a;
}

// Only the first living bot in player order gets advice, so two bots do not work the same vent
// together. The choice is made afresh on each call, and the next bot takes over if that one dies.
BotAdvice hint_for(const GameState& game, const BossState& boss, const BossDef& def,
                   uint8_t player) {
    const auto first_bot = std::ranges::find_if(
        game.players, [](const PlayerState& p) { return p.alive && !p.is_human(); });
    if (first_bot == game.players.end() ||
        static_cast<size_t>(first_bot - game.players.begin()) != player) {
        return {};
    }
    return salamandra_vent_advice(game, boss, def, player);
}

// Holds no data of its own: what changes in a fight lives in BossState, which is why one const
// object can serve every caller.
class Salamandra final : public BossBehaviour {
  public:
    void init_boss(BossState& boss, const Layout& layout) const override {
        // If no vent matches the boss's cell, heading and facing keep the values they had.
        if (const auto post = salamandra_post_at(layout, cell_of(boss.x), cell_of(boss.y))) {
            boss.heading = boss.facing = post->facing;
        }
        boss.aux_a = 0;
    }

    BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        boss.cycle = 0;
        // At 0, the forecast reads a Pausa phase as the cycle's own entry and not as a pause
        // before it.
        boss.aux_c = 0;
        salamandra_plan_move(game, boss, def, difficulty);
        return boss.phase;
    }

    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        salamandra_tick(game, boss, def, difficulty);
    }

    void intro_tick(GameState& game, BossState& boss, const BossDef&,
                    uint16_t ticks_left) const override {
        // Tests for equality so that the cue comes once as the intro counts down; an intro that
        // starts with fewer ticks left gives no cue.
        if (ticks_left != SALAMANDRA_INTRO_CUE_TICKS) return;
        game.events.push_back(GameEvent::boss_cue(BossKind::Salamandra,
                                                  static_cast<uint8_t>(SalamandraCue::Intro),
                                                  cell_of(boss.x), cell_of(boss.y)));
    }

    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        return rear_edge_at(boss, col, row);
    }

    // Uses the same test as the weak spot and ignores the kind of hit, so a hit elsewhere on the
    // body, or outside the cold phase, does not count.
    bool hit_test(const BossState& boss, const BossDef&, int32_t col, int32_t row,
                  HitKind) const override {
        return rear_edge_at(boss, col, row);
    }

    void on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t) const override {
        salamandra_hurt(game, boss, def);
    }

    void on_defeated(GameState& game, BossState& boss) const override {
        boss.flag_a = 0;
        boss.point.reset();
        boss.aux_d = 0;
        game.events.push_back(GameEvent::boss_cue(BossKind::Salamandra,
                                                  static_cast<uint8_t>(SalamandraCue::Defeated),
                                                  cell_of(boss.x), cell_of(boss.y)));
    }

    // In flight the body covers no cell, though it still does while crouching.
    bool covers_cell(const BossState& boss, int32_t col, int32_t row) const override {
        return boss.phase.tag != BossPhaseTag::Salto && boss_body_covers(boss, col, row);
    }

    std::optional<WarningCells> warning_cells(const GameState& game,
                                              const BossState& boss) const override {
        return warning_of(game, boss);
    }

    void add_danger_cells(const GameState& game, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        danger_of(game, boss, out);
    }

    BotAdvice bot_hint(const GameState& game, const BossState& boss, const BossDef& def,
                       uint8_t player) const override {
        return hint_for(game, boss, def, player);
    }

    std::optional<SpawnCycle> boss_spawn_cycle(const BossState& boss,
                                               const BossDef& def) const override {
        return salamandra_vent_cycle(boss, def);
    }
};

}  // namespace

// Works in steps: forecast the cold spell, find the vent at its post, pick a waiting cell, then
// choose between waiting, standing on the vent and dropping. It returns empty advice when there is
// no forecast, no such post or no active vent there.
BotAdvice salamandra_vent_advice(const GameState& game, const BossState& boss, const BossDef& def,
                                 size_t player) {
    if (player >= game.players.size()) return {};
    const ColdForecast f = salamandra_next_cold(boss, def);
    if (f.state == COLD_UNKNOWN) return {};
    const std::vector<SalamandraPost> posts = salamandra_posts(game_map_def(game), def);
    // The forecast counts def.posts, while this list holds only posts with a matching vent, so the
    // index has to be checked.
    if (f.post >= posts.size()) return {};
    const SalamandraPost& post = posts[f.post];
    const CellXY v = post.vent;
    const bool across_x = post.facing == Direction::Up || post.facing == Direction::Down;
    // The waiting cells lie across the post's facing. For a vent at (5,7) and a salamander facing
    // Down, they are (7,7) and (3,7).
    const CellXY a = across_x ? CellXY{v.x + SIDE_STEP, v.y} : CellXY{v.x, v.y + SIDE_STEP};
    const CellXY b = across_x ? CellXY{v.x - SIDE_STEP, v.y} : CellXY{v.x, v.y - SIDE_STEP};
    const CellXY at = salamandra_player_cell(game, player);
    const bool a_ok = salamandra_cell_ok(game, boss, a.x, a.y);
    const bool b_ok = salamandra_cell_ok(game, boss, b.x, b.y);
    // The vent itself is the fallback when neither side cell can be used. When both can, the
    // nearer one wins, and a tie goes to a.
    CellXY wait = v;
    if (a_ok && b_ok) {
        wait = manhattan(at, b) < manhattan(at, a) ? b : a;
    } else if (a_ok || b_ok) {
        wait = a_ok ? a : b;
    }
    const uint8_t slot = game.players[player].slot;
    // While a stick of this bot's lies anywhere on the field, it only waits, so it never gets
    // advice to drop a second one.
    if (std::ranges::any_of(game.dynamite, [&](const Dynamite& d) { return d.owner == slot; })) {
        return salamandra_go(wait);
    }
    const std::vector<VentCell> vents = active_vents(game);
    const auto vent = std::ranges::find(vents, v, &VentCell::cell);
    if (vent == vents.end()) return {};
    const VentCycle cycle = vent_cycle(game);
    const uint32_t countdown = ticks_to_eruption(cycle, vent->phase, game.tick);
    if (at != v) {
        // Only two drop times are tried from off the vent: 55 ticks ahead, which leaves time to
        // walk there, and right now.
        const bool soon = salamandra_timer_window(f, countdown, cycle.period, SCAN_LAST) ||
                          salamandra_timer_window(f, countdown, cycle.period, 0);
        return salamandra_go(soon ? v : wait);
    }
    if (salamandra_timer_window(f, countdown, cycle.period, 0)) {
        BotAdvice drop;
        drop.kind = ADVICE_DROP;
        return drop;
    }
    // Already on the vent but too early to drop, the bot stays only if a drop fits within the next
    // 55 ticks and the eruption is more than 80 ticks off. Otherwise it steps aside.
    const bool stay = salamandra_scan_next(f, countdown, cycle.period).has_value() &&
                      countdown > static_cast<uint32_t>(THROW_FIRST);
    return salamandra_go(stay ? v : wait);
}

const BossBehaviour& salamandra_behaviour() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held.
    static const Salamandra salamander;
    return salamander;
}

// Finds when, where and for how long the next cold spell comes. It first works out the ticks left
// before the next cycle entry starts, then adds up whole entries until it meets a cold one, moving
// to the next post at each leap.
ColdForecast salamandra_next_cold(const BossState& boss, const BossDef& def) {
    const size_t n = def.posts.size();
    if (n <= 1) return {};
    const size_t stage = stage_for_health(boss, def);
    if (stage >= def.stages.size() || def.stages[stage].ciclo.empty()) return {};
    const std::vector<std::string>& ciclo = def.stages[stage].ciclo;
    const size_t here = boss.aux_a % n;
    const size_t u = boss.cycle;
    const file::MoveDef* now = entry_move(def, ciclo, u);
    const auto* leap = now ? std::get_if<file::Salto>(now) : nullptr;
    const int32_t p = leap ? leap->pouso : 0;
    const int32_t v = leap ? leap->voo : 0;
    const BossPhase& ph = boss.phase;
    size_t first = u + 1;
    int32_t d = ph.ticks;
    size_t post = here;
    uint8_t state = COLD_LATER;
    switch (ph.tag) {
        case BossPhaseTag::Fria:
            // Already cold: the spell starts at 0 and its length is what is left of the phase.
            return {here, 0, ph.ticks, COLD_SOON};
        case BossPhaseTag::Pausa:
            // With aux_c set, the pause comes before entry u, which is still to be played;
            // otherwise the pause is entry u itself and the next one follows.
            first = boss.aux_c == 0 ? u + 1 : u;
            break;
        case BossPhaseTag::Agacha:
        case BossPhaseTag::Salto:
            // Adds the parts of the leap still to come. With voo 40 and pouso 20, 10 ticks left of
            // the crouch make 70, and 10 left in the air make 30.
            d = (ph.tag == BossPhaseTag::Agacha ? p + v : p) + ph.ticks;
            post = (here + 1) % n;
            // The timer check accepts only COLD_SOON, so a leap must lead straight into a cold
            // entry before a bot may time a stick for it.
            state = is_cold(entry_move(def, ciclo, first)) ? COLD_SOON : COLD_LATER;
            break;
        case BossPhaseTag::Pousa:
            // The post stays `here`: from the touchdown on, aux_a counts as the post landed on.
            state = is_cold(entry_move(def, ciclo, first)) ? COLD_SOON : COLD_LATER;
            break;
        case BossPhaseTag::Sopro:
        case BossPhaseTag::Bolas:
        case BossPhaseTag::Esquenta:
            break;
        default:
            return {};
    }
    for (size_t k = 0; k < MOST_FORECAST_ENTRIES; ++k) {
        const file::MoveDef* move = entry_move(def, ciclo, first + k);
        // Checked before the entry's own ticks are added, so d is the start of the cold. From d
        // 10, a breath of 20 + 40 and a leap of 30 + 40 + 20 put it at 160, one post further on.
        if (const auto* cold = move ? std::get_if<file::Esfria>(move) : nullptr) {
            return {post, d, cold->duracao, state};
        }
        bool leaps = false;
        d += entry_ticks(move, leaps);
        if (leaps) post = (post + 1) % n;
    }
    return {};
}

// Stricter than the open-cell test: the cell must be plain floor, clear of the body and of
// blocking dynamite. The grid check comes first because the cell is read next.
bool salamandra_cell_ok(const GameState& game, const BossState& boss, int32_t col, int32_t row) {
    return game.in_grid(col, row) && game.cell_at(col, row).kind() == CELL_FLOOR &&
           !boss_body_covers(boss, col, row) && !blocking_dynamite_at(game, col, row);
}

// Tells whether a stick laid `delay` ticks from now would be thrown by an eruption and go off in
// the cold. With start 150, length 120, delay 0, countdown 30 and period 100, the eruption at 130
// falls within 80 to 142 and the blast at 194 to 202 within 158 to 270, so it fits.
bool salamandra_timer_window(const ColdForecast& forecast, uint32_t countdown, uint32_t period,
                             int32_t delay) {
    if (forecast.state != COLD_SOON) return false;
    const int64_t start = forecast.start;
    const int64_t end = start + forecast.length;
    // The whole blast window must fit, not just part of it: its first tick after the margin and
    // its last no later than the end of the cold.
    if (start + COLD_MARGIN > delay + BLAST_FIRST || delay + BLAST_LAST > end) return false;
    int64_t e = std::max<uint32_t>(countdown, 1);
    // A period of at least 1 keeps the loop below moving; with 0 it would never end.
    const int64_t step = std::max<uint32_t>(period, 1);
    const int64_t earliest = delay + THROW_FIRST;
    if (countdown < earliest) {
        while (e < earliest) e += step;
    }
    return e <= delay + THROW_LAST;
}

// Returns the shortest wait that works, from 1 to 55 ticks. A wait of 0 is left out because the
// advice tests dropping now on its own.
std::optional<int32_t> salamandra_scan_next(const ColdForecast& forecast, uint32_t countdown,
                                            uint32_t period) {
    for (int32_t t = 1; t <= SCAN_LAST; ++t) {
        if (salamandra_timer_window(forecast, countdown, period, t)) return t;
    }
    return std::nullopt;
}

}  // namespace dunavrel_core
