// The campaign run on the wire, both ways: the server sends the party's run and the client
// sends it inside the settings of a campaign room.
#pragma once

#include <expected>

#include "core/src/campaign/campaign_run.hpp"
#include "protocol/src/wire/reader.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_protocol {

// A campaign has a few hundred nodes, levels and stories, so no set or map of a run holds more
// entries than this; a count above it is refused, which bounds what a run costs to hold
// (an entry of a few wire bytes takes a tree node and a text or two).
inline constexpr uint64_t CAMPAIGN_RUN_ENTRIES_MAX = 1024;

// Sets and maps are read entry by entry: a repeated set key counts once, a repeated map key
// keeps its later value; a count over CAMPAIGN_RUN_ENTRIES_MAX fails as an invalid value.
// After a failure the value is of no use.
[[nodiscard]] dunavrel_core::CampaignRun read_campaign_run(WireReader& r);
[[nodiscard]] std::expected<dunavrel_core::CampaignRun, DecodeError> decode_campaign_run(
    WireReader& r);

// Sets and maps in ascending key order (byte order of the keys).
void encode_campaign_run(WireWriter& w, const dunavrel_core::CampaignRun& run);

}  // namespace dunavrel_protocol
