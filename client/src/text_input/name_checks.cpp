// The checks of nicknames, e-mail addresses, e-mailed codes and clan names, by the protocol's
// rules, until the protocol module's own checks replace them.
#include <string>
#include <vector>

#include "client/src/text_input/inputs.hpp"
#include "core/src/utf8.hpp"
#include "engine/src/text/case_mapping.hpp"

namespace dunavrel_client::text_input::inputs::name_checks {
namespace {

// Turns the raw text of a field into the cleaned value to use, or into nothing when it breaks a
// rule. Each check cleans in its own way first and then tests the result, so callers should go on
// with the returned string and not with what was typed. Lengths of names and addresses are counted
// in Unicode characters, not bytes. The helpers for allowed characters and for collapsing spaces
// serve clan names, and the control character test serves e-mail addresses.
bool is_name_char(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // Accented Latin-1 letters pass, while the two signs inside that range, × (0xD7) and ÷ (0xF7),
    // do not. So é (0xE9) is accepted and ő (0x151) is refused.
    if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) return true;
    switch (c) {
        case ' ':
        case '!':
        case '\'':
        case '-':
        case '.':
        case '?':
        case '_':
            return true;
        default:
            return false;
    }
}

bool is_control(char32_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// Runs of white space become one space; both ends trimmed.
std::string collapse_space(std::string_view text) {
    std::string out;
    bool pending_space = false;
    // The loop has no increment: decode_utf8_at moves i past the character it reads.
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = dunavrel_core::decode_utf8_at(text, i);
        if (dunavrel_core::is_unicode_space(c)) {
            // A space is remembered, not written, and just once some text exists. That drops
            // leading space, and trailing space stays pending and is never written: "  a   b "
            // gives "a b".
            pending_space = !out.empty();
            continue;
        }
        if (pending_space) out.push_back(' ');
        pending_space = false;
        dunavrel_core::append_utf8(out, c);
    }
    return out;
}

}  // namespace

std::optional<std::string> valid_nickname(std::string_view text) {
    const auto cleaned = common::sanitize_player_name(text);
    // Space at the ends is forgiven, but if sanitizing changed anything else the name is refused,
    // so the player never gets a silently altered nickname.
    if (!cleaned || *cleaned != dunavrel_core::trim_unicode_space(text)) return std::nullopt;
    // "Zé" takes three bytes but is two characters, so it is refused.
    if (dunavrel_core::utf8_scalar_count(*cleaned) < 3) return std::nullopt;
    return cleaned;
}

std::optional<std::string> valid_email(std::string_view text) {
    const std::string email =
        dunavrel_engine::text::to_lower(dunavrel_core::trim_unicode_space(text));
    if (dunavrel_core::utf8_scalar_count(email) > 254) return std::nullopt;
    for (const char32_t c : dunavrel_core::decode_utf8_text(email))
        if (dunavrel_core::is_unicode_space(c) || is_control(c)) return std::nullopt;
    const std::size_t at = email.find('@');
    // Tested before the domain is cut out: npos + 1 would wrap to 0 and take the whole address as
    // the domain. Position 0 means nothing stands before the @.
    if (at == std::string::npos || at == 0) return std::nullopt;
    const std::string_view domain = std::string_view(email).substr(at + 1);
    if (domain.find('@') != std::string_view::npos || domain.find('.') == std::string_view::npos ||
        domain.starts_with('.') || domain.find("..") != std::string_view::npos ||
        email.ends_with('.'))
        return std::nullopt;
    return email;
}

// Spaces and hyphens may stand anywhere, so "123-456" and "12 34 56" both give "123456". The
// result stays text, which keeps leading zeros.
std::optional<std::string> strip_code_separators(std::string_view text) {
    std::string digits;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = dunavrel_core::decode_utf8_at(text, i);
        if (dunavrel_core::is_unicode_space(c) || c == '-') continue;
        // Just ASCII digits get through, so the narrowing to char below loses nothing.
        if (c < '0' || c > '9') return std::nullopt;
        digits.push_back(static_cast<char>(c));
    }
    if (digits.size() != 6) return std::nullopt;
    return digits;
}

std::optional<std::string> valid_clan_name(std::string_view text) {
    std::string name = collapse_space(text);
    const std::vector<char32_t> chars = dunavrel_core::decode_utf8_text(name);
    // Counted after collapsing, so extra spaces do not help a name reach 3 or push it past 20: "a
    // b" counts as 3.
    if (chars.size() < 3 || chars.size() > 20) return std::nullopt;
    for (const char32_t c : chars)
        if (!is_name_char(c)) return std::nullopt;
    return name;
}

}  // namespace dunavrel_client::text_input::inputs::name_checks
