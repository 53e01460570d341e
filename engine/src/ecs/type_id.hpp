// Small integer ids per type (one counter per family) and readable names of types and functions.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace dunavrel_engine {

// Each family numbers its types 0, 1, 2, … in order of first use, so ids index dense arrays.
enum class TypeFamily : uint8_t { Component, Resource, Message, Event, Local, Set, State, Count };

namespace detail {
uint32_t next_type_index(TypeFamily family);

constexpr std::string_view pretty_argument(std::string_view pretty) {
    const auto start = pretty.find("= ") + 2;
    auto end = pretty.find(';', start);
    if (end == std::string_view::npos) end = pretty.rfind(']');
    return pretty.substr(start, end - start);
}
}  // namespace detail

template <TypeFamily F, class T>
uint32_t type_index() {
    static const uint32_t id = detail::next_type_index(F);
    return id;
}

template <class T>
uint32_t component_id() {
    return type_index<TypeFamily::Component, std::remove_cv_t<T>>();
}
template <class T>
uint32_t resource_id() {
    return type_index<TypeFamily::Resource, std::remove_cv_t<T>>();
}
template <class T>
uint32_t message_id() {
    return type_index<TypeFamily::Message, std::remove_cv_t<T>>();
}
template <class T>
uint32_t event_id() {
    return type_index<TypeFamily::Event, std::remove_cv_t<T>>();
}

// "dunavrel_client::hud::Card" for hud::Card.
template <class T>
constexpr std::string_view type_name() {
    return detail::pretty_argument(__PRETTY_FUNCTION__);
}

// "camera::start_fade" for &camera::start_fade.
template <auto V>
constexpr std::string_view value_name() {
    return detail::pretty_argument(__PRETTY_FUNCTION__);
}

}  // namespace dunavrel_engine
