// The field kinds: the characters each takes, its length, what it opens with and what it
// commits; opening a field and typing one character.
#include <array>
#include <string>
#include <string_view>

#include "client/src/shell/text_input/inputs.hpp"
#include "client/src/shell/text_input/text_input.hpp"

namespace dunavrel_client::text_input {
namespace {

// Turns typed characters into field text and field text into committed values, driven by one table
// of rules indexed by field kind. open_text_input puts a fresh TextEdit into MenuState, holding
// the stored value or nothing. The typing system then passes it decoded characters through
// filter_typed_char, which looks up the kind's rule, maps the character and appends it.
// field_commit_value reads the same buffer and may refuse it. The filter sees typed characters
// only, so a value loaded at opening is not filtered here.
constexpr std::string_view CODE_ALPHABET = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// By field kind 0-12.
constexpr std::array<FieldRule, menu::TEXT_FIELD_KIND_COUNT> FIELD_RULES = {{
    {CharClass::Name, 16, false},        // PlayerName
    {CharClass::CodeAlphabet, 4, true},  // RoomCode
    {CharClass::Printable, 120, false},  // ServerAddress
    {CharClass::Printable, 254, false},  // Email
    {CharClass::Digits, 6, true},        // EmailCode
    {CharClass::Name, 16, false},        // Nickname
    {CharClass::Name, 16, true},         // FriendName
    {CharClass::Name, 32, false},        // MapName
    {CharClass::Name, 140, false},       // MapDescription
    {CharClass::NameAndAt, 33, false},   // CommunitySearch
    {CharClass::Digits, 4, true},        // BirthYear
    {CharClass::Name, 20, false},        // ClanName
    {CharClass::Name, 20, true},         // ClanSearch
}};

bool is_name_char(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    // 0xC0 to 0xFF are the accented letters of Latin-1, with the multiplication sign 0xD7 and the
    // division sign 0xF7 cut out. U+00E9 passes, while U+0151 lies beyond the range and is
    // refused.
    if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7) return true;
    return c == ' ' || c == '!' || c == '\'' || c == '-' || c == '.' || c == '?' || c == '_';
}

// The character as the class takes it (folded for the code alphabet), or none.
std::optional<char32_t> accepted(CharClass chars, char32_t c) {
    switch (chars) {
        case CharClass::CodeAlphabet: {
            if (c >= 'a' && c <= 'z') c = c - 'a' + 'A';
            // The range test must come before the cast to char: U+0141 would otherwise shrink to
            // 0x41 and pass as 'A'. I, O, 0 and 1 are not in the alphabet, so they are refused.
            if (c > 0x7F || CODE_ALPHABET.find(static_cast<char>(c)) == std::string_view::npos)
                return std::nullopt;
            return c;
        }
        case CharClass::Printable:
            // The range starts at 0x21, one past the space, so no space can be typed into an
            // address or e-mail.
            return c >= 0x21 && c <= 0x7E ? std::optional<char32_t>(c) : std::nullopt;
        case CharClass::Digits:
            return c >= '0' && c <= '9' ? std::optional<char32_t>(c) : std::nullopt;
        case CharClass::Name:
            return is_name_char(c) ? std::optional<char32_t>(c) : std::nullopt;
        case CharClass::NameAndAt:
            return is_name_char(c) || c == '@' ? std::optional<char32_t>(c) : std::nullopt;
    }
    return std::nullopt;
}

// A text of spaces alone gives none for a map name but an empty string for a map description,
// where `empty_ok` is true. The result is a copy, since `t` only points into the caller's text.
std::optional<std::string> trimmed(std::string_view text, bool empty_ok) {
    const std::string_view t = dunavrel_core::trim_unicode_space(text);
    if (t.empty() && !empty_ok) return std::nullopt;
    return std::string(t);
}

}  // namespace

const FieldRule& field_rule(TextFieldKind kind) {
    // The enum's number is the row number, so the rows of FIELD_RULES must stay in the order of
    // TextFieldKind.
    const auto index = static_cast<std::size_t>(kind);
    DUNAVREL_ENGINE_CHECK(index < FIELD_RULES.size(), "text field kind {}", index);
    return FIELD_RULES[index];
}

void filter_typed_char(TextEdit& edit, char32_t c, float now) {
    // Stamped before any refusal, so even a refused character restarts the caret's blink in its
    // shown half.
    edit.last_edit = now;
    const FieldRule& rule = field_rule(edit.kind);
    const auto mapped = accepted(rule.chars, c);
    if (!mapped) return;
    // Counts characters, not bytes: sixteen two-byte letters fill a player name though they take
    // 32 bytes.
    if (dunavrel_core::utf8_scalar_count(edit.text) >= rule.max_chars) return;
    // Typing "a", two spaces and "b" gives "a b". Looking at the last byte is enough, because the
    // bytes of a longer UTF-8 character are all 0x80 or above and cannot equal a space.
    if (*mapped == ' ' && (edit.text.empty() || edit.text.back() == ' ')) return;
    dunavrel_core::append_utf8(edit.text, *mapped);
}

// Besides giving the value, this decides in apply_typing whether a touch commits the field or
// closes it.
std::optional<std::string> field_commit_value(const TextEdit& edit) {
    namespace checks = inputs::name_checks;
    switch (edit.kind) {
        case TextFieldKind::PlayerName:
            return inputs::sanitize_player_name(edit.text);
        case TextFieldKind::RoomCode:
            // Given as typed, so the caller can get fewer than four characters, or none.
            return edit.text;
        case TextFieldKind::ServerAddress:
            return edit.text.empty() ? std::string(settings::DEFAULT_SERVER_URL) : edit.text;
        case TextFieldKind::Email:
            return checks::valid_email(edit.text);
        case TextFieldKind::EmailCode:
            return checks::strip_code_separators(edit.text);
        case TextFieldKind::Nickname:
        case TextFieldKind::FriendName:
            return checks::valid_nickname(edit.text);
        case TextFieldKind::MapName:
        case TextFieldKind::ClanSearch:
            return trimmed(edit.text, false);
        case TextFieldKind::MapDescription:
        case TextFieldKind::CommunitySearch:
            return trimmed(edit.text, true);
        case TextFieldKind::BirthYear:
            // The filter already limits the text to digits, so only the length is left to test:
            // "199" gives none.
            return dunavrel_core::utf8_scalar_count(edit.text) == 4 ? std::optional(edit.text)
                                                                    : std::nullopt;
        case TextFieldKind::ClanName:
            return checks::valid_clan_name(edit.text);
    }
    return std::nullopt;
}

void open_text_input(dunavrel_engine::World& world, TextFieldKind kind, AfterCommit then) {
    std::string value;
    if (!field_rule(kind).opens_empty) {
        const auto& state = menu::read_required<menu::MenuState>(world, "menu::MenuState");
        switch (kind) {
            case TextFieldKind::PlayerName:
                value = menu::read_required<settings::Settings>(world, "Settings").player_name;
                break;
            case TextFieldKind::ServerAddress:
                value = menu::read_required<settings::Settings>(world, "Settings").server_url;
                break;
            case TextFieldKind::MapName:
            case TextFieldKind::MapDescription:
                value = menu::map_text(world, kind);
                break;
            case TextFieldKind::CommunitySearch:
                value = menu::community_search(world);
                break;
            default:
                // Of the kinds that open with a value, e-mail, nickname and clan name come here.
                // Their value depends on the screen that is showing as well as on the kind.
                value = menu::text_field_value(
                    menu::read_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi"),
                    state.screen.kind, kind);
                break;
        }
    }
    const float now = inputs::frame_secs(world);
    // The edit time is the opening time, so the caret starts out shown. The false leaves the field
    // unarmed, which makes apply_typing skip its first frame.
    menu::write_required<menu::MenuState>(world, "menu::MenuState")->text_edit =
        TextEdit{std::move(value), now, false, then, kind};
}

}  // namespace dunavrel_client::text_input
