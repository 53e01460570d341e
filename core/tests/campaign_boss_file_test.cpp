// Boss files: the ArenaFile record, its stages and modules, their faults, and the shipped files.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_source.hpp"
#include "core/src/campaign/files/boss_file.hpp"
#include "core/src/campaign/move_entry.hpp"
#include "core/src/data/campaign_ids.hpp"
#include "core/src/data/toml_value.hpp"
#include "core/src/state/layout.hpp"
#include "core/tests/support/key_text.hpp"

namespace dunavrel_core::file {
namespace {

// The required top-level keys of a boss file, in order, each with a value that reads; the
// stages follow them.
const std::vector<std::pair<std::string, std::string>> BOSS_REQUIRED = {
    {"id", "'drusa'"},    {"nome", "{ pt = 'Drusa', en = 'Druse', es = 'Drusa' }"},
    {"vida", "5"},        {"corpo", "[3, 3]"},
    {"inicio", "[7, 5]"}, {"semente", "21"},
    {"layout", "'#'"},
};
// One stage in force from full health, with a one-move cycle. It opens with a table header, so it
// has to come after the top-level keys: in TOML a key written below `[[etapa]]` belongs to the
// stage.
const std::string STAGES = "[[etapa]]\nvida_ate = 100\nciclo = ['drusa_anda']\n";

// A boss file of the required keys with `changes` applied (a key given none is left out),
// then `tables`.
std::string boss_text(const testing::KeyChanges& changes = {}, const std::string& tables = STAGES) {
    // `tables` goes last for the same reason. A case that gives `etapa` as a key must pass ""
    // here, since the text would otherwise define `etapa` twice and fail as TOML before the reader
    // saw it.
    return testing::key_text(BOSS_REQUIRED, changes) + tables;
}

// Parses and reads in two steps, so an error here is the reader's bare message without line and
// column. The text must be valid TOML; the faults under test are those of the record, not of the
// syntax.
data::ReadResult<ArenaFile> read_boss(const std::string& text) {
    auto doc = data::Document::parse(text);
    EXPECT_TRUE(doc.has_value()) << text;
    return read_arena_file(doc->root());
}

// A text that reads gives "(read)", which equals none of the expected messages, so a fault that
// goes unnoticed shows up as a plain mismatch beside the case's name.
std::string boss_error(const std::string& text) {
    auto boss = read_boss(text);
    return boss ? std::string("(read)") : boss.error().message;
}

TEST(ArenaFileRead, RequiredKeysAndDefaults) {
    // Only the required keys and one stage are given, so the checks from `ponto_fraco` to `modulo`
    // show the value a key takes when it is left out.
    auto boss = read_boss(boss_text());
    ASSERT_TRUE(boss.has_value()) << boss.error().message;
    EXPECT_EQ(boss->id, "drusa");
    EXPECT_EQ(boss->nome, (Names{"Drusa", "Druse", "Drusa"}));
    EXPECT_EQ(boss->vida, 5);
    EXPECT_EQ(boss->corpo, (BodySize{3, 3}));
    EXPECT_EQ(boss->inicio, (CellXY{7, 5}));
    EXPECT_EQ(boss->semente, 21u);
    EXPECT_EQ(boss->layout, "#");
    EXPECT_EQ(boss->ponto_fraco, WeakPoint::Traseira);
    // A file without `cerebro` gets Perfuratriz whatever its `id`: this one is `drusa` and still
    // does. A boss with another behaviour has to name it.
    EXPECT_EQ(boss->cerebro, BossKind::Perfuratriz);
    EXPECT_EQ(boss->piso, FloorFile{});
    EXPECT_EQ(boss->musica, "");
    EXPECT_EQ(boss->caixotes, 0u);
    EXPECT_TRUE(boss->truques.empty());
    EXPECT_TRUE(boss->postos.empty());
    EXPECT_EQ(boss->tema, std::nullopt);
    EXPECT_TRUE(boss->variantes.empty());
    EXPECT_TRUE(boss->modulo.empty());
    ASSERT_EQ(boss->etapa.size(), 1u);
    // `golpes_modulo` may be left out of a stage and then reads as 0.
    EXPECT_EQ(boss->etapa[0], (StageDef{100, {"drusa_anda"}, 0}));

    // Stages and modules also read from arrays of their values; an empty stage list is read.
    auto listed = read_boss(boss_text(
        {{"etapa", "[[100, ['a', 'b']], [50, [], 2]]"},
         {"modulo", "[['paiol', 3, ['x'], 'n'], { truque = 'ramal', ciclo = [], nucleo = 'm' }]"},
         {"postos", "[[7, 3], [11, 7]]"},
         {"corpo", "[5, 4, 9]"},
         {"vida", "0"},
         {"ponto_fraco", "'corpo'"},
         {"cerebro", "{ mae-kovarna = {} }"}},
        ""));
    ASSERT_TRUE(listed.has_value()) << listed.error().message;
    // The values of a stage array stand for `vida_ate`, `ciclo` and `golpes_modulo` in that order.
    // The first entry has two values and takes 0 for the third; the second gives all three, with
    // an empty cycle, which the reader accepts.
    EXPECT_EQ(listed->etapa, (std::vector<StageDef>{{100, {"a", "b"}, 0}, {50, {}, 2}}));
    // A module array holds `truque`, `variante`, `ciclo`, `nucleo`. The second module is written
    // as a table, which shows that both forms may stand in one list, and that a `variante` left
    // out is 0.
    EXPECT_EQ(listed->modulo,
              (std::vector<ModuleFile>{{"paiol", 3, {"x"}, "n"}, {"ramal", 0, {}, "m"}}));
    EXPECT_EQ(listed->postos, (std::vector<CellXY>{{7, 3}, {11, 7}}));
    // `corpo` was given as [5, 4, 9]: elements past the second are dropped without a fault, while
    // too few are refused, as the "short body" case below shows.
    EXPECT_EQ(listed->corpo, (BodySize{5, 4}));
    EXPECT_EQ(listed->ponto_fraco, WeakPoint::Corpo);
    // An enum value may be a string or a table whose single key is the variant's name, here `{
    // mae-kovarna = {} }`. Anything else gives "wanted string or table".
    EXPECT_EQ(listed->cerebro, BossKind::MaeKovarna);
    // The reader takes an empty list and refuses only an absent key. The rule that a boss needs a
    // stage belongs to the later build of the level, which answers "chefe sem etapas".
    EXPECT_TRUE(read_boss(boss_text({{"etapa", "[]"}}, ""))->etapa.empty());
}

TEST(ArenaFileRead, Faults) {
    // The message lists the accepted keys in the order the reader holds them, so a key added to or
    // moved within the boss record changes this text too.
    const std::string keys =
        "one of `id`, `nome`, `vida`, `corpo`, `ponto_fraco`, `inicio`, `piso`, `musica`, "
        "`semente`, `caixotes`, `truques`, `cerebro`, `postos`, `tema`, `layout`, `variantes`, "
        "`etapa`, `modulo`";
    // These are the names as a file writes them, with hyphens, in the order the reader prints
    // them.
    const std::string bosses =
        "one of `perfuratriz`, `estopim`, `drusa`, `mandibula`, `cupim-rei`, `maria-fumaca`, "
        "`mao-do-poco`, `salamandra`, `bagre`, `falso-coracao`, `mae-kovarna`";
    // The bare header, so that each stage case supplies all the keys of its one stage.
    const std::string stage = "[[etapa]]\n";
    // A readable stage stands before the module header, so the required `etapa` is present and the
    // fault reported is the module's own.
    const std::string module = STAGES + "[[modulo]]\n";
    // Each text is a readable boss file with one thing wrong, apart from "first missing in order",
    // which drops two keys. That case lists `semente` before `vida` in its changes and still
    // expects `vida`, because the reader goes by the order of the record.
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"a level key", boss_text({{"objetivo", "{ tipo = 'cacada' }"}}),
         "unknown field `objetivo`, expected " + keys},
        {"no stages", boss_text({}, ""), "missing field `etapa`"},
        {"first missing in order", boss_text({{"semente", std::nullopt}, {"vida", std::nullopt}}),
         "missing field `vida`"},
        {"health above u8", boss_text({{"vida", "256"}}),
         "invalid value: integer `256`, expected u8"},
        {"negative seed", boss_text({{"semente", "-1"}}),
         "invalid value: integer `-1`, expected u64"},
        {"negative crates", boss_text({{"caixotes", "-5"}}),
         "invalid value: integer `-5`, expected u32"},
        {"short body", boss_text({{"corpo", "[3]"}}),
         "invalid length 1, expected an array of length 2"},
        {"body not an array", boss_text({{"corpo", "3"}}),
         "invalid type: integer `3`, expected an array of length 2"},
        {"start cell element", boss_text({{"inicio", "['a', 1]"}}),
         "invalid type: string \"a\", expected i32"},
        {"short post", boss_text({{"postos", "[[7, 3], [1]]"}}),
         "invalid length 1, expected an array of length 2"},
        {"unknown behaviour", boss_text({{"cerebro", "'broca'"}}),
         "unknown variant `broca`, expected " + bosses},
        {"behaviour as number", boss_text({{"cerebro", "3"}}), "wanted string or table"},
        {"unknown weak point", boss_text({{"ponto_fraco", "'frente'"}}),
         "unknown variant `frente`, expected `traseira` or `corpo`"},
        {"weak point as array", boss_text({{"ponto_fraco", "['corpo']"}}),
         "wanted string or table"},
        {"music not text", boss_text({{"musica", "1"}}),
         "invalid type: integer `1`, expected a string"},
        {"variants not a list", boss_text({{"variantes", "'x'"}}),
         "invalid type: string \"x\", expected a sequence"},
        {"floor key", boss_text({{"piso", "{ vida = 1 }"}}),
         "unknown field `vida`, expected one of `bombas`, `fogo`, `velocidade`, `chute`, `luva`, "
         "`detonador`, `broca`, `polvora`, `picareta`, `capacete`, `canario`, `botas`"},
        {"stages not a list", boss_text({{"etapa", "{}"}}, ""),
         "invalid type: map, expected a sequence"},
        {"stage without cycle", boss_text({}, stage + "vida_ate = 100\n"), "missing field `ciclo`"},
        {"stage key", boss_text({}, stage + "vida_ate = 1\nciclo = []\nx = 1\n"),
         "unknown field `x`, expected one of `vida_ate`, `ciclo`, `golpes_modulo`"},
        {"stage share above u8", boss_text({}, stage + "vida_ate = 300\nciclo = []\n"),
         "invalid value: integer `300`, expected u8"},
        {"cycle of numbers", boss_text({}, stage + "vida_ate = 1\nciclo = [1]\n"),
         "invalid type: integer `1`, expected a string"},
        {"short stage array", boss_text({{"etapa", "[[100]]"}}, ""),
         "invalid length 1, expected struct StageDef with 3 elements"},
        {"stage not a table", boss_text({{"etapa", "[5]"}}, ""),
         "invalid type: integer `5`, expected struct StageDef"},
        {"module without core", boss_text({}, module + "truque = 'paiol'\nciclo = []\n"),
         "missing field `nucleo`"},
        {"module key", boss_text({}, module + "truque = 'p'\nciclo = []\nnucleo = 'n'\nx = 1\n"),
         "unknown field `x`, expected one of `truque`, `variante`, `ciclo`, `nucleo`"},
        {"module variant above u8",
         boss_text({}, module + "truque = 'p'\nvariante = 256\nciclo = []\nnucleo = 'n'\n"),
         "invalid value: integer `256`, expected u8"},
        {"module array without core", boss_text({{"modulo", "[['paiol', 0, ['a']]]"}}),
         "invalid length 3, expected struct ModuleFile with 4 elements"},
        {"module array of its trick", boss_text({{"modulo", "[['paiol']]"}}),
         "invalid length 2, expected struct ModuleFile with 4 elements"},
    };
    // Messages are compared whole. The length in an array fault is the position of the first
    // required element not there, not the size of the array: `[['paiol']]` has one element,
    // `variante` at position 1 may be absent, so the first one missed is `ciclo` at position 2 and
    // the message says 2.
    for (const auto& c : cases) EXPECT_EQ(boss_error(c.text), c.message) << c.name;
}

TEST(ArenaFileRead, FaultIsShownWhereItStands) {
    const std::string text = boss_text({}, "[[etapa]]\nvida_ate = 100\nciclo = 'x'\n");
    // Unlike `read_boss`, `read_document` takes the text itself, so it can draw the faulty line.
    // Its error is the finished string, with the reader's message as the last line.
    auto boss = data::read_document<ArenaFile>(text, read_arena_file);
    ASSERT_FALSE(boss.has_value());
    EXPECT_EQ(boss.error(),
              "TOML parse error at line 10, column 9\n"
              "   |\n"
              "10 | ciclo = 'x'\n"
              "   |         ^^^\n"
              "invalid type: string \"x\", expected a sequence");
}

// The built-in files named `prefix`*, with their texts.
std::vector<CampaignFile> builtin_files(std::string_view prefix) {
    // The files keep the order in which the source lists them. Both tests below depend on it, one
    // by matching rows to files by index and the other by picking bosses by position.
    std::vector<CampaignFile> out;
    for (CampaignFile& f : builtin_campaign_source()) {
        // Matching entries are moved out, so a file's text is handed over with its name and the
        // entry left behind is not read again.
        if (f.name.starts_with(prefix)) out.push_back(std::move(f));
    }
    return out;
}

// Collects the move ids of the stage cycles first, then each module's cycle followed by its
// `nucleo`, which is a move id as well. Repeats are kept; the caller's set folds them.
std::vector<std::string> all_ids(const ArenaFile& boss) {
    std::vector<std::string> ids;
    for (const StageDef& s : boss.etapa) ids.insert(ids.end(), s.ciclo.begin(), s.ciclo.end());
    for (const ModuleFile& m : boss.modulo) {
        ids.insert(ids.end(), m.ciclo.begin(), m.ciclo.end());
        ids.push_back(m.nucleo);
    }
    return ids;
}

TEST(BossFiles, ShippedFilesRead) {
    // The floor kits are built from one another, and fields not set here keep the defaults of
    // FloorFile. As whole records are compared, a shipped file that gave an extra item would fail
    // too.
    FloorFile plain;
    plain.bombas = 2;
    plain.fogo = 3;
    FloorFile three = plain;
    three.bombas = 3;
    FloorFile grip = plain;
    grip.chute = grip.luva = true;
    // Copied from `grip`, so it has `chute` and `luva` as well as its own 3 bombs and fire 4.
    FloorFile mother = grip;
    mother.bombas = 3;
    mother.fogo = 4;
    // One row for each shipped boss, sorted by file name, since row i is compared with file i. A
    // new boss goes in at its sorted place, not at the end.
    const struct {
        const char* id;
        Names nome;
        uint8_t vida;
        BodySize corpo;
        CellXY inicio;
        FloorFile piso;
        const char* musica;
        std::optional<std::string> tema;
        uint64_t semente;
        std::vector<std::string> truques;
        std::vector<uint8_t> stages;  // `vida_ate` of each
        size_t variants;
    } shipped[] = {
        {"bagre",
         {"Bagre Cego", "Blind Catfish", "Bagre Ciego"},
         7,
         {4, 3},
         {7, 6},
         plain,
         "chefe_fundo",
         std::nullopt,
         53,
         {"alagada"},
         {100, 60, 30},
         1},
        {"cupim-rei",
         {"Cupim-Rei", "Termite King", "Rey Termita"},
         6,
         {3, 3},
         {7, 6},
         plain,
         "chefe_fundo",
         std::nullopt,
         41,
         {"escorada"},
         {100, 60, 30},
         0},
        {"drusa",
         {"Drusa", "Druse", "Drusa"},
         5,
         {3, 3},
         {7, 5},
         plain,
         "chefe",
         std::nullopt,
         21,
         {"cristal"},
         {100, 50},
         0},
        {"estopim",
         {"Estopim", "Fuse", "Mecha"},
         4,
         {1, 1},
         {7, 3},
         plain,
         "chefe",
         std::nullopt,
         11,
         {"paiol"},
         {100, 50},
         0},
        {"falso-coracao",
         {"Falso Coração", "False Heart", "Falso Corazón"},
         6,
         {5, 4},
         {7, 2},
         plain,
         "coracao",
         "coracao",
         61,
         {},
         {100, 50},
         0},
        {"mae-kovarna",
         {"Mãe-Kovarna", "Kovarn Mother", "Madre Kovarna"},
         10,
         {7, 5},
         {7, 3},
         mother,
         "mae_kovarna",
         "coracao",
         67,
         {},
         {100, 66, 33},
         5},
        {"mandibula",
         {"Mandíbula", "Maw", "Mandíbula"},
         5,
         {7, 3},
         {7, 2},
         plain,
         "chefe_fundo",
         std::nullopt,
         31,
         {"britagem"},
         {100, 60, 25},
         0},
        {"mao-do-poco",
         {"Mão do Poço", "Pit Hand", "Mano del Pozo"},
         6,
         {7, 1},
         {7, 1},
         grip,
         "chefe_fundo",
         std::nullopt,
         61,
         {"gaiolas"},
         {100, 60, 30},
         0},
        {"maria-fumaca",
         {"Maria-Fumaça", "Smoky Mary", "María Humo"},
         6,
         {1, 1},
         {7, 4},
         plain,
         "chefe_fundo",
         std::nullopt,
         51,
         {"ramal"},
         {100, 66, 33},
         0},
        {"perfuratriz",
         {"Perfuratriz", "The Drill", "Perforadora"},
         4,
         {3, 3},
         {7, 3},
         three,
         "chefe",
         std::nullopt,
         5,
         {},
         {100, 50},
         0},
        {"salamandra",
         {"Salamandra de Vapor", "Steam Salamander", "Salamandra de Vapor"},
         7,
         {3, 3},
         {7, 3},
         plain,
         "chefe_fundo",
         std::nullopt,
         51,
         {"termal"},
         {100, 60, 30},
         0},
    };
    const std::vector<CampaignFile> files = builtin_files("chefes/");
    // This has to stop the test on a mismatch: the loop below runs over the files and uses the
    // same index into `shipped`, so one file more would read past the table.
    ASSERT_EQ(files.size(), std::size(shipped));
    for (size_t i = 0; i < files.size(); ++i) {
        const auto& s = shipped[i];
        // Ties the row to its file before the fields are compared, so a shifted order shows as a
        // wrong name and not just as a run of wrong values.
        EXPECT_EQ(files[i].name, "chefes/" + std::string(s.id) + ".toml");
        auto boss = data::read_document<ArenaFile>(files[i].text.view(), read_arena_file);
        ASSERT_TRUE(boss.has_value()) << files[i].name << "\n" << boss.error();
        EXPECT_EQ(boss->id, s.id);
        EXPECT_EQ(boss->nome, s.nome) << s.id;
        EXPECT_EQ(boss->vida, s.vida) << s.id;
        EXPECT_EQ(boss->corpo, s.corpo) << s.id;
        EXPECT_EQ(boss->inicio, s.inicio) << s.id;
        EXPECT_EQ(boss->piso, s.piso) << s.id;
        EXPECT_EQ(boss->musica, s.musica) << s.id;
        EXPECT_EQ(boss->tema, s.tema) << s.id;
        EXPECT_EQ(boss->semente, s.semente) << s.id;
        EXPECT_EQ(boss->truques, s.truques) << s.id;
        EXPECT_EQ(boss->caixotes, 0u) << s.id;
        // Only the health limits are collected here; what the cycles contain is looked at in the
        // next test.
        std::vector<uint8_t> stages;
        for (const StageDef& st : boss->etapa) stages.push_back(st.vida_ate);
        EXPECT_EQ(stages, s.stages) << s.id;
        EXPECT_EQ(boss->variantes.size(), s.variants) << s.id;
        // Each file plays its own behaviour, the Perfuratriz by leaving `cerebro` out.
        const auto kind = data::boss_id_variant(s.id);
        // The optional must hold a value before the next line reads it. The id is looked up as a
        // variant number and compared as an int with the behaviour the file asked for, so an id
        // and a `cerebro` that disagree are caught.
        ASSERT_TRUE(kind.has_value()) << s.id;
        EXPECT_EQ(static_cast<int>(boss->cerebro), *kind) << s.id;
        EXPECT_EQ(boss->ponto_fraco, WeakPoint::Traseira) << s.id;
        // Salamandra alone has posts, so the list must be empty exactly when the id is another.
        // The id is made a std::string because comparing two `const char*` would compare
        // addresses, not letters.
        EXPECT_EQ(boss->postos.empty(), std::string(s.id) != "salamandra") << s.id;

        // Every drawing is a 15 × 13 arena, and a variant changes neither walls nor spawns.
        auto base = parse_map_text(boss->layout);
        ASSERT_TRUE(base.has_value()) << s.id << ": " << base.error();
        EXPECT_EQ(base->width, 15) << s.id;
        // Variants are shown from 1 in the failure texts, hence `v + 1`.
        for (size_t v = 0; v < boss->variantes.size(); ++v) {
            auto variant = parse_map_text(boss->variantes[v]);
            ASSERT_TRUE(variant.has_value()) << s.id << " " << v + 1 << ": " << variant.error();
            // Spawns are compared as a whole, so neither their places nor their order may differ
            // from the base drawing.
            EXPECT_EQ(variant->spawns, base->spawns) << s.id << " " << v + 1;
            for (size_t c = 0; c < base->cells.size(); ++c) {
                // What is compared is whether each cell is a wall, not its kind. A variant may
                // therefore swap one open kind for another, but may not add or remove a wall.
                EXPECT_EQ(variant->cells[c].kind == LayoutKind::Wall,
                          base->cells[c].kind == LayoutKind::Wall)
                    << s.id << " " << v + 1 << " cell " << c;
            }
        }
    }
}

TEST(BossFiles, ShippedCyclesAndModules) {
    std::vector<ArenaFile> bosses;
    for (const CampaignFile& f : builtin_files("chefes/")) {
        auto boss = data::read_document<ArenaFile>(f.text.view(), read_arena_file);
        ASSERT_TRUE(boss.has_value()) << boss.error();
        // Stored in file order, which is what gives the fixed indexes below their meaning.
        bosses.push_back(std::move(*boss));
    }
    // Index 9 is the tenth name in sorted order, 10 is salamandra and 5 is mae-kovarna. A boss
    // file added earlier in the alphabet shifts all three.
    const ArenaFile& perfuratriz = bosses[9];
    // Stage index 1 is the one from half health down. A cycle is a sequence, so repeated moves
    // such as `investida` and `pausa` have to stay where they stand.
    EXPECT_EQ(perfuratriz.etapa[1].ciclo,
              (std::vector<std::string>{"investida", "pausa", "investida", "atordoada_curta",
                                        "chuva", "invocar_toupeiras", "pausa"}));
    const ArenaFile& salamandra = bosses[10];
    // The posts keep the order of the file, which is not sorted by column.
    EXPECT_EQ(salamandra.postos, (std::vector<CellXY>{{7, 3}, {11, 7}, {3, 7}}));
    const ArenaFile& mother = bosses[5];
    std::vector<uint8_t> shares;
    for (const StageDef& st : mother.etapa) shares.push_back(st.golpes_modulo);
    // The middle stage expects 0, which is also what a stage without `golpes_modulo` reads as.
    EXPECT_EQ(shares, (std::vector<uint8_t>{1, 0, 1}));
    EXPECT_EQ(mother.etapa[2].ciclo.back(), "mae_nucleo_f3");
    // The fields are `truque`, `variante`, `ciclo`, `nucleo`. The file has five `variantes`, and
    // the numbers used here run from 0 to 5, with 0 shared by three modules.
    const std::vector<ModuleFile> modules = {
        {"paiol", 0, {"mae_barris", "mae_pausa", "mae_barris"}, "mae_nucleo_barril"},
        {"cristal", 0, {"mae_cristais", "mae_pausa", "mae_cristais"}, "mae_nucleo"},
        {"britagem", 1, {"mae_mordida", "mae_pausa", "mae_mordida"}, "mae_nucleo"},
        {"escorada", 0, {"mae_teto", "mae_pausa", "mae_teto"}, "mae_nucleo_escora"},
        {"ramal", 2, {"mae_carrinhos"}, "mae_nucleo_trilho"},
        {"gaiolas", 3, {"mae_maos", "mae_pausa", "mae_maos"}, "mae_nucleo_gaiola"},
        {"termal", 4, {"mae_jatos", "mae_pausa", "mae_jatos"}, "mae_nucleo_geiser"},
        {"alagada", 5, {"mae_onda", "mae_pausa", "mae_onda"}, "mae_nucleo_agua"},
    };
    EXPECT_EQ(mother.modulo, modules);

    // Every move the files name is in the library, and every move of the library is named.
    const CampaignCatalog c = load_campaign_source_from(std::nullopt);
    // Moves and enemies are each held as a value or an error, and the loops below read both
    // values, so a failure has to end the test here with its message.
    ASSERT_TRUE(c.moves.has_value()) << c.moves.error();
    ASSERT_TRUE(c.enemies.has_value()) << c.enemies.error();
    std::set<std::string> named;
    for (const ArenaFile& boss : bosses) {
        for (const std::string& id : all_ids(boss)) {
            // `find_move` gives null for an id the library lacks. Stopping at once is needed
            // because the pointer is read on the next line.
            const MoveDef* move = find_move(*c.moves, id);
            ASSERT_NE(move, nullptr) << boss.id << " names " << id;
            // A summoning move names an enemy in turn, and that name has to be in the enemy table
            // too.
            if (const auto* call = std::get_if<Invocar>(move)) {
                EXPECT_TRUE(enemy_index(*c.enemies, call->inimigo).has_value()) << id;
            }
            named.insert(id);
        }
    }
    // Each id in `named` was found in the library, so it can only be a part of it. Equal sizes
    // then mean the two are the same, and a move that no boss uses makes this fail.
    EXPECT_EQ(named.size(), c.moves->size());
}

}  // namespace
}  // namespace dunavrel_core::file
