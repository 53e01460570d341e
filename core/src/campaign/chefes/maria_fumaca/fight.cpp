// The train's fight: its start on the rails, its tick, the dynamite it carries, and what a hit
// on a car or on the open boiler does.
#include <algorithm>
#include <variant>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/maria_fumaca/maria_fumaca.hpp"
#include "core/src/campaign/chefes/maria_fumaca/planner.hpp"
#include "core/src/campaign/chefes/maria_fumaca/reports.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/player_cells.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {
namespace {

constexpr uint16_t INTRO_WHISTLE_TICKS = 92;
constexpr uint16_t LOCOMOTIVE_HIT_STOP = 45;
constexpr uint16_t DEFAULT_STEAM_TICKS = 30;
constexpr uint8_t CLOSE_UP_GAP = 48;
constexpr uint8_t MAX_GAP = 250;
// Cells to each side of the lost car that are searched for item drops: 2 gives a 5 x 5 square.
constexpr int32_t DROP_REACH = 2;

// The two power-ups each car carries, by slot.
constexpr std::array<std::array<ItemKind, 2>, TRAIN_CARS> CAR_ITEMS = {{
    {ItemKind::BombUp, ItemKind::Helmet},
    {ItemKind::SpeedUp, ItemKind::FireUp},
    {ItemKind::Helmet, ItemKind::BombUp},
    {ItemKind::FireUp, ItemKind::SpeedUp},
}};

void cue_at(GameState& game, TrainCue c, CellXY at) {
    game.events.push_back(
        GameEvent::boss_cue(BossKind::MariaFumaca, static_cast<uint8_t>(c), at.x, at.y));
}

CellXY maria_fumaca_boss_cell(const BossState& boss) {
    return {cell_of(boss.x), cell_of(boss.y)};
}

CellXY element_cell(const BossState& boss, size_t element) {
    const TrainElement e = train_car_positions(boss)[element];
    return {cell_of(e.x), cell_of(e.y)};
}

bool maria_fumaca_strikable(const PlayerState& p) {
    return p.standing() && boss_touchable(p);
}

// The train runs a player over: a helmet breaks, else the player goes down or dies.
void train_strike(GameState& game, size_t index) {
    if (helmet_takes_hit(game, index)) return;
    down_or_kill_player(game, game.players[index].slot, DeathCauseKind::Trolley, NO_KILLER);
}

// Leaves the finished move behind. aux_a, the count of failed attempts, is cleared before planning
// because the planner raises it again when the new move has to be put off.
void maria_fumaca_next_move(GameState& game, BossState& boss, const BossDef& def,
                            uint8_t difficulty) {
    boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    boss.aux_a = 0;
    maria_fumaca_plan_move(game, boss, def, difficulty);
}

// Burns the riding stick's fuse by one tick and sets it off on the tick that finds 1 or 0 left: a
// fuse of 3 survives two calls and goes off in the third. Without a stick on board the size test
// ends the step.
void riding_bomb_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    if (boss.pieces.size() != TRAIN_ELEMENTS + 1) return;
    BossPiece& ride = boss.pieces[TRAIN_ELEMENTS];
    const uint8_t was = ride.d;
    ride.d = was > 0 ? static_cast<uint8_t>(was - 1) : 0;
    if (was >= 2) return;
    // The stick's data is taken out first, since the resize destroys the piece that ride refers
    // to. Once the list is back to TRAIN_ELEMENTS, board_dynamite can take another stick.
    const BoardedBomb bomb = BoardedBomb::of(ride);
    boss.pieces.resize(TRAIN_ELEMENTS);
    size_t k = 0;
    // The car chosen at boarding may have been lost while the fuse burned. Then the first slot
    // found from 1 on takes the blast, and with none found k stays 0, the locomotive.
    if (bomb.target >= 1 && bomb.target <= TRAIN_CARS && car_present(boss, bomb.target)) {
        k = bomb.target;
    } else if (const auto first = next_marked_slot(boss, 1)) {
        k = *first;
    }
    const CellXY at = element_cell(boss, k);
    // Has to agree with weak_spot_at: the locomotive can be hurt only in the Caldeira phase with
    // no cars left. A blast on it at another time, or on an invulnerable train, ends as a Dud cue.
    const bool boiler_open = boss.phase.tag == BossPhaseTag::Caldeira && cars_left(boss) == 0;
    if (boss.invulnerable == 0 && (k != 0 || boiler_open)) {
        damage_boss_at_cell(game, boss, def, difficulty, at.x, at.y, bomb.owner, HIT_BLAST);
    } else {
        cue_at(game, TrainCue::Dud, at);
    }
}

// The first lying stick under the locomotive's body, on a rail, with fuse enough to ride.
void board_dynamite(GameState& game, BossState& boss) {
    // One stick rides at a time: a list longer than TRAIN_ELEMENTS already carries one.
    if (boss.pieces.size() != TRAIN_ELEMENTS || boss.invulnerable != 0 ||
        game.mode == Mode::BattleRoyale) {
        return;
    }
    const PickupReach reach = pickup_reach(boss);
    const Rails rails = Rails::of(game);
    for (size_t i = 0; i < game.dynamite.size(); ++i) {
        const Dynamite& d = game.dynamite[i];
        if (!stick_on_track(d, rails) || d.fuse < BOARDING_MIN_FUSE) continue;
        // The two limits differ at the edge: a stick exactly reach.x away still boards, one
        // exactly reach.y away does not.
        if (std::abs(d.x - boss.x) > reach.x || std::abs(d.y - boss.y) >= reach.y) continue;
        const CellXY at{cell_of(d.x), cell_of(d.y)};
        // Everything needed from the stick is copied here, because the erase below invalidates the
        // reference d. The fuse is capped at 255 to fit its byte, so a fuse of 300 rides on as
        // 255. A target of 0 means that no car was found.
        const BoardedBomb bomb{static_cast<uint32_t>(next_marked_slot(boss, 1).value_or(0)),
                               d.owner, static_cast<uint8_t>(std::min<uint16_t>(d.fuse, 255))};
        game.dynamite.erase(game.dynamite.begin() + static_cast<std::ptrdiff_t>(i));
        boss.pieces.push_back(bomb.piece());
        cue_at(game, TrainCue::Boarded, at);
        return;
    }
}

// Moves the train before anything else, so that pick-ups and collisions are judged at its new
// position. Players are also struck on the arriving tick, since the arrival is handled last. A
// stick boarded here loses its first fuse tick in the next maria_fumaca_tick, whose riding step
// comes before the run.
void run_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const bool arrived = advance_train(boss, boss.aux_b);
    settle_train_cars(boss);
    board_dynamite(game, boss);
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (maria_fumaca_strikable(p) && train_touches_point(boss, p.x, p.y)) train_strike(game, i);
    }
    if (!arrived) return;
    // The finished route is dropped before the next move is planned, as the planner may store a
    // new one in boss.cells.
    boss.cells.clear();
    boss.point = maria_fumaca_boss_cell(boss);
    cue_at(game, TrainCue::Arrives, maria_fumaca_boss_cell(boss));
    maria_fumaca_next_move(game, boss, def, difficulty);
}

// The phase counts down through the warning and then the release, and d marks the border. With a
// warning of 60 and a release of 30 it starts at 90: values 90 to 31 only warn, 30 plays the
// burst, and 30 to 1 strike players standing in the side cells.
void steam_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const uint16_t d = steam_duration(&def, boss);
    if (boss.phase.ticks == d) cue_at(game, TrainCue::SteamBurst, maria_fumaca_boss_cell(boss));
    if (boss.phase.ticks <= d) {
        const std::vector<CellXY> side = train_side_cells(game, boss);
        for (size_t i = 0; i < game.players.size(); ++i) {
            const PlayerState& p = game.players[i];
            const CellXY at{cell_of(p.x), cell_of(p.y)};
            if (maria_fumaca_strikable(p) && std::ranges::find(side, at) != side.end())
                strike_player(game, i);
        }
    }
    if (boss.phase.ticks > 1) {
        --boss.phase.ticks;
        return;
    }
    // Clears the wide bit alone; aux_c also carries ROUTE_TURNS_BIT, which must survive.
    boss.aux_c = static_cast<uint16_t>(boss.aux_c & ~WIDE_STEAM_BIT);
    maria_fumaca_next_move(game, boss, def, difficulty);
}

// The destroyed car's two power-ups, on the nearest open floor around it.
void drop_car_items(GameState& game, const BossState& boss, CellXY hit, size_t slot) {
    std::vector<CellXY> cells;
    for (int32_t row = hit.y - DROP_REACH; row <= hit.y + DROP_REACH; ++row) {
        for (int32_t col = hit.x - DROP_REACH; col <= hit.x + DROP_REACH; ++col) {
            if (!game.in_grid(col, row) || game.cell_at(col, row).kind() != CELL_FLOOR) continue;
            if (blocking_dynamite_at(game, col, row) || train_element_at(boss, col, row)) continue;
            if (living_player_at(game, col, row)) continue;
            cells.push_back({col, row});
        }
    }
    if (cells.size() >= 2) {
        // Shuffling before a stable sort makes the choice random among cells at the same distance
        // while nearer cells still come first. A list of fewer than two cells needs no order and
        // draws nothing from game.rng.
        shuffle(game.rng, std::span(cells));
        std::ranges::stable_sort(cells, {}, [&](CellXY c) { return manhattan(c, hit); });
    }
    // slot counts from 1, so car 1 reads row 0. The nearest cell gets the row's first item; with a
    // single free cell the second item is not dropped, and with none both are lost.
    const std::array<ItemKind, 2>& items = CAR_ITEMS[slot - 1];
    for (size_t i = 0; i < cells.size() && i < items.size(); ++i) {
        game.cells[cell_index(cells[i].x, cells[i].y, game.width)] = Cell::item(items[i]);
    }
}

// Three or more cars give stage 0, two or one give stage 1, and none gives stage 2.
uint8_t stage_for_cars(size_t cars) {
    if (cars >= 3) return 0;
    return cars >= 1 ? 1 : 2;
}

// Takes car k out of the train, opens the gaps behind it, drops its items and moves the stage on
// if the count of cars calls for it. The car is marked as gone first, so that cars_left no longer
// counts it when the stage is worked out.
void car_destroyed(GameState& game, BossState& boss, size_t k) {
    const CellXY hit = boss.point.value_or(maria_fumaca_boss_cell(boss));
    boss.pieces[k].c = 0;
    for (size_t j = k + 1; j <= TRAIN_CARS; ++j) {
        if (!car_present(boss, j)) continue;
        // The sum is capped before it is narrowed to a byte: 220 + 48 = 268 is stored as 250,
        // where a bare cast would wrap it to 12.
        const uint32_t gap = boss.pieces[j].d + uint32_t{CLOSE_UP_GAP};
        boss.pieces[j].d = static_cast<uint8_t>(std::min<uint32_t>(gap, MAX_GAP));
    }
    cue_at(game, TrainCue::CarDestroyed, hit);
    drop_car_items(game, boss, hit, k);
    const uint8_t stage = stage_for_cars(cars_left(boss));
    if (stage == boss.stage) return;
    boss.stage = stage;
    boss.cycle = 255;  // the next move wraps it to the new stage's first
    boss.stage_ticks = 0;
    game.events.push_back(GameEvent::boss_stage(stage));
    cue_at(game, TrainCue::NewStage, maria_fumaca_boss_cell(boss));
}

class MariaFumaca final : public BossBehaviour {
  public:
    // Points the train along the longest rail trail that starts by passing straight through its
    // cell. On equal lengths the earlier direction in the list wins, so Right beats Left. If the
    // rail runs straight through in no direction, the trail is the start cell alone and the train
    // faces Right.
    void init_boss(BossState& boss, const Layout& layout) const override {
        const CellXY start = maria_fumaca_boss_cell(boss);
        const Rails rails{&layout};
        const uint8_t mask = rails.mask(start);
        // A direction the rail runs straight through, both ways.
        const auto through = [&](Direction d) {
            return (mask >> static_cast<uint8_t>(d) & 1) != 0 &&
                   (mask >> static_cast<uint8_t>(opposite(d)) & 1) != 0;
        };
        std::vector<CellXY> best{start};
        Direction facing = Direction::Right;
        bool found = false;
        for (const Direction c :
             {Direction::Right, Direction::Down, Direction::Left, Direction::Up}) {
            if (!through(c)) continue;
            std::vector<CellXY> trail = trace_rail(start, c, layout);
            // found lets the first usable direction in even when its trail is no longer than the
            // one-cell default; otherwise facing could stay Right on a vertical rail.
            if (!found || trail.size() > best.size()) {
                best = std::move(trail);
                facing = c;
                found = true;
            }
        }
        boss.extras = std::move(best);
        boss.facing = facing;
        boss.heading = facing;
        boss.pieces.assign(TRAIN_ELEMENTS, TrainCar{boss.x, boss.y, true, 0}.piece());
        settle_train_cars(boss);
    }

    BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        boss.cycle = 0;
        boss.aux_a = 0;
        maria_fumaca_plan_move(game, boss, def, difficulty);
        return boss.phase;
    }

    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        maria_fumaca_tick(game, boss, def, difficulty);
    }

    void intro_tick(GameState& game, BossState& boss, const BossDef&,
                    uint16_t ticks_left) const override {
        if (ticks_left == INTRO_WHISTLE_TICKS) {
            cue_at(game, TrainCue::IntroWhistle, maria_fumaca_boss_cell(boss));
        }
    }

    // Cars can be hit in every phase except Entrada and Morte; the locomotive needs the open
    // boiler as well.
    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        if (boss.phase.tag == BossPhaseTag::Entrada || boss.phase.tag == BossPhaseTag::Morte) {
            return false;
        }
        const std::optional<size_t> e = train_element_at(boss, col, row);
        if (!e) return false;
        if (*e != 0) return true;
        return boss.phase.tag == BossPhaseTag::Caldeira && cars_left(boss) == 0;
    }

    bool hit_test(const BossState& boss, const BossDef& def, int32_t col, int32_t row,
                  HitKind) const override {
        return weak_spot_at(boss, def, col, row);
    }

    // Notes which element the blast met, for on_damaged to act on. The car's cell is kept in
    // boss.point so that car_destroyed can drop the items there; aux_d 0 stands for the
    // locomotive.
    void on_hit(GameState&, BossState& boss, int32_t col, int32_t row) const override {
        const std::optional<size_t> e = train_element_at(boss, col, row);
        if (e && *e >= 1 && car_present(boss, *e)) {
            boss.point = element_cell(boss, *e);
            boss.aux_d = static_cast<uint16_t>(*e);
        } else {
            boss.aux_d = 0;
        }
    }

    // Uses up the note left by on_hit, resetting aux_d so that it cannot count twice. A lost car
    // leaves boss.phase alone and a run goes on without it, while a hit on the locomotive replaces
    // the current phase with a stop of 45 ticks.
    void on_damaged(GameState& game, BossState& boss, const BossDef&, uint8_t) const override {
        if (!train_record_sound(boss)) return;
        const size_t k = boss.aux_d;
        boss.aux_d = 0;
        if (k == 0 || k > TRAIN_CARS) {
            cue_at(game, TrainCue::LocomotiveHit, maria_fumaca_boss_cell(boss));
            boss.phase = BossPhase{BossPhaseTag::Para, LOCOMOTIVE_HIT_STOP, LOCOMOTIVE_HIT_STOP};
            return;
        }
        car_destroyed(game, boss, k);
        settle_train_cars(boss);
    }

    void on_defeated(GameState& game, BossState& boss) const override {
        // A stick still riding is removed with the defeat, so it cannot go off on the wreck.
        if (boss.pieces.size() > TRAIN_ELEMENTS) boss.pieces.resize(TRAIN_ELEMENTS);
        boss.cells.clear();
        cue_at(game, TrainCue::Wrecked, maria_fumaca_boss_cell(boss));
    }

    bool covers_cell(const BossState& boss, int32_t col, int32_t row) const override {
        return train_element_at(boss, col, row).has_value();
    }

    std::optional<WarningCells> warning_cells(const GameState& game,
                                              const BossState& boss) const override {
        return train_warning_cells(game, boss);
    }

    void add_danger_cells(const GameState& game, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        train_danger_cells(game, boss, out);
    }

    void add_attack_cells(const GameState& game, const BossState& boss,
                          std::vector<CellXY>& out) const override {
        train_attack_cells(game, boss, out);
    }

    int32_t bot_attack_bonus(const GameState& game, const BossState& boss, const BossDef&,
                             std::span<const CellXY> bomb_cells) const override {
        return train_attack_bonus(game, boss, bomb_cells);
    }

    int32_t threatens_cell(const GameState&, const BossState& boss, const BossDef&, int32_t col,
                           int32_t row, int32_t ticks) const override {
        return train_threatens_cell(boss, col, row, ticks);
    }

    void add_goal_cells(const GameState& game, const BossState& boss,
                        std::vector<CellXY>& out) const override {
        train_goal_cells(game, boss, out);
    }
};

}  // namespace

const BossBehaviour& maria_fumaca_behaviour() {
    static const MariaFumaca train;
    return train;
}

// Goes through the stage's cycle in order, skipping ids that have no move, and takes the first
// Vapor it meets. A stage past the end gives nullopt.
std::optional<std::pair<uint16_t, uint16_t>> steam_timings(const BossDef& def, size_t stage) {
    if (stage >= def.stages.size()) return std::nullopt;
    for (const std::string& id : def.stages[stage].ciclo) {
        const auto it = def.moves.find(id);
        if (it == def.moves.end()) continue;
        if (const auto* v = std::get_if<file::Vapor>(&it->second)) {
            return std::pair{v->aviso, v->duracao};
        }
    }
    return std::nullopt;
}

uint16_t steam_duration(const BossDef* def, const BossState& boss) {
    if (!def) return DEFAULT_STEAM_TICKS;
    const auto t = steam_timings(*def, boss.stage);
    return t ? t->second : DEFAULT_STEAM_TICKS;
}

// Entrada is left alone and Morte stops after the riding step. The phase is read after that step,
// so a change made by the blast is acted on in the same tick.
void maria_fumaca_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    if (!train_record_sound(boss) || boss.phase.tag == BossPhaseTag::Entrada) return;
    riding_bomb_step(game, boss, def, difficulty);
    BossPhase& phase = boss.phase;
    switch (phase.tag) {
        case BossPhaseTag::Morte:
            return;
        case BossPhaseTag::Para:
            if (phase.ticks > 1) {
                --phase.ticks;
                break;
            }
            // Para ends a pause and also a wait after a failed attempt, and aux_a tells them
            // apart. At 0 the move is done and the cycle advances; from 1 up to the limit the same
            // move is tried again; at TRAIN_MAX_ATTEMPTS it is skipped and the count starts
            // afresh.
            if (boss.aux_a == 0) {
                boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
            } else if (boss.aux_a >= TRAIN_MAX_ATTEMPTS) {
                boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
                boss.aux_a = 0;
            }
            maria_fumaca_plan_move(game, boss, def, difficulty);
            break;
        case BossPhaseTag::Apito:
            if (phase.ticks > 1) {
                --phase.ticks;
                break;
            }
            // Corre gets no duration: it lasts until advance_train reports the arrival. The first
            // step of the run comes in the next tick.
            phase = BossPhase{BossPhaseTag::Corre};
            cue_at(game, TrainCue::Departs, maria_fumaca_boss_cell(boss));
            break;
        case BossPhaseTag::Corre:
            run_step(game, boss, def, difficulty);
            break;
        case BossPhaseTag::Vapor:
            steam_step(game, boss, def, difficulty);
            break;
        case BossPhaseTag::Caldeira:
            if (phase.ticks > 1) {
                --phase.ticks;
                break;
            }
            maria_fumaca_next_move(game, boss, def, difficulty);
            break;
        default:
            maria_fumaca_next_move(game, boss, def, difficulty);
            break;
    }
    // Also reached while the train stands, so the gaps widened by car_destroyed are handled during
    // stops too. A run tick settles the cars twice, here and in run_step before the collisions.
    settle_train_cars(boss);
}

}  // namespace dunavrel_core
