// Identifiers of the campaign records' keys and enumeration ids: text -> index, or the message.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "core/src/data/campaign_keys.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core::data {

using Identified = std::expected<uint8_t, std::string>;

namespace detail {
// Narrows the position found by identify_field to the stored uint8_t. The cast loses nothing for
// the lists used here, the longest having 35 keys. The error has to be moved across by hand
// because the two expected types differ in their value.
template <size_t N>
[[nodiscard]] Identified field_in(const std::array<std::string_view, N>& keys,
                                  std::string_view key) {
    auto index = identify_field(keys, key);
    if (!index) return std::unexpected(std::move(index.error()));
    return static_cast<uint8_t>(*index);
}
// Same steps as field_in, but a miss reads "unknown variant" instead of "unknown field". The
// longest list passed here has 42 ids.
template <size_t N>
[[nodiscard]] Identified variant_in(const std::array<std::string_view, N>& ids,
                                    std::string_view id) {
    auto index = identify_variant(ids, id);
    if (!index) return std::unexpected(std::move(index.error()));
    return static_cast<uint8_t>(*index);
}
}  // namespace detail

// The result is the position in the list: "id" gives 0, "tempo" gives 6.
[[nodiscard]] inline Identified level_file_field(std::string_view k) {
    return detail::field_in(LEVEL_FILE_KEYS, k);
}
[[nodiscard]] inline Identified objective_file_field(std::string_view k) {
    return detail::field_in(OBJECTIVE_FILE_KEYS, k);
}
[[nodiscard]] inline Identified floor_file_field(std::string_view k) {
    return detail::field_in(FLOOR_FILE_KEYS, k);
}
[[nodiscard]] inline Identified arena_file_field(std::string_view k) {
    return detail::field_in(ARENA_FILE_KEYS, k);
}
[[nodiscard]] inline Identified module_file_field(std::string_view k) {
    return detail::field_in(MODULE_FILE_KEYS, k);
}
// An index means something only with its own list: "gera" is 33 as a key here and 14 as an id in
// enemy_brain_variant.
[[nodiscard]] inline Identified enemy_def_field(std::string_view k) {
    return detail::field_in(ENEMY_DEF_KEYS, k);
}
[[nodiscard]] inline Identified campaign_file_field(std::string_view k) {
    return detail::field_in(CAMPAIGN_FILE_KEYS, k);
}
[[nodiscard]] inline Identified node_field(std::string_view k) {
    return detail::field_in(NODE_KEYS, k);
}
[[nodiscard]] inline Identified story_field(std::string_view k) {
    return detail::field_in(STORY_KEYS, k);
}
[[nodiscard]] inline Identified frame_field(std::string_view k) {
    return detail::field_in(FRAME_KEYS, k);
}
[[nodiscard]] inline Identified enemy_brain_variant(std::string_view id) {
    return detail::variant_in(ENEMY_BRAIN_IDS, id);
}
// Matching is exact, hyphens included: "cupim-rei" gives 4, while "cupim_rei" is an error.
[[nodiscard]] inline Identified boss_id_variant(std::string_view id) {
    return detail::variant_in(BOSS_KIND_IDS, id);
}
// Takes the spelling of MOVE_DEF_IDS, not that of MOVE_DEF_VARIANTS: "agua_sobe" gives 30,
// "AguaSobe" is an error.
[[nodiscard]] inline Identified move_def_variant_by_name(std::string_view id) {
    return detail::variant_in(MOVE_DEF_IDS, id);
}

}  // namespace dunavrel_core::data
