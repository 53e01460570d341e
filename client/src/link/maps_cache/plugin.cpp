// Loading the cache file at start and saving it at the end of a frame that changed it.
#include <algorithm>
#include <system_error>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/link/maps_cache/inputs.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "core/src/state/map_id_text.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::maps_cache {

namespace {

std::shared_ptr<spdlog::logger> cache_log() {
    return dunavrel_engine::logger("dunavrel_client::maps_cache");
}

// Keeps an unreadable file's bytes beside it, so the next save does not lose them for good.
std::string keep_bad_copy_note(const std::filesystem::path& path, std::string_view bytes) {
    const auto kept = common::files::keep_bad_copy(path, bytes, common::files::Access::Default, 0);
    if (!kept.copy) return "; no copy could be kept: " + kept.copy.error().reason;
    return "; a copy is kept in " + kept.copy->string();
}

}  // namespace

// Marks the cache changed only when the map was cached.
void mark_played_in_world(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                          uint64_t secs) {
    auto cache = world.get_resource_mut<MapCache>();
    if (!cache) return;
    const std::vector<Entry>& entries = cache.get().entries;
    // Looked up first through a const view, so a map that is not cached returns before the
    // resource is marked and no save is set off.
    if (std::ranges::find(entries, dunavrel_core::custom_map_id_hex(id), &Entry::key) ==
        entries.end())
        return;
    mark_cached_map_played(cache.bypass(), id, secs);
    // Needed beside the `dirty` set by mark_cached_map_played: the mark makes the run condition
    // let save_maps_cache run, and `dirty` makes it write.
    cache.mark_changed();
}

MapCache load_maps_cache(const dunavrel_core::env::Environment& env) {
    MapCache cache;
    auto file = common::paths::data_file_path_legacy(env, MAPS_FILE, READ_CAP_BYTES);
    if (!file) return cache;
    auto entries = read_maps_cache(file->text);
    if (!entries) {
        // The copy is made before the warning is logged, so that the message can say where it is
        // or why there is none.
        const std::string kept = keep_bad_copy_note(file->path, file->text);
        cache_log()->warn("cache de mapas inválido: {}{}", entries.error(), kept);
        return cache;
    }
    cache.entries = std::move(*entries);
    // A file of 130 entries gives its first 100. `dirty` stays false, so the file keeps the other
    // 30 until a later change is saved.
    if (cache.entries.size() > MAX_ENTRIES) cache.entries.resize(MAX_ENTRIES);
    return cache;
}

bool write_maps_cache_file(const MapCache& cache, const dunavrel_core::env::Environment& env) {
    const auto path = common::paths::data_file_path(env, MAPS_FILE);
    // No data path counts as success, so save_maps_cache clears `dirty` and does not try again for
    // the same change.
    if (!path) return true;
    const auto fail = [&](std::string_view reason) {
        cache_log()->warn("não foi possível salvar o cache de mapas em {}: {}", path->string(),
                          reason);
        return false;
    };
    if (auto made = common::files::ensure_directories(path->parent_path()); !made)
        return fail(made.error().reason);
    const auto written = common::files::write_file_atomic(*path, write_maps_cache(cache.entries),
                                                          common::files::Access::Default);
    if (!written) return fail(written.error().reason);
    return true;
}

void save_maps_cache(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    // The run condition reacts to a change of the resource, not to its content; a cache fresh from
    // the file has `dirty` false and is not written back.
    if (!world.resource<MapCache>().dirty) return;
    if (world.contains_resource<common::NoSave>()) {
        // The pending change is dropped, not postponed. Going through bypass() keeps this reset
        // from counting as a change, which would run the system again.
        world.resource_mut<MapCache>().bypass().dirty = false;
        return;
    }
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    const dunavrel_core::env::Environment env =
        shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
    // A failed save stays dirty: the next change of the cache tries again.
    if (write_maps_cache_file(world.resource<MapCache>(), env))
        world.resource_mut<MapCache>().bypass().dirty = false;
}

void plugin(dunavrel_engine::App& app) {
    dunavrel_engine::World& world = app.world();
    // Must come before the load, which takes the environment from this resource.
    if (!world.contains_resource<common::env::SharedEnv>())
        world.insert_resource(common::env::SharedEnv{});
    MapCache cache = load_maps_cache(world.resource<common::env::SharedEnv>().env);
    // A body that does not make a map stays cached all the same.
    for (const Entry& e : cache.entries) (void)register_custom_map_text(world, e.body);
    app.insert_resource(std::move(cache));
    // Running in Last lets one save cover the changes made earlier in the frame.
    app.add_systems(dunavrel_engine::Last, dunavrel_engine::system<&save_maps_cache>().run_if(
                                               dunavrel_engine::resource_changed<MapCache>()));
}

}  // namespace dunavrel_client::maps_cache
