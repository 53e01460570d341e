// What the mother shows of its moves, what the bots must keep off, and where and when a bot
// drops its stick so that the installed module carries the blast to the open core.
#include <algorithm>
#include <variant>

#include "core/src/campaign/chefes/mae_kovarna/bomb_spots.hpp"
#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "core/src/campaign/chefes/mae_kovarna/module_moves.hpp"
#include "core/src/campaign/chefes/mae_kovarna/modules.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/campaign/chefes/mae_kovarna/timings.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

namespace {

using namespace kovarna_phase;
namespace spots = kovarna_spots;
namespace timing = kovarna_timings;

// Turns the boss's phase timers into three kinds of answers: cells to warn of, danger windows for
// the bots, and advice to one bot on where to go and when to drop its stick. The advice first
// finds which module is installed or coming, picks a pair of waiting and bomb cells for it, then
// asks whether a stick dropped now, or after the walk, would blast while the core is open. For all
// modules but Ramal that rests on the core forecast, which adds up what is left of the visit;
// Ramal goes by its phase timers. The functions change no game state, so they can be asked again
// each tick.
constexpr uint16_t WARNING_LEAST_TOTAL = 60;
constexpr int32_t ATTACK_DANGER_TICKS = 16;
constexpr int32_t SWAP_DANGER_TICKS = 4;
constexpr int32_t LATE_DANGER_TICKS = 2;
// The side columns split at this column.
constexpr int32_t MIDDLE_COLUMN = 8;

// Attack phases count down, so this is the value of ticks at which the blow lands: the damage
// ticks and the recovery are still to run.
uint16_t impact_tick(BossPhaseTag tag) {
    return static_cast<uint16_t>(kovarna_recovery(tag) + KOVARNA_DAMAGE_TICKS);
}

// Both arguments are unsigned, so a plain 5 - 8 would wrap to a huge number; here it gives 0.
uint16_t less_not_below_zero(uint32_t a, uint32_t b) {
    return static_cast<uint16_t>(a > b ? a - b : 0);
}

BotAdvice go(CellXY c) {
    return BotAdvice{ADVICE_GO, Direction::Up, c.x, c.y};
}

// A trick beyond the table falls back to entry 0. The walking costs are read with the same index,
// so both tables need the same order and length.
size_t trick_index(ArenaIndex t) {
    const auto i = static_cast<size_t>(t);
    return i < timing::BASE_DELAY.size() ? i : 0;
}

bool in_cells(const BossState& boss, CellXY c) {
    return std::ranges::find(boss.cells, c) != boss.cells.end();
}

// Free of resting hands, of the warned cells and of sticks.
bool spot_clear(const GameState& game, const BossState& boss, CellXY c) {
    return !kovarna_hand_covers(boss, c.x, c.y) && !in_cells(boss, c) &&
           !entity_at_cell(game, c.x, c.y);
}

uint8_t game_difficulty(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    // Outside a level there is no difficulty to read, and 1 stands in.
    return level ? level->difficulty : 1;
}

// What the forecast expects a move of the visit to last.
uint32_t move_estimate(const GameState& game, const file::MoveDef& m) {
    // The branches are chosen by type at compile time. A move kind with no branch of its own
    // counts 0 ticks, so a new one that takes time needs a branch here or the core is expected too
    // early.
    return std::visit(
        [&](const auto& k) -> uint32_t {
            using K = std::decay_t<decltype(k)>;
            if constexpr (std::is_same_v<K, file::Chuva> || std::is_same_v<K, file::Agarrao> ||
                          std::is_same_v<K, file::Onda> || std::is_same_v<K, file::Jatos>) {
                return k.aviso + timing::RAIN_GRAB_WAVE_JET;
            } else if constexpr (std::is_same_v<K, file::Cristais> ||
                                 std::is_same_v<K, file::Mordida>) {
                return k.aviso + timing::SHARDS_BITE;
            } else if constexpr (std::is_same_v<K, file::BarrisCaem> ||
                                 std::is_same_v<K, file::Tiros>) {
                return k.aviso + timing::KEGS_SHOTS;
            } else if constexpr (std::is_same_v<K, file::Tentaculos>) {
                return k.aviso + timing::TENTACLES;
            } else if constexpr (std::is_same_v<K, file::Braco>) {
                return k.aviso + timing::ARM;
            } else if constexpr (std::is_same_v<K, file::Pausa>) {
                return kovarna_pause_ticks(game_difficulty(game), k.duracao);
            } else {
                return 0;
            }
        },
        m);
}

// The moves of the visit still ahead of the current entry.
std::vector<const file::MoveDef*> moves_ahead(const BossState& boss, const BossDef& def) {
    std::vector<const file::MoveDef*> out;
    const std::vector<std::string> list = module_move_list(boss, def);
    // Widened before adding, so a cycle of 255 gives 256 and ends the loop instead of wrapping to
    // 0. The visit's list is walked once and does not loop round.
    for (size_t i = size_t{boss.cycle} + 1; i < list.size(); ++i) {
        const auto it = def.moves.find(list[i]);
        // Names with no move are skipped. The pointers refer to def.moves and not to the local
        // list, so they hold as long as the definition does.
        if (it != def.moves.end()) out.push_back(&it->second);
    }
    return out;
}

// The blast must keep the margin from both ends. With open 100, lasts 90 and a margin of 10, say,
// it may fall from 110 to 180. Both tests add rather than subtract, since the unsigned values
// could wrap; a window shorter than two margins accepts nothing.
bool lands_in_window(uint32_t blast, const CoreForecast& f) {
    return blast >= f.open + timing::WINDOW_MARGIN &&
           f.open + f.lasts >= blast + timing::WINDOW_MARGIN;
}

// Null when no kick starts from that cell. The pointer leads into the fixed table, so it stays
// valid.
const spots::Kick* kick_from(CellXY stick) {
    const auto k = std::ranges::find(spots::KICKS, stick, &spots::Kick::stick);
    return k != spots::KICKS.end() ? &*k : nullptr;
}

bool cage_ready(const GameState& game, const spots::Kick& kick) {
    const CagesState* cages = trick_slot<CagesState>(game);
    if (!cages) return false;
    const auto lift = std::ranges::find_if(cages->lifts, [&](const CageLift& l) {
        // A lift joins two cages, and the kick may use either end.
        return l.ends[0] == kick.cage || l.ends[1] == kick.cage;
    });
    if (lift == cages->lifts.end()) return false;
    if (lift->state != CageLoad::Idle || lift->cooldown != 0) return false;
    // The two tests differ in what they accept beyond 0: the first takes nothing else, the second
    // refuses just 1.
    return kick.flag_zero ? lift->broken == 0 : lift->broken != 1;
}

bool resting(const Dynamite& d) {
    return d.kind == DynamiteKind::AtRest || d.kind == DynamiteKind::OnBelt;
}

bool on_cell(const Dynamite& d, CellXY c) {
    return cell_of(d.x) == c.x && cell_of(d.y) == c.y;
}

// Guides a bot whose stick is already down. It looks for that stick on one of the kick cells,
// sends the bot to the cell it kicks from, and once there has it step in the kick's direction.
// With no resting stick on a kick cell, or too little fuse left, the bot goes to the side.
BotAdvice cages_kick(const GameState& game, const PlayerState& me, CellXY at, CellXY side) {
    // Barrels are in the same list as the sticks, so owner alone is not enough.
    const auto mine = [&](const Dynamite& d) { return d.owner == me.slot && d.barrel == 0; };
    for (const spots::Kick& k : spots::KICKS) {
        const auto first = std::ranges::find_if(
            game.dynamite, [&](const Dynamite& d) { return mine(d) && on_cell(d, k.stick); });
        if (first == game.dynamite.end()) continue;
        const bool rests = std::ranges::any_of(game.dynamite, [&](const Dynamite& d) {
            return mine(d) && on_cell(d, k.stick) && resting(d);
        });
        // A stick that is still moving cannot be lined up for a kick, so the search goes on to the
        // other kick cells.
        if (!rests) continue;
        // Checked before the bot is sent to the stick, so it does not walk up to one that is about
        // to go off.
        if (first->fuse <= timing::KICK_LAST_FUSE) return go(side);
        if (at == k.from) return BotAdvice{ADVICE_STEP, k.dir, k.from.x, k.from.y};
        return go(k.from);
    }
    return go(side);
}

std::optional<BombSpot> termal_spot(const GameState& game, const BossState& boss, CellXY at) {
    const auto pair_of = [](int32_t col) {
        return BombSpot{{col, spots::TERMAL_WAIT_ROW}, {col, spots::TERMAL_BOMB_ROW}};
    };
    const auto row10 = [](int32_t col) { return CellXY{col, spots::TERMAL_BOMB_ROW}; };
    // A bot already on one of the three bomb cells keeps it while it is clear, even with a geyser
    // due; this stops it from changing cells back and forth.
    if (at.y == spots::TERMAL_BOMB_ROW && at.x >= 6 && at.x <= 8 && spot_clear(game, boss, at)) {
        return pair_of(at.x);
    }
    // The nearest of `cols` that `ok` accepts, ties to the earlier.
    const auto nearest = [&](std::initializer_list<int32_t> cols,
                             const auto& ok) -> std::optional<BombSpot> {
        std::optional<int32_t> best;
        for (const int32_t c : cols) {
            if (!ok(c)) continue;
            // Strictly nearer is needed to replace the best. From column 7, columns 6 and 8 are
            // equally far and 6 wins, being listed first.
            if (!best || manhattan(row10(c), at) < manhattan(row10(*best), at)) best = c;
        }
        if (!best) return std::nullopt;
        return pair_of(*best);
    };
    const auto free = [&](int32_t c) { return bot_row10_cell_free(boss, game, c); };
    if (free(7)) return nearest({7, 6, 8}, free);
    if (free(6)) return nearest({6, 8}, free);
    if (free(8)) return pair_of(8);
    // Last resort when a geyser or something else rules out all three: the geyser is ignored and a
    // clear cell is enough.
    return nearest({7, 6, 8}, [&](int32_t c) { return spot_clear(game, boss, row10(c)); });
}

}  // namespace

std::optional<WarningCells> kovarna_warning_cells(const BossState& boss) {
    const BossPhase& ph = boss.phase;
    if (kovarna_attack_phase(ph.tag)) {
        // Once just the recovery is left the blow is over and there is nothing more to warn of.
        if (boss.cells.empty() || ph.ticks <= kovarna_recovery(ph.tag)) return std::nullopt;
        const uint16_t i = impact_tick(ph.tag);
        // Time and total are both measured to the impact, so the warning reaches 0 as the blow
        // lands and stays there through the damage ticks.
        return WarningCells{boss.cells, less_not_below_zero(ph.ticks, i),
                            less_not_below_zero(ph.total, i)};
    }
    if (ph.tag == Shift) {
        if (boss.cells.empty()) return std::nullopt;
        return WarningCells{boss.cells, ph.ticks, ph.total};
    }
    if (ph.tag == Core) {
        // In the open core aux_e is the countdown of a strike, and 0 means none is under way.
        if (boss.aux_e == 0) return std::nullopt;
        const uint16_t r = less_not_below_zero(boss.aux_e, KOVARNA_DAMAGE_TICKS);
        // No total is stored for this countdown, so at least 60 is used: 20 ticks left are shown
        // against 60, and 90 against 90.
        return WarningCells{boss.cells, r, std::max(r, WARNING_LEAST_TOTAL)};
    }
    if (ph.tag == Arm) {
        if (boss.cells.empty()) return std::nullopt;
        return WarningCells{boss.cells, boss.aux_b, std::max(boss.aux_b, WARNING_LEAST_TOTAL)};
    }
    return std::nullopt;
}

// Gives windows in ticks from now, each with some slack after the blow so that bots do not step
// back in too early.
void kovarna_add_danger_cells(const BossState& boss, std::vector<DangerWindow>& out) {
    const BossPhase& ph = boss.phase;
    const auto add = [&](CellXY c, int32_t first, int32_t last) {
        out.push_back(DangerWindow{c.x, c.y, first, last});
    };
    if (kovarna_attack_phase(ph.tag)) {
        if (ph.ticks <= kovarna_recovery(ph.tag)) return;
        const int32_t e = less_not_below_zero(ph.ticks, impact_tick(ph.tag));
        for (const CellXY c : boss.cells) add(c, e, e + ATTACK_DANGER_TICKS);
    } else if (ph.tag == Shift) {
        // During the swap the danger lies where the incoming module, held in aux_f, puts its
        // fixtures; boss.cells is not used here although the warning shows it.
        for (const FixtureCell& f : module_fixture_cells(static_cast<ArenaIndex>(boss.aux_f))) {
            add(f.cell, ph.ticks, ph.ticks + SWAP_DANGER_TICKS);
        }
    } else if (ph.tag == Core) {
        if (boss.aux_e == 0) return;
        const int32_t first = less_not_below_zero(boss.aux_e, KOVARNA_DAMAGE_TICKS);
        for (const CellXY c : boss.cells) add(c, first, boss.aux_e + LATE_DANGER_TICKS);
    } else if (ph.tag == Arm) {
        // The arm's cells stay dangerous from the strike until the phase ends, so the later of the
        // two countdowns sets the end.
        const int32_t last = std::max(ph.ticks, boss.aux_b) + LATE_DANGER_TICKS;
        for (const CellXY c : boss.cells) add(c, boss.aux_b, last);
    }
}

// Tells in how many ticks the core opens and for how long. Nothing comes back off a campaign
// level, without an installed module, or when the module's core move is missing or of another
// kind.
std::optional<CoreForecast> kovarna_core_forecast(const GameState& game, const BossState& boss,
                                                  const BossDef& def) {
    if (!on_campaign_level(game)) return std::nullopt;
    const ModuleDef* module = module_of(def, installed_trick(boss));
    if (!module) return std::nullopt;
    const auto it = def.moves.find(module->core_id);
    if (it == def.moves.end()) return std::nullopt;
    const auto* core = std::get_if<file::Nucleo>(&it->second);
    if (!core) return std::nullopt;
    const BossPhase& ph = boss.phase;
    uint32_t left = 0;
    // The crack leads straight to the core, so its remaining ticks are the whole wait.
    if (ph.tag == Crack) return CoreForecast{ph.ticks, core->duracao};
    // Already open, so what counts is the time left and not the full duration.
    if (ph.tag == Core) return CoreForecast{0, ph.ticks};
    if (ph.tag == Shift || ph.tag == Molt || ph.tag == Carts) return std::nullopt;
    if (kovarna_attack_phase(ph.tag) || ph.tag == Pause || ph.tag == Arm) left = ph.ticks;
    uint32_t ahead = 0;
    for (const file::MoveDef* m : moves_ahead(boss, def)) ahead += move_estimate(game, *m);
    // With 40 ticks left of an attack, moves of 100 and 120 still ahead and a core warning of 60,
    // the core opens in 320.
    return CoreForecast{left + core->aviso + ahead, core->duracao};
}

bool bot_should_place(const GameState& game, const BossState& boss, const BossDef& def,
                      ArenaIndex trick, CellXY bomb) {
    const BossPhase& ph = boss.phase;
    if (trick == ArenaIndex::Ramal) {
        if (ph.tag != Crack && ph.tag != Core) return false;
        // Measures from the start of the crack through into the core: the core's own elapsed ticks
        // get the length of the crack added, so one range of drop times covers both phases.
        uint32_t c = less_not_below_zero(ph.total, ph.ticks);
        if (ph.tag == Core) c += timing::RAMAL_CRACK_TICKS;
        return c >= timing::RAMAL_FIRST_DROP && c <= timing::RAMAL_LAST_DROP;
    }
    if (trick == ArenaIndex::Gaiolas) {
        const spots::Kick* kick = kick_from(bomb);
        // Without a lift ready to take the stick, a drop here could not be followed by its kick.
        if (!kick || !cage_ready(game, *kick)) return false;
    }
    // Holds the stick back until a grab or rain has come down; the loop below does the same for
    // those still to come in the visit.
    if ((ph.tag == Grab || ph.tag == Rain) && ph.ticks > timing::FALL_IMPACT_TICKS) return false;
    for (const file::MoveDef* m : moves_ahead(boss, def)) {
        if (std::holds_alternative<file::Chuva>(*m) || std::holds_alternative<file::Agarrao>(*m))
            return false;
    }
    const std::optional<CoreForecast> f = kovarna_core_forecast(game, boss, def);
    if (!f) return false;
    // BASE_DELAY is taken as the time from a drop now to the blast, on the same scale as the
    // forecast.
    return lands_in_window(timing::BASE_DELAY[trick_index(trick)], *f);
}

bool bot_should_walk(const GameState& game, const BossState& boss, const BossDef& def,
                     ArenaIndex trick, CellXY at, CellXY bomb) {
    const BossPhase& ph = boss.phase;
    if (trick == ArenaIndex::Ramal) {
        return ph.tag == Crack || (ph.tag == Carts && ph.ticks < timing::RAMAL_WALK_CARTS);
    }
    const std::optional<CoreForecast> f = kovarna_core_forecast(game, boss, def);
    if (!f) return false;
    const size_t t = trick_index(trick);
    const uint32_t b = timing::BASE_DELAY[t];
    const auto d = static_cast<uint32_t>(manhattan(at, bomb));
    // The first test lets the bot set out once the walk has made up for the earliness. With a
    // delay of 100, a cost of 10 per cell and the core open in 130, say, five cells give 150 and
    // pass a margin of 10, while two give 120 and wait. The closing test leaves the walk out. On
    // the bomb cell the distance is 0 and the rule equals the one for dropping.
    return b + timing::WALK_COST[t] * d >= f->open + timing::WINDOW_MARGIN &&
           f->open + f->lasts >= b + timing::WINDOW_MARGIN;
}

// Nearness is measured to the waiting cell, where the bot goes first, while clearness is asked of
// the bomb cell. Equal distances keep the earlier pair; nothing comes back if every bomb cell is
// taken.
std::optional<BombSpot> pick_bomb_spot(std::span<const BombSpot> pairs, CellXY at,
                                       const GameState& game, const BossState& boss) {
    std::optional<BombSpot> best;
    for (const BombSpot& s : pairs) {
        if (!spot_clear(game, boss, s.bomb)) continue;
        if (!best || manhattan(s.wait, at) < manhattan(best->wait, at)) best = s;
    }
    return best;
}

bool bot_row10_cell_free(const BossState& boss, const GameState& game, int32_t col) {
    const CellXY c{col, spots::TERMAL_BOMB_ROW};
    if (!spot_clear(game, boss, c)) return false;
    const std::optional<uint32_t> next = vent_countdown(game, c);
    // A cell with no vent countdown passes; one with a countdown needs more than GEYSER_NEAR ticks
    // left.
    return !next || *next > timing::GEYSER_NEAR;
}

BotAdvice kovarna_bot_hint(const GameState& game, const BossState& boss, const BossDef& def,
                           uint8_t player) {
    // One bot at a time gets advice: the first in the list that stands and is not human. When it
    // falls, the next one takes over; the others get the empty advice.
    const auto advisee = std::ranges::find_if(
        game.players, [](const PlayerState& p) { return p.standing() && !p.is_human(); });
    if (advisee == game.players.end() ||
        static_cast<size_t>(advisee - game.players.begin()) != player) {
        return BotAdvice{};
    }
    return kovarna_player_advice(game, boss, def, player);
}

BotAdvice kovarna_player_advice(const GameState& game, const BossState& boss, const BossDef& def,
                                uint8_t player) {
    if (player >= game.players.size()) return {};
    if (boss.invulnerable > 0 || boss.phase.tag == Molt || boss.phase.tag == Dying) return {};
    const PlayerState& me = game.players[player];
    // During a shift the new module is still in aux_f, so the bot can already go to the cell that
    // module needs; otherwise aux_a names the installed one.
    const uint16_t raw = boss.phase.tag == Shift ? boss.aux_f : boss.aux_a;
    // Checked before the cast, so a value past the last known trick becomes NO_TRICK and ends the
    // advice.
    const ArenaIndex t =
        raw <= static_cast<uint16_t>(ArenaIndex::Alagada) ? static_cast<ArenaIndex>(raw) : NO_TRICK;
    if (t == NO_TRICK) return {};
    const CellXY at{cell_of(me.x), cell_of(me.y)};
    const CellXY side{at.x < MIDDLE_COLUMN ? spots::LEFT_SIDE : spots::RIGHT_SIDE, spots::SIDE_ROW};
    const bool own = std::ranges::any_of(
        game.dynamite, [&](const Dynamite& d) { return d.owner == me.slot && d.barrel == 0; });
    // While its own stick is out the bot does not look for a new spot, which keeps it to one stick
    // at a time. Most modules send it to the side; the cages still need the kick.
    if (own) {
        if (t == ArenaIndex::Gaiolas) return cages_kick(game, me, at, side);
        if (t == ArenaIndex::Ramal) {
            return go(at.x < MIDDLE_COLUMN ? spots::RAMAL_LEFT_WAIT : spots::RAMAL_RIGHT_WAIT);
        }
        return go(side);
    }
    std::optional<BombSpot> pair;
    switch (t) {
        case ArenaIndex::Paiol:
            pair = pick_bomb_spot(spots::PAIOL, at, game, boss);
            break;
        case ArenaIndex::Britagem:
            pair = pick_bomb_spot(spots::BRITAGEM, at, game, boss);
            break;
        case ArenaIndex::Cristal:
            pair = pick_bomb_spot(spots::CRISTAL, at, game, boss);
            break;
        case ArenaIndex::Escorada:
            pair = pick_bomb_spot(spots::ESCORADA, at, game, boss);
            break;
        case ArenaIndex::Alagada:
            pair = pick_bomb_spot(spots::ALAGADA, at, game, boss);
            break;
        case ArenaIndex::Gaiolas:
            pair = pick_bomb_spot(spots::GAIOLAS, at, game, boss);
            break;
        case ArenaIndex::Ramal:
            // This module has a single pair, so no nearest is sought; a blocked bomb cell leaves
            // the bot without advice.
            if (spot_clear(game, boss, spots::RAMAL.bomb)) pair = spots::RAMAL;
            break;
        case ArenaIndex::Termal:
            pair = termal_spot(game, boss, at);
            break;
        default:
            break;
    }
    if (!pair) return {};
    // The new module is not in place yet, so the bot goes no further than the waiting cell.
    if (boss.phase.tag == Shift) return go(pair->wait);
    // Dropping is asked before walking: when the time has come but the bot is not on the cell, it
    // is sent there and the question is asked again on the next call.
    if (bot_should_place(game, boss, def, t, pair->bomb)) {
        if (at == pair->bomb) return BotAdvice{ADVICE_DROP, Direction::Up, at.x, at.y};
        return go(pair->bomb);
    }
    if (bot_should_walk(game, boss, def, t, at, pair->bomb)) return go(pair->bomb);
    return go(pair->wait);
}

}  // namespace dunavrel_core
