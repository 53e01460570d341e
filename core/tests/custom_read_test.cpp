// Reading custom map texts: the document they give and every problem that stops reading.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/src/maps/custom/read.hpp"

namespace dunavrel_core {
namespace {

using ::testing::HasSubstr;

// Ends in a line end, so the closing ''' that the helpers append stands on its own line.
const char* const ROWS_3X3 = "###\n#1#\n###\n";

// `extra` is put before `layout` and needs a line end after each key. It can't hold a table header
// such as [legenda], because TOML would then count `layout` as a key of that table; tests that
// need a legend append it to the finished text.
std::string arena_text(std::string_view rows = ROWS_3X3, std::string_view extra = "") {
    return "versao = 1\ntipo = \"arena\"\ncaixotes = 50\n" + std::string(extra) + "layout = '''\n" +
           std::string(rows) + "'''\n";
}

// A challenge text; `objective` is the inline table's inside.
std::string challenge_text(std::string_view extra = "",
                           std::string_view objective = "tipo = \"cacada\"",
                           std::string_view rows = ROWS_3X3) {
    // Same order as in arena_text, with `extra` ahead of `layout`. The objective is an inline
    // table, so its keys are separated by commas and stay on one line.
    return "versao = 1\ntipo = \"desafio\"\ncaixotes = 50\nobjetivo = { " + std::string(objective) +
           " }\ntempo = 120\nalvo = 90\nsemente = 7\n" + std::string(extra) + "layout = '''\n" +
           std::string(rows) + "'''\n";
}

// Cells are whole code points, one per element, so the expected value is written as a U"" literal
// and not as UTF-8 bytes.
std::vector<char32_t> chars(std::u32string_view s) {
    return {s.begin(), s.end()};
}

TEST(CustomMapRead, ReadsAnArenaDocument) {
    const auto doc = read_custom_map(arena_text());
    ASSERT_TRUE(doc) << doc.error().message;
    EXPECT_EQ(doc->width, 3);
    EXPECT_EQ(doc->height, 3);
    // Row-major: the '1' of row 1, column 1 is index 4.
    EXPECT_EQ(doc->cells, chars(U"####1####"));
    EXPECT_EQ(doc->kind, CustomMapKind::Arena);
    EXPECT_EQ(doc->tema, 255);
    EXPECT_EQ(doc->caixotes, 50u);
    EXPECT_EQ(doc->versao, 1u);
    EXPECT_FALSE(doc->desafio);
    EXPECT_EQ(doc->char_at(1, 1), U'1');
    // Positions outside the grid read as '#', both past the last column and before the first, so
    // callers can look at a neighbour without a range check.
    EXPECT_EQ(doc->char_at(3, 1), U'#');
    EXPECT_EQ(doc->char_at(-1, 0), U'#');
    EXPECT_EQ(doc->row_text(1), "#1#");
}

TEST(CustomMapRead, ReadsTheChallengeParts) {
    // `piso` leaves out `fogo` on purpose, to see its default of 2 below. The `atores` grid has
    // the size of the layout, with '.' for a cell without an actor.
    const std::string extra =
        "piso = { bombas = 3, botas = true }\n"
        "sorteio = [[\"bomba\", 5], [\"fogo\", 2]]\n"
        "itens_fixos = [{ item = \"chute\", em = [1, 1] }]\n"
        "musica = \"mina\"\n"
        "atores = '''\n.r.\n...\nRr.\n'''\n";
    // The table header takes every key after it, so the legend has to come last. `r` and `R` are
    // different letters, and the two-letter key `rr` matches no cell and is accepted without
    // giving an actor.
    const std::string legend =
        "\n[legenda]\nr = { tipo = \"rato\" }\nR = { tipo = \"rato\", a_partir_de = 3, "
        "so_dificil = true }\nrr = { tipo = \"morcego\" }\n";
    const auto doc = read_custom_map(challenge_text(extra) + legend);
    ASSERT_TRUE(doc) << doc.error().message;
    ASSERT_TRUE(doc->desafio);
    const DesafioPart& p = *doc->desafio;
    // The objective is one of several types, so the expected value is wrapped in DocObjective to
    // compare both the type held and its contents.
    EXPECT_EQ(p.objetivo, DocObjective{DocCacada{}});
    EXPECT_EQ(p.tempo, 120);
    EXPECT_EQ(p.alvo, 90);
    EXPECT_EQ(p.semente, 7u);
    EXPECT_EQ(p.piso.bombas, 3);
    EXPECT_EQ(p.piso.fogo, 2);
    EXPECT_TRUE(p.piso.botas);
    EXPECT_EQ(p.sorteio, (std::vector<DrawWeight>{{"bomba", 5}, {"fogo", 2}}));
    EXPECT_EQ(p.itens_fixos, (std::vector<DocFixedItem>{{"chute", {1, 1}}}));
    EXPECT_EQ(p.musica, "mina");
    // Row-major; a missing `a_partir_de` reads as 1; the same letter twice gives two actors.
    EXPECT_EQ(p.atores,
              (std::vector<DocActor>{
                  {"rato", 1, 0, false, 1}, {"rato", 0, 2, true, 3}, {"rato", 1, 2, false, 1}}));
}

TEST(CustomMapRead, ObjectivesTakeTheirOwnValues) {
    struct Case {
        const char* name;
        const char* table;
        DocObjective expected;
    };
    // The expected values are in the order of the struct fields, not of the keys: a wave lists its
    // enemies before its `em`, and {10, 40, 1} is `atraso`, `passos_por_coluna` and the side,
    // where "direita" gives 1. A wave may have no enemies, and a value that belongs to another
    // objective is ignored, not refused.
    const Case cases[] = {
        {"cacada ignores meta", "tipo = \"cacada\", meta = 4", DocCacada{}},
        {"chaves", "tipo = \"chaves\"", DocChaves{}},
        {"interruptores", "tipo = \"interruptores\", voltam = [[1, 2], [3, 4]], segundos = 20",
         DocInterruptores{{{1, 2}, {3, 4}}, 20}},
        {"resgate", "tipo = \"resgate\"", DocResgate{}},
        {"sobreviver",
         "tipo = \"sobreviver\", ondas = [{ em = 9, inimigos = [[\"rato\", 3]] }, { em = 28, "
         "inimigos = [] }]",
         DocSobreviver{{DocWave{{{"rato", 3}}, 9}, DocWave{{}, 28}}}},
        {"demolicao", "tipo = \"demolicao\"", DocDemolicao{}},
        {"ouro", "tipo = \"ouro\", meta = 6", DocOuro{6}},
        {"fuga", "tipo = \"fuga\", lado = \"direita\", atraso = 10, passos_por_coluna = 40",
         DocFuga{10, 40, 1}},
    };
    for (const Case& c : cases) {
        const auto doc = read_custom_map(challenge_text("", c.table));
        ASSERT_TRUE(doc) << c.name << ": " << doc.error().message;
        EXPECT_EQ(doc->desafio->objetivo, c.expected) << c.name;
    }
}

TEST(CustomMapRead, LayoutRowsIgnoreLineEndsAndBlankLines) {
    // The document every variant has to equal in full, theme included: writing "galeria" out must
    // give the same 255 as leaving `tema` away.
    const CustomMapDoc plain = *read_custom_map(arena_text());
    struct Case {
        const char* name;
        std::string text;
    };
    // All CRs before a line end have to go, not just one: a CR left on "###" would count as a
    // fourth column and the text would be refused for its row length.
    const Case cases[] = {
        {"CR LF line ends",
         "versao = 1\r\ntipo = \"arena\"\r\ncaixotes = 50\r\nlayout = '''\r\n###\r\n#1#\r\n###\r\n"
         "'''\r\n"},
        {"several CRs (escaped: TOML keeps no bare CR)",
         "versao = 1\ntipo = \"arena\"\ncaixotes = 50\nlayout = "
         "\"###\\r\\r\\n#1#\\r\\r\\r\\n###\\n\"\n"},
        {"blank and white-space lines anywhere", arena_text("\n  \n###\n\t\n#1#\n\n###\n \n")},
        {"basic string, no final LF",
         "versao = 1\ntipo = \"arena\"\ncaixotes = 50\nlayout = \"###\\n#1#\\n###\"\n"},
        {"theme galeria written out", arena_text(ROWS_3X3, "tema = \"galeria\"\n")},
    };
    for (const Case& c : cases) {
        const auto doc = read_custom_map(c.text);
        ASSERT_TRUE(doc) << c.name << ": " << doc.error().message;
        EXPECT_EQ(*doc, plain) << c.name;
    }
}

TEST(CustomMapRead, SplitsRows) {
    // The third line is a space and a no-break space, so blank means Unicode white space and not
    // just ASCII. The last row counts although no LF follows it.
    EXPECT_EQ(split_layout_rows("ab\r\r\n\n \u00a0\ncd\nef"),
              (std::vector<std::vector<char32_t>>{chars(U"ab"), chars(U"cd"), chars(U"ef")}));
    // A row with anything else in it keeps its spaces, so " a " is three cells. Trimming here
    // would hide the stray spaces that the reader reports as a wrong row length or an unknown
    // character.
    EXPECT_EQ(split_layout_rows(" a \n"), (std::vector<std::vector<char32_t>>{chars(U" a ")}));
    // No rows at all is a valid result here; it is the reader that turns it into "layout vazio".
    EXPECT_TRUE(split_layout_rows("\n\r\n\t").empty());
    // Only joins the rows and doesn't compare their lengths: 2 and 1 cells give 3. The caller has
    // to check that the rows are equally long before it treats the result as a grid.
    EXPECT_EQ(fill_layout_from_rows({chars(U"ab"), chars(U"c")}), chars(U"abc"));
}

TEST(CustomMapRead, ReadsAOneCellLayoutAndEveryTheme) {
    // Reading sets no minimum size; a single wall is a complete layout.
    const auto one = read_custom_map(arena_text("#\n"));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->width, 1);
    EXPECT_EQ(one->height, 1);
    const auto termal = read_custom_map(arena_text(ROWS_3X3, "tema = \"termal\"\n"));
    ASSERT_TRUE(termal);
    EXPECT_EQ(termal->tema, 6);
    EXPECT_EQ(theme_by_name("coracao"), 8);
    // Names are matched with their case, and a miss gives THEME_UNKNOWN, which the reader reports
    // as TemaDesconhecido.
    EXPECT_EQ(theme_by_name("Galeria"), THEME_UNKNOWN);
}

TEST(CustomMapRead, SizeCapCountsBytes) {
    const std::string base = arena_text();
    // The '#' opens a TOML comment, so the padding after it changes the size of the text and
    // nothing in the document.
    std::string exact = base + "#";
    exact.append(CUSTOM_MAP_TEXT_MAX_BYTES - exact.size(), 'x');
    ASSERT_EQ(exact.size(), 32768u);
    // The cap is inclusive: 32768 bytes are read, and one more is refused with the real size in
    // the message.
    EXPECT_TRUE(read_custom_map(exact));
    const auto over = read_custom_map(exact + "x");
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error(), MapIssue::error(MapIssueKind::CorpoGrande, "32769 bytes"));
    // Bytes, not characters: 'ç' is two bytes.
    std::string wide = base + "#";
    while (wide.size() <= CUSTOM_MAP_TEXT_MAX_BYTES) wide += "ç";
    const auto too_wide = read_custom_map(wide);
    ASSERT_FALSE(too_wide);
    EXPECT_EQ(too_wide.error().message, std::to_string(wide.size()) + " bytes");
}

// One row per reading problem. `exact` rows compare the whole message; the others, whose
// message is the TOML reader's description, look for its cause.
TEST(CustomMapRead, FailureTable) {
    // `exact` is true unless a row says otherwise, so rows that end after the message compare all
    // of it.
    struct Case {
        const char* name;
        std::string text;
        MapIssueKind kind;
        std::string message;
        bool exact = true;
    };
    using enum MapIssueKind;
    // Many rows also fix the order of the checks. `versao` comes before the other keys, so a text
    // of version 2 is reported as such and not for a key this version doesn't know. A challenge
    // that lacks several values names the first of `objetivo`, `tempo`, `alvo` and `semente`. Rows
    // and columns count from 0: in "###", "##", "###" the short one is row 1. With a blank in each
    // row, the first in reading order is named, (1, 0). Challenge keys in other kinds are refused
    // for being there, even when empty.
    const Case cases[] = {
        {"syntax error", "versao = = 1\n", ArquivoInvalido, "TOML parse error at line 1", false},
        {"no versao, unknown keys too", "tipo = \"arena\"\ncor = 1\n", ArquivoInvalido,
         "falta `versao`"},
        {"versao of the wrong type", "versao = \"1\"\n", ArquivoInvalido, "expected u32", false},
        {"versao out of range", "versao = -1\n", ArquivoInvalido, "invalid value", false},
        {"other version, unknown keys too", "versao = 2\ncor = 1\n", VersaoDesconhecida,
         "versão 2"},
        {"missing tipo", "versao = 1\ncaixotes = 1\nlayout = \"#\"\n", ArquivoInvalido,
         "missing field `tipo`", false},
        {"missing caixotes", "versao = 1\ntipo = \"arena\"\nlayout = \"#\"\n", ArquivoInvalido,
         "missing field `caixotes`", false},
        {"missing layout", "versao = 1\ntipo = \"arena\"\ncaixotes = 1\n", ArquivoInvalido,
         "missing field `layout`", false},
        {"unknown key", arena_text(ROWS_3X3, "cor = 1\n"), ArquivoInvalido,
         "unknown field `cor`, expected one of `versao`, `tipo`, `tema`, `caixotes`, `layout`, "
         "`objetivo`, `tempo`, `alvo`, `semente`, `piso`, `sorteio`, `itens_fixos`, `musica`, "
         "`atores`, `legenda`",
         false},
        {"wrong type", "versao = 1\ntipo = \"arena\"\ncaixotes = \"x\"\nlayout = \"#\"\n",
         ArquivoInvalido, "invalid type: string \"x\", expected u32", false},
        {"out of range", "versao = 1\ntipo = \"arena\"\ncaixotes = -1\nlayout = \"#\"\n",
         ArquivoInvalido, "invalid value: integer `-1`, expected u32", false},
        {"fault inside piso", challenge_text("piso = { bomba = 1 }\n"), ArquivoInvalido,
         "unknown field `bomba`", false},
        {"fault inside legenda", challenge_text() + "[legenda]\nr = { a_partir_de = 2 }\n",
         ArquivoInvalido, "missing field `tipo`", false},
        {"fault inside sorteio", challenge_text("sorteio = [[\"bomba\", 300]]\n"), ArquivoInvalido,
         "expected u8", false},
        {"fault inside itens_fixos", challenge_text("itens_fixos = [{ item = \"fogo\" }]\n"),
         ArquivoInvalido, "missing field `em`", false},
        {"fault inside objetivo", challenge_text("", "tipo = \"ouro\", meta = 256"),
         ArquivoInvalido, "expected u8", false},
        {"unknown tipo, case-sensitive",
         "versao = 1\ntipo = \"Arena\"\ncaixotes = 1\nlayout = \"#\"\n", TipoDesconhecido,
         "tipo \"Arena\""},
        {"unknown tipo, escaped", "versao = 1\ntipo = \"a\\\"b\"\ncaixotes = 1\nlayout = \"#\"\n",
         TipoDesconhecido, "tipo \"a\\\"b\""},
        {"unknown tema", arena_text(ROWS_3X3, "tema = \"Galeria\"\n"), TemaDesconhecido,
         "tema \"Galeria\""},
        {"empty layout", arena_text("\n \n"), ArquivoInvalido, "layout vazio"},
        {"row of another length", arena_text("###\n##\n###\n"), ArquivoInvalido,
         "layout: fileira 1 tem 2 colunas, esperava 3"},
        {"trailing space widens a row", arena_text("###\n#1# \n###\n"), ArquivoInvalido,
         "layout: fileira 1 tem 4 colunas, esperava 3"},
        {"character outside the legend", arena_text("###\n#'#\n###\n"), CaractereDesconhecido,
         "layout: caractere '\\'' em (1, 1) não existe"},
        {"blank inside every row", arena_text("# #\n# #\n# #\n"), CaractereDesconhecido,
         "layout: caractere ' ' em (1, 0) não existe"},
        {"control character",
         "versao = 1\ntipo = \"arena\"\ncaixotes = 1\nlayout = \"#\\u0007#\"\n",
         CaractereDesconhecido, "layout: caractere '\\u{7}' em (1, 0) não existe"},
        {"arena with an empty musica", arena_text(ROWS_3X3, "musica = \"\"\n"), ArquivoInvalido,
         "o tipo \"arena\" não tem os campos do Desafio"},
        {"br with a legend", "versao = 1\ntipo = \"br\"\ncaixotes = 1\nlayout = \"#\"\n[legenda]\n",
         ArquivoInvalido, "o tipo \"br\" não tem os campos do Desafio"},
        {"challenge without objetivo",
         "versao = 1\ntipo = \"desafio\"\ncaixotes = 1\nlayout = \"#\"\ntempo = 1\nalvo = "
         "1\nsemente = 1\n",
         ArquivoInvalido, "falta `objetivo`"},
        {"unknown objective", challenge_text("", "tipo = \"Cacada\""), ArquivoInvalido,
         "objetivo desconhecido: Cacada"},
        {"fuga without lado", challenge_text("", "tipo = \"fuga\""), ArquivoInvalido,
         "fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio None"},
        {"fuga with another lado", challenge_text("", "tipo = \"fuga\", lado = \"cima\""),
         ArquivoInvalido,
         "fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio Some(\"cima\")"},
        {"challenge without tempo",
         "versao = 1\ntipo = \"desafio\"\ncaixotes = 1\nlayout = \"#\"\nobjetivo = { tipo = "
         "\"cacada\" }\nalvo = 1\n",
         ArquivoInvalido, "falta `tempo`"},
        {"challenge without alvo",
         "versao = 1\ntipo = \"desafio\"\ncaixotes = 1\nlayout = \"#\"\nobjetivo = { tipo = "
         "\"cacada\" }\ntempo = 1\n",
         ArquivoInvalido, "falta `alvo`"},
        {"challenge without semente",
         "versao = 1\ntipo = \"desafio\"\ncaixotes = 1\nlayout = \"#\"\nobjetivo = { tipo = "
         "\"cacada\" }\ntempo = 1\nalvo = 1\n",
         ArquivoInvalido, "falta `semente`"},
        {"actor rows short of the height", challenge_text("atores = \"...\\n...\"\n"),
         ArquivoInvalido, "atores: 2 fileiras, esperava 3"},
        {"actor row of another length", challenge_text("atores = \"...\\n..\\n...\"\n"),
         ArquivoInvalido, "atores: fileira 1 tem 2 colunas, esperava 3"},
        {"actor letter without legend", challenge_text("atores = \"...\\n.r.\\n...\"\n"),
         ArquivoInvalido, "atores: letra 'r' em (1, 1) não está na legenda"},
        {"only a longer legend key",
         challenge_text("atores = \"...\\n.r.\\n...\"\n") + "[legenda]\nrr = { tipo = \"x\" }\n",
         ArquivoInvalido, "atores: letra 'r' em (1, 1) não está na legenda"},
    };
    for (const Case& c : cases) {
        const auto doc = read_custom_map(c.text);
        // Stops the test at a text that was read, since error() may only be called on a failed
        // result.
        ASSERT_FALSE(doc) << c.name;
        const MapIssue& issue = doc.error();
        // The message goes along because the kind alone, often ArquivoInvalido, wouldn't tell
        // which check spoke.
        EXPECT_EQ(issue.kind, c.kind) << c.name << ": " << issue.message;
        if (c.exact) {
            EXPECT_EQ(issue.message, c.message) << c.name;
        } else {
            // The rest of such a message, like the position or the quoted source line, belongs to
            // the TOML reader and may change without failing this test.
            EXPECT_THAT(issue.message, HasSubstr(c.message)) << c.name;
        }
        // The coordinates of a bad character are in the message only; the cell field stays empty
        // for each problem found while reading.
        EXPECT_FALSE(issue.cell) << c.name;
        // None of these may be a mere warning, because no document comes back with them.
        EXPECT_FALSE(issue.warning) << c.name;
    }
}

TEST(CustomMapRead, RecordKeysHaveTheirNumbers) {
    // The numbers follow the key order listed in the "unknown field" message above, from `versao`
    // at 0 to `legenda` at 14. Adding a key or moving one shifts the numbers after it.
    EXPECT_EQ(custom_file_field("versao"), 0);
    EXPECT_EQ(custom_file_field("legenda"), 14);
    // An unknown key gives an empty result and not a number, so it can't be mistaken for `versao`,
    // whose number is 0.
    EXPECT_FALSE(custom_file_field("cor"));
}

}  // namespace
}  // namespace dunavrel_core
