// Case mapping with ICU's root locale, so that results never depend on the user's locale.
#include "engine/src/text/case_mapping.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace dunavrel_engine::text {
namespace {

// Converts UTF-8 to ICU's UTF-16 strings, maps case on the whole string, since a mapping may
// change its length, and converts back. Malformed input comes back as replacement characters, not
// as its original bytes. The counter needs no conversion and walks the bytes directly.
icu::UnicodeString from_utf8(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string to_utf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

}  // namespace

std::string to_upper(std::string_view utf8) {
    icu::UnicodeString s = from_utf8(utf8);
    s.toUpper(icu::Locale::getRoot());
    return to_utf8(s);
}

std::string to_lower(std::string_view utf8) {
    icu::UnicodeString s = from_utf8(utf8);
    s.toLower(icu::Locale::getRoot());
    return to_utf8(s);
}

size_t scalar_count(std::string_view utf8) {
    const auto n = static_cast<int32_t>(utf8.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
    size_t count = 0;
    int32_t i = 0;
    while (i < n) {
        UChar32 c = 0;
        // Moves i past what it read. For "aß", three bytes, i goes 0, 1, 3 and the count is 2.
        U8_NEXT(bytes, i, n, c);
        ++count;
    }
    return count;
}

}  // namespace dunavrel_engine::text
