// Where the campaign data comes from: the built-in files, or the TOML files of a data folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/catalog.hpp"

namespace dunavrel_core {

// The bounds of a walk of the data folder: how deep it goes below the folder, how many TOML
// files it keeps, how many entries it lists in all.
inline constexpr size_t WALK_DEPTH_MAX = 16;
inline constexpr size_t WALK_FILES_MAX = 4096;
inline constexpr size_t WALK_ENTRIES_MAX = 65536;
// The passed-over places a walk names; past these it only counts them.
inline constexpr size_t WALK_NOTES_MAX = 16;

struct WalkSkip {
    std::filesystem::path path;
    std::string why;
};

// What a walk passed over: the first WALK_NOTES_MAX places with why, and how many in all.
struct WalkSkips {
    std::vector<WalkSkip> notes;
    size_t count = 0;
};

// Appends the paths of the TOML files under `folder` (extension exactly "toml"), walking its
// subfolders; a link into a folder already walked is not followed again, nor a link to a
// folder outside `folder`, and the walk stops at the bounds above. Gives what it passed over.
WalkSkips collect_toml_files(const std::filesystem::path& folder,
                             std::vector<std::filesystem::path>& paths);

// Sorts paths component by component, each component by its bytes, a prefix first.
void sort_campaign_paths(std::vector<std::filesystem::path>& paths);

// One collected file as UTF-8 text named relative to `folder`, or none when it cannot be read,
// is over DATA_FILE_MAX_BYTES or is not UTF-8.
[[nodiscard]] std::optional<CampaignFile> read_campaign_file(const std::filesystem::path& folder,
                                                             const std::filesystem::path& path);

// The source list of a data folder: collected, sorted and read.
[[nodiscard]] std::vector<CampaignFile> read_campaign_folder(const std::filesystem::path& folder);

// The source list of the files compiled into the program; their texts are referred to.
[[nodiscard]] std::vector<CampaignFile> builtin_campaign_source();

// The catalogue of `folder`'s files (`source` the folder as given), or of the built-in files
// (`source` "embutido") when there is no folder.
[[nodiscard]] CampaignCatalog load_campaign_source_from(const std::optional<std::string>& folder);

}  // namespace dunavrel_core
