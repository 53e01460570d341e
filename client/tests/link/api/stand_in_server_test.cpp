// The stand-in as the game server two people play against, driven by two headless clients over
// loopback on the game's own WebSocket client and the protocol's codec: a room made, joined by
// its typed code, readied, started by its host, a match in which both seats move, its results
// and the way back to the room; an unknown code refused; a friend request over the API told to
// the other player's link; the game link over TLS. Every wait is bounded, the clock is the
// test's.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/src/link/api/api.hpp"
#include "client/src/link/ws_link/ws_link.hpp"
#include "core/src/state/game.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/names/names.hpp"
#include "protocol/src/sync/snapshot_store.hpp"
#include "tools/online_stand_in/room_server.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::api {
namespace {

using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerErrorKind;
using dunavrel_protocol::ServerMsg;
using std::chrono::milliseconds;

// One player's link: the game's WebSocket client, the protocol's encoder and decoder.
class Headless {
  public:
    Headless(const dunavrel_stand_in::StandIn& server, std::string token, std::string trust = {}) {
        const auto request =
            ws_link::request_for(server.game_address(trust.empty() ? "127.0.0.1" : "localhost"));
        EXPECT_TRUE(request.has_value());
        ws_link::Options options;
        options.trust_file = std::move(trust);
        const auto opened = connection_.open(*request, options);
        EXPECT_TRUE(opened.has_value()) << opened.error();
        ClientMsg::Hello hello;
        hello.name = "visitante";
        hello.token = std::move(token);
        send(hello);
    }

    void send(const ClientMsg& msg) {
        const auto bytes = dunavrel_protocol::encode_client_message(msg);
        EXPECT_TRUE(connection_.send(bytes).has_value());
    }

    // Reads what has come, waiting at most `wait` for the first message and a moment for each
    // one after (a poll needs one to finish a read).
    void read(milliseconds wait = milliseconds(1)) {
        for (int i = 0; i < 10000; ++i) {
            const auto got = connection_.poll(i == 0 ? wait : milliseconds(1));
            if (!got || got->got != ws_link::Got::Binary) return;
            if (auto msg = dunavrel_protocol::decode_server_msg(got->payload)) {
                heard_.push_back(*msg);
                all_.push_back(std::move(*msg));
            }
        }
    }

    // The first message of kind M not yet taken, waiting for it a bounded time.
    template <class M>
    std::optional<M> next(const std::function<bool(const M&)>& fits = nullptr) {
        for (int round = 0; round < 100; ++round) {
            for (auto it = heard_.begin(); it != heard_.end(); ++it) {
                const auto* m = std::get_if<M>(&it->value);
                if (m == nullptr || (fits && !fits(*m))) continue;
                M out = *m;
                heard_.erase(heard_.begin(), it + 1);
                return out;
            }
            read(milliseconds(50));
        }
        return std::nullopt;
    }

    [[nodiscard]] const std::vector<ServerMsg>& all() const { return all_; }

  private:
    ws_link::Connection connection_;
    std::deque<ServerMsg> heard_;
    std::vector<ServerMsg> all_;
};

struct Server {
    explicit Server(bool tls = false)
        : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()) {
        dunavrel_stand_in::RoomServerOptions rooms;
        rooms.accounts = api;
        rooms.own_clock = false;
        rooms.over_ticks = 10;
        game = std::make_shared<dunavrel_stand_in::RoomServer>(rooms);
        dunavrel_stand_in::tell_accounts(*api, game);
        dunavrel_stand_in::Options options;
        options.tls = tls;
        options.api = api;
        options.live = game;
        stand_in.emplace(options);
    }
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api;
    std::shared_ptr<dunavrel_stand_in::RoomServer> game;
    std::optional<dunavrel_stand_in::StandIn> stand_in;
};

// A short paint match that ends on its clock, so that its results come within the test.
dunavrel_protocol::RoomSettings short_paint() {
    dunavrel_protocol::RoomSettings s;
    s.mode = dunavrel_core::Mode::Paint;
    s.rules.time_secs = 4;
    s.rules.wins_to_match = 1;
    s.rules.respawn_secs = 3;
    s.rules.slots = 4;
    s.rules.team_size = 1;
    return s;
}

bool is_code(const std::string& code) {
    return code.size() == 4 &&
           code.find_first_not_of(dunavrel_protocol::CODE_ALPHABET) == std::string::npos;
}

TEST(StandInServer, TwoPlayersMakeARoomPlayAMatchAndComeBackToIt) {
    Server server;
    Headless ana(*server.stand_in, server.api->token_of(0));
    Headless bruno(*server.stand_in, server.api->token_of(1));
    const auto welcome = ana.next<ServerMsg::Welcome>();
    ASSERT_TRUE(welcome && welcome->account);
    EXPECT_EQ(welcome->account->second, "Ana Mineira");
    ASSERT_TRUE(bruno.next<ServerMsg::Welcome>());

    // A code of no room is refused; the room made has a code the four boxes take.
    bruno.send(ClientMsg::JoinRoom{"ZZZZ"});
    const auto refused = bruno.next<ServerMsg::Error>();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error.kind, ServerErrorKind::RoomNotFound);
    ana.send(ClientMsg::CreateRoom{short_paint()});
    const auto made = ana.next<ServerMsg::Room>();
    ASSERT_TRUE(made);
    const std::string code = made->room.code;
    EXPECT_TRUE(is_code(code)) << code;
    ASSERT_NE(code, "ZZZZ");

    // Joined by the code as typed; both are seated under their nicknames.
    std::string typed = code;
    for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bruno.send(ClientMsg::JoinRoom{typed});
    const auto joined = bruno.next<ServerMsg::Room>();
    ASSERT_TRUE(joined);
    ASSERT_EQ(joined->room.members.size(), 2u);
    EXPECT_EQ(joined->room.members[0].name, "Ana Mineira");
    EXPECT_EQ(joined->room.members[1].name, "Bruno");
    EXPECT_EQ(joined->room.you, 1);
    EXPECT_EQ(joined->room.host, 0);

    // Only the host starts, and only once the others are ready.
    bruno.send(ClientMsg::StartMatch{});
    const auto not_host = bruno.next<ServerMsg::Error>();
    ASSERT_TRUE(not_host);
    EXPECT_EQ(not_host->error.kind, ServerErrorKind::NotHost);
    ana.send(ClientMsg::StartMatch{});
    const auto not_ready = ana.next<ServerMsg::Error>();
    ASSERT_TRUE(not_ready);
    EXPECT_EQ(not_ready->error.kind, ServerErrorKind::NotReady);
    bruno.send(ClientMsg::SetReady{true});
    ana.send(ClientMsg::SetReady{true});
    ASSERT_TRUE(ana.next<ServerMsg::Room>([](const ServerMsg::Room& r) {
        return r.room.members.size() == 2 && r.room.members[0].ready && r.room.members[1].ready;
    }));
    ana.send(ClientMsg::StartMatch{});
    const auto ana_seat = ana.next<ServerMsg::MatchStart>();
    const auto bruno_seat = bruno.next<ServerMsg::MatchStart>();
    ASSERT_TRUE(ana_seat && bruno_seat);
    EXPECT_EQ(ana_seat->player, 0);
    EXPECT_EQ(bruno_seat->player, 1);
    ASSERT_TRUE(server.game->game_of(code));
    const auto start = *server.game->game_of(code);

    // The match: each player steers its seat round a square, both get a state every tick,
    // until the clock ends it.
    uint32_t seq = 0;
    bool over = false;
    for (uint32_t tick = 0; tick < 1800 && !over; ++tick) {
        const uint8_t ways[] = {dunavrel_core::INPUT_RIGHT, dunavrel_core::INPUT_DOWN,
                                dunavrel_core::INPUT_LEFT, dunavrel_core::INPUT_UP};
        if (tick % 20 == 0) {
            ++seq;
            ana.send(ClientMsg::Input{seq, ways[(tick / 20) % 4]});
            bruno.send(ClientMsg::Input{seq, ways[(tick / 20 + 2) % 4]});
        }
        // The inputs reach the server before the step.
        ana.read();
        server.game->run_ticks(1);
        bruno.read();
        const auto game = server.game->game_of(code);
        ASSERT_TRUE(game);
        over = game->phase.tag == dunavrel_core::MatchPhaseTag::MatchOver;
    }
    ASSERT_TRUE(over) << "the match never ended";
    const auto end = *server.game->game_of(code);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_TRUE(end.players[i].x != start.players[i].x ||
                    end.players[i].y != start.players[i].y)
            << "seat " << i << " never moved";
    for (Headless* player : {&ana, &bruno}) {
        player->read(milliseconds(50));
        const auto states = std::ranges::count_if(player->all(), [](const ServerMsg& m) {
            return std::holds_alternative<ServerMsg::FullState>(m.value) ||
                   std::holds_alternative<ServerMsg::Delta>(m.value) ||
                   std::holds_alternative<ServerMsg::Update>(m.value);
        });
        EXPECT_GT(states, 200);
        // Every state is one the game's sync stores as it comes, none asking for the whole
        // state again.
        dunavrel_protocol::SyncState sync;
        size_t stored = 0;
        for (const ServerMsg& m : player->all()) {
            if (const auto* full = std::get_if<ServerMsg::FullState>(&m.value)) {
                EXPECT_TRUE(dunavrel_protocol::apply_full_snapshot(sync, *full, 0.0));
            } else if (const auto* delta = std::get_if<ServerMsg::Delta>(&m.value)) {
                EXPECT_FALSE(dunavrel_protocol::apply_delta_snapshot(sync, *delta, 0.0))
                    << "a delta at tick " << delta->tick << " does not fit the client's base";
            } else if (const auto* update = std::get_if<ServerMsg::Update>(&m.value)) {
                dunavrel_protocol::apply_partial_update(sync, *update, 0.0);
            } else {
                continue;
            }
            ++stored;
        }
        EXPECT_EQ(stored, states);
        EXPECT_FALSE(sync.full_state_requested);
    }

    // From the results, the one who continues goes back to the room at once; the room waits for
    // its players again a moment after the match, the one still on the results finding it.
    const auto lobby = [](const ServerMsg::Room& r) {
        return r.room.status == dunavrel_protocol::RoomStatus::Lobby;
    };
    ana.send(ClientMsg::ResultsContinue{});
    const auto back = ana.next<ServerMsg::Room>(lobby);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->room.code, code);
    EXPECT_EQ(back->room.members.size(), 2u);
    EXPECT_TRUE(server.game->game_of(code));
    server.game->run_ticks(11);
    const auto waiting = bruno.next<ServerMsg::Room>(lobby);
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->room.members.size(), 2u);
    EXPECT_FALSE(waiting->room.members[0].ready || waiting->room.members[1].ready);
    EXPECT_FALSE(server.game->game_of(code));
}

// The status of the request as the game sends it to the stand-in's API for the seed's account.
uint16_t ask_api(const Server& server, size_t account, const ApiRequest& asked) {
    const std::string base = "http://127.0.0.1:" + std::to_string(server.stand_in->port());
    const auto request = build_api_request(base, server.api->token_of(account), asked);
    EXPECT_TRUE(request);
    if (!request) return 0;
    const auto reply = perform_request(*request, PoolOptions{}, [] { return false; });
    EXPECT_TRUE(reply) << reply.error();
    return reply ? reply->status : 0;
}

TEST(StandInServer, AFriendRequestOverTheApiReachesTheOtherLink) {
    Server server;
    Headless ana(*server.stand_in, server.api->token_of(0));
    ASSERT_TRUE(ana.next<ServerMsg::Welcome>());
    // Dora (the seed's third account) asks Ana for friendship as the game asks it.
    EXPECT_EQ(ask_api(server, 2, ApiRequest::SendFriendRequest{"Ana Mineira"}), 200);
    const auto note = ana.next<ServerMsg::Social>();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->note.kind, dunavrel_protocol::SocialNoteKind::Request);
    EXPECT_EQ(note->note.nick, "Dora");
}

TEST(StandInServer, AGiftAtTheOffersPriceIsMadeAndToldToItsReceiver) {
    Server server;
    Headless bruno(*server.stand_in, server.api->token_of(1));
    ASSERT_TRUE(bruno.next<ServerMsg::Welcome>());
    server.api->set_shop_balance(0, 0, 1000);
    // The week's offer sells it at 280 diamonds; the catalogue's 400 is no longer the price.
    EXPECT_EQ(ask_api(server, 0, ApiRequest::GiftItem{"lobisomem", 102, 400}), 400);
    EXPECT_EQ(ask_api(server, 0, ApiRequest::GiftItem{"lobisomem", 102, 280}), 200);
    const auto note = bruno.next<ServerMsg::Social>();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->note.kind, dunavrel_protocol::SocialNoteKind::Gift);
    EXPECT_EQ(note->note.nick, "Ana Mineira");
    EXPECT_EQ(note->note.skin, "lobisomem");
}

TEST(StandInServer, PlaysOverTls) {
    Server server(true);
    Headless ana(*server.stand_in, server.api->token_of(0),
                 server.stand_in->certificate_file().string());
    ASSERT_TRUE(ana.next<ServerMsg::Welcome>());
    ana.send(ClientMsg::KeepAlive{1234});
    const auto pong = ana.next<ServerMsg::Pong>();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->ms, 1234u);
    ana.send(ClientMsg::CreateRoom{short_paint()});
    const auto made = ana.next<ServerMsg::Room>();
    ASSERT_TRUE(made);
    EXPECT_TRUE(is_code(made->room.code));
}

}  // namespace
}  // namespace dunavrel_client::api
