// The installed campaign source, and the process-wide catalogue used while none is installed.
#include "core/src/campaign/campaign_source.hpp"

#include <atomic>

#include "core/src/campaign/catalog_levels.hpp"

namespace dunavrel_core {

namespace {

std::atomic<const CampaignSource*> installed{nullptr};

}  // namespace

const CampaignSource& campaign_source() {
    const CampaignSource* s = installed.load(std::memory_order_acquire);
    return s ? *s : catalog_campaign_source();
}

void set_campaign_source(const CampaignSource* source) {
    installed.store(source, std::memory_order_release);
}

}  // namespace dunavrel_core
