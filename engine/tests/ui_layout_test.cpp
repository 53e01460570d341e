// UI layout without a window: computed rectangles of small trees and grids, text nodes,
// scrolling, the steady frame that lays out nothing, and a screen built anew that lays out as
// a fresh one.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/mesh.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/ui_layout.hpp"
#include "engine/src/ui/ui_material.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/ui/ui_render.hpp"

namespace dunavrel_engine::ui {
namespace {

// Lays out small node trees in a real app without a window and compares rectangles, scroll offsets
// and drawn meshes with numbers worked out by hand. UiApp holds the app and a 320 by 200 surface;
// a test spawns nodes, calls app.update(), then reads ComputedNode. Tables of cases go through
// expect_rects, which gives each case an app of its own. Later tests read the counters in
// UiLayoutState and UiDrawState across updates, to show that unchanged nodes cost no layout, text
// shaping or mesh building.
struct UiApp {
    App app;
    UiApp() {
        app.add_plugins<&headless_plugins, &render::render_plugin, &text::text_plugin,
                        &ui_plugin>();
        app.world().insert_resource(UiSurface{{320.0f, 200.0f}, 1.0f});
    }
    World& world() { return app.world(); }
    // Siblings are laid out in the order of these calls. The cases lean on that when they call
    // node inside a braced list, which C++ evaluates from left to right.
    Entity node(Node style, std::optional<Entity> parent = std::nullopt) {
        EntityWorldMut e = world().spawn(std::move(style));
        if (parent) e.insert(ChildOf{*parent});
        return e.id();
    }
    // Dereferences the component without a check, so the entity must carry one.
    const ComputedNode& computed(Entity e) { return *world().get<ComputedNode>(e); }
    Rect rect(Entity e) { return computed(e).rect(); }
};

Node sized(float w, float h) {
    Node n;
    n.width = Val::px(w);
    n.height = Val::px(h);
    return n;
}

Node grid(std::vector<GridTrack> columns) {
    Node n;
    n.display = Display::Grid;
    n.grid_template_columns = std::move(columns);
    return n;
}

// The width stays automatic, so the node fills its grid column unless the test sets one.
Node tall(float h) {
    Node n;
    n.height = Val::px(h);
    return n;
}

// The rectangle is x, y, width, height on the surface, with y growing down.
struct Expect {
    Entity entity;
    Rect rect;
};

// build spawns the tree and returns what to expect; it must not read results, because the update
// comes after it.
struct LayoutCase {
    const char* name;
    std::function<std::vector<Expect>(UiApp&)> build;
};

void expect_rects(const LayoutCase& c) {
    SCOPED_TRACE(c.name);
    // A new app for each case keeps one tree from adding roots or state to the next.
    UiApp u;
    const std::vector<Expect> expected = c.build(u);
    u.app.update();
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const Rect r = u.rect(expected[i].entity);
        EXPECT_FLOAT_EQ(r.x, expected[i].rect.x);
        EXPECT_FLOAT_EQ(r.y, expected[i].rect.y);
        EXPECT_FLOAT_EQ(r.width, expected[i].rect.width);
        EXPECT_FLOAT_EQ(r.height, expected[i].rect.height);
    }
}

TEST(UiLayout, ComputesTheRectanglesOfSmallTrees) {
    const LayoutCase cases[] = {
        {"row stretches its items across",
         [](UiApp& u) {
             const Entity root = u.node(sized(100, 20));
             Node a;
             a.width = Val::px(30);
             Node b;
             b.width = Val::px(20);
             b.margin.left = Val::px(5);
             // The second item starts at 35, after 30 of the first and its own margin of 5.
             // Neither sets a height, so both stretch to 20.
             return std::vector<Expect>{{root, {0, 0, 100, 20}},
                                        {u.node(a, root), {0, 0, 30, 20}},
                                        {u.node(b, root), {35, 0, 20, 20}}};
         }},
        {"column with padding, border and gap sizes itself",
         [](UiApp& u) {
             Node col;
             col.flex_direction = FlexDirection::Column;
             col.width = Val::px(50);
             col.padding = UiRect::all(Val::px(4));
             col.border = UiRect::all(Val::px(1));
             col.row_gap = Val::px(3);
             const Entity root = u.node(col);
             Node item;
             item.height = Val::px(10);
             // Border 1 and padding 4 put the content at 5 and leave 50 - 10 = 40 across. The
             // second item is at 5 + 10 + 3 = 18, and the column's height is 5 + 10 + 3 + 10 + 5 =
             // 33.
             return std::vector<Expect>{{u.node(item, root), {5, 5, 40, 10}},
                                        {u.node(item, root), {5, 18, 40, 10}},
                                        {root, {0, 0, 50, 33}}};
         }},
        {"wrap starts a new line when the next item does not fit",
         [](UiApp& u) {
             Node row = sized(100, 30);
             row.flex_wrap = FlexWrap::Wrap;
             // Keeps the lines packed at the top; otherwise the spare height of 30 could be spread
             // over them and move the second line.
             row.align_content = AlignContent::Start;
             row.column_gap = Val::px(5);
             const Entity root = u.node(row);
             // Two items and a gap use 85, and a third would need 130 of the 100. It opens a line
             // at y 10, right under the first, because the column gap does not separate lines.
             return std::vector<Expect>{{u.node(sized(40, 10), root), {0, 0, 40, 10}},
                                        {u.node(sized(40, 10), root), {45, 0, 40, 10}},
                                        {u.node(sized(40, 12), root), {0, 10, 40, 12}}};
         }},
        {"grow with basis 0 shares the space by factor",
         [](UiApp& u) {
             const Entity root = u.node(sized(90, 10));
             Node a;
             // With basis 0 the whole 90 is free space, shared 1 to 2 as 30 and 60.
             a.flex_basis = Val::px(0);
             a.flex_grow = 1;
             Node b = a;
             b.flex_grow = 2;
             return std::vector<Expect>{{u.node(a, root), {0, 0, 30, 10}},
                                        {u.node(b, root), {30, 0, 60, 10}}};
         }},
        {"space-between puts the free space between items",
         [](UiApp& u) {
             Node row = sized(100, 10);
             row.justify_content = JustifyContent::SpaceBetween;
             row.align_items = AlignItems::Center;
             const Entity root = u.node(row);
             // The items use 30 of 100, so the two gaps get 35 each and the starts are 0, 45 and
             // 90. Centring puts them at (10 - 4) / 2 = 3.
             return std::vector<Expect>{{u.node(sized(10, 4), root), {0, 3, 10, 4}},
                                        {u.node(sized(10, 4), root), {45, 3, 10, 4}},
                                        {u.node(sized(10, 4), root), {90, 3, 10, 4}}};
         }},
        {"absolute insets size and place from the padding box",
         [](UiApp& u) {
             Node parent = sized(100, 80);
             parent.border = UiRect::all(Val::px(2));
             parent.padding = UiRect::all(Val::px(3));
             const Entity root = u.node(parent);
             Node stretched;
             stretched.position_type = PositionType::Absolute;
             stretched.left = Val::px(5);
             stretched.right = Val::px(10);
             stretched.top = Val::px(6);
             stretched.bottom = Val::px(4);
             Node corner = sized(8, 8);
             corner.position_type = PositionType::Absolute;
             corner.right = Val::px(1);
             corner.bottom = Val::px(1);
             // The padding box starts at (2, 2) and is 96 by 76; the padding of 3 plays no part.
             // The first child is 96 - 5 - 10 = 81 wide and 76 - 6 - 4 = 66 high. The second ends
             // 1 short of the right and bottom edges, so it starts at 98 - 1 - 8 = 89 and 78 - 1 -
             // 8 = 69.
             return std::vector<Expect>{{u.node(stretched, root), {7, 8, 81, 66}},
                                        {u.node(corner, root), {89, 69, 8, 8}}};
         }},
        {"percentages of the parent's content box",
         [](UiApp& u) {
             Node parent = sized(210, 110);
             parent.padding = UiRect::all(Val::px(5));
             const Entity root = u.node(parent);
             Node child;
             child.width = Val::percent(50);
             child.height = Val::percent(25);
             // The padding of 5 leaves a content box of 200 by 100, and the percentages are taken
             // from that, not from 210 by 110.
             return std::vector<Expect>{{u.node(child, root), {5, 5, 100, 25}}};
         }},
        {"min and max bound grown and fixed sizes",
         [](UiApp& u) {
             const Entity root = u.node(sized(100, 10));
             Node capped;
             capped.flex_grow = 1;
             capped.max_width = Val::px(30);
             Node floored;
             floored.width = Val::px(5);
             floored.min_width = Val::px(20);
             Node rest;
             rest.flex_grow = 1;
             // The second item is raised from 5 to 20, which leaves 80 for two growing items. An
             // even share of 40 is over the first one's limit of 30, so the 10 it cannot use must
             // go to the last: 30, 20 and 50.
             return std::vector<Expect>{{u.node(capped, root), {0, 0, 30, 10}},
                                        {u.node(floored, root), {30, 0, 20, 10}},
                                        {u.node(rest, root), {50, 0, 50, 10}}};
         }},
        {"display none takes no place and hides the node",
         [](UiApp& u) {
             const Entity root = u.node(sized(100, 10));
             const Entity a = u.node(sized(10, 10), root);
             Node gone = sized(10, 10);
             gone.display = Display::None;
             const Entity b = u.node(gone, root);
             const Entity c = u.node(sized(10, 10), root);
             // The node that is not displayed gets an empty rectangle, and the next one moves up
             // to x 10 as if it were not there.
             return std::vector<Expect>{
                 {a, {0, 0, 10, 10}}, {b, {0, 0, 0, 0}}, {c, {10, 0, 10, 10}}};
         }},
        {"root placed by insets on the surface",
         [](UiApp& u) {
             Node panel = sized(40, 20);
             panel.right = Val::px(10);
             panel.bottom = Val::px(5);
             // Right and bottom insets count from the surface's far edges: 320 - 10 - 40 = 270 and
             // 200 - 5 - 20 = 175.
             return std::vector<Expect>{{u.node(panel), {270, 175, 40, 20}}};
         }},
    };
    for (const LayoutCase& c : cases) expect_rects(c);
}

TEST(UiLayout, ComputesTheRectanglesOfSmallGrids) {
    const LayoutCase cases[] = {
        {"three fr columns share the width left by the gaps",
         [](UiApp& u) {
             Node g = grid({GridTrack::fr(1), GridTrack::fr(1), GridTrack::fr(1)});
             g.width = Val::px(104);
             g.padding = UiRect::all(Val::px(2));
             g.column_gap = Val::px(5);
             const Entity root = u.node(g);
             // Padding takes 4 and two gaps take 10 of the 104, so each column is 90 / 3 = 30 wide
             // and the steps are 35. The height is the row and its padding, 2 + 10 + 2.
             return std::vector<Expect>{{u.node(tall(10), root), {2, 2, 30, 10}},
                                        {u.node(tall(10), root), {37, 2, 30, 10}},
                                        {u.node(tall(10), root), {72, 2, 30, 10}},
                                        {root, {0, 0, 104, 14}}};
         }},
        {"px column first, the rest by fr weight",
         [](UiApp& u) {
             Node g = grid({GridTrack::px(40), GridTrack::fr(2), GridTrack::fr(1)});
             g.width = Val::px(100);
             const Entity root = u.node(g);
             Node narrow = tall(8);
             narrow.width = Val::px(10);
             Node half = tall(8);
             half.width = Val::percent(50);
             // After the 40 px column, 60 is shared 2 to 1, giving columns at 0, 40 and 80. The
             // narrow cell keeps its width of 10 inside its column. The fourth cell opens a row,
             // and its 50% is of the 40 wide column, not of the grid's 100.
             return std::vector<Expect>{{u.node(tall(8), root), {0, 0, 40, 8}},
                                        {u.node(narrow, root), {40, 0, 10, 8}},
                                        {u.node(tall(8), root), {80, 0, 20, 8}},
                                        {u.node(half, root), {0, 8, 20, 8}}};
         }},
        {"fr columns get nothing once px columns overflow",
         [](UiApp& u) {
             Node g = grid({GridTrack::px(40), GridTrack::fr(1), GridTrack::px(20)});
             g.width = Val::px(50);
             const Entity root = u.node(g);
             // The fixed columns need 60 of the 50, so nothing is left to share. The fr column
             // must be 0 wide and not negative, and the third starts at 40 and runs past the
             // grid's edge.
             return std::vector<Expect>{{u.node(tall(5), root), {0, 0, 40, 5}},
                                        {u.node(tall(5), root), {40, 0, 0, 5}},
                                        {u.node(tall(5), root), {40, 0, 20, 5}}};
         }},
        {"a new row after the last column, as tall as its tallest cell",
         [](UiApp& u) {
             Node g = grid({GridTrack::fr(1), GridTrack::fr(1)});
             g.width = Val::px(60);
             g.row_gap = Val::px(4);
             const Entity root = u.node(g);
             // No height of its own: it takes that of its row, 10, from the cell beside it.
             Node stretched;
             Node capped;
             capped.max_height = Val::px(5);
             Node spaced = tall(6);
             spaced.margin = UiRect::all(Val::px(2));
             // Rows start at 0, at 16 + 4 = 20 and at 20 + 10 + 4 = 34. The margins count towards
             // the last row, 2 + 6 + 2 = 10, so the grid ends at 44. They also shift the last cell
             // to 32, 36 and narrow it to 26.
             return std::vector<Expect>{{u.node(tall(10), root), {0, 0, 30, 10}},
                                        {u.node(tall(16), root), {30, 0, 30, 16}},
                                        {u.node(tall(10), root), {0, 20, 30, 10}},
                                        {u.node(stretched, root), {30, 20, 30, 10}},
                                        {u.node(capped, root), {0, 34, 30, 5}},
                                        {u.node(spaced, root), {32, 36, 26, 6}},
                                        {root, {0, 0, 60, 44}}};
         }},
        {"display none and absolute children take no cell",
         [](UiApp& u) {
             Node g = grid({GridTrack::fr(1), GridTrack::fr(1)});
             g.width = Val::px(40);
             const Entity root = u.node(g);
             const Entity a = u.node(tall(10), root);
             Node gone = tall(10);
             gone.display = Display::None;
             const Entity b = u.node(gone, root);
             Node floating = sized(5, 5);
             floating.position_type = PositionType::Absolute;
             floating.right = Val::px(0);
             floating.bottom = Val::px(0);
             const Entity f = u.node(floating, root);
             const Entity c = u.node(tall(10), root);
             const Entity d = u.node(tall(10), root);
             // Cell c sits next to a, although two nodes were spawned between them, and d opens
             // the second row. The absolute child is placed from the edges of the finished 40 by
             // 20 grid: 40 - 5 and 20 - 5.
             return std::vector<Expect>{{a, {0, 0, 20, 10}},
                                        {b, {0, 0, 0, 0}},
                                        {f, {35, 15, 5, 5}},
                                        {c, {20, 0, 20, 10}},
                                        {d, {0, 10, 20, 10}}};
         }},
        {"an auto-height grid in a column sizes itself and moves what follows",
         [](UiApp& u) {
             Node col;
             col.flex_direction = FlexDirection::Column;
             col.width = Val::px(80);
             const Entity root = u.node(col);
             Node g = grid({GridTrack::fr(1), GridTrack::fr(1), GridTrack::fr(1)});
             g.padding = UiRect::all(Val::px(3));
             g.border = UiRect::all(Val::px(1));
             g.row_gap = Val::px(2);
             const Entity board = u.node(g, root);
             std::vector<Expect> out;
             // Five cells in three columns make two rows: 10 + 2 + 10, and 4 of padding and border
             // at each end, is 30. The next item must start there, so the grid's height has to be
             // known before the column places its children.
             for (int i = 0; i < 5; ++i) u.node(tall(10), board);
             out.push_back({board, {0, 0, 80, 30}});
             out.push_back({u.node(tall(7), root), {0, 30, 80, 7}});
             out.push_back({root, {0, 0, 80, 37}});
             return out;
         }},
    };
    for (const LayoutCase& c : cases) expect_rects(c);
}

TEST(UiLayout, ScrollingGridsReportTheirRowsAsContent) {
    struct ScrollCase {
        const char* name;
        bool grid_scrolls_itself;
    };
    const ScrollCase cases[] = {{"grid scrolls its own rows", true},
                                {"column scrolls a grid inside it", false}};
    for (const ScrollCase& sc : cases) {
        SCOPED_TRACE(sc.name);
        UiApp u;
        // Inside the border of 1 the view is 38 by 28, which the expected numbers below build on.
        Node frame = sized(40, 30);
        frame.flex_direction = FlexDirection::Column;
        frame.overflow = Overflow::scroll_y();
        frame.border = UiRect::all(Val::px(1));
        Node g = grid({GridTrack::fr(1), GridTrack::fr(1)});
        g.row_gap = Val::px(5);
        Entity scroller;
        Entity board;
        // Both variants must give the same numbers. Here the grid takes the frame's size, border
        // and overflow and is the scroller itself.
        if (sc.grid_scrolls_itself) {
            g.width = frame.width;
            g.height = frame.height;
            g.overflow = frame.overflow;
            g.border = frame.border;
            scroller = board = u.node(g);
        } else {
            // Keeps the grid at its full height of 40; shrunk to fit the view, it would leave
            // nothing to scroll.
            g.flex_shrink = 0;
            scroller = u.node(frame);
            board = u.node(g, scroller);
        }
        // An offset past the end on purpose, so that the layout has to clamp it.
        u.world().insert(scroller, ScrollPosition{100});
        std::vector<Entity> cells;
        for (int i = 0; i < 6; ++i) cells.push_back(u.node(tall(10), board));
        u.app.update();
        const ComputedNode& c = u.computed(scroller);
        EXPECT_FLOAT_EQ(c.content_size.height, 40.0f);  // three rows and two gaps
        // Content 40 less the view of 28.
        EXPECT_FLOAT_EQ(c.max_scroll_y(), 12.0f);
        // The clamped offset is written back to the component, so readers do not see the 100.
        EXPECT_FLOAT_EQ(u.world().get<ScrollPosition>(scroller)->y, 12.0f);
        // The last cell is in the third row, 30 into the content, moved by the border and the
        // scroll. Its x is the border and one column of 38 / 2 = 19.
        EXPECT_FLOAT_EQ(u.rect(cells[5]).y, 1 + 30 - 12);
        EXPECT_FLOAT_EQ(u.rect(cells[5]).x, 20.0f);
    }
}

TEST(UiLayout, DisplayNoneAndHiddenDifferInPlaceAndVisibility) {
    UiApp u;
    const Entity root = u.node(sized(100, 10));
    const Entity hidden = u.node(sized(10, 10), root);
    // The setting is on the outer node alone; the node inside it has none and has to take it over.
    u.world().insert(hidden, render::Visibility::Hidden);
    const Entity inner = u.node(sized(4, 4), hidden);
    Node none_style = sized(10, 10);
    none_style.display = Display::None;
    const Entity none = u.node(none_style, root);
    const Entity last = u.node(sized(10, 10), root);
    u.app.update();
    EXPECT_FALSE(u.computed(hidden).visible);
    EXPECT_FALSE(u.computed(inner).visible);  // inherited
    EXPECT_FALSE(u.computed(none).visible);
    EXPECT_FLOAT_EQ(u.rect(last).x, 10.0f);  // hidden keeps its place, none does not
}

TEST(UiLayout, ScrolledClippedColumnReportsItsContentSize) {
    UiApp u;
    Node col = sized(40, 30);
    col.flex_direction = FlexDirection::Column;
    col.overflow = Overflow::scroll_y();
    col.border = UiRect::all(Val::px(1));
    const Entity list = u.node(col);
    u.world().insert(list, ScrollPosition{15});
    std::vector<Entity> rows;
    for (int i = 0; i < 5; ++i) {
        Node row;
        row.height = Val::px(10);
        // Without this the rows could be squeezed into the 28 of the view, and the content would
        // not overflow.
        row.flex_shrink = 0;
        rows.push_back(u.node(row, list));
    }
    u.app.update();
    const ComputedNode& c = u.computed(list);
    EXPECT_FLOAT_EQ(c.content_size.height, 50.0f);
    // Five rows of 10 less the view of 28.
    EXPECT_FLOAT_EQ(c.max_scroll_y(), 22.0f);
    EXPECT_FLOAT_EQ(u.rect(rows[2]).y, 1 + 20 - 15);
    ASSERT_TRUE(u.computed(rows[2]).clip.has_value());
    // Children are clipped to the scroller's box inside its border, and that clip stays in place
    // while the rows move.
    EXPECT_EQ(*u.computed(rows[2]).clip, (Rect{1, 1, 38, 28}));

    // The second round starts from a laid-out tree, so changing the scroll offset alone has to be
    // enough to move the rows.
    u.world().insert(list, ScrollPosition{100});
    u.app.update();
    EXPECT_FLOAT_EQ(u.world().get<ScrollPosition>(list)->y, 22.0f);  // clamped
    EXPECT_FLOAT_EQ(u.rect(rows[4]).y, 1 + 40 - 22);
}

TEST(UiLayout, ARowScrolledAcrossMovesItsChildrenLeftAndClampsTheOffset) {
    UiApp u;
    Node strip = sized(30, 20);
    // The first axis is x: the strip scrolls across and clips downwards.
    strip.overflow = Overflow{OverflowAxis::Scroll, OverflowAxis::Clip};
    const Entity row = u.node(strip);
    // ScrollPosition takes y first, then x, so this scrolls 12 across.
    u.world().insert(row, ScrollPosition{0, 12});
    std::vector<Entity> cells;
    for (int i = 0; i < 5; ++i) {
        Node cell = sized(10, 20);
        cell.flex_shrink = 0;
        cells.push_back(u.node(cell, row));
    }
    u.app.update();
    const ComputedNode& c = u.computed(row);
    EXPECT_FLOAT_EQ(c.content_size.width, 50.0f);
    // Five cells of 10 less the strip's width of 30; there is no border to take off here.
    EXPECT_FLOAT_EQ(c.max_scroll_x(), 20.0f);
    EXPECT_FLOAT_EQ(u.rect(cells[2]).x, 20 - 12);

    u.world().insert(row, ScrollPosition{0, 100});
    u.app.update();
    EXPECT_FLOAT_EQ(u.world().get<ScrollPosition>(row)->x, 20.0f);  // clamped
    EXPECT_FLOAT_EQ(u.rect(cells[4]).x, 40 - 20);
}

TEST(UiLayout, TextNodesWrapAtTheirParentsWidth) {
    UiApp u;
    Node col;
    col.flex_direction = FlexDirection::Column;
    col.width = Val::px(90);
    col.padding = UiRect::all(Val::px(5));
    const Entity root = u.node(col);
    const Entity label = u.node(Node{}, root);
    Text t;
    t.text = "A mineração é perigosa, mas o ouro não espera por ninguém.";
    t.size = 10;
    u.world().insert(label, t);
    u.app.update();
    const text::TextLayout* layout = u.world().resource<UiLayoutState>().text_layout(label);
    ASSERT_NE(layout, nullptr);
    EXPECT_GE(layout->lines.size(), 3u);
    // The padding of 5 on both sides leaves 80 of the 90, and that is the width the text has to
    // wrap at.
    EXPECT_LE(layout->width, 80.0f);
    const Rect r = u.rect(label);
    // The label stretches over the column, so its box is 80 wide even where the widest line is
    // shorter; its height does come from the text.
    EXPECT_FLOAT_EQ(r.width, 80.0f);
    EXPECT_FLOAT_EQ(r.height, layout->height);
    EXPECT_FLOAT_EQ(u.rect(root).height, layout->height + 10);
}

// `count` labels under `root`, each a text of size 8 (`word` and its number) on a background.
std::vector<Entity> spawn_labels(UiApp& u, Entity root, int count, const std::string& word) {
    std::vector<Entity> labels;
    for (int i = 0; i < count; ++i) {
        const Entity e = u.node(Node{}, root);
        Text t;
        t.text = word + std::to_string(i);
        t.size = 8;
        u.world().insert(e, t);
        // The background gives each label a box mesh to draw besides its text.
        u.world().insert(e, BackgroundColor{{0.2f, 0.2f, 0.2f, 1.0f}});
        labels.push_back(e);
    }
    return labels;
}

TEST(UiLayout, SteadyFrameRewritesNothingAndOneTextChangeReshapesOnlyIt) {
    UiApp u;
    const Entity root = u.node(sized(200, 100));
    const std::vector<Entity> labels = spawn_labels(u, root, 3, "Linha ");
    u.app.update();
    // The counters are read after a second update, so the work of building the tree is not taken
    // for steady work.
    u.app.update();
    const auto& layout = u.world().resource<UiLayoutState>();
    const auto& draw = u.world().resource<UiDrawState>();
    // The counters are copied as values, while layout and draw are references that show the new
    // numbers after later updates.
    const uint64_t runs = layout.layout_runs;
    const uint64_t rebuilds = draw.rebuilds;
    const uint64_t shapes = layout.text_shapes;
    const Tick computed_tick =
        u.world()
            .storage<ComputedNode>()
            ->ticks_at(u.world().storage<ComputedNode>()->slot_of(labels[0].index))
            .changed;
    const auto& meshes = u.world().resource<render::Assets<render::Mesh>>();
    const Entity first_draw = draw.draws.at(labels[1].to_bits()).front();
    // The version is taken from a label that the test leaves alone, to show later that a
    // neighbour's new text did not touch its mesh.
    const uint64_t mesh_version = meshes.version(u.world().get<render::Mesh2d>(first_draw)->mesh);

    for (int i = 0; i < 3; ++i) u.app.update();
    EXPECT_EQ(layout.layout_runs, runs);
    EXPECT_EQ(draw.rebuilds, rebuilds);
    // An equal tick means that the layout did not write the component again, not even with the
    // same value.
    EXPECT_EQ(u.world()
                  .storage<ComputedNode>()
                  ->ticks_at(u.world().storage<ComputedNode>()->slot_of(labels[0].index))
                  .changed,
              computed_tick);

    // The same value written again is no change at all.
    u.world().get_mut<Text>(labels[2]).set_if_neq(*u.world().get<Text>(labels[2]));
    u.app.update();
    EXPECT_EQ(layout.layout_runs, runs);

    // Edited as a copy, so that set_if_neq compares the old text with the new one and marks a
    // change because they differ.
    Text changed = *u.world().get<Text>(labels[2]);
    changed.text = "Linha dois, mais longa";
    u.world().get_mut<Text>(labels[2]).set_if_neq(changed);
    u.app.update();
    EXPECT_EQ(layout.layout_runs, runs + 1);
    // One more shaping for the one new text; the two other labels keep the glyphs they had.
    EXPECT_EQ(layout.text_shapes, shapes + 1);
    // The other labels' meshes were compared and left alone.
    EXPECT_EQ(meshes.version(u.world().get<render::Mesh2d>(first_draw)->mesh), mesh_version);
}

// Where a node's background lands on the UI surface (y down): the box round its drawn corners.
Rect drawn_box(UiApp& u, Entity e) {
    const auto& draw = u.world().resource<UiDrawState>();
    // The node must have draws, as at() throws without them; the first one is its background.
    const Entity d = draw.draws.at(e.to_bits()).front();
    const auto& meshes = u.world().resource<render::Assets<render::Mesh>>();
    const render::Mesh& mesh = *meshes.get(u.world().get<render::Mesh2d>(d)->mesh);
    const auto& g = *u.world().get<transform::GlobalTransform>(d);
    // Each bound starts beyond the far side, so the first corner replaces all four.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const render::Vec2 p : mesh.positions) {
        const render::Vec2 at = g.apply(p);
        x0 = std::min(x0, at.x);
        x1 = std::max(x1, at.x);
        // World y points up and surface y down, so the sign is turned before the smallest and
        // largest are taken.
        y0 = std::min(y0, -at.y);
        y1 = std::max(y1, -at.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

TEST(UiLayout, AClipStaysWithItsBoxWhateverMovesInsideIt) {
    struct Case {
        const char* name;
        UiTransform box;    // the clipping box's own transform
        UiTransform stage;  // the transform of the stage inside the box
        Rect expected;      // where the stage's filling child shows
    };
    // The stage moved by (10, 5) keeps what lies inside the box, 100 - 10 = 90 by 60 - 5 = 55. The
    // doubled stage is cut back to the full box. When the box itself moves, clip and content move
    // together and nothing is cut.
    const Case cases[] = {
        {"a shaken stage is cut at the box's edge", {}, {{10, 5}, 0, {1, 1}}, {10, 5, 90, 55}},
        {"a grown stage fills the box and no more", {}, {{0, 0}, 0, {2, 2}}, {0, 0, 100, 60}},
        {"a moved box takes its clip along", {{10, 5}, 0, {1, 1}}, {}, {10, 5, 100, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiApp u;
        Node box_style = sized(100, 60);
        box_style.overflow = Overflow::clip();
        const Entity box = u.node(box_style);
        u.world().insert(box, c.box);
        const Entity stage = u.node(sized(100, 60), box);
        u.world().insert(stage, c.stage);
        const Entity fill = u.node(sized(100, 60), stage);
        u.world().insert(fill, BackgroundColor{{0.5f, 0.4f, 0.3f, 1.0f}});
        u.app.update();
        // The box is measured from mesh corners, so the clip has to show in the geometry itself
        // and not just in a stored clip rectangle.
        const Rect got = drawn_box(u, fill);
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(got.width, c.expected.width, 1e-3f);
        EXPECT_NEAR(got.height, c.expected.height, 1e-3f);
    }
}

TEST(UiLayout, RemovingANodeLaysOutAgain) {
    UiApp u;
    const Entity root = u.node(sized(100, 10));
    const Entity a = u.node(sized(30, 10), root);
    const Entity b = u.node(sized(30, 10), root);
    u.app.update();
    EXPECT_FLOAT_EQ(u.rect(b).x, 30.0f);
    // The node is gone, so no component is left to carry a change mark; the layout has to notice
    // the removal itself and close the gap of 30.
    u.world().despawn(a);
    u.app.update();
    EXPECT_FLOAT_EQ(u.rect(b).x, 0.0f);
}

TEST(UiLayout, ATextRemovedFromANodeThatStaysLaysOutAgain) {
    UiApp u;
    Node row;
    // Stops the label from stretching, so its size is that of its text.
    row.align_items = AlignItems::Start;
    const Entity root = u.node(row);
    const Entity label = u.node(Node{}, root);
    Text t;
    t.text = "Carvão";
    t.size = 10;
    u.world().insert(label, t);
    u.app.update();
    EXPECT_GT(u.rect(label).width, 0.0f);
    // The label stays but its Text is gone, so looking for changed texts would not find it. A
    // layout that missed this would keep the old width.
    u.world().remove<Text>(label);
    u.app.update();
    EXPECT_FLOAT_EQ(u.rect(label).width, 0.0f);
    // The row sets no width, so it shrinks to nothing along with its label.
    EXPECT_FLOAT_EQ(u.rect(root).width, 0.0f);
}

// A small screen: a column with a wrapping paragraph, a row of chips that grow, a
// percentage-padded box and a hidden child.
Entity spawn_screen(UiApp& u, std::string_view last_chip, std::vector<Entity>& out) {
    Node col;
    col.flex_direction = FlexDirection::Column;
    col.width = Val::px(150);
    col.padding = UiRect::all(Val::percent(2));
    col.row_gap = Val::px(3);
    const Entity root = u.node(col);
    out.push_back(root);
    // Adds a text node and records it, so out lists the nodes in spawn order. Two screens built by
    // this function can then be compared index by index.
    const auto label = [&](Entity parent, std::string text, float size) {
        const Entity e = u.node(Node{}, parent);
        Text t;
        t.text = std::move(text);
        t.size = size;
        u.world().insert(e, t);
        out.push_back(e);
        return e;
    };
    label(root, "A mina guarda ouro e carvão para quem desce com cuidado.", 9);
    Node chips;
    chips.column_gap = Val::px(4);
    const Entity row = u.node(chips, root);
    out.push_back(row);
    // The last word is the one part that differs between two screens; the other texts and styles
    // are the same every time.
    for (const std::string_view word :
         {std::string_view("Pá"), std::string_view("Lanterna"), last_chip}) {
        Node chip;
        chip.flex_grow = 1;
        chip.padding = UiRect::axes(Val::px(3), Val::px(1));
        const Entity c = u.node(chip, row);
        out.push_back(c);
        label(c, std::string(word), 7);
    }
    Node hidden = sized(40, 40);
    hidden.display = Display::None;
    // A node that is not displayed is recorded too, so its empty rectangle is compared as well.
    out.push_back(u.node(hidden, root));
    return root;
}

TEST(UiLayout, AScreenBuiltAnewLaysOutAsAFreshOneWithoutShapingItsTextsAgain) {
    // What a fresh app lays out, for comparison.
    const auto fresh = [](std::string_view last_chip) {
        // A separate app starts with no stored texts or layouts, and its work leaves the counters
        // of the app under test alone.
        UiApp u;
        std::vector<Entity> nodes;
        spawn_screen(u, last_chip, nodes);
        u.app.update();
        std::vector<Rect> rects;
        for (Entity e : nodes) rects.push_back(u.rect(e));
        return rects;
    };
    UiApp u;
    std::vector<Entity> nodes;
    Entity root = spawn_screen(u, "Picareta", nodes);
    u.app.update();
    const auto& layout = u.world().resource<UiLayoutState>();
    // The first pass builds the same screen again, the second brings a new word, and the third
    // returns to a word that the screen before it did not have. That word must still be known, so
    // its shaping has to outlive a screen without it.
    for (const std::string_view chip : {"Picareta", "Dinamite", "Picareta"}) {
        SCOPED_TRACE(chip);
        // Both counters keep growing over the passes, so they are read before each rebuild and
        // compared by difference.
        const uint64_t shapes = layout.text_shapes;
        const uint64_t reused = layout.subtrees_reused;
        u.world().despawn(root);
        nodes.clear();
        root = spawn_screen(u, chip, nodes);
        u.app.update();
        const std::vector<Rect> expected = fresh(chip);
        ASSERT_EQ(nodes.size(), expected.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            SCOPED_TRACE(i);
            // Compared exactly, not within a tolerance: a reused layout has to give the very same
            // numbers as a new one.
            EXPECT_EQ(u.rect(nodes[i]), expected[i]);
            if (u.world().has<Text>(nodes[i])) {
                // These are new entities, so a reused text layout must also be found under the new
                // node, with a height that fits its box.
                const text::TextLayout* l = layout.text_layout(nodes[i]);
                ASSERT_NE(l, nullptr);
                EXPECT_FLOAT_EQ(l->height, u.rect(nodes[i]).height);
            }
        }
        // Every text was seen before except a new chip's word; the unchanged parts were kept.
        EXPECT_EQ(layout.text_shapes, shapes + (chip == "Dinamite" ? 1 : 0));
        EXPECT_GT(layout.subtrees_reused, reused);
    }
}

// What the UI draws: each node's meshes, their placements and materials, by node.
struct DrawnNode {
    std::vector<render::Vec2> positions, uvs;
    std::vector<uint32_t> indices;
    transform::GlobalTransform placement;
    std::optional<UiMaterial> material;
    // Compares every field exactly, so two snapshots are equal only if meshes, placement and
    // material all match.
    friend bool operator==(const DrawnNode&, const DrawnNode&) = default;
};

template <class M>
void read_material(UiApp& u, Entity d, std::optional<UiMaterial>& out) {
    // Leaves out as it was when the entity has no material of type M or its asset is not found, so
    // a caller can try several types in turn.
    if (const auto* mm = u.world().get<render::MeshMaterial2d<M>>(d))
        if (const M* m = u.world().resource<render::Assets<M>>().get(mm->material)) out = *m;
}

std::map<uint64_t, std::vector<DrawnNode>> drawn(UiApp& u) {
    std::map<uint64_t, std::vector<DrawnNode>> out;
    const auto& meshes = u.world().resource<render::Assets<render::Mesh>>();
    for (const auto& [node, draws] : u.world().resource<UiDrawState>().draws) {
        // Creates the entry even for an empty list of draws, so a node without draws still counts
        // in the comparison.
        std::vector<DrawnNode>& list = out[node];
        for (const Entity d : draws) {
            const render::Mesh& mesh = *meshes.get(u.world().get<render::Mesh2d>(d)->mesh);
            // Mesh data is copied, so a snapshot keeps its contents when the next update rebuilds
            // the meshes.
            DrawnNode n{mesh.positions, mesh.uvs, mesh.indices,
                        *u.world().get<transform::GlobalTransform>(d), std::nullopt};
            // The entity's kind of material is not known here, so the three types are tried in
            // turn and n.material stays empty if none is found.
            read_material<UiBoxMaterial>(u, d, n.material);
            read_material<UiImageMaterial>(u, d, n.material);
            read_material<UiGlyphMaterial>(u, d, n.material);
            list.push_back(std::move(n));
        }
    }
    return out;
}

TEST(UiDraw, BuildsOnlyWhatChangedAndDrawsWhatAWholeBuildDraws) {
    UiApp u;
    Node col;
    col.flex_direction = FlexDirection::Column;
    const Entity root = u.node(col);
    const std::vector<Entity> labels = spawn_labels(u, root, 12, "Galeria ");
    Node box = sized(80, 30);
    box.overflow = Overflow::clip();
    const Entity clip = u.node(box, root);
    u.world().insert(clip, BackgroundColor{{0.1f, 0.1f, 0.2f, 1.0f}});
    const Entity stage = u.node(sized(80, 30), clip);
    // Added before the first update with its default values, so the later steps change a component
    // that is already there.
    u.world().insert(stage, UiTransform{});
    std::vector<Entity> pieces;
    for (int i = 0; i < 4; ++i) {
        Node piece = sized(10, 10);
        piece.position_type = PositionType::Absolute;
        // The lefts are -5, 15, 35 and 55, so the first piece straddles the clip box's left edge
        // and is drawn cut.
        piece.left = Val::px(static_cast<float>(20 * i) - 5.0f);
        const Entity e = u.node(piece, stage);
        u.world().insert(e, BackgroundColor{{1.0f, 0.6f, 0.2f, 0.5f}});
        pieces.push_back(e);
    }
    u.world().insert(pieces[1], BorderColor::all({1.0f, 1.0f, 1.0f, 1.0f}));
    u.app.update();
    u.app.update();
    const UiDrawState& state = u.world().resource<UiDrawState>();

    // built is checked only when whole is false; a whole rebuild is tested by its own counter.
    struct Step {
        const char* what;
        std::function<void()> edit;
        uint64_t built;  // nodes built again
        bool whole;
    };
    // The steps share one world and build on each other: the repeated colour is no change because
    // the first step set it, and the piece hidden midway stays hidden to the end. The two stage
    // steps count 5 nodes, the stage and its four pieces, so they must come before a piece is
    // hidden or removed.
    const Step steps[] = {
        {"one colour",
         [&] {
             u.world().get_mut<BackgroundColor>(labels[3]).set_if_neq(
                 BackgroundColor{{0.5f, 0.1f, 0.1f, 1.0f}});
         },
         1, false},
        {"the stage moves: it and everything on it",
         [&] {
             u.world().get_mut<UiTransform>(stage).set_if_neq(&UiTransform::translation,
                                                              render::Vec2{3.0f, -2.0f});
         },
         5, false},
        {"the stage turns", [&] { u.world().get_mut<UiTransform>(stage)->rotation = 0.3f; }, 5,
         false},
        {"a piece hidden: its draws go",
         [&] { u.world().insert(pieces[2], transform::Visibility::Hidden); }, 0, false},
        // It and the stage, whose content reaches further; the stage's box stays, so the
        // other pieces on it stay as they are.
        {"a piece flies", [&] { u.world().get_mut<Node>(pieces[0])->margin.top = Val::px(4.0f); },
         2, false},
        {"the same colour again",
         [&] {
             u.world().get_mut<BackgroundColor>(labels[3]).set_if_neq(
                 BackgroundColor{{0.5f, 0.1f, 0.1f, 1.0f}});
         },
         0, false},
        {"a node goes", [&] { u.world().despawn(pieces[3]); }, 0, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const uint64_t built = state.nodes_built;
        const uint64_t whole = state.whole_rebuilds;
        s.edit();
        u.app.update();
        // Taken as a difference, because the full build at the end of each pass also moves the
        // counters.
        EXPECT_EQ(state.whole_rebuilds - whole, s.whole ? 1u : 0u);
        if (!s.whole) {
            EXPECT_EQ(state.nodes_built - built, s.built);
        }
        // A build of every node finds nothing to change.
        const auto in_part = drawn(u);
        // The flag makes the next update build everything. It is set after the counters were
        // checked and the partial result was copied, or it would spoil both.
        u.world().resource_mut<UiDrawState>().bypass().dirty = true;
        u.app.update();
        // Had the partial build missed a node that the step affected, the full build would draw it
        // differently here.
        EXPECT_EQ(drawn(u), in_part);
    }
    // A hidden or removed node must lose its entry, not keep an old one that would still be drawn.
    EXPECT_FALSE(state.draws.contains(pieces[2].to_bits())) << "hidden: nothing drawn";
    EXPECT_FALSE(state.draws.contains(pieces[3].to_bits())) << "gone: nothing drawn";
}

}  // namespace
}  // namespace dunavrel_engine::ui
