// Share codes and their map links, and room codes: a text that gives a code gives it upper-cased
// and trimmed, the code gives itself, and the link ends with it; a text that gives none makes no
// link.
#include <cstdint>
#include <string>

#include "client/src/maps/community/community.hpp"
#include "fuzz/check.hpp"
#include "protocol/src/names/names.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_client::community;
    const std::string_view text = dunavrel_fuzz::text_of(data, size);
    const std::optional<std::string> code = share_code_of(text);
    const std::string link = share_link(text);
    if (!code) {
        FUZZ_CHECK(link.empty(), "no code, no link");
    } else {
        FUZZ_CHECK(is_share_code(*code), "the code is a share code");
        FUZZ_CHECK(share_code_of(*code) == code, "the code gives itself");
        FUZZ_CHECK(link.ends_with("/m/" + *code), "the link ends with the code");
        FUZZ_CHECK(share_link(*code) == link, "the code makes the same link");
    }
    if (const auto room = dunavrel_protocol::normalize_room_code(text)) {
        FUZZ_CHECK(room->size() == dunavrel_protocol::ROOM_CODE_LENGTH, "four symbols");
        FUZZ_CHECK(dunavrel_protocol::normalize_room_code(*room) == room, "the code gives itself");
    }
    return 0;
}
