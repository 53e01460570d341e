// The campaign map read from campanha.toml: depths, nodes, exits, stories and frames.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/data/read_error.hpp"
#include "core/src/data/value_fwd.hpp"
#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// A text in three languages; a language left out is empty.
struct Names {
    std::string pt;
    std::string en;
    std::string es;
    friend bool operator==(const Names&, const Names&) = default;
};

// A chapter of the mine.
struct Depth {
    std::string id;
    Names nome;
    std::optional<std::string> regiao;  // the trick that belongs to the depth; none for the first
    friend bool operator==(const Depth&, const Depth&) = default;
};

// Where a node leads: node ids behind the first and the second exit.
struct Exits {
    std::vector<std::string> a;
    std::vector<std::string> b;
    friend bool operator==(const Exits&, const Exits&) = default;
};

// One place of the campaign map: one level (`fase`) or one boss fight (`chefe`).
struct Node {
    std::string id;
    std::optional<std::string> fase;
    std::optional<std::string> chefe;
    std::string profundidade;  // id of its depth
    CellXY em;                 // column and row on the map drawing, rows growing with depth
    Exits saidas;
    std::optional<std::array<uint16_t, 2>> ameaca;  // lowest and highest threat of its level
    bool ensina = false;
    std::optional<uint16_t> amostras;  // Samples needed to open exit b
    std::vector<std::string> exige;    // ids of the depths it requires
    std::optional<std::string> fim;    // the ending its clearing reaches: "ouro" or "verdadeiro"
    friend bool operator==(const Node&, const Node&) = default;
};

// One illustrated, spoken frame of a story.
struct Frame {
    std::string tela;
    std::optional<std::string> retrato;
    std::optional<std::string> chefe;
    std::optional<Names> quem;
    Names texto;
    std::optional<std::string> se;  // "faltam" or "completo": shown only in that Sample state
    std::optional<std::string> voz;
    bool impacto = false;
    friend bool operator==(const Frame&, const Frame&) = default;
};

struct Story {
    std::string id;
    std::string quando;  // the trigger, parsed by the story rules
    bool sempre = false;
    std::vector<Frame> quadro;
    friend bool operator==(const Story&, const Story&) = default;
};

// The whole of campanha.toml; lists in file order.
struct MineMap {
    std::string inicio;
    std::vector<Depth> profundidade;
    std::vector<Node> no;
    std::vector<Story> historia;
    friend bool operator==(const MineMap&, const MineMap&) = default;
};

// A `Names` table; keys other than `pt`, `en` and `es` are passed over.
[[nodiscard]] data::ReadResult<Names> read_localized_names(const data::Value& v);
// The `saidas` table of a node.
[[nodiscard]] data::ReadResult<Exits> read_exits(const data::Value& v);
[[nodiscard]] data::ReadResult<Node> read_node(const data::Value& v);
// The `quadro` list of a story.
[[nodiscard]] data::ReadResult<std::vector<Frame>> read_story_frames(const data::Value& v);
// The document's root table, records only: no rule between records is looked at.
[[nodiscard]] data::ReadResult<MineMap> read_mine_map(const data::Value& root);

// Parses and reads the text of campanha.toml, then checks its references in order: `inicio`
// names a node; each node in map order has one of `fase` and `chefe`, its exits a then b name
// nodes, its `profundidade` names a depth. The first fault comes back as text.
[[nodiscard]] std::expected<MineMap, std::string> load_mine_map(std::string_view text);
// The same from a text already parsed.
[[nodiscard]] std::expected<MineMap, std::string> load_mine_map(const data::Document& doc);

}  // namespace dunavrel_core
