// The drive script of KOVARN_DRIVE: the split into steps, the key names and the pointer
// positions. The steps are trimmed, never empty and hold no comma, so joined again they split
// into themselves; a key the script names is a key of the settings.
#include <cstdint>
#include <string>

#include "client/src/automation/autoshot/drive/drive.hpp"
#include "client/src/base/settings/settings.hpp"
#include "fuzz/check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_client;
    const std::string_view script = dunavrel_fuzz::text_of(data, size);
    const std::vector<std::string> steps = autoshot::drive::parse_script(script);
    std::string joined;
    for (const std::string& step : steps) {
        FUZZ_CHECK(!step.empty(), "a step is never empty");
        FUZZ_CHECK(step.find(',') == std::string::npos, "a step holds no comma");
        FUZZ_CHECK(step.front() != ' ' && step.back() != ' ', "a step is trimmed");
        if (!joined.empty()) joined += ',';
        joined += step;
        // A key the script names is one the settings know by that name.
        if (autoshot::drive::drive_key(step) != nullptr)
            FUZZ_CHECK(settings::key_from_stored_name(step).has_value(), "a named key reads");
        (void)autoshot::drive::pointer_of(step);
    }
    FUZZ_CHECK(autoshot::drive::parse_script(joined) == steps, "the steps split into themselves");
    return 0;
}
