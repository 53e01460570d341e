// The co-op against the loopback stand-in's campaign room: two client apps in this process, one
// hosting from its save and one joining without any, play 1-1 live (each in its seat, a state
// every tick of the test's clock) to a shared result, both saves credited, and leave, no link
// taking the equal levels for others; a level the group walks away from ends lost; with
// another campaign fingerprint both are sent out with nothing saved; members of the room's own
// sit down with a host, or open the room for a guest to join. Real sockets; every wait is
// bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/campaign_online/campaign_online.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "tools/online_stand_in/campaign_room.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::campaign_online {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using campaign::Campaign;
using common::AppState;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;

// The limit of each single wait, not of a whole test. A wait ends as soon as its condition holds,
// so the length costs time only when something fails.
constexpr auto DEADLINE = std::chrono::seconds(20);

// One player: the campaign, the link, online play and the co-op over a headless app with its
// own configuration folder.
class Player {
  public:
    Player(const std::string& address, const std::filesystem::path& folder) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        // Both variables point into the player's own folder, which keeps the two saves in one
        // process apart and away from the user's real configuration.
        const auto env = dunavrel_client::testing::app_env({{"XDG_CONFIG_HOME", folder_.string()},
                                                            {"HOME", folder_.string()},
                                                            {"KOVARN_SETTINGS_RESET", "1"}});
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
        app.init_state(AppState::Menu);
        app.insert_resource(common::env::SharedEnv{env});
        app.insert_resource(common::env::tutorial_switches(env));
        // The results and campaign menu plugins aren't added to this app, so the resources the
        // others expect from them are put in by hand.
        app.insert_resource(results::Neighbours{});
        app.insert_resource(campaign_menu::MenuView{});
        app.world().init_resource<online_ui::OnlineUi>();
        app.add_message<audio::PlaySfx>();
        app.add_message<audio::PlayVoice>();
        app.add_plugins<&settings::plugin, &input::plugin, &session::plugin, &campaign::plugin>();
        app.add_plugin(&net::plugin, "net");
        app.add_plugin(&online::plugin, "online");
        app.add_plugin(&plugin, "campaign_online");
        // One frame runs before the address is set, so nothing done at start-up can replace it.
        // The link is started last, once both address and name are in place.
        app.update();
        auto net = app.world().resource_mut<net::Net>();
        net->server_url = address;
        // The folder's last part doubles as the player's name, so each player in a test needs a
        // folder name of its own.
        net->rules.config.name = folder.filename().string();
        net::start_server_link(*net, net::LINK_CONNECTING);
    }
    // Runs before the members are destroyed, so the link is closed while the app still holds the
    // net. Tests declare the room before their players for the same reason: locals go in reverse
    // order, and the server outlives its clients.
    ~Player() { net::close_server_link(*app.world().resource_mut<net::Net>()); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    engine::World& world() { return app.world(); }
    Campaign& campaign() { return *world().resource_mut<Campaign>(); }
    std::filesystem::path file() const { return folder_ / "dunavrel" / "campaign.json"; }
    // Reads the disk on each call, so it shows what was really written rather than what the
    // campaign holds in memory. A missing file and one that can't be parsed both give an empty
    // result.
    std::optional<campaign::Saves> saved() const {
        std::ifstream in(file(), std::ios::binary);
        if (!in) return std::nullopt;
        const std::string text{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
        auto read = campaign::read_campaign_json(text);
        return read ? std::optional<campaign::Saves>(*read) : std::nullopt;
    }
    void send(ClientMsg msg) {
        net::send_to_server(*world().resource_mut<net::Net>(), std::move(msg));
    }
    // Empty until the first campaign state, so comparing with 0 can't succeed too early. The tests
    // use 0 for the map, 1 for a story, 3 for the level and 4 for its result.
    std::optional<uint8_t> stage() {
        const Campaign& c = world().resource<Campaign>();
        if (!c.online || !c.online->state) return std::nullopt;
        return c.online->state->stage.kind;
    }
    size_t members() {
        const auto& room = world().resource<net::Net>().rules.room;
        return room ? room->members.size() : 0;
    }

    engine::App app;

  private:
    std::filesystem::path folder_;
};

// Frames of every player until `done` holds, at most the deadline; whether it held. With a
// room, each round is first one tick of its clock.
bool frames_until(std::initializer_list<Player*> players, const std::function<bool()>& done,
                  dunavrel_stand_in::CampaignRoom* ticking = nullptr) {
    const auto until = std::chrono::steady_clock::now() + DEADLINE;
    while (std::chrono::steady_clock::now() < until) {
        // The room ticks before the players' frames, and the condition is asked once after them.
        // One round is thus exactly one tick, which lets a test count ticks inside its condition.
        // Without a room here, its level stands still.
        if (ticking != nullptr) ticking->run_ticks(1);
        for (Player* p : players) p->app.update();
        if (done()) return true;
    }
    return false;
}

// In the level: the match screen over the server's states.
bool in_level(Player& p) {
    // The order matters: the resource may be absent and its list of snapshots empty, and both are
    // ruled out before the last snapshot is read. The app's state alone wouldn't show that the
    // server's level has arrived.
    const auto* sync = p.world().get_resource<online::OnlineSync>();
    return p.world().resource<engine::State<AppState>>().get() == AppState::InMatch &&
           sync != nullptr && !sync->state.snapshots.empty() &&
           sync->state.snapshots.back().game.mode == core::Mode::Campaign;
}

struct Room {
    explicit Room(dunavrel_stand_in::CampaignRoomOptions options) {
        // Ticks come only from run_ticks in frames_until, so a slow machine makes a test longer
        // but doesn't let the level run ahead of the clients.
        options.own_clock = false;
        room = std::make_shared<dunavrel_stand_in::CampaignRoom>(std::move(options));
        dunavrel_stand_in::Options serving;
        serving.live = room;
        stand_in = std::make_unique<dunavrel_stand_in::StandIn>(serving);
    }
    std::shared_ptr<dunavrel_stand_in::CampaignRoom> room;
    std::unique_ptr<dunavrel_stand_in::StandIn> stand_in;
};

bool link_up(Player& p) {
    return p.world().resource<net::Net>().link_up;
}

// The host from a Normal save 0, the guest joining with no save of its own.
void host_and_join(Player& host, Player& guest) {
    // ASSERT macros need a function returning void, hence no result here. A failure leaves this
    // helper only; the calling test goes on to its own waits.
    ASSERT_TRUE(frames_until({&host, &guest}, [&] { return link_up(host) && link_up(guest); }));
    host.campaign().saves.slots[0] =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    host.campaign().selected_slot = 0;
    host_online_campaign(host.world());
    ASSERT_EQ(host.campaign().online_notice, NO_NOTICE);
    // Ends on a notice as well as on an open co-op, so a refused host doesn't sit out the whole
    // deadline. The guest asks to join only after this, when the host's request has been answered.
    ASSERT_TRUE(frames_until({&host}, [&] {
        return host.world().resource<Campaign>().online ||
               host.campaign().online_notice != NO_NOTICE;
    }));
    guest.send({ClientMsg::JoinRoom{"CAMP"}});
}

TEST(CoopStandIn, HostAndGuestPlayALevelAndBothSavesAreCredited) {
    const dunavrel_client::testing::LogCapture link_log("dunavrel_client::net");
    // The room comes first and the players last, so on leaving the test the links close before the
    // server and the folder they use are gone.
    Room room({});
    const dunavrel_client::testing::TempDir dir;
    Player host(room.stand_in->game_address(), dir.path() / "anfitriao");
    Player guest(room.stand_in->game_address(), dir.path() / "convidado");
    host_and_join(host, guest);
    // No room is passed to tick: joining and the map need frames and messages only, not the
    // level's clock.
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return host.members() == 2 && guest.stage() == 0 && host.stage() == 0;
    })) << "both in the room on the map";
    EXPECT_TRUE(is_room_host(host.world()));
    EXPECT_FALSE(is_room_host(guest.world()));
    EXPECT_EQ(host.campaign().online->home_slot, 0);
    EXPECT_EQ(guest.campaign().online->credit_slot, 0) << "no save: save 0 takes the credit";
    EXPECT_EQ(host.campaign().people, 2);

    send_campaign_pick(guest.world(), "1-1");  // a member's pick goes nowhere
    send_campaign_pick(host.world(), "1-1");
    ASSERT_TRUE(frames_until(
        {&host, &guest}, [&] { return in_level(host) && in_level(guest) && host.stage() == 3; },
        room.room.get()))
        << "both play the level on the server's states";
    // A copy taken before any input, against which both seats are compared later.
    const core::GameState start = *room.room->level();
    ASSERT_GE(start.players.size(), 2u);
    // The guest steers its seat (a sequence past any the game sent), turning every second of the
    // server's clock so that a wall does not hold it, until its miner moves on the server.
    const uint8_t ways[] = {core::INPUT_RIGHT, core::INPUT_DOWN, core::INPUT_LEFT, core::INPUT_UP};
    // Counts rounds, and so the room's ticks, because frames_until asks the condition once per
    // tick.
    uint32_t ticks = 0;
    const auto guest_moved = [&] {
        const auto now = room.room->level();
        // The room may have no level at that moment; that counts as not moved instead of reading
        // an empty value. Index 1 is the guest's seat, index 0 the host's.
        return now &&
               (now->players[1].x != start.players[1].x || now->players[1].y != start.players[1].y);
    };
    EXPECT_TRUE(frames_until(
        {&host, &guest},
        [&] {
            // A new direction every 60 ticks: tick 0 sends sequence 1000 with right, tick 60 sends
            // 1001 with down, and tick 240 sends 1004 and starts over with right.
            if (ticks % 60 == 0)
                guest.send({ClientMsg::Input{1000 + ticks / 60, ways[(ticks / 60) % 4]}});
            ++ticks;
            return guest_moved();
        },
        room.room.get()))
        << "the guest's seat never moved";
    // Releases the direction. The number must be above the last one sent: if the miner moved with
    // ticks at 61, the last input was 1001 and this one is 1002.
    guest.send({ClientMsg::Input{1000 + ticks / 60 + 1, 0}});
    const core::GameState moved = *room.room->level();
    // The host pressed nothing, so a change here would mean that the guest's input had reached the
    // wrong seat.
    EXPECT_EQ(moved.players[0].x, start.players[0].x) << "the host's seat held still";
    EXPECT_EQ(moved.players[0].y, start.players[0].y);
    // The group reaches the level's end as its players would.
    ASSERT_TRUE(room.room->change_level([](core::GameState& game) {
        // Set in the server's own state, not in a client's, so the result still has to travel to
        // both players; the wait below ticks the room for that.
        std::get<core::LevelState>(game.mode_state).outcome = core::LevelOutcome::Won;
    }));
    ASSERT_TRUE(frames_until(
        {&host, &guest},
        [&] {
            // The guest's medals are waited for separately, since they aren't part of the shared
            // state: reaching stage 4 doesn't prove they have arrived.
            return host.stage() == 4 && guest.stage() == 4 &&
                   guest.world().resource<Campaign>().saves.slots[0]->medals.contains("1-1");
        },
        room.room.get()))
        << "the shared result";
    // The room has already dropped the level, while the clients go on showing its last snapshot
    // beneath the results.
    EXPECT_FALSE(room.room->level());
    for (Player* p : {&host, &guest}) {
        EXPECT_TRUE(in_level(*p)) << "the results are drawn over the level's last state";
        EXPECT_EQ(
            p->world().get_resource<online::OnlineSync>()->state.snapshots.back().game.phase.tag,
            core::MatchPhaseTag::MatchOver);
        EXPECT_FALSE(p->world().get_resource<online::OnlineSync>()->state.full_state_requested)
            << "every delta fitted";
    }
    const ServerMsg::CampaignState& shared = *host.campaign().online->state;
    EXPECT_TRUE(shared.stage.flag) << "the group won 1-1";
    EXPECT_EQ(host.campaign().saves.slots[0], shared.run) << "the host's save is the group's run";
    ASSERT_TRUE(host.saved());
    EXPECT_EQ(host.saved()->slots[0], shared.run);
    ASSERT_TRUE(guest.saved());
    ASSERT_TRUE(guest.saved()->slots[0]);
    EXPECT_TRUE(guest.saved()->slots[0]->medals.at("1-1").cleared);
    // Medals alone are credited to a guest. The level isn't marked as cleared in its save, whereas
    // the host's save above equals the group's run in full.
    EXPECT_FALSE(guest.saved()->slots[0]->cleared.contains("1-1")) << "the guest's route stays";

    EXPECT_EQ(link_log.text().find(OTHER_LEVELS_LOG), std::string::npos)
        << "equal levels taken for others: " << link_log.text();

    // Sent by the guest on purpose: a member can't pick a level, but can answer the result for the
    // group. The 1 added stands for the won flag.
    send_campaign_online_msg(guest.world(), STEP_RESULT + 1);
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return host.stage() == 0 &&
               host.world().resource<engine::State<AppState>>().get() == AppState::CampaignMap;
    })) << "back on the map";

    leave_coop_room(guest.world());
    leave_coop_room(host.world());
    // Checked with no frame in between: leaving ends the co-op locally at once, without waiting
    // for the server.
    EXPECT_FALSE(host.campaign().online);
    EXPECT_FALSE(guest.campaign().online);
    EXPECT_EQ(host.campaign().selected_slot, 0);
    // Back to the single player from before the room, where it had been 2.
    EXPECT_EQ(host.campaign().people, 1);
    EXPECT_TRUE(frames_until({&host, &guest}, [&] {
        size_t leaves = 0;
        for (const auto& r : room.stand_in->records())
            leaves += r.msg && std::holds_alternative<ClientMsg::LeaveRoom>(r.msg->value);
        return leaves == 2 && !host.world().resource<Campaign>().online;
    })) << "both left the room";
}

TEST(CoopStandIn, AnotherFingerprintSendsBothOutWithTheSavesUntouched) {
    dunavrel_stand_in::CampaignRoomOptions options;
    // The room's states carry a fingerprint that doesn't match the clients' catalogue, so each
    // client has to refuse its first state.
    options.other_fingerprint = true;
    Room room(options);
    const dunavrel_client::testing::TempDir dir;
    Player host(room.stand_in->game_address(), dir.path() / "anfitriao");
    Player guest(room.stand_in->game_address(), dir.path() / "convidado");
    host_and_join(host, guest);
    const auto out_with_notice = [](Player& p) {
        const Campaign& c = p.world().resource<Campaign>();
        // All three have to hold together, as a client is out only when the notice is set and
        // neither the co-op nor the net's room remains.
        return c.online_notice == NOTICE_OTHER_LEVELS && !c.online &&
               !p.world().resource<net::Net>().rules.room;
    };
    ASSERT_TRUE(frames_until({&host, &guest},
                             [&] { return out_with_notice(host) && out_with_notice(guest); }));
    for (Player* p : {&host, &guest}) {
        EXPECT_FALSE(p->campaign().online);
        EXPECT_FALSE(p->world().resource<net::Net>().rules.room);
        ASSERT_TRUE(p->world().resource<net::Net>().last_error);
    }
    // An accepted first state would have started a run in this very slot, as the guest has no
    // save.
    EXPECT_FALSE(guest.campaign().saves.slots[0]) << "nothing from the server in a save";
    EXPECT_FALSE(guest.saved() && guest.saved()->slots[0]);
    // The host's slot keeps the fresh run it hosted from, with nothing cleared.
    EXPECT_EQ(host.campaign().saves.slots[0]->cleared.size(), 0u);
}

// A level its player walks away from ends lost at the room's bound: a result, nothing credited.
TEST(CoopStandIn, ALevelLeftAloneEndsLostAtTheRoomsBound) {
    dunavrel_stand_in::CampaignRoomOptions options;
    // The room's bound for a level. Each round of the wait is one tick, so it is reached after
    // about 90 rounds, or 1.5 s of a clock with 60 ticks a second.
    options.level_ticks = 90;
    Room room(options);
    const dunavrel_client::testing::TempDir dir;
    Player host(room.stand_in->game_address(), dir.path() / "anfitriao");
    ASSERT_TRUE(frames_until({&host}, [&] { return link_up(host); }));
    host.campaign().saves.slots[0] =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    host.campaign().selected_slot = 0;
    host_online_campaign(host.world());
    // One member is enough: the host reaches the map without anyone joining.
    ASSERT_TRUE(frames_until({&host}, [&] { return host.stage() == 0; }));
    send_campaign_pick(host.world(), "1-1");
    // No input is sent at all; only the ticks passing bring the level to its result.
    ASSERT_TRUE(frames_until({&host}, [&] { return host.stage() == 4; }, room.room.get()));
    EXPECT_FALSE(host.campaign().online->state->stage.flag);
    EXPECT_TRUE(in_level(host));
    // The host's save follows the group's run, so these two checks also show that a lost level
    // adds nothing to that run.
    EXPECT_FALSE(host.campaign().saves.slots[0]->cleared.contains("1-1"));
    EXPECT_FALSE(host.campaign().saves.slots[0]->medals.contains("1-1"));
}

// The room's own members, which no connection plays: two sit down after a hosting client (the
// group reading a story first when asked), or the first opens the room for a run of its own and
// a client joins it as a guest.
TEST(CoopStandIn, MembersOfItsOwnSitWithAHostOrOpenTheRoomForAGuest) {
    struct Case {
        const char* what;
        bool client_hosts;
        std::optional<std::string> story;
    };
    const Case cases[] = {
        {"a client hosts", true, std::nullopt},
        {"a client hosts, a story first", true, "prologo"},
        {"a client joins Ana's room", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dunavrel_stand_in::CampaignRoomOptions options;
        options.code = "K7QX";
        // Names belong to seats, not to connections, so the client appears under its seat's name:
        // "Ana" when it hosts in seat 0, "Caio" when it joins in seat 2. That is why the same list
        // is expected in each case.
        options.names = {"Ana", "Bia", "Caio"};
        options.own_members = 2;
        options.story = c.story;
        auto opened =
            core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 3);
        // A cleared "1-1" marks the opener's run. The client's own run starts with nothing
        // cleared, so the last check can tell whose run the room is playing.
        opened.cleared = {"1-1"};
        opened.unlocked = {"1-1", "1-2"};
        // Set only when the client joins: the room is then open before anyone connects. Left
        // empty, it waits for the client to host.
        if (!c.client_hosts) options.opened = opened;
        Room room(options);
        const dunavrel_client::testing::TempDir dir;
        Player player(room.stand_in->game_address(), dir.path() / "jogador");
        ASSERT_TRUE(frames_until({&player}, [&] { return link_up(player); }));
        if (c.client_hosts) {
            player.campaign().saves.slots[0] = core::new_campaign_run(
                *core::program_campaign(), core::Difficulty::Normal, false, 1);
            player.campaign().selected_slot = 0;
            host_online_campaign(player.world());
        } else {
            player.send({ClientMsg::JoinRoom{"K7QX"}});
        }
        // With a story the group starts at stage 1 and reads it first, otherwise it starts on the
        // map at 0.
        const uint8_t stage = c.story ? 1 : 0;
        ASSERT_TRUE(frames_until({&player}, [&] {
            return player.members() == 3 && player.stage() == stage;
        })) << "a room of three at its first step";
        // No frames run after this point, so the references to the room and the state stay valid
        // through the checks.
        const auto& view = *player.world().resource<net::Net>().rules.room;
        std::vector<std::string> names;
        for (const auto& m : view.members) names.push_back(m.name);
        EXPECT_EQ(names, (std::vector<std::string>{"Ana", "Bia", "Caio"}));
        EXPECT_EQ(view.code, "K7QX");
        // Seat 0 hosts in each case; what changes is whether the client sits there or in seat 2,
        // after the room's own two members.
        EXPECT_EQ(view.host, 0);
        EXPECT_EQ(view.you, c.client_hosts ? 0 : 2);
        EXPECT_EQ(is_room_host(player.world()), c.client_hosts);
        const ServerMsg::CampaignState& state = *player.campaign().online->state;
        EXPECT_EQ(state.stage.text, c.story.value_or(""));
        EXPECT_EQ(state.run.cleared.contains("1-1"), !c.client_hosts)
            << "a guest is shown the opener's run";
    }
}

}  // namespace
}  // namespace dunavrel_client::campaign_online
