// The kit's widgets, built headless and read back from the spawned nodes: buttons and icons, the
// top bar and the player chip, panels, banners, centre messages and twinkles.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/tests/support/ui_app.hpp"

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::Entity;
using test_support::UiApp;

// Rotations are compared in radians: PI / 2 for an arrow pointing onward, 3 * PI / 2 for one
// pointing back.
constexpr float PI = std::numbers::pi_v<float>;

// Commands queued by presses run here, on the world.
struct Presses {
    // One number is appended per command run, so a comparison with a whole vector checks the order
    // of the presses and that none ran twice.
    std::vector<int> steps;
};

// The layout resource goes in before kit_of reads the world, since the kit it returns carries the
// sizes of that layout. Swapping the two lines would give touch rows the sizes of the default
// layout.
Kit kit_for(UiApp& u, bool touch) {
    u.world().insert_resource(TouchLayout{touch});
    return kit_of(u.world());
}

// Start alignment keeps children at their own width. With the default stretch they would take the
// width of the column, and the width checks on the story button and captions would measure the
// parent instead.
ui::Node column_node() {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Column;
    n.align_items = ui::AlignItems::Start;
    return n;
}

// The arguments are icon, colour and side. Colour picks the plate and icon the symbol, each capped
// at 7 on its own, so 9 and 12 both read as 7. The second emblem, 2 and 3, stays under the cap and
// shows that valid indices pass through unchanged.
TEST(UiKitButtons, ClanEmblemCapsBothIndicesAndSizesItsSymbol) {
    UiApp u;
    const Kit kit = kit_of(u.world());
    const Entity root = u.build(ui::Node{}, [&](ChildCommands& c) {
        spawn_clan_emblem(c, kit, 9, 12, 9.0f);
        spawn_clan_emblem(c, kit, 2, 3, 9.0f);
    });
    const Entity capped = u.child(root, 0);
    EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(capped).size.width, 9.0f);
    EXPECT_TRUE(u.shows(u.child(capped, 0), 10470));  // plate: colour 12 read as 7
    EXPECT_TRUE(u.shows(u.child(capped, 1), 10462));  // symbol: icon 9 read as 7
    const ui::ComputedNode& symbol = u.get<ui::ComputedNode>(u.child(capped, 1));
    // A 9 wide plate takes a 6 wide symbol, which leaves (9 - 6) / 2 = 1.5 on each side for the
    // centring check below.
    EXPECT_FLOAT_EQ(symbol.size.width, 6.0f);
    EXPECT_FLOAT_EQ(symbol.size.height, 6.0f);
    // Centred on the plate.
    EXPECT_FLOAT_EQ(symbol.position.x - u.get<ui::ComputedNode>(capped).position.x, 1.5f);
    const Entity plain = u.child(root, 1);
    // Sprites step with the index: colour 3 gives 10466 where 7 gave 10470, and icon 2 gives 10457
    // where 7 gave 10462.
    EXPECT_TRUE(u.shows(u.child(plain, 0), 10466));
    EXPECT_TRUE(u.shows(u.child(plain, 1), 10457));
    // The sides follow two thirds of the size, rounded down: 10 gives 6.67 and so 6, 25 gives
    // 16.67 and so 16. Size 4 would come to 2 that way but is expected to be 3, so tiny emblems
    // keep a visible symbol.
    for (const auto& [size, side] :
         {std::pair{9.0f, 6.0f}, {10.0f, 6.0f}, {12.0f, 8.0f}, {25.0f, 16.0f}, {4.0f, 3.0f}}) {
        SCOPED_TRACE(size);
        EXPECT_FLOAT_EQ(emblem_symbol_side(size), side);
    }
}

// The tint multiplies a sprite that already has colours of its own, so two preset text colours are
// mapped to other tints while the rest pass through. Matching looks at red, green and blue, and
// alpha is carried over from the given colour.
TEST(UiKitButtons, DiamondTintPresets) {
    struct Row {
        const char* name;
        LinearColor given;
        LinearColor tint;
    };
    // Gold matches neither preset and has an alpha of 0.5, so this row also shows that an
    // unmatched colour keeps its transparency.
    const LinearColor gold = LinearColor::srgb(1.0f, 0.8f, 0.3f, 0.5f);
    // The last row repeats the light blue numbers without the srgb conversion. They are a
    // different colour once srgb values are turned into linear ones, so the preset must not match
    // them.
    const Row rows[] = {
        {"light blue keeps its own colours",
         LinearColor::srgb(0.5f, 0.9f, 1.0f, 0.3f),
         {1.0f, 1.0f, 1.0f, 0.3f}},
        {"red softens", LinearColor::srgb(1.0f, 0.55f, 0.5f),
         LinearColor::srgb(1.0f, 0.48f, 0.48f)},
        {"red keeps its alpha", LinearColor::srgb(1.0f, 0.55f, 0.5f, 0.6f),
         LinearColor::srgb(1.0f, 0.48f, 0.48f, 0.6f)},
        {"any other colour as given", gold, gold},
        {"light blue in linear is another colour",
         {0.5f, 0.9f, 1.0f, 1.0f},
         {0.5f, 0.9f, 1.0f, 1.0f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // This is an exact comparison with no tolerance, so the function has to produce its tints
        // through the same srgb conversion as the table.
        EXPECT_EQ(diamond_tint(r.given), r.tint);
    }
    UiApp u;
    const Kit kit = kit_of(u.world());
    const Entity root = u.build(ui::Node{}, [&](ChildCommands& c) {
        spawn_tinted_icon(c, kit, LinearColor::srgb(1.0f, 0.55f, 0.5f), 7.0f);
    });
    const Entity icon = u.child(root, 0);
    EXPECT_TRUE(u.shows(icon, 10525));
    // The spawned image must carry the softened red, 0.48, and not the 0.55 and 0.5 passed in,
    // which proves that the icon goes through diamond_tint.
    EXPECT_EQ(u.get<ui::ImageNode>(icon).color, LinearColor::srgb(1.0f, 0.48f, 0.48f));
    EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(icon).size.width, 7.0f);
    // The icon ignores the pointer, so it does not take presses meant for whatever it is drawn on.
    EXPECT_EQ(u.get<ui::Pickable>(icon), ui::Pickable::ignore());
}

// The turn depends on the sign of the step: a negative step turns 3 * PI / 2, while 0 and 1 both
// turn PI / 2. The layout changes the sizes alone, from a 9 by 9 button with a 6 wide arrow to 26
// by 24 with an 8 wide one.
TEST(UiKitButtons, ArrowSizeAndTurnFollowStepAndLayout) {
    struct Row {
        int8_t step;
        bool touch;
        float width, height, arrow, rotation;
    };
    const Row rows[] = {{-1, false, 9, 9, 6, 3 * PI / 2},
                        {0, false, 9, 9, 6, PI / 2},
                        {1, false, 9, 9, 6, PI / 2},
                        {-1, true, 26, 24, 8, 3 * PI / 2},
                        {1, true, 26, 24, 8, PI / 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << int{r.step} << (r.touch ? " touch" : ""));
        UiApp u;
        const Kit kit = kit_for(u, r.touch);
        const Entity root = u.build(ui::Node{}, [&](ChildCommands& c) {
            // The flag after the step selects the arrow's colour, white when true and translucent
            // gold when false. It is tied to the sign of the step here so that the rows cover both
            // colours. The action is empty because nothing is pressed in this test.
            spawn_arrow_button(c, kit, r.step, r.step > 0, [](dunavrel_engine::World&) {});
        });
        const Entity button = u.child(root, 0);
        // The button acts when the pointer goes down, without waiting for the release.
        EXPECT_EQ(u.get<ui::Button>(button).activate_on, ui::ActivateOn::Press);
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(button).size.width, r.width);
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(button).size.height, r.height);
        const Entity arrow = u.child(button, 0);
        // Both directions share sprite 147, so the rotation is what tells them apart.
        EXPECT_TRUE(u.shows(arrow, 147));
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(arrow).size.width, r.arrow);
        EXPECT_FLOAT_EQ(u.get<ui::UiTransform>(arrow).rotation, r.rotation);
        EXPECT_EQ(u.get<ui::ImageNode>(arrow).color,
                  r.step > 0 ? LinearColor::white() : LinearColor(1.0f, 0.85f, 0.40f, 0.8f));
    }
}

TEST(UiKitButtons, EachPressQueuesItsCommandOnce) {
    UiApp u;
    u.world().insert_resource(Presses{});
    const Kit kit = kit_of(u.world());
    // The inner lambda holds its own copy of the step, so the action stays valid after record has
    // returned and until the press runs it.
    const auto record = [](int step) {
        return
            [step](dunavrel_engine::World& w) { w.resource_mut<Presses>()->steps.push_back(step); };
    };
    const Entity root = u.build(ui::Node{}, [&](ChildCommands& c) {
        // The flag is false for this arrow and true for the next. Both must still answer presses,
        // so the flag does not disable the button.
        spawn_arrow_button(c, kit, -1, false, record(-1));
        spawn_arrow_button(c, kit, 1, true, record(1));
        spawn_icon_text(c, kit, "Continuar", record(7));
    });
    // Children are numbered in spawn order: 0 is the -1 arrow and 1 the +1 arrow. Clicking 1, 0, 1
    // must therefore record 1, -1, 1.
    u.click(u.child(root, 1));
    u.click(u.child(root, 0));
    u.click(u.child(root, 1));
    EXPECT_EQ(u.world().resource<Presses>().steps, (std::vector<int>{1, -1, 1}));
    // A press that is held does not repeat.
    const auto& c = u.get<ui::ComputedNode>(u.child(root, 2));
    // The pointer is set by hand, 5 units inside the button's corner and held down, because a
    // click helper would not leave it pressed across several frames.
    u.world().insert_resource(
        ui::UiPointer{dunavrel_engine::render::Vec2{c.position.x + 5, c.position.y + 5}, true});
    // Three frames pass with the pointer still down. A button that acted on the held state instead
    // of the moment of pressing would record 7 three times.
    for (int i = 0; i < 3; ++i) u.app.update();
    EXPECT_EQ(u.world().resource<Presses>().steps, (std::vector<int>{1, -1, 1, 7}));
}

// Four widgets are stacked in one column and read back by spawn order: the story button, a key
// cap, a caption without an icon and a caption with one. Each layout gets its own app, so nothing
// carries over from one pass to the next.
TEST(UiKitButtons, StoryButtonKeyCapAndCaption) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        UiApp u;
        const Kit kit = kit_for(u, touch);
        const Entity root = u.build(column_node(), [&](ChildCommands& c) {
            spawn_icon_text(c, kit, "Continuar", [](dunavrel_engine::World&) {});
            spawn_key_cap(c, kit, KeyCapLabel::text("Esc"), false, FOOTER_KEY_CAP_HEIGHT,
                          FOOTER_KEY_CAP_TEXT, FOOTER_KEY_CAP);
            spawn_icon_caption(c, kit, std::nullopt, "Regras", 120.0f);
            spawn_icon_caption(c, kit, uint64_t{assets::UI_ICONS[3]}, "Mapa", 120.0f);
        });
        const Entity story = u.child(root, 0);
        // The width is 66 in both layouts, while touch raises the height from 20 to 26 and the
        // text from 9 to 10.5.
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(story).size.width, 66.0f);
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(story).size.height, touch ? 26.0f : 20.0f);
        EXPECT_TRUE(u.shows(u.child(story, 0), 138));
        // The frame sprite is a child like the label, so a negative z index is what keeps it
        // behind the text.
        EXPECT_EQ(u.get<ui::ZIndex>(u.child(story, 0)).value, -1);
        EXPECT_FLOAT_EQ(u.get<ui::Text>(u.child(story, 1)).size, touch ? 10.5f : 9.0f);

        const Entity cap = u.child(root, 1);
        EXPECT_TRUE(u.shows(u.child(cap, 0), 146));
        const ui::Text& key = u.get<ui::Text>(u.child(cap, 1));
        EXPECT_EQ(key.text, "Esc");
        EXPECT_FALSE(key.shadow.has_value());
        // Touch enlarges the key's text from 6 to 7.5, yet the cap keeps the height of 11 checked
        // next.
        EXPECT_FLOAT_EQ(key.size, touch ? 7.5f : 6.0f);
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(cap).size.height, 11.0f);

        // Without an icon the label starts the row; with one the icon does.
        const Entity bare = u.child(root, 2);
        EXPECT_EQ(u.get<ui::Text>(u.child(bare, 0)).text, "Regras");
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(u.child(bare, 0)).position.x,
                        u.get<ui::ComputedNode>(bare).position.x);
        const Entity rule = u.child(bare, 1);
        // The rule fills what the label leaves over: its right edge must land exactly 120, the
        // caption's width, from the caption's left edge.
        EXPECT_FLOAT_EQ(
            u.get<ui::ComputedNode>(rule).position.x + u.get<ui::ComputedNode>(rule).size.width,
            u.get<ui::ComputedNode>(bare).position.x + 120.0f);
        const Entity with_icon = u.child(root, 3);
        EXPECT_TRUE(u.shows(u.child(with_icon, 0), assets::UI_ICONS[3]));
        // The three children are the icon, the label and the rule. The caption without an icon
        // spawns no placeholder, which is why its label is child 0.
        EXPECT_EQ(u.children(with_icon).size(), 3u);
    }
}

// The top bar's parts, by position among its children.
struct BarParts {
    // The crumbs and the heading are not direct children of the bar: they are the first and second
    // child of its middle column.
    Entity bar, back, crumbs, heading;
    size_t children;
};

// The back action dereferences the Presses resource, so a test that clicks the back button must
// insert it first. A test that merely reads the layout can leave it out.
BarParts build_bar(UiApp& u, const Kit& kit, const TopBar& bar) {
    const Entity root = u.build(sized_node(320, 200), [&](ChildCommands& c) {
        spawn_top_bar(
            c, kit, bar,
            [](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::Commands& commands) {
                // The handler receives commands and not the world, so the push is queued and runs
                // when the commands are applied.
                commands.add([](dunavrel_engine::World& w) {
                    w.resource_mut<Presses>()->steps.push_back(0);
                });
            });
    });
    BarParts p{};
    p.bar = u.child(root, 0);
    p.back = u.child(p.bar, 0);
    // An icon takes index 1, right after the back button, and pushes the middle column to index 2.
    // Without one the column is at 1.
    const Entity middle = u.child(p.bar, bar.icon ? 2 : 1);
    p.crumbs = u.child(middle, 0);
    p.heading = u.child(middle, 1);
    p.children = u.children(p.bar).size();
    return p;
}

// n crumbs need n - 1 arrows between them, which makes 2n - 1 parts: three crumbs give 5, one
// gives 1, and an empty list gives 0 with no stray arrow.
TEST(UiKitTopBar, CrumbsAreSeparatedByTurnedArrows) {
    struct Row {
        std::vector<std::string> crumbs;
        size_t parts;
    };
    const Row rows[] = {{{}, 0}, {{"Jogar"}, 1}, {{"Jogar", "Online", "Sala"}, 5}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.crumbs.size());
        UiApp u;
        const Kit kit = kit_of(u.world());
        const BarParts p = build_bar(u, kit, {std::nullopt, "Loja", r.crumbs, "Esc", nullptr});
        const auto parts = u.children(p.crumbs);
        // The count has to stop the test on failure, because the loop below uses each position to
        // index the crumbs and would run past their end if there were too many parts.
        ASSERT_EQ(parts.size(), r.parts);
        for (size_t i = 0; i < parts.size(); ++i) {
            // Even positions are texts and odd ones arrows, so position 4 of the three crumb row
            // is crumb 4 / 2 = 2, "Sala".
            if (i % 2 == 0) {
                EXPECT_EQ(u.get<ui::Text>(parts[i]).text, r.crumbs[i / 2]);
                EXPECT_EQ(u.get<ui::Text>(parts[i]).color, muted_text());
            } else {
                EXPECT_TRUE(u.shows(parts[i], 147));
                EXPECT_FLOAT_EQ(u.get<ui::UiTransform>(parts[i]).rotation, PI / 2);
                EXPECT_EQ(u.get<ui::ImageNode>(parts[i]).color, caption_colour());
            }
        }
        EXPECT_EQ(u.get<ui::Text>(p.heading).text, "Loja");
        EXPECT_EQ(u.get<ui::Text>(p.heading).color, kit_gold());
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(p.bar).size.height, 28.0f);
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(p.bar).size.width, 320.0f);
        EXPECT_EQ(p.children, 2u);  // back button and the middle column
    }
}

// The same full description, with icon, crumbs, key and chip, is given to both layouts, so each
// difference found below comes from the layout and not from the input.
TEST(UiKitTopBar, TouchLayoutDropsKeyCapCrumbsAndChip) {
    const std::vector<std::string> crumbs = {"Jogar", "Online"};
    // The bar is handed a pointer to this chip, so the chip is declared outside the loop and
    // outlives both builds.
    Chip chip;
    chip.name = "Mina";
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        UiApp u;
        u.world().insert_resource(Presses{});
        const Kit kit = kit_for(u, touch);
        const BarParts p =
            build_bar(u, kit, {uint64_t{assets::UI_ICONS[5]}, "Amigos", crumbs, "Esc", &chip});
        const ui::ComputedNode& back = u.get<ui::ComputedNode>(p.back);
        EXPECT_FLOAT_EQ(back.size.height, touch ? 24.0f : 18.0f);
        if (touch) {
            // On touch the width has a lower bound of 34 instead of an exact value, so the target
            // stays wide enough for a finger even though the key cap is gone.
            EXPECT_GE(back.size.width, 34.0f);
        }
        // Frame and arrow, then the key cap only for keys.
        ASSERT_EQ(u.children(p.back).size(), touch ? 2u : 3u);
        EXPECT_TRUE(u.shows(u.child(p.back, 1), assets::BACK_ARROW[0]));
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(u.child(p.back, 1)).size.width,
                        touch ? 14.0f : 12.0f);
        // The crumbs node exists in both layouts and merely collapses to zero height on touch. The
        // heading therefore remains the second child of the middle column, as build_bar expects.
        EXPECT_EQ(u.get<ui::ComputedNode>(p.crumbs).size.height > 0.0f, !touch);
        EXPECT_FLOAT_EQ(u.get<ui::Text>(p.heading).size, touch ? 12.0f : 11.5f);
        // Back, icon, middle and, for keys, the chip.
        EXPECT_EQ(p.children, touch ? 3u : 4u);
        EXPECT_TRUE(u.shows(u.child(p.bar, 1), assets::UI_ICONS[5]));
        // One click on the back button must give one entry, in either layout and with the button's
        // different sizes.
        u.click(p.back);
        EXPECT_EQ(u.world().resource<Presses>().steps.size(), 1u);
    }
}

// The chip's parts: its frame, the face box, the name row and the info row.
struct ChipParts {
    // The face box is child 1 of the chip, between the frame and the text column. It is not kept
    // here, and the test that needs it looks it up itself.
    Entity chip, frame, name_row, info_row;
};

// With no action the chip is a plain node, and with one it becomes a button. The action is moved
// into the spawn call, so the build callback can hand it over just once.
ChipParts build_chip(UiApp& u, const Chip& chip, std::optional<PressAction> action = {}) {
    const Kit kit = kit_of(u.world());
    const Entity root = u.build(
        ui::Node{}, [&](ChildCommands& c) { spawn_player_chip(c, kit, chip, std::move(action)); });
    ChipParts p{};
    p.chip = u.child(root, 0);
    p.frame = u.child(p.chip, 0);
    // Child 2 is the text column, whose first child is the name row and second the info row.
    const Entity column = u.child(p.chip, 2);
    p.name_row = u.child(column, 0);
    p.info_row = u.child(column, 1);
    return p;
}

TEST(UiKitChip, FrameAndPaddingFollowTheChipFrame) {
    struct Row {
        const char* name;
        std::optional<uint64_t> frame;
        uint64_t sprite;
        float slice, padding_left;
    };
    // Without a frame of its own the chip uses sprite 138 with slices of 16 and a left padding of
    // 4. Its own frame has wider borders, 24, and so needs a padding of 6 to keep the face clear
    // of them.
    const Row rows[] = {{"default frame", std::nullopt, 138, 16.0f, 4.0f},
                        {"own frame", assets::UI_FRAMES_3[4], assets::UI_FRAMES_3[4], 24.0f, 6.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UiApp u;
        Chip chip;
        chip.face = assets::RACE_EXTRAS[0][0];
        chip.name = "Mina";
        chip.line = "Nível 3";
        chip.frame = r.frame;
        const ChipParts p = build_chip(u, chip);
        EXPECT_TRUE(u.shows(p.frame, r.sprite));
        EXPECT_FLOAT_EQ(u.get<ui::ImageNode>(p.frame).nine_slice->border.left, r.slice);
        // This reads the requested style, while the two checks after it read the size the layout
        // computed.
        EXPECT_FLOAT_EQ(u.get<ui::Node>(p.chip).padding.left.value, r.padding_left);
        EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(p.chip).size.height, 24.0f);
        EXPECT_GE(u.get<ui::ComputedNode>(p.chip).size.width, 96.0f);
        const Entity face_box = u.child(p.chip, 1);
        // The ring is child 0 and tinted gold, and the face is child 1, drawn over it.
        EXPECT_TRUE(u.shows(u.child(face_box, 0), 140));
        EXPECT_EQ(u.get<ui::ImageNode>(u.child(face_box, 0)).color, kit_gold());
        EXPECT_TRUE(u.shows(u.child(face_box, 1), chip.face));
    }
}

TEST(UiKitChip, LeaguesPastTheLastOrNoneShowNoPicture) {
    for (const uint8_t league : {uint8_t{255}, uint8_t{7}, uint8_t{254}}) {
        SCOPED_TRACE(int{league});
        // 255 is no league at all; the others are bytes past the last league.
        UiApp u;
        Chip chip;
        chip.name = "Mina";
        chip.line = "Convite";
        // For 255 the field is left at its default of no league. 7 and 254 are forced into the
        // enum to show that a value beyond the last league is treated as none and not used to pick
        // a sprite.
        if (league != 255) chip.league = static_cast<League>(league);
        chip.invite = true;
        const ChipParts p = build_chip(u, chip);
        // Without a clan the name row holds the name alone, and without a league or amounts the
        // info row holds the line alone. The counts guard the child lookups that follow.
        ASSERT_EQ(u.children(p.name_row).size(), 1u);
        EXPECT_EQ(u.get<ui::Text>(u.child(p.name_row, 0)).text, "Mina");
        ASSERT_EQ(u.children(p.info_row).size(), 1u);
        EXPECT_EQ(u.get<ui::Text>(u.child(p.info_row, 0)).color, kit_gold());  // an invitation
    }
    // The counterpart: a real league and a clan. The league picture now comes first in the info
    // row and pushes the line to index 1, where it is muted because this chip is no invitation.
    UiApp u;
    Chip chip;
    chip.league = League::BlackDiamond;
    chip.clan = ClanEmblem{1, 2};
    const ChipParts p = build_chip(u, chip);
    EXPECT_TRUE(u.shows(u.child(p.info_row, 0), 2401));
    EXPECT_EQ(u.get<ui::Text>(u.child(p.info_row, 1)).color, muted_text());
    // The emblem stands before the name, and its child 0 is the plate: colour 2 gives sprite
    // 10465.
    EXPECT_TRUE(u.shows(u.child(u.child(p.name_row, 0), 0), 10465));
    EXPECT_FLOAT_EQ(u.get<ui::ComputedNode>(u.child(p.name_row, 0)).size.width, 9.0f);
}

// A missing coin amount drops both the coin and its number, while diamonds show even at 0. The
// sign decides the colour: -5 is red with the softened red tint, and 0 counts as not negative, so
// it is light blue with a white tint, as diamond_tint maps them.
TEST(UiKitChip, AmountsAndTheirColours) {
    struct Row {
        std::optional<uint32_t> coins;
        int32_t diamonds;
        const char* coin_text;
        const char* diamond_text;
        LinearColor colour, tint;
    };
    const LinearColor red = LinearColor::srgb(1.0f, 0.55f, 0.5f);
    const LinearColor blue = LinearColor::srgb(0.5f, 0.9f, 1.0f);
    const Row rows[] = {
        {std::nullopt, -5, nullptr, "-5", red, LinearColor::srgb(1.0f, 0.48f, 0.48f)},
        {1234567u, 0, "1234567", "0", blue, LinearColor::white()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.diamond_text);
        UiApp u;
        Chip chip;
        chip.line = "Ouro";
        chip.league = League::Iron;
        chip.coins = r.coins;
        chip.diamonds = r.diamonds;
        const ChipParts p = build_chip(u, chip);
        auto info = u.children(p.info_row);
        // League, line, [coin, coins], diamond group, amount.
        ASSERT_EQ(info.size(), r.coins ? 6u : 4u);
        EXPECT_TRUE(u.shows(info[0], 2397));
        if (r.coins) {
            EXPECT_TRUE(u.shows(info[2], 9723));
            EXPECT_FLOAT_EQ(u.get<ui::Node>(info[2]).margin.left.value, 3.0f);
            EXPECT_EQ(u.get<ui::Text>(info[3]).text, r.coin_text);
            EXPECT_EQ(u.get<ui::Text>(info[3]).color, kit_gold());
        }
        // Counting from the end finds the diamond group whether or not coins are present: index 4
        // of 6, or index 2 of 4. The amount is always the last entry.
        const Entity group = info[info.size() - 2];
        EXPECT_FLOAT_EQ(u.get<ui::Node>(group).margin.left.value, 3.0f);
        EXPECT_TRUE(u.shows(u.child(group, 0), 10525));
        EXPECT_EQ(u.get<ui::ImageNode>(u.child(group, 0)).color, r.tint);
        EXPECT_EQ(u.get<ui::Text>(info.back()).text, r.diamond_text);
        EXPECT_EQ(u.get<ui::Text>(info.back()).color, r.colour);
    }
}

TEST(UiKitChip, APressActionMakesItAButton) {
    UiApp u;
    u.world().insert_resource(Presses{});
    Chip chip;
    chip.name = "Mina";
    // Both chips are built in one app from the same description, so the action is the sole
    // difference between them.
    const ChipParts plain = build_chip(u, chip);
    EXPECT_FALSE(u.world().has<ui::Button>(plain.chip));
    const ChipParts card = build_chip(
        u, chip, [](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::Commands& commands) {
            commands.add(
                [](dunavrel_engine::World& w) { w.resource_mut<Presses>()->steps.push_back(4); });
        });
    EXPECT_EQ(u.get<ui::Button>(card.chip).activate_on, ui::ActivateOn::Press);
    u.click(card.chip);
    EXPECT_EQ(u.world().resource<Presses>().steps, std::vector<int>{4});
}

// The rectangle is given by its edges and not by a size: left 10, top 20, right 110 and bottom 70
// make a panel of 100 by 50. Without a rectangle the panel takes the parent's full width, 300, and
// the height of its content.
TEST(UiKitPanels, FramePanelAtARectangleOrAcrossTheParent) {
    UiApp u;
    Entity placed, flowing;
    ui::Node parent = sized_node(300, 200);
    parent.flex_direction = ui::FlexDirection::Column;
    const Entity root = u.build(parent, [&](ChildCommands& c) {
        // The ids are stored by reference from inside the build callback, since the panels do not
        // exist before it runs.
        placed = spawn_frame_panel(c, PanelRect{10, 20, 110, 70}, true, true).id();
        flowing = spawn_frame_panel(c, std::nullopt, false, false)
                      .with_children([](ChildCommands& rows) { rows.spawn(sized_node(20, 12)); })
                      .id();
    });
    const ui::ComputedNode& at = u.get<ui::ComputedNode>(placed);
    EXPECT_FLOAT_EQ(at.position.x, 10.0f);
    EXPECT_FLOAT_EQ(at.position.y, 20.0f);
    EXPECT_FLOAT_EQ(at.size.width, 100.0f);
    EXPECT_FLOAT_EQ(at.size.height, 50.0f);
    EXPECT_EQ(u.get<ui::BorderColor>(placed).top, kit_gold(0.85f));
    EXPECT_EQ(u.get<ui::Node>(placed).flex_direction, ui::FlexDirection::Column);
    const ui::ComputedNode& flow = u.get<ui::ComputedNode>(flowing);
    EXPECT_FLOAT_EQ(flow.size.width, 300.0f);
    EXPECT_FLOAT_EQ(flow.size.height, 12.0f + 2 * 4 + 2 * 1);  // its row, padding and border
    EXPECT_EQ(u.get<ui::BorderColor>(flowing).left, LinearColor::srgb(1, 1, 1, 0.07f));
    EXPECT_EQ(u.children(root).size(), 2u);
}

TEST(UiKitPanels, BannerStandsOnItsLineWithTheEditorIcon) {
    UiApp u;
    const Kit kit = kit_of(u.world());
    const LinearColor red = LinearColor::srgb(1.0f, 0.55f, 0.5f);
    editor::icons::Icons with_icon;
    const dunavrel_engine::render::Handle<dunavrel_engine::render::Image> icon{5, 2};
    with_icon.images[24] = icon;
    // The banners get different lines, 100 and 60, so they do not overlap. The first has an empty
    // icon set and the second has image 24 filled, the one the banner looks up.
    const Entity root = u.build(sized_node(300, 200), [&](ChildCommands& c) {
        spawn_status_banner(c, kit, editor::icons::Icons{}, {20, 120, 100, 200}, "Sem conexão",
                            red);
        spawn_status_banner(c, kit, with_icon, {20, 120, 60, 200}, "Sem conexão", red);
    });
    const Entity banner = u.child(root, 0);
    // The banner is anchored from below: its lower edge is 11 under the line, 100 + 11 = 111, and
    // in a parent 200 high that leaves 200 - 111 = 89.
    EXPECT_FLOAT_EQ(u.get<ui::Node>(banner).bottom.value, 89.0f);
    const ui::ComputedNode& c = u.get<ui::ComputedNode>(banner);
    EXPECT_FLOAT_EQ(c.position.y + c.size.height, 111.0f);
    EXPECT_FLOAT_EQ(c.position.x, 20.0f);
    EXPECT_FLOAT_EQ(c.size.width, 120.0f);
    // The border is a stripe on the left edge, so the right side stays at 0.
    EXPECT_FLOAT_EQ(c.border.left, 2.0f);
    EXPECT_FLOAT_EQ(c.border.right, 0.0f);
    // An empty icon set gives a null image, but the node is still spawned and coloured, so the
    // text keeps its place as child 1.
    EXPECT_TRUE(u.get<ui::ImageNode>(u.child(banner, 0)).image.is_null());
    EXPECT_EQ(u.get<ui::ImageNode>(u.child(banner, 0)).color, red);
    EXPECT_EQ(u.get<ui::ImageNode>(u.child(u.child(root, 1), 0)).image, icon);
    // The background leans a little toward the colour, the text toward white.
    const LinearColor background = u.get<ui::BackgroundColor>(banner).color;
    EXPECT_FLOAT_EQ(background.a, 0.94f);
    // The red channel moves 22% of the way from 0.05 to 1: 0.05 + 0.95 * 0.22 = 0.259, mixed as
    // srgb and then converted to linear. The tolerance covers rounding in the conversion.
    EXPECT_NEAR(background.r, LinearColor::srgb(0.05f + 0.95f * 0.22f, 0, 0).r, 1e-5f);
    const LinearColor ink = u.get<ui::Text>(u.child(banner, 1)).color;
    // Green goes a quarter of the way from 0.55 to white, 0.6625. The expected value is read from
    // the red slot, which works because srgb converts each colour channel alike.
    EXPECT_NEAR(ink.g, LinearColor::srgb(0.55f + 0.45f * 0.25f, 0, 0).r, 1e-5f);
    EXPECT_EQ(u.get<ui::Pickable>(banner), ui::Pickable::ignore());
}

TEST(UiKitPanels, CentreMessageGetsAPlateWhenItDoesNotFit) {
    struct Row {
        const char* name;
        float width;
        bool touch;
        bool plate;
    };
    // The text is estimated at 0.55 of its size per character: 10 * 6.5 * 0.55 = 35.75, and 10 * 8
    // * 0.55 = 44 on touch. The room is the width less 8, so 40 leaves 32 and needs a plate, while
    // 44 leaves 36 and does not.
    const Row rows[] = {{"35.75 over 32", 40, false, true},
                        {"35.75 within 36", 44, false, false},
                        {"touch: 44 over 42", 50, true, true},
                        {"touch: 44 within 52", 60, true, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        UiApp u;
        const Kit kit = kit_for(u, r.touch);
        const std::string text = "Conectando";  // 10 characters
        EXPECT_EQ(center_message_fits(kit, text, r.width), !r.plate);
        const Entity root = u.build(sized_node(300, 200), [&](ChildCommands& c) {
            spawn_center_message(c, kit, {10, r.width, 100, 200}, text,
                                 LinearColor::srgb(0.7f, 0.85f, 1.0f));
        });
        const Entity message = u.child(root, 0);
        // A message that fits has the same node with a clear background and no padding, so its
        // text is child 0 either way.
        EXPECT_FLOAT_EQ(u.get<ui::BackgroundColor>(message).color.a, r.plate ? 0.92f : 0.0f);
        EXPECT_FLOAT_EQ(u.get<ui::Node>(message).padding.top.value, r.plate ? 2.0f : 0.0f);
        EXPECT_FLOAT_EQ(u.get<ui::Text>(u.child(message, 0)).size, r.touch ? 8.0f : 6.5f);
        const ui::ComputedNode& c = u.get<ui::ComputedNode>(message);
        // The lower edge stays at 100 + 11 = 111 with or without the plate's padding, so the
        // message grows upward from its line.
        EXPECT_FLOAT_EQ(c.position.y + c.size.height, 111.0f);
    }
    // Characters, not bytes: ten accented letters fit as ten.
    UiApp u;
    // These ten letters take 20 bytes in UTF-8. Counted as bytes they would be estimated at 71.5
    // and fail against 36, but as characters they need 35.75 and fit.
    EXPECT_TRUE(center_message_fits(kit_of(u.world()), "ãéíõúâêôçà", 44));
}

TEST(UiKitPanels, TwinklesAreTwoBarsPerPositionOutOfStep) {
    UiApp u;
    const std::vector<std::pair<float, float>> at = {{10, 20}, {40, 5}};
    const Entity root =
        u.build(sized_node(100, 100), [&](ChildCommands& c) { spawn_twinkles(c, at); });
    const auto bars = u.children(root);
    // The loop below indexes a table of four phases, so a different number of bars has to end the
    // test here.
    ASSERT_EQ(bars.size(), 4u);
    // The two bars of one position share a phase and so brighten together, while the next position
    // is shifted by 2.1 and does not pulse in step with the first.
    const float phases[] = {0.0f, 0.0f, 2.1f, 2.1f};
    for (size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(u.get<wide_kit::Twinkle>(bars[i]).phase, phases[i]);
        EXPECT_EQ(u.get<ui::Pickable>(bars[i]), ui::Pickable::ignore());
    }
    // A plus sign: the upright bar one in from the position, the crossbar one down.
    const ui::ComputedNode& upright = u.get<ui::ComputedNode>(bars[2]);
    const ui::ComputedNode& cross = u.get<ui::ComputedNode>(bars[3]);
    // For the position 40, 5 the upright bar covers x 41 and y 5 to 7, and the crossbar covers x
    // 40 to 42 and y 6, so they meet at 41, 6.
    EXPECT_EQ(upright.rect(), (ui::Rect{41, 5, 1, 3}));
    EXPECT_EQ(cross.rect(), (ui::Rect{40, 6, 3, 1}));
    // An empty list must spawn nothing, not even a container node.
    const Entity none = u.build(ui::Node{}, [&](ChildCommands& c) { spawn_twinkles(c, {}); });
    EXPECT_TRUE(u.children(none).empty());
}

}  // namespace
}  // namespace dunavrel_client::ui_kit
