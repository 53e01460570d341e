// The text of editor.json: its lenient reader and byte-exact writer, apart from the drafts'
// work on the world so that the file's fuzz target compiles them alone.
#include <array>

#include <fmt/format.h>

#include "client/src/base/common/common.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace json = common::json;

// Positions matter here: they are the case numbers in read_draft_value and the element order of a
// draft stored as an array. Moving a key changes how both forms are read; "tape" at position 6 is
// the seventh element of an array draft.
constexpr std::array<std::string_view, 8> DRAFT_KEYS = {"id",    "name", "desc", "body",
                                                        "saved", "code", "tape", "base"};

// One value of a draft by its key's position.
void read_draft_value(json::FieldReader& r, const json::Value& v, size_t key, Draft& d) {
    // A value that does not read as a string leaves the field at its default.
    const auto text = [&](std::string& out) {
        if (auto s = r.string(v)) out = std::move(*s);
    };
    switch (key) {
        case 0:
            if (auto n = r.unsigned_int(v, UINT64_MAX, "u64")) d.id = *n;
            break;
        case 1:
            text(d.name);
            break;
        case 2:
            text(d.desc);
            break;
        case 3:
            text(d.body);
            break;
        case 4:
            if (auto n = r.unsigned_int(v, UINT64_MAX, "u64")) d.saved = *n;
            break;
        case 5:
            text(d.code);
            break;
        case 6:
            text(d.tape);
            break;
        // Position 7, "base", lands here, and so would a key added to the table without its own
        // case.
        default:
            text(d.base);
            break;
    }
}

// Keys or trailing elements that are absent keep the Draft defaults. After a failure the draft
// returned may be half filled; read_editor_drafts discards it by checking the shared reader.
Draft read_draft(json::FieldReader& r, const json::Value& v) {
    Draft d;
    if (v.kind == json::Kind::Array) {
        // Shorter arrays are accepted: [5, "A"] gives id 5 and name "A" with the rest at their
        // defaults, while nine elements fail.
        if (v.items.size() > DRAFT_KEYS.size()) {
            r.invalid_length(v.items.size(), "struct Draft with 8 elements", v);
            return d;
        }
        for (size_t k = 0; k < v.items.size() && !r.failed(); ++k)
            read_draft_value(r, v.items[k], k, d);
        return d;
    }
    if (!r.expect(v, json::Kind::Object, "struct Draft")) return d;
    std::array<bool, DRAFT_KEYS.size()> seen{};
    for (const json::Member& m : v.members) {
        if (r.failed()) break;
        const auto key = json::index_of(DRAFT_KEYS, m.key);
        // Unknown keys are skipped before the duplicate check, so extra fields, even repeated
        // ones, do not reject the file.
        if (!key) continue;
        if (seen[*key]) {
            r.duplicate_field(m);
            break;
        }
        seen[*key] = true;
        read_draft_value(r, m.value, *key, d);
    }
    return d;
}

// The reader's failure state is shared by all the drafts, so one bad draft ends the loop and fails
// the whole read.
std::vector<Draft> read_list(json::FieldReader& r, const json::Value& v) {
    std::vector<Draft> out;
    if (!r.expect(v, json::Kind::Array, "a sequence")) return out;
    for (const json::Value& item : v.items) {
        if (r.failed()) break;
        out.push_back(read_draft(r, item));
    }
    return out;
}

void put_text(std::string& out, std::string_view key, std::string_view value, bool last) {
    fmt::format_to(std::back_inserter(out), "      \"{}\": ", key);
    json::write_string(out, value);
    out += last ? "\n" : ",\n";
}

// Always ends with a comma, so a number cannot be the last field of a draft; put_text takes a flag
// for that.
void put_number(std::string& out, std::string_view key, uint64_t value) {
    fmt::format_to(std::back_inserter(out), "      \"{}\": {},\n", key, value);
}

}  // namespace

std::expected<std::vector<Draft>, std::string> read_editor_drafts(std::string_view text) {
    if (!core::is_valid_utf8(text)) return std::unexpected(std::string("o texto não é UTF-8"));
    auto parsed = json::parse(text);
    if (!parsed) return std::unexpected(json::to_read_error(text, parsed.error()).text());
    const json::Value& root = *parsed;
    json::FieldReader r;
    std::vector<Draft> out;
    if (root.kind == json::Kind::Array) {
        // An empty root array gives no drafts without an error, just as an object without "list"
        // does.
        if (root.items.size() > 1) {
            r.invalid_length(root.items.size(), "struct Drafts with 1 element", root);
        } else if (root.items.size() == 1) {
            out = read_list(r, root.items[0]);
        }
    } else if (r.expect(root, json::Kind::Object, "struct Drafts")) {
        bool seen = false;
        for (const json::Member& m : root.members) {
            if (r.failed() || m.key != "list") continue;
            if (seen) {
                r.duplicate_field(m);
                break;
            }
            seen = true;
            out = read_list(r, m.value);
        }
    }
    // Must come before the return, since out may hold drafts read before the failure.
    if (r.failed()) return std::unexpected(json::to_read_error(text, *r.error()).text());
    return out;
}

// All eight keys are written even when empty, in the order of DRAFT_KEYS. Field order, indentation
// and line feeds are part of the exact output.
std::string write_drafts_text(std::span<const Draft> drafts) {
    std::string out = "{\n";
    // An empty list closes on the same line, unlike the loop's layout.
    if (drafts.empty()) {
        out += "  \"list\": []\n}";
        return out;
    }
    out += "  \"list\": [\n";
    for (size_t i = 0; i < drafts.size(); ++i) {
        const Draft& d = drafts[i];
        out += "    {\n";
        put_number(out, "id", d.id);
        put_text(out, "name", d.name, false);
        put_text(out, "desc", d.desc, false);
        put_text(out, "body", d.body, false);
        put_number(out, "saved", d.saved);
        put_text(out, "code", d.code, false);
        put_text(out, "tape", d.tape, false);
        put_text(out, "base", d.base, true);
        // JSON allows no trailing comma: of three drafts, the first two end in a comma and the
        // third does not.
        out += i + 1 < drafts.size() ? "    },\n" : "    }\n";
    }
    out += "  ]\n}";
    return out;
}

}  // namespace dunavrel_client::editor
