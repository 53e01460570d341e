// An entry of the campaign catalogue's enemy table, as the match core reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dunavrel_core {

enum class EnemyBrain : uint8_t {
    Vagueia = 0,
    Investe,
    Sobrevoa,
    Bombardeia,
    Torre,
    Patrulha,
    CaiDoTeto,
    AndaNoTrilho,
    Atravessa,
    Nada,
    Salta,
    Imita,
    Copia,
    Caca,
    Gera,
};

struct EnemyDef {
    std::string name;
    EnemyBrain cerebro = EnemyBrain::Vagueia;
    uint8_t vida = 1;
    int32_t speed = 0;  // fixed-point units per tick; 0 = does not walk
    bool has_speed2 = false;
    int32_t speed2 = 0;
    uint8_t speed2_below = 0;  // health below which the second speed applies
    int32_t velocidade_ferido = 0;
    uint8_t movement_class = 0;
    uint32_t blast_power = 0;  // low byte used; 0 means 1
    uint32_t path_length = 0;
    uint16_t action_ticks = 0;
    uint16_t action2_ticks = 0;
    uint16_t delay = 0;
    uint16_t copy_delay = 0;
    uint8_t lights_barrels = 0;
    uint8_t path_flag = 0;
    uint16_t recarga = 0;
    uint16_t pausa_passos = 0;
    uint16_t escalda = 0;
    uint8_t alcance = 0;  // shot length in cells
    bool reto = false;    // the shot does not bend on crystals
    std::optional<std::string> ao_morrer;
    uint8_t ao_morrer_n = 0;
    friend bool operator==(const EnemyDef&, const EnemyDef&) = default;
};

}  // namespace dunavrel_core
