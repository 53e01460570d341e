// A campaign level file of fases/ as written: the LevelFile record and its reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/files/level_records.hpp"
#include "core/src/campaign/files/objective.hpp"
#include "core/src/data/read_error.hpp"
#include "core/src/data/value_fwd.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core::file {

// Names are kept as written; the level builder resolves them and judges the layers.
struct LevelFile {
    std::string id;                    // must be the file's stem
    Names nome;                        // the level's title
    std::optional<std::string> base;   // built-in arena name
    std::vector<std::string> truques;  // trick names, by their arena names
    std::optional<std::string> tema;   // region name
    ObjectiveFile objetivo;
    uint16_t tempo = 0;     // time limit, seconds
    uint16_t alvo = 0;      // target time, seconds
    uint64_t semente = 0;   // seed of the crate and item draws
    uint32_t caixotes = 0;  // percent of '.' cells that become crates
    FloorFile piso;
    std::vector<FixedItemFile> itens_fixos;
    std::vector<std::pair<std::string, uint8_t>> sorteio;  // (item name, weight)
    std::optional<CellXY> amostra;                         // the sample's cell
    std::string musica;
    std::optional<std::string> saida_alternativa;  // "caixote" or "porta"; none is "caixote"
    std::string layout;                            // map text
    std::optional<std::string> atores;             // actor layer
    ActorLegend legenda;
    friend bool operator==(const LevelFile&, const LevelFile&) = default;
};

// The root table of a parsed level file.
[[nodiscard]] data::ReadResult<LevelFile> read_level_file(const data::Value& root);

}  // namespace dunavrel_core::file
