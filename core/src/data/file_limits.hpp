// The size cap on data files read from disk.
#pragma once

#include <cstddef>

namespace dunavrel_core::data {

// The largest data file the game reads from disk: each JSON file of the client and each file of
// a campaign folder. A larger file is refused from its size, before any of it is read.
inline constexpr std::size_t DATA_FILE_MAX_BYTES = std::size_t{1} << 20;

}  // namespace dunavrel_core::data
