// The friends screen: the add-friend box, the block of invitations and requests and the friends
// list (one scrolling column when narrow), and the status line; and its geometry, which the
// menu's scroll rule reads too.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "client/src/screens/social_screen/inputs.hpp"
#include "client/src/screens/social_screen/parts.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/src/screens/social_screen/words.hpp"

namespace dunavrel_client::social_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using namespace parts;

// Shrinks the rect by a margin on each side. Margins larger than the rect would cross its edges;
// normalised_rect then swaps them, so the result keeps a non-negative width and height.
Rect inset(const Rect& r, float left, float top, float right, float bottom) {
    return normalised_rect(r.left + left, r.top + top, r.right - right, r.bottom - bottom);
}

// A row together with its place in the whole menu list. That place, not the position inside the
// block, is what in.focus is compared with and what spawn_social_row receives, so it has to
// survive the filtering.
struct BlockRow {
    uint64_t index = 0;
    MenuRow row;
};

// Picks one block's rows out of the menu's single list, in the menu's order. Rows without a social
// kind, and kinds that belong to neither block, are left out. The rows are copied, so the result
// does not depend on in.rows afterwards.
std::vector<BlockRow> block_rows(const ScreenInputs& in, bool upper) {
    std::vector<BlockRow> out;
    for (std::size_t i = 0; i < in.rows.size(); ++i) {
        const auto kind = social_item_kind(in.rows[i]);
        if (!kind) continue;
        if (upper ? in_upper_block(*kind) : *kind == ItemKind::Friend)
            out.push_back(BlockRow{i, in.rows[i]});
    }
    return out;
}

// Tells whether the panel's frame is drawn as focused: the menu's focus must be on one of this
// block's rows. The touch layout shows no focus, so it gets false whatever in.focus holds.
bool block_focused(const ScreenInputs& in, const std::vector<BlockRow>& rows) {
    if (in.touch_layout) return false;
    return std::any_of(rows.begin(), rows.end(),
                       [&](const BlockRow& r) { return r.index == in.focus; });
}

// Two things can be absent: the online record (null pointer) and the friends view inside it (empty
// optional). A view that holds no friends still counts as loaded, which is how the panels tell
// "loading" from "nothing here".
bool friends_loaded(const ScreenInputs& in) {
    const auto* friends = inputs::friends(in);
    return friends != nullptr && friends->has_value();
}

// Without a rect the panel takes its place in the narrow column's flow and spawns all its rows,
// since the column scrolls. With a rect its height is fixed and it does not scroll, so only a
// window of rows around the focus is spawned.
void spawn_upper_block(ChildCommands& parent, const ScreenInputs& in, const PanelGeometry& g,
                       std::optional<Rect> rect) {
    const std::vector<BlockRow> rows = block_rows(in, true);
    std::optional<ui_kit::PanelRect> at;
    if (rect) at = ui_kit::PanelRect{rect->left, rect->top, rect->right, rect->bottom};
    const float panel_width = rect ? rect->width() : g.width;
    const float w = panel_width - 10.0f;
    RowWindow window{0, rows.size()};
    if (rect) {
        // p is the focused row's position within this block. When the focus is elsewhere it stays
        // 0 and the window shows the head of the list.
        std::size_t p = 0;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].index == in.focus) p = i;
        window = row_window(rows.size(), list_fit(rect->height(), g.row_height), p);
    }
    auto panel = ui_kit::spawn_frame_panel(parent, at, block_focused(in, rows), true);
    panel.with_children([&](ChildCommands& c) {
        spawn_block_title(c, in, w, words::say(in.language, words::Word::InvitesAndRequests),
                          block_counter(rows.size(), window));
        // The return leaves only this lambda: the panel and its title are already spawned, and one
        // line of text stands in for the rows.
        if (rows.empty()) {
            ui::Node line = ui_kit::fixed_node(w, 18.0f);
            line.align_items = ui::AlignItems::Center;
            c.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
                spawn_line(l, in,
                           friends_loaded(in) ? words::say(in.language, words::Word::NoInvitesNow)
                                              : std::string(texts::online_text(
                                                    in.language, texts::OnlineText::Loading)),
                           steel(), 6.0f);
            });
            return;
        }
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(2);
        c.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& list) {
            for (std::size_t i = window.first; i < window.first + window.shown; ++i)
                spawn_social_row(list, in, rows[i].index, rows[i].row, 0, w, g.row_height);
        });
    });
}

// The friend rows spawned around the scroll offset: those in view and half a view more
// on either side (the focused row is spawned besides); the offsets that window covers.
struct ShownFriends {
    // A half-open range of positions in the block's rows: first is spawned, last is not.
    std::size_t first = 0, last = 0;
    // The scroll offsets for which this range still fills the view. It is spawned as a component
    // on the list, where follow_friends_scroll reads it.
    FriendsWindow window;
};

ShownFriends shown_friends(const ScreenInputs& in, const PanelGeometry& g,
                           const std::vector<BlockRow>& rows) {
    // The 2 is the list column's row_gap. The same sum appears in spawn_gap, and the two must
    // agree or the computed rows drift away from the drawn ones.
    const float pitch = g.row_height + 2.0f;
    const float top = friend_rows_top(g, in.rows);
    // The list is never taller than its panel (the scrolling column when narrow).
    const float visible = (g.narrow ? g.right_inner : g.right_list).height();
    // At least two pitches, so the offset the range was computed from lies well inside its own
    // window, and rebuilding at that offset does not at once call for another rebuild.
    const float margin = std::max(0.5f * visible, 2.0f * pitch);
    const float offset = std::max(in.scroll.offset, 0.0f);
    const auto n = static_cast<int64_t>(rows.size());
    // The row at height y. The floor matters above the first row: a plain cast would round -0.5 to
    // 0 and count a row that y has not reached, while floor gives -1.
    const auto at = [&](float y) { return static_cast<int64_t>(std::floor((y - top) / pitch)); };
    ShownFriends out;
    // Signed arithmetic lets both bounds fall below zero or run past the end before they are
    // clamped. Clamping last to at least first keeps the range valid when the list lies wholly
    // outside the view; it is then empty.
    const int64_t first = std::clamp<int64_t>(at(offset - margin), 0, n);
    const int64_t last = std::clamp<int64_t>(at(offset + visible + margin) + 1, first, n);
    out.first = static_cast<std::size_t>(first);
    out.last = static_cast<std::size_t>(last);
    // Where the range touches an end of the list there are no further rows to spawn that way, so
    // that side of the window is unbounded and scrolling towards it asks for no rebuild.
    constexpr float FAR = std::numeric_limits<float>::infinity();
    // low puts the top of the view on the first spawned row; high puts the bottom of the view on
    // the lower edge of the last one. In a narrow column whose friends still lie far below the
    // view, last is 0 and high becomes top - 2 - visible, so the rebuild comes just before the
    // list scrolls in.
    out.window.low = first == 0 ? -FAR : top + static_cast<float>(first) * pitch;
    out.window.high =
        last == n ? FAR : top + static_cast<float>(last - 1) * pitch + g.row_height - visible;
    return out;
}

// Shown once the friends view has arrived and there are no friend rows: three dimmed avatars, a
// heading, and a help text that wraps at the panel's width less 16, or at 220 if that is smaller.
void spawn_empty_friends(ChildCommands& parent, const ScreenInputs& in, float w) {
    ui::Node avatars;
    avatars.column_gap = ui::Val::px(2);
    avatars.justify_content = ui::JustifyContent::Center;
    parent.spawn(avatars, ui::Pickable::ignore()).with_children([&](ChildCommands& a) {
        for (const uint8_t code : {uint8_t{1}, uint8_t{0}, uint8_t{2}}) {
            ui::Node cell = ui_kit::fixed_node(32.0f, 50.0f);
            cell.align_items = ui::AlignItems::End;
            cell.justify_content = ui::JustifyContent::Center;
            a.spawn(cell, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                ui_kit::spawn_player_avatar(c, kit_of(in), code,
                                            LinearColor::srgb(0.55f, 0.55f, 0.62f, 0.55f), 50.0f);
            });
        }
    });
    spawn_line(parent, in, words::say(in.language, words::Word::NoFriendsYet), gold(), 9.0f);
    spawn_wrapped(parent, in, words::say(in.language, words::Word::NoFriendsHelp), steel(), 6.5f,
                  std::min(w - 16.0f, 220.0f));
}

// Unlike the upper block, this one spawns its rows by scroll offset and not by focus. With a rect
// the list scrolls by itself; without one it is a plain part of the narrow column.
void spawn_friends_block(ChildCommands& parent, const ScreenInputs& in, const PanelGeometry& g,
                         std::optional<Rect> rect) {
    const std::vector<BlockRow> rows = block_rows(in, false);
    std::optional<ui_kit::PanelRect> at;
    if (rect) at = ui_kit::PanelRect{rect->left, rect->top, rect->right, rect->bottom};
    const float w = (rect ? rect->width() : g.width) - 10.0f;
    const auto* friends = inputs::friends(in);
    std::string counter;
    // The title's counter is taken from the friends view, not from the menu rows: the total, then
    // those whose presence byte is not zero. Twelve friends with three present read "12 · 3" and
    // the online word. It stays empty while loading and for an empty list.
    if (friends != nullptr && friends->has_value() && !(*friends)->friends.empty()) {
        std::size_t online = 0;
        for (const api::Friend& f : (*friends)->friends)
            if (presence_byte(f.presence) != 0) ++online;
        counter = std::to_string((*friends)->friends.size()) + " · " + std::to_string(online) +
                  " " +
                  std::string(texts::online_text(in.language, texts::OnlineText::StatusOnline));
    }
    auto panel = ui_kit::spawn_frame_panel(parent, at, block_focused(in, rows), true);
    panel.with_children([&](ChildCommands& c) {
        spawn_block_title(c, in, w,
                          std::string(texts::online_text(in.language, texts::OnlineText::Friends)),
                          std::move(counter));
        if (rows.empty()) {
            if (!friends_loaded(in))
                spawn_line(c, in,
                           std::string(texts::online_text(in.language, texts::OnlineText::Loading)),
                           steel(), 7.0f);
            else
                spawn_empty_friends(c, in, w);
            return;
        }
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(2);
        // In the wide layout the list takes what height the title leaves. The zero basis and zero
        // minimum let it be shorter than its rows, which is what gives scroll_y something to
        // scroll; otherwise the rows would push it past the panel.
        if (!g.narrow) {
            column.flex_basis = ui::Val::px(0);
            column.flex_grow = 1.0f;
            column.min_height = ui::Val::px(0);
            column.overflow = ui::Overflow::scroll_y();
        }
        const ShownFriends shown = shown_friends(in, g, rows);
        // Only the wide list gets a scroll position and the drag marker. When narrow, the column
        // around both blocks carries them, and a second set here would make a scroller inside a
        // scroller. The window goes on the list in both cases.
        auto list = g.narrow ? c.spawn(column, ui::Pickable::ignore(), shown.window)
                             : c.spawn(column, ui::ScrollPosition{in.scroll.offset, 0.0f},
                                       inputs::DragScroll{}, shown.window);
        list.with_children([&](ChildCommands& l) {
            // The rows left out give way to spacers of their exact height, so that the list's
            // height and every spawned row's place are those of the whole list.
            std::size_t skipped = 0;
            const auto spawn_gap = [&] {
                if (skipped == 0) return;
                // k rows left out take k heights and k - 1 gaps; the column adds the gap after the
                // spacer itself, hence the - 2. Three rows of 22 give 3 * 24 - 2 = 70, the same as
                // 22 + 2 + 22 + 2 + 22.
                const float h = static_cast<float>(skipped) * (g.row_height + 2.0f) - 2.0f;
                l.spawn(ui_kit::fixed_node(w, h), ui::Pickable::ignore());
                skipped = 0;
            };
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // The focused row may lie far from the view, and then it splits the spacer. With
                // focus on row 0 and the range 18 to 44 of 100, the list holds row 0, a spacer for
                // 17 rows, rows 18 to 43 and a spacer for 56.
                const bool spawned =
                    (i >= shown.first && i < shown.last) || rows[i].index == in.focus;
                if (!spawned) {
                    ++skipped;
                    continue;
                }
                // The pending spacer has to go in before the row, because children are laid out in
                // the order they are spawned.
                spawn_gap();
                spawn_social_row(l, in, rows[i].index, rows[i].row, 2, w, g.row_height);
            }
            // Stands for the rows after the last spawned one. Without it the list would end there,
            // and the scroll could not reach the rest.
            spawn_gap();
        });
    });
}

// The whole box is one button tied to the add-friend row; the field and the send key inside it are
// pictures of its state and have no observers of their own. The row's index comes from the caller,
// who has checked that the menu has the row.
void spawn_add_box(ChildCommands& parent, const ScreenInputs& in, const PanelGeometry& g,
                   uint64_t index) {
    const bool focused = !in.touch_layout && in.focus == index;
    // Holds a value only while the friend-name field is open. An open field with nothing typed and
    // a closed one both give empty text, so the editing flag is what tells the list row apart.
    const auto typed = inputs::edited_text(in, menu::TextFieldKind::FriendName);
    const bool editing = typed.has_value();
    const bool roomy = in.touch_layout;
    ui::Node n = placed(g.add_box);
    n.flex_direction = ui::FlexDirection::Column;
    n.padding = {ui::Val::px(5), ui::Val::px(5), ui::Val::px(4), ui::Val::px(4)};
    n.row_gap = ui::Val::px(3);
    n.justify_content = ui::JustifyContent::Center;
    auto box = parent.spawn(n, ui::Button{ui::ActivateOn::Press});
    const MenuRow row = friends_menu::add_friend_row();
    observe_row(box, row, index);
    const float w = g.add_box.width() - 10.0f;
    box.with_children([&](ChildCommands& b) {
        spawn_frame(b, in, focused ? inputs::CARD_FRAME_FOCUS : inputs::CARD_FRAME, white(), 8.0f);
        ui::Node outline;
        outline.position_type = ui::PositionType::Absolute;
        outline.left = outline.right = outline.top = outline.bottom = ui::Val::px(1.0f);
        outline.border = ui::UiRect::all(ui::Val::px(1.0f));
        b.spawn(outline, ui::BorderColor::all(LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.55f)),
                ui::Pickable::ignore());
        ui::Node title;
        title.align_items = ui::AlignItems::Center;
        title.column_gap = ui::Val::px(3);
        title.width = ui::Val::px(w);
        b.spawn(title, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            spawn_picture(t, in, inputs::ADD_FRIEND_ICON, 12.0f, 12.0f, gold());
            spawn_line(t, in,
                       std::string(texts::online_text(in.language, texts::OnlineText::AddFriend)),
                       focused ? white() : pale(), 8.0f);
            spawn_spacer(t);
            spawn_line(t, in, words::say(in.language, words::Word::AddFriendHint), steel(), 5.5f);
        });
        const float h = roomy ? 22.0f : 16.0f;
        ui::Node input;
        input.width = ui::Val::px(g.add_box.width() - 8.0f - 10.0f);
        input.column_gap = ui::Val::px(3);
        input.align_items = ui::AlignItems::Center;
        b.spawn(input, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
            ui_kit::ListRowSpec spec;
            spec.text = typed.value_or(std::string());
            spec.placeholder =
                std::string(texts::menu_text(in.language, texts::MenuText::FriendNicknameField));
            spec.height = h;
            spec.font_size = roomy ? 8.0f : 7.5f;
            spec.editing = editing;
            ui_kit::spawn_list_row(r, kit_of(in), spec);
            ui::Node send = ui_kit::fixed_node(h, h);
            send.padding.bottom = ui::Val::px(2);
            send.align_items = ui::AlignItems::Center;
            send.justify_content = ui::JustifyContent::Center;
            r.spawn(send, ui::Pickable::ignore()).with_children([&](ChildCommands& s) {
                spawn_frame(s, in, focused ? inputs::PRIMARY_FRAME_FOCUS : inputs::PRIMARY_FRAME,
                            white(), 4.0f);
                s.spawn(ui_kit::fixed_node(8.0f, 8.0f),
                        ui::ImageNode::from(inputs::icon_handle(in.icons, inputs::ICON_SEND)),
                        ui::Pickable::ignore());
            });
        });
    });
}

}  // namespace

// Keeps the spawned rows ahead of a drag. It compares the drag's current offset with each spawned
// FriendsWindow and, once outside, has the screen built again around the new offset; otherwise the
// view would run into the spacers. With no list spawned nothing is outside, and nothing is
// rebuilt.
void parts::follow_friends_scroll(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* drag = world.get_resource<inputs::ScrollDrag>();
    if (drag == nullptr) return;
    bool outside = false;
    world.query<const FriendsWindow>().each([&](engine::Entity, const FriendsWindow& window) {
        outside = outside || drag->offset < window.low || drag->offset > window.high;
    });
    if (outside) inputs::rebuild_screen(world);
}

// Computes every rect from the viewport alone, so the drawing and other readers get the same
// numbers. roomy is the touch layout, with taller rows, a taller add box and a lower bottom edge.
PanelGeometry social_panel_geometry(float width, float height, bool roomy) {
    PanelGeometry g;
    const ContentColumn column = content_column(width);
    g.narrow = column.narrow;
    g.width = column.width;
    g.left = column.left;
    const float hh = roomy ? 87.0f : 75.0f;
    const float yb = roomy ? height - 15.0f : height - 32.0f;
    g.row_height = roomy ? 30.0f : 22.0f;
    if (g.narrow) {
        // When narrow, both lists and the inner rect are one and the same: the scrolling column
        // under the add box. In a very low viewport yb can rise above hh + 4; the corners are then
        // swapped and do not give a negative height.
        g.add_box = normalised_rect(g.left, 31.0f, g.left + g.width, hh);
        g.left_list = normalised_rect(g.left, hh + 4.0f, g.left + g.width, yb);
        g.right_list = g.left_list;
        g.right_inner = g.left_list;
        return g;
    }
    const float b = roomy ? 196.0f : 176.0f;
    // The left side takes 42% of the width, held between b and 236. In the keyboard layout a width
    // of 500 gives 210, 600 gives 252 cut to 236, and 400 gives 168 raised to 176.
    const float s = std::min(236.0f, std::max(b, std::round(0.42f * g.width)));
    g.add_box = normalised_rect(g.left, 31.0f, g.left + s, hh);
    g.left_list = normalised_rect(g.left, hh + 4.0f, g.left + s, yb);
    g.right_list = normalised_rect(g.left + s + 4.0f, 31.0f, g.left + g.width, yb);
    g.right_inner = inset(g.right_list, 5.0f, 16.0f, 5.0f, 5.0f);
    return g;
}

// How many rows fit a panel: 19 of the height is set aside, and each row costs its height plus the
// gap of 2. A height of 249 with rows of 22 gives floor(230 / 24) = 9. The result is at least 1,
// which also keeps a negative quotient out of the unsigned cast.
std::size_t list_fit(float height, float row_height) {
    const float n = std::floor((height - 19.0f) / (row_height + 2.0f));
    return n < 1.0f ? 1 : static_cast<std::size_t>(n);
}

// Centres a window of fit rows on position at and pushes it back inside the list at both ends.
// With 20 rows and a fit of 9, position 12 starts at 8, position 18 starts at 11 (not 14), and
// position 2 starts at 0. The sums are signed because at - half can be negative.
RowWindow row_window(std::size_t count, std::size_t fit, std::size_t at) {
    if (count <= fit) return RowWindow{0, count};
    const auto half = static_cast<int64_t>(fit / 2);
    const int64_t first = std::max<int64_t>(
        0, std::min<int64_t>(static_cast<int64_t>(at) - half, static_cast<int64_t>(count - fit)));
    return RowWindow{static_cast<std::size_t>(first), fit};
}

// Positions are shown counted from one: a window of 9 rows starting at 8 out of 20 reads "9-17 /
// 20". When all rows are shown only the count remains, and an empty block has no counter.
std::string block_counter(std::size_t count, const RowWindow& window) {
    if (window.shown < count)
        return std::to_string(window.first + 1) + "-" +
               std::to_string(window.first + window.shown) + " / " + std::to_string(count);
    return count == 0 ? std::string() : std::to_string(count);
}

// Draws the screen from one geometry. A missing add-friend row means no add box, while the blocks
// and the status line are drawn regardless.
void build_friends_panel(ChildCommands& root, const ScreenInputs& in) {
    const PanelGeometry g =
        social_panel_geometry(static_cast<float>(in.viewport.width),
                              static_cast<float>(in.viewport.height), in.touch_layout);
    ui::Node full;
    full.position_type = ui::PositionType::Absolute;
    full.width = ui::Val::percent(100.0f);
    full.height = ui::Val::percent(100.0f);
    root.spawn(full, ui::Pickable::ignore()).with_children([&](ChildCommands& screen) {
        const MenuRow field = friends_menu::add_friend_row();
        if (const auto index = row_index(in, field)) spawn_add_box(screen, in, g, *index);
        if (g.narrow) {
            ui::Node column = placed(g.right_inner);
            column.flex_direction = ui::FlexDirection::Column;
            column.row_gap = ui::Val::px(4);
            column.overflow = ui::Overflow::scroll_y();
            // A rebuild spawns new entities, so the column is given the kept offset again; without
            // it each rebuild would jump back to the top.
            screen.spawn(column, ui::ScrollPosition{in.scroll.offset, 0.0f}, inputs::DragScroll{})
                .with_children([&](ChildCommands& c) {
                    spawn_upper_block(c, in, g, std::nullopt);
                    spawn_friends_block(c, in, g, std::nullopt);
                });
        } else {
            spawn_upper_block(screen, in, g, g.left_list);
            spawn_friends_block(screen, in, g, g.right_list);
        }
        spawn_status_line(screen, in, std::nullopt, g.left, g.width);
    });
}

}  // namespace dunavrel_client::social_screen
