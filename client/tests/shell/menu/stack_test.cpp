// The menu's screen stack: the screen restored on entry, the rows that take the focus, the focus
// step and its repair, the hover gate and the binding capture, and the plugin's resources and
// chain.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/stack.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::menu {
namespace {

namespace engine = dunavrel_engine;
using K = MenuRowKind;

constexpr uint64_t kind_number(ScreenKind kind) {
    return screen_number(kind);
}

// Builds the state with a text edit and a binding capture already open. The restore cases check
// that both are gone afterwards, which would prove nothing if the state began without them.
MenuState on_screen(ScreenKind kind, uint64_t focus, std::vector<ScreenMark> history = {}) {
    MenuState state;
    state.screen = MenuScreen{kind_number(kind), 0};
    state.focus = focus;
    state.history = std::move(history);
    state.text_edit = TextEdit{"abc", 0.0f, true, AfterCommit::Nothing, TextFieldKind::PlayerName};
    state.capture = BindingCapture{};
    return state;
}

// Each case calls restored_menu_state directly, without a world, and compares the kinds left in
// the history from the bottom up, then the screen on top and its focus.
TEST(RestoreMenuScreen, RebuildsTheStackFromWhereThePlayerWas) {
    const ScreenMark home{MenuScreen{0, 0}, 0};
    // The lobby mark stores focus 2. When the room is gone this mark is dropped from the history,
    // and the screen that takes over starts at focus 0, so the 2 must not come through.
    const ScreenMark lobby{MenuScreen{kind_number(ScreenKind::RoomLobbyScreen), 0}, 2};
    struct Case {
        std::string name;
        MenuState before;
        RestoreFacts facts;
        std::vector<uint64_t> history;
        uint64_t current;
        uint64_t focus;
    };
    // The facts are positional. The first flag puts the lobby on top, the second picks
    // RankedScreen over PlayWithFriendsScreen as the tab beneath it, and the third puts the queue
    // over RankedScreen. In the second case the first and third are both set and the lobby wins.
    // Without a room, a lobby on top or in the history gives way to its tab: rules over {home,
    // lobby} becomes PlayWithFriendsScreen over {0}. The shop, which doesn't depend on the room,
    // keeps focus 5.
    const std::vector<Case> cases = {
        {"room over the online screen",
         on_screen(ScreenKind::HomeScreen, 0),
         {true, true, false},
         {0, kind_number(ScreenKind::RankedScreen)},
         kind_number(ScreenKind::RoomLobbyScreen),
         0},
        {"room over the social screen",
         on_screen(ScreenKind::ShopScreen, 3),
         {true, false, true},
         {0, kind_number(ScreenKind::PlayWithFriendsScreen)},
         kind_number(ScreenKind::RoomLobbyScreen),
         0},
        {"ranked queue",
         on_screen(ScreenKind::HomeScreen, 4),
         {false, false, true},
         {0, kind_number(ScreenKind::RankedScreen)},
         kind_number(ScreenKind::RankedQueueScreen),
         0},
        {"rules over the lobby, room gone",
         on_screen(ScreenKind::RulesScreen, 3, {home, lobby}),
         {false, false, false},
         {0},
         kind_number(ScreenKind::PlayWithFriendsScreen),
         0},
        {"lobby over the online screen, room gone",
         on_screen(ScreenKind::RoomLobbyScreen, 1, {home}),
         {false, true, false},
         {0},
         kind_number(ScreenKind::RankedScreen),
         0},
        {"shop keeps its focus",
         on_screen(ScreenKind::ShopScreen, 5, {home}),
         {false, false, false},
         {0},
         kind_number(ScreenKind::ShopScreen),
         5},
        {"home stays home", on_screen(ScreenKind::HomeScreen, 3), {false, false, false}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MenuState after = restored_menu_state(c.before, c.facts);
        std::vector<uint64_t> history;
        // Reduces the marks to their kinds, so the focus stored in a history mark is not compared
        // here.
        for (const ScreenMark& mark : after.history) history.push_back(mark.screen.kind);
        EXPECT_EQ(history, c.history);
        EXPECT_EQ(after.screen.kind, c.current);
        EXPECT_EQ(after.focus, c.focus);
        EXPECT_FALSE(after.text_edit.has_value());
        EXPECT_FALSE(after.capture.has_value());
    }
}

// A world with what the menu's systems read and a recording of the screen-data requests.
struct World {
    World() {
        world.insert_resource(MenuState{});
        world.insert_resource(MenuView{});
        world.insert_resource(HoverGate{});
        world.insert_resource(OnlineUi{});
        world.insert_resource(Net{});
        world.insert_resource(engine::RealTime{});
        Neighbours seam;
        // The callback captures this and writes to loads, so the struct must stay at its address
        // for as long as its systems run. A copied or moved World would still hold a callback that
        // points at the old object.
        seam.load_screen_data = [this](engine::World&, uint64_t arg) { loads.push_back(arg); };
        world.insert_resource(std::move(seam));
    }
    engine::World world;
    // The second argument of each load_screen_data call, in call order.
    std::vector<uint64_t> loads;
};

// Runs the restore as a system. Net and OnlineUi are default built, so no room or queue applies
// and the shop keeps its place and its focus of 5.
TEST(RestoreMenuScreen, ClearsTheViewAndAsksForTheScreensData) {
    World w;
    *w.world.resource_mut<MenuState>() = on_screen(ScreenKind::ShopScreen, 5, {{MenuScreen{}, 0}});
    // A signature has to be present first, or the check that the restore empties it would pass
    // without any work done.
    w.world.resource_mut<MenuView>()->signature = ScreenSignature{12, 0, {"x"}, 1, "y"};
    ASSERT_TRUE(w.world.run_system_cached<&restore_menu_screen>());
    EXPECT_FALSE(w.world.resource<MenuView>().signature.has_value());
    EXPECT_EQ(w.world.resource<MenuState>().screen.kind, kind_number(ScreenKind::ShopScreen));
    EXPECT_EQ(w.world.resource<MenuState>().focus, 5u);
    // The braces choose the initializer-list constructor, so this is one element of value 0 and
    // not an empty vector. The comparison therefore demands exactly one request, with argument 0.
    EXPECT_EQ(w.loads, std::vector<uint64_t>{0});
}

// The step walks from start in the direction of its sign, wraps at both ends and stops at the
// first row that takes the focus. With {name, section, name}, start 0 and step -1 wrap to index 2.
TEST(StepMenuFocus, SkipsRowsThatTakeNoFocus) {
    const MenuRow section = row_of(K::Section);
    const MenuRow name = row_of(K::NameField);
    struct Case {
        std::string name;
        std::vector<MenuRow> rows;
        uint64_t start;
        // Signed, because -1 moves up, while the focus itself is unsigned. An upward step from row
        // 0 must therefore wrap to the last row and not underflow.
        int step;
        uint64_t expected;
    };
    // Friend values are told apart by their low byte: 0x0200 has tag 0 and 0x0101 has tag 1, so
    // both are skipped, while a plain 2 takes the focus. When no row does, the walk ends where it
    // began, and an empty list returns the start as given, even 7, so there is no division by a
    // row count of zero.
    const std::vector<Case> cases = {
        {"over a section and a friend header",
         {section, row_of(K::FriendEntry, 0, 1), name},
         0,
         1,
         2},
        {"all sections keep the start", {section, section, section}, 1, 1, 1},
        {"up from the first wraps to the last", {name, section, name}, 0, -1, 2},
        {"a friends header of a later section and the no-friends hint are skipped",
         {name, row_of(K::FriendEntry, 0, 0x0200), row_of(K::FriendEntry, 0, 0x0101), name},
         0,
         1,
         3},
        {"a friend entry with value 2 is selectable",
         {name, row_of(K::FriendEntry, 0, 2)},
         0,
         1,
         1},
        {"clan headers 9-11 are skipped",
         {name, row_of(K::ClanOption, 0, 10), row_of(K::ClanOption, 0, 12)},
         0,
         1,
         2},
        {"no rows keep the start", {}, 7, 1, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(step_menu_focus(c.rows, c.start, c.step), c.expected);
    }
}

TEST(RowSelectable, FriendsHeadersAndHintsTakeNoFocusInAnySection) {
    // A friends row's value: the item's tag in the low byte, the section (headers) or the hint
    // byte above it, an invitation's serial in the upper half.
    const auto friend_row = [](uint64_t tag, uint64_t byte, uint64_t serial) {
        // For example tag 4, byte 1 and serial 77 pack to 0x4D00000104. The parameters are 64 bits
        // wide, so shifting the serial by 32 keeps it whole.
        return row_of(K::FriendEntry, 0, tag | (byte << 8) | (serial << 32), 7);
    };
    struct Case {
        std::string name;
        MenuRow row;
        bool selectable;
    };
    // The loops below cross 7 tags with 4 bytes and 2 serials, which gives 56 friend rows. The
    // expected answer for them comes from the tag alone, tag >= 2, so a rule that compared the
    // whole value would fail as soon as a byte or serial is set.
    std::vector<Case> cases;
    const std::vector<std::pair<std::string, uint64_t>> tags = {
        {"header", 0}, {"hint", 1}, {"invitation", 2}, {"request", 3},
        {"friend", 4}, {"sent", 5}, {"joinable", 6},
    };
    // The sections invitations, requests, friends and sent; for a hint, loading and no friends.
    for (const auto& [tag_name, tag] : tags)
        for (uint64_t byte = 0; byte < 4; ++byte)
            for (const uint64_t serial : {uint64_t{0}, uint64_t{77}})
                cases.push_back({tag_name + " byte " + std::to_string(byte) + " serial " +
                                     std::to_string(serial),
                                 friend_row(tag, byte, serial), tag >= 2});
    for (const uint8_t section : {0, 1, 3})
        cases.push_back({"section", row_of(K::Section, section), false});
    // Goes through the whole range of clan rows, so both edges of the unselectable block are
    // covered: 8 and 12 take the focus, while 9, 10 and 11 do not.
    for (uint64_t clan = 0; clan < CLAN_ROW_COUNT; ++clan)
        cases.push_back({"clan row " + std::to_string(clan), row_of(K::ClanOption, 0, clan, 2),
                         clan < 9 || clan > 11});
    for (const K kind : {K::Play, K::NameField, K::OnlineOption, K::Friends, K::Milestone})
        cases.push_back({"plain row", row_of(kind, 0, 1), true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(row_selectable(c.row), c.selectable);
        // The step and the repair read the same rule: each stops on the row exactly when it
        // takes the focus, and else goes on to the row after it.
        const std::vector<MenuRow> rows = {row_of(K::NameField), c.row, row_of(K::Play)};
        // The tested row sits at index 1 between two rows that take the focus, so a refusal must
        // land on index 2 and not wrap.
        const uint64_t landed = c.selectable ? 1 : 2;
        EXPECT_EQ(step_menu_focus(rows, 0, 1), landed);
        // Unlike the step, which leaves its start, the repair begins at the stored row itself and
        // stays there if that row takes the focus.
        EXPECT_EQ(normalise_focus(rows, 1), landed);
    }
}

// The repair clamps first and then walks forward, wrapping once at most. For {play, section} with
// 7 stored, the clamp gives 1, that row is a section, and the walk wraps to 0. If no row takes the
// focus the clamped index stands, and an empty list gives 0.
TEST(NormaliseFocus, ClampsThenSkipsToASelectableRow) {
    const MenuRow play = row_of(K::Play);
    const MenuRow section = row_of(K::Section);
    const MenuRow clan_head = row_of(K::ClanOption, 0, 9);
    const MenuRow friend_hint = row_of(K::FriendEntry, 0, 1);
    const MenuRow add_friend = row_of(K::OnlineOption, 0, 29);
    const std::vector<MenuRow> sections = {section, row_of(K::Section, 1), friend_hint};
    // Headers stand at 0 and 2 with a selectable row after each, so a stored 0 moves to 1 and a
    // stored 2 moves to 3.
    const std::vector<MenuRow> mixed = {section, row_of(K::Language), row_of(K::Section, 1),
                                        row_of(K::Controls)};
    struct Case {
        std::string name;
        std::vector<MenuRow> rows;
        uint64_t stored;
        uint64_t focus;
    };
    const std::vector<Case> cases = {
        {"no rows", {}, 5, 0},
        {"no rows at 0", {}, 0, 0},
        {"a selectable row keeps it", {play, play, play}, 1, 1},
        {"past the end is the last row", {play, play, play}, 9, 2},
        {"a section moves on to the next row", {play, section, play}, 1, 2},
        {"the walk wraps to the first row", {play, play, section}, 2, 0},
        {"past the end onto a section wraps", {play, section}, 7, 0},
        {"all unselectable keeps the clamp", {section, clan_head, friend_hint}, 8, 2},
        {"only unselectable rows keep the start", sections, 1, 1},
        {"only unselectable rows, past the end", sections, 9, 2},
        {"clan and friend rows that only show are skipped", {clan_head, friend_hint, play}, 0, 2},
        {"a header moves on", mixed, 0, 1},
        {"the last header wraps", mixed, 2, 3},
        {"past the end takes the last", mixed, 7, 3},
        {"a selectable focus stays", mixed, 1, 1},
        // The last request declined: the no-friends hint is left where the request stood.
        {"the no-friends hint gives the focus to the add-friend row",
         {add_friend, row_of(K::FriendEntry, 0, 0x0101)},
         2,
         0},
        {"a later section's header moves on to its first entry",
         {add_friend, row_of(K::FriendEntry, 0, 0x0200), row_of(K::FriendEntry, 0, 4, 9)},
         1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(normalise_focus(c.rows, c.stored), c.focus);
    }
}

// The gate opens if at least one motion in the batch has a delta other than zero, whatever its
// size or sign.
TEST(HoverGate, OpensOnlyOnARealMovement) {
    using engine::input::MouseMotion;
    // NaN is unequal to every number, zero included, so an inequality test against zero counts it
    // as movement. A test of the form length > 0 would be false for NaN and leave the gate shut.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::string name;
        std::vector<MouseMotion> motions;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"no motion", {}, false},
        {"a zero delta", {MouseMotion{{0.0f, 0.0f}}}, false},
        {"(0, 0.5)", {MouseMotion{{0.0f, 0.5f}}}, true},
        {"a zero then a real one", {MouseMotion{{0.0f, 0.0f}}, MouseMotion{{-2.0f, 0.0f}}}, true},
        {"a NaN counts as a movement", {MouseMotion{{nan, 0.0f}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hover_gate_opens(c.motions), c.opens);
    }
}

TEST(HoverGate, TheSystemOpensAClosedGate) {
    World w;
    // The World above doesn't register this message type, so it is added before the system that
    // reads it runs.
    w.world.add_message<engine::input::MouseMotion>();
    ASSERT_TRUE(w.world.run_system_cached<&open_hover_gate>());
    // The first run has no message at all and the second a zero delta. Both must leave the gate at
    // 0, so that the last run alone accounts for the change to 1.
    EXPECT_EQ(w.world.resource<HoverGate>().open, 0);
    w.world.send(engine::input::MouseMotion{{0.0f, 0.0f}});
    ASSERT_TRUE(w.world.run_system_cached<&open_hover_gate>());
    EXPECT_EQ(w.world.resource<HoverGate>().open, 0);
    w.world.send(engine::input::MouseMotion{{0.0f, 0.5f}});
    ASSERT_TRUE(w.world.run_system_cached<&open_hover_gate>());
    EXPECT_EQ(w.world.resource<HoverGate>().open, 1);
}

// The two requests differ in all three of their fields, so a value carried over from the first
// capture would show in the final comparison.
TEST(BindingCapture, ANewCaptureReplacesTheRunningOneAndRestartsItsClock) {
    World w;
    w.world.resource_mut<engine::RealTime>()->elapsed = std::chrono::seconds(2);
    begin_binding_capture(w.world, CaptureRequest{0, 3, 1});
    // Armed by hand, so that the 0 expected at the end proves the second call resets it. The
    // access relies on the first call having filled the optional.
    w.world.resource_mut<MenuState>()->capture->armed = 1;
    w.world.resource_mut<engine::RealTime>()->elapsed = std::chrono::seconds(7);
    begin_binding_capture(w.world, CaptureRequest{1, 2, 3});
    // The first three values come from the second request, 7.0f is the clock's elapsed time in
    // seconds at that call, and the final 0 means the new capture has to arm again.
    EXPECT_EQ(w.world.resource<MenuState>().capture, (BindingCapture{1, 2, 3, 7.0f, 0}));
}

TEST(MenuPlugin, InsertsItsResourcesWithoutReplacingThemAndTheStandIns) {
    engine::App app;
    MenuState kept;
    // A focus of 4 marks this state as the one inserted before the plugin ran. If the plugin
    // overwrote it with a default state, the mark would be lost.
    kept.focus = 4;
    app.insert_resource(kept);
    plugin(app);
    EXPECT_EQ(app.world().resource<MenuState>().focus, 4u);
    EXPECT_TRUE(app.world().contains_resource<MenuView>());
    EXPECT_TRUE(app.world().contains_resource<HoverGate>());
    EXPECT_TRUE(app.world().contains_resource<Neighbours>());
    // The test itself inserts only MenuState, so the Net and OnlineUi read here come from the
    // plugin, and they must start with no room and no account.
    EXPECT_FALSE(app.world().resource<Net>().rules.room.has_value());
    EXPECT_FALSE(app.world().resource<OnlineUi>().account.has_value());
}

}  // namespace
}  // namespace dunavrel_client::menu
