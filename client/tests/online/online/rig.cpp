/*
 * Builds a bare world for online play's tests and reads back what the code under test did to it.
 * The constructor registers the state, messages and records that code needs. `install_coop` is a
 * separate call that puts a recorder and a set of callbacks into the same world. A test then reads
 * the waiting messages, the requested state, the sounds and the recorder.
 */
#include "client/tests/online/online/rig.hpp"

namespace dunavrel_client::online::testing {

// The callbacks capture nothing and find `FakeCoop` through the world they are handed, so the
// recorder must stay in the world as long as the seam does.
void install_coop(engine::World& world) {
    world.insert_resource(FakeCoop{});
    CoopCampaign seam;
    seam.room_view = [](engine::World& w, const RoomView& room) {
        w.resource_mut<FakeCoop>()->rooms.push_back(room.code);
    };
    seam.room_left = [](engine::World& w) { ++w.resource_mut<FakeCoop>()->left; };
    seam.campaign_state = [](engine::World& w,
                             const dunavrel_protocol::ServerMsg::CampaignState& state) {
        w.resource_mut<FakeCoop>()->states.push_back(state.counter);
    };
    seam.level_medals = [](engine::World& w,
                           const dunavrel_protocol::ServerMsg::StatusNote& medals) {
        w.resource_mut<FakeCoop>()->medals.push_back(medals.text);
    };
    seam.link_error = [](engine::World& w) { ++w.resource_mut<FakeCoop>()->link_errors; };
    seam.server_error = [](engine::World& w, uint16_t code) {
        w.resource_mut<FakeCoop>()->server_errors.push_back(code);
    };
    seam.end_online_campaign = [](engine::World& w) {
        ++w.resource_mut<FakeCoop>()->ended;
        // A world without a campaign is allowed; with one, its online part is dropped and the
        // campaign itself stays.
        if (auto c = w.get_resource_mut<campaign::Campaign>()) c->online.reset();
    };
    world.insert_resource(seam);
}

Rig::Rig(bool start) {
    app.add_plugins<&engine::headless_plugins>();
    app.init_state(common::AppState::Menu);
    app.add_message<audio::PlaySfx>();
    app.add_message<net::NetEvent>();
    engine::World& w = app.world();
    w.init_resource<net::Net>();
    w.init_resource<online_ui::OnlineUi>();
    w.init_resource<OnlineNotices>();
    w.init_resource<LastRoom>();
    w.init_resource<results::Neighbours>();
    w.init_resource<session::Interp>();
    // Everything above is in place before the first frame, so its systems find their records.
    if (start) app.update();
}

net::Net& Rig::net() {
    return *world().resource_mut<net::Net>();
}
std::vector<dunavrel_protocol::ClientMsg>& Rig::sent() {
    return net::pending(net());
}

// The state asked for, not the current one; empty when no request is waiting.
std::optional<common::AppState> Rig::requested() {
    return world().resource<engine::NextState<common::AppState>>().pending;
}

void Rig::set_state(common::AppState state) {
    world().resource_mut<engine::State<common::AppState>>()->value = state;
}

std::vector<audio::Sfx> Rig::sounds() {
    return dunavrel_client::testing::sounds_sent(world());
}

}  // namespace dunavrel_client::online::testing
