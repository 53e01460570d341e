// The store of decoded embedded pictures, put in as the module's decoder when the process starts.
#include "client/tests/base/assets/picture_store.hpp"

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "client/src/base/assets/page_stream.hpp"

namespace dunavrel_client::assets::picture_store {

namespace {

namespace render = dunavrel_engine::render;

// Most of an atlas page is clear: a kept picture leaves out its stretches of all-zero pixels,
// which the copy gets from the zero-filled buffer it starts with.
constexpr size_t MIN_GAP = 16;  // zero pixels worth leaving out

struct Kept {
    uint32_t width = 0;
    uint32_t height = 0;
    render::ImageFormat format = render::ImageFormat::Rgba8Srgb;
    render::Sampler sampler;
    std::vector<std::pair<size_t, size_t>> stretches;  // first pixel, count of each one kept
    std::vector<uint32_t> pixels;

    size_t bytes() const {
        return pixels.size() * sizeof(uint32_t) + stretches.size() * sizeof(stretches[0]);
    }
};

bool packable(const render::Image& image) {
    return !image.render_target && image.format != render::ImageFormat::Rgba16Float &&
           image.data.size() == size_t{image.width} * image.height * 4;
}

// The stretches of an image worth keeping: first pixel and count of each.
std::vector<std::pair<size_t, size_t>> stretches_of(const render::Image& image) {
    const size_t n = image.data.size() / 4;
    const auto clear = [&](size_t i) {
        uint32_t v = 0;
        std::memcpy(&v, image.data.data() + i * 4, 4);
        return v == 0;
    };
    std::vector<std::pair<size_t, size_t>> out;
    size_t i = 0;
    while (i < n) {
        while (i < n && clear(i)) ++i;
        if (i == n) break;
        const size_t first = i;
        size_t end = i;
        size_t zeros = 0;
        for (; i < n; ++i) {
            if (!clear(i)) {
                zeros = 0;
                end = i + 1;
            } else if (++zeros >= MIN_GAP) {
                break;
            }
        }
        out.emplace_back(first, end - first);
    }
    return out;
}

Kept pack(const render::Image& image) {
    Kept kept;
    kept.width = image.width;
    kept.height = image.height;
    kept.format = image.format;
    kept.sampler = image.sampler;
    kept.stretches = stretches_of(image);
    size_t total = 0;
    for (const auto& [first, count] : kept.stretches) total += count;
    kept.pixels.resize(total);
    size_t at = 0;
    for (const auto& [first, count] : kept.stretches) {
        std::memcpy(kept.pixels.data() + at, image.data.data() + first * 4, count * 4);
        at += count;
    }
    return kept;
}

render::Image unpack(const Kept& kept) {
    render::Image image;
    image.width = kept.width;
    image.height = kept.height;
    image.format = kept.format;
    image.sampler = kept.sampler;
    image.data.resize(size_t{image.width} * image.height * 4);
    size_t at = 0;
    for (const auto& [first, count] : kept.stretches) {
        std::memcpy(image.data.data() + first * 4, kept.pixels.data() + at, count * 4);
        at += count;
    }
    return image;
}

// The module hands over only its embedded files, which live for the whole run: their address
// and size name them.
using Key = std::pair<const uint8_t*, size_t>;

struct Store {
    std::mutex mutex;
    std::map<Key, std::shared_ptr<const Kept>> kept;
    Counts counts;
};

// Never destroyed: a world's workers may still ask for a page while the process exits.
Store& store() {
    static Store* const s = new Store;
    return *s;
}

DecodeResult keep_or_decode(std::span<const uint8_t> webp) {
    Store& s = store();
    const Key key{webp.data(), webp.size()};
    std::shared_ptr<const Kept> found;
    {
        const std::lock_guard lock(s.mutex);
        if (const auto it = s.kept.find(key); it != s.kept.end()) {
            found = it->second;
            ++s.counts.copies;
        }
    }
    if (found) return unpack(*found);
    DecodeResult decoded = render::decode_webp(webp);
    {
        const std::lock_guard lock(s.mutex);
        ++s.counts.decodes;
    }
    if (!decoded || !packable(*decoded)) return decoded;
    auto packed = std::make_shared<const Kept>(pack(*decoded));
    const std::lock_guard lock(s.mutex);
    if (!s.kept.contains(key) && s.counts.kept_bytes + packed->bytes() <= BUDGET_BYTES) {
        s.counts.kept_bytes += packed->bytes();
        ++s.counts.kept;
        s.kept.emplace(key, std::move(packed));
    }
    return decoded;
}

}  // namespace

Counts counts() {
    Store& s = store();
    const std::lock_guard lock(s.mutex);
    return s.counts;
}

}  // namespace dunavrel_client::assets::picture_store

// Named by the support library's link options, so that every test binary linking it carries
// this file and starts with the store in place.
extern "C" {
extern const bool dunavrel_tests_keep_decoded_pictures;
const bool dunavrel_tests_keep_decoded_pictures = [] {
    dunavrel_client::assets::set_embedded_decoder(
        &dunavrel_client::assets::picture_store::keep_or_decode);
    return true;
}();
}
