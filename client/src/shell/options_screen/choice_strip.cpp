// The value widgets of the options page's rows: the three-way choice strip and the chevron.
#include <numbers>

#include "client/src/shell/options_screen/inputs.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::render::LinearColor;

// Builds two small widgets for an options row from the arguments alone. The choice strip lays
// three pressable options side by side, frames the current one, and turns a press into a signed
// step from the current value, which a queued menu command passes to menu::press_row_arrow.
// Neither widget keeps the value or the focus, so showing a change means building it again.
constexpr uint64_t OPTION_FRAME = assets::UI_FRAMES_2[5];  // 2470
constexpr uint64_t CURRENT_FRAME = assets::UI_FRAMES[4];   // 140

LinearColor muted_choice() {
    return LinearColor::srgb(0.478f, 0.525f, 0.62f);
}

}  // namespace

void spawn_choice_strip(ChildCommands& parent, const ui_kit::Kit& kit, const MenuRow& row,
                        uint64_t position, const std::array<std::string, 3>& options,
                        uint8_t current, bool focused) {
    ui::Node strip;
    strip.column_gap = ui::Val::px(1.0f);
    strip.align_items = ui::AlignItems::Center;
    const LinearColor lit = focused ? LinearColor::white() : ui_kit::kit_gold();
    parent.spawn(strip, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        for (uint8_t i = 0; i < 3; ++i) {
            ui::Node node;
            node.height = ui::Val::px(kit.touch ? 18.0f : 12.0f);
            node.padding = {ui::Val::px(4), ui::Val::px(4), ui::Val::px(0), ui::Val::px(1)};
            node.justify_content = ui::JustifyContent::Center;
            node.align_items = ui::AlignItems::Center;
            node.flex_shrink = 0.0f;
            // A current of 3 or more matches no option, and then none is highlighted.
            const bool chosen = i == current;
            auto option = inside.spawn(node);
            option.with_children([&](ChildCommands& o) {
                inputs::spawn_frame(o, kit, OPTION_FRAME, LinearColor::white(), 3.0f);
                if (chosen) inputs::spawn_frame(o, kit, CURRENT_FRAME, lit, 3.0f);
                ui::Node label;
                label.flex_shrink = 0.0f;
                o.spawn(label,
                        ui_kit::line_text(options[i], chosen ? lit : muted_choice(),
                                          ui_kit::scaled_text_size(kit, 6.0f)),
                        ui::Pickable::ignore());
            });
            // The distance from the current value: with current 1 the options step by -1, 0 and 1,
            // and with current 0 the last one steps by 2.
            const auto step = static_cast<int8_t>(static_cast<int>(i) - static_cast<int>(current));
            option.insert(ui::Button{ui::ActivateOn::Press});
            // The captures are copies because a press comes after this call has returned and its
            // references have ended. The observer only queues the change, since press_row_arrow
            // needs the World that the command receives.
            option.observe([row, position, step](engine::Trigger<ui::Activate>&,
                                                 engine::SystemCtx& ctx) {
                menu::queue_menu_command(ctx.commands(), [row, position, step](engine::World& w) {
                    menu::press_row_arrow(w, row, position, step);
                });
            });
        }
    });
}

// Returns the new entity's commands so that the caller can attach more to it.
engine::EntityCommands spawn_chevron(ChildCommands& parent, const ui_kit::Kit& kit, bool focused) {
    ui::Node node;
    node.width = ui::Val::px(6.0f);
    node.height = ui::Val::px(6.0f);
    node.margin.left = ui::Val::px(2.0f);
    ui::ImageNode image = inputs::atlas_image(kit.assets, assets::ARROW[0]);
    image.color = focused ? LinearColor::white() : ui_kit::kit_gold();
    ui::UiTransform turn;
    turn.rotation = std::numbers::pi_v<float> / 2.0f;
    return parent.spawn(node, std::move(image), turn, ui::Pickable::ignore());
}

}  // namespace dunavrel_client::options_screen
