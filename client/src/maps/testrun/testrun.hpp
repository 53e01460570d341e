// Test runs: the open map played from the editor (an arena or battle-royale match, or a challenge
// as a campaign-style level), the community's maps played the same way from the map lists, the
// way back, and the proof of a recorded challenge win by its tape.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/src/state/kinds.hpp"
#include "core/src/state/map_records.hpp"
#include "core/src/state/match_setup.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::testrun {

// Where a run was started from; the pause and the results offer the way back by it.
inline constexpr uint8_t ORIGIN_NONE = 0;
inline constexpr uint8_t ORIGIN_EDITOR = 1;
inline constexpr uint8_t ORIGIN_MAP_LISTS = 2;

// The proof of a challenge run's tape.
inline constexpr uint8_t VERIFY_PENDING = 0;
inline constexpr uint8_t VERIFY_PASSED = 1;
inline constexpr uint8_t VERIFY_FAILED = 2;

// An arena or battle-royale map played as a local match: the session builds the match from it.
struct MatchRun {
    dunavrel_core::Rules rules;
    dunavrel_core::MapChoice map;  // always the custom choice of the map's identity
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
    uint8_t seats = 2;  // one local player and the bots
    uint8_t bots = 1;
    friend bool operator==(const MatchRun&, const MatchRun&) = default;
};

// A challenge map played as a campaign-style level.
struct ChallengeRun {
    bool recording = false;  // a fresh recorder took the run's inputs
    uint8_t difficulty = 1;  // 0 easy, 1 normal, 2 hard
    uint8_t verification = VERIFY_PENDING;
    dunavrel_core::MapId map{};
    uint8_t players = 1;  // local players, 1 to 4
    friend bool operator==(const ChallengeRun&, const ChallengeRun&) = default;
};

// A resource present exactly while a test run or a map-list run plays.
struct TestRun {
    std::variant<MatchRun, ChallengeRun> run;
    uint8_t origin = ORIGIN_EDITOR;
    friend bool operator==(const TestRun&, const TestRun&) = default;
};

// The rules of an arena test run in a mode: the mode's defaults, a classic run won by one round.
[[nodiscard]] dunavrel_core::Rules test_run_rules(dunavrel_core::Mode mode);
// The bots of an arena test run from the dialog's count: 1 to 3.
[[nodiscard]] uint8_t test_run_bots(uint8_t asked);
// The local players of a challenge run: 1 to 4.
[[nodiscard]] uint8_t challenge_players(uint8_t asked);

// The bots the test-run dialog opens with.
inline constexpr uint8_t DIALOG_BOTS = 3;
// Opens the test-run dialog with its defaults (the first mode, 3 bots, 1 player), only over the
// canvas of an open document; whatever dialog was open goes.
void open_test_run_dialog(dunavrel_engine::World& world);
// Confirms the open test-run dialog: compiles the open document, saves it as a draft, registers
// the map under its name and starts the run. Nothing changes (the dialog stays) when the map
// cannot be played.
void start_test_run(dunavrel_engine::World& world);
// Starts a registered challenge map as a level; recorded only for one player at normal
// difficulty with `record`. Nothing for a map that is not a registered challenge.
void start_map_match(dunavrel_engine::World& world, const dunavrel_core::MapId& map,
                     uint8_t players, uint8_t difficulty, bool record, uint8_t origin);
// Starts a registered battle-royale map with the seats its size holds, one of them local.
void start_br_map_match(dunavrel_engine::World& world, const dunavrel_core::MapId& map,
                        uint8_t origin);
// Installs a match run and asks for the match state.
void begin_test_match(dunavrel_engine::World& world, const MatchRun& run, uint8_t origin);
// Ends the run and goes back to the editor, whose hub also holds the map lists.
void back_to_editor(dunavrel_engine::World& world);
// The same run again: a challenge started afresh (its origin kept); false for a match run,
// which the session rebuilds from the match it played.
bool restart_test_run(dunavrel_engine::World& world);

// Update in a match: a won, recorded, pending challenge run from the editor has its tape
// handed to a worker for the replay.
void verify_test_run(dunavrel_engine::SystemCtx& ctx);
// Update, every state: takes the worker's answer when it is in (passed: the tape goes to the
// file of `KOVARN_RECORD` and to the document; failed: a warning); leaving the match before it
// answers asks the replay to stop and drops the answer.
void finish_tape_check(dunavrel_engine::SystemCtx& ctx);
// The world command that hands a proved tape to the open document and saves the draft.
void store_victory_tape(dunavrel_engine::World& world, const std::string& tape);
// "desafio-" + the map's 32 hex digits + ".tape".
[[nodiscard]] std::string victory_tape_file_name(const dunavrel_core::MapId& map);
// On entering the main menu: the run is forgotten.
void clear_test_run(dunavrel_engine::SystemCtx& ctx);

// Writes the seams of the session, the pause, the results, the community and the editor, and
// registers the systems above.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::testrun
