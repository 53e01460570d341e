// Test levels of every objective, switches and doors, and an alternative exit under a door,
// each won and each lost by a recorded tape: the replay's outcome and final tick, and the hash
// of the game's events, are pinned.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tests/support/level_tapes.hpp"

namespace dunavrel_core {
namespace {

using testing::Act;
using testing::bomb;
using testing::go;
using testing::wait;

// Every `level` named by a case below stands in this list, and the folder that recording and
// replay both use is built from it alone, so a case for a new level needs its name here too.
const std::vector<std::string> LEVELS = {"cacada",     "chaves",    "interruptores", "resgate",
                                         "sobreviver", "demolicao", "ouro",          "fuga",
                                         "portas",     "saida"};

// One row of the table: what the player does, and what must come of it. The script is turned into
// a tape while the test runs, so no tape is stored here and a changed rule shows up in the pinned
// numbers.
struct TapeCase {
    const char* name;
    const char* level;
    std::vector<Act> script;
    LevelOutcome outcome;
    uint32_t tick;
    // Pins the whole event stream, but does not tell levels apart: six of the lost tapes share one
    // value, while the survival, door and alternative exit levels have their own.
    uint64_t events;
    std::vector<EventKind> seen;  // kinds that come, in this order, among the others
};

// Dynamite on the start cell, twice: the one life is spent, then the level is lost.
TapeCase lost_to_two_blasts(const char* name, const char* level, uint64_t events) {
    // The two waits add up to 800 ticks but the level ends at 552, so the failure falls inside the
    // second wait and the script needs no exact timing.
    return {name,
            level,
            {bomb(), wait(400), bomb(), wait(400)},
            LevelOutcome::Failed,
            552,
            events,
            {EventKind::PlayerDied, EventKind::PlayerRespawned, EventKind::PlayerDied,
             EventKind::LevelFailed}};
}

// Whether `wanted` appears within `kinds` in order, others between.
bool in_order(const std::vector<EventKind>& kinds, const std::vector<EventKind>& wanted) {
    // Index of the next wanted kind still to be met. Taking the earliest match each time is
    // enough: for kinds {SwitchHit, DoorPowered, SwitchHit} and wanted {SwitchHit, SwitchHit} it
    // goes 1, 1, 2.
    size_t at = 0;
    for (const EventKind k : kinds) {
        // The bound comes first, since `at` stays at the end once everything is matched while more
        // events may follow. One event moves it by one at most, so a kind wanted twice must come
        // twice.
        if (at < wanted.size() && k == wanted[at]) ++at;
    }
    // An empty `wanted` is met by any stream.
    return at == wanted.size();
}

TEST(LevelTapes, EachLevelIsWonAndLostByItsTape) {
    // Declared outside the loop, so it outlives each recording and the replay that works from its
    // handle.
    const testing::LevelFolder folder(LEVELS);
    // A script may run past the pinned tick: `wait(3000)` of the lost escape ends at 1548, with
    // the second death.
    const TapeCase cases[] = {
        {"hunt won: the rat blown up",
         "cacada",
         {go(5, 1), bomb(), go(3, 3), wait(200), go(12, 11), wait(10)},
         LevelOutcome::Won,
         773,
         0x9b1c470ed1fb3e05,
         {EventKind::EnemyDied, EventKind::ExitOpened, EventKind::LevelCleared}},
        lost_to_two_blasts("hunt lost", "cacada", 0x8cf140472aacdc40),
        {"keys won: the key's crate blown open",
         "chaves",
         {go(5, 5), bomb(), go(3, 3), wait(200), go(7, 5), go(12, 11), wait(10)},
         LevelOutcome::Won,
         866,
         0x11fdfcc864bddb79,
         {EventKind::ItemPicked, EventKind::ExitOpened, EventKind::LevelCleared}},
        lost_to_two_blasts("keys lost", "chaves", 0x8cf140472aacdc40),
        {"switches won: both lit",
         "interruptores",
         {go(5, 1), bomb(), go(3, 3), wait(170), go(5, 9), bomb(), go(3, 7), wait(170), go(12, 11),
          wait(10)},
         LevelOutcome::Won,
         1101,
         0x080bef67e9aa7e59,
         {EventKind::SwitchHit, EventKind::SwitchHit, EventKind::ExitOpened,
          EventKind::LevelCleared}},
        lost_to_two_blasts("switches lost", "interruptores", 0x8cf140472aacdc40),
        {"rescue won: the miner led home",
         "resgate",
         {go(3, 1), go(12, 6), wait(700), go(13, 6), wait(10)},
         LevelOutcome::Won,
         1084,
         0xd035ad63e7fedcea,
         {EventKind::MinerFreed, EventKind::MinerDelivered, EventKind::ExitOpened,
          EventKind::LevelCleared}},
        lost_to_two_blasts("rescue lost", "resgate", 0x8cf140472aacdc40),
        {"survival won: the elevator",
         "sobreviver",
         {wait(1600), go(7, 6), wait(10)},
         LevelOutcome::Won,
         1845,
         0x206cb23fc52f5db7,
         {EventKind::WaveWarning, EventKind::WaveArrived, EventKind::ElevatorArriving,
          EventKind::ExitOpened, EventKind::LevelCleared}},
        lost_to_two_blasts("survival lost", "sobreviver", 0x1578e81f1c1b563a),
        {"demolition won: the target blown up",
         "demolicao",
         {go(5, 1), bomb(), go(3, 3), wait(200), go(12, 11), wait(10)},
         LevelOutcome::Won,
         773,
         0x365b69f6505d74cb,
         {EventKind::TargetDestroyed, EventKind::ExitOpened, EventKind::LevelCleared}},
        lost_to_two_blasts("demolition lost", "demolicao", 0x8cf140472aacdc40),
        {"gold won: two nuggets banked",
         "ouro",
         {go(3, 1), go(3, 3), go(6, 5), wait(30), go(12, 11), wait(10)},
         LevelOutcome::Won,
         508,
         0xf001b3af7236825c,
         {EventKind::GoldPicked, EventKind::GoldPicked, EventKind::GoldBanked,
          EventKind::GoldBanked, EventKind::ExitOpened, EventKind::LevelCleared}},
        lost_to_two_blasts("gold lost", "ouro", 0x8cf140472aacdc40),
        {"escape won: out before the gas",
         "fuga",
         {go(19, 6), wait(10)},
         LevelOutcome::Won,
         524,
         0x111aee37dbbf9da9,
         {EventKind::ExitOpened, EventKind::ExitCountdown, EventKind::LevelCleared}},
        {"escape lost: the gas twice",
         "fuga",
         {wait(3000)},
         LevelOutcome::Failed,
         1548,
         0x52697104abe36924,
         {EventKind::GasAdvancing, EventKind::PlayerDied, EventKind::PlayerRespawned,
          EventKind::PlayerDied, EventKind::LevelFailed}},
        {"doors won: the switch opens the way",
         "portas",
         {go(5, 1), bomb(), go(3, 3), wait(250), go(12, 6), wait(10)},
         LevelOutcome::Won,
         706,
         0xe4fb15c95608a392,
         {EventKind::SwitchHit, EventKind::DoorPowered, EventKind::DoorOpened,
          EventKind::LevelCleared}},
        lost_to_two_blasts("doors lost", "portas", 0x0fc122b41b1fc276),
        {"alternative exit won: under the door",
         "saida",
         {go(5, 1), bomb(), go(3, 3), wait(250), go(10, 6), wait(10)},
         LevelOutcome::Won,
         660,
         0x21f6130d13970a60,
         {EventKind::DoorOpened, EventKind::ExitRevealed, EventKind::ExitCountdown,
          EventKind::LevelCleared}},
        lost_to_two_blasts("alternative exit lost", "saida", 0x5d7693d21d6e4a4b),
    };
    // The checks are EXPECTs, so one run shows every value that differs in a case and still goes
    // on to the later cases.
    for (const TapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::Recorded rec = testing::record_tape(folder, c.level, c.script);
        EXPECT_FALSE(rec.stuck);
        // Made anew for each case, so nothing watched in one replay carries over into the next.
        ReplayWatch watch;
        const TapeReport report = run_tape(folder.handle(), rec.tape, TAPE_REPLAY_MAX_STEPS, watch);
        EXPECT_FALSE(report.content_changed);
        // The replay is compared with the recording and the recording with the pinned values. A
        // failure in the first pair means that replaying diverged; one in the second pair alone
        // means that the game itself now plays differently.
        EXPECT_EQ(report.outcome, rec.outcome);
        EXPECT_EQ(report.tick, rec.tick);
        EXPECT_EQ(rec.outcome, c.outcome);
        EXPECT_EQ(rec.tick, c.tick);
        EXPECT_EQ(rec.events, c.events);
        // The hash says only that something changed; this readable subset tells whether the events
        // that matter to the objective still come in order.
        EXPECT_TRUE(in_order(rec.kinds, c.seen));
    }
}

}  // namespace
}  // namespace dunavrel_core
