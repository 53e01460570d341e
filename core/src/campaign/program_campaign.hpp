// The programs' own campaign: the catalogue a client or tool loaded at start-up (the built-in
// files' until it loads another), which it hands to the matches it starts and its menus read.
// No rule of the core reads it: a match reads the campaign it carries (`GameState::campaign`),
// and `scripts/check-layering` refuses any other file of the core that includes this header.
// Used from the program's main loop only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/src/campaign/catalog_levels.hpp"

namespace dunavrel_core {

// The current catalogue, the built-in files' on first use. Copy the handle to keep it.
[[nodiscard]] const std::shared_ptr<const CatalogCampaign>& program_campaign();
// Loads the catalogue of a data folder's files (the built-in ones without a folder) and makes it
// the current one. Every catalogue loaded stays alive, so references into one taken before a
// reload stay valid.
const CampaignCatalog& reload_program_campaign(const std::optional<std::string>& folder);

// The current catalogue's data.
[[nodiscard]] inline const CampaignCatalog& campaign_catalog() {
    return program_campaign()->catalog();
}

}  // namespace dunavrel_core
