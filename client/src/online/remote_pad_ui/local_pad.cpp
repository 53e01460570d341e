// The screen of this device used as another game's pad: the code boxes while the host's code is
// typed, the attempt, and once joined the player badge, the host's state and the round trip.
#include <string>
#include <utility>
#include <variant>

#include "client/src/online/remote_pad_ui/inputs.hpp"
#include "client/src/online/remote_pad_ui/parts.hpp"
#include "client/src/online/remote_pad_ui/remote_pad_ui.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/ecs/check.hpp"

namespace dunavrel_client::remote_pad_ui {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::World;
using texts::PadText;

// Draws the joining device's pad screen from the status held in LocalController. show_local_pad
// compares the language, touch setting and changed flag with the last build, and on a difference
// despawns the old root and builds a new tree, so no node is patched in place. spawn_content picks
// the body by the status alternative, and pad_status_line words the joined state. The buttons all
// queue leave_host, which ends the role and leaves the removal of the screen to a later run.
LinearColor error_red() {
    return LinearColor::srgb(1.0f, 0.45f, 0.45f);
}

// Leaves the host: the pad role ends and the screen goes with the next rebuild.
void leave_host(World& world) {
    auto controller = world.get_resource_mut<remote_pad::LocalController>();
    // The button that queues this is built only after show_local_pad has found the controller, so
    // a missing one means a broken setup, not a state to handle.
    DUNAVREL_ENGINE_CHECK(static_cast<bool>(controller),
                          "the pad host inserts the local controller");
    remote_pad::leave_pad_host(*controller);
    world.flush();
}

// What the spawn helpers share during one build. The kit is borrowed from show_local_pad's local,
// so a Screen must not outlive that call.
struct Screen {
    const ui_kit::Kit& kit;
    uint8_t lang;
    std::string t(PadText key) const { return std::string(inputs::text(lang, key)); }
    // Every label leads to the same command: Back, Cancel and Disconnect all leave the host. The
    // text is looked up here and stored in the node, so a change of language needs a rebuild to
    // show.
    void button(ChildCommands& c, PadText label, float width) const {
        parts::spawn_button(
            c, kit,
            {ui::Val::px(width), 22.0f, inputs::FOCUS_FRAME, t(label), 6.2f, LinearColor::white()},
            &leave_host);
    }
};

// "J6 · KQ7M": the player number and the code joined.
std::string badge_text(uint64_t slot, const std::string& code) {
    std::string text(1, 'J');
    // Slots count from zero and the badge from one, so slot 5 shows as J6.
    text += std::to_string(slot + 1);
    text += " · ";
    text += code;
    return text;
}

void spawn_code_boxes(ChildCommands& panel, const Screen& s, const std::string& code) {
    ui::Node row;
    row.flex_direction = ui::FlexDirection::Row;
    row.column_gap = ui::Val::px(6.0f);
    panel.spawn(row).with_children([&](ChildCommands& r) {
        // The code is split into characters, not bytes, so a character of several bytes fills one
        // box. The pieces are views, so the code must stay alive until the labels have copied
        // them.
        const std::vector<std::string_view> chars = dunavrel_core::utf8_pieces(code);
        const size_t typed = chars.size();
        // There are four boxes whatever the code's length; pieces past the fourth are not drawn.
        for (size_t i = 0; i < 4; ++i) {
            ui::Node box;
            box.width = ui::Val::px(30.0f);
            box.height = ui::Val::px(36.0f);
            box.border = ui::UiRect::all(ui::Val::px(2.0f));
            box.align_items = ui::AlignItems::Center;
            box.justify_content = ui::JustifyContent::Center;
            // Gold marks the box the next character goes into. With "KQ" typed that is the third
            // box, index 2; with four typed no index matches and no box is marked.
            const LinearColor border = i == typed ? parts::gold() : parts::rgba8(62, 74, 108);
            r.spawn(box, ui::BorderColor::all(border),
                    ui::BackgroundColor{parts::rgba8(14, 18, 30)})
                .with_children([&](ChildCommands& b) {
                    parts::spawn_label(b, s.kit, std::string(i < chars.size() ? chars[i] : " "),
                                       15.0f, parts::gold(), true);
                });
        }
    });
}

// The status holds one alternative, so one branch runs at most. ControllerOff has no branch
// because show_local_pad returns before calling this.
void spawn_content(ChildCommands& panel, const Screen& s, const remote_pad::ControllerStatus& st) {
    if (const auto* enter = std::get_if<remote_pad::ControllerEnterCode>(&st)) {
        parts::spawn_label(panel, s.kit, s.t(PadText::EnterCodePrompt), 7.0f, parts::pale());
        spawn_code_boxes(panel, s, enter->code);
        if (enter->message)
            parts::spawn_label(panel, s.kit, s.t(PadText::ErrorWord) + ": " + *enter->message, 6.5f,
                               error_red());
        s.button(panel, PadText::Back, 110.0f);
    } else if (const auto* connecting = std::get_if<remote_pad::ControllerConnecting>(&st)) {
        parts::spawn_label(panel, s.kit, s.t(PadText::ConnectingTo) + " " + connecting->code + "…",
                           8.0f, parts::pale());
        s.button(panel, PadText::Cancel, 110.0f);
    } else if (const auto* joined = std::get_if<remote_pad::ControllerJoined>(&st)) {
        const LinearColor colour = pad_slot_colour(joined->slot);
        ui::Node badge;
        badge.flex_direction = ui::FlexDirection::Row;
        badge.padding = {ui::Val::px(12.0f), ui::Val::px(12.0f), ui::Val::px(4.0f),
                         ui::Val::px(4.0f)};
        badge.border = ui::UiRect::all(ui::Val::px(2.0f));
        panel
            .spawn(badge, ui::BorderColor::all(colour),
                   ui::BackgroundColor{ui_kit::with_alpha(colour, 0.25f)})
            .with_children([&](ChildCommands& b) {
                parts::spawn_label(b, s.kit, badge_text(joined->slot, joined->code), 11.0f,
                                   LinearColor::white(), true);
            });
        parts::spawn_label(panel, s.kit, pad_status_line(s.lang, *joined), 7.0f, parts::pale());
        // The width makes the hint wrap: 292 is the panel's 320 less its padding of 14 on each
        // side.
        parts::spawn_label(panel, s.kit, s.t(PadText::ControlHint), 5.8f, parts::muted(), false,
                           true, 292.0f);
        s.button(panel, PadText::Disconnect, 130.0f);
    }
}

}  // namespace

// The tests run from the most to the least pressing state: a lost host hides everything else, and
// an inactive pad hides which screen the host is on. A ui value other than "match" or "pause"
// keeps the menu word.
std::string pad_status_line(uint8_t lang, const remote_pad::ControllerJoined& joined) {
    PadText word = PadText::MenuWord;
    if (!joined.online)
        word = PadText::HostReconnecting;
    else if (!joined.active)
        word = PadText::WaitingLocalMatch;
    else if (joined.ui == "match")
        word = PadText::MatchActive;
    else if (joined.ui == "pause")
        word = PadText::Paused;
    // Dashes stand for a round trip not measured yet; a measured zero still prints as "0 ms".
    const std::string rtt = joined.rtt ? std::to_string(*joined.rtt) + " ms" : "-- ms";
    return std::string(inputs::text(lang, word)) + " · " + rtt;
}

void show_local_pad(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const auto* seen = world.get_resource<remote_pad::LocalController>();
    if (seen == nullptr) return;
    const uint8_t lang = inputs::language(world);
    const ui_kit::Kit kit = ui_kit::kit_of(world);
    LocalPadBuild& last = ctx.local<LocalPadBuild>();
    // A remembered language of 255 counts as nothing built yet and forces the first build.
    if (last.language != 255 && last.language == lang && last.touch == kit.touch && !seen->changed)
        return;
    // Recorded before the return for the off status, so a closed screen also counts as built and
    // does not come due again on every run.
    last = {lang, kit.touch};
    auto controller = world.get_resource_mut<remote_pad::LocalController>();
    controller->changed = false;
    auto commands = ctx.commands();
    // The old root is despawned before the status is looked at. This is what takes the screen away
    // after leave_host, when nothing new is spawned.
    world.query<const LocalPadRoot>().each(
        [&](dunavrel_engine::Entity e, const LocalPadRoot&) { commands.entity(e).despawn(); });
    const remote_pad::ControllerStatus& status = controller.get().status;
    if (std::holds_alternative<remote_pad::ControllerOff>(status)) return;

    const Screen s{kit, lang};
    const ui::Node root = parts::full_screen_root();
    ui::Node panel;
    panel.width = ui::Val::px(320.0f);
    panel.padding = ui::UiRect::all(ui::Val::px(14.0f));
    panel.flex_direction = ui::FlexDirection::Column;
    panel.row_gap = ui::Val::px(10.0f);
    panel.align_items = ui::AlignItems::Center;
    // The z index of 62 lies above the pairing modal's 60, so this screen covers the modal if both
    // are up.
    commands
        .spawn(root, LocalPadRoot{}, ui::BackgroundColor{parts::rgba8(10, 14, 24, 240)},
               ui::GlobalZIndex{62})
        .with_children([&](ChildCommands& r) {
            r.spawn(panel).with_children([&](ChildCommands& p) {
                parts::spawn_backdrop(p, kit, inputs::CARD_FRAME, 8.0f);
                parts::spawn_label(p, kit, s.t(PadText::PadTitle), 12.0f, parts::gold(), true,
                                   false);
                spawn_content(p, s, status);
            });
        });
}

}  // namespace dunavrel_client::remote_pad_ui
