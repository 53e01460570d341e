// The campaign catalogue: the campaign data files parsed once, and the process-wide catalogue.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/src/campaign/catalog_tables.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/level.hpp"

namespace dunavrel_core {

// The text of a data file: the program's constant data, referred to and never copied, or text
// read from disk and owned here.
class CampaignText {
  public:
    CampaignText() = default;
    [[nodiscard]] static CampaignText builtin(std::string_view text) { return CampaignText(text); }
    [[nodiscard]] static CampaignText owned(std::string text) {
        return CampaignText(std::move(text));
    }
    [[nodiscard]] std::string_view view() const {
        if (const auto* s = std::get_if<std::string>(&text_)) return *s;
        return std::get<std::string_view>(text_);
    }

  private:
    explicit CampaignText(std::string_view t) : text_(t) {}
    explicit CampaignText(std::string t) : text_(std::move(t)) {}
    std::variant<std::string_view, std::string> text_;
};

// One file of the data source.
struct CampaignFile {
    std::string name;  // path relative to the data folder, folders separated by "/"
    CampaignText text;
};

using LevelBuild = std::expected<CampaignLevel, std::string>;

// One playable level or boss arena, built the first time it is asked for.
class LevelEntry {
  public:
    LevelEntry(std::string id, std::string name, CampaignText text);

    [[nodiscard]] const std::string& id() const { return id_; }  // the file's stem
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::string_view text() const { return text_.view(); }

    // The level, or the error building it gave: `build(entry)` runs on the first call only, and
    // concurrent first callers wait for that one build.
    template <class F>
    const LevelBuild& level(F&& build) const {
        std::call_once(cell_->once, [&] { cell_->built.emplace(build(*this)); });
        return *cell_->built;
    }

  private:
    struct Cell {
        std::once_flag once;
        std::optional<LevelBuild> built;
    };
    std::string id_;
    std::string name_;
    CampaignText text_;
    std::unique_ptr<Cell> cell_;
};

struct CampaignCatalog {
    std::expected<EnemyTable, std::string> enemies;
    std::expected<MoveTable, std::string> moves;
    std::vector<LevelEntry> levels;  // ascending byte order of id; equal ids keep source order
    std::string source;              // "embutido", or the data folder as the switch gave it
    std::expected<MineMap, std::string> map;
    uint64_t data_fingerprint = 0;  // compared with the game server's to tell the data apart
};

// 64-bit FNV-1a of `bytes`.
[[nodiscard]] uint64_t fnv1a64(std::string_view bytes);
// Folds the texts in list order: F = rotl(F, 7) XOR fnv1a64(text), from F = 0.
[[nodiscard]] uint64_t data_fingerprint(std::span<const CampaignFile> files);

// The enemy table of inimigos.toml, ordered by id, or the reading fault as text.
[[nodiscard]] std::expected<EnemyTable, std::string> parse_enemy_file(std::string_view text);
// The move table of golpes.toml, ordered by id, or the reading fault as text.
[[nodiscard]] std::expected<MoveTable, std::string> parse_move_file(std::string_view text);
// The same two tables read from a text already parsed.
[[nodiscard]] std::expected<EnemyTable, std::string> read_enemy_file(const data::Document& doc);
[[nodiscard]] std::expected<MoveTable, std::string> read_move_file(const data::Document& doc);

// Builds a catalogue from a source list: the three central files (each part keeps its data or
// its error), the fingerprint and the level list.
[[nodiscard]] CampaignCatalog parse_campaign_catalog(std::vector<CampaignFile> files,
                                                     std::string source);

// Holds one catalogue at a time behind a reader-writer lock. Every catalogue it made lives as
// long as it does, so references into an earlier one stay valid across a reload.
class CatalogSlot {
  public:
    using Builder = std::function<CampaignCatalog()>;
    explicit CatalogSlot(Builder build) : build_(std::move(build)) {}

    // The catalogue, built on the first call; concurrent first callers share the one build.
    [[nodiscard]] const CampaignCatalog& get();
    // Builds a fresh catalogue outside the lock and swaps it in: by the slot's own builder, or by
    // another one.
    const CampaignCatalog& reload();
    const CampaignCatalog& reload(const Builder& build);

  private:
    Builder build_;
    std::shared_mutex lock_;
    const CampaignCatalog* current_ = nullptr;
    std::vector<std::unique_ptr<const CampaignCatalog>> kept_;
};

// The process-wide catalogue: the built-in files' on first use, or the one last loaded by
// `reload_campaign_catalog`; never freed.
[[nodiscard]] const CampaignCatalog& campaign_catalog();
// Builds the catalogue of a data folder's files (the built-in ones without a folder) and makes
// it the current one. The folder comes from the program's start-up switch, read by the caller.
const CampaignCatalog& reload_campaign_catalog(const std::optional<std::string>& folder);

}  // namespace dunavrel_core
