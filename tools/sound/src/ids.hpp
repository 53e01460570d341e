// The header of the sounds' names and counts, which the client uses instead of bare numbers.
#pragma once

#include <string>

namespace dunavrel_sound {

// The C++ header: an enumeration per sound table, in the tables' order, with its count.
std::string ids_header();

}  // namespace dunavrel_sound
