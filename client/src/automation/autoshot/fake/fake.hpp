// The fixed, invented account, clan, friends, profile and leaderboards of an automated run: the
// records the online screens read, put straight into their resources as if the server had sent
// them, and the API's fake responder, which keeps every request on this machine.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/src/automation/autoshot/inputs.hpp"

namespace dunavrel_client::autoshot::fake {

// The player's own nickname, the sixteen names the lists take by index, the two example
// addresses and the placeholder account token.
inline constexpr std::string_view OWN_NICK = "Ivo";
[[nodiscard]] std::span<const std::string_view> fake_names();
inline constexpr std::string_view FAKE_EMAIL = "ivo.minas@exemplo.org";
inline constexpr std::string_view FAKE_NEW_EMAIL = "ivo.novo@exemplo.org";
inline constexpr std::string_view FAKE_TOKEN = "ficha";

// A variable's value under exactly that name; none when absent or not valid UTF-8.
[[nodiscard]] std::optional<std::string> read_env_option(const dunavrel_core::env::Environment& env,
                                                         std::string_view name);

// Season N: "Temporada N", 56 days long, the third one current and open-ended.
[[nodiscard]] api::SeasonInfo fake_season(std::int32_t id);
// The leaderboard's seasons, newest first.
[[nodiscard]] std::vector<api::SeasonInfo> fake_season_list();

// The signed-in account; `birth` is KOVARN_AUTOSHOT_BIRTH ("none" leaves no birth year).
[[nodiscard]] api::Account fake_account(const std::optional<std::string>& birth);
// The clan of KOVARN_AUTOSHOT_CLAN: "none" no clan and a request to join one, "member" owned
// by another member, anything else owned by the player.
[[nodiscard]] api::MyClan fake_clan(const std::optional<std::string>& word);
// The friends of a word: "many" forty, "empty" none, anything else six.
[[nodiscard]] api::FriendsView fake_friends(const std::optional<std::string>& word);
// The room invitation the friends screens keep.
[[nodiscard]] online_ui::KeptInvite fake_kept_invite();

// The trophy road: its eleven milestones, the first five reached and the first two claimed.
[[nodiscard]] api::TrophyRoadView fake_trophy_road();

// The toast of KOVARN_AUTOSHOT_TOAST: "gift", "coins", "request", "accepted", or an
// invitation to the room K7MP for any other word.
[[nodiscard]] invite_toast::Notice fake_toast(std::string_view word);

// A past season's four boards from their points (classic, deathmatch, gold, paint).
[[nodiscard]] api::PastSeason fake_past_season(std::int32_t id,
                                               const std::array<std::int32_t, 4>& points);
// The public profile of `nick`, made from the account.
[[nodiscard]] api::Profile fake_profile(const api::Account& account, std::string nick);
// Page `page` of a board (0-4 a mode, 255 the overall board), around the account's own row.
[[nodiscard]] api::LeaderboardPage fake_board_page(const api::Account& account, std::uint8_t board,
                                                   std::uint32_t page);
// The board KOVARN_AUTOSHOT_BOARD names (classic for anything unknown) and the page of
// KOVARN_AUTOSHOT_PAGE (1 to 7).
[[nodiscard]] std::uint8_t board_of_word(const std::optional<std::string>& word);
[[nodiscard]] std::uint32_t board_page_of_word(const std::optional<std::string>& word);

// What the fake responder of a run answers besides refusing every other request here,
// publishing included: nothing, the community maps' reads, or the account's read (the fake
// account, without the birth switch).
enum class OfflineAnswers : std::uint8_t { None, Maps, Account };
[[nodiscard]] api::FakeResponder offline_responder(OfflineAnswers answers);
// The responder of a live run: none, so requests reach the server, when the address is a
// loopback host; else the refusing one (the run's requests never leave the machine).
[[nodiscard]] api::FakeResponder live_responder(std::string_view server_url);
// The host part of a server address ("ws://127.0.0.1:9/x" gives "127.0.0.1", "[::1]" "::1").
[[nodiscard]] std::string server_host(std::string_view server_url);

// What the fake data is made from: the run's environment, its screen word, whether a player is
// signed in and the time the shop's week is taken from.
struct FakeDataInput {
    const dunavrel_core::env::Environment* env = nullptr;
    std::string screen;
    bool account = false;
    std::int64_t now = 0;  // Unix seconds: the shop's week
};
// Puts the fake records into the online menu, the settings and the API client, once at the
// plugin's build. `settings` is the run's settings record, written in place.
void build_fake_data(dunavrel_engine::World& world, settings::Settings& settings,
                     const FakeDataInput& input);

}  // namespace dunavrel_client::autoshot::fake
