// The mother's fight: the per-tick phase machine with its impacts, the core window and its
// tentacles, the arm sweep, and the behaviour the boss table holds.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <variant>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/cycle_moves.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "core/src/campaign/chefes/mae_kovarna/module_moves.hpp"
#include "core/src/campaign/chefes/mae_kovarna/modules.hpp"
#include "core/src/campaign/chefes/mae_kovarna/planner.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

namespace {

using namespace kovarna_phase;

constexpr std::array<CellXY, 4> FOUR_WAYS = {CellXY{0, -1}, CellXY{0, 1}, CellXY{-1, 0},
                                             CellXY{1, 0}};
// The cells in front of the core that the in-core tentacles leave alone.
constexpr int32_t CORE_FRONT_FIRST_COL = 6;
// Both ends count on each axis, so columns 6 to 8 by rows 6 to 7 leave out a patch of six cells.
constexpr int32_t CORE_FRONT_LAST_COL = 8;
constexpr int32_t CORE_FRONT_FIRST_ROW = 6;
constexpr int32_t CORE_FRONT_LAST_ROW = 7;
// An arm tip this far past the arena's edge is gone.
constexpr int32_t ARM_GONE_UNITS = CELL_UNITS;
// Players within this many units of the tip on both axes are struck.
constexpr int32_t ARM_REACH_UNITS = CELL_UNITS - 1;

// Looks the move up by form, where current_module_move serves the move in progress. The stage is
// clamped to the last entry, so stage 2 with two entries reads index 1. Without the early return,
// an empty list would make size() - 1 wrap round to a huge index.
template <class Move>
const Move* form_move(const BossState& boss, const BossDef& def) {
    if (def.stages.empty()) return nullptr;
    return first_cycle_move<Move>(def, std::min<size_t>(boss.stage, def.stages.size() - 1));
}

// An impact's cues: its own at the first cell, the other cells' cue at the rest (every third
// for the moves that cover whole lines).
void push_impact_cues(GameState& game, BossPhaseTag tag, std::span<const CellXY> cells) {
    const std::optional<KovarnaCue> cue = kovarna_impact_cue(tag);
    if (!cue) return;
    const bool sparse = tag == Swell || tag == Jet || tag == Shots;
    // With seven cells in a sparse move, cell 0 gets the move's own cue and cells 3 and 6 get the
    // shifted one; in any other move cells 1 to 6 all get it. An empty list pushes nothing.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i == 0) {
            push_kovarna_cue(game, static_cast<uint8_t>(*cue), cells[i]);
        } else if (!sparse || i % 3 == 0) {
            push_kovarna_cue(
                game, static_cast<uint8_t>(static_cast<uint8_t>(*cue) + KOVARNA_OTHER_CELLS_CUE),
                cells[i]);
        }
    }
}

// The sticks that share the id of the one lying on the cell go off at once.
void light_stick_at(GameState& game, CellXY c) {
    // Zeroes the fuses and raises no blast here. A cell with nothing on it is a no-op, so callers
    // need no check of their own.
    const std::optional<size_t> i = entity_at_cell(game, c.x, c.y);
    if (!i) return;
    const int32_t id = game.dynamite[*i].id;
    for (Dynamite& d : game.dynamite) {
        if (d.id == id) d.fuse = 0;
    }
}

// Asks for `alive` alone, without the standing and touchable tests of kovarna_hurt_players, so a
// living player who can't be struck still keeps rubble and barrels off its cell.
bool mae_kovarna_player_on(const GameState& game, CellXY c) {
    return std::ranges::any_of(game.players, [&](const PlayerState& p) {
        return p.alive && cell_of(p.x) == c.x && cell_of(p.y) == c.y;
    });
}

// May be null, so the caller tests it before marking a crate.
PropsState* rubble_marks(GameState& game) {
    return trick_slot<PropsState>(game);
}

void rain_impact(GameState& game, const BossState& boss, std::span<const CellXY> cells) {
    // Counts every crate in the hall, whoever put it there, so crates already standing use up the
    // allowance: with two in place and a cap of 4, one rain adds two at most.
    auto rubble = static_cast<int32_t>(
        std::ranges::count_if(game.cells, [](Cell c) { return c.kind() == CELL_CRATE; }));
    for (const CellXY c : cells) {
        game.events.push_back(GameEvent::at(EventKind::BossRock, c.x, c.y));
        // Remembered before the fuse is cut, because the same answer also keeps a crate from
        // landing on the stick.
        const bool stick = entity_at_cell(game, c.x, c.y).has_value();
        if (stick) light_stick_at(game, c);
        const bool closed = boss_row_blocked(game, boss, c.x, c.y, -1) ||
                            boss_row_blocked(game, boss, c.x, c.y, 0) ||
                            boss_row_blocked(game, boss, c.x, c.y, 1);
        // The falling rock's event and the lit stick above happen whatever this test says; it
        // holds back the crate alone.
        if (mae_kovarna_player_on(game, c) || closed || rubble >= KOVARNA_MOST_RUBBLE || stick)
            continue;
        ++rubble;
        if (!game.in_grid(c.x, c.y) || game.cell_at(c.x, c.y).kind() != CELL_FLOOR) continue;
        const size_t index = cell_index(c.x, c.y, game.width);
        game.cells[index] = Cell::empty_crate();
        // The crate is an ordinary empty one in the grid; this mark is what tells it apart as
        // rubble.
        if (PropsState* marks = rubble_marks(game)) marks->set_rubble(index, true);
    }
}

void grab_impact(GameState& game, BossState& boss, const BossDef& def) {
    uint16_t rest = KOVARNA_HAND_REST_FALLBACK;
    if (const file::MoveDef* m = current_module_move(boss, def)) {
        if (const auto* grab = std::get_if<file::Agarrao>(m)) {
            // The cap matters because the rest is stored in a uint8_t below: 300 uncapped would
            // wrap to 44, while capped it stays at 250.
            rest = std::min(grab->descanso, KOVARNA_HAND_REST_MOST);
        }
    }
    const std::vector<CellXY> cells = boss.cells;
    // The cells come in groups of four, one group per hand, and the group's first cell must be the
    // block's upper left corner, since in_block counts one column right and one row down from it.
    // Eight cells give hands at cells[0] and cells[4]. A planner that changes this order would
    // shift the hands.
    for (size_t first = 0; first < cells.size(); first += 4) {
        const size_t end = std::min(first + 4, cells.size());
        for (size_t i = first; i < end; ++i) {
            if (entity_at_cell(game, cells[i].x, cells[i].y)) light_stick_at(game, cells[i]);
        }
        boss.pieces.push_back(boss_piece_of(
            {cells[first].x, cells[first].y, static_cast<uint8_t>(rest), KovarnaPieceKind::Hand}));
    }
}

void kegs_impact(GameState& game, std::span<const CellXY> cells) {
    // Players are struck before any barrel is placed, so the occupancy test in the loop sees them
    // as the strike left them.
    kovarna_hurt_players(game, cells);
    for (const CellXY c : cells) {
        if (mae_kovarna_player_on(game, c) || entity_at_cell(game, c.x, c.y)) continue;
        if (!game.in_grid(c.x, c.y)) continue;
        const uint8_t k = game.cell_at(c.x, c.y).kind();
        // An item lying on the cell is overwritten by the barrel; any other kind of cell but floor
        // is left as it is.
        if (k == CELL_FLOOR || k == CELL_ITEM) {
            game.cells[cell_index(c.x, c.y, game.width)] = Cell::barrel();
        }
    }
}

// Shared end of the attacks, the arm and the carts. Only the carts phase passes keep_cells as
// true, so its cells are still there when kovarna_module_move is called; the other moves hand over
// an empty list. The cycle is advanced before that call.
void move_ends(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty,
               bool keep_cells) {
    if (!keep_cells) boss.cells.clear();
    boss.cycle = static_cast<uint8_t>(boss.cycle + 1);
    boss.aux_c = 0;
    kovarna_module_move(game, boss, def, difficulty);
}

// One counter running down covers the whole attack: warning while it is above `impact`, harm from
// `impact` to just above `recovery`, then recovery down to 1. With a recovery of 20 and 8 damage
// ticks, the impact falls at 28, players are hurt on ticks 28 to 21, and the move ends at 1. A
// phase that starts below `impact` would skip the one-off impact effects, which hang on equality.
void attack_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    const BossPhaseTag tag = boss.phase.tag;
    const uint16_t recovery = kovarna_recovery(tag);
    const uint16_t impact = recovery + KOVARNA_DAMAGE_TICKS;
    const uint16_t t = boss.phase.ticks;
    if (t == impact) {
        const std::vector<CellXY> cells = boss.cells;
        push_impact_cues(game, tag, cells);
        if (tag == Rain) rain_impact(game, boss, cells);
        if (tag == Grab) grab_impact(game, boss, def);
        if (tag == Kegs) kegs_impact(game, cells);
    }
    // Repeated on every damage tick, so a player who walks onto a struck cell after the impact is
    // still caught.
    if (t > recovery && t <= impact) kovarna_hurt_players(game, boss.cells);
    // Takes 0 as well as 1 as the end, so the subtraction below never wraps.
    if (t < 2) {
        move_ends(game, boss, def, difficulty, false);
    } else {
        boss.phase.ticks = static_cast<uint16_t>(t - 1);
    }
}

void core_opens(GameState& game, BossState& boss, const BossDef& def) {
    uint16_t window = KOVARNA_CORE_FALLBACK;
    if (const file::MoveDef* m = current_module_move(boss, def)) {
        if (const auto* core = std::get_if<file::Nucleo>(m)) window = core->duracao;
    }
    // The length goes in twice: one copy counts down and the other stays as the total, from which
    // core_step works out how long the core has been open.
    boss.phase = BossPhase{Core, window, window};
    game.events.push_back(GameEvent::unit(EventKind::BossExposed));
    push_kovarna_cue(game, KovarnaCue::CoreOpens, kovarna_cue_cell(boss));
}

// Whether every picked cell keeps a way off that is not itself picked.
bool keeps_ways_off(const GameState& game, const BossState& boss, std::span<const CellXY> picked) {
    // The whole set is tested and not just the newest cell, because a new pick can take away the
    // last way off of an earlier one.
    return std::ranges::all_of(picked, [&](CellXY c) {
        return std::ranges::any_of(FOUR_WAYS, [&](CellXY d) {
            const CellXY n{c.x + d.x, c.y + d.y};
            if (!game.in_grid(n.x, n.y)) return false;
            const uint8_t k = game.cell_at(n.x, n.y).kind();
            if (k != CELL_FLOOR && k != CELL_ITEM && k != CELL_GOLD) return false;
            return !kovarna_cell_blocked(game, boss, n.x, n.y) && !has_cell(picked, n);
        });
    });
}

// Picks the tentacles' cells in three stages: gather the free floor cells, order them at random,
// then take them greedily under the rule of keeps_ways_off. A form without such a move has no
// tentacles. When no attempt passes kovarna_plan_move, the core stays open without them and
// boss.cells and aux_e are left alone.
void plan_core_tentacles(GameState& game, BossState& boss, const BossDef& def) {
    const file::Tentaculos* move = form_move<file::Tentaculos>(boss, def);
    if (!move) return;
    std::vector<CellXY> candidates;
    // The outermost ring of the grid is never a candidate.
    for (int32_t row = 1; row <= game.height - 2; ++row) {
        for (int32_t col = 1; col <= game.width - 2; ++col) {
            if (game.cell_at(col, row).kind() != CELL_FLOOR) continue;
            if (kovarna_cell_blocked(game, boss, col, row)) continue;
            if (entity_at_cell(game, col, row)) continue;
            if (col >= CORE_FRONT_FIRST_COL && col <= CORE_FRONT_LAST_COL &&
                row >= CORE_FRONT_FIRST_ROW && row <= CORE_FRONT_LAST_ROW) {
                continue;
            }
            candidates.push_back({col, row});
        }
    }
    const std::vector<CellXY> targets = vulnerable_player_cells(game);
    for (int attempt = 0; attempt < KOVARNA_PLAN_ATTEMPTS; ++attempt) {
        // Draws from the game's own generator, so the number of attempts made changes the random
        // numbers that follow.
        shuffle(game.rng, std::span<CellXY>(candidates));
        if (attempt < KOVARNA_AIMED_ATTEMPTS) {
            // The early attempts put the cells under vulnerable players first, and the stable
            // partition keeps the shuffled order within both groups. Later attempts drop the aim,
            // which gives a plan that was refused because of the players' cells another chance.
            std::ranges::stable_partition(candidates,
                                          [&](CellXY c) { return has_cell(targets, c); });
        }
        std::vector<CellXY> picked;
        for (const CellXY c : candidates) {
            // Refused cells don't count towards the limit, so the loop goes on through the
            // candidates and may still end with fewer cells than the move asks for.
            if (picked.size() >= move->celulas) break;
            picked.push_back(c);
            if (!keeps_ways_off(game, boss, picked)) picked.pop_back();
        }
        if (!picked.empty() && kovarna_plan_move(game, boss, picked, move->aviso)) {
            boss.cells = std::move(picked);
            // Warning and harm share this one counter, and a value above 0 is what tells core_step
            // that tentacles are under way.
            boss.aux_e = static_cast<uint16_t>(move->aviso + KOVARNA_DAMAGE_TICKS);
            game.events.push_back(GameEvent::unit(EventKind::BossWarning));
            return;
        }
    }
}

// Two clocks run side by side here: phase.ticks for the open core and aux_e for the tentacles.
// With a warning of 30 and 8 damage ticks aux_e starts at 38; the cue sounds on the tick it drops
// to 8, players are hurt on the next eight ticks, and the cells are cleared at 0.
void core_step(GameState& game, BossState& boss, const BossDef& def) {
    if (boss.aux_e > 0) {
        const uint16_t before = boss.aux_e;
        boss.aux_e = static_cast<uint16_t>(before - 1);
        if (boss.aux_e == KOVARNA_DAMAGE_TICKS) {
            push_impact_cues(game, Tentacle, boss.cells);
        }
        if (before <= KOVARNA_DAMAGE_TICKS) kovarna_hurt_players(game, boss.cells);
        if (boss.aux_e == 0) boss.cells.clear();
    }
    if (const file::Nucleo* core = form_move<file::Nucleo>(boss, def)) {
        // With a window of 210 and golpe_em at 60, the tentacles are planned when 150 ticks are
        // left. Zero means no tentacles, and a value as long as the window is never reached. This
        // comes after the countdown above, so a new plan starts counting on the next tick.
        const int32_t elapsed = std::max(0, int32_t{boss.phase.total} - boss.phase.ticks);
        if (core->golpe_em != 0 && elapsed == core->golpe_em) plan_core_tentacles(game, boss, def);
    }
    if (boss.phase.ticks > 1) {
        --boss.phase.ticks;
        return;
    }
    // Tentacles still pending go with the core. Left in place, their cells and counter would
    // outlast the phase that steps them.
    boss.cells.clear();
    boss.aux_e = 0;
    push_kovarna_cue(game, KovarnaCue::CoreCloses, kovarna_cue_cell(boss));
    boss.aux_c = 0;
    start_module_swap(game, boss, def, next_module(game, boss));
}

// Gives an index and not a pointer because arm_step needs the position to erase the tip.
std::optional<size_t> first_arm_tip(const BossState& boss) {
    for (size_t i = 0; i < boss.pieces.size(); ++i) {
        if (piece_is(boss.pieces[i], KovarnaPieceKind::ArmTip)) return i;
    }
    return std::nullopt;
}

void remove_arm_tips(BossState& boss) {
    std::erase_if(boss.pieces,
                  [](const BossPiece& p) { return piece_is(p, KovarnaPieceKind::ArmTip); });
}

// The arm waits out aux_b with its tip at rest, sounds its cue on the tick the delay reaches 0,
// and moves from the next tick on. The phase counter runs all the while, so the move lasts its
// full length even if the tip has already gone.
void arm_step(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    int32_t speed = KOVARNA_ARM_SPEED_FALLBACK;
    if (const file::MoveDef* m = current_module_move(boss, def)) {
        if (const auto* arm = std::get_if<file::Braco>(m)) speed = arm->velocidade;
    }
    if (boss.aux_b > 0) {
        --boss.aux_b;
        if (boss.aux_b == 0) {
            if (const std::optional<size_t> i = first_arm_tip(boss)) {
                const BossPiece& tip = boss.pieces[*i];
                push_kovarna_cue(game, KovarnaCue::ArmSweeps, {cell_of(tip.a), cell_of(tip.b)});
            }
        }
    } else if (const std::optional<size_t> i = first_arm_tip(boss)) {
        BossPiece& tip = boss.pieces[*i];
        // A tip piece keeps its position in units, not cells, in a and b, and its direction in the
        // two low bits of c. At speed 28 heading right, a goes from 100 to 128 in one tick and b
        // stays.
        const auto dir = static_cast<Direction>(tip.c & 3);
        tip.a += speed * dir_dx(dir);
        tip.b += speed * dir_dy(dir);
        const int32_t tx = tip.a;
        const int32_t ty = tip.b;
        for (size_t p = 0; p < game.players.size(); ++p) {
            const PlayerState& pl = game.players[p];
            if (!pl.standing() || !boss_touchable(pl)) continue;
            // Measured in units from the tip, not by cell, so a player is struck while straddling
            // two cells; one exactly a cell away on either axis is spared.
            if (std::abs(pl.x - tx) <= ARM_REACH_UNITS && std::abs(pl.y - ty) <= ARM_REACH_UNITS) {
                strike_player(game, p);
            }
        }
        const bool gone = tx < -ARM_GONE_UNITS || ty < -ARM_GONE_UNITS ||
                          tx > game.width * CELL_UNITS + ARM_GONE_UNITS ||
                          ty > game.height * CELL_UNITS + ARM_GONE_UNITS;
        // The tip leaves past the edge or when the phase enters its tail, whichever comes first,
        // so the last ticks of the move pass without an arm.
        if (gone || boss.phase.ticks < KOVARNA_ARM_TAIL) {
            // `tip` refers into this vector and must not be used after the erase.
            boss.pieces.erase(boss.pieces.begin() + static_cast<std::ptrdiff_t>(*i));
            boss.cells.clear();
        }
    }
    if (boss.phase.ticks >= 2) {
        --boss.phase.ticks;
        return;
    }
    remove_arm_tips(boss);
    move_ends(game, boss, def, difficulty, false);
}

// The hall has been without a module since kovarna_on_damaged began the molt; this brings in one
// of the new form.
void molt_ends(GameState& game, BossState& boss, const BossDef& def) {
    boss.aux_c = 0;
    start_module_swap(game, boss, def, next_module(game, boss));
}

// Counts every resting hand down and lifts those that reach 0. It runs before the phase step, so a
// hand set down by this tick's grab loses its first tick on the next one: a rest of 90 ends 90
// ticks after the impact.
void hands_step(GameState& game, BossState& boss) {
    std::vector<CellXY> lifted;
    for (BossPiece& p : boss.pieces) {
        if (!piece_is(p, KovarnaPieceKind::Hand)) continue;
        p.c = p.c > 0 ? static_cast<uint8_t>(p.c - 1) : 0;
        if (p.c == 0) lifted.push_back({p.a, p.b});
    }
    std::erase_if(boss.pieces, [](const BossPiece& p) {
        return piece_is(p, KovarnaPieceKind::Hand) && p.c == 0;
    });
    for (const CellXY c : lifted) push_kovarna_cue(game, KovarnaCue::HandLifts, c);
}

// Remembers by id the sticks that have been of a kind ordered before AtRest. The record outlives a
// later change of kind, which is how kovarna_special_blast_at can still recognise the stick when
// it explodes.
void track_charges(const GameState& game, BossState& boss) {
    if (installed_trick(boss) != ArenaIndex::Termal) return;
    const auto tracked = [&](int32_t id) {
        return std::ranges::any_of(boss.pieces, [&](const BossPiece& p) {
            return piece_is(p, KovarnaPieceKind::TrackedCharge) && p.a == id;
        });
    };
    for (const Dynamite& d : game.dynamite) {
        // Compares the enum's numeric order, so adding or moving a DynamiteKind around AtRest
        // changes which sticks are tracked.
        if (static_cast<uint8_t>(d.kind) < static_cast<uint8_t>(DynamiteKind::AtRest) &&
            !tracked(d.id)) {
            boss.pieces.push_back(boss_piece_of({d.id, 0, 0, KovarnaPieceKind::TrackedCharge}));
        }
    }
    // A record goes once no stick has its id, which keeps the list from growing during the module.
    std::erase_if(boss.pieces, [&](const BossPiece& p) {
        return piece_is(p, KovarnaPieceKind::TrackedCharge) &&
               std::ranges::none_of(game.dynamite, [&](const Dynamite& d) { return d.id == p.a; });
    });
}

// Holds no data: the whole fight lives in BossState and GameState, and each method hands over to a
// free function. That is why the methods are const and one instance can be shared.
class MaeKovarna final : public BossBehaviour {
  public:
    BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                          uint8_t difficulty) const override {
        return kovarna_begin_fight(game, boss, def, difficulty);
    }
    void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                   uint8_t difficulty) const override {
        kovarna_tick(game, boss, def, difficulty);
    }
    void intro_tick(GameState& game, BossState& boss, const BossDef&,
                    uint16_t ticks_left) const override {
        kovarna_intro_tick(game, boss, ticks_left);
    }
    bool weak_spot_at(const BossState& boss, const BossDef&, int32_t col,
                      int32_t row) const override {
        return kovarna_weak_spot_at(boss, col, row);
    }
    bool hit_test(const BossState& boss, const BossDef&, int32_t col, int32_t row,
                  HitKind kind) const override {
        return kovarna_hit_test(boss, col, row, kind);
    }
    std::optional<CellXY> blast_hit_cell(const BossState& boss,
                                         std::span<const CellXY> cells) const override {
        return kovarna_blast_hit_cell(boss, cells);
    }
    void on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t) const override {
        kovarna_on_damaged(game, boss, def);
    }
    void on_defeated(GameState& game, BossState& boss) const override {
        kovarna_on_defeated(game, boss);
    }
    bool special_blast_at(const GameState& game, const BossState& boss,
                          const Dynamite& exploding) const override {
        return kovarna_special_blast_at(game, boss, exploding);
    }
    bool covers_cell(const BossState& boss, int32_t col, int32_t row) const override {
        return kovarna_covers_cell(boss, col, row);
    }
    bool intercepts_hit(GameState& game, BossState& boss, int32_t col, int32_t row) const override {
        return kovarna_intercepts_hit(game, boss, col, row);
    }
    std::optional<WarningCells> warning_cells(const GameState&,
                                              const BossState& boss) const override {
        return kovarna_warning_cells(boss);
    }
    void add_danger_cells(const GameState&, const BossState& boss,
                          std::vector<DangerWindow>& out) const override {
        kovarna_add_danger_cells(boss, out);
    }
    BotAdvice bot_hint(const GameState& game, const BossState& boss, const BossDef& def,
                       uint8_t player) const override {
        return kovarna_bot_hint(game, boss, def, player);
    }
    std::optional<SpawnCycle> boss_spawn_cycle(const BossState& boss,
                                               const BossDef&) const override {
        return kovarna_spawn_cycle(boss);
    }
};

}  // namespace

const BossBehaviour& mae_kovarna_behaviour() {
    static const MaeKovarna mother;
    return mother;
}

void kovarna_intro_tick(GameState& game, BossState& boss, uint16_t ticks_left) {
    // Tests for equality, so the cue sounds once as the intro counts down, and not at all if the
    // intro starts with fewer ticks than this.
    if (ticks_left == KOVARNA_INTRO_CUE_TICKS) {
        push_kovarna_cue(game, KovarnaCue::Intro, kovarna_cue_cell(boss));
    }
}

BossPhase kovarna_begin_fight(GameState& game, BossState& boss, const BossDef& def, uint8_t) {
    boss.cycle = 0;
    boss.aux_a = boss.aux_b = boss.aux_c = boss.aux_d = boss.aux_e = boss.aux_f = 0;
    boss.heading = Direction::Down;
    // The first module of the pair may be NO_TRICK, in which case the fight opens with the second.
    const auto [first, second] = module_pair(module_route(game), boss.stage);
    start_module_swap(game, boss, def, first != NO_TRICK ? first : second);
    // Returns the phase as start_module_swap left it.
    return boss.phase;
}

void kovarna_hurt_players(GameState& game, std::span<const CellXY> cells) {
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.standing() || !boss_touchable(p)) continue;
        if (has_cell(cells, {cell_of(p.x), cell_of(p.y)})) strike_player(game, i);
    }
}

// Hands, tracked charges and fixtures are brought up to date before the phase moves, so attacks
// and blasts work on this tick's state. The tag is read once: a phase begun during this tick gets
// its first step on the next.
void kovarna_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty) {
    boss.aux_d = saturating_inc(boss.aux_d);
    hands_step(game, boss);
    track_charges(game, boss);
    place_fixtures(game, boss);
    const BossPhaseTag tag = boss.phase.tag;
    // True on the phase's last tick. A length of 3 gives false, false, true, so the phase takes
    // exactly three ticks, and 0 ends at once instead of wrapping. The counter is left at its last
    // value, since each caller then starts something new.
    const auto count_down = [&]() {
        if (boss.phase.ticks > 1) {
            --boss.phase.ticks;
            return false;
        }
        return true;
    };
    if (kovarna_attack_phase(tag)) {
        attack_step(game, boss, def, difficulty);
    } else if (tag == Core) {
        core_step(game, boss, def);
    } else if (tag == Arm) {
        arm_step(game, boss, def, difficulty);
    } else if (tag == Shift) {
        if (count_down()) finish_module_swap(game, boss, def, difficulty);
    } else if (tag == Crack) {
        if (count_down()) core_opens(game, boss, def);
    } else if (tag == Molt) {
        if (count_down()) molt_ends(game, boss, def);
    } else if (tag == Carts) {
        // The cells are kept, unlike after the other moves.
        if (count_down()) move_ends(game, boss, def, difficulty, true);
    } else if (tag == Pause) {
        if (count_down()) kovarna_pause_ends(game, boss, def, difficulty);
    } else {
        // Any tag not handled above becomes a pause of one tick, so the next tick goes through
        // kovarna_pause_ends and the fight can't stall in a phase nobody steps.
        boss.phase = BossPhase{Pause, 1, 1};
    }
}

}  // namespace dunavrel_core
