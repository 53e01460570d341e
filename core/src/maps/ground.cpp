// Palette names, layout cell names and the ground comparison of layout variants.
#include "core/src/maps/ground.hpp"

#include <array>

namespace dunavrel_core {
namespace {

// Names layout characters and cells for people to read, and tells whether a layout variant keeps
// the ground of its base. legend_char_name searches the palette, layout_cell_name indexes
// KIND_NAMES by the kind's number, and same_ground_as compares cells by ground_class and words the
// first difference with layout_cell_name. Everything reads constant tables and its arguments, so
// no state is shared and calls may come in any order. The three names of a palette entry must stay
// in the order of the language index.
struct PaletteName {
    char32_t c;
    std::array<std::string_view, 3> names;  // pt, en, es
};

// clang-format off
constexpr PaletteName PALETTE[] = {
    {U'#', {"Parede", "Wall", "Pared"}},
    {U'.', {"Caixote sorteado", "Random crate", "Cajón al azar"}},
    {U'/', {"Cristal /", "Crystal /", "Cristal /"}},
    {U'1', {"Largada 1", "Spawn 1", "Salida 1"}},
    {U'2', {"Largada 2", "Spawn 2", "Salida 2"}},
    {U'3', {"Largada 3", "Spawn 3", "Salida 3"}},
    {U'4', {"Largada 4", "Spawn 4", "Salida 4"}},
    {U'<', {"Esteira", "Belt", "Cinta"}},
    {U'=', {"Trilho", "Rail", "Riel"}},
    {U'>', {"Esteira", "Belt", "Cinta"}},
    {U'@', {"Estação", "Station", "Estación"}},
    {U'A', {"Gaiola A", "Cage A", "Jaula A"}},
    {U'B', {"Gaiola B", "Cage B", "Jaula B"}},
    {U'C', {"Vagonete", "Cart", "Vagoneta"}},
    {U'D', {"Porta", "Door", "Puerta"}},
    {U'E', {"Escora", "Prop", "Puntal"}},
    {U'G', {"Pepita", "Nugget", "Pepita"}},
    {U'K', {"Chave", "Key", "Llave"}},
    {U'L', {"Alavanca", "Lever", "Palanca"}},
    {U'N', {"Ninho", "Nest", "Nido"}},
    {U'P', {"Poço de largada", "Spawn well", "Pozo de salida"}},
    {U'R', {"Zovuruz preso", "Trapped miner", "Minero atrapado"}},
    {U'S', {"Interruptor", "Switch", "Interruptor"}},
    {U'T', {"Alvo de demolição", "Demolition target", "Objetivo de demolición"}},
    {U'X', {"Saída", "Exit", "Salida"}},
    {U'\\', {"Cristal \\", "Crystal \\", "Cristal \\"}},
    {U'^', {"Esteira", "Belt", "Cinta"}},
    {U'_', {"Chão livre", "Free floor", "Suelo libre"}},
    {U'b', {"Caixote fixo", "Fixed crate", "Cajón fijo"}},
    {U'e', {"Gêiser", "Geyser", "Géiser"}},
    {U'n', {"Gêiser", "Geyser", "Géiser"}},
    {U'o', {"Barril de pólvora", "Powder barrel", "Barril de pólvora"}},
    {U's', {"Gêiser", "Geyser", "Géiser"}},
    {U'v', {"Esteira", "Belt", "Cinta"}},
    {U'w', {"Gêiser", "Geyser", "Géiser"}},
    {U'~', {"Água rasa", "Shallow water", "Agua poco profunda"}},
};
// clang-format on

// Index = LayoutKind.
constexpr std::array<std::string_view, LAYOUT_KIND_COUNT> KIND_NAMES = {
    "Wall", "Random", "Free",    "Crate",  "Spawn", "Barrel", "Crystal", "Belt",    "Lever",
    "Prop", "Rail",   "Station", "Water",  "Vent",  "Cage",   "Exit",    "AltExit", "Switch",
    "Door", "Key",    "Miner",   "Target", "Nest",  "Nugget", "Cart"};

// Kinds whose parameter shows in the cell name. A kind left out is named without it, so two cells
// that differ only there would read the same in a message.
bool has_param(LayoutKind k) {
    return k == LayoutKind::Spawn || k == LayoutKind::Crystal || k == LayoutKind::Belt ||
           k == LayoutKind::Vent || k == LayoutKind::Cage;
}

// What a cell is underneath, by the game cell it turns into: a variant may swap cells of one
// class (a crate for a key) but not the ground itself.
uint8_t ground_class(LayoutKind k) {
    // Only equality between classes counts in this file. Crate, AltExit, Key and Target share 5,
    // so swapping a crate for a key passes; Free, Belt, Water and the other kinds not listed share
    // 3, so a belt may become water. A new kind falls into 3 as well until it gets a case.
    switch (k) {
        case LayoutKind::Wall:
            return 4;
        case LayoutKind::Crate:
        case LayoutKind::AltExit:
        case LayoutKind::Key:
        case LayoutKind::Target:
            return 5;
        case LayoutKind::Nugget:
            return 8;
        case LayoutKind::Cart:
            return 9;
        case LayoutKind::Barrel:
            return 10;
        case LayoutKind::Crystal:
            return 11;
        case LayoutKind::Lever:
            return 12;
        case LayoutKind::Prop:
            return 13;
        case LayoutKind::Switch:
            return 14;
        case LayoutKind::Door:
            return 15;
        default:
            return 3;
    }
}

std::string number_text(int64_t v) {
    return std::to_string(v);
}

}  // namespace

std::string_view legend_char_name(uint8_t language, char32_t c) {
    // Larger values are brought down to 2, which keeps the index within the three names: language
    // 7 reads index 2.
    const size_t lang = language < 2 ? language : 2;
    // The match is exact and case counts: E is the prop, e a geyser.
    for (const PaletteName& p : PALETTE) {
        if (p.c == c) return p.names[lang];
    }
    return "?";
}

std::string layout_cell_name(LayoutCell cell) {
    const auto k = static_cast<size_t>(cell.kind);
    // A kind number beyond the table gives "?" instead of reading past its end.
    std::string name(k < KIND_NAMES.size() ? KIND_NAMES[k] : "?");
    if (has_param(cell.kind)) {
        name += '(';
        name += number_text(cell.param);
        name += ')';
    }
    return name;
}

std::optional<std::string> same_ground_as(const Layout& base, const Layout& variant) {
    // Sizes are compared first, because the same index means the same cell only when the widths
    // agree. The message gives the variant's size before the base's.
    if (base.width != variant.width || base.height != variant.height) {
        return number_text(variant.width) + "×" + number_text(variant.height) + ", o desenho tem " +
               number_text(base.width) + "×" + number_text(base.height);
    }
    // Spawn cells share class 3 with free floor, so the cell loop below would not notice a spawn
    // that moved.
    if (base.spawns != variant.spawns) return std::string("as largadas mudaram de lugar");
    // The shorter list sets the limit, so neither read goes past its end even if a cell list does
    // not match its size.
    const size_t n = std::min(base.cells.size(), variant.cells.size());
    for (size_t i = 0; i < n; ++i) {
        const LayoutCell a = base.cells[i];
        const LayoutCell b = variant.cells[i];
        bool same = ground_class(a.kind) == ground_class(b.kind);
        // Crystals must also keep their parameter, so a turned crystal is a difference although
        // its class is the same.
        if (a.kind == LayoutKind::Crystal) same = same && b.kind == a.kind && b.param == a.param;
        if (same) continue;
        // Width 0 or less becomes 1 so that the division holds. The position counts from 0: index
        // 17 at width 15 is reported as (2, 1).
        const auto w = static_cast<size_t>(base.width > 0 ? base.width : 1);
        std::string message = "(";
        message += number_text(static_cast<int64_t>(i % w));
        message += ", ";
        message += number_text(static_cast<int64_t>(i / w));
        message += "): só o terreno pode mudar, e aqui " + layout_cell_name(a) + " virou " +
                   layout_cell_name(b);
        return message;
    }
    return std::nullopt;
}

}  // namespace dunavrel_core
