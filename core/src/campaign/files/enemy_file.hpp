// One enemy kind of inimigos.toml as written: the EnemyDef record and its reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/enemy_def.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/data/read_error.hpp"
#include "core/src/data/value_fwd.hpp"

namespace dunavrel_core::file {

// Times in ticks, speeds in units per tick (256 a cell), distances in cells, chances in percent.
// Every key but `nome`, `vida`, `velocidade` and `ameaca` may be left out.
struct EnemyDef {
    std::string id;  // the table's name, whatever the table writes
    Names nome{};
    EnemyBrain cerebro = EnemyBrain::Vagueia;
    uint8_t vida = 0;  // hits it takes
    int32_t velocidade = 0;
    std::optional<int32_t> velocidade_ferido{};  // once its health is below `vida`
    std::optional<int32_t> velocidade_ataque{};
    uint16_t aviso = 0;  // warning before it acts
    int32_t alcance = 0;
    uint32_t pausa = 0;  // chance of stopping at each decision step
    uint16_t pausa_passos = 0;
    uint16_t ameaca = 0;  // threat cost
    uint16_t disparo = 0;
    uint16_t recarga = 0;
    uint8_t fogo = 0;  // blast reach of the dynamite it plants
    uint16_t come = 0;
    uint16_t rastro = 0;     // how long each trail cell lasts
    uint8_t rastro_max = 0;  // trail cells kept
    bool acende = false;
    bool dinamite_segura = false;
    std::optional<std::string> ao_morrer{};  // enemy id it splits into
    uint8_t ao_morrer_n = 0;
    uint16_t persegue = 0;
    bool carona = false;
    uint16_t ausencia = 0;
    bool reto = false;
    uint16_t quente = 0;
    uint16_t escalda = 0;
    uint16_t salto = 0;
    uint16_t atraso = 0;
    int32_t velocidade_max = 0;
    uint16_t rampa = 0;
    uint16_t recalcula = 0;
    std::vector<std::string> gera{};  // enemy ids it produces
    uint8_t max_gerados = 0;
    friend bool operator==(const EnemyDef&, const EnemyDef&) = default;
};

// One top-level value of inimigos.toml; `id` is left as written (the table's name replaces it).
[[nodiscard]] data::ReadResult<EnemyDef> read_enemy_def(const data::Value& v);

}  // namespace dunavrel_core::file
