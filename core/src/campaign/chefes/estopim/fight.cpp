// Estopim's fight: the barrel return, its phases (roam, plant, laugh, dizzy, vanish) and the
// decision it takes at each cell centre.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <variant>

#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/chefes/aim.hpp"
#include "core/src/campaign/chefes/estopim/estopim.hpp"
#include "core/src/campaign/chefes/estopim/searches.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// The first plant of the fight waits at most this long.
constexpr uint16_t FIRST_PLANT_TICKS = 150;
constexpr uint16_t NO_PLANT_MOVE_TICKS = 120;
constexpr uint16_t PLAN_GONE_RETRY_TICKS = 30;
// Replaces the move's own wait when a return finds no cell to use, so the next try does not have
// to sit out a full interval.
constexpr uint16_t NO_BARREL_RETRY_TICKS = 60;
constexpr uint16_t NO_DIZZY_MOVE_TICKS = 90;
// No plant this soon after a return.
constexpr uint16_t AFTER_RETURN_PLANT_TICKS = 120;
// Checked in decide only. The sticks laid by reappear are limited by the vanish move's own count
// instead.
constexpr size_t MAX_LIVE_DYNAMITE = 2;
constexpr int32_t RETURN_WINDOW = 2;  // the 5 x 5 window around a blocked return cell

CellXY boss_cell(const BossState& boss) {
    return {cell_of(boss.x), cell_of(boss.y)};
}

// Stops at zero. An unsigned counter taken below it would wrap to 65535 and block its action for a
// very long time.
uint16_t estopim_count_down(uint16_t v) {
    return v > 0 ? static_cast<uint16_t>(v - 1) : 0;
}

void estopim_cue(GameState& game, uint8_t which, CellXY c) {
    game.events.push_back(GameEvent::boss_cue(BossKind::Estopim, which, c.x, c.y));
}

// Counts sticks with Estopim's owner byte whose barrel field is zero; the others don't use up its
// planting allowance.
size_t live_dynamite(const GameState& game) {
    return static_cast<size_t>(std::ranges::count_if(game.dynamite, [](const Dynamite& d) {
        return d.owner == ESTOPIM_OWNER && d.barrel == 0;
    }));
}

// The id is kept aside because push_back stores a copy of the stick. The stick is already in the
// game's list when bomb_trick_effects is handed its id.
void place_dynamite(GameState& game, CellXY c, uint16_t fuse, uint8_t power) {
    Dynamite stick = new_stick(game, c.x, c.y);
    stick.fuse = fuse;
    stick.owner = ESTOPIM_OWNER;
    stick.power = power;
    const int32_t id = stick.id;
    game.dynamite.push_back(stick);
    bomb_trick_effects(game, id);
    game.events.push_back(GameEvent::at(EventKind::EnemyPlanted, c.x, c.y));
}

void start_step(BossState& boss, Direction d, int32_t speed) {
    boss.facing = d;
    boss.heading = d;
    // Capped at one cell, so a step begun on a centre cannot pass the next centre, where the next
    // decision is taken.
    const int32_t by = std::min(speed, CELL_UNITS);
    boss.x += dir_dx(d) * by;
    boss.y += dir_dy(d) * by;
}

// Along the step under way, to the centre ahead: its own cell's if not yet passed, else the
// next one's.
void continue_step(BossState& boss, int32_t speed) {
    const Direction d = boss.facing;
    int32_t& pos = is_vertical(d) ? boss.y : boss.x;
    const int32_t sign = is_vertical(d) ? dir_dy(d) : dir_dx(d);
    if (sign == 0) {
        // A facing with no movement along its axis has no centre ahead, so the position snaps to
        // its own cell's centre instead of staying stuck between cells.
        pos = cell_centre(cell_of(pos));
        return;
    }
    const int32_t own = cell_centre(cell_of(pos));
    // Moving right, 3 units short of its cell's centre gives 3 * 1 > 0 and it stops at that
    // centre. On the centre or 3 units past it, the product is zero or negative and the target is
    // the next cell's centre.
    const int32_t target = (own - pos) * sign > 0 ? own : own + sign * CELL_UNITS;
    const int32_t left = std::abs(target - pos);
    // Moves at least one unit even at speed zero, and never past the target, so on_centre_line is
    // sure to be met and decide gets its turn.
    pos += sign * std::min(std::max(speed, 1), left);
}

// Puts one barrel back on a cell where the level's layout had one, chosen at random among those
// that pass every test. Needs moves.barrels to be set, as the last line reads its interval;
// tick_boss checks that before calling.
void barrel_return(GameState& game, BossState& boss, const EstopimMoves& moves) {
    std::vector<CellXY> avoid;
    if (moves.vanish) {
        // Cells the blasts of its own return would reach are left out, so a new barrel is not put
        // where those sticks would set it off.
        if (auto cells = return_blast_cells(game, boss, moves.vanish->fogo))
            avoid = std::move(*cells);
    }
    const DangerView view = build_danger_view(game, ESTOPIM_RETURN_SPEED);
    const CellXY here = boss_cell(boss);
    std::vector<CellXY> candidates;
    if (const CampaignLevel* level = game_level_def(game)) {
        const Layout& layout = level->layout;
        for (size_t i = 0; i < layout.cells.size(); ++i) {
            if (layout.cells[i].kind != LayoutKind::Barrel) continue;
            const CellXY c = cell_at_index(i, layout.width);
            // Only a cell that is plain floor now can take a barrel, so one whose barrel still
            // stands, or that has become something else, is passed over.
            if (!game.in_grid(c.x, c.y) || game.cell_at(c.x, c.y).kind() != CELL_FLOOR) continue;
            if (std::ranges::find(avoid, c) != avoid.end() || !view.safe(c)) continue;
            // Keeps a gap around the boss, and the next test does the same for each player: a
            // barrel may appear two cells away but not on or right beside them.
            if (blocking_dynamite_at(game, c.x, c.y) || manhattan(c, here) < 2) continue;
            const bool clear = std::ranges::all_of(
                view.players, [&](const ViewPlayer& p) { return manhattan(p.cell, c) >= 2; });
            if (clear && walkable_for_estopim(view, c)) candidates.push_back(c);
        }
    }
    if (candidates.empty()) {
        boss.aux_c = NO_BARREL_RETRY_TICKS;
        return;
    }
    // The random draw is made only once the list is known to hold something, since the pick needs
    // a size above zero.
    const CellXY c = candidates[below(game.rng, static_cast<uint32_t>(candidates.size()))];
    game.cells[cell_index(c.x, c.y, game.width)] = Cell::barrel();
    estopim_cue(game, ESTOPIM_CUE_BARREL, c);
    boss.aux_c = moves.barrels->cada;
}

// Counts the stand-still down and plants on the tick that finds 1 left: from 24 it waits through
// 23 ticks and acts on the 24th.
void plant_phase(GameState& game, BossState& boss, const file::Plantar& plant, uint16_t interval) {
    if (boss.phase.ticks > 1) {
        --boss.phase.ticks;
        return;
    }
    // Set before the plan is checked, so the boss goes back to roaming whether or not the stick is
    // laid.
    boss.phase = BossPhase{BossPhaseTag::Anda};
    const DangerView view = build_danger_view(game, plant.velocidade);
    const CellXY here = boss_cell(boss);
    // decide found this plan good when the stand-still began, but blasts, sticks and players may
    // have changed since. It is asked again, and without a plan the boss holds its stick and tries
    // again after 30 ticks.
    if (!plan_dynamite_at(view, here, plant.fogo, plant.vesko)) {
        boss.aux_a = PLAN_GONE_RETRY_TICKS;
        return;
    }
    place_dynamite(game, here, plant.vesko, plant.fogo);
    boss.aux_a = interval;
    // Marks a laugh as owed. decide pays it at the first centre it reaches where no blast is
    // coming.
    boss.aux_d = 1;
}

// The nearest walkable, safe cell of the window around a blocked return cell.
std::optional<CellXY> return_fallback(const DangerView& view, CellXY c) {
    std::optional<CellXY> best;
    for (int32_t dy = -RETURN_WINDOW; dy <= RETURN_WINDOW; ++dy) {
        for (int32_t dx = -RETURN_WINDOW; dx <= RETURN_WINDOW; ++dx) {
            const CellXY n{c.x + dx, c.y + dy};
            if (!walkable_for_estopim(view, n) || !view.safe(n)) continue;
            // The strict comparison keeps the first cell found on ties, scanning row by row. With
            // the cells above, left and right all free at distance 1, the one above wins because
            // its row is scanned first.
            if (!best || manhattan(n, c) < manhattan(*best, c)) best = n;
        }
    }
    return best;
}

// Ends the vanish: picks the standing cell, lays the return sticks, resets the vanish state and
// goes back to roaming. If no cell will do, it changes nothing but the phase's ticks, so the whole
// attempt can be repeated on the next tick.
void reappear(GameState& game, BossState& boss, const file::Sumir& vanish) {
    const CellXY to = boss.point.value_or(boss_cell(boss));
    const DangerView view = build_danger_view(game, ESTOPIM_RETURN_SPEED);
    std::optional<CellXY> at = to;
    // The announced cell only has to be walkable; a replacement must also be safe in the danger
    // view.
    if (!walkable_for_estopim(view, to)) at = return_fallback(view, to);
    if (!at) {
        boss.phase.ticks = 1;  // nowhere to stand: hidden one tick more
        return;
    }
    boss.x = cell_centre(at->x);
    boss.y = cell_centre(at->y);
    boss.hidden = false;
    // Only an announced point brings dynamite. The sticks go to that point and the extra cells
    // shown with it, even when the boss itself had to stand on a fallback cell.
    if (boss.point) {
        std::vector<CellXY> sticks{*boss.point};
        // The pieces hold cell centres in map units, so they are turned back into cells here.
        for (const BossPiece& p : boss.pieces) sticks.push_back({cell_of(p.a), cell_of(p.b)});
        uint8_t placed = 0;
        for (const CellXY s : sticks) {
            // Only sticks really laid count. With an allowance of 2 and the first cell blocked,
            // the next two usable cells still get theirs.
            if (placed >= vanish.dinamites) break;
            if (!game.in_grid(s.x, s.y) || blocking_dynamite_at(game, s.x, s.y)) continue;
            const uint8_t k = game.cell_at(s.x, s.y).kind();
            if (k != CELL_FLOOR && k != CELL_GOLD) continue;
            // A spot whose blast would report any special cells is skipped and leaves its stick to
            // a later spot.
            if (!blast_cells(game, s.x, s.y, vanish.fogo, false).special.empty()) continue;
            place_dynamite(game, s, vanish.vesko, vanish.fogo);
            ++placed;
        }
    }
    // The point and pieces are cleared only after the sticks are down, since the loop above reads
    // them.
    boss.point.reset();
    boss.pieces.clear();
    boss.aux_f = 0;
    // decide allows no new vanish until this has run down to zero.
    boss.aux_b = vanish.visivel;
    // Lengthens the wait for the next plant but never shortens it: 50 ticks left become 120, while
    // 200 stay 200.
    boss.aux_a = std::max(boss.aux_a, AFTER_RETURN_PLANT_TICKS);
    boss.aux_d = 1;
    boss.phase = BossPhase{BossPhaseTag::Anda};
    if (!view.players.empty()) boss.heading = direction_toward(*at, view.players.front().cell);
    estopim_cue(game, ESTOPIM_CUE_RETURN, *at);
}

void vanish_phase(GameState& game, BossState& boss, const EstopimMoves& moves) {
    if (!moves.vanish) {
        // A stage without the vanish move must not leave the boss hidden, so it is shown again
        // where it stands.
        boss.hidden = false;
        boss.phase = BossPhase{BossPhaseTag::Anda};
        return;
    }
    const file::Sumir& vanish = *moves.vanish;
    // The return cell is chosen once, when the ticks left equal the warning's length. From then on
    // estopim_warning_cells can show it, and the choice is not renewed while the point is set.
    if (boss.phase.ticks == vanish.aviso && !boss.point) {
        ReturnChoice choice = choose_return_cell(game, boss, vanish, boss.phase.ticks);
        // With nowhere fair to come back to it comes back where it vanished, and unarmed: a
        // dynamite there would have had no escape check.
        if (choice.chosen) boss.point = choice.cell;
        boss.pieces.clear();
        for (const CellXY c : choice.extras) {
            boss.pieces.push_back({cell_centre(c.x), cell_centre(c.y), 0, 0});
        }
        estopim_cue(game, ESTOPIM_CUE_RETURN_SHOWN, choice.cell);
    }
    // Counts the ticks since the return point was set, beginning with the tick that set it.
    if (boss.point) boss.aux_f = saturating_inc(boss.aux_f);
    if (boss.phase.ticks >= 2) {
        --boss.phase.ticks;
        return;
    }
    reappear(game, boss, vanish);
}

// The walkable neighbour whose blast comes last; the later direction on ties.
std::optional<Direction> latest_blast_step(const DangerView& view, CellXY here) {
    std::optional<Direction> best;
    uint16_t best_danger = 0;
    for (const Direction d : DIRECTIONS) {
        const CellXY n = step_from(here, d);
        if (!walkable_for_estopim(view, n)) continue;
        if (!best || view.at(n) >= best_danger) {
            best = d;
            best_danger = view.at(n);
        }
    }
    return best;
}

// Picks an idle step when there is nothing better to do. Out of its distance band the boss moves
// to mend the distance; inside it, it sometimes drifts toward a barrel; otherwise it pauses. The
// single draw z is shifted by different amounts so that the choices use different bits of it.
void loiter(BossState& boss, const DangerView& view, const file::Plantar& plant, CellXY here,
            CellXY target, uint64_t z) {
    const std::vector<CellXY> barrels = standing_barrels(*view.game);
    // The distance from a cell to the nearest standing barrel.
    const auto m = [&](CellXY c) { return min_manhattan(barrels, c); };
    const int32_t d = manhattan(here, target);
    const auto pick = [&](const std::vector<Direction>& steps, uint64_t draw) {
        start_step(boss, steps[static_cast<size_t>(draw % steps.size())], plant.velocidade);
    };
    if (d < plant.perto || d > plant.longe) {
        // With a band of 3 to 6, a distance of 2 asks for steps away from the target and a
        // distance of 8 for steps closer.
        std::vector<Direction> steps = steps_changing_distance(view, here, target, d < plant.perto);
        if (!steps.empty()) {
            // Brings the steps that end nearest a barrel to the front. The erase below then keeps
            // only those that tie with the first, and z picks among them.
            std::ranges::stable_sort(steps, {}, [&](Direction s) { return m(step_from(here, s)); });
            // Read before the erase, which shifts the elements and so may change what the front
            // holds.
            const int32_t first = m(step_from(here, steps.front()));
            std::erase_if(steps, [&](Direction s) { return m(step_from(here, s)) != first; });
            pick(steps, z >> 8);
            return;
        }
        const std::vector<Direction> safe = safe_steps(view, here);
        // When no step mends the distance, an even draw takes any safe step and an odd one falls
        // through to the pause.
        if (z % 2 == 0 && !safe.empty()) {
            pick(safe, z >> 24);
            return;
        }
    } else if ((z >> 1) % 3 == 0 && m(here) >= 2) {
        // Reached inside the band for about one draw in three, and only from two or more cells
        // away from a barrel, so a boss already beside one stays put.
        const std::vector<Direction> steps =
            steps_toward_barrels(view, here, target, plant.perto, plant.longe, barrels);
        if (!steps.empty()) {
            pick(steps, z >> 40);
            return;
        }
    }
    // The pause that keeps decide from calling loiter again: 20 to 49 ticks away from barrels, 150
    // to 269 when one is within a cell, so it lingers there. Fleeing, vanishing, laughing and
    // planting do not wait for it.
    boss.aux_e = m(here) >= 2 ? static_cast<uint16_t>((z >> 16) % 30 + 20)
                              : static_cast<uint16_t>((z >> 16) % 120 + 150);
}

// Takes one decision at a cell centre, in order of urgency: flee a coming blast, vanish, laugh,
// plant or walk to a planting cell, and last loiter. Needs moves.plant, which tick_boss makes sure
// of. The order matters, as each branch that acts returns and shuts out the later ones.
void decide(GameState& game, BossState& boss, const EstopimMoves& moves, CatchReach reach) {
    const file::Plantar& plant = *moves.plant;
    // Drawn at each decision, even when a branch that never uses it is taken, so the choice made
    // here does not change how many numbers decide takes from the generator.
    const uint64_t z = next_u64(game.rng);
    const DangerView view = build_danger_view(game, plant.velocidade);
    const CellXY here = boss_cell(boss);
    const uint16_t e = view.at(here);
    std::optional<CellXY> target;
    for (const CellXY t : view.targets) {
        // Nearest target, the first in the list on ties.
        if (!target || manhattan(t, here) < manhattan(*target, here)) target = t;
    }
    if (target) boss.heading = direction_toward(here, *target);
    if (e != NO_BLAST) {
        if (const auto flee = flee_step(view, here)) {
            // Flees only when time gets short. With an escape 2 cells deep at 10 ticks a cell, it
            // goes once the blast is no more than 30 ticks plus the slack away; before that it
            // carries on with the choices below.
            if ((flee->depth + 1) * view.ticks_per_cell + ESTOPIM_ROUTE_SLACK >= e) {
                start_step(boss, static_cast<Direction>(flee->first), plant.velocidade);
                boss.aux_e = 0;
                return;
            }
        } else {
            // No escape exists, so it takes the neighbour that blows up last. If no neighbour is
            // walkable it stays where it is.
            if (const auto d = latest_blast_step(view, here))
                start_step(boss, *d, plant.velocidade);
            boss.aux_e = 0;
            return;
        }
    }
    if (moves.vanish && e == NO_BLAST && boss.aux_b == 0) {
        boss.hidden = true;
        // Any earlier point must go, because vanish_phase announces a return cell only while none
        // is set.
        boss.point.reset();
        boss.pieces.clear();
        boss.aux_f = 0;
        // Vanishing drops a laugh still owed; reappear sets the flag anew.
        boss.aux_d = 0;
        boss.aux_e = 0;
        boss.phase = timed_phase(BossPhaseTag::Sumido, moves.vanish->duracao);
        estopim_cue(game, ESTOPIM_CUE_VANISH, here);
        return;
    }
    if (e == NO_BLAST && boss.aux_d == 1) {
        boss.aux_d = 0;
        // At least one tick, so a move with no laugh time still gives a phase that ends on its
        // next tick.
        const uint16_t laugh = std::max<uint16_t>(plant.riso, 1);
        boss.phase = BossPhase{BossPhaseTag::Ri, laugh};
        estopim_cue(game, ESTOPIM_CUE_LAUGH, here);
        return;
    }
    if (!target) return;
    const int32_t d = manhattan(here, *target);
    // Plants when the wait is over, the target is at most one cell beyond the band, and fewer than
    // two of its own sticks are live.
    if (boss.aux_a == 0 && d <= plant.longe + 1 && live_dynamite(game) < MAX_LIVE_DYNAMITE) {
        const auto blast = plan_dynamite_at(view, here, plant.fogo, plant.vesko);
        // Planting needs a blast that catches the target and a gap of at least two cells. With the
        // target on the same or a neighbouring cell it looks for another planting cell instead.
        if (blast && blast_catches(*target, *blast, reach) && d > 1) {
            boss.phase = BossPhase{BossPhaseTag::Planta, ESTOPIM_PLANT_TICKS};
            return;
        }
        const uint8_t step = find_plant_step(view, here, *target, plant, reach);
        // The step comes back as a direction's number; ROUTE_NONE and above mean no route, and
        // only smaller values may be cast to a direction.
        if (step < ROUTE_NONE) {
            start_step(boss, static_cast<Direction>(step), plant.velocidade);
            return;
        }
    }
    if (boss.aux_e == 0) loiter(boss, view, plant, here, *target, z);
}

void estopim_roam(GameState& game, BossState& boss, const EstopimMoves& moves, CatchReach reach) {
    boss.phase = BossPhase{BossPhaseTag::Anda};
    // Decisions are taken only where both axes sit on a centre line. Between cells the step under
    // way is finished first, so the boss never turns off the grid lines.
    if (!on_centre_line(boss.x) || !on_centre_line(boss.y)) {
        continue_step(boss, moves.plant->velocidade);
        return;
    }
    decide(game, boss, moves, reach);
}

// Holds no data of its own. The fight's state sits in BossState: aux_a counts down to the next
// plant, aux_b to the next vanish, aux_c to the next barrel and aux_e through the idle pause,
// while aux_d marks a laugh owed and aux_f counts how long a return point has been shown.
class Estopim final : public BossBehaviour {
  public:
    BossPhase begin_fight(GameState&, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        const EstopimMoves moves = estopim_moves(boss, def);
        // The usual interval, capped for the opening: 240 becomes 150, while 100 stays 100.
        boss.aux_a = moves.plant ? std::min(estopim_plant_interval(*moves.plant, difficulty),
                                            FIRST_PLANT_TICKS)
                                 : NO_PLANT_MOVE_TICKS;
        boss.aux_c = moves.barrels ? moves.barrels->cada : 0;
        return BossPhase{BossPhaseTag::Anda};
    }

    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        // Kept from before the countdown so that 1 means the wait ends on this tick. An interval
        // of 3 goes 3, 2, 1 and brings the barrel back on the third tick.
        const uint16_t old_barrels = boss.aux_c;
        boss.aux_a = estopim_count_down(boss.aux_a);
        boss.aux_b = estopim_count_down(boss.aux_b);
        boss.aux_c = estopim_count_down(boss.aux_c);
        boss.aux_e = estopim_count_down(boss.aux_e);
        const EstopimMoves moves = estopim_moves(boss, def);
        if (!moves.plant) {
            boss.phase = BossPhase{BossPhaseTag::Anda};
            return;
        }
        // Runs ahead of the phase switch, so barrels come back in every phase, even while the boss
        // is hidden or dizzy.
        if (moves.barrels && old_barrels <= 1) barrel_return(game, boss, moves);
        switch (boss.phase.tag) {
            case BossPhaseTag::Planta:
                plant_phase(game, boss, *moves.plant,
                            estopim_plant_interval(*moves.plant, difficulty));
                return;
            case BossPhaseTag::Ri: {
                const DangerView view = build_danger_view(game, moves.plant->velocidade);
                // A laugh is cut short as soon as its cell is no longer safe, so that the next
                // tick can decide to flee.
                if (boss.phase.ticks > 1 && view.safe(boss_cell(boss))) {
                    --boss.phase.ticks;
                } else {
                    boss.phase = BossPhase{BossPhaseTag::Anda};
                }
                return;
            }
            case BossPhaseTag::Tonto:
                if (boss.phase.ticks >= 2) {
                    --boss.phase.ticks;
                } else {
                    boss.phase = BossPhase{BossPhaseTag::Anda};
                }
                return;
            case BossPhaseTag::Sumido:
                vanish_phase(game, boss, moves);
                return;
            default:
                estopim_roam(game, boss, moves, catch_reach(difficulty));
                return;
        }
    }

    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        // The phase alone does not settle it: a hidden boss has no weak spot, whatever its phase.
        if (boss.hidden) return false;
        switch (boss.phase.tag) {
            case BossPhaseTag::Anda:
            case BossPhaseTag::Planta:
            case BossPhaseTag::Ri:
            case BossPhaseTag::Tonto:
                return boss_body_covers(boss, col, row);
            default:
                return false;
        }
    }

    bool hit_test(const BossState& boss, const BossDef& def, int32_t col, int32_t row,
                  HitKind) const override {
        return weak_spot_at(boss, def, col, row);
    }

    // Blasts carrying its own owner byte do not hurt it; those from any other source do.
    bool hurt_by_source(BlastSource source) const override { return source != ESTOPIM_OWNER; }

    // On a change of stage the cycle and barrel wait start over. Then every hit, new stage or not,
    // makes the boss dizzy.
    void on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t) const override {
        const auto stage = static_cast<uint8_t>(stage_for_health(boss, def));
        if (stage != boss.stage) {
            boss.stage = stage;
            boss.cycle = 0;
            boss.stage_ticks = 0;
            // Lets the new stage vanish at the first chance, if its cycle has that move.
            boss.aux_b = 0;
            const EstopimMoves moves = estopim_moves(boss, def);
            boss.aux_c = moves.barrels ? moves.barrels->cada : 0;
            game.events.push_back(GameEvent::boss_stage(stage));
        }
        // A hit takes away the laugh it was owed.
        boss.aux_d = 0;
        const EstopimMoves moves = estopim_moves(boss, def);
        const uint16_t dizzy =
            moves.plant ? std::max<uint16_t>(moves.plant->tonto, 1) : NO_DIZZY_MOVE_TICKS;
        // Replaces whatever phase was running, so a hit during the stand-still cancels the plant
        // before any stick is laid.
        boss.phase = BossPhase{BossPhaseTag::Tonto, dizzy};
    }

    void on_defeated(GameState& game, BossState&) const override {
        // Goes by owner alone, unlike live_dynamite, so sticks with a barrel mark are removed too.
        std::erase_if(game.dynamite, [](const Dynamite& d) { return d.owner == ESTOPIM_OWNER; });
    }

    bool covers_cell(const BossState& boss, int32_t col, int32_t row) const override {
        return boss_body_covers_unless_hidden(boss, col, row);
    }

    std::optional<WarningCells> warning_cells(const GameState& game,
                                              const BossState& boss) const override {
        return estopim_warning_cells(game, boss);
    }

    void add_danger_cells(const GameState& game, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        estopim_danger_cells(game, boss, out);
    }

    void add_attack_cells(const GameState&, const BossState& boss,
                          std::vector<CellXY>& out) const override {
        estopim_attack_cells(boss, out);
    }

    int32_t bot_attack_bonus(const GameState& game, const BossState& boss, const BossDef&,
                             std::span<const CellXY> bomb_cells) const override {
        return estopim_attack_bonus(game, boss, bomb_cells);
    }

    bool spare_flag() const override { return true; }
};

}  // namespace

// The pointers lead into def.moves, so they hold only as long as def does and its moves are not
// changed. A stage past the end of the list leaves all three null, and callers must check each
// before use.
EstopimMoves estopim_moves(const BossState& boss, const BossDef& def) {
    EstopimMoves out;
    const size_t stage = stage_for_health(boss, def);
    if (stage >= def.stages.size()) return out;
    for (const std::string& id : def.stages[stage].ciclo) {
        const auto it = def.moves.find(id);
        // An id in the cycle that names no move is passed over.
        if (it == def.moves.end()) continue;
        // get_if gives null for a move of another kind, so the slot stays open until the first
        // match and later ones are ignored.
        if (!out.plant) out.plant = std::get_if<file::Plantar>(&it->second);
        if (!out.vanish) out.vanish = std::get_if<file::Sumir>(&it->second);
        if (!out.barrels) out.barrels = std::get_if<file::Barris>(&it->second);
    }
    return out;
}

uint16_t estopim_plant_interval(const file::Plantar& plant, uint8_t difficulty) {
    return scaled_for_difficulty(plant.intervalo, difficulty);
}

const BossBehaviour& estopim_behaviour() {
    // One shared instance is enough, since the class has no fields and its methods are const.
    static const Estopim fuse;
    return fuse;
}

}  // namespace dunavrel_core
