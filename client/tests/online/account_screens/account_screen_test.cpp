// The account screen as built: the two layouts, the code panel in place of the cards, the
// header's frame, league line and balance, the account card's rows and hints, and the purchases
// card's rows, statuses and count of the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/online/account_screens/account_screens.hpp"
#include "client/tests/online/account_screens/screen_rig.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::account_screens {
namespace {

using namespace testing;

// The account screen's rows as the menu gives them while idle.
std::vector<MenuRow> idle_rows(bool birth_year) {
    // The order here is the focus order: the menu's focus is an index into this list. With the
    // birth year the sign-out row has index 5, without it index 4.
    std::vector<MenuRow> rows;
    for (const I item : {I::AccountNick, I::AccountEmail, I::AccountBirthYear, I::ViewProfile,
                         I::Clan, I::SignOut, I::SignOutAll, I::DeleteAccount})
        if (item != I::AccountBirthYear || birth_year) rows.push_back(entry(item));
    return rows;
}

// Only the nick, address and balance are set. The modes stay empty and the next nickname change
// unset, so a test that needs a league or a change date adds it before it builds.
api::Account account_named(std::string nick) {
    api::Account a;
    a.nick = std::move(nick);
    a.email = "ana@mina.test";
    a.coins = 120;
    a.diamonds = 7;
    return a;
}

api::ModeRating account_rating(std::string mode, int32_t points, uint32_t games) {
    api::ModeRating r;
    r.mode = std::move(mode);
    r.points = points;
    r.games = games;
    return r;
}

// The amount is in hundredths of the currency: 1'990 shows as "R$ 19.90" in English and "R$ 19,90"
// in Portuguese. The creation time keeps its default, which the first purchases test sees as the
// epoch's first day.
online_ui::OrderView account_order(uint32_t diamonds, online_ui::OrderStatus status) {
    online_ui::OrderView o;
    o.diamonds = diamonds;
    o.amount = 1'990;
    o.currency = "brl";
    o.status = status;
    return o;
}

// A loaded account with the full idle rows and no order list. Tests change these records first and
// call build_at last, because the screen is built from them once and does not follow later
// changes.
struct AccountScreen : Screen {
    AccountScreen() {
        ctx.screen = account::ACCOUNT_SCREEN;
        ctx.lang = texts::Language::En;
        online.account = account_named("Ana");
        rows = idle_rows(true);
    }
    // lay_out comes first because the builder takes the layout and the width from the context. A
    // call adds a new root and removes nothing, so a second one on the same object would leave two
    // screens in the world, and lookups of a single part could no longer hold; the tests make a
    // new AccountScreen for each case.
    void build_at(uint32_t ui_width) {
        lay_out(ui_width);
        build([&](ChildCommands& p) { build_account_screen(p, ctx); });
    }
};

TEST(AccountScreen, WideHasTheBlockUnderTheHeaderAndNarrowOneColumn) {
    AccountScreen wide;
    // An empty list is enough to get the purchases card; with no list the card is left out.
    wide.online.orders.emplace();
    wide.build_at(400);
    const engine::Entity header = wide.one(R::Header);
    EXPECT_EQ(wide.world.get<ui::Node>(header)->width.value, 150.0f);
    // The sign-out block stands in the header column.
    const engine::Entity block = wide.one(R::SignOutBlock);
    EXPECT_EQ(wide.world.get<engine::ChildOf>(block)->parent, header);
    const ui::Node& column = *wide.world.get<ui::Node>(wide.one(R::ContentRoot));
    // The content starts at the context's left edge, 6, plus the 150 wide header and a gap of 4,
    // so at 160. Its width is 400 - 12 = 388 less the same 154, which is 234, and so its right
    // edge stays at 394.
    EXPECT_EQ(column.left.value, 6.0f + 154.0f);
    EXPECT_EQ(column.width.value, 388.0f - 154.0f);
    // Each card stacks its rows.
    for (const R card : {R::AccountCard, R::PurchasesCard})
        EXPECT_EQ(wide.world.get<ui::Node>(wide.one(card))->flex_direction,
                  ui::FlexDirection::Column);

    AccountScreen narrow;
    narrow.online.orders.emplace();
    // 399 is the widest narrow layout, as lay_out turns wide at exactly 400. The two builds of
    // this test stand on either side of that border.
    narrow.build_at(399);
    const engine::Entity root = narrow.one(R::ContentRoot);
    EXPECT_EQ(narrow.world.get<ui::Node>(root)->overflow, ui::Overflow::scroll_y());
    // Header, card, purchases and the block, in this order.
    std::vector<R> order;
    // Children that carry no AccountPart are passed over, so plain spacing or decoration nodes
    // under the root do not disturb the order.
    for (const engine::Entity k : narrow.children(root))
        if (const auto* p = narrow.world.get<AccountPart>(k)) order.push_back(p->role);
    EXPECT_EQ(order,
              (std::vector<R>{R::Header, R::AccountCard, R::PurchasesCard, R::SignOutBlock}));
}

TEST(AccountScreen, AWaitingCodeShowsThePanelInPlaceOfTheCardsInBothLayouts) {
    for (const uint32_t width : {399u, 400u}) {
        for (const bool deleting : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + (deleting ? " deleting" : " e-mail"));
            AccountScreen s;
            s.online.orders.emplace();
            // One character too many for the line: the address is cut to its first 33 characters
            // and an ellipsis, 34 in all. The longer new address below is cut at the same place,
            // which falls right after "long".
            s.online.account->email = "a-very-long-address-for-a-mine@x.io";  // 35 characters
            // The two flows take the address from different records. A deletion code names the
            // account's present address, while a change of e-mail names the new one held in the
            // flow itself, so both are set to tell them apart.
            if (deleting)
                s.online.account_ui.flow = online_ui::AccountDeleteCode{};
            else
                s.online.account_ui.flow =
                    online_ui::AccountEmailCode{"new-address-that-is-much-too-long@mina.test"};
            s.rows = {entry(I::ConfirmCode), entry(I::CancelConfirm)};
            s.build_at(width);
            EXPECT_EQ(s.parts(R::Header).size(), 1u);
            EXPECT_TRUE(s.parts(R::AccountCard).empty());
            EXPECT_TRUE(s.parts(R::PurchasesCard).empty());
            EXPECT_TRUE(s.parts(R::SignOutBlock).empty());
            // The panel's item tells which code is awaited: 1 for the deletion, 0 for the new
            // e-mail.
            EXPECT_EQ(s.part(s.one(R::CodePanel)).item, deleting ? 1 : 0);
            EXPECT_EQ(s.parts(R::CodeRow).size(), 1u);
            EXPECT_EQ(s.parts(R::ActionButton).size(), 1u) << "only cancel";
            const std::vector<std::string> line = s.texts_under(s.one(R::CodeLine));
            ASSERT_EQ(line.size(), 1u);
            EXPECT_EQ(line[0], deleting ? "We sent a code to a-very-long-address-for-a-mine@x.…"
                                        : "We sent a code to new-address-that-is-much-too-long…");
        }
    }
}

TEST(AccountScreen, TheHeaderFrameIsTheWornFramesSheetOrThePlainOne) {
    struct Case {
        std::optional<uint16_t> art;
        FramePicture want;
    };
    // Art numbers 0 to 8 are added to 9740, so 8 gives 9748. From 9 on, as with no art, the plain
    // frame 2468 is used, and its second value is 8 where the sheets have 6.
    const Case cases[] = {
        {std::nullopt, {2468, 8.0f}},
        {0, {9740, 6.0f}},
        {8, {9748, 6.0f}},
        {9, {2468, 8.0f}},
    };
    for (const Case& c : cases) EXPECT_EQ(account_frame(c.art), c.want);
    // A worn key that names no frame gives no art.
    EXPECT_EQ(frame_art(std::nullopt), std::nullopt);
    // An unknown key has to give no art and not 0, because 0 is a real frame and would draw sheet
    // 9740.
    EXPECT_EQ(frame_art(std::string("no_such_item")), std::nullopt);
    EXPECT_EQ(frame_art(std::string("emote_oi")), std::nullopt) << "a taunt is no frame";
}

TEST(AccountScreen, TheLeagueLineTakesTheBestRatedModeWithGames) {
    struct Case {
        std::string name;
        std::vector<api::ModeRating> modes;
        std::vector<std::string> want;
    };
    // A league spans 300 points and a division 100. For 750 that is 750 / 300 = 2, Iron, with 150
    // left over, so division 150 / 100 + 1 = II. At 1'800 the top league begins, which has no
    // divisions, and points below zero count as 0. Modes without games or with an unknown id are
    // left out before the best is chosen.
    const std::vector<Case> cases = {
        {"no ratings", {}, {"no games yet"}},
        {"only games of 0", {account_rating("classic", 900, 0)}, {"no games yet"}},
        {"an unknown mode id", {account_rating("total", 900, 3)}, {"no games yet"}},
        {"the most points",
         {account_rating("classic", 750, 2), account_rating("paint", 320, 9)},
         {"Iron II", "· Classic"}},
        {"a tie goes to the later",
         {account_rating("classic", 700, 2), account_rating("paint", 700, 4)},
         {"Iron II", "· Paint"}},
        {"1799 is Diamond III", {account_rating("gold", 1'799, 1)}, {"Diamond III", "· Gold Rush"}},
        {"1800 has no division",
         {account_rating("deathmatch", 1'800, 1)},
         {"Black Diamond", "· Deathmatch"}},
        {"negative is Gravel I",
         {account_rating("battle_royale", -5, 1)},
         {"Gravel I", "· Battle Royale"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountScreen s;
        s.online.account->modes = c.modes;
        s.build_at(400);
        EXPECT_EQ(s.texts_of(R::LeagueLine), c.want);
    }
    // A missing account gives the same line as an account without ratings, so the header can be
    // built before the account has come.
    AccountScreen none;
    none.online.account.reset();
    none.build_at(400);
    EXPECT_EQ(none.texts_of(R::LeagueLine), std::vector<std::string>{"no games yet"});
}

TEST(AccountScreen, TheHeaderWithoutAnAccountAndTheBalanceItReads) {
    AccountScreen loading;
    loading.online.account.reset();
    loading.build_at(400);
    EXPECT_EQ(loading.texts_under(loading.one(R::PlayerBlock)),
              (std::vector<std::string>{"…", "Loading…"}));
    EXPECT_TRUE(loading.parts(R::Balance).empty());

    // The account still holds 120 and 7 here. Once a shop view is there its amounts win, so 5 and
    // -5 show instead, and an amount below zero takes the warning colour.
    AccountScreen shop;
    shop.online.shop_view.emplace();
    shop.online.shop_view->coins = 5;
    shop.online.shop_view->diamonds = -5;
    shop.build_at(400);
    EXPECT_EQ(shop.texts_of(R::Balance), (std::vector<std::string>{"5", "-5"}));
    const ui::Text* minus = shop.text("-5");
    ASSERT_NE(minus, nullptr);
    EXPECT_TRUE(same_colour(minus->color, LinearColor::srgb(1.0f, 0.55f, 0.5f)));

    // With no shop view the balance falls back to the account's own amounts.
    AccountScreen own;
    own.build_at(400);
    EXPECT_EQ(own.texts_of(R::Balance), (std::vector<std::string>{"120", "7"}));
    EXPECT_TRUE(own.shows("ana@mina.test"));
}

TEST(AccountScreen, TheCardShowsItsFocusableRowsAndTheNicknamesNextChange) {
    AccountScreen s;
    s.rows = idle_rows(false);
    // Seconds since the epoch, at midnight UTC of a leap day. One second less would already show
    // the day before, so this catches both a wrong leap rule and a shifted day.
    s.online.account->nick_change_at = 1'709'164'800;
    s.build_at(400);
    std::vector<uint8_t> items;
    for (const R role : {R::Field, R::LinkRow})
        for (const engine::Entity e : s.parts(role)) items.push_back(s.part(e).item);
    // The parts are gathered role by role, fields before links, so the numbers are sorted to
    // compare which rows exist and not where they stand.
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<uint8_t>{19, 20, 22, 23})) << "no birth-year row";
    EXPECT_TRUE(s.shows("You can change your nickname again on 02/29/2024"));

    // With no change time set, the hint states the general rule in place of a date.
    AccountScreen plain;
    plain.build_at(400);
    EXPECT_TRUE(plain.shows("How others see you; you can change it once every 30 days"));
}

TEST(AccountScreen, TheCardIsLitWhileOneOfItsRowsHasTheShownFocus) {
    struct Case {
        uint64_t focused;
        bool touch;
        bool lit;
    };
    // The focus is an index into idle_rows(true): 0 to 4 run from the nickname to the clan and
    // belong to the card, while 5 is the sign-out row outside it. In touch mode the focus is not
    // shown, so even index 0 leaves the card unlit.
    const Case cases[] = {{0, false, true}, {4, false, true}, {5, false, false}, {0, true, false}};
    for (const Case& c : cases) {
        AccountScreen s;
        s.ctx.focused = c.focused;
        s.ctx.focus_shown = !c.touch;
        s.build_at(400);
        EXPECT_EQ(s.part(s.one(R::AccountCard)).item, c.lit ? 1 : 0) << c.focused;
    }
}

TEST(PurchasesCard, TheFirstFourOrdersAndACountOfTheRest) {
    using S = online_ui::OrderStatus;
    struct Case {
        std::size_t orders;
        std::size_t rows;
        std::optional<std::string> more;
    };
    // At most four rows are built, and the line below them counts what is left: 9 orders give 4
    // rows and 9 - 4 = 5 more. With exactly 4 there is no such line.
    const Case cases[] = {
        {0, 0, std::nullopt}, {4, 4, std::nullopt}, {5, 4, "and 1 more"}, {9, 4, "and 5 more"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orders);
        AccountScreen s;
        s.online.orders.emplace();
        // The diamonds grow by 100 from one order to the next, so "100 diamonds" in the first row
        // proves that the card keeps the list's order.
        for (std::size_t i = 0; i < c.orders; ++i)
            s.online.orders->push_back(
                account_order(static_cast<uint32_t>(100 * (i + 1)), S::Paid));
        s.build_at(400);
        const auto rows = s.parts(R::OrderRow);
        ASSERT_EQ(rows.size(), c.rows);
        if (!rows.empty()) {
            EXPECT_EQ(s.texts_under(rows[0]),
                      (std::vector<std::string>{"100 diamonds", "R$ 19.90", "Paid", "01/01/1970"}));
        }
        const auto more = s.texts_of(R::MoreOrders);
        EXPECT_EQ(more.empty() ? std::nullopt : std::optional<std::string>(more[0]), c.more);
        EXPECT_EQ(s.shows("No purchases yet"), c.orders == 0);
    }
    // Without a list there is no card at all.
    AccountScreen none;
    none.build_at(400);
    EXPECT_TRUE(none.parts(R::PurchasesCard).empty());
}

TEST(PurchasesCard, EachStatusHasItsNameAndColour) {
    struct Case {
        online_ui::OrderStatus status;
        std::string name;
        LinearColor colour;
    };
    const LinearColor red = LinearColor::srgb(1.0f, 0.48f, 0.42f);
    const Case cases[] = {
        {online_ui::OrderStatus::Waiting, "Aguardando", LinearColor::srgb(0.7f, 0.85f, 1.0f)},
        {online_ui::OrderStatus::Paid, "Pago", LinearColor::srgb(0.32f, 0.88f, 0.52f)},
        {online_ui::OrderStatus::Declined, "Recusado", red},
        {online_ui::OrderStatus::Expired, "Expirado", LinearColor::srgb(0.478f, 0.525f, 0.62f)},
        {online_ui::OrderStatus::Refunded, "Estornado", LinearColor::srgb(1.0f, 0.75f, 0.4f)},
        {online_ui::OrderStatus::Disputed, "Contestado", red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountScreen s;
        s.ctx.lang = texts::Language::Pt;
        s.online.orders = std::vector<online_ui::OrderView>{account_order(50, c.status)};
        s.build_at(400);
        // A cell's item is its column: 0 the diamonds, 1 the price, 2 the status. The remaining
        // cells are skipped, and only the status has its colour compared.
        for (const engine::Entity e : s.parts(R::OrderCell)) {
            const AccountPart& p = s.part(e);
            const auto* t = s.world.get<ui::Text>(e);
            if (p.item == 0) {
                EXPECT_EQ(t->text, "50 diamantes");
            }
            if (p.item == 1) {
                EXPECT_EQ(t->text, "R$ 19,90");
            }
            if (p.item != 2) continue;
            EXPECT_EQ(t->text, c.name);
            EXPECT_TRUE(same_colour(t->color, c.colour));
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::account_screens
