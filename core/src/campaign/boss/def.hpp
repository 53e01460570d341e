// The static side of a boss fight: the boss part of a built campaign level.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/src/campaign/files/move_def.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

struct StageDef {
    uint8_t vida_ate = 0;            // the stage holds while health is at or above this percentage
    std::vector<std::string> ciclo;  // move ids, in order
    uint8_t golpes_modulo = 0;       // moves of the module in force per pass; 0 all of them
    friend bool operator==(const StageDef&, const StageDef&) = default;
};

enum class WeakPoint : uint8_t { Traseira = 0, Corpo = 1 };

struct BodySize {
    int32_t width = 1;
    int32_t height = 1;
    friend bool operator==(const BodySize&, const BodySize&) = default;
};

// One module of the final fight: a trick in force with its drawing and its moves.
struct ModuleDef {
    std::vector<std::string> cycle_ids;  // `ciclo`, in order
    std::string core_id;                 // `nucleo`
    ArenaIndex trick = NO_TRICK;         // `truque`, as a built-in arena index
    uint8_t variant = 0;                 // 0 the base layout, n the level's n-th variant
    friend bool operator==(const ModuleDef&, const ModuleDef&) = default;
};

// Its special members and comparison are defined in campaign/level.cpp, where the map of moves
// (each a variant of the 42 kinds) is copied, destroyed and compared for every includer.
struct BossDef {
    BossDef();
    BossDef(const BossDef&);
    BossDef(BossDef&&) noexcept;
    BossDef& operator=(const BossDef&);
    BossDef& operator=(BossDef&&) noexcept;
    ~BossDef();

    std::vector<StageDef> stages;
    CellXY start{};  // `inicio`
    BodySize body{};
    WeakPoint weak_point = WeakPoint::Traseira;
    BossKind kind = BossKind::Perfuratriz;
    uint8_t life = 0;                // base life, `vida`
    std::vector<CellXY> posts;       // `postos`, in file order
    std::vector<ModuleDef> modules;  // `modulo`, in file order
    // Every move a stage cycle, a module cycle or a module core names, copied from the library.
    std::map<std::string, file::MoveDef> moves;
    // Every summoning move a stage cycle names, to the kind of the enemy it calls.
    std::map<std::string, uint8_t> summons;
    friend bool operator==(const BossDef&, const BossDef&);
};

}  // namespace dunavrel_core
