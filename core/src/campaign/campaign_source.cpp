// The installed campaign source, and the empty one used until a catalogue is installed.
#include "core/src/campaign/campaign_source.hpp"

#include <atomic>

namespace dunavrel_core {

namespace {

class EmptyCampaign final : public CampaignSource {
  public:
    bool loaded() const override { return true; }
    size_t level_count() const override { return 0; }
    const CampaignLevel* level(uint16_t) const override { return nullptr; }
    std::span<const EnemyDef> enemies() const override { return {}; }
    std::vector<Cell> level_grid(const CampaignLevel&, uint8_t) const override { return {}; }
};

const EmptyCampaign EMPTY_CAMPAIGN;
std::atomic<const CampaignSource*> installed{nullptr};

}  // namespace

const CampaignSource& campaign_source() {
    const CampaignSource* s = installed.load(std::memory_order_acquire);
    return s ? *s : EMPTY_CAMPAIGN;
}

void set_campaign_source(const CampaignSource* source) {
    installed.store(source, std::memory_order_release);
}

}  // namespace dunavrel_core
