// The choice strip and the chevron: their looks, and what a press on an option does.
#include <gtest/gtest.h>

#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "client/src/match/audio/audio.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/tests/support/ui_app.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Entity;
using engine::render::LinearColor;
using test_support::UiApp;
using K = menu::MenuRowKind;

// The last two differ clearly in length, which the width check relies on: "Completo" must come out
// wider than "Leve".
const std::array<std::string, 3> OPTIONS = {"Mínimo", "Leve", "Completo"};

// The colour expected of the frames' text for options that are not current.
LinearColor muted() {
    return LinearColor::srgb(0.478f, 0.525f, 0.62f);
}

// A strip built on a world with what the menu's row actions read.
struct StripRig {
    UiApp u;
    Entity strip{};

    // The resources go in before the kit is read and the strip is spawned, since the touch layout
    // sets the sizes and a press later reads the menu state and settings. The 7 is the row's index
    // in the menu, the value the focus must take after a press.
    StripRig(bool touch, const menu::MenuRow& row, uint8_t current, bool focused) {
        u.world().insert_resource(ui_kit::TouchLayout{touch});
        u.world().insert_resource(menu::MenuState{});
        u.world().insert_resource(settings::Settings{});
        u.world().add_message<audio::PlaySfx>();
        const ui_kit::Kit kit = ui_kit::kit_of(u.world());
        const Entity root = u.build(ui::Node{}, [&](ChildCommands& c) {
            spawn_choice_strip(c, kit, row, 7, OPTIONS, current, focused);
        });
        // The strip is the first child of the root, and option `i` is child `i` of the strip. The
        // helpers below depend on that order.
        strip = u.child(root, 0);
    }
    Entity option(size_t i) { return u.child(strip, i); }
    settings::Settings& settings() { return *u.world().resource_mut<settings::Settings>(); }
    uint64_t focus() { return u.world().resource<menu::MenuState>().focus; }
};

TEST(ChoiceStrip, TheCurrentOptionIsFramedGoldOrWhiteTheOthersMuted) {
    for (const bool focused : {false, true}) {
        for (const bool touch : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "focused " << focused << " touch " << touch);
            StripRig rig(touch, menu::row_of(K::VisualEffects), 0, focused);
            // The strip itself takes no part in picking, so a press lands on an option and not on
            // the container.
            EXPECT_EQ(*rig.u.world().get<ui::Pickable>(rig.strip), ui::Pickable::ignore());
            // The current option's second frame and its text share this colour, white in a focused
            // row and gold otherwise.
            const LinearColor lit = focused ? LinearColor::white() : ui_kit::kit_gold();
            for (size_t i = 0; i < 3; ++i) {
                const Entity option = rig.option(i);
                const std::vector<Entity> parts = rig.u.children(option);
                EXPECT_FLOAT_EQ(rig.u.get<ui::ComputedNode>(option).size.height,
                                touch ? 18.0f : 12.0f);
                EXPECT_TRUE(rig.u.shows(parts[0], 2470));
                EXPECT_EQ(rig.u.get<ui::ImageNode>(parts[0]).color, LinearColor::white());
                // The parts are the plain frame, then for the current option the lit frame, then
                // the text. The count is asserted before `parts[1]` is read as a frame.
                ASSERT_EQ(parts.size(), i == 0 ? 3u : 2u) << "only the current has a second frame";
                if (i == 0) {
                    EXPECT_TRUE(rig.u.shows(parts[1], 140));
                    EXPECT_EQ(rig.u.get<ui::ImageNode>(parts[1]).color, lit);
                }
                // The text is the last part in both shapes, so `back()` finds it whether there are
                // two parts or three.
                const ui::Text& text = rig.u.get<ui::Text>(parts.back());
                EXPECT_EQ(text.text, OPTIONS[i]);
                EXPECT_EQ(text.color, i == 0 ? lit : muted());
                EXPECT_FLOAT_EQ(text.size, touch ? 7.5f : 6.0f);
            }
            // The width follows the text.
            EXPECT_GT(rig.u.get<ui::ComputedNode>(rig.option(2)).size.width,
                      rig.u.get<ui::ComputedNode>(rig.option(1)).size.width);
        }
    }
}

// The step is the pressed index less the current one, and the press hands it to the row's action a
// single time. Each case checks the focus, the effects level and the shake, so a step that reached
// the wrong setting would show.
TEST(ChoiceStrip, APressFocusesTheRowAndStepsItOnceToThePressedValue) {
    struct Case {
        const char* name;
        menu::MenuRow row;
        uint8_t current;
        size_t pressed;
        settings::EffectsLevel effects;
        uint8_t shake;
    };
    using E = settings::EffectsLevel;
    // The second case has a step of 0: the value stays but the focus still moves to the row. In
    // the third the strip is told its current option is 0 while the shake is 3, so the result of 4
    // shows that the step is relative.
    const Case cases[] = {
        // Step -2: once lands on 0; twice would wrap to 1.
        {"from full to minimal", menu::row_of(K::VisualEffects), 2, 0, E::Minimal, 3},
        {"the current option steps nothing", menu::row_of(K::VisualEffects), 2, 2, E::High, 3},
        // The shake row counts the step: +1 once from 3 is 4.
        {"one step on a counting row", menu::row_of(K::ScreenShake), 0, 1, E::High, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StripRig rig(false, c.row, c.current, false);
        // Both settings are set after the strip is built. The action works on these values, while
        // the step comes from the `current` given to the strip.
        rig.settings().effects = E::High;
        rig.settings().shake = 3;
        rig.u.click(rig.option(c.pressed));
        EXPECT_EQ(rig.focus(), 7u);
        EXPECT_EQ(rig.settings().effects, c.effects);
        EXPECT_EQ(rig.settings().shake, c.shake);
    }
}

TEST(ChoiceStrip, APressWaitsWhileATextFieldIsOpen) {
    StripRig rig(false, menu::row_of(K::VisualEffects), 2, false);
    // An open text edit blocks the whole press: neither the focus nor the setting may move from
    // its default.
    rig.u.world().resource_mut<menu::MenuState>()->text_edit = menu::TextEdit{};
    rig.u.click(rig.option(0));
    EXPECT_EQ(rig.focus(), 0u);
    EXPECT_EQ(rig.settings().effects, settings::Settings{}.effects);
}

TEST(ChoiceStrip, APressWithoutTheMenuStateIsFatal) {
    StripRig rig(false, menu::row_of(K::VisualEffects), 2, false);
    rig.u.world().remove_resource<menu::MenuState>();
    // The death check runs the click in a child process, so this process goes on. The message must
    // name the absent resource.
    EXPECT_DEATH(rig.u.click(rig.option(0)), "menu::MenuState");
}

TEST(Chevron, TurnedAQuarterGoldAtRestWhiteFocused) {
    for (const bool focused : {false, true}) {
        SCOPED_TRACE(focused);
        UiApp u;
        const ui_kit::Kit kit = ui_kit::kit_of(u.world());
        // The id is taken inside the build closure, because the entity exists only once that
        // closure runs.
        Entity chevron{};
        u.build(ui::Node{},
                [&](ChildCommands& c) { chevron = spawn_chevron(c, kit, focused).id(); });
        EXPECT_TRUE(u.shows(chevron, 147));
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(chevron).size.width, 6.0f);
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(chevron).position.x, 2.0f);
        // The rotation is in radians, so a quarter turn is pi / 2, about 1.5708.
        EXPECT_NEAR(u.get<ui::UiTransform>(chevron).rotation, std::numbers::pi_v<float> / 2, 1e-6f);
        EXPECT_EQ(u.get<ui::ImageNode>(chevron).color,
                  focused ? LinearColor::white() : ui_kit::kit_gold());
    }
}

}  // namespace
}  // namespace dunavrel_client::options_screen
