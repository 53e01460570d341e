// The per-round state of an arena's trick (belts, props, trolleys, cage lifts, water).
#pragma once

#include <array>
#include <cstdint>
#include <tuple>
#include <variant>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

struct BeltsState {
    uint16_t lock = 0;  // ticks before the belts may be flipped again
    uint8_t reversed = 0;
    friend bool operator==(const BeltsState&, const BeltsState&) = default;
    template <class Self = BeltsState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.lock, s.reversed);
    }
};

struct HitProp {
    int32_t x = 0;
    int32_t y = 0;
    uint16_t fall_ticks = 0;
    uint8_t owner = 0;
    friend bool operator==(const HitProp&, const HitProp&) = default;
    template <class Self = HitProp>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y, s.fall_ticks, s.owner);
    }
};

struct PropRebuild {
    int32_t x = 0;
    int32_t y = 0;
    int32_t ticks = 0;
    friend bool operator==(const PropRebuild&, const PropRebuild&) = default;
    template <class Self = PropRebuild>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y, s.ticks);
    }
};

// Rubble marks cover the cells of index below RUBBLE_CELLS only.
inline constexpr size_t RUBBLE_CELLS = 256;

struct PropsState {
    std::vector<HitProp> hit;
    std::vector<PropRebuild> rebuild;
    std::array<uint64_t, RUBBLE_CELLS / 64> rubble{};  // one bit per cell index

    [[nodiscard]] bool rubble_at(size_t index) const {
        return index < RUBBLE_CELLS && (rubble[index / 64] >> (index % 64) & 1) != 0;
    }
    void set_rubble(size_t index, bool on) {
        if (index >= RUBBLE_CELLS) return;
        const uint64_t bit = uint64_t{1} << (index % 64);
        rubble[index / 64] = on ? (rubble[index / 64] | bit) : (rubble[index / 64] & ~bit);
    }
    friend bool operator==(const PropsState&, const PropsState&) = default;
    template <class Self = PropsState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.hit, s.rebuild, s.rubble);
    }
};

// A trolley waits this many ticks at a station, and at the start of a round.
inline constexpr uint16_t STATION_TICKS = 90;

struct Trolley {
    int32_t x = 0;  // fixed point
    int32_t y = 0;
    uint16_t countdown = STATION_TICKS;
    Direction dir = Direction::Up;
    uint8_t stopped = 0;
    friend bool operator==(const Trolley&, const Trolley&) = default;
    template <class Self = Trolley>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y, s.countdown, s.dir, s.stopped);
    }
};

struct TrolleysState {
    std::vector<Trolley> trolleys;
    friend bool operator==(const TrolleysState&, const TrolleysState&) = default;
    template <class Self = TrolleysState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.trolleys);
    }
};

enum class CageLoad : uint8_t { Player = 0, Dynamite = 1, Idle = 2 };

struct CageLift {
    CageLoad state = CageLoad::Idle;
    uint8_t player = 0;    // the carried player's slot
    int32_t dynamite = 0;  // the carried dynamite's id
    CellXY origin{};
    CellXY dest{};
    uint32_t ride_started = 0;  // tick
    uint16_t ride_a = 0;
    uint16_t ride_b = 0;
    std::array<CellXY, 2> ends{};  // row-major order of the layout
    uint16_t cooldown = 0;
    uint8_t broken = 0;
    friend bool operator==(const CageLift&, const CageLift&) = default;
    template <class Self = CageLift>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.state, s.player, s.dynamite, s.origin, s.dest, s.ride_started, s.ride_a,
                        s.ride_b, s.ends, s.cooldown, s.broken);
    }
};

struct CagesState {
    std::vector<CageLift> lifts;
    uint32_t step_off = 0;  // one bit per player slot
    friend bool operator==(const CagesState&, const CagesState&) = default;
    template <class Self = CagesState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.lifts, s.step_off);
    }
};

struct VentsState {
    friend bool operator==(const VentsState&, const VentsState&) = default;
    auto fields() const { return std::tie(); }
};

struct WaterState {
    std::vector<int32_t> soaked;  // dynamite ids
    friend bool operator==(const WaterState&, const WaterState&) = default;
    template <class Self = WaterState>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.soaked);
    }
};

struct NoTrick {
    friend bool operator==(const NoTrick&, const NoTrick&) = default;
    auto fields() const { return std::tie(); }
};

// Variant order is part of the state: none, belts, props, trolleys, cages, vents, water.
using TrickState = std::variant<NoTrick, BeltsState, PropsState, TrolleysState, CagesState,
                                VentsState, WaterState>;

}  // namespace dunavrel_core
