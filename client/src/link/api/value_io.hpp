// The value readers of the API records: integers of each width, bools, texts, options, lists,
// name-only enumerations, and records described by their fields (object and array forms).
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/src/link/api/json_reader.hpp"

namespace dunavrel_client::api {

// `ValueIo<T>::read(reader, out)` reads one value of T at the reader's position; false once the
// reader has failed. Records and enumerations specialise it.
template <class T>
struct ValueIo;

// The name of an integer type in failure texts.
template <class T>
constexpr std::string_view integer_name() {
    if constexpr (std::is_signed_v<T>) {
        switch (sizeof(T)) {
            case 1:
                return "i8";
            case 2:
                return "i16";
            case 4:
                return "i32";
            default:
                return "i64";
        }
    } else {
        switch (sizeof(T)) {
            case 1:
                return "u8";
            case 2:
                return "u16";
            case 4:
                return "u32";
            default:
                return "u64";
        }
    }
}

// An integer literal within T's range: a fraction or an exponent is the wrong type, a number
// outside the range the wrong value.
template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct ValueIo<T> {
    static bool read(JsonReader& r, T& out) {
        const int c = r.peek_value();
        if (c != '-' && (c < '0' || c > '9')) return r.invalid_type(integer_name<T>());
        Number n;
        if (!r.read_number(n)) return false;
        switch (n.kind) {
            case Number::Kind::Float:
                return r.invalid_type(n, integer_name<T>());
            case Number::Kind::Unsigned:
                if (n.unsigned_value > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                    return r.invalid_value(n, integer_name<T>());
                }
                out = static_cast<T>(n.unsigned_value);
                return true;
            case Number::Kind::Negative:
                if constexpr (std::is_signed_v<T>) {
                    if (n.negative_value >= static_cast<int64_t>(std::numeric_limits<T>::min())) {
                        out = static_cast<T>(n.negative_value);
                        return true;
                    }
                }
                return r.invalid_value(n, integer_name<T>());
        }
        return false;
    }
};

template <>
struct ValueIo<bool> {
    static bool read(JsonReader& r, bool& out);
};

template <>
struct ValueIo<std::string> {
    static bool read(JsonReader& r, std::string& out);
};

// `null` is none; anything else reads as T.
template <class T>
struct ValueIo<std::optional<T>> {
    static bool read(JsonReader& r, std::optional<T>& out) {
        if (r.peek_value() == 'n') {
            out.reset();
            return r.literal("null");
        }
        T value{};
        if (!ValueIo<T>::read(r, value)) return false;
        out = std::move(value);
        return true;
    }
};

// A JSON array whose elements each read as T; one bad element fails the list.
template <class T>
struct ValueIo<std::vector<T>> {
    static bool read(JsonReader& r, std::vector<T>& out) {
        out.clear();
        if (r.peek_value() != '[') return r.invalid_type("a sequence");
        std::size_t count = 0;
        return r.read_seq(std::numeric_limits<std::size_t>::max(), count, [&](std::size_t) {
            out.emplace_back();
            return ValueIo<T>::read(r, out.back());
        });
    }
};

// "a tuple of size {n}", and the failure of an array holding `count` of them.
std::string tuple_text(std::size_t n);
bool invalid_tuple_length(JsonReader& r, std::size_t count, std::size_t n);

// A fixed number of values as an array of exactly that many.
template <class T, std::size_t N>
struct ValueIo<std::array<T, N>> {
    static bool read(JsonReader& r, std::array<T, N>& out) {
        if (r.peek_value() != '[') return r.invalid_type(tuple_text(N));
        std::size_t count = 0;
        if (!r.read_seq(N, count, [&](std::size_t i) { return ValueIo<T>::read(r, out[i]); })) {
            return false;
        }
        return count == N || invalid_tuple_length(r, count, N);
    }
};

// Name-only enumerations: `EnumNames<E>::names` lists the JSON names in value order.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::names; };

// An externally tagged value: a name as a string, or an object whose only key is the name.
// `bare(index)` judges the string form, `payload(index)` reads the key's value.
bool read_external_tag(JsonReader& r, std::span<const std::string_view> names, std::size_t& index,
                       bool (*bare)(JsonReader&, std::size_t),
                       bool (*payload)(JsonReader&, std::size_t, void*), void* out);
// A name as a string or as an object's only key holding null; gives the name's index.
bool read_enum_name(JsonReader& r, std::span<const std::string_view> names, std::size_t& index);
// The value of a name without payload in the object form: null.
bool read_unit_payload(JsonReader& r);
// "unknown variant `{name}`, expected {…}" with the names as the reply reader lists them.
bool unknown_variant(JsonReader& r, std::string_view name, std::span<const std::string_view> names,
                     std::size_t offset);

template <NamedEnum E>
struct ValueIo<E> {
    static bool read(JsonReader& r, E& out) {
        std::size_t index = 0;
        if (!read_enum_name(r, EnumNames<E>::names, index)) return false;
        out = static_cast<E>(index);
        return true;
    }
};

template <NamedEnum E>
constexpr std::string_view enum_name(E value) {
    return EnumNames<E>::names[static_cast<std::size_t>(value)];
}

// Records. A field is required, has a default (its member's initial value, taken when the key
// is missing or the array ends before it), or is optional in the object form only (a missing
// key is none there, while the array form must hold it).
enum class Need : uint8_t { Required, Defaulted, ObjectOnly };

struct FieldSpec {
    std::string_view key;
    Need need = Need::Required;
    bool (*read)(JsonReader&, void*) = nullptr;
    // Request bodies only: writes the member's value, or gives false for a member left out.
    bool (*write)(std::string&, const void*) = nullptr;
};

struct RecordSpec {
    std::string_view expecting;  // "struct Account"
    std::span<const FieldSpec> fields;
};

template <auto Member>
struct MemberOf;
template <class C, class V, V C::* Member>
struct MemberOf<Member> {
    using Record = C;
    using Value = V;
};

template <auto Member>
bool read_member(JsonReader& r, void* record) {
    using M = MemberOf<Member>;
    return ValueIo<typename M::Value>::read(r, static_cast<typename M::Record*>(record)->*Member);
}

// A field read by its member's value reader, or by a reader of its own.
template <auto Member>
constexpr FieldSpec field(std::string_view key, Need need = Need::Required) {
    return {key, need, &read_member<Member>};
}

template <auto Member, auto Read>
bool read_member_by(JsonReader& r, void* record) {
    using M = MemberOf<Member>;
    return Read(r, static_cast<typename M::Record*>(record)->*Member);
}

template <auto Member, auto Read>
constexpr FieldSpec field_by(std::string_view key, Need need = Need::Required) {
    return {key, need, &read_member_by<Member, Read>};
}

// One record in either form, into `record` (a value of the type the fields were made for).
bool read_record(JsonReader& r, void* record, const RecordSpec& spec);

// "struct Account with 22 elements"; one field gives "1 element".
std::string record_length_text(const RecordSpec& spec);

// The object form's bookkeeping: which fields were seen, duplicates and missing fields.
class ObjectFill {
  public:
    ObjectFill(void* record, const RecordSpec& spec) : record_(record), spec_(spec) {}
    // Reads a member's value when the key names a field (`known`); a field met twice fails.
    bool member(JsonReader& r, std::string_view key, std::size_t key_end, bool& known);
    // The first required field not seen, in declaration order, fails at `offset`.
    bool finish(JsonReader& r, std::size_t offset) const;

  private:
    void* record_;
    const RecordSpec& spec_;
    uint64_t seen_ = 0;     // one bit a field: a record has at most 64
    std::size_t next_ = 0;  // keys mostly come in declaration order: this one is tried first
};

// A member set aside while an object is read, to be read once the object has been gone
// through: its key and where its value stands.
struct Buffered {
    std::string key;
    std::size_t key_end = 0;
    JsonReader::Mark value;
};

// Passes over a member's value, keeping where it stands.
bool buffer_member(JsonReader& r, std::string_view key, std::size_t key_end,
                   std::vector<Buffered>& out);

// Reads a record from members set aside, by the object form's rules (members whose key names no
// field are dropped); missing fields fail at `end`. The reader is left where it was.
bool read_buffered_object(JsonReader& r, void* record, const RecordSpec& spec,
                          std::span<const Buffered> members, std::size_t end);
// Reads a record from array elements set aside: every field must be there, and no more.
bool read_buffered_seq(JsonReader& r, void* record, const RecordSpec& spec,
                       std::span<const JsonReader::Mark> elements, std::size_t end);

// Defines the reader of a record type by its fields, named "struct T" in failure texts.
#define DUNAVREL_API_RECORD(T, FIELDS)                          \
    bool ValueIo<T>::read(JsonReader& r, T& out) {              \
        static constexpr RecordSpec SPEC{"struct " #T, FIELDS}; \
        return read_record(r, &out, SPEC);                      \
    }

// Declares the reader of a record type; it is defined beside the record's fields.
#define DUNAVREL_API_READER(T)                   \
    template <>                                  \
    struct ValueIo<T> {                          \
        static bool read(JsonReader& r, T& out); \
    }

// A record that the value of one key tells apart ("status", "state"), where that key may stand
// anywhere: the other members (or, in the array form, the elements after the tag) are set aside
// and read once the variant is known.
struct Tagged {
    std::size_t tag = 0;
    bool object_form = true;
    std::vector<Buffered> members;
    std::vector<JsonReader::Mark> elements;
    std::size_t end = 0;  // just past the object or array
};

bool read_tagged(JsonReader& r, std::string_view tag_key, std::string_view expecting,
                 std::span<const std::string_view> tags, Tagged& out);
// The chosen variant's fields from what was set aside; a variant without fields takes any
// members of the object form and no further element of the array form.
bool read_variant(JsonReader& r, const Tagged& tagged, void* record, const RecordSpec& spec);

}  // namespace dunavrel_client::api
