// campaign.json: the saved games' reader and writer (see fuzz/data_file.hpp).
#include <cstdint>

#include "client/src/campaign/campaign/campaign.hpp"
#include "fuzz/data_file.hpp"

// An accepted save must survive being written and read back; a refused one needs only a non-empty
// error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_client::campaign;
    dunavrel_fuzz::check_data_file(dunavrel_fuzz::text_of(data, size), &read_campaign_json,
                                   [](const Saves& saves) {
                                       // The writer fills a string handed to it, while
                                       // check_data_file wants the text returned.
                                       std::string out;
                                       write_campaign_json(saves, out);
                                       return out;
                                   });
    return 0;
}
