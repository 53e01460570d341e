// The train's planner: stops, departures, steam and the open boiler, with their retries.
#include "core/src/campaign/chefes/maria_fumaca/planner.hpp"

#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/chefes/maria_fumaca/train.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Turns the cycle's current move into a phase, with the stage picking the list and boss.cycle the
// entry. Departures and steam must first pass the escape check; when they fail, retry sets a short
// Para and raises aux_a, which the train's tick reads to repeat or skip the move. A station stop
// looks ahead and leaves a route in boss.cells, with its timings in aux_b, aux_e and aux_f, and
// the later departure takes that route over if it still passes.
constexpr uint8_t MARIA_FUMACA_EASY = 0;
constexpr uint8_t MARIA_FUMACA_HARD = 2;

// A duration of 0 becomes 1, and total starts equal to ticks.
BossPhase maria_fumaca_timed(BossPhaseTag tag, uint32_t ticks) {
    const auto t = saturating_cast<uint16_t>(std::max<uint32_t>(ticks, 1));
    BossPhase p;
    p.tag = tag;
    p.ticks = t;
    p.total = t;
    return p;
}

void maria_fumaca_cue(GameState& game, const BossState& boss, TrainCue c) {
    game.events.push_back(GameEvent::boss_cue(BossKind::MariaFumaca, static_cast<uint8_t>(c),
                                              cell_of(boss.x), cell_of(boss.y)));
}

// The attempt count must not wrap: back at 0 it would tell the tick that the move was done.
void retry(BossState& boss) {
    boss.phase = maria_fumaca_timed(BossPhaseTag::Para, TRAIN_RETRY_TICKS);
    boss.aux_a = saturating_inc(boss.aux_a);
}

bool on_cell_centre(const BossState& boss) {
    return on_centre_line(boss.x) && on_centre_line(boss.y);
}

// Makes the train's own cells count as obstacles to an escaping player. The returned function
// keeps a reference to boss, so it must not outlive it.
BlockedCell train_blocks(const BossState& boss) {
    return
        [&boss](int32_t col, int32_t row) { return train_element_at(boss, col, row).has_value(); };
}

bool move_is_fair(const GameState& game, const BossState& boss, std::span<const CellXY> cells,
                  uint16_t warning) {
    return boss_move_escape_check(game, PlannedMove{cells, warning}, train_blocks(boss));
}

const file::MoveDef* move_named(const BossDef& def, const std::string& id) {
    const auto it = def.moves.find(id);
    return it != def.moves.end() ? &it->second : nullptr;
}

// During a stop the next departure's route is chosen already, so the bots can lay a stick on
// it; the steam moves before it only add to the wait.
void prepare_departure(GameState& game, BossState& boss, const BossDef& def,
                       const std::vector<std::string>& ciclo) {
    uint16_t steam = 0;
    // Starts with the move after the current one and wraps round: at cycle 3 of a list of 4, j = 1
    // reads entry 0. Steam moves are added up and passed over, while any other move ends the
    // search, with a route stored only if it is a departure.
    for (size_t j = 1; j <= ciclo.size(); ++j) {
        const file::MoveDef* move = move_named(def, ciclo[(boss.cycle + j) % ciclo.size()]);
        if (!move) return;
        if (const auto* v = std::get_if<file::Vapor>(move)) {
            steam = static_cast<uint16_t>(steam + v->aviso + v->duracao);
            continue;
        }
        if (const auto* p = std::get_if<file::Partida>(move)) {
            // The fields are written together and only when a route was found; otherwise
            // boss.cells stays empty and depart chooses for itself.
            if (auto route = choose_departure_route(game, boss, p->aviso, p->troca)) {
                boss.cells = std::move(*route);
                boss.aux_e = p->aviso;
                boss.aux_f = steam;
                boss.aux_b =
                    saturating_cast<uint16_t>(static_cast<uint32_t>(std::max(p->velocidade, 1)));
            }
        }
        return;
    }
}

void depart(GameState& game, BossState& boss, const file::Partida& p) {
    std::vector<CellXY> prepared = std::move(boss.cells);
    boss.cells.clear();
    std::optional<std::vector<CellXY>> route;
    if (!prepared.empty() && route_is_escapable(game, boss, prepared, p.aviso)) {
        route = std::move(prepared);
    } else {
        route = choose_departure_route(game, boss, p.aviso, p.troca);
    }
    if (!route) {
        retry(boss);
        return;
    }
    const CellXY at{cell_of(boss.x), cell_of(boss.y)};
    const std::vector<CellXY> corners = rail_route_corners(game, at, *route);
    boss.aux_b = saturating_cast<uint16_t>(static_cast<uint32_t>(std::max(p.velocidade, 1)));
    boss.aux_e = p.aviso;
    boss.aux_f = 0;
    // Records whether the route has corners and leaves the other bits of aux_c as they are.
    boss.aux_c = static_cast<uint16_t>(corners.empty() ? boss.aux_c & ~ROUTE_TURNS_BIT
                                                       : boss.aux_c | ROUTE_TURNS_BIT);
    boss.cells = std::move(*route);
    boss.phase = BossPhase{BossPhaseTag::Apito, p.aviso, p.aviso};
    boss.aux_a = 0;
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    maria_fumaca_cue(game, boss, TrainCue::Whistle);
    for (const CellXY c : corners) {
        game.events.push_back(GameEvent::boss_cue(
            BossKind::MariaFumaca, static_cast<uint8_t>(TrainCue::SwitchTurn), c.x, c.y));
    }
}

void vent(GameState& game, BossState& boss, const file::Vapor& v) {
    if (!on_cell_centre(boss)) {
        retry(boss);
        return;
    }
    // Tries the wide steam first and falls back to the narrow one. The bit has to be set before
    // train_side_cells, which learns the width from boss alone. Since the narrow try comes last, a
    // failed vent leaves the bit cleared.
    for (const bool wide : {true, false}) {
        boss.aux_c = static_cast<uint16_t>(wide ? boss.aux_c | WIDE_STEAM_BIT
                                                : boss.aux_c & ~WIDE_STEAM_BIT);
        const std::vector<CellXY> side = train_side_cells(game, boss);
        if (side.empty() || !move_is_fair(game, boss, side, v.aviso)) continue;
        // One countdown covers warning and release; steam_step finds the border between them.
        boss.phase = BossPhase{BossPhaseTag::Vapor, static_cast<uint16_t>(v.aviso + v.duracao),
                               static_cast<uint16_t>(v.aviso + v.duracao)};
        boss.aux_a = 0;
        game.events.push_back(GameEvent::unit(EventKind::BossAlert));
        maria_fumaca_cue(game, boss, TrainCue::SteamWarning);
        return;
    }
    retry(boss);
}

// Easy adds a quarter and hard takes off 15 percent, both rounded down before use: 50 becomes 50 +
// 12 = 62 or 50 - 7 = 43. The result is wider than 16 bits because a long easy pause can pass
// 65535.
uint32_t pause_ticks(uint16_t d, uint8_t difficulty) {
    if (difficulty == MARIA_FUMACA_EASY) return d + d / 4u;
    if (difficulty == MARIA_FUMACA_HARD) return d - d * 15u / 100u;
    return d;
}

}  // namespace

void maria_fumaca_plan_move(GameState& game, BossState& boss, const BossDef& def,
                            uint8_t difficulty) {
    if (def.stages.empty()) {
        boss.phase = maria_fumaca_timed(BossPhaseTag::Para, TRAIN_MISSING_MOVE_TICKS);
        return;
    }
    // A stage beyond the list uses the last one.
    const StageDef& stage = def.stages[std::min<size_t>(boss.stage, def.stages.size() - 1)];
    if (stage.ciclo.empty()) {
        boss.phase = maria_fumaca_timed(BossPhaseTag::Para, TRAIN_MISSING_MOVE_TICKS);
        return;
    }
    const file::MoveDef* move = move_named(def, stage.ciclo[boss.cycle % stage.ciclo.size()]);
    if (!move) {
        boss.phase = maria_fumaca_timed(BossPhaseTag::Para, TRAIN_MISSING_MOVE_TICKS);
        return;
    }
    if (const auto* p = std::get_if<file::Partida>(move)) {
        depart(game, boss, *p);
        return;
    }
    if (const auto* v = std::get_if<file::Vapor>(move)) {
        vent(game, boss, *v);
        return;
    }
    // The moves below cannot be refused, so the attempt count is cleared at once. depart and vent
    // clear it themselves on success, since their failures have to add up.
    boss.aux_a = 0;
    if (const auto* p = std::get_if<file::Pausa>(move)) {
        boss.phase = maria_fumaca_timed(BossPhaseTag::Para, pause_ticks(p->duracao, difficulty));
    } else if (const auto* e = std::get_if<file::Estacao>(move)) {
        boss.phase = maria_fumaca_timed(BossPhaseTag::Para, e->duracao);
        // Cleared before the look-ahead, which may store nothing and would otherwise leave an old
        // route behind.
        boss.cells.clear();
        boss.aux_e = 0;
        boss.aux_f = 0;
        prepare_departure(game, boss, def, stage.ciclo);
    } else if (const auto* c = std::get_if<file::Caldeira>(move)) {
        boss.phase = maria_fumaca_timed(BossPhaseTag::Caldeira, c->duracao);
        boss.cells.clear();
        boss.aux_e = 0;
        game.events.push_back(GameEvent::unit(EventKind::BossExposed));
        maria_fumaca_cue(game, boss, TrainCue::BoilerOpens);
    } else {
        boss.phase = maria_fumaca_timed(BossPhaseTag::Para, TRAIN_MISSING_MOVE_TICKS);
    }
}

// Returns the first escapable route, in random order within two groups. With switch_turn the
// routes with corners come first, without it the straight ones; the other group is the fallback.
// Off a cell centre there is no route.
std::optional<std::vector<CellXY>> choose_departure_route(GameState& game, const BossState& boss,
                                                          uint16_t whistle, bool switch_turn) {
    if (!on_cell_centre(boss)) return std::nullopt;
    const CellXY at{cell_of(boss.x), cell_of(boss.y)};
    std::vector<CellXY> path{at};
    std::vector<std::vector<CellXY>> routes;
    collect_station_routes(game, boss, path, boss.facing, routes);
    std::vector<std::vector<CellXY>> first;
    std::vector<std::vector<CellXY>> second;
    for (std::vector<CellXY>& r : routes) {
        const bool straight = rail_route_corners(game, at, r).empty();
        (straight != switch_turn ? first : second).push_back(std::move(r));
    }
    // Both groups are shuffled before any check, so the random draws do not depend on which routes
    // prove escapable.
    shuffle(game.rng, std::span(first));
    shuffle(game.rng, std::span(second));
    for (std::vector<std::vector<CellXY>>* group : {&first, &second}) {
        for (std::vector<CellXY>& r : *group) {
            if (route_is_escapable(game, boss, r, whistle)) return std::move(r);
        }
    }
    return std::nullopt;
}

// Judges the cells the run would endanger, not just the route itself. Stops and departures share
// this test, with the whistle as the time players have to get away.
bool route_is_escapable(const GameState& game, const BossState& boss, std::span<const CellXY> route,
                        uint16_t whistle) {
    const std::vector<CellXY> warned = route_danger_cells(game, boss, route);
    return move_is_fair(game, boss, warned, whistle);
}

}  // namespace dunavrel_core
