// The lookups of the match's texts, the battle-royale death feed's among them, and of the menu
// lists' own texts.
#include "client/src/base/texts/feed_rows.hpp"
#include "client/src/base/texts/list_rows.hpp"
#include "client/src/base/texts/match_rows.hpp"
#include "client/src/base/texts/small_rows.hpp"
#include "client/src/base/texts/texts.hpp"

namespace dunavrel_client::texts {

// Answers text requests by picking a row of a constant table and the column of the language.
// Lookups by a text key go through row_text; those by a plain number, such as a close reason or a
// slot, go through row_or_last, as does item_hint after widening its kind. pickup_word and
// feed_text add a choice of their own. No state is kept, so calls may come in any order.
std::string_view match_text(Language lang, MatchText key) {
    return row_text(MATCH_ROWS, lang, key);
}

std::string_view format_text(Language lang, FormatText key) {
    return row_text(FORMAT_ROWS, lang, key);
}

std::string_view pickup_word(Language lang, dunavrel_core::ItemKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    // A kind past the 19 rows, from 19 up, gives an empty view instead of a read beyond the array.
    return k < PICKUP_ROWS.size() ? PICKUP_ROWS[k][slot_of(lang)] : std::string_view{};
}

std::string_view feed_text(Language lang, FeedText key, bool own) {
    // The player's own wording covers just the first keys of FeedText, so its size decides whether
    // a key has one.
    if (own && std::to_underlying(key) < FEED_OWN_ROWS.size())
        return row_text(FEED_OWN_ROWS, lang, key);
    // Reached for other players' events and for own events whose key lies past the own rows.
    return row_text(FEED_ROWS, lang, key);
}

std::string_view list_text(Language lang, ListText key) {
    return row_text(LIST_ROWS, lang, key);
}

std::string_view item_hint(Language lang, dunavrel_core::ItemKind kind) {
    return row_or_last(ITEM_HINT_ROWS, lang, static_cast<uint64_t>(kind));
}

std::string_view key_name(Language lang, KeyNameText key) {
    return row_text(KEY_NAME_ROWS, lang, key);
}

std::string_view link_text(Language lang, LinkText key) {
    return row_text(LINK_ROWS, lang, key);
}

std::string_view close_reason_text(Language lang, uint64_t code) {
    return row_or_last(CLOSE_REASON_ROWS, lang, code);
}

std::string_view server_error_text(Language lang, uint64_t error) {
    return row_or_last(SERVER_ERROR_ROWS, lang, error);
}

std::string_view sound_test_entry_name(Language lang, uint64_t entry) {
    return row_or_last(SOUND_TEST_ROWS, lang, entry);
}

std::string_view slot_colour_name(Language lang, uint64_t slot) {
    return row_or_last(SLOT_COLOUR_ROWS, lang, slot);
}

}  // namespace dunavrel_client::texts
