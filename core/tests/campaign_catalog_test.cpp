// The campaign catalogue: data folders, file names, fingerprint, central parts, slot and levels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_source.hpp"
#include "core/src/campaign/move_entry.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/data/file_limits.hpp"

namespace dunavrel_core {
namespace {

namespace fs = std::filesystem;

// A map that parses without fault: `inicio` names the single node `1-1`, and that node names the
// one depth, `1`. Tests that need a good `campanha.toml` write this text. Renaming the node alone
// would break them, because the start must be a known node.
const std::string MAP_TEXT =
    "inicio = '1-1'\n"
    "[[profundidade]]\nid = '1'\nnome = { pt = 'Boca da Mina' }\n"
    "[[no]]\nid = '1-1'\nfase = '1-1'\nprofundidade = '1'\nem = [10, 0]\n";

// A data folder of the test's own, removed when the test ends.
class DataFolder : public ::testing::Test {
  protected:
    // The test name and process id go into the folder name, so two test processes running at once
    // do not share a folder. `current_test_info()` is set by the time `SetUp` runs. The folder is
    // wiped before it is made, in case an earlier process with the same id left files behind.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("dunavrel-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    // `remove_all` deletes a symbolic link itself and does not go through it, which the tests that
    // link to `/` and to other folders depend on.
    void TearDown() override { fs::remove_all(root_); }

    // `name` is relative to `root_` and may hold subfolders, which are made on the way. An
    // absolute name would replace `root_` in the join and land outside the test's folder.
    void write(const std::string& name, const std::string& text) const {
        const fs::path p = root_ / name;
        fs::create_directories(p.parent_path());
        // Binary mode keeps the bytes exactly as given, which matters for the fingerprints and the
        // invalid byte below. The stream is a temporary, so it is flushed and closed at the end of
        // this statement, before a later read of the folder.
        std::ofstream(p, std::ios::binary) << text;
    }
    // Gives the names in the order the reader returns them, without sorting, so comparisons
    // against this list check the reader's order as well as its choice of files.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const CampaignFile& f : read_campaign_folder(root_)) out.push_back(f.name);
        return out;
    }
    std::string dir() const { return root_.string(); }

    fs::path root_;
};

// Joins id and file name as `1-1=fases/1/1-1.toml`, in catalogue order. The file name is needed
// because two levels may share an id, and the id alone would not show which comes first.
std::vector<std::string> level_names(const CampaignCatalog& c) {
    std::vector<std::string> out;
    for (const LevelEntry& e : c.levels) out.push_back(e.id() + "=" + e.name());
    return out;
}

// These are the standard results for 64-bit FNV-1a. Multiplying before the xor, as plain FNV-1
// does, would give other values for `a` and `foobar`.
TEST(CatalogFingerprint, Fnv1a) {
    EXPECT_EQ(fnv1a64(""), 0xcbf29ce484222325ULL);
    EXPECT_EQ(fnv1a64("a"), 0xaf63dc4c8601ec8cULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
}

// The fold starts at 0, and for each file rotates the running value left by 7 bits and xors in the
// hash of the text. The first file therefore leaves just its own hash, and the second gives
// `rotl(h1, 7) ^ h2`.
TEST(CatalogFingerprint, FoldsTextsInListOrder) {
    const auto files = [](std::vector<std::pair<std::string, std::string>> list) {
        std::vector<CampaignFile> out;
        for (auto& [name, text] : list) out.push_back({name, CampaignText::owned(text)});
        return out;
    };
    EXPECT_EQ(data_fingerprint({}), 0u);
    const auto base = files({{"a.toml", "x = 1"}, {"b.toml", "y = 2"}});
    const uint64_t f = data_fingerprint(base);
    EXPECT_EQ(f, std::rotl(fnv1a64("x = 1"), 7) ^ fnv1a64("y = 2"));
    EXPECT_NE(data_fingerprint(files({{"a.toml", "x = 1"}, {"b.toml", "y = 3"}})), f);
    // An added empty file contributes the FNV offset basis.
    EXPECT_EQ(data_fingerprint(files({{"a.toml", "x = 1"}, {"b.toml", "y = 2"}, {"c.toml", ""}})),
              std::rotl(f, 7) ^ 0xcbf29ce484222325ULL);
    // Names do not enter it; the order does.
    EXPECT_EQ(data_fingerprint(files({{"p.toml", "x = 1"}, {"q.toml", "y = 2"}})), f);
    // The same two texts swapped must give another value. The rotation is what does this: a plain
    // xor of the hashes would come out equal in either order.
    EXPECT_NE(data_fingerprint(files({{"b.toml", "y = 2"}, {"a.toml", "x = 1"}})), f);
}

// Since names stay out of the hash, a rename counts only through the sort order. `c` to `d` keeps
// the order a, c, e of the texts; `d` to `f` moves that text behind `e.toml`, so the fold sees a,
// e, c.
TEST_F(DataFolder, RenameChangesFingerprintOnlyWhenItMoves) {
    write("a.toml", "a = 1");
    write("c.toml", "c = 1");
    write("e.toml", "e = 1");
    const uint64_t before = data_fingerprint(read_campaign_folder(root_));
    fs::rename(root_ / "c.toml", root_ / "d.toml");
    EXPECT_EQ(data_fingerprint(read_campaign_folder(root_)), before);
    fs::rename(root_ / "d.toml", root_ / "f.toml");
    EXPECT_NE(data_fingerprint(read_campaign_folder(root_)), before);
}

// `.toml` has no extension by the rules of `std::filesystem`, where a name with only a leading dot
// is all stem, while `.oculto.toml` does have one. The match is case-sensitive, so `grande.TOML`
// is left out too.
TEST_F(DataFolder, CollectsAndNamesFiles) {
    write("a.toml", "");
    write("notas.txt", "");
    write("grande.TOML", "");
    write(".toml", "");
    write(".oculto.toml", "");
    write("sub/campanha.toml", MAP_TEXT);
    write("fases/1-x/z.toml", "");
    write("fases/1/1-1.toml", "");
    write("fases/teste/1-1.toml", "");
    write("fases\\barra.toml", "");  // a backslash in a name reads as a separator
    // The byte 0xff can never occur in UTF-8, and a file holding it does not reach the list at
    // all; no fault is reported for it in the names.
    write("quebrado.toml", std::string("x = \"\xff\""));
    // `fases/barra.toml` comes after `fases/teste/1-1.toml` because the sort sees the path as it
    // is on disk, where `fases\barra.toml` is a single component greater than `fases`. The
    // backslash becomes a separator only in the resulting name.
    EXPECT_EQ(names(), (std::vector<std::string>{".oculto.toml", "a.toml", "fases/1/1-1.toml",
                                                 "fases/1-x/z.toml", "fases/teste/1-1.toml",
                                                 "fases/barra.toml", "sub/campanha.toml"}));

    const CampaignCatalog c = load_campaign_source_from(dir());
    EXPECT_EQ(c.source, dir());
    // Names are matched whole: a central file in a subfolder is not found.
    EXPECT_EQ(c.map.error(), "campanha.toml não encontrado");
    // Levels are ordered by id, here the file stem, and the two `1-1` entries both stay, in the
    // order of their files. The files directly in the data folder and the one in `sub` do not
    // become levels.
    EXPECT_EQ(level_names(c),
              (std::vector<std::string>{"1-1=fases/1/1-1.toml", "1-1=fases/teste/1-1.toml",
                                        "barra=fases/barra.toml", "z=fases/1-x/z.toml"}));
}

// The cap is inclusive: a file of exactly `DATA_FILE_MAX_BYTES` is kept and one byte more is
// dropped. `resize_file` fills the added length with zero bytes, which are valid UTF-8, so size
// alone decides here.
TEST_F(DataFolder, FilesOverTheCapArePassedOverFromTheirSize) {
    write("no-limite.toml", "");
    write("grande.toml", "");
    // Sparse files: a 50 MB file takes no disk, and would take 50 MB of memory if it were read.
    fs::resize_file(root_ / "no-limite.toml", data::DATA_FILE_MAX_BYTES);
    fs::resize_file(root_ / "grande.toml", data::DATA_FILE_MAX_BYTES + 1);
    write("enorme.toml", "");
    fs::resize_file(root_ / "enorme.toml", 50'000'000);
    EXPECT_EQ(names(), std::vector<std::string>{"no-limite.toml"});
}

// `volta` leads back to the data folder and would make the walk endless; `outra` would list
// `1-1.toml` a second time under another name. `quebrado` points at nothing, and must neither stop
// the walk nor add an entry.
TEST_F(DataFolder, LinksIntoVisitedFoldersAreNotFollowed) {
    write("fases/1/1-1.toml", "");
    fs::create_directory_symlink(root_, root_ / "fases" / "volta");
    fs::create_directory_symlink(root_ / "fases" / "1", root_ / "fases" / "outra");
    fs::create_directory_symlink(root_ / "fora-nada", root_ / "quebrado");
    EXPECT_EQ(names(), std::vector<std::string>{"fases/1/1-1.toml"});
}

// A link to the machine's root (or to a folder beside the data folder) is not walked, and the
// walk says what it passed over; a link inside the folder still is.
TEST_F(DataFolder, LinksOutOfTheFolderAreNotFollowed) {
    write("fases/1/1-1.toml", "");
    write("fases/2/2-1.toml", "");
    fs::create_directory_symlink("/", root_ / "raiz");
    // The link sorts before `fases`, so the walk reaches this folder through `dois` first, and the
    // real `fases/2` is then the one passed over as already visited. That is why the expected list
    // holds `dois/2-1.toml` and not `fases/2/2-1.toml`.
    fs::create_directory_symlink(root_ / "fases" / "2", root_ / "dois");
    const fs::path beside = root_.string() + "-ao-lado";
    fs::create_directories(beside);
    std::ofstream(beside / "fora.toml") << "";
    fs::create_directory_symlink(beside, root_ / "fases" / "ao-lado");
    std::vector<fs::path> paths;
    const WalkSkips skipped = collect_toml_files(root_, paths);
    // This folder lies beside `root_`, so `TearDown` does not remove it. It goes right after the
    // walk, before the first `ASSERT`, which would leave the test early.
    fs::remove_all(beside);
    sort_campaign_paths(paths);
    EXPECT_EQ(paths, (std::vector<fs::path>{root_ / "dois" / "2-1.toml",
                                            root_ / "fases" / "1" / "1-1.toml"}));
    // Only the two links leading outside are counted. The visited `fases/2` is skipped without a
    // note, so a count of 3 would mean that repeats had begun to be reported.
    ASSERT_EQ(skipped.count, 2u);
    ASSERT_EQ(skipped.notes.size(), 2u);
    EXPECT_EQ(skipped.notes[0].path, root_ / "fases" / "ao-lado");
    EXPECT_EQ(skipped.notes[1].path, root_ / "raiz");
    EXPECT_EQ(skipped.notes[1].why, "a link out of the folder");
}

// Folders deeper than the bound and files past the bound are passed over and counted, the
// notes themselves bounded.
TEST_F(DataFolder, TheWalkIsBoundedInDepthAndFiles) {
    fs::path deep = root_;
    // The loop includes the bound, so it makes one folder more than the walk may enter, with a
    // file in each. With a bound of 3 there would be four nested folders: three files found and
    // the fourth folder passed over, counted once.
    for (size_t d = 0; d <= WALK_DEPTH_MAX; ++d) {
        deep /= "d";
        fs::create_directories(deep);
        std::ofstream(deep / "n.toml") << "";
    }
    std::vector<fs::path> paths;
    WalkSkips skipped = collect_toml_files(root_, paths);
    EXPECT_EQ(paths.size(), WALK_DEPTH_MAX);
    EXPECT_EQ(skipped.count, 1u);
    // The nested folders must go before the second half, or their files would use up part of the
    // file limit and change the counts below.
    fs::remove_all(root_ / "d");
    for (size_t i = 0; i < WALK_FILES_MAX + 20; ++i)
        std::ofstream(root_ / (std::to_string(i) + ".toml")) << "";
    paths.clear();
    skipped = collect_toml_files(root_, paths);
    EXPECT_EQ(paths.size(), WALK_FILES_MAX);
    // `count` keeps the full number of files passed over, while `notes` stops growing at
    // `WALK_NOTES_MAX`. Code that needs the total has to read `count`, not the size of the notes.
    EXPECT_EQ(skipped.count, 20u);
    EXPECT_EQ(skipped.notes.size(), WALK_NOTES_MAX);
}

// Comparing whole strings would give another order, because `-` and `.` both sort before `/`:
// `1-x/` would precede `1/`, and `fases.toml` would precede everything inside `fases/`. By
// components, `1` comes before `1-x` and `fases` before `fases.toml`.
TEST(CatalogPaths, SortComponentByComponent) {
    std::vector<fs::path> paths = {"d/fases/b.toml",   "d/fases/1-x/a.toml", "d/fases/1/b.toml",
                                   "d/fases/1/a.toml", "d/fases.toml",       "d/campanha.toml"};
    sort_campaign_paths(paths);
    EXPECT_EQ(paths,
              (std::vector<fs::path>{"d/campanha.toml", "d/fases/1/a.toml", "d/fases/1/b.toml",
                                     "d/fases/1-x/a.toml", "d/fases/b.toml", "d/fases.toml"}));
}

TEST_F(DataFolder, CentralPartsLoad) {
    write("campanha.toml", MAP_TEXT);
    const std::string enemy = "nome = {}\nvida = 1\nvelocidade = 5\nameaca = 1\n";
    // The tables are written in neither alphabetical nor expected order, and all three share one
    // body. Finding `besouro` at index 0 and `toupeira` at index 2 shows that the parsed list is
    // sorted by id.
    write("inimigos.toml", "[toupeira]\n" + enemy + "[rato]\n" + enemy + "[besouro]\n" + enemy);
    write("golpes.toml",
          "[pausa]\ntipo = 'pausa'\nduracao = 60\n[chuva]\ntipo = 'chuva'\nsombras = 6\n"
          "aviso = 60\n");
    write("fases/1/1-2.toml", "id = '1-2'");
    write("fases/1/1-1.toml", "id = '1-1'");
    write("chefes/drusa.toml", "id = 'drusa'");
    write("leia.toml", "");

    const CampaignCatalog c = load_campaign_source_from(dir());
    ASSERT_TRUE(c.enemies.has_value()) << c.enemies.error();
    ASSERT_EQ(c.enemies->size(), 3u);
    EXPECT_EQ((*c.enemies)[0].id, "besouro");
    EXPECT_EQ((*c.enemies)[2].id, "toupeira");
    EXPECT_EQ((*c.enemies)[2].velocidade, 5);
    ASSERT_TRUE(c.moves.has_value()) << c.moves.error();
    // The moves are sorted as well: `pausa` is first in the file but second in the table.
    // `Chuva{6, 60}` holds `sombras` and then `aviso`.
    EXPECT_EQ(*c.moves, (MoveTable{{"chuva", file::Chuva{6, 60}}, {"pausa", file::Pausa{60}}}));
    ASSERT_TRUE(c.map.has_value()) << c.map.error();
    EXPECT_EQ(c.map->inicio, "1-1");
    EXPECT_EQ(level_names(c),
              (std::vector<std::string>{"1-1=fases/1/1-1.toml", "1-2=fases/1/1-2.toml",
                                        "drusa=chefes/drusa.toml"}));
    EXPECT_EQ(c.levels[0].text(), "id = '1-1'");
    // Every collected file enters the fingerprint, whether or not it is read.
    EXPECT_EQ(c.data_fingerprint, data_fingerprint(read_campaign_folder(root_)));
}

TEST_F(DataFolder, CentralFaultsStayInTheirParts) {
    write("campanha.toml", "inicio = 'z'\nprofundidade = []\nno = []\n");
    write("inimigos.toml", "[rato]\nvida = \n");
    write("golpes.toml", "pausa = 5\n");
    write("fases/1/1-1.toml", "");

    const CampaignCatalog c = load_campaign_source_from(dir());
    ASSERT_FALSE(c.enemies.has_value());
    EXPECT_TRUE(c.enemies.error().starts_with("inimigos.toml: TOML parse error at line 2, column"))
        << c.enemies.error();
    // The column counts from 1 and points at the value, not the key: `pausa = ` takes eight
    // characters, so the `5` stands at column 9 and the caret is drawn beneath it.
    EXPECT_EQ(c.moves.error(),
              "golpes.toml: TOML parse error at line 1, column 9\n"
              "  |\n"
              "1 | pausa = 5\n"
              "  |         ^\n"
              "invalid type: integer `5`, expected internally tagged enum MoveDef");
    EXPECT_EQ(c.map.error(), "campanha.toml: início z não é um nó");
    EXPECT_EQ(c.levels.size(), 1u);
}

// The carets cover the whole faulty value, quotes included: `'x'` is three characters from column
// 8. The other two parts show that an absent file and an absent field give different messages.
TEST_F(DataFolder, EnemyFaultNamesTheEnemy) {
    write("inimigos.toml", "rato = 'x'\n");
    write("campanha.toml", "inicio = 'a'\nprofundidade = []\n");
    const CampaignCatalog c = load_campaign_source_from(dir());
    EXPECT_EQ(c.enemies.error(),
              "inimigos.toml: TOML parse error at line 1, column 8\n"
              "  |\n"
              "1 | rato = 'x'\n"
              "  |        ^^^\n"
              "invalid type: string \"x\", expected struct EnemyDef");
    EXPECT_EQ(c.moves.error(), "golpes.toml não encontrado");
    EXPECT_EQ(c.map.error(), "campanha.toml: missing field `no`");
}

// A folder that cannot be read is no exception and no fault of its own. It gives the same
// catalogue as a folder with no files: three not-found errors, no levels, and the fingerprint 0 of
// an empty list.
TEST(CatalogSource, EmptyOrMissingFolder) {
    for (const std::string folder : {"", "/nonexistent/dunavrel-campanha"}) {
        const CampaignCatalog c = load_campaign_source_from(folder);
        EXPECT_EQ(c.source, folder);
        EXPECT_EQ(c.enemies.error(), "inimigos.toml não encontrado");
        EXPECT_EQ(c.moves.error(), "golpes.toml não encontrado");
        EXPECT_EQ(c.map.error(), "campanha.toml não encontrado");
        EXPECT_TRUE(c.levels.empty());
        EXPECT_EQ(c.data_fingerprint, 0u);
    }
}

// The built-in list must already be in the order `sort_campaign_paths` gives, since the
// fingerprint depends on order. The enemy names, the boss ids and the number of moves are fixed
// here, so adding or removing one in the built-in data means changing this test too.
TEST(CatalogSource, BuiltIn) {
    const std::vector<CampaignFile> files = builtin_campaign_source();
    ASSERT_FALSE(files.empty());
    std::vector<fs::path> paths;
    for (const CampaignFile& f : files) paths.push_back(f.name);
    std::vector<fs::path> sorted = paths;
    sort_campaign_paths(sorted);
    EXPECT_EQ(paths, sorted);

    const CampaignCatalog c = load_campaign_source_from(std::nullopt);
    EXPECT_EQ(c.source, "embutido");
    ASSERT_TRUE(c.map.has_value()) << c.map.error();
    EXPECT_EQ(c.map->inicio, "1-1");
    ASSERT_TRUE(c.enemies.has_value()) << c.enemies.error();
    std::vector<std::string> enemies;
    for (const EnemyEntry& e : *c.enemies) enemies.push_back(e.id);
    EXPECT_EQ(enemies, (std::vector<std::string>{
                           "alma",          "aranha",  "besouro",   "cabo",     "cao",
                           "clandestino",   "cupim",   "eco",       "enguia",   "falso",
                           "freio",         "lasca",   "lasquinha", "lesma",    "morcego",
                           "ninho",         "nuvem",   "olho",      "rato",     "roda",
                           "salamandrinha", "sapador", "sapo",      "toupeira", "vagalume"}));
    ASSERT_TRUE(c.moves.has_value()) << c.moves.error();
    EXPECT_EQ(c.moves->size(), 82u);
    EXPECT_EQ(c.moves->front().id, "atordoada");
    EXPECT_EQ(c.moves->back().id, "trem_vapor");
    std::vector<std::string> bosses;
    for (const LevelEntry& e : c.levels) {
        // Bosses are told apart by their folder alone. The rest of the catalogue's order is kept,
        // so this also checks that they come out sorted by id.
        if (e.name().starts_with("chefes/")) bosses.push_back(e.id());
    }
    EXPECT_EQ(bosses,
              (std::vector<std::string>{"bagre", "cupim-rei", "drusa", "estopim", "falso-coracao",
                                        "mae-kovarna", "mandibula", "mao-do-poco", "maria-fumaca",
                                        "perfuratriz", "salamandra"}));
    EXPECT_EQ(c.data_fingerprint, data_fingerprint(files));
}

// The catalogue reads the folder it is handed, whatever the environment says; no folder is the
// built-in files.
TEST_F(DataFolder, TheCallerChoosesTheFolder) {
    write("campanha.toml", MAP_TEXT);
    ::setenv("KOVARN_CAMPAIGN_DIR", "/outra", 1);
    // The call replaces the catalogue shared by the whole program and returns a reference to it.
    // `campaign_catalog()` must then give that very object, which is why addresses are compared
    // and not contents.
    const CampaignCatalog& c = reload_program_campaign(dir());
    EXPECT_EQ(c.source, dir());
    EXPECT_TRUE(c.map.has_value());
    EXPECT_EQ(&campaign_catalog(), &c);
    // `c` is still used after this second reload, so a reload may not destroy or overwrite the
    // catalogue it replaces. The test also leaves the built-in campaign as the current one for
    // whatever runs later in the process.
    const CampaignCatalog& builtin = reload_program_campaign(std::nullopt);
    ::unsetenv("KOVARN_CAMPAIGN_DIR");
    EXPECT_EQ(builtin.source, "embutido");
    EXPECT_EQ(&campaign_catalog(), &builtin);
    EXPECT_EQ(c.source, dir()) << "the earlier catalogue stays valid";
}

// Every level is built with its catalogue: a broken level keeps its fault, and the lookups by
// id and by index give the very same outcome.
TEST(CatalogLevels, EveryLevelIsBuiltWithTheCatalogue) {
    std::vector<CampaignFile> files = builtin_campaign_source();
    // The text has an id and nothing else a level needs, so building it fails. It still gets an
    // entry and an index, which keeps the positions of the other levels usable.
    files.push_back({"fases/9/9-9.toml", CampaignText::owned("id = '9-9'")});
    const CatalogCampaign campaign(parse_campaign_catalog(std::move(files), "teste"));
    const CampaignCatalog& c = campaign.catalog();
    const std::optional<size_t> broken = campaign.level_index("9-9");
    ASSERT_TRUE(broken.has_value());
    EXPECT_FALSE(c.levels[*broken].level().has_value());
    // The lookup by index can only say that there is no level, with a null pointer; the reason is
    // found through the catalogue entry or through the lookup by id, which must carry the same
    // error.
    EXPECT_EQ(campaign.level(static_cast<uint16_t>(*broken)), nullptr);
    EXPECT_EQ(campaign_level(c, "9-9").error(), c.levels[*broken].level().error());
    for (size_t i = 0; i < c.levels.size(); ++i) {
        if (i == *broken) continue;
        const auto built = campaign_level(c, c.levels[i].id());
        ASSERT_TRUE(built.has_value()) << c.levels[i].id();
        // Both sides are pointers, so this asks for the same object and not merely an equal one:
        // neither lookup may build a second copy of the level.
        EXPECT_EQ(*built, campaign.level(static_cast<uint16_t>(i))) << c.levels[i].id();
    }
}

}  // namespace
}  // namespace dunavrel_core
