// The modal's keyboard and gamepad moves, and the plugin with the three systems.
#include <variant>

#include "client/src/online/remote_pad_ui/inputs.hpp"
#include "client/src/online/remote_pad_ui/remote_pad_ui.hpp"

namespace dunavrel_client::remote_pad_ui {

void apply_pad_modal_nav(dunavrel_engine::Commands& commands, remote_pad::RemotePads& pads,
                         std::span<const input::NavAction> actions) {
    using input::NavAction;
    if (actions.empty()) return;
    const std::vector<PadModalItem> list = pad_modal_focus_list(pads);
    const uint64_t n = list.empty() ? 1 : list.size();
    if (pads.modal_focus >= n) pads.modal_focus = n - 1;
    for (const NavAction action : actions) {
        switch (action) {
            case NavAction::Down:
            case NavAction::Right:
                pads.modal_focus = (pads.modal_focus + 1) % n;
                pads.changed = true;
                break;
            case NavAction::Up:
            case NavAction::Left:
                pads.modal_focus = (pads.modal_focus + n - 1) % n;
                pads.changed = true;
                break;
            case NavAction::Confirm:
                if (pads.modal_focus < list.size()) {
                    const PadModalItem item = list[pads.modal_focus];
                    commands.add([item](dunavrel_engine::World& world) {
                        activate_pad_modal_item(world, item.tag, item.payload);
                        world.flush();
                    });
                }
                break;
            case NavAction::Back:
                commands.add([](dunavrel_engine::World& world) {
                    activate_pad_modal_item(world, PadModalTag::Close, 0);
                    world.flush();
                });
                return;
        }
    }
}

namespace {

// Whether the modal stood open at this system's last run.
struct ModalSeen {
    bool open = false;
};

}  // namespace

void read_pad_ui_input(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const auto* seen = world.get_resource<remote_pad::RemotePads>();
    const bool open = seen != nullptr && seen->modal_open;
    // The frame the modal opens in belongs to what opened it: the Enter or confirm that chose the
    // menu's entry is still this frame's press, and must not press the modal's first entry too.
    bool& was_open = ctx.local<ModalSeen>().open;
    const bool opening = open && !was_open;
    was_open = open;
    if (!open || opening) return;
    const auto* controller = world.get_resource<remote_pad::LocalController>();
    if (controller != nullptr &&
        !std::holds_alternative<remote_pad::ControllerOff>(controller->status))
        return;
    const std::vector<input::NavAction> actions = inputs::menu_nav(world);
    if (actions.empty()) return;
    auto pads = world.get_resource_mut<remote_pad::RemotePads>();
    auto commands = ctx.commands();
    apply_pad_modal_nav(commands, *pads, actions);
}

void plugin(dunavrel_engine::App& app) {
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&read_pad_ui_input>());
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&show_pad_modal>());
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&show_local_pad>());
}

}  // namespace dunavrel_client::remote_pad_ui
