// The campaign run on the wire, both ways: the server sends the party's run and the client
// sends it inside the settings of a campaign room.
#pragma once

#include <expected>

#include "core/src/campaign/campaign_run.hpp"
#include "protocol/src/wire/reader.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_protocol {

// Sets and maps are read entry by entry: a repeated set key counts once, a repeated map key
// keeps its later value. After a failure the value is of no use.
[[nodiscard]] dunavrel_core::CampaignRun read_campaign_run(WireReader& r);
[[nodiscard]] std::expected<dunavrel_core::CampaignRun, DecodeError> decode_campaign_run(
    WireReader& r);

// Sets and maps in ascending key order (byte order of the keys).
void encode_campaign_run(WireWriter& w, const dunavrel_core::CampaignRun& run);

}  // namespace dunavrel_protocol
