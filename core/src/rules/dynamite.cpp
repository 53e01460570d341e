// Dynamite in the tick: laying, kicks, slides, lifts, throws, flight, fuses, the detonator.
#include "core/src/rules/dynamite.hpp"

#include <algorithm>
#include <vector>

#include "core/src/rules/blasts.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/player_cells.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/trick_slots.hpp"

namespace dunavrel_core {

namespace {

// Moves the arena's sticks each tick, then burns their fuses. Players lay, kick, lift, throw or
// detonate a stick by changing its kind and fields; `dynamite_stage` then moves it by kind, and
// `fuse_stage` hands those that are due to `resolve_blasts`. The field `variant` changes meaning
// with the kind: units flown since the last cell centre in flight, the direction in a slide, the
// holder's slot in hand, 0 at rest. Hooks and stuns can change the stick list, so code that runs
// across them keeps a stick's id and looks its index up again.
CellXY cell_of_stick(const Dynamite& d) {
    return {cell_of(d.x), cell_of(d.y)};
}

// Valid only for a sliding stick, whose low byte `kick_dynamite` filled with the direction. For
// other kinds the same byte holds something else.
Direction variant_dir(const Dynamite& d) {
    return static_cast<Direction>(static_cast<uint8_t>(d.variant & 0xFF));
}

// The flight kinds have the lowest values and share their numbers with the directions.
// `throw_dynamite` casts a direction to a kind and `fly` casts it back, so the two enums must stay
// in step.
bool is_flying(DynamiteKind k) {
    return static_cast<uint8_t>(k) <= static_cast<uint8_t>(DynamiteKind::FlyRight);
}

// The cell where a flight reaching the outer ring comes down: the nearest open cell flown
// over, else the cell the throw began from.
CellXY ring_landing(const GameState& g, CellXY c, Direction dir, uint8_t flown_before,
                    uint8_t flown) {
    // Searches backwards from the ring cell, nearest first. A stick thrown right from column 10
    // that meets the ring in column 12 has `flown_before` 1 and `flown` 2: column 11 is tried, and
    // if it is not open the result is 12 - 2 = 10.
    const int32_t dx = dir_dx(dir);
    const int32_t dy = dir_dy(dir);
    for (int32_t k = 1; k <= flown_before; ++k) {
        const CellXY back{c.x - dx * k, c.y - dy * k};
        if (cell_open(g, back.x, back.y)) return back;
    }
    // The starting cell is returned without an open check, so a landing place exists even when
    // everything flown over is occupied.
    return {c.x - dx * flown, c.y - dy * flown};
}

// Leaves position, fuse and owner alone. Callers that want the stick on a cell centre set x and y
// themselves.
void come_to_rest(Dynamite& d) {
    d.kind = DynamiteKind::AtRest;
    d.variant = 0;
    // A landed stick keeps nothing of its flight.
    d.fly_left = 0;
    d.fly_len = 0;
    d.flown = 0;
}

// The stick is at rest and centred before the event and the hook, so both concern a landed stick.
// The index must be current, as nothing is looked up here.
void come_down(GameState& g, size_t index, CellXY c) {
    Dynamite& d = g.dynamite[index];
    come_to_rest(d);
    d.x = cell_centre(c.x);
    d.y = cell_centre(c.y);
    const int32_t id = d.id;
    g.events.push_back(GameEvent::at(EventKind::BombLanded, c.x, c.y));
    trick_hooks.bomb_effects(g, id);
}

// A stick coming down on an occupied cell stuns the first rival there.
void bounce_stun(GameState& g, uint8_t owner, CellXY c) {
    // The owner's number may not belong to a player slot. The team test is then skipped, because
    // it would index the player list with it.
    const bool owner_is_player = g.has_slot(owner);
    for (size_t i = 0; i < g.players.size(); ++i) {
        const PlayerState& p = g.players[i];
        if (!vulnerable(p)) continue;
        if (cell_of(p.x) != c.x || cell_of(p.y) != c.y) continue;
        // Teammates of the thrower are passed over, but the thrower is not: someone standing under
        // their own returning stick can be stunned by it.
        if (owner_is_player && p.slot != owner && p.team == g.players[owner].team) continue;
        stun_player(g, i);
        // One bounce stuns one player at most. Returning here also ends the walk before anything
        // relies on state the stun has changed.
        return;
    }
}

void fly(GameState& g, int32_t id) {
    auto index = find_dynamite(g, id);
    if (!index) return;
    Dynamite& d = g.dynamite[*index];
    const Direction dir = static_cast<Direction>(d.kind);
    // The step is cut short at the next centre so that a crossing ends exactly there. With 256
    // units to a cell and 24 a tick, ten full steps cover 240 and the eleventh covers 16.
    const int32_t step = std::min(FLIGHT_SPEED, CELL_UNITS - d.variant);
    d.x += dir_dx(dir) * step;
    d.y += dir_dy(dir) * step;
    d.variant += step;
    // Landing, wrapping and bouncing are decided only at cell centres; between them the stick just
    // moves.
    if (d.variant < CELL_UNITS) return;

    d.variant = 0;
    // The count before this crossing is kept for `ring_landing`, which must not try the starting
    // cell as one of the cells flown over.
    const uint8_t flown_before = d.flown;
    d.flown = saturating_inc(d.flown);
    CellXY c = cell_of_stick(d);
    // Without wrap-around a flight stops at the outer ring.
    if (!mode_traits(g.mode).flights_wrap) {
        if (on_outer_ring(g, c.x, c.y)) {
            come_down(g, *index, ring_landing(g, c, dir, flown_before, d.flown));
            return;
        }
    } else if (wrap_at_edge(g, c, dir)) {
        // After a wrap the position must be set again from the new cell, or the stick would carry
        // on from beyond the edge.
        d.x = cell_centre(c.x);
        d.y = cell_centre(c.y);
    }

    // A throw starts with `fly_left` 3, so the first two crossings return here and the third is
    // the first that may land.
    if (d.fly_left > 0) --d.fly_left;
    if (d.fly_left > 0) return;
    if (cell_open(g, c.x, c.y)) {
        come_down(g, *index, c);
        return;
    }
    // Ends a flight that keeps finding occupied cells, which could otherwise go on without end
    // where flights wrap.
    if (d.flown >= FLIGHT_MAX_CELLS) {
        // Dropped where it is, to explode in this tick's fuse stage; not a landing.
        come_to_rest(d);
        d.x = cell_centre(c.x);
        d.y = cell_centre(c.y);
        d.fuse = 0;
        return;
    }
    // An occupied cell makes the stick hop one cell further and try again. This is written before
    // the stun because `d` may no longer refer to this stick afterwards.
    d.fly_left = 1;
    // The stun may put a held stick down or remove it, which moves this record.
    bounce_stun(g, d.owner, c);
}

// The position is kept, so a stick blocked after passing a centre rests off centre, still within
// the same cell.
void stop_sliding(GameState& g, size_t index) {
    come_to_rest(g.dynamite[index]);
    trick_hooks.bomb_effects(g, g.dynamite[index].id);
}

// Spends the tick's movement in legs that end at a cell centre or when the budget runs out. The
// stick is looked up anew for each leg, since the hook at a centre may have changed or removed it.
void slide(GameState& g, int32_t id) {
    int32_t budget = SLIDE_SPEED;
    while (budget > 0) {
        const auto index = find_dynamite(g, id);
        if (!index || g.dynamite[*index].kind != DynamiteKind::Sliding) return;
        Dynamite& d = g.dynamite[*index];
        const Direction dir = variant_dir(d);
        const bool vertical = is_vertical(dir);
        const int32_t sgn = dir_dx(dir) + dir_dy(dir);
        if (sgn == 0) {
            stop_sliding(g, *index);
            return;
        }
        const int32_t along = vertical ? d.y : d.x;
        // Signed distance from the cell's centre along the direction of travel: negative while
        // approaching it, zero or more once there.
        const int32_t k = (along - cell_centre(cell_of(along))) * sgn;
        int32_t move = 0;
        bool reaches_centre = false;
        if (k < 0) {
            // No check of the cell ahead is needed on the way to the centre. With k at -10 and a
            // budget of 24, this leg uses 10 and the next pass has 14 left to go on with.
            move = std::min(budget, -k);
            reaches_centre = move == -k;
        } else {
            const CellXY c = cell_of_stick(d);
            // Checked on every tick from the centre up to the cell border, so something that
            // enters the next cell meanwhile still stops the slide.
            if (!cell_open(g, c.x + dir_dx(dir), c.y + dir_dy(dir))) {
                stop_sliding(g, *index);
                return;
            }
            move = std::min(budget, CELL_UNITS - k);
            reaches_centre = move == CELL_UNITS - k;
        }
        (vertical ? d.y : d.x) += sgn * move;
        budget -= move;
        if (reaches_centre && trick_hooks.slide_stops_at_centre(g, id)) {
            // The hook may have altered the list, so the index found at the top of the loop is not
            // reused. Movement left over for this tick is dropped.
            if (const auto again = find_dynamite(g, id)) stop_sliding(g, *again);
            return;
        }
    }
}

void follow_holder(GameState& g, Dynamite& d) {
    const auto holder = static_cast<uint8_t>(d.variant & 0xFF);
    // With no such player slot the stick simply stays where it was.
    if (!g.has_slot(holder)) return;
    d.x = g.players[holder].x;
    d.y = g.players[holder].y;
}

}  // namespace

// `fire_detonator` uses this test as well, so a stick in hand or in flight cannot be detonated.
bool burns_fuse(DynamiteKind k) {
    return k == DynamiteKind::AtRest || k == DynamiteKind::Sliding || k == DynamiteKind::OnBelt ||
           k == DynamiteKind::OnTrolley;
}

// A stick counts for the cell its position falls in, so a sliding one changes cells at the border
// and not at the centre.
std::optional<size_t> entity_at_cell(const GameState& game, int32_t x, int32_t y) {
    for (size_t i = 0; i < game.dynamite.size(); ++i) {
        const Dynamite& d = game.dynamite[i];
        if (is_blocking_dynamite(d) && cell_of(d.x) == x && cell_of(d.y) == y) return i;
    }
    return std::nullopt;
}

// An index holds only until the list changes, while an id stays with its stick. Call this again
// after any hook, stun or erase.
std::optional<size_t> find_dynamite(const GameState& game, int32_t id) {
    for (size_t i = 0; i < game.dynamite.size(); ++i) {
        if (game.dynamite[i].id == id) return i;
    }
    return std::nullopt;
}

bool cell_open(const GameState& game, int32_t x, int32_t y) {
    // The bounds test must come first, because the cell is read right after it.
    if (!game.in_grid(x, y)) return false;
    const uint8_t kind = game.cell_at(x, y).kind();
    if (kind != CELL_FLOOR && kind != CELL_GOLD) return false;
    if (blocking_dynamite_at(game, x, y) || living_player_at(game, x, y)) return false;
    return !living_boss_covers(game, x, y) && !sleeping_mimic_at(game, x, y);
}

// A sliding stick fails this test, so it can be neither lifted nor kicked into another direction
// until it stops.
bool movable_by_player(const Dynamite& d) {
    return (d.kind == DynamiteKind::AtRest || d.kind == DynamiteKind::OnBelt) && d.barrel == 0;
}

Dynamite new_stick(GameState& game, int32_t x, int32_t y) {
    Dynamite d;
    d.kind = DynamiteKind::AtRest;
    // Ids rise with each new stick, which is what lets `fire_detonator` treat the smallest id as
    // the oldest stick.
    d.id = static_cast<int32_t>(game.next_dynamite_id);
    game.next_dynamite_id += 1;
    d.x = cell_centre(x);
    d.y = cell_centre(y);
    return d;
}

// All refusals come before `new_stick`, so a failed attempt uses up no id and changes nothing.
std::optional<int32_t> lay_dynamite(GameState& game, size_t player) {
    PlayerState& p = game.players[player];
    if (p.bombs == 0) return std::nullopt;
    // Held and flying sticks count against the limit; a barrel's never do.
    const auto out = std::count_if(game.dynamite.begin(), game.dynamite.end(), [&](const auto& d) {
        return d.owner == p.slot && d.barrel == 0;
    });
    // With a limit of 2, one stick in hand and one on the floor make `out` 2, and a third is
    // refused.
    if (out >= p.bombs) return std::nullopt;
    const int32_t cx = cell_of(p.x);
    const int32_t cy = cell_of(p.y);
    if (blocking_dynamite_at(game, cx, cy)) return std::nullopt;
    const uint8_t kind = game.cell_at(cx, cy).kind();
    if (kind != CELL_FLOOR && kind != CELL_GOLD) return std::nullopt;
    if (game.tick < mode_traits(game.mode).no_bomb_ticks) return std::nullopt;
    if (!special_map_cell(game, cx, cy)) return std::nullopt;

    const bool short_fuse = p.curse == CurseKind::ShortFuse;
    Dynamite d = new_stick(game, cx, cy);
    d.fuse = short_fuse ? SHORT_FUSE_TICKS : FUSE_TICKS;
    d.owner = p.slot;
    // The curse overrides the player's own fire level for this stick only; the level itself is not
    // touched.
    d.power = p.curse == CurseKind::ShortFire ? 1 : p.fire;
    d.pierce = p.pierce;
    d.powder = p.powder;
    // Piercing takes precedence over the detonator, and a short fuse rules it out too.
    // `remote_cleanup` and the detonator button apply the same piercing rule, so change them
    // together.
    d.remote = (p.remote != 0 && p.pierce == 0 && !short_fuse) ? 1 : 0;
    const int32_t id = d.id;
    game.dynamite.push_back(d);
    trick_hooks.bomb_effects(game, id);
    // Laying a stick ends the player's shield at once; a refused attempt does not.
    game.players[player].shield_ticks = 0;
    game.events.push_back(GameEvent::at(EventKind::BombPlaced, cx, cy));
    return id;
}

// Makes no check of its own, so callers test with `kick_would_move` first. The position is
// unchanged, and `slide` carries on from wherever the stick lies.
void kick_dynamite(GameState& game, size_t index, Direction dir) {
    Dynamite& d = game.dynamite[index];
    d.kind = DynamiteKind::Sliding;
    d.variant = static_cast<uint8_t>(dir);
    game.events.push_back(GameEvent::at(EventKind::BombKicked, cell_of(d.x), cell_of(d.y)));
}

bool kick_would_move(const GameState& game, size_t index, Direction dir) {
    const Dynamite& d = game.dynamite[index];
    // A stick already sliding that way counts without a look at the cell ahead; `slide` decides
    // when it stops.
    if (d.kind == DynamiteKind::Sliding) return variant_dir(d) == dir;
    if (!movable_by_player(d)) return false;
    const CellXY c = cell_of_stick(d);
    return cell_open(game, c.x + dir_dx(dir), c.y + dir_dy(dir));
}

bool kick_into(GameState& game, int32_t x, int32_t y, Direction dir, bool kick_now) {
    bool blocks = false;
    std::optional<size_t> first;
    for (size_t i = 0; i < game.dynamite.size(); ++i) {
        const Dynamite& d = game.dynamite[i];
        if (cell_of(d.x) != x || cell_of(d.y) != y || !kick_would_move(game, i, dir)) continue;
        blocks = true;
        // A sliding stick blocks the way but is never the one kicked, as it is already on its way.
        if (!first && d.kind != DynamiteKind::Sliding) first = i;
    }
    // Kicked after the walk, so each stick was judged with all the others still in place. Without
    // `kick_now` the caller only learns that the way is blocked.
    if (first && kick_now) kick_dynamite(game, *first, dir);
    return blocks;
}

void lift_dynamite(GameState& game, size_t player, size_t index) {
    PlayerState& p = game.players[player];
    Dynamite& d = game.dynamite[index];
    // The stick and the player now point at each other, by slot and by id, and throwing or
    // dropping must undo both. The fuse keeps its value and stops burning while the stick is held.
    d.kind = DynamiteKind::Held;
    d.variant = p.slot;
    p.holding = {1, d.id};
    game.events.push_back(GameEvent::of_player(EventKind::BombLifted, p.slot));
}

void throw_dynamite(GameState& game, size_t player) {
    PlayerState& p = game.players[player];
    const int32_t id = p.holding.id;
    // Cleared before the lookup, so the player's hands are empty even if the stick no longer
    // exists.
    p.holding = {};
    const auto index = find_dynamite(game, id);
    if (!index || game.dynamite[*index].kind != DynamiteKind::Held) return;
    Dynamite& d = game.dynamite[*index];
    // Flight is counted from centre to centre, so the throw starts on the centre even when the
    // player stands off it.
    d.x = cell_centre(cell_of(p.x));
    d.y = cell_centre(cell_of(p.y));
    d.variant = 0;
    d.fly_left = THROW_CELLS;
    d.fly_len = THROW_CELLS;
    d.flown = 0;
    // A flight kind needs a real direction, so a player without a facing throws downwards.
    const Direction facing = p.facing == Direction::None ? Direction::Down : p.facing;
    d.kind = static_cast<DynamiteKind>(static_cast<uint8_t>(facing));
    game.events.push_back(GameEvent::of_player(EventKind::BombThrown, p.slot));
}

void fire_detonator(GameState& game, size_t player) {
    const uint8_t slot = game.players[player].slot;
    Dynamite* oldest = nullptr;
    for (Dynamite& d : game.dynamite) {
        if (d.owner != slot || d.remote == 0 || !burns_fuse(d.kind)) continue;
        if (!oldest || d.id < oldest->id) oldest = &d;
    }
    if (!oldest) return;
    oldest->remote = 0;
    // The remote flag is cleared and the fuse emptied here, but nothing explodes until
    // `fuse_stage` finds the fuse at 0.
    oldest->fuse = 0;
}

void drop_carried_item(GameState& game, size_t player) {
    PlayerState& p = game.players[player];
    if (p.holding.tag != 1) return;
    const int32_t id = p.holding.id;
    p.holding = {};
    const auto index = find_dynamite(game, id);
    if (!index || game.dynamite[*index].kind != DynamiteKind::Held) return;
    const int32_t cx = cell_of(p.x);
    const int32_t cy = cell_of(p.y);
    if (game.cell_at(cx, cy).kind() == CELL_WALL) {
        // Erasing shifts the index of every later stick. This is reached through `stun_player`, so
        // a bounce in the middle of `dynamite_stage` can do it.
        game.dynamite.erase(game.dynamite.begin() + static_cast<std::ptrdiff_t>(*index));
        return;
    }
    Dynamite& d = game.dynamite[*index];
    come_to_rest(d);
    d.x = cell_centre(cx);
    d.y = cell_centre(cy);
    trick_hooks.bomb_effects(game, id);
}

void dynamite_stage(GameState& game) {
    // Walked by id: a stun during a flight may remove another stick and shift the list.
    std::vector<int32_t> ids;
    ids.reserve(game.dynamite.size());
    // Sticks added during the walk are not in this snapshot and first move on the next tick.
    for (const Dynamite& d : game.dynamite) ids.push_back(d.id);
    for (const int32_t id : ids) {
        const auto index = find_dynamite(game, id);
        if (!index) continue;
        Dynamite& d = game.dynamite[*index];
        if (is_flying(d.kind)) {
            fly(game, id);
        } else if (d.kind == DynamiteKind::Sliding) {
            slide(game, id);
        } else if (d.kind == DynamiteKind::Held) {
            follow_holder(game, d);
        } else if (d.kind == DynamiteKind::OnBelt || d.kind == DynamiteKind::OnTrolley ||
                   d.kind == DynamiteKind::InCage) {
            trick_hooks.move_carried_dynamite(game, id);
        }
    }
}

// Collects the ids first and resolves them after the loop, so the list is not altered while it is
// being walked and all blasts of the tick are worked out together.
void fuse_stage(GameState& game) {
    std::vector<int32_t> exploding;
    for (Dynamite& d : game.dynamite) {
        // A dead or absent owner can no longer detonate, so the stick returns to its ordinary fuse
        // with whatever was left on it.
        if (d.remote != 0 && (!game.has_slot(d.owner) || !game.players[d.owner].alive)) {
            d.remote = 0;
        }
        if (!burns_fuse(d.kind)) continue;
        d.age = saturating_inc(d.age);
        // A remote stick does not count down. For others, a fuse of 150 reaches 0 in the 150th
        // stage and explodes in that same stage; the test for zero keeps the unsigned value from
        // wrapping round.
        if (d.remote == 0 && d.fuse > 0) --d.fuse;
        const int32_t cx = cell_of(d.x);
        const int32_t cy = cell_of(d.y);
        const bool in_flame =
            game.in_grid(cx, cy) && game.flames[cell_index(cx, cy, game.width)].burn > 0;
        // Flames set off remote sticks as well, whatever their fuse says.
        if (d.fuse == 0 || in_flame) exploding.push_back(d.id);
    }
    if (!exploding.empty()) resolve_blasts(game, std::move(exploding));
}

void remote_cleanup(GameState& game) {
    for (Dynamite& d : game.dynamite) {
        if (d.remote == 0 || d.barrel != 0 || !game.has_slot(d.owner)) continue;
        const PlayerState& p = game.players[d.owner];
        if (p.alive && p.remote != 0 && p.pierce == 0) continue;
        d.remote = 0;
        // The fuse is only ever shortened: one still at 150 drops to 30, while one at 12 stays at
        // 12.
        d.fuse = std::min(d.fuse, REMOTE_LOST_FUSE);
    }
}

// Follows the same rules as `fly` but a whole cell at a time and without changing the game, so a
// change to one must be made in both. It judges cells as they are now; players or sticks that move
// meanwhile can alter the real landing.
RayLanding ray_cells(const GameState& game, int32_t cell_x, int32_t cell_y, Direction dir,
                     uint8_t fly_left, int32_t progress, uint8_t flown) {
    const int32_t p = std::clamp(progress, 0, CELL_UNITS - 1);
    // Ticks left on the current crossing, rounded up: 11 from a centre, 9 at progress 48, 1 at
    // progress 255.
    RayLanding out{cell_x, cell_y, (CELL_UNITS - p + FLIGHT_SPEED - 1) / FLIGHT_SPEED};
    if (dir == Direction::None) return out;
    CellXY c{cell_x, cell_y};
    const bool stop_at_edge = !mode_traits(game.mode).flights_wrap;
    // Every pass flies one cell and either lowers fly_left or raises flown toward the drop,
    // so the walk ends.
    for (bool first = true;; first = false) {
        // A full cell takes 11 ticks at 24 units a tick. The first pass is skipped because its
        // crossing is already counted: progress 48 with three cells to go gives 9 + 11 + 11 = 31.
        if (!first) out.ticks += 11;
        c.x += dir_dx(dir);
        c.y += dir_dy(dir);
        const uint8_t flown_before = flown;
        flown = saturating_inc(flown);
        if (stop_at_edge) {
            if (on_outer_ring(game, c.x, c.y)) {
                const CellXY at = ring_landing(game, c, dir, flown_before, flown);
                out.x = at.x;
                out.y = at.y;
                return out;
            }
        } else {
            wrap_at_edge(game, c, dir);
        }
        if (fly_left > 0) --fly_left;
        if (fly_left > 0) continue;
        // The forced drop after the longest flight counts as coming down here too, though `fly`
        // reports no landing for it.
        if (cell_open(game, c.x, c.y) || flown >= FLIGHT_MAX_CELLS) {
            out.x = c.x;
            out.y = c.y;
            return out;
        }
        fly_left = 1;
    }
}

}  // namespace dunavrel_core
