// Where the client's data files live: the configuration base folder, the client's own folder
// in it, and the legacy folders an older installation may have left its files in.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/common/env.hpp"
#include "core/src/data/file_limits.hpp"

namespace dunavrel_client::common::paths {

inline constexpr std::string_view CLIENT_FOLDER = "dunavrel";
inline constexpr std::string_view LEGACY_FOLDER = "kovarn";
// settings.json alone is also looked for in this older folder, after the legacy one.
inline constexpr std::string_view OLDEST_FOLDER = "vesko";

// `XDG_CONFIG_HOME` as it stands (even empty or relative), else ".config" under `HOME`; none
// when neither is set.
[[nodiscard]] std::optional<std::filesystem::path> config_base_dir(
    const dunavrel_core::env::Environment& env);

// The file in the client folder; none without a base folder. Touches no file.
[[nodiscard]] std::optional<std::filesystem::path> data_file_path(
    const dunavrel_core::env::Environment& env, std::string_view name);

// The file's path in each of the given folders under the base folder, in that order.
[[nodiscard]] std::vector<std::filesystem::path> candidate_paths(
    const dunavrel_core::env::Environment& env, std::string_view name,
    std::span<const std::string_view> folders);

struct LoadedFile {
    std::filesystem::path path;
    std::string text;  // valid UTF-8
};

// The first of the client folder's and the legacy folder's copies that reads as UTF-8 text
// within `max_bytes`; none when neither does or there is no base folder. Failures are not
// reported.
[[nodiscard]] std::optional<LoadedFile> data_file_path_legacy(
    const dunavrel_core::env::Environment& env, std::string_view name,
    std::size_t max_bytes = dunavrel_core::data::DATA_FILE_MAX_BYTES);

}  // namespace dunavrel_client::common::paths
