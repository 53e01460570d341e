// The king's pilot: the prop trap on the warned square, and sticks on the crushed or eating body.
#include "core/tests/support/boss_pilots/cupim_rei_pilot.hpp"

#include <algorithm>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/chefes/cupim_rei/cupim_rei.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/tests/support/boss_pilots/pilot_cover.hpp"

namespace dunavrel_core::testing {

namespace {

constexpr uint32_t CUPIM_REI_TICKS_PER_CELL = 24;
// The warned square leaves time to walk this far; the body's stick needs a way out this near.
constexpr uint32_t TRAP_COVER_STEPS = 3;
constexpr uint32_t BOMB_COVER_STEPS = 4;
constexpr uint32_t BOMB_MARGIN = 10;
// Once the king eats, the pilot lets its first strikes of that stage go by, to watch a meal.
constexpr uint16_t WATCH_THE_MEAL_TICKS = 1500;

std::vector<CellXY> around(CellXY c) {
    std::vector<CellXY> out;
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) out.push_back({c.x + dx, c.y + dy});
    }
    return out;
}

bool prop_at(const GameState& game, CellXY c) {
    return game.cell_at(c.x, c.y).kind() == CELL_PROP && !king_prop_pending(game, c);
}

// What the screen shows (no body while the king is under the floor), and the ceiling around
// every cracked prop.
DangerGrid king_danger(const GameState& game, const BossState& b) {
    DangerGrid d;
    if (b.hidden) {
        GameState unseen = game;
        BossState& record = *std::get<LevelState>(unseen.mode_state).boss;
        record.width = 0;
        record.height = 0;
        d = seen_danger(unseen, false);
    } else {
        d = seen_danger(game, false);
    }
    if (const auto* props = trick_slot<PropsState>(game)) {
        for (const HitProp& h : props->hit) {
            for (const CellXY c : around({h.x, h.y})) d.mark(game, c);
        }
    }
    return d;
}

// The prop a stick on the cell would crack so that its ceiling falls on the risen body, with
// every cell that the stick, the rise and the ceiling reach; none when there is none.
std::optional<std::vector<CellXY>> trap_reach(const GameState& game, const BossState& b,
                                              CellXY at) {
    const uint8_t fire = std::max<uint8_t>(game.players[0].fire, 1);
    const BlastCells blast = blast_cells(game, at.x, at.y, fire, false);
    for (const CellXY p : blast.special) {
        if (!prop_at(game, p)) continue;
        const std::vector<CellXY> ceiling = around(p);
        const bool falls_on_body =
            std::ranges::any_of(ceiling, [&](CellXY c) { return among(b.cells, c); });
        if (!falls_on_body) continue;
        std::vector<CellXY> reach = blast.cells;
        reach.insert(reach.end(), b.cells.begin(), b.cells.end());
        reach.insert(reach.end(), ceiling.begin(), ceiling.end());
        return reach;
    }
    return std::nullopt;
}

// The cells from which the pilot's stick reaches the body, with a way out near.
std::vector<CellXY> body_spots(const GameState& game, const BossState& b,
                               const DangerGrid& danger) {
    return stick_spots_reaching(game, boss_body_cells(b), danger, BOMB_COVER_STEPS);
}

// The cells beside a standing prop where the king, coming up under the pilot, leaves the prop
// out of its square; `far` the cell one further out, where the pilot steps when the king sits
// right under it.
bool lure_cell(const GameState& game, CellXY c, bool far) {
    if (!is_open_ground(game.cell_at(c.x, c.y))) return false;
    for (const Direction d : DIRECTIONS) {
        const int32_t k = far ? 2 : 1;
        const CellXY p{c.x - dir_dx(d) * k, c.y - dir_dy(d) * k};
        const CellXY out{c.x + dir_dx(d) * (far ? 0 : 1), c.y + dir_dy(d) * (far ? 0 : 1)};
        if (!prop_at(game, p)) continue;
        if (out.x < 2 || out.y < 2 || out.x > game.width - 3 || out.y > game.height - 3) continue;
        if (!is_open_ground(game.cell_at(out.x, out.y))) continue;
        return true;
    }
    return false;
}

bool weak(const BossState& b) {
    return !b.hidden &&
           (b.phase.tag == BossPhaseTag::Esmagado || b.phase.tag == BossPhaseTag::Come);
}

}  // namespace

PilotBrain cupim_rei_pilot() {
    return [](const GameState& game) -> uint8_t {
        const std::optional<PilotFoe> foe = pilot_foe(game);
        if (!foe) return 0;
        const BossState& b = *foe->record;
        const DangerGrid danger = king_danger(game, b);
        const CellXY at = pilot_cell(game, 0);
        const bool watching = b.stage == 1 && b.stage_ticks < WATCH_THE_MEAL_TICKS;
        if (b.phase.tag == BossPhaseTag::Bote && !watching && !own_stick_lying(game) &&
            among(b.cells, at)) {
            if (const auto reach = trap_reach(game, b, at);
                reach && cover_near(game, at, danger, *reach, TRAP_COVER_STEPS)) {
                const Walk w = walk_to(game, 0, [&](CellXY c) { return c == at; }, danger);
                if (w.reached) return INPUT_ACTION;
                if (w.found) return w.input;
            }
        }
        if (danger.at(game, at)) return take_cover(game, danger);
        if (own_stick_lying(game)) return 0;
        if (weak(b)) {
            const std::vector<CellXY> spots = body_spots(game, b, danger);
            const Walk w = walk_to(game, 0, [&](CellXY c) { return among(spots, c); }, danger);
            const uint32_t need = FUSE_TICKS + BOMB_MARGIN + w.steps * CUPIM_REI_TICKS_PER_CELL;
            if (w.found && w.reached && b.phase.ticks > FUSE_TICKS + BOMB_MARGIN) {
                return INPUT_ACTION;
            }
            if (w.found && b.phase.ticks > need) return w.input;
        }
        // Wait beside a prop; step one further out while the king sits right under the pilot.
        const bool under = b.hidden && king_centre_cell(b) == at;
        const Walk w = walk_to(
            game, 0, [&](CellXY c) { return !danger.at(game, c) && lure_cell(game, c, under); },
            danger);
        return w.found && !w.reached ? w.input : 0;
    };
}

}  // namespace dunavrel_core::testing
