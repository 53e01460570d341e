// mapas.json: the map cache's reader and writer (see fuzz/data_file.hpp).
#include <cstdint>

#include "client/src/link/maps_cache/maps_cache.hpp"
#include "fuzz/data_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_client::maps_cache;
    dunavrel_fuzz::check_data_file(
        dunavrel_fuzz::text_of(data, size), &read_maps_cache,
        [](const std::vector<Entry>& entries) { return write_maps_cache(entries); });
    return 0;
}
