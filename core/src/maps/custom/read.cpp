// Reading a custom map text: size cap, version probe, the record, then the document's parts.
#include "core/src/maps/custom/read.hpp"

#include <algorithm>
#include <array>

#include "core/src/data/read_error.hpp"
#include "core/src/data/record_reader.hpp"
#include "core/src/data/toml_value.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_core {

using data::ReadResult;
using data::Record;
using data::Value;
using data::ValueKind;

namespace {

// clang-format off
constexpr std::array<std::string_view, 15> CUSTOM_FILE_KEYS = {
    "versao", "tipo", "tema", "caixotes", "layout", "objetivo", "tempo", "alvo", "semente",
    "piso", "sorteio", "itens_fixos", "musica", "atores", "legenda"};
// clang-format on

constexpr std::array<std::string_view, 8> OBJECTIVE_NAMES = {
    "cacada", "chaves", "interruptores", "resgate", "sobreviver", "demolicao", "ouro", "fuga"};

// The general failure kind. Size, version, type, theme and unknown grid characters have kinds of
// their own, so a caller can tell those apart without reading the message.
MapIssue invalid(std::string message) {
    return MapIssue::error(MapIssueKind::ArquivoInvalido, std::move(message));
}

std::string read_num(int64_t v) {
    return std::to_string(v);
}

// The name is turned into its position in OBJECTIVE_NAMES and the switch works on that position,
// so the case numbers must follow the order of the table: "resgate" is at 3 and gives DocResgate.
// An unmatched name leaves the index at 8, the table's size, and falls to the default. Fields that
// the chosen objective does not use are not looked at.
std::expected<DocObjective, MapIssue> objective_from_file(const ObjectiveFile& f) {
    size_t index = OBJECTIVE_NAMES.size();
    for (size_t i = 0; i < OBJECTIVE_NAMES.size(); ++i) {
        if (OBJECTIVE_NAMES[i] == f.tipo) index = i;
    }
    switch (index) {
        case 0:
            return DocCacada{};
        case 1:
            return DocChaves{};
        case 2:
            return DocInterruptores{f.voltam, f.segundos};
        case 3:
            return DocResgate{};
        case 4: {
            DocSobreviver s;
            // Waves keep the order in which the file lists them.
            for (const WaveFile& w : f.ondas) s.ondas.push_back(DocWave{w.inimigos, w.em});
            return s;
        }
        case 5:
            return DocDemolicao{};
        case 6:
            return DocOuro{f.meta};
        case 7: {
            // `lado` is optional, and an empty optional compares unequal to both words. A missing
            // side therefore fails here as well, shown as None, while a wrong one is shown as
            // Some("...").
            if (f.lado != "esquerda" && f.lado != "direita") {
                const std::string came = f.lado ? "Some(" + data::quoted(*f.lado) + ")" : "None";
                return std::unexpected(
                    invalid("fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio " + came));
            }
            // The check above leaves two possible words, so 0 can only mean "esquerda"; "direita"
            // is 1.
            return DocFuga{f.atraso, f.passos_por_coluna,
                           static_cast<uint8_t>(f.lado == "direita" ? 1 : 0)};
        }
        default:
            return std::unexpected(invalid("objetivo desconhecido: " + f.tipo));
    }
}

// The actors of the actor layer, row-major, each through its one-letter legend key.
std::expected<std::vector<DocActor>, MapIssue> actors_from_layer(const CustomFile& f, int32_t width,
                                                                 int32_t height) {
    std::vector<DocActor> actors;
    // Having no layer is valid and means no actors. A legend without a layer is then not
    // consulted.
    if (!f.atores) return actors;
    const std::vector<std::vector<char32_t>> rows = split_layout_rows(*f.atores);
    // The layer must have as many rows as the layout. This check comes before the loop because the
    // loop indexes rows by the layout's height.
    if (static_cast<int64_t>(rows.size()) != height) {
        return std::unexpected(invalid("atores: " + read_num(static_cast<int64_t>(rows.size())) +
                                       " fileiras, esperava " + read_num(height)));
    }
    for (int32_t y = 0; y < height; ++y) {
        const std::vector<char32_t>& row = rows[static_cast<size_t>(y)];
        // Each row is measured before its cells are indexed by the layout's width. The row number
        // in the message counts from 0.
        if (static_cast<int64_t>(row.size()) != width) {
            return std::unexpected(invalid("atores: fileira " + read_num(y) + " tem " +
                                           read_num(static_cast<int64_t>(row.size())) +
                                           " colunas, esperava " + read_num(width)));
        }
        for (int32_t x = 0; x < width; ++x) {
            const char32_t c = row[static_cast<size_t>(x)];
            // A dot marks a cell without an actor and is skipped before the lookup, so a legend
            // entry for "." has no effect.
            if (c == U'.') continue;
            // The layer is held as code points but the legend is keyed by UTF-8 strings, so the
            // character is encoded first. A legend key of several characters can never match a
            // cell.
            std::string key;
            append_utf8(key, c);
            const file::ActorFile* entry = nullptr;
            if (f.legenda) {
                if (const auto it = f.legenda->find(key); it != f.legenda->end()) {
                    entry = &it->second;
                }
            }
            // A missing legend and a letter absent from it end in the same error, so a layer that
            // holds only dots needs no legend.
            if (!entry) {
                return std::unexpected(invalid("atores: letra " + char_literal(c) + " em (" +
                                               read_num(x) + ", " + read_num(y) +
                                               ") não está na legenda"));
            }
            // A starting value of 0 is raised to 1, and larger values stay as written. The
            // position comes from the loop, so one legend entry can serve many cells.
            actors.push_back(DocActor{entry->tipo, x, y, entry->so_dificil,
                                      std::max<uint8_t>(entry->a_partir_de, 1)});
        }
    }
    return actors;
}

// Tests whether the keys are present, not what they hold: `tempo = 0` or an empty list still
// counts. `tema` is left out because every kind of map may carry it.
bool has_challenge_key(const CustomFile& f) {
    return f.objetivo || f.tempo || f.alvo || f.semente || f.piso || f.sorteio || f.itens_fixos ||
           f.musica || f.atores || f.legenda;
}

// Every character the game can keep in a grid and write back: the layout legend and the
// battle-royale wells.
bool grid_char_known(char32_t c) {
    return c == U'P' || legend_char_cell(c).has_value();
}

}  // namespace

// The number is the key's position in CUSTOM_FILE_KEYS, so "layout" gives 4. Reordering that table
// changes the numbers callers receive.
std::expected<uint8_t, std::string> custom_file_field(std::string_view key) {
    auto index = data::identify_field(CUSTOM_FILE_KEYS, key);
    if (!index) return std::unexpected(std::move(index.error()));
    return static_cast<uint8_t>(*index);
}

// The chain ties each key to a member of `f`, and the table itself comes in only with r.read(root)
// at the end. A new key has to be added both here and in CUSTOM_FILE_KEYS, under the same
// spelling.
ReadResult<CustomFile> read_custom_file(const Value& root) {
    CustomFile f;
    Record r("CustomFile", CUSTOM_FILE_KEYS);
    r.field("versao", f.versao)
        .field("tipo", f.tipo)
        .optional_field("tema", f.tema)
        .field("caixotes", f.caixotes)
        .field("layout", f.layout)
        .optional_field("objetivo", f.objetivo, read_objective_file)
        .optional_field("tempo", f.tempo)
        .optional_field("alvo", f.alvo)
        .optional_field("semente", f.semente)
        .optional_field("piso", f.piso, file::read_floor_file)
        .optional_field("sorteio", f.sorteio)
        .optional_field("itens_fixos", f.itens_fixos, file::read_fixed_item_file)
        .optional_field("musica", f.musica)
        .optional_field("atores", f.atores)
        .optional_field("legenda", f.legenda, file::read_actor_file);
    if (auto ok = r.read(root); !ok) return std::unexpected(std::move(ok.error()));
    return f;
}

// The checks run from cheap and general to specific, and the first failure ends the reading, so a
// text with several problems reports one. The document is built locally, so a caller never sees a
// half-filled one.
std::expected<CustomMapDoc, MapIssue> read_custom_map(std::string_view text) {
    // The limit counts bytes, not characters, so accented letters weigh more than one. A text of
    // exactly 32768 bytes still passes.
    if (text.size() > CUSTOM_MAP_TEXT_MAX_BYTES) {
        return std::unexpected(MapIssue::error(
            MapIssueKind::CorpoGrande, read_num(static_cast<int64_t>(text.size())) + " bytes"));
    }
    auto parsed = data::Document::parse(text);
    // When parsing fails there is no document to describe the place, so the message is made from
    // the raw text. Later errors go through document.describe.
    if (!parsed) return std::unexpected(invalid(data::error_text(parsed.error(), text)));
    const data::Document& document = *parsed;

    // The version alone first, so that a text of another version is named by its version
    // whatever else it holds.
    const std::optional<Value> versao = document.root().find("versao");
    if (!versao) return std::unexpected(invalid("falta `versao`"));
    uint32_t version = 0;
    // A version that cannot be read as a number is an invalid file. Only a readable number other
    // than 1 is reported as an unknown version.
    if (auto ok = data::read_value(*versao, version); !ok) {
        return std::unexpected(invalid(document.describe(ok.error())));
    }
    if (version != 1) {
        return std::unexpected(
            MapIssue::error(MapIssueKind::VersaoDesconhecida, "versão " + read_num(version)));
    }

    ReadResult<CustomFile> read = read_custom_file(document.root());
    if (!read) return std::unexpected(invalid(document.describe(read.error())));
    const CustomFile& f = *read;

    CustomMapDoc doc;
    doc.versao = f.versao;
    doc.caixotes = f.caixotes;
    const std::optional<CustomMapKind> kind = custom_map_kind_by_name(f.tipo);
    if (!kind) {
        return std::unexpected(
            MapIssue::error(MapIssueKind::TipoDesconhecido, "tipo " + data::quoted(f.tipo)));
    }
    doc.kind = *kind;
    // A missing theme goes through the same lookup as a written "galeria", so both give the same
    // byte.
    const std::string tema = f.tema.value_or("galeria");
    doc.tema = theme_by_name(tema);
    if (doc.tema == THEME_UNKNOWN) {
        return std::unexpected(
            MapIssue::error(MapIssueKind::TemaDesconhecido, "tema " + data::quoted(tema)));
    }

    const std::vector<std::vector<char32_t>> rows = split_layout_rows(f.layout);
    // The width is taken from rows[0] just below, so an empty list has to be refused first.
    if (rows.empty()) return std::unexpected(invalid("layout vazio"));
    const auto width = static_cast<int64_t>(rows[0].size());
    // The first row sets the width for the whole grid. Row lengths of 15, 15 and 14 give "fileira
    // 2 tem 14 colunas, esperava 15". Equal rows are also what lets a flat cell index be turned
    // back into x and y further down.
    for (size_t y = 0; y < rows.size(); ++y) {
        if (static_cast<int64_t>(rows[y].size()) != width) {
            return std::unexpected(invalid("layout: fileira " + read_num(static_cast<int64_t>(y)) +
                                           " tem " +
                                           read_num(static_cast<int64_t>(rows[y].size())) +
                                           " colunas, esperava " + read_num(width)));
        }
    }
    // The text cap keeps both sides far below the range of i32.
    doc.width = static_cast<int32_t>(width);
    doc.height = static_cast<int32_t>(rows.size());
    doc.cells = fill_layout_from_rows(rows);

    // A character outside the legend (a control character, a quote, a blank inside a row)
    // could not be written back inside the grid block, so such a text is not kept.
    for (size_t i = 0; i < doc.cells.size(); ++i) {
        // The first unknown character in row-major order is the one reported. At index 33 of a
        // grid 15 wide, its position is (33 % 15, 33 / 15) = (3, 2).
        if (grid_char_known(doc.cells[i])) continue;
        const auto x = static_cast<int64_t>(i % static_cast<size_t>(width));
        const auto y = static_cast<int64_t>(i / static_cast<size_t>(width));
        return std::unexpected(MapIssue::error(MapIssueKind::CaractereDesconhecido,
                                               "layout: caractere " + char_literal(doc.cells[i]) +
                                                   " em (" + read_num(x) + ", " + read_num(y) +
                                                   ") não existe"));
    }

    // A challenge key on another kind of map is refused rather than ignored, so its content is not
    // silently lost. Maps that pass return here with `desafio` empty.
    if (doc.kind != CustomMapKind::Desafio) {
        if (has_challenge_key(f)) {
            return std::unexpected(invalid("o tipo " +
                                           data::quoted(custom_map_kind_name(doc.kind)) +
                                           " não tem os campos do Desafio"));
        }
        return doc;
    }

    DesafioPart part;
    // The record leaves the challenge keys optional because other kinds lack them, so the required
    // ones are enforced here. The objective is also converted before `tempo` is looked for: an
    // unknown objective in a text without `tempo` is reported as the objective's error.
    if (!f.objetivo) return std::unexpected(missing_objetivo_error());
    auto objective = objective_from_file(*f.objetivo);
    if (!objective) return std::unexpected(std::move(objective.error()));
    part.objetivo = std::move(*objective);

    if (f.itens_fixos) {
        for (const file::FixedItemFile& item : *f.itens_fixos) {
            part.itens_fixos.push_back(DocFixedItem{item.item, item.em});
        }
    }
    // These three tests guard the dereferences below. With several keys missing, the first in this
    // order is named.
    if (!f.tempo) return std::unexpected(missing_tempo_error());
    if (!f.alvo) return std::unexpected(missing_alvo_error());
    if (!f.semente) return std::unexpected(missing_semente_error());
    part.tempo = *f.tempo;
    part.alvo = *f.alvo;
    part.semente = *f.semente;
    // A missing floor table becomes a default FloorFile, so later code finds a value either way.
    part.piso = f.piso.value_or(file::FloorFile{});
    if (f.sorteio) {
        // Pairs are copied one by one in file order, without merging entries that name the same
        // item.
        for (const auto& [item, weight] : *f.sorteio) part.sorteio.push_back({item, weight});
    }
    part.musica = f.musica.value_or("");

    // The actor layer is checked against the layout's size, so this can run only once doc.width
    // and doc.height are set.
    auto actors = actors_from_layer(f, doc.width, doc.height);
    if (!actors) return std::unexpected(std::move(actors.error()));
    part.atores = std::move(*actors);
    doc.desafio = std::move(part);
    return doc;
}

}  // namespace dunavrel_core
