// The campaign catalogue: the campaign data files parsed once, every level built with them.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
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

struct CampaignCatalog;

// One playable level or boss arena, built when its catalogue is.
class LevelEntry {
  public:
    LevelEntry(std::string id, std::string name, CampaignText text);

    [[nodiscard]] const std::string& id() const { return id_; }  // the file's stem
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] std::string_view text() const { return text_.view(); }
    // The level, or the error building it gave.
    [[nodiscard]] const LevelBuild& level() const { return built_; }

  private:
    friend CampaignCatalog parse_campaign_catalog(std::vector<CampaignFile> files,
                                                  std::string source);
    std::string id_;
    std::string name_;
    CampaignText text_;
    LevelBuild built_;
};

// Its special members are defined in catalog.cpp, with the tables' copies and destruction.
struct CampaignCatalog {
    CampaignCatalog();
    CampaignCatalog(const CampaignCatalog&);
    CampaignCatalog(CampaignCatalog&&) noexcept;
    CampaignCatalog& operator=(const CampaignCatalog&);
    CampaignCatalog& operator=(CampaignCatalog&&) noexcept;
    ~CampaignCatalog();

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
// its error), the fingerprint and the level list, every level built from them.
[[nodiscard]] CampaignCatalog parse_campaign_catalog(std::vector<CampaignFile> files,
                                                     std::string source);

}  // namespace dunavrel_core
