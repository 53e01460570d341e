// The header of the atlas's names, which the client uses instead of bare numbers: the counts,
// the pages by name and the named ranges of sprite indices.
#pragma once

#include <cstdint>
#include <string>

namespace dunavrel_tools::atlas {

// True when every named range lies below `sprites` and no name is given twice; else says why.
bool check_names(uint32_t sprites);

// The C++ header, for a table of `sprites` indices.
std::string ids_header(uint32_t sprites);

}  // namespace dunavrel_tools::atlas
