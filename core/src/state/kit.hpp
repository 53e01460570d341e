// A player's power-up kit as the campaign carries it from level to level, and a level's floor.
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
    template <class Self = Kit>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.bombs, s.fire, s.speed, s.kick, s.glove, s.remote, s.pierce, s.powder,
                        s.pickaxe, s.helmet, s.canary, s.boots);
    }
};

struct PlayerState;

// The power-ups the player holds, as a kit.
[[nodiscard]] Kit player_kit(const PlayerState& p);

// Puts the kit's power-ups on the player; his other fields are left as they are.
void apply_kit(PlayerState& p, const Kit& k);

// The floor `piso` of a level: the least levels and the abilities every level player starts
// with. The defaults are those of a `piso` with no keys.
struct FloorKit {
    uint8_t bombas = 1;      // dynamite sticks
    uint8_t fogo = 2;        // blast reach, cells
    uint8_t velocidade = 0;  // speed power-ups
    bool chute = false;
    bool luva = false;
    bool detonador = false;
    bool broca = false;
    bool polvora = false;
    bool picareta = false;
    bool capacete = false;
    bool canario = false;
    bool botas = false;
    friend bool operator==(const FloorKit&, const FloorKit&) = default;
};

// The floor as a kit, in the kit's field order.
[[nodiscard]] constexpr Kit floor_kit(const FloorKit& f) {
    const auto b = [](bool v) { return static_cast<uint8_t>(v ? 1 : 0); };
    return Kit{f.bombas,   f.fogo,       f.velocidade,  b(f.chute),    b(f.luva),    b(f.detonador),
               b(f.broca), b(f.polvora), b(f.picareta), b(f.capacete), b(f.canario), b(f.botas)};
}

}  // namespace dunavrel_core
