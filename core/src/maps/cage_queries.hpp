// What the cage lifts carry, for the views.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;
struct CagesState;

// Whether a cage lift of the gaiolas trick (the main slot when it holds that trick, else the
// module slot) carries the dynamite of that id.
[[nodiscard]] bool cage_list_contains(const GameState& game, int32_t dynamite_id);

// What the cage lift on a cage cell is doing, as its door and lamp show it: 0 empty and ready,
// 1 shutting in what entered through this cell, 2 carrying (the other cell, or shut), 3 empty
// and waiting before it may be entered again, 4 broken; NO_CAGE_PIECE when no lift has the
// cell. `timer` is the countdown the code waits on: the closing one under 1, the reuse one
// under 3, else 0.
inline constexpr uint16_t NO_CAGE_PIECE = 65535;
struct CagePieceState {
    uint16_t code = NO_CAGE_PIECE;
    uint16_t timer = 0;
    friend bool operator==(const CagePieceState&, const CagePieceState&) = default;
};
[[nodiscard]] CagePieceState piece_state_at(const CagesState& cages, int32_t col, int32_t row);

}  // namespace dunavrel_core
