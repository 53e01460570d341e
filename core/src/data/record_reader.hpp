// The record reader every data file is read with: value shapes, records, unit enumerations, tags.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/src/data/read_error.hpp"
#include "core/src/data/toml_value.hpp"
#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core::data {

// The index of `key` among a record's keys, or the unknown-field message.
[[nodiscard]] std::expected<size_t, std::string> identify_field(
    std::span<const std::string_view> keys, std::string_view key);
// The index of `id` among an enumeration's ids, or the unknown-variant message.
[[nodiscard]] std::expected<size_t, std::string> identify_variant(
    std::span<const std::string_view> ids, std::string_view id);

// Readers of the shared value shapes. Integers are held to their field's width ("u8", "u16",
// "u32", "u64", "i32") and floats never taken for them; a cell is [x, y] ("an array of length
// 2"), values past the second not read.
[[nodiscard]] ReadStatus read_value(const Value& v, bool& out);
[[nodiscard]] ReadStatus read_value(const Value& v, std::string& out);
[[nodiscard]] ReadStatus read_value(const Value& v, uint8_t& out);
[[nodiscard]] ReadStatus read_value(const Value& v, uint16_t& out);
[[nodiscard]] ReadStatus read_value(const Value& v, uint32_t& out);
[[nodiscard]] ReadStatus read_value(const Value& v, uint64_t& out);
[[nodiscard]] ReadStatus read_value(const Value& v, int32_t& out);
[[nodiscard]] ReadStatus read_value(const Value& v, CellXY& out);
// An optional value that is present reads as its inner type.
template <class T>
[[nodiscard]] ReadStatus read_value(const Value& v, std::optional<T>& out);
// A list ("a sequence").
template <class T>
[[nodiscard]] ReadStatus read_value(const Value& v, std::vector<T>& out);
// A pair of like values ("an array of length 2").
template <class T>
[[nodiscard]] ReadStatus read_value(const Value& v, std::array<T, 2>& out);
// A pair of mixed values such as [enemy id, count] ("a tuple of size 2").
template <class A, class B>
[[nodiscard]] ReadStatus read_value(const Value& v, std::pair<A, B>& out);

// The two halves of a pair: an array of at least two values, else the fault under `expected`.
[[nodiscard]] ReadStatus check_pair(const Value& v, std::string_view expected);

template <class T>
ReadStatus read_value(const Value& v, std::optional<T>& out) {
    T inner{};
    if (auto ok = read_value(v, inner); !ok) return ok;
    out = std::move(inner);
    return {};
}

template <class T>
ReadStatus read_value(const Value& v, std::vector<T>& out) {
    if (!v.is(ValueKind::Array))
        return std::unexpected(v.error(invalid_type(v.found(), "a sequence")));
    std::vector<T> items(v.size());
    for (size_t i = 0; i < items.size(); ++i) {
        if (auto ok = read_value(v.element(i), items[i]); !ok) return ok;
    }
    out = std::move(items);
    return {};
}

template <class T>
ReadStatus read_value(const Value& v, std::array<T, 2>& out) {
    if (auto ok = check_pair(v, "an array of length 2"); !ok) return ok;
    std::array<T, 2> pair{};
    for (size_t i = 0; i < 2; ++i) {
        if (auto ok = read_value(v.element(i), pair[i]); !ok) return ok;
    }
    out = std::move(pair);
    return {};
}

template <class A, class B>
ReadStatus read_value(const Value& v, std::pair<A, B>& out) {
    if (auto ok = check_pair(v, "a tuple of size 2"); !ok) return ok;
    std::pair<A, B> pair{};
    if (auto ok = read_value(v.element(0), pair.first); !ok) return ok;
    if (auto ok = read_value(v.element(1), pair.second); !ok) return ok;
    out = std::move(pair);
    return {};
}

// Turns a reader of one value (Value -> ReadResult<T>) into a reader of a list of them.
template <class F>
[[nodiscard]] auto list_of(F reader) {
    using T = typename std::invoke_result_t<F, const Value&>::value_type;
    return [reader](const Value& v) -> ReadResult<std::vector<T>> {
        if (!v.is(ValueKind::Array)) {
            return std::unexpected(v.error(invalid_type(v.found(), "a sequence")));
        }
        std::vector<T> items;
        items.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            ReadResult<T> item = reader(v.element(i));
            if (!item) return std::unexpected(std::move(item.error()));
            items.push_back(std::move(*item));
        }
        return items;
    };
}

// A unit enumeration value: its id as a string, or a table of one entry whose key is the id and
// whose value is an empty array or table. Gives the id's index among `ids`.
[[nodiscard]] ReadResult<uint8_t> read_unit_variant(const Value& v,
                                                    std::span<const std::string_view> ids);

// The variant of an internally tagged table: the string under `tag`, one of `ids`, wherever the
// key stands. The rest of the table is then read as that variant's record with `tag` skipped.
[[nodiscard]] ReadResult<size_t> read_tag(const Value& table, std::string_view tag,
                                          std::span<const std::string_view> ids);

// One record being read: the binding of its keys to the fields they fill.
//
//     ObjectiveFile f;
//     Record r("ObjectiveFile", OBJECTIVE_FILE_KEYS);
//     r.field("tipo", f.tipo).optional_field("voltam", f.voltam)...;
//     if (auto ok = r.read(value); !ok) return std::unexpected(ok.error());
//
// A table's keys are taken in ascending byte order and the first fault ends the read, so of
// several faults the one under the key that sorts first is reported; required keys are checked
// after the last key. A record may also be an array of its values in declared order.
class Record {
  public:
    // `name` is the record's name in messages ("Node" is expected as "struct Node"); `keys` are
    // its keys in declared order, each then bound once, in that order. Both must outlive it.
    Record(std::string_view name, std::span<const std::string_view> keys);

    // A required key, read into `out` by the shared shapes or by `reader` (Value -> ReadResult).
    template <class T>
    Record& field(std::string_view key, T& out) {
        return bind(key, true, [&out](const Value& v) { return read_value(v, out); });
    }
    template <class T, class F>
    Record& field(std::string_view key, T& out, F reader) {
        return bind(key, true, assign(out, std::move(reader)));
    }
    // A key that may be left out; `out` then keeps the default it holds.
    template <class T>
    Record& optional_field(std::string_view key, T& out) {
        return bind(key, false, [&out](const Value& v) { return read_value(v, out); });
    }
    template <class T, class F>
    Record& optional_field(std::string_view key, T& out, F reader) {
        return bind(key, false, assign(out, std::move(reader)));
    }

    // A key that stands in the table but is read elsewhere (the tag of a tagged table).
    Record& skip(std::string_view key);
    // Keys outside the list are passed over with their values instead of failing.
    Record& ignore_unknown_keys();
    // Replaces the "struct {name}" expectation, as for "struct variant MoveDef::Pausa".
    Record& expecting(std::string expectation);

    // Reads a table, or an array holding the values in declared order.
    [[nodiscard]] ReadStatus read(const Value& value);
    // Reads the values of an array from element `first` on, in declared order.
    [[nodiscard]] ReadStatus read_elements(const Value& array, size_t first);

  private:
    using FieldRead = std::function<ReadStatus(const Value&)>;
    struct Slot {
        std::string_view key;
        bool required = false;
        bool seen = false;
        FieldRead read;
    };

    template <class T, class F>
    static FieldRead assign(T& out, F reader) {
        return [&out, reader = std::move(reader)](const Value& v) -> ReadStatus {
            auto r = reader(v);
            if (!r) return std::unexpected(std::move(r.error()));
            out = std::move(*r);
            return {};
        };
    }

    Record& bind(std::string_view key, bool required, FieldRead read);
    [[nodiscard]] ReadStatus read_table(const Value& table);

    std::string expectation_;
    std::span<const std::string_view> keys_;
    std::vector<Slot> slots_;
    std::vector<std::string_view> skipped_;
    bool ignore_unknown_ = false;
};

}  // namespace dunavrel_core::data
