// The canonical map text: golden texts, left-out defaults, the legend keys, and the read-write
// fixed point.
#include <gtest/gtest.h>

#include <string>

#include "core/src/maps/builtin_texts.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"

namespace dunavrel_core {
namespace {

// Compares the exact TOML text from write_custom_map with expected strings, and passes some of it
// back through read_custom_map to see whether the same document returns. Documents come from this
// helper, from new_blank_custom_map or from parsed text, and a test may change fields before
// writing. The helper appends the rows one after another, taking the height from their count and
// the width from the first row. It therefore needs at least one row, and rows of equal length, or
// the cells would not match width times height.
CustomMapDoc doc_of(CustomMapKind kind, std::initializer_list<std::u32string_view> rows) {
    CustomMapDoc doc = new_blank_custom_map(kind, 0, 0);
    doc.height = static_cast<int32_t>(rows.size());
    doc.width = static_cast<int32_t>(rows.begin()->size());
    for (const auto row : rows) doc.cells.insert(doc.cells.end(), row.begin(), row.end());
    return doc;
}

// The text before the layout of a default challenge: objective line to `caixotes`.
const char* const CHALLENGE_HEAD =
    "versao = 1\n"
    "tipo = \"desafio\"\n"
    "tema = \"galeria\"\n"
    "objetivo = { tipo = \"cacada\" }\n"
    "tempo = 120\n"
    "alvo = 90\n"
    "semente = 1\n"
    "caixotes = 75\n";

// An arena writes no objective, time, target or seed: caixotes follows tema directly. The 1 in the
// grid is copied as it stands.
TEST(CustomMapWrite, ArenaGolden) {
    CustomMapDoc doc = doc_of(CustomMapKind::Arena, {U"###", U"#1#", U"###"});
    doc.caixotes = 50;
    EXPECT_EQ(write_custom_map(doc),
              "versao = 1\n"
              "tipo = \"arena\"\n"
              "tema = \"galeria\"\n"
              "caixotes = 50\n"
              "layout = '''\n"
              "###\n"
              "#1#\n"
              "###\n"
              "'''\n");
}

// The eight head lines stay even at their default values, while piso, sorteio, itens_fixos,
// musica, atores and the legend disappear when nothing was set in them.
TEST(CustomMapWrite, DefaultChallengeWritesOnlyItsRequiredKeys) {
    const CustomMapDoc doc = doc_of(CustomMapKind::Desafio, {U"...", U"..."});
    EXPECT_EQ(write_custom_map(doc), std::string(CHALLENGE_HEAD) + "layout = '''\n...\n...\n'''\n");
}

TEST(CustomMapWrite, ChallengeGolden) {
    CustomMapDoc doc = doc_of(CustomMapKind::Desafio, {U"#.#", U"._."});
    doc.tema = 6;
    DesafioPart& p = *doc.desafio;
    p.objetivo = DocFuga{10, 40, 1};
    p.piso.bombas = 3;
    p.piso.botas = true;
    // The fogo entry with 0 is written too, and so is the position [-2, 30] below, outside the 3
    // by 2 grid: values are neither dropped nor clamped.
    p.sorteio = {{"bomba", 5}, {"fogo", 0}};
    p.itens_fixos = {{"chute", {1, 1}}, {"vida", {-2, 30}}};
    p.musica = "mina";
    // A letter stands for a combination of type, so_dificil and a_partir_de, not for one actor.
    // Letters follow sorted order, so morcego takes A although rato is listed first, and rato with
    // 1, 2 and 3 takes B, C and D. The actors at (1, 0) and (2, 0) share B, giving .BB in the top
    // row.
    p.atores = {{"rato", 1, 0, false, 1},
                {"rato", 0, 1, false, 3},
                {"morcego", 2, 1, true, 1},
                {"rato", 2, 0, false, 1},
                {"rato", 9, 9, false, 2}};  // outside: a key and a line, no cell
    EXPECT_EQ(write_custom_map(doc),
              "versao = 1\n"
              "tipo = \"desafio\"\n"
              "tema = \"termal\"\n"
              "objetivo = { tipo = \"fuga\", lado = \"direita\", atraso = 10, passos_por_coluna = "
              "40 }\n"
              "tempo = 120\n"
              "alvo = 90\n"
              "semente = 1\n"
              "caixotes = 75\n"
              "piso = { bombas = 3, botas = true }\n"
              "sorteio = [[\"bomba\", 5], [\"fogo\", 0]]\n"
              "itens_fixos = [{ item = \"chute\", em = [1, 1] }, { item = \"vida\", em = [-2, 30] "
              "}]\n"
              "musica = \"mina\"\n"
              "layout = '''\n"
              "#.#\n"
              "._.\n"
              "'''\n"
              "atores = '''\n"
              ".BB\n"
              "D.A\n"
              "'''\n"
              "\n"
              "[legenda]\n"
              "A = { tipo = \"morcego\", so_dificil = true }\n"
              "B = { tipo = \"rato\" }\n"
              "C = { tipo = \"rato\", a_partir_de = 2 }\n"
              "D = { tipo = \"rato\", a_partir_de = 3 }\n");
}

TEST(CustomMapWrite, ObjectiveLines) {
    struct Case {
        const char* name;
        DocObjective objective;
        const char* line;
    };
    // Zero or empty is not left out everywhere. The interruptores line drops an empty voltam and a
    // zero segundos, but sobreviver keeps ondas = [], ouro keeps meta = 0 and fuga keeps its three
    // values at 0.
    const Case cases[] = {
        {"chaves", DocChaves{}, "objetivo = { tipo = \"chaves\" }\n"},
        {"interruptores without returns", DocInterruptores{{}, 0},
         "objetivo = { tipo = \"interruptores\" }\n"},
        {"interruptores", DocInterruptores{{{6, 2}, {8, 10}}, 20},
         "objetivo = { tipo = \"interruptores\", voltam = [[6, 2], [8, 10]], segundos = 20 }\n"},
        {"interruptores, seconds only", DocInterruptores{{}, 5},
         "objetivo = { tipo = \"interruptores\", segundos = 5 }\n"},
        {"resgate", DocResgate{}, "objetivo = { tipo = \"resgate\" }\n"},
        {"sobreviver without waves", DocSobreviver{},
         "objetivo = { tipo = \"sobreviver\", ondas = [] }\n"},
        {"sobreviver",
         DocSobreviver{{DocWave{{{"rato", 3}}, 9}, DocWave{{{"nuvem", 2}, {"rato", 0}}, 28}}},
         "objetivo = { tipo = \"sobreviver\", ondas = [{ em = 9, inimigos = [[\"rato\", 3]] }, "
         "{ em = 28, inimigos = [[\"nuvem\", 2], [\"rato\", 0]] }] }\n"},
        {"demolicao", DocDemolicao{}, "objetivo = { tipo = \"demolicao\" }\n"},
        {"ouro with no goal", DocOuro{0}, "objetivo = { tipo = \"ouro\", meta = 0 }\n"},
        {"fuga left", DocFuga{0, 0, 0},
         "objetivo = { tipo = \"fuga\", lado = \"esquerda\", atraso = 0, passos_por_coluna = 0 "
         "}\n"},
    };
    for (const Case& c : cases) {
        CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 3, 3);
        doc.desafio->objetivo = c.objective;
        const std::string text = write_custom_map(doc);
        // Searching with the neighbouring tema and tempo lines attached also pins the position of
        // the objective and rules out extra lines around it.
        EXPECT_NE(text.find(std::string("tema = \"galeria\"\n") + c.line + "tempo = 120\n"),
                  std::string::npos)
            << c.name << "\n"
            << text;
        // Every omitted value reads back as what it was.
        const auto back = read_custom_map(text);
        // Must be an ASSERT, since the next line dereferences back.
        ASSERT_TRUE(back) << c.name << ": " << back.error().message;
        EXPECT_EQ(back->desafio->objetivo, c.objective) << c.name;
    }
}

TEST(CustomMapWrite, FloorEntriesOnlyOffTheirDefaults) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 3, 3);
    file::FloorFile& f = doc.desafio->piso;
    // Omission depends on the default, not on zero: bombas = 0 is written, while the second value,
    // 2, leaves no entry.
    f = {0, 2, 4, true, true, true, true, true, true, true, true, true};
    EXPECT_NE(write_custom_map(doc).find(
                  "piso = { bombas = 0, velocidade = 4, chute = true, luva = true, detonador = "
                  "true, broca = true, polvora = true, picareta = true, capacete = true, "
                  "canario = true, botas = true }\n"),
              std::string::npos);
}

TEST(CustomMapWrite, EscapesTexts) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 3, 3);
    doc.desafio->musica = "a\"b\\c\td\ne\rf\x07g\x7f\u0085\u00a0é\xff";
    EXPECT_NE(write_custom_map(doc).find(
                  "musica = \"a\\\"b\\\\c\\td\\ne\\rf\\u0007g\\u007F\\u0085\u00a0é\uFFFD\"\n"),
              std::string::npos)
        << write_custom_map(doc);
}

// A count of 0 gets the same legend entry as 1, with no a_partir_de, so the number changes to 1 on
// the way back and this document does not survive a round trip unchanged.
TEST(CustomMapWrite, LowPlayerCountsWriteNoEntryAndReadBackAsOne) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 3, 3);
    doc.desafio->atores = {{"rato", 0, 0, false, 0}, {"morcego", 1, 0, false, 1}};
    const std::string text = write_custom_map(doc);
    EXPECT_NE(text.find("BA.\n...\n...\n'''\n\n[legenda]\nA = { tipo = \"morcego\" }\nB = { tipo "
                        "= \"rato\" }\n"),
              std::string::npos)
        << text;
    const auto back = read_custom_map(text);
    ASSERT_TRUE(back);
    // The actors return in grid order, rato at x = 0 before morcego at x = 1, although morcego
    // holds the letter A.
    EXPECT_EQ(back->desafio->atores,
              (std::vector<DocActor>{{"rato", 0, 0, false, 1}, {"morcego", 1, 0, false, 1}}));
}

// Letters, small letters and digits give 26 + 26 + 10 = 62 keys. The 63 names run from e100 to
// e162, so e161 takes the last key, 9, and e162 gets the question mark. Starting at 100 keeps the
// names equally long, so text order matches number order.
TEST(CustomMapWrite, KindsPastTheAlphabetGetAQuestionMark) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 3, 3);
    for (int i = 0; i < 63; ++i)
        doc.desafio->atores.push_back({std::string("e") + std::to_string(100 + i), 1, 1, false, 1});
    const std::string text = write_custom_map(doc);
    EXPECT_NE(text.find("9 = { tipo = \"e161\" }\n? = { tipo = \"e162\" }\n"), std::string::npos);
}

TEST(CustomMapWrite, BuiltinArenasReachAFixedPoint) {
    for (const BuiltinArenaText& arena : BUILTIN_ARENA_TEXTS) {
        // The comment, the missing tema and caixotes standing before tipo make this input differ
        // from the canonical form, so the comparison below is between the first and second
        // writing, not with the input.
        const std::string original = "versao = 1\n# " + std::string(arena.name) +
                                     "\ncaixotes = 70\ntipo = \"arena\"\nlayout = '''\n" +
                                     std::string(arena.text) + "'''\n";
        const auto first = read_custom_map(original);
        ASSERT_TRUE(first) << arena.name << ": " << first.error().message;
        const std::string canonical = write_custom_map(*first);
        const auto second = read_custom_map(canonical);
        ASSERT_TRUE(second) << arena.name << ": " << second.error().message;
        EXPECT_EQ(*second, *first) << arena.name;
        EXPECT_EQ(write_custom_map(*second), canonical) << arena.name;
    }
}

TEST(CustomMapWrite, ChallengeReachesAFixedPoint) {
    // Holds values that are easy to lose: the largest signed 64-bit seed, a quote inside an enemy
    // name and a control character in musica. The legend keys q and z become A and B when written,
    // so the documents can only be equal if actors are compared by what their key means.
    const std::string text =
        "versao = 1\ntipo = \"desafio\"\ntema = \"ramal\"\ncaixotes = 10\n"
        "objetivo = { tipo = \"sobreviver\", ondas = [{ em = 3, inimigos = [[\"r\\\"x\", 1]] }] }\n"
        "tempo = 60\nalvo = 30\nsemente = 9223372036854775807\n"
        "piso = { fogo = 5, canario = true }\nsorteio = [[\"bomba\", 1]]\n"
        "itens_fixos = [{ item = \"fogo\", em = [1, 1] }]\nmusica = \"m\\u0001\"\n"
        "layout = '''\n#####\n#1.X#\n#####\n'''\n"
        "atores = '''\n.....\n.z.q.\n.....\n'''\n"
        "[legenda]\nq = { tipo = \"morcego\", a_partir_de = 2 }\nz = { tipo = \"rato\", "
        "so_dificil = true }\n";
    const auto first = read_custom_map(text);
    ASSERT_TRUE(first) << first.error().message;
    const std::string canonical = write_custom_map(*first);
    const auto second = read_custom_map(canonical);
    ASSERT_TRUE(second) << second.error().message << "\n" << canonical;
    EXPECT_EQ(*second, *first);
    EXPECT_EQ(write_custom_map(*second), canonical);
}

}  // namespace
}  // namespace dunavrel_core
