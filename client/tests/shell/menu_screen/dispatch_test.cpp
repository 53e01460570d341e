// The dispatcher with recording builders: which builder each screen kind gets, what its top bar
// shows, and when the footer comes; and the footer as this module draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/steps.hpp"
#include "client/src/shell/menu_screen/titles.hpp"
#include "client/tests/shell/menu_screen/menu_world.hpp"
#include "engine/src/ecs/hierarchy.hpp"

namespace dunavrel_client::menu_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// Filled by the recording builders and read once a panel is built. `calls` keeps the order of the
// calls, so comparing it also checks that the top bar comes before the content and the footer
// after it; `bars` grows only with a "top_bar" call.
struct Record {
    std::vector<std::string> calls;
    std::vector<TopBarSpec> bars;
};

// The lambda holds its own copy of the shared pointer, so the record lives as long as any builder
// does. It spawns nothing: the recorded name is its only effect.
ScreenBuilder named(const std::shared_ptr<Record>& r, std::string name) {
    return [r, name](ChildCommands&, const ScreenInputs&) { r->calls.push_back(name); };
}

// Every builder records its name; `landed` false leaves the screen builders empty.
ScreenBuilders recording(const std::shared_ptr<Record>& r, bool landed) {
    ScreenBuilders b;
    // With these left empty the dispatcher falls back to list_page, so kind 2 gives top_bar,
    // list_page, footer. The three builders set further down are needed in both cases.
    if (landed) {
        b.home = named(r, "home");
        b.new_match = named(r, "new_match");
        b.rules = named(r, "rules");
        b.play_with_friends = named(r, "play_with_friends");
        b.room_lobby = named(r, "room_lobby");
        b.sign_in = named(r, "sign_in");
        b.ranked = named(r, "ranked");
        b.ranked_queue = named(r, "ranked_queue");
        b.leaderboard = named(r, "leaderboard");
        b.profile = named(r, "profile");
        b.account = named(r, "account");
        b.friends = named(r, "friends");
        b.shop = named(r, "shop");
        b.clan = named(r, "clan");
        b.trophy_road = named(r, "trophy_road");
        b.display_options = named(r, "options");
        b.controls = named(r, "controls");
        b.player_controls = named(r, "player_controls");
        b.sound_test = named(r, "sound_test");
    }
    // Takes the bar as a third argument, so `named` does not fit here. The bar is copied, as the
    // reference need not outlive the call.
    b.top_bar = [r](ChildCommands&, const ScreenInputs&, const TopBarSpec& bar) {
        r->calls.push_back("top_bar");
        r->bars.push_back(bar);
    };
    b.list_page = named(r, "list_page");
    b.footer = named(r, "footer");
    return b;
}

// Rows fill this by position, so a new field belongs at the end, with a default; anywhere else it
// shifts the values of the existing rows.
struct DispatchCase {
    std::string name;
    uint64_t kind;
    uint64_t arg = 0;
    uint8_t device = DEVICE_KEYBOARD;
    bool clan = false;
    bool landed = true;
    std::vector<std::string> calls;
    // This and the two fields below are compared only when one top bar was recorded. A row writes
    // `{}` here to reach them while expecting no badge.
    std::optional<uint64_t> badge = std::nullopt;
    std::string back_key = "Esc";
    bool chip = true;
};

TEST(BuildScreenPanel, PicksTheBuilderTopBarAndFooterByKind) {
    using V = std::vector<std::string>;
    // Kind 17 expects a badge of 2324 plus the argument, with the argument held at 3: 0 gives
    // 2324, 3 gives 2327, and 8 gives 2327 too. Kind 40 gets the same builder as kind 18. Kind 13
    // needs a loaded clan; without one the list page is used even though a clan builder is set.
    const std::vector<DispatchCase> cases = {
        {"home has no top bar", 0, 0, 0, false, true, V{"home", "footer"}},
        {"home before its builder", 0, 0, 0, false, false, V{"list_page", "footer"}},
        {"home on touch", 0, 0, DEVICE_TOUCH, false, true, V{"home"}},
        {"new match", 1, 0, 0, false, true, V{"top_bar", "new_match", "footer"}},
        {"rules before their builder", 2, 0, 0, false, false, V{"top_bar", "list_page", "footer"}},
        {"lobby", 4, 0, 0, false, true, V{"top_bar", "room_lobby", "footer"}},
        {"ranked queue", 7, 0, 0, false, true, V{"top_bar", "ranked_queue", "footer"}},
        {"account", 10, 0, 0, false, true, V{"top_bar", "account", "footer"}},
        {"shop: no chip", 12, 0, 0, false, true, V{"top_bar", "shop", "footer"}, {}, "Esc", false},
        {"clan without a clan", 13, 0, 0, false, true, V{"top_bar", "list_page", "footer"}},
        {"clan with a clan", 13, 0, 0, true, true, V{"top_bar", "clan", "footer"}},
        {"trophy road", 14, 0, 0, false, true, V{"top_bar", "trophy_road", "footer"}},
        {"options", 15, 0, 0, false, true, V{"top_bar", "options", "footer"}},
        {"player 1", 17, 0, 0, false, true, V{"top_bar", "player_controls", "footer"}, 2324},
        {"player 2", 17, 1, 0, false, true, V{"top_bar", "player_controls", "footer"}, 2325},
        {"player 3", 17, 2, 0, false, true, V{"top_bar", "player_controls", "footer"}, 2326},
        {"player 4", 17, 3, 0, false, true, V{"top_bar", "player_controls", "footer"}, 2327},
        {"player 9", 17, 8, 0, false, true, V{"top_bar", "player_controls", "footer"}, 2327},
        {"back on a gamepad",
         18,
         0,
         DEVICE_GAMEPAD,
         false,
         true,
         V{"top_bar", "sound_test", "footer"},
         {},
         "B"},
        {"no footer on touch", 3, 0, DEVICE_TOUCH, false, true, V{"top_bar", "play_with_friends"}},
        {"a kind past the table", 40, 0, 0, false, true, V{"top_bar", "sound_test", "footer"}},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        testing::MenuWorld w;
        const menu::Net net;
        const online_ui::OnlineUi online;
        const menu::MenuState state{};
        ScreenInputs in;
        in.screen = menu::MenuScreen{c.kind, c.arg};
        in.is_home = c.kind == 0;
        in.input_device = c.device;
        in.touch_layout = c.device == DEVICE_TOUCH;
        in.clan_loaded = c.clan;
        // The inputs hold plain pointers, so `net`, `online` and `state` are declared ahead of
        // them and outlive the build.
        in.view.net = &net;
        in.view.online = &online;
        in.menu = &state;
        auto record = std::make_shared<Record>();
        const ScreenBuilders builders = recording(record, c.landed);
        auto root = w.world().commands().spawn(ui::Node{});
        root.with_children(
            [&](ChildCommands& parent) { build_screen_panel(parent, in, builders); });
        w.world().flush();
        EXPECT_EQ(record->calls, c.calls);
        // Without a bar, as on home, there is nothing more to compare; a missing or doubled bar
        // has already failed the comparison of calls.
        if (record->bars.size() != 1) continue;
        EXPECT_EQ(record->bars[0].badge, c.badge);
        EXPECT_EQ(record->bars[0].back_key, c.back_key);
        EXPECT_EQ(record->bars[0].with_chip, c.chip);
    }
}

TEST(BuildScreenPanel, TheTopBarCarriesTitleAndCrumbs) {
    const menu::Net net;
    const online_ui::OnlineUi online;
    menu::MenuState state;
    state.screen = {2, 0};
    // Oldest first: kinds 0 and 1 become "Início" and "Nova partida", in that order. The current
    // screen, kind 2, gives the title and is not among the crumbs.
    state.history = {{{0, 0}, 0}, {{1, 0}, 2}};
    settings::Settings s;
    s.lang = settings::Language::Pt;
    ScreenInputs in;
    in.screen = state.screen;
    in.language = s.lang;
    in.settings = &s;
    in.menu = &state;
    in.view.net = &net;
    in.view.online = &online;
    // The title of this screen takes in the mode, here as "Garimpo".
    in.match_options.mode = dunavrel_core::Mode::GoldRush;
    const TopBarSpec bar = screen_top_bar(in);
    EXPECT_EQ(bar.title, "Regras - Garimpo");
    EXPECT_EQ(bar.crumbs, (std::vector<std::string>{"Início", "Nova partida"}));
    EXPECT_FALSE(bar.badge);
    // `in.menu` points at `state`, so the cleared history is seen without filling the inputs
    // again.
    state.history.clear();
    EXPECT_TRUE(screen_top_bar(in).crumbs.empty());
}

// The footer as built: its bar and what the bar holds.
struct FooterShape {
    std::size_t bars = 0;
    std::size_t children = 0;
    std::vector<std::string> texts;
};

// Runs the default footer builder alone in a new world, so the queries below need no filter by
// parent.
FooterShape build_footer(const ScreenInputs& in) {
    testing::MenuWorld w;
    auto root = w.world().commands().spawn(ui::Node{});
    const ScreenBuilders builders = default_screen_builders();
    root.with_children([&](ChildCommands& parent) { builders.footer(parent, in); });
    w.world().flush();
    FooterShape shape;
    std::vector<engine::Entity> bars;
    w.world().query<const FooterBar>().each(
        [&](engine::Entity e, const FooterBar&) { bars.push_back(e); });
    shape.bars = bars.size();
    if (bars.empty()) return shape;
    // A null result means the bar has no children component, and the count stays 0.
    if (const auto* kids = w.world().get<engine::Children>(bars[0])) shape.children = kids->size();
    w.world().query<const ui::Text>().each(
        [&](const ui::Text& t) { shape.texts.push_back(t.text); });
    // Sorted so that the result does not depend on the order of the query. Capitals sort before
    // small letters, hence "Enter", "Esc", "back".
    std::sort(shape.texts.begin(), shape.texts.end());
    return shape;
}

// One `in` is filled step by step: first nothing, then hints, then a prompt on top of the hints.
TEST(KeyHintFooter, HintsPromptAndEmptyBar) {
    const menu::MenuState state{};
    ScreenInputs in;
    in.menu = &state;
    in.language = settings::Language::En;

    const FooterShape empty = build_footer(in);
    EXPECT_EQ(empty.bars, 1u) << "an empty footer is still drawn";
    EXPECT_EQ(empty.children, 0u);

    in.hints = key_hints(3, DEVICE_KEYBOARD, false);
    const FooterShape hints = build_footer(in);
    EXPECT_EQ(hints.children, 3u);
    // Four arrows carry no text; the key caps and the words do.
    EXPECT_EQ(hints.texts, (std::vector<std::string>{"Enter", "Esc", "back", "confirm", "select"}));

    // The hints are still set, so this also shows that a prompt replaces them. Its line break
    // stays inside a single text.
    in.prompt = "Press a key…\n(click or wait 5 s to cancel)";
    const FooterShape prompt = build_footer(in);
    EXPECT_EQ(prompt.children, 1u);
    EXPECT_EQ(prompt.texts, (std::vector<std::string>{*in.prompt}));
}

}  // namespace
}  // namespace dunavrel_client::menu_screen
