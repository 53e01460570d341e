// WebP: a decoded image has its size in range and exactly its pixels.
// Inputs that declare more than 4 megapixels within the side limit are skipped: each one
// costs a full-size pixel buffer before the decoder fails, which starves the search, and
// Debian's libwebp is not instrumented, so the fuzzer cannot steer away from them. The size
// refusals themselves (a side past the limit) are cheap and still run.
#include <cstdint>

#include <webp/decode.h>

#include "engine/src/render/image.hpp"
#include "fuzz/check.hpp"

namespace {

constexpr uint64_t MAX_FUZZED_PIXELS = uint64_t{1} << 22;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace render = dunavrel_engine::render;
    int w = 0;
    int h = 0;
    if (WebPGetInfo(data, size, &w, &h) && w > 0 && h > 0 &&
        static_cast<uint32_t>(w) <= render::MAX_IMAGE_SIDE &&
        static_cast<uint32_t>(h) <= render::MAX_IMAGE_SIDE &&
        uint64_t(w) * uint64_t(h) > MAX_FUZZED_PIXELS)
        return 0;
    const auto image = render::decode_webp({data, size});
    if (!image) {
        FUZZ_CHECK(!image.error().message.empty(), "a refusal has a message");
        return 0;
    }
    FUZZ_CHECK(image->width >= 1 && image->width <= render::MAX_IMAGE_SIDE, "width");
    FUZZ_CHECK(image->height >= 1 && image->height <= render::MAX_IMAGE_SIDE, "height");
    FUZZ_CHECK(image->data.size() == size_t{image->width} * image->height * 4, "RGBA8 pixels");
    return 0;
}
