// A card of binding rows on a player's controls page: the keyboard's eight keys, or the gamepad
// choice with the four buttons. Each row shows its action's icon and name and, at the right, the
// bound key or button as a key cap ("…" while it waits for the new one) or the gamepad stepper.
#include <algorithm>
#include <array>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "client/src/shell/options_screen/inputs.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
namespace text = dunavrel_engine::text;
using dunavrel_engine::render::LinearColor;
using K = menu::MenuRowKind;
using inputs::spawn_line;
using menu_screen::ScreenInputs;
using namespace inputs::controls_art;

// Bomb, detonate, pause, taunt.
constexpr std::array<uint64_t, 4> ACTION_ICONS = {142, 143, 2481, 9785};
constexpr uint8_t FIRST_BUTTON_ACTION = 4;  // the key actions the buttons share, from bomb on
const std::string WAITING = "…";

// White when focused, otherwise a soft gold; both the arrow bars and the sprite icons take their
// tint from here.
LinearColor icon_colour(bool focused) {
    return focused ? LinearColor::white() : LinearColor::srgb(0.95f, 0.80f, 0.45f);
}

// The arrow of a direction key: five bars that point up, in a 7 x 7 box turned by the action.
void spawn_arrow_glyph(engine::ChildCommands& parent, uint8_t action, bool focused) {
    // Turns in radians, indexed by the action: none for action 0, a half turn for 1, three
    // quarters for 2 and a quarter for 3. The order must match the numbering of the direction
    // keys.
    constexpr std::array<float, 4> TURNS = {0.0f, std::numbers::pi_v<float>,
                                            1.5f * std::numbers::pi_v<float>,
                                            0.5f * std::numbers::pi_v<float>};
    // Each bar is left, top, width and height in pixels. The first four widen by two from 1 to 7
    // and form the head; the last is a shaft 3 wide that starts at 4 and is 3 high, which fills
    // the box to 7.
    constexpr std::array<std::array<float, 4>, 5> BARS = {
        {{3, 0, 1, 1}, {2, 1, 3, 1}, {1, 2, 5, 1}, {0, 3, 7, 1}, {2, 4, 3, 3}}};
    ui::Node box;
    box.width = ui::Val::px(7.0f);
    box.height = ui::Val::px(7.0f);
    box.flex_shrink = 0.0f;
    ui::UiTransform turn;
    // Actions above 3 use the last turn instead of reading past the table.
    turn.rotation = TURNS[std::min<std::size_t>(action, 3)];
    parent.spawn(box, turn, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& in) {
        for (const auto& [left, top, width, height] : BARS)
            in.spawn(ui_kit::placed_node(left, top, width, height),
                     ui::BackgroundColor{icon_colour(focused)}, ui::Pickable::ignore());
    });
}

void spawn_icon(engine::ChildCommands& parent, const ui_kit::Kit& kit, const MenuRow& row,
                bool focused) {
    // Key rows 0 to 3 are directions and are drawn from bars, not from the atlas. Returning here
    // also guarantees that a key row reaching the subtraction below has a sub of at least 4.
    if (row.kind == K::KeyBinding && row.sub < FIRST_BUTTON_ACTION) {
        spawn_arrow_glyph(parent, row.sub, focused);
        return;
    }
    // Key rows count the shared actions from 4 and pad rows from 0, so both are brought to the
    // same index: a key row with sub 5 and a pad row with sub 1 both take icon 1. The cap at 3
    // keeps larger numbers inside the table.
    const uint64_t sprite =
        row.kind == K::PlayerGamepad
            ? GAMEPAD_ICON
            : ACTION_ICONS[std::min<std::size_t>(
                  row.kind == K::KeyBinding ? row.sub - FIRST_BUTTON_ACTION : row.sub, 3)];
    ui::Node node;
    node.width = ui::Val::px(12.0f);
    node.height = ui::Val::px(12.0f);
    ui::ImageNode image = inputs::atlas_image(kit.assets, sprite);
    image.color = icon_colour(focused);
    parent.spawn(node, std::move(image), ui::Pickable::ignore());
}

// The row, its position and the step are copied into the closure, since it runs on a later press,
// after the references used while building may be gone.
ui_kit::PressCommand arrow_press(const MenuRow& row, uint64_t at, int8_t step) {
    return [row, at, step](engine::World& w) { menu::press_row_arrow(w, row, at, step); };
}

// True only for the one row whose device, action and player all match the running capture. Device
// 0 is the keyboard and 1 the gamepad, and row.value holds the player. The gamepad choice row is
// turned away first, as it never waits for a press.
bool waits_for(const std::optional<menu::BindingCapture>& capture, const MenuRow& row) {
    if (!capture || (row.kind != K::KeyBinding && row.kind != K::PadBinding)) return false;
    const uint8_t device = row.kind == K::KeyBinding ? 0 : 1;
    return capture->device == device && capture->action == row.sub && capture->player == row.value;
}

}  // namespace

void spawn_binding_section(engine::ChildCommands& parent, const ScreenInputs& in, uint8_t section,
                           std::span<const std::size_t> positions, std::optional<ui::Node> layout,
                           float width) {
    // Stands in when the inputs carry no settings. It is static so that the reference bound on the
    // next line stays valid, and it is built only once.
    static const settings::Settings defaults;
    const settings::Settings& s = in.settings != nullptr ? *in.settings : defaults;
    const ui_kit::Kit kit{in.touch_layout, in.assets};
    // The card lights up when the focused row is one of its own; on a touch layout it never does.
    const bool highlighted = !in.touch_layout && std::find(positions.begin(), positions.end(),
                                                           in.focus) != positions.end();
    // The title over the rows, whatever layout the caller gives.
    ui::Node column = layout.value_or(ui::Node{});
    // A layout given by the caller keeps its own width; only the fallback node is stretched.
    if (!layout) column.width = ui::Val::percent(100.0f);
    column.flex_direction = ui::FlexDirection::Column;
    auto card = ui_kit::spawn_option_card(parent, column, highlighted);
    card.insert(BindingCard{section, highlighted});
    card.with_children([&](engine::ChildCommands& inside) {
        // Any section other than the keyboard's is captioned as the gamepad's. This affects the
        // caption alone; what a row shows depends on its own kind.
        const bool keyboard = section == KEYBOARD_SECTION;
        ui_kit::spawn_icon_caption(
            inside, kit, keyboard ? KEYBOARD_ICON : GAMEPAD_ICON,
            texts::menu_text(in.language,
                             keyboard ? texts::MenuText::Keyboard : texts::MenuText::Gamepad),
            width - 10.0f);
        const float label_size = in.touch_layout ? ui_kit::scaled_text_size(kit, 7.5f) : 6.5f;
        const float row_height = in.options_geometry.size_b;
        // The positions index the whole screen's row list, not this card. That same index is
        // compared with the focus, stored in BindingRow and handed to the hover and press
        // commands, so it must not be replaced by a count within the card.
        for (const std::size_t i : positions) {
            // A position beyond the current rows is skipped, which keeps the lookup below in
            // range.
            if (i >= in.rows.size()) continue;
            const MenuRow& row = in.rows[i];
            // On touch the focus is shown only while a capture is running.
            const bool focused = i == in.focus && (!in.touch_layout || in.capture.has_value());
            const bool waiting = waits_for(in.capture, row);
            // The texts may be fewer than the rows; a row without any gets empty ones.
            const menu::RowTexts texts =
                i < in.row_texts.size() ? in.row_texts[i] : menu::RowTexts{};
            // Null for a player number outside the local players, so the array is never read out
            // of range. The caps below handle that case.
            const settings::PlayerControls* controls =
                row.value < inputs::LOCAL_PLAYERS ? &s.players[row.value] : nullptr;

            ui::Node node;
            node.width = ui::Val::px(width - 10.0f);
            node.min_height = ui::Val::px(row_height);
            node.padding = ui::UiRect{ui::Val::px(6.0f), ui::Val::px(4.0f), ui::Val::px(0.0f),
                                      ui::Val::px(2.0f)};
            node.column_gap = ui::Val::px(4.0f);
            node.align_items = ui::AlignItems::Center;
            node.justify_content = ui::JustifyContent::SpaceBetween;
            node.flex_shrink = 0.0f;
            ui::UiTransform scale;
            // The focused row is enlarged by two percent, so one 100 pixels wide is drawn at 102.
            if (focused) scale.scale = {1.02f, 1.02f};
            auto bar = inside.spawn(node, scale, BindingRow{i, focused, waiting});
            bar.with_children([&](engine::ChildCommands& parts) {
                inputs::spawn_frame(parts, kit, focused ? ROW_FRAME_FOCUSED : ROW_FRAME,
                                    LinearColor::white(), 4.0f);
                ui::Node label_block;
                label_block.column_gap = ui::Val::px(4.0f);
                label_block.align_items = ui::AlignItems::Center;
                parts.spawn(label_block, ui::Pickable::ignore())
                    .with_children([&](engine::ChildCommands& block) {
                        // A fixed 12 by 12 slot holds the icon, so the 7 pixel arrows and the 12
                        // pixel sprites take the same room and the labels start at the same place.
                        ui::Node slot;
                        slot.width = ui::Val::px(12.0f);
                        slot.height = ui::Val::px(12.0f);
                        slot.flex_shrink = 0.0f;
                        slot.justify_content = ui::JustifyContent::Center;
                        slot.align_items = ui::AlignItems::Center;
                        block.spawn(slot, ui::Pickable::ignore())
                            .with_children([&](engine::ChildCommands& icon) {
                                spawn_icon(icon, kit, row, focused);
                            });
                        ui::Node lines;
                        lines.flex_direction = ui::FlexDirection::Column;
                        lines.row_gap = ui::Val::px(1.0f);
                        block.spawn(lines, ui::Pickable::ignore())
                            .with_children([&](engine::ChildCommands& label) {
                                // A pad row takes its name from the key action it shares: sub 1
                                // becomes action 5, and the cap at 3 stops at action 7. The other
                                // rows use their own label.
                                spawn_line(
                                    label,
                                    row.kind == K::PadBinding
                                        ? std::string(texts::action_name(
                                              in.language,
                                              static_cast<uint8_t>(FIRST_BUTTON_ACTION +
                                                                   std::min<uint8_t>(row.sub, 3))))
                                        : texts.label,
                                    focused ? LinearColor::white() : inputs::light_text(),
                                    label_size);
                            });
                    });
                ui::Node value_block;
                value_block.column_gap = ui::Val::px(3.0f);
                value_block.align_items = ui::AlignItems::Center;
                value_block.flex_shrink = 0.0f;
                parts.spawn(value_block, ui::Pickable::ignore())
                    .with_children([&](engine::ChildCommands& value) {
                        // The gamepad choice has a value between two arrows that step by -1 and 1.
                        // It returns before the key cap, which is meant for the binding rows.
                        if (row.kind == K::PlayerGamepad) {
                            ui_kit::spawn_arrow_button(value, kit, -1, focused,
                                                       arrow_press(row, i, -1));
                            spawn_line(value, texts.value.value_or(""),
                                       focused ? LinearColor::white() : inputs::value_gold(),
                                       label_size);
                            ui_kit::spawn_arrow_button(value, kit, 1, focused,
                                                       arrow_press(row, i, 1));
                            return;
                        }
                        // Starts as the waiting mark and is replaced only if the row is not
                        // waiting, so the old binding stays hidden during a capture.
                        ui_kit::KeyCapLabel cap = ui_kit::KeyCapLabel::text(WAITING);
                        // The index is capped at 7, the last of the eight keys. Without controls
                        // the label is made from an empty binding.
                        if (!waiting && row.kind == K::KeyBinding)
                            cap = binding_cap_label(
                                in.language, controls != nullptr
                                                 ? controls->keys[std::min<uint8_t>(row.sub, 7)]
                                                 : std::nullopt);
                        // The index is capped at 3, the last of the four buttons, and a question
                        // mark shows when the player has no controls.
                        if (!waiting && row.kind == K::PadBinding)
                            cap = ui_kit::KeyCapLabel::text(
                                controls != nullptr
                                    ? std::string(menu::gamepad_button_name(
                                          controls->pad[std::min<uint8_t>(row.sub, 3)]))
                                    : "?");
                        // The cap is 4 pixels lower than the row's minimum height, so a row of 20
                        // gets a cap of 16.
                        ui_kit::spawn_key_cap(value, kit, std::move(cap), waiting,
                                              row_height - 4.0f, 6.5f);
                    });
            });
            // Attached before the check below, so the gamepad row reacts to the pointer on every
            // layout. Only the index is captured, and the row is looked up by it when the command
            // runs.
            bar.observe([i](engine::Trigger<ui::PointerOver>&, engine::SystemCtx& ctx) {
                menu::queue_menu_command(ctx.commands(),
                                         [i](engine::World& w) { menu::hover_row(w, i); });
            });
            // Outside touch the gamepad row is changed through its two arrows and does not become
            // a button itself. On touch the whole row can be pressed too.
            if (row.kind == K::PlayerGamepad && !in.touch_layout) continue;
            bar.insert(ui::Button{ui::ActivateOn::Release});
            // Step 0 tells a press on the row itself apart from the arrows' -1 and 1. The row is
            // copied into both closures because each runs after this build has ended.
            bar.observe([row, i](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
                menu::queue_menu_command(ctx.commands(), [row, i](engine::World& w) {
                    menu::press_row_arrow(w, row, i, 0);
                });
            });
        }
    });
}

}  // namespace dunavrel_client::options_screen
