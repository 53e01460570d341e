/*
 * Runs the layout checks and then the play checks on one catalogue level, gathering their findings
 * in a single list. The level is looked up first, and one that does not build ends the run with
 * its error text; otherwise a game is started on the level's own seed for the play checks to use.
 */
#include "core/src/campaign/check/check_catalog_level.hpp"

#include <optional>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/check/check_layout.hpp"
#include "core/src/campaign/check/check_play.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core {

std::expected<std::vector<LevelIssue>, std::string> check_catalog_level(
    const std::shared_ptr<const CatalogCampaign>& campaign, std::string_view id) {
    const std::expected<const CampaignLevel*, std::string> built =
        campaign_level(campaign->catalog(), id);
    if (!built) return std::unexpected(built.error());
    const CampaignLevel& level = **built;
    const std::optional<GameState> game =
        start_campaign_level(campaign, new_campaign_run(*campaign, Difficulty::Normal, false, 1),
                             id, 1, 0, level.semente);
    std::vector<LevelIssue> issues;
    check_level_layout(level, issues);
    // A game that could not be started is passed on as null, so the layout issues already found
    // are still returned.
    check_level_play(*campaign, level, game ? &*game : nullptr, issues);
    return issues;
}

}  // namespace dunavrel_core
