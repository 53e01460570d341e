// Test runs: the rules and seats of a run, the editor's dialog confirmed for each kind of map,
// challenges as levels with their recorder and origin, the way back and the menu forgetting the
// run, and the proof of a recorded win by its tape (on a worker) with its file and its draft.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "client/src/base/common/common.hpp"
#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/testrun/check_job.hpp"
#include "client/src/maps/testrun/testrun.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/map_id_text.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::testrun {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace fs = std::filesystem;
using common::AppState;
using core::Mode;
using dunavrel_client::testing::LogCapture;
using dunavrel_client::testing::TempDir;

using dunavrel_client::testing::slurp;

// Overlapping matches count too, since the search resumes one character past the start of the last
// match: "aa" is found twice in "aaa". The log tests use it to tell one warning from a repeated
// one.
size_t count_of(const std::string& text, std::string_view part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// What the pause sees of the run: whether one plays and its origin.
std::pair<bool, uint8_t> pause_view(const engine::World& world) {
    // pause::TestRun is the pause's own resource, a different type from the TestRun of this
    // namespace. The Rig constructor does not insert it, so the tests read it only after a run has
    // been started.
    const auto& seam = world.resource<pause::TestRun>();
    return {seam.active, seam.origin};
}

// Cells are stored row by row, so on a map 15 wide (3, 1) is index 3 + 15 * 1 = 18. The caller
// must keep x and y inside the map; nothing here checks them.
void put(core::CustomMapDoc& doc, int32_t x, int32_t y, char32_t c) {
    doc.cells[static_cast<size_t>(x + doc.width * y)] = c;
}

// An arena no built-in one equals.
core::CustomMapDoc own_arena() {
    // In a map of 15 by 13, column 7 is the middle one and rows 1 and 11 mirror each other (1 + 11
    // = 12), so the two blocks stand symmetrically.
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    put(doc, 7, 1, U'#');
    put(doc, 7, 11, U'#');
    return doc;
}

// An escape with no crates: start 1 at (1, 1), the exit two cells to the right at (3, 1).
core::CustomMapDoc exit_challenge() {
    // winning_inputs() depends on this layout: it presses nothing but right, so the row from (1,
    // 1) to (3, 1) has to stay open. Moving the exit or allowing crates means changing those
    // inputs as well.
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Desafio, 15, 13);
    put(doc, 3, 1, U'X');
    doc.caixotes = 0;
    doc.desafio->tempo = 60;
    doc.desafio->alvo = 30;
    doc.desafio->objetivo = core::DocFuga{30, 30, 1};
    return doc;
}

// Through the countdown, right onto the exit, then waiting on it.
std::vector<core::TapeRun> winning_inputs() {
    // Each entry is a count of steps and the inputs held for all of them, here 200 + 100 + 10 =
    // 310 steps. The four values are one per seat, and only the first seat moves. The 200 idle
    // steps are there because the level opens with a countdown.
    return {{200, {}}, {100, {core::INPUT_RIGHT, 0, 0, 0}}, {10, {}}};
}

// The world of the editor with a document open over its canvas, a fresh data folder, the link's
// table for registering maps and the state machine's resources.
struct Rig {
    // The order of these members matters. The world is a reference into the app, so the app must
    // be built first, and the folder comes before both so that it is destroyed after them.
    TempDir home;
    engine::App app;
    engine::World& world = app.world();

    // No plugin is run here, so the resources that the tested functions expect are inserted by
    // hand. HOME is set last, over any value passed in, which keeps every draft the tests save
    // inside the temporary folder.
    explicit Rig(core::CustomMapDoc doc, std::map<std::string, std::string> env = {}) {
        env["HOME"] = home.path().string();
        world.insert_resource(common::env::SharedEnv{core::env::Environment::from_table(env)});
        world.insert_resource(settings::Settings{});
        world.insert_resource(net::Net{});
        world.insert_resource(editor::Drafts{});
        world.insert_resource(editor::view::Frame{});
        world.insert_resource(engine::State<AppState>{AppState::Editor});
        world.insert_resource(engine::NextState<AppState>{});
        editor::Editor editor;
        editor.doc = editor::new_editor_document(7, "Galeria Funda", "", std::move(doc));
        // The test-run dialog opens only while the canvas is being edited, so a document alone
        // would not be enough for the tests that go through the editor's hooks.
        editor.editing = true;
        world.insert_resource(std::move(editor));
    }
    editor::Editor& editor() { return world.resource_mut<editor::Editor>().bypass(); }
    // Writes the dialog straight into the editor, past the conditions of open_test_run_dialog.
    // That lets a test put in values the dialog would not offer, such as mode 9 with 7 bots.
    void open_dialog(uint8_t mode, uint8_t bots, uint8_t players) {
        editor().modal = editor::dialog::TestRun{mode, bots, players};
    }
    // Empty when nobody has asked for a change of state. The rig never applies a request by
    // itself, so it stays here until enter() clears it.
    std::optional<AppState> asked() const {
        return world.resource<engine::NextState<AppState>>().pending;
    }
    // Stands in for the state machine's transition. Clearing the pending request matters as much
    // as setting the state: a later asked() then reports only what was requested after this call.
    void enter(AppState state) {
        world.resource_mut<engine::State<AppState>>()->value = state;
        world.resource_mut<engine::NextState<AppState>>()->pending.reset();
    }
    // Null when no run exists. The two accessors below dereference it unchecked and throw if the
    // run is of the other kind, so a test asserts that run() is not null before it uses them.
    const TestRun* run() const { return world.get_resource<TestRun>(); }
    const MatchRun& match_run() const { return std::get<MatchRun>(run()->run); }
    const ChallengeRun& challenge() const { return std::get<ChallengeRun>(run()->run); }
    fs::path drafts_file() const { return home.path() / ".config" / "dunavrel" / "editor.json"; }

    // The open challenge test-run for one player, in the match, its tape replaced by `inputs`
    // and its level made won.
    void win_with(std::vector<core::TapeRun> inputs) {
        // These are the dialog's own defaults. One player matters: a challenge with more than one
        // is not recorded, and stage_win() needs the recorder.
        open_dialog(0, 3, 1);
        start_test_run(world);
        ASSERT_NE(run(), nullptr);
        enter(AppState::InMatch);
        stage_win(std::move(inputs));
    }
    // The running level made won, its recorder's tape replaced by `inputs`.
    void stage_win(std::vector<core::TapeRun> inputs) {
        // Needs a recorded challenge that has already started. The level is not played; its
        // outcome is simply set, so the recorder's tape and the level may disagree. The
        // failing-tape test relies on that: the level says won, and only the replay of the tape
        // decides the verdict.
        world.resource_mut<campaign::Recorder>()->tape.botoes = std::move(inputs);
        auto& level =
            std::get<core::LevelState>(world.resource_mut<session::Match>()->game.mode_state);
        level.outcome = core::LevelOutcome::Won;
    }
    // Runs the two verification systems once.
    void frame() {
        (void)world.run_system_cached<&verify_test_run>();
        (void)world.run_system_cached<&finish_tape_check>();
    }
    // Frames until the worker's answer is taken (a bounded wait, not a timing).
    void frames_until_answered() {
        // This first frame is what starts the check. If it starts none, the loop is skipped and
        // the function passes, so callers must still assert the verdict they expect.
        frame();
        // At most 20000 waits of at least 1 ms each, so a worker that never answers fails the test
        // after some 20 seconds or more instead of hanging it.
        for (int i = 0; i < 20000 && world.contains_resource<PendingCheck>(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
        ASSERT_FALSE(world.contains_resource<PendingCheck>()) << "the check never answered";
    }
};

// The rows pin what differs between modes: only Classic ends after one win, only Paint hides the
// score at the end, and only Battle Royale gets easy bots. The values checked without a column are
// the same for every mode listed.
TEST(TestRunRules, AClassicRunIsOneRoundAndTheOthersThree) {
    const struct {
        Mode mode;
        uint16_t secs;
        uint8_t wins;
        core::BotLevel bots;
        bool hide;
    } cases[] = {
        {Mode::Classic, 90, 1, core::BotLevel::Normal, false},
        {Mode::Deathmatch, 180, 3, core::BotLevel::Normal, false},
        {Mode::GoldRush, 180, 3, core::BotLevel::Normal, false},
        {Mode::Paint, 120, 3, core::BotLevel::Normal, true},
        {Mode::BattleRoyale, 90, 3, core::BotLevel::Easy, false},
        {Mode::Campaign, 90, 3, core::BotLevel::Normal, false},
    };
    for (const auto& c : cases) {
        const core::Rules r = test_run_rules(c.mode);
        // The mode goes into the messages as a number, so a failure inside the loop tells which
        // row it came from.
        const auto name = static_cast<int>(c.mode);
        EXPECT_EQ(r.time_secs, c.secs) << name;
        EXPECT_EQ(r.wins_to_match, c.wins) << name;
        EXPECT_EQ(r.bot_level, c.bots) << name;
        EXPECT_EQ(r.hide_score_at_end, c.hide) << name;
        EXPECT_EQ(r.items_off, 0u) << name;
        EXPECT_EQ(r.respawn_secs, 3) << name;
        EXPECT_EQ(r.slots, 32) << name;
        EXPECT_EQ(r.team_size, 1) << name;
        EXPECT_EQ(r.items, core::Items::Normal) << name;
        EXPECT_TRUE(r.sudden_death && r.curses && !r.arsenal) << name;
    }
}

TEST(OpenTestRunDialog, OpensOnlyOverTheCanvasOfAnOpenDocument) {
    const struct {
        bool doc;
        bool editing;
        bool opens;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        dunavrel_engine::World world;
        editor::Editor editor;
        if (c.doc) editor.doc = editor::new_editor_document(1, "Mina", "", own_arena());
        editor.editing = c.editing;
        // A different dialog is already open, so a refusal can be seen: the modal must still be
        // this one. With an empty modal, "left alone" and "closed" would look the same.
        editor.modal = editor::dialog::ActionsMenu{};
        world.insert_resource(std::move(editor));
        open_test_run_dialog(world);
        const editor::EditorModal& modal = world.resource<editor::Editor>().modal;
        if (!c.opens) {
            EXPECT_TRUE(std::holds_alternative<editor::dialog::ActionsMenu>(modal));
            continue;
        }
        // The fields are mode, bots and players: the first mode of the list, three bots and one
        // player, which makes the four seats of an arena.
        EXPECT_EQ(std::get<editor::dialog::TestRun>(modal), (editor::dialog::TestRun{0, 3, 1}));
    }
}

TEST(StartTestRun, AnArenaPlaysTheDialogsModeWithItsBots) {
    // The dialog's mode is a place in the arena's own list, not a Mode value: place 2 is Paint.
    // Bots are held between 1 and 3 and one player is added, so 0 bots give 2 seats, 2 give 3, and
    // 7 give 4.
    const struct {
        uint8_t mode;
        uint8_t bots;
        Mode played;
        uint8_t seats;
    } cases[] = {
        {0, 3, Mode::Classic, 4},
        {1, 0, Mode::Deathmatch, 2},
        {2, 2, Mode::Paint, 3},
        {9, 7, Mode::GoldRush, 4},  // past the list: its last mode
    };
    for (const auto& c : cases) {
        // A new rig for each case means a new home folder, so the drafts file found below can only
        // have been written by this case's start.
        Rig rig(own_arena());
        rig.open_dialog(c.mode, c.bots, 1);
        start_test_run(rig.world);
        ASSERT_NE(rig.run(), nullptr) << int{c.mode};
        const MatchRun& run = rig.match_run();
        EXPECT_EQ(run.mode, c.played);
        EXPECT_EQ(run.seats, c.seats);
        EXPECT_EQ(run.bots, c.seats - 1);
        EXPECT_EQ(run.rules, test_run_rules(c.played));
        EXPECT_EQ(run.map.tag, core::MapChoiceTag::Custom);
        EXPECT_EQ(rig.run()->origin, ORIGIN_EDITOR);
        EXPECT_EQ(rig.asked(), AppState::InMatch);
        // The dialog is closed, the draft saved and the map named after the document.
        EXPECT_TRUE(std::holds_alternative<editor::dialog::None>(rig.editor().modal));
        EXPECT_TRUE(fs::exists(rig.drafts_file()));
        // The name is looked up by the id of the map being played, so this also shows that the
        // run's map and the registered name share one id.
        EXPECT_EQ(custom_meta::custom_map_name(rig.world.resource<custom_meta::CustomMeta>(),
                                               run.map.custom),
                  "Galeria Funda");
        EXPECT_EQ(pause_view(rig.world), std::make_pair(true, ORIGIN_EDITOR));
    }
}

TEST(TestRunSeams, TheSessionPauseResultsAndCommunityReadTheRun) {
    Rig rig(exit_challenge());
    // Both tables go in before plugin(), because the test then reaches the run through the
    // operations they hold, as the results and the community would.
    rig.world.insert_resource(results::Neighbours{});
    rig.world.insert_resource(community::EditorSide{});
    plugin(rig.app);
    // One reference serves the whole test: each operation takes the world as an argument and
    // answers for the run of that moment, so nothing needs fetching again when the run changes.
    const auto& neighbours = rig.world.resource<results::Neighbours>();
    EXPECT_FALSE(neighbours.test_run(rig.world));
    EXPECT_EQ(neighbours.map_play_origin(rig.world), ORIGIN_NONE);
    EXPECT_FALSE(common::run_seam<session::TestRunConfig>(rig.world).has_value());

    // A challenge from the map lists through the community's operation.
    auto compiled = editor::compile_map_for_play(rig.editor().doc->map);
    ASSERT_TRUE(compiled.has_value());
    const core::MapId id = net::register_server_map(rig.world, compiled->map)->id;
    // Copied out of the resource before the call, so that the call does not run through an entry
    // of the very world it is changing. The editor's hooks below are copied for the same reason.
    auto start = rig.world.resource<community::EditorSide>().start_map_match;
    start(rig.world, id, 1, 1);
    ASSERT_NE(rig.run(), nullptr);
    // One player at difficulty 1 would qualify for recording, so the false here comes from the
    // community's operation, which starts its runs without asking for a tape.
    EXPECT_FALSE(rig.challenge().recording);
    EXPECT_TRUE(neighbours.test_run(rig.world));
    EXPECT_TRUE(neighbours.map_play(rig.world));
    EXPECT_EQ(neighbours.map_play_origin(rig.world), ORIGIN_MAP_LISTS);
    EXPECT_EQ(pause_view(rig.world), std::make_pair(true, ORIGIN_MAP_LISTS));

    // An arena run from the editor's test action: the session's setup is the run's.
    rig.editor().doc = editor::new_editor_document(8, "Arena", "", own_arena());
    const auto hooks = rig.world.resource<editor::TestRunHooks>();
    hooks.open_dialog(rig.world);
    EXPECT_EQ(std::get<editor::dialog::TestRun>(rig.editor().modal),
              (editor::dialog::TestRun{0, 3, 1}));
    rig.open_dialog(1, 2, 1);
    hooks.start(rig.world);
    ASSERT_NE(rig.run(), nullptr);
    EXPECT_FALSE(neighbours.map_play(rig.world));
    const auto config = common::run_seam<session::TestRunConfig>(rig.world);
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->mode, Mode::Deathmatch);
    // Players here means all the seats, bots included: one person and the dialog's two bots make
    // 3.
    EXPECT_EQ(config->players, 3);
    EXPECT_EQ(config->bots, 2);
    EXPECT_EQ(config->map_choice, rig.match_run().map);
    EXPECT_EQ(config->rules, test_run_rules(Mode::Deathmatch));
    // False means that the restart was not handled here: a match run is left for the session to
    // start again, and only a challenge is restarted by this module.
    EXPECT_FALSE(common::run_seam<session::RestartTestRun>(rig.world));
    common::run_seam<pause::BackToEditor>(rig.world);
    EXPECT_EQ(rig.run(), nullptr);
}

TEST(StartTestRun, AMapThatCannotPlayChangesNothing) {
    // Both maps fail to compile, the first for want of starts and the second for its width of 21.
    // The start has to be refused before it touches anything, so the run, the requested state, the
    // dialog and the drafts file are all checked.
    const struct {
        const char* name;
        core::CustomMapDoc doc;
    } cases[] = {
        {"no spawns", core::new_blank_custom_map(core::CustomMapKind::Arena, 15, 13)},
        {"a size arenas do not have",
         core::new_custom_map_template(core::CustomMapKind::Arena, 21, 13)},
    };
    for (const auto& c : cases) {
        Rig rig(c.doc);
        rig.open_dialog(0, 3, 1);
        start_test_run(rig.world);
        EXPECT_EQ(rig.run(), nullptr) << c.name;
        EXPECT_FALSE(rig.asked().has_value()) << c.name;
        EXPECT_TRUE(std::holds_alternative<editor::dialog::TestRun>(rig.editor().modal)) << c.name;
        EXPECT_FALSE(fs::exists(rig.drafts_file())) << c.name;
    }
    // Without the dialog open nothing starts either.
    Rig rig(own_arena());
    start_test_run(rig.world);
    EXPECT_EQ(rig.run(), nullptr);
}

TEST(StartTestRun, ACopyOfABuiltInArenaStillRuns) {
    Rig rig(core::custom_map_from_builtin(core::ArenaIndex::Galeria));
    rig.open_dialog(0, 3, 1);
    start_test_run(rig.world);
    ASSERT_NE(rig.run(), nullptr);
    EXPECT_EQ(rig.match_run().mode, Mode::Classic);
}

TEST(StartTestRun, ABattleRoyaleMapSeatsWhatItsSizeHolds) {
    const struct {
        int32_t side;
        uint8_t seats;
    } cases[] = {{31, 8}, {45, 16}};
    for (const auto& c : cases) {
        auto doc = core::new_battle_royale_custom_map(c.side, 11);
        ASSERT_TRUE(doc.has_value()) << doc.error();
        Rig rig(*doc);
        // The single bot asked for is ignored: the size of the map decides. A side of 31 gives 8
        // seats and so 7 bots, and a side of 45 gives 16 seats and 15 bots.
        rig.open_dialog(0, 1, 1);
        start_test_run(rig.world);
        ASSERT_NE(rig.run(), nullptr) << c.side;
        const MatchRun& run = rig.match_run();
        EXPECT_EQ(run.mode, Mode::BattleRoyale);
        EXPECT_EQ(run.seats, c.seats);
        EXPECT_EQ(run.bots, c.seats - 1);
        EXPECT_EQ(run.rules.bot_level, core::BotLevel::Easy);
    }
}

TEST(StartMapMatch, PlayersAreClampedAndOnlyAOnePlayerNormalRunRecords) {
    // Players are clamped to 1 to 4 before recording is decided, so 0 players become one and the
    // run still records. Recording needs all three at once: the record flag, one seated player and
    // difficulty 1.
    const struct {
        uint8_t players;
        uint8_t difficulty;
        bool record;
        uint8_t seated;
        bool recording;
    } cases[] = {
        {1, 1, true, 1, true},   {0, 1, true, 1, true},  {7, 1, true, 4, false},
        {2, 1, true, 2, false},  {1, 0, true, 1, false}, {1, 2, true, 1, false},
        {1, 1, false, 1, false},
    };
    for (const auto& c : cases) {
        Rig rig(exit_challenge());
        auto compiled = editor::compile_map_for_play(rig.editor().doc->map);
        ASSERT_TRUE(compiled.has_value());
        // start_map_match is given only an id, so the map has to be in the link's table first.
        // Without this step it would do nothing, as the test after this one shows.
        const core::MapId id = net::register_server_map(rig.world, compiled->map)->id;
        start_map_match(rig.world, id, c.players, c.difficulty, c.record, ORIGIN_MAP_LISTS);
        ASSERT_NE(rig.run(), nullptr);
        const ChallengeRun& run = rig.challenge();
        EXPECT_EQ(run.players, c.seated) << int{c.players};
        EXPECT_EQ(run.recording, c.recording) << int{c.players} << " " << int{c.difficulty};
        // The recorder resource must exist exactly when the run says it records, since the proof
        // of a win takes its tape from there.
        EXPECT_EQ(rig.world.contains_resource<campaign::Recorder>(), c.recording);
        EXPECT_EQ(run.verification, VERIFY_PENDING);
        EXPECT_EQ(rig.world.resource<session::Match>().local_players.size(), c.seated);
        EXPECT_EQ(rig.run()->origin, ORIGIN_MAP_LISTS);
        EXPECT_EQ(rig.asked(), AppState::InMatch);
    }
}

TEST(StartMapMatch, AMapThatIsNoRegisteredChallengeDoesNothing) {
    Rig rig(own_arena());
    auto compiled = editor::compile_map_for_play(rig.editor().doc->map);
    ASSERT_TRUE(compiled.has_value());
    const core::MapId arena = net::register_server_map(rig.world, compiled->map)->id;
    core::MapId unknown = arena;
    // Flipping the bits of one byte gives an id that differs from the only map registered here.
    // The loop thus covers a known map of the wrong kind and an id that leads to no map.
    unknown.bytes[0] ^= 0xff;
    for (const core::MapId& id : {arena, unknown}) {
        start_map_match(rig.world, id, 1, 1, true, ORIGIN_EDITOR);
        start_br_map_match(rig.world, id, ORIGIN_EDITOR);
        EXPECT_EQ(rig.run(), nullptr);
        EXPECT_FALSE(rig.world.contains_resource<session::Match>());
    }
}

TEST(RestartTestRun, AChallengeStartsAgainWithItsOriginAndAMatchRunIsLeftToTheSession) {
    for (const uint8_t origin : {ORIGIN_EDITOR, ORIGIN_MAP_LISTS}) {
        Rig rig(exit_challenge());
        auto compiled = editor::compile_map_for_play(rig.editor().doc->map);
        const core::MapId id = net::register_server_map(rig.world, compiled->map)->id;
        start_map_match(rig.world, id, 1, 1, true, origin);
        // Clears the request left by the first start. Without it the last check of the loop would
        // see that old request and not what the restart did.
        rig.enter(AppState::InMatch);
        ChallengeRun& held = std::get<ChallengeRun>(rig.world.resource_mut<TestRun>()->run);
        // Set to failed on purpose, so that the pending verdict found after the restart can only
        // come from a new run.
        held.verification = VERIFY_FAILED;
        EXPECT_TRUE(restart_test_run(rig.world));
        EXPECT_EQ(rig.run()->origin, origin);
        EXPECT_EQ(rig.challenge().verification, VERIFY_PENDING);
        EXPECT_TRUE(rig.challenge().recording);
        // Already in the match: the fade replaces the change of state.
        EXPECT_FALSE(rig.asked().has_value());
    }
    Rig rig(own_arena());
    rig.open_dialog(0, 3, 1);
    start_test_run(rig.world);
    EXPECT_FALSE(restart_test_run(rig.world));
}

TEST(BackToEditor, EndsTheRunAndTheMenuForgetsOne) {
    Rig rig(own_arena());
    rig.open_dialog(0, 3, 1);
    start_test_run(rig.world);
    ASSERT_NE(rig.run(), nullptr);
    back_to_editor(rig.world);
    EXPECT_EQ(rig.run(), nullptr);
    EXPECT_EQ(rig.asked(), AppState::Editor);
    EXPECT_EQ(pause_view(rig.world), std::make_pair(false, ORIGIN_NONE));

    // A second run is needed because back_to_editor has already removed the first. This one is
    // ended by clear_test_run, the menu's way, and the pause must forget it just the same.
    rig.open_dialog(0, 3, 1);
    start_test_run(rig.world);
    ASSERT_NE(rig.run(), nullptr);
    (void)rig.world.run_system_cached<&clear_test_run>();
    EXPECT_EQ(rig.run(), nullptr);
    EXPECT_EQ(pause_view(rig.world), std::make_pair(false, ORIGIN_NONE));
}

TEST(VerifyTestRun, AWonRecordedRunPassesAndItsTapeReachesTheDraft) {
    Rig rig(exit_challenge());
    rig.win_with(winning_inputs());
    // Taken before any frame runs, so the expected text is that of the staged tape and owes
    // nothing to the check.
    const std::string tape = core::tape_text(rig.world.resource<campaign::Recorder>().tape);
    rig.frames_until_answered();
    EXPECT_EQ(rig.challenge().verification, VERIFY_PASSED);
    const editor::EditorDocument& doc = *rig.editor().doc;
    EXPECT_EQ(doc.tape, tape);
    EXPECT_EQ(doc.tape_state, 1);
    EXPECT_NE(slurp(rig.drafts_file()).find("\"tape\""), std::string::npos);
    const auto& drafts = rig.world.resource<editor::Drafts>().list;
    ASSERT_FALSE(drafts.empty());
    EXPECT_EQ(drafts.front().tape, tape);

    // A second frame finds nothing pending: the verdict stays and the draft is not saved again.
    const std::string saved = slurp(rig.drafts_file());
    // The tape is emptied as a marker: if the next frame delivered the answer again, the document
    // would hold a tape once more and the drafts file would change.
    rig.editor().doc->tape.clear();
    rig.frame();
    EXPECT_FALSE(rig.world.contains_resource<PendingCheck>());
    EXPECT_EQ(rig.challenge().verification, VERIFY_PASSED);
    EXPECT_TRUE(rig.editor().doc->tape.empty());
    EXPECT_EQ(slurp(rig.drafts_file()), saved);
    // Put back for the last step, since a document without a tape would report state 0 and not the
    // mismatch that is tested there.
    rig.editor().doc->tape = tape;

    // The map edited afterwards no longer fits the tape.
    editor::EditorDocument& edited = *rig.editor().doc;
    // The block stands away from row 1, where the recorded player walks. The tape still stops
    // fitting, so the state follows the map's content and not whether the route is still open.
    put(edited.map, 5, 5, U'#');
    editor::refresh_document_checks(edited);
    EXPECT_EQ(edited.tape_state, 2);
}

TEST(VerifyTestRun, ATapeThatDoesNotWinFailsWithOneWarning) {
    Rig rig(exit_challenge());
    LogCapture log("dunavrel_client::testrun");
    // 2000 steps without a single press outlast the countdown, but the player never leaves start
    // 1. The level is marked as won all the same, so the failure comes from replaying the tape.
    rig.win_with({{2000, {}}});
    // The start saved the draft; the failed check leaves it as it was.
    const std::string saved = slurp(rig.drafts_file());
    rig.frames_until_answered();
    EXPECT_EQ(rig.challenge().verification, VERIFY_FAILED);
    EXPECT_EQ(count_of(log.text(), "a fita da vitória não passou na conferência: "), 1u)
        << log.text();
    EXPECT_TRUE(rig.editor().doc->tape.empty());
    EXPECT_EQ(rig.editor().doc->tape_state, 0);
    EXPECT_EQ(slurp(rig.drafts_file()), saved);
    ASSERT_FALSE(rig.world.resource<editor::Drafts>().list.empty());
    EXPECT_TRUE(rig.world.resource<editor::Drafts>().list.front().tape.empty());
    // Failed is final for the run: later frames check nothing again.
    rig.frame();
    EXPECT_FALSE(rig.world.contains_resource<PendingCheck>());
    EXPECT_EQ(count_of(log.text(), "a fita da vitória não passou na conferência: "), 1u);
}

TEST(VerifyTestRun, RunsThatAreNotAPendingRecordedEditorWinAreLeftAlone) {
    const struct {
        const char* name;
        // Each case begins as a win that would be checked and then breaks one condition, so a row
        // that starts a check points at the condition that is no longer honoured.
        void (*change)(Rig&);
    } cases[] = {
        {"a lost level",
         [](Rig& r) {
             std::get<core::LevelState>(r.world.resource_mut<session::Match>()->game.mode_state)
                 .outcome = core::LevelOutcome::Failed;
         }},
        {"an undecided level",
         [](Rig& r) {
             std::get<core::LevelState>(r.world.resource_mut<session::Match>()->game.mode_state)
                 .outcome = core::LevelOutcome::None;
         }},
        {"a community run",
         [](Rig& r) { r.world.resource_mut<TestRun>()->origin = ORIGIN_MAP_LISTS; }},
        {"no recording",
         [](Rig& r) {
             std::get<ChallengeRun>(r.world.resource_mut<TestRun>()->run).recording = false;
         }},
        {"no recorder", [](Rig& r) { r.world.remove_resource<campaign::Recorder>(); }},
        {"an arena's run", [](Rig& r) { r.world.resource_mut<TestRun>()->run = MatchRun{}; }},
        {"already failed",
         [](Rig& r) {
             std::get<ChallengeRun>(r.world.resource_mut<TestRun>()->run).verification =
                 VERIFY_FAILED;
         }},
    };
    for (const auto& c : cases) {
        Rig rig(exit_challenge());
        rig.win_with(winning_inputs());
        c.change(rig);
        // Copied after the change, so the comparison below covers only what the frame did. It also
        // catches a check that started and was answered within that one frame, when no
        // PendingCheck would be left to see.
        const TestRun before = *rig.run();
        rig.frame();
        EXPECT_FALSE(rig.world.contains_resource<PendingCheck>()) << c.name;
        EXPECT_EQ(*rig.run(), before) << c.name;
        EXPECT_TRUE(rig.editor().doc->tape.empty()) << c.name;
    }
}

TEST(VerifyTestRun, LeavingBeforeTheAnswerDropsIt) {
    Rig rig(exit_challenge());
    rig.win_with(winning_inputs());
    (void)rig.world.run_system_cached<&verify_test_run>();
    // Only the system that starts the check has run, so the answer cannot have been taken yet,
    // however fast the worker is. Calling frame() here would make the test depend on timing.
    ASSERT_TRUE(rig.world.contains_resource<PendingCheck>());
    back_to_editor(rig.world);
    rig.enter(AppState::Editor);
    // Only the system that takes answers runs now. The pending check must still be cleared after
    // the run is gone, but its tape must not reach the document that is open again.
    for (int i = 0; i < 20000 && rig.world.contains_resource<PendingCheck>(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        (void)rig.world.run_system_cached<&finish_tape_check>();
    }
    EXPECT_FALSE(rig.world.contains_resource<PendingCheck>());
    EXPECT_TRUE(rig.editor().doc->tape.empty());
}

TEST(VerifyTestRun, ThePassedTapeGoesToTheSwitchsFolder) {
    // Paths under the rig's own folder, which each rig makes afresh.
    const fs::path folder = fs::path("new") / "tapes";
    // "file" is written below as an ordinary file, so no folder can be made under it and the write
    // is bound to fail.
    const fs::path under_a_file = fs::path("file") / "sub";
    const struct {
        const char* name;
        std::string key;
        fs::path value;
        bool written;
        size_t warnings;
    } cases[] = {
        {"a folder to make", "KOVARN_RECORD", folder, true, 0},
        {"under a file", "KOVARN_RECORD", under_a_file, false, 1},
        {"only the other name", "DUNAVREL_RECORD", folder, false, 0},
        {"no switch", "", folder, false, 0},
    };
    for (const auto& c : cases) {
        Rig rig(exit_challenge());
        const fs::path root = rig.home.path();
        std::ofstream(root / "file") << "x";
        std::map<std::string, std::string> env = {{"HOME", root.string()}};
        if (!c.key.empty()) env[c.key] = (root / c.value).string();
        // Replaces the environment the rig was built with, because the folders lie under the rig's
        // home, whose path is known only once the rig exists. It must happen before the win is
        // checked.
        rig.world.insert_resource(common::env::SharedEnv{core::env::Environment::from_table(env)});
        LogCapture log("dunavrel_client::testrun");
        rig.win_with(winning_inputs());
        const std::string tape = core::tape_text(rig.world.resource<campaign::Recorder>().tape);
        const core::MapId map = rig.challenge().map;
        rig.frames_until_answered();
        EXPECT_EQ(rig.challenge().verification, VERIFY_PASSED) << c.name;
        // The name is spelled out here rather than taken from victory_tape_file_name, so the next
        // line checks that function's format. The path is the same for every case, and those
        // without a usable switch must leave nothing there.
        const fs::path file = root / folder / ("desafio-" + core::custom_map_id_hex(map) + ".tape");
        EXPECT_EQ(victory_tape_file_name(map), file.filename().string());
        EXPECT_EQ(fs::exists(file), c.written) << c.name;
        if (c.written) {
            EXPECT_EQ(slurp(file), tape) << c.name;
        }
        // A failed write costs one warning and nothing more: the verdict above is still passed.
        // Without the switch no write is tried, so there is no warning either.
        EXPECT_EQ(count_of(log.text(), "não foi possível gravar a fita: "), c.warnings)
            << c.name << log.text();
        // The tape reaches the draft whatever happened to the file.
        EXPECT_EQ(rig.editor().doc->tape, tape) << c.name;
    }
}

TEST(VerifyTestRun, ASecondPassingRunOfTheMapReplacesItsFile) {
    Rig rig(exit_challenge());
    const fs::path folder = rig.home.path() / "fitas";
    rig.world.insert_resource(common::env::SharedEnv{core::env::Environment::from_table(
        {{"HOME", rig.home.path().string()}, {"KOVARN_RECORD", folder.string()}})});
    rig.win_with(winning_inputs());
    rig.frames_until_answered();
    const fs::path file = folder / victory_tape_file_name(rig.challenge().map);
    const std::string first = slurp(file);
    ASSERT_FALSE(first.empty());

    // The results' "play again": a new run, pending again, won a little later.
    ASSERT_TRUE(restart_test_run(rig.world));
    ASSERT_EQ(rig.challenge().verification, VERIFY_PENDING);
    std::vector<core::TapeRun> later = winning_inputs();
    // The last stretch grows from 10 steps to 40. The run still wins, but its text differs from
    // the first tape, so an overwritten file can be told from one left as it was.
    later.back().count += 30;
    rig.stage_win(later);
    const std::string second = core::tape_text(rig.world.resource<campaign::Recorder>().tape);
    rig.frames_until_answered();
    EXPECT_EQ(rig.challenge().verification, VERIFY_PASSED);
    EXPECT_NE(second, first);
    EXPECT_EQ(slurp(file), second);
    // The file is named after the map alone, so two wins on one map share a name. Exactly one
    // entry shows that the second replaced the first and that nothing else was left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 1);
    EXPECT_EQ(rig.editor().doc->tape, second);
}

// Some of a map's problems are only advice; an arena without its fourth start does not play.
TEST(StartTestRun, AdviceLetsAnArenaRunAndThreeStartsKeepItInTheEditor) {
    // Start 2 moves from the corner (13, 11) to (5, 1), four columns from start 1 at (1, 1). The
    // cells beside and below it are cleared so that it has room around it.
    core::CustomMapDoc near = own_arena();
    put(near, 13, 11, U'_');
    for (const auto& [x, y] : {std::pair{4, 1}, {6, 1}, {5, 2}}) put(near, x, y, U'_');
    put(near, 5, 1, U'2');
    core::CustomMapDoc three = own_arena();
    for (size_t i = 0; i < three.cells.size(); ++i)
        if (three.cells[i] == U'4') three.cells[i] = U'_';
    const struct {
        const char* name;
        core::CustomMapDoc doc;
        bool starts;
    } cases[] = {{"spawns 1 and 2 near, only advice", near, true}, {"three starts", three, false}};
    for (const auto& c : cases) {
        Rig rig(c.doc);
        rig.open_dialog(0, 3, 1);
        start_test_run(rig.world);
        EXPECT_EQ(rig.run() != nullptr, c.starts) << c.name;
        EXPECT_EQ(rig.asked().has_value(), c.starts) << c.name;
        // The dialog closes only when the run starts. After a refusal it stays open with the
        // player's choices.
        EXPECT_EQ(std::holds_alternative<editor::dialog::TestRun>(rig.editor().modal), !c.starts)
            << c.name;
        if (c.starts) {
            EXPECT_GT(rig.editor().doc->warning_count, 0u) << c.name;
            EXPECT_EQ(rig.match_run().mode, Mode::Classic) << c.name;
        } else {
            // The missing start is an error of the map, which the test page names.
            const auto compiled = editor::compile_map_for_play(rig.editor().doc->map);
            ASSERT_FALSE(compiled.has_value()) << c.name;
            EXPECT_EQ(compiled.error(), editor::CompileFailure::Problems) << c.name;
            const auto& problems = rig.editor().doc->problems;
            // The issue must be of this kind and not a mere warning, since a warning alone would
            // have let the arena run, as the first case shows.
            EXPECT_TRUE(std::ranges::any_of(problems, [](const core::MapIssue& p) {
                return p.kind == core::MapIssueKind::LargadaFaltando && !p.warning;
            })) << c.name;
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::testrun
