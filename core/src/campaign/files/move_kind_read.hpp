// The reader of one boss move kind, shared by the files that instantiate it: the 42 kinds'
// readers are compiled in three files (move_kinds_*.cpp) that the build runs side by side.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

#include "core/src/campaign/files/move_def.hpp"
#include "core/src/campaign/files/move_table.hpp"
#include "core/src/data/record_reader.hpp"

namespace dunavrel_core::file::move_read {

template <size_t I>
using KindAt = std::variant_alternative_t<I, MoveDef>;

inline constexpr size_t KIND_COUNT = std::variant_size_v<MoveDef>;

using KindReader = data::ReadResult<MoveDef> (*)(const data::Value&);

template <class K>
inline constexpr auto KEY_NAMES = [] {
    constexpr auto& keys = MOVE_KIND<K>.keys;
    std::array<std::string_view, keys.size()> names{};
    for (size_t i = 0; i < keys.size(); ++i) names[i] = keys[i].name;
    return names;
}();

// The result is built in place, its move or its error: built from a value, it would weigh the
// variant's converting constructor over all the kinds for each return.
using MoveRead = data::ReadResult<MoveDef>;

// Reads the kind from a table (its `tipo` passed over) or from an array after the tag.
template <class K>
MoveRead read_kind(const data::Value& v) {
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
        if (auto ok = r.read(v); !ok) return MoveRead(std::unexpect, std::move(ok.error()));
        return MoveRead(std::in_place, std::in_place_type<K>, std::move(out));
    }
    if (auto ok = r.read_elements(v, 1); !ok) return MoveRead(std::unexpect, std::move(ok.error()));
    const size_t given = v.size() - 1;
    if (given > spec.keys.size()) {
        const std::string count = std::to_string(spec.keys.size());
        return MoveRead(std::unexpect,
                        v.error(data::invalid_length(
                            given, count + (spec.keys.size() == 1 ? " element" : " elements") +
                                       " in sequence")));
    }
    return MoveRead(std::in_place, std::in_place_type<K>, std::move(out));
}

// The readers of the kinds [BEGIN, END), in kind order.
template <size_t BEGIN, size_t... I>
constexpr std::array<KindReader, sizeof...(I)> readers_from(std::index_sequence<I...>) {
    return {&read_kind<KindAt<BEGIN + I>>...};
}

// The three files' shares of the kinds: [0, 14), [14, 28) and [28, 42).
inline constexpr size_t SHARE = (KIND_COUNT + 2) / 3;

// Reads `v` as the kind BEGIN + `index` of the share the function is named after.
data::ReadResult<MoveDef> read_kind_in_part0(size_t index, const data::Value& v);
data::ReadResult<MoveDef> read_kind_in_part1(size_t index, const data::Value& v);
data::ReadResult<MoveDef> read_kind_in_part2(size_t index, const data::Value& v);

}  // namespace dunavrel_core::file::move_read
