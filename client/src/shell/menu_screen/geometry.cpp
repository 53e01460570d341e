// The layout records that several screens share, the list page's layout, and the scroll step
// that keeps the focused item in view.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "client/src/shell/menu_screen/inputs.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/steps.hpp"

namespace dunavrel_client::menu_screen {
namespace {

using K = menu::MenuRowKind;
// Compile-time screen numbers, so menu_list_layout can compare them directly with screen.kind.
constexpr uint64_t SETUP = menu::screen_number(menu::ScreenKind::NewMatchScreen);
constexpr uint64_t RULES = menu::screen_number(menu::ScreenKind::RulesScreen);
constexpr uint64_t OPTIONS = menu::screen_number(menu::ScreenKind::OptionsScreen);

// The footer's band at the foot of a page (the key hints; on a touch screen a margin) and the
// gap between a page's blocks.
float footer_band(bool touch) {
    return touch ? 4.0f : 21.0f;
}
float block_gap(bool touch) {
    return touch ? 5.0f : 4.0f;
}

uint64_t kind_of(const ScreenInputs& in) {
    return in.screen.kind;
}

}  // namespace

// Centres a column of at most 560 in the view and decides narrow or wide for the page layouts
// built on it. Flooring keeps width and left edge on whole units: a view 640 wide gives width 560
// and left 40.
ContentColumn content_column(float view_width) {
    ContentColumn c;
    c.narrow = view_width < menu::WIDE_VIEW_FROM;
    c.width = std::floor(std::min(view_width - (c.narrow ? 10.0f : 12.0f), 560.0f));
    c.left = std::floor((view_width - c.width) / 2.0f);
    return c;
}

// The common base of the page layouts. The builders of larger records copy it into their base part
// first and then derive their own sizes from it.
PageFrame page_frame(Viewport v, bool touch) {
    PageFrame f;
    f.width = static_cast<float>(v.width);
    f.height = static_cast<float>(v.height);
    f.touch = touch;
    const ContentColumn column = content_column(f.width);
    f.narrow = column.narrow;
    f.content_width = column.width;
    f.x0 = column.left;
    // The height left for content once the footer band and 11 more units are taken off. A view 360
    // high leaves 328 on the desktop and 345 on touch.
    f.avail = f.height - footer_band(touch) - 10.0f - 1.0f;
    return f;
}

OnlineGeometry online_geometry(Viewport v, bool touch) {
    OnlineGeometry g;
    // Assigns the PageFrame part alone; the fields the derived record adds keep their defaults
    // until set below.
    static_cast<PageFrame&>(g) = page_frame(v, touch);
    const float cw = g.content_width;
    g.gap = block_gap(touch);
    g.row_height = touch ? 28.0f : 24.0f;
    // Narrow pages stack the blocks, so cell, side and list all take the full width. Wide pages
    // put the side block next to a list of four cells.
    if (g.narrow) {
        g.cell_width = cw;
        g.card_height = touch ? 54.0f : 46.0f;
        g.side_width = cw;
        g.list_width = cw;
        g.extra_height = std::floor(0.4f * cw);
    } else {
        g.side_width = touch ? 140.0f : 128.0f;
        g.list_width = cw - g.side_width - 6.0f;
        // Four cells share the list with three gaps between them. On the desktop with content
        // width 560 the list is 560 - 128 - 6 = 426, so a cell is floor(414 / 4) = 103.
        g.cell_width = std::floor((g.list_width - 3.0f * g.gap) / 4.0f);
        g.extra_height = std::floor(1.45f * g.cell_width + g.gap);
        // The height is capped at 214 before the row and gap come off, so tall views don't stretch
        // the card without end.
        g.card_height = std::min(g.avail - 31.0f, 214.0f) - g.row_height - g.gap;
        g.touch_wide = touch;
    }
    return g;
}

// The online pointer is stored without being read, so null is accepted here; the record doesn't
// own what it points to.
AccountFields account_fields(Viewport v, bool touch, const online_ui::OnlineUi* online) {
    const PageFrame page = page_frame(v, touch);
    const float gap = block_gap(touch);
    AccountFields f;
    f.online = online;
    f.left = page.x0;
    f.width = page.content_width;
    f.top = page.title_height + gap;
    f.bottom = page.height - footer_band(touch) - gap;
    // Marks a page with less than 200 units between its top and bottom, whatever the reason for
    // the lack of room.
    f.short_content = f.bottom - f.top < 200.0f;
    return f;
}

BoardGeometry board_geometry(Viewport v, bool touch) {
    BoardGeometry g;
    static_cast<PageFrame&>(g) = page_frame(v, touch);
    if (g.narrow) {
        g.column_width = 30.0f;
        g.left_width = g.content_width;
        g.board_x = g.x0;
        g.board_width = g.content_width;
    } else {
        g.column_width = touch ? 24.0f : 16.0f;
        g.left_width = touch ? 252.0f : 236.0f;
        // The board starts 6 units right of the left block, and its width gives up the same 6 so
        // that it ends at the content's right edge.
        g.board_x = g.x0 + g.left_width + 6.0f;
        g.board_width = g.content_width - g.left_width - 6.0f;
    }
    g.column_head = g.column_width + 35.0f;
    g.row_font = touch ? 20.0f : 13.0f;
    g.row_padding = touch ? 2.0f : 1.0f;
    g.list_font = touch ? 22.0f : 14.0f;
    return g;
}

OptionsGeometry options_geometry(Viewport v, bool touch) {
    OptionsGeometry g;
    static_cast<PageFrame&>(g) = page_frame(v, touch);
    const float cw = g.content_width;
    g.list_font = touch ? 22.0f : 14.0f;
    g.size_a = touch ? 26.0f : 19.0f;
    g.size_b = touch ? 24.0f : 21.0f;
    const float cell = g.narrow ? 123.0f : 111.0f;
    // As many cells as fit, but at least one, because the next line divides by this count. Content
    // width 560 gives floor(553 / 111) = 4, and then cells floor(138.25 - 3) = 135 wide.
    g.columns = static_cast<uint32_t>(std::max(std::floor((cw - 7.0f) / cell), 1.0f));
    g.cell_width = std::floor((cw - 7.0f) / static_cast<float>(g.columns) - 3.0f);
    g.panel_bottom = g.height - (touch ? 15.0f : 32.0f);
    g.row_height = touch ? 26.0f : 19.0f;
    g.cell_height = touch ? 22.0f : 14.0f;
    return g;
}

namespace {

// The options page's card: a 21 high title, the rows `pitch` apart, the padding, and on the
// desktop the Video card's preview.
constexpr float CARD_TITLE = 21.0f;
constexpr float PREVIEW_ROOM = 53.0f;
constexpr uint8_t VIDEO = 2;
constexpr float REVEAL_MARGIN = 4.0f;

// The offset that brings the span from `top` to `bottom` into a view `visible` high.
float reveal(float top, float bottom, float visible, float offset) {
    // Turns a top and bottom pair into the top and height that keep_in_view expects.
    return keep_in_view(top, bottom - top, visible, offset, REVEAL_MARGIN);
}

}  // namespace

// Walks the cards in the same columns that options_columns lays out, adding up the heights above
// the focused row, and then brings that row into view. The sums must match how the page is drawn,
// or the focus would land off screen.
float options_page_scroll(const OptionsGeometry& g, std::span<const MenuRow> rows, uint64_t focus,
                          float offset) {
    const std::vector<menu::RowSection> sections = menu::group_row_sections(rows);
    const std::vector<std::vector<const menu::RowSection*>> columns =
        menu::options_columns(sections, g.narrow);
    const bool desktop_columns = !g.touch && !g.narrow;
    const float pitch = g.row_height + 3.0f;
    const float padding = desktop_columns ? 3.0f : 4.0f;
    // In the wide desktop layout the view is measured from the page height less the card title;
    // elsewhere it ends at panel_bottom.
    const float visible = desktop_columns ? g.height - CARD_TITLE - 2.0f - g.title_height
                                          : g.panel_bottom - g.title_height;
    for (const auto& column : columns) {
        // Restarts for each column, since columns stand side by side and add nothing to one
        // another's height.
        float above = 0.0f;
        for (const menu::RowSection* s : column) {
            const auto it = std::find(s->positions.begin(), s->positions.end(), focus);
            if (it == s->positions.end()) {
                // The full height of a card that doesn't hold the focus. On the wide desktop the
                // pitch is 22, so a card of 3 rows adds 66 + 21 + 3 = 90, or 143 with the Video
                // preview.
                above += static_cast<float>(s->positions.size()) * pitch + CARD_TITLE + padding +
                         (!g.touch && s->id == VIDEO ? PREVIEW_ROOM : 0.0f);
                continue;
            }
            const auto i = static_cast<float>(it - s->positions.begin());
            // For a card's first row the span starts at the card itself, so its title scrolls into
            // view as well. With 90 above, the second row spans 133 to 159.
            const float top = i == 0.0f ? above : above + CARD_TITLE + pitch * i;
            const float bottom = above + CARD_TITLE + pitch * (i + 1.0f) + 4.0f;
            return reveal(top, bottom, visible, offset);
        }
    }
    // No section holds the focus, so the offset stays as it is apart from being kept from going
    // negative.
    return std::max(offset, 0.0f);
}

// A focus past the last entry leaves top and bottom at 0, which makes reveal return 0: the page
// scrolls back to its start.
float sound_test_scroll(const OptionsGeometry& g, uint64_t focus, float offset) {
    constexpr uint64_t TRACKS = menu::MUSIC_ENTRIES;
    constexpr uint64_t ENTRIES = menu::SOUND_TEST_ENTRIES;
    // Guards the divisions below against a column count of zero.
    const uint64_t per_row = std::max<uint64_t>(g.columns, 1);
    const float pitch = g.cell_height + 3.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    if (focus < ENTRIES) {
        // Rounds up so that a partly filled last row counts: 9 entries in 4 columns take (9 + 3) /
        // 4 = 3 rows.
        const auto music_rows = static_cast<float>((TRACKS + per_row - 1) / per_row);
        const bool music = focus < TRACKS;
        // The second block begins below all the music rows plus fixed spacing, and q restarts from
        // 0 there, so its rows are counted from its own first entry.
        const float base = music ? 15.0f : music_rows * pitch + 4.0f + 15.0f + 11.0f;
        const uint64_t q = music ? focus : focus - TRACKS;
        const float row_top = base + static_cast<float>(q / per_row) * pitch;
        bottom = row_top + g.cell_height;
        // The first row of either block also brings in the 11 units above it; later rows start at
        // their own top.
        top = q < per_row ? base - 11.0f : row_top;
    }
    const float header = g.touch ? 24.0f : 20.0f;
    const float visible = g.panel_bottom - g.title_height - header - 4.0f;
    return reveal(top, bottom, visible, offset);
}

MenuListLayout menu_list_layout(const menu::MenuScreen& screen, std::span<const MenuRow> rows,
                                Viewport viewport, bool touch, bool read_only_rules) {
    MenuListLayout l;
    l.screen = screen;
    // Eight rows or more count as many. That widens an ordinary list to 230 and, off touch, picks
    // the smallest row font, even on the new match screen with map rows.
    const bool many = rows.size() >= 8;
    if (screen.kind == SETUP)
        l.panel_width = 244.0f;
    else if (screen.kind == RULES || screen.kind == OPTIONS || many)
        l.panel_width = 230.0f;
    else
        l.panel_width = 200.0f;
    // Touch widens the panel to at least 300 but keeps 28 units of the viewport free, and the
    // viewport wins: at a width of 320 the panel is 292.
    if (touch)
        l.panel_width =
            std::min(static_cast<float>(viewport.width) - 28.0f, std::max(l.panel_width, 300.0f));
    const bool community =
        std::any_of(rows.begin(), rows.end(), [](const MenuRow& r) { return r.kind == K::Map; });
    if (touch) {
        l.row_font = 25.0f;
        l.row_gap = 8.0f;
        l.padding = 3.0f;
    } else if (many) {
        l.row_font = 12.0f;
        l.row_gap = 7.0f;
        l.padding = 2.0f;
    } else if (screen.kind == SETUP && community) {
        l.row_font = 14.0f;
        l.row_gap = 7.5f;
        l.padding = 2.0f;
    } else {
        l.row_font = 16.0f;
        l.row_gap = 8.0f;
        l.padding = 3.0f;
    }
    l.read_only_rules = read_only_rules;
    // Compared after the touch adjustment, because it needs the final panel width. A 200 panel
    // counts as wide from a viewport of 346.
    l.wide = static_cast<float>(viewport.width) >= l.panel_width + 146.0f;
    return l;
}

// Returns the smallest scroll that shows the item with the margin on both sides; an item already
// in view leaves the offset alone. With top 100, height 20, visible 80, offset 0 and margin 4, the
// end at 120 passes 76, so the result is 44.
float keep_in_view(float top, float height, float visible, float offset, float margin) {
    const float d = top - offset;
    float next = offset;
    if (d < margin) {
        next = offset + d - margin;
    } else {
        const float e = top + height - offset;
        // An item too tall for the view with both margins is aligned by its top. Aligning its end
        // would hide its start, and the next call would move it back.
        if (e - d + 2.0f * margin >= visible)
            next = offset + d - margin;
        else if (e > visible - margin)
            next = offset + e - (visible - margin);
    }
    // Near the start, taking off the margin would give a negative offset, so the result stops at
    // 0.
    return std::max(next, 0.0f);
}

float trophy_road_scroll_offset(bool touch, std::span<const MenuRow> rows, uint64_t focus,
                                Viewport viewport, float offset) {
    // Rows other than milestones, and a focus past the end, keep the current offset.
    if (focus >= rows.size() || rows[focus].kind != K::Milestone) return offset;
    const auto n = static_cast<float>(rows[focus].value);
    const PageFrame page = page_frame(viewport, touch);
    if (!page.narrow) {
        // Wide pages scroll sideways over slots 104 wide, narrow ones downwards over slots 62
        // high. The lower bound keeps room for one slot: milestone value 5 starts at 4 + 520 = 524
        // here.
        const float visible = std::max(page.content_width - 36.0f - 8.0f - 8.0f, 104.0f);
        return keep_in_view(4.0f + 104.0f * n, 104.0f, visible, offset, 24.0f);
    }
    const float visible =
        std::max(page.height - (touch ? 4.0f : 23.0f) - 31.0f - 46.0f - 5.0f, 60.0f);
    return keep_in_view(4.0f + 62.0f * n, 62.0f, visible, offset, 12.0f);
}

// Adds up the sizes before the selected item along one axis and moves the offset just enough to
// show it with 6 units to spare. With size 25, gap 3, visible 100 and offset 0, item 3 starts at
// 94 and ends at 125, so the offset becomes 25.
float tab_bar_offset(std::span<const MenuRow> tabs, uint64_t selected, float offset, float size,
                     float gap, float visible, bool large_text) {
    if (tabs.empty()) return selected == 0 ? 0.0f : offset;
    const auto own_size = [&](const MenuRow& r) {
        // The low byte of a shop option's value is its tag. Tags 9 and 12 get the same larger
        // heights that shop_scroll gives entries of kinds 9 and 12.
        const uint64_t tag = r.value & 0xff;
        if (r.kind == K::ShopOption && (tag == 9 || tag == 12)) return large_text ? 34.0f : 24.0f;
        return size;
    };
    // Clamps a selection past the end to the last tab. The empty case has returned already, so
    // size() - 1 can't wrap.
    const uint64_t at = std::min<uint64_t>(selected, tabs.size() - 1);
    float x = 10.0f;
    for (uint64_t i = 0; i < at; ++i) x += own_size(tabs[i]) + gap;
    // The first item goes fully back to the start, so the leading 10 units show too.
    if (selected == 0) return 0.0f;
    if (offset > x - 6.0f) return std::max(x - 6.0f, 0.0f);
    const float end = x + own_size(tabs[at]) + 6.0f;
    if (end > offset + visible) return end - visible;
    return offset;
}

float leaderboard_scroll_offset(const BoardGeometry& g, const online_ui::BoardUi* board,
                                std::span<const FocusEntry> entries, uint64_t focus, float offset) {
    if (focus >= entries.size()) return offset;
    const FocusEntry& e = entries[focus];
    const auto rows = static_cast<float>(board != nullptr && board->data ? board->data->rows.size()
                                                                         : uint64_t{0});
    // Up to three rows stand on the podium and are left out of the list below, so list positions
    // are counted after them.
    const float podium =
        board != nullptr && online_ui::board_shows_podium(*board) ? std::min(rows, 3.0f) : 0.0f;
    const bool own = board == nullptr || !online_ui::own_row_left_out(*board);
    const float pitch = g.row_font + g.row_padding;
    const float f = g.list_font;
    const float visible = g.avail - g.column_head;
    // With 3 on the podium and a pitch of 14, position 5 lies 28 below the list's start; podium
    // positions clamp to 0.
    const auto below_podium = [&](uint64_t k) {
        return pitch * std::max(static_cast<float>(k) - podium, 0.0f);
    };
    if (!g.narrow) {
        // On wide pages the list alone scrolls, so focus on anything but a board row keeps the
        // offset.
        if (e.kind != 16) return offset;
        // When the player's own row is left out of the list, space for one more row and 6 units is
        // taken from the visible height.
        const float v = visible - (6.0f + (own ? 0.0f : g.row_font + 6.0f) + f) - 4.0f;
        return keep_in_view(below_podium(e.payload) + 2.0f, g.row_font, v, offset, 3.0f);
    }
    const float block = g.touch ? 160.0f : 146.0f;
    // On narrow pages everything scrolls as one stack, so the list starts below the heading line
    // and the block: 14 + 146 + 12 = 172 on the desktop.
    const float head = f + block + 12.0f;
    const float list_end = std::max(rows - podium, 0.0f) * pitch + head;
    float top = 0.0f;
    float height = f;
    switch (e.kind) {
        case 13:
        case 14:
            break;
        case 15:
            top = f + 4.0f;
            height = block;
            break;
        case 16:
            top = head + below_podium(e.payload);
            height = g.row_font;
            break;
        case 17:
            top = list_end + 4.0f;
            height = g.row_font;
            break;
        default:
            // Entries after the list move down past the separate own row when there is one.
            top = list_end + (own ? 4.0f : pitch + 8.0f);
            break;
    }
    return keep_in_view(top, height, visible, offset, 3.0f);
}

// Moves the scroll offset to the focus when a request is pending, using the layout of the screen
// in view. Screens that return at once keep their offset.
void scroll_step(ScrollDrag& scroll, const ScreenInputs& in, const ScreenBuilders* builders) {
    const bool flag = scroll.request;
    // Cleared before the switch, so a request is spent even on a screen that ignores it and can't
    // fire later on another one.
    scroll.request = false;
    const uint64_t kind = kind_of(in);
    switch (kind) {
        case 5:
        case 7:
        case 9:
        case 10:
        case 16:
        case 17:
            return;
        case 6: {
            if (!flag) return;
            const OnlineGeometry& g = in.online_geometry;
            // A wide page has no scrolling here, so an offset left over from a narrow layout is
            // reset.
            if (!g.narrow) {
                scroll.offset = 0.0f;
                return;
            }
            if (in.focus >= in.focus_entries.size()) return;
            const FocusEntry& e = in.focus_entries[in.focus];
            float n = 0.0f;
            if (e.kind == 8)
                n = static_cast<float>(e.payload);
            else if (e.kind == 11)
                n = 4.0f;
            else
                return;
            // Card n starts below the top block and n cards with their gaps. On the narrow desktop
            // page, payload 2 gives 54 + 4 + 2 * 50 = 158.
            const float top = (g.touch ? 64.0f : 54.0f) + g.gap + n * (g.gap + g.card_height);
            const float visible = g.avail - g.row_height - g.gap - 31.0f;
            scroll.offset = keep_in_view(top, g.card_height, visible, scroll.offset, 4.0f);
            return;
        }
        case 14:
            if (flag)
                scroll.offset = trophy_road_scroll_offset(in.touch_layout, in.rows, in.focus,
                                                          in.viewport, scroll.offset);
            return;
        case 15:
            if (flag)
                scroll.offset =
                    options_page_scroll(in.options_geometry, in.rows, in.focus, scroll.offset);
            return;
        case 18:
            if (flag)
                scroll.offset = sound_test_scroll(in.options_geometry, in.focus, scroll.offset);
            return;
        case 8:
            if (flag)
                scroll.offset = leaderboard_scroll_offset(
                    in.board_geometry, in.view.online != nullptr ? &in.view.online->board : nullptr,
                    in.actions, in.focus, scroll.offset);
            return;
        case 11:
            if (flag && builders != nullptr && builders->friends_scroll)
                scroll.offset = builders->friends_scroll(in, scroll.offset);
            return;
        case 12: {
            // Entries that begin with kind 13 or above belong to a dialog over the shop; the page
            // behind it keeps its place.
            const bool dialog = !in.focus_entries.empty() && in.focus_entries.front().kind >= 13;
            if (!flag || dialog) return;
            const uint8_t tab = in.view.online != nullptr ? in.view.online->shop.tab : 0;
            // Uses the shop's own entries and focus, not in.focus, which indexes the screen's
            // general list.
            scroll.offset = shop_scroll(in.shop_geometry, tab, in.shop_entries, in.shop_focus,
                                        scroll.offset, in.touch_layout);
            return;
        }
        case 13:
            if (in.clan_loaded) {
                if (flag && builders != nullptr && builders->clan_scroll)
                    scroll.offset = builders->clan_scroll(in, scroll.offset);
                return;
            }
            // A clan that isn't loaded is drawn as the plain list, so it scrolls like one.
            [[fallthrough]];
        default:
            // Just touch scrolls the plain list; on the desktop spawn_list_page moves its window
            // of rows with the focus instead.
            if (in.touch_layout && flag)
                scroll.offset =
                    tab_bar_offset(in.rows, in.focus, scroll.offset, in.list_layout.row_font,
                                   in.list_layout.padding, in.list_height, in.touch_layout);
            return;
    }
}

}  // namespace dunavrel_client::menu_screen

namespace dunavrel_client::menu_screen {
namespace {

// The first four values are compared with an entry's kind, the two after them with the tab number.
// Both sets contain 3, so they must not be mixed.
constexpr uint8_t SHOP_FILTER = 1;
constexpr uint8_t SHOP_USUAL = 3;
constexpr uint8_t SHOP_ITEM = 4;
constexpr uint8_t SHOP_PACK = 5;
constexpr uint8_t SHOP_TAB_PASS = 2;
constexpr uint8_t SHOP_TAB_DIAMONDS = 3;
constexpr float SHOP_MARGIN = 4.0f;
constexpr float PACK_ROW = 40.0f;
constexpr float DIAMOND_ROW = 76.0f;

bool grid_kind(uint8_t kind) {
    return kind == SHOP_USUAL || kind == SHOP_ITEM;
}

}  // namespace

// Finds where the focused entry sits in the page of the current tab and scrolls to it. Entries
// that don't scroll in that tab or layout return the offset unchanged.
float shop_scroll(const ShopGeometry& g, uint8_t tab, std::span<const FocusEntry> entries,
                  uint64_t focus, float offset, bool large_text) {
    if (focus >= entries.size()) return offset;
    const FocusEntry& e = entries[focus];
    const float visible = g.content_bottom - g.content_top;
    if (grid_kind(e.kind)) {
        if (tab > 1) return offset;
        const auto first_at = std::find_if(entries.begin(), entries.end(),
                                           [](const FocusEntry& x) { return grid_kind(x.kind); });
        // The focused entry is itself a grid entry, so the search succeeds and first is at most
        // focus; the subtraction below can't wrap. With first 3, focus 9 and 3 columns the row is
        // 2.
        const auto first = static_cast<uint64_t>(first_at - entries.begin());
        const uint64_t row = (focus - first) / std::max<uint64_t>(g.columns, 1);
        const bool filter = std::any_of(entries.begin(), entries.end(), [](const FocusEntry& x) {
            return x.kind == SHOP_FILTER && x.payload == 0;
        });
        // The grid starts lower when a narrow page puts a block above it or when a filter line is
        // present, and its visible height shrinks by as much.
        const float top = g.content_top + (g.narrow ? 116.0f : 0.0f) +
                          (filter ? (g.touch ? 25.0f : 16.0f) : 0.0f);
        const float t = static_cast<float>(row) * (g.card_height + g.gap) + 3.0f;
        return keep_in_view(t, g.card_height, g.content_bottom - top, offset, SHOP_MARGIN);
    }
    if (e.kind >= SHOP_PACK && e.kind <= 7) {
        if (tab != SHOP_TAB_DIAMONDS || !g.narrow) return offset;
        const auto packs = static_cast<float>(
            std::count_if(entries.begin(), entries.end(),
                          [](const FocusEntry& x) { return x.kind == SHOP_PACK; }));
        if (e.kind == SHOP_PACK) {
            float k = 0.0f;
            // Counts the packs before the focused one, matching by payload, so other kinds mixed
            // into the list don't shift the result.
            for (const FocusEntry& x : entries) {
                if (x.kind != SHOP_PACK) continue;
                if (x.payload == e.payload) break;
                k += 1.0f;
            }
            return keep_in_view(k * (g.gap + PACK_ROW), PACK_ROW, visible, offset, SHOP_MARGIN);
        }
        // The two taller rows follow the packs. With 3 packs and a gap of 4, kind 6 starts at 3 *
        // 44 + 12 = 144 and kind 7 at 220.
        const float t = packs * (g.gap + PACK_ROW) + 12.0f + (e.kind == 7 ? DIAMOND_ROW : 0.0f);
        return keep_in_view(t, DIAMOND_ROW, visible, offset, SHOP_MARGIN);
    }
    if (e.kind >= 8 && e.kind <= 12) {
        if (tab != SHOP_TAB_PASS) return offset;
        // Selects the entries that take up height in the scrolled column: on narrow pages all but
        // kind 0, on wide ones kinds 9 to 12. A focused kind 8 on a wide page is thus not found,
        // and the offset stays.
        const auto counted = [&](const FocusEntry& x) {
            return g.narrow ? x.kind != 0 : x.kind >= 9 && x.kind <= 12;
        };
        const auto height = [&](const FocusEntry& x) {
            if (x.kind == 9 || x.kind == 12) return large_text ? 34.0f : 24.0f;
            return g.touch ? 25.0f : 16.0f;
        };
        float t = g.narrow ? 92.0f : 0.0f;
        for (const FocusEntry& x : entries) {
            if (!counted(x)) continue;
            // Kinds 9 and 12 are told apart by sub as well; for the other kinds here the kind
            // alone decides.
            const bool same =
                x.kind == e.kind && (x.kind != 9 && x.kind != 12 ? true : x.sub == e.sub);
            if (same) return keep_in_view(t, height(x), visible, offset, SHOP_MARGIN);
            t += height(x) + 2.0f;
        }
        return offset;
    }
    return offset;
}

// Picks the grid entry to remember, in falling order: the one in focus, the one remembered for
// this tab, the worn item, the usual entry of the current filter, the first grid entry. Returns
// nothing when the grid is empty.
std::optional<ShopMemory> remembered_shop_focus(std::span<const FocusEntry> entries, uint64_t focus,
                                                const std::optional<ShopMemory>& memory,
                                                const ShopFocusFacts& facts) {
    const auto chosen = [&](const FocusEntry& e) { return ShopMemory{facts.tab, e}; };
    if (focus < entries.size() && grid_kind(entries[focus].kind)) return chosen(entries[focus]);
    // The pointer leads into entries and is null when nothing matches, so it is valid just as long
    // as that list.
    const auto find = [&](auto pred) -> const FocusEntry* {
        const auto it = std::find_if(entries.begin(), entries.end(), pred);
        return it != entries.end() ? &*it : nullptr;
    };
    if (memory && memory->tab == facts.tab && grid_kind(memory->entry.kind)) {
        const FocusEntry& m = memory->entry;
        // Looks the remembered entry up again and returns the current list's version, since it may
        // have moved or gone. Usual entries are matched by sub, items by payload.
        if (const FocusEntry* kept = find([&](const FocusEntry& x) {
                return x.kind == m.kind &&
                       (m.kind == SHOP_USUAL ? x.sub == m.sub : x.payload == m.payload);
            }))
            return chosen(*kept);
    }
    const FocusEntry* first = find([](const FocusEntry& x) { return grid_kind(x.kind); });
    if (facts.worn_id) {
        if (const auto row = dunavrel_protocol::cosmetic_index(*facts.worn_id)) {
            if (const FocusEntry* worn = find(
                    [&](const FocusEntry& x) { return x.kind == SHOP_ITEM && x.payload == *row; }))
                return chosen(*worn);
            // The worn item is known but not listed, so the first grid entry is taken and the
            // filter's usual entry isn't tried. An id without an index goes on to that step
            // instead.
            if (first != nullptr) return chosen(*first);
            return std::nullopt;
        }
    }
    if (const FocusEntry* usual = find([&](const FocusEntry& x) {
            return x.kind == SHOP_USUAL && x.sub == facts.filter_index;
        }))
        return chosen(*usual);
    if (first != nullptr) return chosen(*first);
    return std::nullopt;
}

}  // namespace dunavrel_client::menu_screen
