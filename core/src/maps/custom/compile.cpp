// Compiling a custom map: the document's checks, the grid through the legend, spawns, derived
// cell information, tricks, identity and, for a challenge, its campaign level.
#include "core/src/maps/custom/compile.hpp"

#include <algorithm>
#include <set>
#include <string_view>
#include <tuple>

#include "core/src/data/read_error.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/modes/gold_rush.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_core {
namespace {

constexpr std::u32string_view ARENA_CHARS = U"#._b1234o/\\><^vLE=@~nsewAB";
constexpr std::u32string_view DESAFIO_EXTRA_CHARS = U"XSDKRTNGC";
constexpr std::u32string_view BR_CHARS = U"#._bP";

struct Size {
    int32_t width, height;
};

std::span<const Size> allowed_sizes(CustomMapKind kind) {
    static constexpr Size ARENA[] = {{ARENA_WIDTH, ARENA_HEIGHT}};
    static constexpr Size DESAFIO[] = {{ARENA_WIDTH, ARENA_HEIGHT},
                                       {WIDE_ARENA_WIDTH, ARENA_HEIGHT}};
    static constexpr Size BR[] = {{31, 31}, {45, 45}, {55, 55}, {63, 63}};
    switch (kind) {
        case CustomMapKind::Arena:
            return ARENA;
        case CustomMapKind::Desafio:
            return DESAFIO;
        case CustomMapKind::Br:
            return BR;
    }
    return {};
}

bool allowed_char(CustomMapKind kind, char32_t c) {
    switch (kind) {
        case CustomMapKind::Arena:
            return ARENA_CHARS.find(c) != std::u32string_view::npos;
        case CustomMapKind::Desafio:
            return ARENA_CHARS.find(c) != std::u32string_view::npos ||
                   DESAFIO_EXTRA_CHARS.find(c) != std::u32string_view::npos;
        case CustomMapKind::Br:
            return BR_CHARS.find(c) != std::u32string_view::npos;
    }
    return false;
}

// Decides whether a refused character is reported as forbidden or as unknown. 'P' in an Arena is
// forbidden because the Br list has it, and 'Z' is unknown. 'Y' is in none of the lists, so it is
// refused for each kind, but as a known character.
bool known_char(char32_t c) {
    return c == U'Y' || allowed_char(CustomMapKind::Desafio, c) ||
           allowed_char(CustomMapKind::Br, c);
}

std::string num(int64_t v) {
    return std::to_string(v);
}

std::string cell_text(int32_t x, int32_t y) {
    std::string out = "(";
    out += num(x);
    out += ", ";
    out += num(y);
    out += ")";
    return out;
}

MapIssue invalid(std::string message, std::optional<CellXY> cell = std::nullopt) {
    return MapIssue::error(MapIssueKind::ArquivoInvalido, std::move(message), cell);
}

// The problems of the document itself, before anything is compiled; `text` gets the canonical
// text. Returns false when the grid does not fill width x height, after which nothing else can
// be judged.
bool check_document(const CustomMapDoc& doc, std::string& text, std::vector<MapIssue>& issues) {
    const std::string kind_name = data::quoted(custom_map_kind_name(doc.kind));
    // Widened to 64 bits so that the product of the sides cannot overflow when the grid size is
    // checked below, even for sides such as 65536 × 65536. That check runs whether or not the size
    // was an allowed one.
    const int64_t w = doc.width;
    const int64_t h = doc.height;
    if (doc.versao != 1) {
        issues.push_back(
            MapIssue::error(MapIssueKind::VersaoDesconhecida, "versão " + num(doc.versao)));
    }
    const std::span<const Size> sizes = allowed_sizes(doc.kind);
    if (std::none_of(sizes.begin(), sizes.end(),
                     [&](Size s) { return s.width == w && s.height == h; })) {
        issues.push_back(
            MapIssue::error(MapIssueKind::TamanhoInvalido,
                            num(w) + "×" + num(h) + " não vale para o tipo " + kind_name));
    }
    // Negative sides count as 0. The character scan below reads every cell of width x height, so
    // it may run only after this test has passed.
    if (static_cast<int64_t>(doc.cells.size()) !=
        std::max<int64_t>(w, 0) * std::max<int64_t>(h, 0)) {
        issues.push_back(invalid("o layout não tem largura × altura caracteres"));
        return false;
    }
    if (doc.caixotes > 100) {
        issues.push_back(
            MapIssue::error(MapIssueKind::CaixotesInvalido, num(doc.caixotes) + "% de caixotes"));
    }
    // A theme byte outside the table would reach the scenery and the canonical text.
    if (theme_name(doc.tema).empty()) {
        issues.push_back(MapIssue::error(MapIssueKind::TemaDesconhecido, "tema " + num(doc.tema)));
    }
    if (doc.kind == CustomMapKind::Desafio && !doc.desafio) {
        issues.push_back(invalid("Desafio sem os campos do Desafio"));
    } else if (doc.kind != CustomMapKind::Desafio && doc.desafio) {
        issues.push_back(invalid("só o Desafio tem os campos do Desafio"));
    }
    if (doc.desafio) {
        if (const auto* fuga = std::get_if<DocFuga>(&doc.desafio->objetivo);
            fuga && fuga->lado > 1) {
            issues.push_back(invalid("fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio " +
                                     num(fuga->lado)));
        }
    }

    size_t unknown = 0;
    size_t forbidden = 0;
    for (int32_t y = 0; y < doc.height; ++y) {
        for (int32_t x = 0; x < doc.width; ++x) {
            const char32_t c = doc.char_at(x, y);
            if (allowed_char(doc.kind, c)) continue;
            const bool known = known_char(c);
            size_t& count = known ? forbidden : unknown;
            // Each of the two counts has its own cap, so a grid full of unknown characters cannot
            // crowd out the forbidden ones. The scan goes on after one cap is reached because the
            // other count may still have room.
            if (count == CHARACTER_ISSUE_CAP) continue;
            ++count;
            issues.push_back(MapIssue::error(
                known ? MapIssueKind::CaractereProibido : MapIssueKind::CaractereDesconhecido,
                "o caractere " + char_literal(c) + (known ? " não vale" : " não existe") +
                    " no tipo " + kind_name,
                CellXY{x, y}));
        }
    }

    // The size limit applies to this canonical text, not to the text the document was read from.
    // The caller derives the map's id from the same text.
    text = write_custom_map(doc);
    const size_t limit = doc.kind == CustomMapKind::Br ? BR_TEXT_MAX_BYTES : MAP_TEXT_MAX_BYTES;
    if (text.size() > limit) {
        issues.push_back(
            MapIssue::error(MapIssueKind::CorpoGrande, num(static_cast<int64_t>(text.size())) +
                                                           " bytes, o limite é " +
                                                           num(static_cast<int64_t>(limit))));
    }

    if (doc.desafio) {
        const DesafioPart& part = *doc.desafio;
        if (actor_kind_count(doc) > MAX_ACTOR_KINDS) {
            issues.push_back(MapIssue::error(MapIssueKind::CorpoGrande,
                                             "tipos de inimigo demais para a legenda"));
        }
        for (const DocActor& a : part.atores) {
            if (!doc.inside(a.x, a.y)) {
                // An enemy outside the grid has no cell to point at, so its coordinates go into
                // the message instead. Its `a_partir_de` is then not checked; that problem shows
                // once the position is right.
                issues.push_back(invalid("inimigo fora do mapa em " + cell_text(a.x, a.y)));
            } else if (a.a_partir_de < 1 || a.a_partir_de > 4) {
                issues.push_back(
                    invalid("`a_partir_de` precisa ficar entre 1 e 4", CellXY{a.x, a.y}));
            }
        }
        for (const DocFixedItem& item : part.itens_fixos) {
            if (!doc.inside(item.em.x, item.em.y)) {
                issues.push_back(
                    invalid("item fixo fora do mapa em " + cell_text(item.em.x, item.em.y)));
            }
        }
    }
    return true;
}

}  // namespace

// Counts distinct combinations of type, `a_partir_de` and `so_dificil`, not enemies. Five enemies
// alike in all three count as one kind; if one of them differs only in `so_dificil`, they count as
// two. Without the challenge part the count is 0.
size_t actor_kind_count(const CustomMapDoc& doc) {
    if (!doc.desafio) return 0;
    std::set<std::tuple<std::string_view, uint8_t, bool>> kinds;
    for (const DocActor& a : doc.desafio->atores)
        kinds.emplace(a.tipo, a.a_partir_de, a.so_dificil);
    return kinds.size();
}

// Works in stages, and a stage that finds problems ends the build with its own list. The
// document's problems are gathered together, then come those of the belts, then those of the
// challenge level. A belt problem is therefore reported only once the document itself has none.
std::expected<CustomMap, std::vector<MapIssue>> build_custom_map(const CustomMapDoc& doc,
                                                                 const ChallengeEnemies& enemies) {
    std::vector<MapIssue> issues;
    // Comes first because `check_document` chooses the sizes and characters by kind and puts the
    // kind's name in its messages.
    if (custom_map_kind_name(doc.kind).empty()) {
        issues.push_back(MapIssue::error(MapIssueKind::TipoDesconhecido,
                                         "tipo " + num(static_cast<uint8_t>(doc.kind))));
        return std::unexpected(std::move(issues));
    }
    std::string text;
    // Both conditions are needed: `check_document` returns true even when it has added issues, and
    // false only means that it stopped early. It adds an issue before returning false, so the
    // error list is not empty.
    if (!check_document(doc, text, issues) || !issues.empty()) {
        return std::unexpected(std::move(issues));
    }

    CustomMap map;
    const int32_t w = doc.width;
    const int32_t h = doc.height;
    Layout& layout = map.layout;
    layout.width = w;
    layout.height = h;
    layout.cells.reserve(doc.cells.size());
    for (size_t i = 0; i < doc.cells.size(); ++i) {
        const char32_t c = doc.cells[i];
        // A 'P' leaves a free cell in the layout, and its position is kept in `wells`. With a
        // width of 31, index 64 gives x = 64 % 31 = 2 and y = 64 / 31 = 2. The size check has
        // already ruled out a width of 0.
        if (c == U'P') {
            layout.cells.push_back({LayoutKind::Free, 0});
            map.wells.push_back({static_cast<int32_t>(i % static_cast<size_t>(w)),
                                 static_cast<int32_t>(i / static_cast<size_t>(w))});
        } else {
            layout.cells.push_back(legend_char_cell(c).value_or(LayoutCell{LayoutKind::Wall, 0}));
        }
    }

    if (doc.kind == CustomMapKind::Br) {
        map.spawn_cells = map.wells;
    } else {
        for (uint8_t number = 0; number < 4; ++number) {
            const LayoutCell spawn{LayoutKind::Spawn, number};
            // The first match in row order wins; a repeated spawn number stays in the grid but is
            // not used here. A missing number is skipped, so `spawn_cells` is packed while
            // `spawns` is indexed by number: with only 0 and 2 present, number 2 is the second
            // entry of `spawn_cells`.
            const auto it = std::find(layout.cells.begin(), layout.cells.end(), spawn);
            if (it == layout.cells.end()) continue;
            const auto i = static_cast<size_t>(it - layout.cells.begin());
            const CellXY cell{static_cast<int32_t>(i % static_cast<size_t>(w)),
                              static_cast<int32_t>(i / static_cast<size_t>(w))};
            layout.spawns[number] = cell;
            map.spawn_cells.push_back(cell);
        }
    }

    auto features = layout_grid(w, h, layout.cells);
    if (!features) {
        for (const CellXY& c : features.error()) {
            issues.push_back(MapIssue::error(MapIssueKind::EsteiraEntradas,
                                             "a esteira recebe de mais de uma esteira", c));
        }
        return std::unexpected(std::move(issues));
    }
    // The features must be in place before the tricks, the challenge level and the gold rush
    // centre are worked out, since all three are given this layout.
    layout.features = std::move(*features);

    const std::vector<ArenaIndex> tricks = map_tricks(layout);
    // The map keeps only as many tricks as its array holds, in the order found. The challenge
    // level below is given the whole list.
    for (size_t i = 0; i < tricks.size() && i < map.tricks.size(); ++i) map.tricks[i] = tricks[i];
    // Hashing the canonical text gives two documents the same id whenever `write_custom_map`
    // writes them alike.
    map.id = MapId{sha256_id16(text)};

    if (doc.desafio) {
        auto level = build_challenge_level(doc, layout, tricks, enemies);
        if (!level) return std::unexpected(std::move(level.error()));
        map.level = std::move(*level);
        // The level's id and key both derive from `map.id`, so they can be set only after the text
        // has been hashed, and they replace whatever the builder left there.
        map.level->id = challenge_level_id(map.id);
        map.level->text_hash = challenge_level_key(map.id);
    }
    if (doc.kind == CustomMapKind::Arena) {
        const GoldRushCentre centre = gold_rush_centre(layout);
        map.gold_rush = !centre.blocked && centre.vein_spot;
    }

    map.fingerprint = map_fingerprint(doc);
    map.doc = doc;
    map.kind = doc.kind;
    // The cast loses nothing, because a share above 100 was refused in `check_document`.
    map.crate_percent = static_cast<uint8_t>(doc.caixotes);
    map.theme = doc.tema;
    // 255 stands for a map without tricks; otherwise the first trick found names the base arena.
    map.base_arena = tricks.empty() ? 255 : static_cast<uint8_t>(tricks.front());
    return map;
}

}  // namespace dunavrel_core
