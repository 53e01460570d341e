// The account items' words in the three languages: which record each item reads on which
// screen, how typed and stored texts are cut, the board rows, and the friend status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/link/account/account.hpp"

namespace dunavrel_client::account {
namespace {

using Lang = texts::Language;
using I = AccountItem;

// The records the item texts are read from, empty until a test fills them. An empty `field` means
// that no text field is open.
struct Items {
    online_ui::OnlineUi online;
    net::Net net;
    std::optional<OpenField> field;

    // Builds a new view of the records on each call, so a test can change one record between two
    // calls and see the text follow. `index` picks the mode or the row for items that have
    // several, and the others leave it at 0.
    RowText at(I item, uint64_t screen, Lang lang = Lang::En, uint64_t index = 0) const {
        return account_item_texts(item, index, lang, MenuStateView{field, &net, online}, screen);
    }
};

api::BoardRow row(std::string nick, int32_t points) {
    api::BoardRow r;
    r.nick = std::move(nick);
    r.points = points;
    return r;
}

// The labels are checked on empty records, so none of them may depend on an account or a loaded
// board.
TEST(AccountItemTexts, LabelsInEveryLanguage) {
    struct Case {
        I item;
        uint64_t index;
        // The labels stand in the order of the language's numeric values, Portuguese, English,
        // Spanish, because the loop below casts 0, 1 and 2 to the language and uses the same
        // number as the index here.
        std::array<std::string_view, 3> labels;
    };
    const std::vector<Case> cases = {
        {I::EmailField, 0, {"E-mail", "Email", "Correo"}},
        {I::SendCode, 0, {"Enviar código", "Send code", "Enviar código"}},
        {I::UseAnotherEmail, 0, {"Usar outro e-mail", "Use another email", "Usar otro correo"}},
        {I::BirthYearField, 0, {"Ano de nascimento", "Birth year", "Año de nacimiento"}},
        {I::RankedMode, 7, {"Pintura", "Paint", "Pintura"}},
        {I::RankedMode, 1, {"Mata-mata", "Deathmatch", "A muerte"}},
        {I::SquadQueue,
         0,
         {"Battle Royale em esquadrão", "Battle Royale squads", "Battle Royale en escuadrón"}},
        {I::BoardMode, 0, {"Ranking", "Leaderboard", "Ranking"}},
        {I::SignOut,
         0,
         {"Sair deste aparelho", "Sign out of this device", "Cerrar sesión en este dispositivo"}},
        {I::CancelConfirm, 0, {"Cancelar", "Cancel", "Cancelar"}},
        {I::AddFriendField, 0, {"Adicionar amigo", "Add friend", "Añadir amigo"}},
    };
    const Items items;
    for (const Case& c : cases)
        for (uint8_t l = 0; l < 3; ++l)
            EXPECT_EQ(items.at(c.item, SIGN_IN_SCREEN, static_cast<Lang>(l), c.index).label,
                      c.labels[l])
                << static_cast<int>(c.item) << " in language " << int{l};
}

// Every source holds a different text, so the value shown tells which record was read. The login
// holds "Ana" and the account "Aninha", for example, and a mix-up of the two shows at once.
TEST(AccountItemTexts, FieldValuesByScreen) {
    Items items;
    items.online.login.email = "ana@mina.test";
    items.online.login.nick = "Ana";
    items.online.login.birth = "1990";
    items.online.account_ui.new_email = "new_email@mina.test";
    items.online.account = api::Account{};
    items.online.account->nick = "Aninha";
    items.online.account->birth_year = 1990;
    struct Case {
        I item;
        uint64_t screen;
        std::string value;
    };
    // The account screen has its own source for the e-mail, the new address being entered. Any
    // other screen tried here, even the unrelated 7, falls back to the login's address.
    const std::vector<Case> cases = {
        {I::EmailField, ACCOUNT_SCREEN, "new_email@mina.test"},
        {I::EmailField, SIGN_IN_SCREEN, "ana@mina.test"},
        {I::EmailField, 7, "ana@mina.test"},
        {I::NickField, ACCOUNT_SCREEN, "Aninha"},
        {I::NickField, SIGN_IN_SCREEN, "Ana"},
        {I::BirthYearField, SIGN_IN_SCREEN, "1990"},
        {I::BirthYearField, ACCOUNT_SCREEN, "—"},  // even with a year on the account
        {I::AccountBirthYear, ACCOUNT_SCREEN, "—"},
        {I::CodeField, SIGN_IN_SCREEN, "—"},  // a code is never stored
    };
    for (const Case& c : cases)
        EXPECT_EQ(items.at(c.item, c.screen).value, c.value) << static_cast<int>(c.item);

    // Without an account the two nick items differ. The field shows a dash and does not borrow the
    // login's "Ana", while the account line shows an ellipsis until the welcome text arrives and
    // then shows that text.
    items.online.account.reset();
    EXPECT_EQ(items.at(I::NickField, ACCOUNT_SCREEN).value, "—");
    EXPECT_EQ(items.at(I::AccountNick, ACCOUNT_SCREEN).value, "…");
    items.net.welcome_text = "Convidado";
    EXPECT_EQ(items.at(I::AccountNick, ACCOUNT_SCREEN).value, "Convidado");
    EXPECT_EQ(items.at(I::AccountEmail, ACCOUNT_SCREEN).value, "—");
    // An item that only acts has no value at all, which is not the same as the dash of an empty
    // one.
    EXPECT_EQ(items.at(I::SendCode, SIGN_IN_SCREEN).value, std::nullopt);
}

// The same 30-character address is used as stored and as typed text, so only the open field can
// cause the difference. Both results are 25 characters and an ellipsis: the stored one loses its
// last five, "a.ptx", and the typed one its first five, "abcde", which keeps the place of typing
// in sight.
TEST(AccountItemTexts, TypedTextsKeepTheirEndAndStoredTextsTheirStart) {
    const std::string address = "abcdefghijklmnopqrstu@mina.pt";  // 29 characters
    const std::string longer = address + "x";                     // 30
    Items items;
    items.online.login.email = longer;
    EXPECT_EQ(items.at(I::EmailField, SIGN_IN_SCREEN).value, longer.substr(0, 25) + "…");
    items.field = OpenField{FIELD_EMAIL, longer};
    EXPECT_EQ(items.at(I::EmailField, SIGN_IN_SCREEN).value, "…" + longer.substr(5));
    // Only the field of the item's own kind shows through; the code shows only while typed.
    items.field = OpenField{FIELD_NICK, "Ana"};
    // With the nick field open the e-mail item goes back to the stored text and its cut at the
    // end, although the login record has not changed.
    EXPECT_EQ(items.at(I::EmailField, SIGN_IN_SCREEN).value, longer.substr(0, 25) + "…");
    EXPECT_EQ(items.at(I::CodeField, SIGN_IN_SCREEN).value, "—");
    items.field = OpenField{FIELD_LOGIN_CODE, "123"};
    EXPECT_EQ(items.at(I::CodeField, SIGN_IN_SCREEN).value, "123");
    // Both code items read the same kind of open field, so one typed code shows on the sign-in
    // screen and on the account screen.
    EXPECT_EQ(items.at(I::ConfirmCode, ACCOUNT_SCREEN).value, "123");
    items.field = OpenField{FIELD_BIRTH_YEAR, "19"};
    // The same item on the same screen shows a dash when nothing is being typed, so this text can
    // only come from the open field.
    EXPECT_EQ(items.at(I::BirthYearField, ACCOUNT_SCREEN).value, "19");
}

// The first block checks the board before any page has arrived: the items must give placeholders,
// and the page counter reads 1/1 and not 0/0.
TEST(AccountItemTexts, BoardItems) {
    Items items;
    EXPECT_EQ(items.at(I::BoardPage, 8).value, "1/1");
    EXPECT_EQ(items.at(I::BoardSeason, 8).value, "—");
    EXPECT_EQ(items.at(I::BoardLine, 8).label, "—");
    EXPECT_EQ(items.at(I::OwnRow, 8).label, "—");
    EXPECT_EQ(items.at(I::BoardMode, 8).value, "Total");

    api::LeaderboardPage page;
    page.season.name = "S3";
    page.page = 2;
    page.pages = 5;
    page.rows = {row("Ana", -40), row("Bia", 1200)};
    page.me = row("Caio", 310);
    // The page number is set both in the reply and in the board's own state, so the counter
    // checked below agrees with either.
    items.online.board.data = page;
    items.online.board.page = 2;
    items.online.board.top = {row("Duda", 2400)};
    items.online.board.board = 5;
    // No season has been chosen yet, so the name comes from the loaded page and carries the mark
    // of the current season.
    EXPECT_EQ(items.at(I::BoardSeason, 8).value, "S3 (current)");
    EXPECT_EQ(items.at(I::BoardSeason, 8, Lang::Pt).value, "S3 (atual)");
    EXPECT_EQ(items.at(I::BoardPage, 8).value, "2/5");
    EXPECT_EQ(items.at(I::BoardMode, 8, Lang::Es).value, "Campaña");
    EXPECT_EQ(items.at(I::BoardLine, 8, Lang::En, 0), (RowText{"Ana", "-40"}));
    // The page has two rows, at 0 and 1. Index 2 is just past them and must give an empty row
    // instead of reading outside the list.
    EXPECT_EQ(items.at(I::BoardLine, 8, Lang::En, 2), (RowText{"—", std::nullopt}));
    EXPECT_EQ(items.at(I::TopRow, 8, Lang::En, 0), (RowText{"Duda", "2400"}));
    EXPECT_EQ(items.at(I::TopRow, 8, Lang::En, 1), (RowText{"—", std::nullopt}));
    // The player's own row comes from the reply's `me` and needs no place among the rows of the
    // page.
    EXPECT_EQ(items.at(I::OwnRow, 8), (RowText{"Caio", "310"}));

    api::SeasonInfo old;
    old.name = "S2";
    items.online.board.seasons = {page.season, old};
    // The list holds S3 and then S2, so 1, counted from zero, picks S2. The loaded page still
    // belongs to S3, which shows that a chosen season wins over the page's, and S2 carries no
    // mark.
    items.online.board.season = 1;
    EXPECT_EQ(items.at(I::BoardSeason, 8).value, "S2");
}

TEST(AccountItemTexts, RatingsAndRankedChoice) {
    Items items;
    // No account means that the ratings are still unknown, which must not look like a rating of
    // zero points.
    EXPECT_EQ(items.at(I::RankedMode, 6, Lang::En, 0).value, "Loading…");
    items.online.account = api::Account{};
    api::ModeRating paint;
    paint.mode = "paint";
    paint.points = 440;
    api::ModeRating royale;
    royale.mode = "battle_royale";
    royale.points = 1900;
    royale.position = 4;
    items.online.account->modes = {paint, royale};
    // Index 9 shows the 440 points of the paint record. Index 0 has no record in the account, so
    // its label is built from zero points.
    EXPECT_EQ(items.at(I::RankedMode, 6, Lang::En, 9).value, league_label(Lang::En, 440, false, 0));
    EXPECT_EQ(items.at(I::RankedMode, 6, Lang::En, 0).value, league_label(Lang::En, 0, false, 0))
        << "a mode not played yet";
    // The squad queue takes its rating from the "battle_royale" record, and the position 4 goes
    // into the label along with the points.
    EXPECT_EQ(items.at(I::SquadQueue, 6).value, league_label(Lang::En, 1900, true, 4));
    EXPECT_EQ(items.at(I::AnyMode, 6).value, "Yes");
    items.online.ranked_choice.any = false;
    EXPECT_EQ(items.at(I::AnyMode, 6, Lang::Pt).value, "Não");

    // The pointers themselves are compared: the result points into the list passed in, so it must
    // not be kept once that list changes. Number 3 finds "paint" and 4 finds "battle_royale".
    EXPECT_EQ(find_mode_rating(items.online.account->modes, 3), &items.online.account->modes[0]);
    EXPECT_EQ(find_mode_rating(items.online.account->modes, 4), &items.online.account->modes[1]);
    // A mode with no record gives null, so callers have to check before reading the points.
    EXPECT_EQ(find_mode_rating(items.online.account->modes, 0), nullptr);
    EXPECT_EQ(find_mode_rating(items.online.account->modes, 6), nullptr);
}

TEST(AccountItemTexts, FriendStatusComparesNamesInLowerCase) {
    Items items;
    items.online.profile.nick = "Ana";
    // The friends have not been loaded at this point, and the item still offers to add the player.
    EXPECT_EQ(items.at(I::FriendStatus, 9).label, "Add to friends");
    items.online.social.friends = api::FriendsView{};
    api::FriendRequest sent;
    sent.nick = "ANA";
    // "ANA" has to match the profile's "Ana", or the item would offer a second request to the same
    // player.
    items.online.social.friends->outgoing = {sent};
    EXPECT_EQ(items.at(I::FriendStatus, 9).label, "Friend request sent");
    api::Friend mate;
    mate.nick = "ana";
    // The sent request stays in the list, so this also checks the order of the tests: being
    // friends wins over a pending request.
    items.online.social.friends->friends = {mate};
    EXPECT_EQ(items.at(I::FriendStatus, 9, Lang::Es).label, "Ya son amigos");
    EXPECT_EQ(items.at(I::FriendStatus, 9).value, std::nullopt);
}

TEST(SignInItems, EachPageItsOwnEntries) {
    // The entries are compared as integers, so the expected lists fix the numeric values of these
    // items too. An enumerator inserted among the first eight would fail this test even if the
    // pages stayed the same.
    const auto ids = [](online_ui::LoginStep step) {
        std::vector<int> out;
        for (const AccountItem item : sign_in_items(step)) out.push_back(static_cast<int>(item));
        return out;
    };
    EXPECT_EQ(ids(online_ui::LoginStep::Email), (std::vector<int>{0, 1}));
    EXPECT_EQ(ids(online_ui::LoginStep::Code), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ids(online_ui::LoginStep::Nick), (std::vector<int>{5, 6, 7}));
}

}  // namespace
}  // namespace dunavrel_client::account
