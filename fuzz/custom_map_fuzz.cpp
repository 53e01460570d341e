// The custom map text: a document that reads writes a canonical text that reads back to the
// same document and writes the same text again; compiling it twice gives the same map.
#include <cstdint>
#include <string>

#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/level.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "fuzz/check.hpp"

namespace {

// A challenge's enemy names resolve against a small table of their own, so that both a known
// and an unknown name reach the compiler.
const dunavrel_core::ChallengeEnemies& fuzz_enemies() {
    static const dunavrel_core::ChallengeEnemies enemies =
        dunavrel_core::EnemyTable{{"morcego"}, {"rato"}};
    return enemies;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_core;
    const auto doc = read_custom_map(dunavrel_fuzz::text_of(data, size));
    if (!doc) {
        FUZZ_CHECK(!doc.error().message.empty(), "a refusal has a message");
        return 0;
    }
    const std::string written = write_custom_map(*doc);
    const auto again = read_custom_map(written);
    // A 63rd actor kind has no legend key; such documents are refused when compiled.
    if (!again && actor_kind_count(*doc) > MAX_ACTOR_KINDS) return 0;
    FUZZ_CHECK(again.has_value(), again ? "" : again.error().message);
    FUZZ_CHECK(*again == *doc, "the canonical text reads back to the same document");
    FUZZ_CHECK(write_custom_map(*again) == written, "the canonical text is a fixed point");

    const auto built = build_custom_map(*doc, fuzz_enemies());
    const auto rebuilt = build_custom_map(*again, fuzz_enemies());
    FUZZ_CHECK(built.has_value() == rebuilt.has_value(), "equal documents compile alike");
    if (built) {
        FUZZ_CHECK(built->id == rebuilt->id && built->layout == rebuilt->layout,
                   "equal documents compile to the same map");
        FUZZ_CHECK(built->doc == *doc, "the map keeps its document");
    }
    return 0;
}
