// settings.json: a record that reads writes a text that reads back to the same record and
// writes the same text; the upgrade keeps that so.
#include <cstdint>
#include <string>

#include "client/src/base/settings/json.hpp"
#include "client/src/base/settings/lifecycle.hpp"
#include "core/src/state/utf8.hpp"
#include "fuzz/check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_client;
    const std::string_view text = dunavrel_fuzz::text_of(data, size);
    // The loader refuses other bytes before it parses.
    if (!dunavrel_core::is_valid_utf8(text)) return 0;
    auto read = settings::read_settings_json(text);
    if (!read) {
        FUZZ_CHECK(!read.error().message.empty(), "a refusal has a message");
        return 0;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const std::string written = settings::write_settings_json(*read);
        const auto again = settings::read_settings_json(written);
        FUZZ_CHECK(again.has_value(), again ? "" : again.error().text());
        FUZZ_CHECK(*again == *read, "the written record reads back the same");
        FUZZ_CHECK(settings::write_settings_json(*again) == written, "writing is a fixed point");
        settings::upgrade_settings(*read);
        // An upgrade that changed nothing would only repeat the checks just made.
        if (*read == *again) break;
    }
    return 0;
}
