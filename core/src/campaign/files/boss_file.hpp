// A boss file of chefes/ as written: the ArenaFile record, its stages and modules, and readers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/files/level_records.hpp"
#include "core/src/data/read_error.hpp"
#include "core/src/data/value_fwd.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core::file {

// One stage of the fight, as read; the built boss keeps it unchanged.
using StageDef = dunavrel_core::StageDef;

// One module of the Mãe-Kovarna fight.
struct ModuleFile {
    std::string truque;              // built-in arena name of its trick
    uint8_t variante = 0;            // 0 the base layout, n the n-th of `variantes`
    std::vector<std::string> ciclo;  // move ids played before the core move
    std::string nucleo;              // move id of the core move
    friend bool operator==(const ModuleFile&, const ModuleFile&) = default;
};

// Names are kept as written; the boss-level builder resolves and checks them.
struct ArenaFile {
    std::string id;  // must be the file's stem
    Names nome;
    uint8_t vida = 0;  // base health
    BodySize corpo;    // cells, centred on the boss
    WeakPoint ponto_fraco = WeakPoint::Traseira;
    CellXY inicio{};  // where the body's centre stands at the start
    FloorFile piso;
    std::string musica;
    uint64_t semente = 0;
    uint32_t caixotes = 0;  // percent of '.' cells that become crates
    std::vector<std::string> truques;
    BossKind cerebro = BossKind::Perfuratriz;
    std::vector<CellXY> postos;  // fixed cells the behaviour uses, in order
    std::optional<std::string> tema;
    std::string layout;                  // map text
    std::vector<std::string> variantes;  // map texts; variant 1 first
    std::vector<StageDef> etapa;
    std::vector<ModuleFile> modulo;
    friend bool operator==(const ArenaFile&, const ArenaFile&) = default;
};

// The root table of a parsed boss file.
[[nodiscard]] data::ReadResult<ArenaFile> read_arena_file(const data::Value& root);
// The value of `etapa`: an array of stages.
[[nodiscard]] data::ReadResult<std::vector<StageDef>> read_stage_def(const data::Value& v);
// The value of `modulo`: an array of modules.
[[nodiscard]] data::ReadResult<std::vector<ModuleFile>> read_module_file(const data::Value& v);

}  // namespace dunavrel_core::file
