// Custom map validation, step by step, on maps made from the templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/validate.hpp"
#include "core/src/state/layout.hpp"
#include "core/tests/support/check_scene.hpp"

namespace dunavrel_core {
namespace {

using enum MapIssueKind;

// Breaks one rule at a time on a map that otherwise validates, then checks the exact issues that
// come back. Documents come from a template, are edited cell by cell, get compiled against the
// campaign's enemies and are then validated together with the program's campaign. Since one edit
// can upset several rules, most tests filter the result by kind or by code before comparing. The
// comparisons cover message, cell, warning flag and order, so a change of wording or of scan order
// shows up here.
void put(CustomMapDoc& doc, int32_t x, int32_t y, char32_t c) {
    doc.cells[static_cast<size_t>(y * doc.width + x)] = c;
}

CustomMap compiled(const CustomMapDoc& doc) {
    // The real campaign enemies are used because challenge documents name theirs, such as `rato`,
    // and the build looks them up.
    auto map = build_custom_map(doc, campaign_catalog().enemies);
    EXPECT_TRUE(map.has_value()) << (map ? "" : map.error().front().message);
    return map ? *map : CustomMap{};
}

std::vector<MapIssue> validated(const CustomMapDoc& doc) {
    // Validation works on the compiled map, so a document has to build before its rules can be
    // tested; broken borders or missing spawns do not stop the build.
    return validate_custom_map(program_campaign(), compiled(doc));
}

std::vector<MapIssue> of_kind(const std::vector<MapIssue>& issues, MapIssueKind kind) {
    std::vector<MapIssue> out;
    std::ranges::copy_if(issues, std::back_inserter(out),
                         [&](const MapIssue& i) { return i.kind == kind; });
    return out;
}

// Filters by text code, because the issues made with `MapIssue::coded` share one kind and cannot
// be told apart by it.
std::vector<MapIssue> coded(const std::vector<MapIssue>& issues, std::string_view code) {
    std::vector<MapIssue> out;
    std::ranges::copy_if(issues, std::back_inserter(out),
                         [&](const MapIssue& i) { return i.code() == code; });
    return out;
}

MapIssue warn(MapIssueKind kind, std::string message, std::optional<CellXY> cell = std::nullopt) {
    MapIssue i = MapIssue::error(kind, std::move(message), cell);
    // The warning flag takes part in the comparison, so an expected warning does not match an
    // error with the same text.
    i.warning = true;
    return i;
}

CustomMapDoc arena() {
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Arena, 15, 13);
    put(doc, 3, 3, U'b');  // no longer an exact copy of galeria
    return doc;
}

// A playable hunt: the template with an exit and a rat far from the starts.
CustomMapDoc challenge() {
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Desafio, 15, 13);
    put(doc, 7, 7, U'X');
    doc.desafio->atores = {DocActor{"rato", 7, 5}};
    doc.desafio->musica = "paiol";
    doc.caixotes = 0;  // the corner starts keep their way out of the first blast
    return doc;
}

TEST(ValidateCustomMap, AGoodArenaAndAGoodChallengeHaveNoProblem) {
    // Both base maps give an empty list, so whatever the later tests find comes from their own
    // edits.
    EXPECT_EQ(validated(arena()), std::vector<MapIssue>{});
    EXPECT_EQ(validated(challenge()), std::vector<MapIssue>{});
}

TEST(ValidateCustomMap, BorderIssuesStopAtThirtyTwo) {
    CustomMapDoc one = arena();
    put(one, 0, 5, U'.');
    EXPECT_EQ(of_kind(validated(one), BordaAberta),
              std::vector<MapIssue>{
                  MapIssue::error(BordaAberta, "a borda precisa ser toda de `#`", CellXY{0, 5})});

    CustomMapDoc forty = arena();
    int opened = 0;
    for (int32_t y = 0; y < 13 && opened < 40; ++y) {
        // The rim of a 15 by 13 map has 2 * 15 + 2 * 11 = 52 cells, enough for the loop to open 40
        // and go past the limit of 32.
        for (int32_t x = 0; x < 15 && opened < 40; ++x) {
            if (x == 0 || y == 0 || x == 14 || y == 12) {
                put(forty, x, y, U'.');
                ++opened;
            }
        }
    }
    const std::vector<MapIssue> border = of_kind(validated(forty), BordaAberta);
    ASSERT_EQ(border.size(), 32U);
    EXPECT_EQ(border.front().cell, (CellXY{0, 0}));
    EXPECT_EQ(border.back().cell, (CellXY{0, 9}));  // 15 of row 0, two a row, then one
}

// The template's starts: 1 at (1, 1), 3 at (13, 1), 4 at (1, 11), 2 at (13, 11).
TEST(ValidateCustomMap, SpawnsTheirExitsAndTheirDistance) {
    CustomMapDoc doc = arena();
    put(doc, 1, 1, U'_');    // no spawn 1: the flood starts at spawn 2
    put(doc, 5, 1, U'3');    // two spawns 3
    put(doc, 12, 11, U'.');  // spawn 2 loses its left exit
    const std::vector<MapIssue> issues = validated(doc);
    EXPECT_EQ(of_kind(issues, LargadaFaltando),
              std::vector<MapIssue>{MapIssue::error(LargadaFaltando, "falta a largada 1")});
    // Both places of a repeated spawn are reported, row by row, because nothing tells which one
    // was meant.
    EXPECT_EQ(
        of_kind(issues, LargadaRepetida),
        (std::vector<MapIssue>{
            MapIssue::error(LargadaRepetida, "a largada 3 aparece mais de uma vez", CellXY{5, 1}),
            MapIssue::error(LargadaRepetida, "a largada 3 aparece mais de uma vez",
                            CellXY{13, 1})}));
    // Exits are listed by spawn number, so 2 at (13, 11) comes before 3 at (5, 1) although it lies
    // lower. Random floor `.` is refused as an exit, since it has to be `_`.
    EXPECT_EQ(of_kind(issues, LargadaSemSaida),
              (std::vector<MapIssue>{
                  MapIssue::error(LargadaSemSaida, "a saída da largada (13, 11) precisa ser `_`",
                                  CellXY{12, 11}),
                  MapIssue::error(LargadaSemSaida, "a saída da largada (5, 1) precisa ser `_`",
                                  CellXY{6, 1}),
                  MapIssue::error(LargadaSemSaida, "a saída da largada (5, 1) precisa ser `_`",
                                  CellXY{5, 2})}));
    EXPECT_TRUE(of_kind(issues, Inalcancavel).empty());

    // Distance is the sum of both offsets: from (1, 1) to (4, 5) is 3 + 4 = 7, to (5, 5) is 4 + 4
    // = 8. The other two spawns are farther away, so a single pair can warn.
    for (const auto& [x, d] : {std::pair{4, 7}, std::pair{5, 8}}) {
        CustomMapDoc near = arena();
        // The old spawn 2 is removed first; otherwise the number would stand twice on the map.
        put(near, 13, 11, U'_');
        put(near, x, 5, U'2');
        std::vector<MapIssue> expected;
        if (d < 8) {
            expected.push_back(warn(LargadasPerto,
                                    "as largadas 1 e 2 ficam a 7 células, o ideal é 8 ou mais",
                                    CellXY{x, 5}));
        }
        EXPECT_EQ(of_kind(validated(near), LargadasPerto), expected) << d;
    }
}

TEST(ValidateCustomMap, FiftyFloorCellsAreTheLeast) {
    for (const int32_t last : {10, 11}) {
        CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Arena, 15, 13);
        std::ranges::fill(doc.cells, U'#');
        for (int32_t y = 1; y <= 4; ++y) {
            // Rows 1 to 3 have 13 floor cells each and row 4 has `last`, which makes 39 + 10 = 49
            // or 39 + 11 = 50, one on each side of the limit.
            for (int32_t x = 1; x <= (y == 4 ? last : 13); ++x) put(doc, x, y, U'_');
        }
        // The spawns replace floor cells and still count as floor, so the totals do not change.
        put(doc, 1, 1, U'1');
        put(doc, 13, 1, U'2');
        put(doc, 1, 3, U'3');
        put(doc, 13, 3, U'4');
        const std::vector<MapIssue> floor = of_kind(validated(doc), PoucoChao);
        const size_t cells = 39 + static_cast<size_t>(last);
        if (cells < MIN_FLOOR_CELLS) {
            EXPECT_EQ(floor, std::vector<MapIssue>{
                                 MapIssue::error(PoucoChao, "49 células de chão, o mínimo é 50")});
        } else {
            EXPECT_TRUE(floor.empty());
        }
    }
}

TEST(ValidateCustomMap, UnreachableFloorIsReportedOnceAtItsFirstCell) {
    CustomMapDoc doc = arena();
    put(doc, 5, 5, U'.');  // walled by pillars and walls around it
    for (const auto& [x, y] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}}) put(doc, x, y, U'#');
    put(doc, 9, 9, U'.');
    for (const auto& [x, y] : {std::pair{8, 9}, {10, 9}, {9, 8}, {9, 10}}) put(doc, x, y, U'#');
    // Two closed pockets exist, at (5, 5) and (9, 9), but one issue covers them both and points at
    // the first row by row.
    EXPECT_EQ(of_kind(validated(doc), Inalcancavel),
              std::vector<MapIssue>{
                  MapIssue::error(Inalcancavel, "chão que nenhuma largada alcança", CellXY{5, 5})});
}

TEST(ValidateCustomMap, CagesRailsAndLevers) {
    struct Case {
        const char* name;
        std::vector<std::pair<CellXY, char32_t>> cells;
        std::vector<MapIssue> expected;  // of the cage, rail and lever kinds
    };
    // A cage letter must appear exactly twice, and the issue sits on its first cell. In the rail
    // line the middle cell has its two links and the ends have one; as two are needed throughout,
    // a valid track closes on itself. A lone station lacks links but not a station.
    const Case cases[] = {
        {"one cage A",
         {{{3, 5}, U'A'}},
         {MapIssue::error(GaiolaSemPar, "gaiola A aparece 1 vezes, precisa de 2", CellXY{3, 5})}},
        {"three cages B",
         {{{3, 5}, U'B'}, {{5, 5}, U'B'}, {{9, 5}, U'B'}},
         {MapIssue::error(GaiolaSemPar, "gaiola B aparece 3 vezes, precisa de 2", CellXY{3, 5})}},
        {"a pair of cages", {{{3, 5}, U'A'}, {{9, 5}, U'A'}}, {}},
        {"a rail line with no station",
         {{{3, 5}, U'='}, {{4, 5}, U'='}, {{5, 5}, U'='}},
         {MapIssue::error(TrilhoLigacoes, "trilho com 1 ligações, precisa de 2", CellXY{3, 5}),
          MapIssue::error(TrilhoLigacoes, "trilho com 1 ligações, precisa de 2", CellXY{5, 5}),
          MapIssue::error(TrilhoSemEstacao, "trilho sem nenhuma estação (`@`)", CellXY{3, 5})}},
        {"a lone station",
         {{{3, 5}, U'@'}},
         {MapIssue::error(TrilhoLigacoes, "trilho com 0 ligações, precisa de 2", CellXY{3, 5})}},
        {"a lever with no belt",
         {{{3, 5}, U'L'}},
         {MapIssue::error(AlavancaSemEsteira, "alavanca sem nenhuma esteira", CellXY{3, 5})}},
        {"a lever and a belt", {{{3, 5}, U'L'}, {{9, 5}, U'>'}}, {}},
    };
    for (const Case& c : cases) {
        CustomMapDoc doc = arena();
        for (const auto& [cell, ch] : c.cells) put(doc, cell.x, cell.y, ch);
        // The four kinds are collected in one pass, so the expected lists also fix their order:
        // link errors come before the missing station.
        std::vector<MapIssue> found;
        for (const MapIssue& i : validated(doc)) {
            if (i.kind == GaiolaSemPar || i.kind == TrilhoLigacoes || i.kind == TrilhoSemEstacao ||
                i.kind == AlavancaSemEsteira) {
                found.push_back(i);
            }
        }
        EXPECT_EQ(found, c.expected) << c.name;
    }
}

TEST(ValidateCustomMap, TrickPairs) {
    struct Case {
        std::vector<char32_t> elements;
        std::vector<MapIssue> expected;
    };
    // Two tricks are checked as a pair: barrels with belts may be combined, belts with `E` may
    // not. With three tricks the one issue expected is the count, with no pair error beside it.
    const Case cases[] = {
        {{U'o', U'>'}, {}},
        {{U'>', U'E'},
         {MapIssue::error(ParDeTruques, "britagem com escorada não é uma combinação permitida")}},
        {{U'o', U'>', U'@'},
         {MapIssue::error(TruquesDemais, "3 truques (paiol, britagem, ramal), o limite é 2")}},
    };
    for (const Case& c : cases) {
        CustomMapDoc doc = arena();
        int32_t x = 3;
        for (const char32_t e : c.elements) {
            put(doc, x, 5, e);
            x += 2;
        }
        // The lone `@` also breaks the rail link rule; filtering by these two kinds keeps that out
        // of the comparison.
        std::vector<MapIssue> found = of_kind(validated(doc), ParDeTruques);
        for (const MapIssue& i : of_kind(validated(doc), TruquesDemais)) found.push_back(i);
        EXPECT_EQ(found, c.expected) << c.elements.size();
    }
}

TEST(ValidateCustomMap, ExactCopiesOfOfficialMapsPlayButAreFlagged) {
    const std::vector<MapIssue> galeria = validated(custom_map_from_builtin(ArenaIndex::Galeria));
    EXPECT_EQ(of_kind(galeria, Copia), std::vector<MapIssue>{MapIssue::error(
                                           Copia, "é uma cópia exata de um mapa oficial")});
    // The copy issue is not flagged as a warning, yet it does not block play.
    EXPECT_TRUE(issues_allow_play(galeria));

    // A challenge that repeats a campaign level's grid, whatever its objective and time.
    const CampaignSource& source = *program_campaign();
    ASSERT_TRUE(source.loaded());
    // The first level that places no actors, so that its grid is the whole of it.
    const CampaignLevel* level = nullptr;
    for (uint16_t i = 0; i < source.level_count() && level == nullptr; ++i) {
        const CampaignLevel* candidate = source.level(i);
        if (candidate != nullptr && candidate->atores.empty()) level = candidate;
    }
    ASSERT_NE(level, nullptr);
    CustomMapDoc copy =
        new_blank_custom_map(CustomMapKind::Desafio, level->layout.width, level->layout.height);
    // The symbols tried when turning a compiled level back into a document. A level cell whose
    // symbol is missing here becomes a wall, and the grid would no longer match the level.
    constexpr std::u32string_view LEGEND = U"#._b1234o/\\^v<>LE=@~nsweABXYSDKRTNGC";
    for (size_t i = 0; i < level->layout.cells.size(); ++i) {
        // Kind and parameter must both agree, since symbols such as the belts differ by parameter
        // alone. The first match wins.
        const auto ch = std::ranges::find_if(LEGEND, [&](char32_t c) {
            const std::optional<LayoutCell> cell = legend_char_cell(c);
            return cell && cell->kind == level->layout.cells[i].kind &&
                   cell->param == level->layout.cells[i].param;
        });
        copy.cells[i] = ch == LEGEND.end() ? U'#' : *ch;
    }
    copy.desafio->tempo = 200;
    EXPECT_EQ(of_kind(validate_custom_map(program_campaign(), compiled(copy)), Copia).size(), 1U);
}

TEST(ValidateCustomMap, GoldRushWarnings) {
    // Arena files are 15 x 13; a compiled map of another size asks the same.
    CustomMap wide = compiled(arena());
    // The layout is swapped after compiling, so the validator has to read the compiled layout and
    // not the document to give these warnings.
    wide.layout = testing::test_layout(testing::fixture_layout_21());
    const std::vector<MapIssue> wide_issues = validate_custom_map(program_campaign(), wide);
    std::vector<MapIssue> found = of_kind(wide_issues, GarimpoSemCentro);
    for (const MapIssue& i : of_kind(wide_issues, GarimpoSemVeio)) found.push_back(i);
    // The block does not move with the map size: its first cell is still (6, 5) on the larger
    // layout. The vein warning carries no cell, as no single place is at fault.
    EXPECT_EQ(found,
              (std::vector<MapIssue>{
                  warn(GarimpoSemCentro, "o centro 3×3 não está livre: sem Garimpo", CellXY{6, 5}),
                  warn(GarimpoSemVeio, "nenhum lugar para o veio: sem Garimpo")}));

    CustomMapDoc centre = arena();
    // (6, 6) is a pillar of the template inside the block; random floor in its place counts as not
    // free.
    put(centre, 6, 6, U'.');
    EXPECT_EQ(of_kind(validated(centre), GarimpoSemCentro),
              std::vector<MapIssue>{warn(
                  GarimpoSemCentro, "o centro 3×3 não está livre: sem Garimpo", CellXY{6, 6})});
    // The exit at (7, 7) and the rat at (7, 5) both stand in that block, but a challenge is not
    // warned about gold rush.
    EXPECT_TRUE(of_kind(validated(challenge()), GarimpoSemCentro).empty());
}

TEST(ValidateCustomMap, ChallengeLimits) {
    struct Case {
        const char* name;
        // A null `edit` stands for the one case that changes the grid instead of the challenge
        // part.
        void (*edit)(DesafioPart&);
        std::string_view code;
        std::string message;  // empty: no issue of the code
    };
    // Limits are inclusive: 600 s passes and 601 s does not, and 8, 8 and 6 pass together. An
    // empty music name is accepted, an unknown one is not. The speed case also shows the values
    // left alone, 1 bomb and fire 2, because the message prints all three.
    const Case cases[] = {
        {"tempo 600", [](DesafioPart& d) { d.tempo = 600; }, "tempo_longo", ""},
        {"tempo 601", [](DesafioPart& d) { d.tempo = 601; }, "tempo_longo",
         "`tempo` de 601 s, o limite é 600 s"},
        {"musica galeria", [](DesafioPart& d) { d.musica = "galeria"; }, "musica_desconhecida",
         "`musica` \"galeria\" não existe"},
        {"no musica", [](DesafioPart& d) { d.musica.clear(); }, "musica_desconhecida", ""},
        {"piso 8 8 6",
         [](DesafioPart& d) {
             d.piso.bombas = 8;
             d.piso.fogo = 8;
             d.piso.velocidade = 6;
         },
         "piso_fora_dos_limites", ""},
        {"velocidade 7", [](DesafioPart& d) { d.piso.velocidade = 7; }, "piso_fora_dos_limites",
         "`piso` com 1 dinamites, fogo 2 e velocidade 7; o máximo é 8, 8 e 6"},
        {"an exit too many", nullptr, "saidas_principais",
         "2 saídas principais (`X`), precisa de 1"},
    };
    for (const Case& c : cases) {
        CustomMapDoc doc = challenge();
        if (c.edit) {
            c.edit(*doc.desafio);
        } else {
            // The base challenge already has its exit at (7, 7), so this makes two.
            put(doc, 9, 9, U'X');
        }
        std::vector<MapIssue> expected;
        if (!c.message.empty()) expected.push_back(MapIssue::coded(std::string(c.code), c.message));
        EXPECT_EQ(coded(validated(doc), c.code), expected) << c.name;
    }
}

TEST(ValidateCustomMap, TwentyFourEnemiesAtMost) {
    for (const size_t count : {size_t{24}, size_t{25}}) {
        CustomMapDoc doc = challenge();
        doc.desafio->atores.clear();
        for (size_t i = 0; i < count; ++i) {
            // Enemies go nine to a row from x = 3, on rows 5, 7 and 9, so no two share a cell;
            // number 24 lands on (3 + 6, 9) = (9, 9).
            doc.desafio->atores.push_back(DocActor{"rato", 3 + static_cast<int32_t>(i % 9),
                                                   static_cast<int32_t>(5 + 2 * (i / 9))});
        }
        std::vector<MapIssue> expected;
        if (count > MAX_CHALLENGE_ENEMIES) {
            expected.push_back(
                MapIssue::coded("inimigos_demais", "25 inimigos postos, o limite é 24"));
        }
        EXPECT_EQ(coded(validated(doc), "inimigos_demais"), expected) << count;
    }
}

TEST(ValidateCustomMap, AChallengeWithAnErrorIsNeverPlayed) {
    // A start boxed in by crates is a play finding; with an open border it is never looked at.
    CustomMapDoc boxed = challenge();
    put(boxed, 2, 1, U'b');
    put(boxed, 1, 2, U'b');
    // The finding appears, so crates on both exits of the start at (1, 1) are not themselves an
    // error that would keep the challenge from being played.
    EXPECT_EQ(coded(validated(boxed), "largada_sem_fuga").size(), 1U);
    // An unrelated border error is enough to make the finding vanish, so its absence says nothing
    // about the start while other errors remain.
    put(boxed, 0, 5, U'.');
    EXPECT_TRUE(coded(validated(boxed), "largada_sem_fuga").empty());
}

TEST(ValidateCustomMap, BattleRoyaleWellsAndFinalZones) {
    auto made = new_battle_royale_custom_map(31, 7);
    ASSERT_TRUE(made.has_value());
    CustomMapDoc doc = *made;
    EXPECT_TRUE(of_kind(validated(doc), PoucosPocos).empty());
    EXPECT_TRUE(of_kind(validated(doc), ZonasDoGas).empty());

    // One well fewer than the side asks for.
    CustomMapDoc fewer = doc;
    const auto well = std::ranges::find(fewer.cells, U'P');
    ASSERT_NE(well, fewer.cells.end());
    *well = U'_';
    // Removing one well leaves 7, so the generated map of side 31 held exactly the 8 it needs.
    EXPECT_EQ(
        of_kind(validated(fewer), PoucosPocos),
        std::vector<MapIssue>{MapIssue::error(PoucosPocos, "7 poços, o lado 31 pede 8 ou mais")});

    // A wall in a well's team area.
    const CustomMap map = compiled(doc);
    ASSERT_FALSE(map.wells.empty());
    const CellXY w = map.wells.front();
    CustomMapDoc walled = doc;
    // The wall goes beside the well, on the side towards the middle column 15, so it stays inside
    // the 31 wide map. The issue names the well, not the wall.
    put(walled, w.x + (w.x < 15 ? 1 : -1), w.y, U'#');
    EXPECT_EQ(of_kind(validated(walled), AreaDoPoco),
              std::vector<MapIssue>{MapIssue::error(
                  AreaDoPoco, "a área do time em volta do poço tem parede ou sai do mapa", w)});

    // Walls everywhere but the wells' own areas leave no final zone.
    CustomMapDoc closed = doc;
    // A 15×13 zone has 195 cells and needs 60% of them, 117, as reachable floor. Keeping just the
    // well cells leaves far fewer, so no position fits and the count is 0.
    for (char32_t& c : closed.cells) {
        if (c != U'P') c = U'#';
    }
    const std::vector<MapIssue> zones = of_kind(validated(closed), ZonasDoGas);
    // Stops the test when the list is empty, as `front()` needs an element.
    ASSERT_EQ(zones.size(), 1U);
    EXPECT_EQ(zones.front().message,
              "a zona final (15×13) cabe em 0 posições com 60% de chão alcançável, precisa de 9");
}

TEST(ValidateCustomMap, CellsWithCharGoRowByRow) {
    CustomMapDoc doc = arena();
    put(doc, 9, 3, U'K');
    put(doc, 2, 3, U'K');
    put(doc, 5, 1, U'K');
    // The cells were placed in another order; the result is sorted by row and then by column, so
    // (5, 1) comes first though it was placed last.
    EXPECT_EQ(cells_with_char(doc, U'K'), (std::vector<CellXY>{{5, 1}, {2, 3}, {9, 3}}));
    EXPECT_EQ(challenge_build_failed(),
              MapIssue::error(FitaInvalida, "não deu para montar o Desafio"));
}

}  // namespace
}  // namespace dunavrel_core
