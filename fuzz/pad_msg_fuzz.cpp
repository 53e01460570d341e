// The relay's texts: both readers take any text without harm, and a state a pad reads writes
// a text that reads back to the same state.
#include <cstdint>
#include <string>
#include <variant>

#include "client/src/link/remote_pad/remote_pad.hpp"
#include "core/src/state/utf8.hpp"
#include "fuzz/check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_client::remote_pad;
    const std::string_view text = dunavrel_fuzz::text_of(data, size);
    // The link hands on text messages only, which the WebSocket layer checked as UTF-8.
    if (!dunavrel_core::is_valid_utf8(text)) return 0;
    (void)read_host_server_msg(text);
    const auto pad = read_pad_server_msg(text);
    if (!pad || !std::holds_alternative<pad_msg::State>(*pad)) return 0;
    const auto& state = std::get<pad_msg::State>(*pad).state;
    const std::string written = write_json(state_json(state));
    const auto again = read_pad_server_msg(written);
    FUZZ_CHECK(again.has_value(), "a written state reads");
    FUZZ_CHECK(std::get<pad_msg::State>(*again).state == state, "and reads back the same");
    return 0;
}
