// The objective table `objetivo` and its waves as read, and the level objective built from them.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/campaign/catalog_tables.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/data/read_error.hpp"
#include "core/src/data/value_fwd.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// One element of `ondas`.
struct WaveFile {
    uint16_t em = 0;  // second of the level the wave is due at
    std::vector<std::pair<std::string, uint8_t>> inimigos;  // (enemy id, count)
    friend bool operator==(const WaveFile&, const WaveFile&) = default;
};

// The `objetivo` table as written; keys the kind does not use are read and then ignored.
struct ObjectiveFile {
    std::string tipo;
    std::vector<CellXY> voltam;  // switches that go out again `segundos` after being lit
    uint16_t segundos = 0;
    std::vector<WaveFile> ondas;
    uint8_t meta = 0;                 // nuggets to bank
    std::optional<std::string> lado;  // edge the gas comes from: "esquerda" or "direita"
    uint16_t atraso = 0;              // seconds before the gas starts
    uint16_t passos_por_coluna = 0;   // ticks the gas takes per column
    friend bool operator==(const ObjectiveFile&, const ObjectiveFile&) = default;
};

[[nodiscard]] data::ReadResult<ObjectiveFile> read_objective_file(const data::Value& v);
[[nodiscard]] data::ReadResult<std::vector<WaveFile>> read_wave_list(const data::Value& v);

// The level's objective; a `tipo` outside the kinds, a bad `lado` for "fuga" or a wave enemy
// missing from `enemies` fails the level with its message.
[[nodiscard]] std::expected<Objective, std::string> build_objective(const ObjectiveFile& file,
                                                                    const EnemyTable& enemies);

}  // namespace dunavrel_core
