// The level checker's layout stage: one row per rule, the boss-arena exemptions, and the
// cases where rules meet.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/src/campaign/check/check_layout.hpp"
#include "core/tests/support/check_scene.hpp"

namespace dunavrel_core {
namespace {

using namespace testing;

// Runs the layout stage alone on a new list and keeps the order in which the issues were added,
// which the exact comparisons further down depend on.
std::vector<LevelIssue> layout_issues(const CampaignLevel& level) {
    std::vector<LevelIssue> issues;
    check_level_layout(level, issues);
    return issues;
}

// Builds an expected issue for full comparison, so message, code, cell and stage must all agree.
// Leaving out `cell` is itself a claim: the issue must then carry no cell.
LevelIssue issue(std::string_view code, std::string message,
                 std::optional<CellXY> cell = std::nullopt) {
    return {std::move(message), code, cell, IssueStage::Layout};
}

// Each pair is the second at which a wave leaves and its number of enemies, all `Rato` in one
// group: `{{10, 2}, {20, 13}}` is two `Rato` at 10 s and thirteen at 20 s. Nothing is sorted or
// checked, so faulty lists can be made on purpose.
ObjSobreviver waves(std::initializer_list<std::pair<uint16_t, uint8_t>> list) {
    ObjSobreviver s;
    for (const auto& [em, count] : list) s.ondas.push_back({em, {{Rato, count}}});
    return s;
}

// The other tests start from this fixture and break one thing at a time. If it had an issue of its
// own, the exact lists below would no longer show what an edit causes.
TEST(CheckLevelLayout, TheCleanFixtureHasNoIssue) {
    EXPECT_EQ(layout_issues(clean_level()), std::vector<LevelIssue>{});
}

TEST(CheckLevelLayout, EachRuleGivesItsCodeMessageAndCell) {
    using Edit = std::function<void(CampaignLevel&)>;
    // The edited layout is built here and kept inside the returned lambda. Capturing `e` instead
    // would leave it pointing at an array that is gone by the time the edit runs.
    const auto layout = [](std::initializer_list<CellEdit> e) {
        return [l = edited_15(e)](CampaignLevel& level) { level.layout = l; };
    };
    // Both edits are captured by value, because `a` and `b` end with this call. They run in order,
    // so where both set the same field, the second one wins.
    const auto both = [](Edit a, Edit b) {
        return [=](CampaignLevel& l) {
            a(l);
            b(l);
        };
    };
    const auto objective = [](Objective o) { return [o](CampaignLevel& l) { l.objective = o; }; };
    const auto tricks = [](std::vector<ArenaIndex> t) {
        return [t](CampaignLevel& l) { l.truques = t; };
    };
    using enum ArenaIndex;
    struct Row {
        Edit edit;
        LevelIssue expected;
        // The three-cell track shows the use: its ends at (3, 5) and (5, 5) each have one link, so
        // that row sets 1 and expects two `trilho_ligacoes` issues, the first of them at (3, 5).
        int extra_of_code = 0;  // further issues of the same code the row gives
    };
    // Limits are tested one step outside: a target of 121 s in 120 s, a switch of 301 s against
    // 300, a survival time of 29 s against 30, gas every 29 steps against 30. Where several cells
    // are at fault, the edits name the later one first, as with `T` at (9, 5) and (3, 5), so the
    // reported cell has to come from the layout's order and not from the edit's.
    const Row rows[] = {
        {layout({{7, 0, '.'}}), issue("borda_aberta", "borda aberta", CellXY{7, 0})},
        {[](CampaignLevel& l) { l.nome.es = "\t"; }, issue("falta_nome", "falta o nome em es")},
        {[](CampaignLevel& l) { l.alvo = 121; },
         issue("alvo_impossivel",
               "`alvo` de 121 s não cabe no `tempo` de 120 s (medalha "
               "impossível ou sem sentido)")},
        {[](CampaignLevel& l) { l.boss = BossDef{}; },
         issue("chefe_com_saida", "arena de chefe não tem saída")},
        {layout({{7, 7, '.'}}),
         issue("saidas_principais", "0 saídas principais (`X`), precisa de 1")},
        {layout({{3, 5, 'Y'}, {5, 5, 'Y'}}),
         issue("saidas_alternativas", "2 saídas alternativas (`Y`), o limite é 1")},
        {tricks({Paiol, Britagem, Ramal}), issue("truques_demais", "3 truques, o limite é 2")},
        {tricks({NO_TRICK}),
         issue("truque_galeria", "`galeria` não é um truque: deixe `truques` vazio")},
        {tricks({Termal, Termal}), issue("truque_repetido", "truque termal repetido")},
        {tricks({Paiol, Cristal}),
         issue("par_de_truques",
               "paiol com cristal não é uma combinação da Profundidade 6 (paiol ou cristal com "
               "britagem ou escorada; ramal ou gaiolas com termal ou alagada)")},
        {layout({{5, 3, 'o'}, {3, 1, 'o'}}),
         issue("elemento_sem_truque",
               "2 elemento(s) do truque paiol numa fase sem `truques = [\"paiol\"]`",
               CellXY{3, 1})},
        {tricks({Termal}),
         issue("truque_sem_elemento", "o truque termal não tem nenhum elemento no layout")},
        {both(layout({{3, 5, 'A'}}), tricks({Gaiolas})),
         issue("gaiola_sem_par", "gaiola do par 0 aparece 1 vezes, precisa de 2", CellXY{3, 5})},
        {both(layout({{3, 5, '@'}, {4, 5, '='}, {5, 5, '='}}), tricks({Ramal})),
         issue("trilho_ligacoes", "trilho com 1 ligações, precisa de 2", CellXY{3, 5}), 1},
        {both(layout({{3, 5, '='}, {4, 5, '='}}), tricks({Ramal})),
         issue("trilho_sem_estacao",
               "trilho sem nenhuma estação (`@`): o carrinho não sairia do lugar")},
        {[](CampaignLevel& l) {
             // Neither actor counts for someone playing alone: the first has 2 where the second
             // has 1, and the second ends in 1, which a later case calls hard-only. The hunt is
             // therefore empty although the level holds two actors.
             l.atores = {Actor{{7, 5}, Rato, 2, 0}, Actor{{9, 5}, Rato, 1, 1}};
         },
         issue("cacada_sem_inimigo", "objetivo Caçada sem nenhum inimigo para quem joga sozinho")},
        {objective(ObjChaves{}),
         issue("chaves_sem_chave", "objetivo Chaves sem nenhuma chave (`K`)")},
        {objective(ObjInterruptores{}),
         issue("interruptores_sem_interruptor",
               "objetivo Interruptores sem nenhum interruptor (`S`)")},
        {both(layout({{3, 5, 'S'}}), objective(ObjInterruptores{{}, 301})),
         issue("interruptor_longo", "`segundos` de 301 s no interruptor, o limite é 300 s")},
        {both(layout({{3, 5, 'S'}}), objective(ObjInterruptores{{{3, 5}, {5, 5}}, 10})),
         issue("voltam_invalido", "`voltam` cita uma célula que não é interruptor", CellXY{5, 5})},
        {layout({{9, 5, 'T'}, {3, 5, 'T'}}),
         issue("elemento_de_outro_objetivo",
               "2 alvo(s) de demolição (`T`) numa fase que não é desse objetivo", CellXY{3, 5})},
        {objective(ObjResgate{}),
         issue("resgate_sem_zovuruz", "objetivo Resgate sem nenhum mineiro preso (`R`)")},
        {both(layout({{3, 5, 'R'},
                      {4, 5, 'R'},
                      {5, 5, 'R'},
                      {6, 5, 'R'},
                      {8, 5, 'R'},
                      {9, 5, 'R'},
                      {10, 5, 'R'}}),
              objective(ObjResgate{})),
         issue("mineiros_demais", "7 mineiros presos, o limite é 6")},
        {objective(ObjSobreviver{}), issue("sem_ondas", "objetivo Sobreviver sem nenhuma onda")},
        {both(objective(waves({{10, 2}})), [](CampaignLevel& l) { l.tempo = 29; }),
         issue("sobreviver_curto", "Sobreviver precisa de pelo menos 30 s (`tempo`)")},
        {objective(waves({{10, 2}, {10, 2}})),
         issue("ondas_fora_de_ordem", "as ondas precisam estar em ordem crescente de `em`")},
        {objective(waves({{2, 2}})),
         issue("primeira_onda_cedo",
               "a primeira onda sai a menos de 3 s do começo, sem tempo de aviso")},
        {objective(waves({{111, 2}})),
         issue("ultima_onda_tarde", "a última onda sai em 111 s, a menos de 10 s do elevador")},
        {objective(waves({{10, 2}, {20, 13}})),
         issue("onda_tamanho", "a onda 2 tem 13 inimigos, de 1 a 12")},
        {both(objective(waves({{10, 2}})), [](CampaignLevel& l) { l.sorteio = {{16, 1}}; }),
         issue("relogio_no_sobreviver", "Relógio numa fase de Sobreviver atrasaria o elevador")},
        {objective(ObjDemolicao{}),
         issue("demolicao_sem_alvo", "objetivo Demolição sem nenhum alvo (`T`)")},
        {objective(ObjOuro{1}), issue("vagonetes", "0 vagonetes (`C`), precisa de 1")},
        {objective(ObjOuro{0}), issue("ouro_meta_zero", "objetivo Ouro com meta 0")},
        {both(layout({{3, 5, 'G'}, {9, 5, 'C'}}), objective(ObjOuro{2})),
         issue("pepitas_faltam", "1 pepitas (`G`) para uma meta de 2")},
        {objective(ObjFuga{0, 10, 29}),
         issue("gas_rapido", "o gás anda uma coluna a cada 29 passos, o mínimo é 30")},
        {objective(ObjFuga{1, 4, 60}), issue("gas_cedo", "o gás começa em 4 s, o mínimo é 5 s")},
        {[](CampaignLevel& l) { l.amostra = CellXY{15, 3}; },
         issue("amostra_fora_do_chao", "a Amostra precisa ficar numa célula `.`", CellXY{15, 3})},
        {[](CampaignLevel& l) { l.itens_fixos = {{5, {3, 3}}, {15, {1, 1}}}; },
         issue("item_fixo_fora_do_chao", "item fixo Life precisa ficar numa célula `.`",
               CellXY{1, 1})},
        {[](CampaignLevel& l) { l.atores.push_back(Actor{{2, 2}, Rato, 1, 0}); },
         issue("inimigo_em_solido", "inimigo em cima de algo sólido", CellXY{2, 2})},
    };
    // The number of rows is fixed, so a row lost in an edit is noticed. Adding a rule's row means
    // raising it.
    ASSERT_EQ(std::size(rows), 39U);
    for (const Row& row : rows) {
        // Each row gets a new level, as the edits change it in place and would otherwise pile up
        // from row to row.
        CampaignLevel level = clean_level();
        row.edit(level);
        // Only the row's own code is looked at, because one edit may break several rules. The
        // two-cell track without a station, for example, also has two loose ends.
        const std::vector<LevelIssue> found = with_code(layout_issues(level), row.expected.code);
        // This must be an `ASSERT`: with no issue found, `found.front()` below would read from an
        // empty vector. A wrong count thus ends the whole table at that row.
        ASSERT_EQ(found.size(), 1U + static_cast<size_t>(row.extra_of_code)) << row.expected.code;
        EXPECT_EQ(found.front(), row.expected) << row.expected.code;
    }
}

TEST(CheckLevelLayout, TheCasesWhereRulesMeetGiveExactlyTheirIssues) {
    using enum ArenaIndex;
    // Unlike a row above, a case lists every issue the level gives, in order. An empty list means
    // that the edit must be accepted in full.
    struct Case {
        const char* name;
        std::function<void(CampaignLevel&)> edit;
        std::vector<LevelIssue> expected;
    };
    // In the first case the exit moves from (7, 7) to the border at (7, 12). There is still
    // exactly one `X`, so the exit count is content and only the border rule speaks.
    const Case cases[] = {
        {"an exit on the border is one open cell",
         [](CampaignLevel& l) { l.layout = edited_15({{7, 7, '.'}, {7, 12, 'X'}}); },
         {issue("borda_aberta", "borda aberta", CellXY{7, 12})}},
        {"a blank English name",
         [](CampaignLevel& l) { l.nome.en = "  "; },
         {issue("falta_nome", "falta o nome em en")}},
        {"a name with a letter anywhere is fine",
         [](CampaignLevel& l) { l.nome = {" x", "y ", " z "}; },
         {}},
        {"target 9",
         [](CampaignLevel& l) { l.alvo = 9; },
         {issue("alvo_impossivel",
                "`alvo` de 9 s não cabe no `tempo` de 120 s (medalha "
                "impossível ou sem sentido)")}},
        {"survival accepts a target 30 s past the time",
         [](CampaignLevel& l) {
             // A survival level may have a target up to 30 s beyond its time: 60 + 30 = 90 is the
             // last value accepted. The wave at 10 s leaves 50 s before the end, so the wave rules
             // stay quiet.
             l.objective = waves({{10, 2}});
             l.tempo = 60;
             l.alvo = 90;
         },
         {}},
        {"survival refuses 31 s past",
         [](CampaignLevel& l) {
             // One second more than the case above, 91 against 60 + 30, and the target is refused.
             // The message still names the plain time of 60 s, not the extended limit.
             l.objective = waves({{10, 2}});
             l.tempo = 60;
             l.alvo = 91;
         },
         {issue("alvo_impossivel",
                "`alvo` de 91 s não cabe no `tempo` de 60 s (medalha "
                "impossível ou sem sentido)")}},
        {"a hunt refuses any target past the time",
         [](CampaignLevel& l) {
             // The fixture's own objective is a hunt, which gets no extra seconds, so 61 against
             // 60 is already too much.
             l.tempo = 60;
             l.alvo = 61;
         },
         {issue("alvo_impossivel",
                "`alvo` de 61 s não cabe no `tempo` de 60 s (medalha "
                "impossível ou sem sentido)")}},
        {"paiol twice is one repeat and no pair",
         [](CampaignLevel& l) {
             // The `o` gives `Paiol` its element, so the trick is not reported as missing from the
             // layout. Two equal tricks count as a repeat only; the pair rule does not judge a
             // trick against itself.
             l.layout = edited_15({{3, 5, 'o'}});
             l.truques = {Paiol, Paiol};
         },
         {issue("truque_repetido", "truque paiol repetido")}},
        {"galeria with paiol",
         [](CampaignLevel& l) {
             // Both issues are expected, the one on `galeria` first: being no trick does not take
             // it out of the pair check. It is not asked for an element in the layout, and the `o`
             // serves `Paiol`.
             l.layout = edited_15({{3, 5, 'o'}});
             l.truques = {NO_TRICK, Paiol};
         },
         {issue("truque_galeria", "`galeria` não é um truque: deixe `truques` vazio"),
          issue("par_de_truques",
                "galeria com paiol não é uma combinação da Profundidade 6 (paiol ou cristal com "
                "britagem ou escorada; ramal ou gaiolas com termal ou alagada)")}},
        {"three cages B",
         [](CampaignLevel& l) {
             // The mark chooses the pair, `A` for 0 and `B` for 1. Three cages of one pair give a
             // single issue for the pair, at (3, 5), even though that cell is second in the edit.
             l.layout = edited_15({{9, 5, 'B'}, {3, 5, 'B'}, {5, 9, 'B'}});
             l.truques = {Gaiolas};
         },
         {issue("gaiola_sem_par", "gaiola do par 1 aparece 3 vezes, precisa de 2", CellXY{3, 5})}},
        {"a single pair of cages A",
         [](CampaignLevel& l) {
             // Two cages complete a pair wherever they stand; these share neither row nor column.
             l.layout = edited_15({{3, 5, 'A'}, {5, 9, 'A'}});
             l.truques = {Gaiolas};
         },
         {}},
        {"waves at 3, 3 and 50 s in 55 s",
         [](CampaignLevel& l) {
             // The first wave at 3 s is just late enough. The second leaves at the same second,
             // which is refused because times must rise strictly, and the last leaves 55 - 50 = 5
             // s where 10 are needed.
             l.objective = waves({{3, 2}, {3, 2}, {50, 2}});
             l.tempo = 55;
         },
         {issue("ondas_fora_de_ordem", "as ondas precisam estar em ordem crescente de `em`"),
          issue("ultima_onda_tarde", "a última onda sai em 50 s, a menos de 10 s do elevador")}},
        {"a wave of 13 and an empty wave",
         [](CampaignLevel& l) {
             ObjSobreviver s = waves({{10, 13}, {20, 2}});
             // Clearing the groups makes a wave with none at all, which is not the same as a group
             // with a count of 0. It is reported with size 0, and the message numbers waves from
             // 1, so index 1 is `onda 2`.
             s.ondas[1].inimigos.clear();
             l.objective = s;
         },
         {issue("onda_tamanho", "a onda 1 tem 13 inimigos, de 1 a 12"),
          issue("onda_tamanho", "a onda 2 tem 0 inimigos, de 1 a 12")}},
        {"a hunt whose only enemy is hard-only still counts a nest",
         [](CampaignLevel& l) {
             // The actor alone would leave the hunt without an enemy for a solo player, as in the
             // table above. The nest `N` counts as one, so no issue is left.
             l.atores = {Actor{{7, 5}, Rato, 1, 1}};
             l.layout = edited_15({{9, 5, 'N'}});
         },
         {}},
    };
    for (const Case& c : cases) {
        CampaignLevel level = clean_level();
        c.edit(level);
        // `EXPECT` lets the remaining cases run after a failure, and the case name tells which one
        // failed.
        EXPECT_EQ(layout_issues(level), c.expected) << c.name;
    }
}

TEST(CheckLevelLayout, TrackJunctionsByLevelKind) {
    // (5, 5) joins left, right and down; the crossing adds up.
    const Layout t = edited_15({{4, 5, '='}, {5, 5, '@'}, {6, 5, '='}, {5, 6, '='}});
    // The same junction with the cell above it added, at (5, 4), which brings the centre to four
    // links.
    const Layout cross =
        edited_15({{4, 5, '='}, {5, 5, '@'}, {6, 5, '='}, {5, 6, '='}, {5, 4, '='}});
    // Gives the messages for the centre cell only. The arms around it are loose ends with one link
    // each and raise the same code, so without the check on the cell they would fill the list.
    const auto at_centre = [](const Layout& layout, bool boss) {
        CampaignLevel level = clean_level(layout);
        level.truques = {ArenaIndex::Ramal};
        if (boss) level.boss = BossDef{};
        std::vector<std::string> found;
        for (const LevelIssue& i : with_code(layout_issues(level), "trilho_ligacoes")) {
            if (i.cell == CellXY{5, 5}) found.push_back(i.message);
        }
        return found;
    };
    EXPECT_EQ(at_centre(t, false), std::vector<std::string>{"trilho com 3 ligações, precisa de 2"});
    // In a boss arena a junction of three is accepted, while the same layout in an ordinary level
    // is refused.
    EXPECT_EQ(at_centre(t, true), std::vector<std::string>{});
    EXPECT_EQ(at_centre(cross, false),
              std::vector<std::string>{"trilho com 4 ligações, precisa de 2"});
    // The exemption stops at three links: a crossing of four is refused in a boss arena too. The
    // message keeps its wording and asks for 2 there as well.
    EXPECT_EQ(at_centre(cross, true),
              std::vector<std::string>{"trilho com 4 ligações, precisa de 2"});
}

TEST(CheckLevelLayout, BossArenasSkipTheTargetExitAndStationRules) {
    // The layout has no `X` and a track without `@`, which in an ordinary level give
    // `saidas_principais` and `trilho_sem_estacao`, as the table shows.
    CampaignLevel level = clean_level(edited_15({{7, 7, '.'}, {3, 5, '='}, {4, 5, '='}}));
    level.truques = {ArenaIndex::Ramal};
    level.boss = BossDef{};
    level.objective = ObjChefe{};
    level.alvo = 0;
    // Other issues may turn up, so the loop only rules out these three codes and does not ask for
    // an empty list.
    for (const LevelIssue& i : layout_issues(level)) {
        EXPECT_NE(i.code, "alvo_impossivel");
        EXPECT_NE(i.code, "saidas_principais");
        EXPECT_NE(i.code, "trilho_sem_estacao");
    }
    // The loop above would also pass on an empty list. Both track cells have a single link, so
    // this shows that the track was examined and that the link rule still holds for bosses.
    EXPECT_FALSE(with_code(layout_issues(level), "trilho_ligacoes").empty());
}

}  // namespace
}  // namespace dunavrel_core
