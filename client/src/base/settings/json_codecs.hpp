// How each kind of value of settings.json is written and read back, and the walkers of a field
// table: a record written key by key, a record read by key or by position.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/names.hpp"
#include "client/src/base/settings/record.hpp"

namespace dunavrel_client::settings::json_codecs {

using Json = nlohmann::ordered_json;
using common::json::FieldReader;
using common::json::Kind;
using common::json::Member;
using common::json::Value;

// One field of a record: its key, how its value is written, and how it is read into the
// record. A read that fails has recorded its error in the reader and leaves the field alone.
template <class R>
struct Field {
    std::string_view key;
    Json (*write)(const R&);
    bool (*read)(FieldReader&, const Value&, R&);
    // A record whose required fields are missing is refused, and so is its array form when
    // shorter than the table.
    bool required = false;
    // Settings only: a field of the worn looks, standing at the top level beside the record's
    // own fields and read from what they leave over.
    bool in_looks = false;
};

template <class T>
bool take(std::optional<T> value, T& out) {
    if (!value) return false;
    out = std::move(*value);
    return true;
}

// The value kinds: `write` gives the JSON of a value, `read` fills `out` and says whether it
// could. A scalar is written as it is and read by its reader function.
template <class T, std::optional<T> (FieldReader::*Read)(const Value&)>
struct Scalar {
    using Type = T;
    static Json write(const T& v) { return v; }
    static bool read(FieldReader& r, const Value& v, T& out) { return take((r.*Read)(v), out); }
};
using U8 = Scalar<uint8_t, &FieldReader::u8>;
using U16 = Scalar<uint16_t, &FieldReader::u16>;
using U32 = Scalar<uint32_t, &FieldReader::u32>;
using I32 = Scalar<int32_t, &FieldReader::i32>;
using Bool = Scalar<bool, &FieldReader::boolean>;
using Text = Scalar<std::string, &FieldReader::string>;

// An enumeration by its name (`names_of`).
template <class E>
struct Enum {
    using Type = E;
    static Json write(E v) { return std::string(names_of(v).names[static_cast<std::size_t>(v)]); }
    static bool read(FieldReader& r, const Value& v, E& out) {
        constexpr NamedEnum named = names_of(E{});
        const auto i = r.variant(v, named.names, named.type);
        if (!i) return false;
        out = static_cast<E>(*i);
        return true;
    }
};

// Null for none; anything else is read as the inner kind.
template <class C>
struct Optional {
    using Type = std::optional<typename C::Type>;
    static Json write(const Type& v) { return v ? C::write(*v) : Json(nullptr); }
    static bool read(FieldReader& r, const Value& v, Type& out) {
        if (r.failed()) return false;
        if (v.kind == Kind::Null) {
            out.reset();
            return true;
        }
        typename C::Type inner{};
        if (!C::read(r, v, inner)) return false;
        out = std::move(inner);
        return true;
    }
};

template <class C>
struct List {
    using Type = std::vector<typename C::Type>;
    static Json write(const Type& v) {
        Json out = Json::array();
        for (const auto& item : v) out.push_back(C::write(item));
        return out;
    }
    static bool read(FieldReader& r, const Value& v, Type& out) {
        if (!r.expect(v, Kind::Array, "a sequence")) return false;
        Type items;
        for (const Value& item : v.items) {
            typename C::Type one{};
            if (!C::read(r, item, one)) return false;
            items.push_back(std::move(one));
        }
        out = std::move(items);
        return true;
    }
};

// The object of a record: every field of its table, in table order.
template <class R>
Json write_record(const R& record, std::span<const Field<R>> fields) {
    Json out = Json::object();
    for (const Field<R>& f : fields) out[std::string(f.key)] = f.write(record);
    return out;
}

// Fills the fields of a record given as an object (by key, each at most once, others ignored)
// or as an array (fields in table order, missing trailing ones left out).
template <class R>
void read_record(FieldReader& r, const Value& v, std::span<const Field<R>> fields,
                 std::string_view type, R& out) {
    const std::string expected = fmt::format("struct {}", type);
    const std::size_t n = fields.size();
    const bool has_required =
        std::any_of(fields.begin(), fields.end(), [](const Field<R>& f) { return f.required; });
    std::vector<bool> seen(n, false);
    if (v.kind == Kind::Array) {
        if (v.items.size() > n || (has_required && v.items.size() < n)) {
            r.invalid_length(v.items.size(), fmt::format("{} with {} elements", expected, n), v);
            return;
        }
        for (std::size_t i = 0; i < v.items.size() && !r.failed(); ++i) {
            seen[i] = true;
            fields[i].read(r, v.items[i], out);
        }
    } else {
        if (!r.expect(v, Kind::Object, expected)) return;
        for (const Member& m : v.members) {
            const auto i = std::find_if(fields.begin(), fields.end(),
                                        [&](const Field<R>& f) { return f.key == m.key; });
            if (i == fields.end()) continue;
            const auto index = static_cast<std::size_t>(i - fields.begin());
            if (seen[index]) {
                r.duplicate_field(m);
                return;
            }
            seen[index] = true;
            i->read(r, m.value, out);
            if (r.failed()) return;
        }
    }
    if (r.failed()) return;
    for (std::size_t i = 0; i < n; ++i)
        if (fields[i].required && !seen[i]) r.missing_field(fields[i].key, v);
}

// The field table and error name of a nested record, and the record its reading starts from.
template <class R>
struct RecordOf;

// A nested record through its table: read whole or not at all.
template <class R>
struct Record {
    using Type = R;
    static Json write(const R& v) { return write_record<R>(v, RecordOf<R>::fields()); }
    static bool read(FieldReader& r, const Value& v, R& out) {
        R fresh = RecordOf<R>::fresh();
        read_record<R>(r, v, RecordOf<R>::fields(), RecordOf<R>::type, fresh);
        if (r.failed()) return false;
        out = std::move(fresh);
        return true;
    }
};

// A map keyed by mode name, written in mode order. A value that does not read drops its entry
// when it recorded no error (map choices), and the whole map otherwise.
template <class C>
struct ByMode {
    using Type = std::map<Mode, typename C::Type>;
    static Json write(const Type& v) {
        Json out = Json::object();
        for (const auto& [mode, value] : v)
            out[std::string(MODE_NAMES[static_cast<std::size_t>(mode)])] = C::write(value);
        return out;
    }
    static bool read(FieldReader& r, const Value& v, Type& out) {
        if (!r.expect(v, Kind::Object, "a map")) return false;
        Type entries;
        for (const Member& m : v.members) {
            const auto mode = r.variant_key(m, MODE_NAMES);
            if (!mode) return false;
            typename C::Type one{};
            // A mode named twice keeps its later entry.
            if (C::read(r, m.value, one))
                entries[static_cast<Mode>(*mode)] = std::move(one);
            else if (r.failed())
                return false;
        }
        out = std::move(entries);
        return true;
    }
};

// A map choice: "Random", {"Fixed": arena name} or {"Custom": 16 key bytes}. Never records an
// error: a value that is no map choice does not read.
struct Choice {
    using Type = MapChoice;
    static Json write(const MapChoice& v);
    static bool read(FieldReader& r, const Value& v, MapChoice& out);
};

// The four players' controls, by their stored names; exactly four.
struct Players {
    using Type = std::array<PlayerControls, LOCAL_PLAYERS>;
    static Json write(const Type& v);
    static bool read(FieldReader& r, const Value& v, Type& out);
};

// A field of `R` held by member `M` and read and written as kind `C`.
template <class C, auto M, class R>
constexpr Field<R> field_of(std::string_view key, bool required) {
    return {key, [](const R& r) { return C::write(r.*M); },
            [](FieldReader& fr, const Value& v, R& r) { return C::read(fr, v, r.*M); }, required,
            false};
}

template <class M>
struct MemberOf;
template <class R, class T>
struct MemberOf<T R::*> {
    using Record = R;
};

template <class C, auto M>
constexpr Field<typename MemberOf<decltype(M)>::Record> field(std::string_view key) {
    return field_of<C, M, typename MemberOf<decltype(M)>::Record>(key, false);
}
template <class C, auto M>
constexpr Field<typename MemberOf<decltype(M)>::Record> required_field(std::string_view key) {
    return field_of<C, M, typename MemberOf<decltype(M)>::Record>(key, true);
}

// A field of the worn looks (member `M` of `Looks`) standing in the settings object.
template <class C, auto M>
constexpr Field<Settings> looks_field(std::string_view key) {
    return {key, [](const Settings& s) { return C::write(s.looks.*M); },
            [](FieldReader& fr, const Value& v, Settings& s) { return C::read(fr, v, s.looks.*M); },
            false, true};
}

}  // namespace dunavrel_client::settings::json_codecs
