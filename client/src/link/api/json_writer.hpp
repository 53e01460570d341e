// The client's own writer of request bodies: compact JSON, keys in declaration order, `null`
// for none, and a fixed escaping of texts, so the bytes never depend on a library.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/link/api/value_io.hpp"

namespace dunavrel_client::api {

// A JSON string: `"` and `\` after a backslash; \b \t \n \f \r; other controls as \u00xx in lower
// case; every other byte, the non-ASCII ones included, as it is.
void write_json_string(std::string& out, std::string_view text);

// `ValueOut<T>::write(out, value)` appends one value of T.
template <class T>
struct ValueOut;

template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct ValueOut<T> {
    static void write(std::string& out, T value) { out += std::to_string(value); }
};

template <>
struct ValueOut<bool> {
    static void write(std::string& out, bool value) { out += value ? "true" : "false"; }
};

template <>
struct ValueOut<std::string> {
    static void write(std::string& out, const std::string& value) { write_json_string(out, value); }
};

template <class T>
struct ValueOut<std::optional<T>> {
    static void write(std::string& out, const std::optional<T>& value) {
        if (value) {
            ValueOut<T>::write(out, *value);
        } else {
            out += "null";
        }
    }
};

template <class T>
struct ValueOut<std::vector<T>> {
    static void write(std::string& out, const std::vector<T>& values) {
        out += '[';
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) out += ',';
            ValueOut<T>::write(out, values[i]);
        }
        out += ']';
    }
};

template <NamedEnum E>
struct ValueOut<E> {
    static void write(std::string& out, E value) { write_json_string(out, enum_name(value)); }
};

// A record's members in declaration order, each as its field's writer gives it.
void write_record(std::string& out, const void* record, const RecordSpec& spec);

template <auto Member, bool OmitNone>
bool write_member(std::string& out, const void* record) {
    using M = MemberOf<Member>;
    const auto& value = static_cast<const typename M::Record*>(record)->*Member;
    if constexpr (OmitNone) {
        if (!value) return false;
    }
    ValueOut<typename M::Value>::write(out, value);
    return true;
}

// A field of a request body: read back like any record's, written in its place. `OmitNone`
// leaves the member out, comma included, when it holds none.
template <auto Member, bool OmitNone = false>
constexpr FieldSpec body_field(std::string_view key, Need need = Need::Required) {
    return {key, need, &read_member<Member>, &write_member<Member, OmitNone>};
}

// Defines a body record's reader, its value writer and its `write_body` by its fields.
#define DUNAVREL_API_BODY_RECORD(T, FIELDS)                     \
    static constexpr RecordSpec T##_SPEC{"struct " #T, FIELDS}; \
    bool ValueIo<T>::read(JsonReader& r, T& out) {              \
        return read_record(r, &out, T##_SPEC);                  \
    }                                                           \
    void ValueOut<T>::write(std::string& out, const T& value) { \
        write_record(out, &value, T##_SPEC);                    \
    }                                                           \
    std::string write_body(const T& body) {                     \
        std::string out;                                        \
        ValueOut<T>::write(out, body);                          \
        return out;                                             \
    }

// "[" then the strings separated by "," then "]".
void write_text_list(std::string& out, const std::vector<std::string>& texts);

}  // namespace dunavrel_client::api
