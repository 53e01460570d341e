// The challenge layer: the level panel's actions on a challenge map's challenge part, each one
// undo step when it changes the part, and the normal order of actors and waves.
#include <gtest/gtest.h>

#include "client/src/maps/editor/challenge.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
using T = ChallengeTag;

// The 11 by 9 size matters to the tests that write cells themselves: their index is x + 11 * y.
EditorDocument challenge_doc() {
    return testing::blank_doc(11, 9, core::CustomMapKind::Desafio);
}

// Dereferences the optional without a check, so the document must be of the Desafio kind. It
// returns a reference into doc: tests can set values through it without leaving an undo entry.
core::DesafioPart& part(EditorDocument& doc) {
    return *doc.map.desafio;
}

// Leaves the value field 0. The last two arguments are indices whose meaning depends on the tag: a
// wave and an entry in it, a switch in the found list, or a row of a table.
ChallengeAction act(T tag, int32_t amount = 0, size_t first = 0, size_t second = 0) {
    return ChallengeAction{tag, 0, amount, first, second};
}
// For the tags that carry a small choice or flag in value, with amount and both indices left 0.
ChallengeAction act_value(T tag, uint8_t value) {
    return ChallengeAction{tag, value, 0, 0, 0};
}

// One row of the table: both limits before and after a single action, so a change that leaks from
// tempo into alvo or back also fails.
struct ClampCase {
    const char* name;
    T tag;
    int32_t amount;
    uint16_t tempo;
    uint16_t alvo;
    uint16_t tempo_after;
    uint16_t alvo_after;
    size_t steps;  // undo entries made
};

class TimeLimits : public ::testing::TestWithParam<ClampCase> {};

// The starting limits are written straight into the part, which adds nothing to the history, so
// undo.size() counts what the action alone recorded.
TEST_P(TimeLimits, SaturateAndRecordOnlyARealChange) {
    const ClampCase& c = GetParam();
    EditorDocument doc = challenge_doc();
    part(doc).tempo = c.tempo;
    part(doc).alvo = c.alvo;
    apply_challenge_action(doc, act(c.tag, c.amount));
    EXPECT_EQ(part(doc).tempo, c.tempo_after);
    EXPECT_EQ(part(doc).alvo, c.alvo_after);
    EXPECT_EQ(doc.undo.size(), c.steps);
}

// A sum past a bound is held at the bound rather than refused: 120 - 500 becomes 30 and still
// makes a step. When the held value equals the old one, as with 600 + 10 or an alvo of 10 - 5,
// nothing changed and no step is made.
INSTANTIATE_TEST_SUITE_P(
    Table, TimeLimits,
    ::testing::Values(ClampCase{"TempoAtTop", T::AddTempo, 10, 600, 90, 600, 90, 0},
                      ClampCase{"TempoUp", T::AddTempo, 10, 120, 90, 130, 90, 1},
                      ClampCase{"TempoFloor", T::AddTempo, -500, 120, 90, 30, 90, 1},
                      ClampCase{"AlvoAtFloor", T::AddAlvo, -5, 120, 10, 120, 10, 0},
                      ClampCase{"AlvoDown", T::AddAlvo, -5, 120, 90, 120, 85, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Value 4 chooses the survive objective and 0 the hunt. Survive must never start without a wave,
// so the choice itself brings one at 10 with two of the first enemy.
TEST(ChallengeLayer, ChoosingSurviveGivesOneWaveAndHuntDropsIt) {
    EditorDocument doc = challenge_doc();
    apply_challenge_action(doc, act_value(T::SetObjective, 4));
    // Points inside the objective's variant, so it may be read only until another objective is put
    // there.
    const auto* survive = std::get_if<core::DocSobreviver>(&part(doc).objetivo);
    ASSERT_NE(survive, nullptr);
    ASSERT_EQ(survive->ondas.size(), 1u);
    EXPECT_EQ(survive->ondas[0].em, 10);
    EXPECT_EQ(survive->ondas[0].inimigos,
              (std::vector<std::pair<std::string, uint8_t>>{{enemy_name_at(0), 2}}));
    EXPECT_EQ(doc.undo.size(), 1u);

    // Choosing the objective already in place must neither reset its waves nor fill the history
    // with an empty step.
    apply_challenge_action(doc, act_value(T::SetObjective, 4));
    EXPECT_EQ(doc.undo.size(), 1u);

    apply_challenge_action(doc, act_value(T::SetObjective, 0));
    EXPECT_TRUE(std::holds_alternative<core::DocCacada>(part(doc).objetivo));
    // The hunt holds no waves, so undo has to bring the whole earlier objective back from the
    // history.
    undo_edit(doc);
    EXPECT_TRUE(std::holds_alternative<core::DocSobreviver>(part(doc).objetivo));
}

TEST(ChallengeLayer, NewWavesComeFifteenSecondsLaterUpToTheCapAndTwelveAtMost) {
    EditorDocument doc = challenge_doc();
    // A short tempo makes the cap bite early: with 40, no new wave comes later than 30.
    part(doc).tempo = 40;
    apply_challenge_action(doc, act_value(T::SetObjective, 4));
    // Returns a copy of the list, read afresh at each call, so no reference outlives an action
    // that may move the waves.
    const auto waves = [&] { return std::get<core::DocSobreviver>(part(doc).objetivo).ondas; };
    std::vector<uint16_t> times;
    for (int i = 0; i < 3; ++i) {
        apply_challenge_action(doc, act(T::AddWave));
        times.push_back(waves().back().em);
    }
    // The first wave stands at 10. The next comes at 10 + 15 = 25, the one after would be 25 + 15
    // = 40 and is held at 30, and the last repeats 30: equal times are allowed.
    EXPECT_EQ(times, (std::vector<uint16_t>{25, 30, 30}));
    while (waves().size() < MAX_WAVES) apply_challenge_action(doc, act(T::AddWave));
    // Taken with the list full, so the refused wave can be shown to add no step.
    const size_t steps = doc.undo.size();
    apply_challenge_action(doc, act(T::AddWave));
    EXPECT_EQ(waves().size(), MAX_WAVES);
    EXPECT_EQ(doc.undo.size(), steps);
}

TEST(ChallengeLayer, AFullWaveTakesNoMoreEnemiesButGivesThemUp) {
    EditorDocument doc = challenge_doc();
    core::DocWave wave;
    wave.em = 10;
    // 10 + 2 = 12 enemies fill the wave. The limit is on the sum of the counts, not on the number
    // of entries, which is two here.
    wave.inimigos = {{"bicho_a", 10}, {"bicho_b", 2}};
    part(doc).objetivo = core::DocSobreviver{{wave}};
    const auto entries = [&] {
        return std::get<core::DocSobreviver>(part(doc).objetivo).ondas[0].inimigos;
    };
    // Both ways of growing are tried on the full wave: a new entry, then one more of entry 1.
    // Neither may change the list or leave a step.
    apply_challenge_action(doc, act(T::AddWaveEnemy, 0, 0));
    apply_challenge_action(doc, act(T::AddWaveEntryCount, 1, 0, 1));
    EXPECT_EQ(entries(), wave.inimigos);
    EXPECT_TRUE(doc.undo.empty());
    // Taking 2 from a count of 2 reaches 0, and an entry at 0 is removed rather than kept. That
    // frees two places, so the same AddWaveEnemy refused above now succeeds.
    apply_challenge_action(doc, act(T::AddWaveEntryCount, -2, 0, 1));
    EXPECT_EQ(entries(), (std::vector<std::pair<std::string, uint8_t>>{{"bicho_a", 10}}));
    apply_challenge_action(doc, act(T::AddWaveEnemy, 0, 0));
    EXPECT_EQ(entries().size(), 2u);
    EXPECT_EQ(doc.undo.size(), 2u);
}

// ToggleSwitch names a switch by its index in find_switch_cells, which reads the grid row by row.
// The stored voltam list must keep that order whatever the order of the clicks.
TEST(ChallengeLayer, SwitchesStayInRowOrderAndTheirSecondsFollowTheList) {
    EditorDocument doc = challenge_doc();
    doc.map.cells[7 + 11 * 1] = U'S';  // (7, 1): switch 0
    doc.map.cells[2 + 11 * 3] = U'S';  // (2, 3): switch 1
    doc.map.cells[5 + 11 * 3] = U'S';  // (5, 3): switch 2
    ASSERT_EQ(find_switch_cells(doc), (std::vector<CellXY>{{7, 1}, {2, 3}, {5, 3}}));
    apply_challenge_action(doc, act_value(T::SetObjective, 2));
    const auto obj = [&] { return std::get<core::DocInterruptores>(part(doc).objetivo); };
    // The first switch put in the list also gives segundos its starting 10, since a list with no
    // time would mean nothing.
    apply_challenge_action(doc, act(T::ToggleSwitch, 0, 2));
    EXPECT_EQ(obj().segundos, 10);
    apply_challenge_action(doc, act(T::ToggleSwitch, 0, 0));
    apply_challenge_action(doc, act(T::ToggleSwitch, 0, 1));
    // The clicks came as 2, 0, 1, yet the list reads 0, 1, 2.
    EXPECT_EQ(obj().voltam, (std::vector<CellXY>{{7, 1}, {2, 3}, {5, 3}}));
    apply_challenge_action(doc, act(T::ToggleSwitch, 0, 3));  // past the list
    // A second toggle takes each switch out again. Once the list is empty, segundos goes back to
    // 0, so the two are never out of step.
    for (size_t i = 0; i < 3; ++i) apply_challenge_action(doc, act(T::ToggleSwitch, 0, i));
    EXPECT_TRUE(obj().voltam.empty());
    EXPECT_EQ(obj().segundos, 0);
}

// The before and after lists are compared whole, so the order of the entries counts as well as
// their weights.
struct DrawCase {
    const char* name;
    std::vector<core::DrawWeight> before;
    int32_t amount;
    std::vector<core::DrawWeight> after;
};

class CrateDraws : public ::testing::TestWithParam<DrawCase> {};

TEST_P(CrateDraws, WeighFromOneToNine) {
    EditorDocument doc = challenge_doc();
    part(doc).sorteio = GetParam().before;
    apply_challenge_action(doc, act(T::AddDrawWeight, GetParam().amount, 1));  // "fogo"
    EXPECT_EQ(part(doc).sorteio, GetParam().after);
}

// An absent item has no entry, and raising it starts it at 1 whatever the amount, so +3 gives 1.
// After that, 8 + 5 = 13 is held at 9, and 1 - 1 = 0 removes the entry instead of storing a zero.
// The other items keep their places.
INSTANTIATE_TEST_SUITE_P(
    Table, CrateDraws,
    ::testing::Values(DrawCase{"AbsentRaised", {}, 3, {{"fogo", 1}}},
                      DrawCase{"AbsentLowered", {}, -3, {}},
                      DrawCase{
                          "Capped", {{"bomba", 2}, {"fogo", 8}}, 5, {{"bomba", 2}, {"fogo", 9}}},
                      DrawCase{"Removed", {{"fogo", 1}, {"bomba", 2}}, -1, {{"bomba", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// With a seed of 0 the multiplied part vanishes and the addend alone is left, which pins that
// constant. Reseeding also draws a new crate sample, so the number moves from 1 to 2.
TEST(ChallengeLayer, ReseedingZeroGivesTheAddendAndANewSample) {
    EditorDocument doc = challenge_doc();
    part(doc).semente = 0;
    apply_challenge_action(doc, act(T::Reseed));
    EXPECT_EQ(part(doc).semente, 1442695040888963407ull);
    EXPECT_EQ(doc.crate_sample_number, 2u);
    // Starts from the largest 64-bit value to show that the new seed still has its top bit clear.
    part(doc).semente = ~uint64_t{0};
    apply_challenge_action(doc, act(T::Reseed));
    EXPECT_LT(part(doc).semente, uint64_t{1} << 63);
}

TEST(ChallengeLayer, MusicByIndexAndTheFloorLevels) {
    EditorDocument doc = challenge_doc();
    apply_challenge_action(doc, act(T::SetMusic, 0, 5));
    EXPECT_EQ(part(doc).musica, "mae_kovarna");
    apply_challenge_action(doc, act(T::SetMusic, 0, 14));
    EXPECT_EQ(part(doc).musica, "");
    // The floor levels are held at their bounds like the limits: bombs stop at 8 and speed at 0.
    apply_challenge_action(doc, act(T::AddBombs, 20));
    apply_challenge_action(doc, act(T::AddSpeed, -3));
    // The value says which flag to flip; 8 is the one for botas.
    apply_challenge_action(doc, act_value(T::ToggleFloorFlag, 8));
    EXPECT_EQ(part(doc).piso.bombas, 8);
    EXPECT_EQ(part(doc).piso.velocidade, 0);
    EXPECT_TRUE(part(doc).piso.botas);
}

// blank_doc makes an Arena map by default, so even actions that touch only the editor's own state,
// not the map, must be ignored.
TEST(ChallengeLayer, ActionsOnOtherMapsChangeNothing) {
    EditorDocument doc = testing::blank_doc();
    apply_challenge_action(doc, act(T::ToggleActorLayer));
    apply_challenge_action(doc, act(T::ChooseFixedItem, 0, 3));
    EXPECT_FALSE(doc.actor_layer);
    EXPECT_FALSE(doc.pending_item);
}

TEST(ChallengeLayer, AFixedItemIsPlacedByTheNextClickOnePerCell) {
    EditorDocument doc = challenge_doc();
    apply_challenge_action(doc, act(T::ChooseFixedItem, 0, 3));
    // False means that no stroke was opened, so there is nothing to drag or finish after this
    // click.
    EXPECT_FALSE(apply_editor_tool_at(doc, {2, 2}, false));
    apply_challenge_action(doc, act(T::ChooseFixedItem, 0, 5));
    EXPECT_FALSE(apply_editor_tool_at(doc, {2, 2}, false));
    // Two placements on (2, 2) leave one entry. Fixed items live in the part's list, so the map
    // character under them stays as it was.
    EXPECT_EQ(part(doc).itens_fixos, (std::vector<core::DocFixedItem>{{"luva", {2, 2}}}));
    EXPECT_EQ(doc.map.cells[2 + 11 * 2], U'.');
}

TEST(ChallengeLayer, ActorsArePlacedMovedOntoFreeCellsAndErased) {
    EditorDocument doc = challenge_doc();
    // With the layer on, a press works on the part's actors instead of painting the brush into the
    // cells.
    apply_challenge_action(doc, act(T::ToggleActorLayer));
    ASSERT_TRUE(doc.actor_layer);
    ASSERT_TRUE(apply_editor_tool_at(doc, {3, 3}, false));
    finish_editor_stroke(doc);
    ASSERT_TRUE(apply_editor_tool_at(doc, {5, 3}, false));
    finish_editor_stroke(doc);
    ASSERT_EQ(part(doc).atores.size(), 2u);
    EXPECT_EQ(doc.undo.size(), 2u);
    // Dragging onto the other actor is refused; onto a free cell moves it.
    ASSERT_TRUE(apply_editor_tool_at(doc, {3, 3}, false));
    // The drag began on the first actor's cell, so it carries that actor. The refused cell does
    // not end the drag: the next free one still takes it.
    extend_editor_stroke(doc, {5, 3});
    extend_editor_stroke(doc, {4, 4});
    finish_editor_stroke(doc);
    EXPECT_EQ(doc.selected_actor, (CellXY{4, 4}));
    EXPECT_EQ(part(doc).atores[0].x, 5);  // row 3 comes before row 4
    EXPECT_EQ(part(doc).atores[1].y, 4);
    // The last argument true asks for erasing.
    ASSERT_TRUE(apply_editor_tool_at(doc, {4, 4}, true));
    finish_editor_stroke(doc);
    EXPECT_EQ(part(doc).atores.size(), 1u);
    // Two placements, one move and one erasure: the whole drag counts as a single step.
    EXPECT_EQ(doc.undo.size(), 4u);
}

TEST(NormalizeChallenge, KeepsTheFirstActorOfACellAndOrdersActorsAndWaves) {
    core::DesafioPart p;
    // rato and lesma share (5, 2), and the earlier one stays. The order is by y, then x, so sapo
    // comes last although its x of 1 is the smallest.
    p.atores = {{"rato", 5, 2, false, 1},
                {"sapo", 1, 3, false, 1},
                {"lesma", 5, 2, false, 1},
                {"toupeira", 3, 1, false, 1}};
    core::DocWave a;
    a.em = 40;
    core::DocWave b;
    b.em = 10;
    b.inimigos = {{"rato", 1}};
    core::DocWave c;
    c.em = 10;
    c.inimigos = {{"sapo", 1}};
    // b and c have the same time but different enemies, so the checks below can tell that a tie
    // keeps its given order while the later a moves to the end.
    p.objetivo = core::DocSobreviver{{a, b, c}};
    normalize_challenge(p);
    ASSERT_EQ(p.atores.size(), 3u);
    EXPECT_EQ(p.atores[0].tipo, "toupeira");
    EXPECT_EQ(p.atores[1].tipo, "rato");
    EXPECT_EQ(p.atores[2].tipo, "sapo");
    const auto& waves = std::get<core::DocSobreviver>(p.objetivo).ondas;
    EXPECT_EQ(waves[0], b);
    EXPECT_EQ(waves[1], c);
    EXPECT_EQ(waves[2], a);

    core::DesafioPart q = p;
    std::swap(q.atores[0], q.atores[2]);
    // The comparison minds the order of the actors, so both parts must be normalized before it can
    // say whether they mean the same challenge.
    EXPECT_FALSE(challenge_equals(p, q));
    normalize_challenge(q);
    EXPECT_TRUE(challenge_equals(p, q));
}

}  // namespace
}  // namespace dunavrel_client::editor
