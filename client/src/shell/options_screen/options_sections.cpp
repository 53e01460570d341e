// A section card's content on the options page: the title with the section's icon, one framed
// bar per row (label and hint at the left, the value at the right) and, closing Video on the
// desktop, the preview. Every press queues the menu's row press, every hover its row hover.
#include <algorithm>
#include <cmath>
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
using menu_screen::ScreenInputs;

// These numbers pick pictures by index: MARK_FRAME goes to spawn_frame, the others through
// spawn_image to atlas_image. They must stay in step with the atlas.
constexpr uint64_t MARK_FRAME = 140;
constexpr uint64_t CHECK_OFF = 2471;
constexpr uint64_t CHECK_ON = 2472;
// The first of four consecutive pictures: spawn_player_marks adds 0 to 3, so 2324 to 2327 must
// stay together and in player order.
constexpr uint64_t PLAYER_MARKS = 2324;
constexpr uint64_t PHONE_MARK = 2479;
// The section number fill_options_section compares with to add the preview. The same number picks
// the title, the second one after SectionGame.
constexpr uint8_t VIDEO = 2;
// One bar per level step, so level 10 lights the whole meter. The percentage beside it counts ten
// per level and relies on the same scale.
constexpr uint8_t METER_BARS = 10;
constexpr float FIELD_HEIGHT = 13.0f;
// What the sound test holds: its music tracks and its sounds.
constexpr uint64_t SOUND_TEST_TRACKS = menu::MUSIC_ENTRIES;
// The music tracks are counted within SOUND_TEST_ENTRIES, so they are taken off to leave the
// sounds. The result is unsigned: the total must never drop below the track count.
constexpr uint64_t SOUND_TEST_SOUNDS = menu::SOUND_TEST_ENTRIES - menu::MUSIC_ENTRIES;

LinearColor white() {
    return LinearColor::white();
}
LinearColor label_colour() {
    return inputs::light_text();
}
LinearColor value_gold() {
    return inputs::value_gold();
}
LinearColor value_grey() {
    return inputs::muted_label();
}
LinearColor focused_hint() {
    return LinearColor::srgb(0.98f, 0.90f, 0.82f);
}
LinearColor unlit_bar() {
    return LinearColor::srgb(0.05f, 0.04f, 0.08f, 0.8f);
}
using inputs::player_colour;

// What one row's bar is built from, read once from the inputs.
struct RowLook {
    ui_kit::Kit kit;
    // These two references are not copies, so a RowLook serves only while the bar is being built.
    // Anything that runs later, such as a press, has to copy what it needs out of it.
    const ScreenInputs& in;
    const settings::Settings& settings;
    MenuRow row;
    uint64_t position = 0;
    bool focused = false;
    menu::RowTexts texts;
    // A view of text held elsewhere; spawn_row_bar copies it into a string before handing it to a
    // text node. Empty means the row has no hint line.
    std::string_view hint;
    // NOT_A_TOGGLE is a third state beside on and off. It sends spawn_value past the check and
    // helps decide whether the bar itself is a button.
    uint8_t toggle = menu::NOT_A_TOGGLE;

    LinearColor value() const { return focused ? white() : value_gold(); }
    // Chooses the base size for the layout first and scales it afterwards: a label given 6.5 and
    // 7.5 starts from 7.5 on touch and 6.5 on the desktop.
    float size(float desktop, float touch_base) const {
        return ui_kit::scaled_text_size(kit, kit.touch ? touch_base : desktop);
    }
};

// Without wrap the text stays on one line however narrow its parent is. The hint is the caller
// that asks for wrapping.
void spawn_row_text(engine::ChildCommands& parent, std::string content, const LinearColor& colour,
                    float size, bool wrap = false) {
    ui::Text t = ui_kit::line_text(std::move(content), colour, size);
    t.linebreak = wrap ? text::LineBreak::WordBoundary : text::LineBreak::NoWrap;
    t.justify = text::Justify::Left;
    parent.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
}

void spawn_image(engine::ChildCommands& parent, const ui_kit::Kit& kit, uint64_t sprite,
                 float width, float height, const LinearColor& tint) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    // Keeps the picture at its given size when the row runs short of room.
    node.flex_shrink = 0.0f;
    ui::ImageNode image = inputs::atlas_image(kit.assets, sprite);
    image.color = tint;
    parent.spawn(node, std::move(image), ui::Pickable::ignore());
}

// The menu's arrow press of the row: focus, then the step.
ui_kit::PressCommand arrow_press(const RowLook& look, int8_t step) {
    // The row and position are captured by value because the press comes long after the RowLook is
    // gone. Capturing look by reference would leave the command reading a dead object.
    return [row = look.row, at = look.position, step](engine::World& w) {
        menu::press_row_arrow(w, row, at, step);
    };
}

// The value stands between the two arrows, and an absent value becomes an empty text, so the
// arrows are there either way.
void spawn_stepper(engine::ChildCommands& parent, const RowLook& look) {
    ui_kit::spawn_arrow_button(parent, look.kit, -1, look.focused, arrow_press(look, -1));
    spawn_row_text(parent, look.texts.value.value_or(""), look.value(), look.size(6.5f, 7.5f));
    ui_kit::spawn_arrow_button(parent, look.kit, 1, look.focused, arrow_press(look, 1));
}

// Any kind other than the two volumes yields the shake level, so call this only for the three
// kinds that spawn_value sends to spawn_level.
uint8_t level_of(const settings::Settings& s, K kind) {
    if (kind == K::MusicVolume) return s.music_volume;
    if (kind == K::SfxVolume) return s.sfx_volume;
    return s.shake;
}

// Ten bars rising left to right, the first `level` lit.
void spawn_level_meter(engine::ChildCommands& parent, const RowLook& look, uint8_t level) {
    ui::Node meter;
    meter.height = ui::Val::px(10.0f);
    // Bars of different heights stand on a common bottom edge, which makes them read as a rising
    // scale.
    meter.align_items = ui::AlignItems::End;
    meter.column_gap = ui::Val::px(1.0f);
    meter.flex_shrink = 0.0f;
    parent.spawn(meter, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& bars) {
        for (uint8_t i = 0; i < METER_BARS; ++i) {
            ui::Node bar;
            bar.width = ui::Val::px(4.0f);
            // Heights run from 3 to 10 in whole pixels: bar 0 gets 3, bar 4 gets round(3.11) + 3 =
            // 6, and bar 9 gets 7 + 3 = 10, the meter's full height. The 9 is METER_BARS less one,
            // so a change to the bar count has to change it too.
            bar.height = ui::Val::px(std::round(7.0f * static_cast<float>(i) / 9.0f) + 3.0f);
            bar.flex_shrink = 0.0f;
            // Level 3 lights bars 0, 1 and 2; level 0 lights none. A level above ten would light
            // no more than all ten.
            const bool lit = i < level;
            bars.spawn(bar, ui::BackgroundColor{lit ? look.value() : unlit_bar()},
                       LevelMeterBar{i, lit}, ui::Pickable::ignore());
        }
    });
}

void spawn_level(engine::ChildCommands& parent, const RowLook& look) {
    const uint8_t level = level_of(look.settings, look.row.kind);
    ui_kit::spawn_arrow_button(parent, look.kit, -1, look.focused, arrow_press(look, -1));
    spawn_level_meter(parent, look, level);
    // Each level counts as a tenth, so level 7 reads 70% beside seven lit bars.
    spawn_row_text(parent, std::to_string(unsigned{level} * 10) + "%", look.value(),
                   look.size(6.5f, 6.5f));
    ui_kit::spawn_arrow_button(parent, look.kit, 1, look.focused, arrow_press(look, 1));
}

// The state shows by the choice of picture alone: the tint stays white whether or not the row has
// the focus.
void spawn_check(engine::ChildCommands& parent, const RowLook& look, bool on) {
    spawn_image(parent, look.kit, on ? CHECK_ON : CHECK_OFF, 18.0f, 10.0f, white());
}

void spawn_player_marks(engine::ChildCommands& parent, const RowLook& look) {
    // The index p picks both the frame's colour and the mark, so the two always belong to the same
    // player. All four marks are drawn, whatever the number of pads connected.
    for (uint64_t p = 0; p < 4; ++p) {
        ui::Node box;
        box.padding = ui::UiRect::all(ui::Val::px(1.0f));
        box.flex_shrink = 0.0f;
        parent.spawn(box, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& mark) {
            inputs::spawn_frame(mark, look.kit, MARK_FRAME, player_colour(p), 3.0f);
            spawn_image(mark, look.kit, PLAYER_MARKS + p, 10.0f, 10.0f, white());
        });
    }
}

void spawn_phone_mark(engine::ChildCommands& parent, const RowLook& look) {
    const uint8_t phones = look.in.pad_count;
    // With no phones the mark and the text turn grey and the text reads QR; with two they are gold
    // and it reads 2/4. Unlike look.value(), this colour does not turn white with the focus.
    const LinearColor colour = phones > 0 ? value_gold() : value_grey();
    spawn_image(parent, look.kit, PHONE_MARK, 10.0f, 10.0f, colour);
    spawn_row_text(parent, phones > 0 ? std::to_string(unsigned{phones}) + "/4" : "QR", colour,
                   look.size(6.0f, 6.0f));
}

bool editing_server(const ScreenInputs& in) {
    // The edit can be absent in two ways, a null pointer or an empty optional. Both are ruled out
    // before the kind is read, so the order of the tests matters.
    const std::optional<menu::TextEdit>* edit = in.view.text_edit;
    return edit != nullptr && edit->has_value() &&
           (*edit)->kind == menu::TextFieldKind::ServerAddress;
}

// Chooses the value's widgets by the row's kind. Kinds without a case of their own are handled by
// what the row carries: a toggle state gives a check, a value text gives a stepper, and a row with
// neither leaves the block empty.
void spawn_value(engine::ChildCommands& parent, const RowLook& look) {
    switch (look.row.kind) {
        case K::ServerField:
            ui_kit::spawn_text_field_box(parent, look.kit, look.texts.value.value_or(""),
                                         editing_server(look.in), FIELD_HEIGHT);
            return;
        case K::Language:
            spawn_stepper(parent, look);
            return;
        case K::MusicVolume:
        case K::SfxVolume:
        case K::ScreenShake:
            spawn_level(parent, look);
            return;
        case K::Flashes:
            // Reads the setting itself rather than look.toggle, which is NOT_A_TOGGLE when the
            // view has no net or online state. The check is drawn in that case too.
            spawn_check(parent, look, look.settings.flashes);
            return;
        case K::VisualEffects:
        case K::OthersTaunts:
        case K::Resolution: {
            // The choices come as an optional; a row for which none are returned shows its label
            // and no strip.
            const auto choices = menu::menu_row_choices(look.row, look.settings, look.in.language);
            if (choices)
                spawn_choice_strip(parent, look.kit, look.row, look.position, choices->texts,
                                   choices->current, look.focused);
            return;
        }
        case K::Controls:
            spawn_player_marks(parent, look);
            spawn_chevron(parent, look.kit, look.focused);
            return;
        case K::PhonePads:
            spawn_phone_mark(parent, look);
            spawn_chevron(parent, look.kit, look.focused);
            return;
        case K::UseAsPad:
            spawn_chevron(parent, look.kit, look.focused);
            return;
        case K::SoundTest:
            spawn_row_text(
                parent,
                std::to_string(SOUND_TEST_TRACKS) + " + " + std::to_string(SOUND_TEST_SOUNDS),
                value_grey(), look.size(6.0f, 6.0f));
            spawn_chevron(parent, look.kit, look.focused);
            return;
        default:
            // The toggle is tested before the text, so a row that has both gets the check and no
            // arrows.
            if (look.toggle != menu::NOT_A_TOGGLE)
                spawn_check(parent, look, look.toggle == menu::TOGGLE_ON);
            else if (look.texts.value)
                spawn_stepper(parent, look);
            return;
    }
}

// The row's bar: frame, label and hint, value; hovered it takes the focus, and unless its value
// widgets carry the buttons (a value row that is no check, on the desktop) a press focuses it.
void spawn_row_bar(engine::ChildCommands& parent, const RowLook& look, float width) {
    const ScreenInputs& in = look.in;
    const float row_height = in.options_geometry.row_height;
    const bool hinted = !look.hint.empty();
    ui::Node node;
    node.width = ui::Val::px(width);
    // A minimum and not a fixed height, so a hint that wraps onto more lines can make the bar
    // taller.
    node.min_height = ui::Val::px(row_height);
    // The padding depends on the hint and the room: 0 and 2 without a hint, 3 and 4 with one in a
    // row taller than 20, and 1.5 and 2.5 in a lower row. The same limit of 20 gives the hint its
    // larger touch size below.
    const auto [top, bottom] = !hinted              ? std::pair{0.0f, 2.0f}
                               : row_height > 20.0f ? std::pair{3.0f, 4.0f}
                                                    : std::pair{1.5f, 2.5f};
    node.padding =
        ui::UiRect{ui::Val::px(6.0f), ui::Val::px(4.0f), ui::Val::px(top), ui::Val::px(bottom)};
    node.flex_direction = ui::FlexDirection::Row;
    node.column_gap = ui::Val::px(4.0f);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::SpaceBetween;
    node.flex_shrink = 0.0f;
    ui::UiTransform scale;
    // The focused bar grows through its transform and not its width, so the layout around it stays
    // put: a bar 200 wide is drawn 204 wide.
    if (look.focused) scale.scale = {1.02f, 1.02f};
    const bool pressable =
        !(menu::is_value_row(look.row) && look.toggle == menu::NOT_A_TOGGLE && !in.touch_layout);
    auto bar = parent.spawn(node, scale, OptionsRowBar{look.position, look.focused, pressable});
    bar.with_children([&](engine::ChildCommands& inside) {
        inputs::spawn_frame(inside, look.kit,
                            look.focused ? inputs::controls_art::ROW_FRAME_FOCUSED
                                         : inputs::controls_art::ROW_FRAME,
                            white(), 4.0f);
        ui::Node label_block;
        label_block.column_gap = ui::Val::px(4.0f);
        label_block.align_items = ui::AlignItems::Center;
        // The label block gives way to the value; its hint wraps instead.
        label_block.flex_shrink = 1.0f;
        // A flex item does not normally shrink below its content's width. The zero minimum lifts
        // that limit, and the column inside needs it as well, or a long hint would push against
        // the value instead of wrapping.
        label_block.min_width = ui::Val::px(0.0f);
        inside.spawn(label_block, ui::Pickable::ignore())
            .with_children([&](engine::ChildCommands& block) {
                ui::Node lines;
                lines.flex_direction = ui::FlexDirection::Column;
                lines.row_gap = ui::Val::px(1.0f);
                lines.flex_shrink = 1.0f;
                lines.min_width = ui::Val::px(0.0f);
                block.spawn(lines, ui::Pickable::ignore())
                    .with_children([&](engine::ChildCommands& texts) {
                        spawn_row_text(texts, look.texts.label,
                                       look.focused ? white() : label_colour(),
                                       look.size(6.5f, 7.5f));
                        if (hinted)
                            spawn_row_text(texts, std::string(look.hint),
                                           look.focused ? focused_hint() : value_grey(),
                                           look.size(5.0f, row_height > 20.0f ? 5.5f : 5.0f), true);
                    });
            });
        ui::Node value_block;
        value_block.column_gap = ui::Val::px(3.0f);
        value_block.align_items = ui::AlignItems::Center;
        // The value keeps its full width; when the row is tight, the label block is the one that
        // yields.
        value_block.flex_shrink = 0.0f;
        inside.spawn(value_block, ui::Pickable::ignore())
            .with_children([&](engine::ChildCommands& value) { spawn_value(value, look); });
    });
    // Copied out for the observers below, which run after look is gone.
    const uint64_t at = look.position;
    // Registered ahead of the return below, so a bar that is not a button still takes the focus
    // when the pointer is over it.
    bar.observe([at](engine::Trigger<ui::PointerOver>&, engine::SystemCtx& ctx) {
        menu::queue_menu_command(ctx.commands(),
                                 [at](engine::World& w) { menu::hover_row(w, at); });
    });
    if (!pressable) return;
    bar.insert(ui::Button{ui::ActivateOn::Press});
    // A press on the bar goes the same way as the arrows but with step 0, where the arrows send -1
    // or 1.
    bar.observe([row = look.row, at](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        menu::queue_menu_command(
            ctx.commands(), [row, at](engine::World& w) { menu::press_row_arrow(w, row, at, 0); });
    });
}

}  // namespace

void fill_options_section(engine::ChildCommands& card, const ScreenInputs& in, uint8_t section,
                          float width, std::span<const std::size_t> positions) {
    // Stands in when the inputs carry no settings. It is static, so the reference below and the
    // one in each RowLook always have a living object behind them.
    static const settings::Settings defaults;
    const settings::Settings& s = in.settings != nullptr ? *in.settings : defaults;
    const ui_kit::Kit kit{in.touch_layout, in.assets};
    // The titles must follow one another in the enum, starting at SectionGame: section 2 gives
    // SectionGame + 2. The offset stops at 3, so a larger section number takes the fourth title,
    // while section_icon gets the number as it came.
    const texts::MenuText title = static_cast<texts::MenuText>(
        static_cast<int>(texts::MenuText::SectionGame) + std::min<int>(section, 3));
    ui_kit::spawn_icon_caption(card, kit, menu::section_icon(section),
                               texts::menu_text(in.language, title), width);
    // On touch no row is drawn as focused, except while a capture is under way.
    const bool focus_shown = !in.touch_layout || in.capture.has_value();
    for (const std::size_t p : positions) {
        // One position indexes both lists, so it must lie within both. A position beyond either is
        // skipped and the remaining rows are still built.
        if (p >= in.rows.size() || p >= in.row_texts.size()) continue;
        const MenuRow& row = in.rows[p];
        // The toggle state is worked out from the net and online states by reference, so both
        // pointers are checked first. If either is null, the row is treated as no toggle.
        const uint8_t toggle = in.view.net != nullptr && in.view.online != nullptr
                                   ? menu::menu_row_toggle_state(row, s.flashes, in.match_options,
                                                                 *in.view.net, *in.view.online)
                                   : menu::NOT_A_TOGGLE;
        // The values are matched to RowLook's fields by order. A field added or moved there has to
        // be added or moved here too.
        const RowLook look{kit,
                           in,
                           s,
                           row,
                           p,
                           focus_shown && p == in.focus,
                           in.row_texts[p],
                           menu::menu_row_hint(row, in.language),
                           toggle};
        spawn_row_bar(card, look, width);
    }
    // Comes after the loop so that the preview lands below the section's last row.
    if (section == VIDEO && !in.touch_layout) spawn_options_preview(card, kit, s, width);
}

}  // namespace dunavrel_client::options_screen
