// The UI kit's text builders: the size rule, shortening by characters, the boxes they build
// and how clicks go through their texts.
#include <gtest/gtest.h>

#include "client/src/base/ui_kit/ui_kit.hpp"

#include "client/src/base/assets/assets.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::App;
using dunavrel_engine::Entity;

TEST(UiKitTextSize, FollowsTheRuleOnlyInTheTouchLayout) {
    struct Row {
        float size;
        float touch;
    };
    // In the touch layout a size grows by 1.5, is held between 7 and 12, and never ends below
    // where it began. 4 gives 5.5 and is raised to 7, 6 gives 7.5, 10.6 gives 12.1 and is held at
    // 12, and 14 is already larger and stays.
    const Row rows[] = {{4.0f, 7.0f},   {5.5f, 7.0f},  {6.0f, 7.5f},   {6.5f, 8.0f},
                        {7.5f, 9.0f},   {9.0f, 10.5f}, {10.5f, 12.0f}, {10.6f, 12.0f},
                        {11.5f, 12.0f}, {14.0f, 14.0f}};
    dunavrel_engine::World world;
    world.insert_resource(TouchLayout{true});
    const Kit touch = kit_of(world);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.size);
        EXPECT_FLOAT_EQ(scaled_text_size(r.size, false), r.size);
        EXPECT_FLOAT_EQ(scaled_text_size(r.size, true), r.touch);
        EXPECT_FLOAT_EQ(scaled_text_size(touch, r.size), r.touch);
    }
    world.resource_mut<TouchLayout>()->on = false;
    // A new kit is needed after the flag changes, since one made earlier keeps the old value.
    EXPECT_FLOAT_EQ(scaled_text_size(kit_of(world), 6.0f), 6.0f);
    world.remove_resource<TouchLayout>();
    EXPECT_FALSE(kit_of(world).touch);  // no flag reads as off
}

TEST(UiKitEllipsize, ShortensByCharactersNeverSplittingOne) {
    // limit counts characters, not bytes, and includes the "…" mark: a limit of 5 leaves four
    // letters and the mark. from_end keeps the tail of the text and puts the mark in front.
    struct Row {
        const char* name;
        const char* text;
        unsigned limit;
        bool from_end;
        const char* expected;
    };
    // "Caverná" has 7 characters but 8 bytes in UTF-8, so counting bytes would shorten it at a
    // limit of 7. "xãbcdefg" has 8 characters and keeps its last 6 behind the mark, with "ã"
    // dropped whole. A limit of 0 acts like 1: "abc" becomes the mark alone, while "a" still fits.
    const Row rows[] = {
        {"fits exactly", "Galerias", 8, false, "Galerias"},
        {"head", "Galerias", 5, false, "Gale…"},
        {"tail", "Galerias", 5, true, "…rias"},
        {"limit one", "Galerias", 1, false, "…"},
        {"accent counts once", "Caverná", 7, false, "Caverná"},
        {"accent never cut", "Cavernã", 6, false, "Caver…"},
        {"accent kept whole at the tail", "ãbcdefg", 7, true, "ãbcdefg"},
        {"tail keeps a multi-byte start", "xãbcdefg", 7, true, "…bcdefg"},
        {"empty", "", 3, false, ""},
        {"limit zero keeps the mark", "abc", 0, false, "…"},
        {"limit zero from the end", "abc", 0, true, "…"},
        {"limit zero, one character fits", "a", 0, false, "a"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(ellipsize(r.text, r.limit, r.from_end), r.expected);
    }
}

struct KitApp {
    App app;
    KitApp() {
        app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_engine::text::text_plugin,
                        &ui::ui_plugin>();
        // A surface of 200 x 100 at scale 1, so that laid-out sizes and pointer positions can be
        // compared directly with the style's pixels.
        app.world().insert_resource(ui::UiSurface{{200.0f, 100.0f}, 1.0f});
    }
    // Runs `build` with a parent node spawned by commands, as a screen builder would.
    template <class F>
    Entity build(ui::Node parent_style, F&& build) {
        auto commands = app.world().commands();
        auto parent = commands.spawn(parent_style);
        parent.with_children([&](dunavrel_engine::ChildCommands& c) { build(c); });
        // Commands are only queued until this flush; before it the components cannot be read or
        // added to. The flush does not run a layout, so a test must call app.update() before it
        // reads a ComputedNode.
        app.world().flush();
        return parent.id();
    }
    Entity only_child(Entity e) {
        // The entity must already have children, because the Children pointer is read without a
        // null test.
        return app.world().get<dunavrel_engine::Children>(e)->entities.at(0);
    }
};

TEST(UiKitBuilders, TextBoxTwoIsAtMostItsLinesHigh) {
    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        KitApp k;
        // This comes before kit_of, which copies the flag into the kit. Clearing the flag after
        // the build then shows that the sizes were settled when the box was spawned.
        k.app.world().insert_resource(TouchLayout{touch});
        const Kit kit = kit_of(k.app.world());
        const Entity parent = k.build(ui::Node{}, [&](dunavrel_engine::ChildCommands& c) {
            spawn_text_box_2(c, kit, "Uma linha longa que quebra muitas e muitas vezes seguidas",
                             LinearColor::white(), 6.0f, 40.0f, 2.0f);
        });
        // A built screen keeps its sizes.
        k.app.world().resource_mut<TouchLayout>()->on = false;
        k.app.update();
        const Entity box = k.only_child(parent);
        const Entity label = k.only_child(box);
        const float size = touch ? 7.5f : 6.0f;
        // Two lines at 1.3 times the text size: 2 * 6 * 1.3 = 15.6, or 2 * 7.5 * 1.3 = 19.5 in the
        // touch layout. The limit follows the enlarged size, otherwise the second line would be
        // cut.
        EXPECT_FLOAT_EQ(k.app.world().get<ui::Node>(box)->max_height.value, 2 * size * 1.3f);
        EXPECT_FLOAT_EQ(k.app.world().get<ui::Text>(label)->size, size);
        const ui::ComputedNode& c = *k.app.world().get<ui::ComputedNode>(box);
        // The small margin allows for float rounding in the layout.
        EXPECT_LE(c.size.height, (touch ? 19.5f : 15.6f) + 1e-4f);
        EXPECT_FLOAT_EQ(c.size.width, 40.0f);
        // The text runs on below the box, which clips it.
        EXPECT_GT(k.app.world().get<ui::ComputedNode>(label)->content_size.height, c.size.height);
        EXPECT_TRUE(k.app.world().get<ui::Node>(box)->overflow.clips_y());
    }
}

TEST(UiKitBuilders, TextsGiveTheirStyles) {
    KitApp k;
    const LinearColor gold = LinearColor::srgb(0.9f, 0.7f, 0.2f);
    const Kit kit = kit_of(k.app.world());
    const Entity parent = k.build(ui::Node{}, [&](dunavrel_engine::ChildCommands& c) {
        // The three builders run in this order, and kids[0] to kids[2] below depend on it.
        spawn_text(c, kit, "Loja", gold, 50.0f);
        spawn_text_node(c, kit, "Editor", gold, 9.0f);
        spawn_tag_text(c, kit, "VOCÊ", gold, true);
    });
    k.app.update();
    const auto& kids = k.app.world().get<dunavrel_engine::Children>(parent)->entities;
    const ui::Text& plain = *k.app.world().get<ui::Text>(kids[0]);
    EXPECT_EQ(plain.text, "Loja");
    EXPECT_EQ(plain.color, gold);
    EXPECT_FALSE(plain.shadow.has_value());
    EXPECT_EQ(plain.justify, dunavrel_engine::text::Justify::Center);
    // spawn_text adds no Pickable, whereas spawn_text_node sets it to ignore, as checked further
    // down.
    EXPECT_FALSE(k.app.world().has<ui::Pickable>(kids[0]));
    EXPECT_FLOAT_EQ(k.app.world().get<ui::Node>(kids[0])->margin.bottom.value, 1.0f);
    const ui::Text& node = *k.app.world().get<ui::Text>(kids[1]);
    EXPECT_EQ(node.shadow, text_shadow());
    EXPECT_FLOAT_EQ(node.shadow->offset.y, 1.1f);
    EXPECT_EQ(node.justify, dunavrel_engine::text::Justify::Left);
    EXPECT_EQ(*k.app.world().get<ui::Pickable>(kids[1]), ui::Pickable::ignore());
    const ui::Node& tag = *k.app.world().get<ui::Node>(kids[2]);
    EXPECT_EQ(tag.position_type, ui::PositionType::Absolute);
    // The tag is pinned to the right edge, so left has to stay auto; with both sides set it would
    // no longer simply hug the right.
    EXPECT_TRUE(tag.left.is_auto());
    EXPECT_FLOAT_EQ(tag.right.value, 1.0f);
    // The tag's text is on a child of the placed box, unlike the two builders before it, which put
    // the text on the node itself.
    EXPECT_FLOAT_EQ(k.app.world().get<ui::Text>(k.only_child(kids[2]))->size, 5.5f);

    // The display font comes from the game assets, the default font until they are built.
    const TextBundle display = text_bundle(kit, "Vitória", gold, 11.5f);
    EXPECT_EQ(display.text.shadow, display_shadow());
    EXPECT_EQ(display.text.font, dunavrel_engine::text::DEFAULT_FONT);
    assets::GameAssets built;
    built.display_font = dunavrel_engine::text::FontHandle{3, 1};
    k.app.world().insert_resource(built);
    // A new kit is made because the first one dates from before the assets were inserted. The
    // handle is just compared, so no font has to be loaded for it.
    EXPECT_EQ(text_bundle(kit_of(k.app.world()), "Vitória", gold, 11.5f).text.font,
              built.display_font);
    EXPECT_EQ(text_part("Olá"), (HintPart{"Olá", std::nullopt}));
    // A key may be given as a name or as a number, and both go into the same list in one part. A
    // plain text part has no list at all.
    EXPECT_EQ(styled_text_part("Use", {std::string("Espaço"), 7u}).keys->size(), 2u);
}

// Kept as a resource so that the observer can reach it through its context and the test can read
// it afterwards.
struct Clicks {
    int count = 0;
};

TEST(UiKitBuilders, AClickOnACaptionActivatesTheButtonBehindIt) {
    KitApp k;
    k.app.world().insert_resource(Clicks{});
    ui::Node button_style;
    button_style.width = ui::Val::px(80);
    button_style.height = ui::Val::px(30);
    button_style.justify_content = ui::JustifyContent::Center;
    button_style.align_items = ui::AlignItems::Center;
    const Kit kit = kit_of(k.app.world());
    const Entity button = k.build(button_style, [&](dunavrel_engine::ChildCommands& c) {
        spawn_text_2(c, kit, "Comprar", LinearColor::white(), 70.0f);
    });
    // build takes just a node style, so the button and its observer are added once the entity
    // exists.
    k.app.world().insert(button, ui::Button{});
    k.app.world().observe(
        button, [](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::SystemCtx& ctx) {
            ++ctx.resource_mut<Clicks>()->count;
        });
    // The caption has no position until a layout has run, and the click is aimed at its centre.
    k.app.update();
    const ui::ComputedNode& caption = *k.app.world().get<ui::ComputedNode>(k.only_child(button));
    const dunavrel_engine::render::Vec2 at{caption.position.x + caption.size.width / 2,
                                           caption.position.y + caption.size.height / 2};
    // A click is a press followed by a release at the same point, and each needs its own update to
    // be seen as a change.
    for (const bool pressed : {true, false}) {
        k.app.world().insert_resource(ui::UiPointer{at, pressed});
        k.app.update();
    }
    // The count would be 0 if the caption kept the pointer from the button, and 2 if press and
    // release each activated it.
    EXPECT_EQ(k.app.world().resource<Clicks>().count, 1);
}

}  // namespace
}  // namespace dunavrel_client::ui_kit
