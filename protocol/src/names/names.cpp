// The name and code checks. Lengths count Unicode scalars unless they say bytes; a malformed
// byte sequence reads as U+FFFD, which is no name character.
#include "protocol/src/names/names.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <vector>

#include "core/src/state/utf8.hpp"

namespace dunavrel_protocol {

namespace {

using dunavrel_core::append_utf8;
using dunavrel_core::decode_utf8_text;
using dunavrel_core::is_unicode_space;

// The upper limit of a nickname has no constant here: it is PLAYER_NAME_MAX, applied by the cut in
// sanitize_player_name.
constexpr size_t NICKNAME_MIN = 3;
constexpr size_t CLAN_NAME_MIN = 3;
constexpr size_t CLAN_NAME_MAX = 20;
constexpr size_t EMAIL_MAX = 254;  // characters; 255 or more is refused
constexpr size_t SIGN_IN_CODE_LENGTH = 6;

bool is_control(char32_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// The pieces between runs of white space, joined by single spaces.
std::vector<char32_t> join_words(const std::vector<char32_t>& chars) {
    std::vector<char32_t> out;
    bool pending_space = false;
    for (const char32_t c : chars) {
        if (is_unicode_space(c)) {
            // A run of white space is only noted here and written once another word follows, so
            // neither end keeps a space: "  a   b " gives "a b".
            pending_space = !out.empty();
            continue;
        }
        if (pending_space) out.push_back(U' ');
        pending_space = false;
        out.push_back(c);
    }
    return out;
}

std::string to_utf8(const std::vector<char32_t>& chars) {
    std::string out;
    for (const char32_t c : chars) append_utf8(out, c);
    return out;
}

}  // namespace

std::string lower_case(std::string_view text) {
    icu::UnicodeString s = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    s.toLower(icu::Locale::getRoot());
    std::string out;
    s.toUTF8String(out);
    return out;
}

bool is_name_character(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9'))
        return true;
    if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
    // The plain space is the only white space that passes. Callers that allow other white space
    // turn it into U+0020 before asking.
    switch (c) {
        case U' ':
        case U'!':
        case U'\'':
        case U'-':
        case U'.':
        case U'?':
        case U'_':
            return true;
        default:
            return false;
    }
}

std::string trim_text(std::string_view text) {
    return std::string(dunavrel_core::trim_unicode_space(text));
}

std::optional<std::string> sanitize_player_name(std::string_view text) {
    std::vector<char32_t> mapped;
    // White space is tested first, since a tab is no name character and would otherwise vanish and
    // glue two words together. Dropped characters leave no gap: "a#b" gives "ab", while "a # b"
    // gives two spaces that join_words makes one.
    for (const char32_t c : decode_utf8_text(text)) {
        if (is_unicode_space(c))
            mapped.push_back(U' ');
        else if (is_name_character(c))
            mapped.push_back(c);
    }
    std::vector<char32_t> name = join_words(mapped);
    // The cut comes after the joining, so runs of spaces do not use up the 16 characters. With 15
    // letters, a space and another word, it leaves a final space, and the loop below shortens the
    // name to 15.
    if (name.size() > PLAYER_NAME_MAX) name.resize(PLAYER_NAME_MAX);
    // The cut may end on a space.
    while (!name.empty() && is_unicode_space(name.back())) name.pop_back();
    if (name.empty()) return std::nullopt;
    return to_utf8(name);
}

std::string held_server_name(std::string_view text) {
    return sanitize_player_name(text).value_or(std::string());
}

std::string bounded_server_text(std::string_view text) {
    // Counts the characters begun so far. The test is true at the start of character 201, so the
    // cut falls between characters: 201 two-byte characters are cut at byte 400.
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A character starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && chars++ == SERVER_TEXT_MAX)
            return std::string(text.substr(0, i));
    }
    return std::string(text);
}

std::optional<std::string> valid_nickname(std::string_view text) {
    std::optional<std::string> name = sanitize_player_name(text);
    if (!name) return std::nullopt;
    // Any repair beyond trimming means refusal: "Ana  B" sanitizes to "Ana B", which differs from
    // the trimmed text, and a name of 17 characters differs by its cut.
    if (*name != trim_text(text)) return std::nullopt;
    // Counted in characters because the name is UTF-8: "Zé" takes 3 bytes but is 2 characters, so
    // it is refused.
    if (dunavrel_core::utf8_scalar_count(*name) < NICKNAME_MIN) return std::nullopt;
    return name;
}

std::optional<std::string> valid_email(std::string_view text) {
    // Lower-casing would turn malformed bytes into U+FFFD and accept an address nobody typed.
    if (!dunavrel_core::is_valid_utf8(text)) return std::nullopt;
    const std::string address = lower_case(dunavrel_core::trim_unicode_space(text));
    const std::vector<char32_t> chars = decode_utf8_text(address);
    // Measured after lower-casing, which can lengthen the text: U+0130 becomes two characters.
    if (chars.size() > EMAIL_MAX) return std::nullopt;
    for (const char32_t c : chars)
        if (is_unicode_space(c) || is_control(c)) return std::nullopt;
    size_t at = 0;
    while (at < chars.size() && chars[at] != U'@') ++at;
    // Refuses an address with no @ or with nothing before it. Past this line, at + 1 is at most
    // chars.size(), so the domain's start is a valid iterator.
    if (at == chars.size() || at == 0) return std::nullopt;
    const std::vector<char32_t> domain(chars.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                       chars.end());
    if (domain.empty() || domain.front() == U'.' || chars.back() == U'.') return std::nullopt;
    bool has_stop = false;
    for (size_t i = 0; i < domain.size(); ++i) {
        if (domain[i] == U'@') return std::nullopt;
        if (domain[i] != U'.') continue;
        has_stop = true;
        if (i + 1 < domain.size() && domain[i + 1] == U'.') return std::nullopt;
    }
    if (!has_stop) return std::nullopt;
    return address;
}

std::optional<std::string> strip_code_separators(std::string_view text) {
    std::string code;
    for (const char32_t c : decode_utf8_text(text)) {
        if (is_unicode_space(c) || c == U'-') continue;
        append_utf8(code, c);
    }
    // This counts bytes, so three two-byte letters get past it; the digit test below refuses them.
    // A code that passes both has six ASCII digits.
    if (code.size() != SIGN_IN_CODE_LENGTH) return std::nullopt;
    for (const char b : code)
        if (b < '0' || b > '9') return std::nullopt;
    return code;
}

std::optional<std::string> valid_clan_name(std::string_view text) {
    // Nothing is dropped here, unlike in sanitize_player_name: one foreign character refuses the
    // whole name. The length is taken after joining, so "a   b" counts as 3.
    const std::vector<char32_t> name = join_words(decode_utf8_text(text));
    if (name.size() < CLAN_NAME_MIN || name.size() > CLAN_NAME_MAX) return std::nullopt;
    for (const char32_t c : name)
        if (!is_name_character(c)) return std::nullopt;
    return to_utf8(name);
}

std::optional<std::string> normalize_room_code(std::string_view text) {
    std::string code;
    for (const char32_t c : decode_utf8_text(text)) {
        if (is_unicode_space(c) || c == U'-') continue;
        // Only ASCII letters are raised, which is all CODE_ALPHABET needs: "ab-3d" gives "AB3D".
        // The symbols it leaves out, such as 0 and O, are refused and not replaced by a
        // look-alike.
        append_utf8(code, (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c);
    }
    if (code.size() != ROOM_CODE_LENGTH) return std::nullopt;
    for (const char b : code)
        if (CODE_ALPHABET.find(b) == std::string_view::npos) return std::nullopt;
    return code;
}

}  // namespace dunavrel_protocol
