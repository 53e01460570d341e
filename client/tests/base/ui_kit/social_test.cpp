// The widgets the social screens and the lobby share: the avatar's sprite by code, the list row's
// text, placeholder and caret, and which status the bottom line shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/tests/support/ui_app.hpp"

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::Entity;
using test_support::UiApp;

TEST(UiKitSocial, AvatarSpritesByCode) {
    // The codes stand at the edges of three runs. 0 to 31 count up from 2324, so 31 gives 2355; 32
    // to 98 count up from 9587, so 98 gives 9587 + 66 = 9653; from 99 up to 255, the largest a
    // uint8_t holds, the sprite stays 9654.
    const std::pair<uint8_t, uint64_t> codes[] = {{0, 2324},  {31, 2355}, {32, 9587},
                                                  {98, 9653}, {99, 9654}, {255, 9654}};
    // The cast prints the code as a number; a uint8_t would be streamed as a character.
    for (const auto& [code, sprite] : codes) EXPECT_EQ(avatar_sprite(code), sprite) << int(code);
    // One code from each of the three runs above; the figure has its own sprite numbers.
    const std::pair<uint8_t, uint64_t> figures[] = {{5, 488}, {40, 5507}, {200, 9519}};
    for (const auto& [code, sprite] : figures)
        EXPECT_EQ(avatar_figure_sprite(code), sprite) << int(code);
    // 44 is the smallest size that gets the second node, so it is tested itself, with one size
    // below and one above.
    for (const float size : {30.0f, 44.0f, 79.0f}) {
        SCOPED_TRACE(size);
        UiApp u;
        const Kit kit = kit_of(u.world());
        const Entity root = u.build(ui::Node{}, [&](dunavrel_engine::ChildCommands& c) {
            spawn_player_avatar(c, kit, 33, LinearColor::srgb(0.5f, 0.5f, 0.5f), size);
        });
        const auto kids = u.children(root);
        ASSERT_EQ(kids.size(), size < 44.0f ? 1u : 2u);
        // The avatar is the last child whether or not another node precedes it, so back() works
        // for both counts. Code 33 is the second of its run: 9587 + 1 = 9588.
        EXPECT_TRUE(u.shows(kids.back(), 9588));
        EXPECT_EQ(u.get<ui::ImageNode>(kids.back()).color, LinearColor::srgb(0.5f, 0.5f, 0.5f));
    }
}

TEST(UiKitSocial, ListRowShowsTextPlaceholderAndCaret) {
    // shown is the text node's own string, without the caret. An empty field that is being edited
    // must show an empty string, not the placeholder.
    struct Case {
        const char* name;
        std::string text;
        bool editing;
        std::string shown;
        bool caret;
    };
    const Case cases[] = {{"empty shows the placeholder", "", false, "—", false},
                          {"a value in white", "Ana", false, "Ana", false},
                          {"editing an empty field", "", true, "", true},
                          {"editing a value", "Ana", true, "Ana", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiApp u;
        const Kit kit = kit_of(u.world());
        ListRowSpec spec;
        spec.width = 80.0f;
        spec.height = 11.0f;
        spec.text = c.text;
        spec.placeholder = "—";
        spec.editing = c.editing;
        const Entity root = u.build(
            ui::Node{}, [&](dunavrel_engine::ChildCommands& p) { spawn_list_row(p, kit, spec); });
        const Entity row = u.child(root, 0);
        EXPECT_TRUE(u.shows(u.child(row, 0), 2470));
        EXPECT_EQ(u.get<ui::ImageNode>(u.child(row, 0)).color,
                  c.editing ? kit_gold() : LinearColor::white());
        const ui::Text& t = u.get<ui::Text>(u.child(row, 1));
        EXPECT_EQ(t.text, c.shown);
        // Muted goes with the placeholder alone: the text has to be empty and the row not in
        // editing. An empty row turns white as soon as editing starts.
        EXPECT_EQ(t.color, c.text.empty() && !c.editing ? muted_text() : LinearColor::white());
        // The caret is a span of the same text node, so it adds no child and leaves t.text equal
        // to the typed value. In the text field box it is a node of its own.
        EXPECT_EQ(t.spans.size(), c.caret ? 1u : 0u);
        EXPECT_FLOAT_EQ(u.get<ui::Node>(row).width.value, 80.0f);
    }
}

TEST(UiKitSocial, StatusLinePicksLinkStatusOrHelp) {
    // An empty shown means that the line must not be built at all, which is different from a line
    // with an empty text.
    struct Case {
        const char* name;
        std::optional<LinkStatus> link;
        std::optional<std::string> help;
        std::optional<std::string> shown;
        bool banner;
    };
    // The second number of a link status decides its rank. 0 and 1 win over the help text, and 1
    // is also drawn as a banner; 2 gives way to the help and appears when there is none.
    const Case cases[] = {
        {"nothing to say", std::nullopt, std::nullopt, std::nullopt, false},
        {"the help text", std::nullopt, "Pick a map", "Pick a map", false},
        {"progress wins", LinkStatus{"Connecting…", 0}, "Pick a map", "Connecting…", false},
        {"an error is a banner", LinkStatus{"No server", 1}, "Pick a map", "No server", true},
        {"a note yields to help", LinkStatus{"Note", 2}, "Pick a map", "Pick a map", false},
        {"a note alone", LinkStatus{"Note", 2}, std::nullopt, "Note", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiApp u;
        const Kit kit = kit_of(u.world());
        ui::Node screen;
        screen.width = ui::Val::px(300.0f);
        screen.height = ui::Val::px(200.0f);
        const Entity root = u.build(screen, [&](dunavrel_engine::ChildCommands& p) {
            spawn_screen_status_line(p, kit, editor::icons::Icons{},
                                     StatusLine{c.link, c.help, 10.0f, 150.0f, 200.0f});
        });
        std::vector<std::string> texts;
        // The texts are gathered from the whole world and not just from the line, so a help text
        // left standing beside the link status would break the comparison.
        u.world().query<const ui::Text>().each(
            [&](Entity, const ui::Text& t) { texts.push_back(t.text); });
        if (!c.shown) {
            EXPECT_TRUE(u.children(root).empty());
            // With no line there is no child 0 to measure and no string in c.shown to read, so the
            // case has to end here.
            continue;
        }
        EXPECT_EQ(texts, std::vector<std::string>{*c.shown});
        // The line's bottom edge stands 21 pixels above the viewport's.
        const ui::ComputedNode& line = u.get<ui::ComputedNode>(u.child(root, 0));
        // 200 - 21 = 179. The bottom edge is what is fixed, so the check holds for the plain line
        // and the banner even if their heights differ.
        EXPECT_FLOAT_EQ(line.position.y + line.size.height, 179.0f);
        // The presence of a border colour is what tells a banner from a plain line.
        EXPECT_EQ(u.world().get<ui::BorderColor>(u.child(root, 0)) != nullptr, c.banner);
    }
}

}  // namespace
}  // namespace dunavrel_client::ui_kit
