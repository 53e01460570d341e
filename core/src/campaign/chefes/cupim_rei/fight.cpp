// The king's fight: digging towards a player or a prop, running from a ceiling about to fall,
// the warned square and the rise, the meal with its falling crates, the crush and its stages.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/cycle_moves.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/aim.hpp"
#include "core/src/campaign/chefes/cupim_rei/cupim_rei.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// One below the first entry: king_plan_next_move adds 1 before it reads the cycle, and in eight
// bits 255 + 1 wraps to 0, so the next plan starts at entry 0.
constexpr uint8_t CYCLE_BEFORE_FIRST = 255;
// A pending collapse this close (Chebyshev, cells) sends the king away, this far.
constexpr int32_t COLLAPSE_REACH = 2;
// Only how far off the escape target is put. The collapse is looked up afresh each tick, so the
// flight ends as soon as the prop is more than COLLAPSE_REACH away, usually well before four cells
// are dug.
constexpr int32_t ESCAPE_CELLS = 4;
// The crates of a meal fall inside the 7 x 7 square around the eaten prop.
constexpr int32_t CRATE_REACH = 3;

int64_t manhattan(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    // Each coordinate is widened to 64 bits before the subtraction, so neither the differences nor
    // their sum can overflow on fixed-point positions.
    return std::abs(static_cast<int64_t>(ax) - bx) + std::abs(static_cast<int64_t>(ay) - by);
}

void push_cue(GameState& game, KingCue cue, CellXY at) {
    game.events.push_back(
        GameEvent::boss_cue(BossKind::CupimRei, static_cast<uint8_t>(cue), at.x, at.y));
}

// The standing player nearest the point (Manhattan, fixed point), the first on ties; with
// `hittable_only` only those a rise could strike.
const PlayerState* nearest_standing(const GameState& game, int32_t x, int32_t y,
                                    bool hittable_only) {
    // Stays null when no player qualifies, so every caller has to test the result. The strict
    // comparison below is what keeps the earlier player on a tie.
    const PlayerState* best = nullptr;
    int64_t best_d = 0;
    for (const PlayerState& p : game.players) {
        if (!p.standing() || (hittable_only && !boss_touchable(p))) continue;
        const int64_t d = manhattan(p.x, p.y, x, y);
        if (!best || d < best_d) {
            best = &p;
            best_d = d;
        }
    }
    return best;
}

void face_nearest(const GameState& game, BossState& boss) {
    // With nobody standing the king keeps the facing it had.
    if (const PlayerState* p = nearest_standing(game, boss.x, boss.y, false)) {
        boss.facing = direction_toward(king_centre_cell(boss), {cell_of(p->x), cell_of(p->y)});
    }
}

uint16_t rest_ticks(uint8_t difficulty) {
    return scaled_for_difficulty(KING_REST_TICKS, difficulty);
}

void centre_on(BossState& boss, CellXY c) {
    boss.x = cell_centre(c.x);
    boss.y = cell_centre(c.y);
}

// The rise, the crush and the defeat put the body in the middle of a cell a rise may use.
void centre_clamped(const GameState& game, BossState& boss) {
    // Moves boss.x and boss.y, so it has to run before anything that reads the body's cells or
    // reports its centre, such as the crush and the cues.
    centre_on(boss, king_clamped_cell(game, king_centre_cell(boss)));
}

// The framework's crush of what lies under the body, and the props there fall with it.
void crush_under_body(GameState& game, const BossState& boss) {
    boss_body_crush(game, boss);
    for (const CellXY c : boss_body_cells(boss)) {
        if (game.cell_at(c.x, c.y).kind() == CELL_PROP) clear_cell_kind13(game, c.x, c.y);
    }
}

// The nearest prop (Manhattan, cells; the first pending on ties) whose collapse is pending
// within reach of the king's cell.
std::optional<CellXY> pending_collapse_near(const GameState& game, CellXY at) {
    // An arena without the props trick has no such state, which simply means that nothing is about
    // to fall.
    const auto* props = trick_slot<PropsState>(game);
    if (!props) return std::nullopt;
    std::optional<CellXY> best;
    int64_t best_d = 0;
    for (const HitProp& h : props->hit) {
        const CellXY c{h.x, h.y};
        if (ring_distance(c, at) > COLLAPSE_REACH) continue;
        const int64_t d = manhattan(c.x, c.y, at.x, at.y);
        if (!best || d < best_d) {
            best = c;
            best_d = d;
        }
    }
    return best;
}

bool prop_within_one(const GameState& game, CellXY c) {
    // Does no bounds check of its own. Both callers pass centres from column 2 to width - 3 and
    // row 2 to height - 3, so the 3 x 3 square stays inside the grid.
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if (game.cell_at(c.x + dx, c.y + dy).kind() == CELL_PROP) return true;
        }
    }
    return false;
}

// Where a retreat digs to: the centre cell off the props farthest from the players.
std::pair<int32_t, int32_t> retreat_point(const GameState& game, const BossState& boss) {
    // Each candidate is scored by its nearest standing player, and the highest score wins: a
    // centre 3 cells from one player and 8 from another counts as 3. Equal scores go to the centre
    // closer to the king, then to the first in row order. It is worked out again on each
    // retreating tick, so the target shifts as players move.
    std::optional<CellXY> best;
    int64_t best_far = 0;
    int64_t best_near = 0;
    for (int32_t row = 2; row <= game.height - 3; ++row) {
        for (int32_t col = 2; col <= game.width - 3; ++col) {
            const CellXY c{col, row};
            if (prop_within_one(game, c)) continue;
            const int32_t x = cell_centre(col);
            const int32_t y = cell_centre(row);
            int64_t far = std::numeric_limits<int64_t>::max();
            for (const PlayerState& p : game.players) {
                if (p.standing()) far = std::min(far, manhattan(p.x, p.y, x, y));
            }
            // With no standing player every centre scores 0, and the choice falls to the one
            // nearest the king.
            if (far == std::numeric_limits<int64_t>::max()) far = 0;
            const int64_t near = manhattan(boss.x, boss.y, x, y);
            if (!best || far > best_far || (far == best_far && near < best_near)) {
                best = c;
                best_far = far;
                best_near = near;
            }
        }
    }
    if (!best) return {KING_BORDER_UNITS, KING_BORDER_UNITS};
    return {cell_centre(best->x), cell_centre(best->y)};
}

// Puts the king under the floor for a strike and wipes what a meal may have left: its prop, its
// centre and its buried time. The rest and retreat counters are left alone on purpose of the dig,
// as burrow_step goes on counting them down before a strike may be announced.
void set_up_strike(BossState& boss) {
    boss.phase = BossPhase{BossPhaseTag::Cava};
    boss.hidden = true;
    boss.cells.clear();
    king_meal(boss) = KING_STRIKE;
    king_buried_ticks(boss) = 0;
    boss.point.reset();
    boss.pieces.clear();
}

// The prop to eat and the centre to eat it from: props in row-major order, not about to fall,
// each with the four centres two cells off it whose square holds no prop; the nearest wins.
struct MealPlan {
    CellXY prop{};
    CellXY centre{};
};
std::optional<MealPlan> find_meal(const GameState& game, const BossState& boss) {
    // Distances run from the king's cell to the eating centre, not to the prop. On a tie the
    // earlier prop in row order wins, and for one prop the order is above, below, left, right.
    const CellXY at = king_centre_cell(boss);
    std::optional<MealPlan> best;
    int64_t best_d = 0;
    for (int32_t row = 0; row < game.height; ++row) {
        for (int32_t col = 0; col < game.width; ++col) {
            const CellXY prop{col, row};
            if (game.cell_at(col, row).kind() != CELL_PROP || king_prop_pending(game, prop)) {
                continue;
            }
            // Two cells off puts the prop just outside the body. For a prop at (6, 6), the centre
            // (6, 4) gives a body on rows 3 to 5, touching the prop's row without covering it.
            const CellXY around[] = {
                {col, row - 2}, {col, row + 2}, {col - 2, row}, {col + 2, row}};
            for (const CellXY c : around) {
                // The bounds test has to come before prop_within_one, which reads all the
                // neighbours of the centre.
                if (c.x < 2 || c.y < 2 || c.x > game.width - 3 || c.y > game.height - 3) continue;
                if (prop_within_one(game, c)) continue;
                const int64_t d = manhattan(c.x, c.y, at.x, at.y);
                if (!best || d < best_d) {
                    best = MealPlan{prop, c};
                    best_d = d;
                }
            }
        }
    }
    return best;
}

// Whether a crate may fall on the cell's neighbour without closing anything in.
bool neighbour_free(const GameState& game, const BossState& boss, int32_t col, int32_t row) {
    // A neighbour outside the grid counts as closed, like a wall.
    if (!game.in_grid(col, row)) return false;
    const uint8_t k = game.cell_at(col, row).kind();
    const bool open = k == CELL_FLOOR || k == CELL_LEVER ||
                      belt_direction_at(game, col, row, false) != Direction::None;
    return open && !boss_body_covers(boss, col, row) && !blocking_dynamite_at(game, col, row);
}

bool crate_may_fall(const GameState& game, const BossState& boss, CellXY c) {
    // The cell must be bare floor with all eight neighbours open, so a crate never completes a
    // barrier with a wall, a prop or another crate, not even diagonally.
    if (game.cell_at(c.x, c.y).kind() != CELL_FLOOR || boss_body_covers(boss, c.x, c.y)) {
        return false;
    }
    if (blocking_dynamite_at(game, c.x, c.y)) return false;
    if (game.flames[cell_index(c.x, c.y, game.width)].burn != 0) return false;
    for (const PlayerState& p : game.players) {
        // Tests alive rather than standing, so a player who is down but alive also keeps crates
        // off their cell and the eight around it.
        if (p.alive && ring_distance({cell_of(p.x), cell_of(p.y)}, c) <= 1) return false;
    }
    // Enemies are looked up in the level's state; in any other mode the pointer is null and the
    // check is skipped.
    if (const auto* level = std::get_if<LevelState>(&game.mode_state)) {
        for (const Enemy& e : level->enemies) {
            if (cell_of(e.x) == c.x && cell_of(e.y) == c.y) return false;
        }
    }
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if ((dx != 0 || dy != 0) && !neighbour_free(game, boss, c.x + dx, c.y + dy)) {
                return false;
            }
        }
    }
    return true;
}

int crates_in_grid(const GameState& game) {
    return static_cast<int>(
        std::ranges::count_if(game.cells, [](Cell c) { return c.kind() == CELL_CRATE; }));
}

void crates_fall(GameState& game, const BossState& boss, CellXY prop) {
    // The cells are gathered in a fixed order and then shuffled with the game's own generator, so
    // the same game state gives the same crates.
    std::vector<CellXY> square;
    for (int32_t row = prop.y - CRATE_REACH; row <= prop.y + CRATE_REACH; ++row) {
        for (int32_t col = prop.x - CRATE_REACH; col <= prop.x + CRATE_REACH; ++col) {
            if (game.in_grid(col, row) && !on_outer_ring(game, col, row)) {
                square.push_back({col, row});
            }
        }
    }
    shuffle(game.rng, std::span<CellXY>(square));
    int fallen = 0;
    for (const CellXY c : square) {
        // The grid is counted again before each crate, and the limit is tested before the fall.
        // Starting from 10 crates, two fall (10, then 11 pass the test) and the count of 12 stops
        // the third.
        if (fallen >= KING_CRATES_PER_MEAL || crates_in_grid(game) > KING_MOST_CRATES) break;
        // Tested against the live grid, so a crate that has just fallen already closes the cells
        // around it to the next one.
        if (!crate_may_fall(game, boss, c)) continue;
        fill_cell(game, c.x, c.y);
        ++fallen;
    }
}

// The end of the warning: the square breaks open.
void rise(GameState& game, BossState& boss, const BossDef& def) {
    // The warned cells are taken out before the phase ends, because they and not the body's cells
    // decide who is struck. A moved-from vector has no promised content, hence the clear that
    // follows.
    const std::vector<CellXY> warned = std::move(boss.cells);
    boss.cells.clear();
    centre_clamped(game, boss);
    boss.hidden = false;
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.standing() || !boss_touchable(p)) continue;
        if (std::ranges::find(warned, CellXY{cell_of(p.x), cell_of(p.y)}) != warned.end()) {
            strike_player(game, i);
        }
    }
    crush_under_body(game, boss);
    push_cue(game, KingCue::Rises, king_centre_cell(boss));
    if (king_meal(boss) == KING_MEAL) {
        // The prop may have fallen during the warning. Then there is no Ate cue and no crates, but
        // the king still goes through the eating phase and is exposed.
        if (const BossPiece* prop = boss_piece(boss, 0);
            prop && game.cell_at(prop->a, prop->b).kind() == CELL_PROP) {
            const CellXY at{prop->a, prop->b};
            // The prop goes before the crates are placed, since while it stands it closes its
            // eight neighbours to them. The body is already in place by now, so crates keep off it
            // too.
            clear_cell_kind13(game, at.x, at.y);
            push_cue(game, KingCue::Ate, at);
            crates_fall(game, boss, at);
        }
        boss.point.reset();
        const file::Comer* meal = king_meal_move(boss, def);
        boss.phase =
            timed_phase(BossPhaseTag::Come, meal ? meal->duracao : KING_DEFAULT_GNAW_TICKS);
        // This counts down only while the king digs for a strike. A second meal straight after
        // this one therefore leaves it untouched, and a plain strike does not set it at all.
        king_retreat(boss) = KING_RETREAT_TICKS;
        game.events.push_back(GameEvent::unit(EventKind::BossExposed));
        return;
    }
    const file::Bote* strike = king_strike(boss, def);
    boss.phase = timed_phase(BossPhaseTag::Sobe, strike ? strike->subida : KING_DEFAULT_RISE_TICKS);
}

// One tick under the floor: check that the move is still possible, choose a target, let a nearby
// collapse override it, dig, then try to announce the rise. The rest_before argument is the rest
// counter as it stood before this tick's countdown.
void burrow_step(GameState& game, BossState& boss, const BossDef& def, uint16_t rest_before) {
    boss.hidden = true;
    // Saturates so that the comparison with the give-up time cannot wrap back to a small number.
    king_buried_ticks(boss) = saturating_inc(king_buried_ticks(boss));
    king_dig_cue(boss) = king_dig_cue(boss) > 0 ? static_cast<uint16_t>(king_dig_cue(boss) - 1) : 0;
    const bool meal = king_meal(boss) == KING_MEAL;
    int32_t tx = boss.x;
    int32_t ty = boss.y;
    int32_t speed = KING_DEFAULT_SPEED;
    bool retreat_was_idle = false;
    const file::Comer* comer = meal ? king_meal_move(boss, def) : nullptr;
    const file::Bote* bote = meal ? nullptr : king_strike(boss, def);
    if (meal) {
        const BossPiece* prop = boss_piece(boss, 0);
        // A meal is dropped for the next cycle entry when its prop is gone or on its 901st tick
        // underground. This test also guarantees that comer, boss.point and the piece are present
        // where they are dereferenced further down.
        if (!comer || !boss.point || !prop || game.cell_at(prop->a, prop->b).kind() != CELL_PROP ||
            king_buried_ticks(boss) > KING_MEAL_GIVE_UP_TICKS) {
            king_plan_next_move(game, boss, def);
            return;
        }
        tx = cell_centre(boss.point->x);
        ty = cell_centre(boss.point->y);
        speed = comer->velocidade;
    } else {
        // Past this return bote is not null for a strike, which the reach and warning reads below
        // rely on.
        if (!bote) {
            king_plan_next_move(game, boss, def);
            return;
        }
        speed = bote->velocidade;
        if (king_retreat(boss) > 0) {
            // The tick that brings the retreat to 0 still retreats, because retreat_was_idle stays
            // false. The chase, and with it the chance to strike, begins one tick later.
            --king_retreat(boss);
            const auto [rx, ry] = retreat_point(game, boss);
            tx = rx;
            ty = ry;
        } else {
            retreat_was_idle = true;
            // With nobody standing the target stays the king's own position and it does not move.
            if (const PlayerState* p = nearest_standing(game, boss.x, boss.y, false)) {
                tx = p->x;
                ty = p->y;
            }
        }
    }
    const CellXY at = king_centre_cell(boss);
    const std::optional<CellXY> falling = pending_collapse_near(game, at);
    if (falling) {
        // The escape runs straight along the axis on which the king is already farther from the
        // prop. King at (5, 6) and prop at (6, 6) give dx = -1, dy = 0 and a target in column 1,
        // which king_dig_step holds inside the border. Directly under the prop both are 0 and the
        // king goes right.
        const int32_t dx = at.x - falling->x;
        const int32_t dy = at.y - falling->y;
        tx = boss.x;
        ty = boss.y;
        if (std::abs(dx) >= std::abs(dy)) {
            tx = cell_centre(at.x + (dx >= 0 ? 1 : -1) * ESCAPE_CELLS);
        } else {
            ty = cell_centre(at.y + (dy >= 0 ? 1 : -1) * ESCAPE_CELLS);
        }
    }
    const int32_t old_x = boss.x;
    const int32_t old_y = boss.y;
    king_dig_step(game, boss.x, boss.y, tx, ty, speed);
    // Exact equality is enough because king_dig_step lands on its target and never overshoots. If
    // the rise is refused, the king waits here and asks again each tick until the meal is given
    // up.
    if (meal && boss.x == cell_centre(boss.point->x) && boss.y == cell_centre(boss.point->y) &&
        king_plan_rise(game, boss, *boss.point, comer->aviso, true)) {
        return;
    }
    // A rest of 60 reads 60 on the first digging tick and 1 on the 60th, which is the first that
    // may strike. No strike is announced while the king retreats or flees a collapse.
    if (!meal && retreat_was_idle && rest_before < 2 && !falling) {
        // The chase follows any standing player, but a strike needs one who can be hurt now, so
        // the king may shadow an untouchable player without rising.
        const PlayerState* p = nearest_standing(game, boss.x, boss.y, true);
        const CellXY centre = king_centre_cell(boss);
        if (p && ring_distance({cell_of(p->x), cell_of(p->y)}, centre) <= bote->alcance &&
            king_plan_rise(game, boss, centre, bote->aviso, false)) {
            return;
        }
    }
    const int32_t mx = boss.x - old_x;
    const int32_t my = boss.y - old_y;
    // Standing still keeps the facing, and a digging cue that is due waits for the next movement.
    if (mx == 0 && my == 0) return;
    if (king_dig_cue(boss) == 0) {
        king_dig_cue(boss) = KING_DIG_CUE_TICKS;
        push_cue(game, KingCue::Digging, king_centre_cell(boss));
    }
    if (std::abs(my) > std::abs(mx)) {
        boss.facing = my > 0 ? Direction::Down : Direction::Up;
    } else {
        boss.facing = mx > 0 ? Direction::Right : Direction::Left;
    }
}

void surface_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    BossPhase& phase = boss.phase;
    // Relies on the counter passing through exactly 16, so the cue is given once per surfacing
    // that starts at 16 or more. A rise of 120 ticks spends 104 turning towards the players, then
    // 16 going under. A meal or crush that runs out enters at 16 and gives the cue at once.
    if (phase.ticks == KING_SURFACE_TICKS)
        push_cue(game, KingCue::GoesUnder, king_centre_cell(boss));
    if (phase.ticks > KING_SURFACE_TICKS) face_nearest(game, boss);
    if (phase.ticks < 2) {
        // Set after this tick's countdown, so the next digging tick sees the full rest.
        king_rest(boss) = rest_ticks(difficulty);
        king_plan_next_move(game, boss, def);
        return;
    }
    --phase.ticks;
}

// Holds no data of its own: everything the fight remembers lives in BossState, which lets one
// shared instance serve every fight.
class CupimRei final : public BossBehaviour {
  public:
    // Opens on the short surfacing phase, so the king's first tick gives the going-under cue and
    // the first move is planned when that phase runs out. The full retreat means that a first
    // strike starts by digging away from the players.
    BossPhase begin_fight(GameState&, BossState& boss, const BossDef&,
                          uint8_t difficulty) const override {
        king_rest(boss) = rest_ticks(difficulty);
        king_retreat(boss) = KING_RETREAT_TICKS;
        boss.facing = Direction::Down;
        boss.cycle = CYCLE_BEFORE_FIRST;
        boss.phase = timed_phase(BossPhaseTag::Sobe, KING_SURFACE_TICKS);
        return boss.phase;
    }

    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        cupim_rei_tick(game, boss, def, difficulty);
    }

    void intro_tick(GameState& game, BossState& boss, const BossDef&,
                    uint16_t ticks_left) const override {
        if (ticks_left == KING_INTRO_CUE_TICKS)
            push_cue(game, KingCue::Intro, king_centre_cell(boss));
    }

    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        return cupim_rei_weak_spot_at(boss, col, row);
    }
    bool hit_test(const BossState& boss, const BossDef&, int32_t col, int32_t row,
                  HitKind kind) const override {
        return cupim_rei_hit_test(boss, col, row, kind);
    }
    std::optional<CellXY> blast_hit_cell(const BossState& boss,
                                         std::span<const CellXY> cells) const override {
        return cupim_rei_blast_hit_cell(boss, cells);
    }
    bool records_blasts() const override { return true; }
    bool blocks_cell(const BossState& boss, int32_t col, int32_t row) const override {
        return cupim_rei_blocks_cell(boss, col, row);
    }

    void on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t) const override {
        // The stage change comes first, so the next plan starts at entry 0 of the new stage's
        // cycle whichever branch below is taken.
        const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
        if (stage != boss.stage) {
            boss.stage = stage;
            boss.cycle = CYCLE_BEFORE_FIRST;
            boss.stage_ticks = 0;
            game.events.push_back(GameEvent::boss_stage(stage));
            push_cue(game, KingCue::NewStage, king_centre_cell(boss));
        }
        const BossPhaseTag tag = boss.phase.tag;
        // A hit on the exposed body sets the time left to 40 whatever it was, so 200 drops to 40
        // and 10 rises to 40. A crushed king stays crushed and then still surfaces for 16 ticks;
        // an eating one goes straight to surfacing.
        if (!boss.hidden && (tag == BossPhaseTag::Esmagado || tag == BossPhaseTag::Come)) {
            const BossPhaseTag next = tag == BossPhaseTag::Come ? BossPhaseTag::Sobe : tag;
            boss.phase = timed_phase(next, KING_HIT_PHASE_TICKS);
            return;
        }
        // Nothing but a falling ceiling reaches the king anywhere else.
        centre_clamped(game, boss);
        boss.hidden = false;
        boss.cells.clear();
        boss.point.reset();
        boss.pieces.clear();
        // Along with the point and piece cleared above, this abandons any meal under way, so the
        // king comes out of the crush with a fresh plan.
        king_meal(boss) = KING_STRIKE;
        crush_under_body(game, boss);
        const file::Bote* strike = king_strike(boss, def);
        boss.phase = timed_phase(BossPhaseTag::Esmagado,
                                 strike ? strike->esmagado : KING_DEFAULT_CRUSHED_TICKS);
        king_retreat(boss) = KING_RETREAT_TICKS;
        face_nearest(game, boss);
        game.events.push_back(GameEvent::unit(EventKind::BossExposed));
        push_cue(game, KingCue::Crushed, king_centre_cell(boss));
    }

    void on_defeated(GameState& game, BossState& boss) const override {
        centre_clamped(game, boss);
        boss.pieces.clear();
        push_cue(game, KingCue::Defeated, king_centre_cell(boss));
    }

    bool covers_cell(const BossState& boss, int32_t col, int32_t row) const override {
        return boss_body_covers_unless_hidden(boss, col, row);
    }

    std::optional<WarningCells> warning_cells(const GameState&,
                                              const BossState& boss) const override {
        return cupim_rei_warning_cells(boss);
    }
    void add_danger_cells(const GameState&, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        cupim_rei_add_danger_cells(boss, out);
    }
    void add_attack_cells(const GameState&, const BossState& boss,
                          std::vector<CellXY>& out) const override {
        cupim_rei_add_attack_cells(boss, out);
    }
    int32_t bot_attack_bonus(const GameState& game, const BossState& boss, const BossDef& def,
                             std::span<const CellXY> bomb_cells) const override {
        return cupim_rei_bot_attack_bonus(game, boss, def, bomb_cells);
    }
    bool spare_flag() const override { return true; }
};

}  // namespace

const BossBehaviour& cupim_rei_behaviour() {
    static const CupimRei king;
    return king;
}

// Null when the stage's cycle has no strike. Callers then use a default length or plan another
// move.
const file::Bote* king_strike(const BossState& boss, const BossDef& def) {
    return first_cycle_move<file::Bote>(boss, def);
}

const file::Comer* king_meal_move(const BossState& boss, const BossDef& def) {
    return first_cycle_move<file::Comer>(boss, def);
}

CellXY king_centre_cell(const BossState& boss) {
    return {cell_of(boss.x), cell_of(boss.y)};
}

CellXY king_clamped_cell(const GameState& game, CellXY c) {
    // The inner max keeps the upper bound from dropping below 2, as std::clamp is undefined for a
    // reversed range. In a grid 13 wide, column 0 becomes 2 and column 12 becomes 10, so the body
    // spans at most columns 1 to 11.
    return {std::clamp(c.x, 2, std::max(2, game.width - 3)),
            std::clamp(c.y, 2, std::max(2, game.height - 3))};
}

bool king_prop_pending(const GameState& game, CellXY c) {
    const auto* props = trick_slot<PropsState>(game);
    return props && std::ranges::any_of(props->hit,
                                        [&](const HitProp& h) { return h.x == c.x && h.y == c.y; });
}

void king_dig_step(const GameState& game, int32_t& x, int32_t& y, int32_t target_x,
                   int32_t target_y, int32_t speed) {
    // At least one unit, because a speed of 0 would never arrive and a negative one would reverse
    // the clamp's bounds.
    const int32_t step = std::max(speed, 1);
    const int32_t max_x = std::max(KING_BORDER_UNITS, game.width * CELL_UNITS - KING_BORDER_UNITS);
    const int32_t max_y = std::max(KING_BORDER_UNITS, game.height * CELL_UNITS - KING_BORDER_UNITS);
    const int32_t tx = std::clamp(target_x, KING_BORDER_UNITS, max_x);
    const int32_t ty = std::clamp(target_y, KING_BORDER_UNITS, max_y);
    const int32_t dx = tx - x;
    const int32_t dy = ty - y;
    // One axis moves per call. With dx = 10, dy = -3 and a step of 4, x moves 4 and 4, then y
    // moves 3 as the larger remainder, then x moves its last 2.
    if (std::abs(dx) >= std::abs(dy)) {
        x += std::clamp(dx, -step, step);
    } else {
        y += std::clamp(dy, -step, step);
    }
}

void cupim_rei_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    // The old value is kept for burrow_step, while the counter runs down in every phase. What is
    // lost outside digging does not matter, since surfacing sets it anew.
    const uint16_t rest_before = king_rest(boss);
    king_rest(boss) = rest_before > 0 ? static_cast<uint16_t>(rest_before - 1) : 0;
    BossPhase& phase = boss.phase;
    switch (phase.tag) {
        case BossPhaseTag::Cava:
            burrow_step(game, boss, def, rest_before);
            return;
        case BossPhaseTag::Bote:
            // A warning of N ticks breaks open on the Nth tick after it was announced; 0 and 1
            // both rise on the next tick. The king does not move meanwhile, so the warned cells
            // stay true to where it comes up.
            if (phase.ticks > 1) {
                --phase.ticks;
                return;
            }
            rise(game, boss, def);
            return;
        case BossPhaseTag::Sobe:
            surface_step(game, boss, def, difficulty);
            return;
        case BossPhaseTag::Esmagado:
        case BossPhaseTag::Come:
            if (phase.ticks < 2) {
                phase = timed_phase(BossPhaseTag::Sobe, KING_SURFACE_TICKS);
                return;
            }
            --phase.ticks;
            return;
        default:
            // Any other phase falls back to digging; burrow_step hides the body on the next tick.
            phase = BossPhase{BossPhaseTag::Cava};
            return;
    }
}

void king_plan_next_move(GameState& game, BossState& boss, const BossDef& def) {
    // Advances before reading, so between plans boss.cycle names the move in progress.
    boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    const size_t stage = stage_for_health(boss, def);
    if (stage >= def.stages.size() || def.stages[stage].ciclo.empty()) {
        set_up_strike(boss);
        return;
    }
    const size_t length = def.stages[stage].ciclo.size();
    // Skips meals that have no reachable prop and tries each entry at most once. With no prop
    // left, a cycle of meal, meal, strike goes from entry 0 to 1 to 2 and stops at the strike; a
    // cycle of meals alone ends in a strike too.
    for (size_t tried = 0; tried < length; ++tried) {
        const file::MoveDef* move = cycle_move_at(boss, def, boss.cycle);
        if (!move || !std::holds_alternative<file::Comer>(*move)) break;
        if (const std::optional<MealPlan> plan = find_meal(game, boss)) {
            // The centre and the piece belong together: burrow_step digs to the point and watches
            // the prop in piece 0, and rise eats that same prop.
            boss.point = plan->centre;
            boss.pieces = {BossPiece{plan->prop.x, plan->prop.y, 0, 0}};
            boss.hidden = true;
            boss.phase = BossPhase{BossPhaseTag::Cava};
            boss.cells.clear();
            king_meal(boss) = KING_MEAL;
            king_buried_ticks(boss) = 0;
            return;
        }
        boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    }
    set_up_strike(boss);
}

bool king_plan_rise(GameState& game, BossState& boss, CellXY centre, uint16_t warning, bool meal) {
    // Nothing in the boss changes until both refusals below are passed, so on false the caller can
    // go on digging as before.
    const CellXY c = king_clamped_cell(game, centre);
    std::vector<CellXY> square;
    for (int32_t row = c.y - 1; row <= c.y + 1; ++row) {
        for (int32_t col = c.x - 1; col <= c.x + 1; ++col) {
            const uint8_t k = game.cell_at(col, row).kind();
            if (k == CELL_PROP) return false;
            const bool solid = k == CELL_WALL || k == CELL_CART || k == CELL_CRYSTAL ||
                               k == CELL_LEVER || k == CELL_SWITCH || k == CELL_DOOR;
            // Solid cells are left out of the warning, and since rise strikes by the warned cells,
            // nobody is struck there either.
            if (!solid) square.push_back({col, row});
        }
    }
    // Adds no obstacles of the king's own to the escape check, as its body is still under the
    // floor during the warning.
    const BlockedCell nothing = [](int32_t, int32_t) { return false; };
    if (!boss_move_escape_check(game, PlannedMove{square, warning}, nothing)) return false;
    centre_on(boss, c);
    // Stored for the whole warning: these are the cells rise compares with the players' positions.
    boss.cells = std::move(square);
    king_meal(boss) = meal ? KING_MEAL : KING_STRIKE;
    boss.phase = timed_phase(BossPhaseTag::Bote, warning);
    face_nearest(game, boss);
    game.events.push_back(GameEvent::unit(EventKind::BossWarning));
    push_cue(game, KingCue::Warned, c);
    return true;
}

}  // namespace dunavrel_core
