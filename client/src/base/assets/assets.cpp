// Building the game assets at start-up, and the sprite lookups over the atlas tables.
#include "client/src/base/assets/assets.hpp"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <expected>
#include <memory>
#include <mutex>
#include <ranges>
#include <string>
#include <thread>
#include <utility>

#include "client/src/base/assets/atlas_embed.hpp"
#include "client/src/base/assets/cave_texture.hpp"
#include "client/src/base/assets/page_stream.hpp"
#include "client/src/base/assets/process_stats.hpp"
#include "engine/src/app/schedule.hpp"
#include "engine/src/ecs/check.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/text/embedded_fonts.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/ui_render.hpp"

namespace dunavrel_client::assets {

namespace {

namespace text = dunavrel_engine::text;

constexpr float WORLD_UNITS_PER_PIXEL = 0.25f;
constexpr std::pair<float, float> FALLBACK_WORLD_SIZE{16.0f, 16.0f};

auto log() {
    return dunavrel_engine::logger("dunavrel_client::assets");
}

// The pages the start screen draws (the menu's; its backdrop is the lobby background): decoded
// before the first frame. Every other page is decoded on a worker thread once a sprite or a UI
// picture shows one of its frames, and stored in the frames after; pages nothing shows are never
// decoded, which keeps the game small on the start screen.
constexpr std::array FIRST_FRAME_PAGES{Page::UiHd0};

// Pages placed in the store per frame: each costs an upload and a mip chain, which on a
// software renderer take a good part of a frame.
constexpr size_t PAGES_PER_FRAME = 1;
// Decoded pages the workers may hold ahead of the frames that store them.
constexpr size_t PAGES_AHEAD = 2 * PAGES_PER_FRAME;

constexpr uint64_t NOT_ARRIVED = UINT64_MAX;

// The decoding jobs of the pictures that are not pages come past the last page.
constexpr size_t CAVE = PAGE_COUNT, LOBBY = PAGE_COUNT + 1, LOBBY_MOBILE = PAGE_COUNT + 2;

// A picture the start screen does not draw (the cave texture of the matches, the portrait
// backdrop): it waits behind an empty image until something shows it, like the pages.
struct LatePicture {
    size_t job = 0;
    render::Handle<render::Image> image;
    bool requested = false;
    bool arrived = false;
    uint64_t arrived_frame = 0;  // renderer frame count when it was stored
};

// A resource: the pages still decoding, and when each page reached the store.
struct PageLoading {
    std::unique_ptr<PageStream> stream;
    std::vector<uint64_t> arrived_frame;  // renderer frame count when the page was stored
    std::vector<bool> released;
    std::vector<bool> requested;  // handed to the workers
    std::vector<LatePicture> late;
    // Jobs asked for before the first frame was drawn: handed to the workers once it is, so that
    // decoding them takes none of the cores that frame is drawn and rasterised on.
    std::vector<PageStream::Job> held;
    size_t arrived = 0;
    bool first_frame_logged = false;
};

std::string decode_text(const render::DecodeError& e) {
    return e.message;
}

// What each picture that is not a page is: its bytes, whether it tiles (the cave texture: linear
// filtering, repeated both ways, no mip levels; the backdrops take the default sampler and mip
// levels) and the check a broken one fails.
struct PictureFacts {
    std::span<const uint8_t> (*webp)();
    bool tiled;
    std::string_view failure;
};

const PictureFacts& picture_facts(size_t job) {
    static const std::array<PictureFacts, 3> FACTS{{
        {cave_texture::webp_bytes, true, "textura da caverna WebP embutida é válida"},
        {atlas_embed::lobby_background_webp, false, "fundo WebP do Lobby embutido é válido"},
        {atlas_embed::lobby_background_mobile_webp, false,
         "fundo WebP mobile do Lobby embutido é válido"},
    }};
    static_assert(LOBBY == CAVE + 1 && LOBBY_MOBILE == CAVE + 2);
    return FACTS.at(job - CAVE);
}

PageStream::Job picture_job(size_t job) {
    const PictureFacts& facts = picture_facts(job);
    return PageStream::Job{job, facts.webp(), !facts.tiled};
}

render::Sampler picture_sampler(size_t job) {
    if (!picture_facts(job).tiled) return default_sampler();
    render::Sampler s = render::Sampler::linear();
    s.address_u = render::AddressMode::Repeat;
    s.address_v = render::AddressMode::Repeat;
    return s;
}

// A decoded picture with its sampler; stops the program, naming `failure`, when it is broken.
render::Image checked_image(DecodeResult& decoded, std::string_view failure,
                            const render::Sampler& sampler) {
    DUNAVREL_ENGINE_CHECK(decoded.has_value(), "{}: {}", failure,
                          decoded ? std::string() : decode_text(decoded.error()));
    decoded->sampler = sampler;
    return std::move(*decoded);
}

// The decoded cave texture or backdrop with its sampler.
render::Image checked_picture(size_t job, DecodeResult& decoded) {
    return checked_image(decoded, picture_facts(job).failure, picture_sampler(job));
}

size_t decoder_threads(size_t pages) {
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, std::min<size_t>(pages, 8));
}

// Everything the stream decoded, in the order of `jobs`.
std::vector<DecodeResult> results_in_order(PageStream& stream,
                                           const std::vector<PageStream::Job>& jobs) {
    std::vector<DecodeResult> out(jobs.size(), std::unexpected(render::DecodeError{}));
    for (DecodedPage& d : stream.take_all())
        for (size_t j = 0; j < jobs.size(); ++j)
            if (jobs[j].page == d.page) out[j] = std::move(d.image);
    return out;
}

// Decodes the pages on a few threads; the results keep page order.
std::vector<DecodeResult> decode_now(const std::vector<PageStream::Job>& jobs) {
    PageStream stream(jobs, decoder_threads(jobs.size()));
    return results_in_order(stream, jobs);
}

// Checks a decoded page against its table row and gives it the page sampler.
render::Image checked_page(size_t p, DecodeResult& decoded) {
    const AtlasSheet& sheet = ATLAS_SHEETS[p];
    DUNAVREL_ENGINE_CHECK(decoded.has_value(), "atlas WebP embutido {} inválido: {}", sheet.name,
                          decoded ? std::string() : decode_text(decoded.error()));
    render::Image& image = *decoded;
    DUNAVREL_ENGINE_CHECK(image.width == sheet.width && image.height == sheet.height,
                          "atlas WebP embutido {} inválido: {}x{} em vez de {}x{}", sheet.name,
                          image.width, image.height, sheet.width, sheet.height);
    image.sampler = default_sampler();
    return std::move(image);
}

uint64_t renderer_frames(const dunavrel_engine::World& world) {
    const render::RenderStats* stats = world.get_resource<render::RenderStats>();
    return stats != nullptr ? stats->frames : 0;
}

// Puts a decoded page behind its handle, which until now held an empty image (drawn as
// nothing); taking it for writing makes the renderer upload it in this frame.
void place_page(dunavrel_engine::World& world, PageLoading& loading, DecodedPage& decoded) {
    const GameAssets& assets = world.resource<GameAssets>();
    auto images = world.resource_mut<render::Assets<render::Image>>();
    if (decoded.page >= PAGE_COUNT) {
        for (LatePicture& late : loading.late)
            if (late.job == decoded.page) {
                if (render::Image* slot = images->get_mut(late.image))
                    *slot = checked_picture(late.job, decoded.image);
                late.arrived = true;
                late.arrived_frame = renderer_frames(world);
            }
        return;
    }
    if (render::Image* slot = images->get_mut(assets.pages[decoded.page].image))
        *slot = checked_page(decoded.page, decoded.image);
    if (loading.arrived_frame[decoded.page] == NOT_ARRIVED) ++loading.arrived;
    loading.arrived_frame[decoded.page] = renderer_frames(world);
    // The UI keeps its meshes until something it shows changes; a page arriving is such a change.
    if (auto ui_state = world.get_resource_mut<ui::UiDrawState>()) ui_state.bypass().dirty = true;
}

bool everything_arrived(const PageLoading& loading) {
    return loading.arrived == PAGE_COUNT &&
           std::ranges::all_of(loading.late, [](const LatePicture& l) { return l.arrived; });
}

bool everything_asked_for(const PageLoading& loading) {
    return std::ranges::all_of(std::views::iota(size_t{0}, loading.requested.size()),
                               [&](size_t p) {
                                   return loading.requested[p] ||
                                          loading.arrived_frame[p] != NOT_ARRIVED;
                               }) &&
           std::ranges::all_of(loading.late, [](const LatePicture& l) { return l.requested; });
}

// Whether jobs asked for now wait for the first frame: the renderer has drawn none yet.
bool before_first_frame(const dunavrel_engine::World& world) {
    return world.contains_resource<render::RendererState>() && renderer_frames(world) == 0;
}

void hand_over(PageLoading& loading, PageStream::Job job, bool hold) {
    if (hold)
        loading.held.push_back(job);
    else
        loading.stream->add(job);
}

// Gives the workers the jobs held back for the first frame.
void release_held(PageLoading& loading) {
    for (const PageStream::Job& job : loading.held) loading.stream->add(job);
    loading.held.clear();
}

// Hands a late picture to the workers (or, with `hold`, to those after the first frame), once.
void request_late(PageLoading& loading, LatePicture& late, bool hold = false) {
    if (loading.stream == nullptr || late.requested) return;
    late.requested = true;
    hand_over(loading, picture_job(late.job), hold);
}

// Hands a page still missing to the workers (or, with `hold`, to those after the first frame),
// once.
void request_page(PageLoading& loading, size_t page, bool hold = false) {
    if (loading.stream == nullptr || loading.requested[page] ||
        loading.arrived_frame[page] != NOT_ARRIVED)
        return;
    loading.requested[page] = true;
    const auto file = atlas_embed::page_webp(ATLAS_SHEETS[page].name);
    if (file) hand_over(loading, PageStream::Job{page, *file}, hold);
}

// PreUpdate: asks for the pages of the pictures shown or changed since the last frame.
void request_shown_pages(dunavrel_engine::SystemCtx& ctx) {
    auto found = ctx.world().get_resource_mut<PageLoading>();
    const GameAssets* assets = ctx.world().get_resource<GameAssets>();
    if (!found || found.get().stream == nullptr || assets == nullptr) return;
    PageLoading& loading = found.bypass();
    const bool hold = before_first_frame(ctx.world());
    if (!hold) release_held(loading);
    // Once every page is in or asked for there is nothing to look for; a match changes thousands
    // of sprites a frame, nearly all on pages already seen, so one handle is looked up once.
    if (everything_asked_for(loading)) return;
    render::Handle<render::Image> last_seen;
    const auto want = [&](render::Handle<render::Image> image) {
        if (image == last_seen) return;
        last_seen = image;
        for (LatePicture& late : loading.late)
            if (late.image == image) return request_late(loading, late, hold);
        for (size_t p = 0; p < assets->pages.size(); ++p)
            if (assets->pages[p].image == image) return request_page(loading, p, hold);
    };
    for (auto [e, sprite] : ctx.query<const render::Sprite>().changed<render::Sprite>())
        want(sprite.image);
    for (auto [e, node] : ctx.query<const ui::ImageNode>().changed<ui::ImageNode>())
        want(node.image);
}

// PreUpdate: stores the pages the workers finished since the last frame.
void receive_pages(dunavrel_engine::SystemCtx& ctx) {
    auto found = ctx.world().get_resource_mut<PageLoading>();
    if (!found || found.get().stream == nullptr) return;
    if (ctx.world().contains_resource<HoldStreamedPages>()) return;
    // The first frame shows the start screen with the pages it draws; the rest come after it.
    if (before_first_frame(ctx.world())) return;
    PageLoading& loading = found.bypass();
    for (DecodedPage& d : loading.stream->take(PAGES_PER_FRAME))
        place_page(ctx.world(), loading, d);
    if (everything_arrived(loading)) loading.stream.reset();
}

// Once the renderer has drawn the frame a page arrived in, the page is on the GPU: keep only
// its size here. The write does not mark the image changed, so it is not uploaded again.
void release_page_copies(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    if (world.get_resource<render::RendererState>() == nullptr) return;
    auto found = world.get_resource_mut<PageLoading>();
    const GameAssets* assets = world.get_resource<GameAssets>();
    if (!found || assets == nullptr) return;
    PageLoading* loading = &found.bypass();
    const uint64_t frames = renderer_frames(world);
    if (frames == 0) return;
    auto images = world.resource_mut<render::Assets<render::Image>>();
    bool freed = false;
    std::string arrived_names;
    for (size_t p = 0; p < assets->pages.size(); ++p) {
        if (loading->released[p] || loading->arrived_frame[p] == NOT_ARRIVED ||
            frames <= loading->arrived_frame[p])
            continue;
        if (!arrived_names.empty()) arrived_names += ", ";
        arrived_names += ATLAS_SHEETS[p].name;
        if (render::Image* image = images->get_mut_untracked(assets->pages[p].image)) {
            image->data.clear();
            image->data.shrink_to_fit();
            image->mips = {};
        }
        loading->released[p] = true;
        freed = true;
    }
    // The cave texture and the backdrops are on the GPU (with their mip levels, made ahead) once
    // a frame has been drawn since they were stored: their pixels are not needed here any more
    // (whether a picture covers what lies behind it was worked out from them as it was drawn).
    for (const auto picture :
         {assets->cave_texture, assets->lobby_background, assets->lobby_background_mobile}) {
        const auto late = std::ranges::find(loading->late, picture, &LatePicture::image);
        if (late != loading->late.end() && (!late->arrived || frames <= late->arrived_frame))
            continue;
        render::Image* image = images->get_mut_untracked(picture);
        if (image != nullptr && !image->data.empty()) {
            image->data.clear();
            image->data.shrink_to_fit();
            image->mips = {};
            freed = true;
        }
    }
    // The allocator keeps freed page-sized blocks for reuse; hand them back to the system.
    if (freed) malloc_trim(0);
    if (!loading->first_frame_logged) {
        loading->first_frame_logged = true;
        log()->info(
            "first frame after {} ms ({} ms of CPU, {} on this thread): {} of {} pages, "
            "resident {}",
            process_stats::milliseconds_since_start(), process_stats::cpu_milliseconds(),
            process_stats::thread_cpu_milliseconds(), loading->arrived, PAGE_COUNT,
            process_stats::memory_text());
    } else if (freed) {
        log()->info("page in after {} ms: {} of {} pages ({}), resident {}",
                    process_stats::milliseconds_since_start(), loading->arrived, PAGE_COUNT,
                    arrived_names, process_stats::memory_text());
    }
}

}  // namespace

render::Sampler default_sampler() {
    render::Sampler s;
    s.mag = render::Filter::Linear;
    s.min = render::Filter::Linear;
    s.mipmaps = true;
    return s;
}

namespace {

render::Handle<render::Image> add_background(render::Assets<render::Image>& images,
                                             DecodeResult& decoded, std::string_view failure) {
    return images.add(checked_image(decoded, failure, default_sampler()));
}

}  // namespace

std::optional<std::span<const uint8_t>> page_webp(size_t page) {
    if (page >= ATLAS_SHEETS.size()) return std::nullopt;
    return atlas_embed::page_webp(ATLAS_SHEETS[page].name);
}

render::Handle<render::Image> load_embedded_webp(render::Assets<render::Image>& images,
                                                 std::span<const uint8_t> bytes,
                                                 std::string_view failure) {
    DecodeResult decoded = render::decode_webp(bytes);
    return add_background(images, decoded, failure);
}

namespace {

PageLoading all_pages_arrived(size_t pages) {
    PageLoading loading;
    loading.arrived_frame.assign(pages, 0);
    loading.released.assign(pages, false);
    loading.requested.assign(pages, false);
    loading.arrived = pages;
    return loading;
}

// The pictures decoded before the first frame: every page, the cave texture and the
// backgrounds; with `stream`, only the start screen's pages and its landscape backdrop.
std::vector<PageStream::Job> start_jobs(bool stream) {
    std::vector<PageStream::Job> now;
    for (size_t p = 0; p < ATLAS_SHEETS.size(); ++p) {
        const AtlasSheet& sheet = ATLAS_SHEETS[p];
        const auto file = atlas_embed::page_webp(sheet.name);
        DUNAVREL_ENGINE_CHECK(file.has_value(), "folha multi-atlas desconhecida: {}", sheet.name);
        const bool first =
            std::ranges::find(FIRST_FRAME_PAGES, static_cast<Page>(p)) != FIRST_FRAME_PAGES.end();
        if (!stream || first) now.push_back(PageStream::Job{p, *file});
    }
    now.push_back(picture_job(LOBBY));
    if (!stream) {
        now.push_back(picture_job(CAVE));
        now.push_back(picture_job(LOBBY_MOBILE));
    }
    return now;
}

// The start screen's pictures, decoding since the program began (`begin_decoding`), for the
// first streaming build to take.
struct EarlyDecoding {
    std::mutex mutex;
    std::unique_ptr<PageStream> stream;  // decoding `start_jobs(true)`
};
EarlyDecoding& early_decoding() {
    static EarlyDecoding early;
    return early;
}

// The results of `jobs` (`start_jobs(true)`), in their order: those of the early decoding when
// one is under way, else decoded now.
std::vector<DecodeResult> decode_start_jobs(const std::vector<PageStream::Job>& jobs) {
    std::unique_ptr<PageStream> early;
    {
        EarlyDecoding& e = early_decoding();
        const std::lock_guard lock(e.mutex);
        early = std::move(e.stream);
    }
    return early != nullptr ? results_in_order(*early, jobs) : decode_now(jobs);
}

// Builds the resource with a handle for every page. With `stream`, only the start screen's
// pages are decoded here; the others hold an empty image until the workers of the returned
// `PageLoading` deliver them.
std::pair<GameAssets, PageLoading> make_game_assets(dunavrel_engine::World& world, bool stream) {
    const std::vector<PageStream::Job> now = start_jobs(stream);
    std::vector<DecodeResult> decoded = stream ? decode_start_jobs(now) : decode_now(now);
    const size_t page_jobs = static_cast<size_t>(
        std::ranges::count_if(now, [](const PageStream::Job& j) { return j.page < PAGE_COUNT; }));

    auto& images = *world.resource_mut<render::Assets<render::Image>>();
    auto& layouts = *world.resource_mut<render::Assets<render::AtlasLayout>>();
    GameAssets assets;
    assets.pages.reserve(ATLAS_SHEETS.size());
    PageLoading loading;
    loading.arrived_frame.assign(ATLAS_SHEETS.size(), NOT_ARRIVED);
    loading.released.assign(ATLAS_SHEETS.size(), false);
    loading.requested.assign(ATLAS_SHEETS.size(), false);
    for (size_t p = 0; p < ATLAS_SHEETS.size(); ++p) {
        const AtlasSheet& sheet = ATLAS_SHEETS[p];
        render::Image image;  // empty: drawn as nothing until the page arrives
        image.sampler = default_sampler();
        for (size_t j = 0; j < page_jobs; ++j)
            if (now[j].page == p) {
                image = checked_page(p, decoded[j]);
                loading.arrived_frame[p] = 0;
                ++loading.arrived;
            }
        render::AtlasLayout layout{sheet.width, sheet.height, {}};
        layout.rects.reserve(SHEET_RECTS[p].size());
        for (const SpriteRect& r : SHEET_RECTS[p]) layout.add({r.x, r.y, r.width, r.height});
        assets.pages.push_back(AtlasPage{images.add(std::move(image)),
                                         layouts.add(std::move(layout)),
                                         WORLD_UNITS_PER_PIXEL * sheet.scale, sheet.scale});
    }
    // The cave texture and the backdrops: decoded above, or (streaming) an empty image that a
    // worker fills once something shows it; the landscape backdrop is always decoded above.
    const auto picture = [&](size_t job) {
        for (size_t j = page_jobs; j < now.size(); ++j)
            if (now[j].page == job) return images.add(checked_picture(job, decoded[j]));
        render::Image empty;
        empty.sampler = picture_sampler(job);
        const render::Handle<render::Image> handle = images.add(std::move(empty));
        loading.late.push_back(LatePicture{job, handle});
        return handle;
    };
    assets.cave_texture = picture(CAVE);
    assets.lobby_background = picture(LOBBY);
    assets.lobby_background_mobile = picture(LOBBY_MOBILE);
    if (loading.arrived < ATLAS_SHEETS.size() || !loading.late.empty())
        loading.stream = std::make_unique<PageStream>(
            std::vector<PageStream::Job>{}, decoder_threads(ATLAS_SHEETS.size()), PAGES_AHEAD);

    // Fonts live in the text layer's store; without it the default handle stands for both.
    if (auto fonts = world.get_resource_mut<render::Assets<text::Font>>()) {
        assets.display_font = fonts->add(text::Font::from_bytes(text::russo_one_ttf()));
        const text::FontHandle medium =
            fonts->add(text::Font::from_bytes(text::barlow_medium_ttf()));
        for (const uint8_t key : QUIET_FONT_KEYS) assets.menu_fonts[key] = medium;
    } else {
        log()->warn("no font store: the display font falls back to the default font");
        assets.display_font = text::DEFAULT_FONT;
    }
    assets.text_font = text::DEFAULT_FONT;

    const size_t main_page = assets.pages.size() == 1 ? 0 : std::to_underlying(Page::WorldBase0);
    DUNAVREL_ENGINE_CHECK(main_page < assets.pages.size(), "página {} fora da lista de {}",
                          main_page, assets.pages.size());
    assets.sheet = assets.pages[main_page].image;
    assets.sheet_layout = assets.pages[main_page].layout;
    return {std::move(assets), std::move(loading)};
}

}  // namespace

GameAssets build_game_assets(dunavrel_engine::World& world) {
    return make_game_assets(world, false).first;
}

void begin_decoding() {
    EarlyDecoding& e = early_decoding();
    const std::lock_guard lock(e.mutex);
    if (e.stream != nullptr) return;
    std::vector<PageStream::Job> jobs = start_jobs(true);
    const size_t threads = decoder_threads(jobs.size());
    e.stream = std::make_unique<PageStream>(std::move(jobs), threads);
}

void start_game_assets(dunavrel_engine::World& world) {
    auto [assets, loading] = make_game_assets(world, true);
    world.insert_resource(std::move(assets));
    world.insert_resource(std::move(loading));
}

namespace {

// Hands the jobs held for the first frame to the workers, waits for every job they were given
// and stores what they decoded.
void store_pages_asked_for(dunavrel_engine::World& world, PageLoading& loading) {
    release_held(loading);
    for (DecodedPage& d : loading.stream->take_all()) place_page(world, loading, d);
    if (everything_arrived(loading)) loading.stream.reset();
}

}  // namespace

void finish_page_loading(dunavrel_engine::World& world) {
    auto found = world.get_resource_mut<PageLoading>();
    if (!found || found.get().stream == nullptr) return;
    PageLoading& loading = found.bypass();
    for (size_t p = 0; p < loading.requested.size(); ++p) request_page(loading, p);
    for (LatePicture& late : loading.late) request_late(loading, late);
    store_pages_asked_for(world, loading);
}

void finish_pages_asked_for(dunavrel_engine::World& world) {
    auto found = world.get_resource_mut<PageLoading>();
    if (!found || found.get().stream == nullptr) return;
    store_pages_asked_for(world, found.bypass());
}

size_t pages_loaded(const dunavrel_engine::World& world) {
    const PageLoading* loading = world.get_resource<PageLoading>();
    return loading != nullptr ? loading->arrived : 0;
}

size_t pages_asked_for(const dunavrel_engine::World& world) {
    const PageLoading* loading = world.get_resource<PageLoading>();
    return loading != nullptr && loading->stream != nullptr ? loading->stream->jobs() : 0;
}

void plugin(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    if (auto fonts = world.get_resource_mut<render::Assets<text::Font>>()) {
        if (text::Font* font = fonts->get_mut(text::DEFAULT_FONT))
            *font = text::Font::from_bytes(text::barlow_bold_ttf());
    }
    if (!world.contains_resource<GameAssets>())
        start_game_assets(world);
    else
        world.insert_resource(all_pages_arrived(world.resource<GameAssets>().pages.size()));
    app.add_systems(dunavrel_engine::PreUpdate,
                    dunavrel_engine::chain(dunavrel_engine::system<&request_shown_pages>(),
                                           dunavrel_engine::system<&receive_pages>()));
    app.add_systems(dunavrel_engine::First, dunavrel_engine::system<&release_page_copies>());
}

SpriteEntry sprite_entry(uint64_t index) {
    return index < SPRITE_COUNT ? SPRITE_TABLE[index] : SpriteEntry{0, 0, 0};
}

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
    sprite.texel_scale = show_picture(assets, index, sprite).world_scale;
    return sprite;
}

ui::ImageNode atlas_image(const GameAssets* assets, uint64_t index) {
    return atlas_image(game_or_empty(assets), index);
}

const GameAssets& game_or_empty(const GameAssets* game) {
    static const GameAssets empty;
    return game != nullptr ? *game : empty;
}

text::FontHandle display_font(const GameAssets* assets) {
    return assets != nullptr ? assets->display_font : text::DEFAULT_FONT;
}

text::FontHandle menu_font(const GameAssets* assets, uint8_t key) {
    if (assets == nullptr) return text::DEFAULT_FONT;
    const auto found = assets->menu_fonts.find(key);
    return found != assets->menu_fonts.end() ? found->second : text::DEFAULT_FONT;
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
    out.node.position_type = ui::PositionType::Absolute;
    out.node.left = ui::Val::px(0.0f);
    out.node.right = ui::Val::px(0.0f);
    out.node.top = ui::Val::px(0.0f);
    out.node.bottom = ui::Val::px(0.0f);
    out.z_index = ui::ZIndex{-1};
    out.pickable = ui::Pickable::ignore();
    out.image = atlas_image(assets, index);
    out.image.color = color;
    // The slice is `border` logical pixels: 4 page pixels per logical pixel at page scale 1.
    const float slice = border * 4.0f / page_scale;
    out.image.nine_slice = ui::NineSlice{{slice, slice, slice, slice}, page_scale / 4.0f};
    return out;
}

AtlasIconNode atlas_icon_node(const GameAssets* assets, uint64_t index,
                              const render::LinearColor& color, float border) {
    return atlas_icon_node(game_or_empty(assets), index, color, border);
}

std::pair<float, float> sprite_world_size(uint64_t index) {
    if (index >= SPRITE_COUNT) return FALLBACK_WORLD_SIZE;
    const SpriteRect& r = SPRITE_RECTS[index];
    const float scale = WORLD_UNITS_PER_PIXEL * ATLAS_SHEETS[SPRITE_TABLE[index].page].scale;
    return {r.width * scale, r.height * scale};
}

bool atlas_image_stale(const GameAssets& assets, const ui::ImageNode& image, uint64_t index) {
    const SpriteEntry e = sprite_entry(index);
    if (e.page >= assets.pages.size())
        return image.atlas.has_value() && image.atlas->index != e.sub;
    const AtlasPage& page = assets.pages[e.page];
    return image.image != page.image || !image.atlas || image.atlas->layout != page.layout ||
           image.atlas->index != e.sub;
}

void set_atlas_image(const GameAssets& assets, ui::ImageNode& image, uint64_t index) {
    if (!atlas_image_stale(assets, image, index)) return;
    const SpriteEntry e = sprite_entry(index);
    if (e.page >= assets.pages.size()) {
        if (image.atlas) image.atlas->index = e.sub;
        return;
    }
    image.image = assets.pages[e.page].image;
    image.atlas = render::TextureAtlas{assets.pages[e.page].layout, e.sub};
}

}  // namespace dunavrel_client::assets
