// The strip at the lobby's top left: the room code with the share and invite buttons, or in a
// ranked room the found match with its mode and the countdown to its start.
#include <cmath>
#include <string>

#include "client/src/screens/lobby_screen/inputs.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/screens/lobby_screen/parts.hpp"

namespace dunavrel_client::lobby_screen {
namespace {

namespace ui = dunavrel_engine::ui;
using K = menu::MenuRowKind;
using namespace parts;

// Centres its children on both axes. The gap lies between children, so it has no effect on a
// column with a single child.
ui::Node column(float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Column;
    n.align_items = ui::AlignItems::Center;
    n.justify_content = ui::JustifyContent::Center;
    n.row_gap = ui::Val::px(gap);
    return n;
}

// Fills the panel for a ranked room: the mode on the left and the countdown on the right. The
// seconds are worked out once per call from the view's time, so the number moves on only when the
// strip is built again.
void spawn_found_match(ChildCommands& panel, const LobbyInputs& in, const RoomView& room) {
    const Lang lang = in.screen->language;
    const auto mode = room.settings.mode;
    panel.spawn(column(1.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& info) {
        text(info, std::string(texts::online_text(lang, texts::OnlineText::MatchFound)),
             title_gold(), pair(in, 5.5f, 7.0f));
        ui::Node line;
        line.column_gap = ui::Val::px(3.0f);
        line.align_items = ui::AlignItems::Center;
        info.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
            picture(l, in, inputs::mode_icon(mode), 16.0f, 16.0f, white());
            heavy_text(l, std::string(menu::mode_name(lang, mode)), gold(), pair(in, 11.0f, 12.0f));
        });
    });
    // An empty node that takes all the free width and so pushes the countdown to the far end.
    ui::Node grow;
    grow.flex_grow = 1.0f;
    panel.spawn(grow, ui::Pickable::ignore());
    const menu::Net* net = in.screen->view.net;
    // Without network state the countdown still gets defined values, 255 for the mode and 0 for
    // the time, instead of a null read.
    const uint8_t found_mode = net != nullptr ? net->matched_mode : 255;
    const double found_at = net != nullptr ? net->matched_at : 0.0;
    const uint32_t secs = countdown_seconds(found_mode, found_at, in.screen->view.now);
    panel.spawn(column(0.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& count) {
        // Zero seconds is never shown as a number; the text that the match is starting takes its
        // place.
        if (secs > 0) {
            text(count, std::string(texts::lobby_text(lang, texts::LobbyText::StartsIn)), steel(),
                 pair(in, 5.5f, 7.0f));
            heavy_text(count, std::to_string(secs), sky(), 18.0f);
        } else {
            text(count, std::string(texts::online_text(lang, texts::OnlineText::Starting)), sky(),
                 pair(in, 8.0f, 9.5f));
        }
    });
}

// The index must belong to a row of the given kind, since the label comes from the index while the
// icon and the press handling come from the kind.
void spawn_strip_button(ChildCommands& buttons, const LobbyInputs& in, K kind, uint64_t index,
                        float height) {
    const bool focused = in.focused(index);
    ui::Node n = button_node();
    n.width = ui::Val::percent(100.0f);
    n.height = ui::Val::px(height);
    auto button = spawn_button(buttons, n, focused);
    const std::string label = row_texts(in, index).label;
    button.with_children([&](ChildCommands& b) {
        frame(b, in, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME, white(), 4.0f);
        icon(b, in, kind == K::ShareInvite ? inputs::ICON_SHARE : inputs::ICON_INVITE, 7.0f,
             focused ? white() : gold());
        text(b, label, focused ? white() : pale(),
             sized(in, in.screen->touch_layout ? 7.0f : 6.5f));
    });
    observe_row(button, menu::row_of(kind), index);
}

void spawn_room_code(ChildCommands& panel, const LobbyInputs& in, const RoomView& room, float hh) {
    const Lang lang = in.screen->language;
    panel.spawn(column(0.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& code) {
        text(code, std::string(texts::base_text(lang, texts::BaseText::RoomCode)), title_gold(),
             pair(in, 5.5f, 7.0f));
        heavy_text(code, spaced_code(room.code), gold(), in.screen->touch_layout ? 16.0f : 18.0f);
        text(code, std::string(texts::menu_text(lang, texts::MenuText::ShareWithFriends)), steel(),
             pair(in, 5.5f, 7.0f));
    });
    // Takes the width the code leaves free; the buttons are 100 percent wide and so fill this
    // column.
    ui::Node buttons = column(2.0f);
    buttons.flex_grow = 1.0f;
    panel.spawn(buttons, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        // The 12 pixels are the panel's padding (2 x 4), its border (2 x 1) and the gap of 2
        // between the buttons. A strip of 52 gives 20 per button, one of 38 gives 13.
        const float height = std::floor((hh - 12.0f) / 2.0f);
        // A button appears only if its row is on the page. When one is missing the other keeps its
        // half height and is centred.
        for (const K kind : {K::ShareInvite, K::InviteFriends})
            if (const auto index = in.row_index(kind))
                spawn_strip_button(b, in, kind, *index, height);
    });
}

}  // namespace

// Of the rectangle only the left, right and top edges count: the bottom is the top plus the
// strip's own height, so y0 = 10 on touch ends at 62 whatever y1 says.
void spawn_match_found_panel(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                             std::optional<Box> rect) {
    const float hh = in.screen->touch_layout ? 52.0f : 38.0f;
    const bool highlighted = in.focused_kind(K::ShareInvite) || in.focused_kind(K::InviteFriends);
    std::optional<ui_kit::PanelRect> panel_rect;
    if (rect) panel_rect = ui_kit::PanelRect{rect->x0, rect->y0, rect->x1, rect->y0 + hh};
    auto panel = ui_kit::spawn_frame_panel(parent, panel_rect, highlighted, false);
    // With no rectangle the panel takes part in the parent's layout instead. This node sets the
    // full width and fixed height, and it must not shrink, because the button heights are computed
    // from hh.
    if (!rect) {
        ui::Node n;
        n.width = ui::Val::percent(100.0f);
        n.height = ui::Val::px(hh);
        n.flex_shrink = 0.0f;
        n.padding = ui::UiRect::all(ui::Val::px(4.0f));
        n.border = ui::UiRect::all(ui::Val::px(1.0f));
        n.column_gap = ui::Val::px(6.0f);
        n.row_gap = ui::Val::px(6.0f);
        n.align_items = ui::AlignItems::Stretch;
        panel.insert(n);
    }
    panel.with_children([&](ChildCommands& p) {
        if (room.ranked)
            spawn_found_match(p, in, room);
        else
            spawn_room_code(p, in, room, hh);
    });
}

}  // namespace dunavrel_client::lobby_screen
