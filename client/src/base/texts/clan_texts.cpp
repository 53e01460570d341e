// The clan texts' lookups.
#include "client/src/base/texts/clan_rows.hpp"
#include "client/src/base/texts/texts.hpp"

namespace dunavrel_client::texts {

// Picks one clan text by language. Sentences are found by enum key, while emblems, colours and
// tiers arrive as plain 64-bit numbers counted from 0 and go through `row_or_last` instead.
std::string_view clan_text(Language lang, ClanText key) {
    return row_text(CLAN_ROWS, lang, key);
}
std::string_view clan_emblem_name(Language lang, uint64_t icon) {
    return row_or_last(CLAN_EMBLEM_ROWS, lang, icon);
}
std::string_view clan_colour_name(Language lang, uint64_t color) {
    return row_or_last(CLAN_COLOUR_ROWS, lang, color);
}
std::string_view clan_tier_name(Language lang, uint64_t tier) {
    return row_or_last(CLAN_TIER_ROWS, lang, tier);
}

}  // namespace dunavrel_client::texts
