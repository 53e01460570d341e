// The hall of the mother of the mine changes module by module: the route that picks them, the
// moves of a visit, the warned swap, the install of a module's ground, trick and fixtures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/campaign/files/move_def.hpp"
#include "core/src/state/arena.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

struct GameState;

// The route the fight takes when the game carries none.
inline constexpr std::array<ArenaIndex, 4> KOVARNA_DEFAULT_ROUTE = {
    ArenaIndex::Paiol, ArenaIndex::Britagem, ArenaIndex::Ramal, ArenaIndex::Termal};
// The swap's warning when the form names no swap move.
inline constexpr uint16_t KOVARNA_SWAP_WARNING = 120;
// A swap refused this many times goes ahead unchecked at the next try.
inline constexpr uint16_t KOVARNA_SWAP_REFUSALS = 6;
// A move put off this many times is skipped.
inline constexpr uint16_t KOVARNA_MOST_RETRIES = 5;

// The four tricks of the fight: the game's own when it has a campaign part and its first byte
// is 1 to 254, else the default route.
[[nodiscard]] std::array<ArenaIndex, 4> module_route(const GameState& game);
// The pair of modules of a form (0, 1 or 2; later forms take the third's pair).
[[nodiscard]] std::pair<ArenaIndex, ArenaIndex> module_pair(const std::array<ArenaIndex, 4>& route,
                                                            uint8_t form);
// The installed trick; an out-of-range value counts as none.
[[nodiscard]] ArenaIndex installed_trick(const BossState& boss);
// The module a form goes to next: the pair's first unless it is the one installed.
[[nodiscard]] ArenaIndex next_module(const GameState& game, const BossState& boss);
// The first module record of that trick; none for a trick without one.
[[nodiscard]] const ModuleDef* module_of(const BossDef& def, ArenaIndex trick);

// The entries of the current module visit: the form's own moves, the module's, its core.
[[nodiscard]] std::vector<std::string> module_move_list(const BossState& boss, const BossDef& def);
// The move of entry `cycle`; none past the end or for an id the move map lacks.
[[nodiscard]] const file::MoveDef* current_module_move(const BossState& boss, const BossDef& def);

struct FixtureCell {
    CellXY cell;
    Cell value;
    friend bool operator==(const FixtureCell&, const FixtureCell&) = default;
};
// The solid cells a module puts in front of the core.
[[nodiscard]] std::vector<FixtureCell> module_fixture_cells(ArenaIndex trick);

// The cells outside the body whose ground changes when the hall goes from neutral to the
// module of `trick`, fixture cells included, row by row.
[[nodiscard]] std::vector<CellXY> module_changed_cells(const GameState& game, const BossState& boss,
                                                       const BossDef& def, ArenaIndex trick);

// Begins the swap to the module of `trick`: the hall turns neutral and the changed cells are
// warned (Shift), or a pause retries it.
void start_module_swap(GameState& game, BossState& boss, const BossDef& def, ArenaIndex trick);
// The end of Shift: the pending module goes in and its visit starts at its first entry (the
// difficulty scales its pauses).
void finish_module_swap(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);
// Puts a module on the hall at once: carried sticks set down, old solids cleared, the layout
// variant, the trick in force with a fresh state, and the fixtures.
void install_module(GameState& game, BossState& boss, ArenaIndex trick, uint8_t variant);
// Whether a piece stays in the list; places a fixture that is free to go down.
[[nodiscard]] bool kovarna_keep_element(GameState& game, const BossPiece& piece,
                                        const std::vector<FixtureCell>& fixture,
                                        const std::vector<CellXY>& occupied);
// Places the waiting fixture cells that nobody and no stick stands on.
void place_fixtures(GameState& game, BossState& boss);

}  // namespace dunavrel_core
