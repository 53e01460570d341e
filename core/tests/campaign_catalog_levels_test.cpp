// Catalogue levels and boss arenas: the shipped bosses, each build fault in order, the lookup,
// the stage in force, body cells, and a test folder's levels played through the catalogue.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/src/campaign/boss/derived.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/catalog_source.hpp"
#include "core/src/campaign/level_grid.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/data/builtin_campaign.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/level_fixture.hpp"

namespace dunavrel_core {
namespace {

namespace fs = std::filesystem;

// Looks the file up by its exact name and returns a copy that a test may edit. An unknown name
// records a failure and gives an empty text, so the test runs on and the log says which name was
// wrong.
std::string builtin_file_text(std::string_view name) {
    for (const data::BuiltinFile& f : data::builtin_campaign_files()) {
        if (f.name == name) return std::string(f.text);
    }
    ADD_FAILURE() << name;
    return {};
}

// Moves the shipped library lacks, for the faults they make.
const std::string EXTRA_MOVES =
    "\n[invocar_lobos]\ntipo = 'invocar'\ninimigo = 'lobo'\nlimite = 2\naviso = 30\n"
    "[esfria_parada]\ntipo = 'esfria'\nduracao = 10\nerupcao = 10\nperiodo = 0\n"
    "[batida_longa]\ntipo = 'batida'\naviso = 200\naneis = 3\nespaco = 3\npasso = 30\nbrechas = 3\n"
    "[batida_curta]\ntipo = 'batida'\naviso = 195\naneis = 3\nespaco = 3\npasso = 30\nbrechas = "
    "3\n";

// A catalogue of the shipped central files and the given level files.
CampaignCatalog catalogue_of(std::vector<std::pair<std::string, std::string>> levels) {
    // The three central files are always supplied, so a fault comes from the level files or the
    // extra moves. EXTRA_MOVES is appended to the shipped library, which keeps the shipped moves
    // available to the bosses under test.
    std::vector<CampaignFile> files;
    files.push_back(
        {"golpes.toml", CampaignText::owned(builtin_file_text("golpes.toml") + EXTRA_MOVES)});
    files.push_back({"inimigos.toml", CampaignText::owned(builtin_file_text("inimigos.toml"))});
    files.push_back({"campanha.toml", CampaignText::owned(builtin_file_text("campanha.toml"))});
    // `levels` is taken by value so that its texts can be moved into the catalogue.
    for (auto& [name, text] : levels) files.push_back({name, CampaignText::owned(std::move(text))});
    // A faulty level does not fail here: the catalogue is made all the same, and the fault appears
    // once that level is asked for.
    return parse_campaign_catalog(std::move(files), "teste");
}

// Turns the result into text for comparison. "(built)" stands for success, so one call can check
// either outcome.
std::string level_error(const CampaignCatalog& c, std::string_view id) {
    auto level = campaign_level(c, id);
    return level ? std::string("(built)") : level.error();
}

// Replaces the first match only, which matters where a text repeats, as a cycle or a `truque` line
// may. If `from` is not there a failure is recorded and the text comes back unchanged, so a
// rewording of a shipped file points at the stale fragment.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The position in this list is compared with the numeric value of BossKind, so it must follow the
// order of that enum. An unknown id gives 11, one past the last kind, and so matches none.
size_t boss_kind_of(std::string_view id) {
    const std::vector<std::string_view> ids = {
        "perfuratriz", "estopim",    "drusa", "mandibula",     "cupim-rei",  "maria-fumaca",
        "mao-do-poco", "salamandra", "bagre", "falso-coracao", "mae-kovarna"};
    return static_cast<size_t>(std::find(ids.begin(), ids.end(), id) - ids.begin());
}

// The text up to its first stage: a boss file without `etapa`.
std::string without_stages(const std::string& text) {
    // Cuts everything from the first stage header on, including any tables after it. What is left
    // ends among the top-level keys, so a line such as `etapa = []` can be appended and still be
    // read as one.
    return text.substr(0, text.find("[[etapa]]"));
}

TEST(CatalogLevels, ShippedBossesBuild) {
    const CampaignCatalog& c = campaign_catalog();
    size_t bosses = 0;
    for (const LevelEntry& e : c.levels) {
        // The catalogue lists ordinary levels as well; the folder in the name tells the bosses
        // apart.
        if (!e.name().starts_with("chefes/")) continue;
        ++bosses;
        auto level = campaign_level(c, e.id());
        ASSERT_TRUE(level) << e.id() << ": " << level.error();
        EXPECT_TRUE((*level)->boss) << e.id();
        // The objective is a variant, and 3 is the position of the alternative a boss arena holds.
        // Reordering the alternatives changes this number.
        EXPECT_EQ((*level)->objective.index(), 3u) << e.id();
        EXPECT_EQ((*level)->text_hash, fnv1a64(e.text())) << e.id();
        EXPECT_EQ(static_cast<size_t>((*level)->boss->kind), boss_kind_of(e.id())) << e.id();
    }
    // Guards the loop itself: if no name matched the folder, the checks above would pass without
    // having run.
    EXPECT_EQ(bosses, 11u);

    auto drill = campaign_level(c, "perfuratriz");
    ASSERT_TRUE(drill);
    // Three steps to reach the boss: the expected result, the pointer to the level inside it, and
    // the level's optional boss.
    const BossDef& d = *(*drill)->boss;
    std::vector<std::string> ids;
    // The moves of both stages are merged into one table, each id once and in alphabetical order,
    // although `investida` and `pausa` occur more than once in the cycles.
    for (const auto& [id, move] : d.moves) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"atordoada", "atordoada_curta", "chuva", "investida",
                                             "invocar_toupeiras", "pausa"}));
    // The index is looked up and not written as a number, so the test holds when enemies are added
    // or reordered in the table.
    const std::optional<size_t> mole = enemy_index(*c.enemies, "toupeira");
    ASSERT_TRUE(mole);
    // The build resolves a summoning move's enemy name to its index in the enemy table, stored in
    // one byte under the id of the move.
    EXPECT_EQ(d.summons,
              (std::map<std::string, uint8_t>{{"invocar_toupeiras", static_cast<uint8_t>(*mole)}}));
    EXPECT_EQ(d.kind, BossKind::Perfuratriz);
    EXPECT_EQ(d.weak_point, WeakPoint::Traseira);
    // The drill's file has no `tema`, and 255 is how the built level says so.
    EXPECT_EQ((*drill)->tema, 255);
    EXPECT_EQ((*drill)->base_arena, 255);
    // Comes from `piso` in the file, which gives this boss 3 bombs.
    EXPECT_EQ((*drill)->start_kit->bombs, 3);

    auto mother = campaign_level(c, "mae-kovarna");
    ASSERT_TRUE(mother);
    const BossDef& m = *(*mother)->boss;
    // The built form of a module has its trick as an ArenaIndex, no longer as text, and its fields
    // in another order than in the file: cycle, core move, trick, variant.
    const std::vector<ModuleDef> modules = {
        {{"mae_barris", "mae_pausa", "mae_barris"}, "mae_nucleo_barril", ArenaIndex::Paiol, 0},
        {{"mae_cristais", "mae_pausa", "mae_cristais"}, "mae_nucleo", ArenaIndex::Cristal, 0},
        {{"mae_mordida", "mae_pausa", "mae_mordida"}, "mae_nucleo", ArenaIndex::Britagem, 1},
        {{"mae_teto", "mae_pausa", "mae_teto"}, "mae_nucleo_escora", ArenaIndex::Escorada, 0},
        {{"mae_carrinhos"}, "mae_nucleo_trilho", ArenaIndex::Ramal, 2},
        {{"mae_maos", "mae_pausa", "mae_maos"}, "mae_nucleo_gaiola", ArenaIndex::Gaiolas, 3},
        {{"mae_jatos", "mae_pausa", "mae_jatos"}, "mae_nucleo_geiser", ArenaIndex::Termal, 4},
        {{"mae_onda", "mae_pausa", "mae_onda"}, "mae_nucleo_agua", ArenaIndex::Alagada, 5},
    };
    EXPECT_EQ(m.modules, modules);
    EXPECT_EQ((*mother)->variants.size(), 5u);
    // The theme named `coracao` in the file is held as number 8. The same name is refused as a
    // trick, as a case further down shows.
    EXPECT_EQ((*mother)->tema, 8);
    // This id stands as a module's `nucleo`, which shows that the boss's move table takes in the
    // moves of its modules along with those of its stages.
    EXPECT_TRUE(m.moves.contains("mae_nucleo_agua"));

    auto salamander = campaign_level(c, "salamandra");
    ASSERT_TRUE(salamander);
    EXPECT_EQ((*salamander)->boss->posts, (std::vector<CellXY>{{7, 3}, {11, 7}, {3, 7}}));
    EXPECT_EQ((*salamander)->truques, std::vector<ArenaIndex>{ArenaIndex::Termal});
}

TEST(CatalogLevels, BossFaultsInBuildOrder) {
    // The faults are made by editing shipped files, so each text is a complete boss file apart
    // from the edit.
    const std::string drill = builtin_file_text("chefes/perfuratriz.toml");
    const std::string mother = builtin_file_text("chefes/mae-kovarna.toml");
    // Adds a variant with the drill's walls but other spawns: 1 and 2 stand at columns 5 and 6 of
    // row 10, with 3 and 4 below them at columns 6 and 7. It is put in front of `layout` so that
    // it lands among the top-level keys, before any table header.
    const std::string moved_spawns = replaced(drill, "layout = '''",
                                              "variantes = ['''\n###############\n"
                                              "#_____________#\n#_____________#\n"
                                              "#_____________#\n#_____________#\n"
                                              "#_____________#\n#_____________#\n"
                                              "#_____________#\n#_____________#\n"
                                              "#_____________#\n#____12_______#\n"
                                              "#_____34______#\n###############\n''']\n"
                                              "layout = '''");
    struct Case {
        const char* name;
        std::string text;
        // Empty means that the text is not compared whole but searched for the missing key.
        std::string message;
    };
    // Has to match the first stage of the shipped drill character for character, since `replaced`
    // searches for it.
    const std::string stage1 = R"(ciclo = ["investida", "atordoada", "pausa", "chuva", "pausa"])";
    // Some rows hold two faults to fix the order. `chuvisco` is reported although the theme is
    // unknown too, and a start at column 15 is reported as outside the arena before the body
    // around it is measured. Rows are counted from 0 and variants and stages from 1.
    // `batida_longa` lasts 200 + 2 * 30 = 260 ticks, over the limit of 255.
    const std::vector<Case> cases = {
        {"layout", replaced(drill, "#_____34______#", "#_____34_____#"),
         "layout: fileira 11 tem 14 colunas, esperava 15"},
        {"variant spawns", moved_spawns, "variante 1: as largadas mudaram de lugar"},
        {"no stages key", without_stages(drill), ""},
        {"empty stages", without_stages(drill) + "etapa = []\n", "chefe sem etapas"},
        {"unknown move before the theme",
         replaced(replaced(drill, stage1, R"(ciclo = ["chuvisco"])"), "semente = 5",
                  "semente = 5\ntema = 'galeria'"),
         "golpe desconhecido: chuvisco"},
        {"summoned enemy", replaced(drill, stage1, R"(ciclo = ["invocar_lobos"])"),
         "inimigo desconhecido: lobo"},
        {"module variant",
         replaced(mother, "truque = \"paiol\"\nvariante = 0", "truque = \"paiol\"\nvariante = 6"),
         "módulo paiol: a variante 6 não existe"},
        {"module trick", replaced(mother, "truque = \"paiol\"", "truque = \"coracao\""),
         "truque desconhecido: coracao"},
        {"trick", replaced(drill, "semente = 5", "semente = 5\ntruques = ['coracao']"),
         "truque desconhecido: coracao"},
        {"theme", replaced(drill, "semente = 5", "semente = 5\ntema = 'galeria'"),
         "tema desconhecido: galeria"},
        {"stage without moves", replaced(drill, stage1, "ciclo = []"), "etapa 1 sem golpes"},
        {"start", replaced(drill, "inicio = [7, 3]", "inicio = [15, 3]"),
         "inicio (15, 3) fora da arena"},
        {"body", replaced(drill, "corpo = [3, 3]", "corpo = [3, 0]"),
         "corpo 3×0 não cabe na arena"},
        {"body off the edge", replaced(drill, "inicio = [7, 3]", "inicio = [0, 3]"),
         "corpo 3×3 não cabe na arena"},
        {"post", replaced(drill, "semente = 5", "semente = 5\npostos = [[3, 3], [3, 13]]"),
         "posto (3, 13) fora da arena"},
        {"period", replaced(drill, stage1, R"(ciclo = ["esfria_parada"])"),
         "golpe esfria_parada: periodo 0"},
        {"beat", replaced(drill, stage1, R"(ciclo = ["batida_longa"])"),
         "golpe batida_longa: a batida passa de 255 tiques"},
        {"id last", replaced(drill, "id = \"perfuratriz\"", "id = \"perfuratriz2\""),
         "o id \"perfuratriz2\" não bate com o nome do arquivo \"chefes/perfuratriz.toml\""},
    };
    for (const Case& k : cases) {
        // All texts are filed under the drill's name, even those made from the mother's file.
        // Their id does not match that name, yet the module faults are what is reported, so the id
        // is compared after the modules.
        const CampaignCatalog c = catalogue_of({{"chefes/perfuratriz.toml", k.text}});
        const std::string got = level_error(c, "perfuratriz");
        if (k.message.empty()) {
            // A fault found while reading carries the drawn place in the text, so only the telling
            // part is searched for.
            EXPECT_NE(got.find("missing field `etapa`"), std::string::npos)
                << k.name << ": " << got;
        } else {
            EXPECT_EQ(got, k.message) << k.name;
        }
    }

    // A summon inside a module is not checked.
    const CampaignCatalog module_summon = catalogue_of(
        {{"chefes/mae-kovarna.toml",
          replaced(mother, R"(ciclo = ["mae_barris", "mae_pausa", "mae_barris"])",
                   R"(ciclo = ["invocar_lobos"])")},
         {"chefes/batida.toml", replaced(replaced(drill, stage1, R"(ciclo = ["batida_curta"])"),
                                         "id = \"perfuratriz\"", "id = \"batida\"")}});
    // The cycle of the first module now summons `lobo`, an enemy the table does not have, and the
    // build still succeeds.
    auto built = campaign_level(module_summon, "mae-kovarna");
    ASSERT_TRUE(built) << built.error();
    // Summons are gathered from the stages, so the module's move is in `moves` without an enemy
    // index beside it. Code that looks up the summons of a module's move must be ready to find
    // none.
    EXPECT_TRUE((*built)->boss->summons.empty());
    EXPECT_TRUE((*built)->boss->moves.contains("invocar_lobos"));
    EXPECT_EQ(level_error(module_summon, "batida"), "(built)");  // 195 + 2 * 30 = 255
}

TEST(CatalogLevels, CentralFaultsAndLookup) {
    // The central files are left out one by one here, so the list is put together by hand and not
    // by `catalogue_of`.
    const std::string drill = builtin_file_text("chefes/perfuratriz.toml");
    std::vector<CampaignFile> files;
    files.push_back({"inimigos.toml", CampaignText::owned(builtin_file_text("inimigos.toml"))});
    files.push_back({"chefes/perfuratriz.toml", CampaignText::owned(drill)});
    files.push_back({"fases/t/teste-1.toml",
                     CampaignText::owned(testing::level_text("", testing::fixture_layout_15()))});
    // The list is passed without a move because it is used again below with one file fewer.
    const CampaignCatalog no_moves = parse_campaign_catalog(files, "teste");
    // A boss cannot be built without the move library, and asking for it names the file that is
    // absent.
    EXPECT_EQ(level_error(no_moves, "perfuratriz"), "golpes.toml não encontrado");
    // A level file needs no move library.
    EXPECT_EQ(level_error(no_moves, "teste-1"), "(built)");
    // An id with no file gets its own message, which differs from that of a level that exists but
    // fails to build.
    EXPECT_EQ(level_error(no_moves, "teste-2"), "fase teste-2 não existe");

    // The first entry is `inimigos.toml`, so what remains is the boss and the level without an
    // enemy table. An ordinary level does need that one.
    files.erase(files.begin());
    const CampaignCatalog no_enemies = parse_campaign_catalog(files, "teste");
    EXPECT_EQ(level_error(no_enemies, "teste-1"), "inimigos.toml não encontrado");

    // The level file's id against its name.
    const CampaignCatalog renamed = catalogue_of(
        {{"fases/t/teste-9.toml", testing::level_text("", testing::fixture_layout_15())}});
    // The catalogue finds a level by its file name, here teste-9, and only the build notices that
    // the text calls itself teste-1.
    EXPECT_EQ(level_error(renamed, "teste-9"),
              "o id \"teste-1\" não bate com o nome do arquivo \"fases/t/teste-9.toml\"");
}

TEST(CatalogLevels, OneBuildForConcurrentCallers) {
    // One good level and one with an unknown theme, to see that a result of either sort is kept.
    // The catalogue is const, yet levels are built when first asked for, so that build has to cope
    // with several threads arriving at once.
    const CampaignCatalog c =
        catalogue_of({{"chefes/perfuratriz.toml", builtin_file_text("chefes/perfuratriz.toml")},
                      {"fases/t/teste-1.toml", testing::level_text("tema = 'x'")}});
    // Sized before the threads start and not resized after. Each thread writes its own slot, so
    // the slots need no lock.
    std::vector<const CampaignLevel*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs; `seen` and the catalogue are shared by reference.
        threads.emplace_back([&, i] {
            auto level = campaign_level(c, "perfuratriz");
            seen[i] = level ? *level : nullptr;
        });
    }
    // All threads must be finished before the slots are read, and before the vector and the
    // catalogue they refer to go out of scope.
    for (std::thread& t : threads) t.join();
    ASSERT_NE(seen[0], nullptr);
    // Addresses are compared, not contents: each caller must get the very same level, so a second
    // build with equal contents would fail here.
    for (const CampaignLevel* p : seen) EXPECT_EQ(p, seen[0]);
    // A failed level keeps its text.
    EXPECT_EQ(level_error(c, "teste-1"), "tema desconhecido: x");
    // Asked a second time, the level must give the same message as the first time.
    EXPECT_EQ(level_error(c, "teste-1"), "tema desconhecido: x");
}

TEST(CatalogLevels, EnemyTableAndMapAsTheMatchReadsThem) {
    const CampaignCatalog& c = campaign_catalog();
    const CatalogCampaign source(c);
    ASSERT_TRUE(source.loaded());
    ASSERT_EQ(source.enemies().size(), c.enemies->size());
    // The lookup is read without a check, so this name has to be in the shipped table; the same
    // goes for the other three enemies below.
    const EnemyDef& eye = source.enemies()[*enemy_index(*c.enemies, "olho")];
    EXPECT_EQ(eye.name, "olho");
    EXPECT_EQ(eye.nome.en, "Quartz Eye");
    EXPECT_EQ(eye.cerebro, EnemyBrain::Torre);
    // The movement class is the number of the enemy's behaviour, so for this enemy the two must
    // agree.
    EXPECT_EQ(eye.movement_class, static_cast<uint8_t>(EnemyBrain::Torre));
    EXPECT_EQ(eye.alcance, 10);
    // The path length follows `alcance`: both are 10 here, in fields of different types.
    EXPECT_EQ(eye.path_length, 10u);
    EXPECT_EQ(eye.aviso, 70);
    EXPECT_EQ(eye.action_ticks, 20);  // `disparo`
    EXPECT_EQ(eye.recarga, 200);
    const EnemyDef& cog = source.enemies()[*enemy_index(*c.enemies, "roda")];
    // The second speed comes with a flag of its own, so it is the flag that tells whether the
    // value beside it counts.
    EXPECT_TRUE(cog.has_speed2);
    EXPECT_EQ(cog.speed2, 9);
    EXPECT_EQ(cog.speed2_below, 2);
    EXPECT_EQ(cog.speed, 6);
    const EnemyDef& echo = source.enemies()[*enemy_index(*c.enemies, "eco")];
    // The same delay of 120 is held under two names, and both have to be filled.
    EXPECT_EQ(echo.copy_delay, 120);
    EXPECT_EQ(echo.atraso, 120);
    const EnemyDef& nest = source.enemies()[*enemy_index(*c.enemies, "ninho")];
    // The spawned kinds stay as names in the order of the file. Unlike a boss's summons they are
    // not turned into indexes here.
    EXPECT_EQ(nest.gera, (std::vector<std::string>{"toupeira", "rato"}));
    EXPECT_EQ(nest.max_gerados, 3);

    auto map = campaign_map_or_error(c);
    ASSERT_TRUE(map) << map.error();
    // The result points at the catalogue's own map and is not a copy, so it can be used only as
    // long as the catalogue lives.
    EXPECT_EQ(*map, &*c.map);
    std::vector<CampaignFile> files;
    // An empty list of files still makes a catalogue. What is absent is reported when it is asked
    // for.
    const CampaignCatalog empty = parse_campaign_catalog(std::move(files), "teste");
    EXPECT_EQ(campaign_map_or_error(empty).error(), "campanha.toml não encontrado");
    EXPECT_FALSE(CatalogCampaign(empty).loaded());
    // A level number beyond the list gives null, the same answer as a level that failed to build.
    EXPECT_EQ(CatalogCampaign(empty).level(0), nullptr);
}

// The stage in force is the last one whose limit is at or above the share of health left. With
// limits 100, 60 and 30, a health of 61 is in stage 0, 60 in stage 1 and 30 in stage 2. With 100
// and 50, 3 of 4 is 75 percent and stays in stage 0, while 2 of 4 is exactly 50 and moves to stage
// 1. A maximum of 0 ends in the last stage.
TEST(BossDerived, StageForHealth) {
    const std::vector<StageDef> three = {{100, {"a"}, 0}, {60, {"b"}, 0}, {30, {"c"}, 0}};
    const std::vector<StageDef> two = {{100, {"a"}, 0}, {50, {"b"}, 0}};
    struct Case {
        const std::vector<StageDef>* stages;
        uint32_t health;
        uint32_t max;
        size_t stage;
    };
    const std::vector<Case> cases = {
        {&three, 100, 100, 0}, {&three, 61, 100, 0}, {&three, 60, 100, 1}, {&three, 59, 100, 1},
        {&three, 31, 100, 1},  {&three, 30, 100, 2}, {&three, 1, 100, 2},  {&three, 0, 100, 2},
        {&two, 4, 4, 0},       {&two, 3, 4, 0},      {&two, 2, 4, 1},      {&two, 1, 4, 1},
        {&two, 0, 0, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stage_for_health(*c.stages, c.health, c.max), c.stage)
            << c.health << "/" << c.max;
    }
    // None qualifies: the first.
    const std::vector<StageDef> low = {{10, {"a"}, 0}, {5, {"b"}, 0}};
    // 50 percent is above both limits, 10 and 5, so no stage fits and the first is used.
    EXPECT_EQ(stage_for_health(low, 50, 100), 0u);
    // An empty list gives 0 too, so the result is a usable index only if there is at least one
    // stage.
    EXPECT_EQ(stage_for_health(std::vector<StageDef>{}, 1, 1), 0u);
    BossDef def;
    def.stages = two;
    BossState boss;
    boss.max_health = 4;
    boss.health = 2;
    // The form that takes the match state must read health and maximum from it: 2 of 4 is 50
    // percent, which is stage 1.
    EXPECT_EQ(stage_for_health(boss, def), 1u);
}

TEST(BossDerived, BodyCells) {
    // Positions count 256 units to a cell, so the middle of cell 7 is 7 * 256 + 128 = 1920.
    const auto centre = [](int32_t c) { return c * 256 + 128; };
    // Odd sizes around the centre cell; even ones take one more cell unless on a border.
    EXPECT_EQ(boss_body_cells(centre(7), centre(3), 3, 1),
              (std::vector<CellXY>{{6, 3}, {7, 3}, {8, 3}}));
    EXPECT_EQ(boss_body_cells(centre(7), centre(3), 1, 1), (std::vector<CellXY>{{7, 3}}));
    // Two cells wide around 1920 reaches from 1664 to 2176, that is from the middle of cell 6 to
    // the middle of cell 8, so three cells are touched.
    EXPECT_EQ(boss_body_cells(centre(7), centre(3), 2, 1),
              (std::vector<CellXY>{{6, 3}, {7, 3}, {8, 3}}));
    // On the border at 1792 the same width runs from 1536 to 2048. That end is exactly where cell
    // 8 begins, and a cell only touched at its edge does not count, which leaves 6 and 7. Cells
    // are listed row by row.
    EXPECT_EQ(boss_body_cells(7 * 256, 3 * 256, 2, 2),
              (std::vector<CellXY>{{6, 2}, {7, 2}, {6, 3}, {7, 3}}));
    // Left of the grid rounds down too.
    EXPECT_EQ(boss_body_cells(centre(0), centre(0), 3, 1),
              (std::vector<CellXY>{{-1, 0}, {0, 0}, {1, 0}}));
    // A body without width or height covers nothing, even if its other side is 3.
    EXPECT_TRUE(boss_body_cells(centre(7), centre(3), 0, 3).empty());
    // The limits are inclusive. Width 5 around 1920 spans 1280 to 2560, columns 5 to 9. Height 4
    // around 640 spans 128 to 1152, which touches five rows, 0 to 4.
    const BodyRange r = boss_body_bounds(centre(7), centre(2), 5, 4);
    EXPECT_EQ(r.col_min, 5);
    EXPECT_EQ(r.col_max, 9);
    EXPECT_EQ(r.row_min, 0);
    EXPECT_EQ(r.row_max, 4);
}

// A data folder of the test's own, removed when the test ends.
class LevelFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder's name takes in the test's name and the process id, so tests run at the same
        // time in separate processes do not share files.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("dunavrel-levels-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // Clears what an interrupted run may have left under the same name, so that no stray level
        // gets into the catalogue.
        fs::remove_all(root_);
        // The shipped central files are put in place first, and a test then adds only its level.
        for (const char* name : {"golpes.toml", "inimigos.toml", "campanha.toml"}) {
            write(name, builtin_file_text(name));
        }
    }
    // GoogleTest runs this after a failed assertion in the test body as well, so the folder does
    // not stay behind.
    void TearDown() override { fs::remove_all(root_); }
    // Creates the folders in the name, such as `fases/t`, before writing. Binary mode keeps line
    // ends as they are in the string, and the unnamed stream closes at the end of the statement,
    // so the file is complete before a catalogue is loaded.
    void write(const std::string& name, const std::string& text) const {
        const fs::path p = root_ / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    fs::path root_;
};

TEST_F(LevelFolder, BrokenLevelShowsItsMessage) {
    write("fases/t/teste-1.toml", testing::level_text("truques = ['coracao']"));
    // With a folder given, the catalogue is read from its files, where the test in the boss file
    // suite passes none to get the built-in ones.
    const CampaignCatalog c = load_campaign_source_from(root_.string());
    EXPECT_EQ(level_error(c, "teste-1"), "truque desconhecido: coracao");
    const CatalogCampaign source(c);
    // The match side gets a null level without a reason; the text has to be asked from the
    // catalogue, as in the line before.
    EXPECT_EQ(source.level(0), nullptr);
}

TEST_F(LevelFolder, LevelStartsWithItsGridAndActors) {
    std::string layer = "atores = '''\n";
    // A layer of 13 rows by 15 columns, like the grid, with `r` at column 3 and `t` at column 7 of
    // row 5. Dots place no actor.
    for (int y = 0; y < 13; ++y) layer += y == 5 ? "...r...t.......\n" : "...............\n";
    layer += "'''\n";
    std::string text = testing::level_text("sorteio = [['fogo', 3]]\n" + layer);
    // Says what the two letters of the layer stand for. It has to come last, because a top-level
    // key written below `[legenda]` would be read as part of that table.
    text += "[legenda]\nr = { tipo = 'rato' }\nt = { tipo = 'toupeira', so_dificil = true }\n";
    write("fases/t/teste-1.toml", text);
    const CampaignCatalog c = load_campaign_source_from(root_.string());
    const CatalogCampaign source(c);
    ASSERT_TRUE(source.loaded());
    // The three central files lie in the same folder but are not counted as levels.
    ASSERT_EQ(source.level_count(), 1u);
    const CampaignLevel* level = source.level(0);
    ASSERT_NE(level, nullptr) << level_error(c, "teste-1");
    // Puts the source in place for the match and supplies the handle that `new_game` takes. It is
    // declared after the source and the catalogue, so it is destroyed before them.
    const testing::InstalledCampaign installed(source);

    MatchSetup setup;
    setup.mode = Mode::Campaign;
    setup.players = 1;
    const GameState g = new_game(setup, 1, std::nullopt, nullptr, installed.handle());
    // Both calls are given the number 1, so the grid built straight from the level has to equal
    // the match's cell for cell, including what `sorteio` draws.
    EXPECT_EQ(g.cells, instantiate_level_grid(*level, 1));
    EXPECT_EQ(g.width, 15);
    const auto* state = std::get_if<LevelState>(&g.mode_state);
    ASSERT_NE(state, nullptr);
    // The hard-only mole stays out on Normal.
    ASSERT_EQ(state->enemies.size(), 1u);
    EXPECT_EQ(state->enemies[0].kind, *enemy_index(*c.enemies, "rato"));
    // The actor starts in the middle of its cell: column 3 gives 3 * 256 + 128 = 896, and row 5
    // gives 1408.
    EXPECT_EQ(state->enemies[0].x, 3 * 256 + 128);
    EXPECT_EQ(state->enemies[0].y, 5 * 256 + 128);
    // The kind stored in the match is an index into the source's enemy table, so it must lead back
    // to the name used in the legend.
    EXPECT_EQ(source.enemies()[state->enemies[0].kind].name, "rato");
}

}  // namespace
}  // namespace dunavrel_core
