// A player's power-up kit as the campaign carries it from level to level.
#pragma once

#include <cstdint>
#include <tuple>

namespace dunavrel_core {

// The player's power-up kit, in the order the campaign stores it between levels.
struct Kit {
    uint8_t bombs = 0;
    uint8_t fire = 0;
    uint8_t speed = 0;
    uint8_t kick = 0;
    uint8_t glove = 0;
    uint8_t remote = 0;
    uint8_t pierce = 0;
    uint8_t powder = 0;
    uint8_t pickaxe = 0;
    uint8_t helmet = 0;
    uint8_t canary = 0;
    uint8_t boots = 0;
    friend bool operator==(const Kit&, const Kit&) = default;
    auto fields() const {
        return std::tie(bombs, fire, speed, kick, glove, remote, pierce, powder, pickaxe, helmet,
                        canary, boots);
    }
};

}  // namespace dunavrel_core
