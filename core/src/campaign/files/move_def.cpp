// A boss move of golpes.toml: its 42 kinds, the MoveDef union of them, and the move reader.
#include "core/src/campaign/files/move_def.hpp"

#include <type_traits>
#include <utility>

#include "core/src/campaign/files/move_table.hpp"
#include "core/src/data/campaign_keys.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core::file {

using data::ReadResult;
using data::Value;

namespace {

template <size_t I>
using KindAt = std::variant_alternative_t<I, MoveDef>;

// The union's alternatives must stand in the order of the tags.
template <size_t... I>
consteval bool kinds_in_tag_order(std::index_sequence<I...>) {
    return ((MOVE_KIND<KindAt<I>>.variant == data::MOVE_DEF_VARIANTS[I]) && ...);
}
static_assert(std::variant_size_v<MoveDef> == data::MOVE_DEF_IDS.size());
static_assert(kinds_in_tag_order(std::make_index_sequence<std::variant_size_v<MoveDef>>{}));

template <class K>
inline constexpr auto KEY_NAMES = [] {
    constexpr auto& keys = MOVE_KIND<K>.keys;
    std::array<std::string_view, keys.size()> names{};
    for (size_t i = 0; i < keys.size(); ++i) names[i] = keys[i].name;
    return names;
}();

// Reads the kind from a table (its `tipo` passed over) or from an array after the tag.
template <class K>
ReadResult<MoveDef> read_kind(const Value& v) {
    constexpr auto& spec = MOVE_KIND<K>;
    K out{};
    data::Record r(spec.variant, KEY_NAMES<K>);
    r.expecting("struct variant MoveDef::" + std::string(spec.variant)).skip("tipo");
    for (const MoveKey<K>& key : spec.keys) {
        std::visit(
            [&](auto field) {
                auto& slot = out.*field;
                using T = std::remove_reference_t<decltype(slot)>;
                if (key.required) {
                    r.field(key.name, slot);
                } else {
                    // Only numbers and flags are optional; texts are always required.
                    if constexpr (std::is_arithmetic_v<T>) slot = static_cast<T>(key.fallback);
                    r.optional_field(key.name, slot);
                }
            },
            key.field);
    }
    if (v.is(data::ValueKind::Table)) {
        if (auto ok = r.read(v); !ok) return std::unexpected(std::move(ok.error()));
        return MoveDef(std::in_place_type<K>, std::move(out));
    }
    if (auto ok = r.read_elements(v, 1); !ok) return std::unexpected(std::move(ok.error()));
    const size_t given = v.size() - 1;
    if (given > spec.keys.size()) {
        const std::string count = std::to_string(spec.keys.size());
        return std::unexpected(v.error(data::invalid_length(
            given, count + (spec.keys.size() == 1 ? " element" : " elements") + " in sequence")));
    }
    return MoveDef(std::in_place_type<K>, std::move(out));
}

using KindReader = ReadResult<MoveDef> (*)(const Value&);

template <size_t... I>
constexpr std::array<KindReader, sizeof...(I)> kind_readers(std::index_sequence<I...>) {
    return {&read_kind<KindAt<I>>...};
}
constexpr auto KIND_READERS =
    kind_readers(std::make_index_sequence<std::variant_size_v<MoveDef>>{});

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
    return KIND_READERS[*kind](v);
}

}  // namespace dunavrel_core::file
