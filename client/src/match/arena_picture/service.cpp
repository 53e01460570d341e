// The picture service: the cache of handles by key, the requests handed to the painter thread,
// the storing of what it finishes, the embedded art it decodes, and the plugin.
#include <utility>

#include "client/src/match/arena_picture/inputs.hpp"
#include "client/src/match/arena_picture/worker.hpp"
#include "engine/src/app/schedule.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/ui/ui_render.hpp"

namespace dunavrel_client::arena_picture {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

// An index with no embedded page comes back as an Empty error naming the page, so a caller can
// tell it from a file that is there but does not decode.
std::expected<render::Image, render::DecodeError> decode_atlas_page(size_t page) {
    const auto file = assets::page_webp(page);
    if (!file)
        return std::unexpected(render::DecodeError{render::DecodeError::Kind::Empty,
                                                   "no embedded page " + std::to_string(page)});
    return render::decode_webp(*file);
}

std::expected<render::Image, render::DecodeError> decode_cave_texture() {
    return render::decode_webp(assets::cave_texture::webp_bytes());
}

// Builds the painter's view of a decoded image, but only when the buffer holds exactly four bytes
// per pixel: 64 by 32 needs 8192 bytes. Any other size gives an empty PageImage, so later reads by
// width and height stay inside the data. The cast comes first so that the product is computed in
// size_t.
PageImage page_image(const render::Image& image) {
    const size_t size = static_cast<size_t>(image.width) * image.height * 4;
    if (image.data.size() != size) return {};
    return {image.data, image.width, image.height};
}

// Returns at once with a reserved handle whose image is stored later, when the painter's result
// reaches store_arena_picture. The lookup, the cache entry and the queue entry share one lock, so
// two requests for the same key get the same handle and queue one painting.
ImageHandle request_arena_picture(const ArenaPictures& pictures, const ArenaPictureKey& key) {
    PictureBook& book = *pictures.book;
    const std::lock_guard lock(book.mutex);
    if (const auto found = book.cache.find(key); found != book.cache.end()) return found->second;
    // Nothing is cached here, so a later request for the key can still succeed once there is a
    // handle provider.
    if (!pictures.handles) return {};
    const ImageHandle handle = pictures.handles->reserve();
    book.cache.emplace(key, handle);
    book.queue.emplace_back(key, handle);
    return handle;
}

// Counts pictures only, not thumbnails, and is 0 when there is no painter.
size_t pictures_painted(const ArenaPictures& pictures) {
    return pictures.painter != nullptr ? pictures.painter->painted() : 0;
}

void store_arena_picture(const ArenaPictures& pictures, render::Assets<render::Image>& images,
                         const ArenaPictureKey& key, ImageHandle handle, render::Image image) {
    const auto stored = images.insert_at(handle, std::move(image));
    if (stored) return;
    inputs::log()->warn("imagem da arena: {}", stored.error());
    // The handle is lost: the next request of the key gets a new one and a new painting.
    const std::lock_guard lock(pictures.book->mutex);
    // The entry goes only if it still holds the handle that failed; a newer handle under the same
    // key stays.
    if (const auto found = pictures.book->cache.find(key);
        found != pictures.book->cache.end() && found->second == handle)
        pictures.book->cache.erase(found);
}

namespace {

// How long a pump blocks: None takes what is ready, Thumbs waits for the thumbnail batches, All
// waits for every batch handed over.
enum class Wait : uint8_t { None, Thumbs, All };

// Hands the queued requests to the painter and stores what it has finished.
void pump_pictures(engine::World& world, Wait wait) {
    const ArenaPictures* pictures = world.get_resource<ArenaPictures>();
    if (pictures == nullptr || pictures->painter == nullptr) return;
    std::vector<std::pair<ArenaPictureKey, ImageHandle>> taken;
    {
        // The swap empties the queue in one short step, so requests are not held up while the
        // custom maps are looked up below.
        const std::lock_guard lock(pictures->book->mutex);
        taken.swap(pictures->book->queue);
    }
    std::vector<PictureJob> jobs;
    jobs.reserve(taken.size());
    for (auto& [key, handle] : taken) {
        // The known maps are read here, on the main thread; the painter gets the map itself.
        auto custom = key.map.tag == core::MapChoiceTag::Custom
                          ? inputs::custom_map(world, key.map.custom)
                          : nullptr;
        jobs.push_back(PictureJob{key, handle, std::move(custom)});
    }
    // Handing over comes before taking, so with Wait::All the requests just queued are part of
    // what is waited for. An empty list adds no batch.
    pictures->painter->paint(std::move(jobs));
    std::vector<Finished> finished = wait == Wait::All      ? pictures->painter->take_all()
                                     : wait == Wait::Thumbs ? pictures->painter->take_after_thumbs()
                                                            : pictures->painter->take();
    auto store = world.resource_mut<render::Assets<render::Image>>();
    render::Assets<render::Image>& image_store = store.bypass();
    size_t stored = finished.size();
    if (finished.empty() && world.get_resource<map_thumb::MapThumbs>() == nullptr) return;
    for (Finished& f : finished) {
        if (f.thumb) {
            if (const auto ok = image_store.insert_at(f.handle, std::move(f.image)); !ok)
                inputs::log()->warn("miniatura do mapa: {}", ok.error());
        } else {
            store_arena_picture(*pictures, image_store, f.key, f.handle, std::move(f.image));
        }
    }
    // Custom map thumbnails are stored on this path too, which is why the early return above needs
    // both an empty result and no MapThumbs resource.
    if (const auto* thumbs = world.get_resource<map_thumb::MapThumbs>())
        stored += map_thumb::store_custom_map_thumbs(*thumbs, image_store);
    // The UI keeps its meshes until something it shows changes; a picture arriving is such a
    // change.
    if (stored > 0)
        if (auto ui_state = world.get_resource_mut<engine::ui::UiDrawState>())
            ui_state.bypass().dirty = true;
}

}  // namespace

// The first run blocks until the thumbnails queued by the plugin are painted, so they are stored
// before that run's UI layout. Later runs never wait for painting.
void update_arena_pictures(engine::SystemCtx& ctx) {
    bool& started = ctx.local<bool>();
    pump_pictures(ctx.world(), started ? Wait::None : Wait::Thumbs);
    started = true;
}

// Blocks the caller until all requests made so far are painted and stored.
void finish_arena_pictures(engine::World& world) {
    pump_pictures(world, Wait::All);
}

void plugin(engine::App& app) {
    engine::World& world = app.world();
    if (!world.contains_resource<render::Assets<render::Image>>())
        world.insert_resource(render::Assets<render::Image>{});
    ArenaPictures pictures;
    // The provider comes from the image store, so the store has to exist before this line.
    pictures.handles = world.resource<render::Assets<render::Image>>().provider();
    pictures.painter = std::make_shared<Painter>();
    if (auto thumbs = world.get_resource_mut<map_thumb::MapThumbs>()) {
        // The jobs are moved out of the resource, leaving it an empty list, and go to the painter
        // before any picture can be requested through the resource inserted below.
        std::vector<map_thumb::ThumbJob> jobs = std::exchange(thumbs.bypass().builtin_jobs, {});
        if (!jobs.empty()) pictures.painter->paint_thumbs(std::move(jobs));
    }
    app.insert_resource(std::move(pictures));
    // Running before the layout lets the dirty flag set by an arriving picture count in the same
    // frame.
    app.add_systems(engine::PostUpdate,
                    engine::system<&update_arena_pictures>().before<engine::ui::UiLayoutSystems>());
}

}  // namespace dunavrel_client::arena_picture
