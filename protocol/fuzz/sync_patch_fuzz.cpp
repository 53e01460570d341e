// State patches. The first two bytes give the base's length, the base follows, the rest is the
// patch. A refusal lies inside the patch; a patched result has its declared size, and the tests'
// writer turns the base into it again through a patch the reader accepts.
#include <algorithm>
#include <cstdint>
#include <span>

#include "fuzz/check.hpp"
#include "protocol/src/sync/state_patch.hpp"
#include "protocol/tests/support/patch_writer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_protocol;
    if (size < 2) return 0;
    const std::span<const uint8_t> input(data, size);
    const size_t base_size = std::min<size_t>(size - 2, size_t{data[0]} | size_t{data[1]} << 8);
    const auto base = input.subspan(2, base_size);
    const auto patch = input.subspan(2 + base_size);
    const auto out = apply_state_patch(base, patch);
    if (!out) {
        FUZZ_CHECK(out.error().offset <= patch.size(), "the offset lies inside the patch");
        return 0;
    }
    FUZZ_CHECK(out->size() <= PATCH_TARGET_MAX, "the result is no larger than a patch allows");
    const auto again = apply_state_patch(base, testing::write_state_patch(base, *out));
    FUZZ_CHECK(again.has_value() && *again == *out, "the writer's patch gives the same bytes");
    return 0;
}
