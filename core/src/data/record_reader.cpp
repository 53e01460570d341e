// The record reader every data file is read with: value shapes, records, unit enumerations, tags.
#include "core/src/data/record_reader.hpp"

#include <algorithm>
#include <limits>

#include "core/src/state/check.hpp"

namespace dunavrel_core::data {
namespace {

// Reads one integer into a narrower type, with `width` as the type name for messages. A value of
// another kind is an invalid type, while an integer out of range, such as 300 for "u8", is an
// invalid value. `out` is written only on success.
template <class I>
ReadStatus read_integer(const Value& v, I& out, std::string_view width) {
    if (!v.is(ValueKind::Integer)) return std::unexpected(v.error(invalid_type(v.found(), width)));
    const int64_t x = v.integer();
    // For unsigned targets the sign is tested before the cast: -1 as uint64_t is the largest value
    // there is and would pass as a u64.
    const bool fits = std::is_signed_v<I>
                          ? x >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
                                x <= static_cast<int64_t>(std::numeric_limits<I>::max())
                          : x >= 0 && static_cast<uint64_t>(x) <= std::numeric_limits<I>::max();
    if (!fits) return std::unexpected(v.error(invalid_value(v.found(), width)));
    out = static_cast<I>(x);
    return {};
}

}  // namespace

// Gives the position of the first exact match. A miss gives only a message listing the accepted
// keys; the caller adds the place, because this function sees no Value.
std::expected<size_t, std::string> identify_field(std::span<const std::string_view> keys,
                                                  std::string_view key) {
    const auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return std::unexpected(unknown_field(key, keys));
    return static_cast<size_t>(it - keys.begin());
}

std::expected<size_t, std::string> identify_variant(std::span<const std::string_view> ids,
                                                    std::string_view id) {
    const auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return std::unexpected(unknown_variant(id, ids));
    return static_cast<size_t>(it - ids.begin());
}

// Nothing is converted: the integer 1 is an invalid type here, not true.
ReadStatus read_value(const Value& v, bool& out) {
    if (!v.is(ValueKind::Boolean))
        return std::unexpected(v.error(invalid_type(v.found(), "a boolean")));
    out = v.boolean();
    return {};
}

ReadStatus read_value(const Value& v, std::string& out) {
    if (!v.is(ValueKind::String))
        return std::unexpected(v.error(invalid_type(v.found(), "a string")));
    out = std::string(v.string());
    return {};
}

ReadStatus read_value(const Value& v, uint8_t& out) {
    return read_integer(v, out, "u8");
}
ReadStatus read_value(const Value& v, uint16_t& out) {
    return read_integer(v, out, "u16");
}
ReadStatus read_value(const Value& v, uint32_t& out) {
    return read_integer(v, out, "u32");
}
ReadStatus read_value(const Value& v, uint64_t& out) {
    return read_integer(v, out, "u64");
}
ReadStatus read_value(const Value& v, int32_t& out) {
    return read_integer(v, out, "i32");
}

// Reads both numbers into a local pair first, so `out` keeps its old value when either one fails.
ReadStatus read_value(const Value& v, CellXY& out) {
    std::array<int32_t, 2> xy{};
    if (auto ok = read_value(v, xy); !ok) return ok;
    out = CellXY{xy[0], xy[1]};
    return {};
}

// Tests only for an array with at least two elements: [4] fails with length 1, while [4, 5, 6]
// passes. The elements themselves are not looked at.
ReadStatus check_pair(const Value& v, std::string_view expected) {
    if (!v.is(ValueKind::Array)) return std::unexpected(v.error(invalid_type(v.found(), expected)));
    if (v.size() < 2) return std::unexpected(v.error(invalid_length(v.size(), expected)));
    return {};
}

// Accepts an id in two shapes: the plain string, or a table whose single key is the id and whose
// value is an empty array or table. Both give the position in `ids`, which must fit uint8_t.
ReadResult<uint8_t> read_unit_variant(const Value& v, std::span<const std::string_view> ids) {
    const auto pick = [&](std::string_view id, const Value& at) -> ReadResult<uint8_t> {
        auto index = identify_variant(ids, id);
        if (!index) return std::unexpected(at.error(std::move(index.error())));
        return static_cast<uint8_t>(*index);
    };
    if (v.is(ValueKind::String)) return pick(v.string(), v);
    if (!v.is(ValueKind::Table)) return std::unexpected(v.error("wanted string or table"));
    if (v.size() == 0)
        return std::unexpected(v.error("wanted exactly 1 element, found 0 elements"));
    if (v.size() > 1)
        return std::unexpected(v.error("wanted exactly 1 element, more than 1 element"));
    // The size tests above leave exactly one entry, so front() is valid.
    const Entry entry = v.entries().front();
    // Built by hand so that an unknown id is reported at the key itself; body.error() would point
    // at the value beside it.
    ReadError key_error{{}, {}, entry.key_place};
    // The id is checked before the body, so when both are wrong the unknown id is the one
    // reported.
    auto index = identify_variant(ids, entry.key);
    if (!index) {
        key_error.message = std::move(index.error());
        return std::unexpected(std::move(key_error));
    }
    const Value& body = entry.value;
    if (body.is(ValueKind::Array)) {
        if (body.size() != 0) return std::unexpected(body.error("expected empty array"));
    } else if (body.is(ValueKind::Table)) {
        if (body.size() != 0) return std::unexpected(body.error("expected empty table"));
    } else {
        return std::unexpected(
            body.error("expected table, found " + std::string(body.kind_name())));
    }
    return static_cast<uint8_t>(*index);
}

// Finds which of `ids` the key `tag` of a table names. A missing tag is reported on the table,
// since there is no value to point at; a wrong kind or an unknown id is reported on the tag's
// value.
ReadResult<size_t> read_tag(const Value& table, std::string_view tag,
                            std::span<const std::string_view> ids) {
    const std::optional<Value> value = table.find(tag);
    if (!value) return std::unexpected(table.error(missing_field(tag)));
    if (!value->is(ValueKind::String)) {
        return std::unexpected(value->error(invalid_type(value->found(), "variant identifier")));
    }
    auto index = identify_variant(ids, value->string());
    if (!index) return std::unexpected(value->error(std::move(index.error())));
    return *index;
}

// `name` serves only messages, as "struct Name", until expecting() replaces it. Each key still has
// to be bound before the record can be read.
Record::Record(std::string_view name, std::span<const std::string_view> keys)
    : expectation_("struct " + std::string(name)), keys_(keys) {
    slots_.reserve(keys.size());
}

// Adds the slot for the next key in the list. The check makes slot i belong to key i, which lets
// read_table turn a key's index straight into its slot and read_elements go by position.
Record& Record::bind(std::string_view key, bool required, FieldRead read) {
    DUNAVREL_CHECK(slots_.size() < keys_.size() && keys_[slots_.size()] == key,
                   "record keys bound out of their declared order");
    slots_.push_back(Slot{key, required, false, std::move(read)});
    return *this;
}

// Entries under this key are passed over before the lookup, so their value is not read and the key
// need not be in the list.
Record& Record::skip(std::string_view key) {
    skipped_.push_back(key);
    return *this;
}

// Affects keys of a table that are not in the list. Known keys are still read, and missing
// required ones are still errors.
Record& Record::ignore_unknown_keys() {
    ignore_unknown_ = true;
    return *this;
}

// Replaces the whole "struct Name" text, so the caller supplies the full wording used after
// "expected".
Record& Record::expecting(std::string expectation) {
    expectation_ = std::move(expectation);
    return *this;
}

// A table is matched by key name, an array by the declared order of the keys.
ReadStatus Record::read(const Value& value) {
    if (value.is(ValueKind::Table)) return read_table(value);
    if (value.is(ValueKind::Array)) return read_elements(value, 0);
    return std::unexpected(value.error(invalid_type(value.found(), expectation_)));
}

// Reads entries in the order the table gives them and stops at the first fault. Neither read
// function clears the `seen` flags, so a Record that is read twice would count keys from the first
// value as present in the second.
ReadStatus Record::read_table(const Value& table) {
    DUNAVREL_CHECK(slots_.size() == keys_.size(), "record read before all its keys were bound");
    for (const Entry& entry : table.entries()) {
        if (std::find(skipped_.begin(), skipped_.end(), entry.key) != skipped_.end()) continue;
        auto index = identify_field(keys_, entry.key);
        if (!index) {
            if (ignore_unknown_) continue;
            return std::unexpected(ReadError{std::move(index.error()), {}, entry.key_place});
        }
        Slot& slot = slots_[*index];
        if (auto ok = slot.read(entry.value); !ok) {
            // Each level puts its own key in front while the error travels outwards: a fault in
            // `b` inside `a` is first {"b"}, then {"a", "b"}.
            ok.error().path.insert(ok.error().path.begin(), std::string(entry.key));
            return ok;
        }
        slot.seen = true;
    }
    // Runs after all entries, so a bad value or an unknown key is reported before a missing one.
    // Among missing keys the first declared one is named. The reader of an absent optional key is
    // not called, which leaves its target as it was.
    for (const Slot& slot : slots_) {
        if (slot.required && !slot.seen)
            return std::unexpected(table.error(missing_field(slot.key)));
    }
    return {};
}

// Reads the record from array elements starting at index `first`, so a caller can have used the
// leading ones itself. Elements beyond the last slot are not looked at.
ReadStatus Record::read_elements(const Value& array, size_t first) {
    DUNAVREL_CHECK(slots_.size() == keys_.size(), "record read before all its keys were bound");
    // Without the comparison, an array of 1 element with `first` 2 would wrap to a huge count.
    const size_t given = array.size() > first ? array.size() - first : 0;
    // With 2 elements given, slots 2 and 3 optional and slot 4 required, the loop passes over the
    // optional ones and reports "invalid length 4". That number counts from the record's start and
    // leaves `first` out.
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (i < given) {
            if (auto ok = slot.read(array.element(first + i)); !ok) return ok;
            slot.seen = true;
        } else if (slot.required) {
            // The declared position of the first required value the array lacks.
            return std::unexpected(
                array.error(invalid_length(i, with_elements(expectation_, slots_.size()))));
        }
    }
    return {};
}

}  // namespace dunavrel_core::data
