// PNG: a decoded image has its size in range and exactly its pixels, and encoding it decodes
// back to the same pixels.
#include <cstdint>

#include "engine/src/render/image.hpp"
#include "fuzz/check.hpp"

namespace {

// Larger images are checked but not encoded again, to keep each run short.
constexpr size_t MAX_ROUND_TRIP_PIXELS = 256 * 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace render = dunavrel_engine::render;
    const auto image = render::decode_png({data, size});
    if (!image) {
        FUZZ_CHECK(!image.error().message.empty(), "a refusal has a message");
        return 0;
    }
    FUZZ_CHECK(image->width >= 1 && image->width <= render::MAX_IMAGE_SIDE, "width");
    FUZZ_CHECK(image->height >= 1 && image->height <= render::MAX_IMAGE_SIDE, "height");
    const size_t pixels = size_t{image->width} * image->height;
    FUZZ_CHECK(image->data.size() == pixels * 4, "RGBA8 pixels");
    if (pixels > MAX_ROUND_TRIP_PIXELS) return 0;
    const auto encoded = render::encode_png(image->width, image->height, image->data);
    const auto again = render::decode_png(encoded);
    FUZZ_CHECK(again && again->width == image->width && again->height == image->height &&
                   again->data == image->data,
               "encoding decodes back to the same pixels");
    return 0;
}
