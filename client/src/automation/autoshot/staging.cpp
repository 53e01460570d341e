// The staging of a match shot: the moments read off the core's records, the fast-forward to the
// moment and the players arranged for the picture.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/src/automation/autoshot/fake/fake.hpp"
#include "client/src/automation/autoshot/inputs.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/escape_gas.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::autoshot {
namespace {

namespace core = dunavrel_core;
using core::BossPhaseTag;
using core::EnemyState;
using core::MatchPhaseTag;

// How far before its target tick the fast-forward starts looking at the moment.
constexpr std::uint32_t EARLY_TICKS = 60;

// Null whenever the mode state holds something other than a level, so callers check the result
// before using it.
const core::LevelState* level_of(const core::GameState& game) {
    return std::get_if<core::LevelState>(&game.mode_state);
}

// The id of an enemy's type in the campaign's enemy table; empty outside it.
std::string_view enemy_type(const core::GameState& game, const core::Enemy& enemy) {
    // The kind is an index into the campaign's table, so a match without a campaign, or a kind
    // past the table's end, has no name to give.
    if (!game.campaign) return {};
    const auto table = game.campaign->enemies();
    return enemy.kind < table.size() ? std::string_view{table[enemy.kind].name}
                                     : std::string_view{};
}

// Runs `test` on enemies of the named type alone, because the type comparison comes first. A match
// without a level gives false, so callers need no level check of their own.
template <class F>
bool any_enemy(const core::GameState& game, std::string_view type, F&& test) {
    const core::LevelState* level = level_of(game);
    if (level == nullptr) return false;
    return std::ranges::any_of(level->enemies, [&](const core::Enemy& e) {
        return enemy_type(game, e) == type && test(e);
    });
}

// An empty `dir` accepts a rat facing any way.
bool rat_in(const core::GameState& game, EnemyState state, std::optional<core::Direction> dir) {
    return any_enemy(game, "rato", [&](const core::Enemy& e) {
        return core::enemy_in(e.state, state) && (!dir || e.dir == *dir);
    });
}

// Ticks the boss has spent in its phase.
std::uint32_t phase_spent(const core::BossState& boss) {
    // The phase's ticks count down from its total: total 120 with 90 left means 30 spent. The
    // comparison keeps the unsigned subtraction from wrapping to a huge number when the ticks left
    // exceed the total.
    return boss.phase.total > boss.phase.ticks ? boss.phase.total - boss.phase.ticks : 0;
}

// The vents' countdowns to their next eruption; empty on an arena without vents.
std::vector<std::uint32_t> vent_countdowns(const core::GameState& game) {
    // Cells that report no countdown are skipped, so the result can be shorter than the list of
    // vents and its positions do not identify them. Callers also have to allow for an empty result
    // before taking a minimum.
    std::vector<std::uint32_t> out;
    if (!std::holds_alternative<core::VentsState>(game.map)) return out;
    for (const core::CellXY cell : core::vent_cells(core::game_map_def(game)))
        if (const auto c = core::vent_countdown(game, cell)) out.push_back(*c);
    return out;
}

bool flying(const core::Dynamite& d) {
    // Depends on the order of the enumerators: every kind up to and including `FlyRight` counts as
    // flying. A new kind placed before it would count too.
    return d.kind <= core::DynamiteKind::FlyRight || d.kind == core::DynamiteKind::Sliding;
}

// The kinds of the tricks, by their records.
bool barrel_moving(const core::GameState& game, std::uint16_t below) {
    // The bound on the fuse is exclusive. The moment itself asks for a fuse under 13, while the
    // early test passes the largest 16-bit value, which lets through everything but 65535.
    return std::ranges::any_of(game.dynamite, [&](const core::Dynamite& d) {
        return d.barrel != 0 && flying(d) && d.fuse < below;
    });
}

// False on a map without props. The moment asks for fewer than 29 fall ticks; the early test
// accepts any count short of 65535.
bool collapse_falling(const core::GameState& game, std::uint16_t below) {
    const auto* props = std::get_if<core::PropsState>(&game.map);
    return props != nullptr && std::ranges::any_of(props->hit, [&](const core::HitProp& p) {
               return p.fall_ticks < below;
           });
}

bool belts_reversed(const core::GameState& game, std::uint16_t low, std::uint16_t high) {
    const auto* belts = std::get_if<core::BeltsState>(&game.map);
    // Both ends of the lock range are included. Both callers start at 1, so belts whose lock is 0
    // do not match even while reversed; the moment stops at 39, the early test has no practical
    // upper limit.
    return belts != nullptr && belts->reversed != 0 && belts->lock >= low && belts->lock <= high;
}

// A countdown of 0 does not count as waiting. The early test allows up to 60 ticks and the moment
// up to 39, so stepping can stop while the trolley is still some way off.
bool trolley_waiting(const core::GameState& game, std::uint16_t high) {
    const auto* trolleys = std::get_if<core::TrolleysState>(&game.map);
    return trolleys != nullptr &&
           std::ranges::any_of(trolleys->trolleys, [&](const core::Trolley& t) {
               return t.countdown >= 1 && t.countdown <= high;
           });
}

bool dynamite_riding(const core::GameState& game) {
    return std::ranges::any_of(game.dynamite, [](const core::Dynamite& d) {
        return d.kind == core::DynamiteKind::OnTrolley;
    });
}

// A crystal of the grid under a flame with more than `above` ticks left to burn.
bool crystal_lit(const core::GameState& game, std::uint16_t above) {
    // Cells and flames are read by the same index, so the shorter of the two lists limits the
    // loop.
    const std::size_t n = std::min(game.cells.size(), game.flames.size());
    for (std::size_t i = 0; i < n; ++i)
        if (game.cells[i].kind() == core::CELL_CRYSTAL && game.flames[i].burn > above) return true;
    return false;
}

// The water state lists soaked dynamite by id, so each stick is looked up there. The age bound is
// exclusive: above 0 for the early test, above 20 for the moment.
bool soaked(const core::GameState& game, std::uint16_t above) {
    const auto* water = std::get_if<core::WaterState>(&game.map);
    if (water == nullptr) return false;
    return std::ranges::any_of(game.dynamite, [&](const core::Dynamite& d) {
        return d.age > above && std::ranges::find(water->soaked, d.id) != water->soaked.end();
    });
}

bool caged_player(const core::GameState& game) {
    return std::ranges::any_of(game.players, [](const core::PlayerState& p) {
        // Being in the cage is not enough: the ride counter must be between 4 and 8, both
        // included, which limits the picture to a short stretch of the ride.
        return p.alive && p.ground == core::Ground::InCage && p.ride.ride_a >= 4 &&
               p.ride.ride_a <= 8;
    });
}

bool launched(const core::GameState& game) {
    return std::ranges::any_of(game.players, [](const core::PlayerState& p) {
        if (!p.alive || p.ground != core::Ground::Launched) return false;
        // In the first half of its flight.
        const int a = p.ride.flown;
        const int b = p.ride.fly_len;
        // Compares what is left of the flight with half of it, without dividing. With `fly_len` 4
        // the right side is 1024: at progress 0, `flown` 0 gives 2048 and 2 gives 1024, and both
        // pass, while 3 gives 512 and needs a progress of at least 256. The clamp keeps an
        // overshoot from going negative.
        return std::max(b - a, 0) * 512 + 2 * p.ride.progress >= 256 * b;
    });
}

// `spent_below` is an exclusive limit on the ticks spent in the phase, so the picture falls near
// its start. Stages count from 0: a `min_stage` of 1 asks for the boss's second stage.
bool boss_in(const core::GameState& game, BossPhaseTag tag, std::uint32_t spent_below,
             std::uint8_t min_stage = 0) {
    const core::LevelState* level = level_of(game);
    if (level == nullptr || !level->boss) return false;
    const core::BossState& boss = *level->boss;
    return boss.phase.tag == tag && phase_spent(boss) < spent_below && boss.stage >= min_stage;
}

// A target of the level breaking up in the middle of its burn: its game cell a breaking crate
// with 14 to 27 ticks left.
bool target_burning(const core::GameState& game) {
    const core::Layout& layout = core::game_map_def(game);
    // The layout tells which cells were targets and the live grid tells what they are now. They
    // share an index, and the loop stays inside both.
    for (std::size_t i = 0; i < layout.cells.size() && i < game.cells.size(); ++i) {
        if (layout.cells[i].kind != core::LayoutKind::Target) continue;
        const core::Cell cell = game.cells[i];
        if (core::is_breaking_crate(cell) && cell.breaking_ticks() >= 14 &&
            cell.breaking_ticks() <= 27)
            return true;
    }
    return false;
}

// The moment's early condition: the fast-forward stops on it within 60 ticks of the target.
bool early_condition(const ShotMoment& moment, const core::GameState& game) {
    // Several cases are looser than in `shot_moment_reached`, so the stepping stops ahead of a
    // short-lived moment instead of jumping past it. A vent, for example, stops it at 60 ticks or
    // fewer, while the moment itself needs fewer than 23.
    switch (moment.kind()) {
        case MomentKind::Collapse:
            return collapse_falling(game, std::numeric_limits<std::uint16_t>::max());
        case MomentKind::Barrel:
            return barrel_moving(game, std::numeric_limits<std::uint16_t>::max());
        case MomentKind::Crystal:
            return crystal_lit(game, 0);
        case MomentKind::Reversed:
            return belts_reversed(game, 1, std::numeric_limits<std::uint16_t>::max());
        case MomentKind::Vent: {
            const auto c = vent_countdowns(game);
            // The emptiness check has to come first, as the minimum of an empty range cannot be
            // dereferenced.
            return !c.empty() && *std::ranges::min_element(c) <= 60;
        }
        case MomentKind::Jet:
        case MomentKind::Launch: {
            // Covers both sides of an eruption: a countdown of 20 or less is about to erupt, one
            // of 470 or more has just started again. A player already in the air also counts,
            // whatever the vents say.
            const auto c = vent_countdowns(game);
            const bool soon = std::ranges::any_of(c, [](std::uint32_t v) { return v <= 20; });
            const bool erupted = std::ranges::any_of(c, [](std::uint32_t v) { return v >= 470; });
            const bool thrown = std::ranges::any_of(game.players, [](const core::PlayerState& p) {
                return p.alive && p.ground == core::Ground::Launched;
            });
            return soon || erupted || thrown;
        }
        case MomentKind::Trolley:
            return trolley_waiting(game, 60);
        case MomentKind::Ride:
            return dynamite_riding(game);
        // These stop as soon as the tick window opens. Downed, Rescue, Away and At are set up by
        // `stage_at_moment` after the stop, so waiting for them to arise in play would hold the
        // stepping back for nothing.
        case MomentKind::Cage:
        case MomentKind::Downed:
        case MomentKind::Rescue:
        case MomentKind::Away:
        case MomentKind::At:
            return true;
        case MomentKind::Wet:
            return soaked(game, 0);
        case MomentKind::Split:
            return split_moment_reached(game);
        // The remaining moments have no looser form, so the stepping runs until the moment itself
        // holds.
        default:
            return shot_moment_reached(moment, game);
    }
}

// The nearest free floor cell around (x, y) in growing square rings, inside the grid.
std::optional<core::CellXY> free_floor_near(const core::GameState& game, std::int32_t x,
                                            std::int32_t y) {
    // Large enough for the rings to cover the whole grid even when the start lies outside it. On a
    // 15 by 13 grid from (-2, 3) the limit is 15 + 2 + 3 = 20, and the farthest column, 14, is 16
    // away.
    const std::int32_t reach = std::max(game.width, game.height) + std::abs(x) + std::abs(y);
    for (std::int32_t r = 0; r <= reach; ++r) {
        for (std::int32_t dy = -r; dy <= r; ++dy) {
            for (std::int32_t dx = -r; dx <= r; ++dx) {
                // Skips the inside of the square, which smaller rings have already searched: ring
                // 1 tests 8 of its 9 cells. Ring 0 is the starting cell itself. Within a ring the
                // topmost row wins, then the leftmost cell.
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const std::int32_t cx = x + dx;
                const std::int32_t cy = y + dy;
                // The bounds check has to precede `cell_at`, since rings near an edge reach
                // outside the grid.
                if (!game.in_grid(cx, cy)) continue;
                if (game.cell_at(cx, cy).kind() != core::CELL_FLOOR) continue;
                return core::CellXY{cx, cy};
            }
        }
    }
    return std::nullopt;
}

// Puts the player at the cell's centre: cell 3 becomes three and a half cells' worth of units.
// Nothing but the position changes.
void move_to_cell(core::PlayerState& player, core::CellXY cell) {
    player.x = cell.x * core::CELL_UNITS + core::CELL_UNITS / 2;
    player.y = cell.y * core::CELL_UNITS + core::CELL_UNITS / 2;
}

void lay_down(core::PlayerState& player) {
    // A player already down keeps the cause and the bleeding time, so repeating the staging on
    // later frames does not restart the countdown.
    if (!player.downed()) {
        player.down_cause = core::DeathCauseKind::Flame;
        player.bleed_ticks = 600;
    }
    // Cleared on every call, so a caller that wants a rescue under way must set its ticks
    // afterwards.
    player.rescue_ticks = 0;
}

// The one-time touch-up: items out of their crates and every player's shot loadout.
void stage_arena(core::GameState& game) {
    // Crates whose `p0` is 0 become item cells that carry `p1` over; other crates stay as they
    // are.
    for (core::Cell& cell : game.cells) {
        if (cell.kind() == core::CELL_CRATE && cell.p0() == 0)
            cell = core::Cell::make(core::CELL_ITEM, cell.p1());
    }
    // The values are assigned, not added, so whatever a player had collected is replaced and all
    // players end up alike.
    for (core::PlayerState& p : game.players) {
        p.kick = 1;
        p.powder = 1;
        p.pickaxe = 1;
        p.helmet = 1;
        p.canary = 1;
        p.boots = 1;
        p.bombs = 3;
        p.fire = 3;
    }
}

// The players arranged for the moment's picture.
void stage_at_moment(const Autoshot& shot, core::GameState& game) {
    if (game.players.empty()) return;
    core::PlayerState& first = game.players[0];
    // A first player who is not standing on the floor is left alone, and nothing is arranged
    // outside the playing phase.
    if (game.phase.tag != MatchPhaseTag::Playing || !first.standing_on_floor()) return;
    const core::CellXY here{core::cell_of(first.x), core::cell_of(first.y)};
    // The team pictures need a team mode, teams of two or more and a second player, which Rescue
    // reads by index. They also wait for the last 120 ticks before the target: with a shot tick of
    // 1000, from tick 880 on.
    const bool teams =
        game.tick + 120 >= shot.tick &&
        (game.mode == core::Mode::BattleRoyale || game.mode == core::Mode::Campaign) &&
        game.rules.team_size >= 2 && game.players.size() > 1;
    switch (shot.moment.kind()) {
        case MomentKind::Launch: {
            if (!std::holds_alternative<core::VentsState>(game.map)) return;
            for (const core::CellXY cell : core::vent_cells(core::game_map_def(game))) {
                const auto c = core::vent_countdown(game, cell);
                // The stepping may already stop at a countdown of 20, so early calls can find no
                // vent this close and leave the player in place. A later call, with a vent at 4 or
                // below, puts the player on it just before it erupts.
                if (c && *c <= 4) {
                    move_to_cell(first, cell);
                    return;
                }
            }
            return;
        }
        case MomentKind::Downed:
            if (teams) lay_down(first);
            return;
        case MomentKind::Rescue: {
            if (!teams) return;
            core::PlayerState& mate = game.players[1];
            // The mate is brought over while still up. Once down, later calls leave its position
            // alone.
            if (!mate.downed()) {
                // Takes the first floor cell among right, left, then the two vertical neighbours.
                // If none is floor the mate goes down where it stands.
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    if (game.cell_at(here.x + dx, here.y + dy).kind() == core::CELL_FLOOR) {
                        move_to_cell(mate, {here.x + dx, here.y + dy});
                        break;
                    }
                }
            }
            lay_down(mate);
            // Must follow `lay_down`, which sets the rescue ticks to 0.
            mate.rescue_ticks = 72;
            // The first player goes three quarters of a cell to the mate's left, on the same
            // height, whichever side the mate was put on. With the mate at the centre of column 5
            // (5.5 cells), the player lands at 4.75, in column 4.
            first.x = mate.x - core::CELL_UNITS * 3 / 4;
            first.y = mate.y;
            return;
        }
        case MomentKind::Away: {
            if (!teams) return;
            // Offsets point towards the farther side of the grid. On a grid 30 wide, a player at
            // column 5 sends the first mate towards column 17, and one at column 20 towards column
            // 8.
            const int sx = here.x < game.width / 2 ? 1 : -1;
            const int sy = here.y < game.height / 2 ? 1 : -1;
            // One offset per teammate, so at most three are moved; players of other teams use none
            // up.
            constexpr std::pair<int, int> OFFSETS[] = {{12, 2}, {3, 8}, {12, 8}};
            std::size_t k = 0;
            for (std::size_t i = 1; i < game.players.size() && k < 3; ++i) {
                core::PlayerState& mate = game.players[i];
                if (mate.team != first.team) continue;
                // The offset is taken before the search, so a mate for whom no floor is found
                // still uses one and the next mate gets the next.
                const auto [ox, oy] = OFFSETS[k++];
                const auto cell = free_floor_near(game, here.x + sx * ox, here.y + sy * oy);
                if (!cell) continue;
                // Distance in columns plus rows. A mate within 3 of the spot is left there, so
                // repeated calls do not keep pulling it back to the centre of the cell.
                const int far = std::abs(core::cell_of(mate.x) - cell->x) +
                                std::abs(core::cell_of(mate.y) - cell->y);
                if (far > 3) move_to_cell(mate, *cell);
            }
            return;
        }
        case MomentKind::At:
            // The moment's two numbers are the column and row asked for. When that cell is not
            // floor, the nearest floor cell stands in; when there is none, the player stays.
            if (const auto cell =
                    free_floor_near(game, shot.moment.number, shot.moment.second_number()))
                move_to_cell(first, *cell);
            return;
        default:
            return;
    }
}

}  // namespace

bool foe_moment_reached(std::string_view name, std::uint8_t state, const core::GameState& game) {
    return any_enemy(game, name, [&](const core::Enemy& e) {
        // Compares the state byte exactly, unlike `rat_in`, which goes through `enemy_in`.
        if (e.state != state) return false;
        const std::uint32_t t = e.timer;
        // Each case narrows its state to a stretch of ticks, so that being in the state is not
        // always enough. The limits apply to the enemy's timer, except for Roam and Disguised,
        // which use its age. Falling, for example, takes timers 4 to 10: 3 is too soon and 11 too
        // late.
        switch (static_cast<EnemyState>(state)) {
            case EnemyState::Roam:
                // Roaming is judged by type: "eco" and "cao" must have reached a certain age,
                // "lasquinha" must be at most 3 ticks old, and other types match at any time.
                if (name == "eco") return e.age >= 125;
                if (name == "cao") return e.age >= 701;
                if (name == "lasquinha") return e.age <= 3;
                return true;
            case EnemyState::Igniting:
            case EnemyState::Biting:
                return t >= 9;
            case EnemyState::PlantWarn:
            case EnemyState::Crouch:
                return t <= 13;
            case EnemyState::Flee:
                return t >= 101;
            case EnemyState::Aim:
                return t <= 44;
            case EnemyState::Fire:
                return t >= 13;
            case EnemyState::Eating:
                return t <= 69;
            case EnemyState::Shadow:
                return t <= 35;
            case EnemyState::Falling:
                return t >= 4 && t <= 10;
            case EnemyState::Landed:
                return t >= 15;
            case EnemyState::Whistle:
            case EnemyState::ScaldWarn:
                return t <= 29;
            case EnemyState::Chase:
                return t <= 199;
            case EnemyState::JumpWarn:
                return t <= 21;
            case EnemyState::Vanished:
                return t >= 60 && t <= 149;
            case EnemyState::Scald:
                return t >= 40 && t <= 69;
            case EnemyState::Surfaced:
            case EnemyState::Growl:
                return t <= 23;
            case EnemyState::Leap:
                return t >= 10 && t <= 21;
            case EnemyState::Disguised:
                return e.age >= 9;
            case EnemyState::Waking:
                return t >= 10 && t <= 23;
            case EnemyState::NestSpawn:
                return t >= 10 && t <= 25;
            // States without a window match for as long as they last.
            default:
                return true;
        }
    });
}

bool split_moment_reached(const core::GameState& game) {
    const core::LevelState* level = level_of(game);
    if (level == nullptr) return false;
    // Decides which half of the split to look for. While any "lasca" is left, newly appeared
    // "lasquinha" enemies are ignored.
    const bool lasca = std::ranges::any_of(
        level->enemies, [&](const core::Enemy& e) { return enemy_type(game, e) == "lasca"; });
    if (!lasca) {
        // With no "lasca" in the level, the split shows as a "lasquinha" less than 8 ticks old.
        return any_enemy(game, "lasquinha", [](const core::Enemy& e) { return e.age < 8; });
    }
    return any_enemy(game, "lasca", [&](const core::Enemy& e) {
        return std::ranges::any_of(game.dynamite, [&](const core::Dynamite& d) {
            const int dx = std::abs(core::cell_of(d.x) - core::cell_of(e.x));
            const int dy = std::abs(core::cell_of(d.y) - core::cell_of(e.y));
            // Counts columns plus rows: a stick 2 across and 1 down is at 3 and matches, one 2
            // across and 2 down is at 4 and does not.
            return dx + dy < 4;
        });
    });
}

bool boss_moment_reached(std::string_view name, std::uint8_t count, const core::GameState& game) {
    const core::LevelState* level = level_of(game);
    if (level == nullptr || !level->boss) return false;
    const core::BossState& boss = *level->boss;
    // `count` numbers the stages from 1 while the boss's stage starts at 0. A count of 2 rejects
    // stage 0 and accepts stage 1 onwards; a count of 0 is read as 1, so every stage passes.
    if (boss.stage + 1 < std::max<std::uint8_t>(count, 1)) return false;
    const std::uint32_t t = phase_spent(boss);
    const BossPhaseTag tag = boss.phase.tag;
    // Each name handled from here on returns its own answer, so it does not reach the comparison
    // with the phase's name at the end.
    if (name == "entrada") return tag == BossPhaseTag::Entrada && t >= 40 && t <= 109;
    // Three names divide the `Morte` phase by ticks spent: "casco" before 20, "racha" from 50 to
    // 79 and "morte" after 100. The ticks between them match none of the three.
    if (name == "morte") return tag == BossPhaseTag::Morte && t > 100;
    if (name == "racha") return tag == BossPhaseTag::Morte && t >= 50 && t <= 79;
    if (name == "casco") return tag == BossPhaseTag::Morte && t < 20;
    if (name == "rebenta") return tag == BossPhaseTag::Onda && t >= 6 && t <= 21;
    // Asks for the middle of a long rise. With a total of 100, the ticks spent must be 41 to 75,
    // leaving at least 25; a rise with a total under 100 does not match at all.
    if (name == "sobe")
        return tag == BossPhaseTag::Sobe && boss.phase.total >= 100 && t + 24 < boss.phase.total &&
               t > 40;
    // The lowest bit of `flag_a` splits the `Sumido` phase between two names: set, it counts as
    // "aviso"; clear, as "sumido". The two therefore cannot both match.
    if (name == "aviso")
        return (tag == BossPhaseTag::Sumido && (boss.flag_a & 1) != 0) ||
               tag == BossPhaseTag::Aviso;
    if (name == "sumido") return tag == BossPhaseTag::Sumido && (boss.flag_a & 1) == 0;
    // Any other name is compared with the name of the phase itself, at any point of the phase.
    return core::boss_phase_name(tag) == name;
}

bool shot_moment_reached(const ShotMoment& moment, const core::GameState& game) {
    // An unset moment is not reached, whatever the match looks like.
    if (!moment.set()) return false;
    const core::LevelState* level = level_of(game);
    const auto kind = moment.kind();
    // These are ranges over the order of the enumerators, and cases below use `level` unchecked on
    // the strength of them. Moving a moment out of a range, or adding one that reads the level
    // outside them, would lead to a null dereference in a match without a level.
    const bool needs_level = (kind >= MomentKind::ExitOpen && kind <= MomentKind::WaveWarn) ||
                             kind == MomentKind::Elevator ||
                             (kind >= MomentKind::CartFill && kind <= MomentKind::Split);
    if (needs_level && level == nullptr) return false;
    switch (kind) {
        case MomentKind::Collapse:
            return collapse_falling(game, 29);
        case MomentKind::Barrel:
            return barrel_moving(game, 13);
        case MomentKind::Crystal:
            return crystal_lit(game, 20);
        case MomentKind::Reversed:
            return belts_reversed(game, 1, 39);
        case MomentKind::Vent: {
            const auto c = vent_countdowns(game);
            // Tighter than the early test's 60, so the picture falls in the last ticks before an
            // eruption.
            return !c.empty() && *std::ranges::min_element(c) < 23;
        }
        case MomentKind::Jet: {
            const auto c = vent_countdowns(game);
            // A window of five ticks soon after the countdown has started again. The early test
            // already stops at 470 or more, and at 20 or less before the eruption.
            return std::ranges::any_of(c, [](std::uint32_t v) { return v >= 473 && v <= 477; });
        }
        case MomentKind::Launch:
            return launched(game);
        case MomentKind::Trolley:
            return trolley_waiting(game, 39);
        case MomentKind::Ride:
            return dynamite_riding(game);
        case MomentKind::Cage:
            return caged_player(game);
        case MomentKind::Wet:
            return soaked(game, 20);
        // Usually brought about by `stage_at_moment`, which lays down the first player here and
        // the second for Rescue.
        case MomentKind::Downed:
            return !game.players.empty() && game.players[0].downed();
        case MomentKind::Rescue:
            return game.players.size() >= 2 && game.players[1].downed();
        // Where the players stand is arranged by the staging, so there is nothing in the match to
        // test.
        case MomentKind::Away:
        case MomentKind::At:
            return true;
        case MomentKind::BossWarn:
            return boss_in(game, BossPhaseTag::Aviso, 60);
        case MomentKind::BossOpen:
            return boss_in(game, BossPhaseTag::Atordoada, 200);
        // The same warning as `BossWarn`, but not before the boss's second stage.
        case MomentKind::BossPhase2:
            return boss_in(game, BossPhaseTag::Aviso, 60, 1);
        case MomentKind::ExitOpen:
            return level->exit_open != 0;
        case MomentKind::RatCharge:
            return rat_in(game, EnemyState::Charge, std::nullopt);
        case MomentKind::RatChargeUp:
            return rat_in(game, EnemyState::Charge, core::Direction::Up);
        case MomentKind::RatChargeDown:
            return rat_in(game, EnemyState::Charge, core::Direction::Down);
        case MomentKind::RatWarn:
            return rat_in(game, EnemyState::ChargeWarn, std::nullopt);
        case MomentKind::RatDizzy:
            return rat_in(game, EnemyState::Stunned, std::nullopt);
        case MomentKind::BatOverCrate:
            // Takes the cell under the bat's own position, so it matches while the bat passes
            // above a crate that is still whole.
            return any_enemy(game, "morcego", [&](const core::Enemy& e) {
                return game.cell_at(core::cell_of(e.x), core::cell_of(e.y)).kind() ==
                       core::CELL_CRATE;
            });
        // A switch's spark on its wire, halfway to its door or nearer.
        case MomentKind::Spark:
            // Doubling avoids rounding on odd delays: with a delay of 9, elapsed 5 to 8 match, and
            // 4 gives 8, which is too little. At the full delay the spark has arrived and no
            // longer counts.
            return std::ranges::any_of(level->door_links, [](const core::DoorLink& l) {
                return 2 * l.elapsed >= l.delay && l.elapsed < l.delay;
            });
        // A trapped miner breaking free: the middle of the freeing, before it walks off.
        case MomentKind::MinerFree:
            return std::ranges::any_of(level->miners, [](const core::Miner& m) {
                return m.state == 1 && m.stun == 0 && m.age >= 6 && m.age <= 17;
            });
        case MomentKind::MinerFollow:
            // Needs at least two such miners at once, each past 120 ticks of age and not stunned.
            return std::ranges::count_if(level->miners, [](const core::Miner& m) {
                       return m.state == 1 && m.age > 120 && m.stun == 0;
                   }) >= 2;
        case MomentKind::MinerStun:
            return std::ranges::any_of(
                level->miners, [](const core::Miner& m) { return m.state == 1 && m.stun > 80; });
        case MomentKind::WaveWarn:
            return std::ranges::any_of(level->pending_waves, [](const core::PendingWave& w) {
                // More than 20 ticks left but under half of the total: a wave of 100 matches from
                // 49 down to 21. A total of 42 or less leaves no tick that meets both limits.
                return w.countdown > 20 && w.countdown * 2 < w.total;
            });
        case MomentKind::Elevator:
            return level->elevator.active != 0 && level->elevator.ticks >= 130 &&
                   level->elevator.ticks <= 169;
        case MomentKind::Gas: {
            // The front may be absent, so it is tested before its columns are read; six or more
            // are needed.
            const auto front = core::escape_front(game);
            return front && front->columns > 5;
        }
        case MomentKind::TargetBurn:
            return target_burning(game);
        // The carts filled: the nuggets banked in them.
        case MomentKind::CartFill:
            return level->nuggets_banked > 2;
        // The grease an enemy lays: the level's slowing cells.
        case MomentKind::Grease:
            return level->slow_cells.size() > 3;
        case MomentKind::Foe:
            // For a foe, the moment's second value holds the state to look for; for a boss,
            // further down, it holds the stage count.
            return foe_moment_reached(moment.name(), moment.second, game);
        case MomentKind::Slow:
            // Checks the level itself instead of leaning on `needs_level`. The timer and the
            // player are both taken at index 0.
            return level != nullptr && !game.players.empty() && level->slow_timers[0] >= 21 &&
                   game.players[0].alive;
        case MomentKind::Split:
            return split_moment_reached(game);
        case MomentKind::Boss:
            return boss_moment_reached(moment.name(), moment.second, game);
        // Moments whose objects these records do not hold are never reached.
        default:
            return false;
    }
}

std::uint32_t staging_target(const Autoshot& shot, const core::GameState& game) {
    // A time-up shot aims at the match's full time limit and ignores the shot's own tick. The
    // seconds are made 32 bits wide before the multiplication, so the product is computed at that
    // width.
    return shot.timeup ? std::uint32_t{game.rules.time_secs} * core::TICKS_PER_SECOND : shot.tick;
}

// The kinds of shot are tested in order of precedence: results, then a moment, then the roller,
// then the plain tick. The first that applies decides alone, so a results shot ignores any moment
// also set.
bool staging_stops(const Autoshot& shot, const core::GameState& game) {
    const auto phase = static_cast<std::uint8_t>(game.phase.tag);
    const std::uint32_t target = staging_target(shot, game);
    if (shot.results) return game.phase.tag == MatchPhaseTag::MatchOver;
    if (shot.moment.set()) {
        // A match past its playing phase stops the stepping even though the moment did not come,
        // as it can no longer be waited for.
        if (phase > 2) return true;
        // With a target of 600 the moment is looked for from tick 540. Adding to the tick, instead
        // of subtracting from the target, keeps a target under 60 from wrapping.
        if (game.tick + EARLY_TICKS < target) return false;
        return early_condition(shot.moment, game);
    }
    if (shot.roller) {
        // The target tick plays no part here: the stepping runs until a living player has roller
        // ticks, or until play is over.
        return phase >= 3 || std::ranges::any_of(game.players, [](const core::PlayerState& p) {
                   return p.alive && p.roller_ticks != 0;
               });
    }
    // With seat state 2 the stepping ends 60 ticks before the target, at 540 for a target of 600;
    // otherwise it runs up to the target itself.
    const std::uint32_t ahead = shot.seat_state == 2 ? EARLY_TICKS : 0;
    return phase > 2 || game.tick + ahead >= target;
}

namespace {

bool arena_staging_due(const Autoshot& shot, const core::GameState& game) {
    // `items_state` turns to 1 once the arena is done, which makes this a one-time step. Before
    // play starts it stays due but waits.
    return shot.items_state == 0 && game.phase.tag == MatchPhaseTag::Playing;
}
// A shot that plays in real time, or a film already started, is not stepped ahead.
bool steps_ahead(const Autoshot& shot, const ShotSwitches& switches) {
    return !shot.countdown && !switches.realtime && !(shot.film_length && shot.start_mark);
}

}  // namespace

// Returns true when the stepping has reached its stop, and false when it needs more frames or the
// shot is not stepped at all. The arena is dressed before that check, so shots played in real time
// get their loadout too.
bool stage_match(Autoshot& shot, const ShotSwitches& switches, core::GameState& game) {
    if (arena_staging_due(shot, game)) {
        stage_arena(game);
        shot.items_state = 1;
    }
    if (!steps_ahead(shot, switches)) return false;
    bool stopped = false;
    // The number of steps per call is limited, so a long fast-forward is spread over several
    // frames.
    for (int i = 0; i < STAGING_STEPS_PER_FRAME; ++i) {
        // Tested before each step, so a match already at its stop is not moved on. A stop reached
        // by the last step of the loop is noticed on the next call.
        if (staging_stops(shot, game)) {
            stopped = true;
            break;
        }
        core::step_match(game);
        // Events of the skipped ticks are dropped at once, so they neither pile up nor reach
        // whoever reads the events later.
        game.events.clear();
    }
    // Shots without a moment keep the players where the stepping left them.
    if (stopped && shot.moment.set()) stage_at_moment(shot, game);
    return stopped;
}

std::optional<session::OnlineSeat> shot_seat(std::uint8_t seat_state, std::size_t players) {
    // Seat state 2 means the match gets no online seat. Of the others, 0 sets the server pause and
    // 1 makes the match ranked.
    if (seat_state == 2) return std::nullopt;
    namespace protocol = dunavrel_protocol;
    const auto looks = [](std::optional<std::string> skin, std::string celebration) {
        protocol::Looks out;
        out.skin = std::move(skin);
        out.celebration = std::move(celebration);
        return out;
    };
    session::OnlineSeat seat;
    seat.seat = 0;
    seat.server_pause = seat_state == 0;
    seat.ranked = seat_state == 1;
    // Names, looks and ranks are matched by position, with the player's own seat, 0, first.
    seat.names = {std::string(fake::OWN_NICK), "Tito", "Nara", "Visitante"};
    seat.looks = {looks("caramelo", "comemoracao_coracoes"),
                  looks(std::nullopt, "comemoracao_estrelas"), looks("saci", "comemoracao_pepitas"),
                  looks(std::nullopt, "comemoracao_fogos")};
    seat.ranks = {protocol::RankBadge{1874, 3}, protocol::RankBadge{747, std::nullopt},
                  protocol::RankBadge{130, std::nullopt}, std::nullopt};
    // Cuts or extends the three lists to the number of players, so they stay the same length: two
    // players keep the first two entries, and six get two empty ones at the end.
    seat.names.resize(players);
    seat.looks.resize(players);
    seat.ranks.resize(players);
    return seat;
}

void stage_match_shot(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    // A match mirrored from the game server is never stepped here.
    const auto* running = world.get_resource<session::Match>();
    // A match seated at its end by this system is online from then on, so later frames leave here.
    if (running == nullptr || running->online || inputs::tutorial_active(world)) return;
    const auto* found = world.get_resource<ShotSwitches>();
    // Copied, with default switches when the resource is absent, so no reference into the world is
    // held while the match is being changed.
    const ShotSwitches switches = found != nullptr ? *found : ShotSwitches{};
    // Nothing to stage leaves the match unmarked, so what watches it does not rebuild.
    const Autoshot& now = world.resource<Autoshot>();
    // Uses the read-only match, before any mutable access is asked for.
    if (!arena_staging_due(now, running->game) && !steps_ahead(now, switches)) return;
    // The staging works on a copy, so the shot resource is not written to while the match is held.
    Autoshot shot = now;
    auto match = world.get_resource_mut<session::Match>();
    // A stop can also mean that the tick or moment was reached with the match still in play; it
    // then stays unseated.
    const bool stopped = stage_match(shot, switches, match->game);
    // Seated, the match is no longer stepped here nor by the session: only its end is seated.
    if (stopped && match->game.phase.tag == MatchPhaseTag::MatchOver)
        match->online = shot_seat(shot.seat_state, match->game.players.size());
    // Written back only when the staging changed something, so an unchanged shot is not marked as
    // modified.
    if (shot != world.resource<Autoshot>()) *world.resource_mut<Autoshot>() = std::move(shot);
}

}  // namespace dunavrel_client::autoshot
