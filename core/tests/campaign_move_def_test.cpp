// Boss moves: the tag, each kind's keys, the array form and its lengths, and the built-in library.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_source.hpp"
#include "core/src/campaign/files/move_def.hpp"
#include "core/src/campaign/move_entry.hpp"
#include "core/src/data/toml_value.hpp"

namespace dunavrel_core::file {
namespace {

// A bare value is not a TOML document, so it is given the key `m` and taken out again. The
// document ends with this call, so neither the move nor the error returned may point into its
// text.
data::ReadResult<MoveDef> read_move(const std::string& value) {
    const std::string text = "m = " + value;
    auto doc = data::Document::parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return read_move_def(*doc->root().find("m"));
}

std::string move_error(const std::string& value) {
    auto m = read_move(value);
    // A move that reads without a fault gives a text no case expects, so it shows up as a
    // mismatch.
    return m ? std::string("(read)") : m.error().message;
}

// All 42 tags in the order of the variant's kinds. A new kind must be added here as well as to the
// key table and the spot checks further down.
const std::string TAGS =
    "one of `investida`, `atordoada`, `chuva`, `invocar`, `pausa`, `plantar`, `sumir`, `barris`, "
    "`andar`, `garra`, `cristais`, `giro`, `abrir`, `mordida`, `bote`, `comer`, `estacao`, "
    "`partida`, `vapor`, `caldeira`, `olho`, `agarrao`, `troca`, `varredura`, `salto`, `sopro`, "
    "`bolas`, `esfria`, `pulo`, `onda`, `agua_sobe`, `batida`, `ventriculo`, `troca_modulo`, "
    "`transforma`, `nucleo`, `barris_caem`, `carrinhos`, `jatos`, `tentaculos`, `tiros`, `braco`";

// Tags are matched exactly: a capital, a trailing blank or a hyphen in place of the underscore
// makes an unknown variant.
TEST(MoveDefRead, TagFaults) {
    // The message depends on how far reading gets: a plain value is refused for its type, a table
    // without `tipo` for the missing field, and a tag that is no string for its own type. A bare
    // date gets the same answer as a table without its tag.
    const struct {
        const char* value;
        std::string message;
    } cases[] = {
        {"{ duracao = 60 }", "missing field `tipo`"},
        {"{ tipo = 4, duracao = 60 }", "invalid type: integer `4`, expected variant identifier"},
        {"{ tipo = ['pausa'] }", "invalid type: sequence, expected variant identifier"},
        {"{ tipo = 'Pausa', duracao = 60 }", "unknown variant `Pausa`, expected " + TAGS},
        {"{ tipo = 'pausa ', duracao = 60 }", "unknown variant `pausa `, expected " + TAGS},
        {"{ tipo = 'agua-sobe', aviso = 1 }", "unknown variant `agua-sobe`, expected " + TAGS},
        // The tag is judged before any other key.
        {"{ tipo = 'nada', aaa = -1 }", "unknown variant `nada`, expected " + TAGS},
        {"1", "invalid type: integer `1`, expected internally tagged enum MoveDef"},
        {"'pausa'", "invalid type: string \"pausa\", expected internally tagged enum MoveDef"},
        {"true", "invalid type: boolean `true`, expected internally tagged enum MoveDef"},
        {"1.5", "invalid type: floating point `1.5`, expected internally tagged enum MoveDef"},
        {"1979-05-27", "missing field `tipo`"},
    };
    for (const auto& c : cases) EXPECT_EQ(move_error(c.value), c.message) << c.value;
}

TEST(MoveDefRead, KeyFaults) {
    // Limits are tried one step outside: 65536 for u16, 256 for u8, 2147483648 for i32, and -1 for
    // the unsigned types. Numbers are not converted, so `60.0` is refused where an integer is
    // expected, and so is 1 for a boolean.
    const struct {
        const char* value;
        // The list of allowed keys is worded by its length: one key stands alone, two are joined
        // by `or`, and three or more follow `one of`.
        std::string message;
    } cases[] = {
        {"{ tipo = 'pausa' }", "missing field `duracao`"},
        {"{ tipo = 'pausa', duracao = 65536 }", "invalid value: integer `65536`, expected u16"},
        {"{ tipo = 'pausa', duracao = -1 }", "invalid value: integer `-1`, expected u16"},
        {"{ tipo = 'pausa', duracao = 60.0 }", "invalid type: floating point `60.0`, expected u16"},
        {"{ tipo = 'pausa', duracao = '60' }", "invalid type: string \"60\", expected u16"},
        {"{ tipo = 'invocar', inimigo = 'rato', limite = 256, aviso = 60 }",
         "invalid value: integer `256`, expected u8"},
        {"{ tipo = 'invocar', inimigo = 3, limite = 2, aviso = 60 }",
         "invalid type: integer `3`, expected a string"},
        {"{ tipo = 'investida', aviso = 1, velocidade = 2147483648 }",
         "invalid value: integer `2147483648`, expected i32"},
        {"{ tipo = 'mordida', celulas = 6, aviso = 75, esteiras = 1 }",
         "invalid type: integer `1`, expected a boolean"},
        {"{ tipo = 'agarrao', aviso = 75, descanso = 1, recuo = 0, maos = 256 }",
         "invalid value: integer `256`, expected u8"},
        {"{ tipo = 'sopro', aviso = 80, sopro = 30, alcance = -1 }",
         "invalid value: integer `-1`, expected u8"},
        {"{ tipo = 'pulo', aviso = 1, voo = 1, encalhe = 1, seguidos = 300, velocidade = 1, "
         "surdez = 1 }",
         "invalid value: integer `300`, expected u8"},
        // The three forms of the key list.
        {"{ tipo = 'pausa', duracao = 60, aviso = 1 }",
         "unknown field `aviso`, expected `duracao`"},
        {"{ tipo = 'investida', aviso = 1, velocidade = 1, alvo = 1 }",
         "unknown field `alvo`, expected `aviso` or `velocidade`"},
        {"{ tipo = 'invocar', inimigo = 'rato', limite = 2, aviso = 60, vezes = 1 }",
         "unknown field `vezes`, expected one of `inimigo`, `limite`, `aviso`"},
        // A misspelt key fails even with every required key given.
        {"{ tipo = 'barris', cada = 240, aviso = 1 }", "unknown field `aviso`, expected `cada`"},
        // Keys are read in byte order; a missing key is found only after all given keys.
        {"{ tipo = 'garra', largura = 300, aviso = -1 }",
         "invalid value: integer `-1`, expected u16"},
        {"{ tipo = 'garra', recuperacao = 1.5 }",
         "invalid type: floating point `1.5`, expected u16"},
        {"{ tipo = 'plantar' }", "missing field `intervalo`"},
        {"{ tipo = 'plantar', intervalo = 1, fogo = 1, vesko = 1, riso = 1, tonto = 1, "
         "velocidade = 1, perto = 1 }",
         "missing field `longe`"},
        {"{ tipo = 'bote', aviso = 1, esmagado = 1, velocidade = 1 }", "missing field `subida`"},
        {"{ tipo = 'agarrao', aviso = 1, recuo = 1 }", "missing field `descanso`"},
        // The final fight's and the false heart's records.
        {"{ tipo = 'carrinhos', voltas = 256 }", "invalid value: integer `256`, expected u8"},
        {"{ tipo = 'troca_modulo', aviso = 60, duracao = 1 }",
         "unknown field `duracao`, expected `aviso`"},
        {"{ tipo = 'ventriculo', aviso = 60 }", "missing field `duracao`"},
        {"{ tipo = 'transforma' }", "missing field `duracao`"},
        {"{ tipo = 'barris_caem', celulas = 256, aviso = 60 }",
         "invalid value: integer `256`, expected u8"},
        {"{ tipo = 'nucleo', aviso = 60, duracao = 240, golpe_em = 65536 }",
         "invalid value: integer `65536`, expected u16"},
    };
    for (const auto& c : cases) EXPECT_EQ(move_error(c.value), c.message) << c.value;
}

// Reading checks types and ranges, not sense: a duration of 0, a negative speed and an enemy
// called 'qualquer' all pass. Whoever uses a move must reckon with such values.
TEST(MoveDefRead, ValuesAsWritten) {
    const struct {
        const char* value;
        // Keys left out show their defaults here: `seguidos` of `pulo` and `ondas` of `batida`
        // become 1, the other optional numbers 0 and the flags false.
        MoveDef move;
    } cases[] = {
        {"{ duracao = 65535, tipo = 'pausa' }", Pausa{65535}},
        {"{ tipo = 'pausa', duracao = 0 }", Pausa{0}},
        {"{ tipo = 'invocar', aviso = 60, limite = 255, inimigo = 'qualquer' }",
         Invocar{"qualquer", 255, 60}},
        {"{ tipo = 'investida', aviso = 1, velocidade = -5 }", Investida{1, -5}},
        {"{ tipo = 'plantar', intervalo = 1, fogo = 1, vesko = 1, riso = 1, tonto = 1, "
         "velocidade = -12, perto = 6, longe = 3 }",
         Plantar{1, 1, 1, 1, 1, -12, 6, 3}},
        {"{ tipo = 'varredura', aviso = 90, velocidade = -28 }", Varredura{90, -28}},
        // Optional keys left out take their defaults.
        {"{ tipo = 'abrir', aviso = 60, duracao = 270 }", Abrir{60, 270, 0, 0}},
        {"{ tipo = 'mordida', celulas = 0, aviso = 75 }", Mordida{0, 75, false}},
        {"{ tipo = 'partida', aviso = 80, velocidade = 12 }", Partida{80, 12, false}},
        {"{ tipo = 'olho', aviso = 75, duracao = 270 }", Olho{75, 270, 0}},
        {"{ tipo = 'pulo', aviso = 90, voo = 26, encalhe = 300, velocidade = 11, surdez = 180 }",
         Pulo{90, 26, 300, 1, 11, 180}},
        {"{ tipo = 'batida', aviso = 75, aneis = 3, espaco = 3, passo = 30, brechas = 3 }",
         Batida{75, 3, 3, 30, 3, 1}},
        {"{ tipo = 'nucleo', aviso = 60, duracao = 240 }", Nucleo{60, 240, 0}},
        {"{ tipo = 'nucleo', aviso = 60, duracao = 240, golpe_em = 45 }", Nucleo{60, 240, 45}},
        {"{ tipo = 'carrinhos', voltas = 255 }", Carrinhos{255}},
        {"{ tipo = 'barris_caem', celulas = 4, aviso = 90 }", BarrisCaem{4, 90}},
        {"{ tipo = 'troca_modulo', aviso = 0 }", TrocaModulo{0}},
        {"{ tipo = 'agarrao', aviso = 75, descanso = 60, recuo = 0, maos = 2 }",
         Agarrao{75, 60, 0, 2}},
        {"{ tipo = 'onda', aviso = 75, largura = 2, silencio = 0 }", Onda{75, 2, 0}},
    };
    for (const auto& c : cases) {
        auto m = read_move(c.value);
        // The error is fetched only if the assertion fails, which matters because a move that was
        // read has none. Stopping here also keeps the next line from using a missing value.
        ASSERT_TRUE(m.has_value()) << c.value << ": " << m.error().message;
        // Equality covers the kind as well as the fields, so another kind holding the same numbers
        // would not pass.
        EXPECT_EQ(*m, c.move) << c.value;
    }
}

// In this form the tag comes first and the values follow in the order of the kind's fields, with
// no names to tell them apart. Optional values can be left out only from the end.
TEST(MoveDefRead, ArrayForm) {
    const struct {
        const char* value;
        // Lengths do not count the tag: `['pausa']` has length 0 and `['pausa', 30, 40]` length 2.
        // Too short and too long are worded differently. For `pulo` the fourth value is optional
        // and the fifth required, so three values and four both report length 4, and five report
        // length 5.
        std::string message;  // empty: it reads as `move`
        // Left at its default in the rows that expect a fault, where it is not looked at.
        MoveDef move{};
    } cases[] = {
        {"['pausa', 30]", "", Pausa{30}},
        {"['pausa']", "invalid length 0, expected struct variant MoveDef::Pausa with 1 element"},
        {"['pausa', 30, 40]", "invalid length 2, expected 1 element in sequence"},
        {"['pausa', 'x']", "invalid type: string \"x\", expected u16"},
        {"['investida', 105]",
         "invalid length 1, expected struct variant MoveDef::Investida with 2 elements"},
        {"['invocar', 'toupeira', 2, 60]", "", Invocar{"toupeira", 2, 60}},
        {"['andar', 210, 4]", "", Andar{210, 4}},
        {"['andar', 210]",
         "invalid length 1, expected struct variant MoveDef::Andar with 2 elements"},
        {"['barris', 240, 5]", "invalid length 2, expected 1 element in sequence"},
        {"['caldeira', 210, 30]", "invalid length 2, expected 1 element in sequence"},
        {"['olho', 75, 270]", "", Olho{75, 270, 0}},
        {"['olho', 75]", "invalid length 1, expected struct variant MoveDef::Olho with 3 elements"},
        {"['abrir', 60, 270]", "", Abrir{60, 270, 0, 0}},
        {"['abrir', 60, 270, 20]", "", Abrir{60, 270, 20, 0}},
        {"['abrir', 60, 270, 5, 75]", "", Abrir{60, 270, 5, 75}},
        {"['abrir', 60, 270, 5, 75, 1]", "invalid length 5, expected 4 elements in sequence"},
        {"['mordida', 6, 75, 1]", "invalid type: integer `1`, expected a boolean"},
        // A length error names the first missing required value's position, past `seguidos`.
        {"['pulo', 90, 26, 300]",
         "invalid length 4, expected struct variant MoveDef::Pulo with 6 elements"},
        {"['pulo', 90, 26, 300, 2]",
         "invalid length 4, expected struct variant MoveDef::Pulo with 6 elements"},
        {"['pulo', 90, 26, 300, 2, 14]",
         "invalid length 5, expected struct variant MoveDef::Pulo with 6 elements"},
        {"['pulo', 90, 26, 300, 2, 14, 120]", "", Pulo{90, 26, 300, 2, 14, 120}},
        {"['pulo', 90, 26, 300, 2, 14, 120, 0]",
         "invalid length 7, expected 6 elements in sequence"},
        {"['batida', 75, 3, 3, 30, 3]", "", Batida{75, 3, 3, 30, 3, 1}},
        {"['nucleo', 60, 240]", "", Nucleo{60, 240, 0}},
        {"['plantar', 240, 3, 150, 60, 90, 12, 3]",
         "invalid length 7, expected struct variant MoveDef::Plantar with 8 elements"},
        {"[]", "missing field `tipo`"},
        {"[4, 30]", "invalid type: integer `4`, expected variant identifier"},
        {"['Pausa', 30]", "unknown variant `Pausa`, expected " + TAGS},
    };
    for (const auto& c : cases) {
        auto m = read_move(c.value);
        // The empty message decides which way a row is judged, so a row that expects a fault must
        // spell out its text.
        if (c.message.empty()) {
            ASSERT_TRUE(m.has_value()) << c.value << ": " << m.error().message;
            EXPECT_EQ(*m, c.move) << c.value;
        } else {
            // Without this, asking for the error of a move that did read would be undefined.
            ASSERT_FALSE(m.has_value()) << c.value;
            EXPECT_EQ(m.error().message, c.message) << c.value;
        }
    }
}

// An unknown key makes the reader recite the keys it allows, so each kind's list can be checked
// without any valid values. It works because an unknown key is reported before missing ones.
TEST(MoveDefRead, EveryKindListsItsKeysInOrder) {
    const struct {
        const char* tag;
        // The order is that of the fields, which is also the order of the values in the array
        // form. Moving a field therefore changes both the message and the meaning of every array
        // already written.
        const char* keys;
    } kinds[] = {
        {"investida", "`aviso` or `velocidade`"},
        {"atordoada", "`duracao`"},
        {"chuva", "`sombras` or `aviso`"},
        {"invocar", "one of `inimigo`, `limite`, `aviso`"},
        {"pausa", "`duracao`"},
        {"plantar",
         "one of `intervalo`, `fogo`, `vesko`, `riso`, `tonto`, `velocidade`, `perto`, `longe`"},
        {"sumir", "one of `duracao`, `aviso`, `dinamites`, `fogo`, `vesko`, `visivel`"},
        {"barris", "`cada`"},
        {"andar", "`duracao` or `velocidade`"},
        {"garra", "one of `aviso`, `largura`, `alcance`, `recuperacao`"},
        {"cristais", "`celulas` or `aviso`"},
        {"giro", "one of `aviso`, `duracao`, `janela`"},
        {"abrir", "one of `aviso`, `duracao`, `inverte_em`, `morde_em`"},
        {"mordida", "one of `celulas`, `aviso`, `esteiras`"},
        {"bote", "one of `aviso`, `subida`, `esmagado`, `alcance`, `velocidade`"},
        {"comer", "one of `aviso`, `duracao`, `velocidade`"},
        {"estacao", "`duracao`"},
        {"partida", "one of `aviso`, `velocidade`, `troca`"},
        {"vapor", "`aviso` or `duracao`"},
        {"caldeira", "`duracao`"},
        {"olho", "one of `aviso`, `duracao`, `agarra_em`"},
        {"agarrao", "one of `aviso`, `descanso`, `recuo`, `maos`"},
        {"troca", "`aviso`"},
        {"varredura", "`aviso` or `velocidade`"},
        {"salto", "one of `aviso`, `voo`, `pouso`"},
        {"sopro", "one of `aviso`, `sopro`, `alcance`"},
        {"bolas", "`celulas` or `aviso`"},
        {"esfria", "one of `duracao`, `erupcao`, `periodo`"},
        {"pulo", "one of `aviso`, `voo`, `encalhe`, `seguidos`, `velocidade`, `surdez`"},
        {"onda", "one of `aviso`, `largura`, `silencio`"},
        {"agua_sobe", "`aviso`"},
        {"batida", "one of `aviso`, `aneis`, `espaco`, `passo`, `brechas`, `ondas`"},
        {"ventriculo", "`aviso` or `duracao`"},
        {"troca_modulo", "`aviso`"},
        {"transforma", "`duracao`"},
        {"nucleo", "one of `aviso`, `duracao`, `golpe_em`"},
        {"barris_caem", "`celulas` or `aviso`"},
        {"carrinhos", "`voltas`"},
        {"jatos", "`faixas` or `aviso`"},
        {"tentaculos", "`celulas` or `aviso`"},
        {"tiros", "`linhas` or `aviso`"},
        {"braco", "`aviso` or `velocidade`"},
    };
    // Ties the table to the variant: a kind added to `MoveDef` without a row here stops the test
    // at once.
    ASSERT_EQ(std::size(kinds), std::variant_size_v<MoveDef>);
    for (size_t i = 0; i < std::size(kinds); ++i) {
        const std::string tag = kinds[i].tag;
        EXPECT_EQ(move_error("{ tipo = '" + tag + "', zz = 1 }"),
                  std::string("unknown field `zz`, expected ") + kinds[i].keys)
            << tag;
    }
}

// Gives a copy of the built-in file's text, or an empty string if no file has that name. Since
// empty text parses to an empty table, a wrong name would show as a wrong number of moves and not
// as a parse error.
std::string builtin_text(std::string_view name) {
    for (const CampaignFile& f : builtin_campaign_source()) {
        if (f.name == name) return std::string(f.text.view());
    }
    return {};
}

TEST(MoveLibrary, ReadInIdOrder) {
    // `curta` has to come before the first header, because a TOML key written after one belongs to
    // that table. The ids stand as curta, pausa, chuva, so the file's order differs from the
    // sorted one expected below.
    auto table = parse_move_file(
        "curta = ['pausa', 30]\n[pausa]\nduracao = 60\ntipo = 'pausa'\n[chuva]\ntipo = 'chuva'\n"
        "sombras = 6\naviso = 60\n");
    ASSERT_TRUE(table.has_value()) << table.error();
    // A move in array form and moves written as tables end up as the same kind of entry.
    EXPECT_EQ(*table,
              (MoveTable{{"chuva", Chuva{6, 60}}, {"curta", Pausa{30}}, {"pausa", Pausa{60}}}));
    // The pointer leads into the table itself, to its second entry, so it is good only as long as
    // the table lives and is not changed.
    EXPECT_EQ(find_move(*table, "curta"), &(*table)[1].def);
    // Ids are compared exactly, capitals included, and an unknown one gives null, so callers must
    // check before using the result.
    EXPECT_EQ(find_move(*table, "Pausa"), nullptr);
    EXPECT_TRUE(parse_move_file("")->empty());

    // The first faulty move in id order is reported, wherever it stands in the file.
    EXPECT_EQ(parse_move_file("[b]\ntipo = 'pausa'\n[a]\ntipo = 'pausa'\nduracao = -1\n").error(),
              "TOML parse error at line 5, column 11\n"
              "  |\n"
              "5 | duracao = -1\n"
              "  |           ^^\n"
              "invalid value: integer `-1`, expected u16");
    EXPECT_TRUE(parse_move_file("[a]\ntipo = 'pausa'\nduracao = 1\n[a]\n")
                    .error()
                    .starts_with("TOML parse error at line 4"));
}

TEST(MoveLibrary, BuiltInMoves) {
    auto table = parse_move_file(builtin_text("golpes.toml"));
    ASSERT_TRUE(table.has_value()) << table.error();
    // Must be changed along with the file whenever a built-in move is added or removed.
    EXPECT_EQ(table->size(), 82u);

    // Holds the kinds by their index in the variant, so moves of the same kind count once: 82
    // moves come down to 42 kinds, which means that no kind is without a built-in move.
    std::set<size_t> kinds;
    for (const MoveEntry& m : *table) kinds.insert(m.def.index());
    EXPECT_EQ(kinds.size(), 42u);

    // One move of every kind, with its values.
    const struct {
        const char* id;
        // Values stand in field order. `Pulo{90, 26, 300, 1, 12, 150}` means `aviso` 90, `voo` 26,
        // `encalhe` 300, `seguidos` 1, `velocidade` 12 and `surdez` 150.
        MoveDef move;
    } spot[] = {
        {"investida", Investida{105, 32}},
        {"atordoada_curta", Atordoada{210}},
        {"mae_teto", Chuva{6, 75}},
        {"falso_invoca", Invocar{"falso", 2, 60}},
        {"mandibula_espera_curta", Pausa{165}},
        {"estopim_planta", Plantar{240, 3, 150, 60, 90, 12, 3, 6}},
        {"estopim_some", Sumir{120, 60, 2, 3, 90, 300}},
        {"estopim_barris", Barris{240}},
        {"drusa_anda_curto", Andar{140, 4}},
        {"drusa_garra", Garra{80, 3, 3, 240}},
        {"drusa_cristais_mais", Cristais{8, 60}},
        {"drusa_giro", Giro{80, 120, 210}},
        {"mandibula_abre_final", Abrir{60, 210, 5, 75}},
        {"mandibula_mordida", Mordida{6, 75, false}},
        {"cupim_bote_rapido", Bote{80, 120, 240, 1, 6}},
        {"cupim_come", Comer{80, 240, 4}},
        {"trem_estacao_2", Estacao{210}},
        {"trem_partida_troca", Partida{105, 20, true}},
        {"trem_vapor", Vapor{60, 30}},
        {"trem_caldeira", Caldeira{210}},
        {"poco_olho_mao", Olho{75, 270, 120}},
        {"poco_agarra_duas", Agarrao{75, 120, 300, 2}},
        {"poco_troca", Troca{90}},
        {"poco_varre", Varredura{90, 28}},
        {"salamandra_salta", Salto{75, 60, 24}},
        {"salamandra_sopro", Sopro{80, 30, 5}},
        {"salamandra_bolas", Bolas{6, 75}},
        {"salamandra_esfria_minima", Esfria{210, 80, 420}},
        {"bagre_pulo_2", Pulo{90, 26, 300, 1, 12, 150}},
        {"bagre_onda_rapida", Onda{75, 2, 240}},
        {"bagre_agua_sobe", AguaSobe{120}},
        {"falso_batida_dupla", Batida{75, 3, 3, 30, 3, 2}},
        {"falso_ventriculo", Ventriculo{60, 300}},
        {"mae_troca", TrocaModulo{120}},
        {"mae_transforma", Transforma{180}},
        {"mae_nucleo_f3", Nucleo{60, 240, 45}},
        {"mae_barris", BarrisCaem{3, 75}},
        {"mae_carrinhos", Carrinhos{1}},
        {"mae_jatos", Jatos{2, 75}},
        {"mae_tentaculos", Tentaculos{6, 75}},
        {"mae_tiros", Tiros{2, 60}},
        {"mae_braco", Braco{90, 28}},
    };
    // Checks the table above rather than the library: a kind listed twice in place of another
    // would otherwise leave one kind untested without any failure.
    std::set<size_t> spotted;
    for (const auto& s : spot) {
        const MoveDef* m = find_move(*table, s.id);
        // Ends the test on an unknown id, since the next line reads through the pointer.
        ASSERT_NE(m, nullptr) << s.id;
        EXPECT_EQ(*m, s.move) << s.id;
        // Inserted from the expected move, so the count below speaks for the rows even where a
        // value has just differed.
        spotted.insert(s.move.index());
    }
    EXPECT_EQ(spotted.size(), 42u);
}

}  // namespace
}  // namespace dunavrel_core::file
