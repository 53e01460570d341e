// The sign-in screen walked as a player walks it, in the whole program (windowless, laid out on a
// window): Down from the e-mail field focuses "Send code", with the arrow key and with a pad's
// d-pad, whether the field was left shut or is open with an address typed.
#include <gtest/gtest.h>

#include <string>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/account/account.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/program_app.hpp"
#include "client/tests/support/signed_in_window.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/keyboard.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace engine = dunavrel_engine;
using account::AccountItem;
using engine::input::GamepadEvent;
using engine::input::GamepadEventKind;
using engine::input::KeyCode;
using testing::ProgramApp;

// Ties the button events to the pad announced in the constructor; both must carry the same native
// id.
constexpr int32_t PAD = 3;

enum class Way : uint8_t { Key, Pad };

// The whole program brought to the sign-in screen with a pad connected. Frames are run between the
// steps because the events and the screen change are handled by the program's own update, not at
// the call.
struct SignIn {
    SignIn() : program({}, true, testing::LaidOut{1440, 810}) {
        program.frame();
        world().resource_mut<settings::Settings>()->lang = settings::Language::En;
        GamepadEvent pad;
        pad.kind = GamepadEventKind::Connected;
        pad.native_id = PAD;
        pad.name = "pad";
        world().send(pad);
        program.frames(3);
        require_sign_in(world(), std::nullopt);
        program.frames(3);
    }
    engine::World& world() { return program.world(); }
    const menu::MenuState& menu() { return world().resource<menu::MenuState>(); }
    // The sign-in item the focus is on.
    std::optional<AccountItem> focused() {
        // The list of items depends on the sign-in step, so the focus index means something only
        // against the list for the current step. An index past its end gives nullopt instead of
        // reading outside the list.
        const auto items = account::sign_in_items(world().resource<OnlineUi>().login.step);
        return menu().focus < items.size() ? std::optional(items[menu().focus]) : std::nullopt;
    }
    // One full tap: a frame with the button pressed, a frame with it released, then two more for
    // the focus to settle. Without the release, a later tap would not be a new press.
    void down(Way way) {
        for (const bool pressed : {true, false}) {
            if (way == Way::Key) {
                program.key(KeyCode::ArrowDown, pressed);
            } else {
                GamepadEvent e;
                e.kind = GamepadEventKind::Button;
                e.native_id = PAD;
                e.button = engine::input::GamepadButton::DPadDown;
                e.pressed = pressed;
                world().send(e);
            }
            program.frame();
        }
        program.frames(2);
    }
    ProgramApp program;
};

// Runs the four pairings of key or pad with the field shut or open, each in a program of its own
// so that no focus or text carries over.
TEST(SignInNav, DownFromTheEmailFieldFocusesSendCode) {
    for (const Way way : {Way::Key, Way::Pad}) {
        for (const bool open : {false, true}) {
            SCOPED_TRACE(::testing::Message() << (way == Way::Key ? "key" : "pad")
                                              << (open ? ", the field open" : ", the field shut"));
            SignIn screen;
            ASSERT_EQ(screen.menu().screen.kind,
                      menu::screen_number(menu::ScreenKind::SignInScreen));
            // The starting focus is asserted first, since Down proves nothing if the walk did not
            // begin on the e-mail field.
            ASSERT_EQ(screen.focused(), AccountItem::EmailField);
            if (open) {
                // Characters go in one per frame, as from a keyboard. Nothing opens the field
                // beforehand; the typing itself has to do it.
                for (const char c : std::string("ana@mina.test")) {
                    screen.world().send(testing::typed_text(std::string(1, c)));
                    screen.program.frame();
                }
                ASSERT_TRUE(screen.menu().text_edit) << "typing opened the field";
            }
            screen.down(way);
            EXPECT_EQ(screen.focused(), AccountItem::SendCode);
            EXPECT_FALSE(screen.menu().text_edit) << "the field is left";
            if (open) {
                // Down closes the edit without a confirming key, and the text must already be in
                // the login record by then.
                EXPECT_EQ(screen.world().resource<OnlineUi>().login.email, "ana@mina.test")
                    << "the address typed is kept";
            }
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::online_menu
