// A campaign data folder written by a test (the map and the level files' names), made the
// process-wide catalogue, with the levels themselves served by a TestCampaign in catalogue
// order. Everything goes back to the built-in data afterwards.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core::testing {

// The text of a campaign map of one depth ("Boca") and one node, the start, that plays level
// `level` at (0, 0).
inline std::string one_level_map(const std::string& level) {
    std::string text = R"(inicio = "@"
[[profundidade]]
id = "1"
nome = { pt = "Boca" }
[[no]]
id = "@"
fase = "@"
profundidade = "1"
em = [0, 0]
)";
    for (size_t at = text.find('@'); at != std::string::npos;
         at = text.find('@', at + level.size()))
        text.replace(at, 1, level);
    return text;
}

class CampaignFolder {
  public:
    // `levels`: file path under the folder ("fases/1-1.toml", "chefes/x.toml") to the level it
    // stands for; none for a level that does not build, which must sort after every other id.
    CampaignFolder(
        const std::string& map_text,
        const std::vector<std::pair<std::string, std::optional<CampaignLevel>>>& levels) {
        static int folders = 0;
        root_ =
            std::filesystem::temp_directory_path() /
            ("dunavrel-campaign-" + std::to_string(::getpid()) + "-" + std::to_string(folders++));
        std::filesystem::remove_all(root_);
        write("campanha.toml", map_text);
        std::map<std::string, std::optional<CampaignLevel>> by_id;
        for (const auto& [path, level] : levels) {
            write(path, "# " + path + "\n");
            by_id[level_file_id(path)] = level;
        }
        const CampaignCatalog& catalog = reload_program_campaign(root_.string());
        bool broken_seen = false;
        campaign.map = catalog.map ? &*catalog.map : nullptr;
        for (const LevelEntry& e : catalog.levels) {
            campaign.ids.push_back(e.id());
            const std::optional<CampaignLevel>& level = by_id.at(e.id());
            if (!level) {
                broken_seen = true;
                continue;
            }
            if (broken_seen) std::abort();  // a level that builds after one that does not
            campaign.levels.push_back(*level);
            campaign.levels.back().id = e.id();
        }
        installed_.emplace(campaign);
    }
    ~CampaignFolder() {
        installed_.reset();
        (void)reload_program_campaign(std::nullopt);
        std::filesystem::remove_all(root_);
    }
    CampaignFolder(const CampaignFolder&) = delete;
    CampaignFolder& operator=(const CampaignFolder&) = delete;

    [[nodiscard]] const MineMap& map() const { return *campaign_catalog().map; }
    // The folder's campaign: its map and entries, with the test's levels.
    [[nodiscard]] const CampaignHandle& handle() const { return installed_->handle(); }
    [[nodiscard]] const CampaignLevel& level(const std::string& id) const {
        for (const CampaignLevel& l : campaign.levels) {
            if (l.id == id) return l;
        }
        std::abort();
    }

    TestCampaign campaign;

  private:
    void write(const std::string& name, const std::string& text) const {
        const std::filesystem::path p = root_ / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::filesystem::path root_;
    std::optional<InstalledCampaign> installed_;
};

}  // namespace dunavrel_core::testing
