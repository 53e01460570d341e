// The ranked result's optional report: eleven values that the result panel reads, among them
// the mission progress and the new looks.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "protocol/src/wire/reader.hpp"

namespace dunavrel_protocol {

// The mission kinds of the ranked report (the season pass has its own numbering).
enum class MissionKindWireTag : uint8_t { Play = 0, Win, Top3, Kills, PlayMode };
inline constexpr uint32_t WIRE_MISSION_KINDS = 5;

struct MissionKindWire {
    MissionKindWireTag tag = MissionKindWireTag::Play;
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;  // PlayMode only
    friend bool operator==(const MissionKindWire&, const MissionKindWire&) = default;
};

struct MissionEntry {
    uint8_t state = 0;  // the leading two-valued index
    MissionKindWire kind{};
    friend bool operator==(const MissionEntry&, const MissionEntry&) = default;
};

struct LookEntry {
    bool flag = false;
    uint8_t kind = 0;  // the kind of look the line names
    friend bool operator==(const LookEntry&, const LookEntry&) = default;
};

// Values 1-8 and 11 are the panel's to read; their order and widths are the wire's.
struct RankedReport {
    int32_t value_1 = 0;
    uint32_t value_2 = 0;
    uint32_t value_3 = 0;
    bool value_4 = false;
    uint32_t value_5 = 0;
    uint8_t value_6 = 0;
    uint8_t value_7 = 0;
    bool value_8 = false;
    std::vector<MissionEntry> missions;
    std::vector<LookEntry> looks;
    int32_t value_11 = 0;
    friend bool operator==(const RankedReport&, const RankedReport&) = default;
};

// The presence tag, then the report.
[[nodiscard]] std::expected<std::optional<RankedReport>, DecodeError> decode_ranked_report(
    WireReader& r);

}  // namespace dunavrel_protocol
