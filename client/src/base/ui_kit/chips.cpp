// The tag icon and the label chip: the small framed buttons of the map rating, the map browser
// and the editor's panel.
#include <array>

#include "client/src/base/ui_kit/inputs.hpp"
#include "client/src/base/ui_kit/text_style.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/ui_kit/widget_parts.hpp"

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;

// The frames of icons 0-2: unlit, lit and plain; then the muted one of an icon without a press.
constexpr std::array<uint64_t, 3> ICON_FRAMES = {assets::UI_FRAMES[2], assets::UI_FRAMES[3],
                                                 assets::UI_FRAMES_2[0]};
// Inactive label chips use this frame too.
constexpr uint64_t MUTED_FRAME = assets::UI_FRAMES_2[2];

// `active` is tested before `selected`, so a chip that is both selected and inactive still gets
// the faint text. The frame in spawn_label_chip follows the same order.
LinearColor chip_text_colour(const LabelChip& chip) {
    if (!chip.active) return LinearColor{1.0f, 1.0f, 1.0f, 0.4f};
    if (chip.selected) return LinearColor::white();
    return LinearColor::srgb(0.925f, 0.949f, 0.988f, 1.0f);
}

}  // namespace

// Gives callers the kit's own press wiring for a widget that was spawned without one, such as a
// label chip.
void queue_press(dunavrel_engine::EntityCommands& button, PressCommand on_press) {
    detail::queue_on_activate(button, std::move(on_press));
}

dunavrel_engine::EntityCommands spawn_tag_icon(ChildCommands& parent, const Kit& kit,
                                               const ui::Node& node, uint8_t icon,
                                               PressCommand on_press) {
    // Icon 3 takes the text field's frame at the smaller scale, with or without a press. The other
    // icons depend on the press: without one they are muted, and with one a number above 2 counts
    // as 2, the plain frame.
    uint64_t frame = detail::FIELD_FRAME;
    float scale = 3.0f;
    if (icon != 3) {
        frame = on_press ? ICON_FRAMES[std::min<uint8_t>(icon, 2)] : MUTED_FRAME;
        scale = 4.0f;
    }
    auto button = parent.spawn(node);
    button.with_children([&](ChildCommands& inside) {
        detail::spawn_frame(inside, kit, frame, LinearColor::white(), scale);
    });
    // An empty command gets no button and no observer, so a muted icon doesn't react to presses.
    if (on_press) detail::queue_on_activate(button, std::move(on_press));
    return button;
}

dunavrel_engine::EntityCommands spawn_label_chip(ChildCommands& parent, const Kit& kit,
                                                 const LabelChip& chip) {
    ui::Node node;
    node.height = ui::Val::px(chip.height);
    // A short label can't make the chip narrower than it is high.
    node.min_width = ui::Val::px(chip.height);
    node.padding.left = ui::Val::px(6.0f);
    node.padding.right = ui::Val::px(6.0f);
    node.padding.top = ui::Val::px(1.0f);
    // Two pixels more below than above lift the centred text by one pixel.
    node.padding.bottom = ui::Val::px(3.0f);
    node.border = ui::UiRect::all(ui::Val::px(1.0f));
    node.flex_shrink = 0.0f;
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    // The border keeps its width and only turns transparent without focus, so moving the focus
    // doesn't shift the layout.
    const LinearColor border = chip.focused ? kit_gold() : LinearColor{0.0f, 0.0f, 0.0f, 0.0f};
    auto box = parent.spawn(node, ui::BorderColor::all(border));
    const uint64_t frame = !chip.active ? MUTED_FRAME : ICON_FRAMES[chip.selected ? 1 : 0];
    box.with_children([&](ChildCommands& inside) {
        detail::spawn_frame(inside, kit, frame, LinearColor::white(), 4.0f);
        inside.spawn(ui::Node{},
                     line_text(chip.text, chip_text_colour(chip), scaled_text_size(kit, chip.size)),
                     ui::Pickable::ignore());
    });
    return box;
}

}  // namespace dunavrel_client::ui_kit
