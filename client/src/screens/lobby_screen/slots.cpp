// The room panel: the head count, a card per place (or the battle royale's chips and bots card),
// and the player's own rows; the lobby's option row and the squad search button.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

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

// Turns the room's state into UI nodes in one pass, with no state kept between calls.
// spawn_room_panel flattens the room into places, works out the shared sizes and the rank flag
// once, and hands them to the card or chip builders, so that neighbouring places line up. Below
// the places it adds the player's own rows, which look up their row index in the inputs and
// register their observers with it. Whatever those handlers need is handed over at build time, as
// they run later, on a hover or press.
LinearColor navy() {
    return LinearColor::srgb(0.0470588f, 0.0627451f, 0.109804f);
}
LinearColor dim_tint() {
    return LinearColor::srgb(0.55f, 0.55f, 0.62f);
}
// A dropped player still counts as a member here, so the card keeps the clan emblem; bots and open
// places have none to show.
bool member_place(const RoomSlotView& v) {
    return v.status != SlotStatus::Bot && v.status != SlotStatus::Open;
}
// Open places are left out because spawn_place_card draws them in a branch of its own, with fixed
// faint colours.
bool dimmed(const RoomSlotView& v) {
    return v.status == SlotStatus::Dropped || v.status == SlotStatus::Bot;
}

ui::Node card_column(float width) {
    ui::Node n;
    n.width = ui::Val::px(width);
    n.padding = ui::UiRect::all(ui::Val::px(3.0f));
    n.row_gap = ui::Val::px(2.0f);
    n.flex_direction = ui::FlexDirection::Column;
    n.align_items = ui::AlignItems::Center;
    n.flex_shrink = 0.0f;
    return n;
}

ui::Node line_row(float height) {
    ui::Node n;
    n.height = ui::Val::px(height);
    n.column_gap = ui::Val::px(2.0f);
    n.align_items = ui::AlignItems::Center;
    return n;
}

// A portrait wins over the avatar number. The fallback is an ordinary argument, so avatar_sprite
// runs even when a portrait is set and has to cope with the avatar of any place passed in.
uint64_t avatar_of(const RoomSlotView& v) {
    return v.portrait.value_or(ui_kit::avatar_sprite(v.avatar));
}

// Clipping keeps a picture larger than the box inside its border. Children sit at the end of the
// cross axis; a caller that wants them centred changes align_items on the returned node, as
// spawn_bots_card does.
ui::Node portrait_box(float width, float height) {
    ui::Node n = ui_kit::fixed_node(width, height);
    n.border = ui::UiRect::all(ui::Val::px(1.0f));
    n.overflow = ui::Overflow::clip();
    n.align_items = ui::AlignItems::End;
    n.justify_content = ui::JustifyContent::Center;
    return n;
}

// The place's colour only tints the navy, at a weight of 0.12. Alpha is set after the mix, so the
// backgrounds are equally see-through whatever alpha the colour carries.
ui::BackgroundColor place_background(const LinearColor& c) {
    LinearColor b = ui_kit::mix_srgb(navy(), c, 0.12f);
    b.a = 0.843137f;
    return ui::BackgroundColor{b};
}

// The 12 px line is spawned before the rank is looked at, and a missing rank returns from the
// inner closure only. An unranked place thus gets an empty line of the same height, and the status
// lines of the cards beside it stay level.
void spawn_rank_line(ChildCommands& card, const LobbyInputs& in, const RoomSlotView& v) {
    card.spawn(line_row(12.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& line) {
        if (!v.rank) return;
        const RankLine r = rank_line(in.screen->language, *v.rank);
        picture(line, in, inputs::LEAGUES + r.league, 12.0f, 12.0f,
                LinearColor::srgb(1.0f, 1.0f, 1.0f, dimmed(v) ? 0.45f : 1.0f));
        text(line, r.text, dimmed(v) ? steel() : LinearColor::srgb(0.85f, 0.82f, 0.92f),
             pair(in, 5.5f, 7.0f));
    });
}

// Stacks frame, portrait box, name line, optional rank line and status line in one column.
// any_rank must be the same for the whole row of cards, and card_h is the height of the portrait
// box alone, not of the card.
void spawn_place_card(ChildCommands& row, const LobbyInputs& in, const RoomSlotView& v,
                      float card_w, float card_h, bool any_rank) {
    const Lang lang = in.screen->language;
    row.spawn(card_column(card_w), ui::Pickable::ignore()).with_children([&](ChildCommands& card) {
        // A frame of the member's own replaces the common one and takes a 6 px edge instead of 8;
        // it stays white, so the grey for open places applies to the common frame alone.
        if (v.frame)
            frame(card, in, *v.frame, white(), 6.0f);
        else
            frame(card, in, inputs::CARD_FRAME, v.status == SlotStatus::Open ? grey() : white(),
                  8.0f);
        // The 6 px are the column's 3 px padding on both sides: a card 50 px wide gets a box of
        // 44.
        const ui::Node box = portrait_box(card_w - 6.0f, card_h);
        if (v.status == SlotStatus::Open) {
            card.spawn(box, ui::BackgroundColor{LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.3f)},
                       ui::BorderColor::all(LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.08f)),
                       ui::Pickable::ignore())
                .with_children([&](ChildCommands& inside) {
                    // Absolute with all four insets at zero, this layer fills the box and centres
                    // the plus sign itself, since the box aligns its children to the end.
                    ui::Node over;
                    over.position_type = ui::PositionType::Absolute;
                    over.left = over.right = over.top = over.bottom = ui::Val::px(0.0f);
                    over.align_items = ui::AlignItems::Center;
                    over.justify_content = ui::JustifyContent::Center;
                    inside.spawn(over, ui::Pickable::ignore()).with_children([&](ChildCommands& o) {
                        text(o, "+", grey(0.5f), 14.0f);
                    });
                });
        } else {
            // A bot's place ignores the colour in its view and uses grey for both the background
            // tint and the border.
            const LinearColor c = v.status == SlotStatus::Bot ? grey() : v.colour;
            card.spawn(box, place_background(c),
                       ui::BorderColor::all(v.is_you ? gold(0.95f) : with_alpha(c, 0.5f)),
                       ui::Pickable::ignore())
                .with_children([&](ChildCommands& inside) {
                    ui_kit::spawn_avatar_picture(inside, kit_of(in), avatar_of(v),
                                                 dimmed(v) ? dim_tint() : white(), card_h);
                    if (v.is_you)
                        ui_kit::spawn_tag_text(
                            inside, kit_of(in),
                            std::string(texts::setup_text(lang, texts::SetupText::You)), gold(),
                            false);
                    // Teams count from zero in the data and from one on screen, so team 0 is shown
                    // with the number 1. The tag's colour is lightened towards white by 0.3.
                    if (v.team)
                        ui_kit::spawn_tag_text(
                            inside, kit_of(in),
                            fmt::format("{} {}",
                                        std::string(texts::menu_text(lang, texts::MenuText::Team)),
                                        static_cast<uint32_t>(*v.team) + 1),
                            ui_kit::mix_srgb(inputs::team_colour(*v.team), white(), 0.3f), true);
                });
        }
        // Spawned for open places too, where it stays empty: the 9 px keep the lines below at the
        // same height as on occupied cards.
        card.spawn(line_row(9.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& line) {
            if (member_place(v) && v.clan)
                ui_kit::spawn_clan_emblem(line, kit_of(in), v.clan->icon, v.clan->color, 8.0f);
            const float size = pair(in, 6.5f, 8.0f);
            const LinearColor c = dimmed(v) ? steel() : v.is_you ? white() : pale();
            if (v.status == SlotStatus::Bot)
                text(line, "CPU", c, size);
            else if (v.status != SlotStatus::Open)
                text(line, ui_kit::ellipsize(v.name, name_chars(card_w - 6.0f, size), false), c,
                     size);
        });
        if (any_rank) spawn_rank_line(card, in, v);
        // Leaves the card's closure early: a bot has no status line, while an open place goes on
        // and gets one.
        if (v.status == SlotStatus::Bot) return;
        const SlotLabel label = slot_status_label(lang, v.status);
        card.spawn(line_row(8.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& line) {
            if (label.icon) icon(line, in, *label.icon, 6.0f, label.colour);
            text(line, label.text, label.colour, pair(in, 5.5f, 7.0f));
        });
    });
}

// Stands in for the places no member has taken, as one card in the same column shape as
// spawn_place_card so that it lines up with the members' cards.
void spawn_bots_card(ChildCommands& row, const LobbyInputs& in, const RoomView& room, float card_w,
                     float card_h, bool any_rank) {
    // The member count is cast to a signed type before the subtraction, as an unsigned result
    // would wrap when members outnumber slots. 20 slots and 3 members give 17; 2 slots and 3
    // members give -1, which is raised to 0.
    const int32_t free =
        std::max<int32_t>(room.settings.rules.slots - static_cast<int32_t>(room.members.size()), 0);
    row.spawn(card_column(card_w), ui::Pickable::ignore()).with_children([&](ChildCommands& card) {
        frame(card, in, inputs::CARD_FRAME, grey(), 8.0f);
        ui::Node box = portrait_box(card_w - 6.0f, card_h);
        box.align_items = ui::AlignItems::Center;
        box.column_gap = ui::Val::px(1.0f);
        card.spawn(box, place_background(grey()), ui::BorderColor::all(grey(0.5f)),
                   ui::Pickable::ignore())
            .with_children([&](ChildCommands& inside) {
                // Three fixed faces, whatever the number of free places; the count is told by the
                // text below.
                for (const uint64_t face : {4, 9, 14})
                    picture(inside, in, inputs::COLOUR_FACES + face, 14.0f, 14.0f,
                            LinearColor::srgb(0.5f, 0.5f, 0.58f));
            });
        card.spawn(line_row(9.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& line) {
            text(line, fmt::format("+ {} bots", free), steel(), pair(in, 6.5f, 8.0f));
        });
        // An empty line as high as the one from spawn_rank_line, needed once any member has a
        // rank.
        if (any_rank) card.spawn(line_row(12.0f), ui::Pickable::ignore());
    });
}

// The small form of a place, 16 px high, for a battle royale with five or more places. It leaves
// out rank, clan and team, and tells the status by its icon without the text.
void spawn_place_chip(ChildCommands& grid, const LobbyInputs& in, const RoomSlotView& v,
                      float cell_w) {
    ui::Node n = ui_kit::fixed_node(cell_w, 16.0f);
    n.padding = {ui::Val::px(2), ui::Val::px(3), ui::Val::px(1), ui::Val::px(2)};
    n.column_gap = ui::Val::px(3.0f);
    n.align_items = ui::AlignItems::Center;
    grid.spawn(n, ui::Pickable::ignore()).with_children([&](ChildCommands& chip) {
        frame(chip, in, inputs::FIELD_FRAME, v.is_you ? gold() : white(), 3.0f);
        ui::Node box;
        box.padding = ui::UiRect::all(ui::Val::px(1.0f));
        chip.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
            frame(b, in, inputs::AVATAR_FRAME, v.colour, 3.0f);
            picture(b, in, avatar_of(v), 10.0f, 10.0f,
                    v.status == SlotStatus::Dropped ? dim_tint() : white());
        });
        const float size = pair(in, 6.0f, 7.5f);
        // 30 px of the cell are held back for what stands beside the name: a cell of 90 px leaves
        // 60 for the text.
        text(chip, ui_kit::ellipsize(v.name, name_chars(cell_w - 30.0f, size), false),
             v.is_you ? white() : pale(), size);
        // An empty node that takes up the spare width and so pushes the status icon to the right
        // edge.
        ui::Node grow;
        grow.flex_grow = 1.0f;
        chip.spawn(grow, ui::Pickable::ignore());
        const SlotLabel label = slot_status_label(in.screen->language, v.status);
        if (label.icon) icon(chip, in, *label.icon, 6.0f, label.colour);
    });
}

// Draws the label on the left and the name in a field over half the width. The index must be a
// valid row of the screen; spawn_room_panel passes one it has just looked up.
void spawn_name_row(ChildCommands& panel, const LobbyInputs& in, uint64_t index, float inner,
                    float rh) {
    const bool focused = in.focused(index);
    const menu::RowTexts t = row_texts(in, index);
    ui::Node n = button_node();
    n.justify_content = ui::JustifyContent::Start;
    n.width = ui::Val::px(inner);
    n.height = ui::Val::px(rh);
    n.flex_shrink = 0.0f;
    auto button = spawn_button(panel, n, focused);
    const float size = in.screen->touch_layout ? 7.5f : 7.0f;
    button.with_children([&](ChildCommands& row) {
        frame(row, in, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME, white(), 4.0f);
        text(row, t.label, focused ? white() : pale(), sized(in, size));
        ui::Node grow;
        grow.flex_grow = 1.0f;
        row.spawn(grow, ui::Pickable::ignore());
        std::string value = t.value.value_or(std::string{});
        // The field draws its own dash as the placeholder, so dashes are taken out of the value
        // and a value of just "—" becomes empty. The dash is several bytes long in UTF-8, hence
        // the erase by the literal's size; removing one byte would leave a broken character. Each
        // pass shortens the string, so the loop ends.
        for (std::size_t at = value.find("—"); at != std::string::npos; at = value.find("—"))
            value.erase(at, std::string_view("—").size());
        ui_kit::ListRowSpec spec;
        spec.width = std::floor(inner * 0.5f);
        spec.height = rh - 4.0f;
        spec.text = std::move(value);
        spec.placeholder = "—";
        spec.font_size = size;
        spec.editing = inputs::text_field_open(*in.screen);
        ui_kit::spawn_list_row(row, kit_of(in), spec);
    });
    observe_row(button, menu::row_of(K::NameField), index);
}

}  // namespace

// With a rect the panel stands at that box; without one it takes the layout's column width and
// gets a node of its own at the end. The choice between cards and chips depends on the mode and
// the number of places.
void spawn_room_panel(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                      const LobbyLayout& layout, std::optional<Box> rect) {
    std::vector<K> panel_rows;
    // Keeps the rows the screen holds at the moment, in the order they are drawn. The later
    // dereference of row_index relies on this filter.
    for (const K k : {K::RoomTeamChoice, K::NameField})
        if (in.row_index(k)) panel_rows.push_back(k);
    bool focus_in_panel = false;
    for (const K k : panel_rows) focus_in_panel = focus_in_panel || in.focused_kind(k);
    const float width = rect ? rect->width() : layout.cw;
    const float inner = width - 10.0f;
    const std::vector<RoomSlotView> places = room_places(room);
    const bool br = room.settings.mode == Mode::BattleRoyale;
    // One ranked member is enough to give every card a rank line, and the card height below is
    // worked out with the same flag.
    const bool any_rank = std::any_of(room.members.begin(), room.members.end(),
                                      [](const MemberView& m) { return m.rank.has_value(); });
    // Other modes use cards for any number of places; a battle royale uses them up to four places
    // and changes to chips from the fifth.
    const bool compact = !br || places.size() < 5;
    const float card_h =
        place_card_height(rect ? std::optional<float>(rect->height()) : std::nullopt, layout.rh,
                          static_cast<uint32_t>(panel_rows.size()), any_rank);
    const Lang lang = in.screen->language;
    std::optional<ui_kit::PanelRect> panel_rect;
    if (rect) panel_rect = ui_kit::PanelRect{rect->x0, rect->y0, rect->x1, rect->y1};
    auto panel = ui_kit::spawn_frame_panel(parent, panel_rect, focus_in_panel, true);
    panel.with_children([&](ChildCommands& p) {
        ui::Node head = ui_kit::fixed_node(inner, 8.0f);
        head.column_gap = ui::Val::px(3.0f);
        head.align_items = ui::AlignItems::Center;
        p.spawn(head, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
            text(h, std::string(texts::lobby_text(lang, texts::LobbyText::InTheRoom)), title_gold(),
                 pair(in, 6.0f, 7.5f));
            text(h, head_count(lang, room), steel(), pair(in, 5.5f, 7.0f));
        });
        if (compact) {
            // Four columns with three gaps of 3 px make the 9: an inner width of 209 gives cards
            // of 50. The width stays the same when fewer than four cards are drawn.
            const float card_w = std::floor((inner - 9.0f) / 4.0f);
            ui::Node row;
            row.width = ui::Val::px(inner);
            row.column_gap = ui::Val::px(3.0f);
            row.flex_shrink = 0.0f;
            p.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                for (const RoomSlotView& v : places)
                    spawn_place_card(r, in, v, card_w, card_h, any_rank);
                // The bots card takes a column too, so it appears only while at most three places
                // leave the fourth one free.
                if (br && places.size() <= 3)
                    spawn_bots_card(r, in, room, card_w, card_h, any_rank);
            });
        } else {
            const uint32_t columns = chip_columns(inner);
            // Rounding down keeps a full line within the grid, where a wider one would wrap early.
            // With 3 columns and 206 px, (206 - 6) / 3 gives 66, and three cells with two gaps
            // take 204.
            const float cell_w =
                std::floor((inner - 3.0f * static_cast<float>(columns - 1)) / columns);
            ui::Node grid;
            grid.width = ui::Val::px(inner);
            grid.flex_wrap = ui::FlexWrap::Wrap;
            grid.row_gap = ui::Val::px(2.0f);
            grid.column_gap = ui::Val::px(3.0f);
            p.spawn(grid, ui::Pickable::ignore()).with_children([&](ChildCommands& g) {
                for (const RoomSlotView& v : places) spawn_place_chip(g, in, v, cell_w);
            });
        }
        // Takes up the spare height, so the player's rows sit at the bottom of the panel when it
        // is higher than its content.
        ui::Node spacer;
        spacer.flex_grow = 1.0f;
        p.spawn(spacer, ui::Pickable::ignore());
        for (const K k : panel_rows) {
            if (k == K::NameField)
                spawn_name_row(p, in, *in.row_index(k), inner, layout.rh);
            else
                spawn_lobby_stepper_row(p, in, k, std::nullopt, inner, layout.rh);
        }
    });
    if (!rect) {
        ui::Node n;
        n.width = ui::Val::percent(100.0f);
        n.flex_shrink = 0.0f;
        // 4 px of padding and 1 px of border on both sides add up to the 10 px taken off the width
        // for inner; a change here has to be made there too.
        n.padding = ui::UiRect::all(ui::Val::px(4.0f));
        n.border = ui::UiRect::all(ui::Val::px(1.0f));
        n.row_gap = ui::Val::px(3.0f);
        n.flex_direction = ui::FlexDirection::Column;
        n.align_items = ui::AlignItems::Center;
        panel.insert(n);
    }
}

// Draws one option row of the given kind, or nothing when the screen has no such row, so callers
// need not check first. The value side can hold arrows, a picture, a team swatch and either a
// switch or text.
void spawn_lobby_stepper_row(ChildCommands& parent, const LobbyInputs& in, menu::MenuRowKind kind,
                             std::optional<uint64_t> icon_sprite, float width, float height) {
    const auto index = in.row_index(kind);
    if (!index) return;
    const menu::MenuRow row = in.screen->rows[*index];
    const bool focused = in.focused(*index);
    const menu::RowTexts t = row_texts(in, *index);
    const uint8_t toggle = inputs::toggle_state(*in.screen, row);
    const match_screen::OptionRowLook row_look =
        match_screen::option_row_look(row, toggle, true, in.screen->touch_layout);
    const bool arrows = row_look.arrows;
    ui::Node n = ui_kit::fixed_node(width, height);
    n.padding = {ui::Val::px(6), ui::Val::px(4), ui::Val::px(0), ui::Val::px(2)};
    n.column_gap = ui::Val::px(4.0f);
    n.align_items = ui::AlignItems::Center;
    n.justify_content = ui::JustifyContent::SpaceBetween;
    ui::UiTransform look;
    if (focused) look.scale = {1.02f, 1.02f};
    // The Button component is added only to a pressable row; the press observer at the end follows
    // the same condition.
    auto node = row_look.pressable ? parent.spawn(n, look, ui::Button{ui::ActivateOn::Press})
                                   : parent.spawn(n, look);
    const float size = sized(in, in.screen->touch_layout ? 7.5f : 7.0f);
    node.with_children([&](ChildCommands& r) {
        frame(r, in, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME, white(), 4.0f);
        text(r, t.label, focused ? white() : pale(), size);
        // A row without a value ends with its label. This leaves the closure only, so the
        // observers below are still attached.
        if (!t.value) return;
        ui::Node side;
        side.column_gap = ui::Val::px(3.0f);
        side.align_items = ui::AlignItems::Center;
        r.spawn(side).with_children([&](ChildCommands& v) {
            const auto arrow = [&](int8_t step) {
                ui_kit::spawn_arrow_button(v, kit_of(in), step, focused,
                                           [row, i = *index, step](engine::World& w) {
                                               inputs::press_row_arrow(w, row, i, step);
                                           });
            };
            if (arrows) arrow(-1);
            if (icon_sprite) picture(v, in, *icon_sprite, 10.0f, 10.0f, white());
            if (kind == K::RoomTeamChoice) {
                // The swatch is found from the value's displayed text, so the colour follows what
                // the row says.
                const uint32_t entry = team_swatch(*t.value);
                v.spawn(ui_kit::fixed_node(6.0f, 6.0f),
                        ui::BackgroundColor{inputs::team_colour(entry)}, ui::Pickable::ignore());
            }
            if (toggle != menu::NOT_A_TOGGLE)
                picture(v, in, toggle == menu::TOGGLE_ON ? inputs::SWITCH_ON : inputs::SWITCH_OFF,
                        18.0f, 10.0f, white());
            else
                text(v, *t.value, focused ? white() : gold(), size);
            if (arrows) arrow(1);
        });
    });
    // Hovering is observed on rows that cannot be pressed as well.
    observe_hover(node, *index);
    if (row_look.pressable) observe_press(node, row, *index);
}

// The button has three looks: searching, ready to search, and neither. Searching is tested first
// and so wins over room_can_search. In the third case the button is greyed but still spawned and
// observed, so its look alone does not stop a press from reaching the row's command.
void spawn_squad_search_button(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                               const Box& rect) {
    const auto index = in.row_index(K::RoomSearch);
    if (!index) return;
    const bool focused = in.focused(*index);
    uint64_t sprite = inputs::OFF_FRAME;
    LinearColor label_colour = grey();
    if (room.searching) {
        sprite = focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME;
        label_colour = white();
    } else if (room_can_search(room)) {
        sprite = focused ? inputs::CALL_FRAME_FOCUS : inputs::CALL_FRAME;
        label_colour = white();
    }
    const ui::Node n = placed_button(rect);
    auto button = spawn_button(parent, n, focused);
    const std::string label = row_texts(in, *index).label;
    button.with_children([&](ChildCommands& b) {
        frame(b, in, sprite, white(), 4.0f);
        picture(b, in, inputs::BR_ICON, 10.0f, 10.0f, white());
        text(b, label, label_colour, sized(in, in.screen->touch_layout ? 7.5f : 7.0f));
    });
    observe_row(button, menu::row_of(K::RoomSearch), *index);
}

}  // namespace dunavrel_client::lobby_screen
