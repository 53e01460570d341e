// Building level files: the fields of a built level, each fault's message in build order, and
// the item and theme names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/tests/support/level_fixture.hpp"

namespace dunavrel_core {
namespace {

using testing::fixture_enemies;
using testing::level_text;

// Builds levels from TOML text and compares the finished record, or the one message that comes
// back when a step fails. build_error folds both outcomes into a string, so a faulty text that
// builds after all shows as "(built)" next to the message expected. level_text puts a case's extra
// lines into a sound level, and actor_layer makes a map layer whose size and letter can be wrong
// on purpose. A text with two faults shows which step comes first, since only the first failure is
// reported.
std::string build_error(const std::string& text) {
    auto level = build_level(text, fixture_enemies());
    return level ? std::string("(built)") : level.error();
}

// An actor layer of `rows` lines of `width` dots, with `letter` at (4, 2).
std::string actor_layer(int rows, int width, char letter = '.') {
    // TOML drops the line break right after the opening quotes, so the first line of dots is row
    // 0.
    std::string layer = "atores = '''\n";
    for (int y = 0; y < rows; ++y) {
        std::string row(static_cast<size_t>(width), '.');
        // Needs a width of at least 5, and with two rows or fewer the letter is never placed.
        if (y == 2) row[4] = letter;
        layer += row + "\n";
    }
    return layer + "'''\n";
}

TEST(BuildLevel, FillsTheRecord) {
    const std::string text = testing::wide_level_text();
    auto level = build_level(text, fixture_enemies());
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->id, "teste-1");
    EXPECT_EQ(level->nome.en, "Test");
    EXPECT_EQ(level->layout.width, 21);
    EXPECT_EQ(level->base_arena, 1);
    EXPECT_EQ(level->truques, std::vector<ArenaIndex>{ArenaIndex::Paiol});
    EXPECT_EQ(level->tema, 255);
    EXPECT_EQ(level->objective.index(), 0u);
    EXPECT_EQ(level->tempo, 120);
    EXPECT_EQ(level->alvo, 60);
    EXPECT_EQ(level->semente, 11u);
    EXPECT_EQ(level->caixotes, 40u);
    EXPECT_EQ(level->musica, "paiol");
    EXPECT_EQ(level->amostra, (CellXY{5, 5}));
    // Names have become kind numbers: 15 is `vida` and 4 is `chute`, as ItemAndThemeNames lists
    // them.
    EXPECT_EQ(level->itens_fixos, (std::vector<FixedItem>{{15, {9, 9}}, {4, {11, 9}}}));
    EXPECT_EQ(level->sorteio, (std::vector<ItemDraw>{{0, 2}, {1, 2}, {3, 1}}));
    EXPECT_EQ(level->piso.bombas, 2);
    EXPECT_EQ(level->piso.fogo, 3);
    ASSERT_TRUE(level->start_kit);
    EXPECT_EQ(level->start_kit->bombs, 2);
    EXPECT_FALSE(level->boss);
    EXPECT_TRUE(level->variants.empty());
    // Row by row, each row from the left; `a_partir_de` 0 is 1.
    const std::vector<Actor> actors = {{{10, 1}, 0, 1, 0}, {{3, 3}, 1, 2, 0},  {{17, 3}, 1, 2, 0},
                                       {{9, 5}, 0, 1, 0},  {{11, 5}, 0, 1, 0}, {{3, 9}, 1, 2, 0},
                                       {{17, 9}, 1, 2, 0}};
    // After the cell come the enemy kind, the `a_partir_de` value and the `so_dificil` flag. The
    // vectors are compared in order, so reading the map in another order fails here even with the
    // same actors.
    EXPECT_EQ(level->atores, actors);
    EXPECT_EQ(level->text_hash, fnv1a64(text));
    EXPECT_EQ(level->saida_alternativa, AltExitPlacement::Caixote);
}

TEST(BuildLevel, FaultsInBuildOrder) {
    struct Case {
        const char* name;
        std::string extra;
        // Compared whole, accents and quotes included, so a change of wording in the builder has
        // to be made here too.
        std::string message;
    };
    const std::string bad_layout = "###\n";
    // Positions in the messages are column then row, counted from 0. On a map 15 wide the columns
    // run from 0 to 14, so the item at (15, 3) is the first cell past the right edge. The layer 16
    // wide is wrong in every row, and the message names row 0, the first one checked.
    const std::vector<Case> cases = {
        {"fuga without lado", "objetivo = { tipo = 'fuga' }",
         "fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio None"},
        {"fuga up", "objetivo = { tipo = 'fuga', lado = 'cima' }",
         "fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio Some(\"cima\")"},
        {"capital objective", "objetivo = { tipo = 'Cacada' }", "objetivo desconhecido: Cacada"},
        {"wave enemy",
         "objetivo = { tipo = 'sobreviver', ondas = [{ em = 5, inimigos = [['lobo', 2]] }] }",
         "inimigo desconhecido na onda: lobo"},
        {"base", "base = 'mina'", "mapa-base desconhecido: mina"},
        {"heart trick", "truques = ['paiol', 'coracao']", "truque desconhecido: coracao"},
        {"gallery theme", "tema = 'galeria'", "tema desconhecido: galeria"},
        {"12 actor rows", actor_layer(12, 15), "atores: 12 fileiras, esperava 13"},
        {"16 columns", actor_layer(13, 16), "atores: fileira 0 tem 16 colunas, esperava 15"},
        {"letter off the legend", actor_layer(13, 15, 'Z'),
         "atores: letra Z em (4, 2) não está na legenda"},
        {"legend enemy", actor_layer(13, 15, 'h') + "legenda = { h = { tipo = 'lobo' } }",
         "inimigo desconhecido: lobo"},
        {"fixed item name", "itens_fixos = [{ item = 'bomb', em = [1, 3] }]",
         "item desconhecido: bomb"},
        {"fixed item off the map", "itens_fixos = [{ item = 'vida', em = [15, 3] }]",
         "item vida em (15, 3) fora do mapa"},
        {"sample off the map", "amostra = [-1, 5]", "amostra (-1, 5) fora do mapa"},
        {"draw name", "sorteio = [['bomb', 2]]", "item desconhecido: bomb"},
        {"alt exit", "saida_alternativa = 'grade'", "saida_alternativa desconhecida: grade"},
        // The earlier step wins when two fail.
        {"objective before base", "base = 'mina'\nobjetivo = { tipo = 'x' }",
         "objetivo desconhecido: x"},
        {"actors before items", actor_layer(12, 15) + "sorteio = [['bomb', 2]]",
         "atores: 12 fileiras, esperava 13"},
    };
    for (const Case& c : cases) {
        std::string extra = c.extra;
        // `objetivo` is already given: a case that sets it replaces the line.
        std::string text = level_text(extra);
        if (extra.find("objetivo") != std::string::npos) {
            // TOML refuses a key given twice, so with both lines the case would stop at a parse
            // error and never reach its own fault. The 31 characters are the 30 of the line and
            // its line break; a change to that line in the fixture needs a new count here. If the
            // text is not found, erase throws.
            text.erase(text.find("objetivo = { tipo = 'cacada' }\n"), 31);
        }
        EXPECT_EQ(build_error(text), c.message) << c.name;
    }
    // Only the start is compared, since the rest of the message describes the fault inside the
    // layout.
    EXPECT_EQ(build_error(level_text("", bad_layout)).substr(0, 8), "layout: ");
    std::string no_objective = level_text();
    no_objective.erase(no_objective.find("objetivo = { tipo = 'cacada' }\n"), 31);
    EXPECT_NE(build_error(no_objective).find("missing field `objetivo`"), std::string::npos);
    // A key with no value is not valid TOML, so this fails before any field is looked at.
    EXPECT_EQ(build_error("tempo = ").substr(0, 4), "TOML");
}

TEST(BuildLevel, NamesAndLayers) {
    // The enemy `lobo` stands under `q`, a letter that the layer does not use. The same name under
    // the used letter `h` is a fault in the table above.
    auto level = build_level(level_text("truques = ['paiol', 'britagem']\ntema = 'coracao'\n"
                                        "base = 'galeria'\nsaida_alternativa = 'porta'\n" +
                                        actor_layer(13, 15, 'h') + "\n" +
                                        "legenda = { h = { tipo = 'rato', so_dificil = true }, "
                                        "q = { tipo = 'lobo' } }"),
                             fixture_enemies());
    ASSERT_TRUE(level) << level.error();
    EXPECT_EQ(level->truques, (std::vector<ArenaIndex>{ArenaIndex::Paiol, ArenaIndex::Britagem}));
    // `coracao` is accepted as a theme, though the fault table shows it refused as a trick.
    EXPECT_EQ(level->tema, 8);
    // As a base map `galeria` is arena 0, while as a theme it is refused.
    EXPECT_EQ(level->base_arena, 0);
    EXPECT_EQ(level->saida_alternativa, AltExitPlacement::Porta);
    // The unused legend entry naming no enemy is not looked at.
    EXPECT_EQ(level->atores, (std::vector<Actor>{{{4, 2}, 0, 1, 1}}));

    // `galeria` is a trick name; blank lines of the actor layer are skipped.
    std::string layer = actor_layer(13, 15);
    // Goes in right behind the opening line, before row 0. One added line holds spaces and the
    // other is empty; neither may count as a row, or the layer would have 15 instead of 13.
    layer.insert(layer.find('\n') + 1, "   \n\n");
    auto blank = build_level(level_text("truques = ['galeria']\n" + layer), fixture_enemies());
    ASSERT_TRUE(blank) << blank.error();
    // The entry stays in the list as NO_TRICK and is not dropped.
    EXPECT_EQ(blank->truques, std::vector<ArenaIndex>{NO_TRICK});
    EXPECT_TRUE(blank->atores.empty());
}

TEST(BuildLevel, HashFollowsTheText) {
    const std::string text = level_text();
    auto a = build_level(text, fixture_enemies());
    auto b = build_level(text, fixture_enemies());
    // Both results are dereferenced next, which is undefined for a failed build, so the test has
    // to stop here.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
    std::string changed = text;
    // The parsed values stay the same, so a different hash shows that it covers the raw text and
    // not just the fields.
    changed[changed.find("tests")] = 'T';  // a comment
    auto c = build_level(changed, fixture_enemies());
    ASSERT_TRUE(c);
    EXPECT_NE(c->text_hash, a->text_hash);
    // Fixed values pin the hash function itself. Comparing hashes made by the same build would not
    // notice if its constants changed.
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
}

TEST(BuildLevel, ItemAndThemeNames) {
    // Names match byte for byte: a capital, a trailing space or an accent gives 255, as an unknown
    // name does. The numbers go from 8 to 10, so no name here gives 9.
    const std::vector<std::pair<std::string, uint8_t>> items = {
        {"bomba", 0},     {"fogo", 1},      {"fogo_total", 2}, {"velocidade", 3}, {"chute", 4},
        {"luva", 5},      {"detonador", 6}, {"broca", 7},      {"maldicao", 8},   {"picareta", 10},
        {"capacete", 11}, {"canario", 12},  {"botas", 13},     {"polvora", 14},   {"vida", 15},
        {"relogio", 16},  {"Bomba", 255},   {"bomba ", 255},   {"relógio", 255},  {"", 255}};
    for (const auto& [name, kind] : items) EXPECT_EQ(item_kind_by_name(name), kind) << name;

    // `galeria` gives None here, which fits the fault table, where it is refused as a theme.
    const std::vector<std::pair<std::string, TrickKind>> themes = {{"paiol", TrickKind::Paiol},
                                                                   {"alagada", TrickKind::Alagada},
                                                                   {"coracao", TrickKind::Coracao},
                                                                   {"galeria", TrickKind::None},
                                                                   {"Paiol", TrickKind::None}};
    for (const auto& [name, kind] : themes) EXPECT_EQ(trick_kind_by_name(name), kind) << name;
}

}  // namespace
}  // namespace dunavrel_core
