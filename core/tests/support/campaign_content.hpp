// The built-in campaign's level files and their victory tapes, for the content test and the
// content benchmark. The includer's target defines DUNAVREL_CAMPAIGN_SOURCE_DIR, the source
// campanha/ folder that holds the tapes.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_core::testing {

inline constexpr std::string_view TEST_LEVEL_FOLDER = "fases/teste/";
inline constexpr std::string_view LEVEL_FOLDER = "fases/";

// The ids of the built-in level files: the test levels, or the campaign levels.
inline std::vector<std::string> content_level_ids(bool tests) {
    std::vector<std::string> ids;
    for (const LevelEntry& entry : campaign_catalog().levels) {
        const std::string_view name = entry.name();
        if (!name.starts_with(LEVEL_FOLDER)) continue;
        if (name.starts_with(TEST_LEVEL_FOLDER) == tests) ids.push_back(entry.id());
    }
    return ids;
}

// Every level file's id, the test levels first.
inline std::vector<std::string> all_content_level_ids() {
    std::vector<std::string> ids = content_level_ids(true);
    const std::vector<std::string> campaign = content_level_ids(false);
    ids.insert(ids.end(), campaign.begin(), campaign.end());
    return ids;
}

// The text of a level's tape file; empty when there is none.
inline std::string content_tape_text(const std::string& id) {
    std::string path = DUNAVREL_CAMPAIGN_SOURCE_DIR;
    path += "/fitas/";
    path += id;
    path += ".fita";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace dunavrel_core::testing
