// The drive script's text: its steps, its key names and its pointer positions, apart from the
// steps' work on the world so that the script's fuzz target compiles them alone.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "client/src/automation/autoshot/drive/drive.hpp"

namespace dunavrel_client::autoshot::drive {
namespace {

// The keys a script may name.
constexpr std::array<DriveKey, 19> DRIVE_KEYS = {{
    {"KeyW", "w"},     {"KeyA", "a"},     {"KeyS", "s"},      {"KeyD", "d"},   {"KeyQ", "q"},
    {"KeyE", "e"},     {"KeyB", "b"},     {"Enter", ""},      {"Tab", ""},     {"Space", " "},
    {"Escape", ""},    {"Delete", ""},    {"Digit1", "1"},    {"Digit2", "2"}, {"ArrowUp", ""},
    {"ArrowDown", ""}, {"ArrowLeft", ""}, {"ArrowRight", ""}, {"F5", ""},
}};

}  // namespace

// Names match exactly, case included. The pointer leads into the constant table, so it stays valid
// for the whole run. carry_out dereferences the result unchecked, which holds because
// drive_key_code has already turned down any name this lookup misses.
const DriveKey* drive_key(std::string_view name) {
    const auto at = std::ranges::find(DRIVE_KEYS, name, &DriveKey::name);
    return at == DRIVE_KEYS.end() ? nullptr : &*at;
}

namespace {

// The whole piece has to read as one number: "12.5" passes, while "12px", " 12" and "+12" give
// none, since from_chars skips no blanks and takes no plus sign.
std::optional<float> float_piece(std::string_view piece) {
    if (piece.empty()) return std::nullopt;
    float value = 0.0f;
    const char* end = piece.data() + piece.size();
    const auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string_view trim_blanks(std::string_view text) {
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string> parse_script(std::string_view script) {
    std::vector<std::string> steps;
    while (true) {
        const std::size_t comma = script.find(',');
        // On the last piece comma is npos and substr takes all that is left, so that piece is
        // stored before the loop breaks. "k:Enter,, w:5 " yields "k:Enter" and "w:5".
        const std::string_view piece = trim_blanks(script.substr(0, comma));
        if (!piece.empty()) steps.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        script.remove_prefix(comma + 1);
    }
    return steps;
}

std::optional<std::pair<float, float>> pointer_of(std::string_view argument) {
    std::optional<float> x;
    while (true) {
        const std::size_t colon = argument.find(':');
        // A piece that is no number is skipped rather than ending the search: "12:abc:40" gives
        // (12, 40). With "12" alone x is set, no colon is left and the result is none.
        if (const auto value = float_piece(argument.substr(0, colon))) {
            if (x) return std::pair{*x, *value};
            x = value;
        }
        if (colon == std::string_view::npos) return std::nullopt;
        argument.remove_prefix(colon + 1);
    }
}

}  // namespace dunavrel_client::autoshot::drive
