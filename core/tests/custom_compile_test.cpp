// Compiling custom map documents: the issues in their order and caps, and what a compiled map
// holds.
#include <gtest/gtest.h>

#include <string>

#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"

namespace dunavrel_core {
namespace {

using enum MapIssueKind;

// Feeds custom map documents to the compiler and compares either the full list of issues or the
// fields of the compiled map. The documents start from a blank or template map and are then
// changed cell by cell or field by field, so an expected issue comes from the change a case makes.
// An enemy table is passed in beside the document, because challenge enemies are named in the text
// but stored as table positions. Issue lists are compared whole, so their order, wording and cells
// are all part of what is checked.
ChallengeEnemies enemy_table(int extra = 0) {
    // The order matters: compiled levels hold positions in this table, so morcego becomes 0 and
    // rato becomes 1 in the waves and actors expected below.
    EnemyTable t = {{"morcego"}, {"rato"}};
    // Extra names run from e100 upwards, so enemy_table(40) knows e100 to e139.
    for (int i = 0; i < extra; ++i) t.push_back({std::string("e") + std::to_string(100 + i)});
    return t;
}

// The smallest valid start for arena cases: it compiles without issues and has spawns 1 at (1, 1),
// 2 at (13, 11), 3 at (13, 1) and 4 at (1, 11).
CustomMapDoc galeria() {
    return new_custom_map_template(CustomMapKind::Arena, 15, 13);
}

// Cells lie row by row, so (3, 9) on a map 15 wide is index 9 * 15 + 3 = 138. The position must be
// inside the grid, and the cells must still have their full count.
void put(CustomMapDoc& doc, int32_t x, int32_t y, char32_t c) {
    doc.cells[static_cast<size_t>(y * doc.width + x)] = c;
}

// Turns the compile result into a plain list in which empty means the map compiled, so good and
// bad documents can be compared the same way.
std::vector<MapIssue> issues_of(const CustomMapDoc& doc,
                                const ChallengeEnemies& enemies = enemy_table()) {
    auto built = build_custom_map(doc, enemies);
    return built ? std::vector<MapIssue>{} : built.error();
}

MapIssue err(MapIssueKind kind, std::string message, std::optional<CellXY> cell = std::nullopt) {
    return MapIssue::error(kind, std::move(message), cell);
}

TEST(CustomMapCompile, DocumentIssuesComeTogetherInStepOrder) {
    struct Case {
        const char* name;
        CustomMapDoc doc;
        std::vector<MapIssue> issues;
    };
    std::vector<Case> cases;
    {
        // Three independent faults in one document: none of them hides the others, and they are
        // listed as version, size, then crates.
        CustomMapDoc d = new_blank_custom_map(CustomMapKind::Arena, 17, 13);
        d.versao = 2;
        d.caixotes = 150;
        cases.push_back({"version, size, crates",
                         d,
                         {err(VersaoDesconhecida, "versão 2"),
                          err(TamanhoInvalido, "17×13 não vale para o tipo \"arena\""),
                          err(CaixotesInvalido, "150% de caixotes")}});
    }
    {
        CustomMapDoc d = galeria();
        // Leaves 194 cells where 15 x 13 needs 195. The unknown character put at (5, 1) goes
        // unreported, which shows that characters are not examined once the grid has the wrong
        // length.
        d.cells.pop_back();
        d.cells[20] = U'?';
        cases.push_back({"short grid stops compiling",
                         d,
                         {err(ArquivoInvalido, "o layout não tem largura × altura caracteres")}});
    }
    {
        CustomMapDoc d = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
        d.desafio.reset();
        cases.push_back({"challenge without its part",
                         d,
                         {err(ArquivoInvalido, "Desafio sem os campos do Desafio")}});
    }
    {
        // The reverse of the case above: a challenge part is refused on an arena by its mere
        // presence, even with default contents.
        CustomMapDoc d = galeria();
        d.desafio = DesafioPart{};
        cases.push_back({"arena with a challenge part",
                         d,
                         {err(ArquivoInvalido, "só o Desafio tem os campos do Desafio")}});
    }
    {
        // A character some other kind of map uses is forbidden here, while one that no kind uses
        // is unknown: P marks a well in battle royale and X is accepted in a challenge. The quote
        // character is escaped inside its message.
        CustomMapDoc d = galeria();
        put(d, 3, 1, U'Y');
        put(d, 4, 1, U'P');
        put(d, 5, 1, U'X');
        put(d, 6, 1, U'?');
        put(d, 7, 1, U'\'');
        cases.push_back(
            {"forbidden and unknown characters",
             d,
             {err(CaractereProibido, "o caractere 'Y' não vale no tipo \"arena\"", CellXY{3, 1}),
              err(CaractereProibido, "o caractere 'P' não vale no tipo \"arena\"", CellXY{4, 1}),
              err(CaractereProibido, "o caractere 'X' não vale no tipo \"arena\"", CellXY{5, 1}),
              err(CaractereDesconhecido, "o caractere '?' não existe no tipo \"arena\"",
                  CellXY{6, 1}),
              err(CaractereDesconhecido, "o caractere '\\'' não existe no tipo \"arena\"",
                  CellXY{7, 1})}});
    }
    {
        CustomMapDoc d = new_blank_custom_map(CustomMapKind::Br, 31, 31);
        put(d, 1, 1, U'1');
        cases.push_back(
            {"spawn digits are not br characters",
             d,
             {err(CaractereProibido, "o caractere '1' não vale no tipo \"br\"", CellXY{1, 1})}});
    }
    {
        // Valid columns are 0 to 14, so x = 15 is just outside. That actor also has an
        // `a_partir_de` of 0 but gets the position issue alone, and the issue carries no cell
        // because the position is not on the map. The values 0 and 5 lie just outside the range on
        // either side, and the item at (1, 1) is fine.
        CustomMapDoc d = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
        d.desafio->atores = {
            {"rato", 15, 3, false, 0}, {"rato", 2, 2, false, 0}, {"rato", 3, 3, false, 5}};
        d.desafio->itens_fixos = {{"fogo", {-1, 0}}, {"fogo", {1, 1}}};
        cases.push_back(
            {"placements",
             d,
             {err(ArquivoInvalido, "inimigo fora do mapa em (15, 3)"),
              err(ArquivoInvalido, "`a_partir_de` precisa ficar entre 1 e 4", CellXY{2, 2}),
              err(ArquivoInvalido, "`a_partir_de` precisa ficar entre 1 e 4", CellXY{3, 3}),
              err(ArquivoInvalido, "item fixo fora do mapa em (-1, 0)")}});
    }
    {
        CustomMapDoc d = galeria();
        d.tema = 9;
        d.kind = CustomMapKind::Arena;
        cases.push_back({"theme byte outside the table", d, {err(TemaDesconhecido, "tema 9")}});
    }
    {
        // The cast makes a kind that no enumerator names. Only the kind is reported, with no size
        // or character issue beside it.
        CustomMapDoc d = galeria();
        d.kind = static_cast<CustomMapKind>(3);
        cases.push_back({"kind byte outside the three", d, {err(TipoDesconhecido, "tipo 3")}});
    }
    {
        CustomMapDoc d = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
        d.desafio->objetivo = DocFuga{1, 1, 2};
        cases.push_back({"fuga side outside the two",
                         d,
                         {err(ArquivoInvalido,
                              "fuga: `lado` precisa ser \"esquerda\" ou \"direita\", veio 2")}});
    }
    {
        // Belts at (3, 3) and (5, 3) both push into (4, 3), and those at (9, 5) and (11, 5) both
        // push into (10, 5). The issue is placed on the receiving belt. The belt at (4, 4) is fed
        // once, from (4, 3), and is not reported.
        CustomMapDoc d = galeria();
        put(d, 3, 3, U'>');
        put(d, 4, 3, U'v');
        put(d, 5, 3, U'<');
        put(d, 4, 4, U'v');
        put(d, 9, 5, U'>');
        put(d, 10, 5, U'v');
        put(d, 11, 5, U'<');
        cases.push_back(
            {"belts fed twice, alone",
             d,
             {err(EsteiraEntradas, "a esteira recebe de mais de uma esteira", CellXY{4, 3}),
              err(EsteiraEntradas, "a esteira recebe de mais de uma esteira", CellXY{10, 5})}});
    }
    for (const Case& c : cases) EXPECT_EQ(issues_of(c.doc), c.issues) << c.name;
}

TEST(CustomMapCompile, CharacterIssuesStopAt32OfEachKind) {
    CustomMapDoc only_unknown = new_blank_custom_map(CustomMapKind::Br, 31, 31);
    CustomMapDoc both = only_unknown;
    // Puts 40 bad characters, 8 over the cap, on the 29 inner columns: x runs from 1 to 29, then
    // the last 11 go on the next row. The forbidden ones start at row 10 so they do not overwrite
    // the unknown ones.
    for (int i = 0; i < 40; ++i) {
        put(only_unknown, 1 + i % 29, 1 + i / 29, U'?');
        put(both, 1 + i % 29, 1 + i / 29, U'?');
        put(both, 1 + i % 29, 10 + i / 29, U'S');
    }
    const auto count = [](const std::vector<MapIssue>& issues, MapIssueKind k) {
        return std::count_if(issues.begin(), issues.end(),
                             [&](const MapIssue& i) { return i.kind == k; });
    };
    const std::vector<MapIssue> a = issues_of(only_unknown);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_EQ(count(a, CaractereDesconhecido), 32);
    // The cap counts each kind by itself: 40 unknown and 40 forbidden characters give 32 + 32
    // issues, so a flood of one kind cannot crowd out the other.
    const std::vector<MapIssue> b = issues_of(both);
    EXPECT_EQ(b.size(), 64u);
    EXPECT_EQ(count(b, CaractereDesconhecido), 32);
    EXPECT_EQ(count(b, CaractereProibido), 32);
}

TEST(CustomMapCompile, CanonicalTextLimits) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
    // Measuring with one letter in place means that whatever the writer puts around a name is
    // already in `base`. Each further letter then adds exactly one byte, and the padding lands on
    // the limit itself.
    doc.desafio->musica = "m";
    const size_t base = write_custom_map(doc).size();
    doc.desafio->musica.append(MAP_TEXT_MAX_BYTES - base, 'm');
    ASSERT_EQ(write_custom_map(doc).size(), 4096u);
    EXPECT_TRUE(build_custom_map(doc, enemy_table()));
    doc.desafio->musica += 'm';
    EXPECT_EQ(issues_of(doc),
              std::vector<MapIssue>{err(CorpoGrande, "4097 bytes, o limite é 4096")});

    // A 63 x 63 battle-royale text is past 4,096 bytes but within its own limit.
    const CustomMapDoc br = new_custom_map_template(CustomMapKind::Br, 63, 63);
    // Without this check the compile below could pass simply because the text was short, and would
    // prove nothing about the separate limit.
    ASSERT_GT(write_custom_map(br).size(), MAP_TEXT_MAX_BYTES);
    EXPECT_TRUE(build_custom_map(br, enemy_table()));
}

// The limit is on distinct kinds of actor, not on the number of actors. Names wrap around 13 inner
// columns, so e100, e113 and e126 share a cell, which is accepted.
TEST(CustomMapCompile, ActorKindsUpToTheLegendKeys) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
    // Kinds that differ only in `so_dificil` count apart: 31 names x 2 = 62 kinds.
    for (int i = 0; i < 31; ++i) {
        doc.desafio->atores.push_back(
            {std::string("e") + std::to_string(100 + i), 1 + i % 13, 1, false, 1});
        doc.desafio->atores.push_back(
            {std::string("e") + std::to_string(100 + i), 1 + i % 13, 2, true, 1});
    }
    EXPECT_EQ(actor_kind_count(doc), 62u);
    EXPECT_TRUE(build_custom_map(doc, enemy_table(40)));
    // e131 is in the table of 40 extra names, so the single issue comes from being the 63rd kind
    // and not from an unknown enemy.
    doc.desafio->atores.push_back({"e131", 1, 3, false, 1});
    EXPECT_EQ(issues_of(doc, enemy_table(40)),
              std::vector<MapIssue>{err(CorpoGrande, "tipos de inimigo demais para a legenda")});
}

// Spawns are listed by digit and a missing digit leaves no gap: without 3, spawn 4 moves up to
// third place. Of two equal digits the first in row order is listed. The second 1 still compiles
// to a spawn cell, numbered from zero, but is not in the list.
TEST(CustomMapCompile, SpawnsInNumberOrder) {
    CustomMapDoc doc = galeria();
    put(doc, 13, 1, U'.');  // no spawn 3
    put(doc, 3, 9, U'1');   // a second 1 further down
    const auto map = build_custom_map(doc, enemy_table());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->spawn_cells, (std::vector<CellXY>{{1, 1}, {13, 11}, {1, 11}}));
    EXPECT_EQ(map->layout.cells[static_cast<size_t>(9 * 15 + 3)],
              (LayoutCell{LayoutKind::Spawn, 0}));
    EXPECT_TRUE(map->wells.empty());
}

// The wells are placed out of order on purpose: the compiled lists are sorted row by row, so (3,
// 1) comes before (5, 9). A well is kept in those lists and its layout cell is plain free floor.
TEST(CustomMapCompile, BattleRoyaleWellsAreItsSpawns) {
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Br, 31, 31);
    put(doc, 5, 9, U'P');
    put(doc, 3, 1, U'P');
    put(doc, 29, 9, U'P');
    const auto map = build_custom_map(doc, enemy_table());
    ASSERT_TRUE(map);
    const std::vector<CellXY> wells = {{3, 1}, {5, 9}, {29, 9}};
    EXPECT_EQ(map->wells, wells);
    EXPECT_EQ(map->spawn_cells, wells);
    EXPECT_EQ(map->layout.cells[static_cast<size_t>(9 * 31 + 5)].kind, LayoutKind::Free);
    EXPECT_EQ(custom_map_modes(*map), std::vector<Mode>{Mode::BattleRoyale});
    EXPECT_FALSE(map->gold_rush);
}

TEST(CustomMapCompile, ArenaMapFields) {
    CustomMapDoc doc = galeria();
    doc.caixotes = 60;
    doc.tema = 2;
    put(doc, 3, 3, U'o');
    put(doc, 5, 3, U'>');
    put(doc, 3, 5, U'L');
    const auto map = build_custom_map(doc, enemy_table());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->id, custom_map_id(doc));
    EXPECT_EQ(map->fingerprint, map_fingerprint(doc));
    EXPECT_EQ(map->doc, doc);
    EXPECT_EQ(map->kind, CustomMapKind::Arena);
    EXPECT_EQ(map->crate_percent, 60);
    EXPECT_EQ(map->theme, 2);
    // The array always has two places. Places without a trick hold NO_MODULE, as the plain
    // template below shows.
    EXPECT_EQ(map->tricks, (std::array{ArenaIndex::Paiol, ArenaIndex::Britagem}));
    EXPECT_EQ(map->base_arena, 1);
    EXPECT_EQ(map->layout.features[static_cast<size_t>(3 * 15 + 5)].tag, FeatureTag::Belt);
    EXPECT_FALSE(map->level);

    const auto plain = build_custom_map(galeria(), enemy_table());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->tricks, (std::array{NO_MODULE, NO_MODULE}));
    EXPECT_EQ(plain->base_arena, 255);
    // The gold rush flag goes with GoldRush being in the list of modes; the battle-royale and
    // challenge maps in these tests have neither.
    EXPECT_TRUE(plain->gold_rush);
    EXPECT_EQ(custom_map_modes(*plain),
              (std::vector<Mode>{Mode::Classic, Mode::Deathmatch, Mode::Paint, Mode::GoldRush}));
    EXPECT_EQ(plain->layout, builtin_arenas()[0].layout);
}

// Follows names and document order into compiled order. The wave of 3 rato and 1 morcego with time
// 9 becomes WaveDef{9, {{1, 3}, {0, 1}}}: the time moves to the front and names become table
// positions. An actor turns from name, x, y, so_dificil, a_partir_de into cell, position,
// a_partir_de, so_dificil, so morcego at (3, 3) gives {{3, 3}, 0, 2, 1}.
TEST(CustomMapCompile, ChallengeLevel) {
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Desafio, 21, 13);
    doc.tema = 4;
    put(doc, 5, 5, U'=');
    put(doc, 6, 5, U'@');
    put(doc, 9, 9, U'~');
    put(doc, 10, 3, U'X');
    DesafioPart& p = *doc.desafio;
    p.objetivo = DocSobreviver{{DocWave{{{"rato", 3}, {"morcego", 1}}, 9}}};
    p.tempo = 200;
    p.piso.bombas = 2;
    p.piso.broca = true;
    p.piso.botas = true;
    p.atores = {{"morcego", 3, 3, true, 2}, {"rato", 5, 3, false, 1}};
    p.itens_fixos = {{"relogio", {3, 1}}};
    p.sorteio = {{"bomba", 4}};
    const auto map = build_custom_map(doc, enemy_table());
    // The message is evaluated only when the assertion fails, which matters because error() may be
    // read only when there is no map.
    ASSERT_TRUE(map) << map.error().front().message;
    ASSERT_TRUE(map->level);
    const CampaignLevel& level = *map->level;
    EXPECT_EQ(level.layout, map->layout);
    EXPECT_EQ(level.objective,
              (Objective{ObjSobreviver{{WaveDef{9, {WaveEnemies{1, 3}, WaveEnemies{0, 1}}}}}}));
    EXPECT_EQ(level.atores, (std::vector<Actor>{{{3, 3}, 0, 2, 1}, {{5, 3}, 1, 1, 0}}));
    EXPECT_EQ(level.tempo, 200);
    // The kit comes from `piso`: the two bombs are carried over, and the two switches broca and
    // botas come out as the two ones.
    EXPECT_EQ(level.start_kit, (Kit{2, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(level.truques, (std::vector{ArenaIndex::Ramal, ArenaIndex::Alagada}));
    EXPECT_EQ(level.tema, 4);
    EXPECT_EQ(level.base_arena, 255);
    EXPECT_EQ(map->desafio_mode, Mode::Campaign);
    EXPECT_EQ(custom_map_modes(*map), std::vector<Mode>{Mode::Campaign});
    EXPECT_FALSE(map->gold_rush);
    EXPECT_EQ(challenge_level_id(map->id), "custom-" + custom_map_id_hex(map->id));
    uint64_t key = 0;
    // The key is the first eight id bytes read as one big-endian number, so the first byte ends up
    // highest. The shift binds tighter than the or, so each byte fills the eight bits just freed.
    for (size_t i = 0; i < 8; ++i) key = key << 8 | map->id.bytes[i];
    EXPECT_EQ(challenge_level_key(map->id), key);
}

TEST(CustomMapCompile, ChallengeLevelKeepsTheFileFields) {
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Desafio, 15, 13);
    // The top of the range is allowed: 100 compiles, while 150 is refused in the first test.
    doc.caixotes = 100;
    DesafioPart& p = *doc.desafio;
    p.alvo = 45;
    p.semente = 77;
    p.musica = "ramal";
    p.piso.fogo = 4;
    p.itens_fixos = {{"vida", {3, 1}}, {"chute", {5, 1}}};
    p.sorteio = {{"bomba", 2}, {"fogo", 1}};
    const auto map = build_custom_map(doc, enemy_table());
    ASSERT_TRUE(map) << map.error().front().message;
    ASSERT_TRUE(map->level);
    const CampaignLevel& level = *map->level;
    EXPECT_EQ(level.id, challenge_level_id(map->id));
    EXPECT_EQ(level.text_hash, challenge_level_key(map->id));
    EXPECT_EQ(level.alvo, 45);
    EXPECT_EQ(level.semente, 77u);
    EXPECT_EQ(level.caixotes, 100u);
    EXPECT_EQ(level.musica, "ramal");
    EXPECT_EQ(level.piso.fogo, 4);
    // Set nowhere in this test: a `piso` field left alone keeps its default of 1 bomb beside the
    // changed fogo.
    EXPECT_EQ(level.piso.bombas, 1);
    // Item names become item numbers, and both lists keep the document's order: vida is 15 and
    // chute 4 here, bomba 0 and fogo 1 in the draw, each followed by its cell or its weight.
    EXPECT_EQ(level.itens_fixos, (std::vector<FixedItem>{{15, {3, 1}}, {4, {5, 1}}}));
    EXPECT_EQ(level.sorteio, (std::vector<ItemDraw>{{0, 2}, {1, 1}}));
    EXPECT_FALSE(level.amostra);
}

// All unresolved names are reported in one go, in the order waves, actors, fixed items, draw.
// Actors and fixed items point at their cell; wave enemies and draw entries have no cell to give.
// Item names must match exactly, so the capital in Bomba and the accent in relógio make them
// unknown.
TEST(CustomMapCompile, ChallengeNamesThatDoNotResolve) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
    DesafioPart& p = *doc.desafio;
    p.objetivo = DocSobreviver{{DocWave{{{"rato", 1}, {"lobo", 1}}, 5}}};
    p.atores = {{"rato", 2, 2, false, 1}, {"urso", 3, 2, false, 1}};
    p.itens_fixos = {{"Bomba", {4, 4}}, {"fogo", {4, 5}}};
    p.sorteio = {{"relógio", 3}, {"relogio", 3}};
    EXPECT_EQ(
        issues_of(doc),
        (std::vector<MapIssue>{
            MapIssue::coded("inimigo_desconhecido", "inimigo desconhecido: lobo"),
            MapIssue::coded("inimigo_desconhecido", "inimigo desconhecido: urso", CellXY{3, 2}),
            MapIssue::coded("item_desconhecido", "item desconhecido: Bomba", CellXY{4, 4}),
            MapIssue::coded("item_desconhecido", "item desconhecido: relógio"),
        }));
    // When the enemy table itself could not be read, that is the single issue. None of the four
    // bad names is reported after it.
    EXPECT_EQ(issues_of(doc, std::unexpected(std::string("sem arquivo"))),
              std::vector<MapIssue>{err(ArquivoInvalido, "inimigos.toml: sem arquivo")});
    EXPECT_EQ(challenge_item_kind("relogio"), 16);
    EXPECT_EQ(challenge_item_kind("bomba"), 0);
    EXPECT_EQ(challenge_item_kind(""), 255);
}

}  // namespace
}  // namespace dunavrel_core
