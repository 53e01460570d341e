// The stand-in as a program, for trying the client by hand on this machine:
// `online_stand_in [--tls] [--api] [--seconds N]` prints the game address (and the certificate
// to trust) and serves until its standard input closes or N seconds (at most 3,600) have
// passed; with --api it answers the HTTP API from the seed beside its sources too.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tools/online_stand_in/stand_in.hpp"

int main(int argc, char** argv) {
    dunavrel_stand_in::Options options;
    long seconds = 600;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tls") {
            options.tls = true;
        } else if (arg == "--api") {
            options.api = std::make_shared<dunavrel_stand_in::api::ApiStandIn>();
        } else if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::clamp(std::strtol(argv[++i], nullptr, 10), 1L, 3600L);
        } else {
            std::fprintf(stderr, "uso: online_stand_in [--tls] [--api] [--seconds N]\n");
            return 2;
        }
    }
    dunavrel_stand_in::StandIn stand_in(options);
    std::printf("%s\n", stand_in.game_address(options.tls ? "localhost" : "127.0.0.1").c_str());
    if (options.tls) std::printf("%s\n", stand_in.certificate_file().c_str());
    std::fflush(stdout);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < until) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 200) > 0) {
            char byte = 0;
            if (::read(STDIN_FILENO, &byte, 1) <= 0) break;
        }
    }
    stand_in.stop();
    return 0;
}
