// Blasts in the tick: arms and flames, chain reactions, breaking crates and flame damage.
#include "core/src/rules/blasts.hpp"

#include <algorithm>
#include <bit>

#include "core/src/rules/dynamite.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/boss_questions.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// The direction's numeric value is the shift count, so renumbering Direction changes the meaning
// of the flame shape bits.
uint8_t shape_bit(Direction d) {
    return static_cast<uint8_t>(1u << static_cast<uint8_t>(d));
}

// Slot 3 gives 8. Shifting a 32-bit value by 32 or more is undefined, so higher owners give an
// empty mask and leave no trace in Flame::owners.
uint32_t owner_bit(uint8_t owner) {
    return owner < 32 ? 1u << owner : 0u;
}

bool blast_listed(const std::vector<BlastEntry>& arm, int32_t x, int32_t y) {
    return std::any_of(arm.begin(), arm.end(),
                       [&](const BlastEntry& e) { return e.x == x && e.y == y; });
}

// One arm; gives the direction it goes on in, or None when it ends here.
Direction blast_arm_step(const GameState& g, std::vector<BlastEntry>& arm, int32_t x, int32_t y,
                         Direction d, bool pierce) {
    const Cell c = g.cell_at(x, y);
    // This test must come before the switch: kind() of a breaking crate gives its crate tag, which
    // break_crates reads back. The arm ends without an entry, so a crate that is already breaking
    // is neither hit again nor flamed.
    if (is_breaking_crate(c)) return Direction::None;
    const auto entry = [&](BlastEffect e, Direction out) { arm.push_back({x, y, e, d, out}); };
    switch (c.kind()) {
        case CELL_FLOOR:
        case CELL_GOLD:
            entry(BlastEffect::Open, d);
            // The stick's cell is listed before the arm ends there. explode needs that entry to
            // find the stick and set it off.
            return blocking_dynamite_at(g, x, y) ? Direction::None : d;
        case CELL_ITEM: {
            // Samples and keys are never burnt.
            const ItemKind item = c.item_kind();
            const bool lasting = item == ItemKind::Sample || item == ItemKind::Key;
            entry(lasting ? BlastEffect::Open : BlastEffect::ItemBurnt, d);
            return blocking_dynamite_at(g, x, y) ? Direction::None : d;
        }
        case CELL_CRATE:
            // A crystal may bring the arm back round: it stops at a crate it has listed.
            if (blast_listed(arm, x, y)) return Direction::None;
            entry(BlastEffect::Crate, d);
            return pierce ? d : Direction::None;
        case CELL_BARREL:
        case CELL_PROP:
            entry(BlastEffect::Special, d);
            return pierce ? d : Direction::None;
        case CELL_LEVER:
        case CELL_SWITCH:
            entry(BlastEffect::Special, d);
            return Direction::None;
        case CELL_CRYSTAL: {
            const Direction out = crystal_turn(d, c);
            entry(BlastEffect::Crystal, out);
            return out;
        }
        default:
            return Direction::None;
    }
}

// A flame with 50 ticks left keeps them when an ordinary stick brings 32, and its powder flag
// stays too. With 20 left it is raised to 32 and takes the new stick's flag.
void burn(Flame& f, const Dynamite& stick) {
    const uint16_t ticks = stick.powder != 0 ? POWDER_FLAME_TICKS : FLAME_TICKS;
    // The longer flame stays; on a tie the newer one sets the powder flag.
    if (ticks >= f.burn) {
        f.burn = ticks;
        f.powder = stick.powder;
    }
}

// Shapes and owners add up while the cell burns, so overlapping blasts keep all their arms and
// slots until age_flames clears them. last_owner is overwritten even when the older flame is the
// longer one.
void flame_cell(GameState& g, int32_t x, int32_t y, const Dynamite& stick, uint8_t shape) {
    if (!g.in_grid(x, y)) return;
    Flame& f = g.flames[cell_index(x, y, g.width)];
    burn(f, stick);
    f.shape = static_cast<uint8_t>(f.shape | shape);
    f.last_owner = stick.owner;
    f.owners |= owner_bit(stick.owner);
    if (g.mode == Mode::Paint) paint_hooks.blast_cell(g, x, y, stick.owner);
}

// The map's layout is asked, not the live grid, because break_crate has already turned the cell
// into a breaking crate by the time crate_destroyed gets here.
bool layout_target_at(const GameState& g, int32_t x, int32_t y) {
    const Layout& layout = game_map_def(g);
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.height) return false;
    return layout.cells[cell_index(x, y, layout.width)].kind == LayoutKind::Target;
}

void break_crate(GameState& g, int32_t x, int32_t y, const Dynamite& stick) {
    const Cell c = g.cell_at(x, y);
    // The arms were traced before any cell changed, so the cell is read again and left alone if it
    // is no longer of the crate kind.
    if (c.kind() != CELL_CRATE) return;
    g.cells[cell_index(x, y, g.width)] =
        Cell::breaking_crate(c.crate_tag(), c.crate_value(), CRATE_BREAK_TICKS);
    // The crate is reported when it is hit; its contents appear only when break_crates opens it.
    crate_destroyed(g, x, y, stick.owner);
}

// A barrel's blast counts as a charge even where the boss would see a special blast.
uint8_t creature_hit_source(const GameState& g, const Dynamite& stick) {
    if (stick.barrel != 0) return HIT_CHARGE;
    return boss_special_blast_at(g, stick) ? HIT_SPECIAL : HIT_BLAST;
}

// Runs for a stick that resolve_blasts has already taken off the list, so the blast can't find its
// own stick at the centre and set it off again.
void explode(GameState& g, const Dynamite& stick, std::vector<int32_t>& stack) {
    const CellXY c{cell_of(stick.x), cell_of(stick.y)};
    g.events.push_back(GameEvent::at(EventKind::Explosion, c.x, c.y));
    tell_boss_of_explosion(g, c.x, c.y, stick.owner);
    flame_cell(g, c.x, c.y, stick, FLAME_SHAPE_CENTRE);

    // All four arms are traced before the first effect is applied, so a crate broken by one arm
    // doesn't open the way for another arm of the same blast.
    const BlastArms arms = blast_arms(g, c.x, c.y, stick.power, stick.pierce != 0);
    for (const std::vector<BlastEntry>& arm : arms) {
        CellXY prev = c;
        for (const BlastEntry& e : arm) {
            uint8_t extra_shape = 0;
            switch (e.effect) {
                case BlastEffect::Crate:
                    break_crate(g, e.x, e.y, stick);
                    // `continue` skips the flame, the move of `prev` and the search for a stick.
                    // After a pierced crate `prev` is therefore still the last flamed cell before
                    // it.
                    continue;
                case BlastEffect::Special:
                    trick_hooks.special_cell_hit(g, e.x, e.y, stick.owner);
                    continue;
                case BlastEffect::Creature:
                    campaign_hooks.creature_hit(g, e.x, e.y, stick.owner,
                                                creature_hit_source(g, stick));
                    continue;
                case BlastEffect::ItemBurnt:
                    // A crystal may lead two arms over one item: it burns once.
                    if (g.cell_at(e.x, e.y).kind() == CELL_ITEM) {
                        g.cells[cell_index(e.x, e.y, g.width)] = Cell::floor();
                        g.events.push_back(GameEvent::at(EventKind::ItemDestroyed, e.x, e.y));
                    }
                    break;
                case BlastEffect::Crystal:
                    g.events.push_back(GameEvent::at(EventKind::CrystalHit, e.x, e.y));
                    extra_shape = shape_bit(e.outgoing);
                    break;
                case BlastEffect::Open:
                    break;
            }
            // Both joined cells show the flame running between them.
            flame_cell(g, e.x, e.y, stick,
                       static_cast<uint8_t>(shape_bit(opposite(e.incoming)) | extra_shape));
            // The first cell of the right arm gets the left bit, and the centre, as `prev`, gets
            // the right bit. At a crystal the outgoing bit is added as well, so the bend shows.
            flame_cell(g, prev.x, prev.y, stick, shape_bit(e.incoming));
            prev = {e.x, e.y};
            if (const auto next = entity_at_cell(g, e.x, e.y)) {
                // The id is pushed, not the index, because each explosion erases a stick and
                // shifts the ones behind it.
                stack.push_back(g.dynamite[*next].id);
            }
        }
    }
}

// The enemy's dynamite is owner 31 on campaign levels only; elsewhere 31 is a slot.
bool enemy_owner(const GameState& g, uint8_t owner) {
    return owner == ENEMY_OWNER && on_campaign_level(g);
}

}  // namespace

// The turns come in pairs that undo each other: a rising crystal sends up to right and right to
// up, a falling one up to left and left to up. None passes through unchanged.
Direction crystal_turn(Direction d, Cell crystal) {
    const bool rising = (crystal.p0() & 1) == 0;
    switch (d) {
        case Direction::Up:
            return rising ? Direction::Right : Direction::Left;
        case Direction::Down:
            return rising ? Direction::Left : Direction::Right;
        case Direction::Left:
            return rising ? Direction::Down : Direction::Up;
        case Direction::Right:
            return rising ? Direction::Up : Direction::Down;
        case Direction::None:
            break;
    }
    return d;
}

// Only reads the state. explode, blast_cells and blast_reaches_lever all trace through here, so
// what is foreseen and what really burns follow the same geometry; a change here changes the
// danger map too.
BlastArms blast_arms(const GameState& game, int32_t x, int32_t y, uint8_t power, bool pierce) {
    BlastArms arms;
    // Power 3 gives 3 steps and power 200 gives 64. The step count also ends an arm that crystals
    // send round in a ring, since a turn costs a step like any other cell.
    const int reach = std::min<int>(power, BLAST_MAX_REACH);
    const bool campaign = on_campaign_level(game);
    for (size_t a = 0; a < arms.size(); ++a) {
        std::vector<BlastEntry>& arm = arms[a];
        arm.reserve(static_cast<size_t>(reach));
        Direction d = DIRECTIONS[a];
        int32_t cx = x;
        int32_t cy = y;
        for (int steps = 0; steps < reach && d != Direction::None; ++steps) {
            cx += dir_dx(d);
            cy += dir_dy(d);
            // Creatures are asked before the cell's own content, so a boss standing over a crate
            // takes the hit and the crate doesn't. The break ends this arm only, even for a
            // piercing stick.
            if (campaign && (living_boss_covers(game, cx, cy) || sleeping_mimic_at(game, cx, cy))) {
                arm.push_back({cx, cy, BlastEffect::Creature, d, d});
                break;
            }
            d = blast_arm_step(game, arm, cx, cy, d, pierce);
        }
    }
    return arms;
}

// The cells include crates, special cells and creatures that get no flame, so the list is wider
// than the set of burning cells.
BlastCells blast_cells(const GameState& game, int32_t x, int32_t y, uint8_t power, bool pierce) {
    BlastCells out;
    const BlastArms arms = blast_arms(game, x, y, power, pierce);
    // The 1 stands for the centre. The sum is an upper bound, because cells that arms share or
    // cross twice are listed once.
    size_t reached = 1;
    for (const std::vector<BlastEntry>& arm : arms) reached += arm.size();
    out.cells.reserve(reached);
    out.cells.push_back({x, y});
    for (const std::vector<BlastEntry>& arm : arms) {
        for (const BlastEntry& e : arm) {
            const CellXY c{e.x, e.y};
            // Crystals can bring an arm back over its own path or the centre. A linear search is
            // enough, as there are at most 1 + 4 * 64 = 257 cells.
            if (std::find(out.cells.begin(), out.cells.end(), c) == out.cells.end()) {
                out.cells.push_back(c);
            }
            if (e.effect == BlastEffect::Special &&
                std::find(out.special.begin(), out.special.end(), c) == out.special.end()) {
                out.special.push_back(c);
            }
        }
    }
    return out;
}

// The stack makes the chain run depth first. If a stick reaches 7 and then 9, 9 explodes next with
// everything it sets off, and 7 follows if it is still there.
void resolve_blasts(GameState& game, std::vector<int32_t> stack) {
    while (!stack.empty()) {
        const int32_t id = stack.back();
        stack.pop_back();
        // A stick reached twice explodes once: the first explosion removed it.
        const auto index = find_dynamite(game, id);
        if (!index) continue;
        // A copy is needed, since the erase below would leave a reference pointing at another
        // stick or past the end.
        const Dynamite stick = game.dynamite[*index];
        game.dynamite.erase(game.dynamite.begin() + static_cast<std::ptrdiff_t>(*index));
        explode(game, stick, stack);
    }
}

void crate_destroyed(GameState& game, int32_t x, int32_t y, uint8_t by) {
    // This hook is called whatever the mode, unlike the one in flame_cell.
    paint_hooks.crate_broken(game, x, y, by);
    if (on_campaign_level(game) && layout_target_at(game, x, y)) {
        game.events.push_back(GameEvent::at(EventKind::TargetDestroyed, x, y));
    }
    game.events.push_back(GameEvent::at(EventKind::BlockDestroyed, x, y));
}

bool cell_free_no_flame(const GameState& game, int32_t x, int32_t y) {
    // This comes first because the flame list is indexed directly further down.
    if (!game.in_grid(x, y)) return false;
    if (!is_open_ground(game.cell_at(x, y))) return false;
    if (blocking_dynamite_at(game, x, y)) return false;
    if (game.flames[cell_index(x, y, game.width)].burn > 0) return false;
    if (!on_campaign_level(game)) return true;
    return !living_boss_covers(game, x, y) && !sleeping_mimic_at(game, x, y);
}

void age_flames(GameState& game) {
    for (Flame& f : game.flames) {
        // Skipping 0 keeps the unsigned counter from wrapping round. last_owner isn't cleared
        // below, so it means something only while burn is above 0.
        if (f.burn == 0) continue;
        if (--f.burn == 0) {
            f.owners = 0;
            f.shape = 0;
            f.powder = 0;
        }
    }
}

void break_crates(GameState& game) {
    std::vector<size_t> opened;
    for (size_t i = 0; i < game.cells.size(); ++i) {
        Cell& c = game.cells[i];
        if (!is_breaking_crate(c)) continue;
        // The timer is the upper half of the cell; a crate hit in tick t opens in tick t + 36.
        if ((c.bits >> 16) >= 2) {
            // Takes one off the timer without touching the tag and value in the lower half. A
            // timer of 3 goes to 2, then 1, and the next call opens the crate.
            c.bits -= 1u << 16;
            continue;
        }
        const uint8_t tag = c.kind();
        const uint8_t value = c.breaking_value();
        // An item value past the known kinds fails here and, not being gold, leaves plain floor.
        if (tag == CRATE_ITEM && value < ITEM_KIND_COUNT) {
            c = Cell::item(static_cast<ItemKind>(value));
        } else if (tag == CRATE_GOLD || tag == CRATE_VEIN_GOLD) {
            c = Cell::gold(value);
        } else {
            c = Cell::floor();
        }
        opened.push_back(i);
    }
    // The hooks run once the whole grid is settled, so each of them sees every crate that opened
    // in this tick.
    for (const size_t i : opened) {
        const CellXY c = cell_at_index(i, game.width);
        paint_hooks.crate_opened(game, c.x, c.y);
    }
}

void flame_damage(GameState& game) {
    // Kills of this tick by slot; slots past the table are not counted.
    std::array<uint8_t, 64> kills{};
    const bool campaign = on_campaign_level(game);
    bool mates_spared = false;
    // Sparing needs teams of two or more, and then either the mode's trait or a level with
    // friendly fire off.
    if (game.rules.team_size >= 2) {
        const auto* level = std::get_if<LevelState>(&game.mode_state);
        mates_spared =
            mode_traits(game.mode).flames_spare_mates || (level && level->friendly_fire == 0);
    }
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!vulnerable(p)) continue;
        const int32_t cx = cell_of(p.x);
        const int32_t cy = cell_of(p.y);
        if (!game.in_grid(cx, cy)) continue;
        const Flame f = game.flames[cell_index(cx, cy, game.width)];
        if (f.burn == 0) continue;

        uint32_t mates = 0;
        for (const PlayerState& o : game.players) {
            // The player's own bit is left out, so his own flames still hurt him when mates are
            // spared.
            if (o.slot != p.slot && o.team == p.team) mates |= owner_bit(o.slot);
        }
        // With a mate in slot 2 the mask is 4. Owners 4 leave nothing and the player is spared;
        // owners 5 leave bit 0, and he is hit.
        if (mates_spared && (f.owners & ~mates) == 0) continue;

        const uint8_t slot = p.slot;
        // A hit the helmet takes ends here, before anyone is credited.
        if (helmet_takes_hit(game, i)) continue;
        uint8_t killer = f.last_owner;
        // The last owner is credited unless he is the victim or a mate. Then the lowest rival slot
        // among the owners gets the kill, and with no rival the victim himself. For victim 0 with
        // mate 2, owners 13 and last owner 2, 13 without bits 4 and 1 leaves 8, so slot 3 is
        // credited.
        if (killer == slot || (owner_bit(killer) & mates) != 0) {
            const uint32_t rivals = f.owners & ~mates & ~owner_bit(slot);
            killer = rivals != 0 ? static_cast<uint8_t>(std::countr_zero(rivals)) : slot;
        }
        const bool by_enemy = campaign && enemy_owner(game, killer);
        // Own deaths and those by campaign enemies don't count towards a multi-kill. The size test
        // keeps the index inside the table.
        if (killer != slot && !by_enemy && game.has_slot(killer) && killer < kills.size()) {
            kills[killer] = saturating_inc(kills[killer]);
        }
        down_or_kill_player(game, slot, by_enemy ? DeathCauseKind::Enemy : DeathCauseKind::Flame,
                            killer);
    }
    // Runs after all the hits, so two victims of one slot in the same tick give a single event
    // with the count 2.
    for (size_t s = 0; s < std::min(kills.size(), game.players.size()); ++s) {
        if (kills[s] >= 2) {
            game.events.push_back(GameEvent::multi_kill(static_cast<uint8_t>(s), kills[s]));
        }
    }
}

bool blast_reaches_lever(const GameState& game, const Dynamite& stick) {
    const BlastArms arms =
        blast_arms(game, cell_of(stick.x), cell_of(stick.y), stick.power, stick.pierce != 0);
    for (const std::vector<BlastEntry>& arm : arms) {
        for (const BlastEntry& e : arm) {
            // Barrels, props and switches are Special as well, so the cell's kind has to be
            // checked too.
            if (e.effect == BlastEffect::Special && game.in_grid(e.x, e.y) &&
                game.cell_at(e.x, e.y).kind() == CELL_LEVER) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace dunavrel_core
