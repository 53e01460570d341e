// The menu navigation frame: the gate, back, the list rule, the focus repair and the tab step
// as a frame applies them, and the sound test's labels.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/tests/shell/menu/menu_rig.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
using engine::input::ButtonInput;
using engine::input::KeyCode;
using K = menu::MenuRowKind;
using menu::BindingCapture;
using menu::MenuState;
using menu::Net;
using menu::ScreenKind;
using menu::TextEdit;
using menu::testing::MenuRig;
using online_ui::OnlineUi;

// The menu state keeps a screen as a plain number, so expectations on screen.kind need the enum
// turned into that number first.
constexpr uint64_t input_screen(ScreenKind kind) {
    return menu::screen_number(kind);
}

// A MenuRig with the key state and navigation codes that run_options_input works from, starting on
// the options screen with home (0) below it. A test sets codes or presses a key, calls frame(),
// then reads state, settings and sounds. No input stage runs here, so a test that presses a second
// key clears the first one itself.
struct InputRig : MenuRig {
    InputRig() {
        world.insert_resource(MenuInputLocal{});
        world.insert_resource(ButtonInput<KeyCode>{});
        world.insert_resource(input::MenuNav{});
        on(ScreenKind::OptionsScreen, {0});
    }
    // Replaces the whole list, so a frame gets these codes in this order and none left from an
    // earlier call.
    void codes(std::vector<input::NavAction> actions) {
        world.resource_mut<input::MenuNav>()->actions = std::move(actions);
    }
    void press(KeyCode key) { world.resource_mut<ButtonInput<KeyCode>>()->press(key); }
    // The assertion checks that the system could be run at all. A failure leaves this helper but
    // not the calling test, which goes on to its own expectations.
    void frame() { ASSERT_TRUE(world.run_system_cached<&run_options_input>().has_value()); }
    // Rebuilds the row list from the world's present state, because focus is an index into that
    // list. The context is fixed (time 0, its flags false, Classic mode), so an index found here
    // fits the system's rows as long as the tested state doesn't change which rows are listed.
    std::vector<MenuRow> rows() {
        const Net& net = world.resource<Net>();
        const OnlineUi& online = world.resource<OnlineUi>();
        const auto& s = world.resource<settings::Settings>();
        const MenuState& st = world.resource<MenuState>();
        const menu::RowContext ctx{net, online, s, st.text_edit, 0.0, false, false, false, false};
        return menu::menu_screen_rows(st.screen.kind, st.screen.arg, dunavrel_core::Mode::Classic,
                                      ctx, false);
    }
    // A missing kind records a failure and gives 0, so the test carries on with the first row
    // instead of reading past the end.
    uint64_t first(K kind) {
        const auto all = rows();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].kind == kind) return i;
        ADD_FAILURE() << "no row of kind " << static_cast<int>(kind);
        return 0;
    }
};
// Back goes to the screen on top of the stack below: the sound test over {0, 15} lands on 15 with
// sound 19 once. Home is number 0 with nothing below, so it stays there and plays nothing.
TEST(RunOptionsInput, BackLeavesEveryScreenButHomeWithOneSound) {
    using input::NavAction;
    struct Case {
        std::string name;
        ScreenKind screen;
        // The screens under the current one, bottom first, so the last entry is where back leads.
        std::vector<uint64_t> below;
        uint64_t after;
        std::vector<uint8_t> sounds;
    };
    const std::vector<Case> cases = {
        {"home does nothing", ScreenKind::HomeScreen, {}, 0, {}},
        {"options go home", ScreenKind::OptionsScreen, {0}, 0, {19}},
        {"the sound test goes to the options", ScreenKind::SoundTestScreen, {0, 15}, 15, {19}},
        {"a screen without rows still goes back", ScreenKind::ProfileScreen, {0}, 0, {19}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each case keeps the screen stack and the recorded sounds of one case out
        // of the next.
        InputRig rig;
        rig.on(c.screen, c.below);
        rig.codes({NavAction::Back});
        rig.frame();
        EXPECT_EQ(rig.state().screen.kind, c.after);
        EXPECT_EQ(rig.sounds(), c.sounds);
    }
}

// Each of the three gates must be enough alone. A single frame carries Q and four codes, and the
// checks on screen, focus, settings and sounds would show one that got through.
TEST(RunOptionsInput, TheGateHoldsEveryCodeTheTabAndBack) {
    using input::NavAction;
    struct Case {
        std::string name;
        std::function<void(InputRig&)> gate;
    };
    const std::vector<Case> cases = {
        {"a binding capture", [](InputRig& rig) { rig.state().capture = BindingCapture{}; }},
        {"an open text field", [](InputRig& rig) { rig.state().text_edit = TextEdit{}; }},
        {"the phone pads' pairing",
         [](InputRig& rig) {
             rig.world.resource_mut<remote_pad::RemotePads>()->modal_open = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputRig rig;
        // The volume row makes Left count: without the gate it would lower the music volume, so
        // the settings comparison has something to catch.
        rig.state().focus = rig.first(K::MusicVolume);
        // A copy and not a reference, since the comparison after the frame needs the old values.
        const settings::Settings before = rig.settings();
        c.gate(rig);
        rig.press(KeyCode::KeyQ);
        rig.codes({NavAction::Down, NavAction::Left, NavAction::Confirm, NavAction::Back});
        rig.frame();
        EXPECT_EQ(rig.state().screen.kind, input_screen(ScreenKind::OptionsScreen));
        EXPECT_EQ(rig.state().focus, rig.first(K::MusicVolume));
        EXPECT_EQ(rig.settings(), before);
        EXPECT_TRUE(rig.sounds().empty());
    }
}

TEST(RunOptionsInput, TheListRuleMovesStepsAndConfirms) {
    using input::NavAction;
    InputRig rig;
    const uint64_t music = rig.first(K::MusicVolume);
    rig.state().focus = music;
    // The default volume must be above 0 here: from 0, volume - 1 is -1 as an int, which no
    // uint8_t equals.
    const uint8_t volume = rig.settings().music_volume;

    rig.codes({NavAction::Left});
    rig.frame();
    EXPECT_EQ(rig.settings().music_volume, volume - 1);  // one step for one code
    EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});

    // Sounds pile up in the rig, so they are dropped between steps to let each expectation name
    // just its own step's sound.
    rig.forget_sounds();
    // Down from the last row wraps to the top of the list, where row 0 is a header that can't hold
    // the focus.
    const uint64_t last = rig.rows().size() - 1;
    rig.state().focus = last;
    rig.codes({NavAction::Down});
    rig.frame();
    EXPECT_EQ(rig.state().focus, 1u);  // past the header of the first section
    EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});

    rig.forget_sounds();
    // Confirm on this row opens another screen and plays 18, apart from 17 for a move or step and
    // 19 for back.
    rig.state().focus = rig.first(K::Controls);
    rig.codes({NavAction::Confirm});
    rig.frame();
    EXPECT_EQ(rig.state().screen.kind, input_screen(ScreenKind::ControlsScreen));
    EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{18});
}

TEST(RunOptionsInput, TheFocusRepairIsSilentAndTheTabStepChangesSection) {
    InputRig rig;
    // No code is set, so the change from 0 to 1 comes from the repair alone, and the empty sound
    // list shows it isn't treated as a move.
    rig.state().focus = 0;  // the first header
    rig.frame();
    EXPECT_EQ(rig.state().focus, 1u);
    EXPECT_TRUE(rig.sounds().empty());

    // Q from the first section lands on the last section's first row, E back on the first's.
    const std::vector<MenuRow> rows = rig.rows();
    // The loop runs on past each match, so it ends with the last header's index; the row after it
    // is that section's first.
    uint64_t last_header = 0;
    for (uint64_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == K::Section) last_header = i;
    rig.press(KeyCode::KeyQ);
    rig.frame();
    EXPECT_EQ(rig.state().focus, last_header + 1);
    EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});
    // Without this, Q's press would still be there beside E's in the next frame.
    rig.world.resource_mut<ButtonInput<KeyCode>>()->clear();
    rig.press(KeyCode::KeyE);
    rig.frame();
    EXPECT_EQ(rig.state().focus, 1u);
}

TEST(RunOptionsInput, TheOptionsColumnsByTheViewWidth) {
    using input::NavAction;
    InputRig rig;
    // 400 is the narrowest view with two columns, so Right crosses from the phone row to the
    // flashes row in the other column.
    rig.world.insert_resource(engine::ui::UiSurface{{400.0f, 300.0f}});
    rig.state().focus = rig.first(K::PhonePads);
    rig.codes({NavAction::Right});
    rig.frame();
    EXPECT_EQ(rig.state().focus, rig.first(K::Flashes));
    EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});

    // At 399 the same press is the list rule's, a step of a row without a value.
    rig.forget_sounds();
    rig.world.insert_resource(engine::ui::UiSurface{{399.0f, 300.0f}});
    rig.state().focus = rig.first(K::PhonePads);
    const settings::Settings before = rig.settings();
    rig.codes({NavAction::Right});
    rig.frame();
    EXPECT_EQ(rig.state().focus, rig.first(K::PhonePads));
    EXPECT_EQ(rig.settings(), before);
}

// Here E doesn't move between sections: it steps the match setup's mode, which ends on Deathmatch
// from the rig's starting setup.
TEST(RunOptionsInput, TheTabStepOnTheNewMatchScreenStepsTheMode) {
    InputRig rig;
    rig.on(ScreenKind::NewMatchScreen, {0});
    rig.press(KeyCode::KeyE);
    rig.frame();
    EXPECT_EQ(rig.setup().mode, dunavrel_core::Mode::Deathmatch);
}

TEST(RunOptionsInput, HomeHasNoListRule) {
    InputRig rig;
    rig.on(ScreenKind::HomeScreen);
    rig.state().focus = 0;  // Play
    // Two codes in one frame: the first moves and plays 17, the second finds nothing below. A list
    // rule would have moved and sounded twice.
    rig.codes({input::NavAction::Down, input::NavAction::Down});
    rig.frame();
    // Down to the middle card, then nothing: the cards take no down.
    EXPECT_EQ(rig.rows()[rig.state().focus].kind, K::Clan);
    EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});
}

TEST(ItemToggleRule, MovesInTheGridPlayTheMoveSound) {
    InputRig rig;
    rig.on(ScreenKind::RulesScreen, {0, 1});
    // Starts on the preset row above the grid, so one Down has to enter it at the first item.
    rig.state().focus = rig.first(K::ItemPreset);
    rig.codes({input::NavAction::Down});
    rig.frame();
    EXPECT_EQ(rig.state().focus, rig.first(K::Item));
    EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});
}

TEST(SoundTestLabel, MusicWithoutItsPrefixAndCapitalisedSoundsAsStored) {
    using texts::Language;
    // Numbers 16, 8 and 0 give music titles, while 44 and 1000 give sounds that keep the part
    // before the colon.
    EXPECT_EQ(sound_test_label(Language::En, 16), "Fool's gold ending");
    EXPECT_EQ(sound_test_label(Language::Pt, 8), "Resultados");
    EXPECT_EQ(sound_test_label(Language::Es, 0), "Menú");
    EXPECT_EQ(sound_test_label(Language::Pt, 44), "Menu: mover");
    EXPECT_EQ(sound_test_label(Language::En, 1000), "Ending: chord");
}

}  // namespace
}  // namespace dunavrel_client::options_screen
