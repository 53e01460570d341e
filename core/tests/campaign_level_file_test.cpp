// Level files and their sub-records: what reads, the defaults, and each fault's message.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/campaign/files/level_file.hpp"
#include "core/src/campaign/files/level_records.hpp"
#include "core/src/data/toml_value.hpp"
#include "core/tests/support/key_text.hpp"

namespace dunavrel_core::file {
namespace {

using data::Document;
using data::Value;

// The eight required keys of a level file, in order, each with a value that reads.
const std::vector<std::pair<std::string, std::string>> REQUIRED = {
    {"id", "'1-1'"},
    {"nome", "{ pt = 'Boca', en = 'Mouth', es = 'Boca' }"},
    {"objetivo", "{ tipo = 'cacada' }"},
    {"tempo", "120"},
    {"alvo", "60"},
    {"semente", "11"},
    {"caixotes", "40"},
    {"layout", "'#'"},
};

// The required keys with `changes` applied: a key given a value is set (or added), a key given
// none is left out.
std::string level_text(const testing::KeyChanges& changes = {}) {
    // Starting from a text that reads, a case names just the keys it alters, so a fault can be put
    // down to that change.
    return testing::key_text(REQUIRED, changes);
}

// Text that is not TOML fails the test here and is printed. What comes back as an error is
// therefore a fault of the level reader, not of the parser. The document ends with this call, so
// the record returned must own what it keeps.
data::ReadResult<LevelFile> read_level(const std::string& text) {
    auto doc = Document::parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return read_level_file(doc->root());
}

// A text that reads without a fault gives "(read)", which matches no expected message, so an
// unexpected success shows up as an ordinary mismatch.
std::string level_error(const std::string& text) {
    auto level = read_level(text);
    return level ? std::string("(read)") : level.error().message;
}

// Reads the value of `v = <value>` with `reader`.
template <class F>
auto read_v(const std::string& value, F reader) {
    // A sub-record has no file of its own, so the value is wrapped in a one-key document. The
    // reader gets the value itself and knows nothing of `v`.
    const std::string text = "v = " + value;
    auto doc = Document::parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return reader(*doc->root().find("v"));
}

// Works for any reader whose result is either a value or an error with a message, and marks
// success as level_error does.
template <class F>
std::string v_error(const std::string& value, F reader) {
    auto r = read_v(value, reader);
    return r ? std::string("(read)") : r.error().message;
}

// The eight required and eleven optional keys, in the reader's order. A new key must be added here
// at the same place, or both unknown-key cases fail.
const std::string LEVEL_KEYS =
    "one of `id`, `nome`, `base`, `truques`, `tema`, `objetivo`, `tempo`, `alvo`, `semente`, "
    "`caixotes`, `piso`, `itens_fixos`, `sorteio`, `amostra`, `musica`, `saida_alternativa`, "
    "`layout`, `atores`, `legenda`";
// The order matters twice: it is the order in the message, and the order in which the array form
// of a floor fills the fields.
const std::string FLOOR_KEYS =
    "one of `bombas`, `fogo`, `velocidade`, `chute`, `luva`, `detonador`, `broca`, `polvora`, "
    "`picareta`, `capacete`, `canario`, `botas`";

TEST(LevelFileRead, RequiredKeysOnly) {
    auto level = read_level(level_text());
    // An assertion, not an expectation: the lines below look inside the result, which holds no
    // level after a fault.
    ASSERT_TRUE(level.has_value()) << level.error().message;
    EXPECT_EQ(level->id, "1-1");
    EXPECT_EQ(level->nome, (Names{"Boca", "Mouth", "Boca"}));
    EXPECT_EQ(level->objetivo.tipo, "cacada");
    EXPECT_EQ(level->tempo, 120);
    EXPECT_EQ(level->alvo, 60);
    EXPECT_EQ(level->semente, 11u);
    EXPECT_EQ(level->caixotes, 40u);
    EXPECT_EQ(level->layout, "#");
    EXPECT_EQ(level->base, std::nullopt);
    EXPECT_TRUE(level->truques.empty());
    EXPECT_EQ(level->tema, std::nullopt);
    // This alone would hold for any defaults the struct had; the next two lines pin the numbers,
    // one bomb and a fire of 2.
    EXPECT_EQ(level->piso, FloorFile{});
    EXPECT_EQ(level->piso.bombas, 1);
    EXPECT_EQ(level->piso.fogo, 2);
    EXPECT_TRUE(level->itens_fixos.empty());
    EXPECT_TRUE(level->sorteio.empty());
    EXPECT_EQ(level->amostra, std::nullopt);
    // A level without music has an empty name here, while `base`, `tema` and `saida_alternativa`
    // tell an absent key apart from an empty one.
    EXPECT_EQ(level->musica, "");
    EXPECT_EQ(level->saida_alternativa, std::nullopt);
    EXPECT_EQ(level->atores, std::nullopt);
    EXPECT_TRUE(level->legenda.empty());
}

TEST(LevelFileRead, EveryKey) {
    // All eleven optional keys are added to the required ones, and `caixotes` is raised above 100
    // to show that reading sets no such limit.
    auto level = read_level(level_text({
        {"base", "'paiol'"},
        {"truques", "['paiol', 'cristal']"},
        {"tema", "'coracao'"},
        {"caixotes", "150"},
        {"piso", "{ bombas = 2, fogo = 3, chute = true }"},
        {"itens_fixos", "[{ item = 'vida', em = [10, 6] }, { em = [10, 7], item = 'chute' }]"},
        {"sorteio", "[['bomba', 3], ['fogo', 1, 'not read']]"},
        {"amostra", "[4, 5, 6]"},
        {"musica", "'boca'"},
        {"saida_alternativa", "'porta'"},
        {"atores", "'..t..'"},
        {"legenda", "{ t = { tipo = 'toupeira' }, A = ['rato', 2, true] }"},
    }));
    ASSERT_TRUE(level.has_value()) << level.error().message;
    EXPECT_EQ(level->base, "paiol");
    EXPECT_EQ(level->truques, (std::vector<std::string>{"paiol", "cristal"}));
    EXPECT_EQ(level->tema, "coracao");
    EXPECT_EQ(level->caixotes, 150u);  // every '.' cell; the builder clamps
    // Built from the defaults with three fields changed, so the comparison also proves that the
    // other nine keep their defaults.
    FloorFile piso;
    piso.bombas = 2;
    piso.fogo = 3;
    piso.chute = true;
    EXPECT_EQ(level->piso, piso);
    // The second item gives `em` before `item`: the order of keys in a table makes no difference.
    EXPECT_EQ(level->itens_fixos,
              (std::vector<FixedItemFile>{{"vida", {10, 6}}, {"chute", {10, 7}}}));
    // Each entry is a pair, and the third element of the second one is dropped without a fault.
    EXPECT_EQ(level->sorteio,
              (std::vector<std::pair<std::string, uint8_t>>{{"bomba", 3}, {"fogo", 1}}));
    // The 6 is dropped in the same way: a longer list is accepted, while a shorter one is a fault.
    EXPECT_EQ(level->amostra, (CellXY{4, 5}));
    EXPECT_EQ(level->musica, "boca");
    EXPECT_EQ(level->saida_alternativa, "porta");
    EXPECT_EQ(level->atores, "..t..");
    // An entry may be a table or an array. The array fills `tipo`, `a_partir_de` and `so_dificil`
    // by position; what the table leaves out becomes 0 and false.
    EXPECT_EQ(level->legenda,
              (ActorLegend{{"A", {"rato", 2, true}}, {"t", {"toupeira", 0, false}}}));

    // Names the builder judges are read as written.
    auto loose = read_level(level_text({{"truques", "['coracao']"},
                                        {"tema", "'galeria'"},
                                        {"sorteio", "[['bomb', 2]]"},
                                        {"amostra", "[-1, 5]"}}));
    ASSERT_TRUE(loose.has_value()) << loose.error().message;
    // A negative coordinate is kept as it is. instantiate_level_grid later passes over a sample
    // that lies off the layout.
    EXPECT_EQ(loose->amostra, (CellXY{-1, 5}));
}

// The messages tell the faults apart: a number out of range is an invalid value, a wrong kind of
// data an invalid type, a short list an invalid length. 40.0 is a wrong type even though it is
// whole. With two keys missing, the first in key order is named: `tempo`, although `alvo` is
// listed first in the change.
TEST(LevelFileRead, Faults) {
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"unknown key", level_text({{"dificuldade", "2"}}),
         "unknown field `dificuldade`, expected " + LEVEL_KEYS},
        {"misspelt key", level_text({{"objetvo", "{ tipo = 'cacada' }"}}),
         "unknown field `objetvo`, expected " + LEVEL_KEYS},
        {"no objective", level_text({{"objetivo", std::nullopt}}), "missing field `objetivo`"},
        {"first missing in order", level_text({{"alvo", std::nullopt}, {"tempo", std::nullopt}}),
         "missing field `tempo`"},
        {"no layout", level_text({{"layout", std::nullopt}}), "missing field `layout`"},
        {"time too long", level_text({{"tempo", "70000"}}),
         "invalid value: integer `70000`, expected u16"},
        {"negative target", level_text({{"alvo", "-1"}}),
         "invalid value: integer `-1`, expected u16"},
        {"negative seed", level_text({{"semente", "-1"}}),
         "invalid value: integer `-1`, expected u64"},
        {"negative crates", level_text({{"caixotes", "-1"}}),
         "invalid value: integer `-1`, expected u32"},
        {"crates as float", level_text({{"caixotes", "40.0"}}),
         "invalid type: floating point `40.0`, expected u32"},
        {"layout not text", level_text({{"layout", "5"}}),
         "invalid type: integer `5`, expected a string"},
        {"name not a table", level_text({{"nome", "'Boca'"}}),
         "invalid type: string \"Boca\", expected struct Names"},
        {"objective not a table", level_text({{"objetivo", "'cacada'"}}),
         "invalid type: string \"cacada\", expected struct ObjectiveFile"},
        {"tricks not a list", level_text({{"truques", "'paiol'"}}),
         "invalid type: string \"paiol\", expected a sequence"},
        {"short sample", level_text({{"amostra", "[3]"}}),
         "invalid length 1, expected an array of length 2"},
        {"sample beyond i32", level_text({{"amostra", "[3000000000, 1]"}}),
         "invalid value: integer `3000000000`, expected i32"},
        {"heavy weight", level_text({{"sorteio", "[['bomba', 300]]"}}),
         "invalid value: integer `300`, expected u8"},
        {"weightless draw", level_text({{"sorteio", "[['bomba']]"}}),
         "invalid length 1, expected a tuple of size 2"},
        {"floor not a table", level_text({{"piso", "3"}}),
         "invalid type: integer `3`, expected struct FloorFile"},
        {"legend not a table", level_text({{"legenda", "[]"}}),
         "invalid type: sequence, expected a map"},
        {"fixed items not a list", level_text({{"itens_fixos", "{}"}}),
         "invalid type: map, expected a sequence"},
        {"exit not text", level_text({{"saida_alternativa", "true"}}),
         "invalid type: boolean `true`, expected a string"},
    };
    // Expectations let the loop go on, so one run reports each failing row by its name.
    for (const auto& c : cases) EXPECT_EQ(level_error(c.text), c.message) << c.name;
}

TEST(LevelFileRead, FaultIsShownWhereItStands) {
    const std::string text =
        level_text() + "[legenda]\nt = { tipo = 'toupeira' }\nA = { so_dificil = 1 }\n";
    // read_document takes the raw text and adds the place to the message; read_level, used above,
    // yields the bare message.
    auto level = data::read_document<LevelFile>(text, read_level_file);
    ASSERT_FALSE(level.has_value());
    EXPECT_EQ(level.error(),
              "TOML parse error at line 11, column 20\n"
              "   |\n"
              "11 | A = { so_dificil = 1 }\n"
              "   |                    ^\n"
              "invalid type: integer `1`, expected a boolean");
}

TEST(LevelSubRecords, Floor) {
    auto empty = read_v("{}", read_floor_file);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(*empty, FloorFile{});

    // An array fills the fields in key order and may stop early: four elements set `bombas` to
    // `chute`, and `luva` onwards keep their defaults.
    auto array = read_v("[3, 4, 1, true]", read_floor_file);
    ASSERT_TRUE(array.has_value()) << array.error().message;
    EXPECT_EQ(array->bombas, 3);
    EXPECT_EQ(array->fogo, 4);
    EXPECT_EQ(array->velocidade, 1);
    EXPECT_TRUE(array->chute);
    EXPECT_FALSE(array->luva);

    auto all = read_v(
        "{ fogo = 0, velocidade = 2, luva = true, detonador = true, broca = true, polvora = true, "
        "picareta = true, capacete = true, canario = true, botas = true }",
        read_floor_file);
    ASSERT_TRUE(all.has_value()) << all.error().message;
    // `bombas` is not given, so it takes its default of 1.
    EXPECT_EQ(all->bombas, 1);
    // An explicit 0 is kept and not taken for an absent key, which would give 2.
    EXPECT_EQ(all->fogo, 0);
    EXPECT_TRUE(all->luva && all->detonador && all->broca && all->polvora && all->picareta &&
                all->capacete && all->canario && all->botas);
    EXPECT_FALSE(all->chute);

    // 256 and -1 lie just outside the range of a u8, 0 to 255. `vida` can be a fixed item, but it
    // is no key of the floor.
    const struct {
        const char* value;
        std::string message;
    } faults[] = {
        {"{ bombas = 256 }", "invalid value: integer `256`, expected u8"},
        {"{ fogo = -1 }", "invalid value: integer `-1`, expected u8"},
        {"{ chute = 1 }", "invalid type: integer `1`, expected a boolean"},
        {"{ vida = 1 }", "unknown field `vida`, expected " + FLOOR_KEYS},
        {"'x'", "invalid type: string \"x\", expected struct FloorFile"},
    };
    for (const auto& f : faults) EXPECT_EQ(v_error(f.value, read_floor_file), f.message) << f.value;
}

TEST(LevelSubRecords, Legend) {
    auto legend = read_v(
        "{ t = { tipo = 'toupeira' }, A = { tipo = 'toupeira', a_partir_de = 2 }, "
        "h = { so_dificil = true, tipo = 'rato', a_partir_de = 4 }, r = ['rato', 3], "
        "longa = ['cao'] }",
        read_actor_file);
    ASSERT_TRUE(legend.has_value()) << legend.error().message;
    // `a_partir_de` and `so_dificil` default separately: `r` gives just the first, and `longa`
    // neither. Keys may be longer than one character.
    EXPECT_EQ(*legend, (ActorLegend{{"A", {"toupeira", 2, false}},
                                    {"h", {"rato", 4, true}},
                                    {"longa", {"cao", 0, false}},
                                    {"r", {"rato", 3, false}},
                                    {"t", {"toupeira", 0, false}}}));
    EXPECT_TRUE(read_v("{}", read_actor_file)->empty());

    // One element is enough for the array form, as `longa` shows, but an empty array lacks the
    // required `tipo`. Its message speaks of length, where a table without that key gets "missing
    // field".
    const struct {
        const char* value;
        std::string message;
    } faults[] = {
        {"{ t = { a_partir_de = 2 } }", "missing field `tipo`"},
        {"{ t = { tipo = 'rato', vezes = 2 } }",
         "unknown field `vezes`, expected one of `tipo`, `a_partir_de`, `so_dificil`"},
        {"{ t = { tipo = 'rato', a_partir_de = -1 } }", "invalid value: integer `-1`, expected u8"},
        {"{ t = { tipo = 5 } }", "invalid type: integer `5`, expected a string"},
        {"{ t = [] }", "invalid length 0, expected struct ActorFile with 3 elements"},
        {"{ t = 'rato' }", "invalid type: string \"rato\", expected struct ActorFile"},
        {"['rato']", "invalid type: sequence, expected a map"},
    };
    for (const auto& f : faults) EXPECT_EQ(v_error(f.value, read_actor_file), f.message) << f.value;

    // The faulty entry's key is on the error's path.
    auto fault = read_v("{ b = { tipo = 'x' }, t = { tipo = 1 } }", read_actor_file);
    ASSERT_FALSE(fault.has_value());
    // The path runs from the outside in: the entry's key, then the field. The sound entry `b`
    // leaves no trace in it.
    EXPECT_EQ(fault.error().path, (std::vector<std::string>{"t", "tipo"}));
}

TEST(LevelSubRecords, FixedItems) {
    auto items = read_v("[{ item = 'vida', em = [10, 6, 4] }, ['detonador', [-1, 2]]]",
                        read_fixed_item_file);
    ASSERT_TRUE(items.has_value()) << items.error().message;
    // The order of the list is kept. It counts later, because instantiate_level_grid lets a later
    // item replace an earlier one on the same cell. The third number of the first `em` is dropped,
    // and -1 is read as written.
    EXPECT_EQ(*items, (std::vector<FixedItemFile>{{"vida", {10, 6}}, {"detonador", {-1, 2}}}));
    EXPECT_TRUE(read_v("[]", read_fixed_item_file)->empty());

    // 2147483648 is one more than an i32 can hold. Unlike a floor, an item has no defaults to fall
    // back on, so an array with one element is a fault.
    const struct {
        const char* value;
        std::string message;
    } faults[] = {
        {"[{ item = 'vida', em = [10] }]", "invalid length 1, expected an array of length 2"},
        {"[{ item = 'vida', em = 'x' }]",
         "invalid type: string \"x\", expected an array of length 2"},
        {"[{ item = 'vida', em = [1, 'a'] }]", "invalid type: string \"a\", expected i32"},
        {"[{ item = 'vida', em = [1, 2147483648] }]",
         "invalid value: integer `2147483648`, expected i32"},
        {"[{ item = 'vida' }]", "missing field `em`"},
        {"[{ item = 'vida', em = [1, 2], n = 1 }]", "unknown field `n`, expected `item` or `em`"},
        {"[['vida']]", "invalid length 1, expected struct FixedItemFile with 2 elements"},
        {"[5]", "invalid type: integer `5`, expected struct FixedItemFile"},
        {"{}", "invalid type: map, expected a sequence"},
    };
    for (const auto& f : faults)
        EXPECT_EQ(v_error(f.value, read_fixed_item_file), f.message) << f.value;
}

}  // namespace
}  // namespace dunavrel_core::file
