// A new match's synchronisation state, built here once: its lists, states and variants are made
// and destroyed in this file rather than in every file that includes the header.
#include "protocol/src/sync/sync_state.hpp"

#include <utility>

namespace dunavrel_protocol {

SyncState new_sync_state(size_t local_index, dunavrel_core::CampaignHandle campaign) {
    SyncState s;
    s.local_index = local_index;
    s.campaign = std::move(campaign);
    return s;
}

}  // namespace dunavrel_protocol
