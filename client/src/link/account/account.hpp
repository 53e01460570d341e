// The account menu items: the 31 numbered entries that the sign-in form, the account screen, the
// ranked queue, the leaderboard and the friends and profile views carry in their kind-12 rows,
// and the words each one shows (a label and, for most, a value) in the player's language.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"

namespace dunavrel_client::account {

enum class AccountItem : uint8_t {
    EmailField = 0,
    SendCode,
    CodeField,
    ResendCode,
    UseAnotherEmail,
    NickField,
    BirthYearField,
    CreateAccount,
    RankedMode,
    AnyMode,
    FindMatch,
    SquadQueue,
    CancelSearch,
    BoardMode,
    BoardSeason,
    BoardLine,
    TopRow,
    OwnRow,
    BoardPage,
    AccountNick,
    AccountEmail,
    AccountBirthYear,
    ViewProfile,
    Clan,
    SignOut,
    SignOutAll,
    DeleteAccount,
    ConfirmCode,
    CancelConfirm,
    AddFriendField,
    FriendStatus,
};
inline constexpr uint8_t ACCOUNT_ITEM_COUNT = 31;

// The menu's row kind that carries an account item in its payload.
inline constexpr uint8_t ACCOUNT_ROW_KIND = 12;

// The text field kinds these items edit, by the menu's numbers.
inline constexpr uint8_t FIELD_EMAIL = 3;
inline constexpr uint8_t FIELD_LOGIN_CODE = 4;
inline constexpr uint8_t FIELD_NICK = 5;
inline constexpr uint8_t FIELD_FRIEND_NICK = 6;
inline constexpr uint8_t FIELD_BIRTH_YEAR = 10;

// The menu screens whose items read differently.
inline constexpr uint64_t SIGN_IN_SCREEN = 5;
inline constexpr uint64_t ACCOUNT_SCREEN = 10;

// What an entry shows; `value` is absent for buttons.
struct RowText {
    std::string label;
    std::optional<std::string> value;
    friend bool operator==(const RowText&, const RowText&) = default;
};

// The text field open for typing: its kind and what is typed so far.
struct OpenField {
    uint8_t kind = 0;
    std::string_view text;
};

// The menu's state as the items read it: the open text field, the game-server link and the
// online menu's record. The records outlive the call.
struct MenuStateView {
    std::optional<OpenField> field;
    const net::Net* net = nullptr;  // none: no name kept by the link
    const online_ui::OnlineUi& online;
};

// The label and value of an item (`index` the row of items 8, 15 and 16) on the menu screen
// `screen`. Never fails: a missing account, board or row shows "—" or the loading text.
[[nodiscard]] RowText account_item_texts(AccountItem item, uint64_t index, texts::Language lang,
                                         const MenuStateView& state, uint64_t screen);

// The first rating of the ranked mode `key` (0 classic … 5 campaign), or none.
[[nodiscard]] const api::ModeRating* find_mode_rating(std::span<const api::ModeRating> ratings,
                                                      uint8_t key);

// How the player of the profile on view stands to the signed-in one: 0 not known, 1 a friend,
// 2 a friend request sent; names compare with A-Z in either case.
[[nodiscard]] uint8_t viewed_player_standing(const online_ui::OnlineUi& online);

// A rating's league, division and points ("Iron II · 40/100"), or from black diamond on its
// points and, with `show_position`, its place.
[[nodiscard]] std::string league_label(texts::Language lang, int32_t points, bool show_position,
                                       uint32_t position);

// The entries of the sign-in form's page, in focus order.
[[nodiscard]] std::span<const AccountItem> sign_in_items(online_ui::LoginStep step);

}  // namespace dunavrel_client::account
