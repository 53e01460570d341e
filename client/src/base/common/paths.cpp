// Resolution of the configuration folders and the legacy fallback for reading.
#include "client/src/base/common/paths.hpp"

#include "client/src/base/common/files.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::common::paths {

std::optional<std::filesystem::path> config_base_dir(const dunavrel_core::env::Environment& env) {
    // Folder paths are bytes to the system, so these two are taken whether or not they are UTF-8.
    if (auto xdg = env.raw("XDG_CONFIG_HOME")) return std::filesystem::path(*xdg);
    if (auto home = env.raw("HOME")) return std::filesystem::path(*home) / ".config";
    return std::nullopt;
}

// With only HOME=/home/ana set, "settings.json" gives /home/ana/.config/dunavrel/settings.json.
// `name` must be relative: joining an absolute path would discard the base and the folder.
std::optional<std::filesystem::path> data_file_path(const dunavrel_core::env::Environment& env,
                                                    std::string_view name) {
    auto base = config_base_dir(env);
    if (!base) return std::nullopt;
    return *base / CLIENT_FOLDER / name;
}

// Does not look whether the files exist. The order of `folders` becomes the search order of
// whoever walks the result, and without a base folder the list is empty, so such a loop simply
// does nothing.
std::vector<std::filesystem::path> candidate_paths(const dunavrel_core::env::Environment& env,
                                                   std::string_view name,
                                                   std::span<const std::string_view> folders) {
    std::vector<std::filesystem::path> out;
    const auto base = config_base_dir(env);
    if (!base) return out;
    for (const std::string_view folder : folders) out.push_back(*base / folder / name);
    return out;
}

std::optional<LoadedFile> data_file_path_legacy(const dunavrel_core::env::Environment& env,
                                                std::string_view name, std::size_t max_bytes) {
    constexpr std::string_view FOLDERS[] = {CLIENT_FOLDER, LEGACY_FOLDER};
    for (auto& path : candidate_paths(env, name, FOLDERS)) {
        auto bytes = files::read_file(path, max_bytes);
        // A copy that is missing, unreadable, too large or not UTF-8 does not end the search: the
        // legacy copy is then tried. The returned path tells the caller which of the two was used.
        if (!bytes || !dunavrel_core::is_valid_utf8(*bytes)) continue;
        return LoadedFile{std::move(path), std::move(*bytes)};
    }
    return std::nullopt;
}

}  // namespace dunavrel_client::common::paths
