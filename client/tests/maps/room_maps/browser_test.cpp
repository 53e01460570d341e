// The community maps opened from the room's map row, and the opened map's two room commands
// coming back through the room maps: the browser on its Explore tab with the saved order and
// period (battle-royale maps for such a room) as a filter it does not save, and the opened
// map's text sent to the hosted room or kept for a room to be made.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/room_maps/room_maps.hpp"
#include "client/tests/maps/community/rig.hpp"
#include "client/tests/maps/room_maps/rig.hpp"

namespace dunavrel_client::room_maps {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using community::CommunityAction;
using community::CommunityCommand;
using dunavrel_protocol::ClientMsg;

// The community's world with the editor's record and the room maps on it; the hub's tab is the
// editor's.
struct BrowserRig {
    // Builds on the community rig's own world. The room maps' plugin is added once the editor's
    // record, the drafts, the custom map names and the network event are in place.
    BrowserRig() {
        engine::World& w = rig.world();
        w.init_resource<editor::Editor>();
        w.init_resource<editor::Drafts>();
        w.init_resource<custom_meta::CustomMeta>();
        rig.app.add_message<net::NetEvent>();
        rig.app.add_plugin(&plugin, "room_maps");
        // The hook reads the editor's tab from the world at every call instead of copying it once,
        // so a tab changed by the code under test is the one the community sees.
        w.resource_mut<community::EditorSide>()->hub_tab = [](const engine::World& world) {
            return world.resource<editor::Editor>().hub_tab;
        };
        // All three saved fields are set on purpose. Order and period must carry over to the
        // room's filter, while the saved kind must not: "desafio" is neither of the kinds expected
        // below, so a leak would fail the comparison.
        rig.settings().maps_view.order = "mais_jogados";
        rig.settings().maps_view.period = "mes";
        rig.settings().maps_view.kind = "desafio";
    }
    // The host's seat is left at its default, and the tests count on `you` 0 being that seat,
    // since a map goes to the room only from its host.
    void room(core::Mode mode, uint8_t you = 0) {
        dunavrel_protocol::RoomView room;
        room.code = "WXYZ";
        room.members.resize(2);
        room.you = you;
        room.settings.mode = mode;
        room.settings.map.tag = core::MapChoiceTag::Random;
        net().rules.room = std::move(room);
    }
    net::Net& net() { return *rig.world().resource_mut<net::Net>(); }
    online_ui::OnlineUi& online() { return *rig.world().resource_mut<online_ui::OnlineUi>(); }
    community::testing::CommunityRig rig;
};

// Confirming the community entry does not send anything. It marks that a map is being picked for
// the room, requests the editor on its Explore tab and sets a temporary filter for the room's
// mode.
TEST(RoomMapBrowser, TheCommunityEntryOpensTheExploreTabWithAFilterForTheRoom) {
    struct Case {
        core::Mode mode;
        std::optional<std::string> kind;
    };
    for (const Case& c :
         {Case{core::Mode::Classic, std::nullopt}, Case{core::Mode::BattleRoyale, "br"}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        BrowserRig b;
        b.room(c.mode);
        b.online().room_map_pick = online_ui::RoomMapCommunity{};
        // Counted just before the confirm, so the check below measures only the calls that the
        // confirm makes.
        const size_t calls = b.rig.calls->size();
        // With true as the last argument the remembered community entry is confirmed, and the step
        // of 1 moves nothing.
        apply_room_map_choice(b.rig.world(), 1, true);

        EXPECT_TRUE(b.online().picking_room_map);
        EXPECT_EQ(b.rig.world().resource<editor::Editor>().hub_tab, 0);
        // No frame runs in this test, so the new state can only be seen as a pending request.
        const auto& next = b.rig.world().resource<engine::NextState<common::AppState>>().pending;
        EXPECT_EQ(next, common::AppState::Editor);
        const community::CommunityState& state = b.rig.state();
        // Starting from the default filter makes the equality strict: apart from order, period and
        // kind, each field has to be at its default.
        settings::MapsView wanted = community::default_community_filter();
        wanted.order = "mais_jogados";
        wanted.period = "mes";
        wanted.kind = c.kind;
        EXPECT_EQ(state.filter, wanted);
        EXPECT_TRUE(state.preset_active) << "the player's saved filter stays as it was";
        EXPECT_EQ(b.rig.settings().maps_view.kind, std::optional<std::string>("desafio"));
        EXPECT_FALSE(state.opened.has_value());
        EXPECT_EQ(b.rig.calls->size(), calls + 1) << "the first page is asked for";
        // Opening the browser leaves the server's queue empty; a message goes out only when a map
        // is chosen.
        EXPECT_TRUE(net::pending(b.net()).empty());
    }
}

TEST(RoomMapBrowser, TheOpenedMapsTextGoesToTheRoomOrWaitsForOne) {
    const std::string body = testing::arena_text(44);
    struct Case {
        CommunityCommand command;
        bool in_room;
        std::vector<ClientMsg> sent;
        bool pending;
        bool create;
    };
    // Sending to the hosted room queues one message and keeps nothing. Picking queues nothing and
    // keeps the text; a room has to be created only if the player is not in one already.
    const Case cases[] = {
        {CommunityCommand::SendToRoom, true, {ClientMsg{ClientMsg::RoomMap{body}}}, false, false},
        {CommunityCommand::PickForRoom, false, {}, true, true},
        {CommunityCommand::PickForRoom, true, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        SCOPED_TRACE(c.in_room);
        BrowserRig b;
        if (c.in_room) b.room(core::Mode::Classic);
        b.online().picking_room_map = true;
        // The opened map carries its full text in the detail, and that text is what must turn up
        // in the message or in the pending map.
        b.rig.edit().opened.emplace();
        b.rig.edit().opened->code = "QX7K2M";
        b.rig.edit().opened->detail = community::testing::detail("QX7K2M", body);
        CommunityAction action;
        action.tag = c.command;
        community::community_action(b.rig.world(), action);

        EXPECT_EQ(net::pending(b.net()), c.sent);
        EXPECT_EQ(b.online().pending_room_map.has_value(), c.pending);
        if (c.pending) {
            EXPECT_EQ(*b.online().pending_room_map, body);
        }
        EXPECT_EQ(b.online().create_room_for_map, c.create);
        // Each command ends the picking and returns to the menu, whether the text was sent or
        // kept.
        EXPECT_FALSE(b.online().picking_room_map);
        const auto& next = b.rig.world().resource<engine::NextState<common::AppState>>().pending;
        EXPECT_EQ(next, common::AppState::Menu);
    }
}

}  // namespace
}  // namespace dunavrel_client::room_maps
