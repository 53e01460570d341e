// Paint: claims by blasts, by the roller and by kill splashes, paint waiting on crates, and the
// round's end by the painted cells.
#include "core/src/modes/paint.hpp"

#include <algorithm>
#include <array>

#include "core/src/rules/results.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Keeps two lists of cells, the paint that shows and the paint waiting on crates, and decides the
// round from the count per colour. Blasts, the roller and kill splashes go through claim_cell,
// which alone changes the counts. A crate's paint takes two steps: it is stored when the crate
// breaks and claimed when the crate opens. That opening step also serves campaign levels, where it
// can reveal an exit.
bool in_paint_area(const GameState& game, int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < ARENA_WIDTH && y < ARENA_HEIGHT && x < game.width &&
           y < game.height;
}

// The index counts by the grid's width, so it is turned back into a column and row before the
// layout, which has its own width, is read.
void reveal_alt_exit(GameState& game, LevelState& level, size_t index) {
    if (game.width <= 0) return;
    const auto [x, y] = cell_at_index(index, game.width);
    const Layout& layout = game_map_def(game);
    if (x >= layout.width || y >= layout.height) return;
    const size_t at = cell_index(x, y, layout.width);
    if (at >= layout.features.size()) return;
    const LayoutFeature& f = layout.features[at];
    // Bit 0 of the exit's value marks it as an alternative one; other exits are left alone.
    if (f.tag != FeatureTag::Exit || (f.a & 1) == 0) return;
    if (level.alt_exit_revealed != 0) return;
    level.alt_exit_revealed = 1;
    game.events.push_back(GameEvent::at(EventKind::ExitRevealed, x, y));
}

}  // namespace

bool paintable(const GameState& game, int32_t x, int32_t y) {
    const uint8_t k = game.cell_at(x, y).kind();
    return k == CELL_FLOOR || k == CELL_ITEM;
}

void claim_cell(PaintState& paint, size_t index, uint8_t colour) {
    if (index >= paint.painted_cells.size() || colour >= paint.painted_count.size()) return;
    PaintCell& e = paint.painted_cells[index];
    // Repainting a cell in its own colour must leave the count as it is.
    if (e.owned != 0 && e.colour == colour) return;
    // The old owner loses the cell before the entry is overwritten. With counts 7 and 10, a cell
    // taken by the second colour gives 6 and 11.
    if (e.owned != 0 && e.colour < paint.painted_count.size()) --paint.painted_count[e.colour];
    e = {1, colour};
    ++paint.painted_count[colour];
}

void apply_pending_paint(GameState& game, size_t index) {
    if (auto* paint = std::get_if<PaintState>(&game.mode_state)) {
        if (index >= paint->pending_paint.size()) return;
        const PaintCell pending = paint->pending_paint[index];
        // Emptied before the claim, so the same paint cannot be applied twice.
        paint->pending_paint[index] = {};
        // The crate has just left floor, an item or nothing: no paintable test here.
        if (pending.owned != 0) claim_cell(*paint, index, pending.colour);
    } else if (auto* level = std::get_if<LevelState>(&game.mode_state)) {
        reveal_alt_exit(game, *level, index);
    }
}

int paint_gain_3x3(const GameState& game, std::span<const PaintCell> painted, uint8_t colour,
                   int32_t x, int32_t y) {
    int gain = 0;
    for (int32_t row = y - 1; row <= y + 1; ++row) {
        for (int32_t col = x - 1; col <= x + 1; ++col) {
            if (!in_paint_area(game, col, row) || !paintable(game, col, row)) continue;
            const size_t i = cell_index(col, row, ARENA_WIDTH);
            if (i >= painted.size()) continue;
            // An unowned entry still carries a colour value, so owned is tested too; otherwise a
            // blank cell could pass for one already held. The result runs from 0 to 9.
            if (painted[i].owned == 0 || painted[i].colour != colour) ++gain;
        }
    }
    return gain;
}

void paint_at_player(GameState& game, size_t player) {
    auto* paint = std::get_if<PaintState>(&game.mode_state);
    if (!paint || player >= game.players.size()) return;
    const PlayerState& p = game.players[player];
    if (p.roller_ticks == 0) return;
    const int32_t x = cell_of(p.x);
    const int32_t y = cell_of(p.y);
    if (!in_paint_area(game, x, y) || !paintable(game, x, y)) return;
    claim_cell(*paint, cell_index(x, y, ARENA_WIDTH), p.slot);
}

void paint_blast_cell(GameState& game, int32_t x, int32_t y, uint8_t owner) {
    auto* paint = std::get_if<PaintState>(&game.mode_state);
    // A crate is not paintable, so a blast reaching one leaves its colour through
    // paint_crate_pending instead.
    if (!paint || !in_paint_area(game, x, y) || !paintable(game, x, y)) return;
    claim_cell(*paint, cell_index(x, y, ARENA_WIDTH), owner);
}

void paint_crate_pending(GameState& game, int32_t x, int32_t y, uint8_t owner) {
    auto* paint = std::get_if<PaintState>(&game.mode_state);
    if (!paint || !in_paint_area(game, x, y)) return;
    const size_t i = cell_index(x, y, ARENA_WIDTH);
    // No paintable test, since the cell still holds the crate. A later owner replaces an earlier
    // one.
    if (i < paint->pending_paint.size()) paint->pending_paint[i] = {1, owner};
}

void cell_cleared(GameState& game, int32_t x, int32_t y) {
    if (!game.in_grid(x, y)) return;
    apply_pending_paint(game, cell_index(x, y, game.width));
}

void paint_kill_splash(GameState& game, uint8_t slot, uint8_t killer) {
    auto* paint = std::get_if<PaintState>(&game.mode_state);
    if (!paint || !game.has_slot(slot)) return;
    const PlayerState& p = game.players[slot];
    const int32_t x = cell_of(p.x);
    const int32_t y = cell_of(p.y);
    const CellXY cells[5] = {{x, y}, {x, y - 1}, {x, y + 1}, {x - 1, y}, {x + 1, y}};
    for (const CellXY& c : cells) {
        // The bounds test comes first because paintable reads the grid. A victim in column 0
        // simply has no left cell to splash.
        if (in_paint_area(game, c.x, c.y) && paintable(game, c.x, c.y)) {
            claim_cell(*paint, cell_index(c.x, c.y, ARENA_WIDTH), killer);
        }
    }
    // Reported even when no cell could be claimed.
    game.events.push_back(GameEvent::splashed(killer, x, y));
}

// At the time limit the most cells win; a tie ends without a winner.
EndResult paint_end_check(const GameState& game) {
    if (game.tick < game.time_limit_ticks()) return {};
    // std::get throws on another mode's state, so this check may run in paint alone.
    const auto& paint = std::get<PaintState>(game.mode_state);
    std::array<int32_t, 4> counts{};
    for (size_t i = 0; i < counts.size(); ++i) counts[i] = paint.painted_count[i];
    const std::vector<size_t> top =
        top_indices(std::span<const int32_t>(counts).first(std::min<size_t>(game.player_count, 4)));
    // With four players, counts of 30, 42, 12 and 5 give slot 1 the win; 30, 42, 42 and 5 give no
    // winner.
    if (top.size() == 1) return {EndCheck::TimeUp, OptSlot::some(static_cast<uint8_t>(top[0]))};
    return {EndCheck::TimeUp, OptSlot::none()};
}

constinit const ModeHooks paint_hooks{
    .blast_cell = &paint_blast_cell,
    .crate_broken = &paint_crate_pending,
    .crate_opened = &cell_cleared,
    .player_entered_cell = &paint_at_player,
    .player_died = &paint_kill_splash,
};

}  // namespace dunavrel_core
