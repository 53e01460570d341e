// Where the campaign data comes from: the built-in files, or the TOML files of a data folder.
#include "core/src/campaign/catalog_source.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>

#include "core/src/data/builtin_campaign.hpp"
#include "core/src/data/file_limits.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_core {

namespace fs = std::filesystem;

namespace {

bool has_toml_extension(const std::string& file_name) {
    const size_t dot = file_name.rfind('.');
    // A name whose only "." is its first character has no extension.
    if (dot == std::string::npos || dot == 0) return false;
    return file_name.compare(dot + 1, std::string::npos, "toml") == 0;
}

// What one walk of the data folder may read: a campaign has a few hundred files a few folders
// deep, so a walk past these bounds is not a campaign (a link to the machine's root, a
// folder of the system).
struct Walk {
    fs::path root;  // the folder's real path; directory links that lead out of it are passed over
    std::set<fs::path> visited;
    std::vector<fs::path>& paths;
    WalkSkips& skipped;
    size_t entries = 0;
};

// True when `real` is `root` or lies under it.
bool source_inside(const fs::path& real, const fs::path& root) {
    auto r = root.begin();
    auto p = real.begin();
    for (; r != root.end(); ++r, ++p) {
        // A trailing separator leaves an empty last component.
        if (r->empty() && std::next(r) == root.end()) break;
        if (p == real.end() || *p != *r) return false;
    }
    return true;
}

void note_skip(WalkSkips& skipped, const fs::path& path, std::string why) {
    if (skipped.notes.size() < WALK_NOTES_MAX) skipped.notes.push_back({path, std::move(why)});
    ++skipped.count;
}

void walk(Walk& w, const fs::path& folder, size_t depth) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    std::vector<fs::path> names;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (++w.entries > WALK_ENTRIES_MAX) {
            note_skip(w.skipped, folder, "the walk's limit of entries was reached");
            return;
        }
        names.push_back(it->path().filename());
    }
    // Walked in name order, so that which of two ways into one folder is kept never depends on
    // the order the system lists them in.
    std::sort(names.begin(), names.end());
    for (const fs::path& name : names) {
        const fs::path path = folder / name;
        std::error_code kind_ec;
        if (fs::is_directory(path, kind_ec) && !kind_ec) {
            std::error_code canon_ec;
            const fs::path real = fs::canonical(path, canon_ec);
            if (canon_ec) continue;
            if (!source_inside(real, w.root)) {
                note_skip(w.skipped, path, "a link out of the folder");
                continue;
            }
            if (!w.visited.insert(real).second) continue;
            if (depth + 1 > WALK_DEPTH_MAX) {
                note_skip(w.skipped, path, "deeper than the walk goes");
                continue;
            }
            walk(w, path, depth + 1);
        } else if (has_toml_extension(name.string())) {
            if (w.paths.size() >= WALK_FILES_MAX) {
                note_skip(w.skipped, path, "the walk's limit of files was reached");
                continue;
            }
            w.paths.push_back(path);
        }
    }
}

}  // namespace

WalkSkips collect_toml_files(const fs::path& folder, std::vector<fs::path>& paths) {
    WalkSkips skipped;
    std::error_code ec;
    fs::path real = fs::canonical(folder, ec);
    // A folder that cannot be resolved cannot be listed either.
    if (ec) return skipped;
    Walk w{real, {real}, paths, skipped};
    walk(w, folder, 0);
    return skipped;
}

void sort_campaign_paths(std::vector<fs::path>& paths) {
    // path::compare goes component by component, each by its bytes.
    std::sort(paths.begin(), paths.end(),
              [](const fs::path& a, const fs::path& b) { return a.compare(b) < 0; });
}

std::optional<CampaignFile> read_campaign_file(const fs::path& folder, const fs::path& path) {
    // The size first, so that a huge file costs nothing to pass over; the read is bounded too,
    // for a file that grows meanwhile.
    std::error_code size_ec;
    const uintmax_t size = fs::file_size(path, size_ec);
    if (size_ec || size > data::DATA_FILE_MAX_BYTES) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    char buffer[16384];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<size_t>(in.gcount()));
        if (text.size() > data::DATA_FILE_MAX_BYTES) return std::nullopt;
    }
    if (in.bad() || !is_valid_utf8(text)) return std::nullopt;

    auto part = path.begin();
    for (auto f = folder.begin(); f != folder.end() && part != path.end() && *f == *part; ++f) {
        ++part;
    }
    std::string name;
    for (; part != path.end(); ++part) {
        if (!name.empty()) name += '/';
        name += lossy_utf8(part->native());
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    return CampaignFile{std::move(name), CampaignText::owned(std::move(text))};
}

std::vector<CampaignFile> read_campaign_folder(const fs::path& folder) {
    std::vector<fs::path> paths;
    const WalkSkips skipped = collect_toml_files(folder, paths);
    for (const WalkSkip& skip : skipped.notes)
        std::fprintf(stderr, "campaign folder %s: passed over %s: %s\n", folder.string().c_str(),
                     skip.path.string().c_str(), skip.why.c_str());
    if (skipped.count > skipped.notes.size())
        std::fprintf(stderr, "campaign folder %s: passed over %zu more\n", folder.string().c_str(),
                     skipped.count - skipped.notes.size());
    sort_campaign_paths(paths);
    std::vector<CampaignFile> files;
    files.reserve(paths.size());
    for (const fs::path& p : paths) {
        if (auto file = read_campaign_file(folder, p)) files.push_back(std::move(*file));
    }
    return files;
}

std::vector<CampaignFile> builtin_campaign_source() {
    std::vector<CampaignFile> files;
    for (const data::BuiltinFile& f : data::builtin_campaign_files()) {
        files.push_back(CampaignFile{std::string(f.name), CampaignText::builtin(f.text)});
    }
    return files;
}

CampaignCatalog load_campaign_source_from(const std::optional<std::string>& folder) {
    if (!folder) return parse_campaign_catalog(builtin_campaign_source(), "embutido");
    return parse_campaign_catalog(read_campaign_folder(fs::path(*folder)), *folder);
}

}  // namespace dunavrel_core
