// The lobby screen: its panels placed by the layout, the footer with Leave, the squad search and
// Start or Ready, and the status line or the ranked banner; and the plugin that installs it.
#include <string>

#include "client/src/screens/lobby_screen/inputs.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/screens/lobby_screen/parts.hpp"

namespace dunavrel_client::lobby_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using dunavrel_core::Mode;
using K = menu::MenuRowKind;
using namespace parts;

// Builds the lobby page from the inputs of one build and hooks that builder into the menu. The
// layout is worked out first; without a room just the status line follows. With a room, the three
// panels take the layout's boxes on a wide screen or share a centred column on a narrow one, then
// come the footer and the status line or ranked banner. Footer buttons change nothing themselves:
// they look up a menu row by its kind and pass presses to it by index.
const editor::icons::Icons& icons_of(const LobbyInputs& in) {
    return inputs::icons_or_empty(in.screen->icons);
}

void spawn_leave_button(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                        uint64_t index, const Box& rect) {
    const bool focused = in.focused(index);
    const ui::Node n = placed_button(rect);
    auto button = spawn_button(parent, n, focused);
    // Focus wins over the ranked tint, so a focused Leave button is white in both kinds of room.
    const LinearColor c = focused       ? white()
                          : room.ranked ? LinearColor::srgb(1.0f, 0.7f, 0.55f)
                                        : pale();
    const std::string label = row_texts(in, index).label;
    button.with_children([&](ChildCommands& inside) {
        frame(inside, in, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME, white(), 4.0f);
        picture(inside, in, inputs::BACK_ARROW, 8.0f, 8.0f, c);
        text(inside, label, c, sized(in, in.screen->touch_layout ? 7.5f : 7.0f));
    });
    // The row is made afresh from its kind; the index is what ties it to its place on the page.
    observe_row(button, menu::row_of(K::LeaveRoom), index);
}

void spawn_footer(ChildCommands& root, const LobbyInputs& in, const RoomView& room,
                  const LobbyLayout& layout) {
    const auto leave = in.row_index(K::LeaveRoom);
    const auto search = in.row_index(K::RoomSearch);
    // Start wins when both rows are on the page, so the footer has at most one action button.
    const bool host_action = in.row_index(K::StartRoomMatch).has_value();
    const K action_kind = host_action ? K::StartRoomMatch : K::Ready;
    const bool has_action = host_action || in.row_index(K::Ready).has_value();
    const std::string leave_label = leave ? row_texts(in, *leave).label : std::string{};
    const FooterPlan plan = footer_plan(layout, room, leave.has_value(), search.has_value(),
                                        has_action, leave_label, in.large());
    // Reading *leave relies on footer_plan giving a leave box only when has_leave was true; a box
    // without its row would read an empty optional.
    if (plan.leave) spawn_leave_button(root, in, room, *leave, *plan.leave);
    if (plan.search) spawn_squad_search_button(root, in, room, *plan.search);
    if (plan.action) spawn_lobby_ready_footer(root, in, room, action_kind, *plan.action);
}

// Picks the help line for the focused row. A case either returns its own text or breaks to the
// row's general hint at the end. The result is none when the focus is past the last row, as on an
// empty page, or when the hint is empty. The known maps are dereferenced before the switch, so
// they must be set whatever kind of row has the focus.
std::optional<std::string> status_help(const LobbyInputs& in, const RoomView& room) {
    const auto& s = *in.screen;
    if (s.focus >= s.rows.size()) return std::nullopt;
    const menu::MenuRow& row = s.rows[s.focus];
    const Lang lang = s.language;
    const auto& known = *s.known_maps;
    const auto& settings = room.settings;
    switch (row.kind) {
        case K::RoomMode:
            if (inputs::challenge_map(settings.map, known))
                return std::string(texts::maps_text(lang, texts::MapsText::ChallengeRoomNote));
            else {
                std::string d(texts::mode_description(lang, settings.mode));
                // The help is a single line, so line breaks in the description become spaces:
                // "a\nb" turns into "a b". The edit is made on a copy, not on the text table.
                for (char& c : d)
                    if (c == '\n') c = ' ';
                return d;
            }
        case K::RoomMap: {
            // Tested before the settings, because the pick can point to the community maps while
            // settings.map still holds another choice.
            if (in.pick == RoomPick::Community)
                return std::string(texts::lobby_text(lang, texts::LobbyText::OpensCommunityMaps));
            if (settings.mode == Mode::BattleRoyale &&
                settings.map.tag != dunavrel_core::MapChoiceTag::Custom)
                return std::string(texts::setup_text(lang, texts::SetupText::NewMapEveryMatch));
            dunavrel_core::MapChoice m = settings.map;
            // A registered map keeps its choice. Any other goes through the playability check,
            // which may hand back a different choice, so the switch below reads m and not
            // settings.map.
            if (inputs::registered_map(m, known) == nullptr)
                m = inputs::keep_map_choice_if_playable(settings.map, settings.mode, nullptr);
            switch (m.tag) {
                case dunavrel_core::MapChoiceTag::Custom:
                    return std::string(texts::setup_text(lang, texts::SetupText::PlayerMapLine));
                case dunavrel_core::MapChoiceTag::Random:
                    return std::string(texts::setup_text(lang, texts::SetupText::RandomLine));
                case dunavrel_core::MapChoiceTag::Fixed:
                    // Leaves the inner switch only, and goes on to the arena line, the one place
                    // where m.builtin is used.
                    break;
            }
            return std::string(texts::arena_line(lang, m.builtin));
        }
        case K::StartRoomMatch:
            // A room that can start falls through to the ordinary hint; otherwise the reason for
            // the wait takes its place.
            if (inputs::room_can_start(room)) break;
            return lobby_waiting_text(lang, room);
        default:
            break;
    }
    const std::string_view hint = menu::menu_row_hint(row, lang);
    if (hint.empty()) return std::nullopt;
    return std::string(hint);
}

void spawn_status(ChildCommands& root, const LobbyInputs& in, const RoomView* room,
                  const LobbyLayout& layout) {
    const auto& s = *in.screen;
    ui_kit::StatusLine line;
    if (s.link_status) line.link = ui_kit::LinkStatus{s.link_status->first, s.link_status->second};
    // Without a room there is no row help, but the link status is still shown.
    if (room != nullptr) line.help = status_help(in, *room);
    line.x = layout.cx;
    line.width = layout.cw;
    line.viewport_height = layout.height;
    ui_kit::spawn_screen_status_line(root, kit_of(in), icons_of(in), line);
}

void spawn_ranked_banner(ChildCommands& root, const LobbyInputs& in, const LobbyLayout& layout) {
    const float bottom = layout.touch_layout ? 4.0f : 21.0f;
    // On a viewport 270 high the third value is 270 - 21 - 11 = 238, or 270 - 4 - 11 = 255 with
    // touch.
    const ui_kit::MessageRect rect{layout.cx, layout.cw, layout.height - bottom - 11.0f,
                                   layout.height};
    ui_kit::spawn_status_banner(root, kit_of(in), icons_of(in), rect,
                                std::string(texts::online_text(
                                    in.screen->language, texts::OnlineText::LeavingRankedWarning)),
                                LinearColor::srgb(1.0f, 0.62f, 0.22f));
}

}  // namespace

void build_lobby_screen(ChildCommands& root, const LobbyInputs& in) {
    const auto& s = *in.screen;
    const LobbyLayout layout = lobby_layout(static_cast<float>(s.viewport.width),
                                            static_cast<float>(s.viewport.height), s.touch_layout);
    // A missing net state and a net state without a room both give null. The pointer refers to the
    // room inside the net state, not to a copy, and is used during this build only.
    const RoomView* room =
        s.view.net != nullptr && net::room(*s.view.net) ? &*net::room(*s.view.net) : nullptr;
    if (room == nullptr) {
        spawn_status(root, in, nullptr, layout);
        return;
    }
    if (!layout.narrow) {
        spawn_match_found_panel(root, in, *room, layout.strip);
        spawn_room_panel(root, in, *room, layout, layout.left_body);
        spawn_lobby_header(root, in, *room, layout.right_column, layout.cw, layout.rh);
    } else {
        ui::Node column;
        column.position_type = ui::PositionType::Absolute;
        column.left = ui::Val::px(layout.cx);
        column.top = ui::Val::px(31.0f);
        column.width = ui::Val::px(layout.cw);
        // The column starts at 31 and ends 4 above the footer: with footer.y0 at 240 the height is
        // 240 - 4 - 31 = 205, so it ends at 236.
        column.height = ui::Val::px(layout.footer.y0 - 4.0f - 31.0f);
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(4.0f);
        column.justify_content = ui::JustifyContent::Center;
        root.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
            // No box means the panel stands in the column's flow, so the order of these three
            // calls is the order from top to bottom.
            spawn_match_found_panel(inside, in, *room, std::nullopt);
            spawn_room_panel(inside, in, *room, layout, std::nullopt);
            spawn_lobby_header(inside, in, *room, std::nullopt, layout.cw, layout.rh);
        });
    }
    spawn_footer(root, in, *room, layout);
    // The banner replaces the status line, so a ranked room shows neither the link status nor the
    // row help here.
    if (room->ranked)
        spawn_ranked_banner(root, in, layout);
    else
        spawn_status(root, in, room, layout);
}

// Draws nothing when the action's row is not on the page. Any action other than StartRoomMatch
// takes the Ready branch.
void spawn_lobby_ready_footer(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                              menu::MenuRowKind action, const Box& rect) {
    const auto index = in.row_index(action);
    if (!index) return;
    const bool focused = in.focused(*index);
    const Lang lang = in.screen->language;
    const ui::Node n = placed_button(rect);
    auto button = spawn_button(parent, n, focused);
    const float second = in.large() ? 7.0f : 5.5f;
    button.with_children([&](ChildCommands& inside) {
        if (action == menu::MenuRowKind::StartRoomMatch) {
            const bool can = inputs::room_can_start(room);
            // The off frame wins over focus; a focused Start that cannot begin still differs by
            // its scale.
            const uint64_t sprite = !can      ? inputs::OFF_FRAME
                                    : focused ? inputs::CALL_FRAME_FOCUS
                                              : inputs::CALL_FRAME;
            const LinearColor c = can ? white() : grey();
            frame(inside, in, sprite, white(), 4.0f);
            icon(inside, in, inputs::ICON_START, 9.0f, c);
            ui::Node col;
            col.flex_direction = ui::FlexDirection::Column;
            col.align_items = ui::AlignItems::Center;
            inside.spawn(col, ui::Pickable::ignore()).with_children([&](ChildCommands& lines) {
                // The title shrinks from 10 to 8 when the reason for the wait needs a second line
                // below it.
                text(lines, std::string(texts::setup_text(lang, texts::SetupText::Start)), c,
                     sized(in, can ? 10.0f : 8.0f));
                if (!can) text(lines, lobby_waiting_text(lang, room), steel(), second);
            });
            return;
        }
        // The bounds check comes first: if `you` is not an index into members, the player counts
        // as not ready.
        const bool ready = room.you < room.members.size() && room.members[room.you].ready;
        // The call frame marks a press still wanted from the player; once ready, the button drops
        // to the plain row frame.
        const uint64_t sprite = ready ? (focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME)
                                      : (focused ? inputs::CALL_FRAME_FOCUS : inputs::CALL_FRAME);
        frame(inside, in, sprite, white(), 4.0f);
        icon(inside, in, inputs::ICON_READY, 9.0f, !ready || focused ? white() : green());
        if (!ready) {
            text(inside, std::string(texts::lobby_text(lang, texts::LobbyText::ImReady)), white(),
                 pair(in, 10.0f, 11.5f));
            return;
        }
        ui::Node col;
        col.flex_direction = ui::FlexDirection::Column;
        col.align_items = ui::AlignItems::Center;
        inside.spawn(col, ui::Pickable::ignore()).with_children([&](ChildCommands& lines) {
            text(lines, std::string(texts::base_text(lang, texts::BaseText::Ready)),
                 focused ? white() : green(), pair(in, 8.5f, 10.0f));
            if (focused)
                text(lines, std::string(texts::lobby_text(lang, texts::LobbyText::NotReadyHint)),
                     warm_help(), second);
            else
                text(lines, std::string(texts::lobby_text(lang, texts::LobbyText::WaitingForHost)),
                     steel(), second);
        });
    });
    // Attached whether or not the room can start, so a grey Start still passes its press to the
    // menu row.
    observe_row(button, menu::row_of(action), *index);
}

void plugin(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    // The defaults go in only when no builders exist yet; inserting them regardless would replace
    // builders already set by others.
    if (!world.contains_resource<menu_screen::ScreenBuilders>())
        world.insert_resource(menu_screen::default_screen_builders());
    // The builder stored below outlives this call and keeps this pointer, so the world must stay
    // at the same address for as long as the builder can run.
    dunavrel_engine::World* w = &world;
    world.resource_mut<menu_screen::ScreenBuilders>()->room_lobby =
        [w](ChildCommands& root, const menu_screen::ScreenInputs& in) {
            // OnlineUi is looked up at each build, so an online menu that starts after this plugin
            // is still found.
            build_lobby_screen(root, lobby_inputs(in, w->get_resource<online_ui::OnlineUi>()));
        };
}

}  // namespace dunavrel_client::lobby_screen
