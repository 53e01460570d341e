// The campaign files: every reader takes the text (levels, enemies, moves, bosses, the map), and
// whatever toml++ accepts through the guard, written back as TOML by this target's own writer,
// passes the guard again and parses to the same table. The game never writes TOML, and toml++'s
// own formatter is not trusted here (it casts the logarithm of a small float to an unsigned
// size).
#include <toml++/toml.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/files/boss_file.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/files/level_file.hpp"
#include "core/src/campaign/move_entry.hpp"
#include "core/src/data/toml_guard.hpp"
#include "core/src/data/toml_value.hpp"
#include "fuzz/check.hpp"

namespace {

// A basic string: quotes, backslashes and control characters as escapes, the rest as it is
// (toml++ has checked that it is UTF-8).
void write_string(std::string_view text, std::string& out) {
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", c);
            out += code;
        } else {
            out += ch;
        }
    }
    out += '"';
}

void write_two(unsigned value, std::string& out) {
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

void write_date(const toml::date& d, std::string& out) {
    char text[16];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned(d.year), unsigned(d.month),
                  unsigned(d.day));
    out += text;
}

void write_time(const toml::time& t, std::string& out) {
    write_two(t.hour, out);
    out += ':';
    write_two(t.minute, out);
    out += ':';
    write_two(t.second, out);
    char fraction[16];
    std::snprintf(fraction, sizeof fraction, ".%09u", unsigned(t.nanosecond));
    out += fraction;
}

void write_float(double value, std::string& out) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return;
    }
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    FUZZ_CHECK(ec == std::errc(), "a float writes");
    const std::string_view written(text, static_cast<size_t>(end - text));
    out += written;
    // The shortest form of a whole float has no point: it would read back as an integer.
    if (written.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void write_value(const toml::node& node, std::string& out);

void write_inline_table(const toml::table& table, std::string& out) {
    out += '{';
    bool first = true;
    for (const auto& [key, value] : table) {
        out += first ? " " : ", ";
        first = false;
        write_string(key.str(), out);
        out += " = ";
        write_value(value, out);
    }
    out += first ? "}" : " }";
}

void write_value(const toml::node& node, std::string& out) {
    if (const auto* s = node.as_string()) return write_string(s->get(), out);
    if (const auto* i = node.as_integer()) {
        out += std::to_string(i->get());
        return;
    }
    if (const auto* f = node.as_floating_point()) return write_float(f->get(), out);
    if (const auto* b = node.as_boolean()) {
        out += b->get() ? "true" : "false";
        return;
    }
    if (const auto* d = node.as_date()) return write_date(d->get(), out);
    if (const auto* t = node.as_time()) return write_time(t->get(), out);
    if (const auto* dt = node.as_date_time()) {
        const toml::date_time& v = dt->get();
        write_date(v.date, out);
        out += 'T';
        write_time(v.time, out);
        if (v.offset) {
            const int minutes = v.offset->minutes;
            const unsigned away = static_cast<unsigned>(minutes < 0 ? -minutes : minutes);
            out += minutes < 0 ? '-' : '+';
            write_two(away / 60, out);
            out += ':';
            write_two(away % 60, out);
        }
        return;
    }
    if (const auto* a = node.as_array()) {
        out += '[';
        bool first = true;
        for (const toml::node& e : *a) {
            if (!first) out += ", ";
            first = false;
            write_value(e, out);
        }
        out += ']';
        return;
    }
    if (const auto* t = node.as_table()) return write_inline_table(*t, out);
    FUZZ_CHECK(false, "every kind of value writes");
}

// The whole table, a key = value line for each member, nested tables inline.
std::string write_toml(const toml::table& table) {
    std::string out;
    for (const auto& [key, value] : table) {
        write_string(key.str(), out);
        out += " = ";
        write_value(value, out);
        out += '\n';
    }
    return out;
}

// Equal values; a NaN equals a NaN, whatever its sign.
bool same_node(const toml::node& a, const toml::node& b) {
    if (a.type() != b.type()) return false;
    if (const auto* f = a.as_floating_point()) {
        const double x = f->get();
        const double y = b.as_floating_point()->get();
        if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
        return x == y && std::signbit(x) == std::signbit(y);
    }
    if (const auto* arr = a.as_array()) {
        const toml::array& other = *b.as_array();
        if (arr->size() != other.size()) return false;
        for (size_t i = 0; i < arr->size(); ++i)
            if (!same_node((*arr)[i], other[i])) return false;
        return true;
    }
    if (const auto* t = a.as_table()) {
        const toml::table& other = *b.as_table();
        if (t->size() != other.size()) return false;
        for (const auto& [key, value] : *t) {
            const toml::node* match = other.get(key.str());
            if (match == nullptr || !same_node(value, *match)) return false;
        }
        return true;
    }
    if (const auto* s = a.as_string()) return s->get() == b.as_string()->get();
    if (const auto* i = a.as_integer()) return i->get() == b.as_integer()->get();
    if (const auto* bl = a.as_boolean()) return bl->get() == b.as_boolean()->get();
    if (const auto* d = a.as_date()) return d->get() == b.as_date()->get();
    if (const auto* tm = a.as_time()) return tm->get() == b.as_time()->get();
    return a.as_date_time()->get() == b.as_date_time()->get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_core;
    const std::string_view text = dunavrel_fuzz::text_of(data, size);
    // Every reader parses its text the same way, so the text is parsed once and each reader
    // reads that document; a refused text is what every reader would show.
    const auto doc = data::Document::parse(text);
    if (!doc) {
        FUZZ_CHECK(!doc.error().message.empty(), "a refusal has a message");
        FUZZ_CHECK(!data::error_text(doc.error(), text).empty(), "a refusal reads as text");
        return 0;
    }
    (void)read_enemy_file(*doc);
    (void)read_move_file(*doc);
    (void)load_mine_map(*doc);
    if (const auto level = file::read_level_file(doc->root()); !level)
        FUZZ_CHECK(!doc->describe(level.error()).empty(), "a level fault reads as text");
    if (const auto arena = file::read_arena_file(doc->root()); !arena)
        FUZZ_CHECK(!doc->describe(arena.error()).empty(), "an arena fault reads as text");
    // The guard let the text through, so toml++ parses it without our catch.
    toml::table table;
    try {
        table = toml::parse(text);
    } catch (const toml::parse_error&) {
        FUZZ_CHECK(false, "toml++ parses what it parsed before");
    }
    const std::string written = write_toml(table);
    const auto checked = data::check_toml_text(written);
    FUZZ_CHECK(checked.has_value(), checked ? "" : checked.error().message);
    FUZZ_CHECK(data::Document::parse(written).has_value(), "what is written back parses");
    toml::table again;
    try {
        again = toml::parse(written);
    } catch (const toml::parse_error&) {
        FUZZ_CHECK(false, "toml++ parses what is written back");
    }
    FUZZ_CHECK(same_node(table, again), "what is written back reads as the same table");
    return 0;
}
