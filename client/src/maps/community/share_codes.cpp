// Share codes and the map link: the checks and the text, apart from the world so that the
// fuzz target of the codes compiles them alone.
#include <string>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"

namespace dunavrel_client::community {
namespace {

char ascii_upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string trimmed_ascii(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return std::string(text.substr(first, last - first + 1));
}

bool is_share_code(std::string_view text) {
    if (text.size() != SHARE_CODE_LENGTH) return false;
    for (const char c : text)
        if (SHARE_CODE_ALPHABET.find(ascii_upper(c)) == std::string_view::npos) return false;
    return true;
}

std::optional<std::string> share_code_of(std::string_view text) {
    std::string code = trimmed_ascii(text);
    if (!is_share_code(code)) return std::nullopt;
    for (char& c : code) c = ascii_upper(c);
    return code;
}

std::string share_link(std::string_view code) {
    const std::optional<std::string> checked = share_code_of(code);
    if (!checked) return {};
    return std::string(MAP_LINK_BASE) + "/m/" + *checked;
}

}  // namespace dunavrel_client::community
