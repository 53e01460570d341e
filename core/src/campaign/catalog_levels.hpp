// The catalogue's levels and boss arenas: built from their files with the catalogue, looked up
// by id, and served to the match as its campaign source.
#pragma once

#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/catalog.hpp"

namespace dunavrel_core {

// Builds one entry of the catalogue: a boss arena for a path under "chefes/", a level file
// otherwise. The first fault, in build order, is the level's error text.
[[nodiscard]] LevelBuild build_catalog_level(const CampaignCatalog& catalog,
                                             const LevelEntry& entry);

// The first entry with exactly `id`: the built level, valid as long as the catalogue, or a copy
// of its error text. "fase {} não
// existe" for an id no entry has.
[[nodiscard]] std::expected<const CampaignLevel*, std::string> campaign_level(
    const CampaignCatalog& catalog, std::string_view id);

// The catalogue's parsed campaign map, or a copy of its load error.
[[nodiscard]] std::expected<const MineMap*, std::string> campaign_map_or_error(
    const CampaignCatalog& catalog);

// The match's record of an enemy kind of inimigos.toml.
[[nodiscard]] EnemyDef enemy_def_from_file(const file::EnemyDef& f);

// The match's view of a catalogue it owns: its levels by index, its enemy table, level grids
// from instantiate_level_grid, its map.
class CatalogCampaign final : public CampaignSource {
  public:
    explicit CatalogCampaign(CampaignCatalog catalog);
    [[nodiscard]] const CampaignCatalog& catalog() const { return catalog_; }

    bool loaded() const override;
    size_t level_count() const override;
    const CampaignLevel* level(uint16_t index) const override;
    std::span<const EnemyDef> enemies() const override;
    std::vector<Cell> level_grid(const CampaignLevel& level, uint8_t level_players) const override;
    std::optional<size_t> level_index(std::string_view id) const override;
    const MineMap* mine_map() const override;

  private:
    CampaignCatalog catalog_;
    std::vector<EnemyDef> enemies_;
};

// The catalogue of a data folder's files, or of the built-in ones without a folder. The folder
// comes from the program's start-up switch, read by the caller.
[[nodiscard]] std::shared_ptr<const CatalogCampaign> load_campaign(
    const std::optional<std::string>& folder);

}  // namespace dunavrel_core
