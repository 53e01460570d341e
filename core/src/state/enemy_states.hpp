// The enemies' behaviour states by name, and the states in which an enemy threatens no one.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace dunavrel_core {

// The `state` byte of an enemy record.
enum class EnemyState : uint8_t {
    Roam = 0,
    ChargeWarn = 1,
    Charge = 2,
    Rest = 3,
    Stunned = 4,
    Igniting = 5,
    PlantWarn = 6,
    Flee = 7,
    Aim = 8,
    Fire = 9,
    Eating = 10,
    Ceiling = 11,
    Shadow = 12,
    Falling = 13,
    Landed = 14,
    Whistle = 15,
    Chase = 16,
    Riding = 17,
    JumpWarn = 18,
    Vanished = 19,
    ScaldWarn = 20,
    Scald = 21,
    Submerged = 22,
    Surfaced = 23,
    Biting = 24,
    Crouch = 25,
    Leap = 26,
    Disguised = 27,
    Waking = 28,
    EchoWait = 29,
    Growl = 30,
    NestSpawn = 31,
};
inline constexpr int ENEMY_STATE_COUNT = 32;

// Hidden, carried or in the air: blasts spare an enemy in these states and it touches no one.
inline constexpr std::array<EnemyState, 9> PASSIVE_ENEMY_STATES = {
    EnemyState::Ceiling,   EnemyState::Shadow,   EnemyState::Falling,
    EnemyState::Riding,    EnemyState::JumpWarn, EnemyState::Vanished,
    EnemyState::Submerged, EnemyState::Leap,     EnemyState::EchoWait,
};

[[nodiscard]] constexpr bool passive_enemy_state(uint8_t state) {
    return std::ranges::any_of(PASSIVE_ENEMY_STATES,
                               [state](EnemyState s) { return static_cast<uint8_t>(s) == state; });
}

[[nodiscard]] constexpr bool enemy_in(uint8_t state, EnemyState s) {
    return state == static_cast<uint8_t>(s);
}

}  // namespace dunavrel_core
