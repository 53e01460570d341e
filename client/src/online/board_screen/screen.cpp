// The leaderboard screen: the board tabs and their command, the board area in the narrow and the
// wide layout, the own row, the page selector and the link's status; the plugin.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "client/src/online/board_screen/inputs.hpp"
#include "client/src/online/board_screen/look.hpp"

namespace dunavrel_client::board_screen {
namespace {

namespace ui = dunavrel_engine::ui;
namespace engine = dunavrel_engine;
using look::LinearColor;

// Builds the whole leaderboard screen and handles the choice of a board tab.
// build_leaderboard_screen derives one set of board inputs, then spawns the tabs, the narrow or
// the wide layout, and the link status from it. Both layouts use the same builders for the podium,
// the rows, the own row and the page selector; they differ in what scrolls. A pressed tab does not
// touch the screen itself: it queues board_tab_command, which moves the menu focus and steps the
// online menu's board. The plugin makes all this reachable by storing the builder in the menu's
// table of screens.
constexpr uint8_t MODE_COUNT = 5;

// Blends each channel, alpha included: t = 0 gives a and t = 1 gives b. With 0.35 the result is
// 65% a and 35% b. The range of t is not limited here.
LinearColor mixed(const LinearColor& a, const LinearColor& b, float t) {
    return LinearColor{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                       a.a + (b.a - a.a) * t};
}

// All tabs share the strip's single menu entry, so pressing any of them focuses the same entry.
// Selection chooses the frame and the text colour; the focus adds only the gold edge of the
// selected tab.
void spawn_tab(ChildCommands& strip, const BoardInputs& in, const TabLayout& tabs, uint8_t tab,
               bool selected, bool strip_focused, uint64_t entry) {
    const BoardGeometry& g = in.geometry;
    ui::Node node;
    node.width = ui::Val::px(tabs.width);
    node.height = ui::Val::percent(100.0f);
    node.padding.top = ui::Val::px(1.0f);
    node.padding.bottom = ui::Val::px(3.0f);
    node.border = ui::UiRect::all(ui::Val::px(1.0f));
    node.row_gap = ui::Val::px(1.0f);
    node.column_gap = ui::Val::px(4.0f);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::Center;
    // The narrow layout puts the icon above the label and the wide one puts it beside; tab_layout
    // reserves the label's room accordingly.
    node.flex_direction = g.narrow ? ui::FlexDirection::Column : ui::FlexDirection::Row;
    node.flex_shrink = 0.0f;
    // The other tabs get a transparent edge rather than none, so the 1 px border always takes its
    // space and nothing shifts when the focus moves.
    const LinearColor edge =
        strip_focused && selected ? look::gold() : LinearColor{0.0f, 0.0f, 0.0f, 0.0f};
    auto button = strip.spawn(node, ui::BorderColor::all(edge), ui::Button{ui::ActivateOn::Press},
                              BoardPart{BoardRole::Tab, tab});
    button.with_children([&](ChildCommands& inside) {
        look::spawn_frame(inside, in, selected ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME,
                          look::white(), 4.0f);
        if (tab == 0) {
            ui::ImageNode icon = inputs::atlas_image(in.assets, inputs::OVERALL_MEDAL);
            icon.color = selected ? look::gold() : mixed(look::gold(), look::muted(), 0.35f);
            inside.spawn(ui_kit::fixed_node(12.0f, 12.0f), std::move(icon), ui::Pickable::ignore());
        } else {
            // Tab 0 is the overall board, so mode icons start at tab 1: tab 5 shows the picture of
            // mode 4.
            inside.spawn(ui_kit::fixed_node(10.0f, 10.0f),
                         inputs::atlas_image(in.assets, inputs::MODE_ICONS + tab - 1u),
                         ui::Pickable::ignore());
        }
        // The size from tab_layout has already been through the large-text rule. That is why
        // line_text is called directly; look::text would scale it a second time.
        inside.spawn(ui::Node{},
                     ui_kit::line_text(std::string(board_tab_label(
                                           in.language, tab, tabs.label_room, tabs.label_size)),
                                       selected ? look::white() : look::light(), tabs.label_size),
                     ui::Pickable::ignore());
    });
    // The observer runs long after this builder has returned, so it copies the entry and the tab.
    // The switch needs the whole world, hence the queued command.
    button.observe([entry, tab](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        inputs::queue(ctx.commands(),
                      [entry, tab](engine::World& w) { board_tab_command(w, entry, tab); });
    });
}

void spawn_tab_strip(ChildCommands& root, const BoardInputs& in) {
    const auto first = entry_index(in, ENTRY_TABS);
    // Without a tabs entry in the menu, no strip is drawn at all.
    if (!first) return;
    const BoardGeometry& g = in.geometry;
    // The focus index is checked against the list before it is used, since it may lie outside the
    // entries.
    const bool strip_focused =
        in.focus_shown && in.focus < in.entries.size() && in.entries[in.focus].kind == ENTRY_TABS;
    const uint8_t selected =
        board_tab(in.online != nullptr ? in.online->board.board : online_ui::BOARD_TOTAL);
    const TabLayout tabs = tab_layout(g);
    ui::Node strip = ui_kit::placed_node(g.x0, g.title_height, g.content_width, g.column_width);
    strip.column_gap = ui::Val::px(3.0f);
    root.spawn(strip, ui::Pickable::ignore(), BoardPart{BoardRole::TabStrip, 0})
        .with_children([&](ChildCommands& inside) {
            for (uint8_t t = 0; t < TAB_COUNT; ++t)
                spawn_tab(inside, in, tabs, t, t == selected, strip_focused, *first);
        });
}

// The selector is at most 150 px wide, even where the rows are wider. Without an online record its
// label and arrows come from an empty board.
void spawn_page_selector(ChildCommands& parent, const BoardInputs& in, float row_width) {
    const online_ui::BoardUi empty;
    SelectorText t = page_selector(in.language, in.online != nullptr ? in.online->board : empty);
    spawn_board_stepper_row(parent, in, ENTRY_PAGE, std::move(t.label), t.left, t.right,
                            std::min(row_width, 150.0f));
}

void spawn_own_row(ChildCommands& parent, const BoardInputs& in, float row_width) {
    // The own row is added only when the listed rows do not already contain it. The reads of data
    // and me below have no test of their own, so own_row_left_out must be true only when both
    // exist.
    if (in.online == nullptr || !online_ui::own_row_left_out(in.online->board)) return;
    spawn_board_own_row(parent, in, *in.online->board.data->me, row_width);
}

// A column that the drag scroll and the focus rule move.
engine::EntityCommands spawn_scroll_area(ChildCommands& parent, const BoardInputs& in,
                                         ui::Node node, BoardRole role) {
    // These three settings replace whatever the caller put in the node; position, size, padding
    // and gaps are kept.
    node.flex_direction = ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    node.overflow = ui::Overflow::scroll_y();
    // The area starts at the given scroll offset, so a rebuilt screen does not jump back to the
    // top.
    return parent.spawn(node, ui::ScrollPosition{in.scroll, 0.0f}, inputs::DragScroll{},
                        BoardPart{role, 0});
}

// Everything here shares one scrolling column: season row, podium, rows, own row and page selector
// move together.
void spawn_narrow_board(ChildCommands& root, const BoardInputs& in) {
    const BoardGeometry& g = in.geometry;
    // The 8 px are the list's padding of 4 px on both sides.
    const float row_width = g.content_width - 8.0f;
    ui::Node node =
        ui_kit::placed_node(g.x0, g.column_head, g.content_width, g.avail - g.column_head);
    spawn_scroll_area(root, in, node, BoardRole::BoardColumn)
        .with_children([&](ChildCommands& col) {
            spawn_board_season_row(col, in, g.content_width);
            // The podium can have a fixed height because the column scrolls; nothing has to be
            // fitted to the screen.
            build_board_screen(col, in, g.content_width, g.touch ? 160.0f : 146.0f);
            ui::Node list;
            list.flex_direction = ui::FlexDirection::Column;
            list.padding = ui::UiRect::all(ui::Val::px(4.0f));
            list.row_gap = ui::Val::px(g.row_padding);
            list.align_items = ui::AlignItems::Center;
            list.flex_shrink = 0.0f;
            col.spawn(list, ui::Pickable::ignore()).with_children([&](ChildCommands& rows) {
                spawn_board_rows(rows, in, row_width);
                spawn_own_row(rows, in, row_width);
                spawn_page_selector(rows, in, row_width);
            });
        });
}

// The podium stands still on the left. On the right only the list of rows scrolls, while the own
// row and the page selector stay in a foot below it.
void spawn_wide_board(ChildCommands& root, const BoardInputs& in) {
    const BoardGeometry& g = in.geometry;
    const float height = g.avail - g.column_head;
    ui::Node left = ui_kit::placed_node(g.x0, g.column_head, g.left_width, height);
    left.flex_direction = ui::FlexDirection::Column;
    left.align_items = ui::AlignItems::Center;
    root.spawn(left, ui::Pickable::ignore(), BoardPart{BoardRole::LeftColumn, 0})
        .with_children([&](ChildCommands& col) {
            spawn_board_season_row(col, in, g.left_width);
            // The podium takes the column's height less list_font and 4 px, which is the room left
            // for the season row above it.
            build_board_screen(col, in, g.left_width, height - g.list_font - 4.0f);
        });

    const float row_width = g.board_width - 8.0f;
    // This must stay the same test as in spawn_own_row, or the foot would reserve room for a row
    // that is not drawn, or too little for one that is.
    const bool own = in.online != nullptr && online_ui::own_row_left_out(in.online->board);
    // The height kept free under the list. With a row_font of 20 and a list_font of 18 it is 6 +
    // 26 + 18 = 50 px with the own row and 24 px without.
    const float below = 6.0f + (own ? g.row_font + 6.0f : 0.0f) + g.list_font;
    ui::Node right = ui_kit::placed_node(g.board_x, g.column_head, g.board_width, height);
    right.flex_direction = ui::FlexDirection::Column;
    root.spawn(right, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
        // For a height of 200 and 50 px below, the list gets 148 px after its 2 px margin and the
        // foot 47 px, which leaves 3 px over. On a very short screen both sizes stop at 0 instead
        // of going negative.
        ui::Node list = ui_kit::fixed_node(g.board_width, std::max(height - 2.0f - below, 0.0f));
        list.margin.top = ui::Val::px(2.0f);
        list.padding.top = list.padding.bottom = ui::Val::px(2.0f);
        list.row_gap = ui::Val::px(g.row_padding);
        spawn_scroll_area(col, in, list, BoardRole::RowList)
            .with_children([&](ChildCommands& rows) { spawn_board_rows(rows, in, row_width); });
        ui::Node foot = ui_kit::fixed_node(g.board_width, std::max(below - 3.0f, 0.0f));
        foot.flex_direction = ui::FlexDirection::Column;
        foot.row_gap = ui::Val::px(4.0f);
        foot.align_items = ui::AlignItems::Center;
        col.spawn(foot, ui::Pickable::ignore()).with_children([&](ChildCommands& rows) {
            spawn_own_row(rows, in, row_width);
            spawn_page_selector(rows, in, row_width);
        });
    });
}

void spawn_link_status(ChildCommands& root, const menu_screen::ScreenInputs& in,
                       const BoardInputs& board) {
    if (!in.link_status) return;
    const BoardGeometry& g = board.geometry;
    const ui_kit::Kit kit = look::kit(board);
    const ui_kit::MessageRect rect{g.x0, g.content_width, g.avail, g.height};
    const auto& [text, style] = *in.link_status;
    // Style 2 is shown as a muted message in the centre. The other styles use the banner, but it
    // needs the icons; until those are present they fall back to the centre message in the
    // banner's colours.
    if (style == 2 || board.icons == nullptr) {
        ui_kit::spawn_center_message(root, kit, rect, text,
                                     style == 2   ? look::muted()
                                     : style == 1 ? LinearColor::srgb(1.0f, 0.55f, 0.5f)
                                                  : LinearColor::srgb(0.7f, 0.85f, 1.0f));
        return;
    }
    ui_kit::spawn_status_banner(
        root, kit, *board.icons, rect, text,
        style == 1 ? LinearColor::srgb(1.0f, 0.55f, 0.5f) : LinearColor::srgb(0.7f, 0.85f, 1.0f));
}

}  // namespace

// Boards 0 to 4 are the modes and sit one tab further right, so board 4 is tab 5. Any other number
// leads to tab 0, the overall board.
uint8_t board_tab(uint8_t board) {
    return board < MODE_COUNT ? static_cast<uint8_t>(board + 1) : 0;
}

std::string_view board_tab_label(Lang lang, uint8_t tab, float room, float size) {
    // An out-of-range tab gets the overall label, so mode_name below is never asked for a mode
    // past the last tab.
    if (tab == 0 || tab >= TAB_COUNT)
        return inputs::online_text(lang, inputs::OnlineText::BoardTotal);
    // The needed width is estimated as 13 characters of 0.55 times the text size: 42.9 px at size
    // 6. Only the last tab has a short form, which is the same in every language.
    if (tab == TAB_COUNT - 1 && room < size * 13.0f * 0.55f) return "BR";
    return inputs::mode_name(lang, static_cast<uint8_t>(tab - 1));
}

TabLayout tab_layout(const BoardGeometry& g) {
    TabLayout t;
    // The 15 px are the five gaps of 3 px between six tabs. A content width of 375 gives tabs of
    // 60 px, with 56 px for the label in the narrow layout and 40 px in the wide one, where the
    // icon stands beside it. The gap in spawn_tab_strip and the number of tabs must agree with
    // this.
    t.width = std::round((g.content_width - 15.0f) / 6.0f);
    t.label_size = ui_kit::scaled_text_size(g.narrow ? 6.0f : 7.0f, g.touch);
    t.label_room = t.width - (g.narrow ? 4.0f : 20.0f);
    return t;
}

// The focus moves even when the pressed tab is already the current one; only a real change steps
// the board and plays the sound. Without an online record nothing but the focus changes.
void board_tab_command(engine::World& world, uint64_t focus, int32_t tab) {
    inputs::set_menu_focus(world, focus);
    const online_ui::BoardUi* board = inputs::board_of(world);
    const int32_t current = board_tab(board != nullptr ? board->board : online_ui::BOARD_TOTAL);
    if (tab != current && board != nullptr) {
        // The step is the signed distance between the tabs: from 1 to 4 it is +3, from 5 to 0 it
        // is -5. The jump therefore depends on the boards being cycled in tab order.
        inputs::cycle_leaderboard(world, static_cast<int8_t>(tab - current));
        inputs::play_tab_sound(world);
    }
    // Runs on every path, so anything queued above is applied before the command returns.
    world.flush();
}

void build_leaderboard_screen(ChildCommands& root, const menu_screen::ScreenInputs& in) {
    // Derived once and shared, so the tabs, the columns and the status all work from the same
    // geometry and focus.
    const BoardInputs board = board_inputs(in);
    spawn_tab_strip(root, board);
    if (board.geometry.narrow)
        spawn_narrow_board(root, board);
    else
        spawn_wide_board(root, board);
    spawn_link_status(root, in, board);
}

void plugin(engine::App& app) {
    auto& world = app.world();
    // The default table is inserted only when there is none, which keeps builders that another
    // plugin has already set. It has to happen before the assignment below, which needs the
    // resource to exist and replaces only the leaderboard's entry.
    if (!world.contains_resource<menu_screen::ScreenBuilders>())
        app.insert_resource(menu_screen::default_screen_builders());
    world.resource_mut<menu_screen::ScreenBuilders>()->leaderboard = &build_leaderboard_screen;
}

}  // namespace dunavrel_client::board_screen
