// A server that sends a WebSocket Close and then keeps the TCP connection open, never finishing
// the closing handshake, against the player's whole program (windowless, 127.0.0.1, a free
// port): the game link of a room ends within a few seconds and its resume starts, the lobby
// saying it reconnects; the phone pads' relay link ends the same way and hosts again. Real
// sockets; every wait is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/program_app.hpp"
#include "tools/online_stand_in/game.hpp"
#include "tools/online_stand_in/pad_relay.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::online_menu {
namespace {

using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;
using dunavrel_stand_in::Record;
using dunavrel_stand_in::Step;
using testing::ProgramApp;

// How long the link may take to see the end of a connection whose peer never drops it: the
// closing handshake's short bound and a frame or two, with room for a loaded machine, where a
// frame of the program beside other windowed tests can take a second; a link that waited for
// the peer would never end.
constexpr auto ENDS_WITHIN = std::chrono::seconds(10);

// Frames of the program until `done` holds, at most `limit` of wall time; whether it came.
bool frames_until(ProgramApp& program, const std::function<bool()>& done,
                  std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        program.frame();
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

size_t count(const std::vector<Record>& records, Record::Kind kind, size_t connection) {
    size_t n = 0;
    for (const Record& r : records) n += r.kind == kind && r.connection == connection ? 1 : 0;
    return n;
}

bool resumed_on(const std::vector<Record>& records, size_t connection) {
    for (const Record& r : records) {
        if (r.kind != Record::Kind::Message || r.connection != connection || !r.msg) continue;
        const auto* hello = std::get_if<ClientMsg::Hello>(&r.msg->value);
        if (hello != nullptr && hello->resume.has_value()) return true;
    }
    return false;
}

TEST(CloseHeldApp, TheGameLinkOfARoomEndsAndResumesThoughTheServerKeepsTcpOpen) {
    ServerMsg::Welcome welcome;
    welcome.id = 7;
    welcome.key = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    dunavrel_protocol::RoomView room;
    room.code = "KQZW";
    dunavrel_protocol::MemberView& ana = room.members.emplace_back();
    ana.name = "Ana";
    ana.connected = true;
    dunavrel_stand_in::Options options;
    options.script = {dunavrel_stand_in::wait_for<ClientMsg::Hello>(),
                      dunavrel_stand_in::server_message(ServerMsg{welcome}),
                      dunavrel_stand_in::wait_for<ClientMsg::CreateRoom>(),
                      dunavrel_stand_in::server_message(ServerMsg{ServerMsg::Room{room}}),
                      Step(Step::Kind::CloseHeld, {}, 1000)};
    dunavrel_stand_in::StandIn stand_in(options);

    ProgramApp program({{"KOVARN_SERVER", stand_in.game_address()}}, true);
    program.frame();
    {
        auto s = program.world().resource_mut<settings::Settings>();
        s->lang = settings::Language::En;
        s->player_name = "Ana";
    }
    request_account(program.world());
    enter_room(program.world(), false);
    const net::Net& link = program.world().resource<net::Net>();
    ASSERT_TRUE(frames_until(
        program, [&] { return net::room(link).has_value(); }, std::chrono::seconds(10)))
        << "the room came";
    EXPECT_EQ(program.world().resource<menu::MenuState>().screen.kind,
              menu::screen_number(menu::ScreenKind::RoomLobbyScreen));

    // The Close comes right after the room; the server answers nothing more and keeps TCP.
    ASSERT_TRUE(frames_until(
        program, [&] { return link.link_state == net::LINK_RESUMING; }, ENDS_WITHIN))
        << "the link still says " << int{link.link_state};
    ASSERT_TRUE(frames_until(
        program, [&] { return count(stand_in.records(), Record::Kind::Ended, 0) == 1; },
        ENDS_WITHIN))
        << "the game shut the first connection itself";
    const net::StatusView view{link, std::nullopt, true, std::nullopt};
    const auto line = net::online_status_text(
        settings::Language::En, view, menu::screen_number(menu::ScreenKind::RoomLobbyScreen));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "Reconnecting…");
    EXPECT_TRUE(frames_until(
        program, [&] { return resumed_on(stand_in.records(), 1); }, std::chrono::seconds(10)))
        << "the resume went out on a second connection";
    net::close_server_link(*program.world().resource_mut<net::Net>());
}

TEST(CloseHeldApp, ThePadRelayLinkEndsAndHostsAgainThoughTheRelayKeepsTcpOpen) {
    dunavrel_stand_in::PadRelayOptions relay_options;
    relay_options.host_script = {{dunavrel_stand_in::PadStep::Kind::CloseHeld, ""}};
    auto relay = std::make_shared<dunavrel_stand_in::PadRelay>(relay_options);
    dunavrel_stand_in::Options options;
    options.pad_relay = relay;
    dunavrel_stand_in::StandIn stand_in(options);
    const std::string server = stand_in.game_address();

    ProgramApp program({{"KOVARN_SERVER", server}}, true);
    program.frame();
    EXPECT_EQ(menu::open_phone_pads(program.world(), server), 1);
    const remote_pad::RemotePads& pads = program.world().resource<remote_pad::RemotePads>();
    ASSERT_TRUE(frames_until(
        program, [&] { return std::holds_alternative<remote_pad::StatusHosted>(pads.status); },
        std::chrono::seconds(10)))
        << "the session was hosted";
    ASSERT_TRUE(frames_until(
        program,
        [&] { return std::holds_alternative<remote_pad::StatusReconnecting>(pads.status); },
        ENDS_WITHIN))
        << "the relay link ended after the Close";
    const auto hosts = [&] {
        size_t n = 0;
        for (const dunavrel_stand_in::PadRecord& r : relay->records())
            n += !r.from_client && r.text.find(R"("t":"hosted")") != std::string::npos ? 1 : 0;
        return n;
    };
    EXPECT_TRUE(frames_until(
        program, [&] { return hosts() >= 2; }, std::chrono::seconds(10)))
        << "the relay hosted the session again on a new connection";
}

}  // namespace
}  // namespace dunavrel_client::online_menu
