// An entry of the campaign catalogue's enemy table, as the match core reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/files/campaign_map.hpp"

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

// The match's view of one enemy kind. The catalogue fills it from the kind's record of
// inimigos.toml (enemy_def_from_file); the fields named after another key mirror that key.
struct EnemyDef {
    std::string name;  // `id`
    Names nome;
    EnemyBrain cerebro = EnemyBrain::Vagueia;
    uint8_t vida = 1;
    int32_t speed = 0;              // `velocidade`: fixed-point units per tick; 0 = does not walk
    bool has_speed2 = false;        // `velocidade_ferido` is set ...
    int32_t speed2 = 0;             // ... to this ...
    uint8_t speed2_below = 0;       // ... and holds below this health (`vida`)
    int32_t velocidade_ferido = 0;  // 0 when not set
    uint8_t movement_class = 0;     // `cerebro`'s byte, for the cell-entry test
    uint32_t blast_power = 0;       // `fogo`; low byte used, 0 means 1
    uint32_t path_length = 0;       // `alcance`, never below 0
    uint16_t action_ticks = 0;      // `disparo`
    uint16_t action2_ticks = 0;     // `escalda`
    uint16_t delay = 0;             // `salto`
    uint16_t copy_delay = 0;        // `atraso`
    uint8_t lights_barrels = 0;     // `acende`
    uint8_t path_flag = 0;          // `reto`
    uint16_t recarga = 0;
    uint16_t pausa_passos = 0;
    uint16_t escalda = 0;
    int32_t alcance = 0;  // cells: the reach of a look, a shot or a whip
    bool reto = false;    // the shot does not bend on crystals
    std::optional<std::string> ao_morrer;
    uint8_t ao_morrer_n = 0;
    // The other keys of the record, as read.
    std::optional<int32_t> velocidade_ataque;
    uint16_t aviso = 0;
    uint32_t pausa = 0;  // percent
    uint16_t ameaca = 0;
    uint16_t disparo = 0;
    uint8_t fogo = 0;
    uint16_t come = 0;
    uint16_t rastro = 0;
    uint8_t rastro_max = 0;
    bool acende = false;
    bool dinamite_segura = false;
    uint16_t persegue = 0;
    bool carona = false;
    uint16_t ausencia = 0;
    uint16_t quente = 0;
    uint16_t salto = 0;
    uint16_t atraso = 0;
    int32_t velocidade_max = 0;
    uint16_t rampa = 0;
    uint16_t recalcula = 0;
    std::vector<std::string> gera;  // enemy ids it produces
    uint8_t max_gerados = 0;
    friend bool operator==(const EnemyDef&, const EnemyDef&) = default;
};

}  // namespace dunavrel_core
