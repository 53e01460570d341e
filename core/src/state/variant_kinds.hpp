// Whether a type is one of a variant's alternatives: the check a record's constructor from one
// kind makes, without the variant's own overload resolution over all of them.
#pragma once

#include <type_traits>
#include <variant>

namespace dunavrel_core {

template <class K, class Variant>
inline constexpr bool IS_ALTERNATIVE = false;
template <class K, class... Kinds>
inline constexpr bool IS_ALTERNATIVE<K, std::variant<Kinds...>> = (std::is_same_v<K, Kinds> || ...);

}  // namespace dunavrel_core
