// A boss move of golpes.toml: the move reader, which hands each kind to its kind's reader.
#include "core/src/campaign/files/move_def.hpp"

#include <type_traits>
#include <utility>

#include "core/src/campaign/files/move_kind_read.hpp"
#include "core/src/data/campaign_keys.hpp"

namespace dunavrel_core::file {

using data::ReadResult;
using data::Value;

namespace {

using move_read::KindAt;

// The union's alternatives must stand in the order of the tags.
template <size_t... I>
consteval bool kinds_in_tag_order(std::index_sequence<I...>) {
    return ((MOVE_KIND<KindAt<I>>.variant == data::MOVE_DEF_VARIANTS[I]) && ...);
}
static_assert(std::variant_size_v<MoveDef> == data::MOVE_DEF_IDS.size());
static_assert(kinds_in_tag_order(std::make_index_sequence<std::variant_size_v<MoveDef>>{}));

// The kind an array names by its first element.
ReadResult<size_t> array_tag(const Value& v) {
    if (v.size() == 0) return std::unexpected(v.error(data::missing_field("tipo")));
    const Value tag = v.element(0);
    if (!tag.is(data::ValueKind::String))
        return std::unexpected(tag.error(data::invalid_type(tag.found(), "variant identifier")));
    auto index = data::identify_variant(data::MOVE_DEF_IDS, tag.string());
    if (!index) return std::unexpected(tag.error(std::move(index.error())));
    return *index;
}

}  // namespace

ReadResult<MoveDef> read_move_def(const Value& v) {
    ReadResult<size_t> kind = std::unexpected(data::ReadError{});
    switch (v.kind()) {
        case data::ValueKind::Table:
            kind = data::read_tag(v, "tipo", data::MOVE_DEF_IDS);
            break;
        case data::ValueKind::Array:
            kind = array_tag(v);
            break;
        case data::ValueKind::DateTime:
            // Read as a table that has no `tipo`.
            return std::unexpected(v.error(data::missing_field("tipo")));
        default:
            return std::unexpected(
                v.error(data::invalid_type(v.found(), "internally tagged enum MoveDef")));
    }
    if (!kind) return std::unexpected(std::move(kind.error()));
    using namespace move_read;
    if (*kind < SHARE) return read_kind_in_part0(*kind, v);
    if (*kind < 2 * SHARE) return read_kind_in_part1(*kind - SHARE, v);
    return read_kind_in_part2(*kind - 2 * SHARE, v);
}

}  // namespace dunavrel_core::file
