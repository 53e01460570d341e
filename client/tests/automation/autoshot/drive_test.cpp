// The scripted driver: its script, its keys and pointer, and its steps frame by frame over the
// keyboard state and a local match.
#include "client/src/automation/autoshot/drive/drive.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/playing_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::autoshot::drive {
namespace {

using dunavrel_engine::input::ButtonInput;
using dunavrel_engine::input::KeyCode;

TEST(DriveScript, SplitsAtCommasTrimsAndDropsEmptySteps) {
    const struct {
        const char* script;
        std::vector<std::string> steps;
    } cases[] = {
        {"", {}},
        {" , ,, ", {}},
        {"k:KeyW , w:30", {"k:KeyW", "w:30"}},
        {"k: KeyW", {"k: KeyW"}},
        {"\tq\t", {"q"}},
        {"m:1:2,,s:a b.png", {"m:1:2", "s:a b.png"}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_script(c.script), c.steps) << c.script;
}

TEST(DriveScript, NamesKeysExactlyAndReadsPointerPositions) {
    EXPECT_EQ(drive_key_code("KeyW"), KeyCode::KeyW);
    EXPECT_EQ(drive_key_code("Digit2"), KeyCode::Digit2);
    EXPECT_EQ(drive_key_code("F5"), KeyCode::F5);
    // The battle royale's large map is held open with Tab.
    EXPECT_EQ(drive_key_code("Tab"), KeyCode::Tab);
    for (const char* not_a_key : {" KeyW", "keyw", "KeyZ", "", "Enter "})
        EXPECT_EQ(drive_key_code(not_a_key), std::nullopt) << not_a_key;
    using Point = std::optional<std::pair<float, float>>;
    const struct {
        const char* argument;
        Point want;
    } cases[] = {
        {"100:200", std::pair{100.0f, 200.0f}},
        {"a:100:b:200", std::pair{100.0f, 200.0f}},
        {"12.5:-3:9", std::pair{12.5f, -3.0f}},
        {"100", std::nullopt},
        {" 100:200", std::nullopt},  // no trimming: " 100" does not read
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(pointer_of(c.argument), c.want) << c.argument;
}

// A headless app with the keyboard state, a window record and the driver under a script.
struct DriveApp {
    dunavrel_engine::App app;
    explicit DriveApp(std::optional<std::string> script) {
        app.add_plugins<&dunavrel_engine::headless_plugins,
                        &dunavrel_engine::input::input_plugin>();
        std::map<std::string, std::string> vars;
        if (script) vars["KOVARN_DRIVE"] = *script;
        app.insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(vars)});
        app.insert_resource(dunavrel_engine::window::Window{});
        app.add_plugins<&plugin>();
    }
    const ButtonInput<KeyCode>& keys() { return app.world().resource<ButtonInput<KeyCode>>(); }
    const Roteiro& roteiro() { return app.world().resource<Roteiro>(); }
};

TEST(DriveSteps, WithoutTheSwitchThereIsNoDriver) {
    DriveApp none(std::nullopt);
    EXPECT_FALSE(none.app.world().contains_resource<Roteiro>());
    DriveApp empty(" , ");
    ASSERT_TRUE(empty.app.world().contains_resource<Roteiro>());
    empty.app.update();
    EXPECT_TRUE(empty.roteiro().steps.empty());
}

TEST(DriveSteps, TapsHoldForOneFrameAndTwoTapsPressOnTwoFrames) {
    DriveApp drive("k:Space,k:Space,h:KeyA,w:2,u:KeyA");
    std::vector<bool> space_pressed, a_held;
    for (int frame = 0; frame < 8; ++frame) {
        drive.app.update();
        space_pressed.push_back(drive.keys().just_pressed(KeyCode::Space));
        a_held.push_back(drive.keys().pressed(KeyCode::KeyA));
    }
    EXPECT_EQ(space_pressed,
              (std::vector<bool>{true, true, false, false, false, false, false, false}));
    // Held from the third frame, through the wait of two frames, released on the sixth.
    EXPECT_EQ(a_held, (std::vector<bool>{false, false, true, true, true, true, false, false}));
    EXPECT_FALSE(drive.keys().pressed(KeyCode::Space));
}

// The typed keys of each frame, as a text field reads them.
struct Typed {
    std::vector<dunavrel_engine::input::KeyboardInput> keys;
};
void collect_typed(dunavrel_engine::SystemCtx& ctx) {
    auto typed = ctx.resource_mut<Typed>();
    for (const auto& key : ctx.read<dunavrel_engine::input::KeyboardInput>())
        typed->keys.push_back(key);
}

TEST(DriveSteps, KeysReachAnOpenTextFieldAsTypedAndPressOnce) {
    DriveApp drive("k:Digit1,k:Digit2,h:Digit1,u:Digit1,k:KeyW,k:Escape");
    drive.app.insert_resource(Typed{});
    drive.app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&collect_typed>());
    text_input::TextEdit edit;
    edit.kind = text_input::TextFieldKind::EmailCode;
    edit.armed = true;
    std::vector<text_input::FieldCommand> commands;
    std::vector<bool> one_pressed;
    for (int frame = 0; frame < 8; ++frame) {
        drive.app.update();
        text_input::TypingFrame typing;
        typing.keys = std::exchange(drive.app.world().resource_mut<Typed>()->keys, {});
        commands.push_back(text_input::apply_typing(edit, typing, 0.0f));
        one_pressed.push_back(drive.keys().just_pressed(KeyCode::Digit1));
    }
    // The code field takes the digits only; Escape closes it.
    EXPECT_EQ(edit.text, "121");
    using text_input::FieldCommand;
    EXPECT_EQ(commands, (std::vector<FieldCommand>{FieldCommand::None, FieldCommand::None,
                                                   FieldCommand::None, FieldCommand::None,
                                                   FieldCommand::None, FieldCommand::Close,
                                                   FieldCommand::None, FieldCommand::None}));
    // What they type is no second press of the keys.
    EXPECT_EQ(one_pressed,
              (std::vector<bool>{true, false, true, false, false, false, false, false}));
}

TEST(DriveSteps, NumbersThatDoNotReadTakeTheirDefaults) {
    const struct {
        const char* script;
        std::uint32_t frames_to_q;  // frames until the exit step runs
    } cases[] = {
        {"w:-1,q", 3},  // waits one frame
        {"w:,q", 3},   {"w:0,q", 2}, {"w:+3,q", 5}, {"w:x1,q", 3},
    };
    for (const auto& c : cases) {
        DriveApp drive(c.script);
        std::uint32_t frame = 0;
        while (frame < 20 && !drive.app.exit_requested()) {
            drive.app.update();
            ++frame;
        }
        EXPECT_EQ(frame, c.frames_to_q) << c.script;
    }
    DriveApp ff("f:abc");
    ff.app.update();
    EXPECT_EQ(ff.roteiro().fast_forward, 0u);
}

// A click presses the left button for one frame where the pointer is, as a player's would.
TEST(DriveSteps, AClickPressesTheLeftButtonForOneFrame) {
    using dunavrel_engine::input::MouseButton;
    DriveApp drive("c,c,w:1");
    std::vector<bool> pressed, held;
    for (int frame = 0; frame < 4; ++frame) {
        drive.app.update();
        const auto& buttons = drive.app.world().resource<ButtonInput<MouseButton>>();
        pressed.push_back(buttons.just_pressed(MouseButton::Left));
        held.push_back(buttons.pressed(MouseButton::Left));
    }
    EXPECT_EQ(pressed, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(held, (std::vector<bool>{true, true, false, false}));
}

TEST(DriveSteps, PointerMovesAreLogicalPixels) {
    DriveApp drive("m:a:100:b:200,m:100");
    drive.app.update();
    const auto& window = drive.app.world().resource<dunavrel_engine::window::Window>();
    ASSERT_TRUE(window.cursor_position);
    EXPECT_EQ(window.cursor_position->x, 100.0f);
    EXPECT_EQ(window.cursor_position->y, 200.0f);
    drive.app.update();  // "m:100" moves nothing
    EXPECT_EQ(drive.app.world().resource<dunavrel_engine::window::Window>().cursor_position->x,
              100.0f);
}

// Whether a line of the log is at `level` and ends with `message`.
bool logged(const std::string& text, std::string_view level, std::string_view message) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line(text.data() + at, end - at);
        if (line.find(level) != std::string_view::npos && line.ends_with(message)) return true;
        at = end + 1;
    }
    return false;
}

TEST(DriveSteps, UnknownStepsAndKeysWarnAndEveryStepLogsOnce) {
    const testing::LogCapture log("dunavrel_client::autoshot::drive");
    DriveApp drive("K:KeyW,UNTIL,k: KeyW,until");
    for (int frame = 0; frame < 6; ++frame) drive.app.update();
    const std::string text = log.text();
    EXPECT_TRUE(logged(text, "warn", "roteiro: passo desconhecido K:KeyW")) << text;
    EXPECT_TRUE(logged(text, "warn", "roteiro: passo desconhecido UNTIL")) << text;
    EXPECT_TRUE(logged(text, "warn", "roteiro: tecla desconhecida  KeyW")) << text;
    for (const char* step : {"K:KeyW", "UNTIL", "k: KeyW"})
        EXPECT_TRUE(logged(text, "info", std::string("roteiro: ") + step)) << step;
    // Each step once; the last "until" holds without a match: not logged, not passed.
    EXPECT_EQ(std::ranges::count(text, '\n'), 6) << text;
    EXPECT_FALSE(logged(text, "info", "roteiro: until")) << text;
    EXPECT_EQ(drive.roteiro().next, 3u);
}

TEST(DriveSteps, SelFocusesTheMenuRowAndXMakesTheFirstMinerLeave) {
    DriveApp drive("sel:3,sel:x,x");
    drive.app.insert_resource(menu::MenuState{});
    session::Match match;
    match.game = testing::playing_game(dunavrel_core::Mode::Classic);
    drive.app.insert_resource(std::move(match));
    drive.app.update();
    EXPECT_EQ(drive.app.world().resource<menu::MenuState>().focus, 3u);
    drive.app.update();  // not a number: the first row
    EXPECT_EQ(drive.app.world().resource<menu::MenuState>().focus, 0u);
    drive.app.update();
    const auto& first = drive.app.world().resource<session::Match>().game.players[0];
    EXPECT_FALSE(first.alive);
    EXPECT_EQ(first.death_cause.kind, dunavrel_core::DeathCauseKind::Quit);
    EXPECT_TRUE(drive.app.world().resource<session::Match>().game.players[1].alive);
}

TEST(DriveSteps, AFastForwardStopsAtTheMatchEndAndUntilPassesInTheSameFrame) {
    DriveApp drive("f:1000,until,q");
    session::Match match;
    match.game = testing::playing_game(dunavrel_core::Mode::Classic);
    // Only the first miner left standing: the round and the match are over within a few hundred
    // ticks, well within one frame's fast-forward.
    match.game.rules.wins_to_match = 1;
    for (std::size_t i = 1; i < match.game.players.size(); ++i) match.game.players[i].alive = false;
    drive.app.insert_resource(std::move(match));
    std::optional<std::uint32_t> over_frame;
    std::uint32_t frames = 0;
    while (frames < 200 && !drive.app.exit_requested()) {
        drive.app.update();
        ++frames;
        const auto& game = drive.app.world().resource<session::Match>().game;
        // No event of the extra ticks is left for the frame.
        EXPECT_TRUE(game.events.empty());
        if (!over_frame && game.phase.tag == dunavrel_core::MatchPhaseTag::MatchOver)
            over_frame = frames;
    }
    // "until" passed in the frame the match ended, so "q" ran in the next.
    ASSERT_TRUE(over_frame);
    EXPECT_EQ(frames, *over_frame + 1);
    const auto& game = drive.app.world().resource<session::Match>().game;
    EXPECT_EQ(game.phase.tag, dunavrel_core::MatchPhaseTag::MatchOver);
    ASSERT_TRUE(drive.app.exit_requested());
    const std::uint32_t steps = game.steps;
    drive.app.update();  // over: no further step
    EXPECT_EQ(drive.app.world().resource<session::Match>().game.steps, steps);
}

}  // namespace
}  // namespace dunavrel_client::autoshot::drive

namespace dunavrel_client::autoshot::drive {
namespace {

// The game's own headless app: a tap is seen by the match's presses in the frame it is typed,
// so the driver runs before the input module reads the keys.
TEST(DriveSteps, ATapReachesTheMatchPressesInItsFrame) {
    testing::MatchDriver driver({.env = {{"KOVARN_DRIVE", "w:2,k:Space"}}, .setup = std::nullopt});
    driver.app.add_plugins<&plugin>();
    std::vector<bool> latched;
    for (int frame = 0; frame < 5; ++frame) {
        driver.frame();
        auto latch = driver.world().resource_mut<input::PressLatch>();
        latched.push_back((latch.get().latched[0] & dunavrel_core::INPUT_ACTION) != 0);
        latch->latched = {};
    }
    EXPECT_EQ(latched, (std::vector<bool>{false, false, false, true, false}));
}

}  // namespace
}  // namespace dunavrel_client::autoshot::drive
