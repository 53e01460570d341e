// Building a level file into a CampaignLevel, and the item and theme names of the data files.
#include "core/src/campaign/level_build.hpp"

#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/files/level_file.hpp"
#include "core/src/data/read_error.hpp"
#include "core/src/data/toml_value.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/text_join.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_core {
namespace {

// Index = item kind; the kinds no data file can name (9 Roller, 17 Sample, 18 Key) stay empty.
constexpr std::array<std::string_view, 17> ITEM_NAMES = {
    "bomba",     "fogo",  "fogo_total", "velocidade", "chute",    "luva",
    "detonador", "broca", "maldicao",   "",           "picareta", "capacete",
    "canario",   "botas", "polvora",    "vida",       "relogio"};

// The position is the TrickKind value, from paiol 0 to coracao 8. Both lookups below cast between
// the two, so the order must follow the enum.
constexpr std::array<std::string_view, 9> THEME_NAMES = {
    "paiol", "cristal", "britagem", "escorada", "ramal", "gaiolas", "termal", "alagada", "coracao"};

using Built = std::expected<CampaignLevel, std::string>;

std::optional<uint8_t> enemy_kind(const EnemyTable& enemies, std::string_view id) {
    const std::optional<size_t> index = enemy_index(enemies, id);
    // Levels keep the kind in a byte: a kind past 255 cannot be placed.
    if (!index || *index > UINT8_MAX) return std::nullopt;
    return static_cast<uint8_t>(*index);
}

std::string fmt_actor_rows(size_t found, int32_t height) {
    return join_text(
        {"atores: ", std::to_string(found), " fileiras, esperava ", std::to_string(height)});
}

// The far edges are exclusive: on a map 15 wide, x = 14 is inside and x = 15 is not.
bool inside(const Layout& layout, CellXY c) {
    return c.x >= 0 && c.y >= 0 && c.x < layout.width && c.y < layout.height;
}

std::string cell_text(CellXY c) {
    return join_text({"(", std::to_string(c.x), ", ", std::to_string(c.y), ")"});
}

// An empty line counts as blank. The test goes byte by byte over ASCII white space only.
bool blank_line(std::string_view line) {
    for (const char c : line) {
        if (c != ' ' && c != '\t' && c != '\v' && c != '\f' && c != '\r') return false;
    }
    return true;
}

// The lines of the actor layer that hold more than white space.
std::vector<std::string_view> actor_rows(std::string_view text) {
    std::vector<std::string_view> rows;
    size_t start = 0;
    // The bound is inclusive so that the text after a final newline is visited too. For "ab\n" the
    // starts are 0, then 3, which yields an empty line that is dropped, then 4, which ends the
    // loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A carriage return is cut only when a newline followed it; on a last line without a
        // newline it stays and counts as a column.
        if (end < text.size() && line.ends_with('\r')) line.remove_suffix(1);
        if (!blank_line(line)) rows.push_back(line);
        start = end + 1;
    }
    return rows;
}

// No actor layer means no actors. Otherwise the layer must match the layout's size exactly, and
// actors come out row by row, left to right.
std::expected<std::vector<Actor>, std::string> build_actors(const file::LevelFile& f,
                                                            const Layout& layout,
                                                            const EnemyTable& enemies) {
    std::vector<Actor> actors;
    if (!f.atores) return actors;
    const std::vector<std::string_view> rows = actor_rows(*f.atores);
    if (rows.size() != static_cast<size_t>(layout.height)) {
        return std::unexpected(fmt_actor_rows(rows.size(), layout.height));
    }
    for (size_t y = 0; y < rows.size(); ++y) {
        // Columns are counted in decoded characters, not bytes, so an accented legend letter of
        // two bytes still fills one cell.
        const std::vector<char32_t> chars = decode_utf8_text(rows[y]);
        if (chars.size() != static_cast<size_t>(layout.width)) {
            return std::unexpected(join_text({"atores: fileira ", std::to_string(y), " tem ",
                                              std::to_string(chars.size()), " colunas, esperava ",
                                              std::to_string(layout.width)}));
        }
        for (size_t x = 0; x < chars.size(); ++x) {
            // '.' is an empty cell and is never looked up. Any other character, a space included,
            // needs an entry in the legend, whose keys are UTF-8 strings; hence the character is
            // encoded again.
            if (chars[x] == U'.') continue;
            std::string letter;
            append_utf8(letter, chars[x]);
            const auto entry = f.legenda.find(letter);
            if (entry == f.legenda.end()) {
                return std::unexpected(
                    join_text({"atores: letra ", letter, " em (", std::to_string(x), ", ",
                               std::to_string(y), ") não está na legenda"}));
            }
            const std::optional<uint8_t> kind = enemy_kind(enemies, entry->second.tipo);
            if (!kind) return std::unexpected("inimigo desconhecido: " + entry->second.tipo);
            // 0 is taken as 1, the smallest number of players; 2 stays 2.
            const uint8_t from = entry->second.a_partir_de == 0 ? 1 : entry->second.a_partir_de;
            actors.push_back(Actor{CellXY{static_cast<int32_t>(x), static_cast<int32_t>(y)}, *kind,
                                   from, static_cast<uint8_t>(entry->second.so_dificil ? 1 : 0)});
        }
    }
    return actors;
}

}  // namespace

uint8_t item_kind_by_name(std::string_view name) {
    // Without this, an empty name would match the blank entry at index 9 and pass for a real item
    // kind.
    if (name.empty()) return 255;
    for (size_t i = 0; i < ITEM_NAMES.size(); ++i) {
        if (ITEM_NAMES[i] == name) return static_cast<uint8_t>(i);
    }
    return 255;
}

TrickKind trick_kind_by_name(std::string_view name) {
    for (size_t i = 0; i < THEME_NAMES.size(); ++i) {
        if (THEME_NAMES[i] == name) return static_cast<TrickKind>(i);
    }
    return TrickKind::None;
}

std::string_view trick_kind_name(TrickKind kind) {
    const auto i = static_cast<size_t>(kind);
    // None is 255, past the 9 names, so it gives an empty view, as does any other value outside
    // the table.
    return i < THEME_NAMES.size() ? THEME_NAMES[i] : std::string_view{};
}

// Builds in steps and returns the first error met, so a file with several faults reports one. The
// layout has to come first: the actors, fixed items and sample are checked against its size. The
// boss and the variants are left at their defaults.
Built build_level(std::string_view text, const EnemyTable& enemies) {
    auto read = data::read_document<file::LevelFile>(text, file::read_level_file);
    if (!read) return std::unexpected(std::move(read.error()));
    const file::LevelFile& f = *read;

    CampaignLevel level;
    auto layout = parse_map_text(f.layout);
    if (!layout) return std::unexpected("layout: " + layout.error());
    level.layout = std::move(*layout);

    auto objective = build_objective(f.objetivo, enemies);
    if (!objective) return std::unexpected(std::move(objective.error()));
    level.objective = std::move(*objective);
    // Repeats the objective's `segundos` on the level itself; with any other objective the field
    // stays 0.
    if (const auto* o = std::get_if<ObjInterruptores>(&level.objective)) {
        level.switch_return_secs = o->segundos;
    }

    // A missing `base` leaves the level's 255, which means none; a name that is given must be a
    // built-in map.
    if (f.base) {
        const std::optional<ArenaIndex> base = builtin_map_by_name(*f.base);
        if (!base) return std::unexpected("mapa-base desconhecido: " + *f.base);
        level.base_arena = static_cast<uint8_t>(*base);
    }
    for (const std::string& name : f.truques) {
        const std::optional<ArenaIndex> trick = builtin_map_by_name(name);
        if (!trick) return std::unexpected("truque desconhecido: " + name);
        level.truques.push_back(*trick);
    }
    if (f.tema) {
        const TrickKind tema = trick_kind_by_name(*f.tema);
        // None is the answer for an unmatched name, so it can only mean an error here; a level
        // without `tema` skips the block and keeps 255.
        if (tema == TrickKind::None) return std::unexpected("tema desconhecido: " + *f.tema);
        level.tema = static_cast<uint8_t>(tema);
    }

    // Uses level.layout because the local `layout` was moved from above.
    auto actors = build_actors(f, level.layout, enemies);
    if (!actors) return std::unexpected(std::move(actors.error()));
    level.atores = std::move(*actors);

    for (const file::FixedItemFile& item : f.itens_fixos) {
        const uint8_t kind = item_kind_by_name(item.item);
        // 255 is the lookup's mark for no such name; real kinds stop at 16, the last index of the
        // name table.
        if (kind == 255) return std::unexpected("item desconhecido: " + item.item);
        // The grid builder writes into these cells: one off the map would reach past the grid.
        if (!inside(level.layout, item.em)) {
            return std::unexpected(
                join_text({"item ", item.item, " em ", cell_text(item.em), " fora do mapa"}));
        }
        level.itens_fixos.push_back(FixedItem{kind, item.em});
    }
    // Only checked here; the cell itself is copied with the plain fields at the end.
    if (f.amostra && !inside(level.layout, *f.amostra)) {
        return std::unexpected(join_text({"amostra ", cell_text(*f.amostra), " fora do mapa"}));
    }
    // The weight is taken as written, 0 included, and a name the item table lacks fails the level.
    for (const auto& [name, weight] : f.sorteio) {
        const uint8_t kind = item_kind_by_name(name);
        if (kind == 255) return std::unexpected("item desconhecido: " + name);
        level.sorteio.push_back(ItemDraw{kind, weight});
    }
    // Absent and "caixote" mean the same and keep the default, so only "porta" changes the field.
    if (f.saida_alternativa && *f.saida_alternativa != "caixote") {
        if (*f.saida_alternativa != "porta") {
            return std::unexpected("saida_alternativa desconhecida: " + *f.saida_alternativa);
        }
        level.saida_alternativa = AltExitPlacement::Porta;
    }

    level.id = f.id;
    level.nome = f.nome;
    level.tempo = f.tempo;
    level.alvo = f.alvo;
    level.semente = f.semente;
    level.caixotes = f.caixotes;
    level.piso = f.piso;
    // Derived from the same `piso` stored just above, so the two must be set together.
    level.start_kit = floor_kit(f.piso);
    level.musica = f.musica;
    level.amostra = f.amostra;
    // Hashes the raw text rather than the values read, so even an edited comment or a changed line
    // ending gives the level another hash.
    level.text_hash = fnv1a64(text);
    return level;
}

}  // namespace dunavrel_core
