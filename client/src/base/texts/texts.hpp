// The languages, and the text lookups in Portuguese, English and Spanish, plain and formatting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "client/src/base/texts/account_keys.hpp"
#include "client/src/base/texts/base_keys.hpp"
#include "client/src/base/texts/clan_keys.hpp"
#include "client/src/base/texts/editor_keys.hpp"
#include "client/src/base/texts/feed_keys.hpp"
#include "client/src/base/texts/home_keys.hpp"
#include "client/src/base/texts/list_keys.hpp"
#include "client/src/base/texts/lobby_keys.hpp"
#include "client/src/base/texts/maps_keys.hpp"
#include "client/src/base/texts/match_keys.hpp"
#include "client/src/base/texts/menu_keys.hpp"
#include "client/src/base/texts/online_hud_keys.hpp"
#include "client/src/base/texts/online_keys.hpp"
#include "client/src/base/texts/pad_keys.hpp"
#include "client/src/base/texts/progress_keys.hpp"
#include "client/src/base/texts/results_keys.hpp"
#include "client/src/base/texts/setup_keys.hpp"
#include "client/src/base/texts/shop_keys.hpp"
#include "client/src/base/texts/tutorial_keys.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"

namespace dunavrel_core {
struct GameState;
}

namespace dunavrel_client::texts {

// The player's language, as the settings store it.
enum class Language : uint8_t { Pt = 0, En, Es };
inline constexpr std::size_t LANGUAGE_COUNT = std::to_underlying(Language::Es) + 1;

// Every lookup reads language value 0 as Portuguese, 1 as English and any other as Spanish.
// The plain lookups return a constant text, valid for the whole run, and never allocate; the
// formatting lookups return a new string.

[[nodiscard]] std::string_view base_text(Language lang, BaseText key);
[[nodiscard]] std::string_view online_text(Language lang, OnlineText key);
[[nodiscard]] std::string_view menu_text(Language lang, MenuText key);
[[nodiscard]] std::string_view maps_text(Language lang, MapsText key);
// The text of a server's refusal or map-problem code that has one ("copia", "nao_e_seu", …);
// none for any other code.
[[nodiscard]] std::optional<std::string_view> refusal_text(Language lang, std::string_view code);
[[nodiscard]] std::string_view shop_text(Language lang, ShopText key);
[[nodiscard]] std::string_view results_text(Language lang, ResultsText key);
[[nodiscard]] std::string_view setup_text(Language lang, SetupText key);
// The tutorial's page words; the templates among them hold one "{}".
[[nodiscard]] std::string_view tutorial_text(Language lang, TutorialText key);

// The account texts; the templates among them hold one "{}", which `fill_text` fills. An
// error code's text is by its number (past the 43 codes, the last); the two codes with a value
// (5 a wrong code, 9 a suspension) give their texts without it.
[[nodiscard]] std::string_view account_text(Language lang, AccountText key);
[[nodiscard]] std::string_view api_error_code_text(Language lang, uint8_t code);
// The first "{}" of the pattern replaced by the value.
[[nodiscard]] std::string fill_text(std::string_view pattern, std::string_view value);
// A place in a ranking: "1st", "22nd", "13th" in English; the number and "º" in the other
// languages.
[[nodiscard]] std::string ordinal_place(Language lang, uint32_t place);
// A wait rounded up to one unit: "59 s", "2 min", "1 h", "2 days".
[[nodiscard]] std::string format_wait_time(Language lang, uint32_t seconds);
// The UTC calendar date of a Unix time in seconds: month first in English ("02/29/2024"), day
// first in every other language; any value gives a date.
[[nodiscard]] std::string format_date(Language lang, int64_t seconds);
// An amount in cents with its currency: "R$ 19,90", "US$ 0.05", "€ 10,00", else the number and
// the code in capitals ("1234.56 GBP"); English parts the cents with a point, the others a comma.
[[nodiscard]] std::string format_price_cents(Language lang, uint32_t cents,
                                             std::string_view currency);

// The same date without the year: "11/14" in English, "14/11" in the other languages.
[[nodiscard]] std::string format_day_month(Language lang, int64_t seconds);
// A suspended account, with its end date when known.
[[nodiscard]] std::string account_error_text(Language lang, std::optional<int64_t> until);

// The clan rows' and the clan screen's texts; the emblem, colour and weekly tier names by
// number (a number past its table reads as the last name).
[[nodiscard]] std::string_view clan_text(Language lang, ClanText key);
[[nodiscard]] std::string_view clan_emblem_name(Language lang, uint64_t icon);
[[nodiscard]] std::string_view clan_colour_name(Language lang, uint64_t color);
[[nodiscard]] std::string_view clan_tier_name(Language lang, uint64_t tier);

// The match setup's descriptions: a mode's one line on the picker (modes 0-4; any other reads as
// classic), its two lines split by a newline (modes 0-5) and a built-in arena's play.
[[nodiscard]] std::string_view mode_line(Language lang, dunavrel_core::Mode mode);
[[nodiscard]] std::string_view mode_description(Language lang, dunavrel_core::Mode mode);
[[nodiscard]] std::string_view arena_line(Language lang, dunavrel_core::ArenaIndex arena);
[[nodiscard]] std::string_view home_text(Language lang, HomeText key);
// The phone-pad screens' texts: the pairing modal and this device as a pad.
[[nodiscard]] std::string_view pad_text(Language lang, PadText key);
// The map editor's texts, by key or by the key's number (past the table, the last row).
[[nodiscard]] std::string_view editor_text(Language lang, EditorText key);
[[nodiscard]] std::string_view editor_hub_text(Language lang, uint8_t key);
// The template with each "{}" filled by the next value in order; a slot past the values reads
// "?", values past the slots are dropped.
[[nodiscard]] std::string fill_text_slots(std::string_view pattern,
                                          std::span<const std::string> values);
// A map problem's line: its kind's title (a checker's own finding keeps its message, which is
// Portuguese in every language), then " (x, y)" when it points at a cell.
[[nodiscard]] std::string issue_text(Language lang, const dunavrel_core::MapIssue& issue);

// The match's centre messages and kill-feed words, its sentences with places, and the kill
// feed's pick-up words ("" for a value that is no item kind).
[[nodiscard]] std::string_view match_text(Language lang, MatchText key);
[[nodiscard]] std::string_view format_text(Language lang, FormatText key);
[[nodiscard]] std::string_view pickup_word(Language lang, dunavrel_core::ItemKind kind);
// A sentence of the battle-royale death feed, for fmt; `own` asks for the form spoken to the
// local player, which only the sentences about one player have (the others ignore it).
[[nodiscard]] std::string_view feed_text(Language lang, FeedText key, bool own = false);

// The online HUD's ping readout and reconnect banner, and its room notices for fmt.
[[nodiscard]] std::string_view online_hud_text(Language lang, OnlineHudText key);

// The crate opening's, the results offers' and the trophy road's texts, for fmt.
[[nodiscard]] std::string_view progress_text(Language lang, ProgressText key);

// The room lobby's own texts, for fmt.
[[nodiscard]] std::string_view lobby_text(Language lang, LobbyText key);

// The menu lists' own words, an item's help line, the worded key names and why the online
// session failed. The numbered lookups read a number past their table as its last row: close
// reasons 0-5, server errors 0-26 (formatted with fmt; 17 is empty), sound test entries 0-159
// and local player colours 0-3.
[[nodiscard]] std::string_view list_text(Language lang, ListText key);
[[nodiscard]] std::string_view item_hint(Language lang, dunavrel_core::ItemKind kind);
[[nodiscard]] std::string_view key_name(Language lang, KeyNameText key);
[[nodiscard]] std::string_view link_text(Language lang, LinkText key);
[[nodiscard]] std::string_view close_reason_text(Language lang, uint64_t code);
[[nodiscard]] std::string_view server_error_text(Language lang, uint64_t error);
[[nodiscard]] std::string_view sound_test_entry_name(Language lang, uint64_t entry);
[[nodiscard]] std::string_view slot_colour_name(Language lang, uint64_t slot);
// The Mine Journal's title of a story id: the gold ending's second title once `gold_earned`,
// "???" for an id it does not know; a crew race's name (0-3, any other the miner's); the
// journal's lower-case choice word.
[[nodiscard]] std::string_view journal_story_title(Language lang, std::string_view id,
                                                   bool gold_earned);
[[nodiscard]] std::string_view crew_race_name(Language lang, uint8_t race);
[[nodiscard]] std::string_view journal_choose_word(Language lang);
// The campaign's interface texts, by number 0-139 (from 113 the campaign menu's own, from 124
// the stories' and the credits', then the menu's again).
inline constexpr uint8_t CAMPAIGN_TEXT_COUNT = 140;
enum class CampaignMenuText : uint8_t {
    EasyDescription = 113,
    NormalDescription,
    HardDescription,
    CommunityChallenges,
    BrokenSave,
    MilestoneAll,
    Milestone20,
    Milestone10,
    SpeakerMiner,
    SpeakerDwarf,
    SpeakerGoblin,
    SpeakerSkeleton,
    JoinGoblin,
    JoinDwarf,
    JoinSkeleton,
    AfterDrusa,
    AfterBagre,
    AfterMandibula,
    AfterCupimRei,
    AfterMariaFumaca,
    AfterEstopim,
    AfterSalamandra,
    AfterMaoDoPoco,
    CreditsTeam,
    CreditsWritten,
    CoopRoomLost,
    HeldSave,
};
[[nodiscard]] std::string_view campaign_text(Language lang, uint8_t index);
// The final boss level's name while the run has not seen through it.
[[nodiscard]] std::string_view golden_heart_name(Language lang);
// The boss intro card's rank label, the final bosses' or the mine bosses'; the tagline of boss
// 0-10 (past them, the last boss's) and the Golden Heart's.
[[nodiscard]] std::string_view boss_rank_label(Language lang, bool final_boss);
[[nodiscard]] std::string_view boss_tagline(Language lang, uint8_t boss);
[[nodiscard]] std::string_view golden_heart_tagline(Language lang);

inline constexpr uint8_t ACTION_COUNT = 8;
inline constexpr uint8_t CONTROL_HINT_COUNT = 4;
inline constexpr uint8_t LEAGUE_COUNT = 7;

// Control action 0-7: Up, Down, Left, Right, Bomb, Detonate, Pause, Taunt.
[[nodiscard]] std::string_view action_name(Language lang, uint8_t action);
[[nodiscard]] std::string_view item_name(Language lang, dunavrel_core::ItemKind kind);

// The action word of gamepad hint 0-3 and the gamepad word: "Bomb (gamepad)".
[[nodiscard]] std::string control_hint_label(Language lang, uint8_t hint);
// The word for "player" and the number: "Player 4".
[[nodiscard]] std::string player_word(Language lang, uint32_t n);
// A league 0-6 with its division as a Roman numeral when the division is 1-3 ("Ouro II"),
// else the bare name. A league above 6 reads as the top league.
[[nodiscard]] std::string league_name(Language lang, uint8_t league, uint8_t division);
// Where a rating stands: league min(max(p, 0) / 300, 6) (a negative rating counts as 0); below
// 1800 the division 1-3 (the hundred within the league) and the points into that hundred; from
// 1800 on, the top league's division 0 and the points above 1800.
struct LeagueRank {
    uint8_t league = 0;
    uint8_t division = 1;
    uint32_t points = 0;
    friend bool operator==(const LeagueRank&, const LeagueRank&) = default;
};
inline constexpr int32_t TOP_LEAGUE_POINTS = 1800;
[[nodiscard]] LeagueRank league_rank(int32_t points);

// A built-in arena's official name, the random choice's word, or for a custom map the name the
// caller found for it (the community map word when that is empty).
[[nodiscard]] std::string_view map_display_name(Language lang,
                                                const dunavrel_core::MapChoice& choice,
                                                std::string_view custom_name = {});
// The word for a community map that has no name of its own.
[[nodiscard]] std::string_view community_map_name(Language lang);

// What a player's display name is made from: the match's mode, its per-slot names (the list
// may be absent; an entry may be empty) and its count of human players, who hold the first
// slots. The names are borrowed for the call.
struct MatchNames {
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
    std::optional<std::span<const std::optional<std::string>>> names;
    uint32_t humans = 0;
};

// The naming view of a match state and the per-slot names kept beside it.
[[nodiscard]] MatchNames match_names(
    const dunavrel_core::GameState& game,
    std::optional<std::span<const std::optional<std::string>>> names = std::nullopt);

// The slot's own name; otherwise a default name ("You" or a bot name in battle royale, the
// slot colour elsewhere), prefixed "Bot " when a named player of the match carries it.
[[nodiscard]] std::string player_display_name(const MatchNames& match, Language lang,
                                              uint32_t slot);

}  // namespace dunavrel_client::texts
