// The editing system: keys, clicks, pad buttons and touches on the open field; the caret blink
// and the touch watch; and where the three systems sit in the menu's chain.
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/src/shell/text_input/inputs.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::text_input {
namespace {

namespace input = dunavrel_engine::input;

// Turns a frame of keys, clicks, pad buttons and touches into edits of the open field and at most
// one command. text_input_typing gathers the frame, runs apply_typing on a copy of the TextEdit,
// stores the copy if it changed, and queues the commit, close or leave as a world command. The
// touch watch follows it in a chain and keeps TouchTextEntry in step with the field. The caret
// system shares only the edit time with typing: it works out the blink from `last_edit`.
bool is_control(char32_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// Cuts a whole UTF-8 piece, not a byte: a text of "n" and U+00E9 shrinks from three bytes to one.
// The empty text returns first because there would be no last piece to measure.
void remove_last_char(std::string& text) {
    if (text.empty()) return;
    text.resize(text.size() - dunavrel_core::utf8_pieces(text).back().size());
}

TypingFrame frame_of(dunavrel_engine::SystemCtx& ctx) {
    TypingFrame frame;
    for (const auto& key : ctx.read<input::KeyboardInput>()) frame.keys.push_back(key);
    if (const auto* mouse = ctx.get_resource<input::ButtonInput<input::MouseButton>>())
        frame.click = mouse->just_pressed(input::MouseButton::Left);
    if (const auto* pads = ctx.get_resource<input::Gamepads>()) {
        for (const auto& pad : pads->connected()) {
            // A press on any connected pad counts, so the flags gather over the loop.
            frame.pad_submit = frame.pad_submit ||
                               pad.buttons.just_pressed(input::GamepadButton::South) ||
                               pad.buttons.just_pressed(input::GamepadButton::Start);
            frame.pad_cancel =
                frame.pad_cancel || pad.buttons.just_pressed(input::GamepadButton::East);
            // Unlike the flags, the step is overwritten: a later pad wins over an earlier one, and
            // Down wins when one pad reports both.
            if (pad.buttons.just_pressed(input::GamepadButton::DPadUp)) frame.pad_step = -1;
            if (pad.buttons.just_pressed(input::GamepadButton::DPadDown)) frame.pad_step = 1;
        }
    }
    if (const auto* touches = ctx.get_resource<input::Touches>())
        frame.touch_began = touches->any_just_pressed();
    return frame;
}

}  // namespace

FieldCommand apply_typing(TextEdit& edit, const TypingFrame& frame, float now) {
    if (!edit.armed) {
        // The key or button that opened the field is neither typed nor a commit.
        edit.armed = true;
        return FieldCommand::None;
    }
    bool submit = frame.click || frame.pad_submit;
    bool cancel = frame.pad_cancel;
    int8_t leave = frame.pad_step;
    for (const auto& key : frame.keys) {
        // Releases are skipped, or each key would act twice.
        if (key.state != input::ButtonState::Pressed) continue;
        // The arrows, not the letters that also step the menu: those are typed.
        if (key.key_code == input::KeyCode::ArrowUp) leave = -1;
        if (key.key_code == input::KeyCode::ArrowDown) leave = 1;
        const auto& logical = key.logical_key;
        const bool named = logical.kind == input::LogicalKeyKind::Named;
        // Enter may arrive as a named key or as a line-break character; both submit.
        if ((named && logical.value == "Enter") ||
            (logical.kind == input::LogicalKeyKind::Character &&
             (logical.value == "\n" || logical.value == "\r"))) {
            // Only a flag is set, so keys that follow Enter in the same frame still edit the text
            // before the command is chosen.
            submit = true;
        } else if (named && logical.value == "Escape") {
            cancel = true;
        } else if (named && logical.value == "Backspace") {
            edit.last_edit = now;
            remove_last_char(edit.text);
        } else if (key.text) {
            const std::string& text = *key.text;
            // One key event can carry several characters. The loop has no step of its own:
            // decode_utf8_at moves `i` past the character it reads.
            for (std::size_t i = 0; i < text.size();) {
                const char32_t c = dunavrel_core::decode_utf8_at(text, i);
                // Control characters stop here, so they do not even restart the caret's blink.
                if (!is_control(c)) filter_typed_char(edit, c, now);
            }
        }
    }
    // The code goes out the moment its sixth digit is typed.
    if (edit.kind == TextFieldKind::EmailCode && dunavrel_core::utf8_scalar_count(edit.text) >= 6)
        submit = true;
    // A touch is settled first and never leaves the field open. With "199" in a birth year it
    // closes the field, whereas Enter on the same text still returns Commit.
    if (frame.touch_began)
        return field_commit_value(edit) && !cancel ? FieldCommand::Commit : FieldCommand::Close;
    // Cancel beats submit, and submit beats leaving: Escape and Enter in one frame close the
    // field.
    if (cancel) return FieldCommand::Close;
    if (submit) return FieldCommand::Commit;
    if (leave != 0) return leave < 0 ? FieldCommand::LeaveUp : FieldCommand::LeaveDown;
    return FieldCommand::None;
}

float caret_alpha(float secs_since_edit) {
    // Counts the half seconds passed; an even count is shown. 0.3 s gives 0 and alpha 1, 0.7 s
    // gives 1 and alpha 0, 1.2 s gives 2 and alpha 1 again.
    const double halves = std::floor(static_cast<double>(secs_since_edit) * 2.0);
    // Converting a double outside the range of uint32_t is undefined, so the count is clamped
    // first. NaN would pass through the clamp and is made 0 beforehand; a negative time also ends
    // at 0, the shown half.
    const double clamped = std::clamp(std::isnan(halves) ? 0.0 : halves, 0.0,
                                      static_cast<double>(std::numeric_limits<uint32_t>::max()));
    return static_cast<uint32_t>(clamped) % 2 == 0 ? 1.0f : 0.0f;
}

void text_input_typing(dunavrel_engine::SystemCtx& ctx) {
    auto& world = ctx.world();
    const auto& state = menu::read_required<menu::MenuState>(world, "menu::MenuState");
    if (!state.text_edit) return;
    const TypingFrame frame = frame_of(ctx);
    const float now = inputs::frame_secs(world);
    FieldCommand command = FieldCommand::None;
    {
        auto menu_state = menu::write_required<menu::MenuState>(world, "menu::MenuState");
        // The edit is done on a copy and stored only if something differs, so a frame without
        // input does not write the menu state.
        TextEdit edit = *menu_state.get().text_edit;
        command = apply_typing(edit, frame, now);
        if (edit != *menu_state.get().text_edit) menu_state->text_edit = std::move(edit);
    }
    if (command == FieldCommand::Commit) ctx.commands().add(&commit_text_field);
    if (command == FieldCommand::Close) ctx.commands().add(&close_text_field);
    // Only the sign-in form is left by Up and Down; elsewhere a field keeps them.
    const bool leave = command == FieldCommand::LeaveUp || command == FieldCommand::LeaveDown;
    if (leave && state.screen.kind == menu::screen_number(menu::ScreenKind::SignInScreen)) {
        const int8_t step = command == FieldCommand::LeaveUp ? -1 : 1;
        // The step is captured by value, because the command runs after this function's locals are
        // gone.
        ctx.commands().add([step](dunavrel_engine::World& w) { leave_sign_in_field(w, step); });
    }
}

void watch_touch_text_entry(dunavrel_engine::SystemCtx& ctx) {
    auto& world = ctx.world();
    const bool open =
        menu::read_required<menu::MenuState>(world, "menu::MenuState").text_edit.has_value();
    auto entry = menu::write_required<TouchTextEntry>(world, "text_input::TouchTextEntry");
    // Once set, the flag stays until the field closes, even if the player moves to another input
    // mode meanwhile. That is why the two tests are not one assignment.
    if (open && inputs::touch_active(world)) entry.set_if_neq(&TouchTextEntry::active, true);
    if (!open) entry.set_if_neq(&TouchTextEntry::active, false);
}

void blink_text_cursor(dunavrel_engine::SystemCtx& ctx) {
    const auto& state = menu::read_required<menu::MenuState>(ctx.world(), "menu::MenuState");
    if (!state.text_edit) return;
    const float since = inputs::frame_secs(ctx.world()) - state.text_edit->last_edit;
    const float alpha = caret_alpha(since);
    // The caret turns at every half second since the last edit: a still screen wakes for it.
    menu_ui::wake_within(ctx.world(), menu_ui::secs_to_next_step(since, 2.0f));
    ctx.query<dunavrel_engine::ui::Text>().with<Cursor>().each(
        [&](dunavrel_engine::Mut<dunavrel_engine::ui::Text> text) {
            // Written only when the caret turns, not on every frame.
            if (text.get().color.a != alpha) text->color.a = alpha;
        });
}

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    using engine::system;
    // A TouchTextEntry already in the world is kept as it is.
    if (!app.world().contains_resource<TouchTextEntry>()) app.insert_resource(TouchTextEntry{});
    app.add_message<audio::PlaySfx>();
    // The chain runs the watch after typing, so the order of the two must be kept here.
    app.add_systems(engine::Update,
                    engine::chain(system<&text_input_typing>(), system<&watch_touch_text_entry>())
                        .in_set<menu::MenuTypingSlot>());
    app.add_systems(engine::Update, system<&blink_text_cursor>().in_set<menu::MenuCaretSlot>());
}

}  // namespace dunavrel_client::text_input
