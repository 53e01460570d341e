// The editable document of a custom map, its name tables and the row splitting of grid texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/campaign/files/level_records.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

enum class CustomMapKind : uint8_t { Arena = 0, Desafio = 1, Br = 2 };

// An item draw weight of `sorteio`: item name as written, weight 0-255.
struct DrawWeight {
    std::string item;
    uint8_t weight = 0;
    friend bool operator==(const DrawWeight&, const DrawWeight&) = default;
};

// A fixed item of `itens_fixos`: item name as written and its cell.
struct DocFixedItem {
    std::string item;
    CellXY em{};
    friend bool operator==(const DocFixedItem&, const DocFixedItem&) = default;
};

// One actor of the actor layer.
struct DocActor {
    std::string tipo;  // enemy name as written
    int32_t x = 0;
    int32_t y = 0;
    bool so_dificil = false;
    uint8_t a_partir_de = 1;  // smallest player count the actor is placed for; 1-255
    friend bool operator==(const DocActor&, const DocActor&) = default;
};

// A survival wave: (enemy name, count) pairs due `em` seconds after the start.
struct DocWave {
    std::vector<std::pair<std::string, uint8_t>> inimigos;
    uint16_t em = 0;
    friend bool operator==(const DocWave&, const DocWave&) = default;
};

struct DocCacada {
    friend bool operator==(const DocCacada&, const DocCacada&) = default;
};
struct DocChaves {
    friend bool operator==(const DocChaves&, const DocChaves&) = default;
};
struct DocInterruptores {
    std::vector<CellXY> voltam;  // switches that go out again `segundos` after being lit
    uint16_t segundos = 0;
    friend bool operator==(const DocInterruptores&, const DocInterruptores&) = default;
};
struct DocResgate {
    friend bool operator==(const DocResgate&, const DocResgate&) = default;
};
struct DocSobreviver {
    std::vector<DocWave> ondas;
    friend bool operator==(const DocSobreviver&, const DocSobreviver&) = default;
};
struct DocDemolicao {
    friend bool operator==(const DocDemolicao&, const DocDemolicao&) = default;
};
struct DocOuro {
    uint8_t meta = 0;
    friend bool operator==(const DocOuro&, const DocOuro&) = default;
};
struct DocFuga {
    uint16_t atraso = 0;             // seconds before the gas starts
    uint16_t passos_por_coluna = 0;  // ticks the gas takes per column
    uint8_t lado = 0;                // 0 "esquerda", 1 "direita"
    friend bool operator==(const DocFuga&, const DocFuga&) = default;
};

// Variant index = the objective's number in the document (0 cacada ... 7 fuga).
using DocObjective = std::variant<DocCacada, DocChaves, DocInterruptores, DocResgate, DocSobreviver,
                                  DocDemolicao, DocOuro, DocFuga>;

// The fields only a challenge map has. Its special members and comparison are defined in
// doc.cpp, where the objective's variant is copied, destroyed and compared once.
struct DesafioPart {
    DesafioPart();
    DesafioPart(const DesafioPart&);
    DesafioPart(DesafioPart&&) noexcept;
    DesafioPart& operator=(const DesafioPart&);
    DesafioPart& operator=(DesafioPart&&) noexcept;
    ~DesafioPart();

    std::vector<DrawWeight> sorteio;
    std::vector<DocFixedItem> itens_fixos;
    std::string musica;
    std::vector<DocActor> atores;  // row-major order of the actor layer when read
    DocObjective objetivo{};
    uint64_t semente = 0;
    file::FloorFile piso{};  // the starting power-ups
    uint16_t tempo = 0;      // time limit, seconds
    uint16_t alvo = 0;       // medal target time, seconds
    friend bool operator==(const DesafioPart&, const DesafioPart&);
};

// One custom map as the editor holds it. A read document has width * height cells, both at
// least 1, and a challenge part exactly when it is a challenge.
struct CustomMapDoc {
    std::vector<char32_t> cells;  // row-major
    std::optional<DesafioPart> desafio;
    uint32_t versao = 1;
    uint32_t caixotes = 0;  // crate chance, percent
    int32_t width = 0;
    int32_t height = 0;
    CustomMapKind kind = CustomMapKind::Arena;
    uint8_t tema = 255;  // theme byte; 255 galeria

    // The character of a cell; "#" outside the grid (or past the end of `cells`).
    [[nodiscard]] char32_t char_at(int32_t x, int32_t y) const;
    // Row y as UTF-8, `width` characters.
    [[nodiscard]] std::string row_text(int32_t y) const;
    [[nodiscard]] bool inside(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }

    friend bool operator==(const CustomMapDoc&, const CustomMapDoc&) = default;
};

// "arena", "desafio", "br"; "" for a byte outside the three.
[[nodiscard]] std::string_view custom_map_kind_name(CustomMapKind kind);
// The kind of its exact name.
[[nodiscard]] std::optional<CustomMapKind> custom_map_kind_by_name(std::string_view name);

inline constexpr uint8_t THEME_UNKNOWN = 254;
// The theme byte of a theme name, exact match; THEME_UNKNOWN for any other text.
[[nodiscard]] uint8_t theme_by_name(std::string_view name);
// The name of a theme byte (255 "galeria", 0 "paiol" ... 8 "coracao"); "" for other bytes.
[[nodiscard]] std::string_view theme_name(uint8_t tema);

// The rows of a grid text: split at line feeds, carriage returns at a row's end dropped, blank
// rows skipped wherever they are; every kept row exactly as written.
[[nodiscard]] std::vector<std::vector<char32_t>> split_layout_rows(std::string_view text);
// All the rows' characters in one list, top row first.
[[nodiscard]] std::vector<char32_t> fill_layout_from_rows(
    const std::vector<std::vector<char32_t>>& rows);

}  // namespace dunavrel_core
