// Replaying tapes: the game it starts, counted and watched steps, pauses, the caps and the
// steps after the runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/match/tape_replay.hpp"
#include "core/tests/support/campaign_folder.hpp"
#include "core/tests/support/campaign_levels.hpp"

namespace dunavrel_core {
namespace {

using testing::CampaignFolder;

// The level and its tape share this key; a tape with a different one is reported as changed
// content.
constexpr uint64_t LEVEL_KEY = 0x5eed;

const std::string MAP = testing::one_level_map("treino");

// A long plain level: no sudden death within the longest replay.
std::vector<std::pair<std::string, std::optional<CampaignLevel>>> replay_levels() {
    CampaignLevel level = testing::run_level(3000);
    level.text_hash = LEVEL_KEY;
    return {{"fases/treino.toml", level}};
}

// The level name and key match `replay_levels`, so a tape from here starts a game unless the test
// alters it.
Tape level_tape(std::vector<TapeRun> runs) {
    Tape tape;
    tape.fase = "treino";
    tape.conteudo = LEVEL_KEY;
    tape.semente = 11;
    tape.botoes = std::move(runs);
    return tape;
}

TEST(RunTape, NoGameAndChangedContent) {
    const CampaignFolder folder(MAP, replay_levels());
    CustomMap map;
    // The first eight bytes, highest first, spell the same number as the map's `text_hash` and the
    // challenge tape's key below. The ninth byte, 0xff, lies outside that number.
    map.id.bytes = {0xa1, 0xb2, 0xc3, 0xd4, 0, 0, 0, 9, 0xff};
    map.kind = CustomMapKind::Desafio;
    map.layout = testing::run_level().layout;
    map.level = testing::run_level(60, ObjFuga{});
    map.level->text_hash = 0xa1b2c3d400000009ULL;
    // The map is handed to the replay in each row, including rows whose tape names a campaign
    // level and must be unaffected by it.
    const auto given = std::make_shared<const CustomMap>(map);

    Tape challenge;
    challenge.mapa = map.id;
    challenge.conteudo = 0xa1b2c3d400000009ULL;
    Tape unregistered = challenge;
    // One changed byte in the id is enough to miss the given map, though the content key still
    // agrees.
    unregistered.mapa->bytes[0] = 0;
    Tape other_key = level_tape({{5, {}}});
    // A different key is only reported: the game is still started and replayed.
    other_key.conteudo = LEVEL_KEY + 1;
    Tape unknown = level_tape({{5, {}}});
    unknown.fase = "nada";

    const struct {
        const char* name;
        Tape tape;
        bool no_game, changed;
    } cases[] = {
        {"the level's key", level_tape({{5, {}}}), false, false},
        {"another key", other_key, false, true},
        {"a challenge map's key", challenge, false, false},
        {"unknown level", unknown, true, false},
        {"unregistered map", unregistered, true, false},
    };
    for (const auto& c : cases) {
        // A new watch for each row keeps its step count apart from the other rows.
        ReplayWatch watch;
        const TapeReport report = run_tape(folder.handle(), c.tape, 1000, watch, given);
        EXPECT_EQ(report.no_game, c.no_game) << c.name;
        EXPECT_EQ(report.content_changed, c.changed) << c.name;
        if (c.no_game) {
            // Without a game not even the steps after the runs are played.
            EXPECT_EQ(watch.steps, 0u) << c.name;
        }
    }
}

// The runs hold 4 + 6 = 10 steps and 151 follow, which makes 161. With no pause in the tape, the
// watched steps and the game's steps are equal.
TEST(RunTape, StepsAfterTheRuns) {
    const CampaignFolder folder(MAP, replay_levels());
    ReplayWatch watch;
    const TapeReport report =
        run_tape(folder.handle(), level_tape({{4, {}}, {6, {0x01, 0, 0, 0}}}), 1000, watch);
    EXPECT_FALSE(report.no_game);
    EXPECT_FALSE(report.ceiling_reached);
    EXPECT_EQ(report.outcome, LevelOutcome::None);
    EXPECT_EQ(watch.steps, 10u + TAPE_REPLAY_TAIL_STEPS) << "151 more, with or without outcome";
    EXPECT_EQ(report.game_steps, 161u);
}

// A run of length 0 is a pause: it uses up one step of the ceiling and of the watch but does not
// advance the game. So 999 steps and the pause make 1000, and the run of 5 is cut off.
TEST(RunTape, PausesCountAndTheWatcherIsAskedEveryThousandSteps) {
    const CampaignFolder folder(MAP, replay_levels());
    const std::array<uint8_t, 4> held{0x02, 0, 0, 0};
    int asked = 0;
    ReplayWatch watch;
    watch.should_stop = [&] {
        ++asked;
        return false;
    };
    // The 1000th step is the pause; the ceiling then cuts the rest.
    const TapeReport report =
        run_tape(folder.handle(), level_tape({{999, {}}, {0, held}, {5, {}}}), 1000, watch);
    // The question comes at step 1000; the 151 steps after the runs end at 1151, short of the next
    // one at 2000.
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(report.ceiling_reached);
    EXPECT_FALSE(report.stopped);
    EXPECT_EQ(watch.steps, 1000u + TAPE_REPLAY_TAIL_STEPS);
    EXPECT_EQ(report.game_steps, 999u + TAPE_REPLAY_TAIL_STEPS)
        << "the held step does not advance the game, and the game is resumed after it";

    int calls = 0;
    ReplayWatch stopping;
    // The second question comes at step 2000, so the replay ends there with 500 steps of the tape
    // left. The ceiling of 100'000 plays no part.
    stopping.should_stop = [&] { return ++calls == 2; };
    const TapeReport stopped =
        run_tape(folder.handle(), level_tape({{2500, {}}}), 100'000, stopping);
    EXPECT_TRUE(stopped.stopped);
    EXPECT_TRUE(stopping.stopped);
    EXPECT_EQ(stopping.steps, 2000u) << "no steps after a stop";
    EXPECT_EQ(stopped.game_steps, 2000u);
}

// The lower of the caller's ceiling and the replay's own cap of 144'000 applies. It counts as
// reached only when steps are left over: 300 steps under a ceiling of 300 fit, 301 do not.
TEST(RunTape, Ceilings) {
    const CampaignFolder folder(MAP, replay_levels());
    const struct {
        const char* name;
        uint32_t ceiling;
        uint32_t steps;
        bool reached;
        uint64_t replayed;
    } cases[] = {
        {"the replay's own cap", UINT32_MAX, 144'001, true, 144'000},
        {"the caller's ceiling", 300, 301, true, 300},
        {"a tape that fits", 300, 300, false, 300},
        {"no steps at all", 0, 1, true, 0},
    };
    for (const auto& c : cases) {
        ReplayWatch watch;
        const TapeReport report =
            run_tape(folder.handle(), level_tape({{c.steps, {}}}), c.ceiling, watch);
        EXPECT_EQ(report.ceiling_reached, c.reached) << c.name;
        // The steps after the runs come on top of the ceiling, so even a ceiling of 0 still plays
        // them.
        EXPECT_EQ(watch.steps, c.replayed + TAPE_REPLAY_TAIL_STEPS) << c.name;
    }
}

}  // namespace
}  // namespace dunavrel_core
