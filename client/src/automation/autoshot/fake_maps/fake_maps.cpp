// The example community: its table, its layouts and the records built from them.
#include "client/src/automation/autoshot/fake_maps/fake_maps.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/state/map_id_text.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::autoshot::fake_maps {

namespace {

using dunavrel_core::CustomMapDoc;
using dunavrel_core::CustomMapKind;

// Answers community-map requests from a constant table, building each reply in layers. A table row
// names a builder function, the builder's document and the row's numbers become a card, and cards
// become the browse page, the detail page or the player's own list. fake_featured_maps picks the
// layer by the type of the request. Nothing is stored between requests, so a vote gets the same
// counts back. A row's position matters too, since its publication time and its symmetry flag are
// worked out from its index.
constexpr std::string_view LAYOUT_ENCRUZILHADA =
    "###############\n"
    "#1_...._...._3#\n"
    "#_.....o....._#\n"
    "#...###o###...#\n"
    "#...###o###...#\n"
    "#...##...##...#\n"
    "#__ooo#.#ooo__#\n"
    "#...##...##...#\n"
    "#...###o###...#\n"
    "#...###o###...#\n"
    "#_.....o....._#\n"
    "#4_...._...._2#\n"
    "###############\n";

constexpr std::string_view LAYOUT_CALDEIRAO =
    "###############\n"
    "#1_.##...##._3#\n"
    "#_#.__w.e__.#_#\n"
    "#..e##...##w..#\n"
    "##_###.s.###_##\n"
    "#.............#\n"
    "#....e#.#w....#\n"
    "#.............#\n"
    "##_###.n.###_##\n"
    "#..e##...##w..#\n"
    "#_#.__w.e__.#_#\n"
    "#4_.##...##._2#\n"
    "###############\n";

constexpr std::string_view LAYOUT_PONTE =
    "###############\n"
    "#1_..~~#~~.._3#\n"
    "#_#..~~#~~..#_#\n"
    "#....~~~~~....#\n"
    "#.............#\n"
    "#~~~~.....~~~~#\n"
    "###~~.#.#.~~###\n"
    "#~~~~.....~~~~#\n"
    "#.............#\n"
    "#....~~~~~....#\n"
    "#_#..~~#~~..#_#\n"
    "#4_..~~#~~.._2#\n"
    "###############\n";

constexpr std::string_view LAYOUT_ESTEIRA =
    "###############\n"
    "#1_........._3#\n"
    "#_..........._#\n"
    "#.>>>v#L#>>>v.#\n"
    "#.^..>>>>^..v.#\n"
    "#.^##.....##v.#\n"
    "#.^##.#.#.##v.#\n"
    "#.^##.....##v.#\n"
    "#.^..v<<<<..v.#\n"
    "#.^<<<#L#^<<<.#\n"
    "#_..........._#\n"
    "#4_........._2#\n"
    "###############\n";

constexpr std::string_view LAYOUT_GAIOLA =
    "###############\n"
    "#1_..#...#.._3#\n"
    "#_#....A....#_#\n"
    "#....#...#....#\n"
    "##.####.####.##\n"
    "#....#...#....#\n"
    "#.B..##.##..B.#\n"
    "#....#...#....#\n"
    "##.####.####.##\n"
    "#....#...#....#\n"
    "#_#....A....#_#\n"
    "#4_..#...#.._2#\n"
    "###############\n";

constexpr std::string_view LAYOUT_TREM =
    "###############\n"
    "#1_..#####.._3#\n"
    "#_#..#####..#_#\n"
    "#..====@====..#\n"
    "#..=.##.##.=..#\n"
    "###=#.....#=###\n"
    "###=..#.#..=###\n"
    "###=#.....#=###\n"
    "#..=.##.##.=..#\n"
    "#..====@====..#\n"
    "#_#..#####..#_#\n"
    "#4_..#####.._2#\n"
    "###############\n";

// Each backslash cell is written as two characters here, so some rows look longer in the source
// than they are: the fourth row still holds 15 cells like the others.
constexpr std::string_view LAYOUT_CRISTALINA =
    "###############\n"
    "#1_........._3#\n"
    "#_###.._..###_#\n"
    "#.##../_\\..##.#\n"
    "#.#../._.\\..#.#\n"
    "#.../.._..\\...#\n"
    "#...__#_#__...#\n"
    "#...\\.._../...#\n"
    "#.#..\\._./..#.#\n"
    "#.##..\\_/..##.#\n"
    "#_###.._..###_#\n"
    "#4_........._2#\n"
    "###############\n";

// A standard arena from its layout text.
CustomMapDoc arena_from_layout(std::string_view layout, std::uint32_t crates,
                               std::string_view theme) {
    // The size comes from the arena constants and is not measured from the text, so a layout has
    // to fill exactly that grid. The layouts above have 13 rows of 15 cells.
    CustomMapDoc doc;
    doc.cells = dunavrel_core::fill_layout_from_rows(dunavrel_core::split_layout_rows(layout));
    doc.width = dunavrel_core::ARENA_WIDTH;
    doc.height = dunavrel_core::ARENA_HEIGHT;
    doc.versao = 1;
    doc.kind = CustomMapKind::Arena;
    doc.caixotes = crates;
    doc.tema = dunavrel_core::theme_by_name(theme);
    return doc;
}

// The template supplies the cells and the other values; the theme is the one field replaced
// afterwards. The height is the standard arena's whatever the width.
CustomMapDoc template_with_theme(CustomMapKind kind, std::int32_t width, std::string_view theme) {
    CustomMapDoc doc =
        dunavrel_core::new_custom_map_template(kind, width, dunavrel_core::ARENA_HEIGHT);
    doc.tema = dunavrel_core::theme_by_name(theme);
    return doc;
}

CustomMapDoc generated_br(std::int32_t side, std::uint64_t seed) {
    // The generator can give no map for a side and seed. The row then gets a default-constructed
    // document, so its builder still returns a value and the card code needs no special case.
    auto made = dunavrel_core::new_battle_royale_custom_map(side, seed);
    return made ? std::move(*made) : CustomMapDoc{};
}

CustomMapDoc build_row0() {
    return arena_from_layout(LAYOUT_ENCRUZILHADA, 78, "cristal");
}
CustomMapDoc build_row1() {
    return template_with_theme(CustomMapKind::Desafio, dunavrel_core::WIDE_ARENA_WIDTH, "escorada");
}
CustomMapDoc build_row2() {
    return generated_br(45, 11);
}
CustomMapDoc build_row3() {
    return arena_from_layout(LAYOUT_CALDEIRAO, 88, "termal");
}
CustomMapDoc build_row4() {
    return arena_from_layout(LAYOUT_PONTE, 92, "alagada");
}
// The one template row that keeps the theme the template came with, which is why it does not go
// through template_with_theme.
CustomMapDoc build_row5() {
    return dunavrel_core::new_custom_map_template(CustomMapKind::Arena, dunavrel_core::ARENA_WIDTH,
                                                  dunavrel_core::ARENA_HEIGHT);
}
CustomMapDoc build_row6() {
    return template_with_theme(CustomMapKind::Desafio, dunavrel_core::ARENA_WIDTH, "paiol");
}
CustomMapDoc build_row7() {
    return arena_from_layout(LAYOUT_ESTEIRA, 70, "britagem");
}
CustomMapDoc build_row8() {
    return arena_from_layout(LAYOUT_GAIOLA, 85, "gaiolas");
}
CustomMapDoc build_row9() {
    return generated_br(31, 5);
}
CustomMapDoc build_row10() {
    return arena_from_layout(LAYOUT_TREM, 85, "ramal");
}
CustomMapDoc build_row11() {
    return arena_from_layout(LAYOUT_CRISTALINA, 70, "galeria");
}

// Has to stay above ROWS: the table copies this vector while it is being initialised, and
// variables of one file are initialised in the order of their definitions.
const std::vector<std::string_view> ALL_MODES = {"classic", "deathmatch", "gold", "paint"};

// After the tags the numbers are star sum, star count, difficulty, players, matches and featured.
// The first row thus has 142 stars from 31 votes, about 4.6 on average. Moving a row changes its
// age and possibly its symmetry flag, so new rows belong where their publication time should fall.
const std::array<FakeMapRow, 12> ROWS = {{
    {"KR7PZD",
     "Encruzilhada",
     "Tavo",
     "Barris no meio e quatro corredores de água: quem atravessa primeiro manda na rodada.",
     build_row0,
     ALL_MODES,
     {"caotico", "bonito"},
     142,
     31,
     3,
     1284,
     5310,
     1},
    {"MNA4QE",
     "Mina Velha",
     "Nilsa",
     "Ache a saída antes que o gás tome a galeria. Dá para jogar em dupla.",
     build_row1,
     {"campaign"},
     {"quebra_cabeca", "bom_em_grupo"},
     88,
     21,
     2,
     402,
     977,
     0},
    {"BRX9LT",
     "Garimpo Sem Fim",
     "Berto",
     "Clareiras grandes para trinta e dois mineiros e um anel de pilares no centro.",
     build_row2,
     {"br"},
     {"campo_aberto", "caotico"},
     51,
     12,
     3,
     733,
     1210,
     1},
    {"TRM3VH",
     "Caldeirão",
     "Quim",
     "Gêiseres que jogam a dinamite longe. Fique de olho no aviso do chão.",
     build_row3,
     ALL_MODES,
     {"rapido", "estrategico"},
     60,
     15,
     4,
     518,
     1840,
     0},
    {"GLR8WA",
     "Ponte de Gelo",
     "Jurema",
     "Água rasa por toda parte: a dinamite molhada não explode.",
     build_row4,
     {"classic", "deathmatch"},
     {"equilibrado"},
     38,
     9,
     2,
     260,
     702,
     0},
    {"XDZ2PK",
     "Xadrez",
     "Dito",
     "Pilares a cada duas casas e nada mais. O clássico dos clássicos.",
     build_row5,
     ALL_MODES,
     {"equilibrado", "campo_aberto"},
     9,
     2,
     1,
     41,
     77,
     0},
    {"FRN6YC",
     "Fornalha",
     "Zefa",
     "Sobreviva às ondas de vagalumes até o elevador chegar.",
     build_row6,
     {"campaign"},
     {"sobrevivencia", "contra_o_relogio"},
     33,
     8,
     4,
     188,
     640,
     0},
    {"ESM5RB",
     "Esteira Maluca",
     "Cacau",
     "Tudo anda. A alavanca inverte as esteiras quando a chama passa por ela.",
     build_row7,
     ALL_MODES,
     {"criativo", "caotico"},
     70,
     17,
     3,
     655,
     2104,
     1},
    {"GAJ7NU",
     "Gaiola de Ouro",
     "Rosito",
     "Gaiolas que fecham sozinhas e muito ouro solto no meio.",
     build_row8,
     {"classic", "gold"},
     {"estrategico"},
     45,
     11,
     2,
     301,
     812,
     0},
    {"BRL4MS",
     "Labirinto Real",
     "Amélio",
     "Corredores estreitos para oito: não há onde se esconder por muito tempo.",
     build_row9,
     {"br"},
     {"labirinto", "apertado"},
     20,
     6,
     2,
     97,
     150,
     0},
    {"RML3KQ",
     "Trem das Onze",
     "Filó",
     "O carrinho do ramal passa pelo meio. Pegue carona com a dinamite.",
     build_row10,
     ALL_MODES,
     {"criativo"},
     27,
     7,
     3,
     144,
     389,
     0},
    {"CRS8DV",
     "Cristalina",
     "Tavo",
     "Os cristais dobram a chama: mire na quina.",
     build_row11,
     ALL_MODES,
     {"bonito", "estrategico"},
     12,
     4,
     3,
     66,
     120,
     0},
}};

// Each code has to be spelled as in ROWS, capitals included: fake_my_levels uses the lookup's
// result without testing it, and fake_level_detail compares the codes exactly to decide whether
// the player is the author.
constexpr std::array<std::string_view, 3> MY_MAP_CODES = {"MNA4QE", "BRL4MS", "XDZ2PK"};

std::string fake_ascii_lower(std::string_view text) {
    std::string out(text);
    std::ranges::transform(out, out.begin(), [](char c) {
        // Bytes outside A to Z pass unchanged, which keeps UTF-8 sequences whole but leaves
        // accented capitals as they are. A search for "CALDEIRÃO" becomes "caldeirÃo" and does not
        // find "Caldeirão".
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

std::vector<std::string> owned_texts(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

// The map sampled down to at most 32 cells a side, "#" past the grid.
std::string sampled_preview(const CustomMapDoc& doc) {
    const std::int32_t longest = std::max(doc.width, doc.height);
    // Adding 31 before dividing rounds the step up, so that the longer side never gives more than
    // 32 samples. A side of 31 gives step 1 and keeps each cell; a side of 45 gives 76 / 32 = 2
    // and samples cells 0, 2 and so on to 44, which makes 23 per row.
    const std::int32_t every = std::max<std::int32_t>(1, (longest + 31) / 32);
    std::string out;
    for (std::int32_t r = 0; r * every < doc.height; ++r) {
        // The line break goes before each row but the first, so the text has no trailing newline.
        if (r > 0) out += '\n';
        for (std::int32_t c = 0; c * every < doc.width; ++c)
            dunavrel_core::append_utf8(out, doc.char_at(c * every, r * every));
    }
    return out;
}

// The two fixed-size kinds have a constant number of places, while a Br map's number follows from
// its width. The final 0 is reached just for a kind value outside the three cases.
std::int32_t slots_of(const CustomMapDoc& doc) {
    switch (doc.kind) {
        case CustomMapKind::Arena:
            return 4;
        case CustomMapKind::Desafio:
            return 2;
        case CustomMapKind::Br:
            return dunavrel_core::br_map_capacity(doc.width);
    }
    return 0;
}

// The table's counts are unsigned and the API record's are signed. The largest one passed here is
// 5310, far below the limit where the cast would turn negative.
std::int32_t as_i32(std::uint32_t value) {
    return static_cast<std::int32_t>(value);
}

// The conditions are joined by "and", with an absent kind or mode letting any card through. The
// search text must already be lower case, because just the card's side is lowered here.
bool passes(const api::LevelCard& card, const api::LevelQuery& query, std::string_view search) {
    if (query.kind && card.tipo != *query.kind) return false;
    if (query.modes && std::ranges::find(card.modos, *query.modes) == card.modos.end())
        return false;
    if (search.empty()) return true;
    if (fake_ascii_lower(card.nome).find(search) != std::string::npos) return true;
    // Authors are searched only after a leading "@", so "@tavo" finds both maps by Tavo while
    // "tavo" finds neither. A lone "@" leaves an empty text to look for, which is found in any
    // author, and so all rows match.
    return search.front() == '@' &&
           fake_ascii_lower(card.autor).find(search.substr(1)) != std::string::npos;
}

// Reports a transport failure, as if the request had never reached a server. It differs from the
// empty optional of fake_featured_maps, which says that the request is not one answered here.
api::ApiResult no_answer() {
    return api::failed({api::ApiFailure::Transport{}});
}

}  // namespace

std::span<const FakeMapRow> fake_map_rows() {
    return ROWS;
}

std::span<const std::string_view> fake_my_map_codes() {
    return MY_MAP_CODES;
}

std::optional<std::size_t> fake_row_of_code(std::string_view code) {
    // The length is counted in bytes. A shorter or longer text can't equal a table code, as these
    // all have six ASCII characters, so it is turned away before the loop.
    if (code.size() != 6) return std::nullopt;
    const std::string wanted = fake_ascii_lower(code);
    for (std::size_t i = 0; i < ROWS.size(); ++i)
        if (fake_ascii_lower(ROWS[i].code) == wanted) return i;
    return std::nullopt;
}

// The index must be the row's own position in the table, since it is not checked against the row.
// The map is built again on each call, and the id, the kind, the places and the text or preview
// all come from that one document, so they agree with each other.
api::LevelCard fake_level_card(const FakeMapRow& row, std::size_t index) {
    const CustomMapDoc doc = row.build();
    std::string text = dunavrel_core::write_custom_map(doc);
    // Each step down the table is 259200 seconds, or three days, older. Row 2 gets 1792740800 -
    // 518400 = 1792222400. The same stamp serves as the update time, so no map appears as edited
    // later.
    const auto stamp = FAKE_NEWEST_PUBLISHED - static_cast<std::int64_t>(index) * FAKE_PUBLISH_GAP;
    const bool br = doc.kind == CustomMapKind::Br;
    api::LevelCard card;
    card.codigo = row.code;
    card.nome = row.name;
    card.autor = row.author;
    card.chave = dunavrel_core::custom_map_id_hex(dunavrel_core::custom_map_id(doc));
    card.tipo = dunavrel_core::custom_map_kind_name(doc.kind);
    card.modos = owned_texts(row.modes);
    card.etiquetas = owned_texts(row.tags);
    // A value made up from the position, not measured on the cells: rows 0, 3 and 6 get true, and
    // a Br map gets false even where its index divides by 3, as with row 9.
    card.simetrico = index % 3 == 0 && !br;
    card.vagas = slots_of(doc);
    card.estrelas_soma = as_i32(row.star_sum);
    card.estrelas_n = as_i32(row.star_count);
    card.dificuldade = as_i32(row.difficulty);
    // With fewer than five votes the difficulty is marked as the creator's own. In this table that
    // holds for XDZ2PK with 2 votes and CRS8DV with 4.
    card.dificuldade_do_criador = row.star_count < 5;
    card.jogadores = as_i32(row.players);
    // The weekly players and the wins are fractions of the player total, rounded down: 1284
    // players give 183 for the week and 428 wins.
    card.jogadores_semana = as_i32(row.players / 7);
    card.vitorias = as_i32(row.players / 3);
    card.partidas = as_i32(row.matches);
    card.destaque = row.featured != 0;
    card.publicado = stamp;
    card.atualizado = stamp;
    // A card carries either the sampled preview or the full map text, never both. Code that needs
    // the text of a Br map has to go through fake_level_detail, which adds it.
    if (br)
        card.preview = sampled_preview(doc);
    else
        card.corpo = std::move(text);
    return card;
}

std::vector<api::LevelCard> fake_level_matches(const api::LevelQuery& query) {
    // Lowered once here for all rows, which is the form passes() expects. An absent search becomes
    // the empty text and filters nothing.
    const std::string search = fake_ascii_lower(query.search.value_or(""));
    std::vector<api::LevelCard> out;
    for (std::size_t i = 0; i < ROWS.size(); ++i) {
        api::LevelCard card = fake_level_card(ROWS[i], i);
        if (passes(card, query, search)) out.push_back(std::move(card));
    }
    return out;
}

api::LevelPage fake_level_page(const api::LevelQuery& query) {
    api::LevelPage page;
    page.mapas = fake_level_matches(query);
    // Has to name the same three conditions as passes(). If a new filter were added there alone, a
    // filtered page would still claim the large total.
    const bool unfiltered = !query.kind && !query.modes && query.search.value_or("").empty();
    page.total = unfiltered ? FAKE_UNFILTERED_TOTAL : static_cast<std::int64_t>(page.mapas.size());
    page.pagina = 1;
    // Unfiltered, 12 cards stand against a total of 128, so two pages are announced. Filtered, the
    // total equals the number of cards and there is one page. No page number is read from the
    // query, so the answer is page 1 in any case.
    page.paginas = static_cast<std::int64_t>(page.mapas.size()) < page.total ? 2U : 1U;
    return page;
}

api::LevelDetail fake_level_detail(std::size_t index) {
    // at() throws std::out_of_range for an index past the table instead of reading beyond it.
    const FakeMapRow& row = ROWS.at(index);
    api::LevelDetail detail;
    detail.card = fake_level_card(row, index);
    // A Br card arrives with a preview alone, so the map is built a second time to write its text.
    // Other cards already hold theirs.
    if (!detail.card.corpo) detail.card.corpo = dunavrel_core::write_custom_map(row.build());
    detail.descricao = row.description;
    detail.estado = "public";
    detail.dificuldade_sugerida = as_i32(row.difficulty);
    // The first row is the only one shown as based on another map. The code it refers to is not in
    // the table, so asking for that map ends in no_answer().
    if (row.code == "KR7PZD") detail.baseado_em = api::LevelRef{"PAYLKX", "Paiol"};
    detail.sou_autor = std::ranges::find(MY_MAP_CODES, row.code) != MY_MAP_CODES.end();
    // Derived as the opposite of authorship: the player's three maps count as not yet played and
    // the other nine as played.
    detail.ja_joguei = !detail.sou_autor;
    return detail;
}

api::MyLevels fake_my_levels() {
    api::MyLevels mine;
    for (const std::string_view code : MY_MAP_CODES) {
        const std::size_t index = *fake_row_of_code(code);
        // One of the three maps is listed as hidden, with 1 as its last value, so that the list
        // shows both states; the public ones have 0 there.
        const bool hidden = code == "XDZ2PK";
        mine.mapas.push_back(api::MyLevel{fake_level_card(ROWS[index], index),
                                          hidden ? "hidden" : "public", hidden ? 1 : 0});
    }
    return mine;
}

std::optional<api::ApiResult> fake_featured_maps(const api::ApiRequest& request) {
    using Request = api::ApiRequest;
    using Result = api::ApiResult;
    // Shared by opening a map and voting on it, so both return the same full page. An unknown code
    // becomes a transport failure and not an empty optional.
    const auto detail_of = [](std::string_view code) -> Result {
        const auto index = fake_row_of_code(code);
        if (!index) return no_answer();
        return {Result::LevelReply{fake_level_detail(*index)}};
    };
    if (const auto* list = request.as<Request::ListLevels>())
        return Result{Result::LevelsReply{fake_level_page(list->query)}};
    if (const auto* get = request.as<Request::GetLevel>()) return detail_of(get->code);
    if (const auto* vote = request.as<Request::VoteLevel>()) return detail_of(vote->code);
    // Plays and reports are acknowledged and dropped: no count changes, and the code they name is
    // not looked up.
    if (request.as<Request::RecordLevelPlay>() != nullptr ||
        request.as<Request::ReportLevel>() != nullptr)
        return Result{Result::Done{}};
    if (request.as<Request::GetMyLevels>() != nullptr)
        return Result{Result::MyLevelsReply{fake_my_levels()}};
    return std::nullopt;
}

}  // namespace dunavrel_client::autoshot::fake_maps
