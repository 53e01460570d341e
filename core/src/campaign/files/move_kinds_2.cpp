// The readers of the boss move kinds of share 2 (move_kind_read.hpp).
#include "core/src/campaign/files/move_kind_read.hpp"

namespace dunavrel_core::file::move_read {

data::ReadResult<MoveDef> read_kind_in_part2(size_t index, const data::Value& v) {
    constexpr size_t BEGIN = 2 * SHARE;
    constexpr size_t END = BEGIN + SHARE < KIND_COUNT ? BEGIN + SHARE : KIND_COUNT;
    static constexpr auto READERS = readers_from<BEGIN>(std::make_index_sequence<END - BEGIN>{});
    return READERS[index](v);
}

}  // namespace dunavrel_core::file::move_read
