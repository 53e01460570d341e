// The programs' own campaign and the catalogues it loaded before.
#include "core/src/campaign/program_campaign.hpp"

#include <vector>

namespace dunavrel_core {
namespace {

struct Loaded {
    std::shared_ptr<const CatalogCampaign> current;
    std::vector<std::shared_ptr<const CatalogCampaign>> kept;
};

Loaded& loaded() {
    // Never destroyed: references into its catalogues must outlive every other static.
    static auto* held = new Loaded;
    return *held;
}

}  // namespace

const std::shared_ptr<const CatalogCampaign>& program_campaign() {
    Loaded& l = loaded();
    if (!l.current) {
        l.current = load_campaign(std::nullopt);
        l.kept.push_back(l.current);
    }
    return l.current;
}

const CampaignCatalog& reload_program_campaign(const std::optional<std::string>& folder) {
    Loaded& l = loaded();
    l.current = load_campaign(folder);
    l.kept.push_back(l.current);
    return l.current->catalog();
}

}  // namespace dunavrel_core
