// The option widgets, built headless and read back from the laid-out nodes: the card, the colour
// tile with its badge, the key cap, the text field box and the page column.
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/tests/support/ui_app.hpp"

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::Entity;
using test_support::UiApp;

// Start alignment leaves a child without a width at the size of its own content. Stretching would
// pull it to the column's width, and the key cap and text field widths measured below would say
// nothing about the widgets.
ui::Node start_column(float w, float h) {
    ui::Node n = sized_node(w, h);
    n.flex_direction = ui::FlexDirection::Column;
    n.align_items = ui::AlignItems::Start;
    return n;
}

const ui::ComputedNode& at(UiApp& u, Entity e) {
    return u.get<ui::ComputedNode>(e);
}

// Every node of the subtree under `e` (itself included) lets the pointer through.
void expect_all_ignore_pointer(UiApp& u, Entity e) {
    // A node with no Pickable at all fails too, since the null test comes first and also keeps the
    // comparison from reading through null. The check is an EXPECT, so the walk goes on and
    // reports each offending entity by index.
    const auto* pick = u.world().get<ui::Pickable>(e);
    EXPECT_TRUE(pick != nullptr && *pick == ui::Pickable::ignore()) << "entity " << e.index;
    for (const Entity child : u.children(e)) expect_all_ignore_pointer(u, child);
}

// All the texts under `e`, depth first.
std::vector<std::string> texts_under(UiApp& u, Entity e) {
    // A node's own text goes in before those of its children, and siblings follow in child order.
    // TextFieldBox compares the whole list, so a caret placed before the text would fail there.
    std::vector<std::string> out;
    if (const auto* t = u.world().get<ui::Text>(e)) out.push_back(t->text);
    for (const Entity child : u.children(e))
        for (std::string& s : texts_under(u, child)) out.push_back(std::move(s));
    return out;
}

TEST(OptionCard, SpansItsParentOrKeepsTheLayoutButPaddingBorderAndGap) {
    UiApp u;
    // The padding of 9, border of 5 and gap of 11 all differ from the 4, 1 and 3 expected of the
    // card, so a value let through from the caller shows up below. Width, margin and direction are
    // the parts that must survive.
    ui::Node layout = sized_node(120.0f, 40.0f);
    layout.padding = {ui::Val::px(9), ui::Val::px(9), ui::Val::px(9), ui::Val::px(9)};
    layout.border = {ui::Val::px(5), ui::Val::px(5), ui::Val::px(5), ui::Val::px(5)};
    layout.row_gap = ui::Val::px(11.0f);
    layout.flex_direction = ui::FlexDirection::Column;
    layout.margin.top = ui::Val::px(2.0f);
    Entity plain{}, laid{};
    ui::Node parent = sized_node(300, 200);
    parent.flex_direction = ui::FlexDirection::Column;
    u.build(parent, [&](ChildCommands& c) {
        plain = spawn_option_card(c, std::nullopt, false).id();
        laid = spawn_option_card(c, layout, true).id();
    });
    // With no layout given, the card takes the full 300 of its parent.
    EXPECT_FLOAT_EQ(at(u, plain).size.width, 300.0f);
    EXPECT_EQ(u.get<ui::BorderColor>(plain), ui::BorderColor::all(option_card_border(false)));
    EXPECT_EQ(u.get<ui::BackgroundColor>(plain).color, option_card_background());

    const ui::ComputedNode& card = at(u, laid);
    EXPECT_FLOAT_EQ(card.size.width, 120.0f) << "the caller's size stays";
    // The card puts its own 4 px padding in place of the caller's 9, and its 1 px border in place
    // of 5. Both lie inside the 120 px width checked above, which leaves 110 for the content.
    EXPECT_FLOAT_EQ(card.padding.left, 4.0f);
    EXPECT_FLOAT_EQ(card.padding.top, 4.0f);
    EXPECT_FLOAT_EQ(card.border.right, 1.0f);
    EXPECT_FLOAT_EQ(card.border.bottom, 1.0f);
    const ui::Node& node = u.get<ui::Node>(laid);
    EXPECT_EQ(node.row_gap, ui::Val::px(3.0f));
    EXPECT_EQ(node.margin.top, ui::Val::px(2.0f)) << "the caller's margin stays";
    EXPECT_EQ(node.flex_direction, ui::FlexDirection::Column);
    // The gold is written out here, while the plain card is compared with what
    // option_card_border(false) returns. A change to the lit border therefore has to be made in
    // this line as well.
    EXPECT_EQ(u.get<ui::BorderColor>(laid).top, kit_gold(0.85f));
    // The card alone takes the pointer.
    const auto* pick = u.world().get<ui::Pickable>(laid);
    // A card with no Pickable passes as well as one with any setting but ignore(), hence the null
    // test first.
    EXPECT_TRUE(pick == nullptr || *pick != ui::Pickable::ignore());
}

TEST(ColourTile, GlowFigureAndBadgeStandByTheTileSize) {
    // w and h are the tile's size and s the figure's scale; the rest is the expected glow. The
    // rows fit one rule: the width is 16 * s + 22, capped at w - 2 and then raised to at least 16;
    // the height is h - 6, at least 8; the left offset is half of what remains of w. For 50 x 70
    // at s = 2, 32 + 22 = 54 is capped at 48, left is (50 - 48) / 2 = 1 and the height is 64.
    struct Case {
        const char* name;
        float w, h, s;
        float glow_left, glow_w, glow_h;
    };
    const Case cases[] = {
        {"roomy", 60, 50, 1, 11, 38, 44},       // 22 + 16
        {"narrow", 16, 40, 1, 0, 16, 34},       // the floor of 16, past the box
        {"squat", 40, 8, 1, 1, 38, 8},          // the height's floor of 8
        {"large figure", 50, 70, 2, 1, 48, 64}  // the box's width less 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh app, so child 0 of the root is this case's tile and nothing is
        // left from the one before.
        UiApp u;
        const LinearColor accent = LinearColor::srgb(0.2f, 0.6f, 1.0f);
        const Kit kit = kit_of(u.world());
        const Entity root = u.build(start_column(300, 200), [&](ChildCommands& p) {
            spawn_colour_tile(p, kit, 4963, accent, c.w, c.h, c.s);
        });
        const Entity tile = u.child(root, 0);
        EXPECT_FLOAT_EQ(at(u, tile).size.width, c.w);
        EXPECT_FLOAT_EQ(at(u, tile).size.height, c.h);
        const std::vector<Entity> parts = u.children(tile);
        // This has to be an ASSERT: the lines below index parts[0] to parts[4] and would read past
        // the end of a shorter list. They also rely on the spawn order of glow, three badge
        // layers, figure.
        ASSERT_EQ(parts.size(), 5u) << "glow, three badge layers, figure";
        const ui::ComputedNode& glow = at(u, parts[0]);
        // Absolute children stand from the padding box, inside the 1 px border.
        EXPECT_FLOAT_EQ(glow.position.x - at(u, tile).position.x - 1.0f, c.glow_left);
        EXPECT_FLOAT_EQ(glow.size.width, c.glow_w);
        EXPECT_FLOAT_EQ(glow.size.height, c.glow_h);
        EXPECT_TRUE(u.shows(parts[0], 10603));
        EXPECT_EQ(u.get<ui::ImageNode>(parts[0]).color, accent);
        EXPECT_TRUE(u.shows(parts[1], 10604));
        EXPECT_TRUE(u.shows(parts[2], 10605));
        EXPECT_TRUE(u.shows(parts[3], 10606));

        const ui::ComputedNode& figure = at(u, parts[4]);
        // The figure's box is 16 x 24 times the scale, so 32 x 48 in the last case, and it does
        // not shrink for the narrow or the squat tile.
        EXPECT_FLOAT_EQ(figure.size.width, 16 * c.s);
        EXPECT_FLOAT_EQ(figure.size.height, 24 * c.s);
        EXPECT_FLOAT_EQ(figure.position.y + figure.size.height + 9.0f - 1.0f,
                        at(u, tile).position.y + c.h)
            << "the feet stand 9 px above the bottom edge";
        // The first value is the number handed to spawn_colour_tile; the other two stay the same
        // whatever the tile's size or scale.
        EXPECT_EQ(u.get<menu_ui::UiAnim>(parts[4]), (menu_ui::UiAnim{4963, 8, 6.5f}));
        // The figure stays white although the glow was given the accent, so the tile's colour must
        // not spread to the figure.
        EXPECT_EQ(u.get<ui::ImageNode>(parts[4]).color, LinearColor::white());
        EXPECT_EQ(u.get<ui::BorderColor>(tile).left.a, 0.5f);
        expect_all_ignore_pointer(u, tile);
    }
}

TEST(ColourTile, BackgroundMixesTheBaseTowardsTheAccentInSrgb) {
    // The base counts for 0.88 and the accent for 0.12, alpha included. Red gives 0.02 * 0.88 +
    // 0.12 = 0.1376 and alpha 0.95 * 0.88 + 0.12 = 0.956. The sum is taken on sRGB values and
    // converted to linear afterwards: red ends near 0.017, whereas mixing the linear values would
    // give about 0.12, far outside the tolerance.
    const LinearColor mixed = colour_tile_background(LinearColor::srgb(1.0f, 0.0f, 0.5f, 1.0f));
    const LinearColor expected = LinearColor::srgb(0.02f * 0.88f + 0.12f, 0.015f * 0.88f,
                                                   0.045f * 0.88f + 0.06f, 0.95f * 0.88f + 0.12f);
    EXPECT_NEAR(mixed.r, expected.r, 1e-5f);
    EXPECT_NEAR(mixed.g, expected.g, 1e-5f);
    EXPECT_NEAR(mixed.b, expected.b, 1e-5f);
    EXPECT_NEAR(mixed.a, expected.a, 1e-5f);
}

TEST(BadgeIcon, LayersRoundFloorAndCentre) {
    // A card 60 wide, the feet at 40, a figure 16 wide, size 8: the layers are 17 and 18 high.
    const auto layers = badge_layers(60.0f, 40.0f, 16.0f, 8.0f);
    // The first layer spans the card less 1 px on each side, 60 - 2 = 58, and is centred on the
    // feet: 40 - 17 / 2 = 31.5, rounded to 32.
    EXPECT_EQ(layers[0], (BadgeLayer{10604, true, 1, 32, 58, 17}));
    // This layer follows the figure's width instead: 16 + 30 = 46, centred at (60 - 46) / 2 = 7.
    // The third layer has the same box and differs in its sprite and flag.
    EXPECT_EQ(layers[1], (BadgeLayer{10605, false, 7, 33, 46, 18}));
    EXPECT_EQ(layers[2], (BadgeLayer{10606, true, 7, 33, 46, 18}));
    // Small sizes keep the floors of 12 and 14; a narrow row caps the widths.
    const auto small = badge_layers(20.0f, 10.5f, 16.0f, 2.0f);
    // Half a pixel rounds up here too: 10.5 - 12 / 2 = 4.5 becomes 5.
    EXPECT_EQ(small[0], (BadgeLayer{10604, true, 1, 5, 18, 12}));
    // 16 + 30 does not fit a width of 20, so the layer is cut to 16, which leaves 2 px on each
    // side.
    EXPECT_EQ(small[1], (BadgeLayer{10605, false, 2, 5, 16, 14}));
}

TEST(KeyCap, ArrowSideFrameAndGrowth) {
    UiApp u;
    const Kit kit = kit_of(u.world());
    const float heights[] = {12, 20, 8};
    // The arrow sides expected for the heights above, pair by pair: the side follows the height
    // but goes no lower than 5 and no higher than 9 in these cases.
    const float sides[] = {7, 9, 5};
    const Entity root = u.build(start_column(300, 200), [&](ChildCommands& c) {
        for (const float h : heights) spawn_key_cap(c, kit, KeyCapLabel::arrow(90), true, h, 6);
        // A row too narrow for its caps: the long name keeps the width it has in the open.
        c.spawn(sized_node(20, 14)).with_children([&](ChildCommands& row) {
            spawn_key_cap(row, kit, KeyCapLabel::text("Backspace"), false, 12, 6);
            spawn_key_cap(row, kit, KeyCapLabel::text("A"), false, 12, 6);
        });
        // The reference cap, child 4 of the root. It stands in the wide column, so its width is
        // the one the first cap in the narrow row has to match.
        spawn_key_cap(c, kit, KeyCapLabel::text("Backspace"), false, 12, 6);
    });
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(heights[i]);
        const Entity cap = u.child(root, i);
        EXPECT_FLOAT_EQ(at(u, cap).size.height, heights[i]);
        // The cap is h + 2 wide unless the arrow and 4 px of padding on each side need more.
        // Height 12 gives max(14, 15) = 15, height 20 gives max(22, 17) = 22 and height 8 gives
        // max(10, 13) = 13.
        EXPECT_FLOAT_EQ(at(u, cap).size.width, std::max(heights[i] + 2, 8 + sides[i]));
        // Child 0 of a cap is its frame and child 1 its arrow or name; the text caps below are
        // read by the same order.
        EXPECT_TRUE(u.shows(u.child(cap, 0), 146));
        EXPECT_EQ(u.get<ui::ImageNode>(u.child(cap, 0)).color, kit_gold()) << "lit";
        const Entity arrow = u.child(cap, 1);
        EXPECT_TRUE(u.shows(arrow, 147));
        EXPECT_FLOAT_EQ(at(u, arrow).size.width, sides[i]);
        EXPECT_FLOAT_EQ(at(u, arrow).size.height, sides[i]);
        // The label takes degrees and the transform holds radians, so 90 must arrive as half of
        // pi.
        EXPECT_NEAR(u.get<ui::UiTransform>(arrow).rotation, std::numbers::pi_v<float> / 2, 1e-6f);
        expect_all_ignore_pointer(u, cap);
    }
    const Entity row = u.child(root, 3);
    const Entity long_cap = u.child(row, 0);
    // More than 20 rules out both the minimum width of 14 and a cap cut to the row's width.
    EXPECT_GT(at(u, long_cap).size.width, 20.0f) << "wider than h + 2 and its row";
    EXPECT_FLOAT_EQ(at(u, long_cap).size.width, at(u, u.child(root, 4)).size.width)
        << "never squeezed";
    EXPECT_EQ(u.get<ui::ImageNode>(u.child(long_cap, 0)).color, LinearColor::white());
    const ui::Text& name = u.get<ui::Text>(u.child(long_cap, 1));
    EXPECT_EQ(name.text, "Backspace");
    EXPECT_EQ(name.linebreak, dunavrel_engine::text::LineBreak::NoWrap);
    // The long name beside it already overflows the row, yet this cap is not squeezed either and
    // keeps its minimum of 12 + 2.
    EXPECT_FLOAT_EQ(at(u, u.child(row, 1)).size.width, 14.0f) << "a short name: h + 2";
}

TEST(KeyCap, FooterLookAndLargeText) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        UiApp u;
        // The flag must be in the world before kit_of is called, because the kit keeps the value
        // it reads at that moment.
        u.world().insert_resource(TouchLayout{touch});
        const Kit kit = kit_of(u.world());
        const Entity root = u.build(start_column(300, 200), [&](ChildCommands& c) {
            spawn_key_cap(c, kit, KeyCapLabel::text("W"), false, FOOTER_KEY_CAP_HEIGHT,
                          FOOTER_KEY_CAP_TEXT, FOOTER_KEY_CAP);
            spawn_key_cap(c, kit, KeyCapLabel::text("W"), false, 12, 6);
        });
        const Entity footer = u.child(root, 0);
        // The touch layout enlarges the text but not the cap: height and padding are the same in
        // both passes.
        EXPECT_FLOAT_EQ(at(u, footer).size.height, 11.0f);
        EXPECT_FLOAT_EQ(at(u, footer).padding.left, 3.0f);
        EXPECT_FLOAT_EQ(at(u, footer).padding.bottom, 3.0f);
        // A lower bound, since the exact width depends on the letter, whose size changes with the
        // layout.
        EXPECT_GE(at(u, footer).size.width, 12.0f);
        EXPECT_FLOAT_EQ(at(u, u.child(root, 1)).padding.right, 4.0f);
        // The footer's text of 6 grows by 1.5 in the touch layout, the same rule that
        // UiKitTextSize checks row by row.
        EXPECT_FLOAT_EQ(u.get<ui::Text>(u.child(footer, 1)).size, touch ? 7.5f : 6.0f);
    }
}

TEST(TextFieldBox, RestEditingAndALongText) {
    // texts holds what is expected inside the box, in order, with the caret as its own entry "_".
    // wider marks a text that has to push the box past its usual 60 px.
    struct Case {
        const char* name;
        std::string text;
        bool editing;
        std::vector<std::string> texts;
        bool wider;
    };
    const std::string long_text = "servidor-muito-comprido.exemplo.com.br:7777";
    const Case cases[] = {
        {"empty at rest", "", false, {}, false},
        {"empty while editing", "", true, {"_"}, false},
        {"a text at rest", "abc", false, {"abc"}, false},
        {"a long text while editing", long_text, true, {long_text, "_"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiApp u;
        const Kit kit = kit_of(u.world());
        const Entity root = u.build(start_column(300, 200), [&](ChildCommands& p) {
            spawn_text_field_box(p, kit, c.text, c.editing, 13.0f);
        });
        const Entity box = u.child(root, 0);
        EXPECT_FLOAT_EQ(at(u, box).size.height, 13.0f);
        // The long text makes the box grow rather than being cut or wrapped. Its exact width
        // depends on the font, so just the lower bound is checked.
        if (c.wider)
            EXPECT_GT(at(u, box).size.width, 60.0f);
        else
            EXPECT_FLOAT_EQ(at(u, box).size.width, 60.0f);
        const std::vector<Entity> parts = u.children(box);
        // The frame is child 0 and carries no text, hence the 1 added to the count. With the count
        // asserted, the loop from index 1 and parts.back() below stay within the list.
        ASSERT_EQ(parts.size(), 1 + c.texts.size());
        EXPECT_TRUE(u.shows(parts[0], 2470));
        EXPECT_EQ(u.get<ui::ImageNode>(parts[0]).color,
                  c.editing ? kit_gold() : LinearColor::white());
        EXPECT_EQ(texts_under(u, box), c.texts);
        for (size_t i = 1; i < parts.size(); ++i) {
            const ui::Text& t = u.get<ui::Text>(parts[i]);
            EXPECT_EQ(t.linebreak, dunavrel_engine::text::LineBreak::NoWrap);
            EXPECT_EQ(t.color, c.editing ? LinearColor::white() : kit_gold());
            EXPECT_FLOAT_EQ(t.size, 6.5f);
            // The caret is a separate node, and Cursor must sit on it and not on the typed text.
            EXPECT_EQ(u.world().get<wide_kit::Cursor>(parts[i]) != nullptr, t.text == "_");
            // Two lines of 6.5 px text would take 13 px even with no space between them, so a
            // height below 13 means the text did not wrap.
            EXPECT_LT(at(u, parts[i]).size.height, 13.0f) << "one line";
        }
        // An empty field at rest has the frame as its last child, which does not keep to the
        // padding. While editing, the last child is the caret, so in the long case it is the caret
        // that ends at the right edge.
        if (!c.texts.empty()) {
            // The text hugs the right edge, inside the 4 px padding.
            const ui::ComputedNode& last = at(u, parts.back());
            EXPECT_FLOAT_EQ(last.position.x + last.size.width,
                            at(u, box).position.x + at(u, box).size.width - 4.0f);
        }
        expect_all_ignore_pointer(u, box);
    }
}

TEST(PageColumn, TwoColumnsTakeTheLayoutOneColumnScrollsOverThePanel) {
    UiApp u;
    ui::Node layout = sized_node(150, 80);
    layout.margin.left = ui::Val::px(6.0f);
    // The values are left, width, top and bottom, so the height of the area is 180 - 30 = 150.
    const PageArea panel{20, 200, 30, 180};
    Entity two{}, one{};
    const Entity root = u.build(start_column(320, 200), [&](ChildCommands& c) {
        two = spawn_page_column(c, panel, false, 25.0f, layout).id();
        auto column = spawn_page_column(c, panel, true, 25.0f, layout);
        column.with_children([](ChildCommands& inside) {
            ui::Node tall = sized_node(100, 400);
            // Without this the child could be shrunk to the 150 px area, leaving nothing to
            // scroll. At its full 400 px there are 250 px of travel, and the starting offset of 25
            // is well within them.
            tall.flex_shrink = 0.0f;
            inside.spawn(tall);
        });
        one = column.id();
    });
    const ui::Node& flowing = u.get<ui::Node>(two);
    EXPECT_EQ(flowing.flex_direction, ui::FlexDirection::Column);
    EXPECT_EQ(flowing.row_gap, ui::Val::px(4.0f));
    EXPECT_FLOAT_EQ(at(u, two).size.width, 150.0f);
    // The caller's left margin of 6 shows in the position, measured from the root because the
    // column takes part in its flow.
    EXPECT_FLOAT_EQ(at(u, two).position.x, at(u, root).position.x + 6.0f);
    EXPECT_EQ(u.world().get<wide_kit::DragScroll>(two), nullptr);

    const ui::ComputedNode& area = at(u, one);
    EXPECT_FLOAT_EQ(area.position.x, 20.0f) << "the caller's layout is not used";
    // The first column is 80 px high and comes before this one in the root. A top of 30 shows that
    // this one is placed by the panel and not below its sibling.
    EXPECT_FLOAT_EQ(area.position.y, 30.0f);
    EXPECT_FLOAT_EQ(area.size.width, 200.0f);
    EXPECT_FLOAT_EQ(area.size.height, 150.0f);
    const ui::Node& scrolling = u.get<ui::Node>(one);
    EXPECT_EQ(scrolling.overflow,
              (ui::Overflow{ui::OverflowAxis::Visible, ui::OverflowAxis::Scroll}));
    EXPECT_EQ(scrolling.row_gap, ui::Val::px(4.0f));
    EXPECT_EQ(u.get<ui::ScrollPosition>(one), (ui::ScrollPosition{25.0f, 0.0f}));
    // The first layout already applies the offset, so the content starts at 5, above the area's
    // top edge.
    EXPECT_FLOAT_EQ(at(u, u.child(one, 0)).position.y, 30.0f - 25.0f) << "scrolled from the start";
    EXPECT_NE(u.world().get<wide_kit::DragScroll>(one), nullptr);
    expect_all_ignore_pointer(u, two);
    // Just the column itself is checked: the tall child was spawned by this test without a
    // Pickable, and the walk through the subtree would fail on it.
    EXPECT_EQ(*u.world().get<ui::Pickable>(one), ui::Pickable::ignore());
}

}  // namespace
}  // namespace dunavrel_client::ui_kit
