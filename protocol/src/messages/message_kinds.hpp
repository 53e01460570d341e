// Whether a type is one of a message variant's kinds: the check a message's constructor from
// one kind makes, without the variant's own overload resolution over all of them.
#pragma once

#include <type_traits>
#include <variant>

namespace dunavrel_protocol {

template <class K, class Variant>
inline constexpr bool IS_MESSAGE_KIND = false;
template <class K, class... Kinds>
inline constexpr bool IS_MESSAGE_KIND<K, std::variant<Kinds...>> =
    (std::is_same_v<K, Kinds> || ...);

}  // namespace dunavrel_protocol
