// Parsed TOML documents and read-only views of their values; toml++ stays behind this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/data/read_error.hpp"

namespace dunavrel_core::data {

enum class ValueKind : uint8_t { String, Integer, Float, Boolean, Array, Table, DateTime };

struct Entry;

// A view of one value of a parsed document; valid while its Document lives.
class Value {
  public:
    [[nodiscard]] ValueKind kind() const;
    [[nodiscard]] bool is(ValueKind k) const { return kind() == k; }

    // The payload; each is only meaningful for its own kind.
    [[nodiscard]] std::string_view string() const;
    [[nodiscard]] int64_t integer() const;
    [[nodiscard]] double floating() const;
    [[nodiscard]] bool boolean() const;

    // Elements of an array, entries of a table.
    [[nodiscard]] size_t size() const;
    [[nodiscard]] Value element(size_t index) const;
    // A table's entries in ascending byte order of their keys, whatever their order in the text.
    [[nodiscard]] std::vector<Entry> entries() const;
    [[nodiscard]] std::optional<Value> find(std::string_view key) const;

    // The value as the messages describe what they found: `string "x"`, "integer `5`",
    // "floating point `1.5`", "boolean `true`", "sequence", "map" (tables and date-times).
    [[nodiscard]] std::string found() const;
    // The bare kind word used by the unit-enumeration messages ("integer", "table", ...).
    [[nodiscard]] std::string_view kind_name() const;

    // Where the value stands; none for a document's root table.
    [[nodiscard]] std::optional<SourcePlace> place() const;
    // An error placed at this value.
    [[nodiscard]] ReadError error(std::string message) const;

  private:
    friend class Document;
    Value(const void* node, bool placed) : node_(node), placed_(placed) {}
    const void* node_;  // a toml++ node owned by the Document
    bool placed_;
};

struct Entry {
    std::string_view key;
    std::optional<SourcePlace> key_place;
    Value value;
};

// A parsed TOML text. It refers to the text it was parsed from, which must outlive it.
class Document {
  public:
    // The document, or the syntax fault placed where the parser met it.
    [[nodiscard]] static std::expected<Document, ReadError> parse(std::string_view text);

    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;
    ~Document();

    [[nodiscard]] Value root() const;
    [[nodiscard]] std::string_view text() const { return text_; }
    // `error`, raised while reading this document, as shown to a reader.
    [[nodiscard]] std::string describe(const ReadError& error) const {
        return error_text(error, text_);
    }

  private:
    struct Impl;
    Document(std::unique_ptr<Impl> impl, std::string_view text);
    std::unique_ptr<Impl> impl_;
    std::string_view text_;
};

// Parses `text` and reads its root with `reader`; a syntax or reading fault comes back as the
// text a reader is shown.
template <class T, class F>
[[nodiscard]] std::expected<T, std::string> read_document(std::string_view text, F&& reader) {
    auto doc = Document::parse(text);
    if (!doc) return std::unexpected(error_text(doc.error(), text));
    ReadResult<T> out = reader(doc->root());
    if (!out) return std::unexpected(doc->describe(out.error()));
    return std::move(*out);
}

}  // namespace dunavrel_core::data
