// The pictures of the online co-op in the whole program: the host's run page with a room of
// three, a guest's credit page and a story page the group reads. The room and the group's
// states are handed to the co-op as the online sync would hand them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "client/src/campaign/campaign.hpp"
#include "client/src/campaign_online/campaign_online.hpp"
#include "client/src/common/common.hpp"
#include "client/src/net/net.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::campaign_online {
namespace {

namespace core = dunavrel_core;

// Plays the part of the server for each picture. A run goes into slot 0 and a room into the net
// rules, the app enters the campaign map, and then the room and the group's state are handed over,
// in that order, before the frames that draw the page. `host` picks the side the window shows and
// `stage` the step the group is at.
struct CoopShot {
    const char* name;
    bool host;
    uint8_t stage;  // the group's step: 0 the map, 1 a story
};

TEST(CoopShots, TheRunPageTheCreditPageAndAStory) {
    const char* dir = std::getenv("DUNAVREL_COOP_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_COOP_SHOTS is not set";
    const std::filesystem::path out(dir);
    const CoopShot shots[] = {
        {"coop-run-page.png", true, 0},
        {"coop-credit-page.png", false, 0},
        {"coop-story.png", true, 1},
    };
    for (const CoopShot& shot : shots) {
        testing::DriverOptions options;
        options.env = {{"KOVARN_WINDOW", "1440x810"}, {"KOVARN_SETTINGS_RESET", "1"}};
        options.window = true;
        testing::MatchDriver driver(options);
        driver.frame();
        auto run =
            core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 3);
        run.cleared = {"1-1"};
        run.unlocked = {"1-1", "1-2"};
        run.medals["1-1"] = {true, true, false};
        run.node = "1-1";
        {
            auto c = driver.world().resource_mut<campaign::Campaign>();
            c->saves.slots[0] = run;
            // Set on the saved copy only; `run` itself goes into the group's state further down
            // without this change.
            c->saves.slots[0]->people = 1;
            c->selected_slot = 0;
            // Only the host brings a save into the co-op, and the number matches the slot filled
            // and selected above.
            if (shot.host) c->pending_online = 0;
        }
        dunavrel_protocol::RoomView room;
        room.code = "K7QX";
        room.settings.mode = core::Mode::Campaign;
        for (const char* name : {"Ana", "Bia", "Caio"}) {
            dunavrel_protocol::MemberView m;
            m.name = name;
            // The size is read before the member is added, so the slots follow the list: Ana 0,
            // Bia 1, Caio 2.
            m.slot = static_cast<uint8_t>(room.members.size());
            m.connected = true;
            room.members.push_back(m);
        }
        room.host = 0;
        // The host is member 0, Ana. In the host's pictures the window is hers; in the guest's it
        // is Bia's.
        room.you = shot.host ? 0 : 1;
        driver.world().resource_mut<net::Net>()->rules.room = room;
        driver.world().resource_mut<dunavrel_engine::NextState<common::AppState>>()->set(
            common::AppState::CampaignMap);
        driver.frame();
        coop_room_view(driver.world(), room);
        ServerMsg::CampaignState state;
        state.run = run;
        state.node = "1-2";
        state.counter = 1;
        // Taken from this program's own catalog, so the state names the same campaign data that
        // the client has loaded.
        state.catalog_hash = core::campaign_catalog().data_fingerprint;
        state.stage.kind = shot.stage;
        // Only a story step has a text and bytes; on the map both keep their defaults.
        if (shot.stage == 1) {
            state.stage.text = "prologo";
            state.stage.bytes = {0, 1, 2};
        }
        coop_campaign_state(driver.world(), state);
        driver.frames(40);
        driver.save_window(out / shot.name);
        driver.frames(2);
        EXPECT_TRUE(std::filesystem::exists(out / shot.name));
    }
}

}  // namespace
}  // namespace dunavrel_client::campaign_online
