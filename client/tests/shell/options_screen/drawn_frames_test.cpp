// The navigation frame on the screens walked as they are drawn: what a move marks and clears,
// the trophy road's first focus, and the shop's gift key.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/tests/shell/menu/menu_rig.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
using engine::input::ButtonInput;
using engine::input::GamepadButton;
using engine::input::KeyCode;
using input::NavAction;
using K = menu::MenuRowKind;
using menu::ScreenKind;

// Adds to the menu rig's world the resources an options frame needs: local input state, keys,
// navigation actions and a surface size. A test sets up the screen and focus, queues actions, runs
// one frame, then reads the result back from the world.
struct DrawnRig : menu::testing::MenuRig {
    DrawnRig() {
        world.insert_resource(MenuInputLocal{});
        world.insert_resource(ButtonInput<KeyCode>{});
        world.insert_resource(input::MenuNav{});
        world.insert_resource(engine::ui::UiSurface{{480.0f, 270.0f}});
    }
    // Replaces the queue instead of appending, so a test states exactly what the next frame reads.
    // An empty list gives a frame without navigation input.
    void codes(std::vector<NavAction> actions) {
        world.resource_mut<input::MenuNav>()->actions = std::move(actions);
    }
    // A fatal assertion returns only from this helper: if the system fails to run, the test is
    // marked failed but its body carries on.
    void frame() { ASSERT_TRUE(world.run_system_cached<&run_options_input>().has_value()); }
    // A rebuild is asked for when the view's signature is dropped.
    void mark_built() { world.resource_mut<menu::MenuView>()->signature.emplace(); }
    // Tells something only after mark_built, since a signature that was never set reads the same
    // as one that was dropped.
    bool rebuild_asked() { return !world.resource<menu::MenuView>().signature.has_value(); }
    void notice() { online().notice = online_ui::Notice{"Código copiado", 0}; }
    MenuInputLocal& local() { return *world.resource_mut<MenuInputLocal>(); }
};

// The rows of the rig's screen as the menu lists them.
std::vector<MenuRow> inputs_rows(DrawnRig& rig) {
    // Reads the screen the rig is on now, so call it after the room and screen are set up. The
    // indices it yields are the ones focus uses.
    const auto& st = rig.world.resource<menu::MenuState>();
    const menu::RowContext ctx{rig.world.resource<menu::Net>(),
                               rig.world.resource<online_ui::OnlineUi>(),
                               rig.world.resource<settings::Settings>(),
                               st.text_edit,
                               0.0,
                               false,
                               false,
                               false,
                               false,
                               &session::known_maps(rig.world)};
    return menu::menu_screen_rows(st.screen.kind, st.screen.arg, dunavrel_core::Mode::Classic, ctx,
                                  false);
}

// Ties four effects to one fact: if the focus changed, one sound plays, a rebuild is asked for and
// the notice goes; if not, none of these happens. Settings and screen stay the same either way.
TEST(DrawnScreenFrame, AMoveOnTheSocialScreenSoundsRebuildsAndClearsTheNotice) {
    // Signed out: open room 0, join by code 1, guest name 2, sign in 3.
    struct Case {
        std::string name;
        uint64_t from;
        NavAction code;
        uint64_t to;
    };
    // Right from 1 lands on 3, not on 2, so the moves follow the layout and not the row order.
    const std::vector<Case> cases = {
        {"open room right", 0, NavAction::Right, 1},
        {"join by code right to the column", 1, NavAction::Right, 3},
        {"an untaken code", 0, NavAction::Up, 0},
        {"left on the guest name takes nothing", 2, NavAction::Left, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnRig rig;
        rig.on(ScreenKind::PlayWithFriendsScreen, {0});
        rig.state().focus = c.from;
        rig.notice();
        // Set after the screen and focus are in place, so a dropped signature can only come from
        // the frame under test.
        rig.mark_built();
        // A copy, not a reference, or the later comparison would compare the settings with
        // themselves.
        const settings::Settings before = rig.settings();
        rig.codes({c.code});
        rig.frame();
        // From 1 to 3 expects sound 17, a rebuild and no notice; from 0 to 0 expects silence, the
        // signature kept and the notice still there.
        const bool moved = c.to != c.from;
        EXPECT_EQ(rig.state().focus, c.to);
        EXPECT_EQ(rig.sounds(), moved ? std::vector<uint8_t>{17} : std::vector<uint8_t>{});
        EXPECT_EQ(rig.rebuild_asked(), moved);
        EXPECT_EQ(rig.online().notice.has_value(), !moved);
        EXPECT_EQ(rig.settings(), before);
        EXPECT_EQ(rig.state().screen.kind, menu::screen_number(ScreenKind::PlayWithFriendsScreen));
    }
}

// The room actions the lobby's rows ran, by row kind and step.
struct RoomActions {
    // Both callbacks of the lobby test append here, so the list also keeps the order in which the
    // rows ran.
    std::vector<std::pair<K, int8_t>> ran;
};

TEST(DrawnScreenFrame, TheLobbyStepsAndConfirmsItsRowsAndIgnoresAnUntakenCode) {
    DrawnRig rig;
    rig.world.insert_resource(RoomActions{});
    rig.world.insert_resource(menu::OnlineRoomAction{[](engine::World& w, K kind, int8_t step) {
        w.resource_mut<RoomActions>()->ran.emplace_back(kind, step);
    }});
    // The map row has its own callback, which is not told the row kind, so the recorder writes
    // RoomMap itself.
    rig.world.resource_mut<menu::Neighbours>()->apply_room_map_choice = [](engine::World& w,
                                                                           int8_t step, bool) {
        w.resource_mut<RoomActions>()->ran.emplace_back(K::RoomMap, step);
    };
    rig.in_room(0, 0);  // the host: share, mode, map, bots, rules, start, leave
    rig.on(ScreenKind::RoomLobbyScreen, {0, 3});
    const auto rows = inputs_rows(rig);
    // Gives the position of the first row of a kind, or 99 when the lobby has none. Looking rows
    // up by kind keeps the test independent of their order.
    const auto at = [&](K kind) {
        for (uint64_t i = 0; i < rows.size(); ++i)
            if (rows[i].kind == kind) return i;
        return uint64_t{99};
    };
    rig.state().focus = at(K::StartRoomMatch);
    // Start is the bottom line's last: right has nowhere to go and queues nothing.
    rig.codes({NavAction::Right});
    rig.frame();
    EXPECT_TRUE(rig.world.resource<RoomActions>().ran.empty());
    EXPECT_TRUE(rig.sounds().empty());
    rig.state().focus = at(K::RoomMap);
    rig.codes({NavAction::Left});
    rig.frame();
    rig.codes({NavAction::Confirm});
    rig.frame();
    using Ran = std::vector<std::pair<K, int8_t>>;
    // Left on the map row steps it by -1 and Confirm by 1. The Right on the start row added no
    // entry before them.
    EXPECT_EQ(rig.world.resource<RoomActions>().ran, (Ran{{K::RoomMap, -1}, {K::RoomMap, 1}}));
    // Left changed the row's value, so the focus must not have moved as well.
    EXPECT_EQ(rig.state().focus, at(K::RoomMap));
}

// The road's data: milestones 0 and 1 claimed, 2 reached, 3 and 4 ahead.
api::TrophyRoadView road_data() {
    api::TrophyRoadView v;
    for (int i = 0; i < 5; ++i) {
        api::MilestoneView m;
        m.reached = i <= 2;
        m.claimed = i <= 1;
        m.trophies = 100 * i;
        v.milestones.push_back(m);
    }
    return v;
}

// Both cases use the same road, so only the account token decides between the milestone to claim
// and the first one ahead. Placing the focus asks for a rebuild but, unlike a move, makes no
// sound.
TEST(DrawnScreenFrame, TheTrophyRoadPlacesItsFirstFocus) {
    struct Case {
        std::string name;
        bool signed_in;
        uint64_t want;
    };
    const std::vector<Case> cases = {
        {"signed in: the reached milestone to claim", true, 2},
        {"signed out: the first ahead", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnRig rig;
        if (c.signed_in) rig.settings().account_token = "token";
        // Present before the first frame, so the focus is placed and the road marked loaded in one
        // go.
        rig.online().trophy_road = road_data();
        rig.on(ScreenKind::TrophyRoadScreen, {0});
        rig.mark_built();
        rig.frame();
        EXPECT_EQ(rig.state().focus, c.want);  // the milestones are the first rows
        EXPECT_TRUE(rig.rebuild_asked());
        EXPECT_TRUE(rig.sounds().empty());
        EXPECT_TRUE(rig.local().trophy_placed);
        EXPECT_TRUE(rig.local().trophy_loaded);
        EXPECT_EQ(rig.local().trophy_milestone, c.want);
    }
}

// A focus placed before the data arrives is provisional: the data may place it again, but not once
// the player has chosen a milestone.
TEST(DrawnScreenFrame, TheRoadsLateDataPlacesTheFocusAgainUnlessThePlayerMoved) {
    for (const bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "moved" : "untouched");
        DrawnRig rig;
        rig.on(ScreenKind::TrophyRoadScreen, {0});
        rig.frame();  // the built-in road, nothing reached: the first milestone
        EXPECT_EQ(rig.state().focus, 0u);
        EXPECT_FALSE(rig.local().trophy_loaded);
        if (moved) {
            rig.codes({NavAction::Right});
            rig.frame();
            EXPECT_EQ(rig.state().focus, 1u);
            EXPECT_TRUE(rig.local().trophy_moved);
            EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});
            // Empties the queue so that the arriving data is the only new thing in the next frame.
            rig.codes({});
        }
        rig.online().trophy_road = road_data();
        rig.frame();
        // Untouched, the focus goes from 0 to 3, the first milestone ahead for a signed-out
        // player. After the move to 1 it stays there.
        EXPECT_EQ(rig.state().focus, moved ? 1u : 3u);
        // Leaving the road clears its flags, so it is placed anew next time.
        rig.on(ScreenKind::HomeScreen);
        // The flags are checked only after a frame has run on the other screen.
        rig.frame();
        EXPECT_FALSE(rig.local().trophy_placed);
        EXPECT_FALSE(rig.local().trophy_moved);
    }
}

TEST(DrawnScreenFrame, TheTabStepOnTheRoadMovesThreeMilestonesAndMarksTheMove) {
    DrawnRig rig;
    rig.online().trophy_road = road_data();
    rig.on(ScreenKind::TrophyRoadScreen, {0});
    rig.frame();
    // Stops the test here if the start is wrong, because the clamp below depends on starting from
    // 3.
    ASSERT_EQ(rig.state().focus, 3u);  // signed out: the first ahead
    rig.world.resource_mut<ButtonInput<KeyCode>>()->press(KeyCode::KeyE);
    rig.frame();
    // Three on from 3 would be 6, past the last index of 4.
    EXPECT_EQ(rig.state().focus, 4u);  // clamped at the last of five
    EXPECT_TRUE(rig.local().trophy_moved);
    EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});
}

// The shop's answers the gift key meets: a recorder of the dialogs opened and a waiting dialog.
struct GiftLog {
    std::vector<uint64_t> opened;
    bool pending = false;
};

// Drives queue_gift_key directly in a bare world, with the shop's two callbacks replaced by ones
// that use GiftLog.
struct GiftRig {
    GiftRig() {
        world.insert_resource(ButtonInput<KeyCode>{});
        world.insert_resource(GiftLog{});
        Neighbours n;
        n.open_gift_dialog = [](engine::World& w, uint64_t cosmetic) {
            w.resource_mut<GiftLog>()->opened.push_back(cosmetic);
        };
        n.shop_dialog_pending = [](const engine::World& w) {
            return w.resource<GiftLog>().pending;
        };
        world.insert_resource(n);
    }
    // One frame of the key: the press queued and run, then the frame's presses forgotten.
    void frame(uint64_t focus) {
        queue_gift_key(world.commands(), world, entries, focus);
        // The key's work goes through the command queue, so it must be flushed before a test reads
        // the log.
        world.flush();
        // Ends the frame for the keyboard without releasing the key, which lets a test hold it
        // over several frames.
        world.resource_mut<ButtonInput<KeyCode>>()->clear();
        // The pads exist only after press_west. Without them this is null and the default pad id
        // is never used.
        if (auto pads = world.get_resource_mut<engine::input::Gamepads>())
            pads->get_mut(pad)->buttons.clear();
    }
    void press_west() {
        engine::input::Gamepads pads;
        // The id is kept before the pads move into the world, because frame needs it to find this
        // pad again.
        pad = pads.connect(3, "pad");
        pads.get_mut(pad)->buttons.press(GamepadButton::West);
        world.insert_resource(std::move(pads));
    }
    const GiftLog& log() { return world.resource<GiftLog>(); }

    engine::World world;
    // A tab bar, a worn look's card and an item card of cosmetic 42.
    std::vector<NavEntry> entries = {NavEntry{0, 0, 0}, NavEntry{3, 0, 7}, NavEntry{4, 0, 42}};
    engine::input::GamepadId pad{};
};

TEST(GiftKey, GHeldTenFramesOpensOneDialog) {
    GiftRig rig;
    rig.world.resource_mut<ButtonInput<KeyCode>>()->press(KeyCode::KeyG);
    // G is pressed once and never released. The first frame opens the dialog for entry 2; the
    // other nine see no new press and add nothing.
    for (int i = 0; i < 10; ++i) rig.frame(2);
    EXPECT_EQ(rig.log().opened, std::vector<uint64_t>{42});
}

// The waiting dialog holds back the pad alone: with it pending, West opens nothing while G still
// opens 42. Focus 9 lies past the three entries and must be ignored, and the worn look's card
// opens nothing although it carries a 7.
TEST(GiftKey, OpensOnlyOnAnItemCardAndAPadWaitsForTheShopsDialog) {
    struct Case {
        std::string name;
        uint64_t focus;
        bool pad;
        bool pending;
        std::vector<uint64_t> opened;
    };
    const std::vector<Case> cases = {
        {"G on the worn look's card", 1, false, false, {}},
        {"G on the tab bar", 0, false, false, {}},
        {"G past the entries", 9, false, false, {}},
        {"a pad's West on an item card", 2, true, false, {42}},
        {"a pad's West with a dialog waiting", 2, true, true, {}},
        {"G with a dialog waiting still opens", 2, false, true, {42}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiftRig rig;
        rig.world.resource_mut<GiftLog>()->pending = c.pending;
        if (c.pad)
            rig.press_west();
        else
            rig.world.resource_mut<ButtonInput<KeyCode>>()->press(KeyCode::KeyG);
        rig.frame(c.focus);
        EXPECT_EQ(rig.log().opened, c.opened);
    }
}

// The room code sits in the same resource as the notice, so its survival shows that the resource
// was not reset as a whole.
TEST(ClearMenuNotice, ClearsTheStatusLineOnly) {
    menu::testing::MenuRig rig;
    rig.online().notice = online_ui::Notice{"Erro", 1};
    rig.online().room_code = "ABCD";
    clear_menu_notice(rig.world);
    EXPECT_FALSE(rig.online().notice.has_value());
    EXPECT_EQ(rig.online().room_code, "ABCD");
}

}  // namespace
}  // namespace dunavrel_client::options_screen
