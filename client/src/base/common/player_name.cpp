// The player-name cleaner.
#include "client/src/base/common/player_name.hpp"

#include "core/src/state/utf8.hpp"

namespace dunavrel_client::common {

namespace {

// Counted in characters, not bytes: sixteen accented Latin-1 letters make a name of 32 bytes.
constexpr std::size_t MAX_NAME_CHARS = 16;

bool is_name_char(char32_t c) {
    if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) {
        return true;
    }
    // The accented Latin-1 letters, less the multiplication and division signs that sit among
    // them.
    if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
    return c == U' ' || c == U'!' || c == U'\'' || c == U'-' || c == U'.' || c == U'?' || c == U'_';
}

}  // namespace

std::optional<std::string> sanitize_player_name(std::string_view text) {
    std::string out;
    std::size_t kept = 0;
    bool pending_space = false;
    // The loop has no step of its own: it relies on decode_utf8_at moving `pos` forward.
    for (std::size_t pos = 0; pos < text.size() && kept < MAX_NAME_CHARS;) {
        const char32_t c = dunavrel_core::decode_utf8_at(text, pos);
        if (dunavrel_core::is_unicode_space(c)) {
            // A space is only remembered here and written before the next kept character, so
            // leading and trailing ones vanish. In "a € b" the refused sign leaves the space
            // pending, giving "a b".
            pending_space = !out.empty();
            continue;
        }
        if (!is_name_char(c)) continue;
        if (pending_space) {
            out.push_back(' ');
            pending_space = false;
            // A space that fills the last place would be trimmed by the cut anyway.
            if (++kept == MAX_NAME_CHARS) break;
        }
        dunavrel_core::append_utf8(out, c);
        ++kept;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace dunavrel_client::common
