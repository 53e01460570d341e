// Scripted boss pilots: what a player sees as dangerous, walking to a cell, and recording the
// pilot's inputs into a tape.
#include "core/tests/support/boss_pilots/pilot.hpp"
#include "core/src/state/units.hpp"

#include <cstdlib>
#include <deque>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tape_replay.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core::testing {

namespace {

// How far off its cell's centre a player may stand and count as centred, in units.
constexpr int32_t CENTRED = 24;

}  // namespace

// A slot with no player throws, because of `at`.
CellXY pilot_cell(const GameState& game, size_t slot) {
    const PlayerState& p = game.players.at(slot);
    return {cell_of(p.x), cell_of(p.y)};
}

// Gathers the dangers into one flag per cell, without saying which danger set it. `body_reach`
// widens only the boss's body by a cell each way; enemies are widened in any case.
DangerGrid seen_danger(const GameState& game, bool body_reach) {
    DangerGrid d{game.width, std::vector<uint8_t>(game.cells.size(), 0)};
    if (const auto warned = boss_warning_cells(game)) {
        for (const CellXY c : warned->cells) d.mark(game, c);
    }
    // Flames and flags share the same cell index, so the flag is set directly rather than through
    // coordinates.
    for (size_t i = 0; i < game.flames.size(); ++i) {
        if (game.flames[i].burn > 0) d.flags[i] = 1;
    }
    // Every stick counts with its whole blast, however long its fuse still is and whoever laid it.
    // This is what drives a pilot off its own stick as soon as it is down.
    for (const Dynamite& s : game.dynamite) {
        const BlastCells blast =
            blast_cells(game, cell_of(s.x), cell_of(s.y), s.power, s.pierce != 0);
        for (const CellXY c : blast.cells) d.mark(game, c);
    }
    if (const auto* level = std::get_if<LevelState>(&game.mode_state)) {
        for (const Enemy& e : level->enemies) {
            const CellXY at{cell_of(e.x), cell_of(e.y)};
            d.mark(game, at);
            for (const Direction dir : DIRECTIONS) {
                d.mark(game, {at.x + dir_dx(dir), at.y + dir_dy(dir)});
            }
        }
    }
    if (const auto boss = level_boss(game); boss && !boss->dying()) {
        for (const CellXY c : boss_body_cells(*boss->record)) {
            d.mark(game, c);
            if (!body_reach) continue;
            for (const Direction dir : DIRECTIONS)
                d.mark(game, {c.x + dir_dx(dir), c.y + dir_dy(dir)});
        }
    }
    return d;
}

// `found` with `reached` means standing centred on an accepted cell; `found` alone means `input`
// is the next key to press; neither means there is no way. `steps` counts cells and stays 0 when
// the current cell is accepted.
Walk walk_to(const GameState& game, size_t slot, const std::function<bool(CellXY)>& goal,
             const DangerGrid& avoid) {
    const PlayerState& p = game.players.at(slot);
    const CellXY at = pilot_cell(game, slot);
    Walk w;
    const int32_t dx = cell_centre(at.x) - p.x;
    const int32_t dy = cell_centre(at.y) - p.y;
    // The current cell is tried before anything else and without asking `avoid`, so a goal
    // underfoot is accepted even in danger.
    if (goal(at)) {
        w.found = true;
        // Sideways is corrected before up and down. An offset of 30 units to the right presses
        // right, while one of exactly 24 already counts as centred.
        if (std::abs(dx) > CENTRED) {
            w.input = dx > 0 ? INPUT_RIGHT : INPUT_LEFT;
        } else if (std::abs(dy) > CENTRED) {
            w.input = dy > 0 ? INPUT_DOWN : INPUT_UP;
        } else {
            w.reached = true;
        }
        return w;
    }
    // Breadth first; the first step of the path to the nearest accepted cell.
    std::vector<int32_t> from(game.cells.size(), -1);
    std::vector<uint32_t> depth(game.cells.size(), 0);
    std::deque<CellXY> queue{at};
    const auto index = [&](CellXY c) { return cell_index(c.x, c.y, game.width); };
    // The start is its own parent. That marks it as visited, as any entry of 0 or more does, and
    // lets the walk back recognise it.
    from[index(at)] = static_cast<int32_t>(index(at));
    std::optional<CellXY> found;
    while (!queue.empty() && !found) {
        const CellXY c = queue.front();
        queue.pop_front();
        for (const Direction d : DIRECTIONS) {
            const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
            if (!game.in_grid(n.x, n.y) || from[index(n)] >= 0) continue;
            if (!player_can_enter(game, slot, n.x, n.y)) continue;
            const bool accepted = goal(n);
            // An avoided cell may end the path but not lie along it. Callers that want no danger
            // at the goal must refuse it in `goal` themselves.
            if (!accepted && avoid.at(game, n)) continue;
            from[index(n)] = static_cast<int32_t>(index(c));
            depth[index(n)] = depth[index(c)] + 1;
            if (accepted) {
                found = n;
                break;
            }
            queue.push_back(n);
        }
    }
    if (!found) return w;
    w.found = true;
    w.steps = depth[index(*found)];
    // Follows the parents back until the cell whose parent is the start. For a path S, A, B, G it
    // goes from G to B to A and stops, and A is the next cell. The goal is never the start here,
    // as that case returned earlier.
    size_t i = index(*found);
    while (static_cast<size_t>(from[i]) != index(at)) i = static_cast<size_t>(from[i]);
    const CellXY next = cell_at_index(i, game.width);
    // Line up with the cell's centre across the way first, so the turn is not blocked.
    if (next.x != at.x) {
        // The tolerance on the way is half of that at the goal. With an offset of 20 down, a pilot
        // at its goal counts as centred, but one about to walk right presses down first.
        const bool off_line = std::abs(dy) > CENTRED / 2;
        w.input = off_line ? (dy > 0 ? INPUT_DOWN : INPUT_UP)
                           : (next.x > at.x ? INPUT_RIGHT : INPUT_LEFT);
    } else {
        const bool off_line = std::abs(dx) > CENTRED / 2;
        w.input = off_line ? (dx > 0 ? INPUT_RIGHT : INPUT_LEFT)
                           : (next.y > at.y ? INPUT_DOWN : INPUT_UP);
    }
    return w;
}

uint8_t input_towards(Direction d) {
    switch (d) {
        case Direction::Up:
            return INPUT_UP;
        case Direction::Down:
            return INPUT_DOWN;
        case Direction::Left:
            return INPUT_LEFT;
        case Direction::Right:
            return INPUT_RIGHT;
        default:
            return 0;
    }
}

// Only burning cells block the way out. The pilot usually stands inside the danger already, and
// avoiding the whole of `danger` could shut it in among warned cells. With no way to a cell free
// of danger it presses nothing.
uint8_t take_cover(const GameState& game, const DangerGrid& danger) {
    DangerGrid fire{game.width, std::vector<uint8_t>(game.cells.size(), 0)};
    for (size_t i = 0; i < game.flames.size(); ++i) fire.flags[i] = game.flames[i].burn > 0;
    const Walk w = walk_to(game, 0, [&](CellXY c) { return !danger.at(game, c); }, fire);
    return w.found ? w.input : 0;
}

// Owner 0 is the pilot's seat. A stick counts whether it rests or moves, so brains that ask this
// hold back their next one until it is gone.
bool own_stick_lying(const GameState& game) {
    return std::ranges::any_of(game.dynamite, [](const Dynamite& d) { return d.owner == 0; });
}

// Takes the tape by value and starts the game from it before adding inputs. Throws when that game
// cannot be started.
PilotRun fly_pilot(Tape tape, const PilotBrain& brain, uint32_t max_steps) {
    std::optional<GameState> started = tape_game(program_campaign(), tape);
    if (!started) throw std::runtime_error("no game for " + tape.fase);
    PilotRun run;
    GameState g = std::move(*started);
    uint8_t last = 0;
    const auto over = [&] { return g.phase.tag == MatchPhaseTag::MatchOver; };
    for (uint32_t s = 0; s < max_steps && !over(); ++s) {
        // The brain is not asked during the countdown, but the zero is recorded all the same: the
        // tape needs one input for each step, or a replay would fall out of time with this flight.
        const uint8_t input = g.phase.tag == MatchPhaseTag::Countdown ? 0 : brain(g);
        push_tape_input(tape, {input, 0, 0, 0});
        g.players[0].input = input;
        last = input;
        step_match(g);
        run.events.insert(run.events.end(), g.events.begin(), g.events.end());
        g.events.clear();
    }
    // Reached with steps to play only if the match is still going. These steps hold the last input
    // without recording it, as replay_tape_fight does after a tape's end, so both can come to the
    // same finish.
    for (uint32_t s = 0; s < TAPE_REPLAY_TAIL_STEPS && !over(); ++s) {
        g.players[0].input = last;
        step_match(g);
        run.events.insert(run.events.end(), g.events.begin(), g.events.end());
        g.events.clear();
    }
    run.tape = std::move(tape);
    run.end = std::move(g);
    return run;
}

Tape boss_pilot_tape(std::string_view level, uint64_t seed) {
    const CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 1);
    return new_attempt(*program_campaign(), level, run, 1, 0, seed);
}

std::optional<PilotFoe> pilot_foe(const GameState& game) {
    return pilot_foe(game, FoeFrom::Fight);
}

// The list is checked for being empty before the first player is read. A fallen pilot or a dying
// boss gives none, which the brains answer with no input. FoeFrom::Fight also requires the boss to
// be active; FoeFrom::Intro skips that test.
std::optional<PilotFoe> pilot_foe(const GameState& game, FoeFrom from) {
    if (game.players.empty() || !game.players[0].standing()) return std::nullopt;
    const std::optional<LevelBoss> boss = level_boss(game);
    if (!boss || boss->dying()) return std::nullopt;
    if (from == FoeFrom::Fight && !boss->active()) return std::nullopt;
    return PilotFoe{boss->record, boss->def()};
}

// Read in binary so that line ends stay as they are in the file for the comparison of texts. A
// file that does not open gives an empty string rather than an error.
std::string boss_tape_text(const std::string& name) {
    std::ifstream in(std::string(DUNAVREL_CORE_DATA_DIR) + "/bosses/" + name + ".tape",
                     std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace dunavrel_core::testing
