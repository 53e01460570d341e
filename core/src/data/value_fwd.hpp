// The parsed-value view by name only, for headers that declare readers taking it: a header so
// included does not rebuild with the view's own header (toml_value.hpp).
#pragma once

#include <cstdint>

namespace dunavrel_core::data {

enum class ValueKind : uint8_t;
class Value;
struct Entry;
class Document;

}  // namespace dunavrel_core::data
