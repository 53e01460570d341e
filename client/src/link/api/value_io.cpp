// The record rules shared by every reply: object and array forms, defaults, duplicates and
// missing fields, members set aside for tagged records, and name-only enumerations.
#include "client/src/link/api/value_io.hpp"

#include <fmt/format.h>

#include "client/src/base/common/common.hpp"

namespace dunavrel_client::api {

bool ValueIo<bool>::read(JsonReader& r, bool& out) {
    const int c = r.peek_value();
    // The first letter picks the value and literal() then checks the whole word, so `out` may
    // already be changed when the read fails.
    if (c == 't' || c == 'f') {
        out = c == 't';
        return r.literal(out ? "true" : "false");
    }
    return r.invalid_type("a boolean");
}

bool ValueIo<std::string>::read(JsonReader& r, std::string& out) {
    if (r.peek_value() != '"') return r.invalid_type("a string");
    return r.read_string(out);
}

std::string tuple_text(std::size_t n) {
    return fmt::format("a tuple of size {}", n);
}

bool invalid_tuple_length(JsonReader& r, std::size_t count, std::size_t n) {
    return r.fail_here(fmt::format("invalid length {}, expected {}", count, tuple_text(n)));
}

// The offset comes from the caller, so a name can be refused at its own place even after the
// reader has moved on, as read_set_aside_mode does. Two names read "`a` or `b`"; three or more
// read "one of" and the list.
bool unknown_variant(JsonReader& r, std::string_view name, std::span<const std::string_view> names,
                     std::size_t offset) {
    std::string expected;
    if (names.size() == 2) {
        expected = fmt::format("`{}` or `{}`", names[0], names[1]);
    } else if (names.size() == 1) {
        expected = fmt::format("`{}`", names[0]);
    } else {
        expected = "one of " + common::json::variant_list(names);
    }
    return r.fail(fmt::format("unknown variant `{}`, expected {}", echo_text(name), expected),
                  offset);
}

namespace {

// `index` is written only on a match. The error is built at once, while the view of the name is
// still fresh.
bool match_name(JsonReader& r, std::span<const std::string_view> names, std::size_t& index) {
    std::string_view name;
    if (!r.read_key(name)) return false;
    if (const auto i = common::json::index_of(names, name)) {
        index = *i;
        return true;
    }
    return unknown_variant(r, name, names, r.pos());
}

}  // namespace

// Takes either "name", handed to `bare`, or {"name": value}, handed to `payload`. `index` is set
// before either runs, so they can choose by it. `out` is passed on to `payload` untouched, and
// `payload` must consume the whole value, because the closing brace is expected right after it.
bool read_external_tag(JsonReader& r, std::span<const std::string_view> names, std::size_t& index,
                       bool (*bare)(JsonReader&, std::size_t),
                       bool (*payload)(JsonReader&, std::size_t, void*), void* out) {
    const int c = r.peek_value();
    if (c == '"') return match_name(r, names, index) && bare(r, index);
    if (c < 0) return r.fail_eof("a value");
    if (c != '{') return r.fail_next("expected value");
    if (!r.enter()) return false;
    r.bump();
    const int key = r.peek_value();
    if (key < 0) return r.fail_eof("an object");
    if (key == '}') return r.fail_next("expected value");
    if (key != '"') return r.fail_next("key must be a string");
    if (!match_name(r, names, index)) return false;
    const int colon = r.peek_value();
    if (colon < 0) return r.fail_eof("an object");
    if (colon != ':') return r.fail_next("expected `:`");
    r.bump();
    if (!payload(r, index, out)) return false;
    // Exactly one key is allowed, so a comma is refused here like any other character.
    const int end = r.peek_value();
    if (end < 0) return r.fail_eof("an object");
    if (end != '}') return r.fail_next("expected value");
    r.bump();
    r.leave();
    return true;
}

bool read_unit_payload(JsonReader& r) {
    if (r.peek_value() != 'n') return r.invalid_type("unit");
    return r.literal("null");
}

// Accepts "name" and {"name": null}. Unlike read_set_aside_mode, an empty object as the value is
// refused, because read_unit_payload takes null alone.
bool read_enum_name(JsonReader& r, std::span<const std::string_view> names, std::size_t& index) {
    return read_external_tag(
        r, names, index, [](JsonReader&, std::size_t) { return true; },
        [](JsonReader& reader, std::size_t, void*) { return read_unit_payload(reader); }, nullptr);
}

// Makes the "expected" half of a length error, such as "struct Friend with 4 elements"; a single
// field drops the plural.
std::string record_length_text(const RecordSpec& spec) {
    const std::size_t n = spec.fields.size();
    return fmt::format("{} with {} element{}", spec.expecting, n, n == 1 ? "" : "s");
}

// Finds the field for a key and reads its value into the record. The search starts after the last
// match and wraps round, so keys sent in table order match at the first comparison. For an unknown
// key it returns true with `known` false and leaves the value unread: the caller must step over
// it.
bool ObjectFill::member(JsonReader& r, std::string_view key, std::size_t key_end, bool& known) {
    known = false;
    const std::size_t n = spec_.fields.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t i = next_ + k;
        // `next_` may equal the number of fields after the last one matched; this brings it back
        // to 0.
        if (i >= n) i -= n;
        const FieldSpec& f = spec_.fields[i];
        if (f.key != key) continue;
        known = true;
        next_ = i + 1;
        // Each field has one bit of a 64-bit mask, so a table may hold at most 64 fields.
        const uint64_t bit = uint64_t{1} << i;
        // Checked before the read, so a repeated key fails without overwriting the first value.
        if ((seen_ & bit) != 0) return r.fail(fmt::format("duplicate field `{}`", f.key), key_end);
        seen_ |= bit;
        return f.read(r, record_);
    }
    return true;
}

// To be called once all members are in. It names the first required field missing in table order,
// whatever order the keys came in.
bool ObjectFill::finish(JsonReader& r, std::size_t offset) const {
    for (std::size_t i = 0; i < spec_.fields.size(); ++i) {
        const FieldSpec& f = spec_.fields[i];
        if ((seen_ & (uint64_t{1} << i)) == 0 && f.need == Need::Required) {
            return r.fail(fmt::format("missing field `{}`", f.key), offset);
        }
    }
    return true;
}

// Reads a record straight from the input, as an object by key or as an array by position. Fields
// that are absent are not touched, so their defaults are whatever the caller's record already
// holds.
bool read_record(JsonReader& r, void* record, const RecordSpec& spec) {
    const int c = r.peek_value();
    if (c == '{') {
        ObjectFill fill(record, spec);
        const bool read = r.read_object([&](std::string_view key, std::size_t key_end) {
            bool known = false;
            if (!fill.member(r, key, key_end, known)) return false;
            // The value of an unknown key is never read again, so unlike in buffer_member the skip
            // is passed false.
            return known || r.skip_value(false);
        });
        return read && fill.finish(r, r.pos());
    }
    if (c == '[') {
        std::size_t count = 0;
        if (!r.read_seq(spec.fields.size(), count,
                        [&](std::size_t i) { return spec.fields[i].read(r, record); })) {
            return false;
        }
        // A short array passes only if every field left out is defaulted. ClanMember has five
        // fields: three elements pass, while two stop at `wins` with "invalid length 2, expected
        // struct ClanMember with 5 elements".
        for (std::size_t i = count; i < spec.fields.size(); ++i) {
            if (spec.fields[i].need != Need::Defaulted) {
                return r.fail_here(
                    fmt::format("invalid length {}, expected {}", count, record_length_text(spec)));
            }
        }
        return true;
    }
    return r.invalid_type(spec.expecting);
}

bool buffer_member(JsonReader& r, std::string_view key, std::size_t key_end,
                   std::vector<Buffered>& out) {
    out.push_back({std::string(key), key_end, {}});
    // Called for its effect on the reader, not its result: the mark must stand at the value
    // itself.
    r.peek_value();
    out.back().value = r.mark();
    // Set aside values are read into values later: the nesting limit holds for them.
    return r.skip_value(true);
}

// Reads the members set aside by read_tagged, jumping back to each mark. An unknown member needs
// no skip, since the next restore moves the reader anyway. Repeated keys other than the tag are
// caught here, by ObjectFill.
bool read_buffered_object(JsonReader& r, void* record, const RecordSpec& spec,
                          std::span<const Buffered> members, std::size_t end) {
    const JsonReader::Mark after = r.mark();
    ObjectFill fill(record, spec);
    for (const Buffered& m : members) {
        r.restore(m.value);
        bool known = false;
        if (!fill.member(r, m.key, m.key_end, known)) return false;
    }
    // Puts the reader back behind the whole object, so that the caller goes on from there; `end`
    // serves only to place a missing-field error.
    r.restore(after);
    return fill.finish(r, end);
}

// Stricter than the array form in read_record: the count must match exactly, and a defaulted field
// may not be left out. For the four lobby fields, three elements and five elements both fail, each
// with its own message.
bool read_buffered_seq(JsonReader& r, void* record, const RecordSpec& spec,
                       std::span<const JsonReader::Mark> elements, std::size_t end) {
    const std::size_t n = spec.fields.size();
    if (elements.size() < n) {
        return r.fail(fmt::format("invalid length {}, expected {}", elements.size(),
                                  record_length_text(spec)),
                      end);
    }
    if (elements.size() > n) {
        return r.fail(fmt::format("invalid length {}, expected {} element{} in sequence",
                                  elements.size(), n, n == 1 ? "" : "s"),
                      end);
    }
    const JsonReader::Mark after = r.mark();
    for (std::size_t i = 0; i < n; ++i) {
        r.restore(elements[i]);
        if (!spec.fields[i].read(r, record)) return false;
    }
    r.restore(after);
    return true;
}

// First pass over a tagged value: it resolves the tag and only marks the rest, since their types
// depend on it. The tag may stand anywhere in an object but must be the first element of an array.
// Pass a fresh Tagged, because members and elements are appended.
bool read_tagged(JsonReader& r, std::string_view tag_key, std::string_view expecting,
                 std::span<const std::string_view> tags, Tagged& out) {
    const auto read_tag = [&] {
        if (r.peek_value() != '"') return r.invalid_type("variant identifier");
        return match_name(r, tags, out.tag);
    };
    const int c = r.peek_value();
    if (c == '{') {
        out.object_form = true;
        bool seen = false;
        const bool read = r.read_object([&](std::string_view key, std::size_t key_end) {
            if (key != tag_key) return buffer_member(r, key, key_end, out.members);
            // Only the tag is checked for repeats here, as the other keys are not yet tied to a
            // table.
            if (seen) return r.fail(fmt::format("duplicate field `{}`", tag_key), key_end);
            seen = true;
            return read_tag();
        });
        if (!read) return false;
        out.end = r.pos();
        if (!seen) return r.fail(fmt::format("missing field `{}`", tag_key), out.end);
        return true;
    }
    if (c == '[') {
        out.object_form = false;
        std::size_t count = 0;
        // No upper bound is set, because the number of fields is unknown until the tag is;
        // read_buffered_seq checks the count. The tag itself is not stored, so input element 1
        // becomes elements[0].
        const bool read = r.read_seq(SIZE_MAX, count, [&](std::size_t i) {
            if (i == 0) return read_tag();
            r.peek_value();
            out.elements.push_back(r.mark());
            return r.skip_value(true);
        });
        if (!read) return false;
        out.end = r.pos();
        if (count == 0) return r.fail(fmt::format("missing field `{}`", tag_key), out.end);
        return true;
    }
    return r.invalid_type(expecting);
}

// Second pass: `tagged` must come from a successful read_tagged on the same reader, whose marks it
// returns to. `record` must be of the type the spec's fields write to, and may be null only for a
// spec without fields.
bool read_variant(JsonReader& r, const Tagged& tagged, void* record, const RecordSpec& spec) {
    if (tagged.object_form)
        return read_buffered_object(r, record, spec, tagged.members, tagged.end);
    return read_buffered_seq(r, record, spec, tagged.elements, tagged.end);
}

}  // namespace dunavrel_client::api
