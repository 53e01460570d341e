// What the steam train keeps in its boss record: the five train elements, the dynamite riding
// it, and the cues it gives the client.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/src/state/boss_state.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// Element 0 is the locomotive, 1-4 the cars behind it.
inline constexpr size_t TRAIN_ELEMENTS = 5;
inline constexpr size_t TRAIN_CARS = 4;
// The rail cells the train remembers behind the locomotive.
inline constexpr size_t TRAIL_CELLS = 26;
// Distances along the trail, in fixed-point units: between two elements, and the extra space a
// car keeps per unit of its gap.
inline constexpr int32_t CAR_SPACING = 768;
inline constexpr int32_t GAP_UNITS = 16;
// How far an element's body reaches along its direction; across it reaches one cell's half.
inline constexpr int32_t LOCOMOTIVE_REACH = 512;
inline constexpr int32_t CAR_REACH = 384;
// The flags of the boss record's `aux_c`: the current route turns at a switch; the steam
// reaches three cells along each side instead of one.
inline constexpr uint16_t ROUTE_TURNS_BIT = 1;
inline constexpr uint16_t WIDE_STEAM_BIT = 2;
// A fuse shorter than this is not worth boarding: it would go off under the locomotive.
inline constexpr uint16_t BOARDING_MIN_FUSE = 25;

// The cues the train gives the client (BossCue's `cue`), for its sounds and effects.
enum class TrainCue : uint8_t {
    Whistle = 0,
    Departs = 1,
    Arrives = 2,
    Boarded = 3,
    CarDestroyed = 4,
    Dud = 5,
    SteamWarning = 6,
    SteamBurst = 7,
    BoilerOpens = 8,
    SwitchTurn = 9,
    NewStage = 10,
    IntroWhistle = 11,
    Wrecked = 12,
    LocomotiveHit = 13,
};

// One train element as it is stored in a piece of the boss record.
struct TrainCar {
    int32_t x = 0;  // centre at the last settle step, fixed point
    int32_t y = 0;
    bool present = false;
    uint8_t gap = 0;  // extra spacing behind the element ahead, in GAP_UNITS steps

    [[nodiscard]] static TrainCar of(const BossPiece& p) { return {p.a, p.b, p.c != 0, p.d}; }
    [[nodiscard]] BossPiece piece() const { return {x, y, static_cast<uint8_t>(present), gap}; }
};

// The picked-up stick riding the train, the sixth piece while it rides.
struct BoardedBomb {
    uint32_t target = 0;  // car slot it goes off on, 0 the locomotive
    uint8_t owner = 0;    // the blast's source
    uint8_t countdown = 0;

    [[nodiscard]] static BoardedBomb of(const BossPiece& p) {
        return {static_cast<uint32_t>(p.a), p.c, p.d};
    }
    [[nodiscard]] BossPiece piece() const {
        return {static_cast<int32_t>(target), 0, owner, countdown};
    }
};

// A record with any other number of pieces than five or six came from somewhere else (a peer's
// broken record): every train operation leaves it alone.
[[nodiscard]] inline bool train_record_sound(const BossState& boss) {
    return boss.pieces.size() == TRAIN_ELEMENTS || boss.pieces.size() == TRAIN_ELEMENTS + 1;
}

[[nodiscard]] inline std::optional<BoardedBomb> riding_bomb(const BossState& boss) {
    if (boss.pieces.size() != TRAIN_ELEMENTS + 1) return std::nullopt;
    return BoardedBomb::of(boss.pieces[TRAIN_ELEMENTS]);
}

// Whether car slot `slot` (1-4) still runs.
[[nodiscard]] inline bool car_present(const BossState& boss, size_t slot) {
    return slot >= 1 && slot < TRAIN_ELEMENTS && slot < boss.pieces.size() &&
           boss.pieces[slot].c != 0;
}

[[nodiscard]] inline size_t cars_left(const BossState& boss) {
    size_t n = 0;
    for (size_t k = 1; k <= TRAIN_CARS; ++k) n += car_present(boss, k) ? 1 : 0;
    return n;
}

// The first present car among slots `first`..4, or none.
[[nodiscard]] inline std::optional<size_t> next_marked_slot(const BossState& boss, size_t first) {
    for (size_t k = std::max<size_t>(first, 1); k <= TRAIN_CARS; ++k) {
        if (car_present(boss, k)) return k;
    }
    return std::nullopt;
}

}  // namespace dunavrel_core
