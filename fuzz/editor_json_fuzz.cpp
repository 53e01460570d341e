// editor.json: the drafts' reader and writer (see fuzz/data_file.hpp).
#include <cstdint>

#include "client/src/maps/editor/editor.hpp"
#include "fuzz/data_file.hpp"

// A refused text needs only a non-empty error; an accepted one is written, read back and written
// again, and both rounds must agree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_client::editor;
    dunavrel_fuzz::check_data_file(
        dunavrel_fuzz::text_of(data, size), &read_editor_drafts,
        [](const std::vector<Draft>& drafts) { return write_drafts_text(drafts); });
    return 0;
}
