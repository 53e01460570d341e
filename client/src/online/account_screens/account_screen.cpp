// The account screen: the header column with the player, league and balance; the account card
// with its fields and links; the purchases card; the sign-out block; and the code panel that
// takes the cards' place while an e-mail change or a deletion waits for its code.
#include <algorithm>
#include <array>
#include <string>

#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/online/account_screens/inputs.hpp"
#include "client/src/online/account_screens/looks.hpp"
#include "protocol/src/catalogue/season.hpp"

namespace dunavrel_client::account_screens {

namespace ui = dunavrel_engine::ui;
using texts::MenuText;
using texts::OnlineText;
using I = AccountItem;

namespace {

// First sprite of the worn-frame run; account_frame adds an offset of 0 to 8 to it, so the run has
// to stay consecutive in the atlas for the offsets to land on the right pictures.
constexpr uint64_t WORN_FRAMES = assets::WORN_FRAMES[0];
constexpr uint64_t CARD_ICON = assets::HOME_ACCOUNT[0];
constexpr uint64_t COIN = 9723;

// True while no code is being waited for. The same test decides in build_account_screen between
// the cards and the code panel, and in the header whether the sign-out block is drawn, so those
// places have to agree on it.
bool idle(const AccountScreenContext& ctx) {
    return std::holds_alternative<online_ui::AccountIdle>(inputs::online_of(ctx).account_ui.flow);
}

// Base for the horizontal rows in this file: children centred vertically with a fixed gap. Callers
// that need a size set width and height on the returned copy.
ui::Node row_node(float gap) {
    ui::Node n;
    n.flex_direction = ui::FlexDirection::Row;
    n.align_items = ui::AlignItems::Center;
    n.column_gap = ui::Val::px(gap);
    return n;
}

// The best league of the account's ratings, with the mode it was reached in.
struct BestRating {
    LeagueStanding standing;
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
};
// Empty both when the account has not arrived and when its ratings give no standing, so the caller
// needs a single test. The standing and the mode come from two separate lookups over the same list
// of ratings, which have to pick the same rating for the line to make sense.
std::optional<BestRating> account_best(const AccountScreenContext& ctx) {
    const auto& account = inputs::online_of(ctx).account;
    if (!account) return std::nullopt;
    const auto standing = best_league(account->modes);
    if (!standing) return std::nullopt;
    const api::ModeRating* best = best_rating(account->modes);
    return BestRating{*standing, *dunavrel_protocol::mode_from_id(best->mode)};
}

// Shows the badge, the league name and the mode in one row, or a single no-games label when there
// is no best rating. Both forms carry the LeagueLine role, so code that looks for the line by role
// finds it either way; the row form adds the league and division to its part.
void spawn_league_line(ChildCommands& parent, const AccountScreenContext& ctx,
                       const std::optional<BestRating>& best) {
    if (!best) {
        spawn_label(parent, inputs::online_word(ctx.lang, OnlineText::NoGamesYet), looks::steel(),
                    inputs::text_size(ctx, 6.0f), AccountPart{AccountRole::LeagueLine});
        return;
    }
    const LeagueStanding s = best->standing;
    parent
        .spawn(row_node(3.0f), ui::Pickable::ignore(),
               AccountPart{AccountRole::LeagueLine, s.league, s.division})
        .with_children([&](ChildCommands& r) {
            // The badge is found by offset: league 2 uses SMALL_BADGES + 2. The small badges
            // therefore have to lie in the atlas in the same order as the league numbers.
            spawn_picture(r, ctx, looks::SMALL_BADGES + s.league, 10.0f, 10.0f, 1.0f);
            spawn_label(r, texts::league_name(ctx.lang, s.league, s.division),
                        league_colour(s.league), inputs::text_size(ctx, 6.5f),
                        AccountPart{AccountRole::Caption});
            spawn_label(r, "· " + inputs::mode_name(ctx.lang, best->mode), looks::steel(),
                        inputs::text_size(ctx, 5.5f), AccountPart{AccountRole::Caption, 0, 1});
        });
}

void spawn_balance(ChildCommands& parent, const AccountScreenContext& ctx) {
    const online_ui::OnlineUi& online = inputs::online_of(ctx);
    // Nothing is drawn until one of the two sources has arrived. This return is also what allows
    // the lines below to read the account without a check whenever the shop view is absent.
    if (!online.shop_view && !online.account) return;
    // The shop view wins over the account for both currencies, so the two numbers come from the
    // same source. With 500 coins in the shop view and 450 in the account, the row shows 500.
    const uint32_t coins = online.shop_view ? online.shop_view->coins : online.account->coins;
    const int32_t diamonds =
        online.shop_view ? online.shop_view->diamonds : online.account->diamonds;
    // Diamonds are signed and can drop below zero, unlike the coins. A balance of -20 turns the
    // icon and the number reddish, while 0 and above keep the light blue.
    const LinearColor diamond_colour =
        diamonds < 0 ? LinearColor::srgb(1.0f, 0.55f, 0.5f) : LinearColor::srgb(0.5f, 0.9f, 1.0f);
    parent.spawn(row_node(3.0f), ui::Pickable::ignore(), AccountPart{AccountRole::Balance})
        .with_children([&](ChildCommands& r) {
            spawn_picture(r, ctx, COIN, 12.0f, 12.0f, 1.0f);
            spawn_label(r, std::to_string(coins), looks::gold(), inputs::text_size(ctx, 7.0f),
                        AccountPart{AccountRole::Caption});
            ui_kit::spawn_tinted_icon(r, inputs::kit_of(ctx), diamond_colour, 9.0f);
            spawn_label(r, std::to_string(diamonds), diamond_colour, inputs::text_size(ctx, 7.0f),
                        AccountPart{AccountRole::Caption, 0, 1});
        });
}

// Stretches across the parent at a fixed pixel height; the sign-out block uses it for its buttons
// and for the thin line between them.
ui::Node full_width(float height) {
    ui::Node n;
    n.width = ui::Val::percent(100.0f);
    n.height = ui::Val::px(height);
    return n;
}

// The order status's name and colour.
struct StatusLook {
    std::string_view pt, en, es;
    float r, g, b;
};
// Indexed by the numeric value of the order's status, so the row order is part of the contract:
// status 1 reads the second row, "Paid". A new status needs its row at the matching position, and
// the clamp in spawn_order_row has to move along with the table's size.
constexpr std::array<StatusLook, 6> ORDER_STATUSES = {{
    {"Aguardando", "Waiting", "Esperando", 0.7f, 0.85f, 1.0f},
    {"Pago", "Paid", "Pagado", 0.32f, 0.88f, 0.52f},
    {"Recusado", "Declined", "Rechazado", 1.0f, 0.48f, 0.42f},
    {"Expirado", "Expired", "Expirado", 0.478f, 0.525f, 0.62f},
    {"Estornado", "Refunded", "Reembolsado", 1.0f, 0.75f, 0.4f},
    {"Contestado", "Disputed", "Disputado", 1.0f, 0.48f, 0.42f},
}};

// Draws one purchase as four fixed-width cells: pack, price, status and date. The pack width comes
// from spawn_orders, which uses the same value for the heading; the other three widths, 50, 70 and
// 50, are repeated there and must be changed in both places or the columns stop lining up.
void spawn_order_row(ChildCommands& parent, const AccountScreenContext& ctx,
                     const online_ui::OrderView& order, float inner, float pack_width) {
    ui::Node row = row_node(0.0f);
    row.width = ui::Val::px(inner);
    row.height = ui::Val::px(ctx.touch ? 15.0f : 12.0f);
    // The row keeps its height when the card runs short of space, instead of being squeezed by its
    // flex parent.
    row.flex_shrink = 0.0f;
    // Builds a cell that cannot shrink. If cells could give way to long text, each row would
    // settle on its own widths and no longer match the headings.
    const auto cell = [](float width) {
        ui::Node n;
        n.width = ui::Val::px(width);
        n.flex_shrink = 0.0f;
        n.flex_direction = ui::FlexDirection::Row;
        n.align_items = ui::AlignItems::Center;
        n.column_gap = ui::Val::px(2.0f);
        return n;
    };
    // The clamp keeps the index inside the six-row table: status 2 reads row 2, while a value of 9
    // reads row 5, the last one, instead of running past the end.
    const StatusLook& look =
        ORDER_STATUSES[std::min<std::size_t>(static_cast<std::size_t>(order.status), 5)];
    const LinearColor status_colour = LinearColor::srgb(look.r, look.g, look.b);
    parent
        .spawn(row, ui::BackgroundColor{LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.18f)},
               ui::Pickable::ignore(), AccountPart{AccountRole::OrderRow})
        .with_children([&](ChildCommands& r) {
            r.spawn(cell(pack_width), ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                ui_kit::spawn_tinted_icon(c, inputs::kit_of(ctx),
                                          LinearColor::srgb(0.5f, 0.9f, 1.0f), 8.0f);
                spawn_label(c,
                            std::to_string(order.diamonds) +
                                (ctx.lang == texts::Language::En ? " diamonds" : " diamantes"),
                            looks::pale(), inputs::text_size(ctx, 6.5f),
                            AccountPart{AccountRole::OrderCell, 0});
            });
            r.spawn(cell(50.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                spawn_label(c, texts::format_price_cents(ctx.lang, order.amount, order.currency),
                            looks::gold(), inputs::text_size(ctx, 6.5f),
                            AccountPart{AccountRole::OrderCell, 1});
            });
            r.spawn(cell(70.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                ui::Node chip;
                // A single edge gets a 2 px border and the other three get none, so the status
                // colour appears as a bar along one side of the chip, over a 14 percent tint of
                // the same colour.
                chip.border = ui::UiRect{ui::Val::px(2.0f), ui::Val::px(0.0f), ui::Val::px(0.0f),
                                         ui::Val::px(0.0f)};
                chip.padding = ui::UiRect{ui::Val::px(4.0f), ui::Val::px(4.0f), ui::Val::px(0.0f),
                                          ui::Val::px(1.0f)};
                c.spawn(chip, ui::BorderColor::all(status_colour),
                        ui::BackgroundColor{ui_kit::with_alpha(status_colour, 0.14f)},
                        ui::Pickable::ignore())
                    .with_children([&](ChildCommands& ch) {
                        spawn_label(ch, inputs::localized(ctx.lang, look.pt, look.en, look.es),
                                    status_colour, inputs::text_size(ctx, 6.0f),
                                    AccountPart{AccountRole::OrderCell, 2});
                    });
            });
            r.spawn(cell(50.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                spawn_label(c, texts::format_date(ctx.lang, order.created_at), looks::steel(),
                            inputs::text_size(ctx, 6.0f), AccountPart{AccountRole::OrderCell, 3});
            });
        });
}

// Fills the purchases card from a list that has already arrived. An empty list gets a centred note
// pointing to the shop and returns before the headings, so a table header never stands over no
// rows.
void spawn_orders(ChildCommands& card, const AccountScreenContext& ctx,
                  const std::vector<online_ui::OrderView>& orders, float inner) {
    if (orders.empty()) {
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        column.align_items = ui::AlignItems::Center;
        column.align_self = ui::AlignSelf::Center;
        column.row_gap = ui::Val::px(2.0f);
        card.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
            ui_kit::spawn_tinted_icon(c, inputs::kit_of(ctx),
                                      LinearColor::srgb(0.5f, 0.9f, 1.0f, 0.5f), 14.0f);
            spawn_label(c,
                        inputs::localized(ctx.lang, "Nenhuma compra ainda", "No purchases yet",
                                          "Ninguna compra todavía"),
                        looks::pale(), inputs::text_size(ctx, 7.0f),
                        AccountPart{AccountRole::Caption});
            spawn_label(c,
                        inputs::localized(ctx.lang, "Os pacotes de diamantes ficam na Loja",
                                          "Diamond packs are in the Shop",
                                          "Los paquetes de diamantes están en la Tienda"),
                        looks::steel(), inputs::text_size(ctx, 5.5f),
                        AccountPart{AccountRole::Caption, 0, 1});
        });
        return;
    }
    // The three fixed columns take 50 + 70 + 50 = 170 px and the pack column gets the rest. An
    // inner width of 300 leaves 130 for it; below 230 the floor of 60 takes over, so the name
    // column does not collapse to zero or go negative.
    const float pack_width = std::max(inner - 170.0f, 60.0f);
    // Pairs each column's width with its heading in Portuguese, English and Spanish, the order in
    // which localized is given the words. The widths repeat those of the cells in spawn_order_row.
    const std::array<std::pair<float, std::array<std::string_view, 3>>, 4> heads = {{
        {pack_width, {"Pacote", "Pack", "Paquete"}},
        {50.0f, {"Valor", "Price", "Valor"}},
        {70.0f, {"Situação", "Status", "Estado"}},
        {50.0f, {"Data", "Date", "Fecha"}},
    }};
    ui::Node head = row_node(0.0f);
    head.width = ui::Val::px(inner);
    card.spawn(head, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
        for (const auto& [width, words] : heads) {
            ui::Node n;
            n.width = ui::Val::px(width);
            n.flex_shrink = 0.0f;
            h.spawn(n, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                spawn_label(c, inputs::localized(ctx.lang, words[0], words[1], words[2]),
                            looks::steel(), inputs::text_size(ctx, 5.0f),
                            AccountPart{AccountRole::Caption});
            });
        }
    });
    // Caps the rows so the card's height stays bounded. Six orders give four rows and a line
    // saying "and 2 more"; exactly four give no extra line. Rows follow the order of the list as
    // received, with no sorting here.
    constexpr std::size_t SHOWN = 4;
    for (std::size_t i = 0; i < std::min(orders.size(), SHOWN); ++i)
        spawn_order_row(card, ctx, orders[i], inner, pack_width);
    if (orders.size() > SHOWN)
        spawn_label(
            card,
            texts::fill_text(inputs::localized(ctx.lang, "e mais {}", "and {} more", "y {} más"),
                             std::to_string(orders.size() - SHOWN)),
            looks::steel(), inputs::text_size(ctx, 5.5f), AccountPart{AccountRole::MoreOrders});
}

}  // namespace

// Picks the picture and edge size for the header's frame. Art 3 gives WORN_FRAMES + 3 with edge 6;
// no art, or a number above 8, falls back to the intro frame with edge 8, so an unknown frame
// still draws something and never reads past the run.
FramePicture account_frame(std::optional<uint16_t> art) {
    if (art && *art <= 8) return {WORN_FRAMES + *art, 6.0f};
    return {looks::INTRO_FRAME, 8.0f};
}

// Turns a cosmetic's key into its slot among the frames. A missing key, a key not in the catalogue
// and a key that names another kind of cosmetic all give nothing, which account_frame answers with
// the intro frame.
std::optional<uint16_t> frame_art(const std::optional<std::string>& key) {
    if (!key) return std::nullopt;
    const auto row = dunavrel_protocol::cosmetic_index(*key);
    // The row has to be known before it is used as an index, so the order of the two tests
    // matters. The kind test keeps, for example, a non-frame cosmetic's slot from being read as a
    // frame number.
    if (!row || dunavrel_protocol::COSMETICS[*row].kind != dunavrel_protocol::FRAME)
        return std::nullopt;
    return dunavrel_protocol::kind_slot(*row);
}

// Places an atlas sprite at a fixed size that its row cannot shrink. Alpha replaces the image's
// own, and the picture ignores the pointer so it does not get in the way of what lies under it.
void spawn_picture(ChildCommands& parent, const AccountScreenContext& ctx, uint64_t sprite,
                   float width, float height, float alpha) {
    ui::ImageNode image = inputs::atlas_image(ctx.assets, sprite);
    image.color.a = alpha;
    ui::Node n;
    n.width = ui::Val::px(width);
    n.height = ui::Val::px(height);
    n.flex_shrink = 0.0f;
    parent.spawn(n, std::move(image), ui::Pickable::ignore());
}

// Shows the current status message in the strip between the content's bottom and the screen's end.
// With a screen height of 360 and a bottom of 330 the strip is 30 high; a bottom beyond the screen
// gives 0 rather than a negative height.
void spawn_status_strip(ChildCommands& parent, const AccountScreenContext& ctx) {
    if (!ctx.status) return;
    const ui_kit::MessageRect rect{ctx.left, ctx.width, ctx.bottom,
                                   std::max(ctx.screen_height - ctx.bottom, 0.0f)};
    const auto& [text, kind] = *ctx.status;
    // Kind 2 is drawn as a plain centred message in steel. The others go to spawn_status, where 0
    // stays 0 and the rest are passed as 1.
    if (kind == 2) {
        ui_kit::spawn_center_message(parent, inputs::kit_of(ctx), rect, text, looks::steel());
        return;
    }
    inputs::spawn_status(parent, ctx, rect, text, kind == 0 ? 0 : 1);
}

// Builds the player column in both layouts. The caller supplies the node's placement, and the
// direction, alignment, padding and row gap are overwritten here, so setting those in the caller
// has no effect.
void build_account_header(ChildCommands& parent, const AccountScreenContext& ctx, ui::Node style) {
    const online_ui::OnlineUi& online = inputs::online_of(ctx);
    style.flex_direction = ui::FlexDirection::Column;
    style.align_items = ui::AlignItems::Center;
    style.padding =
        ui::UiRect{ui::Val::px(6.0f), ui::Val::px(6.0f), ui::Val::px(6.0f), ui::Val::px(8.0f)};
    style.row_gap = ui::Val::px(ctx.short_content ? 2.0f : 3.0f);
    parent.spawn(style, ui::Pickable::ignore(), AccountPart{AccountRole::Header})
        .with_children([&](ChildCommands& h) {
            const FramePicture frame = account_frame(
                frame_art(ctx.settings != nullptr ? ctx.settings->looks.frame : std::nullopt));
            assets::AtlasIconNode f =
                inputs::atlas_icon_node(ctx.assets, frame.sprite, LinearColor::white(), frame.edge);
            h.spawn(f.node, f.z_index, f.pickable, std::move(f.image),
                    AccountPart{AccountRole::HeaderFrame});
            const std::optional<BestRating> best = account_best(ctx);
            // The accent follows the best league, and without one a fixed gold tone is used, so
            // the player block has a colour even before the account arrives.
            const LinearColor accent =
                best ? league_colour(best->standing.league) : LinearColor::srgb(0.85f, 0.7f, 0.4f);
            // The name improves as data arrives: an ellipsis at first, then the welcome text of
            // the game-server link if there is one, and the account's nickname once the account is
            // loaded, which takes priority over both.
            std::string name = "…";
            if (online.account)
                name = online.account->nick;
            else if (ctx.net != nullptr && ctx.net->welcome_text)
                name = *ctx.net->welcome_text;
            const std::string second = online.account
                                           ? inputs::ellipsize(online.account->email, 30)
                                           : inputs::online_word(ctx.lang, OnlineText::Loading);
            spawn_player_block(h, ctx, inputs::figure_sprite(ctx.settings), accent, name,
                               SecondLine{second, 5.5f, looks::steel()});
            spawn_league_line(h, ctx, best);
            spawn_balance(h, ctx);
            // Narrow screens get the sign-out block at the end of their single column from
            // build_account_screen, so drawing it here as well would show it twice. While a code
            // is awaited it is left out in both layouts.
            if (ctx.narrow || !idle(ctx)) return;
            ui::Node spacer;
            // The spacer takes up the free height, pushing the sign-out block to the bottom of the
            // side column.
            spacer.flex_grow = 1.0f;
            h.spawn(spacer, ui::Pickable::ignore());
            build_sign_out_block(h, ctx);
        });
}

// Draws the card with the three editable fields and the two links, and draws nothing while a code
// is awaited. The optional style is the card's placement in the wide layout; the narrow one passes
// none and lets stacked_card decide.
void build_account_card(ChildCommands& parent, const AccountScreenContext& ctx,
                        std::optional<ui::Node> style, float width) {
    if (!idle(ctx)) return;
    const online_ui::OnlineUi& online = inputs::online_of(ctx);
    // The card is lit when the visible focus sits on one of its five entries. This list has to
    // match the fields and links spawned below; an entry added there but not here would take the
    // focus without lighting the card.
    bool lit = false;
    if (ctx.focus_shown)
        for (const I item :
             {I::AccountNick, I::AccountEmail, I::AccountBirthYear, I::ViewProfile, I::Clan})
            if (entry_index(ctx, item) == ctx.focused) lit = true;
    const float inner = width - 10.0f;
    ui_kit::spawn_option_card(parent, looks::stacked_card(std::move(style)), lit)
        .insert(AccountPart{AccountRole::AccountCard, lit})
        .with_children([&](ChildCommands& card) {
            ui_kit::spawn_icon_caption(card, inputs::kit_of(ctx), CARD_ICON,
                                       inputs::online_word(ctx.lang, OnlineText::Account), inner);
            // When the account carries a date for the next nickname change, the hint names that
            // date; otherwise, or with no account yet, the general nickname hint is shown.
            const std::string nick_hint =
                online.account && online.account->nick_change_at
                    ? texts::fill_text(
                          inputs::localized(ctx.lang, "Você poderá trocar o apelido de novo em {}",
                                            "You can change your nickname again on {}",
                                            "Podrás cambiar el apodo de nuevo el {}"),
                          texts::format_date(ctx.lang, *online.account->nick_change_at))
                    : inputs::menu_word(ctx.lang, MenuText::NicknameHint);
            spawn_account_field(card, ctx, I::AccountNick, account::FIELD_NICK, nick_hint, inner);
            spawn_account_field(card, ctx, I::AccountEmail, account::FIELD_EMAIL,
                                inputs::menu_word(ctx.lang, MenuText::EmailHint), inner);
            spawn_account_field(card, ctx, I::AccountBirthYear, account::FIELD_BIRTH_YEAR,
                                inputs::menu_word(ctx.lang, MenuText::BirthYearHint), inner);
            spawn_link_row(card, ctx, I::ViewProfile,
                           inputs::online_word(ctx.lang, OnlineText::ViewProfile),
                           inputs::menu_word(ctx.lang, MenuText::ProfileHint), inner);
            spawn_link_row(card, ctx, I::Clan, inputs::online_word(ctx.lang, OnlineText::Clan),
                           inputs::online_word(ctx.lang, OnlineText::ClanHint), inner);
        });
}

// Holds the two sign-out buttons and, set apart by a thin reddish line, account deletion. The
// header calls it in the wide layout and build_account_screen in the narrow one, so a change here
// shows in both.
void build_sign_out_block(ChildCommands& parent, const AccountScreenContext& ctx) {
    ui::Node block;
    block.width = ui::Val::percent(100.0f);
    block.flex_direction = ui::FlexDirection::Column;
    block.row_gap = ui::Val::px(3.0f);
    block.flex_shrink = 0.0f;
    parent.spawn(block, ui::Pickable::ignore(), AccountPart{AccountRole::SignOutBlock})
        .with_children([&](ChildCommands& b) {
            const float h = ctx.button_row_height;
            spawn_account_button(b, ctx, I::SignOut,
                                 inputs::online_word(ctx.lang, OnlineText::SignOutThisDevice), 30,
                                 full_width(h), false, false);
            spawn_account_button(b, ctx, I::SignOutAll,
                                 inputs::online_word(ctx.lang, OnlineText::SignOutAllDevices), 30,
                                 full_width(h), false, false);
            ui::Node line = full_width(1.0f);
            line.margin = ui::UiRect{ui::Val::px(0.0f), ui::Val::px(0.0f), ui::Val::px(2.0f),
                                     ui::Val::px(2.0f)};
            b.spawn(line, ui::BackgroundColor{ui_kit::with_alpha(looks::danger(), 0.35f)},
                    ui::Pickable::ignore());
            spawn_account_button(b, ctx, I::DeleteAccount,
                                 inputs::online_word(ctx.lang, OnlineText::DeleteAccount), 24,
                                 full_width(h), true, false);
        });
}

// Takes the cards' place while a code is awaited. It expects to be called with the flow not idle:
// whatever is not an e-mail change is treated as a deletion, so an idle flow would draw the
// deletion panel. A further kind of flow would need its own case here.
void build_account_code_panel(ChildCommands& parent, const AccountScreenContext& ctx,
                              std::optional<ui::Node> style, float width) {
    const online_ui::OnlineUi& online = inputs::online_of(ctx);
    const auto* email = std::get_if<online_ui::AccountEmailCode>(&online.account_ui.flow);
    const bool deleting = email == nullptr;
    auto card = ui_kit::spawn_option_card(parent, looks::stacked_card(std::move(style)), !deleting);
    card.insert(AccountPart{AccountRole::CodePanel, deleting});
    // Deletion gets a red border and a dark background mixed with 6 percent of the danger colour,
    // so the two uses of the panel cannot be confused at a glance.
    if (deleting) {
        card.insert(ui::BorderColor::all(ui_kit::with_alpha(looks::danger(), 0.85f)));
        card.insert(ui::BackgroundColor{
            ui_kit::mix_srgb(LinearColor::srgb(0.086f, 0.118f, 0.188f), looks::danger(), 0.06f)});
    }
    const float inner = width - 10.0f;
    card.with_children([&](ChildCommands& c) {
        inputs::spawn_caption(c, ctx,
                              deleting ? inputs::online_word(ctx.lang, OnlineText::DeleteAccount)
                                       : inputs::menu_word(ctx.lang, MenuText::ChangeEmail),
                              inner);
        // A deletion's code goes to the account's present address, an e-mail change's to the one
        // stored in the flow. The flow's pointer is null when deleting, so it may be read in the
        // second branch alone. An account that is not loaded gives an empty address.
        const std::string address =
            deleting ? (online.account ? online.account->email : std::string()) : email->email;
        spawn_label(c, inputs::code_sent_text(ctx.lang, inputs::ellipsize(address, 34)),
                    deleting ? looks::danger() : looks::gold(), inputs::text_size(ctx, 7.5f),
                    AccountPart{AccountRole::CodeLine});
        spawn_label(
            c,
            inputs::menu_word(ctx.lang,
                              deleting ? MenuText::DeleteAccountWarning : MenuText::EmailCodeLead),
            deleting ? ui_kit::mix_srgb(looks::danger(), looks::white(), 0.3f) : looks::steel(),
            inputs::text_size(ctx, 6.0f), AccountPart{AccountRole::Caption, 0, 1});
        spawn_code_boxes(c, ctx, I::ConfirmCode, deleting);
        ui::Node cancel;
        cancel.width = ui::Val::px(110.0f);
        cancel.height = ui::Val::px(ctx.button_row_height + 2.0f);
        cancel.align_self = ui::AlignSelf::Center;
        spawn_account_button(c, ctx, I::CancelConfirm,
                             inputs::online_word(ctx.lang, OnlineText::Cancel), 32, cancel, false,
                             false);
    });
}

void build_purchases_card(ChildCommands& parent, const AccountScreenContext& ctx,
                          std::optional<ui::Node> style, float width) {
    const auto& orders = inputs::online_of(ctx).orders;
    // No list and an empty list are different states: before the orders arrive the card is left
    // out, while an empty list draws the card with its no-purchases note. The flow is not tested
    // here, so callers keep the card away while a code is awaited.
    if (!orders) return;
    const float inner = width - 10.0f;
    ui_kit::spawn_option_card(parent, looks::stacked_card(std::move(style)), false)
        .insert(AccountPart{AccountRole::PurchasesCard})
        .with_children([&](ChildCommands& card) {
            inputs::spawn_caption(card, ctx,
                                  ctx.lang == texts::Language::En ? "Purchases" : "Compras", inner);
            spawn_orders(card, ctx, *orders, inner);
        });
}

// Lays the screen out in one of two ways. Narrow screens stack header, cards and sign-out block in
// one content root; wide ones place the header as a fixed side column and the cards in a second
// column beside it. In both, the code panel replaces the cards whenever the flow is not idle.
void build_account_screen(ChildCommands& parent, const AccountScreenContext& ctx) {
    const float height = ctx.bottom - ctx.top;
    const bool shows_cards = idle(ctx);
    if (ctx.narrow) {
        spawn_screen_content_root(parent, ctx, looks::card_column())
            .with_children([&](ChildCommands& column) {
                build_account_header(column, ctx, looks::column_wide());
                // The early return skips the sign-out block too, so a narrow screen waiting for a
                // code offers just the header and the panel.
                if (!shows_cards) {
                    build_account_code_panel(column, ctx, std::nullopt, ctx.width);
                    return;
                }
                build_account_card(column, ctx, std::nullopt, ctx.width);
                build_purchases_card(column, ctx, std::nullopt, ctx.width);
                build_sign_out_block(column, ctx);
            });
    } else {
        build_account_header(parent, ctx,
                             ui_kit::placed_node(ctx.left, ctx.top, ctx.side_width, height));
        // The side column, the gap and the card column together fill the content width exactly.
        // With left 10, width 400 and side width 120, the cards start at 130 plus the gap and are
        // 280 minus the gap wide, ending at 410 whatever the gap is.
        const float x = ctx.left + ctx.side_width + looks::COLUMN_GAP;
        const float column_width = ctx.width - ctx.side_width - looks::COLUMN_GAP;
        ui::Node style = ui_kit::placed_node(x, ctx.top, column_width, height);
        style.flex_direction = ui::FlexDirection::Column;
        style.row_gap = ui::Val::px(looks::COLUMN_GAP);
        if (ctx.touch) style.overflow = ui::Overflow::scroll_y();
        auto column = parent.spawn(style, AccountPart{AccountRole::ContentRoot});
        // Touch screens let the column scroll by dragging. The offset is taken from the context,
        // so a column built anew starts where the context says the scroll stood rather than at the
        // top.
        if (ctx.touch) {
            column.insert(ui::ScrollPosition{ctx.scroll, 0.0f});
            column.insert(inputs::DragScroll{});
        }
        column.with_children([&](ChildCommands& c) {
            // Makes a new node for each card, since the builders take the style by value. Without
            // the zero shrink, cards taller than the column would be squeezed to fit instead of
            // overflowing it, and there would be nothing to scroll.
            const auto card = [&] {
                ui::Node n;
                n.width = ui::Val::px(column_width);
                n.flex_shrink = 0.0f;
                return n;
            };
            if (!shows_cards) {
                build_account_code_panel(c, ctx, card(), column_width);
                return;
            }
            build_account_card(c, ctx, card(), column_width);
            build_purchases_card(c, ctx, card(), column_width);
        });
    }
    // Added to the parent rather than to the column, and after everything else, so the message
    // stays put while the cards scroll.
    spawn_status_strip(parent, ctx);
}

// Entry point that adapts the menu's inputs to this screen. The context is a temporary that lives
// until the call returns, so nothing built below may keep a reference to it.
void account_screen_builder(ChildCommands& root, const menu_screen::ScreenInputs& in) {
    build_account_screen(root, account_screen_context(in));
}

}  // namespace dunavrel_client::account_screens
