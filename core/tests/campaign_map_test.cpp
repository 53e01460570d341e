// Reading campanha.toml: its records, their faults, and the reference rules of the loader.
#include <gtest/gtest.h>

#include <string>

#include "core/src/campaign/files/campaign_map.hpp"

namespace dunavrel_core {
namespace {

// A valid map whose last table is its only node, so a snippet appended adds keys to that node.
const std::string BASE =
    "inicio = 'a'\n"
    "[[profundidade]]\nid = '1'\nnome = { pt = 'Um' }\n"
    "[[no]]\nid = 'a'\nfase = 'a'\nprofundidade = '1'\n";

// Drops the lines that show where a fault arose. Text without a line break comes back whole,
// because `rfind` then gives `npos` and adding 1 wraps it to 0.
std::string last_line(const std::string& text) {
    return text.substr(text.rfind('\n') + 1);
}

// The message of a failed load, without the place it arose at.
std::string load_fault(const std::string& text) {
    auto map = load_mine_map(text);
    // The placeholder equals no expected message, so a map that loads by mistake fails the
    // comparison and says so.
    return map ? std::string("(loaded)") : last_line(map.error());
}

// The keys stand in the record's own order, not sorted, and that order is part of the message.
const char* const NODE_KEYS_TEXT =
    "one of `id`, `fase`, `chefe`, `profundidade`, `em`, `saidas`, `ameaca`, `ensina`, "
    "`amostras`, `exige`, `fim`";

TEST(MineMapRead, RecordFaults) {
    // `BASE` lacks `em`, so most cases add it to leave a single fault, and the case without it
    // uses `BASE` bare. The top-level key goes in front, since text appended after the last
    // `[[no]]` belongs to that node.
    const struct {
        const char* name;
        std::string text;
        // Range messages name the type that was exceeded: u16 ends at 65535, and 2147483648 is one
        // past the largest i32. When several required keys are missing, the first in the record's
        // order is named, `id` before `em`.
        std::string message;
    } cases[] = {
        {"misspelt node key", BASE + "em = [0, 0]\namostra = 3",
         std::string("unknown field `amostra`, expected ") + NODE_KEYS_TEXT},
        {"exit key", BASE + "em = [0, 0]\nsaidas = { c = [] }",
         "unknown field `c`, expected `a` or `b`"},
        {"threat above u16", BASE + "em = [0, 0]\nameaca = [1, 70000]",
         "invalid value: integer `70000`, expected u16"},
        {"negative samples", BASE + "em = [0, 0]\namostras = -1",
         "invalid value: integer `-1`, expected u16"},
        {"cell above i32", BASE + "em = [0, 2147483648]",
         "invalid value: integer `2147483648`, expected i32"},
        {"short cell", BASE + "em = [0]", "invalid length 1, expected an array of length 2"},
        {"flag as integer", BASE + "em = [0, 0]\nensina = 1",
         "invalid type: integer `1`, expected a boolean"},
        {"list as string", BASE + "em = [0, 0]\nexige = '4a'",
         "invalid type: string \"4a\", expected a sequence"},
        {"ending as integer", BASE + "em = [0, 0]\nfim = 1",
         "invalid type: integer `1`, expected a string"},
        {"node missing cell", BASE, "missing field `em`"},
        {"node missing id and cell", "inicio = 'a'\nprofundidade = []\n[[no]]\nfase = 'a'\n",
         "missing field `id`"},
        {"node as string", "inicio = 'a'\nprofundidade = []\nno = ['a']\n",
         "invalid type: string \"a\", expected struct Node"},
        {"name as string", "inicio = 'a'\nno = []\n[[profundidade]]\nid = '1'\nnome = 'Um'\n",
         "invalid type: string \"Um\", expected struct Names"},
        {"depth array too short", "inicio = 'a'\nno = []\nprofundidade = [['1']]\n",
         "invalid length 1, expected struct Depth with 3 elements"},
        {"top-level key", "aa = 1\n" + BASE,
         "unknown field `aa`, expected one of `inicio`, `profundidade`, `no`, `historia`"},
        {"no start", "profundidade = []\nno = []\n", "missing field `inicio`"},
        {"no nodes", "inicio = 'a'\nprofundidade = []\n", "missing field `no`"},
        {"story without frames",
         BASE + "em = [0, 0]\n[[historia]]\nid = 's'\nquando = 'novo-jogo'\n",
         "missing field `quadro`"},
        {"frame without line",
         BASE + "em = [0, 0]\n[[historia]]\nid = 's'\nquando = 'novo-jogo'\n"
                "[[historia.quadro]]\ntela = 'prologo-0'\n",
         "missing field `texto`"},
        {"frame key",
         BASE + "em = [0, 0]\n[[historia]]\nid = 's'\nquando = 'novo-jogo'\n"
                "[[historia.quadro]]\ntela = 'p'\ntexto = {}\nvoice = 'ko'\n",
         "unknown field `voice`, expected one of `tela`, `retrato`, `chefe`, `quem`, `texto`, "
         "`se`, `voz`, `impacto`"},
        {"story key",
         BASE + "em = [0, 0]\n[[historia]]\nid = 's'\nquando = 'x'\nquadro = []\nnunca = true\n",
         "unknown field `nunca`, expected one of `id`, `quando`, `sempre`, `quadro`"},
    };
    for (const auto& c : cases) {
        // The name is printed with a mismatch and the loop goes on, so one run lists all the wrong
        // messages.
        EXPECT_EQ(load_fault(c.text), c.message) << c.name;
    }
}

// Both texts hold two faults, an unknown key and a short cell. Which one is reported depends on
// the sorted keys, so moving lines about in a map does not change the message.
TEST(MineMapRead, FirstFaultByKeyOrder) {
    // `em` sorts before `zz` and after `ab`, wherever they stand in the node.
    EXPECT_EQ(load_fault(BASE + "zz = 1\nem = [0]"),
              "invalid length 1, expected an array of length 2");
    // Here the unknown key is written last but sorts first, so it hides the short cell.
    EXPECT_EQ(load_fault(BASE + "em = [0]\nab = 1"),
              std::string("unknown field `ab`, expected ") + NODE_KEYS_TEXT);
}

TEST(MineMapRead, FaultShowsItsPlace) {
    auto map = load_mine_map(BASE + "em = [4]\n");
    // Asserted, because `error()` may be asked for only when there is no value.
    ASSERT_FALSE(map.has_value());
    EXPECT_EQ(map.error(),
              "TOML parse error at line 9, column 6\n"
              "  |\n"
              "9 | em = [4]\n"
              "  |      ^^^\n"
              "invalid length 1, expected an array of length 2");
}

TEST(MineMapRead, ReadsRecordsAndDefaults) {
    auto map = load_mine_map(
        "inicio = 'a'\n"
        "[[profundidade]]\nid = '1'\nnome = { pt = 'Boca', de = 'Mund' }\n"
        "[[profundidade]]\nid = '2'\nnome = ['Dois', 'Two']\nregiao = 'cristal'\n"
        "[[no]]\nid = 'a'\nfase = 'a'\nprofundidade = '1'\nem = [10, 0, 99]\nensina = true\n"
        "ameaca = [2, 6]\nsaidas = { a = ['b'] }\n"
        "[[no]]\nid = 'b'\nchefe = 'drusa'\nprofundidade = '2'\nem = [4, 212]\namostras = 30\n"
        "exige = ['1']\nfim = 'ouro'\nsaidas = {}\n"
        "[[historia]]\nid = 'final'\nquando = 'vencer:b'\nsempre = true\n"
        "[[historia.quadro]]\ntela = 'ouro-0'\nse = 'qualquer'\n"
        "texto = { pt = '{tem} de {pede}', en = 'x', es = 'y' }\n"
        "[[historia]]\nid = 'vazia'\nquando = 'novo-jogo'\nquadro = []\n");
    ASSERT_TRUE(map.has_value()) << map.error();
    EXPECT_EQ(map->inicio, "a");
    ASSERT_EQ(map->profundidade.size(), 2u);
    // A fourth language is passed over; a names array fills pt, en, es in order.
    EXPECT_EQ(map->profundidade[0].nome, (Names{"Boca", "", ""}));
    EXPECT_FALSE(map->profundidade[0].regiao.has_value());
    EXPECT_EQ(map->profundidade[1].nome, (Names{"Dois", "Two", ""}));
    // An empty optional never equals a string, so this also proves that the region was read.
    EXPECT_EQ(map->profundidade[1].regiao, "cristal");

    ASSERT_EQ(map->no.size(), 2u);
    const Node& a = map->no[0];
    // The third number in `[10, 0, 99]` is passed over. A cell may be too long, but one with a
    // single number is a fault.
    EXPECT_EQ(a.em, (CellXY{10, 0}));
    EXPECT_TRUE(a.ensina);
    EXPECT_EQ(a.ameaca, (std::array<uint16_t, 2>{2, 6}));
    // An exit that is not written reads as an empty list, not as an error.
    EXPECT_EQ(a.saidas, (Exits{{"b"}, {}}));
    EXPECT_FALSE(a.chefe.has_value());
    const Node& b = map->no[1];
    EXPECT_EQ(b.chefe, "drusa");
    EXPECT_EQ(b.amostras, 30);
    EXPECT_EQ(b.exige, std::vector<std::string>{"1"});
    EXPECT_EQ(b.fim, "ouro");
    // An empty table gives the same as leaving out both exits.
    EXPECT_EQ(b.saidas, Exits{});
    EXPECT_FALSE(b.ameaca.has_value());

    ASSERT_EQ(map->historia.size(), 2u);
    const Story& s = map->historia[0];
    EXPECT_TRUE(s.sempre);
    ASSERT_EQ(s.quadro.size(), 1u);
    EXPECT_EQ(s.quadro[0].se, "qualquer");
    EXPECT_FALSE(s.quadro[0].quem.has_value());
    // The braces come through as plain text; loading fills in nothing.
    EXPECT_EQ(s.quadro[0].texto.pt, "{tem} de {pede}");
    EXPECT_FALSE(s.quadro[0].impacto);
    // A story may have an empty list of frames, but it must be written: leaving the key out is a
    // fault.
    EXPECT_TRUE(map->historia[1].quadro.empty());
}

TEST(MineMapRead, DepthAsArray) {
    // The array gives `id` and `nome` by position. The third field, `regiao`, may be left out,
    // whereas `['1']` alone fails because the name is required.
    auto map = load_mine_map(
        "inicio = 'a'\nprofundidade = [['1', { pt = 'Um' }]]\n"
        "[[no]]\nid = 'a'\nfase = 'a'\nprofundidade = '1'\nem = [0, 0]\n");
    ASSERT_TRUE(map.has_value()) << map.error();
    EXPECT_EQ(map->profundidade[0].nome, (Names{"Um", "", ""}));
    EXPECT_FALSE(map->profundidade[0].regiao.has_value());
    // `historia` may be missing from the map, unlike `inicio`, `profundidade` and `no`.
    EXPECT_TRUE(map->historia.empty());
}

// A node with its cell already given, so the text read is well formed and only the references can
// be wrong. `rest` must end in a line break, because another node may be joined on after it.
std::string node(const std::string& id, const std::string& rest) {
    return "[[no]]\nid = '" + id + "'\nem = [0, 0]\n" + rest;
}

TEST(MineMapReferences, RulesInTheirOrder) {
    // The only known depth is '1', which makes '9' and '2' below unknown.
    const std::string depth = "[[profundidade]]\nid = '1'\nnome = {}\n";
    // Several texts break more than one rule, and the message shows which is judged first: the
    // start node, then for each node its level or boss, its exits, its depth. In the last case
    // node `a` is judged to the end, depth included, before the fault of `b` is seen.
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"start before everything",
         "inicio = 'z'\n" + depth + node("a", "profundidade = '9'\nsaidas = { a = ['q'] }\n"),
         "início z não é um nó"},
        {"both level and boss",
         "inicio = 'a'\n" + depth + node("a", "fase = 'a'\nchefe = 'drusa'\nprofundidade = '1'\n"),
         "nó a precisa de fase ou chefe, um dos dois"},
        {"neither level nor boss", "inicio = 'a'\n" + depth + node("a", "profundidade = '1'\n"),
         "nó a precisa de fase ou chefe, um dos dois"},
        {"second exit, before the depth",
         "inicio = 'a'\n" + depth +
             node("a", "fase = 'a'\nprofundidade = '9'\nsaidas = { a = ['a'], b = ['zz'] }\n"),
         "nó a leva a zz, que não existe"},
        {"exits a before b",
         "inicio = 'a'\n" + depth +
             node("a", "fase = 'a'\nprofundidade = '1'\nsaidas = { b = ['y'], a = ['x'] }\n"),
         "nó a leva a x, que não existe"},
        {"unknown depth", "inicio = 'a'\n" + depth + node("a", "fase = 'a'\nprofundidade = '9'\n"),
         "nó a em profundidade desconhecida: 9"},
        {"nodes in map order",
         "inicio = 'b'\n" + depth + node("a", "fase = 'a'\nprofundidade = '2'\n") +
             node("b", "fase = 'b'\nchefe = 'c'\nprofundidade = '1'\n"),
         "nó a em profundidade desconhecida: 2"},
    };
    for (const auto& c : cases) {
        auto map = load_mine_map(c.text);
        ASSERT_FALSE(map.has_value()) << c.name;
        // The whole message is compared here, not its last line: the text is valid TOML, so these
        // faults carry no place in the file.
        EXPECT_EQ(map.error(), c.message) << c.name;
    }
}

// Loading succeeds with all of these, so code that uses the map cannot count on unique ids or on
// names that lead somewhere.
TEST(MineMapReferences, WhatTheLoaderDoesNotCheck) {
    // Duplicate ids, a depth no node names, an `exige` naming no depth, unknown levels.
    auto map = load_mine_map(
        "inicio = 'a'\n[[profundidade]]\nid = '1'\nnome = {}\n[[profundidade]]\nid = '8'\nnome = "
        "{}\n" +
        node("a", "fase = 'nenhuma'\nprofundidade = '1'\nexige = ['7']\n") +
        node("a", "chefe = 'nenhum'\nprofundidade = '1'\nfim = 'talvez'\n"));
    ASSERT_TRUE(map.has_value()) << map.error();
    // Nodes with the same id are both kept, neither merged nor replaced.
    EXPECT_EQ(map->no.size(), 2u);
}

}  // namespace
}  // namespace dunavrel_core
