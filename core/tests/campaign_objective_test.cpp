// The objective table and its waves: reading faults, defaults, and building the level objective.
#include <gtest/gtest.h>

#include <string>

#include "core/src/campaign/files/objective.hpp"
#include "core/src/data/toml_value.hpp"

namespace dunavrel_core {
namespace {

// The value is put under the key objetivo, so find has a key to return once the text parses. The
// parse is checked on its own, so broken TOML in a case shows up as that and not as a reading
// fault.
data::ReadResult<ObjectiveFile> read(const std::string& value) {
    const std::string text = "objetivo = " + value + "\n";
    auto doc = data::Document::parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return read_objective_file(*doc->root().find("objetivo"));
}

// A reading fault fails the test but does not stop it: value_or hands back a default file, so the
// caller can go on without reading an empty result.
ObjectiveFile read_ok(const std::string& value) {
    auto f = read(value);
    EXPECT_TRUE(f.has_value()) << value << ": " << f.error().message;
    return f.value_or(ObjectiveFile{});
}

// Built waves hold positions in this table: besouro is 0 and rato is 1. Reordering it changes the
// numbers expected in the Waves test.
const EnemyTable ENEMIES = {{"besouro"}, {"rato"}};

// An error returned from here comes from the build step, since read_ok has already reported a
// reading fault.
std::expected<Objective, std::string> build(const std::string& value) {
    return build_objective(read_ok(value), ENEMIES);
}

TEST(ObjectiveRead, Faults) {
    // Messages are compared in full, so their wording and the order of the listed keys are fixed
    // too. The bad numbers lie outside their type: 256 and -1 for a u8, which holds 0 to 255, and
    // 70000 for a u16, which ends at 65535. A wave may be a table or an array, and both forms have
    // their faults here.
    const struct {
        const char* name;
        const char* value;
        const char* message;
    } cases[] = {
        {"not a table", "5", "invalid type: integer `5`, expected struct ObjectiveFile"},
        {"no kind", "{}", "missing field `tipo`"},
        {"misspelt key", "{ tipo = 'cacada', objetivos = 1 }",
         "unknown field `objetivos`, expected one of `tipo`, `voltam`, `segundos`, `ondas`, "
         "`meta`, `lado`, `atraso`, `passos_por_coluna`"},
        {"kind as integer", "{ tipo = 1 }", "invalid type: integer `1`, expected a string"},
        {"seconds above u16", "{ tipo = 'interruptores', segundos = 70000 }",
         "invalid value: integer `70000`, expected u16"},
        {"goal above u8", "{ tipo = 'ouro', meta = 256 }",
         "invalid value: integer `256`, expected u8"},
        {"goal below u8", "{ tipo = 'ouro', meta = -1 }",
         "invalid value: integer `-1`, expected u8"},
        {"delay as float", "{ tipo = 'fuga', atraso = 1.5 }",
         "invalid type: floating point `1.5`, expected u16"},
        {"side as integer", "{ tipo = 'fuga', lado = 1 }",
         "invalid type: integer `1`, expected a string"},
        {"short switch cell", "{ tipo = 'interruptores', voltam = [[1]] }",
         "invalid length 1, expected an array of length 2"},
        {"switches not a list", "{ tipo = 'interruptores', voltam = 3 }",
         "invalid type: integer `3`, expected a sequence"},
        {"waves not a list", "{ tipo = 'sobreviver', ondas = 5 }",
         "invalid type: integer `5`, expected a sequence"},
        {"wave not a table", "{ tipo = 'sobreviver', ondas = [5] }",
         "invalid type: integer `5`, expected struct WaveFile"},
        {"wave without second", "{ tipo = 'sobreviver', ondas = [{ inimigos = [] }] }",
         "missing field `em`"},
        {"wave without enemies", "{ tipo = 'sobreviver', ondas = [{ em = 1 }] }",
         "missing field `inimigos`"},
        {"wave key", "{ tipo = 'sobreviver', ondas = [{ em = 1, inimigos = [], quando = 2 }] }",
         "unknown field `quando`, expected `em` or `inimigos`"},
        {"short pair", "{ tipo = 'sobreviver', ondas = [{ em = 1, inimigos = [['rato']] }] }",
         "invalid length 1, expected a tuple of size 2"},
        {"count above u8",
         "{ tipo = 'sobreviver', ondas = [{ em = 1, inimigos = [['rato', 256]] }] }",
         "invalid value: integer `256`, expected u8"},
        {"short wave array", "{ tipo = 'sobreviver', ondas = [[10]] }",
         "invalid length 1, expected struct WaveFile with 2 elements"},
        // `meta` sorts before `tipo`: of two faults, the first in key order.
        {"first of two faults", "{ tipo = 1, meta = 999 }",
         "invalid value: integer `999`, expected u8"},
    };
    for (const auto& c : cases) {
        auto f = read(c.value);
        ASSERT_FALSE(f.has_value()) << c.name;
        EXPECT_EQ(f.error().message, c.message) << c.name;
    }
}

TEST(ObjectiveRead, Defaults) {
    // Only tipo is given. The other fields keep what a default ObjectiveFile holds, and that is
    // enough to build a cacada.
    const ObjectiveFile f = read_ok("{ tipo = 'cacada' }");
    ObjectiveFile expected;
    expected.tipo = "cacada";
    EXPECT_EQ(f, expected);  // no switches, waves or side; every number 0
    EXPECT_EQ(build("{ tipo = 'cacada' }").value(), Objective(ObjCacada{}));
}

TEST(ObjectiveRead, ValuesInFileOrder) {
    // A wave is either a table, with its keys in either order, or an array of second and enemies,
    // as in [47, []]. Surplus elements are dropped: ['rato', 0, 'x'] reads as rato with 0, and [6,
    // 2, 7] as the cell (6, 2).
    const ObjectiveFile f = read_ok(
        "{ tipo = 'sobreviver', ondas = [{ em = 9, inimigos = [['rato', 3]] }, "
        "{ inimigos = [['besouro', 2], ['rato', 0, 'x']], em = 28 }, [47, []]], "
        "voltam = [[6, 2, 7], [8, 10]] }");
    ASSERT_EQ(f.ondas.size(), 3u);
    EXPECT_EQ(f.ondas[1].em, 28);
    EXPECT_EQ(f.ondas[1].inimigos,
              (std::vector<std::pair<std::string, uint8_t>>{{"besouro", 2}, {"rato", 0}}));
    EXPECT_EQ(f.ondas[2], (WaveFile{47, {}}));
    EXPECT_EQ(f.voltam, (std::vector<CellXY>{{6, 2}, {8, 10}}));
}

TEST(ObjectiveBuild, Kinds) {
    EXPECT_EQ(build("{ tipo = 'chaves' }").value(), Objective(ObjChaves{}));
    EXPECT_EQ(build("{ tipo = 'resgate' }").value(), Objective(ObjResgate{}));
    EXPECT_EQ(build("{ tipo = 'demolicao' }").value(), Objective(ObjDemolicao{}));
    // A key the kind does not use is read and then ignored.
    EXPECT_EQ(build("{ tipo = 'cacada', meta = 4 }").value(), Objective(ObjCacada{}));
    EXPECT_EQ(build("{ tipo = 'ouro', meta = 6 }").value(), Objective(ObjOuro{6}));
    // A missing meta is no fault: the default 0 goes through to the objective.
    EXPECT_EQ(build("{ tipo = 'ouro' }").value(), Objective(ObjOuro{0}));
    EXPECT_EQ(
        build("{ tipo = 'interruptores', voltam = [[6, 2], [8, 10]], segundos = 20 }").value(),
        Objective(ObjInterruptores{{{6, 2}, {8, 10}}, 20}));
    // The side becomes a number, 0 for esquerda and 1 for direita. Delay and steps pass through,
    // and are 0 when absent.
    EXPECT_EQ(
        build("{ tipo = 'fuga', lado = 'esquerda', atraso = 18, passos_por_coluna = 40 }").value(),
        Objective(ObjFuga{0, 18, 40}));
    EXPECT_EQ(build("{ tipo = 'fuga', lado = 'direita' }").value(), Objective(ObjFuga{1, 0, 0}));
}

TEST(ObjectiveBuild, Waves) {
    // Names turn into table positions, so ['rato', 3] becomes {1, 3} and ['besouro', 0] becomes
    // {0, 0}. The zero count and the wave with no enemies both survive the build.
    EXPECT_EQ(build("{ tipo = 'sobreviver', ondas = [{ em = 9, inimigos = [['rato', 3], "
                    "['besouro', 0]] }, { em = 28, inimigos = [] }] }")
                  .value(),
              Objective(ObjSobreviver{{WaveDef{9, {{1, 3}, {0, 0}}}, WaveDef{28, {}}}}));
    EXPECT_EQ(build("{ tipo = 'sobreviver' }").value(), Objective(ObjSobreviver{}));
}

TEST(ObjectiveBuild, Faults) {
    // Names match by exact case, so Cacada and Rato are unknown. An absent side prints as None and
    // a wrong one as Some with the text quoted, where an inner quote or backslash is escaped
    // again. One unknown enemy fails the whole build, even after a known one.
    const struct {
        const char* value;
        const char* message;
    } cases[] = {
        {"{ tipo = 'Cacada' }", "objetivo desconhecido: Cacada"},
        {"{ tipo = 'chefe' }", "objetivo desconhecido: chefe"},
        {"{ tipo = 'fuga' }", "fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio None"},
        {"{ tipo = 'fuga', lado = 'cima' }",
         "fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio Some(\"cima\")"},
        {"{ tipo = 'fuga', lado = \"a\\\"b\\\\\" }",
         "fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio Some(\"a\\\"b\\\\\")"},
        {"{ tipo = 'sobreviver', ondas = [{ em = 1, inimigos = [['rato', 1], ['toupeira', 2]] }] }",
         "inimigo desconhecido na onda: toupeira"},
        {"{ tipo = 'sobreviver', ondas = [{ em = 1, inimigos = [['Rato', 1]] }] }",
         "inimigo desconhecido na onda: Rato"},
    };
    for (const auto& c : cases) {
        auto built = build(c.value);
        ASSERT_FALSE(built.has_value()) << c.value;
        EXPECT_EQ(built.error(), c.message) << c.value;
    }
}

}  // namespace
}  // namespace dunavrel_core
