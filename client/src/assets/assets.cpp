// Building the game assets at start-up, and the sprite lookups over the atlas tables.
#include "client/src/assets/assets.hpp"

#include <algorithm>
#include <expected>
#include <string>
#include <thread>
#include <utility>

#include "client/src/assets/atlas_embed.hpp"
#include "client/src/assets/cave_texture.hpp"
#include "engine/src/app/schedule.hpp"
#include "engine/src/ecs/check.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/text/embedded_fonts.hpp"

namespace dunavrel_client::assets {

namespace {

namespace text = dunavrel_engine::text;
using DecodeResult = std::expected<render::Image, render::DecodeError>;

// World units per page pixel at page scale 1, multiplied by the sheet's own scale. A sprite 64
// pixels wide spans 16 units on a sheet of scale 1 and 32 on one of scale 2.
constexpr float WORLD_UNITS_PER_PIXEL = 0.25f;
constexpr std::pair<float, float> FALLBACK_WORLD_SIZE{16.0f, 16.0f};

auto log() {
    return dunavrel_engine::logger("dunavrel_client::assets");
}

// Marks the pages whose main-memory copy has been dropped.
struct PagesReleased {
    // Stays false while the release waits for its conditions, so the system tries again on its
    // next run.
    bool done = false;
};

// Decodes the pages on a few threads; the results keep page order.
std::vector<DecodeResult> decode_pages(const std::vector<std::span<const uint8_t>>& files) {
    // Every slot exists before a thread starts, so workers assign by index and the vector never
    // reallocates under them. The placeholder error is overwritten by each file's own result.
    std::vector<DecodeResult> out(files.size(), std::unexpected(render::DecodeError{}));
    // `hardware_concurrency` may return 0, hence the lower bound of 1. The upper bound is the file
    // count, at most 8: 3 files on 16 cores use 3 threads. The list must hold at least one file,
    // because `clamp` needs an upper bound no lower than 1.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1,
                                              std::min<size_t>(files.size(), 8));
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (size_t t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            // Worker t takes files t, t + threads and so on: with 8 threads and 10 files, worker 0
            // decodes 0 and 8. No two workers write the same slot, so no lock is needed.
            for (size_t i = t; i < files.size(); i += threads)
                out[i] = render::decode_webp(files[i]);
        });
    // The workers hold references to `files` and `out`, so all must end before this function
    // returns.
    for (std::thread& w : workers) w.join();
    return out;
}

std::string decode_text(const render::DecodeError& e) {
    return e.message;
}

// Once the renderer has drawn a frame every page is on the GPU: keep only its size here. The
// write does not mark the image changed, so the texture is not uploaded again.
void release_page_copies(dunavrel_engine::SystemCtx& ctx) {
    PagesReleased& released = ctx.local<PagesReleased>();
    if (released.done) return;
    if (ctx.get_resource<render::RendererState>() == nullptr) return;
    const render::RenderStats* stats = ctx.get_resource<render::RenderStats>();
    // Returning here leaves the flag unset; the copies are kept until a frame has been counted.
    if (stats == nullptr || stats->frames == 0) return;
    const GameAssets* assets = ctx.get_resource<GameAssets>();
    auto images = ctx.resource_mut<render::Assets<render::Image>>();
    if (assets != nullptr)
        for (const AtlasPage& page : assets->pages)
            if (render::Image* image = images->get_mut_untracked(page.image)) {
                image->data.clear();
                // `clear` alone keeps the vector's capacity; this asks for the memory itself to be
                // given back. The image's width and height stay as they were.
                image->data.shrink_to_fit();
            }
    // Set even when no `GameAssets` was found, so the pages are walked at most once.
    released.done = true;
}

}  // namespace

// Shared by the atlas pages and the pictures loaded through `load_embedded_webp`, so both are
// filtered alike when scaled.
render::Sampler default_sampler() {
    render::Sampler s;
    s.mag = render::Filter::Linear;
    s.min = render::Filter::Linear;
    s.mipmaps = true;
    return s;
}

// Decodes one embedded picture on the calling thread and hands it to the image store. `failure` is
// the text put before the decoder's message when the check fails.
render::Handle<render::Image> load_embedded_webp(render::Assets<render::Image>& images,
                                                 std::span<const uint8_t> bytes,
                                                 std::string_view failure) {
    auto decoded = render::decode_webp(bytes);
    // `error()` may be called only when there is no value, so the conditional guards the argument
    // even if it is evaluated on success.
    DUNAVREL_ENGINE_CHECK(decoded.has_value(), "{}: {}", failure,
                          decoded ? std::string() : decode_text(decoded.error()));
    decoded->sampler = default_sampler();
    return images.add(std::move(*decoded));
}

// Collects the embedded files, decodes them in parallel, then registers images and layouts on the
// calling thread. Everything follows the order of `ATLAS_SHEETS`, because the page number in a
// `SpriteEntry` is used directly as an index into `assets.pages`. Both asset stores must exist
// before the call.
GameAssets build_game_assets(dunavrel_engine::World& world) {
    auto& images = *world.resource_mut<render::Assets<render::Image>>();
    auto& layouts = *world.resource_mut<render::Assets<render::AtlasLayout>>();

    std::vector<std::span<const uint8_t>> files;
    files.reserve(ATLAS_SHEETS.size());
    for (const AtlasSheet& sheet : ATLAS_SHEETS) {
        const auto file = atlas_embed::page_webp(sheet.name);
        DUNAVREL_ENGINE_CHECK(file.has_value(), "folha multi-atlas desconhecida: {}", sheet.name);
        files.push_back(*file);
    }
    std::vector<DecodeResult> decoded = decode_pages(files);

    GameAssets assets;
    assets.pages.reserve(ATLAS_SHEETS.size());
    for (size_t p = 0; p < ATLAS_SHEETS.size(); ++p) {
        const AtlasSheet& sheet = ATLAS_SHEETS[p];
        DUNAVREL_ENGINE_CHECK(decoded[p].has_value(), "atlas WebP embutido {} inválido: {}",
                              sheet.name,
                              decoded[p] ? std::string() : decode_text(decoded[p].error()));
        render::Image& image = *decoded[p];
        // The rectangles below are measured in the sheet's table size, so a picture of other
        // dimensions would make them cut out the wrong areas.
        DUNAVREL_ENGINE_CHECK(image.width == sheet.width && image.height == sheet.height,
                              "atlas WebP embutido {} inválido: {}x{} em vez de {}x{}", sheet.name,
                              image.width, image.height, sheet.width, sheet.height);
        image.sampler = default_sampler();
        render::AtlasLayout layout{sheet.width, sheet.height, {}};
        layout.rects.reserve(SHEET_RECTS[p].size());
        // Added in table order, since a sprite's `sub` selects its rectangle by position in this
        // layout.
        for (const SpriteRect& r : SHEET_RECTS[p]) layout.add({r.x, r.y, r.width, r.height});
        assets.pages.push_back(AtlasPage{images.add(std::move(image)),
                                         layouts.add(std::move(layout)),
                                         WORLD_UNITS_PER_PIXEL * sheet.scale, sheet.scale});
    }

    assets.cave_texture = cave_texture::load(images);
    assets.lobby_background = load_embedded_webp(images, atlas_embed::lobby_background_webp(),
                                                 "fundo WebP do Lobby embutido é válido");
    assets.lobby_background_mobile =
        load_embedded_webp(images, atlas_embed::lobby_background_mobile_webp(),
                           "fundo WebP mobile do Lobby embutido é válido");

    // Fonts live in the text layer's store; without it the default handle stands for both.
    if (auto fonts = world.get_resource_mut<render::Assets<text::Font>>()) {
        assets.display_font = fonts->add(text::Font::from_bytes(text::russo_one_ttf()));
    } else {
        log()->warn("no font store: the display font falls back to the default font");
        assets.display_font = text::DEFAULT_FONT;
    }
    assets.text_font = text::DEFAULT_FONT;

    // A single page is its own main page; with more, it is the one numbered `WorldBase0`. The
    // check below stops a list too short to hold that page.
    const size_t main_page = assets.pages.size() == 1 ? 0 : std::to_underlying(Page::WorldBase0);
    DUNAVREL_ENGINE_CHECK(main_page < assets.pages.size(), "página {} fora da lista de {}",
                          main_page, assets.pages.size());
    // Copies of the main page's handles, which `resolve_page` falls back on when `pages` is empty.
    assets.sheet = assets.pages[main_page].image;
    assets.sheet_layout = assets.pages[main_page].layout;
    return assets;
}

void plugin(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    if (auto fonts = world.get_resource_mut<render::Assets<text::Font>>()) {
        // Replaces the font behind the default handle, so text that already uses this handle gets
        // the new face without being touched.
        if (text::Font* font = fonts->get_mut(text::DEFAULT_FONT))
            *font = text::Font::from_bytes(text::barlow_bold_ttf());
    }
    // A `GameAssets` inserted earlier is kept, and nothing is decoded in that case.
    if (!world.contains_resource<GameAssets>()) world.insert_resource(build_game_assets(world));
    app.add_systems(dunavrel_engine::First, dunavrel_engine::system<&release_page_copies>());
}

// An index past the table gives page 0, rectangle 0, so callers always get an entry they can look
// up.
SpriteEntry sprite_entry(uint64_t index) {
    return index < SPRITE_COUNT ? SPRITE_TABLE[index] : SpriteEntry{0, 0, 0};
}

// Falls back in two steps: an unknown page number gives the first page, and an empty list gives
// the main sheet's handles at page scale 1.
AtlasPage resolve_page(const GameAssets& assets, uint32_t page) {
    if (page < assets.pages.size()) return assets.pages[page];
    if (!assets.pages.empty()) return assets.pages[0];
    return AtlasPage{assets.sheet, assets.sheet_layout, WORLD_UNITS_PER_PIXEL, 1.0f};
}

namespace {

// A sprite or UI image showing the picture, opaque white; gives the page it is on.
template <class Picture>
AtlasPage show_picture(const GameAssets& assets, uint64_t index, Picture& picture) {
    const SpriteEntry e = sprite_entry(index);
    const AtlasPage page = resolve_page(assets, e.page);
    picture.image = page.image;
    picture.atlas = render::TextureAtlas{page.layout, e.sub};
    picture.color = render::LinearColor::white();
    return page;
}

}  // namespace

render::Sprite atlas_sprite(const GameAssets& assets, uint64_t index) {
    render::Sprite sprite;
    // The page's scale makes the texels come out in world units, matching what `sprite_world_size`
    // computes.
    sprite.texel_scale = show_picture(assets, index, sprite).world_scale;
    return sprite;
}

ui::ImageNode atlas_image(const GameAssets& assets, uint64_t index) {
    ui::ImageNode image;
    show_picture(assets, index, image);
    return image;
}

AtlasIconNode atlas_icon_node(const GameAssets& assets, uint64_t index,
                              const render::LinearColor& color, float border) {
    const SpriteEntry e = sprite_entry(index);
    const float page_scale = resolve_page(assets, e.page).page_scale;
    AtlasIconNode out;
    // Absolute with all four offsets at zero, the image stretches over its parent. The z-index of
    // -1 puts it behind, and ignoring picking keeps it from taking the pointer.
    out.node.position_type = ui::PositionType::Absolute;
    out.node.left = ui::Val::px(0.0f);
    out.node.right = ui::Val::px(0.0f);
    out.node.top = ui::Val::px(0.0f);
    out.node.bottom = ui::Val::px(0.0f);
    out.z_index = ui::ZIndex{-1};
    out.pickable = ui::Pickable::ignore();
    out.image = atlas_image(assets, index);
    // Must follow `atlas_image`, which sets the colour to white.
    out.image.color = color;
    // The slice is `border` logical pixels: 4 page pixels per logical pixel at page scale 1.
    const float slice = border * 4.0f / page_scale;
    // With a border of 8 on a page of scale 2, the slice is 8 * 4 / 2 = 16 page pixels, drawn at 2
    // / 4 = 0.5, which gives 8 logical pixels again.
    out.image.nine_slice = ui::NineSlice{{slice, slice, slice, slice}, page_scale / 4.0f};
    return out;
}

// Works from the static tables alone, so it needs no loaded assets. An index past the table gives
// 16 by 16.
std::pair<float, float> sprite_world_size(uint64_t index) {
    if (index >= SPRITE_COUNT) return FALLBACK_WORLD_SIZE;
    const SpriteRect& r = SPRITE_RECTS[index];
    const float scale = WORLD_UNITS_PER_PIXEL * ATLAS_SHEETS[SPRITE_TABLE[index].page].scale;
    return {r.width * scale, r.height * scale};
}

bool atlas_image_stale(const GameAssets& assets, const ui::ImageNode& image, uint64_t index) {
    const SpriteEntry e = sprite_entry(index);
    // Without the page there is no handle to compare, so only the rectangle counts, and an image
    // with no atlas is not stale.
    if (e.page >= assets.pages.size())
        return image.atlas.has_value() && image.atlas->index != e.sub;
    const AtlasPage& page = assets.pages[e.page];
    return image.image != page.image || !image.atlas || image.atlas->layout != page.layout ||
           image.atlas->index != e.sub;
}

void set_atlas_image(const GameAssets& assets, ui::ImageNode& image, uint64_t index) {
    // An image that already shows the picture is left unwritten.
    if (!atlas_image_stale(assets, image, index)) return;
    const SpriteEntry e = sprite_entry(index);
    // For a page not in the list, image and layout stay and only the rectangle number moves.
    if (e.page >= assets.pages.size()) {
        if (image.atlas) image.atlas->index = e.sub;
        return;
    }
    image.image = assets.pages[e.page].image;
    image.atlas = render::TextureAtlas{assets.pages[e.page].layout, e.sub};
}

}  // namespace dunavrel_client::assets
