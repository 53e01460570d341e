// The lookups of the Mine Journal's titles and the crew races' names.
#include <algorithm>

#include "client/src/base/texts/journal_rows.hpp"
#include "client/src/base/texts/texts.hpp"

namespace dunavrel_client::texts {

// Story titles come from a linear search by id, race names from a bounded index and the choice
// word from a direct read.
std::string_view journal_story_title(Language lang, std::string_view id, bool gold_earned) {
    // Tested ahead of the search, because the table holds this id too and would answer with the
    // unearned title.
    if (id == GOLD_ENDING_ID && gold_earned) return GOLD_ENDING_EARNED_TITLE[slot_of(lang)];
    const auto* row = std::find_if(STORY_TITLE_ROWS.begin(), STORY_TITLE_ROWS.end(),
                                   [&](const StoryTitleRow& r) { return r.id == id; });
    return row != STORY_TITLE_ROWS.end() ? row->text[slot_of(lang)]
                                         : UNKNOWN_STORY_TITLE[slot_of(lang)];
}

std::string_view crew_race_name(Language lang, uint8_t race) {
    // Race 4 or above reads row 0, the miner.
    return row_or_last(CREW_RACE_ROWS, lang, race < CREW_RACE_ROWS.size() ? race : 0);
}

std::string_view journal_choose_word(Language lang) {
    return JOURNAL_CHOOSE[slot_of(lang)];
}

}  // namespace dunavrel_client::texts
