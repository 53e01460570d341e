// The sign-in screen and the account widgets as built: the two layouts by width, the lead text's
// cut, the step indicator, the code boxes, the primary button's busy look, the entries that are
// not focusable here, the touch layout's focus looks, the action button's looks and the player
// block's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/online/account_screens/account_screens.hpp"
#include "client/tests/online/account_screens/screen_rig.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::account_screens {
namespace {

using namespace testing;

// Builds the sign-in screen and its single widgets and reads the resulting nodes back by role. A
// test first fills the rig (page, focus, typed text, touch flag), then builds, then looks the
// nodes up, because the build takes its input from the rig as it stands at that moment. The page's
// entry rows and the focus index into them decide which widgets appear and which one looks
// focused. Tables of cases cover the combinations of flags.
TEST(SignInScreen, NarrowIsOneScrollingColumnWithoutTheFigure) {
    Screen narrow;
    narrow.page(LoginStep::Email);
    narrow.ctx.scroll = 12.0f;
    narrow.build_screen(399);
    const engine::Entity root = narrow.one(R::ContentRoot);
    EXPECT_EQ(narrow.world.get<ui::Node>(root)->overflow, ui::Overflow::scroll_y());
    EXPECT_EQ(narrow.world.get<ui::ScrollPosition>(root)->y, 12.0f);
    EXPECT_NE(narrow.world.get<touch::DragScroll>(root), nullptr);
    EXPECT_TRUE(narrow.parts(R::Figure).empty());
    // The card takes the window's width less 10: 399 - 10 = 389.
    EXPECT_EQ(narrow.world.get<ui::Node>(narrow.one(R::FormCard))->width.value, 389.0f);

    Screen wide;
    wide.page(LoginStep::Email);
    wide.build_screen(400);
    EXPECT_TRUE(wide.parts(R::ContentRoot).empty());
    EXPECT_EQ(wide.parts(R::Figure).size(), 1u);
    const ui::Node& intro = *wide.world.get<ui::Node>(wide.one(R::IntroPanel));
    const ui::Node& form = *wide.world.get<ui::Node>(wide.one(R::FormCard));
    EXPECT_EQ(intro.width.value, 176.0f);
    // The intro is 176 wide and the form starts 180 to the right of its left edge, so a gap of 4
    // stays between them. The form gets the rest of 388, which is 208.
    EXPECT_EQ(form.left.value, intro.left.value + 180.0f);
    EXPECT_EQ(form.width.value, 388.0f - 180.0f);
    EXPECT_EQ(intro.height.value, 250.0f - 35.0f);
}

TEST(SignInScreen, WideContentRootAddsNoScrolling) {
    Screen s;
    // Calls the content root's function directly, because the wide sign-in screen above spawns no
    // such root. The node passed in keeps its default overflow and gets no ScrollPosition, so code
    // that reads one must allow for null.
    s.build([&](ChildCommands& p) { spawn_screen_content_root(p, s.ctx, ui::Node{}); });
    const engine::Entity root = s.one(R::ContentRoot);
    EXPECT_EQ(s.world.get<ui::ScrollPosition>(root), nullptr);
    EXPECT_EQ(s.world.get<ui::Node>(root)->overflow, ui::Overflow{});
}

TEST(SignInScreen, TheCodePageCutsALongAddress) {
    Screen s;
    s.page(LoginStep::Code);
    // With 38 letters the @ is the 39th character, and the cut falls right behind it. 39
    // characters stay and the ellipsis makes 40 in all, so the ellipsis counts towards the limit.
    s.online.login.email.assign(38, 'a');
    s.online.login.email += "@mina.test.pt";  // 51 characters
    s.build_screen(480);
    const auto lead = s.texts_under(s.one(R::Lead));
    ASSERT_EQ(lead.size(), 1u);
    EXPECT_EQ(lead[0], "We sent a code to " + s.online.login.email.substr(0, 39) + "…");
}

TEST(SignInScreen, StepIndicatorByPage) {
    struct Case {
        LoginStep step;
        std::vector<LinearColor> dots;
        std::vector<bool> lit_connectors;
    };
    const LinearColor GREY = LinearColor::srgb(0.478f, 0.525f, 0.62f);
    // Steps before the page's own are green, its own is gold and later ones are grey. The Code
    // page gives green, gold, grey with only the first line lit, since a line lights once the step
    // to its right is reached.
    const std::vector<Case> cases = {
        {LoginStep::Email, {GOLD, GREY, GREY}, {false, false}},
        {LoginStep::Code, {GREEN, GOLD, GREY}, {true, false}},
        {LoginStep::Nick, {GREEN, GREEN, GOLD}, {true, true}},
    };
    // The menu's icon images with the tick under its number.
    editor::icons::Icons icons;
    const engine::render::Handle<engine::render::Image> tick{31, 0};
    icons.images[31] = tick;
    for (const Case& c : cases) {
        Screen s;
        s.ctx.icons = &icons;
        s.page(c.step);
        s.build_screen(480);
        const auto dots = s.parts(R::StepDot);
        ASSERT_EQ(dots.size(), 3u);
        for (const engine::Entity dot : dots) {
            const AccountPart& p = s.part(dot);
            EXPECT_TRUE(same_colour(s.world.get<ui::BackgroundColor>(dot)->color, c.dots[p.index]))
                << "step " << int{p.index} << " on page " << static_cast<int>(c.step);
            // A done step holds the mark, the others their number.
            EXPECT_EQ(s.texts_under(dot).empty(), p.item == 1);
            // A dot has exactly one child, either the number's text or the tick's image. The null
            // test comes first because a number has no ImageNode to read.
            const auto inside = s.children(dot);
            ASSERT_EQ(inside.size(), 1u);
            const auto* mark = s.world.get<ui::ImageNode>(inside[0]);
            EXPECT_EQ(mark != nullptr && mark->image == tick, p.item == 1) << "the tick";
        }
        // Connectors count from 1 where dots count from 0, hence the subtraction: connector 1
        // joins the first two dots. An index of 0 would wrap to a huge unsigned value.
        for (const engine::Entity line : s.parts(R::Connector)) {
            const AccountPart& p = s.part(line);
            EXPECT_EQ(same_colour(s.world.get<ui::BackgroundColor>(line)->color, GOLD),
                      c.lit_connectors[p.index - 1u]);
        }
    }
}

TEST(SignInScreen, EachPageSpawnsOnlyItsFocusableEntries) {
    Screen s;
    s.page(LoginStep::Email);
    // Has to come after page, which fills the rows, and before the build, which reads them.
    s.rows.pop_back();  // "Send code" is not focusable
    s.build_screen(480);
    EXPECT_EQ(s.parts(R::Field).size(), 1u);
    EXPECT_TRUE(s.parts(R::PrimaryButton).empty());

    Screen code;
    code.page(LoginStep::Code);
    code.build_screen(480);
    EXPECT_EQ(code.parts(R::CodeRow).size(), 1u);
    EXPECT_EQ(code.parts(R::ActionButton).size(), 2u);
    EXPECT_TRUE(code.parts(R::Field).empty());

    Screen nick;
    nick.page(LoginStep::Nick);
    nick.build_screen(480);
    EXPECT_EQ(nick.parts(R::Field).size(), 2u);
    EXPECT_EQ(nick.parts(R::PrimaryButton).size(), 1u);
    EXPECT_TRUE(nick.parts(R::CodeRow).empty());
}

// The caret stands in the box after the last digit, so its index equals the number of digits
// typed: 3 for "123". Six digits leave no box for it, and then no box is highlighted either.
TEST(CodeBoxes, DigitsCaretAndHighlight) {
    struct Case {
        bool open;
        std::string typed;
        bool danger;
        std::vector<std::string> shown;
        std::optional<uint8_t> caret;
    };
    const std::vector<Case> cases = {
        {false, "", false, {"", "", "", "", "", ""}, std::nullopt},
        {true, "", false, {"_", "", "", "", "", ""}, 0},
        {true, "123", false, {"1", "2", "3", "_", "", ""}, 3},
        {true, "123", true, {"1", "2", "3", "_", "", ""}, 3},
        {true, "123456", false, {"1", "2", "3", "4", "5", "6"}, std::nullopt},
    };
    for (const Case& c : cases) {
        Screen s;
        s.rows = {entry(I::ConfirmCode)};
        if (c.open) s.type(account::FIELD_LOGIN_CODE, c.typed);
        s.build([&](ChildCommands& p) { spawn_code_boxes(p, s.ctx, I::ConfirmCode, c.danger); });
        const auto boxes = s.parts(R::CodeBox);
        ASSERT_EQ(boxes.size(), 6u) << c.typed;
        for (const engine::Entity box : boxes) {
            const uint8_t i = s.part(box).index;
            const auto texts = s.texts_under(box);
            EXPECT_EQ(texts, (std::vector<std::string>{c.shown[i]}))
                << c.typed << " box " << int{i};
            const LinearColor tint = s.frame_of(box).color;
            // An empty optional compares unequal to every index, so without a caret all boxes
            // expect white. Danger recolours the caret's box alone: for "123" the fourth box turns
            // red and the others stay white.
            const LinearColor want = c.caret == i ? (c.danger ? RED : GOLD) : LinearColor::white();
            EXPECT_TRUE(same_colour(tint, want)) << c.typed << " box " << int{i};
        }
    }
}

// Busy decides the sprite and the label's alpha ahead of focus: both busy cases use 2467 at 0.55.
// The scale follows focus alone, so a focused button stays at 1.03 while it is busy.
TEST(PrimaryButton, StaysBusyWhileARequestIsInFlightAlsoWhenFocused) {
    struct Case {
        bool busy;
        bool focused;
        uint64_t sprite_index;
        float alpha;
        float scale;
    };
    for (const Case& c : std::vector<Case>{{false, false, 2465, 1.0f, 1.0f},
                                           {false, true, 2466, 1.0f, 1.03f},
                                           {true, false, 2467, 0.55f, 1.0f},
                                           {true, true, 2467, 0.55f, 1.03f}}) {
        Screen s;
        // On the e-mail page entry 0 is the field and entry 1 the send button, so focus 0 leaves
        // the button unfocused.
        s.page(LoginStep::Email, c.focused ? 1 : 0);
        if (c.busy) s.online.pending_request = 4;
        s.build([&](ChildCommands& p) { spawn_primary_button(p, s.ctx, I::SendCode, 200.0f); });
        const engine::Entity button = s.one(R::PrimaryButton);
        EXPECT_EQ(s.frame_of(button).atlas, sprite(c.sprite_index)) << c.sprite_index;
        EXPECT_EQ(s.scale_of(button), c.scale);
        const engine::Entity label = s.children(button).back();
        EXPECT_EQ(s.world.get<ui::Text>(label)->text, "Send code");
        EXPECT_FLOAT_EQ(s.world.get<ui::Text>(label)->color.a, c.alpha);
    }
}

// Entry 0 has the focus in all three cases; what changes is whether it shows. The touch cases
// clear focus_shown, and there only an open edit brings the larger scale and sprite 139.
TEST(AccountField, FocusLooksInTheTouchLayoutOnlyWhileTyping) {
    struct Case {
        bool touch;
        bool typing;
        bool focused_look;
    };
    for (const Case& c :
         std::vector<Case>{{false, false, true}, {true, false, false}, {true, true, true}}) {
        Screen s;
        s.page(LoginStep::Email, 0);
        s.ctx.touch = c.touch;
        s.ctx.focus_shown = !c.touch;
        if (c.typing) s.type(account::FIELD_EMAIL, "ana@");
        // The stored address is set in each case, so the typing case also shows that typed text
        // takes its place.
        s.online.login.email = "bia@mina.test";
        s.build([&](ChildCommands& p) {
            spawn_account_field(p, s.ctx, I::EmailField, account::FIELD_EMAIL, "hint", 200.0f);
        });
        const engine::Entity row = s.one(R::Field);
        EXPECT_EQ(s.scale_of(row), c.focused_look ? 1.02f : 1.0f) << c.touch << c.typing;
        EXPECT_EQ(s.frame_of(row).atlas, sprite(c.focused_look ? 139 : 138));
        const auto texts = s.texts_under(row);
        // The value typed with the caret after it, or the stored address.
        ASSERT_GE(texts.size(), 2u);
        // Only the end of the list is compared, so texts ahead of the value do not matter. The
        // size check above keeps end() - 2 inside the vector, and the caret is a text of its own
        // behind the value.
        if (c.typing)
            EXPECT_EQ((std::vector<std::string>{texts.end() - 2, texts.end()}),
                      (std::vector<std::string>{"ana@", "_"}));
        else
            EXPECT_EQ(texts.back(), "bia@mina.test");
    }
}

// For the label and the sprite, muted outranks focus: a muted button keeps 2467 and grey even when
// focused. Focus in turn outranks danger, so a focused delete button loses its red label. The pink
// frame depends on danger and focus alone and therefore stays on a muted button until it is
// focused.
TEST(AccountButton, LooksByDangerMutedAndFocus) {
    const LinearColor LIGHT = LinearColor::srgb(0.925f, 0.949f, 0.988f);
    const LinearColor GREY = LinearColor::srgb(0.478f, 0.525f, 0.62f);
    const LinearColor PINK = LinearColor::srgb(1.0f, 0.62f, 0.6f);
    struct Case {
        bool danger, muted, focused;
        uint64_t sprite_index;
        LinearColor tint, label;
        float scale;
    };
    const LinearColor W = LinearColor::white();
    const std::vector<Case> cases = {
        {false, false, false, 138, W, LIGHT, 1.0f}, {false, false, true, 139, W, W, 1.03f},
        {true, false, false, 138, PINK, RED, 1.0f}, {true, false, true, 139, W, W, 1.03f},
        {false, true, false, 2467, W, GREY, 1.0f},  {true, true, false, 2467, PINK, GREY, 1.0f},
        {true, true, true, 2467, W, GREY, 1.03f},
    };
    for (const Case& c : cases) {
        Screen s;
        s.rows = {entry(I::SignOut), entry(I::DeleteAccount)};
        s.ctx.focused = c.focused ? 1 : 0;
        s.build([&](ChildCommands& p) {
            spawn_account_button(p, s.ctx, I::DeleteAccount, "Delete", 24, ui::Node{}, c.danger,
                                 c.muted);
            // ViewProfile is not among the rows, so this call must spawn nothing. The single
            // ActionButton found below, with its item checked, is then the listed entry.
            spawn_account_button(p, s.ctx, I::ViewProfile, "Not here", 24, ui::Node{}, false,
                                 false);
        });
        const engine::Entity button = s.one(R::ActionButton);
        EXPECT_EQ(s.part(button).item, static_cast<uint8_t>(I::DeleteAccount));
        EXPECT_EQ(s.frame_of(button).atlas, sprite(c.sprite_index));
        EXPECT_TRUE(same_colour(s.frame_of(button).color, c.tint));
        EXPECT_TRUE(same_colour(s.world.get<ui::Text>(s.children(button).back())->color, c.label));
        EXPECT_EQ(s.scale_of(button), c.scale);
    }
}

// The code page's two buttons read in the quieter face of their keys 30 and 34; a key the menu's
// font table does not hold, and a context without assets, give the default font.
TEST(AccountButton, TakesTheFontOfItsKey) {
    // Declared ahead of the screens because their contexts point at it. Key 24 gets no font in the
    // loop, and the last check relies on that.
    assets::GameAssets game;
    const engine::text::FontHandle quiet{7, 0};
    for (const uint8_t key : assets::QUIET_FONT_KEYS) game.menu_fonts[key] = quiet;
    for (const bool with_assets : {true, false}) {
        Screen s;
        s.ctx.assets = with_assets ? &game : nullptr;
        s.page(LoginStep::Code);
        s.build_screen(480);
        for (const I item : {I::ResendCode, I::UseAnotherEmail}) {
            engine::Entity button{};
            for (const engine::Entity e : s.parts(R::ActionButton))
                if (s.part(e).item == static_cast<uint8_t>(item)) button = e;
            ASSERT_NE(button, engine::Entity{}) << static_cast<int>(item);
            EXPECT_EQ(s.world.get<ui::Text>(s.children(button).back())->font,
                      with_assets ? quiet : engine::text::DEFAULT_FONT);
        }
    }
    EXPECT_EQ(assets::menu_font(&game, 24), engine::text::DEFAULT_FONT);
}

TEST(PlayerBlock, LayoutsAndALongName) {
    struct Case {
        bool narrow, short_content;
        float tile_w, tile_h;
        ui::FlexDirection direction;
    };
    // Narrow lays the block out as a row with a square tile of 56. The wide tile is 138, which is
    // 10 less than the 148 passed in, and short content lowers only its height, from 72 to 54.
    for (const Case& c : std::vector<Case>{{true, false, 56, 56, ui::FlexDirection::Row},
                                           {false, false, 138, 72, ui::FlexDirection::Column},
                                           {false, true, 138, 54, ui::FlexDirection::Column}}) {
        Screen s;
        s.ctx.narrow = c.narrow;
        s.ctx.short_content = c.short_content;
        s.build([&](ChildCommands& p) {
            spawn_player_block(p, s.ctx, 148, GOLD, "Abcdefghijklmnopq", {"Iron II", 6.0f, GOLD});
        });
        EXPECT_EQ(s.world.get<ui::Node>(s.one(R::PlayerBlock))->flex_direction, c.direction);
        const ui::Node& tile = *s.world.get<ui::Node>(s.one(R::Figure));
        EXPECT_EQ(tile.width.value, c.tile_w);
        EXPECT_EQ(tile.height.value, c.tile_h);
        // Index 0 is the player's name and 1 the line with "Iron II"; at() throws for a larger
        // index instead of writing past the end. The 17-letter name is cut to 15 letters and the
        // ellipsis.
        std::vector<std::string> names(2);
        for (const engine::Entity e : s.parts(R::PlayerName))
            names.at(s.part(e).index) = s.world.get<ui::Text>(e)->text;
        EXPECT_EQ(names, (std::vector<std::string>{"Abcdefghijklmno…", "Iron II"}));
    }
}

}  // namespace
}  // namespace dunavrel_client::account_screens
