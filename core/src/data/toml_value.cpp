// Parsed TOML documents and read-only views of their values; toml++ stays behind this header.
#include "core/src/data/toml_value.hpp"

#include <toml++/toml.h>

#include <charconv>
#include <cmath>

#include "core/src/data/toml_guard.hpp"
#include "core/src/state/check.hpp"

namespace dunavrel_core::data {
namespace {

// Parses TOML text into a toml++ tree and hands out light views that point into it. Parsing runs
// the text through the guard first, then keeps the tree on the heap under the Document. The root
// view is the way in, and each step down to an array element or table entry makes another view
// holding just a node pointer and a flag for whether it has a place. Faults found while reading
// take their place from that same node, so views must not outlive the tree.
const toml::node& node_of(const void* p) {
    return *static_cast<const toml::node*>(p);
}

// Lines and columns count from 1, so a 0 in either means the node carries no position and none is
// reported.
std::optional<SourcePlace> place_of(const toml::source_region& region) {
    if (region.begin.line == 0 || region.begin.column == 0) return std::nullopt;
    SourcePlace at{region.begin.line, region.begin.column, 1};
    // A width is taken only within one line: columns 5 to 8 give 3. A region that spans lines
    // keeps width 1, since its end column belongs to another line.
    if (region.end.line == region.begin.line && region.end.column > region.begin.column) {
        at.width = region.end.column - region.begin.column;
    }
    return at;
}

// Floats are quoted with a fraction even when whole ("1.0"), and inf and NaN spelt out.
std::string float_text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    // Fixed notation writes out every leading or trailing zero, so the extremes of a double need
    // over 300 characters; a smaller buffer would make to_chars fail.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string out(buf, res.ptr);
    // The shortest form of 1.0 is "1", which would read like an integer in a message, so it
    // becomes "1.0".
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

}  // namespace

ValueKind Value::kind() const {
    switch (node_of(node_).type()) {
        case toml::node_type::string:
            return ValueKind::String;
        case toml::node_type::integer:
            return ValueKind::Integer;
        case toml::node_type::floating_point:
            return ValueKind::Float;
        case toml::node_type::boolean:
            return ValueKind::Boolean;
        case toml::node_type::array:
            return ValueKind::Array;
        case toml::node_type::table:
            return ValueKind::Table;
        // Dates, times and date-times share this one kind.
        default:
            return ValueKind::DateTime;
    }
}

std::string_view Value::string() const {
    const auto* v = node_of(node_).as_string();
    return v ? std::string_view(v->get()) : std::string_view();
}

// A node of another kind gives 0, the same as a real zero, so check the kind first.
int64_t Value::integer() const {
    const auto* v = node_of(node_).as_integer();
    return v ? v->get() : 0;
}

double Value::floating() const {
    const auto* v = node_of(node_).as_floating_point();
    return v ? v->get() : 0.0;
}

bool Value::boolean() const {
    const auto* v = node_of(node_).as_boolean();
    return v ? v->get() : false;
}

size_t Value::size() const {
    const toml::node& n = node_of(node_);
    if (const auto* a = n.as_array()) return a->size();
    if (const auto* t = n.as_table()) return t->size();
    return 0;
}

Value Value::element(size_t index) const {
    const auto* a = node_of(node_).as_array();
    DUNAVREL_CHECK(a != nullptr && index < a->size(), "array element out of range");
    return Value(a->get(index), true);
}

// Keys are views into the tree, not copies. A value that is not a table gives an empty list, just
// as an empty table does.
std::vector<Entry> Value::entries() const {
    std::vector<Entry> out;
    const auto* t = node_of(node_).as_table();
    if (t == nullptr) return out;
    out.reserve(t->size());
    // toml++ keeps a table as a map ordered by the key's bytes.
    for (const auto& [key, node] : *t) {
        out.push_back(Entry{key.str(), place_of(key.source()), Value(&node, true)});
    }
    return out;
}

std::optional<Value> Value::find(std::string_view key) const {
    const auto* t = node_of(node_).as_table();
    if (t == nullptr) return std::nullopt;
    const toml::node* n = t->get(key);
    if (n == nullptr) return std::nullopt;
    return Value(n, true);
}

std::string Value::found() const {
    switch (kind()) {
        case ValueKind::String:
            return "string " + quoted(string());
        case ValueKind::Integer:
            return "integer `" + std::to_string(integer()) + "`";
        case ValueKind::Float:
            return "floating point `" + float_text(floating()) + "`";
        case ValueKind::Boolean:
            return std::string("boolean `") + (boolean() ? "true" : "false") + "`";
        case ValueKind::Array:
            return "sequence";
        case ValueKind::Table:
        case ValueKind::DateTime:
            return "map";
    }
    // Each kind returns above; this covers the path after the switch.
    return "map";
}

std::string_view Value::kind_name() const {
    switch (kind()) {
        case ValueKind::String:
            return "string";
        case ValueKind::Integer:
            return "integer";
        case ValueKind::Float:
            return "float";
        case ValueKind::Boolean:
            return "boolean";
        case ValueKind::Array:
            return "array";
        case ValueKind::Table:
            return "table";
        case ValueKind::DateTime:
            return "datetime";
    }
    return "datetime";
}

std::optional<SourcePlace> Value::place() const {
    if (!placed_) return std::nullopt;
    return place_of(node_of(node_).source());
}

ReadError Value::error(std::string message) const {
    return ReadError{std::move(message), {}, place()};
}

struct Document::Impl {
    toml::table root;
};

// Moving a Document moves the pointer, not the tree, so existing views stay valid under the new
// owner.
Document::Document(std::unique_ptr<Impl> impl, std::string_view text)
    : impl_(std::move(impl)), text_(text) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
// Defined here because destroying impl_ needs the complete Impl.
Document::~Document() = default;

std::expected<Document, ReadError> Document::parse(std::string_view text) {
    // What would take toml++ 3.3 into its unchecked branches never reaches it.
    if (auto checked = check_toml_text(text); !checked) return std::unexpected(checked.error());
    // toml++ reports syntax faults by throwing; they stop here.
    try {
        auto impl = std::make_unique<Impl>();
        impl->root = toml::parse(text);
        return Document(std::move(impl), text);
    } catch (const toml::parse_error& e) {
        std::optional<SourcePlace> at = place_of(e.source());
        // A syntax fault marks one character, however long the region toml++ reports.
        if (at) at->width = 1;
        return std::unexpected(ReadError{std::string(e.description()), {}, at});
    }
}

// Unplaced, so an error raised on the root itself names no position. A moved-from Document has no
// tree to view.
Value Document::root() const {
    return Value(&impl_->root, false);
}

}  // namespace dunavrel_core::data
