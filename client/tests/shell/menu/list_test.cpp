// The list panel: which rows it shows, the players strip, the disabled room buttons, and the
// widgets it spawns for a screen, the notes under the map and mode rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/shell/menu/list.hpp"
#include "client/tests/shell/menu/menu_rig.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using K = MenuRowKind;

// Checks the list panel on two levels: helpers that work out a window, a chip's text or a button's
// state from plain values, and the widgets that spawn_menu_list_panel puts into a world. For the
// second, ListRig sets the screen and focus, builds the rows and the panel's input from the
// world's resources, and queues the spawn. The world has to be flushed before the widgets can be
// queried. The tests then count components, follow parent links or collect texts, without relying
// on the order in which a query visits entities.
TEST(MenuListWindow, ShowsTheRowsAroundTheFocus) {
    struct Case {
        std::string name;
        std::size_t count;
        uint64_t focus;
        uint64_t screen;
        bool touch;
        // The first row shown, the row after the last one, and whether rows are hidden above and
        // below.
        ListWindow window;
    };
    const uint64_t FRIENDS = screen_number(ScreenKind::FriendsScreen);
    const uint64_t BOARD = screen_number(ScreenKind::LeaderboardScreen);
    const uint64_t OPTIONS = screen_number(ScreenKind::OptionsScreen);
    // The window starts half its size above the focus and is held inside the list. With 12 of 20
    // rows and the focus at 10 it starts at 10 - 6 = 4. At 19 it would start at 13 but is held to
    // 20 - 12 = 8, and a focus of 40 gives the same. The leaderboard's 16 rows at focus 15 would
    // start at 7 and are held to 4.
    const std::vector<Case> cases = {
        {"20 rows at 0", 20, 0, FRIENDS, false, {0, 12, false, true}},
        {"20 rows at 10", 20, 10, FRIENDS, false, {4, 16, true, true}},
        {"20 rows at 19", 20, 19, FRIENDS, false, {8, 20, true, false}},
        {"a focus past the end", 20, 40, FRIENDS, false, {8, 20, true, false}},
        {"12 rows fit", 12, 11, FRIENDS, false, {0, 12, false, false}},
        {"the leaderboard shows 16", 20, 15, BOARD, false, {4, 20, true, false}},
        {"the options show every row", 40, 30, OPTIONS, false, {0, 40, false, false}},
        {"the large layout shows every row", 20, 10, FRIENDS, true, {0, 20, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(menu_list_window(c.count, c.focus, c.screen, c.touch), c.window);
    }
}

// The four slots are filled in a fixed order: the humans by number, then the bots, then a dash for
// each free slot. With 1 human and 0 bots, slots 1 to 3 are therefore dashes.
TEST(PlayersStrip, ShowsHumansBotsAndFreeSlots) {
    struct Case {
        uint8_t humans;
        uint8_t bots;
        std::vector<std::string> chips;
    };
    for (const Case& c :
         {Case{2, 2, {"1", "2", "CPU", "CPU"}}, Case{1, 0, {"1", "-", "-", "-"}},
          Case{1, 3, {"1", "CPU", "CPU", "CPU"}}, Case{4, 0, {"1", "2", "3", "4"}}}) {
        session::MatchSetup setup;
        setup.humans = c.humans;
        setup.bots = c.bots;
        std::vector<std::string> chips;
        for (uint8_t slot = 0; slot < 4; ++slot) chips.emplace_back(player_chip_text(setup, slot));
        EXPECT_EQ(chips, c.chips) << int{c.humans} << " humans, " << int{c.bots} << " bots";
    }
}

// Searching asks for more than starting. Both are refused in a ranked or campaign room and while
// another member is not ready; a search also needs ranks and, in battle royale, the full squad of
// four.
TEST(RoomButtons, AreDisabledWhereTheRoomCannotStartOrSearch) {
    // Builds a room of two. The readiness argument goes to member 1 alone, and member 0 keeps its
    // default flag.
    auto room = [](bool ranked, core::Mode mode, uint8_t team, bool others_ready, bool ranks) {
        dunavrel_protocol::RoomView view;
        view.ranked = ranked;
        view.settings.mode = mode;
        view.settings.rules.team_size = team;
        view.members.resize(2);
        view.members[1].ready = others_ready;
        // The badge goes to both members or to none, so the case without ranks has nobody with
        // one.
        if (ranks)
            for (auto& m : view.members) m.rank = dunavrel_protocol::RankBadge{};
        return std::optional<dunavrel_protocol::RoomView>(view);
    };
    struct Case {
        std::string name;
        std::optional<dunavrel_protocol::RoomView> room;
        bool search;
        bool start;
    };
    const core::Mode BR = core::Mode::BattleRoyale;
    // The squad of four is the case that passes both. The three after it change one thing each:
    // the readiness blocks both buttons, while missing ranks or a team size of 2 block the search
    // and still allow a start. Outside a room nothing is blocked.
    const std::vector<Case> cases = {
        {"outside a room", std::nullopt, true, true},
        {"ranked, everyone ready", room(true, core::Mode::Classic, 1, true, true), false, false},
        {"a ready squad of four in battle royale", room(false, BR, 4, true, true), true, true},
        {"another member not ready", room(false, BR, 4, false, true), false, false},
        {"a member without a rank", room(false, BR, 4, true, false), false, true},
        {"teams of two", room(false, BR, 2, true, true), false, true},
        {"a campaign room", room(false, core::Mode::Campaign, 1, true, true), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Net net;
        net.rules.room = c.room;
        EXPECT_EQ(room_search_enabled(net), c.search);
        EXPECT_EQ(start_room_match_enabled(net), c.start);
    }
    Net alone;
    alone.rules.room = room(false, core::Mode::Classic, 1, true, true);
    // The helper makes two members, so one is removed to get a player alone in the room.
    alone.rules.room->members.resize(1);
    EXPECT_FALSE(start_room_match_enabled(alone));  // one player is no match
    alone.rules.room->settings.bots = true;
    EXPECT_TRUE(start_room_match_enabled(alone));  // bots fill the other seats
}

// A menu rig that can also draw the list panel and look at the result. It reads the world's own
// resources, so a test prepares the setup or the language first and then spawns; a later change
// would not be in the widgets already made.
struct ListRig : testing::MenuRig {
    // Spawns the panel of `kind`'s rows at `focus`; gives the rows. With `thumbs` and the
    // stand-in assets the map rows get their pictures, boxed under the row with `boxed`.
    std::vector<MenuRow> spawn(ScreenKind kind, uint64_t focus,
                               const map_thumb::MapThumbs* thumbs = nullptr, bool boxed = false) {
        on(kind, {0});
        // Set after the screen is changed, so the requested focus is the one that stays.
        state().focus = focus;
        const MenuState& st = world.resource<MenuState>();
        const RowContext ctx{world.resource<Net>(),
                             world.resource<OnlineUi>(),
                             world.resource<settings::Settings>(),
                             st.text_edit,
                             0.0,
                             false,
                             false,
                             false,
                             false};
        // The rows come from the menu's own builder for this screen and mode. They are returned so
        // that a test can compare the widgets with them instead of with a fixed number.
        std::vector<MenuRow> rows = menu_screen_rows(
            st.screen.kind, 0, world.resource<session::MatchSetup>().mode, ctx, false);
        MenuListStyle style;
        style.thumb_boxed = boxed;
        const MenuListInput input{rows,
                                  focus,
                                  st.screen,
                                  style,
                                  world.resource<settings::Settings>(),
                                  world.resource<session::MatchSetup>(),
                                  st.capture,
                                  ctx,
                                  thumbs};
        ui_kit::Kit kit;
        // The assets are handed over just for the picture tests; the other panels are spawned with
        // a plain kit.
        if (thumbs != nullptr) kit.assets = &game;
        engine::Commands commands = world.commands();
        commands.spawn(engine::ui::Node{}).with_children([&](engine::ChildCommands& root) {
            spawn_menu_list_panel(root, true, kit, input);
        });
        // Commands are queued until here, so a query made earlier would find no panel. It also
        // runs while the kit, the input and the rows are still in scope.
        world.flush();
        return rows;
    }
    // The map pictures shown: each one's image, and whether it stands inside a row.
    std::vector<std::pair<engine::render::Handle<engine::render::Image>, bool>> pictures(
        const map_thumb::MapThumbs& thumbs) {
        std::vector<std::pair<engine::render::Handle<engine::render::Image>, bool>> out;
        world.query<const engine::ui::ImageNode>().each(
            [&](engine::Entity e, const engine::ui::ImageNode& image) {
                // The panel may hold other images too, so an image counts when its handle is the
                // random picture or one of the built-in maps'.
                const bool picture = image.image == thumbs.random ||
                                     std::ranges::any_of(thumbs.builtin, [&](const auto& b) {
                                         return b.second == image.image;
                                     });
                if (!picture) return;
                bool in_row = false;
                // Climbs from the image to the root and notes whether an ancestor is a list row.
                // That tells a picture inside its row from one boxed below it, which has no row
                // above it in the tree.
                for (auto up = e; const auto* parent = world.get<engine::ChildOf>(up);
                     up = parent->parent)
                    in_row = in_row || world.get<MenuListRow>(parent->parent) != nullptr;
                out.emplace_back(image.image, in_row);
            });
        return out;
    }
    // Kept in the rig and not in spawn, because the kit holds a pointer to it.
    assets::GameAssets game = test_support::standin_assets();
    template <class C>
    std::size_t count() {
        std::size_t n = 0;
        world.query<const C>().each([&](const C&) { ++n; });
        return n;
    }
};

// The options screen shows its rows without a window, so there is a widget for each row and no
// scroll marker.
TEST(MenuListPanel, SpawnsAWidgetPerShownRowAndTheHelpLine) {
    ListRig rig;
    const std::vector<MenuRow> rows = rig.spawn(ScreenKind::OptionsScreen, 2);
    EXPECT_EQ(rig.count<MenuListRow>(), rows.size());
    EXPECT_EQ(rig.count<ScrollMarker>(), 0u);
    EXPECT_EQ(rig.count<HelpLine>(), 1u);
    EXPECT_EQ(rig.count<MenuPanel>(), 1u);
    std::vector<uint64_t> indices;
    rig.world.query<const MenuListRow>().each(
        [&](const MenuListRow& r) { indices.push_back(r.index); });
    // The query's order is not promised. Once sorted, the indices must read 0, 1, 2 and so on,
    // which rules out a gap as well as a duplicate.
    std::sort(indices.begin(), indices.end());
    for (std::size_t i = 0; i < indices.size(); ++i) EXPECT_EQ(indices[i], i);
}

// Two humans and one bot make three players, yet four chips are expected: the free slot has a chip
// of its own.
TEST(MenuListPanel, TheNewMatchScreenShowsTheModeCardsAndThePlayersStrip) {
    ListRig rig;
    rig.setup().humans = 2;
    rig.setup().bots = 1;
    rig.spawn(ScreenKind::NewMatchScreen, 0);
    EXPECT_EQ(rig.count<ModeCard>(), 5u);
    EXPECT_EQ(rig.count<PlayerChip>(), 4u);
}

// The map row shows the picture of the map it names, in its row or boxed under it; none when it
// names none (battle royale) or without the pictures.
TEST(MenuListPanel, TheMapRowShowsThePictureOfItsMap) {
    // Both layouts must give the same picture; what changes is whether it has a row above it,
    // hence the !boxed in the expectations.
    for (const bool boxed : {false, true}) {
        SCOPED_TRACE(boxed ? "boxed" : "in the row");
        ListRig rig;
        // Pictures are compared by handle, so the rigs below can be given the ones painted in this
        // rig's world.
        const map_thumb::MapThumbs thumbs = map_thumb::paint_builtin_map_thumbs(rig.world);
        rig.setup().mode = core::Mode::Classic;
        // A fixed choice of arena 2 has to lead to the built-in picture stored under 2. The random
        // choice further down has a picture of its own.
        rig.setup().maps[core::Mode::Classic] =
            core::MapChoice{core::MapChoiceTag::Fixed, core::ArenaIndex{2}, {}};
        rig.spawn(ScreenKind::NewMatchScreen, 0, &thumbs, boxed);
        using Shown = std::vector<std::pair<engine::render::Handle<engine::render::Image>, bool>>;
        EXPECT_EQ(rig.pictures(thumbs), (Shown{{thumbs.builtin.at(2), !boxed}}));

        ListRig random;
        random.setup().mode = core::Mode::Paint;
        random.setup().maps[core::Mode::Paint] =
            core::MapChoice{core::MapChoiceTag::Random, {}, {}};
        random.spawn(ScreenKind::NewMatchScreen, 0, &thumbs, boxed);
        EXPECT_EQ(random.pictures(thumbs), (Shown{{thumbs.random, !boxed}}));

        ListRig royale;
        royale.setup().mode = core::Mode::BattleRoyale;
        royale.spawn(ScreenKind::NewMatchScreen, 0, &thumbs, boxed);
        EXPECT_TRUE(royale.pictures(thumbs).empty()) << "battle royale names no map";
    }
    // The pictures exist in this world but are not passed to the panel, which must then leave them
    // out and not look for them itself.
    ListRig bare;
    const map_thumb::MapThumbs thumbs = map_thumb::paint_builtin_map_thumbs(bare.world);
    bare.spawn(ScreenKind::NewMatchScreen, 0);
    EXPECT_TRUE(bare.pictures(thumbs).empty()) << "no pictures handed over";
}

// The note under the map row says what the chosen arena plays like; under the room's mode row
// (before a room exists) it is the mode's description in two lines.
TEST(MenuListPanel, TheMapAndModeNotesReadTheSetupsTexts) {
    ListRig rig;
    // The language is set before the spawn because the texts are written into the widgets at that
    // moment.
    rig.world.resource_mut<settings::Settings>()->lang = settings::Language::En;
    rig.setup().mode = core::Mode::Classic;
    rig.setup().maps[core::Mode::Classic] =
        core::MapChoice{core::MapChoiceTag::Fixed, core::ArenaIndex{1}, {}};
    rig.spawn(ScreenKind::NewMatchScreen, 0);
    std::vector<std::string> shown;
    rig.world.query<const engine::ui::Text>().each(
        [&](const engine::ui::Text& t) { shown.push_back(t.text); });
    // Compares complete texts, so the note must stand in a widget of its own and not as part of a
    // longer line.
    const auto has = [&](std::string_view text) {
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    };
    EXPECT_TRUE(has(texts::arena_line(settings::Language::En, core::ArenaIndex{1})));
    // Arena 0's line must be absent: the note follows the chosen arena 1 and does not list the
    // others or fall back to the first.
    EXPECT_FALSE(has(texts::arena_line(settings::Language::En, core::ArenaIndex{0})));

    // A list made by hand with this one row. The rig's spawn would take the rows from a screen, so
    // the input is put together here and the panel spawned directly.
    const MenuRow mode_row{MenuRowKind::RoomMode};
    ListRig room_rig;
    room_rig.world.resource_mut<settings::Settings>()->lang = settings::Language::En;
    // The rig has no room, so the description has to come from the mode in the local setup.
    room_rig.setup().mode = core::Mode::GoldRush;
    std::vector<MenuRow> rows{mode_row};
    const MenuState& st = room_rig.world.resource<MenuState>();
    const RowContext ctx{room_rig.world.resource<Net>(),
                         room_rig.world.resource<OnlineUi>(),
                         room_rig.world.resource<settings::Settings>(),
                         st.text_edit,
                         0.0,
                         false,
                         false,
                         false,
                         false};
    const MenuListInput input{rows,
                              0,
                              st.screen,
                              MenuListStyle{},
                              room_rig.world.resource<settings::Settings>(),
                              room_rig.world.resource<session::MatchSetup>(),
                              st.capture,
                              ctx};
    room_rig.world.commands()
        .spawn(engine::ui::Node{})
        .with_children([&](engine::ChildCommands& root) {
            spawn_menu_list_panel(root, true, ui_kit::Kit{}, input);
        });
    room_rig.world.flush();
    std::vector<std::string> lines;
    // Keeps the two expected lines and passes over the panel's other texts. They are collected one
    // by one, so each must be a text widget of its own.
    room_rig.world.query<const engine::ui::Text>().each([&](const engine::ui::Text& t) {
        if (t.text == "grab gold nuggets and bank them in the cart;" ||
            t.text == "most gold banked wins")
            lines.push_back(t.text);
    });
    // Sorted so that the query's order does not matter. A line that is missing or shown twice
    // still fails the comparison.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"grab gold nuggets and bank them in the cart;",
                                               "most gold banked wins"}));
}

}  // namespace
}  // namespace dunavrel_client::menu
