// Whole server frames. A refusal lies inside the input and leaves the link as it was; a decoded
// message re-encodes with the tests' encoder no longer than the frame and decodes to itself.
#include <cstdint>
#include <span>

#include "fuzz/check.hpp"
#include "protocol/src/link/link_state.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/tests/support/message_encoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_protocol;
    const std::span<const uint8_t> frame(data, size);
    const auto msg = decode_server_msg(frame);
    LinkState link = new_link({"wss://jogo.example/ws", "Ana", "token", 0});
    ServerMaps maps;
    link_connecting(link);
    (void)link_opened(link);
    if (!msg) {
        FUZZ_CHECK(msg.error().offset <= size, "the offset lies inside the input");
        const LinkState before = link;
        const LinkOutput out = link_frame(link, maps, frame, 1.0);
        FUZZ_CHECK(link == before && out.publish.empty() && out.send.empty() && out.log.size() == 1,
                   "a refused frame changes nothing but the log");
        return 0;
    }
    const std::vector<uint8_t> wire = testing::server_frame(*msg);
    FUZZ_CHECK(wire.size() <= size, "the shortest form is no longer than the frame");
    const auto back = decode_server_msg(wire);
    FUZZ_CHECK(back.has_value() && *back == *msg, "the re-encoded message decodes to itself");
    // Maps stay out of the process registry here: a fuzzed body would fill it.
    if (!std::holds_alternative<ServerMsg::MapData>(msg->value))
        (void)link_frame(link, maps, frame, 1.0);
    return 0;
}
