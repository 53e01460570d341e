// The campaign files: every reader takes the text (levels, enemies, moves, bosses, the map), and
// whatever toml++ accepts through the guard, written back by toml++, passes the guard again.
#include <toml++/toml.h>

#include <cstdint>
#include <sstream>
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

// toml++ 3.3 writes a string holding ''' as a literal string that this very sequence ends
// early, and a key holding a quote or a control character (a tab) in quotes it does not escape,
// which is not the same document: such texts are not written back.
bool key_writes_back(std::string_view key) {
    for (const char ch : key) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\'' || c == '"' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool writes_back_faithfully(const toml::node& node) {
    constexpr std::string_view TRIPLE = "'''";
    if (const auto* s = node.as_string()) return s->get().find(TRIPLE) == std::string::npos;
    if (const auto* a = node.as_array()) {
        for (const toml::node& e : *a)
            if (!writes_back_faithfully(e)) return false;
        return true;
    }
    if (const auto* t = node.as_table()) {
        for (const auto& [key, value] : *t)
            if (!key_writes_back(key.str()) || !writes_back_faithfully(value)) return false;
    }
    return true;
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
    if (!writes_back_faithfully(table)) return 0;
    std::ostringstream out;
    out << table;
    const std::string written = out.str();
    const auto checked = data::check_toml_text(written);
    FUZZ_CHECK(checked.has_value(), checked ? "" : checked.error().message);
    FUZZ_CHECK(data::Document::parse(written).has_value(), "what toml++ writes parses");
    return 0;
}
