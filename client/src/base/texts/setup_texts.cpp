// The match setup's lookups: the keyed texts and the tables by mode, arena and item kind.
#include <algorithm>
#include <cstddef>

#include "client/src/base/texts/setup_rows.hpp"
#include "client/src/base/texts/texts.hpp"

namespace dunavrel_client::texts {

static_assert(MODE_LINE_ROWS.size() == 5);
static_assert(MODE_DESCRIPTION_ROWS.size() == 6);
static_assert(ARENA_LINE_ROWS.size() == dunavrel_core::ARENA_COUNT);

namespace {

// A value past its table reads as the table's first row: the values come from settings and
// room records, and a wrong one should show a word rather than stop the game.
template <std::size_t N, typename Key>
std::string_view row_or_first(const std::array<TextRow, N>& rows, Language lang, Key key) {
    const auto index = static_cast<std::size_t>(key);
    return rows[index < N ? index : 0][slot_of(lang)];
}

}  // namespace

std::string_view setup_text(Language lang, SetupText key) {
    return row_or_first(SETUP_ROWS, lang, key);
}

std::string_view mode_line(Language lang, dunavrel_core::Mode mode) {
    return row_or_first(MODE_LINE_ROWS, lang, mode);
}

std::string_view mode_description(Language lang, dunavrel_core::Mode mode) {
    return row_or_first(MODE_DESCRIPTION_ROWS, lang, mode);
}

std::string_view arena_line(Language lang, dunavrel_core::ArenaIndex arena) {
    return row_or_first(ARENA_LINE_ROWS, lang, arena);
}

}  // namespace dunavrel_client::texts
