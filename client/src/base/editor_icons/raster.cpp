// The icons drawn into images: each pixel centre sampled once, the edge faded over 1.1 pixels.
#include <algorithm>
#include <cmath>
#include <future>
#include <mutex>
#include <utility>

#include "client/src/base/editor_icons/editor_icons.hpp"

namespace dunavrel_client::editor::icons {

namespace render = dunavrel_engine::render;

// Turns distance into coverage: the exact edge (d = 0) gives 0.5, which is 127.5 and rounds to
// 128. From about 0.023 inside it is 255, and from the same distance outside it is 0.
uint8_t icon_alpha(float d) {
    const float coverage = std::clamp(0.5f - d / EDGE_RAMP, 0.0f, 1.0f);
    // Rounds before the cast, which would otherwise cut 127.5 down to 127.
    return static_cast<uint8_t>(std::clamp(std::round(coverage * 255.0f), 0.0f, 255.0f));
}

std::vector<uint8_t> rasterise_icon(uint8_t kind) {
    std::vector<uint8_t> bytes;
    bytes.reserve(ICON_BYTES);
    constexpr float SIDE = static_cast<float>(ICON_SIDE);
    for (uint32_t row = 0; row < ICON_SIDE; ++row) {
        // The half step samples pixel centres: row 0 lies at y = -0.9896 and row 47 at +0.9896, so
        // the picture stays centred.
        const float y = (static_cast<float>(row) + 0.5f) / SIDE * 2.0f - 1.0f;
        for (uint32_t col = 0; col < ICON_SIDE; ++col) {
            const float x = (static_cast<float>(col) + 0.5f) / SIDE * 2.0f - 1.0f;
            const uint8_t a = icon_alpha(draw_editor_icons(kind, x, y));
            // Even an alpha of 1 gets full white, so an edge fades through alpha alone and never
            // through grey.
            const uint8_t white = a != 0 ? 255 : 0;
            bytes.insert(bytes.end(), {white, white, white, a});
        }
    }
    return bytes;
}

namespace {

using IconPixels = std::vector<std::vector<uint8_t>>;

// The index in the result is the icon's number, which build_editor_icons relies on. It touches no
// world and no shared state, so it can run on the worker thread.
IconPixels rasterise_all() {
    IconPixels pixels;
    pixels.reserve(ICON_COUNT);
    for (uint8_t kind = 0; kind < ICON_COUNT; ++kind) pixels.push_back(rasterise_icon(kind));
    return pixels;
}

// The icons being drawn ahead, until the first build takes them.
struct EarlyIcons {
    // Guards the future while it is set or taken, not the drawing itself.
    std::mutex mutex;
    std::future<IconPixels> pixels;
};
EarlyIcons& early_icons() {
    static EarlyIcons early;
    return early;
}

render::Image image_of(std::vector<uint8_t> pixels) {
    render::Image image;
    image.width = ICON_SIDE;
    image.height = ICON_SIDE;
    image.format = render::ImageFormat::Rgba8Srgb;
    image.sampler = render::Sampler::linear();
    image.data = std::move(pixels);
    return image;
}

}  // namespace

render::Image icon_image(uint8_t kind) {
    return image_of(rasterise_icon(kind));
}

void begin_drawing_icons() {
    EarlyIcons& early = early_icons();
    const std::lock_guard lock(early.mutex);
    // A call while an earlier drawing still waits to be taken starts nothing. The async policy
    // forces a thread; the default one could put the work off until get().
    if (!early.pixels.valid()) early.pixels = std::async(std::launch::async, &rasterise_all);
}

std::optional<dunavrel_engine::ui::ImageNode> find_icon(const Icons* icons, uint8_t key) {
    if (icons == nullptr) return std::nullopt;
    const auto found = icons->images.find(key);
    if (found == icons->images.end()) return std::nullopt;
    return dunavrel_engine::ui::ImageNode::from(found->second);
}

render::Handle<render::Image> icon_handle(const Icons* icons, uint8_t key) {
    const std::optional<dunavrel_engine::ui::ImageNode> found = find_icon(icons, key);
    return found ? found->image : render::Handle<render::Image>{};
}

const Icons& icons_or_empty(const Icons* icons) {
    static const Icons empty;
    return icons != nullptr ? *icons : empty;
}

Icons build_editor_icons(dunavrel_engine::World& world) {
    std::future<IconPixels> ahead;
    {
        EarlyIcons& early = early_icons();
        const std::lock_guard lock(early.mutex);
        // Moving the future out leaves the stored one invalid, so a later build draws for itself.
        // The wait below then happens without the lock.
        ahead = std::move(early.pixels);
    }
    // get() blocks until the worker is done and rethrows anything it threw.
    IconPixels pixels = ahead.valid() ? ahead.get() : rasterise_all();
    auto images = world.resource_mut<render::Assets<render::Image>>();
    Icons icons;
    for (uint8_t kind = 0; kind < ICON_COUNT; ++kind)
        icons.images[kind] = images->add(image_of(std::move(pixels[kind])));
    return icons;
}

}  // namespace dunavrel_client::editor::icons
