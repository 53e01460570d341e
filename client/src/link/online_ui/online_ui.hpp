// The online menu's record: what the menu screens of online play and of the signed-in account
// keep between frames (what the player typed, the request on its way, the notices, the account
// and the pages loaded from the HTTP API, the ranked choice, the lobby's small flags). Every
// field is plain data, read and written directly by the menus; the behaviour is the online
// menu's. The forms of the screens' records are their one-line `debug_text`.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/src/link/api/api.hpp"
#include "core/src/state/kinds.hpp"

// Exported with this header: the shop's, the season pass's and the rewarded ads' records.
#include "client/src/link/online_ui/shop_ui.hpp"

namespace dunavrel_client::online_ui {

// ---- The room entry and lobby.

// The room map picker's remembered entry: none (the room's settings say), the community maps,
// or one of the player's drafts (its name, its place in the drafts list and whether its map is
// of the battle-royale kind).
struct RoomMapCommunity {
    friend bool operator==(const RoomMapCommunity&, const RoomMapCommunity&) = default;
};
struct RoomMapDraft {
    std::string name;
    uint64_t index = 0;
    bool battle_royale = false;
    friend bool operator==(const RoomMapDraft&, const RoomMapDraft&) = default;
};
using RoomMapPick = std::variant<std::monostate, RoomMapCommunity, RoomMapDraft>;

// ---- Notices.

inline constexpr uint8_t NOTICE_INFO = 0;
inline constexpr uint8_t NOTICE_WARNING = 1;
inline constexpr uint8_t NOTICE_SHOP = 2;
struct Notice {
    std::string text;
    uint8_t kind = NOTICE_INFO;
    friend bool operator==(const Notice&, const Notice&) = default;
};

// A link status code (0-26 the server's errors, higher the link's own; `NO_NOTICE` none) and
// the value that tells two errors of one code apart.
inline constexpr uint16_t NO_NOTICE = 0xFFFF;
struct StatusNotice {
    uint16_t code = NO_NOTICE;
    uint64_t payload = 0;
    friend bool operator==(const StatusNotice&, const StatusNotice&) = default;
};
// The link or server error shown and when it was first shown.
struct ShownError {
    StatusNotice error;
    double shown_at = 0.0;
    friend bool operator==(const ShownError&, const ShownError&) = default;
};

inline constexpr uint8_t NO_TOAST = 255;

// ---- The ranked queue.

struct RankedChoice {
    bool any = true;
    std::array<bool, 4> modes{};  // classic, deathmatch, gold rush, paint
    friend bool operator==(const RankedChoice&, const RankedChoice&) = default;
};
// The mode bytes a ranked search queues for: all four with `any`, else the chosen ones in order
// (none when nothing is chosen).
[[nodiscard]] std::vector<uint8_t> online_screen_ranked_modes(const RankedChoice& choice);
struct RankedSearch {
    std::vector<uint8_t> modes;
    float started_at = 0.0f;
    friend bool operator==(const RankedSearch&, const RankedSearch&) = default;
};

// ---- Sign-in and account.

enum class LoginStep : uint8_t { Email = 0, Code, Nick };
struct Login {
    LoginStep step = LoginStep::Email;
    std::string email;
    std::string nick;
    std::string birth;
    std::optional<std::string> ticket;  // the sign-up goes out only with it
    friend bool operator==(const Login&, const Login&) = default;
};

// What a code typed on the account screen confirms.
struct AccountIdle {
    friend bool operator==(const AccountIdle&, const AccountIdle&) = default;
};
struct AccountEmailCode {
    std::string email;
    friend bool operator==(const AccountEmailCode&, const AccountEmailCode&) = default;
};
struct AccountDeleteCode {
    friend bool operator==(const AccountDeleteCode&, const AccountDeleteCode&) = default;
};
using AccountFlow = std::variant<AccountIdle, AccountEmailCode, AccountDeleteCode>;
struct AccountUi {
    AccountFlow flow;
    std::string new_email;
    friend bool operator==(const AccountUi&, const AccountUi&) = default;
};

struct AfterSignIn {
    uint64_t kind = 0;  // a menu screen kind
    uint64_t value = 0;
    friend bool operator==(const AfterSignIn&, const AfterSignIn&) = default;
};

// ---- Leaderboards and profiles.

inline constexpr uint8_t BOARD_TOTAL = 255;
struct BoardUi {
    uint8_t board = BOARD_TOTAL;  // 255 the overall board, 0-4 a mode
    std::vector<api::SeasonInfo> seasons;
    uint64_t season = 0;  // 0 the current one
    uint32_t page = 1;
    std::optional<api::LeaderboardPage> data;
    std::vector<api::BoardRow> top;  // the first three of the overall page 1
    bool loading = false;
    uint64_t req = 0;
    std::optional<std::string> error;  // why the last page asked for did not come
    friend bool operator==(const BoardUi&, const BoardUi&) = default;
};
// What a list of the online screens shows: exactly one of these.
enum class ListState : uint8_t { Loading = 0, Empty, Error, Rows };
// The leaderboard's: loading while a page is asked for, the error of a page that did not come,
// empty without rows, else its rows.
[[nodiscard]] ListState board_list_state(const BoardUi& board);
// What the leaderboard shows of the board state: 2 no page loaded, 0 a page of the current
// season, 1 a page of a past one.
[[nodiscard]] uint8_t board_state(const BoardUi& board);
// Whether the page's first three rows stand on the podium (the loaded page is the first).
[[nodiscard]] bool board_shows_podium(const BoardUi& board);
// The rows on the podium: the first three of a loaded first page, else the rows kept in `top`.
[[nodiscard]] std::span<const api::BoardRow> podium_rows(const BoardUi& board);
// Whether the page carries the player's own row and neither the page nor the podium holds it.
[[nodiscard]] bool own_row_left_out(const BoardUi& board);

struct ProfileUi {
    std::string nick;
    std::optional<api::Profile> data;
    bool loading = false;
    uint64_t req = 0;
    friend bool operator==(const ProfileUi&, const ProfileUi&) = default;
};

// ---- Diamond-pack orders.

// Where an order stands: 0 waiting, 1 paid, 2 declined, 3 expired, 4 refunded, 5 disputed.
enum class OrderStatus : uint8_t { Waiting = 0, Paid, Declined, Expired, Refunded, Disputed };
struct OrderView {
    std::string id;
    std::string pack;
    uint32_t diamonds = 0;
    uint32_t amount = 0;  // in cents
    std::string currency;
    OrderStatus status = OrderStatus::Waiting;
    uint32_t refunded_diamonds = 0;
    int64_t created_at = 0;  // Unix seconds
    std::optional<int64_t> paid_at;
    friend bool operator==(const OrderView&, const OrderView&) = default;
};

// ---- Friends, invitations and the clan.

struct KeptInvite {
    uint32_t serial = 0;
    std::string from;
    std::string code;
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
    float at = 0.0f;
    friend bool operator==(const KeptInvite&, const KeptInvite&) = default;
};
struct SentInvite {
    uint64_t friend_id = 0;
    float sent_at = 0.0f;
    friend bool operator==(const SentInvite&, const SentInvite&) = default;
};
struct FriendsAsk {
    float asked_at = 0.0f;
    uint64_t handle = 0;
    friend bool operator==(const FriendsAsk&, const FriendsAsk&) = default;
};
// Reset as a whole when the server refuses the account token.
struct SocialUi {
    std::optional<api::FriendsView> friends;
    std::optional<FriendsAsk> friends_request;
    uint64_t friends_answered = 0;  // the number of the last friends list answer taken
    std::string friend_request_nick;
    std::vector<KeptInvite> invites;
    std::vector<SentInvite> sent_invites;
    std::optional<uint64_t> armed_action;  // a row action waiting for a second press
    uint8_t armed_flag = 0;
    float armed_at = 0.0f;
    friend bool operator==(const SocialUi&, const SocialUi&) = default;
};
// A clan row waiting for its second press: the row's kind (`action`) and index, and the menu
// focus it was pressed at (moving the focus away disarms it).
struct ClanArmed {
    uint64_t action = 0;
    uint64_t row = 0;
    uint64_t focus = 0;
    friend bool operator==(const ClanArmed&, const ClanArmed&) = default;
};

// A resource, made by the online menu's plugin and never removed.
struct OnlineUi {
    // Made once, in board.cpp: the file that inserts, copies or drops the record does not make
    // the code of its every field again.
    OnlineUi();
    OnlineUi(const OnlineUi& other);
    OnlineUi(OnlineUi&& other) noexcept;
    OnlineUi& operator=(const OnlineUi& other);
    OnlineUi& operator=(OnlineUi&& other) noexcept;
    ~OnlineUi();

    // The room entry and lobby.
    std::string room_code;       // typed into the room-code field
    bool awaiting_room = false;  // a create or join went out; no room view or error yet
    bool left_room = false;      // a room view that still arrives is dropped
    bool ranked_lobby = false;   // the lobby came from the ranked queue
    bool found_from_room = false;
    // The custom map's text waiting to be sent as the room's map.
    std::optional<std::string> pending_room_map;
    RoomMapPick room_map_pick;
    bool picking_room_map = false;     // the community maps were opened to pick the room's map
    bool create_room_for_map = false;  // a room is to be created for the pending map
    // Notices and errors.
    std::optional<Notice> notice;
    std::optional<ShownError> shown_error;
    uint8_t toast = NO_TOAST;  // a menu text key shown for a while
    double toast_at = 0.0;
    // The ranked queue.
    RankedChoice ranked_choice;
    std::optional<RankedSearch> ranked_search;
    std::vector<uint8_t> queued_modes;
    // The account and the sign-in.
    std::optional<uint64_t> pending_request;  // the competitive request in flight
    std::optional<api::Account> account;
    bool account_offline = false;
    std::optional<AfterSignIn> after_sign_in;
    Login login;
    AccountUi account_ui;
    // Leaderboards and profiles.
    BoardUi board;
    ProfileUi profile;
    // Friends and the clan.
    SocialUi social;
    bool clan_pending = false;
    uint64_t clan_request = 0;
    std::optional<api::MyClan> my_clan;
    std::optional<ClanArmed> clan_armed;
    std::vector<api::ClanBrief> clan_search_results;
    std::string clan_query;
    std::string clan_name;
    uint8_t clan_icon = 0;   // the emblem chosen for a new clan, 0-7
    uint8_t clan_color = 0;  // and its colour, 0-7
    uint64_t clan_view_request = 0;
    uint64_t clan_search_request = 0;
    // The shop, the pass, the diamond packs, the trophy road and the rewarded ads.
    ShopUi shop;
    std::optional<api::ShopView> shop_view;
    std::optional<api::PacksView> diamond_packs;
    std::optional<api::TrophyRoadView> trophy_road;
    bool trophy_claim_pending = false;
    uint32_t trophy_claim_milestone = 0;
    // The number of the claim in flight: another reply of the claim's kind changes nothing.
    uint64_t trophy_claim_request = 0;
    RewardedAd rewarded;
    std::vector<api::CrateView> crates;
    // The player's diamond-pack orders as the server listed them; absent until loaded.
    std::optional<std::vector<OrderView>> orders;
};

// The line a failed API call shows, in the language (0 Portuguese, 1 English, any other
// Spanish): no answer, an unexpected status (a map's problems too), or the server's error code
// with its wait, attempts left or suspension's end.
[[nodiscard]] std::string api_error_text(texts::Language lang, const api::ApiFailure& failure);
// A copy of the text of the language.
[[nodiscard]] std::string localized_text(texts::Language lang, std::string_view pt,
                                         std::string_view en, std::string_view es);

// The one-line forms of the screens' records.
void debug_text(const RankedChoice& v, std::string& out);
void debug_text(const Login& v, std::string& out);
void debug_text(const LoginStep& v, std::string& out);
void debug_text(const AccountUi& v, std::string& out);
void debug_text(const AccountFlow& v, std::string& out);
void debug_text(const BoardUi& v, std::string& out);
void debug_text(const ProfileUi& v, std::string& out);
void debug_text(const PassUi& v, std::string& out);
void debug_text(const PassConfirm& v, std::string& out);
void debug_text(const KeptInvite& v, std::string& out);
void debug_text(const ShopDialog& v, std::string& out);
void debug_text(const TopUpTarget& v, std::string& out);
void debug_text(const Checkout& v, std::string& out);

}  // namespace dunavrel_client::online_ui
