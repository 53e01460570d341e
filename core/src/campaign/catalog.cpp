// The campaign catalogue: the campaign data files parsed once, every level built with them.
#include "core/src/campaign/catalog.hpp"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <utility>

#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/campaign/move_entry.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core {
namespace {

const CampaignFile* find_file(const std::vector<CampaignFile>& files, std::string_view name) {
    for (const CampaignFile& f : files) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

template <class T>
std::expected<T, std::string> central_part(
    const std::vector<CampaignFile>& files, std::string_view name,
    std::expected<T, std::string> (*parse)(std::string_view)) {
    const CampaignFile* file = find_file(files, name);
    if (file == nullptr) return std::unexpected(std::string(name) + " não encontrado");
    auto part = parse(file->text.view());
    if (!part) return std::unexpected(std::string(name) + ": " + part.error());
    return part;
}

// Reads every top-level entry of a table file with `read` (id, value -> entry), in the byte
// order of the ids; the first fault ends the reading, the id added to its key path.
template <class Entry, class Read>
std::expected<std::vector<Entry>, std::string> read_id_table(const data::Document& doc, Read read) {
    std::vector<Entry> table;
    for (const data::Entry& entry : doc.root().entries()) {
        data::ReadResult<Entry> item = read(entry.key, entry.value);
        if (!item) {
            item.error().path.insert(item.error().path.begin(), std::string(entry.key));
            return std::unexpected(doc.describe(item.error()));
        }
        table.push_back(std::move(*item));
    }
    return table;
}

// `read_table` over the parsed text, or the syntax fault as text.
template <class T>
std::expected<T, std::string> parse_then(
    std::string_view text, std::expected<T, std::string> (*read_table)(const data::Document&)) {
    auto doc = data::Document::parse(text);
    if (!doc) return std::unexpected(data::error_text(doc.error(), text));
    return read_table(*doc);
}

}  // namespace

MoveEntry::MoveEntry() = default;
MoveEntry::MoveEntry(std::string id, file::MoveDef def) : id(std::move(id)), def(std::move(def)) {}
MoveEntry::MoveEntry(const MoveEntry&) = default;
MoveEntry::MoveEntry(MoveEntry&&) noexcept = default;
// A copy is assigned as a copy moved in, which builds no copy assignment of the moves' variant.
MoveEntry& MoveEntry::operator=(const MoveEntry& other) {
    return *this = MoveEntry(other);
}
MoveEntry& MoveEntry::operator=(MoveEntry&&) noexcept = default;
MoveEntry::~MoveEntry() = default;
bool operator==(const MoveEntry&, const MoveEntry&) = default;
static_assert(std::is_nothrow_move_constructible_v<file::MoveDef> &&
              std::is_nothrow_move_assignable_v<file::MoveDef>);

CampaignCatalog::CampaignCatalog() = default;
CampaignCatalog::CampaignCatalog(const CampaignCatalog&) = default;
CampaignCatalog::CampaignCatalog(CampaignCatalog&&) noexcept = default;
// A copy is assigned as a copy moved in, which builds no copy assignment of the moves' variant.
CampaignCatalog& CampaignCatalog::operator=(const CampaignCatalog& other) {
    return *this = CampaignCatalog(other);
}
CampaignCatalog& CampaignCatalog::operator=(CampaignCatalog&&) noexcept = default;
CampaignCatalog::~CampaignCatalog() = default;
static_assert(std::is_nothrow_move_constructible_v<std::expected<MineMap, std::string>> &&
              std::is_nothrow_move_assignable_v<std::expected<MineMap, std::string>> &&
              std::is_nothrow_move_assignable_v<std::expected<MoveTable, std::string>> &&
              std::is_nothrow_move_assignable_v<std::expected<EnemyTable, std::string>> &&
              std::is_nothrow_move_assignable_v<std::vector<LevelEntry>>);

LevelEntry::LevelEntry(std::string id, std::string name, CampaignText text)
    : id_(std::move(id)), name_(std::move(name)), text_(std::move(text)) {}

uint64_t fnv1a64(std::string_view bytes) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

uint64_t data_fingerprint(std::span<const CampaignFile> files) {
    uint64_t f = 0;
    for (const CampaignFile& file : files) f = std::rotl(f, 7) ^ fnv1a64(file.text.view());
    return f;
}

std::expected<EnemyTable, std::string> read_enemy_file(const data::Document& doc) {
    return read_id_table<EnemyEntry>(
        doc, [](std::string_view id, const data::Value& v) -> data::ReadResult<EnemyEntry> {
            auto def = file::read_enemy_def(v);
            if (def) def->id = std::string(id);
            return def;
        });
}

std::expected<MoveTable, std::string> read_move_file(const data::Document& doc) {
    return read_id_table<MoveEntry>(
        doc, [](std::string_view id, const data::Value& v) -> data::ReadResult<MoveEntry> {
            auto def = file::read_move_def(v);
            if (!def) return std::unexpected(std::move(def.error()));
            return MoveEntry{std::string(id), std::move(*def)};
        });
}

std::expected<EnemyTable, std::string> parse_enemy_file(std::string_view text) {
    return parse_then(text, read_enemy_file);
}

std::expected<MoveTable, std::string> parse_move_file(std::string_view text) {
    return parse_then(text, read_move_file);
}

CampaignCatalog parse_campaign_catalog(std::vector<CampaignFile> files, std::string source) {
    CampaignCatalog c;
    c.source = std::move(source);
    // A fault in one central file leaves the others to load.
    c.enemies = central_part<EnemyTable>(files, "inimigos.toml", parse_enemy_file);
    c.moves = central_part<MoveTable>(files, "golpes.toml", parse_move_file);
    c.map = central_part<MineMap>(files, "campanha.toml", load_mine_map);
    c.data_fingerprint = data_fingerprint(files);
    for (CampaignFile& f : files) {
        if (f.name.starts_with("fases/") || f.name.starts_with("chefes/")) {
            std::string id = level_file_id(f.name);
            c.levels.emplace_back(std::move(id), std::move(f.name), std::move(f.text));
        }
    }
    // Stable, so that of two equal stems the one whose path sorts first is found first.
    std::stable_sort(c.levels.begin(), c.levels.end(),
                     [](const LevelEntry& a, const LevelEntry& b) { return a.id() < b.id(); });
    for (LevelEntry& entry : c.levels) entry.built_ = build_catalog_level(c, entry);
    return c;
}

}  // namespace dunavrel_core
