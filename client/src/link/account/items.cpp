// The words of the account menu items, the ranked-mode lookup and the league label.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "client/src/link/account/account.hpp"
#include "client/src/link/account/inputs.hpp"

namespace dunavrel_client::account {
namespace {

using Lang = texts::Language;
using texts::OnlineText;
using texts::ResultsText;
using I = AccountItem;

// Turns an account item, the language and the menu state into the label and value of one row.
// account_item_texts chooses by item; for an editable field it asks edited() first, so text being
// typed wins over a kept value. Ratings go through find_mode_rating to league_label, and
// leaderboard rows through board_row. Nothing is cached or changed here: the online record is read
// afresh on each call, and data that is absent becomes a dash, a loading word or a default.
constexpr std::string_view EMPTY_MARK = "—";
constexpr unsigned SHOWN_CHARS = 26;

// Indexed by mode key in the same order as MODE_NAMES: key 2 is "gold" here and ModeGoldRush
// there. The strings are matched against the mode of each rating, so reordering one table alone
// would show one mode's points under another's name.
constexpr std::array<std::string_view, 6> MODE_IDS = {"classic", "deathmatch",    "gold",
                                                      "paint",   "battle_royale", "campaign"};
constexpr std::array<ResultsText, 6> MODE_NAMES = {
    ResultsText::ModeClassic, ResultsText::ModeDeathmatch,   ResultsText::ModeGoldRush,
    ResultsText::ModePaint,   ResultsText::ModeBattleRoyale, ResultsText::ModeCampaign};

// sign_in_items hands out spans over these page arrays, so they must keep static storage. Their
// order is the focus order.
constexpr std::array<AccountItem, 2> EMAIL_PAGE = {I::EmailField, I::SendCode};
constexpr std::array<AccountItem, 3> CODE_PAGE = {I::CodeField, I::ResendCode, I::UseAnotherEmail};
constexpr std::array<AccountItem, 3> NICK_PAGE = {I::NickField, I::BirthYearField,
                                                  I::CreateAccount};

RowText only(std::string label) {
    return RowText{std::move(label), std::nullopt};
}
RowText with(std::string label, std::string value) {
    return RowText{std::move(label), std::move(value)};
}

// A stored text as shown: its start kept, "—" when empty.
std::string stored(std::string_view text) {
    if (text.empty()) return std::string(EMPTY_MARK);
    return inputs::ellipsize(text, SHOWN_CHARS, false);
}
// The text being typed in the open field of `kind`, its end kept; none when another is open.
std::optional<std::string> edited(const MenuStateView& state, uint8_t kind) {
    // None means the field is not open and the caller shows its kept value. An open but empty
    // field gives the dash instead, so deleting all the text does not bring the old value back
    // while typing.
    if (!state.field || state.field->kind != kind) return std::nullopt;
    if (state.field->text.empty()) return std::string(EMPTY_MARK);
    return inputs::ellipsize(state.field->text, SHOWN_CHARS, true);
}

std::string league_or_loading(Lang lang, const online_ui::OnlineUi& online, uint8_t key) {
    // The pointer leads into online.account->modes, so it is used only within this call. It is
    // null both when no account is loaded and when the account has no such mode; the branch below
    // tells the two apart.
    const api::ModeRating* rating =
        online.account ? find_mode_rating(online.account->modes, key) : nullptr;
    if (rating == nullptr) {
        // A loaded account without the mode has not played it yet.
        if (online.account) return league_label(lang, 0, false, 0);
        return inputs::online_word(lang, OnlineText::Loading);
    }
    // The 0 put in for an absent position is never shown, because show_position is false in that
    // case.
    return league_label(lang, rating->points, rating->position.has_value(),
                        rating->position.value_or(0));
}

std::string board_mode_name(Lang lang, uint8_t board) {
    // Boards 0 to 5 are the ranked modes; a higher number, such as 6, is named as the total.
    if (board < MODE_NAMES.size()) return inputs::results_word(lang, MODE_NAMES[board]);
    return inputs::online_word(lang, OnlineText::BoardTotal);
}

std::string season_value(Lang lang, const online_ui::BoardUi& board) {
    if (!board.data) return std::string(EMPTY_MARK);
    // The chosen season can lie outside the list, for instance while the list is empty; the name
    // then comes from the loaded board itself.
    const std::string& name = board.season < board.seasons.size() ? board.seasons[board.season].name
                                                                  : board.data->season.name;
    // Only index 0 counts as the running season and gets the "current" word in brackets; the
    // others show their bare name.
    if (board.season != 0) return name;
    return fmt::format("{} ({})", name, inputs::online_word(lang, OnlineText::Current));
}

// A board row's name and points; "—" and no value past the end.
RowText board_row(const std::vector<api::BoardRow>& rows, uint64_t index) {
    if (index >= rows.size()) return only(std::string(EMPTY_MARK));
    return with(rows[index].nick, std::to_string(rows[index].points));
}

// Works byte by byte on A-Z alone: "ANA" becomes "ana", while the UTF-8 bytes of "É" stay as they
// are, so "É" and "é" do not match.
std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

std::string friend_status(Lang lang, const online_ui::OnlineUi& online) {
    switch (viewed_player_standing(online)) {
        case 1:
            return inputs::online_word(lang, OnlineText::YouAreFriends);
        case 2:
            return inputs::online_word(lang, OnlineText::FriendRequestSent);
        // Standing 0 also covers a friends list that has not loaded, so the row offers to add the
        // player until the list says otherwise.
        default:
            return inputs::online_word(lang, OnlineText::AddToFriends);
    }
}

}  // namespace

uint8_t viewed_player_standing(const online_ui::OnlineUi& online) {
    if (!online.social.friends) return 0;
    const std::string viewed = lower(online.profile.nick);
    // Friends are searched before outgoing requests, so a name present in both lists gives 1.
    for (const api::Friend& f : online.social.friends->friends)
        if (lower(f.nick) == viewed) return 1;
    for (const api::FriendRequest& r : online.social.friends->outgoing)
        if (lower(r.nick) == viewed) return 2;
    return 0;
}

const api::ModeRating* find_mode_rating(std::span<const api::ModeRating> ratings, uint8_t key) {
    // The check must come before MODE_IDS is indexed: key 6 returns null instead of reading past
    // the table.
    if (key >= MODE_IDS.size()) return nullptr;
    const auto found = std::find_if(ratings.begin(), ratings.end(), [&](const api::ModeRating& r) {
        return r.mode == MODE_IDS[key];
    });
    // Points into the caller's ratings, so the result is valid only as long as they are. With
    // duplicate modes the first one wins.
    return found != ratings.end() ? &*found : nullptr;
}

std::string league_label(Lang lang, int32_t points, bool show_position, uint32_t position) {
    const texts::LeagueRank rank = texts::league_rank(points);
    // Division 0 marks a league without divisions. It shows the full points, not below 0, after
    // the optional place: 2500 points at place 7 end in "#7 · 2500". In a league with divisions
    // the position is ignored and rank.points counts towards 100.
    if (rank.division == 0) {
        std::string text = texts::league_name(lang, rank.league, 0);
        if (show_position) text += fmt::format(" #{}", position);
        return text + fmt::format(" · {}", std::max(points, 0));
    }
    return fmt::format("{} · {}/100", texts::league_name(lang, rank.league, rank.division),
                       rank.points);
}

std::span<const AccountItem> sign_in_items(online_ui::LoginStep step) {
    switch (step) {
        case online_ui::LoginStep::Code:
            return CODE_PAGE;
        case online_ui::LoginStep::Nick:
            return NICK_PAGE;
        // A step other than Code or Nick falls back to the e-mail page, so the form always has
        // entries to focus.
        default:
            return EMAIL_PAGE;
    }
}

RowText account_item_texts(AccountItem item, uint64_t index, Lang lang, const MenuStateView& state,
                           uint64_t screen) {
    const online_ui::OnlineUi& online = state.online;
    const auto word = [lang](OnlineText key) { return inputs::online_word(lang, key); };
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a newly added item.
    switch (item) {
        case I::EmailField: {
            if (auto typed = edited(state, FIELD_EMAIL))
                return with(word(OnlineText::Email), *typed);
            // The same item serves two forms: the account screen shows the new address being
            // entered there, other screens the address of the sign-in.
            const std::string& kept =
                screen == ACCOUNT_SCREEN ? online.account_ui.new_email : online.login.email;
            return with(word(OnlineText::Email), stored(kept));
        }
        case I::SendCode:
            return only(word(OnlineText::SendCode));
        case I::CodeField:
        case I::ConfirmCode:
            // A code is never stored: only the digits being typed show.
            return with(word(OnlineText::Code),
                        edited(state, FIELD_LOGIN_CODE).value_or(std::string(EMPTY_MARK)));
        case I::ResendCode:
            return only(word(OnlineText::ResendCode));
        case I::UseAnotherEmail:
            return only(word(OnlineText::UseAnotherEmail));
        case I::NickField: {
            if (auto typed = edited(state, FIELD_NICK))
                return with(word(OnlineText::Nickname), *typed);
            // Away from the account screen the nick comes from the sign-in form; on it, from the
            // loaded account, with a dash until there is one.
            if (screen != ACCOUNT_SCREEN)
                return with(word(OnlineText::Nickname), stored(online.login.nick));
            return with(word(OnlineText::Nickname),
                        online.account ? stored(online.account->nick) : std::string(EMPTY_MARK));
        }
        case I::BirthYearField:
        case I::AccountBirthYear: {
            if (auto typed = edited(state, FIELD_BIRTH_YEAR))
                return with(word(OnlineText::BirthYear), *typed);
            // Both items edit the same field kind. A kept year is shown on the sign-in screen
            // only; elsewhere the row has a dash unless a year is being typed.
            return with(word(OnlineText::BirthYear), screen == SIGN_IN_SCREEN
                                                         ? stored(online.login.birth)
                                                         : std::string(EMPTY_MARK));
        }
        case I::CreateAccount:
            return only(word(OnlineText::CreateAccount));
        case I::RankedMode: {
            // Limits the row to modes 0 to 3, so index 9 reads as 3. The limit is applied in 64
            // bits before the cast; casting first would turn 256 into 0.
            const auto mode = static_cast<uint8_t>(std::min<uint64_t>(index, 3));
            return with(inputs::results_word(lang, MODE_NAMES[mode]),
                        league_or_loading(lang, online, mode));
        }
        case I::AnyMode:
            return with(word(OnlineText::AnyMode),
                        inputs::base_word(lang, online.ranked_choice.any ? texts::BaseText::Yes
                                                                         : texts::BaseText::No));
        case I::FindMatch:
            return only(word(OnlineText::FindMatch));
        case I::SquadQueue:
            // Key 4 is "battle_royale" in MODE_IDS, the mode that the RankedMode rows stop short
            // of.
            return with(inputs::menu_word(lang, texts::MenuText::BattleRoyaleSquads),
                        league_or_loading(lang, online, 4));
        case I::CancelSearch:
        case I::CancelConfirm:
            return only(word(OnlineText::Cancel));
        case I::BoardMode:
            return with(word(OnlineText::Leaderboard), board_mode_name(lang, online.board.board));
        case I::BoardSeason:
            return with(word(OnlineText::Season), season_value(lang, online.board));
        case I::BoardLine:
            return online.board.data ? board_row(online.board.data->rows, index)
                                     : only(std::string(EMPTY_MARK));
        case I::TopRow:
            return board_row(online.board.top, index);
        case I::OwnRow:
            // The player's own row can be absent from a loaded board, so both levels are tested
            // before it is read.
            if (!online.board.data || !online.board.data->me) return only(std::string(EMPTY_MARK));
            return with(online.board.data->me->nick, std::to_string(online.board.data->me->points));
        case I::BoardPage: {
            const auto& data = online.board.data;
            // A board that reports 0 pages counts as having 1, so page 1 of it reads "1/1".
            // Without a board the row is "1/1" whatever page is kept.
            const uint32_t pages = data ? std::max<uint32_t>(data->pages, 1) : 1;
            const uint32_t page = data ? online.board.page : 1;
            return with(word(OnlineText::Page), fmt::format("{}/{}", page, pages));
        }
        case I::AccountNick: {
            if (auto typed = edited(state, FIELD_NICK))
                return with(word(OnlineText::Nickname), *typed);
            if (online.account)
                return with(word(OnlineText::Nickname), stored(online.account->nick));
            // Until the account loads, the name kept by the link stands in, and "…" follows if
            // there is none. The link pointer may be null, so it is tested first.
            if (state.net != nullptr && state.net->welcome_text)
                return with(word(OnlineText::Nickname), stored(*state.net->welcome_text));
            return with(word(OnlineText::Nickname), "…");
        }
        case I::AccountEmail: {
            if (auto typed = edited(state, FIELD_EMAIL))
                return with(word(OnlineText::Email), *typed);
            return with(word(OnlineText::Email),
                        online.account ? stored(online.account->email) : std::string(EMPTY_MARK));
        }
        case I::ViewProfile:
            return only(word(OnlineText::ViewProfile));
        case I::Clan:
            return only(word(OnlineText::Clan));
        case I::SignOut:
            return only(word(OnlineText::SignOutThisDevice));
        case I::SignOutAll:
            return only(word(OnlineText::SignOutAllDevices));
        case I::DeleteAccount:
            return only(word(OnlineText::DeleteAccount));
        case I::AddFriendField:
            return with(word(OnlineText::AddFriend),
                        edited(state, FIELD_FRIEND_NICK).value_or(std::string(EMPTY_MARK)));
        case I::FriendStatus:
            return only(friend_status(lang, online));
    }
    // Reached only by a number outside the enum, such as 31 cast to AccountItem; all the named
    // items return above.
    return only(std::string(EMPTY_MARK));
}

}  // namespace dunavrel_client::account
