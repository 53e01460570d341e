// The campaign source a match plays, and the empty one of a match given none.
#include "core/src/campaign/campaign_source.hpp"

#include "core/src/campaign/boss/table.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core {

namespace {

// Supplies the fallbacks behind a match's campaign: an empty source, a level search by id, and the
// built-in boss lookups that a source may override. campaign_of picks between the match's own
// source and the shared empty one, so callers get a reference without a null check.
class NoCampaign final : public CampaignSource {
  public:
    constexpr NoCampaign() = default;
    bool loaded() const override { return false; }
    size_t level_count() const override { return 0; }
    const CampaignLevel* level(uint16_t) const override { return nullptr; }
    std::span<const EnemyDef> enemies() const override { return {}; }
    std::vector<Cell> level_grid(const CampaignLevel&, uint8_t) const override { return {}; }
};

constinit const NoCampaign NO_CAMPAIGN;

}  // namespace

std::optional<size_t> CampaignSource::level_index(std::string_view id) const {
    // Indices are 16-bit, so the search ends after 65535; a cast of 65536 would wrap round to
    // level 0.
    for (size_t i = 0; i < level_count() && i <= UINT16_MAX; ++i) {
        const CampaignLevel* built = level(static_cast<uint16_t>(i));
        if (built && built->id == id) return i;
    }
    return std::nullopt;
}

const BossBehaviour* CampaignSource::boss_behaviour(BossKind kind) const {
    return built_in_boss_behaviour(kind);
}

TrainMover CampaignSource::boss_train_mover(BossKind kind) const {
    return built_in_train_mover(kind);
}

const CampaignSource& no_campaign() {
    return NO_CAMPAIGN;
}

const CampaignSource& campaign_of(const GameState& game) {
    return game.campaign ? *game.campaign : NO_CAMPAIGN;
}

CampaignHandle borrowed_campaign(const CampaignSource& source) {
    // Shares ownership with an empty handle, so the pointer is set but nothing is counted or
    // deleted, and copies do not extend the source's life.
    return CampaignHandle(CampaignHandle{}, &source);
}

}  // namespace dunavrel_core
