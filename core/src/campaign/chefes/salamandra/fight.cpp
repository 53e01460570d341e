// The salamander's fight: planning each move, the phase machine, its hurt rule and the vents'
// timing, which the leap before a cooling anchors so that the landing post's vent erupts well
// inside the cold window.
#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/timed_phase.hpp"
#include "core/src/campaign/chefes/salamandra/salamandra.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

constexpr uint16_t SALAMANDRA_NO_MOVE_TICKS = 60;
constexpr uint16_t SALAMANDRA_RETRY_TICKS = 30;
// After the eighth refusal the cycle moves on.
constexpr uint16_t SALAMANDRA_MOST_REFUSALS = 7;
constexpr uint16_t HURT_HEAT_TICKS = 60;
constexpr uint16_t COOLED_HEAT_TICKS = 30;
// Set on the tick the steam strikes; the marked cells then last 35 more ticks and are cleared on
// the 36th, unless a new breath or steam takes the list over earlier.
constexpr uint16_t STEAM_LINGER_TICKS = 36;
constexpr uint16_t FALLBACK_FLIGHT = 60;
constexpr uint16_t FALLBACK_RECOVERY = 20;
constexpr uint16_t FALLBACK_FIRE = 30;
constexpr uint32_t FALLBACK_PERIOD = 480;
// salamandra_next_move adds one in eight bits, so 255 wraps to 0 and the new stage opens on its
// first move.
constexpr uint8_t SALAMANDRA_CYCLE_BEFORE_FIRST = 255;
// A steam move whose data asks for fewer than three cells can therefore not be placed.
constexpr size_t LEAST_STEAM_CELLS = 3;

CellXY centre_cell(const BossState& boss) {
    return {cell_of(boss.x), cell_of(boss.y)};
}

void salamandra_cue(GameState& game, SalamandraCue c, CellXY at) {
    game.events.push_back(
        GameEvent::boss_cue(BossKind::Salamandra, static_cast<uint8_t>(c), at.x, at.y));
}

// Whether a player on the cells can get away within the warning, and no unowned stick clashes.
bool salamandra_fair(const GameState& game, const BossState& boss, std::span<const CellXY> cells,
                     uint16_t warning) {
    const BlockedCell body = [&boss](int32_t col, int32_t row) {
        return boss_body_covers(boss, col, row);
    };
    return boss_move_escape_check(game, PlannedMove{cells, warning}, body);
}

bool place_leap(GameState& game, BossState& boss, const BossDef& def, const file::Salto& s) {
    const std::vector<SalamandraPost> posts = salamandra_posts(game_map_def(game), def);
    if (posts.size() < 2) return false;
    // aux_a is the index of the current post. It stays as it is until the landing, so
    // salamandra_landing finds the same next post that was warned here. The modulo keeps any index
    // inside the list.
    const size_t next = salamandra_next_post(boss.aux_a % posts.size(), posts.size());
    const std::vector<CellXY> cells = salamandra_landing_cells(game, posts[next]);
    // The landing cells are struck when the flight ends, so a player has the crouch and the flight
    // to leave them.
    const auto warning = static_cast<uint16_t>(s.aviso + s.voo);
    // Refusing comes before the first write, so a refused leap keeps the vents' anchor and the
    // landing point as they were.
    if (!salamandra_fair(game, boss, cells, warning)) return false;
    if (const auto* cold = std::get_if<file::Esfria>(salamandra_current_variant(boss, def, 1))) {
        const uint32_t period = cold->periodo < 3 ? 2 : cold->periodo;
        // The tick the eruption is timed for: crouch, flight, landing, then erupcao ticks of cold.
        // At tick 1000 with 40, 30, 20 and 60 that is 1150; with a period of 480 the remainder is
        // 190, stored as 191 so that 0 can mean no anchor.
        const uint32_t due = game.tick + s.aviso + s.voo + s.pouso + cold->erupcao;
        boss.aux_b = static_cast<uint16_t>(due % period + 1);
    }
    boss.point = posts[next].centre;
    boss.flag_a = 0;
    boss.phase = timed_boss_phase(BossPhaseTag::Agacha, s.aviso);
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    return true;
}

bool place_breath(GameState& game, BossState& boss, const file::Sopro& s) {
    if (s.alcance == 0) return false;
    std::vector<CellXY> strip = salamandra_breath_cells(game, boss, s.alcance);
    if (strip.empty() || !salamandra_fair(game, boss, strip, s.aviso)) return false;
    boss.cells = std::move(strip);
    // The list now belongs to the breath, so any steam linger is cancelled.
    boss.aux_d = 0;
    boss.flag_a = 1;
    // One phase holds warning and fire: with aviso 45 and sopro 30 it starts at 75, and
    // breath_step strikes from 30 left down to 1. Only the 45 count as time to escape.
    boss.phase = timed_boss_phase(BossPhaseTag::Sopro, static_cast<uint16_t>(s.aviso + s.sopro));
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    salamandra_cue(game, SalamandraCue::Warns, centre_cell(boss));
    return true;
}

// A cell a steam ball may leave by: walkable, off the body and the niches, not chosen.
bool salamandra_way_out(const GameState& game, const BossState& boss, CellXY c,
                        const std::vector<CellXY>& niches, const std::vector<CellXY>& chosen) {
    if (!game.in_grid(c.x, c.y)) return false;
    const uint8_t k = game.cell_at(c.x, c.y).kind();
    if (k != CELL_FLOOR && k != CELL_ITEM && k != CELL_GOLD) return false;
    if (boss_body_covers(boss, c.x, c.y)) return false;
    // Niches do not count as exits, so a cell whose only open side is a niche cannot be chosen.
    return std::ranges::find(niches, c) == niches.end() &&
           std::ranges::find(chosen, c) == chosen.end();
}

bool salamandra_has_way_out(const GameState& game, const BossState& boss, CellXY c,
                            const std::vector<CellXY>& niches, const std::vector<CellXY>& chosen) {
    for (const Direction d : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        if (salamandra_way_out(game, boss, {c.x + dir_dx(d), c.y + dir_dy(d)}, niches, chosen))
            return true;
    }
    return false;
}

std::vector<CellXY> steam_candidates(const GameState& game, const BossState& boss,
                                     const std::vector<CellXY>& niches) {
    std::vector<CellXY> out;
    for (int32_t y = 1; y <= game.height - 2; ++y) {
        for (int32_t x = 1; x <= game.width - 2; ++x) {
            if (game.cell_at(x, y).kind() != CELL_FLOOR || boss_body_covers(boss, x, y)) continue;
            if (std::ranges::find(niches, CellXY{x, y}) != niches.end()) continue;
            if (blocking_dynamite_at(game, x, y)) continue;
            if (game.flames[cell_index(x, y, game.width)].burn != 0) continue;
            out.push_back({x, y});
        }
    }
    return out;
}

bool place_steam(GameState& game, BossState& boss, const file::Bolas& b) {
    const std::vector<CellXY> niches = salamandra_niche_cells(game);
    std::vector<CellXY> candidates = steam_candidates(game, boss, niches);
    if (candidates.size() >= 2) {
        // A Fisher-Yates shuffle, one draw for each place from the last down to the second. The
        // draws are spent even if the move is then refused, so a retry works from a new order.
        for (size_t i = candidates.size() - 1; i >= 1; --i) {
            const auto j = static_cast<size_t>(next_u64(game.rng) % (i + 1));
            std::swap(candidates[i], candidates[j]);
        }
    }
    std::vector<CellXY> targets;
    for (const PlayerState& p : game.players) {
        if (p.standing() && boss_touchable(p)) targets.push_back({cell_of(p.x), cell_of(p.y)});
    }
    std::ranges::stable_partition(
        candidates, [&](CellXY c) { return std::ranges::find(targets, c) != targets.end(); });
    std::vector<CellXY> chosen;
    for (const CellXY c : candidates) {
        if (chosen.size() >= b.celulas) break;
        chosen.push_back(c);
        // All chosen cells are tested, not only the newest, since it may have been the last exit
        // of an earlier one.
        const bool all_free = std::ranges::all_of(chosen, [&](CellXY x) {
            return salamandra_has_way_out(game, boss, x, niches, chosen);
        });
        if (!all_free) chosen.pop_back();
    }
    if (chosen.size() < LEAST_STEAM_CELLS || !salamandra_fair(game, boss, chosen, b.aviso))
        return false;
    boss.cells = std::move(chosen);
    boss.aux_d = 0;
    boss.flag_a = 1;
    boss.phase = timed_boss_phase(BossPhaseTag::Bolas, b.aviso);
    game.events.push_back(GameEvent::unit(EventKind::BossAlert));
    salamandra_cue(game, SalamandraCue::Warns, centre_cell(boss));
    return true;
}

void no_move(BossState& boss) {
    boss.flag_a = 0;
    boss.phase = timed_boss_phase(BossPhaseTag::Pausa, SALAMANDRA_NO_MOVE_TICKS);
    // Zero refusals makes the pause lead on to the next move in the cycle instead of planning this
    // one again.
    boss.aux_c = 0;
}

void salamandra_next_move(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) {
    boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    boss.aux_c = 0;
    salamandra_plan_move(game, boss, def, difficulty);
}

template <class Move>
const Move* current(const BossState& boss, const BossDef& def) {
    // get_if turns a null variant into null, so callers get null both when the cycle names no move
    // and when it names another kind, and then use the fallback times.
    return std::get_if<Move>(salamandra_current_variant(boss, def, 0));
}

void salamandra_landing(GameState& game, BossState& boss, const BossDef& def) {
    const auto* s = current<file::Salto>(boss, def);
    const uint16_t recovery = s ? std::max<uint16_t>(s->pouso, 1) : FALLBACK_RECOVERY;
    const std::vector<SalamandraPost> posts = salamandra_posts(game_map_def(game), def);
    if (!posts.empty()) {
        const size_t next = salamandra_next_post(boss.aux_a % posts.size(), posts.size());
        const SalamandraPost& post = posts[next];
        const std::vector<CellXY> cells = salamandra_landing_cells(game, post);
        salamandra_strike_cells(game, cells);
        // Ids are gathered first and fuses cut in a second pass, so every entry sharing an id with
        // a crushed stick goes to zero, even one outside the landing cells.
        std::vector<int32_t> crushed;
        for (const Dynamite& d : game.dynamite) {
            if (!is_blocking_dynamite(d)) continue;
            if (std::ranges::find(cells, CellXY{cell_of(d.x), cell_of(d.y)}) != cells.end()) {
                crushed.push_back(d.id);
            }
        }
        for (Dynamite& d : game.dynamite) {
            if (std::ranges::find(crushed, d.id) != crushed.end()) d.fuse = 0;
        }
        boss.x = cell_centre(post.centre.x);
        boss.y = cell_centre(post.centre.y);
        boss.heading = boss.facing = post.facing;
        boss.aux_a = static_cast<uint16_t>(next);
        salamandra_cue(game, SalamandraCue::Lands, post.centre);
    }
    // Reached with an empty post list too: the boss then recovers where it was.
    boss.point.reset();
    boss.flag_a = 0;
    boss.phase = timed_boss_phase(BossPhaseTag::Pousa, recovery);
}

void breath_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const auto* s = current<file::Sopro>(boss, def);
    const uint16_t fire = s ? s->sopro : FALLBACK_FIRE;
    // Equality gives the cue once, on the first tick of fire; the middle cell stands for the
    // strip, index 2 of 5.
    if (boss.phase.ticks == fire) {
        const CellXY at =
            boss.cells.empty() ? centre_cell(boss) : boss.cells[boss.cells.size() / 2];
        salamandra_cue(game, SalamandraCue::Fire, at);
    }
    if (boss.phase.ticks <= fire) salamandra_strike_cells(game, boss.cells);
    if (boss.phase.ticks <= 1) {
        // Cleared before the next move is planned, because that move may fill the same list.
        boss.cells.clear();
        salamandra_next_move(game, boss, def, difficulty);
        return;
    }
    --boss.phase.ticks;
}

void salamandra_steam_step(GameState& game, BossState& boss, const BossDef& def,
                           uint8_t difficulty) {
    if (boss.phase.ticks > 1) {
        --boss.phase.ticks;
        return;
    }
    salamandra_strike_cells(game, boss.cells);
    for (size_t i = 0; i < boss.cells.size(); ++i) {
        salamandra_cue(game, i == 0 ? SalamandraCue::SteamFirst : SalamandraCue::SteamMore,
                       boss.cells[i]);
    }
    // Must precede the planning: a breath or new steam sets this back to zero along with its own
    // cells, and setting it later would start a linger over them.
    boss.aux_d = STEAM_LINGER_TICKS;
    salamandra_next_move(game, boss, def, difficulty);
}

bool salamandra_counting_down(BossPhase& phase) {
    // A phase of N ticks gives true N - 1 times; the caller acts on the Nth tick.
    if (phase.ticks < 2) return false;
    --phase.ticks;
    return true;
}

}  // namespace

void salamandra_plan_move(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) {
    const file::MoveDef* move = salamandra_current_variant(boss, def, 0);
    if (!move) {
        no_move(boss);
        return;
    }
    bool placed = false;
    if (const auto* p = std::get_if<file::Pausa>(move)) {
        boss.flag_a = 0;
        boss.phase =
            timed_boss_phase(BossPhaseTag::Pausa, scaled_boss_pause(difficulty, p->duracao));
        placed = true;
    } else if (const auto* s = std::get_if<file::Salto>(move)) {
        placed = place_leap(game, boss, def, *s);
    } else if (const auto* b = std::get_if<file::Sopro>(move)) {
        placed = place_breath(game, boss, *b);
    } else if (const auto* steam = std::get_if<file::Bolas>(move)) {
        placed = place_steam(game, boss, *steam);
    } else if (const auto* cold = std::get_if<file::Esfria>(move)) {
        // Cooling needs no room or escape test, so it cannot be refused.
        boss.flag_a = 0;
        boss.phase = timed_boss_phase(BossPhaseTag::Fria, cold->duracao);
        game.events.push_back(GameEvent::unit(EventKind::BossExposed));
        salamandra_cue(game, SalamandraCue::Cools, centre_cell(boss));
        placed = true;
    } else {
        no_move(boss);
        return;
    }
    if (placed) {
        boss.aux_c = 0;
        return;
    }
    boss.flag_a = 0;
    boss.phase = timed_boss_phase(BossPhaseTag::Pausa, SALAMANDRA_RETRY_TICKS);
    // The cycle stays put, so the same move is tried after the pause. Saturating keeps a long
    // count from wrapping to 0, which would read as no refusal.
    boss.aux_c = saturating_inc(boss.aux_c);
}

void salamandra_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    // Taken before the countdown below, so a value of 1 no longer counts and the cells go on this
    // tick.
    const bool lingering = boss.aux_d >= 2;
    boss.aux_d = boss.aux_d > 0 ? static_cast<uint16_t>(boss.aux_d - 1) : 0;
    BossPhase& phase = boss.phase;
    if (phase.tag != BossPhaseTag::Sopro && phase.tag != BossPhaseTag::Bolas && !lingering) {
        boss.cells.clear();
    }
    switch (phase.tag) {
        case BossPhaseTag::Pausa:
            if (phase.ticks > 1) {
                --phase.ticks;
            } else if (boss.aux_c == 0 || boss.aux_c > SALAMANDRA_MOST_REFUSALS) {
                // A count of 0 is an ordinary pause that has ended. Counts 1 to 7 plan the same
                // move again; the eighth refusal brings the count to 8 and lands here.
                salamandra_next_move(game, boss, def, difficulty);
            } else {
                salamandra_plan_move(game, boss, def, difficulty);
            }
            return;
        case BossPhaseTag::Agacha: {
            if (salamandra_counting_down(phase)) return;
            const auto* s = current<file::Salto>(boss, def);
            salamandra_cue(game, SalamandraCue::TakesOff, centre_cell(boss));
            boss.flag_a = 0;
            phase = timed_boss_phase(BossPhaseTag::Salto, s ? s->voo : FALLBACK_FLIGHT);
            return;
        }
        case BossPhaseTag::Salto:
            if (!salamandra_counting_down(phase)) salamandra_landing(game, boss, def);
            return;
        case BossPhaseTag::Pousa:
        case BossPhaseTag::Esquenta:
            if (!salamandra_counting_down(phase)) salamandra_next_move(game, boss, def, difficulty);
            return;
        case BossPhaseTag::Fria:
            if (salamandra_counting_down(phase)) return;
            salamandra_cue(game, SalamandraCue::Warns, centre_cell(boss));
            // flag_a is 1 through breath, steam and heating, and 0 in the other phases entered
            // here.
            boss.flag_a = 1;
            phase = timed_boss_phase(BossPhaseTag::Esquenta, COOLED_HEAT_TICKS);
            return;
        case BossPhaseTag::Sopro:
            breath_step(game, boss, def, difficulty);
            return;
        case BossPhaseTag::Bolas:
            salamandra_steam_step(game, boss, def, difficulty);
            return;
        default:
            // A phase not handled above becomes a pause of one tick, which ends on the next tick.
            boss.flag_a = 0;
            phase = BossPhase{BossPhaseTag::Pausa, 1, 1};
            return;
    }
}

void salamandra_hurt(GameState& game, BossState& boss, const BossDef& def) {
    // Cuts short whatever phase was running. Cells still marked are cleared on the next tick,
    // unless steam is lingering.
    boss.flag_a = 1;
    boss.phase = timed_boss_phase(BossPhaseTag::Esquenta, HURT_HEAT_TICKS);
    boss.aux_c = 0;
    salamandra_cue(game, SalamandraCue::Hurt, centre_cell(boss));
    // Needs the health already lowered by the caller, since the stage is read from it.
    const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
    // Within a stage the cycle is left alone, so after the heat the boss goes on to the move after
    // the interrupted one.
    if (stage == boss.stage) return;
    boss.stage = stage;
    boss.cycle = SALAMANDRA_CYCLE_BEFORE_FIRST;
    boss.stage_ticks = 0;
    game.events.push_back(GameEvent::boss_stage(stage));
    salamandra_cue(game, SalamandraCue::NewStage, centre_cell(boss));
}

SpawnCycle salamandra_vent_cycle(const BossState& boss, const BossDef& def) {
    uint32_t period = FALLBACK_PERIOD;
    if (!def.stages.empty()) {
        const size_t stage = std::min<size_t>(boss.stage, def.stages.size() - 1);
        // The first cooling move found sets the period; ids with no move are skipped.
        for (const std::string& id : def.stages[stage].ciclo) {
            const auto it = def.moves.find(id);
            if (it == def.moves.end()) continue;
            if (const auto* cold = std::get_if<file::Esfria>(&it->second)) {
                period = cold->periodo;
                break;
            }
        }
    }
    // A zero period would divide by nothing; the vents then erupt every other tick.
    if (period == 0) period = 2;
    // Undoes the +1 of place_leap: 191 gives offset 190, while 0, with no anchor stored, gives
    // half the period, 240 of 480. The modulo matters when a stage change brings a shorter period
    // than the anchor was made with.
    const uint32_t offset = boss.aux_b != 0 ? (boss.aux_b - 1u) % period : period / 2;
    return {period, offset};
}

}  // namespace dunavrel_core
