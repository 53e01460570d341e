/*
 * Decodes the optional ranked report from a reader: a presence tag, then eleven values in wire
 * order, two of them counted lists read entry by entry. An absent report is a success holding an
 * empty optional. Individual reads are not checked here; the reader remembers a failure and the
 * decoder asks once at the end, so a partly read report is never returned.
 */
#include "protocol/src/state/ranked_report.hpp"

#include "protocol/src/state/mode_state.hpp"

namespace dunavrel_protocol {

namespace {

constexpr uint32_t MISSION_STATES = 2;

MissionEntry read_mission(WireReader& r) {
    MissionEntry m;
    m.state = static_cast<uint8_t>(r.read_index(MISSION_STATES));
    m.kind.tag = static_cast<MissionKindWireTag>(r.read_index(WIRE_MISSION_KINDS));
    // A mode follows on the wire only for PlayMode. After a failed read the tag means nothing, so
    // no mode is read.
    if (!r.failed() && m.kind.tag == MissionKindWireTag::PlayMode)
        m.kind.mode = static_cast<dunavrel_core::Mode>(r.read_index(WIRE_MODES));
    return m;
}

LookEntry read_look(WireReader& r) {
    LookEntry l;
    l.flag = r.read_bool();
    l.kind = r.read_u8();
    return l;
}

}  // namespace

std::expected<std::optional<RankedReport>, DecodeError> decode_ranked_report(WireReader& r) {
    std::optional<RankedReport> out;
    if (r.read_option()) {
        RankedReport rep;
        rep.value_1 = r.read_i32();
        rep.value_2 = r.read_u32();
        rep.value_3 = r.read_u32();
        rep.value_4 = r.read_bool();
        rep.value_5 = r.read_u32();
        rep.value_6 = r.read_u8();
        rep.value_7 = r.read_u8();
        rep.value_8 = r.read_bool();
        const uint64_t missions = r.read_count();
        rep.missions = read_list<MissionEntry>(r, missions, read_mission);
        const uint64_t looks = r.read_count();
        rep.looks = read_list<LookEntry>(r, looks, read_look);
        rep.value_11 = r.read_i32();
        out = std::move(rep);
    }
    if (r.failed()) return std::unexpected(*r.error());
    return out;
}

}  // namespace dunavrel_protocol
