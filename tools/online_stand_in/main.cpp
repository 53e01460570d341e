// The stand-in as a program, for trying the client by hand on this machine:
// `online_stand_in [--tls] [--api] [--server] [--host ADDRESS] [--seconds N]` prints the game
// address (and the certificate to trust) and serves until its standard input closes or N
// seconds (at most 3,600) have passed, on 127.0.0.1 or the address given; with --api it answers
// the HTTP API from the seed beside its sources too, printing each e-mailed sign-in code as a
// mail catcher would; with --server it is a game server for people: rooms made and joined by
// their four-symbol codes, started by their hosts, played live, with the API's friend requests,
// acceptances and gifts told to the other player's link (with --api); with --match it plays a
// live match in real time for the first client that says Hello (a signed-in player's Hello
// waits at home until it creates a room), the other seats the core's bots: four miners in
// classic, eight in battle royale;
// with --lobby it holds the room open instead: the first client that says Hello hosts a classic
// room of three (host), joins one as a guest (guest), hosts a battle-royale room of five with
// sixteen slots (royale), or sits in the found ranked match of a squad search (found); with
// --notices it plays the scripted room of tools/online_stand_in/notices_room.hpp to one client
// (its members drop and come back at the client's emotes), and with --notices drop it also drops
// that client's link at its second emote and refuses every later connection; with --phones N it
// serves the pad relay on "/ws/pad" too, N stand-in phones (at most four) taking the first slots
// of every new session at once, with --dropped N as many more joining and lost at once (their
// places kept), with --pad-code CODE the first session opened getting CODE (so that its join
// link and QR code are the same from run to run), and with --pad-match CODE a session CODE open
// from the start, hosted by a stand-in game in a local match, which the phones sit in and the
// client may join as a pad (any of these serves the relay); with --lost the first client that
// says Hello is welcomed and its link then shut without a Close frame, as a link lost; with
// --campaign it holds a co-op campaign room "K7QX" with two members of its own: the client hosts
// it and they sit down after it (host), the same with the group reading the prologue first
// (story), or Ana hosts it already and the client joins it (guest), the host's picks playing
// their levels live in real time (the members of its own standing still); with --lock-step the
// match or room of --match and --lobby keeps no clock: each keep-alive of its client is one tick,
// answered after the tick's states, for a client that waits for every answer (a film).
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "tools/online_stand_in/campaign_room.hpp"
#include "tools/online_stand_in/game.hpp"
#include "tools/online_stand_in/notices_room.hpp"
#include "tools/online_stand_in/room_server.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace {

// What a person needs to point the game at the server.
void print_guide(const dunavrel_stand_in::StandIn& stand_in,
                 const dunavrel_stand_in::Options& options, const std::string& host) {
    const std::string game = stand_in.game_address(host);
    std::printf("servidor do jogo: %s\n", game.c_str());
    if (options.api)
        std::printf("API: %s://%s:%u/api\n", options.tls ? "https" : "http", host.c_str(),
                    static_cast<unsigned>(stand_in.port()));
    if (options.tls)
        std::printf("certificado a confiar: %s (DUNAVREL_CA_FILE=%s)\n",
                    stand_in.certificate_file().c_str(), stand_in.certificate_file().c_str());
    std::printf("em cada janela: DUNAVREL_SERVER=%s\n", game.c_str());
    std::printf("termina ao fechar a entrada (Ctrl+D)\n");
}

}  // namespace

int main(int argc, char** argv) {
    dunavrel_stand_in::Options options;
    long seconds = 600;
    // The pad relay's options, gathered from every pad option before the relay is made.
    std::optional<dunavrel_stand_in::PadRelayOptions> relay;
    bool server = false;
    const auto pads = [&relay]() -> dunavrel_stand_in::PadRelayOptions& {
        if (!relay) relay.emplace();
        return *relay;
    };
    const auto count = [](const char* text) {
        return static_cast<size_t>(std::clamp(std::strtol(text, nullptr, 10), 0L, 4L));
    };
    const bool lock_step = std::any_of(argv + 1, argv + argc, [](const char* arg) {
        return std::string_view(arg) == "--lock-step";
    });
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--lock-step") {
            continue;
        } else if (arg == "--tls") {
            options.tls = true;
        } else if (arg == "--api") {
            options.api = std::make_shared<dunavrel_stand_in::api::ApiStandIn>();
        } else if (arg == "--match" && i + 1 < argc) {
            const std::string mode = argv[++i];
            if (mode != "classic" && mode != "royale") {
                std::fprintf(stderr, "online_stand_in: --match classic ou royale\n");
                return 2;
            }
            const bool royale = mode == "royale";
            auto live = dunavrel_stand_in::live_match(
                royale ? dunavrel_core::Mode::BattleRoyale : dunavrel_core::Mode::Classic, 1,
                royale ? 7 : 3, 0xD0BA, 5,
                {"Você", "Tonho", "Zuleica", "Bento", "Iracema", "Quim", "Dita", "Lalau"});
            live.own_clock = true;
            live.lock_step = lock_step;
            live.room_code = royale ? "ROYAL" : "GALERIA";
            live.accounts_ask = true;
            options.live = std::make_shared<dunavrel_stand_in::LiveMatch>(std::move(live));
        } else if (arg == "--lobby" && i + 1 < argc) {
            const std::string room = argv[++i];
            const bool royale = room == "royale" || room == "found";
            if (room != "host" && room != "guest" && !royale) {
                std::fprintf(stderr, "online_stand_in: --lobby host, guest, royale ou found\n");
                return 2;
            }
            auto live = dunavrel_stand_in::live_match(
                royale ? dunavrel_core::Mode::BattleRoyale : dunavrel_core::Mode::Classic, 1,
                royale ? 4 : 2, 0xD0BA, 5,
                room == "guest"
                    ? std::vector<std::string>{"Tonho", "Você", "Zuleica"}
                    : std::vector<std::string>{"Você", "Tonho", "Zuleica", "Bento", "Iracema"});
            if (room == "guest") std::swap(live.seats[0].kind, live.seats[1].kind);
            live.start_on_hello = false;
            live.own_clock = true;
            live.lock_step = lock_step;
            live.room_bots = room == "host";
            live.found_on_hello = room == "found";
            live.game.rules.wins_to_match = 3;
            if (royale) {
                live.game.rules.slots = 16;
                live.game.rules.team_size = room == "found" ? 4 : 1;
            }
            live.room_code = royale ? "ROYAL" : "GALER";
            options.live = std::make_shared<dunavrel_stand_in::LiveMatch>(std::move(live));
        } else if (arg == "--notices") {
            const bool drop = i + 1 < argc && std::string(argv[i + 1]) == "drop";
            if (drop) ++i;
            dunavrel_stand_in::use_notices_room(options, drop);
            // The script waits for the client's emotes for as long as the stand-in runs.
            options.deadline = std::chrono::minutes(10);
        } else if (arg == "--phones" && i + 1 < argc) {
            pads().phones = count(argv[++i]);
        } else if (arg == "--dropped" && i + 1 < argc) {
            pads().dropped = count(argv[++i]);
        } else if ((arg == "--pad-code" || arg == "--pad-match") && i + 1 < argc) {
            const std::string code = argv[++i];
            if (!dunavrel_stand_in::is_pad_code(code)) {
                std::fprintf(stderr, "online_stand_in: %s: código de quatro símbolos de %s\n",
                             arg.c_str(),
                             std::string(dunavrel_stand_in::PAD_CODE_ALPHABET).c_str());
                return 2;
            }
            (arg == "--pad-code" ? pads().first_code : pads().match_code) = code;
        } else if (arg == "--lost") {
            dunavrel_protocol::ServerMsg::Welcome welcome;
            welcome.id = 3;
            options.script = {
                dunavrel_stand_in::wait_for<dunavrel_protocol::ClientMsg::Hello>(),
                dunavrel_stand_in::server_message(dunavrel_protocol::ServerMsg{welcome}),
                dunavrel_stand_in::Step(dunavrel_stand_in::Step::Kind::Drop)};
            options.max_connections = 1;
        } else if (arg == "--campaign" && i + 1 < argc) {
            const std::string room = argv[++i];
            if (room != "host" && room != "guest" && room != "story") {
                std::fprintf(stderr, "online_stand_in: --campaign host, guest ou story\n");
                return 2;
            }
            dunavrel_stand_in::CampaignRoomOptions coop;
            coop.code = "K7QX";
            coop.names = {"Ana", "Bia", "Caio"};
            coop.own_members = 2;
            if (room == "story") coop.story = "prologo";
            if (room == "guest") {
                auto run =
                    dunavrel_core::new_campaign_run(*dunavrel_core::program_campaign(),
                                                    dunavrel_core::Difficulty::Normal, false, 3);
                run.cleared = {"1-1"};
                run.unlocked = {"1-1", "1-2"};
                run.medals["1-1"] = {true, true, false};
                coop.opened = std::move(run);
            }
            options.live = std::make_shared<dunavrel_stand_in::CampaignRoom>(std::move(coop));
        } else if (arg == "--server") {
            server = true;
        } else if (arg == "--host" && i + 1 < argc) {
            options.address = argv[++i];
            options.certificate_names.push_back(options.address);
        } else if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::clamp(std::strtol(argv[++i], nullptr, 10), 1L, 3600L);
        } else {
            std::fprintf(stderr,
                         "uso: online_stand_in [--tls] [--api] [--server] [--host ENDEREÇO] "
                         "[--match classic|royale] "
                         "[--lobby host|guest|royale|found] [--notices [drop]] [--phones N] "
                         "[--dropped N] [--pad-code CODE] [--pad-match CODE] [--lost] "
                         "[--campaign host|guest|story] [--lock-step] [--seconds N]\n");
            return 2;
        }
    }
    if (relay) options.pad_relay = std::make_shared<dunavrel_stand_in::PadRelay>(std::move(*relay));
    if (server) {
        dunavrel_stand_in::RoomServerOptions rooms;
        rooms.accounts = options.api;
        auto game = std::make_shared<dunavrel_stand_in::RoomServer>(std::move(rooms));
        if (options.api) dunavrel_stand_in::tell_accounts(*options.api, game);
        options.live = game;
    }
    if (options.api)
        options.api->set_mail_catcher([](const std::string& email,
                                         const std::optional<std::string>& code) {
            if (code)
                std::printf("correio para %s: código de entrada %s\n", email.c_str(),
                            code->c_str());
            else
                std::printf("correio para %s: nenhuma conta com esse endereço\n", email.c_str());
            std::fflush(stdout);
        });
    std::optional<dunavrel_stand_in::StandIn> stand_in;
    try {
        stand_in.emplace(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "online_stand_in: %s\n", e.what());
        return 1;
    }
    const std::string host = options.address != "127.0.0.1" ? options.address
                             : options.tls                  ? "localhost"
                                                            : "127.0.0.1";
    std::printf("%s\n", stand_in->game_address(host).c_str());
    if (options.tls) std::printf("%s\n", stand_in->certificate_file().c_str());
    if (server) print_guide(*stand_in, options, host);
    std::fflush(stdout);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 200) > 0) {
            char byte = 0;
            if (::read(STDIN_FILENO, &byte, 1) <= 0) break;
        }
    }
    stand_in->stop();
    return 0;
}
