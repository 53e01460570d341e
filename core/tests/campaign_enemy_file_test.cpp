// The enemy file: one EnemyDef and its faults, the table in id order, and the built-in kinds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_source.hpp"
#include "core/src/campaign/files/enemy_file.hpp"
#include "core/src/data/toml_value.hpp"

namespace dunavrel_core {
namespace {

// Feeds small TOML texts, and the built-in `inimigos.toml`, to the enemy reader and compares
// values, order and exact error text. Single definitions go through read_enemy_def, either as a
// value behind a key (read_value_text) or as a whole document (table_error); texts made of named
// tables go through parse_enemy_file. BASE holds just the four required keys, so a case can append
// one line and see the error of that line alone. The expected messages and numbers are literals: a
// new key, a new brain or a retuned built-in kind needs its counterpart here changed too.
const std::string BASE = "nome = { pt = 'Rato' }\nvida = 1\nvelocidade = 6\nameaca = 2\n";

// The root of a TOML document is a table, so a bare `5` or `[]` can reach the reader only as the
// value of a key, here `v`. `value` has to be valid TOML: EXPECT_TRUE records a failure but does
// not return, and the next statement dereferences `doc`.
data::ReadResult<file::EnemyDef> read_value_text(const std::string& value) {
    const std::string text = "v = " + value;
    auto doc = data::Document::parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return file::read_enemy_def(*doc->root().find("v"));
}

// The message of reading a table of `body`.
std::string table_error(const std::string& body) {
    auto doc = data::Document::parse(body);
    EXPECT_TRUE(doc.has_value()) << body;
    auto def = file::read_enemy_def(doc->root());
    // A successful read becomes the text "(read)", so a case that wrongly passes shows up as a
    // message mismatch naming the case, and error() is not called on a result that holds a value.
    return def ? std::string("(read)") : def.error().message;
}

// An unknown name gives an empty string, which parse_enemy_file accepts as a file without kinds. A
// renamed built-in file would therefore pass the parse check in BuiltInKinds and stop at its size
// check.
std::string builtin_text(std::string_view name) {
    for (const CampaignFile& f : builtin_campaign_source()) {
        if (f.name == name) return std::string(f.text.view());
    }
    return {};
}

TEST(EnemyDefRead, FourKeysMakeAWanderer) {
    auto doc = data::Document::parse(BASE);
    ASSERT_TRUE(doc.has_value());
    auto def = file::read_enemy_def(doc->root());
    ASSERT_TRUE(def.has_value()) << def.error().message;
    // Starts from the C++ defaults and sets only the four keys of BASE, so the comparison covers
    // the remaining keys as well: each one left out of the text has to read as the default of its
    // member.
    file::EnemyDef expected;
    expected.nome = Names{"Rato", "", ""};
    expected.vida = 1;
    expected.velocidade = 6;
    expected.ameaca = 2;
    EXPECT_EQ(*def, expected);
    // The equality above would still hold if a default changed in the struct and the reader
    // together, so the defaults that give a plain wanderer are also checked by value.
    EXPECT_EQ(def->cerebro, EnemyBrain::Vagueia);
    EXPECT_EQ(def->velocidade_ferido, std::nullopt);
    EXPECT_EQ(def->ao_morrer, std::nullopt);
    EXPECT_TRUE(def->gera.empty());
}

TEST(EnemyDefRead, Faults) {
    // The keys stand in the reader's own order, which is also the order an array is read in:
    // counting from 0, `nome` is 1, `vida` 3 and `ameaca` 11. The list has 35 names, the same 35
    // as in the length messages below, so a new key changes both.
    const std::string keys =
        "one of `id`, `nome`, `cerebro`, `vida`, `velocidade`, `velocidade_ferido`, "
        "`velocidade_ataque`, `aviso`, `alcance`, `pausa`, `pausa_passos`, `ameaca`, `disparo`, "
        "`recarga`, `fogo`, `come`, `rastro`, `rastro_max`, `acende`, `dinamite_segura`, "
        "`ao_morrer`, `ao_morrer_n`, `persegue`, `carona`, `ausencia`, `reto`, `quente`, "
        "`escalda`, `salto`, `atraso`, `velocidade_max`, `rampa`, `recalcula`, `gera`, "
        "`max_gerados`";
    // Brain names are matched exactly, in lower case with underscores; `Vagueia`, the spelling of
    // the C++ enumerator, is refused like any unknown word.
    const std::string brains =
        "one of `vagueia`, `investe`, `sobrevoa`, `bombardeia`, `torre`, `patrulha`, "
        "`cai_do_teto`, `anda_no_trilho`, `atravessa`, `nada`, `salta`, `imita`, `copia`, "
        "`caca`, `gera`";
    // When several required keys are missing, the message names the first in key order: `ameaca =
    // 1` lacks `nome`, `vida` and `velocidade`, and `nome` is reported. The u8, u16 and u32 cases
    // use the smallest value that no longer fits (256, 65536, 4294967296), so they also pin the
    // width of each field. A float is refused for an integer key, not rounded.
    const struct {
        const char* name;
        std::string body;
        std::string message;
    } cases[] = {
        {"no threat", "nome = { pt = 'Rato' }\nvida = 1\nvelocidade = 6\n",
         "missing field `ameaca`"},
        {"first missing in order", "ameaca = 1\n", "missing field `nome`"},
        {"unknown key", BASE + "voa = true\n", "unknown field `voa`, expected " + keys},
        {"unknown brain", BASE + "cerebro = 'voa'\n", "unknown variant `voa`, expected " + brains},
        {"brain with a capital", BASE + "cerebro = 'Vagueia'\n",
         "unknown variant `Vagueia`, expected " + brains},
        {"brain as a number", BASE + "cerebro = 2\n", "wanted string or table"},
        {"health above u8", "nome = {}\nvida = 256\nvelocidade = 6\nameaca = 2\n",
         "invalid value: integer `256`, expected u8"},
        {"pause above u32", BASE + "pausa = 4294967296\n",
         "invalid value: integer `4294967296`, expected u32"},
        {"warning above u16", BASE + "aviso = 65536\n",
         "invalid value: integer `65536`, expected u16"},
        {"wounded speed beyond i32", BASE + "velocidade_ferido = 3000000000\n",
         "invalid value: integer `3000000000`, expected i32"},
        {"reach as float", BASE + "alcance = 2.5\n",
         "invalid type: floating point `2.5`, expected i32"},
        {"flag as text", BASE + "acende = 'sim'\n",
         "invalid type: string \"sim\", expected a boolean"},
        {"offspring not a list", BASE + "gera = 'rato'\n",
         "invalid type: string \"rato\", expected a sequence"},
        {"split id not text", BASE + "ao_morrer = 3\n",
         "invalid type: integer `3`, expected a string"},
        {"name not a table", "nome = 'Rato'\nvida = 1\nvelocidade = 6\nameaca = 2\n",
         "invalid type: string \"Rato\", expected struct Names"},
    };
    for (const auto& c : cases) EXPECT_EQ(table_error(c.body), c.message) << c.name;

    EXPECT_EQ(read_value_text("5").error().message,
              "invalid type: integer `5`, expected struct EnemyDef");
    // An array reads in key order; the length named is the position of the first required
    // value it lacks (`nome` 1, `vida` 3, `ameaca` 11).
    EXPECT_EQ(read_value_text("[]").error().message,
              "invalid length 1, expected struct EnemyDef with 35 elements");
    // The two values fill `id` and `nome`. Position 2, `cerebro`, is absent too but has a default,
    // so the reader passes over it and stops at `vida`, position 3.
    EXPECT_EQ(read_value_text("['', {}]").error().message,
              "invalid length 3, expected struct EnemyDef with 35 elements");
    // Five values reach `velocidade` at position 4. Positions 5 to 10 are optional, so the next
    // required key is `ameaca` at 11.
    EXPECT_EQ(read_value_text("['', {}, 'investe', 1, 6]").error().message,
              "invalid length 11, expected struct EnemyDef with 35 elements");
    // Twelve values fill positions 0 to 11: 8 is `velocidade_ferido`, 16 `velocidade_ataque`, 30
    // `aviso`, 6 `alcance`, and the last 2 `ameaca`. The 23 keys after it may be left out of an
    // array just as in a table. A key inserted anywhere but at the end would shift these values
    // onto other fields.
    auto listed = read_value_text("['x', { en = 'Rat' }, 'investe', 1, 6, 8, 16, 30, 6, 0, 0, 2]");
    ASSERT_TRUE(listed.has_value()) << listed.error().message;
    EXPECT_EQ(listed->cerebro, EnemyBrain::Investe);
    EXPECT_EQ(listed->velocidade_ataque, 16);
    EXPECT_EQ(listed->alcance, 6);
    EXPECT_EQ(listed->ameaca, 2);
}

// The reader checks types and integer ranges, not sense: zero health, a negative speed or reach,
// and ids such as `ninguem` that no table defines are all accepted. Code that uses a definition
// cannot count on an id in `ao_morrer` or `gera` existing.
TEST(EnemyDefRead, SignedAndLooseValues) {
    auto def = read_value_text(
        "{ nome = {}, vida = 0, velocidade = -1, ameaca = 0, alcance = -3, velocidade_max = 1, "
        "ao_morrer = 'ninguem', gera = ['nada', 'rato'], cerebro = { caca = {} } }");
    ASSERT_TRUE(def.has_value()) << def.error().message;
    EXPECT_EQ(def->velocidade, -1);
    EXPECT_EQ(def->alcance, -3);
    EXPECT_EQ(def->ao_morrer, "ninguem");
    EXPECT_EQ(def->gera, (std::vector<std::string>{"nada", "rato"}));
    // A brain may also be written as a table whose single key is its name, which is why a number
    // is answered with "wanted string or table".
    EXPECT_EQ(def->cerebro, EnemyBrain::Caca);
}

// The text lists toupeira, rato, besouro and the table comes back sorted by id. The id is taken
// from the table header: the `id = 'x'` inside `[rato]` is overridden, so looking up "x" finds
// nothing.
TEST(EnemyFile, TableInIdOrderNamedByItsTables) {
    const std::string one = "nome = {}\nvida = 1\nvelocidade = 5\nameaca = 1\n";
    auto table =
        parse_enemy_file("[toupeira]\n" + one + "[rato]\nid = 'x'\n" + one + "[besouro]\n" + one);
    ASSERT_TRUE(table.has_value()) << table.error();
    ASSERT_EQ(table->size(), 3u);
    EXPECT_EQ((*table)[0].id, "besouro");
    EXPECT_EQ((*table)[1].id, "rato");
    EXPECT_EQ((*table)[2].id, "toupeira");
    EXPECT_EQ(enemy_index(*table, "rato"), 1u);
    EXPECT_EQ(enemy_index(*table, "x"), std::nullopt);

    EXPECT_TRUE(parse_enemy_file("")->empty());
    EXPECT_EQ(parse_enemy_file("[rato]\n" + one + "[sapo]\nnome = {}\nvida = 300\n").error(),
              "TOML parse error at line 8, column 8\n"
              "  |\n"
              "8 | vida = 300\n"
              "  |        ^^^\n"
              "invalid value: integer `300`, expected u8");
    // A missing key has no value to point at, so the position is that of the table's header and
    // the carets cover `[rato]`.
    EXPECT_EQ(parse_enemy_file("[rato]\nvida = 1\n").error(),
              "TOML parse error at line 1, column 1\n"
              "  |\n"
              "1 | [rato]\n"
              "  | ^^^^^^\n"
              "missing field `nome`");
}

TEST(EnemyFile, BuiltInKinds) {
    auto table = parse_enemy_file(builtin_text("inimigos.toml"));
    ASSERT_TRUE(table.has_value()) << table.error();

    using Check = std::function<bool(const file::EnemyDef&)>;
    // Rows must stay in id order, because they are compared with the table by position. Names are
    // given in Portuguese, English and Spanish. Each row needs its `other` check: calling an empty
    // std::function throws std::bad_function_call.
    const struct {
        const char* id;
        Names nome;
        EnemyBrain cerebro;
        uint8_t vida;
        int32_t velocidade;
        uint16_t ameaca;
        Check other;  // one of the kind's own keys
    } kinds[] = {
        {"alma",
         {"Alma de Zovuruz", "Miner's Soul", "Alma de Minero"},
         EnemyBrain::Atravessa,
         1,
         5,
         4,
         [](const file::EnemyDef& d) { return d.recarga == 480 && d.ausencia == 180; }},
        {"aranha",
         {"Aranha", "Spider", "Araña"},
         EnemyBrain::CaiDoTeto,
         1,
         6,
         3,
         [](const file::EnemyDef& d) {
             return d.aviso == 60 && d.alcance == 4 && d.recarga == 120;
         }},
        {"besouro",
         {"Besouro", "Beetle", "Escarabajo"},
         EnemyBrain::Vagueia,
         2,
         5,
         2,
         [](const file::EnemyDef& d) { return d.velocidade_ferido == 10; }},
        {"cabo",
         {"Cabo Solto", "Loose Cable", "Cable Suelto"},
         EnemyBrain::Torre,
         1,
         0,
         3,
         [](const file::EnemyDef& d) { return d.disparo == 20 && d.recarga == 200 && d.reto; }},
        {"cao",
         {"Cão de Kovarna", "Kovarn Hound", "Perro de Kovarna"},
         EnemyBrain::Caca,
         2,
         4,
         5,
         [](const file::EnemyDef& d) {
             return d.velocidade_max == 10 && d.aviso == 30 && d.rampa == 180 && d.recalcula == 15;
         }},
        {"clandestino",
         {"Clandestino", "Stowaway", "Polizón"},
         EnemyBrain::Vagueia,
         1,
         6,
         3,
         [](const file::EnemyDef& d) { return d.carona && d.recarga == 300 && d.pausa == 8; }},
        {"cupim",
         {"Cupim", "Termite", "Termita"},
         EnemyBrain::Vagueia,
         1,
         5,
         3,
         [](const file::EnemyDef& d) { return d.come == 90 && d.pausa == 6; }},
        {"eco",
         {"Eco", "Echo", "Eco"},
         EnemyBrain::Copia,
         1,
         11,
         4,
         [](const file::EnemyDef& d) { return d.atraso == 120; }},
        {"enguia",
         {"Enguia", "Eel", "Anguila"},
         EnemyBrain::Nada,
         1,
         5,
         3,
         [](const file::EnemyDef& d) {
             return d.aviso == 45 && d.disparo == 20 && d.recarga == 150;
         }},
        {"falso",
         {"Falso Caixote", "Fake Crate", "Falso Cajón"},
         EnemyBrain::Imita,
         2,
         5,
         3,
         [](const file::EnemyDef& d) { return d.aviso == 30 && d.alcance == 2; }},
        {"freio",
         {"Guarda-Freio", "Brakeman", "Guardafrenos"},
         EnemyBrain::AndaNoTrilho,
         1,
         6,
         3,
         [](const file::EnemyDef& d) { return d.velocidade_ataque == 8 && d.persegue == 240; }},
        {"lasca",
         {"Lasca", "Shard", "Esquirla"},
         EnemyBrain::Vagueia,
         1,
         5,
         2,
         [](const file::EnemyDef& d) { return d.ao_morrer == "lasquinha" && d.ao_morrer_n == 2; }},
        {"lasquinha",
         {"Lasquinha", "Little Shard", "Esquirlita"},
         EnemyBrain::Vagueia,
         1,
         11,
         0,
         [](const file::EnemyDef& d) { return d.pausa == 0 && d.pausa_passos == 0; }},
        {"lesma",
         {"Lesma de Graxa", "Grease Slug", "Babosa de Grasa"},
         EnemyBrain::Vagueia,
         1,
         3,
         2,
         [](const file::EnemyDef& d) { return d.rastro == 480 && d.rastro_max == 12; }},
        {"morcego",
         {"Morcego", "Bat", "Murciélago"},
         EnemyBrain::Sobrevoa,
         1,
         7,
         2,
         [](const file::EnemyDef& d) { return d.dinamite_segura && !d.acende; }},
        {"ninho",
         {"Ninho", "Nest", "Nido"},
         EnemyBrain::Gera,
         3,
         0,
         4,
         [](const file::EnemyDef& d) {
             // Vector equality also compares order, so swapping the two ids in the file fails
             // here. Both are rows of this table, which the reader itself does not require.
             return d.recarga == 420 && d.gera == std::vector<std::string>{"toupeira", "rato"} &&
                    d.max_gerados == 3;
         }},
        {"nuvem",
         {"Nuvem de Vapor", "Steam Cloud", "Nube de Vapor"},
         EnemyBrain::Sobrevoa,
         1,
         5,
         3,
         [](const file::EnemyDef& d) { return d.escalda == 90 && d.pausa == 12 && d.aviso == 60; }},
        {"olho",
         {"Olho de Quartzo", "Quartz Eye", "Ojo de Cuarzo"},
         EnemyBrain::Torre,
         1,
         0,
         3,
         [](const file::EnemyDef& d) { return d.aviso == 70 && d.alcance == 10 && !d.reto; }},
        {"rato",
         {"Rato", "Rat", "Rata"},
         EnemyBrain::Investe,
         1,
         6,
         2,
         [](const file::EnemyDef& d) { return d.velocidade_ataque == 16 && d.alcance == 6; }},
        {"roda",
         {"Roda Dentada", "Cogwheel", "Rueda Dentada"},
         EnemyBrain::Patrulha,
         2,
         6,
         3,
         [](const file::EnemyDef& d) { return d.velocidade_ferido == 9; }},
        {"salamandrinha",
         {"Salamandrinha", "Little Salamander", "Salamandrita"},
         EnemyBrain::Investe,
         1,
         6,
         3,
         [](const file::EnemyDef& d) { return d.quente == 240; }},
        {"sapador",
         {"Sapador", "Sapper", "Zapador"},
         EnemyBrain::Bombardeia,
         1,
         6,
         4,
         [](const file::EnemyDef& d) { return d.velocidade_ataque == 9 && d.fogo == 2; }},
        {"sapo",
         {"Sapo", "Toad", "Sapo"},
         EnemyBrain::Salta,
         1,
         6,
         2,
         [](const file::EnemyDef& d) { return d.salto == 32 && d.pausa_passos == 60; }},
        {"toupeira",
         {"Toupeira", "Mole", "Topo"},
         EnemyBrain::Vagueia,
         1,
         5,
         1,
         [](const file::EnemyDef& d) { return d.pausa == 12 && d.pausa_passos == 45; }},
        {"vagalume",
         {"Vagalume", "Firefly", "Luciérnaga"},
         EnemyBrain::Sobrevoa,
         1,
         6,
         3,
         [](const file::EnemyDef& d) { return d.acende && !d.dinamite_segura; }},
    };
    // Has to stop the test on a mismatch, since the loop below indexes the table with positions
    // taken from `kinds`; a shorter table would be read past its end.
    ASSERT_EQ(table->size(), std::size(kinds));
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const file::EnemyDef& d = (*table)[i];
        const auto& k = kinds[i];
        // Reported by position, since the id itself may be what is wrong. A kind missing from one
        // side and an extra one on the other show up here as a run of shifted ids.
        EXPECT_EQ(d.id, k.id) << "kind " << i;
        EXPECT_EQ(d.nome, k.nome) << k.id;
        EXPECT_EQ(d.cerebro, k.cerebro) << k.id;
        EXPECT_EQ(d.vida, k.vida) << k.id;
        EXPECT_EQ(d.velocidade, k.velocidade) << k.id;
        EXPECT_EQ(d.ameaca, k.ameaca) << k.id;
        EXPECT_TRUE(k.other(d)) << k.id;
    }

    // One more kind sorting before `alma` moves every built-in kind one place on.
    auto more = parse_enemy_file(builtin_text("inimigos.toml") +
                                 "[abelha]\nnome = {}\nvida = 1\nvelocidade = 5\nameaca = 1\n");
    // The appended header is joined straight onto the built-in text, which must therefore end with
    // a line break for `[abelha]` to be read as a table.
    ASSERT_TRUE(more.has_value()) << more.error();
    EXPECT_EQ(enemy_index(*more, "alma"), 1u);
    // With 25 built-in kinds `vagalume` is at 24, and `abelha` pushes it to 25. An enemy's kind is
    // such an index, so it is only meaningful with the table it was looked up in.
    EXPECT_EQ(enemy_index(*more, "vagalume"), 25u);
}

}  // namespace
}  // namespace dunavrel_core
