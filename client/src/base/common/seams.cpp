/*
 * Tracks resources that one module reads and another is to write, and compares them with tables
 * kept in a readme. Declarations gather in the SeamBoard resource of the app's world, the one
 * state shared here, and seam_states turns them into a snapshot by asking each entry's `written`
 * function about the world. The two table parsers supply the open list and the module aliases, and
 * seam_faults sets all of it side by side, returning one sentence per disagreement. Seams must be
 * declared before the snapshot is taken, or they are absent from it.
 */
#include "client/src/base/common/seams.hpp"

#include <fmt/format.h>
#include <algorithm>

namespace dunavrel_client::common {
namespace {

constexpr std::string_view CLIENT_PREFIX = "dunavrel_client::";

// Backticks go along with the spaces so that a name set as code in the readme equals the plain
// name on the board. The '\r' is left by lines ending in "\r\n", which are cut at the '\n'.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '`')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '`' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The cells of one table row "| a | b | c |".
std::vector<std::string_view> cells(std::string_view line) {
    std::vector<std::string_view> out;
    line = trim(line);
    // An empty result means "not a table row", which parse_readme_table uses to find where a table
    // ends.
    if (line.empty() || line.front() != '|') return out;
    line.remove_prefix(1);
    while (!line.empty()) {
        const std::size_t bar = line.find('|');
        // Text after the last bar is dropped, so a row needs its closing bar: "| a | b" yields
        // only "a".
        if (bar == std::string_view::npos) break;
        out.push_back(trim(line.substr(0, bar)));
        line.remove_prefix(bar + 1);
    }
    return out;
}

}  // namespace

// "dunavrel_client::arena::Foo" becomes "arena::Foo"; a name from another namespace is kept whole.
std::string seam_name(std::string_view type_name) {
    if (type_name.starts_with(CLIENT_PREFIX)) type_name.remove_prefix(CLIENT_PREFIX.size());
    return std::string(type_name);
}

// The first declaration creates the board, so modules can declare in any order. Repeating a
// resource with the same reader changes nothing and keeps the first `written`, while another
// reader of that resource gets an entry of its own.
void declare_seam_entry(dunavrel_engine::App& app, std::string name, std::string_view reader,
                        bool (*written)(const dunavrel_engine::World&)) {
    dunavrel_engine::World& world = app.world();
    if (!world.contains_resource<SeamBoard>()) world.insert_resource(SeamBoard{});
    auto board = world.resource_mut<SeamBoard>();
    for (const Seam& s : board.get().seams)
        if (s.resource == name && s.reader == reader) return;
    board->seams.push_back({std::move(name), std::string(reader), written});
}

std::vector<std::array<std::string, 3>> parse_readme_table(std::string_view readme,
                                                           std::string_view heading) {
    std::vector<std::array<std::string, 3>> rows;
    std::size_t at = std::string_view::npos;
    // The heading must fill its line. A mention inside a sentence, or the same words under a
    // deeper "####", is passed over and the search resumes one character on.
    for (std::size_t from = 0; (from = readme.find(heading, from)) != std::string_view::npos;
         ++from) {
        const std::size_t end = from + heading.size();
        const bool line_start = from == 0 || readme[from - 1] == '\n';
        const bool line_end = end == readme.size() || readme[end] == '\n' || readme[end] == '\r';
        if (line_start && line_end) {
            at = from;
            break;
        }
    }
    if (at == std::string_view::npos) return rows;
    std::string_view rest = readme.substr(at);
    // Drops the heading but keeps its newline, which the loop below expects to find in front. The
    // min covers a heading on the last line, where find gives npos.
    rest.remove_prefix(std::min(rest.find('\n'), rest.size()));
    bool in_table = false;
    int line_in_table = 0;
    while (!rest.empty()) {
        // Takes away exactly one newline per turn, so a blank line shows up as an empty line and
        // can end the table. It also ensures that each turn consumes something.
        if (rest.front() == '\n') rest.remove_prefix(1);
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end);
        // Any further heading ends the search, so a section without a table does not pick up the
        // next section's.
        if (line.starts_with("#")) break;
        const auto row = cells(line);
        // Prose between the heading and the table is skipped; once a row has been seen, the first
        // line that is not one closes the table.
        if (row.empty()) {
            if (in_table) break;
            continue;
        }
        in_table = true;
        // The header and its rule.
        if (++line_in_table <= 2 || row.size() < 2) continue;
        rows.push_back({std::string(row[0]), std::string(row[1]),
                        row.size() > 2 ? std::string(row[2]) : std::string()});
    }
    return rows;
}

// Rows with an empty or absent third cell are left out.
std::vector<OpenSeam> parse_open_seams(std::string_view readme) {
    std::vector<OpenSeam> rows;
    for (auto& r : parse_readme_table(readme, "### Open seams"))
        if (!r[2].empty()) rows.push_back({std::move(r[0]), std::move(r[1]), std::move(r[2])});
    return rows;
}

std::vector<ModuleAlias> parse_module_names(std::string_view readme) {
    std::vector<ModuleAlias> rows;
    for (auto& r : parse_readme_table(readme, "### Module names"))
        rows.push_back({std::move(r[0]), std::move(r[1])});
    return rows;
}

// Checks both directions, board against list and list against board, then the aliases. An empty
// result means that they agree.
std::vector<std::string> seam_faults(std::span<const SeamState> board,
                                     std::span<const OpenSeam> open,
                                     std::span<const std::string> modules,
                                     std::span<const ModuleAlias> aliases) {
    std::vector<std::string> faults;
    const auto listed = [&](const std::string& name) {
        return std::find_if(open.begin(), open.end(),
                            [&](const OpenSeam& o) { return o.resource == name; });
    };
    const auto exists = [&](const std::string& folder) {
        return std::find(modules.begin(), modules.end(), folder) != modules.end();
    };
    for (const SeamState& s : board) {
        // A seam is in order when exactly one holds: it has a writer, or it is on the open list.
        const auto row = listed(s.resource);
        if (!s.written && row == open.end())
            faults.push_back(fmt::format(
                "{} (read by {}) has no writer and is not on the open list", s.resource, s.reader));
        if (s.written && row != open.end())
            faults.push_back(
                fmt::format("{} has a writer but is still on the open list", s.resource));
    }
    for (const OpenSeam& o : open) {
        const auto declared = std::find_if(board.begin(), board.end(), [&](const SeamState& s) {
            return s.resource == o.resource;
        });
        // The `continue` is needed, as the checks below read through `declared`.
        if (declared == board.end()) {
            faults.push_back(
                fmt::format("{} is on the open list but no module declares it", o.resource));
            continue;
        }
        if (declared->reader != o.reader)
            faults.push_back(fmt::format("{} is read by {}, the open list says {}", o.resource,
                                         declared->reader, o.reader));
        // The open list names a writer that is still to come, so finding it among the modules is a
        // fault. The name itself is tried first and the alias only after: if "sound" is no module
        // but stands for "audio", the message names "audio" as the one that should write.
        const auto alias = std::find_if(aliases.begin(), aliases.end(),
                                        [&](const ModuleAlias& a) { return a.name == o.writer; });
        if (exists(o.writer))
            faults.push_back(fmt::format("{} waits for {}, which exists: {} should write it",
                                         o.resource, o.writer, o.writer));
        else if (alias != aliases.end())
            faults.push_back(fmt::format("{} waits for {}, which exists as {}: {} should write it",
                                         o.resource, o.writer, alias->folder, alias->folder));
    }
    for (const ModuleAlias& a : aliases)
        if (!exists(a.folder))
            faults.push_back(fmt::format("the module name {} stands for {}, which is no module",
                                         a.name, a.folder));
    return faults;
}

// Reflects the world at the moment of the call: a resource inserted later still counts as
// unwritten here. An entry with a null `written` function is reported as unwritten, and a world
// without a board gives an empty list.
std::vector<SeamState> seam_states(const dunavrel_engine::World& world) {
    std::vector<SeamState> out;
    const auto* board = world.get_resource<SeamBoard>();
    if (board == nullptr) return out;
    for (const Seam& s : board->seams)
        out.push_back({s.resource, s.reader, s.written != nullptr && s.written(world)});
    return out;
}

}  // namespace dunavrel_client::common
