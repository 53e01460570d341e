// WebP: a decoded image has its size in range and exactly its pixels.
#include <cstdint>

#include "engine/src/render/image.hpp"
#include "fuzz/check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace render = dunavrel_engine::render;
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
