// The diamond packs' checkout: which payment links open, the prompt's rows, and the link copied;
// the shop entries' texts; the clan lists' scroll; the shop's menu rows.
#include <gtest/gtest.h>

#include "client/tests/online/shop/shop_rig.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop {
namespace {

using testing::ShopRig;
using E = EntryKind;

// The link check takes the host and port from this address. PAGE has the same host and port, with
// https in place of wss.
constexpr const char* SERVER = "wss://jogo.mina.test:8443/ws";
constexpr const char* PAGE = "https://jogo.mina.test:8443/pagar/pedido-7";

// The clipboard functions are free functions with no object to keep the texts in, so the list is
// static. It outlives a test, which is why the fixture clears it.
std::vector<std::string>* copied_texts() {
    static std::vector<std::string> texts;
    return &texts;
}
bool record_copy(dunavrel_engine::World&, const std::string& text) {
    copied_texts()->push_back(text);
    return true;
}
// Stands for a clipboard that fails: false is the answer that makes the shop report an error.
bool refuse_copy(dunavrel_engine::World&, const std::string&) {
    return false;
}

// The fixture has two packs on sale, a recording clipboard and a BrowserOpener whose opened list
// shows which links got through. No shop view is set, so ordering a pack must work without one.
struct Checkout : ::testing::Test {
    Checkout() {
        rig.rig.sign_in_as();
        rig.settings().lang = texts::Language::En;
        rig.settings().server_url = SERVER;
        rig.rig.open(menu::ScreenKind::ShopScreen);
        rig.world().insert_resource(BrowserOpener{true, {}});
        rig.world().insert_resource(online_menu::Clipboard{&record_copy});
        copied_texts()->clear();
        api::PacksView p;
        p.enabled = true;
        p.packs = {api::PackView{"p1", 100, 990, "brl", 0, false},
                   api::PackView{"p2", 300, 2490, "brl", 0, false}};
        rig.online().diamond_packs = p;
    }
    bool enter(ShopEntry e) { return shop_menu_action(rig.world(), e, 0, true); }
    // The first press orders; the stand-in of a reply brings `link`; the second press opens it.
    void order_and_open(const std::string& link) {
        // A failed ASSERT leaves only this helper and not the test that called it, so a caller
        // should check the resulting state before relying on it.
        ASSERT_TRUE(enter({E::Pack, 0, 0}));
        // The number exists only after the first press, and the reply must carry it to be
        // accepted.
        const uint64_t number = *rig.shop().shop_request;
        rig.reply(api::ApiRequest::StartCheckout{"p1"},
                  api::ApiResult{api::ApiResult::CheckoutReply{{"pedido-7", link}}}, number);
        ASSERT_TRUE(rig.shop().pending_order.has_value());
        // With an order pending for the same pack, this press opens the link instead of ordering
        // again. It returns true even when the link is refused.
        ASSERT_TRUE(enter({E::Pack, 0, 0}));
    }
    const std::vector<std::string>& opened() {
        return rig.world().resource<BrowserOpener>().opened;
    }
    ShopRig rig;
};

// A link opens only when it is https on the server's own host and port. Whatever the verdict, the
// prompt appears, and a refused link must not reach the player through it in any way.
TEST_F(Checkout, OnlyTheServersSafePaymentPageOpens) {
    struct Case {
        std::string link;
        bool opens;
    };
    // Capitals in the scheme and host make no difference. The link without a port means 443, not
    // 8443, and so fails like the one naming 9443. A user name before the host, a line break in
    // the path and a link of over 3000 characters are refused too, though the host and port are
    // right.
    const Case cases[] = {
        {PAGE, true},
        {"HTTPS://JOGO.MINA.TEST:8443/pagar/pedido-7", true},
        {"http://jogo.mina.test:8443/pagar/pedido-7", false},
        {"javascript:alert(1)", false},
        {"https://outro.mina.test:8443/pagar/pedido-7", false},
        {"https://jogo.mina.test:9443/pagar/pedido-7", false},
        {"https://jogo.mina.test/pagar/pedido-7", false},
        {"https://eu@jogo.mina.test:8443/pagar/pedido-7", false},
        {"https://jogo.mina.test:8443/pagar/\npedido-7", false},
        {std::string(PAGE) + std::string(3072, 'a'), false},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters so that the overlong link does not flood the failure message.
        SCOPED_TRACE(c.link.substr(0, 60));
        // All cases share one fixture, so the prompt, the notice and both recording lists are
        // emptied before each of them.
        rig.shop().checkout_prompt = {};
        rig.shop().notice.reset();
        rig.world().resource_mut<BrowserOpener>()->opened.clear();
        copied_texts()->clear();
        order_and_open(c.link);
        // A reference and not a copy: the checks after the later presses read the prompt as it
        // stands by then.
        const online_ui::CheckoutPrompt& prompt = rig.shop().checkout_prompt;
        // Ends the test here if order_and_open stopped halfway, rather than letting the later
        // checks read stale state.
        ASSERT_NE(prompt.state, online_ui::PROMPT_CLOSED);
        EXPECT_EQ(prompt.opened, c.opens);
        EXPECT_EQ(opened().size(), c.opens ? 1u : 0u);
        EXPECT_EQ(rig.rig.menu().focus, 0u);
        EXPECT_TRUE(enter({E::CopyLink, 0, 0}));
        if (c.opens) {
            // The link is handed on exactly as received, capitals included.
            EXPECT_EQ(opened().front(), c.link);
            EXPECT_EQ(*copied_texts(), std::vector<std::string>{c.link});
            EXPECT_EQ(rig.notice(), "Link copied");
        } else {
            EXPECT_TRUE(prompt.link.empty()) << "a refused link is not shown";
            EXPECT_TRUE(copied_texts()->empty()) << "nor copied";
            // The press is taken, but the refusal stands: opening again is no way round the check
            // made the first time.
            EXPECT_TRUE(enter({E::OpenLinkAgain, 0, 0}));
            EXPECT_TRUE(opened().empty()) << "nor opened again";
            EXPECT_EQ(rig.notice(), "The payment link isn't the server's and was not opened");
        }
    }
}

TEST_F(Checkout, ACopyWithoutAClipboardSaysSo) {
    order_and_open(PAGE);
    // Takes the place of the recording clipboard from the fixture. The page was opened before
    // this, so only the copy fails.
    rig.world().insert_resource(online_menu::Clipboard{&refuse_copy});
    EXPECT_TRUE(enter({E::CopyLink, 0, 0}));
    EXPECT_EQ(rig.notice(), "Couldn't copy the link");
    EXPECT_EQ(rig.shop().notice->kind, online_ui::SHOP_ERROR);
    EXPECT_TRUE(enter({E::OpenLinkAgain, 0, 0}));
    // One opening came from the second press on the pack and one from this entry; a failed copy
    // does not close the prompt.
    EXPECT_EQ(opened().size(), 2u) << "open again";
}

// The listing and the dialog share one order. The dialog orders p1, the listing then orders p2 in
// its place, and the dialog's press on p2 opens that pending order.
TEST_F(Checkout, AnotherPackOrdersAfreshAndTheShortfallClosesOnOpening) {
    rig.online().shop_view = api::ShopView{};
    rig.rig.menu().focus = 4;
    rig.shop().shortfall =
        online_ui::TopUpTarget{online_ui::TopUpKind::PaidTrack, api::Currency::Diamonds, 0, 0};
    // The dialog is set by hand, so the focus it would have saved on opening has to be set as
    // well.
    rig.shop().saved_focus = 4;
    ASSERT_TRUE(enter({E::DialogPack, 0, 0}));
    const uint64_t number = *rig.shop().shop_request;
    rig.reply(api::ApiRequest::StartCheckout{"p1"},
              api::ApiResult{api::ApiResult::CheckoutReply{{"pedido-7", PAGE}}}, number);
    // The last field is the pack's index. An order for p1 is pending, but this is p2, so the press
    // starts a new order and drops the old one.
    EXPECT_TRUE(enter({E::Pack, 0, 1}));
    EXPECT_EQ(rig.shop().ordering_pack, std::string("p2")) << "another pack orders";
    EXPECT_FALSE(rig.shop().pending_order.has_value());
    rig.reply(api::ApiRequest::StartCheckout{"p2"},
              api::ApiResult{api::ApiResult::CheckoutReply{{"pedido-8", PAGE}}},
              *rig.shop().shop_request);
    EXPECT_TRUE(enter({E::DialogPack, 0, 1}));
    // Opening the page replaces the shortfall dialog with the prompt. The prompt must not save its
    // own focus over the 4, or giving up would lead back to a row of the closed dialog.
    EXPECT_FALSE(rig.shop().shortfall.has_value());
    EXPECT_EQ(rig.shop().saved_focus, 4u) << "the dialog's saved focus is kept";
    EXPECT_TRUE(enter({E::GiveUp, 0, 0}));
    EXPECT_EQ(rig.rig.menu().focus, 4u);
}

// Unlike the payment page, these links may lead to any host, and plain http is accepted. The
// scheme and the absence of control characters are what counts.
TEST(OpenWebLink, AnyWebAddressWithoutControlsIsAskedFor) {
    dunavrel_engine::World world;
    world.insert_resource(BrowserOpener{true, {}});
    EXPECT_TRUE(open_web_link(world, "HTTP://example.test/a"));
    EXPECT_TRUE(open_web_link(world, "https://example.test/b"));
    EXPECT_FALSE(open_web_link(world, "file:///etc/passwd"));
    EXPECT_FALSE(open_web_link(world, "https://example.test/\x7f"));
    // These two bytes are the UTF-8 form of U+0085, a control character outside ASCII, so a check
    // of single bytes below 0x20 would miss it.
    EXPECT_FALSE(open_web_link(world, "https://example.test/\xc2\x85"));
    EXPECT_EQ(world.resource<BrowserOpener>().opened.size(), 2u);
}

// The texts depend only on the entry, the language and the online state, so no world is needed.
// The state starts empty, and the test fills it bit by bit.
struct Texts : ::testing::Test {
    EntryTexts of(ShopEntry e) { return shop_entry_texts(e, texts::Language::En, online); }
    OnlineUi online;
};

TEST_F(Texts, EntriesReadAsTheirLabelsAndDetails) {
    EXPECT_EQ(of({E::Item, 0, 106}), EntryTexts{}) << "past the catalogue";
    EXPECT_EQ(of({E::Item, 0, 0}).label,
              cosmetic_name(texts::Language::En, dunavrel_protocol::COSMETICS[0].id));
    EXPECT_EQ(cosmetic_name(texts::Language::En, "no_such_look"), "?");
    // Without a balance to go by, the smallest exchange is shown: 10 diamonds for 100 coins.
    EXPECT_EQ(of({E::Exchange, 0, 0}), (EntryTexts{"Exchange for coins", "10 for 100 coins"}))
        << "no shop view";
    // A missing pack has an empty detail, which differs from having no detail at all as in
    // EntryTexts{}.
    EXPECT_EQ(of({E::Pack, 0, 0}), (EntryTexts{"", ""})) << "no packs";
    api::PacksView p;
    p.enabled = true;
    p.packs = {api::PackView{"p1", 100, 990, "brl", 20, false}};
    online.diamond_packs = p;
    // The label adds the bonus to the pack: 100 and 20 make 120.
    EXPECT_EQ(of({E::Pack, 0, 0}).label, "120 diamonds");
    const EntryTexts past = of({E::DialogPack, 0, 3});
    EXPECT_EQ(past.label, "");
    EXPECT_EQ(past.detail, pack_price_label(texts::Language::En, online, 3));
    EXPECT_EQ(of({E::CancelGift, 0, 0}).label, "Cancel");
    EXPECT_EQ(of({E::FinishPurchase, 0, 0}).label, "Not enough balance");

    online.shop_view = api::ShopView{};
    online.shop_view->diamonds = 57;
    // 70 is more than the balance of 57. The confirmation armed at 50 decides the text, so the
    // question names what Enter would send: 50 diamonds for 500 coins.
    online.shop.exchange_amount = 70;
    online.shop.confirm =
        online_ui::ShopDialog{online_ui::ShopDialogKind::Exchange, api::Currency::Diamonds, 50, 0};
    EXPECT_EQ(of({E::Exchange, 0, 0}).detail, "Exchange 50 for 500 coins?");
    // The second field of UsualLook picks the slot. With an emote set, slot 4 is no longer marked
    // as in use, while slot 3 has nothing worn and still is.
    online.shop_view->emotes = {"x"};
    EXPECT_EQ(of({E::UsualLook, 4, 0}).detail, std::nullopt) << "a wheel is worn";
    EXPECT_EQ(of({E::UsualLook, 3, 0}), (EntryTexts{"No frame", "In use"}));
}

// A menu row carries a whole shop entry, and reading it back must lose nothing. The values 9 and
// 1234 differ, so swapped fields would show.
TEST(ShopRows, AnEntryRoundTripsThroughItsMenuRow) {
    const ShopEntry e{E::Tier, 9, 1234};
    const menu::MenuRow row = shop_row(e);
    EXPECT_EQ(row.kind, menu::MenuRowKind::ShopOption);
    EXPECT_TRUE(same_entry(entry_of_row(row), e));
    EXPECT_EQ(entry_of_row(row).sub, 9);
    // A row from another menu reads as a TabHeader instead of as some entry that could act.
    EXPECT_EQ(entry_of_row(menu::row_of(menu::MenuRowKind::Play)).kind, E::TabHeader);
    EXPECT_FALSE(dialog_holds_focus(std::vector{shop_row({E::Item, 0, 1})}));
    EXPECT_TRUE(dialog_holds_focus(std::vector{shop_row({E::FinishPurchase, 0, 0})}));
    // Focus indexes below point into this list of three. Index 1 is the pack and 2 the tier; 3 is
    // one past the end and must give false, as must no focus at all.
    const std::vector<ShopEntry> listing{{E::TabHeader, 0, 0}, {E::Pack, 0, 0}, {E::Tier, 2, 0}};
    EXPECT_TRUE(focus_item_kind_is_5(1, listing));
    EXPECT_FALSE(focus_item_kind_is_5(std::nullopt, listing));
    EXPECT_FALSE(focus_item_kind_is_5(3, listing));
    EXPECT_TRUE(focus_item_kind_in_9_12(2, listing));
    EXPECT_FALSE(focus_item_kind_in_9_12(1, listing));
}

}  // namespace
}  // namespace dunavrel_client::shop
