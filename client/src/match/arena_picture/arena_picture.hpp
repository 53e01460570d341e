// The arena pictures of the menus: still pictures of a map at the start of a match on it, painted
// off the main thread from a simulated start, lit and vignetted. Any screen asks for one by key
// and gets its image handle at once; each distinct key is painted once per run.
#pragma once

#include <cstdint>
#include <deque>
#include <expected>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "core/src/state/map_records.hpp"
#include "core/src/state/match_setup.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_core {
struct CustomMap;
}

namespace dunavrel_client::arena_picture {

namespace render = dunavrel_engine::render;
using ImageHandle = render::Handle<render::Image>;

inline constexpr uint32_t PICTURE_WIDTH = 136;  // 8 pixels a cell, 17 x 15 cells
inline constexpr uint32_t PICTURE_HEIGHT = 120;

// What a picture shows; equal keys show the same picture.
struct ArenaPictureKey {
    std::optional<uint64_t> cosmetic;  // the cosmetic row the first player wears
    dunavrel_core::MapChoice map;
    uint8_t lighting = 0;  // the effects setting: 0 minimal, 1 low, 2 high
    uint8_t mode = 0;      // the match mode byte
    uint8_t humans = 0;
    uint8_t bots = 0;
    uint8_t team_size = 1;  // read only in battle royale

    // The fields that tell pictures apart: a built-in map by its index, a custom one by its id,
    // the random choice by its tag alone.
    [[nodiscard]] auto order() const {
        const bool fixed = map.tag == dunavrel_core::MapChoiceTag::Fixed;
        const bool custom = map.tag == dunavrel_core::MapChoiceTag::Custom;
        return std::tuple{cosmetic.has_value(),
                          cosmetic.value_or(0),
                          map.tag,
                          fixed ? static_cast<uint8_t>(map.builtin) : uint8_t{0},
                          custom ? map.custom.bytes : std::array<uint8_t, 16>{},
                          lighting,
                          mode,
                          humans,
                          bots,
                          team_size};
    }
    friend bool operator==(const ArenaPictureKey& a, const ArenaPictureKey& b) {
        return a.order() == b.order();
    }
    friend bool operator<(const ArenaPictureKey& a, const ArenaPictureKey& b) {
        return a.order() < b.order();
    }
};

// One atlas page's pixels: RGBA rows from the top.
struct PageImage {
    std::span<const uint8_t> rgba;
    uint32_t width = 0;
    uint32_t height = 0;
};

// Where the painter finds the atlas pages, by page number; none for a page it cannot have.
class PageSource {
  public:
    virtual ~PageSource() = default;
    virtual const PageImage* page(uint32_t index) = 0;
};

// Pages decoded from the embedded files when first asked for, at most `cap` held at once (the
// one used longest ago goes first).
class PageCache : public PageSource {
  public:
    explicit PageCache(size_t cap) : cap_(cap) {}
    const PageImage* page(uint32_t index) override;
    void clear() { held_.clear(); }
    [[nodiscard]] size_t decodes() const { return decodes_; }
    [[nodiscard]] size_t peak() const { return peak_; }

  private:
    struct Held {
        uint32_t index;
        render::Image image;
        PageImage view;
    };
    size_t cap_;
    std::deque<Held> held_;  // most recently used last
    std::vector<uint32_t> failed_;
    size_t decodes_ = 0;
    size_t peak_ = 0;
};

// The embedded atlas page `page` and the cave texture, decoded.
[[nodiscard]] std::expected<render::Image, render::DecodeError> decode_atlas_page(size_t page);
[[nodiscard]] std::expected<render::Image, render::DecodeError> decode_cave_texture();
[[nodiscard]] PageImage page_image(const render::Image& image);

// The atlas pages the picture of a key stamps from, ascending.
[[nodiscard]] std::vector<uint32_t> arena_picture_pages(
    const ArenaPictureKey& key, std::shared_ptr<const dunavrel_core::CustomMap> custom = nullptr);

// The picture of a key: 136 x 120 opaque sRGB pixels. `custom` is the registered custom map the
// key names (none when it names none or an unknown one).
[[nodiscard]] render::Image paint_arena_picture(
    PageSource& pages, const PageImage& cave, const ArenaPictureKey& key,
    std::shared_ptr<const dunavrel_core::CustomMap> custom = nullptr);

// The painter thread: pictures and thumbnails in, finished images out.
class Painter;

// The cache and the requests not yet handed to the painter, under one lock.
struct PictureBook {
    std::mutex mutex;
    std::map<ArenaPictureKey, ImageHandle> cache;
    std::vector<std::pair<ArenaPictureKey, ImageHandle>> queue;
};

// A resource, inserted by the plugin.
struct ArenaPictures {
    std::optional<render::HandleProvider<render::Image>> handles;
    std::shared_ptr<PictureBook> book = std::make_shared<PictureBook>();
    std::shared_ptr<Painter> painter;
};

// The handle of the key's picture, valid at once; it shows nothing until the picture is
// painted and stored (normally a frame or two later). Equal keys give the same handle.
[[nodiscard]] ImageHandle request_arena_picture(const ArenaPictures& pictures,
                                                const ArenaPictureKey& key);

// PostUpdate, in every state: hands the new requests to the painter and stores the pictures and
// thumbnails it has finished (on the first frame it waits for the built-in thumbnails).
void update_arena_pictures(dunavrel_engine::SystemCtx& ctx);

// Waits for every picture asked for so far and stores it (tests and screenshots).
void finish_arena_pictures(dunavrel_engine::World& world);

// Pictures the painter has painted in this run.
[[nodiscard]] size_t pictures_painted(const ArenaPictures& pictures);

// Stores a finished picture under its handle; the store's refusal, logged, drops the key from
// the cache so that a later request paints it anew.
void store_arena_picture(const ArenaPictures& pictures, render::Assets<render::Image>& images,
                         const ArenaPictureKey& key, ImageHandle handle, render::Image image);

// Inserts `ArenaPictures`, starts the painter with the built-in thumbnails and adds
// `update_arena_pictures` to PostUpdate.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::arena_picture
