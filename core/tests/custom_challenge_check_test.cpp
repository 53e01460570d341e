// Proving a challenge's victory tape: the setup rules, the registry, the pause limit, the
// ceiling, the stop check and the replay's verdict.
#include <gtest/gtest.h>

#include <string>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/level.hpp"
#include "core/src/match/challenge_check.hpp"
#include "core/tests/support/check_scene.hpp"

namespace dunavrel_core {
namespace {

using namespace testing;
using enum MapIssueKind;

// The maps the checks below look their challenges up in.
CustomMapSet& challenge_maps() {
    static CustomMapSet maps;
    return maps;
}

// A challenge of challenge_maps() on the fixture layout; `id_byte` keeps each test's map apart.
const CustomMap& register_challenge(uint8_t id_byte, CampaignLevel level) {
    CustomMap map;
    map.id.bytes = {0xc4, 0x46, id_byte};
    map.kind = CustomMapKind::Desafio;
    map.layout = level.layout;
    level.text_hash = challenge_level_key(map.id);
    map.level = std::move(level);
    return challenge_maps().add(std::move(map));
}

Tape challenge_tape(const MapId& id, std::vector<TapeRun> runs) {
    Tape tape;
    tape.mapa = id;
    tape.semente = 3;
    tape.botoes = std::move(runs);
    return tape;
}

std::optional<MapIssue> check(const MapId& id, const Tape& tape,
                              const std::function<bool()>& stop = {}) {
    return check_challenge(program_campaign(), challenge_maps(), id, tape_text(tape), stop);
}

MapIssue tape_error(std::string message) {
    return MapIssue::error(FitaInvalida, std::move(message));
}

class CheckChallenge : public ::testing::Test {
  protected:
    CheckCampaign campaign;
    InstalledCampaign installed{campaign};
};

// Start 1 at (1, 1) beside the exit at (2, 1); the only enemy stands walled in far away.
CampaignLevel exit_level(Objective objective = ObjCacada{}, uint16_t tempo = 120) {
    CampaignLevel level = clean_level(edited_15({{7, 7, '.'}, {2, 1, 'X'}}));
    level.objective = std::move(objective);
    level.tempo = tempo;
    level.atores.clear();
    return level;
}

TEST_F(CheckChallenge, TheCeilingOfAFifteenByThirteenChallenge) {
    EXPECT_EQ(challenge_step_ceiling(exit_level()), 10'430U);
    CampaignLevel clocks = exit_level();
    clocks.sorteio = {{16, 2}, {0, 5}};
    clocks.itens_fixos = {{16, {3, 3}}};
    EXPECT_EQ(challenge_step_ceiling(clocks), 10'430U + 3 * 30 * 60);
    // An escape level's whole gas run counts when it is longer than the inner cells.
    EXPECT_EQ(challenge_step_ceiling(exit_level(ObjFuga{0, 10, 200})),
              1800U + 60 * 120 + 600 + 200 * 15);
}

TEST_F(CheckChallenge, EachRuleAndEachRefusalHasItsMessage) {
    const CustomMap& map = register_challenge(1, exit_level());
    const std::string hex = custom_map_id_hex(map.id);
    const auto with = [&](auto edit) {
        Tape t = challenge_tape(map.id, {{10, {}}});
        edit(t);
        return t;
    };
    MapId unknown = map.id;
    unknown.bytes[15] = 0x99;
    const struct {
        const char* name;
        std::string text;
        MapId id;
        MapIssue expected;
    } cases[] = {
        {"not a tape", "versao 2\n", map.id, tape_error("fita de outra versão: 2")},
        {"another map", tape_text(with([&](Tape& t) { t.mapa = unknown; })), map.id,
         tape_error("a fita não é do mapa " + hex)},
        {"two people and a bot", tape_text(with([](Tape& t) {
             t.pessoas = 2;
             t.bots = 1;
         })),
         map.id, tape_error("pessoas 2, precisa de 1")},
        {"a bot", tape_text(with([](Tape& t) { t.bots = 1; })), map.id,
         tape_error("bots 1, precisa de 0")},
        {"hard", tape_text(with([](Tape& t) { t.dificuldade = 2; })), map.id,
         tape_error("dificuldade dificil, precisa de normal")},
        {"lives", tape_text(with([](Tape& t) { t.vidas = 5; })), map.id,
         tape_error("vidas 5, precisa de 3")},
        {"a kit", tape_text(with([](Tape& t) { t.kits[3].boots = 1; })), map.id,
         tape_error("o Kit precisa estar vazio")},
        {"friendly fire", tape_text(with([](Tape& t) { t.fogo_amigo = 1; })), map.id,
         tape_error("o fogo amigo precisa estar desligado")},
        {"a map not in the registry", tape_text(with([&](Tape& t) { t.mapa = unknown; })), unknown,
         tape_error("o Desafio " + custom_map_id_hex(unknown) + " não está no registro")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check_challenge(program_campaign(), challenge_maps(), c.id, c.text, {}),
                  c.expected)
            << c.name;
    }
    // A text over 1 MiB is refused before it is read.
    EXPECT_EQ(check_challenge(program_campaign(), challenge_maps(), map.id,
                              std::string(TAPE_TEXT_MAX_BYTES + 1, 'x'), {})
                  ->kind,
              FitaInvalida);
}

TEST_F(CheckChallenge, MorePausesThanTheCeilingAreRefusedUnplayed) {
    const CustomMap& map = register_challenge(2, exit_level(ObjCacada{}, 10));
    const uint32_t ceiling = challenge_step_ceiling(*map.level);
    ASSERT_EQ(ceiling, 3830U);
    std::vector<TapeRun> pauses(ceiling + 1, TapeRun{0, {}});
    EXPECT_EQ(check(map.id, challenge_tape(map.id, pauses)),
              tape_error("3831 pausas, mais que os 3830 passos do teto"));
}

TEST_F(CheckChallenge, AStopAtTheThousandthStepIsTooSlow) {
    const CustomMap& map = register_challenge(3, exit_level());
    int asked = 0;
    EXPECT_EQ(
        check(map.id, challenge_tape(map.id, {{5000, {}}}), [&] { return ++asked >= 1; }),
        MapIssue::error(TesteDemorado, "a conferência da fita passou do prazo no passo 1000"));
    EXPECT_EQ(asked, 1);
}

TEST_F(CheckChallenge, AWinningTapePassesAndAnUnfinishedOneIsCutAtTheCeiling) {
    CampaignLevel level = exit_level(ObjCacada{}, 10);
    const CustomMap& map = register_challenge(4, level);
    // Through the countdown, one step right onto the exit, then wait on it.
    const Tape win = challenge_tape(map.id, {{200, {}}, {40, {INPUT_RIGHT, 0, 0, 0}}, {10, {}}});
    EXPECT_EQ(check(map.id, win), std::nullopt);

    // Standing still never reaches the exit.
    const Tape idle = challenge_tape(map.id, {{5000, {}}});
    EXPECT_EQ(
        check(map.id, idle),
        MapIssue::error(SemFitaDeVitoria,
                        "a fita não vence o Desafio (None, e passou do teto de 3830 passos)"));
}

TEST_F(CheckChallenge, ALostLevelIsSomeFailed) {
    // The gas takes every column; the player waits at the start until the lives are gone.
    const CustomMap& map = register_challenge(5, exit_level(ObjFuga{0, 5, 30}, 30));
    const Tape idle = challenge_tape(map.id, {{4000, {}}});
    EXPECT_EQ(check(map.id, idle),
              MapIssue::error(SemFitaDeVitoria, "a fita não vence o Desafio (Some(Failed))"));
}

}  // namespace
}  // namespace dunavrel_core
