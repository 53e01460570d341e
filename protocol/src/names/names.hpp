// The checks of the names and codes players type: player names, nicknames, e-mail addresses,
// sign-in codes, clan names and room or pairing codes. Each gives the canonical text or none,
// never a message; the calling screen decides what to show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dunavrel_protocol {

// The 32 symbols of room and pairing codes: no I, O, 0 or 1.
inline constexpr std::string_view CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
inline constexpr size_t ROOM_CODE_LENGTH = 4;
inline constexpr size_t PLAYER_NAME_MAX = 16;  // characters

// ASCII letters and digits, the Latin-1 letters (U+00C0-U+00FF but × and ÷) and the marks
// space ! ' - . ? _, shared by player names, nicknames and clan names.
[[nodiscard]] bool is_name_character(char32_t c);

// The text without white space at either end.
[[nodiscard]] std::string trim_text(std::string_view text);

// White space as spaces, other foreign characters dropped, runs of spaces as one, at most 16
// characters; none when nothing is left.
[[nodiscard]] std::optional<std::string> sanitize_player_name(std::string_view text);

// A name a server sends (an inviter, a room member, a friend, a clan member, a notice's sender,
// a map's author), held to the names' rule: sanitize_player_name's name, or empty when nothing
// of it is left. Never longer than the text.
[[nodiscard]] std::string held_server_name(std::string_view text);

// The most characters of a text a server sends for the screen (a notice, a room code, a map's
// name): what the longest line of a toast or a card shows, with room to spare.
inline constexpr size_t SERVER_TEXT_MAX = 200;  // characters

// The UTF-8 text cut after SERVER_TEXT_MAX characters.
[[nodiscard]] std::string bounded_server_text(std::string_view text);

// The name when the text is already clean (3 to 16 characters; only surrounding white space
// may differ), else none.
[[nodiscard]] std::optional<std::string> valid_nickname(std::string_view text);

// Unicode's full lower-case mapping, the same in every language (no Turkish dotless i).
[[nodiscard]] std::string lower_case(std::string_view text);

// The trimmed, lower-cased address (Unicode lower-case mapping), or none.
[[nodiscard]] std::optional<std::string> valid_email(std::string_view text);

// The six-digit sign-in code without its white space and dashes, or none.
[[nodiscard]] std::optional<std::string> strip_code_separators(std::string_view text);

// The name with runs of white space as single spaces, when it has 3 to 20 name characters.
[[nodiscard]] std::optional<std::string> valid_clan_name(std::string_view text);

// The four-symbol code in upper case without white space or dashes, or none.
[[nodiscard]] std::optional<std::string> normalize_room_code(std::string_view text);

}  // namespace dunavrel_protocol
