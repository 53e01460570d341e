// The Bagre's fight: it listens under the water, swims to what it heard, leaps onto the bank,
// lies stranded, dives back, rolls waves at players on land and raises the lake once.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <variant>

#include "core/src/campaign/boss/cycle_moves.hpp"
#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/bagre/bagre.hpp"
#include "core/src/campaign/chefes/bagre/lake.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Drives the fight as a state machine on the boss's phase, with bagre_tick handing each tick to
// the handler of the current phase. A blast only leaves a note in the noise piece; the next
// swimming tick turns it into an intent and a destination, and arriving there starts the leap.
// Long silence starts a wave in the same way. A leap rises, flies and then strands or dives, and
// the end of a dive may raise the lake or continue a series. The handlers index the record's
// pieces directly, so bagre_tick checks that the record is whole first.
constexpr uint16_t RETRY_TICKS = 40;
constexpr uint16_t REST_TICKS = 50;
constexpr uint16_t MAX_FAILED_JUMPS = 6;
constexpr uint16_t WAVE_RETRY_SILENCE = 40;

void cue(GameState& game, uint8_t code, CellXY at) {
    game.events.push_back(GameEvent::boss_cue(BossKind::Bagre, code, at.x, at.y));
}

void warn(GameState& game, uint8_t code, CellXY at) {
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    cue(game, code, at);
}

BossPhase bagre_timed(BossPhaseTag tag, uint16_t ticks) {
    return {tag, ticks, ticks};
}

// Leaves the point and the intent alone: the end of listening and plan_next_jump rely on both
// surviving so that swim can carry on towards them. Callers that want a fresh start clear them
// themselves.
void to_swim(BossState& boss) {
    boss.hidden = true;
    boss.phase = BossPhase{BossPhaseTag::Nada};
}

CellXY piece_cell(const BossPiece& p) {
    return {p.a, p.b};
}

void set_landing(BossState& boss, CellXY top_left) {
    BossPiece& l = boss.pieces[BAGRE_LANDING];
    l.a = top_left.x;
    l.b = top_left.y;
    l.c = 1;
}

// The next cell towards D over water, by breadth-first search from the centre cell; D's own
// centre when the water does not lead there.
CellXY waypoint(const GameState& game, CellXY start, CellXY dest) {
    const CellXY direct{cell_centre(dest.x), cell_centre(dest.y)};
    // When start and destination are the same cell, the search could never reach it, as the start
    // is marked from the outset.
    if (start == dest || !game.in_grid(start.x, start.y)) return direct;
    const auto index = [&](CellXY c) { return cell_index(c.x, c.y, game.width); };
    std::vector<int32_t> parent(game.cells.size(), -1);
    // The parent list doubles as the visited mark, so the start is made its own parent to keep it
    // from being entered again.
    parent[index(start)] = static_cast<int32_t>(index(start));
    std::deque<CellXY> queue{start};
    bool reached = false;
    while (!queue.empty()) {
        const CellXY c = queue.front();
        queue.pop_front();
        for (const Direction d : DIRECTIONS) {
            const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
            if (!game.in_grid(n.x, n.y) || parent[index(n)] >= 0) continue;
            if (!is_water_cell(game, n)) continue;
            parent[index(n)] = static_cast<int32_t>(index(c));
            if (n == dest) {
                reached = true;
                continue;  // never expanded
            }
            queue.push_back(n);
        }
    }
    if (!reached) return direct;
    // Walks back from the destination to the cell whose parent is the start. For a path A, B, C, D
    // from A, this gives B.
    size_t i = index(dest);
    while (static_cast<size_t>(parent[i]) != index(start)) i = static_cast<size_t>(parent[i]);
    const CellXY next = cell_at_index(i, game.width);
    return {cell_centre(next.x), cell_centre(next.y)};
}

// One axis a tick: vertically when the waypoint lies more above or below than aside.
void swim_towards(BossState& boss, CellXY to, int32_t speed) {
    const int32_t dx = to.x - boss.x;
    const int32_t dy = to.y - boss.y;
    if (dx == 0 && dy == 0) return;
    if (dx == 0 || std::abs(dy) > std::abs(dx)) {
        // The step is cut to the distance left: 3 units away at speed 5 moves 3. Without this the
        // body would swing past the goal and the exact comparison in swim might never hold.
        const int32_t s = std::min(speed, std::abs(dy));
        boss.y += dy > 0 ? s : -s;
    } else {
        const int32_t s = std::min(speed, std::abs(dx));
        boss.x += dx > 0 ? s : -s;
    }
}

// Turns the noted blast into a plan, dropping any earlier plan and series. A blast in the water is
// swum to; one on land becomes a leap if there is both a landing zone and a water cell to leap
// from, else a swim to the water nearest the noise.
void heard(GameState& game, BossState& boss, const BagreJump& jump) {
    BossPiece& noise = boss.pieces[BAGRE_NOISE];
    // Marks the noise as handled; otherwise swim would call this again as soon as listening ends.
    noise.c = 0;
    bagre_failed_jumps(boss) = 0;
    bagre_intent(boss) = INTENT_NONE;
    bagre_jumps_left(boss) = 0;
    const CellXY n = piece_cell(noise);
    const CellXY c = bagre_centre_cell(boss);
    boss.facing = bagre_direction(c, n);
    if (game.in_grid(n.x, n.y) && is_water_cell(game, n)) {
        boss.point = n;
        bagre_intent(boss) = INTENT_SWIM;
    } else {
        const std::optional<CellXY> l = bagre_landing_spot(game, n, jump.aviso);
        std::optional<CellXY> w;
        if (l) {
            const std::vector<CellXY> zone = bagre_footprint(l->x, l->y);
            w = nearest_water_cell(game, bagre_footprint_centre_cell(*l), zone);
        }
        if (l && w) {
            set_landing(boss, *l);
            bagre_intent(boss) = INTENT_JUMP;
            // Counts the whole series, this leap included; pounce takes one off at each landing.
            bagre_jumps_left(boss) = jump.seguidos;
            boss.point = w;
        } else {
            // If there is no water cell the point stays empty, and swim falls through to its idle
            // countdown and roaming.
            boss.point = nearest_water_cell(game, n);
            bagre_intent(boss) = INTENT_SWIM;
        }
    }
    cue(game, CUE_HEARD, c);
    boss.hidden = false;
    boss.phase = bagre_timed(BossPhaseTag::Escuta, BAGRE_LISTEN_TICKS);
}

void arrive_for_jump(GameState& game, BossState& boss, const BagreJump& jump) {
    CellXY l = piece_cell(boss.pieces[BAGRE_LANDING]);
    // The landing was chosen when the noise was heard, and the ground or the players may have
    // changed during the swim, so it is tested again and moved if need be.
    if (!bagre_zone_walkable(game, l) || !bagre_jump_is_fair(game, l, jump.aviso)) {
        const std::optional<CellXY> again =
            bagre_landing_spot(game, bagre_footprint_centre_cell(l), jump.aviso);
        if (!again) {
            uint16_t& failed = bagre_failed_jumps(boss);
            // The count wraps: it runs from 1 to 5, and the sixth failure in a row sets it back to
            // 0.
            failed = failed + 1 >= MAX_FAILED_JUMPS ? 0 : static_cast<uint16_t>(failed + 1);
            bagre_intent(boss) = INTENT_NONE;
            bagre_jumps_left(boss) = 0;
            // With the point and intent cleared, the next swimming tick cannot arrive here again
            // at once.
            boss.point.reset();
            bagre_idle(boss) = RETRY_TICKS;
            to_swim(boss);
            return;
        }
        l = *again;
    }
    set_landing(boss, l);
    boss.cells = bagre_footprint(l.x, l.y);
    const CellXY c = bagre_centre_cell(boss);
    boss.point = c;
    boss.heading = boss.facing = bagre_direction(c, bagre_footprint_centre_cell(l));
    bagre_failed_jumps(boss) = 0;
    boss.hidden = false;
    // The warning covers the rise and the flight together: with aviso 80 and voo 26 the rise takes
    // 54 ticks and the landing comes 80 ticks after the warning. A flight as long as the warning
    // still leaves a rise of 1 tick.
    const int32_t rise = std::max<int32_t>(static_cast<int32_t>(jump.aviso) - jump.voo, 1);
    boss.phase = bagre_timed(BossPhaseTag::Emerge, static_cast<uint16_t>(rise));
    warn(game, CUE_JUMP_WARNED, c);
}

void arrive_for_wave(GameState& game, BossState& boss, const BagreWave& wave) {
    bagre_intent(boss) = INTENT_NONE;
    boss.point.reset();
    const CellXY c = bagre_centre_cell(boss);
    // The wave is aimed at whoever is nearest on land at arrival, not at the player who was chosen
    // when the swim began.
    const std::optional<CellXY> t = nearest_player_on_land(game, c);
    std::optional<WaveBand> band;
    if (t) band = bagre_plan_move(game, c, *t, wave.largura, wave.aviso);
    if (!band) {
        // Puts the silence 40 ticks short of its threshold, so that the next attempt comes soon:
        // with silencio 300 it restarts at 260. Thresholds of 40 or less restart at 0, which also
        // keeps the unsigned subtraction from wrapping.
        bagre_silence(boss) =
            wave.silencio > WAVE_RETRY_SILENCE ? wave.silencio - WAVE_RETRY_SILENCE : 0;
        bagre_idle(boss) = RETRY_TICKS;
        return;
    }
    boss.cells = std::move(band->cells);
    boss.heading = boss.facing = band->dir;
    warn(game, CUE_WAVE_WARNED, c);
    boss.hidden = false;
    // One phase holds both the warning and the roll; swell tells them apart by the ticks left.
    boss.phase =
        bagre_timed(BossPhaseTag::Onda, saturating_add<uint16_t>(wave.aviso, BAGRE_ROLL_TICKS));
}

void swim(GameState& game, BossState& boss, const BossDef& def, uint16_t deaf_before) {
    const size_t stage = bagre_stage_index(boss, def);
    const std::optional<BagreJump> jump = bagre_stage_jump(def, stage);
    // Without a leap in the stage's cycle there is no swimming speed to use, so the fish stays
    // where it is.
    if (!jump) return;
    // A fresh noise comes before any destination or intent already held.
    if (boss.pieces[BAGRE_NOISE].c == 1) {
        heard(game, boss, *jump);
        return;
    }
    const CellXY c = bagre_centre_cell(boss);
    uint16_t purpose = INTENT_NONE;
    int32_t speed = BAGRE_ROAM_SPEED;
    // Silence is counted only with no intent and no deafness. The value from before this tick's
    // countdown is used, so the tick that takes deafness from 1 to 0 already counts.
    if (deaf_before > 1 || bagre_intent(boss) != INTENT_NONE) {
        purpose = bagre_intent(boss);
        if (purpose != INTENT_NONE) speed = jump->velocidade;
    } else {
        bagre_silence(boss) = saturating_inc(bagre_silence(boss));
        const std::optional<BagreWave> wave = bagre_stage_wave(def, stage);
        if (wave && bagre_silence(boss) >= wave->silencio) {
            const std::optional<CellXY> t = nearest_player_on_land(game, c);
            const std::optional<CellXY> w = t ? nearest_water_cell(game, *t) : std::nullopt;
            // If no player is on land or no water is found, the silence is kept, so the attempt
            // repeats on the next tick that counts silence.
            if (t && w) {
                set_landing(boss, *t);
                bagre_intent(boss) = INTENT_WAVE;
                boss.point = w;
                bagre_silence(boss) = 0;
                purpose = INTENT_WAVE;
                speed = jump->velocidade;
            }
        }
    }
    if (boss.point) {
        const CellXY d = *boss.point;
        const CellXY goal{cell_centre(d.x), cell_centre(d.y)};
        if (boss.x != goal.x || boss.y != goal.y) {
            // The waypoint is worked out anew each tick, so a change in the water alters the path
            // at once. Reaching the goal falls through and acts on the arrival in the same tick.
            swim_towards(boss, waypoint(game, c, d), speed);
            if (boss.x != goal.x || boss.y != goal.y) return;
        }
        if (purpose == INTENT_JUMP) {
            arrive_for_jump(game, boss, *jump);
        } else if (purpose == INTENT_WAVE) {
            if (const std::optional<BagreWave> wave = bagre_stage_wave(def, stage)) {
                arrive_for_wave(game, boss, *wave);
            }
        } else {
            // Reached after a plain swim and after roaming alike; the rest keeps the fish still
            // before it draws another cell.
            bagre_intent(boss) = INTENT_NONE;
            boss.point.reset();
            bagre_idle(boss) = REST_TICKS;
        }
        return;
    }
    if (bagre_idle(boss) > 0) {
        --bagre_idle(boss);
        return;
    }
    const std::vector<CellXY> water = water_cells(game);
    // The emptiness test guards both the draw and the index that follows from it.
    if (!water.empty()) boss.point = water[static_cast<size_t>(below(game.rng, water.size()))];
}

// Moves the body along the leap and settles the landing on the last tick. Players in the zone are
// struck first, then the sticks lying there go off, and only then is it decided whether to dive
// again or lie stranded.
void pounce(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const CellXY l = piece_cell(boss.pieces[BAGRE_LANDING]);
    const CellXY target = bagre_footprint_centre(l);
    BossPhase& phase = boss.phase;
    if (phase.ticks >= 2) {
        const BossPiece& from = boss.pieces[BAGRE_ORIGIN];
        boss.x = bagre_glide(from.a, target.x, phase.ticks, phase.total);
        boss.y = bagre_glide(from.b, target.y, phase.ticks, phase.total);
        --phase.ticks;
        return;
    }
    // Set exactly on the last tick, so rounding in the glide cannot leave the body off the zone's
    // centre.
    boss.x = target.x;
    boss.y = target.y;
    const std::vector<CellXY> zone = bagre_footprint(l.x, l.y);
    bagre_strike_players(game, zone);
    // The ids are gathered first and resolved in one call after the loop, so whatever the blasts
    // do to the dynamite list cannot upset the iteration.
    std::vector<int32_t> sticks;
    for (const Dynamite& d : game.dynamite) {
        if (!is_blocking_dynamite(d)) continue;
        if (std::ranges::find(zone, CellXY{cell_of(d.x), cell_of(d.y)}) != zone.end()) {
            sticks.push_back(d.id);
        }
    }
    if (!sticks.empty()) resolve_blasts(game, std::move(sticks));
    boss.cells.clear();
    cue(game, CUE_LANDING, bagre_footprint_centre_cell(l));
    bagre_intent(boss) = INTENT_NONE;
    const uint16_t j = bagre_jumps_left(boss);
    bagre_jumps_left(boss) = j > 0 ? static_cast<uint16_t>(j - 1) : 0;
    // The count from before the landing decides: 3 leaves 2 leaps and dives straight away, while 1
    // or 0 ends in stranding.
    if (j > 1) {
        bagre_dive(game, boss, def, difficulty);
        return;
    }
    const std::optional<BagreJump> jump = bagre_stage_jump(def, bagre_stage_index(boss, def));
    boss.hidden = false;
    boss.phase = bagre_timed(BossPhaseTag::Encalha, jump ? jump->encalhe : BagreJump{}.encalhe);
    game.events.push_back(GameEvent::unit(EventKind::BossExposed));
}

// The next leap of a series: at the player whose stick was heard, else the nearest on land,
// else the last landing zone again.
bool plan_next_jump(const GameState& game, BossState& boss, const BagreJump& jump) {
    std::vector<CellXY> targets;
    const uint8_t owner = boss.pieces[BAGRE_NOISE].d;
    const auto heard_player = std::ranges::find_if(
        game.players, [&](const PlayerState& p) { return p.slot == owner && bagre_exposed(p); });
    if (heard_player != game.players.end()) {
        targets.push_back({cell_of(heard_player->x), cell_of(heard_player->y)});
    } else if (const auto t = nearest_player_on_land(game, bagre_centre_cell(boss))) {
        targets.push_back(*t);
    }
    // Added after the player, so the old zone is tried when the player's cell has no usable
    // landing or no water to leap from.
    targets.push_back(bagre_footprint_centre_cell(piece_cell(boss.pieces[BAGRE_LANDING])));
    for (const CellXY t : targets) {
        const std::optional<CellXY> l = bagre_landing_spot(game, t, jump.aviso);
        if (!l) continue;
        const std::vector<CellXY> zone = bagre_footprint(l->x, l->y);
        const std::optional<CellXY> w =
            nearest_water_cell(game, bagre_footprint_centre_cell(*l), zone);
        if (!w) continue;
        set_landing(boss, *l);
        bagre_intent(boss) = INTENT_JUMP;
        boss.point = w;
        // The point and intent just set survive this call, so swim heads for the new take-off
        // cell. Until a target fits, the boss is not touched, which lets dive end the series
        // cleanly on false.
        to_swim(boss);
        return true;
    }
    return false;
}

void dive(GameState& game, BossState& boss, const BossDef& def) {
    BossPhase& phase = boss.phase;
    if (phase.ticks >= 2) {
        // Without a point the body sinks where it is; the phase still counts down.
        if (boss.point) {
            const BossPiece& from = boss.pieces[BAGRE_ORIGIN];
            boss.x = bagre_glide(from.a, cell_centre(boss.point->x), phase.ticks, phase.total);
            boss.y = bagre_glide(from.b, cell_centre(boss.point->y), phase.ticks, phase.total);
        }
        --phase.ticks;
        return;
    }
    if (boss.point) {
        boss.x = cell_centre(boss.point->x);
        boss.y = cell_centre(boss.point->y);
        boss.point.reset();
    }
    const size_t stage = bagre_stage_index(boss, def);
    const CellXY c = bagre_centre_cell(boss);
    // The flood comes before the rest of a series, and flood() clears the leaps that were left.
    // Once it has set the variant to 1, later dives pass this by.
    if (const auto flood = bagre_stage_flood(def, stage); flood && game.layout_variant == 0) {
        boss.cells = bagre_flood_cells(game);
        boss.facing = Direction::Down;
        warn(game, CUE_FLOOD_WARNED, c);
        boss.hidden = false;
        boss.phase = bagre_timed(BossPhaseTag::Enche, std::max<uint16_t>(*flood, 1));
        return;
    }
    const std::optional<BagreJump> jump = bagre_stage_jump(def, stage);
    // plan_next_jump writes the new plan itself, so it must run only when leaps remain. When it
    // succeeds, the resets below would wipe out that plan.
    if (bagre_jumps_left(boss) != 0 && jump && plan_next_jump(game, boss, *jump)) return;
    boss.point.reset();
    bagre_silence(boss) = 0;
    bagre_intent(boss) = INTENT_NONE;
    bagre_jumps_left(boss) = 0;
    bagre_idle(boss) = REST_TICKS;
    to_swim(boss);
}

// Counts through the warning, then strikes while the wave rolls. With a warning of 60 the phase
// starts at 84: the first 60 ticks only count down, the tick at 24 gives the cue, and players in
// the band are struck on each of the last 24.
void swell(GameState& game, BossState& boss) {
    BossPhase& phase = boss.phase;
    if (phase.ticks > BAGRE_ROLL_TICKS) {
        --phase.ticks;
        return;
    }
    if (phase.ticks == BAGRE_ROLL_TICKS) {
        // The cue sounds from the middle entry of the band, or from the body when the band is
        // empty and has no entry to index.
        const CellXY middle =
            boss.cells.empty() ? bagre_centre_cell(boss) : boss.cells[boss.cells.size() / 2];
        cue(game, CUE_WAVE_ROLLS, middle);
    }
    bagre_strike_players(game, boss.cells);
    if (phase.ticks >= 2) {
        --phase.ticks;
        return;
    }
    boss.cells.clear();
    bagre_silence(boss) = 0;
    bagre_idle(boss) = REST_TICKS;
    to_swim(boss);
}

void flood(GameState& game, BossState& boss) {
    if (boss.phase.ticks >= 2) {
        --boss.phase.ticks;
        return;
    }
    const CampaignLevel* level = game_level_def(game);
    // Switching the variant is what raises the lake, so it waits for the last tick of the warning
    // and needs a level that has variants.
    if (level && !level->variants.empty()) game.layout_variant = 1;
    boss.cells.clear();
    cue(game, CUE_FLOODED, bagre_centre_cell(boss));
    bagre_silence(boss) = 0;
    bagre_intent(boss) = INTENT_NONE;
    bagre_jumps_left(boss) = 0;
    bagre_idle(boss) = REST_TICKS;
    to_swim(boss);
}

// The timed phases that end by handing over to the next one.
bool bagre_count_down(BossPhase& phase) {
    // A phase of 30 gives true 29 times and false on the 30th tick, so it lasts its full length.
    // The count stays at 1 then, and the caller must change the phase.
    if (phase.ticks < 2) return false;
    --phase.ticks;
    return true;
}

// Adapts the free functions to the behaviour interface. It has no fields, as what changes in a
// fight lives in the BossState and GameState passed in, so one object can serve every boss of this
// kind.
class Bagre final : public BossBehaviour {
  public:
    void init_boss(BossState& boss, const Layout&) const override { bagre_init(boss); }
    BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        return bagre_begin_fight(game, boss, def, difficulty);
    }
    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        bagre_tick(game, boss, def, difficulty);
    }
    void intro_tick(GameState& game, BossState& boss, const BossDef&,
                    uint16_t ticks_left) const override {
        bagre_intro_tick(game, boss, ticks_left);
    }
    void on_explosion(BossState& boss, const BossDef&, int32_t col, int32_t row,
                      BlastSource source) const override {
        bagre_on_explosion(boss, col, row, source);
    }
    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        return bagre_weak_spot_at(boss, col, row);
    }
    // The kind of hit is ignored. Hits, weak spots and covered cells share one answer, so a change
    // to bagre_weak_spot_at alters all three.
    bool hit_test(const BossState& boss, const BossDef&, int32_t col, int32_t row,
                  HitKind) const override {
        return bagre_weak_spot_at(boss, col, row);
    }
    void on_damaged(GameState& game, BossState& boss, const BossDef& def,
                    uint8_t difficulty) const override {
        bagre_on_damaged(game, boss, def, difficulty);
    }
    void on_defeated(GameState& game, BossState& boss) const override {
        bagre_on_defeated(game, boss);
    }
    bool covers_cell(const BossState& boss, int32_t col, int32_t row) const override {
        return bagre_weak_spot_at(boss, col, row);
    }
    std::optional<WarningCells> warning_cells(const GameState& game,
                                              const BossState& boss) const override {
        return bagre_warning_cells(game, boss);
    }
    void add_danger_cells(const GameState& game, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        bagre_add_danger_cells(game, boss, out);
    }
    BotAdvice bot_hint(const GameState& game, const BossState& boss, const BossDef& def,
                       uint8_t player) const override {
        return bagre_bot_hint(game, boss, def, player);
    }
};

}  // namespace

const BossBehaviour& bagre_behaviour() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Bagre fish;
    return fish;
}

size_t bagre_stage_index(const BossState& boss, const BossDef& def) {
    if (def.stages.empty()) return 0;
    // A stage past the end uses the last one: stage 5 of a list of three gives index 2.
    return std::min<size_t>(boss.stage, def.stages.size() - 1);
}

std::optional<BagreJump> bagre_stage_jump(const BossDef& def, size_t stage) {
    const auto* p = first_cycle_move<file::Pulo>(def, stage);
    if (!p) return std::nullopt;
    // The values fill BagreJump by position, so their order must follow its fields. A speed of 0
    // would never reach a destination, hence the floor of 1.
    return BagreJump{std::max(p->velocidade, 1),       p->aviso, p->voo, p->encalhe, p->surdez,
                     std::max<uint8_t>(p->seguidos, 1)};
}

std::optional<BagreWave> bagre_stage_wave(const BossDef& def, size_t stage) {
    const auto* o = first_cycle_move<file::Onda>(def, stage);
    if (!o) return std::nullopt;
    return BagreWave{o->aviso, o->silencio, std::max<uint8_t>(o->largura, 1)};
}

std::optional<uint16_t> bagre_stage_flood(const BossDef& def, size_t stage) {
    const auto* a = first_cycle_move<file::AguaSobe>(def, stage);
    if (!a) return std::nullopt;
    return a->aviso;
}

// With surdez 150, Normal gives 150 + 32 = 182, Easy 150 + 37 + 32 = 219 and Hard 150 - 22 + 32 =
// 160; the divisions round down.
uint16_t bagre_deaf_ticks(uint16_t surdez, uint8_t difficulty) {
    uint16_t d = surdez;
    if (difficulty == 0) {
        d = static_cast<uint16_t>(surdez + surdez / 4);
    } else if (difficulty == 2) {
        d = static_cast<uint16_t>(surdez - static_cast<uint16_t>(surdez * 15u / 100u));
    }
    return static_cast<uint16_t>(d + BAGRE_DIVE_TICKS);
}

Direction bagre_direction(CellXY from, CellXY to) {
    const int32_t dx = to.x - from.x;
    const int32_t dy = to.y - from.y;
    if (std::abs(dy) > std::abs(dx)) return dy >= 0 ? Direction::Down : Direction::Up;
    // Equal differences turn sideways, and two identical cells give Right.
    return dx >= 0 ? Direction::Right : Direction::Left;
}

CellXY bagre_centre_cell(const BossState& boss) {
    return {cell_of(boss.x), cell_of(boss.y)};
}

// Works from the fixed start on each tick, so rounding does not build up. Over 320 units with a
// total of 32, the tick at 32 gives 10, the one at 2 gives 310 and the one at 1 the full distance.
// A total of 0 is treated as 1 to avoid dividing by zero.
int32_t bagre_glide(int32_t start, int32_t target, uint16_t ticks, uint16_t total) {
    const float p =
        1.0f - static_cast<float>(ticks - 1) / static_cast<float>(std::max<uint16_t>(total, 1));
    const float step = static_cast<float>(target - start) * p;
    int64_t moved = 0;
    // Converting a float that is not a number or lies outside the int32_t range is undefined, so
    // those cases are settled before the cast.
    if (std::isnan(step)) {
        moved = 0;
    } else if (step >= 2147483648.0f) {
        moved = std::numeric_limits<int32_t>::max();
    } else if (step <= -2147483648.0f) {
        moved = std::numeric_limits<int32_t>::min();
    } else {
        moved = static_cast<int32_t>(std::trunc(step));
    }
    // The sum is made in 64 bits and then clamped, since start plus a large move may not fit in
    // 32.
    return static_cast<int32_t>(std::clamp<int64_t>(
        start + moved, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void bagre_init(BossState& boss) {
    // Gives the record exactly the number of pieces bagre_record_whole asks for; with any other
    // number bagre_tick does nothing.
    boss.pieces.assign(BAGRE_PIECES, BossPiece{});
    boss.heading = Direction::Down;
    boss.facing = Direction::Down;
}

// Opens the fight with a dive on the spot: the point is empty, so the body does not move during
// its 32 ticks. Deafness is set from the first stage's leap and includes those ticks, so blasts
// stay unheard for a while after it.
BossPhase bagre_begin_fight(GameState&, BossState& boss, const BossDef& def, uint8_t difficulty) {
    boss.aux_a = boss.aux_b = boss.aux_c = boss.aux_d = boss.aux_e = boss.aux_f = 0;
    boss.point.reset();
    if (BossPiece* origin = boss_piece(boss, BAGRE_ORIGIN)) *origin = {boss.x, boss.y, 0, 0};
    const std::optional<BagreJump> jump = bagre_stage_jump(def, 0);
    bagre_deaf(boss) = bagre_deaf_ticks(jump ? jump->surdez : BagreJump{}.surdez, difficulty);
    boss.hidden = false;
    return bagre_timed(BossPhaseTag::Mergulha, BAGRE_DIVE_TICKS);
}

void bagre_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    if (!bagre_record_whole(boss)) return;
    // The old value is kept for swim, which has to know whether deafness was still running when
    // this tick began.
    const uint16_t deaf_before = bagre_deaf(boss);
    bagre_deaf(boss) = deaf_before > 0 ? static_cast<uint16_t>(deaf_before - 1) : 0;
    BossPhase& phase = boss.phase;
    switch (phase.tag) {
        case BossPhaseTag::Nada:
            swim(game, boss, def, deaf_before);
            return;
        case BossPhaseTag::Escuta:
            if (!bagre_count_down(phase)) to_swim(boss);
            return;
        case BossPhaseTag::Emerge:
            if (bagre_count_down(phase)) return;
            // The take-off place is stored before the flight begins, because every step of pounce
            // is measured from it.
            boss.pieces[BAGRE_ORIGIN] = {boss.x, boss.y, 0, 0};
            cue(game, CUE_TAKE_OFF, bagre_centre_cell(boss));
            boss.hidden = false;
            {
                const auto jump = bagre_stage_jump(def, bagre_stage_index(boss, def));
                phase = bagre_timed(BossPhaseTag::Pulo,
                                    jump ? std::max<uint16_t>(jump->voo, 1) : BagreJump{}.voo);
            }
            return;
        case BossPhaseTag::Pulo:
            pounce(game, boss, def, difficulty);
            return;
        case BossPhaseTag::Encalha:
            if (!bagre_count_down(phase)) bagre_dive(game, boss, def, difficulty);
            return;
        case BossPhaseTag::Mergulha:
            dive(game, boss, def);
            return;
        case BossPhaseTag::Onda:
            swell(game, boss);
            return;
        case BossPhaseTag::Enche:
            flood(game, boss);
            return;
        // A phase that is not one of the Bagre's own sends it back to swimming instead of leaving
        // it stuck.
        default:
            to_swim(boss);
            return;
    }
}

void bagre_intro_tick(GameState& game, BossState& boss, uint16_t ticks_left) {
    if (ticks_left == BAGRE_INTRO_CUE_TICKS) cue(game, CUE_INTRO, bagre_centre_cell(boss));
}

void bagre_on_explosion(BossState& boss, int32_t col, int32_t row, BlastSource owner) {
    if (!bagre_record_whole(boss) || bagre_deaf(boss) != 0) return;
    // Blasts count only while it swims or listens. One heard while listening waits in the piece
    // until swimming resumes, and a later blast replaces one not yet handled.
    if (boss.phase.tag != BossPhaseTag::Nada && boss.phase.tag != BossPhaseTag::Escuta) return;
    boss.pieces[BAGRE_NOISE] = {col, row, 1, owner};
    bagre_silence(boss) = 0;
}

void bagre_on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const CellXY c = bagre_centre_cell(boss);
    cue(game, CUE_HURT, c);
    // The stage is settled from the health left before bagre_dive runs, so the dive begins in the
    // new stage. The stage cue goes out only when enter_boss_stage reports a change.
    const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
    if (enter_boss_stage(game, boss, stage)) cue(game, CUE_NEW_STAGE, c);
    if (bagre_record_whole(boss)) bagre_dive(game, boss, def, difficulty);
}

void bagre_on_defeated(GameState& game, BossState& boss) {
    // Clears the cells of any pending leap, wave or flood along with the destination, so none
    // outlasts the fight.
    boss.cells.clear();
    boss.point.reset();
    cue(game, CUE_DEFEATED, bagre_centre_cell(boss));
}

}  // namespace dunavrel_core
