// The whole state of one match, and the operations that advance it between and within steps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <variant>
#include <vector>

#include "core/src/state/arena.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game_types.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"
#include "core/src/state/mode_state.hpp"
#include "core/src/state/ticks.hpp"
#include "core/src/state/trick_state.hpp"

namespace dunavrel_core {

struct CustomMap;
class CampaignSource;

// Plain data: owns all its lists and copies whole. What it refers to is shared and never
// changed: the custom map it plays and the campaign whose levels and enemies it plays.
// Its special members are defined in game.cpp, where the mode state's and the tricks'
// variants are copied, moved and destroyed once rather than in every includer.
struct GameState {
    GameState() noexcept;
    GameState(const GameState&);
    GameState(GameState&&) noexcept;
    GameState& operator=(const GameState&);
    GameState& operator=(GameState&&) noexcept;
    ~GameState();

    std::vector<CellXY> spawns;  // start cell of each slot for this round
    std::vector<Cell> cells;     // width * height, row-major
    std::vector<Flame> flames;   // same indexing as cells
    std::vector<PlayerState> players;
    std::vector<Dynamite> dynamite;
    std::vector<CellHold> cell_holds;
    std::vector<GameEvent> events;  // this step's events; the caller takes them after each step
    ModeState mode_state{};
    TrickState map{};
    ArenaIndex module = NO_MODULE;
    std::optional<TrickState> module_map;
    int32_t width = ARENA_WIDTH;
    int32_t height = ARENA_HEIGHT;
    uint64_t rng = 0;
    Rules rules{};
    MapChoice map_choice{};
    Mode mode = Mode::Classic;
    uint8_t player_count = 0;
    uint8_t bot_count = 0;
    uint32_t steps = 0;  // unpaused calls of step_match, all phases; never reset
    uint32_t tick = 0;   // ticks of play of this round
    uint32_t next_dynamite_id = 0;
    bool paused = false;
    uint8_t paused_by = 0;
    MatchPhase phase{};
    uint16_t round = 0;
    uint16_t wall_drop = 0;
    ArenaIndex arena = ArenaIndex::Galeria;
    uint8_t layout_variant = 0;  // 1-based variant of a campaign level's layout; 0 the main one
    // The custom map the match plays (its custom map choice's or its challenge level's), given
    // by whoever builds or decodes the state. Not part of the state's value: it is not on the
    // wire, in the hash or in equality, and a state without it plays as if the map were unknown.
    std::shared_ptr<const CustomMap> custom_map;
    // The campaign whose levels and enemies the match plays, handed in the same way and just as
    // far outside the value; a state without it knows no level and no enemy.
    std::shared_ptr<const CampaignSource> campaign;
    static constexpr size_t MEMBERS_OUTSIDE_VALUE = 2;  // custom_map and campaign, the last two

    [[nodiscard]] bool in_grid(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }
    // A cell read outside the grid is a wall.
    [[nodiscard]] Cell cell_at(int32_t x, int32_t y) const {
        if (!in_grid(x, y)) return Cell::wall();
        return cells[cell_index(x, y, width)];
    }
    [[nodiscard]] bool has_slot(uint8_t slot) const { return slot < players.size(); }
    // Round time limit in ticks of `tick`.
    [[nodiscard]] uint32_t time_limit_ticks() const { return rules.time_secs * TICKS_PER_SECOND; }

    // Every record's field list is a member template over its own type (here and in the other
    // records' headers): its tuple of references is then built only in the files that call it
    // (the state hash, the bounds walk, the comparison), not in every file that includes them.
    template <class Self = GameState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.spawns, s.cells, s.flames, s.players, s.dynamite, s.cell_holds, s.events,
                        s.mode_state, s.map, s.module, s.module_map, s.width, s.height, s.rng,
                        s.rules, s.map_choice, s.mode, s.player_count, s.bot_count, s.steps, s.tick,
                        s.next_dynamite_id, s.paused, s.paused_by, s.phase, s.round, s.wall_drop,
                        s.arena, s.layout_variant);
    }
    // The handles are left out: two states of the same value are equal whoever gave them.
    // Defined in game.cpp: comparing every member's lists and variants is left to one file.
    friend bool operator==(const GameState& a, const GameState& b);
};

inline bool on_campaign_level(const GameState& game) {
    return std::holds_alternative<LevelState>(game.mode_state);
}

}  // namespace dunavrel_core
