// The static side of a boss fight: the boss part of a built campaign level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/src/kinds.hpp"

namespace dunavrel_core {

struct StageDef {
    uint8_t vida_ate = 0;            // the stage holds while health is at or above this percentage
    std::vector<std::string> ciclo;  // move ids, in order
    friend bool operator==(const StageDef&, const StageDef&) = default;
};

enum class WeakPoint : uint8_t { Traseira = 0, Corpo = 1 };

struct BodySize {
    int32_t width = 1;
    int32_t height = 1;
    friend bool operator==(const BodySize&, const BodySize&) = default;
};

struct BossDef {
    std::vector<StageDef> stages;
    CellXY start{};  // `inicio`
    BodySize body{};
    WeakPoint weak_point = WeakPoint::Traseira;
    BossKind kind = BossKind::Perfuratriz;
    uint8_t life = 0;  // base life, `vida`
    friend bool operator==(const BossDef&, const BossDef&) = default;
};

}  // namespace dunavrel_core
