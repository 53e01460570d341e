// The per-mode part of the match state: one variant per kind of match.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/src/state/arena_size.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

// Defines the state each mode keeps and joins the types in ModeState, a variant holding one of
// them at a time. The position of a type in the variant is its mode number: ModeStateOf goes from
// mode to type and mode_of from a held state back to its mode, so no separate tag is stored.
// Classic play keeps nothing of its own, hence an empty type whose fields() is an empty tuple.
// Assigning another mode's state destroys the one held before.
struct ClassicState {
    friend bool operator==(const ClassicState&, const ClassicState&) = default;
    auto fields() const { return std::tie(); }
};

struct DeathmatchState {
    std::array<int32_t, 4> points{};  // per slot 0-3; may go below 0
    friend bool operator==(const DeathmatchState&, const DeathmatchState&) = default;
    template <class Self = DeathmatchState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.points);
    }
};

struct GoldRushState {
    std::vector<CellXY> cave_in_targets;
    std::array<int32_t, 4> banked{};
    std::array<uint16_t, 4> picked{};
    std::array<uint16_t, 4> spilled{};
    std::array<uint8_t, 4> bag{};  // 0-10
    std::array<uint8_t, 4> bank_ticks{};
    std::array<uint8_t, 4> bank_run{};
    uint32_t next_cave_in = 0;  // tick
    uint8_t cave_in_warned = 0;
    friend bool operator==(const GoldRushState&, const GoldRushState&) = default;
    template <class Self = GoldRushState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.cave_in_targets, s.banked, s.picked, s.spilled, s.bag, s.bank_ticks,
                        s.bank_run, s.next_cave_in, s.cave_in_warned);
    }
};

// Colour 0 is a real slot, so only owned tells an unpainted cell from one of slot 0. Comparison
// reads colour even when owned is 0, so {0, 2} and {0, 0} differ.
struct PaintCell {
    uint8_t owned = 0;
    uint8_t colour = 0;  // a player slot 0-3
    friend bool operator==(const PaintCell&, const PaintCell&) = default;
    template <class Self = PaintCell>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.owned, s.colour);
    }
};

struct PaintState {
    // Filled with unowned cells at construction, so a new state can be indexed at once. Both
    // vectors have the same length, and one index means the same cell in either.
    std::vector<PaintCell> painted_cells = std::vector<PaintCell>(ARENA_CELLS);
    std::vector<PaintCell> pending_paint = std::vector<PaintCell>(ARENA_CELLS);  // owned = set
    // Nothing here derives these counts from painted_cells, so code that repaints a cell has to
    // update them as well.
    std::array<uint16_t, 4> painted_count{};
    friend bool operator==(const PaintState&, const PaintState&) = default;
    template <class Self = PaintState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.painted_cells, s.pending_paint, s.painted_count);
    }
};

struct ZoneRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t w = 0;
    int32_t h = 0;
    friend bool operator==(const ZoneRect&, const ZoneRect&) = default;
    template <class Self = ZoneRect>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y, s.w, s.h);
    }
};

struct ZonePhase {
    uint32_t start = 0;  // ticks
    uint32_t reveal = 0;
    uint32_t shrink_start = 0;
    uint32_t end = 0;
    uint32_t radar_period = 0;
    uint16_t gas_drain = 0;  // breath lost per tick outside the zone
    friend bool operator==(const ZonePhase&, const ZonePhase&) = default;
    template <class Self = ZonePhase>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.start, s.reveal, s.shrink_start, s.end, s.radar_period, s.gas_drain);
    }
};

struct Elimination {
    // Needed beside tick, because tick 0 alone could not tell an early death from no death.
    uint32_t out = 0;  // 1 once the player died this round
    uint32_t tick = 0;
    friend bool operator==(const Elimination&, const Elimination&) = default;
    template <class Self = Elimination>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.out, s.tick);
    }
};

// Compare marks with ==, not as raw bytes: padding normally follows the one-byte slot, and its
// content is unspecified.
struct RadarMark {
    uint8_t slot = 0;
    int32_t col = 0;
    int32_t row = 0;
    friend bool operator==(const RadarMark&, const RadarMark&) = default;
    template <class Self = RadarMark>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.slot, s.col, s.row);
    }
};

struct RadarSnapshot {
    std::vector<RadarMark> marks;
    uint32_t tick = 0;
    friend bool operator==(const RadarSnapshot&, const RadarSnapshot&) = default;
    template <class Self = RadarSnapshot>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.marks, s.tick);
    }
};

struct BattleRoyaleState {
    std::vector<ZoneRect> regions;
    // With 4 phases there are 5 rectangles, so for a phase i both entry i and entry i + 1 exist.
    std::vector<ZoneRect> zone_rects;  // one more entry than zone_phases
    std::vector<ZonePhase> zone_phases;
    std::vector<Elimination> eliminations;  // one per player
    // Empty means no snapshot, which differs from a snapshot whose marks are empty.
    std::optional<RadarSnapshot> radar;
    uint8_t br_team_size = 1;
    friend bool operator==(const BattleRoyaleState&, const BattleRoyaleState&) = default;
    template <class Self = BattleRoyaleState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.regions, s.zone_rects, s.zone_phases, s.eliminations, s.radar,
                        s.br_team_size);
    }
};

// Variant order follows the mode numbers: classic, deathmatch, gold rush, paint, battle
// royale, campaign.
using ModeState = std::variant<ClassicState, DeathmatchState, GoldRushState, PaintState,
                               BattleRoyaleState, LevelState>;

// The state type of a mode.
template <Mode M>
using ModeStateOf = std::variant_alternative_t<static_cast<size_t>(M), ModeState>;

// Catches a mode added without a state type, but not two types in the wrong order.
static_assert(std::variant_size_v<ModeState> == MODE_COUNT);
// These checks pin each position. Swapping two alternatives would otherwise still compile, and
// mode_of would report the wrong mode.
static_assert(std::is_same_v<ModeStateOf<Mode::Classic>, ClassicState>);
static_assert(std::is_same_v<ModeStateOf<Mode::Deathmatch>, DeathmatchState>);
static_assert(std::is_same_v<ModeStateOf<Mode::GoldRush>, GoldRushState>);
static_assert(std::is_same_v<ModeStateOf<Mode::Paint>, PaintState>);
static_assert(std::is_same_v<ModeStateOf<Mode::BattleRoyale>, BattleRoyaleState>);
static_assert(std::is_same_v<ModeStateOf<Mode::Campaign>, LevelState>);

// The mode a mode state belongs to.
[[nodiscard]] constexpr Mode mode_of(const ModeState& state) {
    // Index 3 gives Mode::Paint, for example. The variant must hold a value: one left valueless by
    // an exception reports variant_npos, which is no mode.
    return static_cast<Mode>(state.index());
}

}  // namespace dunavrel_core
