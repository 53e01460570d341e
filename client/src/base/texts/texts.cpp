// The text lookups: direct selection by language and key, and the joins of table texts.
#include "client/src/base/texts/texts.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "client/src/base/texts/base_rows.hpp"
#include "client/src/base/texts/boss_card_rows.hpp"
#include "client/src/base/texts/campaign_rows.hpp"
#include "client/src/base/texts/editor_rows.hpp"
#include "client/src/base/texts/home_rows.hpp"
#include "client/src/base/texts/lobby_rows.hpp"
#include "client/src/base/texts/maps_rows.hpp"
#include "client/src/base/texts/menu_rows.hpp"
#include "client/src/base/texts/online_hud_rows.hpp"
#include "client/src/base/texts/online_rows.hpp"
#include "client/src/base/texts/pad_rows.hpp"
#include "client/src/base/texts/progress_rows.hpp"
#include "client/src/base/texts/refusal_rows.hpp"
#include "client/src/base/texts/results_rows.hpp"
#include "client/src/base/texts/shop_rows.hpp"
#include "client/src/base/texts/small_rows.hpp"
#include "client/src/base/texts/tutorial_rows.hpp"
#include "core/src/state/check.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::texts {

// The keyed tables check their own keys; these tables are indexed by number.
static_assert(ACTION_ROWS.size() == ACTION_COUNT);
// Ties the published count to the table: row_text bounds a hint by the table's own size, so a row
// added without raising the constant stops the build here.
static_assert(HINT_ROWS.size() == CONTROL_HINT_COUNT);
static_assert(LEAGUE_ROWS.size() == LEAGUE_COUNT);

namespace {

// Reserves the exact final length, one space included, so the appends never have to grow the
// string. The space goes in even when a part is empty.
std::string joined(std::string_view first, std::string_view second) {
    std::string out;
    out.reserve(first.size() + 1 + second.size());
    out.append(first).append(" ").append(second);
    return out;
}

}  // namespace

// Goes through row_text, so a key outside the table fails its check instead of falling back to
// another row. The language needs no check, as slot_of maps every value to a column.
std::string_view base_text(Language lang, BaseText key) {
    return row_text(BASE_ROWS, lang, key);
}

std::string_view online_text(Language lang, OnlineText key) {
    return row_text(ONLINE_ROWS, lang, key);
}

std::string_view online_hud_text(Language lang, OnlineHudText key) {
    return row_text(ONLINE_HUD_ROWS, lang, key);
}

std::string_view progress_text(Language lang, ProgressText key) {
    return row_text(PROGRESS_ROWS, lang, key);
}

std::string_view lobby_text(Language lang, LobbyText key) {
    return row_text(LOBBY_ROWS, lang, key);
}

std::string_view menu_text(Language lang, MenuText key) {
    return row_text(MENU_ROWS, lang, key);
}

std::string_view maps_text(Language lang, MapsText key) {
    return row_text(MAPS_ROWS, lang, key);
}

// Walks the rows in order and returns the first whose code matches exactly, case included. An
// unlisted code gives nullopt, which leaves the choice of a fallback to the caller.
std::optional<std::string_view> refusal_text(Language lang, std::string_view code) {
    for (const CodedRow& row : REFUSAL_ROWS)
        if (row.code == code) return row.text[slot_of(lang)];
    return std::nullopt;
}

std::string_view shop_text(Language lang, ShopText key) {
    return row_text(SHOP_ROWS, lang, key);
}

std::string_view results_text(Language lang, ResultsText key) {
    return row_text(RESULTS_ROWS, lang, key);
}

std::string_view tutorial_text(Language lang, TutorialText key) {
    return row_text(TUTORIAL_ROWS, lang, key);
}

std::string_view campaign_text(Language lang, uint8_t index) {
    return row_text(CAMPAIGN_ROWS, lang, index);
}

std::string_view golden_heart_name(Language lang) {
    return row_text(CAMPAIGN_NAME_ROWS, lang, 0);
}

// Row 0 holds the mine bosses' label and row 1 the final bosses'.
std::string_view boss_rank_label(Language lang, bool final_boss) {
    return row_text(BOSS_RANK_ROWS, lang, final_boss ? 1 : 0);
}

std::string_view boss_tagline(Language lang, uint8_t boss) {
    // The table's last row belongs to golden_heart_tagline, so the clamp stops one row short of
    // it. With bosses 0-10 and the heart in row 11, boss 200 reads row 10.
    return row_text(BOSS_TAGLINE_ROWS, lang,
                    std::min<std::size_t>(boss, BOSS_TAGLINE_ROWS.size() - 2));
}

std::string_view golden_heart_tagline(Language lang) {
    return row_text(BOSS_TAGLINE_ROWS, lang, BOSS_TAGLINE_ROWS.size() - 1);
}

std::string_view home_text(Language lang, HomeText key) {
    return row_text(HOME_ROWS, lang, key);
}

std::string_view pad_text(Language lang, PadText key) {
    return row_text(PAD_ROWS, lang, key);
}

std::string_view editor_text(Language lang, EditorText key) {
    return row_text(EDITOR_ROWS, lang, key);
}

std::string_view editor_hub_text(Language lang, uint8_t key) {
    // Takes a bare number, so it clamps to the last row where editor_text would fail its check.
    return row_or_last(EDITOR_ROWS, lang, key);
}

// Consumes the pattern from the left and never rescans what it wrote, so a value that itself
// contains "{}" stays as it is. For example, "{} x {}" with the single value "A" gives "A x ?".
std::string fill_text_slots(std::string_view pattern, std::span<const std::string> values) {
    constexpr std::string_view SLOT = "{}";
    std::string out;
    size_t next = 0;
    for (;;) {
        const auto at = pattern.find(SLOT);
        if (at == std::string_view::npos) break;
        out.append(pattern.substr(0, at));
        out.append(next < values.size() ? std::string_view(values[next]) : std::string_view("?"));
        ++next;
        pattern.remove_prefix(at + SLOT.size());
    }
    // What remains after the last slot, or the whole pattern when it has none.
    out.append(pattern);
    return out;
}

std::string issue_text(Language lang, const dunavrel_core::MapIssue& issue) {
    using dunavrel_core::MapIssueKind;
    const auto kind = std::to_underlying(issue.kind);
    std::string out;
    if (issue.kind == MapIssueKind::OwnCode) {
        out = issue.message;
    } else {
        // The titles skip the checker's own kind.
        const auto own = std::to_underlying(MapIssueKind::OwnCode);
        // Kinds below OwnCode keep their number and those above move down one, closing the gap it
        // leaves in the titles: if OwnCode were 4, kind 5 would take title 4. OwnCode itself never
        // gets here, so the subtraction cannot start from 0. The clamp keeps an unknown kind on
        // the last title, inside the range problem_title_key is given.
        const auto n = static_cast<uint8_t>(
            std::min<unsigned>(kind < own ? kind : kind - 1U, EDITOR_PROBLEM_TITLES - 1U));
        out = editor_text(lang, problem_title_key(n));
    }
    // Tests that a cell is present, not its coordinates, so the cell at the origin still prints "
    // (0, 0)".
    if (issue.cell)
        out += " (" + std::to_string(issue.cell->x) + ", " + std::to_string(issue.cell->y) + ")";
    return out;
}

std::string_view action_name(Language lang, uint8_t action) {
    return row_text(ACTION_ROWS, lang, action);
}

std::string_view item_name(Language lang, dunavrel_core::ItemKind kind) {
    return row_text(ITEM_ROWS, lang, kind);
}

std::string control_hint_label(Language lang, uint8_t hint) {
    return joined(row_text(HINT_ROWS, lang, hint), GAMEPAD_WORD[slot_of(lang)]);
}

std::string player_word(Language lang, uint32_t n) {
    return joined(PLAYER_WORD[slot_of(lang)], std::to_string(n));
}

std::string league_name(Language lang, uint8_t league, uint8_t division) {
    // The league comes from rating records; a value past the table reads as the top league
    // rather than stopping the game.
    const auto index = std::min<std::size_t>(league, LEAGUE_COUNT - 1);
    const std::string_view name = LEAGUE_ROWS[index][slot_of(lang)];
    // Division 0, which league_rank gives the top league, falls outside this range and yields the
    // bare name. The lower bound also protects the index, since division - 1 must not go below 0.
    if (division >= 1 && division <= DIVISION_NUMERALS.size()) {
        return joined(name, DIVISION_NUMERALS[division - 1]);
    }
    return std::string(name);
}

LeagueRank league_rank(int32_t points) {
    // Without this, -50 would leave a remainder of -50, which the cast to uint32_t would turn into
    // a huge number.
    const int32_t p = std::max(points, 0);
    LeagueRank rank;
    // Leagues are 300 points wide, and the cap holds every rating from 1800 up in league 6: 2400 /
    // 300 is 8, read as 6.
    rank.league = static_cast<uint8_t>(std::min(p / 300, 6));
    if (p >= TOP_LEAGUE_POINTS) {
        rank.division = 0;
        rank.points = static_cast<uint32_t>(p - TOP_LEAGUE_POINTS);
    } else {
        // For 1475 points the league is 4, which starts at 1200; the 275 left give 275 / 100 + 1 =
        // division 3, with 75 points into it. The plain remainder below works because every league
        // starts on a multiple of 100.
        rank.division = static_cast<uint8_t>((p - 300 * rank.league) / 100 + 1);
        rank.points = static_cast<uint32_t>(p % 100);
    }
    return rank;
}

// For a custom map the result may be a view of custom_name itself, so the caller's string must
// outlive the returned view. The other results are constant texts.
std::string_view map_display_name(Language lang, const dunavrel_core::MapChoice& choice,
                                  std::string_view custom_name) {
    switch (choice.tag) {
        case dunavrel_core::MapChoiceTag::Fixed:
            return row_text(ARENA_ROWS, lang, choice.builtin);
        case dunavrel_core::MapChoiceTag::Random:
            return RANDOM_MAP_NAME[slot_of(lang)];
        case dunavrel_core::MapChoiceTag::Custom:
            break;
    }
    // A map whose metadata holds an empty name would otherwise show nothing at all.
    if (!custom_name.empty()) return custom_name;
    return COMMUNITY_MAP_NAME[slot_of(lang)];
}

std::string_view community_map_name(Language lang) {
    return COMMUNITY_MAP_NAME[slot_of(lang)];
}

// Copies no names: the result keeps the caller's span, so the list must stay alive while the
// result is used. With 8 players and 3 bots, humans is 5 and slots 0-4 count as human; a bot count
// equal to or above the player count gives 0 instead of wrapping.
MatchNames match_names(const dunavrel_core::GameState& game,
                       std::optional<std::span<const std::optional<std::string>>> names) {
    // The bots take the last slots, so the humans are the first player_count - bot_count.
    const uint32_t humans = game.player_count > game.bot_count
                                ? static_cast<uint32_t>(game.player_count - game.bot_count)
                                : 0;
    return MatchNames{game.mode, names, humans};
}

std::string player_display_name(const MatchNames& match, Language lang, uint32_t slot) {
    // A slot past the end of the list is treated like an unnamed one and gets a default name.
    if (match.names && slot < match.names->size()) {
        const auto& own = (*match.names)[slot];
        // Only an absent entry falls through to the defaults; an entry that holds an empty string
        // is returned empty.
        if (own) return *own;
    }
    std::string_view fallback;
    if (match.mode == dunavrel_core::Mode::BattleRoyale) {
        fallback =
            slot < match.humans ? YOU_WORD[slot_of(lang)] : BOT_NAMES[slot % BOT_NAMES.size()];
    } else {
        fallback = slot_colour_name(lang, slot);
    }
    // A player who chose a default name as their own would be mistaken for the unnamed slot.
    if (match.names) {
        // This slot has no name of its own by now, so a match can only come from another slot.
        // Unset entries are skipped, so two slots that share a default name do not prefix each
        // other. The comparison uses the default in the current language.
        const bool taken =
            std::any_of(match.names->begin(), match.names->end(),
                        [&](const std::optional<std::string>& n) { return n && *n == fallback; });
        if (taken) return std::string(BOT_PREFIX).append(fallback);
    }
    return std::string(fallback);
}

// English looks at the last two digits as well as the last one, because 11, 12 and 13 keep "th" in
// every hundred: 111 gives "111th" but 121 gives "121st". Place 0 reads "0th".
std::string ordinal_place(Language lang, uint32_t place) {
    if (lang != Language::En) return std::to_string(place) + "º";
    const uint32_t last = place % 10, tens = place % 100;
    const char* suffix = "th";
    if (last == 1 && tens != 11) suffix = "st";
    if (last == 2 && tens != 12) suffix = "nd";
    if (last == 3 && tens != 13) suffix = "rd";
    return std::to_string(place) + suffix;
}

}  // namespace dunavrel_client::texts
