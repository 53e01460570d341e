// Both checker stages on a catalogue level, on the one-player Normal game a person would start.
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/check/level_issue.hpp"

namespace dunavrel_core {

class CatalogCampaign;

// The issues of the level with that id in the catalogue, layout stage first; the catalogue's
// error text when the level does not build.
[[nodiscard]] std::expected<std::vector<LevelIssue>, std::string> check_catalog_level(
    const std::shared_ptr<const CatalogCampaign>& campaign, std::string_view id);

}  // namespace dunavrel_core
