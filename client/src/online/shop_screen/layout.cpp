// The shop screen's layout: the balance chip, the tab bar with its header line, the body of the
// tab, the status message and at most one dialog; the module's plugin.
#include <algorithm>
#include <cmath>

#include "client/src/base/common/common.hpp"
#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::shop_screen {
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using inputs::ShopText;

namespace {

LinearColor tab_grey() {
    return LinearColor::srgb(0.82f, 0.8f, 0.88f);
}

// The chip has two forms. Signed in, it shows coins and diamonds with a plus button at the end;
// signed out, the whole chip is one button that asks the player to sign in.
void spawn_chip(ChildCommands& root, const ShopContext& ctx) {
    const Geometry& g = ctx.geometry;
    const float h = g.touch ? 24.0f : 18.0f;
    const float icon = g.touch ? 10.0f : 9.0f;
    ui::Node chip;
    chip.position_type = ui::PositionType::Absolute;
    chip.right = ui::Val::px(5.0f);
    // Centres the chip in a band 28 pixels high: the touch height of 24 leaves 2 pixels above it,
    // the height of 18 leaves 5.
    chip.top = ui::Val::px((28.0f - h) / 2.0f);
    chip.height = ui::Val::px(h);
    // The right padding shrinks when signed in because the plus button sits at that end.
    chip.padding = ui::UiRect{ui::Val::px(6.0f), ui::Val::px(ctx.signed_in ? 3.0f : 6.0f),
                              ui::Val::px(1.0f), ui::Val::px(2.0f)};
    chip.column_gap = ui::Val::px(3.0f);
    chip.align_items = ui::AlignItems::Center;
    auto node = root.spawn(chip, ShopPart{ShopRole::Chip, ctx.signed_in ? 1u : 0u});
    if (!ctx.signed_in) {
        // Only the signed-out chip is a button itself. Signed in, the press belongs to the plus
        // button inside it.
        node.insert(ui::Button{ui::ActivateOn::Press});
        node.observe([](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
            // require_sign_in() needs the whole World, so the observer queues it as a command
            // instead of calling it directly.
            inputs::queue(sys.commands(), [](engine::World& w) { inputs::require_sign_in(w); });
        });
    }
    node.with_children([&](ChildCommands& c) {
        // The background has to be the first child so that icons and text are drawn over it.
        spawn_background(c, ctx, inputs::CHIP, 3.0f, LinearColor::white());
        if (!ctx.signed_in) {
            c.spawn(
                ui::Node{},
                shop_text(ctx, std::string(inputs::shop_text(ctx.language, ShopText::SignInToBuy)),
                          gold(), 6.5f),
                ui::Pickable::ignore());
            return;
        }
        const Balances b = balances(*ctx.online);
        ui::Node coin;
        coin.width = ui::Val::px(icon);
        coin.height = ui::Val::px(icon);
        c.spawn(coin, inputs::atlas_image(ctx.assets, inputs::COIN), ui::Pickable::ignore());
        c.spawn(ui::Node{}, shop_text(ctx, std::to_string(b.coins), gold(), 7.5f),
                ui::Pickable::ignore());
        ui::Node spacer;
        spacer.width = ui::Val::px(4.0f);
        c.spawn(spacer, ui::Pickable::ignore());
        // A negative balance turns both the icon and the number red.
        const LinearColor diamond = b.diamonds < 0 ? debt_red() : sky();
        ui_kit::spawn_tinted_icon(c, kit_of(ctx), diamond, icon);
        c.spawn(ui::Node{}, shop_text(ctx, std::to_string(b.diamonds), diamond, 7.5f),
                ui::Pickable::ignore());
        ui::Node more;
        // The plus button is a square derived from the chip's height, 19 pixels on touch and 13
        // otherwise, so it follows any change to h.
        more.width = ui::Val::px(h - 5.0f);
        more.height = ui::Val::px(h - 5.0f);
        more.margin.left = ui::Val::px(2.0f);
        more.justify_content = ui::JustifyContent::Center;
        more.align_items = ui::AlignItems::Center;
        c.spawn(more, ui::Button{ui::ActivateOn::Press})
            .observe([](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
                shop::queue_shop_diamonds(sys.commands());
            })
            .with_children([&](ChildCommands& m) {
                spawn_background(m, ctx, inputs::PRIMARY, 3.0f, LinearColor::white());
                ui::Node plus;
                plus.width = ui::Val::px(7.0f);
                plus.height = ui::Val::px(7.0f);
                ui::ImageNode image;
                image.image = inputs::icon_handle(ctx.icons, 27);
                m.spawn(plus, std::move(image), ui::Pickable::ignore());
            });
    });
}

// Builds tab k, where k is both the value stored in shop.tab and the position from the left. The
// open tab differs in background, tint and text colour, and gains a gold border while the focus
// rests on the tab header.
void spawn_tab(ChildCommands& row, const ShopContext& ctx, uint8_t k) {
    const Geometry& g = ctx.geometry;
    const uint8_t tab = ctx.online->shop.tab;
    const bool current = tab == k;
    // True only when the focus is visible, no dialog holds it and it lies on the TabHeader entry.
    // The range check comes before the lookup, since the focused index may lie past the end of the
    // current listing.
    const bool header_focused = ctx.focus_shown && !dialog_holds_focus(ctx) &&
                                ctx.focused_index < ctx.listing.size() &&
                                ctx.listing[ctx.focused_index].kind == EntryKind::TabHeader;
    const float s = g.touch ? 10.0f : 9.0f;
    ui::Node n;
    // On a narrow screen the four tabs share the content width less 9 pixels for the three gaps of
    // 3 between them. A width of 300 gives floor(291 / 4) = 72 each, 297 in all with the gaps;
    // rounding down keeps the row from overflowing.
    n.width = ui::Val::px(g.narrow ? std::floor((g.content_width - 9.0f) / 4.0f)
                                   : (g.touch ? 92.0f : 76.0f));
    n.height = ui::Val::percent(100.0f);
    n.padding.top = ui::Val::px(1.0f);
    n.padding.bottom = ui::Val::px(3.0f);
    n.border = ui::UiRect::all(ui::Val::px(1.0f));
    // Narrow tabs stack the icon above the label, so the gap is set on the row axis there and on
    // the column axis otherwise.
    n.flex_direction = g.narrow ? ui::FlexDirection::Column : ui::FlexDirection::Row;
    (g.narrow ? n.row_gap : n.column_gap) = ui::Val::px(g.narrow ? 1.0f : 4.0f);
    n.justify_content = ui::JustifyContent::Center;
    n.align_items = ui::AlignItems::Center;
    // The border keeps its 1 pixel width and only becomes transparent without focus, so the tab's
    // content does not shift when the focus arrives.
    const LinearColor border =
        current && header_focused ? gold() : LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.0f);
    row.spawn(n, ui::Button{ui::ActivateOn::Press}, ui::BorderColor::all(border),
              ShopPart{ShopRole::Tab, k})
        .observe([k](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
            // k is captured by value because a press comes long after spawn_tab() has returned.
            shop::queue_shop_tab(sys.commands(), k);
        })
        .with_children([&](ChildCommands& c) {
            spawn_background(c, ctx, current ? inputs::BUTTON_FOCUS : inputs::BUTTON, 4.0f,
                             LinearColor::white());
            ui::Node icon;
            icon.width = ui::Val::px(s);
            icon.height = ui::Val::px(s);
            const LinearColor tint = current ? LinearColor::white() : tab_grey();
            // Tabs 0 and 2 use tinted atlas sprites and tab 1 the kit's diamond. Tab 3 shows a
            // small diamond pile that takes no tint, so it looks the same whether or not the tab
            // is open.
            if (k == 0 || k == 2) {
                ui::ImageNode image =
                    inputs::atlas_image(ctx.assets, k == 0 ? inputs::COIN : inputs::PASS_ICON);
                image.color = tint;
                c.spawn(icon, std::move(image), ui::Pickable::ignore());
            } else if (k == 1) {
                ui_kit::spawn_tinted_icon(c, kit_of(ctx), current ? sky() : tab_grey(), s);
            } else {
                inputs::spawn_diamond_pile(c, ctx.assets, 2, 0.66f * s);
            }
            // The label is found by adding k to TabLooks, so the four tab texts must stay
            // consecutive in ShopText and in the same order as the tabs.
            c.spawn(
                ui::Node{},
                shop_text(ctx,
                          std::string(inputs::shop_text(
                              ctx.language,
                              static_cast<ShopText>(static_cast<uint8_t>(ShopText::TabLooks) + k))),
                          current ? LinearColor::white() : soft_white(), g.narrow ? 6.0f : 7.0f),
                ui::Pickable::ignore());
        });
}

// Lays out the tabs and, when placed is true, the header line in the space to their right. The
// header is read without a check, so placed may be true only if header holds a value;
// build_shop_screen() ensures this.
void spawn_tab_bar(ChildCommands& root, const ShopContext& ctx,
                   const std::optional<HeaderLine>& header, bool placed) {
    const Geometry& g = ctx.geometry;
    root.spawn(ui_kit::placed_node(g.left, g.tab_top, g.content_width, g.tab_height),
               ShopPart{ShopRole::TabBar, 0})
        .with_children([&](ChildCommands& bar) {
            ui::Node tabs;
            tabs.height = ui::Val::percent(100.0f);
            tabs.column_gap = ui::Val::px(3.0f);
            bar.spawn(tabs).with_children([&](ChildCommands& row) {
                for (uint8_t k = 0; k < 4; ++k) spawn_tab(row, ctx, k);
            });
            // A header line that is missing or too long is left out here; status_message() picks
            // up the long one.
            if (!placed) return;
            ui::Node line;
            line.height = ui::Val::percent(100.0f);
            // The line takes all the width the tabs leave and pushes its text to the right end.
            line.flex_grow = 1.0f;
            line.padding.left = ui::Val::px(6.0f);
            line.align_items = ui::AlignItems::Center;
            line.justify_content = ui::JustifyContent::End;
            bar.spawn(line, ui::Pickable::ignore(), ShopPart{ShopRole::HeaderLine, 0})
                .with_children([&](ChildCommands& l) {
                    l.spawn(ui::Node{}, shop_text(ctx, header->text, header->colour, 6.0f),
                            ui::Pickable::ignore());
                });
        });
}

// The two offer tabs can be browsed without an account. The pass and diamonds tabs belong to an
// account, so a signed-out player gets the sign-in panel there. Any tab value not named here
// counts as the diamonds tab.
void spawn_body(ChildCommands& root, const ShopContext& ctx) {
    switch (ctx.online->shop.tab) {
        case online_ui::TAB_LOOKS:
        case online_ui::TAB_SHOWCASE:
            build_offer_grid(root, ctx);
            return;
        case online_ui::TAB_PASS:
            if (ctx.signed_in)
                build_pass_tab(root, ctx);
            else
                build_signed_out_panel(root, ctx);
            return;
        default:
            if (ctx.signed_in)
                build_diamonds_tab(root, ctx);
            else
                build_signed_out_panel(root, ctx);
            return;
    }
}

}  // namespace

// Picks the single dialog to draw when several are open in the state. The shortfall wins over the
// checkout prompt and that over the gift dialog, so a shortfall raised while a gift is open covers
// it, and the gift shows again once the shortfall is cleared.
Overlay shown_overlay(const online_ui::ShopUi& shop) {
    if (shop.shortfall) return Overlay::Shortfall;
    if (shop.checkout_prompt.state != online_ui::PROMPT_CLOSED) return Overlay::CheckoutPrompt;
    if (shop.gift_dialog.state != online_ui::GIFT_CLOSED) return Overlay::Gift;
    return Overlay::None;
}

// Chooses one message by precedence: a notice, then the link status, then the header line if it
// did not fit in the tab bar. A notice therefore hides an overlong header until it is gone.
std::optional<HeaderLine> status_message(const ShopContext& ctx) {
    // Kind 0 is light blue, 1 is red and anything else is grey; notices and link status share this
    // coding.
    const auto colour_of = [](uint8_t kind) {
        return kind == 0 ? light_blue() : kind == 1 ? debt_red() : label_grey();
    };
    if (const auto& notice = ctx.online->shop.notice)
        return HeaderLine{notice->text, colour_of(notice->kind)};
    if (ctx.link_status)
        return HeaderLine{ctx.link_status->first, colour_of(ctx.link_status->second)};
    auto header = tab_header_line(ctx);
    // This is the counterpart of the test in build_shop_screen(): a line that fits is already in
    // the tab bar, so it must not appear a second time here.
    if (!header || header_fits(ctx, header->text)) return std::nullopt;
    return header;
}

// Builds the screen from back to front: chip, tab bar, body, message and at last the dialog, so
// that the dialog lies over everything else. Without online state nothing is built.
void build_shop_screen(ChildCommands& root, const ShopContext& ctx) {
    if (ctx.online == nullptr) return;
    const Geometry& g = ctx.geometry;
    spawn_chip(root, ctx);
    const auto header = tab_header_line(ctx);
    // The null check runs first, so header_fits() is not asked about a missing line and
    // spawn_tab_bar() gets a true flag only with a value.
    spawn_tab_bar(root, ctx, header, header && header_fits(ctx, header->text));
    spawn_body(root, ctx);
    if (const auto message = status_message(ctx)) {
        const ui_kit::MessageRect rect{g.left, g.content_width, g.content_bottom, g.height};
        // An empty node that only carries the Status role; the visible message is spawned
        // separately by the kit below.
        root.spawn(ui::Node{}, ui::Pickable::ignore(), ShopPart{ShopRole::Status, 0});
        ui_kit::spawn_center_message(root, kit_of(ctx), rect, message->text, message->colour);
    }
    switch (shown_overlay(ctx.online->shop)) {
        case Overlay::Shortfall:
            build_shortfall_dialog(root, ctx);
            return;
        case Overlay::CheckoutPrompt:
            build_checkout_prompt(root, ctx);
            return;
        case Overlay::Gift:
            build_gift_dialog(root, ctx);
            return;
        case Overlay::None:
            return;
    }
}

// Adapts the screen to the signature the menu's builder table expects. The online state is checked
// before a context is made from the inputs.
void build_shop_menu_screen(ChildCommands& root, const menu_screen::ScreenInputs& in) {
    if (in.view.online == nullptr) return;
    build_shop_screen(root, shop_context(in));
}

namespace {

// Gathers the listing inputs straight from the World, for callers that have no ShopContext.
// OnlineUi must exist, which each caller checks first; missing settings simply count as signed
// out.
shop::ListingInputs world_listing_inputs(const engine::World& world) {
    const auto& online = world.resource<online_ui::OnlineUi>();
    const auto* s = world.get_resource<settings::Settings>();
    const bool signed_in = s != nullptr && s->account_token.has_value();
    return shop::listing_inputs(online, signed_in, false);
}

// Translates the shop's listing into the menu's own FocusEntry, with the kind reduced to a number.
// The order is kept, so an index means the same entry in both lists. Without online state the list
// is empty.
std::vector<menu_screen::FocusEntry> facts_listing(const engine::World& world) {
    std::vector<menu_screen::FocusEntry> out;
    if (!world.contains_resource<online_ui::OnlineUi>()) return out;
    for (const ShopEntry& e : shop::shop_listing(world_listing_inputs(world)))
        out.push_back(menu_screen::FocusEntry{static_cast<uint8_t>(e.kind), e.sub, e.payload});
    return out;
}

// Falls back to index 0 as long as there is no online state.
uint8_t facts_filter_index(const engine::World& world) {
    if (!world.contains_resource<online_ui::OnlineUi>()) return 0;
    return shop::shop_filter_index(world_listing_inputs(world));
}

std::optional<std::string> facts_worn_id(const engine::World& world, uint8_t kind) {
    if (!world.contains_resource<online_ui::OnlineUi>()) return std::nullopt;
    return shop::worn_cosmetic_id(world_listing_inputs(world), kind);
}

}  // namespace

// Connects the shop to the menu: three query functions as ShopFacts, the screen builder, and the
// stage animation.
void plugin(engine::App& app) {
    app.insert_resource(
        menu_screen::ShopFacts{&facts_listing, &facts_filter_index, &facts_worn_id});
    engine::World& world = app.world();
    // The default table is inserted only when none exists, so builders that were already
    // registered survive. After that only the shop entry is replaced.
    if (!world.contains_resource<menu_screen::ScreenBuilders>())
        app.insert_resource(menu_screen::default_screen_builders());
    world.resource_mut<menu_screen::ScreenBuilders>()->shop = &build_shop_menu_screen;
    // The stage figures are animated only while the app is in the menu state.
    app.add_systems(engine::Update, engine::system<&animate_shop_stage>().run_if(
                                        engine::in_state(common::AppState::Menu)));
}

}  // namespace dunavrel_client::shop_screen
