// The text fields: the field kinds with their characters, lengths and committed values;
// opening a field, typing into it, the caret blink, the touch watch, commit and close.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/input/keyboard.hpp"

namespace dunavrel_client::text_input {

using menu::AfterCommit;
using menu::TextEdit;
using menu::TextFieldKind;

// The characters a field takes.
enum class CharClass : uint8_t { CodeAlphabet, Printable, Digits, Name, NameAndAt };

struct FieldRule {
    CharClass chars;
    uint32_t max_chars;  // Unicode characters
    bool opens_empty;    // the buffer starts empty whatever is stored
};
[[nodiscard]] const FieldRule& field_rule(TextFieldKind kind);

// One typed character: `last_edit` becomes `now` always; the character is appended (a-z folded
// up in a room code) when the field takes it, has room, and, for a space, the text is not empty
// and does not end with one.
void filter_typed_char(TextEdit& edit, char32_t c, float now);
// The value the field commits; none when its text is not acceptable.
[[nodiscard]] std::optional<std::string> field_commit_value(const TextEdit& edit);

// Opens a field of `kind` with its current value, replacing any open field without a word.
void open_text_input(dunavrel_engine::World& world, TextFieldKind kind, AfterCommit then);

// What the editing system saw of the input in one frame.
struct TypingFrame {
    std::vector<dunavrel_engine::input::KeyboardInput> keys;  // in arrival order
    bool click = false;                                       // the left mouse button went down
    bool pad_submit = false;   // a pad's south face button or Start went down
    bool pad_cancel = false;   // a pad's east face button went down
    bool touch_began = false;  // a finger touched the screen
    int8_t pad_step = 0;       // a pad's d-pad went down: -1 up, +1 down
};
// Leave: Up or Down (the arrow keys, a pad's d-pad) was pressed on the open field.
enum class FieldCommand : uint8_t { None = 0, Commit, Close, LeaveUp, LeaveDown };
// One frame of editing on the open field: arms it on its first frame (the input ignored), else
// types and decides; at most one command.
FieldCommand apply_typing(TextEdit& edit, const TypingFrame& frame, float now);

// The caret's alpha `secs` after the last edit: shown for half a second, hidden for half.
[[nodiscard]] float caret_alpha(float secs_since_edit);

// A marker: the "_" element behind an open field's text.
using Cursor = wide_kit::Cursor;

// A resource: set while a field is open with the touch controls in use.
struct TouchTextEntry {
    bool active = false;
};

// Update, in the menu's chain: edits the open field and queues its commit or close.
void text_input_typing(dunavrel_engine::SystemCtx& ctx);
void watch_touch_text_entry(dunavrel_engine::SystemCtx& ctx);
void blink_text_cursor(dunavrel_engine::SystemCtx& ctx);

// World commands: commit the open field, or drop it (both with their sounds).
void commit_text_field(dunavrel_engine::World& world);
void close_text_field(dunavrel_engine::World& world);
// Up or Down on an open field of the sign-in form: the text typed stays in the form, as Enter
// keeps it but without sending it, the field shuts and the focus moves to the item above or
// below (`step` -1 or +1), as the list's own Up and Down move it.
void leave_sign_in_field(dunavrel_engine::World& world, int8_t step);

// Places the three systems in the menu chain's slots.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::text_input
