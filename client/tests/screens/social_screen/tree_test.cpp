// The social screens as built: the join card while a code is typed, the friends panel signed in
// and out, the social rows' buttons and the friends screen's blocks, found by the texts, frames
// and looks of the nodes; and the menu's scroll rule as this module fills it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::social_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using K = menu::MenuRowKind;
using settings::Language;

// The kit's gold (255, 212, 76).
LinearColor gold() {
    return ui_kit::palette::gold();
}
// Colours are compared exactly, so this value has to match what the screens give the Remove label
// and the removal question.
LinearColor danger() {
    return LinearColor::srgb(1.0f, 0.6f, 0.55f);
}

// Sets just the id, nick and presence; the rest of the friend keeps its defaults.
api::Friend person(int64_t id, std::string nick, api::Presence presence) {
    api::Friend f;
    f.id = id;
    f.nick = std::move(nick);
    f.presence = std::move(presence);
    return f;
}
api::Presence online_presence() {
    return api::Presence{api::Presence::Online{}};
}
api::Presence offline_presence() {
    return api::Presence{api::Presence::Offline{}};
}
// The code is the only part that varies between friends in open rooms; the mode and the two
// numbers are the same for every caller.
api::Presence lobby_presence(std::string code) {
    return api::Presence{api::Presence::Lobby{std::move(code), api::Mode::Paint, 1, 4}};
}

// One screen's inputs and the bare world it is built into. There is no app and no layout here, so
// tests can ask which nodes exist and how they look, but not where they stand. The inputs point at
// this object's own members, so a copied or moved Screen would still read the old one.
struct Screen {
    engine::World world;
    menu::Net net;
    online_ui::OnlineUi online;
    settings::Settings settings;
    std::optional<menu::TextEdit> edit;
    assets::GameAssets game = test_support::standin_assets();
    ScreenInputs in;

    // The pointers are set once, and tests then change net, online, settings or edit in place
    // before they build. Whether the player is signed in is passed as a flag of its own and is not
    // worked out from the settings.
    explicit Screen(uint32_t width = 1440, uint32_t height = 810, bool signed_in = true) {
        in.viewport = {width, height};
        in.language = Language::En;
        in.view.net = &net;
        in.view.online = &online;
        in.view.settings = &settings;
        in.view.text_edit = &edit;
        in.view.signed_in = signed_in;
        in.settings = &settings;
        in.assets = &game;
    }
    // Fills the rows and their texts side by side, one text for each row at the same index, and
    // replaces what an earlier call left. The name field gets a label and a value, "Your name" and
    // "Ana"; other rows get a placeholder with no value.
    void rows(std::vector<MenuRow> rows) {
        in.rows = std::move(rows);
        in.row_texts.clear();
        for (const MenuRow& r : in.rows)
            in.row_texts.push_back(r.kind == K::NameField ? menu::RowTexts{"Your name", "Ana"}
                                                          : menu::RowTexts{"row", std::nullopt});
    }
    // Marks the list as arrived, even when it is empty. A Screen on which this is not called has
    // no list at all, which the screens show as loading and not as having no friends.
    void friends(std::vector<api::Friend> list) {
        api::FriendsView view;
        view.friends = std::move(list);
        online.social.friends = std::move(view);
    }
    // Runs a builder under a fresh root node. Spawning goes through the command queue, so the
    // flush is what makes the nodes visible to the queries below. Nothing is despawned, so a
    // second build on the same Screen would add to the first and upset the counts; tests make a
    // new Screen for each build.
    template <class Builder>
    void build(Builder builder) {
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](ChildCommands& parent) { builder(parent, in); });
        world.flush();
    }
    void build_social() { build(&build_social_screen); }
    void build_friends() { build(&build_friends_panel); }

    // Keeps duplicates, so a test can count how often a text appears.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        world.query<const ui::Text>().each(
            [&](engine::Entity, const ui::Text& t) { out.push_back(t.text); });
        return out;
    }
    // Matches the whole string: "Friends" is not found in "Friends now", which the signed-out test
    // relies on.
    bool has_text(const std::string& text) {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Empty when no node has the text, so comparing the result with a colour also fails when the
    // text is missing. If several nodes share the text, the last one visited wins.
    std::optional<LinearColor> text_colour(const std::string& text) {
        std::optional<LinearColor> out;
        world.query<const ui::Text>().each([&](engine::Entity, const ui::Text& t) {
            if (t.text == text) out = t.color;
        });
        return out;
    }
    // Picks among equal texts as text_colour does. The result has to hold an entity before it is
    // dereferenced.
    std::optional<engine::Entity> text_entity(const std::string& text) {
        std::optional<engine::Entity> out;
        world.query<const ui::Text>().each([&](engine::Entity e, const ui::Text& t) {
            if (t.text == text) out = e;
        });
        return out;
    }
    // Counts the images that already show this sprite, which is what not being stale for it means.
    // Without a tint any colour counts; with one the colour must be equal, so the same frame can
    // be counted once as gold and once as white.
    std::size_t count_sprite(uint64_t sprite, std::optional<LinearColor> tint = std::nullopt) {
        std::size_t n = 0;
        world.query<const ui::ImageNode>().each([&](engine::Entity, const ui::ImageNode& i) {
            if (!assets::atlas_image_stale(game, i, sprite) && (!tint || i.color == *tint)) ++n;
        });
        return n;
    }
    // The button around a label: its parent.
    engine::Entity parent_of(engine::Entity e) { return world.get<engine::ChildOf>(e)->parent; }
    // A button that is drawn but takes no press has no Button component, and that is how the tests
    // tell it apart.
    bool is_button(engine::Entity e) { return world.get<ui::Button>(e) != nullptr; }
    // Reads the horizontal scale alone. A node without a transform counts as 1, the same as a
    // button that is not enlarged.
    float scale(engine::Entity e) {
        const auto* t = world.get<ui::UiTransform>(e);
        return t != nullptr ? t->scale.x : 1.0f;
    }
};

// Invitations are told apart by serial, with an id of 0; friends, joinable friends and requests
// are told apart by id.
MenuRow social(ItemKind kind, uint64_t id, uint32_t serial = 0) {
    return friends_menu::social_row({kind, 0, serial, id});
}

TEST(SocialTree, JoinCardWhileTyping) {
    Screen s;
    s.rows({menu::row_of(K::CreateRoom), menu::row_of(K::RoomCodeField), menu::row_of(K::Friends)});
    s.in.focus = 1;
    // Two letters are typed, so the cursor stands in the third box. Those three boxes are gold and
    // the fourth stays white.
    s.edit =
        menu::TextEdit{"AB", 0.0f, true, menu::AfterCommit::Nothing, menu::TextFieldKind::RoomCode};
    s.build_social();
    EXPECT_TRUE(s.has_text("A"));
    EXPECT_TRUE(s.has_text("B"));
    EXPECT_TRUE(s.has_text("_"));
    EXPECT_EQ(s.count_sprite(2470, gold()), 3u);  // boxes 0 to 2
    EXPECT_EQ(s.count_sprite(2470, LinearColor::white()), 1u);
    // Two of four letters are not a full code, so the button keeps its label but has the disabled
    // frame and grey text.
    EXPECT_TRUE(s.has_text("Join room"));
    EXPECT_EQ(s.count_sprite(2467), 1u);  // the disabled button
    EXPECT_EQ(s.text_colour("Join room"), LinearColor::srgb(0.55f, 0.52f, 0.62f));
    // The focused card lifts its frame and pulses; the create card stays still.
    EXPECT_EQ(s.count_sprite(2469), 1u);
    EXPECT_EQ(s.count_sprite(2480, gold()), 1u);
    EXPECT_TRUE(s.has_text("Type the 4-letter code a friend gave you"));

    // The same card with all four letters typed. It needs its own Screen, as the counts cover
    // everything built in a world.
    Screen full;
    full.rows(s.in.rows);
    full.in.focus = 1;
    full.edit = menu::TextEdit{"ABCD", 0.0f, true, menu::AfterCommit::Nothing,
                               menu::TextFieldKind::RoomCode};
    full.build_social();
    // A full code enables the button, so the disabled frame is gone, and the focus enlarges the
    // button to 1.03.
    EXPECT_EQ(full.count_sprite(2467), 0u);
    EXPECT_EQ(full.count_sprite(2466), 1u);  // the focused card's primary button
    EXPECT_EQ(full.scale(full.parent_of(*full.text_entity("Join room"))), 1.03f);
}

TEST(SocialTree, CardsOfMissingRowsAreNotBuilt) {
    Screen s;
    s.rows({menu::row_of(K::RoomCodeField)});
    // No edit is open, so the letters come from the stored room code, the button offers typing
    // instead of joining, and no box is gold.
    s.online.room_code = "QWER";
    s.build_social();
    EXPECT_FALSE(s.has_text("Create room"));
    EXPECT_TRUE(s.has_text("Join with code"));
    EXPECT_TRUE(s.has_text("Type code"));
    EXPECT_TRUE(s.has_text("Q"));
    EXPECT_TRUE(s.has_text("R"));
    EXPECT_EQ(s.count_sprite(2470, gold()), 0u);
}

TEST(SocialTree, FriendsPanelSignedIn) {
    struct Case {
        const char* name;
        Language lang;
        // Tells a list that has not arrived from one that is empty, which the friends vector alone
        // cannot do.
        bool list;
        std::vector<api::Friend> friends;
        std::vector<std::string> shown, absent;
    };
    // Before the list arrives the panel must not claim a count, so "0 offline" has to be absent.
    // Once it has arrived, zero online is a real answer and is shown along with the two offline.
    const Case cases[] = {
        {"no list yet",
         Language::En,
         false,
         {},
         {"Loading…", "All friends", "Friends now"},
         {"0 offline"}},
        {"nobody online",
         Language::En,
         true,
         {person(1, "Ana", offline_presence()), person(2, "Bia", offline_presence())},
         {"No friends online right now. Create a room and send the invite.", "2 offline",
          "0 Online"},
         {"Loading…"}},
        {"Spanish",
         Language::Es,
         true,
         {person(1, "Ana", online_presence()), person(2, "Bia", offline_presence())},
         {"1 En línea", "1 desconectados", "Ana"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s;
        s.in.language = c.lang;
        s.rows({menu::row_of(K::CreateRoom), menu::row_of(K::RoomCodeField),
                menu::row_of(K::Friends)});
        if (c.list) s.friends(c.friends);
        s.build_social();
        for (const std::string& t : c.shown) EXPECT_TRUE(s.has_text(t)) << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(s.has_text(t)) << t;
    }
}

TEST(SocialTree, PanelFillsWithOnlineFriendsAndCountsTheRest) {
    // Two invitations and two friends in open rooms, seven online in all, a 210 pixel panel.
    Screen s;
    std::vector<api::Friend> list;
    for (int64_t i = 1; i <= 7; ++i)
        list.push_back(
            person(i, "F" + std::to_string(i),
                   i <= 2 ? lobby_presence("RM" + std::to_string(i)) : online_presence()));
    list.push_back(person(8, "Off", offline_presence()));
    s.friends(list);
    // The first number of each invitation is the serial that its menu row carries below.
    s.online.social.invites = {{1, "Lobo", "AAAA", dunavrel_core::Mode::Paint, 0.0f},
                               {2, "Raposa", "BBBB", dunavrel_core::Mode::Classic, 0.0f}};
    s.rows({menu::row_of(K::CreateRoom), menu::row_of(K::RoomCodeField),
            social(ItemKind::Invite, 0, 1), social(ItemKind::Invite, 0, 2),
            social(ItemKind::Joinable, 1), social(ItemKind::Joinable, 2),
            menu::row_of(K::Friends)});
    // The two invitations and two joinable friends take four of the seven lines, which leaves
    // three for F3, F4 and F5. Of the seven friends online, two have Join rows and three have
    // these lines, so the summary counts the other two and the one offline.
    const PanelPlan plan =
        social_panel_plan(Language::En, s.in.rows, s.online.social.friends, 210.0f, false);
    EXPECT_EQ(plan.fit, 7u);
    ASSERT_EQ(plan.info_rows.size(), 3u);
    EXPECT_EQ(plan.info_rows[0]->id, 3);  // the Join rows' friends are not shown again
    EXPECT_EQ(plan.summary, "+2 online · 1 offline");
    EXPECT_EQ(
        social_panel_plan(Language::Es, s.in.rows, s.online.social.friends, 210.0f, false).summary,
        "+2 en línea · 1 desconectados");
    // The built screen has to agree with the plan: the same summary, F5 as the last friend named
    // and F6 only counted.
    s.build_social();
    EXPECT_TRUE(s.has_text("+2 online · 1 offline"));
    EXPECT_TRUE(s.has_text("7 Online"));
    EXPECT_TRUE(s.has_text("F5"));
    EXPECT_FALSE(s.has_text("F6"));
    EXPECT_TRUE(s.has_text("Lobo invited you"));
}

TEST(SocialTree, SignedOutStripAndSignIn) {
    Screen s(480, 270, false);
    s.rows({menu::row_of(K::CreateRoom), menu::row_of(K::RoomCodeField), menu::row_of(K::NameField),
            menu::row_of(K::SignIn)});
    // Row 3 is the sign-in row, so its button is the one that is enlarged and has the focused
    // frame.
    s.in.focus = 3;
    s.build_social();
    EXPECT_TRUE(s.has_text("Your name"));
    EXPECT_TRUE(s.has_text("Ana"));
    EXPECT_TRUE(s.has_text("Friends"));
    EXPECT_FALSE(s.has_text("Friends now"));
    const auto sign_in = s.text_entity("Sign in or sign up");
    ASSERT_TRUE(sign_in);
    EXPECT_EQ(s.scale(s.parent_of(*sign_in)), 1.03f);
    EXPECT_EQ(s.count_sprite(2466), 1u);
    // Touch shows no focus at all.
    Screen touch(390, 700, false);
    // The same rows and the same focus as above, so the touch layout alone accounts for the
    // missing focus frames.
    touch.rows(s.in.rows);
    touch.in.focus = 3;
    touch.in.touch_layout = true;
    touch.build_social();
    EXPECT_EQ(touch.count_sprite(2466), 0u);
    EXPECT_EQ(touch.count_sprite(2469), 0u);
}

// A signed-in player in a room of one with a friend online: the friend's row offers Invite.
struct RowScreen : Screen {
    // Row 0 adds a friend and row 1 is the friend with id 7; the tests below choose the focus by
    // these indices. The base constructor has already pointed the inputs at net and online, so
    // filling them here is enough.
    RowScreen() {
        dunavrel_protocol::RoomView room;
        room.code = "MINE";
        room.members.resize(1);
        net.rules.room = room;
        friends({person(7, "Lobo", online_presence())});
        rows({friends_menu::add_friend_row(), social(ItemKind::Friend, 7)});
    }
};

// The focus is the only difference between the two screens: Invite shows in both, Remove just on
// the focused row.
TEST(SocialRows, FriendsBlockHidesSecondaryButtonsUnlessFocused) {
    RowScreen unfocused;
    unfocused.in.focus = 0;
    unfocused.build_friends();
    EXPECT_TRUE(unfocused.has_text("Invite"));
    EXPECT_FALSE(unfocused.has_text("Remove"));
    RowScreen focused;
    focused.in.focus = 1;
    focused.build_friends();
    EXPECT_TRUE(focused.has_text("Invite"));
    EXPECT_TRUE(focused.has_text("Remove"));
    EXPECT_EQ(focused.text_colour("Remove"), danger());
    EXPECT_EQ(focused.count_sprite(140, LinearColor::srgb(1.0f, 0.62f, 0.22f)), 1u);
}

TEST(SocialRows, InvitedIsGreyAndTakesNoPress) {
    RowScreen s;
    s.in.focus = 1;
    s.in.view.now = 3.0f;
    // Friend 7 was invited at time 1 and the clock stands at 3, soon enough for the row to still
    // read Invited. The row is focused so that Remove is there too, and it must stay a working
    // button beside the grey one.
    s.online.social.sent_invites = {{7, 1.0f}};
    s.build_friends();
    const auto label = s.text_entity("Invited");
    ASSERT_TRUE(label);
    EXPECT_EQ(s.text_colour("Invited"), LinearColor::srgb(0.55f, 0.52f, 0.62f));
    EXPECT_FALSE(s.is_button(s.parent_of(*label)));
    EXPECT_TRUE(s.is_button(s.parent_of(*s.text_entity("Remove"))));
    EXPECT_EQ(s.count_sprite(2467), 1u);
}

TEST(SocialRows, RemovalQuestionWithCancelSelected) {
    RowScreen s;
    s.in.focus = 1;
    // The question is armed by hand: the action holds the friend's id, and flag 1 selects Cancel.
    // The enlarged button follows that flag, so Cancel has scale 1.03 and Remove stays at 1. The
    // next test reaches the same state with a click.
    s.online.social.armed_action = 7;
    s.online.social.armed_flag = 1;
    s.build_friends();
    EXPECT_EQ(s.text_colour("Remove Lobo from friends?"), danger());
    EXPECT_EQ(s.text_colour("Remove"), danger());
    EXPECT_EQ(s.text_colour("Cancel"), LinearColor::white());
    EXPECT_EQ(s.scale(s.parent_of(*s.text_entity("Cancel"))), 1.03f);
    EXPECT_EQ(s.scale(s.parent_of(*s.text_entity("Remove"))), 1.0f);
    EXPECT_FALSE(s.has_text("Online"));  // no detail line under the question
}

// A press on a row's button reaches the friends' action through the menu's row command: Remove
// asks the question with Cancel selected.
TEST(SocialRows, PressingRemoveGoesThroughTheMenu) {
    // This test needs a running app, since the click has to pass through the menu's and the
    // friends' systems. RowScreen serves only to prepare the data and the inputs.
    test_support::UiApp u({1440.0f, 810.0f});
    engine::World& w = u.world();
    w.insert_resource(menu::MenuState{});
    w.insert_resource(settings::Settings{});
    w.insert_resource(menu::Neighbours{});
    w.insert_resource(menu::HoverGate{});
    w.add_message<audio::PlaySfx>();
    friends_menu::plugin(u.app);
    RowScreen s;
    s.in.focus = 1;
    // The focus is kept twice: the builder reads it from the inputs, the menu from its own state.
    // Both have to name the friend's row.
    w.resource_mut<menu::MenuState>()->focus = 1;
    {
        menu::Net net;
        net.rules.room = s.net.rules.room;
        w.insert_resource(std::move(net));
    }
    // The world gets a copy. The click changes that copy, so the checks at the end read the
    // resource and not s.online.
    w.insert_resource(s.online);
    // The inputs still point into s, so they are turned to the world's resources once these are in
    // place. The builder then reads the same state that the click acts on.
    s.in.view.net = &w.resource<menu::Net>();
    s.in.view.online = &w.resource<online_ui::OnlineUi>();
    s.in.assets = &w.resource<assets::GameAssets>();
    engine::Entity remove{};
    u.build(ui::Node{}, [&](ChildCommands& c) { build_friends_panel(c, s.in); });
    // The label itself is not the button, so its parent is what gets clicked. If no label is found
    // the entity stays at its default and the assertion below stops the test.
    w.query<const ui::Text>().each([&](engine::Entity e, const ui::Text& t) {
        if (t.text == "Remove") remove = w.get<engine::ChildOf>(e)->parent;
    });
    ASSERT_NE(remove, engine::Entity{});
    u.click(remove);
    // The action holds the id of the friend, 7, and flag 1 is Cancel. The focus stays on the row
    // that was pressed.
    const auto& social = w.resource<online_ui::OnlineUi>().social;
    EXPECT_EQ(social.armed_action, std::optional<uint64_t>{7});
    EXPECT_EQ(social.armed_flag, 1);
    EXPECT_EQ(w.resource<menu::MenuState>().focus, 1u);
}

TEST(FriendsScreen, BlocksAndCounters) {
    // Nine requests in a list with room for four and the focus on the seventh.
    Screen s(1440, 240);
    api::FriendsView view;
    std::vector<MenuRow> rows = {friends_menu::add_friend_row()};
    // Each request goes into both the friends view and the menu rows under the same id, which is
    // what ties a row to its person.
    for (int64_t i = 1; i <= 9; ++i) {
        view.incoming.push_back({i, "R" + std::to_string(i)});
        rows.push_back(social(ItemKind::Request, static_cast<uint64_t>(i)));
    }
    view.friends = {person(20, "Ana", online_presence()), person(21, "Bia", offline_presence())};
    rows.push_back(social(ItemKind::Friend, 20));
    rows.push_back(social(ItemKind::Friend, 21));
    s.online.social.friends = view;
    s.rows(rows);
    // Row 0 adds a friend, so row 7 is request R7.
    s.in.focus = 7;
    s.in.language = Language::Es;
    s.build_friends();
    // The four requests shown are R5 to R8. R4 and R9 lie just outside on either side, so their
    // absence pins both ends of the window.
    EXPECT_TRUE(s.has_text("5-8 / 9"));
    EXPECT_TRUE(s.has_text("R5"));
    EXPECT_TRUE(s.has_text("R8"));
    EXPECT_FALSE(s.has_text("R4"));
    EXPECT_FALSE(s.has_text("R9"));
    // Two friends in all, one of them online.
    EXPECT_TRUE(s.has_text("2 · 1 En línea"));
    EXPECT_TRUE(s.has_text("Añadir amigo"));
}

TEST(FriendsScreen, LoadingAndEmpty) {
    Screen loading;
    loading.rows({friends_menu::add_friend_row()});
    loading.build_friends();
    const auto all = loading.texts();
    // Two, because the friends block and the requests block each say that they are loading.
    EXPECT_EQ(std::count(all.begin(), all.end(), "Loading…"), 2);

    Screen empty;
    // An empty list that has arrived: each block now shows its own message for having nothing
    // instead of the loading text.
    empty.friends({});
    empty.rows({friends_menu::add_friend_row()});
    empty.build_friends();
    EXPECT_TRUE(empty.has_text("No friends yet"));
    EXPECT_TRUE(empty.has_text("No invites or requests right now"));
    EXPECT_EQ(empty.count_sprite(ui_kit::avatar_sprite(1)), 1u);
    EXPECT_EQ(empty.count_sprite(ui_kit::avatar_sprite(0)), 1u);
}

TEST(FriendsScreen, ScrollRuleThroughTheMenusBuilders) {
    engine::App app;
    // The builders have to be in the world before the plugin runs, as the plugin fills in this
    // module's functions there.
    app.world().insert_resource(menu_screen::default_screen_builders());
    plugin(app);
    const auto& builders = app.world().resource<menu_screen::ScreenBuilders>();
    ASSERT_TRUE(builders.friends_scroll);
    ASSERT_TRUE(builders.friends);
    ASSERT_TRUE(builders.play_with_friends);
    ScreenInputs in;
    in.screen = menu::MenuScreen{11, 0};
    in.viewport = {1440, 810};
    in.rows = {friends_menu::add_friend_row()};
    for (uint64_t i = 0; i < 40; ++i) in.rows.push_back(social(ItemKind::Friend, 100 + i));
    // Row 0 adds a friend, so row 40 is friend 39 counting from zero, the last of the forty.
    in.focus = 40;
    menu_screen::ScrollDrag scroll;
    // The step follows the focus only when asked to, and clears the request once it has done so.
    // The offset it finds is 958 - 722 = 236.
    scroll.request = true;
    menu_screen::scroll_step(scroll, in, &builders);
    // Friend 39 stands at 39 x 24 = 936 in a list 726 high: its bottom 958 at 722.
    EXPECT_EQ(scroll.offset, 236.0f);
    EXPECT_FALSE(scroll.request);
    // Without a request the offset stays.
    in.focus = 1;
    // The focus is now on the first friend, which lies above an offset of 236. A step that
    // followed the focus without a request would scroll back up, so the unchanged offset shows
    // that it does not.
    menu_screen::scroll_step(scroll, in, &builders);
    EXPECT_EQ(scroll.offset, 236.0f);
}

}  // namespace
}  // namespace dunavrel_client::social_screen
