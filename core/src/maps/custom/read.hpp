// Reading a custom map text: the TOML record `CustomFile` and the document made from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/src/campaign/files/level_records.hpp"
#include "core/src/campaign/files/objective.hpp"
#include "core/src/data/read_error.hpp"
#include "core/src/data/value_fwd.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/issue.hpp"

namespace dunavrel_core {

// The largest map text, in bytes, the game reads from anywhere.
inline constexpr size_t CUSTOM_MAP_TEXT_MAX_BYTES = 32768;

// The map text as written: every key but the required four may be absent.
struct CustomFile {
    uint32_t versao = 0;
    std::string tipo;
    std::optional<std::string> tema;
    uint32_t caixotes = 0;
    std::string layout;
    std::optional<ObjectiveFile> objetivo;
    std::optional<uint16_t> tempo;
    std::optional<uint16_t> alvo;
    std::optional<uint64_t> semente;
    std::optional<file::FloorFile> piso;
    std::optional<std::vector<std::pair<std::string, uint8_t>>> sorteio;
    std::optional<std::vector<file::FixedItemFile>> itens_fixos;
    std::optional<std::string> musica;
    std::optional<std::string> atores;
    std::optional<file::ActorLegend> legenda;
};

// The index of a top-level key of the map text (0 `versao` ... 14 `legenda`), or the
// unknown-field message.
[[nodiscard]] std::expected<uint8_t, std::string> custom_file_field(std::string_view key);

// Reads the root table of a map text as the record.
[[nodiscard]] data::ReadResult<CustomFile> read_custom_file(const data::Value& root);

// The document of a map text (UTF-8), or the first problem that stops reading it. Texts over
// CUSTOM_MAP_TEXT_MAX_BYTES are refused before they are parsed.
[[nodiscard]] std::expected<CustomMapDoc, MapIssue> read_custom_map(std::string_view text);

}  // namespace dunavrel_core
